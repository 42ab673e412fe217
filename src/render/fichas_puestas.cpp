/*
 * Draws played tiles on the chain from their move records and animates tiles between hand and
 * chain. A record is used only when it exists, is not a draw or a pass and carries one of the
 * chain's two sizes. Placing runs: hand redrawn, tile composed in Pic_Mover, flown as the
 * Ima_Mover sprite from its slot to the record's corner, hidden, then drawn into the table. Taking
 * back redraws the chain from earlier moves, flies the tile to its slot and redraws the hand.
 * Flight positions live in Disposicion's Origen and Destino, which VuelaFicha moves toward each
 * other.
 */
#include "render/fichas_puestas.h"

#include <QRect>

#include "engine/fichas.h"
#include "engine/pausa.h"
#include "engine/sonidos_cursores.h"
#include "platform/operaciones_raster.h"
#include "render/dibujo_fichas.h"
#include "render/dibujo_manos.h"
#include "render/posiciones_manos.h"
#include "toolkit/hojas.h"

namespace quirvano {

namespace {

constexpr QRgb GrisMover = 0xFFC0C0C0u;
// Codes in field 6 of a record for a draw and a pass; such moves put no tile on the chain.
constexpr int16_t Robo = 8, Paso = 9;

const Jugada* Registro(const Juego& juego, int numero) { return RegistroJugada(juego.partida, numero); }

bool EsFichaPuesta(const Jugada& r) { return r[6] != Robo && r[6] != Paso; }

// The sizes of a record are the chain's 40 x 77 or 77 x 40; anything else is
// a stale record that must not blit outside the sheets.
bool TamanoValido(const Jugada& r) {
  return (r[10] == 40 && r[11] == 77) || (r[10] == 77 && r[11] == 40);
}

// Where the record's tile lies (or lay) in its owner's hand. The search's
// work values belong to the game: they are left as they were.
QPoint HuecoDeLaFicha(Juego& juego, const Jugada& r) {
  auto& p = juego.partida;
  const int16_t hueco = p.HuecoFicha, x = p.PuntoX, y = p.PuntoY;
  // Finds the owner r[0]'s slot holding pips r[4] and r[5], then turns it into the point PuntoX,
  // PuntoY.
  BuscaFichaEnMano(juego, r[4], r[5], r[0]);
  SituaFichaMano(juego, r[0], p.HuecoFicha);
  const QPoint punto(p.PuntoX, p.PuntoY);
  p.HuecoFicha = hueco;
  p.PuntoX = x;
  p.PuntoY = y;
  return punto;
}

// Composes the record's tile in Pic_Mover: grey ground, the blank tile's
// shape, its two pip faces.
void ComponeFichaGrande(VentanaMesa& mesa, const Jugada& r) {
  PanelImagen& mover = *mesa.Pic_Mover;
  // Keeps the panel's position; only its size follows the record.
  ColocaPanel(mover, mover.x(), mover.y(), r[10], r[11]);
  mover.ColorFondo(GrisMover);
  QImage& lienzo = mover.Lienzo();
  DibujaSprite(lienzo, 0, 0, r[10], r[11], Hojas().Dibujos, r[13], 0, r[13], 80);
  // The record's pip corners are table coordinates; subtracting the tile's corner r[8], r[9] makes
  // them relative to Pic_Mover.
  DibujaPuntosGrandes(lienzo, r[4], r[14] - r[8], r[15] - r[9], r[18]);
  DibujaPuntosGrandes(lienzo, r[5], r[16] - r[8], r[17] - r[9], r[18]);
}

void MueveFichaMesa(VentanaMesa& mesa, const Jugada& r, bool conSonido) {
  ComponeFichaGrande(mesa, r);
  VuelaFicha(mesa, conSonido);
}

int Signo(int valor) { return (valor > 0) - (valor < 0); }

}  // namespace

void DibujaJugada(VentanaMesa& mesa, int16_t jugada) {
  Juego& juego = mesa.juego();
  const Jugada* registro = Registro(juego, jugada);
  if (registro == nullptr || !EsFichaPuesta(*registro) || !TamanoValido(*registro)) return;
  const Jugada& r = *registro;
  QImage& lienzo = mesa.Lienzo();
  // Fields as read here: 8 and 9 the corner, 10 and 11 the size, 13 the sheet cell's x (mask at y
  // 80), 14 to 17 the two halves' pip corners, 18 the pip variant.
  DibujaSprite(lienzo, r[8], r[9], r[10], r[11], Hojas().Dibujos, r[13], 0, r[13], 80);
  DibujaPuntosGrandes(lienzo, r[4], r[14], r[15], r[18]);
  DibujaPuntosGrandes(lienzo, r[5], r[16], r[17], r[18]);
  if (juego.cfg.ColorearFichas && r[0] >= 1 && r[0] <= 4) {
    // Each half's white takes the player's colour, filled from 3 pixels in.
    const QRgb color = ColorBgr(juego.tablas.ColorJugador[static_cast<std::size_t>(r[0])]);
    for (const QPoint mitad : {QPoint(r[14] + 3, r[15] + 3), QPoint(r[16] + 3, r[17] + 3)}) {
      if (!lienzo.rect().contains(mitad)) continue;
      // Fills only when the point 3 pixels in is pure white, so a half whose pips cover that
      // point, or already filled, stays as it is.
      if ((lienzo.pixel(mitad) & 0xFFFFFF) == 0xFFFFFF) RellenaRegion(lienzo, mitad.x(), mitad.y(), color);
    }
  }
}

void VuelaFicha(VentanaMesa& mesa, bool conSonido) {
  Juego& juego = mesa.juego();
  auto& d = juego.disp;
  PanelImagen& mover = *mesa.Pic_Mover;
  PanelImagen& sprite = *mesa.Ima_Mover;
  ColocaPanel(sprite, d.OrigenX, d.OrigenY, mover.width(), mover.height());
  // The sprite takes a deep copy, so recomposing Pic_Mover later cannot change the picture in
  // flight.
  sprite.Lienzo() = mover.Lienzo().copy();
  // A picture laid on the table passes under its panels, as the table's own
  // pictures do.
  sprite.lower();

  HacePausa(juego, 30);
  if (conSonido) juego.ui->ReproduceSonido(1, SonidoFichaCogida);
  sprite.show();
  RefrescaZona(mesa, sprite.x(), sprite.y(), sprite.width(), sprite.height());
  HacePausa(juego, 90);
  juego.ui->ReproduceSonido(1, SonidoDeslizar);

  // Each axis steps 8 toward its target and clamps on overshoot: from x 100 to 130 it goes 108,
  // 116, 124, then 132 flips the sign and becomes 130. The axes finish apart, so the path runs
  // diagonal then straight.
  const int pasoX = 8 * Signo(d.OrigenX - d.DestinoX);
  const int pasoY = 8 * Signo(d.OrigenY - d.DestinoY);
  while (d.OrigenX != d.DestinoX || d.OrigenY != d.DestinoY) {
    juego.partida.InicioPausa = static_cast<int32_t>(juego.reloj->Milisegundos());
    const QRect antes = sprite.geometry();
    if (d.OrigenX != d.DestinoX) {
      d.OrigenX = static_cast<int16_t>(d.OrigenX - pasoX);
      if (Signo(d.OrigenX - d.DestinoX) != Signo(pasoX)) d.OrigenX = d.DestinoX;
    }
    if (d.OrigenY != d.DestinoY) {
      d.OrigenY = static_cast<int16_t>(d.OrigenY - pasoY);
      if (Signo(d.OrigenY - d.DestinoY) != Signo(pasoY)) d.OrigenY = d.DestinoY;
    }
    sprite.move(d.OrigenX, d.OrigenY);
    // Repainting the union of old and new rectangles clears the trail and shows the new position
    // in one repaint.
    const QRect zona = antes.united(sprite.geometry());
    RefrescaZona(mesa, zona.x(), zona.y(), zona.width(), zona.height());
    HacePausa(juego, 12);
  }
}

void OcultaFichaVolando(VentanaMesa& mesa) {
  PanelImagen& sprite = *mesa.Ima_Mover;
  // An already hidden sprite needs no repaint.
  if (sprite.isHidden()) return;
  const QRect zona = sprite.geometry();
  sprite.hide();
  RefrescaZona(mesa, zona.x(), zona.y(), zona.width(), zona.height());
}

void ColocaFicha(VentanaMesa& mesa) {
  Juego& juego = mesa.juego();
  auto& p = juego.partida;
  const Jugada* registro = Registro(juego, p.NumJugada);
  if (registro == nullptr || !EsFichaPuesta(*registro) || !TamanoValido(*registro)) return;
  const Jugada r = *registro;
  // The hand of the seat in turn is redrawn before the flight starts.
  DibujaFichasJugador(mesa, p.JugadorTurno);
  auto& d = juego.disp;
  d.DestinoX = r[8];
  d.DestinoY = r[9];
  const QPoint origen = HuecoDeLaFicha(juego, r);
  d.OrigenX = static_cast<int16_t>(origen.x());
  d.OrigenY = static_cast<int16_t>(origen.y());
  MueveFichaMesa(mesa, r, true);
  OcultaFichaVolando(mesa);
  // Drawn into the table only after the sprite is hidden, then shown at once over the record's
  // rectangle.
  DibujaJugada(mesa, p.NumJugada);
  RefrescaZona(mesa, r[8], r[9], r[10], r[11]);
  // The opening tile lands silently.
  if (p.NumJugada > 1) juego.ui->ReproduceSonido(0, SonidoFichaPuesta);
}

void RetiraFicha(VentanaMesa& mesa, int16_t jugada) {
  Juego& juego = mesa.juego();
  const Jugada* registro = Registro(juego, jugada);
  if (registro == nullptr || !EsFichaPuesta(*registro) || !TamanoValido(*registro)) return;
  const Jugada r = *registro;
  auto& d = juego.disp;
  const QPoint destino = HuecoDeLaFicha(juego, r);
  d.DestinoX = static_cast<int16_t>(destino.x());
  d.DestinoY = static_cast<int16_t>(destino.y());
  d.OrigenX = r[8];
  d.OrigenY = r[9];
  // The neighbours share 2-pixel overlaps with the tile: they are drawn again.
  mesa.RestauraFondo(r[8], r[9], r[10], r[11]);
  // Every earlier move is drawn again, not only the neighbours: for move 5, moves 1 to 4.
  for (int16_t j = 1; j < jugada; ++j) DibujaJugada(mesa, j);
  RefrescaZona(mesa, r[8], r[9], r[10], r[11]);
  // No lift sound here, though VuelaFicha still plays the slide.
  MueveFichaMesa(mesa, r, false);
  OcultaFichaVolando(mesa);
  // The hand is redrawn with the returned tile once the sprite is gone, and the pick-up sound
  // plays last.
  DibujaFichasJugador(mesa, r[0]);
  juego.ui->ReproduceSonido(1, SonidoFichaCogida);
}

}  // namespace quirvano
