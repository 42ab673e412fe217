#include "table/deshace_final.h"

#include "engine/bucle_partida.h"
#include "engine/pausa.h"
#include "engine/sonidos_cursores.h"
#include "table/aplica_jugada.h"

namespace quirvano {

namespace {

// Until the recorder's own controls exist, the take-back restores the game
// at once where the last move was taken back (what the recorder's restore
// does there): the moves after it are dropped, the recorder stays off, and
// the hand is played on from this position, with a new match and the exit
// still open to the player.
void RestauraEnPosicion(Juego& juego) {
  auto& p = juego.partida;
  p.ModoRetroceso = Falso;
  juego.ui->RecortaListaGrabadora(p.NumJugada);
  if (p.NumJugada < 2) juego.ui->MuestraPanel(PanelMesa::ListaGrabadora, false);
  p.LimiteGrabadora = p.NumJugada;
  p.GrabadoraEncendida = Falso;
  const int16_t j = p.JugadorTurno;
  if (j >= 1 && j <= 4 && juego.cfg.ControlJugador[j] == 2 && !juego.cfg.PausaEntreJugadas)
    OcultaBotonContinuar(juego);
}

bool EsRobo(const Partida& p, int numero) {
  return numero >= 1 && numero < static_cast<int>(p.Jugadas.size()) && p.Jugadas[numero][6] == 8;
}

// One move back: the turn steps back (a draw keeps the same player) and the
// record's effect on hands, ends and chain is undone.
void RetrocedeUnaJugada(Juego& juego) {
  auto& p = juego.partida;
  if (EsRobo(p, p.NumJugada - 1))
    --p.NumJugada;
  else
    RetrocedeTurno(juego);
  if (p.NumJugada < 1 || p.NumJugada >= static_cast<int>(p.Jugadas.size())) return;
  AplicaJugadaGrabada(juego, DeshacerJugada);
  const Jugada& r = p.Jugadas[p.NumJugada];
  const int16_t tipo = r[6];
  if (tipo == 1 || tipo == 2) {
    p.DireccionExtremo[tipo] = r[22];
    p.ExtremoX[tipo] = r[24];
    p.ExtremoY[tipo] = r[25];
    juego.ui->RetiraFicha(p.NumJugada);
    MuestraBotonContinuar(juego, 1);
  } else if (tipo == 8) {
    if (r[0] >= 1 && r[0] <= 4) juego.ui->DibujaFichasJugador(r[0]);
    juego.ui->DibujaMonton(0);
    juego.ui->ReproduceSonido(0, SonidoFichaCogida);
  } else {
    MuestraBotonContinuar(juego, 1);
  }
  HacePausa(juego, 210);
}

}  // namespace

void DeshaceFinalMano(Juego& juego) {
  auto& p = juego.partida;
  p.ManoEnCurso = Cierto;
  p.ModoRetroceso = Cierto;
  for (int16_t j = 1; j <= 4; ++j) juego.ui->DibujaFichasJugador(j);
  AvanzaTurno(juego);
  p.LimiteGrabadora = p.NumJugada;
  RetrocedeUnaJugada(juego);
  RestauraEnPosicion(juego);
  RetrocedeTurno(juego);
}

}  // namespace quirvano
