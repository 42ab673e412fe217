// The table window among the desktop's windows: its size stays, a close from
// the desktop is always answered, a window closed over it leaves no picture
// behind, the analysis text's menu speaks Spanish, what a wait shows is on
// screen without any input, and the exit that postpones a match tells what
// it could not keep and what the next start will find.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPaintEvent>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "dialogs/ventana_normas.h"
#include "dialogs/ventana_personal.h"
#include "engine/bucle_partida.h"
#include "engine/sonidos_cursores.h"
#include "platform/sockets_qt.h"
#include "records/ventana_estadisticas.h"
#include "state/archivos_estado.h"
#include "state/valores_iniciales.h"
#include "support/como_usuario.h"
#include "support/destino_en_caja.h"
#include "support/disco_lleno.h"
#include "support/interfaz_grabadora.h"
#include "support/puerto_sin_nadie.h"
#include "table/mesa_de_prueba.h"

namespace quirvano {
namespace {

class MesaEscritorio : public ::testing::Test, public prueba::MesaDePrueba {
 protected:
  MesaEscritorio() {
    ui.MuestraMesa();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&mesa()));
  }
  ~MesaEscritorio() override { mesa().hide(); }

  // Partnerships, the person at seat 4 and the computer at the other three,
  // with no pause between plays.
  void ParejasConLaPersonaEn4() {
    juego.cfg.ModoJuego = 1;
    juego.cfg.ControlJugador = {0, 2, 2, 2, 1};
    juego.cfg.PausaEntreJugadas = Falso;
  }

  // Plays a match with every box answered by Return and `jugador` acting for
  // the person on each of its ticks; the game gets its own clock back after.
  void JuegaContestandoCajas(QTimer& jugador) {
    QTimer cajas;
    QObject::connect(&cajas, &QTimer::timeout, [] {
      if (QWidget* caja = QApplication::activeModalWidget()) QTest::keyClick(caja, Qt::Key_Return);
    });
    cajas.start(1);
    jugador.start(1);
    ComienzaPartida(juego);
    jugador.stop();
    cajas.stop();
    juego.reloj = &this->reloj;
  }
};

TEST_F(MesaEscritorio, LaMesaNoCambiaDeTamanoNiPierdeLoDibujado) {
  const QSize tamano(802, 602);
  ASSERT_EQ(mesa().size(), tamano);
  // The size hints a window manager honours: neither smaller nor larger.
  EXPECT_EQ(mesa().minimumSize(), tamano);
  EXPECT_EQ(mesa().maximumSize(), tamano);
  mesa().resize(400, 300);
  EXPECT_EQ(mesa().size(), tamano);

  // Even made smaller from outside and then larger again, the table keeps
  // what was drawn beyond the smaller size.
  mesa().RectanguloLleno(700, 500, 20, 20, ColorBgr(0x0000FF));
  mesa().windowHandle()->resize(400, 300);
  QCoreApplication::processEvents();
  mesa().Refresca();
  mesa().windowHandle()->resize(tamano);
  QCoreApplication::processEvents();
  EXPECT_EQ(mesa().Lienzo().pixel(710, 510), ColorBgr(0x0000FF));
}

// Answers every box the table shows with `respuesta` (-1 Si, 0 No) and keeps
// what each one said; `alVer`, when given, looks at each box before it is
// answered.
struct Cajas {
  std::vector<std::pair<std::string, std::string>> vistas;
  std::function<void(const QLabel& texto)> alVer;
  QTimer vigia;
  explicit Cajas(int16_t respuesta) {
    vigia.setInterval(1);
    QObject::connect(&vigia, &QTimer::timeout, [this, respuesta] {
      QWidget* caja = QApplication::activeModalWidget();
      if (caja == nullptr) return;
      const auto* titulo = caja->findChild<QLabel*>(QStringLiteral("Tex_Titulo"));
      const auto* texto = caja->findChild<QLabel*>(QStringLiteral("Tex_Mensaje"));
      if (titulo == nullptr || texto == nullptr) return;
      vistas.emplace_back(titulo->text().toStdString(), texto->text().toStdString());
      if (alVer) alVer(*texto);
      auto* no = caja->findChild<QWidget*>(QStringLiteral("Pic_No"));
      if (respuesta == 0 && no != nullptr && no->isVisible())
        QTest::mousePress(no, Qt::LeftButton, {}, QPoint(5, 5));
      else
        QTest::keyClick(caja, Qt::Key_Return);
    });
    vigia.start();
  }
  // The titles of the boxes seen since `desde` of them had been.
  std::vector<std::string> TitulosDesde(std::size_t desde) const {
    std::vector<std::string> titulos;
    for (std::size_t i = desde; i < vistas.size(); ++i) titulos.push_back(vistas[i].first);
    return titulos;
  }
};

TEST_F(MesaEscritorio, CerrarDesdeElEscritorioSiempreTieneRespuesta) {
  struct Caso {
    const char* que;
    std::function<void(Partida&)> estado;
    const char* titulo;  // null: the program ends without a box
    const char* parteDelTexto;
  };
  const Caso casos[] = {
      {"entre dos juegos", [](Partida& p) { p.PartidaEnCurso = Cierto; }, "Salir del programa", "Continuar"},
      {"eligiendo quién sale",
       [](Partida& p) {
         p.PartidaEnCurso = Cierto;
         p.EligiendoSalida = Cierto;
       },
       "Salir del programa", "Elija el jugador que va a salir"},
      {"repartiendo a mano",
       [](Partida& p) {
         p.PartidaEnCurso = Cierto;
         p.RepartoEnCurso = Cierto;
       },
       "Salir del programa", "repartir las fichas"},
      {"con un juego en curso",
       [](Partida& p) {
         p.PartidaEnCurso = Cierto;
         p.ManoEnCurso = Cierto;
       },
       "Posponer la partida en curso", "continuar en otro momento"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.que);
    auto& p = juego.partida;
    p.PartidaEnCurso = p.ManoEnCurso = p.EligiendoSalida = p.RepartoEnCurso = Falso;
    caso.estado(p);
    // The pointer passed over the exit button while the program could not
    // be left: the button remembers the no-drop pointer.
    p.ManoEnCurso = Falso;
    const bool enMano = caso.titulo == std::string("Posponer la partida en curso");
    QTest::mouseMove(mesa().Pic_Boton[8], QPoint(10, 10));
    ASSERT_EQ(mesa().CursorBoton[8], 12);
    if (enMano) p.ManoEnCurso = Cierto;

    Cajas cajas(0);
    EXPECT_FALSE(mesa().windowHandle()->close());
    ASSERT_EQ(cajas.vistas.size(), 1u);
    EXPECT_EQ(cajas.vistas[0].first, caso.titulo);
    EXPECT_NE(cajas.vistas[0].second.find(caso.parteDelTexto), std::string::npos) << cajas.vistas[0].second;
    EXPECT_TRUE(mesa().isVisible());
    EXPECT_FALSE(ui.SalidaPedida());
  }

  // The state changed since the pointer last passed over the button: the
  // close asks the present state and the program ends.
  auto& p = juego.partida;
  p.PartidaEnCurso = p.ManoEnCurso = p.EligiendoSalida = p.RepartoEnCurso = Falso;
  Cajas cajas(-1);
  EXPECT_TRUE(mesa().windowHandle()->close());
  EXPECT_TRUE(cajas.vistas.empty());
  EXPECT_TRUE(ui.SalidaPedida());
}

// Counts the table's paint events that cover a point.
class PinturasEn : public QObject {
 public:
  PinturasEn(QWidget* w, QPoint punto) : punto_(punto) { w->installEventFilter(this); }
  int cuenta = 0;

 protected:
  bool eventFilter(QObject*, QEvent* evento) override {
    if (evento->type() == QEvent::Paint && static_cast<QPaintEvent*>(evento)->region().contains(punto_)) ++cuenta;
    return false;
  }

 private:
  QPoint punto_;
};

// Runs an action when a widget gets hidden.
class AlOcultar : public QObject {
 public:
  AlOcultar(QWidget* w, std::function<void()> accion) : accion_(std::move(accion)) { w->installEventFilter(this); }

 protected:
  bool eventFilter(QObject*, QEvent* evento) override {
    if (evento->type() == QEvent::Hide) accion_();
    return false;
  }

 private:
  std::function<void()> accion_;
};

// The table under a window that closes is repainted as the window goes, not
// at some later pass of the event loop: a busy wait (a new match's deal) may
// come first.
TEST_F(MesaEscritorio, LoQueTapabaUnaVentanaCerradaSeRepintaEnSeguida) {
  QRect tapado;
  int antesDeCerrar = -1, alCerrar = -1;
  std::unique_ptr<PinturasEn> pinturas;
  std::unique_ptr<AlOcultar> vigia;
  QTimer::singleShot(0, [&] {
    QWidget* marcador = QApplication::activeModalWidget();
    ASSERT_NE(marcador, nullptr);
    tapado = marcador->frameGeometry();
    pinturas = std::make_unique<PinturasEn>(&mesa(), tapado.center());
    vigia = std::make_unique<AlOcultar>(marcador, [&] { alCerrar = pinturas->cuenta; });
    antesDeCerrar = pinturas->cuenta;
    QTest::mousePress(marcador->findChild<QWidget*>(QStringLiteral("Pic_BotSalir")), Qt::LeftButton, {},
                      QPoint(5, 5));
  });
  // The scoreboard button opens its window; its exit closes it.
  QTest::mousePress(mesa().Pic_Boton[6], Qt::LeftButton, {}, QPoint(5, 5));
  ASSERT_NE(pinturas, nullptr);
  ASSERT_TRUE(mesa().rect().contains(tapado.center()));
  EXPECT_GT(alCerrar, antesDeCerrar) << "the table under the closed window was not repainted at once";
}

// What a window closed over the table leaves on the screen. Qt puts on the
// screen only what gets painted; a point under the closed window that no
// control painted again still shows the window. From the moment the window
// hides, this keeps which points each control of the table painted.
class PintadoTrasCierre : public QObject {
 public:
  PintadoTrasCierre(VentanaMesa& mesa, QWidget& ventana) : mesa_(mesa), ventana_(&ventana) {
    // Installed after the table's own watcher, so it sees the hiding first.
    qApp->installEventFilter(this);
  }
  ~PintadoTrasCierre() override { qApp->removeEventFilter(this); }

  // The points under the closed window (one every 6 pixels) that still show
  // it: the control seen there now has not painted them since.
  std::vector<std::string> SinRepintar() const {
    std::vector<std::string> faltan;
    for (int y = zona_.top(); y <= zona_.bottom(); y += 6)
      for (int x = zona_.left(); x <= zona_.right(); x += 6) {
        const QPoint punto(x, y);
        QWidget* control = mesa_.childAt(punto);
        if (control == nullptr) control = &mesa_;
        const auto pintado = pintado_.find(control);
        if (pintado == pintado_.end() || !pintado->second.contains(control->mapFrom(&mesa_, punto)))
          faltan.push_back(std::string(control->metaObject()->className()) + " at (" + std::to_string(x) +
                           ", " + std::to_string(y) + ")");
      }
    return faltan;
  }
  QRect Zona() const { return zona_; }

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    if (evento->type() == QEvent::Hide && objeto == ventana_) {
      const QRect marco = ventana_->frameGeometry();
      zona_ = QRect(mesa_.mapFromGlobal(marco.topLeft()), marco.size()).intersected(mesa_.rect());
      cerrada_ = true;
    } else if (cerrada_ && evento->type() == QEvent::Paint && objeto->isWidgetType() &&
               static_cast<QWidget*>(objeto)->window() == &mesa_) {
      pintado_[static_cast<QWidget*>(objeto)] += static_cast<QPaintEvent*>(evento)->region();
    }
    return false;
  }

 private:
  VentanaMesa& mesa_;
  QPointer<QWidget> ventana_;
  bool cerrada_ = false;
  QRect zona_;
  std::map<QWidget*, QRegion> pintado_;
};

// The game's clock, which tells once when it is first read: the first pause.
class RelojQueAvisa final : public Reloj {
 public:
  RelojQueAvisa(Reloj& reloj, std::function<void()> aviso) : reloj_(reloj), aviso_(std::move(aviso)) {}
  int64_t Milisegundos() override {
    Avisa();
    return reloj_.Milisegundos();
  }
  double Segundos() override {
    Avisa();
    return reloj_.Segundos();
  }
  double SegundosDelDia() override { return reloj_.SegundosDelDia(); }
  bool armado = false;

 private:
  void Avisa() {
    if (!armado) return;
    armado = false;
    aviso_();
  }
  Reloj& reloj_;
  std::function<void()> aviso_;
};

// A settings window closed by its exit button starts a new match or the
// network set-up; its first wait (a pause of the deal, or the event pump of
// the manual deal and of the set-up) must find on the screen the table and
// its button bar, not the window.
TEST(VentanaSobreLaMesa, LaVentanaCerradaNoQuedaSobreLaBotoneraHastaLaPrimeraEspera) {
  struct Caso {
    const char* que;
    int boton;
    std::function<void(Juego&)> antes;
    std::function<void(QDialog&)> cambia;
  };
  auto sinElSegundo = [](QDialog& v) {
    QTest::mouseClick(static_cast<VentanaPersonal&>(v).Pic_Selector[12], Qt::LeftButton, {}, QPoint(10, 20));
  };
  const Caso casos[] = {
      {"jugadores, reparto al azar", 2, [](Juego& j) { j.cfg.SistemaReparto = 2; }, sinElSegundo},
      {"jugadores, reparto manual", 2, [](Juego& j) { j.cfg.SistemaReparto = 1; }, sinElSegundo},
      {"normas, fichas por jugador", 3,
       [](Juego& j) {
         j.cfg.EstadoJugador[2] = 2;
         j.cfg.NumJugadores = 3;
         j.cfg.ModoJuego = 2;
         j.cfg.RemanentesMonton = 7;
         FijaLimitesSpin(j);
       },
       [](QDialog& v) {
         QLineEdit* fichas = static_cast<VentanaNormas&>(v).Tex_Spin[49];
         QTest::mouseClick(fichas, Qt::LeftButton);
         QTest::keyClick(fichas, Qt::Key_A, Qt::ControlModifier);
         QTest::keyClicks(fichas, QStringLiteral("8"));
       }},
      {"jugadores, espera de la red", 2,
       [](Juego& j) {
         j.cfg.JuegoEnRed = Cierto;
         j.cfg.ModoRed = 1;
         j.cfg.DireccionIP[1] = "127.0.0.1";
       },
       [](QDialog& v) {
         // The first seat becomes a remote player: the set-up waits for him.
         QTest::mouseClick(static_cast<VentanaPersonal&>(v).Pic_Selector[25], Qt::LeftButton, {}, QPoint(10, 20));
       }},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.que);
    prueba::MesaDePrueba m;
    Juego& juego = m.juego;
    juego.cfg.ControlJugador = {0, 2, 2, 2, 1};
    caso.antes(juego);
    // The set-up listens on a port the system picks; a client would knock
    // where nothing answers.
    prueba::PuertoSinNadie sinNadie;
    SocketsQt sockets(juego, 0, sinNadie.Numero());
    m.ui.MuestraMesa();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m.mesa()));

    std::unique_ptr<PintadoTrasCierre> pintado;
    std::vector<std::string> sinRepintar;
    bool esperado = false;
    QTimer primeraVuelta;
    primeraVuelta.setSingleShot(true);
    // At the first wait: what is on the screen, then the match or the set-up ends.
    auto mira = [&] {
      if (esperado) return;
      esperado = true;
      sinRepintar = pintado->SinRepintar();
      juego.partida.PartidaEnCurso = Falso;
      juego.red.EsperandoConexiones = Falso;
    };
    RelojQueAvisa reloj(m.reloj, mira);
    juego.reloj = &reloj;
    QObject::connect(&primeraVuelta, &QTimer::timeout, mira);
    QTimer cajas;
    QObject::connect(&cajas, &QTimer::timeout, [] {
      QWidget* caja = QApplication::activeModalWidget();
      if (caja != nullptr && caja->findChild<QLabel*>(QStringLiteral("Tex_Mensaje")) != nullptr)
        QTest::keyClick(caja, Qt::Key_Return);
    });
    cajas.start(1);
    QTimer abierta;
    QObject::connect(&abierta, &QTimer::timeout, [&] {
      auto* ventana = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (ventana == nullptr) return;
      abierta.stop();
      caso.cambia(*ventana);
      pintado = std::make_unique<PintadoTrasCierre>(m.mesa(), *ventana);
      // From when the window is gone, the first pause or the first pass of
      // the event loop is the first wait.
      QObject::connect(ventana, &QObject::destroyed, [&] {
        reloj.armado = true;
        primeraVuelta.start(0);
      });
      QTest::mouseClick(ventana->findChild<QWidget*>(QStringLiteral("Pic_BotSalir")), Qt::LeftButton, {},
                        QPoint(20, 20));
      if (ventana->isVisible()) {
        ADD_FAILURE() << "the window stayed open";
        ventana->reject();
      }
    });
    abierta.start(1);
    QTest::mouseMove(m.mesa().Pic_Boton[caso.boton], QPoint(9, 9));
    QTest::mouseClick(m.mesa().Pic_Boton[caso.boton], Qt::LeftButton, {}, QPoint(5, 5));
    cajas.stop();
    juego.reloj = &m.reloj;
    ASSERT_TRUE(esperado) << "no new match nor set-up followed the window";
    ASSERT_TRUE(pintado->Zona().intersects(m.mesa().Pic_Botonera->geometry()));
    EXPECT_TRUE(sinRepintar.empty()) << sinRepintar.size() << " points still show the window, the first "
                                     << sinRepintar.front();
    m.mesa().hide();
  }
}

TEST_F(MesaEscritorio, ElMenuDelTextoDelAnalisisEstaEnEspanol) {
  mesa().Pic_Analisis->show();
  ui.MuestraTextoAnalisis("Antecedentes del juego.\r\nOpciones de jugada.");
  QStringList opciones;
  bool seleccionado = false;
  QTimer vigia;
  vigia.setInterval(1);
  QObject::connect(&vigia, &QTimer::timeout, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) return;
    for (QAction* accion : menu->actions()) opciones << accion->text();
    for (QAction* accion : menu->actions())
      if (accion->text() == QStringLiteral("Seleccionar todo")) accion->trigger();
    menu->close();
    seleccionado = mesa().Tex_Ana->textCursor().hasSelection();
  });
  vigia.start();
  // Through the window, as the desktop delivers a click: that is what opens
  // a context menu.
  QWidget* texto = mesa().Tex_Ana->viewport();
  QTest::mouseClick(mesa().windowHandle(), Qt::RightButton, {}, texto->mapTo(&mesa(), QPoint(20, 10)));
  vigia.stop();
  EXPECT_EQ(opciones, QStringList({QStringLiteral("Copiar"), QStringLiteral("Seleccionar todo")}));
  EXPECT_TRUE(seleccionado);
}

// The opener chosen with a click, the player's first turn shows its Continuar
// button by itself: the watcher's first look after the click, with no other
// input in between, must find it on screen. That look comes a quarter of a
// second later, time enough for a loaded machine to lay out the turn, while
// a turn that slept until some input came would still be asleep.
TEST_F(MesaEscritorio, TrasElegirQuienSaleElTurnoSeVeSinMoverElRaton) {
  auto& c = juego.cfg;
  auto& p = juego.partida;
  c.TurnoSalida = 2;
  c.ControlJugador[4] = 1;
  c.PausaEntreJugadas = Falso;
  c.IndicadorPensada = Falso;
  c.Velocidad = 100;
  bool elegido = false, mirado = false, visible = false;
  QTimer vigia;
  vigia.setInterval(20);
  QObject::connect(&vigia, &QTimer::timeout, [&] {
    if (QWidget* caja = QApplication::activeModalWidget()) {
      QTest::keyClick(caja, Qt::Key_Return);
      return;
    }
    if (!elegido) {
      if (!p.EligiendoSalida) return;
      // Over seat 4's hand the pointer becomes the choosing hand; a press there opens.
      const int x = juego.disp.InicioMano[4] + 25;
      for (int y = juego.disp.AltoMesa - 2; y > juego.disp.AltoMesa - 120; y -= 4) {
        QTest::mouseMove(&mesa(), QPoint(x, y));
        if (juego.CursorActual != CursorMano) continue;
        QTest::mousePress(&mesa(), Qt::LeftButton, {}, QPoint(x, y));
        QTest::mouseRelease(&mesa(), Qt::LeftButton, {}, QPoint(x, y));
        elegido = true;
        vigia.start(250);
        return;
      }
      return;
    }
    mirado = true;
    visible = p.EsperandoUsuario && !mesa().Pic_BotContinuar->isHidden();
    vigia.stop();
    p.PartidaEnCurso = Falso;
    p.EsperandoUsuario = Falso;
  });
  vigia.start();
  ComienzaPartida(juego);
  vigia.stop();
  ASSERT_TRUE(elegido) << "seat 4 could not be clicked as the opener";
  ASSERT_TRUE(mirado);
  EXPECT_TRUE(visible) << "the first turn waited for input before showing Continuar";
}


// The exit button refused between two hands answers again in the next hand
// once the pointer moves inside it, without leaving it first. Every event goes
// through the table's window, as the desktop delivers it.
TEST_F(MesaEscritorio, LaSalidaNegadaEntreJuegosRespondeEnElSiguienteAlMoverseDentro) {
  QTemporaryDir carpeta;
  ASSERT_TRUE(carpeta.isValid());
  juego.RutaDatos = QDir(carpeta.path()).absolutePath().toStdString() + "/";
  auto& c = juego.cfg;
  auto& p = juego.partida;
  c.ModoJuego = 1;
  c.ControlJugador = {0, 2, 2, 2, 2};
  c.PausaEntreJugadas = Falso;
  c.IndicadorPensada = Falso;
  c.Velocidad = 100;
  c.TantosPartida = 30;  // the first hand cannot end the match

  // Every box is answered with its first button: the result is taken and
  // the postponing ends the program.
  Cajas cajas(-1);

  QWindow* ventana = mesa().windowHandle();
  auto enSalida = [this](QPoint punto) { return mesa().Pic_Boton[8]->mapTo(&mesa(), punto); };
  bool entreJuegos = false, enElSiguiente = false;
  std::vector<std::string> trasNegada, trasMoverDentro;
  bool siguioEsperando = false;
  int16_t punteroDentro = -1;
  QTimer jugador;
  QObject::connect(&jugador, &QTimer::timeout, [&] {
    if (QApplication::activeModalWidget() != nullptr) return;
    if (!entreJuegos) {
      if (!p.EsperandoUsuario || p.ManoEnCurso || mesa().Pic_BotContinuar->isHidden()) return;
      entreJuegos = true;
      const std::size_t antes = cajas.vistas.size();
      QTest::mouseMove(ventana, enSalida({10, 10}));
      QTest::mouseClick(ventana, Qt::LeftButton, {}, enSalida({10, 10}));
      trasNegada = cajas.TitulosDesde(antes);
      siguioEsperando = p.EsperandoUsuario && !ui.SalidaPedida();
      // Return is Continuar: the next hand is dealt with the pointer resting on the button.
      QTest::keyClick(ventana, Qt::Key_Return);
      return;
    }
    if (enElSiguiente || !p.ManoEnCurso || p.NumJugada < 4) return;
    enElSiguiente = true;
    const std::size_t antes = cajas.vistas.size();
    QTest::mouseMove(ventana, enSalida({14, 13}));
    QTest::mouseMove(ventana, enSalida({21, 17}));
    punteroDentro = mesa().CursorBoton[8];
    QTest::mouseClick(ventana, Qt::LeftButton, {}, enSalida({21, 17}));
    trasMoverDentro = cajas.TitulosDesde(antes);
    // Left on the button's old state, the match would play on to its end.
    if (!ui.SalidaPedida()) p.PartidaEnCurso = Falso;
  });
  jugador.start(1);
  ComienzaPartida(juego);
  jugador.stop();
  cajas.vigia.stop();

  ASSERT_TRUE(entreJuegos) << "no wait for Continuar between two hands";
  EXPECT_TRUE(trasNegada.empty()) << "between hands the exit asked: " << trasNegada.front();
  EXPECT_TRUE(siguioEsperando);
  ASSERT_TRUE(enElSiguiente) << "the next hand was not played";
  EXPECT_EQ(punteroDentro, CursorMano);
  EXPECT_EQ(trasMoverDentro, std::vector<std::string>{"Posponer la partida en curso"});
  EXPECT_TRUE(ui.SalidaPedida());
}

// Counts the mouse moves a widget receives.
class MovimientosEn : public QObject {
 public:
  explicit MovimientosEn(QWidget* w) { w->installEventFilter(this); }
  int cuenta = 0;

 protected:
  bool eventFilter(QObject*, QEvent* evento) override {
    if (evento->type() == QEvent::MouseMove) ++cuenta;
    return false;
  }
};

// The busy pauses of the deal and of the computer seats handle no events;
// the pointer moves made meanwhile may end where it rested, and then none is
// delivered. The exit button refused between two hands must still answer a
// press in the next one, made at the same point with no move in between.
TEST(SalidaEntreJuegos, LaSalidaNegadaEntreJuegosRespondeEnElSiguienteSinMoverse) {
  for (const int16_t pausaEntreJugadas : {Falso, Cierto}) {
    SCOPED_TRACE(pausaEntreJugadas ? "con pausa entre jugadas" : "sin pausa entre jugadas");
    prueba::MesaDePrueba m;
    Juego& juego = m.juego;
    QTemporaryDir carpeta;
    ASSERT_TRUE(carpeta.isValid());
    juego.RutaDatos = QDir(carpeta.path()).absolutePath().toStdString() + "/";
    auto& c = juego.cfg;
    auto& p = juego.partida;
    // A partnership match with every seat played by the computer, the
    // pauses of the game left on.
    c.ModoJuego = 1;
    c.ControlJugador[4] = 2;
    c.PausaEntreJugadas = pausaEntreJugadas;
    ASSERT_EQ(c.Velocidad, 50);
    ASSERT_TRUE(c.IndicadorPensada);
    c.TantosPartida = 30;  // the first hand cannot end the match
    m.ui.MuestraMesa();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m.mesa()));

    // Every box is answered with its first button: the result is taken and
    // the postponing ends the program.
    Cajas cajas(-1);

    QWindow* ventana = m.mesa().windowHandle();
    const QPoint enSalida = m.mesa().Pic_Boton[8]->mapTo(&m.mesa(), QPoint(10, 10));
    // The pointer starts over the table, wherever an earlier case left it.
    QTest::mouseMove(ventana, QPoint(200, 200));
    std::unique_ptr<MovimientosEn> movimientos;
    int16_t manoNegada = 0, manoPulsada = 0;
    int16_t punteroNegada = -1, punteroEnElSiguiente = -1;
    std::vector<std::string> trasNegada, trasPulsar;
    bool siguioEsperando = false, pulsada = false;
    int movimientosAntesDePulsar = -1;
    QTimer jugador;
    QObject::connect(&jugador, &QTimer::timeout, [&] {
      if (QApplication::activeModalWidget() != nullptr || pulsada) return;
      const bool esperaEntreJuegos =
          p.EsperandoUsuario && !p.ManoEnCurso && !m.mesa().Pic_BotContinuar->isHidden();
      if (manoNegada == 0) {
        if (p.ManoEnCurso && p.EsperandoUsuario) {
          // The pause between plays: Return goes on, the pointer stays away.
          QTest::keyClick(ventana, Qt::Key_Return);
          return;
        }
        if (!esperaEntreJuegos) return;
        manoNegada = p.NumMano;
        const std::size_t antes = cajas.vistas.size();
        QTest::mouseMove(ventana, enSalida);
        QTest::mouseClick(ventana, Qt::LeftButton, {}, enSalida);
        punteroNegada = m.mesa().CursorBoton[8];
        trasNegada = cajas.TitulosDesde(antes);
        siguioEsperando = p.EsperandoUsuario && !m.ui.SalidaPedida();
        // From here on the pointer rests: no move reaches the button.
        movimientos = std::make_unique<MovimientosEn>(m.mesa().Pic_Boton[8]);
        // Return is Continuar: the next hand is dealt with its busy pauses.
        QTest::keyClick(ventana, Qt::Key_Return);
        return;
      }
      if (p.ManoEnCurso && p.NumJugada >= 4) {
        pulsada = true;
        manoPulsada = p.NumMano;
        punteroEnElSiguiente = m.mesa().CursorBoton[8];
        movimientosAntesDePulsar = movimientos->cuenta;
        const std::size_t antes = cajas.vistas.size();
        QTest::mouseClick(ventana, Qt::LeftButton, {}, enSalida);
        trasPulsar = cajas.TitulosDesde(antes);
        // Refused, the match would play on to its end.
        if (!m.ui.SalidaPedida()) p.PartidaEnCurso = Falso;
      } else if (p.ManoEnCurso && p.EsperandoUsuario) {
        QTest::keyClick(ventana, Qt::Key_Return);
      } else if (esperaEntreJuegos) {
        // The next hand went by unseen: the match ends, and the test fails below.
        pulsada = true;
        p.PartidaEnCurso = Falso;
        p.EsperandoUsuario = Falso;
      }
    });
    jugador.start(1);
    ComienzaPartida(juego);
    jugador.stop();
    cajas.vigia.stop();

    ASSERT_NE(manoNegada, 0) << "no wait for Continuar between two hands";
    EXPECT_TRUE(trasNegada.empty()) << "between hands the exit asked: " << trasNegada.front();
    EXPECT_EQ(punteroNegada, CursorProhibido);
    EXPECT_TRUE(siguioEsperando);
    ASSERT_EQ(manoPulsada, manoNegada + 1) << "the press did not come in the next hand";
    EXPECT_EQ(movimientosAntesDePulsar, 0) << "a pointer move reached the button before the press";
    // The hand started under the resting pointer: the button shows it is enabled.
    EXPECT_EQ(punteroEnElSiguiente, CursorMano);
    EXPECT_EQ(trasPulsar, std::vector<std::string>{"Posponer la partida en curso"});
    EXPECT_TRUE(m.ui.SalidaPedida());
    m.mesa().hide();
  }
}

// A folder whose writes the postponed exit's tests make fail, and mend: a
// full disk when the tests can mount one, else a folder the user may not
// write in, which root writes into all the same.
class CarpetaQueFalla {
 public:
  explicit CarpetaQueFalla(std::filesystem::path carpeta) : carpeta_(carpeta), disco_(std::move(carpeta)) {}
  bool Usable() const { return disco_.Montado() || ::geteuid() != 0; }
  // Why a write there fails, as the boxes say it.
  std::string Motivo() const {
    return disco_.Montado() ? "el disco está lleno"
                            : "no hay permiso para reemplazarlo (es de otro usuario, está protegido contra "
                              "cambios o su carpeta no los admite)";
  }
  void Falla() const {
    if (disco_.Montado())
      disco_.Llena();
    else
      std::filesystem::permissions(carpeta_, std::filesystem::perms::owner_read |
                                                 std::filesystem::perms::owner_exec);
  }
  void Arregla() const {
    if (disco_.Montado())
      disco_.Vacia();
    else
      std::filesystem::permissions(carpeta_, std::filesystem::perms::owner_all);
  }

 private:
  std::filesystem::path carpeta_;
  prueba::DiscoLleno disco_;
};

// A box's text fills the lines the box asks for, no more and no fewer.
void TextoEnSusLineas(const QLabel& texto) {
  const int alto = texto.heightForWidth(texto.width());
  EXPECT_LE(alto, texto.height()) << texto.text().toStdString();
  EXPECT_GT(alto, texto.height() - 16) << texto.text().toStdString();
}

// A click on a button of the bar, the pointer moved there first.
void PulsaBoton(prueba::MesaDePrueba& m, int boton) {
  QWindow* ventana = m.mesa().windowHandle();
  const QPoint en = m.mesa().Pic_Boton[boton]->mapTo(&m.mesa(), QPoint(10, 10));
  QTest::mouseMove(ventana, en);
  QTest::mouseClick(ventana, Qt::LeftButton, {}, en);
}

// A match of the table from its deal until it or the program ends, with
// `jugador` acting on each of its ticks and `cajas` answering every box.
void JuegaEnLaMesa(prueba::MesaDePrueba& m, QTimer& jugador, Cajas& cajas) {
  jugador.start(1);
  ComienzaPartida(m.juego);
  jugador.stop();
  cajas.vigia.stop();
  m.mesa().hide();
}

// A quick partnership match, silent, with the person at seat 4 and the
// computer at the other three playing without pauses.
void PartidaRapidaConLaPersonaEn4(Configuracion& c) {
  c.Sonido = Falso;
  c.ModoJuego = 1;
  c.ControlJugador = {0, 2, 2, 2, 1};
  c.PausaEntreJugadas = Falso;
  c.IndicadorPensada = Falso;
  c.Velocidad = 100;
}

// The match that the next start finds in the data folder.
Partida PartidaAlVolver(const std::filesystem::path& datos) {
  prueba::InterfazGrabadora ui;
  prueba::RelojFalso reloj;
  Juego siguiente{ui, reloj};
  siguiente.RutaDatos = datos.string() + "/";
  CargaConfiguracion(siguiente);
  return siguiente.partida;
}

// The exit with a match the player asked to continue later whose write
// fails: a box says so before the program ends, in as many lines as its
// text takes, whatever the run said before (the start's box about the
// user's link to a file not made yet in a folder that cannot take it or in
// one that does not exist, or about a folder in the file's place; the box of
// a failed write at a turn) or when nothing failed before, for a settings
// file behind the user's link and for one that is not; and it says what the
// next start will find. The folder that cannot take the file is a full disk
// when the tests can mount one, else one the user may not write in. Mended
// during the run, after the start's box, it keeps the match: by the turns'
// writes, or by the exit's when the mend comes just before it.
TEST(SalidaPospuesta, LaPartidaQueNoSePuedeGuardarSeAvisaAntesDeTerminar) {
  namespace fs = std::filesystem;
  enum class Falla { AlEmpezar, EnLosTurnos, AlSalir, CarpetaEnSuLugar, SinCarpeta };
  enum class Arreglo { Ninguno, AntesDeJugar, AlSalir };
  const std::string carga = "Error en la carga de datos iniciales", comienza = "Comienza la Partida",
                    posponer = "Posponer la partida en curso", guardar = "Error al guardar los datos";
  const struct {
    const char* que;
    bool enlace;
    Falla falla;
    std::vector<std::string> titulos;
    bool continuable;  // the next start continues the match as the last turn kept it
    Arreglo arreglo = Arreglo::Ninguno;
  } casos[] = {
      {"linked, the start could not make the file", true, Falla::AlEmpezar,
       {carga, comienza, posponer, guardar}, false},
      {"linked, the start could not make the file, mended before the match", true, Falla::AlEmpezar,
       {carga, comienza, posponer}, true, Arreglo::AntesDeJugar},
      {"linked, the start could not make the file, mended just before the exit", true, Falla::AlEmpezar,
       {carga, comienza, posponer}, true, Arreglo::AlSalir},
      {"linked into a folder that never existed", true, Falla::SinCarpeta,
       {carga, comienza, posponer, guardar}, false},
      {"a folder in the file's place", false, Falla::CarpetaEnSuLugar,
       {carga, comienza, posponer, guardar}, false},
      {"not linked, the turns' writes failed", false, Falla::EnLosTurnos,
       {comienza, guardar, posponer, guardar}, false},
      {"linked, the turns' writes failed", true, Falla::EnLosTurnos,
       {comienza, guardar, posponer, guardar}, false},
      {"not linked, only the exit's write failed", false, Falla::AlSalir, {comienza, posponer, guardar}, true},
      {"linked, only the exit's write failed", true, Falla::AlSalir, {comienza, posponer, guardar}, true},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.que);
    QTemporaryDir temporal;
    ASSERT_TRUE(temporal.isValid());
    const fs::path datos = fs::path(temporal.path().toStdString()) / "datos";
    const fs::path lejos = caso.enlace ? datos.parent_path() / "lejos" : datos;
    fs::create_directories(datos);
    const CarpetaQueFalla carpeta(lejos);
    if (!carpeta.Usable()) GTEST_SKIP() << "root here cannot mount a disk to fill";
    const std::string motivo =
        caso.falla == Falla::SinCarpeta ? "la carpeta de ese destino no existe" : carpeta.Motivo();
    const fs::path destino = (caso.falla == Falla::SinCarpeta ? datos.parent_path() / "nunca" : lejos) /
                             "ajustes.ini";
    if (caso.enlace) fs::create_symlink(destino, datos / ArchivoConfiguracion);
    if (caso.falla == Falla::CarpetaEnSuLugar) fs::create_directory(datos / ArchivoConfiguracion);
    if (caso.falla == Falla::AlEmpezar) carpeta.Falla();
    {
      prueba::MesaDePrueba m;
      Juego& juego = m.juego;
      auto& p = juego.partida;
      juego.RutaDatos = datos.string() + "/";
      Cajas cajas(-1);
      std::vector<bool> terminadoAlVer;
      cajas.alVer = [&](const QLabel& texto) {
        terminadoAlVer.push_back(m.ui.SalidaPedida());
        TextoEnSusLineas(texto);
      };
      CargaConfiguracion(juego);
      if (caso.falla == Falla::EnLosTurnos) carpeta.Falla();
      if (caso.arreglo == Arreglo::AntesDeJugar) carpeta.Arregla();
      // Whether a turn's write made the file the start could not make.
      bool escritoEnLosTurnos = false;
      PartidaRapidaConLaPersonaEn4(juego.cfg);
      m.ui.MuestraMesa();
      ASSERT_TRUE(QTest::qWaitForWindowExposed(&m.mesa()));
      bool pulsada = false;
      QTimer jugador;
      QObject::connect(&jugador, &QTimer::timeout, [&] {
        if (QApplication::activeModalWidget() != nullptr || pulsada || !p.EsperandoUsuario) return;
        pulsada = true;
        if (!p.ManoEnCurso) {
          // The hand ended before the person's turn: the match ends, and the test fails below.
          p.PartidaEnCurso = Falso;
          p.EsperandoUsuario = Falso;
          return;
        }
        // The person's turn, after the turns' writes: the exit, answered Si.
        if (caso.falla == Falla::AlSalir) carpeta.Falla();
        escritoEnLosTurnos = fs::exists(destino);
        if (caso.arreglo == Arreglo::AlSalir) carpeta.Arregla();
        PulsaBoton(m, 8);
        if (!m.ui.SalidaPedida()) p.PartidaEnCurso = Falso;
      });
      JuegaEnLaMesa(m, jugador, cajas);

      EXPECT_TRUE(m.ui.SalidaPedida()) << "the exit ended the program";
      EXPECT_EQ(cajas.TitulosDesde(0), caso.titulos);
      if (caso.arreglo != Arreglo::Ninguno) {
        EXPECT_EQ(escritoEnLosTurnos, caso.arreglo == Arreglo::AntesDeJugar) << "the turns' writes, mended";
      }
      ASSERT_FALSE(cajas.vistas.empty());
      EXPECT_FALSE(terminadoAlVer.back()) << "the box came before the program ended";
      // The box names the file, or where the user's link leads, and the
      // write's reason; a mended link leaves nothing to tell.
      if (caso.arreglo == Arreglo::Ninguno) {
        std::string dicho = cajas.vistas.back().second;
        if (caso.enlace) {
          EXPECT_EQ(dicho.rfind("El fichero de inicialización QUIRV34.INI es un enlace a:\n", 0), 0u)
              << dicho;
          prueba::NombraElDestino(dicho, destino.string());
          dicho.erase(0, dicho.find("\nNo se puede") + 1);
        }
        const std::string porque =
            " porque " + motivo + ", por lo que no se pueden guardar los ajustes ni la partida.\n";
        const std::string esperado =
            (caso.falla == Falla::CarpetaEnSuLugar
                 ? "No se puede guardar el fichero de inicialización QUIRV34.INI, como se avisó al empezar.\n"
             : caso.enlace ? "No se puede escribir" + porque
                           : "No se puede guardar el fichero de inicialización QUIRV34.INI" + porque) +
            (caso.continuable
                 ? "La partida en curso no se ha podido guardar tal como está ahora: al volver se continuará "
                   "desde la última jugada que se pudo guardar."
                 : "La partida en curso no se ha podido guardar y no se podrá continuar.");
        EXPECT_EQ(dicho, esperado);
      }
    }
    carpeta.Arregla();
    // What the box said the next start finds.
    EXPECT_EQ(PartidaAlVolver(datos).ManoEnCurso != Falso, caso.continuable);
  }
}

// What the exit's box says the next start will continue, when the writes
// failed some plays before the exit: this match, from a play of the same hand
// or of an earlier one, which the settings file still holds; or, after a new
// match was dealt over it ("Abandonar la partida en curso", Si), the earlier
// match, whatever hand either had reached. Every seat is the computer's, with
// a pause between plays that Return ends; the first failed write is told
// once, and the file stays as the last write before the failure left it.
TEST(SalidaPospuesta, LaCajaDiceQuePartidaSeContinuaraAlVolver) {
  namespace fs = std::filesystem;
  const std::string misma =
      "La partida en curso no se ha podido guardar tal como está ahora: al volver se continuará desde la "
      "última jugada que se pudo guardar.";
  const std::string otra =
      "La partida en curso no se ha podido guardar y se perderá: al volver se continuará la partida "
      "anterior, que es la que quedó guardada.";
  struct Punto {
    int16_t mano, jugada;  // the first pause at or after this play of this hand
  };
  const struct {
    const char* que;
    Punto falla;  // the writes fail from here on
    bool nueva;   // and a new match is dealt there
    Punto salida;  // of the match then in progress
    const std::string& dice;
  } casos[] = {
      {"the same hand, four plays on", {1, 3}, false, {1, 7}, misma},
      {"the next hand of the same match", {1, 3}, false, {2, 3}, misma},
      {"another match, dealt after the failure", {1, 3}, true, {1, 5}, otra},
      {"another match, in its second hand", {1, 3}, true, {2, 3}, otra},
      {"another match, after the failure in the second hand", {2, 2}, true, {1, 5}, otra},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.que);
    QTemporaryDir temporal;
    ASSERT_TRUE(temporal.isValid());
    const fs::path datos = fs::path(temporal.path().toStdString()) / "datos";
    const CarpetaQueFalla carpeta(datos);
    if (!carpeta.Usable()) GTEST_SKIP() << "root here cannot mount a disk to fill";
    std::string guardado;  // the file as the last write before the failure left it
    {
      prueba::MesaDePrueba m;
      Juego& juego = m.juego;
      auto& p = juego.partida;
      juego.RutaDatos = datos.string() + "/";
      CargaConfiguracion(juego);
      auto& c = juego.cfg;
      c.Sonido = Falso;
      c.ModoJuego = 1;
      c.ControlJugador[4] = 2;
      c.PausaEntreJugadas = Cierto;
      c.IndicadorPensada = Falso;
      c.Velocidad = 100;
      c.TantosPartida = 200;  // no hand ends the match
      m.ui.MuestraMesa();
      ASSERT_TRUE(QTest::qWaitForWindowExposed(&m.mesa()));
      const auto llegaA = [&p](const Punto& punto) {
        return p.NumMano > punto.mano || (p.NumMano == punto.mano && p.NumJugada >= punto.jugada);
      };
      Cajas cajas(-1);
      cajas.alVer = TextoEnSusLineas;
      bool fallando = false, pulsada = false;
      QTimer jugador;
      QObject::connect(&jugador, &QTimer::timeout, [&] {
        if (QApplication::activeModalWidget() != nullptr || pulsada || !p.EsperandoUsuario) return;
        if (p.ManoEnCurso && !fallando && llegaA(caso.falla)) {
          fallando = true;
          std::ifstream archivo(datos / ArchivoConfiguracion, std::ios::binary);
          guardado.assign(std::istreambuf_iterator<char>(archivo), {});
          carpeta.Falla();
          if (caso.nueva) {
            PulsaBoton(m, 1);
            return;
          }
        } else if (p.ManoEnCurso && fallando && llegaA(caso.salida)) {
          pulsada = true;
          PulsaBoton(m, 8);
          if (!m.ui.SalidaPedida()) p.PartidaEnCurso = Falso;
          return;
        }
        QTest::keyClick(m.mesa().windowHandle(), Qt::Key_Return);
      });
      JuegaEnLaMesa(m, jugador, cajas);

      ASSERT_TRUE(m.ui.SalidaPedida()) << "the exit ended the program";
      const std::vector<std::string> titulos = cajas.TitulosDesde(0);
      EXPECT_EQ(std::count(titulos.begin(), titulos.end(), "Abandonar la partida en curso"),
                caso.nueva ? 1 : 0);
      EXPECT_EQ(std::count(titulos.begin(), titulos.end(), "Error al guardar los datos"), 2)
          << "the first failed write of the run, and the exit's";
      ASSERT_GE(titulos.size(), 2u);
      EXPECT_EQ(titulos[titulos.size() - 2], "Posponer la partida en curso");
      const std::string dicho = cajas.vistas.back().second;
      EXPECT_TRUE(dicho.ends_with("\n" + caso.dice)) << dicho;
    }
    carpeta.Arregla();
    // What the box said the next start finds: the match as it was kept.
    std::ifstream archivo(datos / ArchivoConfiguracion, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(archivo), {}), guardado);
    const Partida siguiente = PartidaAlVolver(datos);
    EXPECT_TRUE(siguiente.PartidaEnCurso);
    EXPECT_EQ(siguiente.NumMano, caso.falla.mano);
  }
}

// One run of the table on the data folder `datos`, as a player starts it:
// the start, a match dealt with the person at seat 4 and, at the person's
// first turn, the exit button, every box answered Si. What the boxes said.
std::vector<std::pair<std::string, std::string>> PosponeUnaPartida(const std::filesystem::path& datos) {
  prueba::MesaDePrueba m;
  Juego& juego = m.juego;
  auto& p = juego.partida;
  juego.RutaDatos = datos.string() + "/";
  Cajas cajas(-1);
  cajas.alVer = TextoEnSusLineas;
  CargaConfiguracion(juego);
  PartidaRapidaConLaPersonaEn4(juego.cfg);
  m.ui.MuestraMesa();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(&m.mesa()));
  bool pulsada = false;
  QTimer jugador;
  QObject::connect(&jugador, &QTimer::timeout, [&] {
    if (QApplication::activeModalWidget() != nullptr || pulsada || !p.EsperandoUsuario) return;
    pulsada = true;
    if (p.ManoEnCurso) PulsaBoton(m, 8);
    // The hand ended before the person's turn, or the exit was refused: the
    // match ends, and the caller finds no exit.
    if (!m.ui.SalidaPedida()) {
      p.PartidaEnCurso = Falso;
      p.EsperandoUsuario = Falso;
    }
  });
  JuegaEnLaMesa(m, jugador, cajas);
  EXPECT_TRUE(m.ui.SalidaPedida()) << "the exit ended the program";
  return cajas.vistas;
}

// Settings that hold a postponed match, behind a chain of links that the
// start refuses since another user's link stands in it: first on the way,
// or in the settings file's own place. The start says so and plays with the
// defaults; the exit that postpones the new match says that the next start
// will continue none, for that start refuses the chain as this one did and
// never reads the match that the file holds, which stays as it was.
TEST(SalidaPospuesta, TrasUnEnlaceDeOtroUsuarioNoSeContinuaraNinguna) {
  namespace fs = std::filesystem;
  if (!prueba::SomosRoot()) GTEST_SKIP() << "only root can give a link to another user";
  const std::string carga = "Error en la carga de datos iniciales", comienza = "Comienza la Partida",
                    posponer = "Posponer la partida en curso", guardar = "Error al guardar los datos";
  const struct {
    const char* que;
    std::vector<std::pair<std::string, std::string>> enlaces;  // link, where it leads
    std::string ajeno;                                         // the link given to another user
  } casos[] = {
      {"the user's link to another user's link",
       {{ArchivoConfiguracion, "ajeno"}, {"ajeno", "lejos/ajustes.ini"}},
       "ajeno"},
      {"another user's link", {{ArchivoConfiguracion, "lejos/ajustes.ini"}}, ArchivoConfiguracion},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.que);
    QTemporaryDir temporal;
    ASSERT_TRUE(temporal.isValid());
    const fs::path datos = fs::path(temporal.path().toStdString()) / "datos";
    fs::create_directories(datos / "lejos");
    // The earlier match, postponed by a run that could keep it.
    std::vector<std::string> titulos;
    for (const auto& [titulo, texto] : PosponeUnaPartida(datos)) titulos.push_back(titulo);
    ASSERT_EQ(titulos, (std::vector<std::string>{comienza, posponer}));
    ASSERT_TRUE(PartidaAlVolver(datos).PartidaEnCurso) << "the file holds the earlier match";
    fs::rename(datos / ArchivoConfiguracion, datos / "lejos" / "ajustes.ini");
    const auto contenido = [&datos] {
      std::ifstream archivo(datos / "lejos" / "ajustes.ini", std::ios::binary);
      return std::string(std::istreambuf_iterator<char>(archivo), {});
    };
    const std::string guardado = contenido();
    for (const auto& [enlace, destino] : caso.enlaces) fs::create_symlink(destino, datos / enlace);
    ASSERT_EQ(::lchown((datos / caso.ajeno).c_str(), prueba::UsuarioSinPrivilegios,
                       prueba::GrupoSinPrivilegios),
              0);

    const auto vistas = PosponeUnaPartida(datos);
    titulos.clear();
    for (const auto& [titulo, texto] : vistas) titulos.push_back(titulo);
    ASSERT_EQ(titulos, (std::vector<std::string>{carga, comienza, posponer, guardar}));
    EXPECT_NE(vistas[0].second.find("No se puede usar porque pasa por un enlace de otro usuario"),
              std::string::npos)
        << vistas[0].second;
    const std::string& dicho = vistas.back().second;
    prueba::NombraElDestino(dicho, (datos / caso.ajeno).string());
    EXPECT_TRUE(dicho.ends_with(
        "\nNo se puede escribir porque pasa por un enlace de otro usuario, por lo que no se pueden guardar "
        "los ajustes ni la partida.\nLa partida en curso no se ha podido guardar y no se podrá continuar."))
        << dicho;
    // What the box said the next start finds.
    EXPECT_EQ(contenido(), guardado);
    EXPECT_FALSE(PartidaAlVolver(datos).PartidaEnCurso);
  }
}

// A press answers the state of the match at the press, not the one the
// button saw when the pointer last moved over it: the tutor's button, refused
// while a computer seat plays, gives its hint when the person's turn comes,
// the pointer resting on it all along; and the pointer it shows by then is
// the pointing hand.
TEST_F(MesaEscritorio, ElTutorNegadoMientrasJueganOtrosRespondeEnElTurnoSinMoverse) {
  auto& c = juego.cfg;
  auto& p = juego.partida;
  ParejasConLaPersonaEn4();
  ASSERT_EQ(c.Velocidad, 50);

  // Whether the first reading of the clock after the press came while the
  // hint was being asked: the hint's pauses read it, a refused press does not.
  bool conSugerencia = false;
  RelojQueAvisa reloj(this->reloj, [&] { conSugerencia = p.PideSugerencia != Falso; });
  juego.reloj = &reloj;

  QWindow* ventana = mesa().windowHandle();
  const QPoint enTutor = mesa().Pic_Boton[4]->mapTo(&mesa(), QPoint(10, 10));
  std::unique_ptr<MovimientosEn> movimientos;
  int16_t manoNegada = 0, manoPulsada = 0;
  int16_t punteroNegado = -1, punteroAlPulsar = -1;
  Qt::CursorShape formaAlPulsar = Qt::ForbiddenCursor;
  int movimientosAntesDePulsar = -1;
  bool negadaSinSugerencia = false, pulsada = false;
  QTimer jugador;
  QObject::connect(&jugador, &QTimer::timeout, [&] {
    if (QApplication::activeModalWidget() != nullptr) return;
    if (manoNegada == 0) {
      // A computer seat is about to play: the hint is refused.
      if (!p.ManoEnCurso || p.EsperandoUsuario || p.JugadorTurno == 4 || p.NumJugada < 1) return;
      manoNegada = p.NumMano;
      QTest::mouseMove(ventana, enTutor);
      punteroNegado = mesa().CursorBoton[4];
      reloj.armado = true;
      QTest::mouseClick(ventana, Qt::LeftButton, {}, enTutor);
      negadaSinSugerencia = reloj.armado;
      reloj.armado = false;
      movimientos = std::make_unique<MovimientosEn>(mesa().Pic_Boton[4]);
      return;
    }
    if (pulsada) return;
    if (!p.ManoEnCurso) {
      // The hand ended before the person's turn: the match ends, and the test fails below.
      pulsada = true;
      p.PartidaEnCurso = Falso;
      p.EsperandoUsuario = Falso;
      return;
    }
    if (!p.EsperandoUsuario || p.JugadorTurno != 4) return;
    pulsada = true;
    manoPulsada = p.NumMano;
    punteroAlPulsar = mesa().CursorBoton[4];
    formaAlPulsar = mesa().Pic_Boton[4]->cursor().shape();
    movimientosAntesDePulsar = movimientos->cuenta;
    reloj.armado = true;
    QTest::mouseClick(ventana, Qt::LeftButton, {}, enTutor);
    reloj.armado = false;
    p.PartidaEnCurso = Falso;
    p.EsperandoUsuario = Falso;
  });
  JuegaContestandoCajas(jugador);

  ASSERT_NE(manoNegada, 0) << "no computer seat's turn was seen";
  EXPECT_EQ(punteroNegado, CursorProhibido);
  EXPECT_TRUE(negadaSinSugerencia) << "the hint ran on a computer seat's turn";
  ASSERT_EQ(manoPulsada, manoNegada) << "the person's turn did not come in the same hand";
  EXPECT_EQ(movimientosAntesDePulsar, 0) << "a pointer move reached the button before the press";
  EXPECT_EQ(punteroAlPulsar, CursorMano) << "the person's turn began under the resting pointer";
  EXPECT_NE(formaAlPulsar, Qt::ForbiddenCursor);
  EXPECT_TRUE(conSugerencia) << "the press at the person's turn gave no hint";
}

// Continuar at the person's turn hands his move to the computer, and the move
// is drawn in busy pauses that read no events. The tutor's button under a
// pointer resting there since the wait refuses from the Continuar on: at every
// reading of the clock while the move is drawn, the pointer on screen is the
// no-drop one, and a press made meanwhile, taken when the turn loop next reads
// events, gives no hint.
TEST_F(MesaEscritorio, TrasContinuarElTutorBajoElPunteroQuietoSeNiegaMientrasSeDibujaLaJugada) {
  auto& c = juego.cfg;
  auto& p = juego.partida;
  ParejasConLaPersonaEn4();
  ASSERT_EQ(c.Velocidad, 50);
  ASSERT_TRUE(c.IndicadorPensada);

  QWindow* ventana = mesa().windowHandle();
  const QPoint enTutor = mesa().Pic_Boton[4]->mapTo(&mesa(), QPoint(10, 10));
  // The pointer starts over the table, wherever an earlier test left it.
  QTest::mouseMove(ventana, QPoint(200, 200));
  // While the person's move is drawn every reading looks at the pointer and
  // arms the next; at the press the first reading tells whether the hint was
  // asked (a refused press reads no clock).
  enum class Fase { Espera, Dibujo, Pulsacion } fase = Fase::Espera;
  int lecturas = 0, lecturasSinProhibido = 0;
  bool conSugerencia = false;
  RelojQueAvisa reloj(this->reloj, [&] {
    if (fase == Fase::Pulsacion) {
      conSugerencia = p.PideSugerencia != Falso;
      return;
    }
    if (p.JugadorTurno != 4) return;
    ++lecturas;
    if (mesa().CursorBoton[4] != CursorProhibido || ventana->cursor().shape() != Qt::ForbiddenCursor)
      ++lecturasSinProhibido;
    reloj.armado = true;
  });
  juego.reloj = &reloj;

  std::unique_ptr<MovimientosEn> movimientos;
  int16_t manoContinuada = 0, manoPulsada = 0, fichasAntes = 0, turnoAlPulsar = 0;
  int16_t punteroEnEspera = -1;
  int movimientosAntesDePulsar = -1;
  bool negadaSinLectura = false;
  QTimer jugador;
  QObject::connect(&jugador, &QTimer::timeout, [&] {
    if (QApplication::activeModalWidget() != nullptr || fase == Fase::Pulsacion) return;
    if (fase == Fase::Espera) {
      if (!p.ManoEnCurso || !p.EsperandoUsuario || p.JugadorTurno != 4 || p.NumJugada < 1 ||
          juego.con.NumOpciones < 1)
        return;
      manoContinuada = p.NumMano;
      fichasAntes = p.FichasEnMano[4];
      QTest::mouseMove(ventana, enTutor);
      punteroEnEspera = mesa().CursorBoton[4];
      // From here on the pointer rests: no move reaches the button.
      movimientos = std::make_unique<MovimientosEn>(mesa().Pic_Boton[4]);
      QTest::keyClick(ventana, Qt::Key_Return);
      fase = Fase::Dibujo;
      reloj.armado = true;
      return;
    }
    fase = Fase::Pulsacion;
    manoPulsada = p.NumMano;
    turnoAlPulsar = p.JugadorTurno;
    movimientosAntesDePulsar = movimientos->cuenta;
    reloj.armado = true;
    QTest::mouseClick(ventana, Qt::LeftButton, {}, enTutor);
    negadaSinLectura = reloj.armado;
    reloj.armado = false;
    p.PartidaEnCurso = Falso;
    p.EsperandoUsuario = Falso;
  });
  JuegaContestandoCajas(jugador);

  ASSERT_NE(manoContinuada, 0) << "the person's turn never waited with a tile to play";
  EXPECT_EQ(punteroEnEspera, CursorMano) << "the tutor did not offer the hint in the person's wait";
  ASSERT_EQ(fase, Fase::Pulsacion) << "the events were not read again after the Continuar";
  EXPECT_EQ(manoPulsada, manoContinuada);
  EXPECT_NE(turnoAlPulsar, 4) << "the events were read again before the next seat's turn";
  EXPECT_EQ(p.FichasEnMano[4], fichasAntes - 1) << "the person's move was not played";
  ASSERT_GT(lecturas, 0) << "the move was drawn without a pause";
  EXPECT_EQ(lecturasSinProhibido, 0) << "of " << lecturas
                                     << " readings of the clock while the move was drawn, these "
                                        "showed another pointer than the no-drop one";
  EXPECT_EQ(movimientosAntesDePulsar, 0) << "a pointer move reached the button";
  EXPECT_TRUE(negadaSinLectura) << "the press read the clock";
  EXPECT_FALSE(conSugerencia) << "the press after the Continuar gave a hint";
}

// What a bar button shows under a resting pointer and what a press there does.
struct BotonQuieto {
  int16_t puntero = -1;
  Qt::CursorShape forma = Qt::BitmapCursor;
  bool abrio = false;
};

// Through the window, as the desktop delivers a click: the pointer does not
// move, and `abierta` tells whether the press opened the button's window.
BotonQuieto PulsaQuieto(VentanaMesa& mesa, int indice, const QPoint& en, const bool& abierta) {
  BotonQuieto b;
  b.puntero = mesa.CursorBoton[static_cast<std::size_t>(indice)];
  b.forma = mesa.Pic_Boton[static_cast<std::size_t>(indice)]->cursor().shape();
  QTest::mouseClick(mesa.windowHandle(), Qt::LeftButton, {}, en);
  b.abrio = abierta;
  return b;
}

// The statistics button follows the seat on turn: it opens for the seat
// whose tiles show and not for a hidden one. Resting on it from seat 4's
// turn into the next seat's and round to seat 4 again, the pointer shows at
// each turn what the press then does. The pauses between plays are Return.
TEST_F(MesaEscritorio, LasEstadisticasBajoElPunteroQuietoSiguenElTurno) {
  auto& c = juego.cfg;
  auto& p = juego.partida;
  c.ModoJuego = 1;
  c.ControlJugador = {0, 2, 2, 2, 2};
  c.PausaEntreJugadas = Cierto;
  ASSERT_EQ(c.Velocidad, 50);
  ASSERT_TRUE(c.IndicadorPensada);
  ASSERT_EQ(c.FichasVisibles, (std::array<int16_t, 5>{0, 1, 1, 1, 2}));

  // Every window is closed with Return; the statistics window says it opened.
  bool abierta = false;
  QTimer ventanas;
  QObject::connect(&ventanas, &QTimer::timeout, [&] {
    QWidget* ventana = QApplication::activeModalWidget();
    if (ventana == nullptr) return;
    if (qobject_cast<VentanaEstadisticas*>(ventana) != nullptr) abierta = true;
    QTest::keyClick(ventana, Qt::Key_Return);
  });
  ventanas.start(1);

  QWindow* ventana = mesa().windowHandle();
  const QPoint enEstadisticas = mesa().Pic_Boton[5]->mapTo(&mesa(), QPoint(10, 10));
  std::unique_ptr<MovimientosEn> movimientos;
  int16_t punteroAlEntrar = -1;
  std::vector<BotonQuieto> vistos;  // the next seat's turn, then seat 4's
  int movimientosAlFinal = -1;
  QTimer jugador;
  QObject::connect(&jugador, &QTimer::timeout, [&] {
    if (QApplication::activeModalWidget() != nullptr || !p.EsperandoUsuario) return;
    const bool turno = p.ManoEnCurso && p.NumJugada >= 1;
    if (!movimientos) {
      if (turno && p.JugadorTurno == 4) {
        QTest::mouseMove(ventana, enEstadisticas);
        punteroAlEntrar = mesa().CursorBoton[5];
        // From here on the pointer rests: no move reaches the button.
        movimientos = std::make_unique<MovimientosEn>(mesa().Pic_Boton[5]);
      }
    } else if (turno && (vistos.empty() ? p.JugadorTurno != 4 : p.JugadorTurno == 4)) {
      abierta = false;
      vistos.push_back(PulsaQuieto(mesa(), 5, enEstadisticas, abierta));
      if (vistos.size() == 2) {
        movimientosAlFinal = movimientos->cuenta;
        p.PartidaEnCurso = Falso;
        p.EsperandoUsuario = Falso;
        return;
      }
    }
    QTest::keyClick(ventana, Qt::Key_Return);
  });
  jugador.start(1);
  ComienzaPartida(juego);
  jugador.stop();
  ventanas.stop();

  ASSERT_EQ(punteroAlEntrar, CursorMano) << "seat 4's turn was not seen";
  ASSERT_EQ(vistos.size(), 2u);
  EXPECT_EQ(movimientosAlFinal, 0) << "a pointer move reached the button";
  EXPECT_EQ(vistos[0].puntero, CursorProhibido) << "a hidden seat's turn began under the resting pointer";
  EXPECT_EQ(vistos[0].forma, Qt::ForbiddenCursor);
  EXPECT_FALSE(vistos[0].abrio);
  EXPECT_EQ(vistos[1].puntero, CursorMano) << "seat 4's turn came back under the resting pointer";
  EXPECT_NE(vistos[1].forma, Qt::ForbiddenCursor);
  EXPECT_TRUE(vistos[1].abrio);
}

// The players window cannot open while the opener is being chosen: a
// pointer resting on its button since before the match shows so as soon as
// "Elija el jugador que va a salir" is up, and the press is refused.
TEST_F(MesaEscritorio, ElBotonDeJugadoresBajoElPunteroQuietoSeNiegaAlElegirQuienSale) {
  auto& c = juego.cfg;
  auto& p = juego.partida;
  c.TurnoSalida = 2;
  ASSERT_EQ(c.Velocidad, 50);

  bool abierta = false;
  QTimer ventanas;
  QObject::connect(&ventanas, &QTimer::timeout, [&] {
    QWidget* ventana = QApplication::activeModalWidget();
    if (ventana == nullptr) return;
    if (qobject_cast<VentanaPersonal*>(ventana) != nullptr) {
      abierta = true;
      ventana->close();
    } else {
      QTest::keyClick(ventana, Qt::Key_Return);
    }
  });
  ventanas.start(1);

  QWindow* ventana = mesa().windowHandle();
  const QPoint enJugadores = mesa().Pic_Boton[2]->mapTo(&mesa(), QPoint(10, 10));
  QTest::mouseMove(ventana, enJugadores);
  const int16_t punteroAntes = mesa().CursorBoton[2];
  MovimientosEn movimientos(mesa().Pic_Boton[2]);
  std::optional<BotonQuieto> visto;
  int movimientosAlPulsar = -1;
  QTimer jugador;
  QObject::connect(&jugador, &QTimer::timeout, [&] {
    if (QApplication::activeModalWidget() != nullptr || !p.EligiendoSalida || visto) return;
    movimientosAlPulsar = movimientos.cuenta;
    visto = PulsaQuieto(mesa(), 2, enJugadores, abierta);
    p.PartidaEnCurso = Falso;
  });
  jugador.start(1);
  ComienzaPartida(juego);
  jugador.stop();
  ventanas.stop();

  EXPECT_EQ(punteroAntes, CursorMano);
  ASSERT_TRUE(visto) << "the opener was not chosen by click";
  EXPECT_EQ(movimientosAlPulsar, 0) << "a pointer move reached the button";
  EXPECT_EQ(visto->puntero, CursorProhibido) << "the choice opened under the resting pointer";
  EXPECT_EQ(visto->forma, Qt::ForbiddenCursor);
  EXPECT_FALSE(visto->abrio);
}

}  // namespace
}  // namespace quirvano
