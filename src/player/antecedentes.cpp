/*
 * Rebuilds, for the seat on turn, the table of who may hold each tile and everything derived from
 * it. AtribucionFicha[s][f] is 0 when seat s cannot have tile f, 2 when he may, and 3 when it is
 * surely his; the rules below treat 1 as a holder less likely than one at 2. Prepara clears every
 * table and seeds the attributions, RecorreHistoria runs next, and PasoFinal closes the
 * deductions. PasoFinal then derives suit strengths, counts, rival order, roles, last tiles and
 * voids from the result. Each step reads only what the steps before it left, so their order
 * matters.
 */
#include "player/antecedentes.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/fichas.h"
#include "player/historia.h"
#include "player/lecturas.h"

namespace quirvano {

namespace {

// Prepara sizes Deducciones one entry larger than this, so that indices 1 to 10 can be used.
constexpr int DeduccionesIniciales = 10;

// Stable insertion sort of a few fixed-size records, without allocating.
template <typename T, std::size_t N, typename Antes>
void Ordena(std::array<T, N>& datos, int n, Antes antes) {
  // Only the first n records are sorted. A record moves left only past records it strictly goes
  // before, so equal records keep their order: strengths 50, 80, 50 become 80, 50, 50, with the
  // two 50s in their first order.
  for (int i = 1; i < n; ++i) {
    const T dato = datos[i];
    int k = i;
    for (; k > 0 && antes(dato, datos[k - 1]); --k) datos[k] = datos[k - 1];
    datos[k] = dato;
  }
}

bool Activo(const Juego& juego, int jugador) {
  return EsJugador(jugador) && juego.cfg.EstadoJugador[jugador] == 1;
}

int HuecosEnUso(const Partida& p, int jugador) {
  // A slot count outside 0..21 is held to that range, so a bad count cannot send the loops past
  // slot 21.
  return std::clamp<int>(p.HuecosMano[jugador], 0, 21);
}

// The tile becomes the seat's for sure and nobody else's.
void AsignaFicha(Conocimiento& con, int jugador, int ficha) {
  for (int s = 1; s <= 4; ++s) con.AtribucionFicha[s][ficha] = (s == jugador) ? 3 : 0;
}

bool LlevaPalo(int ficha, int palo) {
  return HallaPaloMayor(static_cast<int16_t>(ficha)) == palo ||
         HallaPaloMenor(static_cast<int16_t>(ficha)) == palo;
}

// Counts the actual hands in FichasJugador, not the deductions. Each tile in hand with valid pips
// adds one to each of its suits; a double adds once to its suit and once to DoblesEnMano. For
// example, 3-5 adds to suits 3 and 5, and 4-4 adds one to suit 4 and one double.
void CuentaManosReales(Juego& juego) {
  auto& con = juego.con;
  const auto& p = juego.partida;
  con.DoblesEnMano.fill(0);
  for (auto& fila : con.FichasDePalo) fila.fill(0);
  for (int s = 1; s <= 4; ++s) {
    for (int h = 1; h <= HuecosEnUso(p, s); ++h) {
      const auto& f = p.FichasJugador[s][h];
      if (f[CampoEstado] != EnMano || !EsPalo(f[1]) || !EsPalo(f[2])) continue;
      ++con.FichasDePalo[s][f[1]];
      if (f[1] != f[2])
        ++con.FichasDePalo[s][f[2]];
      else
        ++con.DoblesEnMano[s];
    }
  }
}

void Prepara(Juego& juego, int j) {
  auto& con = juego.con;
  const auto& p = juego.partida;
  con.Deducciones.assign(DeduccionesIniciales + 1, Deduccion{});
  CuentaManosReales(juego);

  for (auto* tabla : {&con.FalloConocido, &con.PaloIgualado, &con.VecesTapaPalo, &con.VecesAbrePalo,
                      &con.PreferenciaPalo})
    for (auto& fila : *tabla) fila.fill(0);
  for (auto& fila : con.VecesTapaPaloPareja) fila.fill(0);
  for (auto& fila : con.VecesAbrePaloPareja) fila.fill(0);
  con.ExtremoForzado.fill(0);
  con.TieneDobleAhorcado.fill(0);
  con.PaloEnMesa.fill(0);
  con.FichaEnMesa.fill(0);
  for (auto& fila : con.PalosPreferidos) fila.fill(0);
  for (auto& fila : con.PalosPreferidosPareja) fila.fill(0);

  // The seat of the first recorded play opened both ends; this is 0 while no play is recorded.
  const int16_t abridor = p.Jugadas.size() > 1 ? p.Jugadas[1][0] : 0;
  con.AbridorExtremo[1] = abridor;
  con.AbridorExtremo[2] = abridor;

  // Every active rival starts able to hold every tile. Inactive seats and the viewpoint start with
  // none; the viewpoint's own tiles are set from its slots below.
  for (int s = 1; s <= 4; ++s)
    for (int f = 1; f <= 28; ++f) con.AtribucionFicha[s][f] = (!Activo(juego, s) || s == j) ? 0 : 2;

  // The viewpoint's own slots, played ones included: the walk clears those.
  if (j == 0) return;
  for (int h = 1; h <= HuecosEnUso(p, j); ++h) {
    const auto& f = p.FichasJugador[j][h];
    const int ficha = HallaNumeroFicha(f[1], f[2]);
    if (ficha == 0) continue;
    // Only active seats are written, so an inactive seat stays at 0 for these tiles.
    for (int s = 1; s <= 4; ++s)
      if (Activo(juego, s)) con.AtribucionFicha[s][ficha] = (s == j) ? 3 : 0;
  }
}

// A seat whose possible tiles number exactly its tiles holds all of them.
void ReglaDeCuenta(Juego& juego, int j) {
  auto& con = juego.con;
  for (int s = 1; s <= 4; ++s) {
    if (s == j) continue;
    int posibles = 0;
    for (int f = 1; f <= 28; ++f)
      if (con.AtribucionFicha[s][f] > 0) ++posibles;
    // For example, with 3 tiles in hand and only tiles 4, 9 and 17 still above 0, all three become
    // his and drop to 0 for every other seat. A seat with more candidates than tiles is left
    // alone.
    if (posibles != juego.partida.FichasEnMano[s]) continue;
    for (int f = 1; f <= 28; ++f)
      if (con.AtribucionFicha[s][f] > 0) AsignaFicha(con, s, f);
  }
}

// The opener is held to keep one more tile of each suit of his opening tile
// until he plays that suit again. True when it placed a tile.
bool ReglaDelAbridor(Juego& juego) {
  auto& con = juego.con;
  const auto& p = juego.partida;
  const int abridor = p.JugadorSalida;
  // Without a recorded opening there is nothing to hold the opener to.
  if (!EsJugador(abridor) || p.NumJugada < 2 || p.Jugadas.size() < 2) return false;
  const Jugada& salida = p.Jugadas[1];
  // The scan runs from the second play to the last one that is both made and recorded, so a short
  // Jugadas list is never read past its end.
  const int ultima = std::min<int>(p.NumJugada - 1, static_cast<int>(p.Jugadas.size()) - 1);

  bool cambio = false;
  const int numPalos = salida[19] != 0 ? 1 : 2;
  for (int k = 0; k < numPalos; ++k) {
    const int palo = salida[4 + k];
    if (!EsPalo(palo)) continue;
    bool jugado = false;
    for (int m = 2; m <= ultima && !jugado; ++m)
      jugado = p.Jugadas[m][0] == abridor && (p.Jugadas[m][4] == palo || p.Jugadas[m][5] == palo);
    // Once the opener has played the suit again, he is no longer held to it.
    if (jugado) continue;
    int enDos = 0, otras = 0, candidata = 0;
    for (int f = 1; f <= 28; ++f) {
      if (!LlevaPalo(f, palo)) continue;
      const int valor = con.AtribucionFicha[abridor][f];
      if (valor == 2) {
        ++enDos;
        candidata = f;
      } else if (valor == 1 || valor == 3) {
        ++otras;
      }
    }
    // Only when a single tile of the suit is still possible for him, and none is sure or at 1,
    // must that tile be the one he keeps. With two candidates nothing is decided.
    if (enDos == 1 && otras == 0) {
      AsignaFicha(con, abridor, candidata);
      cambio = true;
    }
  }
  return cambio;
}

// A tile that only one seat may hold (or, with none at 2, only one finds
// unlikely) is his; when that completes his hand his other tiles drop.
void ReglaDelUnicoPoseedor(Juego& juego) {
  auto& con = juego.con;
  int f = 1;
  while (f <= 28) {
    int enDos = 0, enUno = 0, conDos = 0, conUno = 0;
    for (int s = 1; s <= 4; ++s) {
      if (con.AtribucionFicha[s][f] == 2) {
        ++enDos;
        conDos = s;
      } else if (con.AtribucionFicha[s][f] == 1) {
        ++enUno;
        conUno = s;
      }
    }
    // A tile already sure for a seat has every other seat at 0, so it counts neither at 2 nor at 1
    // and is skipped. The loop ends because each assignment turns a 1 or a 2 into a 3.
    const int poseedor = enDos == 1 ? conDos : (enDos == 0 && enUno == 1 ? conUno : 0);
    if (poseedor == 0) {
      ++f;
      continue;
    }
    AsignaFicha(con, poseedor, f);
    int seguras = 0;
    for (int g = 1; g <= 28; ++g)
      if (con.AtribucionFicha[poseedor][g] == 3) ++seguras;
    // Once his hand is complete, every tile not sure for him becomes impossible. That may leave
    // other tiles with a single holder, so the scan starts again from tile 1.
    if (seguras == juego.partida.FichasEnMano[poseedor]) {
      for (int g = 1; g <= 28; ++g)
        if (con.AtribucionFicha[poseedor][g] != 3) con.AtribucionFicha[poseedor][g] = 0;
      f = 1;
    } else {
      ++f;
    }
  }
}

void CuentaSegurasYPosibles(Conocimiento& con) {
  for (auto& fila : con.FichasPosibles) fila.fill(0);
  for (auto& fila : con.FichasSeguras) fila.fill(0);
  for (int f = 1; f <= 28; ++f) {
    const int mayor = HallaPaloMayor(static_cast<int16_t>(f));
    const int menor = HallaPaloMenor(static_cast<int16_t>(f));
    for (int s = 1; s <= 4; ++s) {
      const int valor = con.AtribucionFicha[s][f];
      // A tile at 1 counts in neither table, and a double counts once toward its suit.
      if (valor == 2) {
        ++con.FichasPosibles[s][mayor];
        if (menor != mayor) ++con.FichasPosibles[s][menor];
      } else if (valor == 3) {
        ++con.FichasSeguras[s][mayor];
        if (menor != mayor) ++con.FichasSeguras[s][menor];
        // A sure tile has every other seat at 0, so the walk over the seats stops at its holder.
        break;
      }
    }
  }
}

void CalculaFuerzaPalos(Juego& juego, int j) {
  auto& con = juego.con;
  const int companero = CompaneroDe(juego, j);
  const int siguiente = con.JugadorSiguiente;
  const int companeroSiguiente = con.CompaneroSiguiente;
  const bool parejas = juego.cfg.ModoJuego == 1;

  struct Clave {
    int fuerza;
    int palo;
  };
  std::array<Clave, 7> claves{};
  int n = 0;
  for (int s = 0; s <= 6; ++s) {
    if (!PaloEnJuego(con, s)) continue;
    // In pairs mode the partner's sure tiles count as the side's own.
    const int propias = con.FichasSeguras[j][s] + (parejas ? con.FichasSeguras[companero][s] : 0);
    const int total = con.FichasPosibles[companero][s] + con.FichasPosibles[companeroSiguiente][s] +
                      con.FichasPosibles[siguiente][s];
    // The partner's share of the tiles still possible for the other three seats; it is 0 when none
    // are possible.
    const float parte =
        total == 0 ? 0.0f
                   : static_cast<float>(con.FichasPosibles[companero][s]) / static_cast<float>(total);
    // The sum is scaled by how many of the suit's 7 tiles are not yet on the table. For example, 2
    // sure tiles, the partner possible for 1 of 4 possible tiles, and 3 tiles on the table give (2
    // + 0.25) × 100 / 4 = 56.25, stored as 56.
    const float fuerza = (static_cast<float>(propias) + parte) * 100.0f /
                         static_cast<float>(7 - con.PaloEnMesa[s]);
    con.FuerzaPalo[s] = static_cast<int16_t>(std::nearbyint(fuerza));
    claves[n++] = Clave{con.FuerzaPalo[s], s};
  }
  // Strongest first; equal strength to the higher suit.
  Ordena(claves, n, [](const Clave& a, const Clave& b) {
    return a.fuerza != b.fuerza ? a.fuerza > b.fuerza : a.palo > b.palo;
  });
  // PalosOrdenados is filled from index 1, and entries past n are not cleared here.
  for (int r = 0; r < n; ++r) con.PalosOrdenados[r + 1] = static_cast<int16_t>(claves[r].palo);
}

void OrdenaRivales(Juego& juego, int j) {
  auto& con = juego.con;
  con.OrdenRivales.fill(0);
  struct Rival {
    int fichas;
    int orden;
    int16_t jugador;
  };
  std::array<Rival, 3> rivales{};
  // At most three rivals, taken in turn order from the seat after j; the walk stops early at j or
  // at a seat that is not a player.
  const int cuantos = std::clamp<int>(juego.cfg.NumJugadores - 1, 0, 3);
  int n = 0;
  int16_t s = con.JugadorSiguiente;
  for (int k = 1; k <= cuantos && EsJugador(s) && s != j; ++k) {
    rivales[n++] = Rival{juego.partida.FichasEnMano[s], k, s};
    HallaJugadorSiguiente(juego, s);
  }
  Ordena(rivales, n, [](const Rival& a, const Rival& b) {
    // Fewest tiles first; rivals with equal counts keep turn order, so the seat after j comes
    // first.
    return a.fichas != b.fichas ? a.fichas < b.fichas : a.orden < b.orden;
  });
  for (int r = 0; r < n; ++r) con.OrdenRivales[r + 1] = rivales[r].jugador;
}

// A leader who holds a hanged double hands the lead to a partner who does not.
int16_t CambiaSiAhorcado(const Juego& juego, int16_t mano) {
  const int16_t companero = CompaneroDe(juego, mano);
  const auto& ahorcado = juego.con.TieneDobleAhorcado;
  // Mano is returned unchanged when both seats, or neither, hold a hanged double.
  if (EsJugador(mano) && ahorcado[mano] != 0 && ahorcado[companero] == 0) return companero;
  return mano;
}

void AsignaPapeles(Juego& juego, int16_t j) {
  auto& con = juego.con;
  const auto& enMano = juego.partida.FichasEnMano;
  // Outside pairs mode only ManoPareja is set; the other roles are not written here.
  if (juego.cfg.ModoJuego != 1) {
    con.ManoPareja = j;
    return;
  }
  const int16_t companero = CompaneroDe(juego, j);
  // The partner leads only with strictly fewer tiles, so a tie keeps j.
  con.ManoPareja = enMano[companero] >= enMano[j] ? j : companero;
  con.ManoPareja = CambiaSiAhorcado(juego, con.ManoPareja);
  con.ApoyoPareja = CompaneroDe(juego, con.ManoPareja);

  const int16_t siguiente = con.JugadorSiguiente;
  const int16_t companeroSiguiente = con.CompaneroSiguiente;
  const bool nivelAlto = juego.cfg.NivelJugador[j] > 20;
  // The next seat can lead the other side only for a player above level 20, and only when that
  // seat's partner holds at least as many tiles. Otherwise the next seat's partner leads.
  con.ManoContraria =
      (enMano[companeroSiguiente] >= enMano[siguiente] && nivelAlto) ? siguiente : companeroSiguiente;
  con.ManoContraria = CambiaSiAhorcado(juego, con.ManoContraria);
  con.ApoyoContraria = CompaneroDe(juego, con.ManoContraria);
}

void HallaManoActual(Juego& juego, int16_t j) {
  auto& con = juego.con;
  const auto& enMano = juego.partida.FichasEnMano;
  con.ManoActual = j;
  int16_t s = j;
  // Goes round once from j and keeps the first seat with strictly the fewest tiles, so a tie goes
  // to j or to the earlier seat.
  for (int k = 0; k < 4; ++k) {
    HallaJugadorSiguiente(juego, s);
    if (s == j || !EsJugador(s)) break;
    if (enMano[s] < enMano[con.ManoActual]) con.ManoActual = s;
  }
}

void HallaUltimasFichas(Juego& juego) {
  auto& con = juego.con;
  const auto& p = juego.partida;
  for (int s = 1; s <= 4; ++s) {
    con.UltimaFicha[s] = 0;
    con.UltimaFichaJugable[s] = 0;
    // Only seats with exactly one tile are filled, and the lowest-numbered sure tile is taken as
    // that tile.
    if (p.FichasEnMano[s] != 1) continue;
    for (int f = 1; f <= 28; ++f) {
      if (con.AtribucionFicha[s][f] != 3) continue;
      con.UltimaFicha[s] = static_cast<int16_t>(f);
      const int mayor = HallaPaloMayor(static_cast<int16_t>(f));
      const int menor = HallaPaloMenor(static_cast<int16_t>(f));
      // A double is never flagged. A non-double is flagged when one of its suits lies on an end
      // and more than four of that suit's tiles are on the table.
      if (mayor != menor) {
        for (int palo : {mayor, menor}) {
          const bool enExtremo = palo == p.Extremos[1] || palo == p.Extremos[2];
          if (enExtremo && con.PaloEnMesa[palo] > 4) con.UltimaFichaJugable[s] = Cierto;
        }
      }
      break;
    }
  }
}

void PasoFinal(Juego& juego, int16_t j) {
  auto& con = juego.con;
  // These come first because CalculaFuerzaPalos, OrdenaRivales and AsignaPapeles all read them.
  con.JugadorSiguiente = j;
  HallaJugadorSiguiente(juego, con.JugadorSiguiente);
  con.CompaneroSiguiente = CompaneroDe(juego, con.JugadorSiguiente);

  // A tile placed by the opener rule removes candidates from other seats, which can complete
  // another seat's count, so both rules run again until the opener rule places nothing.
  do {
    ReglaDeCuenta(juego, j);
  } while (ReglaDelAbridor(juego));
  ReglaDelUnicoPoseedor(juego);
  // Everything from here on reads the attributions as the rules left them.
  CuentaSegurasYPosibles(con);
  CalculaFuerzaPalos(juego, j);
  if (juego.cfg.ModoJuego != 1) OrdenaRivales(juego, j);
  AsignaPapeles(juego, j);
  HallaManoActual(juego, j);
  HallaUltimasFichas(juego);
  CalculaFallos(con);
}

}  // namespace

void CalculaFallos(Conocimiento& con) {
  for (auto& fila : con.FalloPalo) fila.fill(0);
  // All four seats are checked, so an inactive seat, with every tile at 0, comes out void in every
  // suit. A seat whose only tiles of a suit are at 1 also counts as void.
  for (int s = 1; s <= 4; ++s) {
    for (int palo = 0; palo <= 6; ++palo) {
      bool posible = false;
      for (int f = 1; f <= 28 && !posible; ++f)
        posible = con.AtribucionFicha[s][f] >= 2 && LlevaPalo(f, palo);
      if (!posible) con.FalloPalo[s][palo] = Cierto;
    }
  }
}

void AnalizaAntecedentes(Juego& juego) {
  const int16_t j = JugadorDelTurno(juego);
  Prepara(juego, j);
  RecorreHistoria(juego);
  PasoFinal(juego, j);
}

}  // namespace quirvano
