#include <gtest/gtest.h>

#include "player/antecedentes.h"
#include "player/mesa_prueba.h"
#include "player/opcion.h"

namespace quirvano {
namespace {

// Seat 4 on turn from move 6 on, after the tiles laid by the other seats.
class EscalaresOpcion : public prueba::MesaPrueba {
 protected:
  void SetUp() override {
    MesaPrueba::SetUp();
    juego.partida.NumJugada = 6;
    juego.partida.FichasEnMano = {0, 5, 5, 5, 0};
  }

  // A fresh hand: the seat's tiles and nothing laid yet.
  void Analiza(std::initializer_list<prueba::Par> mano) {
    DaMano(4, mano);
    juego.partida.NumJugada = 1;
    AnalizaAntecedentes(juego);
  }

  // The hand so far: seats 1 and 3 laid these tiles in turn, seat 1 first.
  // The analysis reads the table from those records; the ends stay as set.
  void EnMesa(std::initializer_list<prueba::Par> fichas) {
    auto& p = juego.partida;
    const auto extremos = p.Extremos;
    p.NumJugada = 1;
    int16_t jugador = 1;
    for (const auto& [a, b] : fichas) {
      Juega(jugador, a, b, true, 0, 1);
      jugador = jugador == 1 ? 3 : 1;
    }
    p.Extremos = extremos;
    AnalizaAntecedentes(juego);
  }

  void Opcion(int16_t tapado, int16_t deCara) {
    juego.con.OpcionesJugada[1] = {0, tapado, deCara};
    FijaEscalaresOpcion(juego, 1);
  }
};

TEST_F(EscalaresOpcion, ExtremosYDoblesJugados) {
  Analiza({{4, 2}, {6, 6}});
  PonExtremos(3, 4);
  EnMesa({{2, 2}, {3, 1}});
  Opcion(4, 2);
  const auto& con = juego.con;
  EXPECT_EQ(con.PaloTapado, 4);
  EXPECT_EQ(con.PaloDeCara, 2);
  EXPECT_EQ(con.EsMixta, Cierto);
  EXPECT_EQ(juego.partida.EsDoble, Falso);
  EXPECT_EQ(con.ExtremoOpcion, 2);
  EXPECT_EQ(con.OtroExtremo, 1);
  EXPECT_EQ(con.PaloOtroExtremo, 3);
  EXPECT_EQ(con.DobleTapadoJugado, Falso);
  EXPECT_EQ(con.DobleDeCaraJugado, Cierto);
  EXPECT_EQ(con.DobleOtroJugado, Falso);
}

TEST_F(EscalaresOpcion, AhorcarUnDoble) {
  Analiza({{4, 2}, {6, 6}});
  PonExtremos(4, 3);
  EnMesa({{4, 0}, {4, 1}, {4, 3}, {6, 4}, {5, 4}});
  Opcion(4, 2);
  EXPECT_EQ(juego.con.AhorcaDoble, Cierto);
  EXPECT_EQ(juego.con.SueltaFirme, Cierto);
  // With 4-4 laid as well nothing hangs; 4-2 is still the last mixed 4.
  EnMesa({{4, 0}, {4, 1}, {4, 3}, {6, 4}, {5, 4}, {4, 4}});
  Opcion(4, 2);
  EXPECT_EQ(juego.con.AhorcaDoble, Falso);
  EXPECT_EQ(juego.con.SueltaFirme, Cierto);
  // With only four 4s out, 4-2 is not the last one either.
  EnMesa({{4, 0}, {4, 1}, {4, 3}, {6, 4}});
  Opcion(4, 2);
  EXPECT_EQ(juego.con.AhorcaDoble, Falso);
  EXPECT_EQ(juego.con.SueltaFirme, Falso);
}

TEST_F(EscalaresOpcion, CerrarUnPaloYAmbos) {
  Analiza({{4, 2}, {6, 6}});
  PonExtremos(4, 3);
  EnMesa({{2, 0}, {2, 1}, {2, 2}, {3, 2}, {5, 2}, {6, 2}, {4, 0}, {4, 1}, {4, 3}, {6, 4}, {5, 4}});
  Opcion(4, 2);
  EXPECT_EQ(juego.con.CierraPalo, Cierto);
  EXPECT_EQ(juego.con.CierraAmbos, Cierto);

  // A seat down to its last tile, surely the 4-4, keeps suit 4 open.
  juego.partida.FichasEnMano[1] = 1;
  juego.con.AtribucionFicha[1][HallaNumeroFicha(4, 4)] = 3;
  Opcion(4, 2);
  EXPECT_EQ(juego.con.CierraPalo, Cierto);
  EXPECT_EQ(juego.con.CierraAmbos, Falso);

  // A double never closes a suit.
  Opcion(2, 2);
  EXPECT_EQ(juego.con.CierraPalo, Falso);
}

TEST_F(EscalaresOpcion, QuedarseODejarLaUltimaMixta) {
  PonExtremos(4, 1);
  Analiza({{5, 4}, {6, 5}, {1, 1}});
  EnMesa({{5, 0}, {5, 1}, {5, 2}, {5, 3}});
  Opcion(4, 5);
  const auto& con = juego.con;
  EXPECT_EQ(con.QuedaFirme, Cierto);
  EXPECT_EQ(con.DejaFirme, Falso);
  EXPECT_EQ(con.FichaFirme, HallaNumeroFicha(6, 5));

  // With 5-5 as well: three of the suit held, still keeping the last mixed tile.
  Analiza({{5, 4}, {6, 5}, {5, 5}});
  EnMesa({{5, 0}, {5, 1}, {5, 2}, {5, 3}});
  Opcion(4, 5);
  EXPECT_EQ(con.QuedaFirme, Cierto);

  // The option is the only tile of the suit held: the last mixed one is elsewhere.
  Analiza({{5, 4}, {1, 1}});
  EnMesa({{5, 0}, {5, 1}, {5, 2}, {5, 3}});
  Opcion(4, 5);
  EXPECT_EQ(con.QuedaFirme, Falso);
  EXPECT_EQ(con.DejaFirme, Cierto);
  EXPECT_EQ(con.FichaFirme, HallaNumeroFicha(6, 5));
  // The row keeps the tile it leaves out.
  juego.con.OpcionActual = 1;
  ValoraMarcoOpcion(juego);
  EXPECT_EQ(con.ValoracionOpciones[1][235], Cierto);
  EXPECT_EQ(con.ValoracionOpciones[1][202], HallaNumeroFicha(6, 5));

  // Without either, FichaFirme keeps what it held.
  Analiza({{5, 4}, {1, 1}});
  Opcion(4, 5);
  EXPECT_EQ(con.QuedaFirme, Falso);
  EXPECT_EQ(con.DejaFirme, Falso);
  EXPECT_EQ(con.FichaFirme, HallaNumeroFicha(6, 5));
}

TEST_F(EscalaresOpcion, IgualarLosExtremosYDejarLaFichaDeCierre) {
  PonExtremos(1, 3);
  Analiza({{3, 1}, {3, 0}, {6, 6}});
  EnMesa({{3, 2}, {3, 3}, {4, 3}, {5, 3}});
  Opcion(1, 3);
  EXPECT_EQ(juego.con.QuedaFirmeIgualando, Cierto);
  EXPECT_EQ(juego.con.DejaFichaCierre, Falso);

  // The other end shows 6, closed but for 6-3: that tile will face both suits.
  PonExtremos(1, 6);
  Analiza({{3, 1}, {6, 6}});
  EnMesa({{3, 2}, {3, 3}, {4, 3}, {5, 3}, {3, 0}, {6, 0}, {6, 1}, {6, 2}, {6, 4}, {6, 5}, {6, 6}});
  Opcion(1, 3);
  EXPECT_EQ(juego.con.QuedaFirmeIgualando, Falso);
  EXPECT_EQ(juego.con.DejaFichaCierre, Cierto);
  EnMesa({{3, 2}, {3, 3}, {4, 3}, {5, 3}, {3, 0}, {6, 0}, {6, 1}, {6, 2}, {6, 4}, {6, 5}, {6, 6},
          {6, 3}});
  Opcion(1, 3);
  EXPECT_EQ(juego.con.DejaFichaCierre, Falso);
}

TEST_F(EscalaresOpcion, DominarElPaloYAbrirElMejor) {
  PonExtremos(1, 2);
  Analiza({{1, 6}, {6, 6}, {6, 5}, {6, 4}});
  EnMesa({{6, 0}, {6, 2}, {6, 3}});
  Opcion(1, 6);
  EXPECT_EQ(juego.con.DominaPalo, Cierto);
  EXPECT_EQ(juego.con.PalosOrdenados[1], 6);
  EXPECT_EQ(juego.con.AbreMejorPalo, Falso);

  // The side has shown a liking for the suit.
  juego.con.PreferenciaPalo[2][6] = 3;
  juego.con.PreferenciaPalo[4][6] = -2;
  Opcion(1, 6);
  EXPECT_EQ(juego.con.AbreMejorPalo, Cierto);
  juego.con.PreferenciaPalo[4][6] = -3;
  Opcion(1, 6);
  EXPECT_EQ(juego.con.AbreMejorPalo, Falso);
}

TEST_F(EscalaresOpcion, MargenDeCierreRedondeadoAlPar) {
  PonExtremos(1, 2);
  Analiza({{1, 0}, {6, 6}});
  struct Caso {
    int16_t nivel, caracter;
    bool todoConocido;
    int16_t margen;
  };
  const Caso casos[] = {
      {50, 2, false, 20},   // 12.5 + 8
      {54, 2, false, 20},   // 11.5 + 8
      {100, 3, false, 4},   // 0 + 4
      {0, 1, false, 37},    // 25 + 12
      {50, 2, true, 12},    // 12.5
      {58, 1, true, 10},    // 10.5
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nivel);
    juego.cfg.NivelJugador[4] = c.nivel;
    juego.cfg.CaracterJugador[4] = c.caracter;
    // Every hand is known once each seat's sure tiles match its count.
    juego.partida.FichasEnMano = {0, 5, 5, 5, 2};
    if (c.todoConocido) juego.partida.FichasEnMano = {0, 0, 0, 0, 2};
    Opcion(1, 0);
    EXPECT_EQ(juego.con.TodoConocido, c.todoConocido ? Cierto : Falso);
    EXPECT_EQ(juego.con.MargenCierre, c.margen);
  }
}

TEST_F(EscalaresOpcion, HechosYColumnaUnoDeLaFila) {
  auto& p = juego.partida;
  p.JugadorSalida = 1;  // and he opened with 4-0, the first tile laid
  PonExtremos(4, 3);
  Analiza({{4, 2}, {2, 2}, {6, 6}});
  EnMesa({{4, 0}, {4, 1}, {4, 3}, {6, 4}, {5, 4}, {2, 0}, {2, 1}, {3, 2}});
  Opcion(4, 2);
  juego.con.OpcionActual = 1;
  ValoraMarcoOpcion(juego);
  const auto& fila = juego.con.ValoracionOpciones[1];
  EXPECT_EQ(fila[201], Cierto);  // 4-4 hangs
  EXPECT_EQ(fila[203], Cierto);  // 4 was a pip of the opening tile
  EXPECT_EQ(fila[235], Falso);
  // Two held of suit 2, three on the table, two unseen; Medio, leading.
  EXPECT_EQ(fila[1], (2 - 2) * 2 * 2);
}

}  // namespace
}  // namespace quirvano
