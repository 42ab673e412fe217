#pragma once
// Files are written whole to a temporary file in the same folder and renamed
// into place, so a crash or a full disk never leaves a half-written settings
// file, saved game or history: either the old file or the new one is there.

#include <string>
#include <string_view>

namespace quirvano {

// Replaces (or creates) the file with exactly these bytes. On failure the
// temporary file is removed, the old file is untouched, and false is returned.
bool EscribeArchivoAtomico(const std::string& ruta, std::string_view bytes);
// The temporary file is the file's name followed by ".tmp" and six letters
// or digits. A program killed between writing and renaming leaves it
// behind: given a file name, this is the name of the file it was meant to
// replace, or empty when the name is not one of those temporary files.
std::string ArchivoDelTemporal(std::string_view nombre);
// Appends the bytes to the file (created when missing) the same way: the old
// content and the new record are written together to the temporary file, so
// a record is either wholly there or not at all.
bool AnadeArchivoAtomico(const std::string& ruta, std::string_view bytes);

}  // namespace quirvano
