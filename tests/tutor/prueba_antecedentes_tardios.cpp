/*
 * Replays scripted dominoes hands through the real engine and checks what the tutor's history says
 * about one chosen play. Each Caso points to a ManoGuion and gives a value azar for Reparte, the
 * play's number, the remark codes from 200 on and a sentence the history must contain. JuegaGuion
 * deals and replays the script until seat 4 is on turn, Analiza then produces the text, and
 * CodigosDeJugada splits the history's remarks into plays at each code-1 header. One extra test
 * checks a hanged double whose owner cannot be named.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "support/mano_tutor.h"

namespace quirvano::prueba {
namespace {

using Fichas = std::initializer_list<std::pair<int16_t, int16_t>>;

// A hand dealt and played through the real engine up to a turn of the person
// at seat 4: the tiles of seats 1 to 4, the opener and the moves, each the
// joining pip then the free pip ("P" a pass).
struct ManoGuion {
  // Each hand lists seven tiles as pip pairs, handed unchanged to Reparte.
  Fichas mano1, mano2, mano3, mano4;
  int16_t salida;
  // Tokens are two digits or P, separated by spaces; for example, "P 46" is a pass followed by
  // Juega(4, 6).
  const char* jugadas;
};

// Opener 2 and 18 tokens: counting seats upward from 2 with passes included, token 18 falls to
// seat 3, so seat 4 is on turn next, as JuegaGuion asserts. Its 15th token, 54, is the [5/4]
// narrated in the first case.
const ManoGuion RepiteIgualandoCuatros = {
    {{6, 1}, {2, 0}, {3, 2}, {3, 3}, {5, 2}, {1, 1}, {6, 0}},
    {{6, 5}, {0, 0}, {2, 1}, {4, 4}, {4, 1}, {3, 0}, {6, 4}},
    {{3, 1}, {4, 3}, {4, 0}, {2, 2}, {6, 2}, {5, 5}, {5, 0}},
    {{5, 3}, {6, 3}, {4, 2}, {5, 1}, {5, 4}, {1, 0}, {6, 6}},
    2,
    "44 43 35 52 21 40 01 11 14 13 36 60 00 05 54 P 46 62"};
// Used by two cases, at plays 9 (token 42) and 13 (token 43), with the same azar; the pass at
// token 10 still counts as a play.
const ManoGuion SalidaDobleDeDoses = {
    {{0, 0}, {6, 6}, {5, 0}, {6, 1}, {5, 5}, {2, 0}, {6, 5}},
    {{5, 4}, {3, 2}, {4, 4}, {6, 4}, {6, 0}, {4, 0}, {4, 1}},
    {{4, 2}, {5, 2}, {2, 2}, {2, 1}, {5, 1}, {3, 3}, {4, 3}},
    {{5, 3}, {1, 1}, {1, 0}, {6, 3}, {3, 0}, {6, 2}, {3, 1}},
    3,
    "22 26 65 23 52 31 16 64 42 P 20 04 43"};
const ManoGuion RepiteSinIgualar = {
    {{3, 2}, {2, 1}, {6, 6}, {3, 1}, {6, 4}, {5, 0}, {5, 4}},
    {{6, 1}, {6, 0}, {4, 2}, {4, 0}, {5, 5}, {5, 2}, {2, 2}},
    {{6, 2}, {1, 1}, {4, 4}, {4, 3}, {6, 3}, {5, 3}, {0, 0}},
    {{4, 1}, {5, 1}, {6, 5}, {3, 3}, {2, 0}, {1, 0}, {3, 0}},
    3,
    "44 41 13 42 34 20 05 40 00 51 12 22 26 03 64 P 35"};
// The passes at tokens 12, 14 and 15 count as plays, so the final 54 is play 21, and 21 tokens
// from opener 3 end on seat 3.
const ManoGuion SalidaMixtaConCuatro = {
    {{4, 4}, {3, 0}, {6, 5}, {5, 3}, {6, 3}, {0, 0}, {3, 3}},
    {{5, 2}, {1, 1}, {6, 1}, {2, 2}, {6, 2}, {4, 0}, {5, 5}},
    {{2, 0}, {4, 3}, {4, 2}, {2, 1}, {6, 4}, {4, 1}, {5, 4}},
    {{1, 0}, {6, 0}, {5, 1}, {3, 2}, {6, 6}, {5, 0}, {3, 1}},
    3,
    "42 23 36 40 64 06 44 62 21 10 00 P 02 P P 22 41 13 33 25 54"};
const ManoGuion CortaLaSalida = {
    {{1, 1}, {6, 2}, {6, 5}, {3, 2}, {1, 0}, {5, 3}, {6, 1}},
    {{0, 0}, {2, 1}, {6, 6}, {4, 0}, {5, 5}, {6, 3}, {6, 4}},
    {{2, 0}, {2, 2}, {5, 1}, {5, 4}, {4, 3}, {3, 3}, {5, 2}},
    {{4, 4}, {6, 0}, {3, 1}, {4, 1}, {5, 0}, {3, 0}, {4, 2}},
    3,
    "22 24 26 64 43 44 32 21 45"};
const ManoGuion CortaIgualando = {
    {{4, 2}, {5, 0}, {6, 1}, {2, 2}, {2, 0}, {6, 5}, {5, 2}},
    {{5, 3}, {6, 2}, {4, 1}, {3, 1}, {4, 0}, {4, 4}, {5, 5}},
    {{4, 3}, {6, 3}, {1, 1}, {6, 0}, {3, 3}, {3, 2}, {5, 1}},
    {{1, 0}, {2, 1}, {0, 0}, {6, 4}, {6, 6}, {3, 0}, {5, 4}},
    4,
    "00 02 26 06 66 65 55 63 30 05 53 33"};
// Ends exactly on the narrated play: its 14th and last token, 32, is the [3/2] of all six
// IgualaConAzar cases and falls to seat 3, leaving seat 4 next.
const ManoGuion IgualaADoses = {
    {{3, 3}, {5, 5}, {6, 2}, {4, 2}, {6, 3}, {2, 1}, {3, 0}},
    {{2, 0}, {5, 2}, {6, 1}, {6, 5}, {3, 1}, {2, 2}, {6, 6}},
    {{4, 4}, {5, 0}, {1, 1}, {6, 4}, {4, 1}, {3, 2}, {6, 0}},
    {{4, 0}, {5, 4}, {5, 1}, {5, 3}, {1, 0}, {0, 0}, {4, 3}},
    2,
    "66 64 45 62 56 60 00 24 02 44 43 33 22 32"};
// Narrated at tokens 20 (55) and 21 (45); 23 tokens from opener 1 leave seat 4 on turn.
const ManoGuion DobleYCierrePosible = {
    {{6, 1}, {5, 4}, {0, 0}, {3, 1}, {6, 6}, {3, 2}, {2, 0}},
    {{5, 0}, {5, 2}, {4, 2}, {4, 3}, {5, 3}, {4, 4}, {6, 2}},
    {{3, 0}, {6, 0}, {2, 1}, {5, 1}, {1, 1}, {6, 5}, {4, 0}},
    {{3, 3}, {2, 2}, {4, 1}, {6, 4}, {5, 5}, {1, 0}, {6, 3}},
    1,
    "66 62 21 64 16 44 40 63 00 34 06 41 13 35 51 10 02 24 65 55 45 50 03"};
const ManoGuion DobleAlPaloDeLaPareja = {
    {{6, 3}, {6, 6}, {4, 2}, {1, 0}, {5, 2}, {3, 2}, {6, 1}},
    {{6, 2}, {4, 4}, {2, 1}, {5, 1}, {3, 3}, {6, 4}, {2, 0}},
    {{5, 0}, {5, 5}, {4, 0}, {1, 1}, {6, 0}, {3, 0}, {2, 2}},
    {{5, 4}, {3, 1}, {0, 0}, {4, 1}, {6, 5}, {5, 3}, {4, 3}},
    4,
    "54 52 26 40 65 01 15 50 00 P 02 55 53 32 21 22 14 24 44 P"};
const ManoGuion DobleSinPapel = {
    {{5, 5}, {4, 1}, {6, 2}, {6, 0}, {2, 2}, {5, 0}, {3, 1}},
    {{5, 1}, {2, 1}, {1, 1}, {4, 4}, {4, 0}, {5, 3}, {2, 0}},
    {{4, 3}, {3, 2}, {5, 2}, {5, 4}, {4, 2}, {3, 3}, {6, 1}},
    {{6, 3}, {3, 0}, {1, 0}, {6, 4}, {6, 5}, {0, 0}, {6, 6}},
    2,
    "11 16 63 14 40 34 01 13 44 33"};
const ManoGuion AbiertoDosVeces = {
    {{4, 0}, {1, 0}, {2, 1}, {0, 0}, {4, 2}, {6, 6}, {1, 1}},
    {{3, 1}, {4, 3}, {5, 1}, {6, 2}, {5, 5}, {4, 1}, {6, 5}},
    {{3, 2}, {5, 4}, {5, 0}, {6, 4}, {2, 2}, {2, 0}, {6, 3}},
    {{3, 0}, {3, 3}, {6, 1}, {4, 4}, {5, 2}, {5, 3}, {6, 0}},
    2,
    "55 54 44 40 51 02 25 12 26 64 53 42 34 22"};
// Narrated twice, at tokens 15 (41) and 20 (21); both come before the last token, so later plays
// also sit in the history.
const ManoGuion ManoTrasPases = {
    {{6, 1}, {6, 5}, {6, 6}, {6, 4}, {4, 1}, {3, 0}, {5, 4}},
    {{3, 1}, {5, 3}, {2, 1}, {6, 2}, {1, 1}, {3, 3}, {0, 0}},
    {{4, 3}, {5, 1}, {4, 4}, {2, 2}, {6, 0}, {4, 2}, {5, 0}},
    {{5, 5}, {2, 0}, {1, 0}, {5, 2}, {6, 3}, {4, 0}, {3, 2}},
    3,
    "44 40 03 33 34 P 46 62 24 P 45 53 P 32 41 11 15 52 P 21 22"};
const ManoGuion ManoDelJuegoTresDoble = {
    {{5, 1}, {3, 1}, {6, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 0}},
    {{3, 2}, {2, 0}, {4, 1}, {6, 4}, {2, 1}, {2, 2}, {6, 1}},
    {{1, 1}, {5, 2}, {6, 5}, {5, 0}, {1, 0}, {6, 6}, {5, 3}},
    {{3, 0}, {4, 3}, {4, 0}, {5, 4}, {0, 0}, {6, 3}, {4, 2}},
    3,
    "66 63 31 61 11 P 15 12 56 24 44 64 P 43 33 32 25"};
const ManoGuion ManoConExtremoUno = {
    {{3, 0}, {4, 4}, {5, 3}, {2, 1}, {0, 0}, {5, 2}, {5, 5}},
    {{2, 0}, {1, 1}, {3, 3}, {4, 0}, {5, 4}, {6, 4}, {5, 1}},
    {{6, 3}, {3, 1}, {6, 6}, {3, 2}, {6, 2}, {6, 5}, {4, 2}},
    {{4, 3}, {1, 0}, {6, 1}, {2, 2}, {5, 0}, {4, 1}, {6, 0}},
    2,
    "11 13 34 12 40 23 01 30 02 26 61 P 15 56 60 00 P P 05 53 33 36"};
// A pass follows the narrated 19th token, 62, so 20 tokens from opener 4 end on seat 3.
const ManoGuion ManoConExtremoDos = {
    {{6, 1}, {3, 1}, {5, 3}, {1, 1}, {6, 3}, {6, 5}, {5, 5}},
    {{4, 1}, {6, 2}, {2, 1}, {4, 2}, {3, 2}, {2, 2}, {5, 0}},
    {{5, 4}, {5, 1}, {3, 0}, {6, 0}, {4, 0}, {0, 0}, {6, 6}},
    {{2, 0}, {5, 2}, {1, 0}, {3, 3}, {4, 4}, {6, 4}, {4, 3}},
    4,
    "44 P 42 40 02 P 22 P 25 55 50 00 01 11 14 45 P 56 62 P"};
// Three passes in a row, tokens 23 to 25, come before the narrated 26th token, 23; the pass after
// it brings the turn to seat 4.
const ManoGuion LlaveConUltimaFicha = {
    {{1, 1}, {6, 1}, {4, 3}, {5, 0}, {5, 5}, {5, 1}, {6, 3}},
    {{1, 0}, {3, 3}, {3, 2}, {3, 0}, {6, 0}, {4, 0}, {2, 2}},
    {{6, 5}, {5, 2}, {3, 1}, {4, 1}, {2, 0}, {5, 3}, {0, 0}},
    {{4, 2}, {2, 1}, {6, 4}, {6, 2}, {6, 6}, {5, 4}, {4, 4}},
    1,
    "55 P 53 54 36 60 00 44 05 40 02 24 43 30 52 26 61 01 13 12 P 22 P P P 23 P"};
const ManoGuion CierreConDoblePropio = {
    {{2, 1}, {4, 3}, {1, 1}, {3, 1}, {3, 0}, {6, 5}, {6, 3}},
    {{3, 2}, {3, 3}, {5, 1}, {6, 4}, {6, 6}, {2, 0}, {5, 3}},
    {{0, 0}, {6, 2}, {4, 1}, {4, 2}, {5, 2}, {4, 4}, {6, 0}},
    {{6, 1}, {5, 4}, {5, 0}, {2, 2}, {4, 0}, {5, 5}, {1, 0}},
    2,
    "33 P P 31 15 52 22 36 23 62 P 21 35 14 45 56 66 60 05 P P P"};
const ManoGuion CierreSinDuenoSeguro = {
    {{3, 1}, {2, 0}, {6, 1}, {2, 1}, {5, 4}, {6, 0}, {3, 2}},
    {{5, 1}, {5, 5}, {6, 5}, {0, 0}, {5, 2}, {6, 3}, {5, 0}},
    {{4, 2}, {6, 2}, {4, 3}, {4, 1}, {3, 0}, {5, 3}, {6, 4}},
    {{4, 4}, {3, 3}, {2, 2}, {4, 0}, {1, 0}, {1, 1}, {6, 6}},
    4,
    "44 45 56 43 66 61 15 53 33 31 36 62 10 21 05 14 40 02 25 P"};
// Ends on the narrated 26th token, 16, which falls to seat 3 when counted from opener 2.
const ManoGuion LlaveConTapadoUno = {
    {{3, 2}, {6, 3}, {5, 2}, {5, 5}, {6, 6}, {6, 0}, {6, 4}},
    {{3, 1}, {6, 2}, {2, 2}, {5, 4}, {6, 5}, {5, 1}, {4, 4}},
    {{1, 1}, {3, 0}, {4, 0}, {2, 1}, {6, 1}, {5, 3}, {3, 3}},
    {{4, 2}, {0, 0}, {2, 0}, {5, 0}, {4, 3}, {1, 0}, {4, 1}},
    2,
    "44 40 00 46 65 53 34 06 62 21 14 P 45 P 42 23 31 11 10 55 51 03 P 36 P 16"};
const ManoGuion LlaveConTapadoDos = {
    {{2, 1}, {4, 0}, {6, 6}, {1, 0}, {3, 1}, {6, 0}, {1, 1}},
    {{5, 0}, {4, 4}, {6, 5}, {0, 0}, {5, 2}, {5, 1}, {4, 1}},
    {{3, 0}, {4, 2}, {6, 3}, {6, 4}, {2, 0}, {5, 3}, {6, 1}},
    {{3, 2}, {3, 3}, {5, 5}, {2, 2}, {6, 2}, {5, 4}, {4, 3}},
    2,
    "44 46 62 40 05 20 54 06 65 42 22 21 15 53 32 P 25 P"};
const ManoGuion DaLlavePropia = {
    {{6, 3}, {3, 1}, {6, 4}, {0, 0}, {1, 1}, {6, 0}, {4, 3}},
    {{6, 5}, {2, 1}, {5, 2}, {4, 2}, {6, 1}, {4, 4}, {1, 0}},
    {{3, 3}, {3, 2}, {3, 0}, {6, 2}, {4, 1}, {2, 2}, {5, 4}},
    {{5, 3}, {5, 5}, {5, 0}, {4, 0}, {6, 6}, {2, 0}, {5, 1}},
    3,
    "33 35 36 65 54 55 43 52 23 P 31 12 22 20 00 01 14 40 06 61 30 05 11 P P"};
const ManoGuion CierrePosibleDeDos = {
    {{5, 4}, {5, 1}, {6, 0}, {6, 1}, {4, 3}, {6, 3}, {4, 0}},
    {{2, 0}, {6, 4}, {6, 2}, {3, 2}, {6, 6}, {4, 4}, {4, 2}},
    {{2, 1}, {5, 3}, {3, 3}, {0, 0}, {4, 1}, {5, 2}, {6, 5}},
    {{1, 1}, {1, 0}, {5, 0}, {3, 1}, {5, 5}, {3, 0}, {2, 2}},
    1,
    "63 62 21 11 16 64 33 31 45 P 56 10 04 66 41"};
const ManoGuion CierreOpuestoDeDos = {
    {{2, 1}, {4, 3}, {5, 4}, {4, 0}, {6, 3}, {5, 0}, {1, 0}},
    {{4, 1}, {1, 1}, {6, 0}, {5, 3}, {6, 1}, {4, 2}, {2, 2}},
    {{3, 0}, {4, 4}, {6, 6}, {3, 3}, {6, 4}, {3, 1}, {5, 1}},
    {{5, 2}, {5, 5}, {2, 0}, {6, 5}, {0, 0}, {6, 2}, {3, 2}},
    4,
    "55 50 06 51 65 54 42 13 25 34 41 P"};
const ManoGuion CierreOpuestoDeUno = {
    {{5, 0}, {6, 3}, {3, 2}, {2, 2}, {6, 6}, {3, 3}, {5, 3}},
    {{5, 4}, {6, 2}, {1, 0}, {4, 3}, {4, 4}, {4, 0}, {4, 2}},
    {{5, 5}, {3, 0}, {2, 0}, {4, 1}, {1, 1}, {0, 0}, {6, 0}},
    {{3, 1}, {5, 1}, {6, 1}, {6, 5}, {6, 4}, {2, 1}, {5, 2}},
    3,
    "00 P 05 04 55 51 P 44 11 16 63 34 41 12 23 42 20 31 P 10 03"};
const ManoGuion FirmeDeDoses = {
    {{4, 1}, {6, 0}, {3, 1}, {4, 0}, {6, 3}, {0, 0}, {2, 2}},
    {{6, 1}, {5, 2}, {1, 0}, {2, 1}, {5, 3}, {4, 2}, {3, 2}},
    {{6, 4}, {5, 4}, {6, 2}, {5, 5}, {3, 0}, {6, 5}, {5, 0}},
    {{4, 4}, {6, 6}, {5, 1}, {2, 0}, {3, 3}, {4, 3}, {1, 1}},
    4,
    "44 40 01 45 11 13 32 55 51 22 21 P P 14 42 26 66 60 16 65 02 P 25 50"};
const ManoGuion EntradaUltimaDePedro = {
    {{3, 3}, {2, 1}, {6, 6}, {0, 0}, {5, 2}, {1, 1}, {5, 4}},
    {{4, 2}, {5, 5}, {5, 3}, {4, 4}, {6, 5}, {5, 1}, {6, 4}},
    {{3, 1}, {4, 1}, {5, 0}, {6, 1}, {2, 0}, {6, 0}, {3, 0}},
    {{2, 2}, {6, 2}, {1, 0}, {6, 3}, {3, 2}, {4, 0}, {4, 3}},
    1,
    "11 15 50 10 00 P 02 22 21 P 06 62 25 55 13 32 54 44 41 P P 24 16 63 33 35 P"};
const ManoGuion EntradaConSeises = {
    {{0, 0}, {3, 0}, {2, 0}, {5, 2}, {6, 3}, {6, 5}, {4, 4}},
    {{6, 6}, {4, 3}, {6, 4}, {3, 2}, {5, 0}, {2, 2}, {1, 0}},
    {{6, 1}, {4, 2}, {5, 3}, {2, 1}, {5, 4}, {3, 3}, {6, 2}},
    {{6, 0}, {3, 1}, {5, 1}, {1, 1}, {5, 5}, {4, 0}, {4, 1}},
    3,
    "33 31 30 01 12 11 20 05 53 15 56 32 62 P 25 22 54 40 00 P 24 06 63 34 P"};
const ManoGuion CorteUltimaDeLuis = {
    {{3, 1}, {2, 1}, {4, 4}, {5, 1}, {5, 3}, {4, 0}, {4, 3}},
    {{5, 2}, {5, 5}, {6, 5}, {4, 2}, {3, 3}, {5, 4}, {0, 0}},
    {{1, 1}, {4, 1}, {3, 2}, {6, 1}, {6, 0}, {2, 2}, {6, 3}},
    {{6, 2}, {2, 0}, {3, 0}, {5, 0}, {6, 6}, {1, 0}, {6, 4}},
    1,
    "44 45 41 10 04 42 23 30 53 00 06 62 21 33 11 P 13 P 36 66 34 65 P 50 P P P"};
const ManoGuion CorteUltimaDelCompanero = {
    {{3, 3}, {5, 4}, {6, 2}, {6, 6}, {1, 0}, {2, 2}, {5, 2}},
    {{4, 3}, {6, 0}, {6, 3}, {6, 5}, {4, 2}, {4, 0}, {2, 0}},
    {{3, 0}, {4, 1}, {0, 0}, {6, 1}, {5, 1}, {1, 1}, {2, 1}},
    {{4, 4}, {6, 4}, {3, 1}, {3, 2}, {5, 0}, {5, 5}, {5, 3}},
    1,
    "22 20 00 23 33 34 41 13 01 36 11 64 45 56 12 P 62 24 P 44 25 40 51 05 P P 16"};
const ManoGuion FirmePropiaDeBlancas = {
    {{6, 4}, {3, 2}, {5, 4}, {4, 4}, {5, 3}, {6, 1}, {4, 2}},
    {{6, 0}, {5, 0}, {1, 1}, {4, 3}, {6, 5}, {3, 3}, {4, 1}},
    {{6, 2}, {2, 1}, {3, 1}, {2, 0}, {2, 2}, {5, 2}, {6, 3}},
    {{3, 0}, {0, 0}, {1, 0}, {5, 5}, {5, 1}, {4, 0}, {6, 6}},
    1,
    "44 41 13 40 35 50 02 00 24 43 36 66 64 06 62 P 23 33 P 30 45 56 P"};
const ManoGuion FirmePropiaDeCincos = {
    {{6, 0}, {4, 2}, {0, 0}, {3, 3}, {6, 6}, {3, 1}, {6, 5}},
    {{3, 2}, {4, 3}, {6, 1}, {6, 2}, {6, 3}, {4, 4}, {3, 0}},
    {{1, 0}, {6, 4}, {1, 1}, {4, 0}, {2, 0}, {2, 1}, {5, 3}},
    {{4, 1}, {5, 4}, {5, 1}, {5, 5}, {2, 2}, {5, 0}, {5, 2}},
    3,
    "11 15 56 16 64 45 66 63 53 P 31 34 40 05 P P 10"};
const ManoGuion FirmeParaLuis = {
    {{4, 1}, {5, 4}, {6, 0}, {3, 2}, {1, 1}, {3, 0}, {6, 5}},
    {{5, 5}, {1, 0}, {6, 6}, {3, 3}, {5, 0}, {3, 1}, {6, 2}},
    {{4, 2}, {4, 4}, {5, 3}, {4, 3}, {5, 2}, {6, 4}, {6, 1}},
    {{5, 1}, {4, 0}, {2, 2}, {2, 1}, {0, 0}, {6, 3}, {2, 0}},
    3,
    "44 40 06 66 64 P 45 50 43 00 03 33 35 51 14 31 16 63 32 26 42"};
const ManoGuion FirmeBlancasParaMarta = {
    {{5, 3}, {4, 2}, {5, 1}, {6, 5}, {6, 2}, {5, 4}, {2, 2}},
    {{5, 2}, {0, 0}, {3, 2}, {6, 3}, {5, 0}, {6, 4}, {2, 0}},
    {{3, 3}, {4, 0}, {2, 1}, {3, 0}, {4, 1}, {6, 6}, {6, 1}},
    {{1, 1}, {4, 4}, {5, 5}, {4, 3}, {6, 0}, {3, 1}, {1, 0}},
    3,
    "66 60 65 50 04 43 35 00 03 55 54 46 33 31 15 63 P P P 52 21 10 P 32 P"};
const ManoGuion AhorcaDoses = {
    {{6, 1}, {4, 0}, {6, 0}, {1, 0}, {5, 1}, {6, 6}, {0, 0}},
    {{6, 3}, {2, 1}, {4, 3}, {3, 1}, {5, 5}, {5, 4}, {6, 2}},
    {{3, 3}, {4, 2}, {6, 4}, {5, 3}, {4, 4}, {5, 2}, {1, 1}},
    {{4, 1}, {6, 5}, {3, 0}, {2, 0}, {5, 0}, {3, 2}, {2, 2}},
    2,
    "55 52 23 51 13 33 30 01 12 24 41 16 63 35 50 00 34 44 02 40 26 64"};
const ManoGuion AhorcaCuatros = {
    {{0, 0}, {6, 6}, {4, 2}, {2, 0}, {4, 0}, {3, 2}, {6, 0}},
    {{5, 5}, {5, 4}, {4, 4}, {5, 0}, {2, 1}, {1, 1}, {6, 1}},
    {{3, 3}, {3, 1}, {5, 1}, {4, 1}, {3, 0}, {6, 2}, {6, 4}},
    {{5, 2}, {5, 3}, {2, 2}, {6, 3}, {6, 5}, {1, 0}, {4, 3}},
    4,
    "22 20 05 26 52 24 45 64 43 32 55 51 10 00 21 14 P 40 P 03"};
// The shortest script: seven tokens from opener 1 end on seat 3, and play 5 is the token 06 shown
// as [0/6].
const ManoGuion SegundaVezSalida = {
    {{6, 4}, {6, 0}, {6, 2}, {4, 1}, {1, 0}, {3, 3}, {6, 6}},
    {{2, 1}, {5, 4}, {4, 0}, {2, 0}, {5, 3}, {5, 2}, {3, 2}},
    {{6, 1}, {6, 5}, {5, 5}, {6, 3}, {2, 2}, {4, 4}, {1, 1}},
    {{3, 1}, {4, 3}, {3, 0}, {4, 2}, {5, 0}, {5, 1}, {0, 0}},
    1,
    "66 P 65 50 06 P 61"};

// One narrated play to check. Several cases reuse a hand and play and change only azar, which
// changes the expected wording in these tables; for IgualaADoses, azar 0 and 19 give one text and
// 20 gives another.
struct Caso {
  const char* nombre;
  const ManoGuion* mano;
  // Handed to Reparte with the hand. In the tables, the pairs 19/20, 59/60, 32/33 and 65/66 each
  // give two different expected texts.
  int16_t azar;
  // Counted from 1 over every script token, passes included, so play 13 of SalidaDobleDeDoses is
  // token 43, shown as [4/3] in its text.
  int jugada;                     // the narrated play
  // Compared as a whole vector, so both order and count must match; every case lists at least one
  // code, so a play with no such remarks fails.
  std::vector<int16_t> codigos;  // its remarks from code 200 on, in the order sent
  // Matched as a substring of Analiza's output; texts that end in \r\n also require the line break
  // right after the sentence.
  const char* texto;             // what the history says of it
};

// Where a case lists several codes, its text gives the matching sentences in the same order; for
// example, {260, 203} opens with the new-suit sentence and then the cut.
const Caso Casos[] = {
    {"RepiteIgualandoConTapadoCinco", &RepiteIgualandoCuatros, 41, 15, {202},
     "Jugada 15 - Rosa - [5/4]\r\nIntenta reafirmar el juego de su pareja repitiendo su palo "
     "fuerte para golpear de nuevo con el cuadre de la mano a cuatros e intentar hacerle daño "
     "a los jugadores contrarios."},
    {"RepiteIgualandoConTapadoCuatro", &SalidaDobleDeDoses, 87, 9, {202},
     "Jugada  9 - Pedro - [4/2]\r\nLa ficha que ha jugado trata de reafirmar el juego de su "
     "pareja cuadrando la cadena e intenta hacerle daño a los jugadores contrarios repitiendo "
     "su palo de salida."},
    {"RepiteSinIgualarConTapadoSeis", &RepiteSinIgualar, 20, 15, {202},
     "Jugada 15 - Luis - [6/4]\r\nIntenta reafirmar su juego con esta ficha que repite su "
     "palo fuerte para golpear de nuevo con el palo de cuatros e intentar hacerle daño a los "
     "contrarios."},
    {"RepiteUnoDeSusPalosDeSalida", &SalidaMixtaConCuatro, 69, 21, {202},
     "Jugada 21 - Pedro - [5/4]\r\nIntenta reafirmar su juego con esta ficha que repite uno "
     "de sus palos de salida para golpear de nuevo con el palo de cuatros e intentar hacerle "
     "daño a los contrarios."},
    {"CortaRespetandoElPaloDeSalidaPropio", &SalidaDobleDeDoses, 87, 13, {203},
     "Jugada 13 - Pedro - [4/3]\r\nCon esta ficha corta el palo fuerte del jugador contrario, "
     "respetando asímismo la ficha del extremo opuesto que mantiene abierto el palo de salida "
     "de su propia pareja."},
    {"CortaLaSalidaContrariaTrasUnPaloNuevo", &CortaLaSalida, 30, 8, {260, 203},
     "Jugada  8 - Marta - [2/1]\r\nMarta abre un palo nuevo en esta mano, el de unos. Este "
     "jugador ha cortado el palo de la salida de la pareja contraria, además de respetar el "
     "palo abierto por el extremo opuesto, que es el palo fuerte de su propia pareja."},
    {"CortaEIgualaLaCadena", &CortaIgualando, 53, 10, {261, 203},
     "Jugada 10 - Luis - [0/5]\r\nPor segunda vez en esta mano, Luis pone de cara el palo de "
     "cincos. Con esta ficha ha tapado el palo de la salida del jugador contrario y, además, "
     "ha igualado la cadena a cincos."},
    {"IgualaConAzar0", &IgualaADoses, 0, 14, {204},
     "Jugada 14 - Pedro - [3/2]\r\nEn esta jugada, Pedro iguala la cadena a doses, palo que "
     "abrió por el otro extremo de la cadena Marta."},
    {"IgualaConAzar19", &IgualaADoses, 19, 14, {204},
     "Jugada 14 - Pedro - [3/2]\r\nEn esta jugada, Pedro iguala la cadena a doses, palo que "
     "abrió por el otro extremo de la cadena Marta."},
    {"IgualaConAzar20", &IgualaADoses, 20, 14, {204},
     "Jugada 14 - Pedro - [3/2]\r\nPedro iguala el juego a doses, que es el palo que Marta "
     "puso de cara por el otro lado de la cadena."},
    {"IgualaConAzar59", &IgualaADoses, 59, 14, {204},
     "Jugada 14 - Pedro - [3/2]\r\nCon esta ficha mixta, Pedro ha igualado el juego a doses, "
     "que es el palo que jugó Marta por el otro lado de la cadena."},
    {"IgualaConAzar60", &IgualaADoses, 60, 14, {204},
     "Jugada 14 - Pedro - [3/2]\r\nPedro juega a doses para igualar la cadena a ese palo, que "
     "es el que abrió Marta por el otro extremo."},
    {"IgualaConAzar99", &IgualaADoses, 99, 14, {204},
     "Jugada 14 - Pedro - [3/2]\r\nLa ficha mixta jugada por Pedro iguala la cadena al palo "
     "de doses, que es el que abrió Marta por el lado opuesto."},
    {"CierreRehusadoEIgualaAlCompanero", &DobleYCierrePosible, 33, 21, {292, 204},
     "Jugada 21 - Luis - [4/5]\r\nLuis coloca una ficha que, de haberla jugado por el otro "
     "extremo de la cadena, habría cerrado la mano a cuatros, por lo que debemos pensar que "
     "no tenía mucha seguridad de ganar el cierre. Este jugador iguala el juego a cincos, que "
     "es el palo que su compañero puso de cara por el otro lado de la cadena."},
    {"DobleAlPaloFuerteDeAmbasParejas", &DobleAlPaloDeLaPareja, 82, 19, {259},
     "Jugada 19 - Marta - [4/4]\r\nEsta ficha doble de Marta deja abierto el palo de cuatros, "
     "el palo fuerte de la pareja."},
    {"DobleSinPaloSenalado", &DobleSinPapel, 65, 10, {259},
     "Jugada 10 - Pedro - [3/3]\r\nEsta doble de Pedro deja abierto el palo de treses."},
    {"PaloAbiertoDosVecesPorOtro", &AbiertoDosVeces, 94, 13, {262},
     "Jugada 13 - Marta - [3/4]\r\nAnteriormente, Pedro jugó por dos veces este palo y Marta "
     "vuelve a ponerlo de cara."},
    {"SegundaVezSuPaloDeSalida", &SegundaVezSalida, 66, 5, {261},
     "Jugada  5 - Luis - [0/6]\r\nLuis ha puesto de cara nuevamente el palo de seises, su "
     "palo de salida."},
    {"ManoDeParejaYDelJuegoConExtremoCuatro", &ManoTrasPases, 49, 15, {296, 297, 299},
     "Jugada 15 - Luis - [4/1]\r\nLuis va a tomar el control relativo de la pareja, ya que su "
     "compañero ha pasado, así mismo va a asumir el control total del juego, ya que su "
     "compañero era el mano absoluto."},
    {"ManoDeParejaYDelJuegoConExtremoTres", &ManoDelJuegoTresDoble, 19, 15, {296, 297, 299},
     "Jugada 15 - Luis - [3/3]\r\nComo ha pasado su compañero, este jugador asume la mano "
     "relativa de la pareja, además el compañero era el mano de este juego, lo que convierte "
     "a Luis en el mano absoluto actual."},
    {"ManoDeParejaYDelJuegoConExtremoDos", &ManoConExtremoDos, 60, 19, {261, 296, 297},
     "Jugada 19 - Marta - [6/2]\r\nEs la segunda vez en esta mano que abre el juego a doses. "
     "Ha pasado su compañero y, por tanto, va a asumir la mano relativa de la pareja, además "
     "el compañero era el mano de este juego, lo que convierte a Marta en el mano absoluto "
     "actual."},
    {"ManoDeParejaYDelJuegoConExtremoUno", &ManoConExtremoUno, 40, 19, {296, 297, 262},
     "Jugada 19 - Rosa - [0/5]\r\nToma el control relativo de la pareja porque ha pasado su "
     "compañero, y como era también el mano absoluto, Rosa asume igualmente la mano de este "
     "juego. Rosa abre el palo de cincos que su compañero jugó anteriormente."},
    {"ManoDelJuegoTrasPasarElAnterior", &ManoTrasPases, 49, 20, {297, 299},
     "Jugada 20 - Marta - [2/1]\r\nEl mano anterior, Luis, ha pasado, lo que convierte a "
     "Marta en el mano de este juego."},
    {"LlaveDobleDeQuienGanaConElla", &LlaveConUltimaFicha, 24, 26, {290},
     "Jugada 26 - Marta - [2/3]\r\nLa ficha que ha colocado Marta es una llave doble, lo que "
     "significa que cierra la mano por los dos lados de la cadena, aunque falta por jugar el "
     "tres doble que tiene él mismo y, además, va a ganar la mano porque es su última "
     "ficha.\r\n"},
    {"LlaveDobleConTapadoUno", &LlaveConTapadoUno, 67, 26, {290},
     "Jugada 26 - Pedro - [1/6]\r\nPedro ha jugado una llave doble que cierra esta mano por "
     "cualquiera de los dos lados por donde la coloque, si bien está pendiente de poner el "
     "seis doble.\r\n"},
    {"LlaveDobleConTapadoDos", &LlaveConTapadoDos, 80, 17, {290},
     "Jugada 17 - Marta - [2/5]\r\nLa ficha que ha colocado Marta es una llave doble, lo que "
     "significa que cierra la mano por los dos lados de la cadena, aunque falta por jugar el "
     "cinco doble que tiene Rosa.\r\n"},
    {"CierraConElDobleEnSuMano", &CierreConDoblePropio, 2, 19, {290},
     "Jugada 19 - Rosa - [0/5]\r\nRosa ha jugado la ficha que cierra esta mano a cincos, "
     "aunque aún está pendiente de colocar el cinco doble que tiene él mismo.\r\n"},
    {"CierraSinSaberQuienTieneElDoble", &CierreSinDuenoSeguro, 76, 19, {290},
     "Jugada 19 - Marta - [2/5]\r\nLa ficha que ha colocado Marta cierra la mano a cincos, si "
     "bien todavía falta por jugar el cinco doble.\r\n"},
    {"DaLlaveConAzar32", &DaLlavePropia, 32, 22, {210},
     "Jugada 22 - Rosa - [0/5]\r\nCon esta ficha da entrada a una llave doble, que va a "
     "obligar a este mismo jugador a cerrar el juego por los dos lados de la cadena con la "
     "5/1.\r\n"},
    {"DaLlaveConAzar33", &DaLlavePropia, 33, 22, {210},
     "Jugada 22 - Rosa - [0/5]\r\nFacilita la entrada de una doble llave que obliga a que, "
     "independientemente del extremo de la cadena donde la coloque, este mismo jugador cierre "
     "el juego con la 5/1.\r\n"},
    {"DaLlaveConAzar65", &DaLlavePropia, 65, 22, {210},
     "Jugada 22 - Rosa - [0/5]\r\nFacilita la entrada de una doble llave que obliga a que, "
     "independientemente del extremo de la cadena donde la coloque, este mismo jugador cierre "
     "el juego con la 5/1.\r\n"},
    {"DaLlaveConAzar66", &DaLlavePropia, 66, 22, {210},
     "Jugada 22 - Rosa - [0/5]\r\nEsta ficha da la entrada a una llave doble, la cual hace "
     "que este mismo jugador cierre la mano por ambos extremos de la cadena con la 5/1.\r\n"},
    {"CierrePosibleDeDosJugadores", &CierrePosibleDeDos, 89, 12, {296, 280, 299},
     "Jugada 12 - Rosa - [1/0]\r\nEste jugador toma el control relativo de la pareja, puesto "
     "que ha pasado su compañero. Por este extremo de la cadena en el que este jugador ha "
     "abierto el palo de blancas, Luis o Marta podrían cerrar la mano a seises con el 0/6."},
    {"CierrePosibleTrasDoblarseConAzar32", &DobleYCierrePosible, 32, 20, {280, 299},
     "Jugada 20 - Rosa - [5/5]\r\nContinuando por este lado de la cadena, por donde se ha "
     "doblado a cincos, Luis podría cerrar a cuatros con el 5/4."},
    {"CierrePosibleTrasDoblarseConAzar33", &DobleYCierrePosible, 33, 20, {280, 299},
     "Jugada 20 - Rosa - [5/5]\r\nContinuando el juego por el palo de cincos que Rosa ha "
     "dejado abierto con su doble, Luis podría cerrar la mano a cuatros con el 5/4."},
    {"CierreOpuestoDeDosJugadores", &CierreOpuestoDeDos, 54, 9, {281, 224},
     "Jugada  9 - Rosa - [2/5]\r\nContinuando el juego por el palo de treses del extremo "
     "opuesto de la cadena, Luis o Marta pueden cerrar la mano a cincos con el 3/5. Ha dejado "
     "abierto este lado de la cadena para la firme de los cincos."},
    {"CierreOpuestoDeUnJugador", &CierreOpuestoDeUno, 46, 18, {281, 224, 299},
     "Jugada 18 - Rosa - [3/1]\r\nContinuando el juego por el palo de blancas del extremo "
     "opuesto de la cadena, Marta puede cerrar la mano a unos con el 0/1. Deja a algún "
     "jugador con la firme del palo de unos."},
    {"FirmeDeDosesAlAlcance", &FirmeDeDoses, 39, 21, {281, 224, 299},
     "Jugada 21 - Rosa - [0/2]\r\nContinuando el juego por el palo de cincos del extremo "
     "opuesto de la cadena, Marta puede cerrar la mano a doses con el 5/2. Este jugador ha "
     "dejado abierto este lado de la cadena para la firme de los doses."},
    {"EntradaDeLaUltimaAbriendo", &EntradaUltimaDePedro, 49, 24, {213},
     "Jugada 24 - Rosa - [6/3]\r\nAbriendo el palo de treses, da a Pedro la posibilidad de "
     "jugar la ficha que le queda."},
    {"EntradaDeLaUltimaConSeises", &EntradaConSeises, 85, 22, {213},
     "Jugada 22 - Rosa - [0/6]\r\nCon esta ficha, abre el juego a seises y posibilita que "
     "Pedro juegue la ficha que le queda."},
    {"CorteDeLaUltimaDeLuis", &CorteUltimaDeLuis, 91, 24, {218},
     "Jugada 24 - Rosa - [5/0]\r\nHa cortado una rama por la cual Luis podría jugar su última "
     "ficha y ganar la mano."},
    {"CorteDeLaUltimaDelCompanero", &CorteUltimaDelCompanero, 49, 24, {218, 299},
     "Jugada 24 - Rosa - [0/5]\r\nCorta el palo de blancas, por donde podría colocar su "
     "última ficha su compañero."},
    {"FirmePropiaDeBlancasConAzar11", &FirmePropiaDeBlancas, 11, 20, {223, 299},
     "Jugada 20 - Rosa - [3/0]\r\nRosa se queda con la firme de las blancas."},
    {"FirmePropiaDeBlancasConAzar12", &FirmePropiaDeBlancas, 12, 20, {223, 299},
     "Jugada 20 - Rosa - [3/0]\r\nRosa se queda con la última blanca."},
    {"FirmePropiaDeCincosConAzar0", &FirmePropiaDeCincos, 0, 14, {223},
     "Jugada 14 - Rosa - [0/5]\r\nRosa se queda con la firme de los cincos."},
    {"FirmePropiaDeCincosConAzar23", &FirmePropiaDeCincos, 23, 14, {223},
     "Jugada 14 - Rosa - [0/5]\r\nRosa se queda con el último cinco."},
    {"FirmePropiaDeCincosConAzar84", &FirmePropiaDeCincos, 84, 14, {223},
     "Jugada 14 - Rosa - [0/5]\r\nEsta ficha deja a Rosa con la última ficha de los cincos."},
    {"FirmePropiaDeCincosConAzar85", &FirmePropiaDeCincos, 85, 14, {223},
     "Jugada 14 - Rosa - [0/5]\r\nRosa se ha quedado con la firme de cincos."},
    {"FirmeQueSeQuedaLuis", &FirmeParaLuis, 64, 18, {223, 299},
     "Jugada 18 - Rosa - [6/3]\r\nCon esta ficha, Rosa deja con la firme del palo de treses a "
     "Luis."},
    {"FirmeDeBlancasQueSeQuedaMarta", &FirmeBlancasParaMarta, 5, 22, {261, 223},
     "Jugada 22 - Rosa - [1/0]\r\nRosa vuelve a jugar por segunda vez en esta mano a blancas. "
     "Deja la firme del palo de blancas a Marta."},
    {"AhorcaUnDobleDeDuenoSeguro", &AhorcaDoses, 65, 21, {246, 299},
     "Jugada 21 - Marta - [2/6]\r\nHa ahorcado la ficha doble de doses a Rosa."},
};

// Takes the dealing, playing and analysis helpers and juego from ManoTutor, and takes each Caso as
// the test parameter.
class AntecedentesTardios : public ManoTutor, public ::testing::WithParamInterface<Caso> {
 protected:
  // Deals the hand and plays its moves; the person at seat 4 is then on turn.
  void JuegaGuion(const ManoGuion& m, int16_t azar) {
    Reparte(m.mano1, m.mano2, m.mano3, m.mano4, m.salida, azar);
    // A failing ASSERT inside a helper only returns from that helper, so each step checks
    // HasFatalFailure to stop replaying after a failed deal or move.
    if (HasFatalFailure()) return;
    const std::string jugadas = m.jugadas;
    for (std::size_t i = 0; i < jugadas.size(); ++i) {
      // Spaces only separate tokens, so any number of them is skipped.
      if (jugadas[i] == ' ') continue;
      if (jugadas[i] == 'P') {
        Pasa();
      } else {
        // Reads this digit and the next as the joining pip and the free pip, so every non-pass
        // token must have both digits.
        Juega(static_cast<int16_t>(jugadas[i] - '0'), static_cast<int16_t>(jugadas[i + 1] - '0'));
        // Skips the second digit just consumed, so the next pass of the loop sees the following
        // space.
        ++i;
      }
      if (HasFatalFailure()) return;
    }
    // A wrong token count or order leaves another seat on turn, and this fatal check then stops
    // the case before Analiza runs.
    ASSERT_EQ(juego.partida.JugadorTurno, 4);
  }

  // The remarks sent about one play, from code 200 on (the header, code 1,
  // opens each play).
  std::vector<int16_t> CodigosDeJugada(int jugada) const {
    std::vector<int16_t> r;
    // Plays are numbered from 1 by header; remarks before the first header count as play 0 and are
    // never collected, since every case asks for a play of at least 1.
    int actual = 0;
    for (const auto& k : juego.analisis.Comentarios) {
      // Remarks from other sections are skipped before the header check, so only history headers
      // advance the count.
      if (k.Seccion != SeccionTutor::Historia) continue;
      if (k.Codigo == 1) ++actual;
      // Other codes below 200 are left out; for play 15, every code of 200 or more between the
      // 15th and 16th history headers is gathered in sent order.
      if (actual == jugada && k.Codigo >= 200) r.push_back(k.Codigo);
    }
    return r;
  }
};

TEST_P(AntecedentesTardios, NarraLaJugada) {
  const Caso& c = GetParam();
  JuegaGuion(*c.mano, c.azar);
  // Stops if the replay failed, since analysing a half-played hand would only add misleading
  // failures.
  if (HasFatalFailure()) return;
  // The whole history text is kept so that a failed search can print it in full.
  const std::string texto = Analiza();
  // Uses EXPECT rather than ASSERT, so a code mismatch still lets the text check report.
  EXPECT_EQ(CodigosDeJugada(c.jugada), c.codigos);
  EXPECT_NE(texto.find(c.texto), std::string::npos) << texto;
}

// Test names come from each Caso's nombre, so they must stay unique and use only letters, digits
// and underscores, as gtest requires.
INSTANTIATE_TEST_SUITE_P(Casos, AntecedentesTardios, ::testing::ValuesIn(Casos),
                         [](const auto& info) { return std::string(info.param.nombre); });

// Three seats may hold the hanged double: the tile names them already, and
// the sentence gets no " a " clause.
TEST_F(AntecedentesTardios, ElDobleAhorcadoDeTresPosiblesNoNombraAQuien) {
  // Token 18 of this script is 40, the [4/0] checked below, and opener 4 puts it on seat 1.
  JuegaGuion(AhorcaCuatros, 47);
  if (HasFatalFailure()) return;
  const std::string texto = Analiza();
  // Four remarks in sent order, whose sentences appear in that order in the expected text: the
  // second play at blancas, control of the hand, the closure not taken, and the hanged double.
  EXPECT_EQ(CodigosDeJugada(18), (std::vector<int16_t>{261, 297, 292, 246}));
  EXPECT_NE(texto.find("Jugada 18 - Luis - [4/0]\r\nCon esta ficha juega por segunda vez a blancas. "
                       "Al pasar Rosa, jugador mano anterior, Luis toma el control absoluto de la "
                       "mano. Luis ha jugado una ficha que habría cerrado la mano a cuatros si la "
                       "hubiera colocado por el otro lado. Parece que no tenía confianza en ganar "
                       "ese cierre, por lo que intuímos que suman bastantes tantos entre los dos "
                       "compañeros. Con esta ficha mixta, este jugador ha ahorcado el cuatro doble."),
            std::string::npos)
      << texto;
  // Unlike the AhorcaUnDobleDeDuenoSeguro case, whose text ends by naming the owner after "a",
  // here the tile's name must not be followed by that word.
  EXPECT_EQ(texto.find("el cuatro doble a "), std::string::npos) << texto;
}

}  // namespace
}  // namespace quirvano::prueba
