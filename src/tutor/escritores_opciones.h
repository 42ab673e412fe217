#pragma once
// The writers of the option remarks, one per group of scoring rules; each
// owns the wording table of its codes.

#include "tutor/comenta_opcion.h"

namespace quirvano {

bool EscribeSegundaJugada(const FraseOpcion& f);   // the first reply to the opening
bool EscribeTerceraJugada(const FraseOpcion& f);   // the opener's partner's answer
bool EscribeCuartaJugada(const FraseOpcion& f);    // the last play before the opener's
bool EscribeFichaMixta(const FraseOpcion& f);      // a mixed tile's suits
bool EscribeUltimasFichas(const FraseOpcion& f);   // last tiles and the closing key
bool EscribeFirmesYPases(const FraseOpcion& f);    // firmes, passes, strong suits, hanged doubles
bool EscribeDoblesYCierres(const FraseOpcion& f);  // doubles, last mixed tiles, closings

}  // namespace quirvano
