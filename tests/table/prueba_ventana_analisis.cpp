#include <gtest/gtest.h>

#include <QEvent>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>

#include "render/posiciones_manos.h"
#include "support/mesa_800x600.h"
#include "table/analisis_visible.h"
#include "table/mesa_de_prueba.h"
#include "table/sugerencia.h"

namespace quirvano {
namespace {

// Counts the moves of a widget: one per step of an animation that moves it.
class ContadorMovimientos : public QObject {
 public:
  explicit ContadorMovimientos(QWidget* w) { w->installEventFilter(this); }
  int cuenta = 0;

 protected:
  bool eventFilter(QObject*, QEvent* evento) override {
    if (evento->type() == QEvent::Move) ++cuenta;
    return false;
  }
};

class VentanaAnalisisPrueba : public ::testing::Test, public prueba::MesaDePrueba {
 protected:
  VentanaAnalisisPrueba() {
    ui.MuestraMesa();
    ventana().show();
    Coloca(20, 20, 320, 240);
  }
  ~VentanaAnalisisPrueba() override { mesa().hide(); }

  PanelImagen& ventana() { return *mesa().Pic_Analisis; }
  PanelImagen* asa(int i) { return mesa().Pic_TamaAna[static_cast<std::size_t>(i)]; }
  void Coloca(int x, int y, int w, int h) {
    auto& c = juego.cfg;
    c.AnaIzq = static_cast<int16_t>(x);
    c.AnaArriba = static_cast<int16_t>(y);
    c.AnaAncho = static_cast<int16_t>(w);
    c.AnaAlto = static_cast<int16_t>(h);
    ui.ColocaAnalisisGuardada();
  }
  void Pulsa(QWidget* control) { QTest::mousePress(control, Qt::LeftButton, {}, QPoint(5, 5)); }
  QRect Guardado() const {
    const auto& c = juego.cfg;
    return {c.AnaIzq, c.AnaArriba, c.AnaAncho, c.AnaAlto};
  }
  QPoint PulsadorEn(int i) { return mesa().Pic_Pulsador(i)->pos(); }
};

TEST_F(VentanaAnalisisPrueba, DisposicionDeLaVentanaYSusBotones) {
  EXPECT_EQ(ventana().geometry(), QRect(20, 20, 320, 240));
  const QImage& lienzo = ventana().Lienzo();
  // The title band, (4, 4) to (W - 9, 22), and nothing of it outside.
  EXPECT_EQ(lienzo.pixel(4, 4), ColorBgr(0x800000));
  EXPECT_EQ(lienzo.pixel(311, 22), ColorBgr(0x800000));
  EXPECT_EQ(lienzo.pixel(312, 22), ColorBgr(0xC0C0C0));
  EXPECT_EQ(lienzo.pixel(311, 23), ColorBgr(0xC0C0C0));
  EXPECT_EQ(lienzo.pixel(3, 10), ColorBgr(0xC0C0C0));
  // The text in table coordinates.
  const QRect texto(mesa().Tex_Ana->mapTo(&mesa(), QPoint(0, 0)), mesa().Tex_Ana->size());
  EXPECT_EQ(texto, QRect(24, 48, 312, 182));
  EXPECT_EQ(PulsadorEn(51), QPoint(14, 212));
  EXPECT_EQ(PulsadorEn(52), QPoint(116, 212));
  EXPECT_EQ(PulsadorEn(53), QPoint(218, 212));
  EXPECT_EQ(mesa().Pic_AnaBotCerrar->pos(), QPoint(295, 6));
  EXPECT_EQ(mesa().Pic_AnaBotMini->pos(), QPoint(274, 6));
  // The edges are the window's border.
  EXPECT_EQ(asa(1)->geometry(), QRect(0, 0, 319, 3));
  EXPECT_EQ(asa(2)->geometry(), QRect(317, 1, 3, 238));
  EXPECT_EQ(asa(3)->geometry(), QRect(2, 237, 318, 3));
  EXPECT_EQ(asa(4)->geometry(), QRect(0, 0, 3, 238));

  // At the narrowest the three buttons keep equal gaps of 3.
  Coloca(20, 20, 276, 240);
  EXPECT_EQ(PulsadorEn(51), QPoint(3, 212));
  EXPECT_EQ(PulsadorEn(52), QPoint(94, 212));
  EXPECT_EQ(PulsadorEn(53), QPoint(185, 212));
  EXPECT_EQ(ventana().Lienzo().pixel(267, 22), ColorBgr(0x800000));
  EXPECT_EQ(ventana().Lienzo().pixel(268, 22), ColorBgr(0xC0C0C0));
}

TEST_F(VentanaAnalisisPrueba, ElBotonDeColocarSoloConColocacionManual) {
  EXPECT_TRUE(mesa().Pic_AnaBotSitu->isHidden());
  juego.cfg.PosicionAnalisis = 1;
  Coloca(20, 20, 300, 240);
  EXPECT_FALSE(mesa().Pic_AnaBotSitu->isHidden());
  EXPECT_EQ(mesa().Pic_AnaBotSitu->pos(), QPoint(233, 6));

  // Placing once goes beside the line of play of the hand just opened.
  prueba::EmpiezaCadena(juego, 1);
  CalculaPosicionesManos(juego);
  Pulsa(mesa().Pic_AnaBotSitu);
  EXPECT_EQ(ventana().geometry(), QRect(43, 43, 625, 200));
  EXPECT_EQ(Guardado(), QRect(43, 43, 625, 200));
}

TEST_F(VentanaAnalisisPrueba, ArrastrarPorElTituloConLosLimites) {
  // The open hand shows only over the title band.
  QTest::mouseMove(&ventana(), QPoint(50, 100));
  EXPECT_NE(juego.CursorActual, 27);
  // A press outside the band does not drag.
  QTest::mousePress(&ventana(), Qt::LeftButton, {}, QPoint(50, 100));
  QTest::mouseMove(&ventana(), QPoint(150, 150));
  QTest::mouseRelease(&ventana(), Qt::LeftButton, {}, QPoint(150, 150));
  EXPECT_EQ(ventana().pos(), QPoint(20, 20));

  QTest::mouseMove(&ventana(), QPoint(50, 10));
  EXPECT_EQ(juego.CursorActual, 27);
  QTest::mousePress(&ventana(), Qt::LeftButton, {}, QPoint(50, 10));
  EXPECT_EQ(juego.CursorActual, 26);
  QTest::mouseMove(&ventana(), QPoint(80, 30));
  EXPECT_EQ(ventana().pos(), QPoint(50, 40));
  QTest::mouseRelease(&ventana(), Qt::LeftButton, {}, QPoint(50, 10));
  EXPECT_EQ(ventana().pos(), QPoint(50, 40));
  EXPECT_EQ(Guardado(), QRect(50, 40, 320, 240));
  EXPECT_EQ(juego.CursorActual, 27);

  // Past the bar's left - 80 (630) and above the table: back to the limits.
  QTest::mousePress(&ventana(), Qt::LeftButton, {}, QPoint(50, 10));
  QTest::mouseMove(&ventana(), QPoint(50 + 700, 10 - 100));
  EXPECT_EQ(ventana().pos(), QPoint(750, -60));
  QTest::mouseRelease(&ventana(), Qt::LeftButton, {}, QPoint(50, 10));
  EXPECT_EQ(ventana().pos(), QPoint(630, 0));
  EXPECT_EQ(Guardado(), QRect(630, 0, 320, 240));

  // Far left keeps 90 pixels on the table; low keeps the title band above the bottom.
  QTest::mousePress(&ventana(), Qt::LeftButton, {}, QPoint(50, 10));
  QTest::mouseMove(&ventana(), QPoint(50 - 900, 10 + 900));
  QTest::mouseRelease(&ventana(), Qt::LeftButton, {}, QPoint(50, 10));
  EXPECT_EQ(ventana().pos(), QPoint(90 - 320, 600 - 28));
}

TEST_F(VentanaAnalisisPrueba, RedimensionarPorLosBordesConSusLimites) {
  // The left edge: the width would fall to 220, so it stops at 276 and the
  // right edge moves; the resize is over.
  QTest::mousePress(asa(4), Qt::LeftButton, {}, QPoint(0, 50));
  QTest::mouseMove(asa(4), QPoint(100, 50));
  EXPECT_EQ(ventana().geometry(), QRect(120, 20, 276, 240));
  EXPECT_EQ(Guardado(), QRect(120, 20, 276, 240));
  QTest::mouseMove(asa(4), QPoint(-50, 50));
  EXPECT_EQ(ventana().geometry(), QRect(120, 20, 276, 240));
  QTest::mouseRelease(asa(4), Qt::LeftButton, {}, QPoint(-50, 50));

  // The bottom edge follows the pointer until released.
  QTest::mousePress(asa(3), Qt::LeftButton, {}, QPoint(50, 1));
  QTest::mouseMove(asa(3), QPoint(50, 40));
  EXPECT_EQ(ventana().geometry(), QRect(120, 20, 276, 280));
  EXPECT_EQ(asa(3)->y(), 277);
  QTest::mouseRelease(asa(3), Qt::LeftButton, {}, QPoint(50, 1));
  EXPECT_EQ(Guardado(), QRect(120, 20, 276, 280));
  EXPECT_EQ(mesa().Tex_Ana->height(), 280 - 58);
  // The top edge cannot leave less than 130.
  QTest::mousePress(asa(1), Qt::LeftButton, {}, QPoint(50, 1));
  QTest::mouseMove(asa(1), QPoint(50, 200));
  EXPECT_EQ(ventana().geometry(), QRect(120, 220, 276, 130));
  EXPECT_EQ(Guardado(), QRect(120, 220, 276, 130));

  // The right edge onto the bar ends exactly at the bar's left.
  QTest::mousePress(asa(2), Qt::LeftButton, {}, QPoint(1, 50));
  QTest::mouseMove(asa(2), QPoint(401, 50));
  EXPECT_EQ(ventana().geometry(), QRect(120, 220, 710 - 120, 130));
  EXPECT_EQ(Guardado(), QRect(120, 220, 590, 130));
  QTest::mouseMove(asa(2), QPoint(-200, 50));
  EXPECT_EQ(ventana().width(), 590);
}

TEST_F(VentanaAnalisisPrueba, MinimizarYExpandirPorPasos) {
  ContadorMovimientos pasos(&ventana());
  Pulsa(mesa().Pic_AnaBotMini);
  // 530 and 550 pixels away: 55 steps to the corner beside the recorder.
  EXPECT_EQ(pasos.cuenta, 55);
  EXPECT_EQ(ventana().geometry(), QRect(550, 570, 105, 30));
  EXPECT_TRUE(mesa().Pic_AnaBotMini->isHidden());
  EXPECT_FALSE(mesa().Pic_AnaBotMaxi->isHidden());
  EXPECT_EQ(mesa().Pic_AnaBotMaxi->pos(), QPoint(59, 6));
  EXPECT_TRUE(mesa().Tex_Ana->isHidden());
  EXPECT_TRUE(mesa().Pic_Pulsador(51)->isHidden());
  EXPECT_EQ(Guardado(), QRect(20, 20, 320, 240));
  // A minimised window cannot be resized.
  QTest::mousePress(asa(2), Qt::LeftButton, {}, QPoint(1, 5));
  QTest::mouseMove(asa(2), QPoint(60, 5));
  EXPECT_EQ(ventana().width(), 105);
  QTest::mouseRelease(asa(2), Qt::LeftButton, {}, QPoint(60, 5));

  // From 100 pixels away: ten steps; the last lands on the stored rectangle.
  juego.cfg.AnaIzq = 450;
  juego.cfg.AnaArriba = 470;
  pasos.cuenta = 0;
  Pulsa(mesa().Pic_AnaBotMaxi);
  EXPECT_EQ(pasos.cuenta, 10);
  EXPECT_EQ(ventana().geometry(), QRect(450, 470, 320, 240));
  EXPECT_FALSE(mesa().Pic_AnaBotMini->isHidden());
  EXPECT_TRUE(mesa().Pic_AnaBotMaxi->isHidden());
  EXPECT_FALSE(mesa().Tex_Ana->isHidden());
  EXPECT_EQ(PulsadorEn(53), QPoint(218, 212));
  EXPECT_EQ(asa(2)->cursor().shape(), Qt::SizeHorCursor);
  EXPECT_EQ(asa(1)->cursor().shape(), Qt::SizeVerCursor);

  // From 9 pixels away no step: only the final move.
  Pulsa(mesa().Pic_AnaBotMini);
  juego.cfg.AnaIzq = 541;
  juego.cfg.AnaArriba = 561;
  pasos.cuenta = 0;
  Pulsa(mesa().Pic_AnaBotMaxi);
  EXPECT_EQ(pasos.cuenta, 1);
  EXPECT_EQ(ventana().geometry(), QRect(541, 561, 320, 240));
}

TEST_F(VentanaAnalisisPrueba, UnaVentanaMinimizadaSigueMinimizadaAlMostrarse) {
  Pulsa(mesa().Pic_AnaBotMini);
  // Dragged elsewhere, the minimised window remembers its new corner.
  QTest::mouseMove(&ventana(), QPoint(20, 10));
  QTest::mousePress(&ventana(), Qt::LeftButton, {}, QPoint(20, 10));
  QTest::mouseMove(&ventana(), QPoint(20 - 300, 10 - 100));
  QTest::mouseRelease(&ventana(), Qt::LeftButton, {}, QPoint(20, 10));
  EXPECT_EQ(ventana().pos(), QPoint(250, 470));
  EXPECT_EQ(juego.disp.AnalisisMinX, 250);
  EXPECT_EQ(juego.disp.AnalisisMinY, 470);
  EXPECT_EQ(Guardado(), QRect(20, 20, 320, 240));

  // The human's turn shows the window, still minimised where it was.
  auto& p = juego.partida;
  p.JugadorTurno = 4;
  p.FichasEnMano[4] = 7;
  p.FaseInicioTurno = Cierto;
  juego.cfg.PosicionAnalisis = 1;
  ui.MuestraPanel(PanelMesa::Analisis, DebeMostrarAnalisis(juego) != Falso);
  EXPECT_TRUE(ventana().isVisible());
  EXPECT_EQ(ventana().geometry(), QRect(250, 470, 105, 30));

  // So does the table redrawn after a load.
  ui.RestauraMesa();
  EXPECT_EQ(ventana().geometry(), QRect(250, 470, 105, 30));
  EXPECT_FALSE(mesa().Pic_AnaBotMaxi->isHidden());
}

TEST_F(VentanaAnalisisPrueba, LaSugerenciaBuscaSitioALaVentanaExpandidaSiSeColocaSola) {
  // Seat 1 opened with the 6/6; seat 4, a person, asks for a hint.
  auto& p = juego.partida;
  for (int16_t j = 1; j <= 3; ++j) prueba::PonMano(juego, j, {{5, 5}, {4, 1}, {3, 2}, {2, 0}, {1, 1}, {0, 0}});
  prueba::PonMano(juego, 4, {{6, 3}, {1, 0}, {2, 2}, {4, 3}, {5, 1}, {3, 0}, {4, 4}});
  CalculaPosicionesManos(juego);
  prueba::EmpiezaCadena(juego, 1);
  auto& salida = p.Jugadas[1];
  salida[0] = 1;
  salida[4] = salida[5] = 6;
  salida[6] = 1;
  salida[19] = Cierto;
  p.NumJugada = 2;
  p.Extremos = {0, 6, 6};
  p.JugadorTurno = 4;
  juego.cfg.ControlJugador[4] = 1;

  // Placed by hand, or minimised: the stored place stays.
  juego.cfg.PosicionAnalisis = 1;
  MuestraSugerencia(mesa());
  EXPECT_EQ(Guardado(), QRect(20, 20, 320, 240));
  juego.cfg.PosicionAnalisis = 2;
  Pulsa(mesa().Pic_AnaBotMini);
  MuestraSugerencia(mesa());
  EXPECT_EQ(Guardado(), QRect(20, 20, 320, 240));

  // Expanded and placed automatically: a new place is stored; the window
  // goes there when it is next shown.
  Pulsa(mesa().Pic_AnaBotMaxi);
  MuestraSugerencia(mesa());
  EXPECT_EQ(Guardado(), QRect(43, 43, 625, 200));
  EXPECT_EQ(ventana().geometry(), QRect(20, 20, 320, 240));
  EXPECT_FALSE(p.PideSugerencia);
}

TEST_F(VentanaAnalisisPrueba, CerrarApagaLaOpcion) {
  Pulsa(mesa().Pic_AnaBotCerrar);
  EXPECT_TRUE(ventana().isHidden());
  EXPECT_FALSE(juego.cfg.MostrarAnalisis);
}

TEST_F(VentanaAnalisisPrueba, ElPunteroSobreElTextoVuelveAlNormal) {
  QTest::mouseMove(&ventana(), QPoint(50, 10));
  EXPECT_NE(ventana().cursor().shape(), Qt::ArrowCursor);
  QTest::mouseMove(mesa().Tex_Ana->viewport(), QPoint(30, 30));
  EXPECT_EQ(ventana().cursor().shape(), Qt::ArrowCursor);
  EXPECT_EQ(juego.CursorActual, 0);
}

TEST_F(VentanaAnalisisPrueba, LosBotonesDeSeccionLlevanAlTituloDeCadaSeccion) {
  // The tutor's text holds CR LF breaks and accented letters; its offsets are
  // the length of the text before a heading plus 4, counted as it holds them.
  std::string texto = "ANTECEDENTES\r\n\r\nJugó el 6/6 el compañero.\r\n";
  for (int i = 0; i < 30; ++i) texto += "Línea de relleno número " + std::to_string(i) + ".\r\n";
  auto& a = juego.analisis;
  a.InicioOpciones = static_cast<int32_t>(QString::fromStdString(texto).size() + 4);
  texto += "\r\n\r\n\r\n        ==================\r\n        OPCIONES DE JUGADA\r\n";
  for (int i = 0; i < 30; ++i) texto += "[6/" + std::to_string(i % 7) + "]: opción.\r\n";
  a.InicioConclusiones = static_cast<int32_t>(QString::fromStdString(texto).size() + 4);
  texto += "\r\n\r\n\r\n     =========================\r\n     CONCLUSIONES DEL ANÁLISIS\r\n";
  texto += "Se recomienda el 6/4.\r\n";
  ui.MuestraTextoAnalisis(texto);
  QPlainTextEdit& caja = *mesa().Tex_Ana;
  const QString mostrado = caja.toPlainText();

  Pulsa(mesa().Pic_Pulsador(52));
  EXPECT_EQ(caja.textCursor().position(), mostrado.indexOf(QStringLiteral("        ====")) - 1);
  EXPECT_EQ(caja.textCursor().block().next().text(), QStringLiteral("        =================="));
  // Coming up from the end, the box shows the heading at its top.
  EXPECT_EQ(caja.cursorForPosition(QPoint(2, 2)).blockNumber(), caja.textCursor().blockNumber());

  Pulsa(mesa().Pic_Pulsador(53));
  EXPECT_EQ(caja.textCursor().position(), mostrado.lastIndexOf(QStringLiteral("     =====")) - 1);
  EXPECT_EQ(caja.textCursor().block().next().next().text(), QStringLiteral("     CONCLUSIONES DEL ANÁLISIS"));

  Pulsa(mesa().Pic_Pulsador(51));
  EXPECT_EQ(caja.textCursor().blockNumber(), 0);

  // A stale offset from a longer text stops at the end of this one.
  a.InicioConclusiones = 100000;
  ui.MuestraTextoAnalisis("Sin opciones.\r\n");
  Pulsa(mesa().Pic_Pulsador(53));
  EXPECT_EQ(caja.textCursor().position(), caja.toPlainText().size());
  EXPECT_EQ(caja.toPlainText(), QStringLiteral("Sin opciones.\n"));
}

}  // namespace
}  // namespace quirvano
