#pragma once
// The state files of the data folder: the settings file (which also keeps a
// pending match), the network resume file, the pre-network and pre-load
// copies and the saved games. Every file is three quoted lines in
// Windows-1252, written whole to a temporary file and renamed into place.

#include <compare>
#include <cstddef>
#include <string>
#include <vector>

#include "state/situacion.h"

namespace quirvano {

struct Juego;

inline constexpr const char* ArchivoConfiguracion = "QUIRV34.INI";
inline constexpr const char* ArchivoReanudacionRed = "QUIRV34.DRE";
inline constexpr const char* ArchivoPrevioRed = "QUIRV34.ARE";
inline constexpr const char* ArchivoPrevioCarga = "QUIRV34.ACA";
inline constexpr const char* ExtensionJuegoGuardado = ".man";
// Lines 2 and 3 of the longest possible match stay far below this; anything
// larger is not a state file and is not read into memory.
inline constexpr std::size_t LargoMaximoArchivoEstado = 4u << 20;
// Where an unreadable settings file is kept aside instead of overwritten.
inline constexpr const char* SufijoIlegible = ".ilegible";

// The file bytes of a state and back. False when the text is not three
// quoted lines (a file cut short, or not a state at all).
std::string FormaArchivoEstado(const Juego& juego);
bool SeparaArchivoEstado(const std::string& bytes, LineasSituacion& lineas);

// Writes the current state to the file `nombre` of the data folder. False
// when it could not be written; the file that was there is then untouched.
// Nothing is written once the exit has written the settings for the last
// time, nor while no data folder has been chosen.
bool GuardaSituacion(Juego& juego, const std::string& nombre);

// Replaces the current state with the file's. A missing or unopenable file
// changes nothing and tells nothing (ResultadoArchivo false); a file whose
// content is refused, or too large to be a state, changes nothing and the
// user is told why. On success the
// table is redrawn and EstadoCargado set.
void CargaSituacion(Juego& juego, const std::string& nombre);

// The start-up load of the settings file, with the defaults and their messages.
// A file that cannot be taken (damaged, too large, not readable by the user)
// is kept aside before anything replaces it, once while it stays the same;
// when it cannot be, it stays untouched for the whole run. Behind the user's
// link, a folder that cannot take the file is tried again at every write.
void CargaConfiguracion(Juego& juego);
// False, writing nothing, while the settings file must stay untouched.
bool GuardaConfiguracion(Juego& juego);
// The exit's write of the settings with a match the player asked to
// continue later. When the match cannot be kept the player is told so,
// whatever the run told before, and which match the next start will
// continue, if any.
bool GuardaPartidaPospuesta(Juego& juego);

// Network play leaves the settings file as it was before it began, yet the
// addresses typed for it belong to this machine: the addresses of seats
// `jugadores` are written into that file and into the copy from before
// network play, in their own columns, every other column kept. A file that
// is missing or cannot be read as a state is left alone.
void GuardaDireccionesIP(const Juego& juego, const std::vector<int>& jugadores);

// Whether the file `nombre` of the data folder can be opened for reading.
// Only a regular file can: nothing else in its place (a FIFO, a device, a
// folder) is ever waited on.
bool ArchivoLegible(const Juego& juego, const std::string& nombre);
// The three lines of the file `nombre` of the data folder, without loading
// them. False when it cannot be read or is not three quoted lines.
bool LeeArchivoEstado(const Juego& juego, const std::string& nombre, LineasSituacion& lineas);
// Deletes the file; a missing file is no error. False when it stayed.
bool BorraArchivoEstado(const Juego& juego, const std::string& nombre);

// A saved game's name never leaves the data folder: letters, digits, blanks,
// "-", "_" and "." only, no "..". False with a Spanish reason otherwise.
bool NombreJuegoValido(const std::string& nombre, std::string& error);
// The name of the saved game a file holds ("x" for "x.man" in any case of
// its extension, whatever "x" is), or empty when the file is not one.
std::string NombreJuegoGuardado(const std::string& archivo);
// A saved game of the data folder: its name (the file's name without the
// extension, byte for byte) and its file.
struct JuegoGuardado {
  std::string nombre, archivo;
  auto operator<=>(const JuegoGuardado&) const = default;
};
// The saved games of the data folder (regular files "*.man" in any case),
// sorted by name.
std::vector<JuegoGuardado> JuegosGuardados(const Juego& juego);
// The file of the data folder that holds the saved game `nombre` ("x.man"
// before "x.MAN"), or empty when the folder holds none. The name is only
// ever matched against the folder's own files, so no name reaches beyond it.
std::string ArchivoJuegoGuardado(const Juego& juego, const std::string& nombre);

// The pending match is written at every turn of a local match, so that a
// hand survives a crash or a killed program; in network play the network
// resume file is written instead.
void GuardaTurno(Juego& juego);
// The match ended or was dropped: the settings file no longer keeps it.
void GuardaFinPartida(Juego& juego);

}  // namespace quirvano
