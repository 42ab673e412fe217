#include "net/protocolo_red.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <vector>

#include "engine/bucle_partida.h"
#include "engine/fichas.h"
#include "net/mensaje_jugada.h"
#include "platform/cp1252.h"
#include "platform/texto_utf8.h"
#include "state/columnas.h"
#include "state/situacion.h"

namespace quirvano {

namespace {

constexpr int TotalFichas = 28;
constexpr int LargoMensajeRed = 214;

bool EsAdministrador(const Juego& juego) { return juego.cfg.ModoRed == 1; }

// ---- Columns of a state line received ----

class Columnas {
 public:
  explicit Columnas(const std::string& linea) : l_(Utf8AUtf32(linea)) {}
  bool Completa() const { return l_.size() == static_cast<std::size_t>(LargoLineaSituacion); }

  // A whole number in its columns: digits, an optional minus sign first and
  // blanks after; nothing else.
  std::optional<int> Numero(int col, int ancho) const {
    const std::u32string campo = l_.substr(static_cast<std::size_t>(col - 1), static_cast<std::size_t>(ancho));
    std::size_t i = 0;
    const bool negativo = !campo.empty() && campo[0] == U'-';
    if (negativo) ++i;
    int valor = 0, cifras = 0;
    for (; i < campo.size() && campo[i] >= U'0' && campo[i] <= U'9'; ++i, ++cifras)
      valor = valor * 10 + static_cast<int>(campo[i] - U'0');
    for (; i < campo.size(); ++i)
      if (campo[i] != U' ') return std::nullopt;
    if (cifras == 0) return std::nullopt;
    return negativo ? -valor : valor;
  }
  std::optional<int> Entre(int col, int ancho, int minimo, int maximo) const {
    const auto v = Numero(col, ancho);
    if (!v || *v < minimo || *v > maximo) return std::nullopt;
    return v;
  }
  // "-1" true, "0" false.
  std::optional<Flag> Bandera(int col) const {
    const auto v = Numero(col, 2);
    if (!v || (*v != 0 && *v != -1)) return std::nullopt;
    return static_cast<Flag>(*v);
  }
  // A text field without control characters, blanks trimmed.
  std::optional<std::string> Texto(int col, int ancho) const {
    const std::u32string campo = l_.substr(static_cast<std::size_t>(col - 1), static_cast<std::size_t>(ancho));
    for (char32_t c : campo)
      if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) return std::nullopt;
    return Recorta(Utf32AUtf8(campo));
  }
  std::optional<std::string> TextoExacto(int col, int ancho) const {
    const std::u32string campo = l_.substr(static_cast<std::size_t>(col - 1), static_cast<std::size_t>(ancho));
    for (char32_t c : campo)
      if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) return std::nullopt;
    return Utf32AUtf8(campo);
  }
  std::optional<int16_t> PipSalida(int col) const {
    return quirvano::PipSalida(l_[static_cast<std::size_t>(col - 1)]);
  }
  int Cifra(int col) const {
    const char32_t c = l_[static_cast<std::size_t>(col - 1)];
    return c >= U'0' && c <= U'9' ? static_cast<int>(c - U'0') : -1;
  }

 private:
  std::u32string l_;
};

// ---- The deal of code 12 ----

struct RepartoLeido {
  std::array<std::array<std::array<int16_t, 4>, 22>, 5> fichas{};
  std::array<int16_t, 5> enMano{};
  std::array<std::array<int16_t, 3>, 15> monton{};
};

std::optional<RepartoLeido> LeeReparto(const Juego& juego, const std::string& linea) {
  const Columnas col(linea);
  if (!col.Completa() || juego.red.PuestoRed < 1 || juego.red.PuestoRed > 3) return std::nullopt;
  const auto& c = juego.cfg;
  int activos = 0;
  for (int j = 1; j <= 4; ++j) activos += c.EstadoJugador[j] == 1;
  const int porJugador = c.FichasPorJugador;
  if (activos < 2 || porJugador < 1 || activos * porJugador > TotalFichas) return std::nullopt;
  RepartoLeido r;
  std::array<int, TotalFichas + 1> vistas{};
  for (int16_t j = 1; j <= 4; ++j) {
    const int16_t local = RotaJugador(juego, j);
    const int h = 105 * (j - 1);
    const auto cuenta = col.Entre(314 + h, 2, 0, 21);
    const int esperada = c.EstadoJugador[local] == 1 ? porJugador : 0;
    if (!cuenta || *cuenta != esperada) return std::nullopt;
    r.enMano[local] = static_cast<int16_t>(*cuenta);
    for (int s = 1; s <= 21; ++s) {
      std::array<int, 4> f{};
      for (int k = 1; k <= 3; ++k) f[k] = col.Cifra(356 + h + 3 * (s - 1) + (k - 1));
      const bool enMano = s <= *cuenta;
      if (enMano) {
        if (f[1] < 0 || f[1] > 6 || f[2] < 0 || f[2] > 6 || f[3] != EnMano) return std::nullopt;
        ++vistas[HallaNumeroFicha(static_cast<int16_t>(f[1]), static_cast<int16_t>(f[2]))];
      } else if (f[1] != Ninguno || f[2] != Ninguno || f[3] != HuecoVacio) {
        return std::nullopt;
      }
      for (int k = 1; k <= 3; ++k) r.fichas[local][s][k] = static_cast<int16_t>(f[k]);
    }
  }
  const int enMonton = TotalFichas - activos * porJugador;
  for (int m = 1; m <= 14; ++m) {
    const int a = col.Cifra(761 + 2 * (m - 1)), b = col.Cifra(762 + 2 * (m - 1));
    if (m <= enMonton) {
      if (a < 0 || a > 6 || b < 0 || b > 6) return std::nullopt;
      ++vistas[HallaNumeroFicha(static_cast<int16_t>(a), static_cast<int16_t>(b))];
    } else if (a != Ninguno || b != Ninguno) {
      return std::nullopt;
    }
    r.monton[m][1] = static_cast<int16_t>(a);
    r.monton[m][2] = static_cast<int16_t>(b);
  }
  for (int n = 1; n <= TotalFichas; ++n)
    if (vistas[n] != 1) return std::nullopt;
  if (!col.Entre(197, 3, 1, 999)) return std::nullopt;
  return r;
}

// ---- Receiving ----

bool Digito(const std::string& carga, char minimo, char maximo) {
  return carga.size() == 1 && carga[0] >= minimo && carga[0] <= maximo;
}

void Encola(Juego& juego, int codigo, const std::string& carga) {
  char cabeza[3];
  std::snprintf(cabeza, sizeof cabeza, "%02d", codigo);
  juego.red.ColaRecibidos += cabeza;
  juego.red.ColaRecibidos += carga;
}

// Too many chat lines from one socket in a short time: the rest is dropped.
bool RafagaDeMensajes(Juego& juego, int socket, int permitidos) {
  auto& horas = juego.red.HorasMensajes[static_cast<std::size_t>(socket)];
  const double ahora = juego.reloj->Segundos();
  std::erase_if(horas, [ahora](double h) { return ahora - h > SegundosRafaga || h > ahora; });
  if (static_cast<int>(horas.size()) >= permitidos) return true;
  horas.push_back(ahora);
  return false;
}

// The seat's hand as dealt holds five doubles or more.
bool TieneCincoDobles(const Juego& juego, int jugador) {
  const auto& p = juego.partida;
  int dobles = 0;
  for (int h = 1; h <= std::min<int>(p.FichasEnMano[jugador], 21); ++h) {
    const auto& f = p.FichasJugador[jugador][h];
    if (f[CampoEstado] == EnMano && f[CampoPalo1] == f[CampoPalo2]) ++dobles;
  }
  return dobles >= 5;
}

// Whether a received move number (two digits) names a move of this hand made
// before the one numbered numJugada. The number travels modulo 100, and a
// client may be many moves ahead while every other seat passes: only the 50
// numbers before this move count as made, any other as a move still to come.
bool JugadaYaHecha(int16_t recibida, int numJugada) {
  constexpr int JugadasAtras = 50;
  if (numJugada < 1) return false;
  const int atras = ((numJugada - recibida) % 100 + 100) % 100;
  return atras >= 1 && atras <= std::min(numJugada - 1, JugadasAtras);
}

// Administrator: one frame from client socket k. False when the frame
// breaks the protocol.
bool AtiendeTramaAdministrador(Juego& juego, int k, const TramaRecibida& t) {
  auto& red = juego.red;
  const auto& p = juego.partida;
  const int16_t puesto = red.PuestoSocket[static_cast<std::size_t>(k)];
  if (puesto < 1 || puesto > 3) return false;
  switch (t.codigo) {
    case 4: {
      if (red.ClaveRecibida[static_cast<std::size_t>(k)]) return true;
      red.ClaveRecibida[static_cast<std::size_t>(k)] = true;
      if (EnMinusculas(Cp1252AUtf8(t.carga)) != EnMinusculas(red.ReferenciaRed)) red.ReanudacionPosible = false;
      ++red.ReferenciasRecibidas;
      return true;
    }
    case 5:
      // Only the seat dealt five doubles decides, while its hand is dealt.
      if (!Digito(t.carga, '0', '1') || !p.PartidaEnCurso || p.ManoEnCurso || juego.cfg.CincoDobles != 2 ||
          !TieneCincoDobles(juego, puesto))
        return false;
      Encola(juego, t.codigo, t.carga);
      return true;
    case 6: {
      // Passes and draws never travel, so a client may move as soon as the
      // seats before it have passed, while this machine still passes them,
      // pauses or shows a box: the move waits, as its own seat's, for its turn.
      const auto jugada = DecodificaJugadaRed(t.carga);
      if (!jugada || juego.cfg.ControlJugador[puesto] != 3) return false;
      // A move already made here can never be taken again: kept, it would
      // only wait for a turn that has gone. It is dropped, and a client
      // that sends more of those than a game ever does is cut off.
      if (!p.PartidaEnCurso || JugadaYaHecha(jugada->NumJugada, p.NumJugada))
        return ++red.JugadasDescartadas[static_cast<std::size_t>(puesto)] <= JugadasDescartadasMaximas;
      auto& cola = red.JugadasRecibidas[static_cast<std::size_t>(puesto)];
      if (cola.size() >= JugadasEnEsperaMaximas) return false;
      cola.push_back(t.carga);
      return true;
    }
    case 20: {
      if (RafagaDeMensajes(juego, k, MensajesPorRafaga)) return true;
      const std::string registro = LimpiaMensajeRed(t.carga);
      EnviaATodos(juego, FormaTrama(20, "") + registro);
      GuardaMensajeRed(juego, registro);
      red.pendientes.MostrarMensajes = true;
      return true;
    }
    default:
      return false;
  }
}

// Client: one frame from the administrator.
bool AtiendeTramaCliente(Juego& juego, const TramaRecibida& t, bool& nuevaPartida) {
  auto& red = juego.red;
  switch (t.codigo) {
    case 1:
      if (!Digito(t.carga, '1', '4')) return false;
      break;
    case 2:
      if (!Digito(t.carga, '1', '2')) return false;
      break;
    case 3:
      // The refusal marker "0" is put in the queue by this machine only.
      if (!Digito(t.carga, '1', '3')) return false;
      break;
    case 5:
      if (!Digito(t.carga, '0', '1')) return false;
      break;
    case 6:
      if (!DecodificaJugadaRed(t.carga)) return false;
      break;
    case 8:
      red.ColaRecibidos.clear();
      juego.situacion.LineaSituacion.clear();
      red.RepartoRecibido.clear();
      nuevaPartida = true;
      return true;
    case 11:
      return LeeConfiguracionRed(juego, Cp1252AUtf8(t.carga));
    case 12: {
      std::string linea = Cp1252AUtf8(t.carga);
      if (!ValidaRepartoRed(juego, linea)) return false;
      red.RepartoRecibido = std::move(linea);
      return true;
    }
    case 20:
      // The administrator relays the lines of every player.
      if (RafagaDeMensajes(juego, 0, 4 * MensajesPorRafaga)) return true;
      GuardaMensajeRed(juego, LimpiaMensajeRed(t.carga));
      red.pendientes.MostrarMensajes = true;
      return true;
    default:
      return false;
  }
  Encola(juego, t.codigo, t.carga);
  return true;
}

}  // namespace

int16_t RotaJugador(const Juego& juego, int16_t jugador) {
  int local = jugador + 4 - juego.red.PuestoRed;
  if (local > 4) local -= 4;
  return static_cast<int16_t>(local);
}

void EnviaATodos(Juego& juego, const std::string& texto) {
  if (juego.red.salida != nullptr) juego.red.salida->EnviaATodos(Utf8ACp1252(texto));
}

void EnviaSituacion(Juego& juego) {
  CodificaSituacion(juego);
  EnviaATodos(juego, FormaTrama(11, juego.situacion.LineaSituacion));
}

void EnviaReparto(Juego& juego) {
  // No move of an earlier hand can be played any more.
  juego.red.JugadasRecibidas = {};
  juego.red.JugadasDescartadas = {};
  CodificaSituacion(juego);
  EnviaATodos(juego, FormaTrama(12, juego.situacion.LineaSituacion));
}

void EnviaAlAdministrador(Juego& juego, const std::string& texto) {
  if (juego.red.salida != nullptr) juego.red.salida->EnviaAlAdministrador(Utf8ACp1252(texto));
}

bool LeeConfiguracionRed(Juego& juego, const std::string& linea) {
  const Columnas col(linea);
  const int16_t puesto = juego.red.PuestoRed;
  if (!col.Completa() || puesto < 1 || puesto > 3) return false;
  Configuracion c = juego.cfg;
  auto entero = [&](int columna, int ancho, int minimo, int maximo, int16_t& destino) {
    const auto v = col.Entre(columna, ancho, minimo, maximo);
    if (v) destino = static_cast<int16_t>(*v);
    return v.has_value();
  };
  bool bien = true;
  for (int16_t i = 1; i <= 4 && bien; ++i) {
    const int16_t local = RotaJugador(juego, i);
    const int b = 31 * (i - 1);
    const auto nombre = col.Texto(b + 1, 9);
    const auto direccion = col.Texto(b + 17, 15);
    bien = nombre && direccion && entero(b + 10, 3, 0, 100, c.NivelJugador[local]) &&
           entero(b + 13, 1, 1, 2, c.EstadoJugador[local]) && entero(b + 15, 1, 1, 3, c.ControlJugador[local]) &&
           entero(b + 16, 1, 1, 3, c.CaracterJugador[local]);
    if (!bien) break;
    c.NombreJugador[local] = *nombre;
    // This machine keeps the address by which it reaches the administrator.
    if (local != 4) c.DireccionIP[local] = *direccion;
    if (i == 4) c.ControlJugador[local] = 3;
    if (local == 4) {
      c.ControlJugador[local] = 1;
      c.FichasVisibles[local] = 2;
    } else {
      c.FichasVisibles[local] = 1;
    }
  }
  const auto pausa = col.Bandera(125), pararSiPasa = col.Bandera(133);
  const auto signo = col.Numero(169, 2);
  bien = bien && pausa && pararSiPasa && entero(141, 1, 1, 2, c.SentidoJuego) &&
         entero(142, 1, 1, 2, c.SistemaReparto) && entero(143, 1, 1, 2, c.CincoDobles) &&
         entero(145, 1, 1, 2, c.PrimeraMano) && entero(146, 1, 1, 2, c.SistemaAnotacion) &&
         entero(147, 1, 1, 2, c.PuntosQueSeAnotan) && entero(148, 1, 1, 2, c.ParejaQueAnota) &&
         entero(149, 1, 1, 3, c.GanadorEmpate) && entero(150, 1, 1, 2, c.SalidaEmpate) &&
         entero(151, 1, 1, 4, c.TurnoSalida) && entero(152, 1, 1, 2, c.ModoListaJugadas) &&
         entero(153, 1, 1, 2, c.ModoJuego) && entero(166, 3, 5, 995, c.TantosPartida) &&
         c.TantosPartida % 5 == 0 && signo && *signo == (c.SentidoJuego == 1 ? 1 : -1);
  int activos = 0;
  for (int j = 1; j <= 4; ++j) activos += c.EstadoJugador[j] == 1;
  bien = bien && activos >= 2 && entero(173, 1, activos, activos, c.NumJugadores) &&
         entero(174, 2, 7, TotalFichas / activos, c.FichasPorJugador) &&
         entero(178, 2, 0, TotalFichas - activos * c.FichasPorJugador, c.RemanentesMonton);
  // The administrator's opening tile may not be settled yet (-1 until its
  // hand's opener is): here it names no tile. This machine settles its own
  // after its own deal, and holds -1 only from that deal to its opener.
  auto salida = [&](int columna, int16_t& destino) {
    const auto pip = col.PipSalida(columna);
    if (pip) destino = *pip == -1 ? Ninguno : *pip;
    return pip.has_value();
  };
  int16_t salidaA = 0, salidaB = 0;
  bien = bien && salida(180, salidaA) && salida(181, salidaB);
  // The match number travels as it stands: blank before the first match.
  const auto id = bien ? col.TextoExacto(182, 4) : std::nullopt;
  if (!bien || !id) return false;
  c.PausaEntreJugadas = *pausa;
  c.PararSiPasa = *pararSiPasa;
  juego.cfg = c;
  juego.tablas.SignoSentido = static_cast<int16_t>(*signo);
  juego.partida.FichaSalidaA = salidaA;
  juego.partida.FichaSalidaB = salidaB;
  juego.partida.IdPartidaRed = *id;
  return true;
}

bool ValidaRepartoRed(const Juego& juego, const std::string& linea) {
  return LeeReparto(juego, linea).has_value();
}

bool LeeFichasRed(Juego& juego, const std::string& linea) {
  const auto r = LeeReparto(juego, linea);
  if (!r) return false;
  auto& p = juego.partida;
  for (int j = 1; j <= 4; ++j) {
    p.FichasEnMano[j] = r->enMano[j];
    for (int s = 1; s <= 21; ++s)
      for (int k = 1; k <= 3; ++k) p.FichasJugador[j][s][k] = r->fichas[j][s][k];
  }
  for (int m = 1; m <= 14; ++m)
    for (int k = 1; k <= 2; ++k) p.Monton[m][k] = r->monton[m][k];
  return true;
}

int16_t ManoDeRepartoRed(const std::string& linea) {
  const Columnas col(linea);
  if (!col.Completa()) return 0;
  const auto v = col.Entre(197, 3, 0, 999);
  return v ? static_cast<int16_t>(*v) : 0;
}

void RecibeDatosRed(Juego& juego, int socket, std::string_view datos) {
  auto& red = juego.red;
  if (socket < 0 || socket > 3 || !juego.cfg.JuegoEnRed) return;
  const bool administrador = EsAdministrador(juego);
  if (administrador == (socket == 0)) return;
  std::vector<TramaRecibida> tramas;
  const EstadoTramas estado =
      SeparaTramas(red.Buffers[static_cast<std::size_t>(socket)],
                   administrador ? RolRed::Administrador : RolRed::Cliente, datos, tramas);
  bool nuevaPartida = false;
  for (const auto& trama : tramas) {
    const bool bien = administrador ? AtiendeTramaAdministrador(juego, socket, trama)
                                    : AtiendeTramaCliente(juego, trama, nuevaPartida);
    if (!bien) {
      ConexionPerdidaRed(juego, socket);
      return;
    }
  }
  if (estado == EstadoTramas::Cerrar) {
    ConexionPerdidaRed(juego, socket);
    return;
  }
  // Data that is not a frame ends the arrival: a new match asked for in it
  // does not start.
  if (nuevaPartida && estado == EstadoTramas::Bien) {
    red.pendientes.NuevaPartida = true;
    // The new match starts once the match it replaces has unwound, and the
    // frames after the new-match message, perhaps in this same arrival, are
    // the new match's deal, opener and moves: the old match must not take
    // them from its waits meanwhile.
    AbandonaPartida(juego);
  }
}

void ConexionPerdidaRed(Juego& juego, int socket) {
  auto& red = juego.red;
  if (socket < 0 || socket > 3) return;
  if (red.sockets != nullptr) red.sockets->Cierra(socket);
  red.Buffers[static_cast<std::size_t>(socket)].Vacia();
  if (socket == 0)
    red.pendientes.ClienteCerrado = true;
  else
    red.pendientes.ServidorCerrado[static_cast<std::size_t>(socket)] = true;
  // Lost in a socket's handler or in the turn loop alike, the connection's
  // close is handled.
  if (red.sockets != nullptr) red.sockets->ProgramaPendientes();
}

std::string FormaMensajeRed(Juego& juego, const std::string& texto) {
  const double segundos = std::max(0.0, juego.reloj->SegundosDelDia());
  const int minutos = static_cast<int>(segundos / 60.0) % (24 * 60);
  char hora[8];
  std::snprintf(hora, sizeof hora, "%02d:%02d", minutos / 60, minutos % 60);
  return AjustaAncho(juego.cfg.NombreJugador[4], 9) + hora + AjustaAncho(texto, 200);
}

void GuardaMensajeRed(Juego& juego, const std::string& registro) {
  auto& m = juego.red.MensajesRed;
  if (m.size() < 51) m.resize(51);
  std::size_t i = 1;
  while (i < m.size() && !Recorta(m[i]).empty()) ++i;
  if (i >= m.size()) {
    // The store is full: the oldest line makes room.
    m.erase(m.begin() + 1);
    i = m.size() - 1;
    m[i].clear();
  }
  m[i] = registro;
  if (i == m.size() - 1 && m.size() < static_cast<std::size_t>(MensajesGuardados) + 1)
    m.resize(std::min<std::size_t>(m.size() + 50, MensajesGuardados + 1));
}

std::string TextoMensajesRed(const Juego& juego) {
  std::string texto;
  const auto& m = juego.red.MensajesRed;
  for (std::size_t i = 1; i < m.size(); ++i) {
    if (Recorta(m[i]).empty()) continue;
    const std::u32string r = Utf8AUtf32(AjustaAncho(m[i], LargoMensajeRed));
    const auto campo = [&r](std::size_t desde, std::size_t largo) { return Recorta(Utf32AUtf8(r.substr(desde, largo))); };
    texto += "<<< Mensaje de " + campo(0, 9) + " a las " + campo(9, 5) + " horas. >>>" + SaltoLinea +
             campo(14, 200) + SaltoLinea + SaltoLinea;
  }
  return texto;
}

void EnviaMensajeRed(Juego& juego, const std::string& texto) {
  const std::string registro = FormaMensajeRed(juego, texto);
  if (EsAdministrador(juego)) {
    EnviaATodos(juego, FormaTrama(20, "") + registro);
    GuardaMensajeRed(juego, registro);
  } else if (juego.red.sockets != nullptr && juego.red.sockets->ClienteConectado()) {
    EnviaAlAdministrador(juego, FormaTrama(20, "") + registro);
  }
}

std::string LimpiaMensajeRed(std::string_view bytes) {
  const std::u32string r = Utf8AUtf32(Cp1252AUtf8(bytes));
  auto limpia = [&r](std::size_t desde, std::size_t largo, bool saltos) {
    std::u32string campo;
    for (std::size_t i = desde; i < std::min(r.size(), desde + largo); ++i) {
      const char32_t c = r[i];
      const bool control = c < 0x20 || (c >= 0x7F && c <= 0x9F);
      if (!control || (saltos && (c == U'\r' || c == U'\n'))) campo += c;
    }
    return AjustaAncho(Utf32AUtf8(campo), largo);
  };
  return limpia(0, 9, false) + limpia(9, 5, false) + limpia(14, 200, true);
}

}  // namespace quirvano
