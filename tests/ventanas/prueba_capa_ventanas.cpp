// The window layer: twips, texts on screen, Hebrew drawn in stored order, control arrays and
// the letter grid's picture.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <memory>

#include "plataforma/qt/etiqueta.h"
#include "plataforma/qt/fuentes.h"
#include "plataforma/qt/imagenes.h"
#include "plataforma/qt/matriz_controles.h"
#include "plataforma/qt/rejilla.h"
#include "plataforma/qt/texto_pantalla.h"
#include "plataforma/qt/twips.h"
#include "plataforma/windows1252.h"

namespace {

// The x of the left-most ink of the given colour in a row band, or -1.
int PrimeraColumnaConTinta(const QImage& imagen) {
  for (int x = 0; x < imagen.width(); ++x)
    for (int y = 0; y < imagen.height(); ++y)
      if (qGray(imagen.pixel(x, y)) < 128) return x;
  return -1;
}

int PixelesDistintos(const QImage& a, const QImage& b, int nAncho) {
  int nDistintos = 0;
  for (int x = 0; x < nAncho; ++x)
    for (int y = 0; y < a.height(); ++y) nDistintos += (qGray(a.pixel(x, y)) < 128) != (qGray(b.pixel(x, y)) < 128);
  return nDistintos;
}

// Renders one Hebrew letter alone, to compare with the left end of a drawn word.
QImage Dibujar(const QString& sTexto, const QFont& fuente, int nAncho) {
  QImage imagen(nAncho, 60, QImage::Format_RGB32);
  imagen.fill(Qt::white);
  QPainter pintor(&imagen);
  pintor.setFont(fuente);
  pintor.setPen(Qt::black);
  pintor.drawText(QRect(0, 0, nAncho, 60), Qt::AlignLeft | Qt::AlignVCenter, sTexto);
  return imagen;
}

}  // namespace

TEST(Twips, RedondeoYVuelta) {
  struct Caso { int nTwips; int nPixeles; };
  for (const Caso c : {Caso{0, 0}, Caso{15, 1}, Caso{7, 0}, Caso{8, 1}, Caso{220, 15}, Caso{11880, 792},
                       Caso{-60, -4}, Caso{-10, -1}, Caso{-7, 0}}) {
    EXPECT_EQ(gnPixeles(c.nTwips), c.nPixeles) << c.nTwips;
  }
  QWidget w;
  gColocar(&w, 300, 660, 3555, 315);
  EXPECT_EQ(w.geometry(), QRect(20, 44, 237, 21));
  EXPECT_EQ(gnDerecha(&w), (20 + 237) * 15);
  EXPECT_EQ(gnAbajo(&w), (44 + 21) * 15);
}

TEST(TextoPantalla, Windows1252IdaYVuelta) {
  const std::string sBytes = "A\xD1" "O \xE1\x80\x96";  // AÑO á € –
  const QString sTexto = gsDesdeWindows1252(sBytes);
  EXPECT_EQ(sTexto, QStringLiteral("A\u00D1O \u00E1\u20AC\u2013"));
  EXPECT_EQ(gsAWindows1252(sTexto), sBytes);
  EXPECT_EQ(gsLatinoAPantalla(sBytes), sTexto);
}

TEST(TextoPantalla, HebreoEnvueltoYDeVuelta) {
  const std::string sShalom = "\xED\xE5\xEC\xF9";  // display order: final mem, vav, lamed, shin
  const QString sPantalla = gsHebreoAPantalla(sShalom);
  ASSERT_EQ(sPantalla.size(), 6);
  EXPECT_EQ(sPantalla.front(), QChar(0x202D));
  EXPECT_EQ(sPantalla[1], QChar(0x05DD));
  EXPECT_EQ(sPantalla[4], QChar(0x05E9));
  EXPECT_EQ(sPantalla.back(), QChar(0x202C));
  EXPECT_EQ(gsPantallaAPrograma(sPantalla), sShalom);
  EXPECT_EQ(gsPantallaAPrograma(QStringLiteral("AB \u00D1")), "AB \xD1");
}

// The first stored code must be the left-most letter drawn, although Hebrew runs right to left.
TEST(TextoPantalla, LaPrimeraLetraGuardadaSeDibujaALaIzquierda) {
  const QFont fuente = gFuenteHebrea(24, true);
  // Alef then lamed: drawn as stored, alef is left; a reordered drawing would put lamed left.
  const std::string sPalabra = "\xE0\xEC";
  const QImage palabra = Dibujar(gsHebreoAPantalla(sPalabra), fuente, 200);
  const QImage alef = Dibujar(QString(QChar(0x05D0)), fuente, 200);
  const QImage lamed = Dibujar(QString(QChar(0x05DC)), fuente, 200);
  const int nIzquierda = PrimeraColumnaConTinta(palabra);
  ASSERT_GE(nIzquierda, 0);
  EXPECT_EQ(nIzquierda, PrimeraColumnaConTinta(alef));
  EXPECT_NE(PrimeraColumnaConTinta(alef), PrimeraColumnaConTinta(lamed));
  // The left part of the word looks like the alef alone, not like the lamed.
  const int nAncho = QFontMetrics(fuente).horizontalAdvance(QChar(0x05D0)) - 2;
  EXPECT_LT(PixelesDistintos(palabra, alef, nAncho), PixelesDistintos(palabra, lamed, nAncho));
}

TEST(MatrizControles, CreaDesdeLaPlantillaYQuitaSinQueja) {
  QWidget padre;
  auto* pPlantilla = new Etiqueta(&padre);
  pPlantilla->setObjectName(QStringLiteral("lblBuscadosEsp5"));
  pPlantilla->setFont(gFuenteSans(9.75, true));
  pPlantilla->ponerAutoTamano(true);
  gColocar(pPlantilla, 3180, 300, 500, 195);
  gPonerFondo(pPlantilla, QColor(0, 255, 0));
  pPlantilla->hide();
  MatrizControles<Etiqueta> matriz(pPlantilla);

  Etiqueta* pUno = matriz.crear(1);
  ASSERT_NE(pUno, nullptr);
  EXPECT_EQ(pUno->objectName(), QStringLiteral("lblBuscadosEsp5_1"));
  EXPECT_EQ(pUno->parentWidget(), &padre);
  EXPECT_EQ(pUno->font(), pPlantilla->font());
  EXPECT_EQ(pUno->y(), pPlantilla->y());
  EXPECT_EQ(pUno->x(), pPlantilla->x());
  EXPECT_TRUE(pUno->autoTamano());
  EXPECT_TRUE(pUno->isHidden());
  EXPECT_EQ(pUno->palette().color(QPalette::Window), QColor(0, 255, 0));
  EXPECT_EQ(matriz.crear(1), pUno);
  EXPECT_EQ(padre.findChild<QLabel*>(QStringLiteral("lblBuscadosEsp5_1")), pUno);

  pUno->ponerTitulo(QStringLiteral(" MOSHE "));
  EXPECT_EQ(pUno->size(), pUno->sizeHint());

  matriz.quitar(1);
  matriz.quitar(7);  // never created: passed over
  matriz.quitar(0);  // the template stays
  EXPECT_EQ(matriz(1), nullptr);
  EXPECT_EQ(matriz(0), pPlantilla);
  EXPECT_EQ(padre.findChild<QLabel*>(QStringLiteral("lblBuscadosEsp5_1")), nullptr);
  EXPECT_EQ(matriz.indices(), std::vector<int>{0});
}

TEST(Rejilla, CeldasMedidasEImagenCompleta) {
  RejillaLetras rejilla(31, 41);
  for (int c = 0; c < 41; ++c) rejilla.ponerAnchoColumna(c, 220);
  for (int f = 0; f < 31; ++f) rejilla.ponerAltoFila(f, 220);
  EXPECT_EQ(rejilla.tamanoContenido(), QSize(41 * 15, 31 * 15));
  rejilla.ponerTextoCelda(30, 40, QString(gcLetraAPantalla(0xFA)));
  rejilla.ponerFondoCelda(30, 40, QColor(255, 255, 0));
  rejilla.ponerFondoCelda(0, 0, QColor(180, 180, 180));
  EXPECT_EQ(rejilla.textoCelda(30, 40), QString(QChar(0x05EA)));
  EXPECT_EQ(rejilla.fondoCelda(30, 40), QColor(255, 255, 0));
  EXPECT_THROW(rejilla.ponerTextoCelda(31, 0, QString()), std::out_of_range);

  // Shown in a small viewport, the picture still holds every cell.
  rejilla.resize(100, 100);
  const QImage imagen = rejilla.imagen();
  EXPECT_GE(imagen.width(), 41 * 15);
  EXPECT_GE(imagen.height(), 31 * 15);
  EXPECT_EQ(QColor(imagen.pixel(40 * 15 + 2, 30 * 15 + 2)), QColor(255, 255, 0));
  EXPECT_EQ(QColor(imagen.pixel(2, 2)), QColor(180, 180, 180));
  EXPECT_EQ(QColor(imagen.pixel(20 * 15 + 2, 15 * 15 + 2)), QColor(Qt::white));

  rejilla.ponerCeldaActual(30, 40);
  rejilla.ponerFinSeleccion(0, 0);
  EXPECT_EQ(rejilla.filaActual(), 30);
  EXPECT_EQ(rejilla.columnaFinSeleccion(), 0);
}

// Picture buttons take their icons from the installed theme, also outside a desktop session.
TEST(Imagenes, IconosDelTemaYDibujosPropios) {
  for (const char* sNombre : {"go-previous", "go-next", "document-print", "document-save"})
    EXPECT_FALSE(gIconoTema(sNombre).pixmap(32, 32).isNull()) << sNombre;
  EXPECT_FALSE(gIconoPrograma().pixmap(32, 32).isNull());
  EXPECT_EQ(gImagenLogo().size(), QSize(gnPixeles(1740), gnPixeles(390)));
  EXPECT_EQ(gImagenPresentacion().size(), QSize(gnPixeles(5985), gnPixeles(6000)));
}
