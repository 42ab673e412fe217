// One running copy of the game per data folder, tried on copies of the built
// game itself: each is copied into a folder of the test's own, which is then
// its data folder, and goes through the whole start-up on the offscreen
// screen, as a player's copy would.
//
// A copy's message box is answered as a player answers it, with the Return
// key. Qt's evdev keyboard input plugin, which any Qt program loads when told
// to, reads the copy's keyboard from its standard input here, so the test
// presses a key by writing there the key events the kernel would deliver;
// nothing in the game knows of it.

#include <gtest/gtest.h>
#include <linux/input.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/sysmacros.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QThread>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iostream>
#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/arranque.h"
#include "juego.h"
#include "platform/retencion_carpeta.h"
#include "support/como_usuario.h"
#include "support/disco_lleno.h"
#include "support/interfaz_grabadora.h"
#include "support/reloj_falso.h"
#include "toolkit/mensajes.h"

namespace quirvano {
namespace {

// Every file of a folder as the test saw it: its size, a digest of its bytes,
// and which file it is and when it was last written, so that one written
// again shows even with the same bytes (a write goes to a new file renamed
// into place).
std::map<std::string, std::string> ContenidoDe(const QString& carpeta) {
  std::map<std::string, std::string> contenido;
  for (const QString& nombre : QDir(carpeta).entryList(QDir::Files | QDir::Hidden | QDir::System)) {
    const QString ruta = carpeta + QLatin1Char('/') + nombre;
    QFile archivo(ruta);
    QByteArray bytes;
    if (archivo.open(QIODevice::ReadOnly)) bytes = archivo.readAll();
    struct stat datos {};
    ::lstat(QFile::encodeName(ruta).constData(), &datos);
    contenido[nombre.toStdString()] =
        std::to_string(bytes.size()) + " bytes, sha256 " +
        QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().toStdString() + ", file " +
        std::to_string(datos.st_ino) + ", written " + std::to_string(datos.st_mtim.tv_sec) + "." +
        std::to_string(datos.st_mtim.tv_nsec);
  }
  return contenido;
}

// The process that holds the folder, 0 when none does: the kernel's own list
// of locks names it, as this process sees it.
qint64 Retenedor(const QString& carpeta) {
  struct stat datos {};
  const QByteArray ruta = QFile::encodeName(carpeta + QLatin1Char('/') + QLatin1String(ArchivoRetencion));
  if (::lstat(ruta.constData(), &datos) != 0) return 0;
  std::ifstream cerrojos("/proc/locks");
  std::string linea;
  while (std::getline(cerrojos, linea)) {
    // "1: FLOCK  ADVISORY  WRITE 1234 fd:00:5678 0 EOF"; a waiter's line
    // has "->" in the second place.
    std::istringstream campos(linea);
    std::string numero, clase, modo, acceso, archivo;
    qint64 pid = 0;
    if (!(campos >> numero >> clase >> modo >> acceso >> pid >> archivo) || clase != "FLOCK") continue;
    unsigned mayor = 0, menor = 0;
    unsigned long long nodo = 0;
    if (std::sscanf(archivo.c_str(), "%x:%x:%llu", &mayor, &menor, &nodo) == 3 && mayor == major(datos.st_dev) &&
        menor == minor(datos.st_dev) && nodo == datos.st_ino)
      return pid;
  }
  return 0;
}

bool EsperaHasta(const std::function<bool()>& condicion, std::chrono::milliseconds limite) {
  const auto fin = std::chrono::steady_clock::now() + limite;
  while (!condicion()) {
    if (std::chrono::steady_clock::now() > fin) return false;
    QThread::msleep(50);
  }
  return true;
}

// Far more than a start takes, even on a machine busy with other work.
constexpr auto LimiteArranque = std::chrono::seconds(60);

// The test's folders: the copies' data folders, the user's folder the copies
// are given, and what the copies print. Open to every user, for the copies
// that run as one without rights: under the temporary folder where every
// user can reach it and programs may run from it, else under the system's
// own temporary folder, else beside the built program.
class Carpetas {
 public:
  Carpetas() : raiz_(Base() + QStringLiteral("/quirvano_copias_XXXXXX")) {
    QDir(raiz_.path()).mkpath(QStringLiteral("usuario/ejecucion"));
    ::chmod(QFile::encodeName(raiz_.path()).constData(), 0755);
    ::chmod(QFile::encodeName(raiz_.filePath(QStringLiteral("usuario/ejecucion"))).constData(), 0700);
    prueba::EntregaAlUsuario(raiz_.filePath(QStringLiteral("usuario")).toStdString());
  }
  bool Valida() const { return raiz_.isValid(); }
  // A data folder of its own, with the built program in it.
  QString Nueva(const QString& nombre) const {
    const QString carpeta = raiz_.filePath(nombre);
    QDir().mkpath(carpeta);
    QFile::copy(QStringLiteral(QUIRVANO_PROGRAMA), carpeta + QStringLiteral("/quirvano"));
    return carpeta;
  }
  QString Usuario() const { return raiz_.filePath(QStringLiteral("usuario")); }
  QString Salida(const QString& nombre) const { return raiz_.filePath(nombre + QStringLiteral(".txt")); }
  QString Ruta(const QString& nombre) const { return raiz_.filePath(nombre); }

 private:
  static QString Base() {
    for (const QString& base : {QDir::tempPath(), QStringLiteral("/tmp")}) {
      struct statvfs datos {};
      if (::statvfs(QFile::encodeName(base).constData(), &datos) == 0 && !(datos.f_flag & ST_NOEXEC) &&
          AlAlcanceDeTodos(base))
        return base;
    }
    return QFileInfo(QStringLiteral(QUIRVANO_PROGRAMA)).absolutePath();
  }
  // Whether every user may pass through the folder and every one above it.
  static bool AlAlcanceDeTodos(const QString& carpeta) {
    for (std::filesystem::path ruta = std::filesystem::absolute(carpeta.toStdString());;
         ruta = ruta.parent_path()) {
      struct stat datos {};
      if (::stat(ruta.c_str(), &datos) != 0 || !(datos.st_mode & S_IXOTH)) return false;
      if (ruta == ruta.parent_path()) return true;
    }
  }
  QTemporaryDir raiz_;
};

// How a copy is started when not plainly: as the user without rights, with a
// file mask of its own, or through a command that gives it namespaces of its
// own (the program's path goes last on that command's line).
struct ComoArranca {
  bool comoUsuario = false;
  int mascara = -1;
  QStringList envoltorio;
};

// A running copy of the game, started from its data folder. The process is
// killed when the object goes.
class CopiaDelJuego {
 public:
  CopiaDelJuego(const Carpetas& carpetas, const QString& carpeta, const QString& nombre, ComoArranca como = {})
      : salida_(carpetas.Salida(nombre)) {
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert(QStringLiteral("XDG_DATA_HOME"), carpetas.Usuario());
    entorno.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("evdevkeyboard:/dev/stdin"));
    entorno.remove(QStringLiteral("QT_QPA_EVDEV_KEYBOARD_PARAMETERS"));
    if (como.comoUsuario) {
      // The screen the tests are given may be described in a file of root's
      // that the user cannot read; the plain offscreen screen is large enough.
      entorno.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
      entorno.insert(QStringLiteral("HOME"), carpetas.Usuario());
      entorno.insert(QStringLiteral("XDG_RUNTIME_DIR"), carpetas.Usuario() + QStringLiteral("/ejecucion"));
    }
    proceso_.setProcessEnvironment(entorno);
    proceso_.setProcessChannelMode(QProcess::MergedChannels);
    proceso_.setStandardOutputFile(salida_);
    if (como.comoUsuario || como.mascara >= 0) {
      proceso_.setChildProcessModifier([como] {
        if (como.mascara >= 0) ::umask(static_cast<mode_t>(como.mascara));
        // The keyboard's pipe is the test's, which only its owner may open
        // again by name: it goes to the user with the copy.
        if (como.comoUsuario && prueba::SomosRoot() &&
            (::fchown(STDIN_FILENO, prueba::UsuarioSinPrivilegios, prueba::GrupoSinPrivilegios) != 0 ||
             ::setgroups(0, nullptr) != 0 || ::setgid(prueba::GrupoSinPrivilegios) != 0 ||
             ::setuid(prueba::UsuarioSinPrivilegios) != 0))
          ::_exit(127);
      });
    }
    const QString programa = carpeta + QStringLiteral("/quirvano");
    if (como.envoltorio.isEmpty()) {
      proceso_.start(programa, {});
    } else {
      proceso_.start(como.envoltorio.first(), como.envoltorio.mid(1) << programa);
    }
    proceso_.waitForStarted();
  }

  ~CopiaDelJuego() {
    if (EnMarcha()) Mata();
  }
  CopiaDelJuego(const CopiaDelJuego&) = delete;
  CopiaDelJuego& operator=(const CopiaDelJuego&) = delete;

  qint64 Pid() const { return proceso_.processId(); }
  bool EnMarcha() {
    proceso_.waitForFinished(0);
    return proceso_.state() == QProcess::Running;
  }
  bool Termina(std::chrono::milliseconds limite) {
    return proceso_.waitForFinished(static_cast<int>(limite.count()));
  }
  bool TerminoBien() const { return proceso_.exitStatus() == QProcess::NormalExit && proceso_.exitCode() == 0; }
  // Ends as a crash or a kill would end it, with nothing of its own run (a
  // namespace's command takes the program down with it).
  void Mata() {
    ::kill(static_cast<pid_t>(proceso_.processId()), SIGKILL);
    proceso_.waitForFinished();
  }
  // Return pressed and let go, as the kernel reports a keyboard.
  void PulsaIntro() {
    QByteArray eventos;
    const auto anade = [&eventos](int tipo, int codigo, int valor) {
      input_event evento{};
      evento.type = static_cast<uint16_t>(tipo);
      evento.code = static_cast<uint16_t>(codigo);
      evento.value = valor;
      eventos.append(reinterpret_cast<const char*>(&evento), sizeof evento);
    };
    for (const int valor : {1, 0}) {
      anade(EV_KEY, KEY_ENTER, valor);
      anade(EV_SYN, SYN_REPORT, 0);
    }
    proceso_.write(eventos);
    proceso_.waitForBytesWritten();
  }
  // What the copy printed, for a failure's message.
  std::string Salida() const {
    QFile archivo(salida_);
    return archivo.open(QIODevice::ReadOnly) ? archivo.readAll().toStdString() : std::string();
  }

 private:
  QString salida_;
  QProcess proceso_;
};

// The process that started `pid`, 0 when it is gone.
qint64 Padre(qint64 pid) {
  std::ifstream estado("/proc/" + std::to_string(pid) + "/stat");
  std::string linea;
  std::getline(estado, linea);
  // The name, in brackets, may hold spaces: the fields after it count from
  // its closing one.
  const auto cierre = linea.rfind(')');
  if (cierre == std::string::npos) return 0;
  std::istringstream campos(linea.substr(cierre + 1));
  std::string situacion;
  qint64 padre = 0;
  campos >> situacion >> padre;
  return padre;
}

// The copy holds the folder: the program itself, or the program that the
// copy's namespace command started.
bool LaRetiene(CopiaDelJuego& copia, const QString& carpeta) {
  const qint64 retenedor = Retenedor(carpeta);
  return retenedor != 0 && (retenedor == copia.Pid() || Padre(retenedor) == copia.Pid());
}

// Started, the copy holds its folder and has its settings there.
bool Arrancada(CopiaDelJuego& copia, const QString& carpeta) {
  return EsperaHasta(
      [&] {
        return !copia.EnMarcha() ||
               (LaRetiene(copia, carpeta) && QFile::exists(carpeta + QStringLiteral("/QUIRV34.INI")));
      },
      LimiteArranque) &&
         copia.EnMarcha();
}

// Refused: the copy shows its box and waits there for the player; Return,
// pressed until the box is there to take it (one pressed before it shows is
// lost), ends it with status 0. A copy that started a table of its own does
// not end.
::testing::AssertionResult SeNiegaYTermina(CopiaDelJuego& copia) {
  if (copia.Termina(std::chrono::milliseconds(2500)))
    return ::testing::AssertionFailure() << "it ended without waiting for the player:\n" << copia.Salida();
  const auto fin = std::chrono::steady_clock::now() + LimiteArranque;
  while (copia.EnMarcha() && std::chrono::steady_clock::now() < fin) {
    copia.PulsaIntro();
    copia.Termina(std::chrono::milliseconds(250));
  }
  if (copia.EnMarcha()) return ::testing::AssertionFailure() << "Return does not end it: it has a table of its own";
  if (!copia.TerminoBien()) return ::testing::AssertionFailure() << "it failed:\n" << copia.Salida();
  return ::testing::AssertionSuccess();
}

// A copy started on `carpeta` and killed outright once it holds it, as a crash
// would end it: its hold file is left behind, held by no one.
void ArrancaYMata(const Carpetas& carpetas, const QString& carpeta, const QString& nombre = QStringLiteral("matada"),
                  ComoArranca como = {}) {
  CopiaDelJuego matada(carpetas, carpeta, nombre, std::move(como));
  ASSERT_TRUE(Arrancada(matada, carpeta)) << matada.Salida();
  matada.Mata();
  ASSERT_TRUE(EsperaHasta([&] { return Retenedor(carpeta) == 0; }, std::chrono::seconds(10)))
      << "the hold ends with the copy";
  ASSERT_TRUE(QFileInfo::exists(carpeta + QLatin1Char('/') + QLatin1String(ArchivoRetencion)))
      << "the killed copy leaves its hold file";
}

// Namespaces of its own for a copy, through util-linux's unshare: a PID
// namespace with its own /proc, where the program has the same small pid at
// every start, as in a container; or another machine's host name and
// machine id, as a folder carried to another machine meets.
QStringList EspacioDeProcesosPropio() {
  return {QStringLiteral("unshare"), QStringLiteral("--pid"), QStringLiteral("--fork"),
          QStringLiteral("--mount-proc"), QStringLiteral("--kill-child")};
}
QStringList OtraMaquina(const QString& idMaquina) {
  return {QStringLiteral("unshare"), QStringLiteral("--uts"), QStringLiteral("--mount"), QStringLiteral("--"),
          QStringLiteral("sh"), QStringLiteral("-c"),
          QStringLiteral("hostname otra-maquina && "
                         "{ [ ! -e /etc/machine-id ] || mount --bind \"$0\" /etc/machine-id; } && exec \"$1\""),
          idMaquina};
}

// What a copy may need of the machine: nothing, root (another user's files,
// a copy as that user), or namespaces of its own as well, which root may be
// denied (in a container).
enum class Necesita { Nada, Root, EspaciosPropios };

bool Posible(Necesita necesita) {
  static const bool espacios = [] {
    if (!prueba::SomosRoot()) return false;
    QStringList procesos = EspacioDeProcesosPropio(), maquina = OtraMaquina(QStringLiteral("/etc/machine-id"));
    procesos << QStringLiteral("true");
    maquina << QStringLiteral("true");
    return QProcess::execute(procesos.first(), procesos.mid(1)) == 0 &&
           QProcess::execute(maquina.first(), maquina.mid(1)) == 0;
  }();
  switch (necesita) {
    case Necesita::Nada:
      return true;
    case Necesita::Root:
      return prueba::SomosRoot();
    case Necesita::EspaciosPropios:
      return espacios;
  }
  return false;
}

// A copy forgotten behind another window holds its folder: a second copy
// started there says so in its box, and once the player has read it, ends
// without a file of the folder written, removed or made, not even a write of
// the first copy's that looks abandoned. The first copy, and one on a folder
// of its own beside it, go on.
TEST(CopiaUnica, LaSegundaCopiaEnUnaCarpetaAvisaYSeVaSinTocarla) {
  Carpetas carpetas;
  ASSERT_TRUE(carpetas.Valida());
  const QString compartida = carpetas.Nueva(QStringLiteral("compartida"));
  const QString propia = carpetas.Nueva(QStringLiteral("propia"));
  CopiaDelJuego primera(carpetas, compartida, QStringLiteral("primera"));
  CopiaDelJuego vecina(carpetas, propia, QStringLiteral("vecina"));
  ASSERT_TRUE(Arrancada(primera, compartida)) << primera.Salida();
  ASSERT_TRUE(Arrancada(vecina, propia)) << vecina.Salida();
  {
    QFile aMedias(compartida + QStringLiteral("/QUIRV34.INI.tmpA1b2C3"));
    ASSERT_TRUE(aMedias.open(QIODevice::WriteOnly));
    aMedias.write("a medio escribir");
  }
  const auto antes = ContenidoDe(compartida);

  CopiaDelJuego segunda(carpetas, compartida, QStringLiteral("segunda"));
  EXPECT_TRUE(SeNiegaYTermina(segunda));
  EXPECT_EQ(ContenidoDe(compartida), antes);
  EXPECT_TRUE(primera.EnMarcha());
  EXPECT_EQ(Retenedor(compartida), primera.Pid());
  EXPECT_TRUE(vecina.EnMarcha());
  EXPECT_EQ(Retenedor(propia), vecina.Pid());
}

// A copy killed outright leaves its hold file behind, held by no one: the
// next start takes it and goes on.
TEST(CopiaUnica, LaRetencionDeUnaCopiaMatadaNoDetieneLaSiguiente) {
  Carpetas carpetas;
  ASSERT_TRUE(carpetas.Valida());
  const QString carpeta = carpetas.Nueva(QStringLiteral("datos"));
  ASSERT_NO_FATAL_FAILURE(ArrancaYMata(carpetas, carpeta));

  CopiaDelJuego siguiente(carpetas, carpeta, QStringLiteral("siguiente"));
  EXPECT_TRUE(Arrancada(siguiente, carpeta)) << siguiente.Salida();
}

// A folder that cannot be written takes no hold, and one left there by a
// killed copy, which cannot be removed, stops nothing either.
TEST(RetencionCarpeta, UnaCarpetaSinEscrituraNoSeRetieneYNoDetieneNada) {
  Carpetas carpetas;
  ASSERT_TRUE(carpetas.Valida());
  const QString conMuerta = carpetas.Nueva(QStringLiteral("con_muerta"));
  ASSERT_NO_FATAL_FAILURE(ArrancaYMata(carpetas, conMuerta));
  const QString vacia = QFileInfo(conMuerta).absolutePath() + QStringLiteral("/vacia");
  ASSERT_TRUE(QDir().mkpath(vacia));
  const std::filesystem::path raiz = QFileInfo(conMuerta).absolutePath().toStdString();
  prueba::EntregaAlUsuario(raiz);
  for (const QString& carpeta : {conMuerta, vacia}) ::chmod(QFile::encodeName(carpeta).constData(), 0555);

  const auto hijo = prueba::EjecutaComoUsuario(raiz, [] {
    std::string estados;
    for (const char* carpeta : {"con_muerta/", "vacia/"}) {
      switch (RetencionCarpeta(carpeta).Estado()) {
        case EstadoRetencion::Retenida:
          estados += "Retenida ";
          break;
        case EstadoRetencion::SinRetencion:
          estados += "SinRetencion ";
          break;
        case EstadoRetencion::OtraCopia:
          estados += "OtraCopia ";
          break;
      }
    }
    return estados;
  });
  for (const QString& carpeta : {conMuerta, vacia}) ::chmod(QFile::encodeName(carpeta).constData(), 0755);
  ASSERT_TRUE(hijo.ejecutado) << hijo.salida;
  EXPECT_EQ(hijo.salida, "SinRetencion SinRetencion ");
}

// What a copy that no longer runs may have left at the hold's name never
// keeps the next start out, whoever left it, on whatever machine, whatever
// it says: each case's copy takes the hold and starts. A link standing there
// has nothing written through it; a folder of that name keeps what it holds.
TEST(CopiaUnica, LoQueDejaUnaCopiaQueYaNoCorreNoDetieneElArranque) {
  Carpetas carpetas;
  ASSERT_TRUE(carpetas.Valida());
  // A copy on a folder of its own, which a hold file in the older holds'
  // format can name: a live process of the game, on this machine.
  const QString suya = carpetas.Nueva(QStringLiteral("vecina"));
  CopiaDelJuego vecina(carpetas, suya, QStringLiteral("vecina"));
  ASSERT_TRUE(Arrancada(vecina, suya)) << vecina.Salida();
  const QByteArray nombraLaVecina =
      QByteArray::number(vecina.Pid()) + "\nquirvano\n" + QSysInfo::machineHostName().toUtf8() + "\n";
  // Outside every data folder: one of the system's files, and another
  // machine's id.
  const QString delSistema = carpetas.Ruta(QStringLiteral("del_sistema"));
  const QByteArray deSistema = "no se escribe\n";
  const QString idOtraMaquina = carpetas.Ruta(QStringLiteral("machine-id"));
  for (const auto& [ruta, bytes] : {std::pair{delSistema, deSistema},
                                    std::pair{idOtraMaquina, QByteArray("0123456789abcdef0123456789abcdef\n")}}) {
    QFile archivo(ruta);
    ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
    archivo.write(bytes);
  }
  const auto escribe = [](const QString& ruta, const QByteArray& bytes) {
    QFile archivo(ruta);
    if (archivo.open(QIODevice::WriteOnly)) archivo.write(bytes);
  };
  const auto deRoot = [escribe, nombraLaVecina](mode_t modo) {
    return [escribe, nombraLaVecina, modo](const QString& ruta) {
      escribe(ruta, nombraLaVecina);
      ::lchown(QFile::encodeName(ruta).constData(), 0, 0);
      ::chmod(QFile::encodeName(ruta).constData(), modo);
    };
  };

  struct Caso {
    QString nombre;
    // Makes what stands at the hold's name, given its path and the folder.
    std::function<void(const QString& retencion, const QString& carpeta)> prepara;
    ComoArranca como;
    Necesita necesita;
  };
  const std::vector<Caso> casos = {
      {QStringLiteral("otra_maquina"),
       [&](const QString&, const QString& carpeta) {
         ArrancaYMata(carpetas, carpeta, QStringLiteral("matada_en_otra_maquina"),
                      {false, -1, OtraMaquina(idOtraMaquina)});
       },
       {}, Necesita::EspaciosPropios},
      {QStringLiteral("espacio_de_procesos_propio"),
       [&](const QString&, const QString& carpeta) {
         ArrancaYMata(carpetas, carpeta, QStringLiteral("matada_en_su_espacio"),
                      {false, -1, EspacioDeProcesosPropio()});
       },
       {false, -1, EspacioDeProcesosPropio()}, Necesita::EspaciosPropios},
      {QStringLiteral("nombra_una_copia_en_marcha"),
       [&](const QString& retencion, const QString&) { escribe(retencion, nombraLaVecina); }, {}, Necesita::Nada},
      {QStringLiteral("nombra_otro_programa"),
       [&](const QString& retencion, const QString&) {
         escribe(retencion, QByteArray::number(QCoreApplication::applicationPid()) + "\npruebas\n" +
                                QSysInfo::machineHostName().toUtf8() + "\n");
       },
       {}, Necesita::Nada},
      {QStringLiteral("vacia_recien_hecha"), [&](const QString& retencion, const QString&) { escribe(retencion, {}); },
       {}, Necesita::Nada},
      {QStringLiteral("danada_con_fecha_de_manana"),
       [&](const QString& retencion, const QString&) {
         escribe(retencion, QByteArray("\x01\x02 no es un pid\n"));
         QFile archivo(retencion);
         if (archivo.open(QIODevice::ReadWrite))
           archivo.setFileTime(QDateTime::currentDateTime().addDays(1), QFileDevice::FileModificationTime);
       },
       {}, Necesita::Nada},
      {QStringLiteral("de_root_0600"), [&](const QString& r, const QString&) { deRoot(0600)(r); }, {true, -1, {}}, Necesita::Root},
      {QStringLiteral("de_root_0644"), [&](const QString& r, const QString&) { deRoot(0644)(r); }, {true, -1, {}}, Necesita::Root},
      {QStringLiteral("propia_ilegible"),
       [&](const QString& retencion, const QString&) {
         escribe(retencion, nombraLaVecina);
         if (prueba::SomosRoot())
           ::lchown(QFile::encodeName(retencion).constData(), prueba::UsuarioSinPrivilegios,
                    prueba::GrupoSinPrivilegios);
         ::chmod(QFile::encodeName(retencion).constData(), 0);
       },
       {true, -1, {}}, Necesita::Nada},
      {QStringLiteral("carpeta_con_un_archivo"),
       [&](const QString& retencion, const QString&) {
         QDir().mkpath(retencion);
         escribe(retencion + QStringLiteral("/dentro.txt"), "se conserva\n");
       },
       {}, Necesita::Nada},
      {QStringLiteral("enlace_roto"),
       [&](const QString& retencion, const QString& carpeta) {
         QFile::link(carpeta + QStringLiteral("/no_existe"), retencion);
       },
       {}, Necesita::Nada},
      {QStringLiteral("enlace_a_un_archivo_del_sistema"),
       [&](const QString& retencion, const QString&) { QFile::link(delSistema, retencion); }, {}, Necesita::Nada},
  };

  std::vector<std::pair<const Caso*, QString>> preparados;
  for (const Caso& caso : casos) {
    if (!Posible(caso.necesita)) {
      std::cout << "Left out where the machine does not allow it: " << caso.nombre.toStdString() << "\n";
      continue;
    }
    SCOPED_TRACE(caso.nombre.toStdString());
    const QString carpeta = carpetas.Nueva(caso.nombre);
    if (caso.como.comoUsuario) prueba::EntregaAlUsuario(carpeta.toStdString());
    ASSERT_NO_FATAL_FAILURE(caso.prepara(carpeta + QLatin1Char('/') + QLatin1String(ArchivoRetencion), carpeta));
    preparados.emplace_back(&caso, carpeta);
  }
  // All started at once, as they are independent.
  std::vector<std::unique_ptr<CopiaDelJuego>> copias;
  for (const auto& [caso, carpeta] : preparados)
    copias.push_back(std::make_unique<CopiaDelJuego>(carpetas, carpeta, caso->nombre + QStringLiteral("_siguiente"),
                                                     caso->como));
  for (std::size_t i = 0; i < preparados.size(); ++i) {
    const QString& carpeta = preparados[i].second;
    SCOPED_TRACE(preparados[i].first->nombre.toStdString());
    EXPECT_TRUE(Arrancada(*copias[i], carpeta)) << copias[i]->Salida();
  }
  const QString carpetaConArchivo = carpetas.Ruta(QStringLiteral("carpeta_con_un_archivo/QUIRV34.LCK/dentro.txt"));
  QFile dentro(carpetaConArchivo);
  EXPECT_TRUE(dentro.open(QIODevice::ReadOnly));
  EXPECT_EQ(dentro.readAll(), QByteArray("se conserva\n"));
  QFile sistema(delSistema);
  ASSERT_TRUE(sistema.open(QIODevice::ReadOnly));
  EXPECT_EQ(sistema.readAll(), deSistema);
  EXPECT_FALSE(QFileInfo::exists(carpetas.Ruta(QStringLiteral("enlace_roto/no_existe"))));
  for (const char* enlace : {"enlace_roto", "enlace_a_un_archivo_del_sistema"}) {
    const QFileInfo retencion(carpetas.Ruta(QLatin1String(enlace) + QStringLiteral("/QUIRV34.LCK")));
    EXPECT_FALSE(retencion.isSymLink()) << enlace;
    EXPECT_TRUE(retencion.isFile()) << enlace;
  }
  EXPECT_TRUE(vecina.EnMarcha());
  EXPECT_TRUE(LaRetiene(vecina, suya));
}

// A running copy holds its folder against every other: against a copy of
// another user sharing the folder, when the first runs as root with a mask
// that lets no one else read its files; and across PID namespaces, either
// way. The second shows its box and ends, the folder as it was.
TEST(CopiaUnica, UnaCopiaEnMarchaDetieneALaSiguienteSeaDeQuienSea) {
  struct Caso {
    const char* nombre;
    ComoArranca primera;
    ComoArranca segunda;
    Necesita necesita;
  };
  const Caso casos[] = {
      {"root con mascara 077, luego el usuario", {false, 077, {}}, {true, -1, {}}, Necesita::Root},
      {"en su espacio de procesos, luego fuera", {false, -1, EspacioDeProcesosPropio()}, {},
       Necesita::EspaciosPropios},
      {"fuera, luego en su espacio de procesos", {}, {false, -1, EspacioDeProcesosPropio()},
       Necesita::EspaciosPropios},
  };
  if (!Posible(Necesita::Root)) GTEST_SKIP() << "another user's copy and namespaces need root";
  Carpetas carpetas;
  ASSERT_TRUE(carpetas.Valida());
  for (const Caso& caso : casos) {
    if (!Posible(caso.necesita)) {
      std::cout << "Left out where the machine does not allow it: " << caso.nombre << "\n";
      continue;
    }
    SCOPED_TRACE(caso.nombre);
    const QString carpeta = carpetas.Nueva(QString::fromUtf8(caso.nombre).replace(QLatin1Char(' '), QLatin1Char('_')));
    prueba::EntregaAlUsuario(carpeta.toStdString());
    CopiaDelJuego primera(carpetas, carpeta, QStringLiteral("primera"), caso.primera);
    ASSERT_TRUE(Arrancada(primera, carpeta)) << primera.Salida();
    const auto antes = ContenidoDe(carpeta);
    CopiaDelJuego segunda(carpetas, carpeta, QStringLiteral("segunda"), caso.segunda);
    EXPECT_TRUE(SeNiegaYTermina(segunda));
    EXPECT_EQ(ContenidoDe(carpeta), antes);
    EXPECT_TRUE(primera.EnMarcha());
    EXPECT_TRUE(LaRetiene(primera, carpeta));
  }
}

// Copies started at the same instant on one folder give one table: one
// holds it and every other says so and ends. So do copies started the
// instant the one that holds it dies.
TEST(CopiaUnica, CopiasArrancadasALaVezDanUnaSolaMesa) {
  Carpetas carpetas;
  ASSERT_TRUE(carpetas.Valida());
  const QString carpeta = carpetas.Nueva(QStringLiteral("datos"));
  std::unique_ptr<CopiaDelJuego> anterior;
  for (const int arrancadas : {3, 2}) {
    SCOPED_TRACE(arrancadas);
    std::vector<std::unique_ptr<CopiaDelJuego>> copias;
    if (anterior) anterior->Mata();
    for (int i = 0; i < arrancadas; ++i)
      copias.push_back(std::make_unique<CopiaDelJuego>(
          carpetas, carpeta, QStringLiteral("copia_%1_%2").arg(arrancadas).arg(i)));
    CopiaDelJuego* retiene = nullptr;
    ASSERT_TRUE(EsperaHasta(
        [&] {
          for (auto& copia : copias)
            if (LaRetiene(*copia, carpeta)) retiene = copia.get();
          return retiene != nullptr;
        },
        LimiteArranque));
    EXPECT_TRUE(Arrancada(*retiene, carpeta)) << retiene->Salida();
    for (auto& copia : copias) {
      if (copia.get() != retiene) {
        EXPECT_TRUE(SeNiegaYTermina(*copia));
      }
    }
    EXPECT_TRUE(LaRetiene(*retiene, carpeta));
    for (auto& copia : copias)
      if (copia.get() == retiene) anterior = std::move(copia);
  }
}

// A copy started on a full disk holds its folder all the same, as making the
// hold file and locking it take no room: a second copy started once there is
// room again is refused. The copies run as a user who cannot write beside
// the program, so their data folder is the one in the user's folder, on the
// small disk.
TEST(CopiaUnica, EnUnDiscoLlenoLaCopiaRetieneIgualSuCarpeta) {
  if (!prueba::SomosRoot()) GTEST_SKIP() << "only root can mount the small disk";
  Carpetas carpetas;
  ASSERT_TRUE(carpetas.Valida());
  const QString programa = carpetas.Nueva(QStringLiteral("programa"));
  prueba::DiscoLleno disco((carpetas.Usuario() + QStringLiteral("/quirvano")).toStdString());
  if (!disco.Montado()) GTEST_SKIP() << "the small disk could not be mounted here";
  prueba::EntregaAlUsuario((carpetas.Usuario() + QStringLiteral("/quirvano")).toStdString());
  disco.Llena();
  const QString datos = carpetas.Usuario() + QStringLiteral("/quirvano/Temp/Qvb");
  const ComoArranca comoUsuario{true, -1, {}};

  CopiaDelJuego primera(carpetas, programa, QStringLiteral("primera"), comoUsuario);
  ASSERT_TRUE(EsperaHasta([&] { return !primera.EnMarcha() || LaRetiene(primera, datos); }, LimiteArranque));
  ASSERT_TRUE(primera.EnMarcha()) << primera.Salida();
  disco.Vacia();
  CopiaDelJuego segunda(carpetas, programa, QStringLiteral("segunda"), comoUsuario);
  EXPECT_TRUE(SeNiegaYTermina(segunda));
  EXPECT_TRUE(primera.EnMarcha());
  EXPECT_TRUE(LaRetiene(primera, datos));
}

// The box holds its whole text in the lines it asks for, and no more.
TEST(CopiaUnica, ElAvisoCabeEnSusLineas) {
  QTemporaryDir carpeta;
  ASSERT_TRUE(carpeta.isValid());
  prueba::InterfazGrabadora ui;
  ui.retencion = EstadoRetencion::OtraCopia;
  prueba::RelojFalso reloj;
  Juego juego{ui, reloj};
  juego.CarpetaPrograma = carpeta.path().toStdString();
  juego.CarpetaWindows = carpeta.path().toStdString() + "/";
  ASSERT_FALSE(Main(juego));
  ASSERT_EQ(ui.mensajes.size(), 1u);
  const auto& aviso = ui.mensajes[0];
  CuadroMensaje cuadro(juego, nullptr, aviso.titulo, aviso.texto, aviso.lineas, aviso.tipo, aviso.ayuda);
  const QLabel* etiqueta = cuadro.findChild<QLabel*>(QStringLiteral("Tex_Mensaje"));
  ASSERT_NE(etiqueta, nullptr);
  const int alto = etiqueta->heightForWidth(etiqueta->width());
  EXPECT_LE(alto, etiqueta->height());
  EXPECT_EQ(alto / QFontMetrics(etiqueta->font()).lineSpacing(), aviso.lineas);
}

}  // namespace
}  // namespace quirvano
