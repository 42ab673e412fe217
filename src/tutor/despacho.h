#pragma once
// The gate of the tutor: whether it writes for the analysis in progress, and
// the routing of the computer player's remark codes to the tutor's sections.

#include <cstdint>

#include "juego.h"

namespace quirvano {

// -1 when the tutor writes for the analysis in progress, else 0.
Flag CompruebaTutor(const Juego& juego);

void DespachaComentario(Juego& juego, int16_t codigo, int16_t a = 0, int16_t b = 0,
                        int16_t c = 0, int16_t d = 0);

// -1 when the seat opened the hand and the pip is one of the opening tile's.
Flag EsPaloDeSalida(const Juego& juego, int16_t jugador, int16_t palo);

}  // namespace quirvano
