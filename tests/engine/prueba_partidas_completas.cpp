// Whole matches between computer players in every mode, checked after every
// move and every deal by the watching interface.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/final_mano.h"
#include "engine/mesa_partida.h"

namespace quirvano::prueba {
namespace {

// Configura copies these fields one to one into the configuration. Seats listed in asientos play,
// and every other seat gets state 2.
struct Modo {
  const char* nombre;
  int16_t ModoJuego;
  std::vector<int> asientos;
  int16_t FichasPorJugador, RemanentesMonton;
  int16_t SistemaAnotacion, PuntosQueSeAnotan, ParejaQueAnota;
  int16_t GanadorEmpate, SalidaEmpate, TurnoSalida, PrimeraMano, CincoDobles;
  int16_t TantosPartida;
  int16_t SentidoJuego;
};

// Lets gtest print a Modo by its name instead of its raw bytes.
void PrintTo(const Modo& m, std::ostream* os) { *os << m.nombre; }

class PartidasCompletas : public MesaPartida, public ::testing::WithParamInterface<Modo> {
 protected:
  void Configura(const Modo& m) {
    c.ModoJuego = m.ModoJuego;
    // Every seat is reset before the listed ones are marked active.
    for (int j = 1; j <= 4; ++j) c.EstadoJugador[j] = 2;
    for (int j : m.asientos) c.EstadoJugador[j] = 1;
    c.FichasPorJugador = m.FichasPorJugador;
    c.RemanentesMonton = m.RemanentesMonton;
    c.SistemaAnotacion = m.SistemaAnotacion;
    c.PuntosQueSeAnotan = m.PuntosQueSeAnotan;
    c.ParejaQueAnota = m.ParejaQueAnota;
    c.GanadorEmpate = m.GanadorEmpate;
    c.SalidaEmpate = m.SalidaEmpate;
    c.TurnoSalida = m.TurnoSalida;
    c.PrimeraMano = m.PrimeraMano;
    c.CincoDobles = m.CincoDobles;
    c.TantosPartida = m.TantosPartida;
    c.SentidoJuego = m.SentidoJuego;
    // SentidoJuego 1 maps to +1, and any other value maps to -1.
    juego.tablas.SignoSentido = m.SentidoJuego == 1 ? 1 : -1;
  }

  // Whether the totals of hands 1 to `hasta` reach the target.
  bool AlcanzaObjetivo(int hasta) {
    // SumaTantos sums hands up to NumMano, so NumMano is set to `hasta` for the call and restored
    // afterwards.
    const int16_t mano = p.NumMano;
    p.NumMano = static_cast<int16_t>(hasta);
    SumaTantos(juego);
    p.NumMano = mano;
    // Pairs mode compares the two team totals, and every other mode checks each seat's total.
    if (c.ModoJuego == 1) return p.TotalNosotros >= c.TantosPartida || p.TotalEllos >= c.TantosPartida;
    for (int j = 1; j <= 4; ++j)
      if (p.TotalJugador[j] >= c.TantosPartida) return true;
    return false;
  }
};

TEST_P(PartidasCompletas, CadaPartidaCumpleLasReglasYTerminaEnSuObjetivo) {
  const Modo& m = GetParam();
  constexpr int Partidas = 24;
  for (int semilla = 1; semilla <= Partidas; ++semilla) {
    Configura(m);
    // The fake clock moves on by 7919 times the seed before each match.
    reloj.Avanza(semilla * 7919);
    ComienzaPartida(juego);
    // faltas collects rule breaks spotted by the watching interface, and the first one is printed.
    ASSERT_TRUE(ui.faltas.empty()) << m.nombre << " semilla " << semilla << ": " << ui.faltas.front();
    EXPECT_FALSE(p.PartidaEnCurso);
    EXPECT_EQ(p.BuclesActivos, 0);
    // The match ended at the first hand after which the target was reached.
    EXPECT_TRUE(AlcanzaObjetivo(p.NumMano)) << m.nombre << " semilla " << semilla;
    EXPECT_FALSE(AlcanzaObjetivo(p.NumMano - 1)) << m.nombre << " semilla " << semilla;
  }
  // Moves counted across all 24 matches must average more than ten per match.
  EXPECT_GT(ui.jugadas, Partidas * 10);
  // Every match was kept in the history, one whole record each.
  EXPECT_EQ(std::filesystem::file_size(carpeta / "QUIRV34.HIS"), 63u * Partidas);
}

// Each instantiated test is named after its mode's nombre.
INSTANTIATE_TEST_SUITE_P(
    Modos, PartidasCompletas,
    ::testing::Values(
        Modo{"Parejas4Decenas", 1, {1, 2, 3, 4}, 7, 0, 1, 1, 1, 1, 1, 1, 1, 1, 25, 1},
        Modo{"Parejas4UnidadesPerdedora", 1, {1, 2, 3, 4}, 7, 0, 2, 2, 2, 2, 2, 4, 2, 2, 100, 2},
        Modo{"Parejas4Ganadora", 1, {1, 2, 3, 4}, 7, 0, 1, 1, 1, 3, 1, 3, 1, 2, 15, 1},
        Modo{"Parejas4Elegir", 1, {1, 2, 3, 4}, 7, 0, 1, 1, 1, 1, 1, 2, 1, 1, 15, 2},
        Modo{"Parejas3", 1, {1, 2, 4}, 9, 1, 1, 1, 1, 1, 1, 1, 1, 1, 15, 1},
        Modo{"Parejas2Ganadora", 1, {2, 3}, 7, 4, 2, 1, 1, 2, 1, 3, 2, 2, 80, 1},
        Modo{"Individual4", 2, {1, 2, 3, 4}, 7, 0, 1, 1, 1, 1, 1, 1, 1, 1, 15, 1},
        Modo{"Individual4Ganador", 2, {1, 2, 3, 4}, 7, 0, 2, 1, 1, 2, 2, 3, 2, 2, 150, 2},
        Modo{"Individual3", 2, {1, 3, 4}, 8, 2, 1, 1, 1, 2, 1, 3, 1, 1, 20, 1},
        Modo{"Individual3Elegir", 2, {2, 3, 4}, 7, 7, 2, 1, 1, 1, 2, 2, 2, 2, 100, 2},
        Modo{"Individual2", 2, {1, 4}, 7, 0, 1, 1, 1, 1, 1, 1, 1, 2, 20, 1},
        Modo{"Individual2Catorce", 2, {2, 4}, 14, 0, 2, 1, 1, 3, 1, 3, 2, 1, 150, 2},
        Modo{"Individual2Remanentes", 2, {1, 2}, 10, 8, 1, 1, 1, 1, 2, 1, 1, 1, 20, 1}),
    [](const ::testing::TestParamInfo<Modo>& info) { return std::string(info.param.nombre); });

}  // namespace
}  // namespace quirvano::prueba
