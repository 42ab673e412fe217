#pragma once
// The frames of the network protocol: "QVR34", a two-digit code and a payload
// whose length the code fixes, with no separator between frames. TCP splits
// and joins what is sent, so each connection keeps its own buffer and a frame
// is handed on only once all of its bytes are there.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quirvano {

inline constexpr std::string_view PrefijoTrama = "QVR34";
inline constexpr int LargoCabeceraTrama = 7;
// The longest frame: the 800 columns of a settings or deal message.
inline constexpr int LargoMaximoTrama = LargoCabeceraTrama + 800;

enum class RolRed { Administrador, Cliente };

// Payload length of a code this role receives; -1 for a code it never gets.
int LargoCargaRecibida(RolRed rol, int codigo);

// "QVR34", the code with two digits and the payload, as the bytes go out.
std::string FormaTrama(int codigo, std::string_view carga);

struct TramaRecibida {
  int codigo = 0;
  std::string carga;  // the payload's bytes, as they came
};

// What is left of a connection's data between two arrivals.
struct BufferTramas {
  std::string pendiente;
  // Arrivals in a row that held something other than frames.
  int basuras = 0;
  void Vacia() {
    pendiente.clear();
    basuras = 0;
  }
};

enum class EstadoTramas {
  Bien,     // every whole frame taken; at most the start of one left
  Basura,   // something that is not a frame: the rest of the arrival dropped
  Cerrar,   // garbage again and again: the connection is not worth keeping
};

// Consecutive garbage arrivals after which a connection is closed.
inline constexpr int BasurasMaximas = 3;

// Adds an arrival to the buffer and moves every whole frame to `tramas`, in
// order. Blanks before the first frame of an arrival are skipped. An unknown
// prefix or code drops the buffer.
EstadoTramas SeparaTramas(BufferTramas& buffer, RolRed rol, std::string_view datos,
                          std::vector<TramaRecibida>& tramas);

}  // namespace quirvano
