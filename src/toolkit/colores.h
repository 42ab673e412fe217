#pragma once
// The plain colours every drawing of the game shares, as 0xBBGGRR like the
// rest of its colour values.

#include <cstdint>

namespace quirvano {

constexpr uint32_t Negro = 0x000000;
constexpr uint32_t Blanco = 0xFFFFFF;
constexpr uint32_t Azul = 0xFF0000;
constexpr uint32_t Rojo = 0x0000FF;
constexpr uint32_t Verde = 0x008000;
constexpr uint32_t Magenta = 0xFF00FF;
constexpr uint32_t Amarillo = 0x00FFFF;
constexpr uint32_t GrisPanel = 0xC0C0C0;
constexpr uint32_t GrisSombra = 0x808080;

}  // namespace quirvano
