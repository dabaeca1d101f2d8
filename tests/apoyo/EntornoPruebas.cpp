/*
 * Implements two scoped test helpers: one sets or removes an environment variable and restores it,
 * and one drops the file-permission capabilities of the calling thread and puts them back.
 */
#include "EntornoPruebas.h"

#include <cstdlib>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

VariableEntorno::VariableEntorno(const char* sNombre, std::optional<std::string> sValor) : m_sNombre(sNombre) {
  // Saves the earlier value before changing it; no value means the destructor removes the
  // variable.
  if (const char* s = std::getenv(sNombre)) m_sAnterior = s;
  if (sValor) {
    ::setenv(sNombre, sValor->c_str(), 1);
  } else {
    ::unsetenv(sNombre);
  }
}

VariableEntorno::~VariableEntorno() {
  if (m_sAnterior) {
    ::setenv(m_sNombre.c_str(), m_sAnterior->c_str(), 1);
  } else {
    ::unsetenv(m_sNombre.c_str());
  }
}

namespace {
// Capabilities that bypass file read, write and search checks and owner checks. All three are
// below 32, so they sit in the first data word.
constexpr unsigned cnSaltarPermisos = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER);

// Version 3 uses two 32-bit data words, and pid 0 means the calling thread.
bool Capacidades(__user_cap_data_struct (&datos)[2]) {
  __user_cap_header_struct cabecera{_LINUX_CAPABILITY_VERSION_3, 0};
  return ::syscall(SYS_capget, &cabecera, datos) == 0;
}

bool PonerCapacidades(__user_cap_data_struct (&datos)[2]) {
  __user_cap_header_struct cabecera{_LINUX_CAPABILITY_VERSION_3, 0};
  return ::syscall(SYS_capset, &cabecera, datos) == 0;
}
}  // namespace

PermisosDeUsuario::PermisosDeUsuario() {
  __user_cap_data_struct datos[2]{};
  if (!Capacidades(datos)) return;
  m_nEfectivasAnteriores = datos[0].effective;
  // Only the effective set is reduced; the permitted set is kept, which is what lets the
  // destructor raise them again.
  datos[0].effective &= ~cnSaltarPermisos;
  m_bCambiado = PonerCapacidades(datos);
}

PermisosDeUsuario::~PermisosDeUsuario() {
  // Restores only when the drop succeeded, so a failed capget in the constructor leaves nothing to
  // undo.
  if (!m_bCambiado) return;
  __user_cap_data_struct datos[2]{};
  if (!Capacidades(datos)) return;
  datos[0].effective = m_nEfectivasAnteriores;
  PonerCapacidades(datos);
}
