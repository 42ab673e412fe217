#pragma once
// A partnership match of the real loop: seats 1 to 3 played by the computer,
// seat 4 by a person who presses Continuar at every stop, so that the
// computer's own choice is played for him and the tutor writes its analysis
// at each of his turns. The test sees every stop before it is answered (the
// analysis window's text is then the one the person reads) and may end the
// match at a stop between two hands.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include <unistd.h>

#include "engine/bucle_partida.h"
#include "engine/mesa_partida.h"
#include "juego.h"
#include "support/interfaz_grabadora.h"
#include "support/preparada_con_persona.h"
#include "support/reloj_falso.h"

namespace quirvano::prueba {

class PartidaConPersona {
 public:
  InterfazGrabadora ui;
  RelojFalso reloj;
  Juego juego{ui, reloj};

  // `hora`: milliseconds past the default time of day at which the match
  // starts; the deals follow from it.
  explicit PartidaConPersona(int64_t hora) {
    static int instancias = 0;
    ui.grabar = false;
    PreparaPartidaConPersona(juego);
    reloj.CambiaHoraDelDia(hora);
    carpeta_ = std::filesystem::temp_directory_path() /
               ("quirvano_persona_" + std::to_string(::getpid()) + "_" + std::to_string(++instancias));
    std::filesystem::create_directories(carpeta_);
    juego.RutaDatos = carpeta_.string() + "/";
  }

  ~PartidaConPersona() {
    std::error_code error;
    std::filesystem::remove_all(carpeta_, error);
  }

  PartidaConPersona(const PartidaConPersona&) = delete;
  PartidaConPersona& operator=(const PartidaConPersona&) = delete;

  // Plays the match; `enParada` runs at every stop and returns false to end
  // the match, which it may only do between two hands.
  void Juega(const std::function<bool()>& enParada) {
    auto& p = juego.partida;
    ui.accionPorDefecto = [&] {
      if (p.EligiendoSalida) return EligeJugadorSalida(juego, 4);
      if (!p.EsperandoUsuario) return;
      if (!enParada()) {
        ASSERT_FALSE(p.ManoEnCurso) << "la partida se deja entre dos manos";
        p.PartidaEnCurso = Falso;
        p.EsperandoUsuario = Falso;
        return;
      }
      PulsaContinuar(juego);
    };
    ComienzaPartida(juego);
    ui.accionPorDefecto = nullptr;
  }

 private:
  std::filesystem::path carpeta_;
};

}  // namespace quirvano::prueba
