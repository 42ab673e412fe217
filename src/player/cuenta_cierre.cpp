#include "player/cuenta_cierre.h"

#include <cstdlib>

#include "engine/fichas.h"
#include "player/lecturas.h"
#include "player/prevision_cierre.h"
#include "tutor/despacho.h"

namespace quirvano {

namespace {

constexpr int ColCierreOtro = 180, ColCierreCara = 183;

// The walk after the option; when it predicts a blocked hand that nobody
// leaves by going out, the estimate scores it: `peso` per pip of difference,
// 170 more against. A partner down to the double that reopens the finished
// suit goes out on the block instead.
void CuentaSiCierra(Juego& juego, int16_t sigue, int16_t palo, int peso, int columna, int16_t codigo) {
  auto& con = juego.con;
  const PrevisionCierre prev = PreveCierre(juego, sigue);
  if (!prev.Cierra || prev.Sale) return;
  EstimaTantosCierre(juego, con.OpcionActual);
  const int16_t j = JugadorDelTurno(juego);
  const int16_t companero = CompaneroDe(juego, j);
  if (juego.cfg.ModoJuego == 1 && EsJugador(companero) && juego.partida.FichasEnMano[companero] == 1 &&
      con.AtribucionFicha[companero][HallaNumeroFicha(palo)] == 3)
    con.CierreFavorable = Cierto;
  const int valor = peso * std::abs(con.DiferenciaTantos) + (con.CierreFavorable ? 0 : 170);
  con.ValoracionOpciones[con.OpcionActual][columna] = static_cast<int16_t>(con.CierreFavorable ? valor : -valor);
  DespachaComentario(juego, codigo);
}

}  // namespace

void ReglasCuentaCierre(Juego& juego) {
  const auto& con = juego.con;
  const auto& p = juego.partida;
  const int16_t j = JugadorDelTurno(juego);
  const int16_t c = con.PaloDeCara, o = con.PaloOtroExtremo;
  if (j == 0 || !EsPalo(c) || !EsPalo(o)) return;
  if (p.Extremos[1] == p.Extremos[2] || c == o) return;
  if (con.FichaEnMesa[HallaNumeroFicha(c, o)] != 0 || BuscaJugadorConFicha(juego, c, o) == j) return;
  if (con.DejaFichaCierre || juego.cfg.NivelJugador[j] <= 90) return;

  const int mO = CuentaEnMesa(con, o), mC = CuentaEnMesa(con, c);
  if ((mO == 6 && con.DobleOtroJugado) || (mO == 5 && !con.DobleOtroJugado))
    CuentaSiCierra(juego, c, o, 5, ColCierreOtro, 480);
  if ((mC == 5 && con.DobleDeCaraJugado) || (mC == 4 && !con.DobleDeCaraJugado))
    CuentaSiCierra(juego, o, c, 10, ColCierreCara, 483);
}

}  // namespace quirvano
