/*
 * Applies the danger rules of strong players to row OpcionActual. They run only when a seat is on
 * turn and both PaloDeCara and PaloTapado are real suits. Above level 90, PaloDeCaraAbierto
 * handles mixed options that do not leave the closing tile, and PaloTapado scores who could go out
 * on a suit the option leaves. Above level 95, AbreParaCompanero scores the next player opening
 * the partner's known last tile. It is skipped when column 219 already holds a type. Column 106 of
 * the same row limits the partner case of PaloTapado.
 */
#include "player/reglas_peligro.h"

#include "engine/fichas.h"
#include "player/lecturas.h"
#include "tutor/despacho.h"

namespace quirvano {

namespace {

constexpr int ColSale = 113, ColTapado = 118, ColAbrePosible = 120, ColAbreSeguro = 121;
constexpr int ColJugadorTapado = 217, ColJugadorSale = 218, ColTipoSale = 219, ColPosiblesAmenaza = 220;
constexpr int ColPaloCara = 221, ColPipCompanero = 222;

bool Contiene(int ficha, int palo) {
  // True only for a valid tile one of whose pips equals palo.
  return ficha >= 1 && ficha <= 28 &&
         (HallaPaloMayor(static_cast<int16_t>(ficha)) == palo || HallaPaloMenor(static_cast<int16_t>(ficha)) == palo);
}

// A seat out of range reads as having no known last tile.
int Ultima(const Conocimiento& con, int jugador) { return EsJugador(jugador) ? con.UltimaFicha[jugador] : 0; }

bool UltimaContiene(const Conocimiento& con, int jugador, int palo) { return Contiene(Ultima(con, jugador), palo); }

int Atribucion(const Conocimiento& con, int jugador, int ficha) {
  return (EsJugador(jugador) && ficha >= 1 && ficha <= 28) ? con.AtribucionFicha[jugador][ficha] : 0;
}

bool Falla(const Conocimiento& con, int jugador, int palo) {
  return EsJugador(jugador) && EsPalo(palo) && con.FalloPalo[jugador][palo] != 0;
}

int FichasDe(const Juego& juego, int jugador) { return EsJugador(jugador) ? juego.partida.FichasEnMano[jugador] : 0; }

// The first player from the next one on who may be going out with a tile of
// the face-up suit before anybody can cover it; 0 when none. Leaves the
// count of his possible tiles in column 220.
int16_t Amenaza(Juego& juego, int16_t j) {
  auto& con = juego.con;
  const int c = con.PaloDeCara;
  int16_t q = con.JugadorSiguiente;
  // Visits no more than four seats from the next one. It stops at the seat on turn or at an
  // invalid seat.
  for (int vuelta = 0; vuelta < 4 && EsJugador(q) && q != j; ++vuelta) {
    // A one-tile seat with an unknown last tile threatens when every tile he may hold carries the
    // face-up suit. The scan stops at the first tile that does not.
    if (FichasDe(juego, q) == 1 && con.UltimaFicha[q] == 0) {
      int cuenta = 0;
      bool otra = false;
      for (int f = 1; f <= 28 && !otra; ++f)
        if (con.AtribucionFicha[q][f] == 2) {
          ++cuenta;
          otra = !Contiene(f, c);
        }
      if (!otra) {
        con.ValoracionOpciones[con.OpcionActual][ColPosiblesAmenaza] = static_cast<int16_t>(cuenta);
        return q;
      }
    }
    // He can cover the suit first.
    for (int f = 1; f <= 28; ++f)
      if (HallaPaloMayor(static_cast<int16_t>(f)) != HallaPaloMenor(static_cast<int16_t>(f)) && Contiene(f, c) &&
          con.AtribucionFicha[q][f] >= 2)
        return 0;
    // Only a seat that neither threatens nor can cover the suit lets the walk reach the seat after
    // him.
    HallaJugadorSiguiente(juego, q);
  }
  return 0;
}

void PaloDeCaraAbierto(Juego& juego, int16_t j) {
  auto& con = juego.con;
  auto& v = con.ValoracionOpciones[con.OpcionActual];
  const int16_t c = con.PaloDeCara, o = con.PaloOtroExtremo;
  const int16_t amenaza = Amenaza(juego, j);
  const int16_t s = con.JugadorSiguiente, companero = CompaneroDe(juego, j), cs = con.CompaneroSiguiente;
  const int cierre = HallaNumeroFicha(c, o);

  // The next player goes out. Type 1 means both ends are equal, type 2 that his last tile is the
  // closing tile, and a threat found by Amenaza overrides either with type 4.
  if (UltimaContiene(con, s, c) || amenaza == s) {
    int16_t tipo = 0;
    if (c == o)
      tipo = 1;
    else if (Ultima(con, s) == cierre)
      tipo = 2;
    if (amenaza == s) tipo = 4;
    v[ColTipoSale] = tipo;
    v[ColSale] = -500;
    v[ColJugadorSale] = s;
    DespachaComentario(juego, 413);
    return;
  }
  // The partner goes out. This is skipped silently when a one-tile next player surely holds a tile
  // of either end, since he would go out first.
  if (UltimaContiene(con, companero, c) || (amenaza != 0 && amenaza == companero)) {
    // The next player must not go out first.
    if (FichasDe(juego, s) == 1)
      for (int f = 1; f <= 28; ++f)
        if (con.AtribucionFicha[s][f] == 3 && (Contiene(f, c) || Contiene(f, o))) return;
    int16_t tipo = 0;
    if (c == o)
      tipo = 1;
    else if (Ultima(con, companero) == cierre)
      tipo = 2;
    else if (Falla(con, s, c))
      tipo = 3;
    if (amenaza == companero) tipo = 4;
    // Without a type nothing is scored. Type 3 means the next player fails the face-up suit.
    if (tipo == 0) return;
    v[ColTipoSale] = tipo;
    v[ColSale] = juego.cfg.ModoJuego == 1 ? 600 : -500;
    v[ColJugadorSale] = companero;
    DespachaComentario(juego, 413);
    return;
  }
  const int dobleC = HallaNumeroFicha(c);
  const auto cedeDoble = [&](int jugador) { return Falla(con, jugador, c) || Atribucion(con, jugador, dobleC) >= 2; };
  // The next player's partner goes out when Amenaza found him, or when his last tile has the suit
  // and both the next player and the partner either fail it or may hold its double.
  if ((amenaza != 0 && amenaza == cs) || (UltimaContiene(con, cs, c) && cedeDoble(s) && cedeDoble(companero))) {
    if (amenaza == cs) v[ColTipoSale] = 4;
    v[ColSale] = -300;
    v[ColJugadorSale] = cs;
    DespachaComentario(juego, 413);
  }
}

void PaloTapado(Juego& juego, int16_t j) {
  auto& con = juego.con;
  auto& v = con.ValoracionOpciones[con.OpcionActual];
  const int16_t t = con.PaloTapado;
  const int16_t s = con.JugadorSiguiente, companero = CompaneroDe(juego, j), cs = con.CompaneroSiguiente;
  const bool doble = !con.EsMixta;
  const bool parejas = juego.cfg.ModoJuego == 1;
  // The sign depends on the option: for the next player a double costs 600 and a mixed option
  // earns 600. The partner and third cases also require the earlier players to fail the covered
  // suit.
  if (UltimaContiene(con, s, t)) {
    v[ColTapado] = doble ? -600 : 600;
    v[ColJugadorTapado] = s;
  } else if (UltimaContiene(con, companero, t) && Falla(con, s, t) && v[106] == 0) {
    if (parejas)
      v[ColTapado] = doble ? 600 : -600;
    else
      v[ColTapado] = doble ? -500 : 500;
    v[ColJugadorTapado] = companero;
  } else if (UltimaContiene(con, cs, t) && Falla(con, s, t) && Falla(con, companero, t)) {
    v[ColTapado] = doble ? -400 : 400;
    v[ColJugadorTapado] = cs;
  } else {
    return;
  }
  DespachaComentario(juego, 418);
}

void AbreParaCompanero(Juego& juego, int16_t j) {
  auto& con = juego.con;
  auto& v = con.ValoracionOpciones[con.OpcionActual];
  const int16_t companero = CompaneroDe(juego, j), s = con.JugadorSiguiente;
  const int ultima = Ultima(con, companero);
  const int signo = juego.cfg.ModoJuego == 1 ? 1 : -1;
  const int16_t mayor = HallaPaloMayor(static_cast<int16_t>(ultima));
  const int16_t menor = HallaPaloMenor(static_cast<int16_t>(ultima));
  const int16_t pips[2] = {mayor, menor};
  // Makes one pass for a double last tile and two otherwise. Example: a last tile of 4-2 with 6
  // face up checks 6-4 and 6-2.
  for (int k = 0; k < (mayor == menor ? 1 : 2); ++k) {
    const int16_t pip = pips[k];
    const int f = HallaNumeroFicha(con.PaloDeCara, pip);
    // A next player with one tile or none is never counted as opening.
    if (FichasDe(juego, s) <= 1) continue;
    const int a = Atribucion(con, s, f);
    if (a != 2 && a != 3) continue;
    const int columna = a == 2 ? ColAbrePosible : ColAbreSeguro;
    // A possible holder adds 50 to 120 and a sure one 200 to 121, negated in Individual. Columns
    // 221 and 222 keep the last pip scored.
    v[columna] = static_cast<int16_t>(v[columna] + signo * (a == 2 ? 50 : 200));
    v[ColPaloCara] = con.PaloDeCara;
    v[ColPipCompanero] = pip;
    DespachaComentario(juego, a == 2 ? 420 : 421);
  }
}

}  // namespace

void ReglasPeligro(Juego& juego) {
  const auto& con = juego.con;
  const int16_t j = JugadorDelTurno(juego);
  if (j == 0 || !EsPalo(con.PaloDeCara) || !EsPalo(con.PaloTapado)) return;
  const int nivel = juego.cfg.NivelJugador[j];
  if (nivel > 90 && con.EsMixta && !con.DejaFichaCierre) PaloDeCaraAbierto(juego, j);
  const int mT = CuentaEnMesa(con, con.PaloTapado);
  if (nivel > 90 && !con.AhorcaDoble && (mT <= 3 || (mT == 4 && con.DobleTapadoJugado))) PaloTapado(juego, j);
  const int16_t companero = CompaneroDe(juego, j);
  // Column 219 is read after PaloDeCaraAbierto may have set it for this row.
  if (Ultima(con, companero) != 0 && con.ValoracionOpciones[con.OpcionActual][ColTipoSale] == 0 && nivel > 95)
    AbreParaCompanero(juego, j);
}

}  // namespace quirvano
