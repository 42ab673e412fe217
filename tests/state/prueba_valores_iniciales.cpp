/*
 * Tests the defaults and tables that AsignaValoresIniciales and InicializaTablas leave in a Juego,
 * the clamping that AplicaLimitesCarga applies to loaded values, name recasing, the option texts
 * rebuilt by PreparaTextosValor, and the spin limits, rounding and formatting. Each fixture test
 * starts from a fresh Juego built on a recording interface and a fake clock. It runs the defaults
 * and then the tables, so the tables can read the configuration. The interface records drawing
 * calls, which lets a test count how often a spin was redrawn.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/cp1252.h"
#include "state/valores_iniciales.h"
#include "support/interfaz_grabadora.h"
#include "support/reloj_falso.h"

namespace quirvano {
namespace {

class ValoresIniciales : public ::testing::Test {
 protected:
  prueba::InterfazGrabadora ui;
  prueba::RelojFalso reloj;
  Juego juego{ui, reloj};
  // Defaults come first, so that InicializaTablas builds its tables from the default
  // configuration.
  void SetUp() override {
    AsignaValoresIniciales(juego);
    InicializaTablas(juego);
  }
};

TEST_F(ValoresIniciales, PorDefecto) {
  const auto& c = juego.cfg;
  EXPECT_EQ(c.NombreJugador[1], "Jugador1");
  EXPECT_EQ(c.NombreJugador[4], "Jugador4");
  // The per-player arrays are indexed 1 to 4 and keep slot 0 at zero.
  EXPECT_EQ(c.NivelJugador, (std::array<int16_t, 5>{0, 50, 50, 50, 100}));
  EXPECT_EQ(c.FichasVisibles, (std::array<int16_t, 5>{0, 1, 1, 1, 2}));
  EXPECT_EQ(c.ControlJugador, (std::array<int16_t, 5>{0, 2, 2, 2, 1}));
  EXPECT_EQ(c.CaracterJugador, (std::array<int16_t, 5>{0, 2, 3, 1, 2}));
  EXPECT_EQ(c.TantosPartida, 5);
  EXPECT_EQ(c.SistemaReparto, 2);
  EXPECT_EQ(c.ModoRed, 2);
  EXPECT_EQ(c.ModoListaJugadas, 2);
  EXPECT_EQ(c.Sonido, Cierto);
  EXPECT_EQ(c.JuegoEnRed, Falso);
  EXPECT_EQ(c.ColorearFichas, Falso);
  EXPECT_EQ(c.AnaAncho, 320);
  EXPECT_EQ(juego.disp.FichasDePie[4], Cierto);
  EXPECT_EQ(juego.disp.FichasDePie[1], Falso);
  // Partners pair seat 1 with 3 and seat 2 with 4, in both directions.
  EXPECT_EQ(juego.tablas.Companero, (std::array<int16_t, 5>{0, 3, 4, 1, 2}));
  EXPECT_EQ(juego.tablas.ColorJugador[2], 0x5050FFu);
  EXPECT_EQ(juego.tablas.NombrePalo[6], "seises");
  EXPECT_EQ(juego.tablas.TituloControl[50], "Remanentes en montón..:");
  EXPECT_TRUE(juego.tablas.TituloControl[4].empty());
  EXPECT_EQ(juego.tablas.SpinFlechaAbajoY, 14);
  EXPECT_EQ(juego.red.MensajesRed.size(), 51u);
}

// Every load fallback: a value out of range becomes the fallback, which is not
// always the default.
TEST_F(ValoresIniciales, RespaldosDeCarga) {
  struct Caso {
    const char* nombre;
    int16_t* campo;
    int16_t malo;
    int16_t respaldo;
  };
  auto& c = juego.cfg;
  // Each case holds a field, an out-of-range value and the value expected after clamping. The
  // fallback can depend on the bad value: TantosPartida 103 becomes 100, while 3 and 1000 become
  // 5.
  const Caso casos[] = {
      {"NivelJugador", &c.NivelJugador[2], 101, 50},
      {"NivelJugador", &c.NivelJugador[3], -1, 50},
      {"EstadoJugador", &c.EstadoJugador[1], 3, 1},
      {"FichasVisibles", &c.FichasVisibles[4], 0, 1},
      {"ControlJugador", &c.ControlJugador[4], 4, 2},
      {"CaracterJugador", &c.CaracterJugador[1], 0, 2},
      {"ModoJuego", &c.ModoJuego, 3, 1},
      {"CincoDobles", &c.CincoDobles, 0, 1},
      {"SistemaReparto", &c.SistemaReparto, 7, 2},
      {"PrimeraMano", &c.PrimeraMano, 3, 1},
      {"SistemaAnotacion", &c.SistemaAnotacion, 3, 1},
      {"PuntosQueSeAnotan", &c.PuntosQueSeAnotan, 3, 1},
      {"ParejaQueAnota", &c.ParejaQueAnota, 3, 1},
      {"GanadorEmpate", &c.GanadorEmpate, 4, 1},
      {"SalidaEmpate", &c.SalidaEmpate, 3, 1},
      {"TurnoSalida", &c.TurnoSalida, 5, 1},
      {"TantosPartida", &c.TantosPartida, 103, 100},
      {"TantosPartida", &c.TantosPartida, 3, 5},
      {"TantosPartida", &c.TantosPartida, 1000, 5},
      {"FichasPorJugador", &c.FichasPorJugador, 15, 7},
      {"RemanentesMonton", &c.RemanentesMonton, 15, 0},
      {"ModoRed", &c.ModoRed, 0, 2},
      {"FichasPuestasVisibles", &c.FichasPuestasVisibles, 3, 2},
      {"SentidoJuego", &c.SentidoJuego, 3, 1},
      {"ModoListaJugadas", &c.ModoListaJugadas, 0, 2},
      {"PosicionAnalisis", &c.PosicionAnalisis, 0, 2},
      {"Velocidad", &c.Velocidad, 101, 50},
      {"Sonido", &c.Sonido, 5, Cierto},
      {"PausaEntreJugadas", &c.PausaEntreJugadas, 1, Cierto},
      {"MostrarAnalisis", &c.MostrarAnalisis, 2, Cierto},
      {"MostrarColorear", &c.MostrarColorear, 7, Cierto},
      {"PararSiPasa", &c.PararSiPasa, -2, Cierto},
      {"IndicadorPensada", &c.IndicadorPensada, 3, Cierto},
  };
  for (const auto& caso : casos) {
    // The field is restored after each case, so every case clamps a single bad value against
    // otherwise default settings. Without this, the three TantosPartida cases would affect each
    // other.
    const int16_t antes = *caso.campo;
    *caso.campo = caso.malo;
    AplicaLimitesCarga(juego);
    EXPECT_EQ(*caso.campo, caso.respaldo) << caso.nombre << " = " << caso.malo;
    *caso.campo = antes;
  }
  // Falso is in range, which shows that the flag fields are only replaced when they are out of
  // range.
  c.Sonido = Falso;
  AplicaLimitesCarga(juego);
  EXPECT_EQ(c.Sonido, Falso) << "a valid flag is kept";
}

TEST(RecasaNombre, MayusculaTrasCadaBlanco) {
  const std::pair<const char*, const char*> casos[] = {
      {"JUAN", "Juan"},
      {"maría josé", "María José"},
      {"ana  luz", "Ana  Luz"},
      {"o'NEIL-sanz", "O'neil-sanz"},
      {"ñoño", "Ñoño"},
      {"", ""},
  };
  // Only the first letter and any letter after a blank is upper-cased; the rest is lowered. That
  // is why apostrophes and hyphens start no new word, and the empty string stays empty.
  for (const auto& [entrada, salida] : casos) EXPECT_EQ(RecasaNombre(entrada), salida) << entrada;
}

TEST_F(ValoresIniciales, NombresLeidosSeRecortanYRecasan) {
  juego.cfg.NombreJugador[2] = "  PEPE LUIS ";
  juego.cfg.DireccionIP[2] = " 10.0.0.2  ";
  AplicaLimitesCarga(juego);
  EXPECT_EQ(juego.cfg.NombreJugador[2], "Pepe Luis");
  EXPECT_EQ(juego.cfg.DireccionIP[2], "10.0.0.2");
}

TEST_F(ValoresIniciales, TextosValorSegunElModo) {
  // Counts the non-blank options of a TextoValor row, stopping at the first blank one. It also
  // checks that each of the four options is padded to 22 characters.
  auto valores = [this](int indice) {
    int n = 0;
    for (int v = 1; v <= 4; ++v) {
      const auto& t = juego.tablas.TextoValor[indice][v];
      EXPECT_EQ(LargoCaracteres(t), 22u) << indice << "," << v;
      if (t.find_first_not_of(' ') == std::string::npos) break;
      ++n;
    }
    return n;
  };
  EXPECT_EQ(valores(17), 3);
  EXPECT_EQ(valores(19), 4);
  // "La pareja que no salió" is already 22 characters, counting ó as one, so it takes no padding.
  EXPECT_EQ(juego.tablas.TextoValor[17][3], "La pareja que no salió" + std::string(0, ' '));
  // With ModoJuego 2, PreparaTextosValor rebuilds the rows, and rows 17 and 19 each lose one
  // option.
  juego.cfg.ModoJuego = 2;
  PreparaTextosValor(juego);
  EXPECT_EQ(valores(17), 2);
  EXPECT_EQ(valores(19), 3);
  EXPECT_EQ(juego.tablas.TextoValor[19][3], AjustaAncho("Jugador ganador", 22));
  EXPECT_EQ(valores(28), 2);
  EXPECT_EQ(valores(25), 3);
  // Slots 0 and 5 of every row stay blank on both sides of the options 1 to 4.
  for (int indice = 0; indice <= 34; ++indice) {
    EXPECT_EQ(juego.tablas.TextoValor[indice][0], std::string(22, ' '));
    EXPECT_EQ(juego.tablas.TextoValor[indice][5], std::string(22, ' '));
  }
}

TEST_F(ValoresIniciales, LimitesSpinPorNumeroDeJugadores) {
  struct Caso {
    int16_t jugadores, fichas;
    float maxFichas, maxRemanentes;
  };
  // Each expected maximum fits 28 tiles. For example, 3 players with 7 tiles each leave 28 − 21 =
  // 7 in the pile, and at most 9 tiles each fit, since 3 × 9 = 27.
  const Caso casos[] = {{4, 7, 7, 0}, {3, 7, 9, 7}, {3, 9, 9, 1}, {2, 7, 14, 14}};
  for (const auto& c : casos) {
    juego.cfg.NumJugadores = c.jugadores;
    juego.cfg.FichasPorJugador = c.fichas;
    FijaLimitesSpin(juego);
    const auto& l = juego.tablas.LimitesSpin;
    EXPECT_EQ(l[49].Minimo, 7);
    EXPECT_EQ(l[49].Maximo, c.maxFichas) << c.jugadores;
    EXPECT_EQ(l[50].Maximo, c.maxRemanentes) << c.jugadores << " " << c.fichas;
    EXPECT_EQ(l[48].Maximo, 995);
    EXPECT_EQ(l[48].Paso, 5);
  }
}

TEST_F(ValoresIniciales, SubirFichasBajaRemanentesYRedibujaElSpin) {
  juego.cfg.NumJugadores = 3;
  juego.cfg.FichasPorJugador = 7;
  juego.cfg.RemanentesMonton = 5;
  // 8.5 rounds to 8, and the pile maximum drops to 28 − 3 × 8 = 4. This pulls RemanentesMonton
  // from 5 down to 4.
  AplicaValorSpin(juego, 49, 8.5);  // halves go to the even neighbour
  EXPECT_EQ(juego.cfg.FichasPorJugador, 8);
  EXPECT_EQ(juego.cfg.RemanentesMonton, 4);
  EXPECT_EQ(juego.tablas.LimitesSpin[50].Maximo, 4);
  // Cuenta counts the recorded calls that match this text, so the pile spin was redrawn once with
  // its new maximum.
  EXPECT_EQ(ui.Cuenta("DibujaSpin 50 4"), 1);
  AplicaValorSpin(juego, 49, 7);
  EXPECT_EQ(ui.Cuenta("DibujaSpin 50 4"), 2) << "redrawn even without a change";
  AplicaValorSpin(juego, 48, 12.5);
  EXPECT_EQ(juego.cfg.TantosPartida, 12);
  // 3.5 rounds to the even 4, which is also the current maximum, so the value stays 4.
  AplicaValorSpin(juego, 50, 3.5);
  EXPECT_EQ(juego.cfg.RemanentesMonton, 4);
}

TEST_F(ValoresIniciales, FormatoDelSpin) {
  // Index 0 formats to nothing. Spin 48 is right-aligned to width 3, and spins 49 and 50 to width
  // 2.
  EXPECT_EQ(FormateaValorSpin(juego, 0, 5), "");
  EXPECT_EQ(FormateaValorSpin(juego, 48, 5), "  5");
  EXPECT_EQ(FormateaValorSpin(juego, 48, 995), "995");
  EXPECT_EQ(FormateaValorSpin(juego, 49, 7), " 7");
  EXPECT_EQ(FormateaValorSpin(juego, 50, 14), "14");
}

TEST_F(ValoresIniciales, ValoresFueraDeRangoSeAcotanAlConvertirlos) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Caso {
    double valor;
    int16_t tantos;
    const char* texto;
  };
  // The field clamps to the int16 range, while the text shows the value clamped only to the int32
  // range. NaN becomes 0, padded like any value of spin 48.
  const Caso casos[] = {
      {1e9, INT16_MAX, "1000000000"},
      {-1e9, INT16_MIN, "-1000000000"},
      {1e30, INT16_MAX, "2147483647"},
      {-1e30, INT16_MIN, "-2147483648"},
      {nan, 0, "  0"},
  };
  for (const auto& caso : casos) {
    AplicaValorSpin(juego, 48, caso.valor);
    EXPECT_EQ(juego.cfg.TantosPartida, caso.tantos) << caso.valor;
    EXPECT_EQ(FormateaValorSpin(juego, 48, static_cast<float>(caso.valor)), caso.texto) << caso.valor;
  }
}

}  // namespace
}  // namespace quirvano
