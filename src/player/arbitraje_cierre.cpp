/*
 * Decides between the options already scored in ValoracionOpciones. ArbitraFilasCierre links the
 * first two rows that close both suits and, for a player above level 90, marks one as preferred
 * over the other. It then marks the rows of doubles when some row keeps two closed doubles.
 * RevisaFinalMano keeps the table's row unless, with few tiles left and nothing to draw, the
 * endgame search finds a better row and Motivo gives a reason for it, or one seat ends every
 * counted line of play.
 */
#include "player/arbitraje_cierre.h"

#include <algorithm>
#include <cmath>

#include "engine/fichas.h"
#include "player/busqueda_final.h"
#include "player/lecturas.h"

namespace quirvano {

namespace {

// Column indices within each row of ValoracionOpciones.
constexpr int ColPrevision = 110, ColCierreOtro = 180, ColCierreCara = 183, ColCierre = 190;
constexpr int ColDiferencia = 191, ColAmbosCerrados = 195, ColCierraAmbos = 204, ColOtraFila = 205;
constexpr int ColDoblesCerrados = 206, ColMarcaDobles = 214, ColComparacion = 215;
constexpr int ColTerminaSiempre = 231, ColTerminaMejor = 232, ColCierreSimulado = 233;

int Filas(const Conocimiento& con) { return std::clamp<int>(con.NumOpciones, 0, MaxOpciones); }

// A row that closes both suits and covers a pip whose double is still out
// leaves that double dead on the table: its pips count against the row.
int DobleMuerto(const Conocimiento& con, int fila) {
  if (fila == 0) return 0;
  const int tapado = con.OpcionesJugada[fila][1];
  // For example, covering pip 5 while the 5-5 is not on the table counts 10 against the row.
  return DobleEnMesa(con, tapado) ? 0 : 2 * tapado;
}

// Compares closing row a with b (0 = none); true when a is preferred.
bool Compara(Conocimiento& con, int a, int b, bool marca214) {
  auto& va = con.ValoracionOpciones[a];
  const auto& to = con.TantosOpcion;
  // Row 0 stands for no rival row, so its sums, difference and closure all count as 0.
  const int sa = to[a][1] + to[a][2], sb = b ? to[b][1] + to[b][2] : 0;
  const int da = to[a][2] - to[a][1], db = b ? to[b][2] - to[b][1] : 0;
  const int cierreB = b ? con.ValoracionOpciones[b][ColCierre] : 0;
  int16_t resultado = 0;
  // Each later test overwrites the earlier ones. Result 3 needs b, because without b cierreB is 0
  // and not negative.
  if ((va[ColCierre] > 0 || !marca214) && sa > sb && va[ColDiferencia] > DobleMuerto(con, a)) resultado = 1;
  if (va[ColCierre] > 0 && sa > sb) resultado = 2;
  if (va[ColCierre] < 0 && cierreB < 0 && sa < sb && da <= db) resultado = 3;
  if (resultado == 0) return false;
  va[ColComparacion] = resultado;
  // The winner gets 600 in column 190, and the loser -600 there and -950 in column 195, so that
  // later scoring sees which row was preferred.
  va[ColCierre] = 600;
  if (b) {
    con.ValoracionOpciones[b][ColCierre] = -600;
    con.ValoracionOpciones[b][ColAmbosCerrados] = -950;
  }
  return true;
}

bool TodasConocidas(const Juego& juego) {
  for (int s = 1; s <= 4; ++s) {
    // Only active seats are checked; the function is true when each one's sure tiles match his
    // tiles in hand.
    if (juego.cfg.EstadoJugador[s] != 1) continue;
    int seguras = 0;
    for (int f = 1; f <= 28; ++f)
      if (juego.con.AtribucionFicha[s][f] == 3) ++seguras;
    if (seguras != juego.partida.FichasEnMano[s]) return false;
  }
  return true;
}

int16_t Redondea(float valor) { return static_cast<int16_t>(std::nearbyint(valor)); }

// The reason the search's row replaces the table's, 0 when it does not.
int16_t Motivo(const Juego& juego, int16_t j, int ot, int oc, int16_t motivo) {
  const auto& con = juego.con;
  const auto& vt = con.ValoracionOpciones[ot];
  const auto& vc = con.ValoracionOpciones[oc];
  const float pgT = con.ProbGanar[ot], pgC = con.ProbGanar[oc];
  const int nivel = juego.cfg.NivelJugador[j];
  const int caracter = juego.cfg.CaracterJugador[j];
  const bool dosFichas = juego.partida.FichasEnMano[j] == 2;
  // The search's own reason stands only when every hand is known. Otherwise a change of row needs
  // one of reasons 4 to 9, tried in order, and the first that holds wins.
  int16_t m = TodasConocidas(juego) ? motivo : 0;
  if (m == 0 && pgT <= 85.0f && pgC == 100.0f && vt[ColDiferencia] <= 0 && nivel == 100) m = 4;
  const bool pierde = (vc[ColCierre] != 0 && vc[ColDiferencia] < 0) || vc[ColCierreOtro] < 0 || vc[ColCierreCara] < 0;
  if (m == 0 && pgT == 0.0f && pgC > 0.0f && dosFichas && !pierde && nivel == 100 && caracter == 3) {
    if (vt[ColCierre] == 0)
      m = 5;
    else if (vt[ColDiferencia] <= 0)
      m = 6;
    else if (vt[ColDiferencia] < 5 && pgC == 100.0f)
      m = 7;
  }
  // For example, character 3 in pairs mode gives 30 − 9 + 2 = 23, so totals closer than that give
  // reason 8.
  const int margen = 30 - 3 * caracter + (juego.cfg.ModoJuego == 1 ? 2 : 0);
  if (m == 0 && dosFichas && nivel == 100 && std::abs(vc[ColTotal] - vt[ColTotal]) < margen) m = 8;
  if (m == 0 && pgC == pgT && std::fabs(con.TantosEsperados[ot]) * 1.2f < std::fabs(con.TantosEsperados[oc]) &&
      vc[ColDiferencia] >= 0 && nivel > 95)
    m = 9;
  return m;
}

}  // namespace

void ArbitraFilasCierre(Juego& juego) {
  auto& con = juego.con;
  const int filas = Filas(con);
  bool marca214 = false;
  int a1 = 0, a2 = 0;
  for (int i = 1; i <= filas; ++i) {
    if (con.ValoracionOpciones[i][ColMarcaDobles] != 0) marca214 = true;
    if (con.ValoracionOpciones[i][ColCierraAmbos] == 0) continue;
    if (a1 == 0)
      a1 = i;
    else if (a2 == 0)
      a2 = i;
  }
  if (a1 != 0) {
    con.ValoracionOpciones[a1][ColOtraFila] = static_cast<int16_t>(a2);
    if (a2 != 0) con.ValoracionOpciones[a2][ColOtraFila] = static_cast<int16_t>(a1);
    const int16_t j = JugadorDelTurno(juego);
    if (j != 0 && juego.cfg.NivelJugador[j] > 90 && !Compara(con, a1, a2, marca214) && a2 != 0)
      Compara(con, a2, a1, marca214);
  }
  for (int i = 1; i <= filas; ++i) {
    if (con.ValoracionOpciones[i][ColDoblesCerrados] != 4) continue;
    for (int k = 1; k <= filas; ++k)
      if (con.OpcionesJugada[k][1] == con.OpcionesJugada[k][2]) con.ValoracionOpciones[k][ColMarcaDobles] = 2;
    break;
  }
}

void RevisaFinalMano(Juego& juego) {
  auto& con = juego.con;
  auto& p = juego.partida;
  const auto& cfg = juego.cfg;
  const int16_t j = JugadorDelTurno(juego);
  const int ot = std::clamp<int>(con.OpcionTabla, 0, MaxOpciones);
  p.OpcionElegida = static_cast<int16_t>(ot);
  con.OpcionCalculo = 0;
  con.MotivoCalculo = 0;
  if (j == 0 || ot == 0) return;

  // Reach by level: 60 to 79 two tiles, 80 to 99 three, 100 four.
  int alcance = cfg.NivelJugador[j] / 20 - 1;
  // Below level 60 the reach is 0, so no search runs for a hand that still has tiles.
  if (alcance < 2) alcance = 0;
  const auto& vt = con.ValoracionOpciones[ot];
  const bool sinRobo = cfg.ModoJuego == 1 || p.FichasMonton <= cfg.RemanentesMonton;
  // The search runs only when the hand is within reach, there are at least two options, the
  // table's row neither closes both suits nor has a positive column 110, and no tile can be drawn.
  if (p.FichasEnMano[j] > alcance || con.NumOpciones < 2 || vt[ColCierraAmbos] != 0 || vt[ColPrevision] > 0 ||
      !sinRobo)
    return;
  AnalizaFinalMano(juego);

  const int filas = Filas(con);
  int oc = ot;
  float mejor = con.ProbGanar[ot];
  int mejoresTantos = Redondea(con.TantosEsperados[ot]);
  int16_t motivo = 0;
  int maxTantos = -999, filaMax = 0;
  for (int i = 1; i <= filas; ++i) {
    const float pg = con.ProbGanar[i], te = con.TantosEsperados[i];
    // A higher chance to win comes first, then more expected points, compared with the rounded
    // best so far. Reason 1 means a higher chance, 2 an equal chance with more points, and 3 both
    // chances at 0.
    if (pg > mejor || (pg == mejor && te > static_cast<float>(mejoresTantos))) {
      motivo = pg > mejor ? 1 : (pg == 0.0f ? 3 : 2);
      mejor = pg;
      mejoresTantos = Redondea(te);
      oc = i;
    }
    // The first row with the most expected points is tracked separately, for the seat that ends
    // every line.
    if (te > static_cast<float>(maxTantos)) {
      maxTantos = Redondea(te);
      filaMax = i;
    }
  }
  con.OpcionCalculo = static_cast<int16_t>(oc);
  if (oc != ot) {
    con.MotivoCalculo = Motivo(juego, j, ot, oc, motivo);
    // Without a reason from Motivo the table's row is still played, even though OpcionCalculo
    // names the search's row.
    if (con.MotivoCalculo != 0) p.OpcionElegida = static_cast<int16_t>(oc);
  }

  // A seat that ends every line of play: the row of most points is played.
  int16_t q = j;
  for (int vuelta = 0; vuelta < 4; ++vuelta) {
    // A seat qualifies when every counted ending is credited to him; a seat other than j also
    // needs a known last tile. The round starts at j, and the first seat that qualifies decides.
    if ((q == j || con.UltimaFicha[q] != 0) && con.VecesTermina[q] == con.NumSimulaciones) {
      if (con.CierreSimulado) con.ValoracionOpciones[p.OpcionElegida][ColCierreSimulado] = 1;
      bool iguales = true;
      for (int i = 1; i <= filas; ++i) iguales = iguales && con.TantosEsperados[i] == static_cast<float>(maxTantos);
      // When every row expects the same points, the choice stays and only the seat is noted;
      // otherwise the row with the most points replaces it.
      if (iguales) {
        con.ValoracionOpciones[p.OpcionElegida][ColTerminaSiempre] = q;
      } else if (filaMax != 0) {
        p.OpcionElegida = static_cast<int16_t>(filaMax);
        con.ValoracionOpciones[filaMax][ColTerminaMejor] = q;
      }
      return;
    }
    HallaJugadorSiguiente(juego, q);
    if (q == j) break;
  }
}

}  // namespace quirvano
