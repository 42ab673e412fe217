// A hand left at one screen size and resumed at another: the chain is laid on
// the table the present screen lays out, as if the hand had been played
// there, and the tiles played after the resume follow it. States come from
// real matches, taken at every turn.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/arranque.h"
#include "render/estados_de_pantalla.h"

namespace quirvano::prueba {
namespace {

namespace fs = std::filesystem;

// Where a played tile of record `r` lies wrong on `juego`'s table; empty when
// it is inside the table, off every hand and off the recorder panel.
std::string DondeFalla(Juego& juego, const Jugada& r) {
  auto& d = juego.disp;
  const int x = r[8], y = r[9], ancho = r[10], alto = r[11];
  auto solapa = [&](int zx, int zy, int zancho, int zalto) {
    return std::min(x + ancho, zx + zancho) > std::max(x, zx) && std::min(y + alto, zy + zalto) > std::max(y, zy);
  };
  std::ostringstream falla;
  falla << "(" << x << ", " << y << ", " << ancho << "x" << alto << ") ";
  if (x < 0 || y < 0 || x + ancho > d.AnchoMesa || y + alto > d.AltoMesa) return falla.str() + "fuera de la mesa";
  if (solapa(d.AnchoMesa - 55, d.AltoMesa - 76, 50, 75)) return falla.str() + "sobre la grabadora";
  // The hands as they are drawn now.
  CalculaPosicionesManos(juego);
  for (int16_t s = 1; s <= 4; ++s) {
    if (juego.cfg.EstadoJugador[s] != 1) continue;
    HallaZonaJugador(juego, s);
    if (solapa(d.ZonaX, d.ZonaY, d.AnchoZona, d.AltoZona)) {
      falla << "sobre la mano " << s;
      return falla.str();
    }
  }
  return {};
}

// A state file loaded as a saved game on a screen of this size.
struct Cargada {
  InterfazDePantalla ui;
  RelojFalso reloj;
  Juego juego{ui, reloj};

  Cargada(const fs::path& carpeta, const std::string& bytes, int ancho, int alto) {
    ui.ancho = ancho;
    ui.alto = alto;
    ui.grabar = false;
    AsignaValoresIniciales(juego);
    juego.RutaDatos = carpeta.string() + "/";
    ui.DisponeMesa();
    std::ofstream(carpeta / "guardada.man", std::ios::binary) << bytes;
    CargaSituacion(juego, "guardada.man");
  }
};

class CadenaReanudada : public ::testing::Test {
 protected:
  fs::path carpeta;

  void SetUp() override {
    carpeta = fs::temp_directory_path() /
              ("quirvano_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
               std::to_string(::getpid()));
    fs::remove_all(carpeta);
    fs::create_directories(carpeta / "usuario");
  }
  void TearDown() override {
    std::error_code error;
    fs::remove_all(carpeta, error);
  }

  void CompruebaReanudacion(int anchoAntes, int altoAntes, int ancho, int alto) {
    const auto antes = EstadosDePartidas(carpeta / "antes", anchoAntes, altoAntes);
    const auto aqui = EstadosDePartidas(carpeta / "aqui", ancho, alto);
    ASSERT_GT(antes.size(), 100u);
    ASSERT_EQ(antes.size(), aqui.size()) << "the same plays on both screens";

    // Every state loaded on the other screen holds the chain that the same
    // plays laid on that screen.
    for (std::size_t k = 0; k < antes.size(); ++k) {
      SCOPED_TRACE("estado " + std::to_string(k));
      Cargada otra(carpeta, antes[k], ancho, alto);
      Cargada propia(carpeta, aqui[k], ancho, alto);
      ASSERT_TRUE(otra.juego.ResultadoArchivo);
      ASSERT_TRUE(propia.juego.ResultadoArchivo);
      const auto& q = otra.juego.partida;
      const auto& esperada = propia.juego.partida;
      ASSERT_EQ(q.NumJugada, esperada.NumJugada);
      for (int j = 1; j < q.NumJugada; ++j) {
        const Jugada& r = q.Jugadas[static_cast<std::size_t>(j)];
        const Jugada& e = esperada.Jugadas[static_cast<std::size_t>(j)];
        if (r[6] != 1 && r[6] != 2) {
          // A pass or a draw lays nothing: its chain fields are leftovers of
          // earlier work, and a draw's point is where the boneyard was drawn.
          for (int campo = 0; campo < static_cast<int>(r.size()); ++campo) {
            if (campo < 8 || campo > 27) {
              ASSERT_EQ(r[campo], e[campo]) << "jugada " << j << ", campo " << campo;
            }
          }
          continue;
        }
        ASSERT_EQ(r, e) << "jugada " << j;
        const std::string falla = DondeFalla(otra.juego, r);
        ASSERT_TRUE(falla.empty()) << "jugada " << j << ": " << falla;
      }
      EXPECT_EQ(q.ExtremoX, esperada.ExtremoX);
      EXPECT_EQ(q.ExtremoY, esperada.ExtremoY);
      EXPECT_EQ(q.DireccionExtremo, esperada.DireccionExtremo);
      EXPECT_EQ(q.LimiteGiro, esperada.LimiteGiro);
    }

    // Some restarted on the other screen: the hand and the match go on, and
    // every tile laid from then on lies right too.
    int colocadas = 0;
    for (std::size_t k = 0; k < antes.size(); k += 40) {
      SCOPED_TRACE("reanudado el estado " + std::to_string(k));
      std::ofstream(carpeta / ArchivoConfiguracion, std::ios::binary) << antes[k];
      InterfazDePantalla otraUi;
      otraUi.ancho = ancho;
      otraUi.alto = alto;
      RelojFalso reloj;
      Juego otro{otraUi, reloj};
      otro.CarpetaPrograma = carpeta.string();
      otro.CarpetaWindows = (carpeta / "usuario").string() + "/";
      otraUi.AsociaJuego(otro);
      otraUi.accionPorDefecto = [&otro] { PulsaContinuar(otro); };
      otraUi.alColocar = [&] {
        ++colocadas;
        const std::string falla = DondeFalla(otro, otro.partida.Jugadas[otro.partida.NumJugada]);
        EXPECT_TRUE(falla.empty()) << "jugada " << otro.partida.NumJugada << ": " << falla;
      };
      ASSERT_TRUE(Main(otro));
      EXPECT_EQ(otraUi.Cuenta("RestauraMesa"), 1);
      EXPECT_TRUE(otraUi.faltas.empty()) << otraUi.faltas.front();
    }
    EXPECT_GT(colocadas, 100);
  }
};

TEST_F(CadenaReanudada, DeUnaPantallaGrandeAOtraPequenna) { CompruebaReanudacion(1920, 1080, 800, 600); }

TEST_F(CadenaReanudada, DeUnaPantallaPequennaAOtraGrande) { CompruebaReanudacion(1024, 768, 1920, 1080); }

}  // namespace
}  // namespace quirvano::prueba
