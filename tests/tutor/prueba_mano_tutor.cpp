/*
 * Cross-checks the ManoTutor fixture against the real turn loop. A spy interface records the first
 * hand of a match played by the loop: the deal, the opener, the Azar and every move record. The
 * fixture then redeals those same tiles and replays each move, and each turn and each field of
 * each move record must match. A second test checks that analysis is written only on the turn of
 * the person at seat 4.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/bucle_partida.h"
#include "engine/pausa.h"
#include "support/mano_tutor.h"
#include "support/preparada_con_persona.h"

namespace quirvano::prueba {
namespace {

// The first hand of a real match, as the turn loop left it: the deal, the
// opener, the hand's Azar and every move record.
struct ManoReal {
  // Indexed by seat, 1 to 4 as Anota fills it; element 0 stays empty.
  std::array<std::vector<std::pair<int16_t, int16_t>>, 5> manos;
  int16_t salida = 0, azar = 0;
  // Keyed by NumJugada, so the replay walks the moves in order and a later call for the same move
  // overwrites the earlier one.
  std::map<int, Jugada> registros;
};

// Watches the loop's moves of the first hand; ends the match at the second.
class InterfazEspia : public InterfazGrabadora {
 public:
  ManoReal mano;

  // Each placed tile is recorded after the base call has run.
  void ColocaFicha() override {
    InterfazGrabadora::ColocaFicha();
    Anota();
  }
  // Passes are recorded the same way, so the log has no gaps at passed moves.
  void MuestraPasa(int16_t jugador) override {
    InterfazGrabadora::MuestraPasa(jugador);
    Anota();
  }

 private:
  void Anota() {
    const auto& p = juego_->partida;
    // Only hand 1 is kept; later hands are ignored.
    if (p.NumMano != 1) return;
    // The deal is read at move 1, while each seat still holds all its tiles; the test then
    // requires seven per seat. Slots 1 and 2 of FichasJugador[j][h] are the tile's two pips.
    if (p.NumJugada == 1) {
      for (int j = 1; j <= 4; ++j)
        for (int h = 1; h <= p.HuecosMano[j]; ++h)
          mano.manos[j].emplace_back(p.FichasJugador[j][h][1], p.FichasJugador[j][h][2]);
      mano.salida = p.JugadorSalida;
      mano.azar = p.Azar;
    }
    // The move's whole record is copied as it stands in Jugadas at this point.
    mano.registros[p.NumJugada] = p.Jugadas[p.NumJugada];
  }
};

// A match of the loop with the person at seat 4 answering Continuar, which
// plays the computer's own choice for him; the first hand is returned.
ManoReal PrimeraManoDelBucle() {
  InterfazEspia ui;
  ui.grabar = false;
  RelojFalso reloj;
  Juego juego{ui, reloj};
  PreparaPartidaConPersona(juego);
  // The process id makes the folder name unique to this run; remove_all with an error_code does
  // not throw if the cleanup fails.
  const auto carpeta = std::filesystem::temp_directory_path() /
                       ("quirvano_mano_tutor_" + std::to_string(::getpid()));
  std::filesystem::create_directories(carpeta);
  juego.RutaDatos = carpeta.string() + "/";
  auto& p = juego.partida;
  // Once hand 2 begins or the hand is no longer in progress, clearing PartidaEnCurso lets
  // ComienzaPartida return; otherwise only the wait is released.
  ui.accionPorDefecto = [&] {
    if (p.NumMano > 1 || !p.ManoEnCurso) {
      p.PartidaEnCurso = Falso;
      p.EsperandoUsuario = Falso;
      return;
    }
    p.EsperandoUsuario = Falso;
  };
  ComienzaPartida(juego);
  std::error_code error;
  std::filesystem::remove_all(carpeta, error);
  return ui.mano;
}

class ManoTutorPrueba : public ManoTutor {};

TEST_F(ManoTutorPrueba, RepiteLosRegistrosDeUnaManoDelBuclePartida) {
  const ManoReal real = PrimeraManoDelBucle();
  // At least eight moves, so every seat has played or passed at least once.
  ASSERT_GE(real.registros.size(), 8u);
  auto mano = [&](int j) { return real.manos[static_cast<std::size_t>(j)]; };
  for (int j = 1; j <= 4; ++j) ASSERT_EQ(mano(j).size(), 7u);
  // The hand as dealt, through the fixture's own deal.
  auto& p = juego.partida;
  {
    const auto m1 = mano(1), m2 = mano(2), m3 = mano(3), m4 = mano(4);
    Reparte({m1[0], m1[1], m1[2], m1[3], m1[4], m1[5], m1[6]},
            {m2[0], m2[1], m2[2], m2[3], m2[4], m2[5], m2[6]},
            {m3[0], m3[1], m3[2], m3[3], m3[4], m3[5], m3[6]},
            {m4[0], m4[1], m4[2], m4[3], m4[4], m4[5], m4[6]}, real.salida, real.azar, 1);
  }
  for (const auto& [n, r] : real.registros) {
    // The fixture's move counter must equal the record's key, so a move the fixture numbered
    // differently fails here.
    ASSERT_EQ(p.NumJugada, n);
    ASSERT_EQ(p.JugadorTurno, r[0]) << "jugada " << n;
    // Field 6 equal to 9 marks a pass; otherwise fields 4, 5 and 6 go to Juega in PaloUnion,
    // PaloLibre, ExtremoJugada order.
    if (r[6] == 9)
      Pasa();
    else
      Juega(r[4], r[5], r[6]);
    // Every field is compared, not just the tile, so the values the fixture derives for the record
    // must match the loop's too.
    for (std::size_t campo = 0; campo < r.size(); ++campo)
      EXPECT_EQ(p.Jugadas[static_cast<std::size_t>(n)][campo], r[campo])
          << "jugada " << n << ", campo " << campo;
  }
}

// Seat 1 opens 6/6, seat 2 passes and seat 3 plays 6/3, leaving ends 3 and 6 at move 4 with seat 4
// on turn.
TEST_F(ManoTutorPrueba, SoloLaPersonaDelAsientoCuatroLeeElAnalisis) {
  Reparte({{6, 6}, {6, 5}, {6, 4}, {3, 0}, {2, 1}, {1, 0}, {0, 0}},
          {{5, 5}, {5, 4}, {5, 3}, {4, 1}, {3, 1}, {2, 0}, {1, 1}},
          {{6, 3}, {6, 2}, {4, 4}, {4, 3}, {3, 3}, {5, 0}, {2, 2}},
          {{6, 1}, {6, 0}, {5, 2}, {5, 1}, {4, 2}, {4, 0}, {3, 2}}, 1, 30, 1);
  auto& p = juego.partida;
  EXPECT_EQ(p.JugadorTurno, 1);
  EXPECT_EQ(p.NumJugada, 1);
  Juega(6, 6);
  EXPECT_EQ(p.JugadorTurno, 2);
  // Analiza returns empty text when the seat on turn is not seat 4.
  EXPECT_TRUE(Analiza().empty()) << "un asiento del ordenador";
  Pasa();
  Juega(6, 3);
  ASSERT_EQ(p.JugadorTurno, 4);
  EXPECT_EQ(p.NumJugada, 4);
  // Move 2 is stored as a pass (field 6 is 9), and move 3 has field 0 equal to 3, the seat that
  // played it.
  EXPECT_EQ(p.Jugadas[2][6], 9);
  EXPECT_EQ(p.Jugadas[3][0], 3);
  EXPECT_EQ(std::min(p.Extremos[1], p.Extremos[2]), 3);
  EXPECT_EQ(std::max(p.Extremos[1], p.Extremos[2]), 6);
  Analiza();
  EXPECT_EQ(juego.analisis.Comentarios.empty(), false) << "el tutor escribe para el asiento 4";
}

}  // namespace
}  // namespace quirvano::prueba
