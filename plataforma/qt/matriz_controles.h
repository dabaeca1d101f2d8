// A control array: element 0 is a template placed at design; element i is made from it at run
// time and removed again. Elements are named like the template with "_i" added.
#pragma once

#include <QLabel>
#include <QString>
#include <QWidget>
#include <map>
#include <type_traits>
#include <vector>

#include "plataforma/qt/etiqueta.h"

template <class Control>
class MatrizControles {
 public:
  MatrizControles() = default;
  explicit MatrizControles(Control* pPlantilla) { m_elementos[0] = pPlantilla; }

  // Element i, or nullptr when it does not exist.
  Control* operator()(int i) const {
    const auto it = m_elementos.find(i);
    return it == m_elementos.end() ? nullptr : it->second;
  }
  bool existe(int i) const { return m_elementos.count(i) != 0; }

  // An element placed at design in a container of its own (the same button on every step
  // frame): element 0 is named like the array, element i gets "_i" added to that name.
  void anadir(int i, Control* pElemento, const QString& sNombre) {
    pElemento->setObjectName(i == 0 ? sNombre : sNombre + QLatin1Char('_') + QString::number(i));
    m_elementos[i] = pElemento;
  }

  // Element i made from element 0: same parent, font, colours, alignment, top, height and
  // left, sizing rule, hidden. An element that exists already is returned as it is.
  Control* crear(int i) {
    if (Control* pExistente = (*this)(i)) return pExistente;
    Control* pPlantilla = (*this)(0);
    auto* pNuevo = new Control(pPlantilla->parentWidget());
    pNuevo->setObjectName(pPlantilla->objectName() + QLatin1Char('_') + QString::number(i));
    pNuevo->setFont(pPlantilla->font());
    pNuevo->setPalette(pPlantilla->palette());
    pNuevo->setAutoFillBackground(pPlantilla->autoFillBackground());
    pNuevo->setGeometry(pPlantilla->geometry());
    if constexpr (std::is_base_of_v<QLabel, Control>) {
      pNuevo->setAlignment(pPlantilla->alignment());
      pNuevo->setTextFormat(pPlantilla->textFormat());
    }
    if constexpr (std::is_base_of_v<Etiqueta, Control>) pNuevo->ponerAutoTamano(pPlantilla->autoTamano());
    pNuevo->hide();
    m_elementos[i] = pNuevo;
    return pNuevo;
  }

  // Removes element i (never the template); a missing element is passed over.
  void quitar(int i) {
    if (i == 0) return;
    const auto it = m_elementos.find(i);
    if (it == m_elementos.end()) return;
    delete it->second;
    m_elementos.erase(it);
  }

  // The numbers of the elements that exist, the template included, ascending.
  std::vector<int> indices() const {
    std::vector<int> anIndices;
    for (const auto& [i, p] : m_elementos) anIndices.push_back(i);
    return anIndices;
  }

 private:
  std::map<int, Control*> m_elementos;
};
