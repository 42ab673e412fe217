/*
 * Converts between UTF-8 and UTF-32, trims spaces and maps case for ASCII and Latin-1 letters. The
 * decoder puts U+FFFD in place of each byte that starts no valid sequence and moves on by that one
 * byte. EnMinusculas lowers case by decoding, mapping each character and encoding again.
 */
#include "platform/texto_utf8.h"

namespace quirvano {

std::u32string Utf8AUtf32(const std::string& texto) {
  std::u32string salida;
  salida.reserve(texto.size());
  size_t i = 0;
  while (i < texto.size()) {
    const auto b = static_cast<unsigned char>(texto[i]);
    int extra = 0;
    char32_t c = b;
    // Bytes F8 to FF can start no sequence.
    if (b >= 0xF8) {
      salida.push_back(U'\uFFFD');
      ++i;
      continue;
    }
    // The lead byte gives the count of continuation bytes and its payload bits: for E2 82 AC, c is
    // 2, then 0x82, then 0x20AC.
    if (b >= 0xF0) {
      extra = 3;
      c = b & 0x07;
    } else if (b >= 0xE0) {
      extra = 2;
      c = b & 0x0F;
    } else if (b >= 0xC0) {
      extra = 1;
      c = b & 0x1F;
    } else if (b >= 0x80) {
      // A stray continuation byte: keep it visible instead of losing text.
      salida.push_back(U'\uFFFD');
      ++i;
      continue;
    }
    // The last continuation byte must lie inside the text; otherwise one U+FFFD ends the output
    // and the bytes left are dropped.
    if (i + static_cast<size_t>(extra) >= texto.size()) {
      // Cut in the middle of a character.
      salida.push_back(U'\uFFFD');
      break;
    }
    bool valido = true;
    for (int k = 1; k <= extra; ++k) {
      const auto sig = static_cast<unsigned char>(texto[i + k]);
      if ((sig & 0xC0) != 0x80) {
        valido = false;
        break;
      }
      c = (c << 6) | (sig & 0x3F);
    }
    // Only the lead byte is replaced; the bytes after it are decoded afresh.
    if (!valido) {
      salida.push_back(U'\uFFFD');
      ++i;
      continue;
    }
    salida.push_back(c);
    i += static_cast<size_t>(extra) + 1;
  }
  return salida;
}

std::string Utf32AUtf8(const std::u32string& texto) {
  std::string salida;
  // One byte per character is only a lower bound of the size.
  salida.reserve(texto.size());
  for (char32_t c : texto) {
    if (c < 0x80) {
      salida.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      salida.push_back(static_cast<char>(0xC0 | (c >> 6)));
      salida.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
      salida.push_back(static_cast<char>(0xE0 | (c >> 12)));
      salida.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      salida.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      salida.push_back(static_cast<char>(0xF0 | (c >> 18)));
      salida.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
      salida.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      salida.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return salida;
}

std::string Recorta(const std::string& texto) {
  const auto inicio = texto.find_first_not_of(' ');
  if (inicio == std::string::npos) return {};
  // Only the space character is trimmed: "  ab  " gives start 2, last 3, length 2, "ab"; tabs
  // stay.
  return texto.substr(inicio, texto.find_last_not_of(' ') - inicio + 1);
}

char32_t AMayuscula(char32_t c) {
  // Lower and upper case are 32 apart in ASCII and in Latin-1: 'a' (0x61) gives 'A' (0x41), 'é'
  // (0xE9) gives 'É' (0xC9).
  if (c >= U'a' && c <= U'z') return c - 32;
  // Latin-1 lower-case letters à..þ except the division sign; ÿ has no Latin-1 capital.
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
  return c;
}

char32_t AMinuscula(char32_t c) {
  if (c >= U'A' && c <= U'Z') return c + 32;
  // Latin-1 capitals À..Þ except the multiplication sign.
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
  return c;
}

std::string EnMinusculas(const std::string& texto) {
  // Malformed bytes come back as U+FFFD encoded in UTF-8.
  std::u32string letras = Utf8AUtf32(texto);
  for (auto& letra : letras) letra = AMinuscula(letra);
  return Utf32AUtf8(letras);
}

}  // namespace quirvano
