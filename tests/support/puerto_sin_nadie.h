#pragma once
// A port of 127.0.0.1 where nothing answers, held for as long as this object
// lives: its socket is bound, on a port the system picks, and never listens.
// A connection there is refused at once, as where nobody listens; and since
// the port stays taken, no other program, of this user or of another, can
// listen on it and receive what a test sends there.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>

namespace quirvano::prueba {

class PuertoSinNadie {
 public:
  PuertoSinNadie() {
    socket_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in d{};
    d.sin_family = AF_INET;
    d.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t largo = sizeof d;
    if (socket_ >= 0 && ::bind(socket_, reinterpret_cast<const sockaddr*>(&d), sizeof d) == 0 &&
        ::getsockname(socket_, reinterpret_cast<sockaddr*>(&d), &largo) == 0)
      numero_ = ntohs(d.sin_port);
    if (numero_ == 0) ADD_FAILURE() << "no port of 127.0.0.1 could be held";
  }
  ~PuertoSinNadie() {
    if (socket_ >= 0) ::close(socket_);
  }
  PuertoSinNadie(const PuertoSinNadie&) = delete;
  PuertoSinNadie& operator=(const PuertoSinNadie&) = delete;

  uint16_t Numero() const { return numero_; }

 private:
  int socket_ = -1;
  uint16_t numero_ = 0;
};

}  // namespace quirvano::prueba
