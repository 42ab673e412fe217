/*
 * Scores the option in row OpcionActual on doubles and suit counts. It covers a covered double
 * left hanged, the player's last tile of the face suit, and a double played when four or five of
 * its suit are on the table. It also covers the player's own face double and a loose firm tile.
 * Each rule is gated by the seat's level, and most send a tutor remark naming the seat concerned.
 * Where a value depends on leading, a seat other than ManoPareja gets nine tenths or less.
 */
#include "player/dobles_y_cuentas.h"

#include <array>

#include "engine/fichas.h"
#include "player/lecturas.h"
#include "player/poseedor.h"
#include "player/terminos_comunes.h"
#include "tutor/despacho.h"

namespace quirvano {

namespace {

// E.g. 550 gives 4950 / 10 = 495.
int16_t NueveDecimos(int valor) { return static_cast<int16_t>(RedondeaCociente(valor * 9, 10)); }

// Rule 13: the option leaves the double of the covered suit hanged.
void DobleAhorcado(Juego& juego, FilaValoracion& v, int16_t j, int nivel) {
  auto& con = juego.con;
  const auto& enMano = juego.partida.FichasEnMano;
  const int16_t doble = HallaNumeroFicha(con.PaloTapado);
  NombraPoseedor(juego, doble);
  const int16_t poseedor = con.PoseedorFicha;
  // Column 213 keeps the holder NombraPoseedor found, 0 when no seat surely holds it.
  v[213] = poseedor;
  // In Individual, rivals score by their rank in OrdenRivales: 200, 150, 100.
  if (juego.cfg.ModoJuego != 1) {
    const auto& r = con.OrdenRivales;
    if (poseedor == j) v[145] = -400;
    else if (poseedor != 0 && poseedor == r[1]) v[146] = 200;
    else if (poseedor != 0 && poseedor == r[2]) v[146] = 150;
    else if (poseedor != 0 && poseedor == r[3]) v[146] = 100;
    return;
  }
  const int16_t companero = CompaneroDe(juego, j);
  if (poseedor == j) {
    v[145] = -400;
    DespachaComentario(juego, 445);
  } else if (poseedor == companero) {
    v[145] = -200;
    // A holder whose last tile is this double adds 600 at high levels, negative for the partner.
    if (enMano[companero] == 1 && nivel > 80) v[147] = -600;
    DespachaComentario(juego, 446, companero);
  } else if (poseedor != 0 && poseedor == con.ManoContraria) {
    v[146] = 200;
    if (enMano[poseedor] == 1 && nivel > 80) v[147] = 600;
    DespachaComentario(juego, 446, poseedor);
  } else if (poseedor != 0 && poseedor == con.ApoyoContraria) {
    v[146] = 100;
    if (enMano[poseedor] == 1 && nivel > 90) v[147] = 600;
    DespachaComentario(juego, 446, poseedor);
  } else if (poseedor == 0) {
    // With no sure holder, 150 only when both opponents may hold it and neither own seat may.
    const auto& a = con.AtribucionFicha;
    if (EsJugador(con.ManoContraria) && EsJugador(con.ApoyoContraria) && a[con.ManoContraria][doble] == 2 &&
        a[con.ApoyoContraria][doble] == 2 && a[j][doble] < 2 && a[companero][doble] < 2)
      v[146] = 150;
    DespachaComentario(juego, 446, 0);
  }
}

// Rule 14: the option is the player's last tile of the suit it puts up, and
// one seat may surely hold all the rest of that suit.
void UltimaDelPalo(Juego& juego, FilaValoracion& v, int16_t j) {
  const auto& con = juego.con;
  const int c = con.PaloDeCara;
  const bool parejas = juego.cfg.ModoJuego == 1;
  const int16_t companero = CompaneroDe(juego, j);
  const int propia = HallaNumeroFicha(con.PaloTapado, con.PaloDeCara);
  std::array<int, 5> cuenta{};
  int16_t poseedorDoble = 0;
  int fuera = 0;
  // Counts, per seat, the sure tiles of the face suit still out besides the option's, keeping the
  // double's sure holder apart. fuera counts the non-doubles the partner cannot hold, or every
  // non-double in Individual.
  for (int t = 1; t <= 28; ++t) {
    const int a = HallaPaloMayor(static_cast<int16_t>(t)), b = HallaPaloMenor(static_cast<int16_t>(t));
    if ((a != c && b != c) || t == propia || con.FichaEnMesa[t] != 0) continue;
    const bool doble = a == b;
    for (int s = 1; s <= 4; ++s) {
      if (con.AtribucionFicha[s][t] != 3) continue;
      if (doble) poseedorDoble = static_cast<int16_t>(s);
      else ++cuenta[s];
    }
    if (!doble && (!parejas || con.AtribucionFicha[companero][t] == 0)) ++fuera;
  }
  // E.g. three tiles of the suit on the table and a known holder of the double give 2.
  const int resto = (poseedorDoble != 0 ? 5 : 6) - con.PaloEnMesa[c];
  if (resto <= 1) return;
  for (int s = 1; s <= 4; ++s) {
    if (cuenta[s] != resto) continue;
    // Only the first seat holding all of them scores: 150 for the partner, -150 otherwise.
    v[150] = (parejas && s == companero) ? 150 : -150;
    DespachaComentario(juego, 450, static_cast<int16_t>(s), static_cast<int16_t>(resto), poseedorDoble);
    break;
  }
  if (v[150] == 0 && fuera == resto) {
    v[151] = -120;
    const bool rival = poseedorDoble != 0 && (poseedorDoble == con.JugadorSiguiente ||
                                              poseedorDoble == con.CompaneroSiguiente);
    DespachaComentario(juego, 451, 0, static_cast<int16_t>(fuera), rival ? Cierto : Falso);
  }
}

// Rule 17: the player keeps the double of the suit he puts up while its last
// mixed tile is elsewhere; the first seat that must answer on it.
void DobleDeCaraPropio(Juego& juego, FilaValoracion& v, int16_t j) {
  const auto& con = juego.con;
  const int c = con.PaloDeCara, o = con.PaloOtroExtremo;
  if (!EsPalo(c) || !EsPalo(o)) return;
  int16_t p = con.JugadorSiguiente;
  bool forzado = false;
  // Walks at most four seats from the next one, stopping at the player. A seat with FalloPalo set
  // for o but clear for c must answer on c, and one with it clear for o ends the walk.
  for (int vuelta = 0; vuelta < 4 && EsJugador(p) && p != j; ++vuelta) {
    const bool falloOtro = con.FalloPalo[p][o] != 0;
    if (falloOtro && con.FalloPalo[p][c] == 0) {
      forzado = true;
      break;
    }
    if (!falloOtro) break;
    HallaJugadorSiguiente(juego, p);
  }
  // Nothing is scored when the seat reached has at most one tile.
  if (!EsJugador(p) || juego.partida.FichasEnMano[p] <= 1) return;
  if (forzado) {
    v[163] = -400;
    DespachaComentario(juego, 463, p);
  } else {
    v[164] = -150;
    DespachaComentario(juego, 464);
  }
}

}  // namespace

void ReglasDoblesYCuentas(Juego& juego) {
  auto& con = juego.con;
  const auto& p = juego.partida;
  const int16_t j = JugadorDelTurno(juego);
  if (j == 0) return;
  auto& v = con.ValoracionOpciones[con.OpcionActual];
  const int nivel = juego.cfg.NivelJugador[j];
  const int caracter = juego.cfg.CaracterJugador[j];
  const bool lidera = j == con.ManoPareja;
  const int t = con.PaloTapado, o = con.PaloOtroExtremo;
  const int enMesa = CuentaEnMesa(con, t);
  const int enMano = FichasPaloJugador(con, j, t);
  const bool doble = con.EsMixta == 0;

  if (con.AhorcaDoble) DobleAhorcado(juego, v, j, nivel);
  if (FichasPaloJugador(con, j, con.PaloDeCara) == 1 && con.EsMixta && nivel > 85) UltimaDelPalo(juego, v, j);

  // A double option with four of its suit on the table and three of it in hand.
  if (doble && enMesa == 4 && enMano == 3 && nivel > 80) {
    v[156] = 600;
    DespachaComentario(juego, 456);
  }
  if (doble && enMesa == 4 && enMano == 2 && nivel > 75) {
    // Character 1 gives 600, 2 gives 550, any other 500.
    const int valor = caracter == 1 ? 600 : (caracter == 2 ? 550 : 500);
    v[157] = lidera ? static_cast<int16_t>(valor) : NueveDecimos(valor);
    DespachaComentario(juego, 457);
  }
  if (BuscaJugadorConFicha(juego, con.PaloDeCara) == j && nivel > 75 && con.DejaFirme &&
      !con.DejaFichaCierre)
    DobleDeCaraPropio(juego, v, j);
  if (doble && enMesa == 5 && enMano == 1 && nivel > 60) {
    const int valor = caracter == 1 ? 130 : (caracter == 2 ? 100 : 90);
    v[170] = lidera ? static_cast<int16_t>(valor) : NueveDecimos(valor);
    DespachaComentario(juego, 457);
  }
  if (doble && enMesa == 5 && enMano == 2 && nivel > 55) {
    v[172] = -200;
    if (p.FichasEnMano[j] > 2 && con.NumOpciones > 2) DespachaComentario(juego, 470);
    // When the player holds the tile joining both ends, column 214 marks the other end's suit at
    // six on the table, or five with its double off it.
    if (BuscaJugadorConFicha(juego, p.Extremos[1], p.Extremos[2]) == j) {
      const int m = CuentaEnMesa(con, o);
      if (m == 6 || (m == 5 && !DobleEnMesa(con, o))) v[214] = 1;
      if (p.FichasEnMano[j] == 2 && m < 6) DespachaComentario(juego, 471);
    }
  }
  // A loose firm tile costs the side's leader -150 and any other seat -40.
  if (con.SueltaFirme && nivel > 50) v[175] = lidera ? -150 : -40;
}

}  // namespace quirvano
