#include "player/busqueda_final.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <random>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "engine/mesa_partida.h"
#include "player/mano_jugada.h"
#include "player/mesa_prueba.h"
#include "support/memoria_proceso.h"

namespace quirvano {
void PrintTo(const CuentaFinales& c, std::ostream* os) {
  *os << "ganados";
  for (auto v : c.Ganados) *os << ' ' << v;
  *os << ", tantos";
  for (auto v : c.Tantos) *os << ' ' << v;
  *os << ", termina";
  for (auto v : c.Termina) *os << ' ' << v;
  *os << (c.CierrePareja ? ", cierre" : "");
}
}  // namespace quirvano

namespace quirvano::prueba {

namespace {

// The search as the rules word it, kept here as the oracle: a record of
// levels, each with every seat's entries (two per tile, both orders), the
// ends, the mover and a cursor; depth first, every line played out one by
// one, nothing remembered.
class BusquedaLiteral {
 public:
  explicit BusquedaLiteral(const Juego& juego) : juego_(juego) {}

  RecuentoFinales Recorre() {
    const auto& p = juego_.partida;
    Nivel inicio;
    for (int s = 1; s <= 4; ++s) {
      if (juego_.cfg.EstadoJugador[s] != 1) continue;
      for (int h = 1; h <= p.HuecosMano[s]; ++h) {
        const auto& f = p.FichasJugador[s][h];
        if (f[CampoEstado] != EnMano) continue;
        inicio.Listas[s].push_back({f[1], f[2]});
        inicio.Listas[s].push_back({f[2], f[1]});
      }
    }
    inicio.Extremo1 = p.Extremos[1];
    inicio.Extremo2 = p.Extremos[2];
    inicio.Mueve = p.JugadorTurno;
    niveles_.assign(1, inicio);

    std::vector<CuentaFinales> porEntrada(inicio.Listas[inicio.Mueve].size() + 2);
    size_t d = 0;
    bool pase = false;
    for (;;) {
      Nivel& n = niveles_[d];
      const auto& lista = n.Listas[n.Mueve];
      size_t k = n.Cursor;
      while (k <= lista.size() && !Encaja(n, lista[k - 1])) ++k;
      if (k <= lista.size()) {
        Juega(d, k, pase, porEntrada);
        continue;
      }
      if (pase) {
        int16_t siguiente = static_cast<int16_t>(n.Mueve);
        HallaJugadorSiguiente(juego_, siguiente);
        n.Mueve = siguiente;
        n.Cursor = 1;
        continue;
      }
      if (d == 0) break;
      --d;
      ++niveles_[d].Cursor;
      pase = false;
    }

    // Root entries in list order that fit, a double once, are the rows.
    RecuentoFinales recuento;
    const auto& raiz = niveles_[0].Listas[niveles_[0].Mueve];
    for (size_t k = 1; k <= raiz.size(); ++k) {
      const auto& e = raiz[k - 1];
      if (e.first == e.second && k % 2 == 0) continue;
      if (!Encaja(niveles_[0], e)) continue;
      recuento.PorOpcion[++recuento.NumRaices] = porEntrada[k];
    }
    return recuento;
  }

 private:
  using Entrada = std::pair<int, int>;
  struct Nivel {
    std::array<std::vector<Entrada>, 5> Listas;
    int Extremo1 = 0, Extremo2 = 0;
    int Mueve = 0;
    size_t Cursor = 1;
    size_t Raiz = 0;  // the root entry this line started with
  };

  static bool Encaja(const Nivel& n, const Entrada& e) {
    return e.first == n.Extremo1 || e.first == n.Extremo2;
  }

  void Juega(size_t& d, size_t k, bool& pase, std::vector<CuentaFinales>& porEntrada) {
    Nivel& n = niveles_[d];
    const Entrada e = n.Listas[n.Mueve][k - 1];
    n.Cursor = e.first == e.second ? k + 1 : k;
    Nivel nuevo = n;
    nuevo.Cursor = 1;
    if (d == 0) nuevo.Raiz = k;
    if (e.first == n.Extremo1)
      nuevo.Extremo1 = e.second;
    else
      nuevo.Extremo2 = e.second;
    auto& lista = nuevo.Listas[n.Mueve];
    const size_t gemela = k % 2 == 1 ? k + 1 : k - 1;
    lista.erase(lista.begin() + static_cast<long>(std::max(k, gemela) - 1));
    lista.erase(lista.begin() + static_cast<long>(std::min(k, gemela) - 1));
    const size_t raiz = nuevo.Raiz;

    if (lista.empty()) {
      Puntua(nuevo, n.Mueve, false, porEntrada[raiz]);
      --d;
      ++niveles_[d].Cursor;
      pase = false;
      return;
    }
    bool alguien = false;
    for (int s = 1; s <= 4; ++s)
      for (const auto& otra : nuevo.Listas[s]) alguien = alguien || Encaja(nuevo, otra);
    if (!alguien) {
      Puntua(nuevo, n.Mueve, true, porEntrada[raiz]);
      ++n.Cursor;
      pase = false;
      return;
    }
    int16_t siguiente = static_cast<int16_t>(n.Mueve);
    HallaJugadorSiguiente(juego_, siguiente);
    nuevo.Mueve = siguiente;
    niveles_.resize(d + 1);
    niveles_.push_back(nuevo);
    ++d;
    pase = true;
  }

  void Puntua(const Nivel& n, int ultimo, bool cierre, CuentaFinales& cuenta) const {
    const auto& c = juego_.cfg;
    const bool parejas = c.ModoJuego == 1;
    std::array<int, 5> pips{};
    for (int s = 1; s <= 4; ++s)
      for (size_t k = 0; k < n.Listas[s].size(); k += 2) pips[s] += n.Listas[s][k].first + n.Listas[s][k].second;
    const auto lado = [](int s) { return (s == 2 || s == 4) ? 1 : 2; };
    int ganador;
    bool empate = false;
    if (!cierre) {
      ganador = parejas ? lado(ultimo) : ultimo;
    } else if (parejas) {
      ganador = pips[1] + pips[3] > pips[2] + pips[4] ? 1 : 2;
      empate = pips[1] + pips[3] == pips[2] + pips[4];
    } else {
      ganador = 0;
      for (int s = 1; s <= 4; ++s)
        if (c.EstadoJugador[s] == 1 && (ganador == 0 || pips[s] < pips[ganador])) ganador = s;
      for (int s = 1; s <= 4; ++s)
        if (c.EstadoJugador[s] == 1 && s != ganador && pips[s] == pips[ganador]) empate = true;
    }
    if (empate) {
      const int salida = juego_.partida.JugadorSalida;
      if (c.GanadorEmpate == 2)
        ganador = parejas ? lado(salida) : salida;
      else if (c.GanadorEmpate == 3 && parejas)
        ganador = lado(salida) == 1 ? 2 : 1;
      else
        return;
    }
    int puntos = pips[1] + pips[2] + pips[3] + pips[4];
    if (parejas && c.PuntosQueSeAnotan == 2) puntos = ganador == 1 ? pips[1] + pips[3] : pips[2] + pips[4];
    const int tantos = c.SistemaAnotacion == 1 ? (puntos == 0 ? 0 : (puntos - 1) / 10 + 1) : puntos;
    ++cuenta.Ganados[ganador];
    cuenta.Tantos[ganador] += tantos;
    const int acreditado = (parejas && cierre) ? (ganador == 1 ? 2 : 1) : ultimo;
    ++cuenta.Termina[acreditado];
    if (parejas && cierre) cuenta.CierrePareja = true;
  }

  const Juego& juego_;
  std::vector<Nivel> niveles_;
};

}  // namespace

// The search reads only the hands, the ends, the seat on turn and the rules,
// so its positions are set by hand. The random ones and the large one are
// compared with another count of the same position, which must agree on any
// position, reachable or not; each small ending below is one a hand can
// reach, the tiles in no hand laid in one chain between the two ends.
class BusquedaFinal : public MesaPrueba {
 protected:
  void SetUp() override {
    MesaPrueba::SetUp();
    juego.partida.NumJugada = 12;
    juego.partida.JugadorTurno = 2;
    juego.partida.JugadorSalida = 1;
    juego.partida.FichasMonton = 0;
  }

  // A random position: each active seat gets 1 to `maximo` tiles (the seat
  // on turn at least 2, one of them fitting), the ends any two pips.
  void PosicionAlAzar(std::mt19937& azar, int maximo) {
    auto& c = juego.cfg;
    auto& p = juego.partida;
    const auto entre = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(azar); };
    c.ModoJuego = static_cast<int16_t>(entre(1, 2));
    c.GanadorEmpate = static_cast<int16_t>(entre(1, 3));
    c.PuntosQueSeAnotan = static_cast<int16_t>(entre(1, 2));
    c.SistemaAnotacion = static_cast<int16_t>(entre(1, 2));
    juego.tablas.SignoSentido = static_cast<int16_t>(entre(0, 1) == 0 ? 1 : -1);
    for (int s = 1; s <= 4; ++s) {
      c.EstadoJugador[s] = 1;
      p.HuecosMano[s] = p.FichasEnMano[s] = 0;
    }
    if (c.ModoJuego == 2)
      for (int quitar = entre(0, 2); quitar > 0; --quitar) Desactiva(static_cast<int16_t>(entre(1, 4)));
    std::vector<int16_t> activos;
    for (int16_t s = 1; s <= 4; ++s)
      if (c.EstadoJugador[s] == 1) activos.push_back(s);
    c.NumJugadores = static_cast<int16_t>(activos.size());
    p.JugadorTurno = activos[entre(0, static_cast<int>(activos.size()) - 1)];
    p.JugadorSalida = activos[entre(0, static_cast<int>(activos.size()) - 1)];
    for (;;) {
      std::vector<int16_t> fichas(28);
      for (int f = 0; f < 28; ++f) fichas[f] = static_cast<int16_t>(f + 1);
      std::shuffle(fichas.begin(), fichas.end(), azar);
      const int16_t e1 = static_cast<int16_t>(entre(0, 6)), e2 = static_cast<int16_t>(entre(0, 6));
      PonExtremos(e1, e2);
      size_t siguiente = 0;
      for (int16_t s : activos) {
        const int cuantas = entre(s == p.JugadorTurno ? 2 : 1, maximo);
        int16_t h = 0;
        for (int k = 0; k < cuantas; ++k) {
          const int16_t f = fichas[siguiente++];
          int16_t a = HallaPaloMayor(f), b = HallaPaloMenor(f);
          if (entre(0, 1) == 1) std::swap(a, b);
          p.FichasJugador[s][++h] = {0, a, b, EnMano};
        }
        p.HuecosMano[s] = p.FichasEnMano[s] = h;
      }
      const int16_t j = p.JugadorTurno;
      for (int h = 1; h <= p.HuecosMano[j]; ++h) {
        const auto& f = p.FichasJugador[j][h];
        if (f[1] == e1 || f[1] == e2 || f[2] == e1 || f[2] == e2) return;
      }
    }
  }
};

// The remembered search must count exactly what playing every line out counts.
TEST_F(BusquedaFinal, CuentaLoMismoQueJugarCadaLinea) {
  std::mt19937 azar(20261214);
  int conPases = 0, conCierres = 0;
  for (int vez = 0; vez < 1500; ++vez) {
    PosicionAlAzar(azar, 4);
    const RecuentoFinales esperado = BusquedaLiteral(juego).Recorre();
    const RecuentoFinales hallado = CuentaFinalesMano(juego);
    ASSERT_EQ(hallado.NumRaices, esperado.NumRaices) << "posición " << vez;
    for (int i = 1; i <= esperado.NumRaices; ++i) {
      ASSERT_EQ(hallado.PorOpcion[i], esperado.PorOpcion[i]) << "posición " << vez << ", opción " << i;
      if (esperado.PorOpcion[i].CierrePareja) ++conCierres;
    }
    if (juego.cfg.ModoJuego == 2 && juego.cfg.NumJugadores == 2) ++conPases;
  }
  // The sample reached blocked partnership hands and two-player hands.
  EXPECT_GT(conCierres, 100);
  EXPECT_GT(conPases, 100);
}

// Longer lines with a seat that holds many tiles and passes a lot.
TEST_F(BusquedaFinal, CuentaLoMismoConUnaManoLarga) {
  std::mt19937 azar(77);
  for (int vez = 0; vez < 60; ++vez) {
    PosicionAlAzar(azar, 4);
    if (juego.cfg.ModoJuego != 2) continue;
    auto& p = juego.partida;
    // The seat after the one on turn takes every tile nobody holds, up to 9.
    int16_t larga = p.JugadorTurno;
    HallaJugadorSiguiente(juego, larga);
    std::array<bool, 29> usada{};
    for (int s = 1; s <= 4; ++s)
      for (int h = 1; h <= p.HuecosMano[s]; ++h)
        usada[HallaNumeroFicha(p.FichasJugador[s][h][1], p.FichasJugador[s][h][2])] = true;
    for (int f = 1; f <= 28 && p.HuecosMano[larga] < 9; ++f) {
      if (usada[f]) continue;
      const int16_t h = ++p.HuecosMano[larga];
      p.FichasJugador[larga][h] = {0, HallaPaloMayor(static_cast<int16_t>(f)),
                                   HallaPaloMenor(static_cast<int16_t>(f)), EnMano};
      ++p.FichasEnMano[larga];
    }
    const RecuentoFinales esperado = BusquedaLiteral(juego).Recorre();
    const RecuentoFinales hallado = CuentaFinalesMano(juego);
    ASSERT_EQ(hallado.NumRaices, esperado.NumRaices) << "posición " << vez;
    for (int i = 1; i <= esperado.NumRaices; ++i)
      ASSERT_EQ(hallado.PorOpcion[i], esperado.PorOpcion[i]) << "posición " << vez << ", opción " << i;
  }
}

// Seat 2 lays 0/0 on both ends 0, the last 0: nobody can follow and both
// pairs hold 8 pips.
TEST_F(BusquedaFinal, CierreEmpatadoSegunLaReglaDeEmpate) {
  struct Caso {
    int16_t empate, salida;
    float ganar, perder;
    int16_t acreditado;
  };
  const Caso casos[] = {
      {1, 3, 0.0f, 0.0f, 0},    // repeated hand: not an ending
      {2, 3, 0.0f, 100.0f, 1},  // the pair that opened (seats 1 and 3) wins
      {3, 3, 100.0f, 0.0f, 2},  // the pair that did not open wins
      {2, 4, 100.0f, 0.0f, 2},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(testing::Message() << "empate " << caso.empate << ", salida " << caso.salida);
    juego.cfg.GanadorEmpate = caso.empate;
    juego.partida.JugadorSalida = caso.salida;
    PonExtremos(0, 0);
    DaMano(1, {{2, 2}});
    DaMano(2, {{0, 0}, {2, 1}});
    DaMano(3, {{3, 1}});
    DaMano(4, {{3, 2}});
    AnalizaFinalMano(juego);
    const auto& con = juego.con;
    EXPECT_EQ(con.ProbGanar[1], caso.ganar);
    EXPECT_EQ(con.ProbPerder[1], caso.perder);
    const int64_t contado = caso.acreditado == 0 ? 0 : 1;
    EXPECT_EQ(con.NumSimulaciones, contado);
    EXPECT_EQ(con.CierreSimulado, contado ? Cierto : Falso);
    if (caso.acreditado) {
      EXPECT_EQ(con.VecesTermina[caso.acreditado], 1);
    }
    // 16 pips in all hands: 2 tens to whoever wins.
    EXPECT_EQ(con.MediaTantosGanados[1], caso.ganar > 0 ? 2.0f : 0.0f);
    EXPECT_EQ(con.MediaTantosPerdidos[1], caso.perder > 0 ? 2.0f : 0.0f);
  }
}

// Two players, the boneyard drawn: seat 1 lays 5/0 on the 0 and seat 3 goes
// out with 6/1 on the 1, leaving 23 pips.
TEST_F(BusquedaFinal, DominoPuntuaPorDecenasOPorPuntos) {
  juego.cfg.ModoJuego = 2;
  juego.cfg.NumJugadores = 2;
  Desactiva(2);
  Desactiva(4);
  juego.partida.JugadorTurno = 1;
  PonExtremos(0, 1);
  DaMano(1, {{5, 0}, {6, 5}, {6, 6}});
  DaMano(3, {{6, 1}});
  for (const auto& [sistema, tantos] : {std::pair<int16_t, float>{1, 3.0f}, {2, 23.0f}}) {
    juego.cfg.SistemaAnotacion = sistema;
    AnalizaFinalMano(juego);
    const auto& con = juego.con;
    EXPECT_EQ(con.ProbGanar[1], 0.0f);
    EXPECT_EQ(con.ProbPerder[1], 100.0f);
    EXPECT_EQ(con.MediaTantosPerdidos[1], tantos);
    EXPECT_EQ(con.TantosEsperados[1], -tantos);
    EXPECT_EQ(con.VecesTermina[3], 1);
  }
}

// Seat 3's last tile fits both ends: one ending, not one per end.
TEST_F(BusquedaFinal, UltimaFichaPorCualquierExtremoCuentaUnaVez) {
  juego.partida.JugadorTurno = 2;
  PonExtremos(4, 5);
  DaMano(1, {{6, 6}});
  DaMano(2, {{4, 1}, {2, 2}});
  DaMano(3, {{1, 5}});
  DaMano(4, {{3, 3}});
  AnalizaFinalMano(juego);
  const auto& con = juego.con;
  EXPECT_EQ(con.NumSimulaciones, 1);
  EXPECT_EQ(con.VecesTermina[3], 1);
  EXPECT_EQ(con.ProbPerder[1], 100.0f);
  // 6/6 + 2/2 + 3/3: 22 pips, 3 tens.
  EXPECT_EQ(con.MediaTantosPerdidos[1], 3.0f);
}

// Every line after the option, 4/2 on the 4, is won by the side on turn.
TEST_F(BusquedaFinal, TodoGanadoDaCienYNadaPerdido) {
  juego.partida.JugadorTurno = 2;
  PonExtremos(4, 1);
  DaMano(1, {{0, 0}, {1, 0}});
  DaMano(2, {{4, 2}, {2, 6}});
  DaMano(3, {{1, 1}, {5, 0}});
  DaMano(4, {{3, 3}, {6, 5}});
  AnalizaFinalMano(juego);
  const auto& con = juego.con;
  EXPECT_EQ(con.ProbGanar[1], 100.0f);
  EXPECT_EQ(con.ProbPerder[1], 0.0f);
  EXPECT_EQ(con.MediaTantosPerdidos[1], 0.0f);
  EXPECT_GT(con.TantosEsperados[1], 0.0f);
}

// Two players, the one not on turn holding what the boneyard gave him (more
// than a hand reaches, which the comparison does not mind): some
// hundreds of thousands of positions, enough for the search to be shared
// among threads. The threads must count what one thread counts. Scoring by
// points makes the sums of thousands of positions outgrow 32 bits.
TEST_F(BusquedaFinal, RepartidaEntreHilosCuentaLoMismoQueUnHilo) {
  juego.cfg.ModoJuego = 2;
  juego.cfg.NumJugadores = 2;
  juego.cfg.GanadorEmpate = 1;
  juego.cfg.SistemaAnotacion = 2;
  Desactiva(2);
  Desactiva(4);
  juego.partida.JugadorTurno = 1;
  juego.partida.JugadorSalida = 1;
  PonExtremos(1, 5);
  DaMano(1, {{3, 1}, {2, 2}, {6, 6}, {5, 4}});
  DaMano(3, {{3, 3}, {4, 1}, {0, 0}, {5, 3}, {6, 3}, {2, 1}, {6, 4}, {6, 1}, {3, 2}, {3, 0},
             {1, 0}, {4, 2}, {5, 2}, {2, 0}, {4, 3}, {5, 0}, {5, 1}, {4, 0}, {4, 4}, {6, 0}});
  const RecuentoFinales solo = CuentaFinalesMano(juego, 1);
  const RecuentoFinales repartida = CuentaFinalesMano(juego, 4);
  EXPECT_EQ(solo.Hilos, 1);
  EXPECT_EQ(repartida.Hilos, 4);
  ASSERT_EQ(solo.NumRaices, 2);  // 3/1 and 5/4, each on its own end
  ASSERT_EQ(repartida.NumRaices, solo.NumRaices);
  for (int i = 1; i <= solo.NumRaices; ++i) {
    EXPECT_EQ(repartida.PorOpcion[i], solo.PorOpcion[i]) << "opción " << i;
    EXPECT_GT(solo.PorOpcion[i].Ganados[1] + solo.PorOpcion[i].Ganados[3], int64_t{UINT32_MAX});
  }

  // The endings after 3/1, counted afresh from seat 3's turn and added over
  // his plays, must be what the first option found.
  Juega(1, 1, 3);
  ASSERT_EQ(juego.partida.Extremos[1], 3);
  juego.partida.JugadorTurno = 3;
  const RecuentoFinales despues = CuentaFinalesMano(juego);
  CuentaFinales suma;
  for (int i = 1; i <= despues.NumRaices; ++i) suma += despues.PorOpcion[i];
  EXPECT_GT(despues.NumRaices, 1);
  EXPECT_EQ(suma, solo.PorOpcion[1]);
}

// The search's preconditions read on hands dealt in full and played through
// the engine. What a search would write is set by hand beforehand, to see it
// left alone.
using BusquedaFinalJugada = ManoJugada;

TEST_F(BusquedaFinalJugada, NoCalculaConUnaFichaNiConMontonRobable) {
  auto& con = juego.con;
  auto& p = juego.partida;
  // Seat 3 is down to 5/1, which fits both ends.
  Reparte(3,
          {{4, 1}, {6, 1}, {6, 5}, {6, 3}, {2, 5}, {4, 4}, {1, 3}},
          {{0, 0}, {1, 2}, {5, 4}, {2, 3}, {0, 6}, {6, 2}, {6, 4}},
          {{0, 4}, {3, 3}, {1, 1}, {2, 2}, {5, 3}, {5, 1}, {2, 0}},
          {{0, 1}, {6, 6}, {4, 2}, {0, 5}, {4, 3}, {3, 0}, {5, 5}});
  Juega({{3, 3}, {3, 4, 2}, {4, 4}, {4, 6}, {3, 5}, {5, 0}, {6, 1}, {0, 0}, {1, 1}, {1, 0}, Paso, {0, 6, 2}, {0, 4},
         {6, 6}, {6, 3}, {3, 2}, {2, 0}, {0, 3}, {3, 1}, {1, 2}, {2, 2}, {2, 4}, {4, 1, 2}, {4, 5}});
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_EQ(p.JugadorTurno, 3);
  ASSERT_EQ(p.FichasEnMano[3], 1);
  con.ProbGanar[1] = 42.0f;
  con.NumSimulaciones = 7;
  AnalizaFinalMano(juego);
  EXPECT_EQ(con.ProbGanar[1], 42.0f);
  EXPECT_EQ(con.NumSimulaciones, 7);

  // Two players: seat 1, on turn after seat 3's opening, could still draw.
  Reparte(3, {{4, 5}, {0, 6}, {5, 5}, {1, 2}, {3, 3}, {1, 6}, {5, 6}}, {},
          {{2, 4}, {5, 0}, {3, 5}, {0, 0}, {6, 6}, {2, 6}, {4, 3}}, {},
          {{4, 0}, {2, 2}, {1, 0}, {3, 0}, {4, 4}, {3, 6}, {4, 1}, {6, 4}, {1, 3}, {0, 2}, {1, 5}, {1, 1}, {3, 2}, {5, 2}});
  Juega({{5, 0}});
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_EQ(p.JugadorTurno, 1);
  ASSERT_GT(p.FichasMonton, juego.cfg.RemanentesMonton);
  con.ProbGanar[1] = 42.0f;
  con.NumSimulaciones = 7;
  AnalizaFinalMano(juego);
  EXPECT_EQ(con.ProbGanar[1], 42.0f);
  EXPECT_EQ(con.NumSimulaciones, 7);

  // Later the boneyard is down to the tiles that stay in it: nothing can be
  // drawn any more.
  Juega({{0, 6}, {5, 3}, {6, 5}, {3, 4}, {5, 5}, {4, 2}, {2, 1}, Robo, {5, 2}, {1, 6}, {6, 6}, Robo, {2, 3}, {6, 2},
         {3, 3}, Robo, Robo, Robo, {2, 0}, Robo, {3, 1}, {0, 0}, Robo, Robo, {1, 4}, Robo, Robo, {4, 4}, {4, 6}, {6, 3},
         Robo, {3, 0}, Robo, {0, 1}, Robo, Robo});
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_EQ(p.JugadorTurno, 1);
  ASSERT_EQ(p.FichasMonton, juego.cfg.RemanentesMonton);
  ASSERT_GE(p.FichasEnMano[1], 2);
  con.NumSimulaciones = -1;
  AnalizaFinalMano(juego);
  EXPECT_GE(con.NumSimulaciones, 1);
}

// Two players: seat 1 opens 6/6 holding every other 6 and seat 3, finding
// none in the whole boneyard, draws it all and passes. Seat 1's six tiles
// against twenty-one make a search whose tables pass 60 MB; once it is
// over the process holds little more than it did before.
TEST_F(BusquedaFinalJugada, DevuelveLaMemoriaDeUnaBusquedaGrande) {
  const auto& p = juego.partida;
  Reparte(1, {{6, 6}, {6, 5}, {6, 4}, {6, 3}, {6, 2}, {6, 1}, {6, 0}}, {},
          {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {1, 0}, {2, 0}}, {},
          {{0, 0}, {3, 0}, {4, 0}, {5, 0}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {3, 2}, {4, 2}, {5, 2}, {4, 3}, {5, 3}, {5, 4}});
  Juega({{6, 6}, Robo, Robo, Robo, Robo, Robo, Robo, Robo, Robo, Robo, Robo, Robo, Robo, Robo, Robo, Paso});
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_EQ(p.JugadorTurno, 1);
  ASSERT_EQ(p.FichasEnMano[1], 6);
  ASSERT_EQ(p.FichasEnMano[3], 21);
  ASSERT_EQ(p.FichasMonton, 0);

  const double antes = MegasDelProceso("VmRSS:");
  EmpiezaPico();
  AnalizaFinalMano(juego);
  const double pico = MegasDelProceso("VmHWM:"), despues = MegasDelProceso("VmRSS:");
  EXPECT_GT(juego.con.NumSimulaciones, 1'000'000'000);
  EXPECT_GT(pico - antes, 60.0);
  EXPECT_LT(despues - antes, 30.0) << "antes " << antes << " MB, pico " << pico << " MB";
}

namespace {

// Keeps a copy of the game each time a seat holding two to four tiles has
// to choose and nothing can be drawn any more, while the next seat holds
// at least `minimoDelOtro`: the positions where the player searches.
class InterfazFinales final : public InterfazVigilada {
 public:
  int minimoDelOtro = 0;
  std::vector<Juego> finales;

  void IndicaPensada() override {
    InterfazVigilada::IndicaPensada();
    const auto& p = juego_->partida;
    const int16_t j = p.JugadorTurno;
    int16_t otro = j;
    HallaJugadorSiguiente(*juego_, otro);
    if (p.FichasEnMano[j] <= 4 && FinalCalculable(*juego_) && p.FichasEnMano[otro] >= minimoDelOtro)
      finales.push_back(*juego_);
  }
};

}  // namespace

// A two-player match by the computer, drawing the whole boneyard, played to
// a position where seat 1 holds three tiles and seat 3 seventeen: some tens
// of thousands of positions, past the point where the search is shared.
class BusquedaFinalRepartida : public ::testing::Test {
 protected:
  InterfazFinales ui;
  RelojFalso reloj;
  Juego juego{ui, reloj};

  const Juego& JuegaHastaElFinal() {
    ui.grabar = false;
    ui.minimoDelOtro = 15;
    AsignaValoresIniciales(juego);
    InicializaTablas(juego);
    PonMesa800x600(juego);
    auto& c = juego.cfg;
    c.Velocidad = 100;
    c.PausaEntreJugadas = Falso;
    c.IndicadorPensada = Falso;
    c.ModoJuego = 2;
    c.NumJugadores = 2;
    c.RemanentesMonton = 0;
    for (int16_t j = 1; j <= 4; ++j) {
      c.EstadoJugador[j] = (j == 1 || j == 3) ? 1 : 2;
      c.ControlJugador[j] = 2;
      c.NivelJugador[j] = 50;  // no search of their own while the match is played
    }
    const auto carpeta = std::filesystem::temp_directory_path() /
                         ("quirvano_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) +
                          "_" + std::to_string(::getpid()));
    std::filesystem::create_directories(carpeta);
    juego.RutaDatos = carpeta.string() + "/";
    ui.accionPorDefecto = [this] {
      if (juego.partida.EligiendoSalida) return EligeJugadorSalida(juego, 1);
      PulsaContinuar(juego);
    };
    reloj.Avanza(42 * 7919);
    ComienzaPartida(juego);
    std::filesystem::remove_all(carpeta);
    EXPECT_TRUE(ui.faltas.empty()) << ui.faltas.front();
    EXPECT_FALSE(ui.finales.empty());
    if (ui.finales.empty()) return juego;
    const Juego& final = ui.finales.front();
    EXPECT_EQ(final.partida.FichasEnMano[final.partida.JugadorTurno], 3);
    return final;
  }
};

// The threads start from the small tables one thread had filled, and each
// part of the table is doubled by the thread that fills it while the
// others go on; whatever their number, they count what one thread counts.
TEST_F(BusquedaFinalRepartida, CreceYCuentaLoMismoQueUnHilo) {
  const Juego& final = JuegaHastaElFinal();
  ASSERT_FALSE(HasFailure());
  const RecuentoFinales solo = CuentaFinalesMano(final, 1);
  ASSERT_GT(solo.NumRaices, 1);
  EXPECT_EQ(solo.Hilos, 1);
  for (int hilos : {2, 3, 8}) {
    SCOPED_TRACE(testing::Message() << hilos << " hilos");
    const RecuentoFinales repartida = CuentaFinalesMano(final, hilos);
    EXPECT_EQ(repartida.Hilos, hilos);
    EXPECT_GT(repartida.Duplicaciones, 0);
    ASSERT_EQ(repartida.NumRaices, solo.NumRaices);
    for (int i = 1; i <= solo.NumRaices; ++i) EXPECT_EQ(repartida.PorOpcion[i], solo.PorOpcion[i]) << "opción " << i;
  }
}

// Two games of one process searching at the same time, each on threads of
// its own: neither sees the other's memory.
TEST_F(BusquedaFinalRepartida, DosBusquedasALaVezCuentanComoUna) {
  const Juego& final = JuegaHastaElFinal();
  ASSERT_FALSE(HasFailure());
  const RecuentoFinales sola = CuentaFinalesMano(final, 2);
  const Juego copia = final;
  RecuentoFinales otra;
  std::thread segunda([&] { otra = CuentaFinalesMano(copia, 2); });
  const RecuentoFinales primera = CuentaFinalesMano(final, 2);
  segunda.join();
  for (const RecuentoFinales* recuento : std::array<const RecuentoFinales*, 2>{&primera, &otra}) {
    ASSERT_EQ(recuento->NumRaices, sola.NumRaices);
    for (int i = 1; i <= sola.NumRaices; ++i) EXPECT_EQ(recuento->PorOpcion[i], sola.PorOpcion[i]) << "opción " << i;
  }
}

}  // namespace quirvano::prueba
