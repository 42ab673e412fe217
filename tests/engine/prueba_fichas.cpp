/*
 * Checks the tile and seat helpers on a Juego built over a recording interface and a fake clock:
 * tile numbers to suits and back, stepping to the next or previous active seat, searches of the
 * hands, slot swaps and whether a tile may be laid. The fixture resets the state before each test,
 * and PonMano lays out one seat's slots.
 */
#include <gtest/gtest.h>

#include "engine/fichas.h"
#include "state/valores_iniciales.h"
#include "support/interfaz_grabadora.h"
#include "support/reloj_falso.h"

namespace quirvano {
namespace {

class Fichas : public ::testing::Test {
 protected:
  prueba::InterfazGrabadora ui;
  prueba::RelojFalso reloj;
  Juego juego{ui, reloj};

  void SetUp() override {
    AsignaValoresIniciales(juego);
    InicializaTablas(juego);
  }
  // Fills slots 1 to n in order as {0, suit, suit, state}, where state 0 is a tile in hand and 1 a
  // played one; it sets HuecosMano to n but leaves FichasEnMano untouched.
  void PonMano(int16_t jugador, std::initializer_list<std::array<int16_t, 3>> fichas) {
    int16_t h = 0;
    for (const auto& f : fichas) {
      ++h;
      juego.partida.FichasJugador[jugador][h] = {0, f[0], f[1], f[2]};
    }
    juego.partida.HuecosMano[jugador] = h;
  }
};

// Tiles run 1 to 28 by higher suit, then lower: mayor*(mayor+1)/2 + menor + 1, so 6-5 gives 21+5+1
// = 27. Either suit order works, a single suit names its double, and a suit above 6 gives 0.
TEST(NumeroFicha, ConversionesDeLasVeintiochoFichas) {
  EXPECT_EQ(HallaNumeroFicha(0, 0), 1);
  EXPECT_EQ(HallaNumeroFicha(1, 0), 2);
  EXPECT_EQ(HallaNumeroFicha(0, 1), 2);
  EXPECT_EQ(HallaNumeroFicha(6), 28);
  EXPECT_EQ(HallaNumeroFicha(6, 5), 27);
  EXPECT_EQ(HallaNumeroFicha(9, 9), 0);
  EXPECT_EQ(HallaNumeroFicha(9, 2), 0);
  EXPECT_EQ(HallaPaloMayor(1), 0);
  EXPECT_EQ(HallaPaloMayor(3), 1);
  EXPECT_EQ(HallaPaloMayor(21), 5);
  EXPECT_EQ(HallaPaloMayor(22), 6);
  EXPECT_EQ(HallaPaloMenor(22), 0);
  EXPECT_EQ(HallaPaloMenor(28), 6);
  int16_t esperado = 0;
  for (int16_t mayor = 0; mayor <= 6; ++mayor) {
    for (int16_t menor = 0; menor <= mayor; ++menor) {
      ++esperado;
      EXPECT_EQ(HallaNumeroFicha(mayor, menor), esperado);
      EXPECT_EQ(HallaPaloMayor(esperado), mayor);
      EXPECT_EQ(HallaPaloMenor(esperado), menor);
    }
  }
  EXPECT_EQ(esperado, 28);
}

TEST_F(Fichas, PasosDeJugadorEnAmbosSentidos) {
  struct Caso {
    int16_t sentido;
    int16_t inactivo;  // 0 = all active
    int16_t desde;
    int16_t siguiente;
    int16_t anterior;
  };
  // Each case is direction, an inactive seat (state 2), start, next and previous. Direction 2
  // reverses the order, and an inactive seat is skipped. A start outside 1..4 still lands on a
  // seat: from 0 forward gives 1.
  const Caso casos[] = {
      {1, 0, 4, 1, 3}, {1, 0, 1, 2, 4}, {2, 0, 1, 4, 2}, {1, 2, 1, 3, 4},
      {1, 2, 3, 4, 1}, {1, 0, 0, 1, 4}, {2, 0, 5, 4, 1}, {2, 4, 5, 3, 1},
  };
  for (const auto& c : casos) {
    juego.cfg.SentidoJuego = c.sentido;
    juego.cfg.EstadoJugador = {0, 1, 1, 1, 1};
    if (c.inactivo) juego.cfg.EstadoJugador[c.inactivo] = 2;
    InicializaTablas(juego);
    int16_t j = c.desde;
    HallaJugadorSiguiente(juego, j);
    EXPECT_EQ(j, c.siguiente) << "sentido " << c.sentido << " desde " << c.desde;
    j = c.desde;
    HallaJugadorAnterior(juego, j);
    EXPECT_EQ(j, c.anterior) << "sentido " << c.sentido << " desde " << c.desde;
  }
}

// With every seat in state 2 there is no seat to step to, and the seat stays 2.
TEST_F(Fichas, SinJugadoresActivosElPasoNoSeEternizaNiCambia) {
  juego.cfg.EstadoJugador = {0, 2, 2, 2, 2};
  int16_t j = 2;
  HallaJugadorSiguiente(juego, j);
  EXPECT_EQ(j, 2);
  HallaJugadorAnterior(juego, j);
  EXPECT_EQ(j, 2);
}

TEST_F(Fichas, BusquedasEnLasManos) {
  // Slot 1 holds 3-5 and slot 3 holds 5-3, so a search for 5-3 matches either way round and
  // returns slot 3.
  PonMano(2, {{3, 5, 0}, {6, 6, 1}, {5, 3, 0}, {1, 0, 0}});
  BuscaFichaEnMano(juego, 5, 3, 2);
  EXPECT_EQ(juego.partida.HuecoFicha, 3) << "the last matching slot wins";
  BuscaFichaEnMano(juego, 6, 6, 2);
  EXPECT_EQ(juego.partida.HuecoFicha, 2) << "a played tile is still found";
  BuscaFichaEnMano(juego, 4, 4, 2);
  EXPECT_EQ(juego.partida.HuecoFicha, 4) << "missing tile: the last slot in use";

  PonMano(1, {{0, 1, 0}});
  // Seat 1 holds 0-1 and seat 2 holds 1-0, so the search names seat 2.
  EXPECT_EQ(BuscaJugadorConFicha(juego, 1, 0), 2) << "the last seat holding it wins";
  EXPECT_EQ(BuscaJugadorConFicha(juego, 6), 0) << "played tiles are on the table";
  EXPECT_EQ(BuscaJugadorConFicha(juego, 4, 2), 0);

  // Swaps slots 1 and 2 of seat 2, so the played 6-6 moves to slot 1 and 3-5 to slot 2.
  IntercambiaHuecos(juego, 2, 1, 2);
  EXPECT_EQ(juego.partida.FichasJugador[2][1][3], 1);
  EXPECT_EQ(juego.partida.FichasJugador[2][2][1], 3);
}

TEST_F(Fichas, FichaJugableEnSalidaYDespues) {
  auto& p = juego.partida;
  PonMano(4, {{6, 6, 0}, {3, 2, 0}, {4, 1, 1}, {5, 5, 0}});
  p.JugadorTurno = 4;
  p.FichaSalidaA = 6;
  p.FichaSalidaB = 6;
  p.NumJugada = 1;
  p.NumMano = 1;
  juego.cfg.PrimeraMano = 1;
  juego.cfg.TurnoSalida = 1;
  struct Caso {
    int16_t hueco;
    int16_t numMano;
    int16_t numJugada;
    int16_t extremo1, extremo2;
    Flag esperado;
  };
  // On move 1 the ends are never compared, so only the opening rule and the tile's state decide.
  const Caso casos[] = {
      {1, 1, 1, 9, 9, Cierto},  // the six double opens the first hand
      {2, 1, 1, 9, 9, Falso},   // any other tile may not
      {2, 2, 1, 9, 9, Cierto},  // later hands open with any tile
      {3, 2, 1, 9, 9, Falso},   // a played tile never
      {2, 1, 5, 2, 0, Cierto},  // fits end 1
      {4, 1, 5, 2, 5, Cierto},  // fits end 2
      {2, 1, 5, 0, 5, Falso},   // fits neither
      {3, 1, 5, 4, 4, Falso},   // played, although it fits
  };
  for (const auto& c : casos) {
    p.HuecoHallado = c.hueco;
    p.NumMano = c.numMano;
    p.NumJugada = c.numJugada;
    p.Extremos = {0, c.extremo1, c.extremo2};
    EXPECT_EQ(EsFichaJugable(juego), c.esperado)
        << "hueco " << c.hueco << " mano " << c.numMano << " jugada " << c.numJugada;
  }
  // Choosing the opener by hand frees the first hand's opening too.
  juego.cfg.TurnoSalida = 2;
  p.HuecoHallado = 2;
  p.NumMano = 1;
  p.NumJugada = 1;
  EXPECT_EQ(EsFichaJugable(juego), Cierto);
}

}  // namespace
}  // namespace quirvano
