#pragma once
// The table window as the start-up leaves it, on the 800 x 600 test screen,
// with a fake clock and the sound off.

#include <QCoreApplication>
#include <QImage>
#include <QRect>
#include <QTimer>

#include "juego.h"
#include "render/fondo_mesa.h"
#include "state/valores_iniciales.h"
#include "support/reloj_falso.h"
#include "table/interfaz_mesa.h"

namespace quirvano::prueba {

struct MesaDePrueba {
  MesaDePrueba() {
    ui.AsociaJuego(juego);
    AsignaValoresIniciales(juego);
    juego.cfg.Sonido = Falso;
    ui.CargaMesa();
    InicializaTablas(juego);
    ui.DisponeMesa();
    ui.DisponeAnalisis();
    ui.PreparaFondoMesa();
  }
  // Leaving by the exit button tells the application to quit, after which
  // every nested event loop, the message boxes' among them, returns at once.
  // A whole run of the application's loop clears that for the next test.
  ~MesaDePrueba() {
    if (!ui.SalidaPedida()) return;
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
  }
  VentanaMesa& mesa() { return *ui.Mesa(); }

  InterfazMesa ui;
  RelojFalso reloj;
  Juego juego{ui, reloj};
};

// Whether the rectangle `zona` of `a` equals the same-sized rectangle of `b` at `en`.
inline bool MismaZona(const QImage& a, const QRect& zona, const QImage& b, const QPoint& en) {
  for (int y = 0; y < zona.height(); ++y)
    for (int x = 0; x < zona.width(); ++x)
      if ((a.pixel(zona.x() + x, zona.y() + y) & 0xFFFFFF) !=
          (b.pixel(en.x() + x, en.y() + y) & 0xFFFFFF))
        return false;
  return true;
}

}  // namespace quirvano::prueba
