/*
 * Checks that replaying a recorded move on the match tables and undoing it are exact inverses, and
 * that records that do not fit the table are refused. Each test writes one record with Registro at
 * the current move number and calls AplicaJugadaGrabada forwards or backwards; ComparaTablas then
 * checks every table a move may touch against a copy taken before. Tests with several cases call
 * SetUp again for each case, which resets the tables but not the recording interface's log.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "table/aplica_jugada.h"
#include "support/interfaz_grabadora.h"
#include "support/reloj_falso.h"

namespace quirvano {
namespace {

// Everything of the match that a recorded move may change.
void ComparaTablas(const Partida& a, const Partida& b) {
  EXPECT_EQ(a.FichasJugador, b.FichasJugador);
  EXPECT_EQ(a.HuecosMano, b.HuecosMano);
  EXPECT_EQ(a.FichasEnMano, b.FichasEnMano);
  EXPECT_EQ(a.Monton, b.Monton);
  EXPECT_EQ(a.FichasMonton, b.FichasMonton);
  EXPECT_EQ(a.Extremos, b.Extremos);
  EXPECT_EQ(a.FichasExtremo, b.FichasExtremo);
  EXPECT_EQ(a.DireccionExtremo, b.DireccionExtremo);
  EXPECT_EQ(a.ExtremoX, b.ExtremoX);
  EXPECT_EQ(a.ExtremoY, b.ExtremoY);
  EXPECT_EQ(a.LimiteGiro, b.LimiteGiro);
  EXPECT_EQ(a.Jugadas, b.Jugadas);
  EXPECT_EQ(a.NumJugada, b.NumJugada);
  EXPECT_EQ(a.JugadorTurno, b.JugadorTurno);
}

class AplicaJugada : public ::testing::Test {
 protected:
  prueba::InterfazGrabadora ui;
  prueba::RelojFalso reloj;
  Juego juego{ui, reloj};
  Partida& p = juego.partida;

  // Every slot of every seat starts as the same filler record, so a test can check that a slot has
  // returned to it.
  void SetUp() override {
    for (int j = 1; j <= 4; ++j)
      for (int h = 1; h <= 21; ++h) p.FichasJugador[j][h] = {0, 9, 9, 9};
    // Seat 2 holds 6-1 and 3-3 and has played 5-2; the ends show 2 and 4.
    p.FichasJugador[2][1] = {0, 6, 1, EnMano};
    p.FichasJugador[2][2] = {0, 5, 2, FichaJugada};
    p.FichasJugador[2][3] = {0, 3, 3, EnMano};
    p.HuecosMano[2] = 3;
    p.FichasEnMano[2] = 2;
    // The boneyard's top is slot FichasMonton, here 4-1 in slot 2, and the draw tests take their
    // tile from there.
    p.Monton[1] = {0, 6, 0};
    p.Monton[2] = {0, 4, 1};
    p.FichasMonton = 2;
    p.Extremos = {0, 2, 4};
    p.FichasExtremo = {0, 2, 1};
    p.ExtremoX = {0, 120, 500};
    p.DireccionExtremo = {0, 1, 3};
    p.Jugadas.assign(11, Jugada{});
    p.NumJugada = 5;
    p.JugadorTurno = 2;
  }

  // Writes the record's seat at 0, its pips at 4 and 5 and its kind at 6. The kinds used here are
  // 1 and 2 for a play on that end, 8 for a draw and 9 for a pass.
  Jugada& Registro(int16_t jugador, int16_t palo1, int16_t palo2, int16_t tipo) {
    Jugada& r = p.Jugadas[p.NumJugada];
    r[0] = jugador;
    r[4] = palo1;
    r[5] = palo2;
    r[6] = tipo;
    return r;
  }
};

TEST_F(AplicaJugada, AplicarYDeshacerDejaLaMesaComoEstaba) {
  struct Caso {
    const char* nombre;
    int16_t palo1, palo2, tipo;
  };
  const Caso casos[] = {
      {"paso", 9, 9, 9},
      {"robo", 4, 1, 8},
      {"ficha en extremo 1", 2, 6, 1},
      {"ficha en extremo 2", 4, 1, 2},
      {"doble", 0, 0, 2},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.nombre);
    SetUp();
    // For a play, slot 1 gets the tile and the chosen end is set to show palo1, so the record fits
    // the table. The double 0-0 goes on end 2 in the same way.
    if (k.tipo == 1 || k.tipo == 2) {
      // The hand holds the tile the other way round: either order is found.
      p.FichasJugador[2][1] = {0, k.palo2, k.palo1, EnMano};
      p.Extremos[k.tipo] = k.palo1;
    }
    Registro(2, k.palo1, k.palo2, k.tipo);
    const Partida antes = p;
    AplicaJugadaGrabada(juego, AplicarJugada);
    EXPECT_EQ(p.IndiceJugada, 5);
    AplicaJugadaGrabada(juego, DeshacerJugada);
    ComparaTablas(p, antes);
  }
  // SetUp does not clear the interface log, so this count covers all five cases together.
  EXPECT_EQ(ui.Cuenta("MuestraPasa 2"), 2);
}

TEST_F(AplicaJugada, EfectoDeCadaTipoDeJugada) {
  // Drawing 4-1 drops the boneyard count to 1. The tile lands in slot 4, just past the 3 slots in
  // use, so HuecosMano goes from 3 to 4 and FichasEnMano from 2 to 3.
  Registro(2, 4, 1, 8);
  AplicaJugadaGrabada(juego, AplicarJugada);
  EXPECT_EQ(p.FichasMonton, 1);
  EXPECT_EQ(p.HuecosMano[2], 4);
  EXPECT_EQ(p.FichasEnMano[2], 3);
  EXPECT_EQ(p.FichasJugador[2][4], (std::array<int16_t, 4>{0, 4, 1, EnMano}));
  EXPECT_EQ(p.Monton[2], (std::array<int16_t, 3>{0, 4, 1}));  // the slot is not cleared

  // The next record plays that 4-1 on end 2, which shows 4. This leaves 1 showing there, adds a
  // tile to end 2's count and reports slot 4 in HuecoFicha.
  ++p.NumJugada;
  Registro(2, 4, 1, 2);
  AplicaJugadaGrabada(juego, AplicarJugada);
  EXPECT_EQ(p.FichasEnMano[2], 2);
  EXPECT_EQ(p.FichasExtremo[2], 2);
  EXPECT_EQ(p.Extremos[2], 1);
  EXPECT_EQ(p.FichasJugador[2][4][3], FichaJugada);
  EXPECT_EQ(p.HuecoFicha, 4);

  AplicaJugadaGrabada(juego, DeshacerJugada);
  EXPECT_EQ(p.Extremos[2], 4);
  EXPECT_EQ(p.FichasJugador[2][4][3], EnMano);
  EXPECT_EQ(p.FichasExtremo[2], 1);
}

// Undoing a draw has to find the tile wherever it now lies, not in the slot it was drawn into.
TEST_F(AplicaJugada, DeshacerRoboTrasOrdenarLaMano) {
  Registro(2, 4, 1, 8);
  AplicaJugadaGrabada(juego, AplicarJugada);
  // The player sorts his hand: the drawn tile moves to slot 1.
  std::swap(p.FichasJugador[2][1], p.FichasJugador[2][4]);
  AplicaJugadaGrabada(juego, DeshacerJugada);
  EXPECT_EQ(p.HuecoFicha, 1);  // where the tile was found, for the animation
  EXPECT_EQ(p.HuecosMano[2], 3);
  EXPECT_EQ(p.FichasEnMano[2], 2);
  EXPECT_EQ(p.FichasMonton, 2);
  // 6-1, which lay in the last slot, is still in the counted slots.
  EXPECT_EQ(p.FichasJugador[2][1], (std::array<int16_t, 4>{0, 6, 1, EnMano}));
  // The emptied last slot goes back to the filler record.
  EXPECT_EQ(p.FichasJugador[2][4], (std::array<int16_t, 4>{0, 9, 9, 9}));
}

TEST_F(AplicaJugada, DeshacerLaSalidaVaciaLaMesa) {
  // This sets up an opening: empty ends, 5-2 back in hand and move 1.
  p.FichasExtremo = {0, 0, 0};
  p.Extremos = {0, Ninguno, Ninguno};
  p.FichasJugador[2][2][3] = EnMano;
  p.FichasEnMano[2] = 3;
  p.NumJugada = 1;
  const Partida reparto = p;
  // The move execution shows the joining pip on end 2 before applying.
  p.Extremos[2] = 2;
  Registro(2, 2, 5, 1);
  AplicaJugadaGrabada(juego, AplicarJugada);
  EXPECT_EQ(p.Extremos, (std::array<int16_t, 3>{0, 5, 2}));
  AplicaJugadaGrabada(juego, DeshacerJugada);
  // Undoing move 1 clears both ends to Ninguno, with no tiles counted on either.
  EXPECT_EQ(p.Extremos, reparto.Extremos);
  EXPECT_EQ(p.FichasExtremo, reparto.FichasExtremo);
  EXPECT_EQ(p.FichasJugador, reparto.FichasJugador);
  EXPECT_EQ(p.FichasEnMano, reparto.FichasEnMano);
}

TEST_F(AplicaJugada, RegistrosQueNoCasanConLaMesaNoCambianNada) {
  struct Caso {
    const char* nombre;
    int16_t numJugada, jugador, palo1, palo2, tipo, sentido;
  };
  const Caso casos[] = {
      {"ficha ausente", 5, 2, 6, 6, 1, AplicarJugada},
      {"ficha ya jugada", 5, 2, 5, 2, 1, AplicarJugada},
      {"deshacer ficha no jugada", 5, 2, 6, 1, 1, DeshacerJugada},
      {"deshacer robo ausente", 5, 2, 6, 0, 8, DeshacerJugada},
      {"asiento invalido", 5, 7, 6, 1, 1, AplicarJugada},
      {"tipo desconocido", 5, 2, 6, 1, 4, AplicarJugada},
      {"jugada fuera de la lista", 11, 2, 6, 1, 1, AplicarJugada},
      {"jugada cero", 0, 2, 6, 1, 1, AplicarJugada},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.nombre);
    SetUp();
    // Jugadas holds indices 0 to 10, so the record is written at index 10 at most. NumJugada then
    // takes the case's own value: 11 points past the list and 0 names no move.
    p.NumJugada = std::min<int16_t>(k.numJugada, 10);
    Registro(k.jugador, k.palo1, k.palo2, k.tipo);
    p.NumJugada = k.numJugada;
    const Partida antes = p;
    // Every case must leave the tables unchanged: 6-6 is not held, 5-2 is already played, 6-1 is
    // still in hand, 6-0 was never drawn, seat 7 does not exist and kind 4 is unknown.
    AplicaJugadaGrabada(juego, k.sentido);
    ComparaTablas(p, antes);
  }
  // A draw from an empty boneyard or into a full hand is refused too.
  SetUp();
  Registro(2, 4, 1, 8);
  p.FichasMonton = 0;
  Partida antes = p;
  AplicaJugadaGrabada(juego, AplicarJugada);
  ComparaTablas(p, antes);
  p.FichasMonton = 2;
  // 21 is the last hand slot the fixture fills, so the hand has no room for a drawn tile.
  p.HuecosMano[2] = 21;
  antes = p;
  AplicaJugadaGrabada(juego, AplicarJugada);
  ComparaTablas(p, antes);
}

}  // namespace
}  // namespace quirvano
