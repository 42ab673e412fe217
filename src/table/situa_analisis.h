#pragma once
// Where the analysis window goes when it keeps out of the way of the line of
// play: the larger stretch of free table on either side of the chain.

#include "juego.h"

namespace quirvano {

// The smallest analysis window that still shows its three section buttons.
inline constexpr int AnchoMinimoAnalisis = 276;
inline constexpr int AltoMinimoAnalisis = 130;

// Stores a new expanded rectangle for the analysis window in AnaIzq,
// AnaArriba, AnaAncho and AnaAlto: of the two stretches of table beside the
// line of play (above and below it when the opener sat at a side, left and
// right of it otherwise), trimmed where the arms have grown, the larger one,
// widened leftwards and lengthened downwards to the window's minimum size.
// It moves nothing: the window goes there when it is next placed. When no
// stretch is left (or no hand has been opened) the stored rectangle stays,
// pulled inside the table so the window never ends up off the screen.
void SituaAnalisis(Juego& juego);

}  // namespace quirvano
