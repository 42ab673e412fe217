#pragma once
// A small results history: two pairs matches and two individual ones (one
// with a seat that did not play), in file order, and a torn fragment.

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace quirvano::prueba {

// One record: date and time (12), four names and four scores as written, the kind.
inline std::string RegistroHistorico(const std::string& momento, const std::string& n1,
                                     const std::string& n2, const std::string& n3,
                                     const std::string& n4, const std::string& tanteos, char clase) {
  auto nueve = [](std::string n) {
    n.resize(9, ' ');
    return n;
  };
  return momento + nueve(n1) + nueve(n2) + nueve(n3) + nueve(n4) + tanteos + clase + "\r\n";
}

inline std::string HistoricoDePrueba() {
  return RegistroHistorico("202401172145", "Ana", "Luis", "Eva", "Pepe", " 25 10-99-99", 'P') +
         RegistroHistorico("202403021030", "Luis", "Ana", "Eva", "Pepe", "100 95      ", 'P') +
         RegistroHistorico("202312241800", "Eva", "Ana", "Juan", "Pepe", " 25 10-99  7", 'I') +
         RegistroHistorico("202401172145", "Ana", "Eva", "Luis", "Pepe", " 30 20 15  5", 'I');
}

// A fragment of 20 characters, as a write cut short would leave.
inline const std::string FragmentoRoto = "20240505120Ana      ";

// A fresh data folder of its own for one test; tests run in parallel
// processes, so the process number keeps their folders apart.
inline std::filesystem::path CarpetaNueva(const std::string& nombre) {
  const auto carpeta = std::filesystem::temp_directory_path() /
                       ("quirvano_" + nombre + "_" + std::to_string(::getpid()));
  std::filesystem::remove_all(carpeta);
  std::filesystem::create_directories(carpeta);
  return carpeta;
}

inline void EscribeArchivo(const std::filesystem::path& ruta, const std::string& bytes) {
  std::ofstream archivo(ruta, std::ios::binary);
  archivo << bytes;
}

// A history far larger than any real one: the records above, then zero bytes
// up to 64 MB, as a damaged file holds them; sparse, so it costs no disk.
inline void HistoricoEnorme(const std::filesystem::path& ruta) {
  EscribeArchivo(ruta, HistoricoDePrueba());
  std::filesystem::resize_file(ruta, 64u << 20);
}

inline std::string LeeArchivo(const std::filesystem::path& ruta) {
  std::ifstream archivo(ruta, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(archivo), {});
}

}  // namespace quirvano::prueba
