// The scoreboard's pages: which hands they hold, the paging buttons, and the
// texts of the pairs' page and of the individual report.

#include <gtest/gtest.h>

#include "engine/final_mano.h"
#include "records/informe_marcador.h"
#include "records/trazos_de_prueba.h"
#include "support/interfaz_grabadora.h"
#include "support/reloj_falso.h"

namespace quirvano::prueba {
namespace {

using Fila = std::map<int, std::string>;

// Fixture giving four named, active seats and a score sheet holding only its slot 0, so the
// helpers below place hand n at index n.
class InformeMarcador : public ::testing::Test {
 protected:
  InterfazGrabadora ui;
  RelojFalso reloj;
  // Declared after ui and reloj so that both exist when juego is built from them.
  Juego juego{ui, reloj};
  Partida& p = juego.partida;

  void SetUp() override {
    for (int j = 1; j <= 4; ++j) {
      juego.cfg.NombreJugador[j] = "Jugador" + std::to_string(j);
      juego.cfg.EstadoJugador[j] = 1;
    }
    // Slot 0 is a placeholder: the helpers set NumMano to size minus 1, so after one hand NumMano
    // is 1.
    p.Anotaciones.assign(1, Anotacion{});
  }

  // A finished hand of pairs play: points and tens of each side.
  void ManoParejas(const std::string& sale, int16_t nosotros, int16_t ellos) {
    Anotacion a;
    a.Sale = sale;
    a.PuntosNosotros = nosotros;
    // Tens come from HallaDecenas, the same rule the scoring uses, so the expected tens texts
    // depend on it.
    a.DecenasNosotros = HallaDecenas(nosotros);
    a.PuntosEllos = ellos;
    a.DecenasEllos = HallaDecenas(ellos);
    p.Anotaciones.push_back(a);
    p.NumMano = static_cast<int16_t>(p.Anotaciones.size() - 1);
  }
  void ManoIndividual(const std::string& sale, std::array<int16_t, 5> puntos) {
    Anotacion a;
    a.Sale = sale;
    for (int j = 1; j <= 4; ++j) {
      a.PuntosJugador[j] = puntos[j];
      a.DecenasJugador[j] = HallaDecenas(puntos[j]);
    }
    p.Anotaciones.push_back(a);
    p.NumMano = static_cast<int16_t>(p.Anotaciones.size() - 1);
  }
};

// Pages hold 18 hands and start at 1, 19, 37; the window opens on the page holding the last
// counted hand.
TEST_F(InformeMarcador, LaVentanaAbreEnLaUltimaPaginaSinPasarDeLasManosAnotadas) {
  struct Caso {
    int16_t numMano;
    bool manoEnCurso;
    int anotadas;
    int16_t manos, primeraUltima, ultimaMano;
  };
  // Fields: NumMano, whether a hand is in progress, recorded hands, then the expected hand count,
  // first hand of the last page, and last hand shown. A hand in progress is not counted: with 20
  // in progress the count is 19. The count is capped by the recorded hands: 50 with 20 recorded
  // gives 20. With no hands the page still starts at 1 but ends at 0.
  const Caso casos[] = {
      {0, false, 0, 0, 1, 0},     {1, true, 1, 0, 1, 0},      {18, false, 18, 18, 1, 18},
      {19, false, 19, 19, 19, 19}, {20, true, 20, 19, 19, 19}, {37, false, 37, 37, 37, 37},
      // A hand count beyond the recorded hands never reaches past them.
      {50, false, 20, 20, 19, 20}, {5, false, 0, 0, 1, 0}};
  for (const auto& c : casos) {
    SCOPED_TRACE(testing::Message() << c.numMano << " " << c.manoEnCurso << " " << c.anotadas);
    // One extra entry for the placeholder slot 0.
    p.Anotaciones.assign(static_cast<std::size_t>(c.anotadas) + 1, Anotacion{});
    p.NumMano = c.numMano;
    p.ManoEnCurso = c.manoEnCurso ? Cierto : Falso;
    const PaginacionMarcador pag = IniciaPaginacion(juego);
    EXPECT_EQ(pag.ManosMarcador, c.manos);
    EXPECT_EQ(pag.PrimeraManoUltimaPagina, c.primeraUltima);
    EXPECT_EQ(pag.PrimeraManoPagina, c.primeraUltima);
    EXPECT_EQ(pag.UltimaManoPagina, c.ultimaMano);
  }
}

// The points probe the button strip's edges: y of 0 or 25 hits no button, and x 27 falls in the
// gap between buttons 1 and 2.
TEST_F(InformeMarcador, BotonesDePaginaYSusLimites) {
  EXPECT_EQ(BotonPaginaEn(1, 1), 1);
  EXPECT_EQ(BotonPaginaEn(24, 24), 1);
  EXPECT_EQ(BotonPaginaEn(27, 10), 0);
  EXPECT_EQ(BotonPaginaEn(30, 10), 2);
  EXPECT_EQ(BotonPaginaEn(59, 12), 3);
  EXPECT_EQ(BotonPaginaEn(111, 24), 4);
  EXPECT_EQ(BotonPaginaEn(50, 0), 0);
  EXPECT_EQ(BotonPaginaEn(50, 25), 0);

  // Forty hands: pages start at 1, 19 and 37, and the window opens on the third.
  p.Anotaciones.assign(41, Anotacion{});
  p.NumMano = 40;
  PaginacionMarcador pag = IniciaPaginacion(juego);
  ASSERT_EQ(pag.PrimeraManoPagina, 37);
  EXPECT_TRUE(BotonPaginaHabilitado(pag, 1));
  EXPECT_TRUE(BotonPaginaHabilitado(pag, 2));
  // On the last page the buttons that go forward are disabled; PasaPagina then returns false and
  // moves nothing.
  EXPECT_FALSE(BotonPaginaHabilitado(pag, 3));
  // Button 4 jumps to the last page, 3 goes forward one, 2 goes back one and 1 jumps to the first.
  EXPECT_FALSE(PasaPagina(pag, 4));
  EXPECT_TRUE(PasaPagina(pag, 2));
  EXPECT_EQ(pag.PrimeraManoPagina, 19);
  EXPECT_EQ(pag.UltimaManoPagina, 36);
  EXPECT_TRUE(PasaPagina(pag, 1));
  EXPECT_EQ(pag.PrimeraManoPagina, 1);
  EXPECT_FALSE(PasaPagina(pag, 2));  // never before the first page
  EXPECT_TRUE(PasaPagina(pag, 3));
  EXPECT_EQ(pag.PrimeraManoPagina, 19);
  EXPECT_TRUE(PasaPagina(pag, 4));
  EXPECT_EQ(pag.PrimeraManoPagina, 37);
  EXPECT_EQ(pag.UltimaManoPagina, 40);
  EXPECT_EQ(ConsejoBotonPagina(2), " Retroceder una página ");
}

TEST_F(InformeMarcador, PaginaDeParejasPorDecenasYPorUnidades) {
  ManoParejas("Jugador1", 0, 23);
  // A row is drawn only when some side scored, so hand 3 takes the second row, 15 pixels below the
  // first.
  ManoParejas("Jugador2", 0, 0);  // nobody scored: no row
  ManoParejas("Jugador3", 41, 0);
  // Totals must be summed before a page is composed; the call is repeated after the system changes
  // so the totals follow it.
  SumaTantos(juego);

  // System 1 shows points, a dash and the tens; system 2 shows the points alone, in a different
  // column.
  juego.cfg.SistemaAnotacion = 1;
  const Trazos decenas = ComponePaginaParejas(juego, IniciaPaginacion(juego));
  EXPECT_EQ(TextosFila(decenas, 83),
            (Fila{{26, "  1"}, {59, "Jugador1    "}, {221, " 23"}, {246, "-"}, {253, "  3"}}));
  EXPECT_EQ(TextosFila(decenas, 98),
            (Fila{{26, "  3"}, {59, "Jugador3    "}, {142, " 41"}, {166, "-"}, {173, "  5"}}));
  // Totals in tens under the points column, below a rule.
  EXPECT_TRUE(HayLinea(decenas, 140, 112, 275, 112));
  EXPECT_EQ(TextosFila(decenas, 114), (Fila{{158, "  5"}, {236, "  3"}}));

  juego.cfg.SistemaAnotacion = 2;
  SumaTantos(juego);
  const Trazos unidades = ComponePaginaParejas(juego, IniciaPaginacion(juego));
  EXPECT_EQ(TextosFila(unidades, 83), (Fila{{26, "  1"}, {59, "Jugador1    "}, {236, " 23"}}));
  EXPECT_EQ(TextosFila(unidades, 114), (Fila{{158, " 41"}, {236, " 23"}}));
}

TEST_F(InformeMarcador, DiecinueveManosDejanLaManoDiecinueveSolaConLosTotales) {
  for (int i = 1; i <= 19; ++i) ManoParejas("Jugador4", static_cast<int16_t>(i), 0);
  juego.cfg.SistemaAnotacion = 2;
  SumaTantos(juego);
  PaginacionMarcador pag = IniciaPaginacion(juego);
  const Trazos ultima = ComponePaginaParejas(juego, pag);
  // A two-digit hand number starts 4 pixels further left than a one-digit one.
  EXPECT_EQ(TextosFila(ultima, 83), (Fila{{22, " 19"}, {59, "Jugador4    "}, {158, " 19"}}));
  // The totals row sits 16 pixels under the last hand row.
  EXPECT_EQ(TextosFila(ultima, 99), (Fila{{158, "190"}, {236, "  0"}}));
  ASSERT_TRUE(PasaPagina(pag, 1));
  const Trazos primera = ComponePaginaParejas(juego, pag);
  // The 18th row of a full page lies 17 steps of 15 pixels below the first.
  EXPECT_EQ(TextosFila(primera, 83 + 15 * 17).at(22), " 18");
  // No totals away from the last page.
  EXPECT_EQ(CuentaTrazos(primera, TipoTrazo::Linea), 0);
  // Each row here has three texts: the hand number, the opener and the one side's points.
  EXPECT_EQ(CuentaTrazos(primera, TipoTrazo::Texto), 18 * 3);
}

// With no hands no button is enabled and the pairs' page draws nothing.
TEST_F(InformeMarcador, SinManosLaPaginaNoTieneFilasNiTotales) {
  const PaginacionMarcador pag = IniciaPaginacion(juego);
  for (int b = 1; b <= 4; ++b) EXPECT_FALSE(BotonPaginaHabilitado(pag, b));
  EXPECT_TRUE(ComponePaginaParejas(juego, pag).empty());
  juego.cfg.ModoJuego = 2;
  const Trazos informe = ComponeInformeIndividual(juego, pag);
  // Head and ruling only: no line under the head without a hand.
  EXPECT_FALSE(HayLinea(informe, 25, 55, 414, 55));
  EXPECT_TRUE(HayLinea(informe, 25, 58, 414, 58));
}

TEST_F(InformeMarcador, InformeIndividualDeTresJugadores) {
  juego.cfg.ModoJuego = 2;
  juego.cfg.TantosPartida = 100;
  // Status 2 removes seat 2 from the report, so seats 1, 3 and 4 take the first three columns.
  juego.cfg.EstadoJugador[2] = 2;
  // The blanks around the name are not shown in the heading or in the opener column.
  juego.cfg.NombreJugador[3] = " Eva ";
  ManoIndividual("Jugador1", {0, 12, 0, 0, 0});
  ManoIndividual("Eva", {0, 0, 0, 0, 0});
  ManoIndividual("Jugador4", {0, 0, 0, 7, 30});
  juego.cfg.SistemaAnotacion = 1;
  SumaTantos(juego);
  const Trazos t = ComponeInformeIndividual(juego, IniciaPaginacion(juego));
  EXPECT_EQ(TextosFila(t, 2), (Fila{{150, "Informe de puntuación"}}));
  EXPECT_EQ(TextosFila(t, 19), (Fila{{157, "Partida a 100 puntos"}}));
  EXPECT_EQ(TextosFila(t, 40), (Fila{{32, "Mano   Sale    Jugador1  Eva       Jugador4  "}}));
  // Seats 1, 3 and 4 fill the first three player columns.
  EXPECT_EQ(TextosFila(t, 56),
            (Fila{{31, "  1"}, {67, "Jugador1    "}, {141, " 12"}, {164, "-"}, {173, "  2"}}));
  EXPECT_EQ(TextosFila(t, 71), (Fila{{31, "  2"}, {67, "Eva         "}}));
  EXPECT_EQ(TextosFila(t, 86), (Fila{{31, "  3"},
                                     {67, "Jugador4    "},
                                     {211, "  7"},
                                     {234, "-"},
                                     {243, "  1"},
                                     {281, " 30"},
                                     {304, "-"},
                                     {313, "  3"}}));
  EXPECT_EQ(TextosFila(t, 103), (Fila{{156, "  2"}, {226, "  1"}, {296, "  3"}}));
  const int b = 103 + 17;
  EXPECT_TRUE(HayLinea(t, 25, b, 414, b));
  // The rule above the totals starts at the first points column; the one below them spans the full
  // width.
  EXPECT_TRUE(HayLinea(t, 132, b - 16, 414, b - 16));
  EXPECT_TRUE(HayLinea(t, 342, 39, 342, b));  // unused columns keep their lines
}

}  // namespace
}  // namespace quirvano::prueba
