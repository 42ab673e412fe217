// The results-history record: 63 single-byte characters, winners first.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "records/historial.h"
#include "records/historico_de_prueba.h"
#include "support/memoria_proceso.h"
#include "support/interfaz_grabadora.h"
#include "support/reloj_falso.h"
#include "support/vigia_fifo.h"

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
  const auto carpeta = CarpetaNueva("historial");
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

TEST_F(Historial, UnRegistroRotoAlFinalSeCortaAntesDeAnadir) {
  const auto carpeta = CarpetaNueva("historial_roto");
  juego.RutaDatos = carpeta.string() + "/";
  const std::string previo = HistoricoDePrueba() + FragmentoRoto;
  EscribeArchivo(carpeta / ArchivoHistorico, previo);
  juego.cfg.ModoJuego = 1;
  juego.partida.GanadorMano = 2;
  ASSERT_TRUE(AnadeResultadoPartida(juego));
  const std::string ahora = LeeArchivo(carpeta / ArchivoHistorico);
  ASSERT_EQ(ahora.size(), 5u * LargoResultadoPartida);
  EXPECT_EQ(ahora.substr(0, 4 * LargoResultadoPartida), HistoricoDePrueba());
  EXPECT_EQ(ahora.substr(4 * LargoResultadoPartida + 12, 18), "Jugador1 Jugador3 ");
  EXPECT_EQ(LeeHistorico(juego).size(), 5u);
  std::filesystem::remove_all(carpeta);
}

// Something other than a file where the history should be: a folder, or a
// FIFO nobody writes into, whose opening for reading would wait for ever.
// Neither is read as a history nor replaced by one.
TEST_F(Historial, UnHistoricoIlegibleNoSeSustituye) {
  const auto carpeta = CarpetaNueva("historial_ilegible");
  juego.RutaDatos = carpeta.string() + "/";
  const auto ruta = carpeta / ArchivoHistorico;
  {
    std::filesystem::create_directories(ruta);
    EXPECT_FALSE(AnadeResultadoPartida(juego));
    EXPECT_TRUE(std::filesystem::is_directory(ruta));
    ASSERT_EQ(ui.mensajes.size(), 1u);
    EXPECT_TRUE(LeeHistorico(juego).empty());
    EXPECT_EQ(juego.ErrorFichero, 75);
    std::filesystem::remove(ruta);
  }
  {
    VigiaFifo vigia(ruta);
    ASSERT_TRUE(vigia.Creada());
    EXPECT_TRUE(LeeHistorico(juego).empty());
    EXPECT_EQ(juego.ErrorFichero, 75);
    EXPECT_FALSE(AnadeResultadoPartida(juego));
    EXPECT_FALSE(vigia.Termina()) << "an open waited on the FIFO";
    EXPECT_EQ(std::filesystem::symlink_status(ruta).type(), std::filesystem::file_type::fifo);
    ASSERT_EQ(ui.mensajes.size(), 2u);
    EXPECT_EQ(ui.mensajes[1].texto, "No se ha podido actualizar el Histórico de partidas.");
  }
  std::filesystem::remove_all(carpeta);
}

// A file far larger than any history, such as a damaged or misnamed one, is
// a history that cannot be read: the match's end says so and leaves it as it
// is, without taking it into memory. A file of the largest size a history may
// have is still read.
TEST_F(Historial, UnHistoricoEnormeNoSeLeeNiSeSustituye) {
  const auto carpeta = CarpetaNueva("historial_enorme");
  juego.RutaDatos = carpeta.string() + "/";
  const auto ruta = carpeta / ArchivoHistorico;
  HistoricoEnorme(ruta);
  struct stat antes {};
  ASSERT_EQ(::stat(ruta.c_str(), &antes), 0);

  const double memoria = MegasDelProceso("VmRSS:");
  EmpiezaPico();
  EXPECT_TRUE(LeeHistorico(juego).empty());
  EXPECT_EQ(juego.ErrorFichero, 75);
  EXPECT_FALSE(AnadeResultadoPartida(juego));
  const double pico = MegasDelProceso("VmHWM:") - memoria;
  EXPECT_LT(pico, 16.0) << "MB";
  ASSERT_EQ(ui.mensajes.size(), 1u);
  EXPECT_EQ(ui.mensajes[0].titulo, "Histórico de partidas jugadas");
  EXPECT_EQ(ui.mensajes[0].texto, "No se ha podido actualizar el Histórico de partidas.");
  struct stat despues {};
  ASSERT_EQ(::stat(ruta.c_str(), &despues), 0);
  EXPECT_EQ(despues.st_ino, antes.st_ino) << "the file was replaced";
  EXPECT_EQ(despues.st_size, antes.st_size);
  std::string principio(4 * LargoResultadoPartida, '\0');
  std::ifstream(ruta, std::ios::binary).read(principio.data(), static_cast<std::streamsize>(principio.size()));
  EXPECT_EQ(principio, HistoricoDePrueba());

  // At the bound the file is a history (of records of zero bytes past the
  // real ones); one byte more, it is not.
  for (const std::size_t largo : {LargoMaximoHistorico, LargoMaximoHistorico + 1}) {
    std::filesystem::resize_file(ruta, largo);
    const bool legible = largo == LargoMaximoHistorico;
    EXPECT_EQ(LeeHistorico(juego).size(), legible ? largo / LargoResultadoPartida : 0u) << largo;
    EXPECT_EQ(juego.ErrorFichero, legible ? 0 : 75) << largo;
  }
  std::filesystem::remove_all(carpeta);
}

TEST_F(Historial, LecturaEnRegistrosEnterosYFicheroAusente) {
  const auto carpeta = CarpetaNueva("historial_lectura");
  juego.RutaDatos = carpeta.string() + "/";
  EXPECT_TRUE(LeeHistorico(juego).empty());
  EXPECT_EQ(juego.ErrorFichero, 53);

  EscribeArchivo(carpeta / ArchivoHistorico, HistoricoDePrueba() + FragmentoRoto);
  const auto registros = LeeHistorico(juego);
  EXPECT_EQ(juego.ErrorFichero, 0);
  ASSERT_EQ(registros.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i)
    EXPECT_EQ(registros[i], HistoricoDePrueba().substr(i * LargoResultadoPartida, LargoResultadoPartida));
  std::filesystem::remove_all(carpeta);
}

TEST_F(Historial, LaPartidaMasRecientePrimeroYLasDelMismoMinutoPorSuTexto) {
  const std::string h = HistoricoDePrueba();
  std::vector<std::string> registros;
  for (std::size_t i = 0; i < 4; ++i) registros.push_back(h.substr(i * 63, 63));
  const auto orden = OrdenaRecientesPrimero(registros);
  ASSERT_EQ(orden.size(), 4u);
  EXPECT_EQ(orden[0].substr(0, 12), "202403021030");
  // Same minute: "Ana      Luis" sorts after "Ana      Eva", so it comes first.
  EXPECT_EQ(orden[1], registros[0]);
  EXPECT_EQ(orden[2], registros[3]);
  EXPECT_EQ(orden[3].substr(0, 12), "202312241800");
}

TEST_F(Historial, CamposLeidosComoLosEscribeElJuego) {
  struct Caso {
    const char* tanteo;
    int valor;
  };
  // Blanks are ignored, reading stops at what cannot be part of a number.
  const Caso casos[] = {{" 25", 25}, {"-99", -99}, {"   ", 0}, {"007", 7}, {"1 2", 12},
                        {"x12", 0},  {"4a5", 4},   {"- 5", -5}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.tanteo);
    const std::string r =
        RegistroHistorico("202401010000", "Ana", "Luis", "Eva", "Pepe", std::string(c.tanteo) + "  1  2  3", 'p');
    EXPECT_EQ(TanteoRegistro(r, 1), c.valor);
    EXPECT_EQ(TanteoRegistro(r, 4), 3);
    EXPECT_FALSE(EsRegistroParejas(r));  // only an upper-case P is a pairs match
  }
  const std::string r = RegistroHistorico("202401010000", " \xC1lex", "Luis", "", "", "  1  2  3  4", 'P');
  EXPECT_EQ(NombreRegistro(r, 1), "Álex");
  EXPECT_EQ(NombreRegistroEntero(r, 1), " Álex    ");
  EXPECT_TRUE(EsRegistroParejas(r));
}

}  // namespace
}  // namespace quirvano::prueba
