#include "table/aplica_jugada.h"

#include "engine/fichas.h"

namespace quirvano {

namespace {

constexpr int16_t Robo = 8, Paso = 9;
constexpr int MaxHuecos = 21;
constexpr int MaxMonton = 14;

bool MismaFicha(const std::array<int16_t, 4>& hueco, int16_t a, int16_t b) {
  return (hueco[CampoPalo1] == a && hueco[CampoPalo2] == b) ||
         (hueco[CampoPalo1] == b && hueco[CampoPalo2] == a);
}

// The slot of the seat's hand that really holds (a, b) in the expected state;
// 0 when the search fell back on a slot holding something else.
int HuecoConFicha(Juego& juego, int jugador, int16_t a, int16_t b, int16_t estado) {
  auto& p = juego.partida;
  BuscaFichaEnMano(juego, a, b, static_cast<int16_t>(jugador));
  const int h = p.HuecoFicha;
  if (h < 1 || h > p.HuecosMano[jugador] || h > MaxHuecos) return 0;
  const auto& hueco = p.FichasJugador[jugador][h];
  if (!MismaFicha(hueco, a, b) || hueco[CampoEstado] != estado) return 0;
  return h;
}

void AplicaRobo(Juego& juego, const Jugada& r, int jugador, bool aplicar) {
  auto& p = juego.partida;
  if (aplicar) {
    if (p.FichasMonton < 1 || p.HuecosMano[jugador] >= MaxHuecos) return;
    --p.FichasMonton;
    ++p.FichasEnMano[jugador];
    const int s = ++p.HuecosMano[jugador];
    p.FichasJugador[jugador][s][CampoPalo1] = r[4];
    p.FichasJugador[jugador][s][CampoPalo2] = r[5];
    p.FichasJugador[jugador][s][CampoEstado] = EnMano;
    return;
  }
  if (p.FichasMonton >= MaxMonton) return;
  const int h = HuecoConFicha(juego, jugador, r[4], r[5], EnMano);
  if (h == 0) return;
  // A hand sorted after the draw may hold the drawn tile elsewhere: it goes
  // back to the last slot first, so emptying that slot drops only this tile.
  const int ultimo = p.HuecosMano[jugador];
  if (h != ultimo)
    IntercambiaHuecos(juego, static_cast<int16_t>(jugador), static_cast<int16_t>(h),
                      static_cast<int16_t>(ultimo));
  auto& hueco = p.FichasJugador[jugador][ultimo];
  hueco[CampoPalo1] = hueco[CampoPalo2] = hueco[CampoEstado] = HuecoVacio;
  --p.HuecosMano[jugador];
  --p.FichasEnMano[jugador];
  ++p.FichasMonton;
}

void AplicaFicha(Juego& juego, const Jugada& r, int jugador, int extremo, bool aplicar) {
  auto& p = juego.partida;
  if (!aplicar && p.FichasExtremo[extremo] < 1) return;
  const int h = HuecoConFicha(juego, jugador, r[4], r[5], aplicar ? EnMano : FichaJugada);
  if (h == 0) return;
  auto& estado = p.FichasJugador[jugador][h][CampoEstado];
  if (aplicar) {
    --p.FichasEnMano[jugador];
    ++p.FichasExtremo[extremo];
    p.Extremos[extremo] = r[5];
    estado = FichaJugada;
    return;
  }
  ++p.FichasEnMano[jugador];
  --p.FichasExtremo[extremo];
  p.Extremos[extremo] = r[4];
  estado = EnMano;
  // Taking back the opening leaves an empty table, whose ends show nothing.
  if (p.FichasExtremo[1] == 0 && p.FichasExtremo[2] == 0) p.Extremos[1] = p.Extremos[2] = Ninguno;
}

}  // namespace

void AplicaJugadaGrabada(Juego& juego, int16_t sentido) {
  auto& p = juego.partida;
  if (p.NumJugada < 1 || p.NumJugada >= static_cast<int>(p.Jugadas.size())) return;
  const Jugada& r = p.Jugadas[p.NumJugada];
  p.IndiceJugada = p.NumJugada;
  const bool aplicar = sentido == AplicarJugada;
  const int tipo = r[6];
  if (tipo == Paso) {
    juego.ui->MuestraPasa(p.JugadorTurno);
    return;
  }
  const int jugador = r[0];
  if (jugador < 1 || jugador > 4) return;
  if (tipo == Robo)
    AplicaRobo(juego, r, jugador, aplicar);
  else if (tipo == 1 || tipo == 2)
    AplicaFicha(juego, r, jugador, tipo, aplicar);
}

}  // namespace quirvano
