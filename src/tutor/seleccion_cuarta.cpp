/*
 * Classifies the fourth record of a hand into a history remark code, then writes that remark.
 * CodigoCuartaJugada fetches records 1 to 4 and rejects hands whose fourth record is not a tile
 * laid on end 1 or 2. It passes the rest to Cuarta, whose small tests on pips, ends and doubles
 * feed a decision tree split first by whether the opening tile was a double. EscribeGrupoCuarta
 * later finds the group owning that code and fills the wording picked by Azar with values read
 * from the same records. It then appends each closing sentence whose record is a pass.
 */
#include "tutor/seleccion_cuarta.h"

#include <algorithm>
#include <string>

namespace quirvano {

namespace {

// Markers stored in a record's end field r[6] in place of end 1 or 2.
constexpr int16_t ExtremoRobo = 8, ExtremoPase = 9;

bool EsPase(const Jugada& r) { return r[6] == ExtremoPase; }
// A pass stores its empty halves as equal pips: only a laid tile is a double.
bool EsDoble(const Jugada& r) { return r[19] != 0; }

// Record 4 read against records 1 to 3.
struct Cuarta {
  // The records are held by reference, so a Cuarta must not outlive the records it was built from.
  const Jugada& r1;
  const Jugada& r2;
  const Jugada& r3;
  const Jugada& r4;

  bool Doble() const { return EsDoble(r4); }
  bool EnExtremoTercero() const { return r4[6] == r3[6]; }
  bool TerceroGira() const { return r3[6] != r2[6]; }
  bool RepiteSegundo() const { return r4[5] == r2[5]; }
  bool RepiteTercero() const { return r4[5] == r3[5]; }
  // The pip of the end record 4 was not laid on: r[30] when it went to end 1, r[29] otherwise.
  int16_t PaloOtroExtremo() const { return r4[6] == 1 ? r4[30] : r4[29]; }
  bool EsPaloSalida(int16_t palo) const { return palo == r1[4] || palo == r1[5]; }

  // After a double opening.
  bool UneSalida() const { return r4[4] == r1[4]; }
  bool LiberaSalidaDoble() const { return r4[5] == r1[4]; }

  // After a mixed opening: with both ends alike no tile cuts anything.
  bool Corta() const { return r4[29] != r4[30] && EsPaloSalida(r4[4]) && !Doble(); }
  bool LiberaSalida() const { return EsPaloSalida(r4[5]); }
  // A square is a cut whose face-up pip equals the other end, which leaves both ends on the same
  // pip.
  bool Cuadra() const { return Corta() && r4[5] == PaloOtroExtremo(); }

  // The four ways a tile that is not a double meets a mixed opening.
  int16_t PorCorte(int16_t cuadra, int16_t corta, int16_t libera, int16_t ninguno) const {
    // For example, PorCorte(98, 99, 100, 101) gives 98 for a cut that squares and 99 for a plain
    // cut. With no cut it gives 100 when the face-up pip is an opening pip, and 101 otherwise.
    if (Corta()) return Cuadra() ? cuadra : corta;
    return LiberaSalida() ? libera : ninguno;
  }

  // Record 3 laid on the other end than record 2 (the opening cut by it).
  int16_t TrasGiro(int16_t doble, int16_t repiteSegundo, int16_t otroSegundo, int16_t repiteTercero,
                   int16_t otroTercero) const {
    // A double record 4 takes the first code whichever end it went to. Otherwise its end and the
    // earlier face-up pip it repeats choose among the other four codes.
    if (Doble()) return doble;
    if (EnExtremoTercero()) return RepiteSegundo() ? repiteSegundo : otroSegundo;
    return RepiteTercero() ? repiteTercero : otroTercero;
  }

  // Tree for a double opening. It tests first whether records 2 and 3 passed, then whether record
  // 3 turned to the other end, then doubles and joining the opening pip. Two passes give 51
  // whatever record 4 is.
  int16_t SalidaDoble() const {
    if (EsPase(r2)) {
      if (EsPase(r3)) return 51;
      if (Doble()) return 52;
      return UneSalida() ? 53 : 54;
    }
    if (EsPase(r3)) {
      if (Doble()) return 55;
      return UneSalida() ? 56 : 57;
    }
    if (TerceroGira()) return TrasGiro(58, 59, 60, 61, 62);
    if (EsDoble(r3)) return UneSalida() ? 65 : 66;
    if (Doble()) return 67;
    if (UneSalida()) return RepiteTercero() ? 68 : 69;
    return LiberaSalidaDoble() ? 70 : 71;
  }

  // Tree for a mixed opening, tested in the same order as SalidaDoble. In each branch, whether
  // record 4 is a double is decided before any cut test.
  int16_t SalidaMixta() const {
    if (EsPase(r2)) {
      if (EsPase(r3)) return Doble() ? 80 : 81;
      if (EsDoble(r3)) {
        if (Doble()) return 82;
        return EnExtremoTercero() ? 83 : 84;
      }
      if (Doble()) return EnExtremoTercero() ? 85 : 86;
      if (!EnExtremoTercero()) return RepiteTercero() ? 87 : 88;
      return LiberaSalida() ? 89 : 90;
    }
    if (EsDoble(r2)) {
      if (EsPase(r3)) return Doble() ? 92 : 93;
      if (EsDoble(r3)) return 95;
      if (Doble()) return EnExtremoTercero() ? 97 : 96;
      return PorCorte(98, 99, 100, 101);
    }
    if (EsPase(r3)) {
      if (Doble()) return r4[6] == r2[6] ? 103 : 102;
      return PorCorte(104, 105, 106, 107);
    }
    if (EsDoble(r3)) {
      if (Doble()) return 108;
      return PorCorte(110, 111, 112, 113);
    }
    if (TerceroGira()) return TrasGiro(116, 117, 118, 119, 120);
    if (Doble()) {
      // A double with both ends equal gives 122 before its end is looked at.
      if (r4[29] == r4[30]) return 122;
      return EnExtremoTercero() ? 125 : 124;
    }
    return PorCorte(126, 127, 128, 129);
  }
};

// Null when the hand has no record with that number, as every caller here tests.
const Jugada* Registro(const Juego& juego, int numero) {
  return RegistroJugada(juego.partida, numero);
}

// A value read from record `numero`, or nothing when the hand lacks it.
template <typename F>
Valor DeRegistro(const Juego& juego, int numero, F valor) {
  const Jugada* r = Registro(juego, numero);
  if (r == nullptr) return std::nullopt;
  return valor(*r);
}

// The values of the fourth-play wordings beyond the common ones of every
// history remark.
Relleno ValoresCuarta(const FraseAntecedente& frase) {
  // Each entry holds nothing when the record it reads is missing or its pip is outside 0 to 6, so
  // only the values a wording uses need to exist. Pip 0 takes "la " and "ninguna ", and any other
  // pip takes "el " and "ningún ".
  const Juego& juego = frase.juego;
  const int tapado = frase.PaloTapado();
  const int deCara = frase.PaloDeCara();
  const int otro = frase.PaloOtroExtremo();
  const auto nombre = [&](int n) {
    return DeRegistro(juego, n, [&](const Jugada& r) { return NombreDe(juego, r[0]); });
  };
  const auto paloDeCara = [&](int n) {
    return DeRegistro(juego, n, [&](const Jugada& r) { return NombrePalo(juego, r[5]); });
  };
  const Jugada* r1 = Registro(juego, 1);
  const Jugada* r2 = Registro(juego, 2);
  const Jugada* r3 = Registro(juego, 3);
  // Record 4 is the remark's own play, taken from the phrase rather than from the hand.
  const Jugada& r4 = frase.jugada;
  return {
      {"opener", nombre(1)},
      {"second player", nombre(2)},
      {"third player", nombre(3)},
      {"article and covered number",
       Junta(Genero(tapado, "la ", "el "), NombreNumero(juego, tapado))},
      {"article and other-end number",
       Junta(Genero(otro, "la ", "el "), NombreNumero(juego, otro))},
      {"none of the other-end number",
       Junta(Genero(otro, "ninguna ", "ningún "), NombreNumero(juego, otro))},
      {"second face-up suit", paloDeCara(2)},
      {"third face-up suit", paloDeCara(3)},
      {"opening suit A",
       DeRegistro(juego, 1, [&](const Jugada& r) { return NombrePalo(juego, r[4]); })},
      {"opening suit B", paloDeCara(1)},
      {"tile face-up/other", TextoFicha(deCara, otro)},
      {"tile covered/other", TextoFicha(tapado, otro)},
      {"tile other/covered", TextoFicha(otro, tapado)},
      {"tile third/second", r2 && r3 ? TextoFicha((*r3)[5], (*r2)[5]) : std::nullopt},
      {"second tile", r2 ? TextoFicha((*r2)[4], (*r2)[5]) : std::nullopt},
      {"opening-suit phrase",
       r1 ? Valor{std::string(EsDoble(*r1) ? "el palo" : "uno de los palos") +
                  " de salida de la pareja contraria"}
          : std::nullopt},
      {"whose tile",
       r3 ? Valor{r4[6] == (*r3)[6] ? "del contrario" : "de su compañero"} : std::nullopt},
  };
}

}  // namespace

// r[0] stays null so that records are indexed by their number. Any missing record among 1 to 4
// gives 0 at once.
int16_t CodigoCuartaJugada(const Juego& juego) {
  const Jugada* r[5] = {nullptr};
  for (int n = 1; n <= 4; ++n) {
    r[n] = Registro(juego, n);
    if (r[n] == nullptr) return 0;
  }
  const Jugada& r4 = *r[4];
  // No code when the opener passed, or when record 4 is a pass, a draw, has r4[7] equal to 0, or
  // went to an end other than 1 or 2.
  if (EsPase(*r[1]) || r4[6] == ExtremoPase || r4[6] == ExtremoRobo || r4[7] == 0) return 0;
  if (r4[6] != 1 && r4[6] != 2) return 0;
  const Cuarta cuarta{*r[1], *r[2], *r[3], r4};
  return EsDoble(*r[1]) ? cuarta.SalidaDoble() : cuarta.SalidaMixta();
}

Valor Junta(const Valor& a, const Valor& b) {
  if (!a || !b) return std::nullopt;
  return *a + *b;
}

// upper_bound finds the first wording whose desde exceeds valor, and the one before it owns the
// band. With desde 0, 25 and 50 and a valor of 30, it stops at 50 and returns the 25 wording. A
// valor below the first desde returns null.
const Redaccion* EligeRedaccion(const std::vector<Redaccion>& tabla, int valor) {
  const auto despues = std::upper_bound(tabla.begin(), tabla.end(), valor,
                                        [](int v, const Redaccion& r) { return v < r.desde; });
  if (despues == tabla.begin()) return nullptr;
  return &*(despues - 1);
}

// The first group that lists the code wins. Values are built once and shared by the wording and
// the closings. With no wording for Azar only closings are written, and both closings follow when
// records 2 and 3 both passed.
bool EscribeGrupoCuarta(const FraseAntecedente& frase, const std::vector<GrupoCuarta>& grupos) {
  const auto grupo = std::find_if(grupos.begin(), grupos.end(), [&](const GrupoCuarta& g) {
    return std::find(g.codigos.begin(), g.codigos.end(), frase.codigo) != g.codigos.end();
  });
  if (grupo == grupos.end()) return false;
  const Relleno valores = ValoresCuarta(frase);
  if (const Redaccion* r = EligeRedaccion(grupo->redacciones, frase.Azar()))
    frase.Escribe(r->texto, valores);
  for (const CierreCuarta& cierre : grupo->cierres) {
    const Jugada* pasado = Registro(frase.juego, cierre.registro);
    if (pasado != nullptr && EsPase(*pasado)) frase.Escribe(cierre.texto, valores);
  }
  return true;
}

}  // namespace quirvano
