/*
 * Decides whether the analysis window shows for the seat on turn: a private test checks the
 * options, the seat's control, the match mode and the tutor, then the public call places the
 * window.
 */
#include "table/analisis_visible.h"

#include "table/situa_analisis.h"
#include "tutor/despacho.h"

namespace quirvano {

namespace {

bool HayAnalisisQueMostrar(const Juego& juego) {
  const auto& c = juego.cfg;
  const auto& p = juego.partida;
  if (!c.MostrarAnalisis) return false;
  const int16_t j = p.JugadorTurno;
  // The range check comes first so that ControlJugador is indexed only with seats 1 to 4.
  if (j < 1 || j > 4 || c.ControlJugador[j] == 2) return false;
  if (c.ModoJuego == 2 || c.JuegoEnRed || p.RepartoEnCurso) return false;
  if (!c.PararSiPasa && juego.con.NumOpciones == 0) return false;
  return CompruebaTutor(juego) != Falso;
}

}  // namespace

Flag DebeMostrarAnalisis(Juego& juego) {
  const bool mostrar = HayAnalisisQueMostrar(juego);
  if (juego.cfg.PosicionAnalisis == 2) SituaAnalisis(juego);
  if (mostrar) juego.ui->ColocaAnalisisGuardada();
  return mostrar ? Cierto : Falso;
}

}  // namespace quirvano
