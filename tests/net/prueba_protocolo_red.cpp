// The messages of network play as one machine receives them: frames split
// and joined by TCP, the settings and the deal of the administrator applied
// in the client's seats, and everything a hostile peer may send refused
// before it touches the game.

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "engine/bucle_partida.h"
#include "engine/reparto.h"
#include "juego.h"
#include "net/conexion_red.h"
#include "net/protocolo_red.h"
#include "platform/cp1252.h"
#include "state/situacion.h"
#include "state/valores_iniciales.h"
#include "support/interfaz_grabadora.h"
#include "support/mesa_800x600.h"
#include "support/reloj_falso.h"

namespace quirvano::prueba {
namespace {

// The sockets of one machine, as the logic drives them: what is sent and
// which connections were closed.
class SocketsGrabados : public SalidaRed, public SocketsRed {
 public:
  std::vector<std::pair<int, std::string>> enviados;
  std::vector<int> cerrados;
  bool conectado = true;
  void EnviaATodos(const std::string& t) override {
    for (int k = 1; k <= 3; ++k) enviados.emplace_back(k, t);
  }
  void EnviaACliente(int k, const std::string& t) override { enviados.emplace_back(k, t); }
  void EnviaAlAdministrador(const std::string& t) override { enviados.emplace_back(0, t); }
  bool SocketAbierto(int) const override { return true; }
  int SocketJugador(int) const override { return 0; }
  bool Escucha() override { return true; }
  void DejaDeEscuchar() override {}
  void Conecta(const std::string&) override {}
  bool ClienteConectado() const override { return conectado; }
  void Cierra(int k) override { cerrados.push_back(k); }
  std::string DireccionLocal() const override { return "127.0.0.1"; }
};

struct Maquina {
  explicit Maquina(int16_t modo) : juego(ui, reloj) {
    AsignaValoresIniciales(juego);
    InicializaTablas(juego);
    PonMesa800x600(juego);
    juego.cfg.ModoRed = modo;
    juego.cfg.JuegoEnRed = Cierto;
    juego.red.salida = &sockets;
    juego.red.sockets = &sockets;
    ui.grabar = false;
  }
  InterfazGrabadora ui;
  RelojFalso reloj;
  Juego juego;
  SocketsGrabados sockets;
};

// The administrator's line for the current state, as its message carries it.
std::string LineaDe(Juego& juego) {
  CodificaSituacion(juego);
  return juego.situacion.LineaSituacion;
}

class ProtocoloRed : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& c = admin.juego.cfg;
    const char* nombres[] = {"", "Ana", "Bruno", "Carmen", "Íñigo"};
    for (int s = 1; s <= 4; ++s) {
      c.NombreJugador[s] = nombres[s];
      c.EstadoJugador[s] = 1;
      c.ControlJugador[s] = s == 4 ? 1 : (s == 2 ? 2 : 3);
      c.DireccionIP[s] = "10.0.0." + std::to_string(s);
      c.NivelJugador[s] = static_cast<int16_t>(10 * s);
    }
    c.TantosPartida = 995;
    cliente.juego.red.PuestoRed = 1;
    cliente.juego.cfg.DireccionIP[4] = "10.0.0.4";
  }
  Maquina admin{1};
  Maquina cliente{2};
};

TEST_F(ProtocoloRed, LosAjustesLleganAlAsientoGiradoDelCliente) {
  cliente.juego.cfg.Sonido = Falso;
  ASSERT_TRUE(LeeConfiguracionRed(cliente.juego, LineaDe(admin.juego)));
  const auto& c = cliente.juego.cfg;
  // The client sits at the administrator's seat 1: that seat is its 4, the
  // administrator's own seat its 3, played from afar.
  EXPECT_EQ(c.NombreJugador[4], "Ana");
  EXPECT_EQ(c.ControlJugador[4], 1);
  EXPECT_EQ(c.FichasVisibles[4], 2);
  EXPECT_EQ(c.NombreJugador[3], "Íñigo");
  EXPECT_EQ(c.ControlJugador[3], 3);
  EXPECT_EQ(c.NombreJugador[1], "Bruno");
  EXPECT_EQ(c.ControlJugador[1], 2);
  EXPECT_EQ(c.FichasVisibles[1], 1);
  EXPECT_EQ(c.NivelJugador[2], 30);
  EXPECT_EQ(c.TantosPartida, 995);
  EXPECT_EQ(c.DireccionIP[3], "10.0.0.4");
  // Its own address of the administrator and its own sound stay.
  EXPECT_EQ(c.DireccionIP[4], "10.0.0.4");
  EXPECT_EQ(c.Sonido, Falso);
}

}  // namespace
}  // namespace quirvano::prueba
