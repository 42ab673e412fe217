/*
 * Deals a hand: the rules are first fitted to the active seats, then hands and boneyard are
 * emptied and filled by the user's drag deal, by a random deal, or by the administrator's deal
 * arriving over the network, and the opening tile is found and the hands shown. ReparteMano drives
 * the other functions and restarts the whole deal when the manual deal is switched to random or
 * the five-doubles rule asks for a redeal. Hands and boneyard live in Partida with 1-based slots.
 * FichasEnMano counts the tiles dealt to each seat, and both deals loop on its sum.
 */
#include "engine/reparto.h"

#include <algorithm>
#include <array>

#include "engine/bucle_partida.h"
#include "engine/fichas.h"
#include "engine/final_mano.h"
#include "engine/pausa.h"
#include "engine/salida.h"
#include "engine/sonidos_cursores.h"
#include "net/conexion_red.h"
#include "net/protocolo_red.h"
#include "player/antecedentes.h"
#include "render/posiciones_manos.h"
#include "table/analisis_visible.h"

namespace quirvano {

namespace {

// Tile numbers run 1..28, as HallaPaloMayor and HallaPaloMenor take them.
constexpr int TotalFichas = 28;
// These bounds match the slot rows of Partida's FichasJugador (22) and Monton (15), with row 0
// unused.
constexpr int MaxHuecos = 21;
constexpr int MaxMonton = 14;

bool Activo(const Juego& juego, int jugador) { return juego.cfg.EstadoJugador[jugador] == 1; }

int FichasRepartidas(const Juego& juego) {
  int suma = 0;
  for (int j = 1; j <= 4; ++j) suma += juego.partida.FichasEnMano[j];
  return suma;
}

int FichasARepartir(const Juego& juego) {
  return juego.cfg.FichasPorJugador * juego.cfg.NumJugadores;
}

// FichasMonton becomes the undealt count, for example 28 - 3*7 = 7, and the manual deal draws
// boneyard slots 1..FichasMonton from it.
void VaciaManosYMonton(Juego& juego) {
  auto& p = juego.partida;
  for (int j = 1; j <= 4; ++j) {
    p.FichasEnMano[j] = 0;
    p.HuecosMano[j] = juego.cfg.FichasPorJugador;
    for (int h = 1; h <= MaxHuecos; ++h)
      for (int campo = 1; campo <= 3; ++campo) p.FichasJugador[j][h][campo] = HuecoVacio;
  }
  for (int m = 1; m <= MaxMonton; ++m) p.Monton[m][1] = p.Monton[m][2] = Ninguno;
  p.FichasMonton = static_cast<int16_t>(TotalFichas - FichasARepartir(juego));
}

// The manual deal: the user drags the tiles from the pile into the hands; the
// deal waits for the count. Returns 1 when done, 0 when the rules switched to
// the random deal meanwhile, -1 when the match was ended or replaced.
int RepartoManual(Juego& juego) {
  auto& p = juego.partida;
  p.RepartoEnCurso = Cierto;
  juego.ui->MuestraPanel(PanelMesa::Analisis, DebeMostrarAnalisis(juego) != Falso);
  juego.ui->CambiaCursor(ControlCursor::Mesa, CursorNormal);
  juego.CursorActual = 0;
  for (auto& fila : p.FichasPorRepartir) fila.fill(-1);
  juego.ui->VaciaSeleccionReparto();
  juego.ui->DibujaCuadroFichas(Cierto);
  for (int16_t j = 1; j <= 4; ++j) juego.ui->DibujaFichasJugador(j);
  juego.ui->DibujaNombres();
  juego.ui->MuestraPanel(PanelMesa::RepartoAlAzar, true);

  // Only the window's handlers move tiles into the hands, so this loop pumps events until the
  // dealt count reaches the target.
  while (FichasRepartidas(juego) != FichasARepartir(juego)) {
    juego.ui->ProcesaEventos();
    if (!p.PartidaEnCurso) {
      p.RepartoEnCurso = Falso;
      juego.ui->MuestraPanel(PanelMesa::RepartoAlAzar, false);
      return -1;
    }
    // Returning 0 makes ReparteMano restart its loop, which empties everything and deals at
    // random.
    if (juego.cfg.SistemaReparto == 2) {
      juego.ui->MuestraPanel(PanelMesa::RepartoAlAzar, false);
      p.RepartoEnCurso = Falso;
      return 0;
    }
  }
  p.RepartoEnCurso = Falso;

  // The undealt tiles go to random free slots of the boneyard, higher pip first.
  for (int16_t n = 1; n <= TotalFichas; ++n) {
    const int16_t mayor = HallaPaloMayor(n), menor = HallaPaloMenor(n);
    // Every entry starts at -1, so only entries set to 0 during the drag deal are skipped.
    if (p.FichasPorRepartir[mayor][menor] == 0) continue;
    bool hayHueco = false;
    for (int m = 1; m <= std::min<int>(p.FichasMonton, MaxMonton); ++m)
      if (p.Monton[m][1] == Ninguno) hayHueco = true;
    // Without this check, the draw below would never end once every free slot is taken.
    if (!hayHueco) break;
    int m;
    // Rejection sampling: it redraws until it lands on a free slot, so each placed tile sits at a
    // uniformly random free position.
    do {
      m = juego.azar.Entre1Y(p.FichasMonton);
    } while (p.Monton[m][1] != Ninguno);
    p.Monton[m][1] = mayor;
    p.Monton[m][2] = menor;
  }
  juego.ui->MuestraPanel(PanelMesa::RepartoAlAzar, false);
  juego.ui->LimpiaMesa();
  for (int16_t j = 1; j <= 4; ++j)
    if (juego.cfg.FichasVisibles[j] == 1) juego.ui->DibujaFichasJugador(j);
  juego.ui->CambiaCursor(ControlCursor::Mesa, CursorReloj);
  return 1;
}

// Draws the new hands one by one, then the boneyard and the names.
void MuestraManosRepartidas(Juego& juego) {
  for (int16_t j = 1; j <= 4; ++j) {
    if (!Activo(juego, j)) continue;
    juego.ui->DibujaFichasJugador(j);
    // The pick-up sound plays only for the random deal; the manual deal has already shown its
    // tiles.
    if (juego.cfg.SistemaReparto == 2) juego.ui->ReproduceSonido(0, SonidoFichaCogida);
    HacePausa(juego, 260);
  }
  if (juego.partida.FichasMonton > 0) juego.ui->DibujaMonton(0);
  juego.ui->DibujaNombres();
}

}  // namespace

bool AjustaReglasReparto(Juego& juego) {
  auto& c = juego.cfg;
  int activos = 0;
  for (int j = 1; j <= 4; ++j)
    if (Activo(juego, j)) ++activos;
  // With 3 active seats the cap is 28/3 = 9 tiles each; at 9 tiles the boneyard remainder is
  // limited to 28 - 27 = 1. At 4 seats the cap of 7 equals the floor, so the clamp bounds stay
  // ordered.
  c.NumJugadores = static_cast<int16_t>(std::clamp(activos, 2, 4));
  const int maxFichas = TotalFichas / c.NumJugadores;
  c.FichasPorJugador = static_cast<int16_t>(std::clamp<int>(c.FichasPorJugador, 7, maxFichas));
  const int maxRemanentes = TotalFichas - c.NumJugadores * c.FichasPorJugador;
  c.RemanentesMonton = static_cast<int16_t>(std::clamp<int>(c.RemanentesMonton, 0, maxRemanentes));
  return activos >= 2;
}

void RepartoAleatorio(Juego& juego) {
  auto& p = juego.partida;
  const auto& c = juego.cfg;
  juego.azar.SiembraConHora(juego.reloj->SegundosDelDia());

  // A random order of the set: each tile, in tile-number order, takes a free position.
  std::array<int16_t, TotalFichas + 1> posicion{};
  std::array<bool, TotalFichas + 1> repartida{};
  // Each tile takes a distinct position, which gives a random permutation; positions then drive
  // both the hands and the boneyard.
  for (int16_t n = 1; n <= TotalFichas; ++n) {
    int pos;
    do {
      pos = juego.azar.Entre1Y(TotalFichas);
    } while (posicion[pos] != 0);
    posicion[pos] = n;
  }

  const int objetivo = FichasARepartir(juego);
  while (FichasRepartidas(juego) < objetivo) {
    int pos;
    do {
      pos = juego.azar.Entre1Y(TotalFichas);
    } while (repartida[pos]);
    int jugador;
    do {
      jugador = juego.azar.Entre1Y(4);
    } while (!Activo(juego, jugador) || p.FichasEnMano[jugador] >= c.FichasPorJugador);
    repartida[pos] = true;
    const int hueco = ++p.FichasEnMano[jugador];
    auto& f = p.FichasJugador[jugador][hueco];
    f[CampoPalo1] = HallaPaloMayor(posicion[pos]);
    f[CampoPalo2] = HallaPaloMenor(posicion[pos]);
    f[CampoEstado] = EnMano;
    // A coin flip puts either pip in the first half, so hand order shows nothing about which pip
    // is higher.
    if (juego.azar.Entre1Y(2) == 1) std::swap(f[CampoPalo1], f[CampoPalo2]);
  }

  int m = 0;
  // Undealt positions fill boneyard slots 1.. in position order, at most 14.
  for (int pos = 1; pos <= TotalFichas && m < MaxMonton; ++pos) {
    if (repartida[pos]) continue;
    ++m;
    p.Monton[m][1] = HallaPaloMayor(posicion[pos]);
    p.Monton[m][2] = HallaPaloMenor(posicion[pos]);
  }
}

void HallaFichaSalida(Juego& juego) {
  auto& p = juego.partida;
  // The -1 pair sums to -2, so the first non-double found always replaces it.
  p.FichaSalidaA = p.FichaSalidaB = -1;
  if (p.NumMano != 1) return;
  int dobleMayor = -1;
  for (int j = 1; j <= 4; ++j) {
    if (!Activo(juego, j)) continue;
    for (int h = 1; h <= std::min<int>(juego.cfg.FichasPorJugador, MaxHuecos); ++h) {
      const auto& f = p.FichasJugador[j][h];
      if (f[CampoEstado] != EnMano) continue;
      if (f[CampoPalo1] == f[CampoPalo2]) {
        dobleMayor = std::max<int>(dobleMayor, f[CampoPalo1]);
        continue;
      }
      const int suma = f[CampoPalo1] + f[CampoPalo2];
      const int sumaSalida = p.FichaSalidaA + p.FichaSalidaB;
      // On equal sums the higher first half wins: 6|1 replaces 5|2.
      if (suma > sumaSalida || (suma == sumaSalida && f[CampoPalo1] > p.FichaSalidaA)) {
        p.FichaSalidaA = f[CampoPalo1];
        p.FichaSalidaB = f[CampoPalo2];
      }
    }
  }
  // Any double held beats every non-double: 1|1 opens over 6|5.
  if (dobleMayor >= 0) p.FichaSalidaA = p.FichaSalidaB = static_cast<int16_t>(dobleMayor);
}

bool ReparteMano(Juego& juego, bool repiteSalida) {
  auto& p = juego.partida;
  const auto& c = juego.cfg;
  if (!AjustaReglasReparto(juego)) {
    LimpiaPartida(juego);
    return false;
  }
  // This is counted once per call, even when the loop below deals again.
  ++p.NumMano;
  for (;;) {
    p.Azar = static_cast<int16_t>(juego.azar.Rnd() * 100.0f);
    juego.ui->LimpiaMesa();
    juego.ui->MuestraPanel(PanelMesa::Grabadora, false);
    juego.ui->VaciaListaGrabadora();
    juego.ui->MuestraPanel(PanelMesa::ListaGrabadora, false);
    juego.ui->DibujaMarcador();
    OcultaBotonContinuar(juego);
    if (c.SistemaReparto == 2) juego.ui->ReproduceSonido(0, SonidoRepartoAleatorio);
    p.NumJugada = 0;
    VaciaManosYMonton(juego);
    CalculaPosicionesManos(juego);

    if (c.JuegoEnRed && c.ModoRed == 2) {
      // A client deals nothing: the administrator's deal comes in code 12.
      if (!EsperaRepartoRed(juego)) return false;
    } else {
      if (c.SistemaReparto == 1) {
        const int manual = RepartoManual(juego);
        if (manual < 0) return false;
        // The loop is restarted with continue, so the screen, hands and boneyard are cleared again
        // before the random deal.
        if (manual == 0) continue;
      } else {
        RepartoAleatorio(juego);
      }
      if (c.JuegoEnRed) EnviaReparto(juego);
    }

    HallaFichaSalida(juego);
    for (int j = 1; j <= 4; ++j)
      if (!Activo(juego, j)) p.HuecosMano[j] = 0;
    EligeSalidaPrimeraMano(juego);
    MuestraManosRepartidas(juego);
    for (int16_t j = 1; j <= 4; ++j)
      if (Activo(juego, j)) {
        // The turn starts at the first active seat, for AnalizaAntecedentes and the five-doubles
        // check; PreparaSalida then sets up the opening.
        p.JugadorTurno = j;
        break;
      }
    AnalizaAntecedentes(juego);

    const auto decision = AplicaCincoDobles(juego);
    if (decision == DecisionCincoDobles::Abandonar) return false;
    if (decision == DecisionCincoDobles::Repetir) continue;
    if (!PreparaSalida(juego, repiteSalida)) return false;
    // This records the deal under its hand number, so that a state saved earlier in the match can
    // be matched against it.
    p.RepartosVistos.emplace_back(p.NumMano, FichasTomadas(p));
    juego.ui->CambiaEstadoMano();
    return true;
  }
}

}  // namespace quirvano
