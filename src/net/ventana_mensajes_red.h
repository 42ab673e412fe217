#pragma once
// The chat window of network play: every message sent and received since
// the program started, and a box for a new one. It is modal over the table
// but opens without holding up whoever opens it, so that an arriving
// message never stops the socket that brought it.

#include <QDialog>

#include "juego.h"

class QPlainTextEdit;
class QTextEdit;

namespace quirvano {

class PanelImagen;

class VentanaMensajesRed : public QDialog {
  Q_OBJECT
 public:
  VentanaMensajesRed(Juego& juego, QWidget* mesa);

  QTextEdit* const Txt_Recibidos;
  QPlainTextEdit* const Txt_Enviar;
  PanelImagen* const Pic_BotAyuda;
  PanelImagen* const Pic_Enviar;
  PanelImagen* const Pic_BotSalir;

  // The list rebuilt from the store, the newest message in view.
  void MuestraMensajesRed();

 protected:
  void showEvent(QShowEvent* evento) override;

 private:
  void Envia();
  void CambiaTexto();

  Juego& juego_;
  QWidget* mesa_;
};

}  // namespace quirvano
