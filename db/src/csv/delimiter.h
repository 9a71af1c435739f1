// The delimiter of a CSV file: one byte given by the caller, or guessed from the start of the file
// when the caller says "auto". The guess looks at most at the first 64 KiB and the first 32
// non-blank logical lines (a quoted field may span physical lines), and scores the candidates
// ',', TAB, '|' and ';' on them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "csv/csv_file.h"
#include "korrimel/catalog/error.h"

namespace korrimel::catalog {

inline constexpr std::size_t CSV_SNIFF_WINDOW_BYTES = 65536;
inline constexpr std::size_t CSV_SNIFF_MAX_LINES = 32;

// How well one candidate splits the sniffed lines. Compared member by member in this order; the
// greater score wins.
struct CsvDelimiterScore {
  std::uint64_t consistency = 0;  // most lines sharing one field count of 2 or more
  std::uint64_t spread = 0;       // lines where the candidate occurs outside quotes
  std::uint64_t frequency = 0;    // occurrences outside quotes over all lines
  std::uint64_t preference = 0;   // 4 for ',', 3 for TAB, 2 for '|', 1 for ';', else 0

  friend auto operator<=>(const CsvDelimiterScore&, const CsvDelimiterScore&) = default;
};

// Splits the first 64 KiB of `bytes` into at most 32 logical lines (terminators dropped, quote
// characters kept); lines of only space, TAB, LF, FF and CR are dropped. Views into `bytes`.
std::vector<std::string_view> csv_logical_lines(std::string_view bytes);

CsvDelimiterScore score_csv_delimiter(const std::vector<std::string_view>& lines, char candidate);

// The best candidate over the logical lines of `bytes`; ',' when there are no lines or the winner
// occurs on none of them. Never fails.
char sniff_csv_delimiter(std::string_view bytes);

// The delimiter sniff_csv_delimiter picks from the first 64 KiB of `file`. Failure to read: an Io
// error with the operating system's text.
CatalogResult<char> sniff_csv_file_delimiter(std::shared_ptr<const CsvFile> file);

// True for the delimiter text that asks for sniffing: "auto" trimmed, in any letter case.
bool csv_delimiter_is_auto(std::string_view delimiter);

// The caller's delimiter text as the delimiter byte, nullopt for "auto" (trimmed, any letter case),
// which asks for sniffing; any other text must be exactly one byte, untrimmed. Fails with the
// InvalidArgument error "delimiter must be exactly one UTF-8 byte". Reads no file.
CatalogResult<std::optional<char>> csv_delimiter_argument(std::string_view delimiter);

}  // namespace korrimel::catalog
