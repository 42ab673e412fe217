// Conclusions of the first replies to the opening (the second, third and
// fourth plays of the hand): covering or keeping the opener's suit, letting
// the partner back into his suit, squaring the ends, voids and doubles.

#include <string>

#include "engine/fichas.h"
#include "tutor/comenta_opcion.h"
#include "tutor/escritores_conclusiones.h"

namespace quirvano {

namespace {

// Pieces of a code: its sentence, and the clauses or openers some add.
enum : int16_t {
  // Pieces of a code. Several codes (556, 557, 575, 585, 593) keep only a clause under Texto; it
  // starts with a comma or blank and is carried on from the sentence before.
  Texto = 0,
  Igualan = 1,       // 515: the next player may square the ends
  Impides = 2,       // 515: the opponents cannot square them
  MarcaDoble = 3,    // 515: the suit of the only double is signalled
  SeDobla = 4,       // 552: the partner may play the double
  Apertura = 5,      // 576, 594: the opener of the sentence
  TodasCortan = 6,   // 585: every option covers the same suit
  MejorPalo = 7,     // 585: the face-up suit is the strongest
  IgualaCompanero = 8,  // 585: squares to the partner's suit
  IgualaSalida = 9,     // 585: squares to a suit that hurts the opener
};

// Most bands come from Azar, as the comments give them. 515's Impides rows are the exception: they
// are keyed by the face-up pip. The two 576 openers at bands 1 and 2 are the same text.
constexpr Redaccion Redacciones[] = {
    // By Azar 0-14 / 15-29 / 30-44 / 45-59 / 60-79 / 80-99.
    {515, Texto, 0, "Teniendo un juego {calidad}{nombreCara}{conDoble}, la mejor opción es {accion} el {ficha}."},
    {515, Texto, 1, "Como tienes un juego {calidad}{nombreCara}{conDoble}, una buena elección sería {accion} el {ficha}."},
    {515, Texto, 2, "Tienes un juego {calidad}{nombreCara}{conDoble}, lo que te aconseja {accion} el {ficha}."},
    {515, Texto, 3, "Teniendo {numFichas} fichas de ese palo{conDoble}, podrías jugar el {ficha} para abrir el juego a {nombreCara}."},
    {515, Texto, 4, "Tienes {numFichas} fichas del palo de {nombreCara}{conDoble}. Puedes {accion} el {ficha} para abrir el juego a ese palo."},
    {515, Texto, 5, "Puedes {accion} el {ficha} ya que, con {numFichas} fichas que tienes del palo de {nombreCara}{conDoble}, es una buena elección."},
    // By Azar 0-32 / 33-65 / 66-99.
    {515, Igualan, 0, ", a pesar de que existe la posibilidad de que puedan igualar al palo de salida."},
    {515, Igualan, 1, ", aunque dejes abierta la posibilidad de que igualen al palo de salida."},
    {515, Igualan, 2, ", contando con que vas a dar opción a que igualen al palo de salida."},
    // By the face-up pip 0-2 / 3-4 / 5-6.
    {515, Impides, 0, ", y además impides que igualen al palo de salida de la pareja contraria."},
    {515, Impides, 1, ", y además no permites que puedan igualar al palo de salida."},
    {515, Impides, 2, ", además de que los contrarios no pueden igualar a su palo de salida."},
    // By Azar 0-29 / 30-59 / 60-99.
    {515, MarcaDoble, 0, " Además marcas el palo del único doble que tienes para que tu compañero te facilite su colocación y poder desarrollar el buen juego sin dobles que te quedaría."},
    {515, MarcaDoble, 1, " También le indicas a tu compañero el palo del único doble que tienes para que te pueda facilitar su salida y así podrías desplegar un buen juego sin dobles con el que te quedarías."},
    {515, MarcaDoble, 2, " El único doble que tienes es el de {nombreCara}, así que tu compañero deberá facilitarte su colocación para así quedarte con un buen juego sin dobles."},

    // By Azar 0-32 / 33-65 / 66-99.
    {520, Texto, 0, "La {ficha} evita que igualen al palo de salida y, además, no quedas a fallo de {nombreCara} porque no es la única ficha que tienes de ese palo."},
    {520, Texto, 1, "Con la {ficha} evitas que puedan igualar al palo de salida y, además, no te quedarías a fallo de ese palo de {nombreCara}."},
    {520, Texto, 2, "Jugando la {ficha} no hay posibilidad de que igualen al palo de salida y, además, no quedarías a fallo de ese palo porque no es {unico}{numeroCara} que tienes."},

    // By Azar 0-33 / 34-65 / 66-99.
    {525, Texto, 0, "La opción de la ficha doble {ficha} es más conservadora, pero evita que igualen al palo de salida aunque quedas a fallo de {nombreCara}."},
    {525, Texto, 1, "La elección de la doble {ficha} es conservadora, pero evita que igualen al palo de salida aunque quedas a fallo de {nombreCara}."},
    {525, Texto, 2, "Si elijes la doble {ficha} impides que igualen al palo de salida aunque quedas a fallo de {nombreCara}. Opción conservadora."},

    // By Azar 0-32 / 33-65 / 66-99.
    {540, Texto, 0, "Juega la {ficha}. Aunque elegir la doble de {nombreCara} no es una buena jugada, no dispones de ninguna ficha mixta que no te deje a fallo de algún palo y que permita a tu compañero abrir de nuevo el juego a su palo de salida."},
    {540, Texto, 1, "Elije la {ficha}. A pesar de no ser una buena jugada, el doble de {nombreCara} es la mejor opción de que dispones, ya que no tienes ninguna ficha mixta que de entrada a tu compañero para que abra de nuevo su palo de salida y que no te deje a fallo de algún palo."},
    {540, Texto, 2, "Coloca la {ficha}. Jugar el doble de {nombreCara} no es una opción muy buena, pero es la mejor que puedes elegir, puesto que no dispones de ninguna ficha mixta que, sin dejarte al fallo de algún palo, permita que tu compañero juegue de nuevo su palo de salida."},

    {546, Texto, 0, "Juega la {ficha}. Aunque elegir la doble de {nombreCara} es una mala jugada, no tienes otra opción mejor."},
    {546, Texto, 1, "Elije la {ficha}. A pesar de ser una mala jugada, el doble de {nombreCara} es la mejor opción de que dispones."},
    {546, Texto, 2, "Coloca la {ficha}. Jugar el doble de {nombreCara} es una mala opción, pero es la mejor que puedes elegir."},

    // By Azar 0-19 / 20-39 / 40-59 / 60-79 / 80-99.
    {547, Texto, 0, "Aunque te quedas a fallo de {nombreCara}, la mejor opción es jugar la {ficha}."},
    {547, Texto, 1, "Jugando a {nombreCara} te quedas sin ninguna ficha de ese palo, pero a pesar de ello la {ficha} es la mejor opción."},
    {547, Texto, 2, "Al jugar la ficha {ficha} quedas a fallo de {nombreCara}, pero es la mejor elección que puedes hacer."},
    {547, Texto, 3, "Aunque tienes un mal juego con sólo {unUna}{numeroCara}, la opción menos mala es jugar el {ficha}."},
    {547, Texto, 4, "Aunque quedas a fallo de {nombreCara}, la opción menos mala es jugar el {ficha}."},

    // By Azar 0-24 / 25-49 / 50-74 / 75-99.
    {548, Texto, 0, "Teniendo un juego {calidad}{nombreCara}{conDoble}, puedes hacerle algún daño a tu compañero, pero aún así, la mejor opción es jugar el {ficha}."},
    {548, Texto, 1, "Jugando el {ficha} corres el riesgo de hacer pasar a tu compañero, pero aún así, la mejor opción es jugar esa ficha porque tienes un juego {calidad}{nombreCara}{conDoble}."},
    {548, Texto, 2, "Con ese juego {calidad}{nombreCara}{conDoble}, podrías hacer pasar a tu compañero pero, a pesar de ello, jugar el {ficha} sería la mejor elección."},
    {548, Texto, 3, "Tienes un juego {calidad}{nombreCara}{conDoble}, con el que correrías el riesgo de hacer pasar a tu compañero, pero el {ficha} es la mejor opción que puedes elegir."},

    // By Azar 0-33 / 34-65 / 66-99.
    {550, Texto, 0, "La opción de la ficha {ficha} es la mejor porque una doble deja abiertos los dos palos de la salida. Una ficha mixta podría permitir al siguiente jugador igualar a un palo que hiciera pasar a tu compañero."},
    {550, Texto, 1, "La elección del {numeroCara} doble deja abiertos los dos palos de salida de tu compañero. La {ficha} es la mejor opción ya que una ficha mixta podría permitir al siguiente jugador igualar y hacer pasar a tu compañero."},
    {550, Texto, 2, "Si elijes el {numeroCara} doble no cortas ninguno de los palos de salida. La {ficha} es la mejor elección. Una ficha mixta daría opción a la pareja contraria de igualar a un palo que hiciera daño a tu compañero."},

    // By Azar 0-32 / 33-65 / 66-99.
    {552, Texto, 0, "La opción de la ficha {ficha} es la más acertada, ya que igualas la mano a {nombreCara}, uno de los palos de salida de tu compañero."},
    {552, Texto, 1, "La mejor opción es jugar la ficha mixta {ficha}, que igualaría la mano a {nombreCara}, un palo de salida de tu compañero."},
    {552, Texto, 2, "La elección de la ficha {ficha} parece ser la mejor opción porque igualaría la cadena a {nombreCara}, uno de los palos de la salida de tu compañero."},
    {552, SeDobla, 0, ", permitiendo además que pueda doblarse si tiene la ficha doble."},
    {552, SeDobla, 1, ", y así posibilitarías que se doblara si tuviera la ficha doble."},
    {552, SeDobla, 2, " y, además, tiene la oportunidad de jugar la ficha doble si está en su poder."},

    {554, Texto, 0, "La opción de la ficha {ficha} es una mala jugada porque estarías cortando la salida de tu compañero, pero no tienes posibilidad de elegir otra mejor."},
    {554, Texto, 1, "La opción de jugar la ficha mixta {ficha}, que corta la salida de tu compañero, es pésima, pero no tienes otra opción mejor."},
    {554, Texto, 2, "La elección de la ficha {ficha} es una mala opción porque cortas el palo de la salida de tu compañero, pero no tienes otra posibilidad que sea mejor que esta."},

    // By Azar 0-14 / 15-29 / 30-44 / 45-59 / 60-79 / 80-99.
    {556, Texto, 0, ", porque dejas abierta la posibilidad de que tu compañero abra de nuevo su palo de salida."},
    {556, Texto, 1, ", teniendo en cuenta que dejas abierta la posibilidad de que tu compañero iguale la mano al palo al que ha salido."},
    {556, Texto, 2, ", además tu compañero tiene la opción de cuadrar la mano a su palo de salida."},
    {556, Texto, 3, " ya que das opción a tu compañero de jugar de nuevo a {nombreOtro}, su palo de salida."},
    {556, Texto, 4, " y así tu compañero podría tener opciones de jugar nuevamente a {nombreOtro}, su salida."},
    {556, Texto, 5, " y tu compañero tiene opción de abrir nuevamente el juego a su palo de salida ({nombreOtro})."},

    // By Azar 0-24 / 25-49 / 50-74 / 75-99.
    {557, Texto, 0, ", aunque tu compañero no tenga opción de repetir por este lado a {paloSalida}, {suPalo} de salida."},
    {557, Texto, 1, ", aunque tu compañero no pueda abrir de nuevo por este lado a {paloSalida}, {suPalo} de salida."},
    {557, Texto, 2, ", a pesar de que tu compañero no pueda jugar de nuevo a {paloSalida}, {suPalo} de salida."},
    {557, Texto, 3, ", aunque por este lado tu compañero no tenga opción de repetir el palo de {paloSalida}."},

    {573, Texto, 0, "La {ficha} es la elección más acertada."},
    {573, Texto, 1, "La opción de la ficha {ficha} es la más acertada."},
    {573, Texto, 2, "La ficha {ficha} es la mejor elección."},
    {573, Texto, 3, "La elección de la ficha {ficha} puede ser la mejor opción."},

    // By Azar 0-32 / 33-65 / 66-99.
    {575, Texto, 0, ", ya que no puedes cortar el palo del jugador contrario."},
    {575, Texto, 1, " puesto que no tienes ficha para cortar el palo del jugador contrario."},
    {575, Texto, 2, " al no poder tapar el palo abierto por la pareja contraria."},

    {576, Apertura, 0, " Así mismo, "},
    {576, Apertura, 1, " Además, "},
    {576, Apertura, 2, " Además, "},
    {576, Texto, 0, "tienes un magnífico juego de {nombreCara} con el que tendrías opciones de ganar la mano."},
    {576, Texto, 1, "como tienes un magnífico juego de {nombreCara} puedes intentar aprovecharlo para ganar esta mano."},
    {576, Texto, 2, "con el juego excelente de {nombreCara} que tienes, podrías intentar ganar la mano."},

    // By Azar 0-49 / 50-99.
    {577, Texto, 0, "Como tienes un juego bastante flojo, aprovechas también para soltar puntos."},
    {577, Texto, 1, "También consigues soltar puntos porque tienes un juego débil."},

    // By Azar 0-32 / 33-65 / 66-99.
    {578, Texto, 0, "Esta ficha le daría a tu compañero la opción de repetir el palo abierto anteriormente ({nombreOtro}) con el {fichaIgualar}."},
    {578, Texto, 1, "Con esta ficha das opción a tu compañero de jugar nuevamente a {nombreOtro} con el {fichaIgualar}, si lo tiene."},
    {578, Texto, 2, "Tu compañero podría abrir de nuevo el palo de {nombreOtro} si tuviera el {fichaIgualar}."},

    // By Azar 0-49 / 50-99.
    {585, TodasCortan, 0, ", aunque cualquiera de las {opciones} opciones posibles cortarían {objeto} del jugador contrario."},
    {585, TodasCortan, 1, ", teniendo en cuenta que, de todas maneras, cualquiera de las posibles opciones taparían {objeto} de la pareja contraria."},
    // By Azar 0-32 / 33-65 / 66-99.
    {585, Texto, 0, ", ya que cortas {objeto} del jugador contrario."},
    {585, Texto, 1, ", puesto que tapas {objeto} de la pareja contraria."},
    {585, Texto, 2, ", ya que cortas {objeto} del contrario."},
    // By Azar 0-50 / 51-99.
    {585, MejorPalo, 0, " abriendo el juego a tu mejor palo."},
    {585, MejorPalo, 1, " poniendo de cara el palo de tu juego fuerte."},
    {585, IgualaCompanero, 0, " e igualas la cadena al palo que jugó tu compañero para intentar hacerle daño al jugador contrario que salió."},
    {585, IgualaCompanero, 1, ", y también cuadras la mano al palo abierto por tu compañero, por lo que podrías hacer pasar al oponente que salió."},
    {585, IgualaSalida, 0, " e igualas a un palo que puede hacerle daño al jugador que salió."},
    {585, IgualaSalida, 1, ", y también cuadras la mano a un palo que puede hacer pasar al jugador oponente que salió."},

    // By Azar 0-49 / 50-99.
    {593, Texto, 0, " Además tienes el {fichaIgualar}, por lo que evitas que los oponentes puedan igualar a {nombreOtro}."},
    {593, Texto, 1, ", y los contrarios no pueden igualar a {nombreOtro} porque tú tienes el {fichaIgualar}."},

    // By Azar 0-32 / 33-65 / 66-99.
    {594, Apertura, 0, "Tienes un muy buen juego que te puede permitir ganar la mano, "},
    {594, Apertura, 1, "Dispones de un juego lo suficientemente fuerte como para ganar esta mano, "},
    {594, Apertura, 2, "Tienes un juego muy bueno con el que podrías ganar la mano, "},

    {597, Texto, 0, "Como tu compañero ha pasado eres el jugador mano de la pareja y tienes que buscar entrar con tu juego."},
    {597, Texto, 1, "Ahora eres el jugador mano de tu pareja porque tu compañero pasó, por lo que deberías buscar la entrada de tu juego."},
    {597, Texto, 2, "Tu compañero ha pasado, por tanto, tú eres el jugador mano de la pareja y debes intentar desarrollar tu juego."},
};

// The bare template, with no slots filled. It is used where two pieces are joined into one text
// before they are written (576, 594).
std::optional<std::string_view> Busca(int codigo, int pieza, int banda) {
  return BuscaRedaccion(Redacciones, codigo, pieza, banda);
}

// Fails, writing nothing, when the row is missing or the sentence object rejects the text.
bool Escribe(const FraseConclusion& f, int pieza, int banda, const Relleno& propios = {}) {
  const auto plantilla = Busca(f.codigo, pieza, banda);
  return plantilla && f.Escribe(*plantilla, propios);
}

// Uses the sentence object's own Continua. The rows passed to it begin with a comma or blank,
// since they join the sentence before.
bool Continua(const FraseConclusion& f, int pieza, int banda, const Relleno& propios = {}) {
  const auto plantilla = Busca(f.codigo, pieza, banda);
  return plantilla && f.Continua(*plantilla, propios);
}

// Azar 0 to 32 gives 0, 33 to 65 gives 1, 66 to 99 gives 2.
int Tercios(const FraseConclusion& f) { return Banda(f.Azar(), {33, 66}); }
// Azar 0 to 49 gives 0, 50 to 99 gives 1.
int Mitades(const FraseConclusion& f) { return Banda(f.Azar(), {50}); }

// The seat whose hand the counts below are read from.
int16_t Turno(const FraseConclusion& f) { return f.juego.partida.JugadorTurno; }

int16_t FichasDePalo(const FraseConclusion& f, int jugador, int palo) {
  // Seats outside 1 to 4 and pips outside 0 to 6 count as holding none, rather than reading beyond
  // the table.
  if (jugador < 1 || jugador > 4 || palo < 0 || palo > 6) return 0;
  return f.juego.con.FichasDePalo[static_cast<std::size_t>(jugador)][static_cast<std::size_t>(palo)];
}

// The tile that squares the ends: the face-up pip with the other end's.
Valor FichaIgualar(const FraseConclusion& f) {
  // The tile is named from the two pips in this order, face-up first.
  return TextoFicha(f.juego.con.PaloDeCara, f.juego.con.PaloOtroExtremo);
}

// Who opened the end the chosen tile leaves untouched.
int16_t AbridorOtroExtremo(const FraseConclusion& f) {
  const int16_t otro = f.juego.con.OtroExtremo;
  // Only ends 1 and 2 index AbridorExtremo. Any other value gives 0, which is none of the seats 1
  // to 4.
  return (otro == 1 || otro == 2) ? f.juego.con.AbridorExtremo[static_cast<std::size_t>(otro)] : 0;
}

// 515: the strong suit, and what the reply does to the opener's suit.
void FuerteDeCara(const FraseConclusion& f) {
  // "accion" says whether the reply covers the opener's suit (column ColTapaPaloSalida).
  // "numFichas" is the count kept in column 10, used by the bands that cite a number of tiles.
  const Relleno propios = {
      {"accion", std::string(f.Columna(ColTapaPaloSalida) != 0 ? "cortar la salida con" : "jugar")},
      {"numFichas", std::to_string(f.Columna(10))}};
  // Six wordings: Azar 0 to 14 up to 80 to 99. If the main sentence fails, no clause or further
  // sentence is added.
  if (!Escribe(f, Texto, Banda(f.Azar(), {15, 30, 45, 60, 80}), propios)) return;
  // Column 19 (the ends may be squared) takes precedence over column 22 (the opponents are
  // blocked); at most one of the two clauses is added.
  if (f.Columna(19) != 0)
    Continua(f, Igualan, Tercios(f));
  else if (f.Columna(22) != 0)
    Continua(f, Impides, BandaPalo(f.juego.con.PaloDeCara, {3, 5}));
  // A separate sentence, written whichever clause was added above.
  if (f.Columna(18) != 0) Escribe(f, MarcaDoble, Banda(f.Azar(), {30, 60}));
}

// 585: the covered end was opened by an opponent.
void CortaContrario(const FraseConclusion& f) {
  // Code 585. The opening clause depends on whether every option covers the same suit; further
  // clauses on the strong suit and on squaring follow.
  const auto& con = f.juego.con;
  bool todasIguales = true;
  // Compares the covered pip, index 1, of each option with option 1's. With a single option the
  // loop does not run, so TodasCortan is chosen.
  for (int i = 2; i <= con.NumOpciones && i <= MaxOpciones; ++i)
    todasIguales = todasIguales && con.OpcionesJugada[static_cast<std::size_t>(i)][1] == con.OpcionesJugada[1][1];
  const Relleno propios = {
      {"objeto", std::string(f.Columna(ColTapaPaloSalida) != 0 ? "la salida" : "el palo")},
      {"opciones", NombreNumero(f.juego, con.NumOpciones)}};
  // Both clauses carry on the sentence before, and the rest is written only if one of them was.
  const bool escrita = todasIguales ? Continua(f, TodasCortan, Mitades(f), propios)
                                    : Continua(f, Texto, Tercios(f), propios);
  if (!escrita) return;
  // One band serves all three optional clauses, so their wordings match: Azar 0 to 50 gives 0, 51
  // to 99 gives 1.
  const int banda = Banda(f.Azar(), {51});
  const int16_t deCara = FichasDePalo(f, Turno(f), con.PaloDeCara);
  // The face-up suit counts as the best when the player holds at least three of it and as many as
  // of the first suit in PalosOrdenados, so a tie with that suit also qualifies.
  if (deCara >= 3 && deCara == FichasDePalo(f, Turno(f), con.PalosOrdenados[1]))
    Continua(f, MejorPalo, banda);
  // Column 89 marks squaring to the partner's suit. This clause and IgualaSalida may both be
  // added.
  if (f.Columna(89) != 0) Continua(f, IgualaCompanero, banda);
  // The ends are squared when the face-up pip equals the other end's. This clause is added only
  // when that end was not opened by the hand's opener.
  if (AbridorOtroExtremo(f) != f.juego.partida.JugadorSalida && con.PaloDeCara == con.PaloOtroExtremo)
    Continua(f, IgualaSalida, banda);
}

}  // namespace

// Returns true for each code handled, even when nothing was written, for example 540 with column
// 230 set. It returns false only for codes it does not know.
bool EscribeConclusionInicial(const FraseConclusion& f) {
  const auto& con = f.juego.con;
  const int16_t deCara = con.PaloDeCara;
  switch (f.codigo) {
    case 515:
      FuerteDeCara(f);
      return true;
    case 520:
      Escribe(f, Texto, Tercios(f),
              {{"unico", Genero(deCara, "la única ", "el único ")},
               {"numeroCara", NombreNumero(f.juego, deCara)}});
      return true;
    case 525:
      Escribe(f, Texto, Banda(f.Azar(), {34, 66}));
      return true;
    case 540:
      // Only for want of a mixed tile that lets the partner back in.
      if (f.Columna(230) == 0) Escribe(f, Texto, Tercios(f));
      return true;
    case 546:
      Escribe(f, Texto, Tercios(f));
      return true;
    case 547:
      Escribe(f, Texto, Banda(f.Azar(), {20, 40, 60, 80}),
              {{"unUna", Genero(deCara, "una ", "un ")}, {"numeroCara", NombreNumero(f.juego, deCara)}});
      return true;
    case 548:
      Escribe(f, Texto, Banda(f.Azar(), {25, 50, 75}));
      return true;
    case 550:
      Escribe(f, Texto, Banda(f.Azar(), {34, 66}), {{"numeroCara", NombreNumero(f.juego, deCara)}});
      return true;
    case 552:
      // The clause about playing the double needs column 47 and a written main sentence.
      if (Escribe(f, Texto, Tercios(f)) && f.Columna(47) != 0) Continua(f, SeDobla, Tercios(f));
      return true;
    case 554:
      Escribe(f, Texto, Tercios(f));
      return true;
    case 556:
      // 556 is only a clause; all of it continues the sentence before.
      Continua(f, Texto, Banda(f.Azar(), {15, 30, 45, 60, 80}),
               {{"nombreOtro", NombrePalo(f.juego, con.PaloOtroExtremo)}});
      return true;
    case 557: {
      // The record of the hand's first play. When it is missing, suPalo stays empty.
      const Jugada* salida = RegistroJugada(f.juego.partida, 1);
      Valor suPalo;
      // When fields 4 and 5 of the opening play are equal, the wording is "su palo"; otherwise it
      // is "uno de sus palos".
      if (salida != nullptr)
        suPalo = (*salida)[4] == (*salida)[5] ? "su palo" : "uno de sus palos";
      Continua(f, Texto, Banda(f.Azar(), {25, 50, 75}),
               {{"paloSalida", NombrePalo(f.juego, f.Columna(226))}, {"suPalo", suPalo}});
      return true;
    }
    case 573:
      Escribe(f, Texto, Banda(f.Azar(), {25, 50, 75}));
      return true;
    case 575:
      Continua(f, Texto, Tercios(f));
      return true;
    case 576: {
      // It follows 575's sentence: what it drops is the blank written before it.
      const auto apertura = Busca(576, Apertura, Tercios(f));
      // Both pieces are looked up before anything is written. If either is missing, nothing is
      // written.
      const auto resto = Busca(576, Texto, Tercios(f));
      // Busca returns views, so the two pieces are copied into one string and then carried on as a
      // single text.
      if (apertura && resto) f.Continua(std::string(*apertura) + std::string(*resto));
      return true;
    }
    case 577:
      Escribe(f, Texto, Mitades(f));
      return true;
    case 578:
      Escribe(f, Texto, Tercios(f),
              {{"nombreOtro", NombrePalo(f.juego, con.PaloOtroExtremo)}, {"fichaIgualar", FichaIgualar(f)}});
      return true;
    case 585:
      CortaContrario(f);
      return true;
    case 593: {
      const Relleno propios = {{"nombreOtro", NombrePalo(f.juego, con.PaloOtroExtremo)},
                               {"fichaIgualar", FichaIgualar(f)}};
      // The first wording starts a sentence of its own after the full stop.
      if (Mitades(f) == 0)
        Escribe(f, Texto, 0, propios);
      else
        Continua(f, Texto, 1, propios);
      return true;
    }
    case 594: {
      // The 594 openers end in ", "; the {aunque} slot then supplies the end of the sentence,
      // filled through the sentence object's Escribe.
      const auto apertura = Busca(594, Apertura, Tercios(f));
      // When the other end was opened by the hand's opener, the ending calls it the suit of the
      // rivals' opening.
      const bool salida = AbridorOtroExtremo(f) == f.juego.partida.JugadorSalida;
      if (apertura)
        f.Escribe(std::string(*apertura) + "{aunque}",
                  {{"aunque", std::string(salida ? "aunque iguales al palo de la salida contraria."
                                                 : "aunque iguales al palo contrario.")}});
      return true;
    }
    case 597:
      // Code 597 has three wordings, picked by thirds of Azar.
      Escribe(f, Texto, Tercios(f));
      return true;
    default:
      return false;
  }
}

}  // namespace quirvano
