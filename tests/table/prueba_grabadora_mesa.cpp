// The move recorder in the real table window: its rows, its list's double
// click, and its panel clicked with Qt Test's mouse during a real match.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/bucle_partida.h"
#include "table/grabadora.h"
#include "table/interfaz_mesa.h"
#include "table/mandos_grabadora.h"
#include "table/mesa_de_prueba.h"

namespace quirvano {
namespace {

namespace fs = std::filesystem;

class GrabadoraMesa : public ::testing::Test, public prueba::MesaDePrueba {
 protected:
  GrabadoraMesa() {
    carpeta_ = fs::temp_directory_path() / ("quirvano_grabadora_" + std::to_string(::getpid()));
    fs::create_directories(carpeta_);
    juego.RutaDatos = carpeta_.string() + "/";
    juego.cfg.Velocidad = 100;
    juego.cfg.IndicadorPensada = Falso;
    ui.MuestraMesa();
  }
  ~GrabadoraMesa() override {
    mesa().hide();
    fs::remove_all(carpeta_);
  }

  // A move record of the hand, as the move store leaves it.
  void Registro(int16_t n, int16_t jugador, int16_t a, int16_t b, int16_t tipo, int16_t eleccion) {
    auto& jugadas = juego.partida.Jugadas;
    if (jugadas.size() <= static_cast<std::size_t>(n)) jugadas.resize(static_cast<std::size_t>(n) + 1);
    Jugada& r = jugadas[static_cast<std::size_t>(n)];
    r[0] = jugador, r[4] = a, r[5] = b, r[6] = tipo, r[7] = eleccion;
  }

  // A click in the middle of one of the panel's controls.
  void Pulsa(MandoGrabadora mando) {
    const ZonaMando z = Zona(mando);
    const QPoint punto(z.x + z.anchoClic / 2, z.y + AltoMando / 2);
    QTest::mouseMove(mesa().Pic_Grabadora, punto);
    QTest::mouseClick(mesa().Pic_Grabadora, Qt::LeftButton, {}, punto);
  }

  fs::path carpeta_;
};

TEST_F(GrabadoraMesa, FilasDeLaLista) {
  Registro(3, 1, 6, 4, 2, -1);
  Registro(12, 3, 5, 2, 8, 0);
  Registro(7, 2, 0, 0, 9, 0);
  EXPECT_EQ(FilaGrabadora(juego, 3), " 3 Jugador1  6-4 ???");
  EXPECT_EQ(FilaGrabadora(juego, 12), "12 Jugador3  Roba");
  EXPECT_EQ(FilaGrabadora(juego, 7), " 7 Jugador2  Pasa");
  EXPECT_EQ(FilaGrabadora(juego, 40), "") << "no such record";
}

TEST_F(GrabadoraMesa, DobleClicDespliegaYRecogeLaLista) {
  QListWidget& lista = *mesa().Lis_Grabadora;
  lista.show();
  for (int16_t n = 1; n <= 20; ++n) {
    Registro(n, static_cast<int16_t>(n % 4 + 1), 1, 1, 1, 0);
    ui.AnotaJugada(n);
  }
  EXPECT_EQ(juego.partida.FilaGrabadora, 19);
  const int alto = juego.disp.AltoMesa;
  ASSERT_EQ(lista.height(), 72);
  QTest::mouseDClick(lista.viewport(), Qt::LeftButton, {}, QPoint(20, 20));
  EXPECT_EQ(lista.height(), 282);
  EXPECT_EQ(lista.y(), alto - 282);
  QTest::mouseDClick(lista.viewport(), Qt::LeftButton, {}, QPoint(20, 20));
  EXPECT_EQ(lista.height(), 72);
  EXPECT_EQ(lista.y(), alto - 72);
  // The selected row is in sight again, and a click cannot move the selection.
  const int arriba = FilaSuperiorLista(lista);
  EXPECT_LE(arriba, 19);
  EXPECT_GE(arriba + 4, 19);
  QTest::mouseClick(lista.viewport(), Qt::LeftButton, {}, QPoint(20, 5));
  EXPECT_EQ(lista.currentRow(), 19);
  EXPECT_TRUE(lista.item(19)->isSelected());
}

// A real match; at the first wait from move 10 on the test works the panel
// with the mouse; boxes are answered with Return.
class PartidaConGrabadora : public GrabadoraMesa {
 protected:
  bool hecho = false;

  void Juega(std::function<void()> prueba) {
    auto& p = juego.partida;
    juego.cfg.PausaEntreJugadas = Cierto;
    juego.cfg.ControlJugador[4] = 2;
    juego.cfg.TantosPartida = 1;
    QTimer vigia;
    vigia.setInterval(1);
    QObject::connect(&vigia, &QTimer::timeout, [&] {
      if (QWidget* caja = QApplication::activeModalWidget()) {
        QTest::keyClick(caja, Qt::Key_Return);
        return;
      }
      if (hecho || !p.EsperandoUsuario || !p.ManoEnCurso || p.NumJugada < 10) {
        if (p.EsperandoUsuario && !p.GrabadoraEncendida && !mesa().Pic_BotContinuar->isHidden())
          QTest::mouseClick(mesa().Pic_BotContinuar, Qt::LeftButton, {}, QPoint(5, 5));
        return;
      }
      hecho = true;
      prueba();
    });
    vigia.start();
    ComienzaPartida(juego);
    vigia.stop();
    EXPECT_TRUE(hecho);
  }
};

TEST_F(PartidaConGrabadora, AtrasYAdelanteDejaLaMesaIgualPixelAPixel) {
  auto& p = juego.partida;
  Juega([&] {
    EXPECT_TRUE(mesa().Pic_Grabadora->isVisible());
    Pulsa(MandoGrabadora::Encender);
    ASSERT_TRUE(p.GrabadoraEncendida);
    EXPECT_TRUE(mesa().Lis_Grabadora->isVisible());
    const QImage antes = mesa().Lienzo().copy();
    const int16_t limite = p.LimiteGrabadora;
    for (int i = 0; i < 4; ++i) Pulsa(MandoGrabadora::Retroceder);
    EXPECT_EQ(p.NumJugada, limite - 4);
    EXPECT_EQ(mesa().Lis_Grabadora->currentRow(), p.NumJugada - 2);
    EXPECT_NE(mesa().Lienzo(), antes);
    // Continuar and the tiles refuse while the recorder is on.
    QTest::mouseClick(mesa().Pic_BotContinuar, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(p.EsperandoUsuario);
    for (int i = 0; i < 4; ++i) Pulsa(MandoGrabadora::Avanzar);
    EXPECT_EQ(p.NumJugada, limite);
    EXPECT_EQ(mesa().Lienzo(), antes);
    // The pointer over a disabled control is the default one, and the tip empty.
    const ZonaMando z = Zona(MandoGrabadora::Avanzar);
    QTest::mouseMove(mesa().Pic_Grabadora, QPoint(z.x + 5, z.y + 5));
    EXPECT_EQ(p.CursorGrabadora, 0);
    EXPECT_TRUE(mesa().Pic_Grabadora->toolTip().isEmpty());
    const ZonaMando atras = Zona(MandoGrabadora::Retroceder);
    QTest::mouseMove(mesa().Pic_Grabadora, QPoint(atras.x + 5, atras.y + 5));
    EXPECT_EQ(mesa().Pic_Grabadora->toolTip(), QStringLiteral(" Retroceder 1 jugada "));
    Pulsa(MandoGrabadora::Encender);
    EXPECT_FALSE(p.GrabadoraEncendida);
    // Play goes on: the match reaches its end.
  });
  EXPECT_FALSE(p.PartidaEnCurso);
}

TEST_F(PartidaConGrabadora, SalirDuranteUnaCarreraAutomatica) {
  auto& p = juego.partida;
  int16_t limite = 0, monton = 0;
  Juega([&] {
    Pulsa(MandoGrabadora::Encender);
    limite = p.LimiteGrabadora;
    monton = p.FichasMonton;
    // The exit button, clicked while the automatic run goes on; its box is
    // answered by a timer of its own, since this step waits inside the run.
    QTimer contestador, salida;
    bool salido = false;
    QObject::connect(&contestador, &QTimer::timeout, [] {
      if (QWidget* caja = QApplication::activeModalWidget()) QTest::keyClick(caja, Qt::Key_Return);
    });
    QObject::connect(&salida, &QTimer::timeout, [&] {
      if (salido || !p.RetrocesoAutomatico || p.NumJugada > limite - 2) return;
      salido = true;
      QMetaObject::invokeMethod(&mesa(), [this] {
        QTest::mouseMove(mesa().Pic_Boton[8], QPoint(9, 9));
        QTest::mouseClick(mesa().Pic_Boton[8], Qt::LeftButton, {}, QPoint(5, 5));
      }, Qt::QueuedConnection);
    });
    contestador.start(1);
    salida.start(0);
    juego.cfg.Velocidad = 0;  // a run slow enough to be caught in
    Pulsa(MandoGrabadora::RetrocesoAuto);
    EXPECT_TRUE(salido);
  });
  EXPECT_TRUE(ui.SalidaPedida()) << "the recorder does not hold the player in";
  EXPECT_FALSE(p.GrabadoraEncendida);
  EXPECT_FALSE(p.RetrocesoAutomatico);
  EXPECT_EQ(p.NumJugada, limite) << "the match is kept where it stands";
  EXPECT_EQ(p.FichasMonton, monton);
}

}  // namespace
}  // namespace quirvano
