// The game's sounds, synthesised: clicks and clacks are damped sines over a
// tick of noise, the whoosh and the page are filtered noise, the tunes are
// sums of harmonics. Every sound has exactly its catalogue length.

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "azar.h"
#include "catalogo_recursos.h"
#include "generador.h"

namespace quirvano::generador {

namespace {

constexpr double Frecuencia = recursos::FrecuenciaMuestreo;
constexpr double Pi = 3.14159265358979323846;

using Senal = std::vector<double>;

size_t Muestra(double segundos) { return static_cast<size_t>(std::lround(segundos * Frecuencia)); }

// A struck hard body: a sine that dies away exponentially.
void Timbre(Senal& senal, double inicio, double hercios, double amplitud, double caida) {
  for (size_t i = Muestra(inicio); i < senal.size(); ++i) {
    const double t = (i - Muestra(inicio)) / Frecuencia;
    if (t > caida * 9) {
      break;
    }
    senal[i] += amplitud * std::exp(-t / caida) * std::sin(2 * Pi * hercios * t);
  }
}

// The contact itself: a very short burst of noise.
void Chasquido(Senal& senal, double inicio, double amplitud, double caida, Azar& azar) {
  for (size_t i = Muestra(inicio); i < senal.size(); ++i) {
    const double t = (i - Muestra(inicio)) / Frecuencia;
    if (t > caida * 8) {
      break;
    }
    senal[i] += amplitud * std::exp(-t / caida) * azar.Simetrico();
  }
}

// One tile knocking another: the body's two or three modes and a tick.
void Golpe(Senal& senal, double inicio, double tono, double amplitud, Azar& azar) {
  Chasquido(senal, inicio, amplitud * 0.5, 0.0006, azar);
  Timbre(senal, inicio, tono, amplitud * 0.6, 0.009);
  Timbre(senal, inicio, tono * 1.58, amplitud * 0.35, 0.006);
  Timbre(senal, inicio, tono * 2.81, amplitud * 0.18, 0.0035);
}

// A band-pass filter whose centre may move from sample to sample.
class Resonador {
 public:
  explicit Resonador(double calidad) : calidad_(calidad) {}

  double Filtra(double entrada, double centro) {
    const double w = 2 * Pi * centro / Frecuencia;
    const double alfa = std::sin(w) / (2 * calidad_);
    const double a0 = 1 + alfa;
    const double salida = (alfa * entrada - alfa * x2_ + 2 * std::cos(w) * y1_ -
                           (1 - alfa) * y2_) / a0;
    x2_ = x1_;
    x1_ = entrada;
    y2_ = y1_;
    y1_ = salida;
    return salida;
  }

 private:
  double calidad_;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// A held note of a few harmonics with a soft attack and an exponential
// fall, the upper harmonics fading faster: a mellow brass.
void Nota(Senal& senal, double inicio, double duracion, double hercios, double amplitud,
          double caida) {
  const size_t desde = Muestra(inicio);
  const size_t hasta = std::min(senal.size(), Muestra(inicio + duracion));
  for (size_t i = desde; i < hasta; ++i) {
    const double t = (i - desde) / Frecuencia;
    const double resto = (hasta - i) / Frecuencia;
    const double liberacion = std::min(0.4, duracion / 4);
    const double envolvente =
        std::min({1.0, t / 0.018, resto / liberacion}) * std::exp(-t / caida);
    const double vibrato = 1 + 0.003 * std::sin(2 * Pi * 5.5 * t) * std::min(1.0, t / 0.3);
    double valor = 0;
    for (int armonico = 1; armonico <= 6; ++armonico) {
      valor += std::exp(-t * (armonico - 1) * 0.7) / armonico *
               std::sin(2 * Pi * hercios * armonico * vibrato * t);
    }
    senal[i] += amplitud * envolvente * valor;
  }
}

double Tono(int semitonosDesdeLa) { return 440.0 * std::pow(2.0, semitonosDesdeLa / 12.0); }

// Scales to the given peak and closes both ends with short fades, so no
// sound starts or stops with a click.
std::vector<int16_t> Termina(Senal senal, double pico) {
  const size_t fundido = std::max<size_t>(8, std::min<size_t>(66, senal.size() / 12));
  for (size_t i = 0; i < fundido && i < senal.size(); ++i) {
    const double factor = static_cast<double>(i) / fundido;
    senal[senal.size() - 1 - i] *= factor;
  }
  for (size_t i = 0; i < 4 && i < senal.size(); ++i) {
    senal[i] *= i / 4.0;
  }
  double maximo = 1e-9;
  for (double valor : senal) {
    maximo = std::max(maximo, std::abs(valor));
  }
  std::vector<int16_t> muestras(senal.size());
  for (size_t i = 0; i < senal.size(); ++i) {
    muestras[i] = static_cast<int16_t>(std::lround(senal[i] / maximo * pico * 32767));
  }
  return muestras;
}

Senal Deslizamiento(size_t largo, Azar& azar) {
  Senal senal(largo);
  Resonador filtro(0.9);
  for (size_t i = 0; i < largo; ++i) {
    const double t = static_cast<double>(i) / largo;
    const double centro = 700 + 1500 * t;
    senal[i] = filtro.Filtra(azar.Simetrico(), centro) * std::pow(std::sin(Pi * t), 1.6);
  }
  return senal;
}

Senal Pagina(size_t largo, Azar& azar) {
  Senal senal(largo);
  Resonador hoja(0.7);
  Resonador golpe(1.2);
  double temblor = 0;
  for (size_t i = 0; i < largo; ++i) {
    const double t = i / Frecuencia;
    // The paper flutters: its loudness wanders quickly as it bends.
    temblor = 0.995 * temblor + 0.05 * azar.Simetrico();
    const double subida = std::min(1.0, t / 0.25);
    const double bajada = std::exp(-std::max(0.0, t - 0.3) / 0.04);
    const double roce = hoja.Filtra(azar.Simetrico(), 2600 + 900 * std::sin(2 * Pi * 3 * t));
    senal[i] = roce * subida * bajada * (0.6 + 2.5 * std::abs(temblor));
    // The sheet lands on the others.
    if (t > 0.31) {
      const double caida = std::exp(-(t - 0.31) / 0.03);
      senal[i] += 0.8 * caida * golpe.Filtra(azar.Simetrico(), 320);
    }
  }
  return senal;
}

Senal Pitido(size_t largo) {
  Senal senal(largo);
  for (size_t i = 0; i < largo; ++i) {
    const double t = i / Frecuencia;
    const double resto = (largo - i) / Frecuencia;
    const double envolvente = std::min({1.0, t / 0.008, resto / 0.05});
    senal[i] = envolvente * (std::sin(2 * Pi * 988 * t) + 0.2 * std::sin(2 * Pi * 1976 * t));
  }
  return senal;
}

Senal Lamento(size_t largo) {
  Senal senal(largo);
  double fase = 0;
  for (size_t i = 0; i < largo; ++i) {
    const double t = static_cast<double>(i) / largo;
    const double hercios = 494 * std::pow(330.0 / 494.0, t);
    fase += 2 * Pi * hercios / Frecuencia;
    const double envolvente = std::min(1.0, t / 0.06) * (1 - 0.5 * t);
    senal[i] = envolvente * (std::sin(fase) - std::sin(3 * fase) / 9 + std::sin(5 * fase) / 25);
  }
  return senal;
}

Senal Campanilla(size_t largo) {
  Senal senal(largo);
  constexpr double base = 1318.5;
  const double parciales[4][3] = {{1.0, 1.0, 0.22}, {2.0, 0.45, 0.12}, {2.76, 0.3, 0.08},
                                  {5.4, 0.12, 0.04}};
  for (const auto& parcial : parciales) {
    Timbre(senal, 0, base * parcial[0], parcial[1], parcial[2]);
  }
  Timbre(senal, 0.0, base * 1.5, 0.25, 0.18);
  return senal;
}

Senal Fanfarria(size_t largo) {
  Senal senal(largo);
  // G4 C5 E5 G5, a bounce on E5 and G5, then the C major chord held.
  const int tonos[6] = {-2, 3, 7, 10, 7, 10};
  const double comienzos[6] = {0.0, 0.12, 0.24, 0.36, 0.52, 0.64};
  for (int i = 0; i < 6; ++i) {
    Nota(senal, comienzos[i], 0.16, Tono(tonos[i]), 0.5, 0.5);
  }
  const double acorde = 0.80;
  const double resto = largo / Frecuencia - acorde;
  for (int tono : {3, 7, 10, 15}) {
    Nota(senal, acorde, resto, Tono(tono), 0.32, 1.8);
  }
  Nota(senal, acorde, resto, Tono(-9), 0.25, 1.0);
  // A soft drum under the chord.
  Timbre(senal, acorde, 80, 0.7, 0.25);
  Timbre(senal, acorde, 123, 0.3, 0.15);
  return senal;
}

Senal Barajado(size_t largo, Azar& azar) {
  Senal senal(largo);
  const double duracion = largo / Frecuencia;
  // The tiles scrape on the table while the hands stir them...
  Resonador roce(0.6);
  for (size_t i = 0; i < largo; ++i) {
    const double t = i / Frecuencia;
    const double envolvente = std::min({1.0, t / 0.25, (duracion - t) / 0.4}) *
                              (0.7 + 0.3 * std::sin(2 * Pi * 1.7 * t));
    senal[i] = 0.12 * envolvente * roce.Filtra(azar.Simetrico(), 900);
  }
  // ...and knock against each other at random moments.
  double t = 0.02;
  while (t < duracion - 0.05) {
    const double densidad = std::min({1.0, t / 0.3, (duracion - t) / 0.5});
    Golpe(senal, t, 1700 + 1800 * azar.Uniforme(), 0.25 + 0.75 * azar.Uniforme() * densidad,
          azar);
    t += (0.015 + 0.05 * azar.Uniforme()) / std::max(0.3, densidad);
  }
  return senal;
}

}  // namespace

std::vector<int16_t> Sonido(int numero) {
  const recursos::Sonido* ficha = recursos::BuscaSonido(numero);
  if (ficha == nullptr) {
    throw std::invalid_argument("no hay sonido " + std::to_string(numero));
  }
  const size_t largo = static_cast<size_t>(recursos::MuestrasSonido(*ficha));
  Azar azar(0xD0C0 + static_cast<uint32_t>(numero));
  Senal senal(largo);
  switch (numero) {
    case 1:  // a tile laid on the chain: a firm clack and a little knock
      Golpe(senal, 0.002, 1850, 1.0, azar);
      Timbre(senal, 0.002, 230, 0.45, 0.014);
      return Termina(senal, 0.85);
    case 2:  // a tile picked up: a light click as it leaves its neighbour
      Golpe(senal, 0.002, 2600, 0.8, azar);
      Golpe(senal, 0.055, 3100, 0.3, azar);
      return Termina(senal, 0.6);
    case 3: return Termina(Deslizamiento(largo, azar), 0.45);
    case 4: return Termina(Pitido(largo), 0.45);
    case 5:  // a tile taken to drag
      Golpe(senal, 0.002, 1500, 0.9, azar);
      Timbre(senal, 0.002, 330, 0.3, 0.012);
      return Termina(senal, 0.6);
    case 6:  // a control pressed
      Chasquido(senal, 0.001, 0.4, 0.0005, azar);
      Timbre(senal, 0.001, 1200, 0.8, 0.005);
      Timbre(senal, 0.001, 2650, 0.3, 0.003);
      return Termina(senal, 0.6);
    case 7:  // a control released: higher and lighter
      Chasquido(senal, 0.001, 0.3, 0.0004, azar);
      Timbre(senal, 0.001, 2000, 0.7, 0.004);
      Timbre(senal, 0.009, 2400, 0.25, 0.003);
      return Termina(senal, 0.45);
    case 9:  // a button
      Chasquido(senal, 0.0005, 0.5, 0.0004, azar);
      Timbre(senal, 0.0005, 3200, 0.8, 0.0025);
      return Termina(senal, 0.55);
    case 10: return Termina(Pagina(largo, azar), 0.55);
    case 11: return Termina(Lamento(largo), 0.5);
    case 12: return Termina(Campanilla(largo), 0.6);
    case 14: return Termina(Fanfarria(largo), 0.7);
    default:  // 15, a random deal: the tiles shuffled
      return Termina(Barajado(largo, azar), 0.75);
  }
}

}  // namespace quirvano::generador
