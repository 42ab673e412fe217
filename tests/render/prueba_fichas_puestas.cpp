#include <gtest/gtest.h>

#include <QApplication>
#include <QMoveEvent>

#include "render/fichas_puestas.h"
#include "render/mesa_repartida.h"
#include "table/aplica_jugada.h"

namespace quirvano {
namespace {

class FichasPuestas : public ::testing::Test, public prueba::MesaRepartida {
 protected:
  // Whether the pip faces of move n show at its halves.
  bool PipsDeLaJugada(int n) {
    const Jugada& r = juego.partida.Jugadas[n];
    auto cara = [&](int palo, int x, int y) {
      if (palo == 0) return true;
      return Muestra(x + 3, y + 3, 30, 30, Hojas().PunNeg, 30 * (palo - 1), 30 * r[18]);
    };
    return cara(r[4], r[14], r[15]) && cara(r[5], r[16], r[17]);
  }
  QRect Rectangulo(int n) {
    const Jugada& r = juego.partida.Jugadas[n];
    return {r[8], r[9], r[10], r[11]};
  }
};

// Counts where the flying tile goes, one entry per step of its slide.
class Recorrido : public QObject {
 public:
  explicit Recorrido(QWidget& w) : w_(w) { w_.installEventFilter(this); }
  ~Recorrido() override { w_.removeEventFilter(this); }
  std::vector<QPoint> puntos;
  bool eventFilter(QObject*, QEvent* evento) override {
    if (evento->type() == QEvent::Move) puntos.push_back(static_cast<QMoveEvent*>(evento)->pos());
    return false;
  }

 private:
  QWidget& w_;
};

TEST_F(FichasPuestas, LaCadenaCreceEnSusSitiosYGiraLaPrimeraEsquina) {
  Abre(3);
  Juega(3, 5, 4);      // the opening, horizontal at Xc + 1
  Juega(2, 4, 3);      // end 1 grows right
  Juega(2, 3, 2);
  Juega(1, 2, 1);      // past the limit: the corner, standing
  Juega(4, 6, 5, 2);   // end 2's first tile, overlapping the opening by 2
  const QRect esperado[] = {{}, {356, 262, 77, 40}, {433, 262, 77, 40}, {510, 262, 77, 40},
                            {587, 262, 40, 77}, {281, 262, 77, 40}};
  for (int n = 1; n <= 5; ++n) {
    EXPECT_EQ(Rectangulo(n), esperado[n]) << n;
    EXPECT_TRUE(PipsDeLaJugada(n)) << n;
  }
  // The table outside the chain's rows and the hands is untouched.
  EXPECT_TRUE(Limpio(QRect(100, 100, 500, 60)));
  EXPECT_TRUE(Limpio(QRect(100, 350, 450, 100)));
  EXPECT_TRUE(mesa().Ima_Mover->isHidden());
}

TEST_F(FichasPuestas, DobleDeSalidaSegunElAsiento) {
  // Opened by a side seat the double stands across the line; by the top or
  // bottom seat it lies across the vertical line.
  Abre(4);
  Juega(4, 6, 6);
  EXPECT_EQ(Rectangulo(1), QRect(355 - 38, 263, 77, 40));
  EXPECT_TRUE(PipsDeLaJugada(1));
  EXPECT_TRUE(Limpio(QRect(356, 244, 40, 18)));
}

TEST_F(FichasPuestas, LaFichaSalePorSuHuecoYLlegaEntera) {
  mesa().show();
  Abre(4);
  Recorrido recorrido(*mesa().Ima_Mover);
  Juega(4, 6, 3);
  // From slot 4 of the bottom hand (x 201 + 3 x 44, y 523) to the chain.
  const Jugada& r = juego.partida.Jugadas[1];
  ASSERT_FALSE(recorrido.puntos.empty());
  EXPECT_EQ(recorrido.puntos.front(), QPoint(201 + 3 * 44, 523));
  EXPECT_EQ(recorrido.puntos.back(), QPoint(r[8], r[9]));
  EXPECT_TRUE(mesa().Ima_Mover->isHidden());
  EXPECT_TRUE(PipsDeLaJugada(1));
  // The slot it left shows the bare table.
  EXPECT_TRUE(Limpio(QRect(201 + 3 * 44, 523, 44, 50)));
}

TEST_F(FichasPuestas, DeslizamientoDeOchoPixelesPorEje) {
  mesa().show();
  auto& d = juego.disp;
  ColocaPanel(*mesa().Pic_Mover, 0, 0, 40, 77);
  d.OrigenX = 300, d.OrigenY = 200, d.DestinoX = 400, d.DestinoY = 230;
  Recorrido recorrido(*mesa().Ima_Mover);
  VuelaFicha(mesa(), false);
  // 13 steps: y arrives on the fourth (32 clamped to 30), x alone then,
  // clamped on the thirteenth (104 to 100).
  ASSERT_EQ(recorrido.puntos.size(), 14u) << "placed at the origin, then 13 steps";
  EXPECT_EQ(recorrido.puntos[0], QPoint(300, 200));
  EXPECT_EQ(recorrido.puntos[3], QPoint(324, 224));
  EXPECT_EQ(recorrido.puntos[4], QPoint(332, 230));
  EXPECT_EQ(recorrido.puntos[12], QPoint(396, 230));
  EXPECT_EQ(recorrido.puntos[13], QPoint(400, 230));
  EXPECT_TRUE(mesa().Ima_Mover->isVisible());

  // Already at its destination: shown, not moved.
  Recorrido quieto(*mesa().Ima_Mover);
  VuelaFicha(mesa(), false);
  EXPECT_TRUE(quieto.puntos.empty());
  EXPECT_TRUE(mesa().Ima_Mover->isVisible());
  OcultaFichaVolando(mesa());
  EXPECT_TRUE(mesa().Ima_Mover->isHidden());
}

TEST_F(FichasPuestas, EnColoresLasMitadesTomanElColorDelJugador) {
  Abre(3);
  Juega(3, 5, 4);
  const QRect ficha = Rectangulo(1);
  const QRgb verde = ColorBgr(0x80FF80);
  auto cuenta = [&](QRgb color) {
    int n = 0;
    for (int y = ficha.top(); y <= ficha.bottom(); ++y)
      for (int x = ficha.left(); x <= ficha.right(); ++x) n += lienzo().pixel(x, y) == color;
    return n;
  };
  EXPECT_EQ(cuenta(verde), 0);
  juego.cfg.ColorearFichas = Cierto;
  ui.DibujaJugada(1);
  // Most of each half's face takes seat 3's light green.
  EXPECT_GT(cuenta(verde), 77 * 40 / 3);
}

TEST_F(FichasPuestas, RetirarUnaFichaDejaLaMesaComoEstaba) {
  Abre(3);
  Juega(3, 5, 4);
  const QImage antes = lienzo().copy();
  Juega(4, 6, 5, 2);
  ASSERT_NE(lienzo(), antes);
  auto& p = juego.partida;
  --p.NumJugada;
  AplicaJugadaGrabada(juego, DeshacerJugada);
  ui.RetiraFicha(p.NumJugada);
  // The opening tile's two shared columns are drawn again; the tile is back in its slot.
  EXPECT_EQ(lienzo(), antes);
  EXPECT_TRUE(mesa().Ima_Mover->isHidden());
}

}  // namespace
}  // namespace quirvano
