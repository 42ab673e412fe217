/*
 * Rebuilds the whole table picture and its panels from the match state in one pass, wiping the
 * canvas first so nothing drawn before stays.
 */
#include "render/restaura_mesa.h"

#include "engine/interfaz.h"
#include "render/dibujo_fichas.h"
#include "render/dibujo_manos.h"
#include "render/fichas_puestas.h"
#include "render/monton_mesa.h"
#include "table/analisis_visible.h"
#include "table/ventana_analisis.h"

namespace quirvano {

void RestauraMesa(VentanaMesa& mesa, Interfaz& ui) {
  Juego& juego = mesa.juego();
  const auto& p = juego.partida;
  const auto& cfg = juego.cfg;
  const QImage& lienzo = mesa.Lienzo();
  mesa.RestauraFondo(0, 0, lienzo.width(), lienzo.height());
  OcultaFichaVolando(mesa);
  // Moves 1 to NumJugada - 1 are redrawn and relisted, never more than the records held.
  const int jugadas = std::min<int>(p.NumJugada, static_cast<int>(p.Jugadas.size()));
  if (p.ManoEnCurso) {
    // DibujaJugada leaves out draws and passes: they put nothing on the table.
    for (int16_t j = 1; j < jugadas; ++j) DibujaJugada(mesa, j);
    for (int16_t s = 1; s <= 4; ++s)
      if (cfg.EstadoJugador[s] == 1) DibujaFichasJugador(mesa, s);
    if (p.FichasMonton > 0) DibujaMonton(mesa, 0);
    ui.VaciaListaGrabadora();
    for (int16_t j = 1; j < jugadas; ++j) ui.AnotaJugada(j);
  }
  mesa.Ima_FlechaIzq->hide();
  mesa.Ima_FlechaDer->hide();
  // The recorder's picture and list show only after more than one move. The picture is hidden in a
  // network game, and the list shows only in list mode 1.
  mesa.Pic_Grabadora->setVisible(p.NumJugada > 1 && !cfg.JuegoEnRed);
  mesa.Lis_Grabadora->setVisible(p.NumJugada > 1 && cfg.ModoListaJugadas == 1);
  mesa.Pic_Analisis->setVisible(DebeMostrarAnalisis(juego) != Falso);
  // A minimised window stays minimised where the player left it.
  mesa.Analisis().ColocaGuardada();
  ui.DibujaMarcador();
  RefrescaMesa(mesa);
}

}  // namespace quirvano
