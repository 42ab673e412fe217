/*
 * Checks the sound and cursor helpers on a Juego built from a recording interface and a fake
 * clock. Time spent by ReproduceSonido is read off the clock instead of being waited for.
 * CambiaCursor is judged by the recorded number and by a real QWidget's cursor shape, hot spot and
 * pixmap.
 */
#include <gtest/gtest.h>

#include <QWidget>

#include "support/interfaz_grabadora.h"
#include "support/reloj_falso.h"
#include "toolkit/cursores.h"
#include "toolkit/sonidos.h"

namespace quirvano {
namespace {

class SonidosYCursores : public ::testing::Test {
 protected:
  // Stops any sound still playing so that none carries into the next test.
  void TearDown() override { DetieneSonido(); }
  prueba::InterfazGrabadora ui;
  prueba::RelojFalso reloj;
  // Declared after ui and reloj so that both exist before juego is built from them.
  Juego juego{ui, reloj};
};

TEST_F(SonidosYCursores, SinSonidoNiSuenaNiEspera) {
  juego.cfg.Sonido = Falso;
  const int64_t antes = reloj.Ahora();
  for (const int16_t numero : {1, 9, 14, 15}) ReproduceSonido(juego, 0, numero);
  EXPECT_EQ(reloj.Ahora(), antes);
}

TEST_F(SonidosYCursores, ElSonidoSincronoEsperaSuDuracion) {
  juego.cfg.Sonido = Cierto;
  const struct {
    int16_t asincrono, numero;
    int espera;
  } casos[] = {
      {0, 9, 20}, {0, 1, 100}, {0, 15, 2920}, {2, 6, 40},  // any value but 1 waits
      {1, 14, 0}, {1, 3, 0},                                 // asynchronous
      {0, 8, 0},  {0, 13, 0},  {0, 99, 0}, {0, -1, 0},       // no such sound
  };
  for (const auto& c : casos) {
    const int64_t antes = reloj.Ahora();
    ReproduceSonido(juego, c.asincrono, c.numero);
    const int64_t transcurrido = reloj.Ahora() - antes;
    EXPECT_GE(transcurrido, c.espera) << "sonido " << c.numero;
    // Up to 2 clock units of overrun are allowed; for example, sound 15 passes with 2920 to 2922.
    EXPECT_LE(transcurrido, c.espera + 2) << "sonido " << c.numero;
  }
}

TEST_F(SonidosYCursores, CambiaCursorAnotaElNumero) {
  QWidget control;
  const struct {
    int16_t numero;
    Qt::CursorShape forma;
  } casos[] = {{0, Qt::ArrowCursor},       {11, Qt::WaitCursor},   {12, Qt::ForbiddenCursor},
               {21, Qt::BitmapCursor},     {22, Qt::BitmapCursor}, {26, Qt::BitmapCursor},
               {32, Qt::BitmapCursor}};
  for (const auto& c : casos) {
    CambiaCursor(juego, &control, c.numero);
    EXPECT_EQ(juego.CursorActual, c.numero);
    EXPECT_EQ(control.cursor().shape(), c.forma) << c.numero;
  }
  CambiaCursor(juego, &control, 21);
  EXPECT_EQ(control.cursor().hotSpot(), QPoint(11, 1));
  EXPECT_EQ(control.cursor().pixmap().size(), QSize(32, 32));

  // Without a target, or with a number without a cursor, only the number changes.
  CambiaCursor(juego, nullptr, 0);
  EXPECT_EQ(juego.CursorActual, 0);
  CambiaCursor(juego, &control, 24);
  EXPECT_EQ(juego.CursorActual, 24);
  // Number 24 has no cursor, so the control still shows the hot spot of cursor 21 from above.
  EXPECT_EQ(control.cursor().hotSpot(), QPoint(11, 1));
}

}  // namespace
}  // namespace quirvano
