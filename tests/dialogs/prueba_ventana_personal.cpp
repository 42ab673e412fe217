// The players-and-preferences window driven as a player does: presses on
// the knobs and lamps, drags of the sliders, typing in the boxes, the exit
// button; then the settings file written as the program's exit writes it.

#include <gtest/gtest.h>

#include <unistd.h>

#include <QApplication>
#include <QImage>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "dialogs/fondos_mesa.h"
#include "dialogs/ventana_personal.h"
#include "engine/arranque.h"
#include "engine/sonidos_cursores.h"
#include "net/conexion_red.h"
#include "platform/cp1252.h"
#include "platform/panel_imagen.h"
#include "platform/sockets_qt.h"
#include "state/archivos_estado.h"
#include "state/valores_iniciales.h"
#include "support/caja_esperada.h"
#include "support/interfaz_grabadora.h"
#include "support/puerto_sin_nadie.h"
#include "support/reloj_falso.h"
#include "table/botonera.h"
#include "render/mesa_repartida.h"
#include "table/mesa_de_prueba.h"
#include "table/ventana_mesa.h"

namespace quirvano {
namespace {

namespace fs = std::filesystem;

using prueba::Caja;
using prueba::EsperaCaja;

std::string LeeBytes(const fs::path& ruta) {
  std::ifstream archivo(ruta, std::ios::binary);
  std::stringstream bytes;
  bytes << archivo.rdbuf();
  return bytes.str();
}

const char* const TextoCliente =
    "Si va a jugar en red, este selector solo puede modificarlo el Administrador  de  la partida  "
    "y  Usted tiene seleccionado el modo Cliente.";
const Caja M1Selector{"Juego en Red", 3, 1, 5100, TextoCliente};
const Caja M1Buleano{"Juego en Red", 3, 1, 2126, TextoCliente};
const Caja M2{"Juego en Red", 3, 1, 2113,
              "Si va a jugar en red como  Administrador  de la partida, este jugador no puede estar "
              "desactivado, ya que es el que está asignado al Administrador de la partida."};
const Caja M3{"Juego en Red", 3, 1, 2115,
              "Si está jugando en red, este selector no se puede modificar ya que  sólo  estarán   "
              "Visibles   las  fichas  del  jugador  Sur   y permanecerán Ocultas las de los "
              "restantes jugadores."};
const Caja M4{"Selecciones incompatibles", 5, 2, 2115,
              "Si elige 'Ocultas' en 'Fichas del jugador' no podrá seguir con el  'Tipo de juego'  "
              "de este jugador seleccionado a 'Manual'. Si pulsa el botón Aceptar se actualizará el  "
              "'Tipo de juego' a 'Automático'. Si  pulsa  el  botón  Cancelar  no  se  modificará "
              "ningún valor."};
const Caja M5{"Selecciones incompatibles", 5, 2, 2114,
              "Para que pueda pasar a  'Manual'  el 'Tipo de juego' de este jugador, las  'Fichas  "
              "del  jugador'  deben estar  'Visibles'.  Si pulsa el botón Aceptar se seleccionará "
              "dicho valor de forma automática.   Si  pulsa  el  botón  Cancelar  no  se  "
              "modificará ningún valor."};
const Caja M6{"Selección improcedente", 3, 1, 2119,
              "No puede cambiar el Sentido del juego durante el desarrollo de una mano.   Cuando "
              "finalice la mano actual podrá realizar dicho cambio."};
const Caja M7{"Ventana de Análisis", 3, 1, 2129,
              "La ventana  de  Análisis sólo se muestra  en pantalla cuando es  una  partida  a  "
              "Parejas,  y  Usted  tiene  seleccionado  el Modo de juego Individual en la ventana "
              "Normas de juego."};

void PulsaMando(PanelImagen* selector) { QTest::mouseClick(selector, Qt::LeftButton, {}, QPoint(10, 20)); }
void PulsaBuleano(PanelImagen* buleano) { QTest::mouseClick(buleano, Qt::LeftButton, {}, QPoint(60, 10)); }
void Sal(VentanaPersonal& v) { QTest::mouseClick(v.Pic_BotSalir, Qt::LeftButton, {}, QPoint(20, 20)); }
void Escribe(QLineEdit* caja, const QString& texto) {
  caja->clear();
  QTest::keyClicks(caja, texto);
}

class VentanaPersonalPrueba : public testing::Test {
 protected:
  void SetUp() override {
    AsignaValoresIniciales(juego);
    InicializaTablas(juego);
    juego.cfg.Sonido = Falso;
    carpeta = fs::temp_directory_path() / ("ventana_personal_" + std::to_string(::getpid()) + "_" +
                                           testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(carpeta);
    fs::create_directories(carpeta);
    juego.RutaDatos = carpeta.string() + "/";
  }
  void TearDown() override { fs::remove_all(carpeta); }
  // Columns desde .. desde + largo - 1 of the settings file's first line,
  // written as the program's exit writes it.
  std::string ColumnasGuardadas(int desde, int largo) {
    EXPECT_TRUE(GuardaConfiguracion(juego));
    // The line opens with its quote, so column n is byte n.
    return Cp1252AUtf8(LeeBytes(carpeta / ArchivoConfiguracion).substr(static_cast<std::size_t>(desde), static_cast<std::size_t>(largo)));
  }
  void EnRed(int16_t modo) {
    juego.cfg.JuegoEnRed = Cierto;
    juego.cfg.ModoRed = modo;
  }
  prueba::InterfazGrabadora ui;
  prueba::RelojFalso reloj;
  Juego juego{ui, reloj};
  Configuracion& c = juego.cfg;
  fs::path carpeta;
};

TEST_F(VentanaPersonalPrueba, ElDibujoDeLaVentana) {
  VentanaPersonal v(juego, nullptr);
  v.show();
  const QImage& imagen = v.Imagen();
  auto color = [&imagen](int x, int y) { return imagen.pixel(x, y) & 0xFFFFFF; };
  // The purple cross behind the seat panels, each panel raised: white top
  // and left edges, grey bottom and right ones.
  EXPECT_EQ(color(17, 190), 0x800080u);
  EXPECT_EQ(color(782, 349), 0x800080u);
  EXPECT_EQ(color(243, 507), 0x800080u);
  for (const auto& [x, y] : {std::pair{19, 192}, {245, 33}, {468, 192}, {245, 351}}) {
    EXPECT_EQ(color(x + 100, y), 0xFFFFFFu) << x << "," << y;
    EXPECT_EQ(color(x, y + 100), 0xFFFFFFu) << x << "," << y;
    EXPECT_EQ(color(x + 100, y + 154), 0x808080u) << x << "," << y;
    EXPECT_EQ(color(x + 312, y + 100), 0x808080u) << x << "," << y;
  }
  EXPECT_EQ(v.Pic_Selector[11]->pos(), QPoint(19 + 157, 192 + 8));
  EXPECT_EQ(v.Pic_Potenciometro[38]->pos(), QPoint(245 + 16, 351 + 104));
  EXPECT_EQ(v.Pic_Buleano[41]->pos(), QPoint(592, 470));
  EXPECT_EQ(v.Pic_BotSalir->pos(), QPoint(737, 529));
}

TEST_F(VentanaPersonalPrueba, UnSoloJugadorActivoNoDejaSalir) {
  VentanaPersonal v(juego, nullptr);
  v.show();
  for (const int i : {11, 12, 13}) PulsaMando(v.Pic_Selector[static_cast<std::size_t>(i)]);
  EXPECT_EQ(c.EstadoJugador, (std::array<int16_t, 5>{0, 2, 2, 2, 1}));
  // An inactive seat shows only its name and its state.
  EXPECT_TRUE(v.Txt_Nombre[1]->isVisible());
  EXPECT_TRUE(v.Pic_Selector[11]->isVisible());
  for (const int i : {21, 25, 31}) EXPECT_FALSE(v.Pic_Selector[static_cast<std::size_t>(i)]->isVisible()) << i;
  EXPECT_FALSE(v.Pic_Potenciometro[35]->isVisible());

  Sal(v);
  ASSERT_EQ(ui.mensajes.size(), 1u);
  EXPECT_EQ(ui.mensajes[0].titulo, "Número de Jugadores");
  EXPECT_EQ(ui.mensajes[0].ayuda, 2113);
  EXPECT_TRUE(v.isVisible());
  EXPECT_NE(v.result(), QDialog::Accepted);

  PulsaMando(v.Pic_Selector[12]);
  Sal(v);
  EXPECT_FALSE(v.isVisible());
  EXPECT_EQ(c.NumJugadores, 2);
  EXPECT_TRUE(juego.partida.PeticionNuevaPartida);
}

TEST_F(VentanaPersonalPrueba, SinElTerceroYConNombreNuevo) {
  VentanaPersonal v(juego, nullptr);
  v.show();
  PulsaMando(v.Pic_Selector[13]);
  Escribe(v.Txt_Nombre[1], QStringLiteral("ana MARIA"));
  EXPECT_EQ(v.Txt_Nombre[1]->text(), QStringLiteral("Ana Maria"));
  EXPECT_EQ(v.Txt_Nombre[1]->cursorPosition(), 9) << "el cursor sigue donde se escribe";
  Escribe(v.Txt_Nombre[2], QStringLiteral(" luis "));
  EXPECT_EQ(v.Txt_Nombre[2]->text(), QStringLiteral("Luis "));
  Sal(v);
  EXPECT_TRUE(ui.mensajes.empty());
  EXPECT_EQ(v.result(), QDialog::Accepted);
  EXPECT_EQ(c.NombreJugador[2], "Luis") << "la salida quita los blancos del final";
  EXPECT_EQ(ColumnasGuardadas(173, 1), "3");
  EXPECT_EQ(ColumnasGuardadas(174, 2), "07");
  EXPECT_EQ(ColumnasGuardadas(178, 2), "07");
  EXPECT_EQ(ColumnasGuardadas(153, 1), "2");
  EXPECT_EQ(ColumnasGuardadas(1, 9), "Ana Maria");
}

TEST_F(VentanaPersonalPrueba, ElNombreNoTomaLoQueElArchivoNoGuarda) {
  VentanaPersonal v(juego, nullptr);
  v.show();
  QLineEdit* caja = v.Txt_Nombre[1];
  Escribe(caja, QStringLiteral("ana"));
  // Typed keys, and text composed by an input method.
  auto teclea = [caja](const QString& texto) {
    QTest::sendKeyEvent(QTest::Click, caja, Qt::Key_unknown, texto, Qt::NoModifier);
  };
  auto compone = [caja](const QString& texto) {
    QInputMethodEvent evento;
    evento.setCommitString(texto);
    QApplication::sendEvent(caja, &evento);
  };
  teclea(QStringLiteral("Ω"));
  teclea(QStringLiteral("€"));
  compone(QStringLiteral("日"));
  compone(QStringLiteral("ñ"));
  EXPECT_EQ(caja->text(), QStringLiteral("Ana€ñ"));
  EXPECT_EQ(c.NombreJugador[1], "Ana€ñ");
  Sal(v);
  EXPECT_EQ(ColumnasGuardadas(1, 9), "Ana€ñ    ");
}

// Qt's own menu of a text box, opened by a right click on the window as the
// window system delivers it, speaks Spanish from the program's start.
TEST_F(VentanaPersonalPrueba, ElMenuDeLasCajasDeTextoHablaEspanol) {
  EnRed(2);
  VentanaPersonal v(juego, nullptr);
  v.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
  const QStringList ingles{"Undo", "Redo", "Cut", "Copy", "Paste", "Delete", "Select", "All", "Ctrl"};
  for (QLineEdit* caja : {v.Txt_Nombre[1], v.Txt_Nombre[4], v.Txt_IPAdmin}) {
    SCOPED_TRACE(caja->objectName().toStdString());
    ASSERT_TRUE(caja->isVisible());
    QTest::mouseClick(v.windowHandle(), Qt::RightButton, {}, caja->mapTo(&v, QPoint(5, 5)));
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr) << "el clic derecho abre el menú de la caja";
    QStringList palabras;
    int ordenes = 0;
    for (const QAction* accion : menu->actions()) {
      if (accion->isSeparator()) continue;
      ++ordenes;
      palabras << accion->text().remove(u'&').split(QRegularExpression(QStringLiteral("[^\\p{L}]+")),
                                                     Qt::SkipEmptyParts);
    }
    menu->close();
    EXPECT_EQ(ordenes, 7);
    EXPECT_TRUE(palabras.contains(QStringLiteral("Deshacer"))) << palabras.join(u' ').toStdString();
    for (const QString& palabra : palabras)
      EXPECT_FALSE(ingles.contains(palabra)) << palabra.toStdString();
  }
}

TEST_F(VentanaPersonalPrueba, LaDireccionDelAdministradorSeGuardaSinBlancos) {
  VentanaPersonal v(juego, nullptr);
  v.show();
  EXPECT_FALSE(v.Pic_Selector[1]->isVisible()) << "sin red solo se ve 'Jugar en red'";
  EXPECT_FALSE(v.Txt_IPAdmin->isVisible());
  PulsaBuleano(v.Pic_Buleano[43]);
  EXPECT_TRUE(c.JuegoEnRed);
  EXPECT_FALSE(c.MostrarAnalisis) << "la red apaga la ventana de análisis";
  ASSERT_TRUE(v.Txt_IPAdmin->isVisible());
  EXPECT_TRUE(v.Pic_Selector[1]->isVisible());
  Escribe(v.Txt_IPAdmin, QStringLiteral("1 92.168.1.10"));
  Sal(v);
  ASSERT_EQ(ui.mensajes.size(), 1u);
  EXPECT_EQ(ui.mensajes[0].titulo, "Jugar en red");
  EXPECT_EQ(v.result(), QDialog::Accepted);
  EXPECT_TRUE(juego.partida.PeticionJuegoRed);
  EXPECT_EQ(c.DireccionIP[4], "192.168.1.10");
  EXPECT_EQ(ColumnasGuardadas(3 * 31 + 17, 15), "192.168.1.10   ");
}

TEST_F(VentanaPersonalPrueba, UnaDireccionInvalidaDejaLaVentanaAbierta) {
  EnRed(2);
  c.DireccionIP[4] = "10.0.0.1";
  VentanaPersonal v(juego, nullptr);
  v.show();
  EXPECT_FALSE(c.MostrarAnalisis) << "abierta en red, la ventana de análisis se apaga";
  for (const char* mala : {"", "1.2.3", "1.2.3.4.5", "1..2.3", "256.1.1.1", "0001.1.1.1", "a.b.c.d"}) {
    ui.mensajes.clear();
    Escribe(v.Txt_IPAdmin, QString::fromUtf8(mala));
    Sal(v);
    ASSERT_FALSE(ui.mensajes.empty()) << mala;
    EXPECT_EQ(ui.mensajes.back().titulo, "Dirección IP") << mala;
    EXPECT_TRUE(v.isVisible()) << mala;
  }
  for (const char* buena : {"0.0.0.0", "255.255.255.255"}) {
    VentanaPersonal otra(juego, nullptr);
    otra.show();
    Escribe(otra.Txt_IPAdmin, QString::fromUtf8(buena));
    Sal(otra);
    EXPECT_EQ(otra.result(), QDialog::Accepted) << buena;
    EXPECT_EQ(c.DireccionIP[4], buena);
  }
}

TEST_F(VentanaPersonalPrueba, LosCamposDeRedDelAdministradorYDelCliente) {
  EnRed(1);
  c.ControlJugador[1] = 3;
  c.DireccionIP[1] = "10.0.0.5";
  {
    VentanaPersonal v(juego, nullptr);
    v.show();
    ASSERT_TRUE(v.Txt_IPCliente[1]->isVisible());
    EXPECT_EQ(v.Txt_IPCliente[1]->text(), QStringLiteral("10.0.0.5"));
    EXPECT_EQ(v.Txt_IPCliente[1]->palette().color(QPalette::Text), QColor(Qt::red));
    EXPECT_FALSE(v.Txt_IPCliente[1]->isReadOnly());
    EXPECT_FALSE(v.Pic_Potenciometro[35]->isVisible());
    // The own seat in network play: name, state and control only.
    EXPECT_TRUE(v.Pic_Selector[28]->isVisible());
    EXPECT_FALSE(v.Pic_Selector[24]->isVisible());
    EXPECT_FALSE(v.Pic_Selector[34]->isVisible());
    EXPECT_FALSE(v.Pic_Potenciometro[38]->isVisible());
    std::string local = c.DireccionIP[4];
    EXPECT_TRUE(ValidaDireccionIP(local)) << "el administrador guarda su propia dirección";
    // The host's own seat always plays.
    PulsaMando(v.Pic_Selector[14]);
    ASSERT_EQ(ui.mensajes.size(), 1u);
    EsperaCaja(ui.mensajes[0], M2);
    EXPECT_EQ(c.EstadoJugador[4], 1);
    // On the host seats 1 to 3 alternate Automático and Remoto.
    PulsaMando(v.Pic_Selector[25]);
    EXPECT_EQ(c.ControlJugador[1], 2);
    PulsaMando(v.Pic_Selector[25]);
    EXPECT_EQ(c.ControlJugador[1], 3);
  }
  c.ModoRed = 2;
  c.ControlJugador[1] = 3;
  ui.mensajes.clear();
  VentanaPersonal v(juego, nullptr);
  v.show();
  EXPECT_FALSE(v.Txt_IPCliente[1]->isVisible()) << "el cliente no tiene asientos remotos";
  EXPECT_EQ(c.ControlJugador[1], 2);
  EXPECT_TRUE(v.Txt_IPAdmin->isVisible());
}

TEST_F(VentanaPersonalPrueba, LoQueElClienteNoPuedeCambiar) {
  EnRed(2);
  c.MostrarAnalisis = Falso;
  VentanaPersonal v(juego, nullptr);
  v.show();
  const Configuracion antes = c;
  for (const int i : {3, 5, 11, 25, 31}) {
    ui.mensajes.clear();
    PulsaMando(v.Pic_Selector[static_cast<std::size_t>(i)]);
    ASSERT_EQ(ui.mensajes.size(), 1u) << i;
    EsperaCaja(ui.mensajes[0], M1Selector);
  }
  ui.mensajes.clear();
  PulsaBuleano(v.Pic_Buleano[42]);
  ASSERT_EQ(ui.mensajes.size(), 1u);
  EsperaCaja(ui.mensajes[0], M1Buleano);
  ui.mensajes.clear();
  PulsaMando(v.Pic_Selector[21]);
  ASSERT_EQ(ui.mensajes.size(), 1u);
  EsperaCaja(ui.mensajes[0], M3);
  EXPECT_EQ(c.SentidoJuego, antes.SentidoJuego);
  EXPECT_EQ(c.ModoListaJugadas, antes.ModoListaJugadas);
  EXPECT_EQ(c.EstadoJugador, antes.EstadoJugador);
  EXPECT_EQ(c.CaracterJugador, antes.CaracterJugador);
  EXPECT_EQ(c.FichasVisibles, antes.FichasVisibles);
  EXPECT_EQ(c.PausaEntreJugadas, antes.PausaEntreJugadas);
  // What a client may change.
  ui.mensajes.clear();
  PulsaMando(v.Pic_Selector[2]);
  PulsaBuleano(v.Pic_Buleano[47]);
  EXPECT_TRUE(ui.mensajes.empty());
  EXPECT_NE(c.FichasPuestasVisibles, antes.FichasPuestasVisibles);
  EXPECT_NE(c.IndicadorPensada, antes.IndicadorPensada);
}

TEST_F(VentanaPersonalPrueba, ManualSoloConLasFichasVisibles) {
  VentanaPersonal v(juego, nullptr);
  v.show();
  // Seat 4 is Manual with its tiles face up: hiding them asks first.
  ui.respuestas = {0};
  PulsaMando(v.Pic_Selector[24]);
  ASSERT_EQ(ui.mensajes.size(), 1u);
  EsperaCaja(ui.mensajes[0], M4);
  EXPECT_EQ(c.FichasVisibles[4], 2) << "No deja las fichas visibles";
  EXPECT_EQ(c.ControlJugador[4], 1);
  ui.respuestas = {-1};
  PulsaMando(v.Pic_Selector[24]);
  EXPECT_EQ(c.FichasVisibles[4], 1);
  EXPECT_EQ(c.ControlJugador[4], 2) << "Si pasa el jugador a automático";

  // Seat 1 is Automático with its tiles face down: Manual asks to show them.
  ui.mensajes.clear();
  ui.respuestas = {0};
  PulsaMando(v.Pic_Selector[25]);
  ASSERT_EQ(ui.mensajes.size(), 1u);
  EsperaCaja(ui.mensajes[0], M5);
  EXPECT_EQ(c.ControlJugador[1], 2);
  EXPECT_EQ(c.FichasVisibles[1], 1);
  ui.respuestas = {-1};
  PulsaMando(v.Pic_Selector[25]);
  EXPECT_EQ(c.ControlJugador[1], 1);
  EXPECT_EQ(c.FichasVisibles[1], 2);
  // Outside network play the control never shows Remoto.
  PulsaMando(v.Pic_Selector[25]);
  EXPECT_EQ(c.ControlJugador[1], 2);
  PulsaMando(v.Pic_Selector[26]);
  PulsaMando(v.Pic_Selector[26]);
  EXPECT_EQ(c.ControlJugador[2], 2);
  // A press beside the knob does nothing.
  QTest::mouseClick(v.Pic_Selector[25], Qt::LeftButton, {}, QPoint(40, 20));
  EXPECT_EQ(c.ControlJugador[1], 2);
}

TEST_F(VentanaPersonalPrueba, ElSentidoSoloAntesDeLaSegundaJugada) {
  VentanaPersonal v(juego, nullptr);
  v.show();
  const QRect dibujo(338, 221, 123, 97);
  const QImage directo = v.Imagen().copy(dibujo);
  juego.partida.NumJugada = 2;
  PulsaMando(v.Pic_Selector[3]);
  ASSERT_EQ(ui.mensajes.size(), 1u);
  EsperaCaja(ui.mensajes[0], M6);
  EXPECT_EQ(c.SentidoJuego, 1);
  juego.partida.NumJugada = 1;
  PulsaMando(v.Pic_Selector[3]);
  EXPECT_EQ(c.SentidoJuego, 2);
  EXPECT_EQ(juego.tablas.SignoSentido, -1);
  EXPECT_NE(v.Imagen().copy(dibujo), directo) << "el dibujo del sentido cambia";
}

TEST_F(VentanaPersonalPrueba, LosInterruptores) {
  c.ModoJuego = 2;
  c.MostrarAnalisis = Falso;
  VentanaPersonal v(juego, nullptr);
  v.show();
  EXPECT_FALSE(v.Pic_Selector[20]->isVisible());
  PulsaBuleano(v.Pic_Buleano[44]);
  EXPECT_TRUE(c.MostrarAnalisis) << "el ajuste queda puesto";
  ASSERT_EQ(ui.mensajes.size(), 1u);
  EsperaCaja(ui.mensajes[0], M7);
  EXPECT_TRUE(v.Pic_Selector[20]->isVisible());
  const std::string analisis = "MuestraPanel " + std::to_string(static_cast<int>(PanelMesa::Analisis));
  EXPECT_GE(ui.Cuenta(analisis + " 0"), 1);
  EXPECT_EQ(ui.Cuenta(analisis + " 1"), 0) << "la ventana de análisis sigue oculta";

  EXPECT_TRUE(v.Pic_Buleano[46]->isVisible());
  PulsaBuleano(v.Pic_Buleano[42]);
  EXPECT_FALSE(c.PausaEntreJugadas);
  EXPECT_FALSE(v.Pic_Buleano[46]->isVisible()) << "'Parar también si pasa' va con la pausa";
  PulsaBuleano(v.Pic_Buleano[41]);
  EXPECT_TRUE(c.Sonido);
  // The whole control is the click area.
  QTest::mouseClick(v.Pic_Buleano[47], Qt::LeftButton, {}, QPoint(160, 20));
  EXPECT_FALSE(c.IndicadorPensada);
}

TEST_F(VentanaPersonalPrueba, LosNivelesSeArrastran) {
  VentanaPersonal v(juego, nullptr);
  v.show();
  PanelImagen* nivel = v.Pic_Potenciometro[35];
  ASSERT_EQ(c.NivelJugador[1], 50);
  // The knob of value v spans x v + 8 to v + 20.
  QTest::mouseMove(nivel, QPoint(5, 5));
  QTest::mouseMove(nivel, QPoint(64, 25));
  QTest::mousePress(nivel, Qt::LeftButton, {}, QPoint(64, 25));
  QTest::mouseMove(nivel, QPoint(74, 25));
  QTest::mouseRelease(nivel, Qt::LeftButton, {}, QPoint(74, 25));
  EXPECT_EQ(c.NivelJugador[1], 60);
  // A press away from the knob drags nothing.
  QTest::mouseMove(nivel, QPoint(5, 5));
  QTest::mousePress(nivel, Qt::LeftButton, {}, QPoint(5, 5));
  QTest::mouseMove(nivel, QPoint(40, 25));
  QTest::mouseRelease(nivel, Qt::LeftButton, {}, QPoint(40, 25));
  EXPECT_EQ(c.NivelJugador[1], 60);
  // The speed stops at 100.
  PanelImagen* velocidad = v.Pic_Potenciometro[40];
  QTest::mouseMove(velocidad, QPoint(5, 5));
  QTest::mouseMove(velocidad, QPoint(64, 25));
  QTest::mousePress(velocidad, Qt::LeftButton, {}, QPoint(64, 25));
  QTest::mouseMove(velocidad, QPoint(130, 25));
  QTest::mouseRelease(velocidad, Qt::LeftButton, {}, QPoint(130, 25));
  EXPECT_EQ(c.Velocidad, 100);
}

TEST_F(VentanaPersonalPrueba, ElFondoSoloSeLeeDeLaCarpetaDeDatos) {
  QImage imagen(20, 10, QImage::Format_RGB32);
  imagen.fill(Qt::blue);
  ASSERT_TRUE(imagen.save(QString::fromStdString((carpeta / "qvbg4.png").string())));
  std::ofstream(carpeta / "qvbg1.png") << "no es una imagen";
  const fs::path fuera = carpeta.string() + "_fuera.png";
  ASSERT_TRUE(imagen.save(QString::fromStdString(fuera.string())));
  fs::create_symlink(fuera, carpeta / "qvbg1_enlace.png");

  VentanaPersonal v(juego, nullptr);
  v.show();
  EXPECT_FALSE(v.Tex_Grafico->isVisible());
  // A "g" typed in a name box opens the picture box but the name keeps
  // every letter typed after it.
  v.Txt_Nombre[1]->setFocus();
  v.Txt_Nombre[1]->clear();
  QTest::keyClicks(v.Txt_Nombre[1], QStringLiteral("Miguel"));
  EXPECT_EQ(juego.cfg.NombreJugador[1], "Miguel");
  ASSERT_TRUE(v.Tex_Grafico->isVisible());
  EXPECT_EQ(v.focusWidget(), v.Txt_Nombre[1]);
  EXPECT_TRUE(v.Tex_Grafico->text().isEmpty());
  EXPECT_EQ(v.Tex_Grafico->pos(), QPoint(600, 445));
  // Anywhere else the "g" takes the focus to the picture box.
  v.Tex_Grafico->hide();
  v.setFocus();
  QTest::keyClick(&v, Qt::Key_G, Qt::NoModifier);
  ASSERT_TRUE(v.Tex_Grafico->isVisible());
  EXPECT_EQ(v.focusWidget(), v.Tex_Grafico);

  const struct {
    const char* texto;
    const char* aviso;  // null when nothing is said
  } casos[] = {
      {"qvbg1/../../fuera.png",
       "El nombre qvbg1/../../fuera.png no es el de un archivo de la carpeta de datos del juego. "
       "Escriba solo el nombre de la imagen, sin carpetas."},
      {"qvbg1_falta.png", "No se encuentra la imagen qvbg1_falta.png en la carpeta de datos del juego."},
      {"qvbg1.png", "El archivo qvbg1.png no es una imagen que el juego pueda cargar. La mesa conserva su fondo."},
      {"qvbg1_enlace.png", "La imagen qvbg1_enlace.png no está en la carpeta de datos del juego."},
      {" QVBG4.png ", nullptr},
      {"fondo.png", nullptr},
  };
  for (const auto& caso : casos) {
    ui.mensajes.clear();
    Escribe(v.Tex_Grafico, QString::fromUtf8(caso.texto));
    QTest::keyClick(v.Tex_Grafico, Qt::Key_Return);
    if (caso.aviso == nullptr) {
      EXPECT_TRUE(ui.mensajes.empty()) << caso.texto;
      continue;
    }
    ASSERT_EQ(ui.mensajes.size(), 1u) << caso.texto;
    EsperaCaja(ui.mensajes[0], {"Fondo de la mesa", 3, 1, 0, caso.aviso});
  }
  fs::remove(fuera);
}

TEST_F(VentanaPersonalPrueba, SinCajaDeCierre) {
  VentanaPersonal v(juego, nullptr);
  v.show();
  QTest::keyClick(&v, Qt::Key_Escape);
  v.close();
  EXPECT_TRUE(v.isVisible()) << "solo el botón de salida la cierra";
  Sal(v);
  EXPECT_FALSE(v.isVisible());
}

TEST(VentanaPersonalEnLaMesa, SeAbreConElBotonDosYCambiaLaMesa) {
  prueba::MesaDePrueba m;
  const fs::path carpeta = fs::temp_directory_path() / ("mesa_personal_" + std::to_string(::getpid()));
  fs::create_directories(carpeta);
  m.juego.RutaDatos = carpeta.string() + "/";
  QImage imagen(40, 30, QImage::Format_RGB32);
  imagen.fill(QColor(10, 200, 30));
  ASSERT_TRUE(imagen.save(QString::fromStdString((carpeta / "qvbg1mio.png").string())));
  ASSERT_FALSE(m.mesa().Pic_BotFicCol->isHidden());
  bool abierta = false;
  QTimer::singleShot(0, [&] {
    auto* v = m.mesa().findChild<VentanaPersonal*>();
    ASSERT_NE(v, nullptr);
    abierta = v->isVisible() && m.juego.partida.DialogoAbierto && m.juego.inter.PersonalAbierto;
    PulsaBuleano(v->Pic_Buleano[45]);
    QTest::keyClick(v, Qt::Key_G);
    Escribe(v->Tex_Grafico, QStringLiteral("qvbg1mio.png"));
    QTest::keyClick(v->Tex_Grafico, Qt::Key_Return);
    Sal(*v);
  });
  PulsaBoton(m.mesa(), 2);
  EXPECT_TRUE(abierta);
  EXPECT_FALSE(m.juego.cfg.MostrarColorear);
  EXPECT_TRUE(m.mesa().Pic_BotFicCol->isHidden());
  // The picture sits in the middle of the table and in its clean copy.
  const auto& d = m.juego.disp;
  const QPoint centro((d.AnchoMesa - 40) / 2 + 20, (d.AltoMesa - 30) / 2 + 15);
  EXPECT_EQ(m.mesa().Lienzo().pixel(centro) & 0xFFFFFF, 0x0AC81Eu);
  EXPECT_EQ(m.mesa().Pic_Marmol.pixel(centro) & 0xFFFFFF, 0x0AC81Eu);
  EXPECT_FALSE(m.juego.partida.DialogoAbierto);
  EXPECT_FALSE(m.juego.inter.PersonalAbierto);
  EXPECT_EQ(m.mesa().findChild<VentanaPersonal*>(), nullptr);
  fs::remove_all(carpeta);
}

TEST(VentanaPersonalEnLaMesa, LaManoEnJuegoSigueVisibleSobreElFondoNuevo) {
  prueba::MesaRepartida m;
  const fs::path carpeta = fs::temp_directory_path() / ("mano_fondo_" + std::to_string(::getpid()));
  fs::create_directories(carpeta);
  m.juego.RutaDatos = carpeta.string() + "/";
  QImage imagen(60, 40, QImage::Format_RGB32);
  imagen.fill(QColor(200, 20, 20));
  ASSERT_TRUE(imagen.save(QString::fromStdString((carpeta / "qvbg1.png").string())));
  for (int16_t s = 1; s <= 4; ++s) m.juego.ui->DibujaFichasJugador(s);
  const QRect manoSur(0, m.juego.disp.AltoMesa - 60, m.juego.disp.AnchoMesa, 60);
  ASSERT_FALSE(m.Limpio(manoSur));
  CargaFondoMesa(m.juego, &m.mesa(), "qvbg1.png");
  const QPoint centro(m.juego.disp.AnchoMesa / 2, m.juego.disp.AltoMesa / 2);
  EXPECT_EQ(m.marmol().pixel(centro) & 0xFFFFFF, 0xC81414u) << "el fondo limpio lleva la imagen";
  EXPECT_FALSE(m.Limpio(manoSur)) << "las fichas del jugador se ven sobre el fondo nuevo";
  fs::remove_all(carpeta);
}

TEST(VentanaPersonalEnLaMesa, LaListaDeJugadasSigueASuSelector) {
  prueba::MesaRepartida m;
  m.Abre(3);
  m.Juega(3, 5, 4);
  m.Juega(2, 4, 3);
  ASSERT_EQ(m.juego.cfg.ModoListaJugadas, 2);
  for (const int16_t esperado : {1, 2}) {
    QTimer::singleShot(0, [&] {
      auto* v = m.mesa().findChild<VentanaPersonal*>();
      ASSERT_NE(v, nullptr);
      PulsaMando(v->Pic_Selector[5]);
      Sal(*v);
    });
    PulsaBoton(m.mesa(), 2);
    EXPECT_EQ(m.juego.cfg.ModoListaJugadas, esperado);
    EXPECT_EQ(m.mesa().Lis_Grabadora->isHidden(), esperado != 1) << "la lista de jugadas de la mesa";
  }
}

// Sockets where nothing of these tests answers: a client's set-up waits, at
// a port held where nobody listens, for an Administrador that is not coming;
// an Administrador's, on a port the system picks, for a player who never
// knocks.
struct SocketsSinNadie {
  explicit SocketsSinNadie(Juego& juego) : sockets(juego, 0, sinNadie.Numero()) {}
  prueba::PuertoSinNadie sinNadie;
  SocketsQt sockets;
};

// Network play switched on in the players window: as a client of an
// Administrador at 127.0.0.1 (`modo` 2) or as the Administrador with seat 1
// remote at 127.0.0.1 (`modo` 1).
void EnciendeRed(const Juego& juego, VentanaPersonal& v, int16_t modo) {
  PulsaBuleano(v.Pic_Buleano[43]);
  if (juego.cfg.ModoRed != modo) PulsaMando(v.Pic_Selector[1]);
  if (modo == 2) {
    ASSERT_TRUE(v.Txt_IPAdmin->isVisible());
    Escribe(v.Txt_IPAdmin, QStringLiteral("127.0.0.1"));
  } else {
    for (int vuelta = 0; vuelta < 3 && juego.cfg.ControlJugador[1] != 3; ++vuelta) PulsaMando(v.Pic_Selector[25]);
    ASSERT_EQ(juego.cfg.ControlJugador[1], 3);
    Escribe(v.Txt_IPCliente[1], QStringLiteral("127.0.0.1"));
  }
}

// The players window opened by a click on the bar once the table's present
// event is over, worked by `cambia` and left by its door.
void VisitaPersonal(prueba::MesaRepartida& m, std::function<void(VentanaPersonal&)> cambia) {
  QMetaObject::invokeMethod(&m.mesa(), [&m, cambia] {
    QTimer::singleShot(0, [&m, cambia] {
      auto* v = m.mesa().findChild<VentanaPersonal*>();
      ASSERT_NE(v, nullptr);
      cambia(*v);
      Sal(*v);
    });
    QTest::mouseClick(m.mesa().Pic_Boton[2], Qt::LeftButton, {}, QPoint(10, 10));
  }, Qt::QueuedConnection);
}

// One tile of a manual deal dragged by the mouse: 6-0 into the south hand.
void RepartePrimeraFicha(prueba::MesaRepartida& m) {
  const auto& d = m.juego.disp;
  const QPoint seisBlanco(d.CuadroFichasX + 5, d.CuadroFichasY + 50 * 6 + 5);
  QTest::mouseMove(&m.mesa(), seisBlanco);
  QTest::mousePress(&m.mesa(), Qt::LeftButton, {}, seisBlanco);
  const QPoint mano4(d.InicioMano[4] + 10, d.AltoMesa - 20);
  QTest::mouseMove(&m.mesa(), mano4);
  QTest::mouseRelease(&m.mesa(), Qt::LeftButton, {}, mano4);
}

int FichasRepartidas(const Partida& p) {
  return p.FichasEnMano[1] + p.FichasEnMano[2] + p.FichasEnMano[3] + p.FichasEnMano[4];
}

// A local hand is left for network play as the Administrador: the table
// clears while the set-up waits for the remote player. The players window
// opened and left during that wait brings back nothing of the abandoned
// hand: no hands, no names, no move list.
TEST(VentanaPersonalEnLaMesa, DuranteLaEsperaDeConexionesLaMesaSigueLimpia) {
  prueba::MesaRepartida m;
  auto& juego = m.juego;
  const fs::path carpeta = fs::temp_directory_path() / ("personal_espera_" + std::to_string(::getpid()));
  fs::remove_all(carpeta);
  fs::create_directories(carpeta);
  juego.RutaDatos = carpeta.string() + "/";
  SocketsSinNadie sockets(juego);
  juego.cfg.ModoListaJugadas = 1;
  m.Abre(3);
  m.Juega(3, 5, 4);
  m.Juega(2, 4, 3);
  for (int16_t s = 1; s <= 4; ++s) juego.ui->DibujaFichasJugador(s);
  juego.ui->DibujaNombres();
  const QRect mesa(0, 0, m.lienzo().width(), m.lienzo().height());
  ASSERT_FALSE(m.Limpio(mesa));

  // Every box is answered Si from inside its own wait.
  std::vector<std::string> cajas;
  std::function<void()> respondeCaja = [&] {
    QWidget* caja = QApplication::activeModalWidget();
    auto* titulo = caja != nullptr ? caja->findChild<QLabel*>(QStringLiteral("Tex_Titulo")) : nullptr;
    if (titulo == nullptr) {
      QTimer::singleShot(1, respondeCaja);
      return;
    }
    cajas.push_back(titulo->text().toStdString());
    QTest::keyClick(caja, Qt::Key_Return);
  };
  // First visit: network play on, this machine the Administrador, seat 1 remote.
  QTimer::singleShot(0, [&] {
    auto* v = m.mesa().findChild<VentanaPersonal*>();
    ASSERT_NE(v, nullptr);
    EnciendeRed(juego, *v, 1);
    QTimer::singleShot(0, respondeCaja);
    Sal(*v);
  });
  // Second visit, during the wait for the remote player.
  bool visto = false, limpiaConVentana = false, limpiaTrasVentana = false, listaOculta = false;
  QTimer sondeo;
  sondeo.setInterval(1);
  QObject::connect(&sondeo, &QTimer::timeout, [&] {
    if (!juego.red.EsperandoConexiones || QApplication::activeModalWidget() != nullptr) return;
    sondeo.stop();
    visto = true;
    QTimer::singleShot(0, [&] {
      auto* v = m.mesa().findChild<VentanaPersonal*>();
      ASSERT_NE(v, nullptr);
      limpiaConVentana = m.Limpio(mesa);
      Sal(*v);
    });
    QTest::mouseClick(m.mesa().Pic_Boton[2], Qt::LeftButton, {}, QPoint(10, 10));
    limpiaTrasVentana = m.Limpio(mesa);
    listaOculta = m.mesa().Lis_Grabadora->isHidden();
    // Nobody is coming: the set-up is left.
    CierraRed(juego);
  });
  sondeo.start();
  QTest::mouseClick(m.mesa().Pic_Boton[2], Qt::LeftButton, {}, QPoint(10, 10));
  ASSERT_EQ(cajas, std::vector<std::string>{"Jugar en red"});
  ASSERT_TRUE(visto) << "el Administrador esperó la conexión";
  EXPECT_TRUE(limpiaConVentana) << "la ventana no vuelve a dibujar las manos abandonadas";
  EXPECT_TRUE(limpiaTrasVentana) << "ni las manos ni los nombres al cerrarse";
  EXPECT_TRUE(listaOculta) << "la lista de jugadas no vuelve durante la espera";
  fs::remove_all(carpeta);
}

// A manual deal is left for network play, as a client whose Administrador is
// not there and as an Administrador whose remote player does not come. The
// set-up waits while the deal still waits under it; that deal belongs to the
// match being replaced, so through the whole wait its button is gone and a
// click where the button stood or on the pile's place does nothing: no tile
// is dealt and the table stays clear; nor does the unfinished deal hold the
// exit button. Leaving network play for a new local match then deals that
// match afresh, not inside the old deal.
TEST(VentanaPersonalEnLaMesa, ElRepartoManualAbandonadoPorLaRedNoActuaDuranteLaEspera) {
  struct Caso {
    const char* que;
    int16_t modo;
  };
  for (const Caso& caso : {Caso{"cliente", 2}, Caso{"administrador", 1}}) {
    SCOPED_TRACE(caso.que);
    prueba::MesaRepartida m;
    auto& juego = m.juego;
    auto& p = juego.partida;
    const auto& d = juego.disp;
    const fs::path carpeta = fs::temp_directory_path() / ("reparto_red_" + std::to_string(::getpid()));
    fs::remove_all(carpeta);
    fs::create_directories(carpeta);
    juego.RutaDatos = carpeta.string() + "/";
    SocketsSinNadie sockets(juego);
    p.PartidaEnCurso = p.ManoEnCurso = Falso;
    juego.cfg.SistemaReparto = 1;
    juego.cfg.ControlJugador = {0, 2, 2, 2, 1};
    m.ui.MuestraMesa();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m.mesa()));
    QWindow* ventana = m.mesa().windowHandle();
    // The pile's cell of 6-3, clear of the waiting panel.
    const QPoint celda(d.CuadroFichasX + 39 * 3 + 5, d.CuadroFichasY + 50 * 6 + 5);

    std::vector<std::string> cajas;
    QTimer respuestas;
    QObject::connect(&respuestas, &QTimer::timeout, [&] {
      QWidget* caja = QApplication::activeModalWidget();
      auto* titulo = caja != nullptr ? caja->findChild<QLabel*>(QStringLiteral("Tex_Titulo")) : nullptr;
      if (titulo == nullptr) return;
      cajas.push_back(titulo->text().toStdString());
      // Back from network play: a new match, not the situation from before.
      if (cajas.back() == "Restaurar situación anterior")
        QTest::mousePress(caja->findChild<QWidget*>(QStringLiteral("Pic_No")), Qt::LeftButton, {}, QPoint(5, 5));
      else
        QTest::keyClick(caja, Qt::Key_Return);
    });
    respuestas.start(1);

    int fase = 0;
    bool botonEnLaEspera = true, mesaLimpia = false, salidaPermitida = false, botonDelNuevo = false;
    int repartidasAntes = -1, repartidasEnLaEspera = -1, repartidasDelNuevo = -1, buclesDelNuevo = -1;
    QTimer vigia;
    QObject::connect(&vigia, &QTimer::timeout, [&] {
      if (QApplication::activeModalWidget() != nullptr) return;
      if (fase == 0 && p.RepartoEnCurso) {
        fase = 1;
        // One tile dealt by hand; then network play.
        RepartePrimeraFicha(m);
        repartidasAntes = FichasRepartidas(p);
        VisitaPersonal(m, [&juego, caso](VentanaPersonal& v) { EnciendeRed(juego, v, caso.modo); });
      } else if (fase == 1 && juego.red.EsperandoConexiones) {
        fase = 2;
        botonEnLaEspera = m.mesa().Pic_Pulsador(54)->isVisible();
        // Where the button stood, then on the pile, as the player's mouse does.
        const QPoint boton = m.mesa().Pic_Pulsador(54)->geometry().center();
        QTest::mouseMove(ventana, boton);
        QTest::mouseClick(ventana, Qt::LeftButton, {}, boton);
        QTest::mouseMove(ventana, celda);
        QTest::mouseClick(ventana, Qt::LeftButton, {}, celda);
        repartidasEnLaEspera = FichasRepartidas(p);
        mesaLimpia = m.Limpio(QRect(0, 0, d.AnchoMesa, d.AltoMesa));
        // Nor does the deal hold the program: the exit button takes the pointer.
        const QPoint salida = m.mesa().Pic_Boton[8]->mapTo(&m.mesa(), QPoint(9, 9));
        QTest::mouseMove(ventana, salida);
        salidaPermitida = m.mesa().CursorBoton[8] != CursorProhibido;
        // Nobody is coming: network play is switched off again.
        VisitaPersonal(m, [](VentanaPersonal& v) { PulsaBuleano(v.Pic_Buleano[43]); });
      } else if (fase == 2 && !juego.red.EsperandoConexiones && p.RepartoEnCurso) {
        fase = 3;
        botonDelNuevo = m.mesa().Pic_Pulsador(54)->isVisible();
        repartidasDelNuevo = FichasRepartidas(p);
        buclesDelNuevo = p.BuclesActivos;
        p.PartidaEnCurso = Falso;
      }
    });
    vigia.start(1);
    QTest::mouseClick(m.mesa().Pic_Boton[1], Qt::LeftButton, {}, QPoint(5, 5));
    vigia.stop();
    respuestas.stop();

    ASSERT_EQ(fase, 3) << "the deal, the wait and the new match's deal came in turn";
    EXPECT_EQ(cajas, (std::vector<std::string>{"Jugar en red", "Jugar en red", "Restaurar situación anterior"}));
    EXPECT_EQ(repartidasAntes, 1);
    EXPECT_FALSE(botonEnLaEspera) << "the abandoned deal's button is gone during the wait";
    EXPECT_EQ(repartidasEnLaEspera, 1) << "no tile of the abandoned deal is dealt during the wait";
    EXPECT_TRUE(mesaLimpia) << "neither its hands nor its pile come back during the wait";
    EXPECT_TRUE(salidaPermitida) << "the program can be left during the wait";
    EXPECT_TRUE(botonDelNuevo);
    EXPECT_EQ(repartidasDelNuevo, 0) << "the new match deals from a full pile";
    EXPECT_EQ(buclesDelNuevo, 1) << "the abandoned match unwound before the new one";
    EXPECT_FALSE(juego.cfg.JuegoEnRed);
    m.mesa().hide();
    fs::remove_all(carpeta);
  }
}

// Network play is switched on from the players window and, while the set-up
// waits for a player who never comes, switched off again; the player asks
// for the situation from before network play. The copy taken when the window
// opened goes on from where it was: a manual deal is dealt again for the same
// hand, a result already shown is followed by the next hand's deal, and a
// hand in play goes on from the same turn; no hand that was not played ends
// with a result. The address typed for network play is not lost with it.
TEST(VentanaPersonalEnLaMesa, AlVolverDeLaRedLaSituacionAnteriorSigueDondeEstaba) {
  enum class Momento { Reparto, EntreJuegos, EnJuego };
  struct Caso {
    const char* que;
    Momento momento;
    int16_t modo;
  };
  for (const Caso& caso : {Caso{"reparto, cliente", Momento::Reparto, 2},
                           Caso{"reparto, administrador", Momento::Reparto, 1},
                           Caso{"entre dos juegos, cliente", Momento::EntreJuegos, 2},
                           Caso{"entre dos juegos, administrador", Momento::EntreJuegos, 1},
                           Caso{"en juego, cliente", Momento::EnJuego, 2}}) {
    SCOPED_TRACE(caso.que);
    prueba::MesaRepartida m;
    auto& juego = m.juego;
    auto& p = juego.partida;
    const fs::path carpeta = fs::temp_directory_path() / ("restaura_red_" + std::to_string(::getpid()));
    fs::remove_all(carpeta);
    fs::create_directories(carpeta);
    juego.RutaDatos = carpeta.string() + "/";
    SocketsSinNadie sockets(juego);
    p.PartidaEnCurso = p.ManoEnCurso = Falso;
    if (caso.momento == Momento::Reparto) {
      juego.cfg.SistemaReparto = 1;
      juego.cfg.ControlJugador = {0, 2, 2, 2, 1};
    } else {
      // The computer plays every seat and waits for Continuar after each move.
      juego.cfg.SistemaReparto = 2;
      juego.cfg.ControlJugador = {0, 1, 1, 1, 1};
    }
    m.ui.MuestraMesa();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m.mesa()));

    std::vector<std::string> cajas;
    QTimer respuestas;
    QObject::connect(&respuestas, &QTimer::timeout, [&] {
      QWidget* caja = QApplication::activeModalWidget();
      auto* titulo = caja != nullptr ? caja->findChild<QLabel*>(QStringLiteral("Tex_Titulo")) : nullptr;
      if (titulo == nullptr) return;
      cajas.push_back(titulo->text().toStdString());
      QTest::mousePress(caja->findChild<QWidget*>(QStringLiteral("Pic_Si")), Qt::LeftButton, {}, QPoint(5, 5));
    });
    respuestas.start(1);
    auto continuarALaVista = [&] { return p.EsperandoUsuario && !m.mesa().Pic_BotContinuar->isHidden(); };
    auto finales = [&cajas] { return std::count(cajas.begin(), cajas.end(), std::string("Final de este juego")); };

    struct Momentos {
      int16_t mano = -1, jugada = -1, turno = -1, extremo1 = -1, extremo2 = -1;
      int repartidas = -1;
      bool manoEnCurso = false, repartoEnCurso = false;
      Anotacion primerJuego{};
      std::string direccion;
    };
    auto toma = [&] {
      Momentos t;
      t.mano = p.NumMano;
      t.jugada = p.NumJugada;
      t.turno = p.JugadorTurno;
      t.extremo1 = p.Extremos[1];
      t.extremo2 = p.Extremos[2];
      t.repartidas = FichasRepartidas(p);
      t.manoEnCurso = p.ManoEnCurso != Falso;
      t.repartoEnCurso = p.RepartoEnCurso != Falso;
      t.primerJuego = p.Anotaciones[1];
      t.direccion = juego.cfg.DireccionIP[caso.modo == 2 ? 4 : 1];
      return t;
    };
    int fase = 0;
    long finalesAntes = -1;
    Momentos antes, despues;
    QTimer vigia;
    QObject::connect(&vigia, &QTimer::timeout, [&] {
      if (QApplication::activeModalWidget() != nullptr) return;
      if (fase == 0) {
        bool ahora = false;
        if (caso.momento == Momento::Reparto && p.RepartoEnCurso) {
          RepartePrimeraFicha(m);
          ahora = true;
        } else if (caso.momento != Momento::Reparto && continuarALaVista()) {
          ahora = caso.momento == Momento::EntreJuegos ? !p.ManoEnCurso && p.NumMano == 1
                                                        : p.ManoEnCurso && p.NumJugada == 5;
          if (!ahora) QTest::mouseClick(m.mesa().Pic_BotContinuar, Qt::LeftButton, {}, QPoint(5, 5));
        }
        if (!ahora) return;
        fase = 1;
        antes = toma();
        finalesAntes = finales();
        VisitaPersonal(m, [&juego, caso](VentanaPersonal& v) { EnciendeRed(juego, v, caso.modo); });
      } else if (fase == 1 && juego.red.EsperandoConexiones) {
        fase = 2;
        // Nobody is coming: network play is switched off again.
        VisitaPersonal(m, [](VentanaPersonal& v) { PulsaBuleano(v.Pic_Buleano[43]); });
      } else if (fase == 2 && !juego.red.EsperandoConexiones && !juego.cfg.JuegoEnRed && p.PartidaEnCurso &&
                 (p.RepartoEnCurso || continuarALaVista())) {
        fase = 3;
        despues = toma();
        // The restored match ends here, as its last hand's end ends it.
        p.PartidaEnCurso = Falso;
      } else if (fase == 3 && p.PartidaEnCurso && (p.RepartoEnCurso || continuarALaVista())) {
        // The copy came back once more, over the match it had restored.
        fase = 4;
        p.PartidaEnCurso = Falso;
      }
    });
    vigia.start(1);
    QTest::mouseClick(m.mesa().Pic_Boton[1], Qt::LeftButton, {}, QPoint(5, 5));
    vigia.stop();
    respuestas.stop();

    ASSERT_GE(fase, 3) << "the match, the wait and the restored match came in turn";
    EXPECT_EQ(fase, 3) << "the situation from before network play is restored once";
    const std::vector<std::string> red{"Jugar en red", "Jugar en red", "Restaurar situación anterior"};
    ASSERT_GE(cajas.size(), red.size());
    EXPECT_TRUE(std::equal(red.begin(), red.end(), cajas.end() - static_cast<std::ptrdiff_t>(red.size())));
    EXPECT_EQ(finales(), finalesAntes) << "no hand ends with a result after the restore";
    EXPECT_EQ(despues.direccion, "127.0.0.1") << "the address typed for network play is this machine's own";
    switch (caso.momento) {
      case Momento::Reparto:
        EXPECT_EQ(antes.repartidas, 1);
        EXPECT_TRUE(despues.repartoEnCurso) << "the deal starts again";
        EXPECT_EQ(despues.mano, 1) << "for the same hand";
        EXPECT_EQ(despues.repartidas, 0);
        break;
      case Momento::EntreJuegos:
        EXPECT_EQ(finalesAntes, 1);
        EXPECT_EQ(despues.mano, 2) << "the next hand is dealt";
        EXPECT_TRUE(despues.manoEnCurso);
        EXPECT_EQ(despues.jugada, 1);
        EXPECT_EQ(despues.primerJuego.Sale, antes.primerJuego.Sale);
        EXPECT_EQ(despues.primerJuego.PuntosNosotros, antes.primerJuego.PuntosNosotros);
        EXPECT_EQ(despues.primerJuego.PuntosEllos, antes.primerJuego.PuntosEllos);
        break;
      case Momento::EnJuego:
        EXPECT_EQ(finalesAntes, 0);
        EXPECT_TRUE(despues.manoEnCurso);
        EXPECT_EQ(despues.mano, 1) << "the same hand";
        EXPECT_EQ(despues.jugada, antes.jugada) << "from the same turn";
        EXPECT_EQ(despues.turno, antes.turno);
        EXPECT_EQ(despues.extremo1, antes.extremo1);
        EXPECT_EQ(despues.extremo2, antes.extremo2);
        break;
    }
    m.mesa().hide();
    fs::remove_all(carpeta);
  }
}

// The program as it starts from its folder `carpeta`: the start-up reads the
// settings file there, or writes the defaults when there is none.
struct Arrancado {
  explicit Arrancado(const fs::path& carpeta) {
    fs::create_directories(carpeta / "usuario");
    juego.CarpetaPrograma = carpeta.string();
    juego.CarpetaWindows = (carpeta / "usuario").string() + "/";
    EXPECT_TRUE(Main(juego));
    EXPECT_EQ(juego.RutaDatos, carpeta.string() + "/");
  }
  prueba::InterfazGrabadora ui;
  prueba::RelojFalso reloj;
  Juego juego{ui, reloj};
};

// The address a client types for its Administrador, or an Administrador for
// a remote seat, is this machine's own: it is written to the settings file
// as the window is left, on entering network play and during it, though
// network play keeps the rest of that file as it was (the name typed in the
// same visit stays out). After a restart the window offers it again.
TEST(VentanaPersonalEnRed, LaDireccionTecleadaSigueTrasReiniciar) {
  struct Caso {
    const char* que;
    int16_t modo;
    std::size_t asiento;
  };
  for (const Caso& caso : {Caso{"cliente", 2, 4}, Caso{"administrador", 1, 1}}) {
    SCOPED_TRACE(caso.que);
    const fs::path carpeta = fs::temp_directory_path() / ("direccion_reinicio_" + std::to_string(::getpid()));
    fs::remove_all(carpeta);
    const fs::path ajustes = carpeta / ArchivoConfiguracion;
    auto caja = [&caso](VentanaPersonal& v) { return caso.modo == 2 ? v.Txt_IPAdmin : v.Txt_IPCliente[1]; };
    {
      Arrancado primero(carpeta);
      ASSERT_TRUE(fs::exists(ajustes));
      {
        VentanaPersonal v(primero.juego, nullptr);
        v.show();
        EnciendeRed(primero.juego, v, caso.modo);
        Sal(v);
        ASSERT_EQ(v.result(), QDialog::Accepted);
      }
      ASSERT_TRUE(primero.juego.cfg.JuegoEnRed);
      EXPECT_EQ(primero.juego.cfg.DireccionIP[caso.asiento], "127.0.0.1");
      const std::string antes = LeeBytes(ajustes);
      {
        VentanaPersonal v(primero.juego, nullptr);
        v.show();
        Escribe(caja(v), QStringLiteral("192.168.1.20"));
        Escribe(v.Txt_Nombre[4], QStringLiteral("Nieves"));
        Sal(v);
        ASSERT_EQ(v.result(), QDialog::Accepted);
      }
      // Only the address's columns changed: the line opens with its quote,
      // so column n is byte n.
      const std::string despues = LeeBytes(ajustes);
      const std::size_t columna = 31 * (caso.asiento - 1) + 17;
      ASSERT_EQ(despues.size(), antes.size());
      EXPECT_EQ(despues.substr(columna, 15), "192.168.1.20   ");
      EXPECT_EQ(despues.substr(0, columna), antes.substr(0, columna));
      EXPECT_EQ(despues.substr(columna + 15), antes.substr(columna + 15));
    }
    Arrancado segundo(carpeta);
    auto& c = segundo.juego.cfg;
    EXPECT_EQ(c.ModoRed, caso.modo);
    EXPECT_NE(c.NombreJugador[4], "Nieves");
    VentanaPersonal v(segundo.juego, nullptr);
    v.show();
    PulsaBuleano(v.Pic_Buleano[43]);
    for (int vuelta = 0; vuelta < 3 && c.ControlJugador[1] != 3; ++vuelta) PulsaMando(v.Pic_Selector[25]);
    ASSERT_TRUE(caja(v)->isVisible());
    EXPECT_EQ(caja(v)->text(), QStringLiteral("192.168.1.20"));
    fs::remove_all(carpeta);
  }
}

TEST(VentanaPersonalEnLaMesa, AlCerrarConCambiosSeGuardanLosAjustes) {
  prueba::MesaDePrueba m;
  const fs::path carpeta = fs::temp_directory_path() / ("personal_guarda_" + std::to_string(::getpid()));
  fs::remove_all(carpeta);
  fs::create_directories(carpeta);
  m.juego.RutaDatos = carpeta.string() + "/";
  const fs::path ajustes = carpeta / ArchivoConfiguracion;
  auto visita = [&m](const std::function<void(VentanaPersonal&)>& accion) {
    QTimer::singleShot(0, [&m, accion] {
      auto* v = m.mesa().findChild<VentanaPersonal*>();
      ASSERT_NE(v, nullptr);
      accion(*v);
      Sal(*v);
    });
    PulsaBoton(m.mesa(), 2);
  };
  visita([](VentanaPersonal&) {});
  EXPECT_FALSE(fs::exists(ajustes)) << "sin cambios no se escribe nada";
  visita([](VentanaPersonal& v) {
    Escribe(v.Txt_Nombre[2], QStringLiteral("marta"));
    PulsaBuleano(v.Pic_Buleano[47]);
  });
  ASSERT_TRUE(fs::exists(ajustes)) << "el cambio no espera a la salida del programa";
  EXPECT_EQ(LeeBytes(ajustes).substr(32, 9), "Marta    ") << "el nombre del asiento 2";
  fs::remove_all(carpeta);
}

TEST(VentanaPersonalEnLaMesa, UnaTeclaSinPartidaLaAbre) {
  prueba::MesaDePrueba m;
  bool abierta = false;
  QTimer::singleShot(0, [&] {
    auto* v = m.mesa().findChild<VentanaPersonal*>();
    ASSERT_NE(v, nullptr);
    abierta = v->isVisible();
    Sal(*v);
  });
  QTest::keyClick(&m.mesa(), Qt::Key_Space);
  EXPECT_TRUE(abierta);
}

}  // namespace
}  // namespace quirvano
