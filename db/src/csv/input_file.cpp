#include "csv/input_file.h"

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>

#include "korrimel/catalog/error.h"

namespace korrimel::catalog::csv_detail {

std::expected<InputFile, std::string> InputFile::open(std::string_view path) {
  if (path.find('\0') != std::string_view::npos) return std::unexpected(nul_in_path_text());
  const std::string terminated(path);
  int fd;
  do {
    fd = ::open(terminated.c_str(), O_RDONLY | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return std::unexpected(os_error_text(errno));
  InputFile file(fd);
  if (auto refused = refuse_device_file(fd)) return std::unexpected(std::move(*refused));
  return file;
}

InputFile& InputFile::operator=(InputFile&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = other.fd_;
    other.fd_ = -1;
  }
  return *this;
}

InputFile::~InputFile() {
  if (fd_ >= 0) ::close(fd_);
}

std::expected<std::size_t, std::string> InputFile::read_some(char* out, std::size_t size) {
  for (;;) {
    const ssize_t got = ::read(fd_, out, size);
    if (got >= 0) return static_cast<std::size_t>(got);
    if (errno != EINTR) return std::unexpected(os_error_text(errno));
  }
}

}  // namespace korrimel::catalog::csv_detail
