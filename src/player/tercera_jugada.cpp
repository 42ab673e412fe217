// The opener's partner's answer at move 3: whether the option keeps open,
// squares or covers the suits of his partner's opening.

#include <cstdlib>

#include "engine/fichas.h"
#include "player/jugadas_iniciales.h"
#include "player/lecturas.h"
#include "player/terminos_comunes.h"
#include "tutor/despacho.h"

namespace quirvano {

namespace {

// Mixed tiles of the player's first seven slots, played or not, on which his
// partner could later lay a tile opening one of the opening pips.
int EntradasParaElCompanero(Juego& juego, int16_t j) {
  auto& con = juego.con;
  const auto& p = juego.partida;
  const int16_t companero = CompaneroDe(juego, j);
  const int16_t u = p.Jugadas[1][4], v = p.Jugadas[1][5];
  const auto n = [&](int palo) { return FichasPaloJugador(con, j, palo); };
  const int16_t deCara = con.PaloDeCara;
  int cuenta = 0;
  for (int h = 1; h <= 7; ++h) {
    const auto& f = p.FichasJugador[j][h];
    const int16_t mitad[3] = {0, f[1], f[2]};
    if (!EsPalo(mitad[1]) || !EsPalo(mitad[2]) || mitad[1] == mitad[2]) continue;
    if (n(mitad[1]) < 2 || n(mitad[2]) < 2) continue;
    for (int k = 1; k <= 2; ++k) {
      const int otra = mitad[3 - k];
      if (otra != con.PaloTapado && otra != con.PaloOtroExtremo) continue;
      con.PaloDeCara = mitad[k];
      const bool entra =
          CompruebaEntradaFicha(juego, companero, u) || CompruebaEntradaFicha(juego, companero, v);
      con.PaloDeCara = deCara;
      if (entra) {
        ++cuenta;
        break;
      }
    }
  }
  return cuenta;
}

}  // namespace

void ReglasTerceraJugada(Juego& juego) {
  auto& con = juego.con;
  const auto& p = juego.partida;
  const int16_t j = JugadorDelTurno(juego);
  if (j == 0) return;
  auto& v = con.ValoracionOpciones[con.OpcionActual];
  const int c = con.PaloDeCara, t = con.PaloTapado, o = con.PaloOtroExtremo;
  const int nc = FichasPaloJugador(con, j, c);
  const bool mixta = con.EsMixta != 0;
  const bool parejas = juego.cfg.ModoJuego == 1;
  const Jugada& salida = p.Jugadas[1];
  const int16_t u = salida[4], w = salida[5];
  const bool salidaDoble = salida[19] != 0;
  const int16_t companero = CompaneroDe(juego, j);

  v[10] = static_cast<int16_t>(3 - std::abs(3 - nc));
  if (nc == 1 && !mixta) v[36] = -3;

  if (con.AbridorExtremo[con.ExtremoOpcion] == con.CompaneroSiguiente) {
    if (!mixta) {
      if (parejas) {
        const int entradas = EntradasParaElCompanero(juego, j);
        v[40] = entradas > 0 ? -50 : 30;
        v[230] = static_cast<int16_t>(entradas);
        DespachaComentario(juego, 340);
      }
      if (con.DoblesEnMano[j] == 1) v[42] = 1;
    } else {
      v[45] = 3;
    }
    // Only a play that squares the ends to the opener's suit may let him
    // double it; the remark says the chain is squared.
    if (parejas && c == o) {
      v[46] = 8;
      if (con.AtribucionFicha[p.JugadorSalida][HallaNumeroFicha(static_cast<int16_t>(c))] >= 2) v[47] = 5;
      DespachaComentario(juego, 346);
    }
  } else if (parejas) {
    const bool abreElQueSale = con.AbridorExtremo[con.OtroExtremo] == p.JugadorSalida;
    if (!mixta) {
      v[45] = -5;
      if (abreElQueSale) v[50] = 10;
      DespachaComentario(juego, 350);
    } else if (!abreElQueSale) {
      v[54] = -20;
      DespachaComentario(juego, 354);
    }
  }

  // Whether the partner could play an opening pip back after this option.
  const bool segundaPasa = p.Jugadas[2][6] == 9;
  if (mixta && parejas && !(salidaDoble && segundaPasa) && !(salidaDoble && t == u) &&
      !EsPaloDeSalida(juego, p.JugadorSalida, static_cast<int16_t>(c))) {
    v[56] = -1;
    con.PalosSenalados[1] = con.PalosSenalados[2] = SinPalo;
    v[226] = u;
    v[227] = w;
    if (CompruebaEntradaFicha(juego, companero, u)) {
      v[56] = 9;
      con.PalosSenalados[1] = u;
    }
    if (CompruebaEntradaFicha(juego, companero, w) && salida[20] != 0) {
      v[56] = static_cast<int16_t>(v[56] + 9);
      con.PalosSenalados[2] = w;
    }
    if (v[56] > 0)
      DespachaComentario(juego, 356, companero);
    else
      DespachaComentario(juego, 357);
  }

  if (mixta && nc >= 4) DespachaComentario(juego, 359, static_cast<int16_t>(nc));
}

}  // namespace quirvano
