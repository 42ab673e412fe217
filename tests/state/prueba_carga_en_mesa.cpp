// A saved game loaded from the table's options popup in the middle of a real
// match: the settings file keeps the loaded game at once, not at the next turn.

#include <gtest/gtest.h>

#include <unistd.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "engine/bucle_partida.h"
#include "state/archivos_estado.h"
#include "state/ventana_cargua.h"
#include "support/vigia_fifo.h"
#include "table/mesa_de_prueba.h"

namespace quirvano {
namespace {

namespace fs = std::filesystem;

std::string Lee(const fs::path& ruta) {
  std::ifstream archivo(ruta, std::ios::binary);
  std::stringstream bytes;
  bytes << archivo.rdbuf();
  return bytes.str();
}

class CargaEnMesa : public ::testing::Test, public prueba::MesaDePrueba {
 protected:
  CargaEnMesa() {
    carpeta_ = fs::temp_directory_path() / ("quirvano_carga_mesa_" + std::to_string(::getpid()));
    fs::remove_all(carpeta_);
    fs::create_directories(carpeta_);
    juego.RutaDatos = carpeta_.string() + "/";
    juego.cfg.Velocidad = 100;
    juego.cfg.IndicadorPensada = Falso;
    ui.MuestraMesa();
  }
  ~CargaEnMesa() override {
    mesa().hide();
    fs::remove_all(carpeta_);
  }
  // A right click on the felt opens the popup; the release on row `fila`
  // carries the entry out.
  void EligeEnElMenu(int fila) {
    const QPoint fieltro(150, 150);
    QTest::mouseMove(&mesa(), fieltro);
    QTest::mouseClick(&mesa(), Qt::RightButton, {}, fieltro);
    ASSERT_TRUE(mesa().Pic_SelOpciones->isVisible());
    const QPoint enFila(60, 18 * (fila - 1) + 5);
    QTest::mouseMove(mesa().Pic_SelOpciones, enFila);
    QTest::mouseRelease(mesa().Pic_SelOpciones, Qt::LeftButton, {}, enFila);
  }

  fs::path carpeta_;
};

TEST_F(CargaEnMesa, ElJuegoCargadoPasaAlArchivoDeAjustesAlMomento) {
  auto& p = juego.partida;
  // The computer plays every seat and the match stops after each move.
  for (int s = 1; s <= 4; ++s) juego.cfg.ControlJugador[s] = 2;
  juego.cfg.PausaEntreJugadas = Cierto;
  juego.cfg.PararSiPasa = Cierto;
  int fase = 0;
  bool ocupado = false;
  int16_t jugadaGuardada = 0;
  std::string ajustes, guardado;
  QTimer vigia;
  vigia.setInterval(1);
  QObject::connect(&vigia, &QTimer::timeout, [&] {
    if (auto* cargua = qobject_cast<VentanaCargua*>(QApplication::activeModalWidget())) {
      auto* nombre = cargua->findChild<QLineEdit*>(QStringLiteral("Tex_CarGua"));
      nombre->clear();
      QTest::keyClicks(nombre, QStringLiteral("Uno"));
      QTest::keyClick(nombre, Qt::Key_Return);
      return;
    }
    if (QWidget* caja = QApplication::activeModalWidget()) {
      QTest::keyClick(caja, Qt::Key_Return);
      return;
    }
    if (ocupado || !p.EsperandoUsuario) return;
    // Queued, so that this step returns and can work the windows they open.
    auto despues = [&](std::function<void()> paso) {
      ocupado = true;
      QMetaObject::invokeMethod(&mesa(), [&ocupado, paso] {
        paso();
        ocupado = false;
      }, Qt::QueuedConnection);
    };
    if (fase == 0) {
      fase = 1;
      jugadaGuardada = p.NumJugada;
      despues([&] { EligeEnElMenu(1); });
    } else if (fase == 1 && p.NumJugada < jugadaGuardada + 2) {
      QTest::mouseClick(mesa().Pic_BotContinuar, Qt::LeftButton, {}, QPoint(5, 5));
    } else if (fase == 1) {
      fase = 2;
      despues([&] {
        EligeEnElMenu(2);
        ajustes = Lee(carpeta_ / ArchivoConfiguracion);
        guardado = Lee(carpeta_ / "Uno.man");
        QTest::mouseMove(mesa().Pic_Boton[8], QPoint(9, 9));
        QTest::mouseClick(mesa().Pic_Boton[8], Qt::LeftButton, {}, QPoint(5, 5));
      });
    }
  });
  vigia.start();
  QTest::mouseMove(mesa().Pic_Boton[1], QPoint(9, 9));
  QTest::mouseClick(mesa().Pic_Boton[1], Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_TRUE(ui.SalidaPedida()) << "the exit button ended the program";
  ASSERT_EQ(fase, 2);
  ASSERT_FALSE(guardado.empty());
  EXPECT_EQ(ajustes, guardado) << "the settings file holds the loaded game";
}

// The copy kept before a load is not what it seems: a FIFO nobody writes
// into, which opening the popup must not wait on and which is not offered,
// and a file far too large to be a game, which "Restaurar juego anterior"
// refuses with the box of every bad saved game, leaving the table as it was.
TEST_F(CargaEnMesa, UnaCopiaPreviaQueNoEsUnJuegoNoSeEsperaYSeRechazaConSuCuadro) {
  const QPoint fieltro(150, 150);
  {
    prueba::VigiaFifo vigia(carpeta_ / ArchivoPrevioCarga);
    ASSERT_TRUE(vigia.Creada());
    QTest::mouseMove(&mesa(), fieltro);
    QTest::mouseClick(&mesa(), Qt::RightButton, {}, fieltro);
    EXPECT_FALSE(vigia.Termina()) << "opening the popup waited on the FIFO";
    ASSERT_TRUE(mesa().Pic_SelOpciones->isVisible());
    EXPECT_FALSE(juego.inter.OpcionMenuActiva[4]) << "a FIFO cannot be restored";
    fs::remove(carpeta_ / ArchivoPrevioCarga);
  }

  std::ofstream(carpeta_ / ArchivoPrevioCarga, std::ios::binary)
      << "\"" << std::string(6u << 20, 'x') << "\"\r\n\"\"\r\n\"\"\r\n";
  const std::string ajustes = Lee(carpeta_ / ArchivoConfiguracion);
  std::string titulo, texto;
  QTimer vigia;
  vigia.setInterval(1);
  QObject::connect(&vigia, &QTimer::timeout, [&] {
    if (QWidget* caja = QApplication::activeModalWidget()) {
      titulo = caja->findChild<QLabel*>(QStringLiteral("Tex_Titulo"))->text().toStdString();
      texto = caja->findChild<QLabel*>(QStringLiteral("Tex_Mensaje"))->text().toStdString();
      QTest::keyClick(caja, Qt::Key_Return);
    }
  });
  vigia.start();
  ASSERT_NO_FATAL_FAILURE(EligeEnElMenu(3));
  vigia.stop();
  EXPECT_EQ(titulo, "Carga de un juego");
  EXPECT_EQ(texto,
            "No se puede cargar el archivo QUIRV34.ACA. Es demasiado grande para ser una partida "
            "guardada.\nEl juego actual no ha cambiado.");
  EXPECT_FALSE(juego.partida.PartidaEnCurso);
  EXPECT_FALSE(juego.partida.EstadoCargado);
  EXPECT_EQ(Lee(carpeta_ / ArchivoConfiguracion), ajustes) << "nothing replaced the settings";
}

}  // namespace
}  // namespace quirvano
