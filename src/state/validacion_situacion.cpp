/*
 * Checks a loaded match for consistency before play, in two stages. The first covers the header
 * fields and the scores. The second, only while a hand is in progress, covers the tiles in hands
 * and boneyard and then replays the recorded moves against them. One Comprobacion is shared by
 * both stages and keeps the reason of the first failed condition in the caller's string. Checks
 * return early where going on would index a table with an unchecked count.
 */
#include "state/validacion_situacion.h"

#include <array>

#include "engine/fichas.h"
#include "juego.h"

namespace quirvano {

namespace {

// The tile-count tables below are indexed by tile number 1 to 28, slot 0 unused.
constexpr int TotalFichas = 28;
// Bound on a hand's slots, checked before any slot loop runs.
constexpr int MaxHuecos = 21;
constexpr int MaxMonton = 14;
// Move-type codes in field 6 of a move; 1 and 2 are the only other types accepted.
constexpr int16_t Robo = 8, Pasa = 9;

bool EsPalo(int v) { return v >= 0 && v <= 6; }
bool EsAsiento(int v) { return v >= 1 && v <= 4; }

// Holds a reference to the caller's error string, which must outlive it.
class Comprobacion {
 public:
  explicit Comprobacion(std::string& error) : error_(error) {}
  // Records the first failure; true while none has happened.
  bool Exige(bool condicion, const char* motivo) {
    if (!condicion && correcto_) {
      error_ = motivo;
      correcto_ = false;
    }
    return correcto_;
  }
  bool Correcto() const { return correcto_; }

 private:
  std::string& error_;
  bool correcto_ = true;
};

// Checks go on after a failure, but only the first reason is kept; the result says whether any
// failed.
bool ValidaCabecera(const Juego& juego, Comprobacion& ok) {
  const auto& p = juego.partida;
  ok.Exige(p.NumJugada <= 999, "El número de jugada está fuera de los límites.");
  ok.Exige(!p.PartidaEnCurso || p.NumMano >= 1, "La partida en curso no tiene ningún juego.");
  ok.Exige(p.JugadorTurno >= 0 && p.JugadorTurno <= 4 && p.JugadorSalida >= 0 && p.JugadorSalida <= 4,
           "El jugador con turno o el de salida no existe.");
  // Whatever the mode, a seat may stand here: the winner of an individual
  // match played before this one, or the opener of a tie to be repeated.
  ok.Exige(p.GanadorMano >= 0 && p.GanadorMano <= 4, "El ganador del último juego no existe.");
  ok.Exige(p.Azar >= 0 && p.Azar <= 99, "El número al azar del juego está fuera de los límites.");
  ok.Exige(juego.red.PuestoRed >= 0 && juego.red.PuestoRed <= 4, "El puesto en la red no existe.");
  // The opening tile is -1 from a deal until its hand's opener is settled,
  // so only while a hand is being dealt or waits for its opener.
  const bool salidaPorFijar =
      p.FichaSalidaA == -1 && p.FichaSalidaB == -1 && !p.ManoEnCurso && p.NumJugada == 0;
  // Otherwise each half of the opening tile must be a pip 0 to 6 or Ninguno.
  const bool salidaValida = (EsPalo(p.FichaSalidaA) || p.FichaSalidaA == Ninguno) &&
                            (EsPalo(p.FichaSalidaB) || p.FichaSalidaB == Ninguno);
  ok.Exige(salidaPorFijar || salidaValida, "La ficha de salida no existe.");
  // Rows 1 to NumMano are scored, stopping at the table's end if NumMano runs past it.
  for (std::size_t r = 1; r <= static_cast<std::size_t>(p.NumMano) && r < p.Anotaciones.size(); ++r) {
    const auto& a = p.Anotaciones[r];
    bool positivos = a.PuntosNosotros >= 0 && a.DecenasNosotros >= 0 && a.PuntosEllos >= 0 &&
                     a.DecenasEllos >= 0;
    for (int j = 1; j <= 4; ++j) positivos = positivos && a.PuntosJugador[j] >= 0 && a.DecenasJugador[j] >= 0;
    ok.Exige(positivos, "Un juego anotado tiene puntos negativos.");
  }
  return ok.Correcto();
}

// The hand in progress: every tile once, and counts that the moves explain.
bool ValidaMano(const Juego& juego, Comprobacion& ok) {
  const auto& p = juego.partida;
  const auto& c = juego.cfg;
  // A seat counts as in play only if it is 1 to 4 and its state is 1.
  auto activo = [&c](int j) { return EsAsiento(j) && c.EstadoJugador[j] == 1; };

  // NumJugada names the next move, so it is at least 1, and moves 1 to NumJugada - 1 are recorded.
  if (!ok.Exige(p.NumJugada >= 1, "El juego en curso no tiene ninguna jugada pendiente.")) return false;
  if (!ok.Exige(activo(p.JugadorTurno) && activo(p.JugadorSalida),
                "El jugador con turno o el de salida no está en el juego."))
    return false;

  // vistas counts each tile over hands and boneyard; jugadas and robos count placements and draws
  // per seat.
  std::array<int, TotalFichas + 1> vistas{};
  std::array<int, 5> jugadas{}, robos{};
  for (int j = 1; j <= 4; ++j) {
    const int huecos = p.HuecosMano[j];
    // Returns here because huecos bounds the slot loop that follows.
    if (!ok.Exige(huecos >= 0 && huecos <= MaxHuecos, "Una mano tiene más huecos de los posibles."))
      return false;
    if (!activo(j)) {
      ok.Exige(huecos == 0 && p.FichasEnMano[j] == 0, "Un jugador desactivado tiene fichas.");
      continue;
    }
    int enMano = 0;
    for (int h = 1; h <= huecos; ++h) {
      const auto& f = p.FichasJugador[j][h];
      if (!ok.Exige(EsPalo(f[CampoPalo1]) && EsPalo(f[CampoPalo2]) &&
                        (f[CampoEstado] == EnMano || f[CampoEstado] == FichaJugada),
                    "Una ficha de una mano no existe."))
        return false;
      // A played tile keeps its hand slot, so held and played tiles plus the boneyard must show
      // each of the 28 exactly once.
      ++vistas[HallaNumeroFicha(f[CampoPalo1], f[CampoPalo2])];
      if (f[CampoEstado] == EnMano) ++enMano;
    }
    ok.Exige(enMano == p.FichasEnMano[j], "El número de fichas de una mano no cuadra.");
  }
  // Returns here because FichasMonton bounds the boneyard loop.
  if (!ok.Exige(p.FichasMonton >= 0 && p.FichasMonton <= MaxMonton, "El montón tiene más fichas de las posibles."))
    return false;
  for (int m = 1; m <= p.FichasMonton; ++m) {
    if (!ok.Exige(EsPalo(p.Monton[m][1]) && EsPalo(p.Monton[m][2]), "Una ficha del montón no existe."))
      return false;
    ++vistas[HallaNumeroFicha(p.Monton[m][1], p.Monton[m][2])];
  }
  // A tile in two places counts 2 and a missing one 0; either fails.
  for (int n = 1; n <= TotalFichas; ++n)
    if (!ok.Exige(vistas[n] == 1, "Alguna ficha falta o está repetida entre las manos y el montón."))
      return false;

  // The recorded moves must explain the hands, the boneyard and the chain.
  std::array<bool, TotalFichas + 1> puesta{};
  int colocadas = 0;
  for (int m = 1; m < p.NumJugada; ++m) {
    const auto& r = p.Jugadas[static_cast<std::size_t>(m)];
    const int j = r[0], tipo = r[6];
    if (!ok.Exige(activo(j) && (tipo == 1 || tipo == 2 || tipo == Robo || tipo == Pasa),
                  "Una jugada registrada no es válida."))
      return false;
    // A pass names no tile, so its tile fields are not checked.
    if (tipo == Pasa) continue;
    if (!ok.Exige(EsPalo(r[4]) && EsPalo(r[5]), "Una jugada registrada tiene una ficha que no existe."))
      return false;
    const int16_t numero = HallaNumeroFicha(r[4], r[5]);
    // Stays -1 when the tile is not among the mover's slots.
    int estado = -1;
    for (int h = 1; h <= p.HuecosMano[j]; ++h) {
      const auto& f = p.FichasJugador[j][h];
      if (HallaNumeroFicha(f[CampoPalo1], f[CampoPalo2]) == numero) estado = f[CampoEstado];
    }
    if (tipo == Robo) {
      // A drawn tile may since have been played, so any state found passes; only -1 fails.
      ok.Exige(estado >= 0, "Una ficha robada no está en la mano de quien la robó.");
      ++robos[j];
      continue;
    }
    // puesta makes a tile placed twice fail.
    ok.Exige(estado == FichaJugada && !puesta[numero], "Una ficha jugada no está en la mesa.");
    puesta[numero] = true;
    ++jugadas[j];
    ++colocadas;
  }
  // Stops before the totals, which would compare counts built from a faulty record.
  if (!ok.Correcto()) return false;

  int robadas = 0;
  for (int j = 1; j <= 4; ++j) {
    if (!activo(j)) continue;
    int enMesa = 0;
    for (int h = 1; h <= p.HuecosMano[j]; ++h) enMesa += p.FichasJugador[j][h][CampoEstado] == FichaJugada;
    ok.Exige(enMesa == jugadas[j], "Las fichas jugadas no cuadran con las jugadas registradas.");
    // Slots equal tiles dealt plus draws: 7 dealt and 2 draws give 9 slots.
    ok.Exige(p.HuecosMano[j] == c.FichasPorJugador + robos[j],
             "Las fichas de una mano no cuadran con las robadas.");
    robadas += robos[j];
  }
  // Four players of 7 leave 0; two players of 7 with one draw leave 28 - 14 - 1 = 13.
  ok.Exige(p.FichasMonton == TotalFichas - c.NumJugadores * c.FichasPorJugador - robadas,
           "El montón no cuadra con las fichas repartidas y robadas.");
  // The chain's two arms together hold every placed tile.
  ok.Exige(p.FichasExtremo[1] >= 0 && p.FichasExtremo[2] >= 0 &&
               p.FichasExtremo[1] + p.FichasExtremo[2] == colocadas,
           "Las fichas de la cadena no cuadran con las jugadas.");
  if (colocadas == 0)
    ok.Exige(p.Extremos[1] == Ninguno && p.Extremos[2] == Ninguno, "La mesa vacía muestra extremos.");
  else
    ok.Exige(EsPalo(p.Extremos[1]) && EsPalo(p.Extremos[2]), "Un extremo de la cadena no existe.");
  for (int e = 1; e <= 2; ++e)
    ok.Exige(p.DireccionExtremo[e] >= 1 && p.DireccionExtremo[e] <= 4,
             "La dirección de la cadena no existe.");
  return ok.Correcto();
}

}  // namespace

// With neither a match nor a hand in progress it passes unchecked, leaving error untouched. A
// match between hands passes on the header alone.
bool ValidaPartida(const Juego& juego, std::string& error) {
  const auto& p = juego.partida;
  if (!p.PartidaEnCurso && !p.ManoEnCurso) return true;
  Comprobacion ok(error);
  if (!ValidaCabecera(juego, ok)) return false;
  if (p.ManoEnCurso) return ValidaMano(juego, ok);
  return true;
}

}  // namespace quirvano
