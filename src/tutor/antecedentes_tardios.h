#pragma once
// What the remarks on the plays from the fifth on share: the facts kept in
// the move record when the play was made, the choice of a wording by a pip
// or by bands, and the clause that extends the sentence just written.

#include <array>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string_view>

#include "player/lecturas.h"
#include "tutor/comenta_antecedente.h"

namespace quirvano::tardias {

// Fields of the move record read by these remarks.
constexpr int CampoJugador = 0;
constexpr int CampoEleccion = 7;
constexpr int CampoDoble = 19;
constexpr int CampoMixta = 20;
constexpr int CampoExtremo1Antes = 29;
constexpr int CampoOtroExtremo = 31;
constexpr int CampoAbridorOtroExtremo = 33;
constexpr int CampoAhorcaDoble = 36;
constexpr int CampoLlaveDoble = 37;
constexpr int CampoCierra = 38;
constexpr int CampoCierreOtroLado = 39;
constexpr int CampoDaLlave = 40;
constexpr int CampoCierreEsteLado = 41;
constexpr int CampoCierreLadoOpuesto = 42;
constexpr int CampoEntraUltima = 43;
constexpr int CampoUltimaQueEntra = 44;
constexpr int CampoExtremosUltima = 45;
constexpr int CampoCortaUltima = 46;
constexpr int CampoUltimaCortada = 47;
constexpr int CampoFirmeDeCara = 48;
constexpr int CampoFirmeNombrada = 49;
constexpr int CampoFichaFirme = 50;
constexpr int CampoManoPareja = 51;
constexpr int CampoManoJuego = 52;
constexpr int CampoManoAnterior = 53;
constexpr int CampoIguala = 54;
constexpr int CampoRepitePalo = 55;
constexpr int CampoCortaPalo = 57;
constexpr int CampoPaloPareja1 = 58;
constexpr int CampoPaloPareja2 = 59;
constexpr int CampoPaloContrario1 = 60;
constexpr int CampoPaloContrario2 = 61;
constexpr int CampoPaloNuevo = 62;
constexpr int CampoSegundaVez = 63;
constexpr int CampoAbridorAnterior = 64;
constexpr int CampoVecesAbridor = 65;

inline bool EsPip(int palo) { return palo >= 0 && palo <= 6; }

inline int16_t JugadorDe(const FraseAntecedente& f) { return f.Campo(CampoJugador); }

// Whether the player on turn knows for sure that the seat holds the tile.
inline bool SeguroQueTiene(const Juego& juego, int asiento, int ficha) {
  return asiento >= 1 && asiento <= 4 && ficha >= 1 && ficha <= 28 &&
         juego.con.AtribucionFicha[static_cast<std::size_t>(asiento)][static_cast<std::size_t>(ficha)] == 3;
}

// "su compañero" for the narrated player's partner, the seat's name otherwise.
inline Valor CompaneroONombre(const FraseAntecedente& f, int16_t asiento) {
  if (asiento != 0 && asiento == CompaneroDe(f.juego, JugadorDe(f))) return "su compañero";
  return NombreDe(f.juego, asiento);
}

// A wording's row chosen by one pip: its value, or its band when thresholds
// are given; nothing for a pip outside 0-6.
inline std::optional<int> PorPip(int palo, std::initializer_list<int> umbrales = {}) {
  if (!EsPip(palo)) return std::nullopt;
  return umbrales.size() == 0 ? palo : Banda(palo, umbrales);
}

// Writes row `fila` of a wording table; false when the row is missing or a
// slot failed, so nothing was written.
template <std::size_t N>
bool EscribeFila(const FraseAntecedente& frase, const std::array<std::string_view, N>& tabla,
                 std::optional<int> fila, const Relleno& propios = {}) {
  if (!fila || *fila < 0 || *fila >= static_cast<int>(N)) return false;
  return frase.Escribe(tabla[static_cast<std::size_t>(*fila)], propios);
}

// Extends the sentence just written: its final "." goes and the clause,
// which brings its own, follows. A clause that cannot be filled leaves the
// sentence whole.
inline bool Prolonga(const FraseAntecedente& frase, std::string_view clausula,
                     const Relleno& propios = {}) {
  Relleno valores = propios;
  for (auto& v : frase.Comunes()) valores.push_back(std::move(v));
  const auto texto = Rellena(clausula, valores);
  if (!texto) return false;
  frase.QuitaUltimo();
  AgregaTextoAnalisis(frase.juego, *texto);
  return true;
}

template <std::size_t N>
bool ProlongaFila(const FraseAntecedente& frase, const std::array<std::string_view, N>& tabla,
                  std::optional<int> fila, const Relleno& propios = {}) {
  if (!fila || *fila < 0 || *fila >= static_cast<int>(N)) return false;
  return Prolonga(frase, tabla[static_cast<std::size_t>(*fila)], propios);
}

}  // namespace quirvano::tardias
