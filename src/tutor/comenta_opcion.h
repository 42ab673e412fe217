#pragma once
// The options section's writer: the heading, the header of every candidate
// tile, how the player stands in the suit it puts face up, and the frame the
// remarks of every scoring rule share (the option's values, the separating
// blank, the closing-points estimate).

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>

#include "juego.h"
#include "tutor/texto_analisis.h"

namespace quirvano {

// One wording of a remark: the code, which of its pieces (0 when it has one),
// the band of its selector (an Azar band or a pip), and the text with slots.
struct Redaccion {
  int16_t codigo;
  int16_t pieza;
  int16_t banda;
  std::string_view texto;
};

// The wording of the code's piece for the band; nothing when the table has
// none (a selector outside its bands).
std::optional<std::string_view> BuscaRedaccion(std::span<const Redaccion> tabla, int codigo,
                                               int pieza, int banda);

// The band of a pip (as Banda), or -1, which no wording has, for a pip
// outside 0-6.
int BandaPalo(int palo, std::initializer_list<int> umbrales);

// One remark about the option being scored, with the values its wordings read.
struct FraseOpcion {
  Juego& juego;
  int16_t codigo;
  int16_t a1, a2, a3;
  int16_t opcion;  // OpcionActual as the remark found it
  Valor nombreCara, nombreTapado, nombreOtro;

  // The slots every option wording may use, and the writing of one piece
  // with them plus the remark's own.
  //   {nombreCara} {nombreTapado} {nombreOtro} {pipCara} {pipTapado}
  //   {pipOtro} {numeroCara} {cuenta}
  Relleno Comunes() const;
  bool Escribe(std::optional<std::string_view> plantilla, const Relleno& propios = {}) const;
  // Carries the sentence just written on: drops its final character and
  // appends the piece, only when the piece can be written.
  bool Continua(std::optional<std::string_view> plantilla, const Relleno& propios = {}) const;

  // Column n of the option's row of ValoracionOpciones; 0 outside the table.
  int16_t Columna(int n) const;
  int16_t Azar() const { return juego.partida.Azar; }
  int16_t Turno() const;
  int16_t Companero() const;                // of the player on turn
  int16_t FichasDePalo(int jugador, int palo) const;  // 0 outside the tables
  int16_t PaloEnMesa(int palo) const;
  bool DobleEnMesa(int palo) const;
  // The seat's name, or "tu compañero" for the partner of the player on turn.
  Valor Jugador(int jugador) const;
  // The opening record of the hand; null when the hand has none.
  const Jugada* Salida() const { return RegistroJugada(juego.partida, 1); }
  bool EsPipDeSalida(int palo) const;
  int16_t PaloTapado() const { return juego.con.PaloTapado; }
  int16_t PaloDeCara() const { return juego.con.PaloDeCara; }
  int16_t PaloOtroExtremo() const { return juego.con.PaloOtroExtremo; }
};

// A writer of the remarks of one group of codes: false when the code is not
// one of its own, true when it is (whether or not it wrote anything).
using EscritorOpcion = bool (*)(const FraseOpcion&);

// Codes 300 to 499 of the options section.
void ComentaOpcionJugada(Juego& juego, int16_t codigo, int16_t a1, int16_t a2, int16_t a3,
                         int16_t a4);

// " Puntos estimados para el cierre -> ..." from PuntosCierre, each side's
// figure rounded half to even so that both add up to the rounded total.
void AgregaPuntosEstimados(Juego& juego);

}  // namespace quirvano
