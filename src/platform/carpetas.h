#pragma once
// The program's own folder and the per-user data folder, which plays the role
// of the Windows folder of the original system. Both end in '/'.

#include <string>

namespace quirvano {

// Folder of the executable (not the data folder).
std::string CarpetaPrograma();
// $XDG_DATA_HOME/quirvano/, or ~/.local/share/quirvano/ when it is unset;
// created when missing.
std::string CarpetaUsuario();

}  // namespace quirvano
