// The two lines of each history record and the four summaries.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records/historico_de_prueba.h"
#include "records/resumenes_historico.h"

namespace quirvano::prueba {
namespace {

std::vector<std::string> Registros(const std::string& archivo) {
  std::vector<std::string> r;
  for (std::size_t i = 0; i + 63 <= archivo.size(); i += 63) r.push_back(archivo.substr(i, 63));
  return r;
}

// The summary rows as "tipo total nombre[ y nombre]"; a blank row as "-".
std::vector<std::string> Filas(const std::vector<LineaTotales>& totales) {
  std::vector<std::string> filas;
  for (const auto& t : totales) {
    if (t.Tipo == 0) {
      filas.push_back("-");
      continue;
    }
    std::string f = std::to_string(t.Tipo) + " " + std::to_string(t.Total) + " " + t.Nombre1;
    if (t.Tipo >= 3) f += " y " + t.Nombre2;
    filas.push_back(f);
  }
  return filas;
}

TEST(ResumenesHistorico, LineasDeCadaPartida) {
  const auto r = Registros(HistoricoDePrueba());
  const PartidaDescrita parejas = DescribePartida(r[0]);
  EXPECT_EQ(parejas.Fecha, "17-01-2024");
  EXPECT_EQ(parejas.Hora, "21:45");
  EXPECT_EQ(parejas.Ganadores, "Ana y Luis");
  EXPECT_EQ(parejas.TantoGanadores, "25");
  EXPECT_EQ(parejas.Perdedores, "Eva y Pepe");
  EXPECT_EQ(parejas.TantoPerdedores, "10");

  // Individual: the winner's field as stored; the seat at -99 is left out.
  const PartidaDescrita individual = DescribePartida(r[2]);
  EXPECT_EQ(individual.Fecha, "24-12-2023");
  EXPECT_EQ(individual.Hora, "18:00");
  EXPECT_EQ(individual.Ganadores, "Eva      ");
  EXPECT_EQ(individual.TantoGanadores, "25");
  EXPECT_EQ(individual.Perdedores, "Ana, Pepe");
  EXPECT_EQ(individual.TantoPerdedores, "10-7");
}

TEST(ResumenesHistorico, CuatroResumenesConSusTotales) {
  const auto totales = ConstruyeResumenes(Registros(HistoricoDePrueba()));
  const std::vector<std::string> esperadas = {
      // Matches won: a win in pairs and one alone count alike.
      "1 3 Ana", "1 2 Luis", "1 1 Eva", "-", "-", "-", "-", "-",
      // Points: pairs give each member the pair's total; Juan (-99) is absent.
      "2 165 Ana", "2 150 Eva", "2 140 Luis", "2 117 Pepe", "-", "-", "-", "-",
      // (Ana, Luis) and (Luis, Ana) are one pair, in the order of its last record.
      "3 2 Luis y Ana", "-", "-", "-", "-", "-", "-", "-",
      "4 125 Luis y Ana", "4 105 Eva y Pepe", "-", "-", "-", "-", "-", "-"};
  EXPECT_EQ(Filas(totales), esperadas);
}

TEST(ResumenesHistorico, EmpatesNombresYTiposSinPartidas) {
  // Only individual matches: no pair summaries at all.
  const std::string archivo =
      RegistroHistorico("202401010000", "Bea", "Ana", "", "", "  5  1-99-99", 'I') +
      RegistroHistorico("202401020000", "Ana", "Bea", "", "", "  5  1-99-99", 'I') +
      RegistroHistorico("202401030000", "Carmen", "Ana", "", "", "  5  1-99-99", 'I') +
      RegistroHistorico("202401040000", " ANA    ", "Ana", "", "", "  5  1-99-99", 'I') +
      RegistroHistorico("202401050000", "Ana     ", "Ana", "", "", "  0   -99-99", 'I');
  const auto filas = Filas(ConstruyeResumenes(Registros(archivo)));
  // Equal totals: a longer name first, then names of one length in reverse
  // order; case tells players apart, blanks at either end do not.
  const std::vector<std::string> esperadas = {
      "1 2 Ana",  "1 1 Carmen", "1 1 Bea",    "1 1 ANA", "-", "-", "-", "-",
      "2 8 Ana",  "2 6 Bea",    "2 5 Carmen", "2 5 ANA", "-", "-", "-", "-"};
  EXPECT_EQ(filas, esperadas);
}

TEST(ResumenesHistorico, LosTotalesNoDesbordanConMuchasPartidas) {
  std::string archivo;
  for (int i = 0; i < 40; ++i)
    archivo += RegistroHistorico("202401010000", "Ana", "Luis", "Eva", "Pepe", "999998      ", 'P');
  const auto totales = ConstruyeResumenes(Registros(archivo));
  ASSERT_EQ(totales.size(), 32u);
  EXPECT_EQ(totales[8].Nombre1, "Luis");  // equal totals: the longer name first
  EXPECT_EQ(totales[9].Nombre1, "Ana");
  EXPECT_EQ(totales[8].Total, 39960);
  EXPECT_EQ(totales[11].Total, 39920);
  EXPECT_EQ(totales[24].Total, 39960);  // the winning pair's points
}

TEST(ResumenesHistorico, UnHistoricoVacioNoTieneResumenes) {
  EXPECT_TRUE(ConstruyeResumenes({}).empty());
}

}  // namespace
}  // namespace quirvano::prueba
