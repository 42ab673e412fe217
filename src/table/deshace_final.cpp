#include "table/deshace_final.h"

#include "engine/bucle_partida.h"
#include "table/grabadora.h"

namespace quirvano {

void DeshaceFinalMano(Juego& juego) {
  auto& p = juego.partida;
  p.ManoEnCurso = Cierto;
  p.ModoRetroceso = Cierto;
  for (int16_t j = 1; j <= 4; ++j) juego.ui->DibujaFichasJugador(j);
  // The limit is the position after the last move: switching off returns there.
  AvanzaTurno(juego);
  EnciendeGrabadora(juego);
  RetrocedeJugada(juego);
  RetrocedeTurno(juego);
  juego.ui->CambiaEstadoMano();
}

}  // namespace quirvano
