/*
 * A raw TCP connection over loopback, used by the network tests. Conecta dials the port a CitaRed
 * gives and retries every 20 ms until its limit runs out. Acepta listens on a port the system
 * picks, publishes that port in the CitaRed only while it waits for one client, and withdraws it
 * before closing the listener. Envia writes blocking. EnviaRepetida floods a repeated piece
 * without blocking until a deadline. Espera reads, splits the bytes into frames by role and keeps
 * frames that follow the one it returns for the next call. EsperaCierre waits for the peer to
 * close. The destructor closes the socket.
 */
#include "net/conexion_cruda.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <thread>
#include <vector>

namespace quirvano::prueba {

namespace {

// Port 0 makes bind pick a free port; every address is the loopback one, in network byte order.
sockaddr_in Direccion(uint16_t puerto) {
  sockaddr_in d{};
  d.sin_family = AF_INET;
  d.sin_port = htons(puerto);
  d.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return d;
}

}  // namespace

std::unique_ptr<ConexionCruda> ConexionCruda::Conecta(const CitaRed& cita, std::chrono::seconds limite) {
  const auto fin = std::chrono::steady_clock::now() + limite;
  while (std::chrono::steady_clock::now() < fin) {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    if (s < 0) return nullptr;
    // connect runs inside CitaRed::Conecta, under its shared lock, so the port cannot be withdrawn
    // mid-connect; a failed socket is closed and a new one made for the next try.
    const bool conectado = cita.Conecta([s](uint16_t puerto) {
      const sockaddr_in d = Direccion(puerto);
      return ::connect(s, reinterpret_cast<const sockaddr*>(&d), sizeof d) == 0;
    });
    if (conectado) return std::unique_ptr<ConexionCruda>(new ConexionCruda(s, RolRed::Cliente));
    ::close(s);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return nullptr;
}

std::unique_ptr<ConexionCruda> ConexionCruda::Acepta(CitaRed& cita, std::chrono::seconds limite) {
  const int escucha = ::socket(AF_INET, SOCK_STREAM, 0);
  if (escucha < 0) return nullptr;
  sockaddr_in d = Direccion(0);
  socklen_t largo = sizeof d;
  // getsockname reads back the port that bind chose.
  if (::bind(escucha, reinterpret_cast<const sockaddr*>(&d), sizeof d) != 0 || ::listen(escucha, 1) != 0 ||
      ::getsockname(escucha, reinterpret_cast<sockaddr*>(&d), &largo) != 0) {
    ::close(escucha);
    return nullptr;
  }
  const uint16_t puerto = ntohs(d.sin_port);
  // The port is published only after listen and withdrawn before close, so clients are never sent
  // to a closed port.
  cita.Abre(puerto);
  pollfd espera{escucha, POLLIN, 0};
  const int listo = ::poll(&espera, 1, static_cast<int>(std::chrono::milliseconds(limite).count()));
  // On timeout or poll error s stays -1 and nothing is accepted.
  const int s = listo > 0 ? ::accept(escucha, nullptr, nullptr) : -1;
  cita.Cierra(puerto);
  ::close(escucha);
  if (s < 0) return nullptr;
  return std::unique_ptr<ConexionCruda>(new ConexionCruda(s, RolRed::Administrador));
}

ConexionCruda::~ConexionCruda() { ::close(socket_); }

void ConexionCruda::Envia(const std::string& bytes) {
  std::size_t enviados = 0;
  while (enviados < bytes.size()) {
    const ssize_t n = ::send(socket_, bytes.data() + enviados, bytes.size() - enviados, MSG_NOSIGNAL);
    // On error or a zero-byte write the rest is silently left unsent.
    if (n <= 0) return;
    enviados += static_cast<std::size_t>(n);
  }
}

std::size_t ConexionCruda::EnviaRepetida(const std::string& pieza, std::size_t veces, std::chrono::seconds limite) {
  if (pieza.empty()) return 0;
  // The block holds whole copies, about 64 KiB but at least one; a 10-byte piece gives 6553
  // copies, 65530 bytes.
  const std::size_t porBloque = std::max<std::size_t>(1, 64 * 1024 / pieza.size());
  std::string bloque;
  for (std::size_t i = 0; i < porBloque; ++i) bloque += pieza;
  const std::size_t total = pieza.size() * veces;
  const auto fin = std::chrono::steady_clock::now() + limite;
  std::size_t enviados = 0;
  while (enviados < total) {
    const auto queda = std::chrono::duration_cast<std::chrono::milliseconds>(fin - std::chrono::steady_clock::now());
    if (queda.count() <= 0) break;
    pollfd espera{socket_, POLLOUT, 0};
    if (::poll(&espera, 1, static_cast<int>(queda.count())) <= 0) continue;
    // The stream goes on where the last write left it inside the block.
    const std::size_t desde = enviados % bloque.size();
    const std::size_t largo = std::min(bloque.size() - desde, total - enviados);
    const ssize_t n = ::send(socket_, bloque.data() + desde, largo, MSG_NOSIGNAL | MSG_DONTWAIT);
    // A full buffer or an interrupted call goes back to poll; the deadline is checked on every
    // pass.
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) continue;
    if (n <= 0) break;
    enviados += static_cast<std::size_t>(n);
  }
  // Only whole pieces count: 25 bytes sent of a 10-byte piece returns 2.
  return enviados / pieza.size();
}

std::optional<TramaRecibida> ConexionCruda::Espera(int codigo, std::chrono::seconds limite) {
  const auto fin = std::chrono::steady_clock::now() + limite;
  for (;;) {
    // Frames with another code met here are dropped; only those after the match stay queued.
    while (!llegadas_.empty()) {
      TramaRecibida t = std::move(llegadas_.front());
      llegadas_.pop_front();
      if (t.codigo == codigo) return t;
    }
    const auto queda = std::chrono::duration_cast<std::chrono::milliseconds>(fin - std::chrono::steady_clock::now());
    if (queda.count() <= 0) return std::nullopt;
    pollfd espera{socket_, POLLIN, 0};
    if (::poll(&espera, 1, static_cast<int>(queda.count())) <= 0) continue;
    char datos[4096];
    const ssize_t n = ::recv(socket_, datos, sizeof datos, 0);
    if (n <= 0) return std::nullopt;
    std::vector<TramaRecibida> tramas;
    // buffer_ carries an incomplete frame between reads, so a frame split across recv calls is
    // joined.
    SeparaTramas(buffer_, rol_, std::string_view(datos, static_cast<std::size_t>(n)), tramas);
    for (auto& t : tramas) llegadas_.push_back(std::move(t));
  }
}

bool ConexionCruda::EsperaCierre(std::chrono::seconds limite) {
  const auto fin = std::chrono::steady_clock::now() + limite;
  for (;;) {
    const auto queda = std::chrono::duration_cast<std::chrono::milliseconds>(fin - std::chrono::steady_clock::now());
    if (queda.count() <= 0) return false;
    pollfd espera{socket_, POLLIN, 0};
    if (::poll(&espera, 1, static_cast<int>(queda.count())) <= 0) continue;
    char datos[4096];
    // Zero (orderly close) or an error both count as closed; any data read is discarded.
    if (::recv(socket_, datos, sizeof datos, 0) <= 0) return true;
  }
}

}  // namespace quirvano::prueba
