/*
 * Implements the recording table. Every notification is logged through Anota, and only while
 * grabar is set. Message boxes take their answers from the respuestas queue. The event pump takes
 * its steps from acciones, then from accionPorDefecto, and otherwise counts idle calls until it
 * throws. The recorder list keeps its row count, selected row and top row as a five-row list box
 * would, and copies the selected row into the associated game.
 */
#include "support/interfaz_grabadora.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "juego.h"

namespace quirvano::prueba {

namespace {
// Shortens the int-to-text conversion for log lines; a bool passed in logs as 0 or 1.
std::string N(int v) { return std::to_string(v); }
}  // namespace

int16_t InterfazGrabadora::MuestraMensaje(const std::string& titulo, const std::string& texto,
                                          int16_t lineas, int16_t tipo, int16_t ayuda) {
  // A one-button box (tipo 1), or any box once the script is empty, returns -1 and leaves the
  // queue untouched, so scripted answers go only to boxes that ask a question.
  int16_t respuesta = -1;
  if (tipo != 1 && !respuestas.empty()) {
    respuesta = respuestas.front();
    respuestas.pop_front();
  }
  // The answer given is stored with the box, so a test can check which box used which answer.
  mensajes.push_back({titulo, texto, lineas, tipo, ayuda, respuesta});
  Anota("MuestraMensaje " + titulo);
  return respuesta;
}

EstadoRetencion InterfazGrabadora::RetieneCarpetaDatos(const std::string& carpeta) {
  Anota("RetieneCarpetaDatos " + carpeta);
  return retencion;
}

void InterfazGrabadora::ProcesaEventos() {
  ++llamadasEventos;
  if (!acciones.empty()) {
    auto accion = std::move(acciones.front());
    acciones.pop_front();
    // A scripted action means the wait moved on, so the idle count restarts and limiteEsperas
    // bounds each stretch without script rather than the whole test.
    esperasOciosas_ = 0;
    accion();
    return;
  }
  // While a default action is set, the idle count is neither raised nor checked.
  if (accionPorDefecto) {
    accionPorDefecto();
    return;
  }
  // The exception unwinds the game's wait loop, which would otherwise call the pump again forever;
  // ADD_FAILURE marks the test failed even if the exception is caught.
  if (++esperasOciosas_ > limiteEsperas) {
    ADD_FAILURE() << "a wait ran out of script";
    throw std::runtime_error("espera sin guion");
  }
}

void InterfazGrabadora::ProcesaEventosPendientes() {
  // With nothing scripted this returns without calling ProcesaEventos, so polling during a run
  // never raises the idle count.
  if (acciones.empty() && !accionPorDefecto) return;
  ProcesaEventos();
}

void InterfazGrabadora::ReproduceSonido(int16_t asincrono, int16_t numero) {
  sonidos.push_back(numero);
  Anota("ReproduceSonido " + N(asincrono) + " " + N(numero));
}
void InterfazGrabadora::CambiaCursor(ControlCursor control, int16_t numero) {
  // Mirrors the cursor number into the game, as the real table does, so tests can read
  // CursorActual.
  if (juego_ != nullptr) juego_->CursorActual = numero;
  Anota("CambiaCursor " + N(static_cast<int>(control)) + " " + N(numero));
}
void InterfazGrabadora::MuestraCareta() { Anota("MuestraCareta"); }
void InterfazGrabadora::CierraCareta() { Anota("CierraCareta"); }
void InterfazGrabadora::DibujaSpin(int16_t indice, double valor) {
  Anota("DibujaSpin " + N(indice) + " " + N(static_cast<int>(valor)));
}
void InterfazGrabadora::PreparaGrabadora() { Anota("PreparaGrabadora"); }
void InterfazGrabadora::CargaMesa() { Anota("CargaMesa"); }
void InterfazGrabadora::DisponeMesa() { Anota("DisponeMesa"); }
void InterfazGrabadora::DisponeAnalisis() { Anota("DisponeAnalisis"); }
void InterfazGrabadora::PreparaFondoMesa() { Anota("PreparaFondoMesa"); }
void InterfazGrabadora::MuestraMesa() { Anota("MuestraMesa"); }
void InterfazGrabadora::LimpiaMesa() { Anota("LimpiaMesa"); }
void InterfazGrabadora::RestauraMesa() { Anota("RestauraMesa"); }
void InterfazGrabadora::MuestraPanel(PanelMesa panel, bool visible) {
  // Only the end-arrows panel is tracked; FlechaVisible reports this flag for either end.
  if (panel == PanelMesa::FlechasExtremo) flechasVisibles = visible;
  Anota("MuestraPanel " + N(static_cast<int>(panel)) + " " + N(visible));
}
void InterfazGrabadora::DibujaMarcador() { Anota("DibujaMarcador"); }
void InterfazGrabadora::DibujaFichasJugador(int16_t jugador) {
  Anota("DibujaFichasJugador " + N(jugador));
}
void InterfazGrabadora::DibujaNombres() { Anota("DibujaNombres"); }
void InterfazGrabadora::DibujaMonton(int16_t bocaArriba) {
  Anota("DibujaMonton " + N(bocaArriba));
}
void InterfazGrabadora::DibujaCuadroFichas(int16_t conSonido) {
  Anota("DibujaCuadroFichas " + N(conSonido));
}
void InterfazGrabadora::DibujaJugada(int16_t numJugada) {
  Anota("DibujaJugada " + N(numJugada));
}
void InterfazGrabadora::MuestraEspera(const std::string& titulo, const std::string&, int16_t) {
  Anota("MuestraEspera " + titulo);
}
void InterfazGrabadora::MuestraTurno() { Anota("MuestraTurno"); }
void InterfazGrabadora::ParpadeaMano() { Anota("ParpadeaMano"); }
void InterfazGrabadora::IndicaPensada() { Anota("IndicaPensada"); }
void InterfazGrabadora::DibujaIcono(int16_t x, int16_t y, int16_t celdaX) {
  Anota("DibujaIcono " + N(x) + " " + N(y) + " " + N(celdaX));
}
void InterfazGrabadora::MuestraFlechasExtremo() { Anota("MuestraFlechasExtremo"); }
void InterfazGrabadora::ColocaFicha() { Anota("ColocaFicha"); }
void InterfazGrabadora::RepiteRobo() { Anota("RepiteRobo"); }
void InterfazGrabadora::MuestraPasa(int16_t jugador) { Anota("MuestraPasa " + N(jugador)); }
void InterfazGrabadora::MuestraBotonContinuar(const std::string& linea1, const std::string& linea2,
                                              int16_t cara, bool grabadoraEncendida) {
  Anota("MuestraBotonContinuar " + linea1 + "|" + linea2 + " " + N(cara) + " " +
                     N(grabadoraEncendida));
}
void InterfazGrabadora::OcultaBotonContinuar() { Anota("OcultaBotonContinuar"); }
void InterfazGrabadora::VaciaSeleccionReparto() { Anota("VaciaSeleccionReparto"); }
void InterfazGrabadora::RetiraFicha(int16_t numJugada) { Anota("RetiraFicha " + N(numJugada)); }
void InterfazGrabadora::AnotaJugada(int16_t numJugada) {
  Anota("AnotaJugada " + N(numJugada));
  // The new row is the last one, and it becomes selected: with 3 rows, the 4th play gives row 3
  // and FilaGrabadora 3.
  ++filasLista;
  if (juego_ != nullptr) juego_->partida.FilaGrabadora = static_cast<int16_t>(filasLista - 1);
  MuestraFila(static_cast<int16_t>(filasLista - 1));
}
void InterfazGrabadora::CaraGrabadora(int16_t x, int16_t y, int16_t ancho, int16_t alto,
                                      bool pulsada) {
  Anota("CaraGrabadora " + N(x) + " " + N(y) + " " + N(ancho) + " " + N(alto) + (pulsada ? " pulsada" : " reposo"));
}
void InterfazGrabadora::SeleccionaFilaGrabadora(int16_t fila) {
  Anota("SeleccionaFilaGrabadora " + N(fila));
  // An index outside the rows clears the selection and leaves the scroll position as it was.
  MuestraFila(fila >= 0 && fila < filasLista ? fila : int16_t{-1});
}
void InterfazGrabadora::DevuelveRobo(int16_t numJugada) { Anota("DevuelveRobo " + N(numJugada)); }
void InterfazGrabadora::MuestraFila(int16_t fila) {
  filaSeleccionada = fila;
  if (fila < 0) return;
  // Scrolls just enough to keep the row among the five visible ones: with top 0, row 7 makes the
  // top 3, so rows 3 to 7 show.
  if (fila < filaSuperiorLista) filaSuperiorLista = fila;
  if (fila > filaSuperiorLista + 4) filaSuperiorLista = static_cast<int16_t>(fila - 4);
}
void InterfazGrabadora::VaciaListaGrabadora() {
  Anota("VaciaListaGrabadora");
  filasLista = filaSuperiorLista = 0;
  filaSeleccionada = -1;
  if (juego_ != nullptr) juego_->partida.FilaGrabadora = -1;
}
void InterfazGrabadora::RecortaListaGrabadora(int16_t numJugada) {
  Anota("RecortaListaGrabadora " + N(numJugada));
  // Keeps the rows of the plays before numJugada: numJugada 4 leaves at most 3 rows, and 0 or 1
  // leaves none; the list never grows here.
  filasLista = static_cast<int16_t>(std::min<int>(filasLista, std::max(0, numJugada - 1)));
  if (filaSeleccionada >= filasLista) filaSeleccionada = -1;
  // Pulls the top row back to no later than the last full page, never below 0: 10 rows with top 8
  // give top 5, and 3 rows give 0.
  filaSuperiorLista = static_cast<int16_t>(std::max(0, std::min<int>(filaSuperiorLista, filasLista - 5)));
}
void InterfazGrabadora::ColocaAnalisisGuardada() { Anota("ColocaAnalisisGuardada"); }
void InterfazGrabadora::MuestraTextoAnalisis(const std::string& texto) {
  textoAnalisis = texto;
  Anota("MuestraTextoAnalisis");
}

int InterfazGrabadora::Cuenta(const std::string& prefijo) const {
  int n = 0;
  for (const auto& linea : registro)
    if (linea.rfind(prefijo, 0) == 0) ++n;
  return n;
}

int InterfazGrabadora::Posicion(const std::string& prefijo) const {
  for (size_t i = 0; i < registro.size(); ++i)
    if (registro[i].rfind(prefijo, 0) == 0) return static_cast<int>(i);
  return -1;
}

}  // namespace quirvano::prueba
