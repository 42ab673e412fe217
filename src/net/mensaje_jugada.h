#pragma once
// The payload of a move message (code 06): two digits of the move number,
// then the joining pip, the open pip and the end, one digit each.

#include <cstdint>
#include <optional>
#include <string>

namespace quirvano {

constexpr const char* CodigoJugadaRed = "06";
constexpr int LargoJugadaRed = 5;

struct JugadaRed {
  int16_t NumJugada = 0;  // the two digits as sent: the move number modulo 100
  int16_t PaloUnion = 0;
  int16_t PaloLibre = 0;
  int16_t ExtremoJugada = 0;
};

// The five characters for a move. The move number travels modulo 100, so a
// hand longer than 99 moves still sends two digits.
std::string CodificaJugadaRed(int numJugada, int paloUnion, int paloLibre, int extremo);

// The move in five characters, or nothing when the text is not exactly five
// digits with pips 0 to 6 and an end 1 or 2.
std::optional<JugadaRed> DecodificaJugadaRed(const std::string& carga);

// Whether a received move number (two digits) names the move numbered numJugada.
inline bool EsMismaJugadaRed(int16_t recibida, int numJugada) {
  return numJugada >= 0 && recibida == numJugada % 100;
}

}  // namespace quirvano
