// The main window: the logo strip, the five step frames of the wizard, the three lower panels
// (the Bible reader, the search animation, the results) and the status bar. Every control is a
// public member named like its objectName, so the other parts of the program and the tests
// reach it by name. The window is loaded once per run (frmPrincipal::instancia()).
#pragma once

#include <QElapsedTimer>
#include <QMainWindow>
#include <array>
#include <cstdint>
#include <string>

#include "plataforma/qt/boton_imagen.h"
#include "plataforma/qt/caja_texto.h"
#include "plataforma/qt/etiqueta.h"
#include "plataforma/qt/matriz_controles.h"
#include "plataforma/qt/panel_estado.h"
#include "plataforma/qt/rejilla.h"
#include "plataforma/qt/teclas_ventana.h"
#include "resultados/InterfazPrincipal.h"

class QComboBox;
class QFrame;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QRadioButton;
class QStatusBar;
class QTimer;

class frmPrincipal : public QMainWindow, public InterfazPrincipal {
 public:
  // Creates every control in its design state; the window stays hidden and unloaded until
  // Form_Load. There is one instance at a time.
  frmPrincipal();
  ~frmPrincipal() override;
  // The window that exists and has not been closed, or nullptr.
  static frmPrincipal* instancia();

  // The load sequence: shared tables, lists, the reader on Genesis 1, the usage clock. The
  // window is not shown.
  void Form_Load();

  // The wizard's one step change.
  void CambiarPaso(int16_t nDesde, int16_t nHasta) override;

  // What the engines write (see InterfazPrincipal).
  void ponerEstado(const std::string& sTexto, bool bIcono) override;
  void ponerMaximoProgreso(int16_t nPaso, int32_t lMaximo) override;
  void ponerValorProgreso(int16_t nPaso, int32_t lValor) override;
  void ponerPorcentaje(int16_t nPaso, const std::string& sTexto) override;
  void ponerCoincidencias(int16_t nPaso, const std::string& sTexto) override;
  void ponerTiempo(int16_t nPaso, const std::string& sTexto) override;
  void detenerTemporizadoresBusqueda() override;
  void ocultarRejilla() override;
  void mostrarRejilla() override;
  void ponerCelda(int16_t nFila, int16_t nColumna, const std::string& sTexto, int32_t lFondo) override;
  void ponerDistancia(const std::string& sTexto) override;
  void quitarEtiqueta5(Fila5 eFila, int16_t nIndice) override;
  void crearEtiqueta5(Fila5 eFila, int16_t nIndice, const std::string& sTitulo, int32_t lFondo) override;
  void colocarEtiqueta5(Fila5 eFila, int16_t nIndice, int32_t lIzquierda) override;
  void mostrarEtiqueta5(Fila5 eFila, int16_t nIndice) override;
  int32_t izquierdaEtiqueta5(Fila5 eFila, int16_t nIndice) override;
  int32_t derechaEtiqueta5(Fila5 eFila, int16_t nIndice) override;
  void ponerSeparador5(const std::string& sTitulo) override;
  void colocarSeparador5(int32_t lIzquierda) override;
  int32_t derechaSeparador5() override;

  // The button that Esc presses now (the exit button of the visible step frame).
  QAbstractButton* botonCancelar() const { return gpBotonCancelar(this); }
  // Status panel n (1 to 4) of stbEstado.
  PanelEstado* panelEstado(int n) const { return m_aPaneles.at(static_cast<size_t>(n)); }

  // Top strip.
  QLabel* picLogo0 = nullptr;
  Etiqueta* lblLogo1 = nullptr;
  QLabel* picLogo1 = nullptr;

  // Step frames, and the buttons every frame carries (element i on the frame of step i + 1).
  QFrame* fraPaso1 = nullptr;
  QFrame* fraPaso2 = nullptr;
  QFrame* fraPaso3 = nullptr;
  QFrame* fraPaso4 = nullptr;
  QFrame* fraPaso5 = nullptr;
  MatrizControles<BotonImagen> cmdFechas1;
  MatrizControles<BotonImagen> cmdLexico;

  // Step 1: the first term.
  QRadioButton* optBusquedaEsp1 = nullptr;
  QRadioButton* optBusquedaHeb1 = nullptr;
  QPushButton* cmdTecladoEsp1 = nullptr;
  QPushButton* cmdTecladoHeb1 = nullptr;
  CajaTexto* txtBusquedaEsp1 = nullptr;
  CajaTexto* txtBusquedaHeb1 = nullptr;
  Etiqueta* lblTipoBusqueda1 = nullptr;
  QComboBox* cboTipoBusqueda1 = nullptr;
  Etiqueta* Label1 = nullptr;
  QComboBox* cboDistanciaMaxima1 = nullptr;
  BotonImagen* cmdAceptar1 = nullptr;
  BotonImagen* cmdBuscar1 = nullptr;
  BotonImagen* cmdSalir1 = nullptr;

  // Step 2: the first search running.
  Etiqueta* lblBuscando2 = nullptr;
  Etiqueta* lblBuscadosEsp2 = nullptr;
  Etiqueta* lblBuscadosSep2 = nullptr;
  Etiqueta* lblBuscadosHeb2 = nullptr;
  Etiqueta* lblCoincidencias2 = nullptr;
  QProgressBar* prgProgreso2 = nullptr;
  Etiqueta* lblPorcentaje2 = nullptr;
  Etiqueta* lblTiempoEstimado2 = nullptr;
  Etiqueta* lblTiempo2 = nullptr;
  BotonImagen* cmdCancelar2 = nullptr;

  // Step 3: the first-search results and the second-search entry.
  Etiqueta* lblCoincidencias3 = nullptr;
  Etiqueta* lblBuscadosEsp3 = nullptr;
  Etiqueta* lblBuscadosSep3 = nullptr;
  Etiqueta* lblBuscadosHeb3 = nullptr;
  QRadioButton* optBusquedaEsp3 = nullptr;
  QRadioButton* optBusquedaHeb3 = nullptr;
  QRadioButton* optBusquedaTematica3 = nullptr;
  QPushButton* cmdTecladoEsp3 = nullptr;
  QPushButton* cmdTecladoHeb3 = nullptr;
  CajaTexto* txtBusquedaEsp3 = nullptr;
  CajaTexto* txtBusquedaHeb3 = nullptr;
  QComboBox* cboBusquedaTematica3 = nullptr;
  Etiqueta* lblFechas3 = nullptr;
  QComboBox* cboFechas3 = nullptr;
  BotonImagen* cmdAceptar3 = nullptr;
  BotonImagen* cmdBuscar3 = nullptr;
  BotonImagen* cmdAtras3 = nullptr;

  // Step 4: the second search running.
  Etiqueta* lblBuscando4 = nullptr;
  MatrizControles<Etiqueta> lblBuscadosEsp4;
  Etiqueta* lblBuscadosSep4 = nullptr;
  MatrizControles<Etiqueta> lblBuscadosHeb4;
  Etiqueta* lblBuscandoSobre4 = nullptr;
  Etiqueta* lblBuscadosSobreEsp4 = nullptr;
  Etiqueta* lblBuscadosSobreSep4 = nullptr;
  Etiqueta* lblBuscadosSobreHeb4 = nullptr;
  Etiqueta* lblCoincidencias4 = nullptr;
  QProgressBar* prgProgreso4 = nullptr;
  Etiqueta* lblPorcentaje4 = nullptr;
  Etiqueta* lblTiempoEstimado4 = nullptr;
  Etiqueta* lblTiempo4 = nullptr;
  BotonImagen* cmdCancelar4 = nullptr;

  // Step 5: the second-search results.
  Etiqueta* lblCoincidencias5 = nullptr;
  MatrizControles<Etiqueta> lblBuscadosEsp5;
  Etiqueta* lblBuscadosSep5 = nullptr;
  MatrizControles<Etiqueta> lblBuscadosHeb5;
  Etiqueta* lblBuscandoSobre5 = nullptr;
  Etiqueta* lblBuscadosSobreEsp5 = nullptr;
  Etiqueta* lblBuscadosSobreSep5 = nullptr;
  Etiqueta* lblBuscadosSobreHeb5 = nullptr;
  Etiqueta* lblTipoBusqueda5a = nullptr;
  Etiqueta* lblTipoBusqueda5b = nullptr;
  BotonImagen* cmdAtras5 = nullptr;

  // The Bible reader panel.
  QFrame* fraBiblia = nullptr;
  Etiqueta* lblLibros = nullptr;
  QComboBox* cboLibros = nullptr;
  Etiqueta* lblCapituloLibro = nullptr;
  QComboBox* cboCapituloLibro = nullptr;
  Etiqueta* lblIdiomaLibro = nullptr;
  QComboBox* cboIdiomaLibro = nullptr;
  QPlainTextEdit* txtBibliaHeb = nullptr;
  QPlainTextEdit* txtBibliaEsp = nullptr;

  // The search panel.
  QFrame* fraBuscando = nullptr;
  QLabel* imgFondo = nullptr;
  QLabel* imgRefFondo = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* lblBuscandoAnimado = nullptr;
  QTimer* tmrBuscandoAnimado = nullptr;
  QTimer* tmrIlus = nullptr;

  // The results panel.
  QFrame* fraResultados = nullptr;
  Etiqueta* lblCuentaResultados = nullptr;
  Etiqueta* lblDistanciaResultados = nullptr;
  BotonImagen* cmdAnteriorResultado = nullptr;
  RejillaLetras* flxResultados = nullptr;
  BotonImagen* cmdSiguienteResultado = nullptr;
  BotonImagen* cmdImprimirResultado = nullptr;
  BotonImagen* cmdGuardarResultado = nullptr;
  QLineEdit* txtFuenteResultados = nullptr;

  // Outside the panels.
  QLabel* picEstadistica = nullptr;
  QTimer* tmrTiempoUso = nullptr;
  QStatusBar* stbEstado = nullptr;

 protected:
  void resizeEvent(QResizeEvent* pEvento) override;
  void changeEvent(QEvent* pEvento) override;
  void closeEvent(QCloseEvent* pEvento) override;
  bool eventFilter(QObject* pObjeto, QEvent* pEvento) override;

 private:
  // Building the window (creation of the controls, their design state, their connections).
  void CrearFranjaLogo(QWidget* pCentro);
  void CrearPaso1();
  void CrearPaso2();
  void CrearPaso3();
  void CrearPaso4();
  void CrearPaso5();
  void CrearBotonesDePaso(QFrame* pMarco, int nIndice, BotonImagen*& pSalida, const char* sSalida,
                          const QString& sTituloSalida, const char* sIcono);
  void CrearBiblia(QWidget* pCentro);
  void CrearBuscando(QWidget* pCentro);
  void CrearResultados(QWidget* pCentro);
  void CrearBarraEstado();
  void Conectar();

  // Load and layout.
  void CargarCombos();
  void AjustarPasosAlTexto();
  void ColocarControles();
  void MostrarMarco(const std::string& sMarco);
  void Form_Resize();
  void TraerFranjaLogoAlFrente();
  void PonerBotonCancelar(QPushButton* pBoton);
  QFrame* MarcoDePaso(int16_t nPaso) const;

  // The step engine: the actions of each step change, the label rows of the step frames and
  // the results counter. The two changes whose label rows yield return false when they ended
  // early on a failure.
  void PasoDe1A2();
  void PasoAl1(int16_t nDesde);
  void PasoDe2A3();
  bool PasoDe3A4();
  void PasoDe4A3();
  bool PasoDe4A5();
  void PasoDe5A3();
  void VolverAlPaso3();
  void DarFocoAlPaso();
  void ReiniciarEntradaPaso3();
  void FilaTermino(Etiqueta* pEsp, Etiqueta* pSep, Etiqueta* pHeb);
  void QuitarPalabras(MatrizControles<Etiqueta>& esp, MatrizControles<Etiqueta>& heb);
  void FilaPalabras(MatrizControles<Etiqueta>& esp, Etiqueta* pSep, MatrizControles<Etiqueta>& heb);
  void PonerContador(int16_t nActual, int16_t nTotal);
  // "&Cancelar" of step 2 or 4: the stop dialog and the step its answer leads to.
  void DetenerBusqueda(int16_t nPaso, bool bYaHayResultados);

  // Term entry: the checks of "&Aceptar" and the filter of every change of a term box.
  void TraducirTerminosBusqueda(int16_t nPaso);
  void FiltrarCaracteres(CajaTexto* pCaja, char cTipo);

  // Small handlers of the window.
  void cboDistanciaMaxima1_Click();
  void cboBusquedaTematica3_Click();
  void cboFechas3_Click();
  void cmdFechas1_Click(int nIndice);
  void cmdLexico_Click(int nIndice);
  void cmdSalir1_Click();
  void stbEstado_PanelClick(int nPanel);
  void Form_KeyDown(int nTecla);

  // The Bible reader.
  void cboLibros_Click();
  void cboIdiomaLibro_Click();
  void cboCapituloLibro_Click();
  void CargarCapitulos(int16_t nLibro);
  void MostrarCapitulo();

  // The wizard's buttons (filled with the step engine).
  void cmdAceptar1_Click();
  void cmdAceptar3_Click();
  void cmdBuscar1_Click();
  void cmdBuscar3_Click();
  void cmdAtras3_Click();
  void cmdAtras5_Click();
  void cmdCancelar2_Click();
  void cmdCancelar4_Click();

  // Term entry (filled with the term checks).
  void txtBusquedaEsp1_Change();
  void txtBusquedaHeb1_Change();
  void txtBusquedaEsp3_Change();
  void txtBusquedaHeb3_Change();
  void optBusquedaEsp1_Click();
  void optBusquedaHeb1_Click();
  void optBusquedaEsp3_Click();
  void optBusquedaHeb3_Click();
  void optBusquedaTematica3_Click();
  void cboTipoBusqueda1_Click();
  unsigned char txtBusquedaHeb1_KeyPress(unsigned char cTecla);
  unsigned char txtBusquedaHeb3_KeyPress(unsigned char cTecla);

  // The on-screen keyboard buttons (filled with the keyboard).
  void cmdTecladoEsp1_Click();
  void cmdTecladoHeb1_Click();
  void cmdTecladoEsp3_Click();
  void cmdTecladoHeb3_Click();

  // Result browsing, printing and the report (filled with those parts).
  void cmdAnteriorResultado_Click();
  void cmdSiguienteResultado_Click();
  void cmdImprimirResultado_Click();
  void cmdGuardarResultado_Click();

  // Timers (filled with the animation, the slideshow and the usage clock).
  void tmrBuscandoAnimado_Timer();
  void tmrIlus_Timer();
  void tmrTiempoUso_Timer();

  Etiqueta* Etiqueta5(Fila5 eFila, int16_t nIndice) const;

  std::array<PanelEstado*, 5> m_aPaneles{};
  // Counts the chapter reads, so that a read overtaken by a newer one (started during one of
  // its yields) leaves the boxes to the newer one.
  uint64_t m_nLecturas = 0;
  // The match count of a running search, written at most once per turn of the event loop
  // (principal_interfaz.cpp): the label it waits for and its text, and the last write.
  Etiqueta* m_pCuentaPendiente = nullptr;
  QString m_sCuentaPendiente;
  QElapsedTimer m_ultimaCuenta;
};
