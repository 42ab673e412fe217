#include "engine/movimiento.h"

#include <algorithm>
#include <cstdlib>

#include "engine/fichas.h"
#include "engine/pausa.h"
#include "engine/sonidos_cursores.h"
#include "render/geometria_cadena.h"
#include "table/aplica_jugada.h"

namespace quirvano {

namespace {

constexpr int16_t Robo = 8, Paso = 9;

bool EsAsiento(int jugador) { return jugador >= 1 && jugador <= 4; }
bool EsPalo(int palo) { return palo >= 0 && palo <= 6; }
int16_t Uno(bool condicion) { return condicion ? 1 : 0; }
int16_t A16(int valor) { return static_cast<int16_t>(valor); }

// The end a tile goes to when both ends show the same pip: the shorter arm,
// end 2 on equal arms.
int ExtremoConIgualdad(const Partida& p) { return p.FichasExtremo[1] < p.FichasExtremo[2] ? 1 : 2; }

// Whether the mover's hand really holds the tile unplayed: the search falls
// back on the last slot when the tile is missing, and that must not be played.
bool FichaEnManoSinJugar(Juego& juego) {
  auto& p = juego.partida;
  BuscaFichaEnMano(juego, p.PaloUnion, p.PaloLibre, p.JugadorTurno);
  const int h = p.HuecoFicha;
  if (h < 1 || h > 21 || h > p.HuecosMano[p.JugadorTurno]) return false;
  const auto& hueco = p.FichasJugador[p.JugadorTurno][h];
  const bool misma = (hueco[CampoPalo1] == p.PaloUnion && hueco[CampoPalo2] == p.PaloLibre) ||
                     (hueco[CampoPalo1] == p.PaloLibre && hueco[CampoPalo2] == p.PaloUnion);
  return misma && hueco[CampoEstado] == EnMano;
}

bool EncajaEnExtremo(const Partida& p) {
  if (p.NumJugada == 1) return true;
  const int e = p.Extremos[1] == p.Extremos[2] ? ExtremoConIgualdad(p) : p.ExtremoJugada;
  return p.PaloUnion == p.Extremos[e] || p.PaloLibre == p.Extremos[e];
}

// The computer or remote player's hand icon blinks over the tile it plays.
void MuestraMarcaPensada(Juego& juego) {
  const auto& p = juego.partida;
  const auto& d = juego.disp;
  const int jugador = p.JugadorTurno;
  const int h = p.HuecoFicha;
  int x = 0, y = 0;
  switch (jugador) {
    case 1:
      x = 1;
      y = (h - 1) * d.PasoFichas[1] + d.InicioMano[1] + 2;
      break;
    case 2:
      x = (h - 1) * d.PasoFichas[2] + d.InicioMano[2] + 2;
      y = 0;
      break;
    case 3:
      x = d.AnchoMesa - 33;
      y = (h - 1) * d.PasoFichas[3] + d.InicioMano[3] + 2;
      break;
    default:
      y = d.AltoMesa - 33;
      x = d.FichasDePie[4] ? d.InicioMano[4] + 44 * h - 40
                           : (h - 1) * d.PasoFichas[4] + d.InicioMano[4] - 4;
      break;
  }
  const int16_t celda = A16(70 + 32 * jugador);
  for (int vez = 0; vez < 3; ++vez) {
    juego.ui->DibujaIcono(A16(x), A16(y), celda);
    HacePausa(juego, 135);
    juego.ui->DibujaFichasJugador(p.JugadorTurno);
    HacePausa(juego, 105);
  }
}

// The pip that joins must face the end: seats 1 and 2 open with the lower
// pip joining, seats 3 and 4 with the higher one.
void OrientaFicha(Juego& juego) {
  auto& p = juego.partida;
  if (p.NumJugada == 1) {
    p.ExtremoJugada = 1;
    if (!p.EsDoble) {
      const bool unionMenor = p.JugadorTurno <= 2;
      if ((p.PaloUnion < p.PaloLibre) != unionMenor) GiraFicha(juego);
    }
    p.Extremos[2] = p.PaloUnion;
    return;
  }
  if (p.Extremos[1] == p.Extremos[2]) p.ExtremoJugada = A16(ExtremoConIgualdad(p));
  if (p.PaloUnion != p.Extremos[p.ExtremoJugada]) GiraFicha(juego);
}

// The last option row of the local human's tile.
void HallaOpcionHumana(Juego& juego) {
  auto& p = juego.partida;
  const auto& c = juego.con;
  const int opciones = std::min<int>(c.NumOpciones, MaxOpciones);
  for (int fila = 1; fila <= opciones; ++fila)
    if (c.OpcionesJugada[fila][1] == p.PaloUnion && c.OpcionesJugada[fila][2] == p.PaloLibre)
      p.OpcionElegida = A16(fila);
}

int16_t UltimaFichaDe(const Conocimiento& c, int jugador) {
  return jugador >= 0 && jugador <= 4 ? c.UltimaFicha[jugador] : 0;
}

// The score row of the chosen option; none when the row number is stale.
const FilaValoracion* FilaElegida(const Juego& juego) {
  const int fila = juego.partida.OpcionElegida;
  if (fila < 0 || fila > MaxOpciones) return nullptr;
  return &juego.con.ValoracionOpciones[fila];
}

// Facts of the chosen option for the tutor, from the option's score row.
void AnotaValoracion(const Juego& juego, Jugada& r) {
  const auto& p = juego.partida;
  const FilaValoracion* fila = FilaElegida(juego);
  if (fila == nullptr) return;
  const auto& v = *fila;
  r[35] = A16(std::abs(static_cast<int>(v[203])));
  r[36] = A16(std::abs(static_cast<int>(v[201])));
  r[37] = v[192] != 0 ? v[204] : 0;
  r[38] = Uno(v[192] != 0 || v[187] > 0);
  const int u = p.PaloUnion;
  const auto& c = juego.con;
  r[39] = Uno(r[20] != 0 && p.PaloLibre == r[31] && EsPalo(u) &&
              (c.PaloEnMesa[u] == 6 ||
               (c.PaloEnMesa[u] == 5 && c.FichaEnMesa[HallaNumeroFicha(A16(u))] == 0)));
  r[40] = Uno(v[110] != 0);
  r[41] = Uno(v[180] != 0);
  r[42] = Uno(v[183] != 0);
  r[43] = v[218];
  r[44] = UltimaFichaDe(c, v[218]);
  r[45] = v[219];
  r[46] = v[217];
  r[47] = UltimaFichaDe(c, v[217]);
  r[48] = Uno(v[235] != 0);
  r[49] = Uno(v[123] != 0);
  r[50] = v[202];
}

void AnotaHechosFicha(const Juego& juego, Jugada& r) {
  const auto& p = juego.partida;
  const auto& c = juego.con;
  const int mover = p.JugadorTurno;
  const int libre = p.PaloLibre;
  const bool mixta = r[20] != 0;

  r[54] = Uno(mixta && libre == r[31]);
  if (const FilaValoracion* fila = FilaElegida(juego)) {
    const auto& v = *fila;
    r[55] = Uno(v[133] > 0);
    r[56] = Uno(v[135] < 0);
    r[57] = Uno(v[135] > 0);
    for (int i = 0; i < 4; ++i) r[58 + i] = v[226 + i];
  }
  r[62] = Uno(mixta && p.NumJugada >= 5 && EsPalo(libre) && c.PaloEnMesa[libre] == 0);
  r[63] = Uno(mixta && EsPalo(libre) && c.VecesAbrePalo[mover][libre] == 1);
  if (mixta && EsPalo(libre)) {
    // The seat after the mover that put the free pip face up most often,
    // the earliest in turn order on equal counts.
    int16_t jugador = c.JugadorSiguiente;
    for (int vuelta = 0; vuelta < 4 && EsAsiento(jugador) && jugador != mover; ++vuelta) {
      if (c.VecesAbrePalo[jugador][libre] > r[65]) {
        r[64] = jugador;
        r[65] = c.VecesAbrePalo[jugador][libre];
      }
      HallaJugadorSiguiente(juego, jugador);
    }
  }
}

// Record 3 notes an opener's partner who, with a choice, laid a mixed tile on
// the end the opener still holds after the second player also laid a mixed one.
void AnotaTerceraJugada(const Juego& juego, Jugada& r) {
  const auto& p = juego.partida;
  const int e = p.ExtremoJugada;
  const Jugada& primera = p.Jugadas[1];
  const Jugada& segunda = p.Jugadas[2];
  r[34] = Uno(juego.cfg.ModoJuego == 1 && juego.con.AbridorExtremo[e] == primera[0] &&
              (segunda[6] == 1 || segunda[6] == 2) && segunda[20] != 0 &&
              juego.con.HuboEleccion != 0 && r[20] != 0);
}

void AnotaRelevoMano(const Juego& juego, Jugada& r) {
  const auto& p = juego.partida;
  const int mover = p.JugadorTurno;
  const int n = p.NumJugada;
  r[51] = Uno(r[2] == mover && p.Jugadas[n - 2][2] != mover);
  if (r[1] != mover) return;
  for (int k = n - 1; k >= n - 3; --k) {
    if (p.Jugadas[k][1] != mover) {
      r[52] = 1;
      r[53] = p.Jugadas[k][0];
      return;
    }
  }
}

}  // namespace

void GuardaJugada(Juego& juego) {
  auto& p = juego.partida;
  const auto& c = juego.con;
  if (p.NumJugada < 1) return;
  if (p.Jugadas.empty()) p.Jugadas.resize(1);
  while (p.NumJugada > static_cast<int>(p.Jugadas.size()) - 1) p.Jugadas.resize(p.Jugadas.size() + 10);

  Jugada& r = p.Jugadas[p.NumJugada];
  // A record discarded by the recorder is written over: nothing of it may remain.
  r.fill(0);
  r[0] = p.JugadorTurno;
  r[1] = c.ManoActual;
  r[2] = c.ManoPareja;
  r[3] = c.ManoContraria;
  r[4] = p.PaloUnion;
  r[5] = p.PaloLibre;
  r[6] = p.ExtremoJugada;
  r[7] = c.HuboEleccion;
  AnotaFichaEnCadena(p, r);
  r[19] = p.PaloUnion == p.PaloLibre ? Cierto : Falso;
  r[20] = p.PaloUnion != p.PaloLibre ? Cierto : Falso;
  r[29] = p.Extremos[1];
  r[30] = p.Extremos[2];

  const int e = p.ExtremoJugada;
  if (e == Robo) {
    if (p.FichasMonton >= 1 && p.FichasMonton <= 14) {
      r[4] = p.Monton[p.FichasMonton][1];
      r[5] = p.Monton[p.FichasMonton][2];
    }
    r[8] = juego.disp.UltimaMontonX;
    r[9] = juego.disp.UltimaMontonY;
  } else if ((e == 1 || e == 2) && EsAsiento(p.JugadorTurno)) {
    r[31] = p.Extremos[3 - e];
    r[32] = c.AbridorExtremo[e];
    r[33] = c.AbridorExtremo[3 - e];
    r[23] = p.DireccionExtremo[e];
    r[24] = p.ExtremoX[e];
    r[25] = p.ExtremoY[e];
    r[26] = p.PuntoX;
    r[27] = p.PuntoY;
    if (p.NumJugada > 1) {
      AnotaHechosFicha(juego, r);
      if (p.NumJugada == 3) AnotaTerceraJugada(juego, r);
      AnotaValoracion(juego, r);
    }
    if (p.NumJugada >= 5) AnotaRelevoMano(juego, r);
  }
  juego.ui->AnotaJugada(p.NumJugada);
}

bool PoneFicha(Juego& juego) {
  auto& p = juego.partida;
  if (!EsAsiento(p.JugadorTurno) || p.NumJugada < 1) return false;
  if (p.ExtremoJugada == Paso) {
    GuardaJugada(juego);
    AplicaJugadaGrabada(juego, AplicarJugada);
    return true;
  }
  if (p.NumJugada == 1) p.ExtremoJugada = 1;
  if (p.ExtremoJugada != 1 && p.ExtremoJugada != 2) return false;
  if (!FichaEnManoSinJugar(juego) || !EncajaEnExtremo(p)) return false;

  if (juego.cfg.IndicadorPensada && !p.JugadaHumana) MuestraMarcaPensada(juego);
  p.EsDoble = p.PaloUnion == p.PaloLibre ? Cierto : Falso;
  OrientaFicha(juego);
  SituaFichaEnCadena(juego);
  if (p.JugadaHumana && p.NumJugada > 1) HallaOpcionHumana(juego);
  GuardaJugada(juego);

  const int e = p.ExtremoJugada;
  p.ExtremoX[e] = p.PuntoX;
  p.ExtremoY[e] = p.PuntoY;
  // The hint is meaningless once the move is made.
  juego.ui->CambiaCursor(ControlCursor::BotonTutor, CursorProhibido);
  juego.CursorActual = CursorProhibido;
  AplicaJugadaGrabada(juego, AplicarJugada);
  juego.ui->ColocaFicha();
  if (!juego.cfg.JuegoEnRed) juego.ui->MuestraPanel(PanelMesa::Grabadora, true);
  if (juego.cfg.ModoListaJugadas == 1) juego.ui->MuestraPanel(PanelMesa::ListaGrabadora, true);
  return true;
}

}  // namespace quirvano
