/*
 * Builds the right-click options popup by hand on an image panel and carries out the entry chosen.
 * AbreMenuOpciones asks OfreceOpcionesMenu which entries to offer, and MuestraOpciones draws them.
 * Moving the pointer over the panel updates FilaMenuResaltada and redraws the panel, and a release
 * runs the highlighted entry through OpcionDeFila. The click point, the offered entries, the row
 * count and the highlighted row live in juego.inter and are shared by all three steps.
 */
#include "table/menu_opciones.h"

#include <cmath>

#include "engine/bucle_partida.h"
#include "state/archivos_estado.h"
#include "state/ventana_cargua.h"
#include "table/opciones_menu.h"
#include "toolkit/controles.h"
#include "toolkit/cursores.h"
#include "toolkit/fuentes.h"

namespace quirvano {

namespace {

constexpr uint32_t ColorResalte = 0xFF0000;  // 0xBBGGRR: blue
constexpr uint32_t ColorTextoNormal = 0x000000;
constexpr uint32_t ColorTextoResaltado = 0xFFFFFF;
constexpr int AltoFila = 18;

// Only entries 5, 7 and 8 stand for modes that can be on, so only they can get the X.
bool ModoEncendido(const Juego& juego, int opcion) {
  const auto& p = juego.partida;
  return (opcion == 5 && p.ModoOrdenarFichas) || (opcion == 7 && p.ModoGirarFichas) ||
         (opcion == 8 && p.ModoIntercambiarFichas);
}

}  // namespace

void ConectaMenuOpciones(VentanaMesa& mesa) {
  QObject::connect(mesa.Pic_SelOpciones, &PanelImagen::Movido, &mesa,
                   [&mesa](int, int y, Qt::MouseButtons, Qt::KeyboardModifiers) {
                     ResaltaFilaMenu(mesa, y);
                   });
  QObject::connect(mesa.Pic_SelOpciones, &PanelImagen::Soltado, &mesa,
                   [&mesa](int, int, Qt::MouseButton, Qt::KeyboardModifiers) {
                     EligeOpcionMenu(mesa);
                   });
}

void AbreMenuOpciones(VentanaMesa& mesa) {
  Juego& juego = mesa.juego();
  const auto& p = juego.partida;
  // A match in progress that is not waiting for the user gets no popup.
  if (!p.EsperandoUsuario && p.PartidaEnCurso) return;
  if (OfreceOpcionesMenu(juego)) MuestraOpciones(mesa);
}

void MuestraOpciones(VentanaMesa& mesa) {
  Juego& juego = mesa.juego();
  auto& in = juego.inter;
  PanelImagen& menu = *mesa.Pic_SelOpciones;
  const int ancho = menu.width();
  // Made tall enough for all ten rows before drawing, then cut to the rows actually drawn.
  ColocaPanel(menu, menu.x(), menu.y(), ancho, 190);
  menu.Limpia();
  in.FilasMenu = 0;
  const QFont fuente = FuentePixeles(QStringLiteral("Arial"), 8.25);
  const QFont negrita = FuentePixeles(QStringLiteral("Arial"), 8.25, true);
  for (int i = 1; i <= 10; ++i) {
    if (!in.OpcionMenuActiva[static_cast<std::size_t>(i)]) continue;
    const int k = in.FilasMenu;
    QRgb color = ColorBgr(ColorTextoNormal);
    // k counts drawn rows from 0, while FilaMenuResaltada counts them from 1, so a value of 0
    // highlights nothing.
    if (k + 1 == in.FilaMenuResaltada) {
      menu.RectanguloLleno(2, AltoFila * k + 2, ancho - 4, AltoFila, ColorBgr(ColorResalte));
      color = ColorBgr(ColorTextoResaltado);
    }
    if (ModoEncendido(juego, i)) menu.EscribeTexto(5, AltoFila * k + 4, QStringLiteral("X"), negrita, color);
    const std::string& texto = juego.tablas.TextoMenuOpciones[static_cast<std::size_t>(i)];
    menu.EscribeTexto(14, AltoFila * k + 4, QString::fromStdString(texto), fuente, color);
    ++in.FilasMenu;
  }
  // Four rows give 4 * 18 + 4 = 76 pixels.
  const int alto = in.FilasMenu * AltoFila + 4;
  ColocaPanel(menu, menu.x(), menu.y(), ancho, alto);
  DibujaBordeVentana(menu);

  const auto& d = juego.disp;
  int x = in.ClicX, y = in.ClicY;
  // Kept inside the table: with an 800-pixel table, a 150-pixel popup and a click at x 700, the
  // popup opens at x 650.
  if (x + ancho > d.AnchoMesa) x = d.AnchoMesa - ancho;
  if (y + alto > d.AltoMesa) y = d.AltoMesa - alto;
  menu.move(x, y);
  menu.update();
  // With no entry offered, as over a hand when no hand is in progress, the panel stays hidden.
  if (in.FilasMenu > 0) {
    menu.show();
    menu.raise();
  } else {
    menu.hide();
  }
}

void ResaltaFilaMenu(VentanaMesa& mesa, int y) {
  Juego& juego = mesa.juego();
  auto& in = juego.inter;
  // Row k, counted from 1, is drawn from 18k - 16 to 18k + 1, so the offset maps y 2 to 19 onto
  // row 1 and y 20 onto row 2; y 0 and 1, on the border, give row 0.
  const int fila = static_cast<int>(std::floor((y + 16) / static_cast<double>(AltoFila)));
  CambiaCursor(juego, &mesa, 0);
  if (fila != in.FilaMenuResaltada) {
    in.FilaMenuResaltada = static_cast<int16_t>(fila);
    // Redrawn only when the row changes, not on every move.
    MuestraOpciones(mesa);
  }
}

void EligeOpcionMenu(VentanaMesa& mesa) {
  Juego& juego = mesa.juego();
  auto& p = juego.partida;
  auto& in = juego.inter;
  // Cleared so that only a load made by this choice counts below.
  p.EstadoCargado = Falso;
  // Read before the entry runs, so the restart below depends on the state the popup opened in.
  const bool habiaPartida = p.PartidaEnCurso != Falso;
  if (in.FilaMenuResaltada > 0) {
    mesa.Pic_SelOpciones->hide();
    // A row past the last entry maps to 0, so the popup just closes.
    in.OpcionMenuElegida = OpcionDeFila(juego, in.FilaMenuResaltada);
    if ((in.OpcionMenuElegida == 1 || in.OpcionMenuElegida == 2 || in.OpcionMenuElegida == 4) &&
        p.GrabadoraEncendida) {
      juego.RespuestaMensaje = juego.ui->MuestraMensaje(
          "Grabadora encendida",
          "Tiene que apagar la Grabadora de jugadas antes de poder cargar o guardar una mano.", 2, 1, 0);
      // Entry 0 falls through to AplicaOpcionMenu, which ignores it.
      in.OpcionMenuElegida = 0;
    }
    switch (in.OpcionMenuElegida) {
      case 1:
      case 2:
      case 3:
        // Save, load and delete open the saved-games window in modes 2, 1 and 3.
        in.ModoCargua = static_cast<int16_t>(in.OpcionMenuElegida == 2 ? 1 : in.OpcionMenuElegida == 1 ? 2 : 3);
        AbreCargua(juego, &mesa, in.ModoCargua);
        break;
      case 4:
        CargaSituacion(juego, ArchivoPrevioCarga);
        break;
      default:
        AplicaOpcionMenu(juego, in.OpcionMenuElegida);
        break;
    }
    // The loaded game replaces the one kept for the next start at once: a
    // program killed before the next turn must not bring the old one back.
    if (p.EstadoCargado && !juego.cfg.JuegoEnRed) GuardaConfiguracion(juego);
  }
  // With no match running, a loaded state is played here: the turn is stepped back and the turn
  // loop entered. With a match running, EstadoCargado is left set.
  if (!habiaPartida && p.EstadoCargado) {
    RetrocedeTurno(juego);
    p.EstadoCargado = Falso;
    JuegaPartida(juego);
  }
}

}  // namespace quirvano
