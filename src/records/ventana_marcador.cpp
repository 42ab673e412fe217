/*
 * Shows the scoreboard over the table window. In pairs mode (ModoJuego 1) it draws a notebook page
 * on Pic_Puntos; otherwise it shows a printed report on Pic_Papel, which slides up out of a slot
 * in Pic_Informe the first time that frame is painted. The button strip Pic_BotAdeAtr pages
 * through hands via pag_: MueveTira reads which button is under the pointer and whether it is
 * enabled, PulsaTira turns the page, and ImpriPag redraws for the current mode. The history button
 * opens the history window on top of this one.
 */
#include "records/ventana_marcador.h"

#include <QEvent>
#include <QTimer>
#include <string>

#include "engine/final_mano.h"
#include "engine/pausa.h"
#include "engine/sonidos_cursores.h"
#include "platform/panel_imagen.h"
#include "records/dibujos_registros.h"
#include "records/ventana_historico.h"
#include "toolkit/controles.h"
#include "toolkit/cursores.h"
#include "toolkit/fuentes.h"
#include "toolkit/hojas.h"
#include "toolkit/mensajes.h"
#include "toolkit/sonidos.h"

namespace quirvano {

namespace {

constexpr int AnchoParejas = 332, AnchoIndividual = 483, AltoVentana = 513;
constexpr int AltoPagina = 385;
constexpr int AnchoPapel = 440, AltoPapel = 380;
constexpr int16_t AyudaMarcador = 2181;
constexpr uint32_t Gris = 0x808080, GrisControl = 0xC0C0C0, GrisClaro = 0xEAEAEA,
                   Negro = 0x000000, Blanco = 0xFFFFFF;

QFont FuentePagina() {
  QFont fuente = FuentePixeles(QStringLiteral("Arial"), 9);
  fuente.setItalic(true);
  return fuente;
}

}  // namespace

VentanaMarcador::VentanaMarcador(Juego& juego, QWidget* mesa)
    : QDialog(mesa, Qt::Dialog | Qt::FramelessWindowHint),
      Pic_Puntos(new PanelImagen(this)),
      Pic_Informe(new PanelImagen(this)),
      Pic_Papel(new PanelImagen(Pic_Informe)),
      Pic_BotAdeAtr(new PanelImagen(this)),
      Pic_BotAyuda(CreaBotonRegistro(juego, this, "Pic_BotAyuda", 294,
                                     QStringLiteral("Ayuda sobre Marcador"))),
      Pic_BotHistorico(CreaBotonRegistro(juego, this, "Pic_BotHistorico", 245,
                                         QStringLiteral("Histórico de partidas jugadas"))),
      Pic_BotSalir(CreaBotonRegistro(juego, this, "Pic_BotSalir", 343,
                                     QStringLiteral("Salir del Marcador"))),
      juego_(juego),
      mesa_(mesa) {
  setModal(true);
  // The mode fixes the window width and which of the two drawings ImpriPag makes, both here and on
  // every page turn.
  const bool parejas = juego_.cfg.ModoJuego == 1;
  const int ancho = parejas ? AnchoParejas : AnchoIndividual;
  setFixedSize(ancho, AltoVentana);
  CentraEnPantalla(*this);
  auto* fondo = new PanelImagen(this);
  fondo->setGeometry(0, 0, ancho, AltoVentana);
  fondo->ColorFondo(ColorBgr(ColorBaseControl));
  fondo->lower();
  DibujaBordeVentana(*fondo);

  Pic_Puntos->setObjectName(QStringLiteral("Pic_Puntos"));
  Pic_Informe->setObjectName(QStringLiteral("Pic_Informe"));
  Pic_Papel->setObjectName(QStringLiteral("Pic_Papel"));
  Pic_BotAdeAtr->setObjectName(QStringLiteral("Pic_BotAdeAtr"));
  Pic_Puntos->hide();
  Pic_Informe->hide();
  // The filter lets the first paint of the report frame start the paper's rise.
  Pic_Informe->installEventFilter(this);

  // pag_ must be set up before ImpriPag, which draws from it.
  pag_ = IniciaPaginacion(juego_);
  SumaTantos(juego_);
  ImpriPag();

  Pic_BotAdeAtr->setGeometry(ancho / 2 - 53, AltoVentana - 112, 113, 26);
  Pic_BotAdeAtr->Copia(0, 0, 113, 26, Hojas().BmpContr, 0, 94);
  Pic_BotAyuda->move(14, AltoVentana - 60);
  Pic_BotHistorico->move(ancho / 2 - 24, AltoVentana - 60);
  Pic_BotSalir->move(ancho - 62, AltoVentana - 60);
  CambiaCursor(juego_, mesa_, CursorNormal);

  connect(Pic_BotAdeAtr, &PanelImagen::Movido, this,
          [this](int x, int y, Qt::MouseButtons, Qt::KeyboardModifiers) { MueveTira(x, y); });
  connect(Pic_BotAdeAtr, &PanelImagen::Pulsado, this,
          [this](int x, int y, Qt::MouseButton, Qt::KeyboardModifiers) { PulsaTira(x, y); });
  connect(Pic_BotAyuda, &PanelImagen::Pulsado, this, [this] {
    ReproduceSonido(juego_, 0, SonidoBoton);
    MuestraAyuda(juego_, mesa_, AyudaMarcador);
  });
  connect(Pic_BotHistorico, &PanelImagen::Pulsado, this, [this] { PulsaHistorico(); });
  connect(Pic_BotSalir, &PanelImagen::Pulsado, this, [this] {
    ReproduceSonido(juego_, 0, SonidoBoton);
    accept();
  });
}

void VentanaMarcador::ImpriPag() {
  FijaUltimaManoPagina(pag_);
  if (juego_.cfg.ModoJuego == 1)
    DibujaPaginaParejas();
  else
    DibujaInformeIndividual();
}

void VentanaMarcador::DibujaPaginaParejas() {
  PanelImagen& pagina = *Pic_Puntos;
  pagina.setGeometry(20, 10, 290, AltoPagina);
  pagina.show();
  pagina.ColorFondo(ColorBgr(ColorBaseControl));
  const QImage& dibujo = PaginaCuaderno();
  pagina.Copia(0, 0, dibujo.width(), dibujo.height(), dibujo, 0, 0);
  // Ruled rows down to the page's lower edge.
  pagina.Copia(0, 353, 290, 24, dibujo, 0, 83);
  // Row y = 83 of the drawing is one ruled row; it is repeated at y = 98, 113, … 353, eighteen
  // times. The copy just above first extends the row down to 377.
  for (int y = 98; y <= 353; y += 15) pagina.Copia(0, y, 290, 15, dibujo, 0, 83);

  // The target in the page's own digits, the word "puntos" right after it.
  const std::string objetivo = std::to_string(juego_.cfg.TantosPartida);
  const int digitos = std::min<int>(static_cast<int>(objetivo.size()), 3);
  for (int k = 0; k < digitos; ++k) {
    const int d = objetivo[static_cast<std::size_t>(k)] - '0';
    // Digit glyphs are 14 pixels wide, side by side in CifrasCuaderno. For a target of 25, glyphs
    // are taken from x = 28 and x = 70 and placed at x = 146 and x = 161.
    pagina.Copia(146 + 15 * k, 38, 14, 14, CifrasCuaderno(), 14 * d, 0);
  }
  const int n = 3 - digitos;
  if (n > 0) {
    const QImage copia = pagina.Lienzo().copy();
    // With two digits, n = 1: the 90-pixel block at x = 191 that holds the word moves left by 15
    // to x = 176, closing the empty digit place. The block is read from a snapshot taken before
    // the move.
    pagina.Copia(191 - 15 * n, 38, 90, 21, copia, 191, 38);
  }
  PintaTrazos(pagina, ComponePaginaParejas(juego_, pag_), FuentePagina());
  pagina.update();
}

void VentanaMarcador::DibujaInformeIndividual() {
  Pic_Informe->setGeometry(17, 3, 451, 384);
  Pic_Informe->show();
  Pic_Informe->ColorFondo(ColorBgr(ColorBaseControl));
  Pic_Papel->resize(AnchoPapel, AltoPapel);
  // Until it rises, the paper waits below the frame's visible area.
  if (!papelSubido_) Pic_Papel->move(5, 380);
  Pic_Papel->ColorFondo(ColorBgr(Blanco));
  PanelImagen& papel = *Pic_Papel;
  PintaTrazosEnCeldas(papel, ComponeInformeIndividual(juego_, pag_), FuenteInforme(9));
  // Continuous-paper marks: the feed holes and the tear lines.
  for (int k = 1; k <= 20; ++k) {
    // Twenty feed holes per side, at y = 10, 29, … 371. Each is a disc of radius 3, filled one
    // pixel at a time.
    const int y = 10 + 19 * (k - 1);
    for (int x : {7, 432}) {
      for (int dy = -3; dy <= 3; ++dy)
        for (int dx = -3; dx <= 3; ++dx)
          if (dx * dx + dy * dy <= 9) papel.RectanguloLleno(x + dx, y + dy, 1, 1, ColorBgr(GrisControl));
    }
  }
  for (int x : {15, 424})
    for (int y = 0; y < AltoPapel; y += 2) papel.RectanguloLleno(x, y, 1, 1, ColorBgr(Gris));
  papel.update();

  // The slot the paper comes out of.
  PanelImagen& marco = *Pic_Informe;
  marco.RectanguloLleno(0, 374, 450, 11, ColorBgr(Negro));
  marco.RectanguloLleno(5, 380, 440, 5, ColorBgr(GrisClaro));
  marco.Linea(449, 374, 449, 385, ColorBgr(Blanco));
  marco.Linea(0, 384, 449, 384, ColorBgr(Blanco));
  marco.update();
}

bool VentanaMarcador::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == Pic_Informe && evento->type() == QEvent::Paint && !subidaPedida_ &&
      juego_.cfg.ModoJuego != 1) {
    subidaPedida_ = true;
    // A zero timer runs the rise from the event loop once this paint has finished, not inside it.
    // subidaPedida_ makes the request happen only once.
    QTimer::singleShot(0, this, [this] { SubePapel(); });
  }
  return QDialog::eventFilter(objeto, evento);
}

void VentanaMarcador::SubePapel() {
  if (papelSubido_) return;
  papelSubido_ = true;
  Pic_Papel->move(5, 380);
  // repaint draws at once, so the paper is seen in its low position before the loop starts moving
  // it.
  repaint();
  // Steps of 3 pixels for i = 0, 3, … 378 give 127 moves; the last one leaves the paper at y = 2.
  // The pause start is restamped on every step.
  for (int i = 0; i <= 380; i += 3) {
    juego_.partida.InicioPausa = static_cast<int32_t>(juego_.reloj->Milisegundos());
    Pic_Papel->move(5, 380 - i);
    Pic_Informe->repaint();
    HacePausa(juego_, 1);
  }
}

void VentanaMarcador::MueveTira(int x, int y) {
  pag_.BotonPagina = BotonPaginaEn(x, y);
  // Clearing first makes a pointer over no button end with the default pointer and an empty tip.
  pag_.CursorPaginasNuevo = 0;
  std::string consejo;
  if (pag_.BotonPagina != 0) {
    const bool habilitado = BotonPaginaHabilitado(pag_, pag_.BotonPagina);
    pag_.CursorPaginasNuevo = habilitado ? CursorMano : CursorProhibido;
    if (habilitado) consejo = ConsejoBotonPagina(pag_.BotonPagina);
  }
  if (pag_.CursorPaginasNuevo != pag_.CursorPaginas) {
    CambiaCursor(juego_, Pic_BotAdeAtr, pag_.CursorPaginasNuevo);
    pag_.CursorPaginas = pag_.CursorPaginasNuevo;
  }
  const QString texto = QString::fromStdString(consejo);
  // A disabled button or empty space gets an empty tip, which clears any earlier one; the tip is
  // set only when its text changes.
  if (Pic_BotAdeAtr->toolTip() != texto) Pic_BotAdeAtr->setToolTip(texto);
}

void VentanaMarcador::PulsaTira(int x, int y) {
  // The state is taken again at the press: a press without a movement
  // before it must not page past the first or the last page.
  MueveTira(x, y);
  if (pag_.CursorPaginas != CursorMano) return;
  const int boton = pag_.BotonPagina;
  ReproduceSonido(juego_, 0, SonidoPulsar);
  PanelImagen& tira = *Pic_BotAdeAtr;
  tira.Copia(0, 0, 113, 26, Hojas().BmpContr, 0, 94);
  // Each button is 29 pixels further along the strip; button 2 gives bx = 30. The pressed image is
  // taken from row 121 and the raised one from row 95, one row below the strip's own row 94,
  // because the button is drawn at y = 1.
  const int bx = 29 * boton - 28;
  tira.Copia(bx, 1, 24, 24, Hojas().BmpContr, bx, 121);
  tira.Refresca();
  HacePausa(juego_, 180);
  PasaPagina(pag_, boton);
  ImpriPag();
  tira.Copia(bx, 1, 24, 24, Hojas().BmpContr, bx, 95);
  tira.Refresca();
  ReproduceSonido(juego_, 0, SonidoPulsar);
  // Recomputed after the turn, because the new page can disable the button still under the
  // pointer.
  MueveTira(x, y);
}

void VentanaMarcador::PulsaHistorico() {
  // The hourglass pointer set on the table stays until the history window's constructor restores
  // the normal pointer.
  CambiaCursor(juego_, mesa_, CursorReloj);
  ReproduceSonido(juego_, 0, SonidoBoton);
  AbreHistorico(juego_, mesa_);
}

void AbreMarcador(Juego& juego, QWidget* mesa) {
  VentanaMarcador ventana(juego, mesa);
  ventana.exec();
}

}  // namespace quirvano
