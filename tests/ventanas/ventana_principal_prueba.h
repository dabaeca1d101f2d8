// A main window loaded over a small data folder in a temporary program folder: a short
// letter text and the book files the reader tests need.
#pragma once

#include <QCoreApplication>
#include <QPointer>
#include <filesystem>
#include <string>
#include <vector>

#include "../busqueda/datos_prueba.h"
#include "EstadoLimpio.h"
#include "ventanas/frmPrincipal.h"

class VentanaPrincipal : public EstadoLimpio {
 protected:
  VentanaPrincipal();
  ~VentanaPrincipal() override;

  // Creates and loads the window (hidden).
  frmPrincipal* Cargar();
  // The control of that name and class, failing the test when it is missing.
  template <class T>
  T* Control(const char* sNombre) const {
    T* pControl = p->findChild<T*>(QString::fromLatin1(sNombre));
    EXPECT_NE(pControl, nullptr) << sNombre;
    return pControl;
  }
  // Writes DATOS/INFO/<sNombre> with the lines given, each ended by CR LF but the last when
  // bSinFinal is set.
  void EscribirInfo(const std::string& sNombre, const std::vector<std::string>& asLineas, bool bSinFinal = false);
  void EscribirInfoBytes(const std::string& sNombre, const std::string& sBytes);
  std::filesystem::path Info() const;
  // Lets deferred deletions run (a closed window goes then).
  static void BorrarPendientes();

  DatosPrueba datos;
  QPointer<frmPrincipal> p;
  // The letters of chapters 1 and 2 of the Hebrew and Spanish books of the fixture.
  static const std::vector<std::string> asGenesis1;
  static const std::vector<std::string> asGenesis2;
  static const std::vector<std::string> asGenesis50;
  static const std::vector<std::string> asGenesis1Esp;
};

// The lines of a reader box as the program holds them: Hebrew back to its codes in display
// order, Spanish to Windows-1252.
std::vector<std::string> LineasHebreas(const QString& sCaja);
std::vector<std::string> LineasLatinas(const QString& sCaja);
