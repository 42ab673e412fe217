/*
 * Draws the table's status signals: the turn box, blinks and the pass face over a seat's hand, the
 * thinking icon walking a computer hand, the waiting panel and the box asking who opens. Icons are
 * drawn onto the window's surface, and only their 32 x 32 area is refreshed. Each blink alternates
 * an icon or an erased zone with a redraw of the hand, with HacePausa between them. The waiting
 * panel and its two labels are built once as children of the table window and found again by
 * object name; SegundosMostrados in disp limits the panel to one redraw a second and is reset
 * whenever the panel hides. Between MuestraEleccionSalida and OcultaEleccionSalida, the opener box
 * keeps its rectangle and the analysis window's earlier visibility as properties on the window.
 */
#include "render/indicadores.h"
#include "toolkit/colores.h"

#include <QLabel>
#include <algorithm>
#include <cmath>

#include "engine/pausa.h"
#include "engine/sonidos_cursores.h"
#include "platform/texto_utf8.h"
#include "render/dibujo_fichas.h"
#include "render/dibujo_manos.h"
#include "render/posiciones_manos.h"
#include "toolkit/fuentes.h"

namespace quirvano {

namespace {

// Cell x of the pass face in the icon strip; DibujaIcono accepts cells 0 to 296 only.
constexpr int CeldaPaso = 263;
// The thinking icon walks at most this many slots, whatever HuecosMano holds.
constexpr int MaxHuecos = 21;

// Object name by which the waiting panel is found again, so it is built only once.
const char* const NombrePanelEspera = "Pic_Info";
// Window properties that hold, while the opener box is up, whether the analysis window was showing
// and the box's rectangle; an invalid property means no box is up.
const char* const PropiedadAnalisis = "analisisAntesDeElegirSalida";
const char* const PropiedadCajaSalida = "cajaEleccionSalida";

// Whole seconds since the wait began; never negative.
int SegundosDeEspera(Juego& juego) {
  // A wait begun at 100.0 and read at 103.7 gives 3; a clock still behind InicioEspera gives 0.
  const double transcurrido = juego.reloj->Segundos() - juego.partida.InicioEspera;
  return transcurrido > 0 ? static_cast<int>(std::floor(transcurrido)) : 0;
}

QLabel* Etiqueta(PanelImagen& panel, const char* nombre) {
  return panel.findChild<QLabel*>(QString::fromLatin1(nombre));
}

void ColoresEtiqueta(QLabel& etiqueta, uint32_t letra, uint32_t fondo) {
  QPalette paleta = etiqueta.palette();
  paleta.setColor(QPalette::WindowText, QColor(ColorBgr(letra)));
  paleta.setColor(QPalette::Window, QColor(ColorBgr(fondo)));
  etiqueta.setPalette(paleta);
  // Without auto-fill the label's Window colour would not be painted and the panel would show
  // through it.
  etiqueta.setAutoFillBackground(true);
}

// A sunken frame round a label of the panel.
void MarcoHundido(PanelImagen& panel, const QRect& caja) {
  // The frame reaches 6 pixels left of the label and 1 above it: a label at (20, 15) sized 400 x
  // 22 gives corners (14, 14) and (424, 37), and the white bottom and right edges over the grey
  // box make it look sunken.
  const int x1 = caja.x() - 6, y1 = caja.y() - 1;
  const int x2 = x1 + caja.width() + 11 - 1, y2 = y1 + caja.height() + 2 - 1;
  panel.Rectangulo(x1, y1, x2, y2, ColorBgr(GrisSombra));
  panel.Linea(x1, y2, x2 + 1, y2, ColorBgr(Blanco));
  panel.Linea(x2, y1, x2, y2 + 1, ColorBgr(Blanco));
}

void DisponePanelEspera(VentanaMesa& mesa, PanelImagen& panel, int lineas) {
  const auto& d = mesa.juego().disp;
  // The height grows 16 pixels per text line: 3 lines give 440 x 117, which lands at (180, 242)
  // when centred on an 800 x 600 table.
  const int ancho = 440, alto = lineas * 16 + 69;
  ColocaPanel(panel, static_cast<int>(std::nearbyint((d.AnchoMesa - ancho) / 2.0)),
              static_cast<int>(std::nearbyint((d.AltoMesa - alto) / 2.0)), ancho, alto);
  panel.Limpia();
  // White top-left edges and grey bottom-right edges make the panel look raised.
  panel.Rectangulo(1, 1, ancho - 1, alto - 1, ColorBgr(Blanco));
  panel.Linea(ancho - 1, alto - 1, ancho - 1, 0, ColorBgr(GrisSombra));
  panel.Linea(ancho - 1, alto - 1, 0, alto - 1, ColorBgr(GrisSombra));
  QLabel* titulo = Etiqueta(panel, "Tex_Titulo");
  QLabel* mensaje = Etiqueta(panel, "Tex_Mensaje");
  titulo->setGeometry(20, 15, 400, 22);
  // The message box is as tall as its lines plus 3 pixels, which fits inside the panel height set
  // above.
  mensaje->setGeometry(20, 50, 400, lineas * 16 + 3);
  MarcoHundido(panel, titulo->geometry());
  MarcoHundido(panel, mensaje->geometry());
}

// The hand icon's spot over slot s of the seat thinking.
QPoint SpotPensada(const Juego& juego, int jugador, int s) {
  const auto& d = juego.disp;
  const int paso = d.PasoFichas[jugador];
  // Seat 1 runs down the left edge, 2 along the top, 3 down the right edge 33 pixels in, and 4
  // along the bottom; s counts from 1, so slot 1 sits at the hand's start plus a small inset.
  switch (jugador) {
    case 1:
      return {1, (s - 1) * paso + d.InicioMano[1] + 2};
    case 2:
      return {(s - 1) * paso + d.InicioMano[2] + 2, 0};
    case 3:
      return {d.AnchoMesa - 33, (s - 1) * paso + d.InicioMano[3] + 2};
    default:
      // Standing tiles on seat 4 are 44 pixels apart whatever PasoFichas says, and the icon then
      // sits 4 pixels right of the hand's start instead of 4 left.
      return {d.FichasDePie[4] ? (s - 1) * 44 + d.InicioMano[4] + 4
                               : (s - 1) * paso + d.InicioMano[4] - 4,
              d.AltoMesa - 33};
  }
}

}  // namespace

void DibujaIcono(VentanaMesa& mesa, int x, int y, int celdaX) {
  // A cell outside 0 to 296 draws nothing and refreshes nothing.
  if (celdaX < 0 || celdaX > 296) return;
  DibujaIconoVario(mesa.Lienzo(), x, y, celdaX);
  RefrescaZona(mesa, x, y, 32, 32);
}

std::string TextoTiempoTurno(int segundos) {
  // Negative input reads as 0; 125 seconds give "2:05".
  const int t = std::max(0, segundos);
  const int resto = t % 60;
  return std::to_string(t / 60) + ":" + (resto < 10 ? "0" : "") + std::to_string(resto);
}

std::string TextoTiempoEspera(int segundos) {
  // After the leading spaces, 125 seconds give "Tiempo de espera: 2 minutos y 5 segundos."; under
  // a minute the minutes are left out, and exactly 1 minute takes the singular.
  const int m = segundos / 60, s = segundos - 60 * m;
  std::string texto = "            Tiempo de espera: ";
  if (m != 0) texto += std::to_string(m) + (m == 1 ? " minuto y " : " minutos y ");
  return texto + std::to_string(s) + " segundos.";
}

void MuestraTurno(VentanaMesa& mesa) {
  Juego& juego = mesa.juego();
  const auto& p = juego.partida;
  // Only while a match is on; every call redraws the whole box.
  if (!p.PartidaEnCurso) return;
  PanelImagen& caja = *mesa.Pic_TexTurno;
  // A 79 x 66 box whose top sits 15 pixels above the continue button's top.
  ColocaPanel(caja, 6, mesa.Pic_BotContinuar->y() - 15, 79, 66);
  const int jugador = p.JugadorTurno;
  const bool local = jugador == 4;
  // The local seat 4 gets one fill and border colour and every other value gets another; black top
  // and left lines set the box off.
  caja.RectanguloLleno(0, 0, 79, 66, ColorBgr(local ? 0x008000 : 0x800000));
  caja.Rectangulo(0, 0, 78, 65, ColorBgr(local ? 0x00FF00 : 0xFFFF00));
  caja.Linea(0, 0, 79, 0, ColorBgr(Negro));
  caja.Linea(0, 0, 0, 66, ColorBgr(Negro));
  // On the local seat the texts blink once a second.
  const double ahora = juego.reloj->Segundos();
  // Seats 1 to 3 always show their text, while seat 4 hides it for the first fifth of each clock
  // second, so it blinks; any other seat number leaves the box without text.
  const bool textos = (jugador >= 1 && jugador <= 3) || (local && ahora - std::floor(ahora) > 0.2);
  if (textos) {
    const QFont fuente = FuenteSistema(8.25, true);
    const QRgb tinta = ColorBgr(Amarillo);
    caja.EscribeTexto(10, 2, QStringLiteral("Esperando"), fuente, tinta);
    caja.EscribeTexto(12, 17, QStringLiteral("jugada  de"), fuente, tinta);
    const QString nombre = jugador >= 1 && jugador <= 4
                               ? QString::fromStdString(Recorta(juego.cfg.NombreJugador[jugador]))
                               : QString();
    const QString tiempo = QString::fromStdString(TextoTiempoTurno(SegundosDeEspera(juego)));
    // Name and time are centred in the 79-pixel box by their measured width.
    caja.EscribeTexto((79 - caja.AnchoTexto(nombre, fuente)) / 2, 32, nombre, fuente, tinta);
    caja.EscribeTexto((79 - caja.AnchoTexto(tiempo, fuente)) / 2, 47, tiempo, fuente, tinta);
  }
  caja.show();
  caja.Refresca();
}

void ParpadeaMano(VentanaMesa& mesa) {
  Juego& juego = mesa.juego();
  const int16_t jugador = juego.partida.JugadorTurno;
  if (jugador < 1 || jugador > 4) return;
  // Two blinks: the seat's zone is filled with the table background and shown, then the hand is
  // drawn again; the zone is read from disp after HallaZonaJugador fills it.
  for (int vez = 0; vez < 2; ++vez) {
    HallaZonaJugador(juego, jugador);
    const auto& d = juego.disp;
    mesa.RestauraFondo(d.ZonaX, d.ZonaY, d.AnchoZona, d.AltoZona);
    RefrescaZona(mesa, d.ZonaX, d.ZonaY, d.AnchoZona, d.AltoZona);
    HacePausa(juego, 210);
    DibujaFichasJugador(mesa, jugador);
    HacePausa(juego, 120);
  }
}

void IndicaPaso(VentanaMesa& mesa, int16_t jugador) {
  Juego& juego = mesa.juego();
  if (jugador < 1 || jugador > 4) return;
  // A short pause comes before the first blink; each blink shows the face, plays the pass sound
  // and then redraws the hand over the face to erase it.
  HacePausa(juego, 90);
  for (int vez = 0; vez < 2; ++vez) {
    SituaIndicador(juego, jugador);
    DibujaIcono(mesa, juego.disp.ZonaX, juego.disp.ZonaY, CeldaPaso);
    juego.ui->ReproduceSonido(0, SonidoPasa);
    HacePausa(juego, 290);
    DibujaFichasJugador(mesa, jugador);
    HacePausa(juego, 180);
  }
}

void IndicaPensada(VentanaMesa& mesa) {
  Juego& juego = mesa.juego();
  const auto& p = juego.partida;
  // Nothing happens while the option is off, while a suggestion is being worked out, on a human's
  // move, or while the turn is just starting.
  if (!juego.cfg.IndicadorPensada || p.PideSugerencia || p.JugadaHumana || p.FaseInicioTurno) return;
  const int16_t jugador = p.JugadorTurno;
  if (jugador < 1 || jugador > 4) return;
  const int n = std::min<int>(p.HuecosMano[jugador], MaxHuecos);
  // More tiles in hand means a faster walk: 7 tiles give 150 - 63 = 87 ms per slot.
  const int pausa = 150 - 9 * p.FichasEnMano[jugador];
  int ultimo = 0;
  auto muestra = [&](int s) {
    // Slots whose tile is not in hand are skipped, and the same slot is never shown twice in a
    // row.
    if (p.FichasJugador[jugador][s][CampoEstado] != EnMano || s == ultimo) return;
    ultimo = s;
    const QPoint spot = SpotPensada(juego, jugador, s);
    // Each seat uses its own icon cell, 102 for seat 1 and 198 for seat 4; redrawing the hand
    // afterwards erases the icon.
    DibujaIcono(mesa, spot.x(), spot.y(), 32 * jugador + 70);
    HacePausa(juego, pausa);
    DibujaFichasJugador(mesa, jugador);
  };
  // The walk goes out to the last slot, back to the first and out again: with n = 3 the slots go 1
  // 2 3 2 1 2 3.
  for (int s = 1; s <= n; ++s) muestra(s);
  for (int s = n - 1; s >= 1; --s) muestra(s);
  for (int s = 2; s <= n; ++s) muestra(s);
}

PanelImagen& PanelEspera(VentanaMesa& mesa) {
  // The panel is a child of the window, which owns it; later calls return the one already built.
  if (auto* hecho = mesa.findChild<PanelImagen*>(QString::fromLatin1(NombrePanelEspera)))
    return *hecho;
  auto* panel = new PanelImagen(&mesa);
  panel->setObjectName(QString::fromLatin1(NombrePanelEspera));
  panel->ColorFondo(ColorBgr(GrisPanel));
  auto* titulo = new QLabel(panel);
  titulo->setObjectName(QStringLiteral("Tex_Titulo"));
  titulo->setAlignment(Qt::AlignCenter);
  titulo->setFont(FuenteSistema(12, true));
  ColoresEtiqueta(*titulo, 0x0000FF, GrisPanel);
  auto* mensaje = new QLabel(panel);
  mensaje->setObjectName(QStringLiteral("Tex_Mensaje"));
  mensaje->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  mensaje->setWordWrap(true);
  mensaje->setFont(FuenteSistema(9.75));
  ColoresEtiqueta(*mensaje, 0xFF0000, GrisPanel);
  // It starts hidden, so MuestraEspera treats its first call as a new wait and lays it out.
  panel->hide();
  return *panel;
}

void MuestraEspera(VentanaMesa& mesa, const std::string& titulo, std::string mensaje,
                   int16_t lineas) {
  Juego& juego = mesa.juego();
  auto& d = juego.disp;
  PanelImagen& panel = PanelEspera(mesa);
  // A panel not on show is a new wait: its first call always draws.
  if (panel.isHidden()) d.SegundosMostrados = -1;
  const int segundos = SegundosDeEspera(juego);
  // Nothing is redrawn until the whole-second count moves past the one last shown.
  if (segundos <= d.SegundosMostrados) return;
  d.SegundosMostrados = segundos;
  // The running time is added as the message's last line.
  mensaje += SaltoLinea + TextoTiempoEspera(segundos);
  // Layout and placement happen only when a wait starts, with at least one line reserved; later
  // calls only replace the texts.
  if (panel.isHidden()) {
    DisponePanelEspera(mesa, panel, std::max<int>(lineas, 1));
    panel.show();
    panel.raise();
  }
  QString texto = QString::fromStdString(mensaje);
  // Line breaks written as carriage return plus line feed become single newlines for the label.
  texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  Etiqueta(panel, "Tex_Titulo")->setText(QString::fromStdString(titulo));
  Etiqueta(panel, "Tex_Mensaje")->setText(texto);
  // repaint draws at once instead of queuing an update.
  panel.repaint();
}

void OcultaEspera(VentanaMesa& mesa) {
  PanelImagen& panel = PanelEspera(mesa);
  panel.hide();
  // Reset so the next wait's first call draws.
  mesa.juego().disp.SegundosMostrados = -1;
}

void MuestraEleccionSalida(VentanaMesa& mesa) {
  Juego& juego = mesa.juego();
  const auto& d = juego.disp;
  // The analysis window's visibility is saved only on the first call of a showing; a repeated call
  // would otherwise save the hidden state this code set itself.
  if (!mesa.property(PropiedadCajaSalida).isValid()) {
    mesa.setProperty(PropiedadAnalisis, !mesa.Pic_Analisis->isHidden());
    mesa.Pic_Analisis->hide();
  }
  // The 281 x 61 box sits at the zone already placed in ZonaX and ZonaY; its rectangle is kept for
  // hiding.
  const QRect caja(d.ZonaX, d.ZonaY, 281, 61);
  mesa.setProperty(PropiedadCajaSalida, caja);
  const int x = caja.x(), y = caja.y();
  // A 280 x 60 filled box with a one-pixel black shadow line along its bottom and right.
  mesa.RectanguloLleno(x, y, 280, 60, qRgb(0, 128, 0));
  mesa.Rectangulo(x, y, x + 279, y + 59, qRgb(0, 255, 0));
  mesa.Linea(x, y + 60, x + 281, y + 60, ColorBgr(Negro));
  mesa.Linea(x + 280, y, x + 280, y + 60, ColorBgr(Negro));
  mesa.EscribeTexto(x + 30, y + 20, QStringLiteral("Elija el jugador que va a salir"),
                    FuentePixeles(QStringLiteral("Arial"), 12, true), ColorBgr(Blanco));
  RefrescaZona(mesa, x, y, 281, 61);
}

void OcultaEleccionSalida(VentanaMesa& mesa) {
  const QVariant guardada = mesa.property(PropiedadCajaSalida);
  if (!guardada.isValid()) return;
  // The box's own place: the table's work values may have moved meanwhile.
  const QRect caja = guardada.toRect();
  mesa.RestauraFondo(caja.x(), caja.y(), caja.width(), caja.height());
  // The analysis window gets back the visibility it had before the box, and both properties are
  // cleared so the next showing saves afresh.
  mesa.Pic_Analisis->setVisible(mesa.property(PropiedadAnalisis).toBool());
  mesa.setProperty(PropiedadCajaSalida, QVariant());
  mesa.setProperty(PropiedadAnalisis, QVariant());
  RefrescaZona(mesa, caja.x(), caja.y(), caja.width(), caja.height());
}

}  // namespace quirvano
