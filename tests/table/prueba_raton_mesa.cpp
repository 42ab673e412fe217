// The table's mouse and keys driven as a person would, with Qt Test's events
// on the real window under the offscreen platform.

#include <gtest/gtest.h>

#include <QApplication>
#include <array>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/bucle_partida.h"
#include "engine/fichas.h"
#include "engine/sonidos_cursores.h"
#include "render/posiciones_manos.h"
#include "table/botonera.h"
#include "table/opciones_menu.h"
#include "table/mesa_de_prueba.h"

namespace quirvano {
namespace {

namespace fs = std::filesystem;

// Runs a step every millisecond while the code under test waits in the
// event pump: answers a message box or acts on the table.
class Vigia {
 public:
  explicit Vigia(std::function<void()> paso) {
    temporizador_.setInterval(1);
    QObject::connect(&temporizador_, &QTimer::timeout, std::move(paso));
    temporizador_.start();
  }

 private:
  QTimer temporizador_;
};

std::string TituloDelCuadro(QWidget* caja) {
  auto* titulo = caja->findChild<QLabel*>(QStringLiteral("Tex_Titulo"));
  return titulo != nullptr ? titulo->text().toStdString() : std::string();
}

void PulsaPanel(QWidget* caja, const char* nombre) {
  if (auto* boton = caja->findChild<QWidget*>(QString::fromLatin1(nombre)))
    QTest::mouseClick(boton, Qt::LeftButton, {}, QPoint(5, 5));
}

class RatonMesa : public ::testing::Test, public prueba::MesaDePrueba {
 protected:
  RatonMesa() {
    carpeta_ = fs::temp_directory_path() / ("quirvano_raton_" + std::to_string(::getpid()));
    fs::create_directories(carpeta_);
    juego.RutaDatos = carpeta_.string() + "/";
    juego.cfg.Velocidad = 100;
    juego.cfg.IndicadorPensada = Falso;
    ui.MuestraMesa();
  }
  ~RatonMesa() override {
    mesa().hide();
    fs::remove_all(carpeta_);
  }

  // Seat 4 (Manual) on turn in the middle of a hand, waiting for the user.
  void TurnoHumano(std::initializer_list<std::pair<int16_t, int16_t>> fichas) {
    auto& p = juego.partida;
    p.PartidaEnCurso = p.ManoEnCurso = Cierto;
    p.NumMano = 2;
    p.NumJugada = 5;
    p.JugadorTurno = 4;
    p.Jugadas.assign(11, Jugada{});
    p.Extremos = {0, 3, 5};
    int16_t h = 0;
    for (const auto& [a, b] : fichas) p.FichasJugador[4][++h] = {0, a, b, EnMano};
    p.HuecosMano[4] = p.FichasEnMano[4] = h;
    for (int16_t j = 1; j <= 3; ++j) {
      for (int s = 1; s <= 7; ++s) p.FichasJugador[j][s] = {0, 0, 0, EnMano};
      p.HuecosMano[j] = p.FichasEnMano[j] = 7;
    }
    CalculaPosicionesManos(juego);
    MuestraBotonContinuar(juego, 1);
  }
  // The middle of slot h of seat 4's standing hand.
  QPoint Ficha4(int16_t h) const {
    return {juego.disp.InicioMano[4] + (h - 1) * 44 + 20, juego.disp.LineaMano[4] + 40};
  }
  void Clic(QPoint punto, Qt::MouseButton boton = Qt::LeftButton) {
    QTest::mouseMove(&mesa(), punto);
    QTest::mouseClick(&mesa(), boton, {}, punto);
  }

  fs::path carpeta_;
};

TEST_F(RatonMesa, ClicEnFichaVerdeLaJuegaYEnRojaNoHaceNada) {
  auto& p = juego.partida;
  TurnoHumano({{6, 6}, {3, 1}});
  QTest::mouseMove(&mesa(), Ficha4(1));
  EXPECT_EQ(juego.CursorActual, CursorManoRoja);
  Clic(Ficha4(1));
  EXPECT_FALSE(p.JugadaHumana);
  EXPECT_TRUE(p.EsperandoUsuario);
  Clic(Ficha4(2), Qt::RightButton);
  EXPECT_FALSE(p.JugadaHumana) << "a right click never plays";
  mesa().Pic_SelOpciones->hide();

  QTest::mouseMove(&mesa(), Ficha4(2));
  EXPECT_EQ(juego.CursorActual, CursorManoVerde);
  QTest::mouseClick(&mesa(), Qt::LeftButton, {}, Ficha4(2));
  EXPECT_TRUE(p.JugadaHumana);
  EXPECT_EQ(p.HuecoElegido, 2);
  EXPECT_FALSE(p.EsperandoUsuario);
  EXPECT_FALSE(mesa().Pic_BotContinuar->isVisible());
}

TEST_F(RatonMesa, FlechasYEleccionDeQuienSale) {
  auto& p = juego.partida;
  mesa().Ima_FlechaIzq->show();
  QTest::mouseClick(mesa().Ima_FlechaIzq, Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_EQ(p.ExtremoJugada, Ninguno) << "no end choice pending: the arrow does nothing";
  p.EsperandoExtremo = Cierto;
  QTest::mouseClick(mesa().Ima_FlechaIzq, Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_EQ(p.ExtremoJugada, 2);
  EXPECT_FALSE(p.EsperandoExtremo);

  TurnoHumano({{6, 6}});
  p.ManoEnCurso = Falso;
  p.EligiendoSalida = Cierto;
  juego.cfg.EstadoJugador[1] = 2;
  const QPoint asiento1(20, juego.disp.InicioMano[1] + 5);
  QTest::mouseMove(&mesa(), asiento1);
  EXPECT_EQ(juego.CursorActual, CursorNormal);
  QTest::mousePress(&mesa(), Qt::LeftButton, {}, asiento1);
  EXPECT_TRUE(p.EligiendoSalida) << "an inactive seat cannot open";
  QTest::mouseRelease(&mesa(), Qt::LeftButton, {}, asiento1);
  const QPoint asiento2(juego.disp.InicioMano[2] + 25, 30);
  QTest::mouseMove(&mesa(), asiento2);
  EXPECT_EQ(juego.CursorActual, CursorMano);
  QTest::mousePress(&mesa(), Qt::LeftButton, {}, asiento2);
  EXPECT_FALSE(p.EligiendoSalida);
  EXPECT_EQ(p.JugadorHallado, 2);
  QTest::mouseRelease(&mesa(), Qt::LeftButton, {}, asiento2);
}

TEST_F(RatonMesa, NuevaPartidaDuranteUnaPartidaPreguntaAntes) {
  juego.partida.PartidaEnCurso = Cierto;
  std::string titulo;
  Vigia vigia([&] {
    if (QWidget* caja = QApplication::activeModalWidget()) {
      titulo = TituloDelCuadro(caja);
      PulsaPanel(caja, "Pic_No");
    }
  });
  QTest::mouseClick(mesa().Pic_Boton[1], Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(titulo, "Abandonar la partida en curso");
  EXPECT_TRUE(juego.partida.PartidaEnCurso) << "No keeps the match";
}

TEST_F(RatonMesa, MenuDeOpcionesSobreLaManoDelAsiento4) {
  auto& p = juego.partida;
  TurnoHumano({{6, 6}, {2, 0}, {6, 2}, {5, 1}, {2, 2}});
  p.NumJugada = 2;
  const QPoint punto = Ficha4(3);
  Clic(punto, Qt::RightButton);
  PanelImagen& menu = *mesa().Pic_SelOpciones;
  ASSERT_TRUE(menu.isVisible());
  // Four rows: manual sort, automatic sort, rotate, exchange (early in the hand).
  EXPECT_EQ(juego.inter.FilasMenu, 4);
  EXPECT_EQ(menu.height(), 4 * 18 + 4);
  EXPECT_EQ(menu.x(), punto.x());
  EXPECT_EQ(menu.y(), juego.disp.AltoMesa - menu.height()) << "pulled inside the table";

  // The pointer over row 3 highlights it; the release there turns rotation on.
  QTest::mouseMove(&menu, QPoint(60, 18 * 2 + 5));
  EXPECT_EQ(juego.inter.FilaMenuResaltada, 3);
  EXPECT_EQ(menu.Lienzo().pixel(3, 18 * 2 + 3) & 0xFFFFFF, ColorBgr(0xFF0000) & 0xFFFFFF);
  QTest::mouseRelease(&menu, Qt::LeftButton, {}, QPoint(60, 18 * 2 + 5));
  EXPECT_FALSE(menu.isVisible());
  EXPECT_TRUE(p.ModoGirarFichas);

  // A press on a tile now turns it.
  QTest::mouseMove(&mesa(), Ficha4(2));
  EXPECT_EQ(juego.CursorActual, CursorGirar);
  QTest::mousePress(&mesa(), Qt::LeftButton, {}, Ficha4(2));
  QTest::mouseRelease(&mesa(), Qt::LeftButton, {}, Ficha4(2));
  EXPECT_EQ(p.FichasJugador[4][2][CampoPalo1], 0);
  EXPECT_EQ(p.FichasJugador[4][2][CampoPalo2], 2);

  // Row 2 is the automatic sort.
  Clic(punto, Qt::RightButton);
  QTest::mouseMove(&menu, QPoint(60, 18 + 5));
  QTest::mouseRelease(&menu, Qt::LeftButton, {}, QPoint(60, 18 + 5));
  EXPECT_FALSE(p.ModoGirarFichas);
  const std::pair<int16_t, int16_t> ordenadas[] = {{2, 0}, {2, 2}, {2, 6}, {6, 6}, {5, 1}};
  for (int h = 1; h <= 5; ++h) {
    EXPECT_EQ(p.FichasJugador[4][h][CampoPalo1], ordenadas[h - 1].first) << h;
    EXPECT_EQ(p.FichasJugador[4][h][CampoPalo2], ordenadas[h - 1].second) << h;
  }
}

TEST_F(RatonMesa, MenuFueraDeLasManosYLaGrabadoraEncendida) {
  auto& p = juego.partida;
  // No match: load and delete; the restore only once a replaced game was kept.
  Clic({355, 300}, Qt::RightButton);
  EXPECT_EQ(juego.inter.FilasMenu, 2);
  EXPECT_EQ(OpcionDeFila(juego, 1), 2);
  EXPECT_EQ(OpcionDeFila(juego, 2), 3);
  mesa().Pic_SelOpciones->hide();
  { std::ofstream(carpeta_ / "QUIRV34.ACA") << "x"; }
  TurnoHumano({{6, 6}});
  Clic({355, 300}, Qt::RightButton);
  EXPECT_EQ(juego.inter.FilasMenu, 4);
  EXPECT_EQ(OpcionDeFila(juego, 1), 1);
  EXPECT_EQ(OpcionDeFila(juego, 4), 4);
  EXPECT_EQ(mesa().Pic_SelOpciones->pos(), QPoint(355, 300));

  // With the recorder on, saving is refused with its message.
  p.GrabadoraEncendida = Cierto;
  std::string titulo;
  Vigia vigia([&] {
    if (QWidget* caja = QApplication::activeModalWidget()) {
      titulo = TituloDelCuadro(caja);
      QTest::keyClick(caja, Qt::Key_Return);
    }
  });
  QTest::mouseMove(mesa().Pic_SelOpciones, QPoint(60, 5));
  QTest::mouseRelease(mesa().Pic_SelOpciones, Qt::LeftButton, {}, QPoint(60, 5));
  EXPECT_EQ(titulo, "Grabadora encendida");
  EXPECT_EQ(juego.inter.OpcionMenuElegida, 0);
}

TEST_F(RatonMesa, SinEsperaNoHayMenu) {
  TurnoHumano({{6, 6}});
  OcultaBotonContinuar(juego);
  Clic(Ficha4(1), Qt::RightButton);
  EXPECT_FALSE(mesa().Pic_SelOpciones->isVisible());
}

// A whole match from the bar with seat 4 played by the mouse: every time it
// is his turn the first tile showing the green hand is clicked (Continuar when
// none does), and an end arrow when both ends fit; the match is left with the
// exit button in the second hand. The first click of the match goes stale: the
// tile leaves the hand before the turn loop takes the click up.
TEST_F(RatonMesa, UnaManoJugadaConElRatonYUnClicCaducado) {
  auto& p = juego.partida;
  juego.cfg.PausaEntreJugadas = Falso;
  int jugadasHumanas = 0;
  int16_t jugadaCaducada = 0, huecoCaducado = 0;
  bool esperaTrasCaducado = false, salir = false;
  Vigia vigia([&] {
    if (QWidget* caja = QApplication::activeModalWidget()) {
      QTest::keyClick(caja, Qt::Key_Return);
      return;
    }
    if (p.EsperandoExtremo) {
      QTest::mouseClick(mesa().Ima_FlechaDer, Qt::LeftButton, {}, QPoint(10, 10));
      return;
    }
    if (!p.EsperandoUsuario) return;
    if (p.NumMano > 1 && !salir) {
      salir = true;
      // Queued, so that this step returns and can answer the exit's box.
      QMetaObject::invokeMethod(&mesa(), [this] {
        QTest::mouseMove(mesa().Pic_Boton[8], QPoint(9, 9));
        QTest::mouseClick(mesa().Pic_Boton[8], Qt::LeftButton, {}, QPoint(5, 5));
      }, Qt::QueuedConnection);
      return;
    }
    if (salir) return;
    if (!p.ManoEnCurso || p.JugadorTurno != 4) {
      QTest::mouseClick(mesa().Pic_BotContinuar, Qt::LeftButton, {}, QPoint(5, 5));
      return;
    }
    if (huecoCaducado != 0) {
      esperaTrasCaducado = p.NumJugada == jugadaCaducada;
      p.FichasJugador[4][huecoCaducado][CampoEstado] = EnMano;
      huecoCaducado = 0;
    }
    for (int16_t h = 1; h <= p.HuecosMano[4]; ++h) {
      QTest::mouseMove(&mesa(), Ficha4(h));
      if (juego.CursorActual != CursorManoVerde) continue;
      QTest::mouseClick(&mesa(), Qt::LeftButton, {}, Ficha4(h));
      if (jugadaCaducada == 0) {
        jugadaCaducada = p.NumJugada;
        huecoCaducado = h;
        p.FichasJugador[4][h][CampoEstado] = FichaJugada;
      } else {
        ++jugadasHumanas;
      }
      return;
    }
    QTest::mouseClick(mesa().Pic_BotContinuar, Qt::LeftButton, {}, QPoint(5, 5));
  });
  QTest::mouseMove(mesa().Pic_Boton[1], QPoint(9, 9));
  QTest::mouseClick(mesa().Pic_Boton[1], Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_TRUE(ui.SalidaPedida()) << "the exit button ended the program";
  EXPECT_TRUE(salir) << "the first hand came to its end";
  EXPECT_TRUE(esperaTrasCaducado) << "the stale click left seat 4's turn waiting";
  EXPECT_GT(jugadasHumanas, 0);
}

// A manual deal by the mouse: the seven sixes chosen with Ctrl, dragged
// together into seat 4's hand, and the rest dealt at random by the button.
TEST_F(RatonMesa, RepartoManualDeUnaManoYElRestoAlAzar) {
  auto& p = juego.partida;
  juego.cfg.SistemaReparto = 1;
  const auto& d = juego.disp;
  bool repartido = false, salir = false;
  std::array<int, 5> fichas{};
  int seises = 0;
  Vigia vigia([&] {
    if (QWidget* caja = QApplication::activeModalWidget()) {
      QTest::keyClick(caja, Qt::Key_Return);
      return;
    }
    if (p.RepartoEnCurso && !repartido) {
      repartido = true;
      for (int menor = 0; menor <= 6; ++menor) {
        const QPoint celda(d.CuadroFichasX + 39 * menor + 5, d.CuadroFichasY + 50 * 6 + 5);
        QTest::mouseMove(&mesa(), celda);
        QTest::mouseClick(&mesa(), Qt::LeftButton, Qt::ControlModifier, celda);
      }
      const QPoint primera(d.CuadroFichasX + 5, d.CuadroFichasY + 300 + 5);
      QTest::mouseMove(&mesa(), primera);
      QTest::mousePress(&mesa(), Qt::LeftButton, {}, primera);
      EXPECT_TRUE(mesa().Pic_Mover->isVisible());
      EXPECT_EQ(mesa().Pic_Mover->width(), 7 * 21);
      const QPoint mano4(d.InicioMano[4] + 10, d.AltoMesa - 20);
      QTest::mouseMove(&mesa(), mano4);
      QTest::mouseRelease(&mesa(), Qt::LeftButton, {}, mano4);
      EXPECT_EQ(p.FichasEnMano[4], 7);
      EXPECT_EQ(mesa().Pic_Pulsador(54)->toolTip(),
                QStringLiteral(" Repartir al azar el resto de fichas del montón "));
      QTest::mouseClick(mesa().Pic_Pulsador(54), Qt::LeftButton, {}, QPoint(5, 5));
      return;
    }
    if (repartido && p.EsperandoUsuario && !salir) {
      salir = true;
      for (int16_t j = 1; j <= 4; ++j) fichas[j] = p.FichasEnMano[j];
      for (int h = 1; h <= 7; ++h)
        if (p.FichasJugador[4][h][CampoPalo1] == 6 || p.FichasJugador[4][h][CampoPalo2] == 6) ++seises;
      QMetaObject::invokeMethod(&mesa(), [this] {
        QTest::mouseMove(mesa().Pic_Boton[8], QPoint(9, 9));
        QTest::mouseClick(mesa().Pic_Boton[8], Qt::LeftButton, {}, QPoint(5, 5));
      }, Qt::QueuedConnection);
    }
  });
  ComienzaPartida(juego);
  ASSERT_TRUE(salir) << "the deal ended and the match went on";
  EXPECT_EQ(seises, 7);
  EXPECT_EQ(fichas, (std::array<int, 5>{0, 7, 7, 7, 7}));
}

}  // namespace
}  // namespace quirvano
