/*
 * Holds the sentences for the fourth move when the third player had covered his own partner's
 * opening, declining the suit the second player showed. Five groups judge what the fourth player
 * did next: doubling, squaring to his partner's suit, respecting that suit without squaring,
 * squaring to the third player's suit, or covering his partner's suit instead. These texts name
 * the second and third players through {second player} and {third player}. They refer to tiles by
 * their position, as in {tile third/second} or {tile covered/other}. EscribeCuartaTrasCorte hands
 * the whole table to EscribeGrupoCuarta, which makes every choice.
 */
#include "tutor/escritores_antecedentes.h"
#include "tutor/seleccion_cuarta.h"

namespace quirvano {

namespace {

// The opener's partner had already cut his own side's opening: the fourth
// player may double, back his partner's suit or cover the third player's.
const std::vector<GrupoCuarta>& CuartaTrasCorte() {
  // The codes come in pairs whose second member is the first plus 58: 58 and 116, 59 and 117, 60
  // and 118, 61 and 119, 62 and 120. Each pair shares one group. Pairs 59/117 and 60/118 have five
  // wordings keyed 0, 20, 40, 60, 80. Pair 58/116 has three, keyed 0, 33, 66. Pairs 61/119 and
  // 62/120 have four, keyed 0, 25, 50, 75. Every group here has an empty extra list, so no code
  // gets a second sentence. The texts for 59 and 60 call the play logical or good. Those for 61
  // and 62 call it rash, or explicable only by a void.
  static const std::vector<GrupoCuarta> grupos = {
    {{58, 116},
     {
         {0, "{name} se ha doblado a la ficha {whose tile}. Se supone que no ha podido igualar a {second face-up suit}, palo que puso de cara {second player} y que obligó a {third player} ha cortar el palo de la salida de su pareja. También puede tener un juego alto de {third face-up suit} y está esperando a ver como se desarrolla la mano para atacar con ese palo."},
         {33, "Si {name} se dobla a la ficha {whose tile} se supone que no dispone del {tile third/second} que le permitiría igualar a {second face-up suit}, palo que puso de cara su compañero y que obligó a {third player} ha tapar la salida de su pareja. Es posible también que tenga un buen juego de {third face-up suit} y espera a otra ronda para atacar."},
         {66, "Al doblarse a la ficha {whose tile}, {name} nos hace pensar que no tenía la {tile third/second} para igualar la mano a {second face-up suit}, palo que rehusó jugar {third player} cortando la salida de su compañero. Otra posibilidad es que tenga un juego fuerte de {third face-up suit} y esté a la espera de ver el desarrollo de la mano para atacar posteriormente con ese palo."},
     },
     {}},
    {{59, 117},
     {
         {0, "Esta es una jugada lógica en cuanto que {third player} rehusó jugar a {other-end suit}, palo que puso de cara {second player}, tapando el palo de salida de su compañero. Por tanto, {name} insiste en ese palo igualando la mano para intentar hacer daño a los dos jugadores de la pareja contraria."},
         {20, "{name} realiza una jugada razonable puesto que {third player} no ha podido jugar a {other-end suit} (palo que puso de cara {second player}) y ha tenido que cortar la salida de su compañero. {name} repite el palo para igualar la mano e intentar hacer pasar a los jugadores de la pareja contraria."},
         {40, "{name} tapa el juego del contrario y además iguala la mano a {face-up suit}, que es el palo que puso de cara su compañero y que obligó a {third player} a tapar la salida de su pareja. Se considera una buena jugada si este jugador tiene un juego aceptable de {face-up suit} que le de opciones a su pareja de ganar esta mano."},
         {60, "Con esta ficha, {name} no sólo corta un palo abierto por un contrario, sino que ha igualado a {face-up suit}, que es el palo que abrió su compañero y que le hizo daño a {third player} forzándole a cortar la salida de su compañero. Se considera una jugada lógica si este jugador tiene un juego aceptable de {face-up suit} para darle opciones a su pareja de ganar esta mano."},
         {80, "La ficha que ha jugado {name} consigue dos objetivos: tapar un palo puesto por un contrario y, además, igualar el juego a {face-up suit}, palo que abrió su compañero y que hizo que {third player} tuviera que cortar la salida del otro miembro de su pareja. Se considera una buena jugada si tiene un juego aceptable de {face-up suit} con opciones de ganar esta mano."},
     },
     {}},
    {{60, 118},
     {
         {0, "Jugada razonable en cuanto que {third player} rehusó jugar sobre {article and other-end number} que puso de cara {second player} y tuvo que cortar la salida de su compañero. Por tanto, {name} respeta ese palo aunque nos hace suponer que no tiene la ficha {tile covered/other} que le hubiera permitido igualar la mano a {other-end suit}. Puede que su objetivo sea buscar la entrada del {tile face-up/other} que abriría el juego a ese palo."},
         {20, "{name} realiza una jugada lógica ya que {third player} no ha podido jugar a {other-end suit} (palo que puso de cara {second player}) y ha tenido que tapar la salida de su compañero. {name} no debería tener el {tile covered/other} que le hubiera permitido igualar a {other-end suit} y hacerle bastante daño a la pareja contraria. También puede estar buscando la entrada del {tile face-up/other} que abriría nuevamente el juego a {other-end suit}."},
         {40, "{name} corta el juego del contrario y además respeta el juego de {other-end suit} abierto por su compañero (y que obligó a {third player} a tapar la salida de su pareja). Se considera una buena jugada si este jugador no tiene la {tile covered/other} con la que hubiera podido igualar a {other-end suit} y, probablemente, hacer pasar a los contrarios. Otra opción es que esté buscando la colocación posterior del {tile face-up/other} que golpearía con el palo de {other-end suit} otra vez."},
         {60, "Con esta ficha, {name} corta el palo puesto por un contrario y respeta el juego a {other-end suit}, palo que abrió su compañero y que le hizo daño a {third player} (obligado a tapar la salida de su compañero). Se considera una jugada lógica si este jugador no tiene el {tile covered/other} que le habría permitido igualar a {other-end suit} para intentar castigar a la pareja que ha salido. Puede estar buscando que entre el {tile face-up/other} para abrir nuevamente el juego a {other-end suit}."},
         {80, "La ficha que ha jugado {name} consigue dos objetivos: cortar un palo abierto por un contrario y, además, respetar el juego a {other-end suit}, palo que abrió su compañero y que obligó a {third player} a tapar la salida de su pareja. Se considera una buena jugada si este jugador no tiene la {tile covered/other}, ya que con esta ficha hubiera podido igualar a {other-end suit} y castigar a la pareja que ha salido. Es posible que esté buscando la entrada del {tile face-up/other}, que repetiría el juego a ese palo."},
     },
     {}},
    {{61, 119},
     {
         {0, "Esta es una jugada extremadamente arriesgada y temeraria en cuanto que {third player} rehusó jugar sobre el palo de {covered suit} que abrió {second player}, tapando el palo de salida de su compañero. Por tanto, {name} debería haber insistido en jugar ese palo para intentar hacer daño a la pareja contraria. Sólo sería comprensible si no tuviera más {covered suit} y dispusiera de un juego fortísimo de {face-up suit}."},
         {25, "{name} realiza una jugada muy atrevida y arriesgada puesto que {third player} no pudo jugar sobre el {covered number} (palo que puso de cara {second player}) y, en vez de eso, cortó la salida de su compañero. {name} debería repetir ese palo para intentar hacer pasar a los jugadores de la pareja contraria. La única explicación posible sería que no tuviera más {covered suit} y contara con un juego extremadamente bueno de {face-up suit} que le diera fundadas esperanzas de ganar la mano."},
         {50, "{name} corta el juego del compañero y además iguala la mano a {face-up suit}, que es el palo que jugó el jugador contrario al tapar obligado la salida de su compañero. Jugada arriesgadísima que sólo se explica si no tiene más {covered suit} y cuenta con un juego muy bueno de {face-up suit} que le dé muchas opciones ganar esta mano."},
         {75, "Con esta ficha, {name} no sólo tapa un palo abierto por el compañero, sino que iguala la mano a {face-up suit}, que es el palo que puso de cara {third player} al cortar obligado la salida de su compañero. Se considera una jugada atrevida y arriesgada en extremo que sólo se explicaría si no tuviera más {covered suit} y dispusiera de un inmejorable juego de {face-up suit} que le garantizara la victoria en esta mano."},
     },
     {}},
    {{62, 120},
     {
         {0, "Puesto que {third player} cortó la salida de su compañero por rehusar jugar sobre el palo de {second face-up suit} que puso de cara {second player}, {name} debería haber cortado el palo de {third face-up suit} y no el de su compañero. Sólo se explicaría esta jugada si no tuviera {none of the other-end number}."},
         {25, "{name} realiza una jugada que sólo se explica si no tiene {none of the other-end number}, ya que {third player} no pudo jugar a {second face-up suit} (palo que abrió {second player}) y cortó la salida de su compañero. {name} debería haber cortado el palo que puso de cara el jugador contrario."},
         {50, "{name} corta el juego de su pareja en vez de tapar el juego de {other-end suit} que abrió el jugador contrario cuando cortó obligado la salida de su compañero. Esta jugada sólo se justifica si no tiene {none of the other-end number}."},
         {75, "Con esta ficha, {name} corta el palo puesto de cara por el compañero en vez de tapar el juego de {other-end suit}, que es el palo que abrió {third player} al cortar obligado la salida de su compañero. Esta jugada sólo se explicaría si no tiene {none of the other-end number}."},
     },
     {}},
  };
  // The same const vector comes back on every call. Its wordings are fixed once it is built, so a
  // change to any sentence or code list is made in the initializer above.
  return grupos;
}

}  // namespace

// This one-line wrapper returns exactly what EscribeGrupoCuarta yields for this table. A code that
// appears in none of the five lists has no wording in this file. Within a group, the keys rise
// from 0 in equal steps of 100 divided by the wording count, rounded down: five wordings here give
// 0, 20, 40, 60, 80. A wording added to a group would no longer match that spacing unless the
// other keys changed too.
bool EscribeCuartaTrasCorte(const FraseAntecedente& frase) { return EscribeGrupoCuarta(frase, CuartaTrasCorte()); }

}  // namespace quirvano
