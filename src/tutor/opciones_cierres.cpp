// Remarks on the remaining tiles of a suit, the doubles to play or keep, and
// the closings: who is left with the last mixed tiles, a double that makes
// everyone pass or risks being hanged, the firme given away, a block opened
// to the holder of the closing tile, and the tile that closes its own suit.

#include <string>

#include "engine/fichas.h"
#include "engine/final_mano.h"
#include "player/poseedor.h"
#include "tutor/escritores_opciones.h"

namespace quirvano {

namespace {

// Piece numbers form the second key of Redacciones. Texto is a whole remark. The others are
// fragments that a remark is built from, or alternative wordings of the same code.
enum : int16_t {
  Texto = 0,
  AdemasDoble,     // 451's continuation
  SinSeguro,       // 480 and 483 with no sure holder, by Azar 0-24 / 25-49 / 50-74 / 75-99
  ConSeguro,       // with a sure holder
  UltimaDelPalo,   // 490 piece 1, the last tile of the suit, by Azar in seven bands
  UltimaMixta,     // 490 piece 1, the last mixed tile
  Cierras,         // 490 piece 2, by the same bands
  LlaveDoble,      // 490 piece 3, by the pip covered 0-1 / 2-3 / 4-5 / 6
  TeAhorcas,       // 490 piece 4, the player's own double, by the face-up pip
  AhorcasCompanero,
  AhorcasRival,
  AhorcasNadie,
  TeDoblas,        // 490 piece 5, by the face-up pip 0-2 / 3-4 / 5-6
  FaltaDoble,      // 490 piece 5, by the pip covered 0-2 / 3-4 / 5-6
  FaltaDobleDe,    // the same with the holder after it
  SinSumar,        // 487 where the winners do not score, by the pip covered
};

// Each row is keyed by code, piece and band, and holds a template whose braced names Escribe fills
// from the pairs it is given. 487 SinSumar has no rows for bands 1 and 3. Piece 1 and Cierras rows
// that share a band fit together: bands 0, 2, 5 and 6 of piece 1 leave the sentence open, and the
// Cierras row of the same band continues it.
constexpr Redaccion Redacciones[] = {
    // By the face-up pip 0-2 / 3-4 / 5-6.
    {450, Texto, 0, "Dejarías con las {cuantas} últimas fichas mixtas de este palo a {jugador}{final}"},
    {450, Texto, 1, "Dejas a {jugador} con las {cuantas} últimas fichas mixtas de este palo{final}"},
    {450, Texto, 2, "Dejarías con las {cuantas} últimas fichas mixtas del palo de {nombreCara} a {jugador}{final}"},

    {451, Texto, 0, "Dejarías con las {cuantas} últimas fichas mixtas de este palo a la pareja contraria."},
    {451, Texto, 1, "Dejas a la pareja contraria con las {cuantas} últimas fichas mixtas de este palo."},
    {451, Texto, 2, "Dejarías con las {cuantas} últimas fichas mixtas del palo de {nombreCara} a la pareja contraria."},
    {451, AdemasDoble, 0, ", además de la doble."},

    // By the face-up pip.
    {456, Texto, 0, "Si te doblas pasarán todos, luego puedes jugar una de las dos mixtas."},
    {456, Texto, 1, "Antes de jugar una mixta, dóblate y haz pasar a todos."},
    {456, Texto, 2, "Juega esta doble mejor que una mixta para que pasen todos los jugadores."},
    {456, Texto, 3, "Si la juegas y te doblas, pasarán todos y luego jugarás una mixta."},
    {456, Texto, 4, "Juega esta doble para que pasen todos los jugadores y, después, juegas una de las mixtas."},
    {456, Texto, 5, "Puedes doblarte para que pasen todos y luego jugar una mixta."},
    {456, Texto, 6, "Jugando esta doble pasarán todos los demás jugadores y luego podrás jugar una de las fichas mixtas."},

    {457, Texto, 0, "Deberías doblarte porque corres el riesgo de que te la ahorquen."},
    {457, Texto, 1, "Si no te doblas pueden ahorcártela."},
    {457, Texto, 2, "Corres el riesgo de que te la ahorquen si no te doblas."},
    {457, Texto, 3, "Es probable que te ahorquen esta doble si no la juegas."},
    {457, Texto, 4, "Es muy probable que, si no la juegas, te la ahorquen."},
    {457, Texto, 5, "Jugando esta doble evitarías su posible ahorcamiento."},
    {457, Texto, 6, "Si no te doblas es muy probable que te la ahorquen."},

    // By Azar 0-24 / 25-49 / 50-74 / 75-99.
    {463, Texto, 0, "Como parece que {jugador} no tiene {nombreOtro} te puede ahorcar la doble de {nombreCara} con la firme de ese palo."},
    {463, Texto, 1, "Parece que {jugador} no tiene {nombreOtro} y, como tiene la firme de {nombreCara}, te va a ahorcar la doble."},
    {463, Texto, 2, "Dado que {jugador} parece que no tiene {nombreOtro} y, en cambio, tiene la firme de {nombreCara}, te ahorcaría tu doble al jugar esa firme."},
    {463, Texto, 3, "Parece que {jugador} falla al palo de {nombreOtro}, por tanto, tendría que jugar la firme de {nombreCara} y te ahorcaría tu doble."},
    {464, Texto, 0, "Si la juegas y te quedas sólo con la doble, te la pueden ahorcar al poner la firme de {nombreCara}."},
    {464, Texto, 1, "Como darías la firme y te quedarías con la doble de ese palo, te la podrían ahorcar."},
    {464, Texto, 2, "Si te quedas con la doble, al dar la firme de ese palo a otro jugador, te la pueden ahorcar."},
    {464, Texto, 3, "Esta ficha te dejaría sólo con la doble de {nombreCara} y te la podrían ahorcar con la firme de ese palo."},

    // By the face-up pip.
    {470, Texto, 0, "Procura no jugarla para poder utilizarla cuando no puedas o no te convenga jugar por el otro extremo."},
    {470, Texto, 1, "Evita jugar esta doble y guárdala para cuando no tengas ficha para jugar por el otro extremo o no te convenga jugar por ese lado."},
    {470, Texto, 2, "Guarda esta doble porque puedes necesitarla cuando no tengas ficha o no te convenga jugar por la otra rama."},
    {470, Texto, 3, "Esta doble puedes necesitarla para doblarte cuando no puedas o no quieras jugar por el otro extremo."},
    {470, Texto, 4, "Te interesa conservar esta doble para cuando no puedas o no quieras jugar por el otro extremo de la cadena."},
    {470, Texto, 5, "Deberías guardar esta ficha para poder doblarte cuando te convenga o cuando no tengas ninguna ficha para jugar por el otro extremo."},
    {470, Texto, 6, "Es aconsejable guardar esta doble para cuando te convenga o no puedas jugar por la otra rama."},

    {471, Texto, 0, "Como puedes ganar con el cierre, doblándote con esta ficha pierdes los puntos que van a poder soltar los demás jugadores."},
    {471, Texto, 1, "Si te doblas con esta ficha, como puedes ganar seguro la mano con el cierre, pierdes los puntos que van a soltar los demás jugadores."},
    {471, Texto, 2, "Como puedes cerrar y ganar la mano, si te doblas perderás los puntos de las fichas que jueguen los demás jugadores."},
    {471, Texto, 3, "Jugando esta doble, pueden poner ficha los demás jugadores y perderás los puntos correspondientes."},
    {471, Texto, 4, "Si puedes ganar la mano con un cierre, doblándote perderías los puntos de las fichas que van a soltar los demás jugadores."},
    {471, Texto, 5, "Puedes cerrar y ganar la mano, por tanto, si te doblas con esta ficha das opción a que los demás jugadores suelten puntos."},
    {471, Texto, 6, "Como puedes ganar con un cierre, doblándote con esta ficha darías opción para que los demás jugadores puedan soltar puntos."},

    {480, SinSeguro, 0, "Siguiendo esta ficha podría cerrar el jugador que tenga el {fichaCierre}{posibles}."},
    {480, SinSeguro, 1, "El jugador que tenga el {fichaCierre}{posibles} podría cerrar la mano a {nombreOtro}."},
    {480, SinSeguro, 2, "Con el {fichaCierre} podrían cerrar esta mano a {nombreOtro}{posibles}."},
    {480, SinSeguro, 3, "Podrían cerrar a {nombreOtro} con el {fichaCierre}{posibles}."},
    {480, ConSeguro, 0, "Con esta ficha das el cierre a {cerrador}, que tiene el {fichaCierre}."},
    {480, ConSeguro, 1, "{cerrador} tiene el {fichaCierre} y podría cerrar la mano a {nombreOtro}."},
    {480, ConSeguro, 2, "Con el {fichaCierre}, {cerrador} podría cerrar esta mano a {nombreOtro}."},
    {480, ConSeguro, 3, "{cerrador} podría cerrar a {nombreOtro} con el {fichaCierre}."},
    {483, SinSeguro, 0, "Si juegas a {nombreCara} podrían cerrar por la otra rama con el {fichaCierre}{posibles}."},
    {483, SinSeguro, 1, "El jugador que tenga el {fichaCierre}{posibles} podría cerrar por la otra rama a {nombreCara}."},
    {483, SinSeguro, 2, "Con el {fichaCierre} podrían cerrar esta mano a {nombreCara} por el otro extremo{posibles}."},
    {483, SinSeguro, 3, "Podrían cerrar a {nombreCara} jugando el {fichaCierre}{posibles} por el otro lado de la cadena."},
    {483, ConSeguro, 0, "Con esta ficha das el cierre a {cerrador}, que puede cerrar por el otro lado con el {fichaCierre}."},
    {483, ConSeguro, 1, "{cerrador} tiene el {fichaCierre} y podría cerrar la mano a {nombreCara} por la otra rama."},
    {483, ConSeguro, 2, "Jugando a {nombreCara}, {cerrador} podría cerrar por el otro extremo con el {fichaCierre}."},
    {483, ConSeguro, 3, "{cerrador} podría cerrar por la otra rama a {nombreCara} con el {fichaCierre}."},

    // By the pip covered.
    {487, Texto, 0, "Cierra antes de doblarte para sumar más puntos."},
    {487, Texto, 1, "Deberías cerrar con esta ficha mixta antes de doblarte."},
    {487, Texto, 2, "Como vas a ganar esta mano, cierra con esta ficha antes de doblarte para sumar más puntos."},
    {487, Texto, 3, "Antes de doblarte, debes cerrar con esta ficha mixta."},
    {487, Texto, 4, "Es mejor que juegues esta mixta para cerrar antes de doblarte, y así sumar más puntos."},
    {487, Texto, 5, "Cierra antes de doblarte para sumar más puntos, ya que ganas seguro esta mano."},
    {487, Texto, 6, "Vas a ganar la mano y debes cerrar antes de doblarte para sumar más puntos."},
    // Under "La pareja perdedora" the winners score nothing: the same advice
    // without the points it would add (the pips 1 and 3 never spoke of them).
    {487, SinSumar, 0, "Cierra antes de doblarte."},
    {487, SinSumar, 2, "Como vas a ganar esta mano, cierra con esta ficha antes de doblarte."},
    {487, SinSumar, 4, "Es mejor que juegues esta mixta para cerrar antes de doblarte."},
    {487, SinSumar, 5, "Cierra antes de doblarte, ya que ganas seguro esta mano."},
    {487, SinSumar, 6, "Vas a ganar la mano y debes cerrar antes de doblarte."},

    // By Azar 0-14 / 15-29 / 30-44 / 45-59 / 60-74 / 75-89 / 90-99.
    {490, UltimaDelPalo, 0, "Tienes {elUltimo}{numeroCara}"},
    {490, UltimaDelPalo, 1, "{esteMayuscula}es {elUltimo}{numeroCara}."},
    {490, UltimaDelPalo, 2, "Tienes la firme de {los}{nombreCara}"},
    {490, UltimaDelPalo, 3, "Esta es la firme del palo de {nombreCara}."},
    {490, UltimaDelPalo, 4, "Esta ficha es la firme del palo de {nombreCara}."},
    {490, UltimaDelPalo, 5, "{esteMayuscula}{numeroCara} es {elUltimo}que queda"},
    {490, UltimaDelPalo, 6, "Tienes {elUltimo}{numeroCara} que queda"},
    {490, UltimaMixta, 0, "Tienes la última ficha mixta del palo de {nombreCara}"},
    {490, UltimaMixta, 1, "Esta es la última ficha mixta de {nombreCara}."},
    {490, UltimaMixta, 2, "Tienes la firme de {los}{nombreCara}"},
    {490, UltimaMixta, 3, "Esta es la firme del palo de {nombreCara}."},
    {490, UltimaMixta, 4, "{esteMayuscula}{numeroCara} es la firme de su palo."},
    {490, UltimaMixta, 5, "{esteMayuscula}{numeroCara} es la última ficha mixta de ese palo"},
    {490, UltimaMixta, 6, "Tienes {elUltimo}{numeroCara}{mixto}que queda"},
    {490, Cierras, 0, ", por tanto, con esta ficha cierras la mano a ese palo."},
    {490, Cierras, 1, " Con esta ficha cierras la mano a ese palo."},
    {490, Cierras, 2, ", por tanto, cerrarías la mano a ese palo."},
    {490, Cierras, 3, " Cerraría esta mano a ese palo."},
    {490, Cierras, 4, " Cierra la mano a {nombreCara}."},
    {490, Cierras, 5, " y cierra la mano a {nombreCara}."},
    {490, Cierras, 6, " y cerrarías a {nombreCara} la mano actual."},
    {490, LlaveDoble, 0, " y, como es una llave doble, también cierra por el otro lado a {nombreTapado}."},
    {490, LlaveDoble, 1, " y, como es llave doble, cerraría también por el otro lado a {nombreTapado}."},
    {490, LlaveDoble, 2, ", aunque también cierra por el otro lado a {nombreTapado}, porque es llave doble."},
    {490, LlaveDoble, 3, ", aunque es una llave doble que también cierra por el otro lado a {nombreTapado}."},
    {490, TeAhorcas, 0, " Si la juegas te ahorcarías tu mismo la {numeroTapado} doble."},
    {490, TeAhorcas, 1, " Ten en cuenta que al jugarla te ahorcarías la {numeroTapado} doble."},
    {490, TeAhorcas, 2, " Como juegues esta ficha te ahorcas tú mísmo la {numeroTapado} doble."},
    {490, TeAhorcas, 3, " Debes tener en cuenta que te ahorcarías tú mismo la ficha doble del palo de {nombreTapado}."},
    {490, TeAhorcas, 4, " Sería arriesgado jugarla porque tienes la {numeroTapado} doble y te la ahorcarías."},
    {490, TeAhorcas, 5, " Te ahorcarías la {numeroTapado} doble que tambien tienes."},
    {490, TeAhorcas, 6, " Si la juegas, como tú tienes también la doble de {nombreTapado}, te la ahorcarías."},
    {490, AhorcasCompanero, 0, " Ten en cuenta que ahorcarías la doble de {nombreTapado} a tu compañero."},
    {490, AhorcasRival, 0, " Ahorcarías la doble de {nombreTapado} a {rival}."},
    {490, AhorcasNadie, 0, " Ahorcaría la doble de {nombreTapado}."},
    {490, TeDoblas, 0, " Como sólo te quedan esta llave y la ficha doble, si cierras por este lado y luego te doblas, ganas esta mano evitando que otro jugador pueda colocar la doble de {nombreTapado}."},
    {490, TeDoblas, 1, " Sólo te queda esta última mixta que cierra por este lado y la doble de ese palo, por tanto, si cierras y te doblas luego, evitas que otro jugador pueda colocar la doble de {nombreTapado} antes de finalizar la mano."},
    {490, TeDoblas, 2, " Como te quedan solamente las dos últimas fichas del palo al que cerrarías por este lado, si cierras y luego te doblas, ganas la mano e impides que puedan jugar la doble de {nombreTapado}."},
    {490, FaltaDoble, 0, " Falta jugar la doble de {nombreCara}."},
    {490, FaltaDoble, 1, " Falta la doble de {nombreCara}."},
    {490, FaltaDoble, 2, " No está puesta la doble de {nombreCara}."},
    {490, FaltaDobleDe, 0, " Falta jugar la doble de {nombreCara}, que {dueno}."},
    {490, FaltaDobleDe, 1, " Falta la doble de {nombreCara} y la {dueno}."},
    {490, FaltaDobleDe, 2, " No está puesta la doble de {nombreCara} que {dueno}."},
};

// Every writer here looks up its wording through this call. Escribe487 treats an empty result as
// no wording for the given code, piece and band.
std::optional<std::string_view> Busca(int codigo, int pieza, int banda) {
  return BuscaRedaccion(Redacciones, codigo, pieza, banda);
}

// {jugador} is "tu compañero" for the partner, else the seat's name.
void Escribe450(const FraseOpcion& f) {
  // When a3 is non-zero and equals a1, the sentence ends with the mention of the double; otherwise
  // it ends with a full stop. The band comes from the face-up pip: BandaPalo with {3, 5} turns pip
  // 4 into band 1.
  const std::string final = (f.a3 != 0 && f.a3 == f.a1) ? ", además de la doble." : ".";
  f.Escribe(Busca(450, Texto, BandaPalo(f.PaloDeCara(), {3, 5})),
            {{"jugador", f.Jugador(f.a1)}, {"cuantas", NombreNumero(f.juego, f.a2)}, {"final", final}});
}

void Escribe451(const FraseOpcion& f) {
  f.Escribe(Busca(451, Texto, BandaPalo(f.PaloDeCara(), {3, 5})), {{"cuantas", NombreNumero(f.juego, f.a2)}});
  // The continuation is added only when a3 is non-zero.
  if (f.a3 != 0) f.Continua(Busca(451, AdemasDoble, 0));
}

// 480 and 483: the closing tile, who surely holds it and who may.
void EscribeCierre(const FraseOpcion& f) {
  Juego& juego = f.juego;
  const auto& con = juego.con;
  const int16_t cara = f.PaloDeCara(), otro = f.PaloOtroExtremo();
  const int16_t ficha = HallaNumeroFicha(cara, otro);
  const int16_t j = f.Turno();
  int16_t seguro = 0;
  std::string posibles;
  int cuantos = 0;
  int16_t s = con.JugadorSiguiente;
  // Walks up to four seats, starting after the one on turn, and stops on reaching the turn seat. A
  // zero tile number skips the walk. Attribution 3 makes a seat the sure holder (the last one seen
  // wins), and attribution 2 adds its name to the list of possible holders.
  for (int vuelta = 0; vuelta < 4 && ficha != 0 && s >= 1 && s <= 4 && s != j; ++vuelta) {
    const int a = con.AtribucionFicha[static_cast<std::size_t>(s)][static_cast<std::size_t>(ficha)];
    if (a == 3) seguro = s;
    if (a == 2) {
      posibles += (cuantos == 0 ? " (" : " o ") + juego.cfg.NombreJugador[static_cast<std::size_t>(s)];
      ++cuantos;
    }
    HallaJugadorSiguiente(juego, s);
  }
  // The list of possible holders is shown only when exactly two seats qualify, as " (A o B)". With
  // one or three it is dropped.
  if (cuantos != 2)
    posibles.clear();
  else
    posibles += ")";
  // 480 names the closing tile face-up pip first, and 483 names it the other way round, as it
  // would join the other end.
  const Valor fichaCierre = f.codigo == 480 ? TextoFicha(cara, otro) : TextoFicha(otro, cara);
  // Azar is banded in quarters: 60 falls between 50 and 75 and gives band 2.
  const int banda = Banda(f.Azar(), {25, 50, 75});
  // When a sure holder exists, the ConSeguro wording names that holder, and the list of possible
  // holders is not used.
  if (seguro != 0)
    f.Escribe(Busca(f.codigo, ConSeguro, banda), {{"fichaCierre", fichaCierre}, {"cerrador", NombreDe(juego, seguro)}});
  else
    f.Escribe(Busca(f.codigo, SinSeguro, banda), {{"fichaCierre", fichaCierre}, {"posibles", posibles}});
  // The estimated points follow the sentence in both cases.
  AgregaPuntosEstimados(juego);
}

// 490 piece 4: the covered suit's double left hanged.
void DobleTapadoAhorcado(const FraseOpcion& f) {
  Juego& juego = f.juego;
  const auto& con = juego.con;
  const int16_t tapado = f.PaloTapado();
  // Requires a mixed tile, a PaloEnMesa count of 5 for the covered suit, and that suit's double
  // not yet on the table. Otherwise nothing is written.
  if (!con.EsMixta || f.PaloEnMesa(tapado) != 5 || f.DobleEnMesa(tapado)) return;
  // When the player on turn holds two tiles of the covered suit, TeAhorcas is written, banded by
  // the face-up pip 0-6, and the holder search is skipped.
  if (f.FichasDePalo(f.Turno(), tapado) == 2) {
    f.Escribe(Busca(490, TeAhorcas, f.PaloDeCara()), {{"numeroTapado", NombreNumero(juego, tapado)}});
    return;
  }
  // NombraPoseedor leaves its answer in con.PoseedorFicha. The partner is tried first, then either
  // rival, then no holder. Any other non-zero holder gets no sentence.
  NombraPoseedor(juego, HallaNumeroFicha(tapado), f.Turno());
  const int16_t poseedor = con.PoseedorFicha;
  if (poseedor != 0 && poseedor == f.Companero())
    f.Escribe(Busca(490, AhorcasCompanero, 0));
  else if (poseedor != 0 && (poseedor == con.JugadorSiguiente || poseedor == con.CompaneroSiguiente))
    f.Escribe(Busca(490, AhorcasRival, 0), {{"rival", NombreDe(juego, poseedor)}});
  else if (poseedor == 0)
    f.Escribe(Busca(490, AhorcasNadie, 0));
}

// 490 piece 5: the face-up suit's double.
void DobleDeCara(const FraseOpcion& f) {
  const int16_t cara = f.PaloDeCara();
  // Column 206 at 3 takes TeDoblas first, banded by the face-up pip. Otherwise column 192 decides.
  // A value of -1 with the double off the table gives FaltaDoble, and a positive value gives
  // FaltaDobleDe. Any other case writes nothing. Both Falta wordings are banded by the covered
  // pip.
  const int16_t dueno = f.Columna(192);
  const int banda = BandaPalo(f.PaloTapado(), {3, 5});
  if (f.Columna(206) == 3) {
    f.Escribe(Busca(490, TeDoblas, BandaPalo(cara, {3, 5})));
  } else if (dueno == -1 && !f.DobleEnMesa(cara)) {
    f.Escribe(Busca(490, FaltaDoble, banda));
  } else if (dueno > 0) {
    Valor quien;
    // If the holder is neither the player on turn nor the partner and has no name, quien stays
    // empty and the sentence is still written.
    if (dueno == f.Turno())
      quien = "tienes tú también";
    else if (dueno == f.Companero())
      quien = "tiene tu compañero";
    else if (const Valor nombre = NombreDe(f.juego, dueno))
      quien = "tiene " + *nombre;
    f.Escribe(Busca(490, FaltaDobleDe, banda), {{"dueno", quien}});
  }
}

// The pips 0 to 4 say that doubling loses the points one's own pair would
// add; under "La pareja perdedora" a won hand adds them to the rivals, so
// these take the wordings of the pips 5 and 6, which only say that the
// others get to shed points.
void Escribe471(const FraseOpcion& f) {
  int banda = f.PaloDeCara();
  // The Azar split picks band 5 or band 6 in place of the face-up pip. For example, pip 2 with
  // Azar 30 gives the wording of pip 5.
  if (banda >= 0 && banda <= 4 && AnotaParejaPerdedora(f.juego)) banda = f.Azar() < 50 ? 5 : 6;
  f.Escribe(Busca(471, Texto, banda));
}

void Escribe487(const FraseOpcion& f) {
  const int16_t tapado = f.PaloTapado();
  std::optional<std::string_view> texto;
  // Under the loser's rule the SinSumar wording is tried first. Covered pips 1 and 3 have no
  // SinSumar row, so they fall back to Texto.
  if (AnotaParejaPerdedora(f.juego)) texto = Busca(487, SinSumar, tapado);
  f.Escribe(texto ? texto : Busca(487, Texto, tapado));
}

void Escribe490(const FraseOpcion& f) {
  Juego& juego = f.juego;
  const int16_t cara = f.PaloDeCara();
  // Azar is cut into seven bands at 15, 30, 45, 60, 75 and 90. For example, 50 gives band 3. The
  // same band chooses both the opening piece and Cierras, which keeps the two fragments matching.
  const int banda = Banda(f.Azar(), {15, 30, 45, 60, 75, 90});
  const int enMesa = f.PaloEnMesa(cara);
  // Gendered articles and adjectives are chosen by the face-up pip through Genero. Only the piece
  // 1 templates use them.
  const Relleno valores = {{"elUltimo", Genero(cara, "la última ", "el último ")},
                           {"esteMayuscula", Genero(cara, "Esta ", "Este ")},
                           {"los", Genero(cara, "las ", "los ")},
                           {"mixto", Genero(cara, " mixta ", " mixto ")}};
  // The opening sentence is written only when PaloEnMesa gives 6 or 5. Any other count leaves the
  // Cierras fragment to start the remark.
  if (enMesa == 6)
    f.Escribe(Busca(490, UltimaDelPalo, banda), valores);
  else if (enMesa == 5)
    f.Escribe(Busca(490, UltimaMixta, banda), valores);
  f.Escribe(Busca(490, Cierras, banda));
  // A closing key that blocks both ends adds LlaveDoble. It is banded by the covered pip cut at 2,
  // 4 and 6, so pip 3 gives band 1.
  if (juego.con.CierraAmbos) f.Continua(Busca(490, LlaveDoble, BandaPalo(f.PaloTapado(), {2, 4, 6})));
  DobleTapadoAhorcado(f);
  DobleDeCara(f);
  // The points estimate is added only when column 206 lies outside 1-3.
  const int16_t dobles = f.Columna(206);
  if (dobles < 1 || dobles > 3) AgregaPuntosEstimados(juego);
}

}  // namespace

// Returns true for each code written here, and false for any other code, which leaves it
// unwritten.
bool EscribeDoblesYCierres(const FraseOpcion& f) {
  switch (f.codigo) {
    case 450:
      Escribe450(f);
      return true;
    case 451:
      Escribe451(f);
      return true;
    case 456:
    case 457:
    case 470:
      // These three codes are banded directly by the face-up pip 0-6, and each uses one whole
      // sentence.
      f.Escribe(Busca(f.codigo, Texto, f.PaloDeCara()));
      return true;
    case 471:
      Escribe471(f);
      return true;
    case 463:
      // 463 and 464 are banded by Azar in quarters, and only 463 names a player, through
      // Jugador(a1).
      f.Escribe(Busca(463, Texto, Banda(f.Azar(), {25, 50, 75})), {{"jugador", f.Jugador(f.a1)}});
      return true;
    case 464:
      f.Escribe(Busca(464, Texto, Banda(f.Azar(), {25, 50, 75})));
      return true;
    case 480:
    case 483:
      EscribeCierre(f);
      return true;
    case 487:
      Escribe487(f);
      return true;
    case 490:
      Escribe490(f);
      return true;
    default:
      return false;
  }
}

}  // namespace quirvano
