// Remarks on the last play before the opener plays again: the risk of a
// hanged double, stopping the squaring, letting the partner repeat, and which
// suit a mixed tile cuts or squares, with how well the hand backs it.

#include <string>

#include "tutor/escritores_opciones.h"

namespace quirvano {

namespace {

// Piece keys that, together with the code and a band, pick one template from Redacciones. Texto is
// the main sentence of a code, and the other pieces are clauses added to it. The numbers in the
// notes are the codes whose templates use each piece.
enum : int16_t {
  Texto = 0,
  Posibilidades,  // 362: chances of the hanging, by the tiles of the suit
  FallaPaso,      // 388: the partner passed at move 2
  FallaJugada,    // 388: the partner played move 2 without thinking
  Cuadra,         // 388: squaring to the partner's suit
  Rehuso,         // 388: the opponent refused the suit
  CortoPareja,    // 388: ... having cut his partner's opening
  DeSalida,       // 392 part 1: the end covered is the opener's
  DelCompanero,   // 392 part 1: the end covered is the partner's
  RehusoJugar,    // 392: the opponent refused the partner's suit
  TapoPareja,     // 392: ... having covered his partner's opening
  Forzado,        // 392: the partner played it without a choice
  DelOtro,        // 392 part 1: the end covered is the other opponent's
  Iguala,         // 392 part 2: squaring
  AbreSalida,     // 392 part 2: opening an opponents' opening suit
  Riesgo,         // 392 part 2: risk sentence; band 0-1 backed, 2-3 not
  RiesgoIgualar,  // 392 part 3: squaring risk; same bands
  ConFicha,       // 392 part 3: one tile to cover the opening
  PasoA,          // 392 part 4: the partner passed
};

// Each row holds a code, a piece, a band and a template whose braced names are filled from the
// values passed with it. A row is found only by the exact triple, so a band with no row, such as a
// tile count of 5 for Posibilidades, finds nothing. Templates that begin with a comma or a space
// are appended after an earlier piece.
constexpr Redaccion Redacciones[] = {
    // By the tiles of the face-up suit 1 to 4.
    {362, Posibilidades, 1, "muy pocas posibilidades"},
    {362, Posibilidades, 2, "pocas posibilidades"},
    {362, Posibilidades, 3, "algunas posibilidades"},
    {362, Posibilidades, 4, "posibilidades"},
    // By Azar 0-32 / 33-65 / 66-99.
    {362, Texto, 0, "Tienes {opciones} de que te la ahorquen porque tienes {cuantasFichas} de ese palo."},
    {362, Texto, 1, "Con {cuantasFichas} del palo de {nombreCara} tienes {opciones} de que sea ahorcada."},
    {362, Texto, 2, "Tiene {opciones} de ser ahorcada porque tienes {cuantasFichas} de ese palo."},

    // By Azar 0-32 / 33-65 / 66-99.
    {367, Texto, 0, "Evitaría que los oponentes igualaran a {nombreOtro} porque tienes la ficha que cuadraría la cadena a ese palo ({fichaIgualar})."},
    {367, Texto, 1, "Como tienes el {fichaIgualar}, la pareja contraria no podría igualar a {nombreOtro}."},
    {367, Texto, 2, "Como también tienes el {fichaIgualar} impides que la pareja que salió iguale a {nombreOtro}."},

    // By the face-up pip 0-1 / 2-3 / 4-5 / 6.
    {376, Texto, 0, " Le darías la entrada a tu compañero para que pudiera repetir de nuevo a {paloRepite}, palo que jugó anteriormente, si tuviera el {fichaRepite}."},
    {376, Texto, 1, " Tu compañero tendría opción de repetir el palo jugado en su turno con el {fichaRepite}, si lo tuviera."},
    {376, Texto, 2, " Permitiría a tu compañero jugar, en el caso de que lo tuviera, el {fichaRepite} para abrir nuevamente el juego a {paloRepite}."},
    {376, Texto, 3, " Posibilita que tu compañero juegue nuevamente a {paloRepite}, el palo jugado en su turno, con el {fichaRepite}."},

    // By Azar 0-24 / 25-49 / 50-74 / 75-99.
    {380, Texto, 0, "Si la juegas, del palo de {nombreCara} te quedarías sólo con la doble."},
    {380, Texto, 1, "Jugándola te quedarías sólo con la {numeroCara} doble de ese palo."},
    {380, Texto, 2, "Si juegas esta ficha, del palo de {nombreCara} te quedarías solamente con la doble."},
    {380, Texto, 3, "Del palo de {nombreCara} te quedarías sólo con la doble si juegas esta ficha."},

    // By the face-up pip 0-1 / 2-3 / 4-5 / 6.
    {388, Texto, 0, "Buena elección porque cortas {loCortado} del contrario."},
    {388, Texto, 1, "Esta ficha tapa {loCortado} del jugador contrario."},
    {388, Texto, 2, "Esta ficha es una buena opción porque corta {loCortado} del contrario."},
    {388, Texto, 3, "Esta opción es lógica porque tapas {loCortado} del contrario."},
    {388, FallaPaso, 0, ", y tu compañero falla a ese palo porque pasó en su turno de juego."},
    {388, FallaJugada, 0, ", y tu compañero falla a ese palo porque no pensó cuando jugó la {fichaSegunda}."},
    // By Azar 0-32 / 33-65 / 66-99.
    {388, Cuadra, 0, ", además de cuadrar la cadena al palo de {nombreCara} que jugó anteriormente tu compañero."},
    {388, Cuadra, 1, ", además de igualar la mano a {nombreCara}, el palo que jugó tu compañero."},
    {388, Cuadra, 2, " y, además, repites el palo de {nombreCara} para igualar el juego al palo que abrió tu compañero."},
    // By Azar 0-49 / 50-99.
    {388, Rehuso, 0, " y que no pudo continuar {nombre}."},
    {388, Rehuso, 1, " y al que rehusó jugar {nombre}."},
    {388, CortoPareja, 0, ", que tuvo que cortar la salida de su pareja."},

    // By the face-up pip 0-1 / 2-4 / 5-6.
    {392, DeSalida, 0, "Con esta ficha cortas el palo de salida de {nombre}."},
    {392, DeSalida, 1, "Esta ficha taparía la salida de {nombre}."},
    {392, DeSalida, 2, "Cortarías el palo de salida de {nombre}."},
    // By the face-up pip 0-1 / 2-3 / 4-5 / 6.
    {392, DelCompanero, 0, "Con esta ficha tapas el palo abierto por tu compañero."},
    {392, DelCompanero, 1, "Esta ficha corta el palo que abrió tu compañero."},
    {392, DelCompanero, 2, "Cortarías el palo abierto por tu compañero."},
    {392, DelCompanero, 3, "Taparías el palo que tu compañero abrió anteriormente."},
    // By Azar 0-49 / 50-99.
    {392, RehusoJugar, 0, ", palo que rehusó jugar {nombre}."},
    {392, RehusoJugar, 1, " y al que rehusó jugar {nombre}."},
    {392, TapoPareja, 0, " que tuvo que tapar la salida de su pareja."},
    // By the pip covered 0-1 / 2-3 / 4 / 5 / 6.
    {392, Forzado, 0, ", aunque {nombre} lo hizo obligado puesto que no pensó la jugada."},
    {392, Forzado, 1, ", aunque {nombre} lo hizo obligado porque no pensó."},
    {392, Forzado, 2, ", aunque {nombre} no pensó la jugada, por tanto, la jugó obligado."},
    {392, Forzado, 3, ", aunque era su única opción porque {nombre} no pensó la jugada."},
    {392, Forzado, 4, ", aunque era la única opción que tenía {nombre} porque no pensó."},
    // By the face-up pip 0-1 / 2-4 / 5-6.
    {392, DelOtro, 0, "Con esta ficha cortas el palo que puso de cara {nombre} pero dejarías abierto el palo de salida."},
    {392, DelOtro, 1, "Esta ficha cortaría el palo abierto por {nombre}, pero deja sin tapar la salida."},
    {392, DelOtro, 2, "Taparías el palo que jugó {nombre}, aunque seguiría estando abierto el palo de salida."},
    // By Azar 0-32 / 33-65 / 66-99.
    {392, Iguala, 0, " Además, cuadras la mano a {nombreCara}, {dePalo}los contrarios."},
    {392, Iguala, 1, " Igualarías además la mano a {nombreCara}, el {dePalo}los contrarios."},
    {392, Iguala, 2, " Además, igualas la mano a {nombreCara}, que es el {dePalo}los contrarios."},
    {392, AbreSalida, 0, " y, además, abres el juego al palo al que ha salido la pareja contraria."},
    {392, AbreSalida, 1, ", abriendo el palo de salida del contrario."},
    {392, AbreSalida, 2, " y, también, abrirías el palo de salida de los contrarios."},
    // Backed by a good hand: face-up pip 0-2 (band 0) / 3-6 (band 1); not
    // backed: 0-2 (band 2) / 3-6 (band 3).
    {392, Riesgo, 0, " Esta jugada arriesgada está apoyada por un buen juego."},
    {392, Riesgo, 1, " Aunque estás respaldado porque tienes buenas fichas, es una jugada arriesgada."},
    {392, Riesgo, 2, " Esta jugada arriesgada no está respaldada por un buen juego para ganar la mano, por tanto, es una mala opción."},
    {392, Riesgo, 3, " No estás apoyado por unas buenas fichas y es una jugada arriesgada. Es una mala elección."},
    {392, RiesgoIgualar, 0, " Esta jugada es bastante arriesgada, aunque estaría apoyada por un buen juego."},
    {392, RiesgoIgualar, 1, " Aunque estás respaldado porque tienes buenas fichas, es una jugada bastante arriesgada."},
    {392, RiesgoIgualar, 2, " Esta jugada arriesgada no estaría apoyada por un buen juego, por tanto, es una mala opción."},
    {392, RiesgoIgualar, 3, " No estás respaldado porque no tienes buenas fichas y es una mala jugada. Sería una opción arriesgada."},
    // By the face-up pip 0-3 / 4-6.
    {392, ConFicha, 0, ", pero como tienes sólo una ficha para tapar la salida, tienes un buen juego de {mejorPalo} y no pueden igualar al palo de salida, no sería una mala elección."},
    {392, ConFicha, 1, ", aunque teniendo una sóla ficha para cortarla, un buen juego de {mejorPalo} y la ficha que podría igualar al palo de salida, es una opción a tener en cuenta."},
    // By Azar 0-32 / 33-65 / 66-99.
    {392, PasoA, 0, ", además de que tu compañero pasó a {pasoA}."},
    {392, PasoA, 1, ", teniendo en cuenta que tu compañero pasó a {pasoA}."},
    {392, PasoA, 2, ", además, tu compañero no tenía ficha para jugar y pasaba a {pasoA}."},
};

// Searches this file's table only. Each writer file keeps its own Busca in its unnamed namespace,
// so a code number never picks rows from another file's table.
std::optional<std::string_view> Busca(int codigo, int pieza, int banda) {
  return BuscaRedaccion(Redacciones, codigo, pieza, banda);
}

// The value of field 6 of a move record that marks that move as a pass.
constexpr int16_t Pase = 9;

// Returns the seat that opened end 1 or 2. Any other end number gives 0, which callers treat as no
// opener, and the index stays inside AbridorExtremo.
int16_t Abridor(const FraseOpcion& f, int extremo) {
  return (extremo == 1 || extremo == 2) ? f.juego.con.AbridorExtremo[static_cast<std::size_t>(extremo)] : 0;
}

// True only when a record for move 2 exists and that move was a pass. A missing record counts as
// no pass.
bool SegundaFuePase(const FraseOpcion& f) {
  const Jugada* segunda = RegistroJugada(f.juego.partida, 2);
  return segunda != nullptr && (*segunda)[6] == Pase;
}

void Escribe362(const FraseOpcion& f) {
  // c is how many tiles of the face-up suit the player on turn holds. It selects the Posibilidades
  // wording (1 to 4) and also fills the count.
  const int c = f.FichasDePalo(f.Turno(), f.PaloDeCara());
  // With c = 3 this finds "algunas posibilidades". A count outside 1-4 finds no row, and the
  // opciones slot is then passed with no value.
  const auto opciones = Busca(362, Posibilidades, c);
  // A single tile reads as the double itself: c = 1 gives "sólo esta doble", while c = 2 gives "2
  // fichas".
  const std::string cuantas = c == 1 ? "sólo esta doble" : std::to_string(c) + " fichas";
  // Three wordings, split by Azar at 33 and 66, matching the bands noted over these rows.
  f.Escribe(Busca(362, Texto, Banda(f.Azar(), {33, 66})),
            {{"opciones", opciones ? Valor{std::string(*opciones)} : std::nullopt}, {"cuantasFichas", cuantas}});
}

// The wording is banded by the face-up pip with cut points 2, 4 and 6, so pips 0-1, 2-3, 4-5 and 6
// give bands 0 to 3; a face-up 5 picks band 2. The tile is built from the face-up pip and f.a1,
// and {paloRepite} is built from f.a1 alone.
void Escribe376(const FraseOpcion& f) {
  f.Escribe(Busca(376, Texto, BandaPalo(f.PaloDeCara(), {2, 4, 6})),
            {{"fichaRepite", TextoFicha(f.PaloDeCara(), f.a1)}, {"paloRepite", NombrePalo(f.juego, f.a1)}});
}

void Escribe388(const FraseOpcion& f) {
  const auto& p = f.juego.partida;
  // Gives "la salida" when f.a1 equals the player who opened the hand and "el palo" otherwise, so
  // the text reads, for example, "cortas la salida del contrario".
  const std::string loCortado = f.a1 == p.JugadorSalida ? "la salida" : "el palo";
  f.Escribe(Busca(388, Texto, BandaPalo(f.PaloDeCara(), {2, 4, 6})), {{"loCortado", loCortado}});
  // A positive column 86 adds why the partner is void. A pass at move 2 wins over naming the tile
  // played then. When there is neither a pass nor a record of move 2, nothing is added.
  if (f.Columna(86) > 0) {
    if (SegundaFuePase(f)) {
      f.Continua(Busca(388, FallaPaso, 0));
    } else if (const Jugada* segunda = RegistroJugada(p, 2)) {
      // Fields 4 and 5 of the move record are the two pips used to name the tile played at move 2.
      f.Continua(Busca(388, FallaJugada, 0), {{"fichaSegunda", TextoFicha((*segunda)[4], (*segunda)[5])}});
    }
  }
  // The squaring clause comes only when column 89 is at least 1. The refusal clauses are nested
  // under it, so column 90 alone adds nothing.
  if (f.Columna(89) >= 1) {
    f.Continua(Busca(388, Cuadra, Banda(f.Azar(), {33, 66})));
    // CortoPareja follows only if the Rehuso clause was actually added, because Continua's result
    // gates it through &&. It carries no name and leans on the one just written.
    if (f.Columna(90) >= 1 &&
        f.Continua(Busca(388, Rehuso, Banda(f.Azar(), {50})),
                   {{"nombre", NombreDe(f.juego, f.juego.con.CompaneroSiguiente)}}))
      f.Continua(Busca(388, CortoPareja, 0));
  }
}

// Builds the 392 remark in four parts: who opened the covered end; squaring, or opening an opening
// suit with its risk; the squaring risk or the one-tile case; and the partner's pass at move 2.
void Escribe392(const FraseOpcion& f) {
  Juego& juego = f.juego;
  const auto& con = juego.con;
  const auto& p = juego.partida;
  const int cara = f.PaloDeCara();
  // a is the opener of the end this option covers. It is 0 when unknown or when the end number is
  // not 1 or 2.
  const int16_t a = Abridor(f, con.ExtremoOpcion);
  // Azar is read once, so every Azar-banded clause of this remark uses the same draw.
  const int azar = f.Azar();

  // When the partner is also the hand opener, this branch wins and the DelCompanero wording is not
  // used. DeSalida splits the face-up pip into 0-1, 2-4 and 5-6.
  if (a != 0 && a == p.JugadorSalida) {
    f.Escribe(Busca(392, DeSalida, BandaPalo(cara, {2, 5})), {{"nombre", NombreDe(juego, p.JugadorSalida)}});
  } else if (a != 0 && a == f.Companero()) {
    f.Escribe(Busca(392, DelCompanero, BandaPalo(cara, {2, 4, 6})));
    // A negative column 95 adds who refused the partner's suit. TapoPareja follows only when that
    // clause was added.
    if (f.Columna(95) < 0 &&
        f.Continua(Busca(392, RehusoJugar, Banda(azar, {50})), {{"nombre", NombreDe(juego, con.CompaneroSiguiente)}}))
      f.Continua(Busca(392, TapoPareja, 0));
    // ExtremoOpcion is checked to be 1 or 2 before it indexes ExtremoForzado. A nonzero entry adds
    // Forzado, naming the opener, banded by the covered pip into 0-1, 2-3, 4, 5 and 6.
    if ((con.ExtremoOpcion == 1 || con.ExtremoOpcion == 2) && con.ExtremoForzado[con.ExtremoOpcion] != 0)
      f.Continua(Busca(392, Forzado, BandaPalo(f.PaloTapado(), {2, 4, 5, 6})), {{"nombre", NombreDe(juego, a)}});
  } else {
    // Any other opener, including a = 0, gets the other-rival wording.
    f.Escribe(Busca(392, DelOtro, BandaPalo(cara, {2, 5})), {{"nombre", NombreDe(juego, a)}});
  }

  // banda3 is shared by the Iguala, AbreSalida and PasoA clauses, so Azar 40 gives band 1 to all
  // three.
  const int banda3 = Banda(azar, {33, 66});
  // respaldo plus lado gives the Riesgo band: 0 when backed and 2 when not, plus 0 for pips 0-2
  // and 1 for pips 3-6. Not backed with a face-up 4 gives 2 + 1 = 3. A negative pip counts as lado
  // 1.
  const int respaldo = con.JuegoRespaldado != 0 ? 0 : 2;
  const int lado = (cara >= 0 && cara <= 2) ? 0 : 1;
  // Squaring wins over opening an opening suit. The Iguala sentence says whether the other end was
  // opened by the hand opener or only played.
  if (cara == f.PaloOtroExtremo()) {
    const std::string dePalo =
        Abridor(f, con.OtroExtremo) == p.JugadorSalida ? "palo de salida de " : "palo jugado por ";
    f.Escribe(Busca(392, Iguala, banda3), {{"dePalo", dePalo}});
  } else if (f.EsPipDeSalida(cara)) {
    f.Continua(Busca(392, AbreSalida, banda3));
    f.Escribe(Busca(392, Riesgo, respaldo + lado));
  }

  // Column 94 takes precedence over column 93, so the squaring-risk sentence and the one-tile
  // clause never appear together. ConFicha splits the face-up pip at 4 and names the suit at
  // PalosOrdenados[1].
  if (f.Columna(94) != 0) {
    f.Escribe(Busca(392, RiesgoIgualar, respaldo + lado));
  } else if (f.Columna(93) != 0) {
    f.Continua(Busca(392, ConFicha, BandaPalo(cara, {4})), {{"mejorPalo", NombrePalo(juego, con.PalosOrdenados[1])}});
  }

  // The pass clause is added only when the covered end was not opened by the hand opener and move
  // 2 was a pass. It stops if no opening record is found.
  if (a != p.JugadorSalida && SegundaFuePase(f)) {
    const Jugada* salida = f.Salida();
    if (salida == nullptr) return;
    // A nonzero field 19 of the opening record gives "ese palo de salida", and zero gives "los dos
    // palos de la salida".
    const std::string pasoA = (*salida)[19] != 0 ? "ese palo de salida" : "los dos palos de la salida";
    f.Continua(Busca(392, PasoA, banda3), {{"pasoA", pasoA}});
  }
}

}  // namespace

// Returns true for each code this file handles, even when a lookup finds nothing and nothing is
// written. Returning false tells the caller the code is not one of these.
bool EscribeCuartaJugada(const FraseOpcion& f) {
  switch (f.codigo) {
    case 362:
      Escribe362(f);
      return true;
    case 367:
      // fichaIgualar is the tile joining the face-up pip with the other end's pip.
      f.Escribe(Busca(367, Texto, Banda(f.Azar(), {33, 66})),
                {{"fichaIgualar", TextoFicha(f.PaloDeCara(), f.PaloOtroExtremo())}});
      return true;
    case 376:
      Escribe376(f);
      return true;
    case 380:
      // Four wordings, split by Azar at 25, 50 and 75; Azar 60 gives band 2.
      f.Escribe(Busca(380, Texto, Banda(f.Azar(), {25, 50, 75})));
      return true;
    case 388:
      Escribe388(f);
      return true;
    case 392:
      Escribe392(f);
      return true;
    default:
      return false;
  }
}

}  // namespace quirvano
