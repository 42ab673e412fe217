/*
 * Checks the table's indicators on the dealt table that prueba::MesaRepartida supplies: the pass
 * face, the thinking walk over a hand, the wait panel, the turn box, the box for choosing who
 * starts, and the turn blink. Each test sets game fields, calls one ui method, and compares canvas
 * pixels, widget geometry or the repaints logged by prueba::Repintados against fixed positions.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

#include "render/indicadores.h"
#include "render/mesa_repartida.h"

namespace quirvano {
namespace {

class Indicadores : public ::testing::Test, public prueba::MesaRepartida {
 protected:
  // All four hands are drawn first, so every canvas snapshot in the tests already includes them.
  Indicadores() {
    mesa().show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&mesa()));
    for (int16_t s = 1; s <= 4; ++s) ui.DibujaFichasJugador(s);
  }
};

TEST_F(Indicadores, LaCaraDePasaSobreCadaAsiento) {
  const QPoint sitio[5] = {{}, {3, 275}, {339, 3}, {674, 275}, {339, 548}};
  for (int16_t s = 1; s <= 4; ++s) {
    prueba::Repintados repintados(mesa());
    const QImage antes = lienzo().copy();
    ui.MuestraPasa(s);
    // The face is painted twice at the seat's spot, yet the canvas ends unchanged because the hand
    // is redrawn over it.
    EXPECT_EQ(repintados.Iconos(), std::vector<QPoint>(2, sitio[s])) << "seat " << s;
    EXPECT_EQ(lienzo(), antes) << "the hand redraw erases the face, seat " << s;
  }
}

TEST_F(Indicadores, LaManoPensandoRecorreLasFichasEnTresPasadas) {
  auto& p = juego.partida;
  p.JugadorTurno = 2;
  juego.cfg.IndicadorPensada = Cierto;
  p.HuecosMano[2] = 4;
  p.FichasJugador[2][4][CampoEstado] = FichaJugada;
  ui.DibujaFichasJugador(2);
  prueba::Repintados repintados(mesa());
  ui.IndicaPensada();
  // Slot 4 is played: 1 2 3, back 2 1, then 2 3; the turning points once.
  std::vector<QPoint> esperado;
  // Each icon sits 2 pixels into its 39-pixel slot on row 0, so slot 3 is at InicioMano[2] + 80.
  for (int s : {1, 2, 3, 2, 1, 2, 3}) esperado.push_back({(s - 1) * 39 + juego.disp.InicioMano[2] + 2, 0});
  EXPECT_EQ(repintados.Iconos(), esperado);

  // No walk when the indicator is off, the human chose, or the turn is starting.
  for (int caso = 0; caso < 3; ++caso) {
    // All three flags are set on every pass, so each case clears exactly one condition and
    // inherits nothing from the case before.
    juego.cfg.IndicadorPensada = caso == 0 ? Falso : Cierto;
    p.JugadaHumana = caso == 1 ? Cierto : Falso;
    p.FaseInicioTurno = caso == 2 ? Cierto : Falso;
    prueba::Repintados quieto(mesa());
    ui.IndicaPensada();
    EXPECT_TRUE(quieto.Iconos().empty()) << caso;
  }
}

TEST_F(Indicadores, ElPanelDeEsperaCuentaLosSegundosUnaVezPorSegundo) {
  struct Caso {
    int segundos;
    const char* final;
  };
  const Caso casos[] = {{59, "Tiempo de espera: 59 segundos."},
                        {61, "Tiempo de espera: 1 minuto y 1 segundos."},
                        {125, "Tiempo de espera: 2 minutos y 5 segundos."}};
  for (const Caso& c : casos) {
    ui.MuestraPanel(PanelMesa::Espera, false);
    // The wait began c.segundos ago on the fake clock, so that is the elapsed time the panel
    // shows.
    juego.partida.InicioEspera = static_cast<float>(reloj.Segundos() - c.segundos);
    ui.MuestraEspera("Título", "Espere.\r\n", 3);
    PanelImagen& panel = PanelEspera(mesa());
    const QString texto = panel.findChild<QLabel*>(QStringLiteral("Tex_Mensaje"))->text();
    EXPECT_TRUE(texto.endsWith(QString::fromUtf8(c.final))) << texto.toStdString();
    EXPECT_TRUE(texto.startsWith(QStringLiteral("Espere.\n\n            Tiempo")));
    // The height grows 16 pixels per unit of the last argument: 3 * 16 + 69 = 117.
    EXPECT_EQ(panel.geometry(), QRect(135, 242, 440, 3 * 16 + 69));
  }
  // Twice in the same second: the second call changes nothing.
  PanelImagen& panel = PanelEspera(mesa());
  auto* mensaje = panel.findChild<QLabel*>(QStringLiteral("Tex_Mensaje"));
  const QString antes = mensaje->text();
  ui.MuestraEspera("Título", "Otro texto", 3);
  EXPECT_EQ(mensaje->text(), antes);
  ui.MuestraPanel(PanelMesa::Espera, false);
  EXPECT_TRUE(panel.isHidden());
}

TEST_F(Indicadores, RelojDeLaCajaDeTurno) {
  // 725 is 12 * 60 + 5, and a negative count shows as zero.
  EXPECT_EQ(TextoTiempoTurno(7), "0:07");
  EXPECT_EQ(TextoTiempoTurno(725), "12:05");
  EXPECT_EQ(TextoTiempoTurno(-3), "0:00");
}

TEST_F(Indicadores, CajaDeTurnoSegunElAsiento) {
  auto& p = juego.partida;
  p.InicioEspera = static_cast<float>(reloj.Segundos());
  const PanelImagen& caja = *mesa().Pic_TexTurno;
  for (int16_t s : {2, 4}) {
    p.JugadorTurno = s;
    ui.MuestraTurno();
    EXPECT_EQ(caja.geometry(), QRect(6, mesa().Pic_BotContinuar->y() - 15, 79, 66));
    EXPECT_TRUE(caja.isVisible());
    const QImage& t = caja.Lienzo();
    // Only the colours change with the seat; the box's geometry is the same for seats 2 and 4.
    EXPECT_EQ(t.pixel(70, 62), ColorBgr(s == 4 ? 0x008000 : 0x800000)) << s;
    EXPECT_EQ(t.pixel(78, 30), ColorBgr(s == 4 ? 0x00FF00 : 0xFFFF00)) << s;
    EXPECT_EQ(t.pixel(30, 0) & 0xFFFFFF, 0u) << s;
  }
  p.PartidaEnCurso = Falso;
  mesa().Pic_TexTurno->hide();
  ui.MuestraTurno();
  EXPECT_TRUE(caja.isHidden());
}

TEST_F(Indicadores, CajaParaElegirQuienSale) {
  auto& d = juego.disp;
  mesa().Pic_Analisis->show();
  // With the box expected at (215, 270), the table centre here is (355, 300).
  d.ZonaX = static_cast<int16_t>(d.CentroMesaX - 140);
  d.ZonaY = static_cast<int16_t>(d.CentroMesaY - 30);
  const QRect caja(215, 270, 281, 61);
  // The area is bare beforehand, so the later Limpio proves that the box was removed.
  ASSERT_TRUE(Limpio(caja));
  ui.MuestraPanel(PanelMesa::EleccionSalida, true);
  EXPECT_TRUE(mesa().Pic_Analisis->isHidden());
  EXPECT_EQ(lienzo().pixel(220, 275), qRgb(0, 128, 0));
  EXPECT_EQ(lienzo().pixel(215, 300), qRgb(0, 255, 0));
  // x 495 and y 330, the last column and row of the 281 by 61 box, stay black.
  EXPECT_EQ(lienzo().pixel(494, 300), qRgb(0, 255, 0));
  EXPECT_EQ(lienzo().pixel(495, 300) & 0xFFFFFF, 0u);
  EXPECT_EQ(lienzo().pixel(300, 330) & 0xFFFFFF, 0u);
  // Another drawing moves the work point meanwhile; the box still goes.
  ui.DibujaFichasJugador(1);
  ui.MuestraPanel(PanelMesa::EleccionSalida, false);
  // The box is wiped where it was drawn, not at the moved work point.
  EXPECT_TRUE(Limpio(caja));
  EXPECT_TRUE(mesa().Pic_Analisis->isVisible());
}

TEST_F(Indicadores, LaManoEnTurnoParpadeaYQuedaComoEstaba) {
  juego.partida.JugadorTurno = 3;
  const QImage antes = lienzo().copy();
  prueba::Repintados repintados(mesa());
  ui.ParpadeaMano();
  EXPECT_EQ(lienzo(), antes);
  EXPECT_GE(repintados.zonas.size(), 4u);
}

}  // namespace
}  // namespace quirvano
