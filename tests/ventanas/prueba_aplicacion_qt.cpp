// What the program sets up around Qt at start: Qt's own texts in Spanish, Shift+F10 for the
// context menu of the control with the focus, and the check for a graphical session before Qt
// is started.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTranslator>
#include <QVBoxLayout>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "EntornoPruebas.h"
#include "plataforma/qt/menu_contextual.h"
#include "plataforma/qt/sesion_grafica.h"
#include "plataforma/qt/traduccion_qt.h"

namespace {

QStringList TextosMenu(QMenu* pMenu) {
  QStringList asTextos;
  for (QAction* pAccion : pMenu->actions())
    if (!pAccion->isSeparator()) asTextos << pAccion->text().section(QLatin1Char('\t'), 0, 0);
  return asTextos;
}

}  // namespace

// The context menus of a line box and of a multi-line text box, and a standard button: the
// Spanish texts once the translation is loaded. The translation is taken away again at the end,
// so that no other test depends on the order.
TEST(TraduccionQt, MenusYBotonesDeQtEnEspanol) {
  ASSERT_TRUE(gbTraducirQt(qApp)) << "falta qtbase_es en la carpeta de traducciones de Qt";
  QLineEdit caja;
  caja.setText(QStringLiteral("texto"));
  QPlainTextEdit lector;
  lector.setPlainText(QStringLiteral("texto"));
  const std::unique_ptr<QMenu> pMenuCaja(caja.createStandardContextMenu());
  const std::unique_ptr<QMenu> pMenuLector(lector.createStandardContextMenu());
  QDialogButtonBox botones(QDialogButtonBox::Cancel | QDialogButtonBox::Close);
  const QString sCancelar = botones.button(QDialogButtonBox::Cancel)->text();
  const QString sCerrar = botones.button(QDialogButtonBox::Close)->text();
  for (QTranslator* pTraductor : qApp->findChildren<QTranslator*>(QString(), Qt::FindDirectChildrenOnly)) {
    QCoreApplication::removeTranslator(pTraductor);
    delete pTraductor;
  }

  const QStringList asEsperados = {QStringLiteral("&Deshacer"), QStringLiteral("&Rehacer"),
                                   QStringLiteral("Cor&tar"),   QStringLiteral("&Copiar"),
                                   QStringLiteral("&Pegar"),    QStringLiteral("Borrar"),
                                   QStringLiteral("Seleccionar todo")};
  const auto Unidos = [](const QStringList& as) { return as.join(QLatin1Char('|')).toStdString(); };
  EXPECT_EQ(Unidos(TextosMenu(pMenuCaja.get())), Unidos(asEsperados));
  EXPECT_EQ(Unidos(TextosMenu(pMenuLector.get())), Unidos(asEsperados));
  EXPECT_EQ(sCancelar.toStdString(), "Cancelar");
  EXPECT_EQ(sCerrar.toStdString(), "Cerrar");
}

// Shift+F10 opens the focused control's own menu, as the Menu key does; F10 alone and with
// other modifiers do not, and a key the menu does not take leaves the control's typing alone.
TEST(MenuContextualTeclado, MayusF10AbreElMenuDelControlConElFoco) {
  gActivarMenuContextualTeclado(qApp);
  gActivarMenuContextualTeclado(qApp);  // once only: a second filter would open two menus
  QWidget ventana;
  auto* pCaja = new QLineEdit(&ventana);
  auto* pLector = new QPlainTextEdit(&ventana);
  pLector->setPlainText(QStringLiteral("Bereshit"));
  auto* pDisposicion = new QVBoxLayout(&ventana);
  pDisposicion->addWidget(pCaja);
  pDisposicion->addWidget(pLector);
  ventana.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));

  const auto MenuAbierto = [] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); };
  for (QWidget* pControl : std::vector<QWidget*>{pCaja, pLector}) {
    pControl->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return pControl->hasFocus(); }));
    for (const Qt::KeyboardModifiers eOtras : {Qt::KeyboardModifiers(Qt::NoModifier),
                                               Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier),
                                               Qt::KeyboardModifiers(Qt::AltModifier | Qt::ShiftModifier)}) {
      QTest::keyClick(pControl, Qt::Key_F10, eOtras);
      EXPECT_EQ(MenuAbierto(), nullptr) << pControl->metaObject()->className() << " " << eOtras;
    }
    QTest::keyClick(pControl, Qt::Key_F10, Qt::ShiftModifier);
    QMenu* pMenu = MenuAbierto();
    ASSERT_NE(pMenu, nullptr) << pControl->metaObject()->className();
    EXPECT_GE(pMenu->actions().size(), 7);
    pMenu->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return MenuAbierto() == nullptr; }));
  }
  QTest::keyClicks(pCaja, QStringLiteral("abc"));
  EXPECT_EQ(pCaja->text(), QStringLiteral("abc"));
}

// Whether there is a session to show windows in, before Qt is started: a display of X or of
// Wayland, or a platform the user names himself (Qt then does as told).
TEST(SesionGrafica, SoloSinPantallaNiPlataformaSeNiega) {
  struct Caso {
    std::map<std::string, std::string> entorno;
    std::vector<std::string> argumentos;
    bool bHay;
  };
  const std::vector<Caso> casos = {
      {{}, {}, false},
      {{{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"QT_QPA_PLATFORM", ""}}, {}, false},
      {{}, {"-style", "fusion", "platform"}, false},
      {{{"DISPLAY", ":0"}}, {}, true},
      {{{"WAYLAND_DISPLAY", "wayland-0"}}, {}, true},
      {{{"QT_QPA_PLATFORM", "offscreen"}}, {}, true},
      {{}, {"-platform", "offscreen"}, true},
      {{}, {"--platform", "vnc"}, true},
  };
  for (const auto& caso : casos) {
    std::vector<std::string> asArgumentos = {"zarvelin"};
    asArgumentos.insert(asArgumentos.end(), caso.argumentos.begin(), caso.argumentos.end());
    std::vector<char*> argv;
    for (auto& s : asArgumentos) argv.push_back(s.data());
    argv.push_back(nullptr);
    const auto variable = [&](const char* sNombre) {
      const auto it = caso.entorno.find(sNombre);
      return it == caso.entorno.end() ? std::nullopt : std::optional<std::string>(it->second);
    };
    const VariableEntorno x("DISPLAY", variable("DISPLAY"));
    const VariableEntorno wayland("WAYLAND_DISPLAY", variable("WAYLAND_DISPLAY"));
    const VariableEntorno plataforma("QT_QPA_PLATFORM", variable("QT_QPA_PLATFORM"));
    const bool bHay = gbHaySesionGrafica(static_cast<int>(asArgumentos.size()), argv.data());
    std::string sCaso;
    for (const auto& [k, v] : caso.entorno) sCaso += k + "=" + v + " ";
    for (const auto& s : caso.argumentos) sCaso += s + " ";
    EXPECT_EQ(bHay, caso.bHay) << sCaso;
  }
}
