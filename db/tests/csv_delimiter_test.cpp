/*
 * Tests how a CSV delimiter is chosen. csv_logical_lines cuts the first 64 KiB of the bytes into
 * at most 32 non-blank lines, splitting only outside quotes. score_csv_delimiter rates a candidate
 * on those lines, and sniff_csv_delimiter picks the best one, falling back to ','. Also covers
 * csv_delimiter_argument, which takes one byte or the word auto, meaning sniff, and sniffing an
 * opened file.
 */
#include "csv/delimiter.h"

#include <gtest/gtest.h>

#include <expected>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "csv/reader.h"
#include "csv_test_files.h"

namespace korrimel::catalog {
namespace {

using testing::ScratchFile;

std::string repeat(std::string_view line, std::size_t times) {
  std::string out;
  for (std::size_t i = 0; i < times; ++i) out += line;
  return out;
}

struct SniffCase {
  const char* name;
  std::string bytes;
  char expected;
};

class SniffCsvDelimiter : public ::testing::TestWithParam<SniffCase> {};

TEST_P(SniffCsvDelimiter, PicksTheBestCandidate) {
  EXPECT_EQ(sniff_csv_delimiter(GetParam().bytes), GetParam().expected);
}

// Empty or blank input, or input where no candidate appears, gives ','; when candidates score
// alike, ',' beats '\t'. In only_64_kib each line is 17 bytes, so 4096 of them run past 64 KiB
// before any comma line.
INSTANTIATE_TEST_SUITE_P(
    Cases, SniffCsvDelimiter,
    ::testing::Values(
        SniffCase{"empty", "", ','}, SniffCase{"blank_lines_only", "\n \t\r\n\f\n", ','},
        SniffCase{"semicolons", "a;b;c\nd;e;f\n", ';'}, SniffCase{"pipes", "a|b\n", '|'},
        SniffCase{"tabs", "a\tb\tc\nd\te\tf\n", '\t'},
        SniffCase{"commas_inside_quotes", "\"Smith, J\";1\n\"Doe, A\";2\n", ';'},
        SniffCase{"escaped_quotes_stay_inside", "\"a \"\",\"\" b\";1\n\"c\";2\n", ';'},
        SniffCase{"tie_broken_by_preference", "k\tv,w\nk\tv,w\n", ','},
        SniffCase{"no_candidate_at_all", "abc\ndef\n", ','},
        // Consistency beats frequency: ';' splits every line alike, ',' is more frequent but
        // ragged.
        SniffCase{"consistency_first", "a;b,c,d,e\nf;g\nh;i,j\n", ';'},
        // Spread beats frequency on equal consistency.
        SniffCase{"spread_before_frequency", "a|b;c;d;e\nf|g\nh|i\n", '|'},
        // Lines after the 32nd non-blank line do not count.
        SniffCase{"only_32_lines", repeat("a;b\n\n", 32) + repeat("a,b,c\n", 100), ';'},
        // Bytes after the first 64 KiB do not count.
        SniffCase{"only_64_kib", repeat("abcdefghijklmno;\n", 4096) + repeat("x,y,z\n", 20), ';'},
        // An unbalanced quote makes the rest of the window one logical line.
        SniffCase{"unbalanced_quote", "a,b\n\"x;y\nc;d\ne;f\n", ','}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(CsvLogicalLines, SplitsOutsideQuotesAndDropsBlankLines) {
  // Traced: the quoted \r\n keeps the first line whole, and the space-and-tab line is blank and
  // dropped. The doubled quote does not close the quote before \n. A lone \r ends a line, and the
  // unterminated last line is kept.
  const std::string bytes = "a,\"b\r\nc\"\r\n  \t\n\"x\"\"\ny\"\rlast";
  EXPECT_EQ(csv_logical_lines(bytes),
            (std::vector<std::string_view>{"a,\"b\r\nc\"", "\"x\"\"\ny\"", "last"}));
}

TEST(CsvLogicalLines, StopsAt32LinesAnd64KiB) {
  EXPECT_EQ(csv_logical_lines(repeat("x\n", 40)).size(), CSV_SNIFF_MAX_LINES);
  // A line that runs past the window ends there, in its shortened form.
  const std::vector<std::string_view> lines = csv_logical_lines("a\n" + std::string(70000, 'z'));
  // The first line takes 2 bytes with its newline, so the cut second line holds the rest of the
  // window.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1].size(), CSV_SNIFF_WINDOW_BYTES - 2);
}

TEST(ScoreCsvDelimiter, CountsOutsideQuotesOnly) {
  // The per-line ',' counts are 2, 1, 0 and 1: three lines hold it, four commas in all. The commas
  // inside the quoted field of the last line are skipped.
  const std::vector<std::string_view> lines{"a,b,c", "d,e", "f", "\"g,\"\"h\"\",i\",j"};
  EXPECT_EQ(score_csv_delimiter(lines, ','), (CsvDelimiterScore{2, 3, 4, 4}));
  EXPECT_EQ(score_csv_delimiter(lines, ';'), (CsvDelimiterScore{0, 0, 0, 1}));
  EXPECT_EQ(score_csv_delimiter({"a:b", "c:d"}, ':'), (CsvDelimiterScore{2, 2, 2, 0}));
}

struct ArgumentCase {
  const char* name;
  std::string argument;
  std::expected<std::optional<char>, std::string> expected;
};

class CsvDelimiterArgument : public ::testing::TestWithParam<ArgumentCase> {};

TEST_P(CsvDelimiterArgument, TakesOneByteOrAsksForSniffing) {
  const auto given = csv_delimiter_argument(GetParam().argument);
  std::expected<std::optional<char>, std::string> shown;
  // Errors are compared by their message, so each case can state its expectation as a plain
  // string.
  if (given) {
    shown = *given;
  } else {
    shown = std::unexpected(given.error().message());
  }
  EXPECT_EQ(shown, GetParam().expected);
}

const std::unexpected<std::string> ONE_BYTE_ERROR("delimiter must be exactly one UTF-8 byte");
const std::optional<char> SNIFF = std::nullopt;

// The word auto matches in any case and with surrounding whitespace. A single byte is taken as it
// is, even a space, but padding around it, two bytes or a two-byte UTF-8 character are refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, CsvDelimiterArgument,
    ::testing::Values(
        ArgumentCase{"comma", ",", ','}, ArgumentCase{"tab", "\t", '\t'},
        ArgumentCase{"space", " ", ' '}, ArgumentCase{"letter", "x", 'x'},
        ArgumentCase{"auto", "auto", SNIFF}, ArgumentCase{"upper_auto", "AUTO", SNIFF},
        ArgumentCase{"mixed_auto", "Auto", SNIFF}, ArgumentCase{"padded_auto", "  auto\t", SNIFF},
        ArgumentCase{"empty", "", ONE_BYTE_ERROR}, ArgumentCase{"two_bytes", ";;", ONE_BYTE_ERROR},
        ArgumentCase{"padded_comma", " ,", ONE_BYTE_ERROR},
        ArgumentCase{"split_auto", "au to", ONE_BYTE_ERROR},
        ArgumentCase{"two_byte_character", "\xC2\xA7", ONE_BYTE_ERROR}),
    [](const auto& test) { return std::string(test.param.name); });

// Sniffing reads the opened file from its first byte, whatever another reader read of it before.
TEST(SniffCsvFileDelimiter, ReadsTheOpenedFileFromItsStart) {
  // The reader consumes both records first; sniffing afterwards still sees the first line and
  // finds ';'.
  const ScratchFile file("a;b\nc;d\n");
  const std::shared_ptr<const CsvFile> opened = testing::opened(file.path());
  CsvReader reader = open_csv_reader(opened, {.delimiter = ';'});
  CsvRecord record;
  EXPECT_EQ(reader.read_record(record), true);
  EXPECT_EQ(reader.read_record(record), false);
  EXPECT_EQ(sniff_csv_file_delimiter(opened), ';');
}

}  // namespace
}  // namespace korrimel::catalog
