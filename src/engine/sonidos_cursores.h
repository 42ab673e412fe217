#pragma once
// The numbers of the game's sounds and pointers, as every window asks for them.

#include <cstdint>

namespace quirvano {

// Sounds (there is no 8 and no 13).
constexpr int16_t SonidoFichaPuesta = 1;      // a tile laid on the chain
constexpr int16_t SonidoFichaCogida = 2;      // a tile picked up, dealt or drawn
constexpr int16_t SonidoDeslizar = 3;         // a tile starts its slide
constexpr int16_t SonidoFlechas = 4;          // the end arrows, a spin step
constexpr int16_t SonidoArrastre = 5;         // a tile taken to be dragged
constexpr int16_t SonidoPulsar = 6;           // a control pressed
constexpr int16_t SonidoSoltar = 7;           // a control released
constexpr int16_t SonidoBoton = 9;            // any window button
constexpr int16_t SonidoPagina = 10;          // a page of the history turned
constexpr int16_t SonidoPasa = 11;            // the pass indicator
constexpr int16_t SonidoEleccion = 12;        // the opener chosen, the tutor's bulb
constexpr int16_t SonidoDomino = 14;          // a domino, a match won
constexpr int16_t SonidoRepartoAleatorio = 15;

// Pointers: below 20 the standard ones, from 21 the hand cursors.
constexpr int16_t CursorNormal = 0;
constexpr int16_t CursorReloj = 11;
constexpr int16_t CursorProhibido = 12;
constexpr int16_t CursorMano = 21;
constexpr int16_t CursorManoVerde = 22;
constexpr int16_t CursorManoRoja = 23;
constexpr int16_t CursorGirar = 25;
constexpr int16_t CursorManoCerrada = 26;
constexpr int16_t CursorManoAbierta = 27;
constexpr int16_t CursorIntercambio = 30;
constexpr int16_t CursorIntercambioRojo = 31;
constexpr int16_t CursorIntercambioVerde = 32;

}  // namespace quirvano
