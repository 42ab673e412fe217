// The table window among the desktop's windows: its size stays, a close from
// the desktop is always answered, a window closed over it leaves no picture
// behind, the analysis text's menu speaks Spanish, and what a wait shows is
// on screen without any input.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPaintEvent>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <string>

#include "engine/bucle_partida.h"
#include "engine/sonidos_cursores.h"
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
// what each one said.
struct Cajas {
  std::vector<std::pair<std::string, std::string>> vistas;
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
      auto* no = caja->findChild<QWidget*>(QStringLiteral("Pic_No"));
      if (respuesta == 0 && no != nullptr && no->isVisible())
        QTest::mousePress(no, Qt::LeftButton, {}, QPoint(5, 5));
      else
        QTest::keyClick(caja, Qt::Key_Return);
    });
    vigia.start();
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
// input in between, must find it on screen.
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

}  // namespace
}  // namespace quirvano
