/*
 * Drives the VentanaNormas settings window with mouse clicks and keys and checks what reaches
 * juego.cfg and the settings file. A selector press changes its setting at once. Text in spin
 * boxes 48 to 50 is clamped and padded when the window is left. An arrow steps from the typed
 * text, and a network client can change none of these boxes. The table tests open the window from
 * the bar and run their checks through QTimer::singleShot(0), because PulsaBoton and AbreNormas
 * only return once the window is closed.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "dialogs/ventana_normas.h"
#include "platform/panel_imagen.h"
#include "state/archivos_estado.h"
#include "state/valores_iniciales.h"
#include "support/interfaz_grabadora.h"
#include "support/reloj_falso.h"
#include "table/botonera.h"
#include "table/mesa_de_prueba.h"
#include "table/ventana_mesa.h"

namespace quirvano {
namespace {

namespace fs = std::filesystem;

// Types into a box as a person does: a click, Ctrl+A over what it held, the keys.
void TecleaEnCaja(QLineEdit* caja, const char* texto) {
  // The click gives the box focus and Ctrl+A selects its old text, so the typed keys replace that
  // text instead of being added to it.
  QTest::mouseClick(caja, Qt::LeftButton);
  QTest::keyClick(caja, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(caja, QString::fromUtf8(texto));
}

// A short click on a spin's arrow at `flecha` (upper half steps up, lower half
// down): the release waits in the queue until the first step looks for
// pending events, as a quick click does, so the spin takes one step.
void PulsaFlechaUnPaso(PanelImagen* spin, QPoint flecha) {
  // The pointer is moved twice so the spin gets a move event that brings it onto the arrow before
  // the press.
  QTest::mouseMove(spin, QPoint(5, 5));
  QTest::mouseMove(spin, flecha);
  QMetaObject::invokeMethod(
      qApp, [spin, flecha] { QTest::mouseRelease(spin, Qt::LeftButton, {}, flecha); }, Qt::QueuedConnection);
  QTest::mousePress(spin, Qt::LeftButton, {}, flecha);
}

class VentanaNormasPrueba : public testing::Test {
 protected:
  // Defaults and tables are filled before each test, since every window is built from juego.cfg.
  void SetUp() override {
    AsignaValoresIniciales(juego);
    InicializaTablas(juego);
    juego.cfg.Sonido = Falso;
  }
  static void PulsaMando(PanelImagen* selector) {
    // (10, 20) lands on the knob; the test below shows that x = 100 misses it.
    QTest::mouseClick(selector, Qt::LeftButton, {}, QPoint(10, 20));
  }
  static void Teclea(QLineEdit* caja, const QString& texto) {
    // setText sends no key or focus events, so only the exit button's reading of the box applies
    // the text.
    caja->setText(texto);
  }
  prueba::InterfazGrabadora ui;
  prueba::RelojFalso reloj;
  // juego takes ui and reloj by reference, so both must be declared above it to exist before it.
  Juego juego{ui, reloj};
};

TEST_F(VentanaNormasPrueba, LosSelectoresCambianLaReglaAlMomento) {
  VentanaNormas ventana(juego, nullptr);
  ventana.show();
  // Start from 1 so a single press is seen to move the setting to 2.
  juego.cfg.SistemaReparto = 1;
  PulsaMando(ventana.Pic_Selector[7]);
  EXPECT_EQ(juego.cfg.SistemaReparto, 2);
  // A press outside the knob does nothing.
  QTest::mouseClick(ventana.Pic_Selector[7], Qt::LeftButton, {}, QPoint(100, 20));
  EXPECT_EQ(juego.cfg.SistemaReparto, 2);
}

TEST_F(VentanaNormasPrueba, AIndividualElEmpateSinTextoVuelveAUno) {
  juego.cfg.ModoJuego = 1;
  juego.cfg.GanadorEmpate = 3;
  juego.cfg.TurnoSalida = 1;
  VentanaNormas ventana(juego, nullptr);
  ventana.show();
  // Selector 15 moves ModoJuego from 1 to 2. GanadorEmpate falls from 3 back to 1, TurnoSalida
  // keeps 1, and the scoreboard is drawn again.
  PulsaMando(ventana.Pic_Selector[15]);
  EXPECT_EQ(juego.cfg.ModoJuego, 2);
  EXPECT_EQ(juego.cfg.GanadorEmpate, 1);
  EXPECT_EQ(juego.cfg.TurnoSalida, 1);
  EXPECT_GE(ui.Cuenta("DibujaMarcador"), 1);
}

TEST_F(VentanaNormasPrueba, LaSalidaTomaLoTecleado) {
  const struct {
    const char* texto;
    int tantos;
    const char* caja;
  } casos[] = {{"999", 995, "995"}, {"0", 5, "  5"}, {"abc", 5, "  5"}, {"12", 12, " 12"}};
  for (const auto& c : casos) {
    VentanaNormas ventana(juego, nullptr);
    ventana.show();
    Teclea(ventana.Tex_Spin[48], QString::fromUtf8(c.texto));
    QTest::mouseClick(ventana.Pic_BotSalir, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(ventana.result(), QDialog::Accepted);
    EXPECT_EQ(juego.cfg.TantosPartida, c.tantos) << c.texto;
    EXPECT_EQ(ventana.Tex_Spin[48]->text().toStdString(), c.caja);
  }
}

TEST_F(VentanaNormasPrueba, LaFlechaPasaDesdeLoTecleado) {
  const struct {
    int indice;
    const char* texto;
    int y;  // upper half steps up, lower half down
    int valor;
    const char* caja;
  } casos[] = {{48, "992", 6, 995, "995"}, {48, "12", 20, 7, "  7"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    VentanaNormas ventana(juego, nullptr);
    ventana.show();
    ventana.activateWindow();
    // The box must still hold the focus when the arrow is pressed, which needs an active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
    QLineEdit* caja = ventana.Tex_Spin[static_cast<std::size_t>(c.indice)];
    PanelImagen* spin = ventana.Pic_Spin[static_cast<std::size_t>(c.indice)];
    TecleaEnCaja(caja, c.texto);
    ASSERT_TRUE(caja->hasFocus()) << "la caja sigue con el foco";
    PulsaFlechaUnPaso(spin, QPoint(175, c.y));
    EXPECT_EQ(juego.cfg.TantosPartida, c.valor);
    EXPECT_EQ(caja->text().toStdString(), c.caja);
    // Every case builds a fresh window from the same juego, so the value goes back to 5 before the
    // next case.
    juego.cfg.TantosPartida = 5;
  }
}

TEST_F(VentanaNormasPrueba, ElClienteNoTecleaNiPulsaFlechas) {
  // Network play with ModoRed 2 is the client case: boxes 48 to 50 are disabled, and an arrow
  // press only raises one message.
  juego.cfg.JuegoEnRed = Cierto;
  juego.cfg.ModoRed = 2;
  VentanaNormas ventana(juego, nullptr);
  ventana.show();
  for (const int i : {48, 49, 50}) EXPECT_FALSE(ventana.Tex_Spin[static_cast<std::size_t>(i)]->isEnabled());
  QTest::mouseClick(ventana.Pic_Spin[48], Qt::LeftButton, {}, QPoint(175, 6));
  ASSERT_EQ(ui.mensajes.size(), 1u);
  EXPECT_EQ(ui.mensajes[0].titulo, "Juego en Red");
  EXPECT_EQ(juego.cfg.TantosPartida, 5);
}

TEST(VentanaNormasEnLaMesa, SeAbreConElBotonTresYSuSpinSigueALasFichas) {
  prueba::MesaDePrueba m;
  m.juego.cfg.NumJugadores = 3;
  m.juego.cfg.RemanentesMonton = 7;
  // The spin limits are worked out again from the three players and seven tiles set just above.
  FijaLimitesSpin(m.juego);
  bool abierta = false;
  // The timer fires inside the modal loop that PulsaBoton(3) starts, so every check here runs
  // while the window is open.
  QTimer::singleShot(0, [&] {
    auto* ventana = m.mesa().findChild<VentanaNormas*>();
    ASSERT_NE(ventana, nullptr);
    abierta = ventana->isVisible() && m.juego.partida.DialogoAbierto;
    EXPECT_EQ(ventana->Tex_Spin[50]->text(), " 7");
    // More tiles per player leave fewer in the boneyard: spin 50 follows.
    ventana->Tex_Spin[49]->setText("9");
    // setText does not make the box lose focus, so the focus-loss handler is called directly. With
    // three players, 9 tiles each leaves 28 - 27 = 1 in the boneyard.
    ventana->TexSpinPierdeFoco(49);
    EXPECT_EQ(m.juego.cfg.RemanentesMonton, 1);
    EXPECT_EQ(ventana->Tex_Spin[50]->text(), " 1");
    // Back to 7 before leaving, so the exit requests no new match.
    ventana->Tex_Spin[49]->setText("7");
    QTest::mouseClick(ventana->Pic_BotSalir, Qt::LeftButton, {}, QPoint(20, 20));
  });
  PulsaBoton(m.mesa(), 3);
  EXPECT_TRUE(abierta);
  EXPECT_EQ(m.juego.cfg.FichasPorJugador, 7);
  EXPECT_EQ(m.juego.cfg.RemanentesMonton, 1) << "lo rebajado se queda";
  EXPECT_FALSE(m.juego.partida.PeticionNuevaPartida);
  EXPECT_FALSE(m.juego.partida.DialogoAbierto);
  EXPECT_EQ(m.mesa().findChild<VentanaNormas*>(), nullptr) << "la ventana se cierra y se libera";
}

TEST(VentanaNormasEnLaMesa, AlCerrarConCambiosSeGuardanLosAjustes) {
  prueba::MesaDePrueba m;
  // The process id in the folder name stops separate test processes from sharing one folder.
  const fs::path carpeta = fs::temp_directory_path() / ("normas_guarda_" + std::to_string(::getpid()));
  fs::remove_all(carpeta);
  fs::create_directories(carpeta);
  m.juego.RutaDatos = carpeta.string() + "/";
  const fs::path ajustes = carpeta / ArchivoConfiguracion;
  auto visita = [&m](bool cambia) {
    QTimer::singleShot(0, [&m, cambia] {
      auto* v = m.mesa().findChild<VentanaNormas*>();
      ASSERT_NE(v, nullptr);
      if (cambia) {
        QTest::mouseClick(v->Pic_Selector[7], Qt::LeftButton, {}, QPoint(10, 20));
        TecleaEnCaja(v->Tex_Spin[48], "120");
      }
      QTest::mouseClick(v->Pic_BotSalir, Qt::LeftButton, {}, QPoint(20, 20));
    });
    PulsaBoton(m.mesa(), 3);
  };
  // A visit that changes nothing must write no file at all.
  visita(false);
  EXPECT_FALSE(fs::exists(ajustes)) << "sin cambios no se escribe nada";
  const int16_t reparto = m.juego.cfg.SistemaReparto;
  visita(true);
  ASSERT_NE(m.juego.cfg.SistemaReparto, reparto);
  ASSERT_TRUE(fs::exists(ajustes)) << "el cambio no espera a la salida del programa";
  std::ifstream archivo(ajustes, std::ios::binary);
  std::stringstream bytes;
  bytes << archivo.rdbuf();
  // The file has fixed columns: byte 142 holds SistemaReparto and bytes 166 to 168 hold
  // TantosPartida.
  EXPECT_EQ(bytes.str().substr(142, 1), std::to_string(m.juego.cfg.SistemaReparto));
  EXPECT_EQ(bytes.str().substr(166, 3), "120");
  fs::remove_all(carpeta);
}

// Two players: up to 14 tiles each, and 28 - 2 x tiles in the boneyard.
// Whatever is typed in the boxes, in any order, with or without leaving a box
// for another, is what the exit leaves in the settings and in the settings
// file, and what the window shows when it opens again.
TEST(VentanaNormasEnLaMesa, LoTecleadoEnCadaCajaQuedaAlSalir) {
  struct Tecleo {
    int16_t caja;
    const char* texto;
  };
  struct Caso {
    const char* que;
    std::vector<Tecleo> tecleos;
    int16_t flechaArriba;  // after typing, a click on this spin's upper arrow (0: none)
    int16_t tantos, fichas, remanentes;
  };
  // Worked cases with 28 tiles: 9 tiles each leaves 28 - 18 = 10 remaining. Typing 20 is clamped
  // to 14, which leaves 0. In the last case the arrow moves 7 to 8 and the typed 3 is kept, since
  // 28 - 16 = 12 still allows it.
  const Caso casos[] = {
      {"remanentes", {{50, "3"}}, 0, 5, 7, 3},
      {"remanentes sobre el máximo", {{50, "99"}}, 0, 5, 7, 14},
      {"tantos", {{48, "120"}}, 0, 120, 7, 14},
      {"fichas, que rebajan los remanentes", {{49, "9"}}, 0, 5, 9, 10},
      {"fichas sobre el máximo", {{49, "20"}}, 0, 5, 14, 0},
      {"fichas y luego remanentes", {{49, "9"}, {50, "4"}}, 0, 5, 9, 4},
      {"remanentes y luego fichas que los rebajan", {{50, "12"}, {49, "9"}}, 0, 5, 9, 10},
      {"las tres cajas", {{48, "999"}, {49, "8"}, {50, "2"}}, 0, 995, 8, 2},
      {"remanentes y luego la flecha de las fichas", {{50, "3"}}, 49, 5, 8, 3},
  };
  prueba::MesaDePrueba m;
  const fs::path carpeta = fs::temp_directory_path() / ("normas_tecleo_" + std::to_string(::getpid()));
  fs::remove_all(carpeta);
  fs::create_directories(carpeta);
  m.juego.RutaDatos = carpeta.string() + "/";
  m.juego.cfg.Velocidad = 100;
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.que);
    auto& c = m.juego.cfg;
    // Seats 1 and 4 are active, which matches NumJugadores 2.
    c.EstadoJugador = {0, 1, 2, 2, 1};
    c.NumJugadores = 2;
    c.ModoJuego = 2;
    c.TantosPartida = 5;
    c.FichasPorJugador = 7;
    c.RemanentesMonton = 14;
    FijaLimitesSpin(m.juego);
    // Each case starts from a file that holds the same starting values, so the file checks below
    // show only this case's typing.
    ASSERT_TRUE(GuardaConfiguracion(m.juego));
    // The flag is cleared so the check after exit sees only this case's request.
    m.juego.partida.PeticionNuevaPartida = Falso;

    QTimer::singleShot(0, [&] {
      auto* v = m.mesa().findChild<VentanaNormas*>();
      ASSERT_NE(v, nullptr);
      // Key clicks reach the boxes only once the window is active.
      ASSERT_TRUE(QTest::qWaitForWindowActive(v));
      for (const Tecleo& t : caso.tecleos) TecleaEnCaja(v->Tex_Spin[static_cast<std::size_t>(t.caja)], t.texto);
      if (caso.flechaArriba != 0)
        PulsaFlechaUnPaso(v->Pic_Spin[static_cast<std::size_t>(caso.flechaArriba)], QPoint(175, 6));
      QTest::mouseClick(v->Pic_BotSalir, Qt::LeftButton, {}, QPoint(20, 20));
    });
    AbreNormas(m.juego, &m.mesa());
    EXPECT_EQ(c.TantosPartida, caso.tantos);
    EXPECT_EQ(c.FichasPorJugador, caso.fichas);
    EXPECT_EQ(c.RemanentesMonton, caso.remanentes);
    EXPECT_EQ(m.juego.partida.PeticionNuevaPartida != Falso, caso.fichas != 7)
        << "a change of tiles per player asks the bar for a new match";

    // The settings file, read as the next start-up reads it.
    prueba::InterfazGrabadora otraUi;
    prueba::RelojFalso otroReloj;
    Juego otro{otraUi, otroReloj};
    AsignaValoresIniciales(otro);
    otro.RutaDatos = m.juego.RutaDatos;
    CargaConfiguracion(otro);
    EXPECT_TRUE(otraUi.mensajes.empty());
    EXPECT_EQ(otro.cfg.TantosPartida, caso.tantos);
    EXPECT_EQ(otro.cfg.FichasPorJugador, caso.fichas);
    EXPECT_EQ(otro.cfg.RemanentesMonton, caso.remanentes);

    // Opened again, the window shows them.
    std::array<std::string, 3> vistas;
    QTimer::singleShot(0, [&] {
      auto* v = m.mesa().findChild<VentanaNormas*>();
      ASSERT_NE(v, nullptr);
      // The boxes right-align with spaces, so the text is trimmed before it is compared.
      for (std::size_t i = 48; i <= 50; ++i) vistas[i - 48] = v->Tex_Spin[i]->text().trimmed().toStdString();
      QTest::mouseClick(v->Pic_BotSalir, Qt::LeftButton, {}, QPoint(20, 20));
    });
    AbreNormas(m.juego, &m.mesa());
    EXPECT_EQ(vistas, (std::array<std::string, 3>{std::to_string(caso.tantos), std::to_string(caso.fichas),
                                                  std::to_string(caso.remanentes)}));
  }
  fs::remove_all(carpeta);
}

}  // namespace
}  // namespace quirvano
