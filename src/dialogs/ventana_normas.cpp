/*
 * Builds the modal rules dialog. A background panel carries the painted group frames, and on it
 * sit one image panel per selector listed in Grupos and three spin panels, each holding an edit
 * box, for controls 48 to 50. A press on a selector's knob steps the rule that
 * AjusteSelectorNormas points to. A press on a spin's arrows, or leaving its box, commits through
 * PulsaSpin or TexSpinPierdeFoco. Hover handlers switch the cursor to a hand over active parts,
 * and the spin press acts only while that hand shows. The constructor takes copia_ and alAbrir_
 * before anything changes, and Sal hands them to SalidaNormas and GuardaAjustesCambiados.
 */
#include "dialogs/ventana_normas.h"

#include <cmath>

#include "engine/sonidos_cursores.h"
#include "platform/panel_imagen.h"
#include "records/dibujos_registros.h"
#include "state/valores_iniciales.h"
#include "table/analisis_visible.h"
#include "toolkit/controles.h"
#include "toolkit/cursores.h"
#include "toolkit/fuentes.h"
#include "toolkit/mensajes.h"
#include "toolkit/selector.h"
#include "toolkit/sonidos.h"
#include "toolkit/spin.h"

namespace quirvano {

namespace {

// The help and exit buttons are placed 60 pixels above the bottom edge of this fixed size, and the
// exit button 62 pixels from the right edge.
constexpr int Ancho = 705, Alto = 378;
constexpr int16_t AyudaNormas = 2141;
constexpr uint32_t Purpura = 0x800080;

// A framed group on the background: its top-left corner, its height, and up to three selector
// indices stacked inside it.
struct Grupo {
  const char* titulo;
  int x, y, alto;
  std::array<int, 3> selectores;  // 0 ends the list
};

// Three columns at x 22, 249 and 476, each frame 205 wide; the group at y 173 with height 181
// stacks its three selectors at 20, 75 and 130 below its top.
constexpr std::array<Grupo, 5> Grupos{{
    {" Modalidad de juego  ", 22, 25, 71, {15, 0, 0}},
    {" Reparto de fichas  ", 22, 118, 126, {7, 6, 0}},
    {" Salidas  ", 249, 25, 126, {8, 19, 0}},
    {" Anotación de puntos  ", 249, 173, 181, {9, 10, 16}},
    {" Cierres  ", 476, 25, 126, {17, 18, 0}},
}};

// Each spin's control index and its y on the dialog; all of them sit at x 484.
constexpr std::array<std::pair<int16_t, int>, 3> Spins{{{48, 173}, {49, 211}, {50, 251}}};

// Any index other than 48 or 49 reads RemanentesMonton, so callers keep to 48 to 50.
double ValorSpin(const Configuracion& c, int indice) {
  switch (indice) {
    case 48: return c.TantosPartida;
    case 49: return c.FichasPorJugador;
    default: return c.RemanentesMonton;
  }
}

}  // namespace

// copia_ and alAbrir_ are taken before any control exists, so they hold the rules as they stood
// when the window opened.
VentanaNormas::VentanaNormas(Juego& juego, QWidget* mesa)
    : QDialog(mesa, Qt::Dialog | Qt::FramelessWindowHint),
      juego_(juego),
      mesa_(mesa),
      fondo_(new PanelImagen(this)),
      copia_(TomaCopiaNormas(juego.cfg)),
      alAbrir_(juego.cfg) {
  setObjectName(QStringLiteral("normas"));
  setModal(true);
  setFixedSize(Ancho, Alto);
  CentraEnPantalla(*this);
  fondo_->setGeometry(0, 0, Ancho, Alto);
  // Kept beneath the controls created after it as children of the dialog.
  fondo_->lower();

  // Pic_Selector has 20 slots, so selector indices stay below 20; the lambdas capture i by value
  // so each panel reports its own index.
  for (const Grupo& g : Grupos)
    for (const int i : g.selectores) {
      if (i == 0) continue;
      auto* panel = new PanelImagen(this);
      panel->setObjectName(QStringLiteral("Pic_Selector%1").arg(i));
      panel->resize(178, 38);
      Pic_Selector[static_cast<std::size_t>(i)] = panel;
      connect(panel, &PanelImagen::Pulsado, this,
              [this, i](int x, int y, Qt::MouseButton, Qt::KeyboardModifiers) { PulsaSelector(i, x, y); });
      connect(panel, &PanelImagen::Movido, this,
              [this, i](int x, int y, Qt::MouseButtons, Qt::KeyboardModifiers) { MueveSobreSelector(i, x, y); });
    }
  // Read once here: a box's enabled state does not follow a later change of network role.
  const bool cliente = EsClienteRed(juego_.cfg);
  for (const auto& [i, y] : Spins) {
    auto* panel = new PanelImagen(this);
    panel->setObjectName(QStringLiteral("Pic_Spin%1").arg(i));
    panel->resize(192, 29);
    // Hidden until DibujaNormas places and draws it.
    panel->hide();
    // The box is a child of the spin panel, so moving the panel moves the box.
    auto* caja = new QLineEdit(panel);
    caja->setObjectName(QStringLiteral("Tex_Spin%1").arg(i));
    caja->setAlignment(Qt::AlignCenter);
    caja->setFont(FuenteSistema(8.25, true));
    caja->setMaxLength(i == 48 ? 3 : 2);
    caja->resize(caja->width(), 19);
    caja->setEnabled(!cliente);
    Pic_Spin[static_cast<std::size_t>(i)] = panel;
    Tex_Spin[static_cast<std::size_t>(i)] = caja;
    const int16_t indice = i;
    connect(panel, &PanelImagen::Pulsado, this,
            [this, indice](int, int y, Qt::MouseButton, Qt::KeyboardModifiers) { PulsaSpinNormas(indice, y); });
    connect(panel, &PanelImagen::Movido, this,
            [this, indice](int x, int y, Qt::MouseButtons, Qt::KeyboardModifiers) { MueveSobreSpin(indice, x, y); });
    // A client's presses return before PulsaSpin, so only a non-client has a held spin to release.
    connect(panel, &PanelImagen::Soltado, this, [this] {
      if (!EsClienteRed(juego_.cfg)) spinPulsado_ = Falso;
    });
    // editingFinished comes on Enter or on loss of focus, and both commit the text.
    connect(caja, &QLineEdit::editingFinished, this, [this, indice] { TexSpinPierdeFoco(indice); });
  }
  Pic_BotAyuda = CreaBotonRegistro(juego_, this, "Pic_BotAyuda", 294,
                                   QStringLiteral("Ayuda sobre Normas de juego"));
  Pic_BotSalir = CreaBotonRegistro(juego_, this, "Pic_BotSalir", 343,
                                   QStringLiteral("Salir de Normas de juego"));
  connect(Pic_BotAyuda, &PanelImagen::Pulsado, this, [this] {
    ReproduceSonido(juego_, 0, SonidoBoton);
    MuestraAyuda(juego_, mesa_, AyudaNormas);
  });
  connect(Pic_BotSalir, &PanelImagen::Pulsado, this, [this] { Sal(); });

  // Runs after every control exists, since it dereferences each Pic_Selector and Pic_Spin entry it
  // uses.
  DibujaNormas();
  CambiaCursor(juego_, mesa_, CursorNormal);
}

VentanaNormas::~VentanaNormas() {
  // The base class hides the window once this part of it is gone, and a box
  // that held the focus then reports it was left: its handler would take
  // the text into a window that no longer exists.
  for (QLineEdit* caja : Tex_Spin)
    if (caja != nullptr) caja->disconnect(this);
}

void VentanaNormas::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  // No spin box holds the focus at first.
  Pic_BotAyuda->setFocus();
}

// Etched frame: a light rectangle, then a dark one offset by one pixel. The title is centred on
// the frame: a title 61 pixels wide at x 22 gives tx = nearbyint(22 + 102.5 - 30.5) = 94.
void VentanaNormas::DibujaGrupoNormas(int x, int y, int alto, const QString& titulo) {
  fondo_->Rectangulo(x, y, x + 205, y + alto, ColorBgr(ColorMarcoClaro));
  fondo_->Rectangulo(x + 1, y + 1, x + 206, y + alto + 1, ColorBgr(ColorMarcoOscuro));
  const QFont fuente = FuenteControles();
  const int tx = static_cast<int>(std::nearbyint(x + 102.5 - fondo_->AnchoTexto(titulo, fuente) / 2.0));
  fondo_->EscribeTexto(tx, y - 8, titulo, fuente, ColorBgr(ColorMarcoClaro), false);
  // The light copy one pixel up and left of the purple text gives it a raised look.
  fondo_->EscribeTexto(tx + 1, y - 7, titulo, fuente, ColorBgr(Purpura), true);
}

void VentanaNormas::DibujaNormas() {
  fondo_->ColorFondo(ColorBgr(ColorBaseControl));
  DibujaBordeVentana(*fondo_);
  for (const Grupo& g : Grupos) {
    DibujaGrupoNormas(g.x, g.y, g.alto, QString::fromUtf8(g.titulo));
    for (std::size_t k = 0; k < g.selectores.size(); ++k) {
      const int i = g.selectores[k];
      if (i == 0) continue;
      PanelImagen* panel = Pic_Selector[static_cast<std::size_t>(i)];
      // Selectors in a group are 55 pixels apart, starting 20 below the frame top and 15 inside
      // its left edge; k is the slot, so a zero in an earlier slot would leave a gap.
      panel->move(g.x + 15, g.y + 20 + 55 * static_cast<int>(k));
      DibujaSelector(juego_, *panel, static_cast<int16_t>(i), *AjusteSelectorNormas(juego_.cfg, i));
    }
  }
  for (const auto& [i, y] : Spins) {
    PanelImagen* panel = Pic_Spin[static_cast<std::size_t>(i)];
    panel->move(484, y);
    DibujaSpin(juego_, *panel, *Tex_Spin[static_cast<std::size_t>(i)], i, ValorSpin(juego_.cfg, i));
    panel->show();
  }
  Pic_BotAyuda->move(14, Alto - 60);
  Pic_BotSalir->move(Ancho - 62, Alto - 60);
  fondo_->Refresca();
}

void VentanaNormas::PulsaSelector(int indice, int x, int y) {
  // Only the knob rectangle counts (x 4 to 33, y 14 to 34 in the panel), the same area the hover
  // handler marks with the hand.
  if (x < 4 || x > 33 || y < 14 || y > 34) return;
  if (!AutorizaSelectorNormas(juego_, indice)) return;
  auto& c = juego_.cfg;
  PanelImagen& panel = *Pic_Selector[static_cast<std::size_t>(indice)];
  AvanzaSelector(juego_, panel, static_cast<int16_t>(indice), *AjusteSelectorNormas(c, indice));
  // Selectors 9 and 15 change what the scoreboard shows, so it is redrawn after them.
  if (indice == 9) juego_.ui->DibujaMarcador();
  if (indice == 15) {
    juego_.ui->DibujaMarcador();
    PreparaTextosValor(juego_);
    // One step back and one forward shows the same value in the new
    // wording, or 1 where the new wording has no such value.
    for (const int i : {17, 19}) {
      int16_t& valor = *AjusteSelectorNormas(c, i);
      valor = static_cast<int16_t>(valor - 1);
      AvanzaSelector(juego_, *Pic_Selector[static_cast<std::size_t>(i)], static_cast<int16_t>(i), valor);
    }
  }
}

void VentanaNormas::MueveSobreSelector(int indice, int x, int y) {
  QWidget* panel = Pic_Selector[static_cast<std::size_t>(indice)];
  const bool sobreMando = x >= 4 && x <= 33 && y >= 14 && y <= 34;
  // The cursor is set only when it differs, not on every move.
  if (sobreMando && juego_.CursorActual != CursorMano)
    CambiaCursor(juego_, panel, CursorMano);
  else if (!sobreMando && juego_.CursorActual != CursorNormal)
    CambiaCursor(juego_, panel, CursorNormal);
}

void VentanaNormas::MueveSobreSpin(int indice, int x, int y) {
  const auto& t = juego_.tablas;
  QWidget* panel = Pic_Spin[static_cast<std::size_t>(indice)];
  // The arrow area comes from juego_.tablas: 16 pixels wide, from the top of the up arrow to 9
  // pixels below the top of the down arrow.
  const bool sobreFlechas = x >= t.SpinFlechasX && x <= t.SpinFlechasX + 15 &&
                            y >= t.SpinFlechaArribaY && y <= t.SpinFlechaAbajoY + 9;
  // The hand is set only from the normal cursor, so any other cursor kind is left alone over the
  // arrows.
  if (sobreFlechas && juego_.CursorActual == CursorNormal)
    CambiaCursor(juego_, panel, CursorMano);
  else if (!sobreFlechas && juego_.CursorActual != CursorNormal)
    CambiaCursor(juego_, panel, CursorNormal);
}

void VentanaNormas::PulsaSpinNormas(int16_t indice, int y) {
  if (EsClienteRed(juego_.cfg)) {
    InformaClienteRed(juego_);
    return;
  }
  // Acts only where the hover has already shown the hand, which means over the arrows.
  if (juego_.CursorActual != CursorMano) return;
  // The arrows take no focus, so a value still being typed in a box would
  // never be left: it is taken now, and a step of this spin starts from it.
  TomaTecleado(false);
  double valor = ValorSpin(juego_.cfg, indice);
  // spinPulsado_ is passed along with the press height; the release handler resets it to Falso.
  PulsaSpin(juego_, *Pic_Spin[static_cast<std::size_t>(indice)],
            *Tex_Spin[static_cast<std::size_t>(indice)], indice, valor, y, spinPulsado_);
}

void VentanaNormas::TexSpinPierdeFoco(int16_t indice) {
  // Only 48 to 50 have boxes; every other Tex_Spin slot is null.
  if (indice < 48 || indice > 50) return;
  QLineEdit& caja = *Tex_Spin[static_cast<std::size_t>(indice)];
  const double valor = ValorTecleadoSpin(juego_, indice, caja.text().toStdString());
  // The box is rewritten with the formatted value that ValorTecleadoSpin returned, so text it did
  // not take as typed is replaced before the value is applied.
  caja.setText(QString::fromStdString(FormateaValorSpin(juego_, indice, static_cast<float>(valor))));
  AplicaValorSpin(juego_, indice, valor);
}

void VentanaNormas::TomaTecleado(bool todas) {
  // Taking the tiles per player redraws the boneyard box with the value it
  // had, so what every box holds is read before any of them is taken.
  std::array<QString, Spins.size()> tecleado;
  for (std::size_t k = 0; k < Spins.size(); ++k)
    tecleado[k] = Tex_Spin[static_cast<std::size_t>(Spins[k].first)]->text();
  for (std::size_t k = 0; k < Spins.size(); ++k) {
    const int16_t indice = Spins[k].first;
    const QString valor = QString::fromStdString(
        FormateaValorSpin(juego_, indice, static_cast<float>(ValorSpin(juego_.cfg, indice))));
    // With todas false, a box whose text still matches the formatted current value counts as
    // untouched and is skipped.
    if (!todas && tecleado[k] == valor) continue;
    // The text saved above is put back before committing, which undoes any redraw by an earlier
    // step of this loop.
    Tex_Spin[static_cast<std::size_t>(indice)]->setText(tecleado[k]);
    TexSpinPierdeFoco(indice);
  }
}

void VentanaNormas::RedibujaSpin(int16_t indice, double valor) {
  // A public entry point that ignores indices without a box.
  if (indice < 48 || indice > 50) return;
  DibujaSpin(juego_, *Pic_Spin[static_cast<std::size_t>(indice)],
             *Tex_Spin[static_cast<std::size_t>(indice)], indice, valor);
}

void VentanaNormas::Sal() {
  CambiaCursor(juego_, mesa_, CursorReloj);
  ReproduceSonido(juego_, 0, SonidoBoton);
  // In network play the typed text is not taken here.
  if (!juego_.cfg.JuegoEnRed) TomaTecleado(true);
  // The boxes lose their focus as the window closes: what they hold is in.
  for (const auto& [i, y] : Spins) Tex_Spin[static_cast<std::size_t>(i)]->blockSignals(true);
  // The copy from opening goes to SalidaNormas only after every box has been committed and
  // silenced.
  SalidaNormas(juego_, copia_);
  juego_.ui->MuestraPanel(PanelMesa::Analisis, DebeMostrarAnalisis(juego_) != 0);
  accept();
  // Runs after accept, comparing against the configuration as it was at opening.
  GuardaAjustesCambiados(juego_, alAbrir_);
  CambiaCursor(juego_, mesa_, CursorNormal);
}

void AbreNormas(Juego& juego, QWidget* mesa) {
  // The window lives on the stack for the length of exec; its destructor disconnects the boxes as
  // it goes.
  VentanaNormas ventana(juego, mesa);
  ventana.exec();
}

}  // namespace quirvano
