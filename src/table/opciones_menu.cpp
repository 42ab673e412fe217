/*
 * Decides which of the ten popup entries a right click offers, and applies the entries that set
 * how hands are arranged. Entries 1 to 4 deal with saved hands and appear only off the hands;
 * entries 5 to 8 appear over a hand while a hand is in progress.
 */
#include "table/opciones_menu.h"

#include "player/antecedentes.h"
#include "state/archivos_estado.h"
#include "table/ordena_fichas.h"
#include "table/puntero.h"

namespace quirvano {

bool OfreceOpcionesMenu(Juego& juego) {
  auto& in = juego.inter;
  const auto& p = juego.partida;
  // A non-strict hit test; a seat whose EstadoJugador is 2 counts as no hand, so the click is
  // treated as off the hands.
  HallaJugadorYHueco(juego, in.ClicX, in.ClicY, false);
  in.JugadorMenu = p.JugadorHallado;
  in.OpcionMenuActiva.fill(Falso);
  if (in.JugadorMenu == 0) {
    if (juego.cfg.JuegoEnRed) return false;
    if (p.ManoEnCurso) in.OpcionMenuActiva[1] = Cierto;
    if (p.ManoEnCurso || !p.PartidaEnCurso) in.OpcionMenuActiva[2] = Cierto;
    in.OpcionMenuActiva[3] = Cierto;
    if (ArchivoLegible(juego, ArchivoPrevioCarga)) in.OpcionMenuActiva[4] = Cierto;
  } else if (p.ManoEnCurso) {
    // Exchange (entry 8) is offered only offline and while NumJugada is below the number of
    // players.
    in.OpcionMenuActiva[5] = in.OpcionMenuActiva[6] = in.OpcionMenuActiva[7] = Cierto;
    if (!juego.cfg.JuegoEnRed && p.NumJugada < juego.cfg.NumJugadores)
      in.OpcionMenuActiva[8] = Cierto;
  }
  // Over a hand with no hand in progress, nothing is offered and the popup hides itself.
  return true;
}

int16_t OpcionDeFila(const Juego& juego, int fila) {
  int vista = 0;
  for (int16_t i = 1; i <= 10; ++i)
    if (juego.inter.OpcionMenuActiva[i] && ++vista == fila) return i;
  return 0;
}

void AplicaOpcionMenu(Juego& juego, int16_t opcion) {
  auto& p = juego.partida;
  Flag* modo = nullptr;
  switch (opcion) {
    case 5:
      modo = &p.ModoOrdenarFichas;
      break;
    case 7:
      modo = &p.ModoGirarFichas;
      break;
    case 8:
      modo = &p.ModoIntercambiarFichas;
      break;
    case 6:
      p.ModoOrdenarFichas = p.ModoGirarFichas = p.ModoIntercambiarFichas = Falso;
      // The analysis runs first, since the sort reads the suit counts it leaves.
      AnalizaAntecedentes(juego);
      OrdenaPorPreferencia(juego, juego.inter.JugadorMenu);
      return;
    default:
      return;
  }
  const Flag nuevo = *modo ? Falso : Cierto;
  // Turning a mode off touches only that mode.
  if (nuevo) p.ModoOrdenarFichas = p.ModoGirarFichas = p.ModoIntercambiarFichas = Falso;
  *modo = nuevo;
}

}  // namespace quirvano
