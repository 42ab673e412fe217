#pragma once
// Qt's own texts (the context menu of every text box, the print dialog)
// speak English unless a Spanish translation is installed in the application.

namespace quirvano {

// Called before the application is created, which is when Qt reads the
// system's language from the environment: the program speaks Spanish
// whatever the user's session does, so Qt's own dialogs (the file chooser's
// dates and sizes among them) write their dates and numbers in Spanish.
void PreparaIdiomaEspannol();

// Installs Qt's Spanish translation and, over it, the game's Spanish for the
// print dialog's texts that Qt's translation leaves in English, and makes
// Spanish the locale of every Qt text (file types, dates, numbers). Called
// once, right after the application is created, before any window exists.
// Without Qt's translation files on the system, Qt's texts keep their English.
void TraduceQt();

}  // namespace quirvano
