#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/arranque.h"
#include "engine/bucle_partida.h"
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

}  // namespace
}  // namespace quirvano
