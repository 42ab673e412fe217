#pragma once
// The saved-games window: save the current game under a name, load a saved
// game (after keeping the current one in the pre-load copy), or delete one.

#include <QDialog>
#include <array>
#include <cstdint>
#include <string>

#include "juego.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;

namespace quirvano {

class PanelImagen;

// Modes of the window.
constexpr int16_t CarguaCargar = 1, CarguaGuardar = 2, CarguaBorrar = 3;

class VentanaCargua : public QDialog {
  Q_OBJECT
 public:
  VentanaCargua(Juego& juego, QWidget* duenno, int16_t modo);

  // The saved games of the data folder into the list.
  void RellenaLista();
  // The save action: the overwrite warning first, then the save.
  void GuardaMano();
  void Carga();
  void Borra();

  const std::string& NombreJuegoGuardado() const { return nombre_; }
  bool AvisoSobreescritura() const { return aviso_; }

 protected:
  void showEvent(QShowEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  enum Boton { Cargar, Guardar, Borrar, Ayuda, Salir, NumBotones };
  PanelImagen* CreaBoton(const char* nombre, int caraX, const char* consejo);
  void Habilita(Boton boton, bool habilitado);
  bool Habilitado(Boton boton) const { return cursor_[boton] == CursorManoCargua; }
  void CambiaNombre();
  void SeleccionaSegunNombre();
  void EligeDeLaLista(QListWidgetItem& fila);
  void ActivaFila(QListWidgetItem& fila);
  QListWidgetItem* FilaElegida() const;
  std::string ArchivoDelNombre() const;
  void Pulsa(Boton boton);
  void Avisa(const std::string& titulo, const std::string& texto);

  static constexpr int16_t CursorManoCargua = 21;

  Juego& juego_;
  int16_t modo_;
  int16_t ayuda_;
  bool aviso_ = false;
  std::string nombre_;
  // The file of the game last picked in the list. While its row is the one
  // selected, the box names that very file, which the box's text cannot
  // always do (blanks at either end, more than 64 characters, bytes that
  // are not UTF-8); typing the row's name back selects it again.
  std::string elegido_;
  std::string instruccion_;
  PanelImagen* fondo_;
  QLabel* titulo_;
  QLabel* mensaje_;
  QLineEdit* texto_;
  QListWidget* lista_;
  std::array<PanelImagen*, NumBotones> botones_{};
  std::array<int16_t, NumBotones> cursor_{};
};

// Opens the window modally in mode 1 (load), 2 (save) or 3 (delete) over
// `duenno` and returns when it closes: true when a saved game was loaded
// (the table is then redrawn and EstadoCargado set).
bool AbreCargua(Juego& juego, QWidget* duenno, int16_t modo);

}  // namespace quirvano
