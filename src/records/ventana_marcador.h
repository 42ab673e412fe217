#pragma once
// The scoreboard window: every finished hand of the match, 18 to a page,
// with the match totals on the last page. Pairs play shows a notebook page
// with the two pairs' columns; individual play a score report on continuous
// paper that rises into the window as it opens. A strip of four buttons
// turns the pages; the history button opens the results history.

#include <QDialog>
#include <cstdint>

#include "juego.h"
#include "records/informe_marcador.h"

namespace quirvano {

class PanelImagen;

class VentanaMarcador : public QDialog {
  Q_OBJECT
 public:
  // Builds the window on the last page; `mesa` is the table window.
  VentanaMarcador(Juego& juego, QWidget* mesa);

  PanelImagen* const Pic_Puntos;     // the pairs' notebook page
  PanelImagen* const Pic_Informe;    // the individual report's frame...
  PanelImagen* const Pic_Papel;      // ...and its paper
  PanelImagen* const Pic_BotAdeAtr;  // the paging strip
  PanelImagen* const Pic_BotAyuda;
  PanelImagen* const Pic_BotHistorico;
  PanelImagen* const Pic_BotSalir;

  const PaginacionMarcador& Paginacion() const { return pag_; }

 protected:
  // The individual report's paper rises once the window is first painted:
  // started earlier, it would run before the window is on the screen.
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void ImpriPag();
  void DibujaPaginaParejas();
  void DibujaInformeIndividual();
  void MueveTira(int x, int y);
  void PulsaTira(int x, int y);
  void PulsaHistorico();
  // Raises the individual report's paper from below the frame.
  void SubePapel();

  Juego& juego_;
  QWidget* mesa_;
  PaginacionMarcador pag_;
  bool papelSubido_ = false;
  bool subidaPedida_ = false;
};

// Shows the scoreboard window modally over `mesa`.
void AbreMarcador(Juego& juego, QWidget* mesa);

}  // namespace quirvano
