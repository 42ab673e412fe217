/*
 * Holds the sentences that explain a fourth play cutting the opponents' opening, grouped by the
 * codes that share them. Each group lists its codes, the main sentence variants, and optional
 * extra sentences. The main variants are keyed by ascending numbers starting at 0, and
 * EscribeGrupoCuarta uses these to choose among them. The extra sentences begin with a space, so
 * they read as additions after a main sentence. Braced names such as {name}, {face-up suit},
 * {opener} or {article and covered number} are filled when the sentence is written. Every variant
 * in a group uses only fills that make sense for all of that group's codes.
 */
#include "tutor/escritores_antecedentes.h"
#include "tutor/seleccion_cuarta.h"

namespace quirvano {

namespace {

// The fourth player cut the opponents' opening: the suit he put face up is
// taken for one of his best, and squaring tells whose suit he backs.
const std::vector<GrupoCuarta>& CuartaCorte() {
  // The function-local static is built once, on the first call. C++ makes that first
  // initialisation thread-safe, and the table then lives until the program ends. Only two groups
  // carry extra sentences, one each, and the existing notes tie them to codes 87 and 83.
  static const std::vector<GrupoCuarta> grupos = {
    {{51},
     {
         {0, "Como {name} ha pensado, suponemos que el palo de {face-up suit} es uno de los mejores de que dispone en su juego. Al haber pasado su compañero asume el control relativo de la pareja."},
         {25, "Al poner a {face-up suit}, {name} está intentando hacer daño al contrario abriendo su mejor palo y, además, está dando información a su compañero sobre su juego fuerte. Como su compañero pasó en la segunda jugada, toma la mano relativa de la pareja."},
         {50, "Como su compañero ha pasado, {name} tiene el control relativo de su pareja. Tiene que jugar a un palo que pueda hacer daño al contrario, por lo que suponemos que el palo de {face-up suit} es uno de los mejores de que dispone."},
         {75, "Como ha pensado, suponemos que {name} ha puesto de cara uno de sus mejores palos ({face-up suit}) al cortar la salida del contrario. Ha asumido el control de la pareja puesto que su compañero ha pasado en su primer turno de juego."},
     },
     {}},
    {{53, 84, 88},
     {
         {0, "Esta es una jugada razonable, puesto que {name} ha cortado la salida del jugador contrario, evitando que puedan volver a golpear al compañero que ha pasado. Lo lógico sería pensar que el palo que ha abierto (el de {face-up suit}) es el más fuerte de los que podía elegir entre las fichas que cortaban la salida. Como su compañero ha pasado, asume el control relativo de la pareja."},
         {18, "{name} ha conseguido dos objetivos: cortar la salida del jugador contrario y evitar que vuelvan a hacer daño al compañero que ya ha pasado en su primera jugada. El palo que ha puesto de cara (el de {face-up suit}) debería ser el mejor de los que tenía entre las fichas que cortaban la salida. Como su compañero ha pasado, asume la mano relativa de la pareja en este juego."},
         {36, "Esta jugada de {name} corta la salida del jugador contrario y ayuda al compañero que pasó en su primera jugada. Es la jugada más lógica. Como su compañero ha pasado, asume el control de la pareja en esta mano. Debemos pensar que el palo de {face-up suit} que ha puesto de cara es el más fuerte que podía elegir entre las fichas que tapaban la salida."},
         {54, "{name} tapa la salida del contrario. Como su compañero ha pasado, asume la mano relativa de la pareja en este juego. Con esta jugada evita que {opener} pueda igualar la cadena al palo de su salida y proteje a su compañero de una nueva situación que le obligue a pasar."},
         {70, "Como su compañero ha pasado, {name} tiene el control relativo de su pareja. Ha tapado la salida y evita que {opener} pueda igualar la mano a {covered suit}. También intenta evitar que su compañero vuelva a pasar en su segunda jugada."},
         {85, "{name} asume el control del juego en su pareja, ya que el compañero ha pasado. Con esta ficha corta la salida del contrario e impide que {opener} pueda igualar la mano a {covered suit}, su palo de salida. Con esta jugada también apoya a su compañero para que no vuelva a pasar en su siguiente turno de juego."},
     },
     {}},
    {{56, 65, 105, 111},
     {
         {0, "{name} ha cortado la salida del jugador contrario en una jugada que además respeta el palo puesto de cara por su compañero. El palo que ha abierto (el de {face-up suit}) debería ser el mejor de los que tenía entre las fichas que tapaban la salida del contrario."},
         {25, "Esta es una jugada lógica en la que {name} tapa la salida del jugador contrario, respetando asímismo la ficha jugada por su compañero. Podemos pensar que el palo de {face-up suit} que ha abierto es el mejor de los que tenía entre las fichas que cortaban la salida del contrario."},
         {50, "Esta jugada de {name} corta la salida del jugador contrario y respeta el palo abierto por su compañero. Es una jugada lógica por la que deducimos que el palo que ha puesto de cara (el de {face-up suit}) es el más fuerte que podía elegir entre las fichas que tapaban la salida."},
         {75, "Con esta jugada, {name} no sólo tapa la salida del jugador contrario sino que también respeta el palo jugado por su compañero. Podemos calificarla de jugada lógica y debemos pensar que el palo de {face-up suit} que ha puesto de cara, debería ser el más fuerte que podía elegir entre las fichas que cortaban la salida."},
     },
     {}},
    {{68, 87, 98, 126},
     {
         {0, "Esta es una jugada agresiva en la que {name} ha igualado la mano a {face-up suit}, palo que puso de cara anteriormente un jugador contrario (aunque no el mano actual). Debemos suponer que tiene un juego fuerte de ese palo y su objetivo es hacer pasar al jugador contrario que ha salido."},
         {20, "Esta jugada agresiva, en la que {name} corta la salida e iguala a {face-up suit}, que es el palo que ha puesto de cara un jugador contrario (que no es el jugador mano), nos hace pensar que tiene un juego fuerte de ese palo y que está intentando hacer pasar al jugador salidor de la pareja contraria."},
         {40, "{name} ha cortado la salida y ha igualado al palo que puso de cara el jugador contrario que no es mano (a {face-up suit}). Esta jugada agresiva da a entender que tiene un buen juego de ese palo y está intentando hacer pasar al jugador mano de la pareja contraria."},
         {60, "Con esta jugada agresiva, {name} ha tapado la salida del contrario igualando a un palo que ha puesto de cara el compañero de éste (que no es el mano actual). Esta jugada nos hace pensar que tiene un juego fuerte de ese palo y está intentando que pase el jugador salidor de la pareja contraria."},
         {80, "Con esta ficha, {name} no sólo corta la salida del contrario, sino que también iguala la mano a {face-up suit}, que es el palo que ha puesto de cara el compañero del jugador que salió. Es una jugada agresiva, por lo que suponemos que tiene un juego bueno de ese palo y tiene el objetivo de hacer pasar al contrario que ha salido."},
     },
     {
         // code 87
         {2, " Debe asumir la mano relativa de la pareja porque ha pasado su compañero."},
     }},
    {{69, 99, 127},
     {
         {0, "{name} ha tapado la salida del jugador contrario en una jugada que podemos calificar de lógica. El palo que ha puesto de cara (el de {face-up suit}) debería ser el mejor de los que tenía entre las fichas que cortaban esa salida."},
         {16, "Al tapar la salida del jugador contrario, {name} realiza una jugada que entra dentro de lo razonable. El palo de {face-up suit} que ha puesto de cara debería ser el mejor de los que tenía para cortar esa salida."},
         {32, "Esta es una jugada lógica en la que {name} corta la salida del jugador contrario con una ficha mixta. Podríamos pensar que el palo que ha abierto (el de {face-up suit}) es el más fuerte de los que tenía entre las fichas que tapaban la salida."},
         {50, "Este se considera un desarrollo normal de la mano, en el que {name} ha cortado el palo de salida del jugador contrario con una ficha mixta. El palo que ha abierto ({face-up suit}) debería ser el más fuerte de entre los que tenía para tapar la salida."},
         {66, "Esta jugada de {name} tapa la salida del jugador contrario con una ficha mixta. Es una jugada razonable. Pensamos que el palo que ha puesto de cara (el de {face-up suit}) es el más fuerte que podía elegir entre las fichas que cortaban la salida."},
         {83, "Con esta ficha mixta, {name} tapa el palo de salida del jugador contrario, siguiendo un desarrollo lógico de la mano. Podemos deducir que el palo que ha puesto de cara (el de {face-up suit}) es el más fuerte que podía elegir entre las fichas que cortaban la salida del contrario."},
     },
     {}},
    {{81},
     {
         {0, "{name} corta uno de los palos de salida con una ficha mixta, dejando abierto sólo el de {other-end suit}. Como su compañero ha pasado, asume el control relativo de la pareja. Al pasar los dos anteriores jugadores, tanto {name} como {opener} conocen la mayoría de sus respectivas fichas, ya que entre los dos tienen todas las de los palos de {opening suit A} y {opening suit B}."},
         {33, "{name} tapa {article and covered number} y deja abierto el palo de {other-end suit}. Al pasar su compañero ha asumido la mano relativa de la pareja. Como han pasado los compañeros del jugador actual y del jugador que ha salido, {name} y {opener} conocen casi todas sus fichas, ya que ambos tienen todos las fichas de {opening suit A} y {opening suit B}."},
         {66, "Con esta ficha mixta, {name} corta {article and covered number} y deja abierto el palo de {other-end suit}. Su compañero ha pasado y ha asumido el control relativo de la pareja. Como han pasado los dos anteriores jugadores, tanto {name} como {opener} conocen la mayoría de las fichas del otro, ya que ambos jugadores tienen todos los {opening suit A} y {opening suit B}."},
     },
     {}},
    {{83, 93, 95},
     {
         {0, "{name} corta uno de los dos palos de salida con una ficha mixta, dejando abierto el palo de {other-end suit}. Es posible que tenga un juego fuerte de {face-up suit}."},
         {33, "{name} tapa {article and covered number} de la salida contraria y deja abierto el palo de {other-end suit}. Puede que tenga un buen juego de {face-up suit}."},
         {66, "Con esta ficha mixta, {name} corta {article and covered number}, dejando abierto el palo de {other-end suit}. El de {face-up suit} puede que sea su juego fuerte."},
     },
     {
         // code 83
         {2, " Como ha pasado el compañero, {name} asume la mano relativa de la pareja."},
     }},
    {{104, 110},
     {
         {0, "{name} ha cortado la salida y, además, ha igualado la cadena al palo que puso de cara su compañero (a {face-up suit}). Con esta jugada da a entender que tiene un juego bueno de ese palo y está intentando, acompañado por el juego de su compañero, hacer pasar al jugador mano de la pareja contraria."},
         {20, "Con esta ficha, {name} no sólo tapa la salida del contrario, sino que iguala al palo que ha puesto de cara su compañero. Esta jugada nos hace pensar que tiene un buen juego de ese palo que, acompañado por el juego de su compañero, puede hacer pasar al jugador salidor de la pareja contraria."},
         {40, "Esta es una jugada en la que {name}, además de cortar la salida, ha igualado la mano a {face-up suit}, palo que abrió su compañero. Podríamos suponer que tiene un buen juego de ese palo que, acompañado por el de su pareja, puede hacer pasar al jugador que ha salido."},
         {60, "Esta jugada, en la que {name} tapa la salida e iguala a {face-up suit}, palo puesto de cara por su compañero, nos hace pensar que tiene un buen juego de ese palo y que está intentando hacer pasar al jugador mano de la pareja contraria."},
         {80, "Con esta ficha, {name} ha igualado a {face-up suit}, que es el palo que ha puesto de cara su compañero, además de cortar la salida contraria. Es una jugada agresiva, por lo que suponemos que tiene un juego medianamente bueno de ese palo e intenta hacer pasar al jugador que ha salido con la ayuda de su compañero."},
     },
     {}},
  };
  // Returned by reference, so callers share the one table and never copy it.
  return grupos;
}

}  // namespace

// Hands the frase and this table to the shared writer, which picks the group, variant and extras
// and passes on its result.
bool EscribeCuartaCorte(const FraseAntecedente& frase) { return EscribeGrupoCuarta(frase, CuartaCorte()); }

}  // namespace quirvano
