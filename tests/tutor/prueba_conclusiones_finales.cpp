/*
 * Checks, string for string, the Spanish text the tutor writes for the person at seat 4. It covers
 * three things: the analysis of the opening tile, single conclusion codes sent through
 * DespachaComentario, and the whole conclusions section after real play. Each test deals four
 * seven-tile hands with Reparte, giving a seat and an azar value that picks among alternative
 * wordings. It then plays with Juega or Pasa until seat 4 is to move and calls Analiza. The
 * ConclusionesFinales fixtures then overwrite cells of the chosen option's row, or its
 * TantosOpcion entry, so one code yields a known phrase, and Envia returns only what those codes
 * append.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/fichas.h"
#include "tutor/despacho.h"
#include "support/mano_tutor.h"

namespace quirvano::prueba {
namespace {

// Heading that opens Analiza's text in the opening-tile tests; each expectation is this heading
// plus one paragraph, so the whole returned text must match, CRLF line ends included.
const std::string EncabezadoSalida = "\r\n       ANALISIS DE LA SALIDA\r\n       =====================\r\n";

// Adds nothing to ManoTutor; it only groups the opening-tile tests under one suite name.
class AnalisisSalida : public ManoTutor {};

TEST_F(AnalisisSalida, LaPrimeraManoSaleObligadaAlSeisDoble) {
  // The fourth hand holds the 6/6 and the seat argument is 4, so the expected paragraph is the
  // forced opening with the double six and weighs no other tile.
  Reparte({{5, 0}, {5, 1}, {5, 3}, {5, 4}, {6, 0}, {6, 1}, {6, 2}},
          {{0, 0}, {2, 0}, {2, 1}, {2, 2}, {3, 2}, {4, 1}, {4, 2}},
          {{5, 2}, {4, 3}, {3, 0}, {1, 1}, {4, 0}, {3, 1}, {1, 0}},
          {{6, 6}, {6, 5}, {6, 4}, {6, 3}, {5, 5}, {4, 4}, {3, 3}}, 4, 50, 1);
  EXPECT_EQ(Analiza(), EncabezadoSalida + "Tienes que salir obligado al seis doble.");
}

// One azar value and the paragraph it must produce; all three instances share a single deal, so
// only the wording changes.
struct CasoSalida {
  int16_t azar;
  const char* parrafo;
};

class DobleAcompanado : public AnalisisSalida, public ::testing::WithParamInterface<CasoSalida> {};

// Seat 4 holds one double, the five, with one other five.
TEST_P(DobleAcompanado, NombraLaDobleYSuCompania) {
  // Here the 6/6 sits in the first hand, so seat 4's paragraph is about its own 5/5, with the 5/0
  // as the one companion.
  Reparte({{6, 6}, {6, 5}, {6, 4}, {6, 3}, {4, 4}, {3, 3}, {0, 0}},
          {{5, 1}, {5, 3}, {5, 4}, {6, 0}, {2, 0}, {2, 1}, {2, 2}},
          {{5, 2}, {4, 3}, {3, 0}, {1, 1}, {4, 0}, {3, 1}, {1, 0}},
          {{5, 5}, {5, 0}, {6, 1}, {6, 2}, {3, 2}, {4, 1}, {4, 2}}, 4, GetParam().azar);
  EXPECT_EQ(Analiza(), EncabezadoSalida + GetParam().parrafo);
}

// 32 and 33 fall on either side of a wording boundary, and 66 reaches a third wording, all for the
// same position.
INSTANTIATE_TEST_SUITE_P(
    Bandas, DobleAcompanado,
    ::testing::Values(
        CasoSalida{32, "Tienes una sola ficha doble (5/5) acompañada por otra ficha de ese palo. La mejor opción es salir con la ficha doble."},
        CasoSalida{33, "Tienes una sola doble (5/5) que está acompañada por otra ficha de ese mismo palo. Salir con la ficha doble sería la mejor elección."},
        CasoSalida{66, "Con una sola doble (5/5) acompañada por otra ficha de ese palo, deberías jugar la ficha doble."}));

// Two doubles, each with company: the list of doubles and the one chosen.
TEST_F(AnalisisSalida, DosDoblesAcompanados) {
  // Seat 4 has 6/6 with two other sixes (6/4, 6/3) and 1/1 with one other one (1/0), so the 6/6
  // counts as better accompanied; the doubles are listed in hand order.
  Reparte({{0, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {2, 1}},
          {{3, 1}, {4, 1}, {5, 1}, {6, 1}, {2, 2}, {5, 2}, {6, 2}},
          {{3, 3}, {4, 3}, {5, 3}, {4, 4}, {5, 4}, {5, 5}, {6, 5}},
          {{6, 6}, {6, 4}, {6, 3}, {1, 1}, {1, 0}, {3, 2}, {4, 2}}, 4, 0);
  EXPECT_EQ(Analiza(), EncabezadoSalida +
                           "Tienes 2 fichas dobles (6/6 y 1/1), y las dos están acompañadas por otras fichas de "
                           "su palo. Deberías elegir la doble que esté mejor acompañada (6/6).");
}

// Three doubles, none with company: the list joins the first two with ", "
// and the last with " y ".
TEST_F(AnalisisSalida, TresDoblesSinCompania) {
  // No six, five or zero besides the doubles, so none has company and the advice turns to a mixed
  // tile; the expected choice among 4/3, 4/2, 3/2 and 4/1 is the 4/3.
  Reparte({{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {1, 1}},
          {{2, 1}, {3, 1}, {5, 1}, {6, 1}, {2, 2}, {5, 2}, {6, 2}},
          {{3, 3}, {5, 3}, {6, 3}, {4, 4}, {5, 4}, {6, 4}, {6, 5}},
          {{6, 6}, {5, 5}, {0, 0}, {4, 3}, {4, 2}, {3, 2}, {4, 1}}, 4, 33);
  EXPECT_EQ(Analiza(), EncabezadoSalida +
                           "Con 3 fichas dobles (6/6, 5/5 y 0/0) y todas sin acompañar, la mejor opción podría "
                           "ser no quedarte a fallo de ninguno de esos palos y esperar mejor ocasión para "
                           "colocarlas. Sal con la ficha mixta que tenga los mejores palos (4/3).");
}

// Seat 3 opens with 6/2 and seat 4, the person, answers at move 2 with one
// of two tiles; the conclusions are sent for the option his analysis chose.
class ConclusionesFinales : public ManoTutor {
 protected:
  // Seat 3 holds the 6/2 and opens; seat 4 can answer only with 6/1 on the six or 5/2 on the two,
  // which gives the two options.
  void Posicion(int16_t azar) {
    Reparte({{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {3, 2}, {3, 3}},
            {{4, 1}, {4, 2}, {5, 0}, {5, 1}, {5, 3}, {6, 0}, {6, 3}},
            {{6, 2}, {6, 6}, {6, 5}, {6, 4}, {5, 5}, {5, 4}, {4, 4}},
            {{5, 2}, {6, 1}, {4, 3}, {3, 0}, {1, 1}, {4, 0}, {3, 1}}, 3, azar);
    Juega(6, 2);
    // An ASSERT here ends only this helper, not the calling test; the callers read the chosen row
    // right after it.
    ASSERT_EQ(juego.partida.JugadorTurno, 4);
    Analiza();
    // Option indices start at 1, so a value of 0 or less would mean the analysis chose nothing and
    // Fila would point at a row no option owns.
    ASSERT_GE(juego.partida.OpcionElegida, 1);
  }

  // The chosen option's row of the score table.
  FilaValoracion& Fila() { return juego.con.ValoracionOpciones[juego.partida.OpcionElegida]; }

  // What the codes write after the heading, sent as the chooser sends them:
  // the heading first, which loads the chosen option.
  std::string Envia(const std::vector<std::array<int16_t, 3>>& codigos) {
    auto& p = juego.partida;
    p.FaseInicioTurno = Cierto;
    // Code 500 writes the heading and loads the chosen option before any conclusion code runs.
    DespachaComentario(juego, 500);
    // The count starts at zero after the heading, whatever Analiza or code 500 left in it; the
    // joining of a run of sentences in CuatroOpciones relies on that count.
    juego.analisis.NumConclusiones = 0;
    // The length before the codes marks where their text starts, so the heading and Analiza's
    // earlier output are cut from the result.
    const auto desde = juego.analisis.TextoAnalisis.size();
    // Each triple is a code and its two arguments, forwarded unchanged.
    for (const auto& c : codigos) DespachaComentario(juego, c[0], c[1], c[2]);
    p.FaseInicioTurno = Falso;
    return juego.analisis.TextoAnalisis.substr(desde);
  }
};

// 690 on the chosen 6/1 closing now, from the two sides' estimated pips, in
// tens towards 100 with the scores level.
struct CasoCierre {
  // Estimated pips left for one's own pair and for the rivals; the lower side wins the closing, so
  // 40 against 50 is a win.
  int16_t nuestros, suyos;
  const char* frase;
};

class CierreElegido : public ConclusionesFinales, public ::testing::WithParamInterface<CasoCierre> {};

TEST_P(CierreElegido, MargenYTantosDelCierre) {
  Posicion(0);
  // Scoring system 1 with a 100-point match; no Anotaciones are written, so the scores stay level
  // and each phrase ends on breaking the tie.
  juego.cfg.SistemaAnotacion = 1;
  juego.cfg.TantosPartida = 100;
  Fila()[190] = 1;
  Fila()[209] = 0;
  // Only the second and third entries are set; the first stays 0.
  juego.con.TantosOpcion[juego.partida.OpcionElegida] = {0, GetParam().nuestros, GetParam().suyos};
  EXPECT_EQ(Envia({{690, 0, 0}}),
            std::string(GetParam().frase) + " Por tanto, deberías cerrar con la 6/1.");
}

// The margin is the pip difference as a percent of all pips, and the points are the total in tens.
// For example, 40 against 50 gives 10 of 90, about 11%, and 9 tens. 3 against 5 gives 25% and the
// comfortable wording, and 30 against 70 gives 40% and the wording for a wide gap.
INSTANTIATE_TEST_SUITE_P(
    Margenes, CierreElegido,
    ::testing::Values(
        // Margin 11, 90 pips: 9 tens.
        CasoCierre{40, 50, "Tenéis un margen de puntos suficiente como para pensar que podéis ganar el cierre a unos y sumar 9 tantos con los que podríais romper la igualdad en el marcador."},
        // 4.5 rounds to 4, 5.5 to 6, 5 is the second band.
        CasoCierre{191, 209, "Aunque por un escaso margen de puntos, parece que podéis ganar el cierre a unos y conseguir sumar 40 tantos con los que podríais romper la igualdad en el marcador."},
        CasoCierre{189, 211, "Tenéis un margen de puntos suficiente como para pensar que podéis ganar el cierre a unos y sumar 40 tantos con los que podríais romper la igualdad en el marcador."},
        CasoCierre{95, 105, "Tenéis un margen de puntos suficiente como para pensar que podéis ganar el cierre a unos y sumar 20 tantos con los que podríais romper la igualdad en el marcador."},
        // 8 pips are one ten: the singular.
        CasoCierre{3, 5, "La diferencia de puntos estimada parece lo suficientemente amplia como para ganar holgadamente el cierre a unos y conseguir sumar 1 tanto con los que podríais romper la igualdad en el marcador."},
        // No pips at all: no margin and no points, but no failure either.
        CasoCierre{0, 0, "Aunque por un escaso margen de puntos, parece que podéis ganar el cierre a unos y conseguir sumar 0 tanto con los que podríais romper la igualdad en el marcador."},
        CasoCierre{30, 70, "La abultada diferencia de puntos os permite cerrar la mano a unos con garantía de ganarlo sin problemas y sumar 10 tantos con los que podríais romper la igualdad en el marcador."}));

// What the points of a won closing mean on the scoreboard, by the tens of an
// earlier hand and the pair that takes a hand's points.
struct CasoMarcador {
  // Tens already on the board for each pair, written into Anotaciones[1].
  int16_t nosotros, ellos;  // tens of hand 1; the person sits at seat 4
  int16_t nuestros, suyos;  // estimated pips of the closing
  const char* coletilla;
  // 1 unless a case sets it; the cases that pass 2 give the points to the pair that loses the
  // hand.
  int16_t parejaQueAnota = 1;
};

class MarcadorDelCierre : public ConclusionesFinales, public ::testing::WithParamInterface<CasoMarcador> {};

TEST_P(MarcadorDelCierre, ColetillaDelMarcador) {
  Posicion(0);
  auto& p = juego.partida;
  juego.cfg.SistemaAnotacion = 1;
  juego.cfg.TantosPartida = 100;
  juego.cfg.ParejaQueAnota = GetParam().parejaQueAnota;
  // Grows the list only when it is short, so index 1 exists without dropping entries that are
  // already there.
  if (p.Anotaciones.size() < 3) p.Anotaciones.resize(3);
  p.Anotaciones[1].DecenasNosotros = GetParam().nosotros;
  p.Anotaciones[1].DecenasEllos = GetParam().ellos;
  // With this cell at 0 instead of 1 as in CierreElegido, the expected sentence ends by playing
  // the 6/1 to give entry to the closing, not by closing with it.
  Fila()[190] = 0;
  Fila()[180] = 0;
  Fila()[183] = 5;
  Fila()[209] = 0;
  juego.con.TantosOpcion[p.OpcionElegida] = {0, GetParam().nuestros, GetParam().suyos};
  const std::string texto = Envia({{690, 0, 0}});
  const std::string fin = std::string(GetParam().coletilla) + " Deberías jugar la 6/1 para dar entrada al cierre.";
  // Checked first because a short text would make the subtraction below wrap around and make
  // substr throw. Only the tail is compared, since the start of the text is not what these cases
  // vary.
  ASSERT_GE(texto.size(), fin.size()) << texto;
  EXPECT_EQ(texto.substr(texto.size() - fin.size()), fin) << texto;
}

// With 9 tens won, 95 or 91 reach 100 and win the match, while 81 only gets near it. 10 against 15
// becomes 19 against 15, an overtake, 10 against 19 draws level, and 10 against 20 only comes
// closer. When the rivals take the points, 0 against 91 makes them reach 100, while 0 against 90
// adds nothing beyond the count.
INSTANTIATE_TEST_SUITE_P(
    Finales, MarcadorDelCierre,
    ::testing::Values(
        CasoMarcador{95, 0, 40, 50, " que os permitirían ganar esta partida."},
        CasoMarcador{91, 0, 40, 50, " que os permitirían ganar esta partida."},
        CasoMarcador{81, 0, 40, 50, " con los que os acercarías mucho al límite de tantos de la partida."},
        CasoMarcador{10, 5, 3, 5, " en vuestro marcador."},
        CasoMarcador{30, 10, 40, 50, " que os permitirían alejaros aún más de la pareja contraria."},
        CasoMarcador{16, 10, 40, 50, " con los que os distanciaríais un poco más de la pareja contraria."},
        CasoMarcador{15, 10, 40, 50, " con los incrementaríais vuestra distancia con la pareja oponente."},
        CasoMarcador{10, 15, 40, 50, " con los que podríais adelantar a la pareja contraria."},
        CasoMarcador{10, 19, 40, 50, " con los que podríais igualar los puntos que lleva la pareja contraria."},
        CasoMarcador{10, 30, 40, 50, " que os permitirían manteneros cerca de la pareja oponente."},
        CasoMarcador{10, 20, 40, 50, " con los que os acercaríais en el marcador a la pareja contraria."},
        // The losing pair takes the points: they go on the rivals, who lose
        // the match on reaching the target; one's own score does not move.
        CasoMarcador{0, 91, 40, 50, " 9 tantos que os permitirían ganar esta partida.", 2},
        CasoMarcador{0, 90, 40, 50, " 9 tantos.", 2},
        CasoMarcador{95, 0, 40, 50, " 9 tantos.", 2},
        CasoMarcador{20, 20, 40, 50, " 9 tantos con los que se rompería la igualdad en el marcador.", 2},
        CasoMarcador{20, 20, 3, 5, " 1 tanto con el que se rompería la igualdad en el marcador.", 2},
        CasoMarcador{20, 20, 0, 0, " 0 tanto.", 2},
        CasoMarcador{30, 10, 40, 50, " 9 tantos.", 2},
        CasoMarcador{10, 19, 40, 50, " 9 tantos.", 2}));

// A player goes out with the closing tile: who, or a full stop when it is a
// rival, since there is nothing to add then.
TEST_F(ConclusionesFinales, QuienSaleConLaFichaDeCierre) {
  // A seat that goes out with the closing tile, a value for the cell next to it, and the expected
  // ending after the shared opening words.
  struct Caso {
    int16_t sale, dudoso;
    const char* final;
  };
  const Caso casos[] = {
      {4, 0, " porque, aunque sea una llave doble, vas a ganar directamente la mano con el 5/2."},
      {2, 0, ", porque tu compañero puede a ganar directamente la mano con el 5/2."},
      {1, -1, ", ya que parece que tu compañero tiene posibilidades de tener la 5/2 con la que ganaría directamente la mano."},
      {3, 0, "."},
  };
  for (const auto& c : casos) {
    // Re-dealt and re-analysed on every pass, so no cell written for one case carries into the
    // next.
    Posicion(0);
    for (int col : {190, 180, 183}) Fila()[col] = 0;
    Fila()[110] = 1;
    Fila()[211] = 0;
    Fila()[207] = c.sale;
    // The cell holds a tile number from HallaNumeroFicha, not the pips, and the sentence names
    // that tile as 5/2.
    Fila()[209] = HallaNumeroFicha(5, 2);
    Fila()[210] = c.dudoso;
    // The seat is streamed into the failure message because all four cases run inside one test.
    EXPECT_EQ(Envia({{690, 0, 0}}), "La opción más favorable sería jugar la 6/1" + std::string(c.final))
        << "sale " << c.sale;
  }
}

// A conclusion code sent with both arguments 0, and the azar value the hand is dealt with.
struct CasoAzar {
  int16_t codigo, azar;
  const char* frase;
};

class FinalesPorAzar : public ConclusionesFinales, public ::testing::WithParamInterface<CasoAzar> {};

TEST_P(FinalesPorAzar, FraseDeLaBanda) {
  Posicion(GetParam().azar);
  // No cells are written, so the phrase depends only on the code and the azar value.
  EXPECT_EQ(Envia({{GetParam().codigo, 0, 0}}), GetParam().frase);
}

// Code 699 changes wording between azar 9 and 10; code 698 between 44 and 54 and again between 54
// and 55.
INSTANTIATE_TEST_SUITE_P(
    Bordes, FinalesPorAzar,
    ::testing::Values(
        CasoAzar{699, 9, "Parece que la 6/1 es la mejor opción que puedes elegir."},
        CasoAzar{699, 10, "Por consiguiente, la opción elegida sería la 6/1."},
        CasoAzar{699, 99, "Considera la 6/1 como la mejor opción."},
        CasoAzar{698, 44, "Ninguna opción de las que dispones sobresale substancialmente sobre las demás."},
        CasoAzar{698, 54, "Ninguna de las posibilidades que tienes es especialmente trascendente."},
        CasoAzar{698, 55, "No hay ninguna opción que sea especialmente significativa para el desarrollo de la mano."},
        CasoAzar{697, 65, "Ninguna opción de juego es especialmente favorable."}));

// Another option after which a closing could be won, named covered pip first.
TEST_F(ConclusionesFinales, CierreGanableNoElegido) {
  Posicion(40);
  // Two options exist, 1 and 2; whichever is not chosen is the 5/2, sent as the first argument of
  // code 692.
  const int16_t otra = juego.partida.OpcionElegida == 1 ? 2 : 1;
  EXPECT_EQ(Envia({{692, otra, 1}}),
            "El cierre al que darías entrada con la ficha 2/5 parece que tendríais posibilidades de ganarlo, "
            "pero hay otra opción que propiciaría un juego más favorable para vosotros.");
}

// Conclusions on the chosen 6/1 from the values the computer player leaves
// in its row; the Azar picks the wording.
struct CasoConclusion {
  // Name for the generated test, the azar value, the codes to send in order, the cells to write
  // into the chosen row as column and value pairs, and the value written to MotivoCalculo.
  const char* nombre;
  int16_t azar;
  std::vector<std::array<int16_t, 3>> codigos;
  std::vector<std::pair<int, int16_t>> columnas;
  int16_t motivo;
  const char* texto;
};

class ConclusionDeLaFila : public ConclusionesFinales, public ::testing::WithParamInterface<CasoConclusion> {};

TEST_P(ConclusionDeLaFila, EscribeSuFrase) {
  const auto& caso = GetParam();
  Posicion(caso.azar);
  // Written after Posicion, so these cells replace what the analysis left in the chosen row.
  for (const auto& [columna, valor] : caso.columnas) Fila()[columna] = valor;
  juego.con.MotivoCalculo = caso.motivo;
  // The rival leader, as the analysis found him, holds the hanged double.
  if (caso.codigos.back()[0] == 648) Fila()[213] = juego.con.ManoContraria;
  // Index 3 gets the 6/2 that seat 3 opened with; the GanaUnRival text names that tile.
  juego.con.UltimaFicha[3] = HallaNumeroFicha(6, 2);
  EXPECT_EQ(Envia(caso.codigos), caso.texto);
}

// AhorcaDespuesDeOtra sends two codes, and the second sentence follows the first in one paragraph.
// The two Busqueda cases differ in MotivoCalculo, 1 against 5, and get different texts. The lambda
// makes each case's name the test's suffix.
INSTANTIATE_TEST_SUITE_P(
    Codigos, ConclusionDeLaFila,
    ::testing::Values(
        CasoConclusion{"AbrePaloFuerte", 60, {{633, 0, 0}}, {{133, 1}}, 0,
                       "La mejor opción sería jugar el 6/1 porque abres a unos, uno de vuestros palos más fuertes, y despliegas el juego más ventajoso para vuestra pareja."},
        CasoConclusion{"TapaPaloContrario", 20, {{635, 0, 0}}, {{135, 1}}, 0,
                       "La opción más favorable sería jugar el 6/1, porque los seises son el palo fuerte de la pareja contraria y, de esta manera, obstaculizarías su juego."},
        CasoConclusion{"DosPalosPreferidos", 0, {{640, 0, 0}}, {{140, 1}, {223, 1}, {224, 3}, {225, 0}}, 0,
                       "La mejor opción sería jugar el 6/1 por si tu compañero puede abrir nuevamente el juego a vuestros palos preferidos (a unos o treses)."},
        CasoConclusion{"TapaElRehusadoPrimero", 66, {{645, 0, 0}}, {}, 0,
                       "Taparías un palo que rehusó tu compañero cortándote tu salida."},
        CasoConclusion{"AhorcaDespuesDeOtra", 0, {{660, 0, 0}, {648, 0, 0}}, {{146, 200}, {147, 600}}, 0,
                       "Juega el 6/1 porque es la única ficha que no corta tu propio palo de salida. Además, vas a ahorcar la doble de seises que tiene el jugador mano contrario, con la que iba a ganar la mano porque es su última ficha."},
        CasoConclusion{"ElOtroUno", 0, {{657, 0, 0}}, {}, 0,
                       "Juega primero la doble de unos, otro jugador pondrá en juego el otro uno y te dejará con la firme de ese palo."},
        CasoConclusion{"GanaUnRival", 50, {{680, 0, 0}}, {{232, 3}}, 0,
                       "Pedro va a ganar la mano con el 6/2, por tanto, según elijas una u otra de las dos posibles opciones podrás variar el tanteo final de la mano. Deberías optar por el 6/1, que puede suponer un menor número de tantos para la pareja contraria."},
        CasoConclusion{"GanasTuIgualmente", 0, {{684, 0, 0}}, {{231, 4}}, 0,
                       "Ninguna de las dos posibles opciones puede cambiar el resultado final de la mano porque vas a ganarla con el mismo tanteo, juegues la que juegues. Puedes jugar, por ejemplo, el 6/1."},
        CasoConclusion{"CierraYDoblate", 75, {{687, 0, 0}}, {{187, 950}}, 0,
                       "Para asegurarte la victoria por el mayor número de puntos, la mejor opción sería jugar el 6/1 para doblarte posteriormente, una vez que hayas cerrado a unos."},
        CasoConclusion{"LlaveYSuDoble", 0, {{693, 0, 0}}, {{204, 1}, {206, 2}, {214, 0}, {215, 0}}, 0,
                       "Como con tu llave doble vas a cerrar la cadena independientemente del lado por donde la juegues, tendrías que comprobar si varía el resultado final dependiendo del palo al que cierres. Si las dos fichas que faltan por jugar para cerrar la mano a unos (la llave doble y la correspondiente ficha doble) las tienes tú, y parece que no te conviene el cierre a seises, da exactamente igual colocarlas en uno u otro orden porque, en esta situación, sólo tú puedes jugar. Puedes jugar la ficha 6/1 y luego doblarte a unos."},
        CasoConclusion{"BusquedaConDosOpciones", 0, {{696, 0, 0}}, {}, 1,
                       "Como conoces las fichas de todos los jugadores puedes prever fácilmente el desarrollo de la mano. La mejor elección puede que sea el 6/1 porque no hay una única opción que aparezca netamente destacada y esta parece que tiene más posibilidades de hacerte ganar que la otra."},
        CasoConclusion{"BusquedaDosFichas", 50, {{696, 0, 0}}, {}, 5,
                       "El 6/1 tiene posibilidades de hacerte ganar la mano, mientras que la otra opción parece que no tiene ninguna."}),
    [](const auto& info) { return std::string(info.param.nombre); });

// Seat 3 opens with 6/6 and seat 4 holds four sixes, so four options.
class CuatroOpciones : public ConclusionesFinales {
 protected:
  // Hides the base Posicion; this deal has seat 3 open with the 6/6 and gives seat 4 the 6/5, 6/4,
  // 6/3 and 6/1.
  void Posicion(int16_t azar) {
    Reparte({{6, 2}, {6, 0}, {5, 2}, {5, 1}, {5, 0}, {4, 2}, {4, 1}},
            {{4, 0}, {3, 2}, {3, 1}, {3, 0}, {2, 1}, {2, 0}, {1, 1}},
            {{6, 6}, {5, 5}, {4, 4}, {3, 3}, {5, 4}, {5, 3}, {4, 3}},
            {{6, 5}, {6, 4}, {6, 3}, {6, 1}, {0, 0}, {2, 2}, {1, 0}}, 3, azar);
    Juega(6, 6);
    ASSERT_EQ(juego.partida.JugadorTurno, 4);
    Analiza();
    ASSERT_GE(juego.con.NumOpciones, 4);
  }

  // Every option index from 1 to NumOpciones inclusive except the chosen one, in ascending order.
  std::vector<int16_t> OtrasFilas() const {
    std::vector<int16_t> filas;
    for (int16_t i = 1; i <= juego.con.NumOpciones; ++i)
      if (i != juego.partida.OpcionElegida) filas.push_back(i);
    return filas;
  }
};

// One run of lost closings: the second and third sentences joined to the
// one before with their connectors, in lower case; a fourth starts anew.
TEST_F(CuatroOpciones, CierresPerdidosEnUnaFrase) {
  Posicion(0);
  const auto filas = OtrasFilas();
  ASSERT_GE(filas.size(), 3u);
  // Each pair is own pips against rival pips for one closing, all lost. 60 against 40 is a 20%
  // gap, the very wide wording. 50 against 46 is about 4%, the narrow one, and 30 against 30 is
  // level.
  const std::array<std::array<int16_t, 2>, 3> tantos = {{{60, 40}, {50, 46}, {30, 30}}};
  std::vector<std::array<int16_t, 3>> envios;
  for (std::size_t k = 0; k < 3; ++k) {
    // A cell of -1 and the pip pairs make each of these rows a closing to be lost.
    juego.con.ValoracionOpciones[filas[k]][190] = -1;
    juego.con.ValoracionOpciones[filas[k]][209] = 0;
    juego.con.TantosOpcion[filas[k]] = {0, tantos[k][0], tantos[k][1]};
    // The third field runs 1 to 3 across the run, and the expected text joins the second and third
    // sentences to the one before in lower case.
    envios.push_back({691, filas[k], static_cast<int16_t>(k + 1)});
  }
  // Position 4 sends the first row again; the expected text starts it as a new sentence with the
  // same wide-margin wording.
  envios.push_back({691, filas[0], 4});
  // The wording shared by the first and the fourth sentence, kept without its initial letter.
  const std::string amplio =
      "l cálculo estimado de puntos indica que perderíais el cierre a cincos por muy amplio margen, por "
      "tanto, no deberías cerrar bajo ningún concepto";
  EXPECT_EQ(Envia(envios),
            "E" + amplio +
                ", así mismo, parece que el cierre a cuatros lo podéis perder por un escaso margen de puntos y "
                "sería arriesgado cerrar la mano, además, estaría muy igualado el cierre a treses por lo que "
                "sería arriesgado cerrar la mano. E" +
                amplio + ".");
}

// Whole hands dealt and played through the real analysis of every seat up to
// the person's turn, where the chooser sends the conclusions.
struct ManoJugada {
  const char* nombre;
  // One hand per seat in seat order, passed straight to Reparte.
  std::array<std::vector<std::pair<int16_t, int16_t>>, 4> manos;
  int16_t salida, azar;
  std::vector<std::array<int16_t, 3>> jugadas;  // joining pip, open pip, end; 9 a pass
  const char* conclusiones;
};

class ConclusionesDeLaMano : public ManoTutor, public ::testing::WithParamInterface<ManoJugada> {};

TEST_P(ConclusionesDeLaMano, SeccionCompleta) {
  const auto& m = GetParam();
  // Six arguments here, as in DobleAcompanado.
  Reparte(m.manos[0], m.manos[1], m.manos[2], m.manos[3], m.salida, m.azar);
  for (const auto& j : m.jugadas) {
    // A 9 in the first field means a pass; the other two fields are then ignored.
    if (j[0] == 9)
      Pasa();
    else
      Juega(j[0], j[1], j[2]);
    // Stops replaying at the first move whose ASSERT failed inside the helper, since later moves
    // would start from a wrong board.
    ASSERT_FALSE(HasFatalFailure());
  }
  ASSERT_EQ(juego.partida.JugadorTurno, 4);
  // Runs the whole analysis at seat 4's turn and takes the full text, of which only the
  // conclusions section is checked.
  const std::string& texto = Analiza();
  const std::string encabezado = "     CONCLUSIONES DEL ANÁLISIS\r\n     =========================\r\n\r\n";
  const auto inicio = texto.find(encabezado);
  ASSERT_NE(inicio, std::string::npos) << texto;
  // Everything after the heading must equal the expected conclusions plus two CRLF, so the section
  // has to close the text.
  EXPECT_EQ(texto.substr(inicio + encabezado.size()), std::string(m.conclusiones) + "\r\n\r\n");
}

// NingunaDestaca uses azar 54 and begins with the same sentence as code 698 at 54 in
// FinalesPorAzar. The other hands reach a won closing, a lock double whose doubles are already
// played, and a close closing for the hand leader, with passes in the last two.
INSTANTIATE_TEST_SUITE_P(
    Manos, ConclusionesDeLaMano,
    ::testing::Values(
        ManoJugada{"NingunaDestaca",
                   {{{{6, 2}, {4, 0}, {6, 0}, {0, 0}, {3, 3}, {1, 1}, {5, 5}},
                     {{6, 5}, {2, 0}, {5, 4}, {2, 1}, {2, 2}, {4, 2}, {4, 1}},
                     {{5, 3}, {6, 1}, {3, 1}, {3, 2}, {1, 0}, {6, 4}, {4, 3}},
                     {{5, 0}, {5, 2}, {4, 4}, {6, 6}, {5, 1}, {3, 0}, {6, 3}}}},
                   2, 54,
                   {{2, 2, 1}, {2, 3, 2}, {3, 0, 2}, {2, 6, 1}, {0, 2, 2}, {6, 1, 1}},
                   "Ninguna de las posibilidades que tienes es especialmente trascendente. Por tanto, la 1/5 debería ser la opción a jugar."},
        ManoJugada{"CierreGanado",
                   {{{{5, 2}, {6, 0}, {5, 3}, {4, 0}, {5, 4}, {6, 3}, {4, 2}},
                     {{6, 4}, {5, 0}, {4, 4}, {4, 3}, {4, 1}, {5, 5}, {2, 1}},
                     {{1, 1}, {2, 2}, {3, 2}, {1, 0}, {2, 0}, {3, 0}, {6, 2}},
                     {{6, 5}, {6, 6}, {0, 0}, {3, 1}, {6, 1}, {3, 3}, {5, 1}}}},
                   4, 7,
                   {{6, 6, 1}, {6, 0, 2}, {0, 5, 2}, {6, 2, 1}, {5, 6, 2}, {6, 3, 2}, {2, 1, 1}, {1, 0, 1}, {3, 1, 2}, {0, 4, 1}, {4, 6, 1}, {1, 1, 2}},
                   "Tenéis un margen de puntos suficiente como para pensar que podéis ganar el cierre a seises y sumar 9 tantos que os permitirían ganar esta partida. Por tanto, deberías cerrar con la 1/6."},
        ManoJugada{"LlaveConDoblesJugados",
                   {{{{6, 4}, {1, 1}, {0, 0}, {5, 5}, {3, 3}, {2, 2}, {4, 1}},
                     {{4, 4}, {3, 1}, {2, 0}, {6, 0}, {6, 3}, {4, 3}, {3, 0}},
                     {{6, 6}, {5, 1}, {4, 2}, {5, 2}, {5, 0}, {4, 0}, {2, 1}},
                     {{5, 4}, {5, 3}, {6, 2}, {6, 5}, {3, 2}, {1, 0}, {6, 1}}}},
                   1, 31,
                   {{1, 1, 1}, {1, 3, 2}, {1, 5, 1}, {5, 3, 1}, {3, 3, 2}, {3, 0, 2}, {0, 4, 2}, {4, 5, 2}, {5, 5, 2}, {3, 4, 1}, {5, 2, 2}, {2, 3, 2}, {4, 1, 1}, {3, 6, 2}, {6, 6, 2}, {1, 6, 1}, {6, 4, 2}, {4, 4, 1}, {4, 2, 1}, {2, 6, 1}, {9, 9, 9}, {6, 0, 2}, {0, 5, 2}},
                   "Como tienes una llave doble que cierra cualquiera de sus dos palos, tienes que comprobar si varía el resultado según cierres por un lado o por el otro. Si los dobles correspondientes a los dos palos de la llave doble ya están jugados, da exactamente igual colocar tu ficha mixta por uno o por el otro extremo, porque el resultado va a ser el mismo. La ficha que deberías elegir sería la 5/6."},
        ManoJugada{"CierreArriesgadoSiendoMano",
                   {{{{4, 1}, {2, 1}, {5, 5}, {5, 0}, {1, 0}, {5, 1}, {4, 2}},
                     {{1, 1}, {4, 0}, {5, 2}, {3, 3}, {6, 3}, {6, 5}, {6, 6}},
                     {{3, 0}, {3, 1}, {2, 2}, {2, 0}, {6, 0}, {6, 1}, {3, 2}},
                     {{4, 4}, {6, 2}, {5, 4}, {6, 4}, {4, 3}, {5, 3}, {0, 0}}}},
                   4, 66,
                   {{4, 4, 1}, {4, 1, 2}, {1, 1, 2}, {1, 3, 2}, {3, 4, 2}, {4, 2, 2}, {2, 5, 1}, {9, 9, 9}, {5, 4, 1}, {9, 9, 9}, {4, 0, 2}, {0, 3, 2}, {3, 5, 2}, {5, 1, 2}, {9, 9, 9}, {1, 6, 2}},
                   "Aunque parece que la diferencia estimada de puntos se inclina ligeramente a vuestro favor, el margen es tan pequeño que podríais perder el cierre a cuatros, por tanto, no es aconsejable arriesgarse. Y, además, como eres el mano actual tienes muchas opciones de ganar este juego sin recurrir al cierre. La ficha que debes jugar es la 6/2."}),
    [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
}  // namespace quirvano::prueba

