#include "csv/input_file.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace korrimel::catalog::csv_detail {
namespace {

// How long a wait on a named pipe lasts before it looks at the stop again.
constexpr int PIPE_WAIT_SLICE_MS = 50;

InputFailure os_failure(int error_number) { return InputFailure{os_error_text(error_number)}; }

int open_read_only(const char* path, int flags) {
  int fd;
  do {
    fd = ::open(path, O_RDONLY | O_CLOEXEC | flags);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

}  // namespace

InputResult<InputFile> InputFile::open(std::string_view path, std::stop_token stop) {
  if (path.find('\0') != std::string_view::npos)
    return std::unexpected(InputFailure{nul_in_path_text()});
  const std::string terminated(path);
  // O_NONBLOCK: opening a named pipe would otherwise wait for a writer where no stop can reach.
  int fd = open_read_only(terminated.c_str(), O_NONBLOCK);
  // Only a file leased by another process refuses a non-blocking open; it is waited for, as ever.
  if (fd < 0 && errno == EWOULDBLOCK) fd = open_read_only(terminated.c_str(), 0);
  if (fd < 0) return std::unexpected(os_failure(errno));
  InputFile file(fd, std::move(stop));
  if (auto refused = refuse_device_file(fd)) return std::unexpected(InputFailure{*refused});
  struct stat st{};
  if (::fstat(fd, &st) == 0 && S_ISFIFO(st.st_mode)) {
    file.pipe_ = true;
  } else if (::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
    // Any other file is read with blocking reads, so that none can report EAGAIN.
    return std::unexpected(os_failure(errno));
  }
  return file;
}

InputFile::~InputFile() {
  if (fd_ >= 0 && !shared_) ::close(fd_);
}

InputResult<std::size_t> InputFile::read_some(char* out, std::size_t size) {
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
  if (pipe_) return read_pipe(out, size);
  for (;;) {
    const ssize_t got = ::read(fd_, out, size);
    if (got >= 0) return static_cast<std::size_t>(got);
    if (errno != EINTR) return std::unexpected(os_failure(errno));
  }
}

InputResult<std::size_t> InputFile::read_pipe(char* out, std::size_t size) {
  for (;;) {
    if (!pipe_ready_) {
      if (auto waited = wait_for_pipe(); !waited) return std::unexpected(std::move(waited.error()));
      pipe_ready_ = true;
    }
    const ssize_t got = ::read(fd_, out, size);
    if (got >= 0) return static_cast<std::size_t>(got);
    if (errno == EAGAIN || errno == EWOULDBLOCK) {
      pipe_ready_ = false;
    } else if (errno != EINTR) {
      return std::unexpected(os_failure(errno));
    }
  }
}

// Returns once the pipe holds bytes or its writers have all closed it. A pipe opened before any
// writer reports neither until one comes (Linux keeps back the hang-up until a writer has been
// seen), which tells "no writer yet" from the end.
InputResult<void> InputFile::wait_for_pipe() {
  pollfd wanted{.fd = fd_, .events = POLLIN, .revents = 0};
  for (;;) {
    if (stop_.stop_requested()) return std::unexpected(InputFailure{.text = {}, .stopped = true});
    const int ready = ::poll(&wanted, 1, PIPE_WAIT_SLICE_MS);
    if (ready > 0) return {};
    if (ready < 0 && errno != EINTR) return std::unexpected(os_failure(errno));
  }
}

InputResult<std::size_t> InputFile::read_shared(char* out, std::size_t size) {
  if (block_pos_ == block_len_) {
    if (!block_) block_ = std::make_unique_for_overwrite<char[]>(CsvFile::BLOCK_BYTES);
    auto got = shared_->read_block(next_block_, block_.get());
    if (!got) return std::unexpected(InputFailure{std::move(got.error())});
    ++next_block_;
    block_len_ = *got;
    block_pos_ = 0;
  }
  const std::size_t n = std::min(size, block_len_ - block_pos_);
  std::memcpy(out, block_.get() + block_pos_, n);
  block_pos_ += n;
  return n;
}

InputResult<std::string> InputFile::read_up_to(std::size_t size) {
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
