#include "platform/dialogos_qt_es.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace quirvano {

bool TraduceDialogosQt() {
  // Loaded on first need rather than at start-up, which it would slow down.
  static const bool instalada = [] {
    auto* traductor = new QTranslator(QCoreApplication::instance());
    return traductor->load(QStringLiteral("qtbase_es"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
           QCoreApplication::installTranslator(traductor);
  }();
  return instalada;
}

}  // namespace quirvano
