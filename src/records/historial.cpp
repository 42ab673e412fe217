/*
 * Keeps the history of finished matches as a file of fixed-length Windows-1252 records.
 * AnadeResultadoPartida reads the whole file and drops any torn tail. It appends one record built
 * by ComponeResultadoPartida and writes the file back atomically. LeeHistorico splits it back into
 * records, which OrdenaRecientesPrimero sorts and the field readers take apart. Per the readers, a
 * record holds the 12-digit time, four 9-byte names from offset 12, four 3-character scores from
 * offset 48 and the class letter at offset 60.
 */
#include "records/historial.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>

#include "platform/archivo_atomico.h"
#include "platform/cp1252.h"
#include "platform/texto_utf8.h"

namespace quirvano {

namespace {

// Error numbers kept in ErrorFichero, as the old file channel numbered them.
constexpr int32_t ErrorArchivoNoEncontrado = 53;
constexpr int32_t ErrorAccesoArchivo = 75;

// Nine bytes wide, so name k starts at 12 + 9(k - 1).
std::string Nombre9(const Juego& juego, int jugador) {
  return Utf8ACp1252(AjustaAncho(juego.cfg.NombreJugador[jugador], 9));
}

// Right-aligned in three: 7 gives "  7"; values outside -99..999 take more room.
std::string Tanteo3(int valor) {
  char texto[8];
  std::snprintf(texto, sizeof texto, "%3d", valor);
  return texto;
}

// The whole file; false when it exists but cannot be read, is no regular
// file or is too large to be a history. A missing file is an empty history
// and sets `falta`.
bool LeeArchivo(const std::string& ruta, std::string& contenido, bool& falta) {
  const LecturaArchivo lectura = LeeArchivoRegular(ruta, contenido, LargoMaximoHistorico);
  falta = lectura.error == ENOENT;
  // True on a good read and on a missing file alike; callers tell them apart by falta.
  return (lectura.error == 0 && !lectura.excesivo) || falta;
}

// Lower case of a single-byte Windows-1252 letter.
unsigned char Minuscula(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 32);
  // Accented capitals 0xC0 to 0xDE, except 0xD7, lie 32 below their lower case.
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 32);
  return c;
}

std::string Campo(const std::string& registro, std::size_t inicio, std::size_t ancho) {
  if (registro.size() <= inicio) return {};
  return registro.substr(inicio, ancho);
}

}  // namespace

std::string ComponeResultadoPartida(const Juego& juego, const std::tm& momento) {
  const auto& p = juego.partida;
  char fecha[64];
  // Each part is cut to its width so the stamp is always 12 digits: year, month, day, hour and
  // minute.
  std::snprintf(fecha, sizeof fecha, "%04d%02d%02d%02d%02d", (momento.tm_year + 1900) % 10000,
                (momento.tm_mon + 1) % 100, momento.tm_mday % 100, momento.tm_hour % 100,
                momento.tm_min % 100);
  std::string nombres, tanteos;
  char clase;
  if (juego.cfg.ModoJuego == 1) {
    // GanadorMano 1 lists seats 2 and 4 first with TotalNosotros; otherwise seats 1 and 3 come
    // first with TotalEllos. The last two score slots hold SinJugador.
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
    // The winner, when GanadorMano is a seat, comes first, then the rest in seat order; a seat
    // whose EstadoJugador is not 1 scores SinJugador.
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
  const std::string ruta = juego.RutaDatos + ArchivoHistorico;
  std::string contenido;
  bool falta = false;
  bool correcto = LeeArchivo(ruta, contenido, falta);
  if (correcto) {
    // A torn last record would shift every record appended after it.
    contenido.resize(contenido.size() - contenido.size() % LargoResultadoPartida);
    const std::string registro = ComponeResultadoPartida(juego, momento);
    // A history past the size the game reads would no longer show at all.
    if (contenido.size() + registro.size() > LargoMaximoHistorico) {
      juego.ui->MuestraMensaje("Histórico de partidas jugadas",
                               "El Histórico de partidas está lleno y esta partida no se puede añadir. Para "
                               "seguir anotando partidas, cambie el nombre del fichero QUIRV34.HIS y se "
                               "empezará uno nuevo.",
                               3, 1, 0);
      return false;
    }
    contenido += registro;
    // The user may keep the history of years elsewhere, behind a link.
    correcto = EscribeArchivoAtomicoTrasEnlace(ruta, contenido);
  }
  // Also reached when the read failed; the full-history case has already shown its own message and
  // returned.
  if (correcto) return true;
  juego.ui->MuestraMensaje("Histórico de partidas jugadas",
                           "No se ha podido actualizar el Histórico de partidas.", 1, 1, 0);
  return false;
}

std::vector<std::string> LeeHistorico(Juego& juego) {
  juego.ErrorFichero = 0;
  std::string contenido;
  bool falta = false;
  if (!LeeArchivo(juego.RutaDatos + ArchivoHistorico, contenido, falta) || falta) {
    // A history that exists but is unreadable, too large or no regular file sets
    // ErrorAccesoArchivo.
    juego.ErrorFichero = falta ? ErrorArchivoNoEncontrado : ErrorAccesoArchivo;
    return {};
  }
  std::vector<std::string> registros;
  // Bytes after the last whole record are ignored.
  for (std::size_t i = 0; i + LargoResultadoPartida <= contenido.size(); i += LargoResultadoPartida)
    registros.push_back(contenido.substr(i, LargoResultadoPartida));
  return registros;
}

int ComparaSinMayusculas(const std::string& a, const std::string& b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    const unsigned char x = Minuscula(static_cast<unsigned char>(a[i]));
    const unsigned char y = Minuscula(static_cast<unsigned char>(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  // With an equal common prefix, the shorter string sorts first.
  return a.size() < b.size() ? -1 : 1;
}

std::vector<std::string> OrdenaRecientesPrimero(std::vector<std::string> registros) {
  // Records start with their time stamp, so ascending order is oldest first. Reversing it puts the
  // newest first and leaves records with equal keys in reverse file order.
  std::stable_sort(registros.begin(), registros.end(), [](const std::string& a, const std::string& b) {
    return ComparaSinMayusculas(a, b) < 0;
  });
  std::reverse(registros.begin(), registros.end());
  return registros;
}

std::string NombreRegistroEntero(const std::string& registro, int k) {
  if (k < 1 || k > 4) return {};
  // Example: name 3 starts at byte 30.
  return Cp1252AUtf8(Campo(registro, 12 + 9 * static_cast<std::size_t>(k - 1), 9));
}

std::string NombreRegistro(const std::string& registro, int k) {
  return Recorta(NombreRegistroEntero(registro, k));
}

int TanteoRegistro(const std::string& registro, int k) {
  if (k < 1 || k > 4) return 0;
  const std::string texto = Campo(registro, 48 + 3 * static_cast<std::size_t>(k - 1), 3);
  // Spaces are skipped anywhere, one leading sign is taken and any other character ends the
  // number: "  7" gives 7, "-12" gives -12, an empty field 0.
  int signo = 1, valor = 0;
  bool empezado = false;
  for (const char c : texto) {
    if (c == ' ') continue;
    if (!empezado && (c == '-' || c == '+')) {
      signo = c == '-' ? -1 : 1;
      empezado = true;
    } else if (c >= '0' && c <= '9') {
      valor = valor * 10 + (c - '0');
      empezado = true;
    } else {
      break;
    }
  }
  return signo * valor;
}

bool EsRegistroParejas(const std::string& registro) {
  // Byte 60 holds the class letter ComponeResultadoPartida writes.
  return registro.size() > 60 && registro[60] == 'P';
}

}  // namespace quirvano
