/*
 * Gives the program's folder and the per-user data folder, creating the latter, each as a string
 * ending in one '/'.
 */
#include "platform/carpetas.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace quirvano {

namespace {

// cleanPath drops a trailing slash except on the root, so one is added back only when absent and
// "/" stays "/".
std::string ConBarra(const QString& carpeta) {
  QString ruta = QDir::cleanPath(carpeta);
  if (!ruta.endsWith(QLatin1Char('/'))) ruta += QLatin1Char('/');
  return ruta.toStdString();
}

}  // namespace

std::string CarpetaPrograma() { return ConBarra(QCoreApplication::applicationDirPath()); }

std::string CarpetaUsuario() {
  // A relative XDG_DATA_HOME is invalid and ignored, as the XDG rules say.
  QString base = qEnvironmentVariable("XDG_DATA_HOME");
  if (base.isEmpty() || QDir::isRelativePath(base))
    base = QDir::homePath() + QStringLiteral("/.local/share");
  const QString carpeta = base + QStringLiteral("/quirvano");
  QDir().mkpath(carpeta);
  return ConBarra(carpeta);
}

}  // namespace quirvano
