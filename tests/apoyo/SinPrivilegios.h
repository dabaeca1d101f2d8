// Permissions do not bind root. A test that needs them to bind runs its case through this
// class: as root, in a child process that has become the user "nobody" (files prepared by
// the test are handed to that user first); as any other user, in place. That user may not
// reach the source tree or the build (a clone in /root, mode 700): the case runs from "/" and
// names its files by their full paths, and a program it runs is a copy in a temporary folder.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

class SinPrivilegios {
 public:
  SinPrivilegios();
  ~SinPrivilegios();
  SinPrivilegios(const SinPrivilegios&) = delete;
  SinPrivilegios& operator=(const SinPrivilegios&) = delete;

  // False when the tests run as root and there is no user to drop to; the reason is in
  // motivo(), for GTEST_SKIP().
  bool disponible() const { return bDisponible_; }
  const std::string& motivo() const { return sMotivo_; }
  // What the test output should say about how the case runs.
  std::string descripcion() const;

  // Gives the file or folder to the user the case runs as (nothing to do when not root).
  void ceder(const std::filesystem::path& ruta) const;
  // A copy of the executable that user can run, in a temporary folder removed with this object
  // (the executable itself when the case runs as the current user). Empty when that user
  // cannot run even the copy: the reason is then in motivo().
  std::filesystem::path alcanzable(const std::filesystem::path& ejecutable);

  // Runs fCaso as that user and returns its result, 0 to 253; 254 when the user could not
  // be changed, 255 when fCaso threw.
  int ejecutar(const std::function<int()>& fCaso) const;

 private:
  bool bRoot_;
  bool bDisponible_ = true;
  std::string sMotivo_;
  unsigned uUsuario_ = 0;
  unsigned uGrupo_ = 0;
  std::vector<std::filesystem::path> copias_;  // removed with the object
};
