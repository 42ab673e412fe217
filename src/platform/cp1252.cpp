/*
 * Converts between single-byte Windows-1252 and UTF-8 and measures UTF-8 text in characters.
 * Decoding goes byte by byte, through TablaAltos for 0x80 to 0x9F; encoding, counting and padding
 * walk the text with LeeCaracter, which strictly checks each sequence, and ByteDe maps each code
 * point back to one byte.
 */
#include "platform/cp1252.h"

#include <array>
#include <cstdint>

namespace quirvano {

namespace {

// Code points of bytes 0x80 to 0x9F.
constexpr std::array<char32_t, 32> TablaAltos = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Above every valid code point, so it marks a malformed sequence without clashing with any
// character.
constexpr char32_t Invalido = 0xFFFFFFFF;

// Encodes in one to three bytes, so it covers code points up to 0xFFFF; its one caller passes a
// byte value or a TablaAltos entry.
void AnadeUtf8(std::string& salida, char32_t c) {
  if (c < 0x80) {
    salida.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    salida.push_back(static_cast<char>(0xC0 | (c >> 6)));
    salida.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    salida.push_back(static_cast<char>(0xE0 | (c >> 12)));
    salida.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    salida.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

// Reads one character at `pos` and moves past it; a malformed sequence gives
// Invalido and moves one byte on.
char32_t LeeCaracter(std::string_view texto, std::size_t& pos) {
  const auto b0 = static_cast<uint8_t>(texto[pos]);
  if (b0 < 0x80) {
    ++pos;
    return b0;
  }
  int resto = 0;
  char32_t c = 0;
  char32_t minimo = 0;
  if ((b0 & 0xE0) == 0xC0) {
    resto = 1;
    c = b0 & 0x1F;
    minimo = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    resto = 2;
    c = b0 & 0x0F;
    minimo = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    resto = 3;
    c = b0 & 0x07;
    minimo = 0x10000;
  } else {
    ++pos;
    return Invalido;
  }
  if (pos + resto >= texto.size()) {
    ++pos;
    return Invalido;
  }
  for (int i = 1; i <= resto; ++i) {
    const auto b = static_cast<uint8_t>(texto[pos + i]);
    if ((b & 0xC0) != 0x80) {
      ++pos;
      return Invalido;
    }
    c = (c << 6) | (b & 0x3F);
  }
  // Rejects overlong forms (0xC0 0x80 decodes to 0, under minimo 0x80), values past Unicode and
  // surrogates.
  if (c < minimo || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
    ++pos;
    return Invalido;
  }
  pos += resto + 1;
  return c;
}

char ByteDe(char32_t c) {
  // ASCII and 0xA0 to 0xFF keep their number as the byte; anything else is searched in TablaAltos,
  // and a miss gives '?'.
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
  for (std::size_t i = 0; i < TablaAltos.size(); ++i)
    if (TablaAltos[i] == c) return static_cast<char>(0x80 + i);
  return '?';
}

}  // namespace

std::string Cp1252AUtf8(std::string_view bytes) {
  std::string salida;
  salida.reserve(bytes.size() + bytes.size() / 4);
  for (const char ch : bytes) {
    const auto b = static_cast<uint8_t>(ch);
    AnadeUtf8(salida, (b >= 0x80 && b <= 0x9F) ? TablaAltos[b - 0x80] : char32_t{b});
  }
  return salida;
}

std::string Utf8ACp1252(std::string_view texto) {
  std::string salida;
  salida.reserve(texto.size());
  std::size_t pos = 0;
  while (pos < texto.size()) {
    const char32_t c = LeeCaracter(texto, pos);
    salida.push_back(c == Invalido ? '?' : ByteDe(c));
  }
  return salida;
}

std::string NombreArchivoLegible(std::string_view nombre) {
  // One malformed sequence is enough to read the whole name as Windows-1252; a name that decodes
  // cleanly is returned unchanged.
  for (std::size_t pos = 0; pos < nombre.size();)
    if (LeeCaracter(nombre, pos) == Invalido) return Cp1252AUtf8(nombre);
  return std::string(nombre);
}

std::size_t LargoCaracteres(std::string_view texto) {
  std::size_t cuenta = 0;
  std::size_t pos = 0;
  while (pos < texto.size()) {
    LeeCaracter(texto, pos);
    ++cuenta;
  }
  return cuenta;
}

// Example: "Ñx" at width 3 stops after two characters at byte 3, keeps those bytes and adds one
// blank, giving four bytes; a longer text is cut at a character boundary.
std::string AjustaAncho(std::string_view texto, std::size_t ancho) {
  std::size_t pos = 0;
  std::size_t cuenta = 0;
  while (pos < texto.size() && cuenta < ancho) {
    LeeCaracter(texto, pos);
    ++cuenta;
  }
  std::string salida(texto.substr(0, pos));
  salida.append(ancho - cuenta, ' ');
  return salida;
}

}  // namespace quirvano
