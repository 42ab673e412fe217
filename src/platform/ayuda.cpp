#include "platform/ayuda.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

#include "platform/carpetas.h"

namespace quirvano {

std::optional<AvisoAyuda> AbreAyuda(int16_t contexto) {
  const QString ruta = QString::fromStdString(CarpetaPrograma()) + QLatin1String(ArchivoAyuda);
  // A viewer of the desktop opens the file itself; it takes no context number.
  if (QFileInfo(ruta).isFile() && QDesktopServices::openUrl(QUrl::fromLocalFile(ruta)))
    return std::nullopt;
  // The first sentence wraps in the box, so it takes two of the lines.
  const std::string aviso =
      std::string("El archivo de ayuda ") + ArchivoAyuda + " no está disponible en este sistema.";
  if (contexto == 0) return AvisoAyuda{"Ayuda", aviso, 2};
  return AvisoAyuda{
      "Ayuda", aviso + "\r\nNo se puede mostrar la ayuda del tema " + std::to_string(contexto) + ".",
      3};
}

}  // namespace quirvano
