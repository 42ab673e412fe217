#pragma once
// The spin control: a numeric box with an up and a down arrow. Holding an
// arrow repeats the step; the value is committed when the arrow is let go.

#include <QLineEdit>
#include <cstdint>

#include "juego.h"
#include "platform/panel_imagen.h"

namespace quirvano {

// Caption, dark arrows, and the box sized from the row's display mask and
// showing valor in it.
void DibujaSpin(Juego& juego, PanelImagen& panel, QLineEdit& caja, int16_t indice, double valor);
// A press on the arrows at height y: steps valor up (upper half) or down by
// the row's step while spinPulsado stays set (the window's release handler
// clears it), stopping at the row's limits, then commits the value with
// AplicaValorSpin. Returns after the release.
void PulsaSpin(Juego& juego, PanelImagen& panel, QLineEdit& caja, int16_t indice, double& valor,
               int y, int16_t& spinPulsado);

}  // namespace quirvano
