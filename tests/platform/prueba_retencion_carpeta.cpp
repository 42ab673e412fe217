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

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QLockFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>
#include <chrono>
#include <csignal>
#include <functional>
#include <filesystem>
#include <map>
#include <string>

#include "engine/arranque.h"
#include "juego.h"
#include "platform/retencion_carpeta.h"
#include "support/como_usuario.h"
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

// The process the folder's hold names, 0 when none does.
qint64 Retenedor(const QString& carpeta) {
  QLockFile cerrojo(carpeta + QLatin1Char('/') + QLatin1String(ArchivoRetencion));
  qint64 pid = 0;
  return cerrojo.getLockInfo(&pid, nullptr, nullptr) ? pid : 0;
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
// are given, and what the copies print. Under the temporary folder unless
// programs may not run from there (a temporary folder mounted noexec), then
// beside the built program.
class Carpetas {
 public:
  Carpetas() : raiz_(Base() + QStringLiteral("/quirvano_copias_XXXXXX")) {
    QDir(raiz_.path()).mkpath(QStringLiteral("usuario"));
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

 private:
  static QString Base() {
    struct statvfs datos {};
    if (::statvfs(QFile::encodeName(QDir::tempPath()).constData(), &datos) == 0 && !(datos.f_flag & ST_NOEXEC))
      return QDir::tempPath();
    return QFileInfo(QStringLiteral(QUIRVANO_PROGRAMA)).absolutePath();
  }
  QTemporaryDir raiz_;
};

// A running copy of the game, started from its data folder. The process is
// killed when the object goes.
class CopiaDelJuego {
 public:
  CopiaDelJuego(const Carpetas& carpetas, const QString& carpeta, const QString& nombre)
      : salida_(carpetas.Salida(nombre)) {
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert(QStringLiteral("XDG_DATA_HOME"), carpetas.Usuario());
    entorno.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("evdevkeyboard:/dev/stdin"));
    entorno.remove(QStringLiteral("QT_QPA_EVDEV_KEYBOARD_PARAMETERS"));
    proceso_.setProcessEnvironment(entorno);
    proceso_.setProcessChannelMode(QProcess::MergedChannels);
    proceso_.setStandardOutputFile(salida_);
    proceso_.start(carpeta + QStringLiteral("/quirvano"), {});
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
  // Ends as a crash or a kill would end it, with nothing of its own run.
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

// Started, the copy holds its folder and has its settings there.
bool Arrancada(CopiaDelJuego& copia, const QString& carpeta) {
  return EsperaHasta(
      [&] {
        return !copia.EnMarcha() ||
               (Retenedor(carpeta) == copia.Pid() && QFile::exists(carpeta + QStringLiteral("/QUIRV34.INI")));
      },
      LimiteArranque) &&
         copia.EnMarcha();
}

// A copy started on `carpeta` and killed outright once it holds it, as a crash
// would end it: its hold, naming the dead process `muerta`, is left behind.
void ArrancaYMata(const Carpetas& carpetas, const QString& carpeta, qint64* muerta) {
  CopiaDelJuego matada(carpetas, carpeta, QStringLiteral("matada"));
  ASSERT_TRUE(Arrancada(matada, carpeta)) << matada.Salida();
  *muerta = matada.Pid();
  matada.Mata();
  ASSERT_EQ(Retenedor(carpeta), *muerta) << "the killed copy leaves its hold";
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
  EXPECT_FALSE(segunda.Termina(std::chrono::milliseconds(2500))) << "it waits for the player in its box";
  // Pressed until the box is there to take the key: one pressed before it
  // shows is lost.
  const auto fin = std::chrono::steady_clock::now() + LimiteArranque;
  while (segunda.EnMarcha() && std::chrono::steady_clock::now() < fin) {
    segunda.PulsaIntro();
    segunda.Termina(std::chrono::milliseconds(250));
  }
  const bool termino = !segunda.EnMarcha();
  EXPECT_TRUE(termino) << "the box's button ends the copy";
  if (termino) {
    EXPECT_TRUE(segunda.TerminoBien()) << segunda.Salida();
  }
  EXPECT_EQ(ContenidoDe(compartida), antes);
  EXPECT_TRUE(primera.EnMarcha());
  EXPECT_EQ(Retenedor(compartida), primera.Pid());
  EXPECT_TRUE(vecina.EnMarcha());
  EXPECT_EQ(Retenedor(propia), vecina.Pid());
}

// A copy killed outright leaves its hold behind; the next start sees that its
// process is gone, takes the hold over and goes on.
TEST(CopiaUnica, LaRetencionDeUnaCopiaMatadaNoDetieneLaSiguiente) {
  Carpetas carpetas;
  ASSERT_TRUE(carpetas.Valida());
  const QString carpeta = carpetas.Nueva(QStringLiteral("datos"));
  qint64 muerta = 0;
  ASSERT_NO_FATAL_FAILURE(ArrancaYMata(carpetas, carpeta, &muerta));

  CopiaDelJuego siguiente(carpetas, carpeta, QStringLiteral("siguiente"));
  EXPECT_TRUE(EsperaHasta([&] { return !siguiente.EnMarcha() || Retenedor(carpeta) == siguiente.Pid(); },
                          LimiteArranque));
  EXPECT_EQ(Retenedor(carpeta), siguiente.Pid());
  EXPECT_TRUE(siguiente.EnMarcha()) << siguiente.Salida();
}

// A folder that cannot be written takes no hold, and one left there by a
// killed copy, which cannot be removed, stops nothing either.
TEST(RetencionCarpeta, UnaCarpetaSinEscrituraNoSeRetieneYNoDetieneNada) {
  Carpetas carpetas;
  ASSERT_TRUE(carpetas.Valida());
  const QString conMuerta = carpetas.Nueva(QStringLiteral("con_muerta"));
  qint64 muerta = 0;
  ASSERT_NO_FATAL_FAILURE(ArrancaYMata(carpetas, conMuerta, &muerta));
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

// A hold file that names no process (a copy died while making it, or the
// disk damaged it) is another copy's only while it may still be being
// written; older than that, nothing could ever show it stale, so it is taken
// over instead of keeping every later start out.
TEST(RetencionCarpeta, UnaRetencionQueNoNombraProcesoSeTomaCuandoYaNoSeEstaEscribiendo) {
  struct Caso {
    const char* nombre;
    QByteArray contenido;
    int edadMs;
    EstadoRetencion esperado;
  };
  const Caso casos[] = {
      {"empty, old", QByteArray(), EdadRetencionIlegible + 60000, EstadoRetencion::Retenida},
      {"damaged, old", QByteArray("\x01\x02 no es un pid\n"), EdadRetencionIlegible + 60000,
       EstadoRetencion::Retenida},
      {"empty, being written now", QByteArray(), 0, EstadoRetencion::OtraCopia},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    QTemporaryDir carpeta;
    ASSERT_TRUE(carpeta.isValid());
    const QString ruta = carpeta.filePath(QLatin1String(ArchivoRetencion));
    {
      QFile archivo(ruta);
      ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
      archivo.write(caso.contenido);
      archivo.close();
      ASSERT_TRUE(archivo.open(QIODevice::ReadWrite));
      ASSERT_TRUE(archivo.setFileTime(QDateTime::currentDateTime().addMSecs(-caso.edadMs),
                                      QFileDevice::FileModificationTime));
    }
    const RetencionCarpeta retencion(carpeta.path().toStdString() + "/");
    EXPECT_EQ(retencion.Estado(), caso.esperado);
    if (caso.esperado == EstadoRetencion::Retenida) {
      EXPECT_EQ(Retenedor(carpeta.path()), QCoreApplication::applicationPid()) << "the hold is now this run's";
    }
  }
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
