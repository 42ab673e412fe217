// The deal: counts and invariants over many seeds, the opening tile of a
// match's first hand, the limits that keep a deal possible, the manual deal.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "engine/manos_repartidas.h"
#include "engine/mesa_partida.h"
#include "engine/reparto.h"

namespace quirvano::prueba {
namespace {

class Reparto : public MesaPartida {
 protected:
  void SetUp() override {
    MesaPartida::SetUp();
    p.PartidaEnCurso = Cierto;
  }
};

TEST_F(Reparto, CadaFichaUnaVezYLasCuentasDeLasReglasConMuchasSemillas) {
  struct Caso {
    std::initializer_list<int> asientos;
    int16_t fichas, remanentes;
  };
  const Caso casos[] = {{{1, 2, 3, 4}, 7, 0}, {{1, 2, 4}, 9, 1}, {{2, 3, 4}, 7, 7},
                        {{1, 3}, 14, 0},     {{2, 4}, 7, 14},   {{1, 4}, 11, 6}};
  bool giradas = false;
  for (const auto& caso : casos) {
    Activa(caso.asientos);
    c.FichasPorJugador = caso.fichas;
    c.RemanentesMonton = caso.remanentes;
    for (int semilla = 1; semilla <= 40; ++semilla) {
      reloj.Avanza(semilla * 104729);
      p.NumMano = static_cast<int16_t>(semilla % 2);  // the first hand and later ones
      p.JugadorSalida = static_cast<int16_t>(*caso.asientos.begin());
      ASSERT_TRUE(ReparteMano(juego));
      ASSERT_TRUE(ui.faltas.empty()) << ui.faltas.front();
      EXPECT_EQ(p.FichasMonton, 28 - caso.fichas * static_cast<int>(caso.asientos.size()));
      EXPECT_EQ(p.NumJugada, 0);
      EXPECT_TRUE(p.ManoEnCurso);
      EXPECT_EQ(p.Jugadas.size(), 11u);
      EXPECT_EQ(p.JugadorTurno, p.JugadorSalida - juego.tablas.SignoSentido);
      EXPECT_EQ(c.EstadoJugador[p.JugadorSalida], 1);
      if (p.NumMano == 1) {
        // The first hand opens with the highest double dealt; with every
        // tile dealt that is the six double.
        EXPECT_EQ(p.FichaSalidaA, p.FichaSalidaB);
        EXPECT_EQ(BuscaJugadorConFicha(juego, p.FichaSalidaA, p.FichaSalidaB), p.JugadorSalida);
        if (p.FichasMonton == 0) {
          EXPECT_EQ(p.FichaSalidaA, 6);
        }
      } else {
        EXPECT_EQ(p.FichaSalidaA, Ninguno);
      }
      for (int j = 1; j <= 4; ++j)
        for (int h = 1; h <= p.HuecosMano[j]; ++h)
          giradas |= p.FichasJugador[j][h][1] < p.FichasJugador[j][h][2];
    }
  }
  EXPECT_TRUE(giradas);  // a random deal lies tiles either way round
}

// The hands of a random deal made in a fresh game whose clock of the day is
// moved on by hora milliseconds; its millisecond counter runs the same way.
std::string ManosRepartidasALaHora(int64_t hora) {
  RelojFalso reloj;
  reloj.CambiaHoraDelDia(hora);
  return ManosRepartidas(reloj);
}

TEST(RepartoAlAzar, LaSemillaEsLaHoraDelDiaAlMilisegundo) {
  const std::string ahora = ManosRepartidasALaHora(0);
  ASSERT_EQ(ahora.size(), 56u);
  EXPECT_EQ(ManosRepartidasALaHora(0), ahora) << "the same moment deals the same hands";
  EXPECT_NE(ManosRepartidasALaHora(1), ahora) << "one millisecond later deals others";
  EXPECT_NE(ManosRepartidasALaHora(3600000), ahora);
}

TEST_F(Reparto, LasReglasSeAjustanALosJugadoresActivos) {
  struct Caso {
    std::initializer_list<int> asientos;
    int16_t fichas, remanentes;
    int16_t jugadores, fichasAjustadas, remanentesAjustados;
  };
  const Caso casos[] = {
      {{1, 2, 3, 4}, 14, 20, 4, 7, 0},  // what two players allowed, kept for four
      {{1, 2, 4}, 9, 5, 3, 9, 1},
      {{1, 2, 4}, 3, 0, 3, 7, 0},
      {{2, 4}, 14, 3, 2, 14, 0},
      {{2, 4}, 7, 14, 2, 7, 14},
  };
  for (const auto& caso : casos) {
    Activa(caso.asientos);
    c.NumJugadores = 4;  // stale
    c.FichasPorJugador = caso.fichas;
    c.RemanentesMonton = caso.remanentes;
    AjustaReglasReparto(juego);
    EXPECT_EQ(c.NumJugadores, caso.jugadores);
    EXPECT_EQ(c.FichasPorJugador, caso.fichasAjustadas);
    EXPECT_EQ(c.RemanentesMonton, caso.remanentesAjustados);
  }
  // A deal with rules left for fewer players still deals whole hands.
  Activa({1, 2, 3, 4});
  c.FichasPorJugador = 14;
  c.RemanentesMonton = 14;
  p.NumMano = 0;
  ASSERT_TRUE(ReparteMano(juego));
  EXPECT_TRUE(ui.faltas.empty());
  EXPECT_EQ(p.FichasMonton, 0);
}

TEST_F(Reparto, SinDosJugadoresActivosNoHayPartida) {
  Activa({3});
  ComienzaPartida(juego);
  EXPECT_FALSE(p.PartidaEnCurso);
  EXPECT_EQ(p.NumMano, 0);
  EXPECT_EQ(ui.repartos, 0);
}

TEST_F(Reparto, FichaDeSalidaSinDoblesLaDeMasPuntosYElEmpateAlPrimerPaloMayor) {
  struct Caso {
    std::pair<int16_t, int16_t> asiento1, asiento3;
    int16_t a, b;
  };
  const Caso casos[] = {
      {{6, 3}, {5, 4}, 6, 3},  // 5 is not greater than 6: the first stays
      {{4, 5}, {6, 3}, 6, 3},  // 6 is greater than 4: the later one replaces it
      {{3, 6}, {5, 4}, 5, 4},
      {{2, 1}, {6, 0}, 6, 0},  // the higher sum wins
  };
  Activa({1, 3});
  c.FichasPorJugador = 1;
  p.NumMano = 1;
  for (const auto& caso : casos) {
    p.FichasJugador[1][1] = {0, caso.asiento1.first, caso.asiento1.second, EnMano};
    p.FichasJugador[3][1] = {0, caso.asiento3.first, caso.asiento3.second, EnMano};
    HallaFichaSalida(juego);
    EXPECT_EQ(p.FichaSalidaA, caso.a);
    EXPECT_EQ(p.FichaSalidaB, caso.b);
  }
  p.FichasJugador[3][1] = {0, 1, 1, EnMano};  // any double wins
  HallaFichaSalida(juego);
  EXPECT_EQ(p.FichaSalidaA, 1);
  EXPECT_EQ(p.FichaSalidaB, 1);
  p.NumMano = 2;
  HallaFichaSalida(juego);
  EXPECT_EQ(p.FichaSalidaA, -1);
}

// The pile handler of the table: the tiles of the pile, in order, to the
// active seats in turn, higher pip first.
void RepartePilaAMano(Juego& juego, int cuantas) {
  auto& p = juego.partida;
  for (int16_t n = 28; n >= 1 && cuantas > 0; --n) {
    const int16_t a = HallaPaloMayor(n), b = HallaPaloMenor(n);
    if (p.FichasPorRepartir[a][b] != -1) continue;
    for (int16_t j = 1; j <= 4; ++j) {
      if (juego.cfg.EstadoJugador[j] != 1 || p.FichasEnMano[j] >= juego.cfg.FichasPorJugador) continue;
      const int hueco = ++p.FichasEnMano[j];
      p.FichasJugador[j][hueco] = {0, a, b, EnMano};
      p.FichasPorRepartir[a][b] = 0;
      --cuantas;
      break;
    }
  }
}

TEST_F(Reparto, ManualEsperaLasFichasYPoneElRestoEnElMonton) {
  Activa({1, 4});
  c.SistemaReparto = 1;
  p.NumMano = 0;
  ui.acciones.push_back([&] { EXPECT_TRUE(p.RepartoEnCurso); RepartePilaAMano(juego, 5); });
  ui.acciones.push_back([&] { RepartePilaAMano(juego, 9); });
  ASSERT_TRUE(ReparteMano(juego));
  EXPECT_FALSE(p.RepartoEnCurso);
  EXPECT_TRUE(ui.faltas.empty()) << ui.faltas.front();
  EXPECT_EQ(p.FichasMonton, 14);
  EXPECT_EQ(p.FichaSalidaA, 6);  // the six double went to seat 1
  EXPECT_EQ(p.JugadorSalida, 1);
  EXPECT_EQ(ui.llamadasEventos, 2);
}

TEST_F(Reparto, ManualPasadoAAleatorioRepiteElRepartoConElMismoNumero) {
  c.SistemaReparto = 1;
  p.NumMano = 4;
  ui.acciones.push_back([&] { RepartePilaAMano(juego, 3); });
  ui.acciones.push_back([&] { c.SistemaReparto = 2; });
  ASSERT_TRUE(ReparteMano(juego));
  EXPECT_EQ(p.NumMano, 5);
  EXPECT_TRUE(ui.faltas.empty());
  EXPECT_FALSE(p.RepartoEnCurso);
}

TEST_F(Reparto, ManualAbandonadoCuandoLaPartidaTermina) {
  c.SistemaReparto = 1;
  p.NumMano = 0;
  ui.acciones.push_back([&] { p.PartidaEnCurso = Falso; });
  EXPECT_FALSE(ReparteMano(juego));
  EXPECT_FALSE(p.RepartoEnCurso);
  EXPECT_FALSE(p.ManoEnCurso);
}

}  // namespace
}  // namespace quirvano::prueba
