// InputFile: a file opened read-only by the caller's path bytes, closed when the object dies.
// Failures come back as the operating system's text so each caller can wrap them in its own error
// kind (the CSV reader as Csv, delimiter sniffing as Io), or as the caller's stop. Bytes already
// read can be handed back (replay_first) so a later reader sees the input from its start without
// opening it again: a pipe can be opened and read only once. An InputFile may instead read a
// shared CsvFile from its first byte, by position, leaving it open for the next pass. One thread
// at a time.
//
// A named pipe is waited on in short slices, for its writer to open it and then for each write,
// so that a stop asked by another thread ends the wait: a writer that never comes or stalls
// cannot hold the reading thread. Other files are read as they come.
#pragma once

#include <cstddef>
#include <cstdint>
#include <expected>
#include <memory>
#include <stop_token>
#include <string>
#include <string_view>

#include "csv/csv_file.h"
#include "korrimel/catalog/error.h"

namespace korrimel::catalog::csv_detail {

// Why an InputFile could not be opened or read: the system's text, or the caller's stop.
struct InputFailure {
  std::string text;  // empty when stopped
  bool stopped = false;

  // The caller's error: Stopped for a stop, else `kind` of the system's text.
  CatalogError as(CatalogError (*kind)(std::string)) && {
    return stopped ? CatalogError::stopped() : kind(std::move(text));
  }
};

template <typename T>
using InputResult = std::expected<T, InputFailure>;

class InputFile {
 public:
  // A path holding a NUL byte is refused before the system is asked: the system would read a
  // different, shorter path. A device is refused once open (refuse_device_file). `stop` ends the
  // waits on a named pipe.
  static InputResult<InputFile> open(std::string_view path, std::stop_token stop = {});

  // Reads `shared` from its first byte, block by block (CsvFile::read_block, which fails a read
  // of a file changed since an earlier pass); other readers of it are not disturbed.
  explicit InputFile(std::shared_ptr<const CsvFile> shared)
      : fd_(shared->descriptor()), shared_(std::move(shared)) {}

  InputFile(InputFile&& other) noexcept
      : fd_(other.fd_),
        pipe_(other.pipe_),
        pipe_ready_(other.pipe_ready_),
        stop_(std::move(other.stop_)),
        shared_(std::move(other.shared_)),
        block_(std::move(other.block_)),
        next_block_(other.next_block_),
        block_len_(other.block_len_),
        block_pos_(other.block_pos_),
        replay_(std::move(other.replay_)),
        replay_pos_(other.replay_pos_) {
    other.fd_ = -1;
  }
  InputFile& operator=(InputFile&&) = delete;
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;
  ~InputFile();

  // Reads up to `size` bytes, replayed bytes first; 0 means the end of the file. A read
  // interrupted by a signal is repeated.
  InputResult<std::size_t> read_some(char* out, std::size_t size);

  // Reads until `size` bytes are gathered or the file ends.
  InputResult<std::string> read_up_to(std::size_t size);

  // Makes the next reads return `bytes` before anything further from the file. Meant for the bytes
  // taken from the start of the file, so the next reader starts at byte 0.
  void replay_first(std::string bytes) {
    replay_ = std::move(bytes);
    replay_pos_ = 0;
  }

 private:
  InputFile(int fd, std::stop_token stop) : fd_(fd), stop_(std::move(stop)) {}
  InputResult<std::size_t> read_shared(char* out, std::size_t size);
  InputResult<std::size_t> read_pipe(char* out, std::size_t size);
  InputResult<void> wait_for_pipe();

  int fd_ = -1;  // owned unless shared_ is set
  // A named pipe, kept non-blocking. Until a first wait says it is readable, a read would take
  // "no writer yet" for the end.
  bool pipe_ = false;
  bool pipe_ready_ = false;
  std::stop_token stop_;
  std::shared_ptr<const CsvFile> shared_;
  // A shared file's current block, handed out from block_pos_.
  std::unique_ptr<char[]> block_;
  std::uint64_t next_block_ = 0;
  std::size_t block_len_ = 0;
  std::size_t block_pos_ = 0;
  std::string replay_;
  std::size_t replay_pos_ = 0;
};

}  // namespace korrimel::catalog::csv_detail
