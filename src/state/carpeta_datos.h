#pragma once
// The data folder: the program's own folder when it can be written, otherwise
// a folder of the user's, seeded with the settings and history files it does
// not hold yet.

#include "juego.h"

namespace quirvano {

// The write probe: leaves RutaDatos as it is when a file can be created there,
// else moves it to "Temp/Qvb/" under the user's folder, made when missing.
void CompruebaEscritura(Juego& juego);

// Where the data folder moved to the user's folder and has no settings yet,
// copies there the program folder's settings and history. Reports only a
// settings file there too large to be one, which is left behind.
void LlevaArchivosDelPrograma(Juego& juego);

// A folder path with exactly one trailing separator.
std::string ConSeparadorFinal(std::string carpeta);

}  // namespace quirvano
