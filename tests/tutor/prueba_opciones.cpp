#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/final_mano.h"
#include "tutor/comenta_opcion.h"
#include "tutor/mano_tutor.h"

namespace quirvano::prueba {
namespace {

const std::string Encabezado =
    "\r\n\r\n\r\n        ==================\r\n        OPCIONES DE JUGADA\r\n        ==================";

// Characters of a UTF-8 text, as the section offsets count them.
int Caracteres(const std::string& texto) {
  int n = 0;
  for (unsigned char c : texto)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

// The remarks of one candidate: from its header to the next blank line.
std::string Bloque(const std::string& texto, const std::string& cabecera) {
  const auto inicio = texto.find("\r\n\r\n" + cabecera);
  if (inicio == std::string::npos) return "";
  const auto desde = inicio + 4;
  const auto fin = texto.find("\r\n", desde);
  return texto.substr(desde, fin == std::string::npos ? std::string::npos : fin - desde);
}

class Opciones : public ManoTutor {
 protected:
  // Seat 3 opens with 6/6 and seat 4, without a six, must pass at move 2.
  void SinFichaQueJugar(int16_t azar) {
    Reparte({{0, 0}, {2, 0}, {2, 1}, {2, 2}, {3, 2}, {4, 1}, {4, 2}},
            {{5, 0}, {5, 1}, {5, 3}, {5, 4}, {6, 0}, {6, 1}, {6, 2}},
            {{6, 6}, {6, 5}, {6, 4}, {6, 3}, {5, 5}, {4, 4}, {3, 3}},
            {{5, 2}, {4, 3}, {3, 0}, {1, 1}, {4, 0}, {3, 1}, {1, 0}}, 3, azar);
    Juega(6, 6);
    ASSERT_EQ(juego.partida.JugadorTurno, 4);
  }

  // Seat 3 opens with 6/2; seat 4 answers at move 2 with 2/5 (his only two
  // and only five) or 6/1 (three ones with the double, his only six).
  void SegundaJugada(int16_t azar) {
    Reparte({{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {3, 2}, {3, 3}},
            {{4, 1}, {4, 2}, {5, 0}, {5, 1}, {5, 3}, {6, 0}, {6, 3}},
            {{6, 2}, {6, 6}, {6, 5}, {6, 4}, {5, 5}, {5, 4}, {4, 4}},
            {{5, 2}, {6, 1}, {4, 3}, {3, 0}, {1, 1}, {4, 0}, {3, 1}}, 3, azar);
    juego.cfg.CaracterJugador[4] = 2;
    Juega(6, 2);
    ASSERT_EQ(juego.partida.JugadorTurno, 4);
  }

  // The seat on turn plays what the computer player chooses for it.
  void JuegaSuEleccion() {
    auto& p = juego.partida;
    EligeJugada(juego);
    if (juego.con.NumOpciones == 0)
      Pasa();
    else
      Juega(p.PaloUnion, p.PaloLibre, p.ExtremoJugada);
  }

  bool ManoTerminada() { return EsDomino(juego) || EsCierre(juego); }

  int Enviados(std::initializer_list<int> codigos) const {
    return static_cast<int>(std::count_if(
        juego.analisis.Comentarios.begin(), juego.analisis.Comentarios.end(), [&](const Comentario& k) {
          return std::find(codigos.begin(), codigos.end(), k.Codigo) != codigos.end();
        }));
  }
};

struct SinOpcion {
  int16_t azar;
  const char* frase;
};

class OpcionesSinFicha : public Opciones, public ::testing::WithParamInterface<SinOpcion> {};

TEST_P(OpcionesSinFicha, ElEncabezadoYUnaFraseSinCabecera) {
  SinFichaQueJugar(GetParam().azar);
  const std::string texto = Analiza();
  const auto encabezado = texto.find(Encabezado);
  ASSERT_NE(encabezado, std::string::npos);
  EXPECT_EQ(texto.substr(encabezado), Encabezado + "\r\n\r\n " + GetParam().frase);
  EXPECT_EQ(juego.analisis.InicioOpciones, Caracteres(texto.substr(0, encabezado)) + 4);
}

INSTANTIATE_TEST_SUITE_P(BandasDeAzar, OpcionesSinFicha,
                         ::testing::Values(SinOpcion{0, "No hay ninguna ficha que puedas jugar."},
                                           SinOpcion{19, "No hay ninguna ficha que puedas jugar."},
                                           SinOpcion{20, "No tienes ninguna ficha que puedas jugar."},
                                           SinOpcion{39, "No tienes ninguna ficha que puedas jugar."},
                                           SinOpcion{40, "No tienes ninguna ficha para poder jugar."},
                                           SinOpcion{59, "No tienes ninguna ficha para poder jugar."},
                                           SinOpcion{60, "No tienes ninguna ficha para jugar."},
                                           SinOpcion{79, "No tienes ninguna ficha para jugar."},
                                           SinOpcion{80, "No puedes jugar ninguna ficha."},
                                           SinOpcion{99, "No puedes jugar ninguna ficha."}));

TEST_F(Opciones, CadaOpcionTrasUnaLineaEnBlancoYElEncabezadoUnaSolaVez) {
  SegundaJugada(50);
  const std::string texto = Analiza();
  const auto encabezado = texto.find(Encabezado);
  ASSERT_NE(encabezado, std::string::npos);
  EXPECT_EQ(texto.find(Encabezado, encabezado + 1), std::string::npos);
  EXPECT_EQ(juego.analisis.InicioOpciones, Caracteres(texto.substr(0, encabezado)) + 4);
  EXPECT_EQ(texto.compare(encabezado + Encabezado.size(), 4, "\r\n\r\n"), 0);
  EXPECT_NE(texto.find("\r\n\r\n[2/5]: "), std::string::npos);
  EXPECT_NE(texto.find("\r\n\r\n[6/1]: "), std::string::npos);
}

TEST_F(Opciones, UnaFichaMixtaQueDejaAFalloDeAmbosPalos) {
  SegundaJugada(50);
  const std::string bloque = Bloque(Analiza(), "[2/5]:");
  EXPECT_EQ(bloque.rfind("[2/5]: Tienes un cinco solamente. Quedarías también a fallo de doses porque de ese "
                         "palo sólo tienes esta ficha.",
                         0),
            0u)
      << bloque;
}

TEST_F(Opciones, LaSegundaJugadaConLaDobleDeCaraYLosContrariosQuePuedenIgualar) {
  SegundaJugada(50);
  const std::string bloque = Bloque(Analiza(), "[6/1]:");
  EXPECT_EQ(bloque.rfind("[6/1]: Tienes 3 unos, incluida la doble, pero quedarías a fallo de seises porque es "
                         "tu única ficha de ese palo.",
                         0),
            0u)
      << bloque;
  EXPECT_NE(bloque.find(" Deja abierta la posibilidad de que igualen a doses si los oponentes tienen el 1/2."),
            std::string::npos)
      << bloque;
  EXPECT_NE(bloque.find(" Abrirías el juego a un palo bajo de forma justificada, porque tienes un buen juego "
                        "con sólo una doble."),
            std::string::npos)
      << bloque;
}

TEST_F(Opciones, LaTerceraJugadaCierraLaVueltaDelCompaneroASusPalos) {
  // Seat 2 opens 5/3, seat 3 answers 5/4; seat 4 holds both tiles that would
  // bring a two back to his partner's opening suits.
  Reparte({{0, 0}, {1, 0}, {1, 1}, {2, 0}, {2, 1}, {2, 2}, {3, 0}},
          {{5, 3}, {3, 1}, {3, 3}, {4, 0}, {4, 1}, {5, 0}, {6, 0}},
          {{5, 4}, {4, 4}, {5, 1}, {5, 5}, {6, 1}, {6, 5}, {6, 6}},
          {{4, 2}, {5, 2}, {3, 2}, {4, 3}, {6, 2}, {6, 3}, {6, 4}}, 2, 50);
  Juega(5, 3);
  Juega(5, 4);
  ASSERT_EQ(juego.partida.JugadorTurno, 4);
  const std::string bloque = Bloque(Analiza(), "[4/2]:");
  EXPECT_NE(bloque.find(" Tu compañero no tendría opción de abrir de nuevo ninguno de sus palos de salida por este "
                        "lado"),
            std::string::npos)
      << bloque;
}

TEST_F(Opciones, EnIndividualNoHaySeccionDeOpciones) {
  juego.cfg.ModoJuego = 2;
  SegundaJugada(50);
  EXPECT_EQ(Analiza().find("OPCIONES DE JUGADA"), std::string::npos);
  EXPECT_EQ(Enviados({300, 301, 499}), 0);
}

TEST_F(Opciones, BajoLosNivelesDeLasReglasSoloLaPistaLasComenta) {
  Reparte({{6, 6}, {6, 5}, {6, 4}, {3, 0}, {2, 1}, {1, 0}, {0, 0}},
          {{5, 5}, {5, 4}, {5, 3}, {4, 1}, {3, 1}, {2, 0}, {1, 1}},
          {{6, 3}, {6, 2}, {4, 4}, {4, 3}, {3, 3}, {5, 0}, {2, 2}},
          {{6, 1}, {6, 0}, {5, 2}, {5, 1}, {4, 2}, {4, 0}, {3, 2}}, 1, 30, 1);
  auto& p = juego.partida;
  juego.cfg.NivelJugador[4] = 50;
  const auto reglas = {410, 413, 418, 420, 421, 423, 425, 426};
  int conPista = 0;
  Juega(6, 6);
  while (!ManoTerminada() && p.NumJugada < 28) {
    if (p.JugadorTurno == 4 && p.NumJugada >= 5 && p.FichasEnMano[4] > 1) {
      Analiza();
      EXPECT_EQ(Enviados(reglas), 0) << "jugada " << p.NumJugada;
      p.PideSugerencia = Cierto;
      EligeJugada(juego);
      p.PideSugerencia = Falso;
      conPista += Enviados(reglas);
    }
    JuegaSuEleccion();
  }
  EXPECT_GT(conPista, 0) << "la pista juega al nivel más alto";
}

TEST(PuntosEstimados, RedondeaLasMitadesAlParYCuadraElTotal) {
  InterfazGrabadora ui;
  RelojFalso reloj;
  Juego juego{ui, reloj};
  const struct {
    float nosotros, ellos;
    const char* texto;
  } casos[] = {
      {12.5f, 20.5f, " Puntos estimados para el cierre -> Nosotros: 12  Ellos: 21."},
      {13.5f, 6.5f, " Puntos estimados para el cierre -> Nosotros: 14  Ellos: 6."},
      {-1.5f, 3.0f, " Puntos estimados para el cierre -> Nosotros: -2  Ellos: 4."},
  };
  for (const auto& caso : casos) {
    juego.analisis.TextoAnalisis.clear();
    juego.con.PuntosCierre[1] = caso.nosotros;
    juego.con.PuntosCierre[2] = caso.ellos;
    AgregaPuntosEstimados(juego);
    EXPECT_EQ(juego.analisis.TextoAnalisis, caso.texto);
  }
}

}  // namespace
}  // namespace quirvano::prueba
