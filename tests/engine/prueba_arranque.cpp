#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "engine/arranque.h"
#include "engine/bucle_partida.h"
#include "records/historial.h"
#include "state/archivos_estado.h"
#include "state/valores_iniciales.h"
#include "support/como_usuario.h"
#include "support/disco_lleno.h"
#include "support/memoria_proceso.h"
#include "support/interfaz_grabadora.h"
#include "support/reloj_falso.h"

namespace quirvano {
namespace {

namespace fs = std::filesystem;

class InterfazPantalla : public prueba::InterfazGrabadora {
 public:
  int ancho = 800, alto = 600, ppp = 96;
  int AnchoPantallaSistema() override { return ancho; }
  int AltoPantallaSistema() override { return alto; }
  int PuntosPorPulgada() override { return ppp; }
  ResultadoCambioPantalla cambio = ResultadoCambioPantalla::Fallo;
  ResultadoCambioPantalla CambiaResolucion800x600() override { return cambio; }
};

class Arranque : public ::testing::Test {
 protected:
  InterfazPantalla ui;
  prueba::RelojFalso reloj;
  Juego juego{ui, reloj};
  fs::path carpeta;

  void SetUp() override {
    carpeta = fs::temp_directory_path() /
              ("quirvano_arranque_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
               "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(carpeta);
    fs::create_directories(carpeta / "programa");
    fs::create_directories(carpeta / "usuario");
    juego.CarpetaPrograma = (carpeta / "programa").string();
    juego.CarpetaWindows = (carpeta / "usuario").string() + "/";
  }
  void TearDown() override {
    std::error_code e;
    fs::permissions(carpeta / "programa", fs::perms::owner_all, e);
    fs::remove_all(carpeta, e);
  }
};

TEST_F(Arranque, OrdenDeLosPasosEnUnaPantallaNormal) {
  ASSERT_TRUE(Main(juego));
  const char* orden[] = {"MuestraCareta", "CargaMesa",   "PreparaGrabadora", "DisponeMesa",
                         "DisponeAnalisis", "PreparaFondoMesa", "DibujaMarcador", "CierraCareta",
                         "MuestraMesa", "MuestraMensaje QUIRVANO 3.4"};
  int anterior = -1;
  for (const char* paso : orden) {
    const int posicion = ui.Posicion(paso);
    ASSERT_GE(posicion, 0) << paso;
    EXPECT_GT(posicion, anterior) << paso << " out of order";
    anterior = posicion;
  }
  ASSERT_EQ(ui.mensajes.size(), 1u) << "an 800-pixel screen asks nothing and 96 dpi warns nothing";
  EXPECT_EQ(ui.mensajes[0].ayuda, 1020);
  EXPECT_EQ(ui.mensajes[0].lineas, 3);
  EXPECT_EQ(juego.RutaDatos, juego.CarpetaPrograma + "/") << "a writable program folder is kept";
  EXPECT_EQ(juego.tablas.SignoSentido, 1);
  EXPECT_EQ(juego.partida.PartidaEnCurso, Falso);
}

TEST_F(Arranque, LetraGrandeAvisa) {
  ui.ppp = 120;
  ASSERT_TRUE(Main(juego));
  ASSERT_EQ(ui.mensajes.size(), 2u);
  EXPECT_EQ(ui.mensajes[1].titulo, "Tamaño de letra");
  EXPECT_EQ(ui.mensajes[1].lineas, 12);
}

TEST_F(Arranque, PantallaPequenaRechazadaTerminaSinLeerNada) {
  ui.ancho = 640;
  ui.alto = 480;
  ui.respuestas = {0};
  EXPECT_FALSE(Main(juego));
  ASSERT_EQ(ui.mensajes.size(), 1u);
  EXPECT_EQ(ui.mensajes[0].titulo, "Resolución de pantalla");
  EXPECT_NE(ui.mensajes[0].texto.find("(640x480)"), std::string::npos);
  EXPECT_EQ(ui.mensajes[0].tipo, 2);
  EXPECT_EQ(ui.mensajes[0].ayuda, 1040);
  EXPECT_EQ(juego.disp.AnchoMesa, 640) << "preset so that the box can place itself";
  EXPECT_EQ(ui.Posicion("CargaMesa"), -1);
}

TEST_F(Arranque, PantallaPequenaAceptadaSigueConElAvisoDeFallo) {
  ui.ancho = 640;
  ui.respuestas = {-1};
  EXPECT_TRUE(Main(juego));
  ASSERT_GE(ui.mensajes.size(), 2u);
  EXPECT_EQ(ui.mensajes[1].titulo, "Cambio de resolución de pantalla");
  EXPECT_EQ(ui.mensajes[1].texto, "No se puede cambiar la resolución de la pantalla.");
  EXPECT_GE(ui.Posicion("CargaMesa"), 0);
}

TEST_F(Arranque, CadaResultadoDelCambioDePantallaTieneSuAvisoYSigue) {
  const struct {
    ResultadoCambioPantalla resultado;
    const char* texto;
  } casos[] = {
      {ResultadoCambioPantalla::Exito, "Se ha cambiado con éxito la resolución de la pantalla a 800x600."},
      {ResultadoCambioPantalla::ReinicioNecesario,
       "Necesita reiniciar el equipo para que los cambios tengan efecto."},
      {ResultadoCambioPantalla::Fallo, "No se puede cambiar la resolución de la pantalla."},
      {ResultadoCambioPantalla::NoAplicado,
       "No se ha podido realizar el cambio de resolución de la pantalla. Inténtelo de forma manual."},
  };
  for (const auto& c : casos) {
    InterfazPantalla pantalla;
    pantalla.ancho = 640;
    pantalla.alto = 480;
    pantalla.respuestas = {-1};
    pantalla.cambio = c.resultado;
    Juego otro{pantalla, reloj};
    otro.CarpetaPrograma = juego.CarpetaPrograma;
    otro.CarpetaWindows = juego.CarpetaWindows;
    ASSERT_TRUE(Main(otro)) << c.texto;
    ASSERT_GE(pantalla.mensajes.size(), 2u) << c.texto;
    EXPECT_EQ(pantalla.mensajes[1].titulo, "Cambio de resolución de pantalla");
    EXPECT_EQ(pantalla.mensajes[1].texto, c.texto);
    EXPECT_EQ(pantalla.mensajes[1].lineas, 2);
    EXPECT_EQ(pantalla.mensajes[1].tipo, 1);
    EXPECT_GE(pantalla.Posicion("CargaMesa"), 0) << "start-up goes on: " << c.texto;
  }
}

TEST_F(Arranque, ManoPendienteSinPartidaSeRedibujaPeroNoSeJuega) {
  // What a settings file holding a hand but no match leaves behind.
  juego.partida.ManoEnCurso = Cierto;
  juego.partida.NumJugada = 5;
  juego.partida.JugadorTurno = 2;
  ASSERT_TRUE(Main(juego));
  EXPECT_GT(ui.Posicion("RestauraMesa"), ui.Posicion("MuestraMensaje QUIRVANO 3.4"));
  ASSERT_EQ(ui.mensajes.size(), 2u);
  EXPECT_EQ(ui.mensajes[1].titulo, "Continuar la partida anterior");
  EXPECT_EQ(ui.mensajes[1].lineas, 2);
  EXPECT_EQ(juego.partida.NumJugada, 4) << "the turn loop's first step advances it again";
  EXPECT_EQ(juego.partida.JugadorTurno, 1);
  EXPECT_EQ(ui.llamadasEventos, 0) << "no turn loop runs without a match";
}

TEST_F(Arranque, ElPrimerNumeroDePartidaEnRedSaleDeLaHoraDelArranque) {
  // A session started at another moment of the day, its millisecond counter
  // running the same way: the administrator's first match gets its number.
  const auto numeroDePartida = [this](int64_t hora) {
    InterfazPantalla pantalla;
    prueba::RelojFalso horaDelDia;
    horaDelDia.CambiaHoraDelDia(hora);
    Juego sesion{pantalla, horaDelDia};
    sesion.CarpetaPrograma = juego.CarpetaPrograma;
    sesion.CarpetaWindows = juego.CarpetaWindows;
    EXPECT_TRUE(Main(sesion));
    sesion.cfg.JuegoEnRed = Cierto;
    sesion.cfg.ModoRed = 1;
    pantalla.accionPorDefecto = [&sesion] { sesion.partida.PartidaEnCurso = Falso; };
    ComienzaPartida(sesion);
    return sesion.partida.IdPartidaRed;
  };
  const std::string primero = numeroDePartida(0);
  ASSERT_EQ(primero.size(), 4u);
  EXPECT_EQ(numeroDePartida(0), primero);
  EXPECT_NE(numeroDePartida(1), primero);
  EXPECT_NE(numeroDePartida(7200000), primero);
}

TEST(TextoResolucion, CifrasAlineadasEnTres) {
  EXPECT_NE(TextoResolucion(64, 48).find("( 64x 48)"), std::string::npos);
  EXPECT_NE(TextoResolucion(1024, 768).find("(1024x768)"), std::string::npos);
}

TEST_F(Arranque, CarpetaSinPermisoPasaALaDelUsuarioYCopiaLosArchivos) {
  std::ofstream(carpeta / "programa" / "QUIRV34.INI") << "ini";
  std::ofstream(carpeta / "programa" / "QUIRV34.HIS") << "his";
  // A folder in the probe's place makes the probe fail even for root.
  fs::create_directory(carpeta / "programa" / "ZKTW.WRK");
  ASSERT_TRUE(Main(juego));
  EXPECT_EQ(juego.RutaDatos, juego.CarpetaWindows + "Temp/Qvb/");
  EXPECT_TRUE(fs::exists(juego.RutaDatos + "QUIRV34.INI"));
  EXPECT_TRUE(fs::exists(juego.RutaDatos + "QUIRV34.HIS"));

  // A later run finds its settings there and copies nothing again.
  std::ofstream(carpeta / "programa" / "QUIRV34.HIS") << "nuevo";
  fs::remove(juego.RutaDatos + "QUIRV34.HIS");
  ASSERT_TRUE(Main(juego));
  EXPECT_FALSE(fs::exists(juego.RutaDatos + "QUIRV34.HIS"));
}

// A file far larger than any history is no history to take along: the new
// folder starts without one, and the file stays as it was.
TEST_F(Arranque, UnHistoricoEnormeNoSeLlevaALaCarpetaDelUsuario) {
  std::ofstream(carpeta / "programa" / "QUIRV34.INI") << "ini";
  std::ofstream(carpeta / "programa" / "QUIRV34.HIS") << "his";
  fs::resize_file(carpeta / "programa" / "QUIRV34.HIS", 64u << 20);
  fs::create_directory(carpeta / "programa" / "ZKTW.WRK");
  ASSERT_TRUE(Main(juego));
  EXPECT_EQ(juego.RutaDatos, juego.CarpetaWindows + "Temp/Qvb/");
  EXPECT_TRUE(fs::exists(juego.RutaDatos + "QUIRV34.INI"));
  EXPECT_FALSE(fs::exists(juego.RutaDatos + "QUIRV34.HIS"));
  EXPECT_EQ(fs::file_size(carpeta / "programa" / "QUIRV34.HIS"), 64u << 20);
}

// Settings in the program's folder far larger than any settings file, met
// as the game moves to the user's folder: they are read no further than any
// settings file, the start says they cannot be read, and nothing of them is
// copied; the new folder starts with the defaults, at once.
TEST_F(Arranque, UnosAjustesEnormesNoSeLlevanALaCarpetaDelUsuario) {
  std::ofstream(carpeta / "programa" / "QUIRV34.INI") << "\"";
  fs::resize_file(carpeta / "programa" / "QUIRV34.INI", 1ull << 30);
  fs::create_directory(carpeta / "programa" / "ZKTW.WRK");
  const double memoria = prueba::MegasDelProceso("VmRSS:");
  prueba::EmpiezaPico();
  const auto inicio = std::chrono::steady_clock::now();
  ASSERT_TRUE(Main(juego));
  const double segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
  EXPECT_LT(segundos, 2.0);
  EXPECT_LT(prueba::MegasDelProceso("VmHWM:") - memoria, 32.0) << "MB";
  EXPECT_EQ(juego.RutaDatos, juego.CarpetaWindows + "Temp/Qvb/");
  ASSERT_EQ(ui.mensajes.size(), 2u);
  EXPECT_EQ(ui.mensajes[0].titulo, "Error en la carga de datos iniciales");
  EXPECT_EQ(ui.mensajes[0].texto,
            "El fichero de inicialización QUIRV34.INI de la carpeta del programa está dañado y no se puede "
            "leer, por lo que no se lleva a la carpeta de datos. El juego empieza con los valores iniciales.");
  EXPECT_EQ(ui.mensajes[1].titulo, "QUIRVANO 3.4");
  EXPECT_EQ(juego.cfg.Velocidad, 50);
  std::set<std::string> nuevos;
  for (const auto& entrada : fs::directory_iterator(juego.RutaDatos)) nuevos.insert(entrada.path().filename());
  EXPECT_EQ(nuevos, std::set<std::string>{ArchivoConfiguracion});
  EXPECT_LT(fs::file_size(juego.RutaDatos + ArchivoConfiguracion), 4096u) << "the defaults";
  EXPECT_EQ(fs::file_size(carpeta / "programa" / "QUIRV34.INI"), 1ull << 30) << "left as it was";
}

// Every file under a folder and its bytes.
std::map<std::string, std::string> Contenido(const fs::path& carpeta) {
  std::map<std::string, std::string> contenido;
  for (const auto& entrada : fs::recursive_directory_iterator(carpeta)) {
    if (!entrada.is_regular_file()) continue;
    std::stringstream bytes;
    bytes << std::ifstream(entrada.path(), std::ios::binary).rdbuf();
    contenido[fs::relative(entrada.path(), carpeta).string()] = bytes.str();
  }
  return contenido;
}

// The hold is asked for the folder the run settles on, the program's or the
// user's; where another copy holds it, the start says so and ends before it
// writes or removes anything: no leftover clean-up (the other copy's write may
// be under way), no settings taken along to the user's folder, no settings
// made. A hold that cannot be made stops nothing.
TEST_F(Arranque, LaCarpetaDeOtraCopiaNoSeTocaYLaQueNoSeRetieneSigue) {
  struct Caso {
    const char* nombre;
    bool programaEscribible;
    EstadoRetencion retencion;
    bool sigue;
  };
  const Caso casos[] = {
      {"program folder held", true, EstadoRetencion::Retenida, true},
      {"program folder of another copy", true, EstadoRetencion::OtraCopia, false},
      {"user's folder of another copy", false, EstadoRetencion::OtraCopia, false},
      {"user's folder that takes no hold", false, EstadoRetencion::SinRetencion, true},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    fs::remove_all(carpeta);
    fs::create_directories(carpeta / "programa");
    fs::create_directories(carpeta / "usuario");
    std::ofstream(carpeta / "programa" / "QUIRV34.INI") << "ini";
    std::ofstream(carpeta / "programa" / "QUIRV34.HIS") << "his";
    std::ofstream(carpeta / "programa" / "QUIRV34.INI.tmpA1b2C3") << "a medio escribir";
    if (!caso.programaEscribible) fs::create_directory(carpeta / "programa" / "ZKTW.WRK");
    const auto antes = Contenido(carpeta);
    InterfazPantalla otraUi;
    otraUi.retencion = caso.retencion;
    Juego sesion{otraUi, reloj};
    sesion.CarpetaPrograma = juego.CarpetaPrograma;
    sesion.CarpetaWindows = juego.CarpetaWindows;

    EXPECT_EQ(Main(sesion), caso.sigue);
    const std::string usada =
        caso.programaEscribible ? sesion.CarpetaPrograma + "/" : sesion.CarpetaWindows + "Temp/Qvb/";
    EXPECT_EQ(sesion.RutaDatos, usada);
    EXPECT_EQ(otraUi.Cuenta("RetieneCarpetaDatos "), 1);
    EXPECT_GE(otraUi.Posicion("RetieneCarpetaDatos " + usada), 0);
    if (caso.sigue) {
      EXPECT_GT(otraUi.Posicion("CargaMesa"), otraUi.Posicion("RetieneCarpetaDatos "));
      continue;
    }
    ASSERT_EQ(otraUi.mensajes.size(), 1u);
    EXPECT_EQ(otraUi.mensajes[0].titulo, "QUIRVANO ya está en marcha");
    EXPECT_EQ(otraUi.mensajes[0].tipo, 1) << "one button, which ends the copy";
    EXPECT_EQ(otraUi.mensajes[0].ayuda, 0);
    EXPECT_EQ(otraUi.Posicion("CargaMesa"), -1);
    EXPECT_EQ(Contenido(carpeta), antes);
  }
}

}  // namespace
}  // namespace quirvano

namespace quirvano {
namespace {

// The start-up as a user without special rights meets it, with real files in
// the program's folder. Each start runs in a process of that user; it also
// makes a turn's write and the exit's write, as the run would.
class ArranqueComoUsuario : public Arranque {
 protected:
  struct Inicio {
    bool ejecutado = false;
    std::string motivo;
    std::vector<prueba::MensajeMostrado> avisos;  // every box but the greeting
    int avisosTrasEscribir = 0;                   // boxes shown by the writes after the start
    int velocidad = 0;
    std::string jugador1;
  };

  fs::path Programa() const { return carpeta / "programa"; }

  // A settings file that is not the defaults, as a real run writes it.
  std::string AjustesPropios() {
    prueba::InterfazGrabadora otraUi;
    Juego otro{otraUi, reloj};
    AsignaValoresIniciales(otro);
    otro.cfg.Velocidad = 33;
    otro.cfg.NombreJugador[1] = "Ramón";
    otro.RutaDatos = Programa().string() + "/";
    EXPECT_TRUE(GuardaConfiguracion(otro));
    return Lee(Programa() / ArchivoConfiguracion);
  }

  // The history of `partidas` matches played with `jugador1` in the first
  // seat, as the game's own writer keeps it.
  std::string Historico(int partidas, const std::string& jugador1) {
    const fs::path escritos = carpeta / "escritos";
    fs::create_directories(escritos);
    prueba::InterfazGrabadora otraUi;
    Juego otro{otraUi, reloj};
    AsignaValoresIniciales(otro);
    otro.cfg.NombreJugador[1] = jugador1;
    otro.partida.GanadorMano = 1;
    otro.RutaDatos = escritos.string() + "/";
    for (int n = 0; n < partidas; ++n) EXPECT_TRUE(AnadeResultadoPartida(otro));
    const std::string bytes = Lee(escritos / ArchivoHistorico);
    fs::remove_all(escritos);
    return bytes;
  }

  static std::string Lee(const fs::path& ruta) {
    std::ifstream entrada(ruta, std::ios::binary);
    std::stringstream contenido;
    contenido << entrada.rdbuf();
    return contenido.str();
  }

  // The test, unlike the player, reads a file whose permissions refuse it.
  static std::string LeeVedado(const fs::path& ruta) {
    fs::permissions(ruta, fs::perms::owner_read, fs::perm_options::add);
    return Lee(ruta);
  }

  Inicio Arranca() {
    prueba::EntregaAlUsuario(carpeta);
    return ArrancaSinEntregar();
  }

  // A start still running after a few seconds is held for ever, as on a
  // file that makes it wait: it is killed and reported as not run.
  Inicio ArrancaSinEntregar() {
    const auto hijo = prueba::EjecutaComoUsuario(carpeta, [] {
      InterfazPantalla pantalla;
      prueba::RelojFalso relojHijo;
      Juego sesion{pantalla, relojHijo};
      sesion.CarpetaPrograma = "programa";
      sesion.CarpetaWindows = "usuario/";
      if (!Main(sesion)) return std::string("Main refused to start");
      const auto mostrados = pantalla.mensajes.size();
      GuardaTurno(sesion);
      GuardaConfiguracion(sesion);
      return prueba::EmpaquetaMensajes(pantalla.mensajes) + '\x1d' +
             std::to_string(pantalla.mensajes.size() - mostrados) + '\x1d' +
             std::to_string(sesion.cfg.Velocidad) + '\x1d' + sesion.cfg.NombreJugador[1];
    }, std::chrono::seconds(10));
    Inicio inicio;
    inicio.ejecutado = hijo.ejecutado;
    inicio.motivo = hijo.salida;
    const auto corte1 = hijo.salida.find('\x1d');
    const auto corte2 = hijo.salida.find('\x1d', corte1 + 1);
    const auto corte3 = hijo.salida.find('\x1d', corte2 + 1);
    if (!hijo.ejecutado || corte3 == std::string::npos) {
      inicio.ejecutado = false;
      return inicio;
    }
    for (auto& m : prueba::DesempaquetaMensajes(hijo.salida.substr(0, corte1)))
      if (m.titulo != "QUIRVANO 3.4") inicio.avisos.push_back(m);
    inicio.avisosTrasEscribir = std::stoi(hijo.salida.substr(corte1 + 1, corte2 - corte1 - 1));
    inicio.velocidad = std::stoi(hijo.salida.substr(corte2 + 1, corte3 - corte2 - 1));
    inicio.jugador1 = hijo.salida.substr(corte3 + 1);
    return inicio;
  }

  // The start ran and showed one box, the settings-loading one, which speaks
  // Spanish to the user rather than giving only an error number.
  void UnAvisoDeCarga(const Inicio& inicio) {
    ASSERT_TRUE(inicio.ejecutado) << inicio.motivo;
    ASSERT_EQ(inicio.avisos.size(), 1u);
    EXPECT_EQ(inicio.avisos[0].titulo, "Error en la carga de datos iniciales");
    EXPECT_EQ(inicio.avisos[0].texto.find("CID ERROR"), std::string::npos) << inicio.avisos[0].texto;
  }

  // A real write of the settings killed part-way, before its rename: the
  // file-size limit kills the writer in the middle of its temporary file.
  void MataUnaEscrituraDeLosAjustes() {
    prueba::EntregaAlUsuario(carpeta);
    prueba::EjecutaComoUsuario(carpeta, [] {
      const rlimit sinVolcado{0, 0}, limite{64, 64};
      ::setrlimit(RLIMIT_CORE, &sinVolcado);
      ::setrlimit(RLIMIT_FSIZE, &limite);
      std::signal(SIGXFSZ, SIG_DFL);
      prueba::InterfazGrabadora pantalla;
      prueba::RelojFalso relojHijo;
      Juego sesion{pantalla, relojHijo};
      AsignaValoresIniciales(sesion);
      sesion.RutaDatos = "programa/";
      GuardaConfiguracion(sesion);
      return std::string("the write was not killed");
    });
  }

  // The names in the program's folder.
  std::set<std::string> Archivos() {
    std::set<std::string> nombres;
    for (const auto& entrada : fs::directory_iterator(Programa())) nombres.insert(entrada.path().filename());
    return nombres;
  }

  // Everything under the program's folder, by its path from there; links
  // are not followed.
  std::set<std::string> TodoLoQueHay() {
    std::set<std::string> rutas;
    std::vector<fs::path> pendientes = {Programa()};
    while (!pendientes.empty()) {
      const fs::path carpetaActual = pendientes.back();
      pendientes.pop_back();
      for (const auto& entrada : fs::directory_iterator(carpetaActual)) {
        rutas.insert(entrada.path().lexically_relative(Programa()));
        if (fs::symlink_status(entrada.path()).type() == fs::file_type::directory)
          pendientes.push_back(entrada.path());
      }
    }
    return rutas;
  }
};

TEST_F(ArranqueComoUsuario, AjustesSinPermisoDeLecturaSeApartanSinPerderse) {
  const std::string bytes = AjustesPropios();
  const std::string base = std::string(ArchivoConfiguracion) + SufijoIlegible;
  const struct {
    int copiasAnteriores;
    std::string aparte;  // empty: no name left, the file must stay as it is
  } casos[] = {{0, base}, {1, base + "2"}, {999, ""}};
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.copiasAnteriores);
    fs::remove_all(Programa());
    fs::create_directories(Programa());
    for (int n = 1; n <= caso.copiasAnteriores; ++n)
      std::ofstream(Programa() / (n == 1 ? base : base + std::to_string(n))) << "anterior";
    std::ofstream(Programa() / ArchivoConfiguracion, std::ios::binary) << bytes;
    fs::permissions(Programa() / ArchivoConfiguracion, fs::perms::none);
    const auto antes = Archivos();

    const Inicio inicio = Arranca();
    ASSERT_NO_FATAL_FAILURE(UnAvisoDeCarga(inicio));
    const auto& aviso = inicio.avisos[0];
    EXPECT_NE(aviso.texto.find("No hay permiso para leer el fichero de inicialización QUIRV34.INI."),
              std::string::npos)
        << aviso.texto;
    EXPECT_EQ(inicio.avisosTrasEscribir, 0);
    EXPECT_EQ(inicio.velocidad, 50) << "the defaults, since nothing could be read";
    for (int n = 1; n <= caso.copiasAnteriores; ++n)
      EXPECT_EQ(Lee(Programa() / (n == 1 ? base : base + std::to_string(n))), "anterior");

    if (caso.aparte.empty()) {
      EXPECT_NE(aviso.texto.find("que se deja como está: los ajustes de esta sesión no se guardarán."),
                std::string::npos)
          << aviso.texto;
      EXPECT_EQ(fs::status(Programa() / ArchivoConfiguracion).permissions(), fs::perms::none);
      EXPECT_EQ(LeeVedado(Programa() / ArchivoConfiguracion), bytes)
          << "neither the start nor a write replaced it";
      EXPECT_EQ(Archivos(), antes);
      continue;
    }
    EXPECT_NE(aviso.texto.find("se guarda aparte con el nombre:\r\n" + caso.aparte), std::string::npos)
        << aviso.texto;
    // What the program wrote in its place it reads back at the next start, silently.
    const Inicio despues = ArrancaSinEntregar();
    ASSERT_TRUE(despues.ejecutado) << despues.motivo;
    EXPECT_TRUE(despues.avisos.empty()) << despues.avisos[0].texto;
    EXPECT_EQ(despues.velocidad, 50);
    EXPECT_EQ(LeeVedado(Programa() / caso.aparte), bytes);
  }
}

TEST_F(ArranqueComoUsuario, AjustesDeOtroUsuarioSeDejanComoEstan) {
  if (!prueba::SomosRoot()) GTEST_SKIP() << "only root can leave a file of another user to the test";
  // A shared folder where everyone may write and only an entry's owner may
  // move or replace it, and a settings file left there by another user.
  const std::string bytes = AjustesPropios();
  prueba::EntregaAlUsuario(carpeta);
  ASSERT_EQ(::chown(Programa().c_str(), 0, 0), 0);
  fs::permissions(Programa(), fs::perms::all | fs::perms::sticky_bit);
  ASSERT_EQ(::chown((Programa() / ArchivoConfiguracion).c_str(), 0, 0), 0);
  fs::permissions(Programa() / ArchivoConfiguracion, fs::perms::owner_read | fs::perms::owner_write);

  const Inicio inicio = ArrancaSinEntregar();
  ASSERT_NO_FATAL_FAILURE(UnAvisoDeCarga(inicio));
  EXPECT_NE(inicio.avisos[0].texto.find("No hay permiso para leer"), std::string::npos);
  EXPECT_NE(inicio.avisos[0].texto.find("se deja como está"), std::string::npos) << inicio.avisos[0].texto;
  EXPECT_EQ(inicio.avisosTrasEscribir, 0);
  EXPECT_EQ(Lee(Programa() / ArchivoConfiguracion), bytes);
  EXPECT_EQ(Archivos(), std::set<std::string>{ArchivoConfiguracion});
}

TEST_F(ArranqueComoUsuario, AjustesDemasiadoGrandesSeApartanComoDannados) {
  const std::string bueno = AjustesPropios();
  const std::string enorme(6u << 20, 'x');
  const std::size_t linea3 = bueno.find('\n', bueno.find('\n') + 1) + 1;
  std::string conPartida = bueno;
  conPartida.replace(193, 2, "-1");  // the settings say a match was left unfinished
  const struct {
    const char* que;
    std::string bytes;
    bool conservaAjustes;
    const char* dice;
  } casos[] = {
      {"third line 6 MB long", bueno.substr(0, linea3) + "\"" + enorme + "\"\r\n", true,
       "El fichero de inicialización QUIRV34.INI está dañado. Se conservan los jugadores, las reglas y las "
       "preferencias."},
      {"third line 6 MB long, a match left", conPartida.substr(0, linea3) + "\"" + enorme + "\"\r\n", true,
       "La partida que no finalizó en la sesión anterior no se puede continuar porque sus datos en QUIRV34.INI "
       "están dañados. Se conservan los jugadores, las reglas y las preferencias."},
      {"first line 6 MB long", "\"" + enorme + "\"\r\n" + bueno, false,
       "El fichero de inicialización QUIRV34.INI está dañado y no se puede leer. El juego empieza con los "
       "valores iniciales."},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.que);
    fs::remove_all(Programa());
    fs::create_directories(Programa());
    std::ofstream(Programa() / ArchivoConfiguracion, std::ios::binary) << caso.bytes;

    const Inicio inicio = Arranca();
    ASSERT_NO_FATAL_FAILURE(UnAvisoDeCarga(inicio));
    const auto& aviso = inicio.avisos[0];
    EXPECT_EQ(aviso.texto.rfind(std::string(caso.dice) + "\r\n", 0), 0u) << aviso.texto;
    EXPECT_NE(aviso.texto.find("El fichero dañado se guarda aparte con el nombre:\r\nQUIRV34.INI.ilegible"),
              std::string::npos)
        << aviso.texto;
    EXPECT_EQ(inicio.velocidad, caso.conservaAjustes ? 33 : 50);
    EXPECT_EQ(inicio.jugador1, caso.conservaAjustes ? "Ramón" : "Jugador1");
    EXPECT_TRUE(Lee(Programa() / "QUIRV34.INI.ilegible") == caso.bytes) << "the whole file is kept";

    const Inicio despues = ArrancaSinEntregar();
    ASSERT_TRUE(despues.ejecutado) << despues.motivo;
    EXPECT_TRUE(despues.avisos.empty()) << despues.avisos[0].texto;
    EXPECT_EQ(despues.velocidad, inicio.velocidad);
    EXPECT_EQ(despues.jugador1, inicio.jugador1);
  }
}

// Something other than a file in the settings file's place: a folder, which
// nothing can replace, or a FIFO, which nobody writes into and whose opening
// for reading would wait for ever. Neither holds the start, and neither is
// replaced by the run's writes.
TEST_F(ArranqueComoUsuario, LoQueNoEsUnFicheroEnLugarDeLosAjustesSeAvisaUnaVez) {
  const struct {
    const char* que;
    std::function<void(const fs::path&)> crea;
    std::string aviso;
    fs::file_type tipo;
  } casos[] = {
      {"folder", [](const fs::path& ruta) { fs::create_directories(ruta / "dentro"); },
       "hay una carpeta con ese nombre, por lo que no se pueden guardar los ajustes ni la partida. El "
       "juego empieza con los valores iniciales. Para que se guarden, borre esa carpeta o cámbiele el nombre.",
       fs::file_type::directory},
      {"FIFO", [](const fs::path& ruta) { ASSERT_EQ(::mkfifo(ruta.c_str(), 0666), 0); },
       "hay un archivo especial con ese nombre, por lo que no se pueden guardar los ajustes ni la partida. "
       "El juego empieza con los valores iniciales. Para que se guarden, borre ese archivo o cámbiele el "
       "nombre.",
       fs::file_type::fifo},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.que);
    fs::remove_all(Programa());
    fs::create_directories(Programa());
    caso.crea(Programa() / ArchivoConfiguracion);
    const Inicio inicio = Arranca();
    ASSERT_NO_FATAL_FAILURE(UnAvisoDeCarga(inicio));
    const auto& aviso = inicio.avisos[0];
    EXPECT_EQ(aviso.texto, "En el lugar del fichero de inicialización QUIRV34.INI " + caso.aviso);
    EXPECT_EQ(inicio.avisosTrasEscribir, 0) << "the failed writes of the run say nothing more";
    EXPECT_EQ(inicio.velocidad, 50);
    EXPECT_EQ(fs::symlink_status(Programa() / ArchivoConfiguracion).type(), caso.tipo);
    EXPECT_EQ(Archivos(), std::set<std::string>{ArchivoConfiguracion}) << "no temporary file is left behind";
  }
}

// The user's own link to a settings file not made yet, in a folder that
// exists, says where the settings are to be kept: the run creates the file
// there, the link stays, and the next start reads it without a word.
TEST_F(ArranqueComoUsuario, UnEnlaceAUnosAjustesQueAunNoExistenLosCreaAlli) {
  fs::create_directories(Programa() / "conf");
  fs::create_symlink("conf/missing.ini", Programa() / ArchivoConfiguracion);
  const Inicio inicio = Arranca();
  ASSERT_TRUE(inicio.ejecutado) << inicio.motivo;
  EXPECT_TRUE(inicio.avisos.empty()) << inicio.avisos[0].texto;
  EXPECT_EQ(inicio.avisosTrasEscribir, 0);
  EXPECT_EQ(fs::read_symlink(Programa() / ArchivoConfiguracion), "conf/missing.ini");
  ASSERT_EQ(fs::symlink_status(Programa() / "conf" / "missing.ini").type(), fs::file_type::regular);
  const std::string escrito = Lee(Programa() / "conf" / "missing.ini");
  EXPECT_EQ(escrito.rfind('"', 0), 0u) << "a settings file of three quoted lines";

  const Inicio despues = ArrancaSinEntregar();
  ASSERT_TRUE(despues.ejecutado) << despues.motivo;
  EXPECT_TRUE(despues.avisos.empty()) << despues.avisos[0].texto;
  EXPECT_EQ(std::distance(fs::directory_iterator(Programa() / "conf"), {}), 1);
}

// Links that cannot be written through: they go round, lead into a folder
// that does not exist, to a folder or to a FIFO, to a file not made yet in a
// folder that cannot take it (one the user may not write in or, when the
// tests can mount one, a full disk), or, when the tests can give one away,
// one of them is another user's. The start tells it once, in one box that
// names the link and where it leads (for another user's link, that link
// itself, whatever it leads to) and whose advice touches only the link, and
// for a folder that cannot take the file, that the run tries it again; the
// game starts with the defaults and the run writes nothing, anywhere, nor
// says anything more.
TEST_F(ArranqueComoUsuario, UnEnlaceQueNoSePuedeSeguirSeAvisaUnaVezAlEmpezar) {
  const std::string cierre =
      ", por lo que no se pueden guardar los ajustes ni la partida. El juego empieza con los valores "
      "iniciales. Para que se guarden, corrija ese enlace o bórrelo.";
  std::optional<prueba::DiscoLleno> disco;
  const struct {
    const char* que;
    std::vector<std::pair<std::string, std::string>> enlaces;  // link, where it leads
    std::function<void()> prepara;
    std::string destino, motivo;
    std::string ajeno;  // the link given to another user, if any
    bool lleno = false;  // the link leads onto a full disk
    bool reintenta = false;  // the folder could not take the file: the run's writes try again
  } casos[] = {
      {"a loop", {{ArchivoConfiguracion, "a"}, {"a", "b"}, {"b", "a"}}, [] {}, "programa/a",
       "sus enlaces dan vueltas sin llegar a ningún fichero", ""},
      {"no folder", {{ArchivoConfiguracion, "conf/missing.ini"}}, [] {}, "programa/conf/missing.ini",
       "la carpeta de ese destino no existe", ""},
      {"a folder", {{ArchivoConfiguracion, "real"}},
       [this] { std::ofstream(Programa() / "real" / "dentro.txt") << "del usuario"; }, "programa/real",
       "ese destino es una carpeta", ""},
      {"a FIFO", {{ArchivoConfiguracion, "tuberia"}},
       [this] { ASSERT_EQ(::mkfifo((Programa() / "tuberia").c_str(), 0666), 0); }, "programa/tuberia",
       "ese destino es un archivo especial y no un fichero", ""},
      {"another user's", {{ArchivoConfiguracion, "ajustes.ini"}},
       [this] { std::ofstream(Programa() / "ajustes.ini") << "del usuario"; }, "programa/QUIRV34.INI",
       "pasa por un enlace de otro usuario", ArchivoConfiguracion},
      {"through another user's", {{ArchivoConfiguracion, "ajeno"}, {"ajeno", "ajustes.ini"}},
       [this] { std::ofstream(Programa() / "ajustes.ini") << "del usuario"; }, "programa/ajeno",
       "pasa por un enlace de otro usuario", "ajeno"},
      {"a folder the user may not write in", {{ArchivoConfiguracion, "lejos/ajustes.ini"}},
       [this] {
         fs::create_directory(Programa() / "lejos");
         fs::permissions(Programa() / "lejos", fs::perms::owner_read | fs::perms::owner_exec);
       },
       "programa/lejos/ajustes.ini",
       "no hay permiso para reemplazarlo (es de otro usuario, está protegido contra cambios o su carpeta no "
       "los admite)",
       "", false, true},
      {"a full disk", {{ArchivoConfiguracion, "lejos/ajustes.ini"}}, [&disco] { disco->Llena(); },
       "programa/lejos/ajustes.ini", "el disco está lleno", "", true, true},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.que);
    if (!caso.ajeno.empty() && !prueba::SomosRoot()) continue;  // only root can give a link away
    disco.reset();
    fs::remove_all(Programa());
    fs::create_directories(Programa() / "real");
    if (caso.lleno && !disco.emplace(Programa() / "lejos").Montado()) continue;  // only root can mount one
    caso.prepara();
    for (const auto& [enlace, destino] : caso.enlaces) fs::create_symlink(destino, Programa() / enlace);
    prueba::EntregaAlUsuario(carpeta);
    const auto antes = TodoLoQueHay();
    if (!caso.ajeno.empty()) {
      ASSERT_EQ(::lchown((Programa() / caso.ajeno).c_str(), 0, 0), 0);
    }

    const Inicio inicio = ArrancaSinEntregar();
    ASSERT_NO_FATAL_FAILURE(UnAvisoDeCarga(inicio));
    EXPECT_EQ(inicio.avisos[0].texto,
              "El fichero de inicialización QUIRV34.INI es un enlace a:\r\n" + caso.destino +
                  "\r\nNo se puede usar porque " + caso.motivo + cierre +
                  (caso.reintenta ? "\r\nSe volverá a intentar en cada jugada y al salir." : ""));
    EXPECT_EQ(inicio.avisosTrasEscribir, 0) << "the run's writes say nothing more";
    EXPECT_EQ(inicio.velocidad, 50) << "the defaults";
    for (const auto& [enlace, destino] : caso.enlaces) EXPECT_EQ(fs::read_symlink(Programa() / enlace), destino);
    EXPECT_EQ(TodoLoQueHay(), antes) << "nothing is written";
    EXPECT_EQ(Lee(Programa() / "real" / "dentro.txt"), caso.que == std::string("a folder") ? "del usuario" : "");
    if (!caso.ajeno.empty()) {
      EXPECT_EQ(Lee(Programa() / "ajustes.ini"), "del usuario");
    }
  }
}

// The user's own link to a damaged settings file whose folder cannot take
// the good settings (one the user may not write in or, when the tests can
// mount one, a full disk): each start keeps what can be read, keeps the
// damaged file aside beside the link once, not again while it stays the
// same, and tells it all in the link's box with the write's reason, and
// that the run tries again; the run's writes say nothing more. Mended, the
// next start replaces the damaged file, and the one after says nothing.
TEST_F(ArranqueComoUsuario, AjustesDannadosTrasUnEnlaceSinSitioSeApartanUnaVez) {
  std::string dannado = AjustesPropios();
  dannado.replace(193, 2, "-1");  // a match left unfinished, of which nothing can be read
  fs::remove(Programa() / ArchivoConfiguracion);
  const std::string aparte = std::string(ArchivoConfiguracion) + SufijoIlegible;
  std::optional<prueba::DiscoLleno> disco;
  const struct {
    const char* que;
    std::string motivo;
    bool lleno;
  } casos[] = {
      {"a folder the user may not write in",
       "no hay permiso para reemplazarlo (es de otro usuario, está protegido contra cambios o su carpeta no "
       "los admite)",
       false},
      {"a full disk", "el disco está lleno", true},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.que);
    disco.reset();
    fs::remove_all(Programa());
    fs::create_directories(Programa());
    const fs::path lejos = Programa() / "lejos";
    if (caso.lleno && !disco.emplace(lejos).Montado()) continue;  // only root can mount one
    fs::create_directories(lejos);
    std::ofstream(lejos / "ajustes.ini", std::ios::binary) << dannado;
    fs::create_symlink("lejos/ajustes.ini", Programa() / ArchivoConfiguracion);
    prueba::EntregaAlUsuario(carpeta);
    if (caso.lleno)
      disco->Llena();
    else
      fs::permissions(lejos, fs::perms::owner_read | fs::perms::owner_exec);

    const std::string dice =
        "El fichero de inicialización QUIRV34.INI es un enlace a:\r\nprograma/lejos/ajustes.ini\r\nNo se "
        "puede escribir porque " +
        caso.motivo +
        ", por lo que no se pueden guardar los ajustes ni la partida.\r\nLa partida que no finalizó en la "
        "sesión anterior no se puede continuar porque sus datos en QUIRV34.INI están dañados. Se conservan "
        "los jugadores, las reglas y las preferencias.\r\nPara que se guarden, corrija ese enlace o bórrelo. "
        "Se volverá a intentar en cada jugada y al salir.\r\nEl fichero dañado se guarda aparte, junto al "
        "enlace, con el nombre:\r\n" +
        aparte;
    for (const int arranque : {1, 2}) {
      SCOPED_TRACE(arranque);
      const Inicio inicio = ArrancaSinEntregar();
      ASSERT_NO_FATAL_FAILURE(UnAvisoDeCarga(inicio));
      EXPECT_EQ(inicio.avisos[0].texto, dice);
      EXPECT_EQ(inicio.avisosTrasEscribir, 0) << "the run's writes say nothing more";
      EXPECT_EQ(inicio.velocidad, 33) << "the settings that can be read are kept";
      EXPECT_EQ(inicio.jugador1, "Ramón");
      EXPECT_EQ(Archivos(), (std::set<std::string>{ArchivoConfiguracion, "lejos", aparte}));
      EXPECT_EQ(Lee(Programa() / aparte), dannado);
      EXPECT_EQ(Lee(lejos / "ajustes.ini"), dannado);
    }

    if (caso.lleno)
      disco->Vacia();
    else
      fs::permissions(lejos, fs::perms::owner_all);
    const Inicio arreglado = ArrancaSinEntregar();
    ASSERT_NO_FATAL_FAILURE(UnAvisoDeCarga(arreglado));
    EXPECT_TRUE(arreglado.avisos[0].texto.ends_with("El fichero dañado se guarda aparte con el nombre:\r\n" +
                                                    aparte))
        << arreglado.avisos[0].texto;
    EXPECT_EQ(Archivos(), (std::set<std::string>{ArchivoConfiguracion, "lejos", aparte}));
    const Inicio despues = ArrancaSinEntregar();
    ASSERT_TRUE(despues.ejecutado) << despues.motivo;
    EXPECT_TRUE(despues.avisos.empty()) << despues.avisos[0].texto;
    EXPECT_EQ(despues.velocidad, 33);
    EXPECT_EQ(fs::read_symlink(Programa() / ArchivoConfiguracion), "lejos/ajustes.ini");
  }
}

// A write of the settings killed part-way leaves its temporary file beside
// the file it was to replace: for a settings file or a history kept behind
// the user's links, in that file's folder, where the next start clears it
// too. Anything else there is the user's.
TEST_F(ArranqueComoUsuario, TemporalesAbandonadosTrasUnEnlaceSeBorranAlArrancar) {
  AjustesPropios();
  const fs::path lejos = carpeta / "lejos";
  fs::create_directories(lejos);
  fs::rename(Programa() / ArchivoConfiguracion, lejos / "ajustes.ini");
  fs::create_symlink("../lejos/ajustes.ini", Programa() / ArchivoConfiguracion);
  std::ofstream(lejos / "partidas.his") << "";
  fs::create_symlink("../lejos/partidas.his", Programa() / "QUIRV34.HIS");
  MataUnaEscrituraDeLosAjustes();
  std::set<std::string> muertos;
  for (const auto& entrada : fs::directory_iterator(lejos))
    if (entrada.path().filename().string().rfind("ajustes.ini.tmp", 0) == 0)
      muertos.insert(entrada.path().filename());
  ASSERT_EQ(muertos.size(), 1u) << "the killed write leaves its temporary file there";

  const std::vector<std::string> ajenos = {"ajustes.ini.tmp645uG", "ajustes.ini.TMP645uGY",
                                           "otro.ini.tmpabcdef", "QUIRV34.INI.tmpabcdef"};
  for (const auto& nombre : ajenos) std::ofstream(lejos / nombre) << "del usuario";
  std::ofstream(lejos / "partidas.his.tmpabc123") << "a medio escribir";
  const Inicio inicio = Arranca();
  ASSERT_TRUE(inicio.ejecutado) << inicio.motivo;
  EXPECT_TRUE(inicio.avisos.empty()) << inicio.avisos[0].texto;
  EXPECT_EQ(inicio.velocidad, 33) << "the settings are read through the link as before";
  std::set<std::string> quedan(ajenos.begin(), ajenos.end());
  quedan.insert({"ajustes.ini", "partidas.his"});
  std::set<std::string> hay;
  for (const auto& entrada : fs::directory_iterator(lejos)) hay.insert(entrada.path().filename());
  EXPECT_EQ(hay, quedan);
  EXPECT_EQ(fs::read_symlink(Programa() / ArchivoConfiguracion), "../lejos/ajustes.ini");
}

// The write probe's file is a FIFO that nobody reads: the probe cannot hold
// the start either, and the run goes on in the user's folder with the
// program folder's settings.
TEST_F(ArranqueComoUsuario, UnaFifoEnLugarDeLaPruebaDeEscrituraNoDetieneElArranque) {
  AjustesPropios();
  ASSERT_EQ(::mkfifo((Programa() / "ZKTW.WRK").c_str(), 0666), 0);
  const Inicio inicio = Arranca();
  ASSERT_TRUE(inicio.ejecutado) << inicio.motivo;
  EXPECT_TRUE(inicio.avisos.empty()) << inicio.avisos[0].texto;
  EXPECT_EQ(inicio.velocidad, 33);
  EXPECT_EQ(inicio.jugador1, "Ramón");
  EXPECT_EQ(fs::symlink_status(Programa() / "ZKTW.WRK").type(), fs::file_type::fifo);
}

// A shared install: the program folder, root's (or else only readable),
// holds settings and a one-match history, and the start moves to the
// user's folder. It takes them along only where the user has nothing of
// their own: settings deleted to start afresh leave the user's history as
// it was, and links of the user's own get the copies where they lead and
// stay links; a folder with no history at all gets the program folder's.
TEST_F(ArranqueComoUsuario, LaMudanzaALaCarpetaDelUsuarioNoReemplazaNadaSuyo) {
  AjustesPropios();
  const std::string delPrograma = Historico(1, "Programa");
  const std::string delUsuario = Historico(4, "Usuario");
  ASSERT_EQ(delPrograma.size(), 63u);
  ASSERT_EQ(delUsuario.size(), 4u * 63u);
  std::ofstream(Programa() / ArchivoHistorico, std::ios::binary) << delPrograma;
  for (const char* nombre : {ArchivoConfiguracion, ArchivoHistorico})
    fs::permissions(Programa() / nombre, fs::perms::owner_read | fs::perms::owner_write |
                                             fs::perms::group_read | fs::perms::others_read);
  const fs::path datos = carpeta / "usuario" / "Temp" / "Qvb";
  const fs::path lejos = carpeta / "lejos";
  const struct {
    const char* que;
    std::vector<std::pair<std::string, std::string>> enlaces;  // in the data folder, where it leads
    const char* historicoDelUsuario;                           // under the test's folder, if any
    fs::path ajustes, historico;                               // where the copies are to be found
    std::string queda;                                         // the history after the start
  } casos[] = {
      {"the settings deleted, the history kept", {}, "usuario/Temp/Qvb/QUIRV34.HIS",
       datos / ArchivoConfiguracion, datos / ArchivoHistorico, delUsuario},
      {"both behind links of the user's",
       {{ArchivoConfiguracion, "../../../lejos/ajustes.ini"},
        {ArchivoHistorico, "../../../lejos/partidas.his"}},
       "lejos/partidas.his", lejos / "ajustes.ini", lejos / "partidas.his", delUsuario},
      {"the first run", {}, nullptr, datos / ArchivoConfiguracion, datos / ArchivoHistorico, delPrograma},
      {"a link to a history not made yet", {{ArchivoHistorico, "../../../lejos/partidas.his"}}, nullptr,
       datos / ArchivoConfiguracion, lejos / "partidas.his", delPrograma},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.que);
    fs::remove_all(carpeta / "usuario");
    fs::remove_all(lejos);
    fs::create_directories(datos);
    fs::create_directories(lejos);
    if (caso.historicoDelUsuario != nullptr)
      std::ofstream(carpeta / caso.historicoDelUsuario, std::ios::binary) << delUsuario;
    for (const auto& [enlace, destino] : caso.enlaces) fs::create_symlink(destino, datos / enlace);
    prueba::EntregaAlUsuario(carpeta);
    if (prueba::SomosRoot()) {
      for (const fs::path& ruta :
           {Programa(), Programa() / ArchivoConfiguracion, Programa() / ArchivoHistorico})
        ASSERT_EQ(::chown(ruta.c_str(), 0, 0), 0);
      fs::permissions(Programa(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                      fs::perms::others_read | fs::perms::others_exec);
    } else {
      fs::permissions(Programa(), fs::perms::owner_read | fs::perms::owner_exec);
    }

    const Inicio inicio = ArrancaSinEntregar();
    ASSERT_TRUE(inicio.ejecutado) << inicio.motivo;
    EXPECT_TRUE(inicio.avisos.empty()) << inicio.avisos[0].texto;
    EXPECT_EQ(inicio.velocidad, 33) << "the program folder's settings";
    EXPECT_EQ(inicio.jugador1, "Ramón");
    EXPECT_EQ(fs::symlink_status(caso.ajustes).type(), fs::file_type::regular);
    EXPECT_EQ(Lee(caso.historico), caso.queda);
    std::set<std::string> hay;
    for (const auto& entrada : fs::directory_iterator(datos)) hay.insert(entrada.path().filename());
    EXPECT_EQ(hay, (std::set<std::string>{ArchivoConfiguracion, ArchivoHistorico}));
    for (const char* nombre : {ArchivoConfiguracion, ArchivoHistorico}) {
      const auto enlace = std::find_if(caso.enlaces.begin(), caso.enlaces.end(),
                                       [nombre](const auto& e) { return e.first == nombre; });
      if (enlace == caso.enlaces.end()) {
        EXPECT_EQ(fs::symlink_status(datos / nombre).type(), fs::file_type::regular) << nombre;
      } else {
        std::error_code error;
        EXPECT_EQ(fs::read_symlink(datos / nombre, error), enlace->second)
            << nombre << " stays the user's link";
      }
    }
    fs::permissions(Programa(), fs::perms::owner_all);
  }
}

// A settings file that can be read but not replaced: the run reads it, and
// its first failed write tells the player once that nothing will be saved,
// and why; the file stays as it was.
TEST_F(ArranqueComoUsuario, AjustesQueNoSePuedenReemplazarSeAvisanUnaVez) {
  const std::string bytes = AjustesPropios();
  const std::string permiso =
      "No se puede guardar el fichero de inicialización QUIRV34.INI porque no hay permiso para "
      "reemplazarlo (es de otro usuario, está protegido contra cambios o su carpeta no los admite), por "
      "lo que no se pueden guardar los ajustes ni la partida.";
  const struct {
    const char* que;
    bool soloRoot;
    std::function<fs::path()> prepara;  // returns where the settings file is
  } casos[] = {
      // Another user's file in a shared folder where only an entry's owner may replace it.
      {"another user's file in a sticky folder", true,
       [&] {
         prueba::EntregaAlUsuario(carpeta);
         EXPECT_EQ(::chown(Programa().c_str(), 0, 0), 0);
         fs::permissions(Programa(), fs::perms::all | fs::perms::sticky_bit);
         EXPECT_EQ(::chown((Programa() / ArchivoConfiguracion).c_str(), 0, 0), 0);
         fs::permissions(Programa() / ArchivoConfiguracion,
                         fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                             fs::perms::others_read);
         return Programa() / ArchivoConfiguracion;
       }},
      // The data folder the write probe chose, the user's own, later made read-only.
      {"a read-only data folder", false,
       [&] {
         const fs::path datos = carpeta / "usuario" / "Temp" / "Qvb";
         fs::create_directories(datos);
         fs::copy_file(Programa() / ArchivoConfiguracion, datos / ArchivoConfiguracion);
         prueba::EntregaAlUsuario(carpeta);
         const auto soloLectura = fs::perms::owner_read | fs::perms::owner_exec;
         fs::permissions(Programa(), soloLectura);
         fs::permissions(datos, soloLectura);
         return datos / ArchivoConfiguracion;
       }},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.que);
    if (caso.soloRoot && !prueba::SomosRoot()) continue;
    fs::permissions(Programa(), fs::perms::owner_all);
    fs::remove_all(carpeta / "usuario");
    fs::create_directories(carpeta / "usuario");
    std::ofstream(Programa() / ArchivoConfiguracion, std::ios::binary) << bytes;
    const fs::path ajustes = caso.prepara();
    const auto antes = fs::last_write_time(ajustes);

    const Inicio inicio = ArrancaSinEntregar();
    ASSERT_TRUE(inicio.ejecutado) << inicio.motivo;
    EXPECT_EQ(inicio.velocidad, 33) << "the settings are read";
    EXPECT_EQ(inicio.jugador1, "Ramón");
    ASSERT_EQ(inicio.avisos.size(), 1u) << "one box, for the first of the two writes";
    EXPECT_EQ(inicio.avisosTrasEscribir, 1);
    EXPECT_EQ(inicio.avisos[0].titulo, "Error al guardar los datos");
    EXPECT_EQ(inicio.avisos[0].texto, permiso);
    EXPECT_EQ(Lee(ajustes), bytes);
    EXPECT_EQ(fs::last_write_time(ajustes), antes);
    fs::permissions(ajustes.parent_path(), fs::perms::owner_all);
    EXPECT_EQ(std::distance(fs::directory_iterator(ajustes.parent_path()), {}), 1)
        << "no temporary file is left behind";
  }
}

// A new settings file takes the user's file-creation mask: under 077 nobody
// else may read the names and addresses it keeps.
TEST_F(ArranqueComoUsuario, LosAjustesNuevosSiguenLaMascaraDelUsuario) {
  const struct {
    mode_t mascara;
    fs::perms modo;
  } casos[] = {
      {077, fs::perms::owner_read | fs::perms::owner_write},
      {027, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read},
      {022, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.mascara);
    fs::remove_all(Programa());
    fs::create_directories(Programa());
    const mode_t anterior = ::umask(caso.mascara);
    const Inicio inicio = Arranca();
    ::umask(anterior);
    ASSERT_TRUE(inicio.ejecutado) << inicio.motivo;
    EXPECT_TRUE(inicio.avisos.empty()) << inicio.avisos[0].texto;
    EXPECT_EQ(fs::status(Programa() / ArchivoConfiguracion).permissions(), caso.modo);
  }
}

TEST_F(ArranqueComoUsuario, TemporalesAbandonadosSeBorranAlArrancar) {
  AjustesPropios();
  MataUnaEscrituraDeLosAjustes();
  std::string muerto;
  for (const auto& nombre : Archivos())
    if (nombre.rfind("QUIRV34.INI.tmp", 0) == 0) muerto = nombre;
  ASSERT_FALSE(muerto.empty()) << "the killed write leaves its temporary file";

  const std::vector<std::string> abandonados = {
      "QUIRV34.INI.tmp645uGY", "QUIRV34.INI.tmpA1b2C3", "QUIRV34.DRE.tmpzzzzzz", "QUIRV34.ARE.tmp000000",
      "QUIRV34.ACA.tmpQwErTy", "QUIRV34.HIS.tmpabc123", "Mi partida.man.tmpX9y8Z7", "vieja.MAN.tmpAAAAAA"};
  // Names that only look like them: the user's, not the program's.
  const std::vector<std::string> ajenos = {
      "QUIRV34.INI.tmp645uG",  "QUIRV34.INI.tmp645uGYZ", "QUIRV34.INI.tmp645u-Y", "QUIRV34.INI.TMP645uGY",
      "QUIRV34.INI.tmp",       "QUIRV34.INIX.tmp645uGY", "OTRO.INI.tmp645uGY",   "notas.txt.tmpabcdef",
      "a..b.man.tmpabcdef",    ".man.tmpabcdef",         "QUIRV34.INI.ilegible"};
  for (const auto& nombre : abandonados) std::ofstream(Programa() / nombre) << "a medio escribir";
  for (const auto& nombre : ajenos) std::ofstream(Programa() / nombre) << "del usuario";
  fs::create_directory(Programa() / "QUIRV34.HIS.tmpcarpet");

  const Inicio inicio = Arranca();
  ASSERT_TRUE(inicio.ejecutado) << inicio.motivo;
  EXPECT_TRUE(inicio.avisos.empty()) << inicio.avisos[0].texto;
  EXPECT_EQ(inicio.velocidad, 33) << "the settings are read as before";
  EXPECT_EQ(inicio.jugador1, "Ramón");
  std::set<std::string> quedan(ajenos.begin(), ajenos.end());
  quedan.insert({ArchivoConfiguracion, "QUIRV34.HIS.tmpcarpet"});
  EXPECT_EQ(Archivos(), quedan);
}

}  // namespace
}  // namespace quirvano
