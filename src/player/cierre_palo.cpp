/*
 * Scores the option in row OpcionActual whose face-up suit may close. Above level 70, a player
 * holding his face double as one of two tiles, with five of the suit on the table, gets 950 in
 * column 187 and stops there. Otherwise the option's tile and, unless already played, the face
 * double are taken as played. EstimaTantosCierre then counts the blocked hand, and its sign and
 * size, the double's sure holder and the both-ends flags fill the other columns. Each path ends
 * with a tutor remark.
 */
#include "player/cierre_palo.h"

#include <cstdlib>

#include "engine/fichas.h"
#include "player/lecturas.h"
#include "player/prevision_cierre.h"
#include "tutor/despacho.h"

namespace quirvano {

namespace {
constexpr int ColSalidaSegura = 187, ColCierre = 190, ColDiferencia = 191, ColDuenoDoble = 192;
constexpr int ColAmbosCerrados = 195, ColCierraAmbos = 204, ColDoblesCerrados = 206;
}  // namespace

void ReglasCierrePalo(Juego& juego) {
  auto& con = juego.con;
  const auto& p = juego.partida;
  const int16_t j = JugadorDelTurno(juego);
  const int16_t t = con.PaloTapado, c = con.PaloDeCara;
  if (j == 0 || !EsPalo(t) || !EsPalo(c)) return;
  auto& v = con.ValoracionOpciones[con.OpcionActual];
  const bool tieneDobleC = BuscaJugadorConFicha(juego, c) == j;

  // After this play his own double is the only tile of the suit still out,
  // and his last: nobody else can play on that end.
  if (CuentaEnMesa(con, c) == 5 && tieneDobleC && p.FichasEnMano[j] == 2 && !con.CierraAmbos &&
      juego.cfg.NivelJugador[j] > 70) {
    v[ColSalidaSegura] = 950;
    v[ColDuenoDoble] = j;
    DespachaComentario(juego, 487);
    return;
  }

  // Cleared first so that only this option's tiles count as played in the estimate.
  con.FichasSupuestas.fill(0);
  con.FichasSupuestas[HallaNumeroFicha(t, c)] = Cierto;
  const int dobleC = HallaNumeroFicha(c);
  if (!con.DobleDeCaraJugado) con.FichasSupuestas[dobleC] = Cierto;
  EstimaTantosCierre(juego, con.OpcionActual);
  const int16_t companero = CompaneroDe(juego, j);
  // A partner whose single tile is surely the face double turns the block in the side's favour.
  if (juego.cfg.ModoJuego == 1 && EsJugador(companero) && p.FichasEnMano[companero] == 1 &&
      con.AtribucionFicha[companero][dobleC] == 3)
    con.CierreFavorable = Cierto;
  // E.g. a difference of -7 gives 940, stored negative unless the block favours the side.
  const int valor = 800 + 20 * std::abs(con.DiferenciaTantos);
  v[ColCierre] = static_cast<int16_t>(con.CierreFavorable ? valor : -valor);
  v[ColDiferencia] = con.DiferenciaTantos;
  if (!con.DobleDeCaraJugado) {
    v[ColDuenoDoble] = -1;
    for (int16_t s = 1; s <= 4; ++s)
      if (con.AtribucionFicha[s][dobleC] == 3) {
        v[ColDuenoDoble] = s;
        break;
      }
  }
  if (con.CierraAmbos) {
    v[ColCierraAmbos] = 1;
    if (con.DobleTapadoJugado && con.DobleDeCaraJugado) v[ColDoblesCerrados] = 1;
    if (tieneDobleC && p.FichasEnMano[j] == 2) {
      v[ColAmbosCerrados] = 950;
      v[ColDoblesCerrados] = con.DobleTapadoJugado ? 2 : 3;
    }
    if (tieneDobleC && BuscaJugadorConFicha(juego, t) == j && p.FichasEnMano[j] == 3) {
      v[ColAmbosCerrados] = -950;
      v[ColDoblesCerrados] = 4;
    }
  }
  DespachaComentario(juego, 490);
}

}  // namespace quirvano
