#pragma once
// Reading a composed report back: the texts of one row, by their x.

#include <map>
#include <string>

#include "records/trazos.h"

namespace quirvano::prueba {

// The texts written at height y, by x (a later text at the same x wins).
inline std::map<int, std::string> TextosFila(const Trazos& trazos, int y) {
  std::map<int, std::string> fila;
  for (const auto& t : trazos)
    if (t.Tipo == TipoTrazo::Texto && t.y1 == y) fila[t.x1] = t.Texto;
  return fila;
}

inline int CuentaTrazos(const Trazos& trazos, TipoTrazo tipo) {
  int n = 0;
  for (const auto& t : trazos) n += t.Tipo == tipo;
  return n;
}

inline bool HayLinea(const Trazos& trazos, int x1, int y1, int x2, int y2) {
  for (const auto& t : trazos)
    if (t.Tipo == TipoTrazo::Linea && t.x1 == x1 && t.y1 == y1 && t.x2 == x2 && t.y2 == y2) return true;
  return false;
}

}  // namespace quirvano::prueba
