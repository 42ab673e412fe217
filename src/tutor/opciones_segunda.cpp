// Remarks on the first reply to the opening: a strong or best suit opened,
// the only double's suit, squaring by the opponents, low and high suits.

#include <string>

#include "engine/fichas.h"
#include "tutor/escritores_opciones.h"

namespace quirvano {

namespace {

// Pieces of the reasons of 323 and 324.
enum : int16_t { Texto = 0, RazonDobles = 1 };

constexpr Redaccion Redacciones[] = {
    // By Azar 0-19 / 20-39 / 40-59 / 60-79 / 80-99.
    {315, Texto, 0, "Sería una buena opción de abrir el juego a {nombreCara} que es un palo fuerte."},
    {315, Texto, 1, "Es una buena opción abrir a {nombreCara}, un palo fuerte."},
    {315, Texto, 2, "Es una buena oportunidad de mandar alguna ficha del palo de {nombreCara}, un palo fuerte."},
    {315, Texto, 3, "Abrir a {nombreCara} es una buena elección porque es un palo muy fuerte."},
    {315, Texto, 4, "El palo de {nombreCara} es un palo bastante fuerte."},

    {316, Texto, 0, "El de {nombreCara} es tu mejor palo."},
    {316, Texto, 1, "El mejor juego que tienes es el de {nombreCara}."},
    {316, Texto, 2, "El de {nombreCara} es tu juego más fuerte."},
    {316, Texto, 3, "Tu palo más fuerte es el de {nombreCara}."},
    {316, Texto, 4, "El juego de {nombreCara} es el más fuerte que tienes."},

    // By Azar 0-32 / 33-65 / 66-99.
    {318, Texto, 0, "Abre el juego al palo de tu única doble."},
    {318, Texto, 1, "Pone en juego el palo de tu única doble."},
    {318, Texto, 2, "Mandarías el palo de la única doble que tienes."},

    // By the face-up pip 0-1 / 2-3 / 4-5 / 6.
    {319, Texto, 0, "Deja abierta la posibilidad de que igualen a {nombreOtro} si los oponentes tienen el {fichaIgualar}."},
    {319, Texto, 1, "Como no tienes el {fichaIgualar}, los contrarios podrían igualar a {nombreOtro}, su palo de salida."},
    {319, Texto, 2, "La pareja contraria podría igualar a {nombreOtro} si tiene el {fichaIgualar}."},
    {319, Texto, 3, "No tienes el {fichaIgualar}, por tanto, podría igualar a {nombreOtro} la pareja contraria."},

    // By the face-up pip 0-1 / 2-4 / 5-6.
    {320, Texto, 0, "Impide que los contrarios igualen a {nombreOtro} y, como está acompañada, no te deja a fallo de {nombreCara}."},
    {320, Texto, 1, "Evitaría que un contrario pudiera cuadrar a {nombreOtro} y, además, no te deja a fallo de {nombreCara} porque está acompañada."},
    {320, Texto, 2, "Esta ficha evita que igualen a {nombreOtro} y no te deja sin {nombreCara} porque está acompañada."},

    {321, Texto, 0, "Jugando esta doble vas a impedir que los contrarios igualen a {nombreOtro}."},
    {321, Texto, 1, "Esta doble evita que un oponente iguale la mano a {nombreOtro}."},
    {321, Texto, 2, "Doblándote a {nombreCara} evitas que igualen al palo de {nombreOtro}."},

    // By Azar 0-32 / 33-65 / 66-99.
    {322, Texto, 0, "Impide que igualen a {nombreOtro} porque tienes el {fichaIgualar}."},
    {322, Texto, 1, "Como tienes el {fichaIgualar} no podrían igualar a {nombreOtro}, uno de los palos de la salida contraria."},
    {322, Texto, 2, "Como también tienes el {fichaIgualar} impides que igualen a {nombreOtro}, uno de los palos de la salida."},

    // The doubles reason, by the doubles held.
    {323, RazonDobles, 0, "un magnífico juego sin dobles"},
    {323, RazonDobles, 1, "un buen juego con sólo una doble"},
    {323, RazonDobles, 2, "un juego aceptable con dos dobles"},
    // By the pip covered 0-1 / 2-3 / 4-5 / 6.
    {323, Texto, 0, "Mandarías a un palo bajo, justificado porque tienes {razones}."},
    {323, Texto, 1, "Buena opción de abrir un palo bajo porque tienes {razones}."},
    {323, Texto, 2, "Esta ficha abre el juego a un palo bajo, teniendo en cuenta que tienes {razones}."},
    {323, Texto, 3, "Abrirías el juego a un palo bajo de forma justificada, porque tienes {razones}."},

    // By the face-up pip 4 / 5-6.
    {324, Texto, 4, "Buena opción de jugar un palo alto ya que tienes un juego regular con {razones}."},
    {324, Texto, 5, "Con esta ficha abres un palo alto para ir soltando puntos porque con {razones} no tienes muchas opciones."},
};

std::optional<std::string_view> Busca(int codigo, int pieza, int banda) {
  return BuscaRedaccion(Redacciones, codigo, pieza, banda);
}

// The player's strongest suit.
int16_t MejorPalo(const FraseOpcion& f) { return f.juego.con.PalosOrdenados[1]; }

// 323: the reasons that justify opening a low suit.
std::string RazonesBajo(const FraseOpcion& f) {
  std::string razones;
  const int16_t j = f.Turno();
  if (f.a1 != 0 && j != 0)
    if (const auto r = Busca(323, RazonDobles, f.juego.con.DoblesEnMano[j])) razones = *r;
  if (f.a2 != 0) {
    const int16_t m = MejorPalo(f);
    if (const Valor nombre = NombrePalo(f.juego, m)) {
      if (!razones.empty()) razones += " y, además, ";
      razones += "un juego excelente con " + std::to_string(f.FichasDePalo(j, m)) + " " + *nombre;
    }
  }
  return razones;
}

// 324: the reasons for shedding points with a high suit.
std::string RazonesAlto(const FraseOpcion& f) {
  std::string razones;
  const int16_t j = f.Turno();
  if (f.a1 != 0 && j != 0)
    if (const Valor dobles = NombreNumero(f.juego, f.juego.con.DoblesEnMano[j])) razones = *dobles + " dobles";
  if (f.a2 != 0) {
    if (!razones.empty()) razones += " y, además, ";
    razones += "un palo fuerte de sólo " + std::to_string(f.FichasDePalo(j, MejorPalo(f))) + " fichas";
  }
  return razones;
}

}  // namespace

bool EscribeSegundaJugada(const FraseOpcion& f) {
  const int cara = f.PaloDeCara();
  const Relleno igualar = {{"fichaIgualar", TextoFicha(cara, f.PaloOtroExtremo())}};
  switch (f.codigo) {
    case 315:
    case 316:
      f.Escribe(Busca(f.codigo, Texto, Banda(f.Azar(), {20, 40, 60, 80})));
      return true;
    case 318:
      f.Escribe(Busca(318, Texto, Banda(f.Azar(), {33, 66})));
      return true;
    case 319:
      f.Escribe(Busca(319, Texto, BandaPalo(cara, {2, 4, 6})), igualar);
      return true;
    case 320:
    case 321:
      f.Escribe(Busca(f.codigo, Texto, BandaPalo(cara, {2, 5})));
      return true;
    case 322:
      f.Escribe(Busca(322, Texto, Banda(f.Azar(), {33, 66})), igualar);
      return true;
    case 323:
      f.Escribe(Busca(323, Texto, BandaPalo(f.PaloTapado(), {2, 4, 6})), {{"razones", RazonesBajo(f)}});
      return true;
    case 324:
      f.Escribe(Busca(324, Texto, cara == 6 ? 5 : cara), {{"razones", RazonesAlto(f)}});
      return true;
    default:
      return false;
  }
}

}  // namespace quirvano
