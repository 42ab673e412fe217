// A seat whose name is empty is named by an empty text: every header, remark
// and table row about him keeps its shape. Checked on real matches played by
// the loop: each analysis the person reads with one seat's name empty equals
// the one he reads with that name set, once the name is taken out of it.

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <string>
#include <vector>

#include "support/partida_con_persona.h"

namespace quirvano::prueba {
namespace {

// Two matches, the second of which names two possible holders of a closing
// key in its third hand ("... va a ganar la mano Luis o Pedro ...").
constexpr std::array<int64_t, 2> HorasDePartida = {7919, 18 * 7919};
constexpr int ManosJugadas = 8;
// Names no wording holds, so that taking one out touches nothing else.
const std::array<std::string, 5> Nombres = {"", "Luis", "Marta", "Pedro", "Yolanda"};

// The analyses the person at seat 4 reads at his turns in the first hands of
// the same matches, with these names.
std::vector<std::string> AnalisisDeLasPartidas(const std::array<std::string, 5>& nombres) {
  std::vector<std::string> textos;
  for (const int64_t hora : HorasDePartida) {
    PartidaConPersona partida(hora);
    auto& p = partida.juego.partida;
    partida.juego.cfg.TantosPartida = 995;
    for (int j = 1; j <= 4; ++j) partida.juego.cfg.NombreJugador[j] = nombres[j];
    partida.Juega([&] {
      if (!p.ManoEnCurso) return p.NumMano < ManosJugadas;
      if (p.JugadorTurno == 4 && !partida.ui.textoAnalisis.empty()) textos.push_back(partida.ui.textoAnalisis);
      return true;
    });
  }
  return textos;
}

// The text with the name taken out: in a table row its letters become the
// dots that fill the names' column, anywhere else they go, also where the
// name opens a sentence written in lower case.
std::string SinNombre(const std::string& texto, const std::string& nombre) {
  std::string minuscula = nombre;
  minuscula[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(minuscula[0])));
  const std::string fila = "  " + nombre;
  std::string resultado;
  std::size_t inicio = 0;
  while (inicio <= texto.size()) {
    std::size_t fin = texto.find("\r\n", inicio);
    if (fin == std::string::npos) fin = texto.size();
    std::string linea = texto.substr(inicio, fin - inicio);
    if (linea.rfind(fila, 0) == 0 && fila.size() < linea.size() &&
        (linea[fila.size()] == '.' || linea[fila.size()] == ':')) {
      linea.replace(2, nombre.size(), std::string(nombre.size(), '.'));
    } else {
      for (const std::string& quita : {nombre, minuscula})
        for (std::size_t q = linea.find(quita); q != std::string::npos; q = linea.find(quita, q))
          linea.erase(q, quita.size());
    }
    resultado += linea;
    if (fin == texto.size()) break;
    resultado += "\r\n";
    inicio = fin + 2;
  }
  return resultado;
}

// Whether the name shows in each of the three sections: the history with its
// tables, the options, the conclusions.
std::array<bool, 3> SeccionesQueLoNombran(const std::vector<std::string>& textos, const std::string& nombre) {
  std::array<bool, 3> nombrado{};
  for (const auto& t : textos) {
    const auto opciones = t.find("OPCIONES DE JUGADA");
    const auto conclusiones = t.find("CONCLUSIONES DEL ANÁLISIS");
    if (opciones == std::string::npos || conclusiones == std::string::npos) continue;
    nombrado[0] = nombrado[0] || t.substr(0, opciones).find(nombre) != std::string::npos;
    nombrado[1] = nombrado[1] || t.substr(opciones, conclusiones - opciones).find(nombre) != std::string::npos;
    nombrado[2] = nombrado[2] || t.substr(conclusiones).find(nombre) != std::string::npos;
  }
  return nombrado;
}

TEST(NombreVacio, CadaAsientoSinNombreDejaElAnalisisIgualQueConNombre) {
  const auto conNombres = AnalisisDeLasPartidas(Nombres);
  ASSERT_GT(conNombres.size(), 80u);
  // Every seat is named in the history; the opponents in the options and the
  // conclusions too (the partner is "tu compañero" there, the person "tú").
  std::array<bool, 3> algunoNombrado{};
  for (int j = 1; j <= 4; ++j) {
    const auto nombrado = SeccionesQueLoNombran(conNombres, Nombres[j]);
    EXPECT_TRUE(nombrado[0]) << Nombres[j];
    for (int s = 0; s < 3; ++s) algunoNombrado[s] = algunoNombrado[s] || nombrado[s];
  }
  EXPECT_TRUE(algunoNombrado[1]) << "nadie nombrado en las opciones";
  EXPECT_TRUE(algunoNombrado[2]) << "nadie nombrado en las conclusiones";

  for (int vacio = 1; vacio <= 4; ++vacio) {
    SCOPED_TRACE("asiento sin nombre: " + std::to_string(vacio));
    auto nombres = Nombres;
    nombres[vacio] = "";
    const auto sinNombre = AnalisisDeLasPartidas(nombres);
    ASSERT_EQ(sinNombre.size(), conNombres.size());
    for (std::size_t i = 0; i < sinNombre.size(); ++i)
      ASSERT_EQ(sinNombre[i], SinNombre(conNombres[i], Nombres[vacio])) << "análisis " << i;
  }
}

}  // namespace
}  // namespace quirvano::prueba
