// The saved-games window driven as a player does: typing a name, clicking the
// list and the picture buttons, answering the game's own message box. Each
// test has a data folder of its own.

#include <gtest/gtest.h>

#include <unistd.h>

#include <QApplication>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <vector>

#include "engine/mesa_partida.h"
#include "platform/panel_imagen.h"
#include "state/archivos_estado.h"
#include "state/situacion.h"
#include "state/valores_iniciales.h"
#include "state/ventana_cargua.h"
#include "support/interfaz_grabadora.h"
#include "support/reloj_falso.h"
#include "support/vigia_fifo.h"
#include "toolkit/mensajes.h"

namespace quirvano::prueba {
namespace {

namespace fs = std::filesystem;

const char* const AvisoExiste =
    "  Ya  existe  un  archivo  con  ese  nombre.   Pulse  el  botón        Guardar para "
    "sobreescribirlo  o  indique otro nombre para       archivar el juego actual.";
const char* const InstruccionArchivar =
    " Indique  el  nombre  con  el  que  desea  archivar  el  juego       actual.";

std::string Lee(const fs::path& ruta) {
  std::ifstream archivo(ruta, std::ios::binary);
  std::stringstream contenido;
  contenido << archivo.rdbuf();
  return contenido.str();
}

// The three controls a player uses, found as the window names them.
QLineEdit* Nombre(VentanaCargua& v) { return v.findChild<QLineEdit*>(QStringLiteral("Tex_CarGua")); }
QListWidget* Lista(VentanaCargua& v) { return v.findChild<QListWidget*>(QStringLiteral("Lis_CarGua")); }
QString Mensaje(VentanaCargua& v) { return v.findChild<QLabel*>(QStringLiteral("Tex_Mensaje"))->text(); }

void Pulsa(QWidget& ventana, const char* boton) {
  auto* panel = ventana.findChild<PanelImagen*>(QString::fromLatin1(boton));
  ASSERT_NE(panel, nullptr) << boton;
  QTest::mouseClick(panel, Qt::LeftButton, {}, QPoint(24, 24));
}

void Escribe(VentanaCargua& v, const QString& texto) {
  Nombre(v)->clear();
  QTest::keyClicks(Nombre(v), texto);
}

QStringList Nombres(VentanaCargua& v) {
  QStringList nombres;
  for (int i = 0; i < Lista(v)->count(); ++i) nombres << Lista(v)->item(i)->text();
  return nombres;
}

// The rows the list shows selected.
QStringList Seleccionadas(VentanaCargua& v) {
  QStringList nombres;
  for (const QListWidgetItem* fila : Lista(v)->selectedItems()) nombres << fila->text();
  return nombres;
}

QListWidgetItem* Fila(VentanaCargua& v, const QString& nombre) {
  const auto filas = Lista(v)->findItems(nombre, Qt::MatchExactly);
  if (filas.isEmpty()) ADD_FAILURE() << "la lista no tiene " << nombre.toStdString();
  return filas.isEmpty() ? nullptr : filas.front();
}

void ClicEn(VentanaCargua& v, QListWidgetItem* fila) {
  if (fila != nullptr)
    QTest::mouseClick(Lista(v)->viewport(), Qt::LeftButton, {}, Lista(v)->visualItemRect(fila).center());
}
void Clic(VentanaCargua& v, const QString& nombre) { ClicEn(v, Fila(v, nombre)); }
// A double click as the mouse sends it: a click, then the second press.
void DobleClic(VentanaCargua& v, const QString& nombre) {
  QListWidgetItem* fila = Fila(v, nombre);
  if (fila == nullptr) return;
  const QPoint punto = Lista(v)->visualItemRect(fila).center();
  QTest::mouseClick(Lista(v)->viewport(), Qt::LeftButton, {}, punto);
  QTest::mouseDClick(Lista(v)->viewport(), Qt::LeftButton, {}, punto);
}

// A key as the keyboard sends it: to the control that has the focus of the
// window, once the window is the active one. With no window left to take it
// (the watchdog closed it) the test fails there, where Qt Test would abort.
void Activa(VentanaCargua& v) { ASSERT_TRUE(QTest::qWaitForWindowActive(&v)); }
void Tecla(Qt::Key tecla, Qt::KeyboardModifiers modificadores = {}) {
  QWidget* foco = QApplication::focusWidget();
  if (foco == nullptr) {
    ADD_FAILURE() << "ningún control tiene el foco";
    return;
  }
  QTest::keyClick(foco, tecla, modificadores);
}
// The list with the focus and no row selected: by Tab from the empty name
// box, or by a click on `eligeAntes` whose pick typing `escribe` cleared.
void EnfocaLaListaSinElegir(VentanaCargua& v, const QString& eligeAntes, const QString& escribe) {
  Activa(v);
  if (eligeAntes.isEmpty()) {
    Tecla(Qt::Key_Tab);
  } else {
    Clic(v, eligeAntes);
    Escribe(v, escribe);
  }
}
// From the name box, which has the focus when the window opens, Tab into
// the list and press `tecla` there.
void TabYTecla(VentanaCargua& v, Qt::Key tecla) {
  Activa(v);
  Tecla(Qt::Key_Tab);
  Tecla(tecla);
}
// Characters typed into `control`, any character, not only Latin-1 ones.
void Teclea(QWidget* control, const QString& texto) {
  for (const QChar letra : texto) QTest::sendKeyEvent(QTest::Click, control, Qt::Key_unknown, QString(letra), {});
}

struct Cuadro {
  std::string titulo, texto;
  int veces = 0;
};

// The next message box the game shows is read and closed with its exit button.
void ContestaCuadro(Cuadro& cuadro) {
  QTimer::singleShot(0, [&cuadro] {
    auto* abierto = qobject_cast<CuadroMensaje*>(QApplication::activeModalWidget());
    if (abierto == nullptr) {
      ADD_FAILURE() << "no se abrió ningún cuadro";
      return;
    }
    ++cuadro.veces;
    cuadro.titulo = abierto->findChild<QLabel*>(QStringLiteral("Tex_Titulo"))->text().toStdString();
    cuadro.texto = abierto->findChild<QLabel*>(QStringLiteral("Tex_Mensaje"))->text().toStdString();
    Pulsa(*abierto, "Pic_BotSalir");
  });
}

struct Resultado {
  bool cargado;        // what AbreCargua answered
  bool sigueAbierta;   // the window was still open when the player was done
};

// Opens the window in `modo`, lets the player do `accion` in it and, when
// the window is still open afterwards, leaves it with Salir.
Resultado AbreYHaz(Juego& juego, int16_t modo, const std::function<void(VentanaCargua&)>& accion) {
  bool sigueAbierta = false;
  QTimer::singleShot(0, [&] {
    auto* v = qobject_cast<VentanaCargua*>(QApplication::activeModalWidget());
    if (v == nullptr) {
      ADD_FAILURE() << "la ventana no se abrió";
      return;
    }
    accion(*v);
    sigueAbierta = v->isVisible();
    if (sigueAbierta) Pulsa(*v, "Pic_BotSalir");
  });
  const bool cargado = AbreCargua(juego, nullptr, modo);
  return {cargado, sigueAbierta};
}

class VentanaCargua_ : public ::testing::Test {
 protected:
  InterfazGrabadora ui;
  RelojFalso reloj;
  Juego juego{ui, reloj};
  fs::path carpeta;
  // Each window's time: under the sanitizers on a loaded machine a window
  // takes well under a second (nine took 5.9 s at a load of 36), so thirty
  // seconds leave a wide margin. Once one has overrun, the test has failed
  // and the later ones get a second each, so that a test of some fifty
  // windows, all stuck, still ends within ctest's limit of 120 s.
  static constexpr int PlazoVentana = 30000, PlazoTrasFallo = 1000;
  QTimer vigilante;

  void SetUp() override {
    AsignaValoresIniciales(juego);
    InicializaTablas(juego);
    juego.cfg.Sonido = Falso;
    carpeta = fs::temp_directory_path() / ("quirvano_cargua_" + std::to_string(::getpid()));
    fs::remove_all(carpeta);
    fs::create_directories(carpeta);
    juego.RutaDatos = carpeta.string() + "/";
    // A window left open by a failing test closes instead of hanging the
    // run, and so does every one it opens after that, sooner.
    vigilante.setInterval(PlazoVentana);
    QObject::connect(&vigilante, &QTimer::timeout, [this] {
      ADD_FAILURE() << "una ventana se quedó abierta";
      vigilante.setInterval(PlazoTrasFallo);
      while (QWidget* abierta = QApplication::activeModalWidget()) abierta->close();
    });
  }
  void TearDown() override {
    std::error_code error;
    fs::remove_all(carpeta, error);
  }

  Resultado Abre(int16_t modo, const std::function<void(VentanaCargua&)>& accion) {
    vigilante.start();
    const Resultado r = AbreYHaz(juego, modo, accion);
    vigilante.stop();
    return r;
  }

  // Saves the current game under `nombre` through the window.
  void Guarda(const QString& nombre) {
    const auto r = Abre(CarguaGuardar, [&](VentanaCargua& v) {
      Escribe(v, nombre);
      QTest::keyClick(Nombre(v), Qt::Key_Return);
    });
    EXPECT_FALSE(r.sigueAbierta) << "guardar " << nombre.toStdString();
  }

  std::string Linea1() {
    CodificaSituacion(juego);
    return juego.situacion.LineaSituacion;
  }

  // Each game saved through the window, with line 1 of the game it holds:
  // the player's name is the game's, made a proper name.
  std::map<std::string, std::string> GuardaJuegos(std::initializer_list<const char*> nombres) {
    std::map<std::string, std::string> lineas;
    for (const char* nombre : nombres) {
      juego.cfg.NombreJugador[1] = nombre;
      juego.cfg.NombreJugador[1][0] = static_cast<char>(std::toupper(nombre[0]));
      lineas[nombre] = Linea1();
      Guarda(nombre);
    }
    return lineas;
  }

  // The names of the data folder's files, in order.
  std::vector<std::string> Archivos() {
    std::vector<std::string> archivos;
    for (const auto& entrada : fs::directory_iterator(carpeta))
      archivos.push_back(entrada.path().filename().string());
    std::sort(archivos.begin(), archivos.end());
    return archivos;
  }

  // Line 1 of a state file of the data folder.
  std::string Linea1De(const std::string& archivo) {
    LineasSituacion lineas;
    EXPECT_TRUE(SeparaArchivoEstado(Lee(carpeta / archivo), lineas)) << archivo;
    return lineas.LineaSituacion;
  }
};

TEST_F(VentanaCargua_, GuardaPorNombreYLoMuestraEnLaLista) {
  Guarda("  Partida uno  ");
  Guarda(QString(70, 'a'));
  EXPECT_TRUE(fs::is_regular_file(carpeta / "Partida uno.man")) << "the name is trimmed";
  EXPECT_TRUE(fs::is_regular_file(carpeta / (std::string(64, 'a') + ".man"))) << "cut to 64";
  EXPECT_EQ(Linea1De("Partida uno.man"), Linea1());

  const auto r = Abre(CarguaCargar, [&](VentanaCargua& v) {
    // The list sorts in Spanish, without regard to case.
    EXPECT_EQ(Nombres(v), QStringList({QString(64, 'a'), "Partida uno"}));
    // An empty or unknown name leaves Cargar without effect: no copy either.
    Escribe(v, "Otra");
    Pulsa(v, "Pic_Cargar");
    EXPECT_TRUE(v.isVisible());
  });
  EXPECT_TRUE(r.sigueAbierta);
  EXPECT_FALSE(r.cargado);
  EXPECT_FALSE(fs::exists(carpeta / ArchivoPrevioCarga));
  EXPECT_EQ(ui.Cuenta("RestauraMesa"), 0);
}

TEST_F(VentanaCargua_, SobreescribirPideDosPulsacionesConElMismoNombre) {
  Guarda("Uno");
  const std::string antes = Lee(carpeta / "Uno.man");
  juego.cfg.NombreJugador[1] = "Ana";
  const std::string nueva = Linea1();

  const auto r = Abre(CarguaGuardar, [&](VentanaCargua& v) {
    // A double click in the list stops at the warning, however often.
    DobleClic(v, "Uno");
    EXPECT_TRUE(v.AvisoSobreescritura());
    EXPECT_EQ(Mensaje(v).toStdString(), AvisoExiste);
    EXPECT_EQ(juego.ResultadoArchivo, Cierto);
    DobleClic(v, "Uno");
    EXPECT_TRUE(v.isVisible());
    EXPECT_EQ(Lee(carpeta / "Uno.man"), antes);

    // Any change of the name, even one undone, asks again.
    QTest::keyClick(Nombre(v), Qt::Key_Backspace);
    EXPECT_EQ(Mensaje(v).toStdString(), InstruccionArchivar);
    EXPECT_FALSE(v.AvisoSobreescritura());
    QTest::keyClicks(Nombre(v), "o");
    Pulsa(v, "Pic_Guardar");
    EXPECT_TRUE(v.isVisible());
    EXPECT_EQ(Lee(carpeta / "Uno.man"), antes);
    Pulsa(v, "Pic_Guardar");
  });
  EXPECT_FALSE(r.sigueAbierta);
  EXPECT_EQ(juego.ResultadoArchivo, Falso);
  EXPECT_EQ(Linea1De("Uno.man"), nueva);
}

TEST_F(VentanaCargua_, CargarDevuelveElJuegoGuardadoYGuardaElAnterior) {
  juego.cfg.NombreJugador[2] = "Luis";
  juego.cfg.TantosPartida = 15;
  const std::string guardada = Linea1();
  Guarda("Guardada");
  // The game goes on elsewhere; a damaged file sits beside the good one.
  juego.cfg.NombreJugador[2] = "Pepe";
  juego.cfg.TantosPartida = 20;
  const std::string actual = Linea1();
  ASSERT_NE(actual, guardada);
  std::ofstream(carpeta / "Rota.man", std::ios::binary) << "\"no es una partida\"\r\n";

  const auto fallida = Abre(CarguaCargar, [&](VentanaCargua& v) {
    Clic(v, "Rota");
    Pulsa(v, "Pic_Cargar");
  });
  EXPECT_TRUE(fallida.sigueAbierta) << "a refused file keeps the window open";
  EXPECT_FALSE(fallida.cargado);
  ASSERT_EQ(ui.mensajes.size(), 1u);
  EXPECT_EQ(ui.mensajes[0].titulo, "Carga de un juego");
  EXPECT_EQ(Linea1(), actual);

  const auto r = Abre(CarguaCargar, [&](VentanaCargua& v) { DobleClic(v, "Guardada"); });
  EXPECT_TRUE(r.cargado);
  EXPECT_FALSE(r.sigueAbierta);
  EXPECT_EQ(Linea1(), guardada);
  EXPECT_EQ(juego.cfg.NombreJugador[2], "Luis");
  EXPECT_TRUE(juego.partida.EstadoCargado);
  EXPECT_EQ(ui.Cuenta("RestauraMesa"), 1);
  // The game it replaced can be restored from the pre-load copy.
  EXPECT_EQ(Linea1De(ArchivoPrevioCarga), actual);
}

// Files that are not what they seem among the saved games: a FIFO nobody
// writes into, which typing its name must not wait on and which cannot be
// loaded, and a game far too large to be one, refused with the box of every
// bad saved game.
TEST_F(VentanaCargua_, UnaFifoNoSeEsperaYUnJuegoEnormeSeRechazaConSuCuadro) {
  const std::string actual = Linea1();
  VigiaFifo vigia(carpeta / "Tubo.man");
  ASSERT_TRUE(vigia.Creada());
  std::ofstream(carpeta / "Enorme.man", std::ios::binary)
      << "\"" << std::string(6u << 20, 'x') << "\"\r\n\"\"\r\n\"\"\r\n";

  const auto tubo = Abre(CarguaCargar, [&](VentanaCargua& v) {
    EXPECT_EQ(Nombres(v), QStringList{QStringLiteral("Enorme")}) << "a FIFO is no saved game";
    Escribe(v, QStringLiteral("Tubo"));
    Pulsa(v, "Pic_Cargar");
    QTest::keyClick(Nombre(v), Qt::Key_Return);
  });
  EXPECT_FALSE(vigia.Termina()) << "typing the name waited on the FIFO";
  EXPECT_TRUE(tubo.sigueAbierta);
  EXPECT_FALSE(tubo.cargado);
  EXPECT_TRUE(ui.mensajes.empty());

  const auto enorme = Abre(CarguaCargar, [&](VentanaCargua& v) {
    Clic(v, QStringLiteral("Enorme"));
    Pulsa(v, "Pic_Cargar");
  });
  EXPECT_TRUE(enorme.sigueAbierta) << "a refused file keeps the window open";
  EXPECT_FALSE(enorme.cargado);
  ASSERT_EQ(ui.mensajes.size(), 1u);
  EXPECT_EQ(ui.mensajes[0].titulo, "Carga de un juego");
  EXPECT_EQ(ui.mensajes[0].texto,
            "No se puede cargar el archivo Enorme.man. Es demasiado grande para ser una partida "
            "guardada.\r\nEl juego actual no ha cambiado.");
  EXPECT_EQ(Linea1(), actual);
  EXPECT_FALSE(juego.partida.EstadoCargado);
}

TEST_F(VentanaCargua_, LaExtensionEnMayusculasSeCargaSobreescribeYBorra) {
  // A game kept from a system that wrote the extension in capitals.
  juego.cfg.NombreJugador[1] = "Ana";
  const std::string vieja = Linea1();
  Guarda("Vieja");
  fs::rename(carpeta / "Vieja.man", carpeta / "Vieja.MAN");
  juego.cfg.NombreJugador[1] = "Eva";
  const std::string actual = Linea1();

  const auto cargar = Abre(CarguaCargar, [&](VentanaCargua& v) {
    EXPECT_EQ(Nombres(v), QStringList({"Vieja"}));
    DobleClic(v, "Vieja");
  });
  EXPECT_TRUE(cargar.cargado);
  EXPECT_EQ(Linea1(), vieja);

  juego.cfg.NombreJugador[1] = "Eva";
  const auto guardar = Abre(CarguaGuardar, [&](VentanaCargua& v) {
    Escribe(v, "Vieja");
    Pulsa(v, "Pic_Guardar");
    EXPECT_TRUE(v.AvisoSobreescritura()) << "the game is there, whatever the case";
    Pulsa(v, "Pic_Guardar");
  });
  EXPECT_FALSE(guardar.sigueAbierta);
  EXPECT_EQ(Linea1De("Vieja.MAN"), actual);
  EXPECT_FALSE(fs::exists(carpeta / "Vieja.man")) << "no second copy beside it";

  Abre(CarguaBorrar, [&](VentanaCargua& v) {
    Clic(v, "Vieja");
    Pulsa(v, "Pic_Borrar");
    EXPECT_TRUE(Nombres(v).isEmpty());
  });
  EXPECT_FALSE(fs::exists(carpeta / "Vieja.MAN"));
}

TEST_F(VentanaCargua_, BorrarQuitaElJuegoYLaVentanaSigueAbierta) {
  Guarda("Primera");
  Guarda("Segunda");
  const auto r = Abre(CarguaBorrar, [&](VentanaCargua& v) {
    DobleClic(v, "Primera");
    EXPECT_TRUE(fs::exists(carpeta / "Primera.man")) << "a double click deletes nothing";
    Clic(v, "Primera");
    EXPECT_EQ(Nombre(v)->text(), "Primera");
    Pulsa(v, "Pic_Borrar");
    EXPECT_FALSE(fs::exists(carpeta / "Primera.man"));
    EXPECT_EQ(Nombres(v), QStringList({"Segunda"}));
    EXPECT_TRUE(Nombre(v)->text().isEmpty());
    // The emptied name disables Borrar again.
    Pulsa(v, "Pic_Borrar");
    EXPECT_TRUE(fs::exists(carpeta / "Segunda.man"));
  });
  EXPECT_TRUE(r.sigueAbierta);
  EXPECT_FALSE(r.cargado);
}

// The row the list shows selected, moved by a click or by the keys, is the
// game the name box names and the buttons act on; once the player types, no
// row stays selected unless the box reads exactly as the row picked.
TEST_F(VentanaCargua_, LaFilaSeleccionadaEsElJuegoQueNombraLaCajaYUsanLosBotones) {
  const std::map<std::string, std::string> lineas = GuardaJuegos({"alfa", "base", "centro", "delta"});

  juego.cfg.NombreJugador[1] = "Actual";
  const auto cargar = Abre(CarguaCargar, [&](VentanaCargua& v) {
    Activa(v);
    Clic(v, "base");
    Tecla(Qt::Key_Down);
    Tecla(Qt::Key_Down);
    EXPECT_EQ(Seleccionadas(v), QStringList{"delta"});
    EXPECT_EQ(Nombre(v)->text(), "delta");
    Pulsa(v, "Pic_Cargar");
  });
  EXPECT_TRUE(cargar.cargado);
  EXPECT_EQ(Linea1(), lineas.at("delta"));

  const struct {
    Qt::Key tecla;
    const char* fila;
  } teclas[] = {{Qt::Key_Up, "alfa"},  {Qt::Key_Down, "centro"},  {Qt::Key_Home, "alfa"},
                {Qt::Key_End, "delta"}, {Qt::Key_PageUp, "alfa"}, {Qt::Key_PageDown, "delta"}};
  const auto borrar = Abre(CarguaBorrar, [&](VentanaCargua& v) {
    Activa(v);
    for (const auto& [tecla, fila] : teclas) {
      SCOPED_TRACE(fila);
      Clic(v, "base");
      Tecla(tecla);
      EXPECT_EQ(Seleccionadas(v), QStringList{fila});
      EXPECT_EQ(Nombre(v)->text(), fila);
    }
    Clic(v, "base");
    Tecla(Qt::Key_Down);
    Tecla(Qt::Key_Down);
    Pulsa(v, "Pic_Borrar");
    EXPECT_EQ(Nombres(v), QStringList({"alfa", "base", "centro"}));
    EXPECT_TRUE(Seleccionadas(v).isEmpty());
    EXPECT_TRUE(Nombre(v)->text().isEmpty());
  });
  EXPECT_TRUE(borrar.sigueAbierta);
  EXPECT_FALSE(fs::exists(carpeta / "delta.man"));
  EXPECT_EQ(Linea1De("base.man"), lineas.at("base"));

  juego.cfg.NombreJugador[1] = "Actual";
  const auto tecleado = Abre(CarguaCargar, [&](VentanaCargua& v) {
    // The row the box names cannot be unselected.
    Activa(v);
    Clic(v, "base");
    Tecla(Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ(Seleccionadas(v), QStringList{"base"});
    QTest::keyClicks(Nombre(v), "x");
    EXPECT_TRUE(Seleccionadas(v).isEmpty());
    Pulsa(v, "Pic_Cargar");
    EXPECT_TRUE(v.isVisible()) << "no game is named \"basex\"";
    QTest::keyClick(Nombre(v), Qt::Key_Backspace);
    EXPECT_EQ(Seleccionadas(v), QStringList{"base"});
    Escribe(v, "centro");
    EXPECT_FALSE(Seleccionadas(v).contains("base"));
    QTest::keyClick(Nombre(v), Qt::Key_Return);
  });
  EXPECT_TRUE(tecleado.cargado);
  EXPECT_EQ(Linea1(), lineas.at("centro"));
}

// From the keyboard alone: Tab into the list, the keys pick a game, Enter
// does there what a double click does in each mode, and Escape leaves the
// window; down to the last game deleted and the empty list.
TEST_F(VentanaCargua_, SoloConElTecladoLaListaEligeYEnterHaceLoQueElDobleClic) {
  const std::map<std::string, std::string> lineas = GuardaJuegos({"alfa", "base", "centro"});
  juego.cfg.NombreJugador[1] = "Actual";
  const std::string actual = Linea1();

  for (const bool enLaLista : {false, true}) {
    SCOPED_TRACE(enLaLista ? "Escape en la lista" : "Escape en la caja");
    const auto escape = Abre(CarguaCargar, [&](VentanaCargua& v) {
      Activa(v);
      if (enLaLista) {
        TabYTecla(v, Qt::Key_Down);
        EXPECT_EQ(Nombre(v)->text(), "base");
      }
      Tecla(Qt::Key_Escape);
    });
    EXPECT_FALSE(escape.sigueAbierta);
    EXPECT_FALSE(escape.cargado);
  }
  EXPECT_EQ(Linea1(), actual);
  EXPECT_FALSE(fs::exists(carpeta / ArchivoPrevioCarga));

  const auto cargar = Abre(CarguaCargar, [&](VentanaCargua& v) {
    TabYTecla(v, Qt::Key_Down);
    EXPECT_EQ(Seleccionadas(v), QStringList{"base"});
    EXPECT_EQ(Nombre(v)->text(), "base");
    Tecla(Qt::Key_Return);
  });
  EXPECT_TRUE(cargar.cargado);
  EXPECT_FALSE(cargar.sigueAbierta);
  EXPECT_EQ(Linea1(), lineas.at("base"));

  juego.cfg.NombreJugador[1] = "Actual";
  const std::string bytesCentro = Lee(carpeta / "centro.man");
  const auto guardar = Abre(CarguaGuardar, [&](VentanaCargua& v) {
    TabYTecla(v, Qt::Key_End);
    EXPECT_EQ(Nombre(v)->text(), "centro");
    Tecla(Qt::Key_Return);
    EXPECT_EQ(Mensaje(v).toStdString(), AvisoExiste);
    Tecla(Qt::Key_Return);
    EXPECT_TRUE(v.isVisible()) << "Enter, as a double click, stops at the warning";
    EXPECT_EQ(Lee(carpeta / "centro.man"), bytesCentro);
    Pulsa(v, "Pic_Guardar");
  });
  EXPECT_FALSE(guardar.sigueAbierta);
  EXPECT_EQ(Linea1De("centro.man"), Linea1());

  const auto borrar = Abre(CarguaBorrar, [&](VentanaCargua& v) {
    TabYTecla(v, Qt::Key_End);
    Tecla(Qt::Key_Return);
    EXPECT_TRUE(v.isVisible());
    EXPECT_TRUE(fs::exists(carpeta / "centro.man")) << "Enter, as a double click, deletes nothing";
    for (const QStringList& quedan : {QStringList{"alfa", "base"}, QStringList{"base"}, QStringList{}}) {
      Pulsa(v, "Pic_Borrar");
      EXPECT_EQ(Nombres(v), quedan);
      EXPECT_TRUE(Nombre(v)->text().isEmpty());
      Tecla(Qt::Key_Home);
    }
    // The empty list: no key picks anything and Borrar stays without effect.
    Tecla(Qt::Key_Down);
    Tecla(Qt::Key_Return);
    EXPECT_TRUE(Nombre(v)->text().isEmpty());
    Pulsa(v, "Pic_Borrar");
    EXPECT_TRUE(v.isVisible());
  });
  EXPECT_TRUE(borrar.sigueAbierta);
  EXPECT_EQ(Archivos(), std::vector<std::string>{ArchivoPrevioCarga});

  const auto vacia = Abre(CarguaCargar, [&](VentanaCargua& v) {
    TabYTecla(v, Qt::Key_Down);
    Tecla(Qt::Key_Return);
    EXPECT_TRUE(v.isVisible());
    Tecla(Qt::Key_Escape);
  });
  EXPECT_FALSE(vacia.sigueAbierta);
  EXPECT_FALSE(vacia.cargado);
}

// A row that only has the focus is no pick: Tab from the empty name box
// into the list, or a typed name that cleared the pick, leaves no row
// selected, and Enter there then does nothing in any mode, whatever row the
// focus sits on and whatever the box names.
TEST_F(VentanaCargua_, EnterEnLaListaSinFilaSeleccionadaNoHaceNada) {
  GuardaJuegos({"alfa", "base", "centro"});
  juego.cfg.NombreJugador[1] = "Actual";
  const std::string actual = Linea1();
  std::map<std::string, std::string> bytes;
  for (const std::string& archivo : Archivos()) bytes[archivo] = Lee(carpeta / archivo);

  const struct {
    const char* caso;
    QString eligeAntes;  // the row picked before the name is typed, if any
    QString escribe;
  } casos[] = {{"Tab desde la caja vacía", "", ""},
               {"un nombre de otro juego escrito tras elegir", "base", "centro"},
               {"un nombre de ningún juego escrito tras elegir", "base", "basex"}};
  for (const int16_t modo : {CarguaCargar, CarguaGuardar, CarguaBorrar}) {
    for (const auto& [caso, eligeAntes, escribe] : casos) {
      SCOPED_TRACE(std::string(caso) + ", modo " + std::to_string(modo));
      const auto r = Abre(modo, [&](VentanaCargua& v) {
        EnfocaLaListaSinElegir(v, eligeAntes, escribe);
        ASSERT_TRUE(Lista(v)->hasFocus());
        ASSERT_NE(Lista(v)->currentItem(), nullptr);
        EXPECT_TRUE(Seleccionadas(v).isEmpty());
        const QString mensaje = Mensaje(v);
        Tecla(Qt::Key_Return);
        EXPECT_TRUE(v.isVisible());
        EXPECT_EQ(Nombre(v)->text(), escribe);
        EXPECT_TRUE(Seleccionadas(v).isEmpty());
        EXPECT_EQ(Mensaje(v), mensaje) << "no overwrite warning either";
      });
      EXPECT_TRUE(r.sigueAbierta);
      EXPECT_FALSE(r.cargado);
      EXPECT_EQ(Linea1(), actual);
      std::map<std::string, std::string> ahora;
      for (const std::string& archivo : Archivos()) ahora[archivo] = Lee(carpeta / archivo);
      EXPECT_EQ(ahora, bytes);
    }
  }
}

// A key that moves through the list with no row selected picks the row it
// lands on, also where the focused row cannot move: the only game, the
// first row after Tab for Up, Home and PageUp, the last one, whose pick the
// typing cleared, for Down, End and PageDown. The highlight, the box, Enter
// and the buttons then agree on that game in every mode.
TEST_F(VentanaCargua_, UnaTeclaQueMueveEligeLaFilaEnLaQueQuedaAunqueNoSeMueva) {
  struct Tecleo {
    Qt::Key tecla;
    const char* fila;  // where it lands
  };
  std::map<std::string, std::string> lineas;
  // The saved games of the folder, by file.
  const auto guardados = [&] {
    std::map<std::string, std::string> bytes;
    for (const std::string& archivo : Archivos())
      if (archivo != ArchivoPrevioCarga) bytes[archivo] = Lee(carpeta / archivo);
    return bytes;
  };
  // `eligeAntes` is the row picked before typing clears the pick; with none
  // the focus comes by Tab from the empty box.
  const auto prueba = [&](const QString& eligeAntes, std::initializer_list<Tecleo> tecleos) {
    const std::map<std::string, std::string> antes = guardados();
    for (const int16_t modo : {CarguaCargar, CarguaGuardar, CarguaBorrar}) {
      for (const auto& [tecla, fila] : tecleos) {
        SCOPED_TRACE(testing::Message() << "modo " << modo << ", " << antes.size() << " juegos, tecla "
                                        << QKeySequence(tecla).toString().toStdString() << ", tras elegir "
                                        << eligeAntes.toStdString());
        juego.cfg.NombreJugador[1] = "Actual";
        const std::string actual = Linea1();
        const std::string archivo = std::string(fila) + ".man";
        const auto r = Abre(modo, [&](VentanaCargua& v) {
          EnfocaLaListaSinElegir(v, eligeAntes, eligeAntes + "x");
          ASSERT_TRUE(Lista(v)->hasFocus());
          ASSERT_TRUE(Seleccionadas(v).isEmpty());
          Tecla(tecla);
          EXPECT_EQ(Seleccionadas(v), QStringList{fila});
          EXPECT_EQ(Nombre(v)->text(), fila);
          Tecla(Qt::Key_Return);
          if (modo == CarguaGuardar) {
            EXPECT_EQ(Mensaje(v).toStdString(), AvisoExiste);
            Pulsa(v, "Pic_Guardar");
          }
          if (modo == CarguaBorrar) {
            EXPECT_TRUE(fs::exists(carpeta / archivo)) << "Enter, as a double click, deletes nothing";
            Pulsa(v, "Pic_Borrar");
          }
        });
        EXPECT_EQ(r.cargado, modo == CarguaCargar);
        EXPECT_EQ(r.sigueAbierta, modo == CarguaBorrar);
        std::map<std::string, std::string> esperados = antes;
        if (modo == CarguaCargar) {
          EXPECT_EQ(Linea1(), lineas.at(fila));
        }
        if (modo == CarguaGuardar) {
          EXPECT_EQ(Linea1De(archivo), actual);
          esperados[archivo] = Lee(carpeta / archivo);
        }
        if (modo == CarguaBorrar) esperados.erase(archivo);
        EXPECT_EQ(guardados(), esperados) << "no other game touched";
        // Each case starts from the same saved games.
        for (const auto& [guardado, bytes] : antes)
          std::ofstream(carpeta / guardado, std::ios::binary | std::ios::trunc) << bytes;
      }
    }
  };

  lineas = GuardaJuegos({"base"});
  prueba({}, {{Qt::Key_Up, "base"},
              {Qt::Key_Down, "base"},
              {Qt::Key_Home, "base"},
              {Qt::Key_End, "base"},
              {Qt::Key_PageUp, "base"},
              {Qt::Key_PageDown, "base"}});
  lineas.merge(GuardaJuegos({"alfa", "centro"}));
  prueba({}, {{Qt::Key_Up, "alfa"},
              {Qt::Key_Down, "base"},
              {Qt::Key_Home, "alfa"},
              {Qt::Key_End, "centro"},
              {Qt::Key_PageUp, "alfa"},
              {Qt::Key_PageDown, "centro"}});
  prueba(QStringLiteral("centro"),
         {{Qt::Key_Down, "centro"}, {Qt::Key_End, "centro"}, {Qt::Key_PageDown, "centro"}});
}

// Games that came into the data folder under names the game would not give,
// such as a browser's second download: listed, loaded and deleted as any
// other, by a click or by their typed name. Only the folder's own regular
// files are: a folder named as a game and a game in a folder of it are not.
// A new game is still saved only under a name the game gives.
TEST_F(VentanaCargua_, TodoJuegoDeLaCarpetaSeListaCargaYBorra) {
  juego.cfg.NombreJugador[1] = "Bajada";
  const std::string bajada = Linea1();
  Guarda("Propia");
  for (const char* copia : {"partida (1).man", "copia(1).MAN", "año #2.man"})
    fs::copy_file(carpeta / "Propia.man", carpeta / copia);
  fs::remove(carpeta / "Propia.man");
  fs::create_directories(carpeta / "carpeta.man");
  fs::create_directories(carpeta / "sub");
  fs::copy_file(carpeta / "año #2.man", carpeta / "sub" / "dentro.man");
  juego.cfg.NombreJugador[1] = "Actual";

  const auto cargar = Abre(CarguaCargar, [&](VentanaCargua& v) {
    QStringList nombres = Nombres(v);
    nombres.sort();
    EXPECT_EQ(nombres, QStringList({"año #2", "copia(1)", "partida (1)"}));
    Clic(v, "partida (1)");
    Pulsa(v, "Pic_Cargar");
  });
  EXPECT_TRUE(cargar.cargado);
  EXPECT_FALSE(cargar.sigueAbierta);
  EXPECT_EQ(Linea1(), bajada);

  juego.cfg.NombreJugador[1] = "Actual";
  const auto tecleada = Abre(CarguaCargar, [&](VentanaCargua& v) {
    Escribe(v, QStringLiteral("copia(1)"));
    QTest::keyClick(Nombre(v), Qt::Key_Return);
  });
  EXPECT_TRUE(tecleada.cargado);
  EXPECT_EQ(Linea1(), bajada);

  const auto borrar = Abre(CarguaBorrar, [&](VentanaCargua& v) {
    Clic(v, "copia(1)");
    Pulsa(v, "Pic_Borrar");
    Escribe(v, QStringLiteral("partida (1)"));
    Pulsa(v, "Pic_Borrar");
    EXPECT_EQ(Nombres(v), QStringList({"año #2"}));
  });
  EXPECT_TRUE(borrar.sigueAbierta);
  EXPECT_FALSE(fs::exists(carpeta / "copia(1).MAN"));
  EXPECT_FALSE(fs::exists(carpeta / "partida (1).man"));
  EXPECT_TRUE(fs::is_directory(carpeta / "carpeta.man"));
  EXPECT_TRUE(fs::exists(carpeta / "sub" / "dentro.man"));

  // Typed, its name is held to the rule; picked, the game is its own file
  // and is overwritten as any other, after the warning.
  Cuadro cuadro;
  const auto tecleado = Abre(CarguaGuardar, [&](VentanaCargua& v) {
    Teclea(Nombre(v), QStringLiteral("año #2"));
    ContestaCuadro(cuadro);
    Pulsa(v, "Pic_Guardar");
  });
  EXPECT_TRUE(tecleado.sigueAbierta);
  EXPECT_EQ(cuadro.titulo, "Nombre no válido");
  EXPECT_EQ(Lee(carpeta / "año #2.man"), Lee(carpeta / "sub" / "dentro.man")) << "not overwritten";

  juego.cfg.NombreJugador[1] = "Actual";
  const auto elegido = Abre(CarguaGuardar, [&](VentanaCargua& v) {
    Clic(v, "año #2");
    Pulsa(v, "Pic_Guardar");
    ASSERT_EQ(Mensaje(v).toStdString(), AvisoExiste);
    Pulsa(v, "Pic_Guardar");
  });
  EXPECT_FALSE(elegido.sigueAbierta);
  EXPECT_EQ(Linea1De("año #2.man"), Linea1());
}

// Games whose file names the name box cannot hold as they are: blanks at
// either end (trimmed), more than 64 characters (cut), bytes that are not
// UTF-8 (a game named in Windows-1252). Picked in the list, each is loaded,
// saved over and deleted as the very file listed, and boxes name it as the
// list shows it; beside it sits the file the box would make of its name,
// which must not be taken in its place. Edited after the pick, the name
// stands for the pick again only once the box reads exactly as the row; a
// name typed afresh is trimmed, cut and held to the name rule by Guardar.
TEST_F(VentanaCargua_, UnJuegoElegidoEnLaListaEsSuPropioArchivoSeaCualSeaSuNombre) {
  struct Caso {
    const char* caso;
    std::string archivo;  // the file's own name
    QString enLaLista;    // as the list and the boxes show it
    std::string vecino;   // the file the box's name leads to, when there is one
  };
  const std::string larga = "Liga de invierno del casino, jornada doce, mesa tres, segunda vuelta 2";
  ASSERT_EQ(larga.size(), 70u);
  const Caso casos[] = {
      {"blanco delante", " inicio blanco.man", " inicio blanco", "inicio blanco.man"},
      {"blanco detrás", "final blanco .man", "final blanco ", "final blanco.man"},
      {"más de 64", larga + ".man", QString::fromStdString(larga),
       "Liga de invierno del casino, jornada doce, mesa tres, segunda vu.man"},
      {"bytes que no son UTF-8", "Jos\xE9 y \xD1o\xF1o \x80.man", QStringLiteral("José y Ñoño €"), ""},
      {"blanco delante sin gemelo", " solo.man", " solo", ""},
  };
  // Every game is a real file the game wrote, renamed as it came.
  const auto guardaComo = [&](const std::string& jugador, const std::string& archivo) {
    juego.cfg.NombreJugador[1] = jugador;
    const std::string linea = Linea1();
    Guarda(QStringLiteral("Propia"));
    fs::rename(carpeta / "Propia.man", carpeta / archivo);
    return linea;
  };

  for (const Caso& c : casos) {
    SCOPED_TRACE(c.caso);
    const std::string raro = guardaComo("Raro", c.archivo);
    const std::string vecino = c.vecino.empty() ? std::string() : guardaComo("Vecino", c.vecino);
    juego.cfg.NombreJugador[1] = "Actual";
    const std::string actual = Linea1();
    ui.registro.clear();

    const auto clic = Abre(CarguaCargar, [&](VentanaCargua& v) {
      EXPECT_TRUE(Nombres(v).contains(c.enLaLista)) << Nombres(v).join('|').toStdString();
      Clic(v, c.enLaLista);
      EXPECT_EQ(Nombre(v)->text(), c.enLaLista);
      Pulsa(v, "Pic_Cargar");
    });
    EXPECT_TRUE(clic.cargado);
    EXPECT_FALSE(clic.sigueAbierta);
    EXPECT_EQ(Linea1(), raro);
    EXPECT_TRUE(juego.partida.EstadoCargado);
    EXPECT_EQ(ui.Cuenta("RestauraMesa"), 1);
    EXPECT_EQ(Linea1De(ArchivoPrevioCarga), actual);

    juego.cfg.NombreJugador[1] = "Actual";
    const auto doble = Abre(CarguaCargar, [&](VentanaCargua& v) { DobleClic(v, c.enLaLista); });
    EXPECT_TRUE(doble.cargado);
    EXPECT_EQ(Linea1(), raro);

    // The last character deleted and typed again: no row is selected while
    // the box reads otherwise, and the same text again is the same pick.
    juego.cfg.NombreJugador[1] = "Actual";
    const auto editado = Abre(CarguaCargar, [&](VentanaCargua& v) {
      Clic(v, c.enLaLista);
      QTest::keyClick(Nombre(v), Qt::Key_End);
      QTest::keyClick(Nombre(v), Qt::Key_Backspace);
      EXPECT_TRUE(Seleccionadas(v).isEmpty());
      Teclea(Nombre(v), c.enLaLista.right(1));
      EXPECT_EQ(Nombre(v)->text(), c.enLaLista);
      EXPECT_EQ(Seleccionadas(v), QStringList{c.enLaLista});
      QTest::keyClick(Nombre(v), Qt::Key_Return);
    });
    EXPECT_TRUE(editado.cargado);
    EXPECT_EQ(Linea1(), raro);

    // Saved over: the warning, then the second Guardar writes the very file
    // picked; the neighbour keeps its bytes and no other file appears.
    juego.cfg.NombreJugador[1] = "Actual";
    const std::vector<std::string> archivos = Archivos();
    const std::string bytesVecino = vecino.empty() ? std::string() : Lee(carpeta / c.vecino);
    const auto guardar = Abre(CarguaGuardar, [&](VentanaCargua& v) {
      Clic(v, c.enLaLista);
      Pulsa(v, "Pic_Guardar");
      EXPECT_TRUE(v.isVisible());
      ASSERT_EQ(Mensaje(v).toStdString(), AvisoExiste);
      EXPECT_EQ(Linea1De(c.archivo), raro);
      Pulsa(v, "Pic_Guardar");
    });
    EXPECT_FALSE(guardar.sigueAbierta);
    EXPECT_EQ(Linea1De(c.archivo), Linea1());
    if (!vecino.empty()) {
      EXPECT_EQ(Lee(carpeta / c.vecino), bytesVecino);
    }
    EXPECT_EQ(Archivos(), archivos);

    // A game that cannot be loaded is named as the list shows it.
    std::ofstream(carpeta / c.archivo, std::ios::binary | std::ios::trunc) << "\"no es una partida\"\r\n";
    juego.cfg.NombreJugador[1] = "Actual";
    ui.mensajes.clear();
    const auto danado = Abre(CarguaCargar, [&](VentanaCargua& v) {
      Clic(v, c.enLaLista);
      Pulsa(v, "Pic_Cargar");
    });
    EXPECT_FALSE(danado.cargado);
    EXPECT_TRUE(danado.sigueAbierta);
    EXPECT_EQ(ui.mensajes.size(), 1u);
    for (const MensajeMostrado& mensaje : ui.mensajes)
      EXPECT_EQ(mensaje.texto, "No se puede cargar el archivo " + c.enLaLista.toStdString() +
                                   ".man. No tiene la forma de tres líneas de una partida "
                                   "guardada.\r\nEl juego actual no ha cambiado.");
    EXPECT_EQ(Linea1(), actual);

    const auto borrar = Abre(CarguaBorrar, [&](VentanaCargua& v) {
      Clic(v, c.enLaLista);
      Pulsa(v, "Pic_Borrar");
      EXPECT_FALSE(Nombres(v).contains(c.enLaLista));
      EXPECT_TRUE(Nombre(v)->text().isEmpty());
    });
    EXPECT_TRUE(borrar.sigueAbierta);
    EXPECT_FALSE(fs::exists(carpeta / c.archivo));
    if (!vecino.empty()) {
      EXPECT_EQ(Linea1De(c.vecino), vecino) << "the neighbour is neither loaded over nor deleted";
      fs::remove(carpeta / c.vecino);
    }
  }

  // A game named in Windows-1252 beside its UTF-8 twin: the list shows both
  // alike, yet each row, saved over, is a file of its own and leaves the
  // other's bytes as they were.
  const std::string gemelos[] = {"Jos\xE9 \xD1o\xF1o.man", "José Ñoño.man"};
  guardaComo("Raro", gemelos[0]);
  guardaComo("Vecino", gemelos[1]);
  std::vector<std::string> escritos;
  for (const int fila : {0, 1}) {
    SCOPED_TRACE(fila);
    const std::string antes[] = {Lee(carpeta / gemelos[0]), Lee(carpeta / gemelos[1])};
    juego.cfg.NombreJugador[1] = fila == 0 ? "Uno" : "Dos";
    const auto guardar = Abre(CarguaGuardar, [&](VentanaCargua& v) {
      const auto filas = Lista(v)->findItems(QStringLiteral("José Ñoño"), Qt::MatchExactly);
      ASSERT_EQ(filas.size(), 2);
      ClicEn(v, filas[fila]);
      Pulsa(v, "Pic_Guardar");
      ASSERT_EQ(Mensaje(v).toStdString(), AvisoExiste);
      Pulsa(v, "Pic_Guardar");
    });
    EXPECT_FALSE(guardar.sigueAbierta);
    for (int g = 0; g < 2; ++g)
      if (Lee(carpeta / gemelos[g]) != antes[g]) escritos.push_back(gemelos[g]);
    ASSERT_EQ(escritos.size(), static_cast<std::size_t>(fila + 1)) << "one twin written each time";
    EXPECT_EQ(Linea1De(escritos.back()), Linea1());
  }
  EXPECT_NE(escritos[0], escritos[1]) << "each row is its own file";
  for (const std::string& gemelo : gemelos) fs::remove(carpeta / gemelo);

  // Typed, a name with a blank before it is trimmed, and one with a sign
  // the rule refuses is not saved.
  guardaComo("Raro", " inicio blanco.man");
  juego.cfg.NombreJugador[1] = "Actual";
  Guarda(QStringLiteral(" inicio blanco"));
  EXPECT_EQ(Linea1De("inicio blanco.man"), Linea1());
  EXPECT_NE(Linea1De(" inicio blanco.man"), Linea1());
  for (const char* nombre : {" inicio*blanco", "jugada?"}) {
    SCOPED_TRACE(nombre);
    Cuadro cuadro;
    const auto guardar = Abre(CarguaGuardar, [&](VentanaCargua& v) {
      Escribe(v, QString::fromUtf8(nombre));
      ContestaCuadro(cuadro);
      Pulsa(v, "Pic_Guardar");
    });
    EXPECT_TRUE(guardar.sigueAbierta);
    EXPECT_EQ(cuadro.titulo, "Nombre no válido");
  }
  EXPECT_EQ(Archivos(),
            (std::vector<std::string>{" inicio blanco.man", ArchivoPrevioCarga, "inicio blanco.man"}));
}

TEST_F(VentanaCargua_, NombresQueSalenDeLaCarpetaSeRechazan) {
  // A saved game beside the data folder, which a name could reach.
  fs::create_directories(carpeta / "dentro");
  juego.RutaDatos = (carpeta / "dentro").string() + "/";
  Guarda("Propia");
  std::ofstream(carpeta / "fuera.man", std::ios::binary) << Lee(carpeta / "dentro" / "Propia.man");
  fs::create_directories(carpeta / "dentro" / "sub");
  const std::string actual = Linea1();

  for (const char* nombre : {"../fuera", "..", "sub/x", "..\\fuera", "a\\b"}) {
    SCOPED_TRACE(nombre);
    Cuadro cuadro;
    const auto guardar = Abre(CarguaGuardar, [&](VentanaCargua& v) {
      Escribe(v, QString::fromUtf8(nombre));
      ContestaCuadro(cuadro);
      QTest::keyClick(Nombre(v), Qt::Key_Return);
    });
    EXPECT_TRUE(guardar.sigueAbierta);
    EXPECT_EQ(cuadro.veces, 1);
    EXPECT_EQ(cuadro.titulo, "Nombre no válido");
    EXPECT_FALSE(cuadro.texto.empty());

    for (const int16_t modo : {CarguaCargar, CarguaBorrar}) {
      const auto r = Abre(modo, [&](VentanaCargua& v) {
        Escribe(v, QString::fromUtf8(nombre));
        QTest::keyClick(Nombre(v), Qt::Key_Return);
        Pulsa(v, modo == CarguaCargar ? "Pic_Cargar" : "Pic_Borrar");
      });
      EXPECT_TRUE(r.sigueAbierta);
      EXPECT_FALSE(r.cargado);
    }
  }
  EXPECT_TRUE(fs::exists(carpeta / "fuera.man"));
  EXPECT_EQ(Lee(carpeta / "fuera.man"), Lee(carpeta / "dentro" / "Propia.man"));
  EXPECT_TRUE(fs::is_empty(carpeta / "dentro" / "sub"));
  EXPECT_EQ(Linea1(), actual);
  EXPECT_EQ(ui.Cuenta("RestauraMesa"), 0);
}

TEST_F(VentanaCargua_, UnGuardadoFallidoLoDiceYNoCierra) {
  // The data folder becomes a plain file, in which nothing can be written,
  // between the warning and the second Guardar on a game picked in the
  // list: the box names the game as the list shows it.
  const auto carpetaEnArchivo = [&] {
    fs::remove_all(carpeta);
    std::ofstream(carpeta, std::ios::binary) << "no soy una carpeta";
  };
  Guarda("Propia");
  fs::rename(carpeta / "Propia.man", carpeta / " solo.man");
  Cuadro elegido;
  const auto sobreElegido = Abre(CarguaGuardar, [&](VentanaCargua& v) {
    Clic(v, " solo");
    Pulsa(v, "Pic_Guardar");
    ASSERT_EQ(Mensaje(v).toStdString(), AvisoExiste);
    carpetaEnArchivo();
    ContestaCuadro(elegido);
    Pulsa(v, "Pic_Guardar");
  });
  EXPECT_TRUE(sobreElegido.sigueAbierta);
  EXPECT_EQ(elegido.veces, 1);
  EXPECT_EQ(elegido.texto, "No se ha podido guardar el juego  solo. El juego no está guardado.");

  // A typed name, with the data folder a plain file from the start.
  carpetaEnArchivo();
  Cuadro cuadro;
  const auto r = Abre(CarguaGuardar, [&](VentanaCargua& v) {
    Escribe(v, "Nueva");
    ContestaCuadro(cuadro);
    Pulsa(v, "Pic_Guardar");
    EXPECT_TRUE(v.isVisible());
  });
  EXPECT_TRUE(r.sigueAbierta) << "a failed save is never taken for a saved game";
  EXPECT_EQ(cuadro.veces, 1);
  EXPECT_EQ(cuadro.titulo, "Guardar el juego actual");
  EXPECT_NE(cuadro.texto.find("no está guardado"), std::string::npos) << cuadro.texto;
  EXPECT_TRUE(fs::is_regular_file(carpeta));
}

// A game saved in the middle of a hand of a real match comes back with its
// hands and moves, after the match has gone on to its end.
class CarguaEnUnaMano : public MesaPartida {};

TEST_F(CarguaEnUnaMano, LaManoGuardadaVuelveIgual) {
  std::string guardada;
  Partida enMano;
  ui.accionPorDefecto = [&] {
    if (guardada.empty() && p.ManoEnCurso && p.NumJugada == 6) {
      CodificaSituacion(juego);
      guardada = juego.situacion.LineaSituacion;
      enMano = p;
      const auto r = AbreYHaz(juego, CarguaGuardar, [](VentanaCargua& v) {
        Escribe(v, "Mitad");
        Pulsa(v, "Pic_Guardar");
      });
      EXPECT_FALSE(r.sigueAbierta);
    }
    AccionHabitual();
  };
  c.Sonido = Falso;
  c.TantosPartida = 5;
  ComienzaPartida(juego);
  ASSERT_FALSE(guardada.empty());
  ASSERT_FALSE(p.PartidaEnCurso);
  ui.accionPorDefecto = nullptr;

  const auto r = AbreYHaz(juego, CarguaCargar, [](VentanaCargua& v) {
    Escribe(v, "Mitad");
    QTest::keyClick(Nombre(v), Qt::Key_Return);
  });
  EXPECT_TRUE(r.cargado);
  CodificaSituacion(juego);
  EXPECT_EQ(juego.situacion.LineaSituacion, guardada);
  EXPECT_TRUE(p.ManoEnCurso);
  EXPECT_EQ(p.NumJugada, 6);
  EXPECT_EQ(p.FichasJugador, enMano.FichasJugador);
  EXPECT_EQ(p.HuecosMano, enMano.HuecosMano);
  EXPECT_EQ(p.Extremos, enMano.Extremos);
  for (int m = 1; m < 6; ++m) {
    Jugada esperada = enMano.Jugadas[m];
    esperada[28] = 0;
    EXPECT_EQ(p.Jugadas[m], esperada) << "jugada " << m;
  }
}

}  // namespace
}  // namespace quirvano::prueba
