#include <gtest/gtest.h>

#include <string>

#include "engine/fichas.h"
#include "player/poseedor.h"
#include "tutor/despacho.h"
#include "support/mano_tutor.h"
#include "tutor/texto_analisis.h"

namespace quirvano::prueba {
namespace {

class NarracionHistoria : public ManoTutor {
 protected:
  // The history section alone: what comes before the options heading.
  static std::string Historia(const std::string& texto) {
    return texto.substr(0, texto.find("\r\n\r\n\r\n        =================="));
  }

  // The remark written under the header of play `jugada`.
  static std::string FraseDe(const std::string& texto, int jugada) {
    std::string buscada = "\r\nJugada ";
    if (jugada < 10) buscada += ' ';
    buscada += std::to_string(jugada) + " - ";
    const std::size_t cabecera = texto.find(buscada);
    if (cabecera == std::string::npos) return "(sin cabecera)";
    const std::size_t inicio = texto.find("\r\n", cabecera + 2);
    if (inicio == std::string::npos) return "(sin frase)";
    return texto.substr(inicio + 2, texto.find("\r\n", inicio + 2) - inicio - 2);
  }

  // Luis opens with the six double; neither Marta nor Pedro has a six.
  void RepartePasesAlSeisDoble() {
    Reparte({{6, 6}, {6, 5}, {6, 3}, {1, 0}, {1, 1}, {0, 0}, {2, 1}},
            {{4, 4}, {4, 2}, {2, 0}, {3, 0}, {3, 1}, {4, 1}, {4, 0}},
            {{2, 2}, {3, 2}, {3, 3}, {4, 3}, {5, 0}, {5, 1}, {5, 2}},
            {{6, 4}, {6, 2}, {6, 1}, {6, 0}, {5, 5}, {5, 4}, {5, 3}}, 1, 0, 2);
  }
};

TEST_F(NarracionHistoria, CadaJugadaConSuCabeceraYLasTablasDeLoQueSeSabe) {
  RepartePasesAlSeisDoble();
  Juega(6, 6);
  Pasa();
  Pasa();
  // Only Luis can hold the sixes Rosa cannot see; the two who passed lack them.
  EXPECT_EQ(Historia(Analiza()),
            "\r\n      ======================"
            "\r\n      ANTECEDENTES DEL JUEGO"
            "\r\n      ======================"
            "\r\n\r\nJugada  1 - Luis - [6/6]\r\n"
            "Luis sale con una ficha doble que podríamos suponer que es la de su mejor palo."
            "\r\n\r\nJugada  2 - Marta\r\n"
            "Como Marta pasa, sabemos que no tiene seises."
            "\r\n\r\nJugada  3 - Pedro\r\n"
            "Como Pedro pasa, sabemos que no tiene seises."
            "\r\n\r\n\r\n  .......Fichas atribuídas......"
            "\r\n  Luis.....: 6/3  6/5  "
            "\r\n\r\n\r\n  .......Palos que fallan......."
            "\r\n             0  1  2  3  4  5  6"
            "\r\n             -  -  -  -  -  -  -"
            "\r\n  Marta....:                   X "
            "\r\n  Pedro....:                   X ");
  // The window is shown the whole text of the analysis.
  EXPECT_EQ(ui.textoAnalisis, juego.analisis.TextoAnalisis);
}

TEST_F(NarracionHistoria, LaSalidaNoTieneAntecedentes) {
  Reparte({{6, 5}, {1, 0}, {1, 1}, {0, 0}, {2, 1}, {4, 1}, {4, 0}},
          {{5, 5}, {5, 3}, {5, 2}, {2, 2}, {2, 0}, {3, 0}, {3, 1}},
          {{6, 6}, {3, 3}, {6, 4}, {6, 3}, {3, 2}, {4, 4}, {5, 1}},
          {{4, 2}, {4, 3}, {5, 0}, {5, 4}, {6, 0}, {6, 1}, {6, 2}}, 4, 0, 2);
  ASSERT_EQ(juego.partida.JugadorTurno, 4);
  const std::string texto = Analiza();
  EXPECT_EQ(texto.find("ANTECEDENTES"), std::string::npos);
  EXPECT_EQ(texto.find("Jugada"), std::string::npos);
}

TEST_F(NarracionHistoria, SinTextoFueraDeParejasOEnElTurnoDelOrdenador) {
  RepartePasesAlSeisDoble();
  Juega(6, 6);
  EXPECT_EQ(Analiza(), "") << "el turno de Marta, que juega el ordenador";
  Pasa();
  Pasa();
  ASSERT_FALSE(Analiza().empty());
  juego.cfg.ModoJuego = 2;
  EXPECT_EQ(Analiza(), "") << "Individual";
}

TEST_F(NarracionHistoria, LosCodigosFueraDeLasSeccionesNoEscribenNada) {
  RepartePasesAlSeisDoble();
  Juega(6, 6);
  Pasa();
  Pasa();
  const std::string texto = Analiza();
  juego.partida.FaseInicioTurno = Cierto;
  ASSERT_TRUE(CompruebaTutor(juego));
  for (int16_t codigo : {0, 700, 899, 1000, -1}) {
    DespachaComentario(juego, codigo);
    EXPECT_EQ(juego.analisis.TextoAnalisis, texto) << "código " << codigo;
  }
  juego.partida.FaseInicioTurno = Falso;
}

TEST_F(NarracionHistoria, LaMinusculaInicialBajaSoloUnaPieza) {
  struct Caso {
    const char* pieza;
    const char* bajada;
  };
  const Caso casos[] = {{"Este jugador", "este jugador"}, {"Él juega", "él juega"}, {"", ""}};
  for (const auto& c : casos) {
    juego.analisis.TextoAnalisis.clear();
    juego.analisis.MinusculaInicial = Cierto;
    AgregaTextoAnalisis(juego, c.pieza);
    AgregaTextoAnalisis(juego, " Luis.");
    EXPECT_EQ(juego.analisis.TextoAnalisis, std::string(c.bajada) + " Luis.") << c.pieza;
    EXPECT_EQ(juego.analisis.MinusculaInicial, 0);
  }
}

// Who holds a tile, as the person at seat 4 can know it, and how the holder
// is named in a sentence about a given player.
TEST_F(NarracionHistoria, ElPoseedorDeUnaFichaSegunLoQueSabeElAsientoCuatro) {
  RepartePasesAlSeisDoble();
  Juega(6, 6);
  Pasa();
  Pasa();
  Analiza();
  struct Caso {
    const char* nombre;
    int16_t ficha, jugador;
    const char* texto;
    int16_t poseedor, posibles;
  };
  const Caso casos[] = {
      {"el seguro, de quien trata la frase", HallaNumeroFicha(6, 5), 1, "este mismo jugador", 1, 0},
      {"el seguro, en la frase de otro", HallaNumeroFicha(6, 5), 3, "Luis", 1, 0},
      {"tres posibles", HallaNumeroFicha(2, 0), 1, "el jugador que tenga la 2/0", 0, 3},
      {"ninguna ficha", 0, 1, "", 0, 0},
  };
  for (const auto& c : casos) {
    NombraPoseedor(juego, c.ficha, c.jugador);
    EXPECT_EQ(juego.analisis.TextoPoseedor, c.texto) << c.nombre;
    EXPECT_EQ(juego.con.PoseedorFicha, c.poseedor) << c.nombre;
    EXPECT_EQ(juego.con.NumPosiblesPoseedores, c.posibles) << c.nombre;
  }
}

// A pass is told by the pips at end 1 and end 2 before it.
TEST_F(NarracionHistoria, UnPaseNombraLosPalosDeLosExtremos) {
  Reparte({{5, 3}, {1, 0}, {1, 1}, {0, 0}, {2, 1}, {4, 1}, {4, 0}},
          {{4, 4}, {4, 2}, {2, 2}, {2, 0}, {6, 0}, {6, 1}, {6, 2}},
          {{6, 6}, {6, 5}, {6, 3}, {5, 5}, {3, 3}, {4, 3}, {5, 1}},
          {{3, 0}, {3, 1}, {3, 2}, {5, 0}, {5, 2}, {5, 4}, {6, 4}}, 1, 0, 2);
  Juega(5, 3);
  Pasa();
  Juega(5, 5);
  const std::string texto = Analiza();
  // Marta lacks both suits: the double tres is Luis's or Pedro's.
  NombraPoseedor(juego, HallaNumeroFicha(3, 3), 2);
  EXPECT_EQ(juego.analisis.TextoPoseedor, "Luis o Pedro");
  EXPECT_EQ(juego.con.NumPosiblesPoseedores, 2);
  const Jugada& pase = juego.partida.Jugadas[2];
  ASSERT_EQ(pase[6], 9);
  if (pase[29] == 5) {
    ASSERT_EQ(pase[30], 3);
    EXPECT_EQ(FraseDe(texto, 2), "Marta no tiene cincos ni treses porque ha pasado.");
  } else {
    ASSERT_EQ(pase[29], 3);
    ASSERT_EQ(pase[30], 5);
    EXPECT_EQ(FraseDe(texto, 2), "Marta ha pasado a treses y a cincos.");
  }
}

// A play made without thinking: the suits its player cannot hold any more.
TEST_F(NarracionHistoria, UnaJugadaSinElegirDiceLosPalosQueLeFaltan) {
  struct Caso {
    const char* nombre;
    Ficha salida, segunda;
    const char* frase;
  };
  // Marta holds one tile only that fits: the six with the face-up pip, or a
  // tres when the opening was 5/3 (both ends' suits are then lacked).
  const Caso casos[] = {
      {"seis doble, pone un cinco", {6, 6}, {6, 5},
       "De esta jugada podemos concluir que Marta no tiene seises, porque no ha pensado la ficha que ha puesto."},
      {"seis doble, pone un cuatro", {6, 6}, {6, 4},
       "Marta no tiene más seises, puesto que no ha pensado para elegir la ficha que ha jugado."},
      {"salida 5/3, pone un dos sobre el tres", {5, 3}, {3, 2},
       "Marta ha puesto esta ficha sin pararse a pensar, por tanto, deducimos que no tiene más treses ni tampoco cincos."},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    // The other tiles of Marta have neither pip of the opening.
    Mano resto;
    Mano marta = {c.segunda};
    Mano luis = {c.salida};
    for (int16_t a = 0; a <= 6; ++a)
      for (int16_t b = 0; b <= a; ++b) {
        const Ficha f{a, b};
        if (f == c.salida || f == c.segunda) continue;
        const bool cabe = a == c.salida.first || a == c.salida.second || b == c.salida.first ||
                          b == c.salida.second;
        if (!cabe && marta.size() < 7)
          marta.push_back(f);
        else
          resto.push_back(f);
      }
    ASSERT_EQ(marta.size(), 7u);
    for (std::size_t i = 0; luis.size() < 7; ++i) luis.push_back(resto[i]);
    const Mano pedro(resto.begin() + 6, resto.begin() + 13), rosa(resto.begin() + 13, resto.end());
    Reparte(luis, marta, pedro, rosa, 1, 0, 2);
    Juega(c.salida.first, c.salida.second);
    Juega(c.segunda.first, c.segunda.second);
    ASSERT_EQ(juego.partida.Jugadas[2][7], 0) << "Marta tenía donde elegir";
    JuegaSuEleccion();
    ASSERT_EQ(juego.partida.JugadorTurno, 4);
    EXPECT_EQ(FraseDe(Analiza(), 2), c.frase);
  }
}

}  // namespace
}  // namespace quirvano::prueba
