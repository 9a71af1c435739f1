#include "csv/delimiter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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
  const std::string bytes = "a,\"b\r\nc\"\r\n  \t\n\"x\"\"\ny\"\rlast";
  EXPECT_EQ(csv_logical_lines(bytes),
            (std::vector<std::string_view>{"a,\"b\r\nc\"", "\"x\"\"\ny\"", "last"}));
}

TEST(CsvLogicalLines, StopsAt32LinesAnd64KiB) {
  EXPECT_EQ(csv_logical_lines(repeat("x\n", 40)).size(), CSV_SNIFF_MAX_LINES);
  // A line that runs past the window ends there, in its shortened form.
  const std::vector<std::string_view> lines = csv_logical_lines("a\n" + std::string(70000, 'z'));
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1].size(), CSV_SNIFF_WINDOW_BYTES - 2);
}

TEST(ScoreCsvDelimiter, CountsOutsideQuotesOnly) {
  const std::vector<std::string_view> lines{"a,b,c", "d,e", "f", "\"g,\"\"h\"\",i\",j"};
  EXPECT_EQ(score_csv_delimiter(lines, ','), (CsvDelimiterScore{2, 3, 4, 4}));
  EXPECT_EQ(score_csv_delimiter(lines, ';'), (CsvDelimiterScore{0, 0, 0, 1}));
  EXPECT_EQ(score_csv_delimiter({"a:b", "c:d"}, ':'), (CsvDelimiterScore{2, 2, 2, 0}));
}

// The chosen delimiter, or the error as callers show it.
std::expected<char, std::string> shown(const CatalogResult<char>& chosen) {
  if (!chosen) return std::unexpected(chosen.error().message());
  return *chosen;
}

struct ChooseCase {
  const char* name;
  std::string argument;
  std::expected<char, std::string> expected;
};

class ChooseCsvDelimiter : public ::testing::TestWithParam<ChooseCase> {};

TEST_P(ChooseCsvDelimiter, TakesOneByteOrSniffs) {
  ScratchFile file("a;b\nc;d\n");
  EXPECT_EQ(shown(choose_csv_delimiter(file.path(), GetParam().argument)), GetParam().expected);
}

const std::unexpected<std::string> ONE_BYTE_ERROR("delimiter must be exactly one UTF-8 byte");

INSTANTIATE_TEST_SUITE_P(
    Cases, ChooseCsvDelimiter,
    ::testing::Values(ChooseCase{"comma", ",", ','}, ChooseCase{"tab", "\t", '\t'},
                      ChooseCase{"space", " ", ' '}, ChooseCase{"letter", "x", 'x'},
                      ChooseCase{"auto", "auto", ';'}, ChooseCase{"upper_auto", "AUTO", ';'},
                      ChooseCase{"mixed_auto", "Auto", ';'},
                      ChooseCase{"padded_auto", "  auto\t", ';'},
                      ChooseCase{"empty", "", ONE_BYTE_ERROR},
                      ChooseCase{"two_bytes", ";;", ONE_BYTE_ERROR},
                      ChooseCase{"padded_comma", " ,", ONE_BYTE_ERROR},
                      ChooseCase{"split_auto", "au to", ONE_BYTE_ERROR},
                      ChooseCase{"two_byte_character", "\xC2\xA7", ONE_BYTE_ERROR}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(ChooseCsvDelimiter, SniffingAnUnreadableFileIsAnIoError) {
  EXPECT_EQ(shown(choose_csv_delimiter(::testing::TempDir() + "korrimel_missing.csv", "auto")),
            std::unexpected(std::string("io error: No such file or directory (os error 2)")));
  EXPECT_EQ(shown(choose_csv_delimiter(std::string("a\0b", 3), "auto")),
            std::unexpected(std::string("io error: file name contained an unexpected NUL byte")));
  EXPECT_EQ(shown(choose_csv_delimiter(::testing::TempDir(), "auto")),
            std::unexpected(std::string("io error: Is a directory (os error 21)")));
  // A single byte never touches the file.
  EXPECT_EQ(choose_csv_delimiter(::testing::TempDir() + "korrimel_missing.csv", ";"), ';');
}

TEST(ReadCsvSniffWindow, ReadsAtMost64KiB) {
  ScratchFile big(std::string(100000, 'a'));
  auto window = read_csv_sniff_window(big.path());
  ASSERT_TRUE(window);
  EXPECT_EQ(window->size(), CSV_SNIFF_WINDOW_BYTES);
  ScratchFile small("a,b\n");
  EXPECT_EQ(read_csv_sniff_window(small.path()), std::string("a,b\n"));
}

}  // namespace
}  // namespace korrimel::catalog
