/*
 * Tests CalculaPosicionesManos and the slot, zone and indicator helpers on an 800 by 600 table
 * with four seven-tile hands. The fixture fills in default values and then sets the table size.
 * Its recording interface logs calls, so tests can count MuestraPanel requests. The expected
 * starts centre each hand on a centre line: 300 for the side hands and 355 for the top and bottom
 * hands.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "render/posiciones_manos.h"
#include "state/valores_iniciales.h"
#include "support/interfaz_grabadora.h"
#include "support/mesa_800x600.h"
#include "support/reloj_falso.h"

namespace quirvano {
namespace {

// An 800 x 600 table, four players, seats 1 to 3 hidden and seat 4 face up.
class PosicionesManos : public ::testing::Test {
 protected:
  PosicionesManos() {
    AsignaValoresIniciales(juego);
    prueba::PonMesa800x600(juego);
    for (int s = 1; s <= 4; ++s) juego.partida.HuecosMano[s] = 7;
  }
  prueba::InterfazGrabadora ui;
  prueba::RelojFalso reloj;
  // Members are built in declaration order, and this one is declared after ui and reloj, so both
  // exist when juego takes them.
  Juego juego{ui, reloj};
};

TEST_F(PosicionesManos, CuatroJugadoresDeSieteFichasEstanDePie) {
  juego.cfg.ModoListaJugadas = 1;
  CalculaPosicionesManos(juego);
  const auto& d = juego.disp;
  for (int s = 1; s <= 4; ++s) EXPECT_EQ(d.FichasDePie[s], Cierto) << "asiento " << s;
  EXPECT_EQ(d.PasoFichas[1], 39);
  EXPECT_EQ(d.PasoFichas[2], 39);
  EXPECT_EQ(d.PasoFichas[3], 39);
  // Seat 4, the face-up bottom hand, uses the large 44-pixel tiles.
  EXPECT_EQ(d.PasoFichas[4], 44);
  // 163.5 and 218.5 round to the even neighbour.
  EXPECT_EQ(d.InicioMano[1], 164);
  EXPECT_EQ(d.FinMano[1], 436);
  EXPECT_EQ(d.InicioMano[3], 164);
  EXPECT_EQ(d.FinMano[3], 436);
  EXPECT_EQ(d.InicioMano[2], 218);
  EXPECT_EQ(d.FinMano[2], 490);
  // FinMano is InicioMano + 7 * step - 1, so 201 + 308 - 1 = 508, and the start is 355 - 308 / 2 =
  // 201.
  EXPECT_EQ(d.InicioMano[4], 201);
  EXPECT_EQ(d.FinMano[4], 508);
  EXPECT_EQ(d.LineaMano[1], 41);
  EXPECT_EQ(d.LineaMano[2], 41);
  EXPECT_EQ(d.LineaMano[3], 668);
  EXPECT_EQ(d.LineaMano[4], 523);
  // The recorder list keeps its corner.
  EXPECT_EQ(ui.Cuenta("MuestraPanel"), 0);
  EXPECT_EQ(juego.cfg.ModoListaJugadas, 1);
}

TEST_F(PosicionesManos, UnaManoDemasiadoLargaSeTumbaYSeComprime) {
  juego.partida.HuecosMano[1] = 12;
  CalculaPosicionesManos(juego);
  const auto& d = juego.disp;
  EXPECT_EQ(d.FichasDePie[1], Falso);
  // Twelve slots at 37 pixels make 444: the start is 300 - 222 = 78, and the end is 78 + 443 =
  // 521.
  EXPECT_EQ(d.PasoFichas[1], 37);
  EXPECT_EQ(d.InicioMano[1], 78);
  EXPECT_EQ(d.FinMano[1], 521);
}

TEST_F(PosicionesManos, ManoDeAbajoLargaEscondeLaListaDeLaGrabadora) {
  juego.cfg.NumJugadores = 2;
  juego.cfg.ModoListaJugadas = 1;
  struct Caso {
    int huecos, paso, largo, inicio;
  };
  // 15 tiles still fit at 44 pixels (355 - 330 = 25), while 16 are squeezed to 38 (355 - 304 =
  // 51); both cases hide the recorder list.
  for (const Caso c : {Caso{15, 44, 660, 25}, Caso{16, 38, 608, 51}}) {
    juego.partida.HuecosMano[4] = static_cast<int16_t>(c.huecos);
    // The log is cleared for each case, so the count covers only this layout.
    ui.registro.clear();
    CalculaPosicionesManos(juego);
    EXPECT_EQ(juego.disp.PasoFichas[4], c.paso) << c.huecos;
    EXPECT_EQ(juego.disp.LargoMano[4], c.largo) << c.huecos;
    EXPECT_EQ(juego.disp.InicioMano[4], c.inicio) << c.huecos;
    EXPECT_EQ(ui.Cuenta("MuestraPanel 2 0"), 1) << c.huecos;
    EXPECT_EQ(juego.cfg.ModoListaJugadas, 2);
  }
}

TEST_F(PosicionesManos, DuranteElRepartoManualNingunaManoEstaDePie) {
  juego.partida.RepartoEnCurso = Cierto;
  CalculaPosicionesManos(juego);
  for (int s = 1; s <= 4; ++s) EXPECT_EQ(juego.disp.FichasDePie[s], Falso) << s;
  EXPECT_EQ(juego.disp.LineaMano[4], 558);
}

TEST_F(PosicionesManos, ManoDeAbajoOcultaConCuatroJugadores) {
  juego.cfg.FichasVisibles[4] = 1;
  CalculaPosicionesManos(juego);
  EXPECT_EQ(juego.disp.FichasDePie[4], Cierto);
  EXPECT_EQ(juego.disp.PasoFichas[4], 39);
  // The slot still steps by the large upright tiles' 44 pixels.
  SituaFichaMano(juego, 4, 3);
  // Slot 3 is two 44-pixel steps past the start, even though the hand's step reads 39.
  EXPECT_EQ(juego.partida.PuntoX, juego.disp.InicioMano[4] + 88);
  EXPECT_EQ(juego.partida.PuntoY, 523);
}

TEST_F(PosicionesManos, SinFichasLasManosQuedanEnElCentro) {
  for (int s = 1; s <= 4; ++s) juego.partida.HuecosMano[s] = 0;
  CalculaPosicionesManos(juego);
  // An empty hand ends one pixel before it starts, at the centre.
  EXPECT_EQ(juego.disp.InicioMano[4], 355);
  EXPECT_EQ(juego.disp.FinMano[4], 354);
  EXPECT_EQ(juego.disp.InicioMano[1], 300);
  EXPECT_EQ(juego.disp.FinMano[1], 299);
}

TEST_F(PosicionesManos, HuecosZonasEIndicadores) {
  CalculaPosicionesManos(juego);
  auto& p = juego.partida;
  auto& d = juego.disp;
  SituaFichaMano(juego, 1, 2);
  EXPECT_EQ(p.PuntoX, 23);
  // Slot 2 is one 39-pixel step below seat 1's start of 164.
  EXPECT_EQ(p.PuntoY, 164 + 39);
  SituaFichaMano(juego, 3, 1);
  EXPECT_EQ(p.PuntoX, 671);
  HallaZonaJugador(juego, 4);
  EXPECT_EQ(d.ZonaX, 201);
  EXPECT_EQ(d.ZonaY, 523);
  // Seat 4's zone spans its seven 44-pixel slots, 308 pixels wide.
  EXPECT_EQ(d.AnchoZona, 308);
  EXPECT_EQ(d.AltoZona, 77);
  HallaZonaJugador(juego, 3);
  EXPECT_EQ(d.ZonaX, 671);
  EXPECT_EQ(d.AnchoZona, 17);
  SituaIndicador(juego, 4);
  EXPECT_EQ(d.ZonaX, 339);
  // This is the same spot the pass-face test expects for seat 4.
  EXPECT_EQ(d.ZonaY, 548);

  // A seat outside 1..4 leaves every work value as it was.
  const auto antes = std::tuple(p.PuntoX, p.PuntoY, d.ZonaX, d.ZonaY, d.AnchoZona, d.AltoZona);
  for (int16_t malo : {int16_t{0}, int16_t{5}, int16_t{-1}}) {
    SituaFichaMano(juego, malo, 1);
    HallaZonaJugador(juego, malo);
    SituaIndicador(juego, malo);
  }
  EXPECT_EQ(antes, std::tuple(p.PuntoX, p.PuntoY, d.ZonaX, d.ZonaY, d.AnchoZona, d.AltoZona));
}

}  // namespace
}  // namespace quirvano
