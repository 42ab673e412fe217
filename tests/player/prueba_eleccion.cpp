#include <gtest/gtest.h>

#include <vector>

#include "player/eleccion.h"
#include "player/mano_jugada.h"

namespace quirvano {
namespace {

using prueba::Paso;

// Seat 4's turn in hands dealt in full and played through the engine.
class EleccionDeJugada : public prueba::ManoJugada {
 protected:
  std::vector<prueba::Par> Opciones() const {
    std::vector<prueba::Par> filas;
    for (int i = 1; i <= juego.con.NumOpciones; ++i)
      filas.emplace_back(juego.con.OpcionesJugada[i][1], juego.con.OpcionesJugada[i][2]);
    return filas;
  }

  // The codes of the options section, which the history and the
  // conclusions of the same analysis surround.
  std::vector<int16_t> Codigos() const {
    std::vector<int16_t> codigos;
    for (const auto& k : juego.analisis.Comentarios)
      if (k.Seccion == SeccionTutor::Opciones) codigos.push_back(k.Codigo);
    return codigos;
  }

  void Prepara(const Posicion& posicion) {
    JuegaHasta(posicion);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(juego.partida.JugadorTurno, 4);
  }

  // Seat 4 at move 3 with nothing for 4 or 2.
  const Posicion pasa{2,
                      {Mano{{4, 1}, {0, 4}, {1, 1}, {0, 1}, {0, 2}, {4, 2}, {3, 2}},
                       Mano{{0, 3}, {3, 1}, {4, 4}, {2, 1}, {6, 2}, {1, 5}, {5, 5}},
                       Mano{{4, 6}, {4, 5}, {2, 5}, {6, 6}, {4, 3}, {3, 6}, {2, 2}},
                       Mano{{5, 3}, {0, 0}, {6, 1}, {0, 5}, {6, 0}, {3, 3}, {5, 6}}},
                      {{6, 2}, {6, 4}}};
  // Seat 4 at move 3, ends 5 and 3: 3/4 and 5/2, one for each end.
  const Posicion unaPorExtremo{2,
                               {Mano{{2, 0}, {6, 0}, {6, 4}, {1, 4}, {1, 2}, {2, 3}, {2, 2}},
                                Mano{{5, 0}, {3, 3}, {1, 5}, {3, 0}, {4, 4}, {5, 3}, {3, 6}},
                                Mano{{3, 1}, {4, 5}, {2, 6}, {5, 6}, {0, 4}, {5, 5}, {1, 1}},
                                Mano{{6, 6}, {1, 6}, {3, 4}, {0, 1}, {0, 0}, {2, 4}, {5, 2}}},
                               {{3, 6}, {6, 5}}};
};

TEST_F(EleccionDeJugada, ListaDeOpcionesSegunLosExtremos) {
  using V = std::vector<prueba::Par>;
  // Ends 2 and 6: 2/2, and 0/6, which seat 4 laid at move 1.
  const Posicion doble{4,
                       {Mano{{2, 4}, {0, 0}, {2, 6}, {1, 6}, {5, 0}, {5, 5}, {0, 2}},
                        Mano{{6, 6}, {6, 4}, {5, 6}, {2, 3}, {3, 5}, {0, 3}, {4, 0}},
                        Mano{{1, 3}, {1, 5}, {1, 4}, {2, 1}, {5, 2}, {6, 3}, {1, 1}},
                        Mano{{3, 4}, {2, 2}, {4, 4}, {3, 3}, {4, 5}, {0, 6}, {0, 1}}},
                       {{0, 6}, {0, 5}, {6, 6}, {5, 2}}};
  // Both ends 0: 0/0 and 2/0.
  const Posicion iguales{1,
                         {Mano{{5, 1}, {3, 1}, {6, 6}, {4, 4}, {3, 0}, {2, 4}, {6, 1}},
                          Mano{{6, 0}, {2, 3}, {6, 4}, {2, 6}, {5, 2}, {4, 1}, {5, 4}},
                          Mano{{3, 4}, {0, 1}, {0, 4}, {2, 2}, {0, 5}, {5, 3}, {6, 5}},
                          Mano{{0, 0}, {3, 6}, {3, 3}, {1, 1}, {2, 0}, {2, 1}, {5, 5}}},
                         {{5, 1}, {1, 4}, {4, 3}, {5, 5}, {3, 0}, {5, 4}, {4, 0}}};
  // Ends 1 and 5: 1/5 fits both, and seat 4 holds more tiles.
  const Posicion ambos{3,
                       {Mano{{3, 3}, {0, 0}, {3, 0}, {3, 5}, {1, 0}, {2, 6}, {5, 5}},
                        Mano{{6, 6}, {2, 2}, {4, 6}, {5, 6}, {3, 1}, {5, 0}, {4, 4}},
                        Mano{{5, 2}, {6, 3}, {0, 4}, {4, 3}, {1, 1}, {1, 6}, {1, 2}},
                        Mano{{1, 5}, {1, 4}, {2, 4}, {3, 2}, {0, 2}, {0, 6}, {5, 4}}},
                       {{1, 1}, {1, 4}, {1, 0}, {0, 5}, {5, 2}, {4, 5}, {5, 5}, {2, 2}, {2, 1}}};
  const struct {
    const char* nombre;
    const Posicion* posicion;
    V opciones;
  } casos[] = {
      {"sin ficha que case", &pasa, {}},
      {"una por extremo", &unaPorExtremo, {{3, 4}, {5, 2}}},
      {"un doble da una fila; la ficha jugada no cuenta", &doble, {{2, 2}}},
      {"ambos extremos iguales", &iguales, {{0, 0}, {0, 2}}},
      {"mixta que casa en los dos", &ambos, {{1, 5}, {5, 1}}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    Prepara(*c.posicion);
    ASSERT_FALSE(HasFatalFailure());
    Piensa(50);
    EXPECT_EQ(Opciones(), c.opciones);
  }

  // A stale table without ends after the opening, which play never leaves,
  // lists nothing rather than read a missing pip.
  Prepara(unaPorExtremo);
  juego.partida.Extremos = {0, Ninguno, Ninguno};
  Piensa(50);
  EXPECT_EQ(Opciones(), V{});
}

// Ends 6 and 5: seat 4 laid 6/3 at move 4; 0/5 is his one option.
TEST_F(EleccionDeJugada, LasFichasJugadasNoSonOpciones) {
  Prepara({1,
           {Mano{{1, 2}, {2, 6}, {0, 3}, {2, 3}, {6, 4}, {1, 6}, {4, 4}},
            Mano{{4, 5}, {0, 4}, {2, 5}, {1, 1}, {6, 5}, {5, 1}, {5, 5}},
            Mano{{1, 4}, {6, 0}, {3, 3}, {5, 3}, {6, 6}, {4, 3}, {4, 2}},
            Mano{{3, 1}, {0, 0}, {6, 3}, {1, 0}, {2, 2}, {2, 0}, {0, 5}}},
           {{0, 3}, {0, 4}, {4, 3}, {3, 6}, {3, 2}, {2, 5}, {6, 6}}});
  ASSERT_EQ(juego.partida.Extremos[1], 6);
  Piensa(50);
  EXPECT_EQ(Opciones(), (std::vector<prueba::Par>{{5, 0}}));
}

// Seat 4's last tile, 1/4, fits both ends 1 and 4: one play.
TEST_F(EleccionDeJugada, LaUltimaFichaQueCaseEnAmbosExtremosEsUnaSolaOpcion) {
  Prepara({4,
           {Mano{{1, 6}, {3, 3}, {3, 6}, {0, 1}, {5, 2}, {0, 3}, {4, 6}},
            Mano{{2, 3}, {3, 4}, {0, 6}, {4, 4}, {2, 2}, {1, 2}, {3, 5}},
            Mano{{2, 4}, {0, 5}, {6, 5}, {6, 6}, {0, 2}, {5, 5}, {4, 5}},
            Mano{{6, 2}, {1, 4}, {4, 0}, {5, 1}, {1, 1}, {3, 1}, {0, 0}}},
           {{1, 1}, {1, 6}, {6, 0}, {0, 5}, {1, 3}, {3, 6}, {5, 3}, {6, 6}, {6, 2}, {3, 0}, {2, 2}, {2, 0}, {0, 4}, {4, 6},
            Paso, {6, 5}, {0, 0}, {5, 2}, {2, 1}, Paso, {1, 5}, {0, 1}, Paso, {5, 4}}});
  ASSERT_EQ(juego.partida.FichasEnMano[4], 1);
  ASSERT_EQ(juego.partida.Extremos[1], 1);
  Piensa(50);
  EXPECT_EQ(Opciones(), (std::vector<prueba::Par>{{1, 4}}));
  EXPECT_EQ(juego.partida.PaloUnion, 1);
  EXPECT_EQ(juego.partida.PaloLibre, 4);
  EXPECT_EQ(juego.partida.ExtremoJugada, 1);
  EXPECT_EQ(juego.con.HuboEleccion, 0);
}

TEST_F(EleccionDeJugada, SinOpcionPasaYConservaLaJugadaAnterior) {
  Prepara(pasa);
  // Set by hand to see that a pass leaves them as they were.
  auto& p = juego.partida;
  p.PaloUnion = 2;
  p.PaloLibre = 5;
  p.OpcionElegida = 3;
  juego.con.HuboEleccion = Cierto;
  juego.analisis.TextoAnalisis = "texto de otro turno";
  Piensa(50);
  EXPECT_EQ(juego.con.NumOpciones, 0);
  EXPECT_EQ(p.ExtremoJugada, 9);
  EXPECT_EQ(juego.con.OpcionActual, 0);
  EXPECT_EQ(juego.con.HuboEleccion, 0);
  EXPECT_EQ(p.PaloUnion, 2);
  EXPECT_EQ(p.PaloLibre, 5);
  EXPECT_EQ(p.OpcionElegida, 3);
  EXPECT_EQ(Codigos(), (std::vector<int16_t>{300, 499}));
  // The text of the other turn is gone, from the window too, which shows
  // the text as the analysis left it.
  EXPECT_EQ(juego.analisis.TextoAnalisis.find("texto de otro turno"), std::string::npos);
  EXPECT_EQ(ui.textoAnalisis, juego.analisis.TextoAnalisis);
}

TEST_F(EleccionDeJugada, ElIndicadorDePensarSoloConVariasOpciones) {
  // Ends 3 and 0 at move 3: 0/1 is seat 4's one option.
  Prepara({2,
           {Mano{{3, 4}, {0, 4}, {5, 3}, {1, 1}, {3, 3}, {6, 1}, {5, 0}},
            Mano{{2, 4}, {3, 0}, {4, 1}, {2, 3}, {1, 5}, {2, 6}, {6, 3}},
            Mano{{3, 1}, {0, 6}, {0, 2}, {5, 5}, {4, 4}, {0, 0}, {6, 5}},
            Mano{{2, 5}, {1, 2}, {4, 6}, {4, 5}, {2, 2}, {6, 6}, {0, 1}}},
           {{3, 0}, {0, 0}}});
  ui.grabar = true;
  ui.registro.clear();
  Piensa(50);
  EXPECT_EQ(juego.con.NumOpciones, 1);
  EXPECT_EQ(juego.con.HuboEleccion, 0);
  EXPECT_EQ(ui.Cuenta("IndicaPensada"), 0);

  Prepara(unaPorExtremo);
  ui.grabar = true;
  ui.registro.clear();
  Piensa(50);
  EXPECT_EQ(juego.con.HuboEleccion, Cierto);
  EXPECT_EQ(ui.Cuenta("IndicaPensada"), 1);

  // While the recorder is being switched off the choice is made unseen.
  juego.partida.ApagandoGrabadora = Cierto;
  ui.registro.clear();
  Piensa(50);
  EXPECT_EQ(juego.con.HuboEleccion, Cierto);
  EXPECT_EQ(ui.Cuenta("IndicaPensada"), 0);
}

// Ends 6 and 3: 3/6 either way round, each option's frame and row remark
// followed by the general rules that fire for it.
TEST_F(EleccionDeJugada, RemarcasDeCadaOpcionEnOrden) {
  Prepara({3,
           {Mano{{0, 5}, {0, 0}, {1, 4}, {0, 3}, {6, 6}, {5, 4}, {2, 6}},
            Mano{{0, 1}, {4, 4}, {6, 1}, {5, 6}, {1, 3}, {3, 5}, {6, 0}},
            Mano{{2, 3}, {5, 1}, {4, 3}, {4, 6}, {5, 5}, {3, 3}, {1, 1}},
            Mano{{4, 2}, {0, 4}, {1, 2}, {3, 6}, {0, 2}, {2, 2}, {5, 2}}},
           {{5, 5}, {5, 2, 2}, {5, 0}, {0, 6}, {2, 3}}});
  Piensa(50);
  EXPECT_EQ(Codigos(), (std::vector<int16_t>{300, 301, 401, 442, 300, 301, 401, 442}));
}

// Both ends 6: 6/4 is seat 4's one tile for them, laid on end 2.
TEST_F(EleccionDeJugada, AmbosExtremosIgualesSeJuegaEnElSegundo) {
  Prepara({4,
           {Mano{{3, 4}, {3, 3}, {0, 0}, {1, 6}, {5, 2}, {0, 1}, {5, 0}},
            Mano{{2, 2}, {2, 4}, {4, 0}, {4, 4}, {0, 3}, {1, 1}, {0, 2}},
            Mano{{1, 4}, {5, 6}, {6, 3}, {6, 6}, {3, 1}, {2, 3}, {6, 0}},
            Mano{{6, 4}, {3, 5}, {5, 5}, {6, 2}, {1, 5}, {5, 4}, {1, 2}}},
           {{6, 2}, {2, 5}, Paso, {5, 6}}});
  ASSERT_EQ(juego.partida.Extremos[1], 6);
  ASSERT_EQ(juego.partida.Extremos[2], 6);
  Piensa(50);
  ASSERT_EQ(juego.con.NumOpciones, 1);
  EXPECT_EQ(juego.con.ExtremoOpcion, 1);
  EXPECT_EQ(juego.partida.PaloUnion, 6);
  EXPECT_EQ(juego.partida.PaloLibre, 4);
  EXPECT_EQ(juego.partida.ExtremoJugada, 2);
}

// Column 1: seat 4's tiles of the suit put face up against those still
// unseen, times his character (Agresivo, 3), doubled while he leads.
TEST_F(EleccionDeJugada, ColumnaUnoFichasPropiasContraLasNoVistas) {
  // Seat 4 leads; ends 4 and 6. 4/5 puts up 5s: he holds three, four are
  // unseen; 6/2 puts up 2s: he holds two, five are unseen.
  Prepara({4,
           {Mano{{3, 2}, {4, 3}, {4, 4}, {2, 2}, {1, 0}, {0, 5}, {3, 1}},
            Mano{{6, 3}, {3, 0}, {4, 0}, {6, 5}, {1, 5}, {4, 1}, {4, 2}},
            Mano{{0, 2}, {3, 3}, {6, 4}, {1, 1}, {6, 6}, {6, 1}, {5, 2}},
            Mano{{4, 5}, {0, 6}, {5, 5}, {2, 6}, {1, 2}, {3, 5}, {0, 0}}},
           {{0, 6}, {0, 1}, {1, 4}, {6, 6}}});
  juego.cfg.CaracterJugador[4] = 3;
  Piensa(50);
  const auto& con = juego.con;
  ASSERT_EQ(con.ManoPareja, 4);
  const auto& v = con.ValoracionOpciones;
  EXPECT_EQ(v[Fila(4, 5)][1], (3 - 4) * 3 * 2);
  EXPECT_EQ(v[Fila(6, 2)][1], (2 - 5) * 3 * 2);
  // The play made is the option of the best total.
  const int elegida = juego.partida.OpcionElegida;
  for (int i = 1; i <= con.NumOpciones; ++i) EXPECT_LE(v[i][0], v[elegida][0]) << i;
  EXPECT_EQ(juego.partida.PaloUnion, con.OpcionesJugada[elegida][1]);
  EXPECT_EQ(juego.partida.PaloLibre, con.OpcionesJugada[elegida][2]);
  EXPECT_EQ(juego.partida.Extremos[juego.partida.ExtremoJugada], juego.partida.PaloUnion);

  // When the partner leads, the seat's own terms are not doubled: ends 0
  // and 6, 0/2 puts up 2s (two held, five unseen) and 6/6 puts up 6s (one
  // held, one laid, five unseen).
  Prepara({1,
           {Mano{{3, 1}, {0, 3}, {1, 1}, {5, 2}, {2, 2}, {1, 4}, {0, 6}},
            Mano{{0, 1}, {5, 6}, {5, 0}, {3, 6}, {6, 4}, {0, 0}, {2, 6}},
            Mano{{4, 0}, {2, 1}, {3, 2}, {5, 4}, {4, 3}, {6, 1}, {5, 5}},
            Mano{{5, 3}, {4, 4}, {0, 2}, {4, 2}, {3, 3}, {6, 6}, {1, 5}}},
           {{0, 3}, {0, 5}, {5, 5}, {5, 1}, {3, 1}, {1, 0, 2}, {1, 6}}});
  juego.cfg.CaracterJugador[4] = 3;
  Piensa(50);
  ASSERT_EQ(con.ManoPareja, 2);
  EXPECT_EQ(v[Fila(0, 2)][1], (2 - 5) * 3);
  EXPECT_EQ(v[Fila(6, 6)][1], (1 - 5) * 3);
}

// The choice among scored rows reads only the rows, with their tiles, and
// for its mark the hand's opening record and the move: the rows are set by
// hand on real positions to pin the tie-breaks and the guard of the sum.
class MejorOpcion : public EleccionDeJugada {
 protected:
  void Filas(std::initializer_list<std::pair<prueba::Par, std::vector<std::pair<int, int>>>> filas) {
    auto& con = juego.con;
    for (auto& fila : con.ValoracionOpciones) fila.fill(0);
    con.NumOpciones = 0;
    for (const auto& [pips, terminos] : filas) {
      ++con.NumOpciones;
      con.OpcionesJugada[con.NumOpciones] = {0, pips.first, pips.second};
      for (const auto& [columna, valor] : terminos)
        con.ValoracionOpciones[con.NumOpciones][columna] = static_cast<int16_t>(valor);
    }
  }

  // Seat 4 opens 5/3; his turn comes again at move 5 and at move 13.
  const Posicion salidaPropia{4,
                              {Mano{{2, 1}, {1, 6}, {2, 6}, {5, 0}, {0, 1}, {5, 5}, {4, 2}},
                               Mano{{6, 6}, {4, 1}, {3, 6}, {1, 1}, {0, 4}, {1, 5}, {6, 0}},
                               Mano{{2, 3}, {3, 3}, {3, 0}, {0, 0}, {2, 2}, {3, 1}, {5, 6}},
                               Mano{{6, 4}, {4, 3}, {0, 2}, {2, 5}, {4, 5}, {4, 4}, {3, 5}}},
                              {{3, 5}, {5, 5}, {5, 1}, {3, 2}}};
};

TEST_F(MejorOpcion, DesempatesPorPuntosYPorFila) {
  Prepara(salidaPropia);
  // Equal totals: the larger pip sum wins.
  Filas({{{1, 3}, {{1, 5}}}, {{2, 4}, {{1, 2}, {30, 3}}}, {{0, 1}, {{1, -9}}}});
  EligeMejorOpcion(juego);
  EXPECT_EQ(juego.con.OpcionTabla, 2);
  EXPECT_EQ(juego.partida.OpcionElegida, 2);
  EXPECT_EQ(juego.con.ValoracionOpciones[2][0], 5);

  // Equal totals and pip sums: the lower row.
  Filas({{{1, 4}, {{1, 5}}}, {{2, 3}, {{1, 5}}}});
  EligeMejorOpcion(juego);
  EXPECT_EQ(juego.partida.OpcionElegida, 1);

  // Whatever the totals, the highest one is taken.
  Filas({{{1, 4}, {{1, -900}}}, {{2, 3}, {{1, -300}}}, {{6, 3}, {{1, -301}}}});
  EligeMejorOpcion(juego);
  EXPECT_EQ(juego.partida.OpcionElegida, 2);
}

// Terms larger than play gives, so that a sum would leave 16 bits.
TEST_F(MejorOpcion, UnTerminoQueDesbordariaLos16BitsSeSalta) {
  Prepara(salidaPropia);
  Filas({{{1, 4}, {{1, 30000}, {2, 3000}, {3, 100}}},
         {{2, 3}, {{1, -30000}, {2, -3000}, {200, 5}}},
         {{2, 5}, {{10, 20000}, {20, 20000}, {201, 7}, {235, -1}}}});
  EligeMejorOpcion(juego);
  const auto& v = juego.con.ValoracionOpciones;
  EXPECT_EQ(v[1][0], 30100);
  EXPECT_EQ(v[2][0], -29995);
  EXPECT_EQ(v[3][0], 20000);  // facts past column 200 are never summed
  EXPECT_EQ(juego.partida.OpcionElegida, 1);
}

TEST_F(MejorOpcion, LaUnicaOpcionQueGuardaLosPalosDeSuSalida) {
  auto& p = juego.partida;
  const auto tabla = [&] {
    Filas({{{5, 1}, {{1, 1}}}, {{3, 2}, {{1, 1}}}, {{2, 0}, {{1, 4}}}});
  };
  Prepara(salidaPropia);
  tabla();
  EligeMejorOpcion(juego);
  EXPECT_EQ(p.OpcionElegida, 3);
  EXPECT_EQ(juego.con.ValoracionOpciones[3][234], 1);

  // From move 10 on it is no longer marked.
  Juega({{2, 5}, {5, 0}, {0, 6}, {1, 3}, {6, 4}, {4, 2}, {3, 6}, {6, 5}});
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_EQ(p.JugadorTurno, 4);
  ASSERT_EQ(p.NumJugada, 13);
  tabla();
  EligeMejorOpcion(juego);
  EXPECT_EQ(juego.con.ValoracionOpciones[3][234], 0);

  // Nor when another seat opened the hand with 5/3.
  Prepara({1,
           {Mano{{5, 6}, {1, 5}, {3, 1}, {1, 0}, {3, 5}, {6, 3}, {3, 4}},
            Mano{{2, 4}, {2, 2}, {5, 5}, {2, 3}, {5, 0}, {6, 2}, {1, 6}},
            Mano{{5, 2}, {0, 4}, {0, 0}, {0, 6}, {2, 0}, {0, 3}, {5, 4}},
            Mano{{6, 6}, {1, 1}, {2, 1}, {4, 1}, {6, 4}, {4, 4}, {3, 3}}},
           {{3, 5}, {5, 0}, {0, 3}}});
  tabla();
  EligeMejorOpcion(juego);
  EXPECT_EQ(juego.con.ValoracionOpciones[3][234], 0);
}

TEST_F(EleccionDeJugada, LaSugerenciaJuegaANivelCienYDevuelveElNivel) {
  auto& p = juego.partida;
  Prepara(unaPorExtremo);
  juego.cfg.CaracterJugador[4] = 2;
  Piensa(30);
  // (100 - 30) / 4 + 16 - 4 x 2 = 25.5, rounded to the even 26.
  EXPECT_EQ(juego.con.MargenCierre, 26);

  p.PideSugerencia = Cierto;
  Piensa(30);
  EXPECT_EQ(juego.con.MargenCierre, 8);
  EXPECT_EQ(juego.cfg.NivelJugador[4], 30);

  // Also when there is nothing to play.
  Prepara(pasa);
  p.PideSugerencia = Cierto;
  Piensa(30);
  EXPECT_EQ(juego.cfg.NivelJugador[4], 30);
  EXPECT_EQ(p.ExtremoJugada, 9);
}

}  // namespace
}  // namespace quirvano
