// Scratch CSV files for the CSV tests: each lives in the test temp directory under a unique name
// and is removed when the object dies.
#pragma once

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <atomic>
#include <cstdio>
#include <fstream>
#include <memory>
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

// A named pipe fed by a writer thread: the first reader to open it gets `content`, then end of
// file. Every later open meets a writer that closes at once, so code that opens the pipe a second
// time reads an empty input and fails its test instead of waiting forever for a writer.
class ScratchFifo {
 public:
  explicit ScratchFifo(std::string content) : content_(std::move(content)) {
    static std::atomic<int> counter{0};
    path_ = ::testing::TempDir() + "korrimel_fifo_" + std::to_string(::getpid()) + "_" +
            std::to_string(counter++) + ".csv";
    if (::mkfifo(path_.c_str(), 0600) != 0) {
      ADD_FAILURE() << "mkfifo failed for " << path_;
      finished_ = true;
      return;
    }
    writer_ = std::thread([this] { feed(); });
  }
  ScratchFifo(const ScratchFifo&) = delete;
  ScratchFifo& operator=(const ScratchFifo&) = delete;
  ~ScratchFifo() {
    stop_ = true;
    // The writer may be waiting in open() for a reader: give it one until it has left.
    while (!finished_) {
      const int fd = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK);
      if (fd >= 0) ::close(fd);
      std::this_thread::yield();
    }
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
      for (std::size_t done = 0; first && done < content_.size();) {
        const ssize_t n = ::write(fd, content_.data() + done, content_.size() - done);
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
      }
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

}  // namespace korrimel::catalog::testing
