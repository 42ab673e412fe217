/*
 * Checks the tutor's gate and its dispatcher. CompruebaTutor decides whether analysis may be
 * written at all, and DespachaComentario stores one Comentario in juego.analisis.Comentarios only
 * when that gate is open and the code falls inside a section's range. The fixture deals seat 4
 * three tiles, turns its tutor on and clears FaseInicioTurno, so each test opens the gate through
 * exactly the condition it is checking. A last test checks EsPaloDeSalida against the move log and
 * the opener's seat.
 */
#include <gtest/gtest.h>

#include "player/mesa_prueba.h"
#include "tutor/despacho.h"

namespace quirvano {
namespace {

// Seat 4 with three tiles and its tutor active: a state in which the gate is closed until a test
// raises one of its flags.
class DespachoTutor : public prueba::MesaPrueba {
 protected:
  void SetUp() override {
    MesaPrueba::SetUp();
    // Three tiles keeps the seat above the one-tile case, which the first test shows closes the
    // gate.
    DaMano(4, {{6, 6}, {5, 4}, {3, 1}});
    TutorActivo(4);
    // Cleared so the gate starts closed; the tests set FaseInicioTurno themselves when they need
    // it open.
    juego.partida.FaseInicioTurno = Falso;
  }
};

// With ModoJuego 1, a ControlJugador of 1 and two or more tiles, any one of the four flags opens
// the gate and none of them keeps it closed. Mode 2, control 2 or 3, or a single tile closes it
// even with the flag raised.
TEST_F(DespachoTutor, ElTutorSoloEscribeParaUnHumanoEnParejasDuranteUnAnalisis) {
  struct Caso {
    const char* nombre;
    int16_t modo, control, fichas;
    bool fase, sugerencia, cargado, grabadora;
    Flag esperado;
  };
  const Caso casos[] = {
      {"inicio de turno", 1, 1, 3, true, false, false, false, Cierto},
      {"sugerencia", 1, 1, 3, false, true, false, false, Cierto},
      {"estado cargado", 1, 1, 3, false, false, true, false, Cierto},
      {"apagando grabadora", 1, 1, 3, false, false, false, true, Cierto},
      {"sin fase de analisis", 1, 1, 3, false, false, false, false, Falso},
      {"individual", 2, 1, 3, true, false, false, false, Falso},
      {"automatico", 1, 2, 3, true, false, false, false, Falso},
      {"remoto", 1, 3, 3, true, false, false, false, Falso},
      {"una sola ficha", 1, 1, 1, true, false, false, false, Falso},
      {"dos fichas", 1, 1, 2, true, false, false, false, Cierto},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    auto& p = juego.partida;
    juego.cfg.ModoJuego = c.modo;
    juego.cfg.ControlJugador[4] = c.control;
    p.FichasEnMano[4] = c.fichas;
    p.FaseInicioTurno = c.fase ? Cierto : Falso;
    p.PideSugerencia = c.sugerencia ? Cierto : Falso;
    p.EstadoCargado = c.cargado ? Cierto : Falso;
    p.ApagandoGrabadora = c.grabadora ? Cierto : Falso;
    // The dispatcher follows the gate: 301 lies in the options range, so it is stored exactly when
    // CompruebaTutor says Cierto.
    EXPECT_EQ(CompruebaTutor(juego), c.esperado);

    // Cleared on every case so the size check counts only this case's dispatch.
    juego.analisis.Comentarios.clear();
    DespachaComentario(juego, 301, 1, 2, 3, 4);
    EXPECT_EQ(juego.analisis.Comentarios.size(), c.esperado ? 1u : 0u);
  }
}

// Turns 0 and 5 fall outside seats 1 to 4, and -1 is negative; each keeps the gate shut even at
// the start of a turn, and nothing is stored for code 902.
TEST_F(DespachoTutor, UnTurnoFueraDeLosAsientosNoActivaElTutor) {
  for (int16_t turno : {0, 5, -1}) {
    juego.partida.JugadorTurno = turno;
    juego.partida.FaseInicioTurno = Cierto;
    EXPECT_EQ(CompruebaTutor(juego), Falso);
    DespachaComentario(juego, 902);
    EXPECT_TRUE(juego.analisis.Comentarios.empty());
  }
}

// Code ranges as tested: 1–299 history, 300–499 options, 500–699 conclusions and 900–999 exit.
// Codes 0, 700–899, 1000 and above, and negatives are dropped. Only options remarks keep the third
// and fourth arguments (7 and 8); the other sections store 0 there.
TEST_F(DespachoTutor, CadaCodigoVaASuSeccionConSusArgumentos) {
  juego.partida.FaseInicioTurno = Cierto;
  struct Caso {
    int16_t codigo;
    bool guardado;
    SeccionTutor seccion;
    int16_t c, d;  // the arguments kept beyond the first two
  };
  const Caso casos[] = {
      {0, false, SeccionTutor::Historia, 0, 0},
      {1, true, SeccionTutor::Historia, 0, 0},
      {299, true, SeccionTutor::Historia, 0, 0},
      {300, true, SeccionTutor::Opciones, 7, 8},
      {450, true, SeccionTutor::Opciones, 7, 8},
      {499, true, SeccionTutor::Opciones, 7, 8},
      {500, true, SeccionTutor::Conclusiones, 0, 0},
      {699, true, SeccionTutor::Conclusiones, 0, 0},
      {700, false, SeccionTutor::Historia, 0, 0},
      {899, false, SeccionTutor::Historia, 0, 0},
      {900, true, SeccionTutor::Salida, 0, 0},
      {999, true, SeccionTutor::Salida, 0, 0},
      {1000, false, SeccionTutor::Historia, 0, 0},
      {-5, false, SeccionTutor::Historia, 0, 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.codigo);
    juego.analisis.Comentarios.clear();
    DespachaComentario(juego, c.codigo, 5, 6, 7, 8);
    if (!c.guardado) {
      EXPECT_TRUE(juego.analisis.Comentarios.empty());
      continue;
    }
    // ASSERT rather than EXPECT, so that element [0] is never read from an empty vector.
    ASSERT_EQ(juego.analisis.Comentarios.size(), 1u);
    const auto& k = juego.analisis.Comentarios[0];
    EXPECT_EQ(k.Seccion, c.seccion);
    EXPECT_EQ(k.Codigo, c.codigo);
    EXPECT_EQ(k.A, 5);
    EXPECT_EQ(k.B, 6);
    EXPECT_EQ(k.C, c.c);
    EXPECT_EQ(k.D, c.d);
  }
}

// Seat 2 is the opener: both pips of its recorded move, 5 and 3, count as its opening suits, while
// 4 does not and seat 4 has none.
TEST_F(DespachoTutor, PaloDeSalidaSoloParaQuienAbrio) {
  AnotaMovimiento(1, 2, 5, 3, 1);
  juego.partida.JugadorSalida = 2;
  EXPECT_EQ(EsPaloDeSalida(juego, 2, 5), Cierto);
  EXPECT_EQ(EsPaloDeSalida(juego, 2, 3), Cierto);
  EXPECT_EQ(EsPaloDeSalida(juego, 2, 4), Falso);
  EXPECT_EQ(EsPaloDeSalida(juego, 4, 5), Falso);
  // Emptying the move log turns the answer to Falso even though JugadorSalida is still 2.
  juego.partida.Jugadas.clear();
  EXPECT_EQ(EsPaloDeSalida(juego, 2, 5), Falso);
}

}  // namespace
}  // namespace quirvano
