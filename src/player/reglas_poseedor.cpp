/*
 * Scores the option in row OpcionActual by who holds the firm tile and by which side's leader
 * fails the suits the option leaves. It runs only above level 75. PoseedorFirme calls
 * NombraPoseedor and reads PoseedorFicha and NumPosiblesPoseedores right after. The failing-suit
 * checks read columns 113, 218, 105 and 110 of the same row, so what those hold when this runs
 * decides whether the firm-tile rule runs and whether remark 425 is sent.
 */
#include "player/reglas_poseedor.h"

#include "player/lecturas.h"
#include "player/poseedor.h"
#include "tutor/despacho.h"

namespace quirvano {

namespace {

constexpr int ColPoseedorFirme = 123, ColFalloCara = 125, ColFalloAmbos = 126, ColFalloTapado = 128;
constexpr int ColLider = 212, ColDuenoFirme = 216;
// Columns of the row that this file reads but does not write.
constexpr int ColSale = 113, ColJugadorSale = 218, ColCuadraFallo = 105, ColPrevision = 110;

bool Falla(const Conocimiento& con, int jugador, int palo) {
  return EsJugador(jugador) && EsPalo(palo) && con.FalloPalo[jugador][palo] != 0;
}

int Seguras(const Conocimiento& con, int jugador, int palo) {
  return (EsJugador(jugador) && EsPalo(palo)) ? con.FichasSeguras[jugador][palo] : 0;
}

// Rule of the firm tile: the more it is in the hands of the side on turn's
// leader, the better; in the opponents' leader's hands, the worse.
void PoseedorFirme(Juego& juego, int16_t j, int16_t companero) {
  auto& con = juego.con;
  auto& v = con.ValoracionOpciones[con.OpcionActual];
  NombraPoseedor(juego, con.FichaFirme);
  const int16_t poseedor = con.PoseedorFicha;
  v[ColDuenoFirme] = poseedor;
  int16_t valor = 0;
  // In Parejas, own holding scores 80 as leader and 25 otherwise, and sends no remark. The partner
  // scores 80 as leader and 45 otherwise. The opposing leader gives -60 and his supporter -20.
  // Anyone else gives 0, with a remark only for 2 or 3 possible holders.
  if (juego.cfg.ModoJuego == 1) {
    bool comenta = true;
    if (poseedor == j) {
      valor = j == con.ManoPareja ? 80 : 25;
      comenta = false;
    } else if (poseedor != 0 && poseedor == companero) {
      valor = companero == con.ManoPareja ? 80 : 45;
    } else if (poseedor != 0 && poseedor == con.ManoContraria) {
      valor = -60;
    } else if (poseedor != 0 && poseedor == con.ApoyoContraria) {
      valor = -20;
    } else {
      comenta = con.NumPosiblesPoseedores == 2 || con.NumPosiblesPoseedores == 3;
    }
    v[ColPoseedorFirme] = valor;
    if (comenta) DespachaComentario(juego, 423);
    return;
  }
  // In Individual the value follows the rival order: -80, -60 and -40. No remark is sent.
  if (poseedor == j)
    valor = 80;
  else if (poseedor != 0 && poseedor == con.OrdenRivales[1])
    valor = -80;
  else if (poseedor != 0 && poseedor == con.OrdenRivales[2])
    valor = -60;
  else if (poseedor != 0 && poseedor == con.OrdenRivales[3])
    valor = -40;
  v[ColPoseedorFirme] = valor;
}

}  // namespace

void ReglasPoseedor(Juego& juego) {
  auto& con = juego.con;
  const int16_t j = JugadorDelTurno(juego);
  if (j == 0 || juego.cfg.NivelJugador[j] <= 75) return;
  auto& v = con.ValoracionOpciones[con.OpcionActual];
  const bool parejas = juego.cfg.ModoJuego == 1;
  const int16_t companero = CompaneroDe(juego, j);
  const int16_t c = con.PaloDeCara, t = con.PaloTapado, o = con.PaloOtroExtremo;
  const int16_t rival = parejas ? con.ManoContraria : con.OrdenRivales[1];

  // Runs only when column 113 shows nobody going out, the option keeps or leaves the firm tile,
  // and the closing tile is not left.
  if (v[ColSale] == 0 && (con.QuedaFirme || con.DejaFirme) && !con.DejaFichaCierre)
    PoseedorFirme(juego, j, companero);

  const bool companeroLidera = parejas && EsJugador(companero) && con.ManoPareja == companero;
  // The partner leads the side and fails the face-up suit, with no sure tile of the other end.
  // Scores -40 when he holds the hand and -20 otherwise.
  if (companeroLidera && Falla(con, companero, c) && !con.DominaPalo && Seguras(con, companero, o) == 0) {
    v[ColFalloCara] = con.ManoActual == companero ? -40 : -20;
    v[ColLider] = con.ManoPareja;
    // Remark 425 is withheld when 105 or 110 is set, or when 218 names the next player.
    if (v[ColCuadraFallo] == 0 && v[ColPrevision] == 0 && v[ColJugadorSale] != con.JugadorSiguiente)
      DespachaComentario(juego, 425);
  }

  const bool rivalLidera = EsJugador(rival) && rival == con.ManoActual;
  // The rival is ManoContraria in Parejas and the first rival otherwise, and he must hold the
  // hand. Column 212 and remark 426 are written even when neither fail column is set.
  if (rivalLidera && Falla(con, rival, c) && !con.DominaPalo) {
    if (Falla(con, rival, o))
      v[ColFalloAmbos] = rival == con.JugadorSiguiente ? 120 : 35;
    else if (Seguras(con, rival, o) == 0)
      v[ColFalloCara] = rival == con.JugadorSiguiente ? 70 : 25;
    v[ColLider] = rival;
    DespachaComentario(juego, 426);
  }

  // Both covered-suit cases can combine. Example: a partner leader's 60 less 90 for a next-seat
  // rival leaves -30.
  if (companeroLidera && con.EsMixta && Falla(con, companero, t)) v[ColFalloTapado] = 60;
  if (rivalLidera && Falla(con, rival, t) && con.EsMixta && !con.SueltaFirme)
    v[ColFalloTapado] = static_cast<int16_t>(v[ColFalloTapado] + (rival == con.JugadorSiguiente ? -90 : -30));
}

}  // namespace quirvano
