// Network play between machines of this process on 127.0.0.1: an
// administrator and three clients play a whole match, every machine seeing
// the same tiles in the same hands after every move; a dropped client comes
// back; the administrator's rules window reaches the clients.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>
#include <unistd.h>

#include "dialogs/ventana_normas.h"
#include "engine/bucle_partida.h"
#include "engine/fichas.h"
#include "net/conexion_red.h"
#include "net/maquina_red.h"
#include "platform/panel_imagen.h"
#include "state/archivos_estado.h"
#include "state/valores_iniciales.h"
#include "support/mesa_800x600.h"

namespace quirvano::prueba {
namespace {

// The tiles in each local seat's hand in a machine's resume file, sorted,
// and the seat the file was written for.
struct ManosArchivo {
  std::array<std::vector<int>, 5> manos;
  int16_t puesto = -1;
};

ManosArchivo LeeManosReanudacion(const std::filesystem::path& carpeta) {
  InterfazGrabadora ui;
  RelojFalso reloj;
  Juego juego(ui, reloj);
  AsignaValoresIniciales(juego);
  InicializaTablas(juego);
  PonMesa800x600(juego);
  juego.RutaDatos = carpeta.string() + "/";
  ManosArchivo leido;
  ClaveReanudacion(juego, &leido.puesto);
  CargaSituacion(juego, ArchivoReanudacionRed);
  EXPECT_TRUE(juego.ResultadoArchivo) << carpeta;
  const auto& p = juego.partida;
  for (int local = 1; local <= 4; ++local) {
    auto& mano = leido.manos[static_cast<std::size_t>(local)];
    for (int h = 1; h <= std::min<int>(p.HuecosMano[local], 21); ++h) {
      const auto& f = p.FichasJugador[local][h];
      if (f[CampoEstado] == EnMano) mano.push_back(HallaNumeroFicha(f[CampoPalo1], f[CampoPalo2]));
    }
    std::sort(mano.begin(), mano.end());
  }
  return leido;
}

// A port of its own per test process, away from the game's.
uint16_t PuertoDePrueba() { return static_cast<uint16_t>(40000 + ::getpid() % 9000); }

class RedEnProceso : public ::testing::Test {
 protected:
  void SetUp() override {
    raiz = std::filesystem::temp_directory_path() /
           ("quirvano_red_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
            std::to_string(::getpid()));
    std::filesystem::remove_all(raiz);
  }
  void TearDown() override {
    for (auto& m : maquinas) m->seguir = false;
    for (auto& m : maquinas) m->wait();
    std::error_code error;
    std::filesystem::remove_all(raiz, error);
  }

  // A machine with a data folder of its own, or started again from the
  // folder of an earlier one.
  MaquinaRed& Nueva(int16_t modo, std::filesystem::path carpeta = {}) {
    if (carpeta.empty()) carpeta = raiz / ("maquina" + std::to_string(maquinas.size()));
    std::filesystem::create_directories(carpeta);
    maquinas.push_back(std::make_unique<MaquinaRed>(modo, puerto, carpeta));
    return *maquinas.back();
  }

  // Until the condition holds or the time runs out.
  static bool Espera(const std::function<bool()>& condicion, int segundos = 60) {
    const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(segundos);
    while (!condicion()) {
      if (std::chrono::steady_clock::now() > fin) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
  }

  // The administrator with seats 1 to 3 played from 127.0.0.1.
  MaquinaRed& Administrador(int remotos = 3) {
    MaquinaRed& admin = Nueva(1);
    admin.prepara = [remotos](Juego& juego) {
      auto& c = juego.cfg;
      const char* nombres[] = {"", "Ana", "Bruno", "Carmen", "Diego"};
      for (int s = 1; s <= 4; ++s) {
        c.NombreJugador[s] = nombres[s];
        c.EstadoJugador[s] = 1;
        c.ControlJugador[s] = s <= remotos ? 3 : (s == 4 ? 1 : 2);
        c.DireccionIP[s] = "127.0.0.1";
      }
      c.FichasVisibles[4] = 2;
      c.SistemaAnotacion = 2;
      c.TantosPartida = 100;
      c.CincoDobles = 2;
    };
    return admin;
  }

  MaquinaRed& Cliente(std::filesystem::path carpeta = {}) {
    MaquinaRed& cliente = Nueva(2, std::move(carpeta));
    cliente.prepara = [](Juego& juego) {
      juego.cfg.DireccionIP[4] = "127.0.0.1";
      juego.cfg.NombreJugador[4] = "Cliente";
    };
    return cliente;
  }

  // Starts the clients one after the other, so that each gets the next seat.
  void ConectaEnOrden(const std::vector<MaquinaRed*>& clientes) {
    int puesto = 0;
    for (MaquinaRed* c : clientes) {
      ++puesto;
      c->start();
      ASSERT_TRUE(Espera([c, puesto] { return c->puestoRed == puesto; })) << "cliente " << puesto;
    }
  }

  // The administrator's player opens the rules window once, at his own turn
  // of the first hand's third move or later, works it with `visita` and
  // leaves; a new match it asks for starts as the table's bar starts it,
  // once `antesDeLaNueva` holds (the administrator plays in this thread,
  // where windows open).
  void CambiaNormasEnMitadDeLaMano(MaquinaRed& admin,
                                   std::function<void(VentanaNormas&, const Juego&)> visita,
                                   std::function<bool()> antesDeLaNueva = {}) {
    admin.enCadaPaso = [this, visita, antesDeLaNueva](Juego& juego) {
      auto& p = juego.partida;
      if (normasVisitadas || !p.ManoEnCurso || !p.EsperandoUsuario || p.JugadorTurno != 4 ||
          p.NumMano != 1 || p.NumJugada < 3)
        return;
      normasVisitadas = true;
      QTimer::singleShot(0, [visita, &juego] {
        auto* ventana = qobject_cast<VentanaNormas*>(QApplication::activeModalWidget());
        ASSERT_NE(ventana, nullptr);
        visita(*ventana, juego);
        QTest::mouseClick(ventana->Pic_BotSalir, Qt::LeftButton, {}, QPoint(20, 20));
      });
      AbreNormas(juego, nullptr);
      if (!p.PeticionNuevaPartida) return;
      if (antesDeLaNueva && !QTest::qWaitFor(antesDeLaNueva, 10000))
        throw std::runtime_error("la partida nueva no llegó a empezar antes en el cliente");
      p.PeticionNuevaPartida = Falso;
      ComienzaPartida(juego);
    };
  }

  // A value typed into a spin box and taken with Return.
  static void TecleaEnSpin(VentanaNormas& ventana, int indice, const QString& texto) {
    QLineEdit* caja = ventana.Tex_Spin[static_cast<std::size_t>(indice)];
    QTest::mouseClick(caja, Qt::LeftButton);
    QTest::keyClick(caja, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(caja, texto);
    QTest::keyClick(caja, Qt::Key_Return);
  }

  static bool Mostrado(const MaquinaRed& maquina, const std::string& titulo) {
    const auto mensajes = maquina.Mensajes();
    return std::any_of(mensajes.begin(), mensajes.end(),
                       [&titulo](const MensajeMostrado& m) { return m.titulo == titulo; });
  }

  bool normasVisitadas = false;
  std::filesystem::path raiz;
  uint16_t puerto = PuertoDePrueba();
  std::vector<std::unique_ptr<MaquinaRed>> maquinas;
};

TEST_F(RedEnProceso, UnaPartidaEnteraConTresClientesVeLasMismasFichasEnCadaMaquina) {
  MaquinaRed& admin = Administrador();
  MaquinaRed& c1 = Cliente();
  MaquinaRed& c2 = Cliente();
  MaquinaRed& c3 = Cliente();
  admin.start();
  ConectaEnOrden({&c1, &c2, &c3});
  ASSERT_TRUE(Espera([&] { return admin.terminada && c1.terminada && c2.terminada && c3.terminada; }, 120));
  const auto registro = admin.Registro();
  ASSERT_GT(registro.size(), 20u);
  for (MaquinaRed* c : {&c1, &c2, &c3}) {
    const auto otro = c->Registro();
    for (std::size_t i = 0; i < std::min(registro.size(), otro.size()); ++i)
      ASSERT_EQ(otro[i], registro[i]) << "cliente " << c->puestoRed << ", registro " << i;
    ASSERT_EQ(otro.size(), registro.size()) << "cliente " << c->puestoRed;
  }
  // The match ended on every machine with its result, and nobody was dropped.
  for (const auto& m : maquinas)
    for (const auto& mensaje : m->Mensajes()) {
      EXPECT_NE(mensaje.titulo, "Jugador desconectado");
      EXPECT_NE(mensaje.titulo, "Juego en red");
    }
}

// The client is killed while the match waits for its move; started again
// from its own folder it gets its seat back, sends the key of its resume file,
// and the administrator's Aceptar resumes the hand on both machines at the
// move where it stopped, then plays on to the match's end.
TEST_F(RedEnProceso, UnClienteCaidoEnMitadDeUnaManoVuelveYLaPartidaSigueDondeQuedo) {
  MaquinaRed& admin = Administrador(1);
  MaquinaRed& caido = Cliente();
  caido.muereSi = [](const Juego& juego) {
    const auto& p = juego.partida;
    return p.ManoEnCurso && p.EsperandoUsuario && p.JugadorTurno == 4 && p.NumJugada >= 6;
  };
  admin.start();
  ConectaEnOrden({&caido});
  ASSERT_TRUE(Espera([&] { return caido.terminada.load(); }));
  ASSERT_TRUE(caido.muerta);
  const auto antes = caido.Registro();
  ASSERT_FALSE(antes.empty());

  MaquinaRed& vuelto = Cliente(caido.carpeta);
  vuelto.start();
  ASSERT_TRUE(Espera([&] { return admin.terminada && vuelto.terminada; }, 120));
  ASSERT_FALSE(vuelto.muerta);

  // Before the drop both machines saw the same moves; after it, the returned
  // client saw exactly what the administrator saw from the resumed move on.
  const auto registro = admin.Registro();
  const auto despues = vuelto.Registro();
  ASSERT_GT(despues.size(), 4u);
  ASSERT_GT(registro.size(), antes.size() + despues.size() - 1);
  for (std::size_t i = 0; i < antes.size(); ++i) ASSERT_EQ(antes[i], registro[i]) << "registro " << i;
  const std::size_t desde = registro.size() - despues.size();
  for (std::size_t i = 0; i < despues.size(); ++i)
    ASSERT_EQ(despues[i], registro[desde + i]) << "tras la vuelta, registro " << i;
  // The resumed match goes on with the move the client owed, not a new deal.
  const std::string ultima = antes.back();
  const std::string mano = ultima.substr(0, ultima.find(" jugada"));
  const int jugada = std::stoi(ultima.substr(ultima.find("jugada ") + 7));
  EXPECT_EQ(despues.front().rfind(mano + " jugada " + std::to_string(jugada + 1) + " ", 0), 0u)
      << despues.front() << " tras " << ultima;

  std::vector<std::string> titulos;
  for (const auto& m : admin.Mensajes()) titulos.push_back(m.titulo);
  EXPECT_NE(std::find(titulos.begin(), titulos.end(), "Jugador desconectado"), titulos.end());
  EXPECT_NE(std::find(titulos.begin(), titulos.end(), "Continuar partida anterior"), titulos.end());
  for (const auto& m : vuelto.Mensajes()) EXPECT_NE(m.titulo, "Juego en red") << m.texto;
}

// Every machine writes its resume file at each turn with the seats as it
// sees them: a client's own hand is seat 4 in its file, and the seat it has
// in the administrator's numbering is written with it.
TEST_F(RedEnProceso, ElArchivoDeContinuacionDeCadaClienteGuardaLasManosGiradasASuPuesto) {
  std::atomic<bool> fin{false};
  const auto alFinal = [&fin](const Juego&) { return fin.load(); };
  MaquinaRed& admin = Administrador(2);
  MaquinaRed& c1 = Cliente();
  MaquinaRed& c2 = Cliente();
  admin.muereSi = c1.muereSi = alFinal;
  // Killed while its move is awaited, the files of every machine stay at
  // that turn.
  c2.muereSi = [&fin](const Juego& juego) {
    const auto& p = juego.partida;
    return fin || (p.ManoEnCurso && p.EsperandoUsuario && p.JugadorTurno == 4 && p.NumJugada >= 4);
  };
  admin.start();
  ConectaEnOrden({&c1, &c2});
  ASSERT_TRUE(Espera([&] { return c2.terminada.load(); }));
  ASSERT_TRUE(c2.muerta);
  const std::size_t jugadas = c2.Registro().size();
  ASSERT_TRUE(Espera([&] { return c1.Registro().size() == jugadas && admin.Registro().size() == jugadas; }));
  fin = true;
  ASSERT_TRUE(Espera([&] { return admin.terminada && c1.terminada; }));

  const ManosArchivo delAdministrador = LeeManosReanudacion(admin.carpeta);
  EXPECT_EQ(delAdministrador.puesto, 0);
  for (std::size_t s = 1; s <= 4; ++s) ASSERT_FALSE(delAdministrador.manos[s].empty()) << "asiento " << s;
  // Seat in the administrator's numbering of each of the client's local seats 1..4.
  const struct {
    MaquinaRed* cliente;
    int16_t puesto;
    std::array<std::size_t, 5> asiento;
  } casos[] = {{&c1, 1, {0, 2, 3, 4, 1}}, {&c2, 2, {0, 3, 4, 1, 2}}};
  for (const auto& caso : casos) {
    const ManosArchivo leido = LeeManosReanudacion(caso.cliente->carpeta);
    EXPECT_EQ(leido.puesto, caso.puesto);
    for (std::size_t local = 1; local <= 4; ++local)
      EXPECT_EQ(leido.manos[local], delAdministrador.manos[caso.asiento[local]])
          << "cliente del puesto " << caso.puesto << ", asiento local " << local;
  }
}

// The administrator lowers the match target and changes the five-doubles
// rule in the middle of the first hand: the client plays on by the new rules
// and both machines end the match at the new target, after the same moves.
TEST_F(RedEnProceso, LasNormasCambiadasEnMitadDeLaPartidaLleganAlCliente) {
  MaquinaRed& admin = Administrador(1);
  MaquinaRed& cliente = Cliente();
  admin.segundosMaximos = cliente.segundosMaximos = 40;
  int tantos = 0, cincoDobles = 0;
  CambiaNormasEnMitadDeLaMano(admin, [&](VentanaNormas& ventana, const Juego& juego) {
    TecleaEnSpin(ventana, 48, QStringLiteral("20"));
    QTest::mouseClick(ventana.Pic_Selector[6], Qt::LeftButton, {}, QPoint(10, 20));
    tantos = juego.cfg.TantosPartida;
    cincoDobles = juego.cfg.CincoDobles;
  });
  std::atomic<int> tantosCliente{0}, cincoDoblesCliente{0};
  cliente.enCadaPaso = [&](Juego& juego) {
    tantosCliente = juego.cfg.TantosPartida;
    cincoDoblesCliente = juego.cfg.CincoDobles;
  };
  cliente.start();
  admin.JuegaEnEsteHilo();
  ASSERT_TRUE(normasVisitadas);
  ASSERT_EQ(tantos, 20);
  ASSERT_NE(cincoDobles, 2);
  ASSERT_TRUE(Mostrado(admin, "Final de Partida"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return cliente.terminada.load(); }, 45000))
      << "el cliente sigue esperando otra mano";
  EXPECT_EQ(tantosCliente, 20);
  EXPECT_EQ(cincoDoblesCliente, cincoDobles);
  EXPECT_TRUE(Mostrado(cliente, "Final de Partida"));
  EXPECT_EQ(cliente.Registro(), admin.Registro());
}

// More tiles per player in the middle of a hand of three: the
// administrator's Si starts a new match, which the client starts too, with
// the new count.
TEST_F(RedEnProceso, OtrasFichasPorJugadorEmpiezanUnaPartidaNuevaTambienEnElCliente) {
  MaquinaRed& admin = Administrador(1);
  admin.prepara = [deCuatro = admin.prepara](Juego& juego) {
    deCuatro(juego);
    auto& c = juego.cfg;
    c.EstadoJugador[2] = 2;
    c.NumJugadores = 3;
    c.ModoJuego = 2;
    FijaLimitesSpin(juego);
  };
  MaquinaRed& cliente = Cliente();
  admin.segundosMaximos = cliente.segundosMaximos = 40;
  // The client has the new rules and has begun the new match: it waits
  // for that match's first deal.
  std::atomic<bool> clienteEnLaNueva{false};
  cliente.enCadaPaso = [&](Juego& juego) {
    const auto& p = juego.partida;
    if (juego.cfg.FichasPorJugador == 8 && p.PartidaEnCurso && p.NumMano == 1 && p.NumJugada == 0)
      clienteEnLaNueva = true;
  };
  // The administrator deals the new match once the client has begun its
  // own: the new match's frames do not share an arrival with the new-match
  // message, which the client handles only after the arrival, while its
  // abandoned hand still takes what the queue holds.
  CambiaNormasEnMitadDeLaMano(
      admin, [](VentanaNormas& ventana, const Juego&) { TecleaEnSpin(ventana, 49, QStringLiteral("8")); },
      [&] { return clienteEnLaNueva.load(); });
  cliente.start();
  admin.JuegaEnEsteHilo();
  ASSERT_TRUE(normasVisitadas);
  ASSERT_TRUE(Mostrado(admin, "Fichas por jugador")) << "la partida en juego solo se deja tras el Sí";
  ASSERT_TRUE(QTest::qWaitFor([&] { return cliente.terminada.load(); }, 45000))
      << "el cliente se quedó en la mano abandonada";

  // From the new match's first move on both machines saw the same.
  auto nueva = [](const std::vector<std::string>& registro) {
    std::vector<std::size_t> inicios;
    for (std::size_t i = 0; i < registro.size(); ++i)
      if (registro[i].rfind("mano 1 jugada 1 ", 0) == 0) inicios.push_back(i);
    EXPECT_EQ(inicios.size(), 2u) << "la partida abandonada y la nueva";
    const auto desde = static_cast<std::ptrdiff_t>(inicios.empty() ? 0 : inicios.back());
    return std::vector<std::string>(registro.begin() + desde, registro.end());
  };
  const auto delAdministrador = nueva(admin.Registro());
  ASSERT_FALSE(delAdministrador.empty());
  EXPECT_EQ(nueva(cliente.Registro()), delAdministrador);
  // Eight tiles for each of the three seats leave four in the boneyard.
  const std::string& primera = delAdministrador.front();
  EXPECT_EQ(primera.substr(primera.rfind(" monton ")), " monton 4") << primera;
}

}  // namespace
}  // namespace quirvano::prueba
