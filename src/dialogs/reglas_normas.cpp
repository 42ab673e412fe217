/*
 * Decides what the rules window allows and what its exit commits, and writes the settings file
 * when any settings window closes. TomaCopiaNormas snapshots thirteen rule settings on opening.
 * AutorizaSelectorNormas uses AjusteSelectorNormas to tell rules selectors from other indices, and
 * refuses every press on a network client. SalidaNormas compares the live Configuracion with the
 * snapshot to undo a refused tile count and to tell the network clients what changed. Every box
 * stores its answer in RespuestaMensaje.
 */
#include "dialogs/reglas_normas.h"

#include <cctype>
#include <cstdlib>
#include <vector>

#include "dialogs/reglas_personal.h"
#include "net/protocolo_red.h"
#include "net/trama_red.h"
#include "state/archivos_estado.h"
#include "state/valores_iniciales.h"

namespace quirvano {

namespace {

// Button kind 1 is an information box. Its answer overwrites RespuestaMensaje, so a caller reading
// that field afterwards sees this box's answer.
void Informa(Juego& juego, const std::string& titulo, const std::string& texto, int16_t lineas,
             int16_t ayuda) {
  juego.RespuestaMensaje = juego.ui->MuestraMensaje(titulo, texto, lineas, 1, ayuda);
}

const char* const TextoIntrascendenteEmpate =
    "La  opción  que  se  selecciona  en  este  selector  solo  tiene trascendencia si  el  "
    "selector  'Ganador si hay empate'  tiene activada la opción 'Se repite el juego'.";
const char* const TextoIntrascendenteParejas =
    "La  opción  que  se  selecciona  en  este  selector  solo  tiene trascendencia si el "
    "selector  'Modo de juego'  tiene activada la opción 'Parejas'.";
const char* const TextoRecomiendaNueva =
    "Si modifica el valor de este selector cuando hay una partida en juego,  se recomienda "
    "comenzar una nueva partida para que este cambio se aplique de forma homogénea en todos los "
    "juegos de la misma.";

// Compares the same thirteen fields that TomaCopiaNormas copies, so a rule added to CopiaNormas
// must be added to both. SalidaNormas calls it after a refused tile count has been put back, so
// that refusal alone sends nothing.
bool ReglasCambiadas(const Configuracion& c, const CopiaNormas& copia) {
  return c.SistemaReparto != copia.RepartoAlAbrir || c.ModoJuego != copia.ModoJuegoAlAbrir ||
         c.CincoDobles != copia.CincoDoblesAlAbrir || c.PrimeraMano != copia.PrimeraManoAlAbrir ||
         c.SistemaAnotacion != copia.AnotacionAlAbrir || c.PuntosQueSeAnotan != copia.PuntosAlAbrir ||
         c.ParejaQueAnota != copia.ParejaAlAbrir || c.GanadorEmpate != copia.GanadorEmpateAlAbrir ||
         c.SalidaEmpate != copia.SalidaEmpateAlAbrir || c.TurnoSalida != copia.TurnoSalidaAlAbrir ||
         c.TantosPartida != copia.TantosAlAbrir || c.FichasPorJugador != copia.FichasAlAbrir ||
         c.RemanentesMonton != copia.RemanentesAlAbrir;
}

// Counts hands, unlike PartidaIniciada, which counts moves. With no match running, or NumMano 0 or
// 1, no caveat box is shown.
bool PasadaLaPrimeraMano(const Juego& juego) {
  return juego.partida.PartidaEnCurso && juego.partida.NumMano > 1;
}

}  // namespace

CopiaNormas TomaCopiaNormas(const Configuracion& c) {
  CopiaNormas copia;
  copia.RepartoAlAbrir = c.SistemaReparto;
  copia.ModoJuegoAlAbrir = c.ModoJuego;
  copia.CincoDoblesAlAbrir = c.CincoDobles;
  copia.PrimeraManoAlAbrir = c.PrimeraMano;
  copia.AnotacionAlAbrir = c.SistemaAnotacion;
  copia.PuntosAlAbrir = c.PuntosQueSeAnotan;
  copia.ParejaAlAbrir = c.ParejaQueAnota;
  copia.GanadorEmpateAlAbrir = c.GanadorEmpate;
  copia.SalidaEmpateAlAbrir = c.SalidaEmpate;
  copia.TurnoSalidaAlAbrir = c.TurnoSalida;
  copia.TantosAlAbrir = c.TantosPartida;
  copia.FichasAlAbrir = c.FichasPorJugador;
  copia.RemanentesAlAbrir = c.RemanentesMonton;
  return copia;
}

bool EsClienteRed(const Configuracion& cfg) { return cfg.JuegoEnRed && cfg.ModoRed == 2; }

void InformaClienteRed(Juego& juego) {
  Informa(juego, "Juego en Red",
          "Si va a jugar en red, este selector solo puede modificarlo el Administrador  de  la "
          "partida  y  Usted tiene seleccionado el modo Cliente.",
          3, 5100);
}

// Only indices 6 to 10 and 15 to 19 are rules selectors. Any other index gives null, and
// AutorizaSelectorNormas refuses it without a box.
int16_t* AjusteSelectorNormas(Configuracion& c, int indice) {
  switch (indice) {
    case 6: return &c.CincoDobles;
    case 7: return &c.SistemaReparto;
    case 8: return &c.PrimeraMano;
    case 9: return &c.SistemaAnotacion;
    case 10: return &c.PuntosQueSeAnotan;
    case 15: return &c.ModoJuego;
    case 16: return &c.ParejaQueAnota;
    case 17: return &c.GanadorEmpate;
    case 18: return &c.SalidaEmpate;
    case 19: return &c.TurnoSalida;
    default: return nullptr;
  }
}

bool AutorizaSelectorNormas(Juego& juego, int indice) {
  const auto& c = juego.cfg;
  const auto& p = juego.partida;
  // Checked before the client test, so a client pressing an unknown index gets no box either.
  if (AjusteSelectorNormas(juego.cfg, indice) == nullptr) return false;
  if (EsClienteRed(c)) {
    InformaClienteRed(juego);
    return false;
  }
  switch (indice) {
    case 18:
      // Only a caveat: unless GanadorEmpate is 1 the box says the choice has no effect, but the
      // press still goes through.
      if (c.GanadorEmpate != 1) Informa(juego, "Selección intrascendente", TextoIntrascendenteEmpate, 3, 2148);
      return true;
    case 9:
      // Allowed with no match running, before any hand (NumMano 0), or while hand 1 is still in
      // play. For example, NumMano 1 with ManoEnCurso false, or NumMano 2, means points are
      // already written, so the press is refused.
      if (!p.PartidaEnCurso || p.NumMano == 0 || (p.NumMano == 1 && p.ManoEnCurso)) return true;
      Informa(juego, "Selección improcedente",
              "No  se  puede  modificar  el  valor  del  selector   'Sistema de anotación'  si ya se "
              "han anotado los puntos  de  algún  juego. Cuando finalice la partida actual podrá "
              "realizar dicho cambio.",
              3, 2149);
      return false;
    case 10:
    case 16: {
      const bool diez = indice == 10;
      // The two conditions need ModoJuego 1 and 2 respectively, so at most one box shows. Its help
      // topic is 2150 for index 10 and 2151 for index 16.
      if (PasadaLaPrimeraMano(juego) && c.ModoJuego == 1)
        Informa(juego,
                diez ? "Selector 'Puntos que se anotan'" : "Selector 'Pareja que se anota los puntos'",
                TextoRecomiendaNueva, 4, diez ? 2150 : 2151);
      if (c.ModoJuego == 2)
        Informa(juego, "Selección intrascendente", TextoIntrascendenteParejas, 3, diez ? 2150 : 2151);
      return true;
    }
    case 15:
      // From ModoJuego 2 the press is refused unless four players are in; with NumJugadores 3 the
      // box reads "3 jugadores". From any other value the press always advances, with a caveat
      // past the first hand.
      if (c.ModoJuego != 2 || c.NumJugadores == 4) {
        if (PasadaLaPrimeraMano(juego))
          Informa(juego, "Selector 'Modo de juego'", TextoRecomiendaNueva, 4, 2142);
        return true;
      }
      Informa(juego, "Selección improcedente",
              "Sólo se puede seleccionar el modo Parejas cuando estan activados los cuatro "
              "jugadores.  Actualmente sólo tiene en juego a " +
                  std::to_string(c.NumJugadores) + " jugadores .",
              3, 2142);
      return false;
    default:
      return true;
  }
}

double ValorTecleadoSpin(const Juego& juego, int16_t indice, const std::string& texto) {
  // The leading number: blanks, then digits with at most one point.
  std::size_t i = 0;
  while (i < texto.size() && texto[i] == ' ') ++i;
  std::string cifras;
  bool punto = false;
  for (; i < texto.size(); ++i) {
    const char ch = texto[i];
    if (std::isdigit(static_cast<unsigned char>(ch))) {
      cifras += ch;
    } else if (ch == '.' && !punto) {
      punto = true;
      cifras += ch;
    } else {
      break;
    }
  }
  // For example, "  12.5kg" reads 12.5, and ".5.3" reads 0.5 because the second point stops the
  // scan. "-3" and "abc" read 0, since a sign is not a digit.
  double valor = cifras.empty() ? 0.0 : std::strtod(cifras.c_str(), nullptr);
  // An index outside LimitesSpin returns the number unclamped. Otherwise Maximo is applied before
  // Minimo: with limits 2..9, "15" gives 9 and "" gives 2.
  if (indice < 0 || indice >= static_cast<int>(juego.tablas.LimitesSpin.size())) return valor;
  const LimiteSpin& l = juego.tablas.LimitesSpin[static_cast<std::size_t>(indice)];
  if (valor > l.Maximo) valor = l.Maximo;
  if (valor < l.Minimo) valor = l.Minimo;
  return valor;
}

void SalidaNormas(Juego& juego, const CopiaNormas& copia) {
  auto& c = juego.cfg;
  auto& p = juego.partida;
  // Only the tile count can end the match from this window. The answer defaults to yes, and the
  // question (kind 2) is asked only once a match is past its first move. A refusal restores the
  // count and recomputes the spin limits through FijaLimitesSpin.
  if (c.FichasPorJugador != copia.FichasAlAbrir) {
    juego.RespuestaMensaje = Cierto;
    if (p.PartidaEnCurso && p.NumJugada > 1)
      juego.RespuestaMensaje = juego.ui->MuestraMensaje(
          "Fichas por jugador",
          "Ha modificado las fichas que se reparten  a  cada jugador, por lo que finalizará la "
          "partida actual  y  dará comienzo una nueva partida  con  la cantidad  actualmente "
          "seleccionada. Pulse el botón Aceptar para comenzar la nueva partida. Si pulsa  el  "
          "botón  Cancelar  no se modificarán las fichas por jugador y continuará la partida en "
          "juego.",
          6, 2, 2153);
    if (juego.RespuestaMensaje) {
      p.PeticionNuevaPartida = Cierto;
    } else {
      c.FichasPorJugador = copia.FichasAlAbrir;
      FijaLimitesSpin(juego);
    }
  }
  // The clients play by the host's rules: they hear of every change, and of
  // the new match after the rules it is to be played by.
  if (EsAdministradorRed(c)) {
    // Compared after a refused tile count has been put back. Frame 8 follows whenever
    // PeticionNuevaPartida is set, whatever set it.
    if (ReglasCambiadas(c, copia)) EnviaSituacion(juego);
    if (p.PeticionNuevaPartida) EnviaATodos(juego, FormaTrama(8, ""));
  }
  if (c.ModoJuego == 2 && c.MostrarAnalisis) c.MostrarAnalisis = Falso;
}

void GuardaAjustesCambiados(Juego& juego, const Configuracion& alAbrir) {
  const auto& c = juego.cfg;
  // Uses Configuracion's equality, so a visit that changed nothing writes nothing, in network play
  // as well.
  if (c == alAbrir) return;
  if (!c.JuegoEnRed) {
    GuardaConfiguracion(juego);
    return;
  }
  // In network play a client holds the host's players and rules and the
  // match on the table is the network's, neither of which may replace this
  // machine's own; only the addresses typed in this visit are kept, so that
  // a restarted program can connect again. A client types its host's, an
  // Administrador those of its remote seats.
  const bool administrador = EsAdministradorRed(c);
  std::vector<int> tecleadas;
  // The host scans seats 1 to 3 and a client only seat 4. For example, a host that retyped seat
  // 2's address passes {2}.
  for (int s = administrador ? 1 : 4; s <= (administrador ? 3 : 4); ++s)
    if (c.DireccionIP[static_cast<std::size_t>(s)] != alAbrir.DireccionIP[static_cast<std::size_t>(s)])
      tecleadas.push_back(s);
  if (!tecleadas.empty()) GuardaDireccionesIP(juego, tecleadas);
}

}  // namespace quirvano
