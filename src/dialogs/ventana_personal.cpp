/*
 * Builds the customisation dialog: four player panels around a picture of the direction of play,
 * plus a network area and preference areas, with selectors 1 to 34, switches 41 to 47,
 * potentiometers 35 to 40, and name and address boxes. Each control writes straight into
 * juego_.cfg through the Ajuste accessors. Many presses then call DibujaPersonal, which repaints
 * the background and shows or hides controls by seat state, control type and network mode. An
 * event filter on every box lets a lower-case "g" open the background-picture box. Sal passes the
 * copy taken at opening to SalidaPersonal; only if that returns true does the window close and
 * save changed settings, and otherwise it stays open.
 */
#include "dialogs/ventana_personal.h"

#include <QKeyEvent>
#include <QNetworkInterface>
#include <QPainter>
#include <QPainterPath>
#include <QValidator>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "dialogs/fondos_mesa.h"
#include "dialogs/reglas_normas.h"
#include "engine/sonidos_cursores.h"
#include "platform/cp1252.h"
#include "platform/panel_imagen.h"
#include "platform/texto_utf8.h"
#include "records/dibujos_registros.h"
#include "table/analisis_visible.h"
#include "table/ventana_mesa.h"
#include "toolkit/colores.h"
#include "toolkit/controles.h"
#include "toolkit/cursores.h"
#include "toolkit/fuentes.h"
#include "toolkit/mensajes.h"
#include "toolkit/potenciometro.h"
#include "toolkit/selector.h"
#include "toolkit/sonidos.h"

namespace quirvano {

namespace {

constexpr int Ancho = 799, Alto = 589;
constexpr int16_t AyudaPersonal = 2111;
constexpr uint32_t Purpura = 0x800080;
// Top-left corner of each player panel by seat, with slot 0 unused: seat 1 on the left, 2 at the
// top, 3 on the right, 4 at the bottom; each panel is 313 by 155.
constexpr std::array<int, 5> OrigenPanelX{0, 19, 245, 468, 245};
constexpr std::array<int, 5> OrigenPanelY{0, 192, 33, 192, 351};
// The direction picture fills the gap between the four panels, from 338,221 to 461,318.
constexpr int OrigenSentidoX = 338, OrigenSentidoY = 221;
constexpr int AnchoSentido = 123, AltoSentido = 97;

// The knob rectangle in selector-panel coordinates, shared by the press and hover handlers.
bool SobreMando(int x, int y) { return x >= 4 && x <= 33 && y >= 14 && y <= 34; }

// The direction of play drawn as the four seats round the table with the
// turn going from one to the next: clockwise on the screen for the direct
// order (bottom, left, top, right), the other way for the inverse one.
QImage DibujoSentido(bool directo) {
  QImage imagen(AnchoSentido, AltoSentido, QImage::Format_RGB32);
  imagen.fill(ColorBgr(GrisPanel));
  QPainter pintor(&imagen);
  pintor.setPen(QColor(ColorBgr(GrisSombra)));
  pintor.drawRect(0, 0, AnchoSentido - 1, AltoSentido - 1);
  pintor.setPen(QColor(ColorBgr(Blanco)));
  pintor.drawLine(1, AltoSentido - 1, AnchoSentido - 1, AltoSentido - 1);
  pintor.drawLine(AnchoSentido - 1, 1, AnchoSentido - 1, AltoSentido - 1);
  pintor.setRenderHint(QPainter::Antialiasing);
  // Centre of the 123 by 97 image; the arcs follow an ellipse with radii 36 and 30 about it.
  const QPointF centro(61.5, 48.5);
  const QRectF giro(centro.x() - 36, centro.y() - 30, 72, 60);
  const QColor tinta = ColorBgr(Purpura);
  pintor.setPen(QPen(tinta, 3, Qt::SolidLine, Qt::RoundCap));
  pintor.setBrush(Qt::NoBrush);
  // Four arcs between the seats, each ending in an arrow head.
  for (int cuarto = 0; cuarto < 4; ++cuarto) {
    // Each arc covers 50 degrees starting 20 past a quarter, which leaves a 40-degree gap round
    // each seat at 0, 90, 180 and 270 degrees.
    const double inicio = cuarto * 90.0 + 20;
    const double barrido = 50;
    // Qt takes arc angles in sixteenths of a degree, counter-clockwise from three o'clock.
    pintor.drawArc(giro, static_cast<int>(inicio * 16), static_cast<int>(barrido * 16));
    // The head goes at the end the turn reaches: the start angle for the direct order, since
    // clockwise runs toward smaller angles, and the end angle otherwise.
    const double punta = (directo ? inicio : inicio + barrido) * std::numbers::pi / 180.0;
    // The sine is subtracted because screen y grows downward while the angle grows
    // counter-clockwise.
    const QPointF extremo(centro.x() + 36 * std::cos(punta), centro.y() - 30 * std::sin(punta));
    // Clockwise on the screen is the direction of decreasing angle.
    const double signo = directo ? -1.0 : 1.0;
    // The unit tangent points the way the turn goes. The tip lies 5 ahead of the arc end, and the
    // base 4 behind it and 6 to each side.
    const QPointF tangente(-std::sin(punta) * signo, -std::cos(punta) * signo);
    const QPointF normal(-tangente.y(), tangente.x());
    QPainterPath cabeza;
    cabeza.moveTo(extremo + tangente * 5);
    cabeza.lineTo(extremo - tangente * 4 + normal * 6);
    cabeza.lineTo(extremo - tangente * 4 - normal * 6);
    cabeza.closeSubpath();
    pintor.fillPath(cabeza, tinta);
  }
  // The seats: ivory tiles at the four sides, the own seat at the bottom in red.
  const std::array<QPointF, 4> asientos{QPointF(centro.x() - 36, centro.y()),
                                        QPointF(centro.x(), centro.y() - 30),
                                        QPointF(centro.x() + 36, centro.y()),
                                        QPointF(centro.x(), centro.y() + 30)};
  pintor.setPen(QPen(QColor(ColorBgr(Negro)), 1));
  for (std::size_t s = 0; s < asientos.size(); ++s) {
    pintor.setBrush(s == 3 ? QColor(ColorBgr(Rojo)) : QColor(250, 246, 230));
    pintor.drawEllipse(asientos[s], 7, 7);
  }
  return imagen;
}

// This machine's address on the network used for play.
QString DireccionLocal() {
  // Takes the first non-loopback IPv4 address in Qt's listing order, or the loopback text when
  // there is none.
  for (const QHostAddress& direccion : QNetworkInterface::allAddresses())
    if (direccion.protocol() == QAbstractSocket::IPv4Protocol && !direccion.isLoopback())
      return direccion.toString();
  return QStringLiteral("127.0.0.1");
}

void ColorTexto(QLineEdit& caja, uint32_t bgr) {
  QPalette paleta = caja.palette();
  paleta.setColor(QPalette::Text, ColorBgr(bgr));
  caja.setPalette(paleta);
}

// The settings file keeps names and addresses in Windows-1252: a character
// it cannot hold is not taken into the box, rather than kept as "?".
class SoloCp1252 : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& texto, int&) const override {
    const std::string utf8 = texto.toStdString();
    // The text passes only if converting it to Windows-1252 and back gives the same UTF-8. Invalid
    // rejects the edit, so the keystroke is dropped.
    return Cp1252AUtf8(Utf8ACp1252(utf8)) == utf8 ? Acceptable : Invalid;
  }
};

void PonTexto(QLineEdit& caja, const std::string& texto) {
  const QString nuevo = QString::fromStdString(texto);
  // setText emits textChanged and moves the cursor, so an unchanged box is left alone to avoid
  // running its handler again.
  if (caja.text() != nuevo) caja.setText(nuevo);
}

}  // namespace

// copia_ and alAbrir_ are taken before any control exists; both direction pictures are drawn once
// here and only copied afterwards.
VentanaPersonal::VentanaPersonal(Juego& juego, QWidget* mesa)
    : QDialog(mesa, Qt::Dialog | Qt::FramelessWindowHint),
      juego_(juego),
      mesa_(mesa),
      fondo_(new PanelImagen(this)),
      copia_(AbreCopiaPersonal(juego)),
      alAbrir_(juego.cfg),
      direc_(DibujoSentido(true)),
      inver_(DibujoSentido(false)) {
  setObjectName(QStringLiteral("personal"));
  setModal(true);
  setFixedSize(Ancho, Alto);
  CentraEnPantalla(*this);
  fondo_->setGeometry(0, 0, Ancho, Alto);
  fondo_->lower();
  // Set once: later redraws fill only the areas they repaint.
  fondo_->ColorFondo(ColorBgr(ColorBaseControl));

  // A selector is created only where AjusteSelectorPersonal gives it a field. Seat selectors from
  // index 11 up are 148 wide instead of 178.
  for (int i = 1; i <= 34; ++i) {
    if (AjusteSelectorPersonal(juego_.cfg, i) == nullptr) continue;
    const bool deAsiento = i >= 11;
    PanelImagen* panel = NuevoControl("Pic_Selector", i, deAsiento ? 148 : 178, 38);
    Pic_Selector[static_cast<std::size_t>(i)] = panel;
    connect(panel, &PanelImagen::Pulsado, this,
            [this, i](int x, int y, Qt::MouseButton, Qt::KeyboardModifiers) { PulsaSelector(i, x, y); });
    connect(panel, &PanelImagen::Movido, this,
            [this, i](int x, int y, Qt::MouseButtons, Qt::KeyboardModifiers) { MueveSobreSelector(i, x, y); });
  }
  // Widths of switches 41 to 47, indexed by i - 41.
  constexpr std::array<int, 7> AnchoBuleano{160, 155, 140, 160, 169, 155, 169};
  for (int i = 41; i <= 47; ++i) {
    PanelImagen* panel = NuevoControl("Pic_Buleano", i, AnchoBuleano[static_cast<std::size_t>(i - 41)], 23);
    Pic_Buleano[static_cast<std::size_t>(i)] = panel;
    connect(panel, &PanelImagen::Pulsado, this,
            [this, i](int, int, Qt::MouseButton, Qt::KeyboardModifiers) { PulsaBuleano(i); });
  }
  for (int i = 35; i <= 40; ++i) {
    if (AjustePotenciometro(juego_.cfg, i) == nullptr) continue;
    PanelImagen* panel = NuevoControl("Pic_Potenciometro", i, 131, 43);
    Pic_Potenciometro[static_cast<std::size_t>(i)] = panel;
    connect(panel, &PanelImagen::Pulsado, this,
            [this, i](int x, int, Qt::MouseButton, Qt::KeyboardModifiers) { PulsaPotenciometro(i, x); });
    connect(panel, &PanelImagen::Movido, this,
            [this, i](int x, int y, Qt::MouseButtons, Qt::KeyboardModifiers) { MueveSobrePotenciometro(i, x, y); });
    // Release puts back the normal cursor on this panel, ending the closed-hand look of a drag.
    connect(panel, &PanelImagen::Soltado, this,
            [this, panel](int, int, Qt::MouseButton, Qt::KeyboardModifiers) {
              CambiaCursor(juego_, panel, CursorNormal);
            });
  }
  for (int p = 1; p <= 4; ++p) {
    // Names take at most 9 characters, and every edit passes through CambiaNombre.
    QLineEdit* caja = NuevaCaja(QStringLiteral("Txt_Nombre%1").arg(p), 83, 9);
    caja->setValidator(new SoloCp1252(caja));
    Txt_Nombre[static_cast<std::size_t>(p)] = caja;
    connect(caja, &QLineEdit::textChanged, this, [this, p] { CambiaNombre(p); });
  }
  for (int p = 1; p <= 3; ++p) {
    // Addresses for seats 1 to 3 are stored trimmed on every change; slot 4 belongs to the
    // administrator box.
    QLineEdit* caja = NuevaCaja(QStringLiteral("Txt_IPCliente%1").arg(p), 101, 15);
    caja->setValidator(new SoloCp1252(caja));
    caja->hide();
    Txt_IPCliente[static_cast<std::size_t>(p)] = caja;
    connect(caja, &QLineEdit::textChanged, this, [this, p, caja] {
      juego_.cfg.DireccionIP[static_cast<std::size_t>(p)] = Recorta(caja->text().toStdString());
    });
  }
  Txt_IPAdmin = NuevaCaja(QStringLiteral("Txt_IPAdmin"), 101, 15);
  Txt_IPAdmin->setValidator(new SoloCp1252(Txt_IPAdmin));
  Txt_IPAdmin->hide();
  connect(Txt_IPAdmin, &QLineEdit::textChanged, this, [this] {
    juego_.cfg.DireccionIP[4] = Recorta(Txt_IPAdmin->text().toStdString());
  });
  // Stays hidden until TeclaPrevia shows it; Enter loads the named picture on the table window.
  Tex_Grafico = NuevaCaja(QStringLiteral("Tex_Grafico"), 83, 64);
  Tex_Grafico->hide();
  connect(Tex_Grafico, &QLineEdit::returnPressed, this, [this] {
    CargaFondoMesa(juego_, qobject_cast<VentanaMesa*>(mesa_), Tex_Grafico->text().toStdString());
  });

  Pic_BotAyuda = CreaBotonRegistro(juego_, this, "Pic_BotAyuda", 294,
                                   QStringLiteral("Ayuda sobre Personalizar"));
  Pic_BotSalir = CreaBotonRegistro(juego_, this, "Pic_BotSalir", 343,
                                   QStringLiteral("Salir de Personalizar"));
  connect(Pic_BotAyuda, &PanelImagen::Pulsado, this, [this] {
    ReproduceSonido(juego_, 0, SonidoBoton);
    MuestraAyuda(juego_, mesa_, AyudaPersonal);
  });
  connect(Pic_BotSalir, &PanelImagen::Pulsado, this, [this] { Sal(); });

  // Runs once every control exists.
  DibujaPersonal();
  CambiaCursor(juego_, mesa_, CursorNormal);
}

PanelImagen* VentanaPersonal::NuevoControl(const char* tipo, int indice, int ancho, int alto) {
  auto* panel = new PanelImagen(this);
  // Named by kind and index, such as Pic_Selector12, and hidden until a Muestra call places it.
  panel->setObjectName(QStringLiteral("%1%2").arg(QLatin1String(tipo)).arg(indice));
  panel->resize(ancho, alto);
  panel->hide();
  return panel;
}

QLineEdit* VentanaPersonal::NuevaCaja(const QString& nombre, int ancho, int largo) {
  auto* caja = new QLineEdit(this);
  caja->setObjectName(nombre);
  caja->setFont(FuenteSistema(8.25, true));
  caja->setMaxLength(largo);
  caja->resize(ancho, 19);
  // Each box sends its events through eventFilter first, so the window sees the key before the box
  // does.
  caja->installEventFilter(this);
  return caja;
}

const QImage& VentanaPersonal::Imagen() const { return fondo_->Lienzo(); }

// ---- Drawing ----

void VentanaPersonal::MarcoGrabado(int x, int y, int ancho, int alto) {
  // Etched frame: a white outline, then a grey one offset one pixel down and to the right.
  fondo_->Rectangulo(x, y, x + ancho, y + alto, ColorBgr(Blanco));
  fondo_->Rectangulo(x + 1, y + 1, x + 1 + ancho, y + 1 + alto, ColorBgr(GrisSombra));
}

// Move, draw with the current value, show; the switch and potentiometer helpers below follow the
// same order.
void VentanaPersonal::MuestraSelector(int indice, int x, int y) {
  PanelImagen* panel = Pic_Selector[static_cast<std::size_t>(indice)];
  panel->move(x, y);
  DibujaSelector(juego_, *panel, static_cast<int16_t>(indice), *AjusteSelectorPersonal(juego_.cfg, indice));
  panel->show();
}

void VentanaPersonal::MuestraBuleano(int indice, int x, int y) {
  PanelImagen* panel = Pic_Buleano[static_cast<std::size_t>(indice)];
  panel->move(x, y);
  DibujaBuleano(juego_, *panel, static_cast<int16_t>(indice), *AjusteBuleanoPersonal(juego_.cfg, indice) != 0);
  panel->show();
}

void VentanaPersonal::MuestraPotenciometro(int indice, int x, int y) {
  PanelImagen* panel = Pic_Potenciometro[static_cast<std::size_t>(indice)];
  panel->move(x, y);
  DibujaPotenciometro(juego_, *panel, static_cast<int16_t>(indice), *AjustePotenciometro(juego_.cfg, indice));
  panel->show();
}

// Seat 2 in state 1 with control 1 shows selector 26 at 251,89, selector 22 at 402,89,
// potentiometer 36 at 261,137 and selector 32 at 402,137.
void VentanaPersonal::DibujaPanelJugador(int p) {
  auto& c = juego_.cfg;
  const auto s = static_cast<std::size_t>(p);
  const int x = OrigenPanelX[s], y = OrigenPanelY[s];
  // RectanguloLleno takes a width and height, while Rectangulo and Linea take two corners.
  fondo_->RectanguloLleno(x, y, 313, 155, ColorBgr(GrisPanel));
  fondo_->Rectangulo(x, y, x + 312, y + 154, ColorBgr(GrisSombra));
  fondo_->Rectangulo(x + 1, y + 1, x + 311, y + 153, ColorBgr(GrisSombra));
  // Double white lines along the top and left edges, over the grey ones, give the panel a raised
  // look.
  fondo_->Linea(x, y, x + 312, y, ColorBgr(Blanco));
  fondo_->Linea(x + 1, y + 1, x + 311, y + 1, ColorBgr(Blanco));
  fondo_->Linea(x, y, x, y + 154, ColorBgr(Blanco));
  fondo_->Linea(x + 1, y + 1, x + 1, y + 153, ColorBgr(Blanco));

  QLineEdit& nombre = *Txt_Nombre[s];
  EnmarcaControl(*fondo_, nombre, x + 6, y + 14, " Nombre del jugador  ");
  PonTexto(nombre, c.NombreJugador[s]);
  MuestraSelector(10 + p, x + 157, y + 8);
  // The address box for seats 1 to 3 is hidden first and shown again only in the remote branch
  // below.
  if (p <= 3) Txt_IPCliente[s]->hide();
  // A seat not in state 1 keeps only its name and state selector; its play controls are hidden.
  if (c.EstadoJugador[s] != 1) {
    for (const int i : {20 + p, 24 + p, 30 + p}) Pic_Selector[static_cast<std::size_t>(i)]->hide();
    Pic_Potenciometro[static_cast<std::size_t>(34 + p)]->hide();
    return;
  }
  MuestraSelector(24 + p, x + 6, y + 56);
  // A seat under control 3, or the bottom seat in network play, has selectors 20+p and 30+p and
  // potentiometer 34+p hidden. Seat 4 has no address box, so it returns here.
  if (c.ControlJugador[s] == 3 || (c.JuegoEnRed && p == 4)) {
    for (const int i : {20 + p, 30 + p}) Pic_Selector[static_cast<std::size_t>(i)]->hide();
    Pic_Potenciometro[static_cast<std::size_t>(34 + p)]->hide();
    if (p > 3) return;
    QLineEdit& direccion = *Txt_IPCliente[s];
    EnmarcaControl(*fondo_, direccion, x + 83, y + 112, " Dirección IP Remota  ");
    const bool cliente = EsClienteRed(c);
    // Black unless this machine is the administrator; for the administrator, green when that seat
    // is connected and red when it is not.
    ColorTexto(direccion, !EsAdministradorRed(c) ? Negro : juego_.red.Conectado[s] ? Verde : Rojo);
    PonTexto(direccion, c.DireccionIP[s]);
    // A client sees the address but cannot edit it.
    direccion.setReadOnly(cliente);
    return;
  }
  MuestraSelector(20 + p, x + 157, y + 56);
  MuestraPotenciometro(34 + p, x + 16, y + 104);
  MuestraSelector(30 + p, x + 157, y + 104);
}

void VentanaPersonal::DibujaRed() {
  auto& c = juego_.cfg;
  // The grey fill clears the frame and controls of an earlier network state before switch 43 is
  // drawn.
  fondo_->RectanguloLleno(577, 31, 189, 150, ColorBgr(GrisPanel));
  Txt_IPAdmin->hide();
  MuestraBuleano(43, 602, 42);
  Pic_Selector[1]->hide();
  if (!c.JuegoEnRed) return;
  MarcoGrabado(577, 31, 187, 148);
  MuestraSelector(1, 583, 71);
  EscribeConRelieve(*fondo_, 582, 118, QStringLiteral("Direccion IP Local.:"), false);
  const QString local = DireccionLocal();
  fondo_->EscribeTexto(677, 119, local, FuenteControles(), ColorBgr(Negro));
  if (c.ModoRed == 2) {
    EnmarcaControl(*fondo_, *Txt_IPAdmin, 598, 144, " Dirección IP Administrador  ");
    ColorTexto(*Txt_IPAdmin, juego_.red.ClienteAceptado ? Verde : Rojo);
    PonTexto(*Txt_IPAdmin, c.DireccionIP[4]);
  } else {
    // Unless ModoRed is 2, slot 4 takes this machine's own address.
    c.DireccionIP[4] = local.toStdString();
  }
}

void VentanaPersonal::DibujaPreferencias() {
  const auto& c = juego_.cfg;
  // Switch 46 is shown, inside an etched frame, only while PausaEntreJugadas holds; the fill
  // clears the frame when it does not.
  fondo_->RectanguloLleno(45, 364, 169, 65, ColorBgr(GrisPanel));
  MuestraBuleano(42, 52, 371);
  Pic_Buleano[46]->hide();
  if (c.PausaEntreJugadas) {
    MarcoGrabado(45, 364, 167, 63);
    MuestraBuleano(46, 52, 400);
  }
  MuestraBuleano(45, 45, 444);
  MuestraBuleano(47, 45, 482);

  fondo_->RectanguloLleno(577, 360, 189, 90, ColorBgr(GrisPanel));
  MuestraBuleano(44, 592, 371);
  Pic_Selector[20]->hide();
  // Selector 20 is shown, framed, only while the analysis is on.
  if (c.MostrarAnalisis) {
    MarcoGrabado(577, 360, 187, 88);
    MuestraSelector(20, 583, 406);
  }
  MuestraBuleano(41, 592, 470);
  MuestraPotenciometro(40, 336, 520);
}

void VentanaPersonal::DibujaPersonal() {
  auto& c = juego_.cfg;
  // Runs first, so the panels drawn below reflect the adjusted seats.
  NormalizaAsientosRed(c, juego_.red.ClienteAceptado != Falso);
  // Network play shows no analysis window: switched off as a click would.
  if (c.JuegoEnRed && c.MostrarAnalisis) PulsaBuleano(44);
  // A set-up waiting for connections has cleared the table of the match it
  // is to replace: that match's hands stay off it.
  if (juego_.partida.ManoEnCurso && !juego_.red.EsperandoConexiones)
    for (int16_t p = 1; p <= 4; ++p) juego_.ui->DibujaFichasJugador(p);
  DibujaBordeVentana(*fondo_);
  // Purple backing 3 pixels round the panels: one row under seats 1 and 3 and the middle, and one
  // column under seats 2 and 4.
  fondo_->RectanguloLleno(OrigenPanelX[1] - 3, OrigenPanelY[1] - 3, 767, 161, ColorBgr(Purpura));
  fondo_->RectanguloLleno(OrigenPanelX[2] - 3, OrigenPanelY[2] - 3, 318, 479, ColorBgr(Purpura));
  fondo_->Copia(OrigenSentidoX, OrigenSentidoY, AnchoSentido, AltoSentido,
                c.SentidoJuego == 1 ? direc_ : inver_, 0, 0);
  for (int p = 1; p <= 4; ++p) DibujaPanelJugador(p);
  MuestraSelector(3, 40, 31);
  MuestraSelector(2, 40, 82);
  MuestraSelector(5, 40, 133);
  DibujaRed();
  DibujaPreferencias();
  Pic_BotAyuda->move(14, Alto - 60);
  Pic_BotSalir->move(Ancho - 62, Alto - 60);
  fondo_->Refresca();
}

// ---- Controls ----

void VentanaPersonal::Avanza(int indice) {
  // Steps the selector's field and redraws the selector with it.
  AvanzaSelector(juego_, *Pic_Selector[static_cast<std::size_t>(indice)], static_cast<int16_t>(indice),
                 *AjusteSelectorPersonal(juego_.cfg, indice));
}

void VentanaPersonal::PulsaSelector(int indice, int x, int y) {
  if (!SobreMando(x, y)) return;
  auto& c = juego_.cfg;
  auto& p = juego_.partida;
  const bool cliente = EsClienteRed(c);
  // A client may change only selectors 1, 2, 20 and 21 to 24; any other press just informs it.
  const bool deCliente = indice == 1 || indice == 2 || indice == 20 || (indice >= 21 && indice <= 24);
  if (cliente && !deCliente) {
    InformaClientePersonal(juego_, 5100);
    return;
  }
  switch (indice) {
    case 1:
      Avanza(indice);
      // Selector 1 changes the network layout, so the whole window is redrawn.
      DibujaPersonal();
      return;
    case 5:
      Avanza(indice);
      return;
    case 2:
      Avanza(indice);
      if (p.PartidaEnCurso)
        for (int16_t s = 1; s <= 4; ++s) juego_.ui->DibujaFichasJugador(s);
      return;
    case 3:
      // The direction is fixed once the second play of a hand has begun.
      if (p.NumJugada >= 2) {
        InformaSentidoEnMano(juego_);
        return;
      }
      Avanza(indice);
      // SignoSentido becomes +1 for the direct order and -1 otherwise; only the picture area is
      // copied again.
      juego_.tablas.SignoSentido = static_cast<int16_t>(c.SentidoJuego == 1 ? 1 : -1);
      fondo_->Copia(OrigenSentidoX, OrigenSentidoY, AnchoSentido, AltoSentido,
                    c.SentidoJuego == 1 ? direc_ : inver_, 0, 0);
      fondo_->Refresca();
      return;
    case 20:
      Avanza(indice);
      if (auto* mesa = qobject_cast<VentanaMesa*>(mesa_))
        mesa->Pic_AnaBotSitu->setVisible(c.PosicionAnalisis == 1 && mesa->Pic_AnaBotMini->isVisible());
      return;
    default:
      break;
  }
  if (indice >= 11 && indice <= 14) {
    Avanza(indice);
    // The administrator may not put seat 4 in state 2: it is told, and the seat is set back to 1.
    if (EsAdministradorRed(c) && indice == 14 && c.EstadoJugador[4] == 2) {
      InformaAdministradorActivo(juego_);
      c.EstadoJugador[4] = 1;
    }
    DibujaPersonal();
  } else if (indice >= 21 && indice <= 24) {
    const auto s = static_cast<std::size_t>(indice - 20);
    // Selectors 21 to 24 cannot change if the window opened in network play.
    if (copia_.JuegoEnRedInicial) {
      InformaFichasEnRed(juego_);
      return;
    }
    Avanza(indice);
    // Hands are redrawn only for a seat that was in state 1 at opening, and only while a match
    // runs.
    if (copia_.EstadoInicial[s] == 1 && p.PartidaEnCurso) juego_.ui->DibujaFichasJugador(static_cast<int16_t>(s));
    // For a manual seat that has just become visible: a yes steps its control selector (indice +
    // 4), a no steps visibility again. The press point 5,18 lies inside the knob rectangle.
    if (c.FichasVisibles[s] == 1 && c.ControlJugador[s] == 1) {
      if (PreguntaOcultarManual(juego_))
        PulsaSelector(indice + 4, 5, 18);
      else
        PulsaSelector(indice, 5, 18);
    }
  } else if (indice >= 25 && indice <= 28) {
    const auto s = static_cast<std::size_t>(indice - 24);
    // Outside network play the selector only alternates Manual and Automático.
    if (!c.JuegoEnRed && c.ControlJugador[s] == 2) c.ControlJugador[s] = 3;
    Avanza(indice);
    if (EsAdministradorRed(c)) {
      // For the administrator, seats 1 to 3 cannot stay at control 1, which becomes 2, and seat 4
      // cannot stay at 2, which becomes 1.
      if (s <= 3 && c.ControlJugador[s] == 1) c.ControlJugador[s] = 2;
      if (s == 4 && c.ControlJugador[s] == 2) c.ControlJugador[s] = 1;
    }
    // The mirror question: a yes steps the visibility selector (indice - 4) if the seat is still
    // visible, and a no steps control again.
    if (c.ControlJugador[s] == 1 && c.FichasVisibles[s] == 1) {
      if (PreguntaManualVisible(juego_)) {
        if (c.FichasVisibles[s] == 1) PulsaSelector(indice - 4, 5, 18);
      } else {
        PulsaSelector(indice, 5, 18);
      }
    }
    DibujaPersonal();
  } else if (indice >= 31 && indice <= 34) {
    Avanza(indice);
  }
}

void VentanaPersonal::MueveSobreSelector(int indice, int x, int y) {
  QWidget* panel = Pic_Selector[static_cast<std::size_t>(indice)];
  const bool sobre = SobreMando(x, y);
  if (sobre && juego_.CursorActual != CursorMano)
    CambiaCursor(juego_, panel, CursorMano);
  else if (!sobre && juego_.CursorActual != CursorNormal)
    CambiaCursor(juego_, panel, CursorNormal);
}

void VentanaPersonal::PulsaBuleano(int indice) {
  auto& c = juego_.cfg;
  // The sound plays even for a client's press that is then refused.
  ReproduceSonido(juego_, 1, SonidoPulsar);
  if ((indice == 42 || indice == 46) && EsClienteRed(c)) {
    InformaClientePersonal(juego_, 2126);
    return;
  }
  Flag& valor = *AjusteBuleanoPersonal(c, indice);
  valor = valor ? Falso : Cierto;
  DibujaBuleano(juego_, *Pic_Buleano[static_cast<std::size_t>(indice)], static_cast<int16_t>(indice), valor != 0);
  switch (indice) {
    case 42:
    case 43:
      DibujaPersonal();
      break;
    case 44:
      DibujaPersonal();
      // After switch 44 the analysis panel follows DebeMostrarAnalisis, and turning it on in
      // ModoJuego 2 brings a notice.
      juego_.ui->MuestraPanel(PanelMesa::Analisis, DebeMostrarAnalisis(juego_) != 0);
      if (valor && c.ModoJuego == 2) InformaAnalisisIndividual(juego_);
      break;
    case 45:
      // Switch 45 shows or hides the table's button to match.
      if (auto* mesa = qobject_cast<VentanaMesa*>(mesa_)) mesa->Pic_BotFicCol->setVisible(valor != 0);
      break;
    default:
      break;
  }
}

// The drag begins only where the hover showed the open hand over the knob.
void VentanaPersonal::PulsaPotenciometro(int indice, int x) {
  if (juego_.CursorActual != CursorManoAbierta) return;
  // The drag's starting x, which ArrastraPotenciometro uses on each move.
  arrastreX_ = static_cast<int16_t>(x);
  CambiaCursor(juego_, Pic_Potenciometro[static_cast<std::size_t>(indice)], CursorManoCerrada);
}

void VentanaPersonal::MueveSobrePotenciometro(int indice, int x, int y) {
  // Every move goes through ArrastraPotenciometro with the drag origin.
  ArrastraPotenciometro(juego_, *Pic_Potenciometro[static_cast<std::size_t>(indice)],
                        *AjustePotenciometro(juego_.cfg, indice), arrastreX_, x, y);
}

void VentanaPersonal::CambiaNombre(int p) {
  QLineEdit& caja = *Txt_Nombre[static_cast<std::size_t>(p)];
  const int cursor = caja.cursorPosition();
  const std::string nombre = NombreTecleado(caja.text().toStdString());
  // The stored name is what NombreTecleado returns. When that differs, the box is rewritten with
  // the cursor kept in place, capped at the new length; the textChanged this raises then finds a
  // match and returns.
  juego_.cfg.NombreJugador[static_cast<std::size_t>(p)] = nombre;
  if (caja.text().toStdString() == nombre) return;
  caja.setText(QString::fromStdString(nombre));
  caja.setCursorPosition(std::min(cursor, static_cast<int>(caja.text().size())));
}

// The window sees every key before its controls: a lower-case "g" opens the
// box where a background picture is named. While a name or an address is
// being typed the box opens without taking the focus, so a name such as
// "Miguel" is not cut at its "g" with the rest typed into the picture box.
void VentanaPersonal::TeclaPrevia(const QKeyEvent& evento) {
  if (evento.text() != QStringLiteral("g")) return;
  Tex_Grafico->move(600, 445);
  Tex_Grafico->show();
  const auto* caja = qobject_cast<const QLineEdit*>(focusWidget());
  // Focus moves to the picture box only when no line edit holds it or the picture box already
  // does.
  if (caja == nullptr || caja == Tex_Grafico) Tex_Grafico->setFocus();
}

bool VentanaPersonal::eventFilter(QObject* objeto, QEvent* evento) {
  // Keys reaching a box come here, and keys reaching the window go to keyPressEvent; the filter
  // never consumes them.
  if (evento->type() == QEvent::KeyPress) TeclaPrevia(*static_cast<QKeyEvent*>(evento));
  return QDialog::eventFilter(objeto, evento);
}

void VentanaPersonal::keyPressEvent(QKeyEvent* evento) {
  TeclaPrevia(*evento);
  // Escape never reaches QDialog, so it cannot close the window behind Sal's back.
  if (evento->key() != Qt::Key_Escape) QDialog::keyPressEvent(evento);
}

void VentanaPersonal::Sal() {
  CambiaCursor(juego_, mesa_, CursorReloj);
  ReproduceSonido(juego_, 0, SonidoBoton);
  // SalidaPersonal gets a redraw callback; only a true result closes the window, runs
  // CierraPersonal and saves the settings changed since opening.
  if (SalidaPersonal(juego_, copia_, [this] { DibujaPersonal(); })) {
    accept();
    CierraPersonal(juego_);
    GuardaAjustesCambiados(juego_, alAbrir_);
  }
  // The analysis panel and the cursor are updated whether or not the window closed.
  juego_.ui->MuestraPanel(PanelMesa::Analisis, DebeMostrarAnalisis(juego_) != 0);
  CambiaCursor(juego_, mesa_, CursorNormal);
}

void AbrePersonal(Juego& juego, QWidget* mesa) {
  // The window lives on the stack for the length of exec.
  VentanaPersonal ventana(juego, mesa);
  ventana.exec();
}

}  // namespace quirvano
