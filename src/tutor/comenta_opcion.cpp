/*
 * Writes the options section of the analysis. This covers the heading and each candidate's header,
 * the remark on how the player stands in the suit a candidate puts face up, and the remark that no
 * tile can be played. Any other code goes to the group writers, which share FraseOpcion and the
 * wording lookup defined here. ComentaOpcionJugada builds one FraseOpcion per call from
 * OpcionActual and the option scalars in juego.con, then dispatches on the code. Wordings sit in
 * Redaccion tables keyed by code, piece and band. When BuscaRedaccion finds no match, Escribe and
 * Continua write nothing and return false.
 */
#include "tutor/comenta_opcion.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/fichas.h"
#include "tutor/escritores_opciones.h"

namespace quirvano {

namespace {

// Codes handled directly here rather than by the group writers.
constexpr int16_t CodigoCandidata = 300;
constexpr int16_t CodigoTenencia = 301;
constexpr int16_t CodigoSinOpcion = 499;

// Pieces of the holding remark.
enum : int16_t {
  Domina = 1,       // every unseen tile of the suit, by the pip covered
  SoloUna,          // his only tile of the suit, not played before, by Azar
  UltimaQueQueda,   // his only tile of the suit, played before, by Azar
  Cuenta,           // two or three tiles
  JuegoFuerte,      // four or more
  Fuerza,           // the strength of JuegoFuerte, by the count
  EsLaDoble,        // the option is the double: 0 holds all, 1 otherwise
  ConLaDoble,       // the double is among them, by Azar
  FalloAmbos,       // only tile of both suits, by Azar
  FalloCara,        // only tile of the face-up suit, by the face-up pip
  FalloTapado,      // only tile of the covered suit, by bands of the pip covered
  UnicaDoble,       // his only double, by Azar
  SobreContrario,   // laid on an opponent's suit, by Azar
};

// Lookups scan in order and take the first exact (code, piece, band) match, so each triple appears
// once. For Domina the band is the covered pip (0-6), for FalloCara the face-up pip, and for
// Fuerza the tile count. Only counts 4, 5 and 6 have a Fuerza wording.
constexpr Redaccion Redacciones[] = {
    {301, Domina, 0, "Tienes {cuantos}{nombreCara} que quedan."},
    {301, Domina, 1, "Tienes {cuantos}{nombreCara}."},
    {301, Domina, 2, "Tienes {ultimos} que quedan."},
    {301, Domina, 3, "Tienes {ultimos}."},
    {301, Domina, 4, "Te has quedado con {cuantos}{nombreCara} que quedan."},
    {301, Domina, 5, "Te has quedado con {ultimos}."},
    {301, Domina, 6, "Te has quedado con {ultimos} que quedan."},

    {301, SoloUna, 0, "Tienes sólo {un}{numeroCara}."},
    {301, SoloUna, 1, "Tienes sólo {este}{numeroCara}."},
    {301, SoloUna, 2, "Tienes {un}{numeroCara} solamente."},
    {301, SoloUna, 3, "Tienes {este}{numeroCara} solamente."},
    {301, SoloUna, 4, "Sólo tienes {este}{numeroCara}."},

    {301, UltimaQueQueda, 0, "Es tu {ultimo}{numeroCara}."},
    {301, UltimaQueQueda, 1, "Es {elUltimo}{numeroCara} que te queda."},
    {301, UltimaQueQueda, 2, "Es {elUltimo}{numeroCara} que tienes."},
    {301, UltimaQueQueda, 3, "Dispones de {este}{numeroCara} solamente."},
    {301, UltimaQueQueda, 4, "Tienes solamente {este}{numeroCara}."},

    {301, Cuenta, 0, "Tienes {cuenta} {nombreCara}."},
    {301, JuegoFuerte, 0, "Tienes un juego {fuerza} con {cuenta} {nombreCara}."},
    {301, Fuerza, 4, "bastante fuerte"},
    {301, Fuerza, 5, "muy fuerte"},
    {301, Fuerza, 6, "excelente"},

    {301, EsLaDoble, 0, "."},
    {301, EsLaDoble, 1, ", incluida esta doble."},
    {301, ConLaDoble, 0, ", incluido también {elDoble}"},
    {301, ConLaDoble, 1, ", incluida la doble."},
    {301, ConLaDoble, 2, ", incluyendo {elDoble}"},

    {301, FalloAmbos, 0, " Tambien tienes una sola ficha del palo que cortas, por tanto quedarías a fallo de {nombreTapado} y {nombreCara}."},
    {301, FalloAmbos, 1, " Quedarías también a fallo de {nombreTapado} porque de ese palo sólo tienes esta ficha."},
    {301, FalloAmbos, 2, " Si la juegas quedas a fallo de {nombreTapado} y {nombreCara}, porque es tu única ficha de ambos palos."},

    {301, FalloCara, 0, " Quedarías a fallo de ese palo si la jugases."},
    {301, FalloCara, 1, " Te quedarías a fallo de ese palo."},
    {301, FalloCara, 2, " Si la juegas fallarías a ese palo."},
    {301, FalloCara, 3, " Quedarías a fallo de {nombreCara} si la juegas."},
    {301, FalloCara, 4, " Fallarías a {nombreCara} si la juegas."},
    {301, FalloCara, 5, " Si la juegas quedas a fallo de {nombreCara}."},
    {301, FalloCara, 6, " Fallarías al palo de {nombreCara} si juegas esta ficha."},

    // After ", pero"; bands of the pip covered 0-1 / 2-3 / 4 / 5 / 6.
    {301, FalloTapado, 0, " te queda sólo una ficha del palo que cortas, por tanto, estarías a fallo de {nombreTapado} si la juegas."},
    {301, FalloTapado, 1, " quedarías a fallo de {nombreTapado} porque sólo tienes una ficha de ese palo."},
    {301, FalloTapado, 2, " quedarías a fallo de {nombreTapado} porque es el único que tienes."},
    {301, FalloTapado, 3, " quedas a fallo de {nombreTapado} porque no tienes más fichas de ese palo."},
    {301, FalloTapado, 4, " quedarías a fallo de {nombreTapado} porque es tu única ficha de ese palo."},

    {301, UnicaDoble, 0, " Es la única doble que tienes."},
    {301, UnicaDoble, 1, " Esta es tu única ficha doble."},
    {301, UnicaDoble, 2, " La única ficha doble que tienes."},
    {301, SobreContrario, 0, " y te doblarías sobre un palo puesto de cara por un contrario."},
    {301, SobreContrario, 1, " y la jugarías sobre el palo abierto por el contrario."},
    {301, SobreContrario, 2, " y se colocaría sobre el palo que abrió un contrario."},

    {499, 0, 0, "No hay ninguna ficha que puedas jugar."},
    {499, 0, 1, "No tienes ninguna ficha que puedas jugar."},
    {499, 0, 2, "No tienes ninguna ficha para poder jugar."},
    {499, 0, 3, "No tienes ninguna ficha para jugar."},
    {499, 0, 4, "No puedes jugar ninguna ficha."},
};

// Looks up this file's table only.
std::optional<std::string_view> Texto(int codigo, int pieza, int banda) {
  return BuscaRedaccion(Redacciones, codigo, pieza, banda);
}

// Every group's writer; a code is written by the first that owns it.
const std::vector<EscritorOpcion>& Escritores() {
  // Function-local static built on first use. Its order decides which writer gets a code if more
  // than one would claim it.
  static const std::vector<EscritorOpcion> escritores = {
      EscribeSegundaJugada, EscribeTerceraJugada, EscribeCuartaJugada, EscribeFichaMixta,
      EscribeUltimasFichas, EscribeFirmesYPases,  EscribeDoblesYCierres,
  };
  return escritores;
}

// The heading before the first candidate (or before the remark that there
// is none), and the candidate's header.
void Candidata(Juego& juego, int16_t opcion) {
  auto& an = juego.analisis;
  // Any option of 1 or less opens the section, so the heading comes before the first candidate or
  // before the no-option remark. InicioOpciones records the text length before the heading, plus
  // 4.
  if (opcion <= 1) {
    an.InicioOpciones = LongitudTexto(juego) + 4;
    const std::string regla = "        ==================";
    AgregaTextoAnalisis(juego, std::string(SaltoLinea) + SaltoLinea + SaltoLinea + regla + SaltoLinea +
                                   "        OPCIONES DE JUGADA" + SaltoLinea + regla);
  }
  AgregaTextoAnalisis(juego, std::string(SaltoLinea) + SaltoLinea);
  // Option 0 gets only the spacing, without a tile header.
  if (opcion == 0) return;
  const auto& con = juego.con;
  const Valor ficha = TextoFicha(con.PaloTapado, con.PaloDeCara);
  // When TextoFicha gives no text the bracketed header is omitted, but the spacing stays.
  if (ficha) AgregaTextoAnalisis(juego, "[" + *ficha + "]:");
}

// How the player stands in the suit the option puts face up: the holding,
// the double among it, the voids the play leaves and the only double.
void Tenencia(const FraseOpcion& f) {
  const auto& con = f.juego.con;
  const auto& p = f.juego.partida;
  const int16_t j = f.Turno();
  const int cara = con.PaloDeCara, tapado = con.PaloTapado;
  const int c = f.FichasDePalo(j, cara);
  const int t = f.FichasDePalo(j, tapado);
  const bool cierra = con.CierraPalo != 0;
  const bool doble = p.EsDoble != 0;
  const auto g = [&](std::string_view fem, std::string_view masc) { return Genero(cara, fem, masc); };

  // The holding sentence is skipped entirely when the play closes the suit.
  if (!cierra) {
    // With more than one tile and DominaPalo set, the Domina wording is picked by the covered pip.
    // {ultimos} becomes article + count + "últimos/últimas" + suit name, with the gender taken
    // from the face-up pip; it has no value when the suit has no name.
    if (c > 1 && con.DominaPalo) {
      const Valor cuenta = std::to_string(c);
      Valor ultimos;
      if (const Valor nombre = f.nombreCara)
        ultimos = *g("las ", "los ") + *cuenta + *g(" últimas ", " últimos ") + *nombre;
      f.Escribe(Texto(301, Domina, tapado), {{"cuantos", g("todas las ", "todos los ")}, {"ultimos", ultimos}});
    } else if (c == 1) {
      // The tile counts as the last one left only if the player has already opened or covered this
      // suit. The clamp keeps the index inside 0-6 even for a bad pip.
      const bool jugado = con.VecesAbrePalo[j][std::clamp(cara, 0, 6)] + con.VecesTapaPalo[j][std::clamp(cara, 0, 6)] > 0;
      f.Escribe(Texto(301, jugado ? UltimaQueQueda : SoloUna, Banda(f.Azar(), {20, 40, 60, 80})),
                {{"un", g("una ", "un ")},
                 {"este", g("esta ", "este ")},
                 {"elUltimo", g("la última ", "el último ")},
                 {"ultimo", g("última ", "último ")}});
    } else if (c == 2 || c == 3) {
      f.Escribe(Texto(301, Cuenta, 0));
    } else {
      const auto fuerza = Texto(301, Fuerza, c);
      f.Escribe(Texto(301, JuegoFuerte, 0), {{"fuerza", fuerza ? Valor{std::string(*fuerza)} : std::nullopt}});
    }
  }

  // The double clause continues the holding sentence, replacing its final character. It applies
  // only when a seated player on turn holds the double of the face-up suit, has more than one tile
  // of it, and the suit is not closed. If the option is that double, EsLaDoble band 0 writes just
  // "." when DominaPalo is set, so the sentence ends as before; otherwise it writes ", incluida
  // esta doble.".
  if (j != 0 && BuscaJugadorConFicha(f.juego, static_cast<int16_t>(cara)) == j && c > 1 && !cierra) {
    const Valor elDoble = [&]() -> Valor {
      const Valor numero = NombreNumero(f.juego, cara);
      if (!numero) return std::nullopt;
      return *g("la ", "el ") + *numero + " doble.";
    }();
    if (doble)
      f.Continua(Texto(301, EsLaDoble, con.DominaPalo ? 0 : 1));
    else
      f.Continua(Texto(301, ConLaDoble, Banda(f.Azar(), {33, 66})), {{"elDoble", elDoble}});
  }

  // Void warnings are written unless the play closes the suit or SueltaFirme is set, and at most
  // one fires. Both suits void needs a mixed tile, since a double has one suit. Face-up void picks
  // its wording by the face-up pip. Covered void continues the previous sentence after ", pero".
  if (!cierra && !con.SueltaFirme) {
    if (c == 1 && t == 1 && con.EsMixta) {
      f.Escribe(Texto(301, FalloAmbos, Banda(f.Azar(), {33, 66})));
    } else if (c == 1) {
      f.Escribe(Texto(301, FalloCara, cara));
    } else if (t == 1) {
      // A covered pip outside 0-6 gives band -1, which has no wording, so nothing is written or
      // removed.
      if (const auto clausula = Texto(301, FalloTapado, BandaPalo(tapado, {2, 4, 5, 6})))
        f.Continua(", pero" + std::string(*clausula));
    }
  }

  // Written only for a seated player who holds exactly one double and is playing it.
  if (j != 0 && con.DoblesEnMano[j] == 1 && doble) {
    f.Escribe(Texto(301, UnicaDoble, Banda(f.Azar(), {33, 66})));
    // The opener of the end the tile joins. An ExtremoOpcion outside 1-2 counts as no opener.
    const int16_t abridor = (con.ExtremoOpcion == 1 || con.ExtremoOpcion == 2) ? con.AbridorExtremo[con.ExtremoOpcion] : 0;
    const bool contrario = abridor != 0 && (abridor == con.JugadorSiguiente || abridor == con.CompaneroSiguiente);
    // Requires an opener who is the next player or his partner, two different end pips, and
    // covered-suit tiles in hand below 7 minus those on the table. For example, 2 on the table and
    // 3 in hand gives 3 < 5.
    if (contrario && p.Extremos[1] != p.Extremos[2] && t < 7 - f.PaloEnMesa(tapado))
      f.Continua(Texto(301, SobreContrario, Banda(f.Azar(), {33, 66})));
  }
}

}  // namespace

std::optional<std::string_view> BuscaRedaccion(std::span<const Redaccion> tabla, int codigo,
                                               int pieza, int banda) {
  // Linear scan: a later row with the same triple would never be returned.
  for (const auto& r : tabla)
    if (r.codigo == codigo && r.pieza == pieza && r.banda == banda) return r.texto;
  return std::nullopt;
}

int BandaPalo(int palo, std::initializer_list<int> umbrales) {
  return (palo >= 0 && palo <= 6) ? Banda(palo, umbrales) : -1;
}

Relleno FraseOpcion::Comunes() const {
  const auto& con = juego.con;
  const int16_t j = Turno();
  const int cara = con.PaloDeCara;
  Valor cuenta;
  // {cuenta} has a value only for a seated player and a valid face-up pip.
  if (j != 0 && cara >= 0 && cara <= 6) cuenta = std::to_string(con.FichasDePalo[j][cara]);
  return {{"nombreCara", nombreCara},
          {"nombreTapado", nombreTapado},
          {"nombreOtro", nombreOtro},
          {"pipCara", Digito(con.PaloDeCara)},
          {"pipTapado", Digito(con.PaloTapado)},
          {"pipOtro", Digito(con.PaloOtroExtremo)},
          {"numeroCara", NombreNumero(juego, con.PaloDeCara)},
          {"cuenta", cuenta}};
}

bool FraseOpcion::Escribe(std::optional<std::string_view> plantilla, const Relleno& propios) const {
  // A missing wording writes nothing and returns false, so table lookups can be passed straight
  // in.
  if (!plantilla) return false;
  Relleno valores = propios;
  for (auto& v : Comunes()) valores.push_back(std::move(v));
  return AgregaPlantilla(juego, *plantilla, valores);
}

bool FraseOpcion::Continua(std::optional<std::string_view> plantilla, const Relleno& propios) const {
  if (!plantilla) return false;
  Relleno valores = propios;
  for (auto& v : Comunes()) valores.push_back(std::move(v));
  // Filled before anything is dropped, so a failure keeps the preceding sentence whole.
  const auto texto = Rellena(*plantilla, valores);
  if (!texto) return false;
  QuitaUltimoCaracter(juego);
  AgregaTextoAnalisis(juego, *texto);
  return true;
}

int16_t FraseOpcion::Columna(int n) const {
  if (opcion < 1 || opcion > MaxOpciones || n < 0 || n >= ColumnasValoracion) return 0;
  return juego.con.ValoracionOpciones[static_cast<std::size_t>(opcion)][static_cast<std::size_t>(n)];
}

int16_t FraseOpcion::Turno() const {
  const int16_t j = juego.partida.JugadorTurno;
  // Seats are 1-4. Anything else is reported as 0, which the helpers here treat as no player: zero
  // counts, no partner, no {cuenta}.
  return (j >= 1 && j <= 4) ? j : 0;
}

int16_t FraseOpcion::Companero() const {
  const int16_t j = Turno();
  return j != 0 ? juego.tablas.Companero[static_cast<std::size_t>(j)] : 0;
}

int16_t FraseOpcion::FichasDePalo(int jugador, int palo) const {
  if (jugador < 1 || jugador > 4 || palo < 0 || palo > 6) return 0;
  return juego.con.FichasDePalo[static_cast<std::size_t>(jugador)][static_cast<std::size_t>(palo)];
}

int16_t FraseOpcion::PaloEnMesa(int palo) const {
  return (palo >= 0 && palo <= 6) ? juego.con.PaloEnMesa[static_cast<std::size_t>(palo)] : 0;
}

bool FraseOpcion::DobleEnMesa(int palo) const {
  // A pip outside 0-6 is false without reading FichaEnMesa.
  return palo >= 0 && palo <= 6 && juego.con.FichaEnMesa[HallaNumeroFicha(static_cast<int16_t>(palo))] != 0;
}

Valor FraseOpcion::Jugador(int jugador) const {
  // Seat 0 is never called the partner, even though Companero returns 0 when no seat is on turn.
  if (jugador != 0 && jugador == Companero()) return std::string("tu compañero");
  return NombreDe(juego, jugador);
}

bool FraseOpcion::EsPipDeSalida(int palo) const {
  const Jugada* salida = Salida();
  // The opening tile's pips are read from positions 4 and 5 of its record, and a hand without a
  // record never matches.
  return salida != nullptr && (palo == (*salida)[4] || palo == (*salida)[5]);
}

void AgregaPuntosEstimados(Juego& juego) {
  const auto& puntos = juego.con.PuntosCierre;
  // Halves go to the even neighbour: the default rounding of nearbyint.
  const double nosotros = std::nearbyint(static_cast<double>(puntos[1]));
  // The opponents get the total minus our rounded share, rounded again, so both figures add up to
  // the rounded total. For example, 10.5 and 3.2 give us 10 and them nearbyint(13.7 - 10) = 4,
  // total 14.
  const double ellos = std::nearbyint(static_cast<double>(puntos[1]) + static_cast<double>(puntos[2]) - nosotros);
  AgregaTextoAnalisis(juego, " Puntos estimados para el cierre -> Nosotros: " +
                                 std::to_string(static_cast<long long>(nosotros)) +
                                 "  Ellos: " + std::to_string(static_cast<long long>(ellos)) + ".");
}

void ComentaOpcionJugada(Juego& juego, int16_t codigo, int16_t a1, int16_t a2, int16_t a3, int16_t a4) {
  static_cast<void>(a4);
  const auto& con = juego.con;
  const int16_t opcion = con.OpcionActual;
  // The frame is built before dispatch, even for code 300, which does not read it.
  const FraseOpcion frase{juego,
                          codigo,
                          a1,
                          a2,
                          a3,
                          opcion,
                          NombrePalo(juego, con.PaloDeCara),
                          NombrePalo(juego, con.PaloTapado),
                          NombrePalo(juego, con.PaloOtroExtremo)};
  // The candidate header opens its own paragraph, so it gets no separating blank.
  if (codigo == CodigoCandidata) {
    Candidata(juego, opcion);
    return;
  }
  const auto& texto = juego.analisis.TextoAnalisis;
  // Every other remark is preceded by exactly one blank, added only when the text is empty or does
  // not already end in a space.
  if (texto.empty() || texto.back() != ' ') AgregaTextoAnalisis(juego, " ");
  if (codigo == CodigoTenencia) {
    Tenencia(frase);
  } else if (codigo == CodigoSinOpcion) {
    // Azar picks one of five wordings at 20, 40, 60 and 80. For example, Azar 45 passes 20 and 40,
    // which gives the third.
    frase.Escribe(Texto(CodigoSinOpcion, 0, Banda(frase.Azar(), {20, 40, 60, 80})));
  } else {
    for (EscritorOpcion escribe : Escritores())
      if (escribe(frase)) return;
  }
}

}  // namespace quirvano
