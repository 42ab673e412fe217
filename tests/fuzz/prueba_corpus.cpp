// The fuzzer's corpus replayed once through the normal build, and the real
// states it starts from: settings files written by whole matches.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "engine/mesa_partida.h"
#include "fuzz/comprueba_situacion.h"
#include "state/archivos_estado.h"
#include "state/situacion.h"

namespace quirvano::prueba {
namespace {

std::string LeeArchivo(const std::filesystem::path& ruta) {
  std::ifstream archivo(ruta, std::ios::binary);
  std::stringstream bytes;
  bytes << archivo.rdbuf();
  return bytes.str();
}

TEST(CorpusSituacion, CadaArchivoSeLeeSinFallo) {
  int archivos = 0, profundos = 0;
  for (const auto& entrada : std::filesystem::directory_iterator(QUIRVANO_CORPUS_SITUACION)) {
    const std::string bytes = LeeArchivo(entrada.path());
    EXPECT_TRUE(CompruebaBytesSituacion(bytes)) << entrada.path();
    ++archivos;
    // A state the reader takes whole, with finished hands and recorded moves,
    // leads the fuzzer into the deep paths of the reader.
    InterfazGrabadora ui;
    RelojFalso reloj;
    Juego juego{ui, reloj};
    LineasSituacion lineas;
    std::string error;
    if (SeparaArchivoEstado(bytes, lineas) && LeeSituacion(juego, lineas, error) &&
        juego.partida.PartidaEnCurso && !lineas.LineaAnotaciones.empty() && !lineas.LineaJugadas.empty())
      ++profundos;
  }
  EXPECT_GT(archivos, 0);
  EXPECT_GE(profundos, 4);
}

// Whole matches under several rules; the settings file the game wrote is
// taken in the middle of a later hand and between two hands. With
// QUIRVANO_CORPUS_NUEVO naming a folder, the states are written there to
// renew the corpus (see README.md).
class EstadosParaElCorpus : public MesaPartida {
 protected:
  std::map<std::string, std::string> estados;

  void Juega(const std::string& nombre) {
    ui.accionPorDefecto = [this, nombre] {
      const std::string enJuego = nombre + "_en_juego.ini", entreJuegos = nombre + "_entre_juegos.ini";
      if (p.NumMano >= 3 && p.ManoEnCurso && p.NumJugada >= 9 && !estados.count(enJuego))
        estados[enJuego] = LeeArchivo(carpeta / ArchivoConfiguracion);
      if (p.NumMano >= 2 && !p.ManoEnCurso && p.GanadorMano != 0 && !estados.count(entreJuegos))
        estados[entreJuegos] = LeeArchivo(carpeta / ArchivoConfiguracion);
      // With both taken the match is left, as a new match would leave it.
      if (estados.count(enJuego) && estados.count(entreJuegos)) p.PartidaEnCurso = Falso;
      AccionHabitual();
    };
    ComienzaPartida(juego);
    ASSERT_TRUE(ui.faltas.empty()) << ui.faltas.front();
  }
};

TEST_F(EstadosParaElCorpus, PartidasRealesDejanEstadosQueSeLeenIguales) {
  c.TantosPartida = 200;
  reloj.Avanza(7919);
  Juega("parejas");

  Activa({1, 2, 4});
  c.ModoJuego = 2;
  c.FichasPorJugador = 7;
  c.RemanentesMonton = 2;
  c.TantosPartida = 150;
  reloj.Avanza(104729);
  Juega("individual_tres");

  Activa({2, 4});
  c.ModoJuego = 2;
  c.FichasPorJugador = 9;
  c.RemanentesMonton = 0;
  c.SistemaAnotacion = 2;
  c.TantosPartida = 100;
  reloj.Avanza(1299709);
  Juega("individual_dos");

  ASSERT_EQ(estados.size(), 6u);
  const char* carpetaNueva = std::getenv("QUIRVANO_CORPUS_NUEVO");
  for (const auto& [nombre, bytes] : estados) {
    LineasSituacion lineas;
    ASSERT_TRUE(SeparaArchivoEstado(bytes, lineas)) << nombre;
    EXPECT_FALSE(lineas.LineaAnotaciones.empty()) << nombre;
    InterfazGrabadora otraUi;
    RelojFalso otroReloj;
    Juego otro{otraUi, otroReloj};
    std::string error;
    ASSERT_TRUE(LeeSituacion(otro, lineas, error)) << nombre << ": " << error;
    EXPECT_TRUE(otro.partida.PartidaEnCurso) << nombre;
    EXPECT_TRUE(CompruebaBytesSituacion(bytes)) << nombre;
    if (carpetaNueva != nullptr)
      std::ofstream(std::filesystem::path(carpetaNueva) / nombre, std::ios::binary) << bytes;
  }
}

}  // namespace
}  // namespace quirvano::prueba
