/*
 * Tests the table window: the Continuar button's faces and yellow captions, and how a press or a
 * key ends a wait for the user. It also covers the keys that minimise the window, the recorder
 * list's rows, a disabled exit button and leaving the program with its copies deleted. The last
 * tests check that the event pump wakes promptly, which panels show, and the analysis text. The
 * fixture shows the table and hides it again at teardown. Button faces are checked by comparing
 * canvas regions with the BmpVario sheet, and captions by locating pure yellow pixels. Flags in
 * juego.partida and juego.red are set before each input and read after it.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "table/botonera.h"
#include "table/mesa_de_prueba.h"
#include "toolkit/hojas.h"

namespace quirvano {
namespace {

using prueba::MismaZona;

class VentanaMesaPrueba : public ::testing::Test, public prueba::MesaDePrueba {
 protected:
  VentanaMesaPrueba() { ui.MuestraMesa(); }
  ~VentanaMesaPrueba() override { mesa().hide(); }

  const QImage& Continuar() { return mesa().Pic_BotContinuar->Lienzo(); }
  void PulsaEn(QWidget* control) { QTest::mousePress(control, Qt::LeftButton, {}, QPoint(5, 5)); }
};

// Columns and rows holding yellow caption pixels.
struct Caja {
  // The starting values lie past any pixel, so the first yellow pixel sets all four bounds;
  // derecha stays -1 when none is found, which the ASSERT_GE checks rely on.
  int izquierda = 1000, derecha = -1, arriba = 1000, abajo = -1;
};
// Scans rows desdeY to hastaY inclusive across the whole width, masking off alpha so only an exact
// 0xFFFF00 counts.
Caja CajaAmarilla(const QImage& imagen, int desdeY, int hastaY) {
  Caja c;
  for (int y = desdeY; y <= hastaY; ++y)
    for (int x = 0; x < imagen.width(); ++x)
      if ((imagen.pixel(x, y) & 0xFFFFFF) == 0xFFFF00) {
        c.izquierda = std::min(c.izquierda, x);
        c.derecha = std::max(c.derecha, x);
        c.arriba = std::min(c.arriba, y);
        c.abajo = std::max(c.abajo, y);
      }
  return c;
}

TEST_F(VentanaMesaPrueba, ContinuarConDosLineasAmarillasCentradas) {
  ui.MuestraBotonContinuar("Juega", "Jugador1", 1, false);
  EXPECT_TRUE(mesa().Pic_BotContinuar->isVisible());
  const QImage& cara = Hojas().BmpVario;
  // The corners keep the face; the captions are yellow and centred.
  EXPECT_TRUE(MismaZona(cara, QRect(102, 65, 86, 3), Continuar(), {0, 0}));
  EXPECT_TRUE(MismaZona(cara, QRect(102, 65 + 32, 86, 4), Continuar(), {0, 32}));
  const Caja primera = CajaAmarilla(Continuar(), 0, 17);
  const Caja segunda = CajaAmarilla(Continuar(), 18, 35);
  ASSERT_GE(primera.derecha, 0);
  ASSERT_GE(segunda.derecha, 0);
  EXPECT_GE(primera.arriba, 3);
  EXPECT_GE(segunda.arriba, 18);
  // The button is 86 wide, so a centred caption's left and right columns add up to about 85.
  EXPECT_NEAR(primera.izquierda + primera.derecha, 85, 3);
  EXPECT_NEAR(segunda.izquierda + segunda.derecha, 85, 3);
  // "Jugador1" is wider than "Juega", so the second line spans more columns.
  EXPECT_GT(segunda.derecha - segunda.izquierda, primera.derecha - primera.izquierda);
}

TEST_F(VentanaMesaPrueba, ContinuarDeUnaLineaBajaYCaraPulsada) {
  ui.MuestraBotonContinuar("  Continuar  ", "", 2, false);
  // State 2 draws the face from x 189, the one the name calls pressed, and its single caption sits
  // lower, starting at row 10 or below.
  EXPECT_TRUE(MismaZona(Hojas().BmpVario, QRect(189, 65, 86, 3), Continuar(), {0, 0}));
  const Caja linea = CajaAmarilla(Continuar(), 0, 35);
  ASSERT_GE(linea.derecha, 0);
  EXPECT_GE(linea.arriba, 10);
  EXPECT_NEAR(linea.izquierda + linea.derecha, 85, 3);
  ui.OcultaBotonContinuar();
  EXPECT_FALSE(mesa().Pic_BotContinuar->isVisible());
}

TEST_F(VentanaMesaPrueba, PulsarContinuarTerminaLaEspera) {
  auto& p = juego.partida;
  juego.cfg.PausaEntreJugadas = Falso;
  ui.MuestraBotonContinuar("Continuar", "", 1, false);
  p.EsperandoUsuario = Cierto;
  juego.red.EsperandoRed = Cierto;
  const auto antes = reloj.Ahora();
  PulsaEn(mesa().Pic_BotContinuar);
  EXPECT_FALSE(p.EsperandoUsuario);
  // A press ends both the user wait and the network wait, then hides the button.
  EXPECT_FALSE(juego.red.EsperandoRed);
  EXPECT_FALSE(mesa().Pic_BotContinuar->isVisible());
  EXPECT_GE(reloj.Ahora() - antes, 420);  // the pressed face is held 420 units
}

TEST_F(VentanaMesaPrueba, ConPausaEntreJugadasElBotonSeQuedaPulsado) {
  auto& p = juego.partida;
  juego.cfg.PausaEntreJugadas = Cierto;
  ui.MuestraBotonContinuar("Continuar", "", 1, false);
  p.EsperandoUsuario = Cierto;
  PulsaEn(mesa().Pic_BotContinuar);
  EXPECT_FALSE(p.EsperandoUsuario);
  // With the pause on, the button stays up and shows the face from x 189 after the press.
  EXPECT_TRUE(mesa().Pic_BotContinuar->isVisible());
  EXPECT_TRUE(MismaZona(Hojas().BmpVario, QRect(189, 65, 86, 3), Continuar(), {0, 0}));
}

TEST_F(VentanaMesaPrueba, ContinuarNoHaceNadaSinEsperaOConLaGrabadora) {
  auto& p = juego.partida;
  ui.MuestraBotonContinuar("Continuar", "", 1, false);
  p.EsperandoUsuario = Cierto;
  p.GrabadoraEncendida = Cierto;
  const auto antes = reloj.Ahora();
  PulsaEn(mesa().Pic_BotContinuar);
  EXPECT_TRUE(p.EsperandoUsuario);
  // With the recorder on, the press changes nothing and the clock barely moves, so the 420-unit
  // hold does not happen.
  EXPECT_LT(reloj.Ahora() - antes, 100);
  p.GrabadoraEncendida = Falso;
  p.EsperandoUsuario = Falso;
  PulsaEn(mesa().Pic_BotContinuar);
  // With no wait pending, the press leaves the face from x 102 in place.
  EXPECT_TRUE(MismaZona(Hojas().BmpVario, QRect(102, 65, 86, 3), Continuar(), {0, 0}));
}

TEST_F(VentanaMesaPrueba, UnaTeclaEsContinuarSalvoLasDeLaVentana) {
  auto& p = juego.partida;
  juego.cfg.PausaEntreJugadas = Falso;
  // With no match running a key also opens the players window.
  p.PartidaEnCurso = Cierto;
  p.EsperandoUsuario = Cierto;
  // Neither Ctrl+C nor a lone Shift ends the wait.
  QTest::keyClick(&mesa(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_TRUE(p.EsperandoUsuario);
  QTest::keyClick(&mesa(), Qt::Key_Shift);  // types nothing
  EXPECT_TRUE(p.EsperandoUsuario);
  // Typed into the recorder's list, the key still reaches the table first.
  QTest::keyClick(mesa().Lis_Grabadora, Qt::Key_X);
  EXPECT_FALSE(p.EsperandoUsuario);

  // In network play the local Manual seat's hand waits for a tile, not a key.
  p.EsperandoUsuario = Cierto;
  p.ManoEnCurso = Cierto;
  p.JugadorTurno = 4;
  juego.cfg.JuegoEnRed = Cierto;
  QTest::keyClick(&mesa(), Qt::Key_Space);
  EXPECT_TRUE(p.EsperandoUsuario);
  juego.cfg.JuegoEnRed = Falso;
  QTest::keyClick(&mesa(), Qt::Key_Space);
  EXPECT_FALSE(p.EsperandoUsuario);
}

TEST_F(VentanaMesaPrueba, QYEscapeMinimizanPeroControlQEsOtraTecla) {
  auto& p = juego.partida;
  juego.cfg.PausaEntreJugadas = Falso;
  p.PartidaEnCurso = Cierto;
  for (const Qt::Key tecla : {Qt::Key_Q, Qt::Key_Escape}) {
    p.EsperandoUsuario = Cierto;
    // The window is restored before each key so that the minimise can be seen again.
    mesa().showNormal();
    QTest::keyClick(&mesa(), tecla);
    EXPECT_TRUE(mesa().isMinimized()) << tecla;
    EXPECT_TRUE(p.EsperandoUsuario) << tecla;
  }
  mesa().showNormal();
  // Ctrl+Q types code 17, not "q": it is Continuar like any other key.
  p.EsperandoUsuario = Cierto;
  QTest::keyClick(&mesa(), Qt::Key_Q, Qt::ControlModifier);
  EXPECT_FALSE(mesa().isMinimized());
  EXPECT_FALSE(p.EsperandoUsuario);
}

TEST_F(VentanaMesaPrueba, LaTeclaPrevistaSigueLlegandoAlControl) {
  QListWidget& lista = *mesa().Lis_Grabadora;
  lista.show();
  for (const char* fila : {"1", "2", "3"}) lista.addItem(QString::fromLatin1(fila));
  lista.setCurrentRow(0);
  // The key still moves the list's current row from 0 to 1.
  QTest::keyClick(&lista, Qt::Key_Down);
  EXPECT_EQ(lista.currentRow(), 1);
}

TEST_F(VentanaMesaPrueba, FilasDeLaGrabadora) {
  auto& p = juego.partida;
  // Twenty records exist, so AnotaJugada(40) falls outside them and adds no row.
  p.Jugadas.assign(20, Jugada{});
  auto& tercera = p.Jugadas[3];
  // Field 0 names the seat and fields 4 and 5 the pips; field 6 picks the row's wording, and the
  // rows below show 8 listed as Roba and 9 as Pasa.
  tercera[0] = 1;
  tercera[4] = 6;
  tercera[5] = 4;
  tercera[6] = 2;
  tercera[7] = 1;
  auto& duodecima = p.Jugadas[12];
  duodecima[0] = 3;
  duodecima[6] = 8;
  auto& decimotercera = p.Jugadas[13];
  decimotercera[0] = 4;
  decimotercera[6] = 9;
  ui.AnotaJugada(3);
  ui.AnotaJugada(12);
  ui.AnotaJugada(13);
  ui.AnotaJugada(40);  // no such record: nothing is listed
  QListWidget& lista = *mesa().Lis_Grabadora;
  ASSERT_EQ(lista.count(), 3);
  // The play number is padded to two characters, and each added row becomes the current one.
  EXPECT_EQ(lista.item(0)->text(), QStringLiteral(" 3 Jugador1  6-4 ???"));
  EXPECT_EQ(lista.item(1)->text(), QStringLiteral("12 Jugador3  Roba"));
  EXPECT_EQ(lista.item(2)->text(), QStringLiteral("13 Jugador4  Pasa"));
  EXPECT_EQ(lista.currentRow(), 2);
  ui.VaciaListaGrabadora();
  EXPECT_EQ(lista.count(), 0);
}

TEST_F(VentanaMesaPrueba, BotonDeshabilitadoNoHaceNada) {
  auto& p = juego.partida;
  p.PartidaEnCurso = Cierto;
  p.ManoEnCurso = Falso;  // between two hands the program may not be left
  // The cursor held in CursorBoton changes with whether a match is running, 12 here and 21 once it
  // is off.
  QTest::mouseMove(mesa().Pic_Boton[8], QPoint(10, 10));
  EXPECT_EQ(mesa().CursorBoton[8], 12);
  PulsaEn(mesa().Pic_Boton[8]);
  EXPECT_FALSE(ui.SalidaPedida());
  EXPECT_TRUE(mesa().isVisible());
  p.PartidaEnCurso = Falso;
  QTest::mouseMove(mesa().Pic_Boton[8], QPoint(12, 12));
  EXPECT_EQ(mesa().CursorBoton[8], 21);
}

TEST_F(VentanaMesaPrueba, SalirSinPartidaBorraLasCopiasYCierra) {
  QTemporaryDir carpeta;
  ASSERT_TRUE(carpeta.isValid());
  // The trailing slash matters because the copies are looked for in RutaDatos plus their file
  // names.
  juego.RutaDatos = QDir(carpeta.path()).absolutePath().toStdString() + "/";
  for (const char* nombre : {"QUIRV34.ARE", "QUIRV34.ACA", "QUIRV34.HIS"}) {
    QFile f(carpeta.filePath(QString::fromLatin1(nombre)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  PulsaEn(mesa().Pic_Boton[8]);
  EXPECT_TRUE(ui.SalidaPedida());
  EXPECT_FALSE(mesa().isVisible());
  // The ARE and ACA copies are deleted on leaving, while the HIS file is kept.
  EXPECT_FALSE(QFile::exists(carpeta.filePath(QStringLiteral("QUIRV34.ARE"))));
  EXPECT_FALSE(QFile::exists(carpeta.filePath(QStringLiteral("QUIRV34.ACA"))));
  EXPECT_TRUE(QFile::exists(carpeta.filePath(QStringLiteral("QUIRV34.HIS"))));
}

TEST_F(VentanaMesaPrueba, LaEsperaDespiertaConElSucesoQueLaTermina) {
  bool esperando = true;
  QElapsedTimer cronometro;
  cronometro.start();
  // Handled by the pump's first pass, before it would sleep.
  QMetaObject::invokeMethod(&mesa(), [&esperando] { esperando = false; }, Qt::QueuedConnection);
  // A safety net only: it must not be what ends the wait.
  QTimer::singleShot(3000, &mesa(), [&esperando] { esperando = false; });
  while (esperando) ui.ProcesaEventos();
  // Under a second shows the queued call ended the loop, since the 3000 ms timer would have taken
  // three.
  EXPECT_LT(cronometro.elapsed(), 1000);

  esperando = true;
  cronometro.restart();
  // A short timer must also wake the pump, well before the one-second bound.
  QTimer::singleShot(50, &mesa(), [&esperando] { esperando = false; });
  while (esperando) ui.ProcesaEventos();
  EXPECT_LT(cronometro.elapsed(), 1000);
}

TEST_F(VentanaMesaPrueba, PanelesQueElJuegoMuestraYOculta) {
  ui.MuestraPanel(PanelMesa::Grabadora, true);
  ui.MuestraPanel(PanelMesa::ListaGrabadora, true);
  ui.MuestraPanel(PanelMesa::FlechasExtremo, true);
  // The RepartoAlAzar panel is pulsador 54; FlechasExtremo shows or hides both arrows together.
  ui.MuestraPanel(PanelMesa::RepartoAlAzar, true);
  EXPECT_TRUE(mesa().Pic_Grabadora->isVisible());
  EXPECT_TRUE(mesa().Lis_Grabadora->isVisible());
  EXPECT_TRUE(mesa().Ima_FlechaIzq->isVisible());
  EXPECT_TRUE(mesa().Ima_FlechaDer->isVisible());
  EXPECT_TRUE(mesa().Pic_Pulsador(54)->isVisible());
  ui.MuestraPanel(PanelMesa::FlechasExtremo, false);
  EXPECT_FALSE(mesa().Ima_FlechaIzq->isVisible());
  EXPECT_FALSE(mesa().Ima_FlechaDer->isVisible());
}

TEST_F(VentanaMesaPrueba, TextoDelAnalisis) {
  ui.MuestraTextoAnalisis("Primera línea.\r\nSegunda línea.");
  // The CR LF pair becomes a single newline in the box, which is read-only.
  EXPECT_EQ(mesa().Tex_Ana->toPlainText(), QStringLiteral("Primera línea.\nSegunda línea."));
  EXPECT_TRUE(mesa().Tex_Ana->isReadOnly());
  // The title bar of the analysis window.
  const QImage& ventana = mesa().Pic_Analisis->Lienzo();
  EXPECT_EQ(ventana.pixel(5, 5), ColorBgr(0x800000));
  EXPECT_EQ(ventana.pixel(311, 22), ColorBgr(0x800000));
  EXPECT_EQ(ventana.pixel(312, 22), ColorBgr(0xC0C0C0));
  EXPECT_EQ(ventana.pixel(311, 23), ColorBgr(0xC0C0C0));
}

}  // namespace
}  // namespace quirvano
