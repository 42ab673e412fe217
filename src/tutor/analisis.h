#pragma once
// The tutor's analysis text, rebuilt from empty at every analysis, and the
// values its writers share while they write it.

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
  // UTF-8; lines end with CR LF.
  std::string TextoAnalisis;
  // Where the options and the conclusions headings start, in characters of
  // the text as it holds them (a line break counts its CR and its LF). Set by
  // their writers, kept from one analysis to the next.
  int32_t InicioOpciones = 0;
  int32_t InicioConclusiones = 0;
  // The next appended piece starts in lower case (one piece only).
  int16_t MinusculaInicial = 0;
  // The holder phrase of the last NombraPoseedor.
  std::string TextoPoseedor;
  // Remarks written so far about the play being narrated.
  int16_t NumFrase = 0;
  // Set by a deduction remark so that the next one of the same play is shorter.
  int16_t DeduccionPrevia = 0;
  // Conclusion sentences written so far in the analysis in progress.
  int16_t NumConclusiones = 0;
  // Every code the dispatcher let through during the analysis in progress, in
  // the order sent: what the analysis said, whether or not a wording exists.
  std::vector<Comentario> Comentarios;
};

}  // namespace quirvano
