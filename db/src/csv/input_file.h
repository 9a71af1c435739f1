// InputFile: a file opened read-only by the caller's path bytes, closed when the object dies.
// Failures come back as the operating system's text so each caller can wrap them in its own error
// kind (the CSV reader as Csv, delimiter sniffing as Io).
#pragma once

#include <cstddef>
#include <expected>
#include <string>
#include <string_view>

namespace korrimel::catalog::csv_detail {

class InputFile {
 public:
  // A path holding a NUL byte is refused before the system is asked: the system would read a
  // different, shorter path. A device is refused once open (refuse_device_file).
  static std::expected<InputFile, std::string> open(std::string_view path);

  InputFile(InputFile&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  InputFile& operator=(InputFile&& other) noexcept;
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;
  ~InputFile();

  // Reads up to `size` bytes; 0 means the end of the file. A read interrupted by a signal is
  // repeated.
  std::expected<std::size_t, std::string> read_some(char* out, std::size_t size);

 private:
  explicit InputFile(int fd) : fd_(fd) {}
  int fd_ = -1;
};

}  // namespace korrimel::catalog::csv_detail
