#include <optional>
#include <string>

#include "tutor/escritores_antecedentes.h"
#include "tutor/seleccion_cuarta.h"

namespace quirvano {

namespace {

constexpr int16_t CodigoPase = 298;
constexpr int16_t CodigoSinEleccion = 299;
constexpr int16_t ExtremoPase = 9;

// A pass (or a draw) to ends that the same player had passed to before, by
// the pip at end 1.
const std::vector<Redaccion> PaseRepetido = {
    {0, "Este jugador vuelve a pasar a {end suits y}."},
    {3, "{name} pasa nuevamente a {end suits y}."},
    {5, "{name} ha pasado de nuevo a {end suits y}."},
};

// A first pass, one wording for each pip at end 1.
const std::vector<Redaccion> PrimerPase = {
    {0, "{name} ha pasado, por tanto no puede jugar a {end suits ni}."},
    {1, "{name} pasa, por tanto no tiene {end suits ni}."},
    {2, "{name} ha pasado. No tiene {end suits ni}."},
    {3, "{name} ha pasado a {end suits y}."},
    {4, "{name} pasa a {end suits y}."},
    {5, "{name} no tiene {end suits ni} porque ha pasado."},
    {6, "Como {name} pasa, sabemos que no tiene {end suits ni}."},
};

// A play made without thinking, one wording for each pip it left face up.
const std::vector<Redaccion> SinEleccion = {
    {0, "Como {name} no ha pensado esta jugada, suponemos que no tiene {lacking suits}."},
    {1, "{name} no ha pensado esta jugada, por tanto, podemos suponer que no tiene {lacking suits short}."},
    {2, "{name} ha puesto esta ficha sin pararse a pensar, por tanto, deducimos que no tiene {lacking suits}."},
    {3, "{name} no puede tener {lacking suits}, ya que no ha pensado la jugada realizada."},
    {4, "{name} no tiene {lacking suits}, puesto que no ha pensado para elegir la ficha que ha jugado."},
    {5, "De esta jugada podemos concluir que {name} no tiene {lacking suits short}, porque no ha pensado la ficha que ha puesto."},
    {6, "Al no pensar en esta jugada, deducimos que {name} no puede tener {lacking suits}."},
};

// The two end suits, the second one only when it differs from the first.
Valor PalosExtremos(const FraseAntecedente& frase, std::string_view union_) {
  const int16_t e1 = frase.Campo(29), e2 = frase.Campo(30);
  Valor texto = NombrePalo(frase.juego, e1);
  if (!texto || e2 == e1) return texto;
  const Valor otro = NombrePalo(frase.juego, e2);
  if (!otro) return std::nullopt;
  return *texto + std::string(union_) + *otro;
}

// Whether the player passed before to the same two ends, in either order.
bool PaseRepetidoDe(const FraseAntecedente& frase) {
  const auto& p = frase.juego.partida;
  const int16_t e1 = frase.Campo(29), e2 = frase.Campo(30);
  for (int k = 1; k < p.IndiceJugada; ++k) {
    const Jugada* r = RegistroJugada(p, k);
    if (r == nullptr || (*r)[6] != ExtremoPase || (*r)[0] != frase.Campo(0)) continue;
    if (((*r)[29] == e1 && (*r)[30] == e2) || ((*r)[29] == e2 && (*r)[30] == e1)) return true;
  }
  return false;
}

void EscribePase(const FraseAntecedente& frase) {
  const auto& tabla = PaseRepetidoDe(frase) ? PaseRepetido : PrimerPase;
  const Redaccion* r = EligeRedaccion(tabla, frase.Campo(29));
  if (r == nullptr) return;
  frase.Escribe(r->texto, {{"end suits ni", PalosExtremos(frase, " ni ")},
                           {"end suits y", PalosExtremos(frase, " y a ")}});
}

// Tiles of the suit laid so far in the hand, up to the narrated play, and
// whether its double is among them.
struct CuentaPalo {
  int fichas = 0;
  bool doble = false;
};

CuentaPalo CuentaEnMesa(const FraseAntecedente& frase, int palo) {
  const auto& p = frase.juego.partida;
  CuentaPalo cuenta;
  for (int k = 1; k <= p.IndiceJugada; ++k) {
    const Jugada* r = RegistroJugada(p, k);
    // Only tiles laid on the chain: a pass has none, and a drawn tile goes
    // to the hand.
    if (r == nullptr || ((*r)[6] != 1 && (*r)[6] != 2)) continue;
    if ((*r)[4] != palo && (*r)[5] != palo) continue;
    ++cuenta.fichas;
    if ((*r)[4] == (*r)[5]) cuenta.doble = true;
  }
  return cuenta;
}

void EscribeSinEleccion(const FraseAntecedente& frase) {
  const Juego& juego = frase.juego;
  std::optional<int16_t> s1 = frase.PaloTapado();
  std::optional<int16_t> s2;
  if (frase.Campo(29) != frase.Campo(30)) s2 = frase.PaloOtroExtremo();
  std::string prefijo = "más ";
  const CuentaPalo primero = CuentaEnMesa(frase, *s1);
  if (primero.fichas == 7 || (primero.fichas == 6 && !primero.doble)) {
    // Nothing of the first suit is left to lack.
    s1 = s2;
    s2.reset();
    prefijo.clear();
  }
  // When no suit is left to name, the play says nothing of the suits lacked.
  if (!s1) return;
  const Valor palo1 = NombrePalo(juego, *s1);
  Valor faltan, faltanCorto;
  if (palo1) {
    faltan = prefijo + *palo1;
    faltanCorto = *palo1;
    if (s2) {
      const Valor palo2 = NombrePalo(juego, *s2);
      faltan = palo2 ? Valor{*faltan + " ni tampoco " + *palo2} : Valor{};
      faltanCorto = palo2 ? Valor{*faltanCorto + " ni " + *palo2} : Valor{};
    } else if (CuentaEnMesa(frase, *s1).fichas == 6) {
      const Valor articulo = Genero(*s1, "la ", "el ");
      const Valor numero = NombreNumero(juego, *s1);
      faltan = faltanCorto = (articulo && numero) ? Valor{*articulo + *numero + " que queda"} : Valor{};
    }
  }
  const Redaccion* r = EligeRedaccion(SinEleccion, frase.PaloDeCara());
  if (r == nullptr) return;
  frase.Escribe(r->texto, {{"lacking suits", faltan}, {"lacking suits short", faltanCorto}});
}

}  // namespace

bool EscribePasesYSinEleccion(const FraseAntecedente& frase) {
  if (frase.codigo == CodigoPase) {
    EscribePase(frase);
    return true;
  }
  if (frase.codigo == CodigoSinEleccion) {
    EscribeSinEleccion(frase);
    return true;
  }
  return false;
}

}  // namespace quirvano
