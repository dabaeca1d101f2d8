// Test conditions of the machine: an environment variable for the length of a test, and file
// permissions that hold even for the administrator.
#pragma once

#include <optional>
#include <string>

// Sets (or, with nullopt, removes) an environment variable; the destructor puts it back.
class VariableEntorno {
 public:
  VariableEntorno(const char* sNombre, std::optional<std::string> sValor);
  ~VariableEntorno();
  VariableEntorno(const VariableEntorno&) = delete;
  VariableEntorno& operator=(const VariableEntorno&) = delete;

 private:
  std::string m_sNombre;
  std::optional<std::string> m_sAnterior;
};

// Tests run as root on the build machines, and root writes to read-only files. While this
// object lives the thread gives up the capabilities that override file permissions, so a
// read-only file or folder refuses writing as it would for any user; the destructor takes
// them back.
class PermisosDeUsuario {
 public:
  PermisosDeUsuario();
  ~PermisosDeUsuario();
  PermisosDeUsuario(const PermisosDeUsuario&) = delete;
  PermisosDeUsuario& operator=(const PermisosDeUsuario&) = delete;

 private:
  bool m_bCambiado = false;
  unsigned m_nEfectivasAnteriores = 0;
};
