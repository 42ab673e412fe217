#include "platform/retencion_carpeta.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

namespace quirvano {

namespace {

// While one copy takes the hold or clears its place, the others starting on
// the folder wait for it: the folder's own lock, held only for that moment,
// so that no copy clears away a hold that another has just made. Where the
// folder cannot be locked (a file system without locks, or a program of
// someone's keeping it locked), the copy goes on without its turn.
class TurnoEnCarpeta {
 public:
  explicit TurnoEnCarpeta(const std::string& carpeta)
      : descriptor_(::open(carpeta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (descriptor_ < 0) return;
    const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (::flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK &&
           std::chrono::steady_clock::now() < fin)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ~TurnoEnCarpeta() {
    if (descriptor_ >= 0) ::close(descriptor_);
  }
  TurnoEnCarpeta(const TurnoEnCarpeta&) = delete;
  TurnoEnCarpeta& operator=(const TurnoEnCarpeta&) = delete;

 private:
  int descriptor_;
};

// The hold file as it stands, made where there is none. Never through a link,
// and without waiting on a FIFO. Another user's file serves when it can be
// read: a lock needs no writing.
int AbreRetencion(const std::string& ruta) {
  constexpr int comunes = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
  const int descriptor = ::open(ruta.c_str(), O_RDWR | O_CREAT | comunes, 0644);
  return descriptor >= 0 ? descriptor : ::open(ruta.c_str(), O_RDONLY | comunes);
}

// What stands at the hold's name and no copy could open can be no running
// copy's hold, as every copy's is left readable by all: a link, a file or
// folder no one may read, a socket. It is only in the way.
bool Estorba(int error) { return error == ELOOP || error == EACCES || error == EPERM || error == ENXIO; }

// The entry in the way goes, whatever it is: a folder only when empty, so
// that nothing of anyone's is lost with it.
bool Aparta(const std::string& ruta) {
  if (::unlink(ruta.c_str()) == 0) return true;
  return (errno == EISDIR || errno == EPERM) && ::rmdir(ruta.c_str()) == 0;
}

}  // namespace

RetencionCarpeta::RetencionCarpeta(const std::string& carpeta) {
  // A folder that cannot be written takes no hold and needs none, as no copy
  // can write over another's there.
  if (::faccessat(AT_FDCWD, carpeta.c_str(), W_OK, AT_EACCESS) != 0) return;
  const std::string ruta = carpeta + ArchivoRetencion;
  const TurnoEnCarpeta turno(carpeta);
  // Each round clears one entry in the way or finds the place changed under
  // it; a few are plenty.
  for (int ronda = 0; ronda < 4; ++ronda) {
    const int descriptor = AbreRetencion(ruta);
    if (descriptor < 0) {
      const int error = errno;
      if (error == ENOENT) continue;
      // Any other failure (a full disk with no file yet, a quota) leaves the
      // folder unheld, as an unwritable one.
      if (!Estorba(error) || !Aparta(ruta)) return;
      continue;
    }
    struct stat abierto {};
    if (::fstat(descriptor, &abierto) != 0 || !(S_ISREG(abierto.st_mode) || S_ISDIR(abierto.st_mode))) {
      ::close(descriptor);
      if (!Aparta(ruta)) return;
      continue;
    }
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
      const int error = errno;
      ::close(descriptor);
      // A lock that cannot be taken for any other reason (a file system
      // without locks) is no copy's.
      if (error == EWOULDBLOCK) estado_ = EstadoRetencion::OtraCopia;
      return;
    }
    // Without its turn, a copy may have had the file opened here cleared away
    // and another made in its place: only the file at the name holds.
    struct stat enSuSitio {};
    if (::lstat(ruta.c_str(), &enSuSitio) != 0 || enSuSitio.st_dev != abierto.st_dev ||
        enSuSitio.st_ino != abierto.st_ino) {
      ::close(descriptor);
      continue;
    }
    // Readable by all whatever the user's mask, so that a copy of any user
    // sharing the folder can try the lock and see it held.
    if (S_ISREG(abierto.st_mode) && (abierto.st_mode & 0444) != 0444)
      ::fchmod(descriptor, (abierto.st_mode & 07777) | 0444);
    descriptor_ = descriptor;
    estado_ = EstadoRetencion::Retenida;
    return;
  }
}

RetencionCarpeta::~RetencionCarpeta() {
  if (descriptor_ >= 0) ::close(descriptor_);
}

}  // namespace quirvano
