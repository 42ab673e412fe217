#include "player/poseedor.h"

#include <algorithm>

#include "engine/fichas.h"
#include "player/lecturas.h"

namespace quirvano {

void NombraPoseedor(Juego& juego, int16_t ficha) {
  auto& con = juego.con;
  con.PoseedorFicha = 0;
  con.NumPosiblesPoseedores = 0;
  if (ficha < 1 || ficha > 28) return;
  for (int s = 1; s <= 4; ++s)
    if (con.AtribucionFicha[s][ficha] == 3) con.PoseedorFicha = static_cast<int16_t>(s);
  if (con.PoseedorFicha == 0 && con.FichaEnMesa[ficha] != 0) {
    const auto& p = juego.partida;
    for (int s = 1; s <= 4; ++s)
      for (int h = 1; h <= std::clamp<int>(p.HuecosMano[s], 0, 21); ++h)
        if (HallaNumeroFicha(p.FichasJugador[s][h][1], p.FichasJugador[s][h][2]) == ficha)
          con.PoseedorFicha = static_cast<int16_t>(s);
  }
  if (con.PoseedorFicha != 0) return;
  for (int s = 1; s <= 4; ++s)
    if (con.AtribucionFicha[s][ficha] == 2) ++con.NumPosiblesPoseedores;
}

}  // namespace quirvano
