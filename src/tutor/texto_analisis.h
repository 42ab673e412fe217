#pragma once
// The two operations that alone change the analysis text, and what every
// tutor writer shares to fill its wordings: the lookups of names and the
// choice of a wording by bands.
//
// A wording is data: literal text with {slots}. A slot whose value could not
// be looked up (a pip outside 0-6, a seat outside 1-4) makes the whole piece
// fail, and a failed piece writes nothing: the writer goes on with the next
// one, as a sentence with a bad value is better left out than garbled. An
// empty name is a name like any other: its sentences keep their shape.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "juego.h"

namespace quirvano {

// A slot's value, or nothing when its lookup failed.
using Valor = std::optional<std::string>;
using Relleno = std::vector<std::pair<std::string_view, Valor>>;

// Appends `texto`, first lowering its initial when MinusculaInicial is set;
// the flag is cleared after every piece, even an empty one.
void AgregaTextoAnalisis(Juego& juego, std::string_view texto);

// Drops the last character (not byte) of the text; nothing when it is empty.
void QuitaUltimoCaracter(Juego& juego);

// Length of the text in characters, as the section offsets count it.
int32_t LongitudTexto(const Juego& juego);

// The wording with its {slots} filled, or nothing when a slot failed or
// names a value the caller did not give.
std::optional<std::string> Rellena(std::string_view plantilla, const Relleno& valores);

// Appends the filled wording; a failed one writes nothing. True when written.
bool AgregaPlantilla(Juego& juego, std::string_view plantilla, const Relleno& valores = {});

// Index of the band `valor` falls in: 0 below the first threshold, 1 below
// the second, ..., the number of thresholds at or above the last one.
int Banda(int valor, std::initializer_list<int> umbrales);

// Lookups for the slots; each fails outside its table.
Valor NombrePalo(const Juego& juego, int palo);    // "blancas" .. "seises"
Valor NombreNumero(const Juego& juego, int palo);  // "blanca" .. "seis"
Valor NombreDe(const Juego& juego, int jugador);   // the seat's name, even an empty one
Valor Digito(int palo);                            // "0" .. "6"
// A tile as its two pips joined by "/", in the order given.
Valor TextoFicha(int palo1, int palo2);
// The feminine form for the blanca (pip 0), the masculine otherwise.
Valor Genero(int palo, std::string_view femenino, std::string_view masculino);

}  // namespace quirvano
