#pragma once
// The speaker: the game's sound effects, one QSoundEffect each, loaded from
// the program's resources the first time they are played. Nothing here ever
// waits for Qt to report the end of a sound: without an audio device that
// report never comes. How long a synchronous sound holds the program is the
// toolkit's business, measured on the game's clock.

#include <map>
#include <memory>

class QSoundEffect;

namespace quirvano {

class Altavoz {
 public:
  // One speaker per process, as there is one sound device; it is released
  // with the application object.
  static Altavoz& Instancia();

  // Starts sound `numero`; false when the program has no such sound. Where
  // there is no audio output nothing is played, but the sound still counts.
  bool Reproduce(int numero);
  // Stops the sound playing, if any.
  void Detiene();

  Altavoz(const Altavoz&) = delete;
  Altavoz& operator=(const Altavoz&) = delete;

 private:
  Altavoz();
  ~Altavoz();
  static void Libera();
  static Altavoz* unico_;
  QSoundEffect* Efecto(int numero);

  std::map<int, std::unique_ptr<QSoundEffect>> efectos_;
  QSoundEffect* sonando_ = nullptr;
  // Without an output device the effects are never built: Qt's sound
  // backend then has nothing to play into and is better left alone.
  bool hayAltavoz_ = false;
};

}  // namespace quirvano
