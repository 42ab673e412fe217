#pragma once
// The conclusions section's writer: its heading, which loads the chosen
// option into the option scalars, and the frame every conclusion shares
// (the chosen tile's values and the separating blank) before its wording.

#include <cstdint>
#include <string_view>

#include "juego.h"
#include "tutor/texto_analisis.h"

namespace quirvano {

// One conclusion about the chosen option, with the values its wording reads.
struct FraseConclusion {
  Juego& juego;
  int16_t codigo;
  int16_t otraOpcion;  // read only by the lists of other options
  int16_t orden;
  int16_t fila;  // the chosen option's row
  Valor ficha;         // {ficha}: joining pip first, e.g. 5/3
  Valor nombreCara;    // {nombreCara}
  Valor nombreTapado;  // {nombreTapado}
  Valor calidad;       // {calidad}: e.g. "fuerte con 5 ", or empty
  Valor conDoble;      // {conDoble}: ", incluida la doble" or empty

  // The score table's cell of the chosen option; 0 outside the table.
  int16_t Columna(int columna) const;
  Relleno Comunes() const;
  bool Escribe(std::string_view plantilla, const Relleno& propios = {}) const;
  // Carries the sentence just written on: drops its final character and
  // appends the piece, only when the piece can be written.
  bool Continua(std::string_view plantilla, const Relleno& propios = {}) const;
  void QuitaUltimo() const { QuitaUltimoCaracter(juego); }
  int16_t Azar() const { return juego.partida.Azar; }
};

// A writer of the conclusions of one group of codes: false when the code is
// not one of its own, true when it is (whether or not it wrote anything).
using EscritorConclusion = bool (*)(const FraseConclusion&);

// Codes 500 to 699 of the conclusions section.
void ComentaConclusion(Juego& juego, int16_t codigo, int16_t otraOpcion, int16_t orden);

}  // namespace quirvano
