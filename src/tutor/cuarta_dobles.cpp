/*
 * Holds the tutor's Spanish sentences about a fourth player who answered with a double, and passes
 * them to EscribeGrupoCuarta. Each group pairs a list of remark codes with several wordings of the
 * same judgement. Some groups also carry an extra sentence, tied to one of their codes, about the
 * partner having passed. The wordings keep brace placeholders such as {name}, {opener} or {tile
 * face-up/other}, which this file never fills. EscribeCuartaDobles is the only function visible
 * outside the file, and its bool is whatever the shared writer returns.
 */
#include "tutor/escritores_antecedentes.h"
#include "tutor/seleccion_cuarta.h"

namespace quirvano {

namespace {

// The fourth player laid a double: whether it cut the opponents' opening,
// whom it stops from squaring the chain and which tile it may be guarding.
const std::vector<GrupoCuarta>& CuartaDobles() {
  // The texts describe six cases. In 52 and 55 the double leaves the opening uncut but stops the
  // opener squaring. The five codes from 67 assume a void in the other-end suit and call the play
  // risky unless the player holds the opener's tile. Code 80 adds that both earlier players
  // passed. Codes 82 and 92 block a mixed opening. Codes 86, 96, 102, 108 and 124 leave the opener
  // a chance to square. Code 122 infers a missing mixed tile. Wording keys are multiples of 100
  // divided by the wording count, rounded down: three wordings give 0, 33, 66 and four give 0, 25,
  // 50, 75.
  static const std::vector<GrupoCuarta> grupos = {
    {{52, 55},
     {
         {0, "{name} se ha doblado a la ficha del anterior jugador y no ha cortado la salida del contrario. Con esta jugada impide que el jugador que ha salido pueda igualar a su palo de salida. Podemos pensar que no tiene un juego fuerte de {face-up suit}, si bien esta ficha doble debería estar apoyada por alguna otra ficha de ese palo."},
         {33, "Con esta doble, {name} impide que el siguiente jugador pueda igualar a su palo de salida. No debería tener un juego muy fuerte de {face-up suit}, si bien la doble que ha puesto debería estar apoyada por alguna otra ficha de ese palo."},
         {66, "{name} no corta la salida del contrario pero, doblándose a la ficha del jugador anterior, consigue que {opener} no pueda igualar la mano a su palo de salida. Debemos suponer que no tiene un buen juego de {face-up suit}, sin embargo, la ficha doble que ha jugado necesitaría estar apoyada por, al menos, una ficha más de su palo."},
     },
     {
         // code 52
         {2, " Al pasar su compañero, asume el control relativo de la pareja."},
     }},
    {{67, 85, 97, 103, 125},
     {
         {0, "{name} se ha doblado y no ha cortado la salida del contrario, por lo que suponemos que no tiene {other-end suit}. Si no dispone de la ficha que permitiría a {opener} igualar el juego a {other-end suit} ({tile face-up/other}) sería una jugada arriesgada, aunque tuviera un buen juego de {face-up suit}."},
         {25, "Si {name} se dobla y no corta la salida del contrario (suponemos que no lo hace porque no tiene {other-end suit}) se considera una jugada peligrosa, salvo que tenga en su poder la ficha que permitiría a {opener} igualar el juego a {other-end suit} (la {tile face-up/other}) y tuviera un buen juego de {face-up suit}."},
         {50, "{name} no ha cortado la salida del contrario, por tanto, podemos pensar que no tiene ninguna ficha del palo de {other-end suit}. Sólo sería lógico doblarse si tiene en su poder la {tile face-up/other} para impedir que {opener} pueda igualar el juego a {other-end suit} y, además, tuviera un buen juego de {face-up suit}."},
         {75, "{name} se ha doblado y no ha tapado la salida del contrario (debemos suponer que no la corta porque no tiene {other-end suit}). Puede proteger a su compañero de un cuadre a {other-end suit} si dispone de la ficha que permitiría a {opener} igualar el juego a ese palo (la {tile face-up/other}). Es factible que tenga un buen juego de {face-up suit}."},
     },
     {
         // code 85
         {2, " Como ha pasado su compañero asume la mano relativa de la pareja."},
     }},
    {{80},
     {
         {0, "{name} se ha doblado a {face-up suit} y, de esta manera, evita que el jugador que ha salido pueda igualar a {other-end suit}, el otro palo de su salida mixta. Como su compañero ha pasado, asume la mano relativa de la pareja. Al pasar los dos anteriores jugadores, tanto {name} como {opener} conocen la mayoría de sus respectivas fichas, ya que entre los dos tienen todas las de los palos de {opening suit A} y {opening suit B}."},
         {33, "{name} se dobla a {face-up suit} e impide que el siguiente jugador pueda igualar a {other-end suit}, que es el otro palo de salida de la pareja contraria. Al pasar su compañero ha asumido el control relativo de la pareja. Como han pasado los compañeros del jugador actual y del jugador que ha salido, {name} y {opener} conocen casi todas sus fichas, ya que entre los dos tienen todos los {opening suit A} y {opening suit B}."},
         {66, "Doblándose a {face-up suit}, {name} evita que el jugador que ha salido pueda igualar a su otro palo de su salida (a {other-end suit}). Su compañero ha pasado y este jugador ha tomado la mano relativa de la pareja. Como han pasado los dos anteriores jugadores, {name} y {opener} conocen la mayoría de las fichas del otro, ya que entre los dos tienen la totalidad de las fichas de los palos de {opening suit A} y {opening suit B}."},
     },
     {}},
    {{82, 92},
     {
         {0, "{name} se dobla a {face-up suit} y, al no jugar una ficha mixta, impide que el jugador que salió pueda igualar a {other-end suit}, el otro palo de salida de la pareja contraria."},
         {25, "Doblándose a {face-up suit}, {name} evita que el jugador que ha salido pueda igualar la cadena a alguno de los dos palos de su salida."},
         {50, "Jugando la doble de {face-up suit}, {name} impide que el jugador contrario que salió pueda cuadrar la cadena a alguno de sus dos palos de salida."},
         {75, "{name} se ha doblado a {face-up suit} y, no jugando una ficha mixta, evita que el jugador que salió pueda igualar a {other-end suit}, que es su otro palo de salida."},
     },
     {
         // code 82
         {2, " Al pasar su compañero ha asumido el control relativo de la pareja."},
     }},
    {{86, 96, 102, 108, 124},
     {
         {0, "{name} se ha doblado a uno de los palos de la salida del contrario en una jugada que podemos calificar de arriesgada, ya que {opener} tiene ahora la oportunidad de igualar a {face-up suit}. Sólo estaría justificada esta doble si {name} tiene en su poder el {tile other/covered}, que es la ficha que permitiría a los contrarios igualar el juego."},
         {33, "Esta es una jugada arriesgada en la que {name} se dobla a uno de los dos palos de salida. {opener} tiene ahora la posibilidad de igualar a {face-up suit}, salvo que {name} tenga en su poder la ficha que permitiría al jugador que ha salido igualar el juego (la {tile other/covered})."},
         {66, "Esta jugada de {name} deja abierta al jugador contrario la posibilidad de igualar a {face-up suit}. Sólo sería lógica esta jugada si {name} tuviera en su poder el {tile other/covered}, con lo cual, impediría a los contrarios realizar el cuadre del juego."},
     },
     {
         // code 86
         {2, " Como su compañero ha pasado, este jugador asume el control relativo de la pareja."},
     }},
    {{122},
     {
         {0, "{name} se ha doblado y no ha utilizado una ficha mixta para cortar el palo de la salida del contrario, por lo que suponemos que no la tiene."},
         {25, "Si {name} se dobla y no corta la salida del contrario con una ficha mixta, suponemos que no tiene posibilidades de hacerlo."},
         {50, "{name} no ha cortado la salida del contrario, por tanto, podemos pensar que no tiene ninguna ficha mixta del palo de {covered suit}."},
         {75, "{name} se ha doblado y no ha tapado la salida del contrario. Debemos suponer que no la corta porque no tiene ninguna ficha mixta del palo de {covered suit}."},
     },
     {}},
  };
  // This returns a reference to the function-local static. C++ builds it once, on the first call,
  // and that initialisation is safe across threads. Every later call hands back the same vector
  // rather than a new one.
  return grupos;
}

}  // namespace

// The request and this file's table go to EscribeGrupoCuarta, and its result comes back unchanged.
// Matching a code to a group, choosing the wording and the meaning of false are all decided there.
// In this table the extra sentences all sit under key 2, one each for codes 52, 85, 82 and 86. The
// groups for 80 and 122 have empty extra lists.
bool EscribeCuartaDobles(const FraseAntecedente& frase) { return EscribeGrupoCuarta(frase, CuartaDobles()); }

}  // namespace quirvano
