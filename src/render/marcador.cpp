/*
 * Draws the score on a 48 x 48 button: the totals are summed first, then the button face is copied
 * from the sprite sheet and the totals are written over it. In ModoJuego 1 two team totals are
 * shown, under N and E headings while both fit in two digits and as labelled rows otherwise. In
 * other modes each active seat's total is written toward that seat's side of the button.
 */
#include "render/marcador.h"
#include "toolkit/colores.h"

#include <cmath>

#include "engine/final_mano.h"
#include "toolkit/fuentes.h"
#include "toolkit/hojas.h"

namespace quirvano {

namespace {

// Text whose middle falls on x.
void EscribeCentrado(PanelImagen& boton, int centro, int y, const QString& texto,
                     const QFont& fuente) {
  // Rounded to the nearest pixel: centre 30 and a text 14 wide start at x 23.
  const int x = static_cast<int>(std::nearbyint(centro - boton.AnchoTexto(texto, fuente) / 2.0));
  boton.EscribeTexto(x, y, texto, fuente, ColorBgr(Azul));
}

}  // namespace

void DibujaMarcador(Juego& juego, PanelImagen& boton) {
  // Brings the totals up to date before any of them is read.
  SumaTantos(juego);
  const auto& p = juego.partida;
  boton.Copia(0, 0, 48, 48, Hojas().BmpBoton, 245, 0);

  if (juego.cfg.ModoJuego == 1) {
    const QFont fuente = FuenteSistema(9, true);
    const QString nosotros = QString::number(p.TotalNosotros);
    const QString ellos = QString::number(p.TotalEllos);
    // Any total above 99 switches to two labelled rows, with the numbers starting at x 17.
    if (p.TotalNosotros <= 99 && p.TotalEllos <= 99) {
      boton.EscribeTexto(9, 10, QStringLiteral("N   E"), fuente, ColorBgr(Negro));
      boton.EscribeTexto(5, 12, QStringLiteral("__ __"), fuente, ColorBgr(Negro));
      EscribeCentrado(boton, 13, 28, nosotros, fuente);
      EscribeCentrado(boton, 30, 28, ellos, fuente);
    } else {
      const QString n = QStringLiteral("N:");
      const QString e = QStringLiteral("E:");
      boton.EscribeTexto(5, 11, n, fuente, ColorBgr(Negro));
      boton.EscribeTexto(17, 11, nosotros, fuente, ColorBgr(Azul));
      boton.EscribeTexto(5, 27, e, fuente, ColorBgr(Negro));
      boton.EscribeTexto(17, 27, ellos, fuente, ColorBgr(Azul));
    }
  } else {
    // Each seat's total sits toward that seat's side of the table.
    const QFont fuente = FuenteSistema(8, false);
    // Index 0 is unused; seat 1 sits at the left, 2 at the top, 3 at the right and 4 at the
    // bottom.
    constexpr int CentroX[5] = {0, 11, 22, 32, 22};
    constexpr int PosY[5] = {0, 16, 6, 25, 35};
    for (int s = 1; s <= 4; ++s) {
      // Only seats whose EstadoJugador is 1 get a number.
      if (juego.cfg.EstadoJugador[static_cast<std::size_t>(s)] != 1) continue;
      EscribeCentrado(boton, CentroX[s], PosY[s],
                      QString::number(p.TotalJugador[static_cast<std::size_t>(s)]), fuente);
    }
  }
  boton.Refresca();
}

}  // namespace quirvano
