#pragma once
// The rules window: pairs or individual play, the deal, the openers, ties,
// scoring, and the three numeric rules. A press changes a rule at once; the
// exit takes what is still typed, asks before a change of the tiles per
// player ends the running match, and closes.

#include <QDialog>
#include <QLineEdit>
#include <array>
#include <cstdint>

#include "dialogs/reglas_normas.h"
#include "juego.h"

namespace quirvano {

class PanelImagen;

class VentanaNormas : public QDialog {
  Q_OBJECT
 public:
  VentanaNormas(Juego& juego, QWidget* mesa);
  ~VentanaNormas() override;

  // Selector and spin panels and boxes by control index (others are null).
  std::array<PanelImagen*, 20> Pic_Selector{};
  std::array<PanelImagen*, 51> Pic_Spin{};
  std::array<QLineEdit*, 51> Tex_Spin{};
  PanelImagen* Pic_BotAyuda = nullptr;
  PanelImagen* Pic_BotSalir = nullptr;

  // Spin `indice` drawn again with valor (the tiles per player lower the boneyard).
  void RedibujaSpin(int16_t indice, double valor);
  // A spin box left: its text read, clamped and committed.
  void TexSpinPierdeFoco(int16_t indice);

 protected:
  void showEvent(QShowEvent* evento) override;

 private:
  void DibujaNormas();
  void DibujaGrupoNormas(int x, int y, int alto, const QString& titulo);
  void PulsaSelector(int indice, int x, int y);
  void MueveSobreSelector(int indice, int x, int y);
  void PulsaSpinNormas(int16_t indice, int y);
  // Takes what the spin boxes hold, 48 to 50 in order, as leaving each box
  // would: all three, or only those whose text is not the value they show.
  void TomaTecleado(bool todas);
  void MueveSobreSpin(int indice, int x, int y);
  void Sal();

  Juego& juego_;
  QWidget* mesa_;
  PanelImagen* fondo_;
  CopiaNormas copia_;
  const Configuracion alAbrir_;
  int16_t spinPulsado_ = Falso;
};

// Shows the rules window modally over `mesa`.
void AbreNormas(Juego& juego, QWidget* mesa);

}  // namespace quirvano
