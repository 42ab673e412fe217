#pragma once
// The history section's writer: the header of each narrated play, and the
// frame every remark about a play shares (its values, the separating blank,
// the alternating subject) before its own wording is written.

#include <cstdint>
#include <string_view>

#include "juego.h"
#include "tutor/texto_analisis.h"

namespace quirvano {

// One remark about the play `IndiceJugada`, with the values its wording reads.
struct FraseAntecedente {
  Juego& juego;
  int16_t codigo;
  int16_t a, b;  // only the replayed deductions carry values
  const Jugada& jugada;
  bool pase;  // the play is a pass: no suits of its own
  Valor nombre;
  Valor sujeto;          // "este jugador" or the name, alternating
  Valor sujetoMayuscula;  // the same at the start of a sentence
  Valor paloDeCara;      // suit names of the play; empty for a pass
  Valor paloTapado;

  int16_t Campo(int n) const { return (n >= 0 && n < static_cast<int>(jugada.size())) ? jugada[static_cast<std::size_t>(n)] : 0; }
  // The slots every history wording may use, and the writing of one piece
  // with them plus the remark's own slots.
  //   {name} {subject} {Subject} {face-up suit} {covered suit}
  //   {face-up number} {covered number} {other-end suit}
  Relleno Comunes() const;
  bool Escribe(std::string_view plantilla, const Relleno& propios = {}) const;
  void QuitaUltimo() const { QuitaUltimoCaracter(juego); }
  int16_t Azar() const { return juego.partida.Azar; }
  int16_t PaloTapado() const { return juego.con.PaloTapado; }
  int16_t PaloDeCara() const { return juego.con.PaloDeCara; }
  int16_t PaloOtroExtremo() const { return juego.con.PaloOtroExtremo; }
};

// A writer of the remarks of one group of codes: false when the code is not
// one of its own, true when it is (whether or not it wrote anything).
using EscritorAntecedente = bool (*)(const FraseAntecedente&);

// Codes 1 to 299 of the history section.
void ComentaAntecedente(Juego& juego, int16_t codigo, int16_t a, int16_t b);

}  // namespace quirvano
