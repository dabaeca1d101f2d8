/*
 * Installs Qt's Spanish translation, made a child of the application object so it lasts as long as
 * it.
 */
#include "plataforma/qt/traduccion_qt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

bool gbTraducirQt(QCoreApplication* pAplicacion) {
  auto* pTraductor = new QTranslator(pAplicacion);
  if (!pTraductor->load(QStringLiteral("qtbase_es"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
      !QCoreApplication::installTranslator(pTraductor)) {
    // On failure it is deleted at once, not left unused under the application.
    delete pTraductor;
    return false;
  }
  return true;
}
