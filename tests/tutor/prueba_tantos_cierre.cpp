// The figure the tutor promises for a closing ("... y sumar 3 tantos") is
// what the hand then scores when the closing is won, under every scoring
// rule: whose pips count and whether in tens or in points. Checked on real
// matches: the person closes as the tutor advises, the loop plays the hand
// to its end, and the score it adds to his side is compared.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <regex>
#include <string>

#include "engine/final_mano.h"
#include "support/partida_con_persona.h"

namespace quirvano::prueba {
namespace {

struct Reglas {
  int16_t puntosQueSeAnotan;  // 1 everybody's pips, 2 the losing pair's
  int16_t sistemaAnotacion;   // 1 tens, 2 points
};

class TantosDelCierre : public ::testing::TestWithParam<Reglas> {};

// Whether the person knows on which side every tile still out lies: then the
// pips of each side, and with them the figure, are counted, not estimated.
bool LadosConocidos(const Juego& juego) {
  const auto& con = juego.con;
  for (int f = 1; f <= 28; ++f) {
    if (con.FichaEnMesa[f] != 0) continue;
    bool segura = false, nuestra = false, suya = false;
    for (int s = 1; s <= 4; ++s) {
      if (con.AtribucionFicha[s][f] == 3) segura = true;
      if (con.AtribucionFicha[s][f] == 2) (s % 2 == 0 ? nuestra : suya) = true;
    }
    if (!segura && nuestra && suya) return false;
  }
  return true;
}

// Matches whose first hands hold closings that the person can count and that
// his side wins: at hand 2 of the first, hands 6 and 8 of the second.
struct Tramo {
  int64_t hora;
  int16_t manos;
};
constexpr Tramo Tramos[] = {{29 * 7919, 2}, {45 * 7919, 8}};

TEST_P(TantosDelCierre, LoPrometidoEsLoQueAnotaLaMano) {
  const Reglas reglas = GetParam();
  const std::regex cifra("sumar (\\d+) tantos?");
  struct Promesa {
    int16_t mano, jugada;
    int tantos, totalAntes;
    std::string frase;
  };
  int comparados = 0;
  for (const Tramo& tramo : Tramos) {
    PartidaConPersona partida(tramo.hora);
    auto& juego = partida.juego;
    auto& p = juego.partida;
    juego.cfg.PuntosQueSeAnotan = reglas.puntosQueSeAnotan;
    juego.cfg.SistemaAnotacion = reglas.sistemaAnotacion;
    juego.cfg.TantosPartida = 995;
    std::optional<Promesa> promesa;
    partida.Juega([&] {
      if (p.ManoEnCurso) {
        if (p.JugadorTurno != 4) return true;
        promesa.reset();
        const std::string& texto = partida.ui.textoAnalisis;
        std::smatch m;
        if (texto.find("deberías cerrar con la") == std::string::npos || !LadosConocidos(juego) ||
            !std::regex_search(texto, m, cifra))
          return true;
        SumaTantos(juego);
        promesa = Promesa{p.NumMano, p.NumJugada, std::stoi(m[1]), p.TotalNosotros, m.str()};
        return true;
      }
      // The hand ended: was it closed by the advised tile and won by his side?
      if (promesa && promesa->mano == p.NumMano && promesa->jugada == p.NumJugada && p.GanadorMano == 1) {
        SumaTantos(juego);
        EXPECT_EQ(p.TotalNosotros - promesa->totalAntes, promesa->tantos)
            << "mano " << p.NumMano << ": \"" << promesa->frase << "\"";
        ++comparados;
      }
      promesa.reset();
      return p.NumMano < tramo.manos;
    });
  }
  EXPECT_EQ(comparados, 3) << "las partidas elegidas ya no traen los cierres que se comparan";
}

INSTANTIATE_TEST_SUITE_P(CadaRegla, TantosDelCierre,
                         ::testing::Values(Reglas{1, 1}, Reglas{1, 2}, Reglas{2, 1}, Reglas{2, 2}),
                         [](const auto& info) {
                           return std::string(info.param.puntosQueSeAnotan == 1 ? "DeTodos" : "DeLosPerdedores") +
                                  (info.param.sistemaAnotacion == 1 ? "PorDecenas" : "PorPuntos");
                         });

}  // namespace
}  // namespace quirvano::prueba
