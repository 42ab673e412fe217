#pragma once
// Hands in progress as the game keeps them on screens of different sizes: a
// headless table laid out for a given screen, the settings files that real
// matches write at every turn on it, and one of them loaded on another screen.

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/bucle_partida.h"
#include "engine/mesa_partida.h"
#include "render/posiciones_manos.h"
#include "state/archivos_estado.h"
#include "state/valores_iniciales.h"
#include "support/reloj_falso.h"

namespace quirvano::prueba {

// The table's extents as the start-up lays them out on a screen of this size.
inline void DisponeMesaDe(Juego& juego, int ancho, int alto) {
  auto& d = juego.disp;
  d.AnchoPantalla = static_cast<int16_t>(ancho);
  d.AltoMesa = static_cast<int16_t>(alto);
  d.AnchoMesa = static_cast<int16_t>(ancho - 90);
  d.CentroMesaX = static_cast<int16_t>(std::nearbyint(d.AnchoMesa / 2.0));
  d.CentroMesaY = static_cast<int16_t>(std::nearbyint(alto / 2.0));
  CalculaPosicionesManos(juego);
}

// A headless table on a screen of a given size that reports every tile the
// game lays, and runs a check each time the game has written its turn.
class InterfazDePantalla : public InterfazVigilada {
 public:
  int ancho = 800, alto = 600;
  std::function<void()> alColocar, alEsperar;
  int AnchoPantallaSistema() override { return ancho; }
  int AltoPantallaSistema() override { return alto; }
  void DisponeMesa() override {
    InterfazVigilada::DisponeMesa();
    DisponeMesaDe(*juego_, ancho, alto);
  }
  void ColocaFicha() override {
    InterfazVigilada::ColocaFicha();
    if (alColocar) alColocar();
  }
  void ProcesaEventosPendientes() override {
    if (alEsperar) alEsperar();
    InterfazVigilada::ProcesaEventosPendientes();
  }
};

inline std::string LeeArchivo(const std::filesystem::path& ruta) {
  std::ifstream archivo(ruta, std::ios::binary);
  std::stringstream bytes;
  bytes << archivo.rdbuf();
  return bytes.str();
}

// The settings file as the game writes it at every turn of real hands in
// progress, from the opening play on, on a screen of this size: a
// partnership match, then three players drawing from the boneyard. The same
// seeds on every screen, so the same hands and the same plays.
inline std::vector<std::string> EstadosDePartidas(const std::filesystem::path& carpeta, int ancho, int alto) {
  std::filesystem::create_directories(carpeta);
  InterfazDePantalla ui;
  ui.ancho = ancho;
  ui.alto = alto;
  ui.grabar = false;
  RelojFalso reloj;
  Juego juego{ui, reloj};
  auto& c = juego.cfg;
  AsignaValoresIniciales(juego);
  InicializaTablas(juego);
  c.Velocidad = 100;
  c.PausaEntreJugadas = Falso;
  c.IndicadorPensada = Falso;
  for (int j = 1; j <= 4; ++j) c.ControlJugador[j] = 2;
  juego.RutaDatos = carpeta.string() + "/";
  ui.DisponeMesa();
  ui.accionPorDefecto = [&juego] { PulsaContinuar(juego); };
  std::vector<std::string> estados;
  ui.alEsperar = [&] {
    if (juego.partida.ManoEnCurso) estados.push_back(LeeArchivo(carpeta / ArchivoConfiguracion));
  };
  const std::vector<std::vector<int>> asientos = {{1, 2, 3, 4}, {1, 3, 4}};
  for (std::size_t k = 0; k < asientos.size(); ++k) {
    for (int j = 1; j <= 4; ++j) c.EstadoJugador[j] = 2;
    for (int j : asientos[k]) c.EstadoJugador[j] = 1;
    c.NumJugadores = static_cast<int16_t>(asientos[k].size());
    c.ModoJuego = k == 0 ? 1 : 2;
    c.TantosPartida = 5;
    reloj.Avanza(1000 + 37 * static_cast<int>(k));
    ComienzaPartida(juego);
    EXPECT_TRUE(ui.faltas.empty()) << ui.faltas.front();
  }
  return estados;
}

}  // namespace quirvano::prueba
