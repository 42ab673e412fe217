#include "engine/arranque.h"

#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/bucle_partida.h"
#include "platform/archivo_atomico.h"
#include "records/historial.h"
#include "render/geometria_cadena.h"
#include "state/archivos_estado.h"
#include "state/carpeta_datos.h"
#include "state/valores_iniciales.h"

namespace quirvano {

namespace {

namespace fs = std::filesystem;

bool EsArchivoDelJuego(const std::string& archivo) {
  for (const char* nombre :
       {ArchivoConfiguracion, ArchivoReanudacionRed, ArchivoPrevioRed, ArchivoPrevioCarga, ArchivoHistorico})
    if (archivo == nombre) return true;
  // Only games saved under a name the game gives: a temporary file of any
  // other name is the user's.
  const std::string nombre = NombreJuegoGuardado(archivo);
  std::string motivo;
  return !nombre.empty() && NombreJuegoValido(nombre, motivo);
}

// A write killed between its temporary file and the rename leaves that file
// in the data folder for ever, one more with every kill. Only the temporary
// files of the game's own files go: anything else there is the user's.
void BorraTemporalesAbandonados(const Juego& juego) {
  std::vector<fs::path> abandonados;
  std::error_code error;
  for (fs::directory_iterator it(juego.RutaDatos, error), fin; !error && it != fin; it.increment(error)) {
    std::error_code tipo;
    if (it->symlink_status(tipo).type() != fs::file_type::regular) continue;
    const std::string archivo = ArchivoDelTemporal(it->path().filename().string());
    if (!archivo.empty() && EsArchivoDelJuego(archivo)) abandonados.push_back(it->path());
  }
  for (const auto& ruta : abandonados) fs::remove(ruta, error);
  // The files the user keeps elsewhere behind links leave theirs there.
  for (const char* nombre : {ArchivoConfiguracion, ArchivoHistorico}) {
    const CadenaEnlaces cadena = SigueEnlaces(juego.RutaDatos + nombre);
    if (cadena.enlace && cadena.fallo == FalloEnlace::Ninguno) BorraTemporalesDe(cadena.destino);
  }
}

std::string TresCifras(int n) {
  char texto[16];
  std::snprintf(texto, sizeof texto, "%3d", n);
  return texto;
}

// Returns false when the user refuses to go on with a small screen.
bool CompruebaPantalla(Juego& juego) {
  const int ancho = juego.ui->AnchoPantallaSistema();
  const int alto = juego.ui->AltoPantallaSistema();
  if (ancho >= 800) return true;
  juego.disp.AnchoMesa = 640;
  juego.disp.AltoMesa = 480;
  juego.RespuestaMensaje =
      juego.ui->MuestraMensaje("Resolución de pantalla", TextoResolucion(ancho, alto), 6, 2, 1040);
  if (juego.RespuestaMensaje == 0) return false;

  const std::string titulo = "Cambio de resolución de pantalla";
  switch (juego.ui->CambiaResolucion800x600()) {
    case ResultadoCambioPantalla::Exito:
      juego.disp.AnchoPantalla = 800;
      juego.disp.AltoMesa = 600;
      juego.ui->MuestraMensaje(titulo, "Se ha cambiado con éxito la resolución de la pantalla a 800x600.",
                               2, 1, 0);
      break;
    case ResultadoCambioPantalla::ReinicioNecesario:
      juego.ui->MuestraMensaje(titulo, "Necesita reiniciar el equipo para que los cambios tengan efecto.",
                               2, 1, 0);
      break;
    case ResultadoCambioPantalla::Fallo:
      juego.ui->MuestraMensaje(titulo, "No se puede cambiar la resolución de la pantalla.", 2, 1, 0);
      break;
    case ResultadoCambioPantalla::NoAplicado:
      juego.ui->MuestraMensaje(titulo,
                               "No se ha podido realizar el cambio de resolución de la pantalla. "
                               "Inténtelo de forma manual.",
                               2, 1, 0);
      break;
  }
  return true;
}

}  // namespace

std::string TextoResolucion(int ancho, int alto) {
  return "Este  programa  se  ha  diseñado  para  funcionar  con  una resolución mínima de pantalla "
         "de 800x600 con profundidad de color de 16 bits o superior.  La resolución seleccionada "
         "actualmente es de (" +
         TresCifras(ancho) + "x" + TresCifras(alto) +
         ").  Pulse  Aceptar  para cambiar  la  resolución  de  la  pantalla  a  800x600  o  Cancelar  "
         "para abandonar el programa.";
}

bool Main(Juego& juego) {
  auto& ui = *juego.ui;
  ui.MuestraCareta();
  // Unseeded, every session would draw the same numbers, the first network
  // match's number among them.
  juego.azar.SiembraConHora(juego.reloj->SegundosDelDia());
  juego.RutaDatos = ConSeparadorFinal(juego.CarpetaPrograma);
  CompruebaEscritura(juego);
  // Two copies on one folder would each write their own state over what the
  // other kept: the second one says so and ends before it writes anything
  // there, even the clean-up of temporary files that the first may be using.
  if (ui.RetieneCarpetaDatos(juego.RutaDatos) == EstadoRetencion::OtraCopia) {
    juego.RespuestaMensaje = ui.MuestraMensaje(
        "QUIRVANO ya está en marcha",
        "QUIRVANO ya está abierto en otra ventana con la misma carpeta de datos. Para no perder la "
        "partida ni los ajustes que esa ventana guarda, esta copia se cierra sin tocar sus archivos. "
        "Siga jugando en la ventana que ya está abierta.",
        4, 1, 0);
    return false;
  }
  LlevaArchivosDelPrograma(juego);
  if (!CompruebaPantalla(juego)) return false;

  juego.partida.PartidaEnCurso = Falso;
  BorraTemporalesAbandonados(juego);
  CargaConfiguracion(juego);

  ui.CargaMesa();
  InicializaTablas(juego);
  ui.DisponeMesa();
  ui.DisponeAnalisis();
  ui.PreparaFondoMesa();
  ui.DibujaMarcador();
  ui.CierraCareta();
  ui.MuestraMesa();

  juego.RespuestaMensaje = ui.MuestraMensaje(
      "QUIRVANO 3.4",
      "Si   desea   consultar   una   descripción   general   de   este programa  para  conocer  "
      "rápidamente  su  funcionamiento, pulse el botón de Ayuda.",
      3, 1, 1020);
  juego.CursorActual = 0;
  if (ui.PuntosPorPulgada() > 96) {
    juego.RespuestaMensaje = ui.MuestraMensaje(
        "Tamaño de letra",
        "QUIRVANO está preparado para funcionar con el tamaño de letra normal, es decir de 96 puntos "
        "por pulgada. Su ordenador está utilizando actualmente un tamaño de letra grande que va a "
        "producir un deficiente funcionamiento de este programa. Para obtener un perfecto "
        "rendimiento de QUIRVANO debe modificar la configuración de su pantalla y cambiarla a "
        "tamaño de letra pequeño.",
        12, 1, 0);
  }

  // A hand left half played when the program last ended goes on where it stopped.
  if (juego.partida.ManoEnCurso != Falso) {
    AjustaCadenaAMesa(juego);
    ui.RestauraMesa();
    juego.azar.SiembraConHora(juego.reloj->SegundosDelDia());
    juego.RespuestaMensaje = ui.MuestraMensaje(
        "Continuar la partida anterior",
        "Continua el desarrollo de la partida que no finalizó en la sesión anterior.", 2, 1, 0);
    RetrocedeTurno(juego);
    if (juego.partida.PartidaEnCurso != Falso) JuegaPartida(juego);
  } else if (juego.partida.PartidaEnCurso != Falso) {
    // The program ended between two hands: the match and its scores were
    // kept, and it goes on with a deal.
    juego.azar.SiembraConHora(juego.reloj->SegundosDelDia());
    juego.RespuestaMensaje = ui.MuestraMensaje(
        "Continuar la partida anterior",
        "Continua el desarrollo de la partida que no finalizó en la sesión anterior.", 2, 1, 0);
    ReanudaPartidaSinMano(juego);
  }
  return true;
}

}  // namespace quirvano
