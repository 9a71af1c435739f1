#include "csv/input_file.h"

#include <fcntl.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cstring>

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
    if (fd_ >= 0 && !shared_) ::close(fd_);
    fd_ = other.fd_;
    other.fd_ = -1;
    shared_ = std::move(other.shared_);
    block_ = std::move(other.block_);
    next_block_ = other.next_block_;
    block_len_ = other.block_len_;
    block_pos_ = other.block_pos_;
    replay_ = std::move(other.replay_);
    replay_pos_ = other.replay_pos_;
  }
  return *this;
}

InputFile::~InputFile() {
  if (fd_ >= 0 && !shared_) ::close(fd_);
}

std::expected<std::size_t, std::string> InputFile::read_some(char* out, std::size_t size) {
  if (replay_pos_ < replay_.size()) {
    const std::size_t n = std::min(size, replay_.size() - replay_pos_);
    std::memcpy(out, replay_.data() + replay_pos_, n);
    replay_pos_ += n;
    if (replay_pos_ == replay_.size()) {
      replay_.clear();
      replay_.shrink_to_fit();
      replay_pos_ = 0;
    }
    return n;
  }
  if (shared_) return read_shared(out, size);
  for (;;) {
    const ssize_t got = ::read(fd_, out, size);
    if (got >= 0) return static_cast<std::size_t>(got);
    if (errno != EINTR) return std::unexpected(os_error_text(errno));
  }
}

std::expected<std::size_t, std::string> InputFile::read_shared(char* out, std::size_t size) {
  if (block_pos_ == block_len_) {
    if (!block_) block_ = std::make_unique_for_overwrite<char[]>(CsvFile::BLOCK_BYTES);
    auto got = shared_->read_block(next_block_, block_.get());
    if (!got) return std::unexpected(std::move(got.error()));
    ++next_block_;
    block_len_ = *got;
    block_pos_ = 0;
  }
  const std::size_t n = std::min(size, block_len_ - block_pos_);
  std::memcpy(out, block_.get() + block_pos_, n);
  block_pos_ += n;
  return n;
}

std::expected<std::string, std::string> InputFile::read_up_to(std::size_t size) {
  std::string bytes(size, '\0');
  std::size_t filled = 0;
  while (filled < size) {
    auto got = read_some(bytes.data() + filled, size - filled);
    if (!got) return std::unexpected(std::move(got.error()));
    if (*got == 0) break;
    filled += *got;
  }
  bytes.resize(filled);
  return bytes;
}

}  // namespace korrimel::catalog::csv_detail
