#pragma once
// The gate of the tutor and the routing of every remark code to the writer
// of its section of the analysis text.

#include <cstdint>

#include "juego.h"

namespace quirvano {

// -1 when the tutor writes for the analysis in progress, else 0.
Flag CompruebaTutor(const Juego& juego);

// Writes the remark at once: the writers read state that changes right after
// the code is sent (the option being scored, the holder, the signalled suits).
void DespachaComentario(Juego& juego, int16_t codigo, int16_t a = 0, int16_t b = 0,
                        int16_t c = 0, int16_t d = 0);

// -1 when the seat opened the hand and the pip is one of the opening tile's.
Flag EsPaloDeSalida(const Juego& juego, int16_t jugador, int16_t palo);

}  // namespace quirvano
