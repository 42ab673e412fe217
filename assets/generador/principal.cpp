// generador_recursos: draws every picture and synthesises every sound of the
// game into a folder, with the Qt resource list that compiles them in.
//
//   generador_recursos <output folder>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <QTextStream>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "catalogo_recursos.h"
#include "generador.h"

namespace quirvano::generador {

namespace {

// Drops the first two characters, the ":/" of a resource path; a path shorter than two characters
// makes substr throw std::out_of_range, which main reports like any other error.
QString RutaLocal(std::string_view recurso) {
  // ":/sprites/dibujos.png" is generated as "sprites/dibujos.png".
  return QString::fromUtf8(recurso.substr(2).data(), static_cast<qsizetype>(recurso.size() - 2));
}

void Guarda(const QDir& carpeta, std::string_view recurso, const QImage& imagen, int ancho,
            int alto) {
  const QString ruta = carpeta.filePath(RutaLocal(recurso));
  // The size is checked before anything is written, so a drawing that differs from the catalogue
  // stops the whole run instead of leaving a file of the wrong size.
  if (imagen.width() != ancho || imagen.height() != alto) {
    throw std::runtime_error(ruta.toStdString() + ": tamaño equivocado");
  }
  // Creates the resource's subfolder, such as sprites, when it is missing.
  QDir().mkpath(QFileInfo(ruta).path());
  if (!imagen.save(ruta, "PNG")) {
    throw std::runtime_error(ruta.toStdString() + ": no se pudo escribir");
  }
}

// Writes the lowest byte first (little-endian): 0x1234 with 2 bytes gives 0x34, then 0x12.
void EscribeEntero(QByteArray& datos, uint32_t valor, int bytes) {
  for (int i = 0; i < bytes; ++i) {
    datos.append(static_cast<char>((valor >> (8 * i)) & 0xFF));
  }
}

// A plain PCM WAVE file: mono, 16-bit, little-endian.
void GuardaWav(const QDir& carpeta, std::string_view recurso, const std::vector<int16_t>& muestras) {
  const QString ruta = carpeta.filePath(RutaLocal(recurso));
  const uint32_t bytesDatos = static_cast<uint32_t>(muestras.size() * 2);
  const uint32_t frecuencia = recursos::FrecuenciaMuestreo;
  QByteArray datos;
  datos.append("RIFF");
  // The RIFF size counts everything after these first 8 bytes: the 36 remaining header bytes plus
  // the samples.
  EscribeEntero(datos, 36 + bytesDatos, 4);
  datos.append("WAVEfmt ");
  EscribeEntero(datos, 16, 4);
  EscribeEntero(datos, 1, 2);               // PCM
  EscribeEntero(datos, 1, 2);               // mono
  EscribeEntero(datos, frecuencia, 4);
  EscribeEntero(datos, frecuencia * 2, 4);  // bytes per second
  EscribeEntero(datos, 2, 2);               // bytes per sample
  EscribeEntero(datos, 16, 2);              // bits per sample
  datos.append("data");
  EscribeEntero(datos, bytesDatos, 4);
  for (int16_t muestra : muestras) {
    // The cast to uint16_t keeps the two's complement bits, so -1 is written as 0xFF 0xFF.
    EscribeEntero(datos, static_cast<uint16_t>(muestra), 2);
  }
  QDir().mkpath(QFileInfo(ruta).path());
  QFile archivo(ruta);
  if (!archivo.open(QIODevice::WriteOnly) || archivo.write(datos) != datos.size()) {
    throw std::runtime_error(ruta.toStdString() + ": no se pudo escribir");
  }
}

// The resource list: one prefix per folder, each file under its own name.
void GuardaLista(const QDir& carpeta, const std::vector<std::string_view>& recursos) {
  QFile archivo(carpeta.filePath("quirvano.qrc"));
  if (!archivo.open(QIODevice::WriteOnly | QIODevice::Text)) {
    throw std::runtime_error("quirvano.qrc: no se pudo escribir");
  }
  QTextStream salida(&archivo);
  salida << "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n";
  // Each prefix makes one pass over all written paths. A file keeps only the name after its folder
  // as its alias, so sprites/dibujos.png is listed as dibujos.png under /sprites and is reached
  // again as :/sprites/dibujos.png. Paths outside these four folders are left out.
  for (const char* prefijo : {"sprites", "cursores", "sonidos", "icono"}) {
    salida << "  <qresource prefix=\"/" << prefijo << "\">\n";
    for (std::string_view recurso : recursos) {
      const QString local = RutaLocal(recurso);
      if (local.startsWith(QString(prefijo) + '/')) {
        salida << "    <file alias=\"" << local.section('/', 1) << "\">" << local << "</file>\n";
      }
    }
    salida << "  </qresource>\n";
  }
  salida << "</RCC>\n";
}

void GeneraTodo(const QDir& carpeta) {
  std::vector<std::string_view> escritos;
  // Pictures are paired with catalogue entries by position, so this order must follow
  // recursos::Hojas; the static_assert checks only that the counts match.
  const QImage hojas[] = {HojaDibujos(), HojaPuntitos(), HojaPunNeg(), HojaVario(),
                          HojaBotones(), HojaControles(), Mesa(),    Careta()};
  static_assert(std::size(hojas) == std::size(recursos::Hojas));
  for (size_t i = 0; i < std::size(hojas); ++i) {
    const recursos::Hoja& hoja = recursos::Hojas[i];
    Guarda(carpeta, hoja.Ruta, hojas[i], hoja.Ancho, hoja.Alto);
    escritos.push_back(hoja.Ruta);
  }
  Guarda(carpeta, recursos::RutaIcono, Icono(), recursos::LadoIcono, recursos::LadoIcono);
  escritos.push_back(recursos::RutaIcono);
  for (const recursos::CursorMano& cursor : recursos::Cursores) {
    Guarda(carpeta, cursor.Ruta, Cursor(cursor.Numero), recursos::LadoCursor,
           recursos::LadoCursor);
    escritos.push_back(cursor.Ruta);
  }
  for (const recursos::Sonido& sonido : recursos::Sonidos) {
    GuardaWav(carpeta, sonido.Ruta, Sonido(sonido.Numero));
    escritos.push_back(sonido.Ruta);
  }
  GuardaLista(carpeta, escritos);
}

}  // namespace

}  // namespace quirvano::generador

int main(int argc, char* argv[]) {
  // Drawing text needs a GUI application, but never a display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QGuiApplication aplicacion(argc, argv);
  // This is checked after QGuiApplication is built, so Qt has already removed its own options from
  // argc and argv.
  if (argc != 2) {
    std::fprintf(stderr, "uso: generador_recursos <carpeta de salida>\n");
    return EXIT_FAILURE;
  }
  try {
    const QDir carpeta(QString::fromLocal8Bit(argv[1]));
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(carpeta.path())) {
      throw std::runtime_error("no se pudo crear la carpeta de salida");
    }
    quirvano::generador::GeneraTodo(carpeta);
  } catch (const std::exception& error) {
    // Every throw above ends here, which prints the message and exits with failure.
    std::fprintf(stderr, "generador_recursos: %s\n", error.what());
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
