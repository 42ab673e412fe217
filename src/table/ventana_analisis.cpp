/*
 * Runs the analysis window inside the table. The constructor connects the title buttons, section
 * buttons, edge handles and the window's own mouse signals to member handlers, and watches pointer
 * moves over the text box. Coloca moves and sizes the window; only when the size changes does it
 * re-place the four edge handles and call Dispone, which redraws the title band and lays out the
 * controls. Expande and Minimiza animate between the full rectangle kept in the settings and the
 * minimised one in the display state, with AnimandoAnalisis set meanwhile. A drag runs
 * PulsaVentana, MueveVentana and SueltaVentana in that order, and a resize runs PulsaAsa, MueveAsa
 * and then SueltaAsa or an early stop; both write the final rectangle back.
 */
#include "table/ventana_analisis.h"

#include <QEvent>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <algorithm>
#include <cstdlib>

#include "engine/sonidos_cursores.h"
#include "table/situa_analisis.h"
#include "table/ventana_mesa.h"
#include "toolkit/cursores.h"
#include "toolkit/fuentes.h"
#include "toolkit/pulsador.h"

namespace quirvano {

namespace {

// Colours of the title band, as 0xBBGGRR.
constexpr uint32_t ColorTituloAnalisis = 0x800000;
constexpr uint32_t ColorLetraAnalisis = 0xFFFFFF;

// The title band, inside the window: (4, 4) to (W - 9, 22).
constexpr int MargenTitulo = 4;
constexpr int FondoTitulo = 22;
// Width of a section button, and the room the three need with no gaps.
constexpr int AnchoPulsador = 88;
// Three buttons of 88 with no gaps between them.
constexpr int AnchoPulsadores = 264;
// The window keeps this much of itself left of the bar and on the table on
// the left, and its title band below the top and above the bottom.
constexpr int VisibleJuntoBotonera = 80;
constexpr int VisibleIzquierda = 90;
constexpr int VisibleAbajo = 28;
// Steps of the animation: one per ten pixels of the longer way.
constexpr int PixelesPorPaso = 10;

// The position in the text box of an offset into the tutor's text. The box
// shows each CR LF as one line break, so every break before the offset
// counts one place less there; an offset inside a break stands before it,
// and one beyond the text stops at its end.
int PosicionEnTextoMostrado(const QString& original, long long posicion) {
  int mostrada = 0;
  long long caracteres = 0;
  const int n = static_cast<int>(original.size());
  // The offset counts characters, with a surrogate pair as one, while the result counts UTF-16
  // units as the box's positions do. Example: "ab\r\ncd" at offset 4 gives 3: 'a' 1, 'b' 2, '\r'
  // adds nothing, '\n' 3. Place 3 of "ab\ncd" is 'c', as offset 4 is in the original.
  for (int i = 0; i < n && caracteres < posicion; ++caracteres) {
    const QChar c = original.at(i);
    const int unidades = c.isHighSurrogate() && i + 1 < n && original.at(i + 1).isLowSurrogate() ? 2 : 1;
    // Only a CR followed by LF is dropped, matching TextoMostrado; a lone CR still counts.
    const bool partidaDeSalto = c == u'\r' && i + 1 < n && original.at(i + 1) == u'\n';
    if (!partidaDeSalto) mostrada += unidades;
    i += unidades;
  }
  return mostrada;
}

QString TextoMostrado(const QString& original) {
  QString texto = original;
  texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return texto;
}

}  // namespace

VentanaAnalisis::VentanaAnalisis(VentanaMesa& mesa)
    : QObject(&mesa), mesa_(mesa), juego_(mesa.juego()) {
  // Connects a control's click to a handler that takes no arguments, dropping the point, button
  // and modifiers.
  auto pulsacion = [this](PanelImagen* control, void (VentanaAnalisis::*accion)()) {
    QObject::connect(control, &PanelImagen::Pulsado, this,
                     [this, accion](int, int, Qt::MouseButton, Qt::KeyboardModifiers) { (this->*accion)(); });
  };
  pulsacion(mesa.Pic_AnaBotCerrar, &VentanaAnalisis::Cierra);
  pulsacion(mesa.Pic_AnaBotMini, &VentanaAnalisis::Minimiza);
  pulsacion(mesa.Pic_AnaBotMaxi, &VentanaAnalisis::Expande);
  pulsacion(mesa.Pic_AnaBotSitu, &VentanaAnalisis::Situa);
  for (int16_t i = 51; i <= 53; ++i)
    QObject::connect(mesa.Pic_Pulsador(i), &PanelImagen::Pulsado, this,
                     [this, i](int, int, Qt::MouseButton, Qt::KeyboardModifiers) { PulsaSeccion(i); });

  PanelImagen* ventana = mesa.Pic_Analisis;
  QObject::connect(ventana, &PanelImagen::Movido, this,
                   [this](int x, int y, Qt::MouseButtons, Qt::KeyboardModifiers) { MueveVentana(x, y); });
  QObject::connect(ventana, &PanelImagen::Pulsado, this,
                   [this](int x, int y, Qt::MouseButton boton, Qt::KeyboardModifiers) {
                     PulsaVentana(x, y, boton);
                   });
  QObject::connect(ventana, &PanelImagen::Soltado, this,
                   [this](int, int, Qt::MouseButton boton, Qt::KeyboardModifiers) { SueltaVentana(boton); });

  // Handles are indexed 1 to 4; element 0 of Pic_TamaAna is not used.
  for (int asa = 1; asa <= 4; ++asa) {
    PanelImagen* borde = mesa.Pic_TamaAna[static_cast<std::size_t>(asa)];
    QObject::connect(borde, &PanelImagen::Pulsado, this,
                     [this, asa](int, int, Qt::MouseButton, Qt::KeyboardModifiers) { PulsaAsa(asa); });
    QObject::connect(borde, &PanelImagen::Movido, this,
                     [this, asa](int x, int y, Qt::MouseButtons, Qt::KeyboardModifiers) {
                       MueveAsa(asa, x, y);
                     });
    QObject::connect(borde, &PanelImagen::Soltado, this,
                     [this](int, int, Qt::MouseButton, Qt::KeyboardModifiers) { SueltaAsa(); });
    // The window opens at full size, where its edges resize it.
    borde->setCursor(asa == 1 || asa == 3 ? Qt::SizeVerCursor : Qt::SizeHorCursor);
  }

  // Tracking lets moves with no button held reach eventFilter, which gives the window its arrow
  // pointer back.
  mesa.Tex_Ana->viewport()->setMouseTracking(true);
  mesa.Tex_Ana->viewport()->installEventFilter(this);
}

void VentanaAnalisis::Coloca(int x, int y, int ancho, int alto) {
  PanelImagen& ventana = *mesa_.Pic_Analisis;
  const QSize antes = ventana.size();
  ColocaPanel(ventana, x, y, ancho, alto);
  // With the size unchanged only the position changes and nothing is laid out again, so callers
  // that also change state call Dispone themselves.
  if (antes == QSize(ancho, alto)) return;
  // A smaller window would keep the cut end of its old title band.
  ventana.Limpia();
  // The edge handles are the window's border: they follow its sides.
  auto& asas = mesa_.Pic_TamaAna;
  // For 320 x 240: top (0,0,319,3), right (317,1,3,238), bottom (2,237,318,3), left (0,0,3,238).
  ColocaPanel(*asas[1], 0, 0, ancho - 1, 3);
  ColocaPanel(*asas[2], ancho - 3, 1, 3, alto - 2);
  ColocaPanel(*asas[3], 2, alto - 3, ancho - 2, 3);
  ColocaPanel(*asas[4], 0, 0, 3, alto - 2);
  for (int i = 1; i <= 4; ++i) asas[static_cast<std::size_t>(i)]->Limpia();
  Dispone();
}

void VentanaAnalisis::Dispone() {
  PanelImagen& ventana = *mesa_.Pic_Analisis;
  const int w = ventana.width();
  const int h = ventana.height();

  // The controls stay put while the window grows or shrinks step by step.
  if (!AnimandoAnalisis) {
    mesa_.Pic_AnaBotCerrar->move(w - 25, 6);
    mesa_.Pic_AnaBotMini->move(w - 46, 6);
    mesa_.Pic_AnaBotMaxi->move(w - 46, 6);
    mesa_.Pic_AnaBotSitu->move(w - 67, 6);
    // Only shown here, never hidden; Minimiza hides it.
    if (!Minimizada() && juego_.cfg.PosicionAnalisis == 1) mesa_.Pic_AnaBotSitu->show();
    // Equal gaps between the buttons and at both ends.
    const int hueco = std::max(1, (w - AnchoPulsadores) / 4);
    for (int i = 0; i < 3; ++i)
      mesa_.Pic_Pulsador(51 + i)->move((i + 1) * hueco + i * AnchoPulsador, h - 28);
  }

  // The band runs from x 4 to w - 9 inclusive, w - 12 pixels wide; for w = 320 it is 308 by 19
  // (rows 4 to 22).
  const int anchoTitulo = (w - 9) - MargenTitulo + 1;
  if (anchoTitulo > 0)
    ventana.RectanguloLleno(MargenTitulo, MargenTitulo, anchoTitulo, FondoTitulo - MargenTitulo + 1,
                            ColorBgr(ColorTituloAnalisis));
  ventana.EscribeTexto(10, 8, QStringLiteral("Análisis"), FuentePixeles(QStringLiteral("Arial"), 8.25, true),
                       ColorBgr(ColorLetraAnalisis));
  // The text sits below the title band and leaves 30 pixels at the bottom for the section buttons,
  // which stand at h - 28 and are 23 high.
  if (w - 8 > 0 && h - 58 > 0) mesa_.Tex_Ana->setGeometry(4, 28, w - 8, h - 58);
  ventana.update();
}

// Expande shows this button only after its animation and Minimiza hides it first, so both count as
// not expanded while they run.
bool VentanaAnalisis::Expandida() const { return !mesa_.Pic_AnaBotMini->isHidden(); }

// A window whose left equals the minimised left counts as minimised whatever its size.
bool VentanaAnalisis::Minimizada() const { return mesa_.Pic_Analisis->x() == juego_.disp.AnalisisMinX; }

void VentanaAnalisis::ColocaGuardada() {
  if (Minimizada()) return;
  const auto& c = juego_.cfg;
  Coloca(c.AnaIzq, c.AnaArriba, c.AnaAncho, c.AnaAlto);
}

void VentanaAnalisis::MuestraTexto(const std::string& texto) {
  // The text is kept with its CR LF pairs so that offsets such as InicioOpciones still index it.
  textoOriginal_ = QString::fromStdString(texto);
  mesa_.Tex_Ana->setPlainText(TextoMostrado(textoOriginal_));
}

void VentanaAnalisis::Cierra() {
  // Off until the option is switched on again in the settings.
  juego_.cfg.MostrarAnalisis = Falso;
  mesa_.Pic_Analisis->hide();
}

void VentanaAnalisis::Expande() {
  auto& c = juego_.cfg;
  const auto& d = juego_.disp;
  // Set before the steps so that Dispone leaves the controls where they are.
  AnimandoAnalisis = true;
  mesa_.Pic_AnaBotMaxi->hide();
  mesa_.Tex_Ana->show();
  for (int i = 51; i <= 53; ++i) mesa_.Pic_Pulsador(i)->show();
  // From (100, 50) to a minimised place at (10, 500): max(90, 450) / 10 = 45 steps. Under 10
  // pixels gives 0 steps, and the window simply jumps.
  const int pasos = std::max(std::abs(c.AnaIzq - d.AnalisisMinX), std::abs(c.AnaArriba - d.AnalisisMinY)) /
                    PixelesPorPaso;
  Anima(pasos, c.AnaIzq, c.AnaArriba, c.AnaAncho, c.AnaAlto);
  // Lands on the exact rectangle even when there are no steps.
  Coloca(c.AnaIzq, c.AnaArriba, c.AnaAncho, c.AnaAlto);
  mesa_.Pic_AnaBotMini->show();
  if (c.PosicionAnalisis == 1) mesa_.Pic_AnaBotSitu->show();
  AnimandoAnalisis = false;
  auto& asas = mesa_.Pic_TamaAna;
  for (int i = 1; i <= 4; ++i)
    asas[static_cast<std::size_t>(i)]->setCursor(i == 1 || i == 3 ? Qt::SizeVerCursor : Qt::SizeHorCursor);
  // Called after the flag is cleared, so the controls move into place for the final size; the
  // Dispone calls during the animation skipped them.
  Dispone();
}

void VentanaAnalisis::Minimiza() {
  auto& c = juego_.cfg;
  const auto& d = juego_.disp;
  PanelImagen& ventana = *mesa_.Pic_Analisis;
  AnimandoAnalisis = true;
  mesa_.Pic_AnaBotMini->hide();
  mesa_.Pic_AnaBotSitu->hide();
  for (int i = 51; i <= 53; ++i) mesa_.Pic_Pulsador(i)->hide();
  // Stores only the position it leaves, so Expande returns there; the stored size stays as it was.
  c.AnaIzq = static_cast<int16_t>(ventana.x());
  c.AnaArriba = static_cast<int16_t>(ventana.y());
  const int pasos =
      std::max(std::abs(d.AnalisisMinX - ventana.x()), std::abs(d.AnalisisMinY - ventana.y())) / PixelesPorPaso;
  Anima(pasos, d.AnalisisMinX, d.AnalisisMinY, d.AnchoAnalisisMin, d.AltoAnalisisMin);
  Coloca(d.AnalisisMinX, d.AnalisisMinY, d.AnchoAnalisisMin, d.AltoAnalisisMin);
  mesa_.Tex_Ana->hide();
  AnimandoAnalisis = false;
  mesa_.Pic_AnaBotMaxi->show();
  // While minimised, the handles show the arrow and PulsaAsa ignores them, because Expandida is
  // false.
  for (int i = 1; i <= 4; ++i) mesa_.Pic_TamaAna[static_cast<std::size_t>(i)]->setCursor(Qt::ArrowCursor);
  Dispone();
}

void VentanaAnalisis::Situa() {
  SituaAnalisis(juego_);
  const auto& c = juego_.cfg;
  // Takes whatever rectangle the settings hold once SituaAnalisis has run.
  Coloca(c.AnaIzq, c.AnaArriba, c.AnaAncho, c.AnaAlto);
}

void VentanaAnalisis::Anima(int pasos, int x, int y, int ancho, int alto) {
  PanelImagen& ventana = *mesa_.Pic_Analisis;
  for (int k = pasos; k >= 1; --k) {
    const QRect r = ventana.geometry();
    // Each step covers an equal share of what is left (truncated), so the
    // last one lands on the target.
    const int dx = (x - r.x()) / k, dy = (y - r.y()) / k;
    const int dw = (r.width() - ancho) / k, dh = (r.height() - alto) / k;
    Coloca(r.x() + dx, r.y() + dy, r.width() - dw, r.height() - dh);
    Dispone();
    // The loop never returns to the event loop, so each step is painted at once.
    mesa_.repaint();
  }
}

void VentanaAnalisis::PulsaSeccion(int16_t indice) {
  PanelImagen* boton = mesa_.Pic_Pulsador(indice);
  // Pic_Pulsador also returns button 54, the random deal, which this check rejects.
  if (indice < 51 || indice > 53 || boton == nullptr) return;
  DibujaPulsador(juego_, *boton, indice, true, true);
  const auto& a = juego_.analisis;
  QPlainTextEdit& texto = *mesa_.Tex_Ana;
  if (indice == 51) {
    // History jumps to offset 1 without first going to the end.
    LlevaCursorA(1);
  } else {
    // From the end the box scrolls up just enough: the heading shows near the top.
    QTextCursor cursor = texto.textCursor();
    cursor.movePosition(QTextCursor::End);
    texto.setTextCursor(cursor);
    texto.ensureCursorVisible();
    LlevaCursorA(indice == 52 ? a.InicioOpciones : a.InicioConclusiones);
  }
  DibujaPulsador(juego_, *boton, indice, false, true);
}

void VentanaAnalisis::LlevaCursorA(long long posicion) {
  QPlainTextEdit& texto = *mesa_.Tex_Ana;
  // characterCount includes the final paragraph separator, so the last position is count - 1;
  // offsets past the text are held there.
  const int fin = std::max(0, texto.document()->characterCount() - 1);
  QTextCursor cursor = texto.textCursor();
  cursor.setPosition(std::min(PosicionEnTextoMostrado(textoOriginal_, posicion), fin));
  texto.setTextCursor(cursor);
  texto.ensureCursorVisible();
}

int VentanaAnalisis::IzquierdaBotonera() const { return mesa_.Pic_Botonera->x(); }

void VentanaAnalisis::MueveVentana(int x, int y) {
  PanelImagen& ventana = *mesa_.Pic_Analisis;
  // Any move over the window body drops a handle press; TerminaRedimension then does nothing, and
  // the settings keep their rectangle.
  RedimensionandoAnalisis = false;
  if (MoviendoAnalisis) {
    // Keeps the grab point under the pointer: with the window at 100, grabbed at 30 and the
    // pointer now at 35, the left becomes 105.
    nuevaIzq_ = ventana.x() + x - AnaAgarreX;
    nuevaArriba_ = ventana.y() + y - AnaAgarreY;
    ventana.move(nuevaIzq_, nuevaArriba_);
    return;
  }
  const bool enTitulo = x >= MargenTitulo && x <= ventana.width() - 9 && y >= MargenTitulo && y <= FondoTitulo;
  if (enTitulo) {
    if (juego_.CursorActual != CursorManoAbierta) CambiaCursor(juego_, &ventana, CursorManoAbierta);
  } else if (ventana.cursor().shape() != Qt::ArrowCursor) {
    CambiaCursor(juego_, &ventana, CursorNormal);
  }
}

void VentanaAnalisis::PulsaVentana(int x, int y, Qt::MouseButton boton) {
  // A drag starts only where MueveVentana put up the open hand, that is, over the title band.
  if (boton != Qt::LeftButton || juego_.CursorActual != CursorManoAbierta) return;
  PanelImagen& ventana = *mesa_.Pic_Analisis;
  AnaAgarreX = static_cast<int16_t>(x);
  AnaAgarreY = static_cast<int16_t>(y);
  // Starts from the present place, so a release without a move leaves the window where it is.
  nuevaIzq_ = ventana.x();
  nuevaArriba_ = ventana.y();
  CambiaCursor(juego_, &ventana, CursorManoCerrada);
  MoviendoAnalisis = true;
}

void VentanaAnalisis::SueltaVentana(Qt::MouseButton boton) {
  if (boton != Qt::LeftButton || !MoviendoAnalisis) return;
  PanelImagen& ventana = *mesa_.Pic_Analisis;
  // With the bar at 700 and the window 320 wide, the left stays between -230 and 620, and the top
  // between 0 and AltoMesa - 28.
  int izq = std::min(nuevaIzq_, IzquierdaBotonera() - VisibleJuntoBotonera);
  izq = std::max(izq, VisibleIzquierda - ventana.width());
  int arriba = std::min(nuevaArriba_, juego_.disp.AltoMesa - VisibleAbajo);
  arriba = std::max(arriba, 0);
  ventana.move(izq, arriba);
  // The full window stores its place in the settings and the minimised one in the display state,
  // where the next Minimiza goes.
  if (Expandida()) {
    juego_.cfg.AnaIzq = static_cast<int16_t>(izq);
    juego_.cfg.AnaArriba = static_cast<int16_t>(arriba);
  } else {
    juego_.disp.AnalisisMinX = static_cast<int16_t>(izq);
    juego_.disp.AnalisisMinY = static_cast<int16_t>(arriba);
  }
  CambiaCursor(juego_, &ventana, CursorManoAbierta);
  MoviendoAnalisis = false;
}

void VentanaAnalisis::PulsaAsa(int /*asa*/) {
  if (Expandida()) RedimensionandoAnalisis = true;
}

void VentanaAnalisis::MueveAsa(int asa, int x, int y) {
  if (!RedimensionandoAnalisis) return;
  const QRect r = mesa_.Pic_Analisis->geometry();
  int izq = r.x(), arriba = r.y(), ancho = r.width(), alto = r.height();
  bool termina = false;
  switch (asa) {
    case 1:
      // Handle coordinates start at the handle's own top, so adding y moves the top edge to the
      // pointer while the bottom stays put.
      if (y != 0) {
        arriba += y;
        alto -= y;
      }
      break;
    case 2:
      if (x != 0) {
        ancho += x;
        // The right edge stops at the button bar.
        if (izq + ancho > IzquierdaBotonera() - 2) {
          ancho = IzquierdaBotonera() - izq;
          termina = true;
        }
      }
      break;
    case 3:
      if (y != 0) alto += y;
      break;
    case 4:
      if (x != 0) {
        izq += x;
        ancho -= x;
      }
      break;
    default:
      return;
  }
  // Hitting either minimum also ends the resize.
  if (ancho < AnchoMinimoAnalisis) {
    ancho = AnchoMinimoAnalisis;
    termina = true;
  }
  if (alto < AltoMinimoAnalisis) {
    alto = AltoMinimoAnalisis;
    termina = true;
  }
  Coloca(izq, arriba, ancho, alto);
  // Ending early makes later moves do nothing until a new press.
  if (termina) TerminaRedimension();
}

void VentanaAnalisis::SueltaAsa() { TerminaRedimension(); }

void VentanaAnalisis::TerminaRedimension() {
  // SueltaAsa after an early end finds the flag already cleared and stores nothing twice.
  if (!RedimensionandoAnalisis) return;
  RedimensionandoAnalisis = false;
  Dispone();
  const QRect r = mesa_.Pic_Analisis->geometry();
  auto& c = juego_.cfg;
  c.AnaIzq = static_cast<int16_t>(r.x());
  c.AnaArriba = static_cast<int16_t>(r.y());
  c.AnaAncho = static_cast<int16_t>(r.width());
  c.AnaAlto = static_cast<int16_t>(r.height());
}

void VentanaAnalisis::MueveTexto() {
  PanelImagen& ventana = *mesa_.Pic_Analisis;
  if (ventana.cursor().shape() != Qt::ArrowCursor) CambiaCursor(juego_, &ventana, CursorNormal);
}

bool VentanaAnalisis::eventFilter(QObject* objeto, QEvent* evento) {
  // Only watches the event; the base result lets the text box handle it as usual.
  if (evento->type() == QEvent::MouseMove && objeto == mesa_.Tex_Ana->viewport()) MueveTexto();
  return QObject::eventFilter(objeto, evento);
}

}  // namespace quirvano
