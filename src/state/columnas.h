#pragma once
// Fixed columns of the state lines: how a number, a flag and a text are
// written into their columns and read back. Columns count from 1 and hold one
// character each (code points, so "Ñ" fills one column).

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "state/configuracion.h"

namespace quirvano {

// Whether a field belongs to the settings, which fall back one by one, or to
// the match, which must read whole or not at all.
enum class Seccion { Ajustes, Partida };

// A pip of the opening tile in its one column: a digit, or "-", which is how
// the column holds the -1 that the tile keeps from a deal until its hand's
// opener is settled. Anything else is not a pip.
std::optional<int16_t> PipSalida(char32_t columna);

class EscritorColumnas {
 public:
  explicit EscritorColumnas(std::size_t largo) : linea_(largo, U' ') {}
  // Over a line written before: only the fields written again change.
  explicit EscritorColumnas(std::u32string linea) : linea_(std::move(linea)) {}

  // The number with at least `cifras` digits (leading zeros, a minus sign in
  // front of a negative one), copied from the left into `ancho` columns: a
  // longer text loses its right end, a shorter one leaves blanks.
  void Numero(int columna, int ancho, int cifras, int valor);
  // True is "-1", false "0" and a blank.
  void Bandera(int columna, Flag valor);
  // Cut to the width, blank-padded on the right.
  void Texto(int columna, int ancho, const std::string& texto);

  void Seccion(quirvano::Seccion) {}
  std::string Utf8() const;

 private:
  void Copia(int columna, int ancho, const std::u32string& texto);
  std::u32string linea_;
};

class LectorColumnas {
 public:
  // `linea` must outlive the reader.
  explicit LectorColumnas(const std::u32string& linea) : linea_(linea) {}

  // Whole-field number: blanks around it allowed; blank or not a number is an
  // error and leaves `destino` as it was.
  void Numero(int columna, int ancho, int16_t& destino);
  // Leading number: read up to the first character that cannot belong to a
  // number, blanks ignored, rounded half to even; a blank field gives 0.
  void NumeroInicial(int columna, int ancho, int16_t& destino);
  // A pip of the opening tile (PipSalida); anything else is an error and
  // leaves `destino` as it was.
  void PipSalida(int columna, int16_t& destino);
  // A number: 0 false, any other true; blank or not a number is an error.
  void Bandera(int columna, Flag& destino);
  // Blanks trimmed at both ends.
  void Texto(int columna, int ancho, std::string& destino);
  // The characters as they stand.
  void TextoExacto(int columna, int ancho, std::string& destino);

  void Seccion(quirvano::Seccion seccion) { seccion_ = seccion; }
  // Fields of the match section that could not be read.
  int ErroresPartida() const { return erroresPartida_; }

 private:
  std::u32string Campo(int columna, int ancho) const;
  void Error() {
    if (seccion_ == Seccion::Partida) ++erroresPartida_;
  }

  const std::u32string& linea_;
  quirvano::Seccion seccion_ = Seccion::Ajustes;
  int erroresPartida_ = 0;
};

}  // namespace quirvano
