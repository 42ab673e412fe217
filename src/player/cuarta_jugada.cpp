// The last play before the opener plays again, at move 4: whose end the
// option covers, whether it squares the ends, and whether the opener could
// play his opening suits again.

#include "engine/fichas.h"
#include "player/jugadas_iniciales.h"
#include "player/lecturas.h"
#include "player/terminos_comunes.h"
#include "tutor/despacho.h"

namespace quirvano {

namespace {

constexpr int16_t Pase = 9;

// Moves 2 and 3 were both tiles, the third mixed and not laid on the pip the
// second left face up.
bool RespuestaCruzada(const Partida& p) {
  const Jugada& segunda = p.Jugadas[2];
  const Jugada& tercera = p.Jugadas[3];
  return segunda[6] != Pase && tercera[6] != Pase && tercera[20] != 0 && tercera[4] != segunda[5];
}

}  // namespace

void ReglasCuartaJugada(Juego& juego) {
  auto& con = juego.con;
  const auto& p = juego.partida;
  const int16_t j = JugadorDelTurno(juego);
  if (j == 0) return;
  auto& v = con.ValoracionOpciones[con.OpcionActual];
  const int16_t c = con.PaloDeCara, t = con.PaloTapado, o = con.PaloOtroExtremo;
  const auto n = [&](int palo) { return FichasPaloJugador(con, j, palo); };
  const auto tiene = [&](int a, int b) {
    return BuscaJugadorConFicha(juego, static_cast<int16_t>(a), static_cast<int16_t>(b)) == j;
  };
  const bool parejas = juego.cfg.ModoJuego == 1;
  const int16_t companero = CompaneroDe(juego, j);
  const int16_t sale = p.JugadorSalida;
  const int16_t abridorPropio = con.AbridorExtremo[con.ExtremoOpcion];
  const int16_t abridorOtro = con.AbridorExtremo[con.OtroExtremo];
  const int dobles = con.DoblesEnMano[j];
  const int caracter = juego.cfg.CaracterJugador[j];
  const Jugada& salida = p.Jugadas[1];
  const int16_t u = salida[4], w = salida[5];
  const bool extremosDistintos = p.Extremos[1] != p.Extremos[2];
  const bool f = RespuestaCruzada(p);

  if (!con.EsMixta) {
    if (dobles == 1) v[60] = 1;
    if (n(c) <= 4) {
      v[62] = 1;
      DespachaComentario(juego, 362);
    }
    if (parejas && abridorPropio != companero) v[65] = 3;
    if (abridorOtro != companero || !parejas) {
      if (extremosDistintos && tiene(c, o)) {
        v[67] = 2;
        DespachaComentario(juego, 367);
      }
      if (n(o) == 0) {
        v[70] = 1;
        if (n(c) >= 4) v[72] = 2;
        if (n(con.PalosOrdenados[1]) <= 2 && dobles > 2 && t + c > 6) v[74] = c;
      }
    } else {
      const Jugada& segunda = p.Jugadas[2];
      const int ficha = HallaNumeroFicha(c, segunda[5]);
      if (EsJugador(segunda[0]) && ficha != 0 && con.AtribucionFicha[segunda[0]][ficha] >= 2) {
        v[76] = 2;
        DespachaComentario(juego, 376, o);
      }
    }
  } else {
    if (n(c) == 2 && tiene(c, c)) {
      v[80] = -1;
      DespachaComentario(juego, 380);
    }
    if (c == u || c == w) v[82] = -5;
    if (parejas)
      v[85] = abridorPropio == companero ? -4 : (abridorPropio == sale ? 4 : 1);
    else
      v[85] = abridorPropio == sale ? 4 : 1;
    if (parejas) {
      if (abridorPropio == sale && EsPalo(t) && con.FalloPalo[companero][t] != 0) v[86] = 4;
      if (abridorOtro == companero) {
        if (extremosDistintos) v[88] = 2;
        if (c == o) {
          v[89] = 4;
          if (f) v[90] = 6;
        }
        DespachaComentario(juego, 388, abridorPropio);
      } else {
        if (abridorOtro == sale && c != o && n(o) == 1 && !tiene(o, o) && n(c) >= 4 && tiene(c, o))
          v[93] = static_cast<int16_t>(2 * caracter);
        if (c == o) {
          const int x = abridorOtro == sale ? 4 : 2;
          v[94] = static_cast<int16_t>(con.JuegoRespaldado ? x : -x);
        }
        // Covering the partner's suit after the third player refused it
        // costs the same whether or not the ends are squared.
        if (f) v[95] = -6;
        DespachaComentario(juego, 392);
      }
    }
  }

  // Whether the opener could play his opening pips again after this option.
  if (v[82] != 0) return;
  con.PalosSenalados[1] = con.PalosSenalados[2] = SinPalo;
  if (CompruebaEntradaFicha(juego, sale, u)) {
    v[97] = -2;
    con.PalosSenalados[1] = u;
  }
  if (CompruebaEntradaFicha(juego, sale, w) && salida[20] != 0) {
    v[97] = static_cast<int16_t>(v[97] - 2);
    con.PalosSenalados[2] = w;
  }
  if (con.PalosSenalados[1] != SinPalo || con.PalosSenalados[2] != SinPalo) {
    DespachaComentario(juego, 356, sale);
  } else if (!(salida[19] != 0 && EsPaloDeSalida(juego, sale, t))) {
    v[97] = 2;
    DespachaComentario(juego, 357);
  }
}

}  // namespace quirvano
