#pragma once
// What the computer player knows and computes for the seat on turn: who may
// hold each tile, the counts of the table, the options and their scores.
// Seat, tile, end, side, rank and option indexes start at 1 (element 0 exists
// and holds nothing); suit indexes run 0 to 6. Flags are -1 / 0.

#include <array>
#include <cstdint>
#include <vector>

namespace quirvano {

constexpr int MaxOpciones = 42;        // two rows per tile of a 21-slot hand
constexpr int ColumnasValoracion = 241;
constexpr int16_t OpcionesSalida = 99;  // NumOpciones after a free opening
constexpr int16_t SinPalo = 99;         // an empty entry of PalosSenalados

// Columns of ValoracionOpciones that the choice itself writes.
constexpr int ColTotal = 0;
constexpr int ColFichasDeCara = 1;
constexpr int ColUltimoTermino = 200;
constexpr int ColAhorcaDoble = 201;
constexpr int ColFichaFirme = 202;
constexpr int ColTapaPaloSalida = 203;
constexpr int ColUnicaSinPaloSalida = 234;
constexpr int ColDejaFirme = 235;

// One entry of the deduction log: the move whose analysis made it, its code
// and two arguments; a move of 0 marks a free entry.
struct Deduccion {
  int16_t Jugada = 0;
  int16_t Codigo = 0;
  int16_t Argumento1 = 0;
  int16_t Argumento2 = 0;
};

using PorJugador = std::array<int16_t, 5>;                    // seat 1..4
using PorPalo = std::array<int16_t, 7>;                       // suit 0..6
using PorJugadorYPalo = std::array<PorPalo, 5>;               // seat 1..4, suit 0..6
using PorRango = std::array<int16_t, 8>;                      // rank 1..7
using FilaValoracion = std::array<int16_t, ColumnasValoracion>;

struct Conocimiento {
  // ---- Knowledge of the hand ----
  // 3 surely holds, 2 may hold, 1 unlikely, 0 does not hold; seat 1..4, tile 1..28.
  std::array<std::array<int16_t, 29>, 5> AtribucionFicha{};
  std::array<int16_t, 29> FichaEnMesa{};
  PorPalo PaloEnMesa{};
  PorJugadorYPalo FichasDePalo{};
  PorJugador DoblesEnMano{};
  PorJugadorYPalo FichasSeguras{};
  PorJugadorYPalo FichasPosibles{};
  PorJugadorYPalo FalloConocido{};
  PorJugadorYPalo FalloPalo{};
  PorJugadorYPalo PreferenciaPalo{};
  std::array<PorRango, 5> PalosPreferidos{};
  std::array<PorRango, 3> PalosPreferidosPareja{};  // side 1..2
  PorJugadorYPalo VecesAbrePalo{};
  std::array<PorPalo, 3> VecesAbrePaloPareja{};
  PorJugadorYPalo VecesTapaPalo{};
  std::array<PorPalo, 3> VecesTapaPaloPareja{};
  PorJugadorYPalo PaloIgualado{};
  std::array<int16_t, 3> AbridorExtremo{};  // end 1..2
  std::array<int16_t, 3> ExtremoForzado{};
  PorJugador TieneDobleAhorcado{};
  PorJugador UltimaFicha{};
  PorJugador UltimaFichaJugable{};
  PorPalo FuerzaPalo{};
  PorRango PalosOrdenados{};
  std::array<int16_t, 4> OrdenRivales{};  // 1..3, Individual only

  // Roles; 0 = none.
  int16_t JugadorSiguiente = 0;
  int16_t CompaneroSiguiente = 0;
  int16_t ManoActual = 0;
  int16_t ManoPareja = 0;
  int16_t ApoyoPareja = 0;
  int16_t ManoContraria = 0;
  int16_t ApoyoContraria = 0;

  // Indexed from 1; always ends with at least one free entry.
  std::vector<Deduccion> Deducciones;

  // ---- Options of the player on turn and their scores ----
  // Row n = option n: column 1 the covered pip, column 2 the pip put face up.
  std::array<std::array<int16_t, 3>, MaxOpciones + 1> OpcionesJugada{};
  // Column 0 the total, 1..200 score terms, 201..235 facts.
  std::array<FilaValoracion, MaxOpciones + 1> ValoracionOpciones{};
  // Per option the estimated blocked hand: column 1 own side, 2 the other.
  std::array<std::array<int16_t, 3>, MaxOpciones + 1> TantosOpcion{};
  int16_t NumOpciones = 0;
  int16_t OpcionActual = 0;
  int16_t OpcionTabla = 0;
  int16_t OpcionCalculo = 0;
  int16_t MotivoCalculo = 0;
  int16_t HuboEleccion = 0;
  int16_t JuegoRespaldado = 0;

  // Scalars of the option being scored.
  int16_t PaloTapado = 0;
  int16_t PaloDeCara = 0;
  int16_t EsMixta = 0;
  int16_t ExtremoOpcion = 0;
  int16_t OtroExtremo = 0;
  int16_t PaloOtroExtremo = 0;
  int16_t DobleTapadoJugado = 0;
  int16_t DobleDeCaraJugado = 0;
  int16_t DobleOtroJugado = 0;
  int16_t AhorcaDoble = 0;
  int16_t QuedaFirmeIgualando = 0;
  int16_t CierraPalo = 0;
  int16_t CierraAmbos = 0;
  int16_t QuedaFirme = 0;
  int16_t DejaFirme = 0;
  int16_t FichaFirme = 0;
  int16_t SueltaFirme = 0;
  int16_t DejaFichaCierre = 0;
  int16_t AbreMejorPalo = 0;
  int16_t DominaPalo = 0;
  int16_t TodoConocido = 0;
  int16_t MargenCierre = 0;

  // Holder of a tile as the last NombraPoseedor found it: the sure holder
  // (0 none) and, when there is none, how many seats may hold it.
  int16_t PoseedorFicha = 0;
  int16_t NumPosiblesPoseedores = 0;

  // Two suits a side has signalled (1..2), a pip or SinPalo.
  std::array<int16_t, 3> PalosSenalados{0, SinPalo, SinPalo};

  // ---- Estimate of a blocked hand after an option ----
  std::array<int16_t, 29> FichasSupuestas{};  // tile 1..28: taken as played
  // Estimated pips per seat; the engine keeps its own hand-end count apart.
  std::array<float, 5> PuntosMano{};
  std::array<float, 3> PuntosCierre{};  // side 1 = the player on turn and his partner seat
  int16_t CierreFavorable = 0;
  int16_t DiferenciaTantos = 0;  // other side minus own side

  // ---- Endgame search: per option row, then over all options ----
  std::array<float, MaxOpciones + 1> ProbGanar{};
  std::array<float, MaxOpciones + 1> ProbPerder{};
  std::array<float, MaxOpciones + 1> MediaTantosGanados{};
  std::array<float, MaxOpciones + 1> MediaTantosPerdidos{};
  std::array<float, MaxOpciones + 1> TantosEsperados{};
  // 64-bit: a drawn-out two-player hand reaches about 10^11 endings.
  int64_t NumSimulaciones = 0;
  std::array<int64_t, 5> VecesTermina{};  // seat 0..4
  int16_t CierreSimulado = 0;

  // ---- Opening ----
  PorRango DoblesOrdenados{};  // 1..d: the doubles held, by strength of their suit
  int16_t NumFallos = 0;
};

}  // namespace quirvano
