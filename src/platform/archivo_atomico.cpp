#include "platform/archivo_atomico.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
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

// The mode a new file takes: what the user's file-creation mask lets through
// of read and write for everyone, never less than the owner's own. The mask
// is read from the kernel's account of the process, since the only call that
// reads it also changes it, a race with any thread creating a file meanwhile.
mode_t ModoNuevo() {
  mode_t mascara = 022;
  if (std::FILE* estado = std::fopen("/proc/self/status", "re")) {
    char linea[256];
    unsigned valor = 0;
    while (std::fgets(linea, sizeof linea, estado) != nullptr)
      if (std::sscanf(linea, "Umask: %o", &valor) == 1) {
        mascara = static_cast<mode_t>(valor);
        break;
      }
    std::fclose(estado);
  }
  return (0666 & ~mascara) | S_IRUSR | S_IWUSR;
}

// Links followed one after another before the chain is taken for a loop,
// as the system counts them.
constexpr int MaximoEnlaces = 40;

// What a symbolic link names, as written in it, or empty with errno set.
std::string LeeEnlace(const std::string& ruta) {
  std::vector<char> texto(256);
  for (;;) {
    const ssize_t n = ::readlink(ruta.c_str(), texto.data(), texto.size());
    if (n < 0) return {};
    const auto largo = static_cast<std::size_t>(n);
    if (largo < texto.size()) return std::string(texto.data(), largo);
    if (texto.size() >= PATH_MAX) {
      errno = ENAMETOOLONG;
      return {};
    }
    texto.resize(texto.size() * 2);
  }
}

bool EsCarpeta(const std::string& ruta) {
  struct stat datos {};
  return ::stat(ruta.c_str(), &datos) == 0 && S_ISDIR(datos.st_mode);
}

}  // namespace

int AbreArchivoRegular(const std::string& ruta) {
  // A path that is plainly no regular file is not even opened: opening some
  // devices does something of its own.
  struct stat datos {};
  if (::stat(ruta.c_str(), &datos) == 0 && !S_ISREG(datos.st_mode)) {
    errno = S_ISDIR(datos.st_mode) ? EISDIR : ENXIO;
    return -1;
  }
  // Without waiting, since the file may have been replaced since.
  const int fd = ::open(ruta.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return -1;
  const bool leido = ::fstat(fd, &datos) == 0;
  if (!leido || !S_ISREG(datos.st_mode)) {
    const int codigo = !leido ? errno : S_ISDIR(datos.st_mode) ? EISDIR : ENXIO;
    ::close(fd);
    errno = codigo;
    return -1;
  }
  const int banderas = ::fcntl(fd, F_GETFL);
  if (banderas >= 0) ::fcntl(fd, F_SETFL, banderas & ~O_NONBLOCK);
  return fd;
}

bool NoEsArchivoRegular(int error) { return error == EISDIR || error == ENXIO; }

LecturaArchivo LeeArchivoRegular(const std::string& ruta, std::string& contenido, std::size_t maximo) {
  contenido.clear();
  const int fd = AbreArchivoRegular(ruta);
  if (fd < 0) return {errno};
  // Room for all that will be read, when the file tells its size: a text
  // grown as it comes would hold its old and new copies at once, twice the
  // memory at the limit.
  struct stat datos {};
  if (::fstat(fd, &datos) == 0 && datos.st_size > 0)
    contenido.reserve(std::min(static_cast<std::size_t>(datos.st_size), maximo) + 1);
  std::vector<char> bloque(65536);
  for (;;) {
    const std::size_t cabe = std::min(bloque.size(), maximo + 1 - contenido.size());
    const ssize_t n = ::read(fd, bloque.data(), cabe);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int codigo = errno;
      ::close(fd);
      return {codigo};
    }
    if (n == 0) break;
    contenido.append(bloque.data(), static_cast<std::size_t>(n));
    if (contenido.size() > maximo) {
      ::close(fd);
      contenido.resize(maximo);
      return {0, true};
    }
  }
  ::close(fd);
  return {};
}

bool EscribeArchivoAtomico(const std::string& ruta, std::string_view bytes) {
  if (ruta.empty() || ruta.back() == '/') return false;
  const std::string carpeta = CarpetaDe(ruta);
  std::string plantilla = ruta + std::string(SufijoTemporal) + std::string(LetrasTemporal, 'X');
  const int fd = ::mkstemp(plantilla.data());
  if (fd < 0) return false;

  // The new file keeps the permissions of the one it replaces, or takes what
  // the user's mask allows when there was none; the program must always be
  // able to read back and rewrite what it wrote.
  struct stat datos {};
  const mode_t modo =
      ::stat(ruta.c_str(), &datos) == 0 ? (datos.st_mode & 07777) | S_IRUSR | S_IWUSR : ModoNuevo();

  bool correcto = ::fchmod(fd, modo) == 0 && EscribeTodo(fd, bytes) && ::fsync(fd) == 0;
  correcto = (::close(fd) == 0) && correcto;
  if (correcto) correcto = ::rename(plantilla.c_str(), ruta.c_str()) == 0;
  if (!correcto) {
    const int codigo = errno;
    ::unlink(plantilla.c_str());
    errno = codigo;
    return false;
  }
  SincronizaCarpeta(carpeta);
  return true;
}

// A link someone other than the user made is not followed, since anyone
// able to put a link in the data folder could otherwise make the program
// overwrite any file of the user's. A link to a file not made yet, in a
// folder that exists, says where the user wants the file: the write creates
// it there.
CadenaEnlaces SigueEnlaces(const std::string& ruta) {
  CadenaEnlaces cadena;
  cadena.destino = ruta;
  std::string primero;
  for (int saltos = 0;; ++saltos) {
    struct stat datos {};
    if (::lstat(cadena.destino.c_str(), &datos) != 0) {
      if (saltos == 0) return cadena;
      if (errno == ENOENT && EsCarpeta(CarpetaDe(cadena.destino))) return cadena;
      if (errno == ENOENT || errno == ENOTDIR) {
        cadena.fallo = FalloEnlace::SinCarpeta;
      } else {
        cadena.fallo = FalloEnlace::Inalcanzable;
        cadena.error = errno;
      }
      return cadena;
    }
    if (!S_ISLNK(datos.st_mode)) {
      if (saltos > 0 && !S_ISREG(datos.st_mode))
        cadena.fallo = S_ISDIR(datos.st_mode) ? FalloEnlace::Carpeta : FalloEnlace::Especial;
      return cadena;
    }
    cadena.enlace = true;
    if (saltos == MaximoEnlaces) {
      cadena.fallo = FalloEnlace::Circular;
      cadena.destino = primero;
      return cadena;
    }
    // The link to be mended is the other user's, so that is the one named.
    if (datos.st_uid != ::geteuid()) {
      cadena.fallo = FalloEnlace::Ajeno;
      return cadena;
    }
    const std::string texto = LeeEnlace(cadena.destino);
    if (texto.empty()) {
      cadena.fallo = FalloEnlace::Inalcanzable;
      cadena.error = errno;
      return cadena;
    }
    cadena.destino = texto.front() == '/' ? texto : CarpetaDe(cadena.destino) + "/" + texto;
    if (saltos == 0) primero = cadena.destino;
  }
}

bool EscribeArchivoAtomicoTrasEnlace(const std::string& ruta, std::string_view bytes) {
  const CadenaEnlaces cadena = SigueEnlaces(ruta);
  switch (cadena.fallo) {
    case FalloEnlace::Ninguno: return EscribeArchivoAtomico(cadena.destino, bytes);
    case FalloEnlace::Ajeno: errno = EACCES; break;
    case FalloEnlace::Circular: errno = ELOOP; break;
    case FalloEnlace::SinCarpeta: errno = ENOENT; break;
    case FalloEnlace::Carpeta: errno = EISDIR; break;
    case FalloEnlace::Especial: errno = ENXIO; break;
    case FalloEnlace::Inalcanzable: errno = cadena.error; break;
  }
  return false;
}

void BorraTemporalesDe(const std::string& destino) {
  const auto barra = destino.find_last_of('/');
  const std::string nombre = barra == std::string::npos ? destino : destino.substr(barra + 1);
  if (nombre.empty()) return;
  const std::string carpeta = CarpetaDe(destino);
  DIR* lista = ::opendir(carpeta.c_str());
  if (lista == nullptr) return;
  std::vector<std::string> abandonados;
  while (const dirent* entrada = ::readdir(lista)) {
    const std::string archivo = entrada->d_name;
    if (ArchivoDelTemporal(archivo) != nombre) continue;
    // Only the user's own regular files: a link or someone else's file with
    // such a name is no leftover of the game's.
    struct stat datos {};
    const std::string ruta = carpeta + "/" + archivo;
    if (::lstat(ruta.c_str(), &datos) == 0 && S_ISREG(datos.st_mode) && datos.st_uid == ::geteuid())
      abandonados.push_back(ruta);
  }
  ::closedir(lista);
  for (const std::string& ruta : abandonados) ::unlink(ruta.c_str());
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

}  // namespace quirvano
