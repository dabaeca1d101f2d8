#include "ventanas/CuadrosQt.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>

#include "plataforma/cuadros.h"

namespace {

// A question box closes only through one of its answers: Esc does nothing, and the window
// has no close button (a close asked for in another way, Alt+F4 for one, is refused).
// QMessageBox alone would take No for both.
class CuadroSinEscape : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;

  void sinCierre() {
    bSinCierre_ = true;
    setWindowFlags((windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint) & ~Qt::WindowCloseButtonHint);
  }

 protected:
  void keyPressEvent(QKeyEvent* e) override {
    if (bSinCierre_ && e->matches(QKeySequence::Cancel)) return e->accept();
    QMessageBox::keyPressEvent(e);
  }
  void closeEvent(QCloseEvent* e) override {
    if (bSinCierre_ && !clickedButton()) return e->ignore();
    QMessageBox::closeEvent(e);
  }

 private:
  bool bSinCierre_ = false;
};

int16_t mostrar(IconoCuadro eIcono, BotonesCuadro eBotones, const std::string& sTitulo, const std::string& sTexto) {
  CuadroSinEscape cuadro(QApplication::activeWindow());
  cuadro.setWindowTitle(QString::fromStdString(sTitulo));
  // The program's messages break their lines with carriage returns, as the system's boxes
  // showed them; here a line break is a line feed.
  QString sMostrado = QString::fromStdString(sTexto);
  sMostrado.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
  cuadro.setText(sMostrado);
  switch (eIcono) {
    case IconoCuadro::Critico: cuadro.setIcon(QMessageBox::Critical); break;
    case IconoCuadro::Pregunta: cuadro.setIcon(QMessageBox::Question); break;
    case IconoCuadro::Exclamacion: cuadro.setIcon(QMessageBox::Warning); break;
    case IconoCuadro::Informacion: cuadro.setIcon(QMessageBox::Information); break;
  }
  switch (eBotones) {
    case BotonesCuadro::Aceptar:
      cuadro.setStandardButtons(QMessageBox::Ok);
      cuadro.button(QMessageBox::Ok)->setText(QStringLiteral("Aceptar"));
      cuadro.exec();
      return cnRespuestaAceptar;
    case BotonesCuadro::ReintentarCancelar:
      cuadro.setStandardButtons(QMessageBox::Retry | QMessageBox::Cancel);
      cuadro.setDefaultButton(QMessageBox::Retry);
      cuadro.setEscapeButton(QMessageBox::Cancel);
      cuadro.button(QMessageBox::Retry)->setText(QStringLiteral("&Reintentar"));
      cuadro.button(QMessageBox::Cancel)->setText(QStringLiteral("Cancelar"));
      return cuadro.exec() == QMessageBox::Retry ? cnRespuestaReintentar : cnRespuestaCancelar;
    case BotonesCuadro::SiNo:
      cuadro.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
      cuadro.setDefaultButton(QMessageBox::Yes);
      cuadro.button(QMessageBox::Yes)->setText(QStringLiteral("&Sí"));
      cuadro.button(QMessageBox::No)->setText(QStringLiteral("&No"));
      cuadro.sinCierre();
      return cuadro.exec() == QMessageBox::Yes ? cnRespuestaSi : cnRespuestaNo;
  }
  return cnRespuestaCancelar;
}
}  // namespace

void gInstalarCuadrosQt() { gFijarRespondedorCuadros(mostrar); }
