// The Bible reader: the lists, the chapters read from the book files, the two boxes, and
// the Hebrew lines drawn with their first stored letter at the left.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QImage>
#include <QPlainTextEdit>
#include <fstream>

#include "hebreo/basVariables.h"
#include "plataforma/ceder.h"
#include "plataforma/ficheros.h"
#include "ventana_principal_prueba.h"

namespace {

class Lector : public VentanaPrincipal {
 protected:
  void SetUp() override { Cargar(); }
  std::vector<std::string> Hebreo() const { return LineasHebreas(p->txtBibliaHeb->toPlainText()); }
  std::vector<std::string> Espanol() const { return LineasLatinas(p->txtBibliaEsp->toPlainText()); }
  bool SoloHebreo() const { return !p->txtBibliaHeb->isHidden() && p->txtBibliaEsp->isHidden(); }
  bool SoloEspanol() const { return p->txtBibliaHeb->isHidden() && !p->txtBibliaEsp->isHidden(); }
};

TEST_F(Lector, CapitulosDelLibroHebreo) {
  ASSERT_TRUE(SoloHebreo());
  EXPECT_EQ(Hebreo(), asGenesis1);
  p->cboCapituloLibro->setCurrentIndex(1);
  EXPECT_EQ(gnCapituloLibro, 1);
  EXPECT_EQ(Hebreo(), asGenesis2);
  // Chapter 12: "12" and any separator, the text from the fourth character on.
  p->cboCapituloLibro->setCurrentIndex(11);
  EXPECT_EQ(Hebreo(), (std::vector<std::string>{heb("dvd"), heb("hlh")}));
  // A chapter without lines, and the last chapter, read to the end of a file without a
  // final line break.
  p->cboCapituloLibro->setCurrentIndex(2);
  EXPECT_TRUE(Hebreo().empty());
  EXPECT_TRUE(SoloHebreo());
  p->cboCapituloLibro->setCurrentIndex(49);
  EXPECT_EQ(Hebreo(), asGenesis50);
  // Two lines on two lines of the box, with no break after the last.
  EXPECT_EQ(p->txtBibliaHeb->toPlainText().count(QChar(u'\n')), 1);
  EXPECT_TRUE(cuadros.vistos.empty());
  EXPECT_FALSE(gbFicheroAbierto(1) || gbFicheroAbierto(2) || gbFicheroAbierto(3));
}

TEST_F(Lector, CambioDeIdiomaVuelveAlCapituloUno) {
  p->cboCapituloLibro->setCurrentIndex(4);
  p->cboIdiomaLibro->setCurrentIndex(1);
  EXPECT_EQ(gnIdiomaLibro, 1);
  EXPECT_EQ(gnCapituloLibro, 0);
  EXPECT_EQ(p->cboCapituloLibro->currentText(), QStringLiteral("01"));
  EXPECT_EQ(p->cboCapituloLibro->count(), 50);
  ASSERT_TRUE(SoloEspanol());
  EXPECT_EQ(Espanol(), asGenesis1Esp);
  EXPECT_TRUE(p->txtBibliaEsp->toPlainText().startsWith(QStringLiteral("1 EN el principio crió Dios")));

  p->cboIdiomaLibro->setCurrentIndex(0);
  ASSERT_TRUE(SoloHebreo());
  EXPECT_EQ(Hebreo(), asGenesis1);
}

TEST_F(Lector, CambioDeLibroAbreElCapituloUno) {
  p->cboCapituloLibro->setCurrentIndex(3);
  p->cboLibros->setCurrentIndex(4);
  EXPECT_EQ(gnLibro, 4);
  ASSERT_EQ(p->cboCapituloLibro->count(), 34);
  EXPECT_EQ(p->cboCapituloLibro->itemText(33), QStringLiteral("34"));
  EXPECT_EQ(p->cboCapituloLibro->currentIndex(), 0);
  EXPECT_EQ(Hebreo(), std::vector<std::string>{heb("Myrbdh hla")});
  p->cboCapituloLibro->setCurrentIndex(33);
  EXPECT_EQ(Hebreo(), std::vector<std::string>{heb("hwm dve Mq alv")});

  const int anCapitulos[] = {50, 40, 27, 36, 34};
  for (int nLibro = 0; nLibro < 5; ++nLibro) {
    p->cboLibros->setCurrentIndex(nLibro);
    EXPECT_EQ(p->cboCapituloLibro->count(), anCapitulos[nLibro]) << nLibro;
  }
}

// A missing or damaged book file gives an empty box without a message; the reader goes on.
TEST_F(Lector, LibroQueFaltaODanadoDaUnCapituloVacio) {
  p->cboLibros->setCurrentIndex(1);  // no L2H.TXT
  EXPECT_TRUE(SoloHebreo());
  EXPECT_TRUE(Hebreo().empty());
  p->cboIdiomaLibro->setCurrentIndex(1);  // no L2E.TXT
  EXPECT_TRUE(SoloEspanol());
  EXPECT_TRUE(Espanol().empty());

  std::string sBasura(70000, '\0');
  for (size_t i = 0; i < sBasura.size(); ++i) sBasura[i] = static_cast<char>((i * 2654435761u) >> 13);
  EscribirInfoBytes("L3E.TXT", sBasura);
  EscribirInfoBytes("L4E.TXT", "0");
  p->cboLibros->setCurrentIndex(2);
  EXPECT_TRUE(SoloEspanol());
  p->cboLibros->setCurrentIndex(3);
  EXPECT_TRUE(SoloEspanol());
  EXPECT_TRUE(Espanol().empty());

  p->cboLibros->setCurrentIndex(0);
  EXPECT_EQ(Espanol(), asGenesis1Esp);
  EXPECT_TRUE(cuadros.vistos.empty());
}

// A read whose file is closed by another operation during one of its yields ends without harm.
TEST_F(Lector, LecturaInterrumpidaPorElCierreDeLosFicheros) {
  gFijarCederSiempre(true);
  int nBombeos = 0;
  gFijarBomba([&] {
    if (++nBombeos == 2) gCerrarTodosLosFicheros();
  });
  p->cboCapituloLibro->setCurrentIndex(49);
  EXPECT_TRUE(SoloHebreo());
  EXPECT_TRUE(Hebreo().empty());
  gReiniciarCeder();
  p->cboCapituloLibro->setCurrentIndex(0);
  EXPECT_EQ(Hebreo(), asGenesis1);
}

// A chapter chosen while another is being read: the newer choice is what the box shows.
TEST_F(Lector, LaEleccionMasRecienteGana) {
  gFijarCederSiempre(true);
  bool bHecho = false;
  gFijarBomba([&] {
    if (bHecho) return;
    bHecho = true;
    p->cboCapituloLibro->setCurrentIndex(1);
  });
  p->cboCapituloLibro->setCurrentIndex(49);
  gReiniciarCeder();
  EXPECT_EQ(gnCapituloLibro, 1);
  EXPECT_EQ(Hebreo(), asGenesis2);
}

// The first stored letter of a Hebrew line is drawn at the left: the line alef-lamed shows
// the lamed, whose stroke rises above every other letter, at its right end.
TEST_F(Lector, LaPrimeraLetraGuardadaQuedaALaIzquierda) {
  p->showNormal();
  p->resize(1000, 700);
  QCoreApplication::processEvents();
  ASSERT_EQ(Hebreo(), asGenesis1);
  const QImage imagen = p->txtBibliaHeb->viewport()->grab().toImage();
  const int nAltoLinea = p->txtBibliaHeb->fontMetrics().lineSpacing();
  int nIzquierda = imagen.width(), nDerecha = -1, nArriba = imagen.height(), xArriba = -1;
  for (int y = 0; y < nAltoLinea + 4 && y < imagen.height(); ++y)
    for (int x = 0; x < imagen.width(); ++x) {
      if (qGray(imagen.pixel(x, y)) >= 128) continue;
      nIzquierda = std::min(nIzquierda, x);
      nDerecha = std::max(nDerecha, x);
      if (y < nArriba) {
        nArriba = y;
        xArriba = x;
      }
    }
  ASSERT_GE(nDerecha, 0);
  // Right-aligned, and the highest ink (the lamed) in the right half of the word.
  EXPECT_GT(nIzquierda, imagen.width() / 2);
  EXPECT_GT(xArriba, (nIzquierda + nDerecha) / 2);
}

// Book files of 100 MB: a chapter in one line without a break, and a chapter of a million
// lines. The box shows the start of the chapter and no more than a chapter may hold, at
// once; a chapter that lies further into the file than a read takes shows empty.
TEST_F(Lector, LibroEnormeMuestraElPrincipioDelCapitulo) {
  constexpr size_t cnTamano = 100u << 20;
  constexpr qsizetype cnMostrados = 100'000;  // above the bound of a chapter, far below the file
  const auto escribir = [&](const std::string& sNombre, const std::string& sInicio, auto fTrozo,
                            const std::string& sFinal) {
    std::ofstream f(Info() / sNombre, std::ios::binary | std::ios::trunc);
    f << sInicio;
    for (size_t n = sInicio.size(); n < cnTamano;) {
      const std::string sTrozo = fTrozo(n);
      f << sTrozo;
      n += sTrozo.size();
    }
    f << sFinal;
  };
  std::string sLetras;
  for (int i = 0; i < 4096; ++i) sLetras += static_cast<char>(0xE0 + (i * 7) % 27);
  escribir("L1H.TXT", "01 ", [&](size_t) { return sLetras; }, "");
  escribir("L1E.TXT", "", [](size_t n) { return "01 Linea " + std::to_string(n) + " de un capitulo sin fin.\r\n"; },
           "02 Segundo capitulo");

  p->cboCapituloLibro->setCurrentIndex(1);
  p->cboCapituloLibro->setCurrentIndex(0);
  ASSERT_TRUE(SoloHebreo());
  EXPECT_LE(p->txtBibliaHeb->toPlainText().size(), cnMostrados);
  const std::vector<std::string> asHebreo = Hebreo();
  ASSERT_EQ(asHebreo.size(), 1u);
  EXPECT_EQ(asHebreo[0].substr(0, sLetras.size()), sLetras);

  p->cboIdiomaLibro->setCurrentIndex(1);
  ASSERT_TRUE(SoloEspanol());
  EXPECT_LE(p->txtBibliaEsp->toPlainText().size(), cnMostrados);
  const std::vector<std::string> asEspanol = Espanol();
  ASSERT_GE(asEspanol.size(), 2u);
  EXPECT_EQ(asEspanol[0], "Linea 0 de un capitulo sin fin.");
  EXPECT_EQ(asEspanol[1], "Linea 36 de un capitulo sin fin.");
  p->cboCapituloLibro->setCurrentIndex(1);
  EXPECT_TRUE(Espanol().empty());
  EXPECT_TRUE(cuadros.vistos.empty());
}

}  // namespace
