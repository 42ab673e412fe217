#pragma once
// The move recorder: while the match waits for the user, the hand is stepped
// back and forward over its move records, one move at a time or in automatic
// runs, and the game can be resumed from an earlier move. Switching it off
// replays the hand up to where it was switched on. The recorder always stands
// between moves: records 1 to NumJugada - 1 are applied and JugadorTurno makes
// move NumJugada; records NumJugada to LimiteGrabadora - 1 wait to be replayed.
//
// The panel's six controls are tested and acted on here, on the panel's own
// pixel coordinates, so that the window only passes the mouse on.

#include <cstdint>
#include <string>

#include "juego.h"

namespace quirvano {

// The controls of the recorder panel, in the order a click tests them.
enum class MandoGrabadora { Ninguno, Encender, Retroceder, Avanzar, RetrocesoAuto, AvanceAuto, Restaurar };

// Where a control lies on the 50 x 75 panel: pointer-sensitive from x to
// x + anchoPuntero and clickable to x + anchoClic, from y to y + 13 (bounds
// included); its face is anchoCara by 13 at the same place.
struct ZonaMando {
  int16_t x, y, anchoClic, anchoPuntero, anchoCara;
  const char* consejo;
};
inline constexpr int16_t AltoMando = 13;
inline constexpr int16_t MandoEncenderX = 6, MandoEncenderY = 6;
inline constexpr int16_t MandoRetrocederX = 4, MandoRetrocederY = 25;
inline constexpr int16_t MandoAvanzarX = 25, MandoAvanzarY = 25;
inline constexpr int16_t MandoRetrocesoAutoX = 4, MandoRetrocesoAutoY = 41;
inline constexpr int16_t MandoAvanceAutoX = 25, MandoAvanceAutoY = 41;
inline constexpr int16_t MandoRestaurarX = 14, MandoRestaurarY = 57;
ZonaMando Zona(MandoGrabadora mando);

// The control under a point of the panel; `paraPulsar` uses the click widths.
MandoGrabadora MandoEn(int x, int y, bool paraPulsar);
// Whether the control answers now.
bool MandoHabilitado(const Juego& juego, MandoGrabadora mando);
// The pointer over the panel: sets CursorGrabadora (21 over an enabled
// control, else 0) and returns the tool tip of that control ("" elsewhere).
std::string MueveSobreGrabadora(Juego& juego, int x, int y);
// A press on the panel: acts on the control under the point when it is
// enabled; an automatic run goes on inside this call until it ends or is
// stopped.
void PulsaGrabadora(Juego& juego, int x, int y);

void EnciendeGrabadora(Juego& juego);
void ApagaGrabadora(Juego& juego);
// One move forward (the record NumJugada is replayed) or back (the record
// before the position is taken back), on screen and in the data.
void AvanzaJugada(Juego& juego);
void RetrocedeJugada(Juego& juego);
// The game resumes from the position shown: the moves after it are dropped.
void RestauraPartida(Juego& juego);

// The exit while the recorder is on: any run stops, the data goes back,
// without showing it, to the position the match really stands at (the hand's
// last move taken back after Cancelar at its end), and the recorder is off.
void DejaGrabadoraParaSalir(Juego& juego);

}  // namespace quirvano
