// The scoreboard window: opening page, the paging strip and its limits, the
// target on the notebook page, the rising paper and the history button.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <vector>

#include "engine/final_mano.h"
#include "platform/panel_imagen.h"
#include "records/dibujos_registros.h"
#include "records/informe_marcador.h"
#include "records/ventana_historico.h"
#include "records/ventana_marcador.h"
#include "toolkit/hojas.h"
#include "support/interfaz_grabadora.h"
#include "support/reloj_falso.h"

namespace quirvano::prueba {
namespace {

// Points on the strip's four buttons.
const QPoint Boton[5] = {{}, {12, 12}, {41, 12}, {70, 12}, {99, 12}};

// Fixture for every test here: sound off and players 1 to 4 named "Jugador1" to "Jugador4" and
// active. The annotation list holds one empty entry at index 0, so hands pushed by Manos land at
// indices 1 to n.
class VentanaMarcador_ : public ::testing::Test {
 protected:
  InterfazGrabadora ui;
  RelojFalso reloj;
  Juego juego{ui, reloj};

  void SetUp() override {
    juego.cfg.Sonido = Falso;
    for (int j = 1; j <= 4; ++j) {
      juego.cfg.NombreJugador[j] = "Jugador" + std::to_string(j);
      juego.cfg.EstadoJugador[j] = 1;
    }
    juego.partida.Anotaciones.assign(1, Anotacion{});
  }

  // Adds n hands, each started by Jugador1 with 12 points and 2 tens for "Ellos", and sets NumMano
  // to n. The opening test with 19 hands expects TotalEllos 38, which is 19 × 2, so that total
  // follows DecenasEllos.
  void Manos(int n) {
    for (int i = 1; i <= n; ++i) {
      Anotacion a;
      a.Sale = "Jugador1";
      a.PuntosEllos = 12;
      a.DecenasEllos = 2;
      juego.partida.Anotaciones.push_back(a);
    }
    juego.partida.NumMano = static_cast<int16_t>(n);
  }

  // Whether the window's region equals the picture's region at `en`.
  static bool Igual(const QImage& a, const QRect& zona, const QImage& b, QPoint en) {
    // Masking with 0xFFFFFF compares only the RGB channels and ignores alpha. `zona` is read from
    // `a`, and `en` is the matching top-left corner in `b`.
    for (int y = 0; y < zona.height(); ++y)
      for (int x = 0; x < zona.width(); ++x)
        if ((a.pixel(zona.x() + x, zona.y() + y) & 0xFFFFFF) !=
            (b.pixel(en.x() + x, en.y() + y) & 0xFFFFFF))
          return false;
    return true;
  }
};

// With no hands, each of the four buttons shows the forbidden cursor and no tooltip, and a click
// keeps the page at hand 1. The exit button then hides the window.
TEST_F(VentanaMarcador_, SinManosLosCuatroBotonesDePaginaEstanDeshabilitados) {
  VentanaMarcador v(juego, nullptr);
  v.show();
  EXPECT_EQ(v.size(), QSize(332, 513));
  for (int b = 1; b <= 4; ++b) {
    SCOPED_TRACE(b);
    QTest::mouseMove(v.Pic_BotAdeAtr, Boton[b]);
    EXPECT_EQ(v.Pic_BotAdeAtr->cursor().shape(), Qt::ForbiddenCursor);
    EXPECT_TRUE(v.Pic_BotAdeAtr->toolTip().isEmpty());
    QTest::mouseClick(v.Pic_BotAdeAtr, Qt::LeftButton, {}, Boton[b]);
    EXPECT_EQ(v.Paginacion().PrimeraManoPagina, 1);
  }
  QTest::mouseClick(v.Pic_BotSalir, Qt::LeftButton);
  EXPECT_FALSE(v.isVisible());
}

// A page holds 18 hands, 1 to 18, so with 19 finished hands the window opens on the page that
// starts at hand 19.
TEST_F(VentanaMarcador_, DiecinueveManosAbrenEnLaSegundaPagina) {
  Manos(19);
  juego.partida.ManoEnCurso = Falso;
  VentanaMarcador v(juego, nullptr);
  v.show();
  EXPECT_EQ(v.Paginacion().PrimeraManoPagina, 19);
  EXPECT_EQ(juego.partida.TotalEllos, 38);  // the window adds the totals up on opening
  // Going from outside any button to button 4 makes the strip see a change of button before the
  // cursor is checked.
  QTest::mouseMove(v.Pic_BotAdeAtr, {27, 12});  // between buttons: a move the strip sees
  QTest::mouseMove(v.Pic_BotAdeAtr, Boton[4]);
  EXPECT_EQ(v.Pic_BotAdeAtr->cursor().shape(), Qt::ForbiddenCursor);
  QTest::mouseMove(v.Pic_BotAdeAtr, Boton[1]);
  EXPECT_EQ(v.Pic_BotAdeAtr->toolTip(), QString(" Ir al principio "));
  // A press acts on the state at the press, also with no movement before it.
  QTest::mouseClick(v.Pic_BotAdeAtr, Qt::LeftButton, {}, Boton[3]);
  EXPECT_EQ(v.Paginacion().PrimeraManoPagina, 19);
  QTest::mouseClick(v.Pic_BotAdeAtr, Qt::LeftButton, {}, Boton[2]);
  EXPECT_EQ(v.Paginacion().PrimeraManoPagina, 1);
  EXPECT_EQ(v.Paginacion().UltimaManoPagina, 18);
  QTest::mouseClick(v.Pic_BotAdeAtr, Qt::LeftButton, {}, Boton[1]);
  EXPECT_EQ(v.Paginacion().PrimeraManoPagina, 1);
  QTest::mouseClick(v.Pic_BotAdeAtr, Qt::LeftButton, {}, Boton[4]);
  EXPECT_EQ(v.Paginacion().PrimeraManoPagina, 19);
  // The strip shows its released buttons again.
  EXPECT_TRUE(Igual(v.Pic_BotAdeAtr->Lienzo(), QRect(0, 0, 113, 26), Hojas().BmpContr, {0, 94}));
}

TEST_F(VentanaMarcador_, ElObjetivoEnCifrasYLaPalabraPuntosTrasEllas) {
  struct Caso {
    int16_t tantos;
    int desplazamiento;
  };
  for (const Caso c : {Caso{5, 30}, Caso{50, 15}, Caso{100, 0}}) {
    SCOPED_TRACE(c.tantos);
    juego.cfg.TantosPartida = c.tantos;
    VentanaMarcador v(juego, nullptr);
    const QImage& pagina = v.Pic_Puntos->Lienzo();
    // The target's first digit comes from the digit sheet, whose cells are 14 px wide at x = 14 ×
    // digit. For example, 50 gives cell x 70. The word after it moves left 30, 15 or 0 px for one,
    // two or three digits, so for 5 its region starts at x 161.
    EXPECT_TRUE(Igual(pagina, QRect(146, 38, 14, 14), CifrasCuaderno(),
                      {14 * (std::to_string(c.tantos)[0] - '0'), 0}));
    EXPECT_TRUE(Igual(pagina, QRect(191 - c.desplazamiento, 38, 60, 21), PaginaCuaderno(), {191, 38}));
  }
}

// Records where the paper stood each time its frame was painted.
class PosicionesDelPapel : public QObject {
 public:
  // The filter sits on the frame Pic_Informe and, at each of its paints, records the y of
  // Pic_Papel. Returning false lets the paint go on as usual.
  explicit PosicionesDelPapel(const VentanaMarcador& v) : v_(v) { v.Pic_Informe->installEventFilter(this); }
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    if (objeto == v_.Pic_Informe && evento->type() == QEvent::Paint) alturas.push_back(v_.Pic_Papel->y());
    return false;
  }
  std::vector<int> alturas;

 private:
  const VentanaMarcador& v_;
};

TEST_F(VentanaMarcador_, ElPapelDelInformeSeVeSubirHastaSuSitio) {
  // Mode 2 widens the window to 483 and hides the notebook page Pic_Puntos.
  juego.cfg.ModoJuego = 2;
  Manos(2);
  VentanaMarcador v(juego, nullptr);
  EXPECT_EQ(v.size(), QSize(483, 513));
  EXPECT_TRUE(v.Pic_Puntos->isHidden());
  PosicionesDelPapel papel(v);
  v.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
  // Pumps events at most 100 times, stopping once the paper reaches (5, 2).
  for (int i = 0; i < 100 && v.Pic_Papel->pos() != QPoint(5, 2); ++i) QApplication::processEvents();
  EXPECT_EQ(v.Pic_Papel->pos(), QPoint(5, 2));
  // The window first shows the frame with the paper still below it, then the
  // paper on its way up, step by step.
  ASSERT_FALSE(papel.alturas.empty());
  // The first frame shows the paper at y 380, its own height, so it is still entirely below the
  // frame.
  EXPECT_EQ(papel.alturas.front(), 380);
  // More than 100 paints catch the paper between its start and its place. Checking the reversed
  // list as sorted means y never grows from one paint to the next.
  EXPECT_GT(std::count_if(papel.alturas.begin(), papel.alturas.end(), [](int y) { return y > 2 && y < 380; }),
            100);
  EXPECT_TRUE(std::is_sorted(papel.alturas.rbegin(), papel.alturas.rend()));
  EXPECT_EQ(v.Pic_Papel->size(), QSize(440, 380));
  // The report's head is red ink on the white paper.
  bool rojo = false;
  // Looks for pure red in the band x 150 to 299, y 2 to 13, near the paper's top.
  for (int x = 150; x < 300; ++x)
    for (int y = 2; y < 14; ++y) rojo = rojo || (v.Pic_Papel->Lienzo().pixel(x, y) & 0xFFFFFF) == 0xFF0000u;
  EXPECT_TRUE(rojo);
}

TEST_F(VentanaMarcador_, ConCuatroJugadoresCadaNombreQuedaEnSuColumna) {
  juego.cfg.ModoJuego = 2;
  const char* nombres[] = {"", "Francisco", "Guillermo", "Esperanza", "Wenceslao"};
  for (int j = 1; j <= 4; ++j) juego.cfg.NombreJugador[j] = nombres[j];
  // Hand i is started by player i and gives that player 100 + i points and 10 tens, so each
  // player's column holds different figures.
  for (int i = 1; i <= 3; ++i) {
    Anotacion a;
    a.Sale = nombres[i];
    a.PuntosJugador[i] = static_cast<int16_t>(100 + i);
    a.DecenasJugador[i] = 10;
    juego.partida.Anotaciones.push_back(a);
  }
  juego.partida.NumMano = 3;
  VentanaMarcador v(juego, nullptr);
  // The report is composed apart from the window, from the same game and the window's paging, as
  // the reference picture.
  const Trazos informe = ComponeInformeIndividual(juego, v.Paginacion());
  auto pintado = [](const Trazos& trazos) {
    PanelImagen panel;
    panel.resize(440, 380);
    panel.ColorFondo(qRgb(255, 255, 255));
    PintaTrazosEnCeldas(panel, trazos, FuenteInforme(9));
    return panel.Lienzo();
  };
  // Inside the paper's tear lines the window shows the report painted cell by cell.
  const QImage completo = pintado(informe);
  // Only x 16 to 423 is compared, the part between the paper's tear lines.
  EXPECT_TRUE(Igual(v.Pic_Papel->Lienzo(), QRect(16, 0, 408, 380), completo, {16, 0}));

  Trazos textos;
  for (const Trazo& t : informe)
    if (t.Tipo == TipoTrazo::Texto) textos.push_back(t);
  const QImage letras = pintado(textos);
  int rayas = 0;
  for (const Trazo& t : informe) {
    // Only vertical lines count as column rules. Each of their pixels must stay white in a picture
    // of the texts alone, so no letter crosses a rule.
    if (t.Tipo != TipoTrazo::Linea || t.x1 != t.x2) continue;
    ++rayas;
    for (int y = std::min(t.y1, t.y2); y <= std::max(t.y1, t.y2); ++y)
      ASSERT_EQ(letras.pixel(t.x1, y) & 0xFFFFFF, 0xFFFFFFu) << "una letra cruza la raya de x " << t.x1 << " en y " << y;
  }
  EXPECT_EQ(rayas, 7);
}

TEST_F(VentanaMarcador_, ElBotonHistoricoAbreElHistorico) {
  // The data path does not exist, so the history opens with nothing to read.
  juego.RutaDatos = "/nonexistent-quirvano/";
  VentanaMarcador v(juego, nullptr);
  v.show();
  bool abierto = false;
  // The click on the history button blocks while the modal window runs. A zero-delay timer fires
  // inside that loop, finds the active modal and closes it with its exit button.
  QTimer::singleShot(0, [&] {
    auto* historico = qobject_cast<VentanaHistorico*>(QApplication::activeModalWidget());
    abierto = historico != nullptr;
    if (historico != nullptr) QTest::mouseClick(historico->Pic_BotSalir, Qt::LeftButton);
  });
  QTest::mouseClick(v.Pic_BotHistorico, Qt::LeftButton);
  EXPECT_TRUE(abierto);
  // Closing the history leaves the scoreboard open.
  EXPECT_TRUE(v.isVisible());
}

}  // namespace
}  // namespace quirvano::prueba
