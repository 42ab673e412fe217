#pragma once
// Small drawing helpers shared by every picture of the generator: exact
// pixels for what the game copies and compares, bevels in the style of the
// game's keys, and the transfer of a drawn sprite into a picture and a mask.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPoint>
#include <QRect>
#include <QString>

namespace quirvano::generador {

// Black as the sprites use it inside a shape. Pure black marks "outside the
// shape" in a masked picture, so a dark line of a sprite is a hair lighter.
inline constexpr QRgb CasiNegro = 0xFF101010;
inline constexpr QRgb Blanco = 0xFFFFFFFF;
inline constexpr QRgb Negro = 0xFF000000;
inline constexpr QRgb GrisControl = 0xFFC0C0C0;
inline constexpr QRgb GrisSombra = 0xFF808080;
inline constexpr QRgb GrisOscuro = 0xFF404040;

// An opaque RGB32 surface filled with one colour.
QImage Lienzo(int ancho, int alto, QRgb fondo);
// A surface with transparency for drawing a sprite or a cursor.
QImage LienzoTransparente(int ancho, int alto);

void Rellena(QImage& imagen, const QRect& zona, QRgb color);
void PintaPunto(QImage& imagen, int x, int y, QRgb color);
void LineaHorizontal(QImage& imagen, int x1, int x2, int y, QRgb color);
void LineaVertical(QImage& imagen, int x, int y1, int y2, QRgb color);
// A disc with hard edges: a pixel belongs to it when its centre lies inside.
void DiscoNitido(QImage& imagen, double cx, double cy, double radio, QRgb color);

// A one-pixel frame, light on the top and left edges and dark on the others.
void Marco(QImage& imagen, const QRect& zona, QRgb luz, QRgb sombra);
// The two-pixel frame of a raised key, or of a pushed one when hundido.
void Bisel(QImage& imagen, const QRect& zona, bool hundido);
// A vertical gradient between two colours over the whole rectangle.
void Degradado(QImage& imagen, const QRect& zona, QColor arriba, QColor abajo);

// Copies a drawn sprite (its shape is where it is at least half opaque) into
// a sheet: the picture cell gets the sprite's colours inside the shape and
// pure black outside it, the mask cell black inside and white outside, so an
// AND of the mask and an XOR of the picture paints the sprite on anything.
void ColocaSprite(QImage& hoja, QPoint dibujo, QPoint mascara, const QImage& sprite);
// Copies a surface as it is (an opaque face).
void ColocaOpaco(QImage& hoja, QPoint destino, const QImage& cara);

// A painter with smooth edges for the icons and the decorated pictures.
void PreparaPintor(QPainter& pintor);
// Liberation fonts at a pixel size; without smoothing when nitida.
QFont Fuente(const QString& familia, int pixeles, bool negrita, bool nitida = false);

// Fills and outlines a path: the outline is how the icons stay legible on
// any background.
void PintaFigura(QPainter& pintor, const QPainterPath& figura, const QBrush& relleno,
                 QColor contorno, double grosor = 1.0);

}  // namespace quirvano::generador
