// The floor Qt sets on this machine for start-up: a Widgets program that, at
// once, shows one window of the splash's size, centred, painted in a single
// colour. Timed with bench_ventanas -s like the game's splash. Built twice:
// linked with Widgets only, and also with the Network and Multimedia
// libraries the game links, to tell what loading them costs.

#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QWidget>
#ifdef CON_RED_Y_SONIDO
#include <QAudioDevice>
#include <QMediaDevices>
#include <QTcpSocket>
#endif

namespace {

class Ventana : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), QColor(0, 0, 128)); }
};

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  QApplication aplicacion(argc, argv);
#ifdef CON_RED_Y_SONIDO
  // Never true: there only so that the linker keeps the libraries.
  if (argc > 99) {
    QTcpSocket conexion;
    return QMediaDevices::audioOutputs().size();
  }
#endif
  Ventana ventana;
  ventana.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint);
  ventana.setFixedSize(404, 188);
  const QSize pantalla = QGuiApplication::primaryScreen()->geometry().size();
  ventana.move((pantalla.width() - 404) / 2, (pantalla.height() - 188) / 2);
  ventana.show();
  return QApplication::exec();
}
