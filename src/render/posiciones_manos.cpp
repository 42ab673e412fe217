/*
 * Works out where each seat's hand lies and stores the result in disp: seat 1 on the left, 2 at
 * the top, 3 on the right, 4 at the bottom. CalculaPosicionesManos writes FichasDePie, PasoFichas,
 * LargoMano, InicioMano, FinMano and LineaMano from the slot counts in HuecosMano. SituaFichaMano,
 * HallaZonaJugador and SituaIndicador only read those fields to place a slot, a hand's rectangle
 * or the indicator icon.
 */
#include "render/posiciones_manos.h"

#include <cmath>

namespace quirvano {

namespace {

int16_t Redondea(double valor) { return static_cast<int16_t>(std::nearbyint(valor)); }

}  // namespace

void CalculaPosicionesManos(Juego& juego) {
  auto& d = juego.disp;
  const auto& cfg = juego.cfg;
  const auto& huecos = juego.partida.HuecosMano;

  // Room along each edge; the top hand fits between the two side hands' lines.
  const int lineaIzquierda = 41;
  const int lineaDerecha = d.AnchoMesa - 42;
  // Index 0 is unused. The side hands get the table's height less 150, and the bottom hand gets
  // its width less 100.
  const int espacio[5] = {0, d.AltoMesa - 150, lineaDerecha - lineaIzquierda, d.AltoMesa - 150,
                          d.AnchoMesa - 100};

  for (int s = 1; s <= 4; ++s) {
    const int ocupado = huecos[s] * 39;
    // A hand stands only when FichasVisibles is 1 and its slots at 39 pixels fit. The bottom hand
    // always stands with four players, and no hand stands during a deal; that last rule wins.
    d.FichasDePie[s] = (cfg.FichasVisibles[s] == 1 && ocupado < espacio[s]) ? Cierto : Falso;
    if (s == 4 && cfg.NumJugadores == 4) d.FichasDePie[s] = Cierto;
    if (juego.partida.RepartoEnCurso) d.FichasDePie[s] = Falso;
    d.PasoFichas[s] = 39;
    // The bottom hand's pitch is 44 whenever FichasVisibles[4] is 2.
    if (cfg.FichasVisibles[4] == 2) d.PasoFichas[4] = 44;
    // A lying hand longer than its room is squeezed; the test uses 39 for every
    // seat, so a face-up bottom hand at 44 may run past its room until then.
    if (!d.FichasDePie[s] && ocupado > espacio[s] && huecos[s] > 0) {
      // The gap left after the tiles' thickness is shared out, floored, and the thickness added
      // back. Room 330 with 10 tiles 21 thick gives floor(120 / 10) + 21 = 33. Room 180 with 10
      // tiles 20 thick gives -2 + 20 = 18, so the tiles overlap.
      const int grosor = (s == 1 || s == 3) ? 21 : 20;
      const int n = huecos[s];
      d.PasoFichas[s] = static_cast<int16_t>(
          static_cast<int>(std::floor(static_cast<double>(espacio[s] - n * grosor) / n)) + grosor);
    }
  }

  for (int s = 1; s <= 4; ++s) {
    d.LargoMano[s] = static_cast<int16_t>(huecos[s] * d.PasoFichas[s]);
    const int lado = (s == 1 || s == 3) ? d.AltoMesa : d.AnchoMesa;
    // Each hand is centred on its side. A side 480 long with 7 slots at 39 gives a length of 273,
    // a start of nearbyint(103.5) = 104 and an end of 376.
    d.InicioMano[s] = Redondea((lado - d.LargoMano[s]) / 2.0);
    d.FinMano[s] = static_cast<int16_t>(d.InicioMano[s] + d.LargoMano[s] - 1);
  }
  d.LineaMano[1] = static_cast<int16_t>(lineaIzquierda);
  d.LineaMano[2] = 41;
  d.LineaMano[3] = static_cast<int16_t>(lineaDerecha);
  // A standing bottom hand's line is 35 pixels higher than a lying one's.
  d.LineaMano[4] = static_cast<int16_t>(d.FichasDePie[4] ? d.AltoMesa - 77 : d.AltoMesa - 42);

  // The bottom hand reaches into the corner of the 165-pixel recorder list.
  if (d.InicioMano[4] < 166) {
    juego.ui->MuestraPanel(PanelMesa::ListaGrabadora, false);
    juego.cfg.ModoListaJugadas = 2;
  }
}

void SituaFichaMano(Juego& juego, int16_t jugador, int16_t hueco) {
  const auto& d = juego.disp;
  const auto& cfg = juego.cfg;
  auto& p = juego.partida;
  switch (jugador) {
    case 1:
      // Slots count from 1. Slot 3 with a start of 104 and a pitch of 39 lies at 182.
      p.PuntoX = cfg.FichasVisibles[1] == 1 ? 23 : 0;
      p.PuntoY = static_cast<int16_t>(d.InicioMano[1] + (hueco - 1) * d.PasoFichas[1]);
      break;
    case 2:
      p.PuntoX = static_cast<int16_t>(d.InicioMano[2] + (hueco - 1) * d.PasoFichas[2]);
      p.PuntoY = cfg.FichasVisibles[2] == 1 ? 23 : 0;
      break;
    case 3:
      p.PuntoX = static_cast<int16_t>(d.AnchoMesa - 39);
      p.PuntoY = static_cast<int16_t>(d.InicioMano[3] + (hueco - 1) * d.PasoFichas[3]);
      break;
    case 4:
      // A standing bottom hand steps by the large upright tiles' 44 pixels.
      p.PuntoX = static_cast<int16_t>(d.InicioMano[4] +
                                      (hueco - 1) * (d.FichasDePie[4] ? 44 : d.PasoFichas[4]));
      p.PuntoY = d.LineaMano[4];
      break;
    default:
      break;
  }
}

void HallaZonaJugador(Juego& juego, int16_t jugador) {
  auto& d = juego.disp;
  // dePie is false for any seat outside 1..4, and the switch's default then leaves the zone as it
  // was.
  const bool dePie = jugador >= 1 && jugador <= 4 && d.FichasDePie[jugador];
  switch (jugador) {
    case 1:
      d.ZonaX = dePie ? 23 : 0;
      d.ZonaY = d.InicioMano[1];
      // A standing side hand is 17 pixels thick; a lying one is 42.
      d.AnchoZona = dePie ? 17 : 42;
      d.AltoZona = d.LargoMano[1];
      break;
    case 2:
      d.ZonaX = d.InicioMano[2];
      d.ZonaY = dePie ? 23 : 0;
      d.AnchoZona = d.LargoMano[2];
      d.AltoZona = dePie ? 17 : 42;
      break;
    case 3:
      d.ZonaX = dePie ? static_cast<int16_t>(d.AnchoMesa - 39) : d.LineaMano[3];
      d.ZonaY = d.InicioMano[3];
      d.AnchoZona = dePie ? 17 : 42;
      d.AltoZona = d.LargoMano[3];
      break;
    case 4:
      d.ZonaX = d.InicioMano[4];
      d.ZonaY = d.LineaMano[4];
      d.AnchoZona = d.LargoMano[4];
      // The bottom hand is 42 tall when lying. When standing it is 77 tall if FichasVisibles[4] is
      // 2, and 17 otherwise.
      d.AltoZona = !dePie ? 42 : (juego.cfg.FichasVisibles[4] == 2 ? 77 : 17);
      break;
    default:
      break;
  }
}

void SituaIndicador(Juego& juego, int16_t jugador) {
  auto& d = juego.disp;
  switch (jugador) {
    case 1:
      d.ZonaX = 3;
      d.ZonaY = static_cast<int16_t>(d.CentroMesaY - 25);
      break;
    case 2:
      d.ZonaX = static_cast<int16_t>(d.CentroMesaX - 16);
      d.ZonaY = 3;
      break;
    case 3:
      d.ZonaX = static_cast<int16_t>(d.AnchoMesa - 36);
      d.ZonaY = static_cast<int16_t>(d.CentroMesaY - 25);
      break;
    case 4:
      d.ZonaX = static_cast<int16_t>(d.CentroMesaX - 16);
      // Side icons sit 25 pixels above the table's centre line; top and bottom icons sit 16 left
      // of it. A standing bottom hand lifts its icon 16 pixels.
      d.ZonaY = static_cast<int16_t>(d.FichasDePie[4] ? d.AltoMesa - 52 : d.AltoMesa - 36);
      break;
    default:
      break;
  }
}

}  // namespace quirvano
