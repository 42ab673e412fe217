#include "table/ventana_mesa.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <algorithm>
#include <cmath>

#include "table/botonera.h"
#include "table/mandos_grabadora.h"
#include "table/menu_opciones.h"
#include "table/raton_mesa.h"
#include "table/ventana_analisis.h"
#include "toolkit/cursores.h"
#include "toolkit/fuentes.h"
#include "toolkit/hojas.h"

namespace quirvano {

namespace {

// Colours of the analysis window, as 0xBBGGRR.
constexpr uint32_t ColorAnalisis = 0xC0C0C0;
constexpr uint32_t ColorTextoAnalisis = 0xC00000;
constexpr uint32_t ColorFondoTextoAnalisis = 0xE7FFFF;
// Edge handles: top and left light, right and bottom dark.
constexpr uint32_t ColorAsaClara = 0xE0E0E0;
constexpr uint32_t ColorAsaOscura = 0x808080;
// Captions of the Continuar button.
constexpr uint32_t ColorLetraContinuar = 0x00FFFF;

PanelImagen* NuevoPanel(QWidget* padre, int ancho, int alto) {
  auto* panel = new PanelImagen(padre);
  ColocaPanel(*panel, 0, 0, ancho, alto);
  return panel;
}

QColor ColorQt(uint32_t bgr) { return QColor(ColorBgr(bgr)); }

// Half a length, to the nearest pixel and halves to the even one.
int Centrado(int espacio, int ancho) {
  return static_cast<int>(std::nearbyint((espacio - ancho) / 2.0));
}

QString Recortado(const std::string& texto) { return QString::fromStdString(texto).trimmed(); }

// The character code a key types, as the window's key handler gets it: Ctrl
// with a letter gives its control code (Ctrl+C is 3, Ctrl+Q 17); -1 for a
// key that types nothing.
int CodigoTecla(const QKeyEvent& evento) {
  if (evento.key() == Qt::Key_Escape) return 27;
  const QString texto = evento.text();
  if (texto.isEmpty()) return -1;
  int k = texto.at(0).unicode();
  if ((evento.modifiers() & Qt::ControlModifier) && k >= 0x40 && k < 0x80) k &= 0x1F;
  return k;
}

}  // namespace

void ColocaPanel(PanelImagen& panel, int x, int y, int ancho, int alto) {
  panel.setGeometry(x, y, ancho, alto);
  QImage& lienzo = panel.Lienzo();
  if (ancho <= 0 || alto <= 0 || lienzo.size() == QSize(ancho, alto)) return;
  QImage nuevo(ancho, alto, QImage::Format_RGB32);
  nuevo.fill(panel.ColorDeFondo());
  CopiaBits(nuevo, 0, 0, lienzo.width(), lienzo.height(), lienzo, 0, 0, ModoRaster::Copia);
  lienzo = std::move(nuevo);
}

VentanaMesa::VentanaMesa(Juego& juego)
    : PanelImagen(nullptr),
      Pic_Botonera(NuevoPanel(this, 90, 600)),
      Pic_BotContinuar(NuevoPanel(Pic_Botonera, 86, 36)),
      Pic_TexTurno(NuevoPanel(Pic_Botonera, 79, 66)),
      Pic_BotFicCol(NuevoPanel(this, 24, 24)),
      Pic_Grabadora(NuevoPanel(this, 50, 75)),
      Lis_Grabadora(new QListWidget(this)),
      Pic_Analisis(NuevoPanel(this, 320, 240)),
      Pic_AnaBotCerrar(NuevoPanel(Pic_Analisis, 19, 19)),
      Pic_AnaBotMini(NuevoPanel(Pic_Analisis, 19, 19)),
      Pic_AnaBotMaxi(NuevoPanel(Pic_Analisis, 19, 19)),
      Pic_AnaBotSitu(NuevoPanel(Pic_Analisis, 19, 19)),
      Tex_Ana(new QPlainTextEdit(Pic_Analisis)),
      Ima_FlechaIzq(NuevoPanel(this, 32, 32)),
      Ima_FlechaDer(NuevoPanel(this, 32, 32)),
      Pic_Mover(NuevoPanel(this, 20, 42)),
      Ima_Mover(NuevoPanel(this, 20, 40)),
      Pic_SelOpciones(NuevoPanel(this, 150, 190)),
      juego_(juego) {
  setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  setWindowTitle(QStringLiteral("QUIRVANO 3.4"));
  setFocusPolicy(Qt::StrongFocus);

  for (int i = 1; i <= 9; ++i) Pic_Boton[static_cast<std::size_t>(i)] = NuevoPanel(Pic_Botonera, 48, 48);
  // The network messages button shows only in network play.
  Pic_Boton[9]->hide();
  Pic_BotContinuar->hide();
  Pic_TexTurno->hide();
  Pic_Grabadora->hide();

  // The recorder's list: fixed pitch, rows of 14 pixels, 5 rows in 72.
  Lis_Grabadora->setFont(FuentePixeles(QStringLiteral("Courier New"), 8.25));
  Lis_Grabadora->setUniformItemSizes(true);
  Lis_Grabadora->setSelectionMode(QAbstractItemView::SingleSelection);
  Lis_Grabadora->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Lis_Grabadora->hide();

  // The analysis window.
  Pic_Analisis->ColorFondo(ColorBgr(ColorAnalisis));
  for (int i = 1; i <= 4; ++i) {
    auto* asa = NuevoPanel(Pic_Analisis, 3, 3);
    asa->ColorFondo(ColorBgr(i == 1 || i == 4 ? ColorAsaClara : ColorAsaOscura));
    Pic_TamaAna[static_cast<std::size_t>(i)] = asa;
  }
  Tex_Ana->setReadOnly(true);
  Tex_Ana->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Tex_Ana->setFont(FuentePixeles(QStringLiteral("Courier New"), 8.25));
  QPalette paleta = Tex_Ana->palette();
  paleta.setColor(QPalette::Base, ColorQt(ColorFondoTextoAnalisis));
  paleta.setColor(QPalette::Text, ColorQt(ColorTextoAnalisis));
  Tex_Ana->setPalette(paleta);
  // The text's own menu would come in English; it gets the same two choices in Spanish.
  Tex_Ana->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(Tex_Ana, &QWidget::customContextMenuRequested, this, [this](const QPoint& punto) {
    QMenu menu(Tex_Ana);
    QAction* copiar = menu.addAction(QStringLiteral("Copiar"), Tex_Ana, &QPlainTextEdit::copy);
    copiar->setEnabled(Tex_Ana->textCursor().hasSelection());
    menu.addAction(QStringLiteral("Seleccionar todo"), Tex_Ana, &QPlainTextEdit::selectAll);
    menu.exec(Tex_Ana->viewport()->mapToGlobal(punto));  // a scroll area gives the viewport's point
  });
  Pic_AnaBotCerrar->setToolTip(QStringLiteral(" Cerrar ventana "));
  Pic_AnaBotMini->setToolTip(QStringLiteral(" Minimizar ventana "));
  Pic_AnaBotMaxi->setToolTip(QStringLiteral(" Maximizar ventana "));
  Pic_AnaBotSitu->setToolTip(QStringLiteral(" Ajustar posición de la ventana "));
  Pic_AnaBotSitu->hide();
  Pic_Analisis->hide();

  // Push buttons: the three sections of the analysis and the random deal.
  static constexpr const char* Consejos[] = {" Ir a Antecedentes del juego ",
                                             " Ir a Opciones de jugada ",
                                             " Ir a Conclusiones del análisis "};
  for (int i = 0; i < 3; ++i) {
    pulsadores_[static_cast<std::size_t>(i)] = NuevoPanel(Pic_Analisis, 88, 23);
    pulsadores_[static_cast<std::size_t>(i)]->setToolTip(QString::fromUtf8(Consejos[i]));
  }
  pulsadores_[3] = NuevoPanel(this, 130, 23);
  pulsadores_[3]->hide();

  Ima_FlechaIzq->hide();
  Ima_FlechaDer->hide();
  for (PanelImagen* sprite : {Pic_Mover, Ima_Mover}) {
    sprite->setAttribute(Qt::WA_TransparentForMouseEvents);
    sprite->hide();
  }
  Pic_SelOpciones->ColorFondo(ColorBgr(0xC0C0C0));
  Pic_SelOpciones->hide();

  // Keys typed while the list or the text has the focus reach the table first.
  Lis_Grabadora->installEventFilter(this);
  Tex_Ana->installEventFilter(this);

  ConectaBotonera(*this);
  ConectaRatonMesa(*this);
  ConectaMenuOpciones(*this);
  ConectaGrabadora(*this);
  analisis_ = new VentanaAnalisis(*this);
}

PanelImagen* VentanaMesa::Pic_Pulsador(int indice) const {
  if (indice < 51 || indice > 54) return nullptr;
  return pulsadores_[static_cast<std::size_t>(indice - 51)];
}

void VentanaMesa::RestauraFondo(int x, int y, int ancho, int alto) {
  Copia(x, y, ancho, alto, Pic_Marmol, x, y);
}

void VentanaMesa::ColocaAnalisis(int x, int y, int ancho, int alto) {
  analisis_->Coloca(x, y, ancho, alto);
}

void VentanaMesa::DisponeAnalisis() { analisis_->Dispone(); }

void VentanaMesa::DibujaBotonContinuar(const std::string& linea1, const std::string& linea2,
                                       int16_t cara, bool grabadoraEncendida) {
  PanelImagen& boton = *Pic_BotContinuar;
  boton.Copia(0, 0, 86, 36, Hojas().BmpVario, cara == 2 ? 189 : 102, 65);
  CambiaCursor(juego_, &boton, grabadoraEncendida ? 12 : 21);

  const QFont fuente = FuenteSistema(8.25, true);
  const QString primera = Recortado(linea1);
  const QString segunda = Recortado(linea2);
  const QRgb amarillo = ColorBgr(ColorLetraContinuar);
  boton.EscribeTexto(Centrado(86, boton.AnchoTexto(primera, fuente)), segunda.isEmpty() ? 10 : 3,
                     primera, fuente, amarillo);
  if (!segunda.isEmpty())
    boton.EscribeTexto(Centrado(86, boton.AnchoTexto(segunda, fuente)), 18, segunda, fuente,
                       amarillo);
  boton.show();
  boton.Refresca();
}

void VentanaMesa::OcultaBotonContinuar() { Pic_BotContinuar->hide(); }

bool VentanaMesa::TeclaMesa(QKeyEvent* evento) {
  const int k = CodigoTecla(*evento);
  if (k < 0) return false;  // only keys that type a character
  if (k == 3) return true;  // Ctrl+C
  if (k == 'q' || k == 'Q' || k == 27) {
    showMinimized();
    return true;
  }
  PulsaTecla(*this);
  return false;
}

void VentanaMesa::keyPressEvent(QKeyEvent* evento) {
  if (!TeclaMesa(evento)) PanelImagen::keyPressEvent(evento);
}

bool VentanaMesa::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() != QEvent::KeyPress) return PanelImagen::eventFilter(objeto, evento);
  // The table sees the key first; then the control gets it, and a key the
  // control leaves unused does not come back up to the table a second time.
  TeclaMesa(static_cast<QKeyEvent*>(evento));
  objeto->event(evento);
  evento->accept();
  return true;
}

void VentanaMesa::closeEvent(QCloseEvent* evento) {
  // Closing from the desktop is the exit button, with its questions. It is
  // judged by the present state, not by the pointer the button showed when
  // the mouse last passed over it; where the exit cannot be taken now, a box
  // says why, so a close is never ignored without a word.
  if (!salidaPedida_) {
    if (BotonDeshabilitado(juego_, 8))
      ExplicaSalidaAplazada();
    else
      CierraDesdeEscritorio(*this);
  }
  if (salidaPedida_)
    evento->accept();
  else
    evento->ignore();
}

void VentanaMesa::ExplicaSalidaAplazada() {
  const auto& p = juego_.partida;
  const char* texto =
      p.EligiendoSalida
          ? "Elija el jugador que va a salir este juego antes de poder abandonar el programa."
      : p.RepartoEnCurso
          ? "Termine de repartir las fichas de este juego antes de poder abandonar el programa."
          : "Pulse  Continuar  para pasar al juego siguiente antes de poder abandonar el programa.";
  juego_.RespuestaMensaje = juego_.ui->MuestraMensaje("Salir del programa", texto, 2, 1, 0);
}

}  // namespace quirvano
