#pragma once
// How a box about the settings file kept behind the user's links names where
// they lead: on lines of its own after the box's first line, whole, or, when
// long, by its first line and its last ones with "…" between.

#include <gtest/gtest.h>

#include <string>

namespace quirvano::prueba {

inline void NombraElDestino(std::string texto, const std::string& destino) {
  std::erase(texto, '\r');
  const std::size_t inicio = texto.find('\n') + 1;
  const std::size_t fin = texto.find("\nNo se puede", inicio);
  ASSERT_NE(fin, std::string::npos) << texto;
  const std::string ruta = texto.substr(inicio, fin - inicio);
  const auto une = [](std::string lineas) {
    std::erase(lineas, '\n');
    return lineas;
  };
  const std::string corte = "\n…\n";
  const std::size_t enCorte = ruta.find(corte);
  if (enCorte == std::string::npos) {
    EXPECT_EQ(une(ruta), destino) << texto;
    return;
  }
  const std::string principio = une(ruta.substr(0, enCorte));
  const std::string final = une(ruta.substr(enCorte + corte.size()));
  EXPECT_EQ(destino.rfind(principio, 0), 0u) << texto;
  EXPECT_TRUE(destino.ends_with(final)) << texto;
  EXPECT_LT(principio.size() + final.size(), destino.size()) << texto;
}

}  // namespace quirvano::prueba
