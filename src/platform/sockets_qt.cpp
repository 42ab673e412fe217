/*
 * Keeps up to four TCP sockets in slots: slot 0 is a client's connection to its administrator,
 * slots 1 to 3 are connections the administrator accepted. Every socket's signals lead to the
 * game's network functions (received data, errors, lost and accepted connections), and each
 * handler first checks that its socket still fills its slot. Work the game leaves pending is run
 * later from the event loop by ProgramaPendientes. A per-slot timer ends a connection whose frame
 * stays incomplete, and the object registers itself in the game's network state for its lifetime.
 */
#include "platform/sockets_qt.h"

#include <QHostAddress>
#include <QNetworkInterface>

#include "net/conexion_red.h"
#include "net/protocolo_red.h"

namespace quirvano {

namespace {

// The peer's address as four dotted numbers; an IPv4 address mapped into
// IPv6 is the same machine. Empty for any other address.
std::string DireccionIPv4(const QHostAddress& direccion) {
  bool esIPv4 = false;
  const quint32 numero = direccion.toIPv4Address(&esIPv4);
  if (!esIPv4) return {};
  return QHostAddress(numero).toString().toStdString();
}

}  // namespace

SocketsQt::SocketsQt(Juego& juego, uint16_t escucha, uint16_t administrador)
    : juego_(juego), puertoEscucha_(escucha), puertoAdministrador_(administrador) {
  // The destructor clears these pointers only while they still point here.
  juego_.red.salida = this;
  juego_.red.sockets = this;
  QObject::connect(&servidor_, &QTcpServer::newConnection, this, [this] { AtiendeSolicitudes(); });
  pulso_.setInterval(250);
  QObject::connect(&pulso_, &QTimer::timeout, this, [this] {
    // The tick does nothing else: it only stops itself once network play is over.
    if (!juego_.cfg.JuegoEnRed) pulso_.stop();
  });
  // One single-shot timer per slot, started while received data leaves part of a frame pending.
  for (int k = 0; k <= 3; ++k) {
    auto* temporizador = new QTimer(this);
    temporizador->setSingleShot(true);
    temporizador->setInterval(MsTramaIncompleta);
    QObject::connect(temporizador, &QTimer::timeout, this, [this, k] {
      // Checked again when it fires, as the slot may have been closed or the frame completed
      // since.
      if (sockets_[static_cast<std::size_t>(k)] != nullptr &&
          !juego_.red.Buffers[static_cast<std::size_t>(k)].pendiente.empty())
        Pierde(k);
    });
    tramaIncompleta_[static_cast<std::size_t>(k)] = temporizador;
  }
}

SocketsQt::~SocketsQt() {
  // Cierra stops each timer and reports no close event to the game.
  for (int k = 0; k <= 3; ++k) Cierra(k);
  if (juego_.red.salida == this) juego_.red.salida = nullptr;
  if (juego_.red.sockets == this) juego_.red.sockets = nullptr;
}

void SocketsQt::EnviaATodos(const std::string& texto) {
  // Slot 0 is never sent to here: it is the client's own link to its administrator.
  for (int k = 1; k <= 3; ++k)
    if (SocketAbierto(k)) Envia(k, texto);
}

void SocketsQt::EnviaACliente(int socket, const std::string& texto) {
  if (socket >= 1 && socket <= 3 && SocketAbierto(socket)) Envia(socket, texto);
}

void SocketsQt::EnviaAlAdministrador(const std::string& texto) {
  if (SocketAbierto(0)) Envia(0, texto);
}

bool SocketsQt::SocketAbierto(int socket) const {
  if (socket < 0 || socket > 3) return false;
  const QTcpSocket* s = sockets_[static_cast<std::size_t>(socket)];
  // A socket still looking up its host or connecting counts as open; ClienteConectado asks for a
  // finished connection.
  return s != nullptr && s->state() != QAbstractSocket::UnconnectedState;
}

int SocketsQt::SocketJugador(int socket) const {
  // Slot 0 and out-of-range slots give seat 0.
  return socket >= 1 && socket <= 3 ? juego_.red.PuestoSocket[static_cast<std::size_t>(socket)] : 0;
}

bool SocketsQt::Escucha() {
  // Closing first lets a second call start over on the port; false when the port cannot be taken.
  servidor_.close();
  pulso_.start();
  return servidor_.listen(QHostAddress::Any, puertoEscucha_);
}

void SocketsQt::DejaDeEscuchar() { servidor_.close(); }

// The port actually bound, so an `escucha` of 0 reveals the one the system picked.
uint16_t SocketsQt::PuertoEscucha() const { return servidor_.isListening() ? servidor_.serverPort() : 0; }

void SocketsQt::FijaPuertoAdministrador(uint16_t puerto) { puertoAdministrador_ = puerto; }

void SocketsQt::Conecta(const std::string& direccion) {
  // Any earlier connection goes without a close event; the new one uses the port set last by
  // FijaPuertoAdministrador.
  Cierra(0);
  pulso_.start();
  auto* socket = new QTcpSocket(this);
  Adopta(0, socket);
  socket->connectToHost(QString::fromStdString(direccion), puertoAdministrador_);
}

bool SocketsQt::ClienteConectado() const {
  return sockets_[0] != nullptr && sockets_[0]->state() == QAbstractSocket::ConnectedState;
}

void SocketsQt::Cierra(int socket) {
  if (socket < 0 || socket > 3) return;
  QTcpSocket*& s = sockets_[static_cast<std::size_t>(socket)];
  tramaIncompleta_[static_cast<std::size_t>(socket)]->stop();
  if (s == nullptr) return;
  // The slot is emptied and the signals cut before the abort, so no handler of this socket reaches
  // the game; deleteLater lets a handler of it that is still running finish.
  QTcpSocket* cerrado = s;
  s = nullptr;
  // Closed on purpose: no close event reaches the game.
  QObject::disconnect(cerrado, nullptr, this, nullptr);
  cerrado->abort();
  cerrado->deleteLater();
}

std::string SocketsQt::DireccionLocal() const {
  // The first non-loopback IPv4 address in Qt's interface order; loopback when there is none.
  for (const QHostAddress& direccion : QNetworkInterface::allAddresses())
    if (direccion.protocol() == QAbstractSocket::IPv4Protocol && !direccion.isLoopback())
      return direccion.toString().toStdString();
  return "127.0.0.1";
}

void SocketsQt::Adopta(int indice, QTcpSocket* socket) {
  sockets_[static_cast<std::size_t>(indice)] = socket;
  socket->setReadBufferSize(LecturaMaxima);
  QObject::connect(socket, &QTcpSocket::readyRead, this, [this, indice, socket] {
    if (sockets_[static_cast<std::size_t>(indice)] != socket) return;
    // No more than the bounded read buffer holds: once it is emptied, the
    // socket reads on at the event loop's next turn and tells so again.
    const QByteArray datos = socket->readAll();
    // The game may close or replace this socket while handling the data, hence the slot is checked
    // again below.
    RecibeDatosRed(juego_, indice, std::string_view(datos.constData(), static_cast<std::size_t>(datos.size())));
    auto* temporizador = tramaIncompleta_[static_cast<std::size_t>(indice)];
    if (sockets_[static_cast<std::size_t>(indice)] == socket &&
        !juego_.red.Buffers[static_cast<std::size_t>(indice)].pendiente.empty()) {
      // Started only when not running, so the 30 s count from the first incomplete data: a peer
      // sending one byte every few seconds is still cut off.
      if (!temporizador->isActive()) temporizador->start();
    } else {
      temporizador->stop();
    }
    ProgramaPendientes();
  });
  QObject::connect(socket, &QTcpSocket::disconnected, this, [this, indice, socket] {
    if (sockets_[static_cast<std::size_t>(indice)] == socket) Pierde(indice);
  });
  QObject::connect(socket, &QTcpSocket::errorOccurred, this,
                   [this, indice, socket](QAbstractSocket::SocketError error) {
                     if (sockets_[static_cast<std::size_t>(indice)] != socket) return;
                     // A client keeps trying until its administrator listens.
                     if (indice == 0 && !juego_.red.ClienteAceptado && juego_.red.EsperandoConexiones) return;
                     // Closure and network failures count as a lost connection; any other error
                     // reaches the game as 10000 plus Qt's number, so a refused connection (Qt's
                     // 0) arrives as 10000.
                     if (error == QAbstractSocket::RemoteHostClosedError || error == QAbstractSocket::NetworkError) {
                       Pierde(indice);
                       return;
                     }
                     ErrorSocketRed(juego_, indice, 10000 + static_cast<int>(error),
                                    socket->errorString().toStdString());
                     ProgramaPendientes();
                   });
}

void SocketsQt::Envia(int indice, const std::string& texto) {
  QTcpSocket* s = sockets_[static_cast<std::size_t>(indice)];
  if (s == nullptr) return;
  const qint64 escritos = s->write(texto.data(), static_cast<qint64>(texto.size()));
  // A partial write is treated the same as a failed one.
  if (escritos != static_cast<qint64>(texto.size())) {
    // A send that fails is a lost connection.
    Pierde(indice);
    return;
  }
  // Hands the buffered data to the system now rather than at the event loop's next turn.
  s->flush();
}

void SocketsQt::Pierde(int indice) { ConexionPerdidaRed(juego_, indice); }

void SocketsQt::AtiendeSolicitudes() {
  while (servidor_.hasPendingConnections()) {
    QTcpSocket* socket = servidor_.nextPendingConnection();
    if (socket == nullptr) break;
    // A peer that is not IPv4 is passed as an empty address; seat 0 means the game refuses it.
    const int16_t puesto = AsientoParaConexion(juego_, DireccionIPv4(socket->peerAddress()));
    int libre = 0;
    // The lowest free client slot, or 0 when all three are taken.
    for (int k = 1; k <= 3 && libre == 0; ++k)
      if (sockets_[static_cast<std::size_t>(k)] == nullptr) libre = k;
    if (puesto == 0 || libre == 0) {
      socket->abort();
      socket->deleteLater();
      continue;
    }
    // Made a child of this object, so it goes with it.
    socket->setParent(this);
    Adopta(libre, socket);
    ConexionAceptadaRed(juego_, libre, puesto);
  }
  ProgramaPendientes();
}

void SocketsQt::ProgramaPendientes() {
  // At most one call is queued at a time; the flag is cleared before the game's work runs, so work
  // added during it can be queued again.
  if (programado_ || !HayPendientesRed(juego_)) return;
  programado_ = true;
  QTimer::singleShot(0, this, [this] {
    programado_ = false;
    AtiendePendientesRed(juego_);
  });
}

}  // namespace quirvano
