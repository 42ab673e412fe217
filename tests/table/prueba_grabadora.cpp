// The move recorder on real scripted matches: seats 2 and 4 play with a
// boneyard of 14, Continuar is pressed between moves, and at a chosen wait
// the test works the recorder's controls as a player would.

#include <gtest/gtest.h>

#include <functional>
#include <tuple>

#include "engine/mesa_partida.h"
#include "table/grabadora.h"

namespace quirvano::prueba {
namespace {

// What the table holds: hands, boneyard, ends, chain geometry and the turn.
auto Foto(const Partida& p) {
  return std::make_tuple(p.FichasJugador, p.HuecosMano, p.FichasEnMano, p.FichasMonton, p.Extremos,
                         p.FichasExtremo, p.DireccionExtremo, p.ExtremoX, p.ExtremoY, p.NumJugada,
                         p.JugadorTurno);
}

class Grabadora : public MesaPartida {
 protected:
  bool hecho = false;
  // Set by a test whose match goes on after the recorder's work.
  bool seguir = false;

  void SetUp() override {
    MesaPartida::SetUp();
    Activa({2, 4});
    c.PausaEntreJugadas = Cierto;
    c.TantosPartida = 1;
    ui.grabar = true;
  }

  // Plays the match from this seed; at the first wait where `cuando` holds,
  // runs `prueba` once; the match is then left, unless `seguir` was set.
  void JuegaYPrueba(int semilla, std::function<bool()> cuando, std::function<void()> prueba) {
    reloj.Avanza(semilla * 7919);
    ui.accionPorDefecto = [this, cuando, prueba] {
      if (!hecho && p.EsperandoUsuario && p.ManoEnCurso && cuando()) {
        hecho = true;
        prueba();
        if (seguir) return;
        p.PartidaEnCurso = Falso;
        OcultaBotonContinuar(juego);
        return;
      }
      AccionHabitual();
    };
    ComienzaPartida(juego);
    ASSERT_TRUE(hecho) << "the match never reached the wait";
    EXPECT_TRUE(ui.faltas.empty()) << ui.faltas.front();
  }

  bool Habilitado(MandoGrabadora m) const { return MandoHabilitado(juego, m); }
};

// Seed 9: a 31-move first hand; seat 2 draws moves 25 to 29 and plays 30.
constexpr int LargaSemilla = 9;
// Seed 34: seat 4 draws moves 2 to 6 and plays 7.
constexpr int RobosSemilla = 34;

TEST_F(Grabadora, AtrasHastaLaSalidaYAdelanteDejaLaMesaComoEstaba) {
  JuegaYPrueba(LargaSemilla, [this] { return p.NumJugada == 31; }, [this] {
    const auto antes = Foto(p);
    const int16_t monton = p.FichasMonton;
    EXPECT_FALSE(Habilitado(MandoGrabadora::Retroceder)) << "off, only the switch answers";
    PulsaMando(juego, MandoGrabadora::Encender);
    ASSERT_TRUE(p.GrabadoraEncendida);
    EXPECT_EQ(p.LimiteGrabadora, 31);
    // The position after the opening, seen on the way back.
    decltype(Foto(p)) trasLaSalida;
    while (p.NumJugada > 1) {
      const int16_t n = p.NumJugada;
      if (n == 2) trasLaSalida = Foto(p);
      PulsaMando(juego, MandoGrabadora::Retroceder);
      ASSERT_LT(p.NumJugada, n);
    }
    // The opening position: full hands, the boneyard as dealt, an empty table.
    EXPECT_EQ(p.FichasEnMano[2] + p.FichasEnMano[4], 14);
    EXPECT_EQ(p.HuecosMano[2] + p.HuecosMano[4], 14);
    EXPECT_EQ(p.FichasMonton, 14);
    EXPECT_GT(p.FichasMonton, monton);
    EXPECT_EQ(p.FichasExtremo[1] + p.FichasExtremo[2], 0);
    EXPECT_EQ(p.FilaGrabadora, -1);
    EXPECT_EQ(ui.filaSeleccionada, -1);
    EXPECT_FALSE(Habilitado(MandoGrabadora::Retroceder));
    EXPECT_FALSE(Habilitado(MandoGrabadora::RetrocesoAuto));
    EXPECT_TRUE(Habilitado(MandoGrabadora::Restaurar));
    EXPECT_GT(ui.Cuenta("DevuelveRobo"), 4) << "undone draws fly back to the boneyard";
    PulsaMando(juego, MandoGrabadora::Avanzar);
    EXPECT_EQ(Foto(p), trasLaSalida) << "both ends show the opening tile again";
    while (p.NumJugada < 30) PulsaMando(juego, MandoGrabadora::Avanzar);
    EXPECT_TRUE(Habilitado(MandoGrabadora::Avanzar));
    PulsaMando(juego, MandoGrabadora::Avanzar);
    // At the limit forward, automatic forward and restore are off.
    EXPECT_EQ(Foto(p), antes);
    EXPECT_EQ(p.FilaGrabadora, 29);
    for (auto m : {MandoGrabadora::Avanzar, MandoGrabadora::AvanceAuto, MandoGrabadora::Restaurar})
      EXPECT_FALSE(Habilitado(m));
    PulsaMando(juego, MandoGrabadora::Encender);
    EXPECT_FALSE(p.GrabadoraEncendida);
    EXPECT_EQ(Foto(p), antes);
  });
}

TEST_F(Grabadora, ApagarDesdeAtrasVuelveAlLimiteYLaCarreraAutomaticaTambien) {
  JuegaYPrueba(LargaSemilla, [this] { return p.NumJugada == 21; }, [this] {
    const auto antes = Foto(p);
    int pasos = 0;
    // The run looks at the mouse after each step: the click comes at the n-th look.
    auto clicEnLaVez = [this, &pasos](int n, MandoGrabadora mando) {
      pasos = 0;
      for (int k = 1; k <= n; ++k)
        ui.acciones.push_back([this, &pasos, k, n, mando] {
          ++pasos;
          if (k == n) PulsaMando(juego, mando);
        });
    };
    PulsaMando(juego, MandoGrabadora::Encender);
    // Automatic back, stopped by a second click on it after three steps.
    clicEnLaVez(3, MandoGrabadora::RetrocesoAuto);
    PulsaMando(juego, MandoGrabadora::RetrocesoAuto);
    EXPECT_EQ(pasos, 3);
    EXPECT_FALSE(p.RetrocesoAutomatico);
    EXPECT_EQ(p.NumJugada, 18);
    EXPECT_TRUE(p.GrabadoraEncendida);
    // Again, stopped this time by the switch: the hand goes back to the limit
    // and the run steps no further with the recorder off.
    clicEnLaVez(2, MandoGrabadora::Encender);
    PulsaMando(juego, MandoGrabadora::RetrocesoAuto);
    EXPECT_EQ(pasos, 2);
    EXPECT_FALSE(p.GrabadoraEncendida);
    EXPECT_FALSE(p.RetrocesoAutomatico);
    EXPECT_EQ(Foto(p), antes);
    // Automatic forward from move 1, stopped by the switch as well.
    PulsaMando(juego, MandoGrabadora::Encender);
    while (p.NumJugada > 1) PulsaMando(juego, MandoGrabadora::Retroceder);
    clicEnLaVez(2, MandoGrabadora::Encender);
    PulsaMando(juego, MandoGrabadora::AvanceAuto);
    EXPECT_EQ(pasos, 2);
    EXPECT_FALSE(p.AvanceAutomatico);
    EXPECT_FALSE(p.GrabadoraEncendida);
    EXPECT_EQ(Foto(p), antes);
  });
}

TEST_F(Grabadora, CincoRobosYLaJugada) {
  JuegaYPrueba(RobosSemilla, [this] { return p.NumJugada == 8; }, [this] {
    ASSERT_EQ(p.JugadorTurno, 2);
    const int16_t montonAlFinal = p.FichasMonton;
    PulsaMando(juego, MandoGrabadora::Encender);
    // The play is taken back: the turn goes back to seat 4.
    PulsaMando(juego, MandoGrabadora::Retroceder);
    EXPECT_EQ(p.NumJugada, 7);
    EXPECT_EQ(p.JugadorTurno, 4);
    EXPECT_EQ(ui.Cuenta("RetiraFicha 7"), 1);
    // Each draw is taken back with the turn left with seat 4.
    for (int16_t n = 6; n >= 4; --n) {
      PulsaMando(juego, MandoGrabadora::Retroceder);
      EXPECT_EQ(p.NumJugada, n);
      EXPECT_EQ(p.JugadorTurno, 4);
      EXPECT_EQ(p.FichasMonton, montonAlFinal + (7 - n));
      EXPECT_EQ(ui.Cuenta("DevuelveRobo " + std::to_string(n)), 1);
    }
    // A restore amid the draws replays the rest of them and stops before the play.
    const int16_t filas = ui.filasLista;
    PulsaMando(juego, MandoGrabadora::Restaurar);
    EXPECT_EQ(p.NumJugada, 7);
    EXPECT_EQ(p.JugadorTurno, 4);
    EXPECT_EQ(p.FichasMonton, montonAlFinal);
    EXPECT_EQ(p.FichasEnMano[4], 12);
    EXPECT_FALSE(p.GrabadoraEncendida);
    EXPECT_EQ(p.LimiteGrabadora, 7);
    EXPECT_EQ(ui.filasLista, 6) << "the play's row is dropped from the " << filas;
  });
}

TEST_F(Grabadora, RestaurarNoRepiteUnRegistroViejoMasAllaDelLimite) {
  // Seat 2 waits to play after its draws 25 to 29; record 30 is left from an
  // earlier timeline and happens to be a draw too.
  JuegaYPrueba(LargaSemilla, [this] { return p.NumJugada == 30; }, [this] {
    ASSERT_EQ(p.Jugadas[29][6], 8);
    p.Jugadas[30] = p.Jugadas[29];
    p.Jugadas[30][4] = p.Monton[p.FichasMonton][1];
    p.Jugadas[30][5] = p.Monton[p.FichasMonton][2];
    const auto antes = Foto(p);
    PulsaMando(juego, MandoGrabadora::Encender);
    PulsaMando(juego, MandoGrabadora::Retroceder);
    PulsaMando(juego, MandoGrabadora::Retroceder);
    EXPECT_EQ(p.NumJugada, 28);
    PulsaMando(juego, MandoGrabadora::Restaurar);
    EXPECT_EQ(Foto(p), antes);
    EXPECT_EQ(p.LimiteGrabadora, 30);
  });
}

TEST_F(Grabadora, RestaurarEnLaSalidaOcultaLaListaYElPanelYLaManoSigue) {
  c.ModoListaJugadas = 1;
  int jugadasAntes = 0;
  JuegaYPrueba(LargaSemilla, [this] { return p.NumJugada == 6; }, [&] {
    PulsaMando(juego, MandoGrabadora::Encender);
    while (p.NumJugada > 1) PulsaMando(juego, MandoGrabadora::Retroceder);
    ui.registro.clear();
    jugadasAntes = ui.jugadas;
    PulsaMando(juego, MandoGrabadora::Restaurar);
    EXPECT_GE(ui.Posicion("MuestraPanel 2 0"), 0) << "list hidden";
    EXPECT_GE(ui.Posicion("MuestraPanel 1 0"), 0) << "panel hidden";
    EXPECT_EQ(ui.filasLista, 0);
    EXPECT_EQ(p.LimiteGrabadora, 1);
    EXPECT_FALSE(p.GrabadoraEncendida);
    // The hand resumes from its opening: the match goes on with no recorder.
    seguir = true;
  });
  EXPECT_GT(ui.jugadas, jugadasAntes);
}

TEST_F(Grabadora, UnPasoAtrasSoloParaCuandoLaListaNoSeDesplaza) {
  JuegaYPrueba(LargaSemilla, [this] { return p.NumJugada == 13; }, [this] {
    PulsaMando(juego, MandoGrabadora::Encender);
    // Rows 0 to 11, rows 7 to 11 in sight: the steps that select a row in
    // sight pause; once the selection is at the top, each step scrolls.
    ASSERT_EQ(ui.filaSuperiorLista, 7);
    c.Velocidad = 50;  // one millisecond a unit
    std::vector<bool> pausas;
    while (p.NumJugada > 3) {
      const int64_t t = reloj.Ahora();
      PulsaMando(juego, MandoGrabadora::Retroceder);
      pausas.push_back(reloj.Ahora() - t >= 210);
    }
    EXPECT_EQ(pausas, (std::vector<bool>{true, true, true, true, false, false, false, false, false, false}));
  });
}

TEST_F(Grabadora, ElPunteroYSusConsejos) {
  JuegaYPrueba(LargaSemilla, [this] { return p.NumJugada == 5; }, [this] {
    struct Caso {
      int x, y;
      const char* consejo;
    };
    EXPECT_EQ(MueveSobreGrabadora(juego, 6, 6), "Encender/Apagar mando");
    EXPECT_EQ(MueveSobreGrabadora(juego, 10, 30), "") << "off: only the switch";
    EXPECT_EQ(p.CursorGrabadora, 0);
    PulsaGrabadora(juego, 44, 19);
    EXPECT_TRUE(p.GrabadoraEncendida) << "the switch's corners count";
    for (const Caso& k : {Caso{4, 25, " Retroceder 1 jugada "}, Caso{25, 39, ""},
                          Caso{4, 41, " Retroceso automático "}, Caso{40, 45, ""},
                          Caso{39, 70, ""}, Caso{40, 57, ""}, Caso{0, 0, ""}}) {
      EXPECT_EQ(MueveSobreGrabadora(juego, k.x, k.y), k.consejo) << k.x << "," << k.y;
      EXPECT_EQ(p.CursorGrabadora, *k.consejo ? 21 : 0) << k.x << "," << k.y;
    }
    PulsaMando(juego, MandoGrabadora::Retroceder);
    EXPECT_EQ(MueveSobreGrabadora(juego, 46, 38), " Avanzar 1 jugada ");
    EXPECT_EQ(MueveSobreGrabadora(juego, 40, 45), " Avance automático ");
    EXPECT_EQ(MueveSobreGrabadora(juego, 39, 70), " Restaurar partida ");
    // The restore's pointer reaches 4 pixels further than its click.
    const int16_t n = p.NumJugada;
    PulsaGrabadora(juego, 38, 60);
    EXPECT_TRUE(p.GrabadoraEncendida);
    EXPECT_EQ(p.NumJugada, n);
    // The faces: pressed and back at rest, cut at the control's own place.
    EXPECT_GE(ui.Posicion("CaraGrabadora 4 25 21 13 pulsada"), 0);
    EXPECT_GE(ui.Posicion("CaraGrabadora 4 25 21 13 reposo"), 0);
    PulsaMando(juego, MandoGrabadora::Encender);
    EXPECT_GE(ui.Posicion("CaraGrabadora 6 6 42 13 reposo"), 0);
  });
}

}  // namespace
}  // namespace quirvano::prueba
