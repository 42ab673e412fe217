// The figure the tutor promises for a closing ("... y sumar 3 tantos") is
// what the hand then scores when the closing is won, under every scoring
// rule: whose pips count and whether in tens or in points; and what the
// sentence's ending says of the scoreboard is what the hand then does to it,
// whichever pair takes the points. Checked on real matches: the person
// closes as the tutor advises, the loop plays the hand to its end, and the
// totals before and after are compared.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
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

// What the end of the closing's sentence says of the scoreboard, by
// "Pareja que se anota los puntos": the totals before the advice and after
// the hand it closed. Under "La pareja perdedora" the points of a closing
// the person's side wins go on the rivals, who lose the match if they reach
// the target.
struct Marcador {
  int propios, ajenos;  // the person's side and the rivals'
};

struct HechoDelCierre {
  Marcador antes, despues;
  int limite;
  bool ganada;  // the hand ended the match with the person's side named winner
};

struct FinalDelMarcador {
  const char* texto;  // what follows "N tantos", without the full stop
  bool (*cumple)(const HechoDelCierre&);
};

constexpr FinalDelMarcador Finales[] = {
    {"", [](const HechoDelCierre& h) { return !h.ganada; }},
    {" que os permitirían ganar esta partida", [](const HechoDelCierre& h) { return h.ganada; }},
    {" con los que os acercarías mucho al límite de tantos de la partida",
     [](const HechoDelCierre& h) {
       return !h.ganada && h.despues.propios > h.antes.propios && h.despues.propios >= h.limite * 0.9;
     }},
    {" en vuestro marcador",
     [](const HechoDelCierre& h) { return !h.ganada && h.despues.propios == h.antes.propios + 1; }},
    {" que os permitirían alejaros aún más de la pareja contraria",
     [](const HechoDelCierre& h) {
       return !h.ganada && h.antes.propios > h.antes.ajenos && h.despues.propios > h.antes.propios;
     }},
    {" con los que os distanciaríais un poco más de la pareja contraria",
     [](const HechoDelCierre& h) {
       return !h.ganada && h.antes.propios > h.antes.ajenos && h.despues.propios > h.antes.propios;
     }},
    {" con los incrementaríais vuestra distancia con la pareja oponente",
     [](const HechoDelCierre& h) {
       return !h.ganada && h.antes.propios > h.antes.ajenos && h.despues.propios > h.antes.propios;
     }},
    {" con los que podríais romper la igualdad en el marcador",
     [](const HechoDelCierre& h) {
       return !h.ganada && h.antes.propios == h.antes.ajenos && h.despues.propios > h.despues.ajenos;
     }},
    // The rivals' tantos, under "La pareja perdedora".
    {" con los que se rompería la igualdad en el marcador",
     [](const HechoDelCierre& h) {
       return !h.ganada && h.antes.propios == h.antes.ajenos && h.despues.ajenos > h.despues.propios;
     }},
    {" con los que podríais adelantar a la pareja contraria",
     [](const HechoDelCierre& h) {
       return !h.ganada && h.antes.propios < h.antes.ajenos && h.despues.propios > h.despues.ajenos;
     }},
    {" con los que podríais igualar los puntos que lleva la pareja contraria",
     [](const HechoDelCierre& h) {
       return !h.ganada && h.antes.propios < h.antes.ajenos && h.despues.propios == h.despues.ajenos;
     }},
    {" que os permitirían manteneros cerca de la pareja oponente",
     [](const HechoDelCierre& h) {
       return !h.ganada && h.antes.propios < h.antes.ajenos && h.despues.propios > h.antes.propios;
     }},
    {" con los que os acercaríais en el marcador a la pareja contraria",
     [](const HechoDelCierre& h) {
       return !h.ganada && h.antes.propios < h.despues.propios && h.despues.propios < h.despues.ajenos;
     }},
};

class FinalDelCierre : public ::testing::TestWithParam<int16_t> {};

// Matches to 30 whose closings, advised to the person and won by his side,
// take every kind of ending under one rule or the other: level scores at the
// first hand, a lead, a gap, a closing that ends the match and one that
// takes a side near the target without ending it.
constexpr int64_t HorasFinales[] = {1 * 7919, 5 * 7919, 6 * 7919, 8 * 7919, 27 * 7919, 38 * 7919};

TEST_P(FinalDelCierre, LoQueDiceDelMarcadorEsLoQueHaceLaMano) {
  const int16_t parejaQueAnota = GetParam();
  const std::regex consejo("sum(?:ar|en|aran) (\\d+) tantos?(.*?)\\. Por tanto, deberías cerrar con la");
  struct Promesa {
    int16_t mano, jugada;
    int tantos;
    std::string final;
    Marcador antes;
  };
  int comparados = 0, terminanPartida = 0;
  for (const int64_t hora : HorasFinales) {
    PartidaConPersona partida(hora);
    auto& juego = partida.juego;
    auto& p = juego.partida;
    juego.cfg.ParejaQueAnota = parejaQueAnota;
    juego.cfg.TantosPartida = 30;
    std::optional<Promesa> promesa;
    partida.Juega([&] {
      SumaTantos(juego);
      // The person sits at seat 4, on the side of TotalNosotros.
      const Marcador marcador{p.TotalNosotros, p.TotalEllos};
      if (p.ManoEnCurso) {
        if (p.JugadorTurno != 4) return true;
        promesa.reset();
        std::smatch m;
        if (std::regex_search(partida.ui.textoAnalisis, m, consejo))
          promesa = Promesa{p.NumMano, p.NumJugada, std::stoi(m[1]), m[2].str(), marcador};
        return true;
      }
      if (promesa && promesa->mano == p.NumMano && promesa->jugada == p.NumJugada && p.GanadorMano == 1) {
        ++comparados;
        const std::string donde = "hora " + std::to_string(hora) + ", mano " + std::to_string(p.NumMano) +
                                  ": \"" + promesa->final + "\" con " + std::to_string(promesa->antes.propios) +
                                  "-" + std::to_string(promesa->antes.ajenos) + " y luego " +
                                  std::to_string(marcador.propios) + "-" + std::to_string(marcador.ajenos);
        // The figure goes on the side that scores under the rule, and on it alone.
        const bool anotanRivales = parejaQueAnota == 2;
        EXPECT_EQ((anotanRivales ? marcador.ajenos - promesa->antes.ajenos
                                 : marcador.propios - promesa->antes.propios),
                  promesa->tantos)
            << donde;
        EXPECT_EQ((anotanRivales ? marcador.propios - promesa->antes.propios
                                 : marcador.ajenos - promesa->antes.ajenos),
                  0)
            << donde;
        const HechoDelCierre hecho{promesa->antes, marcador, juego.cfg.TantosPartida,
                                   std::max(marcador.propios, marcador.ajenos) >= juego.cfg.TantosPartida};
        terminanPartida += hecho.ganada;
        const auto final = std::find_if(std::begin(Finales), std::end(Finales),
                                        [&](const auto& f) { return promesa->final == f.texto; });
        if (final == std::end(Finales))
          ADD_FAILURE() << "final desconocido, " << donde;
        else
          EXPECT_TRUE(final->cumple(hecho)) << donde;
      }
      promesa.reset();
      return true;
    });
  }
  EXPECT_EQ(comparados, 10) << "las partidas elegidas ya no traen los cierres que se comparan";
  EXPECT_EQ(terminanPartida, 2) << "las partidas elegidas ya no se terminan con un cierre aconsejado";
}

INSTANTIATE_TEST_SUITE_P(CadaPareja, FinalDelCierre, ::testing::Values(int16_t{1}, int16_t{2}),
                         [](const auto& info) {
                           return std::string(info.param == 1 ? "AnotaLaGanadora" : "AnotaLaPerdedora");
                         });

}  // namespace
}  // namespace quirvano::prueba
