/*
 * Decides at construction whether the tests run as root. If they do, it looks up "nobody" and
 * keeps that user's ids; otherwise everything runs in the current process. ejecutar forks a child
 * that takes those ids, and ceder hands files to that user. alcanzable copies an executable and
 * checks, through ejecutar, that the user can run the copy. The destructor removes the temporary
 * folders.
 */
#include "SinPrivilegios.h"

#include <grp.h>
#include <stdlib.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

SinPrivilegios::SinPrivilegios() : bRoot_(::geteuid() == 0) {
  if (!bRoot_) return;
  const passwd* usuario = ::getpwnam("nobody");
  // A missing user, or one mapped to uid 0, leaves no one to switch to, so disponible() reports
  // false.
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
  // A failed fork is reported as 254, the same code as a failure to change user.
  if (hijo < 0) return 254;
  if (hijo == 0) {
    // The child starts from "/" so it does not rely on a working directory the new user may be
    // unable to reach.
    if (::chdir("/") != 0) ::_exit(254);
    // setgroups and setgid must come before setuid, since once root is dropped the child can no
    // longer change its groups. _exit then ends the child without running the parent's exit
    // handlers.
    if (::setgroups(0, nullptr) != 0 || ::setgid(uGrupo_) != 0 || ::setuid(uUsuario_) != 0) ::_exit(254);
    ::_exit(correr());
  }
  int nEstado = 0;
  // A failed wait, or a child killed by a signal, is reported as 254.
  if (::waitpid(hijo, &nEstado, 0) != hijo || !WIFEXITED(nEstado)) return 254;
  return WEXITSTATUS(nEstado);
}

std::filesystem::path SinPrivilegios::alcanzable(const std::filesystem::path& ejecutable) {
  namespace fs = std::filesystem;
  if (!bRoot_) return ejecutable;
  // mkdtemp rewrites the XXXXXX in place, so the string's own buffer is passed and afterwards
  // holds the real folder name.
  std::string sCarpeta = (fs::temp_directory_path() / "zv_programa_XXXXXX").string();
  if (!::mkdtemp(sCarpeta.data())) {
    sMotivo_ = "no se puede crear una carpeta temporal para la copia de " + ejecutable.string();
    return {};
  }
  copias_.push_back(sCarpeta);
  const fs::path copia = fs::path(sCarpeta) / ejecutable.filename();
  std::error_code error;
  // Group and others get read and execute, so the other user can enter the folder and run the
  // copy.
  fs::permissions(sCarpeta, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                fs::perms::others_read | fs::perms::others_exec, error);
  if (!error) fs::copy_file(ejecutable, copia, error);
  if (!error) fs::permissions(copia, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                         fs::perms::others_read | fs::perms::others_exec, error);
  if (error) {
    sMotivo_ = "no se puede copiar " + ejecutable.string() + " a " + sCarpeta + ": " + error.message();
    return {};
  }
  // access runs inside ejecutar, so the check is made as the other user across the whole path.
  if (ejecutar([&] { return ::access(copia.c_str(), X_OK) == 0 ? 0 : 1; }) != 0) {
    sMotivo_ = "el usuario 'nobody' no puede ejecutar " + copia.string() + " (¿" +
               fs::temp_directory_path().string() + " le está cerrada?)";
    return {};
  }
  return copia;
}

SinPrivilegios::~SinPrivilegios() {
  // Errors are collected in error_code, so cleaning up never throws from the destructor.
  for (const auto& carpeta : copias_) {
    std::error_code error;
    std::filesystem::remove_all(carpeta, error);
  }
}
