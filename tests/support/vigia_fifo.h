#pragma once
// A watchdog for a FIFO that the code under test must never wait on. Opening
// a FIFO for reading waits until someone opens it for writing; should the
// code under test still be waiting after a few seconds, the watchdog opens
// it for writing and closes it again, which lets the code go on, and records
// that it was held: the test then fails instead of hanging the run.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

namespace quirvano::prueba {

class VigiaFifo {
 public:
  // Makes the FIFO `ruta` and starts watching it.
  explicit VigiaFifo(std::filesystem::path ruta, std::chrono::milliseconds espera = std::chrono::seconds(3))
      : ruta_(std::move(ruta)) {
    creada_ = ::mkfifo(ruta_.c_str(), 0666) == 0;
    hilo_ = std::thread([this, espera] { Vigila(espera); });
  }
  ~VigiaFifo() { Termina(); }
  VigiaFifo(const VigiaFifo&) = delete;
  VigiaFifo& operator=(const VigiaFifo&) = delete;

  bool Creada() const { return creada_; }
  // Stops watching; true when the code under test was held in an open.
  bool Termina() {
    {
      std::lock_guard<std::mutex> cierre(mutex_);
      terminado_ = true;
    }
    aviso_.notify_all();
    if (hilo_.joinable()) hilo_.join();
    return retenido_;
  }

 private:
  void Vigila(std::chrono::milliseconds espera) {
    std::unique_lock<std::mutex> cierre(mutex_);
    if (aviso_.wait_for(cierre, espera, [this] { return terminado_; })) return;
    // Every open still waiting, and any that follows, is let through.
    while (!terminado_) {
      const int fd = ::open(ruta_.c_str(), O_WRONLY | O_NONBLOCK);
      if (fd >= 0) {
        retenido_ = true;
        ::close(fd);
      }
      aviso_.wait_for(cierre, std::chrono::milliseconds(20), [this] { return terminado_; });
    }
  }

  std::filesystem::path ruta_;
  bool creada_ = false;
  bool terminado_ = false;
  bool retenido_ = false;
  std::mutex mutex_;
  std::condition_variable aviso_;
  std::thread hilo_;
};

}  // namespace quirvano::prueba
