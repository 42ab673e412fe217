// The players window's decisions without the window: addresses, names, and
// the exit's questions, refusals and requests, on a fresh game whose boxes
// answer from a script.

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "dialogs/reglas_personal.h"
#include "state/archivos_estado.h"
#include "state/valores_iniciales.h"
#include "support/caja_esperada.h"
#include "support/interfaz_grabadora.h"
#include "support/reloj_falso.h"

namespace quirvano {
namespace {

namespace fs = std::filesystem;

using prueba::Caja;
using prueba::EsperaCaja;

// Each expected box has a title, a line count, a kind (1 for boxes shown when the exit is refused,
// 2 for questions with Accept and Cancel), a help number, and the exact text with its doubled
// blanks.
const Caja E1{"Número de Jugadores", 3, 1, 2113,
              "Ha  modificado  los  jugadores  activados,  pero  debe haber como mínimo dos "
              "jugadores activados para poder jugar una partida."};
// This box is shown when the administrator leaves with no seat set to Remote; the exit is refused.
const Caja E2{"Número de Jugadores en Red", 6, 1, 2126,
              "Tiene activado el selector Jugar en Red y ha seleccionado Administrador en el de  "
              "Modo de juego en red,  pero  no  ha seleccionado el valor  Remoto  en el  Control "
              "del Juego  de ninguno  de  los  jugadores.  Debe haber como  mínimo  un jugador "
              "activado en  Remoto  para poder jugar una partida en Red."};
// This box is shown whenever the network switch changes, whether it is turned on or off; turning
// it off also asks E4 afterwards.
const Caja E3{"Jugar en red", 5, 2, 2126,
              "Ha modificado el selector Jugar en red,  por lo que se dará por  finalizada  la  "
              "partida   actual  y  comenzará  una  nueva partida con el valor seleccionado.  "
              "Pulse el  botón  Aceptar para comenzar la nueva partida. Si pulsa el botón "
              "Cancelar no se modificará el valor y continuará la partida en juego."};
// This box is asked after leaving network play. Accept (-1) requests that the saved situation be
// restored, and Cancel requests a new match instead.
const Caja E4{"Restaurar situación anterior", 4, 2, 5100,
              "Ha terminado de jugar en red. ¿Desea restaurar la situación que había antes de "
              "entrar en red?.  Pulse  el  botón  Aceptar para volver a la situación anterior.  "
              "Pulse el  botón  Cancelar para iniciar una nueva partida con los valores actuales."};
const Caja E5{"Modo de juego en red", 6, 2, 2127,
              "Ha modificado el Modo de juego en red, por lo que se dará por  finalizada  la  "
              "partida  actual   y   comenzará  una  nueva partida  con  el  modo  actualmente "
              "seleccionado.  Pulse  el botón  Aceptar  para comenzar la nueva partida.  Si pulsa "
              "el botón Cancelar no se modificará el Modo de juego en red y continuará la partida "
              "en juego."};
// E6 covers any change of a seat's control. E7 covers the case where the only change is a Remote
// seat given back to the computer, which disconnects that seat.
const Caja E6{"Control del juego", 6, 2, 2114,
              "Ha modificado el  Control del juego  de algún jugador, por lo que se dará por  "
              "finalizada  la  partida  actual   y   comenzará  una  nueva partida  con  el valor  "
              "actualmente  seleccionado.  Pulse  el botón  Aceptar  para comenzar la nueva "
              "partida.  Si pulsa el botón Cancelar no se modificará el Control de juego  y "
              "continuará la partida actual."};
const Caja E7{"Control del juego", 5, 2, 2114,
              "Ha cambiado el  Control del juego de un jugador pasándolo de   Remoto   a   "
              "Automático ,  por lo que se va a proceder a desconectarlo  de  la  partida.  Pulse "
              "el botón  Aceptar  para desconectar al jugador.  Si  pulsa  el  botón  Cancelar  no "
              "se modificará el Control de juego y continuará la partida."};
const Caja E8{"Jugadores Activados", 6, 2, 2113,
              "Ha modificado los jugadores activados, por lo que se dará por  finalizada  la  "
              "partida  actual   y  comenzará  una  nueva partida   con   los   jugadores   "
              "actualmente   seleccionados. Pulse el botón  Aceptar para comenzar la nueva "
              "partida. Si pulsa  el  botón  Cancelar  no se modificarán los jugadores activados "
              "y continuará la partida en juego."};
const Caja E10{"Modo de juego en red", 6, 2, 2118,
               "Ha modificado alguna  Dirección IP ,  por lo que se dará por finalizada la "
               "partida actual  y  comenzará una nueva  partida con las nuevas direcciones IP. "
               "Pulse el botón  Aceptar  para comenzar la nueva partida. Si pulsa el botón "
               "Cancelar no se modificará ninguna  dirección  IP  y  continuará  la  partida en "
               "juego."};
// This ending is appended to a sentence that names whose address failed: a player or the
// administrator.
const std::string ExplicaIP =
    " no tiene el formato previsto.\r\n\r\nEl número IP se forma con cuatro cifras  de  3  "
    "dígitos como máximo cada una y separadas por puntos. Ninguna de las cuatro cifras puede "
    "superar el número 255.";

// Each test works in its own temporary data folder, named after the process id and the test, so
// that runs and tests never share the saved files.
class ReglasPersonal : public testing::Test {
 protected:
  void SetUp() override {
    AsignaValoresIniciales(juego);
    InicializaTablas(juego);
    carpeta = fs::temp_directory_path() / ("personal_" + std::to_string(::getpid()) + "_" +
                                           testing::UnitTest::GetInstance()->current_test_info()->name());
    // Any folder left by an earlier run with the same process id and test name is removed first.
    fs::remove_all(carpeta);
    fs::create_directories(carpeta);
    // RutaDatos ends in "/", so that the saved file names can be appended to it directly.
    juego.RutaDatos = carpeta.string() + "/";
  }
  void TearDown() override { fs::remove_all(carpeta); }
  // This sets hand 1 as running at move 5, past the opening move, so that changes made in a match
  // ask before they take effect.
  void EnPartida() {
    juego.partida.PartidaEnCurso = Cierto;
    juego.partida.ManoEnCurso = Cierto;
    juego.partida.NumMano = 1;
    juego.partida.NumJugada = 5;
  }
  // The seats are normalised as soon as the network mode is set, as the window would do.
  // LosAsientosDeLaRed shows what this does to control and visibility.
  void EnRed(int16_t modo) {
    c.JuegoEnRed = Cierto;
    c.ModoRed = modo;
    NormalizaAsientosRed(c);
  }
  // The exit is checked against copia, which must be taken before the changes, and each redraw the
  // exit asks for is counted.
  bool Sal() {
    return SalidaPersonal(juego, copia, [this] { ++redibujos; });
  }
  prueba::InterfazGrabadora ui;
  prueba::RelojFalso reloj;
  Juego juego{ui, reloj};
  // These references point into juego, which is declared just above them and therefore already
  // built.
  Configuracion& c = juego.cfg;
  Partida& p = juego.partida;
  CopiaPersonal copia;
  fs::path carpeta;
  int redibujos = 0;
};

// Blanks are removed from the text even when it is invalid; "   " becomes empty. Leading zeros are
// kept. A part of four digits, a part over 255, a sign, a missing part or an extra part makes the
// address invalid.
TEST(DireccionesIP, SoloCuatroNumerosDeHastaTresCifras) {
  const struct {
    const char* texto;
    bool valida;
    const char* queda;
  } casos[] = {
      {"192.168.1.10", true, "192.168.1.10"},   {"1 92.168.1.10", true, "192.168.1.10"},
      {"0.0.0.0", true, "0.0.0.0"},             {"255.255.255.255", true, "255.255.255.255"},
      {" 10 . 0 . 0 . 1 ", true, "10.0.0.1"},   {"192.168.001.010", true, "192.168.001.010"},
      {"", false, ""},                          {"   ", false, ""},
      {"1.2.3", false, "1.2.3"},                {"1.2.3.4.5", false, "1.2.3.4.5"},
      {"1..2.3", false, "1..2.3"},              {"1.2.3.", false, "1.2.3."},
      {"256.1.1.1", false, "256.1.1.1"},        {"0001.1.1.1", false, "0001.1.1.1"},
      {"a.b.c.d", false, "a.b.c.d"},            {"+1.2.3.4", false, "+1.2.3.4"},
  };
  for (const auto& caso : casos) {
    std::string texto = caso.texto;
    EXPECT_EQ(ValidaDireccionIP(texto), caso.valida) << "'" << caso.texto << "'";
    EXPECT_EQ(texto, caso.queda) << "'" << caso.texto << "'";
  }
}

// Addresses are equal when their four numbers are equal, so "001" matches "1" and blanks do not
// count. An address and an empty text differ.
TEST(DireccionesIP, SeComparanPorSusNumeros) {
  EXPECT_TRUE(MismaDireccionIP("192.168.001.010", "192.168.1.10"));
  EXPECT_TRUE(MismaDireccionIP("192.168.1.10", "192.168. 1.10"));
  EXPECT_FALSE(MismaDireccionIP("192.168.1.10", "192.168.1.100"));
  EXPECT_FALSE(MismaDireccionIP("192.168.1.10", ""));
  // What is not an address compares as text, regardless of case.
  EXPECT_TRUE(MismaDireccionIP("Servidor", "SERVIDOR"));
  EXPECT_TRUE(MismaDireccionIP("", ""));
}

// Each word is given a capital first letter and lower-case letters after it, including accented
// UTF-8 letters such as Ñ and Ú. Leading blanks go, while inner and trailing blanks stay; a name
// made only of blanks becomes empty.
TEST(NombresTecleados, MayusculaTrasCadaBlanco) {
  const struct {
    const char* tecleado;
    const char* queda;
  } casos[] = {{"ana MARIA", "Ana Maria"}, {"  juan CARLOS", "Juan Carlos"},
               {"ÑANDÚ", "Ñandú"},         {"a  b ", "A  B "},
               {"   ", ""}};
  for (const auto& caso : casos) EXPECT_EQ(NombreTecleado(caso.tecleado), caso.queda) << caso.tecleado;
}

// State 2 is a deactivated seat, so here only seat 4 is active. The exit is refused with E1, and
// the settings are not put back.
TEST_F(ReglasPersonal, MenosDeDosActivadosNoSale) {
  copia = TomaCopiaPersonal(c);
  c.EstadoJugador = {0, 2, 2, 2, 1};
  EXPECT_FALSE(Sal());
  ASSERT_EQ(ui.mensajes.size(), 1u);
  EsperaCaja(ui.mensajes[0], E1);
  EXPECT_FALSE(p.PeticionNuevaPartida);
  EXPECT_EQ(c.EstadoJugador[1], 2) << "los ajustes quedan como están";
}

// With no match running, the change is taken without a box. The exit counts the players again,
// deals 7 tiles with 7 left in the pile, moves to individual play, and widens spin 49 to 9. The
// trailing blanks of the name are removed.
TEST_F(ReglasPersonal, DesactivarSinPartidaPideOtraSinPreguntar) {
  copia = TomaCopiaPersonal(c);
  c.EstadoJugador[3] = 2;
  c.NombreJugador[2] = "Luis   ";
  EXPECT_TRUE(Sal());
  EXPECT_TRUE(ui.mensajes.empty());
  EXPECT_TRUE(p.PeticionNuevaPartida);
  EXPECT_EQ(c.NumJugadores, 3);
  EXPECT_EQ(c.FichasPorJugador, 7);
  EXPECT_EQ(c.RemanentesMonton, 7);
  EXPECT_EQ(c.ModoJuego, 2) << "tres jugadores no juegan por parejas";
  EXPECT_EQ(juego.tablas.LimitesSpin[49].Maximo, 9) << "los límites siguen a los jugadores";
  EXPECT_EQ(c.NombreJugador[2], "Luis");
}

// The scripted answer 0 to E8 is No: seat 3 becomes active again (state 1), the table is redrawn
// once, and no new match is requested.
TEST_F(ReglasPersonal, DesactivarEnPartidaPregunta) {
  EnPartida();
  p.FichasEnMano = {0, 7, 7, 7, 7};
  copia = TomaCopiaPersonal(c);
  c.EstadoJugador[3] = 2;
  ui.respuestas = {0};
  EXPECT_TRUE(Sal());
  ASSERT_EQ(ui.mensajes.size(), 1u);
  EsperaCaja(ui.mensajes[0], E8);
  EXPECT_EQ(c.EstadoJugador[3], 1) << "No deja los jugadores como estaban";
  EXPECT_EQ(redibujos, 1);
  EXPECT_FALSE(p.PeticionNuevaPartida);
  EXPECT_EQ(c.ModoJuego, 1);

  ui.mensajes.clear();
  c.EstadoJugador[3] = 2;
  // Answer -1 accepts: a new match is requested, and only the deactivated seat loses its tiles.
  ui.respuestas = {-1};
  EXPECT_TRUE(Sal());
  ASSERT_EQ(ui.mensajes.size(), 1u);
  EXPECT_TRUE(p.PeticionNuevaPartida);
  EXPECT_EQ(p.FichasEnMano[3], 0);
  EXPECT_EQ(p.FichasEnMano[1], 7);
}

// As a client (mode 2), the administrator's address is kept in slot 4. Turning the network on
// shows only E3, and both network play and a new match are requested.
TEST_F(ReglasPersonal, EncenderLaRedPideLaConexion) {
  copia = TomaCopiaPersonal(c);
  EnRed(2);
  c.DireccionIP[4] = "10.0.0.1";
  EXPECT_TRUE(Sal());
  ASSERT_EQ(ui.mensajes.size(), 1u) << "con la red pedida no se pregunta por la dirección";
  EsperaCaja(ui.mensajes[0], E3);
  EXPECT_TRUE(p.PeticionJuegoRed);
  EXPECT_TRUE(p.PeticionNuevaPartida) << "la dirección nueva pide también la partida";

  // No: the network settings go back as they were.
  ui.mensajes.clear();
  p.PeticionJuegoRed = p.PeticionNuevaPartida = Falso;
  c.JuegoEnRed = Falso;
  c.ControlJugador[1] = 1;
  copia = TomaCopiaPersonal(c);
  // The analysis is switched off after the copy is taken, so the No answer below shows that it
  // comes back from the copy.
  c.MostrarAnalisis = Falso;
  EnRed(1);
  c.ControlJugador[2] = 3;
  ui.respuestas = {0};
  c.DireccionIP[2] = "10.0.0.2";
  // No to E3 puts back, from the copy, the network switch, the mode (2), the analysis flag and the
  // seats' control, and network play is not requested.
  EXPECT_TRUE(Sal());
  ASSERT_EQ(ui.mensajes.size(), 1u);
  EXPECT_FALSE(c.JuegoEnRed);
  EXPECT_EQ(c.ModoRed, 2);
  EXPECT_TRUE(c.MostrarAnalisis);
  EXPECT_EQ(c.ControlJugador[1], 1);
  EXPECT_EQ(c.ControlJugador[2], 2);
  EXPECT_FALSE(p.PeticionJuegoRed);
}

TEST_F(ReglasPersonal, ApagarLaRedOfreceRestaurar) {
  // The first answer accepts E3, and the second answers E4. The restore request holds that second
  // answer (-1 or 0), and a new match is requested only when restoring is declined.
  for (const int16_t restaura : {-1, 0}) {
    ui.mensajes.clear();
    p.PeticionRestaurar = p.PeticionNuevaPartida = Falso;
    EnRed(2);
    c.DireccionIP[4] = "10.0.0.1";
    copia = TomaCopiaPersonal(c);
    c.JuegoEnRed = Falso;
    ui.respuestas = {-1, restaura};
    EXPECT_TRUE(Sal());
    ASSERT_EQ(ui.mensajes.size(), 2u);
    EsperaCaja(ui.mensajes[0], E3);
    EsperaCaja(ui.mensajes[1], E4);
    EXPECT_EQ(p.PeticionRestaurar, restaura);
    EXPECT_EQ(p.PeticionNuevaPartida, restaura ? Falso : Cierto);
  }
}

TEST_F(ReglasPersonal, AdministradorSinRemotosNoSale) {
  EnRed(1);
  copia = TomaCopiaPersonal(c);
  EXPECT_FALSE(Sal());
  ASSERT_EQ(ui.mensajes.size(), 1u);
  EsperaCaja(ui.mensajes[0], E2);
}

// Changing the mode from client to administrator shows only E5, even though a control and an
// address also change. The settings are saved to QUIRV34.INI in the data folder.
TEST_F(ReglasPersonal, CambioDeModoEnRedGuardaLosAjustes) {
  EnRed(2);
  c.DireccionIP[4] = "10.0.0.1";
  copia = TomaCopiaPersonal(c);
  c.ModoRed = 1;
  NormalizaAsientosRed(c);
  c.ControlJugador[1] = 3;
  c.DireccionIP[1] = "10.0.0.7";
  EXPECT_TRUE(Sal());
  ASSERT_EQ(ui.mensajes.size(), 1u) << "ni E6 ni E10 una vez pedida la red";
  EsperaCaja(ui.mensajes[0], E5);
  EXPECT_TRUE(fs::exists(carpeta / "QUIRV34.INI"));
  EXPECT_TRUE(p.PeticionJuegoRed);
  EXPECT_TRUE(p.PeticionNuevaPartida);

  ui.mensajes.clear();
  p.PeticionJuegoRed = p.PeticionNuevaPartida = Falso;
  c.ModoRed = 2;
  copia = TomaCopiaPersonal(c);
  c.ModoRed = 1;
  c.ControlJugador[1] = 3;
  // No to E5 puts back the client mode and seat 1's control from the copy, and network play is not
  // requested.
  ui.respuestas = {0};
  EXPECT_TRUE(Sal());
  EXPECT_EQ(c.ModoRed, 2);
  EXPECT_EQ(c.ControlJugador[1], copia.ControlInicial[1]);
  EXPECT_FALSE(p.PeticionJuegoRed);
}

// The administrator starts with seat 2 Remote and a match running.
TEST_F(ReglasPersonal, AsientosRemotosDelAdministrador) {
  EnRed(1);
  c.ControlJugador[2] = 3;
  c.DireccionIP[2] = "10.0.0.2";
  EnPartida();
  copia = TomaCopiaPersonal(c);
  // A new remote seat and a remote seat given back to the computer: only E6.
  c.ControlJugador[1] = 3;
  c.DireccionIP[1] = "10.0.0.1";
  c.ControlJugador[2] = 2;
  // Only the first box is answered No, which puts back both controls. The address box that follows
  // is still shown.
  ui.respuestas = {0};
  EXPECT_TRUE(Sal());
  ASSERT_EQ(ui.mensajes.size(), 2u);
  EsperaCaja(ui.mensajes[0], E6);
  EXPECT_EQ(c.ControlJugador[1], 2);
  EXPECT_EQ(c.ControlJugador[2], 3);
  // The new address of seat 1 is still a change.
  EsperaCaja(ui.mensajes[1], E10);

  // Only a remote seat given back: E7, and No keeps it remote.
  ui.mensajes.clear();
  p.PeticionJuegoRed = p.PeticionNuevaPartida = Falso;
  // The addresses are put back from the copy, and seat 3 is made Remote before a new copy is
  // taken, so that the only change left is seat 2 being given back.
  c.DireccionIP = copia.IPInicial;
  c.ControlJugador[3] = 3;
  c.DireccionIP[3] = "10.0.0.3";
  copia = TomaCopiaPersonal(c);
  c.ControlJugador[2] = 2;
  ui.respuestas = {0};
  EXPECT_TRUE(Sal());
  ASSERT_EQ(ui.mensajes.size(), 1u);
  EsperaCaja(ui.mensajes[0], E7);
  EXPECT_EQ(c.ControlJugador[2], 3);
}

// An invalid address of a Remote seat refuses the exit with a kind-1 box that names the player.
// The address is stored without its blanks even though it is refused.
TEST_F(ReglasPersonal, DireccionInvalidaNoSale) {
  EnRed(1);
  c.ControlJugador[2] = 3;
  c.NombreJugador[2] = "Ana";
  c.DireccionIP[2] = "192.168.1. 300";
  copia = TomaCopiaPersonal(c);
  EXPECT_FALSE(Sal());
  ASSERT_EQ(ui.mensajes.size(), 1u);
  EsperaCaja(ui.mensajes[0], {"Dirección IP", 6, 1, 2118,
                              ("La Dirección IP remota de Ana" + ExplicaIP).c_str()});
  EXPECT_EQ(c.DireccionIP[2], "192.168.1.300") << "se guarda sin blancos";

  ui.mensajes.clear();
  // As a client, an invalid administrator address in slot 4 gives the same explanation, with the
  // administrator named instead of a player.
  EnRed(2);
  c.DireccionIP[4] = "1.2.3";
  copia = TomaCopiaPersonal(c);
  EXPECT_FALSE(Sal());
  ASSERT_EQ(ui.mensajes.size(), 1u);
  EXPECT_EQ(ui.mensajes[0].texto, "La  Dirección  IP  del Administrador" + ExplicaIP);
}

TEST_F(ReglasPersonal, LaDireccionCambiaSoloSiCambianSusNumeros) {
  EnRed(2);
  c.DireccionIP[4] = "192.168.1.10";
  copia = TomaCopiaPersonal(c);
  c.DireccionIP[4] = "192.168.001.010";
  EXPECT_TRUE(Sal());
  EXPECT_TRUE(ui.mensajes.empty()) << "los ceros a la izquierda no cambian la dirección";
  EXPECT_FALSE(p.PeticionJuegoRed);

  c.DireccionIP[4] = "192.168.1.11";
  ui.respuestas = {0};
  EXPECT_TRUE(Sal());
  ASSERT_EQ(ui.mensajes.size(), 1u);
  EsperaCaja(ui.mensajes[0], E10);
  // No to E10 puts back the copy's spelling of the address, not the zero-padded one entered
  // before.
  EXPECT_EQ(c.DireccionIP[4], "192.168.1.10") << "No devuelve las direcciones";
}

// Opening the window outside the network saves QUIRV34.ARE. Inside the network nothing is saved,
// and the returned copy records that the network was on.
TEST_F(ReglasPersonal, AbrirFueraDeLaRedGuardaLaSituacionPrevia) {
  AbreCopiaPersonal(juego);
  EXPECT_TRUE(fs::exists(carpeta / "QUIRV34.ARE"));
  fs::remove(carpeta / "QUIRV34.ARE");
  EnRed(2);
  const CopiaPersonal abierta = AbreCopiaPersonal(juego);
  EXPECT_FALSE(fs::exists(carpeta / "QUIRV34.ARE"));
  EXPECT_TRUE(abierta.JuegoEnRedInicial);
}

// Outside the network, a Remote control (3) becomes 2 and every other control is kept. As
// administrator, the same seats come out with seat 1's control 1 turned into 2 and seat 4's
// control 2 turned into 1; the visible tiles end as 1 for seats 1-3 and 2 for seat 4.
TEST_F(ReglasPersonal, LosAsientosDeLaRed) {
  c.ControlJugador = {0, 1, 3, 2, 2};
  c.FichasVisibles = {0, 2, 2, 1, 1};
  NormalizaAsientosRed(c);
  EXPECT_EQ(c.ControlJugador, (std::array<int16_t, 5>{0, 1, 2, 2, 2})) << "fuera de la red nadie es remoto";
  c.JuegoEnRed = Cierto;
  c.ModoRed = 1;
  c.ControlJugador = {0, 1, 3, 2, 2};
  NormalizaAsientosRed(c);
  EXPECT_EQ(c.ControlJugador, (std::array<int16_t, 5>{0, 2, 3, 2, 1}));
  EXPECT_EQ(c.FichasVisibles, (std::array<int16_t, 5>{0, 1, 1, 1, 2}));
}

}  // namespace
}  // namespace quirvano
