#pragma once
// Files are written whole to a temporary file in the same folder and renamed
// into place, so a crash or a full disk never leaves a half-written settings
// file, saved game or history: either the old file or the new one is there.

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>

namespace quirvano {

// Opens a file of the game for reading without ever waiting on it: a FIFO
// with no writer, a device or a folder in the file's place would otherwise
// hold the program in the open or the read. Returns the descriptor of a
// regular file, or -1 with errno set: EISDIR when a folder stands there,
// ENXIO when another kind of file does.
int AbreArchivoRegular(const std::string& ruta);
// Whether the error of AbreArchivoRegular says that something other than a
// regular file stands at the path.
bool NoEsArchivoRegular(int error);

// What reading a whole file found.
struct LecturaArchivo {
  int error = 0;          // errno of the failed open or read, 0 when the file was read whole
  bool excesivo = false;  // longer than the limit: only its first bytes were read
};
// Reads a regular file, opened as above, whole into `contenido`, stopping
// past `maximo` bytes.
LecturaArchivo LeeArchivoRegular(const std::string& ruta, std::string& contenido,
                                 std::size_t maximo = std::numeric_limits<std::size_t>::max() - 1);

// Replaces (or creates) the file with exactly these bytes. On failure the
// temporary file is removed, the old file is untouched, and false is returned.
bool EscribeArchivoAtomico(const std::string& ruta, std::string_view bytes);
// Why a chain of symbolic links is not followed to write a file.
enum class FalloEnlace {
  Ninguno,
  Ajeno,         // one of its links is someone else's
  Circular,      // the links go round
  SinCarpeta,    // it leads into a folder that does not exist
  Carpeta,       // it leads to a folder
  Especial,      // it leads to a FIFO, a device or a socket
  Inalcanzable,  // the system would not tell where it leads (`error`)
};

// Where a file that the user may keep elsewhere, behind symbolic links of
// their own, really is.
struct CadenaEnlaces {
  bool enlace = false;  // the path is a symbolic link
  // The file the links lead to, which may not exist yet, or the path itself
  // when it is no link; when the links cannot be followed, where they were
  // last seen to lead, or for Ajeno the other user's link itself.
  std::string destino;
  FalloEnlace fallo = FalloEnlace::Ninguno;
  int error = 0;  // errno, for Inalcanzable
};
CadenaEnlaces SigueEnlaces(const std::string& ruta);

// As EscribeArchivoAtomico, for a file that the user may keep elsewhere
// behind symbolic links of their own: the links stay, and the file they lead
// to is replaced, or created, in that file's own folder. False, writing
// nothing, when SigueEnlaces finds a fault in the chain.
bool EscribeArchivoAtomicoTrasEnlace(const std::string& ruta, std::string_view bytes);
// Removes the temporary files that writes of `destino` killed before their
// rename left in its folder.
void BorraTemporalesDe(const std::string& destino);
// The temporary file is the file's name followed by ".tmp" and six letters
// or digits. A program killed between writing and renaming leaves it
// behind: given a file name, this is the name of the file it was meant to
// replace, or empty when the name is not one of those temporary files.
std::string ArchivoDelTemporal(std::string_view nombre);

}  // namespace quirvano
