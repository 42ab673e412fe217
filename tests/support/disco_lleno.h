#pragma once
// A folder on a small memory-backed disk of its own, which can be filled to
// the last byte so that a write into it fails as on a full disk, or made
// read-only. Only root may mount one: the mount is then made in a mount
// namespace of the test's own thread, so nothing of it is seen outside the
// tests, and is taken away with the object. Elsewhere the folder is a plain
// one and Montado() false.

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace quirvano::prueba {

class DiscoLleno {
 public:
  explicit DiscoLleno(std::filesystem::path carpeta) : carpeta_(std::move(carpeta)) {
    std::filesystem::create_directories(carpeta_);
    if (::geteuid() != 0 || !MontajesPropios(carpeta_)) return;
    montado_ = ::mount("tmpfs", carpeta_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k,mode=0755") == 0;
  }
  ~DiscoLleno() {
    if (montado_) ::umount2(carpeta_.c_str(), MNT_DETACH);
  }
  DiscoLleno(const DiscoLleno&) = delete;
  DiscoLleno& operator=(const DiscoLleno&) = delete;

  bool Montado() const { return montado_; }

  // A file fills the disk: nothing more fits in it.
  void Llena() const {
    const int fd = ::open((carpeta_ / "relleno").c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    const std::string bloque(4096, 'x');
    while (fd >= 0 && ::write(fd, bloque.data(), bloque.size()) > 0) {
    }
    if (fd >= 0) ::close(fd);
  }

  // Frees the disk again.
  void Vacia() const { std::filesystem::remove(carpeta_ / "relleno"); }

  // Leaves what the disk holds as it is and takes no more writes, as a
  // read-only disk. False when it still takes them.
  bool SoloLectura() const {
    return ::mount(nullptr, carpeta_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV,
                   nullptr) == 0;
  }

 private:
  // A mount namespace of the thread's own whose mounts around `carpeta` do
  // not reach the rest of the system. Inside a chroot "/" is no mount point,
  // so there the mount that holds the folder (the tests' memory-backed
  // temporary folder, say) is the one kept to the namespace.
  static bool MontajesPropios(const std::filesystem::path& carpeta) {
    static const bool espacio = ::unshare(CLONE_NEWNS) == 0;
    if (!espacio) return false;
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0) return true;
    return ::mount(nullptr, PuntoDeMontaje(carpeta).c_str(), nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
  }

  // The highest folder above `carpeta` on the same device.
  static std::filesystem::path PuntoDeMontaje(std::filesystem::path carpeta) {
    struct stat datos {};
    if (::stat(carpeta.c_str(), &datos) != 0) return "/";
    while (carpeta.has_parent_path() && carpeta.parent_path() != carpeta) {
      struct stat padre {};
      if (::stat(carpeta.parent_path().c_str(), &padre) != 0 || padre.st_dev != datos.st_dev) break;
      carpeta = carpeta.parent_path();
    }
    return carpeta;
  }

  std::filesystem::path carpeta_;
  bool montado_ = false;
};

}  // namespace quirvano::prueba
