#pragma once
// The real game's side of the seam: the table window, the message box, the
// sounds, the cursors and the splash, and the event pump the turn loop waits on.

#include <QObject>
#include <memory>
#include <string>

#include "engine/interfaz.h"
#include "juego.h"
#include "net/ventana_mensajes_red.h"
#include "platform/retencion_carpeta.h"
#include "table/ventana_mesa.h"
#include "toolkit/careta.h"

namespace quirvano {

class InterfazMesa final : public Interfaz {
 public:
  InterfazMesa();
  ~InterfazMesa() override;

  // The game this table shows; set once, right after the game is built.
  void AsociaJuego(Juego& juego) { juego_ = &juego; }
  // The table window once CargaMesa has built it, else null.
  VentanaMesa* Mesa() const { return mesa_.get(); }
  // The exit button ended the program.
  bool SalidaPedida() const { return mesa_ != nullptr && mesa_->SalidaPedida(); }

  int AnchoPantallaSistema() override;
  int AltoPantallaSistema() override;
  int PuntosPorPulgada() override;
  ResultadoCambioPantalla CambiaResolucion800x600() override;
  EstadoRetencion RetieneCarpetaDatos(const std::string& carpeta) override;

  int16_t MuestraMensaje(const std::string& titulo, const std::string& texto, int16_t lineas,
                         int16_t tipo, int16_t ayuda) override;
  void ProcesaEventos() override;
  void ProcesaEventosPendientes() override;

  void ReproduceSonido(int16_t asincrono, int16_t numero) override;
  void CambiaCursor(ControlCursor control, int16_t numero) override;
  void CambiaEstadoMano() override;
  void MuestraCareta() override;
  void CierraCareta() override;
  void PreparaGrabadora() override;

  void CargaMesa() override;
  void DisponeMesa() override;
  void DisponeAnalisis() override;
  void PreparaFondoMesa() override;
  void MuestraMesa() override;
  void LimpiaMesa() override;
  void MuestraPanel(PanelMesa panel, bool visible) override;
  void DibujaMarcador() override;
  void DibujaSpin(int16_t indice, double valor) override;
  void RestauraMesa() override;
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
  void RetiraFicha(int16_t numJugada) override;
  void MuestraBotonContinuar(const std::string& linea1, const std::string& linea2, int16_t cara,
                             bool grabadoraEncendida) override;
  void OcultaBotonContinuar() override;
  void VaciaSeleccionReparto() override;

  void AnotaJugada(int16_t numJugada) override;
  void CaraGrabadora(int16_t x, int16_t y, int16_t ancho, int16_t alto, bool pulsada) override;
  void SeleccionaFilaGrabadora(int16_t fila) override;
  int16_t FilasGrabadora() override;
  int16_t FilaSuperiorGrabadora() override;
  void DevuelveRobo(int16_t numJugada) override;
  void VaciaListaGrabadora() override;
  void RecortaListaGrabadora(int16_t numJugada) override;
  void MuestraTextoAnalisis(const std::string& texto) override;
  bool FlechaVisible(int16_t extremo) override;
  void MuestraMensajesRed() override;
  void AbreVentanaPersonal() override;
  bool AnalisisExpandida() override;
  void ColocaAnalisisGuardada() override;

 private:
  // The bar button under the pointer takes the pointer of the present state.
  void JuzgaBotones();

  // Counts the events that can change what a wait of the turn loop waits for.
  class ContadorEventos : public QObject {
   public:
    unsigned long long cuenta = 0;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
  };

  Juego* juego_ = nullptr;
  // The data folder's hold, kept until the program ends: main lets its table
  // interface go last, and the hold goes after the windows.
  std::unique_ptr<RetencionCarpeta> retencion_;
  std::unique_ptr<VentanaMesa> mesa_;
  std::unique_ptr<VentanaMensajesRed> mensajesRed_;
  Careta careta_;
  ContadorEventos contador_;
  // Repaints at once the part of the table that a closed window covered: a
  // busy wait may follow, and the desktop would show the window's picture on
  // the table until the next pass of the event loop.
  class VigiaCierres : public QObject {
   public:
    VentanaMesa* mesa = nullptr;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
  };
  VigiaCierres vigia_;
};

// The row of move n in the recorder's list: the number in two places, the
// player's name in nine, then "Pasa", "Roba" or the pips, and " ???" when the
// player had a choice. Empty when there is no such record.
std::string FilaGrabadora(const Juego& juego, int16_t numJugada);

}  // namespace quirvano
