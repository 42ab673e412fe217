#pragma once
// The seam between the game logic and the windows. The engine, the computer
// player and the settings store reach the screen, the speaker and the user
// only through this interface: the Qt table implements it for the real game,
// and a recording implementation plays scripts in the tests.
//
// Two calls block: MuestraMensaje (a modal box) and ProcesaEventos (one round
// of the event pump, which is how every wait of the game is written:
// `while (flag) ui.ProcesaEventos();`). Everything else is a notification.
// A window that does not show a given thing yet may leave a notification with
// its default, which draws nothing; the game state never depends on it.

#include <cstdint>
#include <string>

namespace quirvano {

struct Juego;

// Controls whose pointer the game logic sets.
enum class ControlCursor { Mesa, BotonContinuar, BotonTutor, Grabadora };

// Panels of the table window that the game logic shows or hides.
enum class PanelMesa {
  FlechasExtremo,   // the two end arrows
  Grabadora,        // the move recorder panel
  ListaGrabadora,   // the recorder's move list
  TextoTurno,       // the turn box beside Continuar
  Analisis,         // the analysis window
  Espera,           // the waiting panel
  Continuar,        // the Continuar button
  EleccionSalida,   // the box "Elija el jugador que va a salir"
  RepartoAlAzar,    // the button that deals the rest of the manual-deal pile
  BotonMensajes,    // bar button 9, the network chat
};

// Fallo: the mode cannot be set at all; NoAplicado: it could be, but setting
// it went wrong.
enum class ResultadoCambioPantalla { Exito, ReinicioNecesario, Fallo, NoAplicado };

// What came of holding the data folder. Retenida: this run holds it until the
// process ends. SinRetencion: the folder takes no hold (it cannot be written,
// or the hold can be neither made nor locked there) and the run goes on as it
// would anyway. OtraCopia: a running copy of the program holds it.
enum class EstadoRetencion { Retenida, SinRetencion, OtraCopia };

class Interfaz {
 public:
  virtual ~Interfaz() = default;

  // The game this interface serves; every game introduces itself when built.
  virtual void AsociaJuego(Juego& /*juego*/) {}

  // ---- The screen ----
  virtual int AnchoPantallaSistema() { return 800; }
  virtual int AltoPantallaSistema() { return 600; }
  virtual int PuntosPorPulgada() { return 96; }
  // Switching the display mode to 800x600 and storing it.
  virtual ResultadoCambioPantalla CambiaResolucion800x600() { return ResultadoCambioPantalla::Fallo; }

  // ---- The data folder ----
  // Holds the folder for the rest of the process's life, so that a second
  // copy of the program started on it learns that it is in use. Called once,
  // with the folder the run will use.
  virtual EstadoRetencion RetieneCarpetaDatos(const std::string& /*carpeta*/) {
    return EstadoRetencion::Retenida;
  }

  // ---- Blocking calls ----
  // The game's own message box. tipo 1 = one exit button, any other value the
  // pair Si / No; ayuda != 0 offers a help button at that context. Returns the
  // answer: -1 Si (always -1 for a one-button box), 0 No.
  virtual int16_t MuestraMensaje(const std::string& titulo, const std::string& texto,
                                 int16_t lineas, int16_t tipo, int16_t ayuda) = 0;
  // Handles the pending window events, waiting for one when there is none.
  virtual void ProcesaEventos() = 0;
  // Handles only the events already pending, without waiting for more: the
  // recorder's automatic runs look at the mouse between their steps.
  virtual void ProcesaEventosPendientes() { ProcesaEventos(); }

  // ---- Toolkit ----
  virtual void ReproduceSonido(int16_t /*asincrono*/, int16_t /*numero*/) {}
  virtual void CambiaCursor(ControlCursor /*control*/, int16_t /*numero*/) {}
  // A hand started or ended, or the match ended: the controls whose state
  // follows the hand are judged again under the pointer, which may rest there
  // without moving (moves made during a busy pause can be lost).
  virtual void CambiaEstadoMano() {}
  virtual void MuestraCareta() {}
  virtual void CierraCareta() {}
  // Copies the recorder's face from its sprite sheet onto the recorder panel.
  virtual void PreparaGrabadora() {}
  // Redraws spin 50 of the rules window after a change of tiles per player.
  virtual void DibujaSpin(int16_t /*indice*/, double /*valor*/) {}

  // ---- Table drawing ----
  // Builds the table window, at (0, 0) and two pixels larger than the screen.
  virtual void CargaMesa() {}
  virtual void DisponeMesa() {}
  virtual void DisponeAnalisis() {}
  virtual void PreparaFondoMesa() {}
  virtual void MuestraMesa() {}
  virtual void LimpiaMesa() {}
  virtual void RestauraMesa() {}
  virtual void MuestraPanel(PanelMesa /*panel*/, bool /*visible*/) {}
  virtual void DibujaMarcador() {}
  virtual void DibujaFichasJugador(int16_t /*jugador*/) {}
  virtual void DibujaNombres() {}
  virtual void DibujaMonton(int16_t /*bocaArriba*/) {}
  virtual void DibujaCuadroFichas(int16_t /*conSonido*/) {}
  virtual void DibujaJugada(int16_t /*numJugada*/) {}
  virtual void MuestraEspera(const std::string& /*titulo*/, const std::string& /*texto*/,
                             int16_t /*lineas*/) {}
  virtual void MuestraTurno() {}
  virtual void ParpadeaMano() {}
  virtual void IndicaPensada() {}
  // The 32x32 icon of a seat (thinking hand, victory hand, pass face) drawn at
  // a point of the table, and the hand redrawn over it afterwards.
  virtual void DibujaIcono(int16_t /*x*/, int16_t /*y*/, int16_t /*celdaX*/) {}
  virtual void MuestraFlechasExtremo() {}
  virtual void ColocaFicha() {}
  virtual void RepiteRobo() {}
  virtual void MuestraPasa(int16_t /*jugador*/) {}
  // The Continuar button with its caption (two lines) and face (1 or 2).
  virtual void MuestraBotonContinuar(const std::string& /*linea1*/, const std::string& /*linea2*/,
                                     int16_t /*cara*/, bool /*grabadoraEncendida*/) {}
  virtual void OcultaBotonContinuar() {}
  // A manual deal starts: the pile selection is emptied.
  virtual void VaciaSeleccionReparto() {}
  // Takes the tile of move numJugada off the table (a move taken back).
  virtual void RetiraFicha(int16_t /*numJugada*/) {}

  // ---- Recorder and analysis ----
  virtual void AnotaJugada(int16_t /*numJugada*/) {}
  // Copies a rectangle of the recorder's face, at rest or pressed, onto the
  // same place of its panel, shown at once.
  virtual void CaraGrabadora(int16_t /*x*/, int16_t /*y*/, int16_t /*ancho*/, int16_t /*alto*/,
                             bool /*pulsada*/) {}
  // Selects row fila of the list and scrolls it into view; -1 leaves no row selected.
  virtual void SeleccionaFilaGrabadora(int16_t /*fila*/) {}
  // The list's rows and its first visible row.
  virtual int16_t FilasGrabadora() { return 0; }
  virtual int16_t FilaSuperiorGrabadora() { return 0; }
  // The draw of move numJugada, just taken back, flies from the hand to the boneyard.
  virtual void DevuelveRobo(int16_t /*numJugada*/) {}
  virtual void VaciaListaGrabadora() {}
  // Drops the list's rows of move numJugada and of every later move.
  virtual void RecortaListaGrabadora(int16_t /*numJugada*/) {}
  virtual void MuestraTextoAnalisis(const std::string& /*texto*/) {}
  // ---- Network play ----
  // The chat window: opened when closed (without waiting for it to close),
  // its list brought up to date when open.
  virtual void MuestraMensajesRed() {}
  // The players window, as bar button 2 opens it, with what its exit asks for.
  virtual void AbreVentanaPersonal() {}

  // Whether the arrow of end 1 (Ima_FlechaDer) or 2 (Ima_FlechaIzq) shows now.
  virtual bool FlechaVisible(int16_t /*extremo*/) { return false; }
  // Whether the analysis window is open at full size (its minimise button shows).
  virtual bool AnalisisExpandida() { return false; }
  // The analysis window, unless minimised, goes to AnaIzq, AnaArriba, AnaAncho, AnaAlto.
  virtual void ColocaAnalisisGuardada() {}
};

}  // namespace quirvano
