#pragma once
// The writers of the history remarks, one per group of plays; each owns the
// wording table of its codes.

#include "tutor/comenta_antecedente.h"

namespace quirvano {

bool EscribePrimerasJugadas(const FraseAntecedente& frase);
bool EscribeTerceraJugada(const FraseAntecedente& frase);
bool EscribePasesYSinEleccion(const FraseAntecedente& frase);
bool EscribeDeducciones(const FraseAntecedente& frase);
bool EscribeCuartaDobles(const FraseAntecedente& frase);
bool EscribeCuartaCorte(const FraseAntecedente& frase);
bool EscribeCuartaSalidaAbierta(const FraseAntecedente& frase);
bool EscribeCuartaTrasCorte(const FraseAntecedente& frase);
bool EscribePalosYMano(const FraseAntecedente& frase);
bool EscribeCierres(const FraseAntecedente& frase);
bool EscribeUltimasFichas(const FraseAntecedente& frase);

}  // namespace quirvano
