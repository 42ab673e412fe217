/*
 * Draws and animates the boneyard. DibujaMonton wipes the boneyard's rectangle through
 * BorraMonton, which first recomputes it with HallaZonaMonton, then lays tiles at the spots
 * SituaFichaMonton gives. RepiteRobo and DevuelveRobo set the flight's Origen and Destino in the
 * shared disp, redraw the boneyard and the hand in the order the flight needs, and pass the move
 * to MueveFichaMonton, which dresses Pic_Mover before VuelaFicha. DibujaCuadroFichas paints the
 * manual deal's triangle of 28 tiles apart from the boneyard.
 */
#include "render/monton_mesa.h"

#include <algorithm>

#include "engine/fichas.h"
#include "engine/pausa.h"
#include "engine/sonidos_cursores.h"
#include "platform/operaciones_raster.h"
#include "render/dibujo_fichas.h"
#include "render/dibujo_manos.h"
#include "render/fichas_puestas.h"
#include "render/posiciones_manos.h"
#include "render/posiciones_monton.h"
#include "toolkit/hojas.h"

namespace quirvano {

namespace {

constexpr QRgb GrisMover = 0xFFC0C0C0u;
// DibujaMonton caps its loop at this many tiles, so any tiles beyond the fourteenth in the
// boneyard are not drawn.
constexpr int MaxMonton = 14;

// Sides 1 and 3 run down the table's left and right edges and take upright tiles; sides 2 and 4
// take lying ones.
bool Vertical(int lado) { return lado == 1 || lado == 3; }

}  // namespace

void BorraMonton(VentanaMesa& mesa) {
  const auto& d = mesa.juego().disp;
  HallaZonaMonton(mesa.juego());
  mesa.RestauraFondo(d.ZonaX, d.ZonaY, d.AnchoZona, d.AltoZona);
}

void DibujaMonton(VentanaMesa& mesa, int16_t descubiertas) {
  Juego& juego = mesa.juego();
  auto& d = juego.disp;
  const auto& p = juego.partida;
  EligeLadoMonton(juego);
  BorraMonton(mesa);
  const int fichas = std::min<int>(p.FichasMonton, MaxMonton);
  if (fichas > 0) {
    const bool vertical = Vertical(d.LadoMonton);
    QImage& lienzo = mesa.Lienzo();
    PuntoMonton spot;
    // Tiles run from 1 upward, so after the loop spot holds the corner of tile `fichas`, which is
    // the one stored as the boneyard's last.
    for (int i = 1; i <= fichas; ++i) {
      spot = SituaFichaMonton(d, i);
      DibujaReverso(lienzo, d.LadoMonton, spot.x, spot.y, vertical);
      // A face is drawn over the back only when descubiertas equals Cierto; any other value leaves
      // every tile face down.
      if (descubiertas == Cierto)
        DibujaFichaChica(lienzo, spot.x, spot.y, p.Monton[i][1], p.Monton[i][2], vertical);
    }
    d.UltimaMontonX = spot.x;
    d.UltimaMontonY = spot.y;
  }
  RefrescaMesa(mesa);
}

void MueveFichaMonton(VentanaMesa& mesa, bool conSonido, bool preparada) {
  Juego& juego = mesa.juego();
  const auto& d = juego.disp;
  // During a random deal the moving tile is upright, whichever side the boneyard is on.
  const bool vertical = Vertical(d.LadoMonton) || juego.inter.RepartoAlAzar;
  PanelImagen& mover = *mesa.Pic_Mover;
  // The panel keeps its place and is only resized: 20 x 40 when upright, 40 x 20 when lying.
  ColocaPanel(mover, mover.x(), mover.y(), vertical ? 20 : 40, vertical ? 40 : 20);
  // Without preparada the panel is cleared to grey and a back is drawn at its corner, replacing
  // whatever picture it held.
  if (!preparada) {
    mover.ColorFondo(GrisMover);
    DibujaReverso(mover.Lienzo(), d.LadoMonton, 0, 0, vertical);
  }
  VuelaFicha(mesa, conSonido);
}

void RepiteRobo(VentanaMesa& mesa) {
  Juego& juego = mesa.juego();
  auto& d = juego.disp;
  const auto& p = juego.partida;
  // Only a move index from 1 up to the last record is replayed; any other index shows nothing.
  if (p.NumJugada < 1 || p.NumJugada >= static_cast<int>(p.Jugadas.size())) return;
  const Jugada r = p.Jugadas[static_cast<std::size_t>(p.NumJugada)];
  const int jugador = r[0];
  if (jugador < 1 || jugador > 4) return;
  // Record fields 8 and 9 are the boneyard spot the tile left. They serve as the flight's start
  // and also as the rectangle that blinks.
  d.OrigenX = r[8];
  d.OrigenY = r[9];
  // Just past the last tile of the hand as it lay before the draw.
  const auto& cfg = juego.cfg;
  switch (jugador) {
    case 1:
      // The left hand's x is 0 when FichasVisibles[1] is 2 and 23 otherwise; the top hand's y
      // follows the same rule.
      d.DestinoX = cfg.FichasVisibles[1] == 2 ? 0 : 23, d.DestinoY = d.FinMano[1];
      break;
    case 2:
      d.DestinoX = d.FinMano[2], d.DestinoY = cfg.FichasVisibles[2] == 2 ? 0 : 23;
      break;
    case 3:
      d.DestinoX = static_cast<int16_t>(d.AnchoMesa - 39), d.DestinoY = d.FinMano[3];
      break;
    default:
      d.DestinoX = d.FinMano[4], d.DestinoY = d.LineaMano[4];
      break;
  }
  const bool vertical = Vertical(d.LadoMonton);
  // The blink covers one tile: 20 x 42 when upright, 42 x 21 when lying.
  const int ancho = vertical ? 20 : 42, alto = vertical ? 42 : 21;
  if (!p.GrabadoraEncendida) {
    // The top tile of the boneyard blinks twice before it leaves.
    for (int vez = 0; vez < 2; ++vez) {
      mesa.RestauraFondo(r[8], r[9], ancho, alto);
      RefrescaZona(mesa, r[8], r[9], ancho, alto);
      HacePausa(juego, 140);
      DibujaReverso(mesa.Lienzo(), d.LadoMonton, r[8], r[9], vertical);
      RefrescaZona(mesa, r[8], r[9], ancho, alto);
      HacePausa(juego, 220);
    }
  }
  // The draw is already applied, so this redraw shows the boneyard one tile shorter before the
  // tile flies. The hand is redrawn only after the flying copy is hidden.
  DibujaMonton(mesa, 0);
  MueveFichaMonton(mesa, true, false);
  OcultaFichaVolando(mesa);
  DibujaFichasJugador(mesa, static_cast<int16_t>(jugador));
  juego.ui->ReproduceSonido(0, SonidoFichaCogida);
}

void DevuelveRobo(VentanaMesa& mesa, int16_t jugada) {
  Juego& juego = mesa.juego();
  auto& d = juego.disp;
  const auto& p = juego.partida;
  // When RegistroJugada finds no record for the move it returns null, and nothing is shown.
  const Jugada* registro = RegistroJugada(p, jugada);
  if (registro == nullptr) return;
  const Jugada r = *registro;
  const int16_t jugador = r[0];
  if (jugador < 1 || jugador > 4) return;
  // SituaFichaMano writes the corner of slot HuecoFicha to PuntoX and PuntoY, which become the
  // flight's start.
  SituaFichaMano(juego, jugador, p.HuecoFicha);
  d.OrigenX = p.PuntoX;
  d.OrigenY = p.PuntoY;
  d.DestinoX = r[8];
  d.DestinoY = r[9];
  // The hand is redrawn without the tile before it flies, and the boneyard only after the tile
  // lands, so the tile is never drawn in both places.
  DibujaFichasJugador(mesa, jugador);
  MueveFichaMonton(mesa, false, false);
  OcultaFichaVolando(mesa);
  DibujaMonton(mesa, 0);
}

void DibujaCuadroFichas(VentanaMesa& mesa, bool conSonido) {
  Juego& juego = mesa.juego();
  const auto& d = juego.disp;
  const auto& p = juego.partida;
  const auto& inter = juego.inter;
  QImage& lienzo = mesa.Lienzo();
  // Each n is one tile. Its larger face picks the row (50 pixels apart) and its smaller face the
  // column (39 apart), so a 6-2 sits 78 right of CuadroFichasX and 300 below CuadroFichasY.
  for (int16_t n = 1; n <= 28; ++n) {
    const int alto = HallaPaloMayor(n), bajo = HallaPaloMenor(n);
    const int x = d.CuadroFichasX + 39 * bajo;
    const int y = d.CuadroFichasY + 50 * alto;
    // Each cell is wiped first, so a tile already dealt or hidden leaves an empty place.
    mesa.RestauraFondo(x, y, 21, 42);
    const bool seleccionada = inter.FichasSeleccionadas[static_cast<std::size_t>(n)] != 0;
    // A selected tile vanishes while it is being dragged; otherwise it is drawn inverted.
    const bool oculta = seleccionada && inter.ArrastrandoMonton;
    if (p.FichasPorRepartir[alto][bajo] != 0 && !oculta) {
      DibujaFichaChica(lienzo, x, y, alto, bajo, true);
      if (seleccionada) InvierteRectangulo(lienzo, x, y, 20, 42);
    }
    RefrescaZona(mesa, x, y, 21, 42);
    // With sound on, one click plays per tile, 28 in all.
    if (conSonido) juego.ui->ReproduceSonido(0, SonidoFichaCogida);
  }
}

}  // namespace quirvano
