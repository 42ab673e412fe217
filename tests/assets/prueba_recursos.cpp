// The generated resources: what the drawing and sound code relies on.

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QTransform>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <set>
#include <string>
#include <vector>

#include "catalogo_recursos.h"

namespace {

using namespace quirvano::recursos;

QString Ruta(std::string_view ruta) {
  return QString::fromUtf8(ruta.data(), static_cast<qsizetype>(ruta.size()));
}

QImage Carga(std::string_view ruta) {
  return QImage(Ruta(ruta)).convertToFormat(QImage::Format_ARGB32);
}

QImage CargaHoja(std::string_view nombre) {
  for (const Hoja& hoja : Hojas) {
    if (hoja.Nombre == nombre) {
      return Carga(hoja.Ruta);
    }
  }
  ADD_FAILURE() << "no sheet " << nombre;
  return {};
}

constexpr QRgb Blanco = 0xFFFFFFFF;
constexpr QRgb Negro = 0xFF000000;

bool EsNegro(QRgb pixel) { return (pixel & 0xFFFFFF) == 0; }

// Pixels of colour reachable from the start, also diagonally (the stricter
// of the two ways a flood fill can spread).
std::set<std::pair<int, int>> Inunda(const QImage& imagen, QPoint inicio, QRgb color) {
  std::set<std::pair<int, int>> vistos;
  std::deque<QPoint> pendientes{inicio};
  while (!pendientes.empty()) {
    const QPoint punto = pendientes.front();
    pendientes.pop_front();
    if (!imagen.valid(punto) || imagen.pixel(punto) != color ||
        !vistos.insert({punto.x(), punto.y()}).second) {
      continue;
    }
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        if (dx != 0 || dy != 0) {
          pendientes.push_back(punto + QPoint(dx, dy));
        }
      }
    }
  }
  return vistos;
}

TEST(Recursos, CadaRecursoCargaConSuTamanoExacto) {
  for (const Hoja& hoja : Hojas) {
    const QImage imagen = Carga(hoja.Ruta);
    ASSERT_FALSE(imagen.isNull()) << hoja.Ruta;
    EXPECT_EQ(imagen.size(), QSize(hoja.Ancho, hoja.Alto)) << hoja.Ruta;
  }
  EXPECT_EQ(Carga(RutaIcono).size(), QSize(LadoIcono, LadoIcono));
  for (const CursorMano& cursor : Cursores) {
    EXPECT_EQ(Carga(cursor.Ruta).size(), QSize(LadoCursor, LadoCursor)) << cursor.Ruta;
  }
  for (const Sonido& sonido : Sonidos) {
    EXPECT_TRUE(QFile::exists(Ruta(sonido.Ruta))) << sonido.Ruta;
  }
}

struct CeldaConMascara {
  const char* Hoja;
  QPoint Dibujo;
  QPoint Mascara;
  QSize Tamano;
};

const CeldaConMascara CeldasConMascara[] = {
  {"Pic_Dibujos", {0, 0}, {0, 80}, {44, 77}},     {"Pic_Dibujos", {44, 0}, {44, 80}, {44, 77}},
  {"Pic_Dibujos", {88, 0}, {88, 80}, {44, 77}},   {"Pic_Dibujos", {132, 0}, {132, 80}, {44, 77}},
  {"Pic_Dibujos", {176, 0}, {176, 80}, {44, 77}}, {"Pic_Dibujos", {220, 0}, {220, 80}, {44, 77}},
  {"Pic_Dibujos", {264, 0}, {264, 80}, {44, 77}}, {"Pic_Dibujos", {310, 0}, {310, 80}, {40, 77}},
  {"Pic_Dibujos", {352, 0}, {352, 80}, {40, 77}}, {"Pic_Dibujos", {395, 0}, {395, 80}, {77, 40}},
  {"Pic_Dibujos", {474, 0}, {474, 80}, {77, 40}}, {"Pic_Dibujos", {395, 41}, {476, 41}, {17, 38}},
  {"Pic_Dibujos", {414, 41}, {495, 41}, {36, 17}}, {"Pic_Dibujos", {414, 62}, {495, 62}, {36, 17}},
  {"Pic_Dibujos", {452, 41}, {533, 41}, {17, 38}}, {"Pic_BmpVario", {102, 0}, {102, 32}, {32, 32}},
  {"Pic_BmpVario", {134, 0}, {134, 32}, {32, 32}}, {"Pic_BmpVario", {166, 0}, {166, 32}, {32, 32}},
  {"Pic_BmpVario", {198, 0}, {198, 32}, {32, 32}}, {"Pic_BmpVario", {230, 0}, {230, 32}, {32, 32}},
  {"Pic_BmpVario", {263, 0}, {263, 32}, {32, 32}}, {"Pic_BmpVario", {296, 0}, {296, 32}, {32, 32}},
};

// AND with the mask and XOR with the picture must paint the shape and leave
// the rest alone: the mask is black exactly where the picture is not black.
TEST(Recursos, CadaMascaraEsElComplementoExactoDeSuDibujo) {
  for (const CeldaConMascara& celda : CeldasConMascara) {
    const QImage hoja = CargaHoja(celda.Hoja);
    int forma = 0;
    for (int y = 0; y < celda.Tamano.height(); ++y) {
      for (int x = 0; x < celda.Tamano.width(); ++x) {
        const QRgb mascara = hoja.pixel(celda.Mascara + QPoint(x, y));
        const QRgb dibujo = hoja.pixel(celda.Dibujo + QPoint(x, y));
        ASSERT_TRUE(mascara == Blanco || mascara == Negro)
            << celda.Hoja << " mask at " << celda.Mascara.x() + x << "," << celda.Mascara.y() + y;
        ASSERT_EQ(mascara == Negro, !EsNegro(dibujo))
            << celda.Hoja << " picture at " << celda.Dibujo.x() + x << "," << celda.Dibujo.y() + y;
        forma += mascara == Negro;
      }
    }
    // A sprite fills a fair part of its cell; an empty shape draws nothing.
    EXPECT_GT(forma, celda.Tamano.width() * celda.Tamano.height() / 3)
        << celda.Hoja << " at " << celda.Dibujo.x() << "," << celda.Dibujo.y();
  }
}

struct CaraFicha {
  const char* Hoja;
  QRect Celda;
  QPoint Mitades[2];  // top-left corners of the halves, inside the cell
  int Paso;           // size of a half along the tile
  int Margen;         // where the colour fill and the pips start inside a half
};

const CaraFicha Caras[] = {
  {"Pic_Dibujos", {0, 0, 44, 77}, {{4, 4}, {4, 41}}, 37, 3},
  {"Pic_Dibujos", {44, 0, 44, 77}, {{4, 4}, {4, 41}}, 37, 3},
  {"Pic_Dibujos", {88, 0, 44, 77}, {{4, 4}, {4, 41}}, 37, 3},
  {"Pic_Dibujos", {132, 0, 44, 77}, {{4, 4}, {4, 41}}, 37, 3},
  {"Pic_Dibujos", {176, 0, 44, 77}, {{4, 4}, {4, 41}}, 37, 3},
  {"Pic_Dibujos", {220, 0, 44, 77}, {{4, 4}, {4, 41}}, 37, 3},
  {"Pic_Dibujos", {264, 0, 44, 77}, {{4, 4}, {4, 41}}, 37, 3},
  {"Pic_Dibujos", {310, 0, 40, 77}, {{0, 0}, {0, 37}}, 37, 3},
  {"Pic_Dibujos", {352, 0, 40, 77}, {{4, 0}, {4, 37}}, 37, 3},
  {"Pic_Dibujos", {395, 0, 77, 40}, {{0, 0}, {37, 0}}, 37, 3},
  {"Pic_Dibujos", {474, 0, 77, 40}, {{4, 0}, {41, 0}}, 37, 3},
  {"Pic_Puntitos", {97, 0, 42, 21}, {{1, 0}, {22, 0}}, 21, 2},
  {"Pic_Puntitos", {97, 22, 42, 21}, {{0, 0}, {21, 0}}, 21, 2},
  {"Pic_Puntitos", {140, 0, 20, 42}, {{0, 0}, {0, 21}}, 21, 2},
};

// The colour mode fills each half from a point inside it: the white of a
// half must be one closed region that holds the pip pattern and reaches
// neither the other half nor the edge of the tile.
TEST(Recursos, CadaMitadDeFichaEsBlancaYCerrada) {
  for (const CaraFicha& cara : Caras) {
    const QImage ficha = CargaHoja(cara.Hoja).copy(cara.Celda);
    const int patron = cara.Paso == 37 ? 30 : 16;
    for (const QPoint& mitad : cara.Mitades) {
      const QRect caja = QRect(mitad, QSize(cara.Paso, cara.Paso)).intersected(ficha.rect());
      const auto relleno = Inunda(ficha, mitad + QPoint(cara.Margen, cara.Margen), Blanco);
      int blancosEnCaja = 0;
      for (int y = caja.top(); y <= caja.bottom(); ++y) {
        for (int x = caja.left(); x <= caja.right(); ++x) {
          blancosEnCaja += ficha.pixel(x, y) == Blanco;
        }
      }
      SCOPED_TRACE(std::string(cara.Hoja) + " cell x " + std::to_string(cara.Celda.x()) +
                   " y " + std::to_string(cara.Celda.y()) + ", half " +
                   std::to_string(mitad.x()) + "," + std::to_string(mitad.y()));
      for (const auto& [x, y] : relleno) {
        ASSERT_TRUE(caja.contains(x, y)) << "fill leaks to " << x << "," << y;
        ASSERT_TRUE(x > 0 && y > 0 && x < ficha.width() - 1 && y < ficha.height() - 1)
            << "fill reaches the edge at " << x << "," << y;
      }
      EXPECT_EQ(static_cast<int>(relleno.size()), blancosEnCaja);
      // The whole pip pattern lies on white.
      for (int y = 0; y < patron; ++y) {
        for (int x = 0; x < patron; ++x) {
          const QPoint punto = mitad + QPoint(cara.Margen + x, cara.Margen + y);
          ASSERT_EQ(ficha.pixel(punto), Blanco) << "under the pips at " << punto.x() << ","
                                                << punto.y();
        }
      }
    }
  }
}

// Black pips on white, no grey: the patterns are copied at 1:1 and the
// colour fill starts at their top left pixel.
TEST(Recursos, PuntosNitidosConSuNumeroDePipsYGiradosUnCuarto) {
  struct Patrones {
    const char* Hoja;
    int Lado;
    int Paso;
    int FilaGirada;
  };
  for (const Patrones& patrones :
       {Patrones{"Pic_PunNeg", 30, 30, 30}, Patrones{"Pic_Puntitos", 16, 16, 17}}) {
    const QImage hoja = CargaHoja(patrones.Hoja);
    for (int valor = 1; valor <= 6; ++valor) {
      const int x = patrones.Paso * (valor - 1);
      const QImage tumbado = hoja.copy(x, 0, patrones.Lado, patrones.Lado);
      const QImage derecho = hoja.copy(x, patrones.FilaGirada, patrones.Lado, patrones.Lado);
      SCOPED_TRACE(std::string(patrones.Hoja) + " value " + std::to_string(valor));
      for (const QImage& patron : {tumbado, derecho}) {
        QImage resto = patron;
        int pips = 0;
        for (int py = 0; py < patron.height(); ++py) {
          for (int px = 0; px < patron.width(); ++px) {
            const QRgb pixel = patron.pixel(px, py);
            ASSERT_TRUE(pixel == Blanco || pixel == Negro) << px << "," << py;
            const bool orilla = px == 0 || py == 0 || px == patron.width() - 1 ||
                                py == patron.height() - 1;
            ASSERT_FALSE(orilla && pixel == Negro) << "pip on the edge at " << px << "," << py;
            if (resto.pixel(px, py) == Negro) {
              ++pips;
              for (const auto& [cx, cy] : Inunda(resto, {px, py}, Negro)) {
                resto.setPixel(cx, cy, Blanco);
              }
            }
          }
        }
        EXPECT_EQ(pips, valor);
      }
      EXPECT_EQ(derecho, tumbado.transformed(QTransform().rotate(90)));
    }
  }
}

// The game stretches the push button by repeating column 127 from x 27.
TEST(Recursos, PulsadorSeEstiraSinCostura) {
  const QImage controles = CargaHoja("Pic_BmpContr");
  for (int y0 : {46, 70}) {
    const QImage cuerpo = controles.copy(127, y0, 1, 23);
    for (int x = 2; x <= 128; ++x) {
      ASSERT_EQ(controles.copy(x, y0, 1, 23), cuerpo) << "face at y " << y0 << ", column " << x;
    }
    EXPECT_NE(controles.copy(130, y0, 1, 23), cuerpo) << "the right end closes the key";
  }
  EXPECT_NE(controles.copy(0, 46, 131, 23), controles.copy(0, 70, 131, 23));
}

// The lit recorder is the same panel with every control lit in place: a
// control is lit by copying its rectangle from 51 pixels to the right.
TEST(Recursos, GrabadoraEncendidaSoloCambiaSusMandos) {
  const QImage vario = CargaHoja("Pic_BmpVario");
  const QRect mandos[] = {{6, 6, 42, 13},  {4, 25, 21, 13},  {25, 25, 21, 13},
                          {4, 41, 21, 13}, {25, 41, 21, 13}, {14, 57, 21, 13}};
  for (int y = 0; y < 75; ++y) {
    for (int x = 0; x < 50; ++x) {
      bool enMando = false;
      for (const QRect& mando : mandos) {
        enMando = enMando || mando.contains(x, y);
      }
      if (!enMando) {
        ASSERT_EQ(vario.pixel(x, y), vario.pixel(x + 51, y)) << x << "," << y;
      }
    }
  }
  for (const QRect& mando : mandos) {
    EXPECT_NE(vario.copy(mando), vario.copy(mando.translated(51, 0)))
        << "control at " << mando.x() << "," << mando.y();
  }
}

// The table picture is laid side by side and one above the other: the step
// across a join must look like any step inside the picture.
TEST(Recursos, MesaSeRepiteSinCosturas) {
  const QImage mesa = CargaHoja("Mesa");
  auto diferencia = [&](QPoint a, QPoint b) {
    const QRgb p = mesa.pixel(a);
    const QRgb q = mesa.pixel(b);
    return std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
           std::abs(qBlue(p) - qBlue(q));
  };
  const int ancho = mesa.width();
  const int alto = mesa.height();
  double costuraVertical = 0;
  double interiorVertical = 0;
  for (int y = 0; y < alto; ++y) {
    costuraVertical += diferencia({ancho - 1, y}, {0, y});
    interiorVertical += diferencia({ancho / 2 - 1, y}, {ancho / 2, y});
  }
  double costuraHorizontal = 0;
  double interiorHorizontal = 0;
  for (int x = 0; x < ancho; ++x) {
    costuraHorizontal += diferencia({x, alto - 1}, {x, 0});
    interiorHorizontal += diferencia({x, alto / 2 - 1}, {x, alto / 2});
  }
  EXPECT_LT(costuraVertical, interiorVertical * 1.5);
  EXPECT_LT(costuraHorizontal, interiorHorizontal * 1.5);
  // A felt, not a flat colour: some texture, all of it green.
  EXPECT_GT(interiorVertical / alto, 1.0);
  const QRgb centro = mesa.pixel(ancho / 2, alto / 2);
  EXPECT_GT(qGreen(centro), qRed(centro));
  EXPECT_GT(qGreen(centro), qBlue(centro));
}

TEST(Recursos, CursoresConTransparenciaYPuntoActivoSobreLaMano) {
  for (const CursorMano& cursor : Cursores) {
    const QImage imagen = Carga(cursor.Ruta);
    SCOPED_TRACE(std::string(cursor.Ruta));
    ASSERT_TRUE(QRect(0, 0, LadoCursor, LadoCursor).contains(cursor.PuntoX, cursor.PuntoY));
    EXPECT_GE(qAlpha(imagen.pixel(cursor.PuntoX, cursor.PuntoY)), 128);
    int transparentes = 0;
    for (int y = 0; y < imagen.height(); ++y) {
      for (int x = 0; x < imagen.width(); ++x) {
        transparentes += qAlpha(imagen.pixel(x, y)) == 0;
      }
    }
    EXPECT_GT(transparentes, LadoCursor * LadoCursor / 4);
  }
  EXPECT_EQ(BuscaCursor(24), nullptr);
}

uint32_t Lee(const QByteArray& datos, int desde, int bytes) {
  uint32_t valor = 0;
  for (int i = bytes - 1; i >= 0; --i) {
    valor = (valor << 8) | static_cast<uint8_t>(datos[desde + i]);
  }
  return valor;
}

// QSoundEffect plays only PCM WAVE; the synchronous sounds hold the game
// for as long as they last, so the lengths are the catalogue's.
TEST(Recursos, SonidosPcmMonoDeLaDuracionExacta) {
  for (const Sonido& sonido : Sonidos) {
    QFile archivo(Ruta(sonido.Ruta));
    ASSERT_TRUE(archivo.open(QIODevice::ReadOnly)) << sonido.Ruta;
    const QByteArray datos = archivo.readAll();
    SCOPED_TRACE(std::string(sonido.Ruta));
    ASSERT_GE(datos.size(), 44);
    ASSERT_EQ(datos.left(4), "RIFF");
    ASSERT_EQ(datos.mid(8, 8), "WAVEfmt ");
    EXPECT_EQ(Lee(datos, 4, 4), static_cast<uint32_t>(datos.size() - 8));
    EXPECT_EQ(Lee(datos, 20, 2), 1u) << "PCM";
    EXPECT_EQ(Lee(datos, 22, 2), 1u) << "mono";
    EXPECT_EQ(Lee(datos, 24, 4), static_cast<uint32_t>(FrecuenciaMuestreo));
    EXPECT_EQ(Lee(datos, 32, 2), 2u);
    EXPECT_EQ(Lee(datos, 34, 2), 16u);
    ASSERT_EQ(datos.mid(36, 4), "data");
    const uint32_t bytes = Lee(datos, 40, 4);
    ASSERT_EQ(bytes, static_cast<uint32_t>(datos.size() - 44));
    const double muestras = bytes / 2.0;
    EXPECT_NEAR(muestras, sonido.Milisegundos * FrecuenciaMuestreo / 1000.0, 1.0);
    // Audible, not clipped, and closed without a click at either end.
    int pico = 0;
    for (int i = 44; i + 1 < datos.size(); i += 2) {
      pico = std::max(pico, std::abs(static_cast<int16_t>(Lee(datos, i, 2))));
    }
    EXPECT_GT(pico, 8000);
    EXPECT_LT(pico, 32767);
    EXPECT_LT(std::abs(static_cast<int16_t>(Lee(datos, 44, 2))), 200);
    EXPECT_LT(std::abs(static_cast<int16_t>(Lee(datos, datos.size() - 2, 2))), 200);
  }
  EXPECT_EQ(BuscaSonido(8), nullptr);
  EXPECT_EQ(BuscaSonido(13), nullptr);
}

}  // namespace
