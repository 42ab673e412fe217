// The messages of network play as one machine receives them: frames split
// and joined by TCP, the settings and the deal of the administrator applied
// in the client's seats, and everything a hostile peer may send refused
// before it touches the game.

#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <filesystem>
#include <random>
#include <unistd.h>
#include <string>

#include "engine/bucle_partida.h"
#include "engine/mesa_partida.h"
#include "engine/reparto.h"
#include "juego.h"
#include "net/conexion_red.h"
#include "net/mensaje_jugada.h"
#include "net/protocolo_red.h"
#include "platform/cp1252.h"
#include "state/archivos_estado.h"
#include "state/situacion.h"
#include "state/valores_iniciales.h"
#include "support/interfaz_grabadora.h"
#include "support/mesa_800x600.h"
#include "support/reloj_falso.h"

namespace quirvano::prueba {
namespace {

// The sockets of one machine, as the logic drives them: what is sent and
// which connections were closed.
class SocketsGrabados : public SalidaRed, public SocketsRed {
 public:
  std::vector<std::pair<int, std::string>> enviados;
  std::vector<int> cerrados;
  int programados = 0;
  bool conectado = true;
  void EnviaATodos(const std::string& t) override {
    for (int k = 1; k <= 3; ++k) enviados.emplace_back(k, t);
  }
  void EnviaACliente(int k, const std::string& t) override { enviados.emplace_back(k, t); }
  void EnviaAlAdministrador(const std::string& t) override { enviados.emplace_back(0, t); }
  bool SocketAbierto(int) const override { return true; }
  int SocketJugador(int) const override { return 0; }
  bool Escucha() override { return true; }
  void DejaDeEscuchar() override {}
  void Conecta(const std::string&) override {}
  bool ClienteConectado() const override { return conectado; }
  void Cierra(int k) override { cerrados.push_back(k); }
  std::string DireccionLocal() const override { return "127.0.0.1"; }
  void ProgramaPendientes() override { ++programados; }
};

struct Maquina {
  explicit Maquina(int16_t modo) : juego(ui, reloj) {
    AsignaValoresIniciales(juego);
    InicializaTablas(juego);
    PonMesa800x600(juego);
    juego.cfg.ModoRed = modo;
    juego.cfg.JuegoEnRed = Cierto;
    juego.red.salida = &sockets;
    juego.red.sockets = &sockets;
    ui.grabar = false;
  }
  InterfazGrabadora ui;
  RelojFalso reloj;
  Juego juego;
  SocketsGrabados sockets;
};

// The administrator's line for the current state, as its message carries it.
std::string LineaDe(Juego& juego) {
  CodificaSituacion(juego);
  return juego.situacion.LineaSituacion;
}

class ProtocoloRed : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& c = admin.juego.cfg;
    const char* nombres[] = {"", "Ana", "Bruno", "Carmen", "Íñigo"};
    for (int s = 1; s <= 4; ++s) {
      c.NombreJugador[s] = nombres[s];
      c.EstadoJugador[s] = 1;
      c.ControlJugador[s] = s == 4 ? 1 : (s == 2 ? 2 : 3);
      c.DireccionIP[s] = "10.0.0." + std::to_string(s);
      c.NivelJugador[s] = static_cast<int16_t>(10 * s);
    }
    c.TantosPartida = 995;
    cliente.juego.red.PuestoRed = 1;
    cliente.juego.cfg.DireccionIP[4] = "10.0.0.4";
  }
  Maquina admin{1};
  Maquina cliente{2};
};

TEST_F(ProtocoloRed, LosAjustesLleganAlAsientoGiradoDelCliente) {
  cliente.juego.cfg.Sonido = Falso;
  ASSERT_TRUE(LeeConfiguracionRed(cliente.juego, LineaDe(admin.juego)));
  const auto& c = cliente.juego.cfg;
  // The client sits at the administrator's seat 1: that seat is its 4, the
  // administrator's own seat its 3, played from afar.
  EXPECT_EQ(c.NombreJugador[4], "Ana");
  EXPECT_EQ(c.ControlJugador[4], 1);
  EXPECT_EQ(c.FichasVisibles[4], 2);
  EXPECT_EQ(c.NombreJugador[3], "Íñigo");
  EXPECT_EQ(c.ControlJugador[3], 3);
  EXPECT_EQ(c.NombreJugador[1], "Bruno");
  EXPECT_EQ(c.ControlJugador[1], 2);
  EXPECT_EQ(c.FichasVisibles[1], 1);
  EXPECT_EQ(c.NivelJugador[2], 30);
  EXPECT_EQ(c.TantosPartida, 995);
  EXPECT_EQ(c.DireccionIP[3], "10.0.0.4");
  // Its own address of the administrator and its own sound stay.
  EXPECT_EQ(c.DireccionIP[4], "10.0.0.4");
  EXPECT_EQ(c.Sonido, Falso);
}


// A deal made by the administrator, as its code 12 carries it.
std::string RepartoDe(Juego& juego) {
  auto& p = juego.partida;
  p.NumMano = 1;
  p.FichasMonton = 0;
  for (int j = 1; j <= 4; ++j) {
    p.FichasEnMano[j] = 0;
    p.HuecosMano[j] = 7;
    for (int h = 1; h <= 21; ++h) p.FichasJugador[j][h] = {0, Ninguno, Ninguno, HuecoVacio};
  }
  for (int m = 1; m <= 14; ++m) p.Monton[m][1] = p.Monton[m][2] = Ninguno;
  RepartoAleatorio(juego);
  return LineaDe(juego);
}

std::string Columna(std::string linea, int col, char valor) {
  linea[static_cast<std::size_t>(col - 1)] = valor;
  return linea;
}

// The administrator sends its settings at any moment of a match (a player
// dropped, a window closed): whatever its line says then, a client takes it.
// Every move waits for Continuar and each hand's opener is chosen by a click,
// so the line is read at every stop of a whole match, the waits for the
// opener of a later hand among them, when its opening tile is not settled.
class AjustesEnCadaMomento : public MesaPartida {};

TEST_F(AjustesEnCadaMomento, ElClienteTomaLaLineaDelAdministrador) {
  c.PausaEntreJugadas = Cierto;
  c.TurnoSalida = 2;
  c.SistemaAnotacion = 2;
  c.TantosPartida = 100;
  c.NombreJugador[1] = "Íñigo";
  Maquina otro(2);
  otro.juego.red.PuestoRed = 1;
  int momentos = 0, salidaPendiente = 0;
  std::vector<std::string> rechazadas;
  ui.accionPorDefecto = [&] {
    CodificaSituacion(juego);
    ++momentos;
    const std::string cuando = "mano " + std::to_string(p.NumMano) + ", jugada " + std::to_string(p.NumJugada);
    if (!LeeConfiguracionRed(otro.juego, juego.situacion.LineaSituacion)) {
      rechazadas.push_back(cuando);
    } else {
      // An opening tile not settled yet names no tile.
      if (p.FichaSalidaA == -1) ++salidaPendiente;
      EXPECT_EQ(otro.juego.partida.FichaSalidaA, p.FichaSalidaA == -1 ? Ninguno : p.FichaSalidaA) << cuando;
      EXPECT_EQ(otro.juego.partida.FichaSalidaB, p.FichaSalidaB == -1 ? Ninguno : p.FichaSalidaB) << cuando;
      EXPECT_EQ(otro.juego.cfg.NombreJugador[4], "Íñigo") << cuando;
      EXPECT_EQ(otro.juego.cfg.TurnoSalida, 2) << cuando;
    }
    AccionHabitual();
  };
  ComienzaPartida(juego);
  EXPECT_TRUE(rechazadas.empty()) << rechazadas.size() << " rechazadas, la primera en " << rechazadas.front();
  EXPECT_GT(momentos, 50);
  EXPECT_GT(salidaPendiente, 0);
}

TEST_F(ProtocoloRed, UnAjusteFueraDeSuRangoNoCambiaNadaYCortaLaConexion) {
  const std::string buena = Utf8ACp1252(LineaDe(admin.juego));
  struct Caso {
    int columna;
    char valor;
  };
  // Level 9xx, seat state 3, control 7, rules 9, target 3 (not a multiple of
  // 5), tiles per player 9 with four players, a letter in a number.
  const Caso casos[] = {{10, '9'}, {13, '3'}, {46, '7'}, {142, '9'}, {168, '3'}, {175, '9'}, {151, 'x'}};
  for (const auto& caso : casos) {
    Maquina otro(2);
    otro.juego.red.PuestoRed = 2;
    const Configuracion antes = otro.juego.cfg;
    RecibeDatosRed(otro.juego, 0, "QVR3411" + Columna(buena, caso.columna, caso.valor));
    EXPECT_EQ(otro.juego.cfg.NombreJugador, antes.NombreJugador) << caso.columna;
    EXPECT_EQ(otro.juego.cfg.TantosPartida, antes.TantosPartida) << caso.columna;
    EXPECT_EQ(otro.juego.cfg.ControlJugador, antes.ControlJugador) << caso.columna;
    EXPECT_TRUE(otro.juego.red.pendientes.ClienteCerrado) << caso.columna;
    EXPECT_EQ(otro.sockets.cerrados, std::vector<int>{0}) << caso.columna;
  }
  // The same line unchanged is taken.
  Maquina otro(2);
  otro.juego.red.PuestoRed = 2;
  RecibeDatosRed(otro.juego, 0, "QVR3411" + buena);
  EXPECT_FALSE(otro.juego.red.pendientes.ClienteCerrado);
  EXPECT_EQ(otro.juego.cfg.TantosPartida, 995);
}

TEST_F(ProtocoloRed, UnRepartoConUnaFichaDosVecesSeRechazaYElBuenoSeGuardaGirado) {
  ASSERT_TRUE(LeeConfiguracionRed(cliente.juego, LineaDe(admin.juego)));
  const std::string linea = RepartoDe(admin.juego);
  // The first two tiles of seat 1's hand made the same tile.
  std::string doble = linea;
  doble[358] = linea[355];
  doble[359] = linea[356];
  ASSERT_NE(doble, linea);
  const auto manosAntes = cliente.juego.partida.FichasJugador;
  RecibeDatosRed(cliente.juego, 0, "QVR3412" + Utf8ACp1252(doble));
  EXPECT_TRUE(cliente.juego.red.RepartoRecibido.empty());
  EXPECT_TRUE(cliente.juego.red.pendientes.ClienteCerrado);
  EXPECT_EQ(cliente.juego.partida.FichasJugador, manosAntes);

  Maquina otro(2);
  otro.juego.red.PuestoRed = 1;
  ASSERT_TRUE(LeeConfiguracionRed(otro.juego, LineaDe(admin.juego)));
  RecibeDatosRed(otro.juego, 0, "QVR3412" + Utf8ACp1252(linea));
  ASSERT_FALSE(otro.juego.red.pendientes.ClienteCerrado);
  ASSERT_TRUE(LeeFichasRed(otro.juego, otro.juego.red.RepartoRecibido));
  // The administrator's seat 1 is this client's seat 4, its seat 4 the client's 3.
  const auto& a = admin.juego.partida;
  const auto& b = otro.juego.partida;
  EXPECT_EQ(b.FichasJugador[4], a.FichasJugador[1]);
  EXPECT_EQ(b.FichasJugador[3], a.FichasJugador[4]);
  EXPECT_EQ(b.FichasEnMano[2], a.FichasEnMano[3]);
}

TEST_F(ProtocoloRed, UnaJugadaAntesDeSuTurnoEsperaConSuAsientoYUnaDecisionAjenaCortaLaConexion) {
  auto& juego = admin.juego;
  auto& p = juego.partida;
  // The administrator still shows the opener's box: no hand runs yet.
  p.PartidaEnCurso = Cierto;
  p.ManoEnCurso = Falso;
  p.JugadorTurno = 3;
  juego.red.PuestoSocket = {0, 1, 3, 0};
  RecibeDatosRed(juego, 1, "QVR34060512" "1");
  RecibeDatosRed(juego, 2, "QVR34060634" "2");
  const std::array<std::deque<std::string>, 4> esperan{{{}, {"05121"}, {}, {"06342"}}};
  EXPECT_EQ(juego.red.JugadasRecibidas, esperan);
  EXPECT_TRUE(juego.red.ColaRecibidos.empty());
  EXPECT_TRUE(admin.sockets.cerrados.empty());
  // Outside a match a move has nothing to wait for.
  p.PartidaEnCurso = Falso;
  RecibeDatosRed(juego, 1, "QVR34060512" "1");
  EXPECT_EQ(juego.red.JugadasRecibidas, esperan);
  EXPECT_TRUE(admin.sockets.cerrados.empty());
  // A five-doubles answer from a seat that was not dealt five doubles.
  p.PartidaEnCurso = Cierto;
  juego.cfg.CincoDobles = 2;
  RecibeDatosRed(juego, 2, "QVR34051");
  EXPECT_TRUE(juego.red.pendientes.ServidorCerrado[2]);
  EXPECT_EQ(admin.sockets.cerrados, std::vector<int>{2});
  EXPECT_TRUE(juego.red.ColaRecibidos.empty());
}

TEST_F(ProtocoloRed, UnaJugadaIlegalSeTomaComoConexionPerdida) {
  auto& juego = cliente.juego;
  auto& p = juego.partida;
  p.PartidaEnCurso = p.ManoEnCurso = Cierto;
  p.JugadorTurno = 2;
  p.NumJugada = 3;
  p.Extremos = {0, 4, 1};
  p.HuecosMano[2] = p.FichasEnMano[2] = 1;
  p.FichasJugador[2][1] = {0, 5, 5, EnMano};
  // The 5/5 fits no end.
  RecibeDatosRed(juego, 0, "QVR3406" "03552");
  juego.red.EsperandoRed = Cierto;
  TomaJugadaRed(juego);
  EXPECT_TRUE(juego.red.EsperandoRed);
  EXPECT_EQ(p.FichasEnMano[2], 1);
  EXPECT_TRUE(juego.red.pendientes.ClienteCerrado);
  // The loss is handled from the event loop, as a socket's own is.
  EXPECT_EQ(cliente.sockets.programados, 1);
}

TEST_F(ProtocoloRed, ElAdministradorTomaSoloLaJugadaDelAsientoEnTurno) {
  auto& juego = admin.juego;
  auto& p = juego.partida;
  p.PartidaEnCurso = p.ManoEnCurso = Cierto;
  p.NumMano = 2;
  p.NumJugada = 7;
  p.Extremos = {0, 4, 1};
  juego.cfg.ControlJugador = {0, 3, 3, 3, 1};
  juego.red.PuestoSocket = {0, 1, 2, 3};
  p.HuecosMano[2] = p.FichasEnMano[2] = 2;
  p.FichasJugador[2][1] = {0, 1, 6, EnMano};
  p.FichasJugador[2][2] = {0, 5, 5, EnMano};
  p.JugadorTurno = 2;
  struct Caso {
    std::vector<std::pair<int, std::string>> llegadas;  // socket (= seat) and payload
    bool tomada;
    std::vector<int16_t> quedan;  // seats of the moves left waiting
    std::vector<int> cerrados;
  };
  const Caso casos[] = {
      // Seat 1 moved ahead of its turn: its move waits; seat 2's is taken.
      {{{1, "07552"}, {2, "07161"}}, true, {1}, {}},
      // Seat 2's move of another number cannot be this turn's.
      {{{2, "05162"}, {2, "09162"}, {2, "07162"}}, true, {}, {}},
      // Seat 2's move of this number that fits no end loses seat 2 alone.
      {{{3, "07342"}, {2, "07552"}}, false, {3}, {2}},
      // Nothing of seat 2 yet: the others wait, nobody is lost.
      {{{1, "07162"}, {3, "07162"}}, false, {1, 3}, {}},
  };
  for (const auto& caso : casos) {
    juego.red.JugadasRecibidas = {};
    for (const auto& [socket, carga] : caso.llegadas) RecibeDatosRed(juego, socket, "QVR3406" + carga);
    juego.red.EsperandoRed = Cierto;
    juego.red.pendientes = PendientesRed{};
    admin.sockets.cerrados.clear();
    TomaJugadaRed(juego);
    const std::string quien = std::to_string(&caso - casos);
    EXPECT_EQ(juego.red.EsperandoRed == Falso, caso.tomada) << quien;
    std::vector<int16_t> quedan;
    for (int16_t puesto = 1; puesto <= 3; ++puesto)
      for (std::size_t i = 0; i < juego.red.JugadasRecibidas[static_cast<std::size_t>(puesto)].size(); ++i)
        quedan.push_back(puesto);
    EXPECT_EQ(quedan, caso.quedan) << quien;
    EXPECT_EQ(admin.sockets.cerrados, caso.cerrados) << quien;
    if (!caso.tomada) continue;
    EXPECT_EQ(p.PaloUnion, 1) << quien;
    EXPECT_EQ(p.PaloLibre, 6) << quien;
    EXPECT_EQ(p.ExtremoJugada, 2) << quien;
  }
}

// The move number travels modulo 100: a number is taken for a move already
// made only among the last 50 made in this hand; any other waits as a move to
// come.
TEST_F(ProtocoloRed, UnaJugadaYaHechaSeDescartaAlLlegarYLasQueEsperanTienenUnLimite) {
  auto& juego = admin.juego;
  auto& p = juego.partida;
  p.PartidaEnCurso = p.ManoEnCurso = Cierto;
  p.JugadorTurno = 2;
  juego.red.PuestoSocket = {0, 1, 0, 0};
  const auto jugada = [](int numero) { return "QVR3406" + CodificaJugadaRed(numero, 6, 6, 1); };
  struct Caso {
    int numJugada, recibida;
    bool espera;
  };
  const Caso casos[] = {
      {0, 0, true},    {1, 99, true},   {7, 6, false},    {7, 1, false},    {7, 7, true},    {7, 8, true},
      {57, 7, false},  {57, 6, true},   {130, 29, false}, {130, 80, false}, {130, 30, true}, {130, 79, true},
  };
  for (const auto& caso : casos) {
    p.NumJugada = static_cast<int16_t>(caso.numJugada);
    juego.red.JugadasRecibidas = {};
    RecibeDatosRed(juego, 1, jugada(caso.recibida));
    EXPECT_EQ(juego.red.JugadasRecibidas[1].size(), caso.espera ? 1u : 0u)
        << "jugada " << caso.numJugada << ", recibida " << caso.recibida;
  }
  EXPECT_TRUE(admin.sockets.cerrados.empty());

  // Each kind has its limit per seat and hand. In a new hand, seat 1 sends in
  // one arrival as many moves to come as may wait and as many moves already
  // made as may be dropped, and seat 2 as many moves already made of its own:
  // nobody is cut off. One more of either kind from seat 1 is what no game
  // sends: seat 1 alone is lost as any broken client is, and what followed in
  // the same arrival is not read. Connected again, its count starts afresh.
  juego.cfg.ControlJugador[2] = 3;
  juego.red.PuestoSocket[2] = 2;
  for (const int masUna : {9, 6}) {
    const std::string quien = "una más numerada " + std::to_string(masUna);
    EnviaReparto(juego);
    p.NumJugada = 7;
    admin.sockets.cerrados.clear();
    admin.sockets.programados = 0;
    juego.red.pendientes = PendientesRed{};
    std::string llegada, ajenas;
    for (std::size_t i = 0; i < JugadasEnEsperaMaximas; ++i) llegada += jugada(9);
    for (int i = 0; i < JugadasDescartadasMaximas; ++i) {
      llegada += jugada(6);
      ajenas += jugada(5);
    }
    RecibeDatosRed(juego, 1, llegada);
    RecibeDatosRed(juego, 2, ajenas);
    EXPECT_EQ(juego.red.JugadasRecibidas[1].size(), JugadasEnEsperaMaximas) << quien;
    EXPECT_TRUE(admin.sockets.cerrados.empty()) << quien;
    EXPECT_FALSE(juego.red.pendientes.ServidorCerrado[1]) << quien;
    RecibeDatosRed(juego, 1, jugada(masUna) + FormaTrama(20, std::string(214, 'a')));
    EXPECT_EQ(admin.sockets.cerrados, std::vector<int>{1}) << quien;
    EXPECT_TRUE(juego.red.pendientes.ServidorCerrado[1]) << quien;
    EXPECT_EQ(admin.sockets.programados, 1) << quien;
    EXPECT_FALSE(juego.red.pendientes.MostrarMensajes) << quien;
    ConexionAceptadaRed(juego, 1, 1);
    RecibeDatosRed(juego, 1, ajenas);
    EXPECT_EQ(admin.sockets.cerrados, std::vector<int>{1}) << quien;
  }
}

TEST_F(ProtocoloRed, BytesAlAzarNiRompenNiCambianNadaYAcabanCerrandoLaConexion) {
  std::mt19937 azar(22);
  for (Maquina* m : {&admin, &cliente}) {
    const int socket = m == &admin ? 1 : 0;
    m->juego.red.PuestoSocket[1] = 1;
    const Configuracion antes = m->juego.cfg;
    int arribos = 0;
    while (m->sockets.cerrados.empty() && arribos < 50) {
      std::string basura(1024, '\0');
      for (char& b : basura) b = static_cast<char>(azar());
      RecibeDatosRed(m->juego, socket, basura);
      ++arribos;
    }
    EXPECT_EQ(m->sockets.cerrados, std::vector<int>{socket});
    EXPECT_EQ(arribos, BasurasMaximas);
    EXPECT_TRUE(m->juego.red.ColaRecibidos.empty());
    EXPECT_EQ(m->juego.cfg.NombreJugador, antes.NombreJugador);
    EXPECT_TRUE(m->juego.red.Buffers[static_cast<std::size_t>(socket)].pendiente.empty());
  }
}

TEST_F(ProtocoloRed, TramasPartidasYJuntasSeAtiendenEnteras) {
  auto& juego = admin.juego;
  juego.red.PuestoSocket[2] = 2;
  juego.red.ReferenciaRed = "0042001017";
  juego.red.ReanudacionPosible = true;
  // A key in two writes, the second joined to nothing else.
  RecibeDatosRed(juego, 2, "QVR3404004");
  EXPECT_EQ(juego.red.ReferenciasRecibidas, 0);
  RecibeDatosRed(juego, 2, "2001017");
  EXPECT_EQ(juego.red.ReferenciasRecibidas, 1);
  EXPECT_TRUE(juego.red.ReanudacionPosible);
  // A second key of the same socket in this set-up counts for nothing.
  RecibeDatosRed(juego, 2, "QVR340499999999");
  RecibeDatosRed(juego, 2, "99");
  EXPECT_EQ(juego.red.ReferenciasRecibidas, 1);
  EXPECT_TRUE(juego.red.ReanudacionPosible);
  EXPECT_TRUE(admin.sockets.cerrados.empty());

  // A settings message in three pieces and a chat line after it in the last.
  ASSERT_TRUE(LeeConfiguracionRed(cliente.juego, LineaDe(cliente.juego)));
  const std::string ajustes = "QVR3411" + Utf8ACp1252(LineaDe(admin.juego));
  cliente.juego.cfg.TantosPartida = 5;
  RecibeDatosRed(cliente.juego, 0, ajustes.substr(0, 300));
  RecibeDatosRed(cliente.juego, 0, ajustes.substr(300, 300));
  EXPECT_EQ(cliente.juego.cfg.TantosPartida, 5);
  RecibeDatosRed(cliente.juego, 0, ajustes.substr(600) + "QVR34011");
  EXPECT_EQ(cliente.juego.cfg.TantosPartida, 995);
  EXPECT_EQ(cliente.juego.red.ColaRecibidos, "011");
}

TEST_F(ProtocoloRed, UnMensajeDeChatDe221BytesVuelveIdenticoATodos) {
  auto& juego = admin.juego;
  juego.red.PuestoSocket[1] = 1;
  const std::string registro =
      Utf8ACp1252(AjustaAncho("Ana", 9) + "21:07" + AjustaAncho("¡Hola!\r\nQué tal, Íñigo", 200));
  const std::string trama = "QVR3420" + registro;
  ASSERT_EQ(trama.size(), 221u);
  RecibeDatosRed(juego, 1, trama);
  ASSERT_EQ(admin.sockets.enviados.size(), 3u);
  for (const auto& [k, texto] : admin.sockets.enviados) EXPECT_EQ(texto, trama) << k;
  EXPECT_NE(TextoMensajesRed(juego).find("<<< Mensaje de Ana a las 21:07 horas. >>>\r\n¡Hola!\r\nQué tal, Íñigo"),
            std::string::npos);
  // Control characters other than the line break never reach the list.
  std::string sucio = registro;
  sucio[20] = '\x07';
  sucio[2] = '\x1b';
  EXPECT_EQ(LimpiaMensajeRed(sucio).find_first_of("\x07\x1b"), std::string::npos);
}

TEST_F(ProtocoloRed, UnExtranoSeRechazaConUnSoloAviso) {
  auto& juego = admin.juego;
  juego.red.EsperandoConexiones = Cierto;
  juego.cfg.DireccionIP[1] = "192.168.1.10";
  EXPECT_EQ(AsientoParaConexion(juego, "10.9.9.9"), 0);
  EXPECT_EQ(AsientoParaConexion(juego, "10.9.9.9"), 0);
  EXPECT_EQ(juego.red.pendientes.Rechazadas, std::vector<std::string>{"10.9.9.9"});
  // Addresses are compared by their numbers.
  juego.cfg.DireccionIP[3] = "192.168.001.010";
  EXPECT_EQ(AsientoParaConexion(juego, "192.168.1.10"), 1);
  juego.red.Conectado[1] = true;
  EXPECT_EQ(AsientoParaConexion(juego, "192.168.1.10"), 3);
}

TEST_F(ProtocoloRed, ElClienteMandaSuClaveTrasRecibirSuPuesto) {
  for (const bool conArchivo : {false, true}) {
    Maquina m(2);
    const auto carpeta = std::filesystem::temp_directory_path() /
                         ("quirvano_clave_" + std::to_string(::getpid()) + (conArchivo ? "a" : "b"));
    std::filesystem::create_directories(carpeta);
    m.juego.RutaDatos = carpeta.string() + "/";
    if (conArchivo) {
      m.juego.red.PuestoRed = 1;
      m.juego.partida.IdPartidaRed = "4321";
      m.juego.partida.NumMano = 3;
      m.juego.partida.NumJugada = 12;
      m.juego.partida.PartidaEnCurso = Cierto;
      ASSERT_TRUE(GuardaSituacion(m.juego, ArchivoReanudacionRed));
      m.juego.red.PuestoRed = 0;
    }
    m.ui.acciones.push_back([&m] { RecibeDatosRed(m.juego, 0, "QVR34031"); });
    m.ui.accionPorDefecto = [&m] {
      if (!m.sockets.enviados.empty()) RecibeDatosRed(m.juego, 0, "QVR34021");
    };
    ConectaPartidaRed(m.juego);
    ASSERT_EQ(m.sockets.enviados.size(), 1u);
    EXPECT_EQ(m.sockets.enviados[0].second, conArchivo ? "QVR34044321003012" : "QVR34040000000000");
    EXPECT_EQ(m.juego.red.PuestoRed, 1);
    EXPECT_TRUE(m.juego.partida.PeticionNuevaPartida);
    std::error_code error;
    std::filesystem::remove_all(carpeta, error);
  }
}

}  // namespace
}  // namespace quirvano::prueba
