#pragma once
// The fourth play of a hand is read against the three before it: once every
// seat has played, what the partner of the second player laid says something
// only in the light of the opening, the second play and the opener's partner.
// This is the choice of its one history remark, and what the wordings of
// those remarks share.

#include <cstdint>
#include <string_view>
#include <vector>

#include "juego.h"
#include "tutor/comenta_antecedente.h"

namespace quirvano {

// The history remark (51 to 129) for record 4 of the hand, or 0 when record 4
// is not a tile laid with a choice, or the hand has no four records.
int16_t CodigoCuartaJugada(const Juego& juego);

// Two pieces of a value, or nothing when either failed.
Valor Junta(const Valor& a, const Valor& b);

// One wording of a remark, used from the value `desde` (an Azar or a pip) up
// to the next wording's `desde`.
struct Redaccion {
  int desde;
  std::string_view texto;
};

// The wording of the band `valor` falls in; the table is in rising order and
// starts at 0. Nothing below the first band.
const Redaccion* EligeRedaccion(const std::vector<Redaccion>& tabla, int valor);

// A sentence added after a fourth-play remark when the record `registro`
// (2 or 3) of the hand is a pass; it carries its own leading blank.
struct CierreCuarta {
  int registro;
  std::string_view texto;
};

// The codes that share one wording of a fourth-play remark, its wordings by
// Azar and its closing sentences in the order they are tested.
struct GrupoCuarta {
  std::vector<int16_t> codigos;
  std::vector<Redaccion> redacciones;
  std::vector<CierreCuarta> cierres;
};

// Writes the remark when the code belongs to one of the groups; false when
// none of them owns it.
bool EscribeGrupoCuarta(const FraseAntecedente& frase, const std::vector<GrupoCuarta>& grupos);

}  // namespace quirvano
