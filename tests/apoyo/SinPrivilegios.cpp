#include "SinPrivilegios.h"

#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

SinPrivilegios::SinPrivilegios() : bRoot_(::geteuid() == 0) {
  if (!bRoot_) return;
  const passwd* usuario = ::getpwnam("nobody");
  if (!usuario || usuario->pw_uid == 0) {
    bDisponible_ = false;
    sMotivo_ = "las pruebas corren como root, donde los permisos no obligan, y no hay usuario 'nobody' al que pasar";
    return;
  }
  uUsuario_ = usuario->pw_uid;
  uGrupo_ = usuario->pw_gid;
}

std::string SinPrivilegios::descripcion() const {
  if (!bRoot_) return "los permisos se prueban con el usuario actual";
  return "las pruebas corren como root, donde los permisos no obligan: el caso corre en un proceso hijo como 'nobody'";
}

void SinPrivilegios::ceder(const std::filesystem::path& ruta) const {
  if (bRoot_ && ::lchown(ruta.c_str(), uUsuario_, uGrupo_) != 0) throw std::filesystem::filesystem_error(
      "no se puede ceder", ruta, std::error_code(errno, std::generic_category()));
}

int SinPrivilegios::ejecutar(const std::function<int()>& fCaso) const {
  auto correr = [&] {
    try {
      return fCaso();
    } catch (...) {
      return 255;
    }
  };
  if (!bRoot_) return correr();
  const pid_t hijo = ::fork();
  if (hijo < 0) return 254;
  if (hijo == 0) {
    if (::setgroups(0, nullptr) != 0 || ::setgid(uGrupo_) != 0 || ::setuid(uUsuario_) != 0) ::_exit(254);
    ::_exit(correr());
  }
  int nEstado = 0;
  if (::waitpid(hijo, &nEstado, 0) != hijo || !WIFEXITED(nEstado)) return 254;
  return WEXITSTATUS(nEstado);
}
