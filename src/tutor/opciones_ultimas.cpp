// Remarks on the end of the hand: a double that keeps the partner's last
// tile in play, the closing key and who would place it, a player who could
// play his last tile, the end through which it enters, and the next player
// opening the way to the partner's last tile.

#include <string>

#include "engine/fichas.h"
#include "tutor/escritores_opciones.h"

namespace quirvano {

namespace {

// Parts of a remark. Each row of the table below is keyed by a remark code, one of these parts and
// a band. Texto is the opening sentence of every code, and the other parts are pieces appended
// after it.
enum : int16_t {
  Texto = 0,
  TienesLlave,      // 410, blocked hand: the player holds the key
  TieneCompanero,   // ... his partner
  TieneRival,       // ... a rival
  SinLlave,         // ... nobody known
  GanasTu,          // 410, someone goes out: the player
  GanaCompanero,    // ... his partner
  GanaRival,        // ... a rival
  GanaPosibles,     // ... one of the possible holders
  ConFicha,         // ... with a tile
  ColocandoLlave,   // ... with the key itself
  Iguala,           // 413 clause, squaring, by the face-up pip 0-2 / 3-4 / 5-6
  Extremos,         // 413 clause, both ends his last tile's
  Posibles,         // 413 clause, the possible tiles
  Doble,            // 418 for a double, by the face-up pip
};

// Each row is code, part, band and wording. Within one code and part the band runs upward from 0,
// and the {name} placeholders are named by the values each writer below passes.
constexpr Redaccion Redacciones[] = {
    // By the face-up pip 0-2 / 3-4 / 5-6.
    {406, Texto, 0, "Esta doble dejaría igual los dos palos de la cadena, que coinciden con los palos de la última ficha de tu compañero y ganaría la mano."},
    {406, Texto, 1, "Con esta doble dejas abiertos los mismos palos de los extremos de la cadena que, como son los de la última ficha de tu compañero, ganaría la mano."},
    {406, Texto, 2, "Los  palos de los extremos de la cadena coinciden con los de la última ficha de tu compañero y, si te doblas, la podría jugar y ganaría la mano."},

    // By the face-up pip 0-2 / 3-4 / 5-6, without a final full stop.
    {410, Texto, 0, "Vas a dar la entrada a una llave doble {llave} que cierra por los dos lados"},
    {410, Texto, 1, "Facilitas la entrada a una doble llave {llave} que cierra por los dos lados"},
    {410, Texto, 2, "Esta ficha da la entrada a una llave doble {llave} que cerraría el juego por los dos lados"},
    {410, TienesLlave, 0, ", y la tienes tú también."},
    {410, TieneCompanero, 0, ", y la tiene tu compañero."},
    {410, TieneRival, 0, ", y la tiene {nombre}."},
    {410, SinLlave, 0, "."},
    {410, GanasTu, 0, ", y vas a ganar tú la mano"},
    {410, GanaCompanero, 0, ", y la mano la va a ganar tu compañero"},
    {410, GanaRival, 0, ", y va a ganar la mano {nombre}"},
    {410, GanaPosibles, 0, ", y va a ganar la mano {nombres}"},
    {410, ConFicha, 0, " con el {h}/{l}."},
    {410, ColocandoLlave, 0, " colocando esa llave."},

    // By the face-up pip.
    {413, Texto, 0, "Si la juegas, permitirías que {jugador} colocara su última ficha."},
    {413, Texto, 1, "Das la posibilidad de que {jugador} pueda jugar su última ficha."},
    {413, Texto, 2, "Abriendo el palo de {nombreCara} permites que coloque su última ficha {jugador}."},
    {413, Texto, 3, "Abriendo el palo de {nombreCara} {jugador} jugaría su última ficha."},
    {413, Texto, 4, "Esta ficha abre el palo de {nombreCara} y {jugador} colocaría su última ficha."},
    {413, Texto, 5, "Jugando a {nombreCara} das la posibilidad de que {jugador} juegue su última ficha."},
    {413, Texto, 6, "Si la juegas, abre el juego a {nombreCara} que es el palo de la última ficha de {jugador}."},
    {413, Iguala, 0, ", porque dejarías abierto el palo de {nombreCara} en ambos lados de la cadena, que es {pal1} de la ficha que le queda y con la que ganaría esta mano."},
    {413, Iguala, 1, ", porque igualas la cadena a {nombreCara}, que es {pal1} de la ficha que le queda, por lo que ganaría seguro la mano."},
    {413, Iguala, 2, ", ya que dejarías igualada la cadena al palo de {nombreCara} y, como es {pal1} de la ficha que le queda, ganaría seguro esta mano."},
    {413, Extremos, 0, ", porque dejarías en los dos extremos de la cadena {pal2} de la ficha que le queda y con la que ganaría esta mano."},
    {413, Extremos, 1, ", porque dejas abiertos en ambos extremos de la cadena {pal2} de la última ficha que le queda, por lo que ganaría seguro la mano."},
    {413, Extremos, 2, ", ya que dejarías en ambos lados de la cadena {pal2} de la última ficha que le queda y ganaría seguro esta mano."},
    {413, Posibles, 0, ", porque las {numeroPosibles} posibles fichas entre las que podría estar, entrarían con el palo que pones de cara."},
    {413, Posibles, 1, ", porque las {numeroPosibles} fichas entre las que podría estar la que le queda, pueden jugarse con el palo que vas a abrir."},
    {413, Posibles, 2, ", puesto que ésta sería una de {numeroPosibles} posibles fichas, y las {numeroPosibles} podría jugarlas con el palo que vas a abrir."},

    // For a mixed tile, by the face-up pip.
    {418, Texto, 0, "Con esta ficha taparías la entrada de la última ficha de {jugador}."},
    {418, Texto, 1, "Cortas la rama por la que {jugador} podría jugar su última ficha y ganar la mano."},
    {418, Texto, 2, "Tapando el palo de {nombreTapado} impides que {jugador} coloque por este lado su última ficha."},
    {418, Texto, 3, "Cortando el palo de {nombreTapado} {jugador} no podría jugar su última ficha por este lado."},
    {418, Texto, 4, "Esta ficha corta el palo de {nombreTapado} por donde {jugador} podría colocar su última ficha."},
    {418, Texto, 5, "Jugando a {nombreTapado} impides que {jugador} juegue su última ficha por ese lado."},
    {418, Texto, 6, "Taparías el palo de {nombreTapado}, por donde podría colocar su última ficha {jugador}."},
    {418, Doble, 0, "Si te doblas a {nombreTapado}, {jugador} podría jugar por este lado su última ficha."},
    {418, Doble, 1, "Con este doble das la posibilidad de que {jugador} pueda jugar su última ficha por este lado."},
    {418, Doble, 2, "Doblándote al palo de {nombreTapado} permites que coloque su última ficha {jugador}."},
    {418, Doble, 3, "Dejando abierto el palo de {nombreTapado}, {jugador} podría jugar su última ficha por este lado."},
    {418, Doble, 4, "Esta ficha deja abierto el palo de {nombreTapado} y {jugador} podría colocar su última ficha."},
    {418, Doble, 5, "Doblándote a {nombreTapado} das la posibilidad de que {jugador} juegue su última ficha."},
    {418, Doble, 6, "Jugando esta ficha dejas abierto el juego a {nombreTapado} que es el palo de la última ficha de {jugador}."},

    // By Azar 0-24 / 25-49 / 50-74 / 75-99.
    {420, Texto, 0, " Si el jugador siguiente tuviera la {t} podría darle la victoria a tu compañero que ganaría con la {u}."},
    {420, Texto, 1, " El jugador siguiente podría tener la {t} que le daría la puerta a tu compañero para que jugara la {u}."},
    {420, Texto, 2, " Si la {t} la tuviera el siguiente jugador, podría darle la puerta a tu compañero para que ganara con la {u}."},
    {420, Texto, 3, " La {t} la podría tener el siguiente jugador y le daría la puerta a tu compañero que ganaría la mano con la {u}."},
    {421, Texto, 0, "El jugador siguiente tiene la {t} y, si la jugara, podría darle la victoria a tu compañero que ganaría la mano con la {u}."},
    {421, Texto, 1, "Si el jugador siguiente juega la {t} le daría entrada a la última ficha de tu compañero para que ganara con la {u}."},
    {421, Texto, 2, "La {t} la tiene el siguiente jugador y, si la juega, le daría la entrada a tu compañero para que juegue su última ficha, la {u}."},
    {421, Texto, 3, "La {t}, que la tiene el siguiente jugador, le daría la victoria a tu compañero que ganaría con la {u}."},
};

// Finds the row of this file's table that has the given code, part and band.
std::optional<std::string_view> Busca(int codigo, int pieza, int banda) {
  return BuscaRedaccion(Redacciones, codigo, pieza, banda);
}

// A tile number as its higher pip, "/", its lower pip.
Valor FichaMayorMenor(int ficha) {
  // Only tile numbers 1 to 28 name a tile. The 0 that UltimaFicha gives for a seat outside 1 to 4
  // yields nothing.
  if (ficha < 1 || ficha > 28) return std::nullopt;
  return TextoFicha(HallaPaloMayor(static_cast<int16_t>(ficha)), HallaPaloMenor(static_cast<int16_t>(ficha)));
}

// Seats 1 to 4 index con.UltimaFicha directly. Any other seat, such as 0, gives 0.
int16_t UltimaFicha(const FraseOpcion& f, int jugador) {
  return (jugador >= 1 && jugador <= 4) ? f.juego.con.UltimaFicha[static_cast<std::size_t>(jugador)] : 0;
}

// Builds remark 410 as one sentence whose opening clause, naming the key, has no full stop. When
// column 211 is set, the ending says who holds the key. When column 208 is set, it says who wins
// and with which tile. Otherwise only the bare full stop closes the sentence.
void Escribe410(const FraseOpcion& f) {
  Juego& juego = f.juego;
  const auto& con = juego.con;
  const int cara = f.PaloDeCara();
  const int16_t p = f.Columna(207), j = f.Turno(), companero = f.Companero();
  // A rival is a non-zero seat equal to con.JugadorSiguiente or con.CompaneroSiguiente. The
  // branches below test p against the turn and the partner first, so rival only counts when
  // neither of those matched.
  const bool rival = p != 0 && (p == con.JugadorSiguiente || p == con.CompaneroSiguiente);
  // The key is the face-up pip and the other end's pip, in that order, inside parentheses: face-up
  // 4 with other end 2 gives "(4/2)". A pip outside 0 to 6 leaves the key with nothing.
  const Valor llave = [&]() -> Valor {
    const Valor ficha = TextoFicha(cara, f.PaloOtroExtremo());
    return ficha ? Valor{"(" + *ficha + ")"} : std::nullopt;
  }();
  f.Escribe(Busca(410, Texto, BandaPalo(cara, {3, 5})), {{"llave", llave}});

  // The holder is tested as the player, then the partner, then a rival. A p of 0, or any other
  // seat, ends with the plain full stop.
  if (f.Columna(211) != 0) {
    if (p != 0 && p == j)
      f.Escribe(Busca(410, TienesLlave, 0));
    else if (p != 0 && p == companero)
      f.Escribe(Busca(410, TieneCompanero, 0));
    else if (rival)
      f.Escribe(Busca(410, TieneRival, 0), {{"nombre", NombreDe(juego, p)}});
    else
      f.Escribe(Busca(410, SinLlave, 0));
  } else if (f.Columna(208) != 0) {
    // k is the winning tile's number. It is read before the winner is named because the tile
    // clause further down is appended whichever winner branch ran.
    const int k = f.Columna(209);
    if (p != 0 && p == j) {
      f.Escribe(Busca(410, GanasTu, 0));
    } else if (p != 0 && p == companero) {
      f.Escribe(Busca(410, GanaCompanero, 0));
    } else if (rival) {
      f.Escribe(Busca(410, GanaRival, 0), {{"nombre", NombreDe(juego, p)}});
    } else if (f.Columna(210) != 0 && k >= 1 && k <= 28) {
      std::string nombres;
      int cuantos = 0;
      for (int s = 1; s <= 4; ++s) {
        if (con.AtribucionFicha[static_cast<std::size_t>(s)][static_cast<std::size_t>(k)] != 2) continue;
        // cuantos counts the names already written, so the separator goes only between names.
        if (cuantos++ > 0) nombres += " o ";
        nombres += juego.cfg.NombreJugador[static_cast<std::size_t>(s)];
      }
      f.Escribe(Busca(410, GanaPosibles, 0), {{"nombres", nombres}});
    }
    // If the winning tile is the key itself (the number of the face-up and other-end pips), the
    // clause says it is placed as the key. Otherwise any tile 1 to 28 is written higher pip first,
    // so pips 2 and 6 read " con el 6/2.".
    if (k != 0 && k == HallaNumeroFicha(static_cast<int16_t>(cara), f.PaloOtroExtremo()))
      f.Escribe(Busca(410, ColocandoLlave, 0));
    else if (k >= 1 && k <= 28)
      f.Escribe(Busca(410, ConFicha, 0),
                {{"h", Digito(HallaPaloMayor(static_cast<int16_t>(k)))}, {"l", Digito(HallaPaloMenor(static_cast<int16_t>(k)))}});
  } else {
    // With neither column set, only the full stop closes the opening clause.
    f.Escribe(Busca(410, SinLlave, 0));
  }
  // AgregaPuntosEstimados runs after every branch unless column 208 holds -1.
  if (f.Columna(208) != -1) AgregaPuntosEstimados(juego);
}

// Remark 413 has seven opening wordings, one per face-up pip 0 to 6, naming the seat in column
// 218. A clause chosen by column 219 is then continued onto it.
void Escribe413(const FraseOpcion& f) {
  const int cara = f.PaloDeCara();
  const int16_t o = f.Columna(218);
  f.Escribe(Busca(413, Texto, cara), {{"jugador", f.Jugador(o)}});
  // The seat's last tile picks the article phrase. A mixed tile (higher and lower pip differ)
  // gives "uno de los dos palos" and "los dos palos", a double gives "el palo", and with no known
  // tile both hold nothing.
  const int ultima = UltimaFicha(f, o);
  Valor pal1, pal2;
  if (ultima >= 1 && ultima <= 28) {
    const bool mixta = HallaPaloMayor(static_cast<int16_t>(ultima)) != HallaPaloMenor(static_cast<int16_t>(ultima));
    pal1 = mixta ? "uno de los dos palos" : "el palo";
    pal2 = mixta ? "los dos palos" : "el palo";
  }
  // Computed once, because all three clause parts share the same pip bands.
  const int banda = BandaPalo(cara, {3, 5});
  // Column 219 values 1, 2 and 4 add the squaring, both-ends or possible-tiles clause. Any other
  // value adds nothing to the opening sentence.
  switch (f.Columna(219)) {
    case 1: f.Continua(Busca(413, Iguala, banda), {{"pal1", pal1}}); break;
    case 2: f.Continua(Busca(413, Extremos, banda), {{"pal2", pal2}}); break;
    // The count in column 220 is written through NombreNumero, which only names 0 to 6 and gives
    // nothing beyond.
    case 4: f.Continua(Busca(413, Posibles, banda), {{"numeroPosibles", NombreNumero(f.juego, f.Columna(220))}}); break;
    default: break;
  }
}

// Remark 418 takes the Texto wordings when con.EsMixta is set and the Doble ones otherwise. Both
// are chosen by face-up pip 0 to 6, and both name the seat in column 217.
void Escribe418(const FraseOpcion& f) {
  const bool mixta = f.juego.con.EsMixta != 0;
  f.Escribe(Busca(418, mixta ? Texto : Doble, f.PaloDeCara()), {{"jugador", f.Jugador(f.Columna(217))}});
}

// Remarks 420 and 421 share one layout. The wording is chosen by Azar in four bands of 25, so Azar
// 60 gives band 2. {t} is the tile from columns 221 and 222 in that order, and {u} is the
// partner's last tile, higher pip first.
void Escribe420y421(const FraseOpcion& f) {
  const int16_t ultima = UltimaFicha(f, f.Companero());
  f.Escribe(Busca(f.codigo, Texto, Banda(f.Azar(), {25, 50, 75})),
            {{"t", TextoFicha(f.Columna(221), f.Columna(222))}, {"u", FichaMayorMenor(ultima)}});
}

}  // namespace

// Dispatches by remark code and returns true once a code is handled; any other code returns false
// with nothing written. 406 needs no values, only its pip band.
bool EscribeUltimasFichas(const FraseOpcion& f) {
  switch (f.codigo) {
    case 406:
      f.Escribe(Busca(406, Texto, BandaPalo(f.PaloDeCara(), {3, 5})));
      return true;
    case 410:
      Escribe410(f);
      return true;
    case 413:
      Escribe413(f);
      return true;
    case 418:
      Escribe418(f);
      return true;
    case 420:
    case 421:
      Escribe420y421(f);
      return true;
    default:
      return false;
  }
}

}  // namespace quirvano
