/*
 * Tests the selector, boolean lamp, potentiometer and spin controls, both their drawing and their
 * mouse handling. Pixels are compared with blocks of the BmpContr sheet through IgualQueHoja. The
 * Controles fixture sets up a Juego with initial values and tables, sound off and speed 50, so
 * pause lengths in fake-clock units are known. Potenciometro and Spin derive from it and add a
 * panel sized for their control; Spin also adds a QLineEdit child.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLineEdit>

#include "engine/sonidos_cursores.h"
#include "platform/panel_imagen.h"
#include "state/valores_iniciales.h"
#include "support/interfaz_grabadora.h"
#include "support/reloj_falso.h"
#include "toolkit/controles.h"
#include "toolkit/hojas.h"
#include "toolkit/potenciometro.h"
#include "toolkit/selector.h"
#include "toolkit/spin.h"

namespace quirvano {
namespace {

class Controles : public testing::Test {
 protected:
  void SetUp() override {
    // Initial values go in first and the tables after them; sound is switched off so that measured
    // time is only the pauses.
    AsignaValoresIniciales(juego);
    InicializaTablas(juego);
    juego.cfg.Sonido = Falso;
    juego.cfg.Velocidad = 50;
  }
  // The panel's block at (x, y) equals the sheet's block at (hx, hy).
  static bool IgualQueHoja(const PanelImagen& panel, int x, int y, int w, int h, int hx, int hy) {
    for (int j = 0; j < h; ++j)
      for (int i = 0; i < w; ++i)
        if (panel.Lienzo().pixel(x + i, y + j) != Hojas().BmpContr.pixel(hx + i, hy + j))
          return false;
    return true;
  }
  prueba::InterfazGrabadora ui;
  prueba::RelojFalso reloj;
  Juego juego{ui, reloj};
};

TEST_F(Controles, ElSelectorDaLaVueltaEnElPrimerValorSinTexto) {
  PanelImagen panel;
  panel.resize(178, 38);
  auto& fila = juego.tablas.TextoValor[30];
  // Value 0 is never reached: the selector cycles through values 1 to 3 and wraps at the first
  // value with no text. Starting at 1 gives 2, 3, 1, 2.
  fila = {"", "Uno", "Dos", "Tres", "", ""};
  int16_t v = 1;
  std::vector<int> vistos;
  for (int i = 0; i < 4; ++i) {
    const int64_t antes = reloj.Ahora();
    AvanzaSelector(juego, panel, 30, v);
    // A step holds the key pressed for a pause of at least 210 units at speed 50.
    EXPECT_GE(reloj.Ahora() - antes, 210) << "la tecla se ve pulsada durante la pausa";
    vistos.push_back(v);
  }
  EXPECT_EQ(vistos, (std::vector<int>{2, 3, 1, 2}));
  // Fewer texts, the same selector wraps earlier; a single value stays put.
  fila[3] = std::string(22, ' ');
  v = 2;
  AvanzaSelector(juego, panel, 30, v);
  EXPECT_EQ(v, 1);
  fila[2] = "";
  AvanzaSelector(juego, panel, 30, v);
  EXPECT_EQ(v, 1);
  // The key is drawn released again after the press.
  EXPECT_TRUE(IgualQueHoja(panel, 4, 14, 29, 20, 0, 24));
}

TEST_F(Controles, ElSelectorCentraElTextoRecortadoEnLaRanura) {
  auto& fila = juego.tablas.TextoValor[30];
  // "Dos" and its space-padded form must draw alike, since the text is trimmed before centring.
  // Value 3 is empty and draws the bare slot.
  fila = {"", "Dos", "   Dos        ", "", "", ""};
  PanelImagen a, b, vacio;
  for (PanelImagen* p : {&a, &b, &vacio}) p->resize(178, 38);
  DibujaSelector(juego, a, 30, 1);
  DibujaSelector(juego, b, 30, 2);
  DibujaSelector(juego, vacio, 30, 3);
  EXPECT_EQ(a.Lienzo(), b.Lienzo());
  EXPECT_TRUE(IgualQueHoja(a, 4, 14, 29, 20, 0, 24));
  // The bare slot is a 5-column cap from sheet x 60 followed by sheet column 64, repeated from x
  // 40 to 173.
  EXPECT_TRUE(IgualQueHoja(vacio, 35, 14, 5, 20, 60, 24));
  for (int x = 40; x <= 173; ++x) ASSERT_TRUE(IgualQueHoja(vacio, x, 14, 1, 20, 64, 24)) << x;
  // The ink of the text lies in the slot, balanced about its middle.
  int izquierda = 178, derecha = -1;
  for (int y = 14; y < 34; ++y)
    for (int x = 40; x <= 173; ++x)
      if (a.Lienzo().pixel(x, y) != vacio.Lienzo().pixel(x, y)) {
        izquierda = std::min(izquierda, x);
        derecha = std::max(derecha, x);
      }
  ASSERT_GE(derecha, izquierda);
  // The slot's middle is 35 + 141 / 2 = 105.5, and the ink's midpoint must lie within 3 pixels of
  // it.
  const double centro = 35 + (178 - 37) / 2.0;
  EXPECT_NEAR((izquierda + derecha) / 2.0, centro, 3.0);
}

TEST_F(Controles, ElBuleanoEnciendeLaLamparaYPoneLaMano) {
  for (const bool valor : {false, true}) {
    PanelImagen panel;
    panel.resize(200, 23);
    juego.CursorActual = 0;
    DibujaBuleano(juego, panel, 41, valor);
    // The 17 x 17 lamp at (4, 3) comes from sheet x 102 when off and x 120 when on. Drawing also
    // sets the hand cursor, and the frame starts at row 0.
    EXPECT_TRUE(IgualQueHoja(panel, 4, 3, 17, 17, valor ? 120 : 102, 24)) << valor;
    EXPECT_EQ(juego.CursorActual, CursorMano);
    EXPECT_EQ(panel.Lienzo().pixel(0, 0), ColorBgr(ColorMarcoClaro)) << "marco desde y 0";
  }
}

class Potenciometro : public Controles {
 protected:
  void SetUp() override {
    Controles::SetUp();
    panel.resize(131, 43);
  }
  // Every ruler pixel outside the knob at valor is the sheet's.
  void ReglaIntacta(int valor) {
    for (int y = 15; y < 38; ++y)
      for (int x = 5; x < 126; ++x) {
        if (x >= valor + 8 && x <= valor + 20 && y >= 17 && y <= 35) continue;
        ASSERT_EQ(panel.Lienzo().pixel(x, y), Hojas().BmpContr.pixel(x - 5, y - 15))
            << x << "," << y;
      }
  }
  PanelImagen panel;
};

TEST_F(Potenciometro, MandoYRegla) {
  DibujaPotenciometro(juego, panel, 40, 30);
  ReglaIntacta(30);
  const QImage& l = panel.Lienzo();
  // For value 30, the knob has a red line at x 44 over rows 18 to 33, light edges at x 38 and dark
  // edges at x 50 and row 35.
  for (int y = 18; y <= 33; ++y) EXPECT_EQ(l.pixel(30 + 14, y), qRgb(255, 0, 0)) << y;
  EXPECT_EQ(l.pixel(38, 17), ColorBgr(ColorMarcoClaro));
  EXPECT_EQ(l.pixel(38, 30), ColorBgr(ColorMarcoClaro));
  EXPECT_EQ(l.pixel(50, 25), ColorBgr(ColorMarcoOscuro));
  EXPECT_EQ(l.pixel(44, 35), ColorBgr(ColorMarcoOscuro));
}

TEST_F(Potenciometro, ArrastreHastaElTopeYFinalAlSalirDelMando) {
  int16_t valor = 90;
  int16_t arrastreX = 0;
  DibujaPotenciometro(juego, panel, 40, valor);
  juego.CursorActual = 0;
  // With arrastreX at 0 no drag is running; a pointer at x 100 over the knob at 90 only sets the
  // open hand.
  ArrastraPotenciometro(juego, panel, valor, arrastreX, 100, 20);
  EXPECT_EQ(juego.CursorActual, CursorManoAbierta) << "sobre el mando";
  juego.CursorActual = CursorManoCerrada;  // the window's press
  arrastreX = 100;
  // The value follows the pointer's travel: 104 - 100 moves 90 to 94. The move on to 115 is
  // stopped at 100, the top of the range.
  ArrastraPotenciometro(juego, panel, valor, arrastreX, 104, 20);
  EXPECT_EQ(valor, 94) << "el ajuste cambia en cada paso";
  ArrastraPotenciometro(juego, panel, valor, arrastreX, 115, 20);
  EXPECT_EQ(valor, 100);
  EXPECT_EQ(juego.CursorActual, CursorManoCerrada) << "sigue sobre el mando en x 108";
  // At x 121 the pointer has passed the knob's right end at 100 + 20, so the drag ends and the
  // cursor returns to normal.
  ArrastraPotenciometro(juego, panel, valor, arrastreX, 121, 20);
  EXPECT_EQ(valor, 100);
  EXPECT_EQ(juego.CursorActual, CursorNormal);
  ReglaIntacta(100);
  PanelImagen nuevo;
  nuevo.resize(131, 43);
  DibujaPotenciometro(juego, nuevo, 40, 100);
  // After the drag the panel must equal a fresh drawing at 100, so each step redraws the whole
  // ruler.
  EXPECT_EQ(panel.Lienzo(), nuevo.Lienzo()) << "ninguna huella de las posiciones anteriores";
}

TEST_F(Potenciometro, SalirPorArribaTerminaSinCambiarElValor) {
  int16_t valor = 0;
  int16_t arrastreX = 10;
  DibujaPotenciometro(juego, panel, 40, valor);
  juego.CursorActual = CursorManoCerrada;
  // At y 40 the pointer is outside the knob's rows, which ends the drag and leaves the value at 0.
  // The next move then finds no drag to continue.
  ArrastraPotenciometro(juego, panel, valor, arrastreX, 10, 40);
  EXPECT_EQ(valor, 0);
  EXPECT_EQ(juego.CursorActual, CursorNormal);
  ArrastraPotenciometro(juego, panel, valor, arrastreX, 3, 20);
  EXPECT_EQ(valor, 0) << "sin arrastre no se mueve";
  EXPECT_EQ(juego.CursorActual, CursorNormal);
}

class Spin : public Controles {
 protected:
  void SetUp() override {
    Controles::SetUp();
    panel.resize(192, 29);
    caja.setParent(&panel);
    caja.resize(30, 19);
  }
  // Presses at height y with the pointer over the arrows (or not) and lets
  // go as soon as the stepping looks for pending events.
  double Pulsa(int16_t indice, double valor, int y, bool sobreFlechas = true) {
    juego.CursorActual = sobreFlechas ? CursorMano : CursorNormal;
    int16_t pulsado = Falso;
    QMetaObject::invokeMethod(qApp, [&pulsado] { pulsado = Falso; }, Qt::QueuedConnection);
    PulsaSpin(juego, panel, caja, indice, valor, y, pulsado);
    QCoreApplication::processEvents();
    return valor;
  }
  PanelImagen panel;
  QLineEdit caja;
};

TEST_F(Spin, DibujoCajaYFlechas) {
  // Index 48 with 95 puts the arrows at (170, 4) from sheet (66, 24) and a 33-wide box at 192 - 25
  // - 33 = 134. Index 49 with 7 gives a box 26 wide. Both texts carry a leading space.
  DibujaSpin(juego, panel, caja, 48, 95);
  EXPECT_TRUE(IgualQueHoja(panel, 170, 4, 17, 21, 66, 24));
  EXPECT_EQ(caja.geometry().left(), 192 - 25 - 33);
  EXPECT_EQ(caja.width(), 33);
  EXPECT_EQ(caja.text(), " 95");
  DibujaSpin(juego, panel, caja, 49, 7);
  EXPECT_EQ(caja.width(), 26);
  EXPECT_EQ(caja.text(), " 7");
}

TEST_F(Spin, UnClicCortoDaUnPasoYLoGuarda) {
  const struct {
    int16_t indice;
    double valor;
    int y;
    double esperado;
  } casos[] = {
      {48, 100, 5, 105},  // upper half: up
      {48, 100, 20, 95},  // lower half: down
      {48, 992, 5, 995},  // the last step is cut to the maximum
      {48, 995, 5, 995},  // at the maximum nothing moves
      {48, 5, 20, 5},     // at the minimum nothing moves
      {48, 100, 14, 105},  // the middle row counts as the upper half
  };
  for (const auto& c : casos) {
    // SetUp runs again so that each case starts from fresh values, tables and cursor.
    SetUp();
    DibujaSpin(juego, panel, caja, c.indice, c.valor);
    const int64_t antes = reloj.Ahora();
    EXPECT_EQ(Pulsa(c.indice, c.valor, c.y), c.esperado) << c.valor << " y " << c.y;
    const bool movio = c.esperado != c.valor;
    // The pauses of a step, at least 100 units, occur only when the value moved, yet TantosPartida
    // receives the result in every case.
    EXPECT_EQ(reloj.Ahora() - antes >= 100, movio) << "las pausas del paso solo si se movió";
    EXPECT_EQ(juego.cfg.TantosPartida, c.esperado) << "guardado";
    EXPECT_EQ(caja.text().trimmed().toDouble(), movio ? c.esperado : c.valor);
    EXPECT_TRUE(IgualQueHoja(panel, 170, 4, 17, 21, 66, 24)) << "flechas apagadas al final";
  }
}

TEST_F(Spin, SinLaManoNoSePasoPeroSeGuarda) {
  juego.cfg.TantosPartida = 1;
  // Without the hand cursor over the arrows there is no step, but the current value is still
  // stored in TantosPartida.
  EXPECT_EQ(Pulsa(48, 100, 5, false), 100);
  EXPECT_EQ(juego.cfg.TantosPartida, 100);
}

TEST_F(Spin, MantenidoAvanzaHastaQueSeSuelta) {
  juego.CursorActual = CursorMano;
  int16_t pulsado = Falso;
  int vueltas = 0;
  // The queued call requeues itself and releases the button on its third run. While held,
  // PulsaSpin keeps stepping, taking 10 to 25 in three steps of 5.
  std::function<void()> cuenta = [&] {
    if (++vueltas == 3)
      pulsado = Falso;
    else
      QMetaObject::invokeMethod(qApp, cuenta, Qt::QueuedConnection);
  };
  QMetaObject::invokeMethod(qApp, cuenta, Qt::QueuedConnection);
  double valor = 10;
  PulsaSpin(juego, panel, caja, 48, valor, 3, pulsado);
  EXPECT_EQ(valor, 25);
  EXPECT_EQ(juego.cfg.TantosPartida, 25);
}

}  // namespace
}  // namespace quirvano
