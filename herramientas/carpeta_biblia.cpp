#include "carpeta_biblia.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <limits.h>
#include <pthread.h>
#include <system_error>
#include <unistd.h>

#include "plataforma/rutas.h"

namespace fs = std::filesystem;

namespace {

// The temporary folders alive, as the signal handler removes them: only calls that are safe in
// a handler (unlink, rmdir), on paths written before the folder is marked alive.
struct Temporal {
  char sEnlace[PATH_MAX];  // TEMP/DATOS/BIBLIA
  char sDatos[PATH_MAX];   // TEMP/DATOS
  char sCarpeta[PATH_MAX];
  std::atomic<bool> bVivo{false};
};
constexpr int cnMaxTemporales = 8;
std::array<Temporal, cnMaxTemporales> gTemporales;

constexpr int cnSenales[] = {SIGINT, SIGTERM, SIGHUP, SIGPIPE};

void borrarEnSenal(Temporal& t) {
  if (!t.bVivo.exchange(false)) return;
  ::unlink(t.sEnlace);  // the link, never what it points to
  ::rmdir(t.sDatos);
  ::rmdir(t.sCarpeta);
}

extern "C" void alRecibirSenal(int nSenal) {
  const int nErrno = errno;
  for (Temporal& t : gTemporales) borrarEnSenal(t);
  // Ended by the signal as without this handler.
  struct sigaction accion {};
  accion.sa_handler = SIG_DFL;
  sigemptyset(&accion.sa_mask);
  ::sigaction(nSenal, &accion, nullptr);
  ::raise(nSenal);
  errno = nErrno;
}

// Once, for the signals whose default ends the process; one the caller ignores stays ignored
// (a tool started with nohup keeps running when its terminal closes).
void instalarManejador() {
  static const bool bInstalado = [] {
    for (const int nSenal : cnSenales) {
      struct sigaction anterior {};
      if (::sigaction(nSenal, nullptr, &anterior) != 0 || anterior.sa_handler != SIG_DFL) continue;
      struct sigaction accion {};
      accion.sa_handler = alRecibirSenal;
      sigemptyset(&accion.sa_mask);
      for (const int nOtra : cnSenales) sigaddset(&accion.sa_mask, nOtra);
      ::sigaction(nSenal, &accion, nullptr);
    }
    return true;
  }();
  (void)bInstalado;
}

bool copiar(char (&destino)[PATH_MAX], const fs::path& ruta) {
  const std::string& s = ruta.native();
  if (s.size() >= PATH_MAX) return false;
  std::memcpy(destino, s.c_str(), s.size() + 1);
  return true;
}

// While it lives the signals wait: a folder is made and marked, or unmarked and removed, as one.
class SenalesEnEspera {
 public:
  SenalesEnEspera() {
    sigset_t senales;
    sigemptyset(&senales);
    for (const int nSenal : cnSenales) sigaddset(&senales, nSenal);
    ::pthread_sigmask(SIG_BLOCK, &senales, &anteriores_);
  }
  ~SenalesEnEspera() { ::pthread_sigmask(SIG_SETMASK, &anteriores_, nullptr); }
  SenalesEnEspera(const SenalesEnEspera&) = delete;
  SenalesEnEspera& operator=(const SenalesEnEspera&) = delete;

 private:
  sigset_t anteriores_;
};

}  // namespace

CarpetaBiblia::CarpetaBiblia(const std::string& sCarpeta) {
  const fs::path carpeta = fs::canonical(sCarpeta);
  if (carpeta.filename() == "BIBLIA" && carpeta.parent_path().filename() == "DATOS") {
    gFijarCarpetaPrograma(carpeta.parent_path().parent_path().string());
    return;
  }
  instalarManejador();
  {
    const SenalesEnEspera espera;
    std::string sPlantilla = (fs::temp_directory_path() / "zv_programa_XXXXXX").string();
    if (!::mkdtemp(sPlantilla.data()))
      throw fs::filesystem_error("no se puede crear una carpeta temporal", sPlantilla,
                                 std::error_code(errno, std::generic_category()));
    temporal_ = sPlantilla;
    for (int i = 0; i < cnMaxTemporales && nHueco_ < 0; ++i) {
      Temporal& t = gTemporales[static_cast<size_t>(i)];
      if (t.bVivo || !copiar(t.sEnlace, temporal_ / "DATOS" / "BIBLIA") || !copiar(t.sDatos, temporal_ / "DATOS") ||
          !copiar(t.sCarpeta, temporal_))
        continue;
      t.bVivo = true;
      nHueco_ = i;
    }
  }
  try {
    fs::create_directory(temporal_ / "DATOS");
    fs::create_directory_symlink(carpeta, temporal_ / "DATOS" / "BIBLIA");
  } catch (...) {
    quitar();
    throw;
  }
  gFijarCarpetaPrograma(temporal_.string());
}

CarpetaBiblia::~CarpetaBiblia() { quitar(); }

void CarpetaBiblia::quitar() {
  if (temporal_.empty()) return;
  const SenalesEnEspera espera;
  if (nHueco_ >= 0) gTemporales[static_cast<size_t>(nHueco_)].bVivo = false;
  nHueco_ = -1;
  std::error_code ec;
  fs::remove_all(temporal_, ec);  // removes the link, never what it points to
  temporal_.clear();
}
