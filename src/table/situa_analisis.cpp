#include "table/situa_analisis.h"

#include <algorithm>

namespace quirvano {

namespace {

// A stretch of table, corners (x1, y1) and (x2, y2).
struct Candidato {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int Ancho() const { return x2 - x1; }
  int Alto() const { return y2 - y1; }
  long Area() const { return static_cast<long>(Ancho()) * Alto(); }
};

constexpr int Izquierda = 1, Arriba = 2, Derecha = 3, Abajo = 4;
// An arm this long that has turned into a band leaves it no room.
constexpr int FichasBrazoLargo = 10;
// An end's arrow stands this far out from its open point.
constexpr int LargoFlecha = 32;

struct Extremo {
  int direccion, fichas, x, y;
  bool flecha;
};

Extremo LeeExtremo(Juego& juego, int e) {
  const auto& p = juego.partida;
  return {p.DireccionExtremo[e], p.FichasExtremo[e], p.ExtremoX[e], p.ExtremoY[e],
          juego.ui->FlechaVisible(static_cast<int16_t>(e))};
}

// Opener at a side: the chain runs across the middle.
void CandidatosHorizontales(Juego& juego, Candidato (&c)[2]) {
  const auto& d = juego.disp;
  const Extremo e1 = LeeExtremo(juego, 1), e2 = LeeExtremo(juego, 2);

  Candidato& arriba = c[0];
  arriba = {d.LineaMano[1] + 2, d.LineaMano[2] + 2, d.LineaMano[3], d.CentroMesaY - 57};
  switch (e2.direccion) {
    case Izquierda:
    case Abajo:
      if (e2.fichas > FichasBrazoLargo) arriba.x2 = arriba.x1 + 1;
      break;
    case Arriba:
      arriba.x1 = e2.x + 60;
      break;
    case Derecha:
      arriba.x1 = e2.x + 2 + (e2.flecha ? LargoFlecha : 0);
      break;
    default:
      break;
  }

  Candidato& abajo = c[1];
  abajo = {d.LineaMano[1] + 2, d.CentroMesaY + 22, d.LineaMano[3], d.LineaMano[4] - 1};
  switch (e1.direccion) {
    case Izquierda:
      abajo.x2 = e1.x - (e1.flecha ? LargoFlecha : 0);
      break;
    case Arriba:
    case Derecha:
      if (e1.fichas > FichasBrazoLargo) abajo.x1 = abajo.x2 - 1;
      break;
    case Abajo:
      abajo.x2 = e1.x - 20;
      break;
    default:
      break;
  }
}

// Opener at the top or the bottom: the chain runs down the middle.
void CandidatosVerticales(Juego& juego, Candidato (&c)[2]) {
  const auto& d = juego.disp;
  const Extremo e1 = LeeExtremo(juego, 1), e2 = LeeExtremo(juego, 2);
  // A wider screen leaves a little more room beside the hands and the chain.
  const bool ancha = d.AnchoPantalla > 800;
  const int margen = ancha ? 2 : 1;
  const int centro = ancha ? 40 : 37;
  const int derecha = ancha ? 1 : 0;

  Candidato& izquierda = c[0];
  izquierda = {d.LineaMano[1] + margen, d.LineaMano[2] + 2, d.CentroMesaX - centro,
               d.LineaMano[4] - 1};
  switch (e1.direccion) {
    case Izquierda:
      izquierda.y2 = e1.y - 20;
      break;
    case Arriba:
      izquierda.y2 = e1.y - 20 - (e1.flecha ? LargoFlecha : 0);
      break;
    case Derecha:
    case Abajo:
      if (e1.fichas > FichasBrazoLargo) izquierda.y2 = izquierda.y1 + 1;
      break;
    default:
      break;
  }

  Candidato& dcha = c[1];
  dcha = {d.CentroMesaX + centro, d.LineaMano[2] + 2, d.LineaMano[3] - derecha, d.LineaMano[4] - 1};
  switch (e2.direccion) {
    case Izquierda:
    case Arriba:
      if (e2.fichas > FichasBrazoLargo) dcha.y1 = dcha.y2 - 1;
      break;
    case Derecha:
      dcha.y1 = e2.y + 60;
      break;
    case Abajo:
      dcha.y1 = e2.y + 1 + (e2.flecha ? LargoFlecha : 0);
      break;
    default:
      break;
  }
}

// The stored rectangle pulled inside the table, keeping its size where it fits.
void AjustaRectanguloGuardado(Juego& juego) {
  auto& c = juego.cfg;
  const auto& d = juego.disp;
  if (d.AnchoMesa <= 0 || d.AltoMesa <= 0) return;
  const int ancho = std::clamp<int>(c.AnaAncho, 1, d.AnchoMesa);
  const int alto = std::clamp<int>(c.AnaAlto, 1, d.AltoMesa);
  c.AnaAncho = static_cast<int16_t>(ancho);
  c.AnaAlto = static_cast<int16_t>(alto);
  c.AnaIzq = static_cast<int16_t>(std::clamp<int>(c.AnaIzq, 0, d.AnchoMesa - ancho));
  c.AnaArriba = static_cast<int16_t>(std::clamp<int>(c.AnaArriba, 0, d.AltoMesa - alto));
}

}  // namespace

void SituaAnalisis(Juego& juego) {
  Candidato candidatos[2];
  const int16_t salida = juego.partida.JugadorSalida;
  if (salida == 1 || salida == 3) {
    CandidatosHorizontales(juego, candidatos);
  } else if (salida == 2 || salida == 4) {
    CandidatosVerticales(juego, candidatos);
  } else {
    AjustaRectanguloGuardado(juego);
    return;
  }

  // The first of two equal stretches wins; one with no width or no height
  // never does, even when its two negative sides multiply to a positive area.
  const Candidato* mejor = nullptr;
  for (const Candidato& c : candidatos) {
    if (c.Ancho() <= 0 || c.Alto() <= 0) continue;
    if (mejor == nullptr || c.Area() > mejor->Area()) mejor = &c;
  }
  if (mejor == nullptr) {
    AjustaRectanguloGuardado(juego);
    return;
  }

  int izquierda = mejor->x1, ancho = mejor->Ancho(), alto = mejor->Alto();
  if (ancho < AnchoMinimoAnalisis) {
    izquierda -= AnchoMinimoAnalisis - ancho;
    ancho = AnchoMinimoAnalisis;
  }
  alto = std::max(alto, AltoMinimoAnalisis);
  auto& cfg = juego.cfg;
  cfg.AnaIzq = static_cast<int16_t>(izquierda);
  cfg.AnaArriba = static_cast<int16_t>(mejor->y1);
  cfg.AnaAncho = static_cast<int16_t>(ancho);
  cfg.AnaAlto = static_cast<int16_t>(alto);
}

}  // namespace quirvano
