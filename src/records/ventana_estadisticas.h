#pragma once
// The statistics window: one drawn report of the hand in progress, sized to
// fit it. Any key or the exit button closes it; "p" prints the report first.

#include <QDialog>

class QPrinter;

#include "juego.h"

namespace quirvano {

class PanelImagen;

class VentanaEstadisticas : public QDialog {
  Q_OBJECT
 public:
  // Draws the report when a hand is in progress; otherwise the window stays
  // empty at its design size. `mesa` is the table window.
  VentanaEstadisticas(Juego& juego, QWidget* mesa);

  PanelImagen* const Texto;
  PanelImagen* const Pic_BotAyuda;
  PanelImagen* const Pic_BotSalir;

  // The report on one page of the printer, as large as the page allows.
  // False when the printer could not be used.
  bool ImprimeInforme(QPrinter& impresora);

 protected:
  void keyPressEvent(QKeyEvent* evento) override;

 private:
  void DibujaFondo(int anchoTexto, int altoTexto);
  // The print dialog, then the report on the printer the player chose.
  void Imprime();
  void Cierra();

  Juego& juego_;
  QWidget* mesa_;
  PanelImagen* const fondo_;
  bool hayInforme_ = false;
};

// Shows the statistics window modally over `mesa`.
void AbreEstadisticas(Juego& juego, QWidget* mesa);

}  // namespace quirvano
