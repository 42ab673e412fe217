#pragma once
// What the results history window prints: the two lines of each record, and
// the four summaries built from the whole file (matches won and points per
// player, matches won and points per pair), ready to be paged eight rows at
// a time.

#include <cstdint>
#include <string>
#include <vector>

namespace quirvano {

constexpr int FilasPaginaHistorico = 8;

// One record as its two lines show it (UTF-8).
struct PartidaDescrita {
  std::string Fecha;            // "17-01-2024"
  std::string Hora;             // "21:45"
  std::string Ganadores;        // "Ana y Luis", or the winner's whole field
  std::string TantoGanadores;   // "25"
  std::string Perdedores;       // "Eva y Pepe", or "Eva, Pepe"
  std::string TantoPerdedores;  // "10", or "10-7"
};
PartidaDescrita DescribePartida(const std::string& registro);

// One row of the summaries. Tipo 0 is a blank row that fills a page; 1 matches
// won per player, 2 points per player, 3 matches won per pair, 4 points per pair.
struct LineaTotales {
  int16_t Tipo = 0;
  int32_t Total = 0;
  std::string Nombre1;  // trimmed, UTF-8
  std::string Nombre2;  // second player of a pair
};

// The four summaries in type order, each sorted highest total first and
// padded with blank rows to whole pages; a summary without rows has no page.
std::vector<LineaTotales> ConstruyeResumenes(const std::vector<std::string>& registros);

// Titles and column heads of a summary type 1..4.
std::string TituloResumen(int tipo);
std::string CabeceraResumen(int tipo);

}  // namespace quirvano
