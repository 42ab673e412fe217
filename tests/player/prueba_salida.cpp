#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "player/eleccion.h"
#include "player/mano_jugada.h"

namespace quirvano {
namespace {

// Seat 4 opens a later hand of a partnership match, dealt in full; with the
// other hands unseen, the strength of each suit follows his own count of it
// (equal counts: the higher suit first).
class EleccionDeSalida : public prueba::ManoJugada {
 protected:
  // Deals seat 4 `mano` and the other seats the rest in tile order; with
  // more than seven tiles, seat 1 is his only rival and the rest is the
  // boneyard. Seat 4 opens.
  void ReparteA4(const std::vector<prueba::Par>& mano, int16_t numMano = 2) {
    SetUp();
    std::array<bool, 29> dada{};
    for (const auto& [a, b] : mano) dada[HallaNumeroFicha(a, b)] = true;
    Mano resto;
    for (int16_t f = 1; f <= 28; ++f)
      if (!dada[f]) resto.emplace_back(HallaPaloMayor(f), HallaPaloMenor(f));
    const auto n = static_cast<std::ptrdiff_t>(mano.size());
    const Mano cuatro(mano.begin(), mano.end());
    if (n > 7) {
      juego.cfg.FichasPorJugador = static_cast<int16_t>(n);
      Reparte(4, Mano(resto.begin(), resto.begin() + n), {}, {}, cuatro, Mano(resto.begin() + n, resto.end()));
    } else {
      ManoTutor::Reparte(Mano(resto.begin(), resto.begin() + 7), Mano(resto.begin() + 7, resto.begin() + 14),
                         Mano(resto.begin() + 14, resto.end()), cuatro, 4, 50, numMano);
    }
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(juego.partida.JugadorTurno, 4);
    ASSERT_EQ(juego.partida.NumJugada, 1);
    ui.grabar = true;
    ui.registro.clear();
  }

  // The opening's remark; without partners the tutor says nothing.
  int16_t CodigoEnviado() const {
    int16_t codigo = 0;
    int enviados = 0;
    for (const auto& k : juego.analisis.Comentarios) {
      if (k.Seccion != SeccionTutor::Salida) continue;
      codigo = k.Codigo;
      ++enviados;
    }
    EXPECT_EQ(enviados, juego.cfg.ModoJuego == 1 ? 1 : 0);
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
      // Eight tiles, two players: the strong second suit (6) is not joined to
      // the 1s in this hand, so the 1s go out with the strongest suit that is
      // (4), the play of 906, unsaid without partners.
      {{{1, 1}, {1, 0}, {1, 2}, {1, 3}, {1, 4}, {6, 5}, {6, 4}, {6, 3}}, 2, 0, {1, 4}},
      // Several doubles, the strongest one alone: the fallback, sent as 907.
      {{{6, 6}, {0, 0}, {5, 4}, {5, 3}, {4, 3}, {2, 1}, {3, 2}}, 2, 907, {5, 3}},
      {{{3, 3}, {3, 0}, {3, 1}, {3, 2}, {3, 4}, {4, 4}, {4, 5}}, 2, 908, {4, 4}},
      {{{3, 3}, {3, 0}, {3, 1}, {3, 2}, {3, 4}, {6, 6}, {4, 0}}, 2, 909, {3, 4}},
      {{{3, 3}, {3, 0}, {3, 1}, {3, 2}, {3, 4}, {6, 6}, {5, 5}}, 2, 910, {3, 3}},
      // Equal counts: the highest double; different counts: the stronger suit's.
      {{{2, 2}, {2, 1}, {2, 0}, {5, 5}, {5, 4}, {5, 3}, {6, 4}}, 2, 911, {5, 5}},
      {{{2, 2}, {2, 1}, {2, 0}, {2, 6}, {5, 5}, {5, 4}, {5, 3}}, 2, 912, {2, 2}},
      {{{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}}, 2, 913, {6, 6}},
      // Seven doubles among nine tiles, two players: still 6/6, the play of 913.
      {{{0, 0}, {1, 1}, {6, 6}, {6, 5}, {3, 3}, {4, 4}, {5, 5}, {2, 2}, {1, 0}}, 2, 0, {6, 6}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(testing::Message() << c.codigo << " " << c.mano.size());
    ReparteA4(c.mano);
    ASSERT_FALSE(HasFatalFailure());
    auto& p = juego.partida;
    juego.cfg.CaracterJugador[4] = c.caracter;
    Piensa(50);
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
  ReparteA4({{2, 2}, {2, 1}, {2, 0}, {2, 6}, {5, 5}, {5, 4}, {0, 0}});
  Piensa(50);
  EXPECT_EQ(juego.con.DoblesOrdenados[1], 2);
  EXPECT_EQ(juego.con.DoblesOrdenados[2], 5);
  EXPECT_EQ(juego.con.DoblesOrdenados[3], 0);

  // Without doubles neither the doubles nor the voids are rewritten: what a
  // hand before left in them is set by hand to see it left alone.
  ReparteA4({{6, 5}, {6, 4}, {5, 4}, {3, 2}, {3, 1}, {2, 1}, {1, 0}});
  juego.con.DoblesOrdenados[1] = 2;
  juego.con.NumFallos = 42;
  Piensa(50);
  EXPECT_EQ(juego.con.DoblesOrdenados[1], 2);
  EXPECT_EQ(juego.con.NumFallos, 42);

  ReparteA4({{2, 2}, {2, 0}, {2, 1}, {2, 3}, {2, 4}, {4, 3}, {4, 1}});
  Piensa(50);
  EXPECT_EQ(juego.con.NumFallos, 2);
}

// The match's first hand opens with the 6/6 the deal fixes: seat 4 holds it.
// The row chosen is left as it was, set by hand to see it.
TEST_F(EleccionDeSalida, LaPrimeraManoSaleConLaFichaFijadaEnElReparto) {
  ReparteA4({{6, 6}, {3, 1}, {5, 2}, {4, 0}, {1, 1}, {5, 0}, {2, 1}}, 1);
  auto& p = juego.partida;
  ASSERT_EQ(p.FichaSalidaA, 6);
  ASSERT_EQ(p.FichaSalidaB, 6);
  p.OpcionElegida = 17;
  Piensa(50);
  EXPECT_EQ(CodigoEnviado(), 900);
  EXPECT_EQ(p.PaloUnion, 6);
  EXPECT_EQ(p.PaloLibre, 6);
  EXPECT_EQ(p.ExtremoJugada, 1);
  EXPECT_EQ(juego.con.NumOpciones, 1);
  EXPECT_EQ(p.OpcionElegida, 17);
  EXPECT_EQ(ui.Cuenta("IndicaPensada"), 0);
}

// When the opener of the first hand is chosen in each game, or drawn at
// random, he opens as he likes. The fixture deals only the first hand that
// the 6/6 opens, so the rules and the hand's number are set by hand on a
// deal seat 4 opens.
TEST_F(EleccionDeSalida, EligiendoEnCadaJuegoLaPrimeraManoTambienEsLibre) {
  ReparteA4({{3, 3}, {3, 1}, {6, 5}, {6, 4}, {5, 2}, {4, 0}, {2, 0}});
  auto& p = juego.partida;
  p.NumMano = 1;
  juego.cfg.TurnoSalida = 2;
  Piensa(50);
  EXPECT_EQ(CodigoEnviado(), 902);
  EXPECT_EQ(juego.con.NumOpciones, 99);

  juego.cfg.TurnoSalida = 1;
  juego.cfg.PrimeraMano = 2;
  Piensa(50);
  EXPECT_EQ(CodigoEnviado(), 902);
}

}  // namespace
}  // namespace quirvano
