/*
 * Turns the finished hands and the recorded moves of a match into fixed-width column text and
 * back. Each row kind has one walk over its columns, RecorreAnotacion or RecorreJugada. The walk
 * runs with EscribeFila to write or LeeFila to read, so writing and reading share a single layout.
 * Row r sits at the row length times (r - 1), and its own columns count from 1 within that. The
 * readers return how many match-section fields failed.
 */
#include "state/situacion_lineas23.h"

#include "platform/texto_utf8.h"
#include "state/columnas.h"
#include "state/situacion.h"

namespace quirvano {

namespace {

// The two-digit "none" that move fields 58 to 61 get back after reading.
constexpr int16_t NingunoDosCifras = 99;

// Writer adapter that shifts a row's own column numbers by the row's base before handing them to
// the column writer.
struct EscribeFila {
  EscritorColumnas& e;
  int base;
  void Entero(int col, int ancho, int cifras, int16_t& v) { e.Numero(base + col, ancho, cifras, v); }
  void Bandera(int col, int16_t& v) { e.Bandera(base + col, v); }
  void Texto(int col, int ancho, std::string& v) { e.Texto(base + col, ancho, v); }
};

// Reader adapter of the same shape, so one walk serves both ways; the digit count is dropped
// because the reader takes only the width.
struct LeeFila {
  LectorColumnas& l;
  int base;
  void Entero(int col, int ancho, int, int16_t& v) { l.Numero(base + col, ancho, v); }
  void Bandera(int col, int16_t& v) { l.Bandera(base + col, v); }
  void Texto(int col, int ancho, std::string& v) { l.Texto(base + col, ancho, v); }
};

// Columns: the name in 1 to 9, then the two sides' points and tens, then seven columns per seat.
// Seat 4's points start at 24 + 21 = 45 and its tens fill 49 to 51, the row's last column.
template <class V>
void RecorreAnotacion(Anotacion& a, V& v) {
  v.Texto(1, 9, a.Sale);
  v.Entero(10, 4, 4, a.PuntosNosotros);
  v.Entero(14, 3, 3, a.DecenasNosotros);
  v.Entero(17, 4, 4, a.PuntosEllos);
  v.Entero(21, 3, 3, a.DecenasEllos);
  for (int j = 1; j <= 4; ++j) {
    v.Entero(24 + 7 * (j - 1), 4, 4, a.PuntosJugador[j]);
    v.Entero(28 + 7 * (j - 1), 3, 3, a.DecenasJugador[j]);
  }
}

// Field order is not column order: field 48 sits at column 80, between field 33 (column 72) and
// field 34 (column 81). Field 28 is not carried. Fields 51 to 65 take columns 100 to 114.
template <class V>
void RecorreJugada(Jugada& f, V& v) {
  for (int k = 0; k <= 6; ++k) v.Entero(1 + k, 1, 1, f[k]);
  v.Entero(8, 2, 1, f[7]);
  v.Entero(10, 4, 4, f[8]);
  v.Entero(14, 4, 4, f[9]);
  v.Entero(18, 2, 2, f[10]);
  v.Entero(20, 2, 2, f[11]);
  v.Entero(22, 1, 1, f[12]);
  for (int k = 13; k <= 17; ++k) v.Entero(23 + 4 * (k - 13), 4, 4, f[k]);
  v.Entero(43, 1, 1, f[18]);
  for (int k = 19; k <= 21; ++k) v.Bandera(44 + 2 * (k - 19), f[k]);
  v.Entero(50, 1, 1, f[22]);
  v.Entero(51, 1, 1, f[23]);
  for (int k = 24; k <= 27; ++k) v.Entero(52 + 4 * (k - 24), 4, 4, f[k]);
  for (int k = 29; k <= 33; ++k) v.Entero(68 + (k - 29), 1, 1, f[k]);
  v.Entero(80, 1, 1, f[48]);
  for (int k = 34; k <= 43; ++k) v.Entero(81 + (k - 34), 1, 1, f[k]);
  v.Entero(91, 2, 2, f[44]);
  v.Entero(93, 1, 1, f[45]);
  v.Entero(94, 1, 1, f[46]);
  v.Entero(95, 2, 2, f[47]);
  v.Entero(97, 1, 1, f[49]);
  v.Entero(98, 2, 2, f[50]);
  for (int k = 51; k <= 65; ++k) v.Entero(100 + (k - 51), 1, 1, f[k]);
}

}  // namespace

// Writes exactly `filas` rows; a non-positive count gives an empty text.
std::string CodificaAnotaciones(const Partida& p, int filas) {
  if (filas <= 0) return {};
  EscritorColumnas escritor(static_cast<std::size_t>(LargoFilaAnotacion) * filas);
  for (int r = 1; r <= filas; ++r) {
    // Slot 0 of the table is never a row, and a row past the table's end is written as a blank
    // Anotacion.
    Anotacion a = static_cast<std::size_t>(r) < p.Anotaciones.size() ? p.Anotaciones[r] : Anotacion{};
    EscribeFila v{escritor, LargoFilaAnotacion * (r - 1)};
    RecorreAnotacion(a, v);
  }
  return escritor.Utf8();
}

// The rows are moves 1 to NumJugada - 1, the moves already made: NumJugada 5 gives 4 rows, and 1
// or less gives an empty text.
std::string CodificaJugadas(const Partida& p) {
  const int filas = p.NumJugada - 1;
  if (filas <= 0) return {};
  EscritorColumnas escritor(static_cast<std::size_t>(LargoFilaJugada) * filas);
  for (int m = 1; m <= filas; ++m) {
    Jugada f = static_cast<std::size_t>(m) < p.Jugadas.size() ? p.Jugadas[m] : Jugada{};
    EscribeFila v{escritor, LargoFilaJugada * (m - 1)};
    RecorreJugada(f, v);
  }
  return escritor.Utf8();
}

// The text is converted to UTF-32 first so that column positions count characters, not bytes. Rows
// are indexed unchecked, so the table needs at least filas + 1 slots.
int LeeAnotaciones(const std::string& linea, int filas, Partida& p) {
  const std::u32string letras = Utf8AUtf32(linea);
  LectorColumnas lector(letras);
  lector.Seccion(Seccion::Partida);
  for (int r = 1; r <= filas; ++r) {
    LeeFila v{lector, LargoFilaAnotacion * (r - 1)};
    RecorreAnotacion(p.Anotaciones[static_cast<std::size_t>(r)], v);
  }
  return lector.ErroresPartida();
}

int LeeJugadas(const std::string& linea, int filas, Partida& p) {
  const std::u32string letras = Utf8AUtf32(linea);
  LectorColumnas lector(letras);
  lector.Seccion(Seccion::Partida);
  for (int m = 1; m <= filas; ++m) {
    auto& f = p.Jugadas[static_cast<std::size_t>(m)];
    LeeFila v{lector, LargoFilaJugada * (m - 1)};
    RecorreJugada(f, v);
    // These four columns are one wide, so their "none" (99) was stored as 9.
    for (int k = 58; k <= 61; ++k)
      if (f[k] == 9) f[k] = NingunoDosCifras;
  }
  return lector.ErroresPartida();
}

}  // namespace quirvano
