#pragma once
// The 800 x 600 test table with a four-player hand dealt by hand: seat s holds
// the tiles numbered 7 (s - 1) + 1 to 7 s in its slots 1 to 7, the boneyard is
// empty and the hand is in progress. Pictures are compared with the sheets:
// a helper says whether a rectangle shows a given cell.

#include <QEvent>
#include <QImage>
#include <QObject>
#include <QPaintEvent>
#include <QRect>
#include <vector>

#include "engine/fichas.h"
#include "engine/movimiento.h"
#include "render/geometria_cadena.h"
#include "support/mesa_800x600.h"
#include "table/mesa_de_prueba.h"
#include "toolkit/hojas.h"

namespace quirvano::prueba {

struct MesaRepartida : MesaDePrueba {
  MesaRepartida() {
    auto& p = juego.partida;
    juego.cfg.Velocidad = 100;
    juego.cfg.IndicadorPensada = Falso;
    for (int s = 1; s <= 4; ++s) {
      p.HuecosMano[s] = 7;
      p.FichasEnMano[s] = 7;
      for (int k = 1; k <= 21; ++k) {
        auto& hueco = p.FichasJugador[s][k];
        const int16_t n = static_cast<int16_t>(7 * (s - 1) + k);
        hueco[CampoPalo1] = k <= 7 ? HallaPaloMayor(n) : Ninguno;
        hueco[CampoPalo2] = k <= 7 ? HallaPaloMenor(n) : Ninguno;
        hueco[CampoEstado] = k <= 7 ? EnMano : HuecoVacio;
      }
    }
    p.FichasMonton = 0;
    p.ManoEnCurso = Cierto;
    p.PartidaEnCurso = Cierto;
  }

  const QImage& lienzo() { return mesa().Lienzo(); }
  const QImage& marmol() { return mesa().Pic_Marmol; }

  // Whether the rectangle of the table shows the clean table.
  bool Limpio(const QRect& zona) { return MismaZona(lienzo(), zona, marmol(), zona.topLeft()); }

  // Whether the table at (x, y) shows the sheet's cell (sx, sy), w x h.
  bool Muestra(int x, int y, int w, int h, const QImage& hoja, int sx, int sy) {
    return MismaZona(lienzo(), QRect(x, y, w, h), hoja, QPoint(sx, sy));
  }

  // Whether a transparent sprite of the sheet stands at (x, y): the shape's
  // pixels show the picture, the others the clean table.
  bool Sprite(int x, int y, int w, int h, const QImage& hoja, int px, int py, int mx, int my) {
    for (int j = 0; j < h; ++j)
      for (int i = 0; i < w; ++i) {
        const bool forma = (hoja.pixel(mx + i, my + j) & 0xFFFFFF) == 0;
        const QRgb esperado = forma ? hoja.pixel(px + i, py + j) : marmol().pixel(x + i, y + j);
        if ((lienzo().pixel(x + i, y + j) & 0xFFFFFF) != (esperado & 0xFFFFFF)) return false;
      }
    return true;
  }

  // Plays tile a-b for `jugador` through the match's own move execution.
  void Juega(int16_t jugador, int16_t a, int16_t b, int16_t extremo = 1) {
    auto& p = juego.partida;
    p.JugadorTurno = jugador;
    p.PaloUnion = a;
    p.PaloLibre = b;
    p.ExtremoJugada = extremo;
    ASSERT_TRUE(PoneFicha(juego)) << a << "-" << b;
    ++p.NumJugada;
  }

  // An empty chain whose first tile `salida` opens.
  void Abre(int16_t salida) { EmpiezaCadena(juego, salida); }
};

// Records the rectangles of the table's synchronous repaints: what a player
// sees appear, step by step, inside a busy wait.
class Repintados : public QObject {
 public:
  explicit Repintados(QWidget& w) : w_(w) { w_.installEventFilter(this); }
  ~Repintados() override { w_.removeEventFilter(this); }
  std::vector<QRect> zonas;
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    if (objeto == &w_ && evento->type() == QEvent::Paint)
      zonas.push_back(static_cast<QPaintEvent*>(evento)->rect());
    return false;
  }
  // The 32 x 32 repaints in order: the icons shown.
  std::vector<QPoint> Iconos() const {
    std::vector<QPoint> puntos;
    for (const QRect& r : zonas)
      if (r.size() == QSize(32, 32)) puntos.push_back(r.topLeft());
    return puntos;
  }

 private:
  QWidget& w_;
};

}  // namespace quirvano::prueba
