#pragma once
// What the writers of the later conclusions share: their wording tables are
// keyed by code, piece and band, and every read of a table goes through a
// check, since a stale row or seat must write nothing rather than garbage.

#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

#include "engine/fichas.h"
#include "juego.h"
#include "player/lecturas.h"
#include "tutor/comenta_conclusion.h"
#include "tutor/comenta_opcion.h"

namespace quirvano::conclusiones {

// A cell of any option's row of the score table; 0 outside the table.
inline int16_t ColumnaDe(const Juego& juego, int fila, int columna) {
  if (fila < 0 || fila > MaxOpciones || columna < 0 || columna >= ColumnasValoracion) return 0;
  return juego.con.ValoracionOpciones[static_cast<std::size_t>(fila)][static_cast<std::size_t>(columna)];
}

// A pip of an option's row (1 covered, 2 face up); 9, which no suit has,
// outside the table.
inline int16_t PaloOpcion(const Juego& juego, int fila, int cual) {
  if (fila < 1 || fila > MaxOpciones || cual < 1 || cual > 2) return 9;
  return juego.con.OpcionesJugada[static_cast<std::size_t>(fila)][static_cast<std::size_t>(cual)];
}

// A tile number written higher pip first, e.g. 6/2.
inline Valor FichaPorNumero(int numero) {
  if (numero < 1 || numero > 28) return std::nullopt;
  const auto n = static_cast<int16_t>(numero);
  return TextoFicha(HallaPaloMayor(n), HallaPaloMenor(n));
}

inline int Tercios(const FraseConclusion& f) { return Banda(f.Azar(), {33, 66}); }
inline int Mitades(const FraseConclusion& f) { return Banda(f.Azar(), {50}); }
inline int Cuartos(const FraseConclusion& f) { return Banda(f.Azar(), {25, 50, 75}); }
inline int Quintos(const FraseConclusion& f) { return Banda(f.Azar(), {20, 40, 60, 80}); }

// Writes the table's piece of the code for the band; false when the table
// has none or a slot failed.
inline bool EscribePieza(std::span<const Redaccion> tabla, const FraseConclusion& f, int pieza,
                         int banda, const Relleno& propios = {}) {
  const auto plantilla = BuscaRedaccion(tabla, f.codigo, pieza, banda);
  return plantilla && f.Escribe(*plantilla, propios);
}

// The same piece carried on from the sentence before, in place of its full
// stop.
inline bool ContinuaPieza(std::span<const Redaccion> tabla, const FraseConclusion& f, int pieza,
                          int banda, const Relleno& propios = {}) {
  const auto plantilla = BuscaRedaccion(tabla, f.codigo, pieza, banda);
  if (!plantilla) return false;
  Relleno valores = propios;
  for (auto& v : f.Comunes()) valores.push_back(std::move(v));
  const auto texto = Rellena(*plantilla, valores);
  if (!texto) return false;
  f.QuitaUltimo();
  AgregaTextoAnalisis(f.juego, *texto);
  return true;
}

}  // namespace quirvano::conclusiones
