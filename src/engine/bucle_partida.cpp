#include "engine/bucle_partida.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/fichas.h"
#include "engine/final_mano.h"
#include "engine/movimiento.h"
#include "engine/pausa.h"
#include "engine/reparto.h"
#include "engine/sonidos_cursores.h"
#include "net/cola_recibidos.h"
#include "net/conexion_red.h"
#include "net/mensaje_jugada.h"
#include "net/protocolo_red.h"
#include "platform/texto_utf8.h"
#include "player/eleccion.h"
#include "render/posiciones_manos.h"
#include "state/archivos_estado.h"
#include "table/analisis_visible.h"
#include "table/aplica_jugada.h"
#include "table/situa_analisis.h"

namespace quirvano {

namespace {

constexpr int16_t Robo = 8;
constexpr int MaxHuecos = 21;

// Counts the runs of a match on the call stack while one is inside.
class RecorridoPartida {
 public:
  explicit RecorridoPartida(Partida& p) : p_(p) { ++p_.BuclesActivos; }
  ~RecorridoPartida() { --p_.BuclesActivos; }
  RecorridoPartida(const RecorridoPartida&) = delete;
  RecorridoPartida& operator=(const RecorridoPartida&) = delete;

 private:
  Partida& p_;
};

bool EsJugador(int j) { return j >= 1 && j <= 4; }

int16_t ControlDelTurno(const Juego& juego) {
  const int16_t j = juego.partida.JugadorTurno;
  return EsJugador(j) ? juego.cfg.ControlJugador[j] : 0;
}

// After Cancelar at a hand's end, the recorder is back at the end position.
bool VueltaAlFinalDeMano(const Partida& p) {
  return p.ModoRetroceso && !p.GrabadoraEncendida && p.NumJugada == p.LimiteGrabadora;
}

// Ends every wait of the running match so that it unwinds.
void DetieneEsperas(Juego& juego) {
  auto& p = juego.partida;
  p.PartidaEnCurso = Falso;
  OcultaBotonContinuar(juego);
  p.EsperandoExtremo = Falso;
  p.EligiendoSalida = Falso;
  juego.red.EsperandoRed = Falso;
}

// Whether this turn stops for the user, and how it shows it.
void DecideEspera(Juego& juego) {
  auto& p = juego.partida;
  const auto& c = juego.cfg;
  const int16_t opciones = juego.con.NumOpciones;
  p.EsperarTurno = Falso;
  p.TipoEspera = 0;
  if (!c.JuegoEnRed) {
    const bool paraQuien = ControlDelTurno(juego) == 1 || c.PausaEntreJugadas || p.ModoRetroceso;
    if (paraQuien && (opciones > 0 || c.PararSiPasa)) {
      p.TipoEspera = 1;
      p.EsperarTurno = Cierto;
    }
    return;
  }
  if (opciones > 0) p.TipoEspera = 2;
  if (p.JugadorTurno == 4 && opciones > 0) p.EsperarTurno = Cierto;
  if (c.ModoRed == 1 && ControlDelTurno(juego) == 2 && c.PausaEntreJugadas) {
    p.TipoEspera = 1;
    p.EsperarTurno = Cierto;
  }
}

void EsperaUsuario(Juego& juego) {
  auto& p = juego.partida;
  p.EsperandoUsuario = Cierto;
  while (p.EsperandoUsuario) {
    if (p.TipoEspera == 2) juego.ui->MuestraTurno();
    juego.ui->ProcesaEventos();
    if (!p.PartidaEnCurso) return;
    if (p.EstadoCargado) {
      juego.ui->DisponeAnalisis();
      EligeJugada(juego);
      MuestraBotonContinuar(juego, 1);
      juego.ui->ParpadeaMano();
      p.EstadoCargado = Falso;
    }
  }
}

// Whether the slot the human clicked still holds a tile he may play now.
bool FichaElegidaJugable(Juego& juego) {
  auto& p = juego.partida;
  if (!EsJugador(p.JugadorTurno) || p.HuecoElegido < 1 || p.HuecoElegido > MaxHuecos ||
      p.HuecoElegido > p.HuecosMano[p.JugadorTurno])
    return false;
  const int16_t hallado = p.HuecoHallado;
  p.HuecoHallado = p.HuecoElegido;
  const bool jugable = EsFichaJugable(juego) != Falso;
  p.HuecoHallado = hallado;
  return jugable;
}

bool CierraAmbosPalos(const Juego& juego, int16_t a, int16_t b) {
  const auto& enMesa = juego.con.PaloEnMesa;
  return a >= 0 && a <= 6 && b >= 0 && b <= 6 && enMesa[a] == 6 && enMesa[b] == 6;
}

}  // namespace

bool TomaFichaHumana(Juego& juego) {
  auto& p = juego.partida;
  if (!FichaElegidaJugable(juego)) {
    // A stale click: no tile is taken and the turn waits again.
    p.JugadaHumana = Falso;
    return true;
  }
  const auto& ficha = p.FichasJugador[p.JugadorTurno][p.HuecoElegido];
  p.PaloUnion = ficha[CampoPalo1];
  p.PaloLibre = ficha[CampoPalo2];
  p.ExtremoJugada = 1;
  const int16_t e1 = p.Extremos[1], e2 = p.Extremos[2];
  if (e1 == e2) {
    if (p.PaloUnion != e1) GiraFicha(juego);
    return true;
  }
  const bool dosExtremos =
      (p.PaloUnion == e1 && p.PaloLibre == e2) || (p.PaloUnion == e2 && p.PaloLibre == e1);
  if (dosExtremos && p.FichasEnMano[p.JugadorTurno] > 1 &&
      !CierraAmbosPalos(juego, p.PaloUnion, p.PaloLibre)) {
    EsperaEleccionExtremo(juego);
    if (!p.PartidaEnCurso) return false;
    if (p.ExtremoJugada != 1 && p.ExtremoJugada != 2) p.ExtremoJugada = 2;
  } else if (p.PaloUnion == e2 || p.PaloLibre == e2) {
    p.ExtremoJugada = 2;
  }
  return true;
}

namespace {

// The slot of the mover's hand that holds (a, b) in hand; 0 when none does.
int HuecoEnMano(const Juego& juego, int jugador, int16_t a, int16_t b) {
  const auto& p = juego.partida;
  for (int h = 1; h <= std::min<int>(p.HuecosMano[jugador], MaxHuecos); ++h) {
    const auto& f = p.FichasJugador[jugador][h];
    if (f[CampoEstado] == EnMano &&
        ((f[CampoPalo1] == a && f[CampoPalo2] == b) || (f[CampoPalo1] == b && f[CampoPalo2] == a)))
      return h;
  }
  return 0;
}

// Takes a received move when it is one the mover may really make here: his
// tile, on an end it fits (the sender may number the ends the other way).
bool AceptaJugadaRed(Juego& juego, const JugadaRed& recibida) {
  auto& p = juego.partida;
  const auto& c = juego.cfg;
  if (!EsJugador(p.JugadorTurno) || !EsMismaJugadaRed(recibida.NumJugada, p.NumJugada)) return false;
  const int hueco = HuecoEnMano(juego, p.JugadorTurno, recibida.PaloUnion, recibida.PaloLibre);
  if (hueco == 0) return false;
  int16_t extremo = recibida.ExtremoJugada;
  if (p.NumJugada == 1) {
    if (p.NumMano == 1 && c.PrimeraMano == 1 && c.TurnoSalida != 2) {
      const bool esSalida = (recibida.PaloUnion == p.FichaSalidaA && recibida.PaloLibre == p.FichaSalidaB) ||
                            (recibida.PaloUnion == p.FichaSalidaB && recibida.PaloLibre == p.FichaSalidaA);
      if (!esSalida) return false;
    }
  } else {
    if (p.Extremos[extremo] != recibida.PaloUnion) extremo = static_cast<int16_t>(3 - extremo);
    if (p.Extremos[extremo] != recibida.PaloUnion) return false;
  }
  p.IndiceJugada = recibida.NumJugada;
  p.PaloUnion = recibida.PaloUnion;
  p.PaloLibre = recibida.PaloLibre;
  p.ExtremoJugada = extremo;
  // The row of the local option table that is this move (the opening: its slot).
  const auto& con = juego.con;
  if (con.NumOpciones >= 1 && con.NumOpciones <= MaxOpciones) {
    for (int fila = 1; fila <= con.NumOpciones; ++fila)
      if (con.OpcionesJugada[fila][1] == p.PaloUnion && con.OpcionesJugada[fila][2] == p.PaloLibre)
        p.OpcionElegida = static_cast<int16_t>(fila);
  } else if (p.NumJugada == 1) {
    p.OpcionElegida = static_cast<int16_t>(hueco);
  }
  return true;
}

// Administrator: the move of the seat on turn among those its clients sent;
// the moves of other seats wait for their own turns. One of this seat with
// another number cannot be this turn's (it may have left before a new match
// began) and is dropped.
void TomaJugadaDeCliente(Juego& juego) {
  auto& red = juego.red;
  const auto& p = juego.partida;
  const int16_t puesto = p.JugadorTurno;
  if (puesto < 1 || puesto >= static_cast<int>(red.JugadasRecibidas.size())) return;
  auto& cola = red.JugadasRecibidas[static_cast<std::size_t>(puesto)];
  while (!cola.empty()) {
    const auto recibida = DecodificaJugadaRed(cola.front());
    cola.pop_front();
    if (recibida && !EsMismaJugadaRed(recibida->NumJugada, p.NumJugada)) continue;
    if (recibida && AceptaJugadaRed(juego, *recibida)) {
      red.EsperandoRed = Falso;
      return;
    }
    // A client that sends what cannot be played here is not followed.
    JugadaRedInvalida(juego, puesto);
    return;
  }
}

}  // namespace

void TomaJugadaRed(Juego& juego) {
  auto& red = juego.red;
  if (!red.EsperandoRed) return;
  if (juego.cfg.ModoRed == 1) {
    TomaJugadaDeCliente(juego);
    return;
  }
  const auto carga = TomaDeCola(red.ColaRecibidos, CodigoJugadaRed);
  if (!carga) return;
  const auto recibida = DecodificaJugadaRed(*carga);
  if (recibida && AceptaJugadaRed(juego, *recibida)) {
    red.EsperandoRed = Falso;
    return;
  }
  // An administrator that sends what cannot be played here is not followed:
  // the queue is dropped and the connection taken as lost.
  red.ColaRecibidos.clear();
  JugadaRedInvalida(juego, juego.partida.JugadorTurno);
}

namespace {

bool EsperaJugadaRed(Juego& juego) {
  auto& p = juego.partida;
  auto& red = juego.red;
  red.EsperandoRed = Cierto;
  while (red.EsperandoRed) {
    TomaJugadaRed(juego);
    if (!red.EsperandoRed) break;
    juego.ui->ProcesaEventos();
    // Network play ended meanwhile: the computer plays the seat.
    if (!juego.cfg.JuegoEnRed) red.EsperandoRed = Falso;
    if (!p.PartidaEnCurso) {
      red.EsperandoRed = Falso;
      return false;
    }
    if (p.TipoEspera == 2) juego.ui->MuestraTurno();
  }
  return p.PartidaEnCurso != Falso;
}

bool EsperaRemota(const Juego& juego) {
  const auto& c = juego.cfg;
  if (!c.JuegoEnRed || juego.con.NumOpciones <= 0) return false;
  return (c.ModoRed == 1 && ControlDelTurno(juego) == 3) ||
         (c.ModoRed == 2 && juego.partida.JugadorTurno != 4);
}

}  // namespace

void EnviaJugada(Juego& juego) {
  const auto& p = juego.partida;
  const auto& c = juego.cfg;
  SalidaRed* salida = juego.red.salida;
  if (!c.JuegoEnRed || juego.con.NumOpciones <= 0 || salida == nullptr) return;
  const std::string mensaje =
      std::string("QVR34") + CodigoJugadaRed +
      CodificaJugadaRed(p.NumJugada, p.PaloUnion, p.PaloLibre, p.ExtremoJugada);
  if (c.ModoRed == 1) {
    const bool remoto = ControlDelTurno(juego) == 3;
    for (int s = 1; s <= 3; ++s)
      if (salida->SocketAbierto(s) && !(remoto && salida->SocketJugador(s) == p.JugadorTurno))
        salida->EnviaACliente(s, mensaje);
  } else if (p.JugadorTurno == 4) {
    salida->EnviaAlAdministrador(mensaje);
  }
}

namespace {

// An opening that cannot be laid would leave an empty table that nobody can
// ever play on: the opener lays the tile the rules make him open with when
// he holds it, otherwise his first tile.
bool SalidaDeReserva(Juego& juego) {
  auto& p = juego.partida;
  const auto& c = juego.cfg;
  const int j = p.JugadorTurno;
  if (p.NumJugada != 1 || !EsJugador(j)) return false;
  int hueco = 0;
  if (p.NumMano == 1 && c.PrimeraMano == 1 && c.TurnoSalida != 2)
    hueco = HuecoEnMano(juego, j, p.FichaSalidaA, p.FichaSalidaB);
  for (int h = 1; hueco == 0 && h <= std::min<int>(p.HuecosMano[j], MaxHuecos); ++h)
    if (p.FichasJugador[j][h][CampoEstado] == EnMano) hueco = h;
  if (hueco == 0) return false;
  p.PaloUnion = p.FichasJugador[j][hueco][CampoPalo1];
  p.PaloLibre = p.FichasJugador[j][hueco][CampoPalo2];
  p.ExtremoJugada = 1;
  return PoneFicha(juego);
}

// Automatic draws while the seat on turn cannot play and the boneyard holds
// more than must stay in it; each draw is a move of its own.
void RobosAutomaticos(Juego& juego) {
  auto& p = juego.partida;
  while (juego.con.NumOpciones == 0 && p.FichasMonton > juego.cfg.RemanentesMonton &&
         p.HuecosMano[p.JugadorTurno] < MaxHuecos) {
    OcultaBotonContinuar(juego);
    p.ExtremoJugada = Robo;
    GuardaJugada(juego);
    AplicaJugadaGrabada(juego, AplicarJugada);
    juego.ui->RepiteRobo();
    EligeJugada(juego);
    ++p.NumJugada;
  }
  // Nothing left to play or draw: the move is a pass.
  if (juego.con.NumOpciones == 0) p.PaloUnion = p.PaloLibre = p.ExtremoJugada = Ninguno;
}

// The turns of the match until it ends or is abandoned.
void BuclePartida(Juego& juego) {
  auto& p = juego.partida;
  for (;;) {
    if (!p.PartidaEnCurso) {
      LimpiaPartida(juego);
      return;
    }
    p.PaloUnion = p.PaloLibre = p.ExtremoJugada = Ninguno;
    AvanzaTurno(juego);
    GuardaTurno(juego);
    juego.ui->ProcesaEventosPendientes();
    if (!p.PartidaEnCurso) return;
    // A click on the recorder's switch queued during the take-back at a
    // hand's end: the hand is back at its end and ends again, with no draw.
    if (VueltaAlFinalDeMano(p)) {
      RetrocedeTurno(juego);
      if (TerminaMano(juego) == FinMano::Termina) return;
      continue;
    }
    p.ModoOrdenarFichas = p.ModoGirarFichas = p.ModoIntercambiarFichas = Falso;
    p.JugadaHumana = Falso;
    p.FaseInicioTurno = Cierto;
    EligeJugada(juego);
    juego.ui->MuestraPanel(PanelMesa::Analisis, DebeMostrarAnalisis(juego) != Falso);
    juego.ui->CambiaCursor(ControlCursor::Mesa, CursorNormal);
    RobosAutomaticos(juego);
    p.FaseInicioTurno = Falso;

    DecideEspera(juego);
    if (p.TipoEspera == 1) {
      MuestraBotonContinuar(juego, 1);
    } else if (p.TipoEspera == 2) {
      OcultaBotonContinuar(juego);
      p.InicioEspera = static_cast<float>(juego.reloj->Segundos());
      juego.ui->MuestraTurno();
    }
    if (p.EsperarTurno) EsperaUsuario(juego);
    juego.ui->CambiaCursor(ControlCursor::BotonContinuar, CursorNormal);
    if (!p.PartidaEnCurso) return;

    if (VueltaAlFinalDeMano(p)) {
      RetrocedeTurno(juego);
      if (TerminaMano(juego) == FinMano::Termina) return;
      continue;
    }

    juego.ui->CambiaCursor(ControlCursor::Mesa, CursorReloj);
    if (p.NumJugada > 0) EligeJugada(juego);
    const bool fichaPulsada = p.JugadaHumana != Falso;
    if (p.JugadaHumana && !TomaFichaHumana(juego)) return;
    // A click on a tile that can no longer be played: the player's turn
    // starts over and waits for him again.
    if (fichaPulsada && !p.JugadaHumana) {
      RetrocedeTurno(juego);
      continue;
    }
    if (EsperaRemota(juego) && !EsperaJugadaRed(juego)) return;

    juego.ui->MuestraPanel(PanelMesa::TextoTurno, false);
    if (!PoneFicha(juego) && !SalidaDeReserva(juego)) {
      // A move that does not fit the table is not made: the seat passes.
      p.PaloUnion = p.PaloLibre = p.ExtremoJugada = Ninguno;
      PoneFicha(juego);
    }
    EnviaJugada(juego);
    if ((EsDomino(juego) || EsCierre(juego)) && TerminaMano(juego) == FinMano::Termina) return;
  }
}

// One whole match from its first deal.
void IniciaPartida(Juego& juego) {
  auto& p = juego.partida;
  const auto& c = juego.cfg;
  RecorridoPartida recorrido(p);
  p.PartidaEnCurso = Cierto;
  juego.ui->LimpiaMesa();
  juego.ui->MuestraPanel(PanelMesa::FlechasExtremo, false);
  juego.ui->MuestraPanel(PanelMesa::Grabadora, false);
  juego.ui->MuestraPanel(PanelMesa::ListaGrabadora, false);
  OcultaBotonContinuar(juego);
  juego.ui->MuestraPanel(PanelMesa::TextoTurno, false);
  p.NumMano = 0;
  p.JugadorSalida = 0;
  p.JugadorTurno = 0;
  if (c.JuegoEnRed && c.ModoRed == 1) {
    char id[16];
    std::snprintf(id, sizeof id, "%04d", juego.azar.Entre1Y(9999));
    p.IdPartidaRed = id;
    EnviaSituacion(juego);
  }
  p.ManoEnCurso = Falso;
  p.Anotaciones.assign(701, Anotacion{});
  p.RepartosVistos.clear();
  p.ModoOrdenarFichas = p.ModoGirarFichas = p.ModoIntercambiarFichas = Falso;
  juego.azar.SiembraConHora(juego.reloj->SegundosDelDia());
  CalculaPosicionesManos(juego);
  if (ReparteMano(juego)) BuclePartida(juego);
}

// The outermost run starts a match that a handler asked for while another waited.
void AtiendeNuevaPartidaPendiente(Juego& juego) {
  auto& p = juego.partida;
  while (p.NuevaPartidaPendiente && p.BuclesActivos == 0) {
    p.NuevaPartidaPendiente = Falso;
    IniciaPartida(juego);
  }
}

}  // namespace

void ComienzaPartida(Juego& juego) {
  auto& p = juego.partida;
  p.NuevaPartidaPendiente = Cierto;
  if (p.BuclesActivos > 0) {
    DetieneEsperas(juego);
    return;
  }
  AtiendeNuevaPartidaPendiente(juego);
  GuardaFinPartida(juego);
}

void AbandonaPartida(Juego& juego) { DetieneEsperas(juego); }

void JuegaPartida(Juego& juego) {
  {
    RecorridoPartida recorrido(juego.partida);
    BuclePartida(juego);
  }
  AtiendeNuevaPartidaPendiente(juego);
  if (juego.partida.BuclesActivos == 0) GuardaFinPartida(juego);
}

void ReanudaPartidaSinMano(Juego& juego) {
  auto& p = juego.partida;
  // A hand that ended with a result is followed by the next one.
  if (p.NumJugada > 1 && p.GanadorMano != 0) ++p.NumMano;
  // Left while the winning hand's result was up: the match is over already.
  if (TerminaSiHayGanador(juego)) {
    GuardaFinPartida(juego);
    return;
  }
  {
    RecorridoPartida recorrido(p);
    // The deal counts the hand again.
    if (p.NumMano > 0) --p.NumMano;
    CalculaPosicionesManos(juego);
    if (ReparteMano(juego)) BuclePartida(juego);
  }
  AtiendeNuevaPartidaPendiente(juego);
  if (p.BuclesActivos == 0) GuardaFinPartida(juego);
}

void AvanzaTurno(Juego& juego) {
  HallaJugadorSiguiente(juego, juego.partida.JugadorTurno);
  ++juego.partida.NumJugada;
}

void RetrocedeTurno(Juego& juego) {
  HallaJugadorAnterior(juego, juego.partida.JugadorTurno);
  --juego.partida.NumJugada;
}

void MuestraBotonContinuar(Juego& juego, int16_t cara) {
  auto& p = juego.partida;
  const auto& c = juego.cfg;
  if (c.JuegoEnRed && c.ModoRed == 2 && p.ManoEnCurso) return;
  std::string linea1, linea2;
  if (!p.ManoEnCurso) {
    linea1 = "Continuar";
  } else if (ControlDelTurno(juego) == 1) {
    linea1 = Recorta(c.NombreJugador[p.JugadorTurno]);
    linea2 = "automático";
  } else {
    linea1 = "Juega";
    linea2 = EsJugador(p.JugadorTurno) ? Recorta(c.NombreJugador[p.JugadorTurno]) : std::string();
  }
  juego.ui->CambiaCursor(ControlCursor::BotonContinuar,
                         p.GrabadoraEncendida ? CursorProhibido : CursorMano);
  juego.ui->MuestraBotonContinuar(linea1, linea2, cara, p.GrabadoraEncendida != Falso);
  p.EsperandoUsuario = Cierto;
}

void OcultaBotonContinuar(Juego& juego) {
  juego.ui->OcultaBotonContinuar();
  juego.partida.EsperandoUsuario = Falso;
}

void EsperaEleccionExtremo(Juego& juego) {
  auto& p = juego.partida;
  juego.ui->CambiaCursor(ControlCursor::Mesa, CursorNormal);
  p.EsperandoExtremo = Cierto;
  juego.ui->MuestraFlechasExtremo();
  for (int vez = 0; vez < 2; ++vez) {
    juego.ui->MuestraPanel(PanelMesa::FlechasExtremo, false);
    HacePausa(juego, 180);
    juego.ui->MuestraPanel(PanelMesa::FlechasExtremo, true);
    juego.ui->ReproduceSonido(0, SonidoFlechas);
    HacePausa(juego, 360);
  }
  // The analysis window is told a place clear of the arms and arrows now
  // showing; it goes there when it is next placed, even when placed by hand.
  if (juego.ui->AnalisisExpandida()) SituaAnalisis(juego);
  while (p.EsperandoExtremo) {
    juego.ui->ProcesaEventos();
    if (!p.PartidaEnCurso) p.EsperandoExtremo = Falso;
  }
  juego.ui->CambiaCursor(ControlCursor::Mesa, CursorReloj);
  juego.ui->MuestraPanel(PanelMesa::FlechasExtremo, false);
}

}  // namespace quirvano
