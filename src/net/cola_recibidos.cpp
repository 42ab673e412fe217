/*
 * Splits the front of the inbound queue into items whose length the code fixes, and hands the
 * waiting consumer the payload of the first item of the wanted code, dropping every item taken
 * before it.
 */
#include "net/cola_recibidos.h"

namespace quirvano {

int LargoElementoCola(std::string_view codigo) {
  if (codigo == "01" || codigo == "02" || codigo == "03" || codigo == "05") return 3;
  if (codigo == "06") return 7;
  return 0;
}

std::optional<std::string> TomaDeCola(std::string& cola, std::string_view codigo) {
  while (!cola.empty()) {
    const std::string_view cabeza = std::string_view(cola).substr(0, 2);
    const int largo = LargoElementoCola(cabeza);
    if (largo == 0 || cola.size() < static_cast<std::size_t>(largo)) {
      // The receivers queue whole items of known codes only: this is damage.
      cola.clear();
      break;
    }
    const bool buscado = cabeza == codigo;
    // For the item "051", largo is 3: the payload is the single character at index 2, "1", and all
    // three characters leave the queue.
    std::string carga = cola.substr(2, static_cast<std::size_t>(largo) - 2);
    cola.erase(0, static_cast<std::size_t>(largo));
    if (buscado) return carga;
  }
  return std::nullopt;
}

std::optional<int> TomaDecisionCincoDobles(std::string& cola) {
  while (const auto carga = TomaDeCola(cola, "05")) {
    if (*carga == "1") return 1;
    if (*carga == "0") return 0;
  }
  return std::nullopt;
}

}  // namespace quirvano
