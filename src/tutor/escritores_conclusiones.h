#pragma once
// The writers of the conclusions, one per group of codes; each owns the
// wording table of its codes.

#include "tutor/comenta_conclusion.h"

namespace quirvano {

// The only playable tile (501).
bool EscribeConclusionUnica(const FraseConclusion& f);

}  // namespace quirvano
