// The main window shown over a small letter text on which the wizard's road can be walked by
// typing into the real boxes and clicking the real buttons.
//
// The text (213 letters) holds SHALOM (mem vav lamed alef shin, searched in display order)
// twice, at skip 1 and at skip 3, the first found before the second; QPT (qof pe tav) once;
// the theme word CRISIS (tsadi resh yod samekh yod samekh) once; and bet gimel dalet in every
// window. Nun does not occur.
#pragma once

#include <QAbstractButton>
#include <QString>
#include <functional>

#include "ventana_principal_prueba.h"

// The background of a label, invalid when it is transparent.
QColor FondoEtiqueta(const QWidget* pEtiqueta);

class Asistente : public VentanaPrincipal {
 protected:
  Asistente();
  void SetUp() override;

  // Types into a box as a user does, key by key.
  void Escribir(CajaTexto* pCaja, const QString& sTeclas);
  // Empties a box with the keyboard (select all, delete).
  void Vaciar(CajaTexto* pCaja);
  // A left click on a button, as a user does; a disabled or hidden button does nothing.
  void Pulsar(QAbstractButton* pBoton);
  // Step 1 in Latin letters: the term typed, "&Aceptar", "&Buscar"; returns when the search
  // has ended.
  void BuscarPrimero(const QString& sTermino);
  // Step 3 in Latin letters: the words typed, "&Aceptar", "&Buscar".
  void BuscarSegundo(const QString& sPalabras);
  // From inside the running searches: every yield pumps the event loop, and fAccion runs once,
  // at the first yield at which bListo holds.
  void AlCeder(std::function<bool()> bListo, std::function<void()> fAccion);
  // Answers the stop dialog that the next call opens with its button of that name; the dialog's
  // state (text, buttons) and the window's timers are checked through fComprobar first.
  void ResponderDialogo(const char* sBoton, std::function<void(QWidget*)> fComprobar = nullptr);

  // Lets the event loop run until bCumplido holds or the time is over; whether it holds.
  static bool Esperar(const std::function<bool()>& bCumplido, int nMilisegundos = 2000);

  // The warnings shown so far, in order.
  std::vector<std::string> Avisos() const;

  static const std::string csTexto;
  // What SHALOM is in the boxes and the labels (display order, final mem), and the letters searched.
  static const std::string csShalom;
  static const std::string csShalomBuscado;
};
