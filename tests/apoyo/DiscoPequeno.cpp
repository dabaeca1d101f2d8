/*
 * Mounts a size-limited tmpfs on a fresh temporary folder and fills it with a padding file until
 * only a set amount of space is free. A failed constructor never throws; it records the reason and
 * leaves montado() false. The destructor unmounts the disk and removes the folder.
 */
#include "DiscoPequeno.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {
constexpr const char* csRelleno = ".relleno";
}

DiscoPequeno::DiscoPequeno(uint64_t nBytes, uint64_t nEntradas) {
  std::string sPlantilla = (fs::temp_directory_path() / "zv_disco_XXXXXX").string();
  // mkdtemp replaces the XXXXXX in the buffer itself, so the string then holds the created path.
  if (!::mkdtemp(sPlantilla.data())) {
    sMotivo_ = std::string("no se puede crear la carpeta del disco de prueba: ") + std::strerror(errno);
    return;
  }
  // ruta_ is set only once the folder exists, so the destructor removes only a folder this object
  // created.
  ruta_ = sPlantilla;
  std::string sOpciones = "size=" + std::to_string(nBytes) + ",mode=0755";
  if (nEntradas > 0) sOpciones += ",nr_inodes=" + std::to_string(nEntradas);
  if (::mount("tmpfs", ruta_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, sOpciones.c_str()) != 0) {
    sMotivo_ = std::string("no se puede montar un tmpfs pequeño (hace falta ser root con permiso de montar): ") +
               std::strerror(errno);
    return;
  }
  bMontado_ = true;
}

DiscoPequeno::~DiscoPequeno() {
  // A lazy unmount still succeeds while files on the disk are open.
  if (bMontado_) ::umount2(ruta_.c_str(), MNT_DETACH);
  if (!ruta_.empty()) ::rmdir(ruta_.c_str());
}

uint64_t DiscoPequeno::pagina() { return static_cast<uint64_t>(::sysconf(_SC_PAGESIZE)); }

uint64_t DiscoPequeno::libres() const {
  struct statvfs st {};
  if (::statvfs(ruta_.c_str(), &st) != 0) throw std::runtime_error("statvfs: " + std::string(std::strerror(errno)));
  return static_cast<uint64_t>(st.f_bavail) * st.f_frsize;
}

// Writes 64 KiB blocks until a write fails or writes nothing, then shortens the padding by the
// space to free; O_TRUNC empties an earlier padding first.
void DiscoPequeno::llenar(uint64_t nLibres) {
  const std::string sRelleno = (ruta_ / csRelleno).string();
  const int fd = ::open(sRelleno.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) throw std::runtime_error("no se puede crear el relleno: " + std::string(std::strerror(errno)));
  const std::vector<char> bloque(1 << 16, 'r');
  off_t nEscritos = 0;
  for (;;) {
    const ssize_t n = ::write(fd, bloque.data(), bloque.size());
    if (n > 0) {
      nEscritos += n;
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    break;  // full
  }
  const off_t nPagina = static_cast<off_t>(pagina());
  // Rounded up to whole pages: with 4096-byte pages, nLibres 5000 gives 8192 bytes to free.
  const off_t nSoltar = static_cast<off_t>((nLibres + pagina() - 1) / pagina()) * nPagina;
  const bool bBien = nSoltar <= nEscritos && ::ftruncate(fd, nEscritos - nSoltar) == 0;
  ::close(fd);
  // The free space must come out exactly at the rounded amount; anything else means the disk could
  // not be filled that far.
  if (!bBien || libres() != static_cast<uint64_t>(nSoltar))
    throw std::runtime_error("no se puede dejar el disco de prueba con " + std::to_string(nLibres) + " bytes libres");
}
