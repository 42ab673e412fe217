#include "platform/archivo_atomico.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <vector>

namespace quirvano {

namespace {

// mkstemp fills its six X with letters and digits.
constexpr std::string_view SufijoTemporal = ".tmp";
constexpr std::size_t LetrasTemporal = 6;

bool EsLetraODigito(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

std::string CarpetaDe(const std::string& ruta) {
  const auto barra = ruta.find_last_of('/');
  if (barra == std::string::npos) return ".";
  if (barra == 0) return "/";
  return ruta.substr(0, barra);
}

bool EscribeTodo(int fd, std::string_view bytes) {
  std::size_t hecho = 0;
  while (hecho < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + hecho, bytes.size() - hecho);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    hecho += static_cast<std::size_t>(n);
  }
  return true;
}

// The rename is made durable by flushing the folder too; a folder that
// cannot be opened for that is no reason to report a failed write.
void SincronizaCarpeta(const std::string& carpeta) {
  const int fd = ::open(carpeta.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Reads the whole file; a missing file reads as empty.
bool LeeTodo(const std::string& ruta, std::string& contenido) {
  contenido.clear();
  const int fd = ::open(ruta.c_str(), O_RDONLY);
  if (fd < 0) return errno == ENOENT;
  std::vector<char> bloque(65536);
  bool correcto = true;
  for (;;) {
    const ssize_t n = ::read(fd, bloque.data(), bloque.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      correcto = false;
      break;
    }
    if (n == 0) break;
    contenido.append(bloque.data(), static_cast<std::size_t>(n));
  }
  ::close(fd);
  return correcto;
}

}  // namespace

bool EscribeArchivoAtomico(const std::string& ruta, std::string_view bytes) {
  if (ruta.empty() || ruta.back() == '/') return false;
  const std::string carpeta = CarpetaDe(ruta);
  std::string plantilla = ruta + std::string(SufijoTemporal) + std::string(LetrasTemporal, 'X');
  const int fd = ::mkstemp(plantilla.data());
  if (fd < 0) return false;

  // The new file keeps the permissions of the one it replaces, but the
  // program must always be able to read back and rewrite what it wrote.
  mode_t modo = 0644;
  struct stat datos {};
  if (::stat(ruta.c_str(), &datos) == 0) modo = (datos.st_mode & 07777) | S_IRUSR | S_IWUSR;

  bool correcto = ::fchmod(fd, modo) == 0 && EscribeTodo(fd, bytes) && ::fsync(fd) == 0;
  correcto = (::close(fd) == 0) && correcto;
  if (correcto) correcto = ::rename(plantilla.c_str(), ruta.c_str()) == 0;
  if (!correcto) {
    ::unlink(plantilla.c_str());
    return false;
  }
  SincronizaCarpeta(carpeta);
  return true;
}

std::string ArchivoDelTemporal(std::string_view nombre) {
  const std::size_t largo = SufijoTemporal.size() + LetrasTemporal;
  if (nombre.size() <= largo) return {};
  const std::string_view cola = nombre.substr(nombre.size() - largo);
  if (cola.substr(0, SufijoTemporal.size()) != SufijoTemporal) return {};
  for (const char c : cola.substr(SufijoTemporal.size()))
    if (!EsLetraODigito(c)) return {};
  return std::string(nombre.substr(0, nombre.size() - largo));
}

bool AnadeArchivoAtomico(const std::string& ruta, std::string_view bytes) {
  std::string contenido;
  if (!LeeTodo(ruta, contenido)) return false;
  contenido.append(bytes);
  return EscribeArchivoAtomico(ruta, contenido);
}

}  // namespace quirvano
