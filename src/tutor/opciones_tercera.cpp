// Remarks on the answer to the partner's opening: cutting or keeping his
// suits, a double that stops the squaring, squaring to his suit, and whether
// the opener could come back to his opening suits on the end opened.

#include <string>

#include "engine/fichas.h"
#include "player/terminos_comunes.h"
#include "tutor/escritores_opciones.h"

namespace quirvano {

namespace {

enum : int16_t {
  Texto = 0,
  SinMixtas,     // 340 with no mixed tile that helps the partner
  UnaMixta,      // 340 with one
  VariasMixtas,  // 340 with more
  DobleSalida,   // 346's continuation when the opener may hold the double
  AmbosAbiertos, // 350 when both ends are the opener's
  Igualar,       // 356 squaring wording
  Repetir,       // 356 repeating wording
  Tienes,        // 357 reason: the player holds the tile
  Puesta,        // 357 reason: the tile is on the table
};

constexpr Redaccion Redacciones[] = {
    // By the face-up pip 0-1 / 2-4 / 5-6.
    {340, SinMixtas, 0, "Jugando esta doble impides que se pueda igualar a {nombreOtro}, el palo de salida de tu compañero."},
    {340, SinMixtas, 1, "Jugándola impides a tu compañero igualar a {nombreOtro}, su palo de salida."},
    {340, SinMixtas, 2, "Una ficha doble dificulta que igualéis a {nombreOtro}, el palo al que salió tu compañero."},
    // By the face-up pip 0-2 / 3-4 / 5-6.
    {340, UnaMixta, 0, "Teniendo una ficha mixta con la que tu compañero tendría opciones de igualar la mano a {nombreOtro}, no deberías jugar esta doble."},
    {340, UnaMixta, 1, "Como tienes una ficha mixta que daría a tu compañero la posibilidad de igualar la cadena a su palo de salida, no deberías doblarte a {nombreTapado}."},
    {340, UnaMixta, 2, "Tienes una ficha mixta que daría entrada a tu compañero para igualar a {nombreOtro}, su palo de salida, por tanto, no deberías doblarte a {nombreTapado}."},
    {340, VariasMixtas, 0, "Teniendo {cuantas} fichas mixtas con las que tu compañero tendría opciones de igualar la cadena a {nombreOtro}, no deberías jugar esta ficha doble."},
    {340, VariasMixtas, 1, "Como tienes {cuantas} fichas mixtas que servirían para que tu compañero pudiera igualar la mano a su palo de salida, no deberías doblarte a {nombreTapado}."},
    {340, VariasMixtas, 2, "Tienes {cuantas} fichas mixtas que darían entrada a tu compañero para igualar a {nombreOtro}, su palo de salida, por tanto, no deberías doblarte a {nombreTapado}."},

    // By Azar 0-32 / 33-65 / 66-99; the continuation's middle band carries on
    // the sentence, the others start a new one.
    {346, Texto, 0, "Jugando esta ficha mixta igualas la cadena al palo de salida de tu compañero (a {nombreOtro})."},
    {346, Texto, 1, "Esta ficha iguala la mano al palo de salida de tu compañero (a {nombreOtro})."},
    {346, Texto, 2, "Esta ficha permite cuadrar el juego a {nombreOtro}, el palo de salida de tu compañero."},
    {346, DobleSalida, 0, " Además podría dar salida al doble si lo tuviera."},
    {346, DobleSalida, 1, ", que podría doblarse si tuviera {elDobleOtro}."},
    {346, DobleSalida, 2, " Si tuviera {elDobleOtro}, podría doblarse."},

    // By the face-up pip 0-1 / 2-3 / 4-6.
    {350, AmbosAbiertos, 0, "Con esta doble dejarías abiertos los dos palos de salida de tu compañero."},
    {350, AmbosAbiertos, 1, "Jugando esta ficha dejas abiertos ambos palos de salida de tu compañero."},
    {350, AmbosAbiertos, 2, "Doblándote a {nombreCara} quedan abiertos los dos palos de la salida de tu compañero."},
    // By the face-up pip 0-1 / 2-4 / 5-6.
    {350, Texto, 0, "Con esta doble dejas abierto uno de los dos palos de salida de tu compañero."},
    {350, Texto, 1, "Jugando esta ficha dejarías abierto el palo de salida de tu compañero."},
    {350, Texto, 2, "Con esta doble seguiría estando abierto un palo de la salida de tu compañero."},

    // By the face-up pip.
    {354, Texto, 0, "Esta opción no es buena porque cortas la salida de tu compañero."},
    {354, Texto, 1, "Mala opción porque cortas la salida de tu compañero."},
    {354, Texto, 2, "Esta ficha taparía el palo de salida de tu compañero. No es una buena opción."},
    {354, Texto, 3, "Esta ficha corta la salida de tu compañero. Es una mala opción."},
    {354, Texto, 4, "Con esta ficha taparías la salida de tu compañero. No es una buena opción."},
    {354, Texto, 5, "Esta opción no es buena porque le tapas la salida a tu compañero."},
    {354, Texto, 6, "Esta es una mala opción porque taparías el palo de salida de tu compañero."},

    // By the face-up pip.
    {356, Igualar, 0, "Permitiría que {quien} pudiera igualar el juego {palos}, {salida}{siTuviera}."},
    {356, Igualar, 1, "{QuienMayuscula} tendría opción de igualar el juego {palos}, {salida}{siTuviera}."},
    {356, Igualar, 2, "{QuienMayuscula} tiene posibilidades de igualar la mano {palos}, {salida}{siTuviera}."},
    {356, Igualar, 3, "Deja abierta la posibilidad de que {quien} pudiera igualar la cadena a {salida}{siTuviera}."},
    {356, Igualar, 4, "{QuienMayuscula} tendría la opción de igualar el juego a {salida}, {palos}."},
    {356, Igualar, 5, "{QuienMayuscula} podría igualar la mano {palos}, {salida}{siTuviera}."},
    {356, Igualar, 6, "Permitiría a {quien} igualar la mano {palos}, {salida}{siTuviera}."},
    {356, Repetir, 0, "Permitiría que {quien} pudiera repetir el juego {palos}, {salida}{siTuviera}."},
    {356, Repetir, 1, "{QuienMayuscula} tendría opción de abrir el juego nuevamente {palos}, {salida}{siTuviera}."},
    {356, Repetir, 2, "{QuienMayuscula} tiene posibilidades de repetir el juego {palos}, {salida}{siTuviera}."},
    {356, Repetir, 3, "Deja abierta la posibilidad de que {quien} pudiera repetir {salida}{siTuviera}."},
    {356, Repetir, 4, "{QuienMayuscula} tendría la opción de abrir nuevamente el juego a {salida} ({palos})."},
    {356, Repetir, 5, "{QuienMayuscula} podría abrir otra vez el juego {palos}, {salida}{siTuviera}."},
    {356, Repetir, 6, "Permitiría a {quien} abrir nuevamente el juego {palos}, {salida}{siTuviera}."},

    // By the face-up pip.
    {357, Texto, 0, "{QuienMayuscula} no podría jugar nuevamente por este lado {suPalo} de salida."},
    {357, Texto, 1, "No das opción a que {quien} pueda repetir {suPalo} de salida por este lado."},
    {357, Texto, 2, "{QuienMayuscula} no tendría opción de abrir de nuevo {suPalo} de salida por este lado."},
    {357, Texto, 3, "Impediría a {quien} abrir nuevamente {suPalo} de salida por esta rama."},
    {357, Texto, 4, "{QuienMayuscula} no podría repetir {suPalo} de salida por esta rama."},
    {357, Texto, 5, "Impides con esta ficha que {quien} pueda repetir {suPalo} de salida."},
    {357, Texto, 6, "Con esta ficha impides que {quien} tenga opción de repetir {suPalo} de salida."},
    // After a double opening, by Azar 0-32 / 33-65 / 66-99.
    {357, Tienes, 0, " porque eres tú quien tienes el {fichaRazon}."},
    {357, Tienes, 1, " porque tú tienes el {fichaRazon}."},
    {357, Tienes, 2, " ya que el {fichaRazon} lo tienes tú."},
    {357, Puesta, 0, " porque ya se ha jugado el {fichaRazon}."},
    {357, Puesta, 1, " ya que el {fichaRazon} está jugado."},
    {357, Puesta, 2, " porque ya está puesto el {fichaRazon}."},

    // By the face-up pip 0-1 / 2-4 / 5-6.
    {359, Texto, 0, "Como tienes {tengo} podrías hacerle daño con este palo fuerte a tu compañero en su segunda jugada."},
    {359, Texto, 1, "Tienes {tengo} y podrías hacer pasar con este palo fuerte a tu compañero en su siguiente turno."},
    {359, Texto, 2, "El palo que abre esta ficha podría hacerle daño a tu compañero porque tienes {tengo}."},
};

std::optional<std::string_view> Busca(int codigo, int pieza, int banda) {
  return BuscaRedaccion(Redacciones, codigo, pieza, banda);
}

std::string Mayuscula(std::string texto) {
  if (!texto.empty() && texto[0] >= 'a' && texto[0] <= 'z') texto[0] = static_cast<char>(texto[0] - 'a' + 'A');
  return texto;
}

void Escribe340(const FraseOpcion& f) {
  // Column 230 is read as the count of mixed tiles. A count of 0, 1 or more chooses the piece, and
  // from two up the count is spelled out in {cuantas}.
  const int k = f.Columna(230);
  const int cara = f.PaloDeCara();
  // The no-mixed wordings band at 2 and 5, giving 0-1 / 2-4 / 5-6, while the mixed ones band at 3
  // and 5, giving 0-2 / 3-4 / 5-6. For example, a face-up 3 with two mixed tiles takes
  // VariasMixtas band 1.
  if (k == 0)
    f.Escribe(Busca(340, SinMixtas, BandaPalo(cara, {2, 5})));
  else if (k == 1)
    f.Escribe(Busca(340, UnaMixta, BandaPalo(cara, {3, 5})));
  else
    f.Escribe(Busca(340, VariasMixtas, BandaPalo(cara, {3, 5})), {{"cuantas", NombreNumero(f.juego, k)}});
}

void Escribe346(const FraseOpcion& f) {
  const int banda = Banda(f.Azar(), {33, 66});
  f.Escribe(Busca(346, Texto, banda));
  if (f.Columna(47) == 0) return;
  const int otro = f.PaloOtroExtremo();
  Valor elDobleOtro;
  if (const Valor numero = NombreNumero(f.juego, otro)) elDobleOtro = *Genero(otro, "la ", "el ") + *numero + " doble";
  const Relleno doble = {{"elDobleOtro", elDobleOtro}};
  if (banda == 1)
    f.Continua(Busca(346, DobleSalida, banda), doble);
  else
    f.Escribe(Busca(346, DobleSalida, banda), doble);
}

void Escribe350(const FraseOpcion& f) {
  const auto& con = f.juego.con;
  const int otro = con.OtroExtremo;
  const bool ambos = (otro == 1 || otro == 2) && con.AbridorExtremo[otro] == f.juego.partida.JugadorSalida;
  const int cara = f.PaloDeCara();
  if (ambos)
    f.Escribe(Busca(350, AmbosAbiertos, BandaPalo(cara, {2, 4})));
  else
    f.Escribe(Busca(350, Texto, BandaPalo(cara, {2, 5})));
}

// {quien} and {QuienMayuscula} of 356 and 357.
Relleno Quien(bool companero) {
  const std::string quien = companero ? "tu compañero" : "el jugador que salió";
  return {{"quien", quien}, {"QuienMayuscula", Mayuscula(quien)}};
}

void Escribe356(const FraseOpcion& f) {
  const Jugada* salida = f.Salida();
  if (salida == nullptr) return;
  const auto& senalados = f.juego.con.PalosSenalados;
  Relleno valores = Quien(f.a1 == f.Companero());
  const bool uno = senalados[1] == SinPalo || senalados[2] == SinPalo;
  const int s = senalados[1] == SinPalo ? senalados[2] : senalados[1];
  Valor palos;
  std::string deSalida;
  Valor siTuviera = std::string();
  if (uno) {
    if (const Valor nombre = NombrePalo(f.juego, s)) palos = "a " + *nombre;
    deSalida = "uno de sus palos de salida";
    const Valor ficha = TextoFicha(f.PaloDeCara(), s);
    siTuviera = ficha ? Valor{", si tuviera el " + *ficha} : std::nullopt;
  } else {
    const Valor p1 = NombrePalo(f.juego, (*salida)[4]), p2 = NombrePalo(f.juego, (*salida)[5]);
    if (p1 && p2) palos = "a " + *p1 + " y a " + *p2;
    deSalida = "sus palos de salida";
  }
  if ((*salida)[19] != 0) deSalida = "su palo de salida";
  valores.push_back({"palos", palos});
  valores.push_back({"salida", deSalida});
  valores.push_back({"siTuviera", siTuviera});
  const bool iguala = uno && s == f.PaloOtroExtremo();
  f.Escribe(Busca(356, iguala ? Igualar : Repetir, f.PaloDeCara()), valores);
}

void Escribe357(const FraseOpcion& f) {
  Juego& juego = f.juego;
  const Jugada* salida = f.Salida();
  if (salida == nullptr) return;
  const bool salidaDoble = (*salida)[19] != 0;
  Relleno valores = Quien(juego.partida.JugadorSalida == f.Companero());
  valores.push_back({"suPalo", std::string(salidaDoble ? "su palo" : "ninguno de sus palos")});
  f.Escribe(Busca(357, Texto, f.PaloDeCara()), valores);

  const int16_t cara = f.PaloDeCara();
  const int16_t j = f.Turno();
  const auto laTiene = [&](int16_t pip) { return CompruebaEntradaFicha(juego, j, pip) != 0; };
  const auto enMesa = [&](int16_t pip) {
    const int16_t ficha = HallaNumeroFicha(cara, pip);
    return ficha != 0 && juego.con.FichaEnMesa[static_cast<std::size_t>(ficha)] != 0;
  };
  if (salidaDoble) {
    const int16_t pip = (*salida)[4];
    const Relleno razon = {{"fichaRazon", TextoFicha(cara, pip)}};
    const int banda = Banda(f.Azar(), {33, 66});
    if (laTiene(pip))
      f.Continua(Busca(357, Tienes, banda), razon);
    else if (enMesa(pip) && cara != pip)
      f.Continua(Busca(357, Puesta, banda), razon);
    return;
  }
  const int16_t pips[2] = {(*salida)[4], (*salida)[5]};
  std::string r;
  for (int16_t pip : pips) {
    if (!laTiene(pip)) continue;
    const Valor ficha = TextoFicha(cara, pip);
    if (!ficha) continue;
    r += (r.empty() ? " porque tú tienes el " : " y el ") + *ficha;
  }
  bool primera = true;
  for (int16_t pip : pips) {
    if (!enMesa(pip)) continue;
    const Valor ficha = TextoFicha(cara, pip);
    if (!ficha) continue;
    if (primera)
      r += std::string(r.empty() ? " porque" : " y") + " ya está puesto el " + *ficha;
    else
      r += " y el " + *ficha;
    primera = false;
  }
  if (!r.empty()) f.Continua(r + ".");
}

void Escribe359(const FraseOpcion& f) {
  const int c = f.FichasDePalo(f.Turno(), f.PaloDeCara());
  Valor tengo;
  if (f.nombreCara) tengo = std::to_string(c) + " " + *f.nombreCara;
  f.Escribe(Busca(359, Texto, BandaPalo(f.PaloDeCara(), {2, 5})), {{"tengo", tengo}});
}

}  // namespace

bool EscribeTerceraJugada(const FraseOpcion& f) {
  switch (f.codigo) {
    case 340: Escribe340(f); return true;
    case 346: Escribe346(f); return true;
    case 350: Escribe350(f); return true;
    case 354: f.Escribe(Busca(354, Texto, f.PaloDeCara())); return true;
    case 356: Escribe356(f); return true;
    case 357: Escribe357(f); return true;
    case 359: Escribe359(f); return true;
    default: return false;
  }
}

}  // namespace quirvano
