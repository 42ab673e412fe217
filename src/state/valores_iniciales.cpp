/*
 * Gives every setting its default and pulls loaded settings back into range. It also builds the
 * start-up tables and handles spins 48 to 50. The spin limits depend on the player count and tiles
 * per player, so a change of tiles per player recomputes them and trims the rest count to the new
 * maximum. InicializaTablas reads SentidoJuego, ModoJuego, NumJugadores and FichasPorJugador, so
 * the settings must be set before it runs. Most tables are indexed from 1, with slot 0 unused.
 */
#include "state/valores_iniciales.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/cp1252.h"
#include "platform/texto_utf8.h"

namespace quirvano {

namespace {

// Width of every value text cell.
constexpr int AnchoTextoValor = 22;

// Left-aligned in 22 characters; the width counts characters, not bytes.
std::string Celda(const std::string& texto) { return AjustaAncho(texto, AnchoTextoValor); }

// The nearest whole number, halves to the even one, held within [minimo, maximo];
// NaN gives 0. A value from a spin or a file may be anything, and a
// conversion out of range would be undefined.
long EnteroAcotado(double valor, long minimo, long maximo) {
  // NaN is tested first because std::clamp would pass it through, and converting NaN to long is
  // undefined.
  if (std::isnan(valor)) return 0;
  return static_cast<long>(
      std::nearbyint(std::clamp(valor, static_cast<double>(minimo), static_cast<double>(maximo))));
}

// Anything beyond int16_t's range saturates: 40000.0 gives 32767.
int16_t Redondea(double valor) {
  return static_cast<int16_t>(EnteroAcotado(valor, INT16_MIN, INT16_MAX));
}

bool UnoODos(int16_t v) { return v == 1 || v == 2; }

// An out-of-range value takes the fallback, not the nearest bound: a speed of 150 becomes 50, not
// 100.
void Limita(int16_t& valor, int16_t minimo, int16_t maximo, int16_t respaldo) {
  if (valor < minimo || valor > maximo) valor = respaldo;
}

// Any value other than the two flags becomes Cierto.
void LimitaBandera(Flag& bandera) {
  if (bandera != Cierto && bandera != Falso) bandera = Cierto;
}

}  // namespace

// Seat 4 differs from the others: level 100, visibility 2, control 1. Slot 0 of each table is left
// as it is.
void AsignaValoresIniciales(Juego& juego) {
  auto& c = juego.cfg;
  constexpr int16_t Nivel[5] = {0, 50, 50, 50, 100};
  constexpr int16_t Visibles[5] = {0, 1, 1, 1, 2};
  constexpr int16_t Control[5] = {0, 2, 2, 2, 1};
  constexpr int16_t Caracter[5] = {0, 2, 3, 1, 2};
  for (int j = 1; j <= 4; ++j) {
    c.NombreJugador[j] = "Jugador" + std::to_string(j);
    c.NivelJugador[j] = Nivel[j];
    c.EstadoJugador[j] = 1;
    c.FichasVisibles[j] = Visibles[j];
    c.ControlJugador[j] = Control[j];
    c.CaracterJugador[j] = Caracter[j];
    c.DireccionIP[j].clear();
  }
  c.ModoJuego = 1;
  c.NumJugadores = 4;
  c.CincoDobles = 1;
  c.SistemaReparto = 2;
  c.PrimeraMano = 1;
  c.SistemaAnotacion = 1;
  c.PuntosQueSeAnotan = 1;
  c.ParejaQueAnota = 1;
  c.GanadorEmpate = 1;
  c.SalidaEmpate = 1;
  c.TurnoSalida = 1;
  c.TantosPartida = 5;
  c.FichasPorJugador = 7;
  c.RemanentesMonton = 0;
  c.ModoRed = 2;
  c.FichasPuestasVisibles = 1;
  c.SentidoJuego = 1;
  c.ModoListaJugadas = 2;
  c.PosicionAnalisis = 2;
  c.Velocidad = 50;
  c.Sonido = Cierto;
  c.PausaEntreJugadas = Cierto;
  c.JuegoEnRed = Falso;
  c.MostrarAnalisis = Cierto;
  c.MostrarColorear = Cierto;
  c.PararSiPasa = Cierto;
  c.IndicadorPensada = Cierto;
  c.ColorearFichas = Falso;
  c.AnaIzq = 20;
  c.AnaArriba = 20;
  c.AnaAncho = 320;
  c.AnaAlto = 240;

  juego.partida.PartidaEnCurso = Falso;
  juego.disp.FichasDePie = {Falso, Falso, Falso, Falso, Cierto};
  // Only slot 0 is left, which is never a scored hand.
  juego.partida.Anotaciones.assign(1, Anotacion{});
}

// Seats are limited first, because counting active seats needs each state to be 1 or 2. The player
// count must be settled before the tile limits that divide by it.
void AplicaLimitesCarga(Juego& juego) {
  auto& c = juego.cfg;
  for (int j = 1; j <= 4; ++j) {
    c.NombreJugador[j] = RecasaNombre(Recorta(c.NombreJugador[j]));
    c.DireccionIP[j] = Recorta(c.DireccionIP[j]);
    Limita(c.NivelJugador[j], 0, 100, 50);
    Limita(c.EstadoJugador[j], 1, 2, 1);
    Limita(c.FichasVisibles[j], 1, 2, 1);
    Limita(c.ControlJugador[j], 1, 3, 2);
    Limita(c.CaracterJugador[j], 1, 3, 2);
  }
  Limita(c.ModoJuego, 1, 2, 1);
  Limita(c.CincoDobles, 1, 2, 1);
  Limita(c.SistemaReparto, 1, 2, 2);
  Limita(c.PrimeraMano, 1, 2, 1);
  Limita(c.SistemaAnotacion, 1, 2, 1);
  Limita(c.PuntosQueSeAnotan, 1, 2, 1);
  Limita(c.ParejaQueAnota, 1, 2, 1);
  Limita(c.GanadorEmpate, 1, 3, 1);
  Limita(c.SalidaEmpate, 1, 2, 1);
  Limita(c.TurnoSalida, 1, 4, 1);
  // Rounds toward zero to a multiple of 5: 12 gives 10. -7 gives -7 - (-2) = -5 and 3 gives 0, and
  // both then fall back to 5.
  c.TantosPartida = static_cast<int16_t>(c.TantosPartida - c.TantosPartida % 5);
  // The rules window offers 5 to 995; a stored value outside that would make a
  // match end before it starts or never.
  Limita(c.TantosPartida, 5, 995, 5);
  // The deal's own limits: a stored count of players, tiles or rest that the
  // active seats cannot honour would ask the deal for more than 28 tiles.
  int activos = 0;
  for (int j = 1; j <= 4; ++j) activos += c.EstadoJugador[j] == 1;
  // Below two active seats, seats are switched on in the order 4, 1, 2, 3 until two are; with only
  // seat 2 active, seat 4 joins. This keeps the divisor below at 2 or more.
  for (int j : {4, 1, 2, 3})
    if (activos < 2 && c.EstadoJugador[j] != 1) {
      c.EstadoJugador[j] = 1;
      ++activos;
    }
  // The stored player count is replaced by the number of active seats.
  c.NumJugadores = static_cast<int16_t>(activos);
  // Four seats allow only 7, three allow 7 to 9, two allow 7 to 14.
  Limita(c.FichasPorJugador, 7, static_cast<int16_t>(28 / activos), 7);
  // The rest may reach 28 minus the dealt tiles: 3 seats of 9 leave at most 1.
  Limita(c.RemanentesMonton, 0, static_cast<int16_t>(28 - activos * c.FichasPorJugador), 0);
  // The local seat is played here or by the computer, never from afar.
  if (!c.JuegoEnRed && c.ControlJugador[4] == 3) c.ControlJugador[4] = 1;
  Limita(c.ModoRed, 1, 2, 2);
  // Same as a 1-to-2 limit with fallback 2.
  if (!UnoODos(c.FichasPuestasVisibles)) c.FichasPuestasVisibles = 2;
  Limita(c.SentidoJuego, 1, 2, 1);
  Limita(c.ModoListaJugadas, 1, 2, 2);
  Limita(c.PosicionAnalisis, 1, 2, 2);
  Limita(c.Velocidad, 0, 100, 50);
  LimitaBandera(c.Sonido);
  LimitaBandera(c.PausaEntreJugadas);
  LimitaBandera(c.MostrarAnalisis);
  LimitaBandera(c.MostrarColorear);
  LimitaBandera(c.PararSiPasa);
  LimitaBandera(c.IndicadorPensada);
}

// Starting from a blank makes the first letter capital: "ana maría" becomes "Ana María". Only
// blanks start a word, so "o'neil" becomes "O'neil".
std::string RecasaNombre(const std::string& nombre) {
  std::u32string letras = Utf8AUtf32(nombre);
  char32_t anterior = U' ';
  for (auto& letra : letras) {
    letra = anterior == U' ' ? AMayuscula(letra) : AMinuscula(letra);
    anterior = letra;
  }
  return Utf32AUtf8(letras);
}

// Every cell starts as 22 blanks, so a value given no text shows blank.
void PreparaTextosValor(Juego& juego) {
  auto& tv = juego.tablas.TextoValor;
  for (auto& fila : tv)
    for (auto& texto : fila) texto = std::string(AnchoTextoValor, ' ');
  // Values are numbered from 1 in the order listed.
  auto pon = [&tv](int indice, std::initializer_list<const char*> textos) {
    int valor = 1;
    for (const char* t : textos) tv[indice][valor++] = Celda(t);
  };
  pon(1, {"Administrador", "Cliente"});
  pon(2, {"Desaparecen", "Cambian de color"});
  pon(3, {"Directo", "Inverso"});
  pon(5, {"Siempre visible", "Al conectar grabadora"});
  pon(6, {"Debe jugar con ellas", "Puede devolverlas"});
  pon(7, {"Manual", "Aleatorio"});
  pon(8, {"Sale el Seis Doble", "Por sorteo"});
  pon(9, {"Por decenas", "Por unidades"});
  pon(10, {"De todos los jugadores", "De la pareja perdedora"});
  for (int i = 11; i <= 14; ++i) pon(i, {"Activado", "Desactivado"});
  pon(15, {"Parejas", "Individual"});
  pon(16, {"La pareja ganadora", "La pareja perdedora"});
  pon(17, {"Se repite el juego"});
  pon(18, {"El mismo jugador", "Se corre el turno"});
  pon(19, {"Turno rotatorio", "Elegir en cada juego"});
  pon(20, {"Ajustarla manualmente", "Ajuste automático"});
  for (int i = 21; i <= 24; ++i) pon(i, {"Ocultas", "Visibles"});
  for (int i = 25; i <= 27; ++i) pon(i, {"Manual", "Automático", "Remoto"});
  pon(28, {"Manual", "Automático"});
  for (int i = 31; i <= 34; ++i) pon(i, {"Conservador", "Medio", "Agresivo"});
  // In mode 1 row 17 gets values 2 and 3 and row 19 gets values 3 and 4; in the other mode, value
  // 3 of row 17 and value 4 of row 19 stay blank.
  if (juego.cfg.ModoJuego == 1) {
    tv[17][2] = Celda("La pareja que salió");
    tv[17][3] = Celda("La pareja que no salió");
    tv[19][3] = Celda("Pareja ganadora");
    tv[19][4] = Celda("Pareja perdedora");
  } else {
    tv[17][2] = Celda("El jugador que salió");
    tv[19][3] = Celda("Jugador ganador");
  }
}

// With no player count set, 4 is assumed. With 2 players and 10 tiles each, spin 49 reaches 14 and
// spin 50 reaches 8.
void FijaLimitesSpin(Juego& juego) {
  auto& l = juego.tablas.LimitesSpin;
  const int jugadores = juego.cfg.NumJugadores > 0 ? juego.cfg.NumJugadores : 4;
  l[48] = {5, 995, 5, "@@@", 0};
  l[49] = {7, static_cast<float>(28 / jugadores), 1, "@@", 0};
  l[50] = {0, static_cast<float>(28 - jugadores * juego.cfg.FichasPorJugador), 1, "@@", 0};
}

// Only spins 48 to 50 change settings; values are rounded but not held to the spin limits.
void AplicaValorSpin(Juego& juego, int16_t indice, double valor) {
  auto& c = juego.cfg;
  switch (indice) {
    case 48:
      c.TantosPartida = Redondea(valor);
      break;
    case 49: {
      c.FichasPorJugador = Redondea(valor);
      FijaLimitesSpin(juego);
      // Two players going from 10 to 12 tiles bring the rest's maximum to 4, so a rest of 6 drops
      // to 4 and spin 50 is redrawn.
      const int maximo = 28 - c.NumJugadores * c.FichasPorJugador;
      if (c.RemanentesMonton > maximo) c.RemanentesMonton = static_cast<int16_t>(maximo);
      juego.ui->DibujaSpin(50, c.RemanentesMonton);
      break;
    }
    case 50:
      c.RemanentesMonton = Redondea(valor);
      break;
    default:
      break;
  }
}

// Indices outside 1 to 50 give an empty text. Digits are padded on the left to the mask's length
// but never cut: 7 with "@@" gives " 7".
std::string FormateaValorSpin(const Juego& juego, int16_t indice, float valor) {
  if (indice <= 0 || indice > 50) return "";
  const std::string& mascara = juego.tablas.LimitesSpin[indice].Formato;
  // "@" masks right-align the digits, padded with blanks on the left.
  std::string cifras = std::to_string(EnteroAcotado(valor, INT32_MIN, INT32_MAX));
  if (cifras.size() < mascara.size()) cifras.insert(0, mascara.size() - cifras.size(), ' ');
  return cifras;
}

// juego.ui must be set before this runs.
void InicializaTablas(Juego& juego) {
  auto& t = juego.tablas;
  juego.ui->PreparaGrabadora();
  // Partners by seat: 1 with 3 and 2 with 4.
  t.Companero = {0, 3, 4, 1, 2};
  t.SignoSentido = juego.cfg.SentidoJuego == 1 ? 1 : -1;
  t.TextoMenuOpciones = {"",
                         "Guardar este juego",
                         "Cargar un juego guardado",
                         "Borrar un juego guardado",
                         "Restaurar juego anterior",
                         "Ordenar fichas manual",
                         "Ordenar fichas automático",
                         "Girar fichas",
                         "Intercambiar fichas",
                         "",
                         ""};
  PreparaTextosValor(juego);

  auto& tc = t.TituloControl;
  // Every title is cleared first, so indices filled below are the only ones with text.
  for (auto& titulo : tc) titulo.clear();
  tc[1] = "Modo de juego en red";
  tc[2] = "Fichas visibles ya puestas";
  tc[3] = "Sentido del juego";
  tc[5] = "Lista de jugadas";
  tc[6] = "Jugador con 5 dobles";
  tc[7] = "Sistema de reparto";
  tc[8] = "Primera mano de la partida";
  tc[9] = "Sistema de anotación";
  tc[10] = "Puntos que se anotan";
  for (int i = 11; i <= 14; ++i) tc[i] = "Estado del jugador";
  tc[15] = "Modo de juego";
  tc[16] = "Pareja que se anota los puntos";
  tc[17] = "Ganador si hay empate";
  tc[18] = "En caso de empate sale";
  tc[19] = "Turno de salida";
  tc[20] = "Posición de la ventana";
  for (int i = 21; i <= 24; ++i) tc[i] = "Fichas del jugador";
  for (int i = 25; i <= 28; ++i) tc[i] = "Control del juego";
  for (int i = 31; i <= 34; ++i) tc[i] = "Carácter del jugador";
  for (int i = 35; i <= 38; ++i) tc[i] = "Nivel del juego";
  tc[40] = "Velocidad";
  tc[41] = "Sonido";
  tc[42] = "Pausa entre jugadas";
  tc[43] = "Jugar en red";
  tc[44] = "Mostrar ventana Análisis";
  tc[45] = "Mostrar botón Colorear fichas";
  tc[46] = "Parar también si pasa";
  tc[47] = "Indicador de pensada";
  tc[48] = "Tantos de la partida........:";
  tc[49] = "Fichas por jugador...........:";
  tc[50] = "Remanentes en montón..:";
  tc[51] = "Antecedentes";
  tc[52] = "Opciones";
  tc[53] = "Conclusiones";
  tc[54] = "Resto de fichas al azar";

  FijaLimitesSpin(juego);
  t.SpinFlechasX = 170;
  t.SpinFlechaArribaY = 4;
  // The down arrow sits 10 below the up arrow.
  t.SpinFlechaAbajoY = static_cast<int16_t>(t.SpinFlechaArribaY + 10);

  t.NombreNumero = {"blanca", "uno", "dos", "tres", "cuatro", "cinco", "seis"};
  t.NombrePalo = {"blancas", "unos", "doses", "treses", "cuatros", "cincos", "seises"};
  t.ColorJugador = {0, 0xFFFF80, 0x5050FF, 0x80FF80, 0x80FFFF};
  t.MandoEncenderX = 6;
  t.MandoEncenderY = 6;
  t.MandoRetrocederX = 4;
  t.MandoRetrocederY = 25;
  t.MandoAvanzarX = 25;
  t.MandoAvanzarY = 25;
  t.MandoRetrocesoAutoX = 4;
  t.MandoRetrocesoAutoY = 41;
  t.MandoAvanceAutoX = 25;
  t.MandoAvanceAutoY = 41;
  t.MandoRestaurarX = 14;
  t.MandoRestaurarY = 57;

  // Network play and the dialog, load and recorder flags all start off here.
  juego.cfg.JuegoEnRed = Falso;
  // 51 empty message slots.
  juego.red.MensajesRed.assign(51, std::string());
  juego.partida.DialogoAbierto = Falso;
  juego.partida.EstadoCargado = Falso;
  juego.partida.GrabadoraEncendida = Falso;
}

}  // namespace quirvano
