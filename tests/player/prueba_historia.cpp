// The walk over the hand's records: the table's bookkeeping, what passes,
// draws and forced plays tell, the preferences and their rankings.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "engine/mesa_partida.h"
#include "player/antecedentes.h"
#include "player/eleccion.h"
#include "player/mano_jugada.h"

namespace quirvano {
namespace {

using prueba::Paso;
using prueba::Robo;

// Each hand dealt in full and played through the engine; the walk is read
// at level 50 by the seat whose turn the moves reach.
class Historia : public prueba::ManoJugada {
 protected:
  void Analiza() {
    juego.cfg.NivelJugador[juego.partida.JugadorTurno] = 50;
    AnalizaAntecedentes(juego);
  }
};

// Seat 3 opens 5/0 and seat 4 lays 0/0 on it; seat 1 lays 5/4, seat 2
// passes, seat 3 lays 4/6 and seat 4 0/6, squaring the chain to 6. Seat 1,
// with nothing else for a 6, lays 6/1; seat 2 lays 1/1 on it, a double that
// opens nothing, and seat 3, with a choice, 6/3 on the other end.
TEST_F(Historia, LaMesaLosAbridoresYLosExtremosForzados) {
  Reparte(3,
          {{3, 5}, {3, 3}, {5, 4}, {1, 6}, {3, 1}, {4, 2}, {0, 4}},
          {{2, 2}, {2, 5}, {1, 2}, {1, 1}, {6, 6}, {2, 3}, {2, 6}},
          {{5, 1}, {0, 3}, {3, 6}, {5, 5}, {5, 0}, {6, 4}, {5, 6}},
          {{2, 0}, {1, 0}, {4, 4}, {3, 4}, {1, 4}, {0, 0}, {6, 0}});
  Juega({{5, 0}, {0, 0}, {5, 4}, Paso, {4, 6}, {0, 6}, {6, 1, 2}, {1, 1}, {6, 3}});
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_EQ(juego.partida.JugadorTurno, 4);
  Analiza();
  const auto& con = juego.con;

  std::array<int16_t, 7> enMesa{};
  const std::array<int, 8> jugadas{HallaNumeroFicha(5, 0), HallaNumeroFicha(0, 0), HallaNumeroFicha(5, 4),
                                   HallaNumeroFicha(6, 4), HallaNumeroFicha(6, 0), HallaNumeroFicha(6, 1),
                                   HallaNumeroFicha(1, 1), HallaNumeroFicha(6, 3)};
  for (int f = 1; f <= 28; ++f) {
    const int16_t a = HallaPaloMayor(static_cast<int16_t>(f));
    const int16_t b = HallaPaloMenor(static_cast<int16_t>(f));
    const bool jugada = std::find(jugadas.begin(), jugadas.end(), f) != jugadas.end();
    EXPECT_EQ(con.FichaEnMesa[f], jugada ? Cierto : Falso) << f;
    if (!jugada) continue;
    for (int s = 1; s <= 4; ++s) EXPECT_EQ(con.AtribucionFicha[s][f], 0) << s << " " << f;
    ++enMesa[a];
    if (a != b) ++enMesa[b];
  }
  EXPECT_EQ(con.PaloEnMesa, (PorPalo{3, 2, 0, 1, 2, 2, 4}));
  EXPECT_EQ(enMesa, con.PaloEnMesa);
  EXPECT_EQ(con.AbridorExtremo[1], 3);
  EXPECT_EQ(con.AbridorExtremo[2], 1);
  EXPECT_EQ(con.ExtremoForzado[1], Falso);
  EXPECT_EQ(con.ExtremoForzado[2], Cierto);
  EXPECT_EQ(con.PaloIgualado[4][6], Cierto);
  EXPECT_EQ(con.PaloIgualado[1][1], Falso);
  // The viewpoint's own row stays exact: its tiles still in hand only.
  EXPECT_EQ(Atribucion(4, 4, 4), 3);
  EXPECT_EQ(Atribucion(4, 6, 0), 0);
  EXPECT_EQ(Atribucion(4, 0, 0), 0);
}

// Seat 3 opens 6/6 and seat 4, without a 6, passes: both ends are still the
// opener's. Seat 1's 6/5 makes him the opener of its end.
TEST_F(Historia, AntesDeCualquierFichaMixtaAmbosExtremosSonDelQueSale) {
  Reparte(3,
          {{6, 5}, {4, 3}, {4, 4}, {5, 0}, {5, 1}, {5, 2}, {5, 3}},
          {{5, 4}, {5, 5}, {6, 0}, {6, 1}, {6, 2}, {6, 3}, {6, 4}},
          {{6, 6}, {3, 1}, {3, 2}, {3, 3}, {4, 0}, {4, 1}, {4, 2}},
          {{0, 0}, {1, 0}, {1, 1}, {2, 0}, {2, 1}, {2, 2}, {3, 0}});
  Juega({{6, 6}, Paso});
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_EQ(juego.partida.JugadorTurno, 1);
  Analiza();
  EXPECT_EQ(juego.con.AbridorExtremo[1], 3);
  EXPECT_EQ(juego.con.AbridorExtremo[2], 3);
  Juega({{6, 5}});
  ASSERT_FALSE(HasFatalFailure());
  const int16_t e = juego.partida.Jugadas[3][6];
  ASSERT_TRUE(e == 1 || e == 2);
  Analiza();
  EXPECT_EQ(juego.con.AbridorExtremo[e], 1);
  EXPECT_EQ(juego.con.AbridorExtremo[3 - e], 3);
}

// Seat 4 squares the chain to 1 with 0/1 at move 6 and again with 3/1 at
// move 10: the second undoes the mark.
TEST_F(Historia, IgualarDosVecesAlMismoPaloDeshaceLaMarca) {
  Reparte(3,
          {{4, 5}, {4, 1}, {0, 0}, {3, 0}, {3, 4}, {5, 6}, {6, 2}},
          {{3, 6}, {1, 6}, {2, 0}, {5, 0}, {4, 6}, {3, 3}, {5, 1}},
          {{5, 5}, {4, 4}, {2, 5}, {2, 2}, {2, 1}, {6, 0}, {3, 5}},
          {{2, 4}, {0, 1}, {0, 4}, {2, 3}, {1, 3}, {1, 1}, {6, 6}});
  Juega({{2, 1}, {2, 4}, {4, 1}, {1, 6}, {6, 0}, {0, 1}});
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_EQ(juego.partida.JugadorTurno, 1);
  Analiza();
  EXPECT_EQ(juego.con.PaloIgualado[4][1], Cierto);
  Juega({Paso, {1, 5}, {5, 3}, {3, 1}});
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_EQ(juego.partida.JugadorTurno, 1);
  Analiza();
  EXPECT_EQ(juego.con.PaloIgualado[4][1], Falso);
}

// Six mixed 1s are laid by move 13 and seat 4 holds 1/1.
TEST_F(Historia, QuienTieneSeguroUnDobleAhorcadoQuedaMarcado) {
  Reparte(3,
          {{0, 0}, {1, 2}, {3, 6}, {2, 3}, {5, 5}, {1, 6}, {6, 4}},
          {{5, 4}, {4, 4}, {4, 2}, {2, 6}, {0, 1}, {5, 2}, {6, 0}},
          {{4, 0}, {3, 0}, {3, 3}, {2, 2}, {3, 1}, {6, 6}, {4, 3}},
          {{2, 0}, {5, 3}, {6, 5}, {1, 5}, {1, 1}, {1, 4}, {0, 5}});
  Juega({{4, 0}, {4, 1}, {1, 6}, {0, 1}, {1, 3}, {3, 5}, {6, 4}, {4, 5}, Paso, {5, 1}, {1, 2}, {2, 6}, {6, 6}});
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_EQ(juego.partida.JugadorTurno, 4);
  Analiza();
  EXPECT_EQ(juego.con.PaloEnMesa[1], 6);
  EXPECT_EQ(juego.con.TieneDobleAhorcado, (PorJugador{0, 0, 0, 0, Cierto}));
}

// The imposed 6/6 of the first hand says little; a chosen opening says a lot.
TEST_F(Historia, PreferenciasDeLaSalida) {
  struct Caso {
    int16_t mano;
    Mano abridor;
    int16_t a, b;
    int16_t prefA, prefB;
  };
  const Mano otras[] = {{{0, 0}, {1, 0}, {1, 1}, {2, 0}, {2, 1}, {2, 2}, {3, 0}},
                        {{3, 1}, {3, 2}, {4, 0}, {4, 1}, {4, 2}, {4, 3}, {4, 4}},
                        {{5, 0}, {5, 1}, {5, 2}, {5, 4}, {5, 5}, {6, 0}, {6, 1}}};
  const Caso casos[] = {{1, {{6, 6}, {6, 2}, {6, 3}, {6, 4}, {6, 5}, {5, 3}, {3, 3}}, 6, 6, 2, 2},
                        {2, {{6, 6}, {6, 2}, {6, 3}, {6, 4}, {6, 5}, {5, 3}, {3, 3}}, 6, 6, 10, 10},
                        {2, {{6, 6}, {6, 2}, {6, 3}, {6, 4}, {6, 5}, {5, 3}, {3, 3}}, 5, 3, 5, 5}};
  for (const auto& k : casos) {
    SCOPED_TRACE(testing::Message() << k.mano << " " << k.a << "/" << k.b);
    SetUp();
    ManoTutor::Reparte(k.abridor, otras[0], otras[1], otras[2], 1, 50, k.mano);
    Juega({{k.a, k.b}});
    ASSERT_FALSE(HasFatalFailure());
    Analiza();
    EXPECT_EQ(juego.con.PreferenciaPalo[1][k.a], k.prefA);
    EXPECT_EQ(juego.con.PreferenciaPalo[1][k.b], k.prefB);
  }
}

// Seat 2 opens 5/5 and seat 3, without a 5, passes.
TEST_F(Historia, UnPaseSobreDosCincosRestaUnaVez) {
  Reparte(2,
          {{5, 1}, {6, 1}, {6, 2}, {6, 3}, {6, 4}, {6, 5}, {6, 6}},
          {{5, 5}, {3, 1}, {3, 2}, {3, 3}, {4, 0}, {4, 1}, {4, 2}},
          {{0, 0}, {1, 0}, {1, 1}, {2, 0}, {2, 1}, {2, 2}, {3, 0}},
          {{4, 3}, {4, 4}, {5, 0}, {5, 2}, {5, 3}, {5, 4}, {6, 0}});
  Juega({{5, 5}, Paso});
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_EQ(juego.partida.JugadorTurno, 4);
  Analiza();
  const auto& con = juego.con;
  EXPECT_EQ(con.PreferenciaPalo[3][5], -4);
  EXPECT_EQ(con.FalloConocido[3][5], Cierto);
  EXPECT_EQ(con.FalloConocido[3][0], Falso);
  // Seat 3 no longer may hold a 5 that others may hold.
  EXPECT_EQ(Atribucion(3, 5, 1), 0);
  EXPECT_EQ(Atribucion(1, 5, 1), 2);
  // The rankings are those of the last play: the pass is not in them yet.
  EXPECT_EQ(con.PalosPreferidos[3], (PorRango{0, 6, 5, 4, 3, 2, 1, 0}));
  EXPECT_EQ(con.PalosPreferidos[2], (PorRango{0, 5, 6, 4, 3, 2, 1, 0}));
}

// Two players: seat 1 opens 5/3, and seat 2, without a 5 or a 3, draws 6/6,
// 4/0 and 2/1 and passes with the boneyard down to the eleven that stay.
TEST_F(Historia, SoloElPrimerRoboDeUnaRachaDiceAlgo) {
  juego.cfg.RemanentesMonton = 11;
  Reparte(1, {{5, 3}, {3, 0}, {3, 1}, {3, 2}, {3, 3}, {4, 3}, {5, 0}},
          {{0, 0}, {1, 0}, {1, 1}, {2, 0}, {2, 2}, {4, 1}, {4, 2}}, {}, {},
          {{4, 4}, {5, 1}, {5, 2}, {5, 4}, {5, 5}, {6, 0}, {6, 1}, {6, 2}, {6, 3}, {6, 4}, {6, 5}, {2, 1}, {4, 0},
           {6, 6}});
  Juega({{5, 3}, Robo, Robo, Robo, Paso});
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_EQ(juego.partida.JugadorTurno, 1);
  Analiza();
  EXPECT_EQ(juego.con.PreferenciaPalo[2][5], -4);
  EXPECT_EQ(juego.con.PreferenciaPalo[2][3], -4);
  EXPECT_EQ(juego.con.FalloConocido[2][3], Cierto);
}

// Seat 1 opens 6/5; seat 2 lays 5/2 with a choice (-2 on 5, +3 on 2); seat
// 3 lays 2/2 with a choice at move 3 (+1); seat 4, with nothing else for a 6
// or a 2, lays 6/1 (-4 on both ends he faced); seat 1 lays 1/0 with a choice
// at move 5 (-2 on the 1 covered, +3 on the 0 put up).
TEST_F(Historia, PreferenciasDeLasJugadasSiguientes) {
  Reparte(1,
          {{6, 5}, {1, 0}, {1, 1}, {4, 3}, {4, 4}, {5, 0}, {5, 1}},
          {{5, 2}, {5, 4}, {5, 3}, {5, 5}, {6, 0}, {6, 2}, {6, 3}},
          {{2, 2}, {2, 0}, {2, 1}, {2, 3}, {2, 4}, {6, 4}, {6, 6}},
          {{6, 1}, {0, 0}, {3, 0}, {3, 1}, {3, 3}, {4, 0}, {4, 1}});
  Juega({{6, 5}, {5, 2}, {2, 2}, {6, 1}, {1, 0}});
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_EQ(juego.partida.JugadorTurno, 2);
  Analiza();
  const auto& pref = juego.con.PreferenciaPalo;
  EXPECT_EQ(pref[2][5], -2);
  EXPECT_EQ(pref[2][2], 3);
  EXPECT_EQ(pref[3][2], 1);
  EXPECT_EQ(pref[4][2], -4);
  EXPECT_EQ(pref[4][6], -4);
  EXPECT_EQ(pref[1][1], -2);
  EXPECT_EQ(pref[1][0], 3);
  EXPECT_EQ(pref[1][6], 5);
  // Side 1 is the viewpoint's: seats 2 and 4.
  EXPECT_EQ(juego.con.PalosPreferidosPareja[1][1], 4);
  EXPECT_EQ(juego.con.PalosPreferidosPareja[2][1], 6);
}

// Whole computer-only matches: at every turn the analysis of the seat on
// turn must see the table as it really stands.
class HistoriaDePartidaReal : public prueba::MesaPartida {
 protected:
  int comprobadas = 0;

  void CompruebaTablas() {
    EligeJugada(juego);
    const auto& con = juego.con;
    std::array<bool, 29> enMesa{};
    for (int s = 1; s <= 4; ++s)
      for (int h = 1; h <= p.HuecosMano[s]; ++h)
        if (p.FichasJugador[s][h][CampoEstado] == FichaJugada)
          enMesa[HallaNumeroFicha(p.FichasJugador[s][h][1], p.FichasJugador[s][h][2])] = true;
    PorPalo porPalo{};
    for (int f = 1; f <= 28; ++f) {
      ASSERT_EQ(con.FichaEnMesa[f], enMesa[f] ? Cierto : Falso) << "ficha " << f;
      if (!enMesa[f]) continue;
      for (int s = 1; s <= 4; ++s) ASSERT_EQ(con.AtribucionFicha[s][f], 0) << s << " " << f;
      const int a = HallaPaloMayor(static_cast<int16_t>(f));
      const int b = HallaPaloMenor(static_cast<int16_t>(f));
      ++porPalo[a];
      if (a != b) ++porPalo[b];
    }
    ASSERT_EQ(con.PaloEnMesa, porPalo);

    // Each end: the last mixed tile laid on it names its opener and whether
    // it was forced; before any, the opener of the hand holds both ends.
    for (int e = 1; e <= 2; ++e) {
      int16_t abridor = p.Jugadas[1][0];
      int16_t forzado = Falso;
      bool ultimaVista = false;
      for (int k = p.NumJugada - 1; k >= 1; --k) {
        const Jugada& r = p.Jugadas[k];
        if (r[6] != e) continue;
        // The last tile on this arm shows the end's pip.
        if (!ultimaVista) {
          ASSERT_EQ(r[5], p.Extremos[e]) << "extremo " << e;
        }
        ultimaVista = true;
        if (r[20] == 0) continue;
        abridor = r[0];
        forzado = r[7] == 0 ? Cierto : Falso;
        break;
      }
      ASSERT_EQ(con.AbridorExtremo[e], abridor) << "extremo " << e;
      ASSERT_EQ(con.ExtremoForzado[e], forzado) << "extremo " << e;
    }
    ++comprobadas;
  }

  void Juega(int partidas) {
    ui.accionPorDefecto = [this] {
      if (p.ManoEnCurso && !p.RepartoEnCurso && p.NumJugada >= 2 && !HasFatalFailure())
        CompruebaTablas();
      AccionHabitual();
    };
    for (int semilla = 1; semilla <= partidas && !HasFatalFailure(); ++semilla) {
      reloj.Avanza(semilla * 7919);
      ComienzaPartida(juego);
      ASSERT_TRUE(ui.faltas.empty()) << ui.faltas.front();
    }
  }
};

TEST_F(HistoriaDePartidaReal, ParejasConCuatro) {
  c.TantosPartida = 50;
  Juega(3);
  EXPECT_GT(comprobadas, 100);
}

TEST_F(HistoriaDePartidaReal, DosJugadoresConRobos) {
  Activa({1, 4});
  c.ModoJuego = 2;
  c.FichasPorJugador = 7;
  c.RemanentesMonton = 0;
  c.TantosPartida = 50;
  Juega(3);
  EXPECT_GT(comprobadas, 50);
}

}  // namespace
}  // namespace quirvano
