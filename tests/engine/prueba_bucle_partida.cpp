// The turn loop: the Continuar button, the human's tile and end, the waits,
// the network move intake and sending, a take-back at a hand end, matches
// started or ended by a handler while one waits.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/final_mano.h"
#include "engine/mesa_partida.h"
#include "engine/reparto.h"
#include "engine/sonidos_cursores.h"
#include "player/eleccion.h"
#include "table/grabadora.h"
#include "table/aplica_jugada.h"

namespace quirvano::prueba {
namespace {

class SalidaGrabada : public SalidaRed {
 public:
  std::vector<std::string> alAdministrador;
  std::vector<std::pair<int, std::string>> aCliente;
  void EnviaATodos(const std::string&) override {}
  void EnviaACliente(int socket, const std::string& texto) override { aCliente.emplace_back(socket, texto); }
  void EnviaAlAdministrador(const std::string& texto) override { alAdministrador.push_back(texto); }
  bool SocketAbierto(int socket) const override { return socket != 3; }
  int SocketJugador(int socket) const override { return socket; }
};

class BuclePartida : public MesaPartida {
 protected:
  void SetUp() override {
    MesaPartida::SetUp();
    for (auto& mano : p.FichasJugador)
      for (auto& hueco : mano) hueco = {0, Ninguno, Ninguno, HuecoVacio};
  }
  void DaMano(int16_t jugador, std::initializer_list<std::pair<int16_t, int16_t>> fichas) {
    int16_t h = 0;
    for (const auto& [a, b] : fichas) p.FichasJugador[jugador][++h] = {0, a, b, EnMano};
    p.HuecosMano[jugador] = p.FichasEnMano[jugador] = h;
  }
};

TEST_F(BuclePartida, TextosDelBotonContinuar) {
  ui.grabar = true;
  p.JugadorTurno = 4;
  c.ControlJugador[4] = 1;
  p.ManoEnCurso = Falso;
  MuestraBotonContinuar(juego, 1);
  p.ManoEnCurso = Cierto;
  MuestraBotonContinuar(juego, 2);
  p.JugadorTurno = 2;
  c.NombreJugador[2] = " Ana ";
  p.GrabadoraEncendida = Cierto;
  MuestraBotonContinuar(juego, 1);
  const std::vector<std::string> esperado = {"MuestraBotonContinuar Continuar| 1 0",
                                             "MuestraBotonContinuar Jugador4|automático 2 0",
                                             "MuestraBotonContinuar Juega|Ana 1 1"};
  std::vector<std::string> vistos;
  for (const auto& linea : ui.registro)
    if (linea.rfind("MuestraBotonContinuar", 0) == 0) vistos.push_back(linea);
  EXPECT_EQ(vistos, esperado);
  EXPECT_EQ(ui.Cuenta("CambiaCursor 1 12"), 1);  // the recorder blocks the button
  EXPECT_EQ(juego.CursorActual, CursorProhibido) << "the pointer set is the one the table keeps";
  EXPECT_TRUE(p.EsperandoUsuario);
  OcultaBotonContinuar(juego);
  EXPECT_FALSE(p.EsperandoUsuario);

  // A network client shows nothing during a hand.
  ui.registro.clear();
  c.JuegoEnRed = Cierto;
  c.ModoRed = 2;
  MuestraBotonContinuar(juego, 1);
  EXPECT_EQ(ui.Cuenta("MuestraBotonContinuar"), 0);
  EXPECT_FALSE(p.EsperandoUsuario);
}

TEST_F(BuclePartida, FichaDelHumanoYSuExtremo) {
  struct Caso {
    const char* nombre;
    int16_t e1, e2;
    std::vector<std::pair<int16_t, int16_t>> mano;
    bool cerrados;   // every other tile of both suits of the first tile is laid
    int16_t flecha;  // 0: no arrows expected
    int16_t u, l, extremo;
  };
  const Caso casos[] = {
      {"dos extremos con flechas", 3, 5, {{3, 5}, {6, 6}}, false, 1, 3, 5, 1},
      {"dos extremos, flecha 2", 3, 5, {{3, 5}, {6, 6}}, false, 2, 3, 5, 2},
      {"última ficha sin pregunta", 3, 5, {{3, 5}}, false, 0, 3, 5, 2},
      {"cierra ambos palos", 3, 5, {{3, 5}, {6, 6}}, true, 0, 3, 5, 2},
      {"extremos iguales: se gira", 3, 3, {{5, 3}, {6, 6}}, false, 0, 3, 5, 1},
      {"solo el extremo 1", 3, 4, {{1, 3}, {6, 6}}, false, 0, 1, 3, 1},
      {"solo el extremo 2", 3, 4, {{4, 2}, {6, 6}}, false, 0, 4, 2, 2},
      {"mesa vacía", Ninguno, Ninguno, {{2, 6}, {6, 6}}, false, 0, 6, 2, 1},
  };
  // The tiles laid so far, by seats 1 to 3 in turn: the hand's records are
  // all the analysis before the human's move knows of the table.
  const auto mesa = [&](const std::vector<std::pair<int16_t, int16_t>>& fichas) {
    p.Jugadas.assign(fichas.size() + 11, Jugada{});
    p.JugadorSalida = 1;
    int16_t jugador = 1;
    for (std::size_t k = 0; k < fichas.size(); ++k) {
      Jugada& r = p.Jugadas[k + 1];
      r[0] = jugador;
      r[4] = fichas[k].first;
      r[5] = fichas[k].second;
      r[6] = 1;
      r[19] = fichas[k].first == fichas[k].second ? Cierto : Falso;
      r[20] = fichas[k].first == fichas[k].second ? Falso : Cierto;
      jugador = static_cast<int16_t>(jugador % 3 + 1);
    }
    p.NumJugada = static_cast<int16_t>(fichas.size() + 1);
  };
  for (const auto& caso : casos) {
    ui.registro.clear();
    ui.grabar = true;
    p.PartidaEnCurso = Cierto;
    p.JugadorTurno = 4;
    p.NumMano = 2;
    if (caso.e1 == Ninguno)
      mesa({});
    else if (caso.cerrados)
      mesa({{3, 0}, {5, 0}, {3, 1}, {5, 1}, {3, 2}, {5, 2}, {3, 3}, {5, 5}, {4, 3}, {5, 4}, {6, 3}, {6, 5}});
    else
      mesa({{1, 1}});
    p.Extremos = {0, caso.e1, caso.e2};
    DaMano(4, {});
    int16_t h = 0;
    for (const auto& [a, b] : caso.mano) p.FichasJugador[4][++h] = {0, a, b, EnMano};
    p.HuecosMano[4] = p.FichasEnMano[4] = h;
    // As the turn loop does, the analysis runs before the human's tile is taken.
    EligeJugada(juego);
    p.HuecoElegido = 1;
    p.JugadaHumana = Cierto;
    if (caso.flecha) ui.acciones.push_back([&] { PulsaFlecha(juego, caso.flecha); });
    ASSERT_TRUE(TomaFichaHumana(juego)) << caso.nombre;
    EXPECT_EQ(ui.Cuenta("MuestraFlechasExtremo"), caso.flecha ? 1 : 0) << caso.nombre;
    // The arrows blink twice, each time with sound 4 played to its end.
    EXPECT_EQ(ui.Cuenta("ReproduceSonido 0 4"), caso.flecha ? 2 : 0) << caso.nombre;
    EXPECT_EQ(p.PaloUnion, caso.u) << caso.nombre;
    EXPECT_EQ(p.PaloLibre, caso.l) << caso.nombre;
    EXPECT_EQ(p.ExtremoJugada, caso.extremo) << caso.nombre;
    EXPECT_TRUE(p.JugadaHumana) << caso.nombre;
    EXPECT_TRUE(ui.acciones.empty()) << caso.nombre;
  }
  // A click on a tile already played is ignored: the computer's move stands.
  p.FichasJugador[4][1][3] = FichaJugada;
  ASSERT_TRUE(TomaFichaHumana(juego));
  EXPECT_FALSE(p.JugadaHumana);
}

TEST_F(BuclePartida, EleccionDeExtremoAbandonadaCuandoLaPartidaTermina) {
  p.PartidaEnCurso = Cierto;
  p.JugadorTurno = 4;
  p.NumJugada = 5;
  p.Extremos = {0, 3, 5};
  DaMano(4, {{3, 5}, {6, 6}});
  p.HuecoElegido = 1;
  ui.acciones.push_back([&] { p.PartidaEnCurso = Falso; });
  EXPECT_FALSE(TomaFichaHumana(juego));
  EXPECT_FALSE(p.EsperandoExtremo);
}

TEST_F(BuclePartida, JugadasRecibidasPorLaRed) {
  p.PartidaEnCurso = Cierto;
  p.JugadorTurno = 2;
  p.NumMano = 2;
  p.NumJugada = 7;
  p.Extremos = {0, 4, 1};
  DaMano(2, {{1, 6}, {5, 5}});
  struct Caso {
    const char* cola;
    bool tomada;
    int16_t u, l, extremo;
    const char* resto;
    bool perdida;  // the peer that sent it is taken as lost
  };
  const Caso casos[] = {
      {"0607162", true, 1, 6, 2, "", false},
      {"0607161", true, 1, 6, 2, "", false},           // the sender numbers the ends the other way
      {"06061620607162", false, 0, 0, 0, "", true},    // a move of another number is not followed
      {"0607552", false, 0, 0, 0, "", true},           // his tile, but it fits no end
      {"0607342", false, 0, 0, 0, "", true},           // not a tile of his
      {"06x71620607162", false, 0, 0, 0, "", true},    // garbage
      {"0510607162", true, 1, 6, 2, "", false},        // a late decision of the deal is dropped
      {"013020", false, 0, 0, 0, "", false},           // so are opener and set-up items
      {"0607", false, 0, 0, 0, "", false},
  };
  for (const auto& caso : casos) {
    juego.red.ColaRecibidos = caso.cola;
    juego.red.EsperandoRed = Cierto;
    juego.red.pendientes = PendientesRed{};
    p.PaloUnion = p.PaloLibre = p.ExtremoJugada = 0;
    TomaJugadaRed(juego);
    EXPECT_EQ(juego.red.EsperandoRed == Falso, caso.tomada) << caso.cola;
    EXPECT_EQ(juego.red.ColaRecibidos, caso.resto) << caso.cola;
    EXPECT_EQ(juego.red.pendientes.ClienteCerrado, caso.perdida) << caso.cola;
    if (!caso.tomada) continue;
    EXPECT_EQ(p.PaloUnion, caso.u) << caso.cola;
    EXPECT_EQ(p.PaloLibre, caso.l) << caso.cola;
    EXPECT_EQ(p.ExtremoJugada, caso.extremo) << caso.cola;
  }
}

TEST_F(BuclePartida, EnvioDeLaJugada) {
  SalidaGrabada salida;
  juego.red.salida = &salida;
  c.JuegoEnRed = Cierto;
  juego.con.NumOpciones = 2;
  p.NumJugada = 104;
  p.PaloUnion = 3;
  p.PaloLibre = 6;
  p.ExtremoJugada = 1;

  // The administrator relays a remote seat's move to the other open sockets.
  c.ModoRed = 1;
  p.JugadorTurno = 2;
  c.ControlJugador[2] = 3;
  EnviaJugada(juego);
  ASSERT_EQ(salida.aCliente.size(), 1u);
  EXPECT_EQ(salida.aCliente[0], std::make_pair(1, std::string("QVR340604361")));

  // A client sends only its own seat's moves; a pass sends nothing.
  c.ModoRed = 2;
  EnviaJugada(juego);
  p.JugadorTurno = 4;
  juego.con.NumOpciones = 0;
  EnviaJugada(juego);
  juego.con.NumOpciones = 1;
  EnviaJugada(juego);
  ASSERT_EQ(salida.alAdministrador.size(), 1u);
  EXPECT_EQ(salida.alAdministrador[0], "QVR340604361");
  juego.red.salida = nullptr;
}

TEST_F(BuclePartida, UnaSalidaImposibleNoDejaLaManoSinFin) {
  // A first hand that must open with a tile the opener does not hold (a
  // stale opening tile): the opener lays a tile of his own instead.
  p.PartidaEnCurso = Cierto;
  c.PrimeraMano = 1;
  c.TurnoSalida = 1;
  reloj.Avanza(777);
  ASSERT_TRUE(ReparteMano(juego));
  const int16_t abridor = p.JugadorSalida;
  const int16_t otro = static_cast<int16_t>(abridor % 4 + 1);
  p.FichaSalidaA = p.FichasJugador[otro][1][1];
  p.FichaSalidaB = p.FichasJugador[otro][1][2];
  int llamadas = 0;
  ui.accionPorDefecto = [&] {
    if (++llamadas > 2000) p.PartidaEnCurso = Falso;  // a hand that never ends
    AccionHabitual();
  };
  c.TantosPartida = 1;
  JuegaPartida(juego);
  EXPECT_LE(llamadas, 2000);
  int finales = 0;
  for (const auto& m : ui.mensajes) finales += m.titulo == "Final de Partida";
  EXPECT_EQ(finales, 1);
}

// Seat 4 is a person who clicks his first playable tile and answers Cancelar
// at the first hand end.
class PartidaHumana : public BuclePartida {
 protected:
  int clics = 0, flechas = 0;
  // Moves laid after the take-back, and whether the recorder was ever on then.
  int jugadasTrasCancelar = -1;
  bool grabadoraTrasCancelar = false;
  std::function<void()> trasCancelar;

  void SetUp() override {
    BuclePartida::SetUp();
    for (int j = 1; j <= 4; ++j) c.EstadoJugador[j] = 1;
    c.ControlJugador[4] = 1;
    c.FichasVisibles[4] = 2;
    c.TantosPartida = 10;
    ui.grabar = true;
    ui.accionPorDefecto = [this] { Accion(); };
    ui.respuestas = {0};  // Cancelar at the first hand end
    reloj.Avanza(424242);
  }

  bool Cancelado() const {
    for (const auto& m : ui.mensajes)
      if ((m.titulo == "Final de este juego" || m.titulo == "C i e r r e") && m.respuesta == 0) return true;
    return false;
  }

  void Accion() {
    if (Cancelado()) {
      grabadoraTrasCancelar = grabadoraTrasCancelar || p.GrabadoraEncendida;
      if (jugadasTrasCancelar < 0) {
        jugadasTrasCancelar = ui.jugadas;
        if (trasCancelar) return trasCancelar();
      }
    }
    if (p.EsperandoExtremo) {
      ++flechas;
      return PulsaFlecha(juego, 1);
    }
    if (p.EsperandoUsuario && p.ManoEnCurso && p.JugadorTurno == 4) {
      for (int16_t h = 1; h <= p.HuecosMano[4]; ++h) {
        p.HuecoHallado = h;
        if (EsFichaJugable(juego)) {
          ++clics;
          return PulsaFicha(juego, h);
        }
      }
    }
    PulsaContinuar(juego);
  }

  // The hand-end boxes, and the index of the one answered Cancelar.
  std::vector<MensajeMostrado> FinalesDeMano(int& cancelado) const {
    std::vector<MensajeMostrado> finales;
    cancelado = -1;
    for (const auto& m : ui.mensajes) {
      if (m.titulo != "Final de este juego" && m.titulo != "C i e r r e") continue;
      if (m.respuesta == 0) cancelado = static_cast<int>(finales.size());
      finales.push_back(m);
    }
    return finales;
  }
};

TEST_F(PartidaHumana, PartidaGuionadaConCancelarAlFinalDeUnaMano) {
  int fila = -1;
  // At the first wait after the take-back the player restores the game there.
  trasCancelar = [this] { PulsaMando(juego, MandoGrabadora::Restaurar); };
  ComienzaPartida(juego);
  EXPECT_TRUE(ui.faltas.empty()) << ui.faltas.front();
  EXPECT_FALSE(p.PartidaEnCurso);
  EXPECT_GT(clics, 5);
  EXPECT_EQ(flechas, ui.Cuenta("MuestraFlechasExtremo"));
  // The last move was taken off the table by the recorder, switched on at the
  // hand's end; the restore dropped its row and switched the recorder off, and
  // the player went on from there: the move was laid again and the hand ended
  // once more with its box, answered this time.
  EXPECT_EQ(ui.Cuenta("RetiraFicha"), 1);
  EXPECT_EQ(ui.Cuenta("RecortaListaGrabadora"), 1);
  EXPECT_EQ(ui.Cuenta("CaraGrabadora 6 6 42 13 pulsada"), 1);
  EXPECT_TRUE(grabadoraTrasCancelar);
  EXPECT_FALSE(p.GrabadoraEncendida);
  EXPECT_FALSE(p.ModoRetroceso);
  EXPECT_GT(ui.jugadas, jugadasTrasCancelar);
  const auto finales = FinalesDeMano(fila);
  ASSERT_GE(fila, 0);
  ASSERT_GT(finales.size(), static_cast<std::size_t>(fila + 1));
  EXPECT_NE(finales[fila + 1].respuesta, 0);
  // Seat 4 got the "automático" caption on its turns.
  EXPECT_GT(ui.Cuenta("MuestraBotonContinuar Jugador4|automático"), 0);
  int finalesPartida = 0;
  for (const auto& m : ui.mensajes) finalesPartida += m.titulo == "Final de Partida";
  EXPECT_EQ(finalesPartida, 1);
}

TEST_F(PartidaHumana, TrasCancelarApagarLaGrabadoraTerminaLaManoOtraVez) {
  // The first wait after the take-back: the recorder's switch, which brings
  // the hand back to its end, where it ends again with its box (answered Si);
  // at the next wait after that, the new-match button.
  bool apagada = false;
  int fila = -1;
  trasCancelar = [this, &apagada] {
    PulsaMando(juego, MandoGrabadora::Encender);
    apagada = !p.GrabadoraEncendida;
    ui.acciones.push_back([this] { ComienzaPartida(juego); });
  };
  ComienzaPartida(juego);
  EXPECT_TRUE(ui.faltas.empty()) << ui.faltas.front();
  EXPECT_TRUE(apagada);
  const auto finales = FinalesDeMano(fila);
  ASSERT_GE(fila, 0);
  ASSERT_GT(finales.size(), static_cast<std::size_t>(fila + 1));
  EXPECT_EQ(finales[fila + 1].titulo, finales[fila].titulo) << "the same hand ended again";
  EXPECT_EQ(finales[fila + 1].texto, finales[fila].texto);
  EXPECT_EQ(ui.Cuenta("RetiraFicha"), 1);
  EXPECT_EQ(ui.Cuenta("RecortaListaGrabadora"), 0);
}

TEST_F(PartidaHumana, TrasCancelarYRestaurarSePuedeEmpezarOtraPartida) {
  // The first wait after the take-back: a restore there, then the new-match button.
  trasCancelar = [this] {
    PulsaMando(juego, MandoGrabadora::Restaurar);
    ComienzaPartida(juego);
  };
  ComienzaPartida(juego);
  EXPECT_TRUE(ui.faltas.empty()) << ui.faltas.front();
  EXPECT_TRUE(grabadoraTrasCancelar);
  int comienzos = 0, finales = 0;
  for (const auto& m : ui.mensajes) {
    comienzos += m.titulo == "Comienza la Partida";
    finales += m.titulo == "Final de Partida";
  }
  EXPECT_EQ(comienzos, 2);
  EXPECT_EQ(finales, 1);
  EXPECT_EQ(p.BuclesActivos, 0);
}

// Turns that stopped for Continuar with its normal face and "Juega".
int EsperasDeJugada(const InterfazGrabadora& ui) {
  int esperas = 0;
  for (const auto& linea : ui.registro)
    esperas += linea.rfind("MuestraBotonContinuar Juega|", 0) == 0 &&
               linea.compare(linea.size() - 4, 4, " 1 0") == 0;
  return esperas;
}

TEST_F(BuclePartida, PausaEntreJugadasEsperaCadaJugadaYParaSiPasaDecide) {
  c.PausaEntreJugadas = Cierto;
  c.TantosPartida = 30;  // enough hands to see passes
  ui.grabar = true;
  reloj.Avanza(99);
  ComienzaPartida(juego);
  ASSERT_TRUE(ui.faltas.empty());
  EXPECT_GT(ui.pases, 0);
  EXPECT_EQ(EsperasDeJugada(ui), ui.jugadas + ui.pases);

  // Without "Parar también si pasa" a pass goes by without a stop.
  c.PararSiPasa = Falso;
  ui.registro.clear();
  ui.jugadas = ui.pases = 0;
  ComienzaPartida(juego);
  EXPECT_GT(ui.pases, 0);
  EXPECT_EQ(EsperasDeJugada(ui), ui.jugadas);
}

TEST_F(BuclePartida, UnaPartidaNuevaDuranteUnaEsperaDeshaceLaAnterior) {
  c.PausaEntreJugadas = Cierto;
  c.TantosPartida = 5;
  int llamadas = 0, maximo = 0;
  bool nueva = false;
  ui.accionPorDefecto = [&] {
    maximo = std::max<int>(maximo, p.BuclesActivos);
    if (++llamadas == 30 && !nueva) {
      nueva = true;
      ComienzaPartida(juego);  // the new-match button, while the old match waits
      EXPECT_FALSE(p.PartidaEnCurso);
      return;
    }
    AccionHabitual();
  };
  ComienzaPartida(juego);
  EXPECT_TRUE(nueva);
  EXPECT_EQ(maximo, 1);
  EXPECT_FALSE(p.PartidaEnCurso);
  EXPECT_EQ(p.BuclesActivos, 0);
  EXPECT_TRUE(ui.faltas.empty()) << ui.faltas.front();
  int comienzos = 0, finales = 0;
  for (const auto& m : ui.mensajes) {
    comienzos += m.titulo == "Comienza la Partida";
    finales += m.titulo == "Final de Partida";
  }
  EXPECT_EQ(comienzos, 2);
  EXPECT_EQ(finales, 1);  // only the second match reached its end
}

TEST_F(BuclePartida, TerminarLaPartidaDuranteUnaEsperaVuelveSinRedibujar) {
  c.PausaEntreJugadas = Cierto;
  ui.grabar = true;
  int llamadas = 0;
  int limpiezas = -1;
  ui.accionPorDefecto = [&] {
    if (++llamadas == 10) {
      p.PartidaEnCurso = Falso;
      OcultaBotonContinuar(juego);
      limpiezas = ui.Cuenta("LimpiaMesa");
      return;
    }
    AccionHabitual();
  };
  ComienzaPartida(juego);
  EXPECT_EQ(llamadas, 10);
  EXPECT_EQ(ui.Cuenta("LimpiaMesa"), limpiezas);
  EXPECT_EQ(p.BuclesActivos, 0);
}

}  // namespace
}  // namespace quirvano::prueba
