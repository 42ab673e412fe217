// Remarks on the control of the suits: the firme left to another player,
// the leaders who may pass, the rivals' strong suit covered, the side's
// preferred suits re-opened by the partner or repeated by the next player,
// and the double of the covered suit hanged.

#include <string>

#include "tutor/escritores_opciones.h"

namespace quirvano {

namespace {

// Piece keys for this file's table. TuCompanero, Nombre and Posibles are the holder endings shared
// by 423 and 446, chosen by who holds the tile.
enum : int16_t {
  Texto = 0,
  Reabre,   // 440 when the partner re-opens the suits
  Firme,    // 440 when he could leave the player with the firme
  Gana,     // 446 when the holder has one tile left, by Azar
  TuCompanero,  // the holder named: the partner
  Nombre,       // a rival
  Posibles,     // the seats that may hold it
};

// Rows are keyed by code, piece and band. Most main sentences are banded directly by a pip from 0
// to 6, so each pip has its own wording rather than sharing a range.
constexpr Redaccion Redacciones[] = {
    // First piece, by the face-up pip.
    {423, Texto, 0, "Dejaría con la firme de {nombreCara} a"},
    {423, Texto, 1, "Dejas la firme del palo de {nombreCara} a"},
    {423, Texto, 2, "Le darías la firme de {articulo}{nombreCara} a"},
    {423, Texto, 3, "Dejarías con la firme de {articulo}{nombreCara} a"},
    {423, Texto, 4, "Se quedaría con la última ficha del palo de {nombreCara}"},
    {423, Texto, 5, "Dejas con {elUltimo}{numeroCara} a"},
    {423, Texto, 6, "Si la juegas, dejarías con {elUltimo}{numeroCara} a"},
    // Second piece, by who holds the firme.
    {423, TuCompanero, 0, " tu compañero."},
    {423, Posibles, 0, " {poseedor}."},
    {423, Nombre, 0, " {nombre}."},

    // By the pip covered.
    {425, Texto, 0, "Ten en cuenta que tu compañero no tiene {nombreCara} y es el mano de la pareja."},
    {425, Texto, 1, "Tu compañero no tiene {nombreCara} y podrías hacerle pasar."},
    {425, Texto, 2, "Tu compañero podría pasar porque no tiene {nombreCara}."},
    {425, Texto, 3, "Esta ficha puede hacer pasar a tu compañero, el mano de la pareja, porque no tiene {nombreCara}."},
    {425, Texto, 4, "Puede que pase tu compañero, el mano de la pareja, porque no tiene {nombreCara}."},
    {425, Texto, 5, "Puedes hacer pasar a tu compañero porque no tiene {nombreCara}."},
    {425, Texto, 6, "Esta ficha podría hacer que tu compañero pasara, ya que no tiene {nombreCara}."},

    // By the pip covered.
    {426, Texto, 0, "{nombre} podría pasar porque no tiene {nombreCara} y es el mano actual."},
    {426, Texto, 1, "Puedes hacer pasar a {nombre}, el mano actual, porque no tiene {nombreCara}."},
    {426, Texto, 2, "Con esta ficha puede que hagas pasar a {nombre}, el mano actual, porque no tiene {nombreCara}."},
    {426, Texto, 3, "Puedes hacer pasar a {nombre} porque no tiene {nombreCara}."},
    {426, Texto, 4, "Con esta jugada podrías conseguir que {nombre} dejara de ser el mano, ya que no tiene {nombreCara}."},
    {426, Texto, 5, "Con esta opción podrías hacer pasar a {nombre}, que no tiene {nombreCara} y es el mano actual."},
    {426, Texto, 6, "{nombre} no tiene {nombreCara} y podrías hacerle pasar para que dejara de ser mano."},

    // By the face-up pip.
    {435, Texto, 0, "Taparías el palo fuerte de los contrarios."},
    {435, Texto, 1, "Cortas el palo de {nombreTapado}, que es el palo fuerte de los oponentes."},
    {435, Texto, 2, "Cortarías el palo de {nombreTapado}, que es el preferido de la pareja contraria."},
    {435, Texto, 3, "Con esta ficha tapas el palo fuerte de la pareja contraria."},
    {435, Texto, 4, "Esta ficha corta el palo preferido de los contrarios."},
    {435, Texto, 5, "Esta ficha taparía el mejor palo de los oponentes, el de {nombreTapado}."},
    {435, Texto, 6, "Cortarías el mejor palo de la pareja contraria."},

    // By the face-up pip.
    {440, Reabre, 0, "Tu compañero tendría opción de abrir el juego de nuevo a {pref} ({en})."},
    {440, Reabre, 1, "Jugando esta ficha, tu compañero podría abrir de nuevo el juego {en}, {pref}{jugando}."},
    {440, Reabre, 2, "Deja abierta la posibilidad de que tu compañero pueda abrir el juego nuevamente {en}, {pref}{jugando}."},
    {440, Reabre, 3, "Tu compañero tendría la opción de abrir el juego de nuevo a {pref} ({en})."},
    {440, Reabre, 4, "Permitiría a tu compañero abrir nuevamente el juego {en}, {pref}{jugando}."},
    {440, Reabre, 5, "Tu compañero podría abrir nuevamente el juego {en}, {pref}{jugando}."},
    {440, Reabre, 6, "Permitiría que tu compañero pudiera abrir de nuevo el juego {en}, {pref}{jugando}."},
    {440, Firme, 0, "Permitiría que tu compañero pudiera darte la firme de {palo}, {pref}{jugando}."},
    {440, Firme, 1, "Tu compañero tendría opción de dejarte con la firme de {palo}{jugando}."},
    {440, Firme, 2, "Tu compañero podría darte la firme de {palo}, {pref}{jugando}."},
    {440, Firme, 3, "Abre la posibilidad de que tu compañero pueda dejarte con la firme de {palo}, {pref}{jugando}."},
    {440, Firme, 4, "Tu compañero tendría la opción de dejarte con la última del palo de {palo}{jugando}."},
    {440, Firme, 5, "Tu compañero podría dejarte con la firme de {palo}, {pref}{jugando}."},
    {440, Firme, 6, "Permitiría a tu compañero dejarte con la última ficha del palo de {palo}, {pref}{jugando}."},

    // By the face-up pip.
    {442, Texto, 0, "Si juegas esta ficha, {nombre} podría repetir de nuevo el juego de {palo}, {suyo}, si tuviera el {fichaSenal}."},
    {442, Texto, 1, "Deja abierta la posibilidad de que {nombre} pueda repetir el juego de {palo}, {suyo}, si tuviera el {fichaSenal}."},
    {442, Texto, 2, "{nombre} tendría la opción de abrir con el {fichaSenal} el palo de {palo} nuevamente."},
    {442, Texto, 3, "Permitiría a {nombre} abrir nuevamente el juego a {palo}, {suyo}, si tuviera el {fichaSenal}."},
    {442, Texto, 4, "{nombre} podría abrir nuevamente el juego a {palo}, {suyo}, si es que tiene el {fichaSenal}."},
    {442, Texto, 5, "Permitiría que {nombre} pudiera repetir el juego de {palo}, {suyo}, si tiene el {fichaSenal}."},
    {442, Texto, 6, "{nombre} tendría opción de abrir el juego de nuevo al palo de {palo} si tiene el {fichaSenal}."},

    // By the face-up pip.
    {445, Texto, 0, "Si la juegas te ahorcarías tu mismo la doble."},
    {445, Texto, 1, "Jugándola te ahorcarías {elLa}{numeroTapado} doble."},
    {445, Texto, 2, "Como juegues esta ficha te ahorcas tú mismo la doble de {nombreTapado}."},
    {445, Texto, 3, "Sería un error jugarla innecesariamente porque te ahorcarías tú mismo la doble de {nombreTapado}."},
    {445, Texto, 4, "Si hay otra opción sería un error jugarla porque tienes la doble y te la ahorcarías."},
    {445, Texto, 5, "Error grave jugarla innecesariamente porque te ahorcarías {elLa}{numeroTapado} doble que tambien tienes tú."},
    {445, Texto, 6, "Si la juegas, como tú tienes también la doble, te la ahorcarías."},

    // First piece, by the face-up pip.
    {446, Texto, 0, "Ahorcarías la ficha doble de {nombreTapado}{cola}"},
    {446, Texto, 1, "Ahorcarías la doble de {nombreTapado}{cola}"},
    {446, Texto, 2, "Ahorcas la ficha doble de {nombreTapado}{cola}"},
    {446, Texto, 3, "Ahorcas la doble de {nombreTapado}{cola}"},
    {446, Texto, 4, "Ahorcarías {elLa}{numeroTapado} doble{cola}"},
    {446, Texto, 5, "Ahorcas {elLa}{numeroTapado} doble{cola}"},
    {446, Texto, 6, "Ahorcaría {elLa}{numeroTapado} doble{cola}"},
    // Then the holder.
    {446, TuCompanero, 0, " tu compañero."},
    {446, Nombre, 0, " {nombre}."},
    {446, Posibles, 0, " {poseedor}."},
    // By Azar 0-24 / 25-49 / 50-74 / 75-99.
    {446, Gana, 0, ", que podría ganar la mano actual con esa ficha."},
    {446, Gana, 1, ", que puede a ganar la mano con esa ficha."},
    {446, Gana, 2, ", y podría ganar el juego actual con esa ficha."},
    {446, Gana, 3, ", con la que puede ganar esta mano."},
};

// Searches this file's table only, so codes here never reach another writer's rows.
std::optional<std::string_view> Busca(int codigo, int pieza, int banda) {
  return BuscaRedaccion(Redacciones, codigo, pieza, banda);
}

// The slots of the covered suit's double: {elLa} and {numeroTapado}.
Relleno DobleTapado(const FraseOpcion& f) {
  // Both slots come from the covered pip: Genero picks the article and NombreNumero the number
  // word. These slots are used by 445 and by the first piece of 446.
  return {{"elLa", Genero(f.PaloTapado(), "la ", "el ")}, {"numeroTapado", NombreNumero(f.juego, f.PaloTapado())}};
}

// True only for a nonzero seat that is the opposing pair's leader or its support. Zero is
// excluded, so an unset leader field never matches an unknown holder.
bool EsRivalLider(const FraseOpcion& f, int16_t s) {
  const auto& con = f.juego.con;
  return s != 0 && (s == con.ManoContraria || s == con.ApoyoContraria);
}

void Escribe423(const FraseOpcion& f) {
  const int cara = f.PaloDeCara();
  // The opening is banded by the face-up pip itself, from 0 to 6. The two gendered articles fill
  // {articulo} in the plural and {elUltimo} in the singular.
  const bool escrita = f.Escribe(Busca(423, Texto, cara), {{"articulo", Genero(cara, "las ", "los ")},
                                                           {"elUltimo", Genero(cara, "la última ", "el último ")}});
  // The holder ending is written only after the opening, so a missing opening never leaves a lone
  // " tu compañero." behind.
  if (!escrita) return;
  // h is the firme's holder from column 216. The partner is written as "tu compañero", and a rival
  // leader by name. Anything else, including h = 0, gets the analysis text of possible holders.
  const int16_t h = f.Columna(216);
  if (h != 0 && h == f.Companero())
    f.Escribe(Busca(423, TuCompanero, 0));
  else if (!EsRivalLider(f, h))
    f.Escribe(Busca(423, Posibles, 0), {{"poseedor", f.juego.analisis.TextoPoseedor}});
  else
    f.Escribe(Busca(423, Nombre, 0), {{"nombre", NombreDe(f.juego, h)}});
}

void Escribe440(const FraseOpcion& f) {
  Juego& juego = f.juego;
  const auto& con = juego.con;
  // s1 and s2 are the suits from columns 223 and 224. When s2 is SinPalo, only one suit is in
  // play.
  const int16_t s1 = f.Columna(223), s2 = f.Columna(224);
  const Valor palo = NombrePalo(juego, s1);
  // en and pref start with no value. jugando starts as an empty string, so in the two-suit case
  // {jugando} is filled with nothing rather than left without a value.
  Valor en, pref, jugando = std::string();
  if (s2 == SinPalo) {
    // "vuestro" when the player on turn holds tiles of s1, and "su" otherwise.
    const std::string vuestro = f.FichasDePalo(f.Turno(), s1) > 0 ? "vuestro" : "su";
    if (palo) en = "a " + *palo;
    // When s1 is the pair's first preferred suit, this gives, for example, "vuestro palo
    // preferido". Otherwise it gives "uno de vuestros palos preferidos" or "uno de sus palos
    // preferidos".
    pref = s1 == con.PalosPreferidosPareja[1][1] ? vuestro + " palo preferido" : "uno de " + vuestro + "s palos preferidos";
    const Valor ficha = TextoFicha(f.PaloDeCara(), s1);
    // The tile joins the face-up pip to s1. If it cannot be named, jugando is left with no value.
    jugando = ficha ? Valor{", jugando el " + *ficha} : std::nullopt;
  } else {
    const Valor otro = NombrePalo(juego, s2);
    // en is set only when both suits can be named, giving "a X y a Y".
    if (palo && otro) en = "a " + *palo + " y a " + *otro;
    pref = "vuestros palos preferidos";
  }
  // A zero column 225 gives the re-open wording, and any other value gives the firme wording. Both
  // are banded by the face-up pip.
  f.Escribe(Busca(440, f.Columna(225) == 0 ? Reabre : Firme, f.PaloDeCara()),
            {{"en", en}, {"pref", pref}, {"jugando", jugando}, {"palo", palo}});
}

void Escribe442(const FraseOpcion& f) {
  Juego& juego = f.juego;
  const auto& con = juego.con;
  // s is the pair's first signalled suit, and siguiente is the next player.
  const int16_t s = con.PalosSenalados[1];
  const int16_t siguiente = con.JugadorSiguiente;
  // abrio checks whether siguiente has opened s before. The seat must be 1-4 and the pip 0-6, so
  // an out-of-range value reads as not opened and gets the partner wording.
  const bool abrio = siguiente >= 1 && siguiente <= 4 && s >= 0 && s <= 6 &&
                     con.VecesAbrePalo[static_cast<std::size_t>(siguiente)][static_cast<std::size_t>(s)] != 0;
  f.Escribe(Busca(442, Texto, f.PaloDeCara()),
            {{"nombre", NombreDe(juego, siguiente)},
             {"palo", NombrePalo(juego, s)},
             {"suyo", std::string(abrio ? "su palo fuerte" : "el palo fuerte del compañero mano")},
             {"fichaSenal", TextoFicha(f.PaloDeCara(), s)}});
}

void Escribe446(const FraseOpcion& f) {
  Juego& juego = f.juego;
  const auto& con = juego.con;
  // p is the holder of the covered suit's double, from column 213. posibles is true when one or
  // two seats may hold it.
  const int16_t p = f.Columna(213);
  const bool posibles = con.NumPosiblesPoseedores == 1 || con.NumPosiblesPoseedores == 2;
  Relleno valores = DobleTapado(f);
  // cola ends the first piece with " que tiene" when a holder is known or there are one or two
  // candidates. Otherwise it ends with a full stop, closing the sentence.
  valores.push_back({"cola", std::string(p != 0 || posibles ? " que tiene" : ".")});
  f.Escribe(Busca(446, Texto, f.PaloDeCara()), valores);
  // Holder endings are tried in order: the partner, a rival leader by name, then the candidates
  // when no holder is known. A nonzero p that is neither the partner nor a rival leader gets no
  // ending.
  if (p != 0 && p == f.Companero())
    f.Escribe(Busca(446, TuCompanero, 0));
  else if (EsRivalLider(f, p))
    f.Escribe(Busca(446, Nombre, 0), {{"nombre", NombreDe(juego, p)}});
  else if (p == 0 && posibles)
    f.Escribe(Busca(446, Posibles, 0), {{"poseedor", juego.analisis.TextoPoseedor}});
  // The win clause follows only when p is a seat from 1 to 4 with exactly one tile left in hand.
  // Its four wordings split Azar at 25, 50 and 75.
  if (p >= 1 && p <= 4 && juego.partida.FichasEnMano[static_cast<std::size_t>(p)] == 1)
    f.Continua(Busca(446, Gana, Banda(f.Azar(), {25, 50, 75})));
}

}  // namespace

// Same contract as the other writers: true for a handled code whatever gets written, false for any
// other.
bool EscribeFirmesYPases(const FraseOpcion& f) {
  switch (f.codigo) {
    case 423:
      Escribe423(f);
      return true;
    case 425:
      // 425 is banded by the covered pip, not the face-up one.
      f.Escribe(Busca(425, Texto, f.PaloTapado()));
      return true;
    case 426:
      // Names the current leader, who is void in the covered suit.
      f.Escribe(Busca(426, Texto, f.PaloTapado()), {{"nombre", NombreDe(f.juego, f.juego.con.ManoActual)}});
      return true;
    case 435:
      f.Escribe(Busca(435, Texto, f.PaloDeCara()));
      return true;
    case 440:
      Escribe440(f);
      return true;
    case 442:
      Escribe442(f);
      return true;
    case 445:
      // 445 fills only the double's article and number.
      f.Escribe(Busca(445, Texto, f.PaloDeCara()), DobleTapado(f));
      return true;
    case 446:
      Escribe446(f);
      return true;
    default:
      return false;
  }
}

}  // namespace quirvano
