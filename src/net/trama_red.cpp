/*
 * Cuts each connection's arrivals into frames and forms outgoing ones. SeparaTramas keeps the
 * unfinished tail in the connection's buffer, asks PuedeSerCabecera whether what is left can still
 * begin a frame, and takes the payload length from LargoCargaRecibida, which differs by role.
 */
#include "net/trama_red.h"

#include <cctype>

namespace quirvano {

namespace {

char Mayuscula(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

bool EsDigito(char c) { return c >= '0' && c <= '9'; }

// Whether `texto` can still become the start of a frame once more bytes come.
bool PuedeSerCabecera(std::string_view texto, RolRed rol) {
  // Compared without regard to case and only as far as the text goes, so a frame cut after "QV"
  // still passes and waits for more bytes.
  for (std::size_t i = 0; i < texto.size() && i < PrefijoTrama.size(); ++i)
    if (Mayuscula(texto[i]) != PrefijoTrama[i]) return false;
  if (texto.size() > 5 && !EsDigito(texto[5])) return false;
  if (texto.size() > 6) {
    if (!EsDigito(texto[6])) return false;
    const int codigo = (texto[5] - '0') * 10 + (texto[6] - '0');
    // A code this role never receives rejects the text at once, since no payload length is known
    // for it.
    if (LargoCargaRecibida(rol, codigo) < 0) return false;
  }
  return true;
}

}  // namespace

int LargoCargaRecibida(RolRed rol, int codigo) {
  if (rol == RolRed::Administrador) {
    switch (codigo) {
      case 4: return 10;
      case 5: return 1;
      case 6: return 5;
      case 20: return 214;
      default: return -1;
    }
  }
  switch (codigo) {
    case 1:
    case 2:
    case 3:
    case 5: return 1;
    case 6: return 5;
    case 8: return 0;
    case 11:
    case 12: return 800;
    case 20: return 214;
    default: return -1;
  }
}

std::string FormaTrama(int codigo, std::string_view carga) {
  std::string trama(PrefijoTrama);
  // Only the last two decimal digits of the code go out: 6 gives "QVR3406".
  trama += static_cast<char>('0' + (codigo / 10) % 10);
  trama += static_cast<char>('0' + codigo % 10);
  trama += carga;
  return trama;
}

EstadoTramas SeparaTramas(BufferTramas& buffer, RolRed rol, std::string_view datos,
                          std::vector<TramaRecibida>& tramas) {
  // Blanks are skipped only at the start of an arrival with nothing pending; inside a
  // half-received frame they are payload bytes.
  if (buffer.pendiente.empty()) {
    const auto inicio = datos.find_first_not_of(' ');
    datos = inicio == std::string_view::npos ? std::string_view() : datos.substr(inicio);
  }
  buffer.pendiente.append(datos);
  bool huboTrama = false;
  std::size_t pos = 0;
  const std::string& b = buffer.pendiente;
  while (pos < b.size()) {
    const std::string_view resto = std::string_view(b).substr(pos);
    if (!PuedeSerCabecera(resto, rol)) {
      buffer.pendiente.clear();
      // Frames taken earlier in this arrival stay in tramas and reset the count first, so this
      // garbage counts as the first; a third garbage arrival in a row, basuras going from 2 to 3,
      // returns Cerrar.
      if (huboTrama) buffer.basuras = 0;
      return ++buffer.basuras >= BasurasMaximas ? EstadoTramas::Cerrar : EstadoTramas::Basura;
    }
    if (resto.size() < static_cast<std::size_t>(LargoCabeceraTrama)) break;
    const int codigo = (resto[5] - '0') * 10 + (resto[6] - '0');
    // Both digits and the code were accepted by PuedeSerCabecera, so the length is known; a
    // client's code 11 gives 7 + 800 bytes.
    const auto largo = static_cast<std::size_t>(LargoCabeceraTrama + LargoCargaRecibida(rol, codigo));
    if (resto.size() < largo) break;
    tramas.push_back({codigo, std::string(resto.substr(LargoCabeceraTrama, largo - LargoCabeceraTrama))});
    huboTrama = true;
    pos += largo;
  }
  buffer.pendiente.erase(0, pos);
  if (huboTrama) buffer.basuras = 0;
  return EstadoTramas::Bien;
}

}  // namespace quirvano
