#pragma once
// What the custom-drawn controls and the borderless windows share: the grey
// base with an etched frame and its caption, the embossed caption text, the
// etched frame round a text box, and the raised border of a window.

#include <QFont>
#include <QString>
#include <QWidget>
#include <string>

#include "platform/panel_imagen.h"

namespace quirvano {

// Colours of the controls, as 0xBBGGRR.
inline constexpr uint32_t ColorBaseControl = 0xC0C0C0;
inline constexpr uint32_t ColorMarcoClaro = 0xFFFFFF;
inline constexpr uint32_t ColorMarcoOscuro = 0x808080;
inline constexpr uint32_t ColorRelieve = 0xFF0000;

// Font of every control caption: "MS Sans Serif" 8.25.
QFont FuenteControles();

// Embossed text: white at (x, y), then blue at (x + 1, y + 1). Unless
// transparente, the white text's cell is first painted with the panel's
// background colour.
void EscribeConRelieve(PanelImagen& destino, int x, int y, const QString& texto,
                       bool transparente);
// Clears the control to grey and draws its etched frame; a caption that is
// not blank is set into the frame's top line, centred.
void DibujaBaseControl(PanelImagen& control, const std::string& titulo);
// Etched 145 x 30 frame at (x, y) of the window with its caption on the top
// line, and the control moved into the frame and shown.
void EnmarcaControl(PanelImagen& ventana, QWidget& control, int x, int y,
                    const std::string& titulo);
// Raised 2-pixel border inside the panel: white top and left, grey right and bottom.
void DibujaBordeVentana(PanelImagen& ventana);

}  // namespace quirvano
