// The printed page and the print-options dialog: the dialog's defaults, keys and memory; the
// page's operations in steps 3 and 5 on a scripted printer; failures with Retry and Cancel;
// and real PDF pages read back with pdftotext and pdftoppm.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFrame>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QRadioButton>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <arpa/inet.h>
#include <cups/cups.h>
#include <filesystem>
#include <functional>
#include <netinet/in.h>
#include <optional>
#include <cerrno>
#include <cstring>
#include <sched.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "EntornoPruebas.h"
#include "EstadoLimpio.h"
#include "ImpresoraGuionada.h"
#include "ServidorCups.h"
#include "PrincipalSimulada.h"
#include "hebreo/basVariables.h"
#include "plataforma/error_ejecucion.h"
#include "plataforma/qt/boton_imagen.h"
#include "plataforma/qt/rejilla.h"
#include "plataforma/qt/texto_pantalla.h"
#include "plataforma/qt/twips.h"
#include "plataforma/reloj.h"
#include "plataforma/rutas.h"
#include "resultados/basImprimir.h"
#include "resultados/cola_cups.h"
#include "resultados/frmImpresora.h"
#include "resultados/impresora.h"

namespace fs = std::filesystem;

namespace {

// The first term MOSHE, its Hebrew letters in display order (he, shin, mem).
const std::string csHebreoMoshe = "\xE4\xF9\xEE";
const std::vector<std::string> casLatinas = {"<Fecha: 5763>", "PAZ", "AMOR"};
// Hebrew label k holds Latin word n - k + 1: AMOR, PAZ, the year's numerals.
const std::vector<std::string> casHebreas = {"\xF8\xE5\xEE\xE0", "\xE6\xF4", "\xE2\xF1\xFA\xE4"};
const QString csProbabilidad = QStringLiteral("Probabilidad: 1 entre 2.345.678");

std::string Pantalla(const std::string& sHebreo) { return gsHebreoAPantalla(sHebreo).toStdString(); }

// Runs the action on the print-options dialog as soon as it shows modally.
void AlAbrirDialogo(std::function<void(frmImpresora&)> fAccion) {
  auto* pTemporizador = new QTimer;
  pTemporizador->setInterval(1);
  QObject::connect(pTemporizador, &QTimer::timeout, [pTemporizador, fAccion] {
    auto* p = dynamic_cast<frmImpresora*>(QApplication::activeModalWidget());
    if (!p || !p->isVisible()) return;
    pTemporizador->stop();
    pTemporizador->deleteLater();
    fAccion(*p);
  });
  pTemporizador->start();
}

// A key pressed where the user's keyboard would send it: the widget with the focus.
void Tecla(frmImpresora& d, Qt::Key eTecla) {
  QWidget* pFoco = QApplication::focusWidget();
  QTest::keyClick(pFoco && d.isAncestorOf(pFoco) ? pFoco : static_cast<QWidget*>(&d), eTecla);
}

// A letter window of the example: every cell a letter, the term yellow down the middle row.
std::string PanoDePrueba() {
  std::string s;
  for (int k = 0; k < 1271; ++k) s += static_cast<char>(0xE0 + (k * 7) % 27);
  return s;
}

class ImprimirPano : public EstadoLimpio {
 protected:
  ImprimirPano() : instalada(guion) {
    ventana.ponerTermino("MOSHE", csHebreoMoshe);
    ventana.ponerPano(PanoDePrueba());
    for (int k = 640; k <= 642; ++k) ventana.colorearCelda(k, QColor(255, 255, 0));
  }

  void imprimir(int16_t nPaso, std::function<void(frmImpresora&)> fAccion) {
    AlAbrirDialogo(std::move(fAccion));
    gImprimirPano(ventana.flxResultados, "Zarvelin", nPaso);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the pointer is back to normal";
  }
  static void aceptar(frmImpresora& d) { d.cmdAceptar->click(); }

  // The page of step 5 after a search of three words, the probability in status panel 2.
  void prepararPaso5() {
    gnPaso = 5;
    gsModo3 = "L";
    gnPalabras3 = 3;
    ventana.ponerPalabras(casLatinas, casHebreas);
    ventana.ponerEstado(csProbabilidad);
  }

  std::vector<std::string> cabecera() const {
    return {"horizontal", "color 2", "calidad 300", "dibujo 1500 0 3000 600", "posicion 5500 0",
            "fuente Courier New 24 negrita", "linea Zarvelin"};
  }
  std::string fuenteRejilla() const {
    return "fuente " + ventana.flxResultados->font().family().toStdString() + " 14 negrita";
  }

  PrincipalSimulada ventana;
  GuionImpresora guion;
  ImpresoraGuionadaInstalada instalada;
};

TEST(DialogoImpresora, AlCargar) {
  const struct {
    int16_t color, resolucion;
    bool bBlancoYNegro;
    int nIndice;
  } casos[] = {{2, 300, false, 1}, {1, 150, true, 0}, {2, 600, false, 2}, {1, 300, true, 1},
               {0, 72, false, 1},  {3, 0, false, 1},  {2, 1200, false, 1}};
  for (const auto& c : casos) {
    gnColorImpresion = c.color;
    gnResolucionImpresion = c.resolucion;
    frmImpresora d;
    EXPECT_EQ(d.optColor2->isChecked(), c.bBlancoYNegro) << c.color;
    EXPECT_EQ(d.optColor1->isChecked(), !c.bBlancoYNegro) << c.color;
    EXPECT_EQ(d.cboResoluciones->currentIndex(), c.nIndice) << c.resolucion;
  }
  frmImpresora d;
  EXPECT_EQ(d.windowTitle(), QStringLiteral("Zarvelin - Imprimir"));
  EXPECT_FALSE(d.windowIcon().isNull());
  ASSERT_EQ(d.cboResoluciones->count(), 3);
  EXPECT_EQ(d.cboResoluciones->itemText(0), QStringLiteral("150 ppp"));
  EXPECT_EQ(d.cboResoluciones->itemText(1), QStringLiteral("300 ppp"));
  EXPECT_EQ(d.cboResoluciones->itemText(2), QStringLiteral("600 ppp"));
  EXPECT_FALSE(d.cboResoluciones->isEditable());
  EXPECT_EQ(d.optColor1->text(), QStringLiteral("Color"));
  EXPECT_EQ(d.optColor2->text(), QStringLiteral("Blanco y Negro"));
  EXPECT_EQ(d.lblResoluciones->text(), QStringLiteral("&Resolución:"));
  EXPECT_EQ(d.lblResoluciones->buddy(), d.cboResoluciones);
  EXPECT_TRUE(d.cmdAceptar->isDefault());
  EXPECT_FALSE(d.cmdCancelar->isDefault());
  EXPECT_EQ(d.cmdAceptar->text(), QStringLiteral("&Aceptar"));
  EXPECT_EQ(d.cmdCancelar->text(), QStringLiteral("&Cancelar"));
  // Places in twips inside the frame, the frame 120 twips inside the dialog.
  EXPECT_EQ(d.fraFechas->geometry(), QRect(gnPixeles(120), gnPixeles(120), gnPixeles(4755), gnPixeles(1455)));
  EXPECT_EQ(d.cmdAceptar->geometry(), QRect(gnPixeles(2760), gnPixeles(240), gnPixeles(855), gnPixeles(1035)));
  EXPECT_EQ(d.cmdCancelar->geometry(), QRect(gnPixeles(3720), gnPixeles(240), gnPixeles(855), gnPixeles(1035)));
  EXPECT_EQ(d.minimumSize(), d.maximumSize());
  // Both captions whole, the colour option clear of the black-and-white one.
  for (QRadioButton* p : {d.optColor1, d.optColor2}) EXPECT_GE(p->width(), p->sizeHint().width());
  EXPECT_LE(d.optColor1->geometry().right(), d.optColor2->x());
  EXPECT_FALSE(d.windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(d.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
}

TEST(DialogoImpresora, Aceptar) {
  const struct {
    bool bBlancoYNegro;
    int nIndice;
    int16_t color, resolucion;
  } casos[] = {{false, 0, 2, 150}, {true, 1, 1, 300}, {true, 2, 1, 600}, {false, -1, 2, 300}};
  for (const auto& c : casos) {
    gbImprimir = false;
    frmImpresora d;
    (c.bBlancoYNegro ? d.optColor2 : d.optColor1)->setChecked(true);
    d.cboResoluciones->setCurrentIndex(c.nIndice);
    d.cmdAceptar_Click();
    EXPECT_EQ(gnColorImpresion, c.color);
    EXPECT_EQ(gnResolucionImpresion, c.resolucion) << c.nIndice;
    EXPECT_TRUE(gbImprimir);
    EXPECT_EQ(d.result(), QDialog::Accepted);
  }
  frmImpresora d;
  d.cmdCancelar_Click();
  EXPECT_FALSE(gbImprimir);
  EXPECT_EQ(d.result(), QDialog::Rejected);
}

TEST_F(ImprimirPano, EscYCancelarNoImprimen) {
  gnColorImpresion = 1;
  gnResolucionImpresion = 150;
  const std::function<void(frmImpresora&)> acciones[] = {
      [](frmImpresora& d) { Tecla(d, Qt::Key_Escape); },
      [](frmImpresora& d) { d.cmdCancelar->click(); },
      [](frmImpresora& d) {  // choices made, then Esc: they are not kept
        d.optColor1->setChecked(true);
        d.cboResoluciones->setCurrentIndex(2);
        Tecla(d, Qt::Key_Escape);
      },
  };
  for (const auto& fAccion : acciones) {
    cuadros.vistos.clear();
    gbImprimir = true;
    imprimir(3, fAccion);
    EXPECT_FALSE(gbImprimir);
    ASSERT_EQ(cuadros.vistos.size(), 1u);
    EXPECT_EQ(cuadros.vistos[0].icono, IconoCuadro::Exclamacion);
    EXPECT_EQ(cuadros.vistos[0].texto, "Se ha cancelado la impresión.");
    EXPECT_EQ(guion.impresorasCreadas, 0) << "no printer operation at all";
    EXPECT_EQ(gnColorImpresion, 1);
    EXPECT_EQ(gnResolucionImpresion, 150);
  }
}

TEST_F(ImprimirPano, IntroAceptaYLasOpcionesSeRecuerdan) {
  gnPaso = 3;
  struct Visto {
    bool bBlancoYNegro;
    QString sResolucion;
  };
  std::vector<Visto> vistos;
  imprimir(3, [&vistos](frmImpresora& d) {
    vistos.push_back({d.optColor2->isChecked(), d.cboResoluciones->currentText()});
    d.optColor2->setChecked(true);
    d.cboResoluciones->setCurrentIndex(2);
    Tecla(d, Qt::Key_Return);
  });
  EXPECT_EQ(guion.lineas("color"), std::vector<std::string>{"color 1"});
  EXPECT_EQ(guion.lineas("calidad"), std::vector<std::string>{"calidad 600"});
  imprimir(3, [&vistos](frmImpresora& d) {
    vistos.push_back({d.optColor2->isChecked(), d.cboResoluciones->currentText()});
    Tecla(d, Qt::Key_Escape);
  });
  imprimir(3, [&vistos](frmImpresora& d) {
    vistos.push_back({d.optColor2->isChecked(), d.cboResoluciones->currentText()});
    Tecla(d, Qt::Key_Return);
  });
  ASSERT_EQ(vistos.size(), 3u);
  EXPECT_FALSE(vistos[0].bBlancoYNegro) << "first print after start-up: colour, 300";
  EXPECT_EQ(vistos[0].sResolucion, QStringLiteral("300 ppp"));
  for (size_t i : {1u, 2u}) {
    EXPECT_TRUE(vistos[i].bBlancoYNegro) << i;
    EXPECT_EQ(vistos[i].sResolucion, QStringLiteral("600 ppp")) << i;
  }
  EXPECT_EQ(guion.impresorasCreadas, 2);
}

TEST_F(ImprimirPano, PaginaDelPaso3) {
  gnPaso = 3;
  ventana.ponerEstado(csProbabilidad);  // never printed in step 3
  ventana.flxResultados->ponerCeldaActual(12, 30);
  ventana.flxResultados->ponerFinSeleccion(20, 40);
  imprimir(3, aceptar);
  std::vector<std::string> esperado = cabecera();
  for (const std::string& s :
       {std::string("posicion 1500 1400"), std::string("fuente Courier New 12 negrita"), std::string("linea Localizado:"),
        std::string("posicion 3500 1400"), std::string("fuente Courier New 12 negrita"), std::string("linea MOSHE"),
        std::string("posicion 3500 1600"), fuenteRejilla(), "linea " + Pantalla(csHebreoMoshe),
        std::string("dibujo 1500 2200 13000 8000"), std::string("terminar")})
    esperado.push_back(s);
  EXPECT_EQ(guion.registro, esperado);
  // The selection shrank to the top-left cell.
  EXPECT_EQ(ventana.flxResultados->filaActual(), 0);
  EXPECT_EQ(ventana.flxResultados->columnaActual(), 0);
  EXPECT_EQ(ventana.flxResultados->filaFinSeleccion(), 0);
  EXPECT_EQ(ventana.flxResultados->columnaFinSeleccion(), 0);
  ASSERT_EQ(cuadros.vistos.size(), 1u);
  EXPECT_EQ(cuadros.vistos[0].icono, IconoCuadro::Exclamacion);
  EXPECT_EQ(cuadros.vistos[0].texto, "Se ha enviado 1 página a la impresora: \r\rImpresora de pruebas");
}

TEST_F(ImprimirPano, PaginaDelPaso5) {
  prepararPaso5();
  imprimir(5, aceptar);
  std::vector<std::string> esperado = cabecera();
  for (const std::string& s : {std::string("posicion 1500 800"), std::string("fuente Courier New 12 negrita"),
                               std::string("linea Localizado:"), std::string("posicion 3500 800"),
                               std::string("fuente Courier New 12 negrita"), std::string("linea <Fecha: 5763> PAZ AMOR"),
                               std::string("posicion 3500 1000"), fuenteRejilla(),
                               "linea " + Pantalla(casHebreas[0] + " " + casHebreas[1] + " " + casHebreas[2]),
                               std::string("posicion 1500 1400"), std::string("fuente Courier New 12 negrita"),
                               std::string("linea Junto a:"), std::string("posicion 3500 1400"),
                               std::string("fuente Courier New 12 negrita"), std::string("linea MOSHE"),
                               std::string("posicion 3500 1600"), fuenteRejilla(), "linea " + Pantalla(csHebreoMoshe),
                               std::string("posicion 1500 10500"), std::string("fuente Courier New 12 negrita"),
                               "linea " + csProbabilidad.toStdString(), std::string("dibujo 1500 2200 13000 8000"),
                               std::string("terminar")})
    esperado.push_back(s);
  EXPECT_EQ(guion.registro, esperado);
}

TEST_F(ImprimirPano, Paso5TemasYLineaDeEstado) {
  const struct Caso {
    const char* nombre;
    const char* modo;
    int16_t palabrasResultado;
    QString estado;
    std::string latinas;
    bool bLineaEstado;
  } casos[] = {
      {"theme, the result found 2 of its words", "T", 2, csProbabilidad, "<Fecha: 5763> PAZ", true},
      {"theme, 1 word found", "T", 1, csProbabilidad, "<Fecha: 5763>", true},
      {"word search, blank status panel", "L", 0, QStringLiteral("   "), "<Fecha: 5763> PAZ AMOR", false},
      {"word search, empty status panel", "J", 0, QString(), "<Fecha: 5763> PAZ AMOR", false},
  };
  for (const Caso& c : casos) {
    guion.registro.clear();
    prepararPaso5();
    // Four labels exist; a theme result decides how many are printed.
    ventana.ponerPalabras({"<Fecha: 5763>", "PAZ", "AMOR", "LUZ"}, {"\xE0", "\xE1", "\xE2", "\xE3"});
    gsModo3 = c.modo;
    gnResultadoActual3 = 7;
    gaCoincidencias3[7].palabras = c.palabrasResultado;
    ventana.ponerEstado(c.estado);
    imprimir(5, aceptar);
    const auto lineas = guion.lineas("linea");
    ASSERT_GE(lineas.size(), 4u) << c.nombre;
    EXPECT_EQ(lineas[2], "linea " + c.latinas) << c.nombre;
    const auto posiciones = guion.lineas("posicion 1500 10500");
    EXPECT_EQ(posiciones.size(), c.bLineaEstado ? 1u : 0u) << c.nombre;
  }
}

TEST_F(ImprimirPano, OtroPasoSinBloqueDeTerminos) {
  imprimir(4, aceptar);
  std::vector<std::string> esperado = cabecera();
  esperado.push_back("dibujo 1500 2200 13000 8000");
  esperado.push_back("terminar");
  EXPECT_EQ(guion.registro, esperado);
}

TEST_F(ImprimirPano, FallosConReintentarYCancelar) {
  const struct Caso {
    const char* nombre;
    const char* operacion;
    int fallos;
    std::vector<int16_t> respuestas;
    bool bImpresa;
    size_t vecesOperacion;
  } casos[] = {
      {"the end fails once, Retry", "terminar", 1, {cnRespuestaReintentar}, true, 2},
      {"the end fails twice, Retry twice", "terminar", 2, {cnRespuestaReintentar, cnRespuestaReintentar}, true, 3},
      {"the end fails, Cancel", "terminar", 1, {cnRespuestaCancelar}, false, 1},
      {"the logo fails, Cancel: nothing after it", "dibujo", 1, {cnRespuestaCancelar}, false, 1},
      {"the colour mode fails, Retry", "color", 1, {cnRespuestaReintentar}, true, 2},
      {"a text line fails, Retry, then Cancel", "linea", 2, {cnRespuestaReintentar, cnRespuestaCancelar}, false, 2},
  };
  for (const Caso& c : casos) {
    guion = GuionImpresora();
    guion.fallos[c.operacion] = c.fallos;
    cuadros.vistos.clear();
    for (int16_t n : c.respuestas) cuadros.responder(n);
    gnPaso = 3;
    imprimir(3, aceptar);
    EXPECT_EQ(guion.lineas(c.operacion).size(), c.vecesOperacion) << c.nombre;
    ASSERT_EQ(cuadros.vistos.size(), c.respuestas.size() + (c.bImpresa ? 1 : 0)) << c.nombre;
    for (size_t i = 0; i < c.respuestas.size(); ++i) {
      EXPECT_EQ(cuadros.vistos[i].icono, IconoCuadro::Critico) << c.nombre;
      EXPECT_EQ(cuadros.vistos[i].botones, BotonesCuadro::ReintentarCancelar) << c.nombre;
      EXPECT_EQ(cuadros.vistos[i].texto,
                "Se ha producido un error 482 (Printer error) al enviar el documento a la impresora.")
          << c.nombre;
    }
    EXPECT_EQ(guion.registro.back(), c.bImpresa ? "terminar" : "cancelar") << c.nombre;
    if (c.bImpresa) {
      EXPECT_EQ(cuadros.vistos.back().texto.rfind("Se ha enviado 1 página a la impresora: ", 0), 0u) << c.nombre;
    } else if (std::string(c.operacion) == "dibujo") {
      EXPECT_TRUE(guion.lineas("linea").empty()) << c.nombre;
    }
  }
}

TEST_F(ImprimirPano, RelojDeArenaSoloMientrasImprime) {
  guion.fallos["terminar"] = 1;
  std::vector<bool> relojEnCuadro;
  bool bRelojAlTerminar = false;
  gFijarFabricaImpresora(nullptr);
  // The scripted printer again, looking at the pointer when the page ends.
  struct Mirona : Impresora {
    GuionImpresora& g;
    bool& bReloj;
    Mirona(GuionImpresora& guion, bool& b) : g(guion), bReloj(b) {}
    void ponerOrientacionHorizontal() override {}
    void ponerModoColor(int16_t) override {}
    void ponerCalidad(int16_t) override {}
    void pintarDibujo(const DibujoPagina&, int, int, int, int) override {}
    void ponerPosicion(int, int) override {}
    void ponerFuente(const QString&, double, bool) override {}
    void imprimirLinea(const QString&) override {}
    void terminarDocumento() override {
      bReloj = QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
      if (g.fallos["terminar"]-- > 0) throw ErrorEjecucion(482, "Printer error");
    }
    void cancelarDocumento() override {}
    std::string nombreDispositivo() const override { return "x"; }
  };
  gFijarFabricaImpresora([&]() -> std::unique_ptr<Impresora> { return std::make_unique<Mirona>(guion, bRelojAlTerminar); });
  gFijarRespondedorCuadros([&](IconoCuadro, BotonesCuadro eBotones, const std::string&, const std::string&) -> int16_t {
    relojEnCuadro.push_back(QApplication::overrideCursor() != nullptr);
    return eBotones == BotonesCuadro::ReintentarCancelar ? cnRespuestaReintentar : cnRespuestaAceptar;
  });
  imprimir(3, aceptar);
  EXPECT_EQ(relojEnCuadro, (std::vector<bool>{false, false})) << "neither the error box nor the confirmation";
  EXPECT_TRUE(bRelojAlTerminar) << "the hourglass is back for the retried step";
}

TEST_F(ImprimirPano, EtiquetaQueFalta) {
  delete ventana.etiqueta("lblBuscadosHeb3");
  cuadros.responder(cnRespuestaCancelar);
  imprimir(3, aceptar);
  ASSERT_EQ(cuadros.vistos.size(), 1u);
  EXPECT_EQ(cuadros.vistos[0].texto,
            "Se ha producido un error 340 (El control 'lblBuscadosHeb3' no existe) al enviar el documento a la impresora.");
  EXPECT_EQ(guion.registro.back(), "cancelar");
  EXPECT_TRUE(guion.lineas("terminar").empty());
}

// ---- Real pages, written as PDF files ----

// 17 December 2026, 10:42:05 on the local clock.
const int64_t clMomento = QDateTime(QDate(2026, 12, 17), QTime(10, 42, 5)).toSecsSinceEpoch();

QString Ejecutar(const QString& sPrograma, const QStringList& asArgumentos) {
  QProcess proceso;
  proceso.start(sPrograma, asArgumentos);
  if (!proceso.waitForFinished(30000)) return {};
  return QString::fromUtf8(proceso.readAllStandardOutput());
}

// The words of the page, each with its letters in the order they stand on the page from left
// to right (pdftotext -bbox lists them so).
QStringList PalabrasDeLaPagina(const QString& sPdf) {
  QStringList asPalabras;
  const QString sSalida = Ejecutar(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), sPdf, QStringLiteral("-")});
  const QRegularExpression palabra(QStringLiteral("<word [^>]*>([^<]*)</word>"));
  for (auto it = palabra.globalMatch(sSalida); it.hasNext();) asPalabras << it.next().captured(1);
  return asPalabras;
}

// The letters of a Hebrew text as they must stand on the page, left to right: in the order held.
QString LetrasEnOrden(const std::string& sHebreo) {
  QString s;
  for (const char c : sHebreo) s += gcLetraAPantalla(static_cast<unsigned char>(c));
  return s;
}

// Pixels clearly coloured (not grey) in a rendering of the page.
int PixelesDeColor(const QImage& imagen) {
  int n = 0;
  for (int y = 0; y < imagen.height(); ++y)
    for (int x = 0; x < imagen.width(); ++x) {
      const QRgb p = imagen.pixel(x, y);
      n += std::max({qRed(p), qGreen(p), qBlue(p)}) - std::min({qRed(p), qGreen(p), qBlue(p)}) > 24;
    }
  return n;
}

// A home folder as a user's (it holds a settings file), the program in a folder of its own.
class ImprimirPdf : public ImprimirPano {
 protected:
  ImprimirPdf()
      : casa(carpetas.path() + QStringLiteral("/Casa")),
        programa(carpetas.path() + QStringLiteral("/Programa")),
        variableCasa("HOME", casa.toStdString()),
        variableConfiguracion("XDG_CONFIG_HOME", (carpetas.path() + QStringLiteral("/configuracion")).toStdString()),
        documentos(casa + QStringLiteral("/Documents")),
        carpetaAnterior(gsCarpetaPrograma()) {
    QDir().mkpath(programa + QStringLiteral("/DATOS"));
    QDir().mkpath(casa);
    QFile(casa + QStringLiteral("/.profile")).open(QIODevice::WriteOnly);
    gFijarCarpetaPrograma(programa.toStdString());
    gFijarFabricaImpresora([] { return gpCrearImpresoraPdf(); });
    gFijarReloj([] { return clMomento; });
  }
  ~ImprimirPdf() override {
    fs::permissions(documentos.toStdString(), fs::perms::owner_all, fs::perm_options::add, ec);
    gFijarCarpetaPrograma(carpetaAnterior);
  }

  QString rutaPdf(const QString& sSufijo = QString()) const {
    return documentos + QStringLiteral("/Zarvelin 2026-12-17 10.42.05") + sSufijo + QStringLiteral(".pdf");
  }
  QStringList ficheros() const {
    return QDir(documentos).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
  }
  QImage renderizar(const QString& sPdf, const QString& sNombre) const {
    const QString sBase = carpetas.path() + QLatin1Char('/') + sNombre;
    Ejecutar(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("40"), QStringLiteral("-png"),
                                          QStringLiteral("-singlefile"), sPdf, sBase});
    return QImage(sBase + QStringLiteral(".png"));
  }

  QTemporaryDir carpetas;
  QString casa;
  QString programa;
  VariableEntorno variableCasa;
  VariableEntorno variableConfiguracion;
  QString documentos;
  std::string carpetaAnterior;
  std::error_code ec;
};

// The PDF file goes where the report goes: the documents folder of a home folder that lists
// something, else the program's folder. Nothing is created outside the home folder: with HOME
// unset the page once went to a "Documents" folder made at the file system's root.
TEST_F(ImprimirPdf, CarpetaSegunLaCasa) {
  gnPaso = 3;
  const QString sVacia = carpetas.path() + QStringLiteral("/CasaVacia");
  QDir().mkpath(sVacia);
  const bool bRaizTeniaDocuments = QFileInfo::exists(QStringLiteral("/Documents"));
  const struct Caso {
    const char* nombre;
    std::optional<std::string> casa;
    QString carpeta;
  } casos[] = {
      {"a home folder as a user's", casa.toStdString(), documentos},
      {"no HOME at all", std::nullopt, programa},
      {"an empty HOME", std::string(), programa},
      {"a missing home folder", (casa + QStringLiteral("/no_existe")).toStdString(), programa},
      {"a home folder that lists nothing", sVacia.toStdString(), programa},
      // Some service accounts have the root as their home: never a place for the user's files.
      {"the root as the home folder", std::string("/"), programa},
      {"the root written another way", std::string("//."), programa},
  };
  int64_t lMomento = clMomento;
  for (const Caso& c : casos) {
    VariableEntorno variable("HOME", c.casa);
    cuadros.vistos.clear();
    gFijarReloj([lMomento] { return lMomento; });
    const QString sNombre = QStringLiteral("/Zarvelin ") +
                            QDateTime::fromSecsSinceEpoch(lMomento).toString(QStringLiteral("yyyy-MM-dd HH.mm.ss")) +
                            QStringLiteral(".pdf");
    const QString sEsperado = c.carpeta + sNombre;
    ++lMomento;
    imprimir(3, aceptar);
    // A page that went to the root is taken away again, so that the machine is left as it was.
    EXPECT_FALSE(QFile::remove(sNombre)) << c.nombre << ": the page went to the root";
    ASSERT_EQ(cuadros.vistos.size(), 1u) << c.nombre;
    EXPECT_EQ(cuadros.vistos[0].texto, "Se ha enviado 1 página a la impresora: \r\r" + sEsperado.toStdString()) << c.nombre;
    EXPECT_TRUE(QFileInfo::exists(sEsperado)) << c.nombre;
  }
  EXPECT_FALSE(QFileInfo::exists(casa + QStringLiteral("/no_existe"))) << "no home folder made up";
  EXPECT_TRUE(QDir(sVacia).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
  EXPECT_EQ(QFileInfo::exists(QStringLiteral("/Documents")), bRaizTeniaDocuments) << "nothing made at the root";
}

TEST_F(ImprimirPdf, PaginasDeLosPasos3Y5) {
  ASSERT_FALSE(QDir(documentos).exists());
  gnPaso = 3;
  imprimir(3, aceptar);
  ASSERT_TRUE(QFileInfo::exists(rutaPdf())) << "the documents folder is created when missing";
  ASSERT_EQ(cuadros.vistos.size(), 1u);
  EXPECT_EQ(cuadros.vistos[0].texto, "Se ha enviado 1 página a la impresora: \r\r" + rutaPdf().toStdString());
  const QString sPaso3 = Ejecutar(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), rutaPdf(), QStringLiteral("-")});
  for (const char* s : {"Zarvelin", "Localizado:", "MOSHE"}) EXPECT_TRUE(sPaso3.contains(QLatin1String(s))) << s;
  EXPECT_FALSE(sPaso3.contains(QStringLiteral("Probabilidad"))) << "no status line in step 3";
  EXPECT_TRUE(PalabrasDeLaPagina(rutaPdf()).contains(LetrasEnOrden(csHebreoMoshe)))
      << "the Hebrew term drawn in the order it is held, so that it reads right to left";
  const QString sInformacion = Ejecutar(QStringLiteral("pdfinfo"), {rutaPdf()});
  EXPECT_TRUE(sInformacion.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))));
  const QRegularExpressionMatch tamano =
      QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+)")).match(sInformacion);
  ASSERT_TRUE(tamano.hasMatch());
  EXPECT_GT(tamano.captured(1).toDouble(), tamano.captured(2).toDouble()) << "landscape";

  cuadros.vistos.clear();
  prepararPaso5();
  imprimir(5, aceptar);
  // The same second: the earlier page keeps its file.
  ASSERT_TRUE(QFileInfo::exists(rutaPdf(QStringLiteral(" (2)"))));
  EXPECT_EQ(cuadros.vistos.at(0).texto,
            "Se ha enviado 1 página a la impresora: \r\r" + rutaPdf(QStringLiteral(" (2)")).toStdString());
  const QString sPaso5 = Ejecutar(QStringLiteral("pdftotext"),
                                  {QStringLiteral("-layout"), rutaPdf(QStringLiteral(" (2)")), QStringLiteral("-")});
  for (const QString& s : {QStringLiteral("Zarvelin"), QStringLiteral("Localizado:"), QStringLiteral("<Fecha: 5763> PAZ AMOR"),
                           QStringLiteral("Junto a:"), QStringLiteral("MOSHE"), csProbabilidad})
    EXPECT_TRUE(sPaso5.contains(s)) << s.toStdString() << "\n" << sPaso5.toStdString();
  const QStringList asPalabras = PalabrasDeLaPagina(rutaPdf(QStringLiteral(" (2)")));
  const int nPrimera = static_cast<int>(asPalabras.indexOf(LetrasEnOrden(casHebreas[0])));
  ASSERT_GE(nPrimera, 0) << asPalabras.join(QLatin1Char(' ')).toStdString();
  EXPECT_EQ(asPalabras.mid(nPrimera, 3), (QStringList{LetrasEnOrden(casHebreas[0]), LetrasEnOrden(casHebreas[1]),
                                                       LetrasEnOrden(casHebreas[2])}))
      << "Hebrew label 1 leftmost, each word in the order it is held";
  // Nothing else in the folder: no temporary file left.
  EXPECT_EQ(ficheros(), (QStringList{QFileInfo(rutaPdf(QStringLiteral(" (2)"))).fileName(), QFileInfo(rutaPdf()).fileName()}));
}

TEST_F(ImprimirPdf, ColorYGrises) {
  gnPaso = 3;
  imprimir(3, aceptar);
  gFijarReloj([] { return clMomento + 1; });
  imprimir(3, [](frmImpresora& d) {
    d.optColor2->setChecked(true);
    d.cmdAceptar->click();
  });
  const QString sGris = documentos + QStringLiteral("/Zarvelin 2026-12-17 10.42.06.pdf");
  const QImage color = renderizar(rutaPdf(), QStringLiteral("color"));
  const QImage gris = renderizar(sGris, QStringLiteral("gris"));
  ASSERT_FALSE(color.isNull());
  ASSERT_FALSE(gris.isNull());
  EXPECT_GT(PixelesDeColor(color), 50) << "the yellow term and the golden logo";
  EXPECT_EQ(PixelesDeColor(gris), 0) << "a black-and-white page is grey";
}

TEST_F(ImprimirPdf, CarpetaQueNoSePuedeEscribir) {
  QDir().mkpath(documentos);
  fs::permissions(documentos.toStdString(), fs::perms::owner_read | fs::perms::owner_exec);
  const std::string sError = "Se ha producido un error 75 (No se puede escribir en la carpeta '" +
                             documentos.toStdString() + "') al enviar el documento a la impresora.";
  {
    PermisosDeUsuario permisos;
    cuadros.responder(cnRespuestaCancelar);
    imprimir(3, aceptar);
  }
  ASSERT_EQ(cuadros.vistos.size(), 1u);
  EXPECT_EQ(cuadros.vistos[0].texto, sError);
  EXPECT_TRUE(ficheros().isEmpty());

  // Retry once the folder can be written: the page is written after all.
  cuadros.vistos.clear();
  int nCuadros = 0;
  {
    PermisosDeUsuario permisos;
    gFijarRespondedorCuadros([&](IconoCuadro, BotonesCuadro eBotones, const std::string& , const std::string& sTexto) -> int16_t {
      cuadros.vistos.push_back({IconoCuadro::Critico, eBotones, "", sTexto});
      ++nCuadros;
      if (eBotones != BotonesCuadro::ReintentarCancelar) return cnRespuestaAceptar;
      fs::permissions(documentos.toStdString(), fs::perms::owner_all);
      return cnRespuestaReintentar;
    });
    imprimir(3, aceptar);
  }
  ASSERT_EQ(nCuadros, 2);
  EXPECT_EQ(cuadros.vistos[0].texto, sError);
  EXPECT_EQ(cuadros.vistos[1].texto, "Se ha enviado 1 página a la impresora: \r\r" + rutaPdf().toStdString());
  EXPECT_EQ(ficheros(), QStringList{QFileInfo(rutaPdf()).fileName()});
}

TEST_F(ImprimirPdf, CarpetaQueNoSePuedeCrear) {
  QFile(casa + QStringLiteral("/Documents")).open(QIODevice::WriteOnly);  // a file where the folder should be
  cuadros.responder(cnRespuestaCancelar);
  imprimir(3, aceptar);
  ASSERT_EQ(cuadros.vistos.size(), 1u);
  EXPECT_EQ(cuadros.vistos[0].texto, "Se ha producido un error 75 (No se puede crear la carpeta '" +
                                         documentos.toStdString() + "') al enviar el documento a la impresora.");
  EXPECT_TRUE(QFileInfo(documentos).isFile());
}

// ---- The print server: none, or one that never answers ----

// CUPS_SERVER naming a server while the object lives; libcups reads it again both ways.
class ServidorEnEntorno {
 public:
  explicit ServidorEnEntorno(const std::string& sServidor) {
    m_variable.emplace("CUPS_SERVER", sServidor);
    cupsSetServer(nullptr);
  }
  ~ServidorEnEntorno() {
    m_variable.reset();
    cupsSetServer(nullptr);
  }

 private:
  std::optional<VariableEntorno> m_variable;
};

// A TCP socket bound to a free port of 127.0.0.1, and that address as "127.0.0.1:port".
int SocketEnPuertoLibre(std::string& sDireccion) {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in direccion{};
  direccion.sin_family = AF_INET;
  direccion.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t nLargo = sizeof direccion;
  ::bind(fd, reinterpret_cast<sockaddr*>(&direccion), sizeof direccion);
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&direccion), &nLargo);
  sDireccion = "127.0.0.1:" + std::to_string(ntohs(direccion.sin_port));
  return fd;
}

// A server that takes every connection, from the event loop, and never says a word: on
// 127.0.0.1 at a free port, or on a local socket (in a folder of its own unless given).
class ServidorMudo {
 public:
  // bColgar: every connection is closed as soon as it is taken, as by a server that dies.
  explicit ServidorMudo(bool bTcp, const QString& sSocket = QString(), bool bColgar = false) {
    if (bTcp) {
      m_fd = SocketEnPuertoLibre(m_sDireccion);
      m_sServidor = "127.0.0.1";
    } else {
      m_fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
      sockaddr_un direccion{};
      direccion.sun_family = AF_UNIX;
      m_sServidor = (sSocket.isEmpty() ? m_carpeta.path() + QStringLiteral("/mudo.sock") : sSocket).toStdString();
      std::snprintf(direccion.sun_path, sizeof direccion.sun_path, "%s", m_sServidor.c_str());
      ::bind(m_fd, reinterpret_cast<sockaddr*>(&direccion), sizeof direccion);
      m_sDireccion = m_sServidor;
    }
    ::listen(m_fd, 16);
    m_aviso = std::make_unique<QSocketNotifier>(m_fd, QSocketNotifier::Read);
    QObject::connect(m_aviso.get(), &QSocketNotifier::activated, [this, bColgar] {
      const int fd = ::accept(m_fd, nullptr, nullptr);
      if (fd < 0) return;
      ++m_nAceptadas;
      if (bColgar) {
        ::close(fd);
      } else {
        m_aAceptadas.push_back(fd);
      }
    });
  }
  ~ServidorMudo() {
    m_aviso.reset();
    for (int fd : m_aAceptadas) ::close(fd);
    ::close(m_fd);
  }
  // For CUPS_SERVER, and as the program names the server.
  const std::string& direccion() const { return m_sDireccion; }
  const std::string& servidor() const { return m_sServidor; }
  size_t aceptadas() const { return m_nAceptadas; }

 private:
  QTemporaryDir m_carpeta;
  int m_fd = -1;
  std::string m_sServidor;
  std::string m_sDireccion;
  std::unique_ptr<QSocketNotifier> m_aviso;
  std::vector<int> m_aAceptadas;
  size_t m_nAceptadas = 0;
};

// A timer of the window, as its clock: the ticks it made while the pointer was the hourglass
// and no modal window was open, that is, while the program waited for the printer.
class RelojDeLaVentana {
 public:
  RelojDeLaVentana() {
    m_temporizador.setInterval(20);
    QObject::connect(&m_temporizador, &QTimer::timeout, [this] {
      const QCursor* pCursor = QApplication::overrideCursor();
      if (pCursor && pCursor->shape() == Qt::WaitCursor && !QApplication::activeModalWidget()) ++m_nEsperando;
    });
    m_temporizador.start();
  }
  int ticsEsperando() const { return m_nEsperando; }

 private:
  QTimer m_temporizador;
  int m_nEsperando = 0;
};

// The program's own printer, as it finds the machine: a home folder of the test's
// (ImprimirPdf), so that a page that went to a PDF file shows there.
class ImprimirEnElSistema : public ImprimirPdf {
 protected:
  ImprimirEnElSistema() {
    gFijarFabricaImpresora(nullptr);
    gnPaso = 3;
  }

  // Every box shown, answered in turn, fAntes called before each error box is answered; OK for
  // the confirmation.
  void responder(std::vector<int16_t> anRespuestas, std::function<void()> fAntes = nullptr) {
    gFijarRespondedorCuadros([this, anRespuestas, fAntes](IconoCuadro eIcono, BotonesCuadro eBotones, const std::string&,
                                                          const std::string& sTexto) mutable -> int16_t {
      cuadros.vistos.push_back({eIcono, eBotones, "", sTexto});
      if (eBotones != BotonesCuadro::ReintentarCancelar) return cnRespuestaAceptar;
      if (fAntes) fAntes();
      if (anRespuestas.empty()) return cnRespuestaCancelar;
      const int16_t n = anRespuestas.front();
      anRespuestas.erase(anRespuestas.begin());
      return n;
    });
  }

  static std::string ErrorDeImpresora(const std::string& sDescripcion) {
    return "Se ha producido un error 482 (" + sDescripcion + ") al enviar el documento a la impresora.";
  }
};

// No print server configured or reachable when the dialog opens: the page goes to a PDF file.
TEST_F(ImprimirEnElSistema, SinServidorLaPaginaVaAUnPdf) {
  QTemporaryDir vacia;
  const std::string casServidores[] = {(vacia.path() + QStringLiteral("/no_hay.sock")).toStdString(), "127.0.0.1:1"};
  int64_t lMomento = clMomento;
  for (const std::string& sServidor : casServidores) {
    ServidorEnEntorno servidor(sServidor);
    cuadros.vistos.clear();
    gFijarReloj([lMomento] { return lMomento; });
    imprimir(3, aceptar);
    ASSERT_EQ(cuadros.vistos.size(), 1u) << sServidor;
    EXPECT_EQ(cuadros.vistos[0].texto,
              "Se ha enviado 1 página a la impresora: \r\r" +
                  (documentos + QStringLiteral("/Zarvelin ") +
                   QDateTime::fromSecsSinceEpoch(lMomento).toString(QStringLiteral("yyyy-MM-dd HH.mm.ss")) +
                   QStringLiteral(".pdf"))
                      .toStdString())
        << sServidor;
    ++lMomento;
  }
  EXPECT_EQ(ficheros().size(), 2);
}

// No print server when the dialog opens, one that never answers by "Aceptar": the page goes
// to the PDF file chosen, without a word to that server.
TEST_F(ImprimirEnElSistema, ServidorQueApareceConElDialogoAbierto) {
  QTemporaryDir carpeta;
  const QString sSocket = carpeta.path() + QStringLiteral("/cups.sock");
  ServidorEnEntorno servidor(sSocket.toStdString());
  std::optional<ServidorMudo> mudo;
  imprimir(3, [&](frmImpresora& d) {
    mudo.emplace(false, sSocket);
    d.cmdAceptar->click();
  });
  ASSERT_EQ(cuadros.vistos.size(), 1u);
  EXPECT_EQ(cuadros.vistos[0].texto, "Se ha enviado 1 página a la impresora: \r\r" + rutaPdf().toStdString());
  EXPECT_EQ(mudo->aceptadas(), 0u);
}

// A print server that hangs up while the page is on its way: the printer's error, and the
// program goes on (the write to the closed connection fails; libcups ignores SIGPIPE).
TEST_F(ImprimirEnElSistema, ServidorQueCuelgaConLaPaginaEnCamino) {
  QTemporaryDir carpeta;
  const QString sPdf = carpeta.path() + QStringLiteral("/pagina.pdf");
  {
    QFile fichero(sPdf);
    ASSERT_TRUE(fichero.open(QIODevice::WriteOnly));
    fichero.write(QByteArray(4 << 20, 'x'));  // more than the system holds for a socket
  }
  ServidorMudo colgador(false, QString(), true);
  ServidorEnEntorno servidor(colgador.direccion());
  try {
    gEnviarACola("PDF", sPdf, "Zarvelin", 2, 300);
    ADD_FAILURE() << "a page sent to a server that hung up";
  } catch (const ErrorEjecucion& e) {
    EXPECT_EQ(e.numero, errores::cnErrorImpresora);
    EXPECT_EQ(std::string(e.what()).rfind("La impresora 'PDF' ", 0), 0u) << e.what();
  }
  EXPECT_GE(colgador.aceptadas(), 1u);
}

// A print server that takes the connection and never answers: the dialog opens after a few
// seconds, the window painting and its clock going meanwhile; "Aceptar" gives the printer's
// error box, "no responde", with Retry and Cancel; Retry asks the server again. No page goes
// to a PDF file.
TEST_F(ImprimirEnElSistema, ServidorQueNoResponde) {
  const struct Caso {
    const char* nombre;
    bool bTcp;
    std::vector<int16_t> respuestas;
  } casos[] = {
      {"a local socket, Retry then Cancel", false, {cnRespuestaReintentar, cnRespuestaCancelar}},
      {"a TCP port, Cancel", true, {cnRespuestaCancelar}},
  };
  for (const Caso& c : casos) {
    ServidorMudo mudo(c.bTcp);
    ServidorEnEntorno servidor(mudo.direccion());
    RelojDeLaVentana reloj;
    cuadros.vistos.clear();
    for (const int16_t n : c.respuestas) cuadros.responder(n);
    bool bDialogo = false;
    imprimir(3, [&bDialogo](frmImpresora& d) {
      bDialogo = true;
      d.cmdAceptar->click();
    });
    EXPECT_TRUE(bDialogo) << c.nombre;
    ASSERT_EQ(cuadros.vistos.size(), c.respuestas.size()) << c.nombre;
    for (const auto& cuadro : cuadros.vistos) {
      EXPECT_EQ(cuadro.icono, IconoCuadro::Critico) << c.nombre;
      EXPECT_EQ(cuadro.botones, BotonesCuadro::ReintentarCancelar) << c.nombre;
      EXPECT_EQ(cuadro.texto, ErrorDeImpresora("El servidor de impresión '" + mudo.servidor() + "' no responde"))
          << c.nombre;
    }
    EXPECT_GE(mudo.aceptadas(), 1 + c.respuestas.size()) << c.nombre << ": asked when the dialog opened and at each try";
    EXPECT_GT(reloj.ticsEsperando(), 0) << c.nombre << ": the window's timers ran while the program waited";
  }
  EXPECT_TRUE(ficheros().isEmpty()) << "no page fell back to a PDF file";
}

// A print server on 127.0.0.1 that takes every connection, from the event loop, and answers
// every request in one wrong way: an HTTP error, garbage, or the connection closed or reset.
class ServidorQueFalla {
 public:
  enum class Modo { Http500, Http401, Http426, Basura, Cierre, Reinicio };

  explicit ServidorQueFalla(Modo eModo) : m_eModo(eModo) {
    m_fd = SocketEnPuertoLibre(m_sDireccion);
    ::listen(m_fd, 16);
    m_aviso = std::make_unique<QSocketNotifier>(m_fd, QSocketNotifier::Read);
    QObject::connect(m_aviso.get(), &QSocketNotifier::activated, [this] {
      const int fd = ::accept(m_fd, nullptr, nullptr);
      if (fd < 0) return;
      ++m_nAceptadas;
      auto pCliente = std::make_shared<Cliente>();
      pCliente->fd = fd;
      pCliente->aviso = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
      QObject::connect(pCliente->aviso.get(), &QSocketNotifier::activated, [this, pCliente] { leer(*pCliente); });
      m_aClientes.push_back(pCliente);
    });
  }
  ~ServidorQueFalla() {
    m_aviso.reset();
    for (auto& p : m_aClientes) cerrar(*p);
    ::close(m_fd);
  }
  const std::string& direccion() const { return m_sDireccion; }
  size_t aceptadas() const { return m_nAceptadas; }

 private:
  struct Cliente {
    int fd = -1;
    std::unique_ptr<QSocketNotifier> aviso;
    QByteArray recibido;
    bool bRespondido = false;
  };

  static void cerrar(Cliente& c) {
    c.aviso.reset();
    if (c.fd >= 0) ::close(c.fd);
    c.fd = -1;
  }

  // Once the request's head is in (or bytes that are no HTTP request at all), the answer; the
  // rest of what the client sends is read and dropped until it closes, so that closing never
  // turns into a reset where none is meant.
  void leer(Cliente& c) {
    char aBloque[65536];
    const ssize_t n = ::read(c.fd, aBloque, sizeof aBloque);
    if (n <= 0) {
      cerrar(c);
      return;
    }
    if (c.bRespondido) return;
    c.recibido.append(aBloque, static_cast<int>(n));
    const bool bCabeza = c.recibido.contains("\r\n\r\n");
    const bool bNoEsHttp = !(c.recibido[0] >= 'A' && c.recibido[0] <= 'Z');
    if (!bCabeza && !bNoEsHttp) return;
    c.bRespondido = true;
    QByteArray respuesta;
    switch (m_eModo) {
      case Modo::Http500:
        respuesta = "HTTP/1.1 500 Internal Server Error\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
        break;
      case Modo::Http401:
        respuesta = "HTTP/1.1 401 Unauthorized\r\nWWW-Authenticate: Basic realm=\"CUPS\"\r\nContent-Length: 0\r\n"
                    "Connection: close\r\n\r\n";
        break;
      case Modo::Http426:
        respuesta = "HTTP/1.1 426 Upgrade Required\r\nUpgrade: TLS/1.2,HTTP/1.1\r\nContent-Length: 0\r\n"
                    "Connection: close\r\n\r\n";
        break;
      case Modo::Basura: respuesta = QByteArray("\x00\x01\x02 no es HTTP \xff\r\n\r\n", 20); break;
      case Modo::Cierre: break;
      case Modo::Reinicio: {
        const linger l{1, 0};
        ::setsockopt(c.fd, SOL_SOCKET, SO_LINGER, &l, sizeof l);
        cerrar(c);
        return;
      }
    }
    if (!respuesta.isEmpty()) ::write(c.fd, respuesta.constData(), static_cast<size_t>(respuesta.size()));
    ::shutdown(c.fd, SHUT_WR);
  }

  Modo m_eModo;
  int m_fd = -1;
  std::string m_sDireccion;
  std::unique_ptr<QSocketNotifier> m_aviso;
  std::vector<std::shared_ptr<Cliente>> m_aClientes;
  size_t m_nAceptadas = 0;
};

// A print server that fails to name the queue is not a machine without a printer: the
// printer's error box with the reason, in Spanish, Retry asking the server again; no page goes
// to a PDF file.
TEST_F(ImprimirEnElSistema, ServidorQueFallaNoEsFaltaDeImpresora) {
  using Modo = ServidorQueFalla::Modo;
  const std::string sCortada = "el servidor ha cortado la conexión sin una respuesta válida";
  const struct Caso {
    const char* nombre;
    Modo eModo;
    std::string motivo;
  } casos[] = {
      {"HTTP 500", Modo::Http500, "error interno del servidor, HTTP 500"},
      {"HTTP 401, no password asked", Modo::Http401, "el servidor pide un usuario y una contraseña"},
      {"HTTP 426", Modo::Http426, "el servidor exige una conexión cifrada que no se ha podido establecer"},
      {"garbage", Modo::Basura, sCortada},
      {"the connection closed", Modo::Cierre, sCortada},
      {"the connection reset", Modo::Reinicio, sCortada},
  };
  for (const Caso& c : casos) {
    ServidorQueFalla falla(c.eModo);
    ServidorEnEntorno servidor(falla.direccion());
    cuadros.vistos.clear();
    responder({cnRespuestaReintentar, cnRespuestaCancelar});
    imprimir(3, aceptar);
    ASSERT_EQ(cuadros.vistos.size(), 2u) << c.nombre << ": " << cuadros.vistos.at(0).texto;
    for (const auto& cuadro : cuadros.vistos) {
      EXPECT_EQ(cuadro.icono, IconoCuadro::Critico) << c.nombre;
      EXPECT_EQ(cuadro.botones, BotonesCuadro::ReintentarCancelar) << c.nombre;
      EXPECT_EQ(cuadro.texto, ErrorDeImpresora("No se puede consultar el servidor de impresión '127.0.0.1': " + c.motivo))
          << c.nombre;
    }
    EXPECT_GE(falla.aceptadas(), 3u) << c.nombre << ": asked when the dialog opened and at each try";
  }
  EXPECT_TRUE(ficheros().isEmpty()) << "no page fell back to a PDF file";
}

// The queue chosen, then garbage, a closed connection or an HTTP error in answer to the queue's
// state or to the job: the reason is the failure's, never a success text of the library.
TEST_F(ImprimirEnElSistema, RespuestaRotaAlTrabajo) {
  using Modo = ServidorQueFalla::Modo;
  QTemporaryDir carpeta;
  const QString sPdf = carpeta.path() + QStringLiteral("/pagina.pdf");
  {
    QFile fichero(sPdf);
    ASSERT_TRUE(fichero.open(QIODevice::WriteOnly));
    fichero.write("%PDF-1.4\n%%EOF\n");
  }
  const struct Caso {
    Modo eModo;
    std::string motivo;
  } casos[] = {
      {Modo::Basura, "el servidor ha cortado la conexión sin una respuesta válida"},
      {Modo::Cierre, "el servidor ha cortado la conexión sin una respuesta válida"},
      {Modo::Http500, "error interno del servidor, HTTP 500"},
  };
  for (const Caso& c : casos) {
    ServidorQueFalla falla(c.eModo);
    ServidorEnEntorno servidor(falla.direccion());
    const std::function<void()> operaciones[] = {[] { gEstadoCola("PDF"); },
                                                 [&] { gEnviarACola("PDF", sPdf, "Zarvelin", 2, 300); }};
    const std::string esperados[] = {"La impresora 'PDF' no está disponible (" + c.motivo + ")",
                                     "La impresora 'PDF' no ha aceptado el documento (" + c.motivo + ")"};
    for (int i = 0; i < 2; ++i) {
      try {
        operaciones[i]();
        ADD_FAILURE() << c.motivo << ": no failure";
      } catch (const ErrorEjecucion& e) {
        EXPECT_EQ(e.numero, errores::cnErrorImpresora);
        EXPECT_EQ(std::string(e.what()), esperados[i]);
      }
    }
  }
}

// A name server of the test's own, on a loopback address, made the machine's for this process
// alone (a private mount namespace in which a resolv.conf of the test's covers
// /etc/resolv.conf). It says that names starting with "noexiste." do not exist, and never
// answers about any other: the lookup of such a name never ends. Needs root.
class ResolvedorDePrueba {
 public:
  ResolvedorDePrueba() {
    if (::geteuid() != 0) {
      m_sMotivo = "hace falta root para cambiar /etc/resolv.conf en un espacio de montajes propio";
      return;
    }
    m_fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in direccion{};
    direccion.sin_family = AF_INET;
    direccion.sin_port = htons(53);
    for (const char* s : {"127.0.83.53", "127.0.84.53", "127.0.85.53"}) {
      ::inet_pton(AF_INET, s, &direccion.sin_addr);
      if (::bind(m_fd, reinterpret_cast<sockaddr*>(&direccion), sizeof direccion) == 0) {
        m_sDireccion = s;
        break;
      }
    }
    if (m_sDireccion.empty()) {
      m_sMotivo = "no se puede escuchar en el puerto 53 de una dirección local";
      return;
    }
    m_aviso = std::make_unique<QSocketNotifier>(m_fd, QSocketNotifier::Read);
    QObject::connect(m_aviso.get(), &QSocketNotifier::activated, [this] {
      unsigned char aPregunta[1500];
      sockaddr_in cliente{};
      socklen_t nLargo = sizeof cliente;
      const ssize_t n =
          ::recvfrom(m_fd, aPregunta, sizeof aPregunta, 0, reinterpret_cast<sockaddr*>(&cliente), &nLargo);
      if (n < 12) return;
      ++m_nPreguntas;
      // The first label of the question's name, after the 12-byte header.
      const std::string sEtiqueta(reinterpret_cast<const char*>(aPregunta) + 13, std::min<size_t>(aPregunta[12], n - 13));
      if (sEtiqueta != "noexiste") return;
      // The same message as the answer: a response, recursion available, "no such name".
      aPregunta[2] = 0x81;
      aPregunta[3] = 0x83;
      ::sendto(m_fd, aPregunta, static_cast<size_t>(n), 0, reinterpret_cast<sockaddr*>(&cliente), nLargo);
    });
    const QString sConfiguracion = m_carpeta.path() + QStringLiteral("/resolv.conf");
    QFile fichero(sConfiguracion);
    if (!fichero.open(QIODevice::WriteOnly) ||
        fichero.write(("nameserver " + m_sDireccion + "\noptions timeout:20 attempts:1\n").c_str()) <= 0) {
      m_sMotivo = "no se puede escribir " + sConfiguracion.toStdString();
      return;
    }
    fichero.close();
    // The thread that runs the test, and the threads it starts from now on, see the test's
    // resolv.conf; nothing changes outside this process.
    if (::unshare(CLONE_NEWNS) != 0 || ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount(sConfiguracion.toLocal8Bit().constData(), "/etc/resolv.conf", nullptr, MS_BIND, nullptr) != 0) {
      m_sMotivo = std::string("no se puede montar resolv.conf: ") + std::strerror(errno);
      return;
    }
    m_bMontado = true;
  }
  ~ResolvedorDePrueba() {
    if (m_bMontado) ::umount2("/etc/resolv.conf", MNT_DETACH);
    m_aviso.reset();
    if (m_fd >= 0) ::close(m_fd);
  }
  // Why it cannot be used here; empty when it is in place.
  const std::string& motivoParaSaltar() const { return m_sMotivo; }
  int preguntas() const { return m_nPreguntas; }

 private:
  QTemporaryDir m_carpeta;
  int m_fd = -1;
  std::string m_sDireccion;
  std::string m_sMotivo;
  std::unique_ptr<QSocketNotifier> m_aviso;
  bool m_bMontado = false;
  int m_nPreguntas = 0;
};

// CUPS_SERVER names a host whose lookup never ends: the window goes on painting while the
// program waits, the lookup is given up after a few seconds, and the server is one that does
// not answer: the printer's error box, "no responde", and no PDF file. A host name that does
// not exist points at no server: the page goes to a PDF file.
TEST_F(ImprimirEnElSistema, NombreDelServidorSinRespuesta) {
  ResolvedorDePrueba resolvedor;
  if (!resolvedor.motivoParaSaltar().empty()) GTEST_SKIP() << resolvedor.motivoParaSaltar();
  {
    ServidorEnEntorno servidor("noexiste.zarvelin.invalid");
    imprimir(3, aceptar);
    ASSERT_EQ(cuadros.vistos.size(), 1u);
    EXPECT_EQ(cuadros.vistos[0].texto, "Se ha enviado 1 página a la impresora: \r\r" + rutaPdf().toStdString());
    ASSERT_TRUE(QFile::remove(rutaPdf()));
  }
  const int nPreguntasNoExiste = resolvedor.preguntas();
  EXPECT_GT(nPreguntasNoExiste, 0);
  const std::string sNombre = "impresora.zarvelin.invalid";
  ServidorEnEntorno servidor(sNombre);
  RelojDeLaVentana reloj;
  cuadros.vistos.clear();
  responder({cnRespuestaCancelar});
  bool bDialogo = false;
  imprimir(3, [&bDialogo](frmImpresora& d) {
    bDialogo = true;
    d.cmdAceptar->click();
  });
  EXPECT_TRUE(bDialogo);
  ASSERT_EQ(cuadros.vistos.size(), 1u);
  EXPECT_EQ(cuadros.vistos[0].botones, BotonesCuadro::ReintentarCancelar);
  EXPECT_EQ(cuadros.vistos[0].texto, ErrorDeImpresora("El servidor de impresión '" + sNombre + "' no responde"));
  EXPECT_GT(resolvedor.preguntas(), nPreguntasNoExiste) << "the name server of the test was asked";
  EXPECT_GT(reloj.ticsEsperando(), 0) << "the window's timers ran while the program waited";
  EXPECT_TRUE(ficheros().isEmpty()) << "no page fell back to a PDF file";
}

// ---- Real pages through a real CUPS server ----

const std::string csErrorImpresora = "Se ha producido un error 482 (La impresora 'PDF' ";

// A home folder of the test's (ImprimirPdf), so that a page that wrongly fell back to a PDF
// file would show there.
class ImprimirEnCups : public ImprimirEnElSistema {
 protected:
  void SetUp() override {
    const std::string sMotivo = ServidorCups::motivoParaSaltar();
    if (!sMotivo.empty()) GTEST_SKIP() << sMotivo;
    ASSERT_TRUE(servidor.arrancar()) << servidor.error();
  }

  static int Paginas(const QString& sPdf) {
    const QString s = Ejecutar(QStringLiteral("pdfinfo"), {sPdf});
    return QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(s).captured(1).toInt();
  }

  // A rendering of the page that arrived, kept in the build folder for a person to look at.
  static QImage Renderizar(const QString& sPdf, const QString& sNombre) {
    const QString sCarpeta = QStringLiteral(ZV_CARPETA_COMPILACION "/imprimir_cups");
    QDir().mkpath(sCarpeta);
    Ejecutar(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-png"),
                                          QStringLiteral("-singlefile"), sPdf, sCarpeta + QLatin1Char('/') + sNombre});
    return QImage(sCarpeta + QLatin1Char('/') + sNombre + QStringLiteral(".png"));
  }

  ServidorCups servidor;
};

TEST_F(ImprimirEnCups, TrabajoAceptadoConSusOpciones) {
  const struct Caso {
    bool bBlancoYNegro;
    int nIndice;
    const char* modo;
    const char* resolucion;
  } casos[] = {{true, 2, "monochrome", "600dpi"}, {false, 0, "color", "150dpi"}};
  int nRecibidos = 0;
  for (const Caso& c : casos) {
    cuadros.vistos.clear();
    imprimir(3, [&c](frmImpresora& d) {
      (c.bBlancoYNegro ? d.optColor2 : d.optColor1)->setChecked(true);
      d.cboResoluciones->setCurrentIndex(c.nIndice);
      d.cmdAceptar->click();
    });
    ASSERT_EQ(cuadros.vistos.size(), 1u) << c.modo;
    EXPECT_EQ(cuadros.vistos[0].texto, "Se ha enviado 1 página a la impresora: \r\rPDF");
    ASSERT_TRUE(servidor.esperarPdfs(++nRecibidos)) << servidor.registro().toStdString();
    EXPECT_EQ(servidor.atributoDelUltimoTrabajo("print-color-mode"), QLatin1String(c.modo));
    EXPECT_EQ(servidor.atributoDelUltimoTrabajo("printer-resolution"), QLatin1String(c.resolucion));
    const QString sPdf = servidor.pdfsRecibidos().last();
    EXPECT_EQ(Paginas(sPdf), 1);
    const QImage imagen = Renderizar(sPdf, QLatin1String(c.modo));
    ASSERT_FALSE(imagen.isNull());
    EXPECT_GT(imagen.width(), imagen.height()) << "a landscape page, as a viewer shows it";
    if (c.bBlancoYNegro) {
      EXPECT_EQ(PixelesDeColor(imagen), 0) << "a black-and-white page is grey";
    } else {
      EXPECT_GT(PixelesDeColor(imagen), 50) << "the yellow term and the golden logo";
    }
  }
}

// A queue that refuses the page or is stopped: the printer's error box, never the
// confirmation. Retry once the queue is back delivers the page; Cancel leaves no job behind.
TEST_F(ImprimirEnCups, ColaQueNoImprime) {
  const QStringList asCola = {QString::fromLatin1(ServidorCups::csCola)};
  const struct Caso {
    const char* nombre;
    const char* romper;
    const char* arreglar;
    const char* motivo;
  } casos[] = {
      {"refusing jobs", "cupsreject", "cupsaccept", "no ha aceptado el documento (la impresora no acepta trabajos)"},
      {"stopped", "cupsdisable", "cupsenable", "está detenida"},
  };
  int nRecibidos = 0;
  for (const Caso& c : casos) {
    for (const bool bReintentar : {true, false}) {
      ASSERT_TRUE(servidor.orden(QLatin1String(c.romper), asCola)) << servidor.error();
      const int nTrabajos = servidor.trabajos();
      cuadros.vistos.clear();
      gFijarRespondedorCuadros([&](IconoCuadro eIcono, BotonesCuadro eBotones, const std::string&,
                                   const std::string& sTexto) -> int16_t {
        cuadros.vistos.push_back({eIcono, eBotones, "", sTexto});
        if (eBotones != BotonesCuadro::ReintentarCancelar) return cnRespuestaAceptar;
        if (!bReintentar) return cnRespuestaCancelar;
        EXPECT_TRUE(servidor.orden(QLatin1String(c.arreglar), asCola)) << servidor.error();
        return cnRespuestaReintentar;
      });
      imprimir(3, aceptar);
      ASSERT_EQ(cuadros.vistos.size(), bReintentar ? 2u : 1u) << c.nombre;
      EXPECT_EQ(cuadros.vistos[0].botones, BotonesCuadro::ReintentarCancelar) << c.nombre;
      // In Spanish whatever the locale (the tests run in the C locale, where the library's
      // and the server's texts are English).
      EXPECT_EQ(cuadros.vistos[0].texto, csErrorImpresora + c.motivo + ") al enviar el documento a la impresora.")
          << c.nombre;
      if (bReintentar) {
        EXPECT_EQ(cuadros.vistos[1].texto, "Se ha enviado 1 página a la impresora: \r\rPDF") << c.nombre;
        EXPECT_EQ(servidor.trabajos(), nTrabajos + 1) << c.nombre;
        EXPECT_TRUE(servidor.esperarPdfs(++nRecibidos)) << c.nombre << servidor.registro().toStdString();
      } else {
        EXPECT_EQ(servidor.trabajos(), nTrabajos) << c.nombre << ": no job";
        EXPECT_TRUE(servidor.esperarPdfs(nRecibidos)) << c.nombre;
        ASSERT_TRUE(servidor.orden(QLatin1String(c.arreglar), asCola)) << servidor.error();
      }
    }
  }
  EXPECT_TRUE(ficheros().isEmpty()) << "no page fell back to a PDF file";
}

// The queue chosen for the page goes away while the error box waits (removed, or the whole
// server stopped): Retry finds it gone and asks again; Cancel ends quietly.
TEST_F(ImprimirEnCups, ColaQueDesaparece) {
  const QString sCola = QString::fromLatin1(ServidorCups::csCola);
  const std::function<void()> desapariciones[] = {
      [&] { EXPECT_TRUE(servidor.orden(QStringLiteral("lpadmin"), {QStringLiteral("-x"), sCola})) << servidor.error(); },
      [&] { servidor.detener(); },
  };
  for (const auto& fDesaparecer : desapariciones) {
    ASSERT_TRUE(servidor.orden(QStringLiteral("cupsreject"), {sCola})) << servidor.error();
    cuadros.vistos.clear();
    int nCuadro = 0;
    gFijarRespondedorCuadros([&](IconoCuadro eIcono, BotonesCuadro eBotones, const std::string&,
                                 const std::string& sTexto) -> int16_t {
      cuadros.vistos.push_back({eIcono, eBotones, "", sTexto});
      if (eBotones != BotonesCuadro::ReintentarCancelar) return cnRespuestaAceptar;
      if (++nCuadro > 1) return cnRespuestaCancelar;
      fDesaparecer();
      return cnRespuestaReintentar;
    });
    imprimir(3, aceptar);
    ASSERT_EQ(cuadros.vistos.size(), 2u);
    EXPECT_EQ(cuadros.vistos[0].texto.rfind(csErrorImpresora + "no ha aceptado el documento", 0), 0u) << cuadros.vistos[0].texto;
    EXPECT_EQ(cuadros.vistos[1].texto.rfind(csErrorImpresora + "no está disponible", 0), 0u) << cuadros.vistos[1].texto;
    EXPECT_EQ(cuadros.vistos[1].botones, BotonesCuadro::ReintentarCancelar);
    // The next case needs the queue and the server back.
    servidor.detener();
    ASSERT_TRUE(servidor.arrancar()) << servidor.error();
  }
  EXPECT_EQ(servidor.pdfsRecibidos().size(), 0);
  EXPECT_TRUE(ficheros().isEmpty()) << "no page fell back to a PDF file";
}

// The queue the user chose (LPDEST, PRINTER) rather than the server's default. One the server
// does not have is the printer's error, naming it and where it was chosen: the page does not
// go to a PDF file.
TEST_F(ImprimirEnCups, ColaElegidaPorElUsuario) {
  ASSERT_TRUE(servidor.orden(QStringLiteral("lpadmin"),
                             {QStringLiteral("-p"), QStringLiteral("Otra"), QStringLiteral("-E"), QStringLiteral("-v"),
                              QStringLiteral("cups-pdf:/"), QStringLiteral("-m"), QStringLiteral("raw")}))
      << servidor.error();
  const std::string sEnviado = "Se ha enviado 1 página a la impresora: \r\r";
  const std::string sNoExiste = "Se ha producido un error 482 (La impresora 'NoExiste', elegida en ";
  const std::string sServidor = ", no existe en el servidor de impresión '" + servidor.socket().toStdString() +
                                "') al enviar el documento a la impresora.";
  const struct Caso {
    const char* variable;
    const char* cola;
    std::string texto;
  } casos[] = {
      {"LPDEST", "Otra", sEnviado + "Otra"},
      {"LPDEST", "Otra/copia", sEnviado + "Otra"},
      {"PRINTER", "Otra", sEnviado + "Otra"},
      {"LPDEST", "NoExiste", sNoExiste + "LPDEST" + sServidor},
      {"PRINTER", "NoExiste/copia", sNoExiste + "PRINTER" + sServidor},
  };
  for (const Caso& c : casos) {
    VariableEntorno variable(c.variable, std::string(c.cola));
    cuadros.vistos.clear();
    imprimir(3, aceptar);
    ASSERT_EQ(cuadros.vistos.size(), 1u) << c.cola;
    EXPECT_EQ(cuadros.vistos[0].texto, c.texto) << c.variable << "=" << c.cola;
  }
  EXPECT_TRUE(ficheros().isEmpty()) << "no page fell back to a PDF file";
}

// A server with queues but no default one: the printer's error, the user has to choose one;
// a server without any queue at all: the machine has no printer, and the page goes to a PDF file.
TEST_F(ImprimirEnCups, ServidorSinColaPredeterminada) {
  const QString sCola = QString::fromLatin1(ServidorCups::csCola);
  ASSERT_TRUE(servidor.orden(QStringLiteral("lpadmin"),
                             {QStringLiteral("-p"), QStringLiteral("Otra"), QStringLiteral("-E"), QStringLiteral("-v"),
                              QStringLiteral("cups-pdf:/"), QStringLiteral("-m"), QStringLiteral("raw")}))
      << servidor.error();
  ASSERT_TRUE(servidor.orden(QStringLiteral("lpadmin"), {QStringLiteral("-x"), sCola})) << servidor.error();
  cuadros.responder(cnRespuestaCancelar);
  imprimir(3, aceptar);
  ASSERT_EQ(cuadros.vistos.size(), 1u);
  EXPECT_EQ(cuadros.vistos[0].texto,
            ErrorDeImpresora("No hay ninguna impresora predeterminada en el servidor de impresión '" +
                             servidor.socket().toStdString() + "'"));
  EXPECT_TRUE(ficheros().isEmpty());

  ASSERT_TRUE(servidor.orden(QStringLiteral("lpadmin"), {QStringLiteral("-x"), QStringLiteral("Otra")}))
      << servidor.error();
  cuadros.vistos.clear();
  imprimir(3, aceptar);
  ASSERT_EQ(cuadros.vistos.size(), 1u);
  EXPECT_EQ(cuadros.vistos[0].texto, "Se ha enviado 1 página a la impresora: \r\r" + rutaPdf().toStdString());
}

// The server frozen (SIGSTOP) before the dialog opens: the dialog still opens, after a few
// seconds; "Aceptar" gives the error box, "no responde". Retry asks the server again: once it
// goes on, the page is printed on its queue; once it is gone, the error box says there is no
// printer, and the page does not go to a PDF file either.
TEST_F(ImprimirEnCups, ServidorCongelado) {
  const std::string sNoResponde =
      ErrorDeImpresora("El servidor de impresión '" + servidor.socket().toStdString() + "' no responde");
  const struct Caso {
    const char* nombre;
    std::function<void()> antesDeReintentar;
    std::string segundo;
  } casos[] = {
      {"it goes on", [this] { servidor.reanudar(); }, "Se ha enviado 1 página a la impresora: \r\rPDF"},
      {"it is killed", [this] { servidor.matar(); },
       ErrorDeImpresora("No hay ninguna impresora disponible en el servidor de impresión '" +
                        servidor.socket().toStdString() + "'")},
  };
  int nRecibidos = 0;
  for (const Caso& c : casos) {
    servidor.pausar();
    RelojDeLaVentana reloj;
    cuadros.vistos.clear();
    bool bReintentado = false;
    responder({cnRespuestaReintentar, cnRespuestaCancelar}, [&] {
      if (!bReintentado) c.antesDeReintentar();
      bReintentado = true;
    });
    imprimir(3, aceptar);
    ASSERT_EQ(cuadros.vistos.size(), 2u) << c.nombre;
    EXPECT_EQ(cuadros.vistos[0].botones, BotonesCuadro::ReintentarCancelar) << c.nombre;
    EXPECT_EQ(cuadros.vistos[0].texto, sNoResponde) << c.nombre;
    EXPECT_EQ(cuadros.vistos[1].texto, c.segundo) << c.nombre;
    EXPECT_GT(reloj.ticsEsperando(), 0) << c.nombre << ": the window's timers ran while the program waited";
    if (nRecibidos == 0) EXPECT_TRUE(servidor.esperarPdfs(++nRecibidos)) << servidor.registro().toStdString();
  }
  EXPECT_TRUE(ficheros().isEmpty()) << "no page fell back to a PDF file";
}

// The queue chosen when the dialog opened is lost before "Aceptar": removed, its server killed
// or frozen. The page goes nowhere else: the printer's error box, and Cancel ends quietly.
TEST_F(ImprimirEnCups, ColaPerdidaConElDialogoAbierto) {
  const QString sCola = QString::fromLatin1(ServidorCups::csCola);
  const struct Caso {
    const char* nombre;
    std::function<void()> perder;
    std::string descripcion;
  } casos[] = {
      {"the queue removed",
       [&] { EXPECT_TRUE(servidor.orden(QStringLiteral("lpadmin"), {QStringLiteral("-x"), sCola})) << servidor.error(); },
       "La impresora 'PDF' no está disponible ("},
      {"the server killed", [&] { servidor.matar(); },
       "La impresora 'PDF' no está disponible (no se puede conectar con el servidor de impresión '" +
           servidor.socket().toStdString() + "')"},
      {"the server frozen", [&] { servidor.pausar(); }, "La impresora 'PDF' no responde"},
  };
  for (const Caso& c : casos) {
    cuadros.vistos.clear();
    RelojDeLaVentana reloj;
    imprimir(3, [&c](frmImpresora& d) {
      c.perder();
      d.cmdAceptar->click();
    });
    ASSERT_EQ(cuadros.vistos.size(), 1u) << c.nombre << ": " << cuadros.vistos.back().texto;
    EXPECT_EQ(cuadros.vistos[0].icono, IconoCuadro::Critico) << c.nombre;
    EXPECT_EQ(cuadros.vistos[0].botones, BotonesCuadro::ReintentarCancelar) << c.nombre;
    EXPECT_EQ(cuadros.vistos[0].texto.rfind("Se ha producido un error 482 (" + c.descripcion, 0), 0u)
        << c.nombre << ": " << cuadros.vistos[0].texto;
    if (std::string(c.nombre) == "the server frozen")
      EXPECT_GT(reloj.ticsEsperando(), 0) << "the window's timers ran while the program waited";
    EXPECT_TRUE(ficheros().isEmpty()) << c.nombre << ": no page fell back to a PDF file";
    // The next case needs the queue and the server back.
    servidor.detener();
    ASSERT_TRUE(servidor.arrancar()) << servidor.error();
  }
  EXPECT_EQ(servidor.pdfsRecibidos().size(), 0);
}

}  // namespace
