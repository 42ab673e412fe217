#pragma once
// One machine of a network match inside the test process: its own thread,
// game, clock, data folder and sockets on 127.0.0.1, and a player at its
// seat 4 who clicks the first tile he may play. Every move leaves a line of
// what the machine sees, in the administrator's seat numbering, so that the
// machines can be compared.

#include <QThread>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "juego.h"
#include "net/cita_red.h"
#include "support/interfaz_grabadora.h"
#include "support/reloj_falso.h"

namespace quirvano::prueba {

class MaquinaRed;

// The headless table of one machine: its event pump runs the thread's Qt
// events and then plays the local user's part.
class InterfazRed : public InterfazGrabadora {
 public:
  explicit InterfazRed(MaquinaRed& maquina) : maquina_(maquina) {}
  // A box answers as the machine's user would, after it has stayed open as
  // long as the machine says, letting the events run as a modal box does.
  int16_t MuestraMensaje(const std::string& titulo, const std::string& texto, int16_t lineas, int16_t tipo,
                         int16_t ayuda) override;
  void ProcesaEventos() override;
  void ProcesaEventosPendientes() override;
  void AnotaJugada(int16_t numJugada) override;
  // The player leaves the players window as he found it, with network play
  // on: the set-up runs again, as the window's exit has it run.
  void AbreVentanaPersonal() override;

 private:
  MaquinaRed& maquina_;
};

class MaquinaRed : public QThread {
 public:
  // modo 1 administrator, 2 client, meeting the test's other machines at
  // `cita`; the folder is this machine's data folder.
  MaquinaRed(int16_t modo, CitaRed& cita, std::filesystem::path carpeta);
  ~MaquinaRed() override;

  // Settings of the machine before it connects (its thread not yet running).
  std::function<void(Juego&)> prepara;
  // Run in the machine's thread once the set-up has ended, instead of the
  // new match it asks for; the default plays that match.
  std::function<void(Juego&)> tras;
  // Run by the machine's event pump at every pass, in its thread.
  std::function<void(Juego&)> enCadaPaso;
  // Checked at every pass: when it holds, the machine dies on the spot, as a
  // killed program does, its sockets closed by the system and its files
  // left as they stood.
  std::function<bool(const Juego&)> muereSi;
  // While it holds, the user lets the machine wait: no click, no Continuar.
  std::function<bool(const Juego&)> esperaSi;
  // While it holds, the box of this title stays open.
  std::function<bool(const Juego&, const std::string& titulo)> cajaAbierta;
  // The user's answer to a box of two buttons, by its title: -1 Aceptar, 0
  // Cancelar. Unset, every box is accepted.
  std::function<int16_t(const std::string& titulo)> responde;

  // The machine in the calling thread, the one that may open windows, so
  // that its player can work them: returns when its match is over, and its
  // sockets stay open until the machine is destroyed.
  void JuegaEnEsteHilo();

  // What the machine saw: one line per move record.
  std::vector<std::string> Registro() const;
  std::vector<MensajeMostrado> Mensajes() const;
  std::vector<std::string> Chat() const;

  std::atomic<int> puestoRed{0};
  std::atomic<bool> terminada{false};
  std::atomic<bool> muerta{false};
  std::atomic<bool> seguir{true};
  // Real-time limit of the machine's life.
  int segundosMaximos = 120;
  std::filesystem::path carpeta;
  int16_t modo;
  CitaRed& cita;

 protected:
  void run() override;

 private:
  friend class InterfazRed;
  struct Vida;
  void Juega();
  void Anota(const Juego& juego, int16_t numJugada);
  void Paso(Juego& juego);
  // The machine has lived too long: it fails instead of hanging.
  void Vigila() const;

  // The game and its sockets, made and ended in the machine's own thread.
  std::unique_ptr<Vida> vida_;

  mutable std::mutex cerrojo_;
  std::vector<std::string> registro_;
  std::vector<MensajeMostrado> mensajes_;
  std::vector<std::string> chat_;
  Juego* juego_ = nullptr;
  std::chrono::steady_clock::time_point inicio_;
};

}  // namespace quirvano::prueba
