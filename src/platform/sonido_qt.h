#pragma once
// The speaker: the game's sound effects, one QSoundEffect each.
//
// Qt feeds a playing sound from timers of the thread that owns the effect,
// and the game busy-waits on the GUI thread (every pause, every synchronous
// sound). So the effects live in a thread of their own with its own event
// loop: they are built and loaded there once, when the speaker starts, and
// playing and stopping are calls queued to that thread, which return at
// once. A sound then sounds from the moment it is started, through any wait.
//
// Nothing here ever waits for Qt to report the end of a sound: without an
// audio device that report never comes. How long a synchronous sound holds
// the program is the toolkit's business, measured on the game's clock.

#include <vector>

class QSoundEffect;
class QThread;

namespace quirvano {

class Reproductor;

class Altavoz {
 public:
  // One speaker per process, as there is one sound device; it is stopped and
  // released with the application object. The first call starts the sound
  // thread, which looks for the audio output and loads every effect while
  // the caller goes on.
  static Altavoz& Instancia();

  // Starts sound `numero`, cutting the one playing; false when the program
  // has no such sound (the one playing is stopped all the same).
  bool Reproduce(int numero);
  // Stops the sound playing, if any.
  void Detiene();

  // The thread that owns the effects.
  const QThread* Hilo() const;
  // The effects, one per sound of the program, once the sound thread has
  // built them (this waits for it). They are built even where there is no
  // audio output, but then never played.
  std::vector<const QSoundEffect*> Efectos();

  Altavoz(const Altavoz&) = delete;
  Altavoz& operator=(const Altavoz&) = delete;

 private:
  Altavoz();
  ~Altavoz();
  static void Libera();
  static Altavoz* unico_;

  QThread* hilo_;
  // Lives in hilo_; every use of it goes through a queued call.
  Reproductor* reproductor_;
};

// Qt's sound backend has been seen to hang now and then while the
// application object is torn down (with no sound server to talk to). Called
// once the program's work is over (settings written, events done), this
// ends the process with `codigo` should the teardown not finish in 5 s, so
// closing the game never leaves it running.
void AseguraFinDelProceso(int codigo);

}  // namespace quirvano
