/*
 * Tests for the decisions of the rules window, taken without the window on a fresh game whose
 * message boxes are recorded and answered from a script. AutorizaSelectorNormas is asked before a
 * selector changes; it refuses by returning false, and it may show a box even when it allows the
 * change. ValorTecleadoSpin turns typed text into a value within the limits of a spin box.
 * SalidaNormas compares the rules with a copy made by TomaCopiaNormas, so each test takes that
 * copy before it changes anything. SalidaNormas may then ask a question, put values back, request
 * a new match or send messages to the network clients.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "dialogs/reglas_normas.h"
#include "net/red.h"
#include "state/valores_iniciales.h"
#include "support/interfaz_grabadora.h"
#include "support/reloj_falso.h"

namespace quirvano {
namespace {

// Every test starts from a new Juego that is bound to the recording interface and to the fake
// clock.
class ReglasNormas : public testing::Test {
 protected:
  // The tables are built after the initial values, so each test sees the configuration and tables
  // of a new game.
  void SetUp() override {
    AsignaValoresIniciales(juego);
    InicializaTablas(juego);
  }
  // The partida running in its hand `mano`, the hand itself running or not.
  void EnPartida(int mano, bool manoEnCurso, int jugada = 1) {
    juego.partida.PartidaEnCurso = Cierto;
    juego.partida.NumMano = static_cast<int16_t>(mano);
    juego.partida.ManoEnCurso = manoEnCurso ? Cierto : Falso;
    juego.partida.NumJugada = static_cast<int16_t>(jugada);
  }
  // ui and reloj are declared before juego because members are built in the order they are
  // declared, and juego takes both of them at construction.
  prueba::InterfazGrabadora ui;
  prueba::RelojFalso reloj;
  Juego juego{ui, reloj};
};

// When the game is a network client (ModoRed 2), it is refused every one of these ten selectors,
// and each refusal shows its own box: 3 lines, help 5100. The administrator (ModoRed 1) is
// allowed.
TEST_F(ReglasNormas, ElClienteNoCambiaNingunSelector) {
  juego.cfg.JuegoEnRed = Cierto;
  juego.cfg.ModoRed = 2;
  for (const int i : {6, 7, 8, 9, 10, 15, 16, 17, 18, 19}) EXPECT_FALSE(AutorizaSelectorNormas(juego, i)) << i;
  ASSERT_EQ(ui.mensajes.size(), 10u);
  EXPECT_EQ(ui.mensajes[0].titulo, "Juego en Red");
  EXPECT_EQ(ui.mensajes[0].lineas, 3);
  EXPECT_EQ(ui.mensajes[0].ayuda, 5100);
  juego.cfg.ModoRed = 1;
  EXPECT_TRUE(AutorizaSelectorNormas(juego, 6)) << "el administrador sí";
}

// Selector 9 is allowed with no match, in hand 0, or while hand 1 is still running. It is refused
// once hand 1 has ended, for example {true, 1, false}, and in any later hand, for example {true,
// 2, true}.
TEST_F(ReglasNormas, SistemaDeAnotacionSoloAntesDeAnotar) {
  const struct {
    bool enCurso;
    int mano;
    bool manoEnCurso;
    bool permitido;
  } casos[] = {{false, 5, false, true}, {true, 0, false, true}, {true, 1, true, true},
               {true, 1, false, false}, {true, 2, true, false}};
  for (const auto& c : casos) {
    // The boxes are cleared for each case so that the count only sees the box this case produced.
    ui.mensajes.clear();
    EnPartida(c.mano, c.manoEnCurso);
    // EnPartida always marks the match as running, so the case's own flag is written after it.
    juego.partida.PartidaEnCurso = c.enCurso ? Cierto : Falso;
    EXPECT_EQ(AutorizaSelectorNormas(juego, 9), c.permitido) << c.mano << " " << c.manoEnCurso;
    if (c.permitido) {
      EXPECT_TRUE(ui.mensajes.empty());
    } else {
      ASSERT_EQ(ui.mensajes.size(), 1u);
      EXPECT_EQ(ui.mensajes[0].titulo, "Selección improcedente");
      EXPECT_EQ(ui.mensajes[0].ayuda, 2149);
    }
  }
}

// Each of these changes is allowed (the call returns true), but it still shows exactly one
// informative box.
TEST_F(ReglasNormas, AvisosQueNoImpidenElCambio) {
  juego.cfg.GanadorEmpate = 2;
  EXPECT_TRUE(AutorizaSelectorNormas(juego, 18));
  ASSERT_EQ(ui.mensajes.size(), 1u);
  EXPECT_EQ(ui.mensajes[0].titulo, "Selección intrascendente");
  EXPECT_EQ(ui.mensajes[0].ayuda, 2148);

  ui.mensajes.clear();
  EnPartida(2, true);
  EXPECT_TRUE(AutorizaSelectorNormas(juego, 16));
  ASSERT_EQ(ui.mensajes.size(), 1u);
  EXPECT_EQ(ui.mensajes[0].titulo, "Selector 'Pareja que se anota los puntos'");
  EXPECT_EQ(ui.mensajes[0].lineas, 4);
  EXPECT_EQ(ui.mensajes[0].ayuda, 2151);

  ui.mensajes.clear();
  // ModoJuego 2 is individual play. Selector 10 shows the help-2150 box and, as the message says,
  // does not recommend a new match.
  juego.cfg.ModoJuego = 2;
  EXPECT_TRUE(AutorizaSelectorNormas(juego, 10));
  ASSERT_EQ(ui.mensajes.size(), 1u) << "en individual no se recomienda una nueva partida";
  EXPECT_EQ(ui.mensajes[0].titulo, "Selección intrascendente");
  EXPECT_EQ(ui.mensajes[0].ayuda, 2150);
}

// While ModoJuego is 2 with three players, switching to pairs is refused. The text quotes the
// player count ("a 3 jugadores"), including its odd spacing.
TEST_F(ReglasNormas, ParejasSoloConLosCuatroJugadores) {
  juego.cfg.ModoJuego = 2;
  juego.cfg.NumJugadores = 3;
  EXPECT_FALSE(AutorizaSelectorNormas(juego, 15));
  ASSERT_EQ(ui.mensajes.size(), 1u);
  EXPECT_EQ(ui.mensajes[0].texto,
            "Sólo se puede seleccionar el modo Parejas cuando estan activados los cuatro "
            "jugadores.  Actualmente sólo tiene en juego a 3 jugadores .");
  EXPECT_EQ(ui.mensajes[0].ayuda, 2142);
  ui.mensajes.clear();
  juego.cfg.ModoJuego = 1;
  EnPartida(3, true);
  // Leaving pairs (ModoJuego 1) is allowed even in the middle of a hand, though it still shows a
  // box about the mode selector.
  EXPECT_TRUE(AutorizaSelectorNormas(juego, 15)) << "de parejas a individual siempre";
  ASSERT_EQ(ui.mensajes.size(), 1u);
  EXPECT_EQ(ui.mensajes[0].titulo, "Selector 'Modo de juego'");
}

// Index 48 clamps to the range 5..995: "999" gives 995 and "0" gives 5. Text that is not a number
// also gives 5, and the number at the start of " 40x" is read as 40. For index 49 in a fresh game,
// both "99" and the empty text come out as 7.
TEST_F(ReglasNormas, ValorTecleadoDentroDeLosLimites) {
  const struct {
    int16_t indice;
    const char* texto;
    double valor;
  } casos[] = {{48, "999", 995}, {48, "0", 5}, {48, "abc", 5}, {48, "12", 12},
               {48, " 40x", 40}, {49, "99", 7}, {49, "", 7}};
  for (const auto& c : casos)
    EXPECT_EQ(ValorTecleadoSpin(juego, c.indice, c.texto), c.valor) << c.indice << " '" << c.texto << "'";
}

TEST_F(ReglasNormas, SalidaConCambioDeFichasPorJugador) {
  juego.cfg.NumJugadores = 3;  // with four seats the tiles per player are fixed
  // The limits are fixed again after the player count changes, so that spin 49 can reach 8.
  FijaLimitesSpin(juego);
  const CopiaNormas copia = TomaCopiaNormas(juego.cfg);
  // Without a match past its opening move: taken without a question.
  EnPartida(1, true, 1);
  AplicaValorSpin(juego, 49, 8);
  SalidaNormas(juego, copia);
  EXPECT_TRUE(ui.mensajes.empty());
  EXPECT_TRUE(juego.partida.PeticionNuevaPartida);

  // Past it, No puts the tiles back and keeps the other changes.
  juego.partida.PeticionNuevaPartida = Falso;
  juego.cfg.FichasPorJugador = 7;
  FijaLimitesSpin(juego);
  juego.cfg.RemanentesMonton = 0;
  EnPartida(1, true, 5);
  AplicaValorSpin(juego, 49, 8);
  AplicaValorSpin(juego, 50, 4);
  juego.cfg.TurnoSalida = 2;
  // The scripted answer 0 is the No to the tiles-per-player question. It puts back only
  // FichasPorJugador and the spin-50 limit, and keeps RemanentesMonton 4 and TurnoSalida 2.
  ui.respuestas = {0};
  SalidaNormas(juego, copia);
  ASSERT_EQ(ui.mensajes.size(), 1u);
  EXPECT_EQ(ui.mensajes[0].titulo, "Fichas por jugador");
  EXPECT_EQ(ui.mensajes[0].lineas, 6);
  EXPECT_EQ(ui.mensajes[0].tipo, 2);
  EXPECT_EQ(ui.mensajes[0].ayuda, 2153);
  EXPECT_FALSE(juego.partida.PeticionNuevaPartida);
  EXPECT_EQ(juego.cfg.FichasPorJugador, 7);
  EXPECT_EQ(juego.tablas.LimitesSpin[50].Maximo, 7) << "los límites vuelven con las fichas";
  EXPECT_EQ(juego.cfg.RemanentesMonton, 4);
  EXPECT_EQ(juego.cfg.TurnoSalida, 2);
}

// What the exit sends to every client: only the network host sends, the
// settings when a rule differs from its value at opening, then the
// new-match message when a new match follows.
TEST_F(ReglasNormas, LoQueLaSalidaEnviaALosClientes) {
  // This recorder keeps the first seven characters, the message code, of each message sent to all
  // clients. Every other send is ignored, and every socket reports itself open.
  class SalidaGrabada : public SalidaRed {
   public:
    std::vector<std::string> aTodos;
    void EnviaATodos(const std::string& texto) override { aTodos.push_back(texto.substr(0, 7)); }
    void EnviaACliente(int, const std::string&) override {}
    void EnviaAlAdministrador(const std::string&) override {}
    bool SocketAbierto(int) const override { return true; }
    int SocketJugador(int socket) const override { return socket; }
  };
  const struct {
    const char* caso;
    int16_t modoRed;    // 0 outside network play
    int16_t respuesta;  // to the question on the tiles per player
    std::function<void(Juego&)> cambio;
    std::vector<std::string> enviado;
  } casos[] = {
      {"sin cambios", 1, Cierto, [](Juego&) {}, {}},
      {"tantos", 1, Cierto, [](Juego& j) { j.cfg.TantosPartida = 120; }, {"QVR3411"}},
      {"fichas en el montón", 1, Cierto, [](Juego& j) { AplicaValorSpin(j, 50, 3); }, {"QVR3411"}},
      {"fichas por jugador", 1, Cierto, [](Juego& j) { AplicaValorSpin(j, 49, 8); }, {"QVR3411", "QVR3408"}},
      {"fichas por jugador con No", 1, Falso, [](Juego& j) { AplicaValorSpin(j, 49, 8); }, {}},
      // A client's rules change only when the administrator's arrive while
      // its window is open: nothing goes back.
      {"cliente", 2, Cierto, [](Juego& j) { j.cfg.TantosPartida = 120; }, {}},
      {"sin red", 0, Cierto, [](Juego& j) { AplicaValorSpin(j, 49, 8); }, {}},
  };
  // Each case rebuilds the whole situation: three players, individual play, hand 1 at move 5. This
  // makes sure that changing spin 49 leads to the tiles-per-player question.
  for (const auto& c : casos) {
    SalidaGrabada salida;
    juego.red.salida = &salida;
    AsignaValoresIniciales(juego);
    juego.cfg.NumJugadores = 3;
    juego.cfg.EstadoJugador[2] = 2;
    juego.cfg.ModoJuego = 2;
    FijaLimitesSpin(juego);
    juego.cfg.JuegoEnRed = c.modoRed != 0 ? Cierto : Falso;
    // Outside the network the mode is still set to 1, so that only JuegoEnRed separates the "sin
    // red" case from the administrator case.
    juego.cfg.ModoRed = c.modoRed != 0 ? c.modoRed : 1;
    juego.partida.PeticionNuevaPartida = Falso;
    EnPartida(1, true, 5);
    // The copy is taken after the setup and before the case's change, so the setup itself never
    // counts as a change.
    const CopiaNormas copia = TomaCopiaNormas(juego.cfg);
    c.cambio(juego);
    ui.respuestas = {c.respuesta};
    SalidaNormas(juego, copia);
    EXPECT_EQ(salida.aTodos, c.enviado) << c.caso;
    // juego stops pointing at the recorder before the recorder is destroyed at the end of the
    // iteration.
    juego.red.salida = nullptr;
  }
}

// Leaving the window in individual play (ModoJuego 2) turns the analysis off, even when the mode
// was not changed. In pairs (1) the analysis stays on.
TEST_F(ReglasNormas, IndividualApagaElAnalisis) {
  juego.cfg.MostrarAnalisis = Cierto;
  juego.cfg.ModoJuego = 2;
  SalidaNormas(juego, TomaCopiaNormas(juego.cfg));
  EXPECT_FALSE(juego.cfg.MostrarAnalisis);
  juego.cfg.MostrarAnalisis = Cierto;
  juego.cfg.ModoJuego = 1;
  SalidaNormas(juego, TomaCopiaNormas(juego.cfg));
  EXPECT_TRUE(juego.cfg.MostrarAnalisis);
}

}  // namespace
}  // namespace quirvano
