/*
 * Works out who holds a tile and writes the phrase that names him. It reads AtribucionFicha (3 for
 * a sure holder, 2 for a possible one) and, for a tile on the table, the slots each seat has laid.
 * Each call resets PoseedorFicha, NumPosiblesPoseedores and TextoPoseedor, so a tile outside 1 to
 * 28 leaves 0, 0 and empty text. HayPoseedor reads only the two counts left by the last call.
 */
#include "player/poseedor.h"

#include <algorithm>
#include <string>

#include "engine/fichas.h"
#include "player/lecturas.h"

namespace quirvano {

void NombraPoseedor(Juego& juego, int16_t ficha, int16_t jugador) {
  auto& con = juego.con;
  auto& texto = juego.analisis.TextoPoseedor;
  con.PoseedorFicha = 0;
  con.NumPosiblesPoseedores = 0;
  texto.clear();
  if (ficha < 1 || ficha > 28) return;
  // Scans every seat, so the last one marked 3 wins.
  for (int s = 1; s <= 4; ++s)
    if (con.AtribucionFicha[s][ficha] == 3) con.PoseedorFicha = static_cast<int16_t>(s);
  if (con.PoseedorFicha == 0 && con.FichaEnMesa[ficha] != 0) {
    const auto& p = juego.partida;
    // Each seat's laid slots are capped at 21 so HuecosMano cannot index past them. The last
    // matching seat is kept.
    for (int s = 1; s <= 4; ++s)
      for (int h = 1; h <= std::clamp<int>(p.HuecosMano[s], 0, 21); ++h)
        if (HallaNumeroFicha(p.FichasJugador[s][h][1], p.FichasJugador[s][h][2]) == ficha)
          con.PoseedorFicha = static_cast<int16_t>(s);
  }
  const auto& nombres = juego.cfg.NombreJugador;
  if (con.PoseedorFicha == 0) {
    for (int s = 1; s <= 4; ++s) {
      if (con.AtribucionFicha[s][ficha] != 2) continue;
      // Joined by count, not by the text so far: an empty name still takes its place.
      if (++con.NumPosiblesPoseedores > 1) texto += " o ";
      texto += nombres[static_cast<std::size_t>(s)];
    }
    // With three possible holders, the joined names are replaced by the tile's pips. Example: a
    // tile with pips 5 and 3 gives "el jugador que tenga la 5/3".
    if (con.NumPosiblesPoseedores == 3)
      texto = "el jugador que tenga la " + std::to_string(HallaPaloMayor(ficha)) + "/" +
              std::to_string(HallaPaloMenor(ficha));
  }
  // When no possible holder was listed, this uses the sure holder's name. When no seat holds the
  // tile, it uses name index 0.
  if (texto.empty()) {
    if (con.PoseedorFicha != 0 && con.PoseedorFicha == jugador)
      texto = "este mismo jugador";
    else
      texto = nombres[static_cast<std::size_t>(con.PoseedorFicha)];
  }
}

bool HayPoseedor(const Juego& juego) {
  return juego.con.PoseedorFicha != 0 || juego.con.NumPosiblesPoseedores > 0;
}

}  // namespace quirvano
