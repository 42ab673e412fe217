// The three-line state: the default line column by column, the encodings and
// load fallbacks, round trips of states taken from real matches at every
// turn, and damaged files that must be refused without touching the game.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <set>
#include <sstream>
#include <string>

#include "engine/arranque.h"
#include "engine/mesa_partida.h"
#include "platform/cp1252.h"
#include "platform/texto_utf8.h"
#include "state/archivos_estado.h"
#include "state/situacion.h"
#include "state/valores_iniciales.h"
#include "support/destino_en_caja.h"
#include "support/interfaz_grabadora.h"
#include "support/reloj_falso.h"

namespace quirvano::prueba {
namespace {

class Situacion : public ::testing::Test {
 protected:
  InterfazGrabadora ui;
  RelojFalso reloj;
  Juego juego{ui, reloj};

  void SetUp() override {
    AsignaValoresIniciales(juego);
    InicializaTablas(juego);
  }

  std::string Linea1() {
    CodificaSituacion(juego);
    return juego.situacion.LineaSituacion;
  }
  // Column `col` (from 1) and `ancho` characters of line 1.
  std::string Columnas(int col, int ancho) {
    return Utf32AUtf8(Utf8AUtf32(Linea1()).substr(col - 1, ancho));
  }

  // Reads the default state with some columns replaced, into a fresh game
  // prepared by `previo`.
  bool LeeConCambio(Juego& destino, int col, const std::string& texto, std::string& error) {
    LineasSituacion lineas;
    CodificaSituacion(juego);
    lineas = juego.situacion;
    lineas.LineaSituacion.replace(col - 1, texto.size(), texto);
    return LeeSituacion(destino, lineas, error);
  }
};

TEST_F(Situacion, LineaPorDefectoColumnaAColumna) {
  const std::string linea = Linea1();
  ASSERT_EQ(linea.size(), 800u);
  EXPECT_EQ(linea.substr(0, 16), "Jugador1 0501122");
  EXPECT_EQ(linea.substr(31, 16), "Jugador2 0501123");
  EXPECT_EQ(linea.substr(62, 16), "Jugador3 0501121");
  EXPECT_EQ(linea.substr(93, 16), "Jugador4 1001212");
  EXPECT_EQ(linea.substr(16, 15), std::string(15, ' ')) << "an empty address is 15 blanks";
  EXPECT_EQ(linea.substr(124, 16), "-1-1-1-1-1-1    ");
  EXPECT_EQ(linea.substr(140, 30), "121111111112122050       0051 ");
  EXPECT_EQ(linea.substr(170, 11), "00407000099");
  EXPECT_EQ(linea.substr(192, 14), "0 0 0000000 00");
  EXPECT_EQ(linea.substr(215, 18), "00200020032002400 ");
  EXPECT_EQ(linea.substr(788), "XXXXXXXXXXXX");
  EXPECT_EQ(juego.situacion.LineaAnotaciones, "");
  EXPECT_EQ(juego.situacion.LineaJugadas, "");

  // Read back into a game that starts elsewhere, it gives the same state.
  InterfazGrabadora otraUi;
  Juego otro{otraUi, reloj};
  std::string error;
  ASSERT_TRUE(LeeSituacion(otro, juego.situacion, error)) << error;
  CodificaSituacion(otro);
  EXPECT_EQ(otro.situacion.LineaSituacion, linea);
  EXPECT_EQ(otro.cfg.NombreJugador[3], "Jugador3");
  EXPECT_EQ(otro.cfg.NivelJugador[4], 100);
  EXPECT_EQ(otro.cfg.CaracterJugador[2], 3);
}

TEST_F(Situacion, CodificacionDeNumerosBanderasYTextos) {
  auto& c = juego.cfg;
  c.PararSiPasa = Falso;
  juego.tablas.SignoSentido = -1;
  c.AnaIzq = -30;
  c.NombreJugador[2] = "Maximiliano X";
  c.NombreJugador[1] = "Ñandú";
  c.TantosPartida = 995;
  EXPECT_EQ(Columnas(133, 2), "0 ");
  EXPECT_EQ(Columnas(169, 2), "-1");
  EXPECT_EQ(Columnas(216, 4), "0030");
  EXPECT_EQ(Columnas(32, 9), "Maximilia");
  EXPECT_EQ(Columnas(166, 3), "995");
  // One column per character, whatever its bytes.
  EXPECT_EQ(Utf8ACp1252(Columnas(1, 10)), Utf8ACp1252("Ñandú    0"));
  EXPECT_EQ(Utf8ACp1252(Linea1()).size(), 800u);
}

TEST_F(Situacion, LecturaYRespaldosDeCadaCampo) {
  struct Caso {
    const char* que;
    int columna;
    std::string texto;
    std::function<void(Juego&)> previo;
    std::function<int(const Juego&)> campo;
    int esperado;
  };
  auto nada = [](Juego&) {};
  const Caso casos[] = {
      {"nivel en blanco es 0", 41, "   ", nada, [](const Juego& j) { return j.cfg.NivelJugador[2]; }, 0},
      {"nivel 150 vuelve a 50", 10, "150", nada, [](const Juego& j) { return j.cfg.NivelJugador[1]; }, 50},
      {"nivel se lee hasta lo que no es número", 10, "7x9", nada,
       [](const Juego& j) { return j.cfg.NivelJugador[1]; }, 7},
      {"estado 5 vuelve a 1", 44, "5", nada, [](const Juego& j) { return j.cfg.EstadoJugador[2]; }, 1},
      {"control 0 vuelve a 2", 15, "0", nada, [](const Juego& j) { return j.cfg.ControlJugador[1]; }, 2},
      {"sentido en blanco conserva el valor previo", 141, " ",
       [](Juego& j) { j.cfg.SentidoJuego = 2; }, [](const Juego& j) { return j.cfg.SentidoJuego; }, 2},
      {"sentido en blanco sobre un valor previo malo", 141, " ",
       [](Juego& j) { j.cfg.SentidoJuego = 0; }, [](const Juego& j) { return j.cfg.SentidoJuego; }, 1},
      {"el signo sigue al sentido", 141, "2", nada, [](const Juego& j) { return j.tablas.SignoSentido; }, -1},
      {"reparto 3 vuelve a aleatorio", 142, "3", nada, [](const Juego& j) { return j.cfg.SistemaReparto; }, 2},
      {"fichas puestas 0 vuelve a 2", 144, "0", nada,
       [](const Juego& j) { return j.cfg.FichasPuestasVisibles; }, 2},
      {"ganador de empate 4 vuelve a 1", 149, "4", nada, [](const Juego& j) { return j.cfg.GanadorEmpate; }, 1},
      {"velocidad 200 vuelve a 50", 156, "200", nada, [](const Juego& j) { return j.cfg.Velocidad; }, 50},
      {"tantos 12 bajan a 10", 166, "012", nada, [](const Juego& j) { return j.cfg.TantosPartida; }, 10},
      {"tantos 995 se quedan", 166, "995", nada, [](const Juego& j) { return j.cfg.TantosPartida; }, 995},
      {"tantos con letras conservan el valor previo", 166, "x5 ",
       [](Juego& j) { j.cfg.TantosPartida = 40; }, [](const Juego& j) { return j.cfg.TantosPartida; }, 40},
      {"bandera 0 es falso", 133, "0 ", nada, [](const Juego& j) { return j.cfg.PararSiPasa; }, Falso},
      {"bandera 5 es cierto", 133, "5 ", nada, [](const Juego& j) { return j.cfg.PararSiPasa; }, Cierto},
      {"bandera en blanco conserva el valor previo", 127, "  ",
       [](Juego& j) { j.cfg.Sonido = Falso; }, [](const Juego& j) { return j.cfg.Sonido; }, Falso},
      {"ventana de análisis en valor absoluto", 216, "0030", nada,
       [](const Juego& j) { return j.cfg.AnaIzq; }, 30},
      {"número de jugadores: los asientos activos", 94 + 12, "2",
       nada, [](const Juego& j) { return j.cfg.NumJugadores; }, 3},
      {"catorce fichas con cuatro jugadores vuelven a 7", 174, "14", nada,
       [](const Juego& j) { return j.cfg.FichasPorJugador; }, 7},
      {"remanentes que no caben vuelven a 0", 178, "01", nada,
       [](const Juego& j) { return j.cfg.RemanentesMonton; }, 0},
      {"el asiento 4 nunca es remoto fuera de la red", 94 + 14, "3", nada,
       [](const Juego& j) { return j.cfg.ControlJugador[4]; }, 1},
      {"sin partida en curso el juego es el 0", 197, "012", nada,
       [](const Juego& j) { return j.partida.NumMano; }, 0},
  };
  for (const auto& caso : casos) {
    InterfazGrabadora otraUi;
    Juego otro{otraUi, reloj};
    caso.previo(otro);
    std::string error;
    ASSERT_TRUE(LeeConCambio(otro, caso.columna, caso.texto, error)) << caso.que << ": " << error;
    EXPECT_EQ(caso.campo(otro), caso.esperado) << caso.que;
  }
}

TEST_F(Situacion, NombresRecortadosYRecasadosYAsientosMinimos) {
  juego.cfg.NombreJugador[2] = "  PEPE";
  for (int j = 1; j <= 3; ++j) juego.cfg.EstadoJugador[j] = 2;
  juego.cfg.EstadoJugador[4] = 2;
  InterfazGrabadora otraUi;
  Juego otro{otraUi, reloj};
  std::string error;
  CodificaSituacion(juego);
  ASSERT_TRUE(LeeSituacion(otro, juego.situacion, error)) << error;
  EXPECT_EQ(otro.cfg.NombreJugador[2], "Pepe");
  // With no seat active the local seat and the first other one play.
  EXPECT_EQ(otro.cfg.EstadoJugador[4], 1);
  EXPECT_EQ(otro.cfg.EstadoJugador[1], 1);
  EXPECT_EQ(otro.cfg.NumJugadores, 2);
}

TEST_F(Situacion, LineaDeLongitudEquivocadaSeRechaza) {
  CodificaSituacion(juego);
  const std::string bueno = Linea1();
  std::string sinFinal = bueno;
  sinFinal[799] = ' ';
  for (const std::string& linea : {bueno.substr(0, 799), bueno + " ", std::string(), sinFinal}) {
    InterfazGrabadora otraUi;
    Juego otro{otraUi, reloj};
    otro.cfg.Velocidad = 77;
    LineasSituacion lineas{linea, "", ""};
    std::string error;
    EXPECT_FALSE(LeeSituacion(otro, lineas, error)) << linea.size();
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(otro.cfg.Velocidad, 77) << "a refused state changes nothing";
  }
}

// A match longer than 999 hands keeps its count, with the result of the hand
// just ended when the match stands between two hands.
TEST_F(Situacion, PartidaDeMasDeMilJuegosEntreDosManos) {
  auto& p = juego.partida;
  p.PartidaEnCurso = Cierto;
  p.ManoEnCurso = Falso;
  p.NumMano = 1234;
  p.NumJugada = 20;
  p.GanadorMano = 1;
  p.Anotaciones.assign(1235, Anotacion{});
  p.Anotaciones[1].PuntosNosotros = 11;
  p.Anotaciones[1234].Sale = "Jugador2";
  p.Anotaciones[1234].PuntosEllos = 23;
  p.Anotaciones[1234].DecenasEllos = 3;
  p.Jugadas.assign(31, Jugada{});
  for (int m = 1; m < 20; ++m) p.Jugadas[m][0] = static_cast<int16_t>(1 + m % 4);
  CodificaSituacion(juego);
  EXPECT_EQ(juego.situacion.LineaSituacion.substr(196, 3), "123");
  EXPECT_EQ(juego.situacion.LineaAnotaciones.size(), 51u * 1234);
  EXPECT_EQ(juego.situacion.LineaJugadas.size(), 120u * 19);

  InterfazGrabadora otraUi;
  Juego otro{otraUi, reloj};
  std::string error;
  ASSERT_TRUE(LeeSituacion(otro, juego.situacion, error)) << error;
  EXPECT_EQ(otro.partida.NumMano, 1234);
  EXPECT_EQ(otro.partida.Anotaciones[1].PuntosNosotros, 11);
  EXPECT_EQ(otro.partida.Anotaciones[1234].Sale, "Jugador2");
  EXPECT_EQ(otro.partida.Anotaciones[1234].DecenasEllos, 3);
  EXPECT_EQ(otro.partida.Jugadas[19][0], juego.partida.Jugadas[19][0]);
}

TEST(NombreJuego, SoloLetrasNumerosYSignosSeguros) {
  const std::pair<const char*, bool> casos[] = {
      {"Partida del martes", true}, {"Iñaki_2-b.v1", true}, {"ÁRBOL", true},
      {"../fuera", false},          {"a/b", false},           {"a\\b", false},
      {"dos..puntos", false},       {"tubo|", false},         {"coma,", false},
  };
  for (const auto& [nombre, valido] : casos) {
    std::string error;
    EXPECT_EQ(NombreJuegoValido(nombre, error), valido) << nombre;
    EXPECT_EQ(error.empty(), valido) << nombre;
  }
}

// ---- States of real matches ----

// Every time the match waits, the settings file it wrote at the start of the
// turn is read back into a fresh game: it must pass, write the same bytes
// again, and hold the live hands and moves.
class InterfazRelectora : public InterfazVigilada {
 public:
  std::function<void()> alEsperar;
  void ProcesaEventos() override {
    if (alEsperar) alEsperar();
    InterfazVigilada::ProcesaEventos();
  }
};

class SituacionDePartidas : public MesaPartida {
 protected:
  int lecturas = 0;
  // Partnership states read back whose last hand's winner is a seat number.
  int ganadorComoAsiento = 0;

  std::string LeeBytes(const std::string& nombre) {
    std::ifstream archivo(carpeta / nombre, std::ios::binary);
    std::stringstream contenido;
    contenido << archivo.rdbuf();
    return contenido.str();
  }

  void CompruebaArchivo() {
    const std::string bytes = LeeBytes("QUIRV34.INI");
    if (bytes.empty()) return;
    LineasSituacion lineas;
    ASSERT_TRUE(SeparaArchivoEstado(bytes, lineas));
    InterfazGrabadora otraUi;
    Juego otro{otraUi, reloj};
    std::string error;
    ASSERT_TRUE(LeeSituacion(otro, lineas, error)) << error << " en la jugada " << p.NumJugada;
    ++lecturas;
    if (otro.cfg.ModoJuego == 1 && otro.partida.GanadorMano > 2) ++ganadorComoAsiento;
    EXPECT_EQ(FormaArchivoEstado(otro), bytes);
    // Between the file's turn and now only waits of that same turn compare.
    const auto& q = otro.partida;
    if (!q.ManoEnCurso || !p.ManoEnCurso || q.NumJugada != p.NumJugada) return;
    EXPECT_EQ(q.FichasJugador, p.FichasJugador);
    EXPECT_EQ(q.HuecosMano, p.HuecosMano);
    EXPECT_EQ(q.Extremos, p.Extremos);
    for (int m = 1; m < q.NumJugada; ++m) {
      Jugada esperada = p.Jugadas[m];
      esperada[28] = 0;
      EXPECT_EQ(q.Jugadas[m], esperada) << "jugada " << m;
    }
  }
};

// One match of the sequence below: its seats and the rules it is played by.
struct ReglasDePartida {
  std::vector<int> asientos;
  int16_t ModoJuego, SistemaAnotacion, PrimeraMano, TurnoSalida, GanadorEmpate, SalidaEmpate;
  int16_t TantosPartida, RemanentesMonton;
  // The match must write a seat number as the last hand's winner.
  bool ganadorComoAsiento = false;
};

TEST_F(SituacionDePartidas, CadaTurnoDeVariasPartidasSeLeeIgual) {
  InterfazRelectora relectora;
  // The watching interface of the fixture is replaced by one that rereads.
  relectora.AsociaJuego(juego);
  relectora.grabar = false;
  relectora.accionPorDefecto = [this] { AccionHabitual(); };
  relectora.alEsperar = [this] { CompruebaArchivo(); };
  juego.ui = &relectora;
  // Played one after the other in the same game, as a player would: every
  // opening, tie and scoring rule, and each change of mode. In the first
  // match, started at this time of day, a blocked hand ties and is repeated by
  // the same opener, seat 3 or 4, whose seat then stands as the last hand's
  // winner (should the computer's play ever change, another time of day that
  // gives such a tie must be chosen); the two-player match between seats 3
  // and 4 leaves its winner's seat there when the partnership match after it
  // starts.
  reloj.CambiaHoraDelDia(340000);
  const std::vector<ReglasDePartida> partidas = {
      {{1, 2, 3, 4}, 1, 2, 1, 3, 1, 1, 100, 0, true},
      {{1, 2, 3, 4}, 1, 1, 1, 1, 1, 1, 10, 0},
      {{1, 3, 4}, 2, 2, 2, 3, 2, 2, 60, 0},
      {{1, 2, 3, 4}, 2, 1, 1, 4, 1, 1, 10, 0},
      {{3, 4}, 2, 2, 1, 2, 1, 1, 50, 2},
      {{1, 2, 3, 4}, 1, 2, 2, 3, 1, 1, 100, 0, true},
      {{1, 2, 3, 4}, 1, 1, 1, 4, 3, 2, 15, 0},
      {{2, 4}, 2, 1, 2, 1, 1, 2, 10, 0},
      {{1, 2, 3, 4}, 1, 1, 1, 2, 2, 1, 15, 0},
  };
  for (std::size_t k = 0; k < partidas.size(); ++k) {
    const auto& r = partidas[k];
    Activa(std::initializer_list<int>());
    for (int j : r.asientos) c.EstadoJugador[j] = 1;
    c.NumJugadores = static_cast<int16_t>(r.asientos.size());
    c.ModoJuego = r.ModoJuego;
    c.SistemaAnotacion = r.SistemaAnotacion;
    c.PrimeraMano = r.PrimeraMano;
    c.TurnoSalida = r.TurnoSalida;
    c.GanadorEmpate = r.GanadorEmpate;
    c.SalidaEmpate = r.SalidaEmpate;
    c.TantosPartida = r.TantosPartida;
    c.FichasPorJugador = 7;
    c.RemanentesMonton = r.RemanentesMonton;
    if (k > 0) reloj.Avanza(1000 + 37 * static_cast<int>(k));
    const int antes = lecturas, conAsientoAntes = ganadorComoAsiento;
    ComienzaPartida(juego);
    ASSERT_TRUE(relectora.faltas.empty()) << relectora.faltas.front();
    EXPECT_GT(lecturas, antes) << "partida " << k;
    if (r.ganadorComoAsiento) {
      EXPECT_GT(ganadorComoAsiento, conAsientoAntes) << "partida " << k;
    }
  }
  EXPECT_GT(lecturas, 100);
  // The finished match no longer stands in the settings file.
  InterfazGrabadora otraUi;
  Juego otro{otraUi, reloj};
  otro.RutaDatos = juego.RutaDatos;
  CargaConfiguracion(otro);
  EXPECT_FALSE(otro.partida.PartidaEnCurso);
}

}  // namespace
}  // namespace quirvano::prueba

namespace quirvano::prueba {
namespace {

// A settings file taken from the middle of a real hand.
class ArchivosDeEstado : public SituacionDePartidas {
 protected:
  std::string bueno;

  void SetUp() override {
    SituacionDePartidas::SetUp();
    ui.accionPorDefecto = [this] {
      if (bueno.empty() && p.ManoEnCurso && p.NumJugada == 6) bueno = LeeBytes("QUIRV34.INI");
      AccionHabitual();
    };
    c.TantosPartida = 5;
    ComienzaPartida(juego);
    ASSERT_FALSE(bueno.empty());
  }

  void Escribe(const std::string& nombre, const std::string& bytes) {
    std::ofstream(carpeta / nombre, std::ios::binary) << bytes;
  }

  // Loads the bytes into a game that holds other settings; true when taken.
  bool Carga(const std::string& bytes, InterfazGrabadora& otraUi, Juego& otro) {
    otro.RutaDatos = juego.RutaDatos;
    AsignaValoresIniciales(otro);
    otro.cfg.Velocidad = 33;
    CodificaSituacion(otro);
    const LineasSituacion antes = otro.situacion;
    Escribe("prueba.man", bytes);
    const auto mensajes = otraUi.mensajes.size();
    CargaSituacion(otro, "prueba.man");
    if (otro.ResultadoArchivo) return true;
    EXPECT_EQ(otraUi.mensajes.size(), mensajes + 1) << "a refused file is explained";
    CodificaSituacion(otro);
    EXPECT_EQ(otro.situacion.LineaSituacion, antes.LineaSituacion) << "a refused file changes nothing";
    EXPECT_FALSE(otro.partida.EstadoCargado);
    return false;
  }
};

TEST_F(ArchivosDeEstado, UnArchivoBuenoSeCargaYRedibujaLaMesa) {
  InterfazGrabadora otraUi;
  Juego otro{otraUi, reloj};
  ASSERT_TRUE(Carga(bueno, otraUi, otro));
  EXPECT_TRUE(otro.partida.ManoEnCurso);
  EXPECT_EQ(otro.partida.NumJugada, 6);
  EXPECT_TRUE(otro.partida.EstadoCargado);
  EXPECT_EQ(otraUi.Cuenta("RestauraMesa"), 1);
  // A file that is not there changes nothing and says nothing.
  otro.partida.EstadoCargado = Falso;
  CargaSituacion(otro, "no_existe.man");
  EXPECT_FALSE(otro.ResultadoArchivo);
  EXPECT_TRUE(otraUi.mensajes.empty());
}

TEST_F(ArchivosDeEstado, ArchivosDannadosSeRechazan) {
  const std::string primera = bueno.substr(0, bueno.find('\n') + 1);
  auto cambia = [this](std::size_t columna, const std::string& texto) {
    std::string b = bueno;
    b.replace(columna, texto.size(), texto);  // column counted from 1 after the quote
    return b;
  };
  std::vector<std::pair<std::string, std::string>> casos = {
      {"vacío", ""},
      {"sólo la primera línea", primera},
      {"primera línea con un carácter de más", std::string(bueno).insert(1, " ")},
      {"sin comillas", std::string(bueno).replace(0, 1, " ")},
      {"ficha de la mano no numérica", cambia(356, "x")},
      {"ficha de la mano cambiada", cambia(356, bueno[356] == '6' ? "5" : "6")},
      {"fichas en mano que no cuadran", cambia(314, "13")},
      {"montón con una ficha de más", cambia(176, "14")},
      {"jugador con turno que no existe", cambia(171, "7")},
      {"ganador del último juego que no existe", cambia(205, "7")},
      {"huecos de más", cambia(316, "30")},
  };
  // The first move row: its mover set to seat 0.
  std::string jugadaMala = bueno;
  const std::size_t linea3 = bueno.find('\n', primera.size()) + 2;
  jugadaMala[linea3] = '0';
  casos.emplace_back("jugada de un jugador que no existe", jugadaMala);
  for (std::size_t corte : {1u, 100u, 700u, 805u, 830u})
    casos.emplace_back("cortado en " + std::to_string(corte), bueno.substr(0, corte));
  casos.emplace_back("cortado en la última jugada", bueno.substr(0, bueno.size() - 60));
  for (const auto& [que, bytes] : casos) {
    InterfazGrabadora otraUi;
    Juego otro{otraUi, reloj};
    EXPECT_FALSE(Carga(bytes, otraUi, otro)) << que;
  }
  // Random bytes, and random bytes in the right frame, never crash nor load.
  std::mt19937 azar(12345);
  for (int vez = 0; vez < 200; ++vez) {
    std::string bytes(azar() % 2000, ' ');
    for (auto& b : bytes) b = static_cast<char>(azar());
    if (vez % 2 == 0) {
      bytes.resize(std::min<std::size_t>(bytes.size(), 800));
      bytes.insert(bytes.begin(), '"');
      bytes.append("\"\r\n\"\"\r\n\"\"\r\n");
    }
    InterfazGrabadora otraUi;
    Juego otro{otraUi, reloj};
    EXPECT_FALSE(Carga(bytes, otraUi, otro)) << "vez " << vez;
  }
}

TEST_F(ArchivosDeEstado, ConfiguracionInicialSegunElArchivo) {
  // Missing: created with the defaults, nothing said.
  {
    InterfazGrabadora otraUi;
    Juego otro{otraUi, reloj};
    otro.RutaDatos = (carpeta / "nueva").string() + "/";
    std::filesystem::create_directories(carpeta / "nueva");
    CargaConfiguracion(otro);
    EXPECT_TRUE(otraUi.mensajes.empty());
    EXPECT_EQ(otro.ErrorFichero, 53);
    EXPECT_TRUE(std::filesystem::exists(carpeta / "nueva" / "QUIRV34.INI"));
    EXPECT_EQ(otro.cfg.NombreJugador[1], "Jugador1");
  }
  // Damaged: the defaults, a message, and the file kept aside.
  {
    Escribe("QUIRV34.INI", bueno.substr(0, 500));
    InterfazGrabadora otraUi;
    Juego otro{otraUi, reloj};
    otro.RutaDatos = juego.RutaDatos;
    CargaConfiguracion(otro);
    ASSERT_EQ(otraUi.mensajes.size(), 1u);
    EXPECT_EQ(otraUi.mensajes[0].titulo, "Error en la carga de datos iniciales");
    // Two lines of explanation, and the copy's name under the line that announces it.
    EXPECT_EQ(otraUi.mensajes[0].lineas, 4);
    EXPECT_EQ(LeeBytes("QUIRV34.INI.ilegible"), bueno.substr(0, 500));
    EXPECT_FALSE(otro.partida.PartidaEnCurso);
    EXPECT_EQ(otro.cfg.Velocidad, 50);
  }
  // A folder that does not exist: error 76, and the failed write says so too.
  {
    InterfazGrabadora otraUi;
    Juego otro{otraUi, reloj};
    otro.RutaDatos = (carpeta / "no" / "existe").string() + "/";
    CargaConfiguracion(otro);
    ASSERT_EQ(otraUi.mensajes.size(), 2u);
    EXPECT_EQ(otraUi.mensajes[0].texto, "CID ERROR 76: No existe el fichero de inicialización QUIRV34.INI");
    EXPECT_EQ(otraUi.mensajes[1].texto, "CID ERROR 76: No existe el fichero de inicialización QUIRV34.INI");
  }
  // A good file: the pending hand is there.
  {
    Escribe("QUIRV34.INI", bueno);
    InterfazGrabadora otraUi;
    Juego otro{otraUi, reloj};
    otro.RutaDatos = juego.RutaDatos;
    CargaConfiguracion(otro);
    EXPECT_TRUE(otraUi.mensajes.empty());
    EXPECT_TRUE(otro.partida.ManoEnCurso);
    EXPECT_EQ(otro.ErrorFichero, 0);
  }
}

// A message box that first runs a check, as if the program were killed while
// the box shows.
class InterfazAlAvisar : public InterfazGrabadora {
 public:
  std::function<void()> alAvisar;
  int16_t MuestraMensaje(const std::string& titulo, const std::string& texto, int16_t lineas,
                         int16_t tipo, int16_t ayuda) override {
    if (alAvisar) alAvisar();
    return InterfazGrabadora::MuestraMensaje(titulo, texto, lineas, tipo, ayuda);
  }
};

// A damaged match costs the match alone: the settings of line 1 are kept, each
// damaged file is kept aside under a name of its own, and the good settings
// are on disk before the player is told.
TEST_F(ArchivosDeEstado, UnaPartidaDannadaSoloPierdeLaPartida) {
  ASSERT_NE(c.Velocidad, 50) << "the settings that wrote the file differ from the defaults";
  // Columns 1 to 170 of line 1 hold the players, rules and preferences.
  const auto ajustes = [](const std::string& lineaSituacion) { return lineaSituacion.substr(0, 170); };
  LineasSituacion lineasBuenas;
  ASSERT_TRUE(SeparaArchivoEstado(bueno, lineasBuenas));
  InterfazGrabadora inicialUi;
  Juego inicial{inicialUi, reloj};
  AsignaValoresIniciales(inicial);
  CodificaSituacion(inicial);
  auto cambia = [this](std::size_t columna, const std::string& texto) {
    std::string b = bueno;
    b.replace(columna, texto.size(), texto);
    return b;
  };
  const std::size_t linea3 = bueno.find('\n', bueno.find('\n') + 1) + 2;
  std::string jugadaMala = bueno;
  jugadaMala[linea3] = '0';
  struct Caso {
    const char* que;
    std::string bytes;
    bool conservaAjustes;
  };
  const Caso casos[] = {
      {"ficha de la mano no numérica", cambia(356, "x"), true},
      {"ficha de la mano cambiada", cambia(356, bueno[356] == '6' ? "5" : "6"), true},
      {"jugada de un jugador que no existe", jugadaMala, true},
      {"cortado en la última jugada", bueno.substr(0, bueno.size() - 60), true},
      {"cortado en la primera línea", bueno.substr(0, 500), false},
  };
  std::vector<std::pair<std::string, std::string>> apartados;
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.que);
    Escribe("QUIRV34.INI", caso.bytes);
    InterfazAlAvisar otraUi;
    Juego otro{otraUi, reloj};
    otro.RutaDatos = juego.RutaDatos;
    bool comprobado = false;
    otraUi.alAvisar = [&] {
      // What a killed program would find at its next start.
      LineasSituacion lineas;
      std::string error;
      InterfazGrabadora siguienteUi;
      Juego siguiente{siguienteUi, reloj};
      ASSERT_TRUE(SeparaArchivoEstado(LeeBytes("QUIRV34.INI"), lineas));
      ASSERT_TRUE(LeeSituacion(siguiente, lineas, error)) << error;
      EXPECT_FALSE(siguiente.partida.PartidaEnCurso);
      EXPECT_EQ(siguiente.cfg.Velocidad, caso.conservaAjustes ? c.Velocidad : 50);
      comprobado = true;
    };
    CargaConfiguracion(otro);
    EXPECT_TRUE(comprobado);
    ASSERT_EQ(otraUi.mensajes.size(), 1u);
    const auto& aviso = otraUi.mensajes[0];
    EXPECT_EQ(aviso.titulo, "Error en la carga de datos iniciales");
    EXPECT_EQ(aviso.texto.find("no se puede continuar") != std::string::npos, caso.conservaAjustes)
        << aviso.texto;
    EXPECT_FALSE(otro.partida.PartidaEnCurso);
    EXPECT_FALSE(otro.partida.ManoEnCurso);
    CodificaSituacion(otro);
    EXPECT_EQ(ajustes(otro.situacion.LineaSituacion),
              ajustes(caso.conservaAjustes ? lineasBuenas.LineaSituacion : inicial.situacion.LineaSituacion));

    const std::string aparte =
        "QUIRV34.INI.ilegible" + (apartados.empty() ? std::string() : std::to_string(apartados.size() + 1));
    EXPECT_NE(aviso.texto.find("con el nombre:\r\n" + aparte), std::string::npos) << aviso.texto;
    apartados.emplace_back(aparte, caso.bytes);
    for (const auto& [nombre, bytes] : apartados) EXPECT_EQ(LeeBytes(nombre), bytes) << nombre;

    // The next start finds the kept settings and says nothing.
    InterfazGrabadora despuesUi;
    Juego despues{despuesUi, reloj};
    despues.RutaDatos = juego.RutaDatos;
    CargaConfiguracion(despues);
    EXPECT_TRUE(despuesUi.mensajes.empty());
    EXPECT_EQ(despues.cfg.Velocidad, otro.cfg.Velocidad);
  }
}

}  // namespace
}  // namespace quirvano::prueba

namespace quirvano::prueba {
namespace {

namespace fs = std::filesystem;

mode_t Permisos(const fs::path& ruta) {
  struct stat datos {};
  EXPECT_EQ(::lstat(ruta.c_str(), &datos), 0) << ruta;
  return datos.st_mode & 07777;
}

// The copy kept aside of a damaged settings file, which may hold names and
// network addresses, is as private as the file, whatever the user's mask;
// its owner can always read and rewrite it.
TEST_F(ArchivosDeEstado, LaCopiaApartadaTieneLosPermisosDelArchivo) {
  const struct {
    mode_t archivo, mascara, copia;
  } casos[] = {
      {0600, 022, 0600}, {0600, 002, 0600}, {0640, 002, 0640}, {0644, 077, 0644}, {0400, 022, 0600},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(std::to_string(caso.archivo) + " " + std::to_string(caso.mascara));
    fs::remove(carpeta / "QUIRV34.INI.ilegible");
    Escribe("QUIRV34.INI", bueno.substr(0, 500));
    fs::permissions(carpeta / "QUIRV34.INI", static_cast<fs::perms>(caso.archivo));
    InterfazGrabadora otraUi;
    Juego otro{otraUi, reloj};
    otro.RutaDatos = juego.RutaDatos;
    const mode_t anterior = ::umask(caso.mascara);
    CargaConfiguracion(otro);
    ::umask(anterior);
    ASSERT_EQ(LeeBytes("QUIRV34.INI.ilegible"), bueno.substr(0, 500));
    EXPECT_EQ(Permisos(carpeta / "QUIRV34.INI.ilegible"), caso.copia);
  }
}

// A settings file kept in another folder behind links in the data folder,
// one relative and one absolute: every write goes to that file, in its own
// folder, with its own permissions, and the links stay.
TEST_F(ArchivosDeEstado, UnaConfiguracionEnlazadaSeEscribeEnSuDestino) {
  const fs::path lejos = carpeta / "lejos";
  fs::create_directory(lejos);
  Escribe("lejos/ajustes.ini", bueno);
  fs::permissions(lejos / "ajustes.ini", fs::perms::owner_read | fs::perms::owner_write);
  fs::remove(carpeta / "QUIRV34.INI");
  fs::create_symlink("lejos/enlace", carpeta / "QUIRV34.INI");
  fs::create_symlink(lejos / "ajustes.ini", lejos / "enlace");

  InterfazGrabadora otraUi;
  Juego otro{otraUi, reloj};
  otro.RutaDatos = juego.RutaDatos;
  CargaConfiguracion(otro);
  EXPECT_TRUE(otraUi.mensajes.empty());
  ASSERT_TRUE(otro.partida.ManoEnCurso) << "the settings are read through the links";
  otro.cfg.Velocidad = 71;
  GuardaTurno(otro);
  otro.cfg.DireccionIP[2] = "10.0.0.7";
  GuardaDireccionesIP(otro, {2});

  EXPECT_TRUE(otraUi.mensajes.empty());
  EXPECT_EQ(fs::read_symlink(carpeta / "QUIRV34.INI"), "lejos/enlace");
  EXPECT_EQ(fs::read_symlink(lejos / "enlace"), lejos / "ajustes.ini");
  EXPECT_EQ(Permisos(lejos / "ajustes.ini"), 0600u);
  InterfazGrabadora leidaUi;
  Juego leida{leidaUi, reloj};
  leida.RutaDatos = juego.RutaDatos;
  CargaConfiguracion(leida);
  EXPECT_EQ(leida.cfg.Velocidad, 71);
  EXPECT_EQ(leida.cfg.DireccionIP[2], "10.0.0.7");
  EXPECT_EQ(LeeBytes("lejos/ajustes.ini"), LeeBytes("QUIRV34.INI"));
  // No temporary file is left behind, here or there.
  for (const fs::path& donde : {carpeta, lejos})
    for (const auto& entrada : fs::directory_iterator(donde))
      EXPECT_EQ(entrada.path().filename().string().find(".tmp"), std::string::npos) << entrada.path();
  std::set<std::string> alli;
  for (const auto& entrada : fs::directory_iterator(lejos)) alli.insert(entrada.path().filename());
  EXPECT_EQ(alli, (std::set<std::string>{"ajustes.ini", "enlace"}));
}

// A settings file behind the user's links that goes away during the run.
// When only the file went, the next write makes it again where the links
// lead. When its folder went, or something else took its place, the write
// fails, and its box names the link and where it leads, and says what is
// missing there; nothing is written elsewhere and the links stay.
TEST_F(ArchivosDeEstado, UnEnlaceQueDejaDeLlevarASuDestinoSeAvisaNombrandolo) {
  const fs::path lejos = carpeta / "lejos";
  const struct {
    const char* que;
    void (*rompe)(const fs::path& lejos);
    const char* motivo;  // empty when the write goes on
  } casos[] = {
      {"the file removed", [](const fs::path& lejos) { fs::remove(lejos / "ajustes.ini"); }, ""},
      {"its folder removed", [](const fs::path& lejos) { fs::remove_all(lejos); },
       "la carpeta de ese destino ya no existe"},
      {"a folder in its place",
       [](const fs::path& lejos) {
         fs::remove(lejos / "ajustes.ini");
         fs::create_directory(lejos / "ajustes.ini");
       },
       "ese destino es una carpeta"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.que);
    fs::remove_all(lejos);
    fs::create_directory(lejos);
    Escribe("lejos/ajustes.ini", bueno);
    fs::remove(carpeta / "QUIRV34.INI");
    fs::create_symlink("lejos/ajustes.ini", carpeta / "QUIRV34.INI");
    InterfazGrabadora otraUi;
    Juego otro{otraUi, reloj};
    otro.RutaDatos = juego.RutaDatos;
    CargaConfiguracion(otro);
    ASSERT_TRUE(otraUi.mensajes.empty()) << otraUi.mensajes[0].texto;
    ASSERT_TRUE(otro.partida.ManoEnCurso);

    caso.rompe(lejos);
    otro.cfg.Velocidad = 71;
    GuardaTurno(otro);
    GuardaTurno(otro);
    EXPECT_EQ(fs::read_symlink(carpeta / "QUIRV34.INI"), "lejos/ajustes.ini");
    if (*caso.motivo == '\0') {
      EXPECT_TRUE(otraUi.mensajes.empty()) << otraUi.mensajes[0].texto;
      InterfazGrabadora leidaUi;
      Juego leida{leidaUi, reloj};
      leida.RutaDatos = juego.RutaDatos;
      CargaConfiguracion(leida);
      EXPECT_EQ(leida.cfg.Velocidad, 71);
      EXPECT_TRUE(leida.partida.ManoEnCurso) << "the match is kept";
      continue;
    }
    ASSERT_EQ(otraUi.mensajes.size(), 1u) << "told once";
    const auto& aviso = otraUi.mensajes[0];
    EXPECT_EQ(aviso.titulo, "Error al guardar los datos");
    EXPECT_EQ(aviso.texto.rfind("El fichero de inicialización QUIRV34.INI es un enlace a:\r\n", 0), 0u);
    NombraElDestino(aviso.texto, juego.RutaDatos + "lejos/ajustes.ini");
    EXPECT_EQ(aviso.texto.substr(aviso.texto.find("\r\nNo se puede")),
              std::string("\r\nNo se puede escribir porque ") + caso.motivo +
                  ", por lo que no se pueden guardar los ajustes ni la partida.");
    EXPECT_FALSE(fs::exists(lejos / "ajustes.ini") && fs::is_regular_file(lejos / "ajustes.ini"));
    std::set<std::string> aqui;
    for (const auto& entrada : fs::directory_iterator(carpeta)) aqui.insert(entrada.path().filename());
    EXPECT_EQ(aqui.count("QUIRV34.INI"), 1u);
    for (const auto& nombre : aqui) EXPECT_EQ(nombre.find(".tmp"), std::string::npos) << nombre;
  }
}

// The exit between two hands keeps the result of the hand just ended.
TEST_F(SituacionDePartidas, EntreDosManosSeConservaElResultado) {
  std::string guardado;
  Anotacion resultado;
  ui.accionPorDefecto = [&] {
    if (guardado.empty() && p.PartidaEnCurso && !p.ManoEnCurso && p.NumMano == 1 && p.GanadorMano != 0) {
      ASSERT_TRUE(GuardaConfiguracion(juego));
      guardado = LeeBytes("QUIRV34.INI");
      resultado = p.Anotaciones[1];
    }
    AccionHabitual();
  };
  c.TantosPartida = 50;
  ComienzaPartida(juego);
  ASSERT_FALSE(guardado.empty());

  std::ofstream(carpeta / "QUIRV34.INI", std::ios::binary) << guardado;
  InterfazGrabadora otraUi;
  Juego otro{otraUi, reloj};
  otro.RutaDatos = juego.RutaDatos;
  CargaConfiguracion(otro);
  EXPECT_TRUE(otraUi.mensajes.empty());
  EXPECT_TRUE(otro.partida.PartidaEnCurso);
  EXPECT_FALSE(otro.partida.ManoEnCurso);
  EXPECT_EQ(otro.partida.NumMano, 1);
  EXPECT_EQ(otro.partida.Anotaciones[1].Sale, resultado.Sale);
  EXPECT_EQ(otro.partida.Anotaciones[1].PuntosNosotros + otro.partida.Anotaciones[1].PuntosEllos,
            resultado.PuntosNosotros + resultado.PuntosEllos);
  EXPECT_GT(resultado.PuntosNosotros + resultado.PuntosEllos, 0);
}

}  // namespace
}  // namespace quirvano::prueba

namespace quirvano::prueba {
namespace {

// Left while the result of the match's winning hand was up, the match is not
// played on at the next start: its winners are announced and the history
// question is asked, and the record written.
TEST_F(SituacionDePartidas, LaPartidaYaGanadaSeCierraAlReanudarla) {
  std::string guardado;
  ui.accionPorDefecto = [&] {
    if (p.PartidaEnCurso && !p.ManoEnCurso && p.GanadorMano != 0) {
      ASSERT_TRUE(GuardaConfiguracion(juego));
      guardado = LeeBytes("QUIRV34.INI");
    }
    AccionHabitual();
  };
  c.TantosPartida = 50;
  ComienzaPartida(juego);
  ASSERT_FALSE(guardado.empty());
  std::filesystem::remove(carpeta / "QUIRV34.HIS");
  std::filesystem::create_directories(carpeta / "usuario");
  std::ofstream(carpeta / "QUIRV34.INI", std::ios::binary) << guardado;

  InterfazGrabadora otraUi;
  Juego otro{otraUi, reloj};
  otro.CarpetaPrograma = carpeta.string();
  otro.CarpetaWindows = (carpeta / "usuario").string() + "/";
  ASSERT_TRUE(Main(otro));

  std::vector<std::string> titulos;
  for (const auto& m : otraUi.mensajes) titulos.push_back(m.titulo);
  EXPECT_NE(std::find(titulos.begin(), titulos.end(), "Final de Partida"), titulos.end());
  EXPECT_NE(std::find(titulos.begin(), titulos.end(), "Histórico de partidas jugadas"), titulos.end());
  EXPECT_EQ(std::find(titulos.begin(), titulos.end(), "Final de este juego"), titulos.end())
      << "no further hand is played";
  EXPECT_EQ(std::filesystem::file_size(carpeta / "QUIRV34.HIS"), 63u);
  EXPECT_FALSE(otro.partida.PartidaEnCurso);
}

}  // namespace
}  // namespace quirvano::prueba
