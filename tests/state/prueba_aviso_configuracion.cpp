// The box that tells of a damaged settings file holds its whole text in the
// lines it asks for.

#include <gtest/gtest.h>

#include <unistd.h>

#include <QLabel>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "juego.h"
#include "state/archivos_estado.h"
#include "state/valores_iniciales.h"
#include "support/interfaz_grabadora.h"
#include "support/reloj_falso.h"
#include "toolkit/mensajes.h"

namespace quirvano::prueba {
namespace {

namespace fs = std::filesystem;

TEST(AvisoConfiguracion, ElTextoCabeEnSusLineas) {
  const fs::path carpeta = fs::temp_directory_path() / ("quirvano_aviso_" + std::to_string(::getpid()));
  fs::remove_all(carpeta);
  fs::create_directories(carpeta);
  InterfazGrabadora ui;
  RelojFalso reloj;
  Juego juego{ui, reloj};
  AsignaValoresIniciales(juego);
  juego.RutaDatos = carpeta.string() + "/";
  ASSERT_TRUE(GuardaConfiguracion(juego));
  std::stringstream leido;
  leido << std::ifstream(carpeta / ArchivoConfiguracion, std::ios::binary).rdbuf();
  std::string conPartidaRota = leido.str();
  conPartidaRota.replace(193, 2, "-1");  // a match in progress that has no hand at all
  const std::string cortado = leido.str().substr(0, 300);

  for (const std::string& bytes : {conPartidaRota, cortado}) {
    std::ofstream(carpeta / ArchivoConfiguracion, std::ios::binary) << bytes;
    InterfazGrabadora otraUi;
    Juego otro{otraUi, reloj};
    otro.RutaDatos = juego.RutaDatos;
    CargaConfiguracion(otro);
    ASSERT_EQ(otraUi.mensajes.size(), 1u);
    const auto& aviso = otraUi.mensajes[0];
    CuadroMensaje cuadro(otro, nullptr, aviso.titulo, aviso.texto, aviso.lineas, aviso.tipo, aviso.ayuda);
    const QLabel* etiqueta = cuadro.findChild<QLabel*>(QStringLiteral("Tex_Mensaje"));
    ASSERT_NE(etiqueta, nullptr);
    EXPECT_LE(etiqueta->heightForWidth(etiqueta->width()), etiqueta->height()) << aviso.texto;
    // Not more lines than the text needs either.
    EXPECT_GT(etiqueta->heightForWidth(etiqueta->width()), etiqueta->height() - 16) << aviso.texto;
  }
  fs::remove_all(carpeta);
}

}  // namespace
}  // namespace quirvano::prueba
