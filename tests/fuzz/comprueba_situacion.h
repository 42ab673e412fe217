#pragma once
// What every state file must satisfy, whatever its bytes: reading it never
// crashes nor touches memory it should not, and a state that is taken, once
// written back, is taken again (a value too long for its columns may lose
// digits, as the format always did, but never the file). Shared by the fuzzer
// and by the test that replays its corpus.

#include <cstdint>
#include <string>

#include "juego.h"
#include "state/archivos_estado.h"
#include "state/situacion.h"
#include "state/valores_iniciales.h"

namespace quirvano::prueba {

class InterfazMuda : public Interfaz {
 public:
  int16_t MuestraMensaje(const std::string&, const std::string&, int16_t, int16_t, int16_t) override {
    return -1;
  }
  void ProcesaEventos() override {}
};

class RelojQuieto : public Reloj {
 public:
  int64_t Milisegundos() override { return 0; }
  double Segundos() override { return 0; }
};

// False when a taken state, written back, is refused.
inline bool CompruebaBytesSituacion(const std::string& bytes) {
  InterfazMuda ui;
  RelojQuieto reloj;
  Juego juego{ui, reloj};
  AsignaValoresIniciales(juego);
  LineasSituacion lineas;
  std::string error;
  if (!SeparaArchivoEstado(bytes, lineas) || !LeeSituacion(juego, lineas, error)) return true;
  CodificaSituacion(juego);
  const std::string escrito = FormaArchivoEstado(juego);

  Juego otro{ui, reloj};
  AsignaValoresIniciales(otro);
  return SeparaArchivoEstado(escrito, lineas) && LeeSituacion(otro, lineas, error);
}

}  // namespace quirvano::prueba
