/*
 * Handles the mouse on the table window. Each move works out the pointer state with
 * CalculaCursorMesa and shows it. A press then acts on that state as stored in CursorActual, not
 * on the point again. A release ends whichever drag flag in juego.inter is set, and only after
 * that does the click play a tile or open the options popup. One picture, Pic_Mover, serves the
 * reorder, exchange and pile drags. ReparteRestantesAlAzar deals the rest of the pile by feeding
 * these same handlers a synthetic press and move for each tile.
 */
#include "table/raton_mesa.h"

#include <algorithm>

#include "engine/bucle_partida.h"
#include "engine/fichas.h"
#include "engine/sonidos_cursores.h"
#include "render/monton_mesa.h"
#include "render/posiciones_manos.h"
#include "table/menu_opciones.h"
#include "table/ordena_fichas.h"
#include "table/puntero.h"
#include "table/reparto_manual.h"
#include "toolkit/cursores.h"
#include "toolkit/hojas.h"
#include "toolkit/pulsador.h"
#include "toolkit/sonidos.h"

namespace quirvano {

namespace {

// A small tile's face on the drag picture: its blank from the small-tile
// sheet, then each pip's 16 x 16 face (a blank half draws nothing).
void PintaCara(PanelImagen& dibujo, int x, int y, int palo, int filaCaras) {
  // Pip 0 and any value outside 1..6 draw nothing. Pip n takes the 16-pixel column 16 * (n - 1) of
  // the sheet, so pip 3 comes from x 32.
  if (palo < 1 || palo > 6) return;
  dibujo.Copia(x, y, 16, 16, Hojas().Puntitos, 16 * (palo - 1), filaCaras);
}

// The picture of a hand tile picked up, in its seat's orientation.
void DibujaFichaCogida(VentanaMesa& mesa, int x, int y) {
  Juego& juego = mesa.juego();
  const auto& in = juego.inter;
  const int j = in.JugadorOrigen;
  const auto& f = juego.partida.FichasJugador[j][in.HuecoOrigen];
  PanelImagen& dibujo = *mesa.Pic_Mover;
  // Seats 1 and 3 show their tiles lying down (42 x 21), the others standing (20 x 42). Each case
  // copies its own blank and lays the two faces along the tile's long side.
  const bool tumbada = j == 1 || j == 3;
  // The panel is offset so that the pointer falls 9 pixels in and 36 down inside the picture.
  ColocaPanel(dibujo, x - 9, y - 36, tumbada ? 42 : 20, tumbada ? 21 : 42);
  dibujo.Limpia();
  if (j == 1) {
    dibujo.Copia(0, 0, 42, 21, Hojas().Puntitos, 97, 22);
    PintaCara(dibujo, 2, 2, f[CampoPalo1], 0);
    PintaCara(dibujo, 23, 2, f[CampoPalo2], 0);
  } else if (j == 3) {
    dibujo.Copia(0, 0, 42, 21, Hojas().Puntitos, 97, 0);
    PintaCara(dibujo, 3, 2, f[CampoPalo1], 0);
    PintaCara(dibujo, 24, 2, f[CampoPalo2], 0);
  } else {
    dibujo.Copia(0, 0, 20, 42, Hojas().Puntitos, 140, 0);
    PintaCara(dibujo, 2, 2, f[CampoPalo1], 17);
    PintaCara(dibujo, 2, 23, f[CampoPalo2], 17);
  }
  // A reordered slot is marked played during its drag; its own state is kept aside.
  const int16_t estado = in.ArrastrandoOrden ? in.EstadoArrastre : f[CampoEstado];
  // A played tile is drawn inverted, so the drag shows the same look as the slot it left.
  if (estado == FichaJugada) dibujo.Lienzo().invertPixels();
  dibujo.update();
}

// The selected pile tiles side by side, in tile-number order.
void DibujaArrastreMonton(VentanaMesa& mesa, int x, int y) {
  const auto& in = mesa.juego().inter;
  PanelImagen& dibujo = *mesa.Pic_Mover;
  // The random deal passes the tile's own triangle point unshifted. A hand press uses the same
  // (15, 36) offset that MueveRatonMesa applies while the drag goes on.
  const int izquierda = in.RepartoAlAzar ? x : x - 15;
  const int arriba = in.RepartoAlAzar ? y : y - 36;
  // Each selected tile takes a 21-pixel column, so three tiles make 63. At least one column is
  // kept, so the panel is never zero wide.
  ColocaPanel(dibujo, izquierda, arriba, std::max<int>(1, in.NumSeleccionadas) * 21, 42);
  dibujo.Limpia();
  int columna = 0;
  // Walking the numbers 1 to 28 is what puts the tiles in number order, whatever order they were
  // selected in.
  for (int16_t n = 1; n <= 28; ++n) {
    if (!in.FichasSeleccionadas[n]) continue;
    dibujo.Copia(columna, 0, 20, 42, Hojas().Puntitos, 140, 0);
    PintaCara(dibujo, columna + 2, 2, HallaPaloMayor(n), 17);
    PintaCara(dibujo, columna + 2, 23, HallaPaloMenor(n), 17);
    columna += 21;
  }
  dibujo.show();
  dibujo.raise();
  mesa.Refresca();
}

// The reorder picture follows the pointer along the seat's tile line only.
void MueveArrastreOrden(VentanaMesa& mesa, int x, int y) {
  Juego& juego = mesa.juego();
  const auto& d = juego.disp;
  int zx = x, zy = y;
  int izquierda = 0, arriba = 0;
  // The pointer is clamped into the seat's band and stored in ZonaX/ZonaY. Seats 1 and 3 move only
  // up and down, pinned to the left edge or to AnchoMesa - 42. Seat 2 moves only along the top.
  // For example, with seat 1 and InicioMano 100, a pointer at y 50 becomes zy 114 and the
  // picture's top 100.
  switch (juego.inter.JugadorOrigen) {
    case 1:
    case 3:
      zy = std::max<int>(zy, d.InicioMano[juego.inter.JugadorOrigen] + 14);
      zy = std::min<int>(zy, d.FinMano[juego.inter.JugadorOrigen] - 26);
      izquierda = juego.inter.JugadorOrigen == 1 ? 0 : d.AnchoMesa - 42;
      arriba = zy - 14;
      break;
    case 2:
      zx = std::min<int>(zx, d.FinMano[2] - 31);
      zx = std::max<int>(zx, d.InicioMano[2] + 9);
      izquierda = zx - 9;
      arriba = 0;
      break;
    default:
      // Seat 4 with standing tiles lets the picture move in both directions inside its band.
      // Otherwise it slides along the bottom edge only.
      if (d.FichasDePie[4]) {
        zx = std::max<int>(zx, d.InicioMano[4] + 13);
        zx = std::min<int>(zx, d.FinMano[4] - 16);
        zy = std::max<int>(zy, d.LineaMano[4] + 36);
        zy = std::min<int>(zy, d.AltoMesa - 6);
        izquierda = zx - 9;
        arriba = zy - 36;
      } else {
        zy = d.AltoMesa - 6;
        zx = std::min<int>(zx, d.FinMano[4] - 31);
        zx = std::max<int>(zx, d.InicioMano[4] + 9);
        izquierda = zx - 9;
        arriba = d.AltoMesa - 42;
      }
      break;
  }
  juego.disp.ZonaX = static_cast<int16_t>(zx);
  juego.disp.ZonaY = static_cast<int16_t>(zy);
  mesa.Pic_Mover->move(izquierda, arriba);
  // The picture is shown and raised only the first time, so later moves merely reposition it.
  if (mesa.Pic_Mover->isHidden()) {
    mesa.Pic_Mover->show();
    mesa.Pic_Mover->raise();
  }
}

// CambiaCursor runs only when the state changes, so moving within one state leaves the cursor
// alone.
void AplicaCursor(VentanaMesa& mesa, int16_t cursor) {
  Juego& juego = mesa.juego();
  if (cursor == juego.CursorActual) return;
  CambiaCursor(juego, &mesa, cursor);
}

// The tile the person clicked becomes the turn's play; the loop takes it up.
void JuegaFichaPulsada(Juego& juego) {
  auto& p = juego.partida;
  if (juego.inter.BotonRaton != 1 || juego.CursorActual != CursorManoVerde || p.HuecoHallado == 0)
    return;
  if (!EsFichaJugable(juego)) return;
  p.HuecoElegido = p.HuecoHallado;
  OcultaBotonContinuar(juego);
  p.JugadaHumana = Cierto;
}

// Looks through at most min(FichasPorJugador, 21) slots. When none is empty it returns slot 1.
int PrimerHuecoLibre(const Juego& juego, int jugador) {
  const int limite = std::min<int>(juego.cfg.FichasPorJugador, 21);
  for (int i = 1; i <= limite; ++i)
    if (juego.partida.FichasJugador[jugador][i][CampoEstado] == HuecoVacio) return i;
  return 1;
}

}  // namespace

// The lambdas hold mesa by reference. Passing &mesa as the context object drops each connection
// together with the window.
void ConectaRatonMesa(VentanaMesa& mesa) {
  QObject::connect(&mesa, &PanelImagen::Movido, &mesa,
                   [&mesa](int x, int y, Qt::MouseButtons, Qt::KeyboardModifiers) {
                     MueveRatonMesa(mesa, x, y);
                   });
  QObject::connect(&mesa, &PanelImagen::Pulsado, &mesa,
                   [&mesa](int x, int y, Qt::MouseButton boton, Qt::KeyboardModifiers teclas) {
                     PulsaRatonMesa(mesa, x, y, boton, teclas);
                   });
  QObject::connect(&mesa, &PanelImagen::Soltado, &mesa,
                   [&mesa](int x, int y, Qt::MouseButton, Qt::KeyboardModifiers) {
                     SueltaRatonMesa(mesa, x, y);
                     // The release handler runs first, so any drag has ended before the click is
                     // judged. A release outside the table is no click at all.
                     if (mesa.rect().contains(x, y)) ClicMesa(mesa);
                   });
  // End 1 is the right arrow and end 2 the left. A click counts only when the release falls inside
  // the arrow it started on.
  const std::pair<PanelImagen*, int16_t> flechas[] = {{mesa.Ima_FlechaDer, 1}, {mesa.Ima_FlechaIzq, 2}};
  for (const auto& [flecha, extremo] : flechas) {
    QObject::connect(flecha, &PanelImagen::Soltado, &mesa,
                     [&mesa, flecha = flecha, extremo = extremo](int x, int y, Qt::MouseButton,
                                                                  Qt::KeyboardModifiers) {
                       if (flecha->rect().contains(x, y)) PulsaFlecha(mesa, extremo);
                     });
  }
  PanelImagen* reparto = mesa.Pic_Pulsador(54);
  reparto->setToolTip(QStringLiteral(" Repartir al azar el resto de fichas del montón "));
  QObject::connect(reparto, &PanelImagen::Pulsado, &mesa,
                   [&mesa, reparto](int, int, Qt::MouseButton, Qt::KeyboardModifiers) {
                     Juego& juego = mesa.juego();
                     // The button is drawn pressed for the whole synchronous deal, then drawn
                     // released again.
                     DibujaPulsador(juego, *reparto, 54, true, true);
                     ReparteRestantesAlAzar(mesa);
                     DibujaPulsador(juego, *reparto, 54, false, true);
                   });
}

void MueveRatonMesa(VentanaMesa& mesa, int x, int y) {
  Juego& juego = mesa.juego();
  auto& in = juego.inter;
  // While the options popup is open, any move over the table clears its highlighted row and
  // redraws it.
  if (mesa.Pic_SelOpciones->isVisible() && in.FilaMenuResaltada > 0) {
    in.FilaMenuResaltada = 0;
    MuestraOpciones(mesa);
  }
  // Working out the cursor on every move is what the press relies on, because the press reads
  // CursorActual.
  AplicaCursor(mesa, CalculaCursorMesa(juego, x, y));

  if (in.ArrastrandoOrden) MueveArrastreOrden(mesa, x, y);
  if (in.ArrastrandoCambio) {
    const bool vertical = in.JugadorOrigen == 2 || in.JugadorOrigen == 4;
    // The exchange picture follows the pointer freely. Seats 2 and 4 use the (7, 45) offset and
    // the others (18, 24).
    mesa.Pic_Mover->move(vertical ? x - 7 : x - 18, vertical ? y - 45 : y - 24);
    if (mesa.Pic_Mover->isHidden()) {
      mesa.Pic_Mover->show();
      mesa.Pic_Mover->raise();
    }
  }
  if (in.ArrastrandoMonton) {
    mesa.Pic_Mover->move(x - 15, y - 36);
    // The hit test is not strict, so a gap inside a seat's band still names that seat. The pile
    // tiles drop as soon as the pointer hovers over a seat with room, without waiting for the
    // release.
    HallaJugadorYHueco(juego, x, y, false);
    if (DejaEnMano(juego, juego.partida.JugadorHallado)) mesa.Pic_Mover->hide();
  }
}

void PulsaRatonMesa(VentanaMesa& mesa, int x, int y, Qt::MouseButton boton,
                    Qt::KeyboardModifiers teclas) {
  Juego& juego = mesa.juego();
  auto& p = juego.partida;
  auto& in = juego.inter;
  in.ClicX = static_cast<int16_t>(x);
  in.ClicY = static_cast<int16_t>(y);
  // The right button is stored as 2 and every other button as 1. Only the left button goes on to
  // act below.
  in.BotonRaton = boton == Qt::RightButton ? 2 : 1;
  mesa.Pic_SelOpciones->hide();
  if (boton != Qt::LeftButton) return;

  if (p.RepartoEnCurso && juego.CursorActual == CursorManoAbierta) {
    // Ctrl with no Shift or Alt toggles the selection. Any other combination starts a drag.
    const bool soloCtrl = (teclas & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) ==
                          Qt::ControlModifier;
    if (PulsaCuadroFichas(juego, x, y, soloCtrl) == PulsacionCuadro::Arrastre)
      DibujaArrastreMonton(mesa, x, y);
  }
  // Under the green hand during the deal, the press returns the pointed-at dealt tile to the pile.
  if (p.RepartoEnCurso && juego.CursorActual == CursorManoVerde) DevuelveFichaAlMonton(juego);
  // The exchange picture appears at the press point at once. The reorder picture stays hidden
  // until MueveRatonMesa clamps it onto the seat's line and shows it there.
  if ((p.ModoOrdenarFichas || p.ModoIntercambiarFichas) && juego.CursorActual == CursorManoAbierta) {
    CogeFichaDeMano(juego);
    DibujaFichaCogida(mesa, x, y);
    if (in.ArrastrandoCambio) {
      mesa.Pic_Mover->show();
      mesa.Pic_Mover->raise();
    } else {
      mesa.Pic_Mover->hide();
      MueveRatonMesa(mesa, x, y);
    }
  }
  // JugadorHallado/HuecoHallado come from the last move's hit test, not from this press point.
  if (juego.CursorActual == CursorGirar) GiraFichaDeMano(juego, p.JugadorHallado, p.HuecoHallado);
  // Clearing EligiendoSalida ends the choice of opener.
  if (p.EligiendoSalida && juego.CursorActual == CursorMano) {
    ReproduceSonido(juego, 0, SonidoEleccion);
    p.EligiendoSalida = Falso;
  }
}

void SueltaRatonMesa(VentanaMesa& mesa, int x, int y) {
  Juego& juego = mesa.juego();
  auto& in = juego.inter;
  if (in.ArrastrandoOrden) {
    mesa.Pic_Mover->hide();
    // The reorder drop uses the picture's clamped position, not the raw pointer, so it always
    // lands on the seat's line.
    SueltaFichaOrden(juego, mesa.Pic_Mover->x(), mesa.Pic_Mover->y());
  }
  if (in.ArrastrandoCambio) {
    mesa.Pic_Mover->hide();
    SueltaFichaCambio(juego, x, y);
  }
  if (in.ArrastrandoMonton) {
    mesa.Pic_Mover->hide();
    // A pile drag still active at release means no hand took it, so the tiles go back.
    CancelaArrastreMonton(juego);
  }
}

void ClicMesa(VentanaMesa& mesa) {
  Juego& juego = mesa.juego();
  if (juego.inter.BotonRaton == 1)
    JuegaFichaPulsada(juego);
  else if (juego.inter.BotonRaton == 2)
    AbreMenuOpciones(mesa);
}

void PulsaFlecha(VentanaMesa& mesa, int16_t extremo) {
  auto& p = mesa.juego().partida;
  // Arrow clicks count only while a play waits for its end.
  if (!p.EsperandoExtremo) return;
  p.ExtremoJugada = extremo;
  p.EsperandoExtremo = Falso;
}

void ReparteRestantesAlAzar(VentanaMesa& mesa) {
  Juego& juego = mesa.juego();
  auto& p = juego.partida;
  auto& in = juego.inter;
  auto& d = juego.disp;
  // Does nothing outside the manual deal. RepartoAlAzar changes where the drag picture is drawn
  // and makes the press add FichaAlAzar to the selection.
  if (!p.RepartoEnCurso) return;
  in.RepartoAlAzar = Cierto;
  while (p.RepartoEnCurso && !RepartoCompleto(juego)) {
    const int16_t t = EligeFichaAlAzar(juego);
    // Row comes from the higher pip times 50 and column from the lower pip times 39. Tile 4|2
    // gives x = CuadroFichasX + 78 and y = CuadroFichasY + 200.
    d.OrigenX = static_cast<int16_t>(HallaPaloMenor(t) * 39 + d.CuadroFichasX);
    d.OrigenY = static_cast<int16_t>(HallaPaloMayor(t) * 50 + d.CuadroFichasY);
    // The press acts on CursorActual, so it is forced to the open hand to make the press start a
    // pile drag.
    juego.CursorActual = CursorManoAbierta;
    PulsaRatonMesa(mesa, d.OrigenX, d.OrigenY, Qt::LeftButton, Qt::NoModifier);
    const int16_t s = EligeJugadorAlAzar(juego);
    // The seat choice may have shrunk the selection to the random tile, so the picture is redrawn.
    DibujaArrastreMonton(mesa, d.OrigenX, d.OrigenY);
    // SituaFichaMano puts the destination of the seat's first empty slot in PuntoX/PuntoY.
    SituaFichaMano(juego, s, static_cast<int16_t>(PrimerHuecoLibre(juego, s)));
    d.DestinoX = p.PuntoX;
    d.DestinoY = p.PuntoY;
    MueveFichaMonton(mesa, false, true);
    mesa.Ima_Mover->hide();
    MueveRatonMesa(mesa, d.DestinoX, d.DestinoY);
    // The drop into the chosen seat happens here even when the point fell
    // on another hand's band: the loop must place a tile every time round.
    if (in.ArrastrandoMonton && DejaEnMano(juego, s)) mesa.Pic_Mover->hide();
  }
  // Cleared once the loop ends, so later hand presses behave normally again.
  in.RepartoAlAzar = Falso;
}

}  // namespace quirvano
