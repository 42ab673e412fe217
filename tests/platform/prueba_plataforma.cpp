#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include "platform/ayuda.h"
#include "platform/carpetas.h"
#include "platform/pantalla.h"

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

}  // namespace
}  // namespace quirvano
