// End of a hand: the blocked-hand and result boxes, the winner and the tie
// rules, points and tens, the score table and its totals, the match end.

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/final_mano.h"
#include "engine/mesa_partida.h"
#include "records/historial.h"
#include "records/historico_de_prueba.h"

namespace quirvano::prueba {
namespace {

using Par = std::pair<int16_t, int16_t>;

TEST(DecenasDeUnaMano, SonLaParteEnteraDeLosPuntosMenosUnoEntreDiezMasUno) {
  const std::pair<int, int> casos[] = {{0, 0}, {1, 1}, {10, 1}, {11, 2}, {20, 2}, {21, 3}, {95, 10}, {168, 17}};
  for (const auto& [puntos, decenas] : casos) EXPECT_EQ(HallaDecenas(puntos), decenas) << puntos;
}

class FinalDeMano : public MesaPartida {
 protected:
  void SetUp() override {
    MesaPartida::SetUp();
    ui.mensajes.clear();
    ui.sonidos.clear();
    p.PartidaEnCurso = Cierto;
    p.ManoEnCurso = Cierto;
    p.NumMano = 1;
    p.NumJugada = 20;
    p.Anotaciones.assign(701, Anotacion{});
    p.JugadorSalida = 1;
    p.JugadorTurno = 1;
    p.Extremos = {0, 0, 0};
    p.FichasMonton = 0;
    c.TantosPartida = 995;
    for (auto& mano : p.FichasJugador)
      for (auto& hueco : mano) hueco = {0, Ninguno, Ninguno, HuecoVacio};
    for (int j = 1; j <= 4; ++j) p.HuecosMano[j] = p.FichasEnMano[j] = 0;
  }

  void DaMano(int16_t jugador, std::initializer_list<Par> fichas) {
    int16_t h = 0;
    for (const auto& [a, b] : fichas) p.FichasJugador[jugador][++h] = {0, a, b, EnMano};
    p.HuecosMano[jugador] = p.FichasEnMano[jugador] = h;
  }

  // Ends the hand, leaving the next one dealt or the match over.
  FinMano Termina() { return TerminaMano(juego); }

  const MensajeMostrado* Caja(const std::string& titulo) const {
    for (const auto& m : ui.mensajes)
      if (m.titulo == titulo) return &m;
    return nullptr;
  }
};

// Pips 12 for seats 1 and 3 against 15 for seats 2 and 4, none of them fitting the ends.
TEST_F(FinalDeMano, CierreEnParejasTablaDeAnotaciones) {
  struct Caso {
    int16_t PuntosQueSeAnotan, ParejaQueAnota;
    int16_t puntosEllos, decenasEllos, puntosNosotros, decenasNosotros;
  };
  const Caso casos[] = {
      {1, 1, 27, 3, 0, 0},  // all pips go to the winners, seats 1 and 3
      {2, 1, 15, 2, 0, 0},  // only the losers' pips
      {1, 2, 0, 0, 27, 3},  // the losing pair scores
  };
  for (const auto& caso : casos) {
    SetUp();
    c.PuntosQueSeAnotan = caso.PuntosQueSeAnotan;
    c.ParejaQueAnota = caso.ParejaQueAnota;
    DaMano(1, {{6, 6}});
    DaMano(2, {{5, 4}, {3, 3}});
    DaMano(3, {});
    DaMano(4, {});
    p.JugadorTurno = 2;
    ASSERT_EQ(Termina(), FinMano::Sigue);
    EXPECT_EQ(p.GanadorMano, 2);
    const auto& a = p.Anotaciones[1];
    EXPECT_EQ(a.PuntosEllos, caso.puntosEllos);
    EXPECT_EQ(a.DecenasEllos, caso.decenasEllos);
    EXPECT_EQ(a.PuntosNosotros, caso.puntosNosotros);
    EXPECT_EQ(a.DecenasNosotros, caso.decenasNosotros);
    EXPECT_EQ(a.Sale, c.NombreJugador[1]);
    EXPECT_EQ(p.NumMano, 2);  // the next hand is dealt
    TearDown();
  }
}

TEST_F(FinalDeMano, TextosDeLasCajasDeCierreYDeResultado) {
  DaMano(1, {{6, 6}});
  DaMano(2, {{5, 4}, {3, 3}});
  p.JugadorTurno = 2;
  Termina();
  const auto* cierre = Caja("C i e r r e");
  ASSERT_NE(cierre, nullptr);
  EXPECT_EQ(cierre->texto, "Jugador2 y Jugador4 :  15\r\nJugador1 y Jugador3 :  12\r\n"
                           "(Pulse el botón Cancelar si desea retroceder)");
  EXPECT_EQ(cierre->lineas, 3);
  EXPECT_EQ(cierre->tipo, 2);
  const auto* final = Caja("Final de este juego");
  ASSERT_NE(final, nullptr);
  EXPECT_EQ(final->texto, "Puntos :  27       Decenas :  3\r\nHan ganado el juego Jugador1 y Jugador3"
                          "\r\n(Pulse el botón Cancelar si desea retroceder)");
  EXPECT_EQ(final->lineas, 3);
}

TEST_F(FinalDeMano, PorUnidadesYEnRedLasCajasCambian) {
  c.SistemaAnotacion = 2;
  c.JuegoEnRed = Cierto;
  c.ModoRed = 1;
  DaMano(1, {{6, 6}});
  DaMano(2, {{5, 4}, {3, 3}});
  p.JugadorTurno = 2;
  Termina();
  const auto* final = Caja("Final de este juego");
  ASSERT_NE(final, nullptr);
  EXPECT_EQ(final->texto, "Puntos :  27\r\nHan ganado el juego Jugador1 y Jugador3");
  EXPECT_EQ(final->tipo, 1);
  EXPECT_EQ(final->lineas, 2);
  EXPECT_EQ(Caja("C i e r r e")->tipo, 1);
  EXPECT_EQ(p.Anotaciones[1].PuntosEllos, 27);
}

// 14 against 14: each tie rule.
TEST_F(FinalDeMano, EmpateEnParejas) {
  struct Caso {
    int16_t GanadorEmpate;
    int16_t ganador;  // 0: the hand is repeated
    const char* linea;
  };
  const Caso casos[] = {
      {1, 0, "EMPATE -> Se repite el juego y sale el mismo jugador."},
      {2, 2, "EMPATE -> Gana la pareja que salió."},
      {3, 1, "EMPATE -> Gana la pareja que no salió."},
  };
  for (const auto& caso : casos) {
    SetUp();
    c.GanadorEmpate = caso.GanadorEmpate;
    p.JugadorSalida = 3;
    p.NumMano = 2;
    DaMano(1, {{6, 5}});
    DaMano(3, {{3, 0}});
    DaMano(2, {{6, 6}});
    DaMano(4, {{1, 1}});
    p.Extremos = {0, 2, 2};
    p.JugadorTurno = 2;
    ASSERT_EQ(Termina(), FinMano::Sigue);
    const auto* cierre = Caja("C i e r r e");
    ASSERT_NE(cierre, nullptr);
    EXPECT_NE(cierre->texto.find(std::string("\r\n") + caso.linea + "\r\n"), std::string::npos)
        << cierre->texto;
    EXPECT_EQ(cierre->lineas, 4);
    const auto& a = p.Anotaciones[2];
    if (caso.ganador == 0) {
      EXPECT_EQ(Caja("Final de este juego"), nullptr);
      EXPECT_EQ(a.PuntosEllos + a.PuntosNosotros, 0);
      EXPECT_EQ(p.NumMano, 2);  // dealt again with the same number
      EXPECT_EQ(p.JugadorSalida, 3);  // and the same player opens
    } else {
      EXPECT_EQ(a.DecenasNosotros > 0, caso.ganador == 1);
      EXPECT_EQ(a.DecenasEllos > 0, caso.ganador == 2);
      EXPECT_EQ(p.NumMano, 3);
    }
    TearDown();
  }
}

// A repeated tie keeps its opener under every opening rule when the tie
// rule says the same player opens, the winners' rules included.
TEST_F(FinalDeMano, EmpateRepetidoSaleElMismoConCualquierTurnoDeSalida) {
  for (const int16_t turno : {1, 3, 4}) {
    SetUp();
    c.GanadorEmpate = 1;
    c.SalidaEmpate = 1;
    c.TurnoSalida = turno;
    p.JugadorSalida = 3;
    p.NumMano = 2;
    DaMano(1, {{6, 5}});
    DaMano(3, {{3, 0}});
    DaMano(2, {{6, 6}});
    DaMano(4, {{1, 1}});
    p.Extremos = {0, 2, 2};
    p.JugadorTurno = 2;
    ASSERT_EQ(Termina(), FinMano::Sigue) << turno;
    EXPECT_EQ(p.NumMano, 2) << turno;
    EXPECT_EQ(p.JugadorSalida, 3) << turno;
    TearDown();
  }
}

// A tile without blanks worth that many pips.
Par Ficha(int16_t puntos) {
  switch (puntos) {
    case 5: return {3, 2};
    case 7: return {4, 3};
    case 9: return {5, 4};
    default: return {6, 6};
  }
}

TEST_F(FinalDeMano, CierreIndividualGanaElDeMenosPuntosYElEmpateSigueLaRegla) {
  struct Caso {
    std::array<int16_t, 5> puntos;
    int16_t GanadorEmpate;
    int16_t ganador;  // 0: repeated
    int16_t total;
  };
  const Caso casos[] = {
      {{0, 5, 9, 5, 12}, 1, 0, 0},   // seats 1 and 3 tie
      {{0, 5, 9, 5, 12}, 2, 2, 31},  // the opener (seat 2) wins the tie
      {{0, 5, 9, 5, 12}, 3, 0, 0},   // the pairs' rule means nothing alone: repeated
      {{0, 9, 5, 7, 12}, 1, 2, 33},
  };
  for (const auto& caso : casos) {
    SetUp();
    c.ModoJuego = 2;
    c.GanadorEmpate = caso.GanadorEmpate;
    p.JugadorSalida = 2;
    p.Extremos = {0, 0, 0};
    for (int16_t j = 1; j <= 4; ++j) DaMano(j, {Ficha(caso.puntos[j])});
    p.JugadorTurno = 3;
    ASSERT_EQ(Termina(), FinMano::Sigue);
    const auto* cierre = Caja("C i e r r e");
    ASSERT_NE(cierre, nullptr);
    EXPECT_EQ(cierre->texto.rfind("Jugador1 :   " + std::to_string(caso.puntos[1]) + "\r\n", 0), 0u)
        << cierre->texto;
    if (caso.ganador == 0) {
      EXPECT_EQ(p.NumMano, 1);
    } else {
      EXPECT_EQ(p.Anotaciones[1].PuntosJugador[caso.ganador], caso.total);
      EXPECT_EQ(p.Anotaciones[1].DecenasJugador[caso.ganador], 4);
    }
    TearDown();
  }
}

TEST_F(FinalDeMano, DominoConSoloLaBlancaDobleFueraNoSumaNada) {
  DaMano(1, {{0, 0}});
  p.JugadorTurno = 4;
  ASSERT_EQ(Termina(), FinMano::Sigue);
  EXPECT_EQ(Caja("C i e r r e"), nullptr);
  EXPECT_EQ(p.Anotaciones[1].PuntosNosotros, 0);
  EXPECT_EQ(p.Anotaciones[1].DecenasNosotros, 0);
  const auto* final = Caja("Final de este juego");
  ASSERT_NE(final, nullptr);
  EXPECT_NE(final->texto.find("Habeis ganado el juego Jugador2 y Jugador4"), std::string::npos);
  EXPECT_EQ(ui.sonidos.front(), 14);
}

TEST_F(FinalDeMano, LosTotalesSeLimitanA999YSiguenLaAnotacion) {
  p.NumMano = 3;
  p.Anotaciones[1].PuntosNosotros = 600;
  p.Anotaciones[2].PuntosNosotros = 603;
  p.Anotaciones[3].DecenasEllos = 7;
  p.Anotaciones[3].PuntosJugador[2] = 70;
  c.SistemaAnotacion = 2;
  SumaTantos(juego);
  EXPECT_EQ(p.TotalNosotros, 999);
  EXPECT_EQ(p.TotalJugador[2], 70);
  EXPECT_EQ(p.TotalEllos, 0);
  c.SistemaAnotacion = 1;
  SumaTantos(juego);
  EXPECT_EQ(p.TotalEllos, 7);
  EXPECT_EQ(p.TotalNosotros, 0);
}

TEST_F(FinalDeMano, UnaPartidaDeMasDeSetecientasManosSigueAnotando) {
  c.ModoJuego = 2;
  c.TantosPartida = 995;
  p.NumMano = 750;
  for (int m = 1; m < 750; ++m) p.Anotaciones.resize(m + 1), p.Anotaciones[m].DecenasJugador[4] = 1;
  p.Anotaciones[200].DecenasJugador[4] = 246;  // 994 before this hand
  DaMano(1, {{6, 5}});
  p.JugadorTurno = 4;
  ASSERT_EQ(Termina(), FinMano::Termina);
  ASSERT_GE(p.Anotaciones.size(), 751u);
  EXPECT_EQ(p.Anotaciones[750].DecenasJugador[4], 2);
  EXPECT_EQ(p.TotalJugador[4], 996);
  EXPECT_FALSE(p.PartidaEnCurso);
  ASSERT_NE(Caja("Final de Partida"), nullptr);
  EXPECT_EQ(Caja("Final de Partida")->texto, "Jugador4, has ganado la partida. ");
}

TEST_F(FinalDeMano, ElFinalDePartidaGuardaElHistoricoSoloSiElUsuarioQuiere) {
  for (int16_t respuesta : {int16_t(-1), int16_t(0)}) {
    SetUp();
    c.TantosPartida = 5;
    p.Anotaciones[1] = Anotacion{};
    DaMano(1, {{6, 6}, {5, 5}, {4, 4}, {3, 3}, {6, 4}});  // 46 pips: 5 tens
    p.JugadorTurno = 2;
    ui.respuestas = {-1, respuesta};  // the result box, then the history question
    ASSERT_EQ(Termina(), FinMano::Termina);
    const auto* historico = Caja("Histórico de partidas jugadas");
    ASSERT_NE(historico, nullptr);
    EXPECT_EQ(historico->texto, "¿Se actualiza el Histórico de partidas?");
    EXPECT_EQ(historico->ayuda, 2183);
    EXPECT_EQ(Caja("Final de Partida")->texto, "Habeis ganado la partida \r\nJugador2 y Jugador4");
    const auto archivo = carpeta / "QUIRV34.HIS";
    if (respuesta) {
      ASSERT_TRUE(std::filesystem::exists(archivo));
      EXPECT_EQ(std::filesystem::file_size(archivo), 63u);
    } else {
      EXPECT_FALSE(std::filesystem::exists(archivo));
    }
    EXPECT_FALSE(p.PartidaEnCurso);
    EXPECT_EQ(p.NumJugada, 0);
    TearDown();
  }
}

// The history the game writes is always one it reads back. A history one
// match short of the largest it reads takes that match; a full one refuses
// the next with a box that says so, and stays as it was, still shown.
TEST_F(FinalDeMano, UnHistoricoLlenoRechazaLaPartidaYSigueLeyendose) {
  std::string lleno;
  for (std::size_t n = 0; n < LargoMaximoHistorico / HistoricoDePrueba().size(); ++n) lleno += HistoricoDePrueba();
  ASSERT_EQ(lleno.size(), 66576u * LargoResultadoPartida);  // 4,194,288 bytes
  const struct {
    const char* que;
    std::string antes;
    bool anade;
  } casos[] = {
      {"one match short", lleno.substr(LargoResultadoPartida), true},
      {"full", lleno, false},
      // A record cut short by an earlier failed write, still within the bound.
      {"full, and a torn record at its end", lleno + FragmentoRoto.substr(0, 10), false},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.que);
    SetUp();
    const auto archivo = carpeta / ArchivoHistorico;
    EscribeArchivo(archivo, caso.antes);
    c.TantosPartida = 5;
    p.Anotaciones[1] = Anotacion{};
    DaMano(1, {{6, 6}, {5, 5}, {4, 4}, {3, 3}, {6, 4}});
    p.JugadorTurno = 2;
    ui.respuestas = {-1, -1};  // the result box, then Si to the history question
    ASSERT_EQ(Termina(), FinMano::Termina);
    std::vector<const MensajeMostrado*> historico;
    for (const auto& m : ui.mensajes)
      if (m.titulo == "Histórico de partidas jugadas") historico.push_back(&m);
    ASSERT_EQ(historico.size(), caso.anade ? 1u : 2u) << "the question, and the box when the match is refused";
    const std::string ahora = LeeArchivo(archivo);
    const std::vector<std::string> registros = LeeHistorico(juego);
    EXPECT_EQ(juego.ErrorFichero, 0) << "what the game wrote it reads";
    if (caso.anade) {
      EXPECT_EQ(ahora.size(), LargoMaximoHistorico - LargoMaximoHistorico % LargoResultadoPartida);
      EXPECT_EQ(ahora.substr(0, caso.antes.size()), caso.antes);
      EXPECT_EQ(registros.size(), 66576u);
    } else {
      EXPECT_EQ(historico[1]->texto,
                "El Histórico de partidas está lleno y esta partida no se puede añadir. Para seguir anotando "
                "partidas, cambie el nombre del fichero QUIRV34.HIS y se empezará uno nuevo.");
      EXPECT_EQ(historico[1]->lineas, 3);
      EXPECT_EQ(ahora, caso.antes) << "the file stays as it was";
      EXPECT_EQ(registros.size(), 66576u);
    }
    TearDown();
  }
}

// The user may keep the history of years elsewhere, behind a link of their
// own: the match is added to that file, in its folder, even when it is not
// made yet, and the link stays.
TEST_F(FinalDeMano, UnHistoricoTrasUnEnlaceDelUsuarioSeAnadeAlli) {
  for (const bool existe : {true, false}) {
    SCOPED_TRACE(existe ? "the linked file exists" : "the linked file is not made yet");
    SetUp();
    const auto lejos = carpeta / "lejos";
    std::filesystem::create_directories(lejos);
    if (existe) EscribeArchivo(lejos / "partidas.his", HistoricoDePrueba());
    std::filesystem::create_symlink("lejos/partidas.his", carpeta / ArchivoHistorico);
    c.TantosPartida = 5;
    p.Anotaciones[1] = Anotacion{};
    DaMano(1, {{6, 6}, {5, 5}, {4, 4}, {3, 3}, {6, 4}});
    p.JugadorTurno = 2;
    ui.respuestas = {-1, -1};
    ASSERT_EQ(Termina(), FinMano::Termina);
    EXPECT_EQ(std::filesystem::read_symlink(carpeta / ArchivoHistorico), "lejos/partidas.his");
    const std::string ahora = LeeArchivo(lejos / "partidas.his");
    const std::size_t antes = existe ? HistoricoDePrueba().size() : 0;
    ASSERT_EQ(ahora.size(), antes + LargoResultadoPartida);
    EXPECT_EQ(ahora.substr(0, antes), existe ? HistoricoDePrueba() : "");
    EXPECT_EQ(ahora.substr(antes + 12, 18), "Jugador2 Jugador4 ");
    EXPECT_EQ(LeeHistorico(juego).size(), existe ? 5u : 1u);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(lejos), {}), 1) << "no temporary file left";
    TearDown();
  }
}

TEST_F(FinalDeMano, CierreConMontonRobableSoloSiAmbosPalosEstanAcabados) {
  // Seat 1 has laid every five and every three except nothing: the table
  // holds all seven fives and all seven threes.
  int16_t h = 0;
  for (int16_t otro = 0; otro <= 6; ++otro) p.FichasJugador[1][++h] = {0, 5, otro, FichaJugada};
  for (int16_t otro = 0; otro <= 6; ++otro)
    if (otro != 5) p.FichasJugador[1][++h] = {0, 3, otro, FichaJugada};
  p.HuecosMano[1] = h;
  p.FichasMonton = 5;
  c.RemanentesMonton = 0;
  DaMano(2, {{6, 6}});
  p.Extremos = {0, 5, 3};
  EXPECT_TRUE(EsCierre(juego));
  p.FichasJugador[1][h][3] = EnMano;  // one three is still out
  p.FichasEnMano[1] = 1;
  EXPECT_FALSE(EsCierre(juego));
  p.FichasMonton = 0;
  EXPECT_FALSE(EsCierre(juego));  // seat 1 can still play it
  p.FichasJugador[1][h][3] = FichaJugada;
  p.FichasEnMano[1] = 0;
  EXPECT_TRUE(EsCierre(juego));
  EXPECT_TRUE(EsDomino(juego));
}

}  // namespace
}  // namespace quirvano::prueba
