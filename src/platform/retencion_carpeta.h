#pragma once
// The hold on the data folder: the kernel's lock on a hold file in the
// folder, which the running copy of the program keeps while it lives. A
// second copy started on the same folder finds it locked and learns that the
// folder is in use before it writes anything there: two copies would each
// write their own state over the other's. The lock ends with its process
// however the process ends (an exit, a kill, a crash, a logout, a power cut),
// in any PID namespace and for any user, so a start is refused only while a
// copy really runs; what the file holds, who made it and when say nothing.

#include <string>

#include "engine/interfaz.h"

namespace quirvano {

inline constexpr const char* ArchivoRetencion = "QUIRV34.LCK";

class RetencionCarpeta {
 public:
  // Tries to hold the folder (a path ending in '/') at once, without waiting.
  explicit RetencionCarpeta(const std::string& carpeta);
  // Gives the hold back; the file stays, as any copy may be opening it.
  ~RetencionCarpeta();
  RetencionCarpeta(const RetencionCarpeta&) = delete;
  RetencionCarpeta& operator=(const RetencionCarpeta&) = delete;

  EstadoRetencion Estado() const { return estado_; }

 private:
  int descriptor_ = -1;
  EstadoRetencion estado_ = EstadoRetencion::SinRetencion;
};

}  // namespace quirvano
