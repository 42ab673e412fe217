/*
 * Checks the conversion between UTF-8 and single-byte Windows-1252 text, and the helpers that
 * count and fit UTF-8 text by characters rather than bytes.
 */
#include <gtest/gtest.h>

#include "platform/cp1252.h"

namespace quirvano {
namespace {

// Every byte value must come back unchanged, so every one of the 256 bytes has its own character.
TEST(Cp1252, LosDoscientosCincuentaYSeisBytesVanYVuelven) {
  std::string todos;
  for (int b = 0; b < 256; ++b) todos.push_back(static_cast<char>(b));
  const std::string utf8 = Cp1252AUtf8(todos);
  EXPECT_EQ(LargoCaracteres(utf8), 256u);
  EXPECT_EQ(Utf8ACp1252(utf8), todos);
}

TEST(Cp1252, CaracteresConocidos) {
  const struct {
    const char* utf8;
    const char* bytes;
  } casos[] = {
      {"Ñ", "\xD1"},          {"á", "\xE1"},      {"€", "\x80"},       {"ü", "\xFC"},
      {"Œ", "\x8C"},          {"\xC2\x81", "\x81"}, {"\xC2\x9D", "\x9D"}, {"ÿ", "\xFF"},
      {"Ñandú 3/4", "\xD1" "and\xFA 3/4"},
  };
  for (const auto& caso : casos) {
    // Each pair is checked both ways, so a case fixes both the byte a character is written as and
    // the character a byte is read as.
    EXPECT_EQ(Utf8ACp1252(caso.utf8), caso.bytes) << caso.utf8;
    EXPECT_EQ(Cp1252AUtf8(caso.bytes), caso.utf8) << caso.utf8;
  }
}

TEST(Cp1252, LoQueNoCabeSeVuelveInterrogacion) {
  EXPECT_EQ(Utf8ACp1252("日本"), "??");
  EXPECT_EQ(Utf8ACp1252("a\xF0\x9F\x82\xA1" "b"), "a?b");  // a domino tile outside the BMP
  EXPECT_EQ(Utf8ACp1252("\xC2\x80"), "?");                // U+0080 is not byte 0x80
  EXPECT_EQ(Utf8ACp1252("x\xC3"), "x?");                  // cut sequence
  EXPECT_EQ(Utf8ACp1252("\xC0\xAF"), "??");               // overlong form
  EXPECT_EQ(Utf8ACp1252("\xED\xA0\x80"), "???");          // surrogate
}

TEST(Cp1252, AnchoFijoCuentaCaracteres) {
  EXPECT_EQ(LargoCaracteres("Ñandú"), 5u);
  EXPECT_EQ(LargoCaracteres(""), 0u);
  // Padding adds spaces up to the character count, and cutting keeps whole characters, so the
  // two-byte Ñ and the three-byte € are never split.
  EXPECT_EQ(AjustaAncho("Ñandú", 7), "Ñandú  ");
  EXPECT_EQ(AjustaAncho("Ñandú", 3), "Ñan");
  EXPECT_EQ(AjustaAncho("€uro", 1), "€");
  EXPECT_EQ(AjustaAncho("abc", 0), "");
  EXPECT_EQ(AjustaAncho("", 2), "  ");
  // Written as Windows-1252, a field of 9 characters is 9 bytes.
  EXPECT_EQ(Utf8ACp1252(AjustaAncho("Íñigo", 9)).size(), 9u);
}

}  // namespace
}  // namespace quirvano
