// The first reply to the opening: long suits, squaring by the opening side,
// low and high suits by the doubles held.

#include "engine/fichas.h"
#include "player/jugadas_iniciales.h"
#include "player/lecturas.h"
#include "player/terminos_comunes.h"
#include "tutor/despacho.h"

namespace quirvano {

void ReglasSegundaJugada(Juego& juego) {
  auto& con = juego.con;
  const int16_t j = JugadorDelTurno(juego);
  // No seat on turn leaves the option's row unscored.
  if (j == 0) return;
  auto& v = con.ValoracionOpciones[con.OpcionActual];
  const int c = con.PaloDeCara;
  const auto n = [&](int palo) { return FichasPaloJugador(con, j, palo); };
  const int p1 = con.PalosOrdenados[1], p2 = con.PalosOrdenados[2];
  const int dobles = con.DoblesEnMano[j];
  const int caracter = juego.cfg.CaracterJugador[j];
  const bool mixta = con.EsMixta != 0;
  // True only when the seat on turn holds the double of the face-up suit; it feeds column 18 and
  // sets column 27 to -1.
  const bool dobleDeCara = BuscaJugadorConFicha(juego, static_cast<int16_t>(c)) == j;

  if (n(c) >= 4) {
    v[15] = static_cast<int16_t>(n(c));
    DespachaComentario(juego, 315);
  } else if (p1 == c && n(c) > n(p2)) {
    v[16] = 1;
    DespachaComentario(juego, 316);
  }

  if (mixta) {
    v[17] = static_cast<int16_t>(n(c));
    if (dobleDeCara && n(c) > 2 && dobles == 1) {
      v[18] = static_cast<int16_t>(caracter);
      DespachaComentario(juego, 318);
    }
  }

  // The next player could make both ends show the other end's suit.
  if (CompruebaEntradaFicha(juego, con.JugadorSiguiente, con.PaloOtroExtremo)) {
    v[19] = -2;
    DespachaComentario(juego, 319);
  } else if (!mixta) {
    if (n(c) > 1) {
      v[20] = 8;
      DespachaComentario(juego, 320);
    } else {
      v[21] = 3;
      DespachaComentario(juego, 321);
    }
  } else if (juego.partida.Jugadas[1][20] != 0) {
    v[22] = 5;
    DespachaComentario(juego, 322);
  }

  if (mixta) {
    // CaracterJugador sets the cut for the doubles held. With character 3 and two doubles, a face
    // suit of 1 scores column 23.
    if (dobles < caracter && c <= 2) v[23] = 2;
    if (dobles > caracter && c >= 4) v[24] = 2;
    if (n(p1) >= 5 && c <= 2) v[25] = 2;
    if (n(p1) <= 2 && c >= 4) v[26] = 2;
    if (v[23] != 0 || v[25] != 0) DespachaComentario(juego, 323, v[23], v[25]);
    if (v[24] != 0 || v[26] != 0) DespachaComentario(juego, 324, v[24], v[26]);
  }

  if (dobleDeCara) v[27] = -1;
}

}  // namespace quirvano
