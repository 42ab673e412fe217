#include "toolkit/cursores.h"

#include <array>

#include "platform/cursores_qt.h"

namespace quirvano {

namespace {

// The standard pointers by their old numbers: 0 default, 1 arrow, 2 cross,
// 3 I-beam, 4 icon, 5 size, 6 to 9 the four sizing directions, 10 up arrow,
// 11 hourglass, 12 no-drop, 13 arrow and hourglass, 14 arrow and question
// mark, 15 size all.
constexpr std::array<Qt::CursorShape, 16> Estandar = {
    Qt::ArrowCursor,     Qt::ArrowCursor,   Qt::CrossCursor,     Qt::IBeamCursor,
    Qt::ArrowCursor,     Qt::SizeAllCursor, Qt::SizeBDiagCursor, Qt::SizeVerCursor,
    Qt::SizeFDiagCursor, Qt::SizeHorCursor, Qt::UpArrowCursor,   Qt::WaitCursor,
    Qt::ForbiddenCursor, Qt::BusyCursor,    Qt::WhatsThisCursor, Qt::SizeAllCursor};

}  // namespace

void CambiaCursor(Juego& juego, QWidget* destino, int16_t numero) {
  juego.CursorActual = numero;
  if (destino == nullptr) return;
  if (numero >= 0 && numero < static_cast<int>(Estandar.size())) {
    destino->setCursor(Estandar[static_cast<std::size_t>(numero)]);
    return;
  }
  if (const auto cursor = CursorMano(numero)) destino->setCursor(*cursor);
}

}  // namespace quirvano
