#pragma once
// The players-and-preferences window: the four seats (name, active or not,
// who plays it, face-up hand, level, character, remote address), network
// play and the table's preferences. A click changes its setting at once; the
// exit checks the whole, asks about the changes that end the running match
// and closes.

#include <QDialog>
#include <QImage>
#include <QLineEdit>
#include <array>
#include <cstdint>

#include "dialogs/reglas_personal.h"
#include "juego.h"

namespace quirvano {

class PanelImagen;

class VentanaPersonal : public QDialog {
  Q_OBJECT
 public:
  VentanaPersonal(Juego& juego, QWidget* mesa);

  // Custom controls by control index (others are null).
  std::array<PanelImagen*, 35> Pic_Selector{};
  std::array<PanelImagen*, 48> Pic_Buleano{};
  std::array<PanelImagen*, 41> Pic_Potenciometro{};
  std::array<QLineEdit*, 5> Txt_Nombre{};     // seats 1 to 4
  std::array<QLineEdit*, 4> Txt_IPCliente{};  // seats 1 to 3
  QLineEdit* Txt_IPAdmin = nullptr;
  QLineEdit* Tex_Grafico = nullptr;
  PanelImagen* Pic_BotAyuda = nullptr;
  PanelImagen* Pic_BotSalir = nullptr;

  // Lays out and draws the whole window from the current settings.
  void DibujaPersonal();
  // The window's drawing surface.
  const QImage& Imagen() const;

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void keyPressEvent(QKeyEvent* evento) override;
  // There is no close box: the exit button is the only way out.
  void reject() override {}

 private:
  PanelImagen* NuevoControl(const char* tipo, int indice, int ancho, int alto);
  QLineEdit* NuevaCaja(const QString& nombre, int ancho, int largo);
  void DibujaPanelJugador(int p);
  void DibujaRed();
  void DibujaPreferencias();
  void MuestraSelector(int indice, int x, int y);
  void MuestraBuleano(int indice, int x, int y);
  void MuestraPotenciometro(int indice, int x, int y);
  void MarcoGrabado(int x, int y, int ancho, int alto);

  void PulsaSelector(int indice, int x, int y);
  void Avanza(int indice);
  void MueveSobreSelector(int indice, int x, int y);
  void PulsaBuleano(int indice);
  void PulsaPotenciometro(int indice, int x);
  void MueveSobrePotenciometro(int indice, int x, int y);
  void CambiaNombre(int p);
  void TeclaPrevia(const QKeyEvent& evento);
  void Sal();

  Juego& juego_;
  QWidget* mesa_;
  PanelImagen* fondo_;
  CopiaPersonal copia_;
  const Configuracion alAbrir_;
  QImage direc_, inver_;
  int16_t arrastreX_ = 0;
};

// Shows the players-and-preferences window modally over `mesa`.
void AbrePersonal(Juego& juego, QWidget* mesa);

}  // namespace quirvano
