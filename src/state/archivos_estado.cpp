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
#include <utility>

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

// What reading a state file found.
struct Lectura {
  int error = 0;            // 0 when the whole file was read, else the error number
  bool irregular = false;   // no regular file stands where the file should be
  bool carpeta = false;     // and what stands there is a folder
  bool excesivo = false;    // longer than any state file: only its start was read
};

Lectura LeeArchivo(const std::string& ruta, const std::string& carpeta, std::string& contenido) {
  const LecturaArchivo lectura = LeeArchivoRegular(ruta, contenido, LargoMaximoArchivoEstado);
  if (lectura.excesivo) return {ErrorAcceso, false, false, true};
  if (lectura.error == 0) return {};
  if (NoEsArchivoRegular(lectura.error)) return {ErrorAcceso, true, lectura.error == EISDIR};
  return {NumeroError(lectura.error, CarpetaExiste(carpeta))};
}

// The settings file as a start meets it. A chain of links that the start
// refuses is not read through at all, and counts as a file that cannot be
// opened. The exit reads the file this same way when it tells which match
// the next start will continue, so that what it tells is what that start
// will take.
struct ConfiguracionAlEmpezar {
  CadenaEnlaces cadena;
  Lectura lectura;
  std::string bytes;
};

ConfiguracionAlEmpezar LeeConfiguracionAlEmpezar(const Juego& juego) {
  ConfiguracionAlEmpezar hallada;
  const std::string ruta = juego.RutaDatos + ArchivoConfiguracion;
  hallada.cadena = SigueEnlaces(ruta);
  hallada.lectura = hallada.cadena.fallo == FalloEnlace::Ninguno
                        ? LeeArchivo(ruta, juego.RutaDatos, hallada.bytes)
                        : Lectura{ErrorAcceso};
  return hallada;
}

// The data folder must have been chosen before any state file is touched.
bool HayCarpetaDatos(const Juego& juego) { return !juego.RutaDatos.empty(); }

// Nothing is written once the exit has written the settings or before a
// data folder is chosen, so a write refused then has nothing to tell.
bool EscrituraQueSeAvisa(const Juego& juego) { return !juego.ProgramaTerminado && HayCarpetaDatos(juego); }

// A user may keep the settings file in a folder of their own behind a link
// in the data folder: its writes go through that link, which stays. Every
// other state file is the game's own and is replaced where it stands.
bool EscribeEstado(const Juego& juego, const std::string& nombre, std::string_view bytes) {
  const std::string ruta = juego.RutaDatos + nombre;
  return nombre == ArchivoConfiguracion ? EscribeArchivoAtomicoTrasEnlace(ruta, bytes)
                                        : EscribeArchivoAtomico(ruta, bytes);
}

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

// Why a write of the settings file failed, said to the player, with the
// lines the whole message takes in its box, and those that its sentence
// takes after the path of a file kept behind links, in the box at the start
// or in one later in the run.
struct MotivoEscritura {
  std::string texto;
  int16_t lineas;
  int16_t lineasTrasEnlace;
};

MotivoEscritura MotivoDeEscritura(int codigo, bool alEmpezar) {
  const auto motivo = [alEmpezar](std::string texto, int16_t lineas, int16_t alEmpezarLineas,
                                  int16_t despuesLineas) {
    return MotivoEscritura{std::move(texto), lineas, alEmpezar ? alEmpezarLineas : despuesLineas};
  };
  switch (codigo) {
    case EACCES:
    case EPERM:
      return motivo("no hay permiso para reemplazarlo (es de otro usuario, está protegido contra cambios o su "
                    "carpeta no los admite)",
                    4, 5, 4);
    case EROFS: return motivo("está en un disco de sólo lectura", 3, 4, 2);
    case ENOSPC:
    case EDQUOT: return motivo("el disco está lleno", 3, 4, 2);
    case ENOENT:
    case ENOTDIR: return motivo("su carpeta ya no existe", 3, 4, 2);
    default: return motivo("el sistema ha dado el error " + std::to_string(codigo), 3, 4, 2);
  }
}

// Why the settings file's links cannot be written through, at the start
// (`alEmpezar`) or later in the run, with the lines its sentence takes after
// the path in the box of either. A folder is said to be gone only when it
// was there at the start.
MotivoEscritura MotivoDelEnlace(const Juego& juego, const CadenaEnlaces& cadena, bool alEmpezar) {
  const auto motivo = [alEmpezar](std::string texto, int16_t alEmpezarLineas, int16_t despuesLineas) {
    return MotivoEscritura{std::move(texto), 0, alEmpezar ? alEmpezarLineas : despuesLineas};
  };
  switch (cadena.fallo) {
    case FalloEnlace::Ajeno: return motivo("pasa por un enlace de otro usuario", 4, 3);
    case FalloEnlace::Circular: return motivo("sus enlaces dan vueltas sin llegar a ningún fichero", 4, 3);
    case FalloEnlace::SinCarpeta:
      if (alEmpezar || juego.EnlaceSinCarpetaAlEmpezar)
        return motivo("la carpeta de ese destino no existe", 4, 3);
      return motivo("la carpeta de ese destino ya no existe", 4, 3);
    case FalloEnlace::Carpeta: return motivo("ese destino es una carpeta", 4, 2);
    case FalloEnlace::Especial: return motivo("ese destino es un archivo especial y no un fichero", 4, 3);
    case FalloEnlace::Inalcanzable:
      if (cadena.error == EACCES) return motivo("no hay permiso para llegar a ese destino", 4, 3);
      return motivo("el sistema ha dado el error " + std::to_string(cadena.error) + " al buscar ese destino",
                    4, 3);
    case FalloEnlace::Ninguno: break;
  }
  return {};
}

// The widest characters of the box's font fit this many times in one of its
// lines, so a path cut into pieces this long never wraps where the box does
// not expect it.
constexpr std::size_t LetrasPorLineaRuta = 26;
// A path longer than this many lines shows only its first line and its last
// ones, so that the box about it, its reason and its button stay on the
// screen, and its lines still hold its text.
constexpr std::size_t LineasMaximasRuta = 4;

// A path on lines of its own, cut after a separator where it can be: the
// text and the lines it takes.
std::pair<std::string, int16_t> RutaEnLineas(const std::string& ruta) {
  const std::u32string letras = Utf8AUtf32(ruta);
  std::vector<std::u32string> lineas(1);
  std::size_t inicio = 0;
  while (inicio < letras.size()) {
    std::size_t fin = letras.find(U'/', inicio);
    fin = fin == std::u32string::npos ? letras.size() : fin + 1;
    std::u32string trozo = letras.substr(inicio, fin - inicio);
    inicio = fin;
    if (lineas.back().size() + trozo.size() > LetrasPorLineaRuta && !lineas.back().empty())
      lineas.emplace_back();
    while (trozo.size() > LetrasPorLineaRuta) {
      lineas.back() = trozo.substr(0, LetrasPorLineaRuta);
      trozo.erase(0, LetrasPorLineaRuta);
      lineas.emplace_back();
    }
    lineas.back() += trozo;
  }
  if (lineas.size() > LineasMaximasRuta) {
    lineas.erase(lineas.begin() + 1, lineas.end() - (LineasMaximasRuta - 2));
    lineas.insert(lineas.begin() + 1, U"…");
  }
  std::string texto;
  for (const std::u32string& linea : lineas) {
    if (!texto.empty()) texto += SaltoLinea;
    texto += Utf32AUtf8(linea);
  }
  return {texto, static_cast<int16_t>(lineas.size())};
}

// What a box says, and the lines it takes.
struct TextoAviso {
  std::string texto;
  int16_t lineas;
};

// The text about a settings file kept behind links: it names the link and
// where it leads, then says why it cannot be written and what follows.
TextoAviso AvisoEnlace(const CadenaEnlaces& cadena, const std::string& frase, const MotivoEscritura& motivo,
                       const std::string& cierre) {
  const auto [ruta, lineasRuta] = RutaEnLineas(cadena.destino);
  return {std::string("El fichero de inicialización QUIRV34.INI es un enlace a:") + SaltoLinea + ruta +
              SaltoLinea + frase + " porque " + motivo.texto +
              ", por lo que no se pueden guardar los ajustes ni la partida." + cierre,
          static_cast<int16_t>(1 + lineasRuta + motivo.lineasTrasEnlace)};
}

// Why a write of the settings in the run failed. A file kept behind the
// user's links is named by where they lead, since that is the file the
// write was of. A file left untouched since the start for a reason that no
// write found was told of there, and is spoken of as such.
TextoAviso AvisoEscritura(const Juego& juego, int codigo) {
  const CadenaEnlaces cadena = SigueEnlaces(juego.RutaDatos + ArchivoConfiguracion);
  if (cadena.enlace && cadena.fallo != FalloEnlace::Ninguno)
    return AvisoEnlace(cadena, "No se puede escribir", MotivoDelEnlace(juego, cadena, false), "");
  if (juego.ConfiguracionIntocable)
    return {"No se puede guardar el fichero de inicialización QUIRV34.INI, como se avisó al empezar.", 2};
  const MotivoEscritura motivo = MotivoDeEscritura(codigo, false);
  if (cadena.enlace) return AvisoEnlace(cadena, "No se puede escribir", motivo, "");
  return {"No se puede guardar el fichero de inicialización QUIRV34.INI porque " + motivo.texto +
              ", por lo que no se pueden guardar los ajustes ni la partida.",
          motivo.lineas};
}

// The first failed write of the settings in a run is told; the later ones
// would only repeat it, every turn.
void AvisaEscrituraFallida(Juego& juego, int codigo) {
  if (juego.EscrituraConfiguracionAvisada) return;
  juego.EscrituraConfiguracionAvisada = true;
  const TextoAviso aviso = AvisoEscritura(juego, codigo);
  juego.ui->MuestraMensaje("Error al guardar los datos", aviso.texto, aviso.lineas, 1, 0);
}

// The match that the settings file, as the next start will meet it, gives
// that start to continue, beside the match in progress.
enum class PartidaGuardada { Ninguna, EstaMismaAntes, Otra };

PartidaGuardada PartidaDeLaConfiguracion(const Juego& juego) {
  const ConfiguracionAlEmpezar hallada = LeeConfiguracionAlEmpezar(juego);
  LineasSituacion lineas;
  if (hallada.lectura.error != 0 || !SeparaArchivoEstado(hallada.bytes, lineas))
    return PartidaGuardada::Ninguna;
  Juego leido = juego;
  std::string error;
  if (!LeeSituacion(leido, lineas, error) || !leido.partida.PartidaEnCurso) return PartidaGuardada::Ninguna;
  return EsPuntoAnteriorDeLaPartida(leido.partida, juego.partida) ? PartidaGuardada::EstaMismaAntes
                                                                  : PartidaGuardada::Otra;
}

// A match the player asked to continue later that the exit could not keep
// is always told, whatever the run told before, with what the next start
// will find: this match as an earlier write kept it, another match kept
// before this one began, or no match at all.
void AvisaPartidaNoGuardada(Juego& juego, int codigo) {
  const TextoAviso aviso = AvisoEscritura(juego, codigo);
  TextoAviso queda{"La partida en curso no se ha podido guardar y no se podrá continuar.", 2};
  switch (PartidaDeLaConfiguracion(juego)) {
    case PartidaGuardada::EstaMismaAntes:
      queda = {"La partida en curso no se ha podido guardar tal como está ahora: al volver se continuará "
               "desde la última jugada que se pudo guardar.",
               3};
      break;
    case PartidaGuardada::Otra:
      queda = {"La partida en curso no se ha podido guardar y se perderá: al volver se continuará la "
               "partida anterior, que es la que quedó guardada.",
               3};
      break;
    case PartidaGuardada::Ninguna: break;
  }
  juego.ui->MuestraMensaje("Error al guardar los datos", aviso.texto + SaltoLinea + queda.texto,
                           static_cast<int16_t>(aviso.lineas + queda.lineas), 1, 0);
}

// Said of the user's link that leads where it should, into a folder that
// could not take the file: the run writes through it again, at every write
// as after a link that breaks in the run, so a mend keeps what the run has.
constexpr const char* SeReintenta = "Se volverá a intentar en cada jugada y al salir.";
constexpr const char* CorrijaElEnlace = "Para que se guarden, corrija ese enlace o bórrelo.";

// A settings file kept behind links that cannot be written through is not
// read either: the game starts with the defaults and the player is told
// once, here, with the error number `numero`. The advice touches only the
// link, never what it leads to. A link whose file its folder could not take
// is tried again (`reintenta`); any other is left alone for the whole run.
void AvisaEnlaceRoto(Juego& juego, const CadenaEnlaces& cadena, const MotivoEscritura& motivo, int numero,
                     bool reintenta) {
  AsignaValoresIniciales(juego);
  juego.ErrorFichero = numero;
  juego.ConfiguracionIntocable = !reintenta;
  TextoAviso aviso = AvisoEnlace(cadena, "No se puede usar", motivo,
                                 std::string(" El juego empieza con los valores iniciales. ") +
                                     CorrijaElEnlace);
  if (reintenta) {
    aviso.texto += std::string(SaltoLinea) + SeReintenta;
    ++aviso.lineas;
  }
  juego.ui->MuestraMensaje("Error en la carga de datos iniciales", aviso.texto, aviso.lineas, 1, 0);
}

// The write itself, telling nothing. A file left untouched for the run is
// not even tried.
bool EscribeConfiguracion(Juego& juego) {
  if (juego.ConfiguracionIntocable) {
    errno = EACCES;
    return false;
  }
  return GuardaSituacion(juego, ArchivoConfiguracion);
}

// The start-up's write of good settings: 0, or the number of the failure,
// which the start-up's own message tells, and so stands for the run's;
// errno is left as the write left it.
int EscribeConfiguracionInicial(Juego& juego) {
  if (EscribeConfiguracion(juego)) return 0;
  juego.EscrituraConfiguracionAvisada = true;
  // A write creates a missing file, so one that finds no path lacks more
  // than the file: its folder, or the file that the user's link leads to.
  return NumeroError(errno, false);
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

// The names a settings file is kept aside under: "QUIRV34.INI.ilegible",
// "QUIRV34.INI.ilegible2"...
constexpr int CopiasAparteMaximas = 999;

std::string NombreAparte(int n) {
  const std::string base = std::string(ArchivoConfiguracion) + SufijoIlegible;
  return n == 1 ? base : base + std::to_string(n);
}

// Keeps a settings file aside under the first free one of those names: a
// copy kept aside by an earlier run is never overwritten. `guarda` tries one
// path and returns 0 when the file is kept there, else the error number. The
// name taken, or empty when none could be.
template <class Guarda>
std::string GuardaAparte(const Juego& juego, Guarda guarda) {
  for (int n = 1; n <= CopiasAparteMaximas; ++n) {
    const std::string nombre = NombreAparte(n);
    const int error = guarda(juego.RutaDatos + nombre);
    if (error == 0) return nombre;
    if (error != EEXIST) return {};
  }
  return {};
}

// A copy of these very bytes that an earlier start kept aside, when a file
// that could not be replaced was met again: its name, or empty. Only a file
// of its own counts, not a link to one, which might be the damaged file.
std::string CopiaYaApartada(const Juego& juego, const std::string& bytes) {
  for (int n = 1; n <= CopiasAparteMaximas; ++n) {
    const std::string nombre = NombreAparte(n);
    struct stat datos {};
    if (::lstat((juego.RutaDatos + nombre).c_str(), &datos) != 0 || !S_ISREG(datos.st_mode) ||
        static_cast<std::size_t>(datos.st_size) != bytes.size())
      continue;
    std::string copia;
    const LecturaArchivo lectura = LeeArchivoRegular(juego.RutaDatos + nombre, copia, bytes.size());
    if (lectura.error == 0 && !lectura.excesivo && copia == bytes) return nombre;
  }
  return {};
}

// A copy of the bytes read, while the file itself stays in place until the
// good settings replace it. The copy is as private as the file, which may
// hold names and network addresses: it takes the file's permissions, and is
// made readable by its owner alone until it has them.
int CopiaAparte(const std::string& ruta, const std::string& bytes, mode_t modo) {
  const int fd = ::open(ruta.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (fd < 0) return errno;
  std::size_t escritos = 0;
  while (escritos < bytes.size()) {
    const ssize_t r = ::write(fd, bytes.data() + escritos, bytes.size() - escritos);
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) break;
    escritos += static_cast<std::size_t>(r);
  }
  const bool completo = escritos == bytes.size() && ::fchmod(fd, modo) == 0 && ::fsync(fd) == 0;
  if (::close(fd) == 0 && completo) return 0;
  ::unlink(ruta.c_str());
  return EIO;
}

// The file itself moved, for one that could not be read or is too large to
// copy: a rename needs neither.
int MueveAparte(const Juego& juego, const std::string& ruta) {
  const std::string original = juego.RutaDatos + ArchivoConfiguracion;
  if (::renameat2(AT_FDCWD, original.c_str(), AT_FDCWD, ruta.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return errno;
  // A file system that cannot refuse to replace in the rename itself.
  struct stat datos {};
  if (::lstat(ruta.c_str(), &datos) == 0) return EEXIST;
  return ::rename(original.c_str(), ruta.c_str()) == 0 ? 0 : errno;
}

// The close of a settings message: where the file that could not be taken
// now is, or that it stays where it was and nothing will replace it. The copy's
// name stands on a line of its own, so that the longest one the folder can
// give never wraps; the box reserves the lines that each text takes in the
// box's font: two for either close, and three where the copy is said to lie
// beside the user's link, which carries its sentence onto a second line.
void AvisaApartado(Juego& juego, std::string texto, int16_t lineas, const std::string& cual,
                   const std::string& aparte, bool juntoAlEnlace = false) {
  texto += SaltoLinea;
  int cierre = 2;
  if (aparte.empty()) {
    texto += "No se ha podido guardar aparte el fichero " + cual +
             ", que se deja como está: los ajustes de esta sesión no se guardarán.";
  } else {
    texto += "El fichero " + cual + " se guarda aparte" + (juntoAlEnlace ? ", junto al enlace," : "") +
             " con el nombre:" + SaltoLinea + aparte;
    if (juntoAlEnlace) cierre = 3;
  }
  juego.ui->MuestraMensaje("Error en la carga de datos iniciales", texto,
                           static_cast<int16_t>(lineas + cierre), 1, 0);
}

// The good settings replace a file kept aside; one that could not be kept
// aside stays untouched for the whole run.
int EscribeTrasApartar(Juego& juego, const std::string& aparte) {
  if (aparte.empty()) {
    juego.ConfiguracionIntocable = true;
    return 0;
  }
  return EscribeConfiguracionInicial(juego);
}

// A settings file that cannot be taken whole. When only its match is damaged
// the settings are kept and just the unfinished match is lost. The file is
// kept aside and the good settings are written before the player is told, so
// a program killed while the message shows still finds a settings file. A
// file too large to be a settings file was read only in part, and is moved
// aside whole.
void LeeConfiguracionDannada(Juego& juego, const std::string& bytes, bool completo,
                             const CadenaEnlaces& cadena) {
  AsignaValoresIniciales(juego);
  std::string linea1;
  bool partidaPendiente = false;
  const bool ajustes = PrimeraLinea(bytes, linea1) && LeeAjustesSituacion(juego, linea1, partidaPendiente);
  juego.ErrorFichero = ErrorAcceso;
  struct stat datos {};
  const mode_t modo = ::stat((juego.RutaDatos + ArchivoConfiguracion).c_str(), &datos) == 0
                          ? (datos.st_mode & 0777) | S_IRUSR | S_IWUSR
                          : S_IRUSR | S_IWUSR;
  // A file that stayed damaged since an earlier start was kept aside then.
  std::string aparte = completo ? CopiaYaApartada(juego, bytes) : std::string();
  if (aparte.empty())
    aparte = completo
                 ? GuardaAparte(juego, [&](const std::string& ruta) { return CopiaAparte(ruta, bytes, modo); })
                 : GuardaAparte(juego, [&juego](const std::string& ruta) { return MueveAparte(juego, ruta); });
  const int errorEscritura = EscribeTrasApartar(juego, aparte);
  const int codigo = errno;

  // The lost match is spoken of only when there was one to lose.
  TextoAviso aviso =
      !ajustes ? TextoAviso{"El fichero de inicialización QUIRV34.INI está dañado y no se puede leer. El "
                            "juego empieza con los valores iniciales.",
                            2}
      : partidaPendiente
          ? TextoAviso{"La partida que no finalizó en la sesión anterior no se puede continuar porque "
                       "sus datos en QUIRV34.INI están dañados. Se conservan los jugadores, las reglas y "
                       "las preferencias.",
                       3}
          : TextoAviso{"El fichero de inicialización QUIRV34.INI está dañado. Se conservan los jugadores, "
                       "las reglas y las preferencias.",
                       2};
  if (errorEscritura == 0 || !cadena.enlace) {
    AvisaApartado(juego, aviso.texto, aviso.lineas, "dañado", aparte);
    if (errorEscritura != 0) AvisaErrorCarga(juego, errorEscritura);
    return;
  }
  // Behind the user's link, into a folder that cannot take the good
  // settings: the box is the link's, and the run writes through it again,
  // as after a link refused at the start for the same reason.
  const TextoAviso enlace = AvisoEnlace(cadena, "No se puede escribir", MotivoDeEscritura(codigo, false), "");
  aviso = {enlace.texto + SaltoLinea + aviso.texto + SaltoLinea + CorrijaElEnlace + " " + SeReintenta,
           static_cast<int16_t>(enlace.lineas + aviso.lineas + 2)};
  juego.ErrorFichero = errorEscritura;
  AvisaApartado(juego, aviso.texto, aviso.lineas, "dañado", aparte, true);
}

// A settings file that the user may not read, as one left by a run under
// another user: it is moved aside, since it cannot be copied, and the game
// starts with the defaults.
void LeeConfiguracionVedada(Juego& juego) {
  AsignaValoresIniciales(juego);
  juego.ErrorFichero = ErrorPermiso;
  const std::string aparte =
      GuardaAparte(juego, [&juego](const std::string& ruta) { return MueveAparte(juego, ruta); });
  const int errorEscritura = EscribeTrasApartar(juego, aparte);
  AvisaApartado(juego,
                "No hay permiso para leer el fichero de inicialización QUIRV34.INI. El juego empieza con "
                "los valores iniciales.",
                2, "ilegible", aparte);
  if (errorEscritura != 0) AvisaErrorCarga(juego, errorEscritura);
}

// Something other than a file stands where the settings file should: a
// folder, which nothing can replace, or a FIFO or a device, which the program
// neither reads nor replaces with its own file. Every write of the run is
// left out, and the player is told once, here.
void AvisaNoEsConfiguracion(Juego& juego, bool carpeta) {
  AsignaValoresIniciales(juego);
  juego.ErrorFichero = ErrorAcceso;
  juego.ConfiguracionIntocable = true;
  const std::string que =
      carpeta ? "hay una carpeta con ese nombre" : "hay un archivo especial con ese nombre";
  const std::string cual = carpeta ? "esa carpeta" : "ese archivo";
  juego.ui->MuestraMensaje("Error en la carga de datos iniciales",
                           "En el lugar del fichero de inicialización QUIRV34.INI " + que +
                               ", por lo que no se pueden guardar los ajustes ni la partida. El juego "
                               "empieza con los valores iniciales. Para que se guarden, borre " +
                               cual + " o cámbiele el nombre.",
                           carpeta ? 4 : 5, 1, 0);
}

// Every saved game of the data folder, by name and file: the regular files
// "*.man", in any case of the extension, whatever their name, since a game
// may come from elsewhere under a name the game would not give it.
std::vector<JuegoGuardado> ArchivosJuegosGuardados(const Juego& juego) {
  std::vector<JuegoGuardado> juegos;
  if (!HayCarpetaDatos(juego)) return juegos;
  std::error_code error;
  for (fs::directory_iterator it(juego.RutaDatos, error), fin; !error && it != fin; it.increment(error)) {
    std::error_code tipo;
    if (!it->is_regular_file(tipo)) continue;
    std::string archivo = it->path().filename().string();
    std::string nombre = NombreJuegoGuardado(archivo);
    if (!nombre.empty()) juegos.push_back({std::move(nombre), std::move(archivo)});
  }
  return juegos;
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
  LineasSituacion lineas;
  if (!LeeArchivoEstado(juego, nombre, lineas)) return;
  for (const int j : jugadores)
    if (!PonDireccionIPLinea1(lineas.LineaSituacion, j, juego.cfg.DireccionIP[static_cast<std::size_t>(j)]))
      return;
  EscribeEstado(juego, nombre, FormaLineas(lineas));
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
  return EscribeEstado(juego, nombre, FormaArchivoEstado(juego));
}

void CargaSituacion(Juego& juego, const std::string& nombre) {
  juego.ResultadoArchivo = Falso;
  if (!HayCarpetaDatos(juego)) return;
  std::string bytes;
  const Lectura lectura = LeeArchivo(juego.RutaDatos + nombre, juego.RutaDatos, bytes);
  if (lectura.error != 0 && !lectura.excesivo) return;
  LineasSituacion lineas;
  std::string error = lectura.excesivo ? "Es demasiado grande para ser una partida guardada."
                                       : "No tiene la forma de tres líneas de una partida guardada.";
  if (lectura.excesivo || !SeparaArchivoEstado(bytes, lineas) || !LeeSituacion(juego, lineas, error)) {
    juego.RespuestaMensaje = juego.ui->MuestraMensaje(
        "Carga de un juego",
        "No se puede cargar el archivo " + NombreArchivoLegible(nombre) + ". " + error + SaltoLinea +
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
  juego.ConfiguracionIntocable = false;
  juego.EscrituraConfiguracionAvisada = false;
  const auto [cadena, lectura, bytes] = LeeConfiguracionAlEmpezar(juego);
  juego.EnlaceSinCarpetaAlEmpezar = cadena.fallo == FalloEnlace::SinCarpeta;
  if (cadena.fallo != FalloEnlace::Ninguno)
    return AvisaEnlaceRoto(juego, cadena, MotivoDelEnlace(juego, cadena, true), lectura.error, false);
  const int numero = lectura.error;
  if (numero == 0) {
    LineasSituacion lineas;
    std::string error;
    if (SeparaArchivoEstado(bytes, lineas) && LeeSituacion(juego, lineas, error)) return;
    LeeConfiguracionDannada(juego, bytes, true, cadena);
    return;
  }
  if (lectura.excesivo) return LeeConfiguracionDannada(juego, bytes, false, cadena);
  if (lectura.irregular) return AvisaNoEsConfiguracion(juego, lectura.carpeta);
  if (numero == ErrorPermiso) return LeeConfiguracionVedada(juego);
  AvisaErrorCarga(juego, numero);
  AsignaValoresIniciales(juego);
  // Only a missing file is replaced by the defaults; one that exists but
  // cannot be opened now stays as it is for a later run.
  if (numero != ErrorNoExiste && numero != ErrorRuta) return;
  const int errorEscritura = EscribeConfiguracionInicial(juego);
  if (errorEscritura == 0) return;
  // The user's link to a file not made yet, in a folder that cannot take
  // it: told as a broken link, and tried again.
  if (cadena.enlace)
    return AvisaEnlaceRoto(juego, cadena, MotivoDeEscritura(errno, true), errorEscritura, true);
  AvisaErrorCarga(juego, errorEscritura);
}

bool GuardaConfiguracion(Juego& juego) {
  if (EscribeConfiguracion(juego)) return true;
  const int codigo = errno;
  // A settings file left as it was for the run was told of at the start.
  if (!juego.ConfiguracionIntocable && EscrituraQueSeAvisa(juego)) AvisaEscrituraFallida(juego, codigo);
  errno = codigo;
  return false;
}

bool GuardaPartidaPospuesta(Juego& juego) {
  if (EscribeConfiguracion(juego)) return true;
  const int codigo = errno;
  if (EscrituraQueSeAvisa(juego)) AvisaPartidaNoGuardada(juego, codigo);
  errno = codigo;
  return false;
}

void GuardaDireccionesIP(const Juego& juego, const std::vector<int>& jugadores) {
  if (juego.ProgramaTerminado || !HayCarpetaDatos(juego)) return;
  // A settings file left as it was for the run keeps even its addresses.
  if (!juego.ConfiguracionIntocable) PonDireccionesIP(juego, ArchivoConfiguracion, jugadores);
  PonDireccionesIP(juego, ArchivoPrevioRed, jugadores);
}

bool ArchivoLegible(const Juego& juego, const std::string& nombre) {
  if (!HayCarpetaDatos(juego)) return false;
  const int fd = AbreArchivoRegular(juego.RutaDatos + nombre);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

bool LeeArchivoEstado(const Juego& juego, const std::string& nombre, LineasSituacion& lineas) {
  if (!HayCarpetaDatos(juego)) return false;
  std::string bytes;
  return LeeArchivo(juego.RutaDatos + nombre, juego.RutaDatos, bytes).error == 0 &&
         SeparaArchivoEstado(bytes, lineas);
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

std::string NombreJuegoGuardado(const std::string& archivo) {
  if (archivo.size() <= 4) return {};
  std::string extension = archivo.substr(archivo.size() - 4);
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (extension != ExtensionJuegoGuardado) return {};
  return archivo.substr(0, archivo.size() - 4);
}

std::vector<JuegoGuardado> JuegosGuardados(const Juego& juego) {
  std::vector<JuegoGuardado> juegos = ArchivosJuegosGuardados(juego);
  std::sort(juegos.begin(), juegos.end());
  return juegos;
}

std::string ArchivoJuegoGuardado(const Juego& juego, const std::string& nombre) {
  std::string hallado;
  for (const auto& [suyo, archivo] : ArchivosJuegosGuardados(juego)) {
    if (suyo != nombre) continue;
    if (archivo == nombre + ExtensionJuegoGuardado) return archivo;
    if (hallado.empty()) hallado = archivo;
  }
  return hallado;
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
