/*
 * Checks which conclusion codes the tutor sends, and which text it writes, at the start of seat
 * 4's turn for a set of fixed deals. Each Reparto holds four dealt hands, the opening seat and the
 * plays made so far. Situa replays a Reparto through the ManoTutor helpers and stops if the turn
 * has not reached seat 4. The parameterised ConclusionEscrita suite then runs Analiza, cuts the
 * text from the conclusions heading onward and compares it with the expected sentence, the codes
 * and the section's recorded start offset. The SecuenciaElegida tests compare the codes together
 * with their two arguments, and one of them re-runs EligeConclusiones directly after editing the
 * option table.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "tutor/elige_conclusiones.h"
#include "support/mano_tutor.h"

namespace quirvano::prueba {
namespace {

// The heading is matched byte for byte, CR LF line ends included. Everything from its first
// occurrence to the end of the analysis is taken as the section, so a complete expected section is
// this heading, then the sentence, then "\r\n\r\n".
const std::string Encabezado =
    "\r\n\r\n\r\n     =========================\r\n     CONCLUSIONES DEL ANÁLISIS\r\n     "
    "=========================\r\n\r\n";

using Mano7 = std::array<std::pair<int16_t, int16_t>, 7>;
// A play entry is treated as a pass only when all three of its values equal this array, because
// Situa compares the whole array with ==. Any other triple is sent to Juega as a play.
constexpr std::array<int16_t, 3> Pase = {9, 9, 9};

// A dealt hand and the plays before the person's turn at seat 4: each play
// as joining pip, open pip and end, or a pass. The hands were found by
// playing random deals through the computer player; the comment names the
// conclusions of seat 4's turn and the hand's Azar.
struct Reparto {
  // Situa passes the hands to Reparte in this order, each unpacked into its seven tiles. The same
  // four hands can appear with different plays to reach different turns, as UnaOpcion, DobleBlanca
  // and DobleAhorcable do.
  Mano7 mano1, mano2, mano3, mano4;
  // Passed to Reparte unchanged along with the hands and the Azar value. In these deals it runs
  // from 1 to 4.
  int16_t salida;
  // Replayed front to back. After the last entry the turn must belong to seat 4, or Situa fails.
  // For example, UnaOpcion replays 11 plays starting from salida 1.
  std::vector<std::array<int16_t, 3>> jugadas;
};

// 500 501 (Azar 89)
const Reparto UnaOpcion = {{{{6, 6}, {4, 3}, {1, 0}, {5, 2}, {3, 3}, {1, 4}, {2, 1}}},
    {{{1, 5}, {5, 6}, {4, 0}, {6, 3}, {3, 5}, {0, 6}, {5, 5}}},
    {{{1, 3}, {3, 2}, {4, 5}, {2, 2}, {0, 5}, {4, 2}, {2, 6}}},
    {{{4, 4}, {3, 0}, {1, 1}, {4, 6}, {2, 0}, {6, 1}, {0, 0}}},
    1,
    {{3, 3, 1}, {3, 5, 2}, {5, 4, 2}, {3, 0, 1}, {4, 3, 2}, {3, 6, 2}, {6, 2, 2}, {0, 0, 1}, {2, 1, 2}, {1, 5, 2}, {5, 0, 2}}};
// 500 603 699 (Azar 89)
const Reparto DobleBlanca = {{{{6, 6}, {4, 3}, {1, 0}, {5, 2}, {3, 3}, {1, 4}, {2, 1}}},
    {{{1, 5}, {5, 6}, {4, 0}, {6, 3}, {3, 5}, {0, 6}, {5, 5}}},
    {{{1, 3}, {3, 2}, {4, 5}, {2, 2}, {0, 5}, {4, 2}, {2, 6}}},
    {{{4, 4}, {3, 0}, {1, 1}, {4, 6}, {2, 0}, {6, 1}, {0, 0}}},
    1,
    {{3, 3, 1}, {3, 5, 2}, {5, 4, 2}, {3, 0, 1}, {4, 3, 2}, {3, 6, 2}, {6, 2, 2}}};
// 500 602 699 (Azar 89)
const Reparto DobleAhorcable = {{{{6, 6}, {4, 3}, {1, 0}, {5, 2}, {3, 3}, {1, 4}, {2, 1}}},
    {{{1, 5}, {5, 6}, {4, 0}, {6, 3}, {3, 5}, {0, 6}, {5, 5}}},
    {{{1, 3}, {3, 2}, {4, 5}, {2, 2}, {0, 5}, {4, 2}, {2, 6}}},
    {{{4, 4}, {3, 0}, {1, 1}, {4, 6}, {2, 0}, {6, 1}, {0, 0}}},
    1,
    {{3, 3, 1}, {3, 5, 2}, {5, 4, 2}, {3, 0, 1}, {4, 3, 2}, {3, 6, 2}, {6, 2, 2}, {0, 0, 1}, {2, 1, 2}, {1, 5, 2}, {5, 0, 2}, {0, 2, 2}, {0, 1, 2}, Pase, {2, 3, 1}, {1, 6, 2}, {6, 6, 2}, {6, 0, 2}, {3, 1, 1}, {1, 1, 1}, {1, 4, 1}, {0, 4, 2}, {4, 2, 2}}};
// 500 515 556 (Azar 23)
const Reparto FuerteAlTercero = {{{{3, 3}, {5, 5}, {6, 2}, {2, 4}, {6, 3}, {2, 1}, {3, 0}}},
    {{{0, 2}, {5, 2}, {6, 1}, {5, 6}, {3, 1}, {2, 2}, {6, 6}}},
    {{{4, 4}, {5, 0}, {1, 1}, {6, 4}, {1, 4}, {2, 3}, {0, 6}}},
    {{{0, 4}, {4, 5}, {5, 1}, {5, 3}, {1, 0}, {0, 0}, {3, 4}}},
    2,
    {{6, 6, 1}, {6, 4, 2}}};
// 500 628 (Azar 23)
const Reparto CortaLaBlanca = {{{{3, 3}, {5, 5}, {6, 2}, {2, 4}, {6, 3}, {2, 1}, {3, 0}}},
    {{{0, 2}, {5, 2}, {6, 1}, {5, 6}, {3, 1}, {2, 2}, {6, 6}}},
    {{{4, 4}, {5, 0}, {1, 1}, {6, 4}, {1, 4}, {2, 3}, {0, 6}}},
    {{{0, 4}, {4, 5}, {5, 1}, {5, 3}, {1, 0}, {0, 0}, {3, 4}}},
    2,
    {{6, 6, 1}, {6, 4, 2}, {4, 5, 2}, {6, 2, 1}, {5, 6, 2}, {6, 0, 2}, {0, 0, 2}, {2, 4, 1}, {0, 2, 2}, {4, 4, 1}, {4, 3, 1}, {3, 3, 1}, {2, 2, 2}, {3, 2, 1}, Pase, {2, 1, 2}, {1, 6, 2}, Pase, Pase, {6, 3, 2}, {2, 5, 1}, {5, 0, 1}}};
// 500 609 (Azar 95)
const Reparto MasLargo = {{{{6, 1}, {5, 6}, {6, 6}, {6, 4}, {4, 1}, {3, 0}, {5, 4}}},
    {{{1, 3}, {3, 5}, {2, 1}, {6, 2}, {1, 1}, {3, 3}, {0, 0}}},
    {{{4, 3}, {5, 1}, {4, 4}, {2, 2}, {6, 0}, {2, 4}, {0, 5}}},
    {{{5, 5}, {0, 2}, {1, 0}, {5, 2}, {3, 6}, {0, 4}, {3, 2}}},
    1,
    {{6, 6, 1}, {6, 2, 2}, {2, 4, 2}, {6, 3, 1}, {4, 6, 2}, {3, 3, 1}, {3, 4, 1}, {4, 0, 1}, {0, 3, 1}, {3, 1, 1}, {1, 5, 1}}};
// 500 608 (Azar 54)
const Reparto SinFallo = {{{{0, 0}, {6, 6}, {0, 5}, {1, 6}, {5, 5}, {2, 0}, {6, 5}}},
    {{{5, 4}, {3, 2}, {4, 4}, {6, 4}, {6, 0}, {0, 4}, {4, 1}}},
    {{{2, 4}, {2, 5}, {2, 2}, {1, 2}, {5, 1}, {3, 3}, {4, 3}}},
    {{{5, 3}, {1, 1}, {1, 0}, {3, 6}, {3, 0}, {6, 2}, {1, 3}}},
    3,
    {{2, 2, 1}, {2, 6, 2}, {6, 5, 2}, {2, 3, 1}, {5, 2, 2}}};
// 500 625 (Azar 47)
const Reparto PasaElMano = {{{{4, 1}, {5, 3}, {2, 6}, {6, 4}, {0, 4}, {2, 5}, {1, 3}}},
    {{{0, 1}, {5, 1}, {5, 6}, {2, 1}, {0, 5}, {5, 5}, {3, 4}}},
    {{{4, 5}, {6, 6}, {3, 3}, {3, 0}, {0, 6}, {6, 3}, {2, 0}}},
    {{{2, 3}, {0, 0}, {2, 2}, {4, 4}, {1, 1}, {6, 1}, {2, 4}}},
    3,
    {{6, 6, 1}, {6, 1, 2}, {1, 3, 2}, {6, 5, 1}, {3, 6, 2}, Pase, {5, 2, 1}, {2, 1, 1}, {6, 0, 2}}};
// 500 605 (Azar 2)
const Reparto SinFalloNiContrario = {{{{1, 1}, {6, 2}, {6, 5}, {3, 2}, {0, 1}, {5, 3}, {6, 1}}},
    {{{0, 0}, {1, 2}, {6, 6}, {4, 0}, {5, 5}, {3, 6}, {4, 6}}},
    {{{2, 0}, {2, 2}, {1, 5}, {5, 4}, {4, 3}, {3, 3}, {2, 5}}},
    {{{4, 4}, {6, 0}, {1, 3}, {1, 4}, {5, 0}, {0, 3}, {2, 4}}},
    1,
    {{1, 1, 1}, {1, 2, 2}, {2, 2, 2}, {1, 4, 1}, {2, 3, 2}, {4, 6, 1}, {3, 3, 2}}};
// 500 610 699 (Azar 2)
const Reparto PaloPrometedor = {{{{1, 1}, {6, 2}, {6, 5}, {3, 2}, {0, 1}, {5, 3}, {6, 1}}},
    {{{0, 0}, {1, 2}, {6, 6}, {4, 0}, {5, 5}, {3, 6}, {4, 6}}},
    {{{2, 0}, {2, 2}, {1, 5}, {5, 4}, {4, 3}, {3, 3}, {2, 5}}},
    {{{4, 4}, {6, 0}, {1, 3}, {1, 4}, {5, 0}, {0, 3}, {2, 4}}},
    1,
    {{1, 1, 1}, {1, 2, 2}, {2, 2, 2}, {1, 4, 1}, {2, 3, 2}, {4, 6, 1}, {3, 3, 2}, {3, 0, 2}, {6, 1, 1}, {0, 0, 2}, {0, 2, 2}, {1, 3, 1}, {3, 5, 1}, {5, 5, 1}, {5, 1, 1}, {2, 4, 2}, {1, 0, 1}, {4, 0, 2}, Pase}};
// 500 612 (Azar 53)
const Reparto SinEntrada = {{{{5, 5}, {2, 6}, {0, 0}, {1, 5}, {4, 0}, {0, 6}, {2, 4}}},
    {{{2, 3}, {3, 5}, {2, 2}, {6, 3}, {0, 3}, {4, 4}, {1, 0}}},
    {{{6, 1}, {1, 1}, {5, 0}, {2, 5}, {3, 3}, {6, 6}, {5, 6}}},
    {{{1, 3}, {3, 4}, {1, 4}, {2, 1}, {0, 2}, {5, 4}, {6, 4}}},
    3,
    {{6, 6, 1}, {6, 4, 2}, {4, 0, 2}, {6, 3, 1}, {3, 3, 1}}};
// 500 697 699 (Azar 53)
const Reparto Recurso697 = {{{{5, 5}, {2, 6}, {0, 0}, {1, 5}, {4, 0}, {0, 6}, {2, 4}}},
    {{{2, 3}, {3, 5}, {2, 2}, {6, 3}, {0, 3}, {4, 4}, {1, 0}}},
    {{{6, 1}, {1, 1}, {5, 0}, {2, 5}, {3, 3}, {6, 6}, {5, 6}}},
    {{{1, 3}, {3, 4}, {1, 4}, {2, 1}, {0, 2}, {5, 4}, {6, 4}}},
    3,
    {{6, 6, 1}, {6, 4, 2}, {4, 0, 2}, {6, 3, 1}, {3, 3, 1}, {3, 4, 1}, {0, 6, 2}, {4, 4, 1}, {6, 5, 2}, {5, 4, 2}, {4, 2, 2}, {2, 3, 2}, Pase}};
// 500 698 699 (Azar 59)
const Reparto Recurso698 = {{{{1, 6}, {0, 4}, {0, 6}, {0, 1}, {5, 1}, {6, 6}, {0, 0}}},
    {{{3, 6}, {2, 1}, {3, 4}, {1, 3}, {5, 5}, {4, 5}, {6, 2}}},
    {{{3, 3}, {4, 2}, {4, 6}, {3, 5}, {4, 4}, {2, 5}, {1, 1}}},
    {{{4, 1}, {5, 6}, {0, 3}, {0, 2}, {5, 0}, {2, 3}, {2, 2}}},
    3,
    {{4, 4, 1}, {4, 1, 2}, {1, 6, 2}, {4, 3, 1}, {6, 4, 2}}};
// 500 693 699 (Azar 59)
const Reparto LlaveDoble = {{{{1, 6}, {0, 4}, {0, 6}, {0, 1}, {5, 1}, {6, 6}, {0, 0}}},
    {{{3, 6}, {2, 1}, {3, 4}, {1, 3}, {5, 5}, {4, 5}, {6, 2}}},
    {{{3, 3}, {4, 2}, {4, 6}, {3, 5}, {4, 4}, {2, 5}, {1, 1}}},
    {{{4, 1}, {5, 6}, {0, 3}, {0, 2}, {5, 0}, {2, 3}, {2, 2}}},
    3,
    {{4, 4, 1}, {4, 1, 2}, {1, 6, 2}, {4, 3, 1}, {6, 4, 2}, {3, 0, 1}, {0, 4, 1}, {4, 5, 2}, {5, 3, 2}, {3, 2, 2}, Pase, {2, 6, 2}, {4, 2, 1}, {2, 2, 1}, {6, 0, 2}, {2, 1, 1}, {1, 1, 1}, {0, 5, 2}, {1, 0, 1}, {5, 5, 2}, {5, 2, 2}}};
// 500 552 (Azar 19)
const Reparto IgualaAlCompanero = {{{{5, 1}, {0, 1}, {2, 2}, {5, 4}, {6, 6}, {0, 5}, {3, 0}}},
    {{{0, 2}, {4, 3}, {6, 3}, {5, 2}, {6, 0}, {4, 6}, {2, 3}}},
    {{{5, 5}, {1, 4}, {3, 3}, {4, 2}, {6, 5}, {1, 1}, {2, 6}}},
    {{{1, 6}, {3, 1}, {0, 0}, {4, 4}, {5, 3}, {0, 4}, {1, 2}}},
    2,
    {{6, 3, 1}, {6, 5, 1}}};
// 500 623 (Azar 91)
const Reparto FirmeDelCompanero = {{{{4, 1}, {5, 4}, {0, 6}, {3, 2}, {1, 1}, {0, 3}, {5, 6}}},
    {{{5, 5}, {0, 1}, {6, 6}, {3, 3}, {5, 0}, {1, 3}, {2, 6}}},
    {{{2, 4}, {4, 4}, {5, 3}, {3, 4}, {5, 2}, {4, 6}, {6, 1}}},
    {{{1, 5}, {0, 4}, {2, 2}, {2, 1}, {0, 0}, {3, 6}, {0, 2}}},
    4,
    {{2, 2, 1}, {2, 3, 2}, {3, 1, 2}, {2, 4, 1}, {1, 2, 2}, {4, 1, 1}, {1, 0, 1}, {2, 5, 2}}};
// 500 606 699 (Azar 78)
const Reparto MejorPalo = {{{{3, 2}, {2, 1}, {6, 6}, {1, 3}, {4, 6}, {0, 5}, {5, 4}}},
    {{{6, 1}, {0, 6}, {4, 2}, {4, 0}, {5, 5}, {2, 5}, {2, 2}}},
    {{{2, 6}, {1, 1}, {4, 4}, {3, 4}, {6, 3}, {5, 3}, {0, 0}}},
    {{{4, 1}, {1, 5}, {5, 6}, {3, 3}, {2, 0}, {1, 0}, {3, 0}}},
    2,
    {{2, 2, 1}, {2, 6, 2}, {6, 5, 2}, {2, 3, 1}, {5, 2, 2}, {3, 4, 1}, {4, 1, 1}, {2, 1, 2}, {1, 6, 2}, {1, 1, 1}, {1, 0, 1}, {6, 6, 2}, {6, 0, 2}, {0, 0, 2}}};
// 500 548 557 (Azar 23)
const Reparto LargoQueDana = {{{{6, 0}, {2, 4}, {0, 0}, {3, 3}, {6, 6}, {3, 1}, {5, 6}}},
    {{{3, 2}, {3, 4}, {6, 1}, {6, 2}, {6, 3}, {4, 4}, {3, 0}}},
    {{{0, 1}, {4, 6}, {1, 1}, {4, 0}, {0, 2}, {2, 1}, {3, 5}}},
    {{{4, 1}, {5, 4}, {5, 1}, {5, 5}, {2, 2}, {0, 5}, {5, 2}}},
    2,
    {{4, 4, 1}, {4, 0, 2}}};
// 500 540 (Azar 21)
const Reparto DobleSinMixta = {{{{2, 5}, {0, 0}, {3, 1}, {6, 4}, {2, 4}, {4, 4}, {2, 3}}},
    {{{3, 4}, {3, 0}, {5, 0}, {5, 6}, {6, 2}, {1, 5}, {0, 2}}},
    {{{3, 3}, {4, 0}, {3, 6}, {6, 0}, {5, 3}, {6, 6}, {2, 1}}},
    {{{6, 1}, {1, 4}, {4, 5}, {5, 5}, {1, 1}, {2, 2}, {0, 1}}},
    2,
    {{5, 0, 1}, {0, 6, 2}}};
// 500 629 (Azar 85)
const Reparto MolestaAlMano = {{{{1, 0}, {4, 4}, {2, 6}, {4, 2}, {2, 1}, {3, 3}, {5, 5}}},
    {{{1, 4}, {5, 2}, {6, 1}, {0, 2}, {4, 0}, {6, 5}, {5, 1}}},
    {{{0, 3}, {0, 0}, {6, 4}, {0, 6}, {3, 5}, {3, 1}, {5, 4}}},
    {{{6, 3}, {0, 5}, {3, 2}, {2, 2}, {1, 1}, {6, 6}, {4, 3}}},
    1,
    {{4, 4, 1}, {4, 1, 2}, {1, 3, 2}, {4, 3, 1}, {3, 3, 2}, Pase, {3, 0, 2}}};
// 500 554 (Azar 77)
const Reparto CortaLaSalida = {{{{3, 1}, {5, 0}, {2, 3}, {6, 6}, {6, 2}, {3, 0}, {0, 4}}},
    {{{6, 0}, {5, 5}, {3, 6}, {2, 2}, {5, 2}, {6, 4}, {3, 3}}},
    {{{3, 5}, {2, 0}, {4, 3}, {4, 4}, {1, 4}, {1, 0}, {4, 2}}},
    {{{2, 1}, {1, 1}, {5, 4}, {1, 5}, {5, 6}, {6, 1}, {0, 0}}},
    2,
    {{5, 5, 1}, {5, 3, 2}}};
// 500 546 (Azar 7)
const Reparto DobleSolo = {{{{5, 2}, {3, 1}, {3, 6}, {4, 1}, {2, 1}, {1, 1}, {0, 3}}},
    {{{2, 3}, {6, 4}, {2, 2}, {6, 1}, {3, 5}, {5, 6}, {0, 1}}},
    {{{3, 4}, {6, 6}, {3, 3}, {4, 0}, {4, 2}, {0, 0}, {5, 4}}},
    {{{4, 4}, {2, 6}, {6, 0}, {5, 5}, {0, 5}, {5, 1}, {0, 2}}},
    2,
    {{2, 2, 1}, {2, 4, 2}}};
// 500 696 (Azar 6)
const Reparto MotivoCalculo = {{{{5, 6}, {4, 4}, {3, 1}, {0, 3}, {2, 3}, {1, 4}, {1, 0}}},
    {{{4, 2}, {5, 2}, {6, 6}, {2, 1}, {0, 6}, {5, 4}, {0, 5}}},
    {{{1, 5}, {5, 5}, {0, 0}, {2, 2}, {3, 4}, {1, 1}, {3, 5}}},
    {{{4, 0}, {2, 6}, {6, 1}, {3, 6}, {0, 2}, {3, 3}, {6, 4}}},
    1,
    {{4, 4, 1}, {4, 2, 2}, {2, 2, 2}, {4, 6, 1}, {2, 3, 2}, {6, 6, 1}, {3, 4, 2}, {4, 0, 2}, {0, 3, 2}, {6, 0, 1}, {0, 0, 1}, {3, 6, 2}, {0, 1, 1}, {1, 2, 1}, Pase, {6, 2, 2}, Pase, {2, 5, 2}, {5, 1, 1}}};
// 500 550 (Azar 67)
const Reparto DobleAbierta = {{{{6, 4}, {2, 0}, {0, 6}, {2, 5}, {1, 1}, {2, 4}, {2, 1}}},
    {{{5, 6}, {2, 3}, {3, 4}, {5, 0}, {1, 4}, {6, 1}, {4, 5}}},
    {{{0, 1}, {0, 3}, {2, 2}, {4, 4}, {1, 3}, {2, 6}, {0, 0}}},
    {{{6, 3}, {5, 5}, {4, 0}, {1, 5}, {3, 3}, {3, 5}, {6, 6}}},
    2,
    {{4, 5, 1}, {4, 4, 2}}};
// 500 626 699 (Azar 47)
const Reparto EvitaAlCompanero = {{{{3, 4}, {6, 6}, {4, 5}, {6, 3}, {5, 6}, {0, 4}, {4, 1}}},
    {{{0, 2}, {1, 6}, {1, 1}, {3, 0}, {2, 3}, {4, 4}, {0, 5}}},
    {{{6, 0}, {3, 3}, {0, 1}, {2, 6}, {2, 4}, {5, 5}, {6, 4}}},
    {{{3, 1}, {5, 1}, {5, 3}, {2, 2}, {0, 0}, {1, 2}, {2, 5}}},
    1,
    {{6, 6, 1}, {6, 1, 2}, {1, 0, 2}, {0, 0, 2}, {0, 4, 2}, {4, 4, 2}, {4, 6, 2}, Pase, {6, 5, 2}, {5, 0, 1}, {0, 6, 1}, Pase, {6, 3, 2}, {3, 0, 1}, {6, 2, 2}, {2, 2, 2}, Pase, {0, 2, 1}, {2, 4, 2}}};
// 500 520 (Azar 73)
const Reparto DobleAcompanada = {{{{5, 6}, {4, 3}, {3, 3}, {4, 2}, {5, 4}, {1, 1}, {4, 0}}},
    {{{6, 0}, {1, 4}, {3, 6}, {5, 5}, {4, 4}, {5, 0}, {1, 0}}},
    {{{6, 1}, {5, 1}, {0, 2}, {5, 3}, {2, 1}, {6, 4}, {3, 2}}},
    {{{2, 2}, {5, 2}, {0, 0}, {1, 3}, {6, 2}, {3, 0}, {6, 6}}},
    3,
    {{2, 1, 1}}};
// 500 613 (Azar 67)
const Reparto CompaneroSale = {{{{6, 4}, {5, 3}, {0, 1}, {2, 2}, {3, 6}, {4, 0}, {6, 6}}},
    {{{4, 2}, {5, 2}, {1, 1}, {3, 2}, {6, 0}, {6, 2}, {3, 3}}},
    {{{3, 1}, {5, 5}, {0, 3}, {4, 1}, {4, 5}, {4, 3}, {4, 4}}},
    {{{5, 1}, {5, 0}, {5, 6}, {0, 0}, {0, 2}, {1, 2}, {6, 1}}},
    4,
    {{0, 0, 1}, {0, 4, 2}, {4, 2, 2}, {0, 3, 1}, {2, 0, 2}, {0, 1, 2}, {3, 2, 1}, {1, 4, 2}, {2, 1, 1}, {4, 6, 2}, {6, 0, 2}, {1, 3, 1}, {0, 5, 2}, {5, 3, 2}, {3, 3, 2}, {3, 4, 2}, Pase, {3, 6, 2}, {6, 2, 2}, {4, 4, 1}, Pase, {2, 2, 2}, {2, 5, 2}, {5, 5, 2}}};
// 500 618 (Azar 88)
const Reparto UltimaConocida = {{{{1, 6}, {4, 1}, {5, 1}, {0, 2}, {0, 4}, {1, 2}, {1, 3}}},
    {{{1, 1}, {0, 0}, {4, 4}, {0, 5}, {3, 3}, {0, 6}, {6, 6}}},
    {{{4, 6}, {2, 4}, {1, 0}, {2, 2}, {5, 2}, {6, 5}, {6, 2}}},
    {{{4, 5}, {2, 3}, {5, 5}, {3, 4}, {3, 6}, {0, 3}, {3, 5}}},
    2,
    {{0, 0, 1}, {0, 1, 2}, {0, 3, 1}, {3, 1, 1}, {1, 1, 2}, Pase, Pase, {1, 4, 2}, {4, 4, 2}, {4, 2, 2}, {2, 3, 2}, {1, 2, 1}, {3, 3, 2}, {2, 2, 1}, {3, 5, 2}, {5, 1, 2}, Pase, {2, 6, 1}, {6, 3, 1}, {1, 6, 2}, {6, 0, 2}, Pase, {3, 4, 1}, {0, 2, 2}, Pase, {4, 6, 1}, Pase, Pase, {6, 6, 1}, {6, 5, 1}}};
// 500 691(1,1) 691(2,2) 691(3,3) 690 (Azar 71)
const Reparto CierresPerdidos = {{{{5, 5}, {2, 0}, {0, 0}, {6, 4}, {3, 2}, {2, 6}, {0, 5}}},
    {{{5, 1}, {0, 6}, {4, 3}, {1, 1}, {2, 2}, {6, 6}, {1, 3}}},
    {{{4, 4}, {2, 4}, {5, 4}, {6, 1}, {3, 6}, {3, 0}, {6, 5}}},
    {{{2, 5}, {4, 1}, {2, 1}, {3, 3}, {4, 0}, {0, 1}, {5, 3}}},
    4,
    {{3, 3, 1}, {3, 2, 2}, {2, 2, 2}, {3, 6, 1}, {2, 1, 2}, {6, 2, 1}, {1, 3, 2}, {3, 0, 2}, {0, 1, 2}, {2, 0, 1}, {0, 6, 1}, {1, 6, 2}, Pase, {6, 4, 2}, {6, 6, 2}, {6, 5, 2}}};
// 500 614 (Azar 1)
const Reparto AmbosExtremos = {{{{0, 5}, {3, 4}, {0, 6}, {1, 5}, {2, 5}, {1, 1}, {6, 2}}},
    {{{4, 1}, {2, 2}, {0, 4}, {1, 2}, {6, 3}, {4, 4}, {2, 4}}},
    {{{5, 3}, {4, 6}, {3, 3}, {3, 0}, {5, 6}, {6, 1}, {0, 0}}},
    {{{4, 5}, {3, 1}, {3, 2}, {0, 2}, {5, 5}, {6, 6}, {0, 1}}},
    2,
    {{4, 4, 1}, {4, 6, 2}, {6, 6, 2}, {4, 3, 1}, {3, 6, 1}, {6, 5, 2}, {5, 4, 2}, {6, 2, 1}, {2, 4, 1}, Pase, Pase, Pase, {4, 1, 2}, {1, 6, 2}, Pase, {6, 0, 2}, {4, 0, 1}, {0, 3, 2}, {3, 1, 1}, {1, 5, 1}, Pase, {0, 0, 2}, {0, 1, 2}, {1, 1, 2}, {1, 2, 2}, {5, 3, 1}}};
// 500 607 (Azar 51)
const Reparto NoAbreContrario = {{{{5, 0}, {6, 2}, {3, 6}, {6, 4}, {5, 4}, {3, 5}, {0, 4}}},
    {{{6, 6}, {0, 3}, {4, 3}, {1, 3}, {2, 4}, {6, 0}, {2, 0}}},
    {{{5, 5}, {2, 2}, {1, 1}, {1, 4}, {2, 1}, {0, 1}, {4, 4}}},
    {{{5, 6}, {1, 5}, {3, 3}, {5, 2}, {1, 6}, {0, 0}, {3, 2}}},
    1,
    {{6, 4, 1}, {6, 0, 1}, {4, 4, 2}, {0, 0, 1}, {0, 4, 1}, {4, 3, 2}, {4, 1, 1}}};
// 500 601 611 699 (Azar 51)
const Reparto DobleDeCuatros = {{{{3, 3}, {3, 0}, {3, 5}, {5, 6}, {2, 6}, {1, 0}, {0, 0}}},
    {{{6, 6}, {1, 4}, {3, 1}, {5, 1}, {5, 2}, {5, 5}, {3, 2}}},
    {{{2, 2}, {6, 0}, {4, 2}, {2, 1}, {4, 5}, {1, 1}, {2, 0}}},
    {{{4, 4}, {3, 6}, {5, 0}, {4, 3}, {4, 0}, {6, 4}, {1, 6}}},
    3,
    {{2, 2, 1}, Pase, {2, 6, 2}, {2, 5, 1}, {5, 4, 1}}};
// 500 547 556 (Azar 13)
const Reparto QuedaAFallo = {{{{5, 3}, {1, 0}, {1, 1}, {0, 3}, {6, 0}, {6, 1}, {3, 4}}},
    {{{2, 6}, {1, 3}, {2, 5}, {5, 0}, {2, 1}, {5, 5}, {3, 3}}},
    {{{2, 0}, {6, 5}, {6, 6}, {2, 2}, {2, 3}, {4, 6}, {4, 5}}},
    {{{1, 4}, {0, 0}, {5, 1}, {2, 4}, {3, 6}, {4, 4}, {4, 0}}},
    2,
    {{5, 5, 1}, {5, 6, 2}}};
// 500 621 (Azar 42)
const Reparto SiguienteTiene = {{{{3, 6}, {0, 6}, {1, 6}, {3, 5}, {3, 3}, {2, 1}, {4, 5}}},
    {{{5, 2}, {5, 5}, {6, 6}, {4, 0}, {1, 1}, {5, 1}, {4, 1}}},
    {{{5, 0}, {6, 2}, {2, 2}, {2, 3}, {3, 4}, {3, 1}, {0, 3}}},
    {{{6, 4}, {4, 4}, {0, 2}, {0, 1}, {4, 2}, {6, 5}, {0, 0}}},
    2,
    {{5, 5, 1}, {5, 0, 2}, {0, 2, 2}, {5, 3, 1}, {2, 5, 2}, {3, 2, 1}, {2, 4, 1}, {5, 4, 2}, {4, 1, 2}, {1, 3, 2}, {4, 4, 1}, {3, 3, 2}, {4, 0, 1}, {0, 3, 1}, Pase, {3, 6, 2}, {6, 6, 2}, {6, 2, 2}, Pase, {2, 1, 2}, {1, 5, 2}, {3, 4, 1}}};
// 500 525 (Azar 31)
const Reparto DobleSolaSegunda = {{{{6, 2}, {6, 4}, {0, 5}, {5, 5}, {4, 0}, {1, 0}, {3, 2}}},
    {{{4, 4}, {3, 3}, {1, 5}, {3, 0}, {5, 2}, {1, 1}, {5, 6}}},
    {{{4, 5}, {3, 4}, {0, 2}, {1, 2}, {3, 1}, {1, 6}, {2, 4}}},
    {{{3, 5}, {4, 1}, {0, 0}, {3, 6}, {6, 6}, {6, 0}, {2, 2}}},
    3,
    {{2, 4, 1}}};
// 500 615 (Azar 71)
const Reparto TodasLasPosibles = {{{{1, 4}, {1, 6}, {6, 2}, {4, 0}, {3, 6}, {2, 1}, {4, 6}}},
    {{{3, 3}, {5, 3}, {0, 1}, {4, 5}, {1, 3}, {0, 6}, {5, 5}}},
    {{{6, 5}, {5, 2}, {2, 3}, {1, 1}, {4, 4}, {2, 0}, {0, 0}}},
    {{{4, 2}, {0, 3}, {6, 6}, {4, 3}, {1, 5}, {0, 5}, {2, 2}}},
    1,
    {{4, 6, 1}, {4, 5, 2}, {5, 2, 2}, {2, 2, 2}, {2, 6, 2}, {6, 0, 2}, {0, 0, 1}, {0, 5, 1}, {6, 1, 2}, {5, 5, 1}, {5, 6, 1}, {6, 6, 1}, {1, 4, 2}, Pase, {4, 4, 2}, {4, 2, 2}, {2, 1, 2}, {1, 3, 2}, {3, 2, 2}, Pase, {6, 3, 1}, {3, 3, 1}, {2, 0, 2}, {0, 3, 2}, Pase, {3, 5, 2}, Pase}};
// 500 620 (Azar 50)
const Reparto SiguientePuede = {{{{3, 3}, {3, 1}, {1, 4}, {6, 3}, {2, 6}, {4, 5}, {5, 6}}},
    {{{3, 4}, {2, 4}, {6, 4}, {0, 0}, {1, 2}, {5, 0}, {0, 3}}},
    {{{5, 2}, {4, 4}, {0, 4}, {2, 3}, {6, 6}, {6, 1}, {6, 0}}},
    {{{1, 1}, {2, 2}, {5, 5}, {3, 5}, {0, 1}, {1, 5}, {2, 0}}},
    2,
    {{0, 0, 1}, {0, 6, 2}, {0, 1, 1}, {1, 3, 1}, {3, 0, 1}, {0, 4, 1}, Pase, {6, 3, 2}, {3, 4, 2}, {4, 4, 2}, Pase, {4, 5, 2}, {5, 0, 2}, Pase, {0, 2, 2}, {2, 6, 2}, {6, 4, 2}, Pase, Pase, {4, 1, 2}, {1, 2, 1}, {2, 5, 1}}};
// 500 616 (Azar 7)
const Reparto DobleParaElCompanero = {{{{0, 5}, {5, 4}, {2, 3}, {5, 3}, {5, 2}, {3, 0}, {0, 2}}},
    {{{4, 3}, {1, 6}, {5, 1}, {5, 5}, {5, 6}, {0, 0}, {2, 4}}},
    {{{1, 2}, {0, 4}, {3, 3}, {2, 2}, {1, 4}, {6, 3}, {4, 4}}},
    {{{3, 1}, {1, 1}, {0, 6}, {1, 0}, {2, 6}, {6, 4}, {6, 6}}},
    4,
    {{6, 6, 1}, Pase, {6, 5, 2}, {6, 3, 1}, {3, 1, 1}, {5, 3, 2}, {3, 4, 2}, {4, 4, 2}, {4, 6, 2}, Pase, {1, 6, 1}, Pase, {6, 0, 2}, {0, 3, 1}, Pase, {3, 3, 1}, {6, 2, 2}, {2, 0, 2}, {0, 0, 2}, {0, 4, 2}, Pase, {3, 2, 1}, {4, 2, 2}, {2, 2, 2}, Pase, {2, 5, 2}, {5, 5, 1}, {2, 1, 2}}};
// 500 573 575 577 (Azar 16)
const Reparto DobleFlojo = {{{{5, 4}, {5, 3}, {5, 2}, {1, 4}, {0, 2}, {6, 2}, {4, 6}}},
    {{{5, 5}, {4, 2}, {5, 1}, {6, 1}, {0, 6}, {4, 3}, {3, 0}}},
    {{{6, 5}, {6, 6}, {1, 0}, {5, 0}, {3, 6}, {1, 3}, {2, 2}}},
    {{{1, 2}, {4, 4}, {3, 2}, {1, 1}, {0, 0}, {3, 3}, {0, 4}}},
    1,
    {{5, 4, 1}, {5, 5, 1}, {5, 6, 1}}};
// 500 573 585 (Azar 89)
const Reparto CortaYFuerte = {{{{6, 6}, {4, 3}, {1, 0}, {5, 2}, {3, 3}, {1, 4}, {2, 1}}},
    {{{1, 5}, {5, 6}, {4, 0}, {6, 3}, {3, 5}, {0, 6}, {5, 5}}},
    {{{1, 3}, {3, 2}, {4, 5}, {2, 2}, {0, 5}, {4, 2}, {2, 6}}},
    {{{4, 4}, {3, 0}, {1, 1}, {4, 6}, {2, 0}, {6, 1}, {0, 0}}},
    1,
    {{3, 3, 1}, {3, 5, 2}, {5, 4, 2}}};
// 500 573 585 597 (Azar 93)
const Reparto TodasTapan = {{{{2, 0}, {1, 2}, {6, 3}, {2, 6}, {0, 5}, {3, 4}, {0, 0}}},
    {{{4, 1}, {6, 6}, {5, 2}, {1, 1}, {4, 4}, {6, 5}, {6, 4}}},
    {{{3, 1}, {3, 2}, {4, 2}, {5, 5}, {4, 5}, {2, 2}, {3, 3}}},
    {{{0, 4}, {0, 1}, {6, 0}, {0, 3}, {5, 3}, {5, 1}, {1, 6}}},
    1,
    {{0, 0, 1}, Pase, Pase}};
// 500 573 585 594 (Azar 91)
const Reparto IgualaYFuerte = {{{{2, 0}, {3, 3}, {1, 1}, {2, 1}, {6, 2}, {5, 5}, {5, 1}}},
    {{{3, 1}, {4, 4}, {2, 5}, {0, 3}, {3, 2}, {6, 6}, {4, 3}}},
    {{{0, 1}, {0, 4}, {3, 6}, {0, 0}, {4, 6}, {0, 5}, {2, 4}}},
    {{{5, 4}, {5, 3}, {6, 1}, {0, 6}, {2, 2}, {5, 6}, {4, 1}}},
    1,
    {{1, 1, 1}, {1, 3, 2}, {3, 6, 2}}};
// 500 573 578 (Azar 14)
const Reparto RepiteCompanero = {{{{5, 0}, {3, 1}, {2, 3}, {0, 6}, {6, 3}, {6, 5}, {4, 5}}},
    {{{3, 0}, {5, 5}, {4, 3}, {5, 1}, {5, 3}, {0, 0}, {3, 3}}},
    {{{6, 4}, {4, 0}, {2, 2}, {6, 1}, {1, 1}, {6, 2}, {4, 2}}},
    {{{2, 0}, {6, 6}, {2, 1}, {4, 1}, {1, 0}, {2, 5}, {4, 4}}},
    1,
    {{6, 5, 1}, {5, 3, 2}, {6, 4, 1}}};
// 500 573 585 593 (Azar 79)
const Reparto GuardaLaIgualadora = {{{{4, 4}, {1, 2}, {2, 5}, {6, 5}, {0, 1}, {6, 0}, {1, 3}}},
    {{{0, 0}, {4, 3}, {0, 2}, {4, 1}, {5, 0}, {2, 2}, {1, 5}}},
    {{{5, 5}, {3, 0}, {2, 3}, {3, 3}, {1, 1}, {6, 4}, {2, 4}}},
    {{{6, 3}, {6, 6}, {6, 2}, {5, 4}, {3, 5}, {1, 6}, {0, 4}}},
    1,
    {{1, 2, 1}, {2, 0, 1}, {0, 3, 1}}};

// 500 573 575 576 597 (Azar 50)
const Reparto DobleTrasPase = {{{{5, 5}, {1, 6}, {6, 2}, {4, 3}, {0, 0}, {5, 4}, {4, 4}}},
    {{{3, 3}, {6, 6}, {5, 0}, {1, 3}, {0, 1}, {3, 5}, {1, 1}}},
    {{{4, 6}, {4, 1}, {4, 0}, {2, 5}, {2, 4}, {0, 3}, {1, 5}}},
    {{{0, 2}, {6, 0}, {6, 3}, {2, 1}, {2, 2}, {5, 6}, {3, 2}}},
    1,
    {{4, 4, 1}, Pase, {4, 2, 2}}};

// Characters of a UTF-8 text, as the section offsets count them.
int Caracteres(const std::string& texto) {
  // A byte counts only when it is not a UTF-8 continuation byte (10xxxxxx), so each multi-byte
  // sequence counts once. For example, "Á" is 0xC3 0x81: 0xC3 & 0xC0 is 0xC0 and counts, while
  // 0x81 & 0xC0 is 0x80 and is skipped, for a total of 1. An empty string gives 0.
  int n = 0;
  for (unsigned char c : texto)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

// A shared fixture that sets up a deal and reads back what the conclusion choice recorded. Tests
// must call Situa before Analiza, because the codes are read from juego.analisis after the
// analysis has run.
class EleccionConclusiones : public ManoTutor {
 protected:
  // An ASSERT that fails inside this void helper returns only from Situa. The test that called it
  // carries on with its own checks, which then fail on the half-played game.
  void Situa(const Reparto& r, int16_t azar) {
    const auto& a = r.mano1;
    const auto& b = r.mano2;
    const auto& c = r.mano3;
    const auto& d = r.mano4;
    // Each seven-element array is spread into a brace list of its tiles in stored order, so the
    // tile order in the Reparto is the order Reparte receives.
    Reparte({a[0], a[1], a[2], a[3], a[4], a[5], a[6]}, {b[0], b[1], b[2], b[3], b[4], b[5], b[6]},
            {c[0], c[1], c[2], c[3], c[4], c[5], c[6]}, {d[0], d[1], d[2], d[3], d[4], d[5], d[6]},
            r.salida, azar);
    for (const auto& j : r.jugadas) {
      // A pass is recognised by the full-array comparison with Pase. Every other entry goes to
      // Juega as joining pip, open pip and end.
      if (j == Pase)
        Pasa();
      else
        Juega(j[0], j[1], j[2]);
      // Stops the replay at the first fatal failure raised while applying a play, so the later
      // plays are not applied to a game that has already gone wrong.
      ASSERT_FALSE(HasFatalFailure());
    }
    // Every deal is meant to end on seat 4's turn. A wrong play list is caught here, before any
    // analysis runs, rather than showing up as a confusing text mismatch.
    ASSERT_EQ(juego.partida.JugadorTurno, 4);
  }

  // The conclusions section of the analysis at the start of seat 4's turn.
  std::string Seccion() {
    const std::string& texto = Analiza();
    const auto inicio = texto.find(Encabezado);
    // Returns an empty string when the heading is absent, so callers cannot tell a missing section
    // from an empty one.
    return inicio == std::string::npos ? "" : texto.substr(inicio);
  }

  // Keeps only the comments tagged with the Conclusiones section, in the order they were recorded,
  // duplicates included. Comparing this list with an expected vector therefore checks both which
  // codes were sent and their order.
  std::vector<int> Codigos() const {
    std::vector<int> codigos;
    for (const auto& k : juego.analisis.Comentarios)
      if (k.Seccion == SeccionTutor::Conclusiones) codigos.push_back(k.Codigo);
    return codigos;
  }
};

// One conclusion: the codes the choice sends and the text they write. When
// `entera` the section ends right after the text; otherwise codes whose
// sentences belong to other groups follow it.
struct Caso {
  // Used only by PrintTo, so that a failing case is reported by this label and its Azar value.
  const char* nombre;
  const Reparto* reparto;
  // Passed to Reparte with the deal. The same deal at different values selects different wording:
  // UnaOpcion gives one sentence at 89 and 87, another at 86 and a third at 0, always with codes
  // 500 and 501.
  int16_t azar;
  // Compared with Codigos() as a whole vector, so both the order and the count must match.
  std::vector<int> codigos;
  std::string texto;
  // Defaults to an exact whole-section match. The Tardias cases that end with code 699 set it to
  // false, because further text follows their sentence.
  bool entera = true;
};

// Found by argument-dependent lookup in this namespace, so gtest prints a case as its label and
// Azar value instead of dumping its bytes.
void PrintTo(const Caso& c, std::ostream* os) { *os << c.nombre << " Azar " << c.azar; }

// Parameterised over Caso. Each instantiation below runs ConSuTextoExacto once for every Caso it
// lists.
class ConclusionEscrita : public EleccionConclusiones, public ::testing::WithParamInterface<Caso> {};

TEST_P(ConclusionEscrita, ConSuTextoExacto) {
  const Caso& caso = GetParam();
  // Replays the case's deal with the case's own Azar value, not a value stored in the Reparto. The
  // Azar named in the Reparto comments is only the value the deal was found with.
  Situa(*caso.reparto, caso.azar);
  const std::string& texto = Analiza();
  const auto inicio = texto.find(Encabezado);
  // Without the heading there is no section to compare, so the test stops here instead of
  // comparing a substring at npos.
  ASSERT_NE(inicio, std::string::npos);
  const std::string seccion = texto.substr(inicio);
  // A whole section must be exactly the heading, the sentence and two CR LF pairs. Otherwise only
  // a prefix of the heading's length plus the sentence's length is compared, so whatever the
  // following codes write is allowed to differ.
  if (caso.entera)
    EXPECT_EQ(seccion, Encabezado + caso.texto + "\r\n\r\n");
  else
    EXPECT_EQ(seccion.substr(0, Encabezado.size() + caso.texto.size()), Encabezado + caso.texto);
  // Checks the code list even when the text matches, because two code lists could produce the same
  // text.
  EXPECT_EQ(Codigos(), caso.codigos);
  // The recorded start is counted in characters, not bytes. Accented letters in the earlier
  // sections therefore count once each, which is why Caracteres is applied to the prefix. For
  // example, 100 characters before the heading must give an InicioConclusiones of 104.
  EXPECT_EQ(juego.analisis.InicioConclusiones, Caracteres(texto.substr(0, inicio)) + 4);
}

// One deal where only one tile can be played, run at four Azar values. All four send codes 500 and
// 501 and differ only in the sentence chosen.
INSTANTIATE_TEST_SUITE_P(
    UnaOpcion, ConclusionEscrita,
    ::testing::Values(
        Caso{"89", &UnaOpcion, 89, {500, 501}, "El 0/2 es la única ficha que puedes jugar."},
        Caso{"87", &UnaOpcion, 87, {500, 501}, "El 0/2 es la única ficha que puedes jugar."},
        Caso{"86", &UnaOpcion, 86, {500, 501}, "El 0/2 es la única ficha que tienes para jugar."},
        Caso{"0", &UnaOpcion, 0, {500, 501}, "Sólo tienes una opción, el 0/2."}));

// Cases whose expected codes fall between 520 and 557. All of them expect a whole-section match,
// so no further text may follow the sentence.
INSTANTIATE_TEST_SUITE_P(
    SegundaATercera, ConclusionEscrita,
    ::testing::Values(
        Caso{"cortar la salida", &DobleAcompanada, 73, {500, 520},
             "Jugando la 2/2 no hay posibilidad de que igualen al palo de salida y, además, no quedarías a fallo de ese palo porque no es el único dos que tienes."},
        Caso{"520 a 65", &DobleAcompanada, 65, {500, 520},
             "Con la 2/2 evitas que puedan igualar al palo de salida y, además, no te quedarías a fallo de ese palo de doses."},
        Caso{"525 a 33", &DobleSolaSegunda, 33, {500, 525},
             "La opción de la ficha doble 2/2 es más conservadora, pero evita que igualen al palo de salida aunque quedas a fallo de doses."},
        Caso{"525 a 34", &DobleSolaSegunda, 34, {500, 525},
             "La elección de la doble 2/2 es conservadora, pero evita que igualen al palo de salida aunque quedas a fallo de doses."},
        Caso{"515 y 556", &FuerteAlTercero, 23, {500, 515, 556},
             "Como tienes un juego aceptable con 3 cincos, una buena elección sería jugar el 4/5, teniendo en cuenta que dejas abierta la posibilidad de que tu compañero iguale la mano al palo al que ha salido."},
        Caso{"540", &DobleSinMixta, 21, {500, 540},
             "Juega la 5/5. Aunque elegir la doble de cincos no es una buena jugada, no dispones de ninguna ficha mixta que no te deje a fallo de algún palo y que permita a tu compañero abrir de nuevo el juego a su palo de salida."},
        Caso{"546", &DobleSolo, 7, {500, 546},
             "Juega la 4/4. Aunque elegir la doble de cuatros es una mala jugada, no tienes otra opción mejor."},
        Caso{"547 a 13", &QuedaAFallo, 13, {500, 547, 556},
             "Aunque te quedas a fallo de treses, la mejor opción es jugar la 6/3, porque dejas abierta la posibilidad de que tu compañero abra de nuevo su palo de salida."},
        Caso{"547 a 60", &QuedaAFallo, 60, {500, 547, 556},
             "Aunque tienes un mal juego con sólo un tres, la opción menos mala es jugar el 6/3 y así tu compañero podría tener opciones de jugar nuevamente a cincos, su salida."},
        Caso{"548 y 557", &LargoQueDana, 23, {500, 548, 557},
             "Teniendo un juego fuerte con 5 cincos, incluida la doble, puedes hacerle algún daño a tu compañero, pero aún así, la mejor opción es jugar el 0/5, aunque tu compañero no tenga opción de repetir por este lado a cuatros, su palo de salida."},
        Caso{"550", &DobleAbierta, 67, {500, 550},
             "Si elijes el cinco doble no cortas ninguno de los palos de salida. La 5/5 es la mejor elección. Una ficha mixta daría opción a la pareja contraria de igualar a un palo que hiciera daño a tu compañero."},
        Caso{"552", &IgualaAlCompanero, 19, {500, 552},
             "La opción de la ficha 5/3 es la más acertada, ya que igualas la mano a treses, uno de los palos de salida de tu compañero, permitiendo además que pueda doblarse si tiene la ficha doble."},
        Caso{"554", &CortaLaSalida, 77, {500, 554},
             "La elección de la ficha 5/1 es una mala opción porque cortas el palo de la salida de tu compañero, pero no tienes otra posibilidad que sea mejor que esta."}));

// Every case here expects 573 right after 500. Some cases add 597, whose sentence is expected
// after the others in the same section text.
INSTANTIATE_TEST_SUITE_P(
    Cuarta, ConclusionEscrita,
    ::testing::Values(
        Caso{"575 y 577 a 16", &DobleFlojo, 16, {500, 573, 575, 577},
             "La 4/4 es la elección más acertada, ya que no puedes cortar el palo del jugador contrario. Como tienes un juego bastante flojo, aprovechas también para soltar puntos."},
        Caso{"577 a 49", &DobleFlojo, 49, {500, 573, 575, 577},
             "La opción de la ficha 4/4 es la más acertada puesto que no tienes ficha para cortar el palo del jugador contrario. Como tienes un juego bastante flojo, aprovechas también para soltar puntos."},
        Caso{"577 a 50", &DobleFlojo, 50, {500, 573, 575, 577},
             "La ficha 4/4 es la mejor elección puesto que no tienes ficha para cortar el palo del jugador contrario. También consigues soltar puntos porque tienes un juego débil."},
        Caso{"576 tras un pase", &DobleTrasPase, 50, {500, 573, 575, 576, 597},
             "La ficha 2/2 es la mejor elección puesto que no tienes ficha para cortar el palo del jugador contrario. Además, como tienes un magnífico juego de doses puedes intentar aprovecharlo para ganar esta mano. Ahora eres el jugador mano de tu pareja porque tu compañero pasó, por lo que deberías buscar la entrada de tu juego."},
        Caso{"578", &RepiteCompanero, 14, {500, 573, 578},
             "La 4/4 es la elección más acertada. Esta ficha le daría a tu compañero la opción de repetir el palo abierto anteriormente (treses) con el 4/3."},
        Caso{"585 con el mejor palo", &CortaYFuerte, 89, {500, 573, 585},
             "La elección de la ficha 3/0 puede ser la mejor opción, ya que cortas la salida del contrario poniendo de cara el palo de tu juego fuerte."},
        Caso{"585 a 50", &CortaYFuerte, 50, {500, 573, 585},
             "La ficha 3/0 es la mejor elección, puesto que tapas la salida de la pareja contraria abriendo el juego a tu mejor palo."},
        Caso{"585 todas cortan", &TodasTapan, 93, {500, 573, 585, 597},
             "La elección de la ficha 0/1 puede ser la mejor opción, teniendo en cuenta que, de todas maneras, cualquiera de las posibles opciones taparían la salida de la pareja contraria. Tu compañero ha pasado, por tanto, tú eres el jugador mano de la pareja y debes intentar desarrollar tu juego."},
        Caso{"585 todas cortan a 49", &TodasTapan, 49, {500, 573, 585, 597},
             "La opción de la ficha 0/1 es la más acertada, aunque cualquiera de las cuatro opciones posibles cortarían la salida del jugador contrario. Ahora eres el jugador mano de tu pareja porque tu compañero pasó, por lo que deberías buscar la entrada de tu juego."},
        Caso{"585 y 594", &IgualaYFuerte, 91, {500, 573, 585, 594},
             "La elección de la ficha 1/6 puede ser la mejor opción, ya que cortas la salida del contrario poniendo de cara el palo de tu juego fuerte, y también cuadras la mano a un palo que puede hacer pasar al jugador oponente que salió. Tienes un juego muy bueno con el que podrías ganar la mano, aunque iguales al palo contrario."},
        Caso{"593 a 79", &GuardaLaIgualadora, 79, {500, 573, 585, 593},
             "La elección de la ficha 3/6 puede ser la mejor opción, ya que cortas el palo del contrario poniendo de cara el palo de tu juego fuerte, y los contrarios no pueden igualar a unos porque tú tienes el 6/1."},
        Caso{"593 a 49", &GuardaLaIgualadora, 49, {500, 573, 585, 593},
             "La opción de la ficha 3/6 es la más acertada, puesto que tapas el palo de la pareja contraria abriendo el juego a tu mejor palo. Además tienes el 6/1, por lo que evitas que los oponentes puedan igualar a unos."}));

// Cases with codes from 601 to 629. Each one that also sends 699 is marked as not whole, because
// 699 writes further text after the checked sentence.
INSTANTIATE_TEST_SUITE_P(
    Tardias, ConclusionEscrita,
    ::testing::Values(
        Caso{"601 y 611", &DobleDeCuatros, 51, {500, 601, 611, 699},
             "Tienes un magnífico juego de cuatros, por lo que deberías abrir el juego a ese palo, y también sueltas una ficha doble alta bastante incómoda.", false},
        Caso{"602", &DobleAhorcable, 89, {500, 602, 699},
             "Si te doblas a cuatros soltarías una ficha que no podrías colocar posteriormente porque te la ahorcarías tú mismo con tu otra opción de juego.", false},
        Caso{"603", &DobleBlanca, 89, {500, 603, 699},
             "Doblándote a blancas soltarías una ficha que te puede costar más trabajo jugarla posteriormente. Además, no hay otra opción que destaque substancialmente sobre esta.", false},
        Caso{"605", &SinFalloNiContrario, 2, {500, 605},
             "No hay ninguna opción que parezca que vaya a ser trascendental para el juego. Deberías jugar el 3/0, ya que con esta ficha no quedarías a fallo del palo que abres ni pondrías de cara un palo fuerte de la pareja contraria."},
        Caso{"606", &MejorPalo, 78, {500, 606, 699},
             "Como el juego de doses parece que es el más favorable, deberías abrir la mano a ese palo.", false},
        Caso{"607", &NoAbreContrario, 51, {500, 607},
             "No hay ninguna opción que destaque especialmente sobre el resto. Deberías jugar el 1/5, ya que con esta ficha no abres un palo fuerte del contrario."},
        Caso{"608", &SinFallo, 54, {500, 608},
             "No hay ninguna opción que parezca que vaya a ser especialmente influyente para tu juego. Deberías jugar el 3/1, ya que con esta ficha no quedarías a fallo del palo que abres."},
        Caso{"609", &MasLargo, 95, {500, 609},
             "Como ninguna opción parece ser trascendental para el juego ni destaca especialmente sobre las demás, deberías abrir el palo del que tienes más fichas poniendo en juego el 5/2."},
        Caso{"610", &PaloPrometedor, 2, {500, 610, 699},
             "Podrías abrir el juego al palo de seises, ya que parece que puede ser positivo en el juego de vuestra pareja.", false},
        Caso{"612", &SinEntrada, 53, {500, 612},
             "No hay ninguna opción que destaque especialmente sobre el resto. Deberías jugar el 3/4, ya que con esta ficha no das la entrada para que puedan abrir un palo fuerte de los contrarios."},
        Caso{"613", &CompaneroSale, 67, {500, 613},
             "La opción más favorable sería jugar la 5/1, porque vas a abrir el palo de unos para que tu compañero pueda ganar la mano con la 1/1."},
        Caso{"613 a 65", &CompaneroSale, 65, {500, 613},
             "La opción más favorable sería jugar la 5/1, para abrir el palo de unos y que tu compañero gane la mano con la 1/1."},
        Caso{"614", &AmbosExtremos, 1, {500, 614},
             "Deberías jugar la 3/2 porque dejarías en ambos extremos de la cadena el mismo palo de la última ficha de tu compañero (2/2), y te asegurarías de que ganara la mano."},
        Caso{"615", &TodasLasPosibles, 71, {500, 615},
             "Si juegas la 5/1, como las dos posibles fichas que podrían ser la última de tu compañero entrarían con el palo que abres, conseguirías que ganara seguro la mano."},
        Caso{"615 a 0", &TodasLasPosibles, 0, {500, 615},
             "Deberías jugar la 5/1 porque, tenga la que tenga tu compañero, seguro que pondría su última ficha para ganar la mano con total seguridad."},
        Caso{"616", &DobleParaElCompanero, 7, {500, 616},
             "Doblándote a unos dejarías abiertos los mismos palos de los extremos de la cadena y, como a tu compañero le queda la ficha que coincide con esos palos (5/1), te asegurarías de que ganara la mano con total seguridad."},
        Caso{"618", &UltimaConocida, 88, {500, 618},
             "La opción más favorable sería jugar la 5/5, ya que esta ficha deja abierto el palo de cincos para que pueda ganar la mano tu compañero con el 5/0."},
        Caso{"620", &SiguientePuede, 50, {500, 620},
             "Deberías jugar el 5/3 y esperar que Luis juegue el 3/2, si lo tiene, para que tu compañero gane la mano colocando el 4/2."},
        Caso{"621", &SiguienteTiene, 42, {500, 621},
             "Debes jugar el 4/6, para ver si Luis coloca el 6/1 y tu compañero gana la mano jugando el 1/1."},
        Caso{"623 a 91", &FirmeDelCompanero, 91, {500, 623},
             "Deberías optar por el 0/2 porque dejarías con la última ficha del palo de doses a tu compañero."},
        Caso{"623 a 84", &FirmeDelCompanero, 84, {500, 623},
             "Deberías optar por el 0/2 y dejar con la firme del palo de doses a tu compañero."},
        Caso{"625 a 47", &PasaElMano, 47, {500, 625},
             "Deberías jugar el 1/1 para intentar hacer pasar al jugador mano de la pareja contraria y del juego actual, que es Pedro."},
        Caso{"625 a 55", &PasaElMano, 55, {500, 625},
             "Deberías jugar el 1/1 para intentar hacer que pase el jugador mano actual, que es Pedro."},
        Caso{"626", &EvitaAlCompanero, 47, {500, 626, 699},
             "Podrías colocar el 2/1 para no elegir otra opción que podría hacerle daño a tu compañero Marta, jugador mano de vuestra pareja y del juego actual.", false},
        Caso{"628", &CortaLaBlanca, 23, {500, 628},
             "Deberías jugar el 0/1 y cortar la blanca que podría hacer pasar a tu compañero, el jugador mano de vuestra pareja."},
        Caso{"628 a 19", &CortaLaBlanca, 19, {500, 628},
             "Deberías jugar el 0/1 para tapar la blanca y que no pueda hacerle daño a Marta, que es el jugador mano de vuestra pareja."},
        Caso{"629", &MolestaAlMano, 85, {500, 629},
             "Puedes elegir el 0/5 porque no tapas el palo de treses del otro lado de la cadena, que podría hacer pasar a Luis, el mano de la pareja oponente."},
        Caso{"629 a 24", &MolestaAlMano, 24, {500, 629},
             "Puedes elegir el 0/5, ya que esta ficha no corta el tres de la rama opuesta que es un palo molesto para el mano contrario."}));

// The codes sent and their arguments (the other option and its number).
struct Enviado {
  // Filled from each Conclusiones comment's Codigo, A and B, in that order. Comparing a code
  // together with its arguments tells apart repeats of the same code, such as the three 691
  // entries below.
  int codigo, a, b;
  // The defaulted comparison checks codigo, a and b, so two entries are equal only when all three
  // match.
  bool operator==(const Enviado&) const = default;
};

// Prints an entry as code(a,b), so a failed vector comparison shows every argument.
void PrintTo(const Enviado& e, std::ostream* os) { *os << e.codigo << "(" << e.a << "," << e.b << ")"; }

class SecuenciaElegida : public EleccionConclusiones {
 protected:
  // Like Codigos, but it also keeps the two arguments of each comment. The filter and the ordering
  // are the same.
  std::vector<Enviado> Enviados() const {
    std::vector<Enviado> enviados;
    for (const auto& k : juego.analisis.Comentarios)
      if (k.Seccion == SeccionTutor::Conclusiones) enviados.push_back({k.Codigo, k.A, k.B});
    return enviados;
  }
};

// The whole sequence is 500, 693, 699, and all of their arguments are zero.
TEST_F(SecuenciaElegida, LaLlaveDobleSiempreTerminaNombrandoLaFicha) {
  Situa(LlaveDoble, 59);
  Analiza();
  // The expected vector is wrapped in parentheses so that the commas inside the braces do not
  // split the macro's arguments.
  EXPECT_EQ(Enviados(), (std::vector<Enviado>{{500, 0, 0}, {693, 0, 0}, {699, 0, 0}}));
}

TEST_F(SecuenciaElegida, TresCierresPerdidosNumeradosYElCierreElegidoSinNotaFinal) {
  Situa(CierresPerdidos, 71);
  Analiza();
  // Code 691 is sent three times, with arguments (1,1), (2,2) and (3,3) in ascending order, and
  // then 690. No 699 follows.
  EXPECT_EQ(Enviados(), (std::vector<Enviado>{{500, 0, 0}, {691, 1, 1}, {691, 2, 2}, {691, 3, 3}, {690, 0, 0}}));
}

TEST_F(SecuenciaElegida, SinNadaQueDecirElRecursoDependeDeLaJugada) {
  Situa(Recurso698, 59);
  Analiza();
  // Five plays are replayed for this deal, and the play count at seat 4's turn is 6. The code
  // chosen after 500 is expected to depend on this number.
  EXPECT_EQ(juego.partida.NumJugada, 6);
  EXPECT_EQ(Codigos(), (std::vector<int>{500, 698, 699}));
}

TEST_F(SecuenciaElegida, PasadaLaJugadaDoceConTodoNegativoEsEl697) {
  Situa(Recurso697, 53);
  Analiza();
  // Thirteen entries, one of them a pass, are replayed, and the play count reaches 14.
  EXPECT_EQ(juego.partida.NumJugada, 14);
  // Options are indexed from 1 to NumOpciones inclusive. Column 0 of every option's row must be
  // below zero for 697 to be the expected choice.
  for (int i = 1; i <= juego.con.NumOpciones; ++i) EXPECT_LT(juego.con.ValoracionOpciones[i][0], 0);
  EXPECT_EQ(Codigos(), (std::vector<int>{500, 697, 699}));
}

TEST_F(SecuenciaElegida, ElCalculoFinalNoLlevaNotaFinal) {
  Situa(MotivoCalculo, 6);
  Analiza();
  // Checks that the game records a non-zero MotivoCalculo for this deal. With it the expected
  // codes stop at 696, with no 699 after it.
  EXPECT_NE(juego.con.MotivoCalculo, 0);
  EXPECT_EQ(Codigos(), (std::vector<int>{500, 696}));
}

TEST_F(SecuenciaElegida, LaCuartaJugadaConDobleDiceTodoEnSuOrden) {
  Situa(DobleTrasPase, 50);
  Analiza();
  // The normal analysis of this deal gives five codes, with 576 coming before 597.
  EXPECT_EQ(Codigos(), (std::vector<int>{500, 573, 575, 576, 597}));
  // A weak hand with a high double cannot also hold more than three of its
  // suit, so no deal gives 576 and 577 together; the order they would take
  // is checked on this hand's own table with the weak-hand fact added.
  auto& fila = juego.con.ValoracionOpciones[juego.partida.OpcionElegida];
  // Only the chosen option's row is edited, and only one column. Every other value the choice
  // reads keeps what the real analysis computed.
  fila[74] = 4;
  // Cleared so that Codigos sees only what the direct call below records, not the codes left by
  // the earlier Analiza.
  juego.analisis.Comentarios.clear();
  // The start-of-turn phase is turned on only for this direct call and set back to Falso right
  // after it. The rest of the game state stays as the replay left it.
  juego.partida.FaseInicioTurno = Cierto;
  EligeConclusiones(juego);
  juego.partida.FaseInicioTurno = Falso;
  // The same sequence as before, with 577 now placed between 576 and 597.
  EXPECT_EQ(Codigos(), (std::vector<int>{500, 573, 575, 576, 577, 597}));
}

}  // namespace
}  // namespace quirvano::prueba
