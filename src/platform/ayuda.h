#pragma once
// Help by context number. The help file of the original game is not part of
// this system; when it is absent the caller shows the notice returned here
// in the game's own message box.

#include <cstdint>
#include <optional>
#include <string>

namespace quirvano {

inline constexpr const char* ArchivoAyuda = "QUIRV34.CHM";

struct AvisoAyuda {
  std::string Titulo;
  std::string Texto;  // lines separated by "\r\n"
  int16_t Lineas;
};

// Opens the help file of the program's folder at the context; when it cannot,
// returns the notice to show instead.
std::optional<AvisoAyuda> AbreAyuda(int16_t contexto);

}  // namespace quirvano
