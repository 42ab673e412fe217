#pragma once
// The splash: the game's picture centred on the screen while start-up begins.

#include <memory>

#include "juego.h"

namespace quirvano {

class VentanaCareta;

class Careta {
 public:
  Careta();
  ~Careta();
  Careta(const Careta&) = delete;
  Careta& operator=(const Careta&) = delete;

  // Shows the picture at once and holds it for 1500 pause units at speed 50
  // (the settings are not read yet), processing no events. The pause's time
  // is used to start the sound thread and to read the sprite sheets and the
  // table's fonts. The window closes itself when it becomes active, or at the
  // latest on Cierra().
  void Muestra(Juego& juego);
  // Closes the splash; harmless when it is already gone.
  void Cierra();
  bool Visible() const;

 private:
  std::unique_ptr<VentanaCareta> ventana_;
};

}  // namespace quirvano
