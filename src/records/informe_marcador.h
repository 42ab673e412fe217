#pragma once
// The scoreboard's pages: which hands a page holds, the paging buttons'
// states, and the texts of the pairs' notebook page and of the individual
// score report, composed without any window.

#include <cstdint>
#include <string>

#include "juego.h"
#include "records/trazos.h"

namespace quirvano {

constexpr int ManosPorPagina = 18;

struct PaginacionMarcador {
  int16_t CursorPaginas = 0;  // pointer shown on the paging strip: 0, 12 or 21
  int16_t CursorPaginasNuevo = 0;
  int16_t PrimeraManoPagina = 1;
  int16_t UltimaManoPagina = 0;
  int16_t PrimeraManoUltimaPagina = 1;
  int16_t BotonPagina = 0;  // paging button under the pointer, 0 to 4
  int16_t ManosMarcador = 0;
};

// The finished hands (never more than the score table records) and the
// window's first page, the last one.
PaginacionMarcador IniciaPaginacion(const Juego& juego);
// The last hand of the page that begins at PrimeraManoPagina.
void FijaUltimaManoPagina(PaginacionMarcador& pag);

// Paging button 1..4 at a point of the strip, 0 between buttons.
int16_t BotonPaginaEn(int x, int y);
// First page, previous page, next page, last page.
bool BotonPaginaHabilitado(const PaginacionMarcador& pag, int boton);
std::string ConsejoBotonPagina(int boton);
// Turns the page as button 1..4 asks; a button that is disabled now does
// nothing, so the pages never run past the first or the last.
bool PasaPagina(PaginacionMarcador& pag, int boton);

// The pairs' rows and totals, written over the notebook page.
Trazos ComponePaginaParejas(const Juego& juego, const PaginacionMarcador& pag);
// The individual score report on its paper: head, rows, totals and ruling.
Trazos ComponeInformeIndividual(const Juego& juego, const PaginacionMarcador& pag);

}  // namespace quirvano
