#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <clocale>

#include "dialogs/reglas_normas.h"
#include "juego.h"

#include "platform/ayuda.h"
#include "platform/carpetas.h"
#include "platform/pantalla.h"
#include "state/valores_iniciales.h"
#include "support/interfaz_grabadora.h"
#include "support/reloj_falso.h"

namespace quirvano {
namespace {

// Sets an environment variable for one test and puts the old value back.
class Variable {
 public:
  Variable(const char* nombre, const QByteArray& valor)
      : nombre_(nombre), habia_(qEnvironmentVariableIsSet(nombre)), antes_(qgetenv(nombre)) {
    qputenv(nombre, valor);
  }
  ~Variable() {
    if (habia_)
      qputenv(nombre_, antes_);
    else
      qunsetenv(nombre_);
  }

 private:
  const char* nombre_;
  bool habia_;
  QByteArray antes_;
};

TEST(Carpetas, LaCarpetaDeUsuarioSigueXdgYSeCrea) {
  QTemporaryDir temporal;
  ASSERT_TRUE(temporal.isValid());
  {
    Variable xdg("XDG_DATA_HOME", (temporal.path() + "/datos").toUtf8());
    const std::string carpeta = CarpetaUsuario();
    EXPECT_EQ(carpeta, (temporal.path() + "/datos/quirvano/").toStdString());
    EXPECT_TRUE(QDir(QString::fromStdString(carpeta)).exists());
  }
  {
    // Unset or relative: the home folder's .local/share.
    Variable casa("HOME", temporal.path().toUtf8());
    Variable xdg("XDG_DATA_HOME", "relativa");
    EXPECT_EQ(CarpetaUsuario(), (temporal.path() + "/.local/share/quirvano/").toStdString());
  }
}

TEST(Carpetas, LaCarpetaDelProgramaEsLaDelEjecutable) {
  EXPECT_EQ(CarpetaPrograma(), (QCoreApplication::applicationDirPath() + "/").toStdString());
}

TEST(Pantalla, TamanoYPuntosDeLaPantallaConfigurada) {
  // The tests' screen is 800 by 600 at 96 dpi, where the offscreen default
  // would be 800 by 800: these are read from the screen, not assumed.
  EXPECT_EQ(TamanoPantalla(), QSize(800, 600));
  EXPECT_EQ(PuntosPorPulgada(), 96);
}

TEST(Ayuda, SinArchivoDevuelveElAviso) {
  const auto aviso = AbreAyuda(42);
  ASSERT_TRUE(aviso.has_value());
  EXPECT_EQ(aviso->Titulo, "Ayuda");
  EXPECT_NE(aviso->Texto.find("QUIRV34.CHM"), std::string::npos);
  EXPECT_NE(aviso->Texto.find("42"), std::string::npos);
  EXPECT_NE(aviso->Texto.find("no está disponible"), std::string::npos);
  EXPECT_EQ(aviso->Lineas, 3);
  // The help button of the bar asks for the file's default topic, context 0.
  const auto general = AbreAyuda(0);
  ASSERT_TRUE(general.has_value());
  EXPECT_EQ(general->Texto.find("del tema"), std::string::npos);
  EXPECT_EQ(general->Lineas, 2);
}

// The program speaks Spanish from its start-up on, and where the machine has
// the C library's Spanish locale the start-up takes it too; the numbers the
// game reads itself (a value typed in a box, a state file's field) still take
// a point. Run again in a process of its own with that locale generated into
// a folder of the test's, where the other run checks what it saw.
TEST(IdiomaEspannol, LosNumerosLeidosLlevanPuntoConElLocaleEspannol) {
  if (qEnvironmentVariableIsSet("QUIRVANO_LOCALE_ESPANNOL")) {
    EXPECT_STREQ(std::setlocale(LC_CTYPE, nullptr), "es_ES.UTF-8") << "the run has the Spanish locale";
    EXPECT_EQ(QLocale::system().name(), QStringLiteral("es_ES"));
    EXPECT_EQ(QLocale().name(), QStringLiteral("es_ES"));
    prueba::InterfazGrabadora ui;
    prueba::RelojFalso reloj;
    Juego juego{ui, reloj};
    AsignaValoresIniciales(juego);
    InicializaTablas(juego);
    EXPECT_DOUBLE_EQ(ValorTecleadoSpin(juego, 48, "27.6"), 27.6);
    return;
  }
  QTemporaryDir locales;
  ASSERT_TRUE(locales.isValid());
  QProcess localedef;
  localedef.start(QStringLiteral("localedef"),
                  {QStringLiteral("-i"), QStringLiteral("es_ES"), QStringLiteral("-f"), QStringLiteral("UTF-8"),
                   locales.filePath(QStringLiteral("es_ES.UTF-8"))});
  if (!localedef.waitForFinished(60000) || localedef.exitStatus() != QProcess::NormalExit ||
      localedef.exitCode() != 0)
    GTEST_SKIP() << "this machine cannot build the C library's Spanish locale (localedef)";
  QProcess prueba;
  QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
  entorno.insert(QStringLiteral("LOCPATH"), locales.path());
  entorno.insert(QStringLiteral("QUIRVANO_LOCALE_ESPANNOL"), QStringLiteral("1"));
  prueba.setProcessEnvironment(entorno);
  prueba.setProcessChannelMode(QProcess::MergedChannels);
  prueba.start(QCoreApplication::applicationFilePath(),
               {QStringLiteral("--gtest_filter=IdiomaEspannol.LosNumerosLeidosLlevanPuntoConElLocaleEspannol")});
  ASSERT_TRUE(prueba.waitForFinished(60000));
  const QString salida = QString::fromUtf8(prueba.readAll());
  EXPECT_EQ(prueba.exitCode(), 0) << salida.toStdString();
  EXPECT_TRUE(salida.contains(QStringLiteral("[  PASSED  ] 1 test"))) << salida.toStdString();
}

}  // namespace
}  // namespace quirvano
