#include "player/eleccion.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "player/antecedentes.h"
#include "player/arbitraje_cierre.h"
#include "player/cierre_palo.h"
#include "player/cuenta_cierre.h"
#include "player/dobles_y_cuentas.h"
#include "player/jugadas_iniciales.h"
#include "player/lecturas.h"
#include "player/opcion.h"
#include "player/palos_senalados.h"
#include "player/prevision_cierre.h"
#include "player/reglas_peligro.h"
#include "player/reglas_poseedor.h"
#include "player/salida.h"
#include "player/terminos_comunes.h"
#include "tutor/despacho.h"
#include "tutor/elige_conclusiones.h"
#include "tutor/narra_antecedentes.h"

namespace quirvano {

namespace {

constexpr int CodigoCandidata = 300;
constexpr int CodigoSinOpcion = 499;
constexpr int16_t ExtremoPasa = 9;
constexpr int MovimientoLimiteSalida = 10;

void Empieza(Juego& juego) {
  auto& con = juego.con;
  AnalizaAntecedentes(juego);
  // The analysis box is emptied for every seat, so a stale text never
  // stays on screen beside a new turn.
  juego.analisis.TextoAnalisis.clear();
  juego.analisis.Comentarios.clear();
  juego.ui->MuestraTextoAnalisis(juego.analisis.TextoAnalisis);
  if (CompruebaTutor(juego)) NarraAntecedentes(juego);
  for (auto& fila : con.OpcionesJugada) fila.fill(0);
  for (auto& fila : con.ValoracionOpciones) fila.fill(0);
  con.NumOpciones = 0;
  con.HuboEleccion = 0;
}

// One row per tile half that matches an open end: the matching pip is
// covered and the other put face up; a double gives one row.
void ListaOpciones(Juego& juego, int16_t j) {
  auto& con = juego.con;
  const auto& p = juego.partida;
  const int huecos = std::clamp<int>(p.HuecosMano[j], 0, 21);
  for (int h = 1; h <= huecos; ++h) {
    const auto& f = p.FichasJugador[j][h];
    if (f[CampoEstado] != EnMano) continue;
    const int lados = f[1] == f[2] ? 1 : 2;
    for (int k = 0; k < lados; ++k) {
      const int16_t tapado = f[1 + k];
      const int16_t deCara = f[2 - k];
      if (tapado != p.Extremos[1] && tapado != p.Extremos[2]) continue;
      if (con.NumOpciones >= MaxOpciones) return;
      ++con.NumOpciones;
      con.OpcionesJugada[con.NumOpciones][1] = tapado;
      con.OpcionesJugada[con.NumOpciones][2] = deCara;
    }
  }
  // The last tile fitting both ends is one play, whichever end it goes to.
  if (p.FichasEnMano[j] == 1 && con.NumOpciones == 2) con.NumOpciones = 1;
}

// The rules after move 4, for an option that does not close a suit, in
// their fixed order.
void ReglasGenerales(Juego& juego) {
  ReglasPrevisionCierre(juego);
  ReglasPeligro(juego);
  ReglasPoseedor(juego);
  ReglasPalosSenalados(juego);
  ReglasDoblesYCuentas(juego);
  ReglasCuentaCierre(juego);
}

// The score terms of one option beyond its frame, by the move of the hand.
void PuntuaReglas(Juego& juego) {
  const int16_t jugada = juego.partida.NumJugada;
  if (jugada < 2) return;
  ValoraTerminosComunes(juego);
  if (jugada == 2)
    ReglasSegundaJugada(juego);
  else if (jugada == 3)
    ReglasTerceraJugada(juego);
  else if (jugada == 4)
    ReglasCuartaJugada(juego);
  else if (!juego.con.CierraPalo)
    ReglasGenerales(juego);
  else
    ReglasCierrePalo(juego);
}

void PuntuaOpciones(Juego& juego, int16_t j) {
  auto& con = juego.con;
  for (auto& fila : con.TantosOpcion) fila.fill(0);
  const int mejor = con.PalosOrdenados[1];
  const int tope = juego.cfg.CaracterJugador[j] == 1 ? 0 : 1;
  con.JuegoRespaldado = (FichasPaloJugador(con, j, mejor) > 2 && con.DoblesEnMano[j] <= tope)
                            ? Cierto
                            : Falso;
  for (int i = 1; i <= con.NumOpciones; ++i) {
    FijaEscalaresOpcion(juego, i);
    con.OpcionActual = static_cast<int16_t>(i);
    DespachaComentario(juego, CodigoCandidata);
    ValoraMarcoOpcion(juego);
    PuntuaReglas(juego);
  }
}

void FijaJugada(Juego& juego) {
  auto& p = juego.partida;
  const auto& opcion = juego.con.OpcionesJugada[p.OpcionElegida];
  p.PaloUnion = opcion[1];
  p.PaloLibre = opcion[2];
  p.ExtremoJugada = p.PaloUnion == p.Extremos[2] ? 2 : 1;
}

void EligeEntreOpciones(Juego& juego, int16_t j) {
  auto& con = juego.con;
  auto& p = juego.partida;
  ListaOpciones(juego, j);
  if (con.NumOpciones == 0) {
    p.ExtremoJugada = ExtremoPasa;
    con.OpcionActual = 0;
    DespachaComentario(juego, CodigoCandidata);
    DespachaComentario(juego, CodigoSinOpcion);
    return;
  }
  if (con.NumOpciones > 1) {
    if (!p.ApagandoGrabadora) juego.ui->IndicaPensada();
    con.HuboEleccion = Cierto;
  }
  PuntuaOpciones(juego, j);
  ArbitraFilasCierre(juego);
  EligeMejorOpcion(juego);
  RevisaFinalMano(juego);
  FijaJugada(juego);
  if (CompruebaTutor(juego)) EligeConclusiones(juego);
}

}  // namespace

int16_t SumaTerminos(const FilaValoracion& fila) {
  int total = 0;
  for (int c = ColFichasDeCara; c <= ColUltimoTermino; ++c) {
    const int suma = total + fila[c];
    if (suma >= std::numeric_limits<int16_t>::min() && suma <= std::numeric_limits<int16_t>::max())
      total = suma;
  }
  return static_cast<int16_t>(total);
}

void EligeMejorOpcion(Juego& juego) {
  auto& con = juego.con;
  auto& p = juego.partida;
  const int16_t j = JugadorDelTurno(juego);
  const int filas = std::clamp<int>(con.NumOpciones, 0, MaxOpciones);
  int mejor = 1;
  for (int i = 1; i <= filas; ++i) {
    auto& fila = con.ValoracionOpciones[i];
    fila[ColTotal] = SumaTerminos(fila);
    if (i == 1) continue;
    const auto& campeona = con.ValoracionOpciones[mejor];
    const int pips = con.OpcionesJugada[i][1] + con.OpcionesJugada[i][2];
    const int pipsCampeona = con.OpcionesJugada[mejor][1] + con.OpcionesJugada[mejor][2];
    if (fila[ColTotal] > campeona[ColTotal] ||
        (fila[ColTotal] == campeona[ColTotal] && pips > pipsCampeona))
      mejor = i;
  }
  con.OpcionTabla = static_cast<int16_t>(mejor);
  p.OpcionElegida = static_cast<int16_t>(mejor);

  // Marks the one way of keeping the suits of one's own opening tile.
  int cubrenSalida = 0;
  for (int i = 1; i <= filas; ++i)
    if (EsPaloDeSalida(juego, j, con.OpcionesJugada[i][1])) ++cubrenSalida;
  if (cubrenSalida == filas - 1 && p.NumJugada < MovimientoLimiteSalida &&
      !EsPaloDeSalida(juego, j, con.OpcionesJugada[mejor][1]))
    con.ValoracionOpciones[mejor][ColUnicaSinPaloSalida] = 1;
}

void EligeJugada(Juego& juego) {
  auto& p = juego.partida;
  const int16_t j = JugadorDelTurno(juego);
  Empieza(juego);

  // A hint shows the play of the strongest level; the seat keeps its own.
  const bool sugerencia = p.PideSugerencia != 0;
  const int16_t nivelPropio = juego.cfg.NivelJugador[j];
  if (sugerencia) juego.cfg.NivelJugador[j] = 100;

  if (p.NumJugada == 1)
    EligeSalida(juego);
  else
    EligeEntreOpciones(juego, j);

  if (sugerencia) juego.cfg.NivelJugador[j] = nivelPropio;
  juego.ui->MuestraTextoAnalisis(juego.analisis.TextoAnalisis);
}

}  // namespace quirvano
