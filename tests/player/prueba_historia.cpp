// The walk over the hand's records: the table's bookkeeping, what passes,
// draws and forced plays tell, the preferences and their rankings.

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/mesa_partida.h"
#include "player/antecedentes.h"
#include "player/eleccion.h"
#include "player/mesa_prueba.h"

namespace quirvano {
namespace {

class Historia : public prueba::MesaPrueba {};

TEST_F(Historia, LaMesaLosAbridoresYLosExtremosForzados) {
  auto& p = juego.partida;
  const auto& con = juego.con;
  p.JugadorSalida = 1;
  DaMano(4, {{3, 2}, {6, 6}, {1, 0}, {4, 4}, {4, 0}, {6, 1}, {5, 1}});
  Juega(1, 5, 3, false);  // ends 3 and 5
  Juega(2, 3, 3);         // a double opens nothing
  Juega(3, 5, 2, false);  // end 2 shows 2, laid without a choice
  Juega(4, 3, 2);         // end 1 shows 2 too: the viewpoint squares the chain
  Pasa(1);
  Juega(2, 2, 6);  // end 1 shows 6
  p.JugadorTurno = 4;
  AnalizaAntecedentes(juego);

  std::array<int16_t, 7> enMesa{};
  for (int f = 1; f <= 28; ++f) {
    const int16_t a = HallaPaloMayor(static_cast<int16_t>(f));
    const int16_t b = HallaPaloMenor(static_cast<int16_t>(f));
    const bool jugada = f == HallaNumeroFicha(5, 3) || f == HallaNumeroFicha(3, 3) ||
                        f == HallaNumeroFicha(5, 2) || f == HallaNumeroFicha(3, 2) ||
                        f == HallaNumeroFicha(6, 2);
    EXPECT_EQ(con.FichaEnMesa[f], jugada ? Cierto : Falso) << f;
    if (!jugada) continue;
    for (int s = 1; s <= 4; ++s) EXPECT_EQ(con.AtribucionFicha[s][f], 0) << s << " " << f;
    ++enMesa[a];
    if (a != b) ++enMesa[b];
  }
  EXPECT_EQ(con.PaloEnMesa, (PorPalo{0, 0, 3, 3, 0, 2, 1}));
  EXPECT_EQ(enMesa, con.PaloEnMesa);
  EXPECT_EQ(con.AbridorExtremo[1], 2);
  EXPECT_EQ(con.AbridorExtremo[2], 3);
  EXPECT_EQ(con.ExtremoForzado[1], Falso);
  EXPECT_EQ(con.ExtremoForzado[2], Cierto);
  EXPECT_EQ(con.PaloIgualado[4][2], Cierto);
  EXPECT_EQ(con.PaloIgualado[2][6], Falso);
  // The viewpoint's own row stays exact: its tiles still in hand only.
  EXPECT_EQ(Atribucion(4, 6, 6), 3);
  EXPECT_EQ(Atribucion(4, 3, 2), 0);
}

TEST_F(Historia, AntesDeCualquierFichaMixtaAmbosExtremosSonDelQueSale) {
  auto& p = juego.partida;
  p.JugadorSalida = 3;
  p.JugadorTurno = 1;
  Juega(3, 6, 6);
  Juega(4, 6, 6);  // a stale double on top changes nothing either
  AnalizaAntecedentes(juego);
  EXPECT_EQ(juego.con.AbridorExtremo[1], 3);
  EXPECT_EQ(juego.con.AbridorExtremo[2], 3);
  Juega(1, 6, 5);
  AnalizaAntecedentes(juego);
  EXPECT_EQ(juego.con.AbridorExtremo[1], 1);
  EXPECT_EQ(juego.con.AbridorExtremo[2], 3);
}

TEST_F(Historia, IgualarDosVecesAlMismoPaloDeshaceLaMarca) {
  auto& p = juego.partida;
  p.JugadorSalida = 1;
  Juega(1, 4, 1);  // ends 1 and 4
  Juega(2, 1, 4);  // both ends 4
  p.JugadorTurno = 4;
  AnalizaAntecedentes(juego);
  EXPECT_EQ(juego.con.PaloIgualado[2][4], Cierto);
  Juega(3, 4, 0);  // ends 0 and 4
  Juega(4, 0, 2);  // ends 2 and 4
  Pasa(1);
  Juega(2, 2, 4);  // both ends 4 again
  AnalizaAntecedentes(juego);
  EXPECT_EQ(juego.con.PaloIgualado[2][4], Falso);
}

TEST_F(Historia, QuienTieneSeguroUnDobleAhorcadoQuedaMarcado) {
  auto& p = juego.partida;
  p.JugadorSalida = 1;
  DaMano(4, {{6, 6}, {1, 1}});
  p.JugadorTurno = 4;
  // Seats 1 to 3 lay the six mixed 6s; the viewpoint holds 6-6.
  int16_t jugador = 1;
  for (int16_t otro : {0, 1, 2, 3, 4, 5}) {
    Juega(jugador, 6, otro, true, 0, 1);
    jugador = static_cast<int16_t>(jugador % 3 + 1);
  }
  AnalizaAntecedentes(juego);
  EXPECT_EQ(juego.con.PaloEnMesa[6], 6);
  EXPECT_EQ(juego.con.TieneDobleAhorcado, (PorJugador{0, 0, 0, 0, Cierto}));
}

TEST_F(Historia, PreferenciasDeLaSalida) {
  struct Caso {
    int16_t mano, a, b;
    int16_t prefA, prefB;
  };
  // The imposed 6/6 of the first hand says little; a chosen opening says a lot.
  const Caso casos[] = {{1, 6, 6, 2, 2}, {2, 6, 6, 10, 10}, {2, 5, 3, 5, 5}};
  for (const auto& k : casos) {
    SetUp();
    juego.partida.NumMano = k.mano;
    juego.partida.JugadorSalida = 1;
    Juega(1, k.a, k.b, false);
    AnalizaAntecedentes(juego);
    EXPECT_EQ(juego.con.PreferenciaPalo[1][k.a], k.prefA) << k.mano << " " << k.a << "/" << k.b;
    EXPECT_EQ(juego.con.PreferenciaPalo[1][k.b], k.prefB) << k.mano << " " << k.a << "/" << k.b;
  }
}

TEST_F(Historia, UnPaseSobreDosCincosRestaUnaVez) {
  auto& p = juego.partida;
  p.JugadorSalida = 1;
  Juega(1, 5, 5);
  Pasa(2);
  AnalizaAntecedentes(juego);
  const auto& con = juego.con;
  EXPECT_EQ(con.PreferenciaPalo[2][5], -4);
  EXPECT_EQ(con.FalloConocido[2][5], Cierto);
  EXPECT_EQ(con.FalloConocido[2][0], Falso);
  // Seat 2 no longer may hold a 5 that others may hold.
  EXPECT_EQ(Atribucion(2, 5, 1), 0);
  EXPECT_EQ(Atribucion(3, 5, 1), 2);
  // The rankings are those of the last play: the pass is not in them yet.
  EXPECT_EQ(con.PalosPreferidos[2], (PorRango{0, 6, 5, 4, 3, 2, 1, 0}));
  EXPECT_EQ(con.PalosPreferidos[1], (PorRango{0, 5, 6, 4, 3, 2, 1, 0}));
}

TEST_F(Historia, SoloElPrimerRoboDeUnaRachaDiceAlgo) {
  auto& p = juego.partida;
  p.JugadorSalida = 1;
  Juega(1, 5, 3);  // ends 3 and 5
  Roba(2, 6, 6);
  Roba(2, 4, 0);
  Roba(2, 2, 1);
  Pasa(2);
  AnalizaAntecedentes(juego);
  EXPECT_EQ(juego.con.PreferenciaPalo[2][5], -4);
  EXPECT_EQ(juego.con.PreferenciaPalo[2][3], -4);
  EXPECT_EQ(juego.con.FalloConocido[2][3], Cierto);
}

TEST_F(Historia, PreferenciasDeLasJugadasSiguientes) {
  auto& p = juego.partida;
  p.JugadorSalida = 1;
  Juega(1, 6, 5);         // ends 5 and 6
  Juega(2, 5, 2);         // record 2 with a choice: -2 on 5, +3 on 2
  Juega(3, 2, 2);         // a double, with a choice, at record 3: +1
  Juega(4, 6, 1, false);  // no choice: -4 on both ends it faced
  Juega(1, 1, 0);         // a mixed tile at record 5: -2 covered, +3 face up
  p.JugadorTurno = 2;
  AnalizaAntecedentes(juego);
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
