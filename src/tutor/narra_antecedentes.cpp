/*
 * Narrates every play before the one on turn into the analysis text, then appends what is known
 * for sure of the other seats' hands. NarraAntecedentes walks plays 1 to NumJugada-1 through
 * NarraJugada. Each play sends a header code and then remark codes through DespachaComentario.
 * Plays 1 to 3 take a code from the shapes of the opening tiles, play 4 defers to
 * CodigoCuartaJugada, and later plays read flag columns of the play record and replay that play's
 * logged deductions. NumFrase and DeduccionPrevia in juego.analisis are reset before narrating,
 * and NumFrase again for each play. EscribeTablas runs last.
 */
#include "tutor/narra_antecedentes.h"

#include <array>
#include <string>

#include "engine/fichas.h"
#include "platform/texto_utf8.h"
#include "tutor/despacho.h"
#include "tutor/seleccion_cuarta.h"
#include "tutor/texto_analisis.h"

namespace quirvano {

namespace {

constexpr int16_t CodigoCabecera = 1;
constexpr int16_t CodigoPase = 298;
constexpr int16_t CodigoSinEleccion = 299;
constexpr int16_t Robo = 8, Pase = 9;
constexpr int MaxDeduccionesNarradas = 30;
constexpr int AnchoNombre = 9;
constexpr int HuecosFallos = 21;

// Column 6 of a record holds what was done: 1 or 2 is a tile placed at one of the two ends, while
// Robo and Pase mark a draw and a pass. MismoExtremo compares this column.
bool EsFicha(const Jugada& r) { return r[6] == 1 || r[6] == 2; }
bool EsDoble(const Jugada& r) { return r[19] != 0; }
bool MismoExtremo(const Jugada& a, const Jugada& b) { return a[6] == b[6]; }

void Envia(Juego& juego, int16_t codigo) { DespachaComentario(juego, codigo); }

// The opening: the six double that the first hand must open with, or the
// kind of tile the opener chose.
int16_t CodigoSalida(const Juego& juego, const Jugada& r1) {
  const auto& c = juego.cfg;
  // Code 11 applies only to hand 1 when PrimeraMano is 1 and TurnoSalida is not 2. Otherwise the
  // opening tile's shape picks 12 for a double and 13 for any other tile.
  if (juego.partida.NumMano == 1 && c.PrimeraMano == 1 && c.TurnoSalida != 2) return 11;
  return EsDoble(r1) ? 12 : 13;
}

int16_t CodigoSegunda(const Jugada& r1, const Jugada& r2) {
  if (EsDoble(r1)) return 21;
  return EsDoble(r2) ? 25 : 26;
}

// The opener's partner answers the opening and the first opponent's play.
int16_t CodigoTercera(const Jugada& r1, const Jugada& r2, const Jugada& r3) {
  const bool segundaEsFicha = EsFicha(r2);
  if (EsDoble(r1)) {
    if (!segundaEsFicha) return 30;
    if (!MismoExtremo(r3, r2)) return 31;
    return EsDoble(r3) ? 32 : 33;
  }
  // With a non-double opening and a second play that placed no tile, the choice between 34 and 35
  // depends only on whether the third tile is a double.
  if (!segundaEsFicha) return EsDoble(r3) ? 34 : 35;
  if (EsDoble(r2)) return EsDoble(r3) ? 36 : 37;
  const bool mismo = MismoExtremo(r3, r2);
  if (EsDoble(r3)) return mismo ? 39 : 38;
  // Whether the chain was squared: the free pip is the one left at the other end.
  const int otro = 28 + (3 - r3[6]);
  // Column 5 is compared with column 29 or 30, the one picked from the third play's end: end 1
  // gives 28+2=30 and end 2 gives 29.
  const bool cuadra = r3[5] == r3[static_cast<std::size_t>(otro)];
  if (mismo) return cuadra ? 43 : 42;
  return cuadra ? 41 : 40;
}

// The deductions the analysis of this play made, in the order it made them.
void RepiteDeducciones(Juego& juego) {
  // Clears DeduccionPrevia so that the replay starts from no earlier deduction.
  juego.analisis.DeduccionPrevia = 0;
  const auto& log = juego.con.Deducciones;
  const int16_t jugada = juego.partida.IndiceJugada;
  // The log is read from index 1 and for at most 30 entries. The first entry with Jugada 0 ends
  // it. Only entries logged for the current IndiceJugada are dispatched, each with its two
  // arguments.
  for (int i = 1; i <= MaxDeduccionesNarradas && i < static_cast<int>(log.size()); ++i) {
    const Deduccion& d = log[static_cast<std::size_t>(i)];
    if (d.Jugada == 0) break;
    if (d.Jugada == jugada) DespachaComentario(juego, d.Codigo, d.Argumento1, d.Argumento2);
  }
}

// Plays 5 and later: the facts the move execution stored with the play.
void NarraPosterior(Juego& juego, const Jugada& r) {
  auto f = [&r](int campo) { return r[static_cast<std::size_t>(campo)] != 0; };
  // Columns 37 or 38 end the remark with 290 alone, and column 40 ends it with 210. Both are
  // checked before anything else is sent.
  if (f(37) || f(38)) return Envia(juego, 290);
  if (f(40)) return Envia(juego, 210);
  const bool eleccion = f(7);
  if (eleccion) {
    if (f(62))
      Envia(juego, 260);
    else if (f(63))
      Envia(juego, 261);
  }
  if (f(51)) Envia(juego, 296);
  if (f(52)) Envia(juego, 297);
  if (eleccion && f(19)) Envia(juego, 259);
  if (f(39)) Envia(juego, 292);
  if (f(41)) Envia(juego, 280);
  if (f(42)) Envia(juego, 281);
  if (f(36)) Envia(juego, 246);
  // Columns 43, 46, 49 and 48 are tried in that order, so only the first set one is sent. ultima
  // records whether any of them fired, and the choice's own remarks and deductions follow only
  // when none did.
  bool ultima = true;
  if (f(43))
    Envia(juego, 213);
  else if (f(46))
    Envia(juego, 218);
  else if (f(49))
    Envia(juego, 223);
  else if (f(48))
    Envia(juego, 224);
  else
    ultima = false;
  if (!ultima && eleccion) {
    if (f(57)) Envia(juego, 203);
    // Once 260 or 261 has been sent, 202, 204 and 262 are held back. 204 and 262 are also held
    // back when 202 or 203 applies.
    if (!f(62) && !f(63)) {
      if (f(55)) Envia(juego, 202);
      if (!f(55) && !f(57)) {
        if (f(54))
          Envia(juego, 204);
        else if (f(64))
          Envia(juego, 262);
      }
    }
    RepiteDeducciones(juego);
  }
  // A play made without a choice always ends with code 299.
  if (!eleccion) Envia(juego, CodigoSinEleccion);
}

void NarraJugada(Juego& juego, int16_t n) {
  auto& p = juego.partida;
  const Jugada* registro = RegistroJugada(p, n);
  if (registro == nullptr) return;
  const Jugada& r = *registro;
  // RepiteDeducciones matches log entries against IndiceJugada, so it has to be set before any
  // remark is sent.
  p.IndiceJugada = n;
  Envia(juego, CodigoCabecera);
  juego.analisis.NumFrase = 0;
  // A pass or a draw gets the header and code 298, and nothing more.
  if (r[6] == Pase || r[6] == Robo) return Envia(juego, CodigoPase);
  // Plays 2 to 4 with column 7 at zero get 299 in place of their shape code.
  if (n >= 2 && n <= 4 && r[7] == 0) return Envia(juego, CodigoSinEleccion);
  const Jugada* r1 = RegistroJugada(p, 1);
  const Jugada* r2 = RegistroJugada(p, 2);
  if (n == 1) {
    Envia(juego, CodigoSalida(juego, r));
  } else if (n == 2 && r1) {
    Envia(juego, CodigoSegunda(*r1, r));
  } else if (n == 3 && r1 && r2) {
    Envia(juego, CodigoTercera(*r1, *r2, r));
  } else if (n == 4) {
    // A zero code from CodigoCuartaJugada means play 4 gets no remark after its header.
    if (const int16_t codigo = CodigoCuartaJugada(juego); codigo != 0) Envia(juego, codigo);
  } else if (n >= 5) {
    NarraPosterior(juego, r);
  }
}

// The seat's name followed by dots up to the width of the names column.
std::string NombreConPuntos(const std::string& nombre) {
  // Counts code points rather than bytes, so an accented letter counts once. A 4-letter name gets
  // 5 dots, and names of 9 or more letters get none.
  const int largo = static_cast<int>(Utf8AUtf32(nombre).size());
  return nombre + std::string(static_cast<std::size_t>(largo < AnchoNombre ? AnchoNombre - largo : 0), '.');
}

// What is known for sure of the other players' hands, seen from the seat on
// turn: rows 0-2 their tiles, rows 3-5 the suits they lack.
void EscribeTablas(Juego& juego) {
  const auto& p = juego.partida;
  const auto& con = juego.con;
  std::array<std::string, 6> filas;
  int16_t jugador = con.JugadorSiguiente;
  // Visits up to three seats, starting at JugadorSiguiente. It stops at the seat on turn or at an
  // id outside 1-4. Row k belongs to the k-th seat visited. The loop relies on
  // HallaJugadorSiguiente to move jugador on.
  for (int k = 0; k < 3 && jugador >= 1 && jugador <= 4 && jugador != p.JugadorTurno; ++k) {
    const Valor nombre = NombreDe(juego, jugador);
    if (nombre) {
      auto& fichas = filas[static_cast<std::size_t>(k)];
      for (int16_t ficha = 1; ficha <= 28; ++ficha) {
        // Only an attribution of 3 puts a tile in the list. The name prefix is added with the
        // first such tile, so a seat with none leaves its row empty.
        if (con.AtribucionFicha[static_cast<std::size_t>(jugador)][static_cast<std::size_t>(ficha)] != 3)
          continue;
        if (fichas.empty()) fichas = NombreConPuntos(*nombre) + ": ";
        fichas += *TextoFicha(HallaPaloMayor(ficha), HallaPaloMenor(ficha)) + "  ";
      }
      auto& fallos = filas[static_cast<std::size_t>(k + 3)];
      // Suit p is marked at column 1+3p of a 21-space strip, so suit 6 lands at column 19, under
      // the digits of the header. X means FalloConocido is set, and x means it is not.
      std::string marcas(HuecosFallos, ' ');
      bool alguno = false;
      for (int palo = 0; palo <= 6; ++palo) {
        const auto j = static_cast<std::size_t>(jugador);
        const auto s = static_cast<std::size_t>(palo);
        if (!con.FalloPalo[j][s]) continue;
        alguno = true;
        marcas[static_cast<std::size_t>(1 + 3 * palo)] = con.FalloConocido[j][s] ? 'X' : 'x';
      }
      if (alguno) fallos = NombreConPuntos(*nombre) + ":" + marcas;
    }
    HallaJugadorSiguiente(juego, jugador);
  }
  const std::string salto = SaltoLinea;
  std::string texto;
  // Each block's heading is written only when at least one of its three rows is non-empty.
  if (!filas[0].empty() || !filas[1].empty() || !filas[2].empty())
    texto += salto + salto + salto + "  .......Fichas atribuídas......";
  for (int k = 0; k < 3; ++k)
    if (!filas[static_cast<std::size_t>(k)].empty()) texto += salto + "  " + filas[static_cast<std::size_t>(k)];
  if (!filas[3].empty() || !filas[4].empty() || !filas[5].empty())
    texto += salto + salto + salto + "  .......Palos que fallan......." + salto +
             "             0  1  2  3  4  5  6" + salto + "             -  -  -  -  -  -  -";
  for (int k = 3; k < 6; ++k)
    if (!filas[static_cast<std::size_t>(k)].empty()) texto += salto + "  " + filas[static_cast<std::size_t>(k)];
  if (!texto.empty()) AgregaTextoAnalisis(juego, texto);
}

}  // namespace

void NarraAntecedentes(Juego& juego) {
  auto& p = juego.partida;
  juego.analisis.NumFrase = 0;
  juego.analisis.DeduccionPrevia = 0;
  for (int16_t n = 1; n < p.NumJugada; ++n) NarraJugada(juego, n);
  // The tables are written only after at least one earlier play, and only when CompruebaTutor
  // allows it.
  if (p.NumJugada > 1 && CompruebaTutor(juego)) EscribeTablas(juego);
}

}  // namespace quirvano
