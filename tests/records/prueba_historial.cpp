// The results-history record: 63 single-byte characters, winners first.

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "records/historial.h"
#include "support/interfaz_grabadora.h"
#include "support/reloj_falso.h"

namespace quirvano::prueba {
namespace {

class Historial : public ::testing::Test {
 protected:
  InterfazGrabadora ui;
  RelojFalso reloj;
  Juego juego{ui, reloj};
  std::tm momento{};

  void SetUp() override {
    for (int j = 1; j <= 4; ++j) {
      juego.cfg.NombreJugador[j] = "Jugador" + std::to_string(j);
      juego.cfg.EstadoJugador[j] = 1;
    }
    momento.tm_year = 2024 - 1900;
    momento.tm_mon = 2;
    momento.tm_mday = 7;
    momento.tm_hour = 9;
    momento.tm_min = 5;
  }
};

TEST_F(Historial, RegistroDeParejasConLaParejaGanadoraDelante) {
  juego.cfg.ModoJuego = 1;
  juego.partida.GanadorMano = 2;
  juego.partida.TotalEllos = 25;
  juego.partida.TotalNosotros = 7;
  const std::string r = ComponeResultadoPartida(juego, momento);
  EXPECT_EQ(r, "202403070905Jugador1 Jugador3 Jugador2 Jugador4  25  7-99-99P\r\n");
  EXPECT_EQ(r.size(), 63u);
}

TEST_F(Historial, RegistroIndividualConElGanadorDelanteYLosAusentesA99) {
  juego.cfg.ModoJuego = 2;
  juego.cfg.EstadoJugador[2] = 2;
  juego.cfg.NombreJugador[3] = "Íñigo";
  juego.cfg.NombreJugador[4] = "Maximiliano";  // more than nine characters
  juego.partida.GanadorMano = 3;
  juego.partida.TotalJugador = {0, 4, 0, 999, 12};
  const std::string r = ComponeResultadoPartida(juego, momento);
  ASSERT_EQ(r.size(), 63u);
  EXPECT_EQ(r.substr(12, 9), "\xCD\xF1igo    ");  // single-byte text, one column per letter
  EXPECT_EQ(r.substr(21, 27), "Jugador1 Jugador2 Maximilia");
  EXPECT_EQ(r.substr(48, 12), "999  4-99 12");
  EXPECT_NE(r[60], 'P');
  EXPECT_EQ(r.substr(61), "\r\n");
}

TEST_F(Historial, CadaPartidaAnadeUnRegistroEntero) {
  const auto carpeta = std::filesystem::temp_directory_path() / "quirvano_historial";
  std::filesystem::remove_all(carpeta);
  std::filesystem::create_directories(carpeta);
  juego.RutaDatos = carpeta.string() + "/";
  juego.partida.GanadorMano = 1;
  EXPECT_TRUE(AnadeResultadoPartida(juego));
  EXPECT_TRUE(AnadeResultadoPartida(juego));
  std::ifstream archivo(carpeta / ArchivoHistorico, std::ios::binary);
  std::stringstream contenido;
  contenido << archivo.rdbuf();
  ASSERT_EQ(contenido.str().size(), 126u);
  EXPECT_EQ(contenido.str().substr(12, 18), "Jugador2 Jugador4 ");
  EXPECT_TRUE(ui.mensajes.empty());

  // A data folder that cannot be written leaves no record and says so.
  juego.RutaDatos = (carpeta / "no_existe" / "").string();
  EXPECT_FALSE(AnadeResultadoPartida(juego));
  ASSERT_EQ(ui.mensajes.size(), 1u);
  EXPECT_EQ(ui.mensajes[0].titulo, "Histórico de partidas jugadas");
  std::filesystem::remove_all(carpeta);
}

}  // namespace
}  // namespace quirvano::prueba
