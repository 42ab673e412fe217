#include "render/geometria_cadena.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "render/posiciones_monton.h"

namespace quirvano {

namespace {

constexpr int LargoFicha = 77;
constexpr int AnchoFicha = 40;
// Distance between the two pip faces along the tile's long side.
constexpr int SeparacionMitades = 37;

// Blank tile pictures of the sprite sheet, by orientation and half of the table.
constexpr int16_t DibujoHorizontalIzquierda = 395, DibujoHorizontalDerecha = 474;
constexpr int16_t DibujoVerticalIzquierda = 310, DibujoVerticalDerecha = 352;

constexpr int16_t LadoDerecho = 1, LadoIzquierdo = 2;

constexpr int16_t Robo = 8;

bool ExtremoValido(int extremo) { return extremo == 1 || extremo == 2; }

// The record of the previous tile on the end; a missing or stale number reads
// as the empty record 0 (not crosswise, on neither half).
const Jugada& RegistroPrevio(const Partida& p) {
  static const Jugada vacia{};
  const int k = p.JugadaPreviaExtremo;
  if (k < 1 || k >= static_cast<int>(p.Jugadas.size())) return vacia;
  return p.Jugadas[k];
}

int16_t A16(int valor) { return static_cast<int16_t>(valor); }

// How a corner is turned: as the distance past the turn limit says, or one of
// its two cases imposed when that corner would land on the chain.
enum class Esquina { SegunLimite, Holgada, Estrecha };

void Gira(Juego& juego, Esquina esquina);

// Whether the tile just computed lands on a tile already laid or leaves the
// room between the hands' bands. Two tiles on opposite halves may share the
// 2 pixels where the chain crosses the centre line.
bool ChocaConLaCadena(const Juego& juego) {
  const auto& p = juego.partida;
  const auto& d = juego.disp;
  const int x = p.NuevaFichaX, y = p.NuevaFichaY;
  const int ancho = p.AnchoNuevaFicha, alto = p.AltoNuevaFicha;
  constexpr int Banda = 41;
  if (x < Banda || y < Banda || x + ancho > d.AnchoMesa - Banda || y + alto > d.AltoMesa - Banda)
    return true;
  const int ultima = std::min<int>(p.NumJugada - 1, static_cast<int>(p.Jugadas.size()) - 1);
  for (int k = 1; k <= ultima; ++k) {
    const Jugada& o = p.Jugadas[k];
    if (!ExtremoValido(o[6])) continue;
    const int solapeX = std::min(x + ancho, o[8] + o[10]) - std::max(x, static_cast<int>(o[8]));
    const int solapeY = std::min(y + alto, o[9] + o[11]) - std::max(y, static_cast<int>(o[9]));
    if (solapeX <= 0 || solapeY <= 0) continue;
    if (solapeX <= 2 && o[12] != p.LadoNuevaFicha) continue;
    return true;
  }
  return false;
}

// Where both arms start on the present table for the present opener.
struct InicioCadena {
  std::array<int16_t, 3> x{}, y{}, direccion{};
  std::array<std::array<int16_t, 5>, 3> limite{};
};

InicioCadena CalculaInicio(const Juego& juego) {
  const auto& p = juego.partida;
  const auto& d = juego.disp;
  const int ancho = d.AnchoMesa, alto = d.AltoMesa, xc = d.CentroMesaX;
  // The opening tile is centred in the room left between the top and bottom hands.
  const int y0 = static_cast<int>(std::nearbyint((alto - 42 - LargoFicha) / 2.0 + 21));
  const int x0 = xc - 20;

  InicioCadena i;
  i.y[1] = i.y[2] = A16(y0);
  if (p.JugadorSalida == 2 || p.JugadorSalida == 4) {
    i.direccion[1] = 4;
    i.direccion[2] = 2;
    i.x[1] = i.x[2] = A16(x0);
    i.limite[1] = {0, 146, 146, A16(x0 - 117), A16(alto - 175)};
    i.limite[2] = {0, A16(x0 + 157), 146, A16(ancho - 147), A16(alto - 175)};
  } else {
    i.direccion[1] = 3;
    i.direccion[2] = 1;
    i.x[1] = A16(xc);
    i.x[2] = A16(xc + 3);
    i.limite[1] = {0, 146, A16(y0 + 157), A16(ancho - 147), A16(alto - 175)};
    i.limite[2] = {0, 146, 146, A16(ancho - 147), A16(y0 - 117)};
  }
  return i;
}

void AplicaInicio(Partida& p, const InicioCadena& i) {
  for (int e = 1; e <= 2; ++e) {
    p.ExtremoX[e] = i.x[e];
    p.ExtremoY[e] = i.y[e];
    p.DireccionExtremo[e] = i.direccion[e];
    for (int d = 1; d <= 4; ++d) p.LimiteGiro[e][d] = i.limite[e][d];
  }
}

// The turn limits depend on nothing but the table's size and the opener, and
// never change within a hand.
bool MismosLimites(const Partida& p, const InicioCadena& i) {
  for (int e = 1; e <= 2; ++e)
    for (int d = 1; d <= 4; ++d)
      if (p.LimiteGiro[e][d] != i.limite[e][d]) return false;
  return true;
}

}  // namespace

void IniciaGeometriaCadena(Juego& juego) {
  AplicaInicio(juego.partida, CalculaInicio(juego));
  juego.partida.EsperandoExtremo = Falso;
}

void AjustaCadenaAMesa(Juego& juego) {
  auto& p = juego.partida;
  if (!p.ManoEnCurso || juego.disp.AnchoMesa <= 0 || juego.disp.AltoMesa <= 0) return;
  const InicioCadena inicio = CalculaInicio(juego);
  if (MismosLimites(p, inicio)) return;

  // Laid on a table of another size: every tile is laid again, in the order
  // played, as the present table places it.
  const int16_t numJugada = p.NumJugada, extremo = p.ExtremoJugada;
  const Flag doble = p.EsDoble;
  AplicaInicio(p, inicio);
  const int ultima = std::min<int>(numJugada, static_cast<int>(p.Jugadas.size())) - 1;
  // A draw keeps the spot its tile was taken from, which the recorder's flight
  // starts from and returns the tile to: that tile's spot on the present
  // table's boneyard. Before each draw the boneyard held what it holds now and
  // the tiles drawn from then on.
  EligeLadoMonton(juego);
  HallaZonaMonton(juego);
  int monton = p.FichasMonton;
  for (int j = 1; j <= ultima; ++j)
    if (p.Jugadas[static_cast<std::size_t>(j)][6] == Robo) ++monton;
  for (int j = 1; j <= ultima; ++j) {
    Jugada& r = p.Jugadas[static_cast<std::size_t>(j)];
    const int e = r[6];
    if (e == Robo) {
      const PuntoMonton spot = SituaFichaMonton(juego.disp, monton--);
      r[8] = spot.x;
      r[9] = spot.y;
    }
    if (!ExtremoValido(e)) continue;
    p.NumJugada = A16(j);
    p.ExtremoJugada = A16(e);
    p.EsDoble = r[4] == r[5] ? Cierto : Falso;
    SituaFichaEnCadena(juego);
    AnotaFichaEnCadena(p, r);
    r[23] = p.DireccionExtremo[e];
    r[24] = p.ExtremoX[e];
    r[25] = p.ExtremoY[e];
    r[26] = p.PuntoX;
    r[27] = p.PuntoY;
    p.ExtremoX[e] = p.PuntoX;
    p.ExtremoY[e] = p.PuntoY;
  }
  p.NumJugada = numJugada;
  p.ExtremoJugada = extremo;
  p.EsDoble = doble;
}

void AnotaFichaEnCadena(const Partida& p, Jugada& r) {
  r[8] = p.NuevaFichaX;
  r[9] = p.NuevaFichaY;
  r[10] = p.AnchoNuevaFicha;
  r[11] = p.AltoNuevaFicha;
  r[12] = p.LadoNuevaFicha;
  r[13] = p.DibujoNuevaFicha;
  r[14] = p.MitadUnionX;
  r[15] = p.MitadUnionY;
  r[16] = p.MitadLibreX;
  r[17] = p.MitadLibreY;
  r[18] = p.FichaVertical;
  r[21] = p.DobleCruzado;
  r[22] = p.DireccionPrevia;
}

int16_t HallaJugadaPreviaExtremo(const Partida& p, int extremo) {
  const int ultima = static_cast<int>(p.Jugadas.size()) - 1;
  for (int k = std::min<int>(p.NumJugada - 1, ultima); k >= 1; --k)
    if (p.Jugadas[k][6] == extremo) return A16(k);
  return 0;
}

void SituaFichaEnCadena(Juego& juego) {
  auto& p = juego.partida;
  const int e = p.ExtremoJugada;
  if (!ExtremoValido(e)) return;
  p.PuntoX = p.ExtremoX[e];
  p.PuntoY = p.ExtremoY[e];
  p.JugadaPreviaExtremo = HallaJugadaPreviaExtremo(p, e);
  p.DobleCruzado = p.EsDoble;
  p.DireccionPrevia = p.DireccionExtremo[e];
  const auto& limite = p.LimiteGiro[e];
  bool gira = false;
  switch (p.DireccionExtremo[e]) {
    case 1: gira = p.PuntoX < limite[1]; break;
    case 2: gira = p.PuntoY < limite[2]; break;
    case 3: gira = p.PuntoX > limite[3]; break;
    case 4: gira = p.PuntoY > limite[4]; break;
    default: break;
  }
  const int16_t puntoX = p.PuntoX, puntoY = p.PuntoY, cruzado = p.DobleCruzado;
  const int16_t direccion = p.DireccionExtremo[e];
  // Lays the tile straight on or round a corner, from the same open point.
  auto prueba = [&](bool girar, Esquina esquina) {
    p.PuntoX = puntoX;
    p.PuntoY = puntoY;
    p.DobleCruzado = cruzado;
    p.DireccionExtremo[e] = direccion;
    if (girar) Gira(juego, esquina);
    CalculaRectanguloFicha(juego);
    return !ChocaConLaCadena(juego);
  };
  if (prueba(gira, Esquina::SegunLimite)) return;
  // Late in a long hand an arm winding inward meets the chain before its turn
  // limit, or its corner lands on the other arm: the tile then turns early or
  // takes the other corner, and only when nothing fits does it stay where the
  // limits put it.
  const bool alternativas[][2] = {{true, true}, {true, false}, {false, false}};
  for (const auto& [girar, holgada] : alternativas) {
    if (!girar && !gira) continue;
    if (prueba(girar, holgada ? Esquina::Holgada : Esquina::Estrecha)) return;
  }
  prueba(gira, Esquina::SegunLimite);
}

void GiraCadena(Juego& juego) { Gira(juego, Esquina::SegunLimite); }

namespace {

void Gira(Juego& juego, Esquina esquina) {
  auto& p = juego.partida;
  const int e = p.ExtremoJugada;
  if (!ExtremoValido(e)) return;
  const int d = p.DireccionExtremo[e];
  if (d < 1 || d > 4) return;
  const int limite = p.LimiteGiro[e][d];
  int x = p.PuntoX, y = p.PuntoY;
  const bool previaCruzada = esquina == Esquina::SegunLimite && RegistroPrevio(p)[21] != 0;
  const bool doble = p.EsDoble != 0;

  if (previaCruzada) {
    // The corner tile stands against the side of the crosswise double that
    // faces the new direction.
    switch (d) {
      case 1: y -= 18; break;
      case 2: x += 58; break;
      case 3: x -= 39; y += 58; break;
      case 4: y -= 39; x -= 18; break;
    }
  } else {
    bool estrecho = esquina == Esquina::Estrecha;
    if (esquina == Esquina::SegunLimite) {
      switch (d) {
        case 1: estrecho = x + 40 < limite; break;
        case 2: estrecho = y + 40 < limite; break;
        case 3: estrecho = x - 40 > limite; break;
        case 4: estrecho = y - 40 > limite; break;
      }
    }
    if (estrecho) {
      // No room for one more tile before the corner: it stands against the last tile.
      switch (d) {
        case 1: break;
        case 2: x += 39; break;
        case 3: x -= 39; y += 39; break;
        case 4: y -= 40; break;
      }
    } else {
      // One step beyond the last tile; a double goes in line, centred on its axis.
      switch (d) {
        case 1: x -= 40; y += doble ? 59 : 40; break;
        case 2: y -= 40; x -= doble ? 20 : 1; break;
        case 3: x += 1; y -= doble ? 20 : 1; break;
        case 4: x += doble ? 59 : 40; y += 1; break;
      }
    }
    p.DobleCruzado = Falso;
  }
  p.PuntoX = A16(x);
  p.PuntoY = A16(y);
  p.DireccionExtremo[e] = A16(d == 4 ? 1 : d + 1);
}

}  // namespace

void CalculaRectanguloFicha(Juego& juego) {
  auto& p = juego.partida;
  const int e = p.ExtremoJugada;
  if (!ExtremoValido(e)) return;
  const int d = p.DireccionExtremo[e];
  if (d < 1 || d > 4) return;
  const bool cruzada = p.DobleCruzado != 0;
  const int px = p.PuntoX, py = p.PuntoY;

  int x = 0, y = 0;
  bool vertical = false;
  switch (d) {
    case 1:
      if (cruzada) { x = px - AnchoFicha; y = py - 18; vertical = true; }
      else { x = px - LargoFicha; y = py; }
      break;
    case 2:
      if (cruzada) { x = px - 18; y = py - AnchoFicha; }
      else { x = px; y = py - LargoFicha; vertical = true; }
      break;
    case 3:
      x = px + 1;
      if (cruzada) { y = py - 18; vertical = true; }
      else { y = py; }
      break;
    case 4:
      y = py + 1;
      if (cruzada) { x = px - 18; }
      else { x = px; vertical = true; }
      break;
  }

  const int16_t lado = x < juego.disp.CentroMesaX ? LadoIzquierdo : LadoDerecho;
  // Tile pictures on the two halves are offset by their shadow: where a
  // horizontal arm crosses the centre line the tile is nudged 2 pixels back.
  const int ladoPrevio = RegistroPrevio(p)[12];
  if (d == 1 && lado == LadoIzquierdo && ladoPrevio == LadoDerecho) x += 2;
  if (d == 3 && lado == LadoDerecho && ladoPrevio == LadoIzquierdo) x -= 2;

  const int ancho = vertical ? AnchoFicha : LargoFicha;
  const int alto = vertical ? LargoFicha : AnchoFicha;
  const int hx = lado == LadoDerecho ? x + 4 : x;
  int unionX = hx, unionY = y, libreX = hx, libreY = y;
  // Which half joins the chain depends on the direction of growth.
  if (vertical) {
    if (d == 2) unionY = y + SeparacionMitades;
    else libreY = y + SeparacionMitades;
  } else {
    if (d == 3) libreX = hx + SeparacionMitades;
    else unionX = hx + SeparacionMitades;
  }

  p.NuevaFichaX = A16(x);
  p.NuevaFichaY = A16(y);
  p.AnchoNuevaFicha = A16(ancho);
  p.AltoNuevaFicha = A16(alto);
  p.LadoNuevaFicha = lado;
  if (vertical)
    p.DibujoNuevaFicha = lado == LadoDerecho ? DibujoVerticalDerecha : DibujoVerticalIzquierda;
  else
    p.DibujoNuevaFicha = lado == LadoDerecho ? DibujoHorizontalDerecha : DibujoHorizontalIzquierda;
  p.MitadUnionX = A16(unionX);
  p.MitadUnionY = A16(unionY);
  p.MitadLibreX = A16(libreX);
  p.MitadLibreY = A16(libreY);
  p.FichaVertical = vertical ? 1 : 0;

  switch (d) {
    case 1: p.PuntoX = A16(x); break;
    case 2: p.PuntoY = A16(y); break;
    case 3: p.PuntoX = A16(x + ancho - 1); break;
    case 4: p.PuntoY = A16(y + alto - 1); break;
  }
}

}  // namespace quirvano
