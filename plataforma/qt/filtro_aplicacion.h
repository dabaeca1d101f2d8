// Event filters of the whole application, each installed once.
#pragma once

#include <QApplication>
#include <QString>

// Installs a Filtro (a QObject made from its parent) on the application under sNombre, unless
// one of that name is there already.
template <class Filtro>
void gInstalarFiltroAplicacion(QApplication* pAplicacion, const char* sNombre) {
  const QString sNombreFiltro = QLatin1String(sNombre);
  if (pAplicacion->findChild<QObject*>(sNombreFiltro, Qt::FindDirectChildrenOnly) != nullptr) return;
  auto* pFiltro = new Filtro(pAplicacion);
  pFiltro->setObjectName(sNombreFiltro);
  pAplicacion->installEventFilter(pFiltro);
}
