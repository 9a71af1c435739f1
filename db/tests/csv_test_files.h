// Scratch CSV files for the CSV tests: each lives in the test temp directory under a unique name
// and is removed when the object dies.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>
#include <atomic>
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>

namespace korrimel::catalog::testing {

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

}  // namespace korrimel::catalog::testing
