// Conclusions weighing a blocked hand against the points at stake: why the
// chosen tile's closing is worth it and what it means on the scoreboard
// (690), why another option's closing would be lost or too risky (691), and
// that another closing could be won but the chosen tile is better (692).

#include <cmath>
#include <string>

#include "engine/final_mano.h"
#include "tutor/conclusiones_comunes.h"
#include "tutor/escritores_conclusiones.h"

namespace quirvano {

using namespace conclusiones;

namespace {

enum : int16_t {
  CierraYa = 0,       // column 190: the option closes now
  DaEntrada = 1,      // columns 180 / 183: it lets another player close
  LlaveDoble = 2,     // column 110 with 211: a double-key closing
  Apertura = 3,       // 690: the opening of the sentence on a player going out
  Companero = 4,      // the partner may hold the closing tile
  PropiaSalida = 5,   // 690: the player goes out himself
  SaleCompanero = 6,  // 690: the partner goes out
  SaleRival = 7,      // 691: a rival goes out
  Cierre = 8,         // the sentence's closing: the tile to play
  Coletilla = 9,      // 690: what the points mean on the scoreboard
  ManoActual = 10,    // 691: the player leads and may win without a closing
  Ahorcado = 11,      // 691: nor hang one's own double
  Conector = 12,      // 691: joins the run's second and third sentences
  Texto = 13,         // 692
  // 690 under "La pareja perdedora": the openings above, by the same margins.
  CierraYaRivales = 14,
  DaEntradaRivales = 15,
  LlaveDobleRivales = 16,
};

// The scoreboard endings of 690, first match wins.
enum : int16_t {
  SinColetilla = -1,  // the sentence ends with the points
  GanaPartida = 0,
  CercaLimite = 1,
  UnTanto = 2,
  MuyPorDelante = 3,
  PorDelante = 4,
  AlgoPorDelante = 5,
  Igualados = 6,
  Adelanta = 7,
  Iguala = 8,
  LejosDetras = 9,
  Detras = 10,
  // Under "La pareja perdedora" the tantos are the rivals': the tie they
  // break is said without naming who breaks it, of one tanto or of several.
  IgualadosRivales = 11,
  IgualadosRivalesUnTanto = 12,
};

constexpr Redaccion Redacciones[] = {
    {690, Coletilla, GanaPartida, " que os permitirían ganar esta partida."},
    {690, Coletilla, CercaLimite, " con los que os acercarías mucho al límite de tantos de la partida."},
    {690, Coletilla, UnTanto, " en vuestro marcador."},
    {690, Coletilla, MuyPorDelante, " que os permitirían alejaros aún más de la pareja contraria."},
    {690, Coletilla, PorDelante, " con los que os distanciaríais un poco más de la pareja contraria."},
    {690, Coletilla, AlgoPorDelante, " con los incrementaríais vuestra distancia con la pareja oponente."},
    {690, Coletilla, Igualados, " con los que podríais romper la igualdad en el marcador."},
    {690, Coletilla, Adelanta, " con los que podríais adelantar a la pareja contraria."},
    {690, Coletilla, Iguala, " con los que podríais igualar los puntos que lleva la pareja contraria."},
    {690, Coletilla, LejosDetras, " que os permitirían manteneros cerca de la pareja oponente."},
    {690, Coletilla, Detras, " con los que os acercaríais en el marcador a la pareja contraria."},
    {690, Coletilla, IgualadosRivales, " con los que se rompería la igualdad en el marcador."},
    {690, Coletilla, IgualadosRivalesUnTanto, " con el que se rompería la igualdad en el marcador."},

    // By margen: 4 or less / 5-14 / 15-24 / 25-34 / 35 or more.
    {690, CierraYa, 0, "Aunque por un escaso margen de puntos, parece que podéis ganar el cierre a {nombreCara} y conseguir sumar {tantos}{coletilla}"},
    {690, CierraYa, 1, "Tenéis un margen de puntos suficiente como para pensar que podéis ganar el cierre a {nombreCara} y sumar {tantos}{coletilla}"},
    {690, CierraYa, 2, "El margen de puntos estimado parece que sería suficiente como para ganar el cierre a {nombreCara} y sumar {tantos}{coletilla}"},
    {690, CierraYa, 3, "La diferencia de puntos estimada parece lo suficientemente amplia como para ganar holgadamente el cierre a {nombreCara} y conseguir sumar {tantos}{coletilla}"},
    {690, CierraYa, 4, "La abultada diferencia de puntos os permite cerrar la mano a {nombreCara} con garantía de ganarlo sin problemas y sumar {tantos}{coletilla}"},
    {690, Cierre, CierraYa, " Por tanto, deberías cerrar con la {ficha}."},

    // By margen: 4 or less / 5-14 / 15-24 / 25-34 / 35 or more.
    {690, DaEntrada, 0, "Aunque el margen de puntos es escaso, parece que podríais ganar el cierre a {palo} y sumar {tantos}{coletilla}"},
    {690, DaEntrada, 1, "El margen estimado de puntos indica que podríais ganar un cierre a {palo} y así sumar {tantos}{coletilla}"},
    {690, DaEntrada, 2, "La estimación de puntos indica que sería factible ganar fácilmente un cierre a {palo} y conseguir sumar {tantos}{coletilla}"},
    {690, DaEntrada, 3, "La diferencia estimada de puntos es lo bastante holgada como para pensar que podeis ganar un posible cierre a {palo}, sumando {tantos}{coletilla}"},
    {690, DaEntrada, 4, "La abultada diferencia en la estimación de puntos de un posible cierre a {palo}, os permite facilitar el cierre de la mano con garantía de ganarlo sin problemas, y sumar {tantos}{coletilla}"},
    {690, Cierre, DaEntrada, " Deberías jugar la {ficha} para dar entrada al cierre."},

    // By margen: 4 or less / 5-14 / 15-24 / 25-34 / 35 or more.
    {690, LlaveDoble, 0, "Parece que el margen de puntos, aunque escaso, os podría hacer ganar un cierre con la llave doble y sumar {tantos}{coletilla}"},
    {690, LlaveDoble, 1, "El margen estimado de puntos indica que podríais ganar el cierre y, de esa manera, sumar {tantos}{coletilla}"},
    {690, LlaveDoble, 2, "La estimación de puntos indica que sería factible ganar fácilmente un cierre y conseguir sumar {tantos}{coletilla}"},
    {690, LlaveDoble, 3, "La diferencia estimada de puntos es lo bastante holgada como para pensar que podéis ganar un posible cierre, sumando {tantos}{coletilla}"},
    {690, LlaveDoble, 4, "La abultada diferencia en la estimación de puntos os permite facilitar el cierre de la mano con garantía de ganarlo sin problemas, y sumar {tantos}{coletilla}"},
    {690, Cierre, LlaveDoble, " Juega la {ficha} para dar entrada a la llave doble y cerrar la mano."},

    // The same three openings when the losers take the points: a won
    // closing's tantos go on the rivals. Where the winning is only
    // foreseen (a conditional), their adding it is too.
    {690, CierraYaRivales, 0, "Aunque por un escaso margen de puntos, parece que podéis ganar el cierre a {nombreCara} y conseguir que los contrarios sumen {tantos}{coletilla}"},
    {690, CierraYaRivales, 1, "Tenéis un margen de puntos suficiente como para pensar que podéis ganar el cierre a {nombreCara} y hacer que los contrarios sumen {tantos}{coletilla}"},
    {690, CierraYaRivales, 2, "El margen de puntos estimado parece que sería suficiente como para ganar el cierre a {nombreCara} y hacer que los contrarios sumaran {tantos}{coletilla}"},
    {690, CierraYaRivales, 3, "La diferencia de puntos estimada parece lo suficientemente amplia como para ganar holgadamente el cierre a {nombreCara} y conseguir que los contrarios sumen {tantos}{coletilla}"},
    {690, CierraYaRivales, 4, "La abultada diferencia de puntos os permite cerrar la mano a {nombreCara} con garantía de ganarlo sin problemas y hacer que los contrarios sumen {tantos}{coletilla}"},
    {690, DaEntradaRivales, 0, "Aunque el margen de puntos es escaso, parece que podríais ganar el cierre a {palo} y hacer que los contrarios sumaran {tantos}{coletilla}"},
    {690, DaEntradaRivales, 1, "El margen estimado de puntos indica que podríais ganar un cierre a {palo} y así hacer que los contrarios sumaran {tantos}{coletilla}"},
    {690, DaEntradaRivales, 2, "La estimación de puntos indica que sería factible ganar fácilmente un cierre a {palo} y conseguir que los contrarios sumaran {tantos}{coletilla}"},
    {690, DaEntradaRivales, 3, "La diferencia estimada de puntos es lo bastante holgada como para pensar que podéis ganar un posible cierre a {palo}, haciendo que los contrarios sumen {tantos}{coletilla}"},
    {690, DaEntradaRivales, 4, "La abultada diferencia en la estimación de puntos de un posible cierre a {palo}, os permite facilitar el cierre de la mano con garantía de ganarlo sin problemas, y hacer que los contrarios sumen {tantos}{coletilla}"},
    {690, LlaveDobleRivales, 0, "Parece que el margen de puntos, aunque escaso, os podría hacer ganar un cierre con la llave doble, y así los contrarios sumarían {tantos}{coletilla}"},
    {690, LlaveDobleRivales, 1, "El margen estimado de puntos indica que podríais ganar el cierre y, de esa manera, hacer que los contrarios sumaran {tantos}{coletilla}"},
    {690, LlaveDobleRivales, 2, "La estimación de puntos indica que sería factible ganar fácilmente un cierre y conseguir que los contrarios sumaran {tantos}{coletilla}"},
    {690, LlaveDobleRivales, 3, "La diferencia estimada de puntos es lo bastante holgada como para pensar que podéis ganar un posible cierre, haciendo que los contrarios sumen {tantos}{coletilla}"},
    {690, LlaveDobleRivales, 4, "La abultada diferencia en la estimación de puntos os permite facilitar el cierre de la mano con garantía de ganarlo sin problemas, y hacer que los contrarios sumen {tantos}{coletilla}"},

    {690, Apertura, 0, "La opción más favorable sería jugar la {ficha}"},
    // By Azar 0-32 / 33-65 / 66-99.
    {690, Companero, 0, ", ya que parece que tu compañero tiene posibilidades de tener la {cierre} con la que ganaría directamente la mano."},
    {690, Companero, 1, ", porque parece que tu compañero tiene opciones de ganar directamente la mano con la {cierre}."},
    {690, Companero, 2, ", porque tu compañero tiene opciones de ganar directamente esta mano con la {cierre}."},
    {690, PropiaSalida, 0, " porque, aunque sea una llave doble, vas a ganar directamente la mano con el {cierre}."},
    {690, PropiaSalida, 1, ", ya que vas a ganar la mano con la {cierre} sin tener que esperar el resultado del cierre de la llave doble."},
    {690, PropiaSalida, 2, ", porque ganas directamente esta mano con la colocación del {cierre}."},
    {690, SaleCompanero, 0, ", porque tu compañero puede a ganar directamente la mano con el {cierre}."},
    {690, SaleCompanero, 1, ", ya que tu compañero va a ganar esta mano con el {cierre} sin tener que esperar al cierre."},
    {690, SaleCompanero, 2, ", porque tu compañero gana directamente esta mano con el {cierre}."},

    {691, Conector, 2, ", así mismo, "},
    {691, Conector, 3, ", además, "},

    // By margen: below -12 / -12 to -1 / 0 / above 0.
    {691, CierraYa, 0, "El cálculo estimado de puntos indica que perderíais el cierre a {palo} por muy amplio margen, por tanto, no deberías cerrar bajo ningún concepto."},
    {691, CierraYa, 1, "Parece que el cierre a {palo} lo podéis perder por un escaso margen de puntos y sería arriesgado cerrar la mano."},
    {691, CierraYa, 2, "Estaría muy igualado el cierre a {palo} por lo que sería arriesgado cerrar la mano."},
    {691, CierraYa, 3, "Aunque parece que la diferencia estimada de puntos se inclina ligeramente a vuestro favor, el margen es tan pequeño que podríais perder el cierre a {palo}, por tanto, no es aconsejable arriesgarse."},

    // By margen: below -10 / -10 to -1 / 0 / above 0.
    {691, DaEntrada, 0, "El cálculo estimado de puntos indica que perderíais un posible cierre a {palo} por un amplio margen, por tanto, no deberías facilitar ese cierre jugando el {otra}."},
    {691, DaEntrada, 1, "Parece que un cierre a {palo} lo podríais perder, aunque sea por un escaso margen de puntos, por eso no deberías jugar el {otra} que daría opciones a que cerraran la mano."},
    {691, DaEntrada, 2, "Estaría muy igualado un posible cierre a {palo} por lo que sería arriesgado permitir que tengan opciones de cerrar si jugamos el {otra}."},
    {691, DaEntrada, 3, "Aunque parece que la diferencia estimada de puntos se inclina ligeramente a vuestro favor, el margen es tan pequeño que podríais perder un posible cierre a {palo}, por tanto, no es aconsejable que lo permitas jugando el {otra}."},

    // By margen: below -10 / -10 to -1 / 0 / above 0.
    {691, LlaveDoble, 0, "El cálculo estimado de puntos indica que perderíais un posible cierre por un amplio margen, por tanto, no sería conveniente facilitar la entrada de la llave doble con el {otra}."},
    {691, LlaveDoble, 1, "Parece que el cierre lo podríais perder, aunque sea por un escaso margen de puntos, por eso no deberías dar entrada a esta llave doble con la colocación del {otra}."},
    {691, LlaveDoble, 2, "Estaría muy igualado el cierre provocado por la llave doble, por lo que sería arriesgado jugar el {otra} para darle entrada."},
    {691, LlaveDoble, 3, "Aunque parece que la diferencia estimada de puntos se inclina ligeramente a vuestro favor, el margen es tan pequeño que podríais perder el cierre, por tanto, no es aconsejable que lo permitas jugando el {otra}."},

    // By Azar 0-32 / 33-65 / 66-99.
    {691, Companero, 0, "Es muy posible que la ficha {otra} le dé la victoria a uno de los dos jugadores de la pareja oponente, por tanto, esa opción no se debería tener en cuenta."},
    {691, Companero, 1, "Como parece que ganaría directamente uno de los dos jugadores de la pareja contraria, la opción de la ficha {otra} habría que descartarla totalmente."},
    {691, Companero, 2, "Ganaría directamente uno de los dos jugadores de la pareja contraria, por lo que la ficha {otra} hay que rechazarla por completo."},
    {691, SaleRival, 0, "Si juegas la ficha {otra} darías la victoria a {nombre}, por tanto, esa opción no se debería tener en cuenta."},
    {691, SaleRival, 1, "Con la ficha {otra}, {nombre} ganaría directamente esta mano, por lo que esa ficha habría que descartarla."},
    {691, SaleRival, 2, "{nombre} ganaría directamente la mano actual si juegas la ficha {otra}, por lo que esa opción hay que descartarla totalmente."},

    // By Azar 0-32 / 33-65 / 66-99.
    {691, ManoActual, 0, " Además, eres el mano actual, con todas las posibilidades de ganar intactas sin tener que recurrir a cerrar el juego."},
    {691, ManoActual, 1, " También debes tener en cuenta que eres el mano actual y tienes posibilidades de ganar sin tener que cerrar."},
    {691, ManoActual, 2, " Y, además, como eres el mano actual tienes muchas opciones de ganar este juego sin recurrir al cierre."},
    {691, Ahorcado, 0, ", ni ahorcarte tú mismo la doble de {tapado}."},

    // By Azar 0-32 / 33-65 / 66-99.
    {692, Texto, 0, "Aunque parece que el cierre al que darías entrada con la ficha {otra} podríais ganarlo, hay otra opción con más posibilidades de darte la victoria."},
    {692, Texto, 1, "El cierre al que darías entrada con la ficha {otra} parece que tendríais posibilidades de ganarlo, pero hay otra opción que propiciaría un juego más favorable para vosotros."},
    {692, Texto, 2, "Parece que el cierre que darías con la ficha {otra} podríais ganarlo, pero hay otra posibilidad que te da más opciones para ganar la mano."},
};

bool Escribe(const FraseConclusion& f, int pieza, int banda, const Relleno& propios = {}) {
  return EscribePieza(Redacciones, f, pieza, banda, propios);
}

// What an option's blocked hand would give: by how much in hundredths the
// other side's pips exceed one's own, and what a won block adds to the score
// under the match's rules.
struct Estimacion {
  int margen = 0;
  int puntos = 0;
};

Estimacion Estima(const Juego& juego, int fila) {
  Estimacion e;
  // With a tile that goes out the block is not counted.
  if (fila < 1 || fila > MaxOpciones || ColumnaDe(juego, fila, 209) != 0) return e;
  const auto& tantos = juego.con.TantosOpcion[static_cast<std::size_t>(fila)];
  const int total = tantos[1] + tantos[2];
  const int diferencia = (tantos[2] - tantos[1]) * 100;
  // Nothing to share out over a total of 0: the margin stays 0.
  if (total != 0 && diferencia >= INT16_MIN && diferencia <= INT16_MAX) {
    // Halves go to the even neighbour, as the default rounding mode does.
    const double margen = std::nearbyint(static_cast<double>(diferencia) / total);
    if (margen >= INT16_MIN && margen <= INT16_MAX) e.margen = static_cast<int>(margen);
  }
  // Won, the side on turn leaves the other side as the hand's losers.
  e.puntos = TantosDeMano(juego, tantos[1], tantos[2]);
  return e;
}

// What the points would mean on the scoreboard, first match wins.
int FinalMarcador(Juego& juego, int puntos) {
  SumaTantos(juego);
  const auto& p = juego.partida;
  const int16_t j = juego.partida.JugadorTurno;
  const int propios = (j == 2 || j == 4) ? p.TotalNosotros : p.TotalEllos;
  const int ajenos = (j == 2 || j == 4) ? p.TotalEllos : p.TotalNosotros;
  const int limite = juego.cfg.TantosPartida;
  if (AnotaParejaPerdedora(juego)) {
    // A won closing puts the points on the rivals and one's own score stays:
    // only the rivals reaching the target, which ends the match in one's
    // favour, or a tie they break, can be said of them.
    if (puntos >= limite - ajenos) return GanaPartida;
    if (propios == ajenos && puntos > 0) return puntos == 1 ? IgualadosRivalesUnTanto : IgualadosRivales;
    return SinColetilla;
  }
  if (puntos >= limite - propios) return GanaPartida;
  if (limite * 0.1 >= limite - (propios + puntos)) return CercaLimite;
  if (propios > ajenos) {
    if (puntos == 1) return UnTanto;
    if (propios - ajenos > 12) return MuyPorDelante;
    if (propios - ajenos > 5) return PorDelante;
    return AlgoPorDelante;
  }
  if (propios == ajenos) return Igualados;
  const int d = ajenos - propios;
  if (puntos > d) return Adelanta;
  if (puntos == d) return Iguala;
  if (d > 10) return LejosDetras;
  return Detras;
}

void EscribeCierreElegido(const FraseConclusion& f) {
  auto& juego = f.juego;
  const auto& con = juego.con;
  const Estimacion e = Estima(juego, f.fila);
  const std::string tantos = std::to_string(e.puntos) + (e.puntos > 1 ? " tantos" : " tanto");
  const auto coletilla = BuscaRedaccion(Redacciones, 690, Coletilla, FinalMarcador(juego, e.puntos));
  const int banda = Banda(e.margen, {5, 15, 25, 35});

  int caso = -1;
  Valor palo;
  if (f.Columna(190) != 0) {
    caso = CierraYa;
  } else if (f.Columna(180) != 0 || f.Columna(183) != 0) {
    caso = DaEntrada;
    palo = NombrePalo(juego, f.Columna(180) != 0 ? con.PaloOtroExtremo : con.PaloDeCara);
  } else if (f.Columna(110) != 0 && f.Columna(211) != 0) {
    caso = LlaveDoble;
  }
  if (caso >= 0) {
    // A won closing scores for one's own pair, or for the rivals when the
    // losers take the points.
    const int apertura = AnotaParejaPerdedora(juego) ? caso + (CierraYaRivales - CierraYa) : caso;
    const Relleno valores = {{"tantos", tantos},
                             {"coletilla", std::string(coletilla ? *coletilla : ".")},
                             {"palo", palo}};
    if (Escribe(f, apertura, banda, valores)) Escribe(f, Cierre, caso);
    return;
  }
  if (f.Columna(110) == 0) return;

  // Someone goes out with the closing tile.
  if (!Escribe(f, Apertura, 0)) return;
  const int16_t j = JugadorDelTurno(juego);
  const int saliente = f.Columna(207);
  int final = -1;
  if (f.Columna(210) != 0)
    final = Companero;
  else if (saliente != 0 && saliente == j)
    final = PropiaSalida;
  else if (saliente != 0 && saliente == CompaneroDe(juego, j))
    final = SaleCompanero;
  const bool escrito = final >= 0 && Escribe(f, final, Tercios(f), {{"cierre", FichaPorNumero(f.Columna(209))}});
  // When a rival goes out there is nothing to add, but the sentence ends.
  if (!escrito) AgregaTextoAnalisis(juego, ".");
}

void EscribeCierreRechazado(const FraseConclusion& f) {
  auto& juego = f.juego;
  const auto& con = juego.con;
  const auto& p = juego.partida;
  const int o = f.otraOpcion;
  const int margen = Estima(juego, o).margen;

  if (f.orden == 2 || f.orden == 3) {
    // Joined to the sentence before: its separating blank and full stop go.
    f.QuitaUltimo();
    f.QuitaUltimo();
    if (Escribe(f, Conector, f.orden)) juego.analisis.MinusculaInicial = Cierto;
  }

  const int16_t tapado = PaloOpcion(juego, o, 1);
  const int16_t cara = PaloOpcion(juego, o, 2);
  const Valor otra = TextoFicha(tapado, cara);
  const auto columna = [&](int c) { return ColumnaDe(juego, o, c); };
  if (columna(190) != 0) {
    Escribe(f, CierraYa, Banda(margen, {-12, 0, 1}), {{"palo", NombrePalo(juego, cara)}});
  } else if (columna(180) != 0 || columna(183) != 0) {
    const int16_t otroExtremo = tapado == p.Extremos[1] ? p.Extremos[2] : p.Extremos[1];
    Escribe(f, DaEntrada, Banda(margen, {-10, 0, 1}),
            {{"palo", NombrePalo(juego, columna(180) != 0 ? otroExtremo : cara)}, {"otra", otra}});
  } else if (columna(110) != 0 && columna(211) != 0) {
    Escribe(f, LlaveDoble, Banda(margen, {-10, 0, 1}), {{"otra", otra}});
  } else if (columna(110) != 0) {
    const int saliente = columna(207);
    if (columna(210) != 0)
      Escribe(f, Companero, Tercios(f), {{"otra", otra}});
    else if (saliente != 0 && (saliente == con.JugadorSiguiente || saliente == con.CompaneroSiguiente))
      Escribe(f, SaleRival, Tercios(f), {{"otra", otra}, {"nombre", NombreDe(juego, saliente)}});
  }

  const int16_t j = JugadorDelTurno(juego);
  if (j == 0 || con.TieneDobleAhorcado[j] != 0 || j != con.ManoActual) return;
  if (Escribe(f, ManoActual, Tercios(f)) && columna(145) != 0 && columna(213) == j)
    ContinuaPieza(Redacciones, f, Ahorcado, 0, {{"tapado", NombrePalo(juego, tapado)}});
}

}  // namespace

bool EscribeConclusionCierre(const FraseConclusion& f) {
  switch (f.codigo) {
    case 690:
      EscribeCierreElegido(f);
      return true;
    case 691:
      EscribeCierreRechazado(f);
      return true;
    case 692:
      Escribe(f, Texto, Tercios(f), {{"otra", TextoFicha(PaloOpcion(f.juego, f.otraOpcion, 1),
                                                         PaloOpcion(f.juego, f.otraOpcion, 2))}});
      return true;
    default:
      return false;
  }
}

}  // namespace quirvano
