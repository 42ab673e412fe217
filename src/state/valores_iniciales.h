#pragma once
// Defaults and load fallbacks of every setting, and the tables built once at
// start-up: captions, value texts, spin limits, partners, names of pips and suits.

#include <string>

#include "juego.h"

namespace quirvano {

// The values a fresh game starts with when no settings file can be read.
void AsignaValoresIniciales(Juego& juego);
// Brings every setting back into its range after a load, as the loader must.
void AplicaLimitesCarga(Juego& juego);
// Capital after each blank and at the start, lower case elsewhere.
std::string RecasaNombre(const std::string& nombre);

void InicializaTablas(Juego& juego);
void PreparaTextosValor(Juego& juego);
void FijaLimitesSpin(Juego& juego);
void AplicaValorSpin(Juego& juego, int16_t indice, double valor);
std::string FormateaValorSpin(const Juego& juego, int16_t indice, float valor);

}  // namespace quirvano
