/*
 * Implements the column writer and reader over a line held as code points, one per column. The
 * writer pastes each field through Copia, which clips it at the field width and at the line's end.
 * The reader cuts a field out with Campo, blank-padded past the line's end, and then parses it. A
 * failed parse goes to Error, which counts it only while the reader is in the match section.
 */
#include "state/columnas.h"

#include <cmath>
#include <cstdlib>
#include <optional>

#include "platform/texto_utf8.h"

namespace quirvano {

namespace {

std::u32string Ascii(const std::string& texto) { return std::u32string(texto.begin(), texto.end()); }

bool EsCifra(char32_t c) { return c >= U'0' && c <= U'9'; }

// Sign and digits between optional blanks; nothing else.
std::optional<int> EnteroCompleto(const std::u32string& campo) {
  std::size_t i = 0, fin = campo.size();
  while (i < fin && campo[i] == U' ') ++i;
  while (fin > i && campo[fin - 1] == U' ') --fin;
  if (i == fin) return std::nullopt;
  bool negativo = false;
  if (campo[i] == U'-' || campo[i] == U'+') {
    negativo = campo[i] == U'-';
    ++i;
  }
  if (i == fin) return std::nullopt;
  long valor = 0;
  for (; i < fin; ++i) {
    if (!EsCifra(campo[i])) return std::nullopt;
    valor = valor * 10 + static_cast<long>(campo[i] - U'0');
    // The check stops a long run of digits from overflowing. It lets 32768 through because -32768
    // is in range, and the range check below refuses +32768.
    if (valor > 32768) return std::nullopt;
  }
  if (negativo) valor = -valor;
  if (valor < -32768 || valor > 32767) return std::nullopt;
  return static_cast<int>(valor);
}

}  // namespace

std::optional<int16_t> PipSalida(char32_t columna) {
  if (columna == U'-') return static_cast<int16_t>(-1);
  if (EsCifra(columna)) return static_cast<int16_t>(columna - U'0');
  return std::nullopt;
}

void EscritorColumnas::Copia(int columna, int ancho, const std::u32string& texto) {
  // Columns count from 1. Columns past the line's end are dropped, so a field never makes the line
  // longer.
  const std::size_t inicio = static_cast<std::size_t>(columna - 1);
  for (std::size_t k = 0; k < static_cast<std::size_t>(ancho) && k < texto.size(); ++k)
    if (inicio + k < linea_.size()) linea_[inicio + k] = texto[k];
}

void EscritorColumnas::Numero(int columna, int ancho, int cifras, int valor) {
  std::string digitos = std::to_string(std::abs(valor));
  // The minus sign goes in after the padding, so it is not one of the `cifras` digits. With cifras
  // 3, 7 gives "007"; with cifras 1, -1 gives "-1".
  if (digitos.size() < static_cast<std::size_t>(cifras)) digitos.insert(0, cifras - digitos.size(), '0');
  if (valor < 0) digitos.insert(0, 1, '-');
  Copia(columna, ancho, Ascii(digitos));
}

void EscritorColumnas::Bandera(int columna, Flag valor) { Copia(columna, 2, valor ? U"-1" : U"0 "); }

void EscritorColumnas::Texto(int columna, int ancho, const std::string& texto) {
  std::u32string letras = Utf8AUtf32(texto);
  // The resize both cuts and pads, so every column of the field is written. Over an earlier line,
  // this clears whatever a longer old text left there.
  letras.resize(static_cast<std::size_t>(ancho), U' ');
  Copia(columna, ancho, letras);
}

std::string EscritorColumnas::Utf8() const { return Utf32AUtf8(linea_); }

std::u32string LectorColumnas::Campo(int columna, int ancho) const {
  const std::size_t inicio = static_cast<std::size_t>(columna - 1);
  std::u32string campo(static_cast<std::size_t>(ancho), U' ');
  for (std::size_t k = 0; k < campo.size(); ++k)
    if (inicio + k < linea_.size()) campo[k] = linea_[inicio + k];
  return campo;
}

void LectorColumnas::Numero(int columna, int ancho, int16_t& destino) {
  const auto valor = EnteroCompleto(Campo(columna, ancho));
  if (!valor) return Error();
  destino = static_cast<int16_t>(*valor);
}

void LectorColumnas::PipSalida(int columna, int16_t& destino) {
  // A field of width 1 always has one character, so [0] is in range.
  const auto valor = quirvano::PipSalida(Campo(columna, 1)[0]);
  if (!valor) return Error();
  destino = *valor;
}

void LectorColumnas::NumeroInicial(int columna, int ancho, int16_t& destino) {
  std::string numero;
  bool punto = false;
  for (char32_t c : Campo(columna, ancho)) {
    if (c == U' ') continue;
    // A sign counts only before anything else. A sign after digits ends the number.
    if ((c == U'-' || c == U'+') && numero.empty()) {
      numero.push_back(static_cast<char>(c));
    } else if (EsCifra(c)) {
      numero.push_back(static_cast<char>(c));
    } else if (c == U'.' && !punto) {
      punto = true;
      numero.push_back('.');
    } else {
      break;
    }
  }
  // For example, " 12.6x" collects "12.6" and gives 13. A blank field collects nothing, and strtod
  // of "" is 0.
  const double valor = std::strtod(numero.c_str(), nullptr);
  destino = static_cast<int16_t>(std::nearbyint(valor));
}

void LectorColumnas::Bandera(int columna, Flag& destino) {
  const auto valor = EnteroCompleto(Campo(columna, 2));
  if (!valor) return Error();
  // Any nonzero value, such as 1, is stored as Cierto (-1).
  destino = *valor != 0 ? Cierto : Falso;
}

void LectorColumnas::Texto(int columna, int ancho, std::string& destino) {
  destino = Recorta(Utf32AUtf8(Campo(columna, ancho)));
}

void LectorColumnas::TextoExacto(int columna, int ancho, std::string& destino) {
  destino = Utf32AUtf8(Campo(columna, ancho));
}

}  // namespace quirvano
