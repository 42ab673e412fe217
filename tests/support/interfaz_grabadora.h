#pragma once
// A headless table for tests: it records every notification the game logic
// sends, answers message boxes from a script and, at each turn of the event
// pump, runs the next scripted user action. A wait that runs out of script
// fails the test instead of hanging.

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/interfaz.h"

namespace quirvano::prueba {

struct MensajeMostrado {
  std::string titulo;
  std::string texto;
  int16_t lineas;
  int16_t tipo;
  int16_t ayuda;
  int16_t respuesta;
};

class InterfazGrabadora : public Interfaz {
 public:
  // Answers for the coming message boxes, in order; when none is left a box
  // answers Si (what a one-button box always answers).
  std::deque<int16_t> respuestas;
  // Actions run by the event pump, one per call; when none is left,
  // accionPorDefecto runs (when set) or the watchdog counts the idle call.
  std::deque<std::function<void()>> acciones;
  std::function<void()> accionPorDefecto;
  // Idle event-pump calls allowed before the wait is declared stuck.
  int limiteEsperas = 100000;

  std::vector<MensajeMostrado> mensajes;
  std::vector<std::string> registro;  // every notification, by name and arguments
  std::vector<int16_t> sonidos;
  // The recorder's list as a list box of five visible rows keeps it: its
  // rows, the selected one (-1 none) and the first visible one.
  int16_t filasLista = 0, filaSeleccionada = -1, filaSuperiorLista = 0;
  int llamadasEventos = 0;
  // Off for long runs of whole matches, where the log would only cost time.
  bool grabar = true;

  // What holding the data folder comes to; the folders asked for are recorded.
  EstadoRetencion retencion = EstadoRetencion::Retenida;

  void AsociaJuego(Juego& juego) override { juego_ = &juego; }
  EstadoRetencion RetieneCarpetaDatos(const std::string& carpeta) override;
  int16_t MuestraMensaje(const std::string& titulo, const std::string& texto, int16_t lineas,
                         int16_t tipo, int16_t ayuda) override;
  void ProcesaEventos() override;
  // Runs the next scripted action too, so a test can click during a run.
  void ProcesaEventosPendientes() override;

  void ReproduceSonido(int16_t asincrono, int16_t numero) override;
  void CambiaCursor(ControlCursor control, int16_t numero) override;
  void MuestraCareta() override;
  void CierraCareta() override;
  void PreparaGrabadora() override;
  void DibujaSpin(int16_t indice, double valor) override;
  void CargaMesa() override;
  void DisponeMesa() override;
  void DisponeAnalisis() override;
  void PreparaFondoMesa() override;
  void MuestraMesa() override;
  void LimpiaMesa() override;
  void RestauraMesa() override;
  void MuestraPanel(PanelMesa panel, bool visible) override;
  void DibujaMarcador() override;
  void DibujaFichasJugador(int16_t jugador) override;
  void DibujaNombres() override;
  void DibujaMonton(int16_t bocaArriba) override;
  void DibujaCuadroFichas(int16_t conSonido) override;
  void DibujaJugada(int16_t numJugada) override;
  void MuestraEspera(const std::string& titulo, const std::string& texto, int16_t lineas) override;
  void MuestraTurno() override;
  void ParpadeaMano() override;
  void IndicaPensada() override;
  void DibujaIcono(int16_t x, int16_t y, int16_t celdaX) override;
  void MuestraFlechasExtremo() override;
  void ColocaFicha() override;
  void RepiteRobo() override;
  void MuestraPasa(int16_t jugador) override;
  void MuestraBotonContinuar(const std::string& linea1, const std::string& linea2, int16_t cara,
                             bool grabadoraEncendida) override;
  void OcultaBotonContinuar() override;
  void VaciaSeleccionReparto() override;
  void RetiraFicha(int16_t numJugada) override;
  void AnotaJugada(int16_t numJugada) override;
  void CaraGrabadora(int16_t x, int16_t y, int16_t ancho, int16_t alto, bool pulsada) override;
  void SeleccionaFilaGrabadora(int16_t fila) override;
  int16_t FilasGrabadora() override { return filasLista; }
  int16_t FilaSuperiorGrabadora() override { return filaSuperiorLista; }
  void DevuelveRobo(int16_t numJugada) override;
  void VaciaListaGrabadora() override;
  void RecortaListaGrabadora(int16_t numJugada) override;
  void MuestraTextoAnalisis(const std::string& texto) override;
  // The analysis text the window was last given.
  std::string textoAnalisis;
  // The end arrows show as the last MuestraPanel of them left them; the
  // analysis window is expanded when a test says so.
  bool FlechaVisible(int16_t /*extremo*/) override { return flechasVisibles; }
  bool AnalisisExpandida() override { return analisisExpandida; }
  void ColocaAnalisisGuardada() override;
  bool flechasVisibles = false;
  bool analisisExpandida = false;

  // How many notifications start with this text.
  int Cuenta(const std::string& prefijo) const;
  // Position of the first notification that starts with this text, -1 when none.
  int Posicion(const std::string& prefijo) const;

 protected:
  // The game being played, which records the pointer as the real table does.
  Juego* juego_ = nullptr;

 private:
  void MuestraFila(int16_t fila);
  void Anota(std::string linea) {
    if (grabar) registro.push_back(std::move(linea));
  }
  int esperasOciosas_ = 0;
};

}  // namespace quirvano::prueba
