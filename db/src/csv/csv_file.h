// CsvFile: a CSV file opened once and read in several passes, each from its first byte through the
// one descriptor. A catalog build reads its file several times (delimiter, headers, types, then
// column after column); reading each pass through the descriptor it opened first means a path
// replaced or renamed meanwhile is still read as one file, and a FIFO put at the path cannot block
// a later open(). Only a regular file reads the same twice, so anything else is refused at once,
// naming the path.
//
// A catalog whose passes read different versions of the file would be neither version, so every
// pass must read the same bytes: the first read of each block is remembered by a digest and
// every later read of it must give the same bytes, every block must end where the file's size at
// open() says, and a pass reaching the end finds the file's size as it was at open() and its
// modification time as last checked. A new modification time alone (a touch) does not say that the
// bytes changed: the pass then reads every block again, and the file passes when each is its first
// read. A file renamed or deleted meanwhile is still the same file
// and reads as it was; one rewritten, appended to or truncated in place fails the pass that
// notices. A file whose size is not its length (those of /proc and /sys) cannot be checked so and
// fails its first pass, saying that.
//
// Readers share it (std::shared_ptr) and read with pread, so they share no file offset. The
// remembered digests are guarded by a lock: any thread may read.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <expected>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "korrimel/catalog/error.h"
#include "korrimel/core/parallel/mutex.h"

namespace korrimel::catalog {

// What tells that a file still holds the bytes a pass read: its identity, size and times.
struct FileStamp {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  std::int64_t modified_s = 0, modified_ns = 0, changed_s = 0, changed_ns = 0;

  friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// "failed to {verb} CSV '{display_path}': {text}": how a failure to open or read a CSV file names
// the file, whichever error kind carries it.
std::string csv_file_failure_text(std::string_view verb, std::string_view display_path,
                                  std::string_view text);

class CsvFile {
 public:
  // The unit in which passes read the file and in which their bytes are compared.
  static constexpr std::size_t BLOCK_BYTES = 65536;

  // Opens `path` (the caller's file-system bytes) read-only without waiting for a FIFO's writer,
  // then checks on the descriptor that it is a regular file. A path holding a NUL byte, or one the
  // system cannot open: `open_error` of csv_file_failure_text with "open" and the system's text
  // (each caller keeps its own error kind).
  // A directory, device, FIFO or socket: an InvalidArgument error naming the path.
  static CatalogResult<std::shared_ptr<const CsvFile>> open(
      std::string_view path, CatalogError (*open_error)(std::string));

  ~CsvFile();
  CsvFile(const CsvFile&) = delete;
  CsvFile& operator=(const CsvFile&) = delete;

  int descriptor() const { return fd_; }
  // The path as text with invalid UTF-8 replaced; for messages.
  const std::string& display_path() const { return display_path_; }
  // The file as it is now; nullopt when the system cannot tell.
  std::optional<FileStamp> stamp() const;

  // Reads block `index` (BLOCK_BYTES from index * BLOCK_BYTES) into `out`, which holds
  // BLOCK_BYTES: the bytes read, fewer only for the block holding the end, 0 past it. Fails with
  // the system's text; with size_not_length_text() when the block does not end where the size
  // says though nothing about the file changed; with changed_text() when the block is not what an
  // earlier read of it gave or the file is not the size it had, or when the pass reaches the end
  // and the file no longer has its size, or has a new modification time and bytes that differ
  // from the first reads.
  std::expected<std::size_t, std::string> read_block(std::uint64_t index, char* out) const;

  // What a pass that met a changed file fails with, naming the file.
  std::string changed_text() const;
  // What a pass over a file whose size is not its length fails with, naming the file.
  std::string size_not_length_text() const;

 private:
  struct ModifiedTime {
    std::int64_t seconds = 0, nanoseconds = 0;
    friend bool operator==(const ModifiedTime&, const ModifiedTime&) = default;
  };

  CsvFile(int fd, std::string display_path) : fd_(fd), display_path_(std::move(display_path)) {}

  // Up to BLOCK_BYTES from `offset` into `out`: fewer only at the end of the file.
  std::expected<std::size_t, std::string> read_at(std::uint64_t offset, char* out) const;
  // The length of block `index` by the size at open().
  std::uint64_t block_length(std::uint64_t index) const;
  // Whether the file still has its size, and bytes that every pass read alike: its modification
  // time as last checked, or every block now as it was first read. Fails with the system's text.
  std::expected<bool, std::string> unchanged_at_end() const;
  std::expected<bool, std::string> blocks_match_first_reads() const;

  const int fd_;
  const std::string display_path_;
  FileStamp opened_;  // set by open(), before any reader
  mutable core::Mutex mutex_;
  // By block index: the digest of the block's first read, none until then.
  mutable std::vector<std::optional<std::uint64_t>> first_reads_ KORRIMEL_GUARDED_BY(mutex_);
  // The modification time at which the bytes were last known to be the first reads.
  mutable ModifiedTime checked_modified_ KORRIMEL_GUARDED_BY(mutex_);
};

}  // namespace korrimel::catalog
