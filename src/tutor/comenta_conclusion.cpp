/*
 * Writes the conclusions section of the analysis text. ComentaConclusion takes a code: 500 writes
 * the heading and, through Encabezado, copies the chosen option's row of OpcionesJugada into the
 * option scalars of juego.con. Those scalars are the covered and face-up suits, the ends and
 * whether the tile is a double. Every other code counts one more conclusion and builds a
 * FraseConclusion from those scalars. It separates that conclusion from the previous one with a
 * blank unless the code continues it, then offers it to each group writer in turn until one claims
 * it. Code 500 therefore has to come before the conclusions that read the chosen tile.
 */
#include "tutor/comenta_conclusion.h"

#include <array>
#include <string>
#include <vector>

#include "engine/fichas.h"
#include "tutor/escritores_conclusiones.h"

namespace quirvano {

namespace {

// Codes that continue the previous conclusion's sentence: no blank before them.
constexpr std::array<int16_t, 6> Continuaciones = {556, 557, 575, 585, 593, 611};

// Every group's writer; a code is written by the first that owns it.
const std::vector<EscritorConclusion>& Escritores() {
  // Function-local static, so it is built on the first call only. Its order is the priority order:
  // a code claimed by two writers goes to the one listed earlier.
  static const std::vector<EscritorConclusion> escritores = {
      EscribeConclusionUnica,
      EscribeConclusionInicial,
      EscribeConclusionTardia,
      EscribeConclusionPalosYDobles,
      EscribeConclusionCierre,
      EscribeConclusionFinal,
  };
  return escritores;
}

// How good the face-up suit is, by the tiles of it in hand (the tile about
// to be played included, the double once).
constexpr std::array<std::string_view, 8> Calidades = {
    "", "", "regular con 2 ", "aceptable con 3 ", "muy bueno con 4 ",
    "fuerte con 5 ", "excelente con 6 ", ""};

// Indexes FichasDePalo by the player on turn and the face-up suit. A seat or suit out of range
// gives no value, while a count outside 0-7 gives an empty string. Counts 0, 1 and 7 have empty
// entries, so 5 tiles read "fuerte con 5 " and a single tile reads nothing.
Valor Calidad(const Juego& juego) {
  const int16_t j = juego.partida.JugadorTurno;
  const int16_t palo = juego.con.PaloDeCara;
  if (j < 0 || j > 4 || palo < 0 || palo > 6) return std::nullopt;
  const int n = juego.con.FichasDePalo[static_cast<std::size_t>(j)][static_cast<std::size_t>(palo)];
  if (n < 0 || n >= static_cast<int>(Calidades.size())) return std::string();
  return std::string(Calidades[static_cast<std::size_t>(n)]);
}

Valor ConDoble(const Juego& juego) {
  const int16_t palo = juego.con.PaloDeCara;
  if (palo < 0 || palo > 6) return std::nullopt;
  // BuscaJugadorConFicha is asked with the face-up pip, and only when it answers the player on
  // turn is the double clause filled. Anyone else gives an empty string, and an invalid suit gives
  // no value.
  const bool suya = BuscaJugadorConFicha(juego, palo) == juego.partida.JugadorTurno;
  return std::string(suya ? ", incluida la doble" : "");
}

// The heading, and the chosen option loaded into the option scalars that
// every later conclusion of the analysis reads.
void Encabezado(Juego& juego) {
  // The section's start is taken from the text length before the heading is appended.
  juego.analisis.InicioConclusiones = LongitudTexto(juego) + 4;
  const std::string regla = "     =========================";
  const std::string salto = SaltoLinea;
  AgregaTextoAnalisis(juego, salto + salto + salto + regla);
  AgregaTextoAnalisis(juego, salto + "     CONCLUSIONES DEL ANÁLISIS");
  AgregaTextoAnalisis(juego, salto + regla);
  AgregaTextoAnalisis(juego, salto + salto);

  auto& con = juego.con;
  auto& p = juego.partida;
  const int16_t fila = p.OpcionElegida;
  // Without a valid chosen row the heading is still written, but the option scalars keep whatever
  // values they held before.
  if (fila < 0 || fila > MaxOpciones) return;
  const auto& opcion = con.OpcionesJugada[static_cast<std::size_t>(fila)];
  con.PaloTapado = opcion[1];
  con.PaloDeCara = opcion[2];
  // The covered pip picks the end: end 1 if it matches Extremos[1], otherwise end 2, and 3 minus
  // that gives the other end. For example, ends 4 and 2 with covered pip 2 give ExtremoOpcion 2,
  // OtroExtremo 1 and PaloOtroExtremo 4. When both ends equal the covered pip, end 1 is chosen.
  con.ExtremoOpcion = con.PaloTapado == p.Extremos[1] ? 1 : 2;
  con.OtroExtremo = static_cast<int16_t>(3 - con.ExtremoOpcion);
  con.PaloOtroExtremo = p.Extremos[static_cast<std::size_t>(con.OtroExtremo)];
  // A tile is double when both pips agree, and EsMixta is always the opposite of EsDoble.
  p.EsDoble = con.PaloTapado == con.PaloDeCara ? Cierto : Falso;
  con.EsMixta = p.EsDoble ? Falso : Cierto;
}

}  // namespace

int16_t FraseConclusion::Columna(int columna) const {
  if (fila < 0 || fila > MaxOpciones || columna < 0 || columna >= ColumnasValoracion) return 0;
  return juego.con.ValoracionOpciones[static_cast<std::size_t>(fila)][static_cast<std::size_t>(columna)];
}

Relleno FraseConclusion::Comunes() const {
  return {{"ficha", ficha},
          {"nombreCara", nombreCara},
          {"nombreTapado", nombreTapado},
          {"calidad", calidad},
          {"conDoble", conDoble}};
}

bool FraseConclusion::Escribe(std::string_view plantilla, const Relleno& propios) const {
  Relleno valores = propios;
  for (auto& v : Comunes()) valores.push_back(std::move(v));
  return AgregaPlantilla(juego, plantilla, valores);
}

bool FraseConclusion::Continua(std::string_view plantilla, const Relleno& propios) const {
  Relleno valores = propios;
  for (auto& v : Comunes()) valores.push_back(std::move(v));
  // The piece is filled before anything is removed, so a template that cannot be filled leaves the
  // previous sentence untouched.
  const auto texto = Rellena(plantilla, valores);
  if (!texto) return false;
  QuitaUltimo();
  AgregaTextoAnalisis(juego, *texto);
  return true;
}

void ComentaConclusion(Juego& juego, int16_t codigo, int16_t otraOpcion, int16_t orden) {
  if (codigo == 500) {
    Encabezado(juego);
    return;
  }
  auto& an = juego.analisis;
  const int16_t fila = juego.partida.OpcionElegida;
  // Counted before writing, so the first conclusion after the heading sees 1 and gets no leading
  // blank.
  ++an.NumConclusiones;
  const auto& con = juego.con;
  const FraseConclusion frase{juego,
                              codigo,
                              otraOpcion,
                              orden,
                              fila,
                              TextoFicha(con.PaloTapado, con.PaloDeCara),
                              NombrePalo(juego, con.PaloDeCara),
                              NombrePalo(juego, con.PaloTapado),
                              Calidad(juego),
                              ConDoble(juego)};
  bool continua = false;
  for (int16_t c : Continuaciones) continua = continua || c == codigo;
  if (an.NumConclusiones > 1 && !continua) AgregaTextoAnalisis(juego, " ");
  // Stops at the first writer that claims the code. A code that no writer claims leaves only the
  // separating blank.
  for (EscritorConclusion escribe : Escritores())
    if (escribe(frase)) return;
}

// The only playable tile.
bool EscribeConclusionUnica(const FraseConclusion& f) {
  if (f.codigo != 501) return false;
  static constexpr std::array<std::string_view, 8> Redacciones = {
      "Sólo tienes una opción, el {ficha}.",
      "Sólo puedes jugar una ficha, el {ficha}.",
      "Sólo puedes jugar el {ficha}.",
      "La única opción es el {ficha}.",
      "La única ficha que puedes jugar es el {ficha}.",
      "La única ficha que tienes para jugar es el {ficha}.",
      "El {ficha} es la única ficha que tienes para jugar.",
      "El {ficha} es la única ficha que puedes jugar."};
  // Eight wordings for seven thresholds, chosen by the Azar band. For example, Azar 30 passes 12
  // and 25, which selects the third wording.
  f.Escribe(Redacciones[static_cast<std::size_t>(
      Banda(f.Azar(), {12, 25, 37, 50, 62, 75, 87}))]);
  return true;
}

}  // namespace quirvano
