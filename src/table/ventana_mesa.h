#pragma once
// The table window `mesa`: a borderless window over the whole screen whose
// drawing surface is the table, with the button bar on the right edge, the
// Continuar button, the move recorder, the analysis window and the small
// panels the game shows and hides. The clean table picture Pic_Marmol is kept
// here too: every erase copies from it.

#include <QImage>
#include <QListWidget>
#include <QPlainTextEdit>
#include <array>
#include <cstdint>
#include <string>

#include "juego.h"
#include "platform/panel_imagen.h"

namespace quirvano {

class VentanaAnalisis;

class VentanaMesa : public PanelImagen {
  Q_OBJECT
 public:
  explicit VentanaMesa(Juego& juego);

  Juego& juego() { return juego_; }

  // The button bar and its buttons 1 to 9 (element 0 unused).
  PanelImagen* const Pic_Botonera;
  std::array<PanelImagen*, 10> Pic_Boton{};
  PanelImagen* const Pic_BotContinuar;
  PanelImagen* const Pic_TexTurno;
  PanelImagen* const Pic_BotFicCol;
  // The move recorder: its panel and its list of moves.
  PanelImagen* const Pic_Grabadora;
  QListWidget* const Lis_Grabadora;
  // The analysis window with its title buttons, text and section buttons.
  PanelImagen* const Pic_Analisis;
  PanelImagen* const Pic_AnaBotCerrar;
  PanelImagen* const Pic_AnaBotMini;
  PanelImagen* const Pic_AnaBotMaxi;
  PanelImagen* const Pic_AnaBotSitu;
  std::array<PanelImagen*, 5> Pic_TamaAna{};  // edge handles 1 to 4
  QPlainTextEdit* const Tex_Ana;
  // The end arrows beside the two open ends of the chain.
  PanelImagen* const Ima_FlechaIzq;
  PanelImagen* const Ima_FlechaDer;
  // The sliding picture of a tile: Pic_Mover holds what a drag shows (hand
  // tiles, pile tiles) and Ima_Mover shows a tile in flight. Neither takes
  // the mouse: the table under them keeps getting its moves.
  PanelImagen* const Pic_Mover;
  PanelImagen* const Ima_Mover;
  // The options popup of a right click on the table, 150 pixels wide.
  PanelImagen* const Pic_SelOpciones;

  // Push buttons 51 to 54; null for any other index.
  PanelImagen* Pic_Pulsador(int indice) const;

  // The clean table, AnchoPantalla + 9 by AltoMesa + 2.
  QImage Pic_Marmol;

  // Copies a rectangle of the clean table back onto the table.
  void RestauraFondo(int x, int y, int ancho, int alto);
  // Moves and sizes the analysis window; its edges and its inside follow.
  void ColocaAnalisis(int x, int y, int ancho, int alto);
  // Lays the analysis window out for its present size.
  void DisponeAnalisis();
  // The analysis window's handlers and state.
  VentanaAnalisis& Analisis() { return *analisis_; }
  // The Continuar button with its captions, normal (1) or pressed (2) face.
  void DibujaBotonContinuar(const std::string& linea1, const std::string& linea2, int16_t cara,
                            bool grabadoraEncendida);
  void OcultaBotonContinuar();
  // The pointer each bar button shows (element 0 unused): 12 marks it disabled.
  std::array<int16_t, 10> CursorBoton{};

  // Set by the exit button once the settings are saved: the program is ending.
  bool SalidaPedida() const { return salidaPedida_; }
  void PideSalida() { salidaPedida_ = true; }

 protected:
  void keyPressEvent(QKeyEvent* evento) override;
  void closeEvent(QCloseEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  // One key as the window previews it; true when the key was the window's.
  bool TeclaMesa(QKeyEvent* evento);
  // The box that answers a close from the desktop while the exit button is
  // disabled: why the program cannot be left at this moment.
  void ExplicaSalidaAplazada();

  Juego& juego_;
  std::array<PanelImagen*, 5> pulsadores_{};  // 51 to 54
  bool salidaPedida_ = false;
  VentanaAnalisis* analisis_ = nullptr;
};

// Moves and sizes a panel; its drawing surface follows at once, also while the
// panel is hidden (a hidden widget gets no resize event until it is shown).
void ColocaPanel(PanelImagen& panel, int x, int y, int ancho, int alto);

}  // namespace quirvano
