// Network play between machines of this process on 127.0.0.1, and peers
// written by hand where a test needs one that misbehaves: whole matches in
// which every machine sees the same tiles in the same hands after every move,
// moves that come early, for another seat or that cannot be played,
// connections lost at awkward moments, a dropped client coming back, and the
// administrator's rules window reaching the clients.

#include <gtest/gtest.h>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <list>
#include <memory>
#include <optional>
#include <set>
#include <thread>
#include <unistd.h>

#include "dialogs/reglas_personal.h"
#include "dialogs/ventana_normas.h"
#include "engine/bucle_partida.h"
#include "engine/fichas.h"
#include "engine/reparto.h"
#include "net/cola_recibidos.h"
#include "net/conexion_cruda.h"
#include "net/conexion_red.h"
#include "net/maquina_red.h"
#include "net/mensaje_jugada.h"
#include "net/protocolo_red.h"
#include "platform/cp1252.h"
#include "platform/panel_imagen.h"
#include "state/archivos_estado.h"
#include "state/situacion.h"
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

const char* const Nombres[] = {"", "Ana", "Bruno", "Carmen", "Diego"};

// An administrator's players (each seat's control as given, remote seats at
// 127.0.0.1) and rules: a match to 100 points.
void PreparaAdministrador(Juego& juego, const std::array<int16_t, 5>& control) {
  auto& c = juego.cfg;
  for (std::size_t s = 1; s <= 4; ++s) {
    c.NombreJugador[s] = Nombres[s];
    c.EstadoJugador[s] = 1;
    c.ControlJugador[s] = control[s];
    c.DireccionIP[s] = "127.0.0.1";
  }
  c.FichasVisibles[4] = 2;
  c.SistemaAnotacion = 2;
  c.TantosPartida = 100;
  c.CincoDobles = 2;
}

// The boxes of a machine of this title, in order.
std::vector<MensajeMostrado> Cajas(const MaquinaRed& m, const std::string& titulo) {
  std::vector<MensajeMostrado> cajas;
  for (const auto& mensaje : m.Mensajes())
    if (mensaje.titulo == titulo) cajas.push_back(mensaje);
  return cajas;
}

// Whether two machines saw the same moves, one after the other.
void ExpectMismoRegistro(const MaquinaRed& a, const MaquinaRed& b, const std::string& quien) {
  const auto ra = a.Registro(), rb = b.Registro();
  for (std::size_t i = 0; i < std::min(ra.size(), rb.size()); ++i)
    ASSERT_EQ(rb[i], ra[i]) << quien << ", registro " << i;
  EXPECT_EQ(rb.size(), ra.size()) << quien;
}

// Nobody was cut off: no machine asked about a lost connection.
void ExpectSinCortes(const std::vector<const MaquinaRed*>& maquinas) {
  for (const MaquinaRed* m : maquinas)
    for (const auto& mensaje : m->Mensajes()) {
      EXPECT_NE(mensaje.titulo, "Jugador desconectado") << mensaje.texto;
      EXPECT_NE(mensaje.titulo, "Juego en red") << mensaje.texto;
    }
}

#if defined(__SANITIZE_ADDRESS__)
#define QUIRVANO_CON_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUIRVANO_CON_ASAN 1
#endif
#endif
#ifdef QUIRVANO_CON_ASAN
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

// The memory this process holds, in kB: its resident memory; under the
// address sanitizer, which keeps freed memory aside for a long while to catch
// late uses, the memory its allocations hold instead.
long MemoriaEnUsoKB() {
#ifdef QUIRVANO_CON_ASAN
  return static_cast<long>(__sanitizer_get_current_allocated_bytes() / 1024);
#else
  std::ifstream estado("/proc/self/statm");
  long paginas = 0, residentes = 0;
  estado >> paginas >> residentes;
  return residentes * (::sysconf(_SC_PAGESIZE) / 1024);
#endif
}

// What a machine's thread goes through while a peer floods it, sampled from a
// thread of its own until Termina(): the most memory this process held, and
// how late the machine's thread ran a call posted to it, as it would answer a
// click. Calls are posted only while `atiende` holds, the machine being
// expected to run its events; one not yet run counts with the time it has
// waited so far.
class Observador {
 public:
  Observador(QThread& hilo, std::function<bool()> atiende)
      : hilo_(hilo), atiende_(std::move(atiende)), muestreo_([this] { Muestrea(); }) {}
  ~Observador() { Termina(); }
  void Termina() {
    seguir_ = false;
    if (muestreo_.joinable()) muestreo_.join();
  }
  long PicoKB() const { return pico_; }
  std::chrono::milliseconds RetrasoMaximo() const { return retraso_; }

 private:
  using Reloj = std::chrono::steady_clock;
  void Muestrea() {
    // Shared with the posted calls, which may run after this observer is gone.
    auto atendida = std::make_shared<std::atomic<bool>>(true);
    Reloj::time_point enviada;
    while (seguir_) {
      pico_ = std::max(pico_.load(), MemoriaEnUsoKB());
      const auto ahora = Reloj::now();
      if (!*atendida) {
        retraso_ = std::max(retraso_.load(), std::chrono::duration_cast<std::chrono::milliseconds>(ahora - enviada));
      } else if (ahora - enviada > std::chrono::milliseconds(10) && atiende_()) {
        QAbstractEventDispatcher* bucle = QAbstractEventDispatcher::instance(&hilo_);
        if (bucle != nullptr) {
          *atendida = false;
          enviada = ahora;
          QMetaObject::invokeMethod(bucle, [atendida] { *atendida = true; }, Qt::QueuedConnection);
        }
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  QThread& hilo_;
  std::function<bool()> atiende_;
  std::atomic<bool> seguir_{true};
  std::atomic<long> pico_{0};
  std::atomic<std::chrono::milliseconds> retraso_{std::chrono::milliseconds(0)};
  std::thread muestreo_;
};

// The administrator keeps no client's move waiting for its turn.
bool SinJugadasRecibidas(const Juego& juego) {
  const auto& colas = juego.red.JugadasRecibidas;
  return std::all_of(colas.begin(), colas.end(), [](const auto& cola) { return cola.empty(); });
}

// The administrator's player lets the computer play a seat whose connection
// was lost.
int16_t SigueSinElJugador(const std::string& titulo) { return titulo == "Jugador desconectado" ? 0 : -1; }

// A client that lost its administrator does not reconnect: it answers
// Cancelar to both questions and plays a new match on its own.
int16_t JuegaEnLocal(const std::string& titulo) {
  return titulo == "Juego en red" || titulo == "Restaurar situación anterior" ? 0 : -1;
}

// While the condition holds, true for at most this long from when it began
// to hold; `desde` keeps that moment between calls.
bool Retiene(std::optional<std::chrono::steady_clock::time_point>& desde, bool condicion,
             std::chrono::milliseconds limite) {
  if (!condicion) {
    desde.reset();
    return false;
  }
  const auto ahora = std::chrono::steady_clock::now();
  if (!desde) desde = ahora;
  return ahora - *desde < limite;
}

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
    maquinas.push_back(std::make_unique<MaquinaRed>(modo, cita, carpeta));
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
    std::array<int16_t, 5> control{0, 2, 2, 2, 1};
    for (int s = 1; s <= remotos; ++s) control[static_cast<std::size_t>(s)] = 3;
    return Administrador(control);
  }

  // The administrator with each seat's control: 1 its own player at seat 4,
  // 2 the computer, 3 a player at 127.0.0.1. Then `ajustes` has its say.
  MaquinaRed& Administrador(const std::array<int16_t, 5>& control,
                            std::function<void(Configuracion&)> ajustes = {}) {
    MaquinaRed& admin = Nueva(1);
    admin.prepara = [control, ajustes](Juego& juego) {
      PreparaAdministrador(juego, control);
      if (ajustes) ajustes(juego.cfg);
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

  // The administrator with seat 1 played by an honest client and seat 2 by
  // a raw peer, which has been given its seat and sent its name; the
  // computer plays seat 3 and plays on for a lost seat, and the client plays
  // on alone when cut off. Null peer when it got no seat.
  struct MesaConCrudo {
    MaquinaRed& admin;
    MaquinaRed& honrado;
    std::unique_ptr<ConexionCruda> crudo;
  };
  MesaConCrudo ConCrudoEnPuesto2(int segundosMaximos, std::function<void(Configuracion&)> ajustes = {}) {
    MaquinaRed& admin = Administrador({0, 3, 3, 2, 1}, [ajustes](Configuracion& c) {
      c.CincoDobles = 1;
      if (ajustes) ajustes(c);
    });
    admin.segundosMaximos = segundosMaximos;
    admin.responde = SigueSinElJugador;
    admin.enCadaPaso = [this](Juego&) {
      if (!pausaPedida.exchange(false)) return;
      enPausa = true;
      std::this_thread::sleep_for(std::chrono::milliseconds(500));
      finPausa = std::chrono::steady_clock::now();
      enPausa = false;
    };
    MaquinaRed& honrado = Cliente();
    honrado.segundosMaximos = segundosMaximos;
    honrado.responde = JuegaEnLocal;
    admin.start();
    ConectaEnOrden({&honrado});
    auto crudo = ConexionCruda::Conecta(cita, std::chrono::seconds(20));
    const auto puesto = crudo ? crudo->Espera(3, std::chrono::seconds(20)) : std::nullopt;
    EXPECT_TRUE(puesto && puesto->carga == "2");
    if (!puesto || puesto->carga != "2") return {admin, honrado, nullptr};
    crudo->Envia(FormaTrama(4, "0000000000"));
    return {admin, honrado, std::move(crudo)};
  }

  // The administrator of ConCrudoEnPuesto2 runs no events for half a second,
  // as the game does in a busy pause between plays, so that what a peer
  // sends meanwhile gathers in the system's buffers. True as the pause
  // begins, which ends at finPausa.
  bool PausaAlAdministrador() {
    pausaPedida = true;
    return Espera([this] { return enPausa.load(); }, 20);
  }
  std::atomic<bool> pausaPedida{false}, enPausa{false};
  std::atomic<std::chrono::steady_clock::time_point> finPausa;

  // The match of ConCrudoEnPuesto2 ends with the peer, Bruno, cut off once
  // and asked about, the honest client never cut and equal to the
  // administrator move for move.
  void ExpectSoloCortadoElCrudo(MaquinaRed& admin, MaquinaRed& honrado) {
    ASSERT_TRUE(EsperaFin(40));
    const auto cortes = Cajas(admin, "Jugador desconectado");
    ASSERT_EQ(cortes.size(), 1u);
    EXPECT_NE(cortes[0].texto.find("Se ha cortado la comunicación con el jugador Bruno."), std::string::npos);
    EXPECT_FALSE(Cajas(admin, "Final de Partida").empty());
    ExpectSinCortes({&honrado});
    ExpectMismoRegistro(admin, honrado, "cliente 1");
  }

  // Starts the clients one after the other, so that each gets the next
  // remote seat: 1, 2, 3 unless told which.
  void ConectaEnOrden(const std::vector<MaquinaRed*>& clientes, std::vector<int> puestos = {}) {
    for (std::size_t i = 0; i < clientes.size(); ++i) {
      MaquinaRed* c = clientes[i];
      const int puesto = i < puestos.size() ? puestos[i] : static_cast<int>(i) + 1;
      c->start();
      ASSERT_TRUE(Espera([c, puesto] { return c->puestoRed == puesto; })) << "cliente " << puesto << TodasLasCajas();
    }
  }

  // The administrator's player opens the rules window once, at his own turn
  // of the first hand's third move or later, works it with `visita` and
  // leaves; a new match it asks for starts at once, as the table's bar
  // starts it (the administrator plays in this thread, where windows open).
  void CambiaNormasEnMitadDeLaMano(MaquinaRed& admin,
                                   std::function<void(VentanaNormas&, const Juego&)> visita) {
    admin.enCadaPaso = [this, visita](Juego& juego) {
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

  // The titles of the boxes every machine showed, for a failure's message.
  std::string TodasLasCajas() const {
    std::string texto;
    for (std::size_t i = 0; i < maquinas.size(); ++i) {
      texto += "\nmáquina " + std::to_string(i) + ":";
      for (const auto& m : maquinas[i]->Mensajes()) texto += " [" + m.titulo + ": " + m.texto + "]";
    }
    return texto;
  }

  // Until every machine has ended its run.
  bool EsperaFin(int segundos = 60) {
    return Espera(
        [this] {
          return std::all_of(maquinas.begin(), maquinas.end(), [](const auto& m) { return m->terminada.load(); });
        },
        segundos);
  }

  std::filesystem::path raiz;
  CitaRed cita;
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
// administrator's Si starts a new match at once, as the table's bar does, so
// the new-match message and the new match's settings, deal, opener and
// first moves may reach the client in one arrival, while its abandoned hand
// waits for a move. The client leaves that hand and starts the new match
// with the new count, and nobody is cut off.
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
  CambiaNormasEnMitadDeLaMano(
      admin, [](VentanaNormas& ventana, const Juego&) { TecleaEnSpin(ventana, 49, QStringLiteral("8")); });
  cliente.start();
  admin.JuegaEnEsteHilo();
  ASSERT_TRUE(normasVisitadas);
  ASSERT_TRUE(Mostrado(admin, "Fichas por jugador")) << "la partida en juego solo se deja tras el Sí";
  ASSERT_TRUE(QTest::qWaitFor([&] { return cliente.terminada.load(); }, 45000))
      << "el cliente se quedó en la mano abandonada";
  ExpectSinCortes({&admin, &cliente});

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

// With "Pausa entre jugadas" on, the administrator stops for Continuar at
// each of its computer's turns, a pass included. The clients know that pass
// as well as it does and play at once: their move comes while the
// administrator is still pausing or passing, or while it shows the opener's
// box, and waits for its turn there. Nobody is cut off and every machine sees
// the same moves.
TEST_F(RedEnProceso, LosClientesQueJueganEnCuantoPuedenNoSeCortanConLaPausaEntreJugadas) {
  MaquinaRed& admin = Administrador({0, 3, 2, 3, 2}, [](Configuracion& c) { c.PausaEntreJugadas = Cierto; });
  // The administrator's player is slow: he presses Continuar at a pass of
  // the computer, and closes the opener's box, only once a client's move
  // has come (or some time has gone by).
  std::optional<std::chrono::steady_clock::time_point> desdePausa, desdeCaja;
  admin.esperaSi = [&desdePausa](const Juego& juego) {
    const auto& p = juego.partida;
    const bool pasa = p.ManoEnCurso && p.EsperandoUsuario && juego.cfg.ControlJugador[p.JugadorTurno] == 2 &&
                      juego.con.NumOpciones == 0;
    return Retiene(desdePausa, pasa && SinJugadasRecibidas(juego), std::chrono::milliseconds(150));
  };
  admin.cajaAbierta = [&desdeCaja](const Juego& juego, const std::string& titulo) {
    const bool saleRemoto = juego.cfg.ControlJugador[juego.partida.JugadorSalida] == 3;
    return Retiene(desdeCaja, titulo == "Comienza la Partida" && saleRemoto && SinJugadasRecibidas(juego),
                   std::chrono::milliseconds(150));
  };
  // Moves that came before their seat was awaited: hand, seat and payload.
  std::set<std::string> adelantadas;
  admin.enCadaPaso = [&adelantadas](Juego& juego) {
    const auto& p = juego.partida;
    for (int16_t puesto = 1; puesto <= 3; ++puesto)
      for (const auto& carga : juego.red.JugadasRecibidas[static_cast<std::size_t>(puesto)])
        if (!juego.red.EsperandoRed || puesto != p.JugadorTurno)
          adelantadas.insert(std::to_string(p.NumMano) + "/" + std::to_string(puesto) + "/" + carga);
  };
  MaquinaRed& c1 = Cliente();
  MaquinaRed& c3 = Cliente();
  admin.responde = SigueSinElJugador;
  c1.responde = c3.responde = JuegaEnLocal;
  admin.start();
  ConectaEnOrden({&c1, &c3}, {1, 3});
  ASSERT_TRUE(EsperaFin());
  ExpectSinCortes({&admin, &c1, &c3});
  ExpectMismoRegistro(admin, c1, "cliente 1");
  ExpectMismoRegistro(admin, c3, "cliente 3");
  EXPECT_FALSE(Cajas(admin, "Final de Partida").empty());
  EXPECT_FALSE(adelantadas.empty());
}

// A client that knows every hand from the deal sends, beside its own moves,
// a move for the next remote seat each time that seat is awaited. It is kept
// as a move of the client's own seat, so it is never played for the other
// player, whose own move is the one that counts; at the sender's next turn
// it cannot be that turn's move and is dropped.
TEST_F(RedEnProceso, UnaJugadaEnviadaPorOtroAsientoNoSeJuega) {
  MaquinaRed& admin = Administrador({0, 3, 3, 2, 1});
  MaquinaRed& tramposo = Cliente();
  MaquinaRed& honrado = Cliente();
  admin.responde = SigueSinElJugador;
  tramposo.responde = honrado.responde = JuegaEnLocal;
  std::set<std::pair<int, int>> enviadas;
  tramposo.enCadaPaso = [&enviadas](Juego& juego) {
    const auto& p = juego.partida;
    // The administrator's seat 2 is this client's seat 1.
    if (!juego.red.EsperandoRed || !p.ManoEnCurso || p.JugadorTurno != 1 || juego.con.NumOpciones <= 0 ||
        !enviadas.insert({p.NumMano, p.NumJugada}).second)
      return;
    // The move the computer would make for that seat here: one it may make.
    juego.red.salida->EnviaAlAdministrador("QVR3406" +
                                           CodificaJugadaRed(p.NumJugada, p.PaloUnion, p.PaloLibre, p.ExtremoJugada));
  };
  admin.start();
  ConectaEnOrden({&tramposo, &honrado});
  ASSERT_TRUE(EsperaFin());
  ExpectSinCortes({&admin, &tramposo, &honrado});
  ExpectMismoRegistro(admin, tramposo, "cliente 1");
  ExpectMismoRegistro(admin, honrado, "cliente 2");
  EXPECT_FALSE(Cajas(admin, "Final de Partida").empty());
  EXPECT_FALSE(enviadas.empty());
}

// Seat 2 is played by a peer that sends, as soon as the hand is dealt, a
// move of a tile it does not hold for every move number. The player of seat 1
// moves before it: those moves are not his and change nothing of his turn. At
// seat 2's turn its move is refused: its connection is taken as lost and the
// administrator asks about it at once instead of waiting for a move for ever.
// Seat 1 plays on, with seat 2 played by the computer from then on.
TEST_F(RedEnProceso, UnaJugadaRechazadaDesconectaSoloASuAutorYLaPartidaSigue) {
  auto [admin, honrado, crudo] = ConCrudoEnPuesto2(30);
  ASSERT_TRUE(crudo);
  const auto ajustes = crudo->Espera(11, std::chrono::seconds(20));
  const auto reparto = crudo->Espera(12, std::chrono::seconds(20));
  ASSERT_TRUE(ajustes && reparto);
  // Its hand, as the game reads a deal.
  InterfazGrabadora ui;
  RelojFalso reloj;
  Juego lector(ui, reloj);
  AsignaValoresIniciales(lector);
  InicializaTablas(lector);
  lector.cfg.ModoRed = 2;
  lector.red.PuestoRed = 2;
  ASSERT_TRUE(LeeConfiguracionRed(lector, Cp1252AUtf8(ajustes->carga)));
  ASSERT_TRUE(LeeFichasRed(lector, Cp1252AUtf8(reparto->carga)));
  int16_t ajena = 0;
  for (int16_t n = 28; n >= 1 && ajena == 0; --n) {
    bool suya = false;
    for (int h = 1; h <= lector.partida.FichasEnMano[4]; ++h) {
      const auto& f = lector.partida.FichasJugador[4][h];
      suya = suya || HallaNumeroFicha(f[CampoPalo1], f[CampoPalo2]) == n;
    }
    if (!suya) ajena = n;
  }
  std::string jugadas;
  for (int numero = 1; numero <= 99; ++numero)
    jugadas += "QVR3406" + CodificaJugadaRed(numero, HallaPaloMayor(ajena), HallaPaloMenor(ajena), 1);
  crudo->Envia(jugadas);
  ExpectSoloCortadoElCrudo(admin, honrado);
}

// Seat 2 is played by a peer that sends, as soon as the hand is dealt,
// 200,000 moves numbered 99 (2.4 MB in one go): far more moves than a seat can
// ever have waiting for its turns. The administrator does not keep them: it
// cuts the peer off at once, as any broken client, asks about the lost
// player, and the match goes on with seat 2 played by the computer.
TEST_F(RedEnProceso, UnClienteQueEnviaMilesDeJugadasAdelantadasSeCortaEnseguidaYLaPartidaSigue) {
  auto [admin, honrado, crudo] = ConCrudoEnPuesto2(40);
  ASSERT_TRUE(crudo);
  ASSERT_TRUE(crudo->Espera(12, std::chrono::seconds(20)));
  const std::string jugada = FormaTrama(6, CodificaJugadaRed(99, 6, 6, 1));
  std::string jugadas;
  for (int i = 0; i < 200000; ++i) jugadas += jugada;
  const long antes = MemoriaEnUsoKB();
  const auto desde = std::chrono::steady_clock::now();
  crudo->Envia(jugadas);
  ASSERT_TRUE(crudo->EsperaCierre(std::chrono::seconds(20)));
  const auto corte = std::chrono::steady_clock::now() - desde;
  const long crecimiento = MemoriaEnUsoKB() - antes;
  ASSERT_TRUE(Espera([&admin] { return Mostrado(admin, "Jugador desconectado"); }, 20)) << TodasLasCajas();
  std::cout << "corte tras la avalancha: " << std::chrono::duration<double>(corte).count()
            << " s; memoria en uso: " << crecimiento << " kB más\n";
  EXPECT_LT(corte, std::chrono::seconds(3));
  EXPECT_LT(crecimiento, 4 * 1024);
  ExpectSoloCortadoElCrudo(admin, honrado);
}

// Seat 2 is played by a peer that, once it has seen a move of the hand made,
// sends that move back 10,000,000 times (120 MB), as fast as the
// administrator takes it, beginning while the administrator is in a busy
// pause. No game sends a move whose turn has gone: the administrator cuts the
// peer off within its first moves and the peer can write no more; meanwhile
// it holds no more than a slice of the flood and answers its other events.
// The match goes on with seat 2 played by the computer. The opener is chosen
// by click, so that the peer's seat never opens.
TEST_F(RedEnProceso, UnClienteQueEnviaDiezMillonesDeJugadasYaHechasSeCortaEnseguidaYLaPartidaSigue) {
  auto [admin, honrado, crudo] = ConCrudoEnPuesto2(60, [](Configuracion& c) { c.TurnoSalida = 2; });
  ASSERT_TRUE(crudo);
  const auto hecha = crudo->Espera(6, std::chrono::seconds(20));
  ASSERT_TRUE(hecha);
  constexpr std::size_t Veces = 10000000;
  const long antes = MemoriaEnUsoKB();
  ASSERT_TRUE(PausaAlAdministrador()) << TodasLasCajas();
  Observador observador(admin, [this] { return !enPausa; });
  const std::size_t enviadas = crudo->EnviaRepetida(FormaTrama(6, hecha->carga), Veces, std::chrono::seconds(30));
  // What went out may still wait for the administrator to read it.
  const bool cortado = crudo->EsperaCierre(std::chrono::seconds(5));
  const auto corte = std::chrono::steady_clock::now() - finPausa.load();
  observador.Termina();
  const long despues = MemoriaEnUsoKB();
  std::cout << "jugadas ya hechas enviadas: " << enviadas << "; corte "
            << std::chrono::duration<double, std::milli>(corte).count()
            << " ms tras la pausa; memoria en uso antes " << antes << " kB, pico " << observador.PicoKB()
            << " kB, después " << despues << " kB; mayor retraso del bucle de eventos tras la pausa: "
            << observador.RetrasoMaximo().count() << " ms\n";
  EXPECT_TRUE(cortado);
  EXPECT_LT(enviadas, Veces);
  EXPECT_LT(corte, std::chrono::seconds(2));
  EXPECT_LT(observador.PicoKB() - antes, 4 * 1024);
  EXPECT_LT(observador.RetrasoMaximo(), std::chrono::milliseconds(250));
  ExpectSoloCortadoElCrudo(admin, honrado);
}

// Seat 2 is played by a peer that sends 20 MiB of chat lines as fast as the
// administrator takes them, beginning while the administrator is in a busy
// pause: of those the administrator keeps and relays only the few lines a
// burst allows. It reads them a slice at a time: it holds no more than a
// slice and answers its other events all along. The peer then leaves, and the
// match goes on. However slowly a busy machine runs it, the flood goes out
// whole unless the administrator stops reading: the peer's watchdog is
// there only for that.
TEST_F(RedEnProceso, UnaAvalanchaDeChatSeLeePocoAPocoSinMemoriaNiEsperas) {
  auto [admin, honrado, crudo] = ConCrudoEnPuesto2(100);
  ASSERT_TRUE(crudo);
  ASSERT_TRUE(crudo->Espera(12, std::chrono::seconds(20)));
  const std::string linea =
      FormaTrama(20, Utf8ACp1252(AjustaAncho("Bruno", 9) + "12:00" + AjustaAncho("hola", 200)));
  const std::size_t lineas = ((std::size_t{20} << 20) + linea.size() - 1) / linea.size();
  const long antes = MemoriaEnUsoKB();
  ASSERT_TRUE(PausaAlAdministrador()) << TodasLasCajas();
  Observador observador(admin, [this] { return !enPausa; });
  const auto desde = std::chrono::steady_clock::now();
  const std::size_t enviadas = crudo->EnviaRepetida(linea, lineas, std::chrono::seconds(40));
  const auto envio = std::chrono::steady_clock::now() - desde;
  observador.Termina();
  const long despues = MemoriaEnUsoKB();
  std::cout << "líneas de chat enviadas: " << enviadas << " de " << lineas << " ("
            << enviadas * linea.size() / (1024 * 1024) << " MiB) en " << std::chrono::duration<double>(envio).count()
            << " s; memoria en uso antes " << antes << " kB, pico " << observador.PicoKB() << " kB, después "
            << despues << " kB; mayor retraso del bucle de eventos tras la pausa: "
            << observador.RetrasoMaximo().count() << " ms\n";
  EXPECT_EQ(enviadas, lineas) << "el administrador dejó de leer";
  EXPECT_LT(observador.PicoKB() - antes, 4 * 1024);
  EXPECT_LT(observador.RetrasoMaximo(), std::chrono::milliseconds(250));
  crudo.reset();
  ExpectSoloCortadoElCrudo(admin, honrado);
}

// A client sends again, at its first turn of each hand, a move the
// administrator has already made, as many times as a hand may bring moves
// that can no longer be played. Those are dropped as they come: the
// administrator takes the client's own move that follows them at once, and
// nobody is cut off, though the hands together bring many more.
TEST_F(RedEnProceso, LasJugadasYaHechasQueRepiteUnClienteSeDescartanYSuJugadaSeTomaEnseguida) {
  MaquinaRed& admin = Administrador(1);
  MaquinaRed& cliente = Cliente();
  admin.responde = SigueSinElJugador;
  cliente.responde = JuegaEnLocal;
  // In the client's thread: the hand, the number of a move of another seat
  // it has waited for in it, and whether it sent moves again in it; the
  // administrator made that move before sending it.
  int mano = 0, hecha = 0;
  bool repetidas = false;
  std::atomic<int> reenvios{0}, manoMedida{0}, jugadaMedida{0};
  std::chrono::steady_clock::time_point desde;
  cliente.enCadaPaso = [&](Juego& juego) {
    const auto& p = juego.partida;
    if (p.NumMano != mano) {
      mano = p.NumMano;
      hecha = 0;
      repetidas = false;
    }
    if (juego.red.EsperandoRed && p.JugadorTurno != 4) hecha = p.NumJugada;
    if (!p.ManoEnCurso || !p.EsperandoUsuario || p.JugadorTurno != 4 || hecha == 0 || repetidas) return;
    const std::string repetida = FormaTrama(6, CodificaJugadaRed(hecha, 6, 6, 1));
    std::string envio;
    for (int i = 0; i < JugadasDescartadasMaximas; ++i) envio += repetida;
    if (reenvios == 0) {
      desde = std::chrono::steady_clock::now();
      manoMedida = p.NumMano;
      jugadaMedida = p.NumJugada;
    }
    juego.red.salida->EnviaAlAdministrador(envio);
    repetidas = true;
    ++reenvios;
  };
  admin.start();
  ConectaEnOrden({&cliente});
  ASSERT_TRUE(Espera([&jugadaMedida] { return jugadaMedida > 0; })) << TodasLasCajas();
  // The administrator's record of the client's move after its first moves sent again.
  const std::string tomada =
      "mano " + std::to_string(manoMedida) + " jugada " + std::to_string(jugadaMedida) + " turno 1 |";
  const bool llega = Espera(
      [&admin, &tomada] {
        const auto registro = admin.Registro();
        return std::any_of(registro.begin(), registro.end(),
                           [&tomada](const std::string& linea) { return linea.rfind(tomada, 0) == 0; });
      },
      60);
  const auto espera = std::chrono::steady_clock::now() - desde;
  ASSERT_TRUE(llega) << tomada;
  std::cout << "jugada tomada tras las repetidas: " << std::chrono::duration<double>(espera).count() << " s\n";
  EXPECT_LT(espera, std::chrono::seconds(3));
  ASSERT_TRUE(EsperaFin());
  ExpectSinCortes({&admin, &cliente});
  ExpectMismoRegistro(admin, cliente, "cliente 1");
  EXPECT_FALSE(Cajas(admin, "Final de Partida").empty());
  EXPECT_GT(reenvios, 1);
}

// A peer that plays the administrator: it gives this machine seat 1 and
// sends the settings of `cerebro`, a game that plays the administrator's
// part, then the order to start a new match.
std::unique_ptr<ConexionCruda> AdministradorCrudo(CitaRed& cita, Juego& cerebro) {
  auto crudo = ConexionCruda::Acepta(cita, std::chrono::seconds(20));
  if (!crudo) return nullptr;
  crudo->Envia(FormaTrama(3, "1"));
  if (!crudo->Espera(4, std::chrono::seconds(20))) return nullptr;
  CodificaSituacion(cerebro);
  crudo->Envia(FormaTrama(11, Utf8ACp1252(cerebro.situacion.LineaSituacion)) + FormaTrama(2, "1"));
  return crudo;
}

// The game that plays the administrator's part for a peer written by hand:
// seat 1 is the client, seats 2 and 3 the computer's; a short match.
struct Cerebro {
  Cerebro() : juego(ui, reloj) {
    AsignaValoresIniciales(juego);
    InicializaTablas(juego);
    juego.cfg.ModoRed = 1;
    PreparaAdministrador(juego, {0, 3, 2, 2, 1});
    juego.cfg.TantosPartida = 10;
    juego.cfg.CincoDobles = 1;
    juego.cfg.PrimeraMano = 2;
    juego.partida.IdPartidaRed = "0042";
  }
  // A deal of the first hand, as the code-12 line carries it.
  std::string Reparte() {
    auto& p = juego.partida;
    p.NumMano = 1;
    for (int j = 1; j <= 4; ++j) {
      p.FichasEnMano[j] = 0;
      p.HuecosMano[j] = juego.cfg.FichasPorJugador;
      for (int h = 1; h <= 21; ++h) p.FichasJugador[j][h] = {0, Ninguno, Ninguno, HuecoVacio};
    }
    for (int m = 1; m <= 14; ++m) p.Monton[m][1] = p.Monton[m][2] = Ninguno;
    RepartoAleatorio(juego);
    CodificaSituacion(juego);
    return Utf8ACp1252(juego.situacion.LineaSituacion);
  }
  InterfazGrabadora ui;
  RelojFalso reloj;
  Juego juego;
};

// The administrator's move for the opener cannot be played here (he does not
// hold that tile): the client takes its connection as lost and says so,
// instead of waiting for a move for ever.
TEST_F(RedEnProceso, UnaJugadaImposibleDelAdministradorCortaLaConexionDelCliente) {
  MaquinaRed& cliente = Cliente();
  cliente.segundosMaximos = 30;
  cliente.responde = JuegaEnLocal;
  cliente.start();
  Cerebro cerebro;
  const auto crudo = AdministradorCrudo(cita, cerebro.juego);
  ASSERT_TRUE(crudo);
  // The administrator's own seat opens, with a tile of somebody else.
  const std::string reparto = cerebro.Reparte();
  const auto& ajena = cerebro.juego.partida.FichasJugador[1][1];
  crudo->Envia(FormaTrama(12, reparto) + FormaTrama(1, "4") +
               FormaTrama(6, CodificaJugadaRed(1, ajena[CampoPalo1], ajena[CampoPalo2], 1)));
  ASSERT_TRUE(EsperaFin(40));
  const auto cortes = Cajas(cliente, "Juego en red");
  ASSERT_EQ(cortes.size(), 1u);
  EXPECT_EQ(cortes[0].texto.rfind("Se ha cortado la comunicación con el  Administrador  de la partida.", 0), 0u);
  // Cancelar twice: a local match was played to its end.
  EXPECT_FALSE(Cajas(cliente, "Final de Partida").empty());
}

// A deal that was sound when it came no longer fits the rules that came
// right after it (a player less): the client refuses it, takes its
// connection as lost and says so.
TEST_F(RedEnProceso, UnRepartoQueYaNoCabeEnLasReglasCortaLaConexionDelCliente) {
  MaquinaRed& cliente = Cliente();
  cliente.segundosMaximos = 30;
  cliente.responde = JuegaEnLocal;
  cliente.start();
  Cerebro cerebro;
  cerebro.juego.cfg.ModoJuego = 2;
  const auto crudo = AdministradorCrudo(cita, cerebro.juego);
  ASSERT_TRUE(crudo);
  const std::string reparto = cerebro.Reparte();
  auto& c = cerebro.juego.cfg;
  c.EstadoJugador[3] = 2;
  c.NumJugadores = 3;
  CodificaSituacion(cerebro.juego);
  crudo->Envia(FormaTrama(12, reparto) + FormaTrama(11, Utf8ACp1252(cerebro.juego.situacion.LineaSituacion)));
  ASSERT_TRUE(EsperaFin(40));
  const auto cortes = Cajas(cliente, "Juego en red");
  ASSERT_EQ(cortes.size(), 1u);
  EXPECT_EQ(cortes[0].texto.rfind("Se ha cortado la comunicación con el  Administrador  de la partida.", 0), 0u);
}

// The administrator dies while a client holds its last tile. The client
// plays it, and so ends the hand, before it has noticed the loss: the loss is
// dealt with first, the player reconnects to a new administrator and a new
// match starts, and the abandoned hand's result is never shown.
TEST_F(RedEnProceso, TrasUnCorteLaManoAbandonadaNoMuestraSuResultado) {
  MaquinaRed& admin = Administrador({0, 3, 2, 2, 1}, [](Configuracion& c) { c.TantosPartida = 500; });
  MaquinaRed& cliente = Cliente();
  // The client's player waits over his last tile until the administrator
  // has died, and plays it before his machine has looked at its connection.
  std::atomic<bool> retenido{false};
  admin.muereSi = [&retenido](const Juego&) { return retenido.load(); };
  cliente.enCadaPaso = [&admin, &retenido](Juego& juego) {
    const auto& p = juego.partida;
    if (retenido || !p.ManoEnCurso || !p.EsperandoUsuario || p.JugadorTurno != 4 || p.FichasEnMano[4] != 1 ||
        juego.con.NumOpciones <= 0)
      return;
    retenido = true;
    const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!admin.muerta && std::chrono::steady_clock::now() < fin)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  };
  admin.start();
  ConectaEnOrden({&cliente});
  ASSERT_TRUE(Espera([&] { return admin.terminada.load(); }, 60));
  ASSERT_TRUE(admin.muerta);
  // The player says Aceptar: he reconnects, to another administrator.
  MaquinaRed& nuevo = Administrador({0, 3, 2, 2, 1}, [](Configuracion& c) { c.TantosPartida = 30; });
  nuevo.start();
  ASSERT_TRUE(EsperaFin());
  const auto mensajes = cliente.Mensajes();
  const auto corte = std::find_if(mensajes.begin(), mensajes.end(),
                                  [](const MensajeMostrado& m) { return m.titulo == "Juego en red"; });
  ASSERT_NE(corte, mensajes.end());
  const auto resultados = [](auto desde, auto hasta) {
    return std::count_if(desde, hasta, [](const MensajeMostrado& m) { return m.titulo == "Final de este juego"; });
  };
  EXPECT_EQ(resultados(mensajes.begin(), corte), static_cast<long>(Cajas(admin, "Final de este juego").size()));
  EXPECT_EQ(resultados(corte, mensajes.end()), static_cast<long>(Cajas(nuevo, "Final de este juego").size()));
  const auto registro = nuevo.Registro(), suyo = cliente.Registro();
  ASSERT_GE(suyo.size(), registro.size());
  for (std::size_t i = 0; i < registro.size(); ++i)
    ASSERT_EQ(suyo[suyo.size() - registro.size() + i], registro[i]) << "registro " << i;
  ExpectSinCortes({&nuevo});
}

// A player in the middle of his local match opens the players window, which
// keeps that match as it stands, and plays in network as a client. The
// administrator dies as the client's first hand is opened: while the client
// shows the opener box, or just before it, with the client's last look at
// its connection made before the loss. The player answers Cancelar to
// reconnecting and Aceptar to restoring the situation from before network
// play. Nothing of the ended network match is shown after the restore: its
// opener box is gone by then, and the local match goes on from the same turn
// to its end. (The headless box is noted as it closes.)
TEST_F(RedEnProceso, TrasUnCorteYLaRestauracionNoQuedaLaCajaDeComienzoDeLaPartidaEnRed) {
  struct Caso {
    const char* que;
    bool antesDeLaCaja;
    // Boxes "Comienza la Partida" before the loss is told: the local
    // match's, and the network match's when it came first.
    long comienzos;
  };
  // What the client's hooks and the test share, kept for the machines' lives.
  struct Visto {
    std::atomic<int> jugadaGuardada{0};
    std::atomic<std::size_t> registrosLocales{0};
    std::atomic<bool> cajaArriba{false}, retenido{false};
    std::optional<std::chrono::steady_clock::time_point> desdeElCorte;
  };
  std::list<Visto> vistos;
  for (const Caso& caso : {Caso{"con la caja arriba", false, 2}, Caso{"antes de la caja", true, 1}}) {
    SCOPED_TRACE(caso.que);
    Visto& visto = vistos.emplace_back();
    MaquinaRed& admin = Administrador({0, 3, 2, 2, 1});
    MaquinaRed& cliente = Cliente();
    cliente.segundosMaximos = 40;
    cliente.responde = [](const std::string& titulo) -> int16_t { return titulo == "Juego en red" ? 0 : -1; };
    // The local match: the computer plays seats 1 to 3, a short one.
    cliente.prepara = [enRed = cliente.prepara](Juego& juego) {
      enRed(juego);
      juego.cfg.ControlJugador = {0, 2, 2, 2, 1};
      juego.cfg.TantosPartida = 20;
      ComienzaPartida(juego);
    };
    cliente.enCadaPaso = [&visto, &cliente, &admin, caso](Juego& juego) {
      const auto& p = juego.partida;
      // At the player's first turn from the third move on, the players
      // window opens and keeps the match; he leaves it for network play.
      if (visto.jugadaGuardada == 0 && !juego.cfg.JuegoEnRed && p.ManoEnCurso && p.EsperandoUsuario &&
          p.JugadorTurno == 4 && p.NumMano == 1 && p.NumJugada >= 3) {
        visto.jugadaGuardada = p.NumJugada;
        visto.registrosLocales = cliente.Registro().size();
        AbreCopiaPersonal(juego);
        AbandonaPartida(juego);
      }
      // The opener has come: the client looks at nothing more until the
      // administrator has died.
      std::string cola = juego.red.ColaRecibidos;
      if (caso.antesDeLaCaja && !visto.retenido && juego.cfg.JuegoEnRed && p.NumMano == 1 &&
          TomaDeCola(cola, "01")) {
        visto.retenido = true;
        const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!admin.muerta && std::chrono::steady_clock::now() < fin)
          std::this_thread::sleep_for(std::chrono::milliseconds(5));
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
      }
    };
    // The network match's opener box stays up until the administrator has
    // died, and for a while after the client has seen its connection drop.
    cliente.cajaAbierta = [&visto](const Juego& juego, const std::string& titulo) {
      if (titulo != "Comienza la Partida" || !juego.cfg.JuegoEnRed) return false;
      visto.cajaArriba = true;
      const bool cortada = juego.red.pendientes.ClienteCerrado;
      return !cortada || Retiene(visto.desdeElCorte, cortada, std::chrono::milliseconds(300));
    };
    admin.muereSi = [&visto](const Juego&) { return visto.cajaArriba || visto.retenido; };
    admin.start();
    ConectaEnOrden({&cliente});
    ASSERT_TRUE(EsperaFin()) << TodasLasCajas();
    ASSERT_TRUE(admin.muerta);
    ASSERT_FALSE(cliente.muerta);
    ASSERT_GE(visto.jugadaGuardada, 3);
    ASSERT_EQ(visto.retenido, caso.antesDeLaCaja);

    const auto mensajes = cliente.Mensajes();
    const auto titulado = [&mensajes](const std::string& titulo, auto desde) {
      return std::find_if(desde, mensajes.end(), [&titulo](const MensajeMostrado& m) { return m.titulo == titulo; });
    };
    const auto corte = titulado("Juego en red", mensajes.begin());
    ASSERT_TRUE(corte != mensajes.end()) << TodasLasCajas();
    const auto restaurada = titulado("Restaurar situación anterior", corte);
    ASSERT_TRUE(restaurada != mensajes.end()) << TodasLasCajas();
    EXPECT_EQ(std::count_if(mensajes.begin(), corte,
                            [](const MensajeMostrado& m) { return m.titulo == "Comienza la Partida"; }),
              caso.comienzos);
    EXPECT_TRUE(titulado("Comienza la Partida", restaurada) == mensajes.end())
        << "no box of the ended match after the restore" << TodasLasCajas();
    // The restored match goes on from the turn it was kept at, and is
    // played to its end.
    const auto registro = cliente.Registro();
    ASSERT_GT(registro.size(), visto.registrosLocales.load());
    const std::string& siguiente = registro[visto.registrosLocales];
    EXPECT_EQ(siguiente.rfind("mano 1 jugada " + std::to_string(visto.jugadaGuardada) + " ", 0), 0u) << siguiente;
    EXPECT_TRUE(titulado("Final de Partida", restaurada) != mensajes.end());
  }
}

// The administrator chooses each hand's opener by a click. While it waits
// for that click in the second hand, one of its two clients drops and the
// player lets the computer play that seat: the settings then sent to the
// other client carry the opening tile of a hand whose opener is not settled
// yet, and that client takes them and plays on.
TEST_F(RedEnProceso, LosAjustesEnviadosAntesDeElegirQuienSaleSeAceptan) {
  MaquinaRed& admin = Administrador({0, 3, 3, 2, 1}, [](Configuracion& c) { c.TurnoSalida = 2; });
  admin.responde = SigueSinElJugador;
  admin.esperaSi = [](const Juego& juego) {
    const auto& p = juego.partida;
    return p.EligiendoSalida && p.NumMano == 2 && juego.cfg.ControlJugador[2] == 3;
  };
  MaquinaRed& c1 = Cliente();
  MaquinaRed& c2 = Cliente();
  c1.responde = JuegaEnLocal;
  c2.muereSi = [](const Juego& juego) {
    const auto& p = juego.partida;
    return p.NumMano == 2 && !p.ManoEnCurso && p.JugadorSalida == 0;
  };
  admin.start();
  ConectaEnOrden({&c1, &c2});
  ASSERT_TRUE(EsperaFin());
  ASSERT_TRUE(c2.muerta);
  const auto cortes = Cajas(admin, "Jugador desconectado");
  ASSERT_EQ(cortes.size(), 1u);
  EXPECT_NE(cortes[0].texto.find("Bruno"), std::string::npos);
  ExpectSinCortes({&c1});
  ExpectMismoRegistro(admin, c1, "cliente 1");
  EXPECT_FALSE(Cajas(c1, "Final de Partida").empty());
}

}  // namespace
}  // namespace quirvano::prueba
