// The opener of each hand, the five-doubles rule, the first-hand message and
// the start of the chain.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/mesa_partida.h"
#include "engine/reparto.h"
#include "engine/salida.h"

namespace quirvano::prueba {
namespace {

// The sockets of an administrator with clients on seats 1 to 3, or a client.
class SalidaGrabada : public SalidaRed {
 public:
  // Each text sent is recorded in send order, with its socket for direct sends, so tests can check
  // who heard what.
  std::vector<std::string> aTodos, alAdministrador;
  std::vector<std::pair<int, std::string>> aCliente;
  void EnviaATodos(const std::string& texto) override { aTodos.push_back(texto); }
  void EnviaACliente(int socket, const std::string& texto) override { aCliente.emplace_back(socket, texto); }
  void EnviaAlAdministrador(const std::string& texto) override { alAdministrador.push_back(texto); }
  // Every socket reports open, and a socket maps to itself as player, so seat numbers act as
  // sockets; hence sockets 1 and 3 below.
  bool SocketAbierto(int) const override { return true; }
  int SocketJugador(int socket) const override { return socket; }
};

class SalidaMano : public MesaPartida {
 protected:
  void SetUp() override {
    MesaPartida::SetUp();
    p.PartidaEnCurso = Cierto;
    // Hand 2 takes the later-hand rules; tests set NumMano to 1 when they need the first-hand
    // path.
    p.NumMano = 2;
    p.JugadorSalida = 1;
  }
  // Longest suit and doubles of a seat for the pair rule.
  void Mano(int16_t jugador, int16_t paloMasLargo, int16_t dobles) {
    // The row is zeroed first so values from an earlier case never linger in other slots.
    juego.con.FichasDePalo[jugador] = {};
    juego.con.FichasDePalo[jugador][3] = paloMasLargo;
    juego.con.FichasDePalo[jugador][5] = 1;
    juego.con.DoblesEnMano[jugador] = dobles;
  }
};

// From seat 1 forward rotation gives 2, inverse gives 4, and with seat 2 inactive gives 3.
TEST_F(SalidaMano, ManosSiguientesPorCadaReglaDeTurnoDeSalida) {
  struct Caso {
    const char* nombre;
    int16_t ModoJuego, TurnoSalida, GanadorMano, salidaAnterior, SentidoJuego;
    std::vector<int> inactivos;
    int16_t sale;
  };
  const Caso casos[] = {
      {"rotatorio", 1, 1, 0, 1, 1, {}, 2},
      {"rotatorio saltando al inactivo", 2, 1, 0, 1, 1, {2}, 3},
      {"rotatorio inverso", 1, 1, 0, 1, 2, {}, 4},
      {"pareja ganadora 2-4", 1, 3, 1, 1, 1, {}, 2},  // seat 2 longer than seat 4
      {"pareja ganadora 1-3", 1, 3, 2, 4, 1, {}, 3},  // equal, seat 3 fewer doubles
      {"pareja perdedora", 1, 4, 2, 1, 1, {}, 2},
      {"pareja con un solo jugador", 1, 3, 1, 1, 1, {4}, 2},
      {"jugador ganador", 2, 3, 3, 1, 1, {}, 3},
      {"jugador ganador tras empate", 2, 3, 0, 4, 1, {}, 4},
  };
  for (const auto& caso : casos) {
    c.ModoJuego = caso.ModoJuego;
    c.TurnoSalida = caso.TurnoSalida;
    c.SentidoJuego = caso.SentidoJuego;
    // SignoSentido is set beside SentidoJuego because the turn expectation reads it: direction 1
    // gives +1, any other -1.
    juego.tablas.SignoSentido = caso.SentidoJuego == 1 ? 1 : -1;
    // All seats are reactivated before marking this case's inactive ones, so an earlier case's
    // inactive seat does not carry over.
    for (int j = 1; j <= 4; ++j) c.EstadoJugador[j] = 1;
    for (int j : caso.inactivos) c.EstadoJugador[j] = 2;
    p.GanadorMano = caso.GanadorMano;
    p.JugadorSalida = caso.salidaAnterior;
    // Seat 2's longest suit is 4 against 3 for the rest, and seat 1 holds two doubles against one,
    // so the pair 2-4 goes by suit length and 1-3 by doubles.
    Mano(1, 3, 2);
    Mano(2, 4, 1);
    Mano(3, 3, 1);
    Mano(4, 3, 1);
    ASSERT_TRUE(PreparaSalida(juego, false));
    EXPECT_EQ(p.JugadorSalida, caso.sale) << caso.nombre;
    // The turn sits one step before the opener against the direction: opener 2 with sign +1 leaves
    // JugadorTurno at 1.
    EXPECT_EQ(p.JugadorTurno, caso.sale - juego.tablas.SignoSentido) << caso.nombre;
  }
}

TEST_F(SalidaMano, ReglaDeParejaPorPaloMasLargoYDobles) {
  Mano(2, 4, 0);
  Mano(4, 3, 0);
  // Longer suit wins (4 against 3). With equal length 4 and 4, fewer doubles wins (1 against 2
  // gives seat 4).
  EXPECT_EQ(HallaSalidaPareja(juego, 2, 4), 2);
  Mano(2, 4, 2);
  Mano(4, 4, 1);
  EXPECT_EQ(HallaSalidaPareja(juego, 2, 4), 4);
  Mano(2, 4, 1);
  // Equal length and equal doubles return the second seat passed, 4.
  EXPECT_EQ(HallaSalidaPareja(juego, 2, 4), 4);
  Mano(2, 4, 0);
  EXPECT_EQ(HallaSalidaPareja(juego, 2, 4), 2);
}

// Each queued action runs on one event pass, so three passes are expected; the click on seat 2 is
// ignored because its state is 2.
TEST_F(SalidaMano, ElegirEnCadaJuegoEsperaUnClicEnUnJugadorActivo) {
  c.TurnoSalida = 2;
  c.EstadoJugador[2] = 2;
  ui.acciones.push_back([&] { EXPECT_TRUE(p.EligiendoSalida); });
  ui.acciones.push_back([&] { EligeJugadorSalida(juego, 2); });  // an empty seat does not count
  ui.acciones.push_back([&] { EligeJugadorSalida(juego, 3); });
  ASSERT_TRUE(PreparaSalida(juego, false));
  EXPECT_EQ(p.JugadorSalida, 3);
  EXPECT_EQ(ui.llamadasEventos, 3);
  EXPECT_EQ(juego.disp.ZonaX, 355 - 140);
  EXPECT_EQ(juego.disp.ZonaY, 300 - 30);
}

TEST_F(SalidaMano, LaEleccionAbandonadaCuandoLaPartidaTermina) {
  c.TurnoSalida = 2;
  ui.acciones.push_back([&] { p.PartidaEnCurso = Falso; });
  // Ending the match inside the event loop makes PreparaSalida fail and clears both the choosing
  // and the hand flags.
  EXPECT_FALSE(PreparaSalida(juego, false));
  EXPECT_FALSE(p.EligiendoSalida);
  EXPECT_FALSE(p.ManoEnCurso);
}

// Between PreparaSalida and the first AvanzaTurno, JugadorTurno can lie outside 1 to 4: opener 1
// with +1 gives 0, opener 4 with -1 gives 5, and advancing turns 5 into 4.
TEST_F(SalidaMano, JugadorTurnoQuedaUnoAntesDelQueSale) {
  p.NumMano = 3;
  c.TurnoSalida = 1;
  p.JugadorSalida = 4;  // rotates to 1
  ASSERT_TRUE(PreparaSalida(juego, false));
  EXPECT_EQ(p.JugadorTurno, 0);
  c.SentidoJuego = 2;
  juego.tablas.SignoSentido = -1;
  p.JugadorSalida = 1;  // rotates to 4 under Inverso
  ASSERT_TRUE(PreparaSalida(juego, false));
  EXPECT_EQ(p.JugadorSalida, 4);
  EXPECT_EQ(p.JugadorTurno, 5);
  AvanzaTurno(juego);
  EXPECT_EQ(p.JugadorTurno, 4);
}

// With these rules the hand's winner opens, so GanadorMano picks the seat. Seats 1 and 3 share one
// layout, 2 and 4 another, and index 0 of each array is unused.
TEST_F(SalidaMano, ComienzoDeLaCadenaA800Por600) {
  struct Caso {
    int16_t salida;
    std::array<int16_t, 3> direccion, x, y;
    std::array<std::array<int16_t, 5>, 3> limites;
  };
  const Caso casos[] = {
      {1, {0, 3, 1}, {0, 355, 358}, {0, 262, 262}, {{{}, {0, 146, 419, 563, 425}, {0, 146, 146, 563, 145}}}},
      {3, {0, 3, 1}, {0, 355, 358}, {0, 262, 262}, {{{}, {0, 146, 419, 563, 425}, {0, 146, 146, 563, 145}}}},
      {2, {0, 4, 2}, {0, 335, 335}, {0, 262, 262}, {{{}, {0, 146, 146, 218, 425}, {0, 492, 146, 563, 425}}}},
      {4, {0, 4, 2}, {0, 335, 335}, {0, 262, 262}, {{{}, {0, 146, 146, 218, 425}, {0, 492, 146, 563, 425}}}},
  };
  c.TurnoSalida = 3;
  c.ModoJuego = 2;
  for (const auto& caso : casos) {
    p.GanadorMano = caso.salida;
    ASSERT_TRUE(PreparaSalida(juego, false));
    ASSERT_EQ(p.JugadorSalida, caso.salida);
    for (int e = 1; e <= 2; ++e) {
      EXPECT_EQ(p.DireccionExtremo[e], caso.direccion[e]) << caso.salida;
      EXPECT_EQ(p.ExtremoX[e], caso.x[e]) << caso.salida;
      EXPECT_EQ(p.ExtremoY[e], caso.y[e]) << caso.salida;
      for (int d = 1; d <= 4; ++d) EXPECT_EQ(p.LimiteGiro[e][d], caso.limites[e][d]) << caso.salida << e << d;
    }
    // The chain starts empty: no end values and no tiles on either end.
    EXPECT_EQ(p.Extremos[1], Ninguno);
    EXPECT_EQ(p.FichasExtremo[1] + p.FichasExtremo[2], 0);
  }
}

TEST_F(SalidaMano, MensajeDeLaPrimeraMano) {
  struct Caso {
    int16_t PrimeraMano, TurnoSalida, a, b;
    const char* texto;  // nullptr: no message
  };
  // Six double under TurnoSalida 1, double 5 under 3, and non-double 6-5 each pick their text;
  // PrimeraMano 2 gives the drawn text, and TurnoSalida 2 shows nothing.
  const Caso casos[] = {
      {1, 1, 6, 6, "Sale el jugador que tiene el seis doble.\r\nSale Jugador2."},
      {1, 3, 5, 5, "Sale el jugador que tiene la doble más alta.\r\nSale Jugador2."},
      {1, 1, 6, 5, "Sale el jugador que tiene la Ficha más alta.\r\nSale Jugador2."},
      {2, 1, 6, 6, "Se ha sorteado el jugador que comienza la partida.\r\nSale Jugador2."},
      {1, 2, 6, 6, nullptr},
  };
  for (const auto& caso : casos) {
    ui.mensajes.clear();
    p.NumMano = 1;
    c.PrimeraMano = caso.PrimeraMano;
    c.TurnoSalida = caso.TurnoSalida;
    p.FichaSalidaA = caso.a;
    p.FichaSalidaB = caso.b;
    p.JugadorSalida = 2;
    // The click matters only where the opener is chosen; clearing after the call keeps an unused
    // click from leaking into the next case.
    ui.acciones.push_back([&] { EligeJugadorSalida(juego, 2); });
    ASSERT_TRUE(PreparaSalida(juego, false));
    ui.acciones.clear();
    if (caso.texto == nullptr) {
      EXPECT_TRUE(ui.mensajes.empty());
      continue;
    }
    ASSERT_EQ(ui.mensajes.size(), 1u);
    EXPECT_EQ(ui.mensajes[0].titulo, "Comienza la Partida");
    EXPECT_EQ(ui.mensajes[0].texto, caso.texto);
    EXPECT_EQ(ui.mensajes[0].ayuda, 2145);
  }
}

TEST_F(SalidaMano, PrimeraManoPorSorteoSoloEntreLosActivos) {
  Activa({2, 3, 4});
  c.PrimeraMano = 2;
  p.NumMano = 1;
  std::array<int, 5> veces{};
  // Two hundred draws average about 67 per active seat, so a floor of 30 leaves wide room for
  // chance, and inactive seat 1 must never come up.
  for (int i = 0; i < 200; ++i) {
    EligeSalidaPrimeraMano(juego);
    ++veces[p.JugadorSalida];
  }
  EXPECT_EQ(veces[1], 0);
  for (int j = 2; j <= 4; ++j) EXPECT_GT(veces[j], 30);
}

TEST_F(SalidaMano, CincoDoblesLocal) {
  struct Caso {
    int16_t CincoDobles, control;
    std::vector<int16_t> respuestas;
    DecisionCincoDobles decision;
    int cajas;
  };
  // Rule 1 plays without a box. With rule 2, control 2 repeats after one box, and under control 1
  // the queued answer decides: -1 plays, 0 repeats.
  const Caso casos[] = {
      {1, 2, {}, DecisionCincoDobles::Jugar, 0},
      {2, 2, {}, DecisionCincoDobles::Repetir, 1},
      {2, 1, {-1}, DecisionCincoDobles::Jugar, 1},
      {2, 1, {0}, DecisionCincoDobles::Repetir, 1},
  };
  for (const auto& caso : casos) {
    ui.mensajes.clear();
    c.CincoDobles = caso.CincoDobles;
    c.ControlJugador[3] = caso.control;
    // Only seat 3 holds five doubles; index 0 is unused.
    juego.con.DoblesEnMano = {0, 1, 0, 5, 1};
    // Each message box returns the next queued answer in order.
    ui.respuestas.assign(caso.respuestas.begin(), caso.respuestas.end());
    EXPECT_EQ(AplicaCincoDobles(juego), caso.decision);
    ASSERT_EQ(static_cast<int>(ui.mensajes.size()), caso.cajas);
    if (caso.cajas) {
      EXPECT_EQ(ui.mensajes[0].titulo, "Jugador con cinco dobles");
      EXPECT_EQ(ui.mensajes[0].tipo, caso.control == 1 ? 2 : 1);
      EXPECT_EQ(ui.mensajes[0].ayuda, 2144);
      EXPECT_EQ(ui.mensajes[0].texto.rfind("El jugador Jugador3 tiene cinco o más dobles", 0), 0u);
    }
  }
}

TEST_F(SalidaMano, CincoDoblesRechazadosSeRepartenOtraVezConElMismoNumero) {
  // Two players with fourteen tiles each: five doubles come up often.
  Activa({1, 3});
  c.FichasPorJugador = 14;
  c.CincoDobles = 2;
  bool visto = false;
  // The loop stops at the first seed whose deal shows the five-doubles box.
  for (int semilla = 1; semilla <= 60 && !visto; ++semilla) {
    ui.mensajes.clear();
    reloj.Avanza(semilla * 7919);
    p.NumMano = 0;
    ASSERT_TRUE(ReparteMano(juego));
    visto = !ui.mensajes.empty() && ui.mensajes[0].titulo == "Jugador con cinco dobles";
    if (!visto) continue;
    // ReparteMano ran from hand 0 once, and the redeal kept number 1; no seat is left with five
    // doubles.
    EXPECT_EQ(p.NumMano, 1);
    for (int j = 1; j <= 4; ++j) EXPECT_LT(juego.con.DoblesEnMano[j], 5);
    EXPECT_TRUE(ui.faltas.empty());
  }
  EXPECT_TRUE(visto);
}

TEST_F(SalidaMano, CincoDoblesEnRed) {
  SalidaGrabada salida;
  juego.red.salida = &salida;
  c.JuegoEnRed = Cierto;
  c.CincoDobles = 2;
  juego.con.DoblesEnMano = {0, 0, 5, 0, 0};

  // The administrator's computer seat refuses and tells every client but its own.
  c.ModoRed = 1;
  c.ControlJugador[2] = 2;
  // The sent texts end in the same digit as the queued decisions below: 1 with Repetir, 0 with
  // Jugar.
  EXPECT_EQ(AplicaCincoDobles(juego), DecisionCincoDobles::Repetir);
  ASSERT_EQ(salida.aCliente.size(), 2u);
  EXPECT_EQ(salida.aCliente[0], std::make_pair(1, std::string("QVR34051")));
  EXPECT_EQ(salida.aCliente[1], std::make_pair(3, std::string("QVR34051")));

  // A remote seat's decision arrives in the queue and is relayed to the others.
  salida.aCliente.clear();
  c.ControlJugador[2] = 3;
  // The first arrival is not a decision and is skipped; the wait ends only on the second, and both
  // actions must have been consumed.
  ui.acciones.push_back([&] { juego.red.ColaRecibidos += "0600001"; });
  ui.acciones.push_back([&] { juego.red.ColaRecibidos += "050"; });
  EXPECT_EQ(AplicaCincoDobles(juego), DecisionCincoDobles::Jugar);
  EXPECT_TRUE(ui.acciones.empty());
  EXPECT_EQ(juego.red.EsperandoRed, Falso);
  ASSERT_EQ(salida.aCliente.size(), 2u);
  EXPECT_EQ(salida.aCliente[0].second, "QVR34050");

  // Only "1" and "0" decide; anything else that arrives meanwhile is dropped,
  // so it cannot hold the wait for ever.
  const struct {
    const char* llegada;
    DecisionCincoDobles decision;
  } llegadas[] = {{"057", DecisionCincoDobles::Repetir},
                  {"0130201", DecisionCincoDobles::Jugar},
                  {"0607162", DecisionCincoDobles::Repetir}};
  for (const auto& caso : llegadas) {
    juego.red.ColaRecibidos.clear();
    ui.acciones.push_back([&] { juego.red.ColaRecibidos += caso.llegada; });
    ui.acciones.push_back([&] {
      // The earlier arrival must already have been taken from the queue, so it cannot linger
      // before the decision.
      EXPECT_EQ(juego.red.ColaRecibidos, "") << caso.llegada;
      juego.red.ColaRecibidos += caso.decision == DecisionCincoDobles::Repetir ? "051" : "050";
    });
    EXPECT_EQ(AplicaCincoDobles(juego), caso.decision) << caso.llegada;
    EXPECT_TRUE(ui.acciones.empty()) << caso.llegada;
  }

  // A client's own player refuses: only the administrator hears of it.
  c.ModoRed = 2;
  juego.con.DoblesEnMano = {0, 0, 0, 0, 5};
  ui.respuestas = {0};
  // The queued answer 0 refuses for the client's own seat 4.
  EXPECT_EQ(AplicaCincoDobles(juego), DecisionCincoDobles::Repetir);
  ASSERT_EQ(salida.alAdministrador.size(), 1u);
  EXPECT_EQ(salida.alAdministrador[0], "QVR34051");
  // rfind with position 0 checks that the text starts with the prefix.
  EXPECT_TRUE(ui.mensajes.back().texto.rfind("Ha recibido  cinco  o  más  dobles", 0) == 0);
  // salida is local and dies at the end of the test while the fixture's game outlives it, so the
  // pointer is cleared.
  juego.red.salida = nullptr;
}

}  // namespace
}  // namespace quirvano::prueba
