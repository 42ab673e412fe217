// A hand with draws, left on a 1920 x 1080 screen and resumed on this
// 800 x 600 one: the recorder, worked with the mouse, steps back and forward
// over the draws made before the resume, and every tile it moves flies where
// the same hand left on this screen makes it fly, inside the table.

#include <gtest/gtest.h>

#include <unistd.h>

#include <QApplication>
#include <QEvent>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/arranque.h"
#include "engine/bucle_partida.h"
#include "render/disposicion_mesa.h"
#include "state/archivos_estado.h"
#include "table/grabadora.h"
#include "table/interfaz_mesa.h"
#include "table/mesa_de_prueba.h"

namespace quirvano {
namespace {

namespace fs = std::filesystem;

constexpr int16_t Robo = 8;

std::string LeeArchivo(const fs::path& ruta) {
  std::ifstream archivo(ruta, std::ios::binary);
  std::stringstream bytes;
  bytes << archivo.rdbuf();
  return bytes.str();
}

// Every place where the flying tile shows.
class Vuelo : public QObject {
 public:
  explicit Vuelo(QWidget& ficha) : ficha_(ficha) { ficha_.installEventFilter(this); }
  ~Vuelo() override { ficha_.removeEventFilter(this); }
  std::vector<QRect> zonas;
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    const bool cambio = evento->type() == QEvent::Show || evento->type() == QEvent::Move;
    if (objeto == &ficha_ && cambio && ficha_.isVisible()) zonas.push_back(ficha_.geometry());
    return false;
  }

 private:
  QWidget& ficha_;
};

// Answers every box with Return and, at each wait of the turn loop, runs
// `alEsperar` (once per wait) and clicks Continuar when it shows.
class Vigia {
 public:
  Vigia(Juego& juego, std::function<VentanaMesa*()> mesa, std::function<void()> alEsperar) {
    reloj_.setInterval(1);
    QObject::connect(&reloj_, &QTimer::timeout, [&juego, mesa, alEsperar] {
      if (QWidget* caja = QApplication::activeModalWidget()) {
        QTest::keyClick(caja, Qt::Key_Return);
        return;
      }
      VentanaMesa* ventana = mesa();
      if (!juego.partida.EsperandoUsuario || ventana == nullptr) return;
      alEsperar();
      if (juego.partida.EsperandoUsuario && !juego.partida.GrabadoraEncendida &&
          !ventana->Pic_BotContinuar->isHidden())
        QTest::mouseClick(ventana->Pic_BotContinuar, Qt::LeftButton, {}, QPoint(5, 5));
    });
    reloj_.start();
  }

 private:
  QTimer reloj_;
};

// The seats that play a match of the test.
struct Asientos {
  const char* nombre;
  std::vector<int> activos;
};

// The settings file as the game writes it at every turn of a real one-hand
// match played in the table window laid out for a screen of this size, from
// the first draw on. The same seed on every screen, so the same hand and the
// same moves.
std::vector<std::string> EstadosDeUnaMano(const fs::path& carpeta, const Asientos& asientos, int ancho,
                                          int alto) {
  fs::create_directories(carpeta);
  prueba::MesaDePrueba mesa;
  if (ancho != 800 || alto != 600) {
    // The start-up's layout for that screen.
    ColocaPanel(mesa.mesa(), 0, 0, ancho + 2, alto + 2);
    mesa.mesa().setFixedSize(ancho + 2, alto + 2);
    DisponeMesa(mesa.mesa(), ancho, alto);
    mesa.ui.DisponeAnalisis();
    mesa.ui.PreparaFondoMesa();
  }
  mesa.ui.MuestraMesa();
  auto& juego = mesa.juego;
  auto& c = juego.cfg;
  juego.RutaDatos = carpeta.string() + "/";
  c.Velocidad = 100;
  c.IndicadorPensada = Falso;
  c.PausaEntreJugadas = Cierto;
  for (int j = 1; j <= 4; ++j) {
    c.ControlJugador[j] = 2;
    c.EstadoJugador[j] = 2;
  }
  for (int j : asientos.activos) c.EstadoJugador[j] = 1;
  c.NumJugadores = static_cast<int16_t>(asientos.activos.size());
  c.ModoJuego = 2;
  c.TantosPartida = 1;
  std::vector<std::string> estados;
  int16_t anotada = 0;
  Vigia vigia(juego, [&mesa] { return &mesa.mesa(); }, [&] {
    const auto& p = juego.partida;
    if (!p.ManoEnCurso || p.NumJugada == anotada) return;
    // The file was written as the turn began, before its draws: it holds the
    // moves up to the previous wait's.
    bool conRobo = false;
    for (int j = 1; j <= anotada; ++j)
      if (p.Jugadas[static_cast<std::size_t>(j)][6] == Robo) conRobo = true;
    anotada = p.NumJugada;
    if (conRobo) estados.push_back(LeeArchivo(carpeta / ArchivoConfiguracion));
  });
  ComienzaPartida(juego);
  mesa.mesa().hide();
  return estados;
}

// One step of the recorder: the move stepped over, where the tile flew and
// the table it left.
struct Paso {
  bool atras = false;
  int16_t jugada = 0, tipo = 0;
  std::vector<QRect> vuelo;
  QImage mesa;
};

struct Reanudacion {
  std::vector<Paso> pasos;
  // The clean table and the table's extents on this screen.
  QImage limpia;
  QRect mesa;
};

// The game started on this screen with `estado` as its settings file resumes
// the hand; at its first wait the recorder is switched on with the mouse,
// stepped back one move at a time to before the hand's first draw, stepped
// forward to where it was and switched off. Play then goes on to the end.
Reanudacion PasosTrasReanudar(const fs::path& carpeta, const std::string& estado) {
  fs::remove_all(carpeta);
  fs::create_directories(carpeta / "programa");
  fs::create_directories(carpeta / "usuario");
  std::ofstream(carpeta / "programa" / ArchivoConfiguracion, std::ios::binary) << estado;
  InterfazMesa ui;
  prueba::RelojFalso reloj;
  Juego juego{ui, reloj};
  juego.CarpetaPrograma = (carpeta / "programa").string();
  juego.CarpetaWindows = (carpeta / "usuario").string() + "/";
  auto& p = juego.partida;
  bool hecho = false;
  Reanudacion reanudacion;
  auto& pasos = reanudacion.pasos;
  Vigia vigia(juego, [&ui] { return ui.Mesa(); }, [&] {
    if (hecho || !p.ManoEnCurso) return;
    hecho = true;
    VentanaMesa& mesa = *ui.Mesa();
    auto pulsa = [&mesa](MandoGrabadora mando) {
      const ZonaMando z = Zona(mando);
      const QPoint punto(z.x + z.anchoClic / 2, z.y + AltoMando / 2);
      QTest::mouseMove(mesa.Pic_Grabadora, punto);
      QTest::mouseClick(mesa.Pic_Grabadora, Qt::LeftButton, {}, punto);
    };
    int primerRobo = 0;
    for (int j = p.NumJugada - 1; j >= 1; --j)
      if (p.Jugadas[static_cast<std::size_t>(j)][6] == Robo) primerRobo = j;
    if (primerRobo == 0) return;
    auto paso = [&](MandoGrabadora mando) {
      Vuelo vuelo(*mesa.Ima_Mover);
      const int16_t antes = p.NumJugada;
      pulsa(mando);
      const bool atras = mando == MandoGrabadora::Retroceder;
      const int16_t jugada = atras ? p.NumJugada : antes;
      pasos.push_back({atras, jugada, p.Jugadas[static_cast<std::size_t>(jugada)][6], vuelo.zonas,
                       mesa.Lienzo().copy()});
    };
    reanudacion.limpia = mesa.Pic_Marmol.copy();
    reanudacion.mesa = QRect(0, 0, juego.disp.AnchoMesa, juego.disp.AltoMesa);
    pulsa(MandoGrabadora::Encender);
    const int16_t limite = p.LimiteGrabadora;
    while (p.NumJugada > primerRobo) paso(MandoGrabadora::Retroceder);
    while (p.NumJugada < limite) paso(MandoGrabadora::Avanzar);
    pulsa(MandoGrabadora::Encender);
    EXPECT_FALSE(p.GrabadoraEncendida);
  });
  EXPECT_TRUE(Main(juego));
  EXPECT_TRUE(hecho);
  EXPECT_FALSE(p.PartidaEnCurso) << "the resumed match is played to its end";
  if (ui.Mesa() != nullptr) ui.Mesa()->hide();
  return reanudacion;
}

class RobosReanudados : public ::testing::TestWithParam<Asientos> {
 protected:
  fs::path carpeta = fs::temp_directory_path() / ("quirvano_robos_" + std::to_string(::getpid()));
  void SetUp() override { fs::remove_all(carpeta); }
  void TearDown() override {
    std::error_code error;
    fs::remove_all(carpeta, error);
  }
};

TEST_P(RobosReanudados, LaGrabadoraLlevaCadaRoboAlMontonDeEstaMesa) {
  const auto grande = EstadosDeUnaMano(carpeta / "grande", GetParam(), 1920, 1080);
  const auto aqui = EstadosDeUnaMano(carpeta / "aqui", GetParam(), 800, 600);
  ASSERT_EQ(grande.size(), aqui.size()) << "the same moves on both screens";
  // Four turns spread over the hand: each time the recorder steps back over
  // every draw made so far.
  const std::size_t salto = std::max<std::size_t>(1, grande.size() / 4);
  for (std::size_t k = 0; k < grande.size(); k += salto) {
    SCOPED_TRACE("estado " + std::to_string(k));
    const Reanudacion reanudada = PasosTrasReanudar(carpeta / "reanudada", grande[k]);
    const auto& otra = reanudada.pasos;
    const auto propia = PasosTrasReanudar(carpeta / "reanudada", aqui[k]).pasos;
    ASSERT_EQ(otra.size(), propia.size());
    ASSERT_TRUE(std::any_of(otra.begin(), otra.end(), [](const Paso& s) { return s.tipo == Robo; }))
        << "the draws made before the resume stepped over";
    for (std::size_t i = 0; i < otra.size(); ++i) {
      const Paso& s = otra[i];
      SCOPED_TRACE("paso " + std::to_string(i) + ", jugada " + std::to_string(s.jugada));
      ASSERT_EQ(s.jugada, propia[i].jugada);
      ASSERT_EQ(s.tipo, propia[i].tipo);
      if (s.tipo == Robo) {
        // The tile leaves the boneyard, or goes back onto it, inside the table;
        // taken back, it lies there on the boneyard drawn.
        ASSERT_FALSE(s.vuelo.empty());
        const QRect monton = s.atras ? s.vuelo.back() : s.vuelo.front();
        ASSERT_TRUE(reanudada.mesa.contains(monton))
            << "the boneyard's tile at (" << monton.x() << ", " << monton.y() << "), off the table";
        if (s.atras) {
          EXPECT_FALSE(prueba::MismaZona(s.mesa, monton, reanudada.limpia, monton.topLeft()))
              << "no tile where the drawn tile went back";
        }
      }
      EXPECT_EQ(s.vuelo, propia[i].vuelo) << "the flight of the same step on this screen";
      EXPECT_TRUE(s.mesa == propia[i].mesa) << "the table the same step leaves on this screen";
    }
  }
}

// Three players leave the boneyard on the top side; two, on the right.
INSTANTIATE_TEST_SUITE_P(Partidas, RobosReanudados,
                         ::testing::Values(Asientos{"TresJugadores", {1, 3, 4}}, Asientos{"DosJugadores", {2, 4}}),
                         [](const ::testing::TestParamInfo<Asientos>& info) {
                           return std::string(info.param.nombre);
                         });

}  // namespace
}  // namespace quirvano
