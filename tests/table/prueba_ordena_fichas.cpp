/*
 * Tests for how the tiles of a hand are sorted, rotated, reordered by dragging and exchanged
 * between seats, all on the windowless logical table. The fixture puts a hand in progress with
 * seat 4 on turn. Its readers Mano and Estados turn slots 1 to HuecosMano[j] into vectors that can
 * be compared. Each test deals hands with DaMano, sets a mode flag and the found seat and slot
 * (JugadorHallado, HuecoHallado), then calls CogeFichaDeMano and afterwards SueltaFichaOrden or
 * SueltaFichaCambio, and checks which tile ends in which slot and in which state.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/sonidos_cursores.h"
#include "table/mesa_logica.h"
#include "table/opciones_menu.h"
#include "table/ordena_fichas.h"
#include "table/puntero.h"

namespace quirvano {
namespace {

using Fichas = std::vector<std::pair<int16_t, int16_t>>;

class OrdenaFichas : public ::testing::Test, public prueba::MesaLogica {
 protected:
  // Match and hand in progress, hand 2, first play, seat 4 on turn: the exchange cases below
  // change NumMano and NumJugada away from these values and restore them.
  OrdenaFichas() {
    p.PartidaEnCurso = p.ManoEnCurso = Cierto;
    p.NumMano = 2;
    p.NumJugada = 1;
    p.JugadorTurno = 4;
  }
  // Pairs keep the field order, so a rotation shows up as swapped values as well as a changed
  // position.
  Fichas Mano(int16_t j) const {
    Fichas fichas;
    for (int h = 1; h <= p.HuecosMano[j]; ++h)
      fichas.emplace_back(p.FichasJugador[j][h][CampoPalo1], p.FichasJugador[j][h][CampoPalo2]);
    return fichas;
  }
  std::vector<int16_t> Estados(int16_t j) const {
    std::vector<int16_t> estados;
    for (int h = 1; h <= p.HuecosMano[j]; ++h) estados.push_back(p.FichasJugador[j][h][CampoEstado]);
    return estados;
  }
  // The automatic sort as the popup's entry runs it on seat j.
  void OrdenaDesdeMenu(int16_t j) {
    juego.inter.JugadorMenu = j;
    // 6 is the option code the popup hands over, not the row shown; in the window the automatic
    // sort is row 2.
    AplicaOpcionMenu(juego, 6);
  }
};

TEST_F(OrdenaFichas, OrdenAutomaticoPorPalos) {
  DaMano(4, {{6, 6}, {2, 0}, {6, 2}, {5, 1}, {2, 2}});
  p.ModoGirarFichas = Cierto;
  ui.registro.clear();
  OrdenaDesdeMenu(4);
  // Suit counts: the two appears on 2/0, 6/2 and 2/2 (three tiles) and the six on two tiles, so
  // the twos lead and 6/2 is turned to 2/6 so that its two is in field 1; 6/6 follows, then 5/1.
  EXPECT_EQ(Mano(4), (Fichas{{2, 0}, {2, 2}, {2, 6}, {6, 6}, {5, 1}}));
  EXPECT_FALSE(p.ModoGirarFichas) << "the sort ends every mode";
  // Exactly one redraw of seat 4 after the log is cleared, so the sort repaints the hand once.
  EXPECT_EQ(ui.Cuenta("DibujaFichasJugador 4"), 1);
  EXPECT_EQ(ui.sonidos.back(), SonidoFichaCogida);
}

TEST_F(OrdenaFichas, LasJugadasVanDetrasYUnaManoOcultaTambienSeOrdena) {
  DaMano(2, {{1, 0}, {6, 6}, {3, 3}, {6, 5}, {4, 3}});
  p.FichasJugador[2][1][CampoEstado] = FichaJugada;
  p.FichasJugador[2][3][CampoEstado] = FichaJugada;
  // HuecosMano stays 5, so Mano and Estados still read all five slots, the played ones included.
  p.FichasEnMano[2] = 3;
  // Seat 2 shows its tiles face down, so this case proves that a hidden hand is sorted as well.
  ASSERT_EQ(juego.cfg.FichasVisibles[2], 1);
  OrdenaDesdeMenu(2);
  // Sixes (two) lead with the six in field 1; 4/3 joins the fours (the higher
  // of the single suits after the five), its four in field 1; played tiles behind.
  EXPECT_EQ(Mano(2), (Fichas{{6, 6}, {6, 5}, {4, 3}, {3, 3}, {1, 0}}));
  // The two played tiles end in slots 4 and 5.
  EXPECT_EQ(Estados(2), (std::vector<int16_t>{0, 0, 0, 1, 1}));
}

TEST_F(OrdenaFichas, GirarDosVecesDejaLaFichaComoEstaba) {
  DaMano(4, {{6, 2}, {5, 1}});
  // Rotation swaps field 1 and field 2 of slot 1; a second call swaps them back.
  GiraFichaDeMano(juego, 4, 1);
  EXPECT_EQ(Mano(4), (Fichas{{2, 6}, {5, 1}}));
  GiraFichaDeMano(juego, 4, 1);
  EXPECT_EQ(Mano(4), (Fichas{{6, 2}, {5, 1}}));
}

// Worked case: picking slot 1 and dropping at 44*4-5 gives a test point at 171+25 = 196, inside
// slot 5 (176 to 220) but before its middle at 198, so the tile is inserted before 5/0. At 44*4+5
// the point is 206, past the middle, so the tile goes after the last one.
TEST_F(OrdenaFichas, ReordenarSueltaAntesDeLaFichaDeDebajo) {
  // Seat 4 stands: slot h lies from 44 (h - 1) past the hand's start; the
  // picture's test point is 25 pixels right of its left edge.
  struct Caso {
    const char* nombre;
    int16_t desde;
    int izquierda;
    Fichas resultado;
  };
  const Fichas inicial{{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}};
  const Caso casos[] = {
      {"sobre su propio sitio", 2, 44 + 5, inicial},
      {"la primera sobre la última", 1, 44 * 4 - 5, {{2, 0}, {3, 0}, {4, 0}, {1, 0}, {5, 0}}},
      {"la primera pasada la mitad de la última", 1, 44 * 4 + 5,
       {{2, 0}, {3, 0}, {4, 0}, {5, 0}, {1, 0}}},
      {"la última sobre la segunda", 5, 44 - 5, {{1, 0}, {5, 0}, {2, 0}, {3, 0}, {4, 0}}},
  };
  // Order mode stays on for every case; only the hand is dealt again.
  p.ModoOrdenarFichas = Cierto;
  for (const auto& c : casos) {
    // Dealt again because the previous case left the hand reordered.
    DaMano(4, {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}});
    p.JugadorHallado = 4;
    p.HuecoHallado = c.desde;
    CogeFichaDeMano(juego);
    // While it is dragged, the picked tile is marked as played; after the drop every tile is back
    // to EnMano.
    EXPECT_EQ(p.FichasJugador[4][c.desde][CampoEstado], FichaJugada) << c.nombre;
    SueltaFichaOrden(juego, juego.disp.InicioMano[4] + c.izquierda, juego.disp.LineaMano[4] + 10);
    EXPECT_EQ(Mano(4), c.resultado) << c.nombre;
    EXPECT_EQ(Estados(4), (std::vector<int16_t>(5, EnMano))) << c.nombre;
    EXPECT_FALSE(juego.inter.ArrastrandoOrden) << c.nombre;
  }
}

TEST_F(OrdenaFichas, ReordenarUnaJugadaVisibleConservaSuEstado) {
  DaMano(4, {{1, 0}, {2, 0}, {3, 0}});
  p.FichasJugador[4][1][CampoEstado] = FichaJugada;
  p.ModoOrdenarFichas = Cierto;
  p.JugadorHallado = 4;
  p.HuecoHallado = 1;
  CogeFichaDeMano(juego);
  // Point 88+5+25 = 118 lies in slot 3 (88 to 132) past its middle at 110, so the played tile goes
  // last and keeps FichaJugada.
  SueltaFichaOrden(juego, juego.disp.InicioMano[4] + 88 + 5, juego.disp.LineaMano[4] + 10);
  EXPECT_EQ(Mano(4), (Fichas{{2, 0}, {3, 0}, {1, 0}}));
  EXPECT_EQ(Estados(4), (std::vector<int16_t>{EnMano, EnMano, FichaJugada}));
}

class CambioDeFichas : public OrdenaFichas {
 protected:
  CambioDeFichas() {
    // Seat 2 face up (value 2), a precondition for an exchange, as the refusal cases show.
    juego.cfg.FichasVisibles[2] = 2;
    p.ModoIntercambiarFichas = Cierto;
    DaMano(4, {{6, 5}, {4, 4}});
    DaMano(2, {{1, 0}, {3, 2}});
  }
  // Picks seat 4's slot h and drops it on seat 2's slot 1 (seat 2 lies flat, face up).
  void CambiaConElAsiento2(int16_t h) {
    p.JugadorHallado = 4;
    p.HuecoHallado = h;
    CogeFichaDeMano(juego);
    ASSERT_TRUE(juego.inter.ArrastrandoCambio);
    // Dropped 5 pixels into seat 2's hand at height 30, which the comment above places over its
    // slot 1.
    SueltaFichaCambio(juego, juego.disp.InicioMano[2] + 5, 30);
    EXPECT_FALSE(juego.inter.ArrastrandoCambio);
  }
};

TEST_F(CambioDeFichas, LasFichasCambianDeManoYLosEstadosSeQuedan) {
  // Seat 4's 4/4 trades places with seat 2's 1/0 slot for slot, and the states stay with their
  // slots.
  CambiaConElAsiento2(2);
  EXPECT_EQ(Mano(4), (Fichas{{6, 5}, {1, 0}}));
  EXPECT_EQ(Mano(2), (Fichas{{4, 4}, {3, 2}}));
  EXPECT_EQ(juego.inter.JugadorDestino, 2);
  EXPECT_EQ(juego.inter.HuecoDestino, 1);
}

TEST_F(CambioDeFichas, SeRechazaLoQueElPunteroNoOfrece) {
  struct Caso {
    const char* nombre;
    std::function<void()> prepara;
  };
  const Caso casos[] = {
      {"mano destino boca abajo", [&] { juego.cfg.FichasVisibles[2] = 1; }},
      {"el destino ya jugó en esta mano", [&] { p.NumJugada = 3, p.Jugadas[1][0] = 2; }},
      {"ficha destino jugada", [&] { p.FichasJugador[2][1][CampoEstado] = FichaJugada; }},
      {"la ficha de salida obligada sale de su mano",
       [&] {
         p.NumMano = 1;
         // In hand 1 the forced lead tile is 4/4, which is the tile seat 4 would give away.
         p.FichaSalidaA = p.FichaSalidaB = 4;
       }},
      {"la ficha de salida obligada entra en otra mano",
       [&] {
         p.NumMano = 1;
         p.FichaSalidaA = 1;
         // Here the forced lead tile is 1/0, which is in seat 2's hand and would enter seat 4's.
         p.FichaSalidaB = 0;
       }},
  };
  for (const auto& c : casos) {
    DaMano(4, {{6, 5}, {4, 4}});
    DaMano(2, {{1, 0}, {3, 2}});
    c.prepara();
    CambiaConElAsiento2(2);
    EXPECT_EQ(Mano(4), (Fichas{{6, 5}, {4, 4}})) << c.nombre;
    EXPECT_EQ(Mano(2), (Fichas{{1, 0}, {3, 2}})) << c.nombre;
    // On refusal the destination seat stays seat 4, the seat the tile came from.
    EXPECT_EQ(juego.inter.JugadorDestino, 4) << c.nombre;
    // Each case changes one condition, so the fields the cases touch are put back before the next
    // case.
    juego.cfg.FichasVisibles[2] = 2;
    p.NumMano = 2;
    p.NumJugada = 1;
    p.Jugadas[1][0] = 0;
  }
}

TEST_F(CambioDeFichas, LaSalidaElegidaAManoNoObligaANada) {
  // Same forced-tile setup as above, but with TurnoSalida set to 2 the exchange goes through.
  juego.cfg.TurnoSalida = 2;
  p.NumMano = 1;
  p.FichaSalidaA = p.FichaSalidaB = 4;
  CambiaConElAsiento2(2);
  EXPECT_EQ(Mano(2), (Fichas{{4, 4}, {3, 2}}));
}

}  // namespace
}  // namespace quirvano
