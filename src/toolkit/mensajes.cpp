/*
 * Builds and runs the modal message box. The constructor derives the height from the line count,
 * centres the box, puts a grey panel under two framed labels, and creates four picture buttons,
 * placing and showing only those the box's type needs. Muestra runs the dialog; a button click or
 * a typing key goes through Contesta, which stores the answer in the box and in
 * juego.RespuestaMensaje and closes it. MuestraMensajeQt wraps this in one call, and MuestraAyuda
 * uses it to report help.
 */
#include "toolkit/mensajes.h"

#include <QKeyEvent>
#include <QLabel>
#include <algorithm>
#include <cmath>

#include "engine/sonidos_cursores.h"
#include "platform/ayuda.h"
#include "platform/panel_imagen.h"
#include "toolkit/controles.h"
#include "toolkit/cursores.h"
#include "toolkit/fuentes.h"
#include "toolkit/hojas.h"
#include "toolkit/sonidos.h"

namespace quirvano {

namespace {

constexpr int AnchoCuadro = 400;
constexpr int LadoBoton = 48;
// Button faces are read from this row of BmpBoton; each button's column picks its face.
constexpr int FilaCaras = 49;
constexpr uint32_t ColorFondoCuadro = 0xC0C0C0;
constexpr uint32_t ColorTitulo = 0x800000;
constexpr uint32_t ColorTexto = 0x000000;

// The label fills its own grey background, so it paints over the panel beneath it; zero margins
// put the text exactly at the label's geometry.
void PreparaEtiqueta(QLabel* etiqueta, const QFont& fuente, uint32_t colorTexto) {
  // Shown as given: a player's name such as "<Ana>" is not markup.
  etiqueta->setTextFormat(Qt::PlainText);
  etiqueta->setFont(fuente);
  QPalette paleta = etiqueta->palette();
  paleta.setColor(QPalette::Window, QColor(ColorBgr(ColorFondoCuadro)));
  paleta.setColor(QPalette::WindowText, QColor(ColorBgr(colorTexto)));
  etiqueta->setPalette(paleta);
  etiqueta->setAutoFillBackground(true);
  etiqueta->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  etiqueta->setContentsMargins(0, 0, 0, 0);
  etiqueta->setMargin(0);
  etiqueta->setIndent(0);
}

// Keys that type something, the ones the box answers; a modifier alone does not.
bool TeclaQueEscribe(const QKeyEvent& tecla) {
  // The listed keys always count; any other key counts only when it produces text, so Shift or
  // Ctrl pressed alone does not answer the box.
  switch (tecla.key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Backspace:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return true;
    default:
      return !tecla.text().isEmpty();
  }
}

}  // namespace

CuadroMensaje::CuadroMensaje(Juego& juego, QWidget* duenno, const std::string& titulo,
                             const std::string& texto, int16_t lineas, int16_t tipo,
                             int16_t ayuda)
    : QDialog(duenno, Qt::Dialog | Qt::FramelessWindowHint),
      juego_(juego),
      duenno_(duenno),
      lineas_(std::max<int16_t>(lineas, 0)),
      tipo_(tipo),
      ayuda_(ayuda) {
  setModal(true);
  CambiaCursor(juego_, duenno_, CursorNormal);

  // Height grows 16 pixels per line: 3 lines give 3 × 16 + 136 = 184.
  const int alto = lineas_ * 16 + 136;
  setFixedSize(AnchoCuadro, alto);
  auto& disp = juego_.disp;
  int ancho = disp.AnchoMesa;
  // While a dialog is open the box centres on the whole screen width instead of the table's.
  if (juego_.partida.DialogoAbierto != Falso) ancho = disp.AnchoPantalla;
  if (ancho == 0) {
    // Before the table is laid out the box centres on an 800 x 600 area.
    ancho = 800;
    // This fallback writes into disp, so later readers of AltoMesa also see 600.
    if (disp.AltoMesa == 0) disp.AltoMesa = 600;
  }
  // Example: width 800, table height 600 and a box 184 high give (200, 208).
  move(static_cast<int>(std::nearbyint((ancho - AnchoCuadro) / 2.0)),
       static_cast<int>(std::nearbyint((disp.AltoMesa - alto) / 2.0)));

  // Created before the labels, so the labels stack above it.
  fondo_ = new PanelImagen(this);
  fondo_->setGeometry(0, 0, AnchoCuadro, alto);
  fondo_->ColorFondo(ColorBgr(ColorFondoCuadro));

  titulo_ = new QLabel(QString::fromStdString(titulo), this);
  titulo_->setObjectName(QStringLiteral("Tex_Titulo"));
  PreparaEtiqueta(titulo_, FuenteSistema(12, true), ColorTitulo);
  titulo_->setGeometry(20, 15, 365, 22);

  // Turning "\r\n" into "\n" makes the label break each line once.
  mensaje_ = new QLabel(QString::fromStdString(texto).replace(QStringLiteral("\r\n"),
                                                              QStringLiteral("\n")),
                        this);
  mensaje_->setObjectName(QStringLiteral("Tex_Mensaje"));
  PreparaEtiqueta(mensaje_, FuenteSistema(9.75), ColorTexto);
  mensaje_->setWordWrap(true);
  // The label is 16 pixels per line plus 3, matching the space reserved in the box's height.
  mensaje_->setGeometry(20, 50, 365, lineas_ * 16 + 3);

  // The frames are drawn only after the labels are placed, because EnmarcaEtiqueta reads their
  // geometry.
  DibujaBordeVentana(*fondo_);
  EnmarcaEtiqueta(titulo_);
  EnmarcaEtiqueta(mensaje_);

  // Each button's argument is its face's column in BmpBoton; all stay hidden until ColocaBoton
  // places them.
  si_ = CreaBoton("Pic_Si", 0, "Aceptar");
  no_ = CreaBoton("Pic_No", 49, "Cancelar");
  salir_ = CreaBoton("Pic_BotSalir", 343, "Salir");
  botonAyuda_ = CreaBoton("Pic_BotAyuda", 294, "Ayuda");
  // Si and Salir both answer -1; only No answers 0.
  connect(si_, &PanelImagen::Pulsado, this, [this] {
    ReproduceSonido(juego_, 0, SonidoBoton);
    Contesta(-1);
  });
  connect(no_, &PanelImagen::Pulsado, this, [this] {
    ReproduceSonido(juego_, 0, SonidoBoton);
    Contesta(0);
  });
  connect(salir_, &PanelImagen::Pulsado, this, [this] {
    ReproduceSonido(juego_, 0, SonidoBoton);
    Contesta(-1);
  });
  connect(botonAyuda_, &PanelImagen::Pulsado, this, [this] { PulsaAyuda(); });

  if (ayuda_ != 0) ColocaBoton(botonAyuda_, 15);
  // The preset answer is what Muestra returns when the box closes without Contesta.
  if (tipo_ == 1) {
    respuesta_ = -1;
    ColocaBoton(salir_, 336);
  } else {
    respuesta_ = 0;
    ColocaBoton(si_, 171);
    ColocaBoton(no_, 332);
  }
  // Stored at once, so RespuestaMensaje holds the preset answer even before the box is shown.
  juego_.RespuestaMensaje = respuesta_;
}

PanelImagen* CuadroMensaje::CreaBoton(const char* nombre, int caraX, const char* ayudaEmergente) {
  auto* boton = new PanelImagen(this);
  boton->setObjectName(QString::fromLatin1(nombre));
  boton->setToolTip(QString::fromLatin1(ayudaEmergente));
  boton->resize(LadoBoton, LadoBoton);
  boton->Copia(0, 0, LadoBoton, LadoBoton, Hojas().BmpBoton, caraX, FilaCaras);
  boton->hide();
  return boton;
}

void CuadroMensaje::ColocaBoton(PanelImagen* boton, int izquierda) {
  // Buttons sit below the text: with 3 lines at y 117, ending at 165 inside a box 184 high.
  boton->move(izquierda, lineas_ * 16 + 69);
  boton->show();
  CambiaCursor(juego_, boton, CursorMano);
}

void CuadroMensaje::EnmarcaEtiqueta(const QLabel* etiqueta) {
  // The lines run 1 pixel outside the label and start 6 pixels to its left; grey top and left,
  // white right and bottom, so the text looks sunk.
  const int l = etiqueta->x(), t = etiqueta->y();
  const int w = etiqueta->width(), h = etiqueta->height();
  const QRgb gris = ColorBgr(ColorMarcoOscuro), blanco = ColorBgr(ColorMarcoClaro);
  fondo_->Linea(l - 6, t - 1, l + w, t - 1, gris);
  fondo_->Linea(l - 6, t - 1, l - 6, t + h, gris);
  fondo_->Linea(l + w, t + h, l + w, t - 1, blanco);
  fondo_->Linea(l + w, t + h, l - 6, t + h, blanco);
}

void CuadroMensaje::Contesta(int16_t respuesta) {
  // Once accept() has hidden the box, further clicks or keys change nothing.
  if (!isVisible()) return;
  respuesta_ = respuesta;
  juego_.RespuestaMensaje = respuesta_;
  accept();
}

void CuadroMensaje::PulsaAyuda() {
  ReproduceSonido(juego_, 0, SonidoBoton);
  MuestraAyuda(juego_, this, ayuda_);
}

int16_t CuadroMensaje::Muestra() {
  exec();
  // A box shown over this one left its own answer; this box's is the one returned.
  juego_.RespuestaMensaje = respuesta_;
  return respuesta_;
}

// Keys are taken here, before QDialog's own key handling, so Escape does not reject the box and
// Return presses no default button. Any typing key answers -1, even in a Si / No box; a one-button
// box resets the owner's pointer, any other plays the button sound.
bool CuadroMensaje::event(QEvent* evento) {
  // Every key reaches the box itself, Escape and Tab included.
  if (evento->type() == QEvent::KeyPress) {
    const auto& tecla = static_cast<const QKeyEvent&>(*evento);
    // Keys that type nothing keep QDialog's normal handling.
    if (!TeclaQueEscribe(tecla)) return QDialog::event(evento);
    if (tipo_ == 1) {
      CambiaCursor(juego_, duenno_, CursorNormal);
      Contesta(-1);
    } else {
      ReproduceSonido(juego_, 0, SonidoBoton);
      Contesta(-1);
    }
    return true;
  }
  return QDialog::event(evento);
}

int16_t MuestraMensajeQt(Juego& juego, QWidget* duenno, const std::string& titulo,
                         const std::string& texto, int16_t lineas, int16_t tipo, int16_t ayuda) {
  // The box lives on the stack and is destroyed when its answer is returned.
  CuadroMensaje cuadro(juego, duenno, titulo, texto, lineas, tipo, ayuda);
  return cuadro.Muestra();
}

void MuestraAyuda(Juego& juego, QWidget* duenno, int16_t contexto) {
  // The help report is shown in a one-button box with ayuda 0, so that box has no help button of
  // its own.
  if (const auto aviso = AbreAyuda(contexto))
    MuestraMensajeQt(juego, duenno, aviso->Titulo, aviso->Texto, aviso->Lineas, 1, 0);
}

}  // namespace quirvano
