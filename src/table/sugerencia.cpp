/*
 * Gives the human a hint. It runs the move chooser with PideSugerencia set, finds the slot of the
 * chosen tile in the turn's hand, and flashes a bulb there three times. When the tile would fit
 * either end, the flash also shows the arrow of the chosen end. Afterwards the expanded analysis
 * window may get a new place.
 */
#include "table/sugerencia.h"

#include "engine/fichas.h"
#include "engine/pausa.h"
#include "engine/sonidos_cursores.h"
#include "player/eleccion.h"
#include "table/situa_analisis.h"
#include "table/ventana_analisis.h"
#include "toolkit/hojas.h"
#include "toolkit/sonidos.h"

namespace quirvano {

// Gives the top-left corner of the 32 x 32 bulb over a slot. Slots step by the seat's PasoFichas,
// or by 44 for seat 4's standing tiles. Seat 2, slot 3, step 22 and InicioMano 100 give (138, 5).
// An unknown seat gives (0, 0).
QPoint PosicionBombilla(const Juego& juego, int16_t jugador, int16_t hueco) {
  const auto& d = juego.disp;
  const int h = hueco;
  const int paso = jugador >= 1 && jugador <= 4 ? d.PasoFichas[jugador] : 0;
  switch (jugador) {
    case 1:
      return {5, (h - 1) * paso + d.InicioMano[1] - 5};
    case 2:
      return {(h - 1) * paso + d.InicioMano[2] - 6, 5};
    case 3:
      return {d.AnchoMesa - 37, (h - 1) * paso + d.InicioMano[3] - 5};
    case 4:
      if (d.FichasDePie[4]) return {d.InicioMano[4] + h * 44 - 38, d.LineaMano[4] + 27};
      return {(h - 1) * paso + d.InicioMano[4] - 6, d.LineaMano[4] + 27};
    default:
      return {0, 0};
  }
}

void MuestraSugerencia(VentanaMesa& mesa) {
  Juego& juego = mesa.juego();
  auto& p = juego.partida;
  const int16_t jugador = p.JugadorTurno;
  p.PideSugerencia = Cierto;
  EligeJugada(juego);

  // With no end chosen the player passes. The flag is cleared before returning.
  if (p.ExtremoJugada == Ninguno) {
    juego.ui->MuestraPasa(jugador);
    p.PideSugerencia = Falso;
    return;
  }

  BuscaFichaEnMano(juego, p.PaloUnion, p.PaloLibre, jugador);
  const int16_t hueco = p.HuecoFicha;
  PanelImagen* flecha = nullptr;
  const int16_t e1 = p.Extremos[1], e2 = p.Extremos[2];
  // The arrow is shown only for a tile that is not a double and whose pips match both open ends,
  // in either order. End 1 is the right arrow.
  const bool dosExtremos =
      (p.PaloUnion == e1 && p.PaloLibre == e2) || (p.PaloUnion == e2 && p.PaloLibre == e1);
  if (p.PaloUnion != p.PaloLibre && dosExtremos) {
    juego.ui->MuestraFlechasExtremo();
    flecha = p.ExtremoJugada == 1 ? mesa.Ima_FlechaDer : mesa.Ima_FlechaIzq;
  }

  const QPoint en = PosicionBombilla(juego, jugador, hueco);
  juego.disp.ZonaX = static_cast<int16_t>(en.x());
  juego.disp.ZonaY = static_cast<int16_t>(en.y());
  HacePausa(juego, 180);
  // The square under the bulb, to put back after each flash.
  const QImage debajo = mesa.Lienzo().copy(en.x(), en.y(), 32, 32);
  const QImage& vario = Hojas().BmpVario;
  for (int vez = 0; vez < 3; ++vez) {
    ReproduceSonido(juego, 1, SonidoEleccion);
    // Masked drawing: an AND with the sheet row at 32, then an exclusive OR with the row at 0.
    mesa.Copia(en.x(), en.y(), 32, 32, vario, 296, 32, ModoRaster::Y);
    mesa.Copia(en.x(), en.y(), 32, 32, vario, 296, 0, ModoRaster::OExclusivo);
    if (flecha != nullptr) flecha->show();
    mesa.Refresca();
    HacePausa(juego, 370);
    mesa.Copia(en.x(), en.y(), 32, 32, debajo, 0, 0);
    if (flecha != nullptr) flecha->hide();
    mesa.Refresca();
    HacePausa(juego, 190);
  }
  // Moves the analysis window's stored place only in mode 2 and while the window is expanded.
  if (juego.cfg.PosicionAnalisis == 2 && mesa.Analisis().Expandida()) SituaAnalisis(juego);
  p.PideSugerencia = Falso;
}

}  // namespace quirvano
