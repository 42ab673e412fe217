/*
 * Handles the move recorder's panel and its list on the table window. ConectaGrabadora must run
 * once so that the panel's moves and presses and the list's selection changes reach the handlers
 * here, while a filter on the list's viewport takes its double clicks. The pointer and tool tip
 * follow what MueveSobreGrabadora reports, and a press goes to PulsaGrabadora. The list's
 * selection is always forced back to the row the match keeps in FilaGrabadora.
 */
#include "table/mandos_grabadora.h"

#include <QEvent>
#include <QScrollBar>
#include <algorithm>

#include "engine/sonidos_cursores.h"
#include "table/grabadora.h"
#include "toolkit/cursores.h"

namespace quirvano {

namespace {

// The folded list sits on the table's bottom edge, 72 pixels high, and its top edge is how
// DobleClicListaGrabadora tells folded from expanded.
constexpr int AnchoLista = 165, AltoListaPlegada = 72, AltoFila = 14;

// The list's own mouse: a release after the press is its click, and a double
// click anywhere on it, rows or empty space, resizes it.
class RatonLista : public QObject {
 public:
  // Parented to the list, so the list deletes the filter along with itself.
  explicit RatonLista(VentanaMesa& mesa) : QObject(mesa.Lis_Grabadora), mesa_(mesa) {}

  bool eventFilter(QObject* objeto, QEvent* evento) override {
    if (evento->type() == QEvent::MouseButtonDblClick) {
      DobleClicListaGrabadora(mesa_);
      // Consumed, so the list's own double-click handling never sees it.
      return true;
    }
    return QObject::eventFilter(objeto, evento);
  }

 private:
  VentanaMesa& mesa_;
};

}  // namespace

int FilaSuperiorLista(const QListWidget& lista) {
  // The item at the viewport's top-left corner; empty space there, as on an empty list, gives row
  // 0.
  const QModelIndex arriba = lista.indexAt(QPoint(1, 1));
  return arriba.isValid() ? arriba.row() : 0;
}

void ConectaGrabadora(VentanaMesa& mesa) {
  QObject::connect(mesa.Pic_Grabadora, &PanelImagen::Movido, &mesa,
                   [&mesa](int x, int y, Qt::MouseButtons, Qt::KeyboardModifiers) {
                     MueveRatonGrabadora(mesa, x, y);
                   });
  QObject::connect(mesa.Pic_Grabadora, &PanelImagen::Pulsado, &mesa,
                   [&mesa](int x, int y, Qt::MouseButton, Qt::KeyboardModifiers) {
                     PulsaRatonGrabadora(mesa, x, y);
                   });
  // Mouse and keys alike: whatever moves the selection is undone at once.
  QObject::connect(mesa.Lis_Grabadora, &QListWidget::itemSelectionChanged, &mesa,
                   [&mesa] { ClicListaGrabadora(mesa); });
  mesa.Lis_Grabadora->viewport()->installEventFilter(new RatonLista(mesa));
}

void MueveRatonGrabadora(VentanaMesa& mesa, int x, int y) {
  Juego& juego = mesa.juego();
  const QString consejo = QString::fromUtf8(MueveSobreGrabadora(juego, x, y));
  const bool sobreMando = juego.partida.CursorGrabadora == CursorMano;
  // The window's pointer is switched only when it disagrees with the control under the mouse, so a
  // move over the same control does not set it again.
  const bool normal = !mesa.testAttribute(Qt::WA_SetCursor) || mesa.cursor().shape() == Qt::ArrowCursor;
  if (!normal && !sobreMando)
    CambiaCursor(juego, &mesa, CursorNormal);
  else if (normal && sobreMando)
    CambiaCursor(juego, &mesa, CursorMano);
  if (mesa.Pic_Grabadora->toolTip().compare(consejo, Qt::CaseInsensitive) != 0)
    mesa.Pic_Grabadora->setToolTip(consejo);
  // The table works its pointer out again when the mouse goes back to it.
  juego.CursorActual = -1;
}

void PulsaRatonGrabadora(VentanaMesa& mesa, int x, int y) {
  mesa.Pic_SelOpciones->hide();
  // Tested before PulsaGrabadora runs, so it sees the controls as they were when pressed; only the
  // on/off switch repaints the whole window.
  const bool interruptor = MandoEn(x, y, true) == MandoGrabadora::Encender;
  PulsaGrabadora(mesa.juego(), x, y);
  if (interruptor) mesa.Refresca();
}

void ClicListaGrabadora(VentanaMesa& mesa) {
  QListWidget& lista = *mesa.Lis_Grabadora;
  const int fila = mesa.juego().partida.FilaGrabadora;
  if (fila >= 0 && fila < lista.count()) {
    // Changing the row emits itemSelectionChanged again; that second call finds the row already
    // selected and stops, just as clearSelection's does once nothing stays selected.
    if (lista.currentRow() != fila || !lista.item(fila)->isSelected()) lista.setCurrentRow(fila);
  } else if (!lista.selectedItems().isEmpty()) {
    lista.clearSelection();
  }
}

void DobleClicListaGrabadora(VentanaMesa& mesa) {
  QListWidget& lista = *mesa.Lis_Grabadora;
  const int altoMesa = mesa.juego().disp.AltoMesa;
  // Folded exactly when the top edge is 72 pixels above the table's bottom.
  const bool expandida = lista.y() != altoMesa - AltoListaPlegada;
  // A list of five rows or fewer has nothing to expand, so a double click only folds it.
  if (expandida || lista.count() < 6) {
    lista.setGeometry(0, altoMesa - AltoListaPlegada, AnchoLista, AltoListaPlegada);
    const int fila = lista.currentRow();
    const int arriba = FilaSuperiorLista(lista);
    // A selected row outside the five visible ones, counted from the top row, is scrolled to the
    // top so it stays in view.
    if (fila >= 0 && lista.item(fila)->isSelected() && (fila < arriba || fila > arriba + 4))
      lista.scrollToItem(lista.item(fila), QAbstractItemView::PositionAtTop);
    return;
  }
  // One 14-pixel row each plus 2, capped 60 pixels short of the table's height: 10 rows give 142
  // pixels, and on a 600-pixel table 50 rows stop at 540.
  const int alto = std::min(AltoFila * lista.count() + 2, altoMesa - 60);
  lista.setGeometry(0, altoMesa - alto, AnchoLista, alto);
}

}  // namespace quirvano
