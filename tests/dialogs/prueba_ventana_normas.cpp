#include <gtest/gtest.h>

#include <QLineEdit>
#include <QApplication>
#include <QTest>
#include <QTimer>

#include "dialogs/ventana_normas.h"
#include "platform/panel_imagen.h"
#include "state/valores_iniciales.h"
#include "support/interfaz_grabadora.h"
#include "support/reloj_falso.h"
#include "table/botonera.h"
#include "table/mesa_de_prueba.h"
#include "table/ventana_mesa.h"

namespace quirvano {
namespace {

class VentanaNormasPrueba : public testing::Test {
 protected:
  void SetUp() override {
    AsignaValoresIniciales(juego);
    InicializaTablas(juego);
    juego.cfg.Sonido = Falso;
  }
  static void PulsaMando(PanelImagen* selector) {
    QTest::mouseClick(selector, Qt::LeftButton, {}, QPoint(10, 20));
  }
  static void Teclea(QLineEdit* caja, const QString& texto) {
    caja->setText(texto);
  }
  prueba::InterfazGrabadora ui;
  prueba::RelojFalso reloj;
  Juego juego{ui, reloj};
};

TEST_F(VentanaNormasPrueba, LosSelectoresCambianLaReglaAlMomento) {
  VentanaNormas ventana(juego, nullptr);
  ventana.show();
  juego.cfg.SistemaReparto = 1;
  PulsaMando(ventana.Pic_Selector[7]);
  EXPECT_EQ(juego.cfg.SistemaReparto, 2);
  // A press outside the knob does nothing.
  QTest::mouseClick(ventana.Pic_Selector[7], Qt::LeftButton, {}, QPoint(100, 20));
  EXPECT_EQ(juego.cfg.SistemaReparto, 2);
}

TEST_F(VentanaNormasPrueba, AIndividualElEmpateSinTextoVuelveAUno) {
  juego.cfg.ModoJuego = 1;
  juego.cfg.GanadorEmpate = 3;
  juego.cfg.TurnoSalida = 1;
  VentanaNormas ventana(juego, nullptr);
  ventana.show();
  PulsaMando(ventana.Pic_Selector[15]);
  EXPECT_EQ(juego.cfg.ModoJuego, 2);
  EXPECT_EQ(juego.cfg.GanadorEmpate, 1);
  EXPECT_EQ(juego.cfg.TurnoSalida, 1);
  EXPECT_GE(ui.Cuenta("DibujaMarcador"), 1);
}

TEST_F(VentanaNormasPrueba, LaSalidaTomaLoTecleado) {
  const struct {
    const char* texto;
    int tantos;
    const char* caja;
  } casos[] = {{"999", 995, "995"}, {"0", 5, "  5"}, {"abc", 5, "  5"}, {"12", 12, " 12"}};
  for (const auto& c : casos) {
    VentanaNormas ventana(juego, nullptr);
    ventana.show();
    Teclea(ventana.Tex_Spin[48], QString::fromUtf8(c.texto));
    QTest::mouseClick(ventana.Pic_BotSalir, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(ventana.result(), QDialog::Accepted);
    EXPECT_EQ(juego.cfg.TantosPartida, c.tantos) << c.texto;
    EXPECT_EQ(ventana.Tex_Spin[48]->text().toStdString(), c.caja);
  }
}

TEST_F(VentanaNormasPrueba, ElClienteNoTecleaNiPulsaFlechas) {
  juego.cfg.JuegoEnRed = Cierto;
  juego.cfg.ModoRed = 2;
  VentanaNormas ventana(juego, nullptr);
  ventana.show();
  for (const int i : {48, 49, 50}) EXPECT_FALSE(ventana.Tex_Spin[static_cast<std::size_t>(i)]->isEnabled());
  QTest::mouseClick(ventana.Pic_Spin[48], Qt::LeftButton, {}, QPoint(175, 6));
  ASSERT_EQ(ui.mensajes.size(), 1u);
  EXPECT_EQ(ui.mensajes[0].titulo, "Juego en Red");
  EXPECT_EQ(juego.cfg.TantosPartida, 5);
}

TEST(VentanaNormasEnLaMesa, SeAbreConElBotonTresYSuSpinSigueALasFichas) {
  prueba::MesaDePrueba m;
  m.juego.cfg.NumJugadores = 3;
  m.juego.cfg.RemanentesMonton = 7;
  FijaLimitesSpin(m.juego);
  bool abierta = false;
  QTimer::singleShot(0, [&] {
    auto* ventana = m.mesa().findChild<VentanaNormas*>();
    ASSERT_NE(ventana, nullptr);
    abierta = ventana->isVisible() && m.juego.partida.DialogoAbierto;
    EXPECT_EQ(ventana->Tex_Spin[50]->text(), " 7");
    // More tiles per player leave fewer in the boneyard: spin 50 follows.
    ventana->Tex_Spin[49]->setText("9");
    ventana->TexSpinPierdeFoco(49);
    EXPECT_EQ(m.juego.cfg.RemanentesMonton, 1);
    EXPECT_EQ(ventana->Tex_Spin[50]->text(), " 1");
    // Back to 7 before leaving, so the exit requests no new match.
    ventana->Tex_Spin[49]->setText("7");
    QTest::mouseClick(ventana->Pic_BotSalir, Qt::LeftButton, {}, QPoint(20, 20));
  });
  PulsaBoton(m.mesa(), 3);
  EXPECT_TRUE(abierta);
  EXPECT_EQ(m.juego.cfg.FichasPorJugador, 7);
  EXPECT_EQ(m.juego.cfg.RemanentesMonton, 1) << "lo rebajado se queda";
  EXPECT_FALSE(m.juego.partida.PeticionNuevaPartida);
  EXPECT_FALSE(m.juego.partida.DialogoAbierto);
  EXPECT_EQ(m.mesa().findChild<VentanaNormas*>(), nullptr) << "la ventana se cierra y se libera";
}

}  // namespace
}  // namespace quirvano
