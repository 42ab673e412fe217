/*
 * Writes each active seat's name beside its hand. DibujaNombres chooses per seat from FichasDePie.
 * A standing hand gets a strip refilled from Pic_Marmol at the point FranjaDePie gives; a lying
 * hand gets a 50 x 14 box from CajaNombre, restored from the table background. In colour mode the
 * strip or box is filled with the seat's colour before NombreDePie or NombreEnCaja writes the
 * letters. All positions come from the hand extents CalculaPosicionesManos left in disp.
 */
#include "render/nombres_mesa.h"
#include "toolkit/colores.h"

#include <cmath>

#include "platform/texto_utf8.h"
#include "toolkit/fuentes.h"

namespace quirvano {

namespace {

// At most nine letters of a name are drawn along a standing hand.
constexpr int LargoNombre = 9;

int Redondea(double valor) { return static_cast<int>(std::nearbyint(valor)); }

struct Zona {
  int x, y, ancho, alto;
};

// A standing hand's strip and the point of the clean table its background is
// taken from (three of the four are not the strip's own place).
void FranjaDePie(const Juego& juego, int s, Zona& franja, int& fondoX, int& fondoY) {
  const auto& d = juego.disp;
  // The background point is shifted from the strip: on the left it is taken from x 3 for a strip
  // at 0, on the right from 5 pixels inside the strip, and at the bottom from 3 pixels above it.
  switch (s) {
    case 1:
      franja = {0, d.InicioMano[1], 18, d.LargoMano[1] - 2};
      fondoX = 3;
      fondoY = d.InicioMano[1];
      break;
    case 2:
      franja = {d.InicioMano[2], 0, d.LargoMano[2] - 3, 18};
      fondoX = d.InicioMano[2];
      fondoY = 0;
      break;
    case 3:
      franja = {d.AnchoMesa - 18, d.InicioMano[3], 18, d.LargoMano[3] - 2};
      fondoX = d.AnchoMesa - 13;
      fondoY = d.InicioMano[3];
      break;
    default:
      franja = {d.InicioMano[4], d.AltoMesa - 22, d.LargoMano[4] - 3, 18};
      fondoX = d.InicioMano[4];
      fondoY = d.AltoMesa - 25;
      break;
  }
}

// Every box is 50 x 14. On the side seats it sits 28 pixels before the hand's start; on the top
// and bottom seats it sits just past the hand's end.
Zona CajaNombre(const Juego& juego, int s) {
  const auto& d = juego.disp;
  switch (s) {
    case 1:
      return {0, d.InicioMano[1] - 28, 50, 14};
    case 2:
      return {d.FinMano[2] + 1, 13, 50, 14};
    case 3:
      return {d.LineaMano[3] - 8, d.InicioMano[3] - 28, 50, 14};
    default:
      return {d.FinMano[4] + 19, d.AltoMesa - 28, 50, 14};
  }
}

// The name spread along a standing hand, centred on the whole side of the table.
void NombreDePie(VentanaMesa& mesa, int s, const QString& nombre, QRgb tinta) {
  const auto& d = mesa.juego().disp;
  const QFont fuente = FuentePixeles(QStringLiteral("Arial"), 9, true);
  const int lado = (s == 1 || s == 3) ? d.AltoMesa : d.AnchoMesa;
  const int letras = static_cast<int>(Utf8AUtf32(Recorta(nombre.toStdString())).size());
  // Centring counts the code points of the trimmed name at 16 pixels each. On a side 480 tall, 5
  // letters start at round((480 - 80) / 2) = 200.
  const int base = Redondea((lado - 16.0 * letras) / 2.0);
  // The loop stops at nine or at nombre.size(), which counts UTF-16 units of the untrimmed name.
  for (int i = 1; i <= LargoNombre && i <= nombre.size(); ++i) {
    const QString letra = nombre.mid(i - 1, 1);
    const double w = mesa.AnchoTexto(letra, fuente);
    const int paso = base + 16 * (i - 1);
    double x = 0, y = 0;
    switch (s) {
      case 1:
        // On the side seats each letter is centred in a 10-pixel column. On the top and bottom
        // seats its centre falls 10 pixels past its step.
        x = (10 - w) / 2 + 3;
        y = paso;
        break;
      case 3:
        x = (10 - w) / 2 + d.AnchoMesa - 13;
        y = paso;
        break;
      case 2:
        x = paso + 10 - w / 2;
        y = 1;
        break;
      default:
        x = paso + 10 - w / 2;
        y = d.AltoMesa - 21;
        break;
    }
    mesa.EscribeTexto(Redondea(x), Redondea(y), letra, fuente, tinta);
  }
}

// The name in the small box of a hand lying flat, cut to fit 49 pixels.
void NombreEnCaja(VentanaMesa& mesa, int s, QString nombre, QRgb tinta) {
  const auto& d = mesa.juego().disp;
  const QFont fuente = FuentePixeles(QStringLiteral("Arial"), 8.25, false);
  while (!nombre.isEmpty() && mesa.AnchoTexto(nombre, fuente) > 49) nombre.chop(1);
  const int w = mesa.AnchoTexto(nombre, fuente);
  // The rounding comes before the integer halving: a width of 30 gives 22 / 2 = 11, and a width of
  // 31 gives 21 / 2 = 10.
  const int margen = Redondea(52.0 - w) / 2;
  int x = 0, y = 0;
  switch (s) {
    case 1:
      x = margen;
      y = d.InicioMano[1] - 28;
      break;
    case 2:
      // One pixel left of the other seats' rule, as the game always drew it.
      x = d.FinMano[2] + margen;
      y = 13;
      break;
    case 3:
      x = d.LineaMano[3] - 8 + margen;
      y = d.InicioMano[3] - 28;
      break;
    default:
      x = d.FinMano[4] + 19 + margen;
      y = d.AltoMesa - 28;
      break;
  }
  mesa.EscribeTexto(x, y, nombre, fuente, tinta);
}

}  // namespace

void DibujaNombres(VentanaMesa& mesa) {
  const Juego& juego = mesa.juego();
  const auto& cfg = juego.cfg;
  const bool colores = cfg.ColorearFichas != Falso;
  // The name is black when it sits over the seat colours and yellow over the bare table.
  const QRgb tinta = ColorBgr(colores ? Negro : Amarillo);
  for (int s = 1; s <= 4; ++s) {
    // Only seats whose EstadoJugador is 1 are touched; every other seat keeps what is drawn there.
    if (cfg.EstadoJugador[s] != 1) continue;
    const QString nombre = QString::fromStdString(cfg.NombreJugador[s]);
    const QRgb color = ColorBgr(juego.tablas.ColorJugador[s]);
    if (juego.disp.FichasDePie[s]) {
      Zona franja{};
      int fondoX = 0, fondoY = 0;
      FranjaDePie(juego, s, franja, fondoX, fondoY);
      mesa.Copia(franja.x, franja.y, franja.ancho, franja.alto, mesa.Pic_Marmol, fondoX, fondoY);
      if (colores) mesa.RectanguloLleno(franja.x, franja.y, franja.ancho, franja.alto, color);
      NombreDePie(mesa, s, nombre, tinta);
    } else {
      const Zona caja = CajaNombre(juego, s);
      mesa.RestauraFondo(caja.x, caja.y, caja.ancho, caja.alto);
      if (colores) mesa.RectanguloLleno(caja.x, caja.y, caja.ancho, caja.alto, color);
      NombreEnCaja(mesa, s, nombre, tinta);
    }
  }
}

}  // namespace quirvano
