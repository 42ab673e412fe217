#include "table/grabadora.h"

#include "engine/bucle_partida.h"
#include "engine/pausa.h"
#include "engine/sonidos_cursores.h"
#include "player/eleccion.h"
#include "table/analisis_visible.h"
#include "table/aplica_jugada.h"

namespace quirvano {

namespace {

constexpr int16_t Robo = 8;
constexpr int16_t PausaPaso = 210, PausaCarrera = 80;

bool EsJugador(int j) { return j >= 1 && j <= 4; }

const Jugada* Registro(const Juego& juego, int numero) { return RegistroJugada(juego.partida, numero); }

bool EsRobo(const Juego& juego, int numero) {
  const Jugada* r = Registro(juego, numero);
  return r != nullptr && (*r)[6] == Robo;
}

bool EsFicha(const Jugada& r) { return r[6] == 1 || r[6] == 2; }

void Cara(Juego& juego, MandoGrabadora mando, bool pulsada) {
  const ZonaMando z = Zona(mando);
  juego.ui->CaraGrabadora(z.x, z.y, z.anchoCara, AltoMando, pulsada);
}

void Sonido(Juego& juego, int16_t numero) { juego.ui->ReproduceSonido(0, numero); }

// The data of one step forward: the record is applied, the arm it was laid
// on gets its new open point, and the turn follows (a draw keeps it).
// Returns the record stepped over, null when there is none.
const Jugada* AvanzaDatos(Juego& juego) {
  auto& p = juego.partida;
  const Jugada* r = Registro(juego, p.NumJugada);
  if (r == nullptr) return nullptr;
  // The opening shows its joining pip at end 2 too, as when it was laid.
  if (p.NumJugada == 1 && EsFicha(*r)) p.Extremos[2] = (*r)[4];
  AplicaJugadaGrabada(juego, AplicarJugada);
  const int16_t e = (*r)[6];
  if (EsFicha(*r)) p.DireccionExtremo[e] = (*r)[23];
  return r;
}

void SiguienteTurno(Juego& juego, const Jugada& r) {
  if (r[6] == Robo)
    ++juego.partida.NumJugada;
  else
    AvanzaTurno(juego);
}

void PuntoFinal(Juego& juego, const Jugada& r) {
  if (!EsFicha(r)) return;
  auto& p = juego.partida;
  p.ExtremoX[r[6]] = r[26];
  p.ExtremoY[r[6]] = r[27];
}

// The data of one step back; the arm returns to its direction and open point
// before the move. Null when there is nothing to take back.
const Jugada* RetrocedeDatos(Juego& juego) {
  auto& p = juego.partida;
  if (p.NumJugada <= 1 || Registro(juego, p.NumJugada - 1) == nullptr) return nullptr;
  if (EsRobo(juego, p.NumJugada - 1))
    --p.NumJugada;
  else
    RetrocedeTurno(juego);
  const Jugada* r = Registro(juego, p.NumJugada);
  AplicaJugadaGrabada(juego, DeshacerJugada);
  if (EsFicha(*r)) {
    const int16_t e = (*r)[6];
    p.DireccionExtremo[e] = (*r)[22];
    p.ExtremoX[e] = (*r)[24];
    p.ExtremoY[e] = (*r)[25];
  }
  return r;
}

void SeleccionaFila(Juego& juego) {
  auto& p = juego.partida;
  p.FilaGrabadora = p.NumJugada > 1 ? static_cast<int16_t>(p.NumJugada - 2) : int16_t{-1};
  juego.ui->SeleccionaFilaGrabadora(p.FilaGrabadora);
}

bool DentroDe(int x, int y, int16_t x0, int16_t y0, int16_t ancho) {
  return x >= x0 && x <= x0 + ancho && y >= y0 && y <= y0 + AltoMando;
}

// The automatic runs: a step, a short pause and a look at the mouse, where a
// second click on the same control clears the run's flag. The run also ends
// when the recorder is switched off meanwhile, or the match is left.
void CarreraAutomatica(Juego& juego, MandoGrabadora mando) {
  auto& p = juego.partida;
  const bool atras = mando == MandoGrabadora::RetrocesoAuto;
  Flag& corriendo = atras ? p.RetrocesoAutomatico : p.AvanceAutomatico;
  if (!corriendo) {
    Cara(juego, mando, true);
    Sonido(juego, SonidoPulsar);
    corriendo = Cierto;
    for (;;) {
      const bool sigue = atras ? p.NumJugada > 1 : p.NumJugada < p.LimiteGrabadora;
      if (!corriendo || !sigue || !p.GrabadoraEncendida || !p.PartidaEnCurso) break;
      const int16_t antes = p.NumJugada;
      if (atras)
        RetrocedeJugada(juego);
      else
        AvanzaJugada(juego);
      if (p.NumJugada == antes) break;  // no record to step over
      HacePausa(juego, PausaCarrera);
      juego.ui->ProcesaEventosPendientes();
    }
    Cara(juego, mando, false);
    Sonido(juego, SonidoSoltar);
  }
  corriendo = Falso;
}

void PulsaEncender(Juego& juego) {
  auto& p = juego.partida;
  if (!p.GrabadoraEncendida) {
    if (p.NumJugada > 1 && p.EsperandoUsuario) EnciendeGrabadora(juego);
    juego.ui->MuestraPanel(PanelMesa::Analisis, false);
  } else if (!p.ApagandoGrabadora) {
    ApagaGrabadora(juego);
  }
}

void PasoUnico(Juego& juego, MandoGrabadora mando) {
  Cara(juego, mando, true);
  Sonido(juego, SonidoPulsar);
  if (mando == MandoGrabadora::Avanzar)
    AvanzaJugada(juego);
  else if (juego.partida.NumJugada > 1)
    RetrocedeJugada(juego);
  Cara(juego, mando, false);
  Sonido(juego, SonidoSoltar);
}

}  // namespace

ZonaMando Zona(MandoGrabadora mando) {
  switch (mando) {
    case MandoGrabadora::Encender:
      return {MandoEncenderX, MandoEncenderY, 38, 38, 42, "Encender/Apagar mando"};
    case MandoGrabadora::Retroceder:
      return {MandoRetrocederX, MandoRetrocederY, 21, 21, 21, " Retroceder 1 jugada "};
    case MandoGrabadora::Avanzar:
      return {MandoAvanzarX, MandoAvanzarY, 21, 21, 21, " Avanzar 1 jugada "};
    case MandoGrabadora::RetrocesoAuto:
      return {MandoRetrocesoAutoX, MandoRetrocesoAutoY, 21, 21, 21, " Retroceso automático "};
    case MandoGrabadora::AvanceAuto:
      return {MandoAvanceAutoX, MandoAvanceAutoY, 21, 21, 21, " Avance automático "};
    case MandoGrabadora::Restaurar:
      return {MandoRestaurarX, MandoRestaurarY, 21, 25, 21, " Restaurar partida "};
    case MandoGrabadora::Ninguno:
      break;
  }
  return {0, 0, -1, -1, 0, ""};
}

MandoGrabadora MandoEn(int x, int y, bool paraPulsar) {
  for (auto mando : {MandoGrabadora::Encender, MandoGrabadora::Retroceder, MandoGrabadora::Avanzar,
                     MandoGrabadora::RetrocesoAuto, MandoGrabadora::AvanceAuto,
                     MandoGrabadora::Restaurar}) {
    const ZonaMando z = Zona(mando);
    if (DentroDe(x, y, z.x, z.y, paraPulsar ? z.anchoClic : z.anchoPuntero)) return mando;
  }
  return MandoGrabadora::Ninguno;
}

bool MandoHabilitado(const Juego& juego, MandoGrabadora mando) {
  const auto& p = juego.partida;
  const bool encendida = p.GrabadoraEncendida != Falso;
  const bool carrera = p.RetrocesoAutomatico || p.AvanceAutomatico;
  switch (mando) {
    case MandoGrabadora::Encender:
      return !p.EsperandoExtremo;
    case MandoGrabadora::Retroceder:
      return encendida && p.NumJugada > 1 && !carrera;
    case MandoGrabadora::Avanzar:
      return encendida && p.NumJugada < p.LimiteGrabadora && !carrera;
    case MandoGrabadora::RetrocesoAuto:
      return encendida && p.NumJugada > 1 && !p.AvanceAutomatico;
    case MandoGrabadora::AvanceAuto:
      return encendida && p.NumJugada < p.LimiteGrabadora && !p.RetrocesoAutomatico;
    case MandoGrabadora::Restaurar:
      return encendida && p.NumJugada != p.LimiteGrabadora && !carrera;
    case MandoGrabadora::Ninguno:
      break;
  }
  return false;
}

std::string MueveSobreGrabadora(Juego& juego, int x, int y) {
  auto& p = juego.partida;
  p.CursorGrabadora = 0;
  const MandoGrabadora mando = MandoEn(x, y, false);
  if (mando == MandoGrabadora::Ninguno || !MandoHabilitado(juego, mando)) return {};
  p.CursorGrabadora = CursorMano;
  return Zona(mando).consejo;
}

void PulsaGrabadora(Juego& juego, int x, int y) {
  const MandoGrabadora mando = MandoEn(x, y, true);
  if (mando == MandoGrabadora::Ninguno || !MandoHabilitado(juego, mando)) return;
  switch (mando) {
    case MandoGrabadora::Encender:
      PulsaEncender(juego);
      break;
    case MandoGrabadora::Retroceder:
    case MandoGrabadora::Avanzar:
      PasoUnico(juego, mando);
      break;
    case MandoGrabadora::RetrocesoAuto:
    case MandoGrabadora::AvanceAuto:
      CarreraAutomatica(juego, mando);
      break;
    case MandoGrabadora::Restaurar:
      RestauraPartida(juego);
      break;
    case MandoGrabadora::Ninguno:
      break;
  }
}

void EnciendeGrabadora(Juego& juego) {
  auto& p = juego.partida;
  Cara(juego, MandoGrabadora::Encender, true);
  Sonido(juego, SonidoPulsar);
  juego.ui->MuestraPanel(PanelMesa::ListaGrabadora, true);
  if (juego.cfg.PausaEntreJugadas) MuestraBotonContinuar(juego, 1);
  p.LimiteGrabadora = p.NumJugada;
  p.ApagandoGrabadora = Falso;
  p.RetrocesoAutomatico = p.AvanceAutomatico = Falso;
  Sonido(juego, SonidoSoltar);
  p.GrabadoraEncendida = Cierto;
  // Continuar refuses while the recorder is on, and says so with its pointer.
  juego.ui->CambiaCursor(ControlCursor::BotonContinuar, CursorProhibido);
}

void RetrocedeJugada(Juego& juego) {
  auto& p = juego.partida;
  const Jugada* registro = RetrocedeDatos(juego);
  if (registro == nullptr) return;
  const Jugada& r = *registro;
  if (EsFicha(r)) {
    juego.ui->RetiraFicha(p.NumJugada);
    MuestraBotonContinuar(juego, 1);
  } else if (r[6] == Robo) {
    juego.ui->DevuelveRobo(p.NumJugada);
    Sonido(juego, SonidoFichaCogida);
  } else {
    MuestraBotonContinuar(juego, 1);
  }
  // Selecting a row above the visible ones scrolls the list, which is pause enough.
  if (juego.ui->FilaSuperiorGrabadora() != p.FilaGrabadora) HacePausa(juego, PausaPaso);
  SeleccionaFila(juego);
}

void AvanzaJugada(Juego& juego) {
  auto& p = juego.partida;
  const Jugada* registro = AvanzaDatos(juego);
  if (registro == nullptr) return;
  const Jugada& r = *registro;
  if (EsFicha(r)) juego.ui->ColocaFicha();
  PuntoFinal(juego, r);
  if (r[6] == Robo) {
    juego.ui->RepiteRobo();
    SiguienteTurno(juego, r);
  } else {
    SiguienteTurno(juego, r);
    MuestraBotonContinuar(juego, 1);
  }
  // Selecting the row below the last visible one scrolls the list instead.
  const bool desplaza = juego.ui->FilasGrabadora() > 5 &&
                        p.FilaGrabadora == juego.ui->FilaSuperiorGrabadora() + 4;
  if (!desplaza) HacePausa(juego, PausaPaso);
  SeleccionaFila(juego);
}

void ApagaGrabadora(Juego& juego) {
  auto& p = juego.partida;
  juego.ui->CambiaCursor(ControlCursor::Grabadora, CursorReloj);
  p.ApagandoGrabadora = Cierto;
  // A run going on stops here: it must not step on with the recorder off.
  p.RetrocesoAutomatico = p.AvanceAutomatico = Falso;
  Sonido(juego, SonidoPulsar);
  while (p.NumJugada < p.LimiteGrabadora && Registro(juego, p.NumJugada) != nullptr) AvanzaJugada(juego);
  Cara(juego, MandoGrabadora::Encender, false);
  if (juego.cfg.ModoListaJugadas == 2) juego.ui->MuestraPanel(PanelMesa::ListaGrabadora, false);
  if (p.NumJugada == 1) juego.ui->MuestraPanel(PanelMesa::Grabadora, false);
  Sonido(juego, SonidoSoltar);
  juego.ui->CambiaCursor(ControlCursor::BotonContinuar, CursorMano);
  if (p.NumJugada == p.LimiteGrabadora && p.ModoRetroceso) OcultaBotonContinuar(juego);
  juego.ui->CambiaCursor(ControlCursor::Grabadora, CursorNormal);
  EligeJugada(juego);
  p.GrabadoraEncendida = Falso;
  juego.ui->MuestraPanel(PanelMesa::Analisis, DebeMostrarAnalisis(juego) != Falso);
  p.ApagandoGrabadora = Falso;
}

void RestauraPartida(Juego& juego) {
  auto& p = juego.partida;
  Cara(juego, MandoGrabadora::Restaurar, true);
  Sonido(juego, SonidoPulsar);
  HacePausa(juego, PausaCarrera);
  // A player's draws and the play after them stay together; a record at or
  // past the limit is left from an earlier timeline and is never replayed.
  while (p.NumJugada < p.LimiteGrabadora && EsRobo(juego, p.NumJugada)) AvanzaJugada(juego);
  if (!(p.ModoRetroceso && p.NumJugada == p.LimiteGrabadora)) p.ModoRetroceso = Falso;
  Cara(juego, MandoGrabadora::Restaurar, false);
  juego.ui->RecortaListaGrabadora(p.NumJugada);
  if (p.NumJugada < 2) juego.ui->MuestraPanel(PanelMesa::ListaGrabadora, false);
  p.LimiteGrabadora = p.NumJugada;
  ApagaGrabadora(juego);
  const int16_t j = p.JugadorTurno;
  if (EsJugador(j) && juego.cfg.ControlJugador[j] == 2 && !juego.cfg.PausaEntreJugadas)
    OcultaBotonContinuar(juego);
}

void DejaGrabadoraParaSalir(Juego& juego) {
  auto& p = juego.partida;
  if (!p.GrabadoraEncendida) return;
  p.RetrocesoAutomatico = p.AvanceAutomatico = Falso;
  // After Cancelar at a hand's end the match stands with the last move taken
  // back: the finished hand itself cannot be resumed.
  const int destino = p.ModoRetroceso ? p.LimiteGrabadora - 1 : p.LimiteGrabadora;
  while (p.NumJugada < destino) {
    const Jugada* r = AvanzaDatos(juego);
    if (r == nullptr) break;
    PuntoFinal(juego, *r);
    SiguienteTurno(juego, *r);
  }
  bool atras = true;
  while (atras && p.NumJugada > destino) atras = RetrocedeDatos(juego) != nullptr;
  p.ModoRetroceso = Falso;
  p.LimiteGrabadora = p.NumJugada;
  p.GrabadoraEncendida = Falso;
}

}  // namespace quirvano
