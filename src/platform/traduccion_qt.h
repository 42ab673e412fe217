#pragma once
// Qt's own texts (the context menu of every text box, the print dialog)
// speak English unless a Spanish translation is installed in the application.

namespace quirvano {

// Installs Qt's Spanish translation and, over it, the game's Spanish for the
// print dialog's texts that Qt's translation leaves in English. Called once,
// right after the application is created, before any window exists. Without
// Qt's translation files on the system, Qt's texts keep their English.
void TraduceQt();

}  // namespace quirvano
