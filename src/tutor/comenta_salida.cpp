/*
 * Writes the opening-play analysis: a heading, then one paragraph chosen by a code from 900 to
 * 914. PiezasSalida reads the hand of the player on turn, and the doubles in the order
 * DoblesOrdenados gives them, once. Its Valores turns that hand into every slot any paragraph may
 * use. ComentaSalida picks the piece, the Azar band and the wording from the table, then fills it.
 * Code 912 switches to the DobleSolo piece when the second double's suit has at most one tile, 913
 * splits at Azar 50, 900 has a single wording, and the rest split at 33 and 66.
 */
#include "tutor/comenta_salida.h"

#include <string>

#include "player/lecturas.h"
#include "tutor/comenta_opcion.h"
#include "tutor/texto_analisis.h"

namespace quirvano {

namespace {

// Texto is the only piece of every code but 912.
enum : int16_t { Texto = 0, DobleSolo = 1 };  // 912: the second double alone in its suit

// Keyed by code, piece and band. The band is Azar's band for every code but 900, which is always
// looked up at band 0. {doble}, {acompanantes}, {paloDoble} and {numeroDoble} all describe the
// first double in DoblesOrdenados order.
constexpr Redaccion Redacciones[] = {
    {900, Texto, 0, "Tienes que salir obligado al seis doble."},

    // By Azar 0-32 / 33-65 / 66-99.
    {901, Texto, 0, "Tienes un solo doble ({doble}) que no está acompañado por ninguna otra ficha de ese palo. Nunca debes salir al doble porque quedarías a fallo de {paloDoble} y, además, confundirías a tu compañero. Elije la ficha mixta con los palos más fuertes ({fichaSalida})."},
    {901, Texto, 1, "Sal con la ficha mixta que tenga los palos más fuertes ({fichaSalida}), ya que tienes un solo doble ({doble}) que no está acompañado. En este caso nunca deberías salir con la doble porque quedarías a fallo de {paloDoble} y, además, confundirías a tu compañero."},
    {901, Texto, 2, "Deberías salir con la ficha mixta que tiene tus mejores palos ({fichaSalida}). Con un solo doble ({doble}) sin acompañar por ninguna otra ficha de ese palo no se debe salir nunca porque, además de confundir a tu compañero, quedarías a fallo de {paloDoble}."},

    {902, Texto, 0, "Tienes una sola ficha doble ({doble}) acompañada por {compania} de ese palo. La mejor opción es salir con la ficha doble."},
    {902, Texto, 1, "Tienes una sola doble ({doble}) que está acompañada por {compania} de ese mismo palo. Salir con la ficha doble sería la mejor elección."},
    {902, Texto, 2, "Con una sola doble ({doble}) acompañada por {compania} de ese palo, deberías jugar la ficha doble."},

    {903, Texto, 0, "Tienes una ficha doble ({doble}) acompañada por {acompanantes} fichas de ese palo. Estás a fallo de {fallos}. Una salida agresiva sería salir con la ficha mixta del palo largo que esté mejor acompañada ({fichaSalida}). Jugar la ficha doble sería una opción más conservadora."},
    {903, Texto, 1, "Tienes una ficha doble ({doble}) que está acompañada por {acompanantes} fichas de ese mismo palo, pero estás fallo de {fallos}. La opción más agresiva sería jugar de salida la ficha mixta del palo largo mejor acompañada ({fichaSalida}). Jugar la doble sería una opción más conservadora."},
    {903, Texto, 2, "Con una ficha doble ({doble}) acompañada por {acompanantes} fichas de ese palo y estando a fallo de {fallos}, una jugada agresiva sería salir con la ficha mixta mejor acompañada del palo largo ({fichaSalida}). Salir con la doble sería otra opción más conservadora."},

    {904, Texto, 0, "Tienes una ficha doble ({doble}) acompañada por {acompanantes} fichas de ese palo. Estás a fallo de {fallos}. Una salida conservadora sería salir con la ficha doble. Jugar la ficha mixta del palo largo que esté mejor acompañada sería una opción más agresiva."},
    {904, Texto, 1, "Tienes una ficha doble ({doble}) que está acompañada por {acompanantes} fichas de ese mismo palo, pero estás fallo de {fallos}. La opción menos arriesgada sería jugar de salida la ficha doble. Salir con la ficha más acompañada del palo largo sería una opción menos conservadora."},
    {904, Texto, 2, "Con una ficha doble ({doble}) acompañada por {acompanantes} fichas de ese palo y estando a fallo de {fallos}, una jugada conservadora sería salir con la ficha doble. Jugar la ficha mixta del palo largo que esté mejor acompañada sería otra opción más agresiva."},

    {905, Texto, 0, "Sólo tienes una doble ({doble}) que está acompañada por {acompanantes} fichas de ese palo y además no estás a fallo de ninguno. Solo tienes {segundoPalo} del segundo palo fuerte. La mejor opción sería salir con la doble."},
    {905, Texto, 1, "Tienes una ficha doble ({doble}) que está acompañada por {acompanantes} fichas de ese palo. No estás a fallo de ningún palo. Como únicamente tienes {segundoPalo} del segundo palo fuerte, la mejor opción es salir con la doble."},
    {905, Texto, 2, "Sólo tienes una ficha doble ({doble}), acompañada por {acompanantes} fichas de ese mismo palo. Además no estás a fallo de ningún palo. Como solo tienes {segundoPalo} del segundo palo fuerte, deberías salir con la ficha doble."},

    {906, Texto, 0, "Tienes una ficha doble ({doble}) que está acompañada por {acompanantes} fichas de su mismo palo y, además, no estás a fallo de ningún palo. Tienes {segundoPalo} del segundo palo fuerte, por tanto, la mejor elección puede ser salir con la ficha mixta que tiene los dos palos más fuertes ({fichaSalida})."},
    {906, Texto, 1, "Tienes una ficha doble ({doble}) acompañada por {acompanantes} fichas de ese mismo palo. No estás a fallo de ningún palo. Teniendo {segundoPalo} del segundo palo fuerte, una salida lógica sería jugar la ficha mixta que contiene los dos palos más fuertes ({fichaSalida})."},
    {906, Texto, 2, "Tienes una doble ({doble}) que está acompañada por {acompanantes} fichas de su palo. Además no estás a fallo de ningún palo. Como tienes {segundoPalo} del segundo palo fuerte, la mejor opción sería salir con la ficha mixta que contiene tus dos palos más fuertes ({fichaSalida})."},

    {907, Texto, 0, "Habiendo cogido {numDobles} dobles{listaDobles} y sin que ninguna de ellas esté acompañada por otra ficha de su palo, la opción elegida debería ser esperar mejor opción para colocarlas y no quedarte a fallo de ninguno de sus palos. Deberías salir con la ficha mixta que tenga los palos más fuertes ({fichaSalida})."},
    {907, Texto, 1, "Con {numDobles} fichas dobles{listaDobles} y todas sin acompañar, la mejor opción podría ser no quedarte a fallo de ninguno de esos palos y esperar mejor ocasión para colocarlas. Sal con la ficha mixta que tenga los mejores palos ({fichaSalida})."},
    {907, Texto, 2, "Tienes {numDobles} fichas dobles{listaDobles} y ninguna de ellas esté acompañada por otra ficha de su mismo palo. Deberías esperar mejor opción para colocarlas y no quedar a fallo de ninguno de esos palos. Deberías salir con la ficha mixta que contenga tus palos más fuertes ({fichaSalida})."},

    {908, Texto, 0, "Tienes {numDobles} dobles{listaDobles} y una de ellas ({doble}) está acompañada por {acompanantes} fichas de ese palo. Con ese número de fichas no pueden ahorcarte la doble, por lo tanto, la mejor opción es salir con la segunda doble mejor acompañada ({fichaSalida})."},
    {908, Texto, 1, "Has cogido {numDobles} dobles{listaDobles} y una ({doble}) está acompañada por {acompanantes} fichas de ese palo. Es imposible que te ahorquen la doble con ese número de fichas, por tanto, la mejor salida sería la segunda doble mejor acompañada ({fichaSalida})."},
    {908, Texto, 2, "Tienes {numDobles} fichas dobles{listaDobles} y una de ellas ({doble}) está acompañada por {acompanantes} fichas de ese palo. Con ese número de fichas es imposible que puedan ahorcarte la doble, por lo tanto, sal con la segunda doble mejor acompañada ({fichaSalida})."},

    {909, Texto, 0, "Tienes {numDobles} dobles{listaDobles}. Una de ellas ({doble}) está acompañada por {acompanantes} fichas de ese palo, pero {restoDobles} está acompañada. Con ese número de fichas no pueden ahorcarte la {numeroDoble} doble, por lo tanto, la mejor opción es salir con la mixta mejor acompañada del palo largo ({fichaSalida})."},
    {909, Texto, 1, "Has cogido {numDobles} dobles{listaDobles}. Una ({doble}) está acompañada por {acompanantes} fichas de ese palo, pero {restoDobles} tiene compañía. Es imposible que te ahorquen la {numeroDoble} doble con ese número de fichas, por tanto, la salida idónea sería la mejor mixta del palo largo ({fichaSalida})."},
    {909, Texto, 2, "Tienes {numDobles} fichas dobles{listaDobles}. Una de ellas ({doble}) está acompañada por {acompanantes} fichas de ese palo, pero {restoDobles} está acompañada. Con ese número de fichas es imposible que puedan ahorcarte la {numeroDoble} doble, por lo tanto, sal con la mixta del palo largo que está mejor acompañada ({fichaSalida})."},

    {910, Texto, 0, "Tienes {numDobles} dobles{listaDobles}. Una de ellas ({doble}) está acompañada por {acompanantes} fichas de ese palo, pero {restoDobles} está acompañada. Con ese número de fichas no pueden ahorcarte la {numeroDoble} doble, por lo tanto, la mejor opción sería salir con la mixta mejor acompañada del palo largo, pero como ninguna mixta del palo de {paloDoble} está acompañada, no deberías salir al fallo, por tanto, juega la ficha doble del palo largo ({fichaSalida})."},
    {910, Texto, 1, "Has cogido {numDobles} dobles{listaDobles}. Una ({doble}) está acompañada por {acompanantes} fichas de ese palo, pero {restoDobles} tiene compañía. Es imposible que te ahorquen la {numeroDoble} doble con ese número de fichas, por tanto, la salida idónea sería la mejor mixta del palo largo. Pero como ninguna mixta del palo de {paloDoble} está acompañada, saldrías a fallo de un palo, por tanto, debes salir con la ficha doble del palo largo ({fichaSalida})."},
    {910, Texto, 2, "Tienes {numDobles} fichas dobles{listaDobles}. Una de ellas ({doble}) está acompañada por {acompanantes} fichas de ese palo, pero {restoDobles} está acompañada. Con ese número de fichas es imposible que puedan ahorcarte la {numeroDoble} doble, por lo tanto, la mejor salida sería la mixta del palo largo que estuviera más acompañada. Pero como la mejor mixta del palo de {paloDoble} no está acompañada, saldrías al fallo, por tanto, debes elegir la ficha doble del palo largo ({fichaSalida})."},

    {911, Texto, 0, "Tienes {numDobles} dobles{listaDobles} y {iguales} estan acompañadas por igual número de fichas de su palo ({acompanantes} cada una). Deberías salir con la ficha doble de mayor número de puntos ({fichaSalida})."},
    {911, Texto, 1, "Tienes {numDobles} fichas dobles{listaDobles} y {iguales} estan acompañadas por igual número de fichas de su palo ({acompanantes} cada una). La mejor opción es salir con la doble del palo más alto ({fichaSalida})."},
    {911, Texto, 2, "Tienes {numDobles} fichas dobles{listaDobles}, y {iguales} acompañadas por el mismo número de fichas de su palo ({acompanantes} cada una). Elije para salir la ficha doble del palo más alto ({fichaSalida})."},

    {912, Texto, 0, "Tienes {numDobles} fichas dobles{listaDobles}, y {acompanadas} por otras fichas de su palo. Deberías elegir la doble que esté mejor acompañada ({fichaSalida})."},
    {912, Texto, 1, "Tienes {numDobles} dobles{listaDobles} y {acompanadas} por otras fichas de su mismo palo. Debes salir con la doble que esté acompañada en mayor número ({fichaSalida})."},
    {912, Texto, 2, "Con {numDobles} fichas dobles{listaDobles}, si {acompanadas} por otras fichas de su palo, la mejor opción es poner en juego la doble que está mejor acompañada ({fichaSalida})."},
    {912, DobleSolo, 0, "Tienes {numDobles} fichas dobles{listaDobles}, pero sólo una está acompañada por más fichas de su mismo palo ({fichaSalida}). La opción lógica sería salir con ese doble que está acompañado y no quedar a fallo del palo de una doble sin compañía."},
    {912, DobleSolo, 1, "Tienes {numDobles} dobles{listaDobles}, pero sólo una de ellas está acompañada por otras fichas de su palo ({fichaSalida}). La mejor opción que se podría contemplar sería jugar ese doble acompañado para no quedar a fallo del palo de una doble no acompañada."},
    {912, DobleSolo, 2, "Si de las {numDobles} fichas dobles que tienes{listaDobles} sólo una de ellas está acompañada por otras fichas de su mismo palo ({fichaSalida}), debes salir con ese doble que está acompañado para no quedarte a fallo del palo de una doble no acompañada."},

    // By Azar 0-49 / 50-99.
    {913, Texto, 0, "Habiendo cogido los siete dobles (efectivamente, puede pasar alguna vez), deberás intentar colocarlos poco a poco a lo largo de la mano, y empezarás soltando la ficha de más peso (6/6)."},
    {913, Texto, 1, "Habiendo cogido los siete dobles que hay en el dominó, intentarás colocarlos poco a poco a lo largo de la mano, empezando por salir con la ficha de más puntos (6/6)."},

    // By Azar 0-32 / 33-65 / 66-99.
    {914, Texto, 0, "Al no haber cogido ninguna ficha doble en el reparto inicial, la opción más lógica es salir con la ficha mixta que contenga tus dos palos más fuertes ({fichaSalida}) y abrir el juego a ellos."},
    {914, Texto, 1, "No tienes ninguna ficha doble, por tanto, la mejor elección es salir con la ficha mixta que tiene los dos palos más fuertes de tu juego ({fichaSalida})."},
    {914, Texto, 2, "Como no has cogido ninguna ficha doble en el reparto inicial, la mejor elección sería jugar la ficha mixta que contiene tus dos mejores palos ({fichaSalida}) para abrir el juego a ellos."},
};

// The values the paragraphs insert, read from the hand of the player on turn
// and the doubles as the opening choice ordered them.
class PiezasSalida {
 public:
  // numDobles_ stays 0 when JugadorDelTurno gives 0. The double list, counts and loops below then
  // see no doubles.
  explicit PiezasSalida(const Juego& juego)
      : juego_(juego), con_(juego.con), j_(JugadorDelTurno(juego)) {
    if (j_ != 0) numDobles_ = con_.DoblesEnMano[j_];
  }

  // Every slot is built on each call, whichever wording is chosen, and a slot without a value only
  // matters to wordings that read it.
  Relleno Valores() const {
    const auto& p = juego_.partida;
    // Suit 9 when the player holds no double.
    const int primero = Doble(1);
    // The companions are the tiles of the double's suit minus the double itself. For example, 4
    // fives including 5/5 give 3.
    const int acompanantes = Fichas(primero) - 1;
    // {fichaSalida} comes from PaloUnion and PaloLibre. {compania} reads "otra ficha" for one
    // companion, otherwise the count plus " fichas más", for example "2 fichas más". {restoDobles}
    // reads "la segunda no" with exactly two doubles and "ninguna otra" otherwise.
    return {{"fichaSalida", TextoFicha(p.PaloUnion, p.PaloLibre)},
            {"fallos", Fallos()},
            {"doble", TextoFicha(primero, primero)},
            {"paloDoble", NombrePalo(juego_, primero)},
            {"numeroDoble", NombreNumero(juego_, primero)},
            {"numDobles", std::to_string(numDobles_)},
            {"acompanantes", Numero(acompanantes, EsPalo(primero))},
            {"listaDobles", ListaDobles()},
            {"acompanadas", Acompanadas()},
            {"iguales", Iguales()},
            {"segundoPalo", SegundoPalo()},
            {"compania", acompanantes == 1 ? Valor("otra ficha")
                                           : Numero(acompanantes, EsPalo(primero), " fichas más")},
            {"restoDobles", numDobles_ == 2 ? "la segunda no" : "ninguna otra"}};
  }

  // The count of tiles of the second double's suit, for code 912.
  int FichasSegundoDoble() const { return Fichas(Doble(2)); }

 private:
  // No value when the suit is not valid, so a hand without doubles leaves {acompanantes} and
  // {compania} empty of value.
  static Valor Numero(int n, bool valido, std::string_view tras = "") {
    if (!valido) return std::nullopt;
    return std::to_string(n) + std::string(tras);
  }

  // The suit of the i-th double; 9, no suit, outside the doubles held.
  int Doble(int i) const {
    // Doubles are numbered from 1, and the index must also fit inside DoblesOrdenados. Position 0
    // is never read.
    if (i < 1 || i > numDobles_ || i >= static_cast<int>(con_.DoblesOrdenados.size())) return 9;
    return con_.DoblesOrdenados[static_cast<std::size_t>(i)];
  }

  int Fichas(int palo) const { return FichasPaloJugador(con_, j_, palo); }

  // The suits the player lacks, joined by " y "; empty when he lacks none.
  Valor Fallos() const {
    // Scans suits 0 to 6 in order. For example, a hand lacking suits 0 and 6 gives the name of 0,
    // " y ", then the name of 6. If any lacking suit has no name, the whole slot has no value.
    std::string fallos;
    for (int palo = 0; palo <= 6; ++palo) {
      if (Fichas(palo) != 0) continue;
      const auto nombre = NombrePalo(juego_, palo);
      if (!nombre) return std::nullopt;
      if (!fallos.empty()) fallos += " y ";
      fallos += *nombre;
    }
    return fallos;
  }

  // " (6/6, 4/4 y 1/1)": every double held, in the opening choice's order.
  Valor ListaDobles() const {
    // Three doubles join as " (a, b y c)", two as " (a y b)" and one as " (a)". With no doubles
    // the loop does not run and the result is " ()".
    std::string lista = " (";
    for (int i = 1; i <= numDobles_; ++i) {
      const auto ficha = TextoFicha(Doble(i), Doble(i));
      if (!ficha) return std::nullopt;
      if (i > 1) lista += i == numDobles_ ? " y " : ", ";
      lista += *ficha;
    }
    return lista + ")";
  }

  // Counts the doubles whose suit holds more than one tile. Exactly one reads "sólo una está
  // acompañada", all of them "las <n> están acompañadas", and otherwise "<n> de ellas están
  // acompañadas". For example, 3 doubles with 2 accompanied read the second form of the number.
  Valor Acompanadas() const {
    int a = 0;
    for (int i = 1; i <= numDobles_; ++i)
      if (Fichas(Doble(i)) > 1) ++a;
    if (a == 1) return "sólo una está acompañada";
    const auto numero = NombreNumero(juego_, a);
    if (!numero) return std::nullopt;
    if (a == numDobles_) return "las " + *numero + " están acompañadas";
    return *numero + " de ellas están acompañadas";
  }

  // Counts the doubles whose suit holds as many tiles as the first double's, the first included,
  // so g is at least 1 when a double is held. All equal reads "las <n>"; fewer read "<n> de
  // ellas".
  Valor Iguales() const {
    const int cuenta = Fichas(Doble(1));
    int g = 0;
    for (int i = 1; i <= numDobles_; ++i)
      if (Fichas(Doble(i)) == cuenta) ++g;
    const auto numero = NombreNumero(juego_, g);
    if (!numero) return std::nullopt;
    return g < numDobles_ ? *numero + " de ellas" : "las " + *numero;
  }

  Valor SegundoPalo() const {
    // The suit at position 2 of PalosOrdenados, which the wordings call the second strong suit.
    // One tile reads "una ficha", any other count "<n> fichas".
    const int palo = con_.PalosOrdenados[2];
    if (!EsPalo(palo)) return std::nullopt;
    const int n = Fichas(palo);
    return n == 1 ? std::string("una ficha") : std::to_string(n) + " fichas";
  }

  // Held by reference, so a PiezasSalida must not outlive the Juego it reads. It lives only inside
  // ComentaSalida.
  const Juego& juego_;
  const Conocimiento& con_;
  int16_t j_;
  int numDobles_ = 0;
};

}  // namespace

void ComentaSalida(Juego& juego, int16_t codigo, int16_t, int16_t) {
  const PiezasSalida piezas(juego);
  const std::string salto = SaltoLinea;
  // The heading is written for every code, including one with no wording.
  AgregaTextoAnalisis(juego, salto + "       ANALISIS DE LA SALIDA");
  AgregaTextoAnalisis(juego, salto + "       =====================" + salto);

  // Code 912 takes the DobleSolo wordings when the second double's suit holds at most one tile,
  // that is, only the double itself.
  const int pieza = codigo == 912 && piezas.FichasSegundoDoble() <= 1 ? DobleSolo : Texto;
  // For example, Azar 40 gives band 1 of {33, 66} for most codes, and band 0 of {50} for 913.
  const int banda = codigo == 913 ? Banda(juego.partida.Azar, {50}) : Banda(juego.partida.Azar, {33, 66});
  const auto plantilla = BuscaRedaccion(Redacciones, codigo, pieza, codigo == 900 ? 0 : banda);
  // An unknown code, or a band without a wording, leaves only the heading.
  if (plantilla) AgregaPlantilla(juego, *plantilla, piezas.Valores());
}

}  // namespace quirvano
