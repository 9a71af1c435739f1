// The command line every seeds program takes, korrimel_fuzz_<name>_seeds <directory>, and the files
// it writes there: seed-0, seed-1, ... in the order they are saved.
#pragma once

#include <cstdio>
#include <fstream>
#include <string>

class SeedFiles {
 public:
  // False, with the usage printed, unless the command line names one directory.
  bool open(int argc, char** argv) {
    if (argc != 2) {
      std::fprintf(stderr, "usage: %s <directory>\n", argv[0]);
      return false;
    }
    directory_ = argv[1];
    return true;
  }

  // Any contiguous bytes: a string, or a vector of bytes.
  template <typename Bytes>
  void save(const Bytes& bytes) {
    std::ofstream(directory_ + "/seed-" + std::to_string(written_++), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  }

  // Says how many seeds were written; the program's exit code.
  int close() const {
    std::printf("%d seeds written to %s\n", written_, directory_.c_str());
    return 0;
  }

  int written() const { return written_; }

 private:
  std::string directory_;
  int written_ = 0;
};
