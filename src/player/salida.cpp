/*
 * Chooses the tile the seat on turn opens a hand with. EligeSalida either takes the preset opening
 * tile or runs EleccionSalida. Elige sends the hand to one of three rules by the count in
 * DoblesEnMano, falls back to the strongest suit when no rule picked a slot, and writes the chosen
 * tile's halves, the end and the option count into the shared game state. Each path yields a
 * remark code that EligeSalida hands to DespachaComentario. The rules also leave DoblesOrdenados
 * and NumFallos in the shared Conocimiento.
 */
#include "player/salida.h"

#include <array>

#include "engine/fichas.h"
#include "player/lecturas.h"
#include "tutor/despacho.h"

namespace quirvano {

namespace {

// Remark codes, one per way the opening tile is reached; Elige returns one and EligeSalida
// dispatches it.
constexpr int16_t SalidaObligada = 900;
constexpr int16_t UnDoble = 901;
constexpr int16_t UnDobleAcompanado = 902;
constexpr int16_t UnDobleLargoAgresivo = 903;
constexpr int16_t UnDobleLargoConFallo = 904;
constexpr int16_t UnDobleLargoSegundoCorto = 905;
constexpr int16_t UnDobleLargoSegundoFuerte = 906;
constexpr int16_t VariosDobles = 907;
constexpr int16_t SegundoDobleAcompanado = 908;
constexpr int16_t PrimerDobleConMixta = 909;
constexpr int16_t PrimerDobleLargo = 910;
constexpr int16_t DoblesIgualados = 911;
constexpr int16_t PrimerDobleMedio = 912;
constexpr int16_t SieteDobles = 913;
constexpr int16_t SinDobles = 914;

class EleccionSalida {
 public:
  explicit EleccionSalida(Juego& juego)
      : juego_(juego), con_(juego.con), j_(JugadorDelTurno(juego)) {}

  int16_t Elige() {
    auto& p = juego_.partida;
    p.OpcionElegida = 0;
    codigo_ = 0;
    const int dobles = con_.DoblesEnMano[j_];
    if (dobles == 1)
      UnSoloDoble();
    else if (dobles >= 2 && dobles <= 6)
      VariosDoblesEnMano();
    else if (dobles >= 7)
      SieteDoblesEnMano();

    // A rule may set its code without choosing a tile, as a lone double whose suit has fewer than
    // two tiles, or several doubles whose first suit has fewer than two. The strongest suit then
    // opens but keeps that rule's code; only a hand where no rule set a code reports SinDobles.
    if (p.OpcionElegida == 0) {
      const int mejor = con_.PalosOrdenados[1];
      Escoge(mejor, PrimerCompanero(mejor));
      if (codigo_ == 0) codigo_ = SinDobles;
    }
    const auto& ficha = p.FichasJugador[j_][p.OpcionElegida];
    p.PaloUnion = ficha[1];
    p.PaloLibre = ficha[2];
    p.ExtremoJugada = 1;
    con_.NumOpciones = OpcionesSalida;
    juego_.ui->IndicaPensada();
    return codigo_;
  }

 private:
  // False whenever j_ is 0, so no tile counts as held when no seat is on turn.
  bool Tiene(int a, int b) const {
    return j_ != 0 &&
           BuscaJugadorConFicha(juego_, static_cast<int16_t>(a), static_cast<int16_t>(b)) == j_;
  }
  int Fichas(int palo) const { return FichasPaloJugador(con_, j_, palo); }

  // Reads the slot from HuecoFicha right after searching j_'s hand for a/b, so the search has to
  // come first.
  void Escoge(int a, int b) {
    auto& p = juego_.partida;
    BuscaFichaEnMano(juego_, static_cast<int16_t>(a), static_cast<int16_t>(b), j_);
    p.OpcionElegida = p.HuecoFicha;
  }

  // The strongest suit after the first that the player holds joined to
  // `palo`; the suit itself (its double) when there is none.
  int PrimerCompanero(int palo) const {
    for (int r = 2; r <= 7; ++r)
      if (Tiene(palo, con_.PalosOrdenados[r])) return con_.PalosOrdenados[r];
    return palo;
  }

  void SieteDoblesEnMano() {
    Escoge(6, 6);
    codigo_ = SieteDobles;
  }

  void UnSoloDoble() {
    for (int s = 0; s <= 6; ++s) {
      if (!Tiene(s, s)) continue;
      con_.DoblesOrdenados[1] = static_cast<int16_t>(s);
      codigo_ = UnDoble;
      const int n = Fichas(s);
      if (n >= 2 && n <= 4) {
        Escoge(s, s);
        codigo_ = UnDobleAcompanado;
      }
      // NumFallos is rewritten for every double found, counting the suits with no tile in hand.
      int16_t fallos = 0;
      for (int t = 0; t <= 6; ++t)
        if (Fichas(t) == 0) ++fallos;
      con_.NumFallos = fallos;
      // Five or more tiles of the suit go on to choose between the double and a mixed tile.
      // Example: five tiles, a void suit and CaracterJugador 3 open s joined to its first
      // companion.
      if (n < 5) continue;
      const int segundo = con_.PalosOrdenados[2];
      if (fallos > 0 && juego_.cfg.CaracterJugador[j_] == 3) {
        Escoge(s, PrimerCompanero(s));
        codigo_ = UnDobleLargoAgresivo;
      } else if (fallos > 0) {
        Escoge(s, s);
        codigo_ = UnDobleLargoConFallo;
      } else if (Fichas(segundo) < 3) {
        Escoge(s, s);
        codigo_ = UnDobleLargoSegundoCorto;
      } else {
        // With more than seven tiles a hand can lack that tile: the same
        // suit joined to the strongest other suit held with it opens instead.
        Escoge(s, Tiene(s, segundo) ? segundo : PrimerCompanero(s));
        codigo_ = UnDobleLargoSegundoFuerte;
      }
    }
  }

  void VariosDoblesEnMano() {
    // Zeroed so cuenta[2] reads 0 when only one double is found, which sends a long first suit
    // past the second-double branch.
    std::array<int, 8> cuenta{};  // c(1) .. c(d)
    int d = 0;
    for (int k = 1; k <= 7; ++k) {
      const int palo = con_.PalosOrdenados[k];
      if (!Tiene(palo, palo)) continue;
      ++d;
      con_.DoblesOrdenados[d] = static_cast<int16_t>(palo);
      cuenta[d] = Fichas(palo);
    }
    codigo_ = VariosDobles;
    if (d == 0) return;
    const int primero = con_.DoblesOrdenados[1];
    if (cuenta[1] >= 5) {
      const int x = PrimerCompanero(primero);
      if (cuenta[2] >= 2) {
        Escoge(con_.DoblesOrdenados[2], con_.DoblesOrdenados[2]);
        codigo_ = SegundoDobleAcompanado;
      } else if (Fichas(x) >= 2) {
        Escoge(primero, x);
        codigo_ = PrimerDobleConMixta;
      } else {
        Escoge(primero, primero);
        codigo_ = PrimerDobleLargo;
      }
    } else if (cuenta[1] >= 2) {
      // Example: doubles of suits 3 and 5, ranked in that order with three tiles each. alto ends
      // at 5, and double 5 opens.
      if (cuenta[1] == cuenta[2]) {
        int alto = primero;
        for (int k = 1; k <= d; ++k)
          if (cuenta[k] == cuenta[1] && con_.DoblesOrdenados[k] > alto) alto = con_.DoblesOrdenados[k];
        Escoge(alto, alto);
        codigo_ = DoblesIgualados;
      } else {
        Escoge(primero, primero);
        codigo_ = PrimerDobleMedio;
      }
    }
  }

  Juego& juego_;
  Conocimiento& con_;
  int16_t j_;
  int16_t codigo_ = 0;
};

}  // namespace

void EligeSalida(Juego& juego) {
  auto& p = juego.partida;
  const auto& cfg = juego.cfg;
  int16_t codigo;
  // First hand of the match with the preset on: the tile FichaSalidaA/FichaSalidaB opens and is
  // the only option.
  if (p.NumMano == 1 && cfg.PrimeraMano == 1 && cfg.TurnoSalida != 2) {
    p.PaloUnion = p.FichaSalidaA;
    p.PaloLibre = p.FichaSalidaB;
    p.ExtremoJugada = 1;
    juego.con.NumOpciones = 1;
    codigo = SalidaObligada;
  } else {
    codigo = EleccionSalida(juego).Elige();
  }
  DespachaComentario(juego, codigo);
}

}  // namespace quirvano
