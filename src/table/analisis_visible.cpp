#include "table/analisis_visible.h"

#include "tutor/despacho.h"

namespace quirvano {

Flag DebeMostrarAnalisis(const Juego& juego) {
  const auto& c = juego.cfg;
  const auto& p = juego.partida;
  if (!c.MostrarAnalisis) return Falso;
  const int16_t j = p.JugadorTurno;
  if (j < 1 || j > 4 || c.ControlJugador[j] == 2) return Falso;
  if (c.ModoJuego == 2 || c.JuegoEnRed || p.RepartoEnCurso) return Falso;
  if (!c.PararSiPasa && juego.con.NumOpciones == 0) return Falso;
  return CompruebaTutor(juego) ? Cierto : Falso;
}

}  // namespace quirvano
