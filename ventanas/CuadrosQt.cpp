#include "ventanas/CuadrosQt.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "plataforma/cuadros.h"

namespace {
int16_t mostrar(IconoCuadro eIcono, BotonesCuadro eBotones, const std::string& sTitulo, const std::string& sTexto) {
  QMessageBox cuadro(QApplication::activeWindow());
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
      // Only Yes or No closes it.
      cuadro.setEscapeButton(static_cast<QAbstractButton*>(nullptr));
      return cuadro.exec() == QMessageBox::Yes ? cnRespuestaSi : cnRespuestaNo;
  }
  return cnRespuestaCancelar;
}
}  // namespace

void gInstalarCuadrosQt() { gFijarRespondedorCuadros(mostrar); }
