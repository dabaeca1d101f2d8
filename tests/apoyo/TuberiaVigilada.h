// A FIFO (named pipe) made at a path, nobody at either end. Code that opens it to read without
// O_NONBLOCK waits in open() until a writer comes, that is, for ever: the fault would hang the
// test instead of failing it. While this object lives a guard thread gives such a reader the
// writer it waits for, once it has waited longer than a test ever should, and records that it
// had to: rescatada() then tells the test that the code under test was stuck on the FIFO.
#pragma once

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

class TuberiaVigilada {
 public:
  // Makes the FIFO (throws when it cannot) and starts the guard.
  explicit TuberiaVigilada(std::filesystem::path ruta);
  // Stops the guard; the FIFO stays, for the test to look at.
  ~TuberiaVigilada();
  TuberiaVigilada(const TuberiaVigilada&) = delete;
  TuberiaVigilada& operator=(const TuberiaVigilada&) = delete;

  // Someone had been waiting to read the FIFO for more than the guard's patience.
  bool rescatada() const { return bRescatada_; }

 private:
  void vigilar();

  std::filesystem::path ruta_;
  std::atomic<bool> bRescatada_{false};
  std::mutex mutex_;
  std::condition_variable fin_;
  bool bFin_ = false;
  std::thread guardia_;
};
