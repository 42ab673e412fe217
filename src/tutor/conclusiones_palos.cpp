// Conclusions from the fifth play on about suits and doubles: the pair's
// strong suits, the rivals' suit, the partner's way back into a suit, doubles
// played first or hanged, one's own suit kept or given up, and the results
// the endgame search has already settled.

#include <string>

#include "engine/final_mano.h"
#include "tutor/conclusiones_comunes.h"
#include "tutor/despacho.h"
#include "tutor/escritores_conclusiones.h"

namespace quirvano {

using namespace conclusiones;

namespace {

// Pieces of a code: its sentence or opening, and what some add to it.
enum : int16_t {
  // The main sentence, or the first half of a two-part sentence. Every code in the table has at
  // least one Texto row, and the helpers write Texto before any other piece of the same code.
  Texto = 0,
  Final = 1,       // the sentence's second half, or a closing sentence
  Otro = 2,        // 633: the last tile of the opening suit; 640: the firme; 678, 680: the rivals
  Clausula = 3,    // 648, 649, 650: the clause in place of the full stop
  Ademas = 4,      // 645, 648: the opener of a later conclusion
};

// Each row holds a code, a piece, the row's index within that code and piece, and a template whose
// {names} are filled from a Relleno. The band a caller passes picks the row. So the number of rows
// for a code and piece must match the helper that picks the band: two rows for Mitades, three for
// Tercios, four for Cuartos, five for Quintos. For example, 633 Final has five rows and is reached
// through Quintos, and 640 Otro has four rows and is reached through Cuartos.
constexpr Redaccion Redacciones[] = {
    // By Azar 0-32 / 33-65 / 66-99.
    {633, Otro, 0, "Aunque no te queden más fichas del palo de tu salida, tienes que jugar el {ficha} para no confundir a tu compañero que espera esa ficha."},
    {633, Otro, 1, "A pesar de ser la última ficha que tienes del palo de {nombreCara}, deberías jugar el {ficha} por coherencia con tu juego de salida."},
    {633, Otro, 2, "Aunque sea {ultimo} que te queda, no tienes más remedio que jugar el {ficha} porque es lo que espera tu compañero y, si no lo haces así, lo confundirías."},
    {633, Texto, 0, "La mejor opción sería jugar el {ficha}"},
    // By Azar 0-19 / 20-39 / 40-59 / 60-79 / 80-99.
    {633, Final, 0, " para {verbo} el juego a {nombreCara} que es uno de vuestros palos fuertes y, de esa manera, propiciar el juego de vuestra pareja."},
    {633, Final, 1, ", que {verbo3} el juego a {nombreCara}, uno de vuestros palos fuertes, para desplegar un juego favorable a vuestros intereses."},
    {633, Final, 2, ", desplegando el juego de {nombreCara}, uno de vuestros mejores palos, y favoreciendo vuestra estrategia."},
    {633, Final, 3, " porque {verbo2} a {nombreCara}, uno de vuestros palos más fuertes, y despliegas el juego más ventajoso para vuestra pareja."},
    {633, Final, 4, " porque así {verbo2} el juego a {nombreCara}, que es uno de vuestros mejores palos, favoreciendo vuestra estrategia."},

    {635, Texto, 0, "La opción más favorable sería jugar el {ficha}"},
    // By Azar 0-19 / 20-39 / 40-59 / 60-79 / 80-99.
    {635, Final, 0, ", que tapa el palo de {nombreTapado}, el mejor de la pareja oponente."},
    {635, Final, 1, ", porque {articulo}{nombreTapado} son el palo fuerte de la pareja contraria y, de esta manera, obstaculizarías su juego."},
    {635, Final, 2, " porque tapas {articulo}{nombreTapado}, el palo preferido de la pareja oponente, y así dificultas el despliegue de su juego."},
    {635, Final, 3, " porque así cortarías el palo de {nombreTapado}, que es el mejor palo de la pareja contraria, dificultando su estrategia."},
    {635, Final, 4, " para cortar el juego de {nombreTapado}, que es el palo preferido de la pareja contraria, frenando su despliegue."},

    {640, Texto, 0, "La mejor opción sería jugar el {ficha}"},
    // By Azar 0-24 / 25-49 / 50-74 / 75-99.
    {640, Final, 0, " por si tu compañero puede abrir nuevamente el juego a {cuales} ({palos})."},
    {640, Final, 1, " para que tu compañero tenga opción de abrir de nuevo el juego {palos}, {cuales}."},
    {640, Final, 2, " para intentar que tu compañero pueda abrir el juego nuevamente {palos}, {cuales}."},
    {640, Final, 3, " y, de esta manera, tu compañero podría abrir el juego de nuevo {palos}, {cuales}."},
    // By Azar 0-24 / 25-49 / 50-74 / 75-99.
    {640, Otro, 0, " por si tu compañero puede dejarte con la firme del palo de {s1}."},
    {640, Otro, 1, " para que tu compañero tenga opción de darte la firme de {s1}."},
    {640, Otro, 2, " intentando que tu compañero pueda darte la firme de {s1}."},
    {640, Otro, 3, ", y así tu compañero podría dejarte con la firme de {s1}."},

    {645, Ademas, 0, "Además, "},
    // By Azar 0-32 / 33-65 / 66-99.
    {645, Texto, 0, "Vas a tapar el palo que rehusó jugar tu compañero cortándote tu salida."},
    {645, Texto, 1, "Esta ficha va a cortar el palo que no tapó tu compañero al mismo tiempo que cortaba tu salida."},
    {645, Texto, 2, "Taparías un palo que rehusó tu compañero cortándote tu salida."},

    {648, Ademas, 0, "Además, "},
    // By Azar 0-32 / 33-65 / 66-99.
    {648, Texto, 0, "Vas a ahorcar la doble de {nombreTapado} que tiene {quien}."},
    {648, Texto, 1, "Esta ficha va a ahorcar la doble de {nombreTapado} que tiene {quien}."},
    {648, Texto, 2, "Le ahorcarías a {quien} la ficha doble de {nombreTapado}."},
    {648, Clausula, 0, ", con la que iba a ganar la mano porque es su última ficha."},
    {648, Clausula, 1, " y con la que ganaría esta mano porque es la última ficha que tiene."},
    {648, Clausula, 2, ", que es la última que tiene y ganaría la mano."},

    {649, Texto, 0, "Deberías igualar el juego con el {ficha}"},
    // By the face-up pip 0-2 / 3-4 / 5-6.
    {649, Final, 0, ", puesto que te quedarías con la firme del palo de {nombreCara}, favoreciendo el despliegue de tu juego de ataque."},
    {649, Final, 1, " para favorecer tu juego de ataque, ya que te dejaría con la firme del palo de {nombreCara}."},
    {649, Final, 2, " intentando favorecer tu juego, porque te vas a quedar con la firme del palo de {nombreCara}."},
    {649, Clausula, 0, ", teniendo en cuenta que eres el mano de vuestra pareja."},

    {650, Texto, 0, "Deberías jugar la {ficha}"},
    // By the face-up pip 0-2 / 3-4 / 5-6.
    {650, Final, 0, ", puesto que dejarías a tu compañero con todas las fichas que quedan del palo de {nombreCara}, favoreciendo el despliegue de su juego de ataque."},
    {650, Final, 1, " para favorecer el juego de ataque de tu compañero, dejándole con todas las fichas del palo de {nombreCara}."},
    {650, Final, 2, " intentando favorecer el juego de tu compañero que se va a quedar todas las fichas que quedan del palo de {nombreCara}."},
    {650, Clausula, 0, ", ya que él es el mano de vuestra pareja."},

    // By Azar 0-32 / 33-65 / 66-99.
    {656, Texto, 0, "Si te doblas primero, los otros jugadores pasarán todos en su turno de juego. Luego jugarás la mixta que más te convenga."},
    {656, Texto, 1, "Dóblate primero para que todos los jugadores pasen a {nombreCara} y, posteriormente, podrás jugar la mixta que más te convenga."},
    {656, Texto, 2, "Doblándote a {nombreCara} consigues que los demás jugadores pasen una vez en su turno de juego y, a continuación, colocas la mixta que más te convenga."},

    // By Azar 0-32 / 33-65 / 66-99.
    {657, Texto, 0, "Juega primero la doble de {nombreCara}, otro jugador pondrá en juego {otro} y te dejará con la firme de ese palo."},
    {657, Texto, 1, "Dóblate a {nombreCara} con el {ficha} y así obligas a que el otro jugador coloque la otra ficha mixta para quedarte tú con la firme del palo de {nombreCara}."},
    {657, Texto, 2, "Doblándote a {nombreCara} consigues que otro jugador ponga en juego la otra ficha mixta, quedándote tú con la firme de ese palo."},

    // By Azar 0-32 / 33-65 / 66-99.
    {660, Texto, 0, "Juega el {ficha} porque es la única ficha que no corta tu propio palo de salida."},
    {660, Texto, 1, "Deberías elegir el {ficha} porque de todas las opciones posibles es la única que no corta tu salida."},
    {660, Texto, 2, "Deberías jugar el {ficha} para no taparte tú mismo el palo de tu salida."},

    // By Azar 0-32 / 33-65 / 66-99.
    {670, Texto, 0, "Jugando la doble de {nombreCara} vas a evitar que te la puedan ahorcar."},
    {670, Texto, 1, "Si te doblas al palo de {nombreCara} impides que te ahorquen la ficha doble."},
    {670, Texto, 2, "Doblándote a {nombreCara} evitas que te puedan ahorcar esa ficha."},

    // By Azar 0-24 / 25-49 / 50-74 / 75-99.
    {675, Texto, 0, "Como no hay otra alternativa mejor que esta, vas a dejar ir la última mixta del palo de {nombreTapado}."},
    {675, Texto, 1, "No hay otra alternativa mejor, por tanto, vas a tener que jugar la última mixta del palo de {nombreTapado}."},
    {675, Texto, 2, "Aunque sueltes la última mixta del palo de {nombreTapado}, no tienes una opción alternativa que sea más oportuna."},
    {675, Texto, 3, "Como no hay otra opción mejor, debes soltar la última mixta del palo de {nombreTapado}."},

    // Settled results. By Azar 0-49 / 50-99; the final sentence follows.
    {678, Texto, 0, "Según cual de las {numero} posibles opciones elijas puedes cambiar el tanteo final de la mano porque, de todas maneras, {quienGana}."},
    {678, Texto, 1, "Esta mano {quienGana}, por tanto, según elijas una u otra de las {numero} posibles opciones podrás variar el tanteo final de la mano."},
    // {anotan}: the pair that takes the hand's points, whoever wins it.
    {678, Final, 0, " Tendrías que elegir el {ficha}, opción que supone mayor número de tantos para {anotan}."},
    {678, Otro, 0, " Debes optar por el {ficha}, que podría suponer un menor número de tantos para {anotan}."},

    {679, Texto, 0, "Según cual de las {numero} posibles opciones elijas puedes cambiar el tanteo final de la mano porque vas a ganarla tú."},
    {679, Texto, 1, "Vas a ganar esta mano, por tanto, según elijas una u otra de las {numero} posibles opciones podrás variar {tanteo}."},
    {679, Final, 0, " Debes elegir el {ficha}, que es la opción que puede suponer un mayor número de tantos para {anotan}."},

    {680, Texto, 0, "Según cual de las {numero} posibles opciones elijas puedes cambiar el tanteo final de la mano porque {nombre} va a ganar con el {ultima}."},
    {680, Texto, 1, "{nombre} va a ganar la mano con el {ultima}, por tanto, según elijas una u otra de las {numero} posibles opciones podrás variar el tanteo final de la mano."},
    {680, Final, 0, " Debes elegir el {ficha}, que es la opción que supone mayor número de tantos para {anotan}."},
    {680, Otro, 0, " Deberías optar por el {ficha}, que puede suponer un menor número de tantos para {anotan}."},

    {683, Texto, 0, "Ninguna de las {numero} posibles opciones puede cambiar el resultado final de la mano porque {quienGana} con el mismo tanteo, juegues la que juegues."},
    {683, Texto, 1, "Esta mano {quienGana}, por tanto, da igual la ficha que juegues porque ninguna de las {numero} opciones es relevante para el resultado final en tantos."},
    {683, Final, 0, " Podrías jugar, por ejemplo, el {ficha}."},

    {684, Texto, 0, "Ninguna de las {numero} posibles opciones puede cambiar el resultado final de la mano porque vas a ganarla con el mismo tanteo, juegues la que juegues."},
    {684, Texto, 1, "Vas a ganar la mano, por tanto, da igual la ficha que juegues porque ninguna de las {numero} opciones es relevante para el resultado final en puntos."},
    {684, Final, 0, " Puedes jugar, por ejemplo, el {ficha}."},

    {685, Texto, 0, "Ninguna de las {numero} posibles opciones puede cambiar el resultado final de la mano porque {nombre} va a ganar con el {ultima}."},
    {685, Texto, 1, "{nombre} va a ganar la mano con el {ultima}, por tanto, da igual la ficha que juegues porque ninguna de las {numero} opciones es relevante para el resultado final."},
    {685, Final, 0, " Puedes jugar, por tanto, el {ficha}."},

    {687, Texto, 0, "Para asegurarte la victoria por el mayor número de puntos, la mejor opción sería jugar el {ficha}"},
    // By Azar 0-24 / 25-49 / 50-74 / 75-99.
    {687, Final, 0, " para cerrar el juego y, posteriormente, doblarte a {nombreCara}."},
    {687, Final, 1, ", cerrar la mano y, posteriormente, colocar la doble de {nombreCara}."},
    {687, Final, 2, ", cerrando la mano a {nombreCara} y, a continuación, jugar de nuevo para colocar la doble."},
    {687, Final, 3, " para doblarte posteriormente, una vez que hayas cerrado a {nombreCara}."},
};

// Writes the row of this table that matches f's code, the given piece and the band. Callers treat
// the returned bool as whether that piece was written, and use it to decide whether to add the
// next piece.
bool Escribe(const FraseConclusion& f, int pieza, int banda, const Relleno& propios = {}) {
  return EscribePieza(Redacciones, f, pieza, banda, propios);
}

// Shown callers use this only for Clausula pieces, which take the place of the full stop of the
// sentence just written. So it must follow a successful Escribe of that sentence.
bool Continua(const FraseConclusion& f, int pieza, int banda, const Relleno& propios = {}) {
  return ContinuaPieza(Redacciones, f, pieza, banda, propios);
}

// The sentence's first half, then its second half when the first was written.
void EscribeDosPartes(const FraseConclusion& f, int banda, const Relleno& propios = {}) {
  // The Final half is attempted only after the Texto half succeeds, so a second half is never
  // written without its opening. The same values fill both halves.
  if (Escribe(f, Texto, 0, propios)) Escribe(f, Final, banda, propios);
}

// "Además, " before a conclusion that is not the first, and the sentence
// after it in lower case.
void AbreConAdemas(const FraseConclusion& f) {
  // When this is the only conclusion there is nothing earlier to add to, so no "Además, " is
  // written and the sentence keeps its capital.
  if (f.juego.analisis.NumConclusiones <= 1) return;
  // The flag is set only when the opener was actually written, so that the next sentence starts in
  // lower case after "Además, ".
  if (Escribe(f, Ademas, 0)) f.juego.analisis.MinusculaInicial = Cierto;
}

// Chooses between two wordings for code 633: the Otro sentence about playing the last tile of
// one's opening suit, or the Texto plus Final pair about opening or evening up a strong suit.
void EscribePaloFuerte(const FraseConclusion& f) {
  const auto& con = f.juego.con;
  const int16_t j = JugadorDelTurno(f.juego);
  const int16_t cara = con.PaloDeCara;
  // The Otro sentence is used only when all three conditions hold: the player in turn holds
  // exactly one tile of the face-up suit, that suit is his opening suit, and fewer than five tiles
  // of it are on the table. If any one of them fails, the generic two-part sentence is written
  // instead.
  if (FichasPaloJugador(con, j, cara) == 1 && EsPaloDeSalida(f.juego, j, cara) &&
      CuentaEnMesa(con, cara) < 5) {
    Valor ultimo;
    // "ultimo" is the gendered article joined to the suit's number word. If either part is
    // missing, it stays an empty Valor and the template is filled without it.
    const auto genero = Genero(cara, "la última ", "el último ");
    const auto numero = NombreNumero(f.juego, cara);
    if (genero && numero) ultimo = *genero + *numero;
    Escribe(f, Otro, Tercios(f), {{"ultimo", ultimo}});
    return;
  }
  // When the face-up suit is also the suit at the other end, the verbs become "igualar", "igualas"
  // and "iguala". Otherwise they become "abrir", "abres" and "abre". The three forms fill {verbo},
  // {verbo2} and {verbo3} across the five Final rows.
  const bool iguala = cara == con.PaloOtroExtremo;
  EscribeDosPartes(f, Quintos(f),
                   {{"verbo", iguala ? "igualar" : "abrir"},
                    {"verbo2", iguala ? "igualas" : "abres"},
                    {"verbo3", iguala ? "iguala" : "abre"}});
}

void EscribeEntradaCompanero(const FraseConclusion& f) {
  // Columns 223 and 224 give one or two suits for code 640. s2 equal to SinPalo means only one
  // suit is named.
  const int s1 = f.Columna(223);
  const int s2 = f.Columna(224);
  // Texto is written first. If it fails, neither the Otro nor the Final second half is written.
  if (!Escribe(f, Texto, 0)) return;
  // A non-zero column 225 switches to the Otro endings, which name only s1 and ignore s2. It
  // returns before the {palos} and {cuales} values are built.
  if (f.Columna(225) != 0) {
    Escribe(f, Otro, Cuartos(f), {{"s1", NombrePalo(f.juego, s1)}});
    return;
  }
  Valor palos;
  Valor cuales;
  const auto nombre1 = NombrePalo(f.juego, s1);
  // With one suit, {palos} reads "a " plus its name. {cuales} is singular "vuestro palo preferido"
  // only when s1 equals PalosPreferidosPareja[1][1]; otherwise it reads "uno de vuestros palos
  // preferidos".
  if (s2 == SinPalo) {
    if (nombre1) palos = "a " + *nombre1;
    cuales = s1 == f.juego.con.PalosPreferidosPareja[1][1] ? "vuestro palo preferido"
                                                            : "uno de vuestros palos preferidos";
  } else {
    const auto nombre2 = NombrePalo(f.juego, s2);
    // With two suits, {palos} joins both names with " o ", and it is left empty if either name is
    // missing. {cuales} is then always plural.
    if (nombre1 && nombre2) palos = "a " + *nombre1 + " o " + *nombre2;
    cuales = "vuestros palos preferidos";
  }
  Escribe(f, Final, Cuartos(f), {{"palos", palos}, {"cuales", cuales}});
}

void EscribeAhorcaDoble(const FraseConclusion& f) {
  AbreConAdemas(f);
  // {quien} names the contrary mano player when column 213 equals ManoContraria, and otherwise any
  // contrary player.
  const bool mano = f.Columna(213) == f.juego.con.ManoContraria;
  // The same band picks both the Texto row and its Clausula, so each of the three 648 openings is
  // paired with the clause written for it.
  const int banda = Tercios(f);
  // The clause is added only when the sentence was written and column 147 is greater than 1.
  if (Escribe(f, Texto, banda, {{"quien", mano ? "el jugador mano contrario" : "un jugador contrario"}}) &&
      f.Columna(147) > 1)
    Continua(f, Clausula, banda);
}

// 649 and 650: the sentence by the face-up pip, and the clause on who leads
// the pair.
void EscribeFirmePropia(const FraseConclusion& f, int16_t manoEsperado) {
  // The band follows the face-up pip rather than Azar, with limits 3 and 5. Going by the table's
  // comments, pip 2 gives band 0, pip 4 gives band 1 and pip 6 gives band 2.
  const int banda = BandaPalo(f.juego.con.PaloDeCara, {3, 5});
  // Both halves must be written before the Clausula is considered, since the clause replaces the
  // full stop of the Final half.
  if (!Escribe(f, Texto, 0) || !Escribe(f, Final, banda)) return;
  // The clause about leading the pair is added only when ManoPareja equals manoEsperado. Code 649
  // passes the player in turn and code 650 passes his partner. A manoEsperado of 0 never adds the
  // clause.
  if (manoEsperado != 0 && f.juego.con.ManoPareja == manoEsperado) Continua(f, Clausula, 0);
}

// 678 to 685: who ends every simulated ending, then the tile to play.
void EscribeResultadoDecidido(const FraseConclusion& f) {
  const auto& juego = f.juego;
  const int16_t j = JugadorDelTurno(juego);
  const int16_t companero = CompaneroDe(juego, j);
  // Codes 678 to 680 read the winner from column 232, and codes 683 to 685 read it from column
  // 231.
  const bool decideTanteo = f.codigo <= 680;
  const int w = f.Columna(decideTanteo ? 232 : 231);
  // A winner of 0 counts as the contrary pair, as does any player other than the one in turn and
  // his partner.
  const bool nuestra = w != 0 && (w == j || w == companero);
  Valor ultima;
  // {ultima} is filled from the winner's UltimaFicha only when w is a player. Otherwise it stays
  // empty.
  if (EsJugador(w)) ultima = FichaPorNumero(juego.con.UltimaFicha[static_cast<std::size_t>(w)]);
  // Beyond six options the number has no word and the sentence keeps its gap.
  const std::string numero = NombreNumero(juego, juego.con.NumOpciones).value_or("");
  // The hand's points go on its winners, or on its losers under "La pareja
  // perdedora": the tile the search chose is right under either rule, but the
  // pair whose points it raises or lowers is the other one. A hand the person
  // wins then scores nothing for his pair, so 679 speaks of the hand's score
  // as 678 and 680 do.
  const bool perdedora = AnotaParejaPerdedora(juego);
  // The pair named by {anotan} flips when the losers score. Example: our pair wins and "La pareja
  // perdedora" applies, so nuestra is true and perdedora is true. anotamos is then false and
  // {anotan} reads "la pareja contraria". If we win under the normal rule, it reads "vuestra
  // pareja".
  const bool anotamos = nuestra != perdedora;
  // Every value is built for every code, but each template uses only the names it contains.
  // {tanteo} appears only in 679.
  const Relleno valores = {
      {"numero", numero},
      {"nombre", NombreDe(juego, w)},
      {"ultima", ultima},
      {"quienGana", nuestra ? "vais a ganarla vosotros" : "va a ganarla la pareja contraria"},
      {"anotan", anotamos ? "vuestra pareja" : "la pareja contraria"},
      {"tanteo", perdedora ? "el tanteo final de la mano" : "el tanteo final que os anotaréis"}};
  // Mitades picks one of the two Texto rows. Nothing further is written if that fails.
  if (!Escribe(f, Texto, Mitades(f), valores)) return;
  // Final speaks of the most points and Otro of the fewest. Code 678 uses Final only when our pair
  // wins. Code 680 uses Final only when the winner is the partner, so a contrary winner gets Otro.
  // Codes 679 and 683 to 685 have only Final rows and always take it.
  bool favorable = true;
  if (f.codigo == 678) favorable = nuestra;
  if (f.codigo == 680) favorable = w == companero;
  Escribe(f, favorable ? Final : Otro, 0, valores);
}

}  // namespace

// Dispatches the conclusion codes of suits and doubles to their writers. It returns true for each
// code handled here, even when a piece could not be written, and false for any other code.
bool EscribeConclusionPalosYDobles(const FraseConclusion& f) {
  const auto& juego = f.juego;
  switch (f.codigo) {
    case 633:
      EscribePaloFuerte(f);
      return true;
    case 635:
      // The article before the covered suit's name is "las " or "los " by that suit's gender.
      EscribeDosPartes(f, Quintos(f), {{"articulo", Genero(juego.con.PaloTapado, "las ", "los ")}});
      return true;
    case 640:
      EscribeEntradaCompanero(f);
      return true;
    case 645:
      // Code 645 may open with "Además, ", then writes one of three sentences chosen by Tercios.
      AbreConAdemas(f);
      Escribe(f, Texto, Tercios(f));
      return true;
    case 648:
      EscribeAhorcaDoble(f);
      return true;
    case 649:
      // The firme clause for 649 applies when the player in turn leads the pair.
      EscribeFirmePropia(f, JugadorDelTurno(juego));
      return true;
    case 650:
      // For 650 the clause applies when his partner leads the pair.
      EscribeFirmePropia(f, CompaneroDe(juego, JugadorDelTurno(juego)));
      return true;
    case 657: {
      const int16_t cara = juego.con.PaloDeCara;
      Valor otro;
      // {otro} is built like {ultimo} in EscribePaloFuerte, from the gendered article and the
      // suit's number word, and stays empty if either part is missing.
      const auto genero = Genero(cara, "la otra ", "el otro ");
      const auto numero = NombreNumero(juego, cara);
      if (genero && numero) otro = *genero + *numero;
      Escribe(f, Texto, Tercios(f), {{"otro", otro}});
      return true;
    }
    // These codes need no values of their own. Their templates use at most {nombreCara} and
    // {ficha}, which are left to the shared writer.
    case 656:
    case 660:
    case 670:
      Escribe(f, Texto, Tercios(f));
      return true;
    // Code 675 has four variants, so Cuartos picks the row.
    case 675:
      Escribe(f, Texto, Cuartos(f));
      return true;
    case 678:
    case 679:
    case 680:
    case 683:
    case 684:
    case 685:
      EscribeResultadoDecidido(f);
      return true;
    // Code 687 writes its opening, then one of four Final endings chosen by Cuartos.
    case 687:
      EscribeDosPartes(f, Cuartos(f));
      return true;
    default:
      return false;
  }
}

}  // namespace quirvano
