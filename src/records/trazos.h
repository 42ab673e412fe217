#pragma once
// A drawn report as a list of strokes, composed without any window so that
// its texts and places can be checked on their own; the record windows paint
// the list on their panels as it stands.

#include <cstdint>
#include <string>
#include <vector>

namespace quirvano {

enum class TipoTrazo {
  Texto,      // texto with its top-left corner at (x1, y1)
  Linea,      // (x1, y1) to (x2, y2), the last point left out
  Caja,       // outline of the box (x1, y1)-(x2, y2), both corners included
  CajaLlena,  // filled box (x1, y1)-(x2, y2)
};

struct Trazo {
  TipoTrazo Tipo = TipoTrazo::Texto;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  uint32_t Color = 0;  // 0xBBGGRR
  int Grosor = 1;
  bool Negrita = false;
  std::string Texto;  // UTF-8
};

using Trazos = std::vector<Trazo>;

inline void AnadeTexto(Trazos& t, int x, int y, std::string texto, uint32_t color,
                       bool negrita = false) {
  t.push_back(Trazo{TipoTrazo::Texto, x, y, 0, 0, color, 1, negrita, std::move(texto)});
}
inline void AnadeLinea(Trazos& t, int x1, int y1, int x2, int y2, uint32_t color, int grosor = 1) {
  t.push_back(Trazo{TipoTrazo::Linea, x1, y1, x2, y2, color, grosor, false, {}});
}
inline void AnadeCaja(Trazos& t, int x1, int y1, int x2, int y2, uint32_t color) {
  t.push_back(Trazo{TipoTrazo::Caja, x1, y1, x2, y2, color, 1, false, {}});
}
inline void AnadeCajaLlena(Trazos& t, int x1, int y1, int x2, int y2, uint32_t color) {
  t.push_back(Trazo{TipoTrazo::CajaLlena, x1, y1, x2, y2, color, 1, false, {}});
}

}  // namespace quirvano
