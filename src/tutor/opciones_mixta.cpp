// The remark on what a mixed tile does to the suits of the line of play:
// the suit it covers and who opened it, the players void in it, the squaring
// and who opened that suit, the firme kept, and the suit it puts face up.

#include <string>

#include "engine/fichas.h"
#include "tutor/escritores_opciones.h"

namespace quirvano {

namespace {

// Pieces of code 401, numbered from 1 because this table has no Texto. Each note gives the stage
// and how the band is chosen. Pieces without a note share the previous one's banding.
enum : int16_t {
  Suelta = 1,          // A1, by Azar 0-14 / 15-29 / 30-49 / 50-64 / 65-79 / 80-99
  Senalado,            // A2, by the face-up pip
  Corta,               // A3.1, by the face-up pip
  SalidaDe,            // A3.2, by the face-up pip 0-2 / 3-4 / 5-6
  TuSalida,            // A3.2 when the player on turn opened the hand
  PropioIgualado,      // A3.3, by the face-up pip 0-1 / 2-4 / 5-6
  PropioAbierto,
  CompaneroIgualado,
  CompaneroAbierto,
  RivalIgualado,
  RivalAbierto,        // A3.3, by the face-up pip
  ManoActual,          // A3.4, by Azar 0-24 / 25-49 / 50-74 / 75-99
  PropioForzado,       // A3.5, by the face-up pip 0-1 / 2-3 / 4-5 / 6
  Forzado,             // A3.5, by the face-up pip
  CompaneroFalla,      // A4, by the face-up pip
  RivalFalla,          // A5, by the face-up pip
  Igualas,             // B1.1, by Azar 0-19 / 20-39 / 40-59 / 60-79 / 80-99
  IgualasPropio,       // B1.2, by Azar 0-39 / 40-69 / 70-99
  IgualasCompanero,
  IgualasOtro,         // B1.2, by Azar 0-19 / 20-39 / 40-69 / 70-99
  IgualasPropioForzado,  // B1.3, by the pip covered 0-1 / 2-3 / 4-5 / 6
  IgualasForzado,      // B1.3, by the face-up pip
  FirmeIgualando,      // B1.4, by Azar 0-14 / 15-29 / 30-44 / 45-59 / 60-74 / 75-99
  PasaCompanero,       // B1.5, by Azar 0-24 / 25-49 / 50-74 / 75-99
  QuedaFirme,          // B2.1, by Azar as FirmeIgualando
  AdemasDoble,         // B2.1
  GanaMano,            // B2.1, by Azar 0-19 / 20-39 / 40-59 / 60-79 / 80-99
  MejorClaro,          // B2.3, by the face-up pip 0-2 / 3-4 / 5-6
  MejorUno,
  CodaPropia,          // B2.4
  CodaAjena,
  Abres,               // B2.5, by the face-up pip
};

// Every row belongs to code 401. One remark is assembled from several of these pieces in stage
// order: A for the covered suit, B for the face-up suit.
constexpr Redaccion Redacciones[] = {
    {401, Suelta, 0, "Soltarías la firme del palo de {nombreTapado}."},
    {401, Suelta, 1, "Soltarías la firme de {nombreTapado}."},
    {401, Suelta, 2, "Te vas a quedar sin la firme de {nombreTapado}."},
    {401, Suelta, 3, "Te quedarías sin la firme de {nombreTapado}."},
    {401, Suelta, 4, "Si la juegas sueltas la última ficha del palo de {nombreTapado}."},
    {401, Suelta, 5, "Si la juegas te quedas sin la firme del palo de {nombreTapado}."},

    {401, Senalado, 0, "Esta ficha tapa {senalado}."},
    {401, Senalado, 1, "Esta ficha corta {senaladoFuerte}."},
    {401, Senalado, 2, "Esta ficha taparía {senalado}, el de {nombreTapado}."},
    {401, Senalado, 3, "Taparías {senalado}."},
    {401, Senalado, 4, "Cortas el palo de {nombreTapado}, {senalado}."},
    {401, Senalado, 5, "Cortarías el palo de {nombreTapado}, {senaladoFuerte}."},
    {401, Senalado, 6, "Cortarías {senalado}."},

    {401, Corta, 0, "Esta ficha taparía el palo "},
    {401, Corta, 1, "Esta ficha corta el palo "},
    {401, Corta, 2, "Corta el palo "},
    {401, Corta, 3, "Taparías el palo "},
    {401, Corta, 4, "Tapas el palo "},
    {401, Corta, 5, "Cortarías el palo "},
    {401, Corta, 6, "Cortas el palo "},

    {401, TuSalida, 0, "de tu salida y "},
    {401, SalidaDe, 0, "de salida de {nombre} y "},
    {401, SalidaDe, 1, "de la salida de {nombre} y "},
    {401, SalidaDe, 2, "al que salió {nombre} y "},

    {401, PropioIgualado, 0, "al que igualaste antes."},
    {401, PropioIgualado, 1, "al que cuadraste la mano."},
    {401, PropioIgualado, 2, "al que igualaste la mano anteriormente."},
    {401, PropioAbierto, 0, "que abriste antes."},
    {401, PropioAbierto, 1, "que abriste en una jugada anterior."},
    {401, PropioAbierto, 2, "al que has jugado anteriormente."},
    {401, CompaneroIgualado, 0, "al que igualó tu compañero."},
    {401, CompaneroIgualado, 1, "al que cuadró la mano tu compañero."},
    {401, CompaneroIgualado, 2, "al que tu compañero igualó la mano."},
    {401, CompaneroAbierto, 0, "abierto por tu compañero."},
    {401, CompaneroAbierto, 1, "que jugó tu compañero anteriormente."},
    {401, CompaneroAbierto, 2, "que ha abierto tu compañero."},
    {401, RivalIgualado, 0, "al que {nombre} igualó anteriormente la mano."},
    {401, RivalIgualado, 1, "al que antes ha cuadrado la mano {nombre}."},
    {401, RivalIgualado, 2, "al que {nombre} ha igualado la mano anteriormente."},
    {401, RivalAbierto, 0, "que jugó {nombre}."},
    {401, RivalAbierto, 1, "que abrió {nombre}."},
    {401, RivalAbierto, 2, "que ha abierto {nombre}."},
    {401, RivalAbierto, 3, "que ha jugado {nombre}."},
    {401, RivalAbierto, 4, "que puso de cara {nombre}."},
    {401, RivalAbierto, 5, "que ha puesto de cara {nombre}."},
    {401, RivalAbierto, 6, "abierto por {nombre}."},

    {401, ManoActual, 0, ", que es el jugador mano actual."},
    {401, ManoActual, 1, ", el jugador mano actual."},
    {401, ManoActual, 2, ", que es el mano actual."},
    {401, ManoActual, 3, ", el mano actual."},

    {401, PropioForzado, 0, ", aunque lo hiciste obligado puesto que no pensastes la jugada."},
    {401, PropioForzado, 1, ", aunque lo hiciste obligado porque no pensastes."},
    {401, PropioForzado, 2, ", aunque era la única opción que tenías porque no pensastes."},
    {401, PropioForzado, 3, ", aunque era tu única opción y no pensastes la jugada."},
    {401, Forzado, 0, ", aunque al no pensar la jugada lo hizo obligado."},
    {401, Forzado, 1, ", pero lo hizo obligado porque no pensó."},
    {401, Forzado, 2, ", pero no pensó la jugada y jugó obligado."},
    {401, Forzado, 3, ", pero como no pensó la jugada, no tenía otra opción."},
    {401, Forzado, 4, ", aunque como no pensó la jugada, la jugó obligado."},
    {401, Forzado, 5, ", aunque la jugó obligado."},
    {401, Forzado, 6, ", aunque no pensó y jugó obligado."},

    {401, CompaneroFalla, 0, " Cortarías un palo que puede hacer daño a tu compañero que no tiene {nombreTapado}, y es el mano de la pareja."},
    {401, CompaneroFalla, 1, " Como tu compañero, mano de la pareja, no tiene {nombreTapado}, taparías un palo que podría hacerle pasar."},
    {401, CompaneroFalla, 2, " Cortando el palo de {nombreTapado} evitarías que tu compañero, el mano de la pareja, pudiera pasar a ese palo."},
    {401, CompaneroFalla, 3, " Taparías un palo que puede hacerle daño a tu compañero, el mano de tu pareja, porque no tiene {nombreTapado}."},
    {401, CompaneroFalla, 4, " Con esta ficha puedes evitar que pase tu compañero, el mano de la pareja, porque no tiene {nombreTapado}."},
    {401, CompaneroFalla, 5, " Puedes impedir que pase tu compañero, mano de la pareja, porque no tiene {nombreTapado}."},
    {401, CompaneroFalla, 6, " Tu compañero no tiene {nombreTapado} y, como es el mano de la pareja, con esta ficha le taparías ese palo."},

    {401, RivalFalla, 0, " Evitarías que el mano actual, {nombre}, pudiera pasar, porque no tiene {nombreTapado} y taparías ese palo."},
    {401, RivalFalla, 1, " Esta ficha tapa un palo que puede hacerle daño a {nombre}, el mano actual, porque no tiene {nombreTapado}."},
    {401, RivalFalla, 2, " Con esta ficha favoreces el juego de {nombre}, el mano actual, porque no tiene {nombreTapado} y vas a taparle ese palo que le hace daño."},
    {401, RivalFalla, 3, " Tapas un mal palo para {nombre}, que es el mano actual, porque no tiene {nombreTapado}."},
    {401, RivalFalla, 4, " {nombre}, el mano actual, podría pasar a {nombreTapado} y vas a tapar ese palo que le hace daño."},
    {401, RivalFalla, 5, " Taparías un palo que puede hacer pasar a {nombre}, que no tiene {nombreTapado} y es el mano actual."},
    {401, RivalFalla, 6, " Como {nombre}, el mano actual, no tiene {nombreTapado}, taparías un palo que podría hacerle pasar."},

    {401, Igualas, 0, " Igualarías la cadena al palo de {nombreCara}"},
    {401, Igualas, 1, " Iguala el juego al palo de {nombreCara}"},
    {401, Igualas, 2, " Igualarías la mano a {nombreCara}"},
    {401, Igualas, 3, " Igualas a {nombreCara}"},
    {401, Igualas, 4, " Iguala el juego a {nombreCara}"},

    {401, IgualasPropio, 0, " que pusiste de cara anteriormente."},
    {401, IgualasPropio, 1, ", palo que has abierto en una jugada anterior."},
    {401, IgualasPropio, 2, ", que es el juego que abriste antes."},
    {401, IgualasCompanero, 0, " jugado por tu compañero anteriormente."},
    {401, IgualasCompanero, 1, ", palo que tu compañero puso de cara."},
    {401, IgualasCompanero, 2, ", que es el palo que abrió tu compañero."},
    {401, IgualasOtro, 0, " jugado anteriormente por {nombre}."},
    {401, IgualasOtro, 1, ", que ha jugado {nombre}."},
    {401, IgualasOtro, 2, ", el palo que {nombre} puso de cara."},
    {401, IgualasOtro, 3, ", que es el juego abierto por {nombre}."},

    {401, IgualasPropioForzado, 0, ", aunque lo hiciste obligado puesto que no pensastes la jugada."},
    {401, IgualasPropioForzado, 1, ", pero lo hiciste obligado porque no pensastes."},
    {401, IgualasPropioForzado, 2, ", aunque era la única opción que tenías porque no pensastes."},
    {401, IgualasPropioForzado, 3, ", aunque era tu única opción y no pensastes la jugada."},
    {401, IgualasForzado, 0, ", aunque de forma obligada porque no pensó al jugarla."},
    {401, IgualasForzado, 1, ", pero lo hizo obligado porque no lo pensó."},
    {401, IgualasForzado, 2, ", pero como no pensó la jugada, lo hizo forzado."},
    {401, IgualasForzado, 3, ", pero no pensó la jugada por lo que no tenía otra opción."},
    {401, IgualasForzado, 4, ", aunque no pensó la jugada, por lo que lo hizo obligado."},
    {401, IgualasForzado, 5, ", aunque era su única opción porque no pensó la jugada."},
    {401, IgualasForzado, 6, ", pero era la única opción que tenía porque no pensó."},

    {401, FirmeIgualando, 0, " Te quedarías con la firme de {articulo}{nombreCara}."},
    {401, FirmeIgualando, 1, " Te quedas con la firme del palo de {nombreCara}."},
    {401, FirmeIgualando, 2, " Te vas a quedar con la última ficha del palo de {nombreCara}."},
    {401, FirmeIgualando, 3, " Además te quedas con la firme de {articulo}{nombreCara}."},
    {401, FirmeIgualando, 4, " Te quedarías con la última ficha de {articulo}{nombreCara}."},
    {401, FirmeIgualando, 5, " Te quedarías con la firme del palo de {nombreCara}."},

    {401, PasaCompanero, 0, ", aunque si cuadras la cadena vas a hacer pasar a tu compañero, que no tiene {nombreCara} y es el mano actual."},
    {401, PasaCompanero, 1, ", pero si igualas vas a hacer pasar a tu compañero, que es el mano actual y no tiene {nombreCara}."},
    {401, PasaCompanero, 2, ", pero harías que pasara tu compañero, que es el mano actual y pasa a {nombreCara}."},
    {401, PasaCompanero, 3, ", aunque vas a hacer pasar a tu compañero, el mano actual, porque no tiene de ese palo."},

    {401, QuedaFirme, 0, " Te quedas con la firme de {articulo}{nombreCara}."},
    {401, QuedaFirme, 1, " Te quedas con la firme del palo de {nombreCara}."},
    {401, QuedaFirme, 2, " Te quedas con la última ficha del palo de {nombreCara}."},
    {401, QuedaFirme, 3, " Te quedarías con la firme de {articulo}{nombreCara}."},
    {401, QuedaFirme, 4, " Te quedarías con la última ficha de {articulo}{nombreCara}."},
    {401, QuedaFirme, 5, " Te quedas con la firme del palo de {nombreCara}."},
    {401, AdemasDoble, 0, ", además de la doble."},
    {401, GanaMano, 0, " Ganarías la mano con esta ficha."},
    {401, GanaMano, 1, " Vas a ganar la mano con esta ficha."},
    {401, GanaMano, 2, " Con esta ficha ganas la mano."},
    {401, GanaMano, 3, " Con esta ficha ganarías la mano."},
    {401, GanaMano, 4, " Ganas la mano con esta ficha."},

    {401, MejorClaro, 0, ", vuestro palo con más opciones actualmente."},
    {401, MejorClaro, 1, ", el palo con más opciones de vuestra pareja."},
    {401, MejorClaro, 2, ", vuestro palo con más opciones."},
    {401, MejorUno, 0, ", uno de vuestros palos con más opciones actualmente."},
    {401, MejorUno, 1, ", uno de los palos con más opciones de vuestra pareja."},
    {401, MejorUno, 2, ", uno de vuestros palos con más opciones."},
    {401, CodaPropia, 0, ", {cual} de tu salida."},
    {401, CodaAjena, 0, ", {cual} de la salida de {abridor}."},

    {401, Abres, 0, " Abres al palo de {nombreCara}"},
    {401, Abres, 1, " Estás abriendo el juego a {nombreCara}"},
    {401, Abres, 2, " Juegas a {nombreCara}"},
    {401, Abres, 3, " Abres el juego a {nombreCara}"},
    {401, Abres, 4, " Vas a jugar a {nombreCara}"},
    {401, Abres, 5, " Vas a abrir el palo de {nombreCara}"},
    {401, Abres, 6, " Vas a poner de cara el palo de {nombreCara}"},
};

// Fixes the code to 401, so callers pass only the piece and the band.
std::optional<std::string_view> Busca(int pieza, int banda) { return BuscaRedaccion(Redacciones, 401, pieza, banda); }

// Reads a seat-by-pip flag. Seats outside 1-4 or pips outside 0-6 read as false, so seat 0 never
// matches.
bool Bandera(const PorJugadorYPalo& tabla, int jugador, int palo) {
  return jugador >= 1 && jugador <= 4 && palo >= 0 && palo <= 6 &&
         tabla[static_cast<std::size_t>(jugador)][static_cast<std::size_t>(palo)] != 0;
}

// Per-seat flag with the same 1-4 seat guard.
bool DeJugador(const PorJugador& tabla, int jugador) {
  return jugador >= 1 && jugador <= 4 && tabla[static_cast<std::size_t>(jugador)] != 0;
}

// Returns the entry for end 1 or 2. Any other end gives 0, which is treated as no seat.
int16_t DeExtremo(const std::array<int16_t, 3>& tabla, int extremo) {
  return (extremo == 1 || extremo == 2) ? tabla[static_cast<std::size_t>(extremo)] : 0;
}

// A3: the sentence that names who opened the covered suit.
void QuienAbrio(const FraseOpcion& f) {
  Juego& juego = f.juego;
  const auto& con = juego.con;
  // j is the player on turn, and sale is the player who opened the hand.
  const int16_t j = f.Turno(), companero = f.Companero(), sale = juego.partida.JugadorSalida;
  const int cara = f.PaloDeCara(), tapado = f.PaloTapado();
  // o is the opener of the end this tile covers.
  const int16_t o = DeExtremo(con.AbridorExtremo, con.ExtremoOpcion);
  // manoSale holds when the current leader is the hand opener and the covered pip is one of the
  // opening pips. Only then is the opening clause added.
  const bool manoSale = con.ManoActual == sale && f.EsPipDeSalida(tapado);
  // Pips 0-1, 2-4 and 5-6 give bands 0, 1 and 2, so a face-up 3 gives band 1.
  const int banda3 = BandaPalo(cara, {2, 5});

  // The pieces are joined here and appended once, so the cut, the opening clause and the opener
  // clause form a single sentence.
  std::string frase;
  // A missing template or a failed fill drops only that piece, and the rest of the sentence is
  // still built.
  const auto pieza = [&](std::optional<std::string_view> plantilla, const Relleno& valores = {}) {
    if (!plantilla) return;
    if (const auto texto = Rellena(*plantilla, valores)) frase += *texto;
  };
  pieza(Busca(Corta, cara));
  // TuSalida is used when the player on turn opened the hand. Otherwise SalidaDe names the opener,
  // banded by face-up pip into 0-2, 3-4 and 5-6.
  if (manoSale) {
    if (j == sale)
      pieza(Busca(TuSalida, 0));
    else
      pieza(Busca(SalidaDe, BandaPalo(cara, {3, 5})), {{"nombre", NombreDe(juego, sale)}});
  }
  // The opener clause is chosen in this order: the player, the partner, a rival flagged as having
  // squared to the covered suit, then whoever opened it. The first two use the igualado or abierto
  // wording according to the opener's PaloIgualado flag.
  if (o != 0 && o == j) {
    pieza(Busca(Bandera(con.PaloIgualado, o, tapado) ? PropioIgualado : PropioAbierto, banda3));
  } else if (o != 0 && o == companero) {
    pieza(Busca(Bandera(con.PaloIgualado, o, tapado) ? CompaneroIgualado : CompaneroAbierto, banda3));
  } else if (Bandera(con.PaloIgualado, con.CompaneroSiguiente, tapado) ||
             Bandera(con.PaloIgualado, con.JugadorSiguiente, tapado)) {
    // When both the next player and that player's partner are flagged, the partner is named.
    const int16_t quien = Bandera(con.PaloIgualado, con.CompaneroSiguiente, tapado) ? con.CompaneroSiguiente
                                                                                      : con.JugadorSiguiente;
    pieza(Busca(RivalIgualado, banda3), {{"nombre", NombreDe(juego, quien)}});
  } else {
    // When the opener is the hand opener already named in the opening clause, "nuevamente él
    // mismo" replaces the name.
    const Valor nombre = (o == sale && manoSale) ? Valor{"nuevamente él mismo"} : NombreDe(juego, o);
    pieza(Busca(RivalAbierto, cara), {{"nombre", nombre}});
  }
  AgregaTextoAnalisis(juego, frase);

  // The current-leader clause is added only when the covered end's opener leads now but did not
  // open the hand.
  if (o != 0 && con.ManoActual == o && con.ManoActual != sale) f.Continua(Busca(ManoActual, Banda(f.Azar(), {25, 50, 75})));
  // A forced covered end adds a clause. The player's own wording has four bands by face-up pip
  // (0-1, 2-3, 4-5, 6), and the rival wording is banded by the pip itself.
  if (DeExtremo(con.ExtremoForzado, con.ExtremoOpcion) != 0) {
    if (o != 0 && o == j)
      f.Continua(Busca(PropioForzado, BandaPalo(cara, {2, 4, 6})));
    else
      f.Continua(Busca(Forzado, cara));
  }
}

// Stage A: the suit the tile covers, when the ends differ.
void PaloCubierto(const FraseOpcion& f) {
  Juego& juego = f.juego;
  const auto& con = juego.con;
  const int cara = f.PaloDeCara(), tapado = f.PaloTapado();
  // Letting go of the firme takes precedence over the signalled-suit and opener sentences. Its six
  // wordings split Azar at 15, 30, 50, 65 and 80, so Azar 55 gives band 3.
  if (con.SueltaFirme) {
    f.Escribe(Busca(Suelta, Banda(f.Azar(), {15, 30, 50, 65, 80})));
  } else if (tapado == con.PalosSenalados[1] || tapado == con.PalosSenalados[2]) {
    std::string senalado = "uno de vuestros palos fuertes", fuerte = "uno de vuestros mejores palos";
    if (tapado == con.PalosSenalados[1]) {
      senalado = "vuestro palo preferido";
      fuerte = "vuestro palo fuerte";
    }
    // At move 5, covering one of the opening pips overrides both wordings with the player's own
    // opening suit.
    if (juego.partida.NumJugada == 5 && f.EsPipDeSalida(tapado)) {
      senalado = "tu palo de salida";
      fuerte = "el palo al que has salido";
    }
    f.Escribe(Busca(Senalado, cara), {{"senalado", senalado}, {"senaladoFuerte", fuerte}});
  } else {
    // Any other covered suit gets the sentence naming who opened it.
    QuienAbrio(f);
  }

  // Both void remarks run after whichever branch above ran, and both can be added. The partner
  // remark needs the pair's leader to be the partner, void in the covered suit and not flagged in
  // UltimaFichaJugable.
  const int16_t manoPareja = con.ManoPareja, manoContraria = con.ManoContraria;
  if (manoPareja != 0 && manoPareja == f.Companero() && Bandera(con.FalloPalo, manoPareja, tapado) &&
      !DeJugador(con.UltimaFichaJugable, manoPareja))
    f.Escribe(Busca(CompaneroFalla, cara));
  // The rival remark needs the opposing leader to be the current leader, void in the covered suit
  // and not flagged in UltimaFichaJugable, with no firme let go.
  if (Bandera(con.FalloPalo, manoContraria, tapado) && manoContraria == con.ManoActual && !con.SueltaFirme &&
      !DeJugador(con.UltimaFichaJugable, manoContraria))
    f.Escribe(Busca(RivalFalla, cara), {{"nombre", NombreDe(juego, con.ManoActual)}});
}

// Plural article for the suit, used to fill {articulo}.
Valor Articulo(int palo) { return Genero(palo, "las ", "los "); }

// B1: the tile squares the line of play.
void Iguala(const FraseOpcion& f) {
  Juego& juego = f.juego;
  const auto& con = juego.con;
  const int azar = f.Azar();
  // o2 opened the end whose pip this tile matches, which is the suit being squared.
  const int16_t o2 = DeExtremo(con.AbridorExtremo, con.OtroExtremo);
  const int16_t j = f.Turno();
  const auto inicio = Busca(Igualas, Banda(azar, {20, 40, 60, 80}));
  // The opening is filled with the common values. If it fails, the tail is skipped too, but the
  // forced, firme and partner-pass clauses below still run.
  std::optional<std::string> frase = inicio ? Rellena(*inicio, f.Comunes()) : std::nullopt;
  if (frase) {
    std::optional<std::string> cola;
    // The tail depends on who opened the squared suit. The player and the partner each get three
    // bands split at 40 and 70. Anyone else, including o2 = 0, gets four bands split at 20, 40 and
    // 70, with the name. Because one azar is shared, Azar 45 gives opening band 2 and own-tail
    // band 1.
    if (o2 != 0 && o2 == j) {
      if (const auto t = Busca(IgualasPropio, Banda(azar, {40, 70}))) cola = std::string(*t);
    } else if (o2 != 0 && o2 == f.Companero()) {
      if (const auto t = Busca(IgualasCompanero, Banda(azar, {40, 70}))) cola = std::string(*t);
    } else if (const auto t = Busca(IgualasOtro, Banda(azar, {20, 40, 70}))) {
      cola = Rellena(*t, {{"nombre", NombreDe(juego, o2)}});
    }
    // The opening and its tail, or the opening alone, are appended as one piece.
    AgregaTextoAnalisis(juego, *frase + cola.value_or(""));
  }
  // This forced clause concerns the other end. The player's own wording is banded by the covered
  // pip into 0-1, 2-3, 4-5 and 6, and the rival wording by the face-up pip.
  if (DeExtremo(con.ExtremoForzado, con.OtroExtremo) != 0) {
    if (o2 != 0 && o2 == j)
      f.Continua(Busca(IgualasPropioForzado, BandaPalo(f.PaloTapado(), {2, 4, 6})));
    else
      f.Continua(Busca(IgualasForzado, f.PaloDeCara()));
  }
  // Keeping the firme while squaring starts a new sentence. With the same azar, 45 picks band 3
  // here.
  if (con.QuedaFirmeIgualando)
    f.Escribe(Busca(FirmeIgualando, Banda(azar, {15, 30, 45, 60, 75})), {{"articulo", Articulo(f.PaloDeCara())}});
  // A nonzero column 105 adds that squaring makes the partner pass, continuing the current
  // sentence.
  if (f.Columna(105) != 0) f.Continua(Busca(PasaCompanero, Banda(azar, {25, 50, 75})));
}

// B2: the suit put face up, when the tile does not square the line.
void PaloAbierto(const FraseOpcion& f) {
  Juego& juego = f.juego;
  const auto& con = juego.con;
  // Closing or dominating the suit suppresses the whole face-up remark.
  if (con.CierraPalo || con.DominaPalo) return;
  const int azar = f.Azar();
  const int cara = f.PaloDeCara();
  std::optional<std::string> coda;
  // Keeping the firme ends the remark here: the firme sentence, the double clause and, when column
  // 104 is set, the win sentence. No opening sentence follows.
  if (con.QuedaFirme) {
    f.Escribe(Busca(QuedaFirme, Banda(azar, {15, 30, 45, 60, 75})), {{"articulo", Articulo(cara)}});
    const int16_t j = f.Turno();
    // AdemasDoble is added when BuscaJugadorConFicha for the face-up pip returns the player on
    // turn. A zero turn skips it.
    if (j != 0 && BuscaJugadorConFicha(juego, static_cast<int16_t>(cara)) == j) f.Continua(Busca(AdemasDoble, 0));
    // GanaMano uses five bands split at 20, 40, 60 and 80.
    if (f.Columna(104) != 0) f.Escribe(Busca(GanaMano, Banda(azar, {20, 40, 60, 80})));
    return;
  }
  // Leaving the firme to another player writes nothing in this stage.
  if (con.DejaFirme) return;
  if (con.AbreMejorPalo) {
    // fuerza reads the strength of the suit at a given rank of PalosOrdenados. A pip outside 0-6
    // counts as strength 0.
    const auto fuerza = [&](int rango) {
      const int palo = con.PalosOrdenados[static_cast<std::size_t>(rango)];
      return (palo >= 0 && palo <= 6) ? con.FuerzaPalo[static_cast<std::size_t>(palo)] : 0;
    };
    // The lead counts as clear only when the top suit beats the next by more than 5. Strengths 14
    // and 8 differ by 6 and give the clear wording; 12 and 8 differ by 4 and give "uno de".
    const bool claro = fuerza(1) - fuerza(2) > 5;
    // Both wordings are banded by face-up pip into 0-2, 3-4 and 5-6.
    if (const auto t = Busca(claro ? MejorClaro : MejorUno, BandaPalo(cara, {3, 5}))) coda = std::string(*t);
  } else if (f.EsPipDeSalida(cara)) {
    const Jugada* salida = f.Salida();
    const std::string cual = ((*salida)[19] != 0) ? "el palo" : "uno de los palos";
    const int16_t sale = juego.partida.JugadorSalida;
    if (sale == f.Turno()) {
      coda = Rellena(*Busca(CodaPropia, 0), {{"cual", cual}});
    } else {
      // The partner is named as "tu compañero", and any other opener by name.
      const Valor abridor = sale == f.Companero() ? Valor{"tu compañero"} : NombreDe(juego, sale);
      coda = Rellena(*Busca(CodaAjena, 0), {{"cual", cual}, {"abridor", abridor}});
    }
  }
  // Without a coda nothing is written, so the Abres opening never stands alone.
  if (!coda || coda->empty()) return;
  // Banded by the face-up pip itself.
  const auto abres = Busca(Abres, cara);
  if (!abres) return;
  // The opening and the coda are appended together as one sentence.
  if (const auto inicio = Rellena(*abres, f.Comunes())) AgregaTextoAnalisis(juego, *inicio + *coda);
}

}  // namespace

// Handles only code 401, and then returns true whatever was written.
bool EscribeFichaMixta(const FraseOpcion& f) {
  if (f.codigo != 401) return false;
  const auto& extremos = f.juego.partida.Extremos;
  // Stage A runs only when the two ends show different pips.
  if (extremos[1] != extremos[2]) PaloCubierto(f);
  // Stage B always runs for 401: squaring when the face-up pip equals the other end's pip,
  // otherwise the face-up remark.
  if (f.PaloDeCara() == f.PaloOtroExtremo())
    Iguala(f);
  else
    PaloAbierto(f);
  return true;
}

}  // namespace quirvano
