/*
 * Builds the tutor's analysis text in juego.analisis.TextoAnalisis as UTF-8 and supplies the
 * values its templates are filled with. Templates name values in braces, and Rellena gives nothing
 * for the whole text when any named value is missing. The naming helpers return nothing for pips
 * outside 0 to 6 or seats outside 1 to 4, so a bad index drops the sentence. Removing and
 * measuring the text work on whole UTF-8 characters, not bytes.
 */
#include "tutor/texto_analisis.h"

#include <algorithm>

namespace quirvano {

namespace {

// UTF-8 continuation bytes have the form 10xxxxxx.
bool EsContinuacion(unsigned char c) { return (c & 0xC0) == 0x80; }

// The piece with its first character lowered: ASCII, and the Latin-1 capitals
// (two UTF-8 bytes, C3 80 to C3 9E but the multiplication sign) the game's
// Spanish text can start with.
std::string ConMinuscula(std::string_view texto) {
  std::string r(texto);
  if (r.empty()) return r;
  const auto c = static_cast<unsigned char>(r[0]);
  if (c >= 'A' && c <= 'Z') {
    r[0] = static_cast<char>(c - 'A' + 'a');
  } else if (c == 0xC3 && r.size() >= 2) {
    const auto d = static_cast<unsigned char>(r[1]);
    // For example, "É" is C3 89 and becomes C3 A9, which is "é". Only the second byte changes.
    if (d >= 0x80 && d <= 0x9E && d != 0x97) r[1] = static_cast<char>(d + 0x20);
  }
  return r;
}

bool EnPalos(int palo) { return palo >= 0 && palo <= 6; }

}  // namespace

void AgregaTextoAnalisis(Juego& juego, std::string_view texto) {
  auto& a = juego.analisis;
  // MinusculaInicial lowers the first character of only the next piece appended, and it is cleared
  // even when that piece is empty.
  if (a.MinusculaInicial != 0)
    a.TextoAnalisis += ConMinuscula(texto);
  else
    a.TextoAnalisis += texto;
  a.MinusculaInicial = 0;
}

void QuitaUltimoCaracter(Juego& juego) {
  auto& t = juego.analisis.TextoAnalisis;
  if (t.empty()) return;
  std::size_t n = t.size() - 1;
  while (n > 0 && EsContinuacion(static_cast<unsigned char>(t[n]))) --n;
  t.resize(n);
}

int32_t LongitudTexto(const Juego& juego) {
  const auto& t = juego.analisis.TextoAnalisis;
  // Counts characters, not bytes: "está" is five bytes but has length 4.
  return static_cast<int32_t>(std::count_if(
      t.begin(), t.end(), [](char c) { return !EsContinuacion(static_cast<unsigned char>(c)); }));
}

// For example, "con el {h}/{l}." with h "6" and l "2" gives "con el 6/2.". An unmatched "{", an
// unknown name or a value holding nothing makes the whole result nothing, and with duplicate names
// the first pair wins.
std::optional<std::string> Rellena(std::string_view plantilla, const Relleno& valores) {
  std::string r;
  r.reserve(plantilla.size() + 32);
  std::size_t i = 0;
  while (i < plantilla.size()) {
    const std::size_t abre = plantilla.find('{', i);
    if (abre == std::string_view::npos) {
      r.append(plantilla.substr(i));
      break;
    }
    const std::size_t cierra = plantilla.find('}', abre);
    if (cierra == std::string_view::npos) return std::nullopt;
    r.append(plantilla.substr(i, abre - i));
    const std::string_view nombre = plantilla.substr(abre + 1, cierra - abre - 1);
    const auto v = std::find_if(valores.begin(), valores.end(),
                                [&](const auto& par) { return par.first == nombre; });
    if (v == valores.end() || !v->second) return std::nullopt;
    r.append(*v->second);
    i = cierra + 1;
  }
  return r;
}

// On failure nothing is appended, and MinusculaInicial stays set for the next piece.
bool AgregaPlantilla(Juego& juego, std::string_view plantilla, const Relleno& valores) {
  const auto texto = Rellena(plantilla, valores);
  if (!texto) return false;
  AgregaTextoAnalisis(juego, *texto);
  return true;
}

// Counts the limits valor reaches. With {25, 50, 75} and 60, it passes 25 and 50 and stops at 75,
// giving band 2. A value at or above every limit gets the number of limits.
int Banda(int valor, std::initializer_list<int> umbrales) {
  int banda = 0;
  for (int u : umbrales) {
    if (valor < u) return banda;
    ++banda;
  }
  return banda;
}

Valor NombrePalo(const Juego& juego, int palo) {
  if (!EnPalos(palo)) return std::nullopt;
  return juego.tablas.NombrePalo[static_cast<std::size_t>(palo)];
}

Valor NombreNumero(const Juego& juego, int palo) {
  if (!EnPalos(palo)) return std::nullopt;
  return juego.tablas.NombreNumero[static_cast<std::size_t>(palo)];
}

Valor NombreDe(const Juego& juego, int jugador) {
  if (jugador < 1 || jugador > 4) return std::nullopt;
  return juego.cfg.NombreJugador[static_cast<std::size_t>(jugador)];
}

Valor Digito(int palo) {
  if (!EnPalos(palo)) return std::nullopt;
  return std::string(1, static_cast<char>('0' + palo));
}

Valor TextoFicha(int palo1, int palo2) {
  if (!EnPalos(palo1) || !EnPalos(palo2)) return std::nullopt;
  // The pips keep the order given, so (2, 6) reads "2/6".
  return *Digito(palo1) + "/" + *Digito(palo2);
}

// Only pip 0 takes the feminine form.
Valor Genero(int palo, std::string_view femenino, std::string_view masculino) {
  if (!EnPalos(palo)) return std::nullopt;
  return std::string(palo == 0 ? femenino : masculino);
}

}  // namespace quirvano
