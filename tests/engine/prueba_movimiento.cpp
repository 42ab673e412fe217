/*
 * Tests laying a tile, passing and drawing. Each test builds a Juego over a recording interface
 * and a fake clock, sets hands and table state directly, calls PoneFicha or GuardaJugada, then
 * checks the ends, the arm counts, the fields of the move record and the interface calls logged.
 * Juega fills the turn fields PoneFicha reads and counts the move only when it is accepted, so
 * consecutive calls act as successive turns. PonMesa fakes a table in the middle of a hand without
 * laying tiles, so any record field that depends on earlier moves is set by hand.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/fichas.h"
#include "engine/movimiento.h"
#include "player/eleccion.h"
#include "render/geometria_cadena.h"
#include "support/interfaz_grabadora.h"
#include "support/mesa_800x600.h"
#include "support/reloj_falso.h"

namespace quirvano {
namespace {

class Movimiento : public ::testing::Test {
 protected:
  prueba::InterfazGrabadora ui;
  prueba::RelojFalso reloj;
  // Members are built in declaration order, so ui and reloj already exist when the game is
  // constructed over them.
  Juego juego{ui, reloj};
  // Shorthand references into the game's own match and knowledge state, bound once at
  // construction.
  Partida& p = juego.partida;
  Conocimiento& c = juego.con;

  // Marks every seat from 1 to 4 active and resets all 21 slots of every hand before a test lays
  // its own tiles. With the thinking marker off, DibujaIcono only shows up in the test that turns
  // it back on.
  void SetUp() override {
    prueba::PonMesa800x600(juego);
    for (int j = 1; j <= 4; ++j) {
      juego.cfg.EstadoJugador[j] = 1;
      for (int h = 1; h <= 21; ++h) p.FichasJugador[j][h] = {0, 9, 9, 9};
    }
    juego.cfg.IndicadorPensada = Falso;
    juego.cfg.Velocidad = 100;  // no pause time
    // Seat 1 leads unless a test starts another hand.
    EmpiezaMano(1);
  }

  void EmpiezaMano(int16_t salida) { prueba::EmpiezaCadena(juego, salida); }

  void PonMano(int16_t jugador, std::initializer_list<std::pair<int16_t, int16_t>> fichas) {
    prueba::PonMano(juego, jugador, fichas);
  }

  // PoneFicha reads the seat, the pip against the chain, the free pip and the target end from
  // these fields. NumJugada only advances on success, which is why a rejected move leaves the move
  // count where it was.
  bool Juega(int16_t jugador, int16_t palo1, int16_t palo2, int16_t extremo) {
    p.JugadorTurno = jugador;
    p.PaloUnion = palo1;
    p.PaloLibre = palo2;
    p.ExtremoJugada = extremo;
    const bool hecho = PoneFicha(juego);
    if (hecho) ++p.NumJugada;
    return hecho;
  }

  // Ends showing (a, b) with arms of n1 and n2 tiles, as after some moves.
  void PonMesa(int16_t a, int16_t b, int16_t n1, int16_t n2, int16_t numJugada) {
    // Index 0 of these arrays is unused, and ends are numbered 1 and 2.
    p.Extremos = {0, a, b};
    p.FichasExtremo = {0, n1, n2};
    p.NumJugada = numJugada;
    // Field 6 of each earlier record is tagged with its end. The first n1 moves go on end 1 and
    // the rest on end 2, so PonMesa(4, 4, 3, 2, 6) tags moves 1–3 with end 1 and moves 4–5 with
    // end 2.
    for (int k = 1; k < numJugada; ++k) p.Jugadas[k][6] = static_cast<int16_t>(k <= n1 ? 1 : 2);
  }
};

// The opening's orientation depends on the seat. Seat 1 playing 3-5 shows 5 on end 1 and 3 on end
// 2, while seat 3 playing the same tile keeps 3 on end 1.
TEST_F(Movimiento, SalidaOrientadaSegunElAsiento) {
  struct Caso {
    int16_t jugador, a, b;
    int16_t extremo1, extremo2;
  };
  const Caso casos[] = {
      {1, 5, 3, 5, 3}, {1, 3, 5, 5, 3}, {2, 5, 3, 5, 3}, {3, 3, 5, 3, 5},
      {4, 5, 3, 3, 5}, {4, 3, 5, 3, 5}, {1, 4, 4, 4, 4}, {4, 4, 4, 4, 4},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(testing::Message() << k.jugador << ": " << k.a << "-" << k.b);
    EmpiezaMano(k.jugador);
    PonMano(k.jugador, {{k.a, k.b}, {0, 0}});
    // The caller may name either end: the opening always goes on end 1.
    ASSERT_TRUE(Juega(k.jugador, k.a, k.b, 2));
    EXPECT_EQ(p.Extremos[1], k.extremo1);
    EXPECT_EQ(p.Extremos[2], k.extremo2);
    // End 1 counts the opening tile, and end 2 starts empty.
    EXPECT_EQ(p.FichasExtremo[1], 1);
    EXPECT_EQ(p.FichasExtremo[2], 0);
    EXPECT_EQ(p.FichasEnMano[k.jugador], 1);
    EXPECT_EQ(p.FichasJugador[k.jugador][1][3], FichaJugada);
    const Jugada& r = p.Jugadas[1];
    EXPECT_EQ(r[0], k.jugador);
    // The record stores end 2's pip in field 4 and end 1's pip in field 5.
    EXPECT_EQ(r[4], k.extremo2);
    EXPECT_EQ(r[5], k.extremo1);
    EXPECT_EQ(r[6], 1);
    // For an opening, field 29 stays Ninguno while field 30 takes end 2's pip.
    EXPECT_EQ(r[29], Ninguno);
    EXPECT_EQ(r[30], k.extremo2);
    // Field 19 marks a double and field 20 a mixed tile, and only one of the two is set.
    EXPECT_EQ(r[19], k.a == k.b ? Cierto : Falso);
    EXPECT_EQ(r[20], k.a == k.b ? Falso : Cierto);
    // Record fields 26 and 27 hold the same coordinates as end 1 on the table.
    EXPECT_EQ(p.ExtremoX[1], r[26]);
    EXPECT_EQ(p.ExtremoY[1], r[27]);
  }
}

// When both ends show 4, the tile goes on the shorter arm whichever end was named. Arms 3 and 2
// with end 1 named give end 2, arms 1 and 2 with end 2 named give end 1, and a tie of 2 and 2 goes
// to end 2.
TEST_F(Movimiento, ExtremosIgualesEligenElBrazoCorto) {
  struct Caso {
    int16_t brazo1, brazo2, elegido, palo1, palo2;
    int16_t extremoEsperado;
  };
  const Caso casos[] = {
      {3, 2, 1, 4, 2, 2}, {2, 2, 1, 4, 2, 2}, {1, 2, 2, 4, 2, 1},
      // The matching pip named second: the tile is turned, never laid 2 against 4.
      {1, 2, 2, 2, 4, 1}, {3, 2, 1, 2, 4, 2},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(testing::Message() << k.brazo1 << "/" << k.brazo2 << " tile " << k.palo1 << "-"
                                    << k.palo2);
    EmpiezaMano(1);
    PonMano(3, {{2, 4}, {6, 6}});
    // numJugada 6 makes the move being tested write record 6.
    PonMesa(4, 4, k.brazo1, k.brazo2, 6);
    ASSERT_TRUE(Juega(3, k.palo1, k.palo2, k.elegido));
    const Jugada& r = p.Jugadas[6];
    EXPECT_EQ(r[6], k.extremoEsperado);
    // However the pips are named, field 4 holds the pip against the chain (4) and field 5 the new
    // free pip (2).
    EXPECT_EQ(r[4], 4);
    EXPECT_EQ(r[5], 2);
    EXPECT_EQ(p.Extremos[k.extremoEsperado], 2);
    EXPECT_EQ(p.Extremos[3 - k.extremoEsperado], 4);
    EXPECT_EQ(r[31], 4);
  }
}

// The tile is named 1-6 against end 2, which shows 6. It is turned so its 6 meets the chain and
// its 1 becomes the free end, and end 1 keeps its 3.
TEST_F(Movimiento, FichaGiradaParaCasarConElExtremo) {
  PonMano(2, {{6, 1}});
  PonMesa(3, 6, 1, 1, 3);
  ASSERT_TRUE(Juega(2, 1, 6, 2));
  EXPECT_EQ(p.Jugadas[3][4], 6);
  EXPECT_EQ(p.Jugadas[3][5], 1);
  EXPECT_EQ(p.Extremos[2], 1);
  EXPECT_EQ(p.Extremos[1], 3);
  // Fields 29 and 30 hold the ends as they stood before this move.
  EXPECT_EQ(p.Jugadas[3][29], 3);
  EXPECT_EQ(p.Jugadas[3][30], 6);
}

// None of these attempts may change the hands, the ends, their coordinates and directions, the
// records or the move count. None may call the interface either.
TEST_F(Movimiento, MovimientosImposiblesSeRechazanSinTocarNada) {
  struct Caso {
    const char* nombre;
    int16_t jugador, palo1, palo2, extremo;
  };
  const Caso casos[] = {
      // Not in the hand: the search would fall back on slot 3, which holds 5-5.
      {"ausente", 4, 5, 6, 1},
      {"ya jugada", 4, 1, 4, 2},
      {"no casa", 4, 3, 0, 1},
      {"extremo invalido", 4, 5, 5, 3},
      {"asiento invalido", 0, 5, 5, 1},
  };
  PonMano(4, {{4, 1}, {3, 0}, {5, 5}});
  // Slot 1 (4-1) is marked played and the hand count drops to 2, so "ya jugada" names a tile no
  // longer held. The table shows 5 and 1, which 3-0 matches on neither end.
  p.FichasJugador[4][1][3] = FichaJugada;
  p.FichasEnMano[4] = 2;
  PonMesa(5, 1, 1, 1, 3);
  // A full copy of the match, compared member by member after each rejected attempt.
  const Partida antes = p;
  for (const auto& k : casos) {
    SCOPED_TRACE(k.nombre);
    EXPECT_FALSE(Juega(k.jugador, k.palo1, k.palo2, k.extremo));
    EXPECT_EQ(p.FichasJugador, antes.FichasJugador);
    EXPECT_EQ(p.FichasEnMano, antes.FichasEnMano);
    EXPECT_EQ(p.Extremos, antes.Extremos);
    EXPECT_EQ(p.FichasExtremo, antes.FichasExtremo);
    EXPECT_EQ(p.ExtremoX, antes.ExtremoX);
    EXPECT_EQ(p.DireccionExtremo, antes.DireccionExtremo);
    EXPECT_EQ(p.Jugadas, antes.Jugadas);
    EXPECT_EQ(p.NumJugada, 3);
  }
  EXPECT_EQ(ui.Cuenta("AnotaJugada"), 0);
  EXPECT_EQ(ui.Cuenta("ColocaFicha"), 0);
  // The real tile is then played normally.
  EXPECT_TRUE(Juega(4, 5, 5, 1));
  // Slot 3 of seat 4 holds the 5-5 just laid.
  EXPECT_EQ(p.FichasJugador[4][3][3], FichaJugada);
}

// A pass is written as Ninguno for both pips and the end. Fields 29 and 30 keep the ends as they
// stood (3 and 1).
TEST_F(Movimiento, PaseQuedaGrabadoSinMoverFichas) {
  PonMano(2, {{6, 6}});
  PonMesa(3, 1, 1, 1, 4);
  const Partida antes = p;
  ASSERT_TRUE(Juega(2, Ninguno, Ninguno, Ninguno));
  const Jugada& r = p.Jugadas[4];
  EXPECT_EQ(r[0], 2);
  EXPECT_EQ(r[4], Ninguno);
  EXPECT_EQ(r[5], Ninguno);
  EXPECT_EQ(r[6], Ninguno);
  EXPECT_EQ(r[29], 3);
  EXPECT_EQ(r[30], 1);
  // Every other field from 23 to 65 stays zero on a pass.
  for (int campo = 23; campo <= 65; ++campo) {
    if (campo == 29 || campo == 30) continue;
    EXPECT_EQ(r[campo], 0) << campo;
  }
  EXPECT_EQ(p.FichasJugador, antes.FichasJugador);
  EXPECT_EQ(p.Extremos, antes.Extremos);
  EXPECT_EQ(p.ExtremoX, antes.ExtremoX);
  EXPECT_EQ(p.ExtremoY, antes.ExtremoY);
  EXPECT_EQ(p.DireccionExtremo, antes.DireccionExtremo);
  // The interface shows seat 2's pass and announces record 4, but no tile is placed.
  EXPECT_EQ(ui.Cuenta("MuestraPasa 2"), 1);
  EXPECT_EQ(ui.Cuenta("AnotaJugada 4"), 1);
  EXPECT_EQ(ui.Cuenta("ColocaFicha"), 0);
}

// With ExtremoJugada 8 and no pips, GuardaJugada records the stock tile at slot FichasMonton (slot
// 3, 6-2). The last stock coordinates go into fields 8 and 9, while field 26 stays 0.
TEST_F(Movimiento, RoboGrabaLaFichaDelMonton) {
  p.Monton[3] = {0, 6, 2};
  p.Monton[4] = {0, 9, 9};
  p.FichasMonton = 3;
  juego.disp.UltimaMontonX = 640;
  juego.disp.UltimaMontonY = 210;
  PonMesa(5, 1, 1, 1, 7);
  p.JugadorTurno = 3;
  p.PaloUnion = p.PaloLibre = Ninguno;
  p.ExtremoJugada = 8;
  GuardaJugada(juego);
  const Jugada& r = p.Jugadas[7];
  EXPECT_EQ(r[0], 3);
  EXPECT_EQ(r[4], 6);
  EXPECT_EQ(r[5], 2);
  EXPECT_EQ(r[6], 8);
  EXPECT_EQ(r[8], 640);
  EXPECT_EQ(r[9], 210);
  EXPECT_EQ(r[29], 5);
  EXPECT_EQ(r[30], 1);
  EXPECT_EQ(r[26], 0);
  EXPECT_EQ(p.FichasMonton, 3);  // the draw is applied afterwards
  EXPECT_EQ(ui.Cuenta("AnotaJugada 7"), 1);
}

// The record list grows in blocks of ten plus the unused slot 0. Writing move 11 needs index 11,
// so the size goes from 11 to 21, and moves 12–20 fit without further growth.
TEST_F(Movimiento, ListaDeJugadasCreceDeDiezEnDiez) {
  p.Jugadas[10][0] = 3;
  p.JugadorTurno = 1;
  p.ExtremoJugada = Ninguno;
  const struct {
    int16_t numJugada;
    size_t registros;
  } casos[] = {{10, 11}, {11, 21}, {20, 21}, {21, 31}};
  for (const auto& k : casos) {
    p.NumJugada = k.numJugada;
    GuardaJugada(juego);
    EXPECT_EQ(p.Jugadas.size(), k.registros) << k.numJugada;
  }
  // Writing move 10 again replaced seat 3 with seat 1.
  EXPECT_EQ(p.Jugadas[10][0], 1);
  EXPECT_EQ(p.Jugadas[11][6], Ninguno);
  // Slot 0 is never written.
  EXPECT_EQ(p.Jugadas[0], Jugada{});
}

// The opening counts only on end 1. A move on end 2 right after it finds no earlier move on its
// end and gives 0, while a later move on end 1 gives 1.
TEST_F(Movimiento, JugadaPreviaDelMismoExtremo) {
  PonMano(1, {{5, 3}});
  PonMano(2, {{3, 2}, {5, 1}});
  ASSERT_TRUE(Juega(1, 5, 3, 1));  // end 1 shows 5, end 2 shows 3
  ASSERT_TRUE(Juega(2, 3, 2, 2));
  EXPECT_EQ(p.JugadaPreviaExtremo, 0);
  ASSERT_TRUE(Juega(2, 5, 1, 1));
  EXPECT_EQ(p.JugadaPreviaExtremo, 1);

  EmpiezaMano(1);
  PonMano(1, {{5, 3}});
  PonMano(2, {{5, 1}});
  ASSERT_TRUE(Juega(1, 5, 3, 1));
  ASSERT_TRUE(Juega(2, 5, 1, 1));
  EXPECT_EQ(p.JugadaPreviaExtremo, 1);
}

// Field 34 of the third move is 1 only in pairs mode when every one of these holds: seat 1 opened
// end 1, the second move went on end 2 as a mixed tile, a choice was recorded, and the third tile
// is mixed. Each case breaks a single condition and expects 0.
TEST_F(Movimiento, CampoTreintaYCuatroDeLaTerceraJugada) {
  struct Caso {
    const char* nombre;
    int16_t modo;
    int16_t abridor;
    int16_t extremoSegunda;
    bool segundaMixta, eleccion, terceraMixta;
    int16_t esperado;
  };
  const Caso casos[] = {
      {"parejas", 1, 1, 2, true, true, true, 1},
      {"individual", 2, 1, 2, true, true, true, 0},
      {"otro abridor", 1, 2, 2, true, true, true, 0},
      {"segunda pasa", 1, 1, 9, true, true, true, 0},
      {"segunda doble", 1, 1, 2, false, true, true, 0},
      {"sin eleccion", 1, 1, 2, true, false, true, 0},
      {"tercera doble", 1, 1, 2, true, true, false, 0},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.nombre);
    EmpiezaMano(1);
    juego.cfg.ModoJuego = k.modo;
    PonMesa(5, 2, 1, 1, 3);
    p.Jugadas[1][0] = 1;
    p.Jugadas[2][6] = k.extremoSegunda;
    p.Jugadas[2][20] = k.segundaMixta ? Cierto : Falso;
    c.AbridorExtremo = {0, k.abridor, 2};
    c.HuboEleccion = k.eleccion ? Cierto : Falso;
    if (k.terceraMixta)
      PonMano(3, {{5, 4}});
    else
      PonMano(3, {{5, 5}});
    ASSERT_TRUE(Juega(3, 5, k.terceraMixta ? 4 : 5, 1));
    EXPECT_EQ(p.Jugadas[3][34], k.esperado);
    // Field 7 copies HuboEleccion.
    EXPECT_EQ(p.Jugadas[3][7], c.HuboEleccion);
  }
}

TEST_F(Movimiento, HechosParaElTutor) {
  // A real hand in partnership: before each move the mover's analysis runs,
  // as in the turn loop, and the record reads the knowledge it left.
  juego.cfg.ModoJuego = 1;
  juego.cfg.NumJugadores = 4;
  // Seats 1 and 3 are partners, as are seats 2 and 4.
  juego.tablas.Companero = {0, 3, 4, 1, 2};
  for (int j = 1; j <= 4; ++j) juego.cfg.NivelJugador[j] = 50;
  PonMano(1, {{6, 5}, {1, 6}, {6, 3}, {0, 0}, {1, 1}});
  PonMano(2, {{5, 3}, {6, 2}, {2, 2}, {4, 4}});
  PonMano(3, {{6, 0}, {2, 4}, {5, 5}, {3, 3}});
  PonMano(4, {{0, 1}, {4, 6}, {5, 1}, {5, 2}});
  // EligeJugada runs for the mover before each move, as in the turn loop, so the record reads the
  // knowledge the analysis left behind.
  const auto analizaYJuega = [&](int16_t jugador, int16_t u, int16_t l, int16_t extremo) {
    p.JugadorTurno = jugador;
    EligeJugada(juego);
    return Juega(jugador, u, l, extremo);
  };
  ASSERT_TRUE(analizaYJuega(1, 5, 6, 1));  // ends 6 and 5
  ASSERT_TRUE(analizaYJuega(2, 5, 3, 2));  // 6 and 3
  ASSERT_TRUE(analizaYJuega(3, 6, 0, 1));  // 0 and 3
  ASSERT_TRUE(analizaYJuega(4, 0, 1, 1));  // 1 and 3
  ASSERT_TRUE(analizaYJuega(1, 1, 6, 1));  // 6 and 3
  ASSERT_TRUE(analizaYJuega(2, 6, 2, 1));  // 2 and 3
  ASSERT_TRUE(analizaYJuega(3, 2, 4, 1));  // 4 and 3
  // From move 5 on, a mixed tile putting up a suit not yet on the table.
  EXPECT_EQ(p.Jugadas[5][62], 0);
  EXPECT_EQ(p.Jugadas[6][62], 1);
  EXPECT_EQ(p.Jugadas[7][62], 1);
  EXPECT_EQ(p.Jugadas[4][62], 0);  // before move 5
  ASSERT_TRUE(analizaYJuega(4, 4, 6, 1));  // 6 and 3: five 6s laid, 6-6 out

  // Move 9: seat 1 covers the 6 with 6-3 and squares the chain to 3, the
  // last mixed 6 but for 6-6 gone. The option's score columns are those the
  // rules left on the chosen row.
  p.JugadorTurno = 1;
  EligeJugada(juego);
  // Known values are written into the row chosen by EligeJugada so that record fields 35–65 can be
  // checked exactly. For example, column 218 lands in field 43 and column 217 in field 46, as the
  // next test confirms.
  const int16_t fila = p.OpcionElegida;
  auto& v = c.ValoracionOpciones[fila];
  v[203] = -12;
  v[201] = -3;
  v[192] = 1;
  v[204] = 9;
  v[110] = 1;
  v[183] = 2;
  v[218] = 3;
  v[219] = 5;
  v[217] = 2;
  v[235] = 1;
  v[202] = 4;
  v[133] = 1;
  v[135] = -1;
  v[226] = 21;
  v[229] = 24;
  ASSERT_TRUE(Juega(1, 6, 3, 1));
  const Jugada& r = p.Jugadas[9];
  EXPECT_EQ(r[4], 6);
  EXPECT_EQ(r[5], 3);
  EXPECT_EQ(r[31], 3);
  EXPECT_EQ(r[32], 4);  // end 1 was put up by seat 4's 4-6
  EXPECT_EQ(r[33], 2);  // end 2 by seat 2's 5-3
  const std::vector<std::pair<int, int16_t>> esperados = {
      {35, 12}, {36, 3}, {37, 9},  {38, 1},  {39, 1},  {40, 1},  {41, 0},  {42, 1},
      {43, 3},  {44, 0}, {45, 5},  {46, 2},  {47, 0},  {48, 1},  {49, 0},  {50, 4},
      {54, 1},  {55, 1}, {56, 1},  {57, 0},  {58, 21}, {61, 24}, {62, 0},  {63, 0},
      {64, 2},  {65, 1},
  };
  for (const auto& [campo, valor] : esperados) EXPECT_EQ(r[campo], valor) << "field " << campo;
}

// Row 2's columns 218 and 217 reach fields 43 and 46. Fields 44 and 47 stay 0 even though
// UltimaFicha is nonzero for every seat.
TEST_F(Movimiento, AsientosYFilaFueraDeRangoNoSeLeen) {
  PonMano(4, {{3, 6}});
  PonMesa(6, 1, 2, 2, 3);
  c.UltimaFicha = {0, 11, 12, 13, 14};
  auto& v = c.ValoracionOpciones[2];
  v[218] = 7;
  v[217] = -1;
  p.OpcionElegida = 2;
  ASSERT_TRUE(Juega(4, 3, 6, 1));
  EXPECT_EQ(p.Jugadas[3][43], 7);
  EXPECT_EQ(p.Jugadas[3][44], 0);
  EXPECT_EQ(p.Jugadas[3][46], -1);
  EXPECT_EQ(p.Jugadas[3][47], 0);

  PonMano(3, {{3, 2}});
  v[203] = 5;
  // Row 43 lies outside the option table, so column 203 is not read and field 35 stays 0. The move
  // is still recorded on end 1 and announced.
  p.OpcionElegida = 43;
  ASSERT_TRUE(Juega(3, 3, 2, 1));
  EXPECT_EQ(p.Jugadas[4][35], 0);
  EXPECT_EQ(p.Jugadas[4][6], 1);
  EXPECT_EQ(ui.Cuenta("AnotaJugada 4"), 1);
}

// For a human move with no row chosen, PoneFicha searches OpcionesJugada for the laid tile. Rows 1
// and 3 both hold 6-2 and the result is 3, while row 4 lies beyond NumOpciones and is ignored.
TEST_F(Movimiento, FilaDeLaJugadaHumana) {
  PonMano(4, {{2, 6}});
  PonMesa(6, 1, 1, 1, 3);
  c.NumOpciones = 3;
  c.OpcionesJugada[1] = {0, 6, 2};
  c.OpcionesJugada[2] = {0, 1, 3};
  c.OpcionesJugada[3] = {0, 6, 2};
  c.OpcionesJugada[4] = {0, 6, 2};  // beyond NumOpciones
  p.OpcionElegida = 0;
  p.JugadaHumana = Cierto;
  c.VecesAbrePalo[4][2] = 1;
  ASSERT_TRUE(Juega(4, 2, 6, 1));
  EXPECT_EQ(p.OpcionElegida, 3);
  EXPECT_EQ(p.Jugadas[3][63], 1);
}

// Record 4 is filled with 5s beforehand, and writing a pass must clear the old values.
TEST_F(Movimiento, RegistroReutilizadoNoConservaDatosViejos) {
  p.Jugadas[4].fill(5);
  PonMano(2, {{1, 1}});
  PonMesa(3, 1, 1, 1, 4);
  ASSERT_TRUE(Juega(2, Ninguno, Ninguno, Ninguno));
  EXPECT_EQ(p.Jugadas[4][28], 0);
  EXPECT_EQ(p.Jugadas[4][64], 0);
}

// Only a computer move with the indicator on blinks the marker three times, at a spot that depends
// on the seat. Seat 4 with standing tiles moves the x from 234 to 242. The cursor changes once in
// every case.
TEST_F(Movimiento, MarcaDePensarSoloParaElOrdenadorConIndicador) {
  juego.disp.PasoFichas = {0, 39, 39, 39, 44};
  juego.disp.InicioMano = {0, 100, 200, 110, 150};
  struct Caso {
    int16_t jugador;
    Flag indicador, humana, dePie;
    int veces;
    std::string icono;
  };
  const Caso casos[] = {
      {1, Cierto, Falso, Falso, 3, "DibujaIcono 1 180 102"},
      {2, Cierto, Falso, Falso, 3, "DibujaIcono 280 0 134"},
      {3, Cierto, Falso, Falso, 3, "DibujaIcono 677 190 166"},
      {4, Cierto, Falso, Falso, 3, "DibujaIcono 234 567 198"},
      {4, Cierto, Falso, Cierto, 3, "DibujaIcono 242 567 198"},
      {4, Falso, Falso, Falso, 0, ""},
      {4, Cierto, Cierto, Falso, 0, ""},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(testing::Message() << k.jugador << " " << k.indicador << k.humana << k.dePie);
    EmpiezaMano(1);
    ui.registro.clear();
    juego.cfg.IndicadorPensada = k.indicador;
    p.JugadaHumana = k.humana;
    juego.disp.FichasDePie[4] = k.dePie;
    PonMano(k.jugador, {{0, 1}, {0, 2}, {5, 3}});
    ASSERT_TRUE(Juega(k.jugador, 5, 3, 1));
    EXPECT_EQ(ui.Cuenta("DibujaIcono"), k.veces);
    if (k.veces > 0) {
      // All three blinks draw at the same spot.
      EXPECT_EQ(ui.Cuenta(k.icono), 3);
      // Each blink ends by redrawing the hand over the marker, before the tile flies.
      const int icono = ui.Posicion("DibujaIcono");
      const int mano = ui.Posicion("DibujaFichasJugador " + std::to_string(k.jugador));
      EXPECT_GT(mano, icono);
      EXPECT_LT(mano, ui.Posicion("ColocaFicha"));
    }
    EXPECT_EQ(ui.Cuenta("ColocaFicha"), 1);
    EXPECT_EQ(ui.Cuenta("CambiaCursor 2 12"), 1);
  }
}

// With network play off, panel 1 is shown. With ModoListaJugadas 1, panel 2 is shown. The two
// flags act independently.
TEST_F(Movimiento, PanelesDeLaGrabadoraTrasLaJugada) {
  struct Caso {
    Flag red;
    int16_t modoLista;
    int panel, lista;
  };
  const Caso casos[] = {{Falso, 1, 1, 1}, {Falso, 2, 1, 0}, {Cierto, 1, 0, 1}, {Cierto, 2, 0, 0}};
  for (const auto& k : casos) {
    EmpiezaMano(1);
    ui.registro.clear();
    juego.cfg.JuegoEnRed = k.red;
    juego.cfg.ModoListaJugadas = k.modoLista;
    PonMano(1, {{5, 3}});
    ASSERT_TRUE(Juega(1, 5, 3, 1));
    EXPECT_EQ(ui.Cuenta("MuestraPanel 1 1"), k.panel);
    EXPECT_EQ(ui.Cuenta("MuestraPanel 2 1"), k.lista);
  }
}

}  // namespace
}  // namespace quirvano
