// From its deal until its opener is settled, a later hand's opening tile is
// -1, which each of its one-column fields holds as "-". A real match dealt by
// hand: in the second hand the player deals five doubles to the computer,
// which refuses them, and while he deals that hand again he opens the players
// window, which keeps the pre-network copy, and leaves it with a name changed,
// which writes the settings file; then the program is killed. Both files read
// back whole, and the match they hold goes on with that hand dealt again: at
// the next start, and when the situation before network play is restored.
// A copy taken at a hand's end goes on with the next hand in the same way.

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "dialogs/reglas_normas.h"
#include "dialogs/reglas_personal.h"
#include "engine/arranque.h"
#include "engine/fichas.h"
#include "engine/mesa_partida.h"
#include "net/conexion_red.h"
#include "platform/texto_utf8.h"
#include "state/archivos_estado.h"
#include "state/situacion.h"
#include "table/reparto_manual.h"

namespace quirvano::prueba {
namespace {

namespace fs = std::filesystem;

constexpr int16_t QuienSale = 3;

// The watching table laid out as the window lays out an 800 x 600 screen,
// the manual deal's pile included.
void DisponMesa(Juego& juego) {
  PonMesa800x600(juego);
  juego.disp.CuadroFichasX = 228;
  juego.disp.CuadroFichasY = 109;
}

// For the start-up, which lays the table out itself.
class InterfazDispuesta : public InterfazVigilada {
 public:
  void DisponeMesa() override {
    InterfazVigilada::DisponeMesa();
    DisponMesa(*juego_);
  }
};

// What the player deals to seats 1 to 4, by tile number. In the second hand
// of the first run he gives seat 1 five doubles (0-0, 1-1, 2-2, 3-3, 4-4);
// otherwise every seat gets at most two.
using Reparto = std::array<std::vector<int16_t>, 5>;
Reparto RepartoDeLaMano(int16_t mano, bool cincoDobles) {
  if (cincoDobles)
    return {{{},
             {1, 3, 6, 10, 15, 2, 4},
             {5, 7, 8, 9, 11, 12, 13},
             {14, 16, 17, 18, 19, 20, 21},
             {22, 23, 24, 25, 26, 27, 28}}};
  Reparto reparto;
  for (int16_t n = 1; n <= 28; ++n) reparto[static_cast<std::size_t>((n + mano) % 4 + 1)].push_back(n);
  return reparto;
}

// The player drags each tile from the pile onto its seat's hand.
void RepartePorMano(Juego& juego, const Reparto& reparto) {
  for (int16_t j = 1; j <= 4; ++j) {
    for (int16_t n : reparto[static_cast<std::size_t>(j)]) {
      const int x = juego.disp.CuadroFichasX + 39 * HallaPaloMenor(n) + 5;
      const int y = juego.disp.CuadroFichasY + 50 * HallaPaloMayor(n) + 5;
      ASSERT_EQ(PulsaCuadroFichas(juego, x, y, false), PulsacionCuadro::Arrastre) << n;
      ASSERT_TRUE(DejaEnMano(juego, j)) << n;
    }
  }
}

int Cajas(const InterfazGrabadora& ui, const std::string& titulo) {
  int cuenta = 0;
  for (const auto& m : ui.mensajes) cuenta += m.titulo == titulo;
  return cuenta;
}

std::string LeeBytes(const fs::path& ruta) {
  std::ifstream archivo(ruta, std::ios::binary);
  std::stringstream contenido;
  contenido << archivo.rdbuf();
  return contenido.str();
}

// How a resumed run went on.
struct Continuacion {
  int16_t manoRepartida = 0;
  // Hand ends shown before that first deal.
  int finesAntes = 0;
  Anotacion primerJuego;
  int16_t salidaA = 0, salidaB = 0, salidaEnEleccion = 0;
  int16_t abreLaSegunda = 0;
};

class EstadoAntesDeLaSalida : public MesaPartida {
 protected:
  std::string ajustes, previoRed, previoRedFinDeJuego;
  LineasSituacion enJuego, finDeJuego;
  Anotacion primerJuego;

  void SetUp() override {
    MesaPartida::SetUp();
    DisponMesa(juego);
    c.SistemaReparto = 1;
    c.CincoDobles = 2;
    c.TurnoSalida = 2;
    c.TantosPartida = 30;
    bool repartoRechazado = false;
    ui.accionPorDefecto = [&] {
      if (p.RepartoEnCurso) {
        if (p.NumMano == 2 && p.FichaSalidaA == -1) {
          repartoRechazado = true;
          AbreYDejaLaVentanaDeJugadores();
          // The program is killed here: nothing more is written.
          juego.ProgramaTerminado = Cierto;
          p.PartidaEnCurso = Falso;
          return;
        }
        return RepartePorMano(juego, RepartoDeLaMano(p.NumMano, p.NumMano == 2));
      }
      if (p.EligiendoSalida) return EligeJugadorSalida(juego, QuienSale);
      if (p.NumMano == 1 && p.ManoEnCurso && p.NumJugada == 6 && enJuego.LineaSituacion.empty()) {
        CodificaSituacion(juego);
        enJuego = juego.situacion;
      }
      if (p.NumMano == 1 && !p.ManoEnCurso && p.EsperandoUsuario && finDeJuego.LineaSituacion.empty()) {
        CodificaSituacion(juego);
        finDeJuego = juego.situacion;
        primerJuego = p.Anotaciones[1];
        // The player looks at the players window and leaves it as it was.
        const CopiaPersonal copia = AbreCopiaPersonal(juego);
        previoRedFinDeJuego = LeeBytes(carpeta / ArchivoPrevioRed);
        ASSERT_TRUE(SalidaPersonal(juego, copia, [] {}));
        CierraPersonal(juego);
      }
      PulsaContinuar(juego);
    };
    ComienzaPartida(juego);
    ASSERT_TRUE(ui.faltas.empty()) << ui.faltas.front();
    ASSERT_TRUE(repartoRechazado);
    ASSERT_FALSE(enJuego.LineaSituacion.empty());
    ASSERT_FALSE(finDeJuego.LineaSituacion.empty());
    ASSERT_FALSE(previoRedFinDeJuego.empty());
    ui.accionPorDefecto = nullptr;
    ASSERT_EQ(Cajas(ui, "Jugador con cinco dobles"), 1);
  }

  // The players window: its opening keeps the pre-network copy; the player
  // types another name and leaves, and the changed settings are written.
  void AbreYDejaLaVentanaDeJugadores() {
    const CopiaPersonal copia = AbreCopiaPersonal(juego);
    const Configuracion alAbrir = c;
    previoRed = LeeBytes(carpeta / ArchivoPrevioRed);
    c.NombreJugador[4] = "Nieves";
    ASSERT_TRUE(SalidaPersonal(juego, copia, [] {}));
    CierraPersonal(juego);
    GuardaAjustesCambiados(juego, alAbrir);
    ajustes = LeeBytes(carpeta / ArchivoConfiguracion);
  }

  // The player of the resumed run deals each hand, lets seat 3 open and
  // presses Continuar; what the run does is noted.
  void JuegaComoElJugador(Juego& otro, const InterfazGrabadora& otraUi, Continuacion& visto) {
    auto& q = otro.partida;
    if (q.RepartoEnCurso) {
      if (visto.manoRepartida == 0) {
        visto.manoRepartida = q.NumMano;
        visto.finesAntes = Cajas(otraUi, "Final de este juego");
        visto.primerJuego = q.Anotaciones[1];
      }
      return RepartePorMano(otro, RepartoDeLaMano(q.NumMano, false));
    }
    if (q.EligiendoSalida) {
      if (q.NumMano == 2) visto.salidaEnEleccion = q.FichaSalidaA;
      return EligeJugadorSalida(otro, QuienSale);
    }
    if (q.NumMano == 2 && !q.ManoEnCurso && q.EsperandoUsuario && visto.abreLaSegunda == 0) {
      visto.salidaA = q.FichaSalidaA;
      visto.salidaB = q.FichaSalidaB;
      visto.abreLaSegunda = q.Jugadas[1][0];
    }
    PulsaContinuar(otro);
  }

  void CompruebaContinuacion(const InterfazVigilada& otraUi, const Continuacion& visto) {
    EXPECT_TRUE(otraUi.faltas.empty()) << otraUi.faltas.front();
    EXPECT_EQ(visto.manoRepartida, 2) << "the match goes on with the second hand's deal";
    EXPECT_EQ(visto.finesAntes, 0) << "no hand is ended again";
    EXPECT_EQ(visto.primerJuego.Sale, primerJuego.Sale);
    EXPECT_EQ(visto.primerJuego.PuntosNosotros, primerJuego.PuntosNosotros);
    EXPECT_EQ(visto.primerJuego.PuntosEllos, primerJuego.PuntosEllos);
    EXPECT_EQ(visto.salidaEnEleccion, -1) << "its opener is chosen again";
    EXPECT_EQ(visto.salidaA, Ninguno) << "and then its opening tile is settled";
    EXPECT_EQ(visto.salidaB, Ninguno);
    EXPECT_EQ(visto.abreLaSegunda, QuienSale);
    EXPECT_EQ(Cajas(otraUi, "Final de Partida"), 1) << "the match is played to its end";
  }

  // Network play has ended and the player restores the situation before it,
  // kept in these bytes.
  void RestauraLaCopia(const std::string& bytes) {
    std::ofstream(carpeta / ArchivoPrevioRed, std::ios::binary) << bytes;
    InterfazVigilada otraUi;
    Juego otro{otraUi, reloj};
    AsignaValoresIniciales(otro);
    InicializaTablas(otro);
    DisponMesa(otro);
    otro.RutaDatos = juego.RutaDatos;
    Continuacion visto;
    otraUi.accionPorDefecto = [&] { JuegaComoElJugador(otro, otraUi, visto); };
    RestauraPrevioRed(otro);
    EXPECT_EQ(Cajas(otraUi, "Carga de un juego"), 0);
    CompruebaContinuacion(otraUi, visto);
  }
};

TEST_F(EstadoAntesDeLaSalida, LosArchivosDeUnRepartoRepetidoSeLeenYLaPartidaSigue) {
  for (const std::string* bytes : {&ajustes, &previoRed}) {
    LineasSituacion lineas;
    ASSERT_TRUE(SeparaArchivoEstado(*bytes, lineas));
    EXPECT_EQ(Utf8AUtf32(lineas.LineaSituacion).substr(179, 2), U"--");
    InterfazGrabadora otraUi;
    Juego otro{otraUi, reloj};
    std::string error;
    const bool leido = LeeSituacion(otro, lineas, error);
    EXPECT_TRUE(leido) << error;
    if (!leido) continue;
    EXPECT_EQ(FormaArchivoEstado(otro), *bytes);
    EXPECT_EQ(otro.partida.FichaSalidaA, -1);
    EXPECT_EQ(otro.partida.FichaSalidaB, -1);
    EXPECT_TRUE(otro.partida.PartidaEnCurso);
    EXPECT_FALSE(otro.partida.ManoEnCurso);
    EXPECT_EQ(otro.partida.NumMano, 2);
  }
  EXPECT_NE(ajustes.find("Nieves"), std::string::npos);

  // The next start: the settings file's match goes on.
  {
    std::ofstream(carpeta / ArchivoConfiguracion, std::ios::binary) << ajustes;
    fs::create_directories(carpeta / "usuario");
    InterfazDispuesta otraUi;
    Juego otro{otraUi, reloj};
    otro.CarpetaPrograma = carpeta.string();
    otro.CarpetaWindows = (carpeta / "usuario").string() + "/";
    Continuacion visto;
    otraUi.accionPorDefecto = [&] { JuegaComoElJugador(otro, otraUi, visto); };
    ASSERT_TRUE(Main(otro));
    EXPECT_EQ(Cajas(otraUi, "Error en la carga de datos iniciales"), 0);
    EXPECT_EQ(Cajas(otraUi, "Continuar la partida anterior"), 1);
    EXPECT_EQ(otro.cfg.NombreJugador[4], "Nieves");
    CompruebaContinuacion(otraUi, visto);
  }

  RestauraLaCopia(previoRed);
}

// The copy taken when the players window is opened at a hand's end: the
// restored match goes on with the next hand, that hand's result kept once.
TEST_F(EstadoAntesDeLaSalida, LaCopiaTomadaAlFinalDeUnJuegoSigueConElSiguiente) {
  RestauraLaCopia(previoRedFinDeJuego);
}

// Only where the game leaves it, in a hand being dealt or waiting for its
// opener, is an opening tile not settled yet.
TEST_F(EstadoAntesDeLaSalida, LaFichaDeSalidaSinFijarSoloCabeAntesDeLaSalida) {
  LineasSituacion repartoRepetido;
  ASSERT_TRUE(SeparaArchivoEstado(ajustes, repartoRepetido));
  auto cambia = [](LineasSituacion lineas, int columna, const std::string& texto) {
    std::u32string linea = Utf8AUtf32(lineas.LineaSituacion);
    linea.replace(static_cast<std::size_t>(columna - 1), texto.size(), Utf8AUtf32(texto));
    lineas.LineaSituacion = Utf32AUtf8(linea);
    return lineas;
  };
  struct Caso {
    const char* que;
    LineasSituacion lineas;
    bool tomada;
  };
  const Caso casos[] = {
      {"el reparto repetido", repartoRepetido, true},
      {"con una sola mitad sin fijar", cambia(repartoRepetido, 181, "9"), false},
      {"con el juego ya empezado", cambia(repartoRepetido, 195, "-1"), false},
      {"a mitad de un juego", cambia(enJuego, 180, "--"), false},
      {"al final de un juego", cambia(finDeJuego, 180, "--"), false},
      {"una ficha que no existe", cambia(enJuego, 180, "77"), false},
      {"a mitad de un juego, como se escribió", enJuego, true},
      {"al final de un juego, como se escribió", finDeJuego, true},
  };
  for (const auto& caso : casos) {
    InterfazGrabadora otraUi;
    Juego otro{otraUi, reloj};
    std::string error;
    EXPECT_EQ(LeeSituacion(otro, caso.lineas, error), caso.tomada) << caso.que << ": " << error;
    if (!caso.tomada) {
      EXPECT_EQ(error, "La ficha de salida no existe.") << caso.que;
    }
  }
}

}  // namespace
}  // namespace quirvano::prueba

namespace quirvano::prueba {
namespace {

class PartidaNuevaAntesDeLaSalida : public MesaPartida {};

// While he deals the second hand again the player starts a new match: until
// its first hand has been dealt the opening tile is still the one left
// unsettled, and the copy taken when he opens the players window then reads
// back whole too.
TEST_F(PartidaNuevaAntesDeLaSalida, LaCopiaDelPrimerRepartoSeLee) {
  DisponMesa(juego);
  c.SistemaReparto = 1;
  c.CincoDobles = 2;
  c.TurnoSalida = 2;
  bool nueva = false;
  std::string previoRed;
  ui.accionPorDefecto = [&] {
    if (p.RepartoEnCurso) {
      if (!nueva && p.NumMano == 2 && p.FichaSalidaA == -1) {
        nueva = true;
        ComienzaPartida(juego);
        return;
      }
      if (nueva && p.NumMano == 1) {
        AbreCopiaPersonal(juego);
        previoRed = LeeBytes(carpeta / ArchivoPrevioRed);
        juego.ProgramaTerminado = Cierto;
        p.PartidaEnCurso = Falso;
        return;
      }
      return RepartePorMano(juego, RepartoDeLaMano(p.NumMano, !nueva && p.NumMano == 2));
    }
    if (p.EligiendoSalida) return EligeJugadorSalida(juego, QuienSale);
    PulsaContinuar(juego);
  };
  ComienzaPartida(juego);
  ui.accionPorDefecto = nullptr;
  ASSERT_FALSE(previoRed.empty());
  LineasSituacion lineas;
  ASSERT_TRUE(SeparaArchivoEstado(previoRed, lineas));
  EXPECT_EQ(Utf8AUtf32(lineas.LineaSituacion).substr(179, 2), U"--");
  InterfazGrabadora otraUi;
  Juego otro{otraUi, reloj};
  std::string error;
  ASSERT_TRUE(LeeSituacion(otro, lineas, error)) << error;
  EXPECT_EQ(FormaArchivoEstado(otro), previoRed);
  EXPECT_EQ(otro.partida.NumMano, 1);
}

}  // namespace
}  // namespace quirvano::prueba
