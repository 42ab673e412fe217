#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "engine/fichas.h"
#include "engine/movimiento.h"
#include "render/geometria_cadena.h"
#include "support/interfaz_grabadora.h"
#include "support/mesa_800x600.h"
#include "support/reloj_falso.h"

namespace quirvano {
namespace {

struct Rectangulo {
  int x, y, ancho, alto, lado;
};

class GeometriaCadena : public ::testing::Test {
 protected:
  prueba::InterfazGrabadora ui;
  prueba::RelojFalso reloj;
  Juego juego{ui, reloj};
  Partida& p = juego.partida;

  void SetUp() override {
    ui.grabar = false;
    prueba::PonMesa800x600(juego);
    for (int j = 1; j <= 4; ++j) juego.cfg.EstadoJugador[j] = 1;
    juego.cfg.IndicadorPensada = Falso;
  }

  void EmpiezaMano(int16_t salida) { prueba::EmpiezaCadena(juego, salida); }

  // Lays a tile on an end through the geometry alone, recording what the
  // next tiles of that end read, as the move execution does.
  Rectangulo Coloca(int16_t extremo, bool doble) {
    p.ExtremoJugada = extremo;
    p.EsDoble = doble ? Cierto : Falso;
    SituaFichaEnCadena(juego);
    if (p.NumJugada >= static_cast<int>(p.Jugadas.size())) p.Jugadas.resize(p.Jugadas.size() + 10);
    auto& r = p.Jugadas[p.NumJugada];
    r[6] = extremo;
    r[8] = p.NuevaFichaX;
    r[9] = p.NuevaFichaY;
    r[10] = p.AnchoNuevaFicha;
    r[11] = p.AltoNuevaFicha;
    r[12] = p.LadoNuevaFicha;
    r[21] = p.DobleCruzado;
    p.ExtremoX[extremo] = p.PuntoX;
    p.ExtremoY[extremo] = p.PuntoY;
    ++p.NumJugada;
    return {p.NuevaFichaX, p.NuevaFichaY, p.AnchoNuevaFicha, p.AltoNuevaFicha, p.LadoNuevaFicha};
  }
};

TEST_F(GeometriaCadena, InicioDeLaCadenaEnMesaDe800x600) {
  struct Caso {
    int16_t salida;
    std::array<int16_t, 3> direccion, x;
    std::array<int16_t, 5> limite1, limite2;
  };
  // Y0 = 261.5 rounded to the even neighbour; X0 = 355 - 20.
  const Caso casos[] = {
      {1, {0, 3, 1}, {0, 355, 358}, {0, 146, 419, 563, 425}, {0, 146, 146, 563, 145}},
      {3, {0, 3, 1}, {0, 355, 358}, {0, 146, 419, 563, 425}, {0, 146, 146, 563, 145}},
      {2, {0, 4, 2}, {0, 335, 335}, {0, 146, 146, 218, 425}, {0, 492, 146, 563, 425}},
      {4, {0, 4, 2}, {0, 335, 335}, {0, 146, 146, 218, 425}, {0, 492, 146, 563, 425}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.salida);
    p.EsperandoExtremo = Cierto;
    EmpiezaMano(c.salida);
    EXPECT_EQ(p.DireccionExtremo[1], c.direccion[1]);
    EXPECT_EQ(p.DireccionExtremo[2], c.direccion[2]);
    EXPECT_EQ(p.ExtremoX[1], c.x[1]);
    EXPECT_EQ(p.ExtremoX[2], c.x[2]);
    EXPECT_EQ(p.ExtremoY[1], 262);
    EXPECT_EQ(p.ExtremoY[2], 262);
    EXPECT_EQ(p.LimiteGiro[1], c.limite1);
    EXPECT_EQ(p.LimiteGiro[2], c.limite2);
    EXPECT_EQ(p.EsperandoExtremo, Falso);
  }
}

TEST_F(GeometriaCadena, BrazosHorizontalesYPrimeraEsquina) {
  EmpiezaMano(1);
  const Rectangulo salida = Coloca(1, false);
  EXPECT_EQ(salida.x, 356);
  EXPECT_EQ(salida.y, 262);
  // End 2's first tile overlaps the opening by 2 pixels at the centre line.
  const Rectangulo izquierda = Coloca(2, false);
  EXPECT_EQ(izquierda.x, 355 - 74);
  EXPECT_EQ(izquierda.x + izquierda.ancho - 1, 355 + 2);
  EXPECT_EQ(izquierda.lado, 2);
  EXPECT_EQ(p.DibujoNuevaFicha, 395);

  const int esperadas[] = {433, 510};
  for (int x : esperadas) {
    const Rectangulo r = Coloca(1, false);
    EXPECT_EQ(r.x, x);
    EXPECT_EQ(r.y, 262);
    EXPECT_EQ(r.lado, 1);
    EXPECT_EQ(p.DibujoNuevaFicha, 474);
    EXPECT_EQ(p.MitadUnionX, x + 4);
    EXPECT_EQ(p.MitadLibreX, x + 4 + 37);
  }
  EXPECT_EQ(p.ExtremoX[1], 586);
  // 586 is past 563 by less than 40: the room case turns down.
  const Rectangulo esquina = Coloca(1, false);
  EXPECT_EQ(esquina.x, 587);
  EXPECT_EQ(esquina.y, 262);
  EXPECT_EQ(esquina.ancho, 40);
  EXPECT_EQ(esquina.alto, 77);
  EXPECT_EQ(p.DireccionExtremo[1], 4);
  EXPECT_EQ(p.FichaVertical, 1);
  EXPECT_EQ(p.DibujoNuevaFicha, 352);
  EXPECT_EQ(p.PuntoY, 262 + 77 - 1);
}

TEST_F(GeometriaCadena, DobleDeSalidaSeColocaCruzado) {
  EmpiezaMano(3);
  Rectangulo r = Coloca(1, true);
  EXPECT_EQ(r.x, 356);
  EXPECT_EQ(r.y, 262 - 18);
  EXPECT_EQ(r.ancho, 40);
  EXPECT_EQ(r.alto, 77);
  EXPECT_EQ(p.PuntoX, 356 + 40 - 1);

  EmpiezaMano(2);
  r = Coloca(1, true);
  EXPECT_EQ(r.x, 355 - 38);
  EXPECT_EQ(r.y, 263);
  EXPECT_EQ(r.ancho, 77);
  EXPECT_EQ(r.alto, 40);
  EXPECT_EQ(p.PuntoY, 263 + 40 - 1);
}

TEST_F(GeometriaCadena, RectanguloYMitadesPorDireccion) {
  struct Caso {
    int16_t direccion;
    bool cruzada;
    int16_t x, y;  // work point
    Rectangulo rect;
    int16_t dibujo, unionX, unionY, libreX, libreY, vertical, puntoX, puntoY;
  };
  // Points left of the centre (355) lie on half 2, right of it on half 1.
  const Caso casos[] = {
      {1, false, 300, 100, {223, 100, 77, 40, 2}, 395, 260, 100, 223, 100, 0, 223, 100},
      {1, true, 300, 100, {260, 82, 40, 77, 2}, 310, 260, 82, 260, 119, 1, 260, 100},
      {2, false, 500, 300, {500, 223, 40, 77, 1}, 352, 504, 260, 504, 223, 1, 500, 223},
      {2, true, 500, 300, {482, 260, 77, 40, 1}, 474, 523, 260, 486, 260, 0, 500, 260},
      {3, false, 400, 100, {401, 100, 77, 40, 1}, 474, 405, 100, 442, 100, 0, 477, 100},
      {3, true, 400, 100, {401, 82, 40, 77, 1}, 352, 405, 82, 405, 119, 1, 440, 100},
      {4, false, 100, 200, {100, 201, 40, 77, 2}, 310, 100, 201, 100, 238, 1, 100, 277},
      {4, true, 100, 200, {82, 201, 77, 40, 2}, 395, 119, 201, 82, 201, 0, 100, 240},
  };
  EmpiezaMano(1);
  p.ExtremoJugada = 1;
  p.JugadaPreviaExtremo = 0;
  for (const auto& c : casos) {
    SCOPED_TRACE(testing::Message() << c.direccion << (c.cruzada ? " cruzada" : ""));
    p.DireccionExtremo[1] = c.direccion;
    p.DobleCruzado = c.cruzada ? Cierto : Falso;
    p.PuntoX = c.x;
    p.PuntoY = c.y;
    CalculaRectanguloFicha(juego);
    EXPECT_EQ(p.NuevaFichaX, c.rect.x);
    EXPECT_EQ(p.NuevaFichaY, c.rect.y);
    EXPECT_EQ(p.AnchoNuevaFicha, c.rect.ancho);
    EXPECT_EQ(p.AltoNuevaFicha, c.rect.alto);
    EXPECT_EQ(p.LadoNuevaFicha, c.rect.lado);
    EXPECT_EQ(p.DibujoNuevaFicha, c.dibujo);
    EXPECT_EQ(p.MitadUnionX, c.unionX);
    EXPECT_EQ(p.MitadUnionY, c.unionY);
    EXPECT_EQ(p.MitadLibreX, c.libreX);
    EXPECT_EQ(p.MitadLibreY, c.libreY);
    EXPECT_EQ(p.FichaVertical, c.vertical);
    EXPECT_EQ(p.PuntoX, c.puntoX);
    EXPECT_EQ(p.PuntoY, c.puntoY);
  }
  // A direction outside 1 to 4 changes nothing.
  p.DireccionExtremo[1] = 0;
  p.NuevaFichaX = 7;
  CalculaRectanguloFicha(juego);
  EXPECT_EQ(p.NuevaFichaX, 7);
}

TEST_F(GeometriaCadena, EsquinasPorCaso) {
  enum Previa { Normal, Cruzada };
  struct Caso {
    int16_t direccion;
    Previa previa;
    bool doble;
    int16_t x, y;  // point before the turn; the limit is 300 on every side
    int16_t xTras, yTras;
    Flag cruzadoTras;
  };
  const Caso casos[] = {
      {1, Cruzada, false, 290, 100, 290, 82, Falso},
      {1, Normal, false, 200, 100, 200, 100, Falso},  // tight: 240 < 300
      {1, Normal, false, 280, 100, 240, 140, Falso},
      {1, Normal, true, 280, 100, 240, 159, Falso},
      {2, Cruzada, false, 100, 290, 158, 290, Falso},
      {2, Normal, false, 100, 200, 139, 200, Falso},
      {2, Normal, false, 100, 280, 99, 240, Falso},
      {2, Normal, true, 100, 280, 80, 240, Falso},
      {3, Cruzada, false, 310, 100, 271, 158, Falso},
      {3, Normal, false, 400, 100, 361, 139, Falso},
      {3, Normal, false, 320, 100, 321, 99, Falso},
      {3, Normal, true, 320, 100, 321, 80, Falso},
      {4, Cruzada, false, 100, 310, 82, 271, Falso},
      {4, Normal, false, 100, 400, 100, 360, Falso},
      {4, Normal, false, 100, 320, 140, 321, Falso},
      {4, Normal, true, 100, 320, 159, 321, Falso},
  };
  EmpiezaMano(1);
  for (const auto& c : casos) {
    SCOPED_TRACE(testing::Message() << c.direccion << " previa " << c.previa << " doble " << c.doble
                                    << " x " << c.x << " y " << c.y);
    p.ExtremoJugada = 2;
    p.DireccionExtremo[2] = c.direccion;
    p.LimiteGiro[2] = {0, 300, 300, 300, 300};
    p.Jugadas[1][21] = c.previa == Cruzada ? Cierto : Falso;
    p.JugadaPreviaExtremo = 1;
    p.EsDoble = c.doble ? Cierto : Falso;
    // A crosswise previous tile leaves the flag as it was; the other cases clear it.
    p.DobleCruzado = c.previa == Cruzada ? Falso : p.EsDoble;
    p.PuntoX = c.x;
    p.PuntoY = c.y;
    GiraCadena(juego);
    EXPECT_EQ(p.PuntoX, c.xTras);
    EXPECT_EQ(p.PuntoY, c.yTras);
    EXPECT_EQ(p.DobleCruzado, c.cruzadoTras);
    EXPECT_EQ(p.DireccionExtremo[2], c.direccion == 4 ? 1 : c.direccion + 1);
  }
}

TEST_F(GeometriaCadena, CruceDelCentroCorrigeDosPixeles) {
  // A horizontal start: end 2 runs left, up, then right across the centre
  // line from half 2 onto half 1.
  EmpiezaMano(1);
  Coloca(1, false);
  int cruces = 0;
  for (int i = 0; i < 12 && cruces == 0; ++i) {
    const int16_t direccion = p.DireccionExtremo[2];
    const int16_t puntoX = p.ExtremoX[2];
    const int16_t ladoPrevio = p.Jugadas[HallaJugadaPreviaExtremo(p, 2)][12];
    const Rectangulo r = Coloca(2, false);
    if (p.DireccionPrevia == 3 && direccion == 3 && ladoPrevio == 2 && r.lado == 1) {
      ++cruces;
      EXPECT_EQ(r.x, puntoX + 1 - 2);
      EXPECT_EQ(p.PuntoX, r.x + 77 - 1);
    } else if (direccion == 3) {
      EXPECT_EQ(r.x, puntoX + 1);
    }
  }
  EXPECT_EQ(cruces, 1);
}

// Whether two laid tiles cover common pixels beyond the 2-pixel share where
// the chain crosses the centre line.
bool SeSolapan(const Rectangulo& a, const Rectangulo& b) {
  const int solapeX = std::min(a.x + a.ancho, b.x + b.ancho) - std::max(a.x, b.x);
  const int solapeY = std::min(a.y + a.alto, b.y + b.alto) - std::max(a.y, b.y);
  if (solapeX <= 0 || solapeY <= 0) return false;
  return !(solapeX <= 2 && a.lado != b.lado);
}

// End 2 of a horizontal start winds left, up and right with a crosswise double
// before each corner, so its third leg runs low; a double at the end of that
// leg would send the corner tile down onto end 1's first leg. The corner tile
// turns beside the double instead.
TEST_F(GeometriaCadena, EsquinaQueCaeriaSobreElOtroBrazoGiraJuntoAlDoble) {
  EmpiezaMano(1);
  std::vector<Rectangulo> puestas;
  for (int i = 0; i < 4; ++i) puestas.push_back(Coloca(1, false));
  const bool dobles[] = {false, true, false, false, false, true, false,
                         false, false, false, false, true};
  for (bool doble : dobles) puestas.push_back(Coloca(2, doble));
  ASSERT_EQ(p.DireccionExtremo[2], 3);
  EXPECT_EQ(puestas.back().x, 529);
  EXPECT_EQ(puestas.back().y, 145 - 18);

  const Rectangulo esquina = Coloca(2, false);
  EXPECT_EQ(p.DireccionPrevia, 3);
  EXPECT_EQ(p.DireccionExtremo[2], 4);
  EXPECT_EQ(esquina.x, 569);
  EXPECT_EQ(esquina.y, 145);
  EXPECT_EQ(esquina.ancho, 40);
  EXPECT_EQ(esquina.alto, 77);
  EXPECT_EQ(p.PuntoY, 145 + 77 - 1);
  for (const auto& o : puestas)
    EXPECT_FALSE(SeSolapan(esquina, o)) << "(" << o.x << ", " << o.y << ")";
}

// A long arm of mixed tiles winds inward: its fifth leg, running left again
// between its first and third legs, would reach the column of its second leg
// before the turn limit. It turns up early, and keeps clear of the chain.
TEST_F(GeometriaCadena, QuintoTramoGiraAntesDeLlegarAlSegundo) {
  EmpiezaMano(1);
  std::vector<Rectangulo> puestas{Coloca(1, false)};
  int esquinas = 0;
  while (esquinas < 5) {
    const int16_t puntoX = p.ExtremoX[2];
    const Rectangulo r = Coloca(2, false);
    for (const auto& o : puestas)
      EXPECT_FALSE(SeSolapan(r, o)) << "(" << r.x << ", " << r.y << ") on (" << o.x << ", " << o.y << ")";
    puestas.push_back(r);
    if (p.DireccionPrevia == p.DireccionExtremo[2]) continue;
    ++esquinas;
    if (esquinas < 5) continue;
    // The fifth corner, from the row between the first and third legs, came
    // before the point passed the limit of 146.
    EXPECT_EQ(p.DireccionPrevia, 1);
    EXPECT_EQ(puntoX, 167);
    EXPECT_GT(puntoX, p.LimiteGiro[2][1]);
    EXPECT_EQ(r.x, 127);
    EXPECT_EQ(r.y, 111);
    EXPECT_EQ(r.alto, 77);
  }
}

// Deals the 28 tiles to four seats and plays random legal moves to the end
// of the hand. Every tile stays on the table. A tile laid in the first three
// legs of its arm never lands on another; from the fourth leg on an arm may
// run into the other arm's start or, past its fourth corner, into its own
// first legs, which the chain's turn limits do not prevent.
TEST_F(GeometriaCadena, CadenasAlAzarNoSalenDeLaMesaNiSeSolapanEnSusTresPrimerosTramos) {
  std::mt19937 azar(20240611);
  std::array<std::array<bool, 5>, 3> direccionesVistas{};
  for (int partida = 0; partida < 400; ++partida) {
    SCOPED_TRACE(partida);
    std::vector<std::pair<int16_t, int16_t>> fichas;
    for (int16_t a = 0; a <= 6; ++a)
      for (int16_t b = 0; b <= a; ++b) fichas.emplace_back(a, b);
    std::shuffle(fichas.begin(), fichas.end(), azar);
    for (int16_t j = 1; j <= 4; ++j) {
      for (int16_t h = 1; h <= 21; ++h) p.FichasJugador[j][h] = {0, 9, 9, 9};
      for (int16_t h = 1; h <= 7; ++h) {
        const auto& f = fichas[(j - 1) * 7 + h - 1];
        p.FichasJugador[j][h] = {0, f.first, f.second, EnMano};
      }
      p.HuecosMano[j] = 7;
      p.FichasEnMano[j] = 7;
    }
    EmpiezaMano(static_cast<int16_t>(1 + azar() % 4));
    p.JugadorTurno = p.JugadorSalida;

    std::vector<Rectangulo> puestas;
    std::array<int, 3> esquinas{};
    int pasesSeguidos = 0;
    while (pasesSeguidos < 4) {
      std::vector<std::array<int16_t, 3>> jugables;
      for (int h = 1; h <= p.HuecosMano[p.JugadorTurno]; ++h) {
        const auto& f = p.FichasJugador[p.JugadorTurno][h];
        if (f[3] != EnMano) continue;
        for (int16_t e = 1; e <= 2; ++e) {
          if (p.NumJugada == 1 || f[1] == p.Extremos[e]) jugables.push_back({f[1], f[2], e});
          if (p.NumJugada > 1 && f[2] == p.Extremos[e]) jugables.push_back({f[2], f[1], e});
        }
      }
      if (jugables.empty()) {
        p.PaloUnion = p.PaloLibre = p.ExtremoJugada = Ninguno;
        ++pasesSeguidos;
      } else {
        const auto& j = jugables[azar() % jugables.size()];
        p.PaloUnion = j[0];
        p.PaloLibre = j[1];
        p.ExtremoJugada = j[2];
        pasesSeguidos = 0;
      }
      ASSERT_TRUE(PoneFicha(juego));
      if (p.ExtremoJugada != Ninguno) {
        const int e = p.ExtremoJugada;
        if (p.DireccionPrevia != p.DireccionExtremo[e]) ++esquinas[e];
        direccionesVistas[e][p.DireccionExtremo[e]] = true;
        const Rectangulo r{p.NuevaFichaX, p.NuevaFichaY, p.AnchoNuevaFicha, p.AltoNuevaFicha,
                           p.LadoNuevaFicha};
        EXPECT_GE(r.x, 0);
        EXPECT_GE(r.y, 0);
        EXPECT_LE(r.x + r.ancho, 710);
        EXPECT_LE(r.y + r.alto, 600);
        for (const auto& o : puestas) {
          if (esquinas[e] > 2) break;
          const int solapeX = std::min(r.x + r.ancho, o.x + o.ancho) - std::max(r.x, o.x);
          const int solapeY = std::min(r.y + r.alto, o.y + o.alto) - std::max(r.y, o.y);
          if (solapeX <= 0 || solapeY <= 0) continue;
          // Only where the chain crosses the centre line may two tiles share
          // the 2 pixels that the halves' shadows leave free.
          EXPECT_TRUE(solapeX <= 2 && r.lado != o.lado)
              << "move " << p.NumJugada << " at (" << r.x << ", " << r.y << ") overlaps ("
              << o.x << ", " << o.y << ")";
        }
        puestas.push_back(r);
        if (p.FichasEnMano[p.JugadorTurno] == 0) break;
      }
      ++p.NumJugada;
      HallaJugadorSiguiente(juego, p.JugadorTurno);
    }
  }
  // The runs have taken both arms round every corner.
  for (int e = 1; e <= 2; ++e)
    for (int d = 1; d <= 4; ++d) EXPECT_TRUE(direccionesVistas[e][d]) << e << " " << d;
}

}  // namespace
}  // namespace quirvano
