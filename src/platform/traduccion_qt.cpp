#include "platform/traduccion_qt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <clocale>
#include <cstdlib>
#include <cstring>

namespace quirvano {

namespace {

struct TextoQt {
  const char* contexto;
  const char* original;
  const char* espannol;
};

// Texts of Qt's print dialog, of its printer properties and of its file
// chooser that Qt's Spanish catalogue does not translate, under the context
// Qt looks them up in.
constexpr TextoQt TextosSinTraducir[] = {
    {"QPrintSettingsOutput", "Pages", "Páginas"},
    {"QPrintSettingsOutput",
     "Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by "
     "a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.",
     "Indique páginas o intervalos separados por comas. Un intervalo son dos números separados por "
     "un guion. Por ejemplo: 3,5-7,9 imprime las páginas 3, 5, 6, 7 y 9."},
    {"QPrintSettingsOutput", "Double Sided Printing", "Impresión a doble cara"},
    {"QPrintSettingsOutput", "Off", "Desactivada"},
    {"QPrintSettingsOutput", "Long side binding", "Encuadernación por el lado largo"},
    {"QPrintSettingsOutput", "Short side binding", "Encuadernación por el lado corto"},
    {"QPrintPropertiesWidget", "Advanced", "Avanzado"},
    {"QPrintPropertiesWidget", "There are conflicts in some options. Please fix them.",
     "Algunas opciones son incompatibles entre sí. Corríjalas, por favor."},
    // Shown only for a printer whose driver has options that exclude one another.
    {"QPrintPropertiesDialog", "Page Setup Conflicts", "Configuración de página incompatible"},
    {"QPrintPropertiesDialog", "There are conflicts in page setup options. Do you want to fix them?",
     "Algunas opciones de la configuración de página son incompatibles entre sí. ¿Desea corregirlas?"},
    {"QPrintPropertiesDialog", "Advanced Option Conflicts", "Opciones avanzadas incompatibles"},
    {"QPrintPropertiesDialog", "There are conflicts in some advanced options. Do you want to fix them?",
     "Algunas opciones avanzadas son incompatibles entre sí. ¿Desea corregirlas?"},
    {"QPrintDialog", "Duplex Settings Conflicts", "Impresión a doble cara incompatible"},
    {"QPrintDialog", "There are conflicts in duplex settings. Do you want to fix them?",
     "Algunas opciones de la impresión a doble cara son incompatibles entre sí. ¿Desea corregirlas?"},
    // Shown only for a printer that takes a list of pages.
    {"QPrintDialog", "Invalid Pages Definition", "Páginas mal indicadas"},
    {"QPrintDialog",
     "%1 does not follow the correct syntax. Please use ',' to separate ranges and pages, '-' to "
     "define ranges and make sure ranges do not intersect with each other.",
     "%1 no tiene la forma debida. Separe las páginas y los intervalos con ',', indique cada "
     "intervalo con '-' y evite que los intervalos se solapen."},
    // The type column of the file chooser that names the output file.
    {"QAbstractFileIconProvider", "Folder", "Carpeta"},
    {"QAbstractFileIconProvider", "Drive", "Unidad"},
    {"QAbstractFileIconProvider", "Shortcut", "Acceso directo"},
    {"QAbstractFileIconProvider", "Unknown", "Desconocido"},
};

// Answers only the texts above; every other look-up falls through to Qt's
// own translation.
class TraduccionPropia : public QTranslator {
 public:
  using QTranslator::QTranslator;

  QString translate(const char* contexto, const char* original, const char* /*desambiguacion*/,
                    int /*n*/) const override {
    if (contexto == nullptr || original == nullptr) return {};
    for (const auto& texto : TextosSinTraducir)
      if (std::strcmp(texto.contexto, contexto) == 0 && std::strcmp(texto.original, original) == 0)
        return QString::fromUtf8(texto.espannol);
    return {};
  }

  bool isEmpty() const override { return false; }
};

}  // namespace

void PreparaIdiomaEspannol() {
  // The whole locale, which outranks any single part the session may set.
  ::setenv("LC_ALL", "es_ES.UTF-8", 1);
}

void TraduceQt() {
  QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
  // The application has set the C library's locale from the environment,
  // Spanish where the machine has it. The game reads the numbers typed in its
  // boxes and kept in its files through the C library, and they keep their
  // decimal point in any language.
  std::setlocale(LC_NUMERIC, "C");
  auto* aplicacion = QCoreApplication::instance();
  auto* deQt = new QTranslator(aplicacion);
  if (deQt->load(QStringLiteral("qtbase_es"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(deQt);
  else
    delete deQt;
  // Installed last, so asked first.
  QCoreApplication::installTranslator(new TraduccionPropia(aplicacion));
}

}  // namespace quirvano
