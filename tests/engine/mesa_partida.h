#pragma once
// A headless table for whole matches: the recording interface, a fake clock,
// the default settings at full speed, the user's actions of the table window
// (Continuar, a tile click, an end arrow, the opener click) and a checker that
// looks at the table after every move and every deal.

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/bucle_partida.h"
#include "engine/fichas.h"
#include "engine/pausa.h"
#include "juego.h"
#include "state/valores_iniciales.h"
#include "table/grabadora.h"
#include "support/interfaz_grabadora.h"
#include "support/mesa_800x600.h"
#include "support/reloj_falso.h"

namespace quirvano::prueba {

// The Continuar button pressed as the table's handler does it.
inline void PulsaContinuar(Juego& juego) {
  auto& p = juego.partida;
  if (!p.EsperandoUsuario || p.GrabadoraEncendida) return;
  juego.ui->ReproduceSonido(0, 6);
  MuestraBotonContinuar(juego, 2);
  HacePausa(juego, 420);
  p.EsperandoUsuario = Falso;
  juego.red.EsperandoRed = Falso;
  if (!juego.cfg.PausaEntreJugadas) OcultaBotonContinuar(juego);
}

// A left click on a playable tile of seat 4.
inline void PulsaFicha(Juego& juego, int16_t hueco) {
  auto& p = juego.partida;
  p.HuecoHallado = hueco;
  p.HuecoElegido = hueco;
  OcultaBotonContinuar(juego);
  p.JugadaHumana = Cierto;
}

// A click on one of the two end arrows.
inline void PulsaFlecha(Juego& juego, int16_t extremo) {
  juego.partida.ExtremoJugada = extremo;
  juego.partida.EsperandoExtremo = Falso;
}

// A press in the middle of one of the recorder's controls.
inline void PulsaMando(Juego& juego, MandoGrabadora mando) {
  const ZonaMando zona = Zona(mando);
  PulsaGrabadora(juego, zona.x + zona.anchoClic / 2, zona.y + AltoMando / 2);
}

// The click on the seat that is to open.
inline void EligeJugadorSalida(Juego& juego, int16_t jugador) {
  juego.ui->ReproduceSonido(0, 12);
  juego.partida.JugadorHallado = jugador;
  juego.partida.EligiendoSalida = Falso;
}

// Records every rule the table breaks, after each move and each deal.
class InterfazVigilada : public InterfazGrabadora {
 public:
  std::vector<std::string> faltas;
  int jugadas = 0, robos = 0, pases = 0, repartos = 0;

  void ColocaFicha() override {
    InterfazGrabadora::ColocaFicha();
    ++jugadas;
    CompruebaJugada();
    CompruebaFichas("jugada");
  }
  void RepiteRobo() override {
    InterfazGrabadora::RepiteRobo();
    ++robos;
    CompruebaRobo();
    CompruebaFichas("robo");
  }
  void MuestraPasa(int16_t jugador) override {
    InterfazGrabadora::MuestraPasa(jugador);
    ++pases;
    CompruebaPase();
    CompruebaFichas("pase");
  }
  void DibujaNombres() override {
    InterfazGrabadora::DibujaNombres();
    if (juego_->partida.RepartoEnCurso) return;
    ++repartos;
    CompruebaReparto();
    CompruebaFichas("reparto");
    if (juego_->partida.NumJugada != 0) Falta("reparto: NumJugada");
  }

 private:
  void Falta(const std::string& texto) {
    if (faltas.size() < 20)
      faltas.push_back(texto + " (mano " + std::to_string(juego_->partida.NumMano) + ", jugada " +
                       std::to_string(juego_->partida.NumJugada) + ")");
  }

  bool PuedeJugar(int jugador, int excluido = 0) const {
    const auto& p = juego_->partida;
    for (int h = 1; h <= p.HuecosMano[jugador]; ++h) {
      if (h == excluido) continue;
      const auto& f = p.FichasJugador[jugador][h];
      if (f[3] != EnMano) continue;
      for (int e = 1; e <= 2; ++e)
        if (f[1] == p.Extremos[e] || f[2] == p.Extremos[e]) return true;
    }
    return false;
  }

  // Every tile exactly once across the hands, the chain and the boneyard.
  void CompruebaFichas(const char* cuando) {
    const auto& p = juego_->partida;
    std::array<int, 29> veces{};
    int enMesa = 0;
    for (int j = 1; j <= 4; ++j) {
      int enMano = 0;
      for (int h = 1; h <= p.HuecosMano[j]; ++h) {
        const auto& f = p.FichasJugador[j][h];
        const int n = HallaNumeroFicha(f[1], f[2]);
        if (n < 1 || (f[3] != EnMano && f[3] != FichaJugada)) {
          Falta(std::string(cuando) + ": hueco sin ficha en una mano");
          continue;
        }
        ++veces[n];
        if (f[3] == EnMano) ++enMano;
        else ++enMesa;
      }
      if (enMano != p.FichasEnMano[j]) Falta(std::string(cuando) + ": FichasEnMano no cuadra");
    }
    for (int m = 1; m <= p.FichasMonton; ++m) {
      const int n = HallaNumeroFicha(p.Monton[m][1], p.Monton[m][2]);
      if (n < 1) Falta(std::string(cuando) + ": hueco vacío en el montón");
      else ++veces[n];
    }
    for (int n = 1; n <= 28; ++n)
      if (veces[n] != 1) Falta(std::string(cuando) + ": la ficha " + std::to_string(n) + " está " +
                               std::to_string(veces[n]) + " veces");
    if (enMesa > 0 && enMesa != p.FichasExtremo[1] + p.FichasExtremo[2])
      Falta(std::string(cuando) + ": fichas en los brazos no cuadran");
  }

  void CompruebaJugada() {
    const auto& p = juego_->partida;
    const auto& c = juego_->cfg;
    const Jugada& r = p.Jugadas[p.NumJugada];
    const int e = r[6];
    if (e != 1 && e != 2) return Falta("jugada sin extremo");
    if (p.NumJugada == 1) {
      if (p.NumMano == 1 && c.PrimeraMano == 1 && c.TurnoSalida != 2 &&
          HallaNumeroFicha(r[4], r[5]) != HallaNumeroFicha(p.FichaSalidaA, p.FichaSalidaB))
        Falta("la primera mano no sale con la ficha de salida");
      if (r[0] != p.JugadorSalida) Falta("no sale el jugador de salida");
      return;
    }
    if (r[4] != r[28 + e]) Falta("la ficha no casa con su extremo");
  }

  void CompruebaRobo() {
    const auto& p = juego_->partida;
    const int j = p.JugadorTurno;
    if (p.FichasMonton + 1 <= juego_->cfg.RemanentesMonton) Falta("robo por debajo de los remanentes");
    if (PuedeJugar(j, p.HuecosMano[j])) Falta("robo teniendo jugada");
  }

  void CompruebaPase() {
    const auto& p = juego_->partida;
    const int j = p.JugadorTurno;
    if (PuedeJugar(j)) Falta("pasa teniendo jugada");
    if (p.FichasMonton > juego_->cfg.RemanentesMonton && p.HuecosMano[j] < 21)
      Falta("pasa pudiendo robar");
  }

  void CompruebaReparto() {
    const auto& p = juego_->partida;
    const auto& c = juego_->cfg;
    int activos = 0;
    for (int j = 1; j <= 4; ++j) {
      const bool activo = c.EstadoJugador[j] == 1;
      activos += activo;
      if (p.FichasEnMano[j] != (activo ? c.FichasPorJugador : 0)) Falta("reparto: fichas por jugador");
      if (!activo && p.HuecosMano[j] != 0) Falta("reparto: mano de un jugador inactivo");
    }
    if (c.NumJugadores != activos) Falta("reparto: NumJugadores");
    if (p.FichasMonton != 28 - c.FichasPorJugador * activos) Falta("reparto: FichasMonton");
    for (int m = 1; m <= p.FichasMonton; ++m)
      if (p.Monton[m][1] < p.Monton[m][2]) Falta("reparto: montón sin el palo mayor delante");
  }
};

// A fresh game at full speed with every seat played by the computer.
class MesaPartida : public ::testing::Test {
 protected:
  InterfazVigilada ui;
  RelojFalso reloj;
  Juego juego{ui, reloj};
  Partida& p = juego.partida;
  Configuracion& c = juego.cfg;
  std::filesystem::path carpeta;

  void SetUp() override {
    ui.grabar = false;
    AsignaValoresIniciales(juego);
    InicializaTablas(juego);
    prueba::PonMesa800x600(juego);
    c.Velocidad = 100;
    c.PausaEntreJugadas = Falso;
    c.IndicadorPensada = Falso;
    for (int j = 1; j <= 4; ++j) c.ControlJugador[j] = 2;
    carpeta = std::filesystem::temp_directory_path() /
              ("quirvano_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
               "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(carpeta);
    std::filesystem::create_directories(carpeta);
    juego.RutaDatos = carpeta.string() + "/";
    ui.accionPorDefecto = [this] { AccionHabitual(); };
  }

  void TearDown() override {
    std::error_code error;
    std::filesystem::remove_all(carpeta, error);
  }

  // What a patient user does when the game waits: open with the first
  // active seat when asked, press Continuar otherwise.
  void AccionHabitual() {
    if (p.EligiendoSalida) {
      for (int16_t j = 1; j <= 4; ++j)
        if (c.EstadoJugador[j] == 1) return EligeJugadorSalida(juego, j);
    }
    PulsaContinuar(juego);
  }

  void Activa(std::initializer_list<int> asientos) {
    for (int j = 1; j <= 4; ++j) c.EstadoJugador[j] = 2;
    for (int j : asientos) c.EstadoJugador[j] = 1;
    c.NumJugadores = static_cast<int16_t>(asientos.size());
  }
};

}  // namespace quirvano::prueba
