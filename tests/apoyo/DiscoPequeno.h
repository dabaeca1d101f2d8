// A small tmpfs that a test mounts for itself, to see what the program does when the disk
// fills up under it. Mounting needs root (CI runs as root); elsewhere the test skips.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

class DiscoPequeno {
 public:
  // Mounts a tmpfs of nBytes (whole pages) on a fresh folder under the temporary folder.
  // With nEntradas, it holds at most that many files and folders, its own root included:
  // the next one cannot be created, the disk is full.
  explicit DiscoPequeno(uint64_t nBytes, uint64_t nEntradas = 0);
  ~DiscoPequeno();
  DiscoPequeno(const DiscoPequeno&) = delete;
  DiscoPequeno& operator=(const DiscoPequeno&) = delete;

  // False when it could not be mounted; the reason is in motivo(), for GTEST_SKIP().
  bool montado() const { return bMontado_; }
  const std::string& motivo() const { return sMotivo_; }
  const std::filesystem::path& ruta() const { return ruta_; }

  // Fills the disk with a file of its own (outside every folder the test looks at) until
  // only nLibres bytes, rounded up to whole pages, are left; called again, it empties it
  // first. Throws when the disk cannot be filled that far.
  void llenar(uint64_t nLibres = 0);
  // The free space left, in bytes.
  uint64_t libres() const;
  static uint64_t pagina();

 private:
  std::filesystem::path ruta_;
  bool bMontado_ = false;
  std::string sMotivo_;
};
