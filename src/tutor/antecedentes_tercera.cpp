/*
 * Writes the remark on the third play of a hand, the opener's partner answering the opening and
 * the first opponent's play. It finds the table entry whose codes include the remark's code and
 * fills one of that entry's Spanish wordings. EligeRedaccion picks the wording from Azar. The
 * chosen text then goes to FraseAntecedente::Escribe with the slots this file builds, which are
 * added to the common slots. EscribeTerceraJugada is one of the writers that ComentaAntecedente
 * tries in turn: it returns false for codes outside the table so the next writer can claim them,
 * and true for every code it owns.
 */
#include "tutor/escritores_antecedentes.h"
#include "tutor/seleccion_cuarta.h"

namespace quirvano {

namespace {

// One table entry: the codes that share a set of wordings, and those wordings. Codes that differ
// only in the second player's move share one entry, such as 34 (passed) and 36 (doubled).
struct RemarkTercera {
  // Codes are matched by equality against FraseAntecedente::codigo. No code appears in more than
  // one entry, so the order of entries never changes which entry answers a code.
  std::vector<int16_t> codigos;
  // Each wording carries a number, rising from 0 within its entry (0, 20, 40, 60, 80 for code 30).
  // EligeRedaccion receives the list with Azar and returns the wording to use, or null. Words in
  // braces are slot names that Escribe replaces.
  std::vector<Redaccion> redacciones;
};

// The third play: the opener's partner answers the opening and the first
// opponent's play. Wordings by Azar.
const std::vector<RemarkTercera>& Terceras() {
  // A function-local static, built on the first call and shared by later ones, so the strings are
  // constructed once and the returned reference stays valid. Comunes supplies {name}, {face-up
  // suit}, {covered suit}, {covered number} and {other-end suit}. Every other slot used in these
  // wordings, such as {opening suit}, {kind} and the article and tile slots, is built in
  // EscribeTerceraJugada.
  static const std::vector<RemarkTercera> tabla = {
      {{30},  // the partner must cover the opening double after the second player passed
       {
         {0, "Como el anterior jugador ha pasado a {opening suit}, {name} tiene que cortar el palo de la salida de su compañero. Deberíamos pensar que el palo de {face-up suit} no va a poner en aprietos a su compañero en su siguiente jugada."},
         {20, "Al haber pasado el anterior jugador a {opening suit}, {name} debe tapar la salida de su compañero. El palo de {face-up suit} que ha puesto de cara no debería hacerle daño a su compañero en su próxima jugada."},
         {40, "Como ha pasado el anterior jugador a {opening suit}, {name} debe cortar el palo de salida de su compañero. Podemos pensar que el palo de {face-up suit} que ha puesto de cara no va a ser tan fuerte como para hacer pasar a su compañero salidor en la siguiente jugada."},
         {60, "{name} no tiene más remedio que tapar el palo de salida de su compañero, ya que el anterior jugador pasó a {opening suit}. Habrá tenido en cuenta que el palo de {face-up suit} que ha puesto de cara no debe ser tan fuerte como para hacerle daño al compañero en su siguiente turno de juego."},
         {80, "Al haber pasado el anterior jugador, {name} tiene que cortar la salida de su compañero. El palo de {face-up suit} que ha puesto de cara no debería poner en apuros a su compañero en su próxima jugada."},
       }},
      {{31},  // the partner covers the opening double's suit on the other end
       {
         {0, "{name} ha cortado el palo de salida ({covered suit}) de su compañero. Hay que suponer que lo hace obligado porque no tiene {other-end suit}. En caso contrario sería una jugada extremadamente atrevida por atacar la salida de su compañero."},
         {25, "{name} ha tapado la salida del compañero ({covered suit}), por lo que deducimos que no tiene {ninguna|ningún other-end}{other-end number}. De no ser así se consideraría una jugada extremadamente atrevida y agresiva con el compañero, por atacar el palo de su salida."},
         {50, "{name} ha jugado por el lado del palo de {covered suit}, que era la salida de su compañero. Debemos considerar que está obligado a ello porque no tiene {other-end suit}. En otro caso sería una jugada muy atrevida y agresiva por atacar la salida del propio compañero."},
         {75, "{name} corta {la|el covered}{covered number} de la salida del compañero. Se supone que lo hace obligado porque no tiene {ninguna|ningún other-end}{other-end number}. En caso contrario sería una jugada extremadamente agresiva con el compañero por atacar su salida."},
       }},
      {{32},  // the partner doubles on the second player's pip
       {
         {0, "{name} ha jugado una ficha doble. Hay que pensar que no tiene una ficha mixta que de entrada al compañero para poder repetir el juego de {other-end suit}, su palo de salida."},
         {33, "Si {name} ha jugado una ficha doble se supone que es porque no puede jugar una ficha mixta que permita a su compañero abrir nuevamente el juego a {other-end suit}, el palo de su salida."},
         {66, "{name} juega una ficha doble en vez de una mixta, por tanto, suponemos que no tiene opciones de abrir el juego para que su compañero pueda repetir su salida a {other-end suit}."},
       }},
      {{33},  // the partner covers the second player's pip with a mixed tile
       {
         {0, "Al jugar esta ficha mixta, {name} puede estar buscando que su compañero juegue la ficha {tile face-up/other} que le permitiría repetir su salida a {opening suit} y golpear a la pareja contraria."},
         {15, "{name} ha jugado una ficha mixta intentando dar a su compañero la oportunidad de jugar la ficha {tile face-up/other}, que le permitiría repetir su salida a {opening suit}."},
         {30, "{name} juega una ficha mixta. Puede que quiera dar a su compañero la opción de jugar nuevamente su palo de salida con la colocación de la ficha {tile face-up/other}."},
         {40, "{name} ha colocado una ficha mixta. Puede estar buscando que su compañero repita su salida a {opening suit} jugando la ficha {tile face-up/other}."},
         {50, "{name} ha colocado una ficha mixta con la que busca la entrada del compañero con la ficha {tile face-up/other}, que repetiría así su palo de salida. Si no consiguiera facilitar la entrada a su compañero para que repita la salida, estaría abriendo el juego a uno de sus palos fuertes."},
         {60, "{name} ha jugado una ficha mixta. Piensa que el compañero puede tener la ficha que le permitiría repetir su salida a {opening suit} (con la ficha {tile face-up/other})."},
         {70, "Podemos interpretar la colocación de la ficha mixta de {name} en varios sentidos (o más de uno al mismo tiempo): Piensa que su compañero puede tener la ficha {tile face-up/other} y colocándola repetiría su salida a {opening suit}. Otra posibilidad es que desee tapar el palo jugado por el contrario y evitar que pongan la doble de ese palo que puso de cara el anterior jugador. Finalmente, si no ha podido facilitar la entrada a su compañero para que repita su salida, ha preferido abrir el juego a uno de sus palos fuertes."},
         {80, "{name} ha jugado una ficha mixta basándose en alguno de los siguientes motivos (o más de uno al mismo tiempo): Puede que su compañero tenga la ficha {tile face-up/other}, dándole opción a que la juegue en su turno y repita su salida a {opening suit}. Puede que intente tapar el palo jugado por el jugador contrario y así evitar que pongan el doble de ese palo puesto de cara por el anterior jugador. La última posibilidad es que esté abriendo el juego a uno de sus palos fuertes por no poder darle entrada a su compañero para que repita la salida."},
       }},
      {{34, 36},  // a double after a mixed opening, the second player passed (34) or doubled (36)
       {
         {0, "{name} ha jugado una ficha doble y sigue dejando abiertos los dos palos de la salida de su compañero."},
         {15, "{name} se ha doblado al otro palo de salida de su compañero, dejando abiertos sus dos palos de salida."},
         {30, "Al jugar ese doble, {name} sigue dejando abiertos los dos palos de la salida de su compañero."},
         {45, "{name} ha colocado el doble para dejar abiertos los dos palos de salida de su compañero y también evita que el siguiente jugador pudiera igualar por el otro lado a un palo que hiciera pasar al compañero salidor."},
         {65, "Colocando el doble, {name} consigue dos cosas: dejar abiertos los dos palos de salida de su compañero y evitar que el siguiente jugador iguale por el otro lado a un palo que pueda hacer daño al compañero que ha salido."},
         {85, "Colocando este doble, {name} deja abiertos los dos palos de la salida de su compañero."},
       }},
      {{35, 37},  // a mixed tile after a mixed opening, the second player passed (35) or doubled (37)
       {
         {0, "{name} ha jugado una ficha mixta y debemos suponer que es porque no tiene {la|el other-end}{other-end number} doble, que dejaría abiertos los dos palos de salida de su compañero y, además, impediría que el siguiente jugador tuviera la opción de igualar a {face-up suit} para intentar hacer pasar al compañero salidor."},
         {15, "Si juega una ficha mixta, {name} no debería tener {la|el other-end}{other-end number} doble, ficha con la que dejaría abiertos los dos palos a los que ha salido el compañero e impediría que el siguiente jugador tuviera la oportunidad de igualar a {face-up suit} para intentar el pase del compañero que ha salido."},
         {30, "{name} juega una ficha mixta, por lo que debemos pensar que no tiene la ficha doble de {other-end suit} que dejaría abiertos los dos palos de salida y, además, evitaría que el siguiente jugador pudiera igualar a {face-up suit} para intentar hacer pasar al compañero que ha salido."},
         {60, "{name} ha jugado una ficha mixta. Se supone que no tiene la doble de {other-end suit} con la que seguirían abiertos los dos palos de la salida del compañero y, además, no daría opción a que en la próxima jugada intentaran hacer pasar a su compañero igualando la cadena a {face-up suit}."},
         {90, "{name} juega una ficha mixta. Podemos pensar que no tiene la ficha doble de {other-end suit}, ya que jugándola seguiría dejando abiertos los dos palos de la salida del compañero y, además, no permitiría que en la próxima jugada intentaran hacer daño a su compañero igualando a {face-up suit}."},
       }},
      {{38},  // the partner doubles on the opening pip the second player left open
       {
         {0, "{name} se ha doblado a uno de los palos de salida de su compañero, dejandolo abierto por si éste pudiera igualar a {face-up suit} en su próxima jugada."},
         {20, "Esta doble le da al compañero de {name} la oportunidad de igualar a {face-up suit} en la próxima jugada, ya que ha dejado abierto ese palo de su salida."},
         {40, "{name} ha jugado una ficha doble sobre la salida de su compañero y sigue dejando abierto ese palo por si puede igualar su compañero a {face-up suit} en su siguiente jugada."},
         {60, "{name}, al colocar la doble, deja abierto un palo de la salida del compañero por si éste pudiera igualar el juego a {face-up suit} en su próximo turno de juego."},
         {80, "Con esta doble colocada por {name}, sigue abierto uno de los palos de la salida. Su compañero tiene la oportunidad de igualar a {face-up suit} en su próxima jugada."},
       }},
      {{39, 42},  // on the second player's tile, the opener's other pip left open: a double (39), a mixed tile that does not square (42)
       {
         {0, "Con esta ficha {kind} colocada por {name}, sigue abierto un palo de la salida del compañero, dejándole a este la posibilidad de abrir nuevamente a {other-end suit} en su próxima jugada. Suponemos que no tiene la ficha {tile covered/other} con la que podría haber cuadrado la cadena a ese palo de salida."},
         {20, "{name} ha jugado sobre la ficha que acaba de poner el jugador contrario, respetando la salida del compañero y posibilitando que éste pueda jugar de nuevo a {other-end suit} en su próxima jugada. Damos por supuesto que no tiene la {tile covered/other} con la que él mismo podría haber igualado la mano a ese palo de salida."},
         {40, "Suponemos que {name} no tiene la ficha {tile covered/other} con la que podría haber igualado a {other-end suit}. Al colocar esta {kind} sobre la ficha del contrario, deja abierta la posibilidad de que su compañero abra nuevamente su palo de salida en su siguiente jugada."},
         {60, "Al jugar esta ficha suponemos que  {name} no tenía la que podría haber igualado la cadena a {other-end suit} ({tile covered/other}). Colocando esta ficha {kind} permite a su compañero golpear de nuevo con su palo de salida en su siguiente turno de juego."},
         {80, "{name} ha jugado una ficha {kind} sobre la que jugó el contrario, dejando abierto el palo de salida de su compañero y a la espera de que pueda repetir el palo de {other-end suit}, ya que damos por supuesto que no dispone de la {tile covered/other} con la que él mismo podría haber igualado la cadena a ese palo de salida."},
       }},
      {{40},  // one opening pip covered on the other end without squaring
       {
         {0, "{name} ha tapado el palo de {covered suit}, que era uno de los dos palos de la salida del compañero. Debemos suponer que está obligado a ello porque no tiene {other-end suit} ni tampoco la doble de {covered suit}."},
         {20, "{name} ha cortado {la|el covered}{covered number} de la salida del compañero. Hay que pensar que lo hace obligado porque no tiene {ninguna|ningún other-end}{other-end number} ni tampoco la ficha doble de {covered suit}."},
         {40, "Como en esta jugada {name} corta uno de los palos de salida del compañero, podemos pensar que lo hace obligado porque no tiene {ninguna|ningún other-end}{other-end number} ni tampoco la ficha doble del palo de {covered suit}."},
         {60, "{name} ha cortado el palo de {covered suit}, uno de los dos palos de la salida de su compañero. La única explicación lógica sería que no tiene ni {other-end suit} ni {la|el covered}{covered number} doble."},
         {80, "{name} ha tapado uno de los palos de la salida del compañero (el de {covered suit}), de lo que podemos deducir que no tiene {ninguna|ningún other-end}{other-end number} ni {la|el covered}{covered number} doble."},
       }},
      {{41},  // one opening pip covered, the chain squared to the second player's pip
       {
         {0, "{name} ha igualado la mano al palo que abrió el jugador contrario en vez de igualarla al palo de la salida del compañero. Esta jugada es inadmisible porque puede provocar que pierda la mano su compañero en la segunda ronda de jugadas."},
         {33, "Esta jugada es arriesgada y desaconsejable, ya que {name} ha preferido tapar {la|el covered}{covered number} de la salida de su compañero e igualar el juego al palo del jugador contrario."},
         {66, "{name} ha cortado la salida a {covered suit} del compañero para igualar la mano al palo que ha puesto de cara el jugador contrario. Esta jugada es desaconsejable porque puede hacer perder la mano al compañero en su segunda jugada."},
       }},
      {{43},  // the second player's pip covered, the chain squared to the opener's other pip
       {
         {0, "Con esta ficha, {name} ha igualado el juego a uno de los palos de salida de su compañero."},
         {25, "{name} ha igualado la cadena a uno de los dos palos de la salida de su compañero."},
         {50, "{name} coloca una ficha mixta que cuadra la mano a uno de los palos de salida de su compañero."},
         {75, "{name}, con esa ficha mixta, iguala la mano a uno de los palos de la salida del compañero."},
       }},
  };
  return tabla;
}

}  // namespace

// Handles codes 30 through 43, every one of which has an entry. A true result ends the search in
// ComentaAntecedente even when no wording was chosen, so these codes never reach the writers
// listed after this one.
bool EscribeTerceraJugada(const FraseAntecedente& frase) {
  for (const auto& remark : Terceras()) {
    bool propio = false;
    // Scans the entry's codes. For the entry {34, 36} and code 36, the first comparison fails and
    // the second sets propio; an entry with no match is skipped by the next line.
    for (int16_t c : remark.codigos) propio = propio || c == frase.codigo;
    if (!propio) continue;
    // Azar is read from juego.partida. A null result leaves the remark unwritten, yet the code
    // still counts as handled because true is returned.
    const Redaccion* r = EligeRedaccion(remark.redacciones, frase.Azar());
    if (r == nullptr) return true;
    // A reference to the game the remark belongs to, used to reach the hand's play records.
    const Juego& juego = frase.juego;
    // The record of play 1, the opening. Its slot 4 is the slot Cabecera copies into PaloTapado
    // for a play, and it names {opening suit}. When no such record exists, Ninguno is passed to
    // NombrePalo instead.
    const Jugada* salida = RegistroJugada(juego.partida, 1);
    // These read the pips Cabecera stored in juego.con for the current play: the covered pip, the
    // face-up pip and the chain's other end. Both tile slots pair one of them with the other end;
    // for example, {tile face-up/other} is TextoFicha(deCara, otro).
    const int16_t tapado = frase.PaloTapado(), deCara = frase.PaloDeCara(), otro = frase.PaloOtroExtremo();
    // Escribe appends the common slots after these, so one wording may mix both kinds. {kind} is
    // computed for every code but only the entry for 39 and 42 uses it: 39 gives "doble" and 42
    // gives "mixta". The article slots come from Genero with the covered or other-end pip, and
    // wordings place them directly before the matching number name, as in {la|el covered}{covered
    // number}.
    frase.Escribe(r->texto,
                  {{"opening suit", NombrePalo(juego, salida ? (*salida)[4] : Ninguno)},
                   {"kind", Valor{frase.codigo == 39 ? "doble" : "mixta"}},
                   {"other-end number", NombreNumero(juego, otro)},
                   {"tile face-up/other", TextoFicha(deCara, otro)},
                   {"tile covered/other", TextoFicha(tapado, otro)},
                   {"la|el covered", Genero(tapado, "la ", "el ")},
                   {"la|el other-end", Genero(otro, "la ", "el ")},
                   {"ninguna|ningún other-end", Genero(otro, "ninguna ", "ningún ")}});
    // The code was found, so true is returned whatever Escribe reported.
    return true;
  }
  // No entry owns the code; the next writer in ComentaAntecedente's list gets it.
  return false;
}

}  // namespace quirvano
