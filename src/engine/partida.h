#pragma once
// The state of a match: hands, boneyard, chain, move records, scores and the
// flags through which the window's handlers talk to the waiting turn loop.
// Tables keep the 1-based indexing of the game's rules (element 0 unused).

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "state/configuracion.h"

namespace quirvano {

constexpr int16_t Ninguno = 9;  // empty half, empty slot, empty end, no move

// Fields of a hand slot.
constexpr int CampoPalo1 = 1, CampoPalo2 = 2, CampoEstado = 3;
constexpr int16_t EnMano = 0, FichaJugada = 1, HuecoVacio = 9;

// The record of one move of the hand: 66 sixteen-bit fields.
using Jugada = std::array<int16_t, 66>;

// The tiles each seat 1..4 has taken in a hand, one bit per tile.
using FichasDeCadaAsiento = std::array<uint32_t, 5>;

// The result of one hand.
struct Anotacion {
  std::string Sale;
  int16_t PuntosNosotros = 0, DecenasNosotros = 0;
  int16_t PuntosEllos = 0, DecenasEllos = 0;
  std::array<int16_t, 5> PuntosJugador{};
  std::array<int16_t, 5> DecenasJugador{};
};

struct Partida {
  // Hands: seat 0..4, slot 0..21, field 0..3.
  std::array<std::array<std::array<int16_t, 4>, 22>, 5> FichasJugador{};
  std::array<int16_t, 5> HuecosMano{};
  std::array<int16_t, 5> FichasEnMano{};

  // Boneyard: slot 0..14, field 0..2; the next draw takes slot FichasMonton.
  std::array<std::array<int16_t, 3>, 15> Monton{};
  int16_t FichasMonton = 0;

  // Open ends of the chain and tiles laid on each arm.
  std::array<int16_t, 3> Extremos{0, Ninguno, Ninguno};
  std::array<int16_t, 3> FichasExtremo{};

  // Search results and the slot under the pointer.
  int16_t HuecoFicha = 0;
  int16_t HuecoHallado = 0;
  int16_t JugadorHallado = 0;

  // The move to play.
  int16_t PaloUnion = Ninguno, PaloLibre = Ninguno, ExtremoJugada = Ninguno;
  int16_t OpcionElegida = 0;

  // Work values of the move being executed.
  Flag EsDoble = Falso;
  Flag DobleCruzado = Falso;
  int16_t PuntoX = 0, PuntoY = 0;
  int16_t DireccionPrevia = 0;
  int16_t JugadaPreviaExtremo = 0;

  // Chain geometry per end: direction (1 left, 2 up, 3 right, 4 down), open
  // point, and per direction the coordinate past which the end turns.
  std::array<int16_t, 3> DireccionExtremo{};
  std::array<int16_t, 3> ExtremoX{}, ExtremoY{};
  std::array<std::array<int16_t, 5>, 3> LimiteGiro{};
  // Rectangle and halves of the tile being laid.
  int16_t NuevaFichaX = 0, NuevaFichaY = 0, AnchoNuevaFicha = 0, AltoNuevaFicha = 0;
  int16_t LadoNuevaFicha = 0, DibujoNuevaFicha = 0;
  int16_t MitadUnionX = 0, MitadUnionY = 0, MitadLibreX = 0, MitadLibreY = 0;
  int16_t FichaVertical = 0;

  // Moves of the current hand, record k = move k; grows by 10 records.
  std::vector<Jugada> Jugadas;

  // Scores: record k = hand k (record 0 unused); grows as the match needs.
  std::vector<Anotacion> Anotaciones;
  // The deals of the match's hands that this run saw, by hand number, and
  // the hand a state was read in: a state of the match kept before a hand
  // that has ended since is told by them from another match's. The state
  // files do not hold them.
  std::vector<std::pair<int16_t, FichasDeCadaAsiento>> RepartosVistos;
  std::array<float, 5> PuntosMano{};
  int16_t GanadorMano = 0;
  int16_t TotalNosotros = 0, TotalEllos = 0;
  std::array<int16_t, 5> TotalJugador{};

  // Match header.
  Flag PartidaEnCurso = Falso;
  Flag ManoEnCurso = Falso;
  int16_t NumMano = 0;
  int16_t NumJugada = 0;
  int16_t JugadorSalida = 0;
  int16_t JugadorTurno = 0;
  int16_t Azar = 0;
  int16_t IndiceJugada = 0;
  std::string IdPartidaRed;

  // The deal.
  int16_t FichaSalidaA = Ninguno, FichaSalidaB = Ninguno;
  Flag RepartoEnCurso = Falso;
  std::array<std::array<int16_t, 10>, 10> FichasPorRepartir{};
  Flag EligiendoSalida = Falso;

  // Wait flags that the window's handlers set and the turn loop polls.
  Flag EsperandoUsuario = Falso;
  Flag EsperarTurno = Falso;
  int16_t TipoEspera = 0;
  Flag JugadaHumana = Falso;
  int16_t HuecoElegido = 0;
  Flag EsperandoExtremo = Falso;
  Flag EstadoCargado = Falso;
  float InicioEspera = 0;
  Flag FaseInicioTurno = Falso;
  Flag ModoRetroceso = Falso;
  int16_t LimiteGrabadora = 0;
  Flag GrabadoraEncendida = Falso;
  Flag ApagandoGrabadora = Falso;
  // The recorder's automatic runs back and forward, the list row of the last
  // move made (-1 none) and the pointer over its panel (21 over an enabled control).
  Flag RetrocesoAutomatico = Falso, AvanceAutomatico = Falso;
  int16_t FilaGrabadora = -1;
  int16_t CursorGrabadora = 0;
  Flag PideSugerencia = Falso;
  Flag ModoOrdenarFichas = Falso, ModoGirarFichas = Falso, ModoIntercambiarFichas = Falso;
  Flag DialogoAbierto = Falso;
  Flag PeticionNuevaPartida = Falso, PeticionRestaurar = Falso, PeticionJuegoRed = Falso;

  // Runs of the match (deal and turn loop) now on the call stack, and a new
  // match asked for while one of them waited: the waiting run unwinds first.
  int16_t BuclesActivos = 0;
  Flag NuevaPartidaPendiente = Falso;

  // Start of the next pause when a caller preset it; 0 = from the pause's own call.
  int32_t InicioPausa = 0;
};

// Move record `numero`, or null when the hand has no such record.
inline const Jugada* RegistroJugada(const Partida& p, int numero) {
  if (numero < 1 || numero >= static_cast<int>(p.Jugadas.size())) return nullptr;
  return &p.Jugadas[static_cast<std::size_t>(numero)];
}

}  // namespace quirvano
