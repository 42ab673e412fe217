/*
 * Writes the tutor's remark on the opening play and the answer to it. For a sentence code found in
 * a fixed table, it picks one wording by the sentence's random value and fills its slots from the
 * hand's first move record. EscribePrimerasJugadas scans the table that Primeras builds once and
 * stops at the first entry whose code equals frase.codigo. It chooses a row with EligeRedaccion
 * and frase.Azar(), then hands that text and the slot values to frase.Escribe. The result only
 * says whether the code belongs to this table; it does not say whether any text was written.
 */
#include "tutor/escritores_antecedentes.h"
#include "tutor/seleccion_cuarta.h"

namespace quirvano {

namespace {

// One sentence code and its wordings. Each wording is paired with the key that EligeRedaccion
// selects by.
struct RemarkPrimeras {
  // Matched against frase.codigo. The codes in the table are 11, 12, 13, 21, 25 and 26. If a code
  // appeared twice, only its first entry could ever be reached.
  int16_t codigo;
  // Rows are listed in ascending key order, and every entry's first row has key 0.
  std::vector<Redaccion> redacciones;
};

// The opening and the second play: the opener's tile and how the next
// player, an opponent, answered it. Wordings by Azar.
const std::vector<RemarkPrimeras>& Primeras() {
  // A function-local static is built on the first call and lives until the program ends. The
  // language makes this first initialization thread-safe, so callers share one table instead of
  // rebuilding the strings on every remark.
  static const std::vector<RemarkPrimeras> tabla = {
      {11,  // the six double the first hand must open with
       {
         {0, "{name} sale obligado al seis doble por ser la primera mano de esta partida."},
         {25, "{name} tiene que salir con el seis doble en esta primera mano."},
         {50, "{name} sale con el seis doble (Primera mano de la partida)."},
         {75, "Como es la primera mano de la partida, sale {name} con el seis doble."},
       }},
      {12,  // an opening double
       {
         {0, "{name} sale con una ficha doble que podríamos suponer que es la de su mejor palo."},
         {10, "{name} sale con una doble, con lo cual está anunciando su palo largo."},
         {20, "{name} ha salido con una doble, por lo que podríamos concluir que no es {la única|el único}{face-up number} que tiene en su poder y que, probablemente, tenía menos de cuatro fichas del palo de {face-up suit} acompañando a la doble."},
         {40, "{name} salió con una doble. Podemos pensar que no es {la única|el único}{face-up number} que tenía ya que no se expondría a quedar a fallo de ese palo en la primera jugada."},
         {60, "{name} ha salido con una ficha doble. Debemos pensar que no tiene más de tres {face-up suit} acompañando a la ficha doble, ya que salvo casos excepcionales, con cinco o más fichas de un palo, se debe de salir con la ficha mixta que esté mejor acompañada."},
         {80, "{name} salió con una ficha doble. Podríamos deducir que tenía menos de cuatro {face-up suit} acompañando a la doble, ya que con cinco o más fichas de un palo, es aconsejable reservar la doble para mejor ocasión y salir con la ficha mixta mejor acompañada de ese palo."},
       }},
      {13,  // an opening mixed tile
       {
         {0, "{name} salió con una ficha mixta, por lo que es probable que tenga un buen juego que podría ser de dos tipos: No tiene ninguna ficha doble por jugar o que tenga más de cuatro fichas de un palo, incluida la doble, y ha optado por salir con la mixta más acompañada de ese palo largo. También se podría dar el caso de que tuviera alguna ficha doble pero sin acompañar, y prefiera mandar una mixta antes que salir a fallo del palo de la doble."},
         {20, "{name} sale con una ficha mixta, por lo que podríamos deducir que tiene un buen juego que puede ser de dos tipos: No tiene ninguna ficha doble o, en otro caso, tiene cinco o más fichas de un palo, incluida la doble, y juega la mixta de ese palo largo que está más acompañada. También podría tener una o más fichas dobles sin acompañar y, en este caso, no es aconsejable salir con ninguna de ellas para no quedar a fallo de ese palo."},
         {40, "{name} sale con ficha mixta. Hay bastantes probabilidades de que no tenga ninguna doble. Si la tuviera y ha optado por jugar una ficha mixta de ese palo es porque tiene seguramente un buen juego con cinco o más fichas del mismo palo, y ha salido con la mixta que está mejor acompañada de ese palo largo. Otra posibilidad es que la doble o dobles que tenga no estén acompañadas, pero en estos casos no es conveniente quedarse a fallo del palo de la doble."},
         {60, "Al salir con una ficha mixta podemos pensar que, con bastante probabilidad, {name} no tenga ninguna doble. Si juega una ficha mixta de ese palo teniendo la doble correspondiente es porque tiene seguramente un buen juego con cinco o más fichas del mismo palo. Sale con la mixta que está mejor acompañada de ese palo largo. Otra opción sería que la doble o dobles que pudiera tener no estuviesen acompañadas y, en este caso, no es muy ortodoxo quedarse a fallo del palo de la salida."},
         {80, "{name} ha jugado una ficha mixta en su salida. Es muy probable que no tenga ninguna doble, y si tiene la ficha doble de alguno de sus dos palos de salida y ha optado por jugar una ficha mixta, quizás tenga un buen juego con cinco o más fichas de ese mismo palo y ha optado por mandar de salida la mixta que está mejor acompañada. Tambien podría tener una o más dobles que no están acompañadas y, en ese caso, no es prudente salir a fallo del palo de esa doble."},
       }},
      {21,  // the second player covers an opening double
       {
         {0, "{name} tiene que poner de cara un palo que pueda hacer daño al contrario, por lo que podemos pensar que el palo de {face-up suit} es uno de los mejores de que dispone."},
         {25, "Como ha pensado, debemos suponer que {name}, para cortar la salida, ha puesto de cara uno de sus palos más fuertes ({face-up suit}), informando a su compañero del palo a jugar."},
         {50, "Como {name} ha pensado, podemos creer que el palo de {face-up suit} es uno de los mejores que tiene, con el que espera hacerle daño a los contrarios."},
         {75, "Al poner de cara el palo de {face-up suit}, {name} está intentando hacer daño al contrario abriendo su mejor palo y, además, está dando información a su compañero sobre su juego fuerte."},
       }},
      {25,  // the second player doubles on a pip of a mixed opening
       {
         {0, "{name} se ha doblado a {face-up suit} y, de esta manera, evita que el compañero del jugador que ha salido pueda igualar a {other-end suit}, que es el otro palo de salida. Suponemos que no tiene fichas mixtas de {opening suits} para poder tapar alguna de las dos salidas del contrario."},
         {25, "{name} se dobla a {face-up suit} e impide que el siguiente jugador pueda igualar a {other-end suit}, que es el otro palo de salida de la pareja contraria. Debemos pensar que no tiene una ficha mixta de {opening suits} que le permitiría cortar alguno de los dos palos de salida."},
         {50, "Al doblarse a {face-up suit}, {name} impide que el siguiente jugador iguale a {other-end suit}, el otro palo de la salida de los contrarios. Debemos suponer que no tiene una ficha mixta de los palos de {opening suits} para tapar alguna de las dos salidas."},
         {75, "Doblándose a {face-up suit}, {name} evita que el compañero del jugador que ha salido pueda igualar a su otro palo de su salida (a {other-end suit}). Pensamos que no dispone de ninguna ficha mixta de {opening suits} para cortar alguna de las dos salidas del contrario."},
       }},
      {26,  // the second player covers a mixed opening with a mixed tile
       {
         {0, "{name} ha tapado la salida con una ficha mixta, por lo que es probable que ocurra una de estas situaciones: No tiene ni el doble de {opening suit A} ni el de {opening suit B}, fichas con las que evitaría que el compañero del salidor pudiera igualar a alguno de los dos palos de la salida. Otra posibilidad es que haya preferido poner una ficha mixta porque tiene un juego fuerte de {face-up suit} (incluyendo la mixta que impediría a los contrarios igualar a {other-end suit}), mientras que por el otro lado, o no tenía fichas de ese palo o tenía solo la doble sin acompañar."},
         {33, "{name} ha utilizado una ficha mixta para cortar la salida. Si hubiera tenido la ficha doble de alguno de los dos palos de salida {opening doubles}, la debería de haber jugado (caso de estar acompañada). En caso de tener alguno y no ponerlo, es porque la ficha mixta elegida abre un juego fuerte de {name} a {face-up suit} y tiene la ficha mixta que impediría a los contrarios igualar a {other-end suit}, el otro palo de salida del contrario."},
         {66, "Si {name} tapa la salida utilizando una ficha mixta puede tener dos razones: Que no tenga ninguna de las fichas dobles de los dos palos de salida {opening doubles}, o que tenga alguna de ellas pero sin acompañar por otra ficha de ese palo. En este caso es preferible jugar otra ficha mixta que ponga en juego su palo largo, siempre que tenga la ficha mixta que impida a los contrarios igualar a {other-end suit}, el otro palo de salida."},
       }},
  };
  // The reference stays valid for the rest of the program, because it points to the static table.
  return tabla;
}

}  // namespace

// Returns true when frase.codigo is one of the table's codes, whether or not a wording was found
// or Escribe succeeded. Returns false otherwise, and writes nothing in that case.
bool EscribePrimerasJugadas(const FraseAntecedente& frase) {
  // A linear scan over six entries; the order matters only if a code were repeated.
  for (const auto& remark : Primeras()) {
    if (remark.codigo != frase.codigo) continue;
    // The random value chooses among the wordings of this code, so the same play can be narrated
    // differently.
    const Redaccion* r = EligeRedaccion(remark.redacciones, frase.Azar());
    // The code is still reported as handled even though nothing is written.
    if (r == nullptr) return true;
    const Juego& juego = frase.juego;
    // Record 1 is the opening play of the hand, whichever code is being narrated. For code 21 or
    // 25 the narrated play is the second one, yet the opening-suit slots still describe the
    // opener's tile.
    const Jugada* salida = RegistroJugada(juego.partida, 1);
    // Fields 4 and 5 of a record hold the tile's two pips. For an opening double such as the six
    // double, a and b are equal. With no record, both are Ninguno, and the slots get whatever
    // NombrePalo and TextoFicha return for it.
    const int16_t a = salida ? (*salida)[4] : Ninguno;
    const int16_t b = salida ? (*salida)[5] : Ninguno;
    const Valor paloA = NombrePalo(juego, a), paloB = NombrePalo(juego, b);
    // The text of each opening pip's double tile, used by the "opening doubles" slot of code 26.
    const Valor dobleA = TextoFicha(a, a), dobleB = TextoFicha(b, b);
    // A combined slot is left empty when either of its parts is missing, instead of being built
    // from half. For example, with paloA "X" and paloB "Y", "opening suits" becomes "X o de Y" and
    // "opening doubles" becomes "(XX) y (YY)", where XX and YY stand for the double texts. The "la
    // única|el único" slot takes its article from the gender of the face-up pip.
    frase.Escribe(r->texto,
                  {{"opening suit A", paloA},
                   {"opening suit B", paloB},
                   {"opening suits", (paloA && paloB) ? Valor{*paloA + " o de " + *paloB} : Valor{}},
                   {"opening doubles",
                    (dobleA && dobleB) ? Valor{"(" + *dobleA + ") y (" + *dobleB + ")"} : Valor{}},
                   {"la única|el único", Genero(frase.PaloDeCara(), "la única ", "el único ")}});
    // Only the first matching entry is used; the scan stops here.
    return true;
  }
  // No entry matched, so this code is not one of the opening remarks and nothing was written.
  return false;
}

}  // namespace quirvano
