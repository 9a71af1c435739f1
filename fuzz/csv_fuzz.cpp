// Feeds arbitrary bytes, as a file, to the CSV reader and the delimiter sniffer: CSV files come
// from users and are read as they are. What must hold for any input:
// - the sniffer picks one of its candidates, from at most 32 non-blank lines of the first 64 KiB;
// - a reader that sniffs picks the sniffer's delimiter, and with headers it reads the same
//   records as a reader without headers, the first one taken as the header row;
// - every record read ends (each consumes bytes); records read have one field count and UTF-8
//   fields, and their positions rise through the file;
// - for a file without quotes, the records are those of splitting the text on line ends and on the
//   delimiter, blank lines skipped, with a wrong field count or bad UTF-8 failing only its record.
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "csv/delimiter.h"
#include "csv/reader.h"
#include "korrimel/core/unicode.h"

namespace {

using namespace korrimel::catalog;

void require(bool condition) {
  if (!condition) __builtin_trap();
}

// One record read: its fields, or the reader's error for it.
using Outcome = std::variant<std::vector<std::string>, std::string>;

// The input as a file the reader opens by path: one memory file, rewritten for each input.
std::string write_input(std::string_view bytes) {
  static const int fd = memfd_create("csv_fuzz", 0);
  require(fd >= 0);
  require(ftruncate(fd, 0) == 0);
  require(pwrite(fd, bytes.data(), bytes.size(), 0) == static_cast<ssize_t>(bytes.size()));
  return "/proc/self/fd/" + std::to_string(fd);
}

// Reads every record, checking what holds record by record.
std::vector<Outcome> read_all(CsvReader& reader, std::size_t file_size) {
  std::vector<Outcome> outcomes;
  CsvRecord record;
  std::optional<std::size_t> field_count;
  CsvPosition last;
  for (;;) {
    require(outcomes.size() <= file_size);  // every record takes at least one byte
    auto got = reader.read_record(record);
    if (!got) {
      require(got.error().kind() == CatalogError::Kind::Csv);
      outcomes.emplace_back(got.error().detail());
      continue;
    }
    if (!*got) return outcomes;
    const CsvPosition& at = record.position();
    require(at.record > last.record && at.line >= last.line && at.line >= 1);
    require(at.byte < file_size && (last.record == 0 || at.byte > last.byte));
    last = at;
    require(!record.empty());
    if (!field_count) field_count = record.size();
    require(record.size() == *field_count);
    for (std::size_t i = 0; i < record.size(); ++i)
      require(korrimel::core::is_valid_utf8(record[i]));
    outcomes.emplace_back(record.to_strings());
  }
}

// The outcomes for a text without quotes, by splitting.
std::vector<Outcome> split_without_quotes(std::string_view text, char delimiter) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  std::vector<Outcome> outcomes;
  std::optional<std::size_t> field_count;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find_first_of("\r\n"), text.size());
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    if (line.empty()) continue;
    std::vector<std::string> fields;
    for (std::size_t start = 0;;) {
      const std::size_t stop = std::min(line.find(delimiter, start), line.size());
      fields.emplace_back(line.substr(start, stop - start));
      if (stop == line.size()) break;
      start = stop + 1;
    }
    if (!field_count) field_count = fields.size();
    bool valid = fields.size() == *field_count;
    for (const std::string& field : fields) valid = valid && korrimel::core::is_valid_utf8(field);
    if (valid)
      outcomes.emplace_back(std::move(fields));
    else
      outcomes.emplace_back(std::string("error"));
  }
  return outcomes;
}

// Whether two lists of outcomes agree, comparing the errors only by where they are.
bool same_records(const std::vector<Outcome>& a, const std::vector<Outcome>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i].index() != b[i].index()) return false;
    if (a[i].index() == 0 && a[i] != b[i]) return false;
  }
  return true;
}

void check_sniffer(std::string_view bytes) {
  const std::vector<std::string_view> lines = csv_logical_lines(bytes);
  require(lines.size() <= CSV_SNIFF_MAX_LINES);
  for (std::string_view line : lines) {
    const std::size_t window = std::min(bytes.size(), CSV_SNIFF_WINDOW_BYTES);
    require(line.data() >= bytes.data() && line.data() + line.size() <= bytes.data() + window);
    require(line.find_first_not_of(" \t\n\f\r") != std::string_view::npos);
  }
  const char delimiter = sniff_csv_delimiter(bytes);
  require(std::string_view(",\t|;").find(delimiter) != std::string_view::npos);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  check_sniffer(bytes);
  const std::string path = write_input(bytes);

  auto sniffing = open_csv_reader_sniffing_delimiter(path, path, true);
  require(sniffing.has_value());
  const char delimiter = sniffing->layout().delimiter;
  require(delimiter == sniff_csv_delimiter(bytes));
  std::vector<Outcome> with_headers;
  auto header = sniffing->headers();
  if (header)
    with_headers.emplace_back((*header)->to_strings());
  else
    with_headers.emplace_back(header.error().detail());
  std::vector<Outcome> rest = read_all(*sniffing, size);
  with_headers.insert(with_headers.end(), rest.begin(), rest.end());

  auto plain = open_csv_reader(path, {.delimiter = delimiter, .has_headers = false});
  require(plain.has_value());
  const std::vector<Outcome> records = read_all(*plain, size);
  // A file with no record at all still gives an (empty) header row.
  if (records.empty())
    require(with_headers.size() == 1 && with_headers[0] == Outcome(std::vector<std::string>{}));
  else
    require(with_headers == records);

  if (bytes.find('"') == std::string_view::npos)
    require(same_records(records, split_without_quotes(bytes, delimiter)));
  return 0;
}
