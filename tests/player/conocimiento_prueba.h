#pragma once
// Helpers for the closing and endgame rules' tests: hands the player on
// turn knows tile by tile, and the scalars of the option being scored.

#include "player/mesa_prueba.h"

namespace quirvano::prueba {

class MesaConocida : public MesaPrueba {
 protected:
  void SetUp() override {
    MesaPrueba::SetUp();
    auto& p = juego.partida;
    p.NumJugada = 12;
    p.JugadorTurno = 4;
    juego.con.JugadorSiguiente = 1;
    juego.con.CompaneroSiguiente = 3;
    juego.con.OpcionActual = 1;
    juego.con.NumOpciones = 1;
  }

  // Deals the hand and marks it as surely known by the player on turn.
  void DaConocida(int16_t jugador, std::initializer_list<Par> fichas) {
    DaMano(jugador, fichas);
    for (int f = 1; f <= 28; ++f) juego.con.AtribucionFicha[jugador][f] = 0;
    for (const auto& [a, b] : fichas) juego.con.AtribucionFicha[jugador][HallaNumeroFicha(a, b)] = 3;
  }

  // A mixed option covering t and putting c face up, o at the other end.
  void Opcion(int16_t t, int16_t c, int16_t o) {
    auto& con = juego.con;
    con.PaloTapado = t;
    con.PaloDeCara = c;
    con.PaloOtroExtremo = o;
    con.EsMixta = t != c ? Cierto : Falso;
    con.OpcionesJugada[1] = {0, t, c};
  }

  FilaValoracion& Fila() { return juego.con.ValoracionOpciones[1]; }
};

}  // namespace quirvano::prueba
