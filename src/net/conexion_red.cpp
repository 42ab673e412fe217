/*
 * Carries out the network side of play: the set-up of connections, where the administrator listens
 * and seats each client by its address while a client connects, learns its seat and sends its
 * resume key; resuming a match from the resume file; and the losses, errors and refused addresses
 * the sockets report. Those reports are recorded in red.pendientes and acted on later by
 * AtiendePendientesRed, whose boxes decide between reconnecting, restoring the situation from
 * before network play and a new match. The waits here take items of one code from ColaRecibidos
 * while handling events. They give up once network play is switched off or, for the waits within a
 * match, once the match ends.
 */
#include "net/conexion_red.h"

#include <algorithm>
#include <array>

#include "engine/bucle_partida.h"
#include "engine/pausa.h"
#include "net/cola_recibidos.h"
#include "dialogs/reglas_personal.h"
#include "net/protocolo_red.h"
#include "platform/texto_utf8.h"
#include "state/archivos_estado.h"

namespace quirvano {

namespace {

// Help topic of the network boxes; the socket-error box passes 0 instead.
constexpr int16_t AyudaRed = 5100;
// Keys taken when no resume file gave one, for the administrator and for a client; ConectaCliente
// refuses a resume while its key is the client's one.
constexpr const char* SinClaveAdministrador = "9999999999";
constexpr const char* SinClaveCliente = "0000000000";
// A client that cannot reach its administrator tries again this often.
constexpr int64_t MsEntreIntentos = 500;

bool EsAdministrador(const Juego& juego) { return juego.cfg.ModoRed == 1; }

// Keeps the answer in juego.RespuestaMensaje as well as returning it; callers here take a nonzero
// answer as the Aceptar button.
int16_t Pregunta(Juego& juego, const std::string& titulo, const std::string& texto, int16_t lineas,
                 int16_t tipo, int16_t ayuda) {
  juego.RespuestaMensaje = juego.ui->MuestraMensaje(titulo, texto, lineas, tipo, ayuda);
  return juego.RespuestaMensaje;
}

// Marks the start of a wait with the clock's seconds; the set-up and the deal wait each restart
// it.
void ReiniciaReloj(Juego& juego) { juego.partida.InicioEspera = static_cast<float>(juego.reloj->Segundos()); }

// Conectado holds bools, so the sum over seats 1 to 3 is the number of connected seats.
void CuentaConectados(Juego& juego) {
  auto& red = juego.red;
  red.JugadoresConectados = 0;
  for (int s = 1; s <= 3; ++s) red.JugadoresConectados += red.Conectado[s];
}

// Drops every administrator-side socket and what it owned: the seat it served is marked
// disconnected through PuestoSocket, and its pending close report is cleared, so a socket closed
// here is never announced later as a lost player.
void CierraSocketsServidor(Juego& juego) {
  auto& red = juego.red;
  for (int k = 1; k <= 3; ++k) {
    if (red.sockets != nullptr) red.sockets->Cierra(k);
    const int16_t puesto = red.PuestoSocket[k];
    if (puesto >= 1 && puesto <= 3) red.Conectado[puesto] = false;
    red.PuestoSocket[k] = 0;
    red.Buffers[k].Vacia();
    red.ClaveRecibida[k] = false;
    red.pendientes.ServidorCerrado[k] = false;
  }
}

// What a disconnection asks the game to do once its boxes are answered.
enum class Despues { Nada, AbrePersonal, Restaura, NuevaPartida };

// Prepares a set-up: the table is cleared and every inbound store (queue, early moves, situation
// lines, received deal, pending work, remembered strangers) is emptied, so nothing from before can
// be taken as an answer during the waits that follow.
void InicioConexion(Juego& juego) {
  auto& red = juego.red;
  auto& p = juego.partida;
  // A manual deal still waits under the set-up: it belongs to the match being
  // replaced. That match is dropped now, as a new match drops it, so neither
  // the deal's button nor its pile acts during the wait and the deal unwinds
  // as soon as the set-up gives it back control.
  if (p.RepartoEnCurso) {
    p.PartidaEnCurso = Falso;
    p.RepartoEnCurso = Falso;
    juego.ui->MuestraPanel(PanelMesa::RepartoAlAzar, false);
  }
  juego.ui->LimpiaMesa();
  juego.ui->MuestraPanel(PanelMesa::TextoTurno, false);
  juego.ui->MuestraPanel(PanelMesa::Grabadora, false);
  juego.ui->MuestraPanel(PanelMesa::ListaGrabadora, false);
  OcultaBotonContinuar(juego);
  red.EsperandoConexiones = Cierto;
  red.ColaRecibidos.clear();
  red.JugadasRecibidas = {};
  juego.situacion = LineasSituacion{};
  red.RepartoRecibido.clear();
  red.PrevioRedGuardado = true;
  red.pendientes = PendientesRed{};
  red.RechazadasAvisadas.clear();
  ReiniciaReloj(juego);
}

// The key of the resume file; the file's seat is left in *puesto.
std::string LeeClave(const Juego& juego, int16_t* puesto) {
  // An unreadable file, or a situation line whose length is not LargoLineaSituacion, gives an
  // empty key, which callers treat as no resume.
  LineasSituacion lineas;
  if (!LeeArchivoEstado(juego, ArchivoReanudacionRed, lineas)) return {};
  // Positions are counted in code points, so the line is decoded to UTF-32 before characters are
  // picked out.
  const std::u32string l = Utf8AUtf32(lineas.LineaSituacion);
  if (l.size() != static_cast<std::size_t>(LargoLineaSituacion)) return {};
  if (puesto != nullptr) {
    // A non-digit at index 205 leaves -1, which equals no seat a client can be given.
    const char32_t c = l[205];
    *puesto = c >= U'0' && c <= U'9' ? static_cast<int16_t>(c - U'0') : -1;
  }
  // Ten characters: four from index 181, three from 196 and three from 199, the same length as the
  // two keys used when there is none.
  return Utf32AUtf8(l.substr(181, 4) + l.substr(196, 3) + l.substr(199, 3));
}

// The match of this machine's resume file goes on, with the addresses kept.
void Reanuda(Juego& juego) {
  // The addresses in use are saved before the load and put back after it, whatever the resume file
  // held, so the addresses of this set-up stay in place.
  auto& p = juego.partida;
  const auto direcciones = juego.cfg.DireccionIP;
  CargaSituacion(juego, ArchivoReanudacionRed);
  if (!juego.ResultadoArchivo) {
    CierraRed(juego);
    Pregunta(juego, "Juego en red",
             "No se puede continuar la partida en red anterior porque no se ha podido leer su "
             "archivo de continuación. Ha terminado el juego en red.",
             3, 1, AyudaRed);
    return;
  }
  juego.cfg.DireccionIP = direcciones;
  // Order 02 with "2" tells the waiting clients to resume; ConectaCliente reads "1" as a new match
  // and anything else as neither.
  if (EsAdministrador(juego)) EnviaATodos(juego, FormaTrama(2, "2"));
  RetrocedeTurno(juego);
  p.EstadoCargado = Falso;
  if (p.PartidaEnCurso) JuegaPartida(juego);
}

void ConectaAdministrador(Juego& juego) {
  auto& red = juego.red;
  // Sockets of an earlier set-up are closed first so that their seats do not count as connected.
  CierraSocketsServidor(juego);
  for (int s = 1; s <= 3; ++s) red.Conectado[s] = false;
  red.JugadoresConectados = 0;
  red.JugadoresRemotos = CuentaJugadoresRemotos(juego);
  red.ReferenciaRed = LeeClave(juego, nullptr);
  // Taken from the file's key before an empty key is replaced by SinClaveAdministrador.
  red.ReanudacionPosible = !red.ReferenciaRed.empty();
  if (red.ReferenciaRed.empty()) red.ReferenciaRed = SinClaveAdministrador;
  red.ReferenciasRecibidas = 0;
  // Without a socket layer, or when listening fails, network play is closed before the box is
  // shown.
  if (red.sockets == nullptr || !red.sockets->Escucha()) {
    CierraRed(juego);
    Pregunta(juego, "Juego en red",
             "No se pueden esperar las conexiones de los jugadores en red: otro programa está "
             "usando el puerto 49873 de este equipo.",
             3, 1, AyudaRed);
    return;
  }
  // Runs until acceptance has stopped, which ConexionAceptadaRed does once every remote seat is
  // connected, and ReferenciasRecibidas has reached the connected count. Each pass handles events,
  // which is where connections are accepted. CierraRed also ends the loop, as it clears both the
  // flag and the connected count.
  while (red.EsperandoConexiones || red.ReferenciasRecibidas < red.JugadoresConectados) {
    MuestraEstadoConexion(juego);
    juego.ui->ProcesaEventos();
    CuentaConectados(juego);
  }
  // Nobody else is expected: nobody else may knock.
  if (red.sockets != nullptr) red.sockets->DejaDeEscuchar();
  HacePausa(juego, 1000);
  // Network play may have been switched off during the wait, or a client may have dropped after
  // being counted; either way the set-up is abandoned.
  if (!juego.cfg.JuegoEnRed || red.JugadoresConectados < red.JugadoresRemotos) {
    CierraRed(juego);
    return;
  }
  juego.ui->MuestraPanel(PanelMesa::Espera, false);
  juego.ui->MuestraPanel(PanelMesa::BotonMensajes, true);
  // Resuming is offered only when this machine's own resume file gave a key.
  if (red.ReanudacionPosible &&
      Pregunta(juego, "Continuar partida anterior",
               "Si lo desea, puede restaurar la situación de la última partida en red que no "
               "finalizó. Pulse el botón Aceptar para continuar la partida inacabada. Si pulsa el "
               "botón Cancelar comenzará una nueva partida en red.",
               4, 2, AyudaRed)) {
    Reanuda(juego);
    return;
  }
  // The box handles events, so network play may have ended while it was up; then no order is sent.
  if (!juego.cfg.JuegoEnRed) return;
  // The clients get the situation before order 02 with "1", which ConectaCliente reads as a
  // request for a new match.
  juego.partida.PeticionNuevaPartida = Cierto;
  EnviaSituacion(juego);
  EnviaATodos(juego, FormaTrama(2, "1"));
}

// The set-up goes on while this holds; network play switched off, or a lost
// connection, ends it.
bool SigueConexion(const Juego& juego) {
  return juego.red.EsperandoConexiones && juego.cfg.JuegoEnRed;
}

// Connects to the address at index 4 of DireccionIP, retrying every MsEntreIntentos milliseconds,
// then waits for its seat (code 03), sends its resume key with FormaTrama code 4 and waits for the
// administrator's order (code 02).
void ConectaCliente(Juego& juego) {
  auto& red = juego.red;
  auto& p = juego.partida;
  red.ClienteAceptado = Falso;
  red.Buffers[0].Vacia();
  if (red.sockets == nullptr) {
    CierraRed(juego);
    return;
  }
  red.sockets->Conecta(juego.cfg.DireccionIP[4]);
  int64_t intento = juego.reloj->Milisegundos();
  while (SigueConexion(juego) && !red.sockets->ClienteConectado()) {
    // Until the administrator listens, the connection is refused: try again.
    if (juego.reloj->Milisegundos() - intento >= MsEntreIntentos) {
      red.sockets->Conecta(juego.cfg.DireccionIP[4]);
      intento = juego.reloj->Milisegundos();
    }
    MuestraEstadoConexion(juego);
    juego.ui->ProcesaEventos();
  }
  if (!SigueConexion(juego)) return;
  HacePausa(juego, 700);
  juego.ui->MuestraPanel(PanelMesa::Espera, false);
  while (!red.ClienteAceptado) {
    // A 03 payload is one digit: "3" seats this machine at 3. "0" is a refusal, including the
    // "030" that ClienteCerrado puts at the front of the queue, and ends the set-up here.
    if (const auto puesto = TomaDeCola(red.ColaRecibidos, "03")) {
      red.PuestoRed = static_cast<int16_t>((*puesto)[0] - '0');
      if (red.PuestoRed == 0) return;
      red.ClienteAceptado = Cierto;
      break;
    }
    if (!SigueConexion(juego)) return;
    juego.ui->ProcesaEventos();
  }
  int16_t puestoArchivo = -1;
  red.ReferenciaRed = LeeClave(juego, &puestoArchivo);
  // The file's key is sent only if the file was saved for the seat just given: a file of seat 2 on
  // a machine now seated at 3 sends SinClaveCliente, which later refuses a resume.
  if (red.ReferenciaRed.empty() || puestoArchivo != red.PuestoRed) red.ReferenciaRed = SinClaveCliente;
  EnviaAlAdministrador(juego, FormaTrama(4, red.ReferenciaRed));
  ReiniciaReloj(juego);
  bool reanudar = false;
  while (SigueConexion(juego)) {
    juego.ui->MuestraEspera("Juego en red",
                            "Se ha realizado con éxito su conexión con el  Administrador  de la "
                            "partida. Esta pendiente la finalización del proceso de conexiones "
                            "para poder comenzar al juego. Permanezca a la espera." +
                                std::string(SaltoLinea),
                            6);
    // Payload "1" asks for a new match and "2" for a resume; any other value sets neither and ends
    // at the refusal below.
    if (const auto orden = TomaDeCola(red.ColaRecibidos, "02")) {
      p.PeticionNuevaPartida = *orden == "1" ? Cierto : Falso;
      reanudar = *orden == "2";
      red.EsperandoConexiones = Falso;
      break;
    }
    juego.ui->ProcesaEventos();
  }
  if (!juego.cfg.JuegoEnRed) return;
  red.EsperandoConexiones = Falso;
  HacePausa(juego, 500);
  juego.ui->MuestraPanel(PanelMesa::Espera, false);
  juego.ui->MuestraPanel(PanelMesa::BotonMensajes, true);
  if (p.PeticionNuevaPartida) return;
  // Only a key from a real resume file of this seat can be resumed.
  if (!reanudar || red.ReferenciaRed == SinClaveCliente) {
    CierraRed(juego);
    Pregunta(juego, "Juego en red",
             "El Administrador ha pedido continuar una partida en red que este equipo no tiene "
             "guardada. Ha terminado el juego en red.",
             3, 1, AyudaRed);
    return;
  }
  Reanuda(juego);
}

// Closes the client's network before any box, so JuegoEnRed is already off while the boxes are up.
// The answers lead to reconnecting through the personal window, restoring the previous situation
// or a new local match.
Despues ClienteCerrado(Juego& juego) {
  auto& red = juego.red;
  const bool aceptado = red.ClienteAceptado != Falso;
  CierraRed(juego);
  if (!aceptado) {
    Pregunta(juego, "Juego en red",
             "El Administrador de la partida ha rechazado su solicitud de conexión.   Compruebe  "
             "que  la   Dirección IP  local  que  ha comunicado al Administrador de la partida es "
             "correcta.",
             3, 1, AyudaRed);
    // The refusal goes to the front of the queue as a 03 item with seat 0, so a ConectaCliente
    // still waiting for its seat returns at once.
    red.ColaRecibidos.insert(0, "030");
    return Despues::Restaura;
  }
  if (Pregunta(juego, "Juego en red",
               "Se ha cortado la comunicación con el  Administrador  de la partida.   Pulse  el  "
               "botón   Aceptar   para  intentar  conectar nuevamente.  Si pulsa el  botón  "
               "Cancelar  comenzará  una nueva partida en modo local.",
               4, 2, AyudaRed))
    return Despues::AbrePersonal;
  if (Pregunta(juego, "Restaurar situación anterior",
               "Ha terminado de jugar en red. ¿Desea restaurar la situación que había antes de "
               "entrar en red?.  Pulse  el  botón  Aceptar para volver a la situación anterior.  "
               "Pulse el  botón  Cancelar para iniciar una nueva partida con los valores actuales.",
               4, 2, AyudaRed))
    return Despues::Restaura;
  // PrevioRedGuardado is cleared here as RestauraPrevioRed clears it when it restores.
  red.PrevioRedGuardado = false;
  return Despues::NuevaPartida;
}

// Handles the loss of server socket k. An unmapped socket is only closed; otherwise its seat is
// disconnected and, unless the close was voluntary, the user chooses between reconnecting and
// letting the seat play on its own.
Despues ServidorCerrado(Juego& juego, int k) {
  auto& red = juego.red;
  auto& c = juego.cfg;
  const int16_t puesto = red.PuestoSocket[k];
  if (red.sockets != nullptr) red.sockets->Cierra(k);
  red.PuestoSocket[k] = 0;
  red.Buffers[k].Vacia();
  if (puesto < 1 || puesto > 3) return Despues::Nada;
  red.Conectado[puesto] = false;
  // The moves it sent ahead of its turn wait for nobody now.
  red.JugadasRecibidas[static_cast<std::size_t>(puesto)].clear();
  CuentaConectados(juego);
  bool reconecta = false;
  // With CierreVoluntario no box is shown and reconecta stays false, so the seat passes straight
  // to automatic play.
  if (!red.CierreVoluntario)
    reconecta = Pregunta(juego, "Jugador desconectado",
                         "Se ha cortado la comunicación con el jugador " + c.NombreJugador[puesto] + "." +
                             SaltoLinea +
                             "Pulse el botón  Aceptar  para intentar conectar nuevamente. Si pulsa el "
                             "botón  Cancelar  continuará la partida actual con ese jugador en modo "
                             "Automático.",
                         4, 2, AyudaRed) != 0;
  // The box handles events, so network play may have ended meanwhile; then the seat is left as it
  // is.
  if (!c.JuegoEnRed) return Despues::Nada;
  if (reconecta) {
    CierraRed(juego);
    return Despues::AbrePersonal;
  }
  // ControlJugador 2 is what the box calls Automático; CuentaJugadoresRemotos counts only value 3,
  // so the seat no longer counts as remote.
  c.ControlJugador[puesto] = 2;
  red.JugadoresRemotos = CuentaJugadoresRemotos(juego);
  juego.ui->MuestraPanel(PanelMesa::TextoTurno, false);
  juego.partida.TipoEspera = 1;
  MuestraBotonContinuar(juego, 1);
  // With no remote seat left the network is closed; otherwise the remaining clients get the
  // situation with the changed control.
  if (red.JugadoresRemotos == 0)
    CierraRed(juego);
  else
    EnviaSituacion(juego);
  return Despues::Nada;
}

}  // namespace

void RestauraPrevioRed(Juego& juego) {
  auto& p = juego.partida;
  // Cleared before the load, so the copy is used at most once even when the load fails; a failed
  // load leaves the current situation as it is.
  juego.red.PrevioRedGuardado = false;
  CargaSituacion(juego, ArchivoPrevioRed);
  if (!p.EstadoCargado) return;
  p.EstadoCargado = Falso;
  // The copy is taken whenever the players window opens, between two hands
  // or during a deal too: the match then goes on with a deal, as at start-up.
  if (!p.ManoEnCurso) {
    if (p.PartidaEnCurso) ReanudaPartidaSinMano(juego);
    return;
  }
  RetrocedeTurno(juego);
  if (p.PartidaEnCurso) JuegaPartida(juego);
}

void ConectaPartidaRed(Juego& juego) {
  InicioConexion(juego);
  if (EsAdministrador(juego))
    ConectaAdministrador(juego);
  else
    ConectaCliente(juego);
}

void MuestraEstadoConexion(Juego& juego) {
  const auto& c = juego.cfg;
  const auto& red = juego.red;
  std::string titulo, texto;
  int16_t lineas;
  // For the administrator, one line per active seat among 1 to 3 under ControlJugador 3, with its
  // address and state; the box is three lines taller than the remote count, so 2 remote seats give
  // 5.
  if (EsAdministrador(juego)) {
    titulo = red.JugadoresRemotos == 1 ? "Conectando con jugador en red" : "Conectando con jugadores en red";
    for (int s = 1; s <= 3; ++s) {
      if (c.EstadoJugador[s] != 1 || c.ControlJugador[s] != 3) continue;
      texto += "Jugador " + c.NombreJugador[s] + " (" + c.DireccionIP[s] + ") " +
               (red.Conectado[s] ? ": CONECTADO" : ": Pendiente de conexión") + SaltoLinea;
    }
    lineas = static_cast<int16_t>(red.JugadoresRemotos + 3);
  } else {
    titulo = "Conectando con Administrador";
    texto = std::string("Se está procediendo  a  la  conexión  con  el  Administrador  de  la partida. "
                        "Permanezca a la espera.") +
            SaltoLinea;
    lineas = 5;
  }
  juego.ui->MuestraEspera(titulo, texto, lineas);
}

// Gives a knocking address the first active remote seat of 1 to 3 that is not yet connected and
// whose configured address reads to the same four numbers, so addresses are compared as
// LeeDireccionIP reads them, not as text. A second client from the same address gets the next such
// seat. Outside an administrator's set-up every knock gets 0.
int16_t AsientoParaConexion(Juego& juego, const std::string& direccion) {
  const auto& c = juego.cfg;
  auto& red = juego.red;
  if (!c.JuegoEnRed || !EsAdministrador(juego) || !red.EsperandoConexiones) return 0;
  std::array<int, 4> pide{}, tiene{};
  const bool leida = LeeDireccionIP(direccion, pide);
  // An address that cannot be read matches no seat and counts as a stranger.
  for (int16_t s = 1; s <= 3 && leida; ++s)
    if (c.EstadoJugador[s] == 1 && c.ControlJugador[s] == 3 && !red.Conectado[s] &&
        LeeDireccionIP(c.DireccionIP[s], tiene) && tiene == pide)
      return s;
  // One box per stranger, however often it knocks.
  auto& rechazadas = red.pendientes.Rechazadas;
  // Rechazadas is drained as its boxes are shown, while RechazadasAvisadas stays until the next
  // InicioConexion, so a stranger knocking again is not queued again.
  if (std::find(rechazadas.begin(), rechazadas.end(), direccion) == rechazadas.end() &&
      std::find(red.RechazadasAvisadas.begin(), red.RechazadasAvisadas.end(), direccion) ==
          red.RechazadasAvisadas.end()) {
    rechazadas.push_back(direccion);
    red.RechazadasAvisadas.push_back(direccion);
  }
  return 0;
}

// Ignores sockets and seats outside 1 to 3. The client is sent FormaTrama code 3 with its seat as
// one digit, seat 2 as "2", which its ConectaCliente takes from the queue.
void ConexionAceptadaRed(Juego& juego, int socket, int16_t puesto) {
  auto& red = juego.red;
  if (socket < 1 || socket > 3 || puesto < 1 || puesto > 3) return;
  red.PuestoSocket[socket] = puesto;
  red.Buffers[socket].Vacia();
  red.ClaveRecibida[socket] = false;
  red.HorasMensajes[socket].clear();
  red.JugadasDescartadas[static_cast<std::size_t>(puesto)] = 0;
  red.Conectado[puesto] = true;
  if (red.salida != nullptr) red.salida->EnviaACliente(socket, FormaTrama(3, std::string(1, static_cast<char>('0' + puesto))));
  CuentaConectados(juego);
  // Once every remote seat is connected, acceptance stops, which releases the first condition of
  // the administrator's wait loop.
  if (red.JugadoresConectados >= red.JugadoresRemotos) red.EsperandoConexiones = Falso;
}

void DesconectaJugadorRed(Juego& juego, int socket) {
  if (socket >= 1 && socket <= 3) ServidorCerrado(juego, socket);
}

std::string ClaveReanudacion(const Juego& juego, int16_t* puestoArchivo) { return LeeClave(juego, puestoArchivo); }

// Closes every socket, the client's socket 0 and the listening one included, and switches
// JuegoEnRed off; the wait loops here then end on their next pass.
void CierraRed(Juego& juego) {
  auto& red = juego.red;
  CierraSocketsServidor(juego);
  if (red.sockets != nullptr) {
    red.sockets->DejaDeEscuchar();
    red.sockets->Cierra(0);
  }
  red.Buffers[0].Vacia();
  red.JugadasRecibidas = {};
  for (auto& conectado : red.Conectado) conectado = false;
  red.JugadoresConectados = 0;
  juego.cfg.JuegoEnRed = Falso;
  red.ClienteAceptado = Falso;
  juego.ui->MuestraPanel(PanelMesa::Espera, false);
  red.EsperandoConexiones = Falso;
  juego.ui->MuestraPanel(PanelMesa::TextoTurno, false);
  juego.ui->MuestraPanel(PanelMesa::BotonMensajes, false);
  // The connections that were still to be told about are gone too.
  red.pendientes.ServidorCerrado = {};
  red.pendientes.ClienteCerrado = false;
  red.pendientes.NuevaPartida = false;
}

int16_t CuentaJugadoresRemotos(const Juego& juego) {
  int16_t n = 0;
  for (int s = 1; s <= 3; ++s) n += juego.cfg.EstadoJugador[s] == 1 && juego.cfg.ControlJugador[s] == 3;
  return n;
}

void ErrorSocketRed(Juego& juego, int socket, int numero, const std::string& descripcion) {
  auto& pe = juego.red.pendientes;
  // Error 10061 on socket 0 is dropped, as ConectaCliente retries on its own; 10053 goes to
  // ConexionPerdidaRed; any other error is kept for a box, a later one replacing one not yet
  // shown.
  if (socket == 0 && numero == 10061) return;
  if (numero == 10053) {
    ConexionPerdidaRed(juego, socket);
    return;
  }
  pe.TituloError = socket == 0 ? "Error en Cliente de una partida en red" : "Error en Administrador de una partida en red";
  pe.TextoError = "Se ha producido el error " + std::to_string(numero) + " = " + descripcion;
}

bool HayPendientesRed(const Juego& juego) {
  const auto& pe = juego.red.pendientes;
  return !pe.Rechazadas.empty() || pe.ClienteCerrado || !pe.TituloError.empty() || pe.NuevaPartida ||
         pe.MostrarMensajes ||
         std::any_of(pe.ServidorCerrado.begin(), pe.ServidorCerrado.end(), [](bool b) { return b; });
}

// Shows the recorded network work one item per pass, in a fixed order: refused addresses, lost
// client sockets from socket 1 up, the lost administrator, an error, the message window, then a
// new-match request. It stops at the first loss whose answers call for an action, or at a new
// match, carries that out once the guard is lifted, and starts over if more work has come.
void AtiendePendientesRed(Juego& juego) {
  auto& red = juego.red;
  auto& pe = red.pendientes;
  // The box's owner deals with the loss once the box has closed.
  const auto esperaALaCaja = [&red, &pe] { return pe.ClienteCerrado && red.CajaDePartidaAbierta; };
  // AtendiendoPendientes keeps a box shown here from nesting another pass when its events bring
  // more work; the outer loop picks that work up.
  if (red.AtendiendoPendientes || esperaALaCaja()) return;
  red.AtendiendoPendientes = true;
  Despues despues = Despues::Nada;
  bool nuevaPartida = false;
  while (despues == Despues::Nada && !nuevaPartida && HayPendientesRed(juego) && !esperaALaCaja()) {
    if (!pe.Rechazadas.empty()) {
      const std::string ip = pe.Rechazadas.front();
      pe.Rechazadas.erase(pe.Rechazadas.begin());
      Pregunta(juego, "Juego en red",
               "Hay un jugador que ha solicitado conectarse con la partida, pero su  Dirección  IP  (" +
                   ip +
                   ") no coincide con la de ninguno de los jugadores de la mesa de juego. Compruebe "
                   "que la Dirección IP de ese jugador es correcta.",
               4, 1, AyudaRed);
      continue;
    }
    // Slot 0 is skipped: the administrator's sockets are numbered 1 to 3, and the index found is
    // the socket passed to ServidorCerrado.
    const auto cerrado = std::find(pe.ServidorCerrado.begin() + 1, pe.ServidorCerrado.end(), true);
    if (cerrado != pe.ServidorCerrado.end()) {
      *cerrado = false;
      despues = ServidorCerrado(juego, static_cast<int>(cerrado - pe.ServidorCerrado.begin()));
      continue;
    }
    if (pe.ClienteCerrado) {
      pe.ClienteCerrado = false;
      despues = ClienteCerrado(juego);
      continue;
    }
    if (!pe.TituloError.empty()) {
      const std::string titulo = pe.TituloError, texto = pe.TextoError;
      pe.TituloError.clear();
      pe.TextoError.clear();
      Pregunta(juego, titulo, texto, 3, 1, 0);
      continue;
    }
    if (pe.MostrarMensajes) {
      pe.MostrarMensajes = false;
      juego.ui->MuestraMensajesRed();
      continue;
    }
    // Only NuevaPartida can be left here; it starts a match only while network play is still on.
    pe.NuevaPartida = false;
    nuevaPartida = juego.cfg.JuegoEnRed != Falso;
  }
  red.AtendiendoPendientes = false;
  // What runs a match or a window runs outside the guard, so that the work
  // its waits bring in is done meanwhile.
  switch (despues) {
    case Despues::AbrePersonal:
      juego.ui->AbreVentanaPersonal();
      break;
    case Despues::Restaura:
      RestauraPrevioRed(juego);
      break;
    case Despues::NuevaPartida:
      ComienzaPartida(juego);
      break;
    case Despues::Nada:
      if (nuevaPartida) ComienzaPartida(juego);
      break;
  }
  if (HayPendientesRed(juego)) AtiendePendientesRed(juego);
}

bool EsperaRepartoRed(Juego& juego) {
  auto& red = juego.red;
  auto& p = juego.partida;
  ReiniciaReloj(juego);
  for (;;) {
    juego.ui->MuestraEspera("Juego en red",
                            "Está pendiente de la comunicación del Administrador informando del "
                            "reparto inicial de fichas. Permanezca a la espera." +
                                std::string(SaltoLinea),
                            5);
    // Only a deal of this hand or a later one ends the wait: with NumMano 3, a stored deal of hand
    // 2 keeps it going.
    if (!red.RepartoRecibido.empty() && ManoDeRepartoRed(red.RepartoRecibido) >= p.NumMano) break;
    juego.ui->ProcesaEventos();
    if (!p.PartidaEnCurso || !juego.cfg.JuegoEnRed) {
      juego.ui->MuestraPanel(PanelMesa::Espera, false);
      return false;
    }
  }
  const bool aplicado = LeeFichasRed(juego, red.RepartoRecibido);
  // Cleared whether or not it applied, so the same deal is never read twice.
  red.RepartoRecibido.clear();
  if (!aplicado) {
    // Checked when it came, but the rules changed since: the deal is not this match's.
    juego.ui->MuestraPanel(PanelMesa::Espera, false);
    // A deal that cannot be applied is handled as the loss of the administrator connection, socket
    // 0.
    ConexionPerdidaRed(juego, 0);
    return false;
  }
  return true;
}

bool EsperaSalidaRed(Juego& juego) {
  auto& red = juego.red;
  auto& p = juego.partida;
  // Set to 0 so the loop runs until an 01 item comes; its digit goes through RotaJugador before it
  // becomes the opener.
  p.JugadorSalida = 0;
  while (p.JugadorSalida == 0) {
    if (const auto salida = TomaDeCola(red.ColaRecibidos, "01")) {
      p.JugadorSalida = RotaJugador(juego, static_cast<int16_t>((*salida)[0] - '0'));
      break;
    }
    juego.ui->ProcesaEventos();
    if (!p.PartidaEnCurso || !juego.cfg.JuegoEnRed) {
      juego.ui->MuestraPanel(PanelMesa::Espera, false);
      return false;
    }
  }
  juego.ui->MuestraPanel(PanelMesa::Espera, false);
  return true;
}

void JugadaRedInvalida(Juego& juego, int16_t puesto) {
  // A client treats an invalid move as the loss of its administrator, socket 0; the administrator
  // drops every socket serving that seat.
  if (!EsAdministrador(juego)) {
    ConexionPerdidaRed(juego, 0);
    return;
  }
  for (int k = 1; k <= 3; ++k)
    if (juego.red.PuestoSocket[k] == puesto) ConexionPerdidaRed(juego, k);
}

}  // namespace quirvano
