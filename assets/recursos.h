#pragma once
// The game's pictures, cursors and sounds are compiled into a static
// library; its resources must be registered before anything reads ":/...".

namespace quirvano {

// Registers the resources; calling it again does nothing.
void InicializaRecursos();

}  // namespace quirvano
