// The conclusions that close the section: the double key and the way to lay
// it (693), why the endgame search changed the choice (696), that no option
// stands out (697, 698), and the sentence naming the tile to play (699).

#include "engine/final_mano.h"
#include "player/poseedor.h"
#include "tutor/conclusiones_comunes.h"
#include "tutor/escritores_conclusiones.h"

namespace quirvano {

using namespace conclusiones;

namespace {

// Pieces of a code's wording. The 696 wordings of a motive sit at 100 plus its value (101 to 109),
// above every value listed here, so the two never share a key.
enum : int16_t {
  // The sentence piece. Codes 697 to 699 use only this piece; 696 uses it with the motive value as
  // its band (1, 4 or 9) for the start of the sentence that naming the tile needs.
  Texto = 0,
  Apertura = 1,     // 693, 696: the opening sentence
  AmbosJugados = 2,     // 693, column 206 = 1
  DobleDeCara = 3,      // 206 = 2
  DobleTapadoFuera = 4, // 206 = 3
  TresFichas = 5,       // 206 = 4
  SueltaPuntos = 6,     // 214 = 1
  PrimeroLaDoble = 7,   // 214 = 2
  MejorPuntuacion = 8,  // 215 = 1
  AmbosGanados = 9,     // 215 = 2
  AmbosPerdidos = 10,   // 215 = 3
  Postura = 11,         // the orientation that closes the face-up suit
  OtraPerdida = 12,     // the twin's closing would be lost
  Igual = 13,           // no difference between the two closings
  MasSegura = 14,       // a difference above 6
  Minima = 15,          // a difference of 6 or less
  // Its band is not drawn from Azar: it is the piece it follows, so {693, Despues, DobleDeCara} is
  // the sentence after DobleDeCara and {693, Despues, Igual} is the opener of Igual.
  Despues = 16,     // a further sentence or clause
  AhorcaTapado = 17,    // the double of the covered suit, by its holder
  DobleCara = 18,       // the double of the face-up suit, by its holder
  // Band 0 ends the sentence with "la otra" when there are two options, band 1 with "las demás"
  // otherwise.
  Resto = 19,       // 696: how the opening of the sentence ends
  // Under "La pareja perdedora", where a hand's points go on its losers:
  GanadosAnotanRivales = 20,  // 693, 215 = 2: the rivals take the closing's points
  // Kept apart from AmbosPerdidos so that no wording names who takes the points.
  PerdidosSinPareja = 21,     // 693, 215 = 3: the points conceded, without naming who takes them
  // Chosen in place of 109 itself, that is 100 plus motive 9.
  MotivoAnotanRivales = 22,   // 696, MotivoCalculo 9: the rivals take the hand's points
};

// Holders of a double, as the remarks on it tell them apart.
enum : int16_t { Propio = 0, DelCompanero = 1, DeRival = 2, Desconocido = 3 };

// Rows are looked up by code, piece and band. A band with no row, such as one above a piece's last
// wording or the -1 of TenedorDoble, finds nothing, and the writers then add nothing. The band
// ranges in the comments match the Banda calls below: pieces with four wordings take Cuartos, with
// three Tercios, with two Mitades.
constexpr Redaccion Redacciones[] = {
    // By Azar 0-24 / 25-49 / 50-74 / 75-99.
    {693, Apertura, 0, "Como con tu llave doble vas a cerrar la cadena independientemente del lado por donde la juegues, tendrías que comprobar si varía el resultado final dependiendo del palo al que cierres."},
    {693, Apertura, 1, "Como tienes una llave doble que cierra cualquiera de sus dos palos, tienes que comprobar si varía el resultado según cierres por un lado o por el otro."},
    {693, Apertura, 2, "Teniendo en cuenta que con la llave doble vas a cerrar la mano seguro, tendrías que ver si es igual cerrar por uno u otro lado de la cadena."},
    {693, Apertura, 3, "La llave doble que tienes va a cerrar la cadena por los dos lados, por lo tanto, debes comprobar si cambia el resultado del cierre según lo hagas por uno u otro lado."},
    // By Azar 0-32 / 33-65 / 66-99 where three, 0-49 / 50-99 where two.
    {693, AmbosJugados, 0, " Si los dobles correspondientes a los dos palos de la llave doble ya están jugados, da exactamente igual colocar tu ficha mixta por uno o por el otro extremo, porque el resultado va a ser el mismo."},
    {693, AmbosJugados, 1, " Si los dos dobles correspondientes a los palos a los que puedes cerrar ya están puestos en la cadena, da exactamente lo mismo jugar tu ficha mixta por uno o por el otro extremo, porque no va a variar el resultado."},
    {693, AmbosJugados, 2, " Las dos fichas dobles correspondientes a los palos que cierran ya están jugadas, por tanto, no puede salir ningún punto más y da igual jugar tu ficha mixta por uno u otro extremo, porque no variará el resultado final."},
    {693, DobleDeCara, 0, " Si las dos fichas que faltan por jugar para cerrar la mano a {nombreCara} (la llave doble y la correspondiente ficha doble) las tienes tú, y parece que no te conviene el cierre a {nombreTapado}, da exactamente igual colocarlas en uno u otro orden porque, en esta situación, sólo tú puedes jugar."},
    {693, DobleDeCara, 1, " Parece que no te conviene el cierre a {nombreTapado}, y como la llave doble y la correspondiente ficha doble son las únicas fichas que se pueden jugar, y ambas las tienes tú, da lo mismo cual coloques primero porque sólo tú puedes jugar para finalizar esta mano."},
    {693, DobleDeCara, 2, " Como las dos fichas pendientes de colocar, la llave doble que cierra a {nombreCara} y la doble correspondiente, están en tu poder, y parece que no te conviene el cierre a {nombreTapado}, da exactamente igual el orden en que las juegues porque, excepto tú, nadie puede poner ficha."},
    {693, Despues, DobleDeCara, " Puedes jugar la ficha {ficha} y luego doblarte a {nombreCara}."},
    {693, DobleTapadoFuera, 0, " Debes cerrar a {nombreCara} y luego doblarte, y así ganas la mano colocando tus dos últimas fichas consecutivamente."},
    {693, DobleTapadoFuera, 1, " La opción de cerrar la mano a {nombreCara} y luego jugar de nuevo para colocar la doble es la mejor, puesto que vas a jugar tú solo las dos últimas rondas de esta mano para ganarla."},
    {693, DobleTapadoFuera, 2, " Es evidente que debes cerrar a {nombreCara} y luego colocar la doble para culminar la mano ganándola."},
    {693, TresFichas, 0, " Si las tres fichas que faltan por jugar para cerrar la mano (la llave doble y las dos dobles correspondientes) las tienes tú, da exactamente igual colocarlas en uno u otro orden, porque sólo tú puedes jugar en esta situación."},
    {693, TresFichas, 1, " Como la llave doble y las dos dobles correspondientes son las únicas fichas que se pueden jugar, y las tres las tienes tú, da lo mismo cual coloques primero porque sólo tú puedes jugar antes de que finalize esta mano."},
    {693, TresFichas, 2, " Como las tres fichas pendientes de colocar, la llave doble que cierra y las dos dobles correspondientes, están en tu poder, da exactamente igual el orden en que las juegues, porque nadie más puede poner ficha excepto tú."},
    {693, SueltaPuntos, 0, " En los casos en los que no conviene cerrar o no estás muy seguro del resultado, lo mejor es soltar puntos jugando la doble antes de cerrar la mano."},
    {693, SueltaPuntos, 1, " Deberías colocar la doble para soltar puntos antes de cerrar la mano, ya que parece que el cierre no lo vais a ganar."},
    {693, SueltaPuntos, 2, " Como parece que no te conviene el cierre, una opción lógica sería jugar la doble antes de cerrar, para soltar puntos."},
    {693, Despues, SueltaPuntos, ", aunque en este caso daría igual porque es la doble de blancas que no sumaría puntos."},
    {693, PrimeroLaDoble, 0, " Si las tres fichas que faltan por jugar para cerrar la mano (la llave doble y las dos dobles correspondientes) las tienes tú, como eres el único que puedes jugar en esta situación, no conviene que te ahorques la doble porque un cierre lo podríais perder, por tanto, coloca primero la doble de {nombreCara}."},
    {693, PrimeroLaDoble, 1, " La llave doble y sus dos dobles correspondientes son las únicas fichas que se pueden jugar, y como las tres las tienes tú, coloca primero la doble de {nombreCara} ya que no te conviene ahorcarte esa ficha porque un cierre lo podríais perder."},
    {693, PrimeroLaDoble, 2, " Las tres fichas pendientes de colocar, la llave doble que cierra y las dos dobles correspondientes, están en tu poder, por tanto, juega primero la doble de {nombreCara} para no ahorcártela, ya que no os conviene arriesgaros a un cierre que podríais perder."},
    {693, MejorPuntuacion, 0, " Si cierras a {nombreCara} podrías conseguir mejor puntuación en el cierre que si cierras a {nombreTapado}."},
    {693, MejorPuntuacion, 1, " Cerrando al palo de {nombreCara} puedes obtener mejores resultados en el cierre que cerrando a {nombreTapado}."},
    {693, MejorPuntuacion, 2, " Puedes conseguir mejor puntuación en el cierre si lo haces a {nombreCara} en vez de cerrar a {nombreTapado}."},
    {693, AmbosGanados, 0, " Para conseguir mejor puntuación en este cierre que parece que vas a ganar, deberías cerrar a {nombreCara} en vez de hacerlo a {nombreTapado}."},
    {693, AmbosGanados, 1, " Como parece que vas a ganar el cierre, optando por cerrar a {nombreCara} podrías conseguir más puntos que si lo haces a {nombreTapado}."},
    {693, AmbosPerdidos, 0, " Como parece que vas a perder este cierre y las posibilidades de perderlo son las mismas en ambos casos, optando por cerrar a {nombreCara} en vez de hacerlo a {nombreTapado} podrías rebajar la puntuación que se van a anotar los contrarios."},
    {693, AmbosPerdidos, 1, " Las posibilidades de perder este cierre parece que son las mismas en ambos casos, por tanto, si cierras a {nombreCara} en vez de hacerlo a {nombreTapado} podrías disminuir la suma de puntos que se anotarían los oponentes."},
    // The same two arbitrations when the losers take the points: a won
    // closing scores for the rivals, a lost one for one's own pair.
    {693, GanadosAnotanRivales, 0, " Para que los contrarios sumen más puntos en este cierre que parece que vas a ganar, deberías cerrar a {nombreCara} en vez de hacerlo a {nombreTapado}."},
    {693, GanadosAnotanRivales, 1, " Como parece que vas a ganar el cierre, optando por cerrar a {nombreCara} harías que los contrarios sumaran más puntos que si lo haces a {nombreTapado}."},
    {693, PerdidosSinPareja, 0, " Como parece que vas a perder este cierre y las posibilidades de perderlo son las mismas en ambos casos, optando por cerrar a {nombreCara} en vez de hacerlo a {nombreTapado} podrías rebajar la puntuación."},
    {693, PerdidosSinPareja, 1, " Las posibilidades de perder este cierre parece que son las mismas en ambos casos, por tanto, si cierras a {nombreCara} en vez de hacerlo a {nombreTapado} podrías disminuir la suma de puntos."},
    {693, Postura, 0, " La opción más favorable sería jugar la postura que cierra a {nombreCara}."},
    {693, OtraPerdida, 0, " Mientras que la otra opción de cierre parece ser que la perderías, esta postura, a priori, te da más posibilidades de ganarlo."},
    {693, OtraPerdida, 1, " Parece que la otra posibilidad de cierre tiene perspectivas negativas, por contra, esta opción te da esperanzas de ganarlo."},
    {693, Despues, Igual, " Podrías elegir cualquiera de las dos opciones, ya que"},
    {693, Igual, 0, " no parece que haya diferencia en las posibilidades de victoria de las dos alternativas de cierre."},
    {693, Igual, 1, " parece que la viabilidad de ganar el cierre va a ser igual en ambos casos."},
    {693, MasSegura, 0, " La diferencia de puntos hace a esta opción de cierre más segura que la otra."},
    {693, MasSegura, 1, " Esta diferencia de puntos entre los dos posibles cierres hace que esta opción parezca, a priori, más segura que la contraria."},
    {693, Minima, 0, " Aunque mínima, la diferencia de puntos hace que esta opción parezca, a priori, mejor que la otra."},
    {693, Minima, 1, " Una mínima diferencia de puntos entre las dos opciones de cierre hace que esta postura parezca, a priori, mejor que la opuesta."},
    // By the holder of the double.
    {693, AhorcaTapado, Propio, ", aunque te ahorques tú mismo la doble de {nombreTapado}."},
    {693, AhorcaTapado, DelCompanero, ", aunque le ahorques la doble de {nombreTapado} a tu compañero."},
    {693, AhorcaTapado, DeRival, ", ya que ahorcas la doble de {nombreTapado} a {nombre}."},
    {693, AhorcaTapado, Desconocido, ", ya que ahorcas la doble de {nombreTapado}."},
    {693, DobleCara, Propio, " Podrás jugar posteriormente la doble de {nombreCara}."},
    {693, DobleCara, DelCompanero, " Así mismo, permites que tu compañero juegue posteriormente la doble de {nombreCara}."},
    {693, DobleCara, DeRival, " Vas a permitir que {nombre} pueda jugar la doble de {nombreCara}."},
    {693, DobleCara, Desconocido, " Vas a permitir que coloquen la doble de {nombreCara} que culmina el cierre."},

    // By Azar 0-32 / 33-65 / 66-99.
    {696, Apertura, 0, "Como conoces las fichas de todos los jugadores puedes prever fácilmente el desarrollo de la mano. "},
    {696, Apertura, 1, "Conociendo todas las fichas que le quedan a los demás jugadores puedes estudiar las posibles alternativas de desarrollo de la mano. "},
    {696, Apertura, 2, "Sabiendo cuales son las fichas de los demás jugadores, como es el caso actual, puedes conjeturar sobre las alternativas que se pueden dar en la finalización de la mano. "},
    // Keyed by MotivoCalculo: the sentence, then its bands.
    {696, Texto, 1, "La mejor elección puede que sea el {ficha}"},
    {696, 101, 0, " porque no hay una única opción que aparezca netamente destacada y esta parece que tiene más posibilidades de hacerte ganar que "},
    {696, 101, 1, ". No hay una opción de juego especialmente favorable y con esta ficha tienes más posibilidades de ganar la mano que con "},
    {696, 101, 2, ". Tiene más posibilidades de darte la victoria ya que ninguna de las opciones parece que sea especialmente favorable sobre "},
    {696, Resto, 0, "la otra."},
    {696, Resto, 1, "las demás."},
    {696, 102, 0, "Aunque no hay ninguna opción que destaque especialmente, el {ficha} podría beneficiarte más en el cómputo de puntos."},
    {696, 102, 1, "El {ficha} podría hacerte sumar más puntos, ya que ninguna de las opciones sobresale sobre las demás."},
    {696, 103, 0, "Como ninguna de las posibles opciones puede hacerte ganar, el {ficha} podría suponerte menos puntos en contra en el cómputo al final de la mano."},
    {696, 103, 1, "El {ficha} podría hacer que sumaras menos puntos en contra, ya que ninguna de las opciones parece que pueda darte la victoria."},
    {696, Texto, 4, "Deberías elegir el {ficha}"},
    {696, 104, 0, " porque no hay una única opción que aparezca netamente destacada y esta parece que tiene más posibilidades de hacerte ganar."},
    {696, 104, 1, ". No hay una opción de juego especialmente favorable y con esta ficha tienes más posibilidades de ganar la mano."},
    {696, 104, 2, ", ya que esta ficha tiene más posibilidades de darte la victoria que ninguna otra. No hay una opción que parezca ser especialmente favorable sobre las demás."},
    {696, 105, 0, "Elige el {ficha} porque la otra opción no tiene ninguna posibilidad de hacerte ganar."},
    {696, 105, 1, "El {ficha} tiene posibilidades de hacerte ganar la mano, mientras que la otra opción parece que no tiene ninguna."},
    {696, 106, 0, "Elige el {ficha} porque la opción de cierre no parece tener posibilidades de darte la victoria."},
    {696, 106, 1, "El {ficha} tiene muchas posibilidades de hacerte ganar la mano, mientras que la opción de cierre parece que te hará perderla."},
    {696, 107, 0, "La opción de cierre parece muy ajustada, por tanto, elige el {ficha} porque tiene muchas más posibilidades de asegurarte la victoria."},
    {696, 107, 1, "El {ficha} tiene muchas posibilidades de hacerte ganar la mano, mientras que la opción de cierre parece demasiado ajustada."},
    {696, Texto, 9, "La mejor opción podría ser jugar el {ficha}"},
    {696, 109, 0, " ya que, como parece que hay más de una opción con las mismas posibilidades de ganar, esta ficha podría hacerte sumar más puntos a favor al final de la mano."},
    {696, 109, 1, " porque con esa ficha podrías sumar más puntos en el cómputo final, ya que hay más de una opción con las mismas posibilidades de darte la victoria."},
    // MotivoCalculo 9 when the losers take the points: a won hand scores for
    // the rivals.
    {696, MotivoAnotanRivales, 0, " ya que, como parece que hay más de una opción con las mismas posibilidades de ganar, esta ficha podría hacer que los contrarios sumaran más puntos al final de la mano."},
    {696, MotivoAnotanRivales, 1, " porque con esa ficha los contrarios podrían sumar más puntos en el cómputo final, ya que hay más de una opción con las mismas posibilidades de darte la victoria."},

    // By Azar 0-32 / 33-65 / 66-99.
    {697, Texto, 0, "No hay ninguna opción que parezca netamente favorable."},
    {697, Texto, 1, "Ninguna opción de juego es especialmente favorable."},
    {697, Texto, 2, "Ninguna de las opciones parece que sea especialmente favorable para nuestro juego."},

    // By Azar 0-14 / 15-29 / 30-44 / 45-54 / 55-69 / 70-84 / 85-99.
    {698, Texto, 0, "Ninguna opción de las que dispones destaca especialmente sobre el resto."},
    {698, Texto, 1, "No dispones de ninguna opción que destaque especialmente sobre las demás."},
    {698, Texto, 2, "Ninguna opción de las que dispones sobresale substancialmente sobre las demás."},
    {698, Texto, 3, "Ninguna de las posibilidades que tienes es especialmente trascendente."},
    {698, Texto, 4, "No hay ninguna opción que sea especialmente significativa para el desarrollo de la mano."},
    {698, Texto, 5, "No puedes tomar ninguna decisión que pueda ser trascendente para el juego."},
    {698, Texto, 6, "Todas las opciones de juego son relativamente intrascendentes."},

    // By Azar in tens.
    {699, Texto, 0, "Parece que la {ficha} es la mejor opción que puedes elegir."},
    {699, Texto, 1, "Por consiguiente, la opción elegida sería la {ficha}."},
    {699, Texto, 2, "En consecuencia, la ficha elegida sería la {ficha}."},
    {699, Texto, 3, "La ficha que deberías elegir sería la {ficha}."},
    {699, Texto, 4, "La ficha a jugar sería la {ficha}."},
    {699, Texto, 5, "Por tanto, la {ficha} debería ser la opción a jugar."},
    {699, Texto, 6, "La ficha que debes jugar es la {ficha}."},
    {699, Texto, 7, "Deberías jugar, por tanto, la {ficha}."},
    {699, Texto, 8, "Deberías optar, por tanto, por la {ficha}."},
    {699, Texto, 9, "Considera la {ficha} como la mejor opción."},
};

// The 696 wordings of a MotivoCalculo are kept under 100 plus its value.
constexpr int PiezaMotivo = 100;

// Writes a row of this file's table as a sentence of its own; false when the row is missing or a
// slot could not be filled. Callers that chain pieces test this result so that a failed piece
// stops the rest.
bool Escribe(const FraseConclusion& f, int pieza, int banda, const Relleno& propios = {}) {
  return EscribePieza(Redacciones, f, pieza, banda, propios);
}

// Like Escribe, but the text is carried on from the sentence before in place of its full stop. For
// that reason the rows it is used with start with a comma or a blank.
bool Continua(const FraseConclusion& f, int pieza, int banda, const Relleno& propios = {}) {
  return ContinuaPieza(Redacciones, f, pieza, banda, propios);
}

// Who holds the double of the suit, as seen by the player on turn.
int TenedorDoble(Juego& juego, int16_t palo, Valor& nombre) {
  // NombraPoseedor leaves its answer in con.PoseedorFicha, which is read on the next line, so the
  // two calls must stay in this order.
  NombraPoseedor(juego, HallaNumeroFicha(palo), juego.partida.JugadorTurno);
  const int16_t poseedor = juego.con.PoseedorFicha;
  const int16_t j = JugadorDelTurno(juego);
  // A holder of 0 means no holder is known.
  if (poseedor == 0) return Desconocido;
  // Seats are compared with the player on turn, so "own" and "partner" are as that player sees
  // them.
  if (poseedor == j) return Propio;
  if (poseedor == CompaneroDe(juego, j)) return DelCompanero;
  // Only a rival gets a name. For the other holders nombre stays empty, and only the DeRival rows
  // have a {nombre} slot.
  if (poseedor == juego.con.JugadorSiguiente || poseedor == juego.con.CompaneroSiguiente) {
    nombre = NombreDe(juego, poseedor);
    return DeRival;
  }
  // A holder that matches none of the four cases gives -1. No row has that band, so the remark on
  // the double is left out.
  return -1;
}

// The two closings of the key compared by their estimated differences.
void ComparaPosturas(const FraseConclusion& f) {
  // Column 205 holds the row of the other closing of the same key. Outside 1 to MaxOpciones there
  // is nothing to compare with, so nothing is written.
  const int gemela = f.Columna(205);
  if (gemela < 1 || gemela > MaxOpciones) return;
  // Column 191 is each closing's estimated difference. For example, own 10 and twin 3 give dif 7:
  // Postura is written, the twin is not below 1, and 7 is above 6, so MasSegura follows. Own 5 and
  // twin 0 give Postura then OtraPerdida.
  const int diferenciaGemela = ColumnaDe(f.juego, gemela, 191);
  const int dif = f.Columna(191) - diferenciaGemela;
  // The favoured orientation is only named when the two closings differ.
  if (dif != 0) Escribe(f, Postura, 0);
  // A twin difference below 1 means that closing would be lost, which outweighs the size of the
  // gap.
  if (diferenciaGemela < 1 && dif != 0) {
    Escribe(f, OtraPerdida, Mitades(f));
  } else if (dif == 0) {
    // The Despues row is an open clause ending in "ya que", so the Igual wording that finishes it
    // is written only when that clause was written.
    if (Escribe(f, Despues, Igual)) Escribe(f, Igual, Mitades(f));
  } else {
    // Any other nonzero dif of 6 or less takes Minima, and so does a negative one, since it is not
    // above 6.
    Escribe(f, dif > 6 ? MasSegura : Minima, Mitades(f));
  }
}

// Code 693. After the opener, the first of these to apply picks a single sentence: column 206
// (which tiles remain), then column 214 (whether to lay the double before closing), then column
// 215 (how the two closings score). When none of them applies, the two closings are compared.
void EscribeLlaveDoble(const FraseConclusion& f) {
  auto& juego = f.juego;
  const auto& con = juego.con;
  Escribe(f, Apertura, Cuartos(f));

  const int situacion = f.Columna(206);
  const int antesDeCerrar = f.Columna(214);
  const int arbitraje = f.Columna(215);
  if (situacion == 1) {
    // AmbosJugados has three wordings; Tercios keeps Azar 66 to 99 on the third.
    Escribe(f, AmbosJugados, Tercios(f));
  } else if (situacion == 2) {
    Escribe(f, DobleDeCara, Tercios(f));
    // A further sentence giving the order of play. It is written even if the DobleDeCara sentence
    // found no row.
    Escribe(f, Despues, DobleDeCara);
  } else if (situacion == 3) {
    Escribe(f, DobleTapadoFuera, Tercios(f));
  } else if (situacion == 4) {
    Escribe(f, TresFichas, Tercios(f));
  } else if (antesDeCerrar == 1) {
    // The trailing clause speaks of the blank double, so it is added only when the covered suit is
    // 0. It replaces the full stop of SueltaPuntos, and only if that sentence was written.
    if (Escribe(f, SueltaPuntos, Tercios(f)) && con.PaloTapado == 0) Continua(f, Despues, SueltaPuntos);
  } else if (antesDeCerrar == 2) {
    Escribe(f, PrimeroLaDoble, Tercios(f));
  } else if (arbitraje == 1) {
    Escribe(f, MejorPuntuacion, Tercios(f));
  } else if (arbitraje == 2) {
    // Under "La pareja perdedora" a won closing scores for the rivals, so the wording that urges
    // more points for oneself would be false.
    Escribe(f, AnotaParejaPerdedora(juego) ? GanadosAnotanRivales : AmbosGanados, Mitades(f));
  } else if (arbitraje == 3) {
    Escribe(f, AnotaParejaPerdedora(juego) ? PerdidosSinPareja : AmbosPerdidos, Mitades(f));
  } else {
    // Reached only when 206 is not 1 to 4, 214 is not 1 or 2, and 215 is not 1 to 3.
    ComparaPosturas(f);
  }

  // The remarks on the two doubles follow only a nonzero column 215, whichever sentence was
  // written above.
  if (arbitraje == 0) return;
  // The covered suit's double is left "hanged" only while it is not on the table. The remark is a
  // clause that continues the sentence before it.
  if (EsPalo(con.PaloTapado) && !DobleEnMesa(con, con.PaloTapado)) {
    Valor nombre;
    const int tenedor = TenedorDoble(juego, con.PaloTapado, nombre);
    // The holder's case is the band: Propio, DelCompanero, DeRival or Desconocido pick the
    // matching row.
    Continua(f, AhorcaTapado, tenedor, {{"nombre", nombre}});
  }
  // This remark on the face-up double is a sentence of its own. It is written only when no
  // situation row was chosen (206 is 0) and the face-up suit is not 0.
  if (EsPalo(con.PaloDeCara) && !DobleEnMesa(con, con.PaloDeCara) && situacion == 0 && con.PaloDeCara != 0) {
    Valor nombre;
    const int tenedor = TenedorDoble(juego, con.PaloDeCara, nombre);
    Escribe(f, DobleCara, tenedor, {{"nombre", nombre}});
  }
}

// Code 696: why the endgame search chose the tile, keyed by the motive in con.MotivoCalculo.
void EscribeMotivoCalculo(const FraseConclusion& f) {
  const int motivo = f.juego.con.MotivoCalculo;
  // The search weighs the hand's points whoever takes them; under "La pareja
  // perdedora" a won hand gives them to the rivals, so no sentence may say
  // that the person's pair adds them.
  const bool perdedora = AnotaParejaPerdedora(f.juego);
  // The opener goes before every motive of 3 or below, which includes the values that the switch
  // leaves without a sentence.
  if (motivo <= 3) Escribe(f, Apertura, Tercios(f));
  switch (motivo) {
    case 1:
      // Three pieces make one sentence: "La mejor elección puede que sea el {ficha}", the 101
      // reason, and how it ends. Each piece is written only if the one before it was.
      if (Escribe(f, Texto, 1) && Escribe(f, PiezaMotivo + 1, Tercios(f)))
        Escribe(f, Resto, f.juego.con.NumOpciones == 2 ? 0 : 1);
      break;
    // Motives 4 and 8 share the same wording.
    case 4:
    case 8:
      if (Escribe(f, Texto, 4)) Escribe(f, PiezaMotivo + 4, Tercios(f));
      break;
    case 9:
      // The 109 reason says the person adds the points, so under "La pareja perdedora" the rivals'
      // wording takes its place.
      if (Escribe(f, Texto, 9)) Escribe(f, perdedora ? MotivoAnotanRivales : PiezaMotivo + 9, Mitades(f));
      break;
    case 2:
      // Of its two wordings only the first names nobody.
      Escribe(f, PiezaMotivo + 2, perdedora ? 0 : Mitades(f));
      break;
    case 3:
    case 5:
    case 6:
    case 7:
      // These motives each have two wordings, each a whole sentence with its own {ficha}.
      Escribe(f, PiezaMotivo + motivo, Mitades(f));
      break;
    // Any other motive writes nothing more; for a value of 3 or below that leaves only the opener.
    default:
      break;
  }
}

}  // namespace

// Returns true for every code this file handles, even when a missing row means nothing was
// written. It returns false only for codes other than 693 and 696 to 699.
bool EscribeConclusionFinal(const FraseConclusion& f) {
  switch (f.codigo) {
    case 693:
      EscribeLlaveDoble(f);
      return true;
    case 696:
      EscribeMotivoCalculo(f);
      return true;
    case 697:
      // Azar 0 to 32, 33 to 65 and 66 to 99 pick the three 697 rows.
      Escribe(f, Texto, Tercios(f));
      return true;
    case 698:
      // Seven wordings from six thresholds; for example Azar 50 passes 15, 30 and 45, so band 3
      // (45 to 54) is used.
      Escribe(f, Texto, Banda(f.Azar(), {15, 30, 45, 55, 70, 85}));
      return true;
    case 699:
      // One band for each ten: for example Azar 47 gives band 4, "La ficha a jugar sería la
      // {ficha}."
      Escribe(f, Texto, Banda(f.Azar(), {10, 20, 30, 40, 50, 60, 70, 80, 90}));
      return true;
    default:
      return false;
  }
}

}  // namespace quirvano
