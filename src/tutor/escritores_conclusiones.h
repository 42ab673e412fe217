#pragma once
// The writers of the conclusions, one per group of codes; each owns the
// wording table of its codes.

#include "tutor/comenta_conclusion.h"

namespace quirvano {

// The only playable tile (501).
bool EscribeConclusionUnica(const FraseConclusion& f);
// The second to fourth plays of the hand (515-597).
bool EscribeConclusionInicial(const FraseConclusion& f);
// Later plays: suits, doubles, voids and last tiles (601-629).
bool EscribeConclusionTardia(const FraseConclusion& f);
// Later plays: strong suits, doubles and settled results (633-687).
bool EscribeConclusionPalosYDobles(const FraseConclusion& f);
// Closings weighed against the points at stake (690-692).
bool EscribeConclusionCierre(const FraseConclusion& f);
// The double key, the endgame search and the closing sentences (693-699).
bool EscribeConclusionFinal(const FraseConclusion& f);

}  // namespace quirvano
