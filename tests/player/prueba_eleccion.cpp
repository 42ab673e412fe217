#include <gtest/gtest.h>

#include <vector>

#include "player/eleccion.h"
#include "player/mesa_prueba.h"

namespace quirvano {
namespace {

class EleccionDeJugada : public prueba::MesaPrueba {
 protected:
  void SetUp() override {
    MesaPrueba::SetUp();
    juego.partida.NumJugada = 6;
    juego.partida.JugadorSalida = 1;
    juego.partida.FichasEnMano = {0, 5, 5, 5, 0};
    AnotaMovimiento(1, 1, 6, 6, 1);
  }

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
};

TEST_F(EleccionDeJugada, ListaDeOpcionesSegunLosExtremos) {
  using V = std::vector<prueba::Par>;
  struct Caso {
    const char* nombre;
    int16_t extremo1, extremo2;
    V mano;
    V opciones;
  };
  const Caso casos[] = {
      {"sin ficha que case", 6, 6, {{1, 0}, {2, 3}}, {}},
      {"mesa vacia fuera de la salida", Ninguno, Ninguno, {{1, 0}, {2, 3}}, {}},
      {"una por extremo", 1, 2, {{1, 0}, {3, 2}, {4, 4}}, {{1, 0}, {2, 3}}},
      {"un doble da una fila", 4, 2, {{4, 4}, {5, 6}}, {{4, 4}}},
      {"ambos extremos iguales", 3, 3, {{5, 3}, {3, 3}}, {{3, 5}, {3, 3}}},
      {"mixta que casa en los dos", 1, 2, {{2, 1}, {5, 5}}, {{2, 1}, {1, 2}}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    PonExtremos(c.extremo1, c.extremo2);
    DaMano(4, {});
    for (std::size_t h = 0; h < c.mano.size(); ++h)
      juego.partida.FichasJugador[4][h + 1] = {0, c.mano[h].first, c.mano[h].second, EnMano};
    juego.partida.HuecosMano[4] = juego.partida.FichasEnMano[4] =
        static_cast<int16_t>(c.mano.size());
    EligeJugada(juego);
    EXPECT_EQ(Opciones(), c.opciones);
  }
}

TEST_F(EleccionDeJugada, LasFichasJugadasNoSonOpciones) {
  PonExtremos(1, 2);
  DaMano(4, {{1, 0}, {2, 5}, {4, 4}});
  juego.partida.FichasJugador[4][1][CampoEstado] = FichaJugada;
  juego.partida.FichasEnMano[4] = 2;
  EligeJugada(juego);
  EXPECT_EQ(Opciones(), (std::vector<prueba::Par>{{2, 5}}));
}

TEST_F(EleccionDeJugada, LaUltimaFichaQueCaseEnAmbosExtremosEsUnaSolaOpcion) {
  PonExtremos(1, 2);
  DaMano(4, {{2, 1}});
  EligeJugada(juego);
  EXPECT_EQ(Opciones(), (std::vector<prueba::Par>{{2, 1}}));
  EXPECT_EQ(juego.partida.PaloUnion, 2);
  EXPECT_EQ(juego.partida.PaloLibre, 1);
  EXPECT_EQ(juego.partida.ExtremoJugada, 2);
  EXPECT_EQ(juego.con.HuboEleccion, 0);
}

TEST_F(EleccionDeJugada, SinOpcionPasaYConservaLaJugadaAnterior) {
  auto& p = juego.partida;
  TutorActivo(4);
  PonExtremos(6, 6);
  DaMano(4, {{1, 0}, {2, 3}});
  p.PaloUnion = 2;
  p.PaloLibre = 5;
  p.OpcionElegida = 3;
  juego.con.HuboEleccion = Cierto;
  juego.analisis.TextoAnalisis = "texto de otro turno";
  EligeJugada(juego);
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
  PonExtremos(1, 2);
  DaMano(4, {{1, 0}, {3, 5}});
  EligeJugada(juego);
  EXPECT_EQ(juego.con.HuboEleccion, 0);
  EXPECT_EQ(ui.Cuenta("IndicaPensada"), 0);

  DaMano(4, {{1, 0}, {3, 2}});
  EligeJugada(juego);
  EXPECT_EQ(juego.con.HuboEleccion, Cierto);
  EXPECT_EQ(ui.Cuenta("IndicaPensada"), 1);

  juego.partida.ApagandoGrabadora = Cierto;
  EligeJugada(juego);
  EXPECT_EQ(juego.con.HuboEleccion, Cierto);
  EXPECT_EQ(ui.Cuenta("IndicaPensada"), 1);
}

TEST_F(EleccionDeJugada, RemarcasDeCadaOpcionEnOrden) {
  TutorActivo(4);
  PonExtremos(1, 2);
  DaMano(4, {{1, 0}, {3, 2}, {6, 6}});
  EligeJugada(juego);
  // The general rules that fire send their remarks after the option's frame.
  EXPECT_EQ(Codigos(), (std::vector<int16_t>{300, 301, 401, 442, 300, 301, 401, 442}));
}

TEST_F(EleccionDeJugada, AmbosExtremosIgualesSeJuegaEnElSegundo) {
  PonExtremos(3, 3);
  DaMano(4, {{5, 3}, {6, 6}});
  EligeJugada(juego);
  ASSERT_EQ(juego.con.NumOpciones, 1);
  EXPECT_EQ(juego.con.ExtremoOpcion, 1);
  EXPECT_EQ(juego.partida.PaloUnion, 3);
  EXPECT_EQ(juego.partida.PaloLibre, 5);
  EXPECT_EQ(juego.partida.ExtremoJugada, 2);
}

TEST_F(EleccionDeJugada, ColumnaUnoFichasPropiasContraLasNoVistas) {
  // Face-up suits 0 (one held, six unseen) and 5 (three held, four unseen).
  PonExtremos(1, 2);
  DaMano(4, {{1, 0}, {2, 5}, {5, 5}, {5, 6}});
  juego.cfg.CaracterJugador[4] = 3;
  juego.partida.FichasEnMano[2] = 9;  // the seat on turn leads his side: weight 2
  EligeJugada(juego);
  const auto& v = juego.con.ValoracionOpciones;
  EXPECT_EQ(v[1][1], (1 - 6) * 3 * 2);
  EXPECT_EQ(v[2][1], (3 - 4) * 3 * 2);
  EXPECT_EQ(juego.partida.OpcionElegida, 2);
  EXPECT_EQ(juego.partida.PaloUnion, 2);
  EXPECT_EQ(juego.partida.PaloLibre, 5);
  EXPECT_EQ(juego.partida.ExtremoJugada, 2);

  // When the partner leads, the seat's own terms are not doubled.
  juego.partida.FichasEnMano[2] = 2;
  EligeJugada(juego);
  EXPECT_EQ(juego.con.ManoPareja, 2);
  EXPECT_EQ(v[1][1], -15);
}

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
};

TEST_F(MejorOpcion, DesempatesPorPuntosYPorFila) {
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

TEST_F(MejorOpcion, UnTerminoQueDesbordariaLos16BitsSeSalta) {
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
  p.JugadorSalida = 4;
  AnotaMovimiento(1, 4, 5, 3, 1);
  const auto tabla = [&] {
    Filas({{{5, 1}, {{1, 1}}}, {{3, 2}, {{1, 1}}}, {{2, 0}, {{1, 4}}}});
  };
  tabla();
  EligeMejorOpcion(juego);
  EXPECT_EQ(p.OpcionElegida, 3);
  EXPECT_EQ(juego.con.ValoracionOpciones[3][234], 1);

  // From move 10 on it is no longer marked.
  p.NumJugada = 10;
  tabla();
  EligeMejorOpcion(juego);
  EXPECT_EQ(juego.con.ValoracionOpciones[3][234], 0);

  // Nor when another seat opened the hand.
  p.NumJugada = 6;
  p.JugadorSalida = 1;
  tabla();
  EligeMejorOpcion(juego);
  EXPECT_EQ(juego.con.ValoracionOpciones[3][234], 0);
}

TEST_F(EleccionDeJugada, LaSugerenciaJuegaANivelCienYDevuelveElNivel) {
  auto& p = juego.partida;
  juego.cfg.NivelJugador[4] = 30;
  juego.cfg.ControlJugador[4] = 1;
  PonExtremos(1, 2);
  DaMano(4, {{1, 0}, {3, 2}});
  EligeJugada(juego);
  // (100 - 30) / 4 + 16 - 4 x 2 = 25.5, rounded to the even 26.
  EXPECT_EQ(juego.con.MargenCierre, 26);

  p.PideSugerencia = Cierto;
  EligeJugada(juego);
  EXPECT_EQ(juego.con.MargenCierre, 8);
  EXPECT_EQ(juego.cfg.NivelJugador[4], 30);

  // Also when there is nothing to play.
  PonExtremos(6, 6);
  EligeJugada(juego);
  EXPECT_EQ(juego.cfg.NivelJugador[4], 30);
  EXPECT_EQ(p.ExtremoJugada, 9);
}

}  // namespace
}  // namespace quirvano
