#include "state/archivos_estado.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "juego.h"
#include "platform/archivo_atomico.h"
#include "platform/cp1252.h"
#include "platform/texto_utf8.h"
#include "render/geometria_cadena.h"
#include "state/situacion_linea1.h"
#include "state/valores_iniciales.h"

namespace quirvano {

namespace fs = std::filesystem;

namespace {

// Lines 2 and 3 of the longest possible match stay far below this; anything
// larger is not a state file and is not read into memory.
constexpr std::size_t LargoMaximoArchivo = 4u << 20;

// The error numbers the settings load reports, as the game always numbered them.
constexpr int ErrorMemoria = 7, ErrorNoExiste = 53, ErrorDiscoLleno = 61, ErrorPermiso = 70,
              ErrorAcceso = 75, ErrorRuta = 76, ErrorDispositivo = 57;

int NumeroError(int codigo, bool carpetaExiste) {
  switch (codigo) {
    case ENOMEM: return ErrorMemoria;
    case ENOENT: return carpetaExiste ? ErrorNoExiste : ErrorRuta;
    case ENOTDIR: return ErrorRuta;
    case ENOSPC:
    case EDQUOT: return ErrorDiscoLleno;
    case EACCES:
    case EPERM:
    case EROFS: return ErrorPermiso;
    case EIO: return ErrorDispositivo;
    default: return ErrorAcceso;
  }
}

bool CarpetaExiste(const std::string& carpeta) {
  std::error_code error;
  return fs::is_directory(carpeta.empty() ? "." : carpeta, error);
}

// Reads the whole file; 0 when read, else the error number.
int LeeArchivo(const std::string& ruta, const std::string& carpeta, std::string& contenido) {
  contenido.clear();
  const int fd = ::open(ruta.c_str(), O_RDONLY);
  if (fd < 0) return NumeroError(errno, CarpetaExiste(carpeta));
  struct stat datos {};
  if (::fstat(fd, &datos) != 0 || !S_ISREG(datos.st_mode)) {
    ::close(fd);
    return ErrorAcceso;
  }
  char bloque[65536];
  for (;;) {
    const ssize_t n = ::read(fd, bloque, sizeof bloque);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int codigo = errno;
      ::close(fd);
      return NumeroError(codigo, true);
    }
    if (n == 0) break;
    if (contenido.size() + static_cast<std::size_t>(n) > LargoMaximoArchivo) {
      ::close(fd);
      contenido.clear();
      return ErrorAcceso;
    }
    contenido.append(bloque, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return 0;
}

// The data folder must have been chosen before any state file is touched.
bool HayCarpetaDatos(const Juego& juego) { return !juego.RutaDatos.empty(); }

std::string TextoErrorCarga(const Juego& juego, int numero) {
  switch (numero) {
    case ErrorMemoria: return "CID ERROR 7 : Insuficiente memoria";
    case 68: return "CID ERROR 68: Unidad " + juego.RutaDatos.substr(0, 1) + ": no preparada";
    case ErrorRuta: return "CID ERROR 76: No existe el fichero de inicialización QUIRV34.INI";
    default: return "CID ERROR " + std::to_string(numero);
  }
}

void AvisaErrorCarga(Juego& juego, int numero) {
  juego.ErrorFichero = numero;
  if (numero == ErrorNoExiste || numero == 6) return;
  juego.ui->MuestraMensaje("Error en la carga de datos iniciales", TextoErrorCarga(juego, numero), 3, 1, 0);
}

// A new settings file with the defaults; a failed write has its own message.
void EscribeConfiguracionInicial(Juego& juego) {
  if (GuardaConfiguracion(juego)) return;
  const int codigo = errno;
  AvisaErrorCarga(juego, NumeroError(codigo, CarpetaExiste(juego.RutaDatos)));
}

bool EsLetraONumero(char32_t c) {
  if ((c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9')) return true;
  // The accented letters of Windows-1252, so a name can be written in Spanish.
  return c >= 0xC0 && c <= 0xFF && c != 0xD7 && c != 0xF7;
}

// The first of the three quoted lines, when it stands whole.
bool PrimeraLinea(const std::string& bytes, std::string& linea) {
  std::size_t fin = bytes.find('\n');
  if (fin == std::string::npos) return false;
  if (fin > 0 && bytes[fin - 1] == '\r') --fin;
  if (fin < 2 || bytes.front() != '"' || bytes[fin - 1] != '"') return false;
  linea = Cp1252AUtf8(std::string_view(bytes).substr(1, fin - 2));
  return true;
}

// Copies a damaged settings file to the first free name "QUIRV34.INI.ilegible",
// "QUIRV34.INI.ilegible2"...: a copy kept aside by an earlier run is never
// overwritten. The name taken, or empty when no copy could be written.
std::string GuardaAparte(const Juego& juego, const std::string& bytes) {
  const std::string base = std::string(ArchivoConfiguracion) + SufijoIlegible;
  for (int n = 1; n <= 999; ++n) {
    const std::string nombre = n == 1 ? base : base + std::to_string(n);
    const std::string ruta = juego.RutaDatos + nombre;
    const int fd = ::open(ruta.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return {};
    }
    std::size_t escritos = 0;
    while (escritos < bytes.size()) {
      const ssize_t r = ::write(fd, bytes.data() + escritos, bytes.size() - escritos);
      if (r < 0 && errno == EINTR) continue;
      if (r <= 0) break;
      escritos += static_cast<std::size_t>(r);
    }
    const bool completo = escritos == bytes.size() && ::fsync(fd) == 0;
    if (::close(fd) == 0 && completo) return nombre;
    ::unlink(ruta.c_str());
    return {};
  }
  return {};
}

// A settings file that cannot be taken whole. When only its match is damaged
// the settings are kept and just the unfinished match is lost. The file is
// kept aside and the good settings are written before the player is told, so
// a program killed while the message shows still finds a settings file.
void LeeConfiguracionDannada(Juego& juego, const std::string& bytes) {
  AsignaValoresIniciales(juego);
  std::string linea1;
  const bool ajustes = PrimeraLinea(bytes, linea1) && LeeAjustesSituacion(juego, linea1);
  juego.ErrorFichero = ErrorAcceso;
  const std::string aparte = GuardaAparte(juego, bytes);
  int errorEscritura = 0;
  if (!aparte.empty() && !GuardaConfiguracion(juego))
    errorEscritura = NumeroError(errno, CarpetaExiste(juego.RutaDatos));

  std::string texto =
      ajustes ? std::string("La partida que no finalizó en la sesión anterior no se puede continuar porque "
                            "sus datos en QUIRV34.INI están dañados. Se conservan los jugadores, las reglas y "
                            "las preferencias.")
              : std::string("El fichero de inicialización QUIRV34.INI está dañado y no se puede leer. El "
                            "juego empieza con los valores iniciales.");
  texto += SaltoLinea;
  // The copy's name stands on a line of its own, so that the longest one the
  // folder can give never wraps; the box reserves the lines that each text
  // takes in the box's font.
  int16_t lineas = ajustes ? 3 : 2;
  if (aparte.empty()) {
    texto += "No se ha podido guardar aparte una copia del fichero dañado.";
    lineas += 1;
  } else {
    texto += std::string("El fichero dañado se guarda aparte con el nombre:") + SaltoLinea + aparte;
    lineas += 2;
  }
  juego.ui->MuestraMensaje("Error en la carga de datos iniciales", texto, lineas, 1, 0);
  if (errorEscritura != 0) AvisaErrorCarga(juego, errorEscritura);
}

std::string FormaLineas(const LineasSituacion& s) {
  std::string texto;
  for (const std::string* linea : {&s.LineaSituacion, &s.LineaAnotaciones, &s.LineaJugadas}) {
    texto += '"';
    texto += *linea;
    texto += "\"\r\n";
  }
  return Utf8ACp1252(texto);
}

void PonDireccionesIP(const Juego& juego, const std::string& nombre, const std::vector<int>& jugadores) {
  const std::string ruta = juego.RutaDatos + nombre;
  std::string bytes;
  LineasSituacion lineas;
  if (LeeArchivo(ruta, juego.RutaDatos, bytes) != 0 || !SeparaArchivoEstado(bytes, lineas)) return;
  for (const int j : jugadores)
    if (!PonDireccionIPLinea1(lineas.LineaSituacion, j, juego.cfg.DireccionIP[static_cast<std::size_t>(j)]))
      return;
  EscribeArchivoAtomico(ruta, FormaLineas(lineas));
}

}  // namespace

std::string FormaArchivoEstado(const Juego& juego) { return FormaLineas(juego.situacion); }

bool SeparaArchivoEstado(const std::string& bytes, LineasSituacion& lineas) {
  std::string* destinos[] = {&lineas.LineaSituacion, &lineas.LineaAnotaciones, &lineas.LineaJugadas};
  std::size_t pos = 0;
  for (std::string* destino : destinos) {
    if (pos >= bytes.size()) return false;
    std::size_t fin = bytes.find('\n', pos);
    if (fin == std::string::npos) fin = bytes.size();
    std::size_t finTexto = fin;
    if (finTexto > pos && bytes[finTexto - 1] == '\r') --finTexto;
    const std::string linea = bytes.substr(pos, finTexto - pos);
    if (linea.size() < 2 || linea.front() != '"' || linea.back() != '"') return false;
    *destino = Cp1252AUtf8(std::string_view(linea).substr(1, linea.size() - 2));
    pos = fin + 1;
  }
  // Nothing but line ends may follow the third line.
  return bytes.find_first_not_of("\r\n", std::min(pos, bytes.size())) == std::string::npos;
}

bool GuardaSituacion(Juego& juego, const std::string& nombre) {
  if (juego.ProgramaTerminado || !HayCarpetaDatos(juego)) {
    errno = EACCES;
    return false;
  }
  CodificaSituacion(juego);
  return EscribeArchivoAtomico(juego.RutaDatos + nombre, FormaArchivoEstado(juego));
}

void CargaSituacion(Juego& juego, const std::string& nombre) {
  juego.ResultadoArchivo = Falso;
  if (!HayCarpetaDatos(juego)) return;
  std::string bytes;
  if (LeeArchivo(juego.RutaDatos + nombre, juego.RutaDatos, bytes) != 0) return;
  LineasSituacion lineas;
  std::string error = "No tiene la forma de tres líneas de una partida guardada.";
  if (!SeparaArchivoEstado(bytes, lineas) || !LeeSituacion(juego, lineas, error)) {
    juego.RespuestaMensaje = juego.ui->MuestraMensaje(
        "Carga de un juego",
        "No se puede cargar el archivo " + nombre + ". " + error + SaltoLinea +
            "El juego actual no ha cambiado.",
        3, 1, 0);
    return;
  }
  juego.ResultadoArchivo = Cierto;
  AjustaCadenaAMesa(juego);
  juego.ui->RestauraMesa();
  juego.partida.EstadoCargado = Cierto;
}

void CargaConfiguracion(Juego& juego) {
  juego.ErrorFichero = 0;
  const std::string ruta = juego.RutaDatos + ArchivoConfiguracion;
  std::string bytes;
  const int numero = LeeArchivo(ruta, juego.RutaDatos, bytes);
  if (numero == 0) {
    LineasSituacion lineas;
    std::string error;
    if (SeparaArchivoEstado(bytes, lineas) && LeeSituacion(juego, lineas, error)) return;
    LeeConfiguracionDannada(juego, bytes);
    return;
  }
  AvisaErrorCarga(juego, numero);
  AsignaValoresIniciales(juego);
  // Only a missing file is replaced by the defaults; one that exists but
  // cannot be opened now stays as it is for a later run.
  if (numero == ErrorNoExiste || numero == ErrorRuta) EscribeConfiguracionInicial(juego);
}

bool GuardaConfiguracion(Juego& juego) { return GuardaSituacion(juego, ArchivoConfiguracion); }

void GuardaDireccionesIP(const Juego& juego, const std::vector<int>& jugadores) {
  if (juego.ProgramaTerminado || !HayCarpetaDatos(juego)) return;
  for (const char* nombre : {ArchivoConfiguracion, ArchivoPrevioRed}) PonDireccionesIP(juego, nombre, jugadores);
}

bool ArchivoLegible(const Juego& juego, const std::string& nombre) {
  if (!HayCarpetaDatos(juego)) return false;
  const int fd = ::open((juego.RutaDatos + nombre).c_str(), O_RDONLY);
  if (fd < 0) return false;
  struct stat datos {};
  const bool regular = ::fstat(fd, &datos) == 0 && S_ISREG(datos.st_mode);
  ::close(fd);
  return regular;
}

bool BorraArchivoEstado(const Juego& juego, const std::string& nombre) {
  if (!HayCarpetaDatos(juego)) return false;
  std::error_code error;
  fs::remove(juego.RutaDatos + nombre, error);
  return !error;
}

bool NombreJuegoValido(const std::string& nombre, std::string& error) {
  const std::u32string letras = Utf8AUtf32(nombre);
  for (char32_t c : letras) {
    if (!EsLetraONumero(c) && c != U' ' && c != U'-' && c != U'_' && c != U'.') {
      error = "El nombre de un juego sólo puede llevar letras, números, espacios y los signos - _ .";
      return false;
    }
  }
  if (nombre.find("..") != std::string::npos) {
    error = "El nombre de un juego no puede llevar dos puntos seguidos.";
    return false;
  }
  return true;
}

std::vector<std::string> JuegosGuardados(const Juego& juego) {
  std::vector<std::string> nombres;
  if (!HayCarpetaDatos(juego)) return nombres;
  std::error_code error;
  for (fs::directory_iterator it(juego.RutaDatos, error), fin; !error && it != fin; it.increment(error)) {
    std::error_code tipo;
    if (!it->is_regular_file(tipo)) continue;
    const std::string archivo = it->path().filename().string();
    if (archivo.size() <= 4) continue;
    std::string extension = archivo.substr(archivo.size() - 4);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension != ExtensionJuegoGuardado) continue;
    const std::string nombre = archivo.substr(0, archivo.size() - 4);
    std::string motivo;
    if (NombreJuegoValido(nombre, motivo)) nombres.push_back(nombre);
  }
  std::sort(nombres.begin(), nombres.end());
  return nombres;
}

void GuardaTurno(Juego& juego) {
  if (juego.cfg.JuegoEnRed)
    GuardaSituacion(juego, ArchivoReanudacionRed);
  else
    GuardaConfiguracion(juego);
}

void GuardaFinPartida(Juego& juego) {
  if (!juego.cfg.JuegoEnRed && !juego.partida.PartidaEnCurso) GuardaConfiguracion(juego);
}

}  // namespace quirvano
