#pragma once
// The results history window: the finished matches on the pages of a
// ring-bound folder, eight to a page and newest first, and on request the
// four summaries built from the same file. Pages turn at the folder's curled
// bottom corners. Modal and read-only; only its exit button closes it.

#include <QDialog>
#include <cstdint>
#include <string>
#include <vector>

#include "juego.h"
#include "records/resumenes_historico.h"

namespace quirvano {

class PanelImagen;

class VentanaHistorico : public QDialog {
  Q_OBJECT
 public:
  // Reads the history and shows its first page of records; `mesa` is the
  // table window, whose pointer and help the window uses.
  VentanaHistorico(Juego& juego, QWidget* mesa);

  PanelImagen* const Pic_Carpeta;
  PanelImagen* const Pic_BotAyuda;
  PanelImagen* const Pic_BotHisTt;
  PanelImagen* const Pic_BotSalir;

  int PrimeraFila() const { return primeraFila_; }
  bool VistaPartidas() const { return vistaPartidas_; }
  const std::vector<std::string>& Datos() const { return datos_; }
  const std::vector<LineaTotales>& Totales() const { return totales_; }
  // The help topic the help button opens now.
  int16_t TemaAyuda() const;

 protected:
  void keyPressEvent(QKeyEvent* evento) override;

 private:
  void PulsaResumenes();
  void PulsaCarpeta(int x, int y);
  void MueveCarpeta(int x, int y);
  void PulsaAyuda();
  void PulsaSalir();
  // -1 previous page, 1 next page, 0 when the point turns nothing now.
  int SentidoPagina(int x, int y) const;
  void DibujaPagina();
  void ListaPartidas();
  void ListaTotales();

  Juego& juego_;
  QWidget* mesa_;
  std::vector<std::string> datos_;
  std::vector<LineaTotales> totales_;
  // A history may hold more records than a 16-bit index can reach.
  int primeraFila_ = 0;
  bool vistaPartidas_ = true;
  bool resumenesListos_ = false;
  int16_t cursorCarpeta_ = 0;
  int16_t cursorResumenes_ = 0;
};

// Shows the results history window modally over `mesa`.
void AbreHistorico(Juego& juego, QWidget* mesa);

}  // namespace quirvano
