// What the computer player deduced from a play, told in the history of the
// hand that Rosa reads at seat 4. Each hand is a real one: Rosa opens, then
// Luis, Marta and Pedro; every seat plays its own choice at level 100.

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <string>
#include <utility>

#include "support/mano_tutor.h"

namespace quirvano {
namespace {

class DeduccionesNarradas : public prueba::ManoTutor {
 protected:
  void SetUp() override {
    ManoTutor::SetUp();
    for (int j = 1; j <= 4; ++j) juego.cfg.NivelJugador[j] = 100;
  }

  // The remarks written under the play's header.
  std::string LeeJugada(const std::string& texto, int numero, const std::string& jugador) {
    const std::string n = (numero < 10 ? " " : "") + std::to_string(numero);
    const std::string cabecera = "Jugada " + n + " - " + jugador + " - [";
    const auto inicio = texto.find(cabecera);
    if (inicio == std::string::npos) {
      ADD_FAILURE() << "sin la jugada " << numero << " en:\n" << texto;
      return {};
    }
    const auto linea = texto.find("\r\n", inicio) + 2;
    return texto.substr(linea, texto.find("\r\n", linea) - linea);
  }

  // Marta does not open Rosa's six again, neither with the 5/6 nor with the
  // 2/6, at play 7.
  std::string DosFichasQueNoReabre() {
    Reparte({{2, 1}, {4, 4}, {5, 5}, {0, 0}, {5, 4}, {6, 0}, {5, 3}},
            {{5, 0}, {3, 3}, {1, 0}, {3, 2}, {1, 1}, {2, 0}, {5, 2}},
            {{2, 2}, {6, 3}, {6, 5}, {4, 2}, {6, 2}, {4, 1}, {3, 0}},
            {{5, 1}, {4, 0}, {3, 1}, {4, 3}, {6, 1}, {6, 4}, {6, 6}}, 4, 0);
    Juega(6, 6, 1);
    Juega(6, 0, 2);
    Juega(0, 2, 2);
    Juega(6, 3, 1);
    Juega(3, 4, 1);
    Juega(4, 5, 1);
    Juega(5, 2, 1);
    Juega(2, 2, 2);
    return Analiza();
  }

  // Marta fails to open Rosa's six again at play 7 and at play 11; Luis
  // leaves Rosa's suit uncovered at play 10.
  std::string NoReabreEnDosJugadas() {
    Reparte({{5, 2}, {6, 5}, {6, 0}, {3, 3}, {5, 0}, {6, 3}, {1, 1}},
            {{3, 0}, {3, 2}, {6, 2}, {1, 0}, {3, 1}, {4, 4}, {0, 0}},
            {{2, 1}, {5, 1}, {5, 5}, {2, 0}, {5, 4}, {6, 6}, {4, 2}},
            {{5, 3}, {4, 0}, {6, 1}, {4, 3}, {4, 1}, {2, 2}, {6, 4}}, 4, 0);
    Juega(6, 4, 1);
    Juega(6, 5, 2);
    Juega(4, 4, 1);
    Juega(4, 5, 1);
    Juega(5, 3, 2);
    Juega(3, 3, 2);
    Juega(3, 0, 2);
    Juega(5, 5, 1);
    Juega(0, 4, 2);
    Juega(5, 0, 1);
    Juega(0, 1, 1);
    Juega(1, 5, 1);
    return Analiza();
  }

  // Luis squares the chain to blancas at play 6 and does not double.
  std::string CadenaCuadradaSinDoblar(int16_t azar) {
    Reparte({{4, 0}, {5, 1}, {3, 0}, {6, 4}, {1, 1}, {4, 1}, {5, 3}},
            {{3, 3}, {6, 3}, {6, 6}, {6, 2}, {4, 3}, {6, 0}, {1, 0}},
            {{2, 2}, {4, 2}, {5, 5}, {0, 0}, {3, 2}, {2, 1}, {6, 5}},
            {{4, 4}, {5, 0}, {2, 0}, {5, 2}, {3, 1}, {6, 1}, {5, 4}}, 4, azar);
    Juega(4, 4, 1);
    Juega(4, 1, 2);
    Juega(1, 0, 2);
    Juega(4, 2, 1);
    Juega(2, 0, 1);
    Juega(0, 4, 2);
    Juega(0, 6, 1);
    Juega(6, 5, 1);
    return Analiza();
  }

  // Marta covers the suit of her partner Rosa, the mano, at play 7.
  std::string TapaElPaloDelCompanero() {
    Reparte({{4, 2}, {6, 0}, {6, 6}, {1, 1}, {6, 1}, {0, 0}, {5, 5}},
            {{6, 3}, {2, 0}, {5, 1}, {5, 3}, {2, 2}, {5, 2}, {4, 3}},
            {{4, 4}, {4, 1}, {3, 2}, {6, 2}, {6, 4}, {3, 3}, {3, 0}},
            {{3, 1}, {5, 4}, {6, 5}, {5, 0}, {4, 0}, {1, 0}, {2, 1}}, 4, 0);
    Juega(5, 0, 1);
    Juega(0, 6, 1);
    Juega(6, 3, 1);
    Juega(3, 3, 1);
    Juega(3, 1, 1);
    Juega(1, 6, 1);
    Juega(5, 1, 2);
    Juega(1, 4, 2);
    return Analiza();
  }

  // Pedro leaves Rosa's opening suit showing and covers his partner's at
  // play 8.
  std::string RespetaElPaloDelMano() {
    Reparte({{6, 1}, {5, 4}, {0, 0}, {3, 1}, {6, 6}, {3, 2}, {2, 0}},
            {{5, 0}, {5, 2}, {4, 2}, {4, 3}, {5, 3}, {4, 4}, {6, 2}},
            {{3, 0}, {6, 0}, {2, 1}, {5, 1}, {1, 1}, {6, 5}, {4, 0}},
            {{3, 3}, {2, 2}, {4, 1}, {6, 4}, {5, 5}, {1, 0}, {6, 3}}, 4, 0);
    Juega(3, 3, 1);
    Juega(3, 2, 2);
    Juega(2, 5, 2);
    Juega(3, 0, 1);
    Juega(5, 5, 2);
    Juega(0, 0, 1);
    Juega(5, 3, 2);
    Juega(0, 6, 1);
    return Analiza();
  }
  // Luis, the mano since Rosa passed, covers his own strong suit at play 14.
  std::string TapaSuPropioPalo() {
    Reparte({{6, 5}, {1, 1}, {3, 0}, {6, 2}, {4, 1}, {6, 4}, {6, 1}},
            {{5, 5}, {3, 3}, {0, 0}, {3, 1}, {5, 0}, {5, 1}, {6, 6}},
            {{4, 3}, {1, 0}, {6, 3}, {6, 0}, {2, 2}, {4, 0}, {5, 3}},
            {{3, 2}, {5, 4}, {2, 1}, {5, 2}, {4, 4}, {2, 0}, {4, 2}}, 4, 0);
    Juega(4, 4, 1);
    Juega(4, 6, 2);
    Juega(6, 6, 2);
    Juega(4, 3, 1);
    Juega(3, 2, 1);
    Juega(2, 6, 1);
    Pasa();
    Juega(6, 3, 2);
    Pasa();
    Juega(3, 0, 2);
    Juega(0, 5, 2);
    Juega(5, 3, 2);
    Pasa();
    Juega(6, 5, 1);
    Juega(5, 5, 1);
    Pasa();
    return Analiza();
  }

  // Only the keys of the two suits at the ends can still be played when
  // Pedro thinks at play 20.
  std::string DosUltimasDeDistintoPalo() {
    Reparte({{3, 1}, {2, 2}, {4, 4}, {2, 0}, {3, 3}, {6, 4}, {6, 2}},
            {{4, 3}, {5, 4}, {5, 5}, {5, 0}, {6, 6}, {4, 2}, {3, 2}},
            {{5, 3}, {6, 3}, {6, 5}, {6, 1}, {1, 0}, {0, 0}, {5, 2}},
            {{4, 0}, {4, 1}, {3, 0}, {1, 1}, {2, 1}, {5, 1}, {6, 0}}, 4, 0);
    for (const auto& [u, l, e] : std::initializer_list<std::array<int16_t, 3>>{
             {1, 1, 1}, {1, 3, 2}, {3, 4, 2}, {1, 6, 1}, {4, 1, 2}, {6, 4, 1}, {4, 5, 1},
             {1, 0, 2}, {5, 1, 1}, {0, 2, 2}, {2, 3, 2}, {3, 5, 2}, {1, 2, 1}, {2, 2, 1},
             {5, 0, 2}, {2, 5, 1}, {0, 3, 2}, {3, 3, 2}, {5, 5, 1}, {3, 6, 2}})
      Juega(u, l, e);
    return Analiza();
  }

  // Treses at both ends and only two of them left when Rosa thinks at play 17.
  std::string DosUltimasDelMismoPalo() {
    Reparte({{6, 3}, {4, 4}, {6, 2}, {5, 5}, {3, 0}, {5, 4}, {3, 3}},
            {{0, 0}, {1, 0}, {1, 1}, {5, 0}, {2, 2}, {6, 4}, {3, 1}},
            {{6, 1}, {4, 0}, {4, 1}, {5, 1}, {5, 2}, {6, 0}, {4, 2}},
            {{4, 3}, {6, 5}, {2, 1}, {2, 0}, {3, 2}, {6, 6}, {5, 3}}, 4, 0);
    Juega(6, 6, 1);
    Juega(6, 3, 2);
    Juega(3, 1, 2);
    Juega(6, 1, 1);
    Juega(1, 2, 2);
    Juega(2, 6, 2);
    Juega(1, 0, 1);
    Juega(6, 0, 2);
    Juega(0, 2, 1);
    Juega(0, 3, 2);
    Juega(2, 2, 1);
    Juega(2, 4, 1);
    Juega(4, 3, 1);
    Juega(3, 3, 2);
    Pasa();
    Pasa();
    Juega(3, 5, 2);
    Juega(5, 4, 2);
    Juega(4, 6, 2);
    Pasa();
    return Analiza();
  }
};

bool TerminaCon(const std::string& texto, const std::string& final) {
  return texto.size() >= final.size() &&
         texto.compare(texto.size() - final.size(), final.size(), final) == 0;
}

// The first tile of a play is told in full; a second one of the same play
// only in short.
TEST_F(DeduccionesNarradas, UnaSegundaFichaDeLaMismaJugadaSeDiceEnBreve) {
  const std::string texto = DosFichasQueNoReabre();
  const std::string marta = LeeJugada(texto, 7, "Marta");
  EXPECT_PRED2(TerminaCon, marta,
               " Este jugador no ha vuelto a abrir el palo fuerte de su compañero jugando el 5/6, por lo que deducimos que no lo tiene. Lo mismo pasa con el 2/6, por lo cual, también debemos pensar que no la tiene.");
}

// Each play starts its deductions afresh: Marta's second play is told in
// full again, and the subject keeps alternating within each play.
TEST_F(DeduccionesNarradas, CadaJugadaVuelveAContarSusDeducciones) {
  const std::string texto = NoReabreEnDosJugadas();
  EXPECT_PRED2(TerminaCon, LeeJugada(texto, 7, "Marta"),
               " Como este jugador no ha repetido el palo fuerte de su compañero con el 3/6, suponemos que no dispone de esa ficha.");
  EXPECT_PRED2(TerminaCon, LeeJugada(texto, 11, "Marta"),
               " Este jugador no ha jugado el 0/6 para abrir de nuevo el palo fuerte de su compañero, por tanto, parece que no dispone de esa ficha.");
  EXPECT_PRED2(TerminaCon, LeeJugada(texto, 10, "Luis"),
               " Aunque el mano de la pareja contraria, Rosa, es el mano actual de este juego, Luis no ha cortado su palo de salida, tapando, en cambio, uno de los palos abiertos por su propio compañero. Deducimos por ello que no debe tener cuatros.");
}

// The two clauses of a covered strong suit are chosen apart, by the face-up
// and the covered pips, in the branch of whoever is the mano.
TEST_F(DeduccionesNarradas, TapaElPaloFuerteDelCompaneroMano) {
  EXPECT_PRED2(TerminaCon, LeeJugada(TapaElPaloDelCompanero(), 7, "Marta"),
               " Este jugador ha cortado el palo fuerte de su compañero, que es el mano actual, acción que estaría justificada si hubiera abierto otro palo fuerte o hubiera tapado un palo que pudiera molestar el juego de la pareja, además de que no ha cortado el palo de la otra rama que podría ser una acción más beneficiosa para ellos. Por tanto, pensamos que no tiene seises.");
}

TEST_F(DeduccionesNarradas, ElManoTapaSuPropioPaloFuerte) {
  EXPECT_PRED2(TerminaCon, LeeJugada(TapaSuPropioPalo(), 14, "Luis"),
               " Aunque el jugador mano es este jugador, se ha tapado a sí mismo su palo fuerte, acción que estaría justificada si hubiera abierto otro palo fuerte o hubiera cortado un palo que pudiera hacerle daño a la pareja, además de que no ha tapado el palo de la otra rama que podría ser una jugada más beneficiosa para su juego. Por ello podríamos pensar que no tiene treses.");
}

TEST_F(DeduccionesNarradas, RespetaLaSalidaDelManoContrario) {
  EXPECT_PRED2(TerminaCon, LeeJugada(RespetaElPaloDelMano(), 8, "Pedro"),
               " Este jugador no ha tapado el palo de salida del mano de la pareja contraria, Rosa, a pesar de que es también el mano actual de este juego, acción más injustificada todavía porque además tapa un palo jugado por su propio compañero. Podemos suponer que no tiene treses.");
}

TEST_F(DeduccionesNarradas, LasDosUltimasFichasSonLlavesDeDosPalos) {
  EXPECT_PRED2(TerminaCon, LeeJugada(DosUltimasDeDistintoPalo(), 20, "Pedro"),
               " Como las fichas que entran por los dos lados de la cadena son las respectivas llaves de esos palos y este jugador ha pensado la jugada, sabemos con seguridad que el 5/6 la tiene este jugador.");
}

TEST_F(DeduccionesNarradas, LasDosUltimasFichasSonDelMismoPalo) {
  EXPECT_PRED2(TerminaCon, LeeJugada(DosUltimasDelMismoPalo(), 17, "Rosa"),
               " Como las fichas que entran por los dos lados de la cadena son los dos últimos treses y este jugador ha pensado la jugada, sabemos con seguridad que el 3/2 la tiene este jugador.");
}

// The chain squared without doubling, each Azar band at both edges.
class CadenaCuadradaPorAzar : public DeduccionesNarradas,
                              public ::testing::WithParamInterface<std::pair<int16_t, const char*>> {};

TEST_P(CadenaCuadradaPorAzar, EligeSuRedaccion) {
  const auto& [azar, frase] = GetParam();
  const std::string luis = LeeJugada(CadenaCuadradaSinDoblar(azar), 6, "Luis");
  EXPECT_NE(luis.find(std::string(" ") + frase), std::string::npos) << luis;
}

INSTANTIATE_TEST_SUITE_P(
    Bandas, CadenaCuadradaPorAzar,
    ::testing::Values(
        std::pair<int16_t, const char*>{0, "La cadena está igualada por los dos lados a blancas y, como no se ha doblado, debemos pensar que este jugador no tiene el doble correspondiente, porque con esa mixta no ha abierto el palo fuerte de su pareja ni ha tapado un palo fuerte de la pareja contraria."},
        std::pair<int16_t, const char*>{19, "La cadena está igualada por los dos lados a blancas"},
        std::pair<int16_t, const char*>{20, "Con una blanca en cada lado de la cadena, este jugador no ha aprovechado para doblarse, ni tampoco ha abierto el palo fuerte de su pareja ni ha utilizado esa mixta para cortar el palo fuerte de la pareja contraria, por tanto, parece que no tiene la doble de ese palo."},
        std::pair<int16_t, const char*>{39, "Con una blanca en cada lado de la cadena"},
        std::pair<int16_t, const char*>{40, "Como la cadena está igualada por ambos lados a blancas y este jugador no se ha doblado"},
        std::pair<int16_t, const char*>{59, "Como la cadena está igualada por ambos lados a blancas"},
        std::pair<int16_t, const char*>{60, "Con la cadena igualada por ambos lados a blancas, si este jugador no ha abierto"},
        std::pair<int16_t, const char*>{79, "Con la cadena igualada por ambos lados a blancas"},
        std::pair<int16_t, const char*>{80, "Si, con la cadena cuadrada a blancas, este jugador hubiera abierto"},
        std::pair<int16_t, const char*>{99, "Si, con la cadena cuadrada a blancas, este jugador hubiera abierto el palo fuerte de su pareja o hubiera tapado un palo fuerte de los contrarios, se podría justificar que no se hubiera doblado, pero como ha jugado un palo intrascendente, podemos pensar que no tiene la ficha doble."}));

}  // namespace
}  // namespace quirvano
