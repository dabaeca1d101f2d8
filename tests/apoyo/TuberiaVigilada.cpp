#include "TuberiaVigilada.h"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace {
// Far longer than any read of a small file takes, even on a loaded machine.
constexpr auto cPaciencia = std::chrono::seconds(3);
constexpr auto cIntervalo = std::chrono::milliseconds(20);
}  // namespace

TuberiaVigilada::TuberiaVigilada(std::filesystem::path ruta) : ruta_(std::move(ruta)) {
  if (::mkfifo(ruta_.c_str(), 0644) != 0)
    throw std::filesystem::filesystem_error("no se puede crear la tubería", ruta_,
                                            std::error_code(errno, std::generic_category()));
  guardia_ = std::thread([this] { vigilar(); });
}

TuberiaVigilada::~TuberiaVigilada() {
  {
    std::lock_guard<std::mutex> cerrojo(mutex_);
    bFin_ = true;
  }
  fin_.notify_all();
  guardia_.join();
}

void TuberiaVigilada::vigilar() {
  std::unique_lock<std::mutex> cerrojo(mutex_);
  if (fin_.wait_for(cerrojo, cPaciencia, [this] { return bFin_; })) return;
  // A write end opened without blocking succeeds only while someone holds (or waits in open()
  // for) the read end; opening and closing it lets that reader go on, to the end of the data.
  while (!fin_.wait_for(cerrojo, cIntervalo, [this] { return bFin_; })) {
    const int fd = ::open(ruta_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0) {
      bRescatada_ = true;
      ::close(fd);
    }
  }
}
