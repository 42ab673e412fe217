#include "records/ventana_estadisticas.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <string>

#include "engine/sonidos_cursores.h"
#include "platform/panel_imagen.h"
#include "records/dibujos_registros.h"
#include "records/informe_estadisticas.h"
#include "state/archivos_estado.h"
#include "toolkit/controles.h"
#include "toolkit/cursores.h"
#include "toolkit/mensajes.h"
#include "toolkit/sonidos.h"

namespace quirvano {

namespace {

constexpr int AnchoDiseno = 798, AltoDiseno = 598;
constexpr int16_t AyudaEstadisticas = 2161;
constexpr const char* ArchivoEstadisticasPdf = "Estadisticas.pdf";
constexpr uint32_t Blanco = 0xFFFFFF, Gris = 0x808080, GrisClaro = 0xEAEAEA;

// The type column of a file chooser. The system's file types take the
// game's saved games (*.man) for manual pages, a type they have no Spanish
// name for; to the player every such file is a saved game, wherever it is
// and whatever its name.
class TiposDeArchivo : public QFileIconProvider {
 public:
  QString type(const QFileInfo& info) const override {
    if (info.isFile() && !NombreJuegoGuardado(info.fileName().toStdString()).empty())
      return QStringLiteral("Juego guardado");
    return QFileIconProvider::type(info);
  }
};

// While it lives, the file chooser that the print dialog opens from its
// "..." button names the types of files as TiposDeArchivo does. Qt makes and
// shows that chooser inside the dialog; it is given the names as it is
// polished for showing, before it has read its folder.
class TiposEnElSelector : public QObject {
 public:
  TiposEnElSelector() { QCoreApplication::instance()->installEventFilter(this); }
  ~TiposEnElSelector() override { QCoreApplication::instance()->removeEventFilter(this); }

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    if (evento->type() == QEvent::Polish)
      if (auto* selector = qobject_cast<QFileDialog*>(objeto)) selector->setIconProvider(&tipos_);
    return false;
  }

 private:
  TiposDeArchivo tipos_;
};

}  // namespace

VentanaEstadisticas::VentanaEstadisticas(Juego& juego, QWidget* mesa)
    : QDialog(mesa, Qt::Dialog | Qt::FramelessWindowHint),
      Texto(new PanelImagen(this)),
      Pic_BotAyuda(CreaBotonRegistro(juego, this, "Pic_BotAyuda", 294,
                                     QStringLiteral("Ayuda sobre Estadísticas"))),
      Pic_BotSalir(CreaBotonRegistro(juego, this, "Pic_BotSalir", 343,
                                     QStringLiteral("Salir de Estadísticas"))),
      juego_(juego),
      mesa_(mesa),
      fondo_(new PanelImagen(this)) {
  setModal(true);
  fondo_->lower();
  fondo_->ColorFondo(ColorBgr(ColorBaseControl));
  Texto->setObjectName(QStringLiteral("Texto"));
  Texto->ColorFondo(ColorBgr(Blanco));
  Texto->setCursor(Qt::ArrowCursor);
  setFixedSize(AnchoDiseno, AltoDiseno);
  fondo_->setGeometry(0, 0, AnchoDiseno, AltoDiseno);
  Texto->setGeometry(7, 5, 787, 532);
  Pic_BotAyuda->move(14, 540);
  Pic_BotSalir->move(734, 540);
  CentraEnPantalla(*this);
  CambiaCursor(juego_, mesa_, CursorNormal);

  if (HayEstadisticas(juego_)) {
    const InformeEstadisticas informe = ComponeEstadisticas(juego_);
    DibujaFondo(informe.AnchoTexto, informe.AltoTexto);
    Texto->Limpia();
    PintaTrazosEnCeldas(*Texto, informe.Dibujo, FuenteInforme(8.25));
    hayInforme_ = true;
  }

  connect(Pic_BotAyuda, &PanelImagen::Pulsado, this, [this] {
    ReproduceSonido(juego_, 0, SonidoBoton);
    MuestraAyuda(juego_, mesa_, AyudaEstadisticas);
  });
  connect(Pic_BotSalir, &PanelImagen::Pulsado, this, [this] {
    ReproduceSonido(juego_, 0, SonidoBoton);
    Cierra();
  });
}

void VentanaEstadisticas::DibujaFondo(int anchoTexto, int altoTexto) {
  setFixedSize(anchoTexto, altoTexto + 118);
  fondo_->setGeometry(0, 0, width(), height());
  fondo_->Limpia();
  CentraEnPantalla(*this);
  const int l = 10, t = 10, w = anchoTexto - 22, h = altoTexto + 30;
  Texto->setGeometry(l, t, w, h);
  DibujaBordeVentana(*fondo_);
  fondo_->Linea(l - 1, t - 1, l + w + 1, t - 1, ColorBgr(Gris));
  fondo_->Linea(l - 1, t - 1, l - 1, t + h + 1, ColorBgr(Gris));
  fondo_->Linea(l + w + 1, t + h + 1, l + w + 1, t, ColorBgr(GrisClaro));
  fondo_->Linea(l + w + 1, t + h + 1, l, t + h, ColorBgr(GrisClaro));
  Pic_BotAyuda->move(14, height() - 60);
  Pic_BotSalir->move(width() - 62, height() - 60);
}

void VentanaEstadisticas::keyPressEvent(QKeyEvent* evento) {
  // Any key that types closes the window; a modifier alone does not.
  if (evento->text().isEmpty() && evento->key() != Qt::Key_Escape) {
    QDialog::keyPressEvent(evento);
    return;
  }
  if (evento->text() == QStringLiteral("p") || evento->text() == QStringLiteral("P")) Imprime();
  Cierra();
}

void VentanaEstadisticas::Imprime() {
  if (!hayInforme_) return;
  QPrinter impresora(QPrinter::HighResolution);
  impresora.setDocName(QStringLiteral("Estadísticas"));
  // A machine without printers can still keep the report, as a PDF file in
  // the game's data folder.
  if (QPrinterInfo::availablePrinterNames().isEmpty() && !juego_.RutaDatos.empty())
    impresora.setOutputFileName(QString::fromStdString(juego_.RutaDatos + ArchivoEstadisticasPdf));
  const TiposEnElSelector tipos;
  QPrintDialog dialogo(&impresora, this);
  dialogo.setWindowTitle(QStringLiteral("Imprimir las estadísticas"));
  if (dialogo.exec() != QDialog::Accepted) return;
  if (!ImprimeInforme(impresora))
    juego_.RespuestaMensaje = juego_.ui->MuestraMensaje(
        "Imprimir las estadísticas",
        "No se han podido imprimir las estadísticas. Compruebe la impresora o el archivo elegido.", 2,
        1, AyudaEstadisticas);
}

bool VentanaEstadisticas::ImprimeInforme(QPrinter& impresora) {
  QPainter pintor;
  if (!pintor.begin(&impresora)) return false;
  const QImage& informe = Texto->Lienzo();
  const QRect pagina = pintor.viewport();
  pintor.drawImage(QRect(pagina.topLeft(), informe.size().scaled(pagina.size(), Qt::KeepAspectRatio)),
                   informe);
  return pintor.end();
}

void VentanaEstadisticas::Cierra() {
  accept();
  CambiaCursor(juego_, mesa_, CursorNormal);
}

void AbreEstadisticas(Juego& juego, QWidget* mesa) {
  VentanaEstadisticas ventana(juego, mesa);
  ventana.exec();
}

}  // namespace quirvano
