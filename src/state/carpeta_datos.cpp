#include "state/carpeta_datos.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "platform/archivo_atomico.h"
#include "records/historial.h"
#include "state/archivos_estado.h"

namespace quirvano {

namespace fs = std::filesystem;

namespace {

// Whether nothing stands in the file's place but, at most, links of the
// user's own to a file not made yet, where a write would create it.
bool FaltaArchivo(const std::string& ruta) {
  const CadenaEnlaces cadena = SigueEnlaces(ruta);
  struct stat datos {};
  return cadena.fallo == FalloEnlace::Ninguno && ::lstat(cadena.destino.c_str(), &datos) != 0 &&
         errno == ENOENT;
}

}  // namespace

std::string ConSeparadorFinal(std::string carpeta) {
  if (carpeta.empty() || carpeta.back() != '/') carpeta.push_back('/');
  return carpeta;
}

void CompruebaEscritura(Juego& juego) {
  const fs::path prueba = fs::path(juego.RutaDatos) / "ZKTW.WRK";
  // Opened without waiting, so that a FIFO of that name cannot hold the start;
  // only a regular file proves that the folder can be written.
  const int fd =
      ::open(prueba.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
  if (fd >= 0) {
    struct stat datos {};
    const bool regular = ::fstat(fd, &datos) == 0 && S_ISREG(datos.st_mode);
    ::close(fd);
    if (regular) {
      ::unlink(prueba.c_str());
      return;
    }
  }
  juego.RutaDatos = ConSeparadorFinal(juego.CarpetaWindows) + "Temp/Qvb/";
  std::error_code error;
  fs::create_directories(juego.RutaDatos, error);
}

void LlevaArchivosDelPrograma(Juego& juego) {
  const std::string anterior = ConSeparadorFinal(juego.CarpetaPrograma);
  if (juego.RutaDatos == anterior) return;
  // The first run from this folder takes the program folder's files along. A
  // settings file there that cannot be read is the start-up's to keep aside,
  // not to be overwritten here. The copies go where the user's own links
  // lead, as every later write of these files does.
  const int configuracion = AbreArchivoRegular(juego.RutaDatos + ArchivoConfiguracion);
  if (configuracion >= 0) ::close(configuracion);
  if (configuracion >= 0 || errno != ENOENT) return;
  std::string ajustes;
  const LecturaArchivo leidos =
      LeeArchivoRegular(anterior + ArchivoConfiguracion, ajustes, LargoMaximoArchivoEstado);
  if (leidos.excesivo)
    juego.ui->MuestraMensaje("Error en la carga de datos iniciales",
                             "El fichero de inicialización QUIRV34.INI de la carpeta del programa está "
                             "dañado y no se puede leer, por lo que no se lleva a la carpeta de datos. El "
                             "juego empieza con los valores iniciales.",
                             4, 1, 0);
  else if (leidos.error == 0)
    EscribeArchivoAtomicoTrasEnlace(juego.RutaDatos + ArchivoConfiguracion, ajustes);
  // Settings deleted to start afresh leave the user's history behind, and
  // that is no first run for it. A history too large to be one is no
  // history to take along.
  const std::string destinoHistorico = juego.RutaDatos + ArchivoHistorico;
  if (!FaltaArchivo(destinoHistorico)) return;
  std::string historico;
  const LecturaArchivo lectura =
      LeeArchivoRegular(anterior + ArchivoHistorico, historico, LargoMaximoHistorico);
  if (lectura.error == 0 && !lectura.excesivo) EscribeArchivoAtomicoTrasEnlace(destinoHistorico, historico);
}

}  // namespace quirvano
