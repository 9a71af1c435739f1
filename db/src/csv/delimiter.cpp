/*
 * Guesses a CSV delimiter. csv_logical_lines cuts the window into non-blank logical lines and
 * respects quotes. score_csv_delimiter counts each candidate outside quotes on those lines.
 * sniff_csv_delimiter keeps the highest-scoring candidate and falls back to ','. The file variant
 * reads the window through InputFile, and the argument helpers turn the caller's text into a byte
 * or a request to sniff.
 */
#include "csv/delimiter.h"

#include <array>
#include <unordered_map>

#include "csv/input_file.h"
#include "korrimel/core/unicode.h"
#include "text/ascii_case.h"

namespace korrimel::catalog {

namespace {

struct DelimiterCandidate {
  char byte;
  std::uint64_t preference;
};

// In the order they are tried: on a full tie the earlier one wins.
constexpr std::array<DelimiterCandidate, 4> DELIMITER_CANDIDATES{
    {{',', 4}, {'\t', 3}, {'|', 2}, {';', 1}}};

constexpr char DEFAULT_DELIMITER = ',';

bool is_blank_line(std::string_view line) {
  for (char c : line) {
    if (c != ' ' && c != '\t' && c != '\n' && c != '\f' && c != '\r') return false;
  }
  return true;
}

// Returns 0 for a byte that is not a candidate; sniff_csv_delimiter itself scores only the four
// listed candidates.
std::uint64_t candidate_preference(char candidate) {
  for (const DelimiterCandidate& c : DELIMITER_CANDIDATES) {
    if (c.byte == candidate) return c.preference;
  }
  return 0;
}

}  // namespace

std::vector<std::string_view> csv_logical_lines(std::string_view bytes) {
  const std::string_view window = bytes.substr(0, CSV_SNIFF_WINDOW_BYTES);
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  bool in_quotes = false;
  std::size_t i = 0;
  const auto collect = [&](std::size_t end) {
    const std::string_view line = window.substr(start, end - start);
    if (!is_blank_line(line)) lines.push_back(line);
  };
  while (i < window.size()) {
    // This is checked before each byte, so once the limit is reached the rest of the window,
    // including any partial line, is never collected.
    if (lines.size() == CSV_SNIFF_MAX_LINES) return lines;
    const char c = window[i];
    if (c == '"') {
      // A doubled quote inside a quoted part is an escaped quote and leaves the quoted state
      // unchanged.
      if (in_quotes && i + 1 < window.size() && window[i + 1] == '"') {
        i += 2;
      } else {
        in_quotes = !in_quotes;
        ++i;
      }
    } else if ((c == '\n' || c == '\r') && !in_quotes) {
      collect(i);
      // CRLF is consumed as a single terminator, so it yields no extra line between CR and LF.
      i += (c == '\r' && i + 1 < window.size() && window[i + 1] == '\n') ? 2 : 1;
      start = i;
    } else {
      ++i;
    }
  }
  // The text after the last terminator becomes the final line; an unclosed quote turns the rest of
  // the window into that one line.
  if (lines.size() < CSV_SNIFF_MAX_LINES) collect(window.size());
  return lines;
}

CsvDelimiterScore score_csv_delimiter(const std::vector<std::string_view>& lines, char candidate) {
  CsvDelimiterScore score;
  std::unordered_map<std::uint64_t, std::uint64_t> lines_per_field_count;
  for (std::string_view line : lines) {
    std::uint64_t count = 0;
    bool in_quotes = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
      const char c = line[i];
      if (c == '"') {
        if (!in_quotes) {
          in_quotes = true;
        } else if (i + 1 < line.size() && line[i + 1] == '"') {
          ++i;  // an escaped quote: still inside
        } else {
          in_quotes = false;
        }
      } else if (c == candidate && !in_quotes) {
        ++count;
      }
    }
    if (count != 0) ++score.spread;
    score.frequency += count;
    // The key is the field count, count + 1: the line a,b,c scored for ',' has 2 occurrences and 3
    // fields.
    ++lines_per_field_count[count + 1];
  }
  for (const auto& [fields, n] : lines_per_field_count) {
    // Lines with one field never add to consistency; for example, 5 lines of 3 fields and 2 lines
    // of 4 fields give a consistency of 5.
    if (fields >= 2 && n > score.consistency) score.consistency = n;
  }
  score.preference = candidate_preference(candidate);
  return score;
}

char sniff_csv_delimiter(std::string_view bytes) {
  const std::vector<std::string_view> lines = csv_logical_lines(bytes);
  if (lines.empty()) return DEFAULT_DELIMITER;
  char best = DELIMITER_CANDIDATES[0].byte;
  CsvDelimiterScore best_score = score_csv_delimiter(lines, best);
  for (std::size_t k = 1; k < DELIMITER_CANDIDATES.size(); ++k) {
    const char candidate = DELIMITER_CANDIDATES[k].byte;
    const CsvDelimiterScore score = score_csv_delimiter(lines, candidate);
    // Each candidate has a different preference, so two scores never tie fully; the first member
    // that differs decides. For example, ';' with consistency 10 beats ',' with consistency 9.
    if (!(best_score > score)) {
      best = candidate;
      best_score = score;
    }
  }
  // A winner with spread 0 occurs on no line, meaning every line has one field, so the default ','
  // is returned.
  return best_score.spread == 0 ? DEFAULT_DELIMITER : best;
}

CatalogResult<char> sniff_csv_file_delimiter(std::shared_ptr<const CsvFile> file) {
  auto window = csv_detail::InputFile(std::move(file)).read_up_to(CSV_SNIFF_WINDOW_BYTES);
  if (!window) return std::unexpected(std::move(window.error()).as(&CatalogError::io));
  return sniff_csv_delimiter(*window);
}

bool csv_delimiter_is_auto(std::string_view delimiter) {
  return equals_ignoring_ascii_case(core::trim_white_space(delimiter), "auto");
}

CatalogResult<std::optional<char>> csv_delimiter_argument(std::string_view delimiter) {
  if (csv_delimiter_is_auto(delimiter)) return std::nullopt;
  // Only an exact single byte counts here: " , " is three bytes and is refused, while " auto " was
  // already accepted above as a request to sniff.
  if (delimiter.size() == 1) return delimiter[0];
  return refuse_argument("delimiter must be exactly one UTF-8 byte");
}

}  // namespace korrimel::catalog
