/*
 * Deduction rules applied to one record of the hand walk. Each reads the record's play, the pips
 * in its columns 29 and 30 and the table knowledge, lowers what the mover may hold in
 * AtribucionFicha, and logs a code with AnotaDeduccion. ReglaDosUltimas sets dosUltimas on the
 * record, and ReglasDelLider reads it, so it must run first on the same record. Most rules skip
 * their deduction when BuscaPaloPosterior or BuscaFichaPosterior reports the suit or tile for the
 * record.
 */
#include "player/deducciones.h"

#include "engine/fichas.h"
#include "player/lecturas.h"

namespace quirvano {

namespace {

// The log starts with 11 entries, index 0 unused, and grows 5 at a time.
constexpr int DeduccionesIniciales = 10;
constexpr int CrecimientoDeducciones = 5;

constexpr int16_t CadenaCuadrada = 152;
constexpr int16_t DosUltimas = 154;
constexpr int16_t TapaSuLider = 156;
constexpr int16_t NoCortaAlLider = 158;
constexpr int16_t NoReabre = 160;
constexpr int16_t ArriesgaDoble = 162;

const Jugada& Registro(const Juego& juego, const JugadaRecorrida& r) {
  return juego.partida.Jugadas[r.indice];
}

bool EnMesa(const Conocimiento& con, int ficha) { return ficha != 0 && con.FichaEnMesa[ficha] != 0; }

int Doble(int palo) { return HallaNumeroFicha(static_cast<int16_t>(palo)); }

int Ficha(int a, int b) { return HallaNumeroFicha(static_cast<int16_t>(a), static_cast<int16_t>(b)); }

// The mover's real hand still holds the tile.
bool LaTieneElQueJuega(const Juego& juego, const JugadaRecorrida& r, int ficha) {
  if (ficha == 0) return false;
  return BuscaJugadorConFicha(juego, HallaPaloMayor(static_cast<int16_t>(ficha)),
                              HallaPaloMenor(static_cast<int16_t>(ficha))) == r.jugador;
}

bool Parejas(const Juego& juego) { return juego.cfg.ModoJuego == 1; }

// Gives 0 for an unset seat or a pip outside 0 to 6, so a leader suit not yet known never passes
// the test of more than 3.
int Preferencia(const Conocimiento& con, int jugador, int palo) {
  return (EsJugador(jugador) && EsPalo(palo)) ? con.PreferenciaPalo[jugador][palo] : 0;
}

// Rules 156 and 158: the leader's strong suit covered by his own side, or
// left standing by the other side.
void ReglaPaloDelLider(Juego& juego, const JugadaRecorrida& r) {
  const auto& con = juego.con;
  const int lider = r.lider;
  const int companero = CompaneroDe(juego, r.jugador);
  const int c = r.tapado, o = r.otro, l = r.libre;
  // Tries the leader's first two preferred suits with preference above 3. The first that yields a
  // code ends the rule, even when the later search skips the deduction.
  for (int k = 1; k <= 2; ++k) {
    const int pk = con.PalosPreferidos[lider][k];
    const int otroPk = con.PalosPreferidos[lider][3 - k];
    if (Preferencia(con, lider, pk) <= 3) continue;
    int16_t codigo = 0;
    // The mover's own side covering the leader's suit counts unless one of the listed cases
    // excuses it.
    if (lider == r.jugador || lider == companero) {
      const bool exento = c != pk || l == otroPk || Preferencia(con, lider, o) > 0 ||
                          con.FalloPalo[companero][c] != 0 ||
                          (lider == companero && con.PaloEnMesa[c] > 4);
      if (!exento) codigo = TapaSuLider;
    } else {
      // The leader's last tile, known, of the covered suit.
      int posibles = 0, ultima = 0;
      // Exactly one tile the leader may hold, surely held and of the covered suit, is his last
      // tile.
      for (int f = 1; f <= 28; ++f)
        if (con.AtribucionFicha[lider][f] > 0) {
          ++posibles;
          ultima = f;
        }
      const bool ultimaDelLider = posibles == 1 && con.AtribucionFicha[lider][ultima] == 3 &&
                                  (HallaPaloMayor(static_cast<int16_t>(ultima)) == c ||
                                   HallaPaloMenor(static_cast<int16_t>(ultima)) == c);
      // The other end's suit has six tiles on the table, or five with its double not among them.
      const bool casiAcabado =
          con.PaloEnMesa[o] == 6 || (con.PaloEnMesa[o] == 5 && !EnMesa(con, Doble(o)));
      // Only the double of the leader's suit in the mover's hand.
      bool otraDelPalo = false;
      for (int f = 1; f <= 28 && !otraDelPalo; ++f)
        otraDelPalo = f != Doble(o) && LaTieneElQueJuega(juego, r, f) &&
                      (HallaPaloMayor(static_cast<int16_t>(f)) == o ||
                       HallaPaloMenor(static_cast<int16_t>(f)) == o);
      const bool soloElDoble = LaTieneElQueJuega(juego, r, Doble(o)) && !otraDelPalo;
      if (o == pk && c != otroPk && !ultimaDelLider && !casiAcabado && l != o && c != o &&
          Preferencia(con, r.jugador, c) + Preferencia(con, companero, c) > 0 &&
          con.VecesAbrePalo[r.jugador][l] < 2 && con.FalloPalo[r.jugador][o] == 0 && !soloElDoble)
        codigo = NoCortaAlLider;
    }
    if (codigo == 0) continue;
    // Suit o is lowered to 1 for the mover, and the entry logged, only when BuscaPaloPosterior
    // does not report it.
    if (!BuscaPaloPosterior(juego, r, o)) {
      RebajaAtribucion(juego, r, o, 1);
      AnotaDeduccion(juego, codigo, 0, 0);
    }
    return;
  }
}

// Rule 160: the leader's suit could have been opened again and was not.
void ReglaNoReabre(Juego& juego, const JugadaRecorrida& r) {
  auto& con = juego.con;
  const auto& p = juego.partida;
  const int lider = r.lider;
  // The second preferred suit is checked only when the leader opened and the first record's column
  // 20 is set.
  const int k = (lider == p.JugadorSalida && p.Jugadas[1][20] != 0) ? 2 : 1;
  const int p1 = con.PalosPreferidos[lider][1];
  const int p2 = con.PalosPreferidos[lider][2];
  if (r.libre == p1 || (k == 2 && r.libre == p2)) return;
  if (!EsPalo(p1) || (con.VecesAbrePalo[lider][p1] <= 1 && lider != p.JugadorSalida)) return;
  const Jugada& registro = Registro(juego, r);
  for (int n = 1; n <= k; ++n) {
    const int s = con.PalosPreferidos[lider][n];
    for (int e = 1; e <= 2; ++e) {
      const int pip = registro[28 + e];
      const int t = Ficha(pip, s);
      // A tile joining an end pip to the leader's suit drops to unlikely only if the mover may
      // hold it, did not play it and does not really hold it.
      if (t == 0 || Preferencia(con, lider, pip) > 0 || con.AtribucionFicha[r.jugador][t] != 2 ||
          t == r.ficha || LaTieneElQueJuega(juego, r, t) || BuscaFichaPosterior(juego, r, t))
        continue;
      con.AtribucionFicha[r.jugador][t] = 1;
      AnotaDeduccion(juego, NoReabre, static_cast<int16_t>(pip), static_cast<int16_t>(s));
    }
  }
}

// Rule 162: the hand leader did not double on a suit whose double and one
// other tile were all that was left of it.
void ReglaArriesgaDoble(Juego& juego, const JugadaRecorrida& r) {
  auto& con = juego.con;
  const Jugada& registro = Registro(juego, r);
  for (int e = 1; e <= 2; ++e) {
    const int pip = registro[28 + e];
    if (!EsPalo(pip) || con.PaloEnMesa[pip] != 5 || EnMesa(con, Doble(pip))) continue;
    // The loop keeps the last pip i whose tile with pip is off the table; x stays -1 when all of
    // them are on it.
    int x = -1;
    for (int i = 0; i <= 6; ++i)
      if (i != pip && !EnMesa(con, Ficha(i, pip))) x = i;
    if (x < 0) continue;
    const int doble = Doble(pip);
    // Applies only to the leader's own play, when the double may be his, the remaining tile is
    // unlikely for him and his real hand lacks the double.
    if (con.AtribucionFicha[r.jugador][doble] < 2 || con.AtribucionFicha[r.jugador][Ficha(pip, x)] > 1 ||
        LaTieneElQueJuega(juego, r, doble) || r.lider != r.jugador)
      continue;
    // The double is lowered even when BuscaFichaPosterior stops the log entry.
    con.AtribucionFicha[r.jugador][doble] = 1;
    if (!BuscaFichaPosterior(juego, r, doble)) AnotaDeduccion(juego, ArriesgaDoble, 0, 0);
  }
}

}  // namespace

void SenalesDeApertura(Juego& juego, const JugadaRecorrida& r) {
  if (SituacionTercera(juego, r)) {
    const int q = juego.partida.Jugadas[2][5];
    if (!BuscaPaloPosterior(juego, r, q)) RebajaAtribucion(juego, r, q, 1);
  }
  if (SituacionCuarta(juego, r) && !BuscaPaloPosterior(juego, r, r.otro))
    RebajaAtribucion(juego, r, r.otro, 1);
}

void ReglaCadenaCuadrada(Juego& juego, const JugadaRecorrida& r) {
  auto& con = juego.con;
  if (r.nivel <= 95 || !Parejas(juego) || r.indice < 3) return;
  const Jugada& registro = Registro(juego, r);
  const int x = registro[29];
  // A chosen mixed play that left both pips equal to x, by a seat with a known leader.
  if (!r.eleccion || x != registro[30] || !EsPalo(x) || !r.mixta || !EsJugador(r.lider)) return;
  if (r.libre == con.PalosPreferidosPareja[r.lado][1] ||
      registro[4] == con.PalosPreferidosPareja[3 - r.lado][1])
    return;
  const int doble = Doble(x);
  if (con.AtribucionFicha[r.jugador][doble] != 2 || !EsPalo(r.libre) ||
      con.FalloPalo[r.lider][r.libre] != 0)
    return;
  // The double drops to unlikely when more than two tiles of x were on the table or the mover
  // lacks it, unless BuscaFichaPosterior reports it.
  if ((con.PaloEnMesa[x] > 2 || !LaTieneElQueJuega(juego, r, doble)) &&
      !BuscaFichaPosterior(juego, r, doble)) {
    con.AtribucionFicha[r.jugador][doble] = 1;
    AnotaDeduccion(juego, CadenaCuadrada, 0, 0);
  }
}

void ReglaDosUltimas(Juego& juego, JugadaRecorrida& r) {
  auto& con = juego.con;
  if (!r.eleccion || r.nivel <= 80) return;
  const Jugada& registro = Registro(juego, r);
  const int a = registro[29], b = registro[30];
  if (!EsPalo(a) || !EsPalo(b) || !EsPalo(r.otro)) return;
  // Two ways only two fitting tiles remain: both pips equal with five of that suit on the table,
  // or both suits at six with their joint tile on the table.
  const bool iguales = a == b && con.PaloEnMesa[a] == 5;
  const bool cerrados = con.PaloEnMesa[a] == 6 && con.PaloEnMesa[b] == 6 && EnMesa(con, Ficha(a, b));
  if (!iguales && !cerrados) return;
  r.dosUltimas = true;
  // The first tile of the other suit that is off the table and not just played becomes surely the
  // mover's and nobody else's; one entry is logged.
  for (int i = 0; i <= 6; ++i) {
    const int t = Ficha(r.otro, i);
    if (EnMesa(con, t) || t == r.ficha) continue;
    for (int s = 1; s <= 4; ++s) con.AtribucionFicha[s][t] = s == r.jugador ? 3 : 0;
    AnotaDeduccion(juego, DosUltimas, static_cast<int16_t>(r.otro), static_cast<int16_t>(i));
    return;
  }
}

void ReglasDelLider(Juego& juego, const JugadaRecorrida& r) {
  // Gate for all three leader rules: a mixed play by a seat other than the one on turn, from
  // record 2 on, in Parejas above level 90, not marked by ReglaDosUltimas.
  const bool puerta = r.indice >= 2 && r.jugador != JugadorDelTurno(juego) && r.mixta &&
                      !r.dosUltimas && Parejas(juego) && r.nivel > 90;
  if (!puerta || !EsJugador(r.lider) || !EsPalo(r.tapado) || !EsPalo(r.otro) || !EsPalo(r.libre))
    return;
  const int companero = CompaneroDe(juego, r.jugador);
  // Rules 156, 158 and 160 read a choice, so they need r.eleccion; rule 162 runs for any play.
  if (r.eleccion) {
    ReglaPaloDelLider(juego, r);
    if (r.lider == r.jugador || r.lider == companero) ReglaNoReabre(juego, r);
  }
  ReglaArriesgaDoble(juego, r);
}

void AnotaDeduccion(Juego& juego, int16_t codigo, int16_t argumento1, int16_t argumento2) {
  auto& log = juego.con.Deducciones;
  if (log.size() < 2) log.assign(DeduccionesIniciales + 1, Deduccion{});
  // E.g. size 11 and first free entry 10: the log grows to 16, the entry goes in 10, and 11 to 15
  // stay free.
  std::size_t libre = 1;
  while (libre < log.size() && log[libre].Jugada != 0) ++libre;
  // The log always keeps a free entry after the last one used.
  if (libre + 1 >= log.size()) log.resize(log.size() + CrecimientoDeducciones, Deduccion{});
  log[libre] = Deduccion{juego.partida.IndiceJugada, codigo, argumento1, argumento2};
}

}  // namespace quirvano
