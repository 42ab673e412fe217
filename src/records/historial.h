#pragma once
// The results history "QUIRV34.HIS": one 63-character record per finished
// match the user chose to keep, appended whole at the end of the file.
// Records stay in the file's single-byte text; the readers below turn their
// fields into UTF-8 for the windows.

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "juego.h"

namespace quirvano {

constexpr const char* ArchivoHistorico = "QUIRV34.HIS";
constexpr int LargoResultadoPartida = 63;
// Some 66,000 matches, more than anyone keeps: a larger file is no history
// (a damaged or misnamed file), never read into memory nor replaced.
constexpr std::size_t LargoMaximoHistorico = 4u << 20;
// The score of a seat that had no player.
constexpr int SinJugador = -99;

// The record of the finished match, in the file's single-byte text: date and
// time, four names of 9 characters, four scores of 3, "P" for pairs, CR LF.
// Pairs: the winning pair (seats and total) first, then the losing pair.
// Individual: the winner first, then the other seats in seat order, "-99"
// for a seat that did not play.
std::string ComponeResultadoPartida(const Juego& juego, const std::tm& momento);

// Appends the record of the finished match, stamped with the local time.
// A torn record left at the end by an earlier failed write is cut off first,
// so every record keeps its place. A history that cannot be read (or is too
// large to be one), one that the record would make too large, or a failed
// write leaves the file as it was and tells the user. A history behind the
// user's links is written where they lead.
bool AnadeResultadoPartida(Juego& juego);

// Every whole record of the file, in file order; a trailing fragment shorter
// than a record is left out. ErrorFichero is 0 after a good read and the
// error number (53 missing, 75 unreadable or too large) when the file cannot
// be read, which reads as an empty history.
std::vector<std::string> LeeHistorico(Juego& juego);

// The records newest first: ascending order of the whole record text without
// regard to case (as the sorted list held them), taken from last to first.
std::vector<std::string> OrdenaRecientesPrimero(std::vector<std::string> registros);

// Fields of one record (k = 1..4), as UTF-8.
std::string NombreRegistro(const std::string& registro, int k);         // trimmed
std::string NombreRegistroEntero(const std::string& registro, int k);   // all 9 characters
// A score field read as a number: blanks ignored, reading stops at the
// first character that cannot belong to a number; no digits read 0.
int TanteoRegistro(const std::string& registro, int k);
// "P" in column 61 exactly: a pairs match.
bool EsRegistroParejas(const std::string& registro);

// Compares two single-byte texts without regard to case (ASCII and the
// accented Latin letters); negative, zero or positive.
int ComparaSinMayusculas(const std::string& a, const std::string& b);

}  // namespace quirvano
