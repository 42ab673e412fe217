#include "platform/cursores_qt.h"

#include <QPixmap>

#include "catalogo_recursos.h"

namespace quirvano {

std::optional<QCursor> CursorMano(int numero) {
  const recursos::CursorMano* datos = recursos::BuscaCursor(numero);
  if (datos == nullptr) return std::nullopt;
  // QPixmap keeps pictures loaded from a path in its own cache, so setting a
  // cursor on every pointer move of the table decodes the picture only once.
  const QPixmap dibujo(QString::fromUtf8(datos->Ruta.data(), datos->Ruta.size()));
  if (dibujo.isNull()) return std::nullopt;
  return QCursor(dibujo, datos->PuntoX, datos->PuntoY);
}

}  // namespace quirvano
