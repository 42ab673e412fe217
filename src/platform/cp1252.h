#pragma once
// Text in memory is UTF-8; files and network frames are single-byte
// Windows-1252, as the game always wrote them. Fixed-width fields count
// characters, not bytes, so "Ñ" fills one column.

#include <cstddef>
#include <string>
#include <string_view>

namespace quirvano {

// Every byte maps to one character, the five bytes Windows leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) to the control character of the same number,
// so that any byte string survives a round trip.
std::string Cp1252AUtf8(std::string_view bytes);
// A character that Windows-1252 cannot hold, or a malformed UTF-8 sequence,
// becomes "?".
std::string Utf8ACp1252(std::string_view texto);
// A file's name as the player reads it: a name in UTF-8 as it is; any other
// read as Windows-1252, the names of games brought from Windows, so that
// every byte shows as a character and none as a blot.
std::string NombreArchivoLegible(std::string_view nombre);

// Number of characters of a UTF-8 text (a malformed byte counts as one).
std::size_t LargoCaracteres(std::string_view texto);
// The text cut or padded with blanks on the right to exactly `ancho` characters.
std::string AjustaAncho(std::string_view texto, std::size_t ancho);

}  // namespace quirvano
