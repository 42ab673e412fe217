/*
 * Gates the tutor and routes each remark code. DespachaComentario first asks CompruebaTutor, then
 * records the code in the analysis list, then calls the writer for the code's range.
 * EsPaloDeSalida checks a pip against the opening move.
 */
#include "tutor/despacho.h"

#include "tutor/comenta_antecedente.h"
#include "tutor/comenta_conclusion.h"
#include "tutor/comenta_opcion.h"
#include "tutor/comenta_salida.h"

namespace quirvano {

namespace {
// The seat on turn, or 0 when a stale state leaves it outside the seats.
int16_t JugadorEnTurno(const Juego& juego) {
  const int16_t j = juego.partida.JugadorTurno;
  return (j >= 1 && j <= 4) ? j : 0;
}

void Anota(Juego& juego, SeccionTutor seccion, int16_t codigo, int16_t a, int16_t b, int16_t c,
           int16_t d) {
  juego.analisis.Comentarios.push_back(Comentario{seccion, codigo, a, b, c, d});
}
}  // namespace

Flag CompruebaTutor(const Juego& juego) {
  const auto& p = juego.partida;
  const int16_t j = JugadorEnTurno(juego);
  // The tutor acts only in game mode 1, for a seat whose control value is 1 and which still holds
  // at least two tiles. A seat of 0 from JugadorEnTurno stops here before any array is indexed.
  if (juego.cfg.ModoJuego != 1 || j == 0) return Falso;
  if (juego.cfg.ControlJugador[j] != 1 || p.FichasEnMano[j] <= 1) return Falso;
  // Only the analyses a person reads: the start of a turn, a hint, a load
  // and the recorder's catch-up.
  if (p.FaseInicioTurno || p.PideSugerencia || p.EstadoCargado || p.ApagandoGrabadora)
    return Cierto;
  return Falso;
}

void DespachaComentario(Juego& juego, int16_t codigo, int16_t a, int16_t b, int16_t c, int16_t d) {
  if (!CompruebaTutor(juego)) return;
  // The ranges are 1–299 history, 300–499 options (the only range that keeps c and d), 500–699
  // conclusions and 900–999 opening. Any other code is neither recorded nor written.
  if (codigo >= 900 && codigo <= 999) {
    Anota(juego, SeccionTutor::Salida, codigo, a, b, 0, 0);
    ComentaSalida(juego, codigo, a, b);
  } else if (codigo >= 1 && codigo <= 299) {
    Anota(juego, SeccionTutor::Historia, codigo, a, b, 0, 0);
    ComentaAntecedente(juego, codigo, a, b);
  } else if (codigo >= 300 && codigo <= 499) {
    Anota(juego, SeccionTutor::Opciones, codigo, a, b, c, d);
    ComentaOpcionJugada(juego, codigo, a, b, c, d);
  } else if (codigo >= 500 && codigo <= 699) {
    Anota(juego, SeccionTutor::Conclusiones, codigo, a, b, 0, 0);
    ComentaConclusion(juego, codigo, a, b);
  }
}

Flag EsPaloDeSalida(const Juego& juego, int16_t jugador, int16_t palo) {
  const auto& p = juego.partida;
  const Jugada* salida = RegistroJugada(p, 1);
  if (jugador != p.JugadorSalida || salida == nullptr) return Falso;
  // The pip counts if it equals either field 4 or field 5 of the first move's record.
  return (palo == (*salida)[4] || palo == (*salida)[5]) ? Cierto : Falso;
}

}  // namespace quirvano
