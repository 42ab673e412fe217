// A whole match in the real table window: the computer plays every seat and
// a watcher answers each box and presses Continuar between hands.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/bucle_partida.h"
#include "table/mesa_de_prueba.h"

namespace quirvano {
namespace {

namespace fs = std::filesystem;

TEST(PartidaEnMesa, UnaPartidaEnteraLlegaASuFinConSusMensajes) {
  prueba::MesaDePrueba m;
  auto& juego = m.juego;
  // The data folder is named after the process id and emptied before and after, so the history
  // file checked at the end holds only this match.
  const fs::path carpeta = fs::temp_directory_path() / ("quirvano_partida_en_mesa_" + std::to_string(::getpid()));
  fs::remove_all(carpeta);
  fs::create_directories(carpeta);
  juego.RutaDatos = carpeta.string() + "/";
  juego.cfg.ControlJugador[4] = 2;
  juego.cfg.PausaEntreJugadas = Falso;
  juego.cfg.IndicadorPensada = Falso;
  juego.cfg.Velocidad = 100;
  // Five points end the match; the check on the totals below uses the same threshold.
  juego.cfg.TantosPartida = 5;

  std::vector<std::string> titulos;
  int continuar = 0;
  QTimer vigia;
  vigia.setInterval(1);
  // The timer fires inside the event loop that ComienzaPartida keeps running until the match ends,
  // so this step answers every modal box and every wait for Continuar.
  QObject::connect(&vigia, &QTimer::timeout, [&] {
    if (QWidget* caja = QApplication::activeModalWidget()) {
      if (auto* titulo = caja->findChild<QLabel*>(QStringLiteral("Tex_Titulo"))) {
        const std::string texto = titulo->text().toStdString();
        // A box that stays open over several ticks is recorded once, because only a title
        // differing from the last one is added.
        if (titulos.empty() || titulos.back() != texto) titulos.push_back(texto);
      }
      QTest::keyClick(caja, Qt::Key_Return);
    } else if (juego.partida.EsperandoUsuario && !m.mesa().Pic_BotContinuar->isHidden()) {
      ++continuar;
      QTest::mousePress(m.mesa().Pic_BotContinuar, Qt::LeftButton, {}, QPoint(5, 5));
    }
  });
  vigia.start();
  ComienzaPartida(juego);
  vigia.stop();

  auto visto = [&titulos](const std::string& t) {
    return std::find(titulos.begin(), titulos.end(), t) != titulos.end();
  };
  EXPECT_TRUE(visto("Comienza la Partida"));
  EXPECT_TRUE(visto("Final de este juego"));
  EXPECT_TRUE(visto("Final de Partida"));
  ASSERT_FALSE(titulos.empty());
  EXPECT_EQ(titulos.back(), "Histórico de partidas jugadas");
  EXPECT_GE(continuar, 1) << "every hand ends on Continuar";
  EXPECT_FALSE(juego.partida.PartidaEnCurso);
  EXPECT_TRUE(juego.partida.TotalNosotros >= 5 || juego.partida.TotalEllos >= 5);
  // 63 bytes is the size the test expects for a single record in the history file.
  EXPECT_EQ(fs::file_size(carpeta / "QUIRV34.HIS"), 63u) << "one results-history record";
  fs::remove_all(carpeta);
}

}  // namespace
}  // namespace quirvano
