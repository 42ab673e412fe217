#pragma once
// The hold on the data folder: a lock file that the running copy of the
// program keeps in the folder while it lives. A second copy started on the
// same folder finds it and learns that the folder is in use before it writes
// anything there: two copies would each write their own state over the
// other's. A copy that was killed leaves its file behind; the next start sees
// that its process is gone and takes the hold over.

#include <memory>
#include <string>

#include "engine/interfaz.h"

class QLockFile;

namespace quirvano {

inline constexpr const char* ArchivoRetencion = "QUIRV34.LCK";
// How old, in milliseconds, a hold file that names no process must be before
// it is taken over.
inline constexpr int EdadRetencionIlegible = 10000;

class RetencionCarpeta {
 public:
  // Tries to hold the folder (a path ending in '/') at once, without waiting.
  explicit RetencionCarpeta(const std::string& carpeta);
  // Gives the hold back: the lock file goes.
  ~RetencionCarpeta();
  RetencionCarpeta(const RetencionCarpeta&) = delete;
  RetencionCarpeta& operator=(const RetencionCarpeta&) = delete;

  EstadoRetencion Estado() const { return estado_; }

 private:
  std::unique_ptr<QLockFile> cerrojo_;
  EstadoRetencion estado_;
};

}  // namespace quirvano
