/*
 * Tests the manual deal at the table: Ctrl-presses pick tiles from the pile, a plain press on the
 * selection drags all of it, and a drop puts it in a seat's hand. The tests also cover returning a
 * tile, choosing a seat at random and leaving the deal part way. The fixture opens a match already
 * in its deal, with every pile cell at -1 and four empty hands of seven slots each. Each test
 * drives presses on the pile grid, then reads back the pile cells, hand slots, selection count,
 * recorded messages and sounds.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/fichas.h"
#include "engine/sonidos_cursores.h"
#include "table/mesa_logica.h"
#include "table/reparto_manual.h"

namespace quirvano {
namespace {

class RepartoManual : public ::testing::Test, public prueba::MesaLogica {
 protected:
  // A pile cell of -1 is what the tests read as a tile still in the pile; a dropped tile's cell
  // becomes 0. HuecosMano of 7 is the per-seat limit the selection checks against.
  RepartoManual() {
    p.PartidaEnCurso = Cierto;
    p.RepartoEnCurso = Cierto;
    for (auto& fila : p.FichasPorRepartir) fila.fill(-1);
    for (int16_t j = 1; j <= 4; ++j) {
      DaMano(j, {});
      p.HuecosMano[j] = 7;
    }
  }
  // Turns a tile into a point 5 pixels inside its grid cell: columns are 39 pixels apart from x
  // 228 by lower pip, rows 50 apart from y 109 by higher pip. For example, 6/2 gives (228 + 78 +
  // 5, 109 + 300 + 5) = (311, 414).
  PulsacionCuadro Pulsa(int16_t mayor, int16_t menor, bool ctrl = false) {
    return PulsaCuadroFichas(juego, 228 + 39 * menor + 5, 109 + 50 * mayor + 5, ctrl);
  }
  bool Seleccionada(int16_t mayor, int16_t menor) const {
    return juego.inter.FichasSeleccionadas[HallaNumeroFicha(mayor, menor)] != 0;
  }
  // Fields 1 and 2 of a slot hold the higher and lower pips, as the expected arrays and the tally
  // in the last test read them.
  std::array<int16_t, 4> Hueco(int16_t j, int16_t h) const { return p.FichasJugador[j][h]; }
};

TEST_F(RepartoManual, ConCtrlSeEligenComoMuchoLasFichasDeUnJugador) {
  for (int16_t menor = 0; menor <= 6; ++menor)
    EXPECT_EQ(Pulsa(6, menor, true), PulsacionCuadro::Seleccion);
  EXPECT_EQ(juego.inter.NumSeleccionadas, 7);
  EXPECT_FALSE(juego.inter.ArrastrandoMonton) << "Ctrl selects, it does not drag";

  // An eighth tile goes over the limit of 7: the press does nothing and a single message is
  // recorded.
  EXPECT_EQ(Pulsa(5, 5, true), PulsacionCuadro::Nada);
  ASSERT_EQ(ui.mensajes.size(), 1u);
  const auto& m = ui.mensajes[0];
  EXPECT_EQ(m.titulo, "Reparto manual de fichas");
  EXPECT_EQ(m.texto,
            "Está intentando seleccionar más fichas de las permitidas por jugador (7 como máximo).");
  EXPECT_EQ(m.lineas, 2);
  EXPECT_EQ(m.tipo, 1);
  EXPECT_EQ(m.ayuda, 2153);
  EXPECT_FALSE(Seleccionada(5, 5));
  EXPECT_EQ(juego.inter.NumSeleccionadas, 7);

  // At the limit a selected tile can still be unselected.
  EXPECT_EQ(Pulsa(6, 3, true), PulsacionCuadro::Seleccion);
  EXPECT_FALSE(Seleccionada(6, 3));
  EXPECT_EQ(juego.inter.NumSeleccionadas, 6);
  EXPECT_EQ(ui.mensajes.size(), 1u);
}

// Three tiles are selected, so a seat needs three free slots out of seven to take them.
TEST_F(RepartoManual, LaSeleccionSeArrastraEnteraYSoloCabeDondeHaySitio) {
  Pulsa(3, 1, true);
  Pulsa(0, 0, true);
  Pulsa(6, 2, true);
  EXPECT_EQ(Pulsa(6, 2), PulsacionCuadro::Arrastre) << "a plain press on a selected tile takes them all";
  EXPECT_TRUE(juego.inter.ArrastrandoMonton);
  EXPECT_EQ(juego.inter.NumSeleccionadas, 3);

  // Seat 1 has room for two only.
  p.FichasEnMano[1] = 5;
  EXPECT_FALSE(DejaEnMano(juego, 1));
  juego.cfg.EstadoJugador[3] = 2;
  EXPECT_FALSE(DejaEnMano(juego, 3)) << "an inactive seat takes nothing";
  EXPECT_TRUE(juego.inter.ArrastrandoMonton);

  ASSERT_TRUE(DejaEnMano(juego, 2));
  // In tile-number order, higher pip first.
  EXPECT_EQ(Hueco(2, 1), (std::array<int16_t, 4>{0, 0, 0, EnMano}));
  EXPECT_EQ(Hueco(2, 2), (std::array<int16_t, 4>{0, 3, 1, EnMano}));
  EXPECT_EQ(Hueco(2, 3), (std::array<int16_t, 4>{0, 6, 2, EnMano}));
  EXPECT_EQ(p.FichasEnMano[2], 3);
  // A dropped tile's pile cell goes from -1 to 0.
  EXPECT_EQ(p.FichasPorRepartir[3][1], 0);
  EXPECT_EQ(p.FichasPorRepartir[6][2], 0);
  EXPECT_FALSE(juego.inter.ArrastrandoMonton);
  EXPECT_EQ(juego.inter.NumSeleccionadas, 0);
  EXPECT_EQ(juego.CursorActual, CursorNormal);
  EXPECT_EQ(ui.sonidos.back(), SonidoFichaCogida);
}

// The plain press replaces the selection with the pressed tile, and cancelling the drag returns
// that tile to the pile.
TEST_F(RepartoManual, UnaPulsacionSinCtrlFueraDeLaSeleccionLaDeshace) {
  Pulsa(3, 1, true);
  Pulsa(4, 4);
  EXPECT_FALSE(Seleccionada(3, 1));
  EXPECT_TRUE(Seleccionada(4, 4));
  EXPECT_EQ(juego.inter.NumSeleccionadas, 1);
  CancelaArrastreMonton(juego);
  EXPECT_FALSE(juego.inter.ArrastrandoMonton);
  EXPECT_FALSE(Seleccionada(4, 4));
  EXPECT_EQ(p.FichasPorRepartir[4][4], -1) << "the tile is back in the pile";
}

TEST_F(RepartoManual, LaFichaDevueltaDejaUnHuecoQueSeLlenaPrimero) {
  Pulsa(1, 0, true);
  Pulsa(2, 0, true);
  Pulsa(3, 0, true);
  Pulsa(1, 0);
  ASSERT_TRUE(DejaEnMano(juego, 4));
  // JugadorHallado and HuecoHallado name the slot DevuelveFichaAlMonton empties, here seat 4's
  // slot 2, which holds 2/0.
  p.JugadorHallado = 4;
  p.HuecoHallado = 2;
  DevuelveFichaAlMonton(juego);
  EXPECT_EQ(Hueco(4, 2)[CampoEstado], HuecoVacio);
  EXPECT_EQ(p.FichasEnMano[4], 2);
  EXPECT_EQ(p.FichasPorRepartir[2][0], -1);

  // The next drop fills the emptied slot 2 before slot 4.
  Pulsa(5, 5);
  ASSERT_TRUE(DejaEnMano(juego, 4));
  EXPECT_EQ(Hueco(4, 2), (std::array<int16_t, 4>{0, 5, 5, EnMano}));
  EXPECT_EQ(Hueco(4, 4)[CampoEstado], HuecoVacio);
}

TEST_F(RepartoManual, AlAzarUnaSeleccionQueNoCabeEnNingunaManoSeQuedaEnLaFichaSorteada) {
  // Every seat has room for two; a selection of three could never be dropped.
  for (int16_t j = 1; j <= 4; ++j) p.FichasEnMano[j] = 5;
  Pulsa(6, 6, true);
  Pulsa(6, 5, true);
  Pulsa(6, 4, true);
  juego.inter.RepartoAlAzar = Cierto;
  juego.inter.FichaAlAzar = HallaNumeroFicha(6, 5);
  Pulsa(6, 5);
  ASSERT_EQ(juego.inter.NumSeleccionadas, 3);
  // No seat can take three tiles, so the random choice cuts the selection down to FichaAlAzar
  // alone before a seat is chosen.
  const int16_t s = EligeJugadorAlAzar(juego);
  EXPECT_EQ(juego.inter.NumSeleccionadas, 1);
  EXPECT_TRUE(Seleccionada(6, 5));
  EXPECT_FALSE(Seleccionada(6, 6));
  ASSERT_TRUE(DejaEnMano(juego, s));
  EXPECT_EQ(p.FichasPorRepartir[6][5], 0);
  EXPECT_EQ(p.FichasPorRepartir[6][6], -1);
}

TEST_F(RepartoManual, SalirAMitadDeRepartoDejaCadaFichaUnaVez) {
  Pulsa(2, 1);
  ASSERT_TRUE(DejaEnMano(juego, 1));
  AbandonaRepartoManual(juego);
  EXPECT_FALSE(p.RepartoEnCurso);
  EXPECT_TRUE(p.PartidaEnCurso);
  // Indexed by tile numbers 1 to 28; index 0 stays unused.
  std::array<int, 29> veces{};
  for (int16_t j = 1; j <= 4; ++j) {
    EXPECT_EQ(p.FichasEnMano[j], 7);
    for (int h = 1; h <= 7; ++h) ++veces[HallaNumeroFicha(Hueco(j, h)[1], Hueco(j, h)[2])];
  }
  for (int n = 1; n <= 28; ++n) EXPECT_EQ(veces[n], 1) << n;
}

}  // namespace
}  // namespace quirvano
