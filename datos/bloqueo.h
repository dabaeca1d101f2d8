// One preparation at a time per data folder: a lock file beside the folder, held with
// flock() for as long as the preparation runs. The system frees the lock when its holder
// dies, so the file a killed run leaves behind is simply taken over.
#pragma once

#include <QByteArray>
#include <functional>
#include <string>

class BloqueoPreparacion {
 public:
  // Takes the lock of the folder carpeta (its path as bytes), the file carpeta + ".bloqueo".
  // While another live process holds it, waits for that process, after telling fEspera once
  // what it waits for. Only the user's own regular file is a lock this user's runs made:
  // anything else at its place (another user's lock, a link, a pipe) is refused and left as
  // it is. Throws std::runtime_error, "no se puede bloquear" with the reason (see
  // gsMotivoCarpeta for compilacion). fEspera must not throw.
  BloqueoPreparacion(const QByteArray& carpeta, const std::function<void(const std::string&)>& fEspera,
                     const QByteArray& compilacion = {});
  // Removes the file, then gives up the lock.
  ~BloqueoPreparacion();
  BloqueoPreparacion(const BloqueoPreparacion&) = delete;
  BloqueoPreparacion& operator=(const BloqueoPreparacion&) = delete;

 private:
  QByteArray ruta_;
  int fd_ = -1;
};
