/*
 * Turns one option row, its covered pip and its face-up pip, into the scalar flags the scoring
 * rules read, then writes the option's frame columns. FijaEscalaresOpcion must run for a row
 * before ValoraMarcoOpcion scores row OpcionActual from those scalars in `con`. Most flags weigh
 * how many tiles of a suit are on the table and in the player's hand against whether its double is
 * out.
 */
#include "player/opcion.h"

#include <cmath>

#include "engine/fichas.h"
#include "player/lecturas.h"
#include "tutor/despacho.h"

namespace quirvano {

namespace {

Flag ComoFlag(bool valor) { return valor ? Cierto : Falso; }

bool TieneFicha(const Juego& juego, int jugador, int a, int b) {
  return jugador != 0 &&
         BuscaJugadorConFicha(juego, static_cast<int16_t>(a), static_cast<int16_t>(b)) == jugador;
}

// A seat down to one tile that surely is the double of the suit keeps the
// suit open, so laying the suit's last mixed tile does not close it.
bool DobleEsUltimaFicha(const Juego& juego, int palo) {
  const auto& con = juego.con;
  if (DobleEnMesa(con, palo) || !EsPalo(palo)) return false;
  const int doble = HallaNumeroFicha(static_cast<int16_t>(palo));
  for (int s = 1; s <= 4; ++s)
    if (juego.partida.FichasEnMano[s] == 1 && con.AtribucionFicha[s][doble] == 3) return true;
  return false;
}

// The suit has no mixed tile out after this one: all six others laid, or
// five with its double still to come.
bool UltimaMixta(const Conocimiento& con, int palo) {
  // With five out and the double not among them, the tile being laid is the sixth mixed one and
  // only the double stays out.
  const int m = CuentaEnMesa(con, palo);
  return m == 6 || (m == 5 && !DobleEnMesa(con, palo));
}

bool TodosConocidos(const Juego& juego) {
  const auto& con = juego.con;
  int conocidos = 0;
  for (int s = 1; s <= 4; ++s) {
    // Only seats with EstadoJugador 1 are checked; a seat is fully known when its count of value-3
    // tiles equals its hand size.
    if (juego.cfg.EstadoJugador[s] != 1) continue;
    int seguras = 0;
    for (int f = 1; f <= 28; ++f)
      if (con.AtribucionFicha[s][f] == 3) ++seguras;
    if (seguras == juego.partida.FichasEnMano[s]) ++conocidos;
  }
  return conocidos == juego.cfg.NumJugadores;
}

// The lowest-numbered mixed tile of the suit still out, other than `propia`.
int16_t PrimeraMixtaFuera(const Conocimiento& con, int palo, int propia) {
  for (int f = 1; f <= 28; ++f) {
    const int mayor = HallaPaloMayor(static_cast<int16_t>(f));
    const int menor = HallaPaloMenor(static_cast<int16_t>(f));
    if (mayor == menor || (mayor != palo && menor != palo)) continue;
    // The tile returned may still be in the player's own hand; 0 when none is off the table.
    if (con.FichaEnMesa[f] != 0 || f == propia) continue;
    return static_cast<int16_t>(f);
  }
  return 0;
}

}  // namespace

void FijaEscalaresOpcion(Juego& juego, int fila) {
  auto& con = juego.con;
  auto& p = juego.partida;
  const int16_t j = JugadorDelTurno(juego);
  const int t = con.OpcionesJugada[fila][1];
  const int c = con.OpcionesJugada[fila][2];
  const auto n = [&](int palo) { return FichasPaloJugador(con, j, palo); };
  const auto m = [&](int palo) { return CuentaEnMesa(con, palo); };
  const auto dobleFuera = [&](int palo) { return !DobleEnMesa(con, palo); };
  const bool tieneDobleC = TieneFicha(juego, j, c, c);

  con.PaloTapado = static_cast<int16_t>(t);
  con.PaloDeCara = static_cast<int16_t>(c);
  const bool mixta = t != c;
  p.EsDoble = ComoFlag(!mixta);
  con.EsMixta = ComoFlag(mixta);
  // When both ends show the covered pip the option is taken as end 1.
  con.ExtremoOpcion = t == p.Extremos[1] ? 1 : 2;
  con.OtroExtremo = static_cast<int16_t>(3 - con.ExtremoOpcion);
  con.PaloOtroExtremo = p.Extremos[con.OtroExtremo];
  const int o = con.PaloOtroExtremo;
  con.DobleTapadoJugado = ComoFlag(DobleEnMesa(con, t));
  con.DobleDeCaraJugado = ComoFlag(DobleEnMesa(con, c));
  con.DobleOtroJugado = ComoFlag(DobleEnMesa(con, o));
  // A mixed tile on a suit with five out and its double not yet laid brings the count to six,
  // leaving only the double.
  con.AhorcaDoble = ComoFlag(m(t) == 5 && mixta && dobleFuera(t));
  con.QuedaFirmeIgualando =
      ComoFlag(c == o && ((m(c) == 4 && n(c) == 2) ||
                          (m(c) == 3 && dobleFuera(c) &&
                           (n(c) == 3 || (n(c) == 2 && !tieneDobleC)))));

  bool cierra = mixta && UltimaMixta(con, c);
  // A seat whose one tile is surely the double still has a play on the suit, so the option is not
  // counted as closing it.
  if (cierra && DobleEsUltimaFicha(juego, c)) cierra = false;
  con.CierraPalo = ComoFlag(cierra);
  bool cierraAmbos = cierra && UltimaMixta(con, t);
  if (cierraAmbos && DobleEsUltimaFicha(juego, t)) cierraAmbos = false;
  con.CierraAmbos = ComoFlag(cierraAmbos);

  con.QuedaFirme = ComoFlag(
      mixta && ((m(c) == 5 && n(c) == 2 && !dobleFuera(c)) ||
                (m(c) == 4 && dobleFuera(c) && (n(c) == 3 || (n(c) == 2 && !tieneDobleC)))));
  con.DejaFirme = ComoFlag(
      mixta && ((m(c) == 5 && n(c) == 1 && !dobleFuera(c)) ||
                (m(c) == 4 && dobleFuera(c) && (n(c) == 1 || (n(c) == 2 && tieneDobleC)))));
  if (con.QuedaFirme || con.DejaFirme) {
    const int16_t firme = PrimeraMixtaFuera(con, c, HallaNumeroFicha(con.PaloTapado, con.PaloDeCara));
    // FichaFirme is written only when such a tile is found.
    if (firme != 0) con.FichaFirme = firme;
  }
  con.SueltaFirme = ComoFlag(mixta && UltimaMixta(con, t));

  const int cierreCO = HallaNumeroFicha(con.PaloDeCara, con.PaloOtroExtremo);
  const bool ultimaDeCara = (m(c) == 5 && !dobleFuera(c)) || (m(c) == 4 && dobleFuera(c));
  con.DejaFichaCierre = ComoFlag(mixta && t != o && cierreCO != 0 && con.FichaEnMesa[cierreCO] == 0 &&
                                 ultimaDeCara && UltimaMixta(con, o));

  con.AbreMejorPalo =
      ComoFlag(c == con.PalosOrdenados[1] && EsPalo(c) && j != 0 &&
               con.PreferenciaPalo[j][c] + con.PreferenciaPalo[CompaneroDe(juego, j)][c] > 0 &&
               p.FichasEnMano[j] < 6);
  // True when every tile of the face-up suit not on the table is in the player's hand.
  con.DominaPalo = ComoFlag(n(c) == 7 - m(c));
  con.TodoConocido = ComoFlag(TodosConocidos(juego));
  // Level 80, character 2, hands not all known: 20 / 4 + (16 - 8) = 13; with every hand known the
  // margin is 5. Rounding goes to nearest, halves to even under the default mode.
  const float margen =
      static_cast<float>(100 - juego.cfg.NivelJugador[j]) / 4.0f +
      (con.TodoConocido ? 0.0f : static_cast<float>(16 - 4 * juego.cfg.CaracterJugador[j]));
  con.MargenCierre = static_cast<int16_t>(std::nearbyint(margen));
}

void ValoraMarcoOpcion(Juego& juego) {
  auto& con = juego.con;
  const int16_t j = JugadorDelTurno(juego);
  auto& fila = con.ValoracionOpciones[con.OpcionActual];
  fila[ColAhorcaDoble] = con.AhorcaDoble;
  fila[ColDejaFirme] = con.DejaFirme;
  fila[ColFichaFirme] = con.FichaFirme;
  // Uses the opening tile of the hand's opener, not of the seat on turn.
  fila[ColTapaPaloSalida] = EsPaloDeSalida(juego, juego.partida.JugadorSalida, con.PaloTapado);

  // Own tiles of the face-up suit against those still unseen, doubled for
  // the leader of the side.
  const int c = con.PaloDeCara;
  const int propias = FichasPaloJugador(con, j, c);
  // With 2 of the face-up suit on the table and 3 in hand, 2 stay unseen, a difference of 1;
  // character 2 doubled for seat ManoPareja gives weight 4 and a column of 4.
  const int resto = 7 - CuentaEnMesa(con, c) - propias;
  const int peso = juego.cfg.CaracterJugador[j] * (j != 0 && j == con.ManoPareja ? 2 : 1);
  fila[ColFichasDeCara] = static_cast<int16_t>((propias - resto) * peso);
  DespachaComentario(juego, 301);
}

}  // namespace quirvano
