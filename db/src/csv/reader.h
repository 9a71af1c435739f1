// The one CSV reader of the catalog library: every CSV file the system reads goes through it.
//
// Settings are fixed: a one-byte field delimiter chosen by the caller, the double quote as quote
// character (two in a row inside a quoted field stand for one), no escape or comment character,
// CR, LF or CR LF as record ends, no trimming. A line end at the very start of a record produces
// no record, so blank lines anywhere are skipped. Every record must have as many fields as the
// first record read (the header row included), and every field must be UTF-8. A UTF-8 byte-order
// mark at the very start of the file is skipped.
//
// The reader streams the file through a fixed 8 KiB buffer: a record is parsed byte by byte into
// one reused byte buffer with field end offsets, so a loop over a large file allocates nothing per
// field once the buffers have grown to the longest record.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "csv/csv_file.h"
#include "csv/csv_layout.h"
#include "korrimel/catalog/error.h"

namespace korrimel::catalog {

namespace csv_detail {
class InputFile;
}

// Where a record starts: its number in file order counted from 1 (the header row is record 1),
// the line it starts on counted from 1, and the offset of its first byte in the file from 0.
struct CsvPosition {
  std::uint64_t record = 0;
  std::uint64_t line = 0;
  std::uint64_t byte = 0;

  friend bool operator==(const CsvPosition&, const CsvPosition&) = default;
};

// One record: its fields as views into the record's own buffer. The views stay valid until the
// record is read into again or destroyed.
class CsvRecord {
 public:
  std::size_t size() const { return ends_.size(); }
  bool empty() const { return ends_.empty(); }
  std::string_view operator[](std::size_t i) const {
    const std::size_t start = i == 0 ? 0 : ends_[i - 1];
    return std::string_view(bytes_).substr(start, ends_[i] - start);
  }
  // Field i, or an empty text when the record has no field i.
  std::string_view field_or_empty(std::size_t i) const {
    return i < size() ? (*this)[i] : std::string_view();
  }
  const CsvPosition& position() const { return position_; }
  std::vector<std::string> to_strings() const;

 private:
  friend class CsvReader;
  void clear() {
    bytes_.clear();
    ends_.clear();
  }
  void end_field() { ends_.push_back(bytes_.size()); }

  std::string bytes_;
  std::vector<std::size_t> ends_;
  CsvPosition position_;
};

// Reads one CSV file from its start. Owns the open file, which it closes when destroyed; movable,
// not copyable. One thread at a time.
class CsvReader {
 public:
  CsvReader(CsvReader&&) noexcept;
  CsvReader& operator=(CsvReader&&) noexcept;
  ~CsvReader();

  // The header row when the reader was opened with headers (read on first use; a file with no
  // records gives an empty row); an empty row for a reader without headers.
  CatalogResult<const CsvRecord*> headers();

  // Reads the next data record into `record`: true when one was read, false at the end of the
  // file. The header row is never returned here. Errors are Csv errors whose detail() is the
  // reader's own text, for callers that quote it in messages of their own; the record in error is
  // consumed, so reading may go on after it.
  CatalogResult<bool> read_record(CsvRecord& record);

  const CsvLayout& layout() const { return layout_; }

 private:
  friend CatalogResult<CsvReader> open_csv_reader(std::string_view path, CsvLayout layout,
                                                  std::stop_token stop);
  friend CatalogResult<CsvReader> open_csv_reader_sniffing_delimiter(std::string_view path,
                                                                     std::string_view display_path,
                                                                     bool has_headers,
                                                                     std::stop_token stop);
  friend CsvReader open_csv_reader(std::shared_ptr<const CsvFile> file, CsvLayout layout);
  CsvReader(std::unique_ptr<csv_detail::InputFile> file, CsvLayout layout);

  CatalogResult<bool> read_any_record(CsvRecord& record);
  CatalogResult<bool> refill();
  CatalogResult<bool> finish_record(CsvRecord& record);
  void note_line_end(char byte, std::uint64_t offset);

  std::unique_ptr<csv_detail::InputFile> file_;
  std::unique_ptr<char[]> buffer_;
  std::size_t pos_ = 0;
  std::size_t len_ = 0;
  std::uint64_t buffer_offset_ = 0;  // file offset of buffer_[0]
  bool at_file_start_ = true;
  bool at_eof_ = false;

  CsvLayout layout_;
  std::array<bool, 256> ends_unquoted_{};  // bytes that end an unquoted field: delimiter, CR, LF
  bool header_done_ = false;
  CsvRecord header_;

  std::uint64_t records_read_ = 0;
  std::uint64_t line_ = 1;
  std::uint64_t after_last_cr_ =
      UINT64_MAX;  // offset just past the last CR: an LF there ends no line
  std::optional<std::size_t> expected_fields_;
};

// Opens the file at `path` (the caller's file-system bytes) for reading only. Failure: a Csv
// error with the operating system's text. `stop` ends a wait on a named pipe, for its writer or for
// its next bytes, with a Stopped error.
CatalogResult<CsvReader> open_csv_reader(std::string_view path, CsvLayout layout,
                                         std::stop_token stop = {});

// Reads `file` from its first byte, leaving it open for the next reader.
CsvReader open_csv_reader(std::shared_ptr<const CsvFile> file, CsvLayout layout);

// Opens the file at `path` once, picks its delimiter with sniff_csv_delimiter from the first 64
// KiB, and reads it from the start on the same descriptor, the sniffed bytes replayed: a pipe is
// opened and read only once. Failure to open or sniff: an Io error, csv_file_failure_text with
// "open" or "read", `display_path` and the operating system's text. `stop` as for open_csv_reader.
CatalogResult<CsvReader> open_csv_reader_sniffing_delimiter(std::string_view path,
                                                            std::string_view display_path,
                                                            bool has_headers,
                                                            std::stop_token stop = {});

}  // namespace korrimel::catalog
