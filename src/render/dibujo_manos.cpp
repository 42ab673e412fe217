/*
 * Redraws one seat's hand on the table image. DibujaFichasJugador wipes the seat's band back to
 * the table ground, clears the boneyard when it lies on that side, recomputes every hand's layout
 * and rewrites the names. DibujaHuecos then walks the seat's slots through DibujaHueco, which
 * picks each drawing from the slot's state and the visibility settings. HallaZonaJugador must run
 * before the slots are drawn, because DibujaHueco reads the ZonaX and ZonaY it leaves. Every path
 * past the seat check ends with a table refresh.
 */
#include "render/dibujo_manos.h"

#include "platform/operaciones_raster.h"
#include "render/dibujo_fichas.h"
#include "render/monton_mesa.h"
#include "render/nombres_mesa.h"
#include "render/posiciones_manos.h"
#include "toolkit/hojas.h"

namespace quirvano {

namespace {

// Upper bound on the slots walked per hand, whatever HuecosMano holds.
constexpr int MaxHuecos = 21;

// The band wiped before a redraw, from the lines of the layout in force.
QRect Banda(const Juego& juego, int jugador) {
  const auto& d = juego.disp;
  // When EstadoJugador[3] is 2, the horizontal bands of seats 2 and 4 reach 42 pixels further
  // right.
  const int extra = juego.cfg.EstadoJugador[3] == 2 ? 42 : 0;
  switch (jugador) {
    case 1:
      // Side seats span LineaMano[2] to LineaMano[4] down the table; seats 2 and 4 span
      // LineaMano[1] to LineaMano[3] across it, seat 4 taking the bottom 77 rows, the height of a
      // large upright tile.
      return {0, d.LineaMano[2], 50, d.LineaMano[4] - d.LineaMano[2]};
    case 2:
      return {d.LineaMano[1], 0, d.LineaMano[3] - d.LineaMano[1] + extra, 42};
    case 3:
      return {d.LineaMano[3] - 7, d.LineaMano[2], 49, d.LineaMano[4] - d.LineaMano[2]};
    default:
      return {d.LineaMano[1], d.AltoMesa - 77, d.LineaMano[3] - d.LineaMano[1] + extra, 77};
  }
}

// Draws slot k of a hand; a played tile that is not to be seen leaves the bare table.
void DibujaHueco(VentanaMesa& mesa, int jugador, int k) {
  Juego& juego = mesa.juego();
  const auto& p = juego.partida;
  const auto& d = juego.disp;
  const auto& cfg = juego.cfg;
  const auto& hueco = p.FichasJugador[jugador][k];
  const int estado = hueco[CampoEstado];
  const bool visibles = cfg.FichasVisibles[jugador] == 2;
  bool bocaArriba = false;
  // During a deal every slot is drawn face-up. Otherwise a slot is face-up only when the seat's
  // tiles are visible (2) and the tile is in hand, or played with played tiles visible. Any other
  // slot still in hand is drawn face-down, and any other state returns, leaving the bare band.
  if (p.RepartoEnCurso || (visibles && estado == EnMano) ||
      (visibles && estado == FichaJugada && cfg.FichasPuestasVisibles == 2))
    bocaArriba = true;
  else if (estado != EnMano)
    return;

  QImage& mesaImg = mesa.Lienzo();
  const QImage& dibujos = Hojas().Dibujos;
  const bool dePie = d.FichasDePie[jugador] != Falso;
  const int paso = d.PasoFichas[jugador];
  const int a = hueco[CampoPalo1], b = hueco[CampoPalo2];
  int x = 0, y = 0;
  QRect invertir;
  switch (jugador) {
    case 1:
      x = d.ZonaX;
      y = d.InicioMano[1] + (k - 1) * paso;
      // With FichasDePie set, a hidden tile is an edge-on strip sprite, whose sheet cell differs
      // per seat.
      if (dePie && !bocaArriba) {
        DibujaSprite(mesaImg, x, y, 17, 38, dibujos, 395, 41, 476, 41);
      } else if (bocaArriba) {
        // Seat 1 uses the lying tile's variant B with no offset; seat 3 below uses variant A
        // shifted 1 pixel.
        DibujaFichaChica(mesaImg, x, y, a, b, false, true, 0);
        invertir = QRect(x, y, 42, 21);
      } else {
        DibujaReverso(mesaImg, 1, x, y, false);
      }
      break;
    case 2:
      x = d.InicioMano[2] + (k - 1) * paso;
      y = d.ZonaY;
      if (dePie && !bocaArriba) {
        DibujaSprite(mesaImg, x, y, 36, 17, dibujos, 414, 41, 495, 41);
      } else if (bocaArriba) {
        DibujaFichaChica(mesaImg, x, y, a, b, true);
        invertir = QRect(x, y, 20, 42);
      } else {
        DibujaReverso(mesaImg, 2, x, y, true);
      }
      break;
    case 3:
      x = d.ZonaX;
      y = d.InicioMano[3] + (k - 1) * paso;
      if (dePie && !bocaArriba) {
        DibujaSprite(mesaImg, x, y, 17, 38, dibujos, 452, 41, 533, 41);
      } else if (bocaArriba) {
        DibujaFichaChica(mesaImg, x, y, a, b, false, false, 1);
        invertir = QRect(x, y, 42, 21);
      } else {
        DibujaReverso(mesaImg, 3, x, y, false);
      }
      break;
    default:
      y = d.ZonaY;
      if (dePie && bocaArriba) {
        // Large upright tiles step by 44 whatever the pitch says; the sheet
        // holds one drawing per slot for the seven a four-player hand holds.
        x = d.InicioMano[4] + 44 * (k - 1);
        // Slot 9 uses cell 44 * ((9 - 1) % 7) = 44, the same drawing as slot 2; the mask is the
        // row at y 80.
        const int celda = 44 * ((k - 1) % 7);
        DibujaSprite(mesaImg, x, y, 44, 77, dibujos, celda, 0, celda, 80);
        DibujaPuntosGrandes(mesaImg, a, x + 4, y + 4, 1);
        DibujaPuntosGrandes(mesaImg, b, x + 4, y + 41, 1);
        invertir = QRect(x + 4, y + 4, 36, 77);
      } else if (dePie) {
        x = d.InicioMano[4] + (k - 1) * paso;
        DibujaSprite(mesaImg, x, y, 36, 17, dibujos, 414, 62, 495, 62);
      } else if (bocaArriba) {
        x = d.InicioMano[4] + (k - 1) * paso;
        DibujaFichaChica(mesaImg, x, y, a, b, true);
        invertir = QRect(x, y, 20, 42);
      } else {
        x = d.InicioMano[4] + (k - 1) * paso;
        DibujaReverso(mesaImg, 4, x, y, true);
      }
      break;
  }
  // A played tile shown face-up is inverted over the rectangle its branch recorded; branches that
  // record none (strips and backs) are left as drawn.
  if (bocaArriba && estado == FichaJugada && !invertir.isEmpty())
    InvierteRectangulo(mesaImg, invertir.x(), invertir.y(), invertir.width(), invertir.height());
}

// Every slot of the hand laid out in HallaZonaJugador's work values.
void DibujaHuecos(VentanaMesa& mesa, int jugador) {
  const Juego& juego = mesa.juego();
  const auto& p = juego.partida;
  const auto& inter = juego.inter;
  const int huecos = std::min<int>(p.HuecosMano[jugador], MaxHuecos);
  const bool arrastrando = inter.ArrastrandoOrden || inter.ArrastrandoCambio;
  for (int k = 1; k <= huecos; ++k) {
    // Empty slots are skipped, and so is the slot under a drag for reordering or exchange.
    if (p.FichasJugador[jugador][k][CampoEstado] == HuecoVacio) continue;
    if (arrastrando && k == inter.HuecoArrastre) continue;
    DibujaHueco(mesa, jugador, k);
  }
}
}  // namespace

void CubreFranjaInferior(VentanaMesa& mesa) {
  Juego& juego = mesa.juego();
  // Acts only in the one case where seat 4's large upright tiles are drawn: seat 4 in state 1, its
  // tiles set upright and visible.
  if (juego.cfg.EstadoJugador[4] != 1 || !juego.disp.FichasDePie[4] ||
      juego.cfg.FichasVisibles[4] != 2)
    return;
  // HallaZonaJugador overwrites the shared zone values for seat 4, which is why
  // DibujaFichasJugador calls it again for its own seat afterwards.
  HallaZonaJugador(juego, 4);
  DibujaHuecos(mesa, 4);
}

void DibujaFichasJugador(VentanaMesa& mesa, int16_t jugador) {
  // Seats outside 1..4 are ignored.
  if (jugador < 1 || jugador > 4) return;
  Juego& juego = mesa.juego();
  auto& d = juego.disp;
  const auto& p = juego.partida;

  const QRect banda = Banda(juego, jugador);
  // The band is wiped from the clean table first, so removed tiles leave no trace under the
  // redraw.
  mesa.RestauraFondo(banda.x(), banda.y(), banda.width(), banda.height());
  if (d.LadoMonton == jugador) BorraMonton(mesa);

  // A seat in state 2 gets no hand; only the boneyard is put back, and only when it lies on this
  // side, still holds tiles and no deal is running.
  if (juego.cfg.EstadoJugador[jugador] == 2) {
    if (d.LadoMonton == jugador && p.FichasMonton > 0 && !p.RepartoEnCurso) DibujaMonton(mesa, 0);
    RefrescaMesa(mesa);
    return;
  }

  CalculaPosicionesManos(juego);
  if (p.ManoEnCurso || p.RepartoEnCurso) {
    DibujaNombres(mesa);
    // Names are written only during a hand or a deal; seat 4's own redraw skips the cover because
    // its tiles are drawn next anyway.
    if (jugador != 4) CubreFranjaInferior(mesa);
  }
  HallaZonaJugador(juego, jugador);
  DibujaHuecos(mesa, jugador);
  RefrescaMesa(mesa);
}

}  // namespace quirvano
