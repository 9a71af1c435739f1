// Scratch CSV files for the CSV tests: each lives in the test temp directory under a unique name
// and is removed when the object dies.
#pragma once

#include <gtest/gtest.h>

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#include <atomic>
#include <cstdio>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "csv/csv_file.h"

namespace korrimel::catalog::testing {

// The regular file at `path`, opened as the catalog builder opens it; null (and a failed test) when
// it cannot be.
inline std::shared_ptr<const CsvFile> opened(const std::string& path) {
  auto file = CsvFile::open(path, &CatalogError::csv);
  if (!file) {
    ADD_FAILURE() << "cannot open " << path << ": " << file.error().message();
    return nullptr;
  }
  return std::move(*file);
}

class ScratchFile {
 public:
  explicit ScratchFile(std::string_view content, std::string_view name = "data.csv") {
    static std::atomic<int> counter{0};
    path_ = ::testing::TempDir() + "korrimel_csv_" + std::to_string(::getpid()) + "_" +
            std::to_string(counter++) + "_" + std::string(name);
    std::ofstream out(path_, std::ios::binary);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
  }
  ScratchFile(const ScratchFile&) = delete;
  ScratchFile& operator=(const ScratchFile&) = delete;
  ~ScratchFile() { std::remove(path_.c_str()); }

  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// A new named pipe in the test temp directory; empty (and a failed test) when it cannot be made.
inline std::string make_scratch_fifo() {
  static std::atomic<int> counter{0};
  const std::string path = ::testing::TempDir() + "korrimel_fifo_" + std::to_string(::getpid()) +
                           "_" + std::to_string(counter++) + ".csv";
  if (::mkfifo(path.c_str(), 0600) == 0) return path;
  ADD_FAILURE() << "mkfifo failed for " << path;
  return {};
}

// Opens the pipe at `path` for reading and closes it again until `released` holds: a writer that
// waits in open() for a reader gets one and goes on.
inline void release_waiting_writer(const std::string& path, const std::atomic<bool>& released) {
  while (!released) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK);
    if (fd >= 0) ::close(fd);
    std::this_thread::yield();
  }
}

// Writes `bytes` to `fd` until all are written or a write fails (no reader left).
inline void write_all(int fd, std::string_view bytes) {
  for (std::size_t done = 0; done < bytes.size();) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n <= 0) return;
    done += static_cast<std::size_t>(n);
  }
}

// A named pipe fed by a writer thread: the first reader to open it gets `content`, then end of
// file. Every later open meets a writer that closes at once, so code that opens the pipe a second
// time reads an empty input and fails its test instead of waiting forever for a writer.
class ScratchFifo {
 public:
  explicit ScratchFifo(std::string content)
      : content_(std::move(content)), path_(make_scratch_fifo()) {
    if (path_.empty())
      finished_ = true;
    else
      writer_ = std::thread([this] { feed(); });
  }
  ScratchFifo(const ScratchFifo&) = delete;
  ScratchFifo& operator=(const ScratchFifo&) = delete;
  ~ScratchFifo() {
    stop_ = true;
    release_waiting_writer(path_, finished_);
    if (writer_.joinable()) writer_.join();
    std::remove(path_.c_str());
  }

  const std::string& path() const { return path_; }

 private:
  void feed() {
    bool first = true;
    while (!stop_) {
      const int fd = ::open(path_.c_str(), O_WRONLY);
      if (fd < 0) break;
      if (stop_) {  // opened by the destructor's release, with nobody left to read
        ::close(fd);
        break;
      }
      if (first) write_all(fd, content_);
      first = false;
      ::close(fd);
    }
    finished_ = true;
  }

  std::string content_;
  std::string path_;
  std::atomic<bool> stop_{false};
  std::atomic<bool> finished_{false};
  std::thread writer_;
};

// A named pipe whose writer never finishes: with `written`, a writer thread opens it, writes those
// bytes and holds it open, writing nothing more, until the object dies; without, no process ever
// opens it for writing. A reader of it waits until something stops it.
class StalledFifo {
 public:
  explicit StalledFifo(std::optional<std::string> written) : path_(make_scratch_fifo()) {
    if (!path_.empty() && written)
      writer_ = std::thread([this, bytes = std::move(*written)] { feed(bytes); });
    else
      opened_ = true;
  }
  StalledFifo(const StalledFifo&) = delete;
  StalledFifo& operator=(const StalledFifo&) = delete;
  ~StalledFifo() {
    released_ = true;
    released_.notify_all();
    release_waiting_writer(path_, opened_);
    if (writer_.joinable()) writer_.join();
    std::remove(path_.c_str());
  }

  const std::string& path() const { return path_; }

 private:
  void feed(const std::string& bytes) {
    // A reader gone before the bytes are written makes the write fail with EPIPE instead of
    // ending the test process; the signal stays pending on this thread, which then ends.
    sigset_t pipe_signal;
    sigemptyset(&pipe_signal);
    sigaddset(&pipe_signal, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe_signal, nullptr);
    const int fd = ::open(path_.c_str(), O_WRONLY);
    opened_ = true;
    if (fd < 0) return;
    write_all(fd, bytes);
    released_.wait(false);
    ::close(fd);
  }

  std::string path_;
  std::atomic<bool> opened_{false};
  std::atomic<bool> released_{false};
  std::thread writer_;
};

}  // namespace korrimel::catalog::testing
