// The statistics window: sized to its report, drawn from the hand in
// progress, empty without one, closed by any key.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMap>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/panel_imagen.h"
#include "records/dibujos_registros.h"
#include "records/historico_de_prueba.h"
#include "records/informe_estadisticas.h"
#include "records/mano_de_prueba.h"
#include "records/ventana_estadisticas.h"
#include "state/archivos_estado.h"

namespace quirvano::prueba {
namespace {

class VentanaEstadisticas_ : public ::testing::Test, public ManoDePrueba {
 protected:
  static QRgb Pixel(const VentanaEstadisticas& v, int x, int y) {
    return v.Texto->Lienzo().pixel(x, y) & 0xFFFFFF;
  }
  // The strokes painted as the window paints its report, on white.
  static QImage Pintado(const Trazos& trazos, const QSize& tamano) {
    PanelImagen panel;
    panel.resize(tamano);
    panel.ColorFondo(qRgb(255, 255, 255));
    PintaTrazosEnCeldas(panel, trazos, FuenteInforme(8.25));
    return panel.Lienzo();
  }
};

TEST_F(VentanaEstadisticas_, ElInformeDimensionaLaVentana) {
  CincoJugadas();
  VentanaEstadisticas v(juego, nullptr);
  v.show();
  EXPECT_EQ(v.size(), QSize(614, 373 + 118));
  EXPECT_EQ(v.Texto->geometry(), QRect(10, 10, 592, 403));
  EXPECT_EQ(v.Pic_BotSalir->pos(), QPoint(614 - 62, 491 - 60));
  // The chart: 6-4 placed (red bar), 5-5 not (green bar).
  EXPECT_EQ(Pixel(v, 24 + 21 * 4 + 3, 184 + 46 + 24 * 6), 0xFF0000u);
  EXPECT_EQ(Pixel(v, 24 + 21 * 5 + 3, 184 + 46 + 24 * 5), 0x008000u);
}

TEST_F(VentanaEstadisticas_, SinManoEnJuegoLaVentanaQuedaVacia) {
  for (const bool reparto : {false, true}) {
    SCOPED_TRACE(reparto);
    p.PartidaEnCurso = reparto ? Cierto : Falso;
    p.RepartoEnCurso = reparto ? Cierto : Falso;
    VentanaEstadisticas v(juego, nullptr);
    EXPECT_EQ(v.size(), QSize(798, 598));
    const QImage& lienzo = v.Texto->Lienzo();
    for (int y = 0; y < lienzo.height(); y += 7)
      for (int x = 0; x < lienzo.width(); x += 7) ASSERT_EQ(lienzo.pixel(x, y) & 0xFFFFFF, 0xFFFFFFu);
  }
}

TEST_F(VentanaEstadisticas_, CadaLetraEnSuCeldaEntreSusRayas) {
  CincoJugadas();
  VentanaEstadisticas v(juego, nullptr);
  const InformeEstadisticas informe = ComponeEstadisticas(juego);
  // The window shows the report painted cell by cell.
  const QImage completo = Pintado(informe.Dibujo, v.Texto->size());
  EXPECT_EQ(completo, v.Texto->Lienzo().convertToFormat(completo.format()));

  Trazos textos;
  for (const Trazo& t : informe.Dibujo)
    if (t.Tipo == TipoTrazo::Texto) textos.push_back(t);
  const QImage letras = Pintado(textos, v.Texto->size());
  auto tinta = [&letras](int x, int y) { return (letras.pixel(x, y) & 0xFFFFFF) != 0xFFFFFFu; };
  // No glyph reaches a vertical rule: a column's text stays between its rules.
  int rayas = 0;
  for (const Trazo& t : informe.Dibujo) {
    std::vector<int> columnas;
    if (t.Tipo == TipoTrazo::Linea && t.x1 == t.x2) columnas = {t.x1};
    if (t.Tipo == TipoTrazo::Caja) columnas = {t.x1, t.x2};
    for (const int x : columnas) {
      ++rayas;
      for (int y = std::min(t.y1, t.y2); y <= std::max(t.y1, t.y2); ++y)
        ASSERT_FALSE(tinta(x, y)) << "una letra cruza la raya de x " << x << " en y " << y;
    }
  }
  EXPECT_GT(rayas, 10);

  // The grid of numbers: every mark stands on the grey band of its number;
  // seat 3 passed on 6 and 2, so its row shows the mark on both bands.
  int X = 0;
  for (const Trazo& t : textos)
    if (t.Texto.starts_with("Palos cortados")) X = t.x1;
  ASSERT_GT(X, 0);
  std::vector<std::pair<int, int>> bandas;
  int finBandas = 0;
  for (const Trazo& t : informe.Dibujo)
    if (t.Tipo == TipoTrazo::CajaLlena && t.y1 == 32) {
      bandas.emplace_back(t.x1, t.x2);
      finBandas = t.y2;
    }
  ASSERT_EQ(bandas.size(), 21u);
  for (int y = 32; y <= finBandas; ++y)
    for (int x = X; x <= X + 330; ++x) {
      if (!tinta(x, y)) continue;
      const bool enBanda = std::any_of(bandas.begin(), bandas.end(),
                                       [x](const auto& b) { return x >= b.first && x <= b.second; });
      ASSERT_TRUE(enBanda) << "tinta fuera de las bandas en " << x << "," << y;
    }
  // Seat 3 is the third row (the opener, seat 1, comes first).
  const int filaTercero = 22 + 3 * 28;
  auto marca = [&](int numero) {
    const int banda = X + 7 * (2 * numero + 32) + 7;
    for (int y = filaTercero; y < filaTercero + 14; ++y)
      for (int x = banda; x < banda + 6; ++x)
        if (tinta(x, y)) return true;
    return false;
  };
  EXPECT_TRUE(marca(6));
  EXPECT_TRUE(marca(2));
  EXPECT_FALSE(marca(5));
}

TEST_F(VentanaEstadisticas_, CualquierTeclaLaCierra) {
  VentanaEstadisticas v(juego, nullptr);
  v.show();
  QTest::keyClick(&v, Qt::Key_Shift);
  EXPECT_TRUE(v.isVisible());
  QTest::keyClick(&v, Qt::Key_A);
  EXPECT_FALSE(v.isVisible());
}

// "p" prints the report through the print dialog before closing; with no
// printer on the machine the dialog offers a PDF file in the data folder.
class ImprimeEstadisticas : public VentanaEstadisticas_ {
 protected:
  void SetUp() override {
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
      GTEST_SKIP() << "con impresoras instaladas el diálogo no ofrece el archivo";
    carpeta = CarpetaNueva("imprime_estadisticas");
    juego.RutaDatos = carpeta.string() + "/";
  }
  void TearDown() override { std::filesystem::remove_all(carpeta); }
  // Presses `tecla` on the window and answers the print dialog as `acepta`
  // says, after `mira` has looked at it.
  static bool PulsaYContesta(VentanaEstadisticas& v, char tecla, bool acepta,
                             const std::function<void(QPrintDialog&)>& mira = {}) {
    bool dialogo = false;
    QTimer vigia;
    vigia.setInterval(5);
    QObject::connect(&vigia, &QTimer::timeout, [&] {
      auto* d = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
      if (d == nullptr) return;
      vigia.stop();
      dialogo = true;
      if (mira) mira(*d);
      if (acepta)
        d->accept();
      else
        d->reject();
    });
    vigia.start();
    QTest::keyClick(&v, tecla);
    return dialogo;
  }
  std::filesystem::path Pdf() const { return carpeta / "Estadisticas.pdf"; }
  std::filesystem::path carpeta;
};

TEST_F(ImprimeEstadisticas, LaPImprimeElInformeYCierra) {
  CincoJugadas();
  VentanaEstadisticas v(juego, nullptr);
  v.show();
  EXPECT_TRUE(PulsaYContesta(v, 'p', true));
  EXPECT_FALSE(v.isVisible());
  ASSERT_TRUE(std::filesystem::exists(Pdf()));
  const std::string pdf = LeeArchivo(Pdf());
  EXPECT_TRUE(pdf.starts_with("%PDF"));
  int paginas = 0;
  for (std::size_t i = pdf.find("/Type /Page"); i != std::string::npos; i = pdf.find("/Type /Page", i + 1))
    paginas += pdf.compare(i, 12, "/Type /Pages") != 0;
  EXPECT_EQ(paginas, 1);
  EXPECT_NE(pdf.find("/Subtype /Image"), std::string::npos) << "el informe va como imagen";
}

// The words of every text a window and its controls show: titles, captions,
// tabs, list items and tips (not what the player types in a box).
void RecogePalabras(const QWidget* raiz, QSet<QString>& palabras) {
  QList<const QWidget*> controles{raiz};
  for (const QWidget* control : raiz->findChildren<QWidget*>()) controles << control;
  for (const QWidget* control : controles) {
    QStringList textos{control->windowTitle(), control->toolTip()};
    if (const auto* boton = qobject_cast<const QAbstractButton*>(control)) textos << boton->text();
    if (const auto* etiqueta = qobject_cast<const QLabel*>(control)) textos << etiqueta->text();
    if (const auto* grupo = qobject_cast<const QGroupBox*>(control)) textos << grupo->title();
    if (const auto* pestannas = qobject_cast<const QTabWidget*>(control))
      for (int i = 0; i < pestannas->count(); ++i) textos << pestannas->tabText(i);
    if (const auto* lista = qobject_cast<const QComboBox*>(control))
      for (int i = 0; i < lista->count(); ++i) textos << lista->itemText(i);
    static const QRegularExpression separador(QStringLiteral("[^\\p{L}]+"));
    for (QString& texto : textos)
      for (const QString& palabra : texto.remove(u'&').split(separador, Qt::SkipEmptyParts))
        palabras << palabra;
  }
}

// The words of a print dialog on the screen, with its options pane opened and
// its printer properties shown and closed again.
QSet<QString> PalabrasDelDialogo(QPrintDialog& dialogo) {
  QSet<QString> palabras;
  auto* botones = dialogo.findChild<QDialogButtonBox*>();
  for (QAbstractButton* boton : botones->buttons())
    if (botones->buttonRole(boton) == QDialogButtonBox::ResetRole) boton->click();
  QTimer vigia;
  vigia.setInterval(5);
  QObject::connect(&vigia, &QTimer::timeout, [&] {
    QWidget* propiedades = QApplication::activeModalWidget();
    if (propiedades == nullptr || propiedades == &dialogo) return;
    RecogePalabras(propiedades, palabras);
    qobject_cast<QDialog*>(propiedades)->reject();
  });
  vigia.start();
  dialogo.findChild<QPushButton*>(QStringLiteral("properties"))->click();
  vigia.stop();
  RecogePalabras(&dialogo, palabras);
  return palabras;
}

// The texts of the type and date columns of the file chooser that the "..."
// button beside the output file opens, by file name, once its folder of
// `entradas` entries has been read; first the player goes into the folder
// `entra` of it, when given, typing its name.
QMap<QString, QStringList> TextosDelSelector(QPrintDialog& dialogo, int entradas, const QString& entra = {}) {
  QMap<QString, QStringList> textos;
  QTimer vigia;
  vigia.setInterval(5);
  bool dentro = entra.isEmpty();
  QObject::connect(&vigia, &QTimer::timeout, [&] {
    auto* selector = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (selector == nullptr) return;
    if (!dentro) {
      auto* nombre = selector->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      QTest::keyClicks(nombre, entra);
      QTest::keyClick(nombre, Qt::Key_Return);
      dentro = true;
      return;
    }
    auto* modelo = selector->findChild<QFileSystemModel*>();
    const QModelIndex carpeta = modelo->index(selector->directory().absolutePath());
    if (modelo->rowCount(carpeta) < entradas) return;
    vigia.stop();
    for (int fila = 0; fila < modelo->rowCount(carpeta); ++fila)
      for (const int columna : {2, 3})
        textos[modelo->index(fila, 0, carpeta).data().toString()] << modelo->index(fila, columna, carpeta).data().toString();
    selector->reject();
  });
  vigia.start();
  dialogo.findChild<QToolButton*>(QStringLiteral("fileBrowser"))->click();
  vigia.stop();
  return textos;
}

TEST_F(ImprimeEstadisticas, ElDialogoDeImprimirHablaEspanol) {
  CincoJugadas();
  VentanaEstadisticas v(juego, nullptr);
  v.show();
  // The chooser's folder, the data folder, holds a text, a program, a folder
  // and a game saved as the game saves one, all last changed on a December
  // day, whose month English and Spanish name apart.
  std::ofstream(carpeta / "notas.txt") << "Partida del sábado\n";
  std::filesystem::copy_file("/bin/true", carpeta / "programa");
  std::filesystem::create_directory(carpeta / "partidas");
  const std::string guardado = std::string("sabado") + ExtensionJuegoGuardado;
  ASSERT_TRUE(GuardaSituacion(juego, guardado));
  using namespace std::chrono;
  const auto diciembre = file_clock::from_sys(sys_seconds(sys_days(year(2024) / December / 14) + hours(12)));
  for (const std::string nombre : {"notas.txt", "programa", "partidas", guardado.c_str()})
    std::filesystem::last_write_time(carpeta / nombre, diciembre);
  QSet<QString> espannol;
  QMap<QString, QStringList> selector;
  ASSERT_TRUE(PulsaYContesta(v, 'p', false, [&](QPrintDialog& d) {
    espannol = PalabrasDelDialogo(d);
    selector = TextosDelSelector(d, 4);
  }));

  // Qt's English: the same dialog with the program's translations taken off.
  QSet<QString> ingles;
  {
    const auto traducciones =
        QCoreApplication::instance()->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly);
    for (QTranslator* traduccion : traducciones) QCoreApplication::removeTranslator(traduccion);
    QPrinter impresora(QPrinter::HighResolution);
    QPrintDialog d(&impresora);
    d.show();
    ingles = PalabrasDelDialogo(d);
    d.close();
    for (QTranslator* traduccion : traducciones) QCoreApplication::installTranslator(traduccion);
  }
  // The reference reached the options pane and the printer properties.
  for (const char* palabra : {"Cancel", "Double", "Advanced"})
    ASSERT_TRUE(ingles.contains(QString::fromLatin1(palabra))) << palabra;

  // What both languages write alike: names and units of paper sizes, their
  // letters, and words Spanish shares ("Set" is Qt's own Spanish, in "Set de
  // páginas").
  const QSet<QString> comunes{"A",      "B",     "C",     "D",      "E",     "K",        "P",
                              "x",      "a",     "in",    "mm",     "pt",    "ANSI",     "JIS",
                              "PRC",    "DL",    "DD",    "CC",     "PDF",   "Cicero",   "Didot",
                              "Kaku",   "Folio", "Quarto", "Legal", "Super", "Plus",     "Extra",
                              "Personal", "Color", "Control", "Set"};
  EXPECT_TRUE(espannol.contains(QStringLiteral("Cancelar")));
  for (const QString& palabra : espannol)
    EXPECT_FALSE(ingles.contains(palabra) && !comunes.contains(palabra))
        << "palabra inglesa: " << palabra.toStdString();

  // The chooser: each entry's type and date, with no English type and no
  // English month; the saved game by the name its save and load windows give it.
  ASSERT_EQ(selector.size(), 4);
  EXPECT_EQ(selector.value(QString::fromStdString(guardado)).value(0), QStringLiteral("Juego guardado"));
  QSet<QString> inglesSelector{"Folder", "plain", "text", "document", "executable", "Unknown", "Manual", "page"};
  const QLocale english(QLocale::English);
  for (int mes = 1; mes <= 12; ++mes)
    inglesSelector << english.monthName(mes, QLocale::LongFormat) << english.monthName(mes, QLocale::ShortFormat);
  static const QRegularExpression separador(QStringLiteral("[^\\p{L}]+"));
  for (const QStringList& textos : selector)
    for (const QString& texto : textos) {
      EXPECT_FALSE(texto.isEmpty());
      for (const QString& palabra : texto.split(separador, Qt::SkipEmptyParts))
        EXPECT_FALSE(inglesSelector.contains(palabra)) << "en el selector de archivo: " << texto.toStdString();
    }
}

// Every "*.man" file the chooser shows is a saved game, whatever its name
// and wherever it is: in the data folder a game downloaded a second time, in
// a folder of it a game kept there.
TEST_F(ImprimeEstadisticas, ElSelectorLlamaJuegoGuardadoATodoArchivoMan) {
  CincoJugadas();
  VentanaEstadisticas v(juego, nullptr);
  v.show();
  std::filesystem::create_directory(carpeta / "partidas");
  ASSERT_TRUE(GuardaSituacion(juego, "copia(1).man"));
  ASSERT_TRUE(GuardaSituacion(juego, "partidas/vieja.man"));
  QMap<QString, QStringList> datos, partidas;
  ASSERT_TRUE(PulsaYContesta(v, 'p', false, [&](QPrintDialog& d) {
    datos = TextosDelSelector(d, 2);
    partidas = TextosDelSelector(d, 1, QStringLiteral("partidas"));
  }));
  EXPECT_EQ(datos.value(QStringLiteral("copia(1).man")).value(0), QStringLiteral("Juego guardado"));
  EXPECT_EQ(partidas.value(QStringLiteral("vieja.man")).value(0), QStringLiteral("Juego guardado"));
}

TEST_F(ImprimeEstadisticas, CancelarOtraTeclaOSinInformeNoImprimen) {
  CincoJugadas();
  {
    VentanaEstadisticas v(juego, nullptr);
    v.show();
    EXPECT_TRUE(PulsaYContesta(v, 'P', false));
    EXPECT_FALSE(v.isVisible()) << "cancelar la impresión también cierra";
  }
  {
    VentanaEstadisticas v(juego, nullptr);
    v.show();
    EXPECT_FALSE(PulsaYContesta(v, 'q', true));
    EXPECT_FALSE(v.isVisible());
  }
  p.PartidaEnCurso = Falso;
  {
    VentanaEstadisticas v(juego, nullptr);
    v.show();
    EXPECT_FALSE(PulsaYContesta(v, 'p', true)) << "una ventana vacía no tiene nada que imprimir";
    EXPECT_FALSE(v.isVisible());
  }
  EXPECT_FALSE(std::filesystem::exists(Pdf()));
}

}  // namespace
}  // namespace quirvano::prueba
