// Permissions do not bind root. A test that needs them to bind runs its case through this
// class: as root, in a child process that has become the user "nobody" (files prepared by
// the test are handed to that user first); as any other user, in place.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

class SinPrivilegios {
 public:
  SinPrivilegios();

  // False when the tests run as root and there is no user to drop to; the reason is in
  // motivo(), for GTEST_SKIP().
  bool disponible() const { return bDisponible_; }
  const std::string& motivo() const { return sMotivo_; }
  // What the test output should say about how the case runs.
  std::string descripcion() const;

  // Gives the file or folder to the user the case runs as (nothing to do when not root).
  void ceder(const std::filesystem::path& ruta) const;
  // Runs fCaso as that user and returns its result, 0 to 253; 254 when the user could not
  // be changed, 255 when fCaso threw.
  int ejecutar(const std::function<int()>& fCaso) const;

 private:
  bool bRoot_;
  bool bDisponible_ = true;
  std::string sMotivo_;
  unsigned uUsuario_ = 0;
  unsigned uGrupo_ = 0;
};
