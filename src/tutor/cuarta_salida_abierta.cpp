/*
 * Supplies the tutor's sentences for a fourth player who left the opponents' opening suit open, or
 * who squared the chain to it, for EscribeGrupoCuarta to pick from. Three groups map remark codes
 * to equivalent wordings. Each wording judges the play risky unless a guarded tile or a very
 * strong face-up suit explains it. Placeholders such as {opening-suit phrase} and {none of the
 * other-end number} stay unfilled here. The vector is a function-local static, built on first use
 * and returned by reference.
 */
#include "tutor/escritores_antecedentes.h"
#include "tutor/seleccion_cuarta.h"

namespace quirvano {

namespace {

// The fourth player left the opening suit showing or squared the chain to
// it: risky plays that only a guarded tile or a long suit would justify.
const std::vector<GrupoCuarta>& CuartaSalidaAbierta() {
  // The first group holds nine codes and reads the play as a void in the other-end suit, covered
  // by holding the opener's squaring tile. Its extra sentences use key 2 for codes 54 and 90 and
  // key 3 for codes 57 and 107. Codes 70, 89, 100 and 128 square the hand to the opening suit.
  // Codes 106 and 112 square it and also cover the partner's suit. Four wordings are keyed 0, 25,
  // 50, 75 and three are keyed 0, 33, 66.
  static const std::vector<GrupoCuarta> grupos = {
    {{54, 57, 66, 71, 90, 101, 107, 113, 129},
     {
         {0, "Si {name} no corta la salida del contrario hay que pensar que es porque no tiene {other-end suit}. En caso contrario, se considera una jugada muy arriesgada, ya que el jugador que ha salido tiene ahora la oportunidad de igualar a su palo fuerte, a menos que {name} tenga en su poder la ficha que permitiría a {opener} igualar el juego a {other-end suit} (la {tile face-up/other}) y dispusiera de un excelente juego de {face-up suit}."},
         {25, "{name} no ha cortado el palo de salida del contrario y suponemos que no lo ha hecho porque no dispone de {other-end suit}. Es una jugada extremadamente arriesgada porque el jugador que ha salido tiene ahora la oportunidad de igualar a su palo de salida. Sólo sería admisible en el caso de que {name} tenga en su poder la ficha que permitiría a {opener} igualar el juego (la {tile face-up/other}) y tuviera un excelente juego de {face-up suit}."},
         {50, "{name} no tapa la salida del contrario y debemos pensar que no la corta porque no tiene {none of the other-end number}. Es una jugada arriesgada en extremo porque {opener} tiene ahora la oportunidad de igualar a {other-end suit}. Puede proteger el juego de la pareja si dispone de la ficha que permitiría al contrario igualar el juego (la {tile face-up/other}). Cabe pensar que dispone de un excelente juego de {face-up suit}."},
         {75, "{name} no ha tapado la salida del contrario (Suponemos que no tiene {none of the other-end number}). Si no dispone de la ficha que permitiría a {opener} igualar el juego a {other-end suit} (la {tile face-up/other}) sería una jugada muy peligrosa, aunque tuviera un buen juego de {face-up suit}."},
     },
     {
         // codes 54 and 90
         {2, " Como ha pasado su compañero, ha asumido la mano relativa de la pareja."},
         // codes 57 and 107
         {3, " Como ha pasado su compañero, {opener} ve reforzado el control relativo de su pareja."},
     }},
    {{70, 89, 100, 128},
     {
         {0, "{name} ha cuadrado la mano a {face-up suit} que es {opening-suit phrase}. Esta jugada agresiva y arriesgada sólo estaría justificada por un juego de {face-up suit} muy fuerte que le dé seguridad casi absoluta de ganar esta mano."},
         {33, "Esta jugada tan agresiva de {name} en la que ha igualado la mano a {opening-suit phrase} es bastante arriesgada. Sólo estaría justificada si tuviera un juego extremadamente bueno de {face-up suit} con el que tuviera muchas opciones de ganar este juego."},
         {66, "La jugada de {name} igualando el juego a {face-up suit} ({opening-suit phrase}) es una jugada agresiva y con mucho riesgo, que sólo estaría justificada por un juego muy fuerte de {face-up suit} que le diera muchas posibilidades de ganar esta mano."},
     },
     {
         // code 89
         {2, " Asume el control relativo de la pareja porque ha pasado su compañero."},
     }},
    {{106, 112},
     {
         {0, "{name} ha cuadrado la mano a {face-up suit}, que es {opening-suit phrase}. Además ha tapado el juego abierto por su compañero. Esta jugada agresiva y arriesgada sólo estaría justificada por un juego de {face-up suit} muy fuerte que le dé casi seguridad de ganar esta mano."},
         {33, "Esta jugada tan arriesgada de {name} en la que ha igualado la mano a {opening-suit phrase} es bastante agresiva, agravada por el hecho de cortar el juego que abrió su compañero con el {second tile}. Sólo estaría justificada si tuviera un juego extremadamente bueno de {face-up suit} que augure muchas posibilidades de ganar este juego."},
         {66, "La jugada de {name} igualando el juego a {face-up suit} ({opening-suit phrase}) y tapando el palo abierto por su compañero ({covered suit}) es una jugada agresiva y con mucho riesgo, que sólo se comprendería si llevara un juego muy amplio de {face-up suit} que le diera grandes probabilidades de ganar esta mano."},
     },
     {}},
  };
  return grupos;
}

}  // namespace

// This wrapper passes this table to EscribeGrupoCuarta and returns its bool as is. Group matching
// and the choice of wording both happen there. Only codes 54, 57, 89, 90 and 107 have a second
// sentence listed here, because the last group's extra list is empty.
bool EscribeCuartaSalidaAbierta(const FraseAntecedente& frase) { return EscribeGrupoCuarta(frase, CuartaSalidaAbierta()); }

}  // namespace quirvano
