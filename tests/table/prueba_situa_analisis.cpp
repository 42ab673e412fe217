#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/bucle_partida.h"
#include "render/posiciones_manos.h"
#include "state/valores_iniciales.h"
#include "support/interfaz_grabadora.h"
#include "support/mesa_800x600.h"
#include "support/reloj_falso.h"
#include "table/analisis_visible.h"
#include "table/situa_analisis.h"

namespace quirvano {
namespace {

struct Rect {
  int x, y, w, h;
  bool operator==(const Rect&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Rect& r) {
  return os << "(" << r.x << ", " << r.y << ", " << r.w << ", " << r.h << ")";
}

// One arm of the chain as a hand in progress leaves it.
struct Brazo {
  int direccion, fichas, x, y;
};

struct Caso {
  const char* nombre;
  int salida;
  bool manoAbajoDePie;  // seat 4 shows standing tiles (LineaMano4 523, else 558)
  bool flechas;
  Brazo extremo1, extremo2;  // direccion 0: as the opening leaves it
  Rect esperado;
};

class SituaAnalisisPrueba : public ::testing::Test {
 protected:
  SituaAnalisisPrueba() {
    AsignaValoresIniciales(juego);
    InicializaTablas(juego);
    juego.cfg.Sonido = Falso;
    prueba::PonMesa800x600(juego);
  }

  // The hands dealt and laid out, and a fresh chain opened by `salida`.
  void Reparte(int16_t salida, bool manoAbajoDePie) {
    auto& c = juego.cfg;
    // Seat 4 stands its tiles in a four-seat game; with three seats and its
    // tiles face up it lays them flat.
    c.NumJugadores = manoAbajoDePie ? 4 : 3;
    c.FichasVisibles[4] = 2;
    for (int16_t j = 1; j <= 4; ++j) prueba::PonMano(juego, j, {{0, 0}, {1, 0}, {1, 1}, {2, 0}, {2, 1}, {2, 2}, {3, 0}});
    CalculaPosicionesManos(juego);
    prueba::EmpiezaCadena(juego, salida);
  }

  void PonBrazo(int e, const Brazo& b) {
    if (b.direccion == 0) return;
    auto& p = juego.partida;
    p.DireccionExtremo[e] = static_cast<int16_t>(b.direccion);
    p.FichasExtremo[e] = static_cast<int16_t>(b.fichas);
    p.ExtremoX[e] = static_cast<int16_t>(b.x);
    p.ExtremoY[e] = static_cast<int16_t>(b.y);
  }

  Rect Guardado() const {
    const auto& c = juego.cfg;
    return {c.AnaIzq, c.AnaArriba, c.AnaAncho, c.AnaAlto};
  }

  prueba::InterfazGrabadora ui;
  prueba::RelojFalso reloj;
  Juego juego{ui, reloj};
};

TEST_F(SituaAnalisisPrueba, LaMesaRecienAbiertaDaElHuecoMayorJuntoALaLinea) {
  Reparte(1, false);
  EXPECT_EQ(juego.disp.LineaMano[4], 558);
  SituaAnalisis(juego);
  EXPECT_EQ(Guardado(), (Rect{43, 322, 625, 235}));

  // Standing tiles at the bottom leave both stretches 200 high: the first wins.
  Reparte(1, true);
  EXPECT_EQ(juego.disp.LineaMano[4], 523);
  SituaAnalisis(juego);
  EXPECT_EQ(Guardado(), (Rect{43, 43, 625, 200}));
}

TEST_F(SituaAnalisisPrueba, CadaBrazoRecortaSuLado) {
  const Caso casos[] = {
      // End 2 has turned up at the left: the stretch above starts 60 pixels right of it.
      {"extremo2ArribaAbreArribaTrasEl", 1, false, false, {4, 3, 300, 330}, {2, 6, 150, 200},
       Rect{210, 43, 458, 200}},
      // End 1 runs left along the bottom: the stretch below ends at its open
      // point, and 32 pixels sooner while its arrow shows.
      {"extremo1IzquierdaSinFlecha", 1, false, false, {1, 8, 500, 480}, {1, 11, 60, 250},
       Rect{43, 322, 457, 235}},
      {"extremo1IzquierdaConFlecha", 1, false, true, {1, 8, 500, 480}, {1, 11, 60, 250},
       Rect{43, 322, 425, 235}},
      // End 2 running right along the top: its arrow pushes the start 32 further.
      {"extremo2DerechaConFlecha", 1, true, true, {3, 11, 600, 300}, {3, 7, 200, 80},
       Rect{234, 43, 434, 200}},
      // A long arm collapses its band; the other band wins although the first
      // would have won the tie.
      {"brazoLargoCedeElLado", 1, true, false, {3, 4, 450, 300}, {1, 11, 80, 300},
       Rect{43, 322, 625, 200}},
      // Both bands collapsed: the one-pixel stretch that wins is widened
      // leftwards from its right edge.
      {"ambosLargos", 1, false, false, {3, 11, 600, 300}, {1, 11, 80, 300}, Rect{392, 322, 276, 235}},
      // 200 wide at 468 becomes 276 wide at 392: the right edge stays.
      {"estrechoSeEnsanchaALaIzquierda", 1, true, false, {3, 11, 600, 300}, {2, 6, 408, 150},
       Rect{392, 43, 276, 200}},
      // Opener at the top: a tie of the two columns keeps the left one.
      {"salidaArribaEmpate", 2, true, false, {0, 0, 0, 0}, {0, 0, 0, 0}, Rect{42, 43, 276, 479}},
      // End 2 going down with its arrow: the right column starts below both.
      {"extremo2AbajoConFlecha", 2, true, true, {3, 11, 300, 520}, {4, 5, 360, 200},
       Rect{392, 233, 276, 289}},
      {"extremo2AbajoSinFlecha", 2, true, false, {3, 11, 300, 520}, {4, 5, 360, 200},
       Rect{392, 201, 276, 321}},
      // A column less than 130 high is lengthened downwards.
      {"bajoSeAlarga", 4, true, false, {1, 6, 200, 163}, {1, 11, 400, 400}, Rect{42, 43, 276, 130}},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    Reparte(static_cast<int16_t>(caso.salida), caso.manoAbajoDePie);
    PonBrazo(1, caso.extremo1);
    PonBrazo(2, caso.extremo2);
    ui.MuestraPanel(PanelMesa::FlechasExtremo, caso.flechas);
    SituaAnalisis(juego);
    EXPECT_EQ(Guardado(), caso.esperado);
  }
}

TEST_F(SituaAnalisisPrueba, UnaPantallaMasAnchaDejaMasMargen) {
  juego.disp.AnchoPantalla = 1024;
  juego.disp.AltoMesa = 768;
  juego.disp.AnchoMesa = 934;
  juego.disp.CentroMesaX = 467;
  juego.disp.CentroMesaY = 384;
  Reparte(2, true);
  SituaAnalisis(juego);
  EXPECT_EQ(Guardado(), (Rect{43, 43, 384, 647}));
  // The left column collapsed: the right one, a pixel short of seat 3's line.
  PonBrazo(1, {3, 11, 300, 600});
  SituaAnalisis(juego);
  EXPECT_EQ(Guardado(), (Rect{507, 43, 384, 647}));
}

TEST_F(SituaAnalisisPrueba, SinSitioLaVentanaConservaSuRectanguloDentroDeLaMesa) {
  struct SinSitio {
    const char* nombre;
    int salida;
    Brazo extremo1, extremo2;
    Rect guardado, esperado;
  };
  const SinSitio casos[] = {
      // No hand opened yet.
      {"sinSalida", 0, {0, 0, 0, 0}, {0, 0, 0, 0}, Rect{20, 20, 320, 240}, Rect{20, 20, 320, 240}},
      {"sinSalidaFueraDeLaMesa", 0, {0, 0, 0, 0}, {0, 0, 0, 0}, Rect{-276, 0, 276, 130},
       Rect{0, 0, 276, 130}},
      // Both arms have run along the far edges: neither stretch has room.
      {"brazosEnLosBordes", 1, {1, 9, 30, 480}, {3, 9, 700, 80}, Rect{600, 500, 320, 240},
       Rect{390, 360, 320, 240}},
      {"columnasSinAlto", 2, {2, 9, 60, 50}, {3, 9, 600, 600}, Rect{100, 100, 900, 700},
       Rect{0, 0, 710, 600}},
  };
  for (const SinSitio& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    Reparte(static_cast<int16_t>(caso.salida), true);
    PonBrazo(1, caso.extremo1);
    PonBrazo(2, caso.extremo2);
    auto& c = juego.cfg;
    c.AnaIzq = static_cast<int16_t>(caso.guardado.x);
    c.AnaArriba = static_cast<int16_t>(caso.guardado.y);
    c.AnaAncho = static_cast<int16_t>(caso.guardado.w);
    c.AnaAlto = static_cast<int16_t>(caso.guardado.h);
    SituaAnalisis(juego);
    EXPECT_EQ(Guardado(), caso.esperado);
  }
}

// A human seat 4 at the start of his turn in a pairs match, with options.
class MostrarAnalisisPrueba : public SituaAnalisisPrueba {
 protected:
  MostrarAnalisisPrueba() {
    Reparte(1, true);
    auto& p = juego.partida;
    p.JugadorTurno = 4;
    p.FaseInicioTurno = Cierto;
    juego.con.NumOpciones = 2;
    juego.cfg.PosicionAnalisis = 1;
  }
};

TEST_F(MostrarAnalisisPrueba, SoloParaElHumanoEnParejasLocalesConAlgoQueAnalizar) {
  struct Condicion {
    const char* nombre;
    void (*aplica)(Juego&);
  };
  const Condicion ocultan[] = {
      {"opcionApagada", [](Juego& j) { j.cfg.MostrarAnalisis = Falso; }},
      {"individual", [](Juego& j) { j.cfg.ModoJuego = 2; }},
      {"enRed", [](Juego& j) { j.cfg.JuegoEnRed = Cierto; }},
      {"repartoManual", [](Juego& j) { j.partida.RepartoEnCurso = Cierto; }},
      {"turnoDelOrdenador", [](Juego& j) { j.cfg.ControlJugador[4] = 2; }},
      {"soloPuedePasarSinPararse",
       [](Juego& j) {
         j.cfg.PararSiPasa = Falso;
         j.con.NumOpciones = 0;
       }},
  };
  EXPECT_EQ(DebeMostrarAnalisis(juego), Cierto);
  EXPECT_EQ(ui.Cuenta("ColocaAnalisisGuardada"), 1);
  const Configuracion cfg = juego.cfg;
  const Partida partida = juego.partida;
  const int16_t opciones = juego.con.NumOpciones;
  for (const Condicion& c : ocultan) {
    SCOPED_TRACE(c.nombre);
    c.aplica(juego);
    ui.registro.clear();
    EXPECT_EQ(DebeMostrarAnalisis(juego), Falso);
    // A hidden window is not moved.
    EXPECT_EQ(ui.Cuenta("ColocaAnalisisGuardada"), 0);
    juego.cfg = cfg;
    juego.partida = partida;
    juego.con.NumOpciones = opciones;
  }
  // With nothing to play but PararSiPasa on, the window still shows.
  juego.con.NumOpciones = 0;
  EXPECT_EQ(DebeMostrarAnalisis(juego), Cierto);
}

TEST_F(MostrarAnalisisPrueba, LaColocacionAutomaticaSeCalculaAunqueNoSeMuestre) {
  juego.cfg.ModoJuego = 2;
  EXPECT_EQ(DebeMostrarAnalisis(juego), Falso);
  EXPECT_EQ(Guardado(), (Rect{20, 20, 320, 240}));
  juego.cfg.PosicionAnalisis = 2;
  EXPECT_EQ(DebeMostrarAnalisis(juego), Falso);
  EXPECT_EQ(Guardado(), (Rect{43, 43, 625, 200}));
}

TEST_F(SituaAnalisisPrueba, LaEsperaDelExtremoSituaLaVentanaExpandidaConLasFlechasALaVista) {
  Reparte(1, true);
  PonBrazo(1, {3, 11, 600, 300});
  PonBrazo(2, {3, 7, 200, 80});
  auto& p = juego.partida;
  juego.cfg.PosicionAnalisis = 1;  // also with the window placed by hand
  const auto eligeExtremo1 = [&] {
    p.ExtremoJugada = 1;
    p.EsperandoExtremo = Falso;
  };

  // Minimised (or closed): nothing is stored.
  ui.acciones.push_back(eligeExtremo1);
  EsperaEleccionExtremo(juego);
  EXPECT_EQ(Guardado(), (Rect{20, 20, 320, 240}));

  // Expanded: the place is taken while the arrows show, so end 2's arrow
  // pushes the stretch above 32 pixels right; the window itself waits.
  ui.analisisExpandida = true;
  ui.acciones.push_back(eligeExtremo1);
  EsperaEleccionExtremo(juego);
  EXPECT_EQ(Guardado(), (Rect{234, 43, 434, 200}));
  EXPECT_EQ(p.ExtremoJugada, 1);
  EXPECT_EQ(ui.Cuenta("ColocaAnalisisGuardada"), 0);
}

}  // namespace
}  // namespace quirvano
