#pragma once
// UTF-8 text as code points, and the case changes of the Latin letters that
// the players' names go through.

#include <string>

namespace quirvano {

std::u32string Utf8AUtf32(const std::string& texto);
std::string Utf32AUtf8(const std::u32string& texto);
// The text without the blanks at either end (other white space stays), as
// the game trims names, captions and fields.
std::string Recorta(const std::string& texto);
// Upper and lower case of ASCII and Latin-1 letters; other characters unchanged.
char32_t AMayuscula(char32_t c);
char32_t AMinuscula(char32_t c);
// The whole text in lower case, as names and file names are compared.
std::string EnMinusculas(const std::string& texto);

}  // namespace quirvano
