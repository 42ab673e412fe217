/*
 * Tests the options section of the tutor's analysis: its heading, the remarks for each candidate
 * tile, and the arguments each remark code is dispatched with. Recorded hands (Posicion) are dealt
 * and replayed move by move through the ManoTutor fixture until seat 4 is on turn, then analysed
 * at a chosen player level. Helpers cut out one candidate's block of text or count the dispatched
 * codes in juego.analisis.Comentarios. Parameterised suites pin exact sentences per Azar band and
 * per position; the last test checks how the estimated closing points are rounded.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/final_mano.h"
#include "tutor/comenta_opcion.h"
#include "support/mano_tutor.h"

namespace quirvano::prueba {
namespace {

// The heading opens with three line breaks; InicioOpciones is checked as the character count of
// the text before it plus 4.
const std::string Encabezado =
    "\r\n\r\n\r\n        ==================\r\n        OPCIONES DE JUGADA\r\n        ==================";

// Characters of a UTF-8 text, as the section offsets count them.
int Caracteres(const std::string& texto) {
  // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx), so a two-byte letter
  // counts once: "Análisis" is 9 bytes and 8 characters.
  int n = 0;
  for (unsigned char c : texto)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

// The remarks of one candidate: from its header to the next blank line.
std::string Bloque(const std::string& texto, const std::string& cabecera) {
  // The header must follow a blank line, so the same label quoted inside another block's sentence
  // is not matched. Returns "" if no such header exists.
  const auto inicio = texto.find("\r\n\r\n" + cabecera);
  if (inicio == std::string::npos) return "";
  // Skips the two line breaks, so the block starts at the header itself.
  const auto desde = inicio + 4;
  // The block ends at the next line break, or at the end of the text if none follows.
  const auto fin = texto.find("\r\n", desde);
  return texto.substr(desde, fin == std::string::npos ? std::string::npos : fin - desde);
}

// A dealt hand played to seat 4's turn: every move as the computer chose it
// when the hand was first played; a pass is {-1, -1, -1}.
struct Posicion {
  // Hands for seats 1 to 4, in the order Reparte takes them.
  std::vector<std::pair<int16_t, int16_t>> manos[4];
  int16_t salida, azar;
  // Each triple is PaloUnion, PaloLibre, ExtremoJugada for Juega; a negative first value is
  // replayed as a pass.
  std::vector<std::array<int16_t, 3>> jugadas;
};

const Posicion Llave65 = {
    {{{0, 0}, {6, 6}, {4, 2}, {2, 0}, {4, 0}, {3, 2}, {6, 0}},
     {{5, 5}, {5, 4}, {4, 4}, {5, 0}, {2, 1}, {1, 1}, {6, 1}},
     {{3, 3}, {3, 1}, {5, 1}, {4, 1}, {3, 0}, {6, 2}, {6, 4}},
     {{5, 2}, {5, 3}, {2, 2}, {6, 3}, {6, 5}, {1, 0}, {4, 3}}},
    4, 47,
    {{2, 2, 1}, {2, 0, 2}, {0, 5, 2}, {2, 6, 1}, {5, 2, 2}, {2, 4, 2}, {4, 5, 2}, {6, 4, 1}, {4, 3, 1}, {3, 2, 1},
     {5, 5, 2}, {5, 1, 2}, {1, 0, 2}, {0, 0, 2}, {2, 1, 1}, {1, 4, 1}, {-1, -1, -1}, {4, 0, 1}, {-1, -1, -1},
     {0, 3, 2}, {3, 5, 1}, {0, 6, 2}, {6, 1, 2}, {1, 3, 2}}};

const Posicion Llave06 = {
    {{{5, 2}, {6, 0}, {4, 2}, {5, 3}, {6, 2}, {6, 4}, {6, 3}},
     {{4, 3}, {4, 4}, {5, 4}, {2, 2}, {3, 2}, {0, 0}, {2, 0}},
     {{3, 1}, {5, 0}, {4, 1}, {5, 5}, {1, 0}, {1, 1}, {3, 3}},
     {{2, 1}, {5, 1}, {4, 0}, {6, 6}, {6, 5}, {3, 0}, {6, 1}}},
    3, 19,
    {{1, 1, 1}, {1, 6, 2}, {6, 2, 2}, {2, 2, 2}, {1, 0, 1}, {0, 4, 1}, {4, 2, 1}, {2, 0, 2}, {0, 5, 2}, {5, 6, 2},
     {6, 3, 2}, {3, 4, 2}, {4, 1, 2}, {1, 2, 2}, {2, 5, 2}, {5, 4, 1}, {-1, -1, -1}, {-1, -1, -1}, {4, 6, 1},
     {2, 3, 2}, {3, 3, 2}}};

const Posicion Llave26 = {
    {{{1, 0}, {4, 2}, {4, 3}, {4, 1}, {0, 0}, {6, 0}, {4, 0}},
     {{1, 1}, {6, 5}, {6, 2}, {3, 3}, {5, 2}, {6, 1}, {4, 4}},
     {{5, 4}, {5, 5}, {6, 3}, {3, 0}, {6, 6}, {3, 2}, {5, 0}},
     {{5, 1}, {2, 1}, {2, 2}, {2, 0}, {5, 3}, {6, 4}, {3, 1}}},
    3, 60,
    {{5, 5, 1}, {5, 1, 2}, {1, 4, 2}, {5, 6, 1}, {4, 5, 2}, {5, 3, 2}, {6, 0, 1}, {3, 3, 2}, {0, 5, 1}, {3, 1, 2},
     {1, 0, 2}, {5, 2, 1}, {2, 3, 1}, {0, 2, 2}, {2, 4, 2}, {4, 4, 2}, {3, 6, 1}, {4, 6, 2}, {-1, -1, -1},
     {6, 1, 2}, {6, 6, 2}}};

const Posicion FirmeDeCuatros = {
    {{{3, 3}, {5, 5}, {6, 2}, {4, 2}, {6, 3}, {2, 1}, {3, 0}},
     {{2, 0}, {5, 2}, {6, 1}, {6, 5}, {3, 1}, {2, 2}, {6, 6}},
     {{4, 4}, {5, 0}, {1, 1}, {6, 4}, {4, 1}, {3, 2}, {6, 0}},
     {{4, 0}, {5, 4}, {5, 1}, {5, 3}, {1, 0}, {0, 0}, {4, 3}}},
    2, 40,
    {{6, 6, 1}, {6, 4, 2}, {4, 5, 2}, {6, 2, 1}, {5, 6, 2}, {6, 0, 2}, {0, 0, 2}, {2, 4, 1}, {0, 2, 2}, {4, 4, 1},
     {4, 3, 1}, {3, 3, 1}, {2, 2, 2}, {3, 2, 1}, {-1, -1, -1}, {2, 1, 2}, {1, 6, 2}, {-1, -1, -1}, {-1, -1, -1},
     {6, 3, 2}, {2, 5, 1}, {5, 0, 1}}};

// One hand, two positions: seat 4's turns at moves 14 and 18.
const std::vector<std::array<int16_t, 3>> JugadasFirmes = {
    {2, 2, 1}, {2, 6, 2}, {6, 5, 2}, {2, 3, 1}, {5, 2, 2}, {3, 1, 1}, {1, 6, 1}, {6, 4, 1}, {4, 2, 1}, {-1, -1, -1},
    {2, 0, 2}, {0, 4, 2}, {4, 3, 2}, {3, 0, 2}, {0, 0, 2}, {0, 6, 2}, {2, 1, 1}};
// One deal shared by two positions that differ only in how many of JugadasFirmes are replayed.
const std::vector<std::pair<int16_t, int16_t>> ManosFirmes[4] = {
    {{0, 0}, {6, 6}, {5, 0}, {6, 1}, {5, 5}, {2, 0}, {6, 5}},
    {{5, 4}, {3, 2}, {4, 4}, {6, 4}, {6, 0}, {4, 0}, {4, 1}},
    {{4, 2}, {5, 2}, {2, 2}, {2, 1}, {5, 1}, {3, 3}, {4, 3}},
    {{5, 3}, {1, 1}, {1, 0}, {6, 3}, {3, 0}, {6, 2}, {3, 1}}};
// The first 13 moves, so seat 4 is on turn at move 14.
const Posicion FirmeDeSeises = {
    {ManosFirmes[0], ManosFirmes[1], ManosFirmes[2], ManosFirmes[3]},
    3,
    87,
    {JugadasFirmes.begin(), JugadasFirmes.begin() + 13}};
// All 17 moves, so seat 4 is on turn at move 18.
const Posicion DobleDeSeisesAhorcada = {
    {ManosFirmes[0], ManosFirmes[1], ManosFirmes[2], ManosFirmes[3]}, 3, 87, JugadasFirmes};

const Posicion DobleDeUnos = {
    {{{6, 1}, {5, 4}, {0, 0}, {3, 1}, {6, 6}, {3, 2}, {2, 0}},
     {{5, 0}, {5, 2}, {4, 2}, {4, 3}, {5, 3}, {4, 4}, {6, 2}},
     {{3, 0}, {6, 0}, {2, 1}, {5, 1}, {1, 1}, {6, 5}, {4, 0}},
     {{3, 3}, {2, 2}, {4, 1}, {6, 4}, {5, 5}, {1, 0}, {6, 3}}},
    1, 33,
    {{6, 6, 1}, {6, 2, 2}, {2, 1, 2}, {6, 4, 1}, {1, 6, 2}, {4, 4, 1}, {4, 0, 1}, {6, 3, 2}, {0, 0, 1}, {3, 4, 2},
     {0, 6, 1}, {4, 1, 2}, {1, 3, 2}, {3, 5, 2}, {5, 1, 2}}};

const Posicion DobleDeSeisesDeLuis = {
    {{{6, 1}, {5, 5}, {3, 3}, {6, 5}, {6, 6}, {5, 1}, {0, 0}},
     {{4, 0}, {3, 0}, {3, 2}, {4, 1}, {5, 2}, {5, 3}, {5, 0}},
     {{2, 1}, {3, 1}, {6, 3}, {4, 3}, {2, 0}, {1, 1}, {6, 4}},
     {{5, 4}, {6, 2}, {1, 0}, {6, 0}, {4, 2}, {4, 4}, {2, 2}}},
    2, 90,
    {{5, 3, 1}, {3, 1, 2}, {1, 0, 2}, {5, 1, 1}, {0, 3, 2}, {3, 6, 2}, {6, 2, 2}, {1, 6, 1}, {2, 3, 2}, {3, 4, 2},
     {4, 5, 2}, {5, 6, 2}, {-1, -1, -1}, {6, 4, 2}}};

const Posicion PuedeTenerLa30 = {
    {{{6, 5}, {4, 4}, {3, 1}, {3, 0}, {3, 2}, {4, 1}, {1, 0}},
     {{4, 2}, {5, 2}, {6, 6}, {2, 1}, {6, 0}, {5, 4}, {5, 0}},
     {{5, 1}, {5, 5}, {0, 0}, {2, 2}, {4, 3}, {1, 1}, {5, 3}},
     {{4, 0}, {6, 2}, {6, 1}, {6, 3}, {2, 0}, {3, 3}, {6, 4}}},
    2, 24,
    {{6, 6, 1}, {-1, -1, -1}, {6, 4, 2}, {4, 4, 2}, {4, 5, 2}, {5, 5, 2}, {6, 2, 1}, {2, 3, 1}, {5, 2, 2}, {2, 2, 2},
     {3, 6, 1}, {6, 5, 1}, {5, 0, 1}, {0, 0, 1}, {0, 2, 1}, {-1, -1, -1}, {2, 1, 2}, {1, 5, 2}, {-1, -1, -1},
     {-1, -1, -1}, {2, 4, 1}, {4, 3, 1}}};

const Posicion PuedeTenerLa43 = {
    {{{6, 2}, {3, 0}, {6, 0}, {6, 5}, {5, 0}, {6, 3}, {1, 1}},
     {{3, 2}, {2, 0}, {4, 1}, {1, 0}, {2, 2}, {6, 1}, {0, 0}},
     {{5, 5}, {4, 3}, {4, 2}, {2, 1}, {4, 4}, {5, 3}, {5, 1}},
     {{4, 0}, {3, 1}, {6, 6}, {5, 2}, {3, 3}, {6, 4}, {5, 4}}},
    2, 99,
    {{2, 2, 1}, {2, 4, 2}, {4, 6, 2}, {2, 6, 1}, {6, 1, 2}, {1, 5, 2}, {5, 2, 2}, {6, 5, 1}, {2, 0, 2}, {5, 5, 1},
     {5, 4, 1}, {0, 5, 2}, {4, 1, 1}, {5, 3, 2}, {3, 3, 2}, {3, 6, 2}, {1, 0, 1}, {-1, -1, -1}, {6, 6, 2},
     {6, 0, 2}, {0, 0, 2}, {-1, -1, -1}}};

const Posicion TieneLa12 = {
    {{{3, 1}, {3, 3}, {2, 2}, {2, 1}, {4, 4}, {4, 3}, {4, 1}},
     {{6, 0}, {6, 6}, {5, 5}, {4, 2}, {4, 0}, {1, 1}, {2, 0}},
     {{5, 3}, {6, 5}, {5, 1}, {3, 2}, {5, 0}, {0, 0}, {6, 4}},
     {{5, 2}, {6, 1}, {5, 4}, {6, 2}, {6, 3}, {3, 0}, {1, 0}}},
    1, 51,
    {{4, 4, 1}, {4, 0, 2}, {0, 5, 2}, {4, 5, 1}, {-1, -1, -1}, {5, 5, 2}, {5, 6, 2}, {5, 2, 2}, {2, 2, 2}, {6, 0, 1},
     {0, 0, 1}, {2, 6, 2}, {-1, -1, -1}, {6, 6, 2}, {6, 4, 2}, {0, 3, 1}, {3, 4, 1}, {4, 2, 2}, {2, 3, 1},
     {3, 6, 1}, {4, 1, 2}, {1, 1, 2}, {1, 5, 2}}};

const Posicion TieneLa43 = {
    {{{0, 0}, {6, 5}, {2, 0}, {4, 3}, {5, 1}, {6, 0}, {4, 0}},
     {{5, 0}, {6, 2}, {6, 6}, {1, 0}, {5, 3}, {3, 0}, {6, 3}},
     {{3, 2}, {3, 3}, {2, 2}, {6, 4}, {5, 5}, {4, 2}, {2, 1}},
     {{6, 1}, {4, 1}, {4, 4}, {1, 1}, {5, 4}, {5, 2}, {3, 1}}},
    3, 32,
    {{2, 2, 1}, {2, 5, 2}, {5, 6, 2}, {2, 6, 1}, {6, 4, 2}, {4, 4, 2}, {6, 0, 1}, {0, 5, 1}, {4, 2, 2}, {5, 4, 1},
     {4, 0, 1}, {0, 3, 1}, {3, 2, 1}, {-1, -1, -1}, {2, 0, 2}, {0, 1, 2}, {2, 1, 1}, {1, 6, 2}, {1, 5, 1},
     {5, 3, 1}, {3, 3, 1}, {3, 1, 1}, {-1, -1, -1}, {6, 6, 2}, {-1, -1, -1}}};

const Posicion SalidaDeCuatros = {
    {{{6, 1}, {6, 5}, {6, 6}, {6, 4}, {4, 1}, {3, 0}, {5, 4}},
     {{3, 1}, {5, 3}, {2, 1}, {6, 2}, {1, 1}, {3, 3}, {0, 0}},
     {{4, 3}, {5, 1}, {4, 4}, {2, 2}, {6, 0}, {4, 2}, {5, 0}},
     {{5, 5}, {2, 0}, {1, 0}, {5, 2}, {6, 3}, {4, 0}, {3, 2}}},
    3, 49, {{4, 4, 1}}};

// One deal shared by SalidaDeCincoUno, which stops after the opening 5/1, and CincosDePedro, which
// plays nine moves.
const std::vector<std::pair<int16_t, int16_t>> ManosCincos[4] = {
    {{2, 0}, {6, 2}, {3, 2}, {3, 0}, {3, 3}, {6, 3}, {2, 1}},
    {{6, 4}, {6, 0}, {0, 0}, {4, 3}, {4, 4}, {4, 1}, {1, 0}},
    {{5, 5}, {5, 4}, {5, 3}, {6, 1}, {5, 0}, {5, 1}, {2, 2}},
    {{6, 6}, {1, 1}, {4, 0}, {3, 1}, {6, 5}, {5, 2}, {4, 2}}};
const Posicion SalidaDeCincoUno = {{ManosCincos[0], ManosCincos[1], ManosCincos[2], ManosCincos[3]}, 3, 88, {{5, 1, 1}}};
const Posicion CincosDePedro = {
    {ManosCincos[0], ManosCincos[1], ManosCincos[2], ManosCincos[3]},
    3,
    88,
    {{5, 1, 1}, {1, 1, 1}, {1, 2, 1}, {-1, -1, -1}, {5, 5, 2}, {5, 6, 2}, {6, 2, 2}, {-1, -1, -1}, {2, 2, 2}}};

// FirmeDeCuatros' deal, opener and Azar, stopped after the first two moves.
const Posicion TerceraTrasElCompanero = {
    {FirmeDeCuatros.manos[0], FirmeDeCuatros.manos[1], FirmeDeCuatros.manos[2], FirmeDeCuatros.manos[3]},
    2,
    40,
    {{6, 6, 1}, {6, 4, 2}}};

const Posicion CuartaTrasSeisDoble = {
    {{{6, 1}, {4, 0}, {6, 0}, {5, 5}, {4, 1}, {5, 1}, {6, 6}},
     {{5, 4}, {5, 0}, {6, 5}, {4, 3}, {4, 2}, {6, 4}, {1, 1}},
     {{3, 3}, {1, 0}, {5, 3}, {6, 2}, {3, 2}, {2, 1}, {2, 0}},
     {{6, 3}, {3, 0}, {0, 0}, {4, 4}, {3, 1}, {2, 2}, {5, 2}}},
    1, 60, {{6, 6, 1}, {6, 4, 2}, {6, 2, 1}}};

const Posicion TresesFuera = {
    {{{2, 0}, {2, 1}, {6, 3}, {6, 2}, {5, 0}, {4, 3}, {0, 0}},
     {{4, 1}, {6, 6}, {5, 2}, {1, 1}, {4, 4}, {6, 5}, {6, 4}},
     {{3, 1}, {3, 2}, {4, 2}, {5, 5}, {5, 4}, {2, 2}, {3, 3}},
     {{4, 0}, {1, 0}, {6, 0}, {3, 0}, {5, 3}, {5, 1}, {6, 1}}},
    3, 53, {{3, 3, 1}, {3, 0, 2}, {0, 2, 2}, {2, 5, 2}, {5, 5, 2}}};

const Posicion PedroFallaAUnos = {
    {{{6, 1}, {5, 4}, {4, 0}, {3, 3}, {2, 0}, {3, 0}, {5, 3}},
     {{5, 0}, {4, 3}, {1, 1}, {3, 1}, {5, 5}, {2, 2}, {6, 3}},
     {{4, 2}, {0, 0}, {4, 4}, {6, 4}, {2, 1}, {6, 5}, {5, 2}},
     {{4, 1}, {1, 0}, {6, 0}, {3, 2}, {5, 1}, {6, 2}, {6, 6}}},
    1, 80,
    {{3, 3, 1}, {3, 1, 2}, {1, 2, 2}, {3, 2, 1}, {2, 0, 2}, {2, 2, 1}, {2, 4, 1}, {0, 1, 2}, {4, 0, 1}, {1, 1, 2},
     {0, 0, 1}, {0, 6, 1}, {1, 6, 2}, {6, 3, 2}, {6, 5, 1}, {5, 1, 1}, {3, 5, 2}, {5, 5, 2}, {5, 2, 2}}};

class Opciones : public ManoTutor {
 protected:
  // Seat 3 opens with 6/6 and seat 4, without a six, must pass at move 2.
  void SinFichaQueJugar(int16_t azar) {
    // Seat 4 holds no six, so after 6/6 it has no playable tile.
    Reparte({{0, 0}, {2, 0}, {2, 1}, {2, 2}, {3, 2}, {4, 1}, {4, 2}},
            {{5, 0}, {5, 1}, {5, 3}, {5, 4}, {6, 0}, {6, 1}, {6, 2}},
            {{6, 6}, {6, 5}, {6, 4}, {6, 3}, {5, 5}, {4, 4}, {3, 3}},
            {{5, 2}, {4, 3}, {3, 0}, {1, 1}, {4, 0}, {3, 1}, {1, 0}}, 3, azar);
    Juega(6, 6);
    ASSERT_EQ(juego.partida.JugadorTurno, 4);
  }

  // Seat 3 opens with 6/2; seat 4 answers at move 2 with 2/5 (his only two
  // and only five) or 6/1 (three ones with the double, his only six).
  void SegundaJugada(int16_t azar) {
    // Seat 4 has exactly two playable tiles on 6/2: the 5/2 and the 6/1.
    Reparte({{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {3, 2}, {3, 3}},
            {{4, 1}, {4, 2}, {5, 0}, {5, 1}, {5, 3}, {6, 0}, {6, 3}},
            {{6, 2}, {6, 6}, {6, 5}, {6, 4}, {5, 5}, {5, 4}, {4, 4}},
            {{5, 2}, {6, 1}, {4, 3}, {3, 0}, {1, 1}, {4, 0}, {3, 1}}, 3, azar);
    juego.cfg.CaracterJugador[4] = 2;
    Juega(6, 2);
    ASSERT_EQ(juego.partida.JugadorTurno, 4);
  }

  // The seat on turn plays what the computer player chooses for it.
  void JuegaSuEleccion() {
    auto& p = juego.partida;
    // EligeJugada fills con.NumOpciones and p's PaloUnion, PaloLibre and ExtremoJugada; zero
    // options means the seat must pass.
    EligeJugada(juego);
    if (juego.con.NumOpciones == 0)
      Pasa();
    else
      Juega(p.PaloUnion, p.PaloLibre, p.ExtremoJugada);
  }

  // Plays a recorded hand to seat 4's turn and analyses it at `nivel`.
  std::string Llega(const Posicion& pos, int16_t nivel) {
    // Set before the deal so that the analysis at the end reads this level.
    juego.cfg.NivelJugador[4] = nivel;
    Reparte(pos.manos[0], pos.manos[1], pos.manos[2], pos.manos[3], pos.salida, pos.azar);
    for (const auto& [u, l, e] : pos.jugadas) {
      if (u < 0)
        Pasa();
      else
        Juega(u, l, e);
    }
    // EXPECT rather than ASSERT, so the analysis still runs and its text reaches the test.
    EXPECT_EQ(juego.partida.JugadorTurno, 4);
    return Analiza();
  }

  // The hand is over once someone goes out (EsDomino) or the game is closed (EsCierre).
  bool ManoTerminada() { return EsDomino(juego) || EsCierre(juego); }

  // Counts every stored remark whose code is in the list; repeated codes count once per remark.
  int Enviados(std::initializer_list<int> codigos) const {
    return static_cast<int>(std::count_if(
        juego.analisis.Comentarios.begin(), juego.analisis.Comentarios.end(), [&](const Comentario& k) {
          return std::find(codigos.begin(), codigos.end(), k.Codigo) != codigos.end();
        }));
  }
};

struct SinOpcion {
  int16_t azar;
  const char* frase;
};

// Each parameter is an Azar value and the single sentence expected at it.
class OpcionesSinFicha : public Opciones, public ::testing::WithParamInterface<SinOpcion> {};

// With no playable tile the section is the heading, a blank line, a space and one sentence, and no
// candidate header follows.
TEST_P(OpcionesSinFicha, ElEncabezadoYUnaFraseSinCabecera) {
  SinFichaQueJugar(GetParam().azar);
  const std::string texto = Analiza();
  const auto encabezado = texto.find(Encabezado);
  ASSERT_NE(encabezado, std::string::npos);
  EXPECT_EQ(texto.substr(encabezado), Encabezado + "\r\n\r\n " + GetParam().frase);
  // The offset counts characters, not bytes, through Caracteres.
  EXPECT_EQ(juego.analisis.InicioOpciones, Caracteres(texto.substr(0, encabezado)) + 4);
}

// The bounds of each band of 20 Azar values (0–19, 20–39, 40–59, 60–79, 80–99) pick one of five
// wordings.
INSTANTIATE_TEST_SUITE_P(BandasDeAzar, OpcionesSinFicha,
                         ::testing::Values(SinOpcion{0, "No hay ninguna ficha que puedas jugar."},
                                           SinOpcion{19, "No hay ninguna ficha que puedas jugar."},
                                           SinOpcion{20, "No tienes ninguna ficha que puedas jugar."},
                                           SinOpcion{39, "No tienes ninguna ficha que puedas jugar."},
                                           SinOpcion{40, "No tienes ninguna ficha para poder jugar."},
                                           SinOpcion{59, "No tienes ninguna ficha para poder jugar."},
                                           SinOpcion{60, "No tienes ninguna ficha para jugar."},
                                           SinOpcion{79, "No tienes ninguna ficha para jugar."},
                                           SinOpcion{80, "No puedes jugar ninguna ficha."},
                                           SinOpcion{99, "No puedes jugar ninguna ficha."}));

// Only one heading is written, it is followed by a blank line, and each candidate's header begins
// after a blank line.
TEST_F(Opciones, CadaOpcionTrasUnaLineaEnBlancoYElEncabezadoUnaSolaVez) {
  SegundaJugada(50);
  const std::string texto = Analiza();
  const auto encabezado = texto.find(Encabezado);
  ASSERT_NE(encabezado, std::string::npos);
  EXPECT_EQ(texto.find(Encabezado, encabezado + 1), std::string::npos);
  EXPECT_EQ(juego.analisis.InicioOpciones, Caracteres(texto.substr(0, encabezado)) + 4);
  // The four bytes right after the heading must be the blank line.
  EXPECT_EQ(texto.compare(encabezado + Encabezado.size(), 4, "\r\n\r\n"), 0);
  EXPECT_NE(texto.find("\r\n\r\n[2/5]: "), std::string::npos);
  EXPECT_NE(texto.find("\r\n\r\n[6/1]: "), std::string::npos);
}

// rfind with position 0 checks that the block starts with this sentence; the rest of the block is
// free.
TEST_F(Opciones, UnaFichaMixtaQueDejaAFalloDeAmbosPalos) {
  SegundaJugada(50);
  const std::string bloque = Bloque(Analiza(), "[2/5]:");
  EXPECT_EQ(bloque.rfind("[2/5]: Tienes un cinco solamente. Quedarías también a fallo de doses porque de ese "
                         "palo sólo tienes esta ficha.",
                         0),
            0u)
      << bloque;
}

// The 6/1 block opens with the count of ones and the six void, and also names the 1/2 the
// opponents could answer with.
TEST_F(Opciones, LaSegundaJugadaConLaDobleDeCaraYLosContrariosQuePuedenIgualar) {
  SegundaJugada(50);
  const std::string bloque = Bloque(Analiza(), "[6/1]:");
  EXPECT_EQ(bloque.rfind("[6/1]: Tienes 3 unos, incluida la doble, pero quedarías a fallo de seises porque es "
                         "tu única ficha de ese palo.",
                         0),
            0u)
      << bloque;
  EXPECT_NE(bloque.find(" Deja abierta la posibilidad de que igualen a doses si los oponentes tienen el 1/2."),
            std::string::npos)
      << bloque;
  EXPECT_NE(bloque.find(" Abrirías el juego a un palo bajo de forma justificada, porque tienes un buen juego "
                        "con sólo una doble."),
            std::string::npos)
      << bloque;
}

// The remark must appear in the block of the 4/2, one of the two tiles that could bring a two back
// to the partner's opening suits.
TEST_F(Opciones, LaTerceraJugadaCierraLaVueltaDelCompaneroASusPalos) {
  // Seat 2 opens 5/3, seat 3 answers 5/4; seat 4 holds both tiles that would
  // bring a two back to his partner's opening suits.
  Reparte({{0, 0}, {1, 0}, {1, 1}, {2, 0}, {2, 1}, {2, 2}, {3, 0}},
          {{5, 3}, {3, 1}, {3, 3}, {4, 0}, {4, 1}, {5, 0}, {6, 0}},
          {{5, 4}, {4, 4}, {5, 1}, {5, 5}, {6, 1}, {6, 5}, {6, 6}},
          {{4, 2}, {5, 2}, {3, 2}, {4, 3}, {6, 2}, {6, 3}, {6, 4}}, 2, 50);
  Juega(5, 3);
  Juega(5, 4);
  ASSERT_EQ(juego.partida.JugadorTurno, 4);
  const std::string bloque = Bloque(Analiza(), "[4/2]:");
  EXPECT_NE(bloque.find(" Tu compañero no tendría opción de abrir de nuevo ninguno de sus palos de salida por este "
                        "lado"),
            std::string::npos)
      << bloque;
}

// With ModoJuego 2 there is no options heading, and none of codes 300, 301 or 499 is dispatched.
TEST_F(Opciones, EnIndividualNoHaySeccionDeOpciones) {
  juego.cfg.ModoJuego = 2;
  SegundaJugada(50);
  EXPECT_EQ(Analiza().find("OPCIONES DE JUGADA"), std::string::npos);
  EXPECT_EQ(Enviados({300, 301, 499}), 0);
}

// At level 50 the analysis sends none of the rule codes listed below, while EligeJugada with
// PideSugerencia set sends some of them during the same hand.
TEST_F(Opciones, BajoLosNivelesDeLasReglasSoloLaPistaLasComenta) {
  Reparte({{6, 6}, {6, 5}, {6, 4}, {3, 0}, {2, 1}, {1, 0}, {0, 0}},
          {{5, 5}, {5, 4}, {5, 3}, {4, 1}, {3, 1}, {2, 0}, {1, 1}},
          {{6, 3}, {6, 2}, {4, 4}, {4, 3}, {3, 3}, {5, 0}, {2, 2}},
          {{6, 1}, {6, 0}, {5, 2}, {5, 1}, {4, 2}, {4, 0}, {3, 2}}, 1, 30, 1);
  auto& p = juego.partida;
  juego.cfg.NivelJugador[4] = 50;
  // The remark codes whose rules apply only above level 50.
  const auto reglas = {410, 413, 418, 420, 421, 423, 425, 426};
  int conPista = 0;
  Juega(6, 6);
  // Capped at 28 moves in case the hand neither ends in a domino nor in a closure.
  while (!ManoTerminada() && p.NumJugada < 28) {
    // Checked only from move 5 and while seat 4 still has a choice to make, holding more than one
    // tile.
    if (p.JugadorTurno == 4 && p.NumJugada >= 5 && p.FichasEnMano[4] > 1) {
      Analiza();
      EXPECT_EQ(Enviados(reglas), 0) << "jugada " << p.NumJugada;
      // The hint flag is raised only around EligeJugada and cleared at once, so the next Analiza
      // still runs at level 50.
      p.PideSugerencia = Cierto;
      EligeJugada(juego);
      p.PideSugerencia = Falso;
      conPista += Enviados(reglas);
    }
    // Every seat, seat 4 included, plays the computer's choice, so the hand always moves on.
    JuegaSuEleccion();
  }
  // At least one rule code must have come from the hint over the whole hand.
  EXPECT_GT(conPista, 0) << "la pista juega al nivel más alto";
}

// One remark to find: the position, the code expected among the dispatches, the candidate's header
// and its sentence.
struct Remate {
  const char* nombre;
  const Posicion* posicion;
  int codigo;
  const char* cabecera;
  // The remark with the end of the text before it, where its blanks matter.
  const char* frase;
  // When true, the sentence must be the last text of the block, so nothing such as an estimate may
  // follow it.
  bool cierraBloque;
};

class RematesDeOpcion : public Opciones, public ::testing::WithParamInterface<Remate> {};

// Every case is analysed at level 100, above both rule thresholds that
// LaLlaveSoloPorEncimaDe85YLaFirmePorEncimaDe75 checks.
TEST_P(RematesDeOpcion, TextoExacto) {
  const auto& caso = GetParam();
  const std::string bloque = Bloque(Llega(*caso.posicion, 100), caso.cabecera);
  EXPECT_GE(Enviados({caso.codigo}), 1);
  const auto donde = bloque.find(caso.frase);
  ASSERT_NE(donde, std::string::npos) << bloque;
  if (caso.cierraBloque) {
    // The match must end exactly at the block's end: found offset plus sentence length equals the
    // block size.
    EXPECT_EQ(donde + std::string(caso.frase).size(), bloque.size()) << bloque;
  }
}

// The generator turns each case's nombre into its test name, so a failure names the position.
INSTANTIATE_TEST_SUITE_P(
    Posiciones, RematesDeOpcion,
    ::testing::Values(
        // The winner goes out with the key itself: no estimate follows.
        Remate{"LlaveQueGanaQuienJuega", &Llave65, 410, "[5/6]:",
               " Esta ficha da la entrada a una llave doble (6/3) que cerraría el juego por los dos lados, y vas a "
               "ganar tú la mano colocando esa llave.",
               true},
        Remate{"LlaveQueTieneUnContrario", &Llave06, 410, "[3/0]:",
               " Vas a dar la entrada a una llave doble (0/6) que cierra por los dos lados, y la tiene Luis. Puntos "
               "estimados para el cierre -> Nosotros: 31  Ellos: 17.",
               true},
        Remate{"LlaveQueTieneElCompanero", &Llave26, 410, "[1/2]:",
               " Vas a dar la entrada a una llave doble (2/6) que cierra por los dos lados, y la tiene tu compañero. "
               "Puntos estimados para el cierre -> Nosotros: 6  Ellos: 14. Puedes",
               false},
        Remate{"FirmeDeCuatrosSinA", &FirmeDeCuatros, 423, "[0/4]:",
               " Se quedaría con la última ficha del palo de cuatros Pedro. Ten", false},
        Remate{"FirmeSinPoseedorSeguro", &FirmeDeSeises, 423, "[3/6]:",
               " Si la juegas, dejarías con el último seis a el jugador que tenga la 6/0.", true},
        Remate{"FirmeConDosPosiblesPoseedores", &DobleDeSeisesAhorcada, 423, "[1/0]:",
               " Dejaría con la firme de blancas a Luis o Pedro. Tu", false},
        Remate{"DobleAhorcadaConDosPosiblesPoseedores", &DobleDeSeisesAhorcada, 446, "[6/3]:",
               " Ahorcas la doble de seises que tiene Luis o Marta.", true},
        Remate{"DobleDeUnosAhorcada", &DobleDeUnos, 446, "[1/0]:",
               " Ahorcarías la ficha doble de unos que tiene Marta o Pedro.", true},
        Remate{"DobleDeUnContrarioSeguro", &DobleDeSeisesDeLuis, 446, "[6/0]:",
               " Ahorcarías la ficha doble de seises que tiene Luis.", true},
        // 420 carries a blank of its own after the separator; 421 does not.
        Remate{"PodriaTenerLaEntradaPrimeraBanda", &PuedeTenerLa30, 420, "[3/3]:",
               "contrario.  Si el jugador siguiente tuviera la 3/0 podría darle la victoria a tu compañero que "
               "ganaría con la 6/0.",
               true},
        Remate{"PodriaTenerLaEntradaUltimaBanda", &PuedeTenerLa43, 420, "[0/4]:",
               "palos.  La 4/3 la podría tener el siguiente jugador y le daría la puerta a tu compañero que ganaría "
               "la mano con la 3/2. Se",
               false},
        Remate{"TieneLaEntradaTerceraBanda", &TieneLa12, 421, "[6/1]:",
               "pasar. La 1/2 la tiene el siguiente jugador y, si la juega, le daría la entrada a tu compañero para "
               "que juegue su última ficha, la 2/0. Esta",
               false},
        Remate{"TieneLaEntradaSegundaBanda", &TieneLa43, 421, "[1/4]:",
               "unos. Si el jugador siguiente juega la 4/3 le daría entrada a la última ficha de tu compañero para "
               "que ganara con la 6/3. Se",
               false}),
    [](const ::testing::TestParamInfo<Remate>& info) { return std::string(info.param.nombre); });

// Thresholds as tested: code 410 is sent at level 86 but not at 85, and code 423 at 76 but not at
// 75.
TEST_F(Opciones, LaLlaveSoloPorEncimaDe85YLaFirmePorEncimaDe75) {
  Llega(Llave26, 85);
  EXPECT_EQ(Enviados({410}), 0);
  Llega(Llave26, 86);
  // Exactly one 410 after this replay, so the count does not carry over from the replay at level
  // 85.
  EXPECT_EQ(Enviados({410}), 1);
  Llega(FirmeDeCuatros, 75);
  EXPECT_EQ(Enviados({423}), 0);
  Llega(FirmeDeCuatros, 76);
  EXPECT_EQ(Enviados({423}), 1);
}

// The expected arguments of one code at one candidate; a, b and c are compared with the stored
// remark's first three arguments.
struct Argumentos {
  const char* nombre;
  const Posicion* posicion;
  int codigo;
  int opcion;  // 1 for the first candidate the analysis scores
  int16_t a, b, c;
};

class ArgumentosDeOpcion : public Opciones, public ::testing::WithParamInterface<Argumentos> {};

// Each remark comes to the writer with what it reads: the score columns of
// the option for 323 and 324, and for the others the seat, pip or count the
// position gives.
TEST_P(ArgumentosDeOpcion, LlegaConLoQueLeeLaFrase) {
  const auto& caso = GetParam();
  Llega(*caso.posicion, 100);
  // Candidate counter, advanced by each code-300 remark, so the code must appear after the
  // opcion-th candidate's header.
  int opcion = 0;
  bool visto = false;
  for (const auto& k : juego.analisis.Comentarios) {
    if (k.Codigo == 300) ++opcion;
    // Remarks from other candidates, and other codes, are skipped, so a code that appears only
    // under a different candidate does not count.
    if (k.Codigo != caso.codigo || opcion != caso.opcion) continue;
    visto = true;
    EXPECT_EQ(k.Seccion, SeccionTutor::Opciones);
    EXPECT_EQ(k.A, caso.a);
    EXPECT_EQ(k.B, caso.b);
    EXPECT_EQ(k.C, caso.c);
    // The candidate's score row, indexed by the same 1-based counter.
    const auto& v = juego.con.ValoracionOpciones[opcion];
    // For 323 the first two arguments must be columns 23 and 25 of the row; for 324, columns 24
    // and 26.
    if (caso.codigo == 323) {
      EXPECT_EQ(k.A, v[23]);
      EXPECT_EQ(k.B, v[25]);
    } else if (caso.codigo == 324) {
      EXPECT_EQ(k.A, v[24]);
      EXPECT_EQ(k.B, v[26]);
    }
  }
  // Fails when the code never came at that candidate, even if it came at another.
  EXPECT_TRUE(visto) << "código " << caso.codigo << " en la opción " << caso.opcion;
}

INSTANTIATE_TEST_SUITE_P(
    Posiciones, ArgumentosDeOpcion,
    ::testing::Values(
        // After Pedro's 4/4 the 4/0 opens a low suit, justified by the doubles held.
        Argumentos{"IgualarPorElPaloCubierto", &SalidaDeCuatros, 323, 1, 2, 0, 0},
        // After Pedro's 5/1 the 5/6 opens a high suit to shed points, for its strongest suit.
        Argumentos{"IgualarPorElOtroPalo", &SalidaDeCincoUno, 324, 3, 0, 2, 0},
        // Marta, the partner, opened the hand.
        Argumentos{"ElCompaneroEnLaTercera", &TerceraTrasElCompanero, 356, 1, 2, 0, 0},
        // Fours show at the other end when the 2/2 covers Pedro's two.
        Argumentos{"ElPaloDelOtroExtremo", &CuartaTrasSeisDoble, 376, 2, 4, 0, 0},
        // The 2/5 covers the two Pedro put face up.
        Argumentos{"QuienAbrioElExtremoCubierto", &CuartaTrasSeisDoble, 388, 3, 3, 0, 0},
        // Pedro holds the three fives left, 5/4, 5/3 and 5/0; the double is played.
        Argumentos{"QuienTieneLasUltimasMixtas", &CincosDePedro, 450, 1, 3, 3, 0},
        // Four threes left, none of them Marta's; the three double is played.
        Argumentos{"MixtasFueraDeLaPareja", &TresesFuera, 451, 1, 0, 4, 0},
        // Pedro, void in ones, must answer on the sixes.
        Argumentos{"QuienDebeJugarLaFirme", &PedroFallaAUnos, 463, 2, 3, 0, 0}),
    [](const ::testing::TestParamInfo<Argumentos>& info) { return std::string(info.param.nombre); });

TEST(PuntosEstimados, RedondeaLasMitadesAlParYCuadraElTotal) {
  InterfazGrabadora ui;
  RelojFalso reloj;
  // A bare Juego, with no deal: AgregaPuntosEstimados reads only con.PuntosCierre.
  Juego juego{ui, reloj};
  const struct {
    float nosotros, ellos;
    const char* texto;
  } casos[] = {
      {12.5f, 20.5f, " Puntos estimados para el cierre -> Nosotros: 12  Ellos: 21."},
      {13.5f, 6.5f, " Puntos estimados para el cierre -> Nosotros: 14  Ellos: 6."},
      {-1.5f, 3.0f, " Puntos estimados para el cierre -> Nosotros: -2  Ellos: 4."},
  };
  for (const auto& caso : casos) {
    // Cleared so each case compares only its own sentence, which begins with a space.
    juego.analisis.TextoAnalisis.clear();
    juego.con.PuntosCierre[1] = caso.nosotros;
    juego.con.PuntosCierre[2] = caso.ellos;
    AgregaPuntosEstimados(juego);
    EXPECT_EQ(juego.analisis.TextoAnalisis, caso.texto);
  }
}

}  // namespace
}  // namespace quirvano::prueba
