#include "engine/salida.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/fichas.h"
#include "engine/sonidos_cursores.h"
#include "net/cola_recibidos.h"
#include "net/conexion_red.h"
#include "platform/texto_utf8.h"
#include "render/geometria_cadena.h"

namespace quirvano {

namespace {

constexpr int16_t AyudaCincoDobles = 2144;
constexpr int16_t AyudaComienzo = 2145;
constexpr const char* TituloCincoDobles = "Jugador con cinco dobles";
constexpr int RegistrosIniciales = 10;

bool Activo(const Juego& juego, int jugador) {
  return jugador >= 1 && jugador <= 4 && juego.cfg.EstadoJugador[jugador] == 1;
}

// In network play, does the work the network handlers left. False when
// that ended the match.
bool SigueTrasPendientesRed(Juego& juego) {
  if (!juego.cfg.JuegoEnRed) return true;
  juego.ui->ProcesaEventosPendientes();
  if (HayPendientesRed(juego)) AtiendePendientesRed(juego);
  return juego.partida.PartidaEnCurso != Falso;
}

// A box of the match: its answer, or none when network play ended the match
// before the box or while it was up. In network play a connection lost
// before the box is dealt with first, and the loss of the administrator
// while it is up waits for it to close: that loss ends the match and may
// restore the situation from before network play, over which nothing of the
// ended match may stay.
std::optional<int16_t> MensajeDePartida(Juego& juego, const std::string& titulo, const std::string& texto,
                                        int16_t lineas, int16_t tipo, int16_t ayuda) {
  if (!SigueTrasPendientesRed(juego)) return std::nullopt;
  auto& red = juego.red;
  const bool otraCaja = red.CajaDePartidaAbierta;
  red.CajaDePartidaAbierta = juego.cfg.JuegoEnRed != Falso;
  const int16_t respuesta = juego.ui->MuestraMensaje(titulo, texto, lineas, tipo, ayuda);
  red.CajaDePartidaAbierta = otraCaja;
  if (!SigueTrasPendientesRed(juego)) return std::nullopt;
  return respuesta;
}

void AvisaRechazo(Juego& juego, int jugador) {
  MensajeDePartida(juego, TituloCincoDobles,
                   "El jugador " + juego.cfg.NombreJugador[jugador] +
                       " tiene cinco o más dobles entre sus fichas iniciales y ha optado "
                       "por rechazarlas y repetir el juego.",
                   2, 1, AyudaCincoDobles);
}

// Waits for a peer's decision (code 05). -1: the match ended meanwhile;
// otherwise 1 refused, 0 kept. A lost connection keeps the hand.
int EsperaDecisionRed(Juego& juego, int jugador) {
  auto& red = juego.red;
  red.EsperandoRed = Cierto;
  juego.partida.InicioEspera = static_cast<float>(juego.reloj->Segundos());
  int decision = 0;
  while (red.EsperandoRed) {
    juego.ui->MuestraEspera(TituloCincoDobles,
                            "El jugador " + juego.cfg.NombreJugador[jugador] +
                                " tiene cinco o más dobles entre sus fichas iniciales y debe "
                                "decidir si las acepta o las rechaza. Permanezca a la espera." +
                                SaltoLinea,
                            5);
    if (const auto tomada = TomaDecisionCincoDobles(red.ColaRecibidos)) {
      decision = *tomada;
      red.EsperandoRed = Falso;
      break;
    }
    juego.ui->ProcesaEventos();
    if (!juego.partida.PartidaEnCurso) {
      red.EsperandoRed = Falso;
      juego.ui->MuestraPanel(PanelMesa::Espera, false);
      return -1;
    }
    // Without a connection nobody can answer: the hand is kept.
    if (red.salida == nullptr || !juego.cfg.JuegoEnRed) red.EsperandoRed = Falso;
  }
  juego.ui->MuestraPanel(PanelMesa::Espera, false);
  return decision;
}

DecisionCincoDobles CincoDoblesEnRed(Juego& juego, int i) {
  const auto& c = juego.cfg;
  auto* salida = juego.red.salida;
  const bool administrador = c.ModoRed == 1;
  bool rechazada;
  bool decidioAqui = true;
  if (i == 4) {
    const auto respuesta = MensajeDePartida(
        juego, TituloCincoDobles,
        "Ha recibido  cinco  o  más  dobles entre sus fichas iniciales. ¿Desea seguir "
        "jugando con ellas (Aceptar) o rechazarlas y repetir la mano (Cancelar)?",
        3, 2, AyudaCincoDobles);
    if (!respuesta) return DecisionCincoDobles::Abandonar;
    rechazada = *respuesta == 0;
    if (!administrador) {
      if (salida) salida->EnviaAlAdministrador(std::string("QVR3405") + (rechazada ? "1" : "0"));
      return rechazada ? DecisionCincoDobles::Repetir : DecisionCincoDobles::Jugar;
    }
  } else if (administrador && c.ControlJugador[i] == 2) {
    rechazada = true;
    AvisaRechazo(juego, i);
    if (!juego.partida.PartidaEnCurso) return DecisionCincoDobles::Abandonar;
  } else {
    const int decision = EsperaDecisionRed(juego, i);
    if (decision < 0) return DecisionCincoDobles::Abandonar;
    rechazada = decision == 1;
    decidioAqui = false;
  }
  if (administrador && salida) {
    const std::string mensaje = std::string("QVR3405") + (rechazada ? "1" : "0");
    for (int s = 1; s <= 3; ++s)
      if (salida->SocketAbierto(s) && salida->SocketJugador(s) != i) salida->EnviaACliente(s, mensaje);
  }
  if (!administrador && !decidioAqui && rechazada) {
    AvisaRechazo(juego, i);
    if (!juego.partida.PartidaEnCurso) return DecisionCincoDobles::Abandonar;
  }
  return rechazada ? DecisionCincoDobles::Repetir : DecisionCincoDobles::Jugar;
}

// Waits for the click on the seat that is to open. False: the match ended meanwhile.
bool EsperaEleccionSalida(Juego& juego) {
  auto& p = juego.partida;
  juego.disp.ZonaX = static_cast<int16_t>(juego.disp.CentroMesaX - 140);
  juego.disp.ZonaY = static_cast<int16_t>(juego.disp.CentroMesaY - 30);
  juego.ui->MuestraPanel(PanelMesa::EleccionSalida, true);
  juego.ui->CambiaCursor(ControlCursor::Mesa, CursorNormal);
  for (;;) {
    p.EligiendoSalida = Cierto;
    while (p.EligiendoSalida) {
      juego.ui->ProcesaEventos();
      if (!p.PartidaEnCurso) {
        p.EligiendoSalida = Falso;
        juego.ui->MuestraPanel(PanelMesa::EleccionSalida, false);
        return false;
      }
    }
    // Only a click on a playing seat chooses the opener.
    if (Activo(juego, p.JugadorHallado)) break;
  }
  p.JugadorSalida = p.JugadorHallado;
  juego.ui->MuestraPanel(PanelMesa::EleccionSalida, false);
  return true;
}

// Opener of every hand but a match's first (and of the first when chosen by click).
bool EligeSalidaManosSiguientes(Juego& juego, bool repiteSalida) {
  auto& p = juego.partida;
  const auto& c = juego.cfg;
  switch (c.TurnoSalida) {
    case 1:
      HallaJugadorSiguiente(juego, p.JugadorSalida);
      break;
    case 2:
      return EsperaEleccionSalida(juego);
    case 3:
    case 4: {
      if (repiteSalida && Activo(juego, p.JugadorSalida)) break;
      if (c.ModoJuego != 1 && c.TurnoSalida == 3) {
        if (Activo(juego, p.GanadorMano)) p.JugadorSalida = p.GanadorMano;
        break;
      }
      const bool ganan24 = p.GanadorMano == 1;
      const bool pareja24 = c.TurnoSalida == 3 ? ganan24 : !ganan24;
      const int16_t sale = pareja24 ? HallaSalidaPareja(juego, 2, 4) : HallaSalidaPareja(juego, 1, 3);
      if (sale != 0) p.JugadorSalida = sale;
      break;
    }
    default:
      break;
  }
  // A stale opener (a seat switched off since) hands the opening to the next seat.
  if (!Activo(juego, p.JugadorSalida)) HallaJugadorSiguiente(juego, p.JugadorSalida);
  return true;
}

void AnunciaComienzo(Juego& juego) {
  const auto& p = juego.partida;
  std::string primera;
  if (juego.cfg.PrimeraMano == 1) {
    if (p.FichaSalidaA == 6 && p.FichaSalidaB == 6)
      primera = "Sale el jugador que tiene el seis doble.";
    else if (p.FichaSalidaA == p.FichaSalidaB)
      primera = "Sale el jugador que tiene la doble más alta.";
    else
      primera = "Sale el jugador que tiene la Ficha más alta.";
  } else {
    primera = "Se ha sorteado el jugador que comienza la partida.";
  }
  const int sale = Activo(juego, p.JugadorSalida) ? p.JugadorSalida : 0;
  MensajeDePartida(juego, "Comienza la Partida",
                   primera + SaltoLinea + "Sale " + Recorta(juego.cfg.NombreJugador[sale]) + ".", 2, 1,
                   AyudaComienzo);
}

}  // namespace

void EligeSalidaPrimeraMano(Juego& juego) {
  auto& p = juego.partida;
  if (p.NumMano != 1) return;
  if (juego.cfg.PrimeraMano == 1) {
    p.JugadorSalida = BuscaJugadorConFicha(juego, p.FichaSalidaA, p.FichaSalidaB);
    return;
  }
  int16_t jugador;
  do {
    jugador = static_cast<int16_t>(juego.azar.Entre1Y(4));
  } while (!Activo(juego, jugador));
  p.JugadorSalida = jugador;
}

DecisionCincoDobles AplicaCincoDobles(Juego& juego) {
  const auto& c = juego.cfg;
  if (c.CincoDobles != 2) return DecisionCincoDobles::Jugar;
  for (int i = 1; i <= 4; ++i) {
    if (!Activo(juego, i) || juego.con.DoblesEnMano[i] < 5) continue;
    if (c.JuegoEnRed) return CincoDoblesEnRed(juego, i);
    if (c.ControlJugador[i] != 1) {
      AvisaRechazo(juego, i);
      return juego.partida.PartidaEnCurso ? DecisionCincoDobles::Repetir
                                          : DecisionCincoDobles::Abandonar;
    }
    const int16_t respuesta = juego.ui->MuestraMensaje(
        TituloCincoDobles,
        "El jugador " + c.NombreJugador[i] +
            " tiene cinco o más dobles entre sus fichas iniciales. ¿Desea seguir jugando con "
            "ellas (botón Aceptar) o rechazarlas y repetir la mano (botón Cancelar)?",
        3, 2, AyudaCincoDobles);
    if (!juego.partida.PartidaEnCurso) return DecisionCincoDobles::Abandonar;
    if (respuesta == 0) return DecisionCincoDobles::Repetir;
  }
  return DecisionCincoDobles::Jugar;
}

int16_t HallaSalidaPareja(const Juego& juego, int16_t a, int16_t b) {
  const bool juegaA = Activo(juego, a), juegaB = Activo(juego, b);
  if (!juegaA || !juegaB) return juegaA ? a : (juegaB ? b : 0);
  // Length of each seat's longest suit: the first of its suits ordered by
  // count, most first, equal counts to the higher suit.
  auto paloMasLargo = [&](int16_t s) {
    int largo = -1;
    for (int palo = 6; palo >= 0; --palo) largo = std::max<int>(largo, juego.con.FichasDePalo[s][palo]);
    return largo;
  };
  const int la = paloMasLargo(a), lb = paloMasLargo(b);
  if (la > lb) return a;
  if (lb > la) return b;
  return juego.con.DoblesEnMano[a] < juego.con.DoblesEnMano[b] ? a : b;
}

bool PreparaSalida(Juego& juego, bool repiteSalida) {
  auto& p = juego.partida;
  const auto& c = juego.cfg;
  p.Extremos[1] = p.Extremos[2] = Ninguno;
  p.FichasExtremo[1] = p.FichasExtremo[2] = 0;

  const bool esCliente = c.JuegoEnRed && c.ModoRed == 2;
  if (!esCliente && (p.NumMano != 1 || c.TurnoSalida == 2)) {
    if (!EligeSalidaManosSiguientes(juego, repiteSalida)) return false;
  }
  if (c.JuegoEnRed && c.ModoRed == 1 && juego.red.salida && Activo(juego, p.JugadorSalida))
    juego.red.salida->EnviaATodos("QVR3401" + std::to_string(p.JugadorSalida));
  // The administrator's opener, for every hand.
  if (esCliente) {
    if (!EsperaSalidaRed(juego)) return false;
    if (!Activo(juego, p.JugadorSalida)) HallaJugadorSiguiente(juego, p.JugadorSalida);
  }

  if (p.NumMano == 1 && c.TurnoSalida != 2) {
    AnunciaComienzo(juego);
    if (!p.PartidaEnCurso) return false;
  }
  if (p.FichaSalidaA == -1) p.FichaSalidaA = Ninguno;
  if (p.FichaSalidaB == -1) p.FichaSalidaB = Ninguno;

  p.JugadorTurno = static_cast<int16_t>(p.JugadorSalida - juego.tablas.SignoSentido);
  IniciaGeometriaCadena(juego);
  p.EsperandoExtremo = Falso;
  p.Jugadas.assign(RegistrosIniciales + 1, Jugada{});
  p.ManoEnCurso = Cierto;
  return true;
}

}  // namespace quirvano
