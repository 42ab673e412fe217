/*
 * The table-side half of InterfazMesa: the game's requests to draw, play sounds, change pointers,
 * show boxes and keep the recorder list are passed on to the VentanaMesa it owns, and most calls
 * do nothing until CargaMesa has created that window. The constructor puts two filters on the
 * whole application. One counts the events that can end a wait, so that ProcesaEventos knows
 * whether it may sleep. The other repaints the part of the table a closing top-level window leaves
 * bare. The event pumps judge the button bar before each pump, and FilaGrabadora builds the
 * recorder list rows from the match's move records.
 */
#include "table/interfaz_mesa.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <cstdio>

#include "dialogs/ventana_normas.h"
#include "engine/sonidos_cursores.h"
#include "platform/cp1252.h"
#include "platform/pantalla.h"
#include "render/dibujo_fichas.h"
#include "render/dibujo_manos.h"
#include "render/disposicion_mesa.h"
#include "render/fichas_puestas.h"
#include "render/flechas_extremo.h"
#include "render/fondo_mesa.h"
#include "render/indicadores.h"
#include "render/marcador.h"
#include "render/monton_mesa.h"
#include "render/nombres_mesa.h"
#include "render/restaura_mesa.h"
#include "table/botonera.h"
#include "table/mandos_grabadora.h"
#include "table/reparto_manual.h"
#include "table/ventana_analisis.h"
#include "toolkit/cursores.h"
#include "toolkit/hojas.h"
#include "toolkit/mensajes.h"
#include "toolkit/sonidos.h"

namespace quirvano {

// Counts presses, releases, double clicks, key presses, timers, socket activity, queued calls and
// close requests, the events that can end a wait. ProcesaEventos compares the count before and
// after a pump. The event is always passed on, so counting never consumes it.
bool InterfazMesa::ContadorEventos::eventFilter(QObject* objeto, QEvent* evento) {
  switch (evento->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::Timer:
    case QEvent::SockAct:
    case QEvent::MetaCall:
    case QEvent::Close:
      ++cuenta;
      break;
    default:
      break;
  }
  return QObject::eventFilter(objeto, evento);
}

namespace {

// Repaints the zone of a widget and of every control shown inside it. Qt
// leaves a control that paints all its pixels (the button bar, its buttons)
// out of its parent's repaint and puts nothing of it on the screen, counting
// on the picture it keeps of it; only the event loop would show that picture
// again, and a busy wait may come first.
void RepintaConControles(QWidget& widget, const QRect& zona) {
  widget.repaint(zona);
  for (QObject* hijo : widget.children()) {
    if (!hijo->isWidgetType()) continue;
    auto& control = *static_cast<QWidget*>(hijo);
    if (control.isWindow() || !control.isVisible()) continue;
    // The zone is moved into the child's own coordinates. For example, zone (100,50) 300x200 and a
    // control at (120,60) sized 50x20 give (120,60) 50x20, translated to (0,0) 50x20.
    const QRect suya = zona.intersected(control.geometry()).translated(-control.pos());
    if (!suya.isEmpty()) RepintaConControles(control, suya);
  }
}

}  // namespace

// Only the hiding of a top-level window other than the table, while the table is shown, matters
// here. Its frame, mapped into the table and clipped to it, is repainted with the controls under
// it. For example, a 300x200 frame at screen (100,50) over a table at (0,0) repaints (100,50)
// 300x200.
bool InterfazMesa::VigiaCierres::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::Hide && mesa != nullptr && objeto->isWidgetType()) {
    const auto* ventana = static_cast<QWidget*>(objeto);
    if (ventana->isWindow() && ventana != mesa && mesa->isVisible()) {
      const QRect marco = ventana->frameGeometry();
      const QRect zona = QRect(mesa->mapFromGlobal(marco.topLeft()), marco.size()).intersected(mesa->rect());
      if (!zona.isEmpty()) RepintaConControles(*mesa, zona);
    }
  }
  return QObject::eventFilter(objeto, evento);
}

InterfazMesa::InterfazMesa() {
  // With no application object there is nothing to filter, and both constructor and destructor
  // then do nothing.
  if (QCoreApplication::instance() == nullptr) return;
  QCoreApplication::instance()->installEventFilter(&contador_);
  QCoreApplication::instance()->installEventFilter(&vigia_);
}

InterfazMesa::~InterfazMesa() {
  if (QCoreApplication::instance() == nullptr) return;
  QCoreApplication::instance()->removeEventFilter(&vigia_);
  QCoreApplication::instance()->removeEventFilter(&contador_);
}

int InterfazMesa::AnchoPantallaSistema() { return TamanoPantalla().width(); }
int InterfazMesa::AltoPantallaSistema() { return TamanoPantalla().height(); }

int InterfazMesa::PuntosPorPulgada() { return quirvano::PuntosPorPulgada(); }

ResultadoCambioPantalla InterfazMesa::CambiaResolucion800x600() {
  return quirvano::CambiaResolucion800x600();
}

EstadoRetencion InterfazMesa::RetieneCarpetaDatos(const std::string& carpeta) {
  // A later call replaces the held object, and the unique pointer destroys the earlier one.
  retencion_ = std::make_unique<RetencionCarpeta>(carpeta);
  return retencion_->Estado();
}

int16_t InterfazMesa::MuestraMensaje(const std::string& titulo, const std::string& texto,
                                     int16_t lineas, int16_t tipo, int16_t ayuda) {
  // Once the program is ending no box holds up the turn loop's unwinding.
  if (SalidaPedida()) return 0;
  // The box is owned by the table only while the table is shown; otherwise it opens with no parent
  // window.
  QWidget* duenno = mesa_ != nullptr && mesa_->isVisible() ? mesa_.get() : nullptr;
  return MuestraMensajeQt(*juego_, duenno, titulo, texto, lineas, tipo, ayuda);
}

void InterfazMesa::ProcesaEventos() {
  JuzgaBotones();
  // What is pending first; then, when none of it could have ended the wait,
  // sleep until the next event arrives.
  const auto antes = contador_.cuenta;
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  // If a click, key or timer was handled in the first pump, or an exit is pending, the call
  // returns without sleeping. Only when nothing counted arrived does it block in
  // WaitForMoreEvents.
  if (contador_.cuenta != antes || SalidaPedida()) return;
  QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// Never sleeps, for busy loops that must keep running between their own steps.
void InterfazMesa::ProcesaEventosPendientes() {
  JuzgaBotones();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// The turn loop hands the player the table only through the pumps above, and
// what the bar's enable rules read (the turn, the wait, the opener choice,
// the recorder) changes only between them: judged here, a resting pointer
// always shows what a press would do.
void InterfazMesa::JuzgaBotones() {
  if (mesa_ != nullptr && mesa_->isVisible()) JuzgaBotonBajoPuntero(*mesa_);
}

void InterfazMesa::ReproduceSonido(int16_t asincrono, int16_t numero) {
  quirvano::ReproduceSonido(*juego_, asincrono, numero);
}

// With no table the destination stays null and the general cursor change receives nullptr. The
// tutor button also records its pointer number in CursorBoton[4].
void InterfazMesa::CambiaCursor(ControlCursor control, int16_t numero) {
  QWidget* destino = nullptr;
  if (mesa_ != nullptr) {
    switch (control) {
      case ControlCursor::Mesa:
        destino = mesa_.get();
        break;
      case ControlCursor::BotonContinuar:
        destino = mesa_->Pic_BotContinuar;
        break;
      case ControlCursor::BotonTutor:
        destino = mesa_->Pic_Boton[4];
        mesa_->CursorBoton[4] = numero;
        break;
      case ControlCursor::Grabadora: {
        // The panel's own pointer, over the table's; the table's state stays.
        PanelImagen& panel = *mesa_->Pic_Grabadora;
        if (numero == CursorNormal) {
          panel.unsetCursor();
        } else {
          // CursorActual holds the table's pointer; the panel's change would overwrite it, so it
          // is saved and put back.
          const int16_t actual = juego_->CursorActual;
          quirvano::CambiaCursor(*juego_, &panel, numero);
          juego_->CursorActual = actual;
        }
        return;
      }
    }
  }
  quirvano::CambiaCursor(*juego_, destino, numero);
}

// A change in the hand can change which buttons answer, so the bar is judged again.
void InterfazMesa::CambiaEstadoMano() { JuzgaBotones(); }

void InterfazMesa::MuestraCareta() { careta_.Muestra(*juego_); }
void InterfazMesa::CierraCareta() { careta_.Cierra(); }

void InterfazMesa::PreparaGrabadora() {
  if (mesa_ == nullptr) return;
  // The panel's rest face is the 50 x 75 block at the sheet's origin; CaraGrabadora later lights
  // parts of it.
  mesa_->Pic_Grabadora->Copia(0, 0, 50, 75, Hojas().BmpVario, 0, 0);
  mesa_->Pic_Grabadora->update();
}

void InterfazMesa::CargaMesa() {
  if (mesa_ != nullptr) return;
  mesa_ = std::make_unique<VentanaMesa>(*juego_);
  // Two pixels larger than the screen, so no edge of a frame shows.
  const QSize pantalla = TamanoPantalla();
  mesa_->move(0, 0);
  // On an 800 x 600 screen the table becomes 802 x 602 at (0,0).
  ColocaPanel(*mesa_, 0, 0, pantalla.width() + 2, pantalla.height() + 2);
  // The table is laid out for the screen once; a window manager may not
  // resize it.
  mesa_->setFixedSize(mesa_->size());
  // The close watcher does nothing until it knows the table.
  vigia_.mesa = mesa_.get();
}

void InterfazMesa::DisponeMesa() {
  if (mesa_ == nullptr) return;
  const QSize pantalla = TamanoPantalla();
  quirvano::DisponeMesa(*mesa_, pantalla.width(), pantalla.height());
}

void InterfazMesa::DisponeAnalisis() {
  if (mesa_ != nullptr) mesa_->DisponeAnalisis();
}

void InterfazMesa::PreparaFondoMesa() {
  if (mesa_ != nullptr) quirvano::PreparaFondoMesa(*mesa_);
}

void InterfazMesa::MuestraMesa() {
  if (mesa_ == nullptr) return;
  mesa_->show();
  mesa_->activateWindow();
  mesa_->Refresca();
}

void InterfazMesa::LimpiaMesa() {
  if (mesa_ == nullptr) return;
  // No tile of an animation cut short stays in flight over the clean table.
  OcultaFichaVolando(*mesa_);
  QImage& lienzo = mesa_->Lienzo();
  // The whole canvas is restored from the background before the table is shown again.
  mesa_->RestauraFondo(0, 0, lienzo.width(), lienzo.height());
  mesa_->Refresca();
}

void InterfazMesa::MuestraPanel(PanelMesa panel, bool visible) {
  if (mesa_ == nullptr) return;
  switch (panel) {
    case PanelMesa::FlechasExtremo:
      mesa_->Ima_FlechaIzq->setVisible(visible);
      mesa_->Ima_FlechaDer->setVisible(visible);
      // The arrows blink inside a busy wait: each change shows at once.
      for (PanelImagen* flecha : {mesa_->Ima_FlechaIzq, mesa_->Ima_FlechaDer})
        RefrescaZona(*mesa_, flecha->x(), flecha->y(), flecha->width(), flecha->height());
      break;
    case PanelMesa::Grabadora:
      mesa_->Pic_Grabadora->setVisible(visible);
      break;
    case PanelMesa::ListaGrabadora:
      mesa_->Lis_Grabadora->setVisible(visible);
      break;
    case PanelMesa::TextoTurno:
      mesa_->Pic_TexTurno->setVisible(visible);
      break;
    case PanelMesa::Analisis:
      mesa_->Pic_Analisis->setVisible(visible);
      break;
    case PanelMesa::Continuar:
      mesa_->Pic_BotContinuar->setVisible(visible);
      break;
    case PanelMesa::RepartoAlAzar:
      mesa_->Pic_Pulsador(54)->setVisible(visible);
      break;
    case PanelMesa::Espera:
      // MuestraEspera shows the panel with its text; here it only goes.
      if (!visible) OcultaEspera(*mesa_);
      break;
    case PanelMesa::EleccionSalida:
      if (visible)
        MuestraEleccionSalida(*mesa_);
      else
        OcultaEleccionSalida(*mesa_);
      break;
    case PanelMesa::BotonMensajes:
      mesa_->Pic_Boton[9]->setVisible(visible);
      break;
  }
}

void InterfazMesa::DibujaMarcador() {
  if (mesa_ != nullptr) quirvano::DibujaMarcador(*juego_, *mesa_->Pic_Boton[6]);
}

// Only the rules window shows spins; it is a child of the table while open.
void InterfazMesa::DibujaSpin(int16_t indice, double valor) {
  if (mesa_ == nullptr) return;
  // findChild gives null when the rules window is not open, and then nothing is drawn.
  if (auto* normas = mesa_->findChild<VentanaNormas*>()) normas->RedibujaSpin(indice, valor);
}

void InterfazMesa::RestauraMesa() {
  if (mesa_ != nullptr) quirvano::RestauraMesa(*mesa_, *this);
}

void InterfazMesa::DibujaFichasJugador(int16_t jugador) {
  if (mesa_ != nullptr) quirvano::DibujaFichasJugador(*mesa_, jugador);
}

void InterfazMesa::DibujaNombres() {
  if (mesa_ == nullptr) return;
  quirvano::DibujaNombres(*mesa_);
  CubreFranjaInferior(*mesa_);
  RefrescaMesa(*mesa_);
}

void InterfazMesa::DibujaMonton(int16_t bocaArriba) {
  if (mesa_ != nullptr) quirvano::DibujaMonton(*mesa_, bocaArriba);
}

void InterfazMesa::DibujaCuadroFichas(int16_t conSonido) {
  if (mesa_ != nullptr) quirvano::DibujaCuadroFichas(*mesa_, conSonido != 0);
}

void InterfazMesa::DibujaJugada(int16_t numJugada) {
  if (mesa_ == nullptr) return;
  quirvano::DibujaJugada(*mesa_, numJugada);
  RefrescaMesa(*mesa_);
}

void InterfazMesa::MuestraEspera(const std::string& titulo, const std::string& texto,
                                 int16_t lineas) {
  if (mesa_ != nullptr) quirvano::MuestraEspera(*mesa_, titulo, texto, lineas);
}

void InterfazMesa::MuestraTurno() {
  if (mesa_ != nullptr) quirvano::MuestraTurno(*mesa_);
}

void InterfazMesa::ParpadeaMano() {
  if (mesa_ != nullptr) quirvano::ParpadeaMano(*mesa_);
}

void InterfazMesa::IndicaPensada() {
  if (mesa_ != nullptr) quirvano::IndicaPensada(*mesa_);
}

void InterfazMesa::DibujaIcono(int16_t x, int16_t y, int16_t celdaX) {
  if (mesa_ != nullptr) quirvano::DibujaIcono(*mesa_, x, y, celdaX);
}

void InterfazMesa::MuestraFlechasExtremo() {
  if (mesa_ != nullptr) ColocaFlechas(*mesa_);
}

void InterfazMesa::ColocaFicha() {
  if (mesa_ != nullptr) quirvano::ColocaFicha(*mesa_);
}

void InterfazMesa::RepiteRobo() {
  if (mesa_ != nullptr) quirvano::RepiteRobo(*mesa_);
}

void InterfazMesa::MuestraPasa(int16_t jugador) {
  if (mesa_ != nullptr) IndicaPaso(*mesa_, jugador);
}

void InterfazMesa::RetiraFicha(int16_t numJugada) {
  if (mesa_ != nullptr) quirvano::RetiraFicha(*mesa_, numJugada);
}

void InterfazMesa::MuestraBotonContinuar(const std::string& linea1, const std::string& linea2,
                                         int16_t cara, bool grabadoraEncendida) {
  if (mesa_ != nullptr) mesa_->DibujaBotonContinuar(linea1, linea2, cara, grabadoraEncendida);
}

void InterfazMesa::OcultaBotonContinuar() {
  if (mesa_ != nullptr) mesa_->OcultaBotonContinuar();
}

void InterfazMesa::VaciaSeleccionReparto() { VaciaSeleccion(*juego_); }

std::string FilaGrabadora(const Juego& juego, int16_t numJugada) {
  const auto& jugadas = juego.partida.Jugadas;
  if (numJugada < 1 || static_cast<std::size_t>(numJugada) >= jugadas.size()) return {};
  const Jugada& r = jugadas[static_cast<std::size_t>(numJugada)];
  const int jugador = r[0];
  const std::string nombre =
      jugador >= 1 && jugador <= 4 ? juego.cfg.NombreJugador[static_cast<std::size_t>(jugador)] : "";
  char numero[8];
  std::snprintf(numero, sizeof numero, "%2d", static_cast<int>(numJugada));
  std::string fila = std::string(numero) + " " + AjustaAncho(nombre, 9) + " ";
  if (r[6] == 9)
    fila += "Pasa";
  else if (r[6] == 8)
    fila += "Roba";
  else
    fila += std::to_string(r[4]) + "-" + std::to_string(r[5]);
  if (r[7] != 0) fila += " ???";
  return fila;
}

void InterfazMesa::AnotaJugada(int16_t numJugada) {
  if (mesa_ == nullptr) return;
  const std::string fila = FilaGrabadora(*juego_, numJugada);
  if (fila.empty()) return;
  QListWidget& lista = *mesa_->Lis_Grabadora;
  auto* elemento = new QListWidgetItem(QString::fromStdString(fila), &lista);
  // Rows are 14 pixels high and as wide as the list's visible area.
  elemento->setSizeHint(QSize(lista.viewport()->width(), 14));
  // The match keeps the row of the item just appended, which is the last row, as its current
  // recorder row.
  juego_->partida.FilaGrabadora = static_cast<int16_t>(lista.row(elemento));
  lista.setCurrentItem(elemento);
  lista.scrollToItem(elemento);
}

void InterfazMesa::VaciaListaGrabadora() {
  // -1 means no row is current; it is set even when there is no table.
  juego_->partida.FilaGrabadora = -1;
  if (mesa_ != nullptr) mesa_->Lis_Grabadora->clear();
}

void InterfazMesa::CaraGrabadora(int16_t x, int16_t y, int16_t ancho, int16_t alto, bool pulsada) {
  if (mesa_ == nullptr) return;
  // The lit panel lies 51 pixels right of the panel at rest in the sheet.
  mesa_->Pic_Grabadora->Copia(x, y, ancho, alto, Hojas().BmpVario, pulsada ? x + 51 : x, y);
  mesa_->Pic_Grabadora->Refresca();
}

void InterfazMesa::SeleccionaFilaGrabadora(int16_t fila) {
  if (mesa_ == nullptr) return;
  QListWidget& lista = *mesa_->Lis_Grabadora;
  // A row outside the list, such as -1, clears the selection instead.
  if (fila >= 0 && fila < lista.count()) {
    lista.setCurrentRow(fila);
    lista.scrollToItem(lista.item(fila));
  } else {
    lista.clearSelection();
  }
  // repaint draws at once instead of waiting for the event loop, so each step of an automatic run
  // shows.
  lista.repaint();
}

int16_t InterfazMesa::FilasGrabadora() {
  return mesa_ == nullptr ? 0 : static_cast<int16_t>(mesa_->Lis_Grabadora->count());
}

int16_t InterfazMesa::FilaSuperiorGrabadora() {
  return mesa_ == nullptr ? 0 : static_cast<int16_t>(FilaSuperiorLista(*mesa_->Lis_Grabadora));
}

void InterfazMesa::DevuelveRobo(int16_t numJugada) {
  if (mesa_ != nullptr) quirvano::DevuelveRobo(*mesa_, numJugada);
}

void InterfazMesa::RecortaListaGrabadora(int16_t numJugada) {
  if (mesa_ == nullptr) return;
  QListWidget& lista = *mesa_->Lis_Grabadora;
  // Keeps the first numJugada - 1 rows. For example, 5 keeps 4 rows, and 0 or 1 empties the list.
  const int filas = numJugada < 1 ? 0 : numJugada - 1;
  while (lista.count() > filas) delete lista.takeItem(lista.count() - 1);
}

void InterfazMesa::MuestraTextoAnalisis(const std::string& texto) {
  if (mesa_ != nullptr) mesa_->Analisis().MuestraTexto(texto);
}

bool InterfazMesa::FlechaVisible(int16_t extremo) {
  if (mesa_ == nullptr) return false;
  // Extremo 1 is the right arrow and any other value the left one. isHidden reads the arrow's own
  // flag, so it is true only for an arrow hidden with setVisible(false), even while the table
  // itself is not shown.
  const PanelImagen* flecha = extremo == 1 ? mesa_->Ima_FlechaDer : mesa_->Ima_FlechaIzq;
  return !flecha->isHidden();
}

bool InterfazMesa::AnalisisExpandida() { return mesa_ != nullptr && mesa_->Analisis().Expandida(); }

void InterfazMesa::ColocaAnalisisGuardada() {
  if (mesa_ != nullptr) mesa_->Analisis().ColocaGuardada();
}

}  // namespace quirvano

namespace quirvano {

void InterfazMesa::MuestraMensajesRed() {
  // Nothing opens once an exit is requested. The window is created on the first call, with the
  // table as its parent, and reused afterwards.
  if (mesa_ == nullptr || SalidaPedida()) return;
  if (mensajesRed_ == nullptr) mensajesRed_ = std::make_unique<VentanaMensajesRed>(*juego_, mesa_.get());
  mensajesRed_->MuestraMensajesRed();
  if (!mensajesRed_->isVisible()) mensajesRed_->show();
  mensajesRed_->raise();
  mensajesRed_->activateWindow();
}

void InterfazMesa::AbreVentanaPersonal() {
  // Opens the window by pressing button 2 of the bar, as the player would, unless an exit is
  // pending.
  if (mesa_ != nullptr && !SalidaPedida()) PulsaBoton(*mesa_, 2);
}

}  // namespace quirvano
