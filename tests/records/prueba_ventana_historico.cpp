// The results history window: records newest first, the summaries button,
// page turning at the folder's corners, and the empty history.

#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <chrono>
#include <cstdio>
#include <filesystem>

#include "platform/panel_imagen.h"
#include "records/historial.h"
#include "records/historico_de_prueba.h"
#include "support/memoria_proceso.h"
#include "records/ventana_historico.h"
#include "support/interfaz_grabadora.h"
#include "support/reloj_falso.h"

namespace quirvano::prueba {
namespace {

constexpr int W = 365, H = 289;
const QPoint EsquinaDerecha(W - 10, H - 5), EsquinaIzquierda(10, H - 5), Centro(180, 150);

class VentanaHistorico_ : public ::testing::Test {
 protected:
  InterfazGrabadora ui;
  RelojFalso reloj;
  Juego juego{ui, reloj};
  std::filesystem::path carpeta;

  void SetUp() override {
    juego.cfg.Sonido = Falso;
    carpeta = CarpetaNueva("ventana_historico");
    juego.RutaDatos = carpeta.string() + "/";
  }
  void TearDown() override { std::filesystem::remove_all(carpeta); }

  void Historico(const std::string& bytes) { EscribeArchivo(carpeta / ArchivoHistorico, bytes); }

  static QRgb Pixel(const VentanaHistorico& v, int x, int y) {
    return v.Pic_Carpeta->Lienzo().pixel(x, y) & 0xFFFFFF;
  }
  static bool ManoSobreCarpeta(const VentanaHistorico& v) {
    return v.Pic_Carpeta->cursor().shape() != Qt::ArrowCursor;
  }
};

TEST_F(VentanaHistorico_, RegistrosYResumenes) {
  Historico(HistoricoDePrueba() + FragmentoRoto);
  VentanaHistorico v(juego, nullptr);
  v.show();
  ASSERT_EQ(v.Datos().size(), 4u);
  EXPECT_EQ(v.Datos()[0].substr(0, 12), "202403021030");
  EXPECT_TRUE(v.VistaPartidas());
  EXPECT_EQ(v.TemaAyuda(), 2183);
  // The page's red frame and the green rule under the first record.
  EXPECT_EQ(Pixel(v, 15, 100), 0xFF0000u);
  EXPECT_EQ(Pixel(v, 200, 50), 0x00FF00u);
  // Four records fill one page: both corners are inert.
  QTest::mouseMove(v.Pic_Carpeta, EsquinaDerecha);
  EXPECT_FALSE(ManoSobreCarpeta(v));
  QTest::mouseClick(v.Pic_Carpeta, Qt::LeftButton, {}, EsquinaDerecha);
  EXPECT_EQ(v.PrimeraFila(), 0);

  QTest::mouseClick(v.Pic_BotHisTt, Qt::LeftButton);
  EXPECT_TRUE(v.Pic_BotHisTt->isHidden());
  EXPECT_FALSE(v.VistaPartidas());
  EXPECT_EQ(v.TemaAyuda(), 2185);
  ASSERT_EQ(v.Totales().size(), 32u);
  // The summary's table frame replaces the records' ruling.
  EXPECT_EQ(Pixel(v, 90, 100), 0xFF0000u);
  EXPECT_EQ(Pixel(v, 85, 150), 0xFFFFFFu);

  // Four summaries, four pages: forward to the last and back to the first.
  int tipos = 1;
  for (;;) {
    QTest::mouseMove(v.Pic_Carpeta, Centro);
    QTest::mouseMove(v.Pic_Carpeta, EsquinaDerecha);
    if (!ManoSobreCarpeta(v)) break;
    QTest::mouseClick(v.Pic_Carpeta, Qt::LeftButton, {}, EsquinaDerecha);
    ++tipos;
    EXPECT_EQ(v.Totales()[static_cast<std::size_t>(v.PrimeraFila())].Tipo, tipos);
  }
  EXPECT_EQ(tipos, 4);
  EXPECT_EQ(Pixel(v, 60, 100), 0xFF0000u);  // the pairs' wider table
  QTest::mouseMove(v.Pic_Carpeta, Centro);
  EXPECT_FALSE(ManoSobreCarpeta(v));
  for (int i = 0; i < 5; ++i) QTest::mouseClick(v.Pic_Carpeta, Qt::LeftButton, {}, EsquinaIzquierda);
  EXPECT_EQ(v.PrimeraFila(), 0);

  // No key closes the window; only its exit button does.
  QTest::keyClick(&v, Qt::Key_Escape);
  EXPECT_TRUE(v.isVisible());
  QTest::mouseClick(v.Pic_BotSalir, Qt::LeftButton);
  EXPECT_FALSE(v.isVisible());
}

TEST_F(VentanaHistorico_, NueveRegistrosDanDosPaginas) {
  std::string bytes;
  for (int i = 1; i <= 9; ++i)
    bytes += RegistroHistorico("2024010" + std::to_string(i) + "1200", "Ana", "Luis", "Eva", "Pepe",
                               " 25 10-99-99", 'P');
  Historico(bytes);
  VentanaHistorico v(juego, nullptr);
  v.show();
  QTest::mouseMove(v.Pic_Carpeta, Centro);
  QTest::mouseMove(v.Pic_Carpeta, EsquinaIzquierda);
  EXPECT_FALSE(ManoSobreCarpeta(v));
  QTest::mouseMove(v.Pic_Carpeta, EsquinaDerecha);
  EXPECT_TRUE(ManoSobreCarpeta(v));
  QTest::mouseClick(v.Pic_Carpeta, Qt::LeftButton, {}, EsquinaDerecha);
  EXPECT_EQ(v.PrimeraFila(), 8);
  // The second page holds the oldest record alone: ink in the first place, none in the second.
  bool tinta1 = false, tinta2 = false;
  for (int y = 21; y < 50; ++y)
    for (int x = 20; x < 290; ++x) tinta1 = tinta1 || Pixel(v, x, y) == 0x0000FFu;
  for (int y = 53; y < 82; ++y)
    for (int x = 20; x < 290; ++x) tinta2 = tinta2 || Pixel(v, x, y) == 0x0000FFu;
  EXPECT_TRUE(tinta1);
  EXPECT_FALSE(tinta2);
  QTest::mouseClick(v.Pic_Carpeta, Qt::LeftButton, {}, EsquinaDerecha);
  EXPECT_EQ(v.PrimeraFila(), 8);
  QTest::mouseClick(v.Pic_Carpeta, Qt::LeftButton, {}, EsquinaIzquierda);
  EXPECT_EQ(v.PrimeraFila(), 0);
}

TEST_F(VentanaHistorico_, LasPaginasLleganAlFinalDeUnHistoricoLargo) {
  // More records than a 16-bit index reaches, all of the same minute: the
  // newest first means the names in descending order.
  constexpr int Registros = 33000;
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(Registros) * LargoResultadoPartida);
  char nombre[16];
  for (int i = 0; i < Registros; ++i) {
    std::snprintf(nombre, sizeof nombre, "N%05d", i);
    bytes += RegistroHistorico("202001011200", nombre, "Luis", "Eva", "Pepe", " 25 10-99-99", 'P');
  }
  Historico(bytes);
  VentanaHistorico v(juego, nullptr);
  v.show();
  ASSERT_EQ(v.Datos().size(), static_cast<std::size_t>(Registros));
  for (int pagina = 1; pagina < Registros / 8; ++pagina)
    QTest::mouseClick(v.Pic_Carpeta, Qt::LeftButton, {}, EsquinaDerecha);
  ASSERT_EQ(v.PrimeraFila(), Registros - 8);
  QTest::mouseMove(v.Pic_Carpeta, Centro);
  QTest::mouseMove(v.Pic_Carpeta, EsquinaDerecha);
  EXPECT_FALSE(ManoSobreCarpeta(v)) << "no hay página detrás de la última";
  QTest::mouseClick(v.Pic_Carpeta, Qt::LeftButton, {}, EsquinaDerecha);
  EXPECT_EQ(v.PrimeraFila(), Registros - 8);
  EXPECT_EQ(NombreRegistro(v.Datos().back(), 1), "N00000");
  // The page's eighth record is drawn.
  bool tinta = false;
  for (int y = 21 + 7 * 32; y < 21 + 8 * 32 - 4; ++y)
    for (int x = 20; x < 290; ++x) tinta = tinta || Pixel(v, x, y) == 0x0000FFu;
  EXPECT_TRUE(tinta);
  QTest::mouseClick(v.Pic_Carpeta, Qt::LeftButton, {}, EsquinaIzquierda);
  EXPECT_EQ(v.PrimeraFila(), Registros - 16);
}

// The scores of an individual match kept by the game's own writer, with the
// first loser named or named "": the folder's score column shows the same
// scores, each loser's in its place ("0-1-7", not "01-7").
TEST_F(VentanaHistorico_, LosTantosNoDependenDeLosNombres) {
  auto& c = juego.cfg;
  auto& p = juego.partida;
  c.ModoJuego = 2;
  c.EstadoJugador = {0, 1, 1, 1, 1};
  p.GanadorMano = 3;
  p.TotalJugador = {0, 0, 1, 25, 7};
  QImage columnas[2];
  for (const int conNombre : {1, 0}) {
    c.NombreJugador = {"", conNombre ? "Luis" : "", "Ana", "Eva", "Pepe"};
    std::filesystem::remove(carpeta / ArchivoHistorico);
    ASSERT_TRUE(AnadeResultadoPartida(juego));
    VentanaHistorico v(juego, nullptr);
    v.show();
    ASSERT_EQ(v.Datos().size(), 1u);
    ASSERT_EQ(NombreRegistro(v.Datos()[0], 2), conNombre ? "Luis" : "");
    // The "Tantos" column of the record's two lines.
    columnas[conNombre] = v.Pic_Carpeta->Lienzo().copy(QRect(293, 21, 360 - 293, 2 * 14 + 4));
  }
  bool tinta = false;
  for (int y = 0; y < columnas[1].height(); ++y)
    for (int x = 0; x < columnas[1].width(); ++x) tinta = tinta || (columnas[1].pixel(x, y) & 0xFFFFFF) == 0x0000FFu;
  ASSERT_TRUE(tinta);
  EXPECT_EQ(columnas[0], columnas[1]);
}

TEST_F(VentanaHistorico_, SinFicheroLaPaginaVaciaYSinResumenes) {
  VentanaHistorico v(juego, nullptr);
  v.show();
  EXPECT_TRUE(v.Datos().empty());
  EXPECT_EQ(v.Pic_BotHisTt->cursor().shape(), Qt::ForbiddenCursor);
  QTest::mouseClick(v.Pic_BotHisTt, Qt::LeftButton);
  EXPECT_TRUE(v.VistaPartidas());
  EXPECT_FALSE(v.Pic_BotHisTt->isHidden());
  // Heading and ruling only: the first record's place holds no blue ink.
  EXPECT_EQ(Pixel(v, 15, 100), 0xFF0000u);
  for (int y = 21; y < 50; ++y)
    for (int x = 20; x < 290; ++x) ASSERT_NE(Pixel(v, x, y), 0x0000FFu) << x << "," << y;
}

// A file far larger than any history opens the window as promptly as no
// file, on the same empty page, and is never taken into memory.
TEST_F(VentanaHistorico_, UnHistoricoEnormeDaLaPaginaVaciaEnseguida) {
  {
    // What the window costs once, its fonts and pictures, is not the history's.
    VentanaHistorico sinFichero(juego, nullptr);
    sinFichero.show();
  }
  HistoricoEnorme(carpeta / ArchivoHistorico);
  const double memoria = MegasDelProceso("VmRSS:");
  EmpiezaPico();
  const auto inicio = std::chrono::steady_clock::now();
  VentanaHistorico v(juego, nullptr);
  v.show();
  const std::chrono::duration<double> tiempo = std::chrono::steady_clock::now() - inicio;
  const double pico = MegasDelProceso("VmHWM:") - memoria;
  std::printf("Histórico de 64 MB: ventana abierta en %.3f s, pico de memoria %.1f MB más\n",
              tiempo.count(), pico);
  EXPECT_LT(tiempo.count(), 2.0);
  // The window reads the file five times; under the address sanitizer, whose
  // allocator keeps freed memory aside for a while, each reading holds memory
  // of its own, yet far less than one whole reading of the file.
  EXPECT_LT(pico, 32.0) << "MB";
  EXPECT_TRUE(v.Datos().empty());
  EXPECT_EQ(juego.ErrorFichero, 75);
  EXPECT_EQ(v.Pic_BotHisTt->cursor().shape(), Qt::ForbiddenCursor) << "no summaries";
  for (int y = 21; y < 50; ++y)
    for (int x = 20; x < 290; ++x) ASSERT_NE(Pixel(v, x, y), 0x0000FFu) << x << "," << y;
}

}  // namespace
}  // namespace quirvano::prueba
