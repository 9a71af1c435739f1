/*
 * Exercises the CSV reader from opening to end of input. Table-driven cases pass text through
 * read_all, which collects every record as strings. They check line ends, blank lines, quoting,
 * delimiters, UTF-8 and the byte-order mark, and error cases compare the full message with its
 * record, line and byte. Other tests check the header row and positions, reading on after a bad
 * record, failures at open or first read, records that cross the read buffer, delimiter sniffing
 * on a regular file against a named pipe, and a stop token ending a wait on a pipe.
 */
#include "csv/reader.h"

#include <gtest/gtest.h>

#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "csv/delimiter.h"
#include "csv_test_files.h"

namespace korrimel::catalog {
namespace {

using testing::ScratchFile;
using Rows = std::vector<std::vector<std::string>>;

// Every data record of the file, or the first error's text.
std::expected<Rows, std::string> read_all(std::string_view content, char delimiter = ',',
                                          bool has_headers = false) {
  ScratchFile file(content);
  // Only the delimiter and the header choice are set; every other layout field keeps its default.
  auto reader = open_csv_reader(file.path(), {.delimiter = delimiter, .has_headers = has_headers});
  if (!reader) return std::unexpected(reader.error().message());
  Rows rows;
  CsvRecord record;
  for (;;) {
    // read_record gives an error, false at end of input, or true with record refilled; the same
    // CsvRecord is reused, so to_strings copies its fields out before the next call overwrites
    // them.
    auto got = reader->read_record(record);
    // The first error ends the walk, so an error case yields only the error text and none of the
    // rows read before it.
    if (!got) return std::unexpected(got.error().message());
    if (!*got) return rows;
    rows.push_back(record.to_strings());
  }
}

// name becomes the test's name through the lambda at the end of the instantiation, so it must be a
// valid gtest name: letters, digits and underscores only.
struct ParseCase {
  const char* name;
  std::string content;
  char delimiter;
  Rows expected;
};

class CsvReaderParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(CsvReaderParse, ReadsRecords) {
  const ParseCase& c = GetParam();
  auto rows = read_all(c.content, c.delimiter);
  ASSERT_TRUE(rows) << rows.error();
  EXPECT_EQ(*rows, c.expected);
}

// A CR, a LF and a CR LF pair each end one record, so mixed_line_ends gives four one-field records
// from "a\rb\r\nc\nd". Empty lines give no record, but a line of spaces or a lone quoted empty
// field does. Fields are not trimmed, a trailing delimiter adds an empty field, a quote opens a
// quoted field only at the field's start, and the byte-order mark is dropped only at the file's
// first byte.
INSTANTIATE_TEST_SUITE_P(
    Cases, CsvReaderParse,
    ::testing::Values(
        ParseCase{"lf", "a,b\nc,d\n", ',', {{"a", "b"}, {"c", "d"}}},
        ParseCase{"no_final_line_end", "a,b\nc,d", ',', {{"a", "b"}, {"c", "d"}}},
        ParseCase{"crlf", "a,b\r\nc,d\r\n", ',', {{"a", "b"}, {"c", "d"}}},
        ParseCase{"cr", "a,b\rc,d\r", ',', {{"a", "b"}, {"c", "d"}}},
        ParseCase{"mixed_line_ends", "a\rb\r\nc\nd", ',', {{"a"}, {"b"}, {"c"}, {"d"}}},
        ParseCase{
            "blank_lines_anywhere", "\n\r\n\ra,b\n\n\r\nc,d\n\n\n", ',', {{"a", "b"}, {"c", "d"}}},
        ParseCase{"blank_lines_only", "\n\r\n\r\n", ',', {}}, ParseCase{"empty_file", "", ',', {}},
        ParseCase{"spaces_are_a_record", "   \n", ',', {{"   "}}},
        ParseCase{"no_trimming", " a , b \n", ',', {{" a ", " b "}}},
        ParseCase{"empty_fields", ",\n,\n", ',', {{"", ""}, {"", ""}}},
        ParseCase{"trailing_delimiter_at_end_of_file", "a,", ',', {{"a", ""}}},
        ParseCase{"quoted_delimiter_and_line_ends",
                  "\"a,b\",\"c\r\nd\ne\"\n",
                  ',',
                  {{"a,b", "c\r\nd\ne"}}},
        ParseCase{"doubled_quotes", "\"say \"\"hi\"\"\",\"\"\"\"\n", ',', {{"say \"hi\"", "\""}}},
        ParseCase{"empty_quoted_field", "\"\",x\n", ',', {{"", "x"}}},
        ParseCase{"quote_inside_unquoted_field_is_literal", "ab\"c,d\n", ',', {{"ab\"c", "d"}}},
        ParseCase{"text_after_closing_quote_joins_field", "\"ab\"c,d\n", ',', {{"abc", "d"}}},
        ParseCase{"unterminated_quote_runs_to_end", "x,\"ab\ncd", ',', {{"x", "ab\ncd"}}},
        ParseCase{"quoted_blank_line_is_a_record", "\"\"\n", ',', {{""}}},
        ParseCase{"semicolon", "a;b,c\n", ';', {{"a", "b,c"}}},
        ParseCase{"tab", "a\tb\n", '\t', {{"a", "b"}}},
        ParseCase{"utf8_fields",
                  "\xC3\xA9t\xC3\xA9,\xE2\x82\xAC,\xF0\x9F\x98\x80\n",
                  ',',
                  {{"\xC3\xA9t\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9F\x98\x80"}}},
        ParseCase{
            "byte_order_mark_at_start_skipped", "\xEF\xBB\xBFName\nx\n", ',', {{"Name"}, {"x"}}},
        ParseCase{"byte_order_mark_elsewhere_kept",
                  "a\n\xEF\xBB\xBF"
                  "b\n",
                  ',',
                  {{"a"},
                   {"\xEF\xBB\xBF"
                    "b"}}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(CsvReader, HeaderRowIsNotADataRecord) {
  ScratchFile file("\n name ,b\n1,2\n");
  auto reader = open_csv_reader(file.path(), {});
  ASSERT_TRUE(reader);
  CsvRecord record;
  auto got = reader->read_record(record);
  ASSERT_TRUE(got && *got);
  EXPECT_EQ(record.to_strings(), (std::vector<std::string>{"1", "2"}));
  auto header = reader->headers();
  ASSERT_TRUE(header);
  EXPECT_EQ((*header)->to_strings(), (std::vector<std::string>{" name ", "b"}));
  EXPECT_EQ((*header)->position(), (CsvPosition{1, 2, 1}));
  EXPECT_EQ(record.position(), (CsvPosition{2, 3, 10}));
  // There is one data row, so the second read reports the end with false, not an error.
  got = reader->read_record(record);
  ASSERT_TRUE(got);
  EXPECT_FALSE(*got);
}

TEST(CsvReader, EmptyFileHasEmptyHeaderRow) {
  // A file holding one blank line gives an empty header and no records, not an error.
  ScratchFile file("\r\n");
  auto reader = open_csv_reader(file.path(), {});
  ASSERT_TRUE(reader);
  auto header = reader->headers();
  ASSERT_TRUE(header);
  EXPECT_TRUE((*header)->empty());
  CsvRecord record;
  auto got = reader->read_record(record);
  ASSERT_TRUE(got);
  EXPECT_FALSE(*got);
}

TEST(CsvReader, WithoutHeadersTheFirstRecordIsData) {
  // With has_headers false, the header-looking line is the first of two data records.
  auto rows = read_all("h1,h2\nx,y\n", ',', false);
  ASSERT_TRUE(rows);
  EXPECT_EQ(rows->size(), 2u);
}

struct ErrorCase {
  const char* name;
  std::string content;
  bool has_headers;
  std::string expected;
};

class CsvReaderErrors : public ::testing::TestWithParam<ErrorCase> {};

// Each expected text is the whole of message(), with its 'csv error: ' prefix. The record number
// counts the header, and the line and byte are those of the record's start.
TEST_P(CsvReaderErrors, ReportsPositionAndCause) {
  const ErrorCase& c = GetParam();
  auto rows = read_all(c.content, ',', c.has_headers);
  ASSERT_FALSE(rows);
  EXPECT_EQ(rows.error(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CsvReaderErrors,
    ::testing::Values(
        ErrorCase{"fewer_fields", "a,b\nc,d\ne\n", false,
                  "csv error: CSV error: record 3 (line: 3, byte: 8): found record with 1 fields, "
                  "but the previous "
                  "record has 2 fields"},
        ErrorCase{"more_fields_than_header", "a,b\nc,d,e\n", true,
                  "csv error: CSV error: record 2 (line: 2, byte: 4): found record with 3 fields, "
                  "but the previous "
                  "record has 2 fields"},
        // Blank lines, CR LF pairs and a line end inside quotes all move the line count.
        ErrorCase{"position_after_blank_and_quoted_lines", "a,b\r\n\r\n\"x\ny\",z\r\nq\r\n", false,
                  "csv error: CSV error: record 3 (line: 5, byte: 16): found record with 1 fields, "
                  "but the previous "
                  "record has 2 fields"},
        // A line of spaces in a two-column file is a one-field record.
        ErrorCase{"line_of_spaces", "a,b\n  \n", true,
                  "csv error: CSV error: record 2 (line: 2, byte: 4): found record with 1 fields, "
                  "but the previous "
                  "record has 2 fields"},
        // Byte offsets are file offsets: the byte-order mark counts.
        ErrorCase{"offset_counts_byte_order_mark",
                  "\xEF\xBB\xBF"
                  "a,b\nc\n",
                  true,
                  "csv error: CSV error: record 2 (line: 2, byte: 7): found record with 1 fields, "
                  "but the previous "
                  "record has 2 fields"},
        ErrorCase{"invalid_byte", "a,b\nok,x\xFFy\n", false,
                  "csv error: CSV parse error: record 2 (line 2, field: 1, byte: 4): invalid "
                  "utf-8: invalid UTF-8 in "
                  "field 1 near byte index 1"},
        ErrorCase{"invalid_header", "\xC3(,b\n", true,
                  "csv error: CSV parse error: record 1 (line 1, field: 0, byte: 0): invalid "
                  "utf-8: invalid UTF-8 in "
                  "field 0 near byte index 0"},
        // Each field must be UTF-8 by itself: a sequence cut by the delimiter fails.
        ErrorCase{"sequence_split_by_delimiter", "\xC3,\xA9\n", false,
                  "csv error: CSV parse error: record 1 (line 1, field: 0, byte: 0): invalid "
                  "utf-8: invalid UTF-8 in "
                  "field 0 near byte index 0"},
        ErrorCase{"overlong", "ab\xC0\xAF\n", false,
                  "csv error: CSV parse error: record 1 (line 1, field: 0, byte: 0): invalid "
                  "utf-8: invalid UTF-8 in "
                  "field 0 near byte index 2"},
        ErrorCase{"surrogate", "x,\xED\xA0\x80\n", false,
                  "csv error: CSV parse error: record 1 (line 1, field: 1, byte: 0): invalid "
                  "utf-8: invalid UTF-8 in "
                  "field 1 near byte index 0"},
        ErrorCase{"above_max_scalar", "\xF4\x90\x80\x80\n", false,
                  "csv error: CSV parse error: record 1 (line 1, field: 0, byte: 0): invalid "
                  "utf-8: invalid UTF-8 in "
                  "field 0 near byte index 0"},
        ErrorCase{"cut_at_end_of_file", "\xE2\x82", false,
                  "csv error: CSV parse error: record 1 (line 1, field: 0, byte: 0): invalid "
                  "utf-8: invalid UTF-8 in "
                  "field 0 near byte index 0"}),
    [](const auto& test) { return std::string(test.param.name); });

// A record with the wrong field count fails only that call; the reader stays usable and the next
// call returns the record after it.
TEST(CsvReader, ReadingGoesOnAfterARecordInError) {
  ScratchFile file("a,b\nc\nd,e\n");
  auto reader = open_csv_reader(file.path(), {.has_headers = false});
  ASSERT_TRUE(reader);
  CsvRecord record;
  // This checks only that the first read did not fail.
  ASSERT_TRUE(reader->read_record(record));
  auto bad = reader->read_record(record);
  ASSERT_FALSE(bad);
  EXPECT_EQ(bad.error().kind(), CatalogError::Kind::Csv);
  auto next = reader->read_record(record);
  ASSERT_TRUE(next && *next);
  EXPECT_EQ(record.to_strings(), (std::vector<std::string>{"d", "e"}));
  // The failed record still took record number 2, so d,e is record 3.
  EXPECT_EQ(record.position().record, 3u);
}

// Open failures carry the system's own text in the form 'text (os error N)'.
TEST(CsvReader, OpenFailuresCarryTheSystemText) {
  auto missing = open_csv_reader(::testing::TempDir() + "korrimel_no_such_file.csv", {});
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.error(), CatalogError::csv("No such file or directory (os error 2)"));

  ScratchFile file("a\n");
  // Two bytes are appended, a NUL and then x, so the path would be cut short if handed on as a C
  // string.
  auto with_nul = open_csv_reader(file.path() + std::string("\0x", 2), {});
  ASSERT_FALSE(with_nul);
  EXPECT_EQ(with_nul.error().message(), "csv error: file name contained an unexpected NUL byte");

  // A device never ends: it is refused, not read until memory runs out.
  auto device = open_csv_reader("/dev/zero", {});
  ASSERT_FALSE(device);
  EXPECT_EQ(device.error(), CatalogError::csv("is a device, not a regular file or pipe"));
}

// Unlike a device, a directory opens without error, and the system's error comes at the first
// read, which headers() triggers.
TEST(CsvReader, ReadingADirectoryFailsWithTheSystemText) {
  auto reader = open_csv_reader(::testing::TempDir(), {});
  ASSERT_TRUE(reader);
  auto header = reader->headers();
  ASSERT_FALSE(header);
  EXPECT_EQ(header.error(), CatalogError::csv("Is a directory (os error 21)"));
}

// Records of every length and shape cross the 8 KiB read buffer at every state of the parser;
// fields and positions must come out as written.
TEST(CsvReader, RecordsAcrossBufferBoundaries) {
  // The text is built alongside the expected fields and the record, line and byte each record must
  // report, all computed as the text is written.
  std::string content;
  Rows expected;
  std::vector<CsvPosition> positions;
  // Lines count from 1 and move on at every line end written, inside quotes or not.
  std::uint64_t line = 1;
  for (int i = 0; i < 4000; ++i) {
    // Every 97th record, the first included, is preceded by a blank CR LF line, which moves the
    // line count but not the record number.
    if (i % 97 == 0) {
      content += "\r\n";
      ++line;
    }
    // The position is taken before the record is appended, so its byte is the record's first byte
    // in the file.
    positions.push_back(CsvPosition{static_cast<std::uint64_t>(i + 1), line, content.size()});
    // Plain fields run from 0 to 52 bytes and quoted text from 0 to 40, so the places where
    // records meet the buffer's edge keep shifting.
    const std::string plain(static_cast<std::size_t>(i * 7 % 53), 'p');
    std::string quoted_text(static_cast<std::size_t>(i * 11 % 41), 'q');
    // When i is divisible by 3 a quote goes mid-field, otherwise a CR LF inside the quotes, and
    // only that case adds a line.
    quoted_text.insert(quoted_text.size() / 2, i % 3 == 0 ? "\"" : "\r\n");
    if (i % 3 != 0) ++line;
    std::string quoted = quoted_text;
    // Each quote is doubled for the file. After inserting at at, the original quote sits at at +
    // 1, so the search resumes at at + 2: for q"q the quote is found at 1, the text becomes q""q,
    // and the next search starts at 3.
    for (std::size_t at = quoted.find('"'); at != std::string::npos;
         at = quoted.find('"', at + 2)) {
      quoted.insert(at, 1, '"');
    }
    // Odd records end with CR LF and even ones with LF, and each adds one line.
    content += plain + ",\"" + quoted + "\"," + std::to_string(i) + (i % 2 ? "\r\n" : "\n");
    ++line;
    // The expected field is the text before doubling, because the reader must undo the doubling.
    expected.push_back({plain, quoted_text, std::to_string(i)});
  }
  ScratchFile file(content);
  auto reader = open_csv_reader(file.path(), {.has_headers = false});
  ASSERT_TRUE(reader);
  CsvRecord record;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    auto got = reader->read_record(record);
    ASSERT_TRUE(got && *got) << "record " << i;
    ASSERT_EQ(record.to_strings(), expected[i]) << "record " << i;
    ASSERT_EQ(record.position(), positions[i]) << "record " << i;
  }
  // After the last record the reader reports the end, not an error.
  auto end = reader->read_record(record);
  ASSERT_TRUE(end);
  EXPECT_FALSE(*end);
}

// Every record of an opened reader with its position, or the first error's text.
using PlacedRows = std::vector<std::pair<std::vector<std::string>, CsvPosition>>;
// The header row and its position come first, so two readers compare equal only if they also agree
// on the header.
std::expected<PlacedRows, std::string> drain(CatalogResult<CsvReader> reader) {
  if (!reader) return std::unexpected(reader.error().message());
  PlacedRows rows;
  auto header = reader->headers();
  if (!header) return std::unexpected(header.error().message());
  rows.emplace_back((*header)->to_strings(), (*header)->position());
  CsvRecord record;
  for (;;) {
    auto got = reader->read_record(record);
    if (!got) return std::unexpected(got.error().message());
    if (!*got) return rows;
    rows.emplace_back(record.to_strings(), record.position());
  }
}

// The sniffed bytes are replayed on the descriptor they came from, so a pipe (opened once) and a
// regular file read alike, also when the input runs past the sniff window.
TEST(CsvReaderSniffing, PipeAndRegularFileReadTheSameRecords) {
  // The long input starts with a byte-order mark, uses ; with quoted fields that hold ; and a line
  // end, and grows past three sniff windows, so most of its records are read after the sniffed
  // bytes.
  std::string long_input = "\xEF\xBB\xBFname;\"note\"\r\n";
  for (int i = 0; long_input.size() < 3 * CSV_SNIFF_WINDOW_BYTES; ++i)
    long_input += "row " + std::to_string(i) + ";\"a; b\nc\"\n";
  // The inputs are a | file, a one-byte file, an empty file and the long input.
  for (const std::string& content :
       {std::string("a|b\n1|2\n"), std::string("x"), std::string(), long_input}) {
    SCOPED_TRACE(content.substr(0, 20));
    const ScratchFile file(content);
    // The delimiter is sniffed from the whole text, and a plain reader opened with it gives the
    // records that the other two opens must match.
    const char expected_delimiter = sniff_csv_delimiter(content);
    auto from_file = drain(open_csv_reader(file.path(), {.delimiter = expected_delimiter}));
    ASSERT_TRUE(from_file) << from_file.error();
    EXPECT_EQ(drain(open_csv_reader_sniffing_delimiter(file.path(), "f.csv", true)), from_file);
    // A named pipe can be read only once, so a match with from_file shows the sniffed bytes were
    // replayed rather than read again through a second open.
    const testing::ScratchFifo pipe(content);
    auto sniffing = open_csv_reader_sniffing_delimiter(pipe.path(), "p.csv", true);
    ASSERT_TRUE(sniffing) << sniffing.error().message();
    EXPECT_EQ(sniffing->layout().delimiter, expected_delimiter);
    EXPECT_EQ(drain(std::move(sniffing)), from_file);
  }
}

// A named pipe is waited on where a stop reaches the wait: for a writer that never comes, and for
// the next bytes of one that stalls. The read then fails with the stop.
TEST(CsvReader, AStopEndsTheWaitOnAPipe) {
  struct Case {
    const char* name;
    std::optional<std::string> written;
    std::vector<std::string> rows_before_the_stall;
  };
  const Case cases[] = {{"no writer", std::nullopt, {}},
                        {"writer stalls", "name\nParis\n", {"Paris"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const testing::StalledFifo pipe(c.written);
    std::stop_source stop;
    // Opening with the stop token succeeds even with no writer, so the wait happens at a read.
    auto reader = open_csv_reader(pipe.path(), {}, stop.get_token());
    ASSERT_TRUE(reader) << reader.error().message();
    CsvRecord record;
    for (const std::string& row : c.rows_before_the_stall) {
      // The result is compared with true, so it must be a value, not an error, and not the end of
      // input.
      ASSERT_EQ(reader->read_record(record), true);
      EXPECT_EQ(record[0], row);
    }
    // The stop is requested before the read that would wait, and that read must return the stopped
    // error instead of blocking.
    stop.request_stop();
    const CatalogResult<bool> stalled = reader->read_record(record);
    ASSERT_FALSE(stalled.has_value());
    EXPECT_EQ(stalled.error(), CatalogError::stopped());
  }
}

// Failing to open or read the start of the file are Io errors that name the file.
TEST(CsvReaderSniffing, OpenAndReadFailuresAreIoErrorsNamingTheFile) {
  // Each message carries the shown name, not the path, and tells an open failure from a read
  // failure.
  struct Case {
    std::string path;
    std::string error;
  };
  const Case cases[] = {
      {::testing::TempDir() + "korrimel_no_such_file.csv",
       "io error: failed to open CSV 'shown.csv': No such file or directory (os error 2)"},
      {::testing::TempDir(),
       "io error: failed to read CSV 'shown.csv': Is a directory (os error 21)"},
      {std::string("a\0b", 3),
       "io error: failed to open CSV 'shown.csv': file name contained an unexpected NUL byte"},
  };
  for (const Case& c : cases) {
    // The sniffing open reads the start of the file at once, so a directory fails here instead of
    // at headers() as it does with open_csv_reader.
    auto opened = open_csv_reader_sniffing_delimiter(c.path, "shown.csv", true);
    ASSERT_FALSE(opened) << c.path;
    EXPECT_EQ(opened.error().message(), c.error);
  }
}

}  // namespace
}  // namespace korrimel::catalog
