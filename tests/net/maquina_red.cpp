#include "net/maquina_red.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <optional>
#include <stdexcept>

#include "engine/bucle_partida.h"
#include "engine/fichas.h"
#include "net/conexion_red.h"
#include "platform/sockets_qt.h"
#include "state/valores_iniciales.h"
#include "support/mesa_800x600.h"

namespace quirvano::prueba {

namespace {

// Thrown through the machine's match when it dies.
struct Muerte {};

// The machine's sockets as its game drives them, meeting the other machines
// at the test's meeting point: the administrator listens on a port the
// system picks and gives it there, and takes it back before it stops
// listening; a client connects to the port given there at that moment.
class SocketsCitados final : public SocketsRed {
 public:
  SocketsCitados(Juego& juego, CitaRed& cita) : juego_(juego), cita_(cita), sockets_(juego, 0, 0) {
    juego_.red.sockets = this;
  }
  ~SocketsCitados() override {
    cita_.Cierra(sockets_.PuertoEscucha());
    // Handed back, for the sockets' own end to clear.
    juego_.red.sockets = &sockets_;
  }
  SocketsCitados(const SocketsCitados&) = delete;
  SocketsCitados& operator=(const SocketsCitados&) = delete;

  bool Escucha() override {
    cita_.Cierra(sockets_.PuertoEscucha());
    if (!sockets_.Escucha()) return false;
    cita_.Abre(sockets_.PuertoEscucha());
    return true;
  }
  void DejaDeEscuchar() override {
    cita_.Cierra(sockets_.PuertoEscucha());
    sockets_.DejaDeEscuchar();
  }
  void Conecta(const std::string& direccion) override {
    cita_.Conecta([this, &direccion](uint16_t puerto) {
      sockets_.FijaPuertoAdministrador(puerto);
      sockets_.Conecta(direccion);
    });
  }
  bool ClienteConectado() const override { return sockets_.ClienteConectado(); }
  void Cierra(int socket) override { sockets_.Cierra(socket); }
  std::string DireccionLocal() const override { return sockets_.DireccionLocal(); }
  void ProgramaPendientes() override { sockets_.ProgramaPendientes(); }

 private:
  Juego& juego_;
  CitaRed& cita_;
  SocketsQt sockets_;
};

// A local seat in the administrator's numbering.
int AsientoAdministrador(const Juego& juego, int local) {
  if (juego.cfg.ModoRed == 1) return local;
  int j = local + juego.red.PuestoRed - 4;
  if (j < 1) j += 4;
  return j;
}

}  // namespace

int16_t InterfazRed::MuestraMensaje(const std::string& titulo, const std::string& texto, int16_t lineas,
                                    int16_t tipo, int16_t ayuda) {
  while (maquina_.cajaAbierta && maquina_.cajaAbierta(*juego_, titulo)) {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    maquina_.Vigila();
  }
  if (tipo != 1 && maquina_.responde) respuestas.push_front(maquina_.responde(titulo));
  const int16_t respuesta = InterfazGrabadora::MuestraMensaje(titulo, texto, lineas, tipo, ayuda);
  std::lock_guard<std::mutex> bloqueo(maquina_.cerrojo_);
  maquina_.mensajes_ = mensajes;
  return respuesta;
}

void InterfazRed::ProcesaEventos() {
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  maquina_.Paso(*juego_);
}

void InterfazRed::AbreVentanaPersonal() {
  Juego& juego = *juego_;
  juego.cfg.JuegoEnRed = Cierto;
  juego.partida.PeticionNuevaPartida = Falso;
  ConectaPartidaRed(juego);
  if (juego.partida.PeticionNuevaPartida && juego.cfg.JuegoEnRed) {
    juego.partida.PeticionNuevaPartida = Falso;
    ComienzaPartida(juego);
  }
}

void InterfazRed::ProcesaEventosPendientes() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

void InterfazRed::AnotaJugada(int16_t numJugada) {
  InterfazGrabadora::AnotaJugada(numJugada);
  maquina_.Anota(*juego_, numJugada);
}

MaquinaRed::MaquinaRed(int16_t modo_, CitaRed& cita_, std::filesystem::path carpeta_)
    : carpeta(std::move(carpeta_)), modo(modo_), cita(cita_) {
  // A machine dies by an exception thrown wherever its match stands, often
  // inside an event its thread's loop is delivering. Qt's own event loop
  // lets such an exception through and tidies up behind it; glib's keeps the
  // state of the dispatch it was in, and the thread's event source with it,
  // for ever. Every thread started from now on gets Qt's own.
  qputenv("QT_NO_THREADED_GLIB", "1");
}

std::vector<std::string> MaquinaRed::Registro() const {
  std::lock_guard<std::mutex> bloqueo(cerrojo_);
  return registro_;
}

std::vector<MensajeMostrado> MaquinaRed::Mensajes() const {
  std::lock_guard<std::mutex> bloqueo(cerrojo_);
  return mensajes_;
}

std::vector<std::string> MaquinaRed::Chat() const {
  std::lock_guard<std::mutex> bloqueo(cerrojo_);
  return chat_;
}

void MaquinaRed::Anota(const Juego& juego, int16_t numJugada) {
  const auto& p = juego.partida;
  std::string linea = "mano " + std::to_string(p.NumMano) + " jugada " + std::to_string(numJugada) +
                      " turno " + std::to_string(AsientoAdministrador(juego, p.JugadorTurno)) + " |";
  std::array<std::string, 5> manos;
  for (int local = 1; local <= 4; ++local) {
    std::vector<int> fichas;
    for (int h = 1; h <= std::min<int>(p.HuecosMano[local], 21); ++h) {
      const auto& f = p.FichasJugador[local][h];
      if (f[CampoEstado] == EnMano) fichas.push_back(HallaNumeroFicha(f[CampoPalo1], f[CampoPalo2]));
    }
    std::sort(fichas.begin(), fichas.end());
    std::string texto;
    for (int n : fichas) texto.append(" ").append(std::to_string(n));
    manos[static_cast<std::size_t>(AsientoAdministrador(juego, local))] = texto;
  }
  for (int j = 1; j <= 4; ++j) linea.append(" [").append(manos[static_cast<std::size_t>(j)]).append(" ]");
  // The opening tile may lie either way round on two machines; after it the
  // two ends show the same pips everywhere, in whichever order.
  const int e1 = p.Extremos[1], e2 = p.Extremos[2];
  if (numJugada > 1) linea += " extremos " + std::to_string(std::min(e1, e2)) + std::to_string(std::max(e1, e2));
  linea += " monton " + std::to_string(p.FichasMonton);
  std::lock_guard<std::mutex> bloqueo(cerrojo_);
  registro_.push_back(linea);
}

void MaquinaRed::Vigila() const {
  if (std::chrono::steady_clock::now() - inicio_ > std::chrono::seconds(segundosMaximos))
    throw std::runtime_error("la máquina no termina");
}

// The local user: an end for a tile that fits both, the first tile he may
// play when it is his turn, Continuar otherwise.
void MaquinaRed::Paso(Juego& juego) {
  auto& p = juego.partida;
  if (juego.red.PuestoRed > 0) puestoRed = juego.red.PuestoRed;
  Vigila();
  if (muereSi && muereSi(juego)) throw Muerte{};
  if (enCadaPaso) enCadaPaso(juego);
  {
    std::lock_guard<std::mutex> bloqueo(cerrojo_);
    chat_ = juego.red.MensajesRed;
  }
  if (esperaSi && esperaSi(juego)) return;
  if (p.EsperandoExtremo) {
    p.ExtremoJugada = 1;
    p.EsperandoExtremo = Falso;
    return;
  }
  if (p.EligiendoSalida) {
    for (int16_t j = 1; j <= 4; ++j)
      if (juego.cfg.EstadoJugador[j] == 1) {
        p.JugadorHallado = j;
        break;
      }
    p.EligiendoSalida = Falso;
    return;
  }
  if (!p.EsperandoUsuario) return;
  if (p.ManoEnCurso && p.JugadorTurno == 4 && juego.cfg.ControlJugador[4] == 1) {
    for (int16_t h = 1; h <= p.HuecosMano[4]; ++h) {
      p.HuecoHallado = h;
      if (EsFichaJugable(juego)) {
        p.HuecoElegido = h;
        OcultaBotonContinuar(juego);
        p.JugadaHumana = Cierto;
        return;
      }
    }
  }
  OcultaBotonContinuar(juego);
  juego.red.EsperandoRed = Falso;
}

struct MaquinaRed::Vida {
  explicit Vida(MaquinaRed& maquina) : ui(maquina) {}
  RelojFalso reloj;
  InterfazRed ui;
  Juego juego{ui, reloj};
  std::optional<SocketsCitados> sockets;
  // Every wait wakes up now and then, as the game's own panels do.
  QTimer latido;
};

MaquinaRed::~MaquinaRed() = default;

void MaquinaRed::Juega() {
  inicio_ = std::chrono::steady_clock::now();
  vida_ = std::make_unique<Vida>(*this);
  InterfazRed& ui = vida_->ui;
  ui.grabar = false;
  Juego& juego = vida_->juego;
  juego_ = &juego;
  AsignaValoresIniciales(juego);
  InicializaTablas(juego);
  PonMesa800x600(juego);
  auto& c = juego.cfg;
  c.Velocidad = 100;
  c.PausaEntreJugadas = Falso;
  c.IndicadorPensada = Falso;
  c.ModoRed = modo;
  juego.RutaDatos = carpeta.string() + "/";
  vida_->sockets.emplace(juego, cita);
  vida_->latido.start(5);
  if (prepara) prepara(juego);
  c.JuegoEnRed = Cierto;
  try {
    ConectaPartidaRed(juego);
    if (tras) {
      tras(juego);
    } else if (juego.partida.PeticionNuevaPartida && c.JuegoEnRed) {
      juego.partida.PeticionNuevaPartida = Falso;
      ComienzaPartida(juego);
    }
    // What the handlers asked to be done once the match returned is done
    // now, by the event loop as in the game.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  } catch (const Muerte&) {
    vida_->sockets.reset();
    muerta = true;
  } catch (const std::exception& error) {
    ADD_FAILURE() << "máquina " << modo << ": " << error.what();
  }
  terminada = true;
}

void MaquinaRed::JuegaEnEsteHilo() { Juega(); }

void MaquinaRed::run() {
  Juega();
  // The sockets stay until every machine is done.
  while (seguir) {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QThread::msleep(2);
  }
  juego_ = nullptr;
  vida_.reset();
}

}  // namespace quirvano::prueba
