#include "records/historial.h"

#include <chrono>
#include <cstdio>

#include "platform/archivo_atomico.h"
#include "platform/cp1252.h"

namespace quirvano {

namespace {

constexpr int SinJugador = -99;

std::string Nombre9(const Juego& juego, int jugador) {
  return Utf8ACp1252(AjustaAncho(juego.cfg.NombreJugador[jugador], 9));
}

std::string Tanteo3(int valor) {
  char texto[8];
  std::snprintf(texto, sizeof texto, "%3d", valor);
  return texto;
}

}  // namespace

std::string ComponeResultadoPartida(const Juego& juego, const std::tm& momento) {
  const auto& p = juego.partida;
  char fecha[64];
  std::snprintf(fecha, sizeof fecha, "%04d%02d%02d%02d%02d", (momento.tm_year + 1900) % 10000,
                (momento.tm_mon + 1) % 100, momento.tm_mday % 100, momento.tm_hour % 100,
                momento.tm_min % 100);
  std::string nombres, tanteos;
  char clase;
  if (juego.cfg.ModoJuego == 1) {
    const bool ganan24 = p.GanadorMano == 1;
    const int g1 = ganan24 ? 2 : 1, g2 = ganan24 ? 4 : 3;
    const int p1 = ganan24 ? 1 : 2, p2 = ganan24 ? 3 : 4;
    nombres = Nombre9(juego, g1) + Nombre9(juego, g2) + Nombre9(juego, p1) + Nombre9(juego, p2);
    tanteos = Tanteo3(ganan24 ? p.TotalNosotros : p.TotalEllos) +
              Tanteo3(ganan24 ? p.TotalEllos : p.TotalNosotros) + Tanteo3(SinJugador) +
              Tanteo3(SinJugador);
    clase = 'P';
  } else {
    const int ganador = (p.GanadorMano >= 1 && p.GanadorMano <= 4) ? p.GanadorMano : 0;
    auto anade = [&](int j) {
      nombres += Nombre9(juego, j);
      tanteos += Tanteo3(juego.cfg.EstadoJugador[j] == 1 ? p.TotalJugador[j] : SinJugador);
    };
    if (ganador) anade(ganador);
    for (int j = 1; j <= 4; ++j)
      if (j != ganador) anade(j);
    clase = 'I';
  }
  std::string registro(fecha);
  registro += nombres;
  registro += tanteos;
  registro += clase;
  registro += "\r\n";
  return registro;
}

bool AnadeResultadoPartida(Juego& juego) {
  const std::time_t ahora = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm momento{};
  localtime_r(&ahora, &momento);
  const std::string registro = ComponeResultadoPartida(juego, momento);
  if (AnadeArchivoAtomico(juego.RutaDatos + ArchivoHistorico, registro)) return true;
  juego.ui->MuestraMensaje("Histórico de partidas jugadas",
                           "No se ha podido actualizar el Histórico de partidas.", 1, 1, 0);
  return false;
}

}  // namespace quirvano
