#pragma once
// The tutor's analysis text, rebuilt from empty at every analysis, and the
// remarks the computer player routed to it during that analysis.

#include <cstdint>
#include <string>
#include <vector>

namespace quirvano {

// Sections of the analysis a remark code is routed to.
enum class SeccionTutor { Historia, Opciones, Conclusiones, Salida };

struct Comentario {
  SeccionTutor Seccion = SeccionTutor::Historia;
  int16_t Codigo = 0;
  int16_t A = 0, B = 0, C = 0, D = 0;
};

struct Analisis {
  std::string TextoAnalisis;
  // Where the options and the conclusions headings start, in characters of
  // the text as it holds them (a line break counts its CR and its LF). Set by
  // their writers, kept from one analysis to the next.
  int32_t InicioOpciones = 0;
  int32_t InicioConclusiones = 0;
  // Routed remarks of the analysis in progress, in the order they were sent.
  std::vector<Comentario> Comentarios;
};

}  // namespace quirvano
