#pragma once
// The decisions of the rules window, apart from its drawing: which selector
// presses are allowed (with the boxes that explain a refusal or a caveat),
// what a typed spin value becomes, and what the exit commits.

#include <cstdint>
#include <string>

#include "juego.h"

namespace quirvano {

// The rules as they stood when the window opened.
struct CopiaNormas {
  int16_t RepartoAlAbrir = 0, ModoJuegoAlAbrir = 0, CincoDoblesAlAbrir = 0,
          PrimeraManoAlAbrir = 0, AnotacionAlAbrir = 0, PuntosAlAbrir = 0, ParejaAlAbrir = 0,
          GanadorEmpateAlAbrir = 0, SalidaEmpateAlAbrir = 0, TurnoSalidaAlAbrir = 0,
          TantosAlAbrir = 0, FichasAlAbrir = 0, RemanentesAlAbrir = 0;
};

CopiaNormas TomaCopiaNormas(const Configuracion& cfg);

// The machine is a network client: it sees the rules and changes none.
bool EsClienteRed(const Configuracion& cfg);

// The box that refuses a client any change of the rules.
void InformaClienteRed(Juego& juego);

// The setting a rules selector stands for, or null for any other index.
int16_t* AjusteSelectorNormas(Configuracion& cfg, int indice);

// A press on the knob of rules selector `indice`: shows the boxes the rule
// asks for and says whether the selector is to advance.
bool AutorizaSelectorNormas(Juego& juego, int indice);

// What a spin box's text becomes: its leading number (0 when there is none),
// brought within the row's limits.
double ValorTecleadoSpin(const Juego& juego, int16_t indice, const std::string& texto);

// The exit after the typed values are in: asks before a change of the tiles
// per player ends the running match (and requests the new one or puts the
// value back), tells the clients of the network host what changed, and
// keeps the analysis window off in individual play.
void SalidaNormas(Juego& juego, const CopiaNormas& copia);

// A settings window closed: when it changed any setting, the settings file is
// written at once, so that a program killed before the next turn keeps the
// change. Network play keeps its own files, as the program's exit does;
// only the network addresses typed in the visit are written then.
void GuardaAjustesCambiados(Juego& juego, const Configuracion& alAbrir);

}  // namespace quirvano
