/*
 * Builds the statistics report of the hand in progress as a list of drawn texts, lines and boxes,
 * placed in pixels for a 7-pixel fixed-pitch cell. ComponeEstadisticas walks the recorded moves
 * once, seat by seat in playing order from the hand's opener, drawing each placed tile in the
 * first table while filling a Recuento. The cut, face-up and passed grid, the 28-tile chart, the
 * placed and unplaced totals and the possible tiles at the ends all read that Recuento, so the
 * first table has to be composed before them. The per-seat averages read the seats' hand slots
 * instead. The widest first-table row decides where the grid starts and how wide the report is.
 */
#include "records/informe_estadisticas.h"
#include "toolkit/colores.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/fichas.h"

namespace quirvano {

namespace {

constexpr uint32_t Gris = 0x808080;
constexpr uint32_t GrisClaro = 0xEAEAEA;
// Grown lines shift left by whole cells of this width, and the grid's character columns are spaced
// by it.
constexpr int AnchoCelda = 7;  // one character of the fixed-pitch font

// Values of a move's field 6 that mark a draw or a pass rather than a placed tile; such moves
// carry in fields 29 and 30 the numbers recorded as passed on.
constexpr int16_t Robo = 8, Paso = 9;

// Values outside 0..6 are skipped wherever this is tested.
bool EsPip(int v) { return v >= 0 && v <= 6; }

// A line of fixed-pitch text into which values are set at 1-based character
// columns. A value too wide for the columns left of its end grows the line
// to the left; Desplazamiento() says by how many characters.
class LineaFija {
 public:
  // Margen spare blanks sit in front of column 1, so a value that ends near the left can spill up
  // to six characters into them.
  explicit LineaFija(int largo) : texto_(static_cast<std::size_t>(Margen + largo), ' ') {}
  void Pon(int columna, const std::string& valor) {
    const int inicio = Margen + columna - 1;
    for (std::size_t i = 0; i < valor.size(); ++i) texto_[static_cast<std::size_t>(inicio) + i] = valor[i];
  }
  // The value's last character lands on the column: AcabaEn(3, "12.5") starts it at column 0, one
  // character into the margin.
  void AcabaEn(int columna, const std::string& valor) {
    Pon(columna - static_cast<int>(valor.size()) + 1, valor);
  }
  // With the example above the first non-blank is at index 5, so this gives 6 - 5 = 1; a line
  // whose values all start at column 1 or later gives 0, as does an all-blank line.
  int Desplazamiento() const {
    const auto primero = texto_.find_first_not_of(' ');
    return primero == std::string::npos ? 0 : std::max(0, Margen - static_cast<int>(primero));
  }
  // Only the part of the margin the grown value uses is kept, so column 1 stays at the same pixel
  // once AnadeLineaFija moves x left.
  std::string Texto() const { return texto_.substr(static_cast<std::size_t>(Margen - Desplazamiento())); }

 private:
  static constexpr int Margen = 6;
  std::string texto_;
};

// A line printed at (x, y), moved left when it grew.
void AnadeLineaFija(Trazos& t, int x, int y, const LineaFija& linea, uint32_t color) {
  // Each character of growth moves the line one 7-pixel cell left, so the columns after it keep
  // their places.
  AnadeTexto(t, x - AnchoCelda * linea.Desplazamiento(), y, linea.Texto(), color);
}

// "#0.0": one decimal, a half rounded away from zero, from an exact fraction.
std::string UnDecimal(int numerador, int denominador) {
  if (denominador == 0) return "0.0";
  // Half the denominator is added before dividing: 7/3 gives (140 + 3) / 6 = 23, shown "2.3"; 5/4
  // gives 104 / 8 = 13, shown "1.3".
  const long long decimas = (2LL * 10 * numerador + denominador) / (2LL * denominador);
  char texto[32];
  std::snprintf(texto, sizeof texto, "%lld.%lld", decimas / 10, decimas % 10);
  return texto;
}

// An upright small tile: the bar at (x, y), one number above it and one below.
void AnadeFicha(Trazos& t, int x, int y, int arriba, int abajo, uint32_t colorBarra,
                uint32_t colorNumeros, int largoBarra = 7) {
  AnadeLinea(t, x, y, x + largoBarra, y, colorBarra);
  AnadeTexto(t, x, y - 13, std::to_string(arriba), colorNumeros);
  AnadeTexto(t, x, y - 1, std::to_string(abajo), colorNumeros);
}

// The active seats starting with the hand's opener, in the direction of play.
std::vector<int16_t> OrdenAsientos(const Juego& juego) {
  std::vector<int16_t> orden;
  // An opener outside seats 1..4, or not active (state 1), gives no seats, and every per-seat row
  // of the report is left out.
  int16_t jugador = juego.partida.JugadorSalida;
  if (jugador < 1 || jugador > 4 || juego.cfg.EstadoJugador[static_cast<std::size_t>(jugador)] != 1)
    return orden;
  // HallaJugadorSiguiente moves jugador on; the loop ends on returning to the opener, and the size
  // check ends it after four seats in any case.
  do {
    orden.push_back(jugador);
    HallaJugadorSiguiente(juego, jugador);
  } while (jugador != juego.partida.JugadorSalida && orden.size() < 4);
  return orden;
}

// Counts made while the first table is drawn and read by the later parts. The per-seat arrays are
// indexed [number 0..6][seat 1..4]; EnMesa is indexed by the tile number HallaNumeroFicha gives.
struct Recuento {
  int PalosCortados[7][5] = {};
  int PalosDeCara[7][5] = {};
  bool HaPasado[7][5] = {};
  int FichasPorPalo[7] = {};
  bool EnMesa[29] = {};
  int FichasPuestas = 0;
  int PuntosPuestos = 0;
  // The rightmost x a first-table row reached, which places the grid and sizes the report.
  int FilaMasAncha = 0;
};

}  // namespace

bool HayEstadisticas(const Juego& juego) {
  return juego.partida.PartidaEnCurso && !juego.partida.RepartoEnCurso;
}

InformeEstadisticas ComponeEstadisticas(const Juego& juego) {
  const auto& p = juego.partida;
  const auto& cfg = juego.cfg;
  const std::vector<int16_t> asientos = OrdenAsientos(juego);
  // Moves 1..NumJugada-1 are read, and never past the end of Jugadas.
  const int ultimaJugada =
      std::min<int>(p.NumJugada - 1, static_cast<int>(p.Jugadas.size()) - 1);
  auto nombre = [&](int16_t s) { return cfg.NombreJugador[static_cast<std::size_t>(s)]; };

  InformeEstadisticas informe;
  Trazos& t = informe.Dibujo;
  Recuento r;

  // First table: the tiles each seat placed, counted as they are drawn.
  AnadeTexto(t, 20, 17, "            Fichas", Negro);
  AnadeTexto(t, 20, 28, " Jugador    puestas", Negro);
  int y = 29;
  for (const int16_t s : asientos) {
    y += 28;
    AnadeTexto(t, 20, y - 8, nombre(s), Negro);
    // Tiles follow the name 15 pixels apart, the first at x = 95.
    int x = 80;
    for (int m = 1; m <= ultimaJugada; ++m) {
      const Jugada& j = p.Jugadas[static_cast<std::size_t>(m)];
      if (j[0] != s) continue;
      // A draw or pass places nothing; after the opening move it marks the numbers in fields 29
      // and 30 as passed on by this seat.
      if (j[6] == Robo || j[6] == Paso) {
        if (m > 1) {
          if (EsPip(j[29])) r.HaPasado[j[29]][s] = true;
          if (EsPip(j[30])) r.HaPasado[j[30]][s] = true;
        }
        continue;
      }
      const int a = j[4], b = j[5];
      if (!EsPip(a) || !EsPip(b)) continue;
      const bool doble = a == b;
      x += 15;
      AnadeFicha(t, x, y, a, b, Azul, Azul);
      // After the opening move field 4 is the number met on the table and counts as cut; a double
      // counts no cut.
      if (m > 1 && !doble) ++r.PalosCortados[a][s];
      // The first tile of hand 1 when PrimeraMano is 1, and any double after the first move, add
      // nothing face up. An opening non-double counts both numbers face up; an opening double
      // counts its number once.
      const bool salidaForzada = p.NumMano == 1 && m == 1 && cfg.PrimeraMano == 1;
      if (!salidaForzada && !(doble && m > 1)) {
        ++r.PalosDeCara[b][s];
        if (m == 1 && !doble) ++r.PalosDeCara[a][s];
      }
      // A double counts its number once, so each number's count reaches 7 when all its tiles are
      // out; the fourth part relies on that.
      ++r.FichasPorPalo[a];
      if (b != a) ++r.FichasPorPalo[b];
      ++r.FichasPuestas;
      r.PuntosPuestos += a + b;
      r.EnMesa[HallaNumeroFicha(static_cast<int16_t>(a), static_cast<int16_t>(b))] = true;
    }
    r.FilaMasAncha = std::max(r.FilaMasAncha, x);
  }
  const int yA = y;

  // Second table: the grid of numbers cut, left face up and passed on.
  const int X = std::max(r.FilaMasAncha, 145) + 25;
  AnadeTexto(t, X, 17, "Palos cortados   Palos de cara     Ha pasado", Negro);
  // Light stripes behind the even character columns, where the digits go; columns 16 and 32 are
  // the blank gaps between the three groups and stay unshaded.
  for (int l = 0; l <= 44; l += 2)
    if (l != 14 && l != 30) AnadeCajaLlena(t, X + 7 * l + 7, 32, X + 7 * l + 12, 32 + yA - 19 - 1, GrisClaro);
  AnadeTexto(t, X, 30, " 0 1 2 3 4 5 6   0 1 2 3 4 5 6   0 1 2 3 4 5 6", Negro);
  y = 22;
  for (const int16_t s : asientos) {
    y += 28;
    LineaFija fila(51);
    for (int n = 0; n <= 6; ++n) {
      // Columns 2n+2, 2n+18 and 2n+34 match the head's digits. Only a count's last digit fits the
      // cell: 12 shows "2"; a count of 0 leaves the cell blank.
      if (r.PalosCortados[n][s] > 0) fila.Pon(2 * n + 2, std::to_string(r.PalosCortados[n][s] % 10));
      if (r.PalosDeCara[n][s] > 0) fila.Pon(2 * n + 18, std::to_string(r.PalosDeCara[n][s] % 10));
      if (r.HaPasado[n][s]) fila.Pon(2 * n + 34, "X");
    }
    AnadeLineaFija(t, X, y, fila, Azul);
  }
  const int yB = y;
  AnadeCaja(t, 17, 17, X + 330, yB + 21, Negro);
  AnadeLinea(t, X - 5, 31, X + 331, 31, Negro);
  AnadeLinea(t, 17, 43, X + 330, 43, Negro);
  // Grey rules between seat rows, 28 pixels apart as the rows are.
  for (int g = 71; g <= yB; g += 28) AnadeLinea(t, 17, g, X + 330, g, Gris);
  for (const int vx : {88, X - 5, X + 108, X + 221}) AnadeLinea(t, vx, 17, vx, yB + 21, Negro);

  // Third part: the chart of the 28 tiles.
  const int Y3 = yB + 50;
  AnadeCaja(t, 17, Y3, 164, Y3 + 202, Negro);
  AnadeLinea(t, 17, Y3 + 34, 164, Y3 + 34, Negro);
  for (int i = 1; i <= 6; ++i) AnadeLinea(t, 18, Y3 + 24 * i + 34, 39 + 21 * i, Y3 + 24 * i + 34, Gris);
  for (int i = 1; i <= 6; ++i) AnadeLinea(t, 17 + 21 * i, Y3 + 24 * i + 11, 17 + 21 * i, Y3 + 202, Gris);
  AnadeTexto(t, 29, Y3 + 3, "Cuadro de fichas", Negro);
  AnadeTexto(t, 24, Y3 + 17, "Puestas", Rojo);
  AnadeTexto(t, 75, Y3 + 17, "/", Negro);
  AnadeTexto(t, 86, Y3 + 17, "No puestas", Verde);
  // h is the larger number and c runs up to it, giving each of the 28 tiles once.
  for (int h = 0; h <= 6; ++h)
    for (int c = 0; c <= h; ++c) {
      const bool puesta = r.EnMesa[HallaNumeroFicha(static_cast<int16_t>(h), static_cast<int16_t>(c))];
      const uint32_t color = puesta ? Rojo : Verde;
      AnadeFicha(t, 24 + 21 * c, Y3 + 46 + 24 * h, h, c, color, color, 8);
    }

  // Fourth part: tiles and pips placed and not placed.
  const int Y4 = Y3 + 2;
  for (int l = 1; l <= 13; l += 2) AnadeCajaLlena(t, 273 + 7 * l, Y4 + 14, 278 + 7 * l, Y4 + 61, GrisClaro);
  AnadeCaja(t, 273, Y4 - 2, 558, Y4 + 62, Negro);
  AnadeCaja(t, 196, Y4 + 26, 558, Y4 + 62, Negro);
  AnadeLinea(t, 273, Y4 + 14, 491, Y4 + 14, Negro);
  AnadeLinea(t, 196, Y4 + 44, 558, Y4 + 44, Gris);
  AnadeLinea(t, 377, Y4 - 2, 377, Y4 + 62, Negro);
  AnadeLinea(t, 434, Y4 + 14, 434, Y4 + 62, Negro);
  AnadeLinea(t, 490, Y4 - 2, 490, Y4 + 62, Negro);
  AnadeTexto(t, 203, Y4 - 1, "              P a l o        T o t a l    Promedio", Negro);
  AnadeTexto(t, 203, Y4 + 13, "           0 1 2 3 4 5 6  Fichas  Puntos   Puntos", Negro);
  AnadeTexto(t, 200, Y4 + 28, "Puestas", Negro);
  AnadeTexto(t, 200, Y4 + 46, "No puestas", Negro);
  LineaFija puestasPalo(28), restoPalo(28);
  for (int n = 0; n <= 6; ++n) {
    if (r.FichasPorPalo[n] > 0) puestasPalo.Pon(2 * n + 12, std::to_string(r.FichasPorPalo[n]));
    // Seven minus the placed count of each number; blank once all seven tiles are out.
    if (7 - r.FichasPorPalo[n] > 0) restoPalo.Pon(2 * n + 12, std::to_string(7 - r.FichasPorPalo[n]));
  }
  AnadeLineaFija(t, 203, Y4 + 28, puestasPalo, Azul);
  AnadeLineaFija(t, 203, Y4 + 46, restoPalo, Azul);
  auto totales = [&](int fichas, int puntos) {
    LineaFija linea(37);
    linea.AcabaEn(14, std::to_string(fichas));
    linea.AcabaEn(22, std::to_string(puntos));
    // No tiles shows "0", not UnDecimal's "0.0".
    linea.AcabaEn(32, fichas > 0 ? UnDecimal(puntos, fichas) : "0");
    return linea;
  };
  AnadeLineaFija(t, 315, Y4 + 28, totales(r.FichasPuestas, r.PuntosPuestos), Azul);
  // A full double-six set holds 28 tiles and 168 pips (each number 0..6 appears eight times), so
  // the unplaced totals are what the placed ones leave.
  AnadeLineaFija(t, 315, Y4 + 46, totales(28 - r.FichasPuestas, 168 - r.PuntosPuestos), Azul);

  // Fifth part: point averages per seat.
  const int Y5 = Y3 + 98;
  AnadeCaja(t, 257, Y5 - 2, 401, Y5 + 14, Negro);
  AnadeCaja(t, 401, Y5 - 2, 452, Y5 + 28, Negro);
  AnadeTexto(t, 190, Y5 - 1, "           Promedio de puntos  Puntos", Negro);
  y = Y5 + 14;
  AnadeCaja(t, 186, y, 401, y + 14, Negro);
  for (const int vx : {257, 305, 353, 401})
    AnadeLinea(t, vx, y, vx, y + 14 * cfg.NumJugadores + 14, Negro);
  AnadeTexto(t, 190, y, " Jugador  Inicio Jgdos. Pdtes. Pdtes.", Negro);
  for (const int16_t s : asientos) {
    y += 14;
    AnadeCaja(t, 186, y, 452, y + 14, Negro);
    AnadeTexto(t, 190, y, nombre(s), Negro);
    int todos = 0, jugadas = 0, puntosJugados = 0;
    // The seat's hand slots, held to 0..21.
    const int huecos = std::clamp<int>(p.HuecosMano[static_cast<std::size_t>(s)], 0, 21);
    for (int h = 1; h <= huecos; ++h) {
      const auto& f = p.FichasJugador[static_cast<std::size_t>(s)][static_cast<std::size_t>(h)];
      if (!EsPip(f[CampoPalo1]) || !EsPip(f[CampoPalo2])) continue;
      const int pips = f[CampoPalo1] + f[CampoPalo2];
      todos += pips;
      if (f[CampoEstado] == FichaJugada) {
        ++jugadas;
        puntosJugados += pips;
      }
    }
    // A hand shown face up (state 2) also gets its starting average, the average still held and
    // the points still held; otherwise only the average of the tiles played appears.
    const bool visible = cfg.FichasVisibles[static_cast<std::size_t>(s)] == 2;
    LineaFija linea(25);
    // Averages are per slot: 40 pips over 7 slots gives (800 + 7) / 14 = 57, shown "5.7"; a seat
    // that has played nothing shows "0.0".
    if (visible) linea.AcabaEn(3, UnDecimal(todos, huecos));
    linea.AcabaEn(10, UnDecimal(puntosJugados, jugadas));
    if (visible) {
      linea.AcabaEn(17, UnDecimal(todos - puntosJugados, huecos - jugadas));
      linea.AcabaEn(23, std::to_string(todos - puntosJugados));
    }
    AnadeLineaFija(t, 273, y, linea, Azul);
  }

  // Sixth part: the tiles still possible at the open ends.
  const int Y6 = Y3 + 96;
  AnadeTexto(t, 501, Y6, "Fichas", Negro);
  AnadeTexto(t, 494, Y6 + 12, "posibles", Negro);
  y = Y6 + 15;
  // There are open ends only after the first move; a double opening gives both ends the same
  // number, listed once.
  if (p.NumJugada > 1) {
    std::vector<int> extremos;
    if (EsPip(p.Extremos[1])) extremos.push_back(p.Extremos[1]);
    if (EsPip(p.Extremos[2]) && p.Extremos[2] != p.Extremos[1]) extremos.push_back(p.Extremos[2]);
    for (const int e : extremos) {
      y += 28;
      int x = 466;
      for (int i = 0; i <= 6; ++i) {
        // Tiles of this end already on the table are skipped; the rest are drawn in magenta when
        // BuscaJugadorConFicha names the seat whose turn it is.
        if (r.EnMesa[HallaNumeroFicha(static_cast<int16_t>(e), static_cast<int16_t>(i))]) continue;
        x += 15;
        const bool delTurno = BuscaJugadorConFicha(juego, static_cast<int16_t>(e),
                                                   static_cast<int16_t>(i)) == p.JugadorTurno;
        AnadeFicha(t, x, y, e, i, Azul, delTurno ? Magenta : Azul);
      }
    }
  }
  // The box grows with the rows: none puts its bottom at Y6 + 30, one at Y6 + 58, two at Y6 + 86.
  AnadeCaja(t, 475, Y6, 568, y + 15, Negro);
  AnadeLinea(t, 475, Y6 + 27, 568, Y6 + 27, Negro);

  // The width follows the grid, X + 372 pixels, with 614 as the least.
  informe.AnchoTexto = static_cast<int16_t>(std::max(std::max(r.FilaMasAncha, 145) + 397, 614));
  informe.AltoTexto = static_cast<int16_t>(Y3 + 189);
  return informe;
}

}  // namespace quirvano
