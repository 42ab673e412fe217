#pragma once
// Every user choice of the game and the tables built once at start-up.
// Seat tables are indexed 1 to 4; element 0 exists and holds nothing.

#include <array>
#include <cstdint>
#include <string>

namespace quirvano {

using Flag = int16_t;  // stored flags: -1 true, 0 false
constexpr Flag Cierto = -1;
constexpr Flag Falso = 0;

struct Configuracion {
  // Per seat.
  std::array<std::string, 5> NombreJugador{};
  std::array<int16_t, 5> NivelJugador{};
  std::array<int16_t, 5> EstadoJugador{};    // 1 Activado, 2 Desactivado
  std::array<int16_t, 5> FichasVisibles{};   // 1 Ocultas, 2 Visibles
  std::array<int16_t, 5> ControlJugador{};   // 1 Manual, 2 Automático, 3 Remoto
  std::array<int16_t, 5> CaracterJugador{};  // 1 Conservador, 2 Medio, 3 Agresivo
  std::array<std::string, 5> DireccionIP{};

  // Rules.
  int16_t ModoJuego = 1;  // 1 Parejas, 2 Individual
  int16_t NumJugadores = 4;
  int16_t CincoDobles = 1;
  int16_t SistemaReparto = 2;
  int16_t PrimeraMano = 1;
  int16_t SistemaAnotacion = 1;
  int16_t PuntosQueSeAnotan = 1;
  int16_t ParejaQueAnota = 1;
  int16_t GanadorEmpate = 1;
  int16_t SalidaEmpate = 1;
  int16_t TurnoSalida = 1;
  int16_t TantosPartida = 5;
  int16_t FichasPorJugador = 7;
  int16_t RemanentesMonton = 0;

  // Preferences.
  int16_t ModoRed = 2;  // 1 Administrador, 2 Cliente
  int16_t FichasPuestasVisibles = 1;
  int16_t SentidoJuego = 1;  // 1 Directo, 2 Inverso
  int16_t ModoListaJugadas = 2;
  int16_t PosicionAnalisis = 2;
  int16_t Velocidad = 50;
  Flag Sonido = Cierto;
  Flag PausaEntreJugadas = Cierto;
  Flag JuegoEnRed = Falso;
  Flag MostrarAnalisis = Cierto;
  Flag MostrarColorear = Cierto;
  Flag PararSiPasa = Cierto;
  Flag IndicadorPensada = Cierto;
  Flag ColorearFichas = Falso;

  // Place and size of the analysis window, in pixels.
  int16_t AnaIzq = 20, AnaArriba = 20, AnaAncho = 320, AnaAlto = 240;

  bool operator==(const Configuracion&) const = default;
};

// One row of the spin limits: value range, arrow step, display mask, and
// whether the arrows may run past the range.
struct LimiteSpin {
  float Minimo = 0;
  float Maximo = 0;
  float Paso = 0;
  std::string Formato;
  int16_t Libre = 0;
};

// Tables built by InicializaTablas: they depend on the settings loaded first.
struct Tablas {
  std::array<int16_t, 5> Companero{};
  int16_t SignoSentido = 1;
  std::array<std::string, 11> TextoMenuOpciones{};
  std::array<std::string, 7> NombreNumero{};
  std::array<std::string, 7> NombrePalo{};
  std::array<uint32_t, 5> ColorJugador{};  // 0xBBGGRR as the original stored them
  std::array<std::string, 61> TituloControl{};
  std::array<std::array<std::string, 6>, 35> TextoValor{};  // 22 characters each
  std::array<LimiteSpin, 51> LimitesSpin{};

  // Click spots of the move recorder panel.
  int16_t MandoEncenderX = 0, MandoEncenderY = 0;
  int16_t MandoRetrocederX = 0, MandoRetrocederY = 0;
  int16_t MandoAvanzarX = 0, MandoAvanzarY = 0;
  int16_t MandoRetrocesoAutoX = 0, MandoRetrocesoAutoY = 0;
  int16_t MandoAvanceAutoX = 0, MandoAvanceAutoY = 0;
  int16_t MandoRestaurarX = 0, MandoRestaurarY = 0;

  // Arrow zone of a spin control.
  int16_t SpinFlechasX = 0, SpinFlechaArribaY = 0, SpinFlechaAbajoY = 0;
};

}  // namespace quirvano
