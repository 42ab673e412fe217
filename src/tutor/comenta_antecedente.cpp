/*
 * Turns one history code for the current play into text. Code 1 stores the play's pips in
 * juego.con and writes the play's header line, preceded by the section heading on play 1. Every
 * other code builds a FraseAntecedente with the play's names and offers it to each group writer in
 * order until one claims it. The common slots of those remarks read the pips that code 1 stored.
 */
#include "tutor/comenta_antecedente.h"

#include <array>
#include <string>

#include "tutor/escritores_antecedentes.h"

namespace quirvano {

namespace {

// When slot 6 of a play holds this value, the play is a pass: no pips are stored and no tile is
// printed.
constexpr int16_t ExtremoPase = 9;

// Every group's writer; a code is written by the first that owns it.
const std::vector<EscritorAntecedente>& Escritores() {
  static const std::vector<EscritorAntecedente> escritores = {
      EscribePrimerasJugadas,
      EscribeTerceraJugada,
      EscribePasesYSinEleccion,
      EscribeDeducciones,
      EscribeCuartaDobles,
      EscribeCuartaCorte,
      EscribeCuartaSalidaAbierta,
      EscribeCuartaTrasCorte,
      EscribePalosYMano,
      EscribeCierres,
      EscribeUltimasFichas,
  };
  return escritores;
}

// The heading of the history section, before the first play's header.
void EscribeEncabezado(Juego& juego) {
  const std::string regla = "      ======================";
  AgregaTextoAnalisis(juego, std::string(SaltoLinea) + regla + SaltoLinea +
                                 "      ANTECEDENTES DEL JUEGO" + SaltoLinea + regla);
}

// The play's header line: its number in two columns, the player and, unless
// it is a pass, the tile as it was laid (joining pip first).
void EscribeCabecera(Juego& juego, const Jugada& jugada) {
  const int16_t n = juego.partida.IndiceJugada;
  std::string numero = std::to_string(n);
  // Pads the number to two columns: play 7 prints as " 7", play 12 as "12".
  if (numero.size() < 2) numero.insert(0, 1, ' ');
  const Valor nombre = NombreDe(juego, jugada[0]);
  if (!nombre) return;
  std::string linea = std::string(SaltoLinea) + SaltoLinea + "Jugada " + numero + " - " + *nombre;
  if (jugada[6] != ExtremoPase) {
    const Valor ficha = TextoFicha(juego.con.PaloTapado, juego.con.PaloDeCara);
    if (!ficha) return;
    linea += " - [" + *ficha + "]";
  }
  AgregaTextoAnalisis(juego, linea + SaltoLinea);
}

void Cabecera(Juego& juego, const Jugada& jugada) {
  auto& con = juego.con;
  if (jugada[6] != ExtremoPase) {
    con.PaloTapado = jugada[4];
    con.PaloDeCara = jugada[5];
    // Slot 6 equal to 1 gives slot 30, and 3 gives slot 28. An index outside the play's slots
    // leaves PaloOtroExtremo as it was.
    const int otro = 28 + (3 - jugada[6]);
    if (otro >= 0 && otro < static_cast<int>(jugada.size()))
      con.PaloOtroExtremo = jugada[static_cast<std::size_t>(otro)];
  }
  if (juego.partida.IndiceJugada == 1) EscribeEncabezado(juego);
  EscribeCabecera(juego, jugada);
}

}  // namespace

Relleno FraseAntecedente::Comunes() const {
  return {{"name", nombre},
          {"subject", sujeto},
          {"Subject", sujetoMayuscula},
          {"face-up suit", paloDeCara},
          {"covered suit", paloTapado},
          {"face-up number", NombreNumero(juego, juego.con.PaloDeCara)},
          {"covered number", NombreNumero(juego, juego.con.PaloTapado)},
          {"other-end suit", NombrePalo(juego, juego.con.PaloOtroExtremo)}};
}

bool FraseAntecedente::Escribe(std::string_view plantilla, const Relleno& propios) const {
  Relleno valores = propios;
  // The remark's own slots come first, then the common ones.
  for (auto& v : Comunes()) valores.push_back(std::move(v));
  return AgregaPlantilla(juego, plantilla, valores);
}

void ComentaAntecedente(Juego& juego, int16_t codigo, int16_t a, int16_t b) {
  const Jugada* registro = RegistroJugada(juego.partida, juego.partida.IndiceJugada);
  if (registro == nullptr) return;
  const Jugada& jugada = *registro;
  if (codigo == 1) {
    Cabecera(juego, jugada);
    return;
  }
  auto& an = juego.analisis;
  ++an.NumFrase;
  // The subject alternates by the count of remarks: odd counts use the player's name, even ones
  // "este jugador".
  const bool par = an.NumFrase % 2 == 0;
  const bool pase = jugada[6] == ExtremoPase;
  const Valor nombre = NombreDe(juego, jugada[0]);
  const FraseAntecedente frase{
      juego,
      codigo,
      a,
      b,
      jugada,
      pase,
      nombre,
      par ? Valor{"este jugador"} : nombre,
      par ? Valor{"Este jugador"} : nombre,
      // A pass has no suits of its own: its names stay empty.
      pase ? Valor{""} : NombrePalo(juego, juego.con.PaloDeCara),
      pase ? Valor{""} : NombrePalo(juego, juego.con.PaloTapado)};
  // A space separates consecutive remarks; the first remark gets none.
  if (an.NumFrase > 1) AgregaTextoAnalisis(juego, " ");
  for (EscritorAntecedente escribe : Escritores())
    if (escribe(frase)) return;
}

}  // namespace quirvano
