// Conclusions from the fifth play of the hand on: the decisive reasons (a
// player down to his last tile, the last mixed tile of a suit, making a
// side's leader pass) and, when none applies, the suit, double or void that
// tips the choice.

#include <string>

#include "engine/fichas.h"
#include "tutor/comenta_opcion.h"
#include "tutor/escritores_conclusiones.h"

namespace quirvano {

namespace {

// Pieces of a code: its sentence or ending, and the openings some choose.
enum : int16_t {
  // Band numbers under Texto count from 0, and each code needs one entry for every band its band
  // function can return.
  Texto = 0,
  // Under Apertura the band number picks an opening variant, not an Azar or pip band; the code's
  // writer passes that index on its own.
  Apertura = 1,
  Rival = 2,      // 618: the last tile is an opponent's
  Companero = 3,  // 623: the partner keeps the last mixed tile
  EsMano = 4,     // 623: and he leads the pair
};

// Each entry is keyed by code, piece and band, and all three must match for a lookup to find its
// text. Braced names are placeholders filled when the sentence is written, either from the
// per-call fills below or by FraseConclusion itself. Bands must cover every value the chosen band
// function returns: 623 Texto needs bands 0-6 because Septimos yields seven bands, while 628 needs
// 0-4 for its four edges. A missing triple makes the lookup come back empty, and no sentence is
// written.
constexpr Redaccion Redacciones[] = {
    // By the covered pip 0-2 / 3-4 / 5-6.
    {601, Texto, 0, "Con ese juego tan bueno de {nombreCara} deberías {abrir} la mano a ese palo."},
    {601, Texto, 1, "Tienes un magnífico juego de {nombreCara}, por lo que deberías {abrir} el juego a ese palo."},
    {601, Texto, 2, "Deberías {abrir} la mano al palo de {nombreCara} porque tienes un magnífico juego de ese palo."},

    // By the face-up pip 0-1 / 2-3 / 4-6.
    {602, Texto, 0, "Doblándote a {nombreTapado} soltarías una ficha que, en caso contrario, te ahorcarías tú mismo al jugar la otra opción que tienes."},
    {602, Texto, 1, "Jugando la doble de {nombreTapado} evitarías ahorcártela tú mismo con la otra opción de juego que tienes."},
    {602, Texto, 2, "Si te doblas a {nombreTapado} soltarías una ficha que no podrías colocar posteriormente porque te la ahorcarías tú mismo con tu otra opción de juego."},

    {603, Texto, 0, "Doblándote a {nombreTapado} soltarías una ficha que te puede costar más trabajo jugarla posteriormente. Además, no hay otra opción que destaque substancialmente sobre esta."},
    {603, Texto, 1, "Ninguna otra ficha destaca especialmente sobre la doble de {nombreTapado}, por tanto, jugándola soltarías una ficha que te podría costar más trabajo colocarla en un turno posterior."},
    {603, Texto, 2, "Como no hay ninguna ficha que destaque especialmente sobre la {numeroTapado} doble, si te doblas a {nombreTapado} soltarías una ficha alta que te costaría más trabajo colocarla posteriormente."},

    {605, Texto, 0, "No hay ninguna opción que parezca que vaya a ser trascendental para el juego. Deberías jugar el {ficha}, ya que con esta ficha no quedarías a fallo del palo que abres ni pondrías de cara un palo fuerte de la pareja contraria."},
    {605, Texto, 1, "Deberías evitar quedar a fallo del palo que pones de cara jugando el {ficha}, ya que ninguna de las posibles opciones parece ser trascendental para el desarrollo de esta mano. Además no abres un palo fuerte de los contrarios."},
    {605, Texto, 2, "Al no haber ninguna opción que pueda influir fundamentalmente en el desarrollo de la mano, deberías colocar el {ficha}, ya que esta opción no abre un palo fuerte de los oponentes ni te deja a fallo del palo que pones de cara."},

    // By the covered pip 0-2 / 3-4 / 5-6.
    {606, Texto, 0, "Como el juego de {nombreCara} parece que es el más favorable, deberías abrir la mano a ese palo."},
    {606, Texto, 1, "Parece que vuestro juego más fuerte podría ser el de {nombreCara}, por lo que deberías abrir el juego a ese palo."},
    {606, Texto, 2, "Deberías poner de cara el palo de {nombreCara} porque tienes más posibilidades con ese palo que con otro."},

    // By the face-up pip 0-1 / 2-3 / 4-6.
    {607, Texto, 0, "Deberías jugar el {ficha} y así evitarías poner de cara un palo fuerte de los contrarios, ya que ninguna de las posibles opciones parece ser trascendental para el desarrollo de esta mano."},
    {607, Texto, 1, "Al no haber ninguna opción que pueda influir fundamentalmente en el desarrollo de la mano, deberías colocar el {ficha}, ya que con esta opción no abres un palo fuerte de la pareja contraria."},
    {607, Texto, 2, "No hay ninguna opción que destaque especialmente sobre el resto. Deberías jugar el {ficha}, ya que con esta ficha no abres un palo fuerte del contrario."},

    {608, Texto, 0, "No hay ninguna opción que parezca que vaya a ser especialmente influyente para tu juego. Deberías jugar el {ficha}, ya que con esta ficha no quedarías a fallo del palo que abres."},
    {608, Texto, 1, "Deberías evitar quedar a fallo del palo que pones de cara jugando el {ficha}, ya que ninguna de las posibles opciones parece ser especialmente significativa para el desarrollo de esta mano."},
    {608, Texto, 2, "Al no haber ninguna opción que pueda influir fundamentalmente en el desarrollo de la mano, deberías colocar el {ficha}, ya que esta opción no te dejaría a fallo del palo que abre."},

    {609, Texto, 0, "Coloca el {ficha} para abrir el palo del que tienes más fichas, porque ninguna opción destaca especialmente sobre las demás ni parece que vaya a ser trascendental para el desarrollo del juego."},
    {609, Texto, 1, "Como ninguna opción parece ser trascendental para el juego ni destaca especialmente sobre las demás, deberías abrir el palo del que tienes más fichas poniendo en juego el {ficha}."},
    {609, Texto, 2, "Al no haber ninguna opción que destaque sobre las demás ni que pueda influir fundamentalmente en el desarrollo de la mano, deberías colocar el {ficha}, ya que abres el palo del que tienes más fichas."},

    {610, Texto, 0, "Deberías optar por {abrir} el juego a {nombreCara}, que parece un palo con posibilidades para vuestra pareja."},
    {610, Texto, 1, "Deberías {abrir} el juego a {nombreCara} que parece un palo prometedor para el posterior desarrollo de esta mano."},
    {610, Texto, 2, "Podrías {abrir} el juego al palo de {nombreCara}, ya que parece que puede ser positivo en el juego de vuestra pareja."},

    {611, Texto, 0, ", además, soltarías una doble que te podría costar más trabajo colocarla posteriormente."},
    {611, Texto, 1, ", además de librarte de una ficha que te podría costar más trabajo jugarla en un turno posterior."},
    {611, Texto, 2, ", y también sueltas una ficha doble alta bastante incómoda."},

    {612, Texto, 0, "Deberías jugar el {ficha} y así evitarías dar entrada para que pongan de cara un palo fuerte de los contrarios, ya que ninguna de las opciones parece ser trascendental para el desarrollo de esta mano."},
    {612, Texto, 1, "Al no haber ninguna opción que pueda influir fundamentalmente en el desarrollo de la mano, deberías colocar el {ficha}, ya que con esta opción no darías la entrada para que pudieran abrir un palo fuerte de la pareja contraria."},
    {612, Texto, 2, "No hay ninguna opción que destaque especialmente sobre el resto. Deberías jugar el {ficha}, ya que con esta ficha no das la entrada para que puedan abrir un palo fuerte de los contrarios."},

    // By Azar 0-32 / 33-65 / 66-99.
    {613, Apertura, 0, "La opción más favorable sería jugar la {ficha}"},
    {613, Texto, 0, ", con la que abres el palo de {nombreCara} para que tu compañero gane la mano con la {ultimaCompanero}."},
    {613, Texto, 1, ", para abrir el palo de {nombreCara} y que tu compañero gane la mano con la {ultimaCompanero}."},
    {613, Texto, 2, ", porque vas a abrir el palo de {nombreCara} para que tu compañero pueda ganar la mano con la {ultimaCompanero}."},

    {614, Texto, 0, "Deberías jugar la {ficha} porque dejarías en ambos extremos de la cadena {mismoPalo} de la última ficha de tu compañero ({ultimaCompanero}), y te asegurarías de que ganara la mano."},
    {614, Texto, 1, "Si juegas la {ficha} dejas en los extremos de la cadena {mismoPalo} de la última ficha de tu compañero ({ultimaCompanero}), permitiendo que gane seguro esta mano."},
    {614, Texto, 2, "Si juegas la {ficha}, como tu compañero tiene sólo una ficha con {mismoPalo} que los que quedarían en la cadena ({ultimaCompanero}), conseguirías que ganara seguro la mano."},

    {615, Texto, 0, "Deberías jugar la {ficha} porque, tenga la que tenga tu compañero, seguro que pondría su última ficha para ganar la mano con total seguridad."},
    {615, Texto, 1, "Si juegas la {ficha} cubres las {cuantas} posibles fichas que podría tener tu compañero, permitiendo que gane seguro esta mano."},
    {615, Texto, 2, "Si juegas la {ficha}, como las {cuantas} posibles fichas que podrían ser la última de tu compañero entrarían con el palo que abres, conseguirías que ganara seguro la mano."},

    {616, Texto, 0, "Doblándote a {nombreTapado} dejarías abiertos los mismos palos de los extremos de la cadena y, como a tu compañero le queda la ficha que coincide con esos palos ({ultimaCompanero}), te asegurarías de que ganara la mano con total seguridad."},
    {616, Texto, 1, "Si te doblas a {nombreTapado} dejas igual los extremos de la cadena, permitiendo que tu compañero gane la mano porque la ficha que le queda coincide con esos mismos palos ({ultimaCompanero})."},
    {616, Texto, 2, "Tu compañero tiene sólo una ficha, cuyos dos palos coinciden con los de los extremos de la cadena ({ultimaCompanero}). Doblándote a {nombreTapado} dejarías abiertos esos palos para que tu compañero gane seguro la mano."},

    // The opening as the first conclusion, or after others.
    {618, Apertura, 0, "La opción más favorable sería jugar la {ficha}, ya que "},
    {618, Apertura, 1, "Además, "},
    // By Azar 0-32 / 33-65 / 66-99.
    {618, Texto, 0, "dejas abierto el palo de {nombreCara} para que tu compañero gane la mano con el {ultimaCompanero}."},
    {618, Texto, 1, "vas a dejar abierto el palo de {nombreCara} y tu compañero va a ganar la mano con el {ultimaCompanero}."},
    {618, Texto, 2, "esta ficha deja abierto el palo de {nombreCara} para que pueda ganar la mano tu compañero con el {ultimaCompanero}."},
    {618, Rival, 0, "tapas el palo de {nombreTapado} y evitas que {rival} gane la mano con el {ultimaRival}."},
    {618, Rival, 1, "vas a cortar el palo de {nombreTapado} y {rival} no podrá ganar la mano con el {ultimaRival}."},
    {618, Rival, 2, "esta ficha corta el palo de {nombreTapado} para que {rival} no pueda ganar la mano con el {ultimaRival}."},

    {620, Apertura, 0, "Deberías jugar el {ficha}"},
    {620, Texto, 0, ", porque si {siguiente} tiene el {fichaSiguiente}, al jugarlo le daría la victoria a tu compañero que ganaría con el {ultimaCompanero}."},
    {620, Texto, 1, " y esperar que {siguiente} juegue el {fichaSiguiente}, si lo tiene, para que tu compañero gane la mano colocando el {ultimaCompanero}."},
    {620, Texto, 2, ", porque {siguiente} puede tener el {fichaSiguiente} y, si lo juega, tu compañero ganaría la mano con el {ultimaCompanero}."},

    {621, Apertura, 0, "Debes jugar el {ficha}"},
    {621, Texto, 0, ", porque {siguiente} tiene la ficha {fichaSiguiente} y, si la juega, le daría la victoria a tu compañero que ganaría con el {ultimaCompanero}."},
    {621, Texto, 1, ", para ver si {siguiente} coloca el {fichaSiguiente} y tu compañero gana la mano jugando el {ultimaCompanero}."},
    {621, Texto, 2, ", porque {siguiente} tiene el {fichaSiguiente} y, si lo juega, tu compañero ganaría la mano colocando el {ultimaCompanero}."},

    // The player keeps the last mixed tile as his pair's leader, as its
    // other player, or leaves it to the partner.
    {623, Apertura, 0, "Al ser el jugador mano de vuestra pareja, deberías colocar la {ficha}"},
    {623, Apertura, 1, "Deberías jugar la {ficha}"},
    {623, Apertura, 2, "Deberías optar por el {ficha}"},
    // By Azar 0-14 / 15-29 / 30-39 / 40-54 / 55-69 / 70-84 / 85-99.
    {623, Texto, 0, " y te quedarías con la firme del palo de {nombreCara}."},
    {623, Texto, 1, ", porque te quedas con la firme del palo de {nombreCara}."},
    {623, Texto, 2, ", porque te quedarías con la firme de {nombreCara}."},
    {623, Texto, 3, " para quedarte con la firme del palo de {nombreCara}."},
    {623, Texto, 4, " y quedarte con la última ficha del palo de {nombreCara}."},
    {623, Texto, 5, " y quedarte tú con la firme del palo de {nombreCara}."},
    {623, Texto, 6, " porque te quedarías con la última ficha del palo de {nombreCara}."},
    {623, Companero, 0, ", porque dejarías con la firme del palo de {nombreCara} a tu compañero."},
    {623, Companero, 1, ", porque dejas a tu compañero con la firme del palo de {nombreCara}."},
    {623, Companero, 2, " para que tu compañero se quedara con la firme de {nombreCara}."},
    {623, Companero, 3, " para dejar a tu compañero con la firme del palo de {nombreCara}."},
    {623, Companero, 4, " y que tu compañero se quede con la última ficha del palo de {nombreCara}."},
    {623, Companero, 5, " y dejar con la firme del palo de {nombreCara} a tu compañero."},
    {623, Companero, 6, " porque dejarías con la última ficha del palo de {nombreCara} a tu compañero."},
    {623, EsMano, 0, ", ya que él es el mano de vuestra pareja."},

    {625, Apertura, 0, "Deberías jugar el {ficha}"},
    // By Azar 0-14 / 15-29 / 30-39 / 40-54 / 55-69 / 70-84 / 85-99.
    {625, Texto, 0, ", porque {harias} pasar a {manoContraria} que es el jugador mano de la pareja oponente y del juego actual."},
    {625, Texto, 1, " para {intentar}hacer pasar a {manoContraria}, mano de la pareja contraria y del juego actual."},
    {625, Texto, 2, " ya que {harias} pasar a {manoContraria}, que es el jugador mano de la pareja oponente y del juego actual."},
    {625, Texto, 3, " para {intentar}hacer pasar al jugador mano de la pareja contraria y del juego actual, que es {manoContraria}."},
    {625, Texto, 4, " para {intentar}hacer que pase el jugador mano actual, que es {manoContraria}."},
    {625, Texto, 5, " para {intentar}hacer pasar al jugador mano de la pareja oponente y de este juego, que es {manoContraria}."},
    {625, Texto, 6, ", ya que {harias} que pasara {manoContraria}, jugador mano de la pareja contraria y del juego actual."},

    {626, Apertura, 0, "Podrías colocar el {ficha}"},
    // By Azar 0-32 / 33-65 / 66-99.
    {626, Texto, 0, ", porque evitarías la otra opción que podría hacer pasar a tu compañero {manoPareja} que es el jugador mano de tu pareja{remate}"},
    {626, Texto, 1, " para no elegir otra opción que podría hacerle daño a tu compañero {manoPareja}, jugador mano de vuestra pareja{remate}"},
    {626, Texto, 2, " para evitar jugar otra opción que podría molestar a {manoPareja}, que es el jugador mano de vuestra pareja{remate}"},

    {628, Apertura, 0, "Deberías jugar el {ficha}"},
    // By Azar 0-19 / 20-39 / 40-59 / 60-79 / 80-99.
    {628, Texto, 0, " para tapar {elTapado} y que no pueda hacerle daño a {manoPareja}, que es el jugador mano de vuestra pareja."},
    {628, Texto, 1, " y cortar {elTapado} que podría hacer pasar a tu compañero, el jugador mano de vuestra pareja."},
    {628, Texto, 2, " y así cortarías {elTapado} para evitar que pudiera hacer pasar a tu compañero, el jugador mano de vuestra pareja."},
    {628, Texto, 3, " porque tapas el palo de {nombreTapado}, que podría hacer pasar a tu compañero, el jugador mano de vuestra pareja."},
    {628, Texto, 4, " porque así taparías el palo de {nombreTapado}, que puede hacer pasar a tu compañero, que es el jugador mano de vuestra pareja."},

    {629, Apertura, 0, "Puedes elegir el {ficha}"},
    // By Azar 0-24 / 25-49 / 50-74 / 75-99.
    {629, Texto, 0, ", ya que esta ficha no corta {elOtro} de la rama opuesta que es un palo molesto para el mano contrario."},
    {629, Texto, 1, " para dejar abierto en el otro lado de la cadena {elOtro} que podría hacerle daño al jugador mano contrario {manoContraria}."},
    {629, Texto, 2, " y así dejarías intacto el palo de {nombreOtro} del otro extremo de la cadena para molestar el juego del mano de la pareja contraria."},
    {629, Texto, 3, " porque no tapas el palo de {nombreOtro} del otro lado de la cadena, que podría hacer pasar a {manoContraria}, el mano de la pareja oponente."},
};

// Binds the shared lookup to this file's table, so every writer below searches only Redacciones.
std::optional<std::string_view> Busca(int codigo, int pieza, int banda) {
  return BuscaRedaccion(Redacciones, codigo, pieza, banda);
}

// Returns false when the table has no text for the code, piece and band, or when
// FraseConclusion::Escribe fails. The switch below ignores this result.
bool Escribe(const FraseConclusion& f, int pieza, int banda, const Relleno& propios = {}) {
  const auto plantilla = Busca(f.codigo, pieza, banda);
  return plantilla && f.Escribe(*plantilla, propios);
}

// One sentence made of the code's opening and the ending of its band.
bool EscribeConApertura(const FraseConclusion& f, int apertura, int pieza, int banda,
                        const Relleno& propios = {}) {
  // The opening and the ending are joined before filling, so placeholders in either half, such as
  // {ficha} in the opening, are filled in one pass with the same values.
  const auto inicio = Busca(f.codigo, Apertura, apertura);
  const auto final = Busca(f.codigo, pieza, banda);
  // Both halves must exist. If either lookup is empty, nothing is written, not even the half that
  // was found.
  return inicio && final && f.Escribe(std::string(*inicio) + std::string(*final), propios);
}

// Three bands from Azar with edges 33 and 66. For example, Azar 40 is past 33 but below 66, so it
// gives band 1.
int Tercios(const FraseConclusion& f) { return Banda(f.Azar(), {33, 66}); }
// Seven bands from Azar with edges 15, 30, 40, 55, 70 and 85. For example, Azar 35 lies between 30
// and 40, so it gives band 2, and Azar 90 gives band 6.
int Septimos(const FraseConclusion& f) { return Banda(f.Azar(), {15, 30, 40, 55, 70, 85}); }
// By the face-up pip 0-1 / 2-3 / 4-6, or the covered pip 0-2 / 3-4 / 5-6.
int PorCara(const FraseConclusion& f) { return BandaPalo(f.juego.con.PaloDeCara, {2, 4}); }
// Edges 3 and 5 split the covered pip into 0-2, 3-4 and 5-6. For example, a covered four gives
// band 1.
int PorTapado(const FraseConclusion& f) { return BandaPalo(f.juego.con.PaloTapado, {3, 5}); }

// The seat whose turn it is; the conclusions are written for this player.
int16_t Turno(const FraseConclusion& f) { return f.juego.partida.JugadorTurno; }
int16_t CompaneroDelTurno(const FraseConclusion& f) {
  const int16_t j = Turno(f);
  // Only seats 1-4 are looked up in the partner table. Any other turn value gives 0, which
  // UltimaDe then treats as unknown, so no partner tile is named.
  return (j >= 1 && j <= 4) ? f.juego.tablas.Companero[static_cast<std::size_t>(j)] : 0;
}

// A seat's known last tile, higher pip first; nothing when it is not known.
Valor UltimaDe(const FraseConclusion& f, int jugador) {
  // Seats outside 1-4 give no value, so the placeholder gets nothing rather than reading outside
  // UltimaFicha.
  if (jugador < 1 || jugador > 4) return std::nullopt;
  const int16_t ficha = f.juego.con.UltimaFicha[static_cast<std::size_t>(jugador)];
  // Tile numbers run 1-28 for the full double-six set. Anything else, including 0, means the last
  // tile is not known.
  if (ficha < 1 || ficha > 28) return std::nullopt;
  // The higher pip is passed first, so a tile with a five and a two is always named five-two,
  // whichever way it is stored.
  return TextoFicha(HallaPaloMayor(ficha), HallaPaloMenor(ficha));
}

// "igualar" when the play leaves both ends showing the same pip.
Valor Abrir(const FraseConclusion& f) {
  // When the face-up pip equals the pip at the other end, the play squares the chain, and the
  // templates read "igualar" instead of "abrir".
  return std::string(f.juego.con.PaloDeCara == f.juego.con.PaloOtroExtremo ? "igualar" : "abrir");
}

// The number word with its article: "la blanca", "el cinco".
Valor ConArticulo(const FraseConclusion& f, int palo) {
  // The article follows the grammatical gender of the number word that Genero chooses for the pip.
  // If the article or the number word is missing, the whole value is empty.
  const Valor articulo = Genero(palo, "la ", "el ");
  const Valor numero = NombreNumero(f.juego, palo);
  if (!articulo || !numero) return std::nullopt;
  return *articulo + *numero;
}

// 618: the tile that lets someone go out, left open for the partner or
// covered against an opponent.
void UltimaConocida(const FraseConclusion& f) {
  // Column 217 holds the seat whose last tile is known.
  const int16_t quien = f.Columna(217);
  const int16_t companero = CompaneroDelTurno(f);
  // Opening 0 starts the sentence ("La opción más favorable…, ya que") when this is the only
  // conclusion. Otherwise opening 1 ("Además, ") attaches it to the sentences already given.
  const int apertura = f.juego.analisis.NumConclusiones == 1 ? 0 : 1;
  // The partner is checked first. If his seat matches, the suit is left open for him, and his last
  // tile fills the ending.
  if (quien == companero) {
    EscribeConApertura(f, apertura, Texto, Tercios(f), {{"ultimaCompanero", UltimaDe(f, companero)}});
  } else if (quien >= 1 && quien <= 4 && quien != Turno(f)) {
    EscribeConApertura(f, apertura, Rival, Tercios(f),
                       {{"rival", NombreDe(f.juego, quien)}, {"ultimaRival", UltimaDe(f, quien)}});
  }
}

// 620 and 621: the next player may open the way for the partner.
void AbreCamino(const FraseConclusion& f) {
  // Codes 620 and 621 share their fills and differ only in their texts. Columns 221 and 222 give
  // the two pips of the tile the next player may hold.
  EscribeConApertura(f, 0, Texto, Tercios(f),
                     {{"siguiente", NombreDe(f.juego, f.juego.con.JugadorSiguiente)},
                      {"fichaSiguiente", TextoFicha(f.Columna(221), f.Columna(222))},
                      {"ultimaCompanero", UltimaDe(f, CompaneroDelTurno(f))}});
}

// 623: who keeps the last mixed tile of the face-up suit.
void Firme(const FraseConclusion& f) {
  const int16_t manoPareja = f.juego.con.ManoPareja;
  // Column 216 holds the seat that keeps the last mixed tile. When that is the player, opening 0
  // adds that he leads the pair when he does, and opening 1 is the plain opening.
  if (f.Columna(216) == Turno(f)) {
    EscribeConApertura(f, manoPareja == Turno(f) ? 0 : 1, Texto, Septimos(f));
    return;
  }
  // Otherwise the partner keeps the tile, and opening 2 goes with the Companero endings. The
  // EsMano tail is added only when that sentence was actually written and the partner leads the
  // pair.
  if (EscribeConApertura(f, 2, Companero, Septimos(f)) && manoPareja == CompaneroDelTurno(f)) {
    if (const auto fin = Busca(623, EsMano, 0)) f.Continua(*fin);
  }
}

// 625: the opposing leader made to pass, surely or perhaps.
void PasaContrario(const FraseConclusion& f) {
  // The pass is sure only when column 126 is positive and column 212 names the next player.
  // Otherwise the text softens it to "podrías hacer" and "intentar ".
  const bool seguro = f.Columna(126) > 0 && f.Columna(212) == f.juego.con.JugadorSiguiente;
  // "intentar " keeps its trailing space because the templates write "{intentar}hacer". An empty
  // value then reads "hacer" with no gap.
  EscribeConApertura(f, 0, Texto, Septimos(f),
                     {{"harias", std::string(seguro ? "harías" : "podrías hacer")},
                      {"intentar", std::string(seguro ? "" : "intentar ")},
                      {"manoContraria", NombreDe(f.juego, f.juego.con.ManoContraria)}});
}

}  // namespace

// Picks the texts, band and fills for each code from 601 to 629. Any handled code returns true,
// even when no sentence could be written. Only codes not listed here return false.
bool EscribeConclusionTardia(const FraseConclusion& f) {
  const auto& con = f.juego.con;
  switch (f.codigo) {
    case 601:
      // The 601 bands go by the covered pip, as noted in the table. {abrir} becomes "igualar" when
      // the play squares the chain.
      Escribe(f, Texto, PorTapado(f), {{"abrir", Abrir(f)}});
      return true;
    case 602:
    case 605:
    case 607:
    case 608:
    case 609:
    case 612:
      // These codes pass no fills of their own. Any placeholder in their texts, such as {ficha} or
      // {nombreTapado}, must be filled by FraseConclusion::Escribe.
      Escribe(f, Texto, PorCara(f));
      return true;
    case 603:
      // Only the band-2 text of 603 uses {numeroTapado}, but the fill is passed for every band.
      Escribe(f, Texto, PorCara(f), {{"numeroTapado", NombreNumero(f.juego, con.PaloTapado)}});
      return true;
    case 606:
      Escribe(f, Texto, PorTapado(f));
      return true;
    case 610:
      Escribe(f, Texto, PorCara(f), {{"abrir", Abrir(f)}});
      return true;
    case 611:
      // The 611 texts begin with a comma and carry no opening. They are appended with Continua to
      // the sentence before them instead of starting a new one.
      if (const auto fin = Busca(611, Texto, PorCara(f))) f.Continua(*fin);
      return true;
    case 613:
      EscribeConApertura(f, 0, Texto, Tercios(f),
                         {{"ultimaCompanero", UltimaDe(f, CompaneroDelTurno(f))}});
      return true;
    case 614:
      // Column 219 equal to 1 gives the singular "el mismo palo". Any other value gives the
      // plural.
      Escribe(f, Texto, Tercios(f),
              {{"mismoPalo", std::string(f.Columna(219) == 1 ? "el mismo palo" : "los mismos palos")},
               {"ultimaCompanero", UltimaDe(f, CompaneroDelTurno(f))}});
      return true;
    case 615:
      // Column 220 is the count of tiles the partner may hold, written as a number word.
      Escribe(f, Texto, Tercios(f), {{"cuantas", NombreNumero(f.juego, f.Columna(220))}});
      return true;
    case 616:
      Escribe(f, Texto, Tercios(f), {{"ultimaCompanero", UltimaDe(f, CompaneroDelTurno(f))}});
      return true;
    case 618:
      UltimaConocida(f);
      return true;
    case 620:
    case 621:
      AbreCamino(f);
      return true;
    case 623:
      Firme(f);
      return true;
    case 625:
      PasaContrario(f);
      return true;
    case 626:
      // {remate} ends the sentence. When the pair's leader is also the leader of the current hand,
      // it adds " y del juego actual."; otherwise it adds only the full stop.
      EscribeConApertura(f, 0, Texto, Tercios(f),
                         {{"manoPareja", NombreDe(f.juego, con.ManoPareja)},
                          {"remate", std::string(con.ManoPareja == con.ManoActual ? " y del juego actual." : ".")}});
      return true;
    case 628:
      // Four edges give five bands. For example, Azar 45 lies between 40 and 60 and gives band 2.
      EscribeConApertura(f, 0, Texto, Banda(f.Azar(), {20, 40, 60, 80}),
                         {{"elTapado", ConArticulo(f, con.PaloTapado)},
                          {"manoPareja", NombreDe(f.juego, con.ManoPareja)}});
      return true;
    case 629:
      // Three edges give four bands. For example, Azar 75 is not below 75, so it gives band 3.
      EscribeConApertura(f, 0, Texto, Banda(f.Azar(), {25, 50, 75}),
                         {{"elOtro", ConArticulo(f, con.PaloOtroExtremo)},
                          {"manoContraria", NombreDe(f.juego, con.ManoContraria)},
                          {"nombreOtro", NombrePalo(f.juego, con.PaloOtroExtremo)}});
      return true;
    default:
      return false;
  }
}

}  // namespace quirvano
