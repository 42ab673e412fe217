// The five characters of a move message.

#include <gtest/gtest.h>

#include "net/mensaje_jugada.h"

namespace quirvano {
namespace {

// Each field takes a fixed place: "42061" reads as move 42, joining pips 0, free pips 6, end 1,
// and decoding gives the same four values back.
TEST(MensajeJugada, IdaYVuelta) {
  EXPECT_EQ(CodificaJugadaRed(7, 3, 5, 2), "07352");
  EXPECT_EQ(CodificaJugadaRed(42, 0, 6, 1), "42061");
  const auto j = DecodificaJugadaRed("42061");
  ASSERT_TRUE(j);
  EXPECT_EQ(j->NumJugada, 42);
  EXPECT_EQ(j->PaloUnion, 0);
  EXPECT_EQ(j->PaloLibre, 6);
  EXPECT_EQ(j->ExtremoJugada, 1);
}

// Move 104 travels as "04", so the comparison takes 4 and 104 as one move but 4 and 5 as different
// ones.
TEST(MensajeJugada, MasDeNoventaYNueveJugadasViajanConDosCifras) {
  EXPECT_EQ(CodificaJugadaRed(104, 1, 2, 1), "04121");
  EXPECT_TRUE(EsMismaJugadaRed(4, 104));
  EXPECT_TRUE(EsMismaJugadaRed(4, 4));
  EXPECT_FALSE(EsMismaJugadaRed(4, 5));
}

// Refused: wrong length, a non-digit, pips of 7, an end of 0 or 3, a leading space or sign.
TEST(MensajeJugada, CargasMalFormadasSeRechazan) {
  for (const char* carga : {"", "0735", "073521", "07x52", "07752", "07372", "07350", "07353", " 7352", "-7352"})
    EXPECT_FALSE(DecodificaJugadaRed(carga)) << carga;
}

}  // namespace
}  // namespace quirvano
