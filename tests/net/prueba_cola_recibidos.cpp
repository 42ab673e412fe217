// The inbound queue: what a waiting consumer takes, and what it drops so that
// no item can block it.

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "net/cola_recibidos.h"

namespace quirvano {
namespace {

TEST(ColaRecibidos, CadaConsumidorTomaSuCodigoYTiraLoQueLeEstorba) {
  struct Caso {
    const char* cola;
    const char* codigo;
    const char* carga;  // nullptr: nothing taken
    const char* resto;
  };
  const Caso casos[] = {
      {"0607162", "06", "07162", ""},
      {"06071620608341", "06", "07162", "0608341"},  // one item at a time
      {"0510607162", "06", "07162", ""},             // a late decision would block every move
      {"013020060716205", "06", "07162", "05"},      // opener and set-up items dropped
      {"060716205", "05", nullptr, ""},              // a move and half an item: nothing for the deal
      {"0607162051", "05", "1", ""},
      {"9907162", "06", nullptr, ""},                // a code never queued: the rest cannot be split
      {"0607", "06", nullptr, ""},
      {"", "05", nullptr, ""},
  };
  for (const auto& caso : casos) {
    std::string cola = caso.cola;
    const auto carga = TomaDeCola(cola, caso.codigo);
    if (caso.carga == nullptr) {
      EXPECT_FALSE(carga) << caso.cola;
    } else {
      ASSERT_TRUE(carga) << caso.cola;
      EXPECT_EQ(*carga, caso.carga) << caso.cola;
    }
    EXPECT_EQ(cola, caso.resto) << caso.cola;
  }
}

TEST(ColaRecibidos, EnLaEsperaDeLosCincoDoblesSoloCuentanCeroYUno) {
  struct Caso {
    const char* cola;
    int decision;  // -1: none yet
    const char* resto;
  };
  const Caso casos[] = {
      {"051", 1, ""},     {"050", 0, ""},        {"057", -1, ""},
      {"05x051", 1, ""},  {"0607162050", 0, ""}, {"050051", 0, "051"},
      {"013", -1, ""},
  };
  for (const auto& caso : casos) {
    std::string cola = caso.cola;
    const auto decision = TomaDecisionCincoDobles(cola);
    EXPECT_EQ(decision.value_or(-1), caso.decision) << caso.cola;
    EXPECT_EQ(cola, caso.resto) << caso.cola;
  }
}

TEST(ColaRecibidos, BytesAlAzarNuncaBloqueanNiRompen) {
  std::mt19937 azar(7);
  for (int vuelta = 0; vuelta < 2000; ++vuelta) {
    std::string cola;
    const int largo = static_cast<int>(azar() % 40);
    for (int i = 0; i < largo; ++i)
      cola += static_cast<char>(vuelta % 2 ? '0' + azar() % 10 : azar() % 256);
    std::string copia = cola;
    // Every call either takes an item or leaves the queue empty.
    while (TomaDeCola(cola, "06")) {}
    EXPECT_TRUE(cola.empty());
    if (!TomaDecisionCincoDobles(copia)) {
      EXPECT_TRUE(copia.empty());
    }
  }
}

}  // namespace
}  // namespace quirvano
