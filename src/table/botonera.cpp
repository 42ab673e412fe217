#include "table/botonera.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstdio>

#include "engine/bucle_partida.h"
#include "engine/pausa.h"
#include "dialogs/ventana_normas.h"
#include "dialogs/ventana_personal.h"
#include "engine/sonidos_cursores.h"
#include "net/conexion_red.h"
#include "state/archivos_estado.h"
#include "records/ventana_estadisticas.h"
#include "records/ventana_marcador.h"
#include "table/grabadora.h"
#include "table/reparto_manual.h"
#include "table/sugerencia.h"
#include "toolkit/cursores.h"
#include "toolkit/hojas.h"
#include "toolkit/mensajes.h"
#include "toolkit/sonidos.h"

namespace quirvano {

namespace {

int16_t Pregunta(Juego& juego, const std::string& titulo, const std::string& texto, int16_t lineas,
                 int16_t tipo, int16_t ayuda = 0) {
  juego.RespuestaMensaje = juego.ui->MuestraMensaje(titulo, texto, lineas, tipo, ayuda);
  return juego.RespuestaMensaje;
}

int16_t ControlDelTurno(const Juego& juego) {
  const int turno = juego.partida.JugadorTurno;
  return turno >= 1 && turno <= 4 ? juego.cfg.ControlJugador[static_cast<std::size_t>(turno)] : 0;
}

// The program ends: every wait of the turn loop is released, so the loop
// unwinds without playing on.
void TerminaPrograma(VentanaMesa& mesa) {
  Juego& juego = mesa.juego();
  auto& p = juego.partida;
  p.PartidaEnCurso = Falso;
  p.ManoEnCurso = Falso;
  p.EsperandoUsuario = Falso;
  p.EsperandoExtremo = Falso;
  p.EligiendoSalida = Falso;
  p.RepartoEnCurso = Falso;
  juego.red.EsperandoRed = Falso;
  mesa.PideSalida();
  mesa.hide();
  QCoreApplication::exit(0);
}

// Each action says whether the bar goes on to the requests the settings
// windows may have left (an action that stops early does not).
bool NuevaPartida(VentanaMesa& mesa) {
  Juego& juego = mesa.juego();
  const auto& cfg = juego.cfg;
  if (cfg.JuegoEnRed && cfg.ModoRed == 2) {
    Pregunta(juego, "Partida en red",
             "Cuando se juega una partida en red en modo  Cliente  no  se puede comenzar una nueva "
             "partida, ya que esta posibilidad sólo la tiene el Administrador de la misma.",
             3, 1, 5100);
    return false;
  }
  juego.RespuestaMensaje = Cierto;
  if (juego.partida.PartidaEnCurso)
    Pregunta(juego, "Abandonar la partida en curso",
             "¿Desea abandonar la partida que está jugando para comenzar una nueva partida?", 2, 2);
  if (!juego.RespuestaMensaje) return true;
  mesa.Pic_Analisis->hide();
  if (cfg.JuegoEnRed && juego.red.salida != nullptr) juego.red.salida->EnviaATodos("QVR3408");
  ComienzaPartida(juego);
  return true;
}

bool Sugerencia(VentanaMesa& mesa) {
  Juego& juego = mesa.juego();
  if (juego.cfg.JuegoEnRed) {
    Pregunta(juego, "Partida en red",
             "Cuando se juega una partida en red no puede utilizar el Tutor de Juego ninguno de los "
             "jugadores.",
             2, 1, 5100);
    return false;
  }
  MuestraSugerencia(mesa);
  return true;
}

// The modal window of a bar button; the chat window opens without holding
// the button up.
void AbreVentanaDeBoton(VentanaMesa& mesa, int indice) {
  Juego& juego = mesa.juego();
  switch (indice) {
    case 2:
      AbrePersonal(juego, &mesa);
      break;
    case 3:
      AbreNormas(juego, &mesa);
      break;
    case 5:
      AbreEstadisticas(juego, &mesa);
      break;
    case 6:
      AbreMarcador(juego, &mesa);
      break;
    case 9:
      juego.ui->MuestraMensajesRed();
      break;
    default:
      break;
  }
}

// The settings windows tell the others that one of them is up.
void AbreAjustes(VentanaMesa& mesa, int indice) {
  auto& p = mesa.juego().partida;
  auto& in = mesa.juego().inter;
  p.DialogoAbierto = Cierto;
  if (indice == 2) in.PersonalAbierto = Cierto;
  AbreVentanaDeBoton(mesa, indice);
  p.DialogoAbierto = Falso;
  in.PersonalAbierto = Falso;
}

// What the settings windows asked for once they closed.
void AtiendePeticiones(Juego& juego) {
  auto& p = juego.partida;
  if (p.PeticionRestaurar) {
    // Taken once: a players window opened inside another button's wait
    // leaves its request to that button too, which would restore the copy
    // again over the match it restored.
    p.PeticionRestaurar = Falso;
    RestauraPrevioRed(juego);
    return;
  }
  if (p.PeticionJuegoRed && juego.cfg.JuegoEnRed) {
    // The set-up asks for the new match or plays the resumed one itself.
    p.PeticionNuevaPartida = Falso;
    ConectaPartidaRed(juego);
  }
  if (p.PeticionNuevaPartida) {
    p.PeticionNuevaPartida = Falso;
    ComienzaPartida(juego);
  }
}

bool Sale(VentanaMesa& mesa, bool desdeEscritorio) {
  Juego& juego = mesa.juego();
  auto& p = juego.partida;
  const std::string titulo = "Salir del programa";
  if (p.EligiendoSalida) {
    Pregunta(juego, titulo,
             "Elija el jugador que va a salir este juego antes de poder abandonar el programa.", 2, 1);
    return false;
  }
  if (p.GrabadoraEncendida && !desdeEscritorio) {
    Pregunta(juego, titulo,
             "Tiene que apagar la Grabadora de jugadas antes de poder abandonar el programa.", 2, 1);
    return false;
  }
  juego.RespuestaMensaje = Cierto;
  // Si to the question below keeps the match for later: the player hears
  // of it if it cannot be kept, whatever was said before in the run.
  const bool pospone = p.PartidaEnCurso && !juego.cfg.JuegoEnRed;
  if (p.PartidaEnCurso) {
    if (juego.cfg.JuegoEnRed)
      Pregunta(juego, titulo, "¿Desea salir del programa y abandonar la partida en red?", 1, 2);
    else
      Pregunta(juego, "Posponer la partida en curso",
               "¿Desea abandonar el programa para continuar en otro momento la partida que está "
               "jugando?",
               2, 2);
  }
  if (!juego.RespuestaMensaje) return true;
  // The match goes on later; the hand that was being dealt by hand is dealt again.
  if (p.RepartoEnCurso) AbandonaRepartoManual(juego);
  // The recorder does not hold in a close from the desktop: the match is
  // kept where it really stands, not at the move on show.
  DejaGrabadoraParaSalir(juego);
  if (pospone)
    GuardaPartidaPospuesta(juego);
  else if (!juego.cfg.JuegoEnRed)
    GuardaConfiguracion(juego);
  CierraRed(juego);
  // Nothing the match writes while it unwinds may replace what was just kept.
  juego.ProgramaTerminado = Cierto;
  BorraArchivoEstado(juego, ArchivoPrevioRed);
  BorraArchivoEstado(juego, ArchivoPrevioCarga);
  TerminaPrograma(mesa);
  return true;
}

void ColoreaFichas(VentanaMesa& mesa) {
  Juego& juego = mesa.juego();
  auto& p = juego.partida;
  mesa.Pic_SelOpciones->hide();
  ReproduceSonido(juego, 0, SonidoBoton);
  juego.cfg.ColorearFichas = juego.cfg.ColorearFichas ? Falso : Cierto;
  const int ultima = std::min<int>(p.NumJugada - 1, static_cast<int>(p.Jugadas.size()) - 1);
  for (int n = 1; n <= ultima; ++n) {
    const int16_t tipo = p.Jugadas[static_cast<std::size_t>(n)][6];
    if (tipo != 8 && tipo != 9) juego.ui->DibujaJugada(static_cast<int16_t>(n));
  }
  juego.ui->DibujaNombres();
  PanelImagen& boton = *mesa.Pic_BotFicCol;
  boton.Copia(0, 0, 24, 24, Hojas().BmpVario, juego.cfg.ColorearFichas ? 301 : 276, 65);
  boton.Refresca();
  mesa.Refresca();
}

}  // namespace

void ConectaBotonera(VentanaMesa& mesa) {
  static constexpr const char* Consejos[] = {
      "",
      " Comenzar una partida ",
      " Personalizar ",
      " Normas de juego ",
      " Tutor de juego ",
      " Estadísticas ",
      " Marcador ",
      " Ayuda de la aplicación ",
      " Salir de la aplicación ",
      " Mensajes en red ",
  };
  for (int i = 1; i <= 9; ++i) {
    PanelImagen* boton = mesa.Pic_Boton[static_cast<std::size_t>(i)];
    boton->setToolTip(QString::fromUtf8(Consejos[i]));
    QObject::connect(boton, &PanelImagen::Movido, &mesa,
                     [&mesa, i](int, int, Qt::MouseButtons, Qt::KeyboardModifiers) {
                       MueveSobreBoton(mesa, i);
                     });
  }
  for (int i = 1; i <= 9; ++i) {
    QObject::connect(mesa.Pic_Boton[static_cast<std::size_t>(i)], &PanelImagen::Pulsado, &mesa,
                     [&mesa, i](int, int, Qt::MouseButton, Qt::KeyboardModifiers) {
                       PulsaBoton(mesa, i);
                     });
  }
  // Leaving the table over the bar: the next move over the table shows its
  // pointer again even when its state did not change.
  QObject::connect(mesa.Pic_Botonera, &PanelImagen::Movido, &mesa,
                   [&mesa](int, int, Qt::MouseButtons, Qt::KeyboardModifiers) {
                     CambiaCursor(mesa.juego(), &mesa, CursorNormal);
                   });
  QObject::connect(mesa.Pic_BotFicCol, &PanelImagen::Pulsado, &mesa,
                   [&mesa](int, int, Qt::MouseButton, Qt::KeyboardModifiers) {
                     ColoreaFichas(mesa);
                   });
  QObject::connect(mesa.Pic_BotContinuar, &PanelImagen::Pulsado, &mesa,
                   [&mesa](int, int, Qt::MouseButton, Qt::KeyboardModifiers) {
                     PulsaContinuar(mesa);
                   });
}

bool BotonDeshabilitado(const Juego& juego, int indice) {
  const auto& p = juego.partida;
  const int turno = p.JugadorTurno;
  const bool turnoValido = turno >= 1 && turno <= 4;
  switch (indice) {
    case 1:
      return p.GrabadoraEncendida;
    case 2:
      return p.GrabadoraEncendida || p.EligiendoSalida;
    case 3:
      return p.GrabadoraEncendida || p.EligiendoSalida || juego.red.EsperandoConexiones;
    case 4:
      return !(ControlDelTurno(juego) == 1 && p.ManoEnCurso && p.EsperandoUsuario &&
               !p.GrabadoraEncendida);
    case 5:
      return !(turnoValido && juego.cfg.FichasVisibles[static_cast<std::size_t>(turno)] != 1 &&
               p.NumJugada != 0);
    case 8:
      return p.PartidaEnCurso && !p.ManoEnCurso;
    default:
      return false;
  }
}

void MueveSobreBoton(VentanaMesa& mesa, int indice) {
  if (indice < 1 || indice > 9) return;
  Juego& juego = mesa.juego();
  auto& cursor = mesa.CursorBoton[static_cast<std::size_t>(indice)];
  PanelImagen* boton = mesa.Pic_Boton[static_cast<std::size_t>(indice)];
  const bool deshabilitado = BotonDeshabilitado(juego, indice);
  if (cursor == CursorProhibido && !deshabilitado) {
    cursor = CursorMano;
    CambiaCursor(juego, boton, CursorMano);
  } else if (deshabilitado && cursor != CursorProhibido) {
    cursor = CursorProhibido;
    CambiaCursor(juego, boton, CursorProhibido);
  }
}

void JuzgaBotonBajoPuntero(VentanaMesa& mesa) {
  for (int i = 1; i <= 9; ++i)
    if (mesa.Pic_Boton[static_cast<std::size_t>(i)]->underMouse()) MueveSobreBoton(mesa, i);
}

namespace {

void Pulsa(VentanaMesa& mesa, int indice, bool desdeEscritorio) {
  if (indice < 1 || indice > 9) return;
  mesa.Pic_SelOpciones->hide();
  // Judged by the present state, not by the pointer the button took at the
  // last move over it: moves made during a busy pause may never arrive, and
  // a refusal would outlast its cause. A press from a key or the desktop
  // comes with the pointer elsewhere, so the table's own pointer stays.
  Juego& juego = mesa.juego();
  const int16_t cursorMesa = juego.CursorActual;
  MueveSobreBoton(mesa, indice);
  juego.CursorActual = cursorMesa;
  if (mesa.CursorBoton[static_cast<std::size_t>(indice)] == CursorProhibido) return;
  ReproduceSonido(juego, 0, SonidoBoton);
  auto& p = juego.partida;
  p.PeticionNuevaPartida = Falso;
  p.PeticionRestaurar = Falso;
  p.PeticionJuegoRed = Falso;
  bool sigue = true;
  switch (indice) {
    case 1:
      sigue = NuevaPartida(mesa);
      break;
    case 2:
    case 3:
      AbreAjustes(mesa, indice);
      break;
    case 4:
      sigue = Sugerencia(mesa);
      break;
    case 7:
      MuestraAyuda(juego, &mesa, 0);
      break;
    case 8:
      sigue = Sale(mesa, desdeEscritorio);
      break;
    default:
      AbreVentanaDeBoton(mesa, indice);
      break;
  }
  if (sigue) AtiendePeticiones(juego);
  // A window over the table may have closed over a resting pointer, and
  // with no match running no wait of the turn loop judges it again.
  JuzgaBotonBajoPuntero(mesa);
}

}  // namespace

void PulsaBoton(VentanaMesa& mesa, int indice) { Pulsa(mesa, indice, false); }

void CierraDesdeEscritorio(VentanaMesa& mesa) { Pulsa(mesa, 8, true); }

void PulsaContinuar(VentanaMesa& mesa) {
  Juego& juego = mesa.juego();
  auto& p = juego.partida;
  mesa.Pic_SelOpciones->hide();
  if (!p.EsperandoUsuario || p.GrabadoraEncendida) return;
  ReproduceSonido(juego, 0, SonidoPulsar);
  MuestraBotonContinuar(juego, 2);
  HacePausa(juego, 420);
  p.EsperandoUsuario = Falso;
  juego.red.EsperandoRed = Falso;
  if (!juego.cfg.PausaEntreJugadas) OcultaBotonContinuar(juego);
  // The move is drawn next, in busy pauses that read no events: a pointer
  // resting on the tutor's button would keep offering a hint it refuses.
  JuzgaBotonBajoPuntero(mesa);
}

void PulsaTecla(VentanaMesa& mesa) {
  const Juego& juego = mesa.juego();
  const int16_t control = ControlDelTurno(juego);
  if (control == 2 || (control == 1 && !juego.cfg.JuegoEnRed) || !juego.partida.ManoEnCurso)
    PulsaContinuar(mesa);
  if (!juego.partida.PartidaEnCurso) PulsaBoton(mesa, 2);
}

}  // namespace quirvano
