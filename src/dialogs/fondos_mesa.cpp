#include "dialogs/fondos_mesa.h"

#include <QImageReader>
#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/operaciones_raster.h"
#include "platform/texto_utf8.h"
#include "table/ventana_mesa.h"

namespace quirvano {

namespace {

namespace fs = std::filesystem;

int Redondea(double v) { return static_cast<int>(std::nearbyint(v)); }

void Rechaza(Juego& juego, const std::string& texto) {
  juego.RespuestaMensaje = juego.ui->MuestraMensaje("Fondo de la mesa", texto, 3, 1, 0);
}

// The name as the folder writes it: the player may type it in other case,
// as the game always allowed.
std::string EnLaCarpeta(const fs::path& carpeta, const std::string& nombre) {
  std::error_code error;
  if (fs::exists(carpeta / nombre, error)) return nombre;
  const std::string buscado = EnMinusculas(nombre);
  for (const auto& entrada : fs::directory_iterator(carpeta, error)) {
    const std::string propio = entrada.path().filename().string();
    if (EnMinusculas(propio) == buscado) return propio;
  }
  return nombre;
}

// The picture named, read from the data folder and nowhere else. Null after
// telling the user why it cannot be used.
QImage LeeImagenDeDatos(Juego& juego, const std::string& nombre) {
  if (nombre.find_first_of("/\\") != std::string::npos) {
    Rechaza(juego, "El nombre " + nombre +
                       " no es el de un archivo de la carpeta de datos del juego. Escriba solo el "
                       "nombre de la imagen, sin carpetas.");
    return {};
  }
  std::error_code error;
  const fs::path carpeta = fs::canonical(fs::path(juego.RutaDatos), error);
  const fs::path archivo = error ? fs::path() : fs::canonical(carpeta / EnLaCarpeta(carpeta, nombre), error);
  if (error || !fs::is_regular_file(archivo, error)) {
    Rechaza(juego, "No se encuentra la imagen " + nombre + " en la carpeta de datos del juego.");
    return {};
  }
  // A link in the data folder may not lead out of it.
  if (archivo.parent_path() != carpeta) {
    Rechaza(juego, "La imagen " + nombre + " no está en la carpeta de datos del juego.");
    return {};
  }
  QImageReader lector(QString::fromStdString(archivo.string()));
  lector.setDecideFormatFromContent(true);
  QImage imagen = lector.read();
  if (imagen.isNull()) {
    Rechaza(juego, "El archivo " + nombre +
                       " no es una imagen que el juego pueda cargar. La mesa conserva su fondo.");
    return {};
  }
  return imagen.convertToFormat(QImage::Format_RGB32);
}

}  // namespace

std::vector<QPoint> PosicionesFondo(const Disposicion& d, bool cuatro, int w, int h) {
  if (!cuatro) return {QPoint(Redondea((d.AnchoMesa - w) / 2.0), Redondea((d.AltoMesa - h) / 2.0))};
  const int bx = Redondea((d.CentroMesaX - w) / 2.0);
  const int by = Redondea((d.CentroMesaY - h) / 2.0);
  const int izquierda = Redondea(1.5 * bx), derecha = Redondea(d.CentroMesaX + 0.75 * bx);
  const int arriba = Redondea(1.35 * by), abajo = Redondea(d.CentroMesaY + 0.25 * by);
  return {QPoint(izquierda, arriba), QPoint(derecha, arriba), QPoint(izquierda, abajo),
          QPoint(derecha, abajo)};
}

void CargaFondoMesa(Juego& juego, VentanaMesa* mesa, const std::string& texto) {
  const std::string nombre = Recorta(texto);
  const std::string clase = EnMinusculas(nombre.substr(0, 5));
  if (clase != "qvbg1" && clase != "qvbg4") return;
  const QImage imagen = LeeImagenDeDatos(juego, nombre);
  if (imagen.isNull() || mesa == nullptr) return;
  juego.ui->LimpiaMesa();
  QImage& lienzo = mesa->Lienzo();
  for (const QPoint& en : PosicionesFondo(juego.disp, clase == "qvbg4", imagen.width(), imagen.height()))
    CopiaBits(lienzo, en.x(), en.y(), imagen.width(), imagen.height(), imagen, 0, 0, ModoRaster::Copia);
  QImage& marmol = mesa->Pic_Marmol;
  CopiaBits(marmol, 0, 0, std::min(marmol.width(), lienzo.width()),
            std::min(marmol.height(), lienzo.height()), lienzo, 0, 0, ModoRaster::Copia);
  // The hand being played comes back over the new background: its tiles
  // and its chain may not vanish from the player's sight.
  if (juego.partida.ManoEnCurso) juego.ui->RestauraMesa();
  mesa->Refresca();
}

}  // namespace quirvano
