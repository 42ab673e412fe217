/*
 * Draws the spin control and runs the loop of a held arrow. DibujaSpin paints the base, the idle
 * arrows and the caption, then sizes and places the QLineEdit left of the arrows. PulsaSpin steps
 * the value on each pass, repainting the pressed half, sounding and pausing, until the window's
 * release handler clears spinPulsado during processEvents; only then does it commit through
 * AplicaValorSpin. Both read their row through Limites.
 */
#include "toolkit/spin.h"

#include <QCoreApplication>

#include "engine/pausa.h"
#include "engine/sonidos_cursores.h"
#include "state/valores_iniciales.h"
#include "toolkit/controles.h"
#include "toolkit/hojas.h"
#include "toolkit/selector.h"
#include "toolkit/sonidos.h"

namespace quirvano {

namespace {

constexpr int AnchoFlechas = 17, AltoFlechas = 21, AltoMitad = 10;

const LimiteSpin& Limites(const Juego& juego, int indice) {
  static const LimiteSpin ninguno;
  const auto& tabla = juego.tablas.LimitesSpin;
  // An index outside the table gets a static default row, so the returned reference stays valid.
  if (indice < 0 || indice >= static_cast<int>(tabla.size())) return ninguno;
  return tabla[static_cast<std::size_t>(indice)];
}

QString TextoSpin(const Juego& juego, int16_t indice, double valor) {
  return QString::fromStdString(FormateaValorSpin(juego, indice, static_cast<float>(valor)));
}

}  // namespace

void DibujaSpin(Juego& juego, PanelImagen& panel, QLineEdit& caja, int16_t indice, double valor) {
  DibujaBaseControl(panel, "");
  const int flechasX = panel.width() - 22;
  panel.Copia(flechasX, 4, AnchoFlechas, AltoFlechas, Hojas().BmpContr, 66, 24);
  EscribeConRelieve(panel, 3, 7, QString::fromStdString(TituloDeControl(juego, indice)), false);
  // Seven pixels per mask character plus 12: a five-character mask gives a box 47 wide, its right
  // edge 25 pixels from the panel's.
  const int anchoCaja = static_cast<int>(Limites(juego, indice).Formato.size()) * 7 + 12;
  caja.setGeometry(panel.width() - 25 - anchoCaja, 5, anchoCaja, caja.height());
  caja.setText(TextoSpin(juego, indice, valor));
  panel.Refresca();
}

void PulsaSpin(Juego& juego, PanelImagen& panel, QLineEdit& caja, int16_t indice, double& valor,
               int y, int16_t& spinPulsado) {
  if (juego.CursorActual != CursorNormal) spinPulsado = Cierto;
  const LimiteSpin& l = Limites(juego, indice);
  const bool arriba = y <= panel.height() / 2;
  const int flechasX = panel.width() - 22;
  const int mitadY = arriba ? 4 : 4 + AltoMitad;
  const int hojaY = arriba ? 24 : 24 + AltoMitad;
  const QImage& hoja = Hojas().BmpContr;
  while (true) {
    // Tested before each step, so a value already at its limit is committed unchanged, with no
    // sound.
    if (!l.Libre && (arriba ? valor >= l.Maximo : valor <= l.Minimo)) break;
    if (!spinPulsado) break;
    panel.Copia(flechasX, mitadY, AnchoFlechas, AltoMitad, hoja, 84, hojaY);
    panel.Refresca();
    valor += arriba ? l.Paso : -l.Paso;
    if (!l.Libre) {
      // An overshooting step lands on the limit: with Maximo 10 and Paso 3, a value of 9 becomes
      // 10, and the next pass stops at the first test.
      if (arriba && valor > l.Maximo) valor = l.Maximo;
      if (!arriba && valor < l.Minimo) valor = l.Minimo;
    }
    caja.setText(TextoSpin(juego, indice, valor));
    caja.repaint();
    ReproduceSonido(juego, 0, SonidoFlechas);
    HacePausa(juego, 50);
    panel.Copia(flechasX, mitadY, AnchoFlechas, AltoMitad, hoja, 66, hojaY);
    panel.Refresca();
    HacePausa(juego, 50);
    // Only what is already queued: the release that ends the stepping.
    QCoreApplication::processEvents();
  }
  AplicaValorSpin(juego, indice, valor);
}

}  // namespace quirvano
