/*
 * Tests CuadroMensaje, the modal box built by MuestraMensajeQt, through its layout, texts,
 * placement and answers. Layout tests build boxes directly and find children by object name:
 * Tex_Titulo, Tex_Mensaje, Pic_Si, Pic_No, Pic_BotSalir and Pic_BotAyuda. MuestraMensajeQt blocks
 * in a modal loop, so interaction tests first queue an action with AlAbrirse. That action runs on
 * the box once the loop is up. The fixture's vigilante timer fails the test and closes every modal
 * widget after 5000 ms, and the fake clock measures the time spent waiting for sounds.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <functional>

#include "platform/ayuda.h"
#include "platform/panel_imagen.h"
#include "support/interfaz_grabadora.h"
#include "support/reloj_falso.h"
#include "toolkit/mensajes.h"

namespace quirvano {
namespace {

CuadroMensaje* CuadroActivo() {
  // qobject_cast yields null when no modal widget is active or when it is not a CuadroMensaje.
  return qobject_cast<CuadroMensaje*>(QApplication::activeModalWidget());
}

PanelImagen* Boton(CuadroMensaje* cuadro, const char* nombre) {
  // Returns null when the box has no PanelImagen child with that object name.
  return cuadro->findChild<PanelImagen*>(QString::fromLatin1(nombre));
}

// Runs `accion` on the box that will be showing once its modal loop starts.
void AlAbrirse(std::function<void(CuadroMensaje&)> accion) {
  // A zero-delay single shot fires only once an event loop runs, which is inside the modal loop of
  // the box about to open. A nested AlAbrirse therefore targets the next box opened from within
  // this action.
  QTimer::singleShot(0, [accion] {
    CuadroMensaje* cuadro = CuadroActivo();
    if (cuadro == nullptr) {
      ADD_FAILURE() << "no hay ningún cuadro abierto";
      return;
    }
    accion(*cuadro);
  });
}

class Mensajes : public ::testing::Test {
 protected:
  void SetUp() override {
    // A box left open by a failing test closes instead of hanging the run.
    vigilante.setSingleShot(true);
    vigilante.setInterval(5000);
    QObject::connect(&vigilante, &QTimer::timeout, [] {
      ADD_FAILURE() << "un cuadro se quedó abierto";
      while (QWidget* abierto = QApplication::activeModalWidget()) abierto->close();
    });
    vigilante.start();
  }

  prueba::InterfazGrabadora ui;
  prueba::RelojFalso reloj;
  Juego juego{ui, reloj};
  QTimer vigilante;
};

struct CasoGeometria {
  // The first three fields are constructor inputs, the flags say which buttons must be visible,
  // and respuesta is the answer the box starts with.
  int16_t lineas, tipo, ayuda;
  bool si, no, salir, conAyuda;
  int16_t respuesta;
};

TEST_F(Mensajes, GeometriaBotonesYRespuestaInicial) {
  // Type 1 shows only the exit button and starts at -1. Type 2, and the unknown types 999 and 0,
  // show Yes and No and start at 0. A nonzero ayuda adds the help button.
  const CasoGeometria casos[] = {
      {1, 1, 0, false, false, true, false, -1},  {3, 1, 12, false, false, true, true, -1},
      {2, 2, 0, true, true, false, false, 0},    {4, 2, 7, true, true, false, true, 0},
      {1, 999, 0, true, true, false, false, 0},  {0, 0, 0, true, true, false, false, 0},
  };
  for (const auto& c : casos) {
    // Preset to 5 so the test can see that the constructor overwrites RespuestaMensaje.
    juego.RespuestaMensaje = 5;
    CuadroMensaje cuadro(juego, nullptr, "Título", "Texto", c.lineas, c.tipo, c.ayuda);
    SCOPED_TRACE(testing::Message() << "lineas " << c.lineas << " tipo " << c.tipo << " ayuda "
                                    << c.ayuda);
    // Each text line adds 16 pixels. For 3 lines the buttons sit at y 3 * 16 + 69 = 117 and the
    // box is 3 * 16 + 136 = 184 tall.
    const int arriba = c.lineas * 16 + 69;
    EXPECT_EQ(cuadro.size(), QSize(400, c.lineas * 16 + 136));
    const QLabel* titulo = cuadro.findChild<QLabel*>("Tex_Titulo");
    const QLabel* mensaje = cuadro.findChild<QLabel*>("Tex_Mensaje");
    ASSERT_NE(titulo, nullptr);
    ASSERT_NE(mensaje, nullptr);
    EXPECT_EQ(titulo->geometry(), QRect(20, 15, 365, 22));
    EXPECT_EQ(mensaje->geometry(), QRect(20, 50, 365, c.lineas * 16 + 3));
    const struct {
      const char* nombre;
      bool visible;
      int izquierda;
    } botones[] = {{"Pic_Si", c.si, 171},
                   {"Pic_No", c.no, 332},
                   {"Pic_BotSalir", c.salir, 336},
                   {"Pic_BotAyuda", c.conAyuda, 15}};
    for (const auto& b : botones) {
      const PanelImagen* boton = Boton(&cuadro, b.nombre);
      ASSERT_NE(boton, nullptr) << b.nombre;
      EXPECT_EQ(!boton->isHidden(), b.visible) << b.nombre;
      if (b.visible) {
        EXPECT_EQ(boton->geometry(), QRect(b.izquierda, arriba, 48, 48)) << b.nombre;
      }
    }
    EXPECT_EQ(cuadro.Respuesta(), c.respuesta);
    EXPECT_EQ(juego.RespuestaMensaje, c.respuesta);
    EXPECT_EQ(juego.CursorActual, 21);
  }
}

TEST_F(Mensajes, UnaLineaMideCientoCincuentaYDos) {
  CuadroMensaje cuadro(juego, nullptr, "T", "X", 1, 1, 0);
  // The one-line case of the formulas above: 16 + 136 = 152, a 16 + 3 = 19 label and the exit
  // button at 16 + 69 = 85.
  EXPECT_EQ(cuadro.height(), 152);
  EXPECT_EQ(cuadro.findChild<QLabel*>("Tex_Mensaje")->height(), 19);
  EXPECT_EQ(Boton(&cuadro, "Pic_BotSalir")->y(), 85);
}

TEST_F(Mensajes, TextosCarasYAyudasEmergentes) {
  CuadroMensaje cuadro(juego, nullptr, "Guardar partida", "Primera línea\r\nSegunda línea", 2, 2,
                       3);
  EXPECT_EQ(cuadro.findChild<QLabel*>("Tex_Titulo")->text(), QStringLiteral("Guardar partida"));
  // The CR LF pair becomes a single newline in the label.
  EXPECT_EQ(cuadro.findChild<QLabel*>("Tex_Mensaje")->text(),
            QStringLiteral("Primera línea\nSegunda línea"));
  EXPECT_TRUE(cuadro.findChild<QLabel*>("Tex_Mensaje")->wordWrap());
  EXPECT_EQ(Boton(&cuadro, "Pic_Si")->toolTip(), QStringLiteral("Aceptar"));
  EXPECT_EQ(Boton(&cuadro, "Pic_No")->toolTip(), QStringLiteral("Cancelar"));
  EXPECT_EQ(Boton(&cuadro, "Pic_BotSalir")->toolTip(), QStringLiteral("Salir"));
  EXPECT_EQ(Boton(&cuadro, "Pic_BotAyuda")->toolTip(), QStringLiteral("Ayuda"));
}

TEST_F(Mensajes, LosTextosSeMuestranTalCual) {
  CuadroMensaje marcado(juego, nullptr, "<b>Ana</b>", "<i>Ana</i>", 1, 1, 0);
  CuadroMensaje llano(juego, nullptr, "Ana", "Ana", 1, 1, 0);
  // The angle brackets are printed, not read as markup.
  for (const char* nombre : {"Tex_Titulo", "Tex_Mensaje"}) {
    const int conMarcas = marcado.findChild<QLabel*>(nombre)->minimumSizeHint().width();
    const int sinMarcas = llano.findChild<QLabel*>(nombre)->minimumSizeHint().width();
    EXPECT_GT(conMarcas, sinMarcas + 20) << nombre;
  }
}

TEST_F(Mensajes, SeCentraEnLaMesaOEnLaPantalla) {
  const struct {
    int16_t anchoMesa, altoMesa, anchoPantalla;
    Flag dialogo;
    QPoint esperado;
    int16_t altoMesaDespues;
  } casos[] = {
      {0, 0, 0, Falso, QPoint(200, 224), 600},     // before the layout: 800 x 600
      {0, 500, 0, Falso, QPoint(200, 174), 500},   // only the width falls back
      {934, 770, 1024, Falso, QPoint(267, 309), 770},
      {934, 770, 1024, Cierto, QPoint(312, 309), 770},  // a settings dialog is open
      {711, 601, 801, Falso, QPoint(156, 224), 601},    // 155.5 and 224.5: halves to even
  };
  // The box goes at ((ancho - 400) / 2, (alto - 152) / 2) of the table. For example, (934 - 400) /
  // 2 = 267 and (770 - 152) / 2 = 309. With a dialog open the width used is the screen's, (1024 -
  // 400) / 2 = 312. A zero table height is replaced by 600 and stored back.
  for (const auto& c : casos) {
    juego.disp.AnchoMesa = c.anchoMesa;
    juego.disp.AltoMesa = c.altoMesa;
    juego.disp.AnchoPantalla = c.anchoPantalla;
    juego.partida.DialogoAbierto = c.dialogo;
    CuadroMensaje cuadro(juego, nullptr, "T", "X", 1, 1, 0);
    EXPECT_EQ(cuadro.pos(), c.esperado) << c.anchoMesa << "x" << c.altoMesa;
    EXPECT_EQ(juego.disp.AltoMesa, c.altoMesaDespues);
  }
}

TEST_F(Mensajes, RespondeAlPulsarLosBotones) {
  const struct {
    int16_t tipo;
    const char* boton;
    int16_t respuesta;
  } casos[] = {{2, "Pic_Si", -1}, {2, "Pic_No", 0}, {1, "Pic_BotSalir", -1}};
  for (const auto& c : casos) {
    // Capturing c by reference holds because the action runs inside MuestraMensajeQt, during the
    // same loop iteration.
    AlAbrirse([&c](CuadroMensaje& cuadro) {
      QTest::mouseClick(Boton(&cuadro, c.boton), Qt::LeftButton);
    });
    const int64_t antes = reloj.Ahora();
    // Yes and exit answer -1 and No answers 0; MuestraMensajeQt returns the same value it writes
    // to RespuestaMensaje.
    EXPECT_EQ(MuestraMensajeQt(juego, nullptr, "T", "X", 1, c.tipo, 0), c.respuesta) << c.boton;
    EXPECT_EQ(juego.RespuestaMensaje, c.respuesta);
    // Sound 9 is played and waited for.
    EXPECT_GE(reloj.Ahora() - antes, 20) << c.boton;
  }
}

TEST_F(Mensajes, CualquierTeclaResponde) {
  const struct {
    int16_t tipo;
    Qt::Key tecla;
    int16_t respuesta;
    bool suena;
  } casos[] = {{2, Qt::Key_Escape, -1, true},
               {2, Qt::Key_N, -1, true},
               {1, Qt::Key_Escape, -1, false},
               {1, Qt::Key_Return, -1, false}};
  for (const auto& c : casos) {
    AlAbrirse([&c](CuadroMensaje& cuadro) { QTest::keyClick(&cuadro, c.tecla); });
    // Set to 21 each time so that the reset to 0 for type 1 is visible.
    juego.CursorActual = 21;
    const int64_t antes = reloj.Ahora();
    EXPECT_EQ(MuestraMensajeQt(juego, nullptr, "T", "X", 1, c.tipo, 0), c.respuesta);
    EXPECT_EQ(reloj.Ahora() - antes >= 20, c.suena) << c.tecla;
    if (c.tipo == 1) {
      EXPECT_EQ(juego.CursorActual, 0);
    }
  }
}

TEST_F(Mensajes, UnaTeclaModificadoraSolaNoCierra) {
  bool seguiaAbierto = false;
  AlAbrirse([&seguiaAbierto](CuadroMensaje& cuadro) {
    // Shift on its own must leave the box open; the No click then ends the loop so the call
    // returns.
    QTest::keyClick(&cuadro, Qt::Key_Shift);
    seguiaAbierto = cuadro.isVisible();
    QTest::mouseClick(Boton(&cuadro, "Pic_No"), Qt::LeftButton);
  });
  EXPECT_EQ(MuestraMensajeQt(juego, nullptr, "T", "X", 1, 2, 0), 0);
  EXPECT_TRUE(seguiaAbierto);
}

TEST_F(Mensajes, UnCuadroSobreOtro) {
  int16_t respuestaInterior = 5;
  // A second box opens with the first as parent while the first is running. The inner exit gives
  // -1, then No on the outer gives 0, and that 0 is what RespuestaMensaje holds at the end. No
  // modal widget may remain afterwards.
  AlAbrirse([&](CuadroMensaje& exterior) {
    AlAbrirse([](CuadroMensaje& interior) {
      QTest::mouseClick(Boton(&interior, "Pic_BotSalir"), Qt::LeftButton);
    });
    respuestaInterior = MuestraMensajeQt(juego, &exterior, "Otro", "Y", 1, 1, 0);
    QTest::mouseClick(Boton(&exterior, "Pic_No"), Qt::LeftButton);
  });
  EXPECT_EQ(MuestraMensajeQt(juego, nullptr, "Uno", "X", 2, 2, 0), 0);
  EXPECT_EQ(respuestaInterior, -1);
  EXPECT_EQ(juego.RespuestaMensaje, 0);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(Mensajes, LaAyudaNoCierraYAvisaQueFaltaElArchivo) {
  QString tituloAviso, textoAviso;
  bool exteriorAbierto = false;
  AlAbrirse([&](CuadroMensaje& exterior) {
    // The help button opens a type 1 notice (no Yes button) titled Ayuda. Its text names
    // QUIRV34.CHM and the topic 31, and the outer box stays open behind it.
    AlAbrirse([&](CuadroMensaje& aviso) {
      tituloAviso = aviso.findChild<QLabel*>("Tex_Titulo")->text();
      textoAviso = aviso.findChild<QLabel*>("Tex_Mensaje")->text();
      EXPECT_TRUE(Boton(&aviso, "Pic_Si")->isHidden());
      QTest::keyClick(&aviso, Qt::Key_Escape);
    });
    QTest::mouseClick(Boton(&exterior, "Pic_BotAyuda"), Qt::LeftButton);
    exteriorAbierto = exterior.isVisible();
    // Only this Yes click ends the outer box, which is why -1 is the result.
    QTest::mouseClick(Boton(&exterior, "Pic_Si"), Qt::LeftButton);
  });
  EXPECT_EQ(MuestraMensajeQt(juego, nullptr, "Pregunta", "¿Seguro?", 1, 2, 31), -1);
  EXPECT_TRUE(exteriorAbierto);
  EXPECT_EQ(tituloAviso, QStringLiteral("Ayuda"));
  EXPECT_TRUE(textoAviso.contains(QStringLiteral("QUIRV34.CHM")));
  EXPECT_TRUE(textoAviso.contains(QStringLiteral("31")));
}

TEST_F(Mensajes, ElAvisoDeAyudaCabeEnSusLineas) {
  // For each topic, the notice text wrapped at the label's width must fit within the label height
  // set from aviso->Lineas.
  for (const int16_t contexto : {0, 1020, 5100}) {
    const auto aviso = AbreAyuda(contexto);
    ASSERT_TRUE(aviso.has_value());
    CuadroMensaje cuadro(juego, nullptr, aviso->Titulo, aviso->Texto, aviso->Lineas, 1, 0);
    const QLabel* etiqueta = cuadro.findChild<QLabel*>("Tex_Mensaje");
    const int alto = etiqueta->heightForWidth(etiqueta->width());
    EXPECT_LE(alto, etiqueta->height()) << "tema " << contexto;
  }
}

}  // namespace
}  // namespace quirvano
