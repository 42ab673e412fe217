// The box that tells of a settings file that cannot be taken holds its whole
// text in the lines it asks for, whatever name the folder gives the copy kept
// aside.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <optional>
#include <sstream>
#include <string>

#include "juego.h"
#include "records/historial.h"
#include "state/archivos_estado.h"
#include "state/carpeta_datos.h"
#include "state/situacion.h"
#include "state/valores_iniciales.h"
#include "support/como_usuario.h"
#include "support/destino_en_caja.h"
#include "support/disco_lleno.h"
#include "support/interfaz_grabadora.h"
#include "support/reloj_falso.h"
#include "table/mesa_de_prueba.h"
#include "toolkit/mensajes.h"

namespace quirvano::prueba {
namespace {

namespace fs = std::filesystem;

// The box holds the whole text in the lines it asks for, the last line's
// whole height inside the text panel, and asks for no line that the text
// leaves empty. The box gives each line it reserves 16 pixels, a pixel more
// than a line of its font takes; so the lines are counted, not the pixels,
// which in a long text add up to room for a line that was never reserved.
void TextoCabe(const QWidget& cuadro) {
  const QLabel* etiqueta = cuadro.findChild<QLabel*>(QStringLiteral("Tex_Mensaje"));
  ASSERT_NE(etiqueta, nullptr);
  const std::string texto = etiqueta->text().toStdString();
  const int altoTexto = etiqueta->heightForWidth(etiqueta->width());
  EXPECT_LE(altoTexto, etiqueta->height()) << texto;
  EXPECT_LE(etiqueta->geometry().bottom(), cuadro.height()) << texto;
  EXPECT_EQ(altoTexto / QFontMetrics(etiqueta->font()).lineSpacing(), etiqueta->height() / 16) << texto;
}

// The box holds its text in its lines and fits on the 800 x 600 screen.
void CabeEnSuCuadro(Juego& juego, const MensajeMostrado& aviso) {
  CuadroMensaje cuadro(juego, nullptr, aviso.titulo, aviso.texto, aviso.lineas, aviso.tipo, aviso.ayuda);
  TextoCabe(cuadro);
  EXPECT_LE(cuadro.width(), 800) << aviso.texto;
  EXPECT_LE(cuadro.height(), 600) << aviso.texto;
}

TEST(AvisoConfiguracion, ElTextoCabeEnSusLineas) {
  const fs::path carpeta = fs::temp_directory_path() / ("quirvano_aviso_" + std::to_string(::getpid()));
  fs::remove_all(carpeta);
  fs::create_directories(carpeta);
  InterfazGrabadora ui;
  RelojFalso reloj;
  Juego juego{ui, reloj};
  AsignaValoresIniciales(juego);
  juego.RutaDatos = carpeta.string() + "/";
  ASSERT_TRUE(GuardaConfiguracion(juego));
  std::stringstream leido;
  leido << std::ifstream(carpeta / ArchivoConfiguracion, std::ios::binary).rdbuf();
  std::string conPartidaRota = leido.str();
  conPartidaRota.replace(193, 2, "-1");  // a match in progress that has no hand at all
  const std::string cortado = leido.str().substr(0, 300);

  // Copies kept by earlier runs: none, one, all but the last name the folder
  // can give (the longest), and every one of them, when no copy can be kept.
  for (const int guardadas : {0, 1, 998, 999}) {
    for (const std::string& bytes : {conPartidaRota, cortado}) {
      const auto base = std::string(ArchivoConfiguracion) + SufijoIlegible;
      for (const auto& entrada : fs::directory_iterator(carpeta))
        if (entrada.path().filename().string().rfind(base, 0) == 0) fs::remove(entrada.path());
      for (int n = 1; n <= guardadas; ++n)
        std::ofstream(carpeta / (n == 1 ? base : base + std::to_string(n)), std::ios::binary) << "x";
      std::ofstream(carpeta / ArchivoConfiguracion, std::ios::binary) << bytes;

      InterfazGrabadora otraUi;
      Juego otro{otraUi, reloj};
      otro.RutaDatos = juego.RutaDatos;
      CargaConfiguracion(otro);
      ASSERT_EQ(otraUi.mensajes.size(), 1u);
      const auto& aviso = otraUi.mensajes[0];
      const std::string nombre = guardadas == 999 ? std::string()
                                 : guardadas == 0 ? base
                                                  : base + std::to_string(guardadas + 1);
      if (nombre.empty())
        EXPECT_NE(aviso.texto.find("No se ha podido guardar aparte"), std::string::npos) << aviso.texto;
      else
        EXPECT_EQ(aviso.texto.substr(aviso.texto.size() - nombre.size()), nombre) << aviso.texto;

      CabeEnSuCuadro(otro, aviso);
    }
  }

  // A file the user may not read, moved aside under each kind of name or left
  // where it is; a folder (-1) and a FIFO (-2) in the file's place; a file
  // that can be read but not replaced (-3), told at the write after the load.
  // Permissions do not stop root, so the load runs as a user without special
  // rights.
  const auto base = std::string(ArchivoConfiguracion) + SufijoIlegible;
  for (const int guardadas : {0, 1, 998, 999, -1, -2, -3}) {
    fs::remove_all(carpeta);
    fs::create_directories(carpeta / "datos");
    for (int n = 1; n <= guardadas; ++n)
      std::ofstream(carpeta / "datos" / (n == 1 ? base : base + std::to_string(n)), std::ios::binary) << "x";
    if (guardadas == -1) {
      fs::create_directory(carpeta / "datos" / ArchivoConfiguracion);
    } else if (guardadas == -2) {
      ASSERT_EQ(::mkfifo((carpeta / "datos" / ArchivoConfiguracion).c_str(), 0666), 0);
    } else {
      std::ofstream(carpeta / "datos" / ArchivoConfiguracion, std::ios::binary) << leido.str();
      if (guardadas >= 0) fs::permissions(carpeta / "datos" / ArchivoConfiguracion, fs::perms::none);
    }
    EntregaAlUsuario(carpeta);
    if (guardadas == -3) fs::permissions(carpeta / "datos", fs::perms::owner_read | fs::perms::owner_exec);
    const auto hijo = EjecutaComoUsuario(carpeta, [&reloj] {
      InterfazGrabadora otraUi;
      Juego otro{otraUi, reloj};
      otro.RutaDatos = "datos/";
      CargaConfiguracion(otro);
      GuardaConfiguracion(otro);
      return EmpaquetaMensajes(otraUi.mensajes);
    }, std::chrono::seconds(10));
    fs::permissions(carpeta / "datos", fs::perms::owner_all);
    ASSERT_TRUE(hijo.ejecutado) << hijo.salida;
    const auto avisos = DesempaquetaMensajes(hijo.salida);
    ASSERT_EQ(avisos.size(), 1u) << guardadas;
    EXPECT_EQ(avisos[0].texto.find("CID ERROR"), std::string::npos) << avisos[0].texto;
    CabeEnSuCuadro(juego, avisos[0]);
  }
  fs::remove_all(carpeta);
}

// The boxes about a settings file behind links that cannot be written
// through, at the start and at a write later in the run, name where the links
// lead on lines of their own and hold it all in the lines they ask for,
// whatever the path: short, long, of the widest letters, accented, or one
// name longer than a line; a path longer than a few lines is named by its
// first line and its last ones.
TEST(AvisoConfiguracion, LosAvisosDeUnEnlaceCabenEnSusLineas) {
  const fs::path carpeta = fs::temp_directory_path() / ("quirvano_aviso_enlace_" + std::to_string(::getpid()));
  RelojFalso reloj;
  const std::vector<std::string> destinos = {
      "a", "WWWWWWWWWWWWWWWWWWWWWW/MMMMMMMMMMMMMMMMMMMMM/@@@@@@@@@@@@@@@@@@/ajustes.ini",
      "Configuración de Begoña/ñandú/ajustes.ini", std::string(70, 'W') + "/ajustes.ini"};
  // How each case breaks a link to `lejos` / "ajustes.ini" that worked at
  // the start; the same made before the start breaks it there.
  const struct {
    const char* que;
    void (*rompe)(const fs::path& lejos);
  } casos[] = {
      {"no folder", [](const fs::path& lejos) { fs::remove_all(lejos); }},
      {"a folder", [](const fs::path& lejos) {
         fs::remove(lejos / "ajustes.ini");
         fs::create_directory(lejos / "ajustes.ini");
       }},
      {"a FIFO", [](const fs::path& lejos) {
         fs::remove(lejos / "ajustes.ini");
         ASSERT_EQ(::mkfifo((lejos / "ajustes.ini").c_str(), 0666), 0);
       }},
      {"a loop", [](const fs::path& lejos) {
         fs::remove(lejos / "ajustes.ini");
         fs::create_symlink("ajustes.ini", lejos / "ajustes.ini");
       }},
  };
  for (const std::string& destino : destinos) {
    for (const auto& caso : casos) {
      for (const bool alEmpezar : {true, false}) {
        SCOPED_TRACE(destino + ", " + caso.que + (alEmpezar ? ", at the start" : ", later"));
        fs::remove_all(carpeta);
        const fs::path lejos = carpeta / destino;
        fs::create_directories(lejos);
        {
          InterfazGrabadora primeraUi;
          Juego primero{primeraUi, reloj};
          AsignaValoresIniciales(primero);
          primero.RutaDatos = lejos.string() + "/";
          ASSERT_TRUE(GuardaConfiguracion(primero));
          fs::rename(lejos / ArchivoConfiguracion, lejos / "ajustes.ini");
        }
        fs::create_symlink(lejos / "ajustes.ini", carpeta / ArchivoConfiguracion);
        if (alEmpezar) caso.rompe(lejos);

        InterfazGrabadora ui;
        Juego juego{ui, reloj};
        juego.RutaDatos = carpeta.string() + "/";
        CargaConfiguracion(juego);
        if (!alEmpezar) {
          ASSERT_TRUE(ui.mensajes.empty()) << ui.mensajes[0].texto;
          caso.rompe(lejos);
          EXPECT_FALSE(GuardaConfiguracion(juego));
        }
        ASSERT_EQ(ui.mensajes.size(), 1u);
        const auto& aviso = ui.mensajes[0];
        EXPECT_EQ(aviso.titulo, alEmpezar ? "Error en la carga de datos iniciales" : "Error al guardar los datos");
        EXPECT_EQ(aviso.texto.rfind("El fichero de inicialización QUIRV34.INI es un enlace a:\r\n", 0), 0u)
            << aviso.texto;
        NombraElDestino(aviso.texto, (lejos / "ajustes.ini").string());
        CabeEnSuCuadro(juego, aviso);
      }
    }
  }

  // A link, in a folder that cannot take a new file, to a file not made yet
  // or to a damaged one (a damaged match, a file of the first line alone, one
  // cut short in it whose settings cannot be read either), told at the start
  // with the write's reason and, for a damaged file, that it is kept aside
  // beside the link. The user meets it from the data folder itself, so that
  // a short destination takes a single line: in a folder the user may not
  // write in and, where the tests can mount a disk, on a full one and on a
  // read-only one.
  std::string ajustes;
  {
    InterfazGrabadora otraUi;
    Juego otro{otraUi, reloj};
    AsignaValoresIniciales(otro);
    otro.RutaDatos = carpeta.string() + "/";
    fs::remove_all(carpeta);
    fs::create_directories(carpeta);
    ASSERT_TRUE(GuardaConfiguracion(otro));
    std::stringstream leido;
    leido << std::ifstream(carpeta / ArchivoConfiguracion, std::ios::binary).rdbuf();
    ajustes = leido.str();
  }
  std::string conPartidaRota = ajustes;
  conPartidaRota.replace(193, 2, "-1");
  const std::vector<std::optional<std::string>> contenidos = {
      std::nullopt, conPartidaRota, ajustes.substr(0, ajustes.find('\n') + 1), ajustes.substr(0, 300)};
  enum class Sitio { SinPermiso, Lleno, SoloLectura };
  const struct {
    Sitio sitio;
    const char* motivo;
  } sitios[] = {
      {Sitio::SinPermiso, "porque no hay permiso para reemplazarlo"},
      {Sitio::Lleno, "porque el disco está lleno"},
      {Sitio::SoloLectura, "porque está en un disco de sólo lectura"},
  };
  const std::string apartado =
      std::string("\r\nEl fichero dañado se guarda aparte, junto al enlace, con el nombre:\r\n") +
      ArchivoConfiguracion + SufijoIlegible;
  InterfazGrabadora medidaUi;
  Juego medida{medidaUi, reloj};
  for (const std::string& destino : destinos)
    for (const auto& contenido : contenidos)
      for (const auto& sitio : sitios) {
        SCOPED_TRACE(destino + ", " + sitio.motivo + (contenido ? ", damaged" : ""));
        fs::remove_all(carpeta);
        const fs::path lejos = carpeta / destino;
        fs::create_directories(lejos);
        fs::create_symlink(fs::path(destino) / "ajustes.ini", carpeta / ArchivoConfiguracion);
        std::optional<DiscoLleno> disco;
        // Only root can mount a disk.
        if (sitio.sitio != Sitio::SinPermiso && !disco.emplace(lejos).Montado()) continue;
        if (contenido) std::ofstream(lejos / "ajustes.ini", std::ios::binary) << *contenido;
        EntregaAlUsuario(carpeta);
        switch (sitio.sitio) {
          case Sitio::SinPermiso:
            fs::permissions(lejos, fs::perms::owner_read | fs::perms::owner_exec);
            break;
          case Sitio::Lleno: disco->Llena(); break;
          case Sitio::SoloLectura: ASSERT_TRUE(disco->SoloLectura()); break;
        }
        const auto hijo = EjecutaComoUsuario(carpeta, [&reloj] {
          InterfazGrabadora ui;
          Juego juego{ui, reloj};
          juego.RutaDatos = "./";
          CargaConfiguracion(juego);
          return EmpaquetaMensajes(ui.mensajes);
        }, std::chrono::seconds(10));
        if (sitio.sitio == Sitio::SinPermiso) fs::permissions(lejos, fs::perms::owner_all);
        ASSERT_TRUE(hijo.ejecutado) << hijo.salida;
        const auto avisos = DesempaquetaMensajes(hijo.salida);
        ASSERT_EQ(avisos.size(), 1u);
        const auto& aviso = avisos[0];
        EXPECT_EQ(aviso.titulo, "Error en la carga de datos iniciales");
        EXPECT_NE(aviso.texto.find(sitio.motivo), std::string::npos) << aviso.texto;
        NombraElDestino(aviso.texto, fs::path(".") / destino / "ajustes.ini");
        if (contenido) {
          EXPECT_TRUE(aviso.texto.ends_with(apartado)) << aviso.texto;
        }
        CabeEnSuCuadro(medida, aviso);
      }
  fs::remove_all(carpeta);
}

// A link whose destination is 1,000 characters long: every box about it, at
// the start, at a write later in the run and at the exit that could not keep
// a postponed match, shown by the table as the game shows it, stays on the
// 800 x 600 screen with its title, its whole reason and its button, and
// names the destination by its first and last lines.
TEST(AvisoConfiguracion, UnDestinoDeMilLetrasCabeEnLaPantalla) {
  const fs::path carpeta = fs::temp_directory_path() / ("quirvano_aviso_mil_" + std::to_string(::getpid()));
  fs::remove_all(carpeta);
  fs::create_directories(carpeta);
  std::string destino = carpeta.string() + "/ajustes";
  for (int n = 0; destino.size() < 970; ++n) destino += "/subcarpeta_" + std::to_string(n);
  destino += "/" + std::string(1000 - destino.size() - 5, 'z') + ".ini";
  ASSERT_EQ(destino.size(), 1000u);
  fs::create_directories(fs::path(destino).parent_path());
  fs::create_symlink(destino, carpeta / ArchivoConfiguracion);

  MesaDePrueba m;
  m.ui.MuestraMesa();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&m.mesa()));
  Juego& juego = m.juego;
  juego.RutaDatos = carpeta.string() + "/";
  std::vector<std::string> vistos;
  QTimer vigia;
  QObject::connect(&vigia, &QTimer::timeout, [&] {
    QWidget* cuadro = QApplication::activeModalWidget();
    if (cuadro == nullptr) return;
    const auto* titulo = cuadro->findChild<QLabel*>(QStringLiteral("Tex_Titulo"));
    const auto* texto = cuadro->findChild<QLabel*>(QStringLiteral("Tex_Mensaje"));
    const auto* boton = cuadro->findChild<QWidget*>(QStringLiteral("Pic_BotSalir"));
    if (titulo == nullptr || texto == nullptr || boton == nullptr) {
      ADD_FAILURE() << "not a message box";
      QTest::keyClick(cuadro, Qt::Key_Escape);
      return;
    }
    vistos.push_back(titulo->text().toStdString());
    EXPECT_TRUE(QRect(0, 0, 800, 600).contains(cuadro->geometry())) << vistos.back();
    for (const QWidget* parte : std::initializer_list<const QWidget*>{titulo, texto, boton})
      EXPECT_TRUE(cuadro->rect().contains(parte->geometry())) << parte->objectName().toStdString();
    EXPECT_TRUE(boton->isVisible());
    TextoCabe(*cuadro);
    const std::string dicho = texto->text().toStdString();
    EXPECT_NE(dicho.find("\n…\n"), std::string::npos) << dicho;
    NombraElDestino(dicho, destino);
    QTest::keyClick(cuadro, Qt::Key_Return);
  });
  vigia.start(1);

  CargaConfiguracion(juego);
  ASSERT_TRUE(fs::exists(destino)) << "the link worked at the start";
  fs::remove_all(carpeta / "ajustes");
  EXPECT_FALSE(GuardaConfiguracion(juego));
  EXPECT_FALSE(GuardaPartidaPospuesta(juego));
  CargaConfiguracion(juego);
  std::vector<std::string> esperados = {"Error al guardar los datos", "Error al guardar los datos",
                                        "Error en la carga de datos iniciales"};
  // A damaged match there, on a full disk where the tests can mount one.
  {
    const DiscoLleno disco(fs::path(destino).parent_path());
    if (disco.Montado()) {
      InterfazGrabadora otraUi;
      Juego otro{otraUi, *juego.reloj};
      AsignaValoresIniciales(otro);
      CodificaSituacion(otro);
      std::string dannado = FormaArchivoEstado(otro);
      dannado.replace(193, 2, "-1");
      std::ofstream(destino, std::ios::binary) << dannado;
      disco.Llena();
      CargaConfiguracion(juego);
      esperados.push_back("Error en la carga de datos iniciales");
    }
  }
  vigia.stop();
  m.mesa().hide();
  EXPECT_EQ(vistos, esperados);
  fs::remove_all(carpeta);
}

// The box of a full history and the one of settings in the program's folder
// too large to take along hold their texts in the lines they ask for.
TEST(AvisoConfiguracion, LosAvisosDeHistoricoLlenoYAjustesEnormesCaben) {
  const fs::path carpeta = fs::temp_directory_path() / ("quirvano_aviso_lleno_" + std::to_string(::getpid()));
  fs::remove_all(carpeta);
  fs::create_directories(carpeta / "programa" / "ZKTW.WRK");
  fs::create_directories(carpeta / "usuario");
  RelojFalso reloj;
  InterfazGrabadora ui;
  Juego juego{ui, reloj};
  AsignaValoresIniciales(juego);
  juego.CarpetaPrograma = (carpeta / "programa").string();
  juego.RutaDatos = juego.CarpetaPrograma + "/";
  std::ofstream(carpeta / "programa" / ArchivoHistorico, std::ios::binary)
      << std::string(LargoMaximoHistorico - LargoMaximoHistorico % LargoResultadoPartida, ' ');
  EXPECT_FALSE(AnadeResultadoPartida(juego));
  std::ofstream(carpeta / "programa" / ArchivoConfiguracion, std::ios::binary) << "\"";
  fs::resize_file(carpeta / "programa" / ArchivoConfiguracion, LargoMaximoArchivoEstado + 1);
  juego.CarpetaWindows = (carpeta / "usuario").string() + "/";
  CompruebaEscritura(juego);
  LlevaArchivosDelPrograma(juego);
  ASSERT_EQ(ui.mensajes.size(), 2u);
  for (const auto& aviso : ui.mensajes) CabeEnSuCuadro(juego, aviso);
  fs::remove_all(carpeta);
}

}  // namespace
}  // namespace quirvano::prueba
