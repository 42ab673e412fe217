/*
 * Tests for how a table point of 800x600 maps to game state on the windowless logical table.
 * HallaJugadorYHueco turns a point into a seat and a slot, HallaFilyCol into a row and column of
 * the tile triangle, and CalculaCursorMesa into the cursor that the current modes and hands call
 * for. The CursorDeJuego fixture deals seat 4 a hand on its turn with the ends 3 and 5, so each
 * slot has a known fit.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/sonidos_cursores.h"
#include "table/mesa_logica.h"
#include "table/puntero.h"

namespace quirvano {
namespace {

class Puntero : public ::testing::Test, public prueba::MesaLogica {};

TEST_F(Puntero, ManosDeCuatroJugadoresEnMesaDe800x600) {
  // Seats 1 to 3 stand at pitch 39; seat 4 stands with large tiles every 44 pixels.
  struct Caso {
    const char* nombre;
    int x, y;
    // Strict hits give slot 0 in the gaps and margins between tiles; without strictness the
    // nearest slot is returned.
    bool estricto;
    int16_t jugador, hueco;
    // Set when the point lies past the middle of the last tile; that case returns slot 7.
    bool masAlla;
  };
  const Caso casos[] = {
      {"asiento 1, primera ficha", 20, 164, true, 1, 1, false},
      {"asiento 1, justo pasada la ficha", 20, 164 + 21, true, 1, 0, false},
      {"asiento 2, hueco entre fichas", 218 + 25, 20, true, 2, 0, false},
      {"asiento 2, el mismo punto sin rigor", 218 + 25, 20, false, 2, 1, false},
      {"asiento 3, tercera ficha", 690, 164 + 78 + 5, true, 3, 3, false},
      {"asiento 4, banda de la segunda ficha", 201 + 48, 560, true, 4, 2, false},
      {"asiento 4, margen antes de la banda", 201 + 46, 560, true, 4, 0, false},
      {"asiento 4, margen sin rigor", 201 + 46, 560, false, 4, 1, false},
      {"asiento 4, más allá de la mitad de la última", 201 + 300, 560, false, 4, 7, true},
      {"centro de la mesa", 355, 300, true, 0, -1, false},
  };
  for (const auto& c : casos) {
    // Reset so that a point outside every hand shows -1 rather than the previous case's slot.
    p.HuecoHallado = -1;
    HallaJugadorYHueco(juego, c.x, c.y, c.estricto);
    EXPECT_EQ(p.JugadorHallado, c.jugador) << c.nombre;
    EXPECT_EQ(p.HuecoHallado, c.hueco) << c.nombre;
    EXPECT_EQ(juego.inter.MasAllaDelFinal != 0, c.masAlla) << c.nombre;
  }
}

TEST_F(Puntero, AsientoDesactivadoNoSeHalla) {
  // Value 2 disables seat 2: the seat is not found although its slot is.
  juego.cfg.EstadoJugador[2] = 2;
  HallaJugadorYHueco(juego, 218 + 5, 20, true);
  EXPECT_EQ(p.JugadorHallado, 0);
  EXPECT_EQ(p.HuecoHallado, 1) << "the slot is still found; callers test the seat first";
}

TEST_F(Puntero, CeldasDelTriangulo) {
  struct Caso {
    // Cells have a pitch of 39 across and 50 down from 228,109, and a tile covers 20 by 42 of
    // them; a point past the tile gives 9 for that coordinate. For example, dx = 39*2+25 lies 25
    // pixels into column 2, beyond its 20, so the column is 9 while the row is 4.
    int dx, dy, fila, columna;
  };
  const Caso casos[] = {{0, 0, 0, 0},       {19, 41, 0, 0},      {20, 10, 0, 9},
                        {10, 42, 9, 0},     {39 * 3 + 5, 50 * 6 + 3, 6, 3},
                        {39 * 2 + 25, 50 * 4, 4, 9}};
  for (const auto& c : casos) {
    HallaFilyCol(juego, 228 + c.dx, 109 + c.dy);
    EXPECT_EQ(juego.inter.FilaMonton, c.fila) << c.dx << "," << c.dy;
    EXPECT_EQ(juego.inter.ColumnaMonton, c.columna) << c.dx << "," << c.dy;
  }
}

class CursorDeJuego : public Puntero {
 protected:
  CursorDeJuego() {
    p.PartidaEnCurso = p.ManoEnCurso = Cierto;
    p.JugadorTurno = 4;
    p.NumMano = 2;
    p.NumJugada = 5;
    p.Extremos = {0, 3, 5};
    // 3/1 fits end 3 (green), 6/6 and 5/5 fit neither end, and 4/4 is never hovered; slot 3 is
    // then marked played.
    DaMano(4, {{3, 1}, {6, 6}, {5, 5}, {4, 4}});
    p.FichasJugador[4][3][CampoEstado] = FichaJugada;
  }
  // The middle of slot h of the standing bottom hand.
  int16_t Sobre(int16_t h) {
    // 20 pixels into a 44-pixel slot, at a height of 560 inside the standing bottom hand.
    return CalculaCursorMesa(juego, juego.disp.InicioMano[4] + (h - 1) * 44 + 20, 560);
  }
};

TEST_F(CursorDeJuego, ManoVerdeRojaONadaSobreLasFichasDelTurno) {
  EXPECT_EQ(Sobre(1), CursorManoVerde);
  EXPECT_EQ(Sobre(2), CursorManoRoja);
  EXPECT_EQ(Sobre(3), CursorNormal) << "a played tile that is not shown";
  juego.cfg.FichasPuestasVisibles = 2;
  // With FichasPuestasVisibles set to 2 the played 5/5 is still shown and counts as a tile that
  // does not fit.
  EXPECT_EQ(Sobre(3), CursorManoRoja) << "a played tile still shown";
  p.EsperandoExtremo = Cierto;
  EXPECT_EQ(Sobre(1), CursorNormal) << "no other tile while the end is chosen";
  p.EsperandoExtremo = Falso;
  // Value 2 for seat 4's control, like the recorder being on, removes the play cursor.
  juego.cfg.ControlJugador[4] = 2;
  EXPECT_EQ(Sobre(1), CursorNormal);
  juego.cfg.ControlJugador[4] = 1;
  p.GrabadoraEncendida = Cierto;
  EXPECT_EQ(Sobre(1), CursorNormal);
}

TEST_F(CursorDeJuego, ModosDeLasManos) {
  juego.cfg.FichasVisibles[2] = 1;
  p.ModoOrdenarFichas = Cierto;
  EXPECT_EQ(Sobre(1), CursorManoAbierta);
  EXPECT_EQ(CalculaCursorMesa(juego, 218 + 5, 30), CursorNormal) << "a face-down hand";
  juego.inter.ArrastrandoOrden = Cierto;
  EXPECT_EQ(CalculaCursorMesa(juego, 355, 300), CursorManoCerrada);
  juego.inter.ArrastrandoOrden = Falso;
  p.ModoOrdenarFichas = Falso;

  p.ModoGirarFichas = Cierto;
  EXPECT_EQ(Sobre(2), CursorGirar);
  p.ModoGirarFichas = Falso;

  // Exchanges: only hands face up whose seat has not played in this hand.
  p.ModoIntercambiarFichas = Cierto;
  juego.cfg.FichasVisibles[2] = 2;
  EXPECT_EQ(Sobre(1), CursorManoAbierta);
  EXPECT_EQ(Sobre(3), CursorNormal) << "a played tile cannot change hands";
  // Play 2 of this hand was made by seat 4, so its tiles can no longer change hands.
  p.Jugadas[2][0] = 4;
  EXPECT_EQ(Sobre(1), CursorNormal) << "seat 4 has played already";
  juego.inter.ArrastrandoCambio = Cierto;
  juego.inter.JugadorOrigen = 4;
  // While a tile from seat 4 is dragged, seat 2's slot 1 is a green target until it is marked
  // played; off the hands the cursor is the plain exchange one.
  EXPECT_EQ(CalculaCursorMesa(juego, 218 + 5, 30), CursorIntercambioVerde);
  p.FichasJugador[2][1][CampoEstado] = FichaJugada;
  EXPECT_EQ(CalculaCursorMesa(juego, 218 + 5, 30), CursorIntercambioRojo);
  EXPECT_EQ(CalculaCursorMesa(juego, 355, 300), CursorIntercambio);
}

TEST_F(Puntero, ElCursorDelRepartoManual) {
  p.PartidaEnCurso = Cierto;
  p.RepartoEnCurso = Cierto;
  // Every cell starts at -1; below, writing 0 into cell [5][2] removes the cursor from that cell.
  for (auto& fila : p.FichasPorRepartir) fila.fill(-1);
  DaMano(3, {{6, 6}});
  EXPECT_EQ(CalculaCursorMesa(juego, 228 + 39 * 2 + 5, 109 + 50 * 5 + 5), CursorManoAbierta);
  // Row 2, column 5 is outside the drawn triangle, since its column is greater than its row.
  EXPECT_EQ(CalculaCursorMesa(juego, 228 + 39 * 5 + 5, 109 + 50 * 2 + 5), CursorNormal)
      << "inside the box but outside the drawn triangle";
  EXPECT_EQ(CalculaCursorMesa(juego, 228 + 25, 109 + 5), CursorNormal) << "a gap between cells";
  p.FichasPorRepartir[5][2] = 0;
  EXPECT_EQ(CalculaCursorMesa(juego, 228 + 39 * 2 + 5, 109 + 50 * 5 + 5), CursorNormal);
  // A dealt tile of a hand lying flat at the right edge can be taken back.
  EXPECT_EQ(CalculaCursorMesa(juego, 690, juego.disp.InicioMano[3] + 5), CursorManoVerde);
  juego.inter.ArrastrandoMonton = Cierto;
  EXPECT_EQ(CalculaCursorMesa(juego, 355, 300), CursorManoCerrada);
}

TEST_F(Puntero, ElegirQuienSaleSoloSobreAsientosActivos) {
  p.EligiendoSalida = Cierto;
  // Choosing who leads looks only at the seat, so a gap between seat 2's tiles gives the hand
  // cursor too.
  EXPECT_EQ(CalculaCursorMesa(juego, 218 + 25, 20), CursorMano) << "between tiles counts too";
  juego.cfg.EstadoJugador[2] = 2;
  EXPECT_EQ(CalculaCursorMesa(juego, 218 + 25, 20), CursorNormal);
  EXPECT_EQ(CalculaCursorMesa(juego, 355, 300), CursorNormal);
}

}  // namespace
}  // namespace quirvano
