#pragma once
// Runs a step as a user without special rights would: file permissions do not
// stop root, so when the tests run as root the step runs in a child process
// that has dropped to the unprivileged "nobody" user. The step's findings come
// back as text through a pipe; the messages it saw travel with them.

#include <grp.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "support/interfaz_grabadora.h"

namespace quirvano::prueba {

inline constexpr uid_t UsuarioSinPrivilegios = 65534;
inline constexpr gid_t GrupoSinPrivilegios = 65534;

inline bool SomosRoot() { return ::geteuid() == 0; }

// Hands every file under `carpeta`, and the folder itself, to the user the
// step will run as.
inline void EntregaAlUsuario(const std::filesystem::path& carpeta) {
  if (!SomosRoot()) return;
  ::lchown(carpeta.c_str(), UsuarioSinPrivilegios, GrupoSinPrivilegios);
  for (const auto& entrada : std::filesystem::recursive_directory_iterator(carpeta))
    ::lchown(entrada.path().c_str(), UsuarioSinPrivilegios, GrupoSinPrivilegios);
}

struct SalidaUsuario {
  bool ejecutado = false;  // false: the rights could not be dropped, `salida` says why
  std::string salida;
};

// Runs `paso` with `carpeta` as the current folder (its ancestors need not be
// open to that user, so give the step paths relative to it) and returns what
// the step returned. A step still running after `limite` is killed and
// reported as not run, so that a step held for ever fails instead of hanging
// the tests.
inline SalidaUsuario EjecutaComoUsuario(const std::filesystem::path& carpeta,
                                        const std::function<std::string()>& paso,
                                        std::chrono::milliseconds limite = std::chrono::seconds(60)) {
  int tubo[2];
  if (::pipe(tubo) != 0) return {false, "no pipe"};
  const pid_t hijo = ::fork();
  if (hijo < 0) return {false, "no fork"};
  if (hijo == 0) {
    ::close(tubo[0]);
    std::string salida;
    int codigo = 0;
    if (::chdir(carpeta.c_str()) != 0) {
      salida = "chdir failed";
      codigo = 2;
    } else if (SomosRoot() && (::setgroups(0, nullptr) != 0 || ::setgid(GrupoSinPrivilegios) != 0 ||
                               ::setuid(UsuarioSinPrivilegios) != 0)) {
      salida = "cannot drop to uid/gid 65534";
      codigo = 3;
    } else {
      salida = paso();
    }
    std::size_t hecho = 0;
    while (hecho < salida.size()) {
      const ssize_t n = ::write(tubo[1], salida.data() + hecho, salida.size() - hecho);
      if (n <= 0) break;
      hecho += static_cast<std::size_t>(n);
    }
    ::_exit(codigo);
  }
  ::close(tubo[1]);
  std::string salida;
  char bloque[4096];
  const auto fin = std::chrono::steady_clock::now() + limite;
  bool vencido = false;
  for (;;) {
    const auto queda =
        std::chrono::duration_cast<std::chrono::milliseconds>(fin - std::chrono::steady_clock::now());
    pollfd espera{tubo[0], POLLIN, 0};
    const int listo = queda.count() > 0 ? ::poll(&espera, 1, static_cast<int>(queda.count())) : 0;
    if (listo < 0 && errno == EINTR) continue;
    if (listo == 0) {
      vencido = true;
      ::kill(hijo, SIGKILL);
      break;
    }
    const ssize_t n = ::read(tubo[0], bloque, sizeof bloque);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    salida.append(bloque, static_cast<std::size_t>(n));
  }
  ::close(tubo[0]);
  int estado = 0;
  ::waitpid(hijo, &estado, 0);
  if (vencido) return {false, "child killed: still running after " + std::to_string(limite.count()) + " ms"};
  const bool ejecutado = WIFEXITED(estado) && WEXITSTATUS(estado) == 0;
  return {ejecutado, ejecutado ? salida : "child: " + salida};
}

// The message boxes a step saw, as text that crosses the pipe and back.
inline std::string EmpaquetaMensajes(const std::vector<MensajeMostrado>& mensajes) {
  std::string texto;
  for (const auto& m : mensajes)
    texto += m.titulo + '\x1f' + m.texto + '\x1f' + std::to_string(m.lineas) + '\x1f' +
             std::to_string(m.tipo) + '\x1e';
  return texto;
}

inline std::vector<MensajeMostrado> DesempaquetaMensajes(const std::string& texto) {
  std::vector<MensajeMostrado> mensajes;
  std::size_t inicio = 0;
  for (std::size_t fin; (fin = texto.find('\x1e', inicio)) != std::string::npos; inicio = fin + 1) {
    std::vector<std::string> campos;
    std::size_t desde = inicio;
    for (std::size_t corte; (corte = texto.find('\x1f', desde)) < fin; desde = corte + 1)
      campos.push_back(texto.substr(desde, corte - desde));
    campos.push_back(texto.substr(desde, fin - desde));
    if (campos.size() != 4) break;
    mensajes.push_back({campos[0], campos[1], static_cast<int16_t>(std::stoi(campos[2])),
                        static_cast<int16_t>(std::stoi(campos[3])), 0, 0});
  }
  return mensajes;
}

}  // namespace quirvano::prueba
