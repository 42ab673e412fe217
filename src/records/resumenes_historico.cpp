/*
 * Turns history records into readable match descriptions and into four ranked summaries: wins per
 * player, points per player, wins per pair and points per pair. ConstruyeResumenes reads every
 * record once per summary, adding into an Acumulador keyed by name or pair, then sorts that
 * summary and appends it to one list padded to whole pages. Each row carries its summary's type,
 * which TituloResumen and CabeceraResumen turn into the title and column head.
 */
#include "records/resumenes_historico.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "platform/cp1252.h"
#include "records/historial.h"

namespace quirvano {

namespace {

// A name right-aligned in 9 characters, in the file's single-byte text: the
// part of a summary row's text that orders rows of equal total.
std::string Derecha9(const std::string& nombre) {
  // Padding counts single-byte characters, so an accented name takes one place as in the record; a
  // name of 9 or more is kept whole.
  const std::string bytes = Utf8ACp1252(nombre);
  if (bytes.size() >= 9) return bytes;
  return std::string(9 - bytes.size(), ' ') + bytes;
}

// The working list of one summary: one row per player or per pair.
class Acumulador {
 public:
  // Names match exactly, so names differing only in case make separate rows.
  void SumaJugador(const std::string& nombre, int cantidad) {
    auto it = std::find_if(filas_.begin(), filas_.end(),
                           [&](const LineaTotales& f) { return f.Nombre1 == nombre; });
    Suma(it, nombre, "", cantidad);
  }
  // A pair is the same whatever the order of its players; it takes the order
  // of the record read last.
  void SumaPareja(const std::string& a, const std::string& b, int cantidad) {
    auto it = std::find_if(filas_.begin(), filas_.end(), [&](const LineaTotales& f) {
      return (f.Nombre1 == a && f.Nombre2 == b) || (f.Nombre1 == b && f.Nombre2 == a);
    });
    Suma(it, a, b, cantidad);
  }
  // Highest total first; equal totals in descending order of the names as
  // the row's text holds them (right-aligned, without regard to case).
  void Transfiere(int16_t tipo, std::vector<LineaTotales>& destino) {
    // Rows that compare equal keep their list order, which is the order they were last added to,
    // since Suma moves each touched row to the end.
    std::stable_sort(filas_.begin(), filas_.end(),
                     [](const LineaTotales& x, const LineaTotales& y) {
                       if (x.Total != y.Total) return x.Total > y.Total;
                       // Ties compare the padded texts, leading blanks included: "      Ana"
                       // against "     Luis", not the bare names.
                       return ComparaSinMayusculas(Derecha9(x.Nombre1) + Derecha9(x.Nombre2),
                                                   Derecha9(y.Nombre1) + Derecha9(y.Nombre2)) > 0;
                     });
    for (auto fila : filas_) {
      fila.Tipo = tipo;
      destino.push_back(std::move(fila));
    }
    while (destino.size() % FilasPaginaHistorico != 0) destino.push_back(LineaTotales{});
  }

 private:
  void Suma(std::vector<LineaTotales>::iterator it, const std::string& a, const std::string& b,
            int cantidad) {
    // The found row is removed and added again at the end with the new total; the type is filled
    // in by Transfiere.
    int32_t total = 0;
    if (it != filas_.end()) {
      total = it->Total;
      filas_.erase(it);
    }
    filas_.push_back(LineaTotales{0, total + cantidad, a, b});
  }

  std::vector<LineaTotales> filas_;
};

}  // namespace

PartidaDescrita DescribePartida(const std::string& registro) {
  PartidaDescrita d;
  // Characters 0-3 hold the year, 4-5 month, 6-7 day, 8-9 hour and 10-11 minute, shown
  // day-month-year and hour:minute.
  const std::string fecha = Cp1252AUtf8(registro.substr(0, std::min<std::size_t>(12, registro.size())));
  // Past the end of a short record a piece is empty, so a cut-off record shows blanks.
  auto trozo = [&](std::size_t inicio, std::size_t ancho) {
    return inicio < fecha.size() ? fecha.substr(inicio, ancho) : std::string();
  };
  d.Fecha = trozo(6, 2) + "-" + trozo(4, 2) + "-" + trozo(0, 4);
  d.Hora = trozo(8, 2) + ":" + trozo(10, 2);
  // Names 1 and 2 are the winning pair with its total in score 1; names 3 and 4 the losers with
  // theirs in score 2.
  if (EsRegistroParejas(registro)) {
    d.Ganadores = NombreRegistro(registro, 1) + " y " + NombreRegistro(registro, 2);
    d.TantoGanadores = std::to_string(TanteoRegistro(registro, 1));
    d.Perdedores = NombreRegistro(registro, 3) + " y " + NombreRegistro(registro, 4);
    d.TantoPerdedores = std::to_string(TanteoRegistro(registro, 2));
    return d;
  }
  // The winner keeps all 9 characters, padding included; losers are trimmed.
  d.Ganadores = NombreRegistroEntero(registro, 1);
  d.TantoGanadores = std::to_string(TanteoRegistro(registro, 1));
  // The separators follow the losers' places: a player may be named "".
  bool primero = true;
  for (int k = 2; k <= 4; ++k) {
    const int tanteo = TanteoRegistro(registro, k);
    if (tanteo == SinJugador) continue;
    if (!primero) {
      d.Perdedores += ", ";
      d.TantoPerdedores += "-";
    }
    primero = false;
    d.Perdedores += NombreRegistro(registro, k);
    d.TantoPerdedores += std::to_string(tanteo);
  }
  return d;
}

std::vector<LineaTotales> ConstruyeResumenes(const std::vector<std::string>& registros) {
  std::vector<LineaTotales> totales;
  for (int16_t tipo = 1; tipo <= 4; ++tipo) {
    Acumulador trabajo;
    for (const auto& r : registros) {
      const bool parejas = EsRegistroParejas(r);
      switch (tipo) {
        case 1:
          trabajo.SumaJugador(NombreRegistro(r, 1), 1);
          // In a pairs match both winners are credited with the win.
          if (parejas) trabajo.SumaJugador(NombreRegistro(r, 2), 1);
          break;
        case 2:
          for (int k = 1; k <= 4; ++k) {
            // In pairs, each player gets the pair's total: score 1 for names 1-2, score 2 for 3-4;
            // individually each seat gets its own score, and seats that did not play are skipped.
            const int cantidad = parejas ? TanteoRegistro(r, k <= 2 ? 1 : 2) : TanteoRegistro(r, k);
            if (cantidad != SinJugador) trabajo.SumaJugador(NombreRegistro(r, k), cantidad);
          }
          break;
        case 3:
          // Individual matches add nothing to the pair summaries.
          if (parejas) trabajo.SumaPareja(NombreRegistro(r, 1), NombreRegistro(r, 2), 1);
          break;
        default:
          if (parejas) {
            trabajo.SumaPareja(NombreRegistro(r, 1), NombreRegistro(r, 2), TanteoRegistro(r, 1));
            trabajo.SumaPareja(NombreRegistro(r, 3), NombreRegistro(r, 4), TanteoRegistro(r, 2));
          }
          break;
      }
    }
    trabajo.Transfiere(tipo, totales);
  }
  return totales;
}

std::string TituloResumen(int tipo) {
  static constexpr std::array<const char*, 5> Titulos = {
      "", "Partidas ganadas por jugador", "Puntos obtenidos por jugador",
      "Partidas ganadas por pareja", "Puntos obtenidos por pareja"};
  // A type outside 1..4 gets an empty title.
  return tipo >= 1 && tipo <= 4 ? Titulos[static_cast<std::size_t>(tipo)] : "";
}

std::string CabeceraResumen(int tipo) {
  static constexpr std::array<const char*, 5> Cabeceras = {
      "",
      "                  Jugador                   Partidas",
      "                  Jugador                    Puntos",
      "                   Pareja                                Partidas",
      "                   Pareja                                 Puntos"};
  return tipo >= 1 && tipo <= 4 ? Cabeceras[static_cast<std::size_t>(tipo)] : "";
}

}  // namespace quirvano
