/*
 * Builds the chat dialog of network play and keeps its list in step with the stored chat records.
 * The constructor paints the background and the title frame, places the labels, the two text boxes
 * and three buttons, and wires them: typing goes through CambiaTexto, the send button through
 * Envia, which hands the text to EnviaMensajeRed. The list is rebuilt from TextoMensajesRed when
 * the window is built, each time it is shown and after each send, so records stored while it was
 * hidden appear on the next show.
 */
#include "net/ventana_mensajes_red.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextEdit>

#include "engine/sonidos_cursores.h"
#include "net/protocolo_red.h"
#include "platform/operaciones_raster.h"
#include "platform/panel_imagen.h"
#include "platform/texto_utf8.h"
#include "records/dibujos_registros.h"
#include "toolkit/colores.h"
#include "toolkit/controles.h"
#include "toolkit/cursores.h"
#include "toolkit/fuentes.h"
#include "toolkit/mensajes.h"
#include "toolkit/sonidos.h"

namespace quirvano {

namespace {

constexpr int AnchoVentana = 424, AltoVentana = 461;
constexpr int LargoTexto = 200;
constexpr int16_t AyudaMensajes = 2197;

QLabel* Etiqueta(QWidget* padre, const QString& texto, int x, int y) {
  auto* etiqueta = new QLabel(texto, padre);
  etiqueta->setFont(FuentePixeles(QStringLiteral("MS Sans Serif"), 11));
  etiqueta->adjustSize();
  etiqueta->move(x, y);
  return etiqueta;
}

}  // namespace

VentanaMensajesRed::VentanaMensajesRed(Juego& juego, QWidget* mesa)
    : QDialog(mesa, Qt::Dialog | Qt::FramelessWindowHint | Qt::Tool),
      Txt_Recibidos(new QTextEdit(this)),
      Txt_Enviar(new QPlainTextEdit(this)),
      Pic_BotAyuda(CreaBotonRegistro(juego, this, "Pic_BotAyuda", 294,
                                     QStringLiteral("Ayuda sobre Mensajes en red"))),
      Pic_Enviar(CreaBotonRegistro(juego, this, "Pic_Enviar", 0, QStringLiteral("Enviar mensaje"))),
      Pic_BotSalir(CreaBotonRegistro(juego, this, "Pic_BotSalir", 343,
                                     QStringLiteral("Salir de Mensajes en red"))),
      juego_(juego),
      mesa_(mesa) {
  setObjectName(QStringLiteral("mensared"));
  // Application modal: while it is up, the table and the game's other windows take no input.
  setWindowModality(Qt::ApplicationModal);
  setFixedSize(AnchoVentana, AltoVentana);
  CentraEnPantalla(*this);
  CambiaCursor(juego_, mesa_, CursorNormal);

  auto* fondo = new PanelImagen(this);
  fondo->setGeometry(0, 0, AnchoVentana, AltoVentana);
  fondo->ColorFondo(ColorBgr(ColorBaseControl));
  fondo->lower();
  DibujaBordeVentana(*fondo);
  // The title's sunken frame.
  constexpr int L = 130, T = 14, W = 164, H = 21;
  // Shadow grey on the top and left edges and white on the bottom and right make the title look
  // pressed into the panel.
  fondo->Linea(L - 6, T - 1, L + W, T - 1, ColorBgr(GrisSombra));
  fondo->Linea(L - 6, T - 1, L - 6, T + H, ColorBgr(GrisSombra));
  fondo->Linea(L + W, T + H, L + W, T, ColorBgr(Blanco));
  fondo->Linea(L + W, T + H, L - 5, T + H, ColorBgr(Blanco));

  auto* titulo = new QLabel(QStringLiteral("Mensajes en red"), this);
  titulo->setObjectName(QStringLiteral("Tex_Titulo"));
  QFont negrita = FuentePixeles(QStringLiteral("MS Sans Serif"), 16);
  negrita.setBold(true);
  titulo->setFont(negrita);
  titulo->setStyleSheet(QStringLiteral("color: #008000;"));
  titulo->setAlignment(Qt::AlignCenter);
  titulo->setGeometry(L, T, W, H);
  Etiqueta(this, QStringLiteral("Mensajes enviados y recibidos:"), 21, 48);
  Etiqueta(this, QStringLiteral("Texto a enviar:"), 25, 289);

  Txt_Recibidos->setObjectName(QStringLiteral("Txt_Recibidos"));
  Txt_Recibidos->setGeometry(19, 66, 384, 201);
  Txt_Recibidos->setReadOnly(true);
  Txt_Recibidos->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Txt_Recibidos->setStyleSheet(QStringLiteral("background: #FFFFC0; color: #0000FF;"));
  Txt_Enviar->setObjectName(QStringLiteral("Txt_Enviar"));
  Txt_Enviar->setGeometry(25, 306, 368, 71);

  Pic_BotAyuda->move(14, AltoVentana - 60);
  Pic_Enviar->move(186, 395);
  Pic_BotSalir->move(AnchoVentana - 62, AltoVentana - 60);
  // Hidden until the box holds something other than blanks; CambiaTexto shows it.
  Pic_Enviar->hide();

  connect(Txt_Enviar, &QPlainTextEdit::textChanged, this, [this] { CambiaTexto(); });
  connect(Pic_Enviar, &PanelImagen::Pulsado, this, [this] { Envia(); });
  connect(Pic_BotAyuda, &PanelImagen::Pulsado, this, [this] {
    ReproduceSonido(juego_, 0, SonidoBoton);
    MuestraAyuda(juego_, mesa_, AyudaMensajes);
  });
  connect(Pic_BotSalir, &PanelImagen::Pulsado, this, [this] {
    ReproduceSonido(juego_, 0, SonidoBoton);
    // Hidden, not closed: the same dialog can be shown again, and showEvent then refreshes its
    // list.
    hide();
  });
  MuestraMensajesRed();
}

void VentanaMensajesRed::MuestraMensajesRed() {
  Txt_Recibidos->setPlainText(QString::fromStdString(TextoMensajesRed(juego_)));
  Txt_Recibidos->moveCursor(QTextCursor::End);
  Txt_Recibidos->verticalScrollBar()->setValue(Txt_Recibidos->verticalScrollBar()->maximum());
}

void VentanaMensajesRed::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  // Focus goes to the input box so the user can type at once.
  Txt_Enviar->setFocus();
  MuestraMensajesRed();
}

void VentanaMensajesRed::CambiaTexto() {
  // The box takes no more than a message holds.
  const QString texto = Txt_Enviar->toPlainText();
  if (texto.size() > LargoTexto) {
    // Signals are blocked so that setting the cut text does not raise textChanged and call this
    // method again.
    const QSignalBlocker bloqueo(Txt_Enviar);
    // A paste of 250 characters keeps its first 200, and the cursor is put back at the end of
    // them.
    Txt_Enviar->setPlainText(texto.left(LargoTexto));
    Txt_Enviar->moveCursor(QTextCursor::End);
  }
  // Recomputed on every change, including the cut one above.
  Pic_Enviar->setVisible(!Recorta(Txt_Enviar->toPlainText().toStdString()).empty());
}

void VentanaMensajesRed::Envia() {
  ReproduceSonido(juego_, 0, SonidoBoton);
  // The lines typed keep their breaks as the game writes them.
  QString texto = Txt_Enviar->toPlainText();
  // Each break becomes CR LF before the cut to LargoTexto, so here a break counts as two
  // characters.
  texto.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
  EnviaMensajeRed(juego_, texto.left(LargoTexto).toStdString());
  // Emptying the box raises textChanged, and CambiaTexto hides the send button again.
  Txt_Enviar->clear();
  Txt_Enviar->setFocus();
  MuestraMensajesRed();
}

}  // namespace quirvano
