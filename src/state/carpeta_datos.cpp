#include "state/carpeta_datos.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace quirvano {

namespace fs = std::filesystem;

std::string ConSeparadorFinal(std::string carpeta) {
  if (carpeta.empty() || carpeta.back() != '/') carpeta.push_back('/');
  return carpeta;
}

void CompruebaEscritura(Juego& juego) {
  std::error_code error;
  const fs::path prueba = fs::path(juego.RutaDatos) / "ZKTW.WRK";
  {
    std::ofstream archivo(prueba, std::ios::binary | std::ios::trunc);
    if (archivo) {
      archivo.close();
      fs::remove(prueba, error);
      return;
    }
  }
  const std::string anterior = ConSeparadorFinal(juego.RutaDatos);
  juego.RutaDatos = ConSeparadorFinal(juego.CarpetaWindows) + "Temp/Qvb/";
  fs::create_directories(juego.RutaDatos, error);
  // The first run from this folder takes the program folder's files along.
  std::ifstream configuracion(juego.RutaDatos + "QUIRV34.INI", std::ios::binary);
  if (configuracion) return;
  for (const char* nombre : {"QUIRV34.INI", "QUIRV34.HIS"})
    fs::copy_file(anterior + nombre, juego.RutaDatos + nombre, fs::copy_options::overwrite_existing,
                  error);
}

}  // namespace quirvano
