/*
 * Shows the history file in a drawn ring-bound folder on Pic_Carpeta, either as match records (two
 * lines each, taken newest first from the file) or as the summaries that ConstruyeResumenes builds
 * from the file on request. Both views page through a vector of rows using one shared index,
 * primeraFila_, in steps of FilasPaginaHistorico. SentidoPagina decides which curled bottom corner
 * turns the page. PulsaCarpeta moves primeraFila_, DibujaPagina redraws the current view, and
 * MueveCarpeta keeps the pointer in step. Switching to the summaries is one-way: the button hides
 * itself, and there is no path back to the records.
 */
#include "records/ventana_historico.h"

#include <QKeyEvent>
#include <cmath>

#include "engine/sonidos_cursores.h"
#include "platform/panel_imagen.h"
#include "records/dibujos_registros.h"
#include "records/historial.h"
#include "toolkit/controles.h"
#include "toolkit/cursores.h"
#include "toolkit/fuentes.h"
#include "toolkit/mensajes.h"
#include "toolkit/sonidos.h"

namespace quirvano {

namespace {

constexpr int AnchoVentana = 483, AltoVentana = 463;
constexpr int W = 365, H = 289;  // the folder panel
constexpr int AltoLinea = 14;     // one text line of the folder's font
constexpr int16_t CursorPasaPagina = 7;
constexpr int16_t AyudaPartidas = 2183, AyudaResumenes = 2185;

constexpr uint32_t Negro = 0x000000, Azul = 0xFF0000, Rojo = 0x0000FF, VerdeClaro = 0x00FF00,
                   Verde = 0x008000, Blanco = 0xFFFFFF, Gris = 0x808080;

// Every text in the folder uses this Arial 8.25 pixel face; only bold and italic vary.
QFont FuenteCarpeta(bool negrita, bool cursiva) {
  QFont fuente = FuentePixeles(QStringLiteral("Arial"), 8.25, negrita);
  fuente.setItalic(cursiva);
  return fuente;
}

}  // namespace

VentanaHistorico::VentanaHistorico(Juego& juego, QWidget* mesa)
    : QDialog(mesa, Qt::Dialog | Qt::FramelessWindowHint),
      Pic_Carpeta(new PanelImagen(this)),
      Pic_BotAyuda(CreaBotonRegistro(juego, this, "Pic_BotAyuda", 294,
                                     QStringLiteral("Ayuda sobre Histórico de partidas"))),
      Pic_BotHisTt(CreaBotonRegistro(juego, this, "Pic_BotHisTt", 392,
                                     QStringLiteral("Resúmenes del Histórico de partidas"))),
      Pic_BotSalir(CreaBotonRegistro(juego, this, "Pic_BotSalir", 343,
                                     QStringLiteral("Salir del Histórico de partidas"))),
      juego_(juego),
      mesa_(mesa) {
  setModal(true);
  setWindowTitle(QStringLiteral("Fichero Histórico de resultados"));
  CambiaCursor(juego_, mesa_, CursorNormal);
  setFixedSize(AnchoVentana, AltoVentana);
  CentraEnPantalla(*this);

  auto* fondo = new PanelImagen(this);
  fondo->setGeometry(0, 0, AnchoVentana, AltoVentana);
  fondo->ColorFondo(ColorBgr(ColorBaseControl));
  fondo->lower();
  DibujaBordeVentana(*fondo);

  Pic_Carpeta->setObjectName(QStringLiteral("Pic_Carpeta"));
  Pic_Carpeta->setGeometry(59, 42, W, H);
  Pic_Carpeta->ColorFondo(ColorBgr(Blanco));
  Pic_BotAyuda->move(14, AltoVentana - 60);
  Pic_BotSalir->move(AnchoVentana - 62, AltoVentana - 60);
  Pic_BotHisTt->move(AnchoVentana / 2 - 24, AltoVentana - 62);

  // Rows are read once here, so the record pages show the file as it was when the window opened.
  datos_ = OrdenaRecientesPrimero(LeeHistorico(juego_));
  // With an empty history the summaries button shows the forbidden pointer, and PulsaResumenes
  // refuses it on the same test.
  cursorResumenes_ = datos_.empty() ? CursorProhibido : CursorMano;
  CambiaCursor(juego_, Pic_BotHisTt, cursorResumenes_);
  ListaPartidas();

  connect(Pic_BotHisTt, &PanelImagen::Pulsado, this, [this] { PulsaResumenes(); });
  connect(Pic_BotAyuda, &PanelImagen::Pulsado, this, [this] { PulsaAyuda(); });
  connect(Pic_BotSalir, &PanelImagen::Pulsado, this, [this] { PulsaSalir(); });
  connect(Pic_Carpeta, &PanelImagen::Pulsado, this,
          [this](int x, int y, Qt::MouseButton, Qt::KeyboardModifiers) { PulsaCarpeta(x, y); });
  connect(Pic_Carpeta, &PanelImagen::Movido, this,
          [this](int x, int y, Qt::MouseButtons, Qt::KeyboardModifiers) { MueveCarpeta(x, y); });
}

int16_t VentanaHistorico::TemaAyuda() const {
  // The summaries button is hidden only by PulsaResumenes, so a hidden button means the summaries
  // view is up.
  return Pic_BotHisTt->isHidden() ? AyudaResumenes : AyudaPartidas;
}

void VentanaHistorico::keyPressEvent(QKeyEvent* evento) {
  // Only the exit button closes the window.
  evento->accept();
}

// Redraws whichever view is active at the current primeraFila_; called after each page turn.
void VentanaHistorico::DibujaPagina() {
  if (vistaPartidas_)
    ListaPartidas();
  else
    ListaTotales();
}

void VentanaHistorico::ListaPartidas() {
  PanelImagen& c = *Pic_Carpeta;
  c.Limpia();
  const QImage& tira = TiraCarpeta();
  c.Copia(0, 0, tira.width(), tira.height(), tira, 0, 0);
  // The folder is built from its strip: corners at the bottom, spine and
  // rings down the left, and the page's right edge copied to the right.
  QImage copia = c.Lienzo().copy();
  // All three copies read from a snapshot, so they take the strip as it was before this step. The
  // ring segment at rows 2..24 is repeated at y = 25, 48, … 232 (ten times), then a shorter piece
  // closes at 255.
  c.Copia(0, 272, 51, 17, copia, 0, 25);
  for (int y = 25; y <= 232; y += 23) c.Copia(0, y, 51, 23, copia, 0, 2);
  c.Copia(0, 255, 51, 17, copia, 0, 2);
  // A fresh snapshot is needed so the right edge copies the left columns as they now stand, rings
  // included. Columns 26..50 are then blanked to white.
  copia = c.Lienzo().copy();
  c.Copia(340, 0, 25, H, copia, 26, 0);
  c.RectanguloLleno(26, 0, 25, H, ColorBgr(Blanco));
  c.Linea(26, 0, 340, 0, ColorBgr(Gris));
  c.Linea(26, 288, 340, 288, ColorBgr(Gris));

  c.Rectangulo(15, 5, W - 5, H - 17, ColorBgr(Rojo));
  c.Linea(15, 20, W - 5, 20, ColorBgr(Rojo));
  c.Linea(85, 5, 85, H - 17, ColorBgr(Rojo));
  c.Linea(292, 5, 292, H - 17, ColorBgr(Rojo));
  // Rules fall at y = 50, 82, … 242, seven lines between eight records. Each record uses 14 + 14 +
  // 4 = 32 pixels, starting at y = 21.
  for (int y = 50; y <= 270; y += 32) c.Linea(16, y, W - 5, y, ColorBgr(VerdeClaro));

  c.EscribeTexto(18, 6,
                 QStringLiteral("Fecha / Hora           Ganadores / Perdedores                  Tantos"),
                 FuenteCarpeta(true, false), ColorBgr(Negro));
  const QFont fuente = FuenteCarpeta(false, true);
  const QRgb azul = ColorBgr(Azul);
  auto centrado = [&](int y, const std::string& texto) {
    const QString q = QString::fromStdString(texto);
    // x = 325 lies roughly midway between the column rule at 292 and the frame's right side at
    // 360, so each score is centred in the scores column.
    c.EscribeTexto(static_cast<int>(325 - c.AnchoTexto(q, fuente) / 2), y, q, fuente, azul);
  };
  int y = 21;
  for (int i = primeraFila_; i < primeraFila_ + FilasPaginaHistorico && i < static_cast<int>(datos_.size()); ++i) {
    const PartidaDescrita d = DescribePartida(datos_[static_cast<std::size_t>(i)]);
    c.EscribeTexto(22, y, QString::fromStdString(d.Fecha), fuente, azul);
    c.EscribeTexto(90, y, QString::fromStdString(d.Ganadores), fuente, azul);
    centrado(y, d.TantoGanadores);
    y += AltoLinea;
    c.EscribeTexto(35, y, QString::fromStdString(d.Hora), fuente, azul);
    c.EscribeTexto(90, y, QString::fromStdString(d.Perdedores), fuente, azul);
    centrado(y, d.TantoPerdedores);
    y += AltoLinea + 4;
  }
  c.update();
}

void VentanaHistorico::ListaTotales() {
  PanelImagen& c = *Pic_Carpeta;
  // Guards against an empty summary list: with no rows, nothing is drawn.
  if (primeraFila_ < 0 || primeraFila_ >= static_cast<int>(totales_.size())) return;
  // The page's type comes from its first row. This holds because each summary is padded to whole
  // pages, so a page never mixes two types.
  const int tipo = totales_[static_cast<std::size_t>(primeraFila_)].Tipo;
  // Only the inside of the page is cleared; the rings, edges and bottom band with the turning
  // corners stay as ListaPartidas drew them.
  c.RectanguloLleno(15, 5, W - 19, H - 21, ColorBgr(Blanco));

  const QFont negrita = FuenteCarpeta(true, false);
  const QString titulo = QString::fromStdString(TituloResumen(tipo));
  c.EscribeTexto((W - c.AnchoTexto(titulo, negrita)) / 2, 15, titulo, negrita, ColorBgr(Verde));
  const bool parejas = tipo >= 3;
  const int izquierda = parejas ? 60 : 90, ancho = parejas ? 260 : 200;
  const int columna = parejas ? 235 : 205, xNombre = parejas ? 80 : 110;
  const int bordeTotal = parejas ? 285 : 255;
  c.Rectangulo(izquierda, 45, izquierda + ancho, 260, ColorBgr(Rojo));
  c.Linea(izquierda, 60, izquierda + ancho, 60, ColorBgr(Rojo));
  c.Linea(columna, 45, columna, 260, ColorBgr(Rojo));
  for (int y = 85; y <= 235; y += 25) c.Linea(izquierda + 1, y, izquierda + ancho, y, ColorBgr(VerdeClaro));
  c.EscribeTexto(70, 46, QString::fromStdString(CabeceraResumen(tipo)), negrita, ColorBgr(Negro));

  const QFont fuente = FuenteCarpeta(false, true);
  int y = 68;
  for (int i = primeraFila_; i < primeraFila_ + FilasPaginaHistorico && i < static_cast<int>(totales_.size()); ++i) {
    const LineaTotales& fila = totales_[static_cast<std::size_t>(i)];
    // Blank padding rows are skipped without advancing y; they come only after a summary's real
    // rows.
    if (fila.Tipo == 0) continue;
    const std::string nombres = parejas ? fila.Nombre1 + " y " + fila.Nombre2 : fila.Nombre1;
    c.EscribeTexto(xNombre, y, QString::fromStdString(nombres), fuente, ColorBgr(Azul));
    const QString total = QString::number(fila.Total);
    // Totals are right-aligned on bordeTotal by subtracting their drawn width.
    c.EscribeTexto(bordeTotal - c.AnchoTexto(total, fuente), y, total, fuente, ColorBgr(Azul));
    y += 25;
  }
  c.update();
}

void VentanaHistorico::PulsaResumenes() {
  if (cursorResumenes_ == CursorProhibido || Pic_BotHisTt->isHidden()) return;
  ReproduceSonido(juego_, 0, SonidoBoton);
  Pic_BotHisTt->hide();
  vistaPartidas_ = false;
  // The summaries are built from a fresh read of the file, not from datos_, whose newest-first
  // order does not matter once rows are sorted by total.
  totales_ = ConstruyeResumenes(LeeHistorico(juego_));
  resumenesListos_ = true;
  // Going back to row 0 is required: an index kept from the record pages could fall outside
  // totales_.
  primeraFila_ = 0;
  ListaTotales();
}

int VentanaHistorico::SentidoPagina(int x, int y) const {
  // Only the bottom 17 pixel rows of the folder (y 272..289) can turn a page.
  if (y < H - 16 || y > H) return 0;
  // With 20 rows, ultimo is 19. From row 0, 0 + 8 <= 19 allows the next page; from row 8, 16 <= 19
  // allows it; from row 16, 24 > 19 refuses it. So the pages start at 0, 8 and 16.
  const int ultimo = static_cast<int>(resumenesListos_ ? totales_.size() : datos_.size()) - 1;
  if (x >= W - 25 && x <= W && primeraFila_ + FilasPaginaHistorico <= ultimo) return 1;
  if (x >= 0 && x <= 25 && primeraFila_ - FilasPaginaHistorico >= 0) return -1;
  return 0;
}

void VentanaHistorico::PulsaCarpeta(int x, int y) {
  const int sentido = SentidoPagina(x, y);
  if (sentido == 0) return;
  ReproduceSonido(juego_, 0, SonidoPagina);
  primeraFila_ += sentido * FilasPaginaHistorico;
  DibujaPagina();
  // The pointer is rechecked at once because the corner just used may no longer turn anything, for
  // example on the last page.
  MueveCarpeta(x, y);
}

void VentanaHistorico::MueveCarpeta(int x, int y) {
  const int16_t estado = SentidoPagina(x, y) != 0 ? CursorPasaPagina : 0;
  // cursorCarpeta_ caches the last state, so the pointer is changed only when the pointer crosses
  // into or out of a turning corner.
  if (estado == cursorCarpeta_) return;
  CambiaCursor(juego_, Pic_Carpeta, estado == CursorPasaPagina ? CursorMano : CursorNormal);
  cursorCarpeta_ = estado;
}

void VentanaHistorico::PulsaAyuda() {
  ReproduceSonido(juego_, 0, SonidoBoton);
  MuestraAyuda(juego_, mesa_, TemaAyuda());
}

void VentanaHistorico::PulsaSalir() {
  ReproduceSonido(juego_, 0, SonidoBoton);
  accept();
}

void AbreHistorico(Juego& juego, QWidget* mesa) {
  // exec blocks until PulsaSalir accepts; the window lives on this stack frame.
  VentanaHistorico ventana(juego, mesa);
  ventana.exec();
}

}  // namespace quirvano
