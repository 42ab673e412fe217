#include "state/situacion_linea1.h"

#include <cstdlib>
#include <utility>

#include "juego.h"
#include "platform/texto_utf8.h"
#include "state/situacion.h"

namespace quirvano {

namespace {

// The writer and the reader walk the same table of columns, so the two can
// never disagree about where a field lies.
struct Escribe {
  EscritorColumnas& e;
  void Seccion(quirvano::Seccion) {}
  void Entero(int col, int ancho, int cifras, int16_t& v) { e.Numero(col, ancho, cifras, v); }
  // The width doubles as the digit count: a level of 5 in three columns is written "005". It is
  // read back through NumeroInicial, which stops at the first character that cannot belong to a
  // number.
  void Inicial(int col, int ancho, int16_t& v) { e.Numero(col, ancho, ancho, v); }
  // Written as a one-column number, -1 becomes "-1" cut to "-", and the reader's PipSalida turns
  // "-" back into -1.
  void PipSalida(int col, int16_t& v) { e.Numero(col, 1, 1, v); }
  // Only the magnitude is stored. A negative window position comes back positive.
  void Absoluto(int col, int ancho, int16_t& v) { e.Numero(col, ancho, ancho, std::abs(v)); }
  void Bandera(int col, Flag& v) { e.Bandera(col, v); }
  void Texto(int col, int ancho, std::string& v) { e.Texto(col, ancho, v); }
  void Literal(int col, int ancho, std::string& v) { e.Texto(col, ancho, v); }
};

struct Lee {
  LectorColumnas& l;
  void Seccion(quirvano::Seccion s) { l.Seccion(s); }
  // The reader ignores `cifras`; the whole field must hold a number.
  void Entero(int col, int ancho, int, int16_t& v) { l.Numero(col, ancho, v); }
  void Inicial(int col, int ancho, int16_t& v) { l.NumeroInicial(col, ancho, v); }
  void PipSalida(int col, int16_t& v) { l.PipSalida(col, v); }
  void Absoluto(int col, int ancho, int16_t& v) { l.Numero(col, ancho, v); }
  void Bandera(int col, Flag& v) { l.Bandera(col, v); }
  void Texto(int col, int ancho, std::string& v) { l.Texto(col, ancho, v); }
  // The text is not trimmed, so blanks in IdPartidaRed survive a round trip.
  void Literal(int col, int ancho, std::string& v) { l.TextoExacto(col, ancho, v); }
};

// Each seat's block of 31 columns; its address closes it.
constexpr int ColumnaDireccionIP(int jugador) { return 31 * (jugador - 1) + 17; }
constexpr int AnchoDireccionIP = 15;

template <class V>
void RecorreLinea1(Juego& juego, V& v) {
  auto& c = juego.cfg;
  auto& p = juego.partida;

  // A section stays in force until the next Seccion call. The switches from 770 to 780 therefore
  // mark NumJugadores, FichasPorJugador and RemanentesMonton as settings among the match fields.
  v.Seccion(Seccion::Ajustes);
  for (int j = 1; j <= 4; ++j) {
    const int b = 31 * (j - 1);
    v.Texto(b + 1, 9, c.NombreJugador[j]);
    v.Inicial(b + 10, 3, c.NivelJugador[j]);
    v.Inicial(b + 13, 1, c.EstadoJugador[j]);
    v.Inicial(b + 14, 1, c.FichasVisibles[j]);
    v.Inicial(b + 15, 1, c.ControlJugador[j]);
    v.Inicial(b + 16, 1, c.CaracterJugador[j]);
    v.Texto(ColumnaDireccionIP(j), AnchoDireccionIP, c.DireccionIP[j]);
  }

  v.Bandera(125, c.PausaEntreJugadas);
  v.Bandera(127, c.Sonido);
  v.Bandera(129, c.MostrarAnalisis);
  v.Bandera(131, c.MostrarColorear);
  v.Bandera(133, c.PararSiPasa);
  v.Bandera(135, c.IndicadorPensada);
  v.Entero(141, 1, 1, c.SentidoJuego);
  v.Entero(142, 1, 1, c.SistemaReparto);
  v.Entero(143, 1, 1, c.CincoDobles);
  v.Entero(144, 1, 1, c.FichasPuestasVisibles);
  v.Entero(145, 1, 1, c.PrimeraMano);
  v.Entero(146, 1, 1, c.SistemaAnotacion);
  v.Entero(147, 1, 1, c.PuntosQueSeAnotan);
  v.Entero(148, 1, 1, c.ParejaQueAnota);
  v.Entero(149, 1, 1, c.GanadorEmpate);
  v.Entero(150, 1, 1, c.SalidaEmpate);
  v.Entero(151, 1, 1, c.TurnoSalida);
  v.Entero(152, 1, 1, c.ModoListaJugadas);
  v.Entero(153, 1, 1, c.ModoJuego);
  v.Entero(154, 1, 1, c.ModoRed);
  v.Entero(155, 1, 1, c.PosicionAnalisis);
  v.Entero(156, 3, 3, c.Velocidad);
  v.Entero(166, 3, 3, c.TantosPartida);
  // In two columns with one digit, -1 is written "-1" and 1 is written "1". The loaders in
  // situacion.cpp then set it again from SentidoJuego.
  v.Entero(169, 2, 1, juego.tablas.SignoSentido);

  v.Seccion(Seccion::Partida);
  v.Entero(171, 1, 1, p.JugadorTurno);
  v.Entero(172, 1, 1, p.JugadorSalida);
  v.Seccion(Seccion::Ajustes);
  v.Entero(173, 1, 1, c.NumJugadores);
  v.Entero(174, 2, 2, c.FichasPorJugador);
  v.Seccion(Seccion::Partida);
  v.Entero(176, 2, 2, p.FichasMonton);
  v.Seccion(Seccion::Ajustes);
  v.Entero(178, 2, 2, c.RemanentesMonton);
  v.Seccion(Seccion::Partida);
  v.PipSalida(180, p.FichaSalidaA);
  v.PipSalida(181, p.FichaSalidaB);
  // The identifier takes columns 182 to 185; nothing is written in 186 to 192.
  v.Literal(182, 4, p.IdPartidaRed);
  v.Bandera(193, p.PartidaEnCurso);
  v.Bandera(195, p.ManoEnCurso);
  v.Entero(197, 3, 3, p.NumMano);
  v.Entero(200, 3, 3, p.NumJugada);
  v.Bandera(203, p.EsperandoUsuario);
  v.Entero(205, 1, 1, p.GanadorMano);
  v.Entero(206, 1, 1, juego.red.PuestoRed);
  v.Entero(214, 2, 2, p.Azar);
  v.Seccion(Seccion::Ajustes);
  v.Absoluto(216, 4, c.AnaIzq);
  v.Absoluto(220, 4, c.AnaArriba);
  v.Absoluto(224, 4, c.AnaAncho);
  v.Absoluto(228, 4, c.AnaAlto);
  v.Bandera(232, c.ColorearFichas);

  v.Seccion(Seccion::Partida);
  // The two chain ends take 28 columns each, from 248 to 275 and from 276 to 303. Each end's four
  // turn limits fill its last 16 columns.
  for (int e = 1; e <= 2; ++e) {
    const int b = 28 * (e - 1);
    v.Entero(248 + b, 1, 1, p.Extremos[e]);
    v.Entero(249 + b, 1, 1, p.DireccionExtremo[e]);
    v.Entero(250 + b, 2, 2, p.FichasExtremo[e]);
    v.Entero(252 + b, 4, 4, p.ExtremoX[e]);
    v.Entero(256 + b, 4, 4, p.ExtremoY[e]);
    for (int d = 1; d <= 4; ++d) v.Entero(260 + b + 4 * (d - 1), 4, 4, p.LimiteGiro[e][d]);
  }

  // Seat blocks are 105 columns wide from 314. Each seat holds 21 tile slots of three one-digit
  // columns from 356 + h, so seat 4's tiles end at 733.
  for (int j = 1; j <= 4; ++j) {
    const int h = 105 * (j - 1);
    v.Entero(314 + h, 2, 2, p.FichasEnMano[j]);
    v.Entero(316 + h, 2, 2, p.HuecosMano[j]);
    v.Bandera(319 + h, juego.disp.FichasDePie[j]);
    for (int s = 1; s <= 21; ++s)
      for (int k = 1; k <= 3; ++k) v.Entero(356 + h + 3 * (s - 1) + (k - 1), 1, 1, p.FichasJugador[j][s][k]);
  }

  // The 14 boneyard tiles take two columns each, from 761 to 788, just before the trailer.
  for (int m = 1; m <= 14; ++m)
    for (int k = 1; k <= 2; ++k) v.Entero(761 + 2 * (m - 1) + (k - 1), 1, 1, p.Monton[m][k]);
}

}  // namespace

std::string CodificaLinea1(Juego& juego) {
  EscritorColumnas escritor(LargoLineaSituacion);
  Escribe v{escritor};
  RecorreLinea1(juego, v);
  // The trailer is written after the walk and is never read as a value. Its 12 columns fill 789 to
  // 800, where TieneFormaLinea1 looks for it.
  escritor.Texto(789, 12, "XXXXXXXXXXXX");
  return escritor.Utf8();
}

void LeeLinea1(Juego& juego, LectorColumnas& lector) {
  Lee v{lector};
  RecorreLinea1(juego, v);
}

bool PonDireccionIPLinea1(std::string& linea, int jugador, const std::string& direccion) {
  std::u32string columnas = Utf8AUtf32(linea);
  // A line that is not 800 columns long, or a seat outside 1 to 4, is refused, and `linea` is left
  // as it was.
  if (columnas.size() != static_cast<std::size_t>(LargoLineaSituacion) || jugador < 1 || jugador > 4)
    return false;
  EscritorColumnas escritor(std::move(columnas));
  // Texto pads to 15 columns, so a shorter address also blanks out the rest of the old one.
  escritor.Texto(ColumnaDireccionIP(jugador), AnchoDireccionIP, direccion);
  linea = escritor.Utf8();
  return true;
}

}  // namespace quirvano
