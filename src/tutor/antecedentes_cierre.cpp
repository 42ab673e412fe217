// The remarks on later plays about closing the hand: the play that closes
// it, the double key it lets in, the closing it passed up on the other end,
// and the closings it leaves open on either end.

#include <array>
#include <string>
#include <string_view>

#include "engine/fichas.h"
#include "player/poseedor.h"
#include "tutor/antecedentes_tardios.h"
#include "tutor/escritores_antecedentes.h"

namespace quirvano {

namespace {

using namespace tardias;
using Tabla3 = std::array<std::string_view, 3>;

// Code 290 for a double key, by the covered pip: 0-1, 2-3, 4-6.
constexpr Tabla3 CierraConLlave = {
    "{Subject} ha jugado una llave doble que cierra esta mano por cualquiera de los dos lados por donde la coloque, si bien está pendiente de poner {pending double}.",
    "La ficha que ha colocado {subject} es una llave doble, lo que significa que cierra la mano por los dos lados de la cadena, aunque falta por jugar {pending double}.",
    "{Subject} coloca una llave doble, que cierra la mano independientemente del extremo de la cadena por donde la juegue, aunque todavía está por jugar {pending double}.",
};

// Code 290 otherwise.
constexpr Tabla3 Cierra = {
    "{Subject} ha jugado la ficha que cierra esta mano a {face-up suit}, aunque aún está pendiente de colocar {pending double}.",
    "La ficha que ha colocado {subject} cierra la mano a {face-up suit}, si bien todavía falta por jugar {pending double}.",
    "{Subject} coloca la ficha que cierra la mano a {face-up suit}, sin embargo, falta por jugar todavía {pending double}.",
};

constexpr std::string_view TieneElDoble = " que tiene {double holder}.";
constexpr std::string_view GanaConElDoble = " y, además, va a ganar la mano porque es su última ficha.";

// Code 210, by Azar: 0-32, 33-65, 66-99.
constexpr Tabla3 DaLlave = {
    "Con esta ficha da entrada a una llave doble, que va a obligar a {holder} a cerrar el juego por los dos lados de la cadena.",
    "Facilita la entrada de una doble llave que obliga a que, independientemente del extremo de la cadena donde la coloque, {holder} cierre el juego.",
    "Esta ficha da la entrada a una llave doble, la cual hace que {holder} cierre la mano por ambos extremos de la cadena.",
};

constexpr std::string_view LlaveConLa = " con la {face-up pip}/{other-end pip}.";
constexpr std::string_view GanaConLaLlave = ", ganando además esta mano porque esa es su última ficha.";

// Code 292, by the face-up pip: 0-1, 2-3, 4-5, 6.
constexpr std::array<std::string_view, 4> CerrabaPorElOtroLado = {
    "{Subject} ha jugado una ficha que habría cerrado la mano a {covered suit} si la hubiera colocado por el otro lado. Parece que no tenía confianza en ganar ese cierre, por lo que intuímos que suman bastantes tantos entre los dos compañeros.",
    "La ficha que ha colocado {subject} podría haber cerrado la mano a {covered suit} de haberla jugado por el otro lado de la cadena, por lo que debemos pensar que tienen muchos tantos entre él y su compañero y no confía en el resultado del cierre.",
    "{Subject} coloca una ficha que, de haberla jugado por el otro extremo de la cadena, habría cerrado la mano a {covered suit}, por lo que debemos pensar que no tenía mucha seguridad de ganar el cierre.",
    "Si {subject} hubiera jugado esta ficha por el otro extremo de la cadena, habría cerrado a {covered suit} esta mano, por lo que podemos pensar que tienen muchos tantos entre los dos compañeros y no confía en ganar el cierre.",
};

// Code 280 after a double, by Azar: 0-32, 33-65, 66-99.
constexpr Tabla3 CierreEsteLadoDoble = {
    "Continuando por este lado de la cadena, por donde se ha doblado a {face-up suit}, {holder}{may} cerrar a {other-end suit}.",
    "Continuando el juego por el palo de {face-up suit} que {subject} ha dejado abierto con su doble, {holder}{may} cerrar la mano a {other-end suit}.",
    "Por este extremo de la cadena en el que {subject} ha dejado abierto el palo de {face-up suit}, {holder}{may} cerrar la mano a {other-end suit}.",
};

// Code 280 after a mixed tile.
constexpr Tabla3 CierreEsteLado = {
    "Continuando por este lado de la cadena, donde ha abierto el palo de {face-up suit}, {holder}{may} cerrar a {other-end suit}.",
    "Continuando el juego por el palo de {face-up suit} que {subject} ha puesto de cara, {holder}{may} cerrar la mano a {other-end suit}.",
    "Por este extremo de la cadena en el que {subject} ha abierto el palo de {face-up suit}, {holder}{may} cerrar la mano a {other-end suit}.",
};

constexpr std::string_view ConElEsteLado = " con el {face-up pip}/{other-end pip}.";

// Code 281, by Azar: 0-32, 33-65, 66-99.
constexpr Tabla3 CierreLadoOpuesto = {
    "Continuando el palo de {other-end suit} por el otro lado de la cadena, {holder}{can} cerrar a {face-up suit}.",
    "Continuando el juego por el palo de {other-end suit} del extremo opuesto de la cadena, {holder}{can} cerrar la mano a {face-up suit}.",
    "Por el extremo opuesto de la cadena, {holder}{can} cerrar la mano a {face-up suit}.",
};

// Laid on the other end, the tile shows that end's pip first.
constexpr std::string_view ConElLadoOpuesto = " con el {other-end pip}/{face-up pip}.";

// The pips of the tile that joins the face-up pip to the other end's one.
Relleno PipsDeLaLlave(const FraseAntecedente& f) {
  return {{"face-up pip", Digito(f.PaloDeCara())}, {"other-end pip", Digito(f.Campo(CampoOtroExtremo))}};
}

// The holder of the tile the remark names; a remark about nobody is left out.
Valor Poseedor(const FraseAntecedente& f, int16_t ficha) {
  NombraPoseedor(f.juego, ficha, JugadorDe(f));
  if (!HayPoseedor(f.juego)) return std::nullopt;
  return f.juego.analisis.TextoPoseedor;
}

void Escribe290(const FraseAntecedente& f) {
  const int16_t cara = f.PaloDeCara();
  const Valor doble = NombreNumero(f.juego, cara);
  const Valor pendiente =
      doble ? Valor{(cara == 0 ? "la " : "el ") + *doble + " doble"} : std::nullopt;
  const auto fila = PorPip(f.PaloTapado(), {2, 4});
  const auto& tabla = f.Campo(CampoLlaveDoble) != 0 ? CierraConLlave : Cierra;
  if (!EscribeFila(f, tabla, fila, {{"pending double", pendiente}})) return;

  const int16_t asiento = EsPip(cara) ? BuscaJugadorConFicha(f.juego, cara) : 0;
  if (!SeguroQueTiene(f.juego, asiento, HallaNumeroFicha(cara))) return;
  const Valor quien = asiento == JugadorDe(f) ? Valor{"él mismo"} : NombreDe(f.juego, asiento);
  if (!Prolonga(f, TieneElDoble, {{"double holder", quien}})) return;
  if (f.juego.partida.FichasEnMano[static_cast<std::size_t>(asiento)] <= 1) Prolonga(f, GanaConElDoble);
}

// Tiles still in the seat's hand, from the deal of a partnership hand and
// the tiles he laid up to the narrated play.
int FichasQueLeQuedan(const FraseAntecedente& f, int16_t asiento) {
  int quedan = 7;
  for (int k = 1; k <= f.juego.partida.IndiceJugada; ++k) {
    const Jugada* r = RegistroJugada(f.juego.partida, k);
    if (r != nullptr && (*r)[6] != 9 && (*r)[0] == asiento) --quedan;
  }
  return quedan;
}

void Escribe210(const FraseAntecedente& f) {
  const int16_t otro = f.Campo(CampoOtroExtremo);
  const Valor quien = Poseedor(f, HallaNumeroFicha(otro, f.PaloDeCara()));
  if (!EscribeFila(f, DaLlave, Banda(f.Azar(), {33, 66}), {{"holder", quien}})) return;
  const auto& con = f.juego.con;
  // Three possible holders are named by the tile itself.
  if (con.NumPosiblesPoseedores == 3) return;
  if (!Prolonga(f, LlaveConLa, PipsDeLaLlave(f))) return;
  int16_t siguiente = JugadorDe(f);
  HallaJugadorSiguiente(f.juego, siguiente);
  const bool doblesFuera = DobleEnMesa(con, otro) && DobleEnMesa(con, f.PaloDeCara());
  if ((doblesFuera || siguiente == con.PoseedorFicha) && con.NumPosiblesPoseedores == 0 &&
      FichasQueLeQuedan(f, con.PoseedorFicha) <= 1)
    Prolonga(f, GanaConLaLlave);
}

// Codes 280 and 281: who may close with the tile of the face-up pip and the
// other end's pip, and the verb in the number of his names.
void EscribeCierrePosible(const FraseAntecedente& f, const Tabla3& tabla, std::string_view verbo,
                          std::string_view singular, std::string_view plural,
                          std::string_view conLaFicha) {
  const Valor quien = Poseedor(f, HallaNumeroFicha(f.PaloDeCara(), f.Campo(CampoOtroExtremo)));
  const int posibles = f.juego.con.NumPosiblesPoseedores;
  const Relleno propios = {{"holder", quien},
                           {verbo, std::string(posibles == 2 ? plural : singular)}};
  if (!EscribeFila(f, tabla, Banda(f.Azar(), {33, 66}), propios)) return;
  if (posibles != 3) Prolonga(f, conLaFicha, PipsDeLaLlave(f));
}

}  // namespace

bool EscribeCierres(const FraseAntecedente& f) {
  switch (f.codigo) {
    case 290: Escribe290(f); return true;
    case 210: Escribe210(f); return true;
    case 292: EscribeFila(f, CerrabaPorElOtroLado, PorPip(f.PaloDeCara(), {2, 4, 6})); return true;
    case 280:
      EscribeCierrePosible(f, f.Campo(CampoDoble) != 0 ? CierreEsteLadoDoble : CierreEsteLado,
                           "may", " podría", " podrían", ConElEsteLado);
      return true;
    case 281:
      EscribeCierrePosible(f, CierreLadoOpuesto, "can", " puede", " pueden", ConElLadoOpuesto);
      return true;
    default: return false;
  }
}

}  // namespace quirvano
