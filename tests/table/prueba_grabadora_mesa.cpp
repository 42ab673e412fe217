// The move recorder in the real table window: its rows, its list's double
// click, and its panel clicked with Qt Test's mouse during a real match.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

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

// Answers every box with Return and keeps its title and text. A timer of its
// own: a box opened from the test's step waits inside that step, where the
// match's watcher is still busy.
struct Contestador {
  std::vector<std::pair<std::string, std::string>> vistas;
  QTimer timer;
  Contestador() {
    QObject::connect(&timer, &QTimer::timeout, [this] {
      QWidget* caja = QApplication::activeModalWidget();
      if (caja == nullptr) return;
      const auto* titulo = caja->findChild<QLabel*>(QStringLiteral("Tex_Titulo"));
      const auto* texto = caja->findChild<QLabel*>(QStringLiteral("Tex_Mensaje"));
      if (titulo != nullptr && texto != nullptr)
        vistas.emplace_back(titulo->text().toStdString(), texto->text().toStdString());
      QTest::keyClick(caja, Qt::Key_Return);
    });
    timer.start(1);
  }
};

TEST_F(PartidaConGrabadora, ElBotonDeSalidaNoSaleConLaGrabadoraEncendida) {
  auto& p = juego.partida;
  std::vector<std::pair<std::string, std::string>> cajas;
  Juega([&] {
    Pulsa(MandoGrabadora::Encender);
    ASSERT_TRUE(p.GrabadoraEncendida);
    for (int i = 0; i < 2; ++i) Pulsa(MandoGrabadora::Retroceder);
    const int16_t numJugada = p.NumJugada, limite = p.LimiteGrabadora;
    const QImage antes = mesa().Lienzo().copy();
    {
      Contestador contestador;
      QTest::mouseMove(mesa().Pic_Boton[8], QPoint(9, 9));
      QTest::mouseClick(mesa().Pic_Boton[8], Qt::LeftButton, {}, QPoint(5, 5));
      cajas = contestador.vistas;
    }
    // Nothing else: the program stays, and so do the recorder and the move on show.
    EXPECT_FALSE(ui.SalidaPedida());
    EXPECT_TRUE(mesa().isVisible());
    EXPECT_TRUE(p.GrabadoraEncendida);
    EXPECT_EQ(p.NumJugada, numJugada);
    EXPECT_EQ(p.LimiteGrabadora, limite);
    EXPECT_EQ(mesa().Lienzo(), antes);
    // Switched off, the recorder lets the match go on.
    Pulsa(MandoGrabadora::Encender);
    EXPECT_FALSE(p.GrabadoraEncendida);
  });
  ASSERT_EQ(cajas.size(), 1u);
  EXPECT_EQ(cajas[0].first, "Salir del programa");
  EXPECT_EQ(cajas[0].second, "Tiene que apagar la Grabadora de jugadas antes de poder abandonar el programa.");
  EXPECT_FALSE(ui.SalidaPedida());
  EXPECT_FALSE(p.PartidaEnCurso) << "the match was played to its end";
}

TEST_F(PartidaConGrabadora, CerrarDesdeElEscritorioDuranteUnaCarreraAutomatica) {
  auto& p = juego.partida;
  int16_t limite = 0, monton = 0;
  std::vector<std::pair<std::string, std::string>> cajas;
  Juega([&] {
    Pulsa(MandoGrabadora::Encender);
    limite = p.LimiteGrabadora;
    monton = p.FichasMonton;
    // The desktop closes the table while the automatic run goes on.
    QTimer cierre;
    bool cerrado = false;
    Contestador contestador;
    QObject::connect(&cierre, &QTimer::timeout, [&] {
      if (cerrado || !p.RetrocesoAutomatico || p.NumJugada > limite - 2) return;
      cerrado = true;
      QMetaObject::invokeMethod(&mesa(), [this] { mesa().windowHandle()->close(); }, Qt::QueuedConnection);
    });
    cierre.start(0);
    juego.cfg.Velocidad = 0;  // a run slow enough to be caught in
    Pulsa(MandoGrabadora::RetrocesoAuto);
    EXPECT_TRUE(cerrado);
    cajas = contestador.vistas;
  });
  // A close from the desktop is answered as ever: the question, then the exit.
  ASSERT_EQ(cajas.size(), 1u);
  EXPECT_EQ(cajas[0].first, "Posponer la partida en curso");
  EXPECT_TRUE(ui.SalidaPedida()) << "the recorder does not hold in a close from the desktop";
  EXPECT_FALSE(p.GrabadoraEncendida);
  EXPECT_FALSE(p.RetrocesoAutomatico);
  EXPECT_EQ(p.NumJugada, limite) << "the match is kept where it stands";
  EXPECT_EQ(p.FichasMonton, monton);
}

}  // namespace
}  // namespace quirvano
