// The timers of the main window, each tick fired by the test: the letter animation, the
// slideshow with its 10 / 20 second rule and its missing or damaged pictures, and the usage
// clock with its error rule.
#include <gtest/gtest.h>

#include <QImage>
#include <QTimer>
#include <fstream>
#include <stdexcept>

#include "hebreo/basVariables.h"
#include "plataforma/error_ejecucion.h"
#include "plataforma/qt/texto_pantalla.h"
#include "plataforma/qt/twips.h"
#include "plataforma/reloj.h"
#include "ventana_principal_prueba.h"

namespace {

void Tic(QTimer* pTemporizador, int nVeces = 1) {
  for (int i = 0; i < nVeces; ++i) QMetaObject::invokeMethod(pTemporizador, "timeout", Qt::DirectConnection);
}

class Temporizadores : public VentanaPrincipal {
 protected:
  void SetUp() override { Cargar(); }
  void TearDown() override { gFijarReloj({}); }

  // A picture of one colour, its red part telling its number.
  void EscribirIlustracion(int n) {
    QImage imagen(8, 4, QImage::Format_RGB32);
    imagen.fill(QColor(n, 100, 200));
    ASSERT_TRUE(imagen.save(QString::fromStdString((Info() / NombreIlustracion(n)).string()), "BMP"));
  }
  static std::string NombreIlustracion(int n) { return (n < 10 ? "ILUS_0" : "ILUS_") + std::to_string(n) + ".BMP"; }
  // The number of the picture on show (its red part), or -1 for the built-in background.
  int IlustracionVisible() const {
    const QColor c = p->imgFondo->pixmap().toImage().pixelColor(0, 0);
    return c.green() == 100 && c.blue() == 200 ? c.red() : -1;
  }
};

TEST_F(Temporizadores, AnimacionDeTresGruposDeQuinceLetras) {
  for (int nTic = 0; nTic < 20; ++nTic) {
    Tic(p->tmrBuscandoAnimado);
    const std::string sTexto = gsPantallaAPrograma(p->lblBuscandoAnimado->text());
    ASSERT_EQ(sTexto.size(), 48u);
    for (size_t i = 0; i < sTexto.size(); ++i) {
      if (i % 16 == 15) {
        EXPECT_EQ(sTexto[i], ' ') << i;
      } else {
        const auto c = static_cast<unsigned char>(sTexto[i]);
        EXPECT_TRUE(c >= 0xE0 && c <= 0xFA) << i;
      }
    }
  }
}

// Every letter of the animation inside its black box, with the fonts installed: no ink on the
// box's edges (a letter cut by them would reach them) and one band of ink per group, three in
// all. Each letter code three groups of fifteen times (the widest, the tallest and the deepest
// letters among them), then the texts the timer draws.
TEST_F(Temporizadores, AnimacionDentroDeSuCaja) {
  const auto Comprobar = [&](const std::string& sCaso) {
    const QImage imagen = p->lblBuscandoAnimado->grab().toImage();
    ASSERT_EQ(imagen.size(), QSize(gnPixeles(1995), gnPixeles(1515)));
    const auto Tinta = [&](int x, int y) { return qGray(imagen.pixel(x, y)) > 64; };
    for (int x = 0; x < imagen.width(); ++x)
      ASSERT_FALSE(Tinta(x, 0) || Tinta(x, imagen.height() - 1)) << sCaso << ": letra cortada arriba o abajo, x " << x;
    for (int y = 0; y < imagen.height(); ++y)
      ASSERT_FALSE(Tinta(0, y) || Tinta(imagen.width() - 1, y)) << sCaso << ": letra cortada a un lado, y " << y;
    int nBandas = 0;
    bool bEnBanda = false;
    for (int y = 0; y < imagen.height(); ++y) {
      bool bFila = false;
      for (int x = 0; x < imagen.width() && !bFila; ++x) bFila = Tinta(x, y);
      if (bFila && !bEnBanda) ++nBandas;
      bEnBanda = bFila;
    }
    EXPECT_EQ(nBandas, 3) << sCaso;
  };
  for (unsigned c = 0xE0; c <= 0xFA; ++c) {
    std::string sTexto;
    for (int g = 0; g < 3; ++g) sTexto += std::string(15, static_cast<char>(c)) + ' ';
    p->lblBuscandoAnimado->setText(gsHebreoAPantalla(sTexto));
    Comprobar("letra " + std::to_string(c));
  }
  for (int nTic = 0; nTic < 20; ++nTic) {
    Tic(p->tmrBuscandoAnimado);
    Comprobar("tic " + std::to_string(nTic));
  }
}

TEST_F(Temporizadores, PasePorLimitesYOrdenConFicherosQueFaltanOEstanDanados) {
  for (int n = 1; n <= 36; ++n)
    if (n != 4 && n != 5) EscribirIlustracion(n);
  std::ofstream(Info() / NombreIlustracion(5), std::ios::binary) << "BM no es una imagen";
  // 07 is a bitmap cut short after its header.
  std::filesystem::resize_file(Info() / NombreIlustracion(7), 40);
  gnSegundosIlus = 0;
  ASSERT_EQ(gnIlusActual, 1);
  ASSERT_EQ(IlustracionVisible(), -1);

  // After the load the background stays 10 ticks, then picture 02 for 20, 03 for 10.
  Tic(p->tmrIlus, 9);
  EXPECT_EQ(IlustracionVisible(), -1);
  Tic(p->tmrIlus);
  EXPECT_EQ(gnIlusActual, 2);
  EXPECT_EQ(IlustracionVisible(), 2);
  Tic(p->tmrIlus, 19);
  EXPECT_EQ(IlustracionVisible(), 2);
  Tic(p->tmrIlus);
  EXPECT_EQ(IlustracionVisible(), 3);
  // 04 is missing and 05 is not a picture: 03 stays through both turns, the number moves on.
  Tic(p->tmrIlus, 10);
  EXPECT_EQ(gnIlusActual, 4);
  EXPECT_EQ(IlustracionVisible(), 3);
  Tic(p->tmrIlus, 20);
  EXPECT_EQ(gnIlusActual, 5);
  EXPECT_EQ(IlustracionVisible(), 3);
  Tic(p->tmrIlus, 10);
  EXPECT_EQ(IlustracionVisible(), 6);
  Tic(p->tmrIlus, 20);
  EXPECT_EQ(gnIlusActual, 7);
  EXPECT_EQ(IlustracionVisible(), 6);
  // Round to 36, which stays 20 ticks, and back to 01.
  while (gnIlusActual != 36) Tic(p->tmrIlus);
  EXPECT_EQ(IlustracionVisible(), 36);
  Tic(p->tmrIlus, 19);
  EXPECT_EQ(gnIlusActual, 36);
  Tic(p->tmrIlus);
  EXPECT_EQ(gnIlusActual, 1);
  EXPECT_EQ(IlustracionVisible(), 1);
}

TEST_F(Temporizadores, RelojDeUsoYSuLimite) {
  struct Caso { int64_t lSegundos; const char* sTexto; };
  for (const Caso c : {Caso{0, "00:00:00"}, Caso{3723, "01:02:03"}, Caso{359999, "99:59:59"},
                       Caso{360000, "100:00:00"}, Caso{987654, "100:00:00"}}) {
    gFijarReloj([&] { return 1000000 + c.lSegundos; });
    gdInicioUso = 1000000;
    Tic(p->tmrTiempoUso);
    EXPECT_EQ(p->panelEstado(4)->text(), QString::fromLatin1(c.sTexto)) << c.lSegundos;
  }
}

TEST_F(Temporizadores, ElRelojSeParaEnElCuartoFallo) {
  gdInicioUso = 0;
  gFijarReloj([] { return int64_t{61}; });
  Tic(p->tmrTiempoUso);
  ASSERT_EQ(p->panelEstado(4)->text(), QStringLiteral("00:01:01"));
  ASSERT_TRUE(p->tmrTiempoUso->isActive());
  gFijarReloj([]() -> int64_t { throw ErrorEjecucion(6, "Desbordamiento"); });
  Tic(p->tmrTiempoUso, 3);
  EXPECT_TRUE(p->tmrTiempoUso->isActive());
  EXPECT_EQ(gnErroresTiempoUso, 3);
  Tic(p->tmrTiempoUso);
  EXPECT_FALSE(p->tmrTiempoUso->isActive());
  EXPECT_EQ(p->panelEstado(4)->text(), QStringLiteral("00:01:01"));
  EXPECT_TRUE(cuadros.vistos.empty());
}

}  // namespace
