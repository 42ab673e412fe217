#pragma once
// A message box as the game must show it, and the check of a shown box
// against it: title, text, lines, buttons and help context.

#include <gtest/gtest.h>

#include <cstdint>

#include "support/interfaz_grabadora.h"

namespace quirvano::prueba {

struct Caja {
  const char* titulo;
  int16_t lineas, tipo, ayuda;
  const char* texto;
};

inline void EsperaCaja(const MensajeMostrado& m, const Caja& c) {
  EXPECT_EQ(m.titulo, c.titulo);
  EXPECT_EQ(m.texto, c.texto);
  EXPECT_EQ(m.lineas, c.lineas);
  EXPECT_EQ(m.tipo, c.tipo);
  EXPECT_EQ(m.ayuda, c.ayuda);
}

}  // namespace quirvano::prueba
