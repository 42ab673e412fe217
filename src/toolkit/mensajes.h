#pragma once
// The game's only message box: a borderless modal window that draws its own
// frame and picture buttons, with a title, a text of a reserved number of
// lines, one exit button or the pair Si / No, and optionally a help button.

#include <QDialog>
#include <cstdint>
#include <string>

#include "juego.h"

class QLabel;

namespace quirvano {

class PanelImagen;

class CuadroMensaje : public QDialog {
  Q_OBJECT
 public:
  // Lays the box out at once: size, place, frame, buttons and the preset
  // answer (-1 for one button, 0 for Si / No), left in RespuestaMensaje.
  // tipo 1 gives one exit button, any other value Si and No; ayuda != 0 adds
  // the help button at that context. Text lines are separated by "\r\n".
  CuadroMensaje(Juego& juego, QWidget* duenno, const std::string& titulo,
                const std::string& texto, int16_t lineas, int16_t tipo, int16_t ayuda);

  // Shows the box modally; returns the answer, also left in RespuestaMensaje.
  int16_t Muestra();
  int16_t Respuesta() const { return respuesta_; }

 protected:
  bool event(QEvent* evento) override;

 private:
  PanelImagen* CreaBoton(const char* nombre, int caraX, const char* ayudaEmergente);
  void ColocaBoton(PanelImagen* boton, int izquierda);
  void EnmarcaEtiqueta(const QLabel* etiqueta);
  void Contesta(int16_t respuesta);
  void PulsaAyuda();

  Juego& juego_;
  QWidget* duenno_;
  int16_t lineas_;
  int16_t tipo_;
  int16_t ayuda_;
  int16_t respuesta_ = -1;
  PanelImagen* fondo_;
  QLabel* titulo_;
  QLabel* mensaje_;
  PanelImagen* si_;
  PanelImagen* no_;
  PanelImagen* salir_;
  PanelImagen* botonAyuda_;
};

// Shows a message box and returns its answer (-1 Si, always -1 for one
// button; 0 No), which is also left in juego.RespuestaMensaje.
int16_t MuestraMensajeQt(Juego& juego, QWidget* duenno, const std::string& titulo,
                         const std::string& texto, int16_t lineas, int16_t tipo, int16_t ayuda);
// Opens help at a context; where there is no help file, says so in a box.
void MuestraAyuda(Juego& juego, QWidget* duenno, int16_t contexto);

}  // namespace quirvano
