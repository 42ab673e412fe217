/*
 * Replays the hand's move records to build the knowledge tables in `con` from the viewpoint of the
 * seat on turn. RecorreHistoria reads each record into a JugadaRecorrida, tagging its side against
 * that seat, and sends plays through RecorreJugada: signal and leader rules first, then the table
 * bookkeeping, hanged doubles, shortages and suit preferences, with the rankings rebuilt after
 * every play. Passes and the first of a run of draws lower what the mover may hold on both ends.
 * IndiceJugada follows the record in hand throughout.
 */
#include "player/historia.h"

#include <algorithm>

#include "engine/fichas.h"
#include "player/antecedentes.h"
#include "player/deducciones.h"
#include "player/lecturas.h"

namespace quirvano {

namespace {

// Values of a record's end field (index 6): 8 marks a draw and 9 a pass, while 1 and 2 are the
// ends of a play.
constexpr int16_t ExtremoRobo = 8;
constexpr int16_t ExtremoPase = 9;

bool LlevaPalo(int ficha, int palo) {
  return HallaPaloMayor(static_cast<int16_t>(ficha)) == palo ||
         HallaPaloMenor(static_cast<int16_t>(ficha)) == palo;
}

// The last record the walk may read: NumJugada - 1, within the list.
int UltimoRegistro(const Partida& p) {
  // The walk starts at record 1; the second bound keeps the index inside the list when NumJugada
  // runs ahead of it.
  return std::min<int>(p.NumJugada - 1, static_cast<int>(p.Jugadas.size()) - 1);
}

JugadaRecorrida LeeRegistro(const Juego& juego, int k) {
  const auto& p = juego.partida;
  const Jugada& r = p.Jugadas[k];
  const int16_t j = JugadorDelTurno(juego);
  JugadaRecorrida d;
  d.indice = k;
  d.jugador = r[0];
  d.lider = r[1];
  d.extremo = r[6];
  d.libre = r[5];
  d.ficha = HallaNumeroFicha(r[4], r[5]);
  d.mixta = r[20] != 0;
  d.eleccion = r[7] != 0;
  // Fields 29 and 30 hold the pips of end 1 and end 2 before the move: a play on end 1 covers
  // field 29 and leaves field 30 as the other end, and the reverse for end 2.
  if (d.extremo == 1 || d.extremo == 2) {
    d.tapado = r[28 + d.extremo];
    d.otro = r[28 + (3 - d.extremo)];
  } else {
    d.tapado = d.otro = Ninguno;
  }
  // With no seat on turn every mover counts as the other side.
  d.lado = (j != 0 && (d.jugador == j || d.jugador == CompaneroDe(juego, j))) ? 1 : 2;
  d.nivel = j != 0 ? juego.cfg.NivelJugador[j] : 0;
  return d;
}

// The table's bookkeeping of a tile laid: it leaves every hand, counts on
// the table and in its mover's habits, and a mixed tile makes its mover the
// opener of the end.
void AnotaFichaEnMesa(Juego& juego, const JugadaRecorrida& r) {
  auto& con = juego.con;
  const Jugada& registro = juego.partida.Jugadas[r.indice];
  const int union_ = registro[4];
  if (r.ficha != 0) {
    for (int s = 1; s <= 4; ++s) con.AtribucionFicha[s][r.ficha] = 0;
    con.FichaEnMesa[r.ficha] = Cierto;
  }
  // Suits put face up and covered with a mixed tile; a mixed opening puts
  // up both its pips, a double opening its one pip.
  if (EsJugador(r.jugador) && (r.lado == 1 || r.lado == 2) && EsPalo(union_) && EsPalo(r.libre)) {
    if (r.mixta || r.indice == 1) {
      ++con.VecesAbrePalo[r.jugador][r.libre];
      ++con.VecesAbrePaloPareja[r.lado][r.libre];
    }
    if (r.mixta && r.indice == 1) {
      ++con.VecesAbrePalo[r.jugador][union_];
      ++con.VecesAbrePaloPareja[r.lado][union_];
    }
    if (r.mixta) {
      ++con.VecesTapaPalo[r.jugador][union_];
      ++con.VecesTapaPaloPareja[r.lado][union_];
    }
  }

  // A double raises its suit's count once, a mixed tile each of its two suits.
  if (EsPalo(union_)) ++con.PaloEnMesa[union_];
  if (r.mixta && EsPalo(r.libre)) ++con.PaloEnMesa[r.libre];

  if (!r.mixta || (r.extremo != 1 && r.extremo != 2)) return;
  con.AbridorExtremo[r.extremo] = r.jugador;
  con.ExtremoForzado[r.extremo] = r.eleccion ? Falso : Cierto;
  // Leaving face up the pip already showing at the other end toggles the mover's flag for that
  // suit, so a second such play clears it.
  if (r.libre == r.otro && EsPalo(r.otro) && EsJugador(r.jugador))
    con.PaloIgualado[r.jugador][r.otro] = con.PaloIgualado[r.jugador][r.otro] != 0 ? Falso : Cierto;
}

// A seat that surely holds the double of a suit whose six other tiles are
// out holds a hanged double for the rest of the hand.
void MarcaDoblesAhorcados(Conocimiento& con) {
  for (int palo = 0; palo <= 6; ++palo) {
    if (con.PaloEnMesa[palo] != 6) continue;
    const int doble = HallaNumeroFicha(static_cast<int16_t>(palo));
    for (int s = 1; s <= 4; ++s)
      if (con.AtribucionFicha[s][doble] == 3) con.TieneDobleAhorcado[s] = Cierto;
  }
}

void SumaPreferencia(Conocimiento& con, int jugador, int palo, int valor) {
  if (EsJugador(jugador) && EsPalo(palo)) con.PreferenciaPalo[jugador][palo] += valor;
}

// A pass or the first of a run of draws: the mover had nothing for either end.
void RecorrePaseORobo(Juego& juego, const JugadaRecorrida& r) {
  const auto& p = juego.partida;
  // A record right after a draw is skipped, so a run of draws, and a pass ending it, is read once.
  if (r.indice > 1 && p.Jugadas[r.indice - 1][6] == ExtremoRobo) return;
  const Jugada& registro = p.Jugadas[r.indice];
  const int a = registro[29], b = registro[30];
  RebajaAtribucion(juego, r, a, 0);
  RebajaAtribucion(juego, r, b, 0);
  auto& con = juego.con;
  SumaPreferencia(con, r.jugador, a, -4);
  if (b != a) SumaPreferencia(con, r.jugador, b, -4);
  if (EsPalo(a)) con.FalloConocido[r.jugador][a] = Cierto;
  if (EsPalo(b)) con.FalloConocido[r.jugador][b] = Cierto;
}

// What the mover's choice says of the suits he likes.
void AnotaPreferencias(Juego& juego, const JugadaRecorrida& r) {
  auto& con = juego.con;
  const auto& p = juego.partida;
  const Jugada& registro = p.Jugadas[r.indice];
  const int union_ = registro[4];
  const int m = r.jugador;
  if (r.indice == 1) {
    // The opening's pips gain 1 in the first hand when PrimeraMano is 1, else 5; a double opening
    // adds the weight twice to its one pip.
    const int k = (p.NumMano == 1 && juego.cfg.PrimeraMano == 1) ? 1 : 5;
    SumaPreferencia(con, m, union_, k);
    SumaPreferencia(con, m, r.libre, k);
  } else if (r.indice == 2 && r.eleccion) {
    // Field 19 of the opening record marks a double opening, which softens both the penalty on the
    // covered pip and the gain on the face-up one.
    const bool salidaDoble = p.Jugadas[1][19] != 0;
    SumaPreferencia(con, m, union_, salidaDoble ? -1 : -2);
    SumaPreferencia(con, m, r.libre, salidaDoble ? 2 : 3);
  } else if (SituacionTercera(juego, r) || SituacionCuarta(juego, r)) {
    if (!BuscaPaloPosterior(juego, r, r.otro)) SumaPreferencia(con, m, r.otro, -2);
    SumaPreferencia(con, m, r.libre, 3);
  } else if (r.eleccion) {
    if (!r.mixta) {
      SumaPreferencia(con, m, union_, 1);
    } else {
      if (r.indice > 4) SumaPreferencia(con, m, union_, -2);
      SumaPreferencia(con, m, r.libre, 3);
    }
  } else {
    // A forced play charges 4 on each end pip the mover faced, as a pass does.
    SumaPreferencia(con, m, registro[29], -4);
    if (registro[30] != registro[29]) SumaPreferencia(con, m, registro[30], -4);
  }
}

// The suits still in play by `valor`, highest first, equal values to the
// higher suit; ranks past the last stay 0.
template <typename Valor>
void Clasifica(const Conocimiento& con, PorRango& rango, Valor valor) {
  int n = 0;
  rango.fill(0);
  for (int palo = 6; palo >= 0; --palo) {
    if (!PaloEnJuego(con, palo)) continue;
    int k = ++n;
    // Insertion sort over the suits in play, fed from 6 down; the strict comparison keeps an
    // earlier, higher suit ahead of an equal one. Values 3:5, 5:5, 2:7 rank as 2, 5, 3.
    for (; k > 1 && valor(rango[k - 1]) < valor(palo); --k) rango[k] = rango[k - 1];
    rango[k] = static_cast<int16_t>(palo);
  }
}

void ClasificaPreferencias(Juego& juego) {
  auto& con = juego.con;
  const int16_t j = JugadorDelTurno(juego);
  for (int s = 1; s <= 4; ++s) {
    Clasifica(con, con.PalosPreferidos[s], [&](int palo) { return con.PreferenciaPalo[s][palo]; });
    // Only seats 1 and 2 write a side ranking, each adding its partner's preferences and storing
    // it under side 1 or 2 as seen from the seat on turn.
    if (s > 2) continue;
    const int companero = CompaneroDe(juego, s);
    const int lado = (j != 0 && (s == j || s == CompaneroDe(juego, j))) ? 1 : 2;
    Clasifica(con, con.PalosPreferidosPareja[lado], [&](int palo) {
      return con.PreferenciaPalo[s][palo] +
             (EsJugador(companero) ? con.PreferenciaPalo[companero][palo] : 0);
    });
  }
}

void RecorreJugada(Juego& juego, JugadaRecorrida& r) {
  SenalesDeApertura(juego, r);
  ReglaCadenaCuadrada(juego, r);
  if (r.indice >= 2) {
    ReglaDosUltimas(juego, r);
    if (!r.eleccion) {
      const Jugada& registro = juego.partida.Jugadas[r.indice];
      RebajaAtribucion(juego, r, registro[29], 0);
      RebajaAtribucion(juego, r, registro[30], 0);
    }
  }
  ReglasDelLider(juego, r);
  // Runs after the signal and leader rules, so they see the table as it stood before this tile,
  // while the hanged doubles and shortages see it laid.
  AnotaFichaEnMesa(juego, r);
  MarcaDoblesAhorcados(juego.con);
  CalculaFallos(juego.con);
  AnotaPreferencias(juego, r);
  ClasificaPreferencias(juego);
}

}  // namespace

bool PaloEnJuego(const Conocimiento& con, int palo) {
  if (!EsPalo(palo)) return false;
  const int m = con.PaloEnMesa[palo];
  // Six out keeps the suit in play only when the double is among them, so a mixed tile still
  // remains.
  if (m >= 7) return false;
  return m != 6 || DobleEnMesa(con, palo);
}

void RebajaAtribucion(Juego& juego, const JugadaRecorrida& r, int palo, int16_t nivel) {
  if (!EsPalo(palo) || !EsJugador(r.jugador)) return;
  auto& tabla = juego.con.AtribucionFicha;
  for (int f = 1; f <= 28; ++f) {
    // A value of 0 is left alone; the mover's value drops only when at least two seats, the mover
    // possibly among them, hold value 2 for the tile.
    if (!LlevaPalo(f, palo) || tabla[r.jugador][f] == 0) continue;
    int posibles = 0;
    for (int s = 1; s <= 4; ++s)
      if (tabla[s][f] == 2) ++posibles;
    if (posibles >= 2) tabla[r.jugador][f] = nivel;
  }
}

bool BuscaPaloPosterior(const Juego& juego, const JugadaRecorrida& r, int palo) {
  const auto& p = juego.partida;
  const int ultimo = UltimoRegistro(p);
  for (int k = r.indice + 1; k <= ultimo; ++k) {
    const Jugada& otra = p.Jugadas[k];
    // A later draw counts as well; only a pass is excluded.
    if (otra[0] == r.jugador && otra[6] != ExtremoPase && (otra[4] == palo || otra[5] == palo))
      return true;
  }
  return false;
}

bool BuscaFichaPosterior(const Juego& juego, const JugadaRecorrida& r, int ficha) {
  const auto& p = juego.partida;
  const int ultimo = UltimoRegistro(p);
  for (int k = r.indice + 1; k <= ultimo; ++k) {
    const Jugada& otra = p.Jugadas[k];
    if (otra[6] != ExtremoPase && HallaNumeroFicha(otra[4], otra[5]) == ficha) return true;
  }
  return false;
}

bool SituacionTercera(const Juego& juego, const JugadaRecorrida& r) {
  return r.indice == 3 && juego.partida.Jugadas[3][34] != 0 && juego.cfg.ModoJuego == 1 &&
         r.nivel > 80;
}

bool SituacionCuarta(const Juego& juego, const JugadaRecorrida& r) {
  const auto& con = juego.con;
  if (r.indice != 4 || !r.eleccion || (r.extremo != 1 && r.extremo != 2)) return false;
  const int16_t abridor = juego.partida.Jugadas[1][0];
  // The end played was opened by someone other than the opening record's mover, who opened the
  // other end; the pip left must differ from the other end's.
  return con.AbridorExtremo[r.extremo] != abridor && con.AbridorExtremo[3 - r.extremo] == abridor &&
         r.libre != r.otro && juego.cfg.ModoJuego == 1 && r.nivel > 85;
}

void RecorreHistoria(Juego& juego) {
  auto& p = juego.partida;
  const int ultimo = UltimoRegistro(p);
  for (int k = 1; k <= ultimo; ++k) {
    p.IndiceJugada = static_cast<int16_t>(k);
    JugadaRecorrida r = LeeRegistro(juego, k);
    // A record that names no seat or no kind of move tells nothing.
    if (!EsJugador(r.jugador)) continue;
    // Records with an end value other than 1, 2, 8 or 9 are passed over.
    if (r.extremo == 1 || r.extremo == 2)
      RecorreJugada(juego, r);
    else if (r.extremo == ExtremoRobo || r.extremo == ExtremoPase)
      RecorrePaseORobo(juego, r);
  }
  p.IndiceJugada = p.NumJugada;
}

}  // namespace quirvano
