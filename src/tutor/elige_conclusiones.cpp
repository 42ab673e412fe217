/*
 * Chooses and sends the closing remarks of the tutor's analysis for the option the player picked.
 * Conclusiones captures the chosen option, the seat on turn and the option count. Escribe then
 * sends 500, resets the conclusion count and branches on the move number, reading marks by column
 * from the options' valuation table. Every remark goes through Envia, which also remembers the
 * last code sent for SueltaDoble. From the fifth move on, General tries decisive reasons first,
 * then softer ones, then a fallback, and it may close with 699.
 */
#include "tutor/elige_conclusiones.h"

#include <algorithm>
#include <initializer_list>
#include <string>

#include "tutor/despacho.h"
#include "tutor/texto_analisis.h"

namespace quirvano {

namespace {

constexpr int16_t ExtremoPase = 9;

// One pass of the choice over the chosen option's row and the others'.
class Conclusiones {
 public:
  // Rows are clamped to 0..MaxOpciones, so a bad option count cannot make the scans read past the
  // table. A negative count scans no rows at all.
  explicit Conclusiones(Juego& juego)
      : juego_(juego),
        elegida_(juego.partida.OpcionElegida),
        turno_(juego.partida.JugadorTurno),
        filas_(std::clamp<int>(juego.con.NumOpciones, 0, MaxOpciones)) {}

  void Escribe() {
    Envia(500);
    juego_.analisis.NumConclusiones = 0;
    // A single option leaves nothing to compare, so only 501 is sent. Moves 2, 3 and 4 have their
    // own rules; every other move number, including 1, goes to General.
    if (juego_.con.NumOpciones == 1)
      Envia(501);
    else if (juego_.partida.NumJugada == 2)
      SegundaJugada();
    else if (juego_.partida.NumJugada == 3)
      TerceraJugada();
    else if (juego_.partida.NumJugada == 4)
      CuartaJugada();
    else
      General();
    AgregaTextoAnalisis(juego_, std::string(SaltoLinea) + SaltoLinea);
  }

 private:
  Juego& juego_;
  const int16_t elegida_;
  const int16_t turno_;
  const int filas_;
  // Close the section with the sentence that names the tile to play.
  bool NotaFinal = false;
  int16_t ultimoEnviado_ = 0;

  void Envia(int16_t codigo, int16_t otraOpcion = 0, int16_t orden = 0) {
    ultimoEnviado_ = codigo;
    DespachaComentario(juego_, codigo, otraOpcion, orden);
  }

  int16_t ColumnaDe(int fila, int columna) const {
    // Rows or columns out of range read as 0, which every test below treats as an unmarked cell.
    if (fila < 0 || fila > MaxOpciones || columna < 0 || columna >= ColumnasValoracion) return 0;
    return juego_.con.ValoracionOpciones[static_cast<std::size_t>(fila)][static_cast<std::size_t>(columna)];
  }
  int16_t Col(int columna) const { return ColumnaDe(elegida_, columna); }

  int16_t FichasDePalo(int palo) const {
    if (turno_ < 1 || turno_ > 4 || palo < 0 || palo > 6) return 0;
    return juego_.con.FichasDePalo[static_cast<std::size_t>(turno_)][static_cast<std::size_t>(palo)];
  }

  int16_t Companero() const {
    return (turno_ >= 1 && turno_ <= 4) ? juego_.tablas.Companero[static_cast<std::size_t>(turno_)] : 0;
  }

  // Some option's cell satisfies the test.
  template <typename Prueba>
  bool Alguna(int columna, Prueba prueba, bool otrasSolo = false) const {
    // Rows start at 1, so row 0 is never tested. With otrasSolo set, the chosen row is skipped.
    for (int i = 1; i <= filas_; ++i)
      if (!(otrasSolo && i == elegida_) && prueba(ColumnaDe(i, columna))) return true;
    return false;
  }

  bool MotivoEs(std::initializer_list<int> motivos) const {
    return std::find(motivos.begin(), motivos.end(), juego_.con.MotivoCalculo) != motivos.end();
  }

  // The player right after the opener.
  void SegundaJugada() {
    if (Col(17) != 0) Envia(515);
    if (Col(20) != 0)
      Envia(520);
    else if (Col(21) != 0)
      Envia(525);
  }

  // The opener's partner.
  void TerceraJugada() {
    // With a mark in column 7, the function sends one of 550, 546 or 540, or nothing when column
    // 230 is set. It then returns early, so 556 and 557 are never added in that case.
    if (Col(7) != 0) {
      if (Col(50) != 0)
        Envia(550);
      else if (Col(36) != 0)
        Envia(546);
      else if (Col(230) == 0)
        Envia(540);
      return;
    }
    if (Col(46) != 0) {
      Envia(552);
    } else if (Col(54) != 0) {
      Envia(554);
    } else {
      const int16_t palo = (elegida_ >= 0 && elegida_ <= MaxOpciones)
                               ? juego_.con.OpcionesJugada[static_cast<std::size_t>(elegida_)][2]
                               : int16_t{-1};
      const int16_t k = FichasDePalo(palo);
      // The count of the chosen tile's suit in hand picks the code: 1 gives 547, 2 or 3 give 515,
      // and 4 or more give 548. A count of 0, which is also what an invalid option or pip yields,
      // sends nothing.
      if (k == 1)
        Envia(547);
      else if (k == 2 || k == 3)
        Envia(515);
      else if (k >= 4)
        Envia(548);
    }
    if (Col(56) > 0)
      Envia(556);
    else if (Col(56) < 0 && Col(46) == 0)
      Envia(557);
  }

  // The partner of the player of the second move.
  void CuartaJugada() {
    Envia(573);
    if (Col(7) != 0) {
      if (Col(70) > 0) Envia(575);
      if (Col(72) > 0) Envia(576);
      if (Col(74) > 0) Envia(577);
    } else {
      if (Col(85) > 0) Envia(585);
      if (Col(93) > 0) Envia(593);
      if (Col(94) > 0) Envia(594);
    }
    if (Col(76) > 0) Envia(578);
    const Jugada* segunda = RegistroJugada(juego_.partida, 2);
    if (segunda != nullptr && (*segunda)[6] == ExtremoPase) Envia(597);
  }

  // Names, in order, the other options whose cell in the column has the sign.
  void ComentaOtrasOpciones(int columna, int16_t codigo, int signo) {
    // n counts only the matches within this call. Example: with three options, option 2 chosen and
    // column 190 negative in rows 1 and 3, it sends 691 with (1,1) and then 691 with (3,2).
    int16_t n = 0;
    for (int i = 1; i <= filas_; ++i) {
      if (i == elegida_) continue;
      const int16_t v = ColumnaDe(i, columna);
      if ((signo < 0 && v < 0) || (signo > 0 && v > 0)) Envia(codigo, static_cast<int16_t>(i), ++n);
    }
  }

  // From the fifth move on.
  void General() {
    const bool a = Alguna(10, [](int v) { return v == 1; });
    const bool b = Alguna(135, [](int v) { return v < 0; });
    const bool c = Alguna(142, [](int v) { return v < 0; });
    const bool e = Alguna(128, [](int v) { return v < 0; });
    const bool f = Alguna(125, [](int v) { return v < 0; });
    const int16_t largo = Col(10);
    // g holds only when the chosen option's column 10 is strictly greater than every other
    // option's. A chosen 3 against 2 and 1 gives true; a tie at 3 gives false.
    const bool g = !Alguna(10, [largo](int v) { return v >= largo; }, true);
    NotaFinal = false;

    if (Col(187) > 0) {
      Envia(687);
    } else if (Col(204) != 0 || Col(214) != 0) {
      NotaFinal = true;
      Envia(693);
    } else if (Col(231) != 0) {
      if (Col(233) == 1)
        Envia(683);
      else if (Col(231) == turno_)
        Envia(684);
      else
        Envia(685);
    } else {
      ComentaOtrasOpciones(190, 691, -1);
      ComentaOtrasOpciones(180, 691, -1);
      ComentaOtrasOpciones(183, 691, -1);
      ComentaOtrasOpciones(110, 691, -1);
      ComentaOtrasOpciones(180, 692, 1);
      if (Col(190) != 0 || Col(180) != 0 || Col(183) != 0 || Col(110) != 0) {
        Envia(690);
      } else {
        if (!PrimerGrupo()) {
          NotaFinal = true;
          SegundoGrupo(a, b, c, g);
          Ahorca();
        }
        // Recurso runs only on this path, and only if the count reset in Escribe is still 0
        // afterwards.
        if (juego_.analisis.NumConclusiones == 0) Recurso(e, f);
      }
    }
    // 699 closes the section only if NotaFinal is still set at this point. The 693 branch sets it,
    // as does the path into SegundoGrupo and the start of Recurso. Codes 696, 660, 605, 607, 608,
    // 609, 612 and 629 clear it again.
    if (NotaFinal) Envia(699);
  }

  // The decisive reasons; true when one was sent.
  bool PrimerGrupo() {
    const auto& con = juego_.con;
    if (Col(232) != 0) {
      if (Col(233) == 1)
        Envia(678);
      else if (Col(232) == turno_)
        Envia(679);
      else
        Envia(680);
    } else if (Col(218) == Companero() && (Col(219) == 1 || Col(219) == 2)) {
      Envia(614);
    } else if (Col(218) == Companero() && Col(219) == 4) {
      Envia(615);
    } else if (Col(113) > 0) {
      Envia(613);
    } else if (Col(106) > 0) {
      Envia(616);
    } else if (Col(118) > 0) {
      Envia(618);
    } else if (Col(121) != 0) {
      Envia(621);
    } else if (Col(120) != 0) {
      Envia(620);
    } else if (MotivoEs({1, 2, 3, 7})) {
      NotaFinal = false;
      Envia(696);
    } else if (Col(102) > 0) {
      Envia(649);
    } else if (Col(150) > 0) {
      Envia(650);
    } else if (Col(123) > 0) {
      Envia(623);
    } else if ((Col(126) > 0 && Col(212) == con.JugadorSiguiente) || Col(125) > 0) {
      Envia(625);
    } else if (Col(128) > 0 && Alguna(128, [](int v) { return v <= 0; })) {
      Envia(628);
    } else if (Col(133) > 0) {
      Envia(633);
    } else if (Col(135) > 0) {
      Envia(635);
    } else if (Col(140) > 0) {
      Envia(640);
    } else {
      return false;
    }
    return true;
  }

  // When no reason decides: the suit, double or void that tips the choice.
  void SegundoGrupo(bool a, bool b, bool c, bool g) {
    // If every branch fails, the function returns before SueltaDoble. Any code sent here is
    // followed by the check for a loose double.
    if (Col(157) > 0) {
      Envia(657);
    } else if (Col(170) > 0) {
      Envia(670);
    } else if (Col(156) > 0) {
      Envia(656);
    } else if (MotivoEs({9})) {
      NotaFinal = false;
      Envia(696);
    } else if (Col(234) != 0) {
      NotaFinal = false;
      Envia(660);
    } else if (Col(10) > 3) {
      Envia(601);
    } else if (Col(9) != 0) {
      Envia(606);
    } else if (Col(7) > 3) {
      // The other option's row is read only when there are just two.
      if (juego_.con.NumOpciones == 2 && ColumnaDe(3 - elegida_, 145) == -400)
        Envia(602);
      else
        Envia(603);
    } else if (Col(135) >= 0 && b && Col(10) > 1 && a) {
      NotaFinal = false;
      Envia(605);
    } else if (Col(135) >= 0 && b) {
      NotaFinal = false;
      Envia(607);
    } else if (Col(10) > 1 && a) {
      NotaFinal = false;
      Envia(608);
    } else if (g) {
      NotaFinal = false;
      Envia(609);
    } else if (Col(3) > 0) {
      Envia(610);
    } else if (Col(175) < 0) {
      Envia(675);
    } else if (Col(142) >= 0 && c) {
      NotaFinal = false;
      Envia(612);
    } else {
      return;
    }
    SueltaDoble();
  }

  // A double played for its suit is also one awkward tile less: said after
  // the sentences on the suit it opens, when the double is high or its suit
  // is already well out.
  void SueltaDoble() {
    // SueltaDoble acts only after 601 or 606, and only when column 7 exceeds 3. A face-up pip of 4
    // or more counts as awkward outright. A lower pip counts only when more than two of it are
    // already on the table, e.g. pip 2 with PaloEnMesa[2] at 3.
    const bool porSuPalo = ultimoEnviado_ == 601 || ultimoEnviado_ == 606;
    const int16_t cara = juego_.con.PaloDeCara;
    const bool incomoda = cara >= 4 || (cara >= 0 && cara <= 6 && juego_.con.PaloEnMesa[static_cast<std::size_t>(cara)] > 2);
    if (porSuPalo && Col(7) > 3 && incomoda) Envia(611);
  }

  // A rival's double hanged, or the suit the partner declined covered.
  void Ahorca() {
    const auto& p = juego_.partida;
    if (Col(146) > 0) {
      Envia(648);
      return;
    }
    const Jugada* segunda = RegistroJugada(p, 2);
    const Jugada* tercera = RegistroJugada(p, 3);
    // Code 645 needs move 5 and both earlier records. It also needs a nonzero field 34 in the
    // third move's record and a covered pip equal to field 5 of the second.
    if (p.NumJugada == 5 && segunda != nullptr && tercera != nullptr && (*tercera)[34] != 0 &&
        juego_.con.PaloTapado == (*segunda)[5])
      Envia(645);
  }

  // Nothing at all was said.
  void Recurso(bool e, bool f) {
    NotaFinal = true;
    // h is true when no option has column 0 at 0 or above, which also holds when there are no
    // rows. Code 697 needs h and a move number above 12.
    const bool h = !Alguna(0, [](int v) { return v >= 0; });
    if (juego_.con.MotivoCalculo != 0) {
      NotaFinal = false;
      Envia(696);
    } else if (Col(128) >= 0 && e) {
      NotaFinal = false;
      Envia(629);
    } else if (Col(125) == 0 && f) {
      Envia(626);
    } else if (juego_.partida.NumJugada > 12 && h) {
      Envia(697);
    } else {
      Envia(698);
    }
  }
};

}  // namespace

// A fresh Conclusiones is built for each call, so NotaFinal and the last code sent never carry
// over to the next analysis.
void EligeConclusiones(Juego& juego) { Conclusiones(juego).Escribe(); }

}  // namespace quirvano
