#pragma once
// Qt's own dialogs (the print dialog) speak English unless Qt's Spanish
// translation is installed in the application.

namespace quirvano {

// Installs Qt's Spanish translation once; later calls do nothing. Returns
// whether it is installed (false when the system has no translation files,
// and the dialogs then keep Qt's English).
bool TraduceDialogosQt();

}  // namespace quirvano
