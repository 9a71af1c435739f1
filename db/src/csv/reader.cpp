/*
 * Reads CSV records one at a time from an InputFile, through a fixed buffer that refill tops up
 * whenever the parser has used all of it. read_any_record is a byte state machine: it appends
 * field bytes into the record's single byte string and marks each field end, and finish_record
 * then numbers the record and checks its field count and UTF-8. headers must run before the first
 * data record when the layout has headers, and read_record calls it to make sure. Byte offsets and
 * line numbers are counted across buffers from the file's byte 0, so the first reads through the
 * open functions' InputFile must start there.
 */
#include "csv/reader.h"

#include "csv/delimiter.h"
#include "csv/input_file.h"
#include "korrimel/core/unicode.h"

namespace korrimel::catalog {

namespace {

// Most bytes one refill asks the file for; refill runs only when every buffered byte has been
// used.
constexpr std::size_t READ_BUFFER_SIZE = 8192;
constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

// Builds the message for a record whose field count differs from the first record's, using the
// record's own position.
std::string field_count_error(const CsvPosition& at, std::size_t found, std::size_t expected) {
  return "CSV error: record " + std::to_string(at.record) + " (line: " + std::to_string(at.line) +
         ", byte: " + std::to_string(at.byte) + "): found record with " + std::to_string(found) +
         " fields, but the previous record has " + std::to_string(expected) + " fields";
}

// valid_up_to is an index within the faulty field, not a file offset.
std::string invalid_utf8_error(const CsvPosition& at, std::size_t field, std::size_t valid_up_to) {
  return "CSV parse error: record " + std::to_string(at.record) + " (line " +
         std::to_string(at.line) + ", field: " + std::to_string(field) +
         ", byte: " + std::to_string(at.byte) + "): invalid utf-8: invalid UTF-8 in field " +
         std::to_string(field) + " near byte index " + std::to_string(valid_up_to);
}

}  // namespace

// Copies each field out, so the strings stay valid after the record is read into again.
std::vector<std::string> CsvRecord::to_strings() const {
  std::vector<std::string> out;
  out.reserve(size());
  for (std::size_t i = 0; i < size(); ++i) out.emplace_back((*this)[i]);
  return out;
}

CsvReader::CsvReader(std::unique_ptr<csv_detail::InputFile> file, CsvLayout layout)
    : file_(std::move(file)), buffer_(new char[READ_BUFFER_SIZE]), layout_(layout) {
  // Only these three bytes stop the fast scan of an unquoted field; every other byte, a quote
  // included, stays in the field.
  ends_unquoted_['\n'] = ends_unquoted_['\r'] =
      ends_unquoted_[static_cast<unsigned char>(layout.delimiter)] = true;
}

CsvReader::CsvReader(CsvReader&&) noexcept = default;
CsvReader& CsvReader::operator=(CsvReader&&) noexcept = default;
CsvReader::~CsvReader() = default;

CatalogResult<CsvReader> open_csv_reader(std::string_view path, CsvLayout layout,
                                         std::stop_token stop) {
  // An open failure becomes a Csv error with the system's text, or Stopped.
  auto file = csv_detail::InputFile::open(path, std::move(stop));
  if (!file) return std::unexpected(std::move(file.error()).as(&CatalogError::csv));
  return CsvReader(std::make_unique<csv_detail::InputFile>(std::move(*file)), layout);
}

// A shared file is already open, so nothing here can fail.
CsvReader open_csv_reader(std::shared_ptr<const CsvFile> file, CsvLayout layout) {
  return CsvReader(std::make_unique<csv_detail::InputFile>(std::move(file)), layout);
}

CatalogResult<CsvReader> open_csv_reader_sniffing_delimiter(std::string_view path,
                                                            std::string_view display_path,
                                                            bool has_headers,
                                                            std::stop_token stop) {
  // A stop passes through as Stopped; any other failure is wrapped with the verb and display_path
  // and becomes an Io error.
  auto failed = [&](std::string_view verb, csv_detail::InputFailure failure) {
    if (!failure.stopped) failure.text = csv_file_failure_text(verb, display_path, failure.text);
    return std::unexpected(std::move(failure).as(&CatalogError::io));
  };
  auto file = csv_detail::InputFile::open(path, std::move(stop));
  if (!file) return failed("open", std::move(file.error()));
  auto window = file->read_up_to(CSV_SNIFF_WINDOW_BYTES);
  if (!window) return failed("read", std::move(window.error()));
  const char delimiter = sniff_csv_delimiter(*window);
  // Handing the window back makes the reader start at byte 0, so the byte-order-mark test and the
  // offsets see the real start of the file.
  file->replay_first(std::move(*window));
  return CsvReader(std::make_unique<csv_detail::InputFile>(std::move(*file)),
                   CsvLayout{.delimiter = delimiter, .has_headers = has_headers});
}

CatalogResult<const CsvRecord*> CsvReader::headers() {
  // header_done_ is set before the read, so a failed header read is not tried again: a later call
  // returns whatever header_ holds. An empty file leaves header_ cleared, which is the empty row.
  if (layout_.has_headers && !header_done_) {
    header_done_ = true;
    auto got = read_any_record(header_);
    if (!got) return std::unexpected(std::move(got.error()));
  }
  return &header_;
}

CatalogResult<bool> CsvReader::read_record(CsvRecord& record) {
  // The header row must be used up first, or it would come back as a data record.
  if (layout_.has_headers && !header_done_) {
    auto header = headers();
    if (!header) return std::unexpected(std::move(header.error()));
  }
  return read_any_record(record);
}

CatalogResult<bool> CsvReader::refill() {
  // at_eof_ stays set, so once the file has ended each later call returns false without reading
  // again.
  if (at_eof_) return false;
  // This runs only once every byte in the buffer has been used, so the next fill starts where the
  // last one ended in the file.
  buffer_offset_ += len_;
  pos_ = 0;
  len_ = 0;
  // The first fill gathers at least three bytes (or the whole file) to recognise a byte-order mark.
  const std::size_t wanted = at_file_start_ ? BYTE_ORDER_MARK.size() : 1;
  while (len_ < wanted) {
    auto got = file_->read_some(buffer_.get() + len_, READ_BUFFER_SIZE - len_);
    if (!got) return std::unexpected(std::move(got.error()).as(&CatalogError::csv));
    if (*got == 0) {
      at_eof_ = true;
      break;
    }
    len_ += *got;
  }
  // A skipped mark leaves buffer_offset_ alone, so offsets still count it: in "\xEF\xBB\xBFa,b"
  // the first record starts at byte 3. A file holding only the mark gives false.
  if (at_file_start_) {
    at_file_start_ = false;
    if (std::string_view(buffer_.get(), len_).starts_with(BYTE_ORDER_MARK))
      pos_ = BYTE_ORDER_MARK.size();
  }
  return pos_ < len_;
}

void CsvReader::note_line_end(char byte, std::uint64_t offset) {
  // For a CR at offset 10 and an LF at 11, the CR counts the line and sets after_last_cr_ to 11,
  // so the LF counts nothing. File offsets make this work when a buffer boundary falls between the
  // two bytes.
  if (byte == '\r') {
    ++line_;
    after_last_cr_ = offset + 1;
  } else if (offset != after_last_cr_) {
    ++line_;
  }
}

CatalogResult<bool> CsvReader::finish_record(CsvRecord& record) {
  // The count goes up before the checks, so a record that fails still has its number and is used
  // up; the next record gets the number after it.
  ++records_read_;
  record.position_.record = records_read_;
  // The first record finished sets the field count for every later one, and with headers that is
  // the header row.
  if (!expected_fields_) {
    expected_fields_ = record.size();
  } else if (record.size() != *expected_fields_) {
    return std::unexpected(
        CatalogError::csv(field_count_error(record.position_, record.size(), *expected_fields_)));
  }
  // Records that are all ASCII skip the check. Otherwise the fields are checked in order and only
  // the first faulty one is reported.
  if (!core::is_ascii(record.bytes_)) {
    for (std::size_t i = 0; i < record.size(); ++i) {
      if (const auto fault = core::find_utf8_fault(record[i])) {
        return std::unexpected(
            CatalogError::csv(invalid_utf8_error(record.position_, i, fault->index)));
      }
    }
  }
  return true;
}

// A byte-wise state machine. State lives in locals because one call always parses one whole
// record; only the buffer and the line count carry over between calls.
CatalogResult<bool> CsvReader::read_any_record(CsvRecord& record) {
  enum class State { RecordStart, FieldStart, Unquoted, Quoted, QuoteInQuoted };
  record.clear();
  State state = State::RecordStart;
  const char delimiter = layout_.delimiter;
  for (;;) {
    if (pos_ == len_) {
      auto more = refill();
      if (!more) return std::unexpected(std::move(more.error()));
      // At the end of the file, a record already begun is closed with the bytes gathered so far,
      // so a last line with no line end still gives a record.
      if (!*more) {
        if (state == State::RecordStart) return false;
        record.end_field();
        return finish_record(record);
      }
    }
    const char* buf = buffer_.get();
    switch (state) {
      case State::RecordStart: {
        const char c = buf[pos_];
        // A line end at the start of a record is counted and dropped, so blank lines give no
        // record. The LF of a CR LF that ended the last record is dropped here too.
        if (c == '\n' || c == '\r') {
          note_line_end(c, buffer_offset_ + pos_);
          ++pos_;
          break;
        }
        // The record number is left at 0 here; finish_record fills it in.
        record.position_ = CsvPosition{0, line_, buffer_offset_ + pos_};
        state = State::FieldStart;
        break;
      }
      // No byte is used unless it is a quote. A delimiter right here passes to Unquoted, which at
      // once ends an empty field.
      case State::FieldStart:
        if (buf[pos_] == '"') {
          ++pos_;
          state = State::Quoted;
        } else {
          state = State::Unquoted;
        }
        break;
      case State::Unquoted: {
        const std::size_t start = pos_;
        std::size_t i = pos_;
        while (i < len_ && !ends_unquoted_[static_cast<unsigned char>(buf[i])]) ++i;
        record.bytes_.append(buf + start, i - start);
        pos_ = i;
        if (i == len_) break;
        const char c = buf[pos_++];
        record.end_field();
        if (c == delimiter) {
          state = State::FieldStart;
          break;
        }
        // A CR or LF ends the record. Its line is counted from the byte's file offset i.
        note_line_end(c, buffer_offset_ + i);
        return finish_record(record);
      }
      case State::Quoted: {
        const std::size_t start = pos_;
        std::size_t i = pos_;
        while (i < len_) {
          const char c = buf[i];
          if (c == '"') break;
          // Line ends inside quotes stay in the field but still count as lines, so later records
          // report the right line.
          if (c == '\n' || c == '\r') note_line_end(c, buffer_offset_ + i);
          ++i;
        }
        record.bytes_.append(buf + start, i - start);
        pos_ = i;
        if (i == len_) break;
        // The closing quote is used up here. Whether it was a doubled quote is settled by the next
        // byte, which may only arrive after a refill.
        ++pos_;
        state = State::QuoteInQuoted;
        break;
      }
      case State::QuoteInQuoted:
        // With "a""b" the first quote after a is used up in Quoted, and the second one here adds a
        // single quote, giving a"b.
        if (buf[pos_] == '"') {
          record.bytes_.push_back('"');
          ++pos_;
          state = State::Quoted;
        } else {
          // Text after a closing quote joins the field as it stands, up to the delimiter.
          state = State::Unquoted;
        }
        break;
    }
  }
}

}  // namespace korrimel::catalog
