#pragma once
// The decisions of the players-and-preferences window, apart from its
// drawing: the settings as they stood when it opened, the seat rules of
// network play, the names as they are typed, the network addresses, the boxes
// that refuse or ask, and the exit that decides which changes stay and which
// end the running match.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "juego.h"

namespace quirvano {

// The settings as they stood when the window opened.
struct CopiaPersonal {
  std::array<std::string, 5> NombreInicial{};
  std::array<int16_t, 5> EstadoInicial{}, ControlInicial{}, CaracterInicial{}, NivelInicial{};
  std::array<std::string, 5> IPInicial{};
  int16_t JuegoEnRedInicial = 0, ModoRedInicial = 0, SentidoInicial = 0, ListaJugadasInicial = 0,
          PausaInicial = 0, PararSiPasaInicial = 0, AnalisisInicial = 0;
};

CopiaPersonal TomaCopiaPersonal(const Configuracion& cfg);

// The opening: the snapshot, and outside network play the pre-network copy
// of the whole situation, so the table can go back to it after network play.
CopiaPersonal AbreCopiaPersonal(Juego& juego);

// The setting a selector, a boolean or a potentiometer of the window stands
// for, or null for any other index.
int16_t* AjusteSelectorPersonal(Configuracion& cfg, int indice);
Flag* AjusteBuleanoPersonal(Configuracion& cfg, int indice);
int16_t* AjustePotenciometro(Configuracion& cfg, int indice);

// The machine hosts a network match.
bool EsAdministradorRed(const Configuracion& cfg);
// A match is running past its opening move.
bool PartidaIniciada(const Juego& juego);

// The seats as network play wants them: on the host (and on a client the
// host has accepted) the remote seats are never played here and the own seat
// always is, face up; elsewhere no seat is remote.
void NormalizaAsientosRed(Configuracion& cfg, bool clienteAceptado = false);

// A name as the name box keeps it: no leading blanks, a capital after each
// blank and at the start, lower case elsewhere.
std::string NombreTecleado(const std::string& texto);

// The four numbers of an address written without blanks: exactly four parts
// split at ".", each one to three decimal digits of value at most 255.
bool LeeDireccionIP(const std::string& texto, std::array<int, 4>& numeros);
// Drops every blank from texto (the caller keeps the result) and says
// whether what is left is a valid address.
bool ValidaDireccionIP(std::string& texto);
// Two addresses name the same machine: equal numbers when both read as
// addresses (so "192.168.001.010" is "192.168.1.10"), else equal texts
// regardless of case.
bool MismaDireccionIP(const std::string& a, const std::string& b);

// The refusals and questions of the window's controls. The questions return
// whether the answer was Si; every box leaves its answer in RespuestaMensaje.
void InformaClientePersonal(Juego& juego, int16_t ayuda);
void InformaAdministradorActivo(Juego& juego);
void InformaFichasEnRed(Juego& juego);
bool PreguntaOcultarManual(Juego& juego);
bool PreguntaManualVisible(Juego& juego);
void InformaSentidoEnMano(Juego& juego);
void InformaAnalisisIndividual(Juego& juego);

// The exit: checks the seats and the addresses, asks before every change
// that ends the running match, puts back what the user refuses and leaves
// the requests for the button bar. False when the window is to stay open.
// `redibuja` draws the window again after the active seats are put back.
bool SalidaPersonal(Juego& juego, const CopiaPersonal& copia, const std::function<void()>& redibuja);

// The table once the window has gone: cleared while a set-up waits for
// connections, else the names over the hands of a running hand; the move
// list as the setting wants it, and never during that wait.
void CierraPersonal(Juego& juego);

}  // namespace quirvano
