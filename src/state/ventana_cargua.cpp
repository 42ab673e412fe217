#include "state/ventana_cargua.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <algorithm>

#include "engine/sonidos_cursores.h"
#include "platform/cp1252.h"
#include "platform/panel_imagen.h"
#include "platform/texto_utf8.h"
#include "state/archivos_estado.h"
#include "toolkit/controles.h"
#include "toolkit/cursores.h"
#include "toolkit/fuentes.h"
#include "toolkit/hojas.h"
#include "toolkit/mensajes.h"
#include "toolkit/sonidos.h"

namespace quirvano {

namespace {

constexpr int Ancho = 400, Alto = 340;
constexpr int LadoBoton = 48, FilaCaras = 49;
constexpr int LargoNombre = 64;
constexpr uint32_t ColorFondo = 0xC0C0C0;
constexpr uint32_t ColorTitulo = 0x800000;

const char* const Titulos[] = {"", " Cargar un juego guardado", " Guardar el juego actual",
                               " Borrar un juego guardado"};
const char* const Instrucciones[] = {
    "",
    " Indique el nombre del juego que desea cargar y que se va     a convertir en el juego actual.",
    " Indique  el  nombre  con  el  que  desea  guardar  el  juego       actual.",
    " Indique el nombre del juego archivado que desea borrar."};
constexpr const char* InstruccionArchivar =
    " Indique  el  nombre  con  el  que  desea  archivar  el  juego       actual.";
constexpr const char* AvisoExiste =
    "  Ya  existe  un  archivo  con  ese  nombre.   Pulse  el  botón        Guardar para "
    "sobreescribirlo  o  indique otro nombre para       archivar el juego actual.";
constexpr int16_t Ayudas[] = {2500, 2520, 2510, 2530};
// Where a list item keeps the file it shows.
constexpr int RolArchivo = Qt::UserRole;

std::string ArchivoDe(const QListWidgetItem& fila) { return fila.data(RolArchivo).toByteArray().toStdString(); }

bool MueveEnLaLista(int tecla) {
  switch (tecla) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
      return true;
    default:
      return false;
  }
}

void PreparaEtiqueta(QLabel* etiqueta, const QFont& fuente, uint32_t color) {
  etiqueta->setTextFormat(Qt::PlainText);
  etiqueta->setFont(fuente);
  etiqueta->setWordWrap(true);
  etiqueta->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  QPalette paleta = etiqueta->palette();
  paleta.setColor(QPalette::WindowText, QColor(ColorBgr(color)));
  etiqueta->setPalette(paleta);
}

}  // namespace

VentanaCargua::VentanaCargua(Juego& juego, QWidget* duenno, int16_t modo)
    : QDialog(duenno, Qt::Dialog | Qt::FramelessWindowHint),
      juego_(juego),
      modo_(modo >= CarguaCargar && modo <= CarguaBorrar ? modo : CarguaCargar),
      ayuda_(Ayudas[modo_]) {
  setModal(true);
  setObjectName(QStringLiteral("cargua"));
  CambiaCursor(juego_, duenno, CursorNormal);
  setFixedSize(Ancho, Alto);
  const auto& disp = juego_.disp;
  const int anchoPantalla = disp.AnchoPantalla > 0 ? disp.AnchoPantalla : 800;
  const int altoPantalla = disp.AltoMesa > 0 ? disp.AltoMesa : 600;
  move((anchoPantalla - Ancho) / 2, (altoPantalla - Alto) / 2);

  fondo_ = new PanelImagen(this);
  fondo_->setGeometry(0, 0, Ancho, Alto);
  fondo_->ColorFondo(ColorBgr(ColorFondo));
  DibujaBordeVentana(*fondo_);

  titulo_ = new QLabel(QString::fromUtf8(Titulos[modo_]), this);
  titulo_->setObjectName(QStringLiteral("Tex_Titulo"));
  PreparaEtiqueta(titulo_, FuenteSistema(12, true), ColorTitulo);
  titulo_->setGeometry(20, 15, 365, 25);

  instruccion_ = Instrucciones[modo_];
  mensaje_ = new QLabel(QString::fromUtf8(instruccion_), this);
  mensaje_->setObjectName(QStringLiteral("Tex_Mensaje"));
  PreparaEtiqueta(mensaje_, FuenteSistema(9.75), 0);
  mensaje_->setGeometry(20, 50, 365, 54);

  texto_ = new QLineEdit(this);
  texto_->setObjectName(QStringLiteral("Tex_CarGua"));
  texto_->setGeometry(109, 120, 183, 20);
  lista_ = new QListWidget(this);
  lista_->setObjectName(QStringLiteral("Lis_CarGua"));
  lista_->setGeometry(109, 141, 183, 121);
  lista_->setSortingEnabled(true);
  RellenaLista();

  botones_[Cargar] = CreaBoton("Pic_Cargar", 98, "Cargar el juego seleccionado en la lista");
  botones_[Guardar] = CreaBoton("Pic_Guardar", 147, "Guardar el juego actual");
  botones_[Borrar] = CreaBoton("Pic_Borrar", 196, "Borrar el juego seleccionado en la lista");
  botones_[Ayuda] = CreaBoton("Pic_BotAyuda", 294, "Ayuda");
  botones_[Salir] = CreaBoton("Pic_BotSalir", 343, "Salir");
  const Boton delModo = modo_ == CarguaCargar ? Cargar : modo_ == CarguaGuardar ? Guardar : Borrar;
  for (Boton b : {Cargar, Guardar, Borrar}) {
    botones_[b]->move(177, Alto - 60);
    botones_[b]->setVisible(b == delModo);
    Habilita(b, false);
  }
  botones_[Ayuda]->move(14, Alto - 60);
  botones_[Salir]->move(Ancho - 62, Alto - 60);
  Habilita(Ayuda, true);
  Habilita(Salir, true);

  // A pick in the list sets the box with the box's signals blocked, and
  // typing sets the list's selection with the list's blocked: what either
  // reports is the player's own doing.
  connect(texto_, &QLineEdit::textChanged, this, [this] {
    SeleccionaSegunNombre();
    CambiaNombre();
  });
  connect(texto_, &QLineEdit::returnPressed, this, [this] {
    if (modo_ == CarguaCargar) Pulsa(Cargar);
    if (modo_ == CarguaGuardar) Pulsa(Guardar);
  });
  // Whatever selects a row, the mouse or the keys, picks it; a row the
  // player unselects while the box names it is selected again.
  connect(lista_, &QListWidget::itemSelectionChanged, this, [this] {
    if (QListWidgetItem* fila = FilaElegida()) {
      EligeDeLaLista(*fila);
    } else {
      SeleccionaSegunNombre();
    }
  });
  connect(lista_, &QListWidget::itemClicked, this, [this](QListWidgetItem* fila) { EligeDeLaLista(*fila); });
  connect(lista_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* fila) { ActivaFila(*fila); });
  lista_->installEventFilter(this);
}

PanelImagen* VentanaCargua::CreaBoton(const char* nombre, int caraX, const char* consejo) {
  auto* boton = new PanelImagen(this);
  boton->setObjectName(QString::fromLatin1(nombre));
  boton->setToolTip(QString::fromUtf8(consejo));
  boton->resize(LadoBoton, LadoBoton);
  boton->Copia(0, 0, LadoBoton, LadoBoton, Hojas().BmpBoton, caraX, FilaCaras);
  const Boton cual = static_cast<Boton>(std::find(botones_.begin(), botones_.end(), nullptr) - botones_.begin());
  connect(boton, &PanelImagen::Pulsado, this, [this, cual] { Pulsa(cual); });
  return boton;
}

void VentanaCargua::Habilita(Boton boton, bool habilitado) {
  cursor_[boton] = habilitado ? CursorManoCargua : CursorProhibido;
  CambiaCursor(juego_, botones_[boton], cursor_[boton]);
}

void VentanaCargua::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  texto_->setFocus();
}

// Enter in the list does what a double click does on the selected row. The
// row that only has the focus (Tab into the list, or a pick the typing
// cleared) is no choice of the player's, and with no row selected Enter
// does nothing. A key that moves through the list is one: the list selects
// only a row it moves to, so the focused row is picked before it moves, and
// stays picked where it cannot move (the only game, the first row for Up).
bool VentanaCargua::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == lista_ && evento->type() == QEvent::KeyPress) {
    const int tecla = static_cast<QKeyEvent*>(evento)->key();
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
      if (QListWidgetItem* fila = FilaElegida()) ActivaFila(*fila);
      return true;
    }
    QListWidgetItem* enfocada = lista_->currentItem();
    if (MueveEnLaLista(tecla) && FilaElegida() == nullptr && enfocada != nullptr) EligeDeLaLista(*enfocada);
  }
  return QDialog::eventFilter(objeto, evento);
}

void VentanaCargua::RellenaLista() {
  // A new list picks nothing.
  const QSignalBlocker sinEleccion(lista_);
  lista_->clear();
  for (const JuegoGuardado& guardado : JuegosGuardados(juego_)) {
    auto* item = new QListWidgetItem(QString::fromStdString(NombreArchivoLegible(guardado.nombre)));
    item->setData(RolArchivo, QByteArray::fromStdString(guardado.archivo));
    lista_->addItem(item);
  }
}

void VentanaCargua::EligeDeLaLista(QListWidgetItem& fila) {
  const std::string archivo = ArchivoDe(fila);
  // The same pick again changes nothing, as the same name typed again does not.
  if (archivo == elegido_ && fila.isSelected() && fila.text() == texto_->text()) return;
  elegido_ = archivo;
  {
    const QSignalBlocker sinEleccion(lista_);
    lista_->setCurrentItem(&fila);
  }
  {
    const QSignalBlocker sinCambio(texto_);
    texto_->setText(fila.text());
  }
  CambiaNombre();
}

void VentanaCargua::ActivaFila(QListWidgetItem& fila) {
  EligeDeLaLista(fila);
  if (modo_ == CarguaCargar) Pulsa(Cargar);
  // It never overwrites: it stops at the warning.
  if (modo_ == CarguaGuardar && !aviso_) Pulsa(Guardar);
}

QListWidgetItem* VentanaCargua::FilaElegida() const {
  const QList<QListWidgetItem*> filas = lista_->selectedItems();
  return filas.isEmpty() ? nullptr : filas.front();
}

// Only the row last picked can stand for the name in the box, and only while
// the box reads exactly as that row: any other text is a typed name, which
// no row shown selected may contradict.
void VentanaCargua::SeleccionaSegunNombre() {
  QListWidgetItem* elegida = nullptr;
  for (int i = 0; i < lista_->count() && elegida == nullptr; ++i) {
    QListWidgetItem* fila = lista_->item(i);
    if (ArchivoDe(*fila) == elegido_ && fila->text() == texto_->text()) elegida = fila;
  }
  const QSignalBlocker sinEleccion(lista_);
  if (elegida != nullptr) {
    lista_->setCurrentItem(elegida);
  } else {
    lista_->clearSelection();
  }
}

// The row selected in the list stands for its very file while that is still
// one of the folder's saved games; with none, the name is matched as typed.
std::string VentanaCargua::ArchivoDelNombre() const {
  const QListWidgetItem* fila = FilaElegida();
  if (fila == nullptr) return ArchivoJuegoGuardado(juego_, nombre_);
  const std::string archivo = ArchivoDe(*fila);
  for (const JuegoGuardado& guardado : JuegosGuardados(juego_))
    if (guardado.archivo == archivo) return archivo;
  return {};
}

void VentanaCargua::CambiaNombre() {
  nombre_ = Recorta(texto_->text().left(LargoNombre).toStdString());
  if (modo_ == CarguaGuardar) {
    aviso_ = false;
    mensaje_->setText(QString::fromUtf8(InstruccionArchivar));
    Habilita(Guardar, FilaElegida() != nullptr || !nombre_.empty());
    return;
  }
  // Any saved game of the folder can be loaded or deleted by its name, the
  // names the game would not give included.
  const std::string archivo = ArchivoDelNombre();
  Habilita(modo_ == CarguaCargar ? Cargar : Borrar, !archivo.empty() && ArchivoLegible(juego_, archivo));
}

void VentanaCargua::Pulsa(Boton boton) {
  ReproduceSonido(juego_, 0, SonidoBoton);
  if (!Habilitado(boton)) return;
  switch (boton) {
    case Cargar: return Carga();
    case Guardar: return GuardaMano();
    case Borrar: return Borra();
    case Ayuda: return MuestraAyuda(juego_, this, ayuda_);
    case Salir: reject(); return;
    default: return;
  }
}

void VentanaCargua::Avisa(const std::string& titulo, const std::string& texto) {
  MuestraMensajeQt(juego_, this, titulo, texto, 2, 1, 0);
}

void VentanaCargua::Carga() {
  const std::string archivo = ArchivoDelNombre();
  if (archivo.empty()) return;
  // The game being replaced is kept, so that it can be restored; a copy that
  // could not be written must not leave an older one to be restored instead.
  if (!GuardaSituacion(juego_, ArchivoPrevioCarga)) BorraArchivoEstado(juego_, ArchivoPrevioCarga);
  CargaSituacion(juego_, archivo);
  if (juego_.ResultadoArchivo) accept();
}

void VentanaCargua::GuardaMano() {
  // A game picked in the list is overwritten as the very file it is. A typed
  // name is held to the name rule, and overwrites the game already saved
  // under it, whatever the case of its extension, never doubled by a new "x.man".
  const QListWidgetItem* fila = FilaElegida();
  std::string archivo;
  if (fila != nullptr) {
    archivo = ArchivoDe(*fila);
  } else {
    std::string motivo;
    if (!NombreJuegoValido(nombre_, motivo)) {
      Avisa("Nombre no válido", motivo);
      return;
    }
    archivo = ArchivoJuegoGuardado(juego_, nombre_);
  }
  if (!archivo.empty() && ArchivoLegible(juego_, archivo) && !aviso_) {
    mensaje_->setText(QString::fromUtf8(AvisoExiste));
    aviso_ = true;
    juego_.ResultadoArchivo = Cierto;
    return;
  }
  if (archivo.empty()) archivo = nombre_ + ExtensionJuegoGuardado;
  if (!GuardaSituacion(juego_, archivo)) {
    const std::string nombre = fila != nullptr ? fila->text().toStdString() : nombre_;
    Avisa("Guardar el juego actual",
          "No se ha podido guardar el juego " + nombre + ". El juego no está guardado.");
    return;
  }
  juego_.ResultadoArchivo = Falso;
  accept();
}

void VentanaCargua::Borra() {
  const std::string archivo = ArchivoDelNombre();
  if (archivo.empty() || !BorraArchivoEstado(juego_, archivo)) return;
  RellenaLista();
  texto_->clear();
}

bool AbreCargua(Juego& juego, QWidget* duenno, int16_t modo) {
  juego.ResultadoArchivo = Falso;
  VentanaCargua ventana(juego, duenno, modo);
  ventana.exec();
  return modo == CarguaCargar && juego.ResultadoArchivo != Falso;
}

}  // namespace quirvano
