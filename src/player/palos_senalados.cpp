/*
 * Scores the option in row OpcionActual by the suits players have signalled. FiltraPalosSenalados
 * refills PalosSenalados[1] and [2] for one player or side, and each rule reads that pair and then
 * writes its own columns of the row. ReglasPalosSenalados runs the four rules in a fixed order.
 * Each rule filters again for its own player, so afterwards PalosSenalados holds only the last
 * filter's result. EntradaDelCompanero also rewrites the pair in place. Remarks are sent through
 * DespachaComentario as each rule fires.
 */
#include "player/palos_senalados.h"

#include "engine/fichas.h"
#include "player/lecturas.h"
#include "player/terminos_comunes.h"
#include "tutor/despacho.h"

namespace quirvano {

namespace {

// A suit comes from the opening play when it matches field 4 or field 5 of the play stored at
// index 1.
bool EsDeSalida(const Juego& juego, int palo) {
  const Jugada& salida = juego.partida.Jugadas[1];
  return palo == salida[4] || palo == salida[5];
}

bool Senalado(const Conocimiento& con, int palo) {
  return palo == con.PalosSenalados[1] || palo == con.PalosSenalados[2];
}

// The player holds at least half of what is left of the suit.
bool TieneMitad(const Conocimiento& con, int16_t j, int palo) {
  // Integer division rounds down. With 3 tiles of the suit on the table, (8 - 3) / 2 = 2, so
  // holding two is enough.
  return FichasPaloJugador(con, j, palo) >= (8 - CuentaEnMesa(con, palo)) / 2;
}

// SinPalo and other non-suit values give strength 0 instead of indexing FuerzaPalo.
int Fuerza(const Conocimiento& con, int palo) { return EsPalo(palo) ? con.FuerzaPalo[palo] : 0; }

// The opponent whose signals count: the next player, or the rival with
// fewest tiles.
int16_t RivalEnPrueba(const Juego& juego) {
  return juego.cfg.ModoJuego == 1 ? juego.con.JugadorSiguiente : juego.con.OrdenRivales[1];
}

// Writes both filtered suits to 226 and 227 even when the option is not mixed. If both suits are
// signalled, the covered-suit case overwrites the 12 with minus a third of that suit's strength,
// rounded. Example: strength 9 gives -3.
void SenalesPropias(Juego& juego, FilaValoracion& v) {
  auto& con = juego.con;
  FiltraPalosSenalados(juego, JugadorDelTurno(juego));
  v[226] = con.PalosSenalados[1];
  v[227] = con.PalosSenalados[2];
  if (!con.EsMixta) return;
  if (Senalado(con, con.PaloDeCara)) v[133] = 12;
  if (Senalado(con, con.PaloTapado) && !con.SueltaFirme)
    v[133] = static_cast<int16_t>(RedondeaCociente(-Fuerza(con, con.PaloTapado), 3));
}

void SenalRival(Juego& juego, FilaValoracion& v) {
  auto& con = juego.con;
  const int16_t j = JugadorDelTurno(juego);
  FiltraPalosSenalados(juego, RivalEnPrueba(juego));
  v[228] = con.PalosSenalados[1];
  v[229] = con.PalosSenalados[2];
  if (!con.EsMixta) return;
  // The rival leads when, in Parejas, the next player or his partner holds the hand; in any other
  // mode, when anyone but the seat on turn holds it.
  const bool rivalLider = juego.cfg.ModoJuego == 1
                              ? (con.ManoActual == con.JugadorSiguiente ||
                                 con.ManoActual == con.CompaneroSiguiente)
                              : con.ManoActual != j;
  const int16_t valor = rivalLider ? 36 : 18;
  // Only the first signalled suit is used. Leaving it face up costs valor, covering it earns
  // valor. Both cases are skipped when the seat on turn holds half of what remains of it.
  const int primero = con.PalosSenalados[1];
  if (con.PaloDeCara == primero && !TieneMitad(con, j, con.PaloDeCara)) v[135] = static_cast<int16_t>(-valor);
  if (con.PaloTapado == primero && !TieneMitad(con, j, con.PaloTapado)) {
    v[135] = valor;
    DespachaComentario(juego, 435);
  }
}

void EntradaDelCompanero(Juego& juego, FilaValoracion& v) {
  auto& con = juego.con;
  const int16_t j = JugadorDelTurno(juego);
  // Parejas only, and not when the option leaves the closing tile. It reads the seat on turn's own
  // side signals.
  if (juego.cfg.ModoJuego != 1 || con.DejaFichaCierre) return;
  const int16_t companero = CompaneroDe(juego, j);
  FiltraPalosSenalados(juego, j);
  auto& ps = con.PalosSenalados;
  // Each signalled suit that the partner can enter, while holding more than one tile, adds a
  // quarter of its strength to 140. Any other suit is cleared from the pair.
  for (int r = 1; r <= 2; ++r) {
    if (ps[r] == SinPalo) continue;
    if (CompruebaEntradaFicha(juego, companero, ps[r]) && juego.partida.FichasEnMano[companero] > 1)
      v[140] = static_cast<int16_t>(v[140] + RedondeaCociente(Fuerza(con, ps[r]), 4));
    else
      ps[r] = SinPalo;
  }
  // Returns when column 140 is still zero after the loop, leaving 223 to 225 untouched.
  if (v[140] == 0) return;
  // Moves a lone surviving suit into slot 1, so the later checks can read ps[1] alone.
  if (ps[1] == SinPalo && ps[2] != SinPalo) {
    ps[1] = ps[2];
    ps[2] = SinPalo;
  }
  v[223] = ps[1];
  v[224] = ps[2];
  const int s = ps[1];
  const int enMesa = CuentaEnMesa(con, s);
  // Marks 225 with -1 when one suit is left and 5 of it are on the table. The seat also has to
  // hold one tile of it, and its attribution of that suit's double has to be 0.
  if (ps[2] == SinPalo && enMesa == 5 && FichasPaloJugador(con, j, s) == 1 &&
      con.AtribucionFicha[j][HallaNumeroFicha(static_cast<int16_t>(s))] == 0)
    v[225] = -1;
  // Remark 440 is withheld only for a single suit that is nearly gone: 6 on the table, or 5 on the
  // table with its double not among them.
  const bool casiAcabado = enMesa == 6 || (enMesa == 5 && !DobleEnMesa(con, s));
  if (!(ps[2] == SinPalo && casiAcabado)) DespachaComentario(juego, 440);
}

void EntradaDelRival(Juego& juego, FilaValoracion& v) {
  auto& con = juego.con;
  const int16_t j = JugadorDelTurno(juego);
  const int16_t rival = RivalEnPrueba(juego);
  FiltraPalosSenalados(juego, rival);
  const int s = con.PalosSenalados[1];
  // Uses the rival's first signal only, and only when he can enter it.
  if (s == SinPalo || !EsPalo(s) || !CompruebaEntradaFicha(juego, rival, static_cast<int16_t>(s))) return;
  // No penalty when the other end already shows that suit and 5 or more of it are on the table.
  if (con.PaloOtroExtremo == s && CuentaEnMesa(con, s) >= 5) return;
  // No penalty when the seat on turn holds exactly 6 minus the table count of the suit.
  if (FichasPaloJugador(con, j, s) == 6 - CuentaEnMesa(con, s)) return;
  v[142] = -18;
  DespachaComentario(juego, 442);
}

}  // namespace

void FiltraPalosSenalados(Juego& juego, int16_t jugador) {
  auto& con = juego.con;
  const int16_t j = JugadorDelTurno(juego);
  auto& ps = con.PalosSenalados;
  // Both slots are cleared first, so an invalid player leaves both empty.
  ps[1] = ps[2] = SinPalo;
  if (!EsJugador(jugador)) return;
  // Seats that are not valid players contribute preference 0, so a missing partner adds nothing to
  // the side's sum.
  const auto pref = [&](int s, int palo) { return EsJugador(s) ? con.PreferenciaPalo[s][palo] : 0; };
  if (juego.cfg.ModoJuego != 1) {
    for (int r = 1; r <= 2; ++r) {
      const int s = con.PalosPreferidos[jugador][r];
      ps[r] = static_cast<int16_t>(s);
      // Individual mode drops a suit in three cases: preference not positive; not from the opening
      // play and opened at most once; or never opened by a seat on turn who also holds the hand.
      if (pref(jugador, s) <= 0 || (!EsDeSalida(juego, s) && con.VecesAbrePalo[jugador][s] <= 1) ||
          (con.VecesAbrePalo[jugador][s] == 0 && jugador == j && j == con.ManoActual))
        ps[r] = SinPalo;
    }
    return;
  }
  // Parejas reads side tables: side 1 is the seat on turn's, side 2 any other. The partner's
  // preference is added to the player's own.
  const int lado = jugador == j ? 1 : 2;
  const int16_t companero = CompaneroDe(juego, jugador);
  for (int r = 1; r <= 2; ++r) {
    const int s = con.PalosPreferidosPareja[lado][r];
    ps[r] = static_cast<int16_t>(s);
    // The last test drops a suit the seat on turn never opened. It applies only when filtering his
    // own side while he leads it.
    if (pref(jugador, s) + pref(companero, s) <= 0 ||
        (!EsDeSalida(juego, s) && con.VecesAbrePaloPareja[lado][s] <= 1) ||
        (j != 0 && con.VecesAbrePalo[j][s] == 0 && lado == 1 && con.ManoPareja == j))
      ps[r] = SinPalo;
  }
}

void ReglasPalosSenalados(Juego& juego) {
  // All four rules write into this same row by reference.
  auto& v = juego.con.ValoracionOpciones[juego.con.OpcionActual];
  SenalesPropias(juego, v);
  SenalRival(juego, v);
  EntradaDelCompanero(juego, v);
  EntradaDelRival(juego, v);
}

}  // namespace quirvano
