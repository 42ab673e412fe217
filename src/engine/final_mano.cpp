/*
 * Closes a hand after its last move: TerminaMano tells domino from blockage, shows the hands and
 * the result boxes, records the hand in Anotaciones, waits for Continuar, rebuilds the totals and
 * then ends the match or deals the next hand. A No in a result box, offered only in local play,
 * passes control to DeshaceFinalMano instead. The boxes and the Continuar wait process events, so
 * after each one PartidaEnCurso is checked, since a handler may have cleared it. The scoring
 * helpers are also exported for the tutor and for a match resumed between hands.
 */
#include "engine/final_mano.h"

#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/bucle_partida.h"
#include "engine/fichas.h"
#include "engine/pausa.h"
#include "engine/reparto.h"
#include "engine/sonidos_cursores.h"
#include "net/conexion_red.h"
#include "records/historial.h"
#include "render/posiciones_manos.h"
#include "table/deshace_final.h"

namespace quirvano {

namespace {

constexpr int16_t CeldaManoGanadora = 230;
constexpr int TotalMaximo = 999;
constexpr const char* LineaCancelar = "(Pulse el botón Cancelar si desea retroceder)";

// No range check: both callers loop over seats 1 to 4.
bool Activo(const Juego& juego, int jugador) { return juego.cfg.EstadoJugador[jugador] == 1; }

const std::string& Nombre(const Juego& juego, int jugador) {
  // A seat outside 1 to 4, such as a GanadorMano of 0, reads the name at index 0.
  return juego.cfg.NombreJugador[jugador >= 1 && jugador <= 4 ? jugador : 0];
}

// A number as the game writes it after a label: one blank, then the digits.
std::string ConBlanco(int valor) {
  // A negative number carries its minus sign in place of the blank: 7 gives " 7", -3 gives "-3".
  std::string texto(valor < 0 ? "" : " ");
  texto += std::to_string(valor);
  return texto;
}

std::string AlineaTres(int valor) {
  std::string texto = std::to_string(valor);
  // Left padding to three characters lines the scores up: 5 gives "  5", 123 stays as it is.
  if (texto.size() < 3) texto.insert(0, 3 - texto.size(), ' ');
  return texto;
}

int PuntosPareja(const Juego& juego, int a, int b) {
  return static_cast<int>(juego.partida.PuntosMano[a] + juego.partida.PuntosMano[b]);
}

// Pips left in the hands of those who lost the hand: the other pair, or
// every seat but the winner's.
int PipsPerdedores(const Juego& juego) {
  const auto& p = juego.partida;
  // GanadorMano 1 is the pair of seats 2 and 4, so its losers are 1 and 3, and 2 means the
  // reverse; in Individual a GanadorMano of 0 sums all four seats.
  if (juego.cfg.ModoJuego == 1) return p.GanadorMano == 1 ? PuntosPareja(juego, 1, 3) : PuntosPareja(juego, 2, 4);
  int suma = 0;
  for (int j = 1; j <= 4; ++j)
    if (j != p.GanadorMano) suma += static_cast<int>(p.PuntosMano[j]);
  return suma;
}

// The take-back line and the box kind: local play may take the hand end back.
int16_t TipoCaja(const Juego& juego, std::string& texto, int16_t& lineas) {
  // Over the network the box has one button and the hand end cannot be taken back; locally the Si
  // / No pair comes with the line offering it.
  if (juego.cfg.JuegoEnRed) return 1;
  texto += SaltoLinea;
  texto += LineaCancelar;
  ++lineas;
  return 2;
}

void MuestraDomino(Juego& juego) {
  const int16_t j = juego.partida.JugadorTurno;
  juego.ui->ReproduceSonido(1, SonidoDomino);
  for (int vez = 0; vez < 4; ++vez) {
    SituaIndicador(juego, j);
    juego.ui->DibujaIcono(juego.disp.ZonaX, juego.disp.ZonaY, CeldaManoGanadora);
    HacePausa(juego, 360);
    juego.ui->DibujaFichasJugador(j);
    HacePausa(juego, 120);
  }
}

void DescubreManos(Juego& juego) {
  auto& p = juego.partida;
  for (int16_t j = 1; j <= 4; ++j) {
    const int16_t visibles = juego.cfg.FichasVisibles[j];
    // Forcing FichasVisibles to 2 draws each hand face up; the seat's own setting is put back
    // afterwards.
    juego.cfg.FichasVisibles[j] = 2;
    juego.ui->DibujaFichasJugador(j);
    juego.cfg.FichasVisibles[j] = visibles;
  }
  if (p.FichasMonton > 0) juego.ui->DibujaMonton(Cierto);
}

void CuentaPuntosMano(Juego& juego) {
  auto& p = juego.partida;
  for (int j = 1; j <= 4; ++j) {
    int suma = 0;
    for (int h = 1; h <= std::min<int>(p.HuecosMano[j], 21); ++h) {
      const auto& f = p.FichasJugador[j][h];
      // Only tiles still held score; played slots keep their pips but are skipped.
      if (f[CampoEstado] == EnMano) suma += f[CampoPalo1] + f[CampoPalo2];
    }
    p.PuntosMano[j] = static_cast<float>(suma);
  }
}

// The tie rule of a blocked hand: its line, and the winner or the repeat.
std::string AplicaEmpate(Juego& juego, bool& repite) {
  auto& p = juego.partida;
  const auto& c = juego.cfg;
  const bool parejas = c.ModoJuego == 1;
  const bool saleNosotros = p.JugadorSalida == 2 || p.JugadorSalida == 4;
  // The third rule names a pair; in Individual it falls back to the repeat.
  const int regla = (!parejas && c.GanadorEmpate == 3) ? 1 : c.GanadorEmpate;
  if (regla == 2) {
    // In pairs an opener in seat 2 or 4 means pair 1 (seats 2 and 4) wins.
    p.GanadorMano = parejas ? (saleNosotros ? 1 : 2) : p.JugadorSalida;
    return parejas ? "EMPATE -> Gana la pareja que salió." : "EMPATE -> Gana el jugador que salió.";
  }
  if (regla == 3) {
    p.GanadorMano = saleNosotros ? 2 : 1;
    return "EMPATE -> Gana la pareja que no salió.";
  }
  // Any other rule repeats the hand: GanadorMano stays 0 and nothing is scored.
  repite = true;
  std::string linea = "EMPATE -> Se repite el juego";
  if (c.TurnoSalida == 1)
    linea += c.SalidaEmpate == 1 ? " y sale el mismo jugador." : " y se corre el turno de salida.";
  return linea;
}

// The blocked-hand box. False when the user took the hand end back.
bool CajaCierre(Juego& juego, bool& repite) {
  auto& p = juego.partida;
  const auto& c = juego.cfg;
  std::string texto;
  int16_t lineas;
  bool empate = false;
  if (c.ModoJuego == 1) {
    // Nosotros are seats 2 and 4, ellos 1 and 3; unless the sums tie, the pairs winner is chosen
    // later in TerminaMano.
    const int nosotros = PuntosPareja(juego, 2, 4), ellos = PuntosPareja(juego, 1, 3);
    texto = Nombre(juego, 2) + " y " + Nombre(juego, 4) + " : " + ConBlanco(nosotros) + SaltoLinea +
            Nombre(juego, 1) + " y " + Nombre(juego, 3) + " : " + ConBlanco(ellos);
    lineas = 2;
    empate = nosotros == ellos;
  } else {
    lineas = 1;
    int minimo = -1, conMinimo = 0;
    for (int j = 1; j <= 4; ++j) {
      if (!Activo(juego, j)) continue;
      const int puntos = static_cast<int>(p.PuntosMano[j]);
      texto += Nombre(juego, j) + " : " + AlineaTres(puntos) + SaltoLinea;
      ++lineas;
      // A new minimum makes its seat the winner and resets the count; an equal score only adds to
      // it, so 5, 3, 3 gives minimum 3 held twice, a tie.
      if (minimo < 0 || puntos < minimo) {
        minimo = puntos;
        conMinimo = 1;
        p.GanadorMano = static_cast<int16_t>(j);
      } else if (puntos == minimo) {
        ++conMinimo;
      }
    }
    if (conMinimo > 1) {
      p.GanadorMano = 0;
      empate = true;
    }
  }
  if (empate) {
    texto += SaltoLinea + AplicaEmpate(juego, repite);
    ++lineas;
  }
  const int16_t tipo = TipoCaja(juego, texto, lineas);
  // MuestraMensaje gives -1 for Si and for a one-button box, 0 for No, so only a local No returns
  // false.
  return juego.ui->MuestraMensaje("C i e r r e", texto, lineas, tipo, 0) != 0;
}

std::string LineaGanadores(const Juego& juego) {
  const int16_t g = juego.partida.GanadorMano;
  if (juego.cfg.ModoJuego == 1) {
    // Pairs: GanadorMano 1 (seats 2 and 4) is addressed in the second person; in Individual seat 4
    // is.
    if (g == 1) return "Habeis ganado el juego " + Nombre(juego, 2) + " y " + Nombre(juego, 4);
    return "Han ganado el juego " + Nombre(juego, 1) + " y " + Nombre(juego, 3);
  }
  if (g == 4) return Nombre(juego, 4) + ", has ganado el juego. ";
  return "Ha ganado el juego " + Nombre(juego, g);
}

void AnotaMano(Juego& juego, int puntos, int decenas) {
  auto& p = juego.partida;
  const auto& c = juego.cfg;
  if (p.NumMano < 1) return;
  // Grows the table so that index NumMano exists; an entry already there is overwritten whole.
  if (p.Anotaciones.size() <= static_cast<size_t>(p.NumMano)) p.Anotaciones.resize(p.NumMano + 1);
  auto& a = p.Anotaciones[p.NumMano];
  a = Anotacion{};
  a.Sale = Nombre(juego, p.JugadorSalida);
  const auto pts = static_cast<int16_t>(puntos), dec = static_cast<int16_t>(decenas);
  if (c.ModoJuego == 1) {
    // The column flips when the losing pair scores: pair 1 and 3 winning (GanadorMano 2) under
    // that rule gives false != true, so the points go to nosotros.
    const bool anotanNosotros = (p.GanadorMano == 1) != AnotaParejaPerdedora(juego);
    if (anotanNosotros) {
      a.PuntosNosotros = pts;
      a.DecenasNosotros = dec;
    } else {
      a.PuntosEllos = pts;
      a.DecenasEllos = dec;
    }
  } else if (p.GanadorMano >= 1 && p.GanadorMano <= 4) {
    a.PuntosJugador[p.GanadorMano] = pts;
    a.DecenasJugador[p.GanadorMano] = dec;
  }
}

bool HayGanadorPartida(const Juego& juego) {
  const auto& p = juego.partida;
  const int objetivo = juego.cfg.TantosPartida;
  // ModoJuego 2 checks each seat's total against TantosPartida; otherwise the two pair totals are
  // checked.
  if (juego.cfg.ModoJuego == 2) {
    for (int j = 1; j <= 4; ++j)
      if (p.TotalJugador[j] >= objetivo) return true;
    return false;
  }
  return p.TotalNosotros >= objetivo || p.TotalEllos >= objetivo;
}

void TerminaPartida(Juego& juego) {
  const auto& p = juego.partida;
  OcultaBotonContinuar(juego);
  std::string texto;
  int16_t lineas = 1;
  if (juego.cfg.ModoJuego == 1) {
    lineas = 2;
    if (p.GanadorMano == 1)
      texto = std::string("Habeis ganado la partida ") + SaltoLinea + Nombre(juego, 2) + " y " +
              Nombre(juego, 4);
    else
      texto = std::string("Han ganado la partida ") + SaltoLinea + Nombre(juego, 1) + " y " +
              Nombre(juego, 3);
  } else if (p.GanadorMano == 4) {
    texto = Nombre(juego, 4) + ", has ganado la partida. ";
  } else {
    texto = "Ha ganado la partida " + Nombre(juego, p.GanadorMano);
  }
  juego.ui->ReproduceSonido(1, SonidoDomino);
  juego.ui->MuestraMensaje("Final de Partida", texto, lineas, 1, 0);
  // Only Si (-1) adds the result to the history; either way the match is cleared.
  if (juego.ui->MuestraMensaje("Histórico de partidas jugadas",
                               "¿Se actualiza el Histórico de partidas?", 1, 2, 2183) != 0)
    AnadeResultadoPartida(juego);
  LimpiaPartida(juego);
}

}  // namespace

bool TerminaSiHayGanador(Juego& juego) {
  SumaTantos(juego);
  if (!HayGanadorPartida(juego)) return false;
  TerminaPartida(juego);
  return true;
}

int16_t HallaDecenas(int puntos) {
  if (puntos <= 0) return 0;
  // Rounds up to whole tens: 10 gives 1, 11 gives 2, 35 gives 4.
  return static_cast<int16_t>((puntos - 1) / 10 + 1);
}

int PuntosDeMano(const Juego& juego, int pipsGanadores, int pipsPerdedores) {
  const auto& c = juego.cfg;
  // Under PuntosQueSeAnotan 2 a pairs hand scores only the losers' pips.
  if (c.ModoJuego == 1 && c.PuntosQueSeAnotan == 2) return pipsPerdedores;
  return pipsGanadores + pipsPerdedores;
}

int TantosDeMano(const Juego& juego, int pipsGanadores, int pipsPerdedores) {
  const int puntos = PuntosDeMano(juego, pipsGanadores, pipsPerdedores);
  return juego.cfg.SistemaAnotacion == 1 ? HallaDecenas(puntos) : puntos;
}

bool AnotaParejaPerdedora(const Juego& juego) {
  return juego.cfg.ModoJuego == 1 && juego.cfg.ParejaQueAnota == 2;
}

void SumaTantos(Juego& juego) {
  auto& p = juego.partida;
  const bool decenas = juego.cfg.SistemaAnotacion == 1;
  int nosotros = 0, ellos = 0;
  std::array<int, 5> jugador{};
  // Anotaciones may be shorter than NumMano + 1; when it is empty, ultima is -1 and every total
  // comes out 0.
  const int ultima = std::min<int>(p.NumMano, static_cast<int>(p.Anotaciones.size()) - 1);
  for (int m = 1; m <= ultima; ++m) {
    const auto& a = p.Anotaciones[m];
    nosotros += decenas ? a.DecenasNosotros : a.PuntosNosotros;
    ellos += decenas ? a.DecenasEllos : a.PuntosEllos;
    for (int j = 1; j <= 4; ++j) jugador[j] += decenas ? a.DecenasJugador[j] : a.PuntosJugador[j];
  }
  p.TotalNosotros = static_cast<int16_t>(std::min(nosotros, TotalMaximo));
  p.TotalEllos = static_cast<int16_t>(std::min(ellos, TotalMaximo));
  for (int j = 1; j <= 4; ++j) p.TotalJugador[j] = static_cast<int16_t>(std::min(jugador[j], TotalMaximo));
}

PorPalo CuentaPalosEnMesa(const Juego& juego) {
  const auto& p = juego.partida;
  PorPalo cuenta{};
  for (int j = 1; j <= 4; ++j)
    for (int h = 1; h <= std::min<int>(p.HuecosMano[j], 21); ++h) {
      const auto& f = p.FichasJugador[j][h];
      if (f[CampoEstado] != FichaJugada) continue;
      const int a = f[CampoPalo1], b = f[CampoPalo2];
      if (a >= 0 && a <= 6) ++cuenta[a];
      // A double adds one to its suit only, so a suit is complete at 7 tiles.
      if (b != a && b >= 0 && b <= 6) ++cuenta[b];
    }
  return cuenta;
}

bool EsDomino(const Juego& juego) {
  const int16_t j = juego.partida.JugadorTurno;
  return j >= 1 && j <= 4 && juego.partida.FichasEnMano[j] == 0;
}

bool EsCierre(const Juego& juego) {
  const auto& p = juego.partida;
  const int16_t e1 = p.Extremos[1], e2 = p.Extremos[2];
  // Ends outside 0..6, as before any tile is laid, never count as blocked.
  if (e1 < 0 || e1 > 6 || e2 < 0 || e2 > 6) return false;
  for (int j = 1; j <= 4; ++j) {
    if (!Activo(juego, j)) continue;
    for (int h = 1; h <= std::min<int>(p.HuecosMano[j], 21); ++h) {
      const auto& f = p.FichasJugador[j][h];
      if (f[CampoEstado] != EnMano) continue;
      if (f[CampoPalo1] == e1 || f[CampoPalo1] == e2 || f[CampoPalo2] == e1 || f[CampoPalo2] == e2)
        return false;
    }
  }
  // Nobody can play, but a draw might help: the hand is blocked only when the boneyard is down to
  // RemanentesMonton, or when all 7 tiles of both end suits are on the table, so no drawn tile
  // could fit.
  if (p.FichasMonton <= juego.cfg.RemanentesMonton) return true;
  const auto enMesa = CuentaPalosEnMesa(juego);
  return enMesa[e1] == 7 && enMesa[e2] == 7;
}

FinMano TerminaMano(Juego& juego) {
  auto& p = juego.partida;
  const auto& c = juego.cfg;
  // A connection lost while the last move was made is dealt with before the
  // hand's result: of a match that it ends or replaces nothing more is shown
  // or scored.
  if (c.JuegoEnRed) {
    juego.ui->ProcesaEventosPendientes();
    if (HayPendientesRed(juego)) AtiendePendientesRed(juego);
    if (!p.PartidaEnCurso) return FinMano::Termina;
  }
  // Judged before ManoEnCurso is cleared, from the seat on turn.
  const bool domino = EsDomino(juego);

  p.ManoEnCurso = Falso;
  juego.ui->CambiaCursor(ControlCursor::Mesa, CursorNormal);
  juego.CursorActual = 0;
  juego.ui->CambiaEstadoMano();
  OcultaBotonContinuar(juego);
  juego.ui->MuestraPanel(PanelMesa::Analisis, false);
  p.ModoRetroceso = Falso;
  if (domino) MuestraDomino(juego);
  DescubreManos(juego);
  CuentaPuntosMano(juego);
  // Cleared so that CajaCierre and the rules below start without the previous hand's winner.
  p.GanadorMano = 0;
  bool repite = false;

  if (!domino) {
    const bool sigue = CajaCierre(juego, repite);
    // The box processes events, and a handler may have ended the match meanwhile.
    if (!p.PartidaEnCurso) return FinMano::Termina;
    if (!sigue) {
      DeshaceFinalMano(juego);
      return FinMano::Sigue;
    }
  }

  if (!repite) {
    if (domino)
      p.GanadorMano = c.ModoJuego == 1 ? ((p.JugadorTurno == 2 || p.JugadorTurno == 4) ? 1 : 2)
                                       : p.JugadorTurno;
    else if (c.ModoJuego == 1 && p.GanadorMano == 0)
      p.GanadorMano = PuntosPareja(juego, 1, 3) > PuntosPareja(juego, 2, 4) ? 1 : 2;

    const int todos = PuntosPareja(juego, 1, 2) + PuntosPareja(juego, 3, 4);
    const int perdedores = PipsPerdedores(juego);
    const int puntos = PuntosDeMano(juego, todos - perdedores, perdedores);
    const int decenas = HallaDecenas(puntos);

    std::string texto = "Puntos : " + ConBlanco(puntos);
    if (c.SistemaAnotacion == 1) texto += "       Decenas : " + ConBlanco(decenas);
    texto += SaltoLinea + LineaGanadores(juego);
    int16_t lineas = 2;
    const int16_t tipo = TipoCaja(juego, texto, lineas);
    const int16_t respuesta = juego.ui->MuestraMensaje("Final de este juego", texto, lineas, tipo, 0);
    if (!p.PartidaEnCurso) return FinMano::Termina;
    if (respuesta == 0) {
      DeshaceFinalMano(juego);
      return FinMano::Sigue;
    }
    juego.ui->MuestraPanel(PanelMesa::Grabadora, false);
    AnotaMano(juego, puntos, decenas);
  }

  juego.ui->DibujaMarcador();
  MuestraBotonContinuar(juego, 1);
  // MuestraBotonContinuar set EsperandoUsuario; the wait ends when a handler clears it or the
  // match is ended.
  while (p.EsperandoUsuario) {
    juego.ui->ProcesaEventos();
    if (!p.PartidaEnCurso) return FinMano::Termina;
  }
  if (!p.PartidaEnCurso) return FinMano::Termina;

  // The totals are rebuilt from Anotaciones rather than added to, so they follow the score table.
  SumaTantos(juego);
  if (HayGanadorPartida(juego)) {
    TerminaPartida(juego);
    return FinMano::Termina;
  }

  bool repiteSalida = false;
  // A tie whose repeat keeps the same opener: under TurnoSalida 1 the opener is stepped back one
  // active seat before the deal; otherwise GanadorMano names the opener and repiteSalida tells
  // ReparteMano.
  if (repite) {
    if (c.SalidaEmpate == 1) {
      if (c.TurnoSalida == 1) {
        HallaJugadorAnterior(juego, p.JugadorSalida);
      } else {
        p.GanadorMano = p.JugadorSalida;
        repiteSalida = true;
      }
    }
    // The repeated hand gives its number back, since it left no Anotaciones entry.
    --p.NumMano;
  }
  return ReparteMano(juego, repiteSalida) ? FinMano::Sigue : FinMano::Termina;
}

void LimpiaPartida(Juego& juego) {
  auto& p = juego.partida;
  juego.ui->LimpiaMesa();
  juego.ui->MuestraPanel(PanelMesa::ListaGrabadora, false);
  OcultaBotonContinuar(juego);
  juego.ui->MuestraPanel(PanelMesa::TextoTurno, false);
  p.PartidaEnCurso = Falso;
  juego.ui->CambiaEstadoMano();
  std::error_code error;
  // The non-throwing remove lets a missing file pass; its error is discarded.
  std::filesystem::remove(juego.RutaDatos + "QUIRV34.DRE", error);
  p.NumJugada = 0;
}

}  // namespace quirvano
