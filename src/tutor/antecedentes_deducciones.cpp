/*
 * Writes the deduction remarks, codes 152 to 162, that the history gives about a play the computer
 * player reasoned on. EscribeDeducciones switches on the remark code. Each case takes a wording
 * from a Redaccion table through EligeRedaccion, keyed by Azar or by a pip of the play, and adds
 * its own placeholder values in a Relleno. Codes 156 and 158 write a first clause and then its
 * continuation, so the two writes must stay in that order. Code 160 sets the DeduccionPrevia flag
 * in the shared analysis, so later 160 remarks of the same play come out short.
 */
#include <string>
#include <vector>

#include "tutor/despacho.h"
#include "tutor/escritores_antecedentes.h"
#include "tutor/seleccion_cuarta.h"

namespace quirvano {

namespace {

// What the computer player concluded about a play and logged for the
// history: the double he does not hold, the tile he surely holds, the suit he
// lacks, the tile he would have played to repeat a strong suit.

const std::vector<Redaccion> DobleNoJugado = {  // 152, by Azar
    {0, "La cadena está igualada por los dos lados a {covered suit} y, como no se ha doblado, debemos pensar que {subject} no tiene el doble correspondiente, porque con esa mixta no ha abierto el palo fuerte de su pareja ni ha tapado un palo fuerte de la pareja contraria."},
    {20, "{Con una |Con un }{covered number} en cada lado de la cadena, {subject} no ha aprovechado para doblarse, ni tampoco ha abierto el palo fuerte de su pareja ni ha utilizado esa mixta para cortar el palo fuerte de la pareja contraria, por tanto, parece que no tiene la doble de ese palo."},
    {40, "Como la cadena está igualada por ambos lados a {covered suit} y {subject} no se ha doblado y, además, con esa ficha mixta, ni ha abierto el palo fuerte de su pareja ni ha tapado el palo fuerte de los contrarios, podríamos pensar que no tiene la ficha doble de {covered suit}."},
    {60, "Con la cadena igualada por ambos lados a {covered suit}, si {subject} no ha abierto el palo fuerte de su pareja ni ha cortado el palo fuerte de los contrarios, al no doblarse podríamos pensar que no tiene la doble correspondiente."},
    {80, "Si, con la cadena cuadrada a {covered suit}, {subject} hubiera abierto el palo fuerte de su pareja o hubiera tapado un palo fuerte de los contrarios, se podría justificar que no se hubiera doblado, pero como ha jugado un palo intrascendente, podemos pensar que no tiene la ficha doble."},
};

// Keyed by Azar; {ends} and {tile a/b} are filled by EscribeDosUltimas.
const std::vector<Redaccion> DosUltimas = {  // 154, by Azar
    {0, "Como las fichas que entran por los dos lados de la cadena son {ends} y {subject} ha pensado la jugada, sabemos con seguridad que el {tile a/b} la tiene este jugador."},
    {25, "Como las fichas que pueden jugarse por los dos extremos de la cadena son {ends} y este jugador ha pensado, sabemos con certeza que {subject} tiene el {tile a/b}."},
    {50, "Las dos fichas que entran por ambos lados de la cadena son {ends} y, como {subject} ha pensado, tenemos la certeza de que el {tile a/b} está en su poder."},
    {75, "Como {subject} ha pensado en esta jugada y las dos fichas que entran por ambos extremos son {ends}, tenemos la seguridad de que este jugador tiene en su poder el {tile a/b}."},
};

// 156 when he is the mano himself: first clause by the covered pip, second
// by the face-up pip.
const std::vector<Redaccion> TapaSuyoPrimera = {
    {0, "{Subject} ha cortado su propio {label} a pesar de ser el mano actual,"},
    {2, "{Subject} se tapa a sí mismo su {label} siendo el jugador mano,"},
    {4, "Aunque {subject} es el mano actual, ha cortado su propio {label},"},
    {6, "Aunque el jugador mano es {subject}, se ha tapado a sí mismo su {label},"},
};
// Continuation of TapaSuyoPrimera, written right after it: its leading blank follows that clause's
// trailing comma. Rows start at face-up pips 0, 2 and 4.
const std::vector<Redaccion> TapaSuyoSegunda = {
    {0, " rehusando además cortar el palo de la rama opuesta que podría ser una jugada más beneficiosa para él, y sin que esté justificado por abrir otro palo fuerte o por haber tapado un palo que pudiera molestar el juego de la pareja. Deducimos de ello que no tiene {other-end suit}."},
    {2, " sin que esté justificado por haber abierto otro de sus palos fuertes o por haber cortado un palo molesto para el juego de la pareja, rehusando tapar el palo opuesto que podría haber sido una jugada más beneficiosa para él. De ello podríamos deducir que no tiene {other-end suit}."},
    {4, " acción que estaría justificada si hubiera abierto otro palo fuerte o hubiera cortado un palo que pudiera hacerle daño a la pareja, además de que no ha tapado el palo de la otra rama que podría ser una jugada más beneficiosa para su juego. Por ello podríamos pensar que no tiene {other-end suit}."},
};

// 156 when his partner is the mano: first clause by the face-up pip, second
// by the covered pip.
const std::vector<Redaccion> TapaCompaneroPrimera = {
    {0, "{Subject} ha cortado el {label} de su compañero, que es el mano actual,"},
    {2, "{Subject} tapa a su compañero su {label}, a pesar de ser el jugador mano,"},
    {4, "Aunque su compañero es el mano actual, {subject} le ha cortado su {label},"},
    {6, "Aunque el jugador mano es su compañero, {subject} le tapa su {label},"},
};
// Continuation of TapaCompaneroPrimera, joined the same way; here the rows go by the covered pip.
const std::vector<Redaccion> TapaCompaneroSegunda = {
    {0, " rehusando cortar el palo de la rama opuesta que sería una jugada más beneficiosa para ellos. Además, no está justificado por abrir otro palo fuerte de su compañero o por haber tapado un palo molesto para el juego de la pareja. Deducimos de ello que no tiene {other-end suit}."},
    {2, " sin que esté justificado por haber abierto otro palo fuerte del compañero o por tapar un palo molesto para ellos, dejando de cortar el palo de la rama opuesta que sería una jugada más beneficiosa para el juego de la pareja. De ello deducimos que no tiene {other-end suit}."},
    {4, " acción que estaría justificada si hubiera abierto otro palo fuerte o hubiera tapado un palo que pudiera molestar el juego de la pareja, además de que no ha cortado el palo de la otra rama que podría ser una acción más beneficiosa para ellos. Por tanto, pensamos que no tiene {other-end suit}."},
};

// 158: first clause by the covered pip, second by the face-up pip.
const std::vector<Redaccion> RespetaContrarioPrimera = {
    {0, "{Subject} no ha tapado el {label} del mano de la pareja contraria, {mano}, a pesar de que es también el mano actual de este juego,"},
    {2, "{Subject} no le corta su {label} a {mano}, mano de la pareja contraria y del juego actual,"},
    {4, "Aunque el mano de la pareja contraria, {mano}, es el mano actual de este juego, {name} no ha cortado su {label},"},
    {6, "Aunque {mano} es el jugador mano actual, {name} no le ha cortado su {label},"},
};
// Continuation of RespetaContrarioPrimera, keyed by the face-up pip and joined after that clause's
// trailing comma.
const std::vector<Redaccion> RespetaContrarioSegunda = {
    {0, " tapando, en cambio, uno de los palos abiertos por su propio compañero. Deducimos por ello que no debe tener {other-end suit}."},
    {2, " además de que ha tapado de forma injustificada uno de los palos abiertos por su propia pareja, por lo que podemos deducir que no tiene {other-end suit}."},
    {4, " acción más injustificada todavía porque además tapa un palo jugado por su propio compañero. Podemos suponer que no tiene {other-end suit}."},
};

// One row per pip 0 to 6 of the covered suit; EscribeNoRepitePalo writes none for a pip outside
// that range.
const std::vector<Redaccion> NoRepitePalo = {  // 160, by the exact covered pip
    {0, "{Subject} no ha jugado el {tile a/b} para abrir de nuevo {strong}, por tanto, parece que no dispone de esa ficha."},
    {1, "{Subject} podría haber abierto de nuevo {strong} con el {tile a/b} y no lo hecho, por tanto, asumimos que no tiene esa ficha."},
    {2, "{Subject} no ha jugado el {tile a/b} para repetir {strong} por lo que suponemos que no tiene esa ficha."},
    {3, "Como {subject} no ha repetido {strong} con el {tile a/b}, suponemos que no dispone de esa ficha."},
    {4, "{Subject} no ha repetido {strong} con el {tile a/b} por lo que entendemos que no tiene esa ficha."},
    {5, "{Subject} no ha vuelto a abrir {strong} jugando el {tile a/b}, por lo que deducimos que no lo tiene."},
    {6, "{Subject} hubiera podido abrir de nuevo {strong} con la ficha {tile a/b} pero, como no la ha jugado, deducimos que no la tiene."},
};
// Written instead of a NoRepitePalo row for each 160 remark while DeduccionPrevia is set, with the
// same tile and strong-suit values.
constexpr std::string_view LoMismo =
    "Lo mismo pasa con el {tile a/b}, por lo cual, también debemos pensar que no la tiene.";

// Rows go by the covered pip; the suit named is the other end's, whose double the sentence says
// the player lacks.
const std::vector<Redaccion> DobleAhorcable = {  // 162, by the covered pip
    {0, "{Subject} no tiene la firme de {other-end suit} y no se ha doblado a ese palo. Si tuviera la doble correría el peligro de que se la ahorcasen, por tanto, deducimos que no tiene la {other-end double}."},
    {1, "{Subject} no se ha doblado a {other-end suit} y sabemos que no tiene la firme de ese palo. Si tuviera la doble correría grave riesgo de que se la ahorcaran, por lo que podemos concluir que no tiene la {other-end double}."},
    {2, "Como {subject} no tiene la última ficha del palo de {other-end suit} y no se ha doblado, si tuviera esa ficha doble correría grave riesgo de que se la ahorcaran, por lo que podemos concluir que no tiene la {other-end double}."},
    {3, "{Subject} parece que no tiene la llave del palo de {other-end suit} y si tuviera la doble de ese palo y no se hubiera doblado, correría el riesgo de que se la ahorcaran. Por ello podemos pensar que no tiene la {other-end double}."},
    {5, "Parece que {subject} no tiene la llave del palo de {other-end suit}, y en el caso de tener la ficha doble y no doblarse, tendría muchas probabilidades de que se la ahorcaran. Podemos deducir que la ficha doble del palo de {other-end suit} no la tiene él."},
};

// EligeRedaccion returns null when no row fits valor; then nothing is written, and the caller
// still counts the code as handled.
void EscribeBanda(const FraseAntecedente& frase, const std::vector<Redaccion>& tabla, int valor,
                  const Relleno& propios = {}) {
  if (const Redaccion* r = EligeRedaccion(tabla, valor)) frase.Escribe(r->texto, propios);
}

// The play was made by the current mano of its own record.
bool EsElMano(const FraseAntecedente& frase) { return frase.Campo(1) == frase.Campo(0); }

// The rank-1 preferred suit of a seat, or none outside the seats.
int PaloPreferido(const Juego& juego, int jugador) {
  // Only seats 1 to 4 index PalosPreferidos, whose column 1 holds the rank-1 suit; -1 matches no
  // pip in PaloFuerte's comparison.
  if (jugador < 1 || jugador > 4) return -1;
  return juego.con.PalosPreferidos[static_cast<std::size_t>(jugador)][1];
}

void EscribeDosUltimas(const FraseAntecedente& frase) {
  // Fields 29 and 30 being equal means both ends call for the same suit. The text then names that
  // suit's last two tiles, using the article Genero picks from the covered pip; otherwise it
  // speaks of the keys of both suits.
  const int tapado = frase.PaloTapado();
  const Valor extremos =
      frase.Campo(29) == frase.Campo(30)
          ? Junta(Genero(tapado, "las dos últimas ", "los dos últimos "),
                  NombrePalo(frase.juego, tapado))
          : Valor{"las respectivas llaves de esos palos"};
  // Azar picks one of four rows, starting at 0, 25, 50 and 75.
  EscribeBanda(frase, DosUltimas, frase.Azar(),
               {{"ends", extremos}, {"tile a/b", TextoFicha(frase.a, frase.b)}});
}

void EscribeTapaPaloPropio(const FraseAntecedente& frase) {
  // The label says whether the covered suit was the opening suit of the seat in field 0, the
  // player, or only a strong one.
  const Relleno etiqueta = {
      {"label", EsPaloDeSalida(frase.juego, frase.Campo(0), frase.PaloTapado())
                    ? "palo de salida"
                    : "palo fuerte"}};
  // When the player is himself the mano, the first clause goes by the covered pip and the second
  // by the face-up pip; for a partner mano the keys swap. The label fills only the first clause.
  if (EsElMano(frase)) {
    EscribeBanda(frase, TapaSuyoPrimera, frase.PaloTapado(), etiqueta);
    EscribeBanda(frase, TapaSuyoSegunda, frase.PaloDeCara());
  } else {
    EscribeBanda(frase, TapaCompaneroPrimera, frase.PaloDeCara(), etiqueta);
    EscribeBanda(frase, TapaCompaneroSegunda, frase.PaloTapado());
  }
}

void EscribeRespetaContrario(const FraseAntecedente& frase) {
  // Field 1 is the record's mano. The label checks the other end's suit against that seat's
  // opening, and {mano} carries its name.
  const int16_t mano = frase.Campo(1);
  const Relleno propios = {
      {"label", EsPaloDeSalida(frase.juego, mano, frase.PaloOtroExtremo()) ? "palo de salida"
                                                                           : "palo fuerte"},
      {"mano", NombreDe(frase.juego, mano)}};
  // First clause by the covered pip, then its continuation by the face-up pip, in that order.
  EscribeBanda(frase, RespetaContrarioPrimera, frase.PaloTapado(), propios);
  EscribeBanda(frase, RespetaContrarioSegunda, frase.PaloDeCara());
}

// How the suit he did not repeat stands for his side's mano.
std::string PaloFuerte(const FraseAntecedente& frase) {
  const int16_t mano = frase.Campo(1);
  // preferido compares the tile's b pip with the mano's rank-1 suit. For the player as mano, his
  // opening suit is tried first, then "su palo fuerte" or "uno de sus palos fuertes"; otherwise
  // the same two wordings are said of his partner.
  const bool preferido = frase.b == PaloPreferido(frase.juego, mano);
  if (EsElMano(frase)) {
    if (EsPaloDeSalida(frase.juego, frase.Campo(0), frase.b)) return "su palo de salida";
    return preferido ? "su palo fuerte" : "uno de sus palos fuertes";
  }
  return std::string(preferido ? "el palo fuerte" : "uno de los palos fuertes") +
         " de su compañero";
}

// Only the first such tile of a play gets the whole sentence; the others of
// the same play are told in a short one.
void EscribeNoRepitePalo(const FraseAntecedente& frase) {
  const Relleno propios = {{"tile a/b", TextoFicha(frase.a, frase.b)},
                           {"strong", PaloFuerte(frase)}};
  // A reference into the shared analysis, so what is set here is seen by the next 160 remark that
  // is written.
  auto& previa = frase.juego.analisis.DeduccionPrevia;
  if (previa != 0) {
    frase.Escribe(LoMismo, propios);
    return;
  }
  // Set before the full sentence is written, so while the flag stays set, only the first 160
  // remark of a play is the long one.
  previa = Cierto;
  const int tapado = frase.PaloTapado();
  if (tapado >= 0 && tapado <= 6) EscribeBanda(frase, NoRepitePalo, tapado, propios);
}

void EscribeDobleAhorcable(const FraseAntecedente& frase) {
  // The double named is the other end's pip twice: pip 3 gives TextoFicha(3, 3).
  const int otro = frase.PaloOtroExtremo();
  EscribeBanda(frase, DobleAhorcable, frase.PaloTapado(),
               {{"other-end double", TextoFicha(otro, otro)}});
}

}  // namespace

// Returns true for each of its six codes, whether or not a row was found, and false for any other
// code.
bool EscribeDeducciones(const FraseAntecedente& frase) {
  switch (frase.codigo) {
    case 152:
      // The placeholder in row 20 is the literal alternation itself, replaced by the article
      // Genero picks from the covered pip.
      EscribeBanda(frase, DobleNoJugado, frase.Azar(),
                   {{"Con una |Con un ", Genero(frase.PaloTapado(), "Con una ", "Con un ")}});
      return true;
    case 154:
      EscribeDosUltimas(frase);
      return true;
    case 156:
      EscribeTapaPaloPropio(frase);
      return true;
    case 158:
      EscribeRespetaContrario(frase);
      return true;
    case 160:
      EscribeNoRepitePalo(frase);
      return true;
    case 162:
      EscribeDobleAhorcable(frase);
      return true;
    default:
      return false;
  }
}

}  // namespace quirvano
