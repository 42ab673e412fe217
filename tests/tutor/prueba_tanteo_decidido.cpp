// Every sentence of the tutor that says which pair adds the hand's points
// names the pair that then takes them, under either "Pareja que se anota los
// puntos": the settled results of the endgame search ("... mayor número de
// tantos para vuestra pareja"), the won closing ("... y sumar 3 tantos"), the
// double key's and the search's choices for more or fewer points, and the
// remarks on closing before doubling. Checked on real matches: the person
// plays the tile the tutor advises, the loop plays the hand to its end, and
// the totals before and after are compared. The wordings said only when the
// losers take the points are checked on the same matches, each beside the
// wording it replaced.

#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "engine/final_mano.h"
#include "support/partida_con_persona.h"

namespace quirvano::prueba {
namespace {

// What the hand's end must be for the sentence to speak of it: the settled
// results hold whatever happens; the others foresee a hand won, or lost, by
// the person's side, and say nothing of a hand that went the other way; a
// tie broken is a hand won from level scores that leaves them apart.
enum class Premisa { Ninguna, Ganada, Perdida, Desempatada };

// Each sentence with, in its first group, the words that name the pair that
// adds the points; where they are missing, it names nobody.
struct Frase {
  const char* patron;
  Premisa premisa;
};

const Frase Frases[] = {
    // The settled results: the final sentences of 678 and 680 when one's own
    // pair wins and when the rivals do, of 679, and 679's sentence on the
    // final score when the person himself wins.
    {"Tendrías que elegir el \\d/\\d, opción que supone mayor número de tantos para (vuestra pareja|la pareja contraria)\\.", Premisa::Ninguna},
    {"Debes optar por el \\d/\\d, que podría suponer un menor número de tantos para (vuestra pareja|la pareja contraria)\\.", Premisa::Ninguna},
    {"Debes elegir el \\d/\\d, que es la opción que puede suponer un mayor número de tantos para (vuestra pareja|la pareja contraria)\\.", Premisa::Ninguna},
    {"Debes elegir el \\d/\\d, que es la opción que supone mayor número de tantos para (vuestra pareja|la pareja contraria)\\.", Premisa::Ninguna},
    {"Deberías optar por el \\d/\\d, que puede suponer un menor número de tantos para (vuestra pareja|la pareja contraria)\\.", Premisa::Ninguna},
    {"Vas a ganar esta mano, por tanto, según elijas una u otra de las \\w* posibles opciones podrás variar el tanteo final (?:de la mano|(que os anotaréis))\\.", Premisa::Ninguna},
    // The closing the person's side can win, in all its wordings.
    {"(sumar|sumando|los contrarios (?:sumen|sumaran|sumarían)) \\d+ tantos?", Premisa::Ganada},
    // The search's choice for more points at equal chances, in its two bands.
    {"esta ficha podría (hacerte sumar más puntos a favor|hacer que los contrarios sumaran más puntos) al final de la mano\\.", Premisa::Ganada},
    {"con esa ficha (podrías sumar|los contrarios podrían sumar) más puntos en el cómputo final", Premisa::Ganada},
    {"podría (?:(hacerte sumar más puntos), ya que|beneficiarte más en el cómputo de puntos)", Premisa::Ganada},
    // The double key's closing that scores more when both are won, in its
    // two bands, and the one that concedes less when both are lost.
    {"(Para conseguir mejor puntuación|Para que los contrarios sumen más puntos) en este cierre que parece que vas a ganar", Premisa::Ganada},
    {"(podrías conseguir|harías que los contrarios sumaran) más puntos que si lo haces a", Premisa::Ganada},
    {"podrías (?:rebajar la puntuación|disminuir la suma de puntos)( que se van a anotar los contrarios| que se anotarían los oponentes)?[.,]", Premisa::Perdida},
    // Closing before doubling, and doubling instead of closing.
    {"antes de doblarte(,? (?:para|y así) sumar más puntos)?[.,]", Premisa::Ganada},
    {"((?:pierdes|perderás|perderías) los puntos)|los demás jugadores (?:suelten|puedan soltar) puntos", Premisa::Ganada},
};
constexpr int NumFrases = static_cast<int>(std::size(Frases));

// The wordings of "La pareja perdedora" that mend how an earlier one read,
// each with the one it replaced.
struct Redaccion {
  const char* nueva;
  const char* antigua;
  Premisa premisa;
};

const Redaccion Redacciones[] = {
    // The won closing put in the conditional: the rivals' adding too.
    {"sería suficiente como para ganar el cierre a \\w+ y hacer que los contrarios sumaran \\d+ tantos?",
     "sería suficiente como para ganar el cierre a \\w+ y hacer que los contrarios sumen", Premisa::Ganada},
    {"parece que podríais ganar el cierre a \\w+ y hacer que los contrarios sumaran \\d+ tantos?",
     "parece que podríais ganar el cierre a \\w+ y hacer que los contrarios sumen", Premisa::Ganada},
    {"podríais ganar un cierre a \\w+ y así hacer que los contrarios sumaran \\d+ tantos?",
     "podríais ganar un cierre a \\w+ y así hacer que los contrarios sumen", Premisa::Ganada},
    {"sería factible ganar fácilmente un cierre a \\w+ y conseguir que los contrarios sumaran \\d+ tantos?",
     "sería factible ganar fácilmente un cierre a \\w+ y conseguir que los contrarios sumen", Premisa::Ganada},
    {"podríais ganar el cierre y, de esa manera, hacer que los contrarios sumaran \\d+ tantos?",
     "podríais ganar el cierre y, de esa manera, hacer que los contrarios sumen", Premisa::Ganada},
    {"sería factible ganar fácilmente un cierre y conseguir que los contrarios sumaran \\d+ tantos?",
     "sería factible ganar fácilmente un cierre y conseguir que los contrarios sumen", Premisa::Ganada},
    // One "hacer" in the double key's narrow margin, nor a "con lo que"
    // before the ending's "con los que".
    {"os podría hacer ganar un cierre con la llave doble, y así los contrarios sumarían \\d+ tantos?",
     "os podría hacer ganar un cierre con la llave doble(?: y hacer|, con lo que)", Premisa::Ganada},
    // The accent of a row of the game's own.
    {"pensar que podéis ganar un posible cierre a \\w+, haciendo que los contrarios sumen \\d+ tantos?",
     "pensar que podeis ganar un posible cierre a \\w+, haciendo", Premisa::Ganada},
    // The rivals' tantos break the tie: nobody is said to break it.
    {"los contrarios (?:sumen|sumaran|sumarían) \\d+ tantos con los que se rompería la igualdad en el marcador\\.",
     "los contrarios (?:sumen|sumaran|sumarían) \\d+ tantos? con los que podríais romper", Premisa::Desempatada},
    // One tanto breaks it in the singular.
    {"los contrarios (?:sumen|sumaran|sumarían) 1 tanto con el que se rompería la igualdad en el marcador\\.",
     "1 tanto con los que se rompería", Premisa::Desempatada},
    // The person, not the rivals, closes.
    {"Como parece que vas a ganar el cierre, optando por cerrar a \\w+ harías que los contrarios sumaran más puntos "
     "que si lo haces a \\w+",
     "optando por cerrar a \\w+ los contrarios podrían sumar", Premisa::Ganada},
    // Closing before doubling with the five covered keeps its reason.
    {"\\[5/\\d\\]: Cierra antes de doblarte, ya que ganas seguro esta mano\\.",
     "\\[5/\\d\\]: Cierra antes de doblarte\\.", Premisa::Ganada},
};
constexpr int NumRedacciones = static_cast<int>(std::size(Redacciones));

enum class Pareja { Ninguna, Propia, Contraria };

// The rivals are named as such; any other words that name a pair ("vuestra
// pareja", "sumar", "pierdes los puntos") make one's own pair the one that
// adds the points.
Pareja Nombrada(const std::ssub_match& palabras) {
  if (!palabras.matched) return Pareja::Ninguna;
  const std::string texto = palabras.str();
  if (texto.find("contrari") != std::string::npos || texto.find("oponentes") != std::string::npos)
    return Pareja::Contraria;
  return Pareja::Propia;
}

// Matches whose first hands bring every one of those sentences at the
// person's turns with its premise met, under both rules alike (the deals and
// the play do not depend on which pair takes the points).
struct Tramo {
  int64_t hora;
  int16_t manos;
};
constexpr Tramo Tramos[] = {
    {1 * 7919, 3},     // closing before doubling, and doubling instead of closing, at hand 3
    {14 * 7919, 39},   // the search's choice for more points at hands 8 and 14; 678 for one's own pair at hand 39
    {19 * 7919, 22},   // the search's choice for more expected points at hand 22
    {21 * 7919, 20},   // the rest of the settled results
    {69 * 7919, 4},    // both closings of the double key lost at hand 4
    {100 * 7919, 6},   // both won, first band, at hand 6
    {103 * 7919, 14},  // both won, second band, at hand 14
    {172 * 7919, 2},   // a possible closing "podéis ganar" by a wide margin at hand 2
    {90 * 7919, 4},    // the double key by a narrow margin at hand 4
    {215 * 7919, 5},   // the double key, margin 15 to 24, at hand 5
    {244 * 7919, 9},   // closing before doubling with the five covered at hand 9
    {1538 * 7919, 1},  // a closing of one tanto won from level scores at hand 1
};

bool SeCumple(Premisa premisa, int16_t ganador, int propiosAntes, int ajenosAntes, const Partida& p) {
  // GanadorMano 1 is the side of seats 2 and 4.
  switch (premisa) {
    case Premisa::Ninguna:
      return true;
    case Premisa::Ganada:
      return ganador == 1;
    case Premisa::Perdida:
      return ganador == 2;
    case Premisa::Desempatada:
      return ganador == 1 && propiosAntes == ajenosAntes && p.TotalNosotros != p.TotalEllos;
  }
  return false;
}

class TanteoDecidido : public ::testing::TestWithParam<int16_t> {};

TEST_P(TanteoDecidido, LaParejaNombradaEsLaQueSeAnotaLaMano) {
  std::vector<std::regex> frases;
  for (const Frase& f : Frases) frases.emplace_back(f.patron);
  std::vector<std::regex> nuevas, antiguas;
  for (const Redaccion& r : Redacciones) {
    nuevas.emplace_back(r.nueva);
    antiguas.emplace_back(r.antigua);
  }
  struct Dicho {
    int16_t mano;
    int frase;
    Pareja pareja;
    int propios, ajenos;  // the person's side and the rivals' before the hand ends
  };
  // Said with the premise met, and of those, naming a pair.
  int vistas[NumFrases] = {}, comparadas[NumFrases] = {};
  // The new wordings said, and said with their premise met; the old ones said.
  struct Redactado {
    int16_t mano;
    int redaccion;
    int propios, ajenos;
  };
  int nuevasDichas[NumRedacciones] = {}, nuevasVistas[NumRedacciones] = {}, antiguasDichas[NumRedacciones] = {};
  for (const Tramo& tramo : Tramos) {
    PartidaConPersona partida(tramo.hora);
    auto& juego = partida.juego;
    auto& p = juego.partida;
    juego.cfg.ParejaQueAnota = GetParam();
    juego.cfg.TantosPartida = 100;
    std::vector<Dicho> dichos;
    std::vector<Redactado> redactados;
    partida.Juega([&] {
      SumaTantos(juego);
      // The person sits at seat 4, on the side of TotalNosotros.
      if (p.ManoEnCurso) {
        if (p.JugadorTurno != 4) return true;
        for (int i = 0; i < NumFrases; ++i) {
          std::smatch m;
          if (std::regex_search(partida.ui.textoAnalisis, m, frases[i]))
            dichos.push_back({p.NumMano, i, Nombrada(m[1]), p.TotalNosotros, p.TotalEllos});
        }
        for (int i = 0; i < NumRedacciones; ++i) {
          if (std::regex_search(partida.ui.textoAnalisis, nuevas[i])) {
            ++nuevasDichas[i];
            redactados.push_back({p.NumMano, i, p.TotalNosotros, p.TotalEllos});
          }
          if (std::regex_search(partida.ui.textoAnalisis, antiguas[i])) ++antiguasDichas[i];
        }
        return true;
      }
      for (const Redactado& r : redactados)
        if (r.mano == p.NumMano && SeCumple(Redacciones[r.redaccion].premisa, p.GanadorMano, r.propios, r.ajenos, p))
          ++nuevasVistas[r.redaccion];
      redactados.clear();
      for (const Dicho& d : dichos) {
        if (d.mano != p.NumMano) continue;
        if (!SeCumple(Frases[d.frase].premisa, p.GanadorMano, d.propios, d.ajenos, p)) continue;
        ++vistas[d.frase];
        if (d.pareja == Pareja::Ninguna) continue;
        ++comparadas[d.frase];
        const bool propia = d.pareja == Pareja::Propia;
        const int nombrada = propia ? p.TotalNosotros - d.propios : p.TotalEllos - d.ajenos;
        const int otra = propia ? p.TotalEllos - d.ajenos : p.TotalNosotros - d.propios;
        const std::string donde = "hora " + std::to_string(tramo.hora) + ", mano " + std::to_string(d.mano) +
                                  ", frase " + std::to_string(d.frase) + " (" +
                                  (propia ? "vuestra pareja" : "la pareja contraria") + ") con " +
                                  std::to_string(d.propios) + "-" + std::to_string(d.ajenos) + " y luego " +
                                  std::to_string(p.TotalNosotros) + "-" + std::to_string(p.TotalEllos);
        EXPECT_GT(nombrada, 0) << donde;
        EXPECT_EQ(otra, 0) << donde;
      }
      dichos.clear();
      return p.NumMano < tramo.manos;
    });
  }
  // Under "La pareja ganadora" every sentence names a pair; under "La pareja
  // perdedora" some name nobody, but the same hands still bring them.
  for (int i = 0; i < NumFrases; ++i) {
    EXPECT_GT(vistas[i], 0) << "las partidas elegidas ya no traen la frase " << i << ": " << Frases[i].patron;
    if (GetParam() == 1) {
      EXPECT_GT(comparadas[i], 0) << "la frase " << i << " ya no nombra a ninguna pareja: " << Frases[i].patron;
    }
  }
  // The mended wordings belong to "La pareja perdedora", and come there
  // with their premise met.
  for (int i = 0; i < NumRedacciones; ++i) {
    if (GetParam() == 2)
      EXPECT_GT(nuevasVistas[i], 0) << "no se dice, o no con su premisa: " << Redacciones[i].nueva;
    else
      EXPECT_EQ(nuevasDichas[i], 0) << "se dice bajo \"La pareja ganadora\": " << Redacciones[i].nueva;
    EXPECT_EQ(antiguasDichas[i], 0) << "se dice aún: " << Redacciones[i].antigua;
  }
}

INSTANTIATE_TEST_SUITE_P(CadaPareja, TanteoDecidido, ::testing::Values(int16_t{1}, int16_t{2}),
                         [](const auto& info) {
                           return std::string(info.param == 1 ? "AnotaLaGanadora" : "AnotaLaPerdedora");
                         });

}  // namespace
}  // namespace quirvano::prueba
