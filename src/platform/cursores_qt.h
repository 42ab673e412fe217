#pragma once
// The nine hand cursors, made from the program's own 32 x 32 pictures.

#include <QCursor>
#include <optional>

namespace quirvano {

// The hand cursor `numero` (21 to 32); nothing for a number without one.
std::optional<QCursor> CursorMano(int numero);

}  // namespace quirvano
