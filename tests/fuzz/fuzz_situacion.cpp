// libFuzzer target for the state reader: any bytes as a state file.
// Built with clang by scripts/fuzz_situacion.sh (see tests/fuzz/README.md);
// its corpus is replayed by the ordinary test suite.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/comprueba_situacion.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo) {
  const std::string bytes(reinterpret_cast<const char*>(datos), largo);
  if (!quirvano::prueba::CompruebaBytesSituacion(bytes)) std::abort();
  return 0;
}
