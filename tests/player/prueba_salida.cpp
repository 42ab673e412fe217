#include <gtest/gtest.h>

#include <vector>

#include "player/eleccion.h"
#include "player/mesa_prueba.h"

namespace quirvano {
namespace {

// Seat 4 opens a later hand of a partnership match; with the other hands
// unseen, the strength of each suit follows his own count of it (equal
// counts: the higher suit first).
class EleccionDeSalida : public prueba::MesaPrueba {
 protected:
  void SetUp() override {
    MesaPrueba::SetUp();
    TutorActivo(4);
  }

  int16_t CodigoEnviado() const {
    int16_t codigo = 0;
    int enviados = 0;
    for (const auto& k : juego.analisis.Comentarios) {
      if (k.Seccion != SeccionTutor::Salida) continue;
      codigo = k.Codigo;
      ++enviados;
    }
    EXPECT_EQ(enviados, 1);
    return codigo;
  }
};

TEST_F(EleccionDeSalida, CodigosYFichaDeSalida) {
  struct Caso {
    std::vector<prueba::Par> mano;
    int16_t caracter;
    int16_t codigo;
    prueba::Par ficha;
  };
  const Caso casos[] = {
      // No double: the strongest suit (1) joined to the strongest other suit held with it.
      {{{6, 5}, {6, 4}, {5, 4}, {3, 2}, {3, 1}, {2, 1}, {1, 0}}, 2, 914, {3, 1}},
      // One double without companions: the fallback, sent as 901.
      {{{6, 6}, {5, 4}, {5, 3}, {4, 3}, {2, 1}, {2, 0}, {1, 0}}, 2, 901, {5, 4}},
      // One double with one more of its suit.
      {{{3, 3}, {3, 1}, {6, 5}, {6, 4}, {5, 2}, {4, 0}, {2, 0}}, 2, 902, {3, 3}},
      // Five of the double's suit and void suits: the Agresivo opens mixed.
      {{{2, 2}, {2, 0}, {2, 1}, {2, 3}, {2, 4}, {4, 3}, {4, 1}}, 3, 903, {2, 4}},
      {{{2, 2}, {2, 0}, {2, 1}, {2, 3}, {2, 4}, {4, 3}, {4, 1}}, 1, 904, {2, 2}},
      // Five of the double's suit and no void: the second suit decides.
      {{{1, 1}, {1, 0}, {1, 2}, {1, 3}, {1, 4}, {6, 5}, {3, 2}}, 2, 905, {1, 1}},
      {{{1, 1}, {1, 0}, {1, 2}, {1, 3}, {1, 4}, {4, 6}, {4, 5}}, 2, 906, {1, 4}},
      // Eight tiles: the strong second suit (6) is not joined to the 1s in
      // this hand, so the 1s go out with the strongest suit that is (4).
      {{{1, 1}, {1, 0}, {1, 2}, {1, 3}, {1, 4}, {6, 5}, {6, 4}, {6, 3}}, 2, 906, {1, 4}},
      // Several doubles, the strongest one alone: the fallback, sent as 907.
      {{{6, 6}, {0, 0}, {5, 4}, {5, 3}, {4, 3}, {2, 1}, {3, 2}}, 2, 907, {5, 3}},
      {{{3, 3}, {3, 0}, {3, 1}, {3, 2}, {3, 4}, {4, 4}, {4, 5}}, 2, 908, {4, 4}},
      {{{3, 3}, {3, 0}, {3, 1}, {3, 2}, {3, 4}, {6, 6}, {4, 0}}, 2, 909, {3, 4}},
      {{{3, 3}, {3, 0}, {3, 1}, {3, 2}, {3, 4}, {6, 6}, {5, 5}}, 2, 910, {3, 3}},
      // Equal counts: the highest double; different counts: the stronger suit's.
      {{{2, 2}, {2, 1}, {2, 0}, {5, 5}, {5, 4}, {5, 3}, {6, 4}}, 2, 911, {5, 5}},
      {{{2, 2}, {2, 1}, {2, 0}, {2, 6}, {5, 5}, {5, 4}, {5, 3}}, 2, 912, {2, 2}},
      {{{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}}, 2, 913, {6, 6}},
      // Seven doubles among more tiles still open with 6-6.
      {{{0, 0}, {1, 1}, {6, 6}, {6, 5}, {3, 3}, {4, 4}, {5, 5}, {2, 2}, {1, 0}}, 2, 913, {6, 6}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.codigo);
    auto& p = juego.partida;
    DaMano(4, {});
    for (std::size_t h = 0; h < c.mano.size(); ++h)
      p.FichasJugador[4][h + 1] = {0, c.mano[h].first, c.mano[h].second, EnMano};
    p.HuecosMano[4] = p.FichasEnMano[4] = static_cast<int16_t>(c.mano.size());
    juego.cfg.CaracterJugador[4] = c.caracter;
    p.OpcionElegida = -7;
    ui.registro.clear();

    EligeJugada(juego);
    EXPECT_EQ(CodigoEnviado(), c.codigo);
    ASSERT_GE(p.OpcionElegida, 1);
    const auto& hueco = p.FichasJugador[4][p.OpcionElegida];
    EXPECT_EQ(HallaNumeroFicha(hueco[1], hueco[2]), HallaNumeroFicha(c.ficha.first, c.ficha.second));
    EXPECT_EQ(p.PaloUnion, hueco[1]);
    EXPECT_EQ(p.PaloLibre, hueco[2]);
    EXPECT_EQ(p.ExtremoJugada, 1);
    EXPECT_EQ(juego.con.NumOpciones, 99);
    EXPECT_EQ(ui.Cuenta("IndicaPensada"), 1);
  }
}

TEST_F(EleccionDeSalida, DoblesOrdenadosPorLaFuerzaDeSuPalo) {
  DaMano(4, {{2, 2}, {2, 1}, {2, 0}, {2, 6}, {5, 5}, {5, 4}, {0, 0}});
  EligeJugada(juego);
  EXPECT_EQ(juego.con.DoblesOrdenados[1], 2);
  EXPECT_EQ(juego.con.DoblesOrdenados[2], 5);
  EXPECT_EQ(juego.con.DoblesOrdenados[3], 0);

  // Without doubles neither the doubles nor the voids are rewritten.
  juego.con.NumFallos = 42;
  DaMano(4, {{6, 5}, {6, 4}, {5, 4}, {3, 2}, {3, 1}, {2, 1}, {1, 0}});
  EligeJugada(juego);
  EXPECT_EQ(juego.con.DoblesOrdenados[1], 2);
  EXPECT_EQ(juego.con.NumFallos, 42);

  DaMano(4, {{2, 2}, {2, 0}, {2, 1}, {2, 3}, {2, 4}, {4, 3}, {4, 1}});
  EligeJugada(juego);
  EXPECT_EQ(juego.con.NumFallos, 2);
}

TEST_F(EleccionDeSalida, LaPrimeraManoSaleConLaFichaFijadaEnElReparto) {
  auto& p = juego.partida;
  DaMano(4, {{6, 6}, {3, 1}, {5, 2}});
  p.NumMano = 1;
  p.FichaSalidaA = 6;
  p.FichaSalidaB = 6;
  p.OpcionElegida = 17;
  EligeJugada(juego);
  EXPECT_EQ(CodigoEnviado(), 900);
  EXPECT_EQ(p.PaloUnion, 6);
  EXPECT_EQ(p.PaloLibre, 6);
  EXPECT_EQ(p.ExtremoJugada, 1);
  EXPECT_EQ(juego.con.NumOpciones, 1);
  EXPECT_EQ(p.OpcionElegida, 17);
  EXPECT_EQ(ui.Cuenta("IndicaPensada"), 0);
}

TEST_F(EleccionDeSalida, EligiendoEnCadaJuegoLaPrimeraManoTambienEsLibre) {
  auto& p = juego.partida;
  DaMano(4, {{3, 3}, {3, 1}, {6, 5}, {6, 4}, {5, 2}, {4, 0}, {2, 0}});
  p.NumMano = 1;
  juego.cfg.TurnoSalida = 2;
  EligeJugada(juego);
  EXPECT_EQ(CodigoEnviado(), 902);
  EXPECT_EQ(juego.con.NumOpciones, 99);

  juego.cfg.TurnoSalida = 1;
  juego.cfg.PrimeraMano = 2;
  EligeJugada(juego);
  EXPECT_EQ(CodigoEnviado(), 902);
}

}  // namespace
}  // namespace quirvano
