/*
 * Draws the record windows' shared pictures and reports with QPainter. Three images (the notebook
 * page, its digit strip and the folder strip) are painted on first request and kept in function
 * statics. Report strokes go through one dispatcher that handles lines and boxes itself. It lets a
 * caller-supplied writer place the texts, either at their given point or one character per fixed
 * cell after shrinking the font until every letter fits. The rest builds record buttons from the
 * button sheet and centres windows.
 */
#include "records/dibujos_registros.h"

#include <QPainter>
#include <QFontMetrics>
#include <QPainterPath>
#include <functional>

#include "engine/sonidos_cursores.h"
#include "platform/pantalla.h"
#include "toolkit/cursores.h"
#include "toolkit/fuentes.h"
#include "toolkit/hojas.h"

namespace quirvano {

namespace {

// The source y in the button sheet from which CreaBotonRegistro copies each face.
constexpr int FilaCarasDialogo = 49;
const QColor TintaAzul(0x10, 0x30, 0xC0);
const QColor Renglon(0x9C, 0xC4, 0xE8);
const QColor Margen(0xE0, 0x70, 0x70);

QFont Manuscrita(int pixeles, bool negrita = false) {
  // The pixel height becomes points at 96 per inch before FuentePixeles: 16 pixels give 12 points.
  QFont fuente = FuentePixeles(QStringLiteral("Times New Roman"), pixeles * 72.0 / 96.0, negrita);
  fuente.setItalic(true);
  return fuente;
}

QImage CreaPaginaCuaderno() {
  QImage imagen(290, 107, QImage::Format_RGB32);
  // The grey fill is what shows outside the sheet and its shadow.
  imagen.fill(QColor(0xC0, 0xC0, 0xC0));
  QPainter p(&imagen);
  // The sheet, with a soft shadow on its right and lower edges.
  p.fillRect(4, 10, 282, 92, QColor(0x80, 0x80, 0x80));
  p.fillRect(2, 8, 282, 92, QColor(0xFC, 0xFC, 0xF4));
  // Spiral binding along the top.
  for (int x = 12; x < 280; x += 14) {
    p.setPen(QPen(QColor(0x40, 0x40, 0x48), 1));
    p.setBrush(QColor(0xC8, 0xC8, 0xD0));
    p.drawEllipse(x, 1, 6, 12);
    p.setBrush(QColor(0x50, 0x50, 0x58));
    p.drawEllipse(x + 1, 11, 4, 4);
  }
  // The head: "Partida a ___ puntos".
  p.setPen(QColor(0x20, 0x20, 0x20));
  p.setFont(Manuscrita(16, true));
  // The two texts end at x 143 and start at 194, leaving the space between them empty.
  p.drawText(QRect(48, 38, 96, 21), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Partida a"));
  p.drawText(QRect(194, 38, 86, 21), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("puntos"));
  // Column heads over the ruled columns.
  p.setFont(Manuscrita(13, true));
  p.drawText(QRect(16, 64, 40, 16), Qt::AlignCenter, QStringLiteral("Mano"));
  p.drawText(QRect(57, 64, 82, 16), Qt::AlignCenter, QStringLiteral("Sale"));
  p.drawText(QRect(140, 64, 78, 16), Qt::AlignCenter, QStringLiteral("Nosotros"));
  p.drawText(QRect(219, 64, 64, 16), Qt::AlignCenter, QStringLiteral("Ellos"));
  p.setPen(QPen(Renglon, 1));
  p.drawLine(3, 82, 283, 82);
  // One ruled row, 83-97, whose rule closes it at the bottom.
  p.drawLine(3, 97, 283, 97);
  p.setPen(QPen(Margen, 1));
  // Each margin rule falls on the pixel just left of the second, third and fourth column heads'
  // boxes.
  for (int x : {56, 139, 218}) p.drawLine(x, 62, x, 97);
  return imagen;
}

QImage CreaCifrasCuaderno() {
  QImage imagen(140, 14, QImage::Format_RGB32);
  // Filled with the page's own paper colour so a digit cell laid on the page shows no box.
  imagen.fill(QColor(0xFC, 0xFC, 0xF4));
  QPainter p(&imagen);
  p.setPen(TintaAzul);
  p.setFont(Manuscrita(15, true));
  for (int d = 0; d <= 9; ++d)
    p.drawText(QRect(14 * d, -2, 14, 17), Qt::AlignCenter, QString::number(d));
  return imagen;
}

QImage CreaTiraCarpeta() {
  QImage imagen(51, 42, QImage::Format_RGB32);
  imagen.fill(Qt::white);
  QPainter p(&imagen);
  // Off so each one-pixel band of the spine keeps its exact colour.
  p.setRenderHint(QPainter::Antialiasing, false);
  const QColor lomo(0x20, 0x40, 0xA0), lomoClaro(0x40, 0x68, 0xC8), lomoOscuro(0x10, 0x20, 0x60);
  // Spine, rows 2-41 on the left: the band repeated down the folder's height.
  // It stays left of x 15, where the page's ruled frame begins.
  for (int y = 2; y <= 41; ++y) {
    p.setPen(lomoClaro);
    p.drawLine(0, y, 1, y);
    p.setPen(lomo);
    p.drawLine(2, y, 8, y);
    p.setPen(lomoOscuro);
    p.drawLine(9, y, 10, y);
  }
  // A ring clip through the page's margin, once per band.
  p.setPen(QPen(QColor(0x60, 0x60, 0x60), 1));
  p.setBrush(QColor(0xD8, 0xD8, 0xE0));
  p.drawRoundedRect(3, 9, 10, 6, 2, 2);
  p.setBrush(QColor(0x90, 0x90, 0x98));
  p.drawEllipse(10, 10, 3, 3);
  // The page's right edge with its shadow.
  p.setPen(QColor(0x80, 0x80, 0x80));
  p.drawLine(47, 0, 47, 41);
  p.setPen(QColor(0xC0, 0xC0, 0xC0));
  p.drawLine(48, 0, 48, 41);
  p.drawLine(49, 0, 50, 41);
  // The curled corners, rows 25-41: the page turned up at each bottom corner.
  const QColor doblez(0xE8, 0xE0, 0xB8), sombra(0x90, 0x88, 0x60);
  QPainterPath izquierda;
  izquierda.moveTo(11, 41);
  izquierda.lineTo(11, 27);
  izquierda.quadTo(15, 38, 27, 41);
  p.setPen(sombra);
  p.setBrush(doblez);
  p.drawPath(izquierda);
  p.fillRect(26, 25, 21, 17, Qt::white);
  p.setPen(QColor(0x80, 0x80, 0x80));
  p.drawLine(47, 25, 47, 41);
  QPainterPath derecha;
  derecha.moveTo(47, 27);
  derecha.lineTo(47, 41);
  derecha.lineTo(31, 41);
  derecha.quadTo(44, 38, 47, 27);
  p.setPen(sombra);
  p.setBrush(doblez);
  p.drawPath(derecha);
  return imagen;
}

using EscritorTexto = std::function<void(const Trazo&, QRgb)>;

void PintaConEscritor(PanelImagen& panel, const Trazos& trazos, const EscritorTexto& escribe) {
  for (const Trazo& t : trazos) {
    const QRgb color = ColorBgr(t.Color);
    switch (t.Tipo) {
      case TipoTrazo::Texto:
        escribe(t, color);
        break;
      case TipoTrazo::Linea:
        panel.Linea(t.x1, t.y1, t.x2, t.y2, color, t.Grosor);
        break;
      case TipoTrazo::Caja:
        panel.Rectangulo(t.x1, t.y1, t.x2, t.y2, color, t.Grosor);
        break;
      case TipoTrazo::CajaLlena:
        // Box corners are inclusive, so x1 10 and x2 19 give a width of 10.
        panel.RectanguloLleno(t.x1, t.y1, t.x2 - t.x1 + 1, t.y2 - t.y1 + 1, color);
        break;
    }
  }
}

// The letters and digits a report can show (names are Windows-1252): the
// glyphs that must not run into their neighbours. Signs such as "_" join
// their neighbours by design and are left out.
const QString& LetrasDeInforme() {
  // Built once: the ten digits, each of A to Z with its lower case 32 above it, and 0xC0 to 0xFF
  // without 0xD7 and 0xF7, 124 characters in all.
  static const QString letras = [] {
    QString todas = QStringLiteral("0123456789");
    for (char16_t c = u'A'; c <= u'Z'; ++c) {
      todas += QChar(c);
      todas += QChar(static_cast<char16_t>(c + 32));
    }
    for (char16_t c = 0xC0; c <= 0xFF; ++c)
      if (c != 0xD7 && c != 0xF7) todas += QChar(c);
    return todas;
  }();
  return letras;
}

// Whether every letter and digit keeps its ink inside a cell of `celda` pixels.
bool CabenEnCeldas(const QFont& fuente, int celda) {
  const QFontMetrics medidas(fuente);
  for (const QChar letra : LetrasDeInforme()) {
    const QRect tinta = medidas.boundingRect(letra);
    // The bounding rectangle is measured from the pen position, so ink left of 0, or at celda and
    // beyond, would spill into a neighbouring cell.
    if (tinta.left() < 0 || tinta.right() >= celda) return false;
  }
  return true;
}

QFont FuenteQueCabe(QFont fuente, int celda) {
  // Shrinks one pixel at a time and stops at 6 pixels even if some glyph still overflows.
  while (fuente.pixelSize() > 6 && !CabenEnCeldas(fuente, celda))
    fuente.setPixelSize(fuente.pixelSize() - 1);
  return fuente;
}

}  // namespace

void PintaTrazos(PanelImagen& panel, const Trazos& trazos, const QFont& fuente) {
  QFont negrita = fuente;
  negrita.setBold(true);
  PintaConEscritor(panel, trazos, [&](const Trazo& t, QRgb color) {
    panel.EscribeTexto(t.x1, t.y1, QString::fromStdString(t.Texto), t.Negrita ? negrita : fuente, color);
  });
}

QFont FuenteInforme(double puntos) { return FuentePixeles(QStringLiteral("Courier New"), puntos); }

void PintaTrazosEnCeldas(PanelImagen& panel, const Trazos& trazos, const QFont& fuente, int celda) {
  QFont negrita = fuente;
  negrita.setBold(true);
  // The regular and bold faces shrink separately, so the bold face may end smaller.
  const QFont regular = FuenteQueCabe(fuente, celda);
  negrita = FuenteQueCabe(negrita, celda);
  PintaConEscritor(panel, trazos, [&](const Trazo& t, QRgb color) {
    const QString texto = QString::fromStdString(t.Texto);
    const QFont& f = t.Negrita ? negrita : regular;
    // A space is not drawn but its cell still counts: "Ab c" with cells of 7 puts c at x1 + 21.
    for (qsizetype k = 0; k < texto.size(); ++k)
      if (!texto[k].isSpace())
        panel.EscribeTexto(t.x1 + static_cast<int>(k) * celda, t.y1, QString(texto[k]), f, color);
  });
}

PanelImagen* CreaBotonRegistro(Juego& juego, QWidget* padre, const char* nombre, int caraX,
                               const QString& consejo) {
  auto* boton = new PanelImagen(padre);
  boton->setObjectName(QString::fromLatin1(nombre));
  boton->setToolTip(consejo);
  boton->resize(48, 48);
  // Copies the 48 x 48 face at (caraX, FilaCarasDialogo) of the button sheet.
  boton->Copia(0, 0, 48, 48, Hojas().BmpBoton, caraX, FilaCarasDialogo);
  CambiaCursor(juego, boton, CursorMano);
  return boton;
}

const QImage& PaginaCuaderno() {
  static const QImage imagen = CreaPaginaCuaderno();
  return imagen;
}

const QImage& CifrasCuaderno() {
  static const QImage imagen = CreaCifrasCuaderno();
  return imagen;
}

const QImage& TiraCarpeta() {
  static const QImage imagen = CreaTiraCarpeta();
  return imagen;
}

void CentraEnPantalla(QWidget& ventana) {
  const QSize pantalla = TamanoPantalla();
  // Integer halves; a window wider or taller than the screen gets a negative position.
  ventana.move((pantalla.width() - ventana.width()) / 2, (pantalla.height() - ventana.height()) / 2);
}

}  // namespace quirvano
