/*
 * Turns a move into the five-digit payload of a move message and back, rejecting on decoding any
 * text that is not five digits with pips 0 to 6 and an end 1 or 2.
 */
#include "net/mensaje_jugada.h"

namespace quirvano {

namespace {
char Digito(int valor) { return static_cast<char>('0' + valor); }

bool EsDigito(char c) { return c >= '0' && c <= '9'; }
}  // namespace

std::string CodificaJugadaRed(int numJugada, int paloUnion, int paloLibre, int extremo) {
  // The added 100 keeps a negative number in 0..99: -3 gives -3 + 100 = 97; 123 gives 23.
  const int numero = ((numJugada % 100) + 100) % 100;
  std::string carga;
  carga += Digito(numero / 10);
  carga += Digito(numero % 10);
  carga += Digito(paloUnion);
  carga += Digito(paloLibre);
  carga += Digito(extremo);
  return carga;
}

std::optional<JugadaRed> DecodificaJugadaRed(const std::string& carga) {
  if (carga.size() != LargoJugadaRed) return std::nullopt;
  for (char c : carga)
    if (!EsDigito(c)) return std::nullopt;
  JugadaRed j;
  j.NumJugada = static_cast<int16_t>((carga[0] - '0') * 10 + (carga[1] - '0'));
  j.PaloUnion = static_cast<int16_t>(carga[2] - '0');
  j.PaloLibre = static_cast<int16_t>(carga[3] - '0');
  j.ExtremoJugada = static_cast<int16_t>(carga[4] - '0');
  // Each character is already a digit 0..9, so only the upper bounds remain to check.
  if (j.PaloUnion > 6 || j.PaloLibre > 6) return std::nullopt;
  if (j.ExtremoJugada != 1 && j.ExtremoJugada != 2) return std::nullopt;
  return j;
}

}  // namespace quirvano
