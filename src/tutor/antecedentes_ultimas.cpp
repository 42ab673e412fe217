// The remarks on later plays about last tiles: letting in or shutting out a
// player's last tile, keeping or leaving the last mixed tile of a suit, and
// hanging a double.

#include <array>
#include <string>
#include <string_view>

#include "engine/fichas.h"
#include "player/poseedor.h"
#include "tutor/antecedentes_tardios.h"
#include "tutor/escritores_antecedentes.h"

namespace quirvano {

namespace {

using namespace tardias;
using Tabla7 = std::array<std::string_view, 7>;
using Tabla3 = std::array<std::string_view, 3>;

// Code 246, by the face-up pip: 0-1, 2-3, 4-5, 6.
constexpr std::array<std::string_view, 4> Ahorca = {
    "Con esta ficha mixta, {subject} ha ahorcado {hanged double} doble.",
    "{Subject} ha ahorcado la ficha doble del palo de {covered suit}.",
    "{Subject} ahorca la ficha doble del palo de {covered suit}.",
    "Ha ahorcado la ficha doble de {covered suit}.",
};

// Appended after a sentence of code 246 or 223 to name who holds the tile, with {holder} taken
// from analisis.TextoPoseedor.
constexpr std::string_view AQuien = " a {holder}.";

// Code 213, by the face-up pip.
constexpr Tabla7 DaEntrada = {
    "Con esta jugada posibilita la entrada de la última ficha de {last-tile player}.",
    "Da la opción de que {last-tile player} pueda jugar su última ficha.",
    "{opening gerund} el palo de {face-up suit} permite que {last-tile player} coloque su última ficha.",
    "{opening gerund} el palo de {face-up suit}, da a {last-tile player} la posibilidad de jugar la ficha que le queda.",
    "Esta ficha {opening verb} el palo de {face-up suit} y {last-tile player} podría colocar por ese lado la ficha que le queda.",
    "Jugando a {face-up suit} da la oportunidad a {last-tile player} de jugar la ficha que le queda.",
    "Con esta ficha, {opening verb} el juego a {face-up suit} y posibilita que {last-tile player} juegue la ficha que le queda.",
};

// Code 213 when both ends show one of the last tile's suits, by the face-up
// pip: 0-2, 3-4, 5-6.
constexpr Tabla3 DaEntradaUnPalo = {
    ", porque deja abierto en ambos lados de la cadena {one of its suits} de la ficha que le queda.",
    ", porque ha igualado la cadena a {one of its suits} de su única ficha.",
    ", ya que deja igualada la cadena a {one of its suits} de su única ficha.",
};

// Code 213 when the two ends show its two suits.
constexpr Tabla3 DaEntradaDosPalos = {
    ", porque ha dejado de cara en los dos extremos de la cadena {its suits} de la ficha que le queda.",
    ", porque deja abiertos en ambos extremos de la cadena {its suits} de su última ficha.",
    ", ya que ha dejado en ambos lados de la cadena {its suits} de su última ficha.",
};

// Code 218 after a mixed tile, by the face-up pip.
constexpr Tabla7 CortaEntrada = {
    "Ha cortado una rama por la cual {last-tile player} podría jugar su última ficha y ganar la mano.",
    "Tapando el palo de {covered suit} impide que {last-tile player} coloque por este lado su última ficha.",
    "Cortando el palo de {covered suit} {last-tile player} no podría jugar su última ficha por este lado.",
    "Esta ficha tapa el palo de {covered suit}, por donde {last-tile player} podría colocar su última ficha.",
    "Jugando por el lado del palo de {covered suit} impide que {last-tile player} juegue su última ficha por ese extremo de la cadena.",
    "Corta el palo de {covered suit}, por donde podría colocar su última ficha {last-tile player}.",
    "Esta ficha tapa la entrada de la última ficha de {last-tile player} por este lado de la cadema.",
};

// Code 218 after a double.
constexpr Tabla7 DobleDejaEntrada = {
    "Con esta ficha doble deja abierta la posibilidad de que {last-tile player} pueda jugar su última ficha por este lado.",
    "Doblándose al palo de {covered suit} permite que coloque su última ficha {last-tile player}.",
    "Dejando abierto el palo de {covered suit}, {last-tile player} podría jugar su última ficha por este lado.",
    "Esta ficha deja abierto el palo de {covered suit} y {last-tile player} podría colocar su última ficha.",
    "Doblándose a {covered suit} deja abierta la puerta para que {last-tile player} juegue su última ficha.",
    "Jugando esta ficha deja abierto el juego a {covered suit} que es el palo de la última ficha de {last-tile player}.",
    "Al doblarse a {covered suit}, {last-tile player} podría jugar por este lado su última ficha.",
};

// Code 223 when the player keeps the firm tile himself, by Azar: 0-11,
// 12-23, 24-35, 36-47, 48-59, 60-71, 72-84, 85-99.
constexpr std::array<std::string_view, 8> SeQuedaFirme = {
    "{Subject} se queda con la firme de {firm suit}",
    "{Subject} se queda con {last of the suit}",
    "{Subject} se queda con la firme del palo de {face-up suit}.",
    "{Subject} se queda con la última ficha del palo de {face-up suit}.",
    "Tras jugar esta ficha, {subject} se queda con la firme de {firm suit}",
    "Al jugar esta ficha, {subject} se queda con {last of the suit}",
    "Esta ficha deja a {subject} con la última ficha de {firm suit}",
    "{Subject} se ha quedado con la firme de {face-up suit}.",
};

// Code 223 when another player keeps it, by the face-up pip.
constexpr Tabla7 DejaFirme = {
    "Deja la firme del palo de {face-up suit}.",
    "{Subject} le da la firme de {firm suit}",
    "Deja con la firme de {firm suit}",
    "Con esta ficha, {subject} deja con la firme del palo de {face-up suit}.",
    "Deja con {last of the suit}",
    "Esta ficha de {subject} deja con {last of the suit}",
    "Deja con la firme de {face-up suit}.",
};

// Code 224, by the face-up pip: 0-1, 2-3, 4-5, 6.
constexpr std::array<std::string_view, 4> AbreFirme = {
    "Deja a algún jugador con la firme del palo de {face-up suit}.",
    "{Subject} ha dejado abierto este lado de la cadena para la firme de {firm suit}",
    "Ha dejado abierto este lado de la cadena para la firme de {firm suit}",
    "Con esta ficha, {subject} deja abierto este lado de la cadena para la firme del palo de {face-up suit}.",
};

// "la blanca" or "el cinco", with what follows it.
Valor ConArticulo(const FraseAntecedente& f, int palo, std::string_view femenino,
                  std::string_view masculino, std::string_view detras) {
  // Joins an article, the number name of a pip and a trailing text: pip 0 takes the feminine text
  // and any other pip the masculine one. Escribe223 passes "la última ", "el último " and ".", so
  // {last of the suit} brings the sentence's full stop. When NombreNumero gives no name, the slot
  // gets no value.
  const Valor nombre = NombreNumero(f.juego, palo);
  if (!nombre) return std::nullopt;
  return std::string(palo == 0 ? femenino : masculino) + *nombre + std::string(detras);
}

// The suit of the firm tile with the sentence's full stop.
Valor PaloFirme(const FraseAntecedente& f) {
  // Reads the face-up pip: pip 0 takes "las " and any other pip "los ". Wordings that end in {firm
  // suit}, such as some rows of SeQuedaFirme, DejaFirme and AbreFirme, carry no full stop of their
  // own because this value brings it.
  const int palo = f.PaloDeCara();
  const Valor nombre = NombrePalo(f.juego, palo);
  if (!nombre) return std::nullopt;
  return (palo == 0 ? "las " : "los ") + *nombre + ".";
}

// Code 246. NombraPoseedor is called for the covered pip's tile number when that pip is a pip,
// else for 0, on behalf of the player who made the play. The Ahorca row comes from the face-up pip
// with bounds 2, 4 and 6: a face-up 5 gives row 2, a 6 gives row 3. If the row is not written, no
// holder clause follows.
void Escribe246(const FraseAntecedente& f) {
  const int16_t tapado = f.PaloTapado();
  NombraPoseedor(f.juego, EsPip(tapado) ? HallaNumeroFicha(tapado) : int16_t{0}, JugadorDe(f));
  const Relleno propios = {{"hanged double", ConArticulo(f, tapado, "la ", "el ", "")}};
  if (!EscribeFila(f, Ahorca, PorPip(f.PaloDeCara(), {2, 4, 6}), propios)) return;
  // A reference into the analysis, read after NombraPoseedor has run. The clause is added only
  // when fewer than three holders are possible and HayPoseedor reports one.
  const std::string& poseedor = f.juego.analisis.TextoPoseedor;
  // Nobody to name: the sentence stands without its " a " clause.
  if (f.juego.con.NumPosiblesPoseedores < 3 && HayPoseedor(f.juego))
    Prolonga(f, AQuien, {{"holder", poseedor}});
}

// Code 213. Nothing is written unless SeguroQueTiene holds for the seat and tile read from the
// play's fields. A last tile whose larger and smaller pips differ has two suits, which selects the
// plural wording for {one of its suits} and {its suits}. CampoMixta chooses "Abriendo"/"abre" over
// "Dejando abierto"/"deja abierto".
void Escribe213(const FraseAntecedente& f) {
  const int16_t asiento = f.Campo(CampoEntraUltima);
  const int16_t ultima = f.Campo(CampoUltimaQueEntra);
  if (!SeguroQueTiene(f.juego, asiento, ultima)) return;
  const bool mixta = f.Campo(CampoMixta) != 0;
  const bool dosPalos = HallaPaloMayor(ultima) != HallaPaloMenor(ultima);
  const Relleno propios = {
      {"last-tile player", CompaneroONombre(f, asiento)},
      {"opening gerund", mixta ? "Abriendo" : "Dejando abierto"},
      {"opening verb", mixta ? "abre" : "deja abierto"},
      {"one of its suits", dosPalos ? "uno de los dos palos" : "el palo"},
      {"its suits", dosPalos ? "los dos palos" : "el palo"}};
  if (!EscribeFila(f, DaEntrada, PorPip(f.PaloDeCara()), propios)) return;
  // The continuation uses coarser rows: bounds 3 and 5 map face-up pips 0-2, 3-4 and 5-6 to rows
  // 0, 1 and 2, so a face-up 4 takes row 1. CampoExtremosUltima chooses the table: 1 for one suit
  // open at both ends, 2 for both suits, and any other value adds nothing.
  const auto fila = PorPip(f.PaloDeCara(), {3, 5});
  switch (f.Campo(CampoExtremosUltima)) {
    case 1: ProlongaFila(f, DaEntradaUnPalo, fila, propios); break;
    case 2: ProlongaFila(f, DaEntradaDosPalos, fila, propios); break;
    default: break;
  }
}

// Code 218. It uses the same guard as 213, with the cutting seat and the cut tile. CampoMixta
// chooses between the mixed-tile wording that cuts the entry and the double wording that leaves it
// open, each with one row per face-up pip.
void Escribe218(const FraseAntecedente& f) {
  const int16_t asiento = f.Campo(CampoCortaUltima);
  if (!SeguroQueTiene(f.juego, asiento, f.Campo(CampoUltimaCortada))) return;
  const auto& tabla = f.Campo(CampoMixta) != 0 ? CortaEntrada : DobleDejaEntrada;
  EscribeFila(f, tabla, PorPip(f.PaloDeCara()), {{"last-tile player", CompaneroONombre(f, asiento)}});
}

// Code 223. The branch and the clause below read juego.con.PoseedorFicha and
// analisis.TextoPoseedor after this call. When the holder is the player himself, the row comes
// from Azar bands (Azar 50 falls in 48-59 and takes row 4) and no holder clause follows. Otherwise
// the row comes from the face-up pip, and the holder's text is copied before the sentence is
// written.
void Escribe223(const FraseAntecedente& f) {
  NombraPoseedor(f.juego, f.Campo(CampoFichaFirme), JugadorDe(f));
  const Relleno propios = {{"firm suit", PaloFirme(f)},
                           {"last of the suit", ConArticulo(f, f.PaloDeCara(), "la última ", "el último ", ".")}};
  if (f.juego.con.PoseedorFicha == JugadorDe(f)) {
    EscribeFila(f, SeQuedaFirme, Banda(f.Azar(), {12, 24, 36, 48, 60, 72, 85}), propios);
    return;
  }
  const std::string poseedor = f.juego.analisis.TextoPoseedor;
  if (!EscribeFila(f, DejaFirme, PorPip(f.PaloDeCara()), propios)) return;
  // Nobody to name: the sentence stands without its " a " clause.
  if (HayPoseedor(f.juego)) Prolonga(f, AQuien, {{"holder", poseedor}});
}

}  // namespace

// Dispatches this group's codes. Each listed code counts as handled even if its writer stopped
// early, and any other code returns false so the next writer tries it. Code 224 picks its
// AbreFirme row with bounds 2, 4 and 6, so a face-up 3 takes row 1.
bool EscribeUltimasFichas(const FraseAntecedente& f) {
  switch (f.codigo) {
    case 246: Escribe246(f); return true;
    case 213: Escribe213(f); return true;
    case 218: Escribe218(f); return true;
    case 223: Escribe223(f); return true;
    case 224:
      EscribeFila(f, AbreFirme, PorPip(f.PaloDeCara(), {2, 4, 6}), {{"firm suit", PaloFirme(f)}});
      return true;
    default: return false;
  }
}

}  // namespace quirvano
