// When the endgame search has settled who wins the hand and the choice
// changes only its points, the tutor says which pair the advised tile gives
// more or fewer points ("... mayor número de tantos para vuestra pareja").
// That pair is the one that then takes the hand's points, under either
// "Pareja que se anota los puntos". Checked on real matches: the person
// plays the tile the tutor advises, the loop plays the hand to its end, and
// the totals before and after are compared.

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

// The sentences of 678 to 680 that may name a pair: the final sentences of
// 678 and 680 when one's own pair wins and when the rivals do, of 679, and
// 679's sentence on the final score when the person himself wins.
const char* const Frases[] = {
    "Tendrías que elegir el \\d/\\d, opción que supone mayor número de tantos para (vuestra pareja|la pareja contraria)\\.",
    "Debes optar por el \\d/\\d, que podría suponer un menor número de tantos para (vuestra pareja|la pareja contraria)\\.",
    "Debes elegir el \\d/\\d, que es la opción que puede suponer un mayor número de tantos para (vuestra pareja|la pareja contraria)\\.",
    "Debes elegir el \\d/\\d, que es la opción que supone mayor número de tantos para (vuestra pareja|la pareja contraria)\\.",
    "Deberías optar por el \\d/\\d, que puede suponer un menor número de tantos para (vuestra pareja|la pareja contraria)\\.",
    "Vas a ganar esta mano, por tanto, según elijas una u otra de las \\w* posibles opciones podrás variar el tanteo final (que os anotaréis|de la mano)\\.",
};
constexpr int NumFrases = static_cast<int>(std::size(Frases));

enum class Pareja { Ninguna, Propia, Contraria };

Pareja Nombrada(const std::string& texto) {
  if (texto == "vuestra pareja" || texto == "que os anotaréis") return Pareja::Propia;
  if (texto == "la pareja contraria") return Pareja::Contraria;
  return Pareja::Ninguna;
}

// Matches whose first hands hold every one of those sentences at the
// person's turns: hand 39 of the first brings 678 for one's own pair, the
// first 20 of the second bring the rest.
struct Tramo {
  int64_t hora;
  int16_t manos;
};
constexpr Tramo Tramos[] = {{14 * 7919, 39}, {21 * 7919, 20}};

class TanteoDecidido : public ::testing::TestWithParam<int16_t> {};

TEST_P(TanteoDecidido, LaParejaNombradaEsLaQueSeAnotaLaMano) {
  std::vector<std::regex> frases;
  for (const char* f : Frases) frases.emplace_back(f);
  struct Dicho {
    int16_t mano;
    int frase;
    Pareja pareja;
    int propios, ajenos;  // the person's side and the rivals' before the hand ends
  };
  int vistas[NumFrases] = {};
  for (const Tramo& tramo : Tramos) {
    PartidaConPersona partida(tramo.hora);
    auto& juego = partida.juego;
    auto& p = juego.partida;
    juego.cfg.ParejaQueAnota = GetParam();
    juego.cfg.TantosPartida = 100;
    std::vector<Dicho> dichos;
    partida.Juega([&] {
      SumaTantos(juego);
      // The person sits at seat 4, on the side of TotalNosotros.
      if (p.ManoEnCurso) {
        if (p.JugadorTurno != 4) return true;
        for (int i = 0; i < NumFrases; ++i) {
          std::smatch m;
          if (std::regex_search(partida.ui.textoAnalisis, m, frases[i]))
            dichos.push_back({p.NumMano, i, Nombrada(m[1].str()), p.TotalNosotros, p.TotalEllos});
        }
        return true;
      }
      for (const Dicho& d : dichos) {
        if (d.mano != p.NumMano) continue;
        ++vistas[d.frase];
        if (d.pareja == Pareja::Ninguna) continue;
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
  for (int i = 0; i < NumFrases; ++i)
    EXPECT_GT(vistas[i], 0) << "las partidas elegidas ya no traen la frase " << i << ": " << Frases[i];
}

INSTANTIATE_TEST_SUITE_P(CadaPareja, TanteoDecidido, ::testing::Values(int16_t{1}, int16_t{2}),
                         [](const auto& info) {
                           return std::string(info.param == 1 ? "AnotaLaGanadora" : "AnotaLaPerdedora");
                         });

}  // namespace
}  // namespace quirvano::prueba
