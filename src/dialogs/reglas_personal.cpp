/*
 * Holds the logic of the players-and-preferences window: index-to-setting lookups for its
 * controls, address parsing and comparison, the boxes its controls raise, and the exit.
 * AbreCopiaPersonal snapshots the settings into a CopiaPersonal. SalidaPersonal then runs the
 * change steps in a fixed order; each keeps a change, usually raising PeticionJuegoRed,
 * PeticionNuevaPartida or PeticionRestaurar on juego.partida, or puts the snapshot values back.
 * Later steps skip their question when an earlier step already set one of those requests. Several
 * steps preset RespuestaMensaje to Cierto, so a skipped question counts as yes.
 */
#include "dialogs/reglas_personal.h"

#include "net/conexion_red.h"
#include "net/protocolo_red.h"
#include "platform/texto_utf8.h"
#include "state/archivos_estado.h"
#include "state/valores_iniciales.h"

namespace quirvano {

namespace {

// Kind 1 is an information box and kind 2, used by Pregunta, is a question. Both overwrite
// RespuestaMensaje, and Pregunta treats any nonzero answer as yes.
void Informa(Juego& juego, const std::string& titulo, const std::string& texto, int16_t lineas,
             int16_t ayuda) {
  juego.RespuestaMensaje = juego.ui->MuestraMensaje(titulo, texto, lineas, 1, ayuda);
}

bool Pregunta(Juego& juego, const std::string& titulo, const std::string& texto, int16_t lineas,
              int16_t ayuda) {
  juego.RespuestaMensaje = juego.ui->MuestraMensaje(titulo, texto, lineas, 2, ayuda);
  return juego.RespuestaMensaje != 0;
}

// Removes only the space character, not tabs or other whitespace.
std::string SinBlancos(const std::string& texto) {
  std::string limpio;
  for (const char c : texto)
    if (c != ' ') limpio += c;
  return limpio;
}

// An empty text, or one made only of spaces, gives an empty string.
std::string QuitaBlancosIniciales(const std::string& texto) {
  const auto inicio = texto.find_first_not_of(' ');
  return inicio == std::string::npos ? std::string() : texto.substr(inicio);
}

// Only state 1 counts as active. Seats are indexed 1 to 4, and slot 0 is not read.
int ActivosAhora(const Configuracion& c) {
  int n = 0;
  for (int p = 1; p <= 4; ++p) n += c.EstadoJugador[p] == 1;
  return n;
}

// Restores seats 1 to hasta. The network steps pass 3, and the host's control step passes 4.
void DevuelveControles(Configuracion& c, const CopiaPersonal& copia, int hasta) {
  for (int p = 1; p <= hasta; ++p) c.ControlJugador[p] = copia.ControlInicial[p];
}

// Network play switched on or off in this visit.
void CambioDeJuegoEnRed(Juego& juego, const CopiaPersonal& copia) {
  auto& c = juego.cfg;
  auto& p = juego.partida;
  if (c.JuegoEnRed == copia.JuegoEnRedInicial) return;
  // Yes with network play now on only requests the set-up. Yes with it now off closes the network
  // and asks whether to go back to the pre-network copy. No puts back JuegoEnRed, ModoRed,
  // MostrarAnalisis and the controls of seats 1 to 3.
  const bool si = Pregunta(
      juego, "Jugar en red",
      "Ha modificado el selector Jugar en red,  por lo que se dará por  finalizada  la  partida   "
      "actual  y  comenzará  una  nueva partida con el valor seleccionado.  Pulse el  botón  "
      "Aceptar para comenzar la nueva partida. Si pulsa el botón Cancelar no se modificará el "
      "valor y continuará la partida en juego.",
      5, 2126);
  if (si && c.JuegoEnRed) {
    p.PeticionJuegoRed = Cierto;
  } else if (si) {
    CierraRed(juego);
    const bool restaura = Pregunta(
        juego, "Restaurar situación anterior",
        "Ha terminado de jugar en red. ¿Desea restaurar la situación que había antes de entrar en "
        "red?.  Pulse  el  botón  Aceptar para volver a la situación anterior.  Pulse el  botón  "
        "Cancelar para iniciar una nueva partida con los valores actuales.",
        4, 5100);
    // Declining clears PrevioRedGuardado, so the next AbreCopiaPersonal outside network play saves
    // a fresh pre-network copy.
    if (!restaura) juego.red.PrevioRedGuardado = false;
    p.PeticionRestaurar = restaura ? Cierto : Falso;
    p.PeticionNuevaPartida = restaura ? Falso : Cierto;
  } else {
    c.JuegoEnRed = copia.JuegoEnRedInicial;
    c.ModoRed = copia.ModoRedInicial;
    c.MostrarAnalisis = copia.AnalisisInicial;
    DevuelveControles(c, copia, 3);
  }
}

void CambioDeModoRed(Juego& juego, const CopiaPersonal& copia) {
  auto& c = juego.cfg;
  auto& p = juego.partida;
  // A refused network switch has already put ModoRed back, so this step then returns. When network
  // play was just switched on, PeticionJuegoRed is set and the preset Cierto is taken as the
  // answer without a question.
  if (!c.JuegoEnRed || c.ModoRed == copia.ModoRedInicial) return;
  juego.RespuestaMensaje = Cierto;
  if (!p.PeticionJuegoRed)
    Pregunta(juego, "Modo de juego en red",
             "Ha modificado el Modo de juego en red, por lo que se dará por  finalizada  la  "
             "partida  actual   y   comenzará  una  nueva partida  con  el  modo  actualmente "
             "seleccionado.  Pulse  el botón  Aceptar  para comenzar la nueva partida.  Si pulsa "
             "el botón Cancelar no se modificará el Modo de juego en red y continuará la partida "
             "en juego.",
             6, 2127);
  if (juego.RespuestaMensaje) {
    // The new mode is written to the settings file at once, before the set-up and the new match
    // are requested.
    GuardaConfiguracion(juego);
    p.PeticionJuegoRed = Cierto;
    p.PeticionNuevaPartida = Cierto;
  } else {
    c.ModoRed = copia.ModoRedInicial;
    DevuelveControles(c, copia, 3);
  }
}

// On the host: a seat newly remote restarts the network set-up; a remote
// seat turned back to the computer is disconnected.
void CambioDeControlEnRed(Juego& juego, const CopiaPersonal& copia) {
  auto& c = juego.cfg;
  auto& p = juego.partida;
  // Skipped when an earlier step already requested a network set-up, and on any machine that is
  // not the host.
  if (p.PeticionJuegoRed || !EsAdministradorRed(c)) return;
  bool nuevoRemoto = false;
  bool desconecta = false;
  for (int s = 1; s <= 3; ++s) {
    // Only seats active at opening count. A change to control 3 sets nuevoRemoto and any other
    // change sets desconecta; when both occur, nuevoRemoto wins and nothing is disconnected.
    if (copia.EstadoInicial[s] != 1 || c.ControlJugador[s] == copia.ControlInicial[s]) continue;
    if (c.ControlJugador[s] == 3)
      nuevoRemoto = true;
    else
      desconecta = true;
  }
  if (nuevoRemoto) {
    juego.RespuestaMensaje = Cierto;
    // Asked only when a match is past its opening move and no new match is pending; otherwise the
    // preset Cierto stands. A refusal restores all four seats' controls.
    if (PartidaIniciada(juego) && !p.PeticionNuevaPartida)
      Pregunta(juego, "Control del juego",
               "Ha modificado el  Control del juego  de algún jugador, por lo que se dará por  "
               "finalizada  la  partida  actual   y   comenzará  una  nueva partida  con  el valor  "
               "actualmente  seleccionado.  Pulse  el botón  Aceptar  para comenzar la nueva "
               "partida.  Si pulsa el botón Cancelar no se modificará el Control de juego  y "
               "continuará la partida actual.",
               6, 2114);
    if (juego.RespuestaMensaje) {
      p.PeticionJuegoRed = Cierto;
      p.PeticionNuevaPartida = Cierto;
    } else {
      DevuelveControles(c, copia, 4);
    }
  } else if (desconecta) {
    auto& red = juego.red;
    // CierreVoluntario stays Cierto through the question and any disconnections, and is reset
    // whatever the answer.
    red.CierreVoluntario = Cierto;
    if (Pregunta(juego, "Control del juego",
                 "Ha cambiado el  Control del juego de un jugador pasándolo de   Remoto   a   "
                 "Automático ,  por lo que se va a proceder a desconectarlo  de  la  partida.  "
                 "Pulse el botón  Aceptar  para desconectar al jugador.  Si  pulsa  el  botón  "
                 "Cancelar  no se modificará el Control de juego y continuará la partida.",
                 5, 2114)) {
      // For each seat whose control changed to anything but 3, every open socket k whose
      // PuestoSocket is that seat is disconnected. For example, seat 2 on socket 1 disconnects
      // socket 1.
      for (int s = 1; s <= 3; ++s) {
        if (c.ControlJugador[s] == copia.ControlInicial[s] || c.ControlJugador[s] == 3) continue;
        for (int k = 1; k <= 3; ++k)
          if (red.PuestoSocket[k] == s && red.salida != nullptr && red.salida->SocketAbierto(k))
            DesconectaJugadorRed(juego, k);
      }
    } else {
      DevuelveControles(c, copia, 4);
    }
    red.CierreVoluntario = Falso;
  }
}

// A setting the clients take from the host changed in this visit.
bool AjustesCompartidosCambiados(const Configuracion& c, const CopiaPersonal& copia) {
  // Names and addresses are compared regardless of case, so a change only in letter case sends
  // nothing to the clients.
  if (c.SentidoJuego != copia.SentidoInicial || c.ModoListaJugadas != copia.ListaJugadasInicial ||
      c.PausaEntreJugadas != copia.PausaInicial || c.PararSiPasa != copia.PararSiPasaInicial)
    return true;
  for (int s = 1; s <= 4; ++s)
    if (EnMinusculas(c.NombreJugador[s]) != EnMinusculas(copia.NombreInicial[s]) ||
        c.ControlJugador[s] != copia.ControlInicial[s] || c.NivelJugador[s] != copia.NivelInicial[s] ||
        c.CaracterJugador[s] != copia.CaracterInicial[s] ||
        EnMinusculas(c.DireccionIP[s]) != EnMinusculas(copia.IPInicial[s]))
      return true;
  return false;
}

void CambioDeActivados(Juego& juego, const CopiaPersonal& copia, int activos,
                       const std::function<void()>& redibuja) {
  auto& c = juego.cfg;
  auto& p = juego.partida;
  bool cambio = false;
  for (int s = 1; s <= 4; ++s) cambio = cambio || c.EstadoJugador[s] != copia.EstadoInicial[s];
  if (!cambio) return;
  juego.RespuestaMensaje = Cierto;
  // Asked only when a match is past its opening move and neither a new match nor a network set-up
  // is pending; otherwise the preset Cierto stands.
  if (PartidaIniciada(juego) && !p.PeticionNuevaPartida && !p.PeticionJuegoRed)
    Pregunta(juego, "Jugadores Activados",
             "Ha modificado los jugadores activados, por lo que se dará por  finalizada  la  "
             "partida  actual   y  comenzará  una  nueva partida   con   los   jugadores   "
             "actualmente   seleccionados. Pulse el botón  Aceptar para comenzar la nueva "
             "partida. Si pulsa  el  botón  Cancelar  no se modificarán los jugadores activados y "
             "continuará la partida en juego.",
             6, 2113);
  if (juego.RespuestaMensaje) {
    // Seats in state 2 lose their hand. The deal is reset to seven tiles each with the stock as
    // the rest of 28: 3 active seats leave 28 - 21 = 7, 4 leave 0, and 2 leave 14.
    for (int s = 1; s <= 4; ++s)
      if (c.EstadoJugador[s] == 2) p.FichasEnMano[s] = 0;
    c.NumJugadores = static_cast<int16_t>(activos);
    c.FichasPorJugador = 7;
    c.RemanentesMonton = static_cast<int16_t>(28 - 7 * activos);
    FijaLimitesSpin(juego);
    if (c.JuegoEnRed) p.PeticionJuegoRed = Cierto;
    p.PeticionNuevaPartida = Cierto;
  } else {
    // A refusal puts back every seat's state, and redibuja redraws the window to show it.
    c.EstadoJugador = copia.EstadoInicial;
    redibuja();
  }
}

// The addresses the network set-up will use; false after telling the user
// which one cannot be an address.
bool DireccionesValidas(Juego& juego) {
  auto& c = juego.cfg;
  if (!c.JuegoEnRed) return true;
  std::string quien;
  if (EsAdministradorRed(c)) {
    // The host checks only active remote seats (state 1, control 3), stopping at the first bad
    // one; a client checks only seat 4. ValidaDireccionIP strips the blanks of each address it
    // checks, inside the configuration itself.
    for (int s = 1; s <= 3 && quien.empty(); ++s)
      if (c.EstadoJugador[s] == 1 && c.ControlJugador[s] == 3 && !ValidaDireccionIP(c.DireccionIP[s]))
        quien = "La Dirección IP remota de " + c.NombreJugador[s];
  } else if (!ValidaDireccionIP(c.DireccionIP[4])) {
    quien = "La  Dirección  IP  del Administrador";
  }
  if (quien.empty()) return true;
  Informa(juego, "Dirección IP",
          quien + " no tiene el formato previsto." + SaltoLinea + SaltoLinea +
              "El número IP se forma con cuatro cifras  de  3  dígitos como máximo cada una y "
              "separadas por puntos. Ninguna de las cuatro cifras puede superar el número 255.",
          6, 2118);
  return false;
}

void CambioDeDirecciones(Juego& juego, const CopiaPersonal& copia) {
  auto& c = juego.cfg;
  auto& p = juego.partida;
  if (!c.JuegoEnRed) return;
  bool cambio = false;
  for (int s = 1; s <= 4; ++s) cambio = cambio || !MismaDireccionIP(c.DireccionIP[s], copia.IPInicial[s]);
  if (!cambio) return;
  juego.RespuestaMensaje = Cierto;
  if (!p.PeticionJuegoRed)
    Pregunta(juego, "Modo de juego en red",
             "Ha modificado alguna  Dirección IP ,  por lo que se dará por finalizada la partida "
             "actual  y  comenzará una nueva  partida con las nuevas direcciones IP. Pulse el "
             "botón  Aceptar  para comenzar la nueva partida. Si pulsa el botón Cancelar no se "
             "modificará ninguna  dirección  IP  y  continuará  la  partida en juego.",
             6, 2118);
  if (juego.RespuestaMensaje) {
    p.PeticionJuegoRed = Cierto;
    p.PeticionNuevaPartida = Cierto;
  } else {
    // A refusal restores all four addresses as they were at opening, blanks included.
    c.DireccionIP = copia.IPInicial;
  }
}

}  // namespace

CopiaPersonal TomaCopiaPersonal(const Configuracion& c) {
  CopiaPersonal copia;
  copia.NombreInicial = c.NombreJugador;
  copia.EstadoInicial = c.EstadoJugador;
  copia.ControlInicial = c.ControlJugador;
  copia.CaracterInicial = c.CaracterJugador;
  copia.NivelInicial = c.NivelJugador;
  copia.IPInicial = c.DireccionIP;
  copia.JuegoEnRedInicial = c.JuegoEnRed;
  copia.ModoRedInicial = c.ModoRed;
  copia.SentidoInicial = c.SentidoJuego;
  copia.ListaJugadasInicial = c.ModoListaJugadas;
  copia.PausaInicial = c.PausaEntreJugadas;
  copia.PararSiPasaInicial = c.PararSiPasa;
  copia.AnalisisInicial = c.MostrarAnalisis;
  return copia;
}

CopiaPersonal AbreCopiaPersonal(Juego& juego) {
  const CopiaPersonal copia = TomaCopiaPersonal(juego.cfg);
  // Once network play has begun the copy holds the match from before it,
  // which leaving network play must find again.
  if (!juego.cfg.JuegoEnRed && !juego.red.PrevioRedGuardado) GuardaSituacion(juego, ArchivoPrevioRed);
  return copia;
}

int16_t* AjusteSelectorPersonal(Configuracion& c, int indice) {
  // Index bands map to seats 1 to 4: 11-14 state, 21-24 FichasVisibles, 25-28 control, 31-34
  // CaracterJugador. For example, 26 gives ControlJugador[2]. Index 20 falls through to the
  // switch.
  if (indice >= 11 && indice <= 14) return &c.EstadoJugador[static_cast<std::size_t>(indice - 10)];
  if (indice >= 21 && indice <= 24) return &c.FichasVisibles[static_cast<std::size_t>(indice - 20)];
  if (indice >= 25 && indice <= 28) return &c.ControlJugador[static_cast<std::size_t>(indice - 24)];
  if (indice >= 31 && indice <= 34) return &c.CaracterJugador[static_cast<std::size_t>(indice - 30)];
  switch (indice) {
    case 1: return &c.ModoRed;
    case 2: return &c.FichasPuestasVisibles;
    case 3: return &c.SentidoJuego;
    case 5: return &c.ModoListaJugadas;
    case 20: return &c.PosicionAnalisis;
    default: return nullptr;
  }
}

Flag* AjusteBuleanoPersonal(Configuracion& c, int indice) {
  switch (indice) {
    case 41: return &c.Sonido;
    case 42: return &c.PausaEntreJugadas;
    case 43: return &c.JuegoEnRed;
    case 44: return &c.MostrarAnalisis;
    case 45: return &c.MostrarColorear;
    case 46: return &c.PararSiPasa;
    case 47: return &c.IndicadorPensada;
    default: return nullptr;
  }
}

int16_t* AjustePotenciometro(Configuracion& c, int indice) {
  // 35 to 38 give the levels of seats 1 to 4; 39 gives null.
  if (indice >= 35 && indice <= 38) return &c.NivelJugador[static_cast<std::size_t>(indice - 34)];
  return indice == 40 ? &c.Velocidad : nullptr;
}

bool EsAdministradorRed(const Configuracion& c) { return c.JuegoEnRed && c.ModoRed == 1; }

bool PartidaIniciada(const Juego& juego) {
  return juego.partida.PartidaEnCurso && juego.partida.NumJugada > 1;
}

void NormalizaAsientosRed(Configuracion& c, bool clienteAceptado) {
  // On the host, or on an accepted client, seats 1 to 3 move from control 1 to 2 and from
  // FichasVisibles 2 to 1, and seat 4 moves the other way; other values, such as control 3, stay.
  // Elsewhere only control 3 on seats 1 to 3 becomes 2, and seat 4 is left alone.
  if (EsAdministradorRed(c) || (c.JuegoEnRed && clienteAceptado)) {
    for (int s = 1; s <= 3; ++s) {
      if (c.ControlJugador[s] == 1) c.ControlJugador[s] = 2;
      if (c.FichasVisibles[s] == 2) c.FichasVisibles[s] = 1;
    }
    if (c.ControlJugador[4] == 2) c.ControlJugador[4] = 1;
    if (c.FichasVisibles[4] == 1) c.FichasVisibles[4] = 2;
    return;
  }
  for (int s = 1; s <= 3; ++s)
    if (c.ControlJugador[s] == 3) c.ControlJugador[s] = 2;
}

std::string NombreTecleado(const std::string& texto) {
  return RecasaNombre(QuitaBlancosIniciales(texto));
}

bool LeeDireccionIP(const std::string& texto, std::array<int, 4>& numeros) {
  std::size_t inicio = 0;
  for (int parte = 0; parte < 4; ++parte) {
    // The first three parts end at the next "." and the fourth runs to the end. So "1.2.3" fails
    // at the third search, and "1.2.3.4.5" fails on the "." inside "4.5". Leading zeros such as
    // "001" pass. Three digits reach at most 999 before the 255 check, so the value cannot
    // overflow.
    const std::size_t fin = parte < 3 ? texto.find('.', inicio) : texto.size();
    if (fin == std::string::npos) return false;
    const std::size_t largo = fin - inicio;
    if (largo < 1 || largo > 3) return false;
    int valor = 0;
    for (std::size_t i = inicio; i < fin; ++i) {
      const char c = texto[i];
      if (c < '0' || c > '9') return false;
      valor = valor * 10 + (c - '0');
    }
    if (valor > 255) return false;
    numeros[static_cast<std::size_t>(parte)] = valor;
    inicio = fin + 1;
  }
  return true;
}

bool ValidaDireccionIP(std::string& texto) {
  // The stripped text is written back through the reference, so a configuration field passed in
  // keeps the address without blanks.
  texto = SinBlancos(texto);
  std::array<int, 4> numeros{};
  return LeeDireccionIP(texto, numeros);
}

bool MismaDireccionIP(const std::string& a, const std::string& b) {
  std::array<int, 4> na{}, nb{};
  // If either side fails to parse, the raw texts are compared regardless of case, with blanks
  // included.
  if (LeeDireccionIP(SinBlancos(a), na) && LeeDireccionIP(SinBlancos(b), nb)) return na == nb;
  return EnMinusculas(a) == EnMinusculas(b);
}

void InformaClientePersonal(Juego& juego, int16_t ayuda) {
  Informa(juego, "Juego en Red",
          "Si va a jugar en red, este selector solo puede modificarlo el Administrador  de  la "
          "partida  y  Usted tiene seleccionado el modo Cliente.",
          3, ayuda);
}

void InformaAdministradorActivo(Juego& juego) {
  Informa(juego, "Juego en Red",
          "Si va a jugar en red como  Administrador  de la partida, este jugador no puede estar "
          "desactivado, ya que es el que está asignado al Administrador de la partida.",
          3, 2113);
}

void InformaFichasEnRed(Juego& juego) {
  Informa(juego, "Juego en Red",
          "Si está jugando en red, este selector no se puede modificar ya que  sólo  estarán   "
          "Visibles   las  fichas  del  jugador  Sur   y permanecerán Ocultas las de los restantes "
          "jugadores.",
          3, 2115);
}

bool PreguntaOcultarManual(Juego& juego) {
  return Pregunta(juego, "Selecciones incompatibles",
                  "Si elige 'Ocultas' en 'Fichas del jugador' no podrá seguir con el  'Tipo de "
                  "juego'  de este jugador seleccionado a 'Manual'. Si pulsa el botón Aceptar se "
                  "actualizará el  'Tipo de juego' a 'Automático'. Si  pulsa  el  botón  Cancelar  "
                  "no  se  modificará ningún valor.",
                  5, 2115);
}

bool PreguntaManualVisible(Juego& juego) {
  return Pregunta(juego, "Selecciones incompatibles",
                  "Para que pueda pasar a  'Manual'  el 'Tipo de juego' de este jugador, las  "
                  "'Fichas  del  jugador'  deben estar  'Visibles'.  Si pulsa el botón Aceptar se "
                  "seleccionará dicho valor de forma automática.   Si  pulsa  el  botón  Cancelar  "
                  "no  se  modificará ningún valor.",
                  5, 2114);
}

void InformaSentidoEnMano(Juego& juego) {
  Informa(juego, "Selección improcedente",
          "No puede cambiar el Sentido del juego durante el desarrollo de una mano.   Cuando "
          "finalice la mano actual podrá realizar dicho cambio.",
          3, 2119);
}

void InformaAnalisisIndividual(Juego& juego) {
  Informa(juego, "Ventana de Análisis",
          "La ventana  de  Análisis sólo se muestra  en pantalla cuando es  una  partida  a  "
          "Parejas,  y  Usted  tiene  seleccionado  el Modo de juego Individual en la ventana "
          "Normas de juego.",
          3, 2129);
}

bool SalidaPersonal(Juego& juego, const CopiaPersonal& copia, const std::function<void()>& redibuja) {
  auto& c = juego.cfg;
  const int activos = ActivosAhora(c);
  // Both refusals return before any change step runs, so nothing is asked or put back and the
  // window stays open. For a host, the count of remote seats is also stored in JugadoresRemotos.
  if (activos < 2) {
    Informa(juego, "Número de Jugadores",
            "Ha  modificado  los  jugadores  activados,  pero  debe haber como mínimo dos "
            "jugadores activados para poder jugar una partida.",
            3, 2113);
    return false;
  }
  if (EsAdministradorRed(c)) {
    const int remotos = juego.red.JugadoresRemotos = CuentaJugadoresRemotos(juego);
    if (remotos == 0) {
      Informa(juego, "Número de Jugadores en Red",
              "Tiene activado el selector Jugar en Red y ha seleccionado Administrador en el de  "
              "Modo de juego en red,  pero  no  ha seleccionado el valor  Remoto  en el  Control "
              "del Juego  de ninguno  de  los  jugadores.  Debe haber como  mínimo  un jugador "
              "activado en  Remoto  para poder jugar una partida en Red.",
              6, 2126);
      return false;
    }
  }
  // The order matters: network switch, network mode, host control changes, then active seats. Each
  // step reads the requests set by the previous ones to decide whether to ask.
  CambioDeJuegoEnRed(juego, copia);
  CambioDeModoRed(juego, copia);
  CambioDeControlEnRed(juego, copia);
  CambioDeActivados(juego, copia, activos, redibuja);
  // An invalid address returns false only after the steps above have applied or reverted their
  // changes.
  if (!DireccionesValidas(juego)) return false;
  CambioDeDirecciones(juego, copia);
  // With fewer than four players, ModoJuego is set to 2 whatever the rules window held.
  if (c.NumJugadores != 4) c.ModoJuego = 2;
  for (int s = 1; s <= 4; ++s) c.NombreJugador[s] = Recorta(c.NombreJugador[s]);
  // A pending new match sends nothing here. Otherwise the host sends the situation only when a
  // setting the clients take changed.
  if (EsAdministradorRed(c) && !juego.partida.PeticionNuevaPartida && AjustesCompartidosCambiados(c, copia))
    EnviaSituacion(juego);
  return true;
}

void CierraPersonal(Juego& juego) {
  const auto& p = juego.partida;
  // Any nonzero EsperandoConexiones counts as waiting. The move list shows only with
  // ModoListaJugadas 1, from move 2 on, and not while waiting.
  const bool esperando = juego.red.EsperandoConexiones != Falso;
  if (esperando)
    juego.ui->LimpiaMesa();
  else if (p.ManoEnCurso)
    juego.ui->DibujaNombres();
  juego.ui->MuestraPanel(PanelMesa::ListaGrabadora,
                         juego.cfg.ModoListaJugadas == 1 && p.NumJugada >= 2 && !esperando);
}

}  // namespace quirvano
