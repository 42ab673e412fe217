// The remark on the fourth play of a hand, told to Rosa at seat 4 when her
// turn comes at play 5: Rosa opens, then Luis, Marta and Pedro, whose play
// is the one judged against the three before it.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "support/mano_tutor.h"
#include "tutor/seleccion_cuarta.h"

namespace quirvano {
namespace {

// Test fixture for the remark on the fourth play. Each scene method deals the four hands and plays
// the moves up to and including Pedro's tile. LeeCuarta runs one scene and returns the text the
// tutor writes for that play. The parameterised suites below reuse the fixture and pass scenes as
// member pointers of type Escena.
class CuartaJugada : public prueba::ManoTutor {
 public:
  using Escena = void (CuartaJugada::*)(int16_t);

  // Plays the scene with the hand's Azar and reads the analysis Rosa gets at
  // play 5: the remarks under the fourth play's header.
  std::string LeeCuarta(Escena escena, int16_t azar) {
    (this->*escena)(azar);
    // Passes count as plays, so after exactly four moves the hand stands at play 5. This check and
    // the next confirm that the scene stopped right after Pedro's move. If a scene ran short or
    // long, the analysis would describe a different moment.
    EXPECT_EQ(juego.partida.NumJugada, 5);
    // Rosa sits at seat 4, so it must be her turn when the analysis is read.
    EXPECT_EQ(juego.partida.JugadorTurno, 4);
    // Analiza builds the history text that the header search below runs over. CodigoCuartaJugada
    // is read by the tests only after this call has run.
    const std::string& texto = Analiza();
    // The play number is padded to two characters, which gives the double space before the
    // single-digit 4. The header must match exactly, including the player's name and the opening
    // bracket.
    const std::string cabecera = "Jugada  4 - Pedro - [";
    const auto inicio = texto.find(cabecera);
    // ADD_FAILURE records a non-fatal failure, so the test goes on. The empty string returned then
    // also fails the caller's comparison, and the full text is printed for diagnosis.
    if (inicio == std::string::npos) {
      ADD_FAILURE() << "sin la cuarta jugada en:\n" << texto;
      return {};
    }
    // Skips the two characters of the CRLF that ends the header line, so the returned text starts
    // on the first line of remarks.
    const auto linea = texto.find("\r\n", inicio) + 2;
    // Returns only the single line after the header. If no further CRLF follows, substr clamps the
    // length and returns the rest of the text.
    return texto.substr(linea, texto.find("\r\n", linea) - linea);
  }

 public:
  // The hands, one scene per path through the fourth play's choice; the tile
  // Pedro lays is the last move of each.

  // Six double, neither Luis nor Marta holds a six.
  void DobleYDosPases(int16_t azar) {
    // The four lists are the hands of seats 1 to 3 and then seat 4, that is Luis, Marta, Pedro and
    // Rosa: the fourth list holds the opening 6/6. Neither of the first two lists holds a six, so
    // both passes are forced.
    Reparte({{4, 4}, {5, 2}, {5, 1}, {5, 0}, {4, 3}, {4, 2}, {4, 1}},
            {{4, 0}, {3, 2}, {3, 1}, {3, 0}, {2, 1}, {2, 0}, {1, 0}},
            {{6, 0}, {6, 1}, {6, 2}, {6, 3}, {5, 5}, {5, 4}, {5, 3}},
            {{6, 6}, {6, 4}, {6, 5}, {0, 0}, {1, 1}, {2, 2}, {3, 3}}, 4, azar);
    // Rosa opens, both passes follow, and Pedro's 6/3 from the third list is the judged fourth
    // play. Case code 51 is expected for it.
    Juega(6, 6);
    Pasa();
    Pasa();
    Juega(6, 3);
  }

  // Six double, Luis passes and Marta lays the 6/3.
  void RepartoPaseDeLuis(int16_t azar) {
    // Luis's list has no six, so his pass is forced. Marta's list holds the 6/3, and Pedro's holds
    // both the 3/3 and the 6/1 used by the two branches below.
    Reparte({{5, 5}, {5, 4}, {5, 3}, {5, 2}, {5, 1}, {5, 0}, {4, 3}},
            {{6, 3}, {6, 2}, {3, 0}, {3, 1}, {3, 2}, {2, 0}, {2, 1}},
            {{3, 3}, {6, 1}, {6, 0}, {1, 0}, {4, 0}, {4, 1}, {4, 2}},
            {{6, 6}, {6, 5}, {6, 4}, {0, 0}, {1, 1}, {2, 2}, {4, 4}}, 4, azar);
    Juega(6, 6);
    Pasa();
    Juega(6, 3);
  }
  // After 6/6, pass and 6/3 the ends show 6 and 3. The 3/3 doubles on Marta's three and leaves
  // Rosa's six open, which case code 52 expects.
  void DobladoTrasPaseDeLuis(int16_t azar) {
    RepartoPaseDeLuis(azar);
    Juega(3, 3);
  }
  // The 6/1 goes on the six still open from Rosa's double, so both ends show 3 and 1. The Azar
  // bands for code 53 are checked on this scene.
  void UneSalidaTrasPaseDeLuis(int16_t azar) {
    RepartoPaseDeLuis(azar);
    Juega(6, 1);
  }

  // Six double, Luis lays the 6/3 and Marta passes.
  void RepartoPaseDeMarta(int16_t azar) {
    // Marta's list holds no six and no three, so after Luis's 6/3 her pass is forced whichever
    // tile he played.
    Reparte({{6, 3}, {6, 2}, {3, 0}, {3, 1}, {3, 2}, {2, 0}, {2, 1}},
            {{5, 5}, {5, 4}, {5, 2}, {5, 1}, {5, 0}, {1, 0}, {4, 0}},
            {{3, 3}, {6, 1}, {6, 0}, {5, 3}, {4, 1}, {4, 2}, {4, 3}},
            {{6, 6}, {6, 5}, {6, 4}, {0, 0}, {1, 1}, {2, 2}, {4, 4}}, 4, azar);
    Juega(6, 6);
    Juega(6, 3);
    Pasa();
  }
  // With ends 6 and 3, the 3/3 doubles on Luis's three. Case code 55 is expected for this move.
  void DobladoTrasPaseDeMarta(int16_t azar) {
    RepartoPaseDeMarta(azar);
    Juega(3, 3);
  }
  // The 3/5 covers Luis's three and leaves Rosa's six showing, so the ends are 6 and 5. Case code
  // 57 is expected.
  void SalidaAbiertaTrasPaseDeMarta(int16_t azar) {
    RepartoPaseDeMarta(azar);
    Juega(3, 5);
  }

  // Six double, Luis passes, Marta lays the 6/3 and Pedro covers the three.
  void SalidaAbiertaTrasPaseDeLuis(int16_t azar) {
    // Pedro's list here also holds the 6/1 and the 6/0. The expected remark is drawn only from the
    // plays seen, so it still supposes he holds no six.
    Reparte({{5, 5}, {5, 4}, {5, 3}, {5, 2}, {5, 1}, {5, 0}, {4, 3}},
            {{6, 3}, {6, 2}, {3, 0}, {3, 2}, {2, 0}, {2, 1}, {3, 3}},
            {{3, 1}, {6, 1}, {6, 0}, {1, 0}, {4, 0}, {4, 1}, {4, 2}},
            {{6, 6}, {6, 5}, {6, 4}, {0, 0}, {1, 1}, {2, 2}, {4, 4}}, 4, azar);
    // Ends after Pedro's 3/1 are 6 and 1. The expected text therefore names the 1/6 as the tile
    // that would let Rosa square the chain to seises.
    Juega(6, 6);
    Pasa();
    Juega(6, 3);
    Juega(3, 1);
  }

  // The same with the blanca double: the other end shows a blanca.
  void BlancaAbiertaTrasPaseDeLuis(int16_t azar) {
    // The same line of play as above, opening with Rosa's 0/0. Luis's list has no blanca, so he
    // passes, and the ends after Pedro's 3/1 are 0 and 1.
    Reparte({{5, 5}, {5, 4}, {5, 3}, {5, 2}, {5, 1}, {6, 5}, {4, 3}},
            {{3, 0}, {6, 3}, {6, 2}, {3, 2}, {2, 1}, {3, 3}, {2, 0}},
            {{3, 1}, {1, 0}, {6, 0}, {6, 1}, {6, 4}, {4, 1}, {4, 2}},
            {{0, 0}, {5, 0}, {4, 0}, {6, 6}, {1, 1}, {2, 2}, {4, 4}}, 4, azar);
    Juega(0, 0);
    Pasa();
    Juega(0, 3);
    Juega(3, 1);
  }

  // Six double, Luis lays the 6/3 and Marta turns to the other end with the
  // 6/2: Pedro doubles on Marta's end or on Luis's.
  void RepartoMartaGira(int16_t azar) {
    // Marta's 6/2 goes on the other six of the double, so the ends become 3 (Luis's) and 2
    // (Marta's). The two branches below double on each end in turn, and both expect code 58.
    Reparte({{6, 3}, {3, 0}, {3, 1}, {3, 2}, {5, 0}, {5, 1}, {5, 2}},
            {{6, 2}, {2, 0}, {2, 1}, {5, 3}, {5, 4}, {1, 0}, {4, 0}},
            {{2, 2}, {3, 3}, {6, 0}, {6, 1}, {4, 1}, {4, 2}, {4, 3}},
            {{6, 6}, {6, 5}, {6, 4}, {0, 0}, {1, 1}, {4, 4}, {5, 5}}, 4, azar);
    Juega(6, 6);
    Juega(6, 3);
    Juega(6, 2);
  }
  void DobladoEnElExtremoDeMarta(int16_t azar) {
    RepartoMartaGira(azar);
    Juega(2, 2);
  }
  void DobladoEnElExtremoDeLuis(int16_t azar) {
    RepartoMartaGira(azar);
    Juega(3, 3);
  }

  // The 5/1 opening: Luis lays the 5/6, Marta turns with the 1/2 and Pedro
  // follows on Marta's end with the 2/4 while the other end shows a six.
  void RespetaElPaloDeLuis(int16_t azar) {
    // Play goes 5/1 opening, then Luis 5/6 (ends 6 and 1), then Marta 1/2 (ends 6 and 2). Pedro's
    // 2/4 leaves the ends at 6 and 4, keeping Luis's six face up, which code 118 expects.
    Reparte({{6, 5}, {6, 0}, {6, 1}, {6, 2}, {6, 3}, {6, 4}, {3, 0}},
            {{2, 1}, {1, 0}, {2, 0}, {2, 2}, {3, 1}, {3, 2}, {5, 0}},
            {{4, 2}, {4, 0}, {4, 1}, {4, 3}, {5, 2}, {5, 3}, {5, 4}},
            {{5, 1}, {0, 0}, {1, 1}, {3, 3}, {4, 4}, {5, 5}, {6, 6}}, 4, azar);
    Juega(5, 1);
    Juega(5, 6);
    Juega(1, 2);
    Juega(2, 4);
  }

  // The 5/1 opening: Luis puts a blanca face up, Marta turns with the 1/3
  // and Pedro covers the blanca with the 0/3, squaring to Marta's treses.
  void CuadraAlPaloDeMarta(int16_t azar) {
    // Play goes 5/1, then 5/0 (ends 0 and 1), then 1/3 (ends 0 and 3). Pedro's 0/3 covers Luis's
    // blanca and squares both ends to three, which code 119 expects.
    Reparte({{5, 0}, {6, 0}, {6, 1}, {6, 3}, {6, 4}, {6, 5}, {4, 0}},
            {{3, 1}, {1, 0}, {2, 1}, {3, 2}, {3, 3}, {4, 1}, {5, 2}},
            {{3, 0}, {0, 0}, {2, 0}, {4, 2}, {4, 3}, {5, 3}, {5, 4}},
            {{5, 1}, {1, 1}, {2, 2}, {4, 4}, {5, 5}, {6, 6}, {6, 2}}, 4, azar);
    Juega(5, 1);
    Juega(5, 0);
    Juega(1, 3);
    Juega(0, 3);
  }

  // Blanca double, Luis and Marta follow on one end up to a five; Pedro
  // doubles on it while the other end shows a blanca.
  void DobleDeCincosSobreUnaRama(int16_t azar) {
    // Play goes 0/0, then 0/3 (ends 0 and 3), then 3/5 (ends 0 and 5). Pedro's 5/5 leaves the
    // blanca end open, so the remark names the 5/0 as Rosa's squaring tile.
    Reparte({{3, 0}, {3, 1}, {3, 2}, {3, 3}, {6, 3}, {6, 4}, {6, 5}},
            {{5, 3}, {1, 0}, {2, 0}, {2, 1}, {4, 1}, {4, 2}, {4, 3}},
            {{5, 5}, {5, 0}, {5, 1}, {5, 2}, {5, 4}, {4, 0}, {6, 0}},
            {{0, 0}, {1, 1}, {2, 2}, {4, 4}, {6, 6}, {6, 1}, {6, 2}}, 4, azar);
    Juega(0, 0);
    Juega(0, 3);
    Juega(3, 5);
    Juega(5, 5);
  }

  // The 5/3 opening, Luis passes, Marta covers the three with the 3/0 and
  // Pedro doubles on the five.
  void DobleDeCincosTrasPase(int16_t azar) {
    // Luis's list holds neither a five nor a three, so his pass is forced. After Marta's 3/0 the
    // ends are 5 and 0, and Pedro doubles on Rosa's five for code 86.
    Reparte({{1, 0}, {2, 0}, {2, 1}, {4, 0}, {4, 1}, {4, 2}, {6, 0}},
            {{3, 0}, {3, 1}, {3, 2}, {3, 3}, {6, 3}, {6, 4}, {4, 3}},
            {{5, 5}, {5, 0}, {5, 1}, {5, 2}, {5, 4}, {0, 0}, {6, 5}},
            {{5, 3}, {1, 1}, {2, 2}, {4, 4}, {6, 6}, {6, 1}, {6, 2}}, 4, azar);
    Juega(5, 3);
    Pasa();
    Juega(3, 0);
    Juega(5, 5);
  }

  // Six double, Luis lays the 6/3 and Marta the 3/2 on the same end.
  void RepartoSobreLaRamaDeLuis(int16_t azar) {
    // After 6/6, 6/3 and 3/2 the ends are 6 and 2. Pedro squares to seises with the 2/6 (code 70),
    // covers the six with the 6/1 (code 69), or squares to doses with the 6/2 (code 68).
    Reparte({{6, 3}, {3, 0}, {3, 1}, {3, 3}, {5, 0}, {5, 1}, {5, 3}},
            {{3, 2}, {2, 0}, {2, 1}, {1, 0}, {4, 0}, {4, 1}, {5, 4}},
            {{6, 2}, {6, 0}, {6, 1}, {2, 2}, {4, 2}, {4, 3}, {5, 2}},
            {{6, 6}, {6, 5}, {6, 4}, {0, 0}, {1, 1}, {4, 4}, {5, 5}}, 4, azar);
    Juega(6, 6);
    Juega(6, 3);
    Juega(3, 2);
  }
  void CuadraALaSalidaDoble(int16_t azar) {
    RepartoSobreLaRamaDeLuis(azar);
    Juega(2, 6);
  }
  void UneSalidaSobreLaRamaDeLuis(int16_t azar) {
    RepartoSobreLaRamaDeLuis(azar);
    Juega(6, 1);
  }
  void IgualaAlPaloDeMarta(int16_t azar) {
    RepartoSobreLaRamaDeLuis(azar);
    Juega(6, 2);
  }

  // The 6/5 opening, Luis passes and Marta lays the 5/2: Pedro squares the
  // chain to seises, or cuts the six and squares to Marta's doses.
  void RepartoSalidaMixtaYPase(int16_t azar) {
    // Luis's list has no six and no five. After Marta's 5/2 the ends are 6 and 2. The 2/6 gives 6
    // and 6 for code 89, and the 6/2 gives 2 and 2 for code 87.
    Reparte({{1, 0}, {2, 0}, {2, 1}, {3, 0}, {3, 1}, {3, 2}, {4, 0}},
            {{5, 2}, {2, 2}, {4, 1}, {4, 2}, {4, 3}, {5, 0}, {5, 1}},
            {{6, 2}, {6, 0}, {6, 1}, {6, 3}, {6, 4}, {5, 3}, {5, 4}},
            {{6, 5}, {0, 0}, {1, 1}, {3, 3}, {4, 4}, {5, 5}, {6, 6}}, 4, azar);
    Juega(6, 5);
    Pasa();
    Juega(5, 2);
  }
  void CuadraALaSalidaMixta(int16_t azar) {
    RepartoSalidaMixtaYPase(azar);
    Juega(2, 6);
  }
  void CortaEIgualaAlPaloDeMarta(int16_t azar) {
    RepartoSalidaMixtaYPase(azar);
    Juega(6, 2);
  }

  // The 6/3 opening, Luis lays the 3/5, Marta passes and Pedro covers his
  // partner's five with the 5/6.
  void CuadraSobreElPaloDeLuis(int16_t azar) {
    // Luis's 3/5 leaves the ends at 6 and 5. Marta's list has no six or five, so her pass is
    // forced. Pedro's 5/6 covers Luis's five and squares the chain to seises, which code 106
    // expects.
    Reparte({{5, 3}, {3, 0}, {3, 1}, {3, 2}, {3, 3}, {4, 3}, {5, 0}},
            {{0, 0}, {1, 0}, {1, 1}, {2, 0}, {2, 1}, {2, 2}, {4, 0}},
            {{6, 5}, {5, 1}, {5, 2}, {5, 4}, {4, 1}, {4, 2}, {4, 4}},
            {{6, 3}, {6, 6}, {5, 5}, {6, 0}, {6, 1}, {6, 2}, {6, 4}}, 4, azar);
    Juega(6, 3);
    Juega(3, 5);
    Pasa();
    Juega(5, 6);
  }

  // The 6/5 opening, Luis and Marta follow one end up to a six, so both
  // ends show seises before Pedro plays.
  void RepartoCadenaIgualada(int16_t azar) {
    // The plays 6/5, 5/2 and 2/6 leave a six at each end before Pedro moves. Pedro then either
    // doubles with the 6/6 (code 122) or lays the mixed 6/3 (code 129).
    Reparte({{5, 2}, {5, 0}, {5, 1}, {5, 3}, {5, 4}, {2, 0}, {3, 0}},
            {{6, 2}, {2, 1}, {2, 2}, {3, 1}, {3, 2}, {4, 0}, {4, 1}},
            {{6, 6}, {6, 0}, {6, 1}, {6, 3}, {6, 4}, {4, 2}, {4, 3}},
            {{6, 5}, {0, 0}, {1, 1}, {3, 3}, {4, 4}, {5, 5}, {1, 0}}, 4, azar);
    Juega(6, 5);
    Juega(5, 2);
    Juega(2, 6);
  }
  void DobladoConLaCadenaIgualada(int16_t azar) {
    RepartoCadenaIgualada(azar);
    Juega(6, 6);
  }
  void MixtaConLaCadenaIgualada(int16_t azar) {
    RepartoCadenaIgualada(azar);
    Juega(6, 3);
  }

  // The 6/5 opening, Luis and Marta pass: Pedro cuts the five.
  void CortaTrasDosPases(int16_t azar) {
    // Neither of the first two lists holds a six or a five, so both passes are forced. Between
    // them, Pedro's list and Rosa's list hold all seven sixes and all seven fives, which is the
    // fact the expected remark states.
    Reparte({{1, 0}, {1, 1}, {2, 0}, {2, 1}, {2, 2}, {3, 0}, {3, 1}},
            {{3, 2}, {3, 3}, {4, 0}, {4, 1}, {4, 2}, {4, 3}, {4, 4}},
            {{6, 1}, {6, 2}, {6, 3}, {5, 1}, {5, 2}, {5, 3}, {0, 0}},
            {{6, 5}, {6, 6}, {5, 5}, {6, 4}, {5, 4}, {6, 0}, {5, 0}}, 4, azar);
    Juega(6, 5);
    Pasa();
    Pasa();
    Juega(5, 3);
  }

  // Six double, Luis passes, Marta lays the 6/3 and Pedro has only the 3/1.
  void SinEleccion(int16_t azar) {
    // With ends 6 and 3, Pedro's list holds no six, and the 3/1 is its only three. He has exactly
    // one legal tile, which the last test relies on.
    Reparte({{5, 5}, {5, 4}, {5, 3}, {5, 2}, {5, 1}, {5, 0}, {4, 3}},
            {{6, 3}, {3, 3}, {3, 2}, {3, 0}, {2, 2}, {2, 0}, {1, 1}},
            {{3, 1}, {1, 0}, {2, 1}, {4, 0}, {4, 1}, {4, 2}, {4, 4}},
            {{6, 6}, {6, 5}, {6, 4}, {6, 2}, {6, 1}, {6, 0}, {0, 0}}, 4, azar);
    Juega(6, 6);
    Pasa();
    Juega(6, 3);
    Juega(3, 1);
  }
};

// One row of the path table. It names a scene, the Azar it is dealt with, the code expected from
// CodigoCuartaJugada and the exact remark text.
struct Caso {
  const char* nombre;
  CuartaJugada::Escena escena;
  // Azar is passed straight to Reparte. Among the wordings of one code, it selects which one is
  // written.
  int16_t azar;
  // Code expected from CodigoCuartaJugada for the scene's fourth play.
  int16_t codigo;
  // Compared in full with the single line LeeCuarta returns, so any change of wording or
  // punctuation fails the row.
  const char* comentario;
};

// gtest finds this overload by argument-dependent lookup when it prints a parameter. Without it, a
// failing row would be shown as raw bytes instead of its name and Azar.
void PrintTo(const Caso& c, std::ostream* os) { *os << c.nombre << ", Azar " << c.azar; }

// Adds the row parameter to the fixture so that each entry of Caminos runs as its own test.
class CuartaJugadaPorCamino : public CuartaJugada, public ::testing::WithParamInterface<Caso> {};

TEST_P(CuartaJugadaPorCamino, DaSuComentarioConSusValores) {
  const Caso& c = GetParam();
  // LeeCuarta must run first, because the scene is played and analysed inside it.
  // CodigoCuartaJugada on the next line reads the game only after that.
  const std::string comentario = LeeCuarta(c.escena, c.azar);
  EXPECT_EQ(CodigoCuartaJugada(juego), c.codigo);
  EXPECT_EQ(comentario, c.comentario);
}

// One row per path through the fourth play's choice, from the top of its codes (51) to the end
// (129). Several rows share a code and differ only in scene, for example codes 54 and 58.
const Caso Caminos[] = {
    {"doble y dos pases", &CuartaJugada::DobleYDosPases, 0, 51,
     "Como Pedro ha pensado, suponemos que el palo de treses es uno de los mejores de que dispone en su juego. Al haber pasado su compañero asume el control relativo de la pareja."},
    {"doblado tras el pase del compañero, con su cierre", &CuartaJugada::DobladoTrasPaseDeLuis,
     32, 52,
     "Pedro se ha doblado a la ficha del anterior jugador y no ha cortado la salida del contrario. Con esta jugada impide que el jugador que ha salido pueda igualar a su palo de salida. Podemos pensar que no tiene un juego fuerte de treses, si bien esta ficha doble debería estar apoyada por alguna otra ficha de ese palo. Al pasar su compañero, asume el control relativo de la pareja."},
    {"doblado tras el pase del contrario, sin cierre", &CuartaJugada::DobladoTrasPaseDeMarta, 33,
     55,
     "Con esta doble, Pedro impide que el siguiente jugador pueda igualar a su palo de salida. No debería tener un juego muy fuerte de treses, si bien la doble que ha puesto debería estar apoyada por alguna otra ficha de ese palo."},
    {"salida abierta tras el pase del compañero", &CuartaJugada::SalidaAbiertaTrasPaseDeLuis, 50,
     54,
     "Pedro no tapa la salida del contrario y debemos pensar que no la corta porque no tiene ningún seis. Es una jugada arriesgada en extremo porque Rosa tiene ahora la oportunidad de igualar a seises. Puede proteger el juego de la pareja si dispone de la ficha que permitiría al contrario igualar el juego (la 1/6). Cabe pensar que dispone de un excelente juego de unos. Como ha pasado su compañero, ha asumido la mano relativa de la pareja."},
    {"salida de blancas abierta", &CuartaJugada::BlancaAbiertaTrasPaseDeLuis, 75, 54,
     "Pedro no ha tapado la salida del contrario (Suponemos que no tiene ninguna blanca). Si no dispone de la ficha que permitiría a Rosa igualar el juego a blancas (la 1/0) sería una jugada muy peligrosa, aunque tuviera un buen juego de unos. Como ha pasado su compañero, ha asumido la mano relativa de la pareja."},
    {"salida abierta tras el pase del contrario", &CuartaJugada::SalidaAbiertaTrasPaseDeMarta, 0,
     57,
     "Si Pedro no corta la salida del contrario hay que pensar que es porque no tiene seises. En caso contrario, se considera una jugada muy arriesgada, ya que el jugador que ha salido tiene ahora la oportunidad de igualar a su palo fuerte, a menos que Pedro tenga en su poder la ficha que permitiría a Rosa igualar el juego a seises (la 5/6) y dispusiera de un excelente juego de cincos. Como ha pasado su compañero, Rosa ve reforzado el control relativo de su pareja."},
    {"doblado sobre la ficha del contrario", &CuartaJugada::DobladoEnElExtremoDeMarta, 0, 58,
     "Pedro se ha doblado a la ficha del contrario. Se supone que no ha podido igualar a treses, palo que puso de cara Luis y que obligó a Marta ha cortar el palo de la salida de su pareja. También puede tener un juego alto de doses y está esperando a ver como se desarrolla la mano para atacar con ese palo."},
    {"doblado sobre la ficha del compañero", &CuartaJugada::DobladoEnElExtremoDeLuis, 65, 58,
     "Si Pedro se dobla a la ficha de su compañero se supone que no dispone del 2/3 que le permitiría igualar a treses, palo que puso de cara su compañero y que obligó a Marta ha tapar la salida de su pareja. Es posible también que tenga un buen juego de doses y espera a otra ronda para atacar."},
    {"respeta el palo del compañero sin igualar", &CuartaJugada::RespetaElPaloDeLuis, 19, 118,
     "Jugada razonable en cuanto que Marta rehusó jugar sobre el seis que puso de cara Luis y tuvo que cortar la salida de su compañero. Por tanto, Pedro respeta ese palo aunque nos hace suponer que no tiene la ficha 2/6 que le hubiera permitido igualar la mano a seises. Puede que su objetivo sea buscar la entrada del 4/6 que abriría el juego a ese palo."},
    {"tapa el palo del compañero e iguala", &CuartaJugada::CuadraAlPaloDeMarta, 25, 119,
     "Pedro realiza una jugada muy atrevida y arriesgada puesto que Marta no pudo jugar sobre el blanca (palo que puso de cara Luis) y, en vez de eso, cortó la salida de su compañero. Pedro debería repetir ese palo para intentar hacer pasar a los jugadores de la pareja contraria. La única explicación posible sería que no tuviera más blancas y contara con un juego extremadamente bueno de treses que le diera fundadas esperanzas de ganar la mano."},
    {"doble de cincos frente a una blanca", &CuartaJugada::DobleDeCincosSobreUnaRama, 24, 67,
     "Pedro se ha doblado y no ha cortado la salida del contrario, por lo que suponemos que no tiene blancas. Si no dispone de la ficha que permitiría a Rosa igualar el juego a blancas (5/0) sería una jugada arriesgada, aunque tuviera un buen juego de cincos."},
    {"doble de cincos en la salida mixta", &CuartaJugada::DobleDeCincosTrasPase, 0, 86,
     "Pedro se ha doblado a uno de los palos de la salida del contrario en una jugada que podemos calificar de arriesgada, ya que Rosa tiene ahora la oportunidad de igualar a cincos. Sólo estaría justificada esta doble si Pedro tiene en su poder el 0/5, que es la ficha que permitiría a los contrarios igualar el juego. Como su compañero ha pasado, este jugador asume el control relativo de la pareja."},
    {"cuadra a la salida doble", &CuartaJugada::CuadraALaSalidaDoble, 0, 70,
     "Pedro ha cuadrado la mano a seises que es el palo de salida de la pareja contraria. Esta jugada agresiva y arriesgada sólo estaría justificada por un juego de seises muy fuerte que le dé seguridad casi absoluta de ganar esta mano."},
    {"cuadra a la salida mixta", &CuartaJugada::CuadraALaSalidaMixta, 32, 89,
     "Pedro ha cuadrado la mano a seises que es uno de los palos de salida de la pareja contraria. Esta jugada agresiva y arriesgada sólo estaría justificada por un juego de seises muy fuerte que le dé seguridad casi absoluta de ganar esta mano. Asume el control relativo de la pareja porque ha pasado su compañero."},
    {"iguala al palo del contrario, sin cierre", &CuartaJugada::IgualaAlPaloDeMarta, 0, 68,
     "Esta es una jugada agresiva en la que Pedro ha igualado la mano a doses, palo que puso de cara anteriormente un jugador contrario (aunque no el mano actual). Debemos suponer que tiene un juego fuerte de ese palo y su objetivo es hacer pasar al jugador contrario que ha salido."},
    {"corta e iguala al palo del contrario tras el pase", &CuartaJugada::CortaEIgualaAlPaloDeMarta,
     99, 87,
     "Con esta ficha, Pedro no sólo corta la salida del contrario, sino que también iguala la mano a doses, que es el palo que ha puesto de cara el compañero del jugador que salió. Es una jugada agresiva, por lo que suponemos que tiene un juego bueno de ese palo y tiene el objetivo de hacer pasar al contrario que ha salido. Debe asumir la mano relativa de la pareja porque ha pasado su compañero."},
    {"cuadra tapando al compañero", &CuartaJugada::CuadraSobreElPaloDeLuis, 33, 106,
     "Esta jugada tan arriesgada de Pedro en la que ha igualado la mano a uno de los palos de salida de la pareja contraria es bastante agresiva, agravada por el hecho de cortar el juego que abrió su compañero con el 3/5. Sólo estaría justificada si tuviera un juego extremadamente bueno de seises que augure muchas posibilidades de ganar este juego."},
    {"doblado con la cadena igualada", &CuartaJugada::DobladoConLaCadenaIgualada, 50, 122,
     "Pedro no ha cortado la salida del contrario, por tanto, podemos pensar que no tiene ninguna ficha mixta del palo de seises."},
    // With both ends alike the six he covers cuts nothing.
    {"mixta con la cadena igualada", &CuartaJugada::MixtaConLaCadenaIgualada, 99, 129,
     "Pedro no ha tapado la salida del contrario (Suponemos que no tiene ningún seis). Si no dispone de la ficha que permitiría a Rosa igualar el juego a seises (la 3/6) sería una jugada muy peligrosa, aunque tuviera un buen juego de treses."},
    {"corta tras dos pases", &CuartaJugada::CortaTrasDosPases, 66, 81,
     "Con esta ficha mixta, Pedro corta el cinco y deja abierto el palo de seises. Su compañero ha pasado y ha asumido el control relativo de la pareja. Como han pasado los dos anteriores jugadores, tanto Pedro como Rosa conocen la mayoría de las fichas del otro, ya que ambos jugadores tienen todos los seises y cincos."},
};

// The Caminos name becomes the prefix of each generated test name.
INSTANTIATE_TEST_SUITE_P(Caminos, CuartaJugadaPorCamino, ::testing::ValuesIn(Caminos));

// Azar chooses among a group's wordings; each band is tried at both edges.
struct Banda {
  // Scene played for this row; several rows reuse the same scene with different Azar values.
  CuartaJugada::Escena escena;
  // Every row for one scene carries the same code. Only the wording is meant to change with Azar.
  int16_t codigo;
  // Each value sits on the lower or upper edge of a band. For code 51, 24 and 25 fall on opposite
  // sides of the first boundary, and the bands there are 0–24, 25–49, 50–74 and 75–99.
  int16_t azar;
  // A prefix is enough to tell the wordings of a band apart. A longer prefix also fixes the
  // sentences that follow it.
  const char* comienzo;  // how the remark begins
};

// Rows in Bandas carry no name, so the code and Azar are what identify a failing row in the
// output.
void PrintTo(const Banda& b, std::ostream* os) { *os << "código " << b.codigo << ", Azar " << b.azar; }

class CuartaJugadaPorAzar : public CuartaJugada, public ::testing::WithParamInterface<Banda> {};

TEST_P(CuartaJugadaPorAzar, CadaBandaEligeSuRedaccion) {
  const Banda& b = GetParam();
  const std::string comentario = LeeCuarta(b.escena, b.azar);
  EXPECT_EQ(CodigoCuartaJugada(juego), b.codigo);
  // If the prefix is longer than the remark, substr returns the whole remark, and the comparison
  // still fails. The full remark is streamed on failure to show which wording was chosen.
  EXPECT_EQ(comentario.substr(0, std::string(b.comienzo).size()), b.comienzo) << comentario;
}

// The bands are not of equal width. For code 53 they run 0–17, 18–35, 36–53, 54–69, 70–84 and
// 85–99. For code 69 they run 0–15, 16–31, 32–49, 50–65, 66–82 and 83–99. At Azar 70 and 84 the
// same band is checked with prefixes of different length.
const Banda Bandas[] = {
    {&CuartaJugada::DobleYDosPases, 51, 24, "Como Pedro ha pensado, suponemos que el palo de treses"},
    {&CuartaJugada::DobleYDosPases, 51, 25, "Al poner a treses, Pedro está intentando"},
    {&CuartaJugada::DobleYDosPases, 51, 49, "Al poner a treses, Pedro está intentando"},
    {&CuartaJugada::DobleYDosPases, 51, 50, "Como su compañero ha pasado, Pedro tiene el control relativo"},
    {&CuartaJugada::DobleYDosPases, 51, 74, "Como su compañero ha pasado, Pedro tiene el control relativo"},
    {&CuartaJugada::DobleYDosPases, 51, 75, "Como ha pensado, suponemos que Pedro ha puesto de cara"},
    {&CuartaJugada::DobleYDosPases, 51, 99, "Como ha pensado, suponemos que Pedro ha puesto de cara"},
    {&CuartaJugada::UneSalidaTrasPaseDeLuis, 53, 0, "Esta es una jugada razonable, puesto que Pedro"},
    {&CuartaJugada::UneSalidaTrasPaseDeLuis, 53, 17, "Esta es una jugada razonable, puesto que Pedro"},
    {&CuartaJugada::UneSalidaTrasPaseDeLuis, 53, 18, "Pedro ha conseguido dos objetivos"},
    {&CuartaJugada::UneSalidaTrasPaseDeLuis, 53, 35, "Pedro ha conseguido dos objetivos"},
    {&CuartaJugada::UneSalidaTrasPaseDeLuis, 53, 36, "Esta jugada de Pedro corta la salida"},
    {&CuartaJugada::UneSalidaTrasPaseDeLuis, 53, 53, "Esta jugada de Pedro corta la salida"},
    {&CuartaJugada::UneSalidaTrasPaseDeLuis, 53, 54, "Pedro tapa la salida del contrario. Como su compañero ha pasado"},
    {&CuartaJugada::UneSalidaTrasPaseDeLuis, 53, 69, "Pedro tapa la salida del contrario. Como su compañero ha pasado"},
    {&CuartaJugada::UneSalidaTrasPaseDeLuis, 53, 70, "Como su compañero ha pasado, Pedro tiene el control relativo de su pareja. Ha tapado la salida y evita que Rosa pueda igualar la mano a seises."},
    {&CuartaJugada::UneSalidaTrasPaseDeLuis, 53, 84, "Como su compañero ha pasado, Pedro tiene el control relativo de su pareja."},
    {&CuartaJugada::UneSalidaTrasPaseDeLuis, 53, 85, "Pedro asume el control del juego en su pareja"},
    {&CuartaJugada::UneSalidaTrasPaseDeLuis, 53, 99, "Pedro asume el control del juego en su pareja"},
    {&CuartaJugada::UneSalidaSobreLaRamaDeLuis, 69, 0, "Pedro ha tapado la salida del jugador contrario en una jugada"},
    {&CuartaJugada::UneSalidaSobreLaRamaDeLuis, 69, 15, "Pedro ha tapado la salida del jugador contrario en una jugada"},
    {&CuartaJugada::UneSalidaSobreLaRamaDeLuis, 69, 16, "Al tapar la salida del jugador contrario, Pedro"},
    {&CuartaJugada::UneSalidaSobreLaRamaDeLuis, 69, 31, "Al tapar la salida del jugador contrario, Pedro"},
    {&CuartaJugada::UneSalidaSobreLaRamaDeLuis, 69, 32, "Esta es una jugada lógica en la que Pedro corta"},
    {&CuartaJugada::UneSalidaSobreLaRamaDeLuis, 69, 49, "Esta es una jugada lógica en la que Pedro corta"},
    {&CuartaJugada::UneSalidaSobreLaRamaDeLuis, 69, 50, "Este se considera un desarrollo normal de la mano, en el que Pedro"},
    {&CuartaJugada::UneSalidaSobreLaRamaDeLuis, 69, 65, "Este se considera un desarrollo normal de la mano, en el que Pedro"},
    {&CuartaJugada::UneSalidaSobreLaRamaDeLuis, 69, 66, "Esta jugada de Pedro tapa la salida del jugador contrario con una ficha mixta."},
    {&CuartaJugada::UneSalidaSobreLaRamaDeLuis, 69, 82, "Esta jugada de Pedro tapa la salida del jugador contrario con una ficha mixta."},
    {&CuartaJugada::UneSalidaSobreLaRamaDeLuis, 69, 83, "Con esta ficha mixta, Pedro tapa el palo de salida"},
    {&CuartaJugada::UneSalidaSobreLaRamaDeLuis, 69, 99, "Con esta ficha mixta, Pedro tapa el palo de salida del jugador contrario, siguiendo un desarrollo lógico de la mano. Podemos deducir que el palo que ha puesto de cara (el de unos) es el más fuerte que podía elegir entre las fichas que cortaban la salida del contrario."},
};

// The Bandas prefix keeps these generated names apart from the Caminos suite.
INSTANTIATE_TEST_SUITE_P(Bandas, CuartaJugadaPorAzar, ::testing::ValuesIn(Bandas));

// Without a choice the fourth play says nothing of what the others did.
TEST_F(CuartaJugada, SinEleccionNoSeJuzgaContraLasAnteriores) {
  // The returned line is not needed here. The call still plays the scene, checks the play number
  // and the turn, and makes sure the fourth play's header is present.
  LeeCuarta(&CuartaJugada::SinEleccion, 0);
  // When Pedro has only one legal tile, the selection yields code 0 for the fourth play.
  EXPECT_EQ(CodigoCuartaJugada(juego), 0);
  // Scans every remark in the analysis, not just Pedro's line. No code from the fourth play's
  // range, 51 to 129 as used in the tables above, may appear anywhere.
  for (const Comentario& k : juego.analisis.Comentarios)
    EXPECT_FALSE(k.Codigo >= 51 && k.Codigo <= 129) << k.Codigo;
}

}  // namespace
}  // namespace quirvano
