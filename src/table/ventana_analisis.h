#pragma once
// The analysis window inside the table: its layout, its title buttons (close,
// minimise, expand, place), the stepped animation between its full and its
// minimised size, dragging it by its title band, resizing it by its edges and
// the three section buttons that jump through the tutor's text.

#include <QObject>
#include <QString>
#include <Qt>
#include <cstdint>
#include <string>

#include "juego.h"

namespace quirvano {

class VentanaMesa;

class VentanaAnalisis : public QObject {
 public:
  // Wires the handlers to the window's controls; the object lives as long as
  // the table does.
  explicit VentanaAnalisis(VentanaMesa& mesa);

  // Moves and sizes the window; a change of size places the edge handles and
  // lays the inside out again, as the window's resize does.
  void Coloca(int x, int y, int ancho, int alto);
  // Lays the inside out for the present size.
  void Dispone();
  // Full size: the minimise button shows. Minimised: the window stands at
  // the minimised window's left.
  bool Expandida() const;
  bool Minimizada() const;
  // Unless minimised, the window goes to its stored rectangle.
  void ColocaGuardada();
  // The tutor's text, kept as written so the section offsets can be read in it.
  void MuestraTexto(const std::string& texto);

  // Title buttons.
  void Cierra();
  void Expande();
  void Minimiza();
  void Situa();
  // Section buttons 51 (history), 52 (options) and 53 (conclusions).
  void PulsaSeccion(int16_t indice);

  // The window's own mouse events: the title band drags it.
  void MueveVentana(int x, int y);
  void PulsaVentana(int x, int y, Qt::MouseButton boton);
  void SueltaVentana(Qt::MouseButton boton);
  // The edge handles 1 (top), 2 (right), 3 (bottom) and 4 (left).
  void PulsaAsa(int asa);
  void MueveAsa(int asa, int x, int y);
  void SueltaAsa();
  // The pointer over the text.
  void MueveTexto();

  bool AnimandoAnalisis = false;
  bool MoviendoAnalisis = false;
  bool RedimensionandoAnalisis = false;
  int16_t AnaAgarreX = 0, AnaAgarreY = 0;

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  // Steps the window towards a rectangle, pasos times.
  void Anima(int pasos, int x, int y, int ancho, int alto);
  void TerminaRedimension();
  // Puts the caret of the text at an offset of the tutor's text.
  void LlevaCursorA(long long posicion);
  // Where the left edge of the button bar stands on the table.
  int IzquierdaBotonera() const;

  VentanaMesa& mesa_;
  Juego& juego_;
  QString textoOriginal_;
  int nuevaIzq_ = 0, nuevaArriba_ = 0;
};

}  // namespace quirvano
