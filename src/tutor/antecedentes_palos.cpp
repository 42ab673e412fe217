// The remarks on later plays about suits, doubles and the lead: repeating
// the pair's suit, cutting the opponents' one, squaring the chain, a double
// by choice, a suit new or reopened, and the lead taken over after a pass.

#include <array>
#include <string>
#include <string_view>

#include "tutor/antecedentes_tardios.h"
#include "tutor/despacho.h"
#include "tutor/escritores_antecedentes.h"

namespace quirvano {

namespace {

using namespace tardias;
using Tabla7 = std::array<std::string_view, 7>;

// Code 202, squaring the chain, by the covered pip: 0 to 4, then 5 or 6.
constexpr std::array<std::string_view, 6> RepiteIgualando = {
    "Esta es una jugada agresiva en la que intenta reforzar el juego de la pareja igualando la cadena para tratar de hacerle daño a los contrarios con {own-suit phrase}.",
    "Realiza una jugada lógica con la que desarrolla el juego de la pareja igualando la cadena para tratar de hacer daño con {own-suit phrase} a los jugadores de la pareja contraria.",
    "Desarrolla una jugada agresiva con la repetición de {own-suit phrase} para intentar hacer daño a los jugadores de la pareja contraria igualando la mano a {face-up suit}.",
    "Jugada agresiva con la que intenta consolidar su juego repitiendo {own-suit phrase} e intentando hacer daño a los jugadores de la pareja contraria igualando a {face-up suit}.",
    "La ficha que ha jugado trata de reafirmar el juego de su pareja cuadrando la cadena e intenta hacerle daño a los jugadores contrarios repitiendo {own-suit phrase}.",
    "Intenta reafirmar el juego de su pareja repitiendo {own-suit phrase} para golpear de nuevo con el cuadre de la mano a {face-up suit} e intentar hacerle daño a los jugadores contrarios.",
};

// Code 202 without squaring.
constexpr std::array<std::string_view, 6> Repite = {
    "Jugada lógica porque intenta hacerle daño a los contrarios repitiendo el palo fuerte de su pareja.",
    "{name} juega esta ficha para intentar hacerle daño a la pareja contraria repitiendo {own-suit phrase}.",
    "Realiza una jugada lógica en la que desarrolla el juego de la pareja abriendo a {face-up suit} para tratar de hacer daño con {own-suit phrase} a los jugadores contrarios.",
    "Realiza una jugada lógica repitiendo {own-suit phrase} para intentar hacer daño a la pareja contraria con el juego de {face-up suit}.",
    "La ficha que ha jugado trata de consolidar su juego abriendo de nuevo el palo de {face-up suit} e intenta hacerle daño a los contrarios repitiendo {own-suit phrase}.",
    "Intenta reafirmar su juego con esta ficha que repite {own-suit phrase} para golpear de nuevo con el palo de {face-up suit} e intentar hacerle daño a los contrarios.",
};

// Code 203, by the face-up pip: 0-1, 2-3, 4-5, 6.
constexpr std::array<std::string_view, 4> Corta = {
    "{Subject} ha cortado el palo {cut-suit kind} de la pareja contraria.",
    "Con esta ficha corta el palo {cut-suit kind} del jugador contrario.",
    "Con esta ficha ha tapado el palo {cut-suit kind} del jugador contrario.",
    "Con esta ficha mixta, {subject} corta el palo {cut-suit kind} de la pareja contraria.",
};

// Code 203 when the other end keeps a suit of his own pair.
constexpr std::array<std::string_view, 4> CortaRespetando = {
    ", además de respetar el palo abierto por el extremo opuesto, que es el palo {kept-suit kind} de su propia pareja.",
    ", respetando asímismo la ficha del extremo opuesto que mantiene abierto el palo {kept-suit kind} de su propia pareja.",
    ", respetando al mismo tiempo el palo de {other-end suit} del otro extremo de la cadena, que es el palo {kept-suit kind} de su propia pareja.",
    ", dejando abierto el otro extremo de la cadena con el palo de {other-end suit}, que es el palo {kept-suit kind} de su propia pareja.",
};

// Appended instead of CortaRespetando when the other end shows the same pip as the face-up one, so
// both ends now call for one suit.
constexpr std::string_view CortaIgualando = " y, además, ha igualado la cadena a {face-up suit}.";

// Code 204, by Azar: 0-19, 20-39, 40-59, 60-79, 80-99.
constexpr std::array<std::string_view, 5> IgualaAlOtroExtremo = {
    "En esta jugada, {subject} iguala la cadena a {face-up suit}, palo que abrió por el otro extremo de la cadena {other-end opener}.",
    "{Subject} iguala el juego a {face-up suit}, que es el palo que {other-end opener} puso de cara por el otro lado de la cadena.",
    "Con esta ficha mixta, {subject} ha igualado el juego a {face-up suit}, que es el palo que jugó {other-end opener} por el otro lado de la cadena.",
    "{Subject} juega a {face-up suit} para igualar la cadena a ese palo, que es el que abrió {other-end opener} por el otro extremo.",
    "La ficha mixta jugada por {subject} iguala la cadena al palo de {face-up suit}, que es el que abrió {other-end opener} por el lado opuesto.",
};

// Code 259 when the suit is one the pairs signalled, by the other end's pip.
constexpr Tabla7 DobladoAPaloSenalado = {
    "{Subject} se ha doblado a {face-up suit}, {suit role}",
    "Con esta ficha, {subject} se dobla a {face-up suit}, {suit role}",
    "{Subject} se dobla a {face-up suit} que es {suit role}",
    "{Subject} se ha doblado al palo de {face-up suit} que es {suit role}",
    "Esta ficha doble de {subject} deja abierto el palo de {face-up suit}, {suit role}",
    "{Subject} se dobla a {face-up suit}, que es {suit role}",
    "Doblándose, {subject} deja abierto el palo de {face-up suit}, {suit role}",
};

// Code 259 otherwise.
constexpr Tabla7 Doblado = {
    "{Subject} se ha doblado al palo de {face-up suit}.",
    "Con esta ficha, {subject} se dobla a {face-up suit}.",
    "Con esta doble, {subject} deja abierto el palo de {face-up suit}.",
    "{Subject} se ha doblado a {face-up suit}.",
    "Esta doble de {subject} deja abierto el palo de {face-up suit}.",
    "{Subject} se dobla al palo de {face-up suit}.",
    "Doblándose, {subject} deja abierto el palo de {face-up suit}.",
};

// Code 260, by the other end's pip.
constexpr Tabla7 PaloNuevo = {
    "Con esta ficha, manda por primera vez el palo de {face-up suit}.",
    "{Subject} manda el palo de {face-up suit} por primera vez en esta mano.",
    "Esta ficha abre por primera vez el palo de {face-up suit}.",
    "{Subject} abre el palo de {face-up suit} por primera vez en esta mano.",
    "{Subject} abre un palo nuevo en esta mano, el de {face-up suit}.",
    "Esta ficha manda un palo nuevo en esta mano, el de {face-up suit}.",
    "{Subject} ha abierto un palo que es nuevo en esta mano, el de {face-up suit}.",
};

// Code 261, by the other end's pip.
constexpr Tabla7 SegundaVez = {
    "Con esta ficha juega por segunda vez a {face-up suit}{opening tail}",
    "{Subject} abre el palo de {face-up suit} por segunda vez en esta mano{opening tail}",
    "Es la segunda vez en esta mano que abre el juego a {face-up suit}{opening tail}",
    "{Subject} vuelve a jugar por segunda vez en esta mano a {face-up suit}{opening tail}",
    "{Subject} abre nuevamente en esta mano el palo de {face-up suit}{opening tail}",
    "Por segunda vez en esta mano, {subject} pone de cara el palo de {face-up suit}{opening tail}",
    "{Subject} ha puesto de cara nuevamente el palo de {face-up suit}{opening tail}",
};

// Code 262, by the other end's pip.
constexpr Tabla7 AbiertoAntes = {
    "Con esta ficha pone de cara el palo de {face-up suit} que ha abierto antes {earlier opener}{twice}.",
    "{Subject} abre el palo de {face-up suit} que {earlier opener} jugó anteriormente{twice}.",
    "Anteriormente, {earlier opener} jugó{twice} este palo y {subject} vuelve a ponerlo de cara.",
    "{Subject} pone de cara el palo de {face-up suit} que {earlier opener} abrió anteriormente{twice}.",
    "Pone de cara el palo de {face-up suit} que {earlier opener} abrió{twice} antes de esta jugada.",
    "Se abre nuevamente en esta mano el palo de {face-up suit}, que anteriormente jugó {earlier opener}{twice}.",
    "{Subject} ha puesto de cara el palo de {face-up suit} que antes abrió {earlier opener}{twice}.",
};

// Code 296, by the end-1 pip before the play.
constexpr Tabla7 ManoPareja = {
    "Al haber pasado su compañero, va a tomar el control relativo de la pareja.",
    "Toma el control relativo de la pareja porque ha pasado su compañero.",
    "Ha pasado su compañero y, por tanto, va a asumir la mano relativa de la pareja.",
    "Como ha pasado su compañero, este jugador asume la mano relativa de la pareja.",
    "{name} va a tomar el control relativo de la pareja, ya que su compañero ha pasado.",
    "El compañero de {name} ha pasado, lo que le convierte en el mano de la pareja.",
    "Este jugador toma el control relativo de la pareja, puesto que ha pasado su compañero.",
};

// Code 297 continuing 296's sentence, by the end-1 pip: 0-1, 2-3, 4-6.
constexpr std::array<std::string_view, 3> ManoJuegoTambien = {
    ", y como era también el mano absoluto, {name} asume igualmente la mano de este juego.",
    ", además el compañero era el mano de este juego, lo que convierte a {name} en el mano absoluto actual.",
    ", así mismo va a asumir el control total del juego, ya que su compañero era el mano absoluto.",
};

// Code 297 on its own, by the end-1 pip.
constexpr Tabla7 ManoJuego = {
    "Como ha pasado {previous leader}, que era el mano anterior, {name} asume la mano de este juego.",
    "{name} va a coger la mano de este juego porque el que era mano anteriormente, {previous leader}, ha pasado.",
    "El mano anterior, {previous leader}, ha pasado, lo que convierte a {name} en el mano de este juego.",
    "{name} asume el control de la mano porque ha pasado {previous leader}, que era el mano anterior.",
    "Al pasar {previous leader}, jugador mano anterior, {name} toma el control absoluto de la mano.",
    "Asume el control de esta mano porque ha pasado {previous leader}, que era el jugador mano anterior.",
    "Como ha pasado el jugador mano anterior, {name} va a tomar el control absoluto de esta mano.",
};

// True when field 20 of the hand's first play record is nonzero; a missing record gives false.
// Callers then speak of one of several opening suits.
bool SalidaMixta(const Juego& juego) {
  const Jugada* salida = RegistroJugada(juego.partida, 1);
  return salida != nullptr && (*salida)[20] != 0;
}

// The pair's suit the play repeats, as the opener's own or as the pair's.
Valor PaloPropio(const FraseAntecedente& f) {
  // A face-up suit the player did not open with is called his strong suit; an opening suit is
  // named in the singular or plural according to SalidaMixta.
  if (!EsPaloDeSalida(f.juego, JugadorDe(f), f.PaloDeCara())) return "su palo fuerte";
  return SalidaMixta(f.juego) ? "uno de sus palos de salida" : "su palo de salida";
}

// Whether the opponent at either side of the player opened the hand with the pip.
bool PaloDeSalidaContrario(const FraseAntecedente& f, int16_t palo) {
  // The two seats beside the player are the ones checked. HallaJugadorSiguiente and
  // HallaJugadorAnterior change their argument in place, hence the two copies of the seat.
  int16_t siguiente = JugadorDe(f);
  int16_t anterior = JugadorDe(f);
  HallaJugadorSiguiente(f.juego, siguiente);
  HallaJugadorAnterior(f.juego, anterior);
  return EsPaloDeSalida(f.juego, siguiente, palo) || EsPaloDeSalida(f.juego, anterior, palo);
}

bool PaloDeSalidaPropio(const FraseAntecedente& f, int16_t palo) {
  // Either the player's own opening or his partner's, the partner found through CompaneroDe.
  return EsPaloDeSalida(f.juego, JugadorDe(f), palo) ||
         EsPaloDeSalida(f.juego, CompaneroDe(f.juego, JugadorDe(f)), palo);
}

// {own-suit phrase} comes from PaloPropio: the face-up suit, told as the player's strong suit or
// as an opening suit.
void Escribe202(const FraseAntecedente& f) {
  const Relleno propios = {{"own-suit phrase", PaloPropio(f)}};
  // Thresholds 1 to 5 give six rows, one for each pip 0 to 4 and one shared by 5 and 6, matching
  // the six-entry tables.
  const auto fila = PorPip(f.PaloTapado(), {1, 2, 3, 4, 5});
  // CampoIguala being set means the play squares the chain, which picks the table whose rows
  // mention the squaring.
  EscribeFila(f, f.Campo(CampoIguala) != 0 ? RepiteIgualando : Repite, fila, propios);
}

void Escribe203(const FraseAntecedente& f) {
  // Four rows by the face-up pip: 0-1, 2-3, 4-5 and 6. The continuation reuses the same row, so
  // its wording matches.
  const auto fila = PorPip(f.PaloDeCara(), {2, 4, 6});
  // The cut suit is the covered one, called "de la salida" when either neighbour opened the hand
  // with it; the kept suit is the other end's, checked against the pair's openings.
  const Relleno propios = {
      {"cut-suit kind", PaloDeSalidaContrario(f, f.PaloTapado()) ? "de la salida" : "fuerte"},
      {"kept-suit kind", PaloDeSalidaPropio(f, f.Campo(CampoOtroExtremo)) ? "de salida" : "fuerte"}};
  // No continuation is added when the main sentence was not written.
  if (!EscribeFila(f, Corta, fila, propios)) return;
  const int16_t otro = f.Campo(CampoOtroExtremo);
  // The other end holding either of the pair's signalled suits wins over the equal-chain tail, so
  // at most one tail is appended.
  if (otro == f.Campo(CampoPaloPareja1) || otro == f.Campo(CampoPaloPareja2))
    ProlongaFila(f, CortaRespetando, fila, propios);
  else if (otro == f.PaloDeCara())
    Prolonga(f, CortaIgualando);
}

void Escribe204(const FraseAntecedente& f) {
  // The opener of the other end may be the player himself, named "él mismo", or someone named
  // through CompaneroONombre.
  const int16_t abridor = f.Campo(CampoAbridorOtroExtremo);
  const Valor quien = abridor == JugadorDe(f) ? Valor{"él mismo"} : CompaneroONombre(f, abridor);
  // Azar falls into bands of 20: an Azar of 45 lies between 40 and 60 and takes row 2.
  EscribeFila(f, IgualaAlOtroExtremo, Banda(f.Azar(), {20, 40, 60, 80}),
              {{"other-end opener", quien}});
}

void Escribe259(const FraseAntecedente& f) {
  // A later match replaces an earlier one: the pair's first suit weighs most.
  const int16_t cara = f.PaloDeCara();
  // Checks run from weakest to strongest, so the last match stands. A pip that is both the
  // opponents' second suit and the pair's first is told as the pair's strong suit.
  std::string_view papel;
  if (cara == f.Campo(CampoPaloContrario2)) papel = "uno de los palos preferidos de los contrarios.";
  if (cara == f.Campo(CampoPaloPareja2)) papel = "uno de los palos fuertes de su pareja.";
  if (cara == f.Campo(CampoPaloContrario1)) papel = "el palo fuerte de la pareja contraria.";
  if (cara == f.Campo(CampoPaloPareja1)) papel = "el palo fuerte de la pareja.";
  // Keyed by the other end's pip alone, one row each in the seven-entry tables.
  const auto fila = PorPip(f.PaloOtroExtremo());
  // When nothing matches, papel stays empty and the plain wording without a role is used.
  if (papel.empty())
    EscribeFila(f, Doblado, fila);
  else
    EscribeFila(f, DobladoAPaloSenalado, fila, {{"suit role", std::string(papel)}});
}

void Escribe261(const FraseAntecedente& f) {
  // The tail carries the sentence's final period. When the face-up suit is the player's opening
  // suit, the tail also adds the opening remark, in the plural when SalidaMixta holds.
  std::string cola = ".";
  if (EsPaloDeSalida(f.juego, JugadorDe(f), f.PaloDeCara()))
    cola = std::string(", ") + (SalidaMixta(f.juego) ? "uno de sus palos" : "su palo") + " de salida.";
  // Keyed by the other end's pip, like 260 and 262.
  EscribeFila(f, SegundaVez, PorPip(f.PaloOtroExtremo()), {{"opening tail", cola}});
}

void Escribe262(const FraseAntecedente& f) {
  // {twice} is " por dos veces" only when CampoVecesAbridor is 2; otherwise it is empty, so the
  // sentences read without it.
  const Relleno propios = {
      {"earlier opener", CompaneroONombre(f, f.Campo(CampoAbridorAnterior))},
      {"twice", f.Campo(CampoVecesAbridor) == 2 ? " por dos veces" : ""}};
  EscribeFila(f, AbiertoAntes, PorPip(f.PaloOtroExtremo()), propios);
}

// Right after 296 of the same play, 297 joins its clause to that sentence:
// the blank before this remark and that sentence's "." go.
bool SigueA296(const FraseAntecedente& f) {
  const std::string& t = f.juego.analisis.TextoAnalisis;
  // Needs CampoManoPareja to be set and the text to end in a period and a blank, the ending that
  // 296's sentence leaves. Any other ending means 296 was not the last thing written.
  return f.Campo(CampoManoPareja) != 0 && t.size() >= 2 && t.compare(t.size() - 2, 2, ". ") == 0;
}

// Code 297 either finishes 296's sentence with a clause or writes a full sentence of its own,
// depending on CampoManoPareja.
void Escribe297(const FraseAntecedente& f) {
  // The end-1 pip before the play keys both wordings.
  const int16_t extremo1 = f.Campo(CampoExtremo1Antes);
  if (f.Campo(CampoManoPareja) != 0) {
    // Without 296 right before it, the clause would have no sentence to join, so nothing is
    // written.
    if (!SigueA296(f)) return;
    // Rows by the end-1 pip: 0-1, 2-3 and 4-6. An empty row writes nothing.
    const auto fila = PorPip(extremo1, {2, 4});
    if (!fila) return;
    // Filled from Comunes alone; an empty result writes nothing and leaves 296's sentence intact.
    const auto clausula = Rellena(ManoJuegoTambien[static_cast<std::size_t>(*fila)], f.Comunes());
    if (!clausula) return;
    // The two removals drop the blank and then the period that 296 left. "...ha pasado su
    // compañero. " becomes "...ha pasado su compañero", and the clause, which starts with a comma,
    // completes that sentence.
    f.QuitaUltimo();
    f.QuitaUltimo();
    // Appended as it is, directly after the removals.
    AgregaTextoAnalisis(f.juego, *clausula);
    return;
  }
  // Without 296, the lead passes from the previous mano, whose seat is CampoManoAnterior; that
  // seat's name fills {previous leader}.
  EscribeFila(f, ManoJuego, PorPip(extremo1),
              {{"previous leader", NombreDe(f.juego, f.Campo(CampoManoAnterior))}});
}

}  // namespace

// Returns true for each of its nine codes, even when no text was written, and false for any other.
bool EscribePalosYMano(const FraseAntecedente& f) {
  switch (f.codigo) {
    case 202: Escribe202(f); return true;
    case 203: Escribe203(f); return true;
    case 204: Escribe204(f); return true;
    case 259: Escribe259(f); return true;
    // A new suit passes no values of its own, only the common ones.
    case 260: EscribeFila(f, PaloNuevo, PorPip(f.PaloOtroExtremo())); return true;
    case 261: Escribe261(f); return true;
    case 262: Escribe262(f); return true;
    // Code 296 is keyed like 297, by the end-1 pip before the play.
    case 296: EscribeFila(f, ManoPareja, PorPip(f.Campo(CampoExtremo1Antes))); return true;
    case 297: Escribe297(f); return true;
    default: return false;
  }
}

}  // namespace quirvano
