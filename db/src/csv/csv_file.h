// CsvFile: a CSV file opened once and read in several passes, each from its first byte through the
// one descriptor. A catalog build reads its file several times (delimiter, headers, types, then
// column after column); reading each pass through the descriptor it opened first means a path
// replaced or renamed meanwhile is still read as one file, and a FIFO put at the path cannot block
// a later open(). Only a regular file reads the same twice, so anything else is refused at once,
// naming the path.
//
// Readers share it (std::shared_ptr) and read with pread, so they share no file offset. Nothing
// in it changes after open(): any thread may read.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "korrimel/catalog/error.h"

namespace korrimel::catalog {

// What tells that a file still holds the bytes a pass read: its identity, size and times.
struct FileStamp {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  std::int64_t modified_s = 0, modified_ns = 0, changed_s = 0, changed_ns = 0;

  friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

class CsvFile {
 public:
  // Opens `path` (the caller's file-system bytes) read-only without waiting for a FIFO's writer,
  // then checks on the descriptor that it is a regular file. A path holding a NUL byte, or one the
  // system cannot open: `open_error` of the system's text (each caller keeps its own error kind).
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

 private:
  CsvFile(int fd, std::string display_path) : fd_(fd), display_path_(std::move(display_path)) {}

  const int fd_;
  const std::string display_path_;
};

}  // namespace korrimel::catalog
