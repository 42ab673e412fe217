/*
 * Checks the tutor's written remarks on the first three plays of a hand. Each test deals four
 * fixed seven-tile hands and replays seats 1 to 3 with Juega or Pasa. Then, with seat 4 to move,
 * CompruebaBandas sets Azar to each edge of every band, calls Analiza, and uses FraseDe to cut out
 * the remark under one play's header. The tests must always deal, then play, then check, because
 * Analiza reads the history and Azar held in the fixture's juego.partida.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/mano_tutor.h"

namespace quirvano::prueba {
namespace {

// One wording of a remark and the band of Azar that chooses it.
struct Banda {
  // Both edges are inclusive, since CompruebaBandas expects frase at desde and at hasta alike. In
  // every table here the bands run back to back from 0 to 99 with no gap, so only the values at
  // their edges are ever tried.
  int16_t desde, hasta;
  // The expected text is compared by content, because EXPECT_EQ sets it against the std::string
  // returned by FraseDe.
  const char* frase;
};

// The tests reach Reparte, Juega, Pasa, Analiza and juego through ManoTutor.
// TercerasTrasUnaSegundaMixta reuses one fixture for several cases and redeals at the start of
// each.
class PrimerasJugadas : public ManoTutor {
 protected:
  // The remark written under the header of play `jugada`.
  static std::string FraseDe(const std::string& texto, int jugada) {
    // The leading line break makes the match start a line, so a header that sits at the very start
    // of the text, with no break before it, is not found.
    std::string cabeceraBuscada = "\r\nJugada ";
    // Play numbers are padded to two characters: play 3 searches for "\r\nJugada  3 - " and play
    // 12 for "\r\nJugada 12 - ". A header written without that padding would not match.
    if (jugada < 10) cabeceraBuscada += ' ';
    cabeceraBuscada += std::to_string(jugada) + " - ";
    // Only the first occurrence counts, so a later header with the same number is ignored.
    const std::size_t cabecera = texto.find(cabeceraBuscada);
    // A marker is returned instead of failing here, so the EXPECT_EQ in CompruebaBandas prints it
    // as the actual value, together with the play and the Azar value.
    if (cabecera == std::string::npos) return "(sin cabecera)";
    // The search starts past the header's own leading break (cabecera + 2), so it finds the break
    // that ends the header line. The remark is the line after it.
    const std::size_t inicio = texto.find("\r\n", cabecera + 2);
    if (inicio == std::string::npos) return "(sin frase)";
    // The length is the next break minus the start. If no break follows, npos - inicio - 2 is
    // still a huge unsigned count, and substr stops at the end of the text, so a remark on the
    // last line comes back whole.
    return texto.substr(inicio + 2, texto.find("\r\n", inicio + 2) - inicio - 2);
  }

  // Seat 4 reads the history at both edges of every band of the remarks.
  void CompruebaBandas(int jugada, const std::vector<Banda>& bandas) {
    // The remarks are checked from seat 4's turn, after three actions starting from seat 1. A
    // fatal failure here returns from this helper only, before any band is checked.
    ASSERT_EQ(juego.partida.JugadorTurno, 4);
    for (const auto& b : bandas)
      for (int16_t azar : {b.desde, b.hasta}) {
        // Azar is written straight into the game before each call, so Analiza runs again for every
        // value. For example, the band {25, 49} gives two analyses, one at 25 and one at 49.
        juego.partida.Azar = azar;
        // The streamed note names the play and the Azar value, since one call checks many bands.
        EXPECT_EQ(FraseDe(Analiza(), jugada), b.frase) << "jugada " << jugada << ", Azar " << azar;
      }
  }

  // Seat 1 gets 6/6, seat 2 gets 6/5 and seat 3 gets 6/3, 5/5 and 5/2, so every third tile used by
  // the callers is in hand. numMano goes through as the last argument. With 1 the test expects the
  // first-hand wording for play 1, and with 2 it expects reasoning about a double chosen freely.
  void ReparteSalidaDoble(int16_t numMano) {
    // The four hands are given in seat order, and together they hold each tile of the double-six
    // set exactly once.
    Reparte({{6, 6}, {1, 0}, {1, 1}, {0, 0}, {2, 1}, {4, 1}, {4, 0}},
            {{6, 5}, {6, 4}, {4, 4}, {4, 2}, {2, 0}, {3, 0}, {3, 1}},
            {{6, 3}, {5, 5}, {5, 2}, {3, 3}, {2, 2}, {4, 3}, {5, 1}},
            {{3, 2}, {5, 0}, {5, 3}, {5, 4}, {6, 0}, {6, 1}, {6, 2}}, 1, 0, numMano);
  }

  // Seat 1 opens with 6/5 while the 6/6 lies with seat 3. Seat 2 holds 5/5, 5/3 and 5/2. Seat 3
  // holds every tile in the Tercera table (6/6, 3/3, 6/4, 6/3, 3/2), with 3/6 being the same tile
  // as 6/3.
  void ReparteSalidaMixta() {
    Reparte({{6, 5}, {1, 0}, {1, 1}, {0, 0}, {2, 1}, {4, 1}, {4, 0}},
            {{5, 5}, {5, 3}, {5, 2}, {2, 2}, {2, 0}, {3, 0}, {3, 1}},
            {{6, 6}, {3, 3}, {6, 4}, {6, 3}, {3, 2}, {4, 4}, {5, 1}},
            {{4, 2}, {4, 3}, {5, 0}, {5, 4}, {6, 0}, {6, 1}, {6, 2}}, 1, 0, 2);
  }

  // The second player has neither pip of the opening tile.
  void ReparteSalidaMixtaConPase() {
    // Seat 2 holds no five and no six here, so its Pasa after the 6/5 opening is forced. Seat 3
    // holds the 6/6 and 5/3 used as answers.
    Reparte({{6, 5}, {1, 0}, {1, 1}, {0, 0}, {2, 1}, {4, 1}, {4, 0}},
            {{4, 4}, {4, 2}, {2, 2}, {2, 0}, {3, 0}, {3, 1}, {3, 3}},
            {{6, 6}, {5, 3}, {6, 3}, {5, 5}, {3, 2}, {4, 3}, {5, 1}},
            {{5, 0}, {5, 2}, {5, 4}, {6, 0}, {6, 1}, {6, 2}, {6, 4}}, 1, 0, 2);
  }
};

// With numMano 1, play 1 must give the remark for a forced 6/6 opening instead of one about
// choosing a double.
TEST_F(PrimerasJugadas, PrimeraManoConElSeisDobleYTerceraPorElOtroExtremo) {
  ReparteSalidaDoble(1);
  // The ends after each play: 6/6 gives 6|6, then 6/5 gives 5|6, then 6/3 on the other six gives
  // 5|3.
  Juega(6, 6);
  Juega(6, 5);
  Juega(6, 3);
  // There are four equal bands of 25 values each.
  CompruebaBandas(1, {
      {0, 24, "Luis sale obligado al seis doble por ser la primera mano de esta partida."},
      {25, 49, "Luis tiene que salir con el seis doble en esta primera mano."},
      {50, 74, "Luis sale con el seis doble (Primera mano de la partida)."},
      {75, 99, "Como es la primera mano de la partida, sale Luis con el seis doble."},
  });
  // Play 2 is seat 2's 6/5, which leaves the five showing. That is the suit every wording names.
  CompruebaBandas(2, {
      {0, 24, "Marta tiene que poner de cara un palo que pueda hacer daño al contrario, por lo que podemos pensar que el palo de cincos es uno de los mejores de que dispone."},
      {25, 49, "Como ha pensado, debemos suponer que Marta, para cortar la salida, ha puesto de cara uno de sus palos más fuertes (cincos), informando a su compañero del palo a jugar."},
      {50, 74, "Como Marta ha pensado, podemos creer que el palo de cincos es uno de los mejores que tiene, con el que espera hacerle daño a los contrarios."},
      {75, 99, "Al poner de cara el palo de cincos, Marta está intentando hacer daño al contrario abriendo su mejor palo y, además, está dando información a su compañero sobre su juego fuerte."},
  });
  // The wordings infer that seat 3 has no fives, yet this deal gives seat 3 the 5/5 and 5/2. Only
  // the text is checked.
  CompruebaBandas(3, {
      {0, 24, "Pedro ha cortado el palo de salida (seises) de su compañero. Hay que suponer que lo hace obligado porque no tiene cincos. En caso contrario sería una jugada extremadamente atrevida por atacar la salida de su compañero."},
      {25, 49, "Pedro ha tapado la salida del compañero (seises), por lo que deducimos que no tiene ningún cinco. De no ser así se consideraría una jugada extremadamente atrevida y agresiva con el compañero, por atacar el palo de su salida."},
      {50, 74, "Pedro ha jugado por el lado del palo de seises, que era la salida de su compañero. Debemos considerar que está obligado a ello porque no tiene cincos. En otro caso sería una jugada muy atrevida y agresiva por atacar la salida del propio compañero."},
      {75, 99, "Pedro corta el seis de la salida del compañero. Se supone que lo hace obligado porque no tiene ningún cinco. En caso contrario sería una jugada extremadamente agresiva con el compañero por atacar su salida."},
  });
}

// The same deal as the first test, but with numMano 2, so play 1 gets the wordings about why a
// double was chosen.
TEST_F(PrimerasJugadas, SalidaDobleEnOtraManoYTerceraDobladaSobreElSegundo) {
  ReparteSalidaDoble(2);
  Juega(6, 6);
  Juega(6, 5);
  // Seat 3 doubles on seat 2's five with 5/5, leaving the ends at 6|5.
  Juega(5, 5);
  // There are six bands of unequal width: two of 10 values, then four of 20.
  CompruebaBandas(1, {
      {0, 9, "Luis sale con una ficha doble que podríamos suponer que es la de su mejor palo."},
      {10, 19, "Luis sale con una doble, con lo cual está anunciando su palo largo."},
      {20, 39, "Luis ha salido con una doble, por lo que podríamos concluir que no es el único seis que tiene en su poder y que, probablemente, tenía menos de cuatro fichas del palo de seises acompañando a la doble."},
      {40, 59, "Luis salió con una doble. Podemos pensar que no es el único seis que tenía ya que no se expondría a quedar a fallo de ese palo en la primera jugada."},
      {60, 79, "Luis ha salido con una ficha doble. Debemos pensar que no tiene más de tres seises acompañando a la ficha doble, ya que salvo casos excepcionales, con cinco o más fichas de un palo, se debe de salir con la ficha mixta que esté mejor acompañada."},
      {80, 99, "Luis salió con una ficha doble. Podríamos deducir que tenía menos de cuatro seises acompañando a la doble, ya que con cinco o más fichas de un palo, es aconsejable reservar la doble para mejor ocasión y salir con la ficha mixta mejor acompañada de ese palo."},
  });
  // Play 2 is not checked in this test. Its wording is covered by the first test.
  CompruebaBandas(3, {
      {0, 32, "Pedro ha jugado una ficha doble. Hay que pensar que no tiene una ficha mixta que de entrada al compañero para poder repetir el juego de seises, su palo de salida."},
      {33, 65, "Si Pedro ha jugado una ficha doble se supone que es porque no puede jugar una ficha mixta que permita a su compañero abrir nuevamente el juego a seises, el palo de su salida."},
      {66, 99, "Pedro juega una ficha doble en vez de una mixta, por tanto, suponemos que no tiene opciones de abrir el juego para que su compañero pueda repetir su salida a seises."},
  });
}

// This uses the same deal and opening as the test above, but seat 3 answers with a mixed tile
// instead of the double.
TEST_F(PrimerasJugadas, TerceraMixtaSobreElSegundoTrasSalidaDoble) {
  ReparteSalidaDoble(2);
  Juega(6, 6);
  Juega(6, 5);
  // The 5/2 on the five leaves ends 6|2. That is why every wording mentions the 2/6, which would
  // bring the chain back to sixes. In this deal seat 4 holds that tile as 6/2.
  Juega(5, 2);
  // There are eight bands, several only 10 values wide, so both edges of each are tried.
  CompruebaBandas(3, {
      {0, 14, "Al jugar esta ficha mixta, Pedro puede estar buscando que su compañero juegue la ficha 2/6 que le permitiría repetir su salida a seises y golpear a la pareja contraria."},
      {15, 29, "Pedro ha jugado una ficha mixta intentando dar a su compañero la oportunidad de jugar la ficha 2/6, que le permitiría repetir su salida a seises."},
      {30, 39, "Pedro juega una ficha mixta. Puede que quiera dar a su compañero la opción de jugar nuevamente su palo de salida con la colocación de la ficha 2/6."},
      {40, 49, "Pedro ha colocado una ficha mixta. Puede estar buscando que su compañero repita su salida a seises jugando la ficha 2/6."},
      {50, 59, "Pedro ha colocado una ficha mixta con la que busca la entrada del compañero con la ficha 2/6, que repetiría así su palo de salida. Si no consiguiera facilitar la entrada a su compañero para que repita la salida, estaría abriendo el juego a uno de sus palos fuertes."},
      {60, 69, "Pedro ha jugado una ficha mixta. Piensa que el compañero puede tener la ficha que le permitiría repetir su salida a seises (con la ficha 2/6)."},
      {70, 79, "Podemos interpretar la colocación de la ficha mixta de Pedro en varios sentidos (o más de uno al mismo tiempo): Piensa que su compañero puede tener la ficha 2/6 y colocándola repetiría su salida a seises. Otra posibilidad es que desee tapar el palo jugado por el contrario y evitar que pongan la doble de ese palo que puso de cara el anterior jugador. Finalmente, si no ha podido facilitar la entrada a su compañero para que repita su salida, ha preferido abrir el juego a uno de sus palos fuertes."},
      {80, 99, "Pedro ha jugado una ficha mixta basándose en alguno de los siguientes motivos (o más de uno al mismo tiempo): Puede que su compañero tenga la ficha 2/6, dándole opción a que la juegue en su turno y repita su salida a seises. Puede que intente tapar el palo jugado por el jugador contrario y así evitar que pongan el doble de ese palo puesto de cara por el anterior jugador. La última posibilidad es que esté abriendo el juego a uno de sus palos fuertes por no poder darle entrada a su compañero para que repita la salida."},
  });
}

// The hand is dealt inline because seat 2 must hold no six (5/5, 5/4, 4/4, 4/2, 2/0, 3/0, 3/1) and
// so pass to the 6/6 opening.
TEST_F(PrimerasJugadas, TerceraTrasPasarElSegundoALaSalidaDoble) {
  Reparte({{6, 6}, {1, 0}, {1, 1}, {0, 0}, {2, 1}, {4, 1}, {4, 0}},
          {{5, 5}, {5, 4}, {4, 4}, {4, 2}, {2, 0}, {3, 0}, {3, 1}},
          {{6, 3}, {6, 2}, {5, 2}, {3, 3}, {2, 2}, {4, 3}, {5, 1}},
          {{3, 2}, {5, 0}, {5, 3}, {6, 0}, {6, 1}, {6, 4}, {6, 5}}, 1, 0, 2);
  Juega(6, 6);
  // The pass takes play 2, so seat 3's tile is read under play 3 and seat 4 is still the one to
  // move.
  Pasa();
  // Seat 3 lays 6/3 on one six, leaving ends 6|3, and so covers the partner's opening suit.
  Juega(6, 3);
  CompruebaBandas(3, {
      {0, 19, "Como el anterior jugador ha pasado a seises, Pedro tiene que cortar el palo de la salida de su compañero. Deberíamos pensar que el palo de treses no va a poner en aprietos a su compañero en su siguiente jugada."},
      {20, 39, "Al haber pasado el anterior jugador a seises, Pedro debe tapar la salida de su compañero. El palo de treses que ha puesto de cara no debería hacerle daño a su compañero en su próxima jugada."},
      {40, 59, "Como ha pasado el anterior jugador a seises, Pedro debe cortar el palo de salida de su compañero. Podemos pensar que el palo de treses que ha puesto de cara no va a ser tan fuerte como para hacer pasar a su compañero salidor en la siguiente jugada."},
      {60, 79, "Pedro no tiene más remedio que tapar el palo de salida de su compañero, ya que el anterior jugador pasó a seises. Habrá tenido en cuenta que el palo de treses que ha puesto de cara no debe ser tan fuerte como para hacerle daño al compañero en su siguiente turno de juego."},
      {80, 99, "Al haber pasado el anterior jugador, Pedro tiene que cortar la salida de su compañero. El palo de treses que ha puesto de cara no debería poner en apuros a su compañero en su próxima jugada."},
  });
}

// A mixed opening: 6/5 from seat 1, then 5/5 on the five, then 6/6 on the six. Both opening suits
// stay open at 6|5.
TEST_F(PrimerasJugadas, SalidaMixtaDobladaYTerceraDoble) {
  ReparteSalidaMixta();
  Juega(6, 5);
  Juega(5, 5);
  Juega(6, 6);
  // Play 1 gets the mixed-opening wordings, in five bands of 20 values.
  CompruebaBandas(1, {
      {0, 19, "Luis salió con una ficha mixta, por lo que es probable que tenga un buen juego que podría ser de dos tipos: No tiene ninguna ficha doble por jugar o que tenga más de cuatro fichas de un palo, incluida la doble, y ha optado por salir con la mixta más acompañada de ese palo largo. También se podría dar el caso de que tuviera alguna ficha doble pero sin acompañar, y prefiera mandar una mixta antes que salir a fallo del palo de la doble."},
      {20, 39, "Luis sale con una ficha mixta, por lo que podríamos deducir que tiene un buen juego que puede ser de dos tipos: No tiene ninguna ficha doble o, en otro caso, tiene cinco o más fichas de un palo, incluida la doble, y juega la mixta de ese palo largo que está más acompañada. También podría tener una o más fichas dobles sin acompañar y, en este caso, no es aconsejable salir con ninguna de ellas para no quedar a fallo de ese palo."},
      {40, 59, "Luis sale con ficha mixta. Hay bastantes probabilidades de que no tenga ninguna doble. Si la tuviera y ha optado por jugar una ficha mixta de ese palo es porque tiene seguramente un buen juego con cinco o más fichas del mismo palo, y ha salido con la mixta que está mejor acompañada de ese palo largo. Otra posibilidad es que la doble o dobles que tenga no estén acompañadas, pero en estos casos no es conveniente quedarse a fallo del palo de la doble."},
      {60, 79, "Al salir con una ficha mixta podemos pensar que, con bastante probabilidad, Luis no tenga ninguna doble. Si juega una ficha mixta de ese palo teniendo la doble correspondiente es porque tiene seguramente un buen juego con cinco o más fichas del mismo palo. Sale con la mixta que está mejor acompañada de ese palo largo. Otra opción sería que la doble o dobles que pudiera tener no estuviesen acompañadas y, en este caso, no es muy ortodoxo quedarse a fallo del palo de la salida."},
      {80, 99, "Luis ha jugado una ficha mixta en su salida. Es muy probable que no tenga ninguna doble, y si tiene la ficha doble de alguno de sus dos palos de salida y ha optado por jugar una ficha mixta, quizás tenga un buen juego con cinco o más fichas de ese mismo palo y ha optado por mandar de salida la mixta que está mejor acompañada. Tambien podría tener una o más dobles que no están acompañadas y, en ese caso, no es prudente salir a fallo del palo de esa doble."},
  });
  // Seat 2's 5/5 leaves the six as the only opening suit it did not answer, and the wordings refer
  // to that.
  CompruebaBandas(2, {
      {0, 24, "Marta se ha doblado a cincos y, de esta manera, evita que el compañero del jugador que ha salido pueda igualar a seises, que es el otro palo de salida. Suponemos que no tiene fichas mixtas de cincos o de seises para poder tapar alguna de las dos salidas del contrario."},
      {25, 49, "Marta se dobla a cincos e impide que el siguiente jugador pueda igualar a seises, que es el otro palo de salida de la pareja contraria. Debemos pensar que no tiene una ficha mixta de cincos o de seises que le permitiría cortar alguno de los dos palos de salida."},
      {50, 74, "Al doblarse a cincos, Marta impide que el siguiente jugador iguale a seises, el otro palo de la salida de los contrarios. Debemos suponer que no tiene una ficha mixta de los palos de cincos o de seises para tapar alguna de las dos salidas."},
      {75, 99, "Doblándose a cincos, Marta evita que el compañero del jugador que ha salido pueda igualar a su otro palo de su salida (a seises). Pensamos que no dispone de ninguna ficha mixta de cincos o de seises para cortar alguna de las dos salidas del contrario."},
  });
  // These six bands reappear word for word in SalidaMixtaPasadaYTercerasDobleOMixta.
  CompruebaBandas(3, {
      {0, 14, "Pedro ha jugado una ficha doble y sigue dejando abiertos los dos palos de la salida de su compañero."},
      {15, 29, "Pedro se ha doblado al otro palo de salida de su compañero, dejando abiertos sus dos palos de salida."},
      {30, 44, "Al jugar ese doble, Pedro sigue dejando abiertos los dos palos de la salida de su compañero."},
      {45, 64, "Pedro ha colocado el doble para dejar abiertos los dos palos de salida de su compañero y también evita que el siguiente jugador pudiera igualar por el otro lado a un palo que hiciera pasar al compañero salidor."},
      {65, 84, "Colocando el doble, Pedro consigue dos cosas: dejar abiertos los dos palos de salida de su compañero y evitar que el siguiente jugador iguale por el otro lado a un palo que pueda hacer daño al compañero que ha salido."},
      {85, 99, "Colocando este doble, Pedro deja abiertos los dos palos de la salida de su compañero."},
  });
}

// This follows the same path as the test above up to play 3, where seat 3 plays a mixed tile
// instead of the double.
TEST_F(PrimerasJugadas, SalidaMixtaDobladaYTerceraMixta) {
  ReparteSalidaMixta();
  Juega(6, 5);
  Juega(5, 5);
  // The 6/3 on the six leaves ends 5|3, which is why the wordings talk of squaring at treses.
  Juega(6, 3);
  // The wordings name the five double as the tile seat 3 did not play. In this deal seat 2 held it
  // and has already played it.
  CompruebaBandas(3, {
      {0, 14, "Pedro ha jugado una ficha mixta y debemos suponer que es porque no tiene el cinco doble, que dejaría abiertos los dos palos de salida de su compañero y, además, impediría que el siguiente jugador tuviera la opción de igualar a treses para intentar hacer pasar al compañero salidor."},
      {15, 29, "Si juega una ficha mixta, Pedro no debería tener el cinco doble, ficha con la que dejaría abiertos los dos palos a los que ha salido el compañero e impediría que el siguiente jugador tuviera la oportunidad de igualar a treses para intentar el pase del compañero que ha salido."},
      {30, 59, "Pedro juega una ficha mixta, por lo que debemos pensar que no tiene la ficha doble de cincos que dejaría abiertos los dos palos de salida y, además, evitaría que el siguiente jugador pudiera igualar a treses para intentar hacer pasar al compañero que ha salido."},
      {60, 89, "Pedro ha jugado una ficha mixta. Se supone que no tiene la doble de cincos con la que seguirían abiertos los dos palos de la salida del compañero y, además, no daría opción a que en la próxima jugada intentaran hacer pasar a su compañero igualando la cadena a treses."},
      {90, 99, "Pedro juega una ficha mixta. Podemos pensar que no tiene la ficha doble de cincos, ya que jugándola seguiría dejando abiertos los dos palos de la salida del compañero y, además, no permitiría que en la próxima jugada intentaran hacer daño a su compañero igualando a treses."},
  });
}

// This is the same third play (6/6 on the six) as SalidaMixtaDobladaYTerceraDoble, but after a
// pass instead of a double from seat 2.
TEST_F(PrimerasJugadas, SalidaMixtaPasadaYTercerasDobleOMixta) {
  ReparteSalidaMixtaConPase();
  Juega(6, 5);
  // Seat 2 holds no five or six in this deal, so the pass takes play 2.
  Pasa();
  Juega(6, 6);
  // The same wordings as after a second player's double.
  CompruebaBandas(3, {
      {0, 14, "Pedro ha jugado una ficha doble y sigue dejando abiertos los dos palos de la salida de su compañero."},
      {15, 29, "Pedro se ha doblado al otro palo de salida de su compañero, dejando abiertos sus dos palos de salida."},
      {30, 44, "Al jugar ese doble, Pedro sigue dejando abiertos los dos palos de la salida de su compañero."},
      {45, 64, "Pedro ha colocado el doble para dejar abiertos los dos palos de salida de su compañero y también evita que el siguiente jugador pudiera igualar por el otro lado a un palo que hiciera pasar al compañero salidor."},
      {65, 84, "Colocando el doble, Pedro consigue dos cosas: dejar abiertos los dos palos de salida de su compañero y evitar que el siguiente jugador iguale por el otro lado a un palo que pueda hacer daño al compañero que ha salido."},
      {85, 99, "Colocando este doble, Pedro deja abiertos los dos palos de la salida de su compañero."},
  });
}

// This follows the pass path of the test above, with a mixed third tile instead of the double.
TEST_F(PrimerasJugadas, SalidaMixtaPasadaYTerceraMixta) {
  ReparteSalidaMixtaConPase();
  Juega(6, 5);
  Pasa();
  // The 5/3 goes on the five, leaving ends 6|3. Because the cut falls on the five and not the six,
  // the wordings name the six double where SalidaMixtaDobladaYTerceraMixta names the five double.
  Juega(5, 3);
  CompruebaBandas(3, {
      {0, 14, "Pedro ha jugado una ficha mixta y debemos suponer que es porque no tiene el seis doble, que dejaría abiertos los dos palos de salida de su compañero y, además, impediría que el siguiente jugador tuviera la opción de igualar a treses para intentar hacer pasar al compañero salidor."},
      {15, 29, "Si juega una ficha mixta, Pedro no debería tener el seis doble, ficha con la que dejaría abiertos los dos palos a los que ha salido el compañero e impediría que el siguiente jugador tuviera la oportunidad de igualar a treses para intentar el pase del compañero que ha salido."},
      {30, 59, "Pedro juega una ficha mixta, por lo que debemos pensar que no tiene la ficha doble de seises que dejaría abiertos los dos palos de salida y, además, evitaría que el siguiente jugador pudiera igualar a treses para intentar hacer pasar al compañero que ha salido."},
      {60, 89, "Pedro ha jugado una ficha mixta. Se supone que no tiene la doble de seises con la que seguirían abiertos los dos palos de la salida del compañero y, además, no daría opción a que en la próxima jugada intentaran hacer pasar a su compañero igualando la cadena a treses."},
      {90, 99, "Pedro juega una ficha mixta. Podemos pensar que no tiene la ficha doble de seises, ya que jugándola seguiría dejando abiertos los dos palos de la salida del compañero y, además, no permitiría que en la próxima jugada intentaran hacer daño a su compañero igualando a treses."},
  });
}

// After a mixed second tile (5/3 on the cinco: seises and treses show), the
// partner's answers on either end, squaring the chain or not.
struct Tercera {
  // The case label, given to SCOPED_TRACE so that a failure shows which third play it came from.
  const char* nombre;
  // union_ is the pip laid against the chain and libre is the pip left showing. From ends 6|3, {6,
  // 4} gives 4|3, {6, 3} gives 3|3, which squares the chain, and {3, 6} gives 6|6.
  int16_t union_, libre;
  // This case's expected wordings for play 3.
  std::vector<Banda> bandas;
};

// Six third plays from seat 3 after the same opening and second tile, each checked on a fresh
// deal.
TEST_F(PrimerasJugadas, TercerasTrasUnaSegundaMixta) {
  // Each case covers its own 0 to 99 range with its own set of bands, which is either four, five
  // or three wide.
  const std::vector<Tercera> terceras = {
      {"doble por el otro extremo", 6, 6, {
          {0, 19, "Pedro se ha doblado a uno de los palos de salida de su compañero, dejandolo abierto por si éste pudiera igualar a seises en su próxima jugada."},
          {20, 39, "Esta doble le da al compañero de Pedro la oportunidad de igualar a seises en la próxima jugada, ya que ha dejado abierto ese palo de su salida."},
          {40, 59, "Pedro ha jugado una ficha doble sobre la salida de su compañero y sigue dejando abierto ese palo por si puede igualar su compañero a seises en su siguiente jugada."},
          {60, 79, "Pedro, al colocar la doble, deja abierto un palo de la salida del compañero por si éste pudiera igualar el juego a seises en su próximo turno de juego."},
          {80, 99, "Con esta doble colocada por Pedro, sigue abierto uno de los palos de la salida. Su compañero tiene la oportunidad de igualar a seises en su próxima jugada."},
      }},
      {"doble por el mismo extremo", 3, 3, {
          {0, 19, "Con esta ficha doble colocada por Pedro, sigue abierto un palo de la salida del compañero, dejándole a este la posibilidad de abrir nuevamente a seises en su próxima jugada. Suponemos que no tiene la ficha 3/6 con la que podría haber cuadrado la cadena a ese palo de salida."},
          {20, 39, "Pedro ha jugado sobre la ficha que acaba de poner el jugador contrario, respetando la salida del compañero y posibilitando que éste pueda jugar de nuevo a seises en su próxima jugada. Damos por supuesto que no tiene la 3/6 con la que él mismo podría haber igualado la mano a ese palo de salida."},
          {40, 59, "Suponemos que Pedro no tiene la ficha 3/6 con la que podría haber igualado a seises. Al colocar esta doble sobre la ficha del contrario, deja abierta la posibilidad de que su compañero abra nuevamente su palo de salida en su siguiente jugada."},
          {60, 79, "Al jugar esta ficha suponemos que  Pedro no tenía la que podría haber igualado la cadena a seises (3/6). Colocando esta ficha doble permite a su compañero golpear de nuevo con su palo de salida en su siguiente turno de juego."},
          {80, 99, "Pedro ha jugado una ficha doble sobre la que jugó el contrario, dejando abierto el palo de salida de su compañero y a la espera de que pueda repetir el palo de seises, ya que damos por supuesto que no dispone de la 3/6 con la que él mismo podría haber igualado la cadena a ese palo de salida."},
      }},
      {"mixta por el otro extremo sin igualar", 6, 4, {
          {0, 19, "Pedro ha tapado el palo de seises, que era uno de los dos palos de la salida del compañero. Debemos suponer que está obligado a ello porque no tiene treses ni tampoco la doble de seises."},
          {20, 39, "Pedro ha cortado el seis de la salida del compañero. Hay que pensar que lo hace obligado porque no tiene ningún tres ni tampoco la ficha doble de seises."},
          {40, 59, "Como en esta jugada Pedro corta uno de los palos de salida del compañero, podemos pensar que lo hace obligado porque no tiene ningún tres ni tampoco la ficha doble del palo de seises."},
          {60, 79, "Pedro ha cortado el palo de seises, uno de los dos palos de la salida de su compañero. La única explicación lógica sería que no tiene ni treses ni el seis doble."},
          {80, 99, "Pedro ha tapado uno de los palos de la salida del compañero (el de seises), de lo que podemos deducir que no tiene ningún tres ni el seis doble."},
      }},
      {"mixta por el otro extremo igualando", 6, 3, {
          {0, 32, "Pedro ha igualado la mano al palo que abrió el jugador contrario en vez de igualarla al palo de la salida del compañero. Esta jugada es inadmisible porque puede provocar que pierda la mano su compañero en la segunda ronda de jugadas."},
          {33, 65, "Esta jugada es arriesgada y desaconsejable, ya que Pedro ha preferido tapar el seis de la salida de su compañero e igualar el juego al palo del jugador contrario."},
          {66, 99, "Pedro ha cortado la salida a seises del compañero para igualar la mano al palo que ha puesto de cara el jugador contrario. Esta jugada es desaconsejable porque puede hacer perder la mano al compañero en su segunda jugada."},
      }},
      {"mixta por el mismo extremo sin igualar", 3, 2, {
          {0, 19, "Con esta ficha mixta colocada por Pedro, sigue abierto un palo de la salida del compañero, dejándole a este la posibilidad de abrir nuevamente a seises en su próxima jugada. Suponemos que no tiene la ficha 3/6 con la que podría haber cuadrado la cadena a ese palo de salida."},
          {20, 39, "Pedro ha jugado sobre la ficha que acaba de poner el jugador contrario, respetando la salida del compañero y posibilitando que éste pueda jugar de nuevo a seises en su próxima jugada. Damos por supuesto que no tiene la 3/6 con la que él mismo podría haber igualado la mano a ese palo de salida."},
          {40, 59, "Suponemos que Pedro no tiene la ficha 3/6 con la que podría haber igualado a seises. Al colocar esta mixta sobre la ficha del contrario, deja abierta la posibilidad de que su compañero abra nuevamente su palo de salida en su siguiente jugada."},
          {60, 79, "Al jugar esta ficha suponemos que  Pedro no tenía la que podría haber igualado la cadena a seises (3/6). Colocando esta ficha mixta permite a su compañero golpear de nuevo con su palo de salida en su siguiente turno de juego."},
          {80, 99, "Pedro ha jugado una ficha mixta sobre la que jugó el contrario, dejando abierto el palo de salida de su compañero y a la espera de que pueda repetir el palo de seises, ya que damos por supuesto que no dispone de la 3/6 con la que él mismo podría haber igualado la cadena a ese palo de salida."},
      }},
      {"mixta por el mismo extremo igualando", 3, 6, {
          {0, 24, "Con esta ficha, Pedro ha igualado el juego a uno de los palos de salida de su compañero."},
          {25, 49, "Pedro ha igualado la cadena a uno de los dos palos de la salida de su compañero."},
          {50, 74, "Pedro coloca una ficha mixta que cuadra la mano a uno de los palos de salida de su compañero."},
          {75, 99, "Pedro, con esa ficha mixta, iguala la mano a uno de los palos de la salida del compañero."},
      }},
  };
  // Each case redeals and replays, because Juega takes tiles out of the hands. For example, the
  // 6/3 tile is used by both the {6, 3} case and the {3, 6} case, and could not be played twice in
  // one game.
  for (const auto& t : terceras) {
    // The trace stays active until the end of this loop pass, so it labels both band checks.
    SCOPED_TRACE(t.nombre);
    ReparteSalidaMixta();
    Juega(6, 5);
    // Seat 2 lays 5/3 on the five, leaving ends 6|3 for every case.
    Juega(5, 3);
    Juega(t.union_, t.libre);
    // Play 2 is the same in every case, so its wording is checked once, in the case whose third
    // play is 6/6.
    if (t.union_ == 6 && t.libre == 6) CompruebaBandas(2, {
        {0, 32, "Marta ha tapado la salida con una ficha mixta, por lo que es probable que ocurra una de estas situaciones: No tiene ni el doble de cincos ni el de seises, fichas con las que evitaría que el compañero del salidor pudiera igualar a alguno de los dos palos de la salida. Otra posibilidad es que haya preferido poner una ficha mixta porque tiene un juego fuerte de treses (incluyendo la mixta que impediría a los contrarios igualar a seises), mientras que por el otro lado, o no tenía fichas de ese palo o tenía solo la doble sin acompañar."},
        {33, 65, "Marta ha utilizado una ficha mixta para cortar la salida. Si hubiera tenido la ficha doble de alguno de los dos palos de salida (5/5) y (6/6), la debería de haber jugado (caso de estar acompañada). En caso de tener alguno y no ponerlo, es porque la ficha mixta elegida abre un juego fuerte de Marta a treses y tiene la ficha mixta que impediría a los contrarios igualar a seises, el otro palo de salida del contrario."},
        {66, 99, "Si Marta tapa la salida utilizando una ficha mixta puede tener dos razones: Que no tenga ninguna de las fichas dobles de los dos palos de salida (5/5) y (6/6), o que tenga alguna de ellas pero sin acompañar por otra ficha de ese palo. En este caso es preferible jugar otra ficha mixta que ponga en juego su palo largo, siempre que tenga la ficha mixta que impida a los contrarios igualar a seises, el otro palo de salida."},
    });
    // The wordings for play 3 come from the case itself, checked at each band edge.
    CompruebaBandas(3, t.bandas);
  }
}

}  // namespace
}  // namespace quirvano::prueba
