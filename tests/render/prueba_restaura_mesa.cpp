/*
 * Tests that RestauraMesa rebuilds the table. With no hand under way, the table is left bare with
 * its panels hidden. After a few moves, the table is pixel-identical to the played one, and the
 * recorder list is shown except in network play. A further test loads states saved on a 1920 by
 * 1080 layout and compares each drawn table with the same state saved on this 800 by 600 one.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "render/estados_de_pantalla.h"
#include "render/mesa_repartida.h"
#include "render/restaura_mesa.h"
#include "table/aplica_jugada.h"

namespace quirvano {
namespace {

class RestauraMesa : public ::testing::Test, public prueba::MesaRepartida {};

TEST_F(RestauraMesa, SinManoQuedaLaMesaLimpiaConSusPaneles) {
  juego.partida.ManoEnCurso = Falso;
  juego.partida.NumJugada = 0;
  // A stray red square, plus shown widgets, that the restore must clear.
  mesa().RectanguloLleno(100, 100, 50, 50, qRgb(255, 0, 0));
  mesa().Ima_FlechaDer->show();
  mesa().Pic_Grabadora->show();
  ui.RestauraMesa();
  EXPECT_TRUE(Limpio(QRect(0, 0, 710, 600)));
  EXPECT_TRUE(mesa().Ima_FlechaDer->isHidden());
  EXPECT_TRUE(mesa().Pic_Grabadora->isHidden());
  EXPECT_TRUE(mesa().Lis_Grabadora->isHidden());
}

TEST_F(RestauraMesa, LaMesaRehechaEsLaQueSeJugo) {
  Abre(3);
  Juega(3, 5, 4);
  Juega(2, 4, 3);
  // A pass leaves nothing on the table but a row in the list.
  juego.partida.JugadorTurno = 1;
  juego.partida.PaloUnion = juego.partida.PaloLibre = juego.partida.ExtremoJugada = 9;
  ASSERT_TRUE(PoneFicha(juego));
  // PoneFicha is called directly here, so the move number is stepped after it.
  ++juego.partida.NumJugada;
  Juega(4, 6, 5, 2);
  for (int16_t s = 1; s <= 4; ++s) ui.DibujaFichasJugador(s);
  const QImage jugada = lienzo().copy();

  juego.cfg.ModoListaJugadas = 1;
  // The whole table is painted back to background first, so equality proves that RestauraMesa
  // redrew every tile.
  mesa().RestauraFondo(0, 0, 710, 600);
  ui.RestauraMesa();
  EXPECT_EQ(lienzo(), jugada);
  EXPECT_EQ(mesa().Lis_Grabadora->count(), 4);
  EXPECT_FALSE(mesa().Pic_Grabadora->isHidden());
  EXPECT_FALSE(mesa().Lis_Grabadora->isHidden());

  // In network play the recorder stays hidden.
  juego.cfg.JuegoEnRed = Cierto;
  ui.RestauraMesa();
  EXPECT_TRUE(mesa().Pic_Grabadora->isHidden());
}

}  // namespace
}  // namespace quirvano

namespace quirvano {
namespace {

namespace fs = std::filesystem;

// A hand left on a 1920 x 1080 screen and loaded on this 800 x 600 one shows
// the table that the same hand, left on this screen, shows.
TEST(RestauraMesaDeOtraPantalla, LaCadenaSeDibujaEnEstaMesa) {
  prueba::MesaDePrueba mesa;
  // The folder is named by process id and removed first, so each run starts empty.
  const fs::path carpeta = fs::temp_directory_path() / ("quirvano_otra_pantalla_" + std::to_string(::getpid()));
  fs::remove_all(carpeta);
  const auto grande = prueba::EstadosDePartidas(carpeta / "grande", 1920, 1080);
  const auto aqui = prueba::EstadosDePartidas(carpeta / "aqui", 800, 600);
  // Both recordings must yield the same number of states, so that index k pairs them.
  ASSERT_EQ(grande.size(), aqui.size());
  mesa.juego.RutaDatos = carpeta.string() + "/";
  auto dibujo = [&](const std::string& estado) {
    std::ofstream(carpeta / "guardada.man", std::ios::binary) << estado;
    CargaSituacion(mesa.juego, "guardada.man");
    EXPECT_TRUE(mesa.juego.ResultadoArchivo);
    return mesa.mesa().Lienzo().copy();
  };
  for (std::size_t k = 0; k < grande.size(); k += 15) {
    SCOPED_TRACE("estado " + std::to_string(k));
    const QImage esperado = dibujo(aqui[k]);
    // A state that drew nothing over the marble would make the comparison trivially true.
    ASSERT_FALSE(esperado == mesa.mesa().Pic_Marmol.copy(esperado.rect())) << "tiles on the table";
    EXPECT_TRUE(dibujo(grande[k]) == esperado);
  }
  fs::remove_all(carpeta);
}

}  // namespace
}  // namespace quirvano
