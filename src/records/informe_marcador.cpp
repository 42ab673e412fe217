/*
 * Composes the scoreboard's pages and drives its paging strip. IniciaPaginacion counts the
 * finished hands and opens on the last page; PasaPagina moves the page's first hand in steps of
 * ManosPorPagina and FijaUltimaManoPagina recomputes its last, so every page begins at hand 1 +
 * 18k. The two composers then read hands PrimeraManoPagina..UltimaManoPagina from Anotaciones,
 * indexed by hand number, and add the totals only on the last page.
 */
#include "records/informe_marcador.h"
#include "toolkit/colores.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "platform/cp1252.h"
#include "platform/texto_utf8.h"

namespace quirvano {

namespace {

// A wider number keeps all its digits and pushes the column right.
std::string Derecha3(int valor) {
  char texto[16];
  std::snprintf(texto, sizeof texto, "%3d", valor);
  return texto;
}

// The hand number: two blanks and the digit below 10, else one blank.
std::string NumeroMano(int mano) { return (mano < 10 ? "  " : " ") + std::to_string(mano); }

const Anotacion& AnotacionDe(const Juego& juego, int mano) {
  return juego.partida.Anotaciones[static_cast<std::size_t>(mano)];
}

bool EsUltimaPagina(const PaginacionMarcador& pag) {
  return pag.PrimeraManoPagina == pag.PrimeraManoUltimaPagina;
}

// Points of one column, with "Por decenas" followed by a dash and the tens.
void EscribePuntos(Trazos& t, bool decenas, int puntos, int tantos, int xPuntosDecenas, int xGuion,
                   int xDecenas, int xPuntos, int y) {
  // A zero or negative score leaves the cell blank.
  if (puntos <= 0) return;
  if (decenas) {
    AnadeTexto(t, xPuntosDecenas, y, Derecha3(puntos), Azul);
    AnadeTexto(t, xGuion, y, "-", Azul);
    AnadeTexto(t, xDecenas, y, Derecha3(tantos), Azul);
  } else {
    AnadeTexto(t, xPuntos, y, Derecha3(puntos), Azul);
  }
}

}  // namespace

PaginacionMarcador IniciaPaginacion(const Juego& juego) {
  const auto& p = juego.partida;
  PaginacionMarcador pag;
  // A hand still being played is not counted; the count is held to the size of Anotaciones minus
  // one, and never below 0.
  int manos = p.NumMano - (p.ManoEnCurso ? 1 : 0);
  manos = std::min(manos, static_cast<int>(p.Anotaciones.size()) - 1);
  pag.ManosMarcador = static_cast<int16_t>(std::max(manos, 0));
  // With 40 hands, (40 - 1) / 18 * 18 + 1 = 37; with 18 hands, 1; with none, -1 / 18 is 0, so also
  // 1.
  pag.PrimeraManoUltimaPagina =
      static_cast<int16_t>((pag.ManosMarcador - 1) / ManosPorPagina * ManosPorPagina + 1);
  pag.PrimeraManoPagina = pag.PrimeraManoUltimaPagina;
  FijaUltimaManoPagina(pag);
  return pag;
}

void FijaUltimaManoPagina(PaginacionMarcador& pag) {
  // A page starting at 37 with 40 hands ends at 40. With no hands it ends at 0, below the first,
  // so no rows are drawn.
  pag.UltimaManoPagina = static_cast<int16_t>(
      std::min<int>(pag.PrimeraManoPagina + ManosPorPagina - 1, pag.ManosMarcador));
}

int16_t BotonPaginaEn(int x, int y) {
  // Buttons are 24 pixels wide, one every 29 from x = 1: 1..24, 30..53, 59..82, 88..111; the gaps
  // answer 0.
  if (y < 1 || y > 24) return 0;
  for (int16_t b = 1; b <= 4; ++b) {
    const int izquierda = 1 + 29 * (b - 1);
    if (x >= izquierda && x <= izquierda + 23) return b;
  }
  return 0;
}

bool BotonPaginaHabilitado(const PaginacionMarcador& pag, int boton) {
  switch (boton) {
    case 1:
    case 2:
      return pag.PrimeraManoPagina >= 2;
    case 3:
    case 4:
      return pag.PrimeraManoPagina < pag.PrimeraManoUltimaPagina;
    default:
      return false;
  }
}

std::string ConsejoBotonPagina(int boton) {
  static constexpr std::array<const char*, 5> Consejos = {
      "", " Ir al principio ", " Retroceder una página ", " Avanzar una página ", " Ir al final "};
  return boton >= 1 && boton <= 4 ? Consejos[static_cast<std::size_t>(boton)] : "";
}

bool PasaPagina(PaginacionMarcador& pag, int boton) {
  if (!BotonPaginaHabilitado(pag, boton)) return false;
  switch (boton) {
    case 1:
      pag.PrimeraManoPagina = 1;
      break;
    case 2:
      // Whole-page steps keep every start on 1 + 18k, the grid the last page's start lies on, so
      // going forward reaches it exactly.
      pag.PrimeraManoPagina = static_cast<int16_t>(pag.PrimeraManoPagina - ManosPorPagina);
      break;
    case 3:
      pag.PrimeraManoPagina = static_cast<int16_t>(pag.PrimeraManoPagina + ManosPorPagina);
      break;
    default:
      pag.PrimeraManoPagina = pag.PrimeraManoUltimaPagina;
      break;
  }
  FijaUltimaManoPagina(pag);
  return true;
}

Trazos ComponePaginaParejas(const Juego& juego, const PaginacionMarcador& pag) {
  const auto& p = juego.partida;
  const bool decenas = juego.cfg.SistemaAnotacion == 1;
  Trazos t;
  int y = 68;
  for (int i = pag.PrimeraManoPagina; i <= pag.UltimaManoPagina; ++i) {
    const Anotacion& a = AnotacionDe(juego, i);
    // A hand with no points and no tens on either side gets no row, and later rows move up.
    if (a.PuntosNosotros == 0 && a.PuntosEllos == 0 && a.DecenasNosotros == 0 &&
        a.DecenasEllos == 0)
      continue;
    y += 15;
    AnadeTexto(t, i < 10 ? 26 : 22, y, NumeroMano(i), Azul);
    AnadeTexto(t, 59, y, AjustaAncho(a.Sale, 12), Azul);
    EscribePuntos(t, decenas, a.PuntosNosotros, a.DecenasNosotros, 142, 166, 173, 158, y);
    EscribePuntos(t, decenas, a.PuntosEllos, a.DecenasEllos, 221, 246, 253, 236, y);
  }
  // Totals only when either side has scored, under a rule 14 pixels below the last row.
  if (EsUltimaPagina(pag) && (p.TotalNosotros != 0 || p.TotalEllos != 0)) {
    y += 14;
    AnadeLinea(t, 140, y, 275, y, Azul);
    y += 2;
    AnadeTexto(t, 158, y, Derecha3(p.TotalNosotros), Azul);
    AnadeTexto(t, 236, y, Derecha3(p.TotalEllos), Azul);
  }
  return t;
}

Trazos ComponeInformeIndividual(const Juego& juego, const PaginacionMarcador& pag) {
  const auto& p = juego.partida;
  const auto& cfg = juego.cfg;
  const bool decenas = cfg.SistemaAnotacion == 1;
  // Active seats in seat order; the n-th takes the column starting at 70·n pixels.
  std::vector<int> activos;
  for (int s = 1; s <= 4; ++s)
    if (cfg.EstadoJugador[static_cast<std::size_t>(s)] == 1) activos.push_back(s);

  Trazos t;
  AnadeTexto(t, 150, 2, "Informe de puntuación", Rojo, true);
  AnadeLinea(t, 147, 15, 301, 15, Negro);
  AnadeTexto(t, 157, 19, "Partida a " + std::to_string(cfg.TantosPartida) + " puntos", Verde, true);
  std::string cabecera = "Mano   Sale    ";
  for (int s : activos)
    cabecera += AjustaAncho(Recorta(cfg.NombreJugador[static_cast<std::size_t>(s)]), 10);
  AnadeTexto(t, 32, 40, cabecera, Negro, true);

  int y = 41;
  // Unlike the pairs' page, every hand of the page gets a row, scored or not.
  for (int i = pag.PrimeraManoPagina; i <= pag.UltimaManoPagina; ++i) {
    const Anotacion& a = AnotacionDe(juego, i);
    y += 15;
    AnadeTexto(t, 31, y, NumeroMano(i), Azul);
    AnadeTexto(t, 67, y, AjustaAncho(a.Sale, 12), Azul);
    for (std::size_t n = 1; n <= activos.size(); ++n) {
      const auto s = static_cast<std::size_t>(activos[n - 1]);
      const int x = 70 * static_cast<int>(n);
      EscribePuntos(t, decenas, a.PuntosJugador[s], a.DecenasJugador[s], x + 71, x + 94, x + 103,
                    x + 86, y);
    }
  }
  bool conTotales = false;
  if (EsUltimaPagina(pag) &&
      std::any_of(p.TotalJugador.begin() + 1, p.TotalJugador.end(), [](int v) { return v != 0; })) {
    conTotales = true;
    y += 17;
    for (std::size_t n = 1; n <= activos.size(); ++n)
      AnadeTexto(t, 70 * static_cast<int>(n) + 86, y,
                 Derecha3(p.TotalJugador[static_cast<std::size_t>(activos[n - 1])]), Azul);
  }

  // The frame's bottom lies 17 pixels below the last row or the totals.
  const int b = y + 17;
  AnadeLinea(t, 25, 39, 414, 39, Negro, 2);
  AnadeLinea(t, 25, 38, 25, b, Negro, 2);
  AnadeLinea(t, 414, 39, 414, b, Negro, 2);
  AnadeLinea(t, 25, b, 414, b, Negro, 2);
  if (pag.UltimaManoPagina > 0) AnadeLinea(t, 25, 55, 414, 55, Negro);
  if (conTotales) AnadeLinea(t, 132, b - 16, 414, b - 16, Negro);
  // Five column rules, whatever the number of active seats.
  for (int x : {62, 132, 202, 272, 342}) AnadeLinea(t, x, 39, x, b, Negro);
  return t;
}

}  // namespace quirvano
