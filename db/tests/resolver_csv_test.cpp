/*
 * Tests read_resolver_csv and build_resolver_from_csv on small scratch files and named pipes,
 * checking either the rows read back or the exact error text. Each test starts from settings_for,
 * which names only the value column, and then sets alias, prior or frequency columns, the
 * delimiter ("auto" sniffs it) and whether a header row is present. The display name passed beside
 * the path is the one that errors show, so scratch paths never reach the expected messages. In the
 * pipe tests the stop is requested before the read starts, so they check that a waiting read still
 * ends as stopped.
 */
#include "korrimel/catalog/input/resolver_csv.h"

#include <gtest/gtest.h>

#include <optional>
#include <stop_token>
#include <string>
#include <utility>
#include <vector>

#include "csv_test_files.h"

namespace korrimel::catalog {
namespace {

using testing::ScratchFile;

// Every other setting keeps its default, so the other columns are unset unless a test names them.
ResolverCsvSettings settings_for(std::string value_column) {
  ResolverCsvSettings settings;
  settings.columns.value = std::move(value_column);
  return settings;
}

// Keeps the read order, so a comparison checks both which rows survived and in what order.
std::vector<std::string> values_of(const ResolverRows& rows) {
  std::vector<std::string> values;
  for (const auto& entry : rows.entries) values.push_back(entry.value);
  return values;
}

TEST(ResolverCsvTest, ReadsValuesAliasesAndPriorsByTrimmedHeader) {
  // The header cells and the alias setting both carry spaces, and they still match. The second
  // row's value is blank, so the row is dropped along with its 0.1. Lyon's empty alias and score
  // cells add nothing.
  const ScratchFile file(" name ,alt,score\nParis , Paname|City of Light ,0.5\n  ,x,0.1\nLyon,,\n");
  ResolverCsvSettings settings = settings_for("name");
  settings.columns.aliases = " alt ";
  settings.columns.prior = "score";
  auto rows = read_resolver_csv(file.path(), "cities.csv", settings);
  ASSERT_TRUE(rows) << rows.error().message();
  EXPECT_EQ(values_of(*rows), (std::vector<std::string>{"Paris", "Lyon"}));
  EXPECT_EQ(rows->entries[0].aliases, (std::vector<std::string>{"Paname", "City of Light"}));
  ASSERT_TRUE(rows->priors);
  // Only Paris's 0.5 is kept: the blank-valued row's score goes with its row, and Lyon has no
  // score.
  ASSERT_EQ(rows->priors->priors.size(), 1u);
  EXPECT_EQ(rows->priors->priors[0].value, "Paris");
}

TEST(ResolverCsvTest, HeaderlessColumnsAreNumberedAndTheFirstRowCounts) {
  const ScratchFile file("Paris;12\nLyon;3\n");
  // Without headers, columns are named column_1, column_2 by position, and "Paris;12" is read as
  // data, not as a header.
  ResolverCsvSettings settings = settings_for("column_1");
  settings.columns.frequency = "column_2";
  settings.delimiter = "auto";
  settings.has_headers = false;
  auto rows = read_resolver_csv(file.path(), "c.csv", settings);
  ASSERT_TRUE(rows) << rows.error().message();
  EXPECT_EQ(values_of(*rows), (std::vector<std::string>{"Paris", "Lyon"}));
  ASSERT_TRUE(rows->priors);
  // Paris has the larger frequency, 12 against 3, so its derived prior is the top score, 1.0.
  EXPECT_EQ(rows->priors->priors[0].score, 1.0);
}

TEST(ResolverCsvTest, FailuresNameTheFileAndTheColumn) {
  const ScratchFile file("name,score\nParis,abc\n");
  const ScratchFile blank("name\n  \n");
  const ScratchFile empty("");
  struct Case {
    const std::string* path;
    ResolverCsvSettings settings;
    std::string error;
  };
  // Each setting trips a different check: the header has no 'city', "abc" is not a number, the
  // only value row is whitespace, an empty headerless file has no row to count columns from, and "
  // " is blank once trimmed.
  ResolverCsvSettings wrong = settings_for("city");
  ResolverCsvSettings bad_number = settings_for("name");
  bad_number.columns.prior = "score";
  ResolverCsvSettings headerless = settings_for("column_1");
  headerless.has_headers = false;
  const Case cases[] = {
      {&file.path(), wrong,
       "value_column 'city' was not found in CSV 'f.csv'; available columns: name, score"},
      {&file.path(), bad_number, "numeric prior/frequency value must parse as a number"},
      {&blank.path(), settings_for("name"),
       "CSV 'f.csv' did not contain any non-empty values in column 'name'"},
      {&empty.path(), headerless,
       "headerless CSV 'f.csv' requires at least one data row to infer columns"},
      {&file.path(), settings_for(" "), "value_column must not be empty"},
  };
  // Every message names the file by the display name 'f.csv', never by its scratch path.
  for (const Case& c : cases) {
    auto rows = read_resolver_csv(*c.path, "f.csv", c.settings);
    ASSERT_FALSE(rows) << c.error;
    EXPECT_EQ(rows.error().message(), c.error);
  }
}

// A file that is not there is named, with the delimiter given or sniffed.
TEST(ResolverCsvTest, AMissingFileIsNamed) {
  // The file only supplies a path; appending ".gone" gives a path that does not exist.
  const ScratchFile file("name\nParis\n");
  // The same missing file is reported differently: when the delimiter is sniffed, the text carries
  // an "io error: " prefix.
  for (auto [delimiter, error] :
       {std::pair{",", "failed to open CSV 'gone.csv': No such file or directory (os error 2)"},
        std::pair{"auto",
                  "io error: failed to open CSV 'gone.csv': No such file or directory (os error "
                  "2)"}}) {
    ResolverCsvSettings settings = settings_for("name");
    settings.delimiter = delimiter;
    auto missing = read_resolver_csv(file.path() + ".gone", "gone.csv", settings);
    ASSERT_FALSE(missing) << delimiter;
    EXPECT_EQ(missing.error().message(), error);
  }
}

// An input without a record, an empty file or a pipe whose writer closed without writing, is said
// to be empty, with the delimiter given or sniffed; read without headers it has no data row.
TEST(ResolverCsvTest, AnEmptyInputIsSaidToBeEmpty) {
  // Covers all eight combinations of input kind, delimiter and header mode.
  for (const bool pipe : {false, true}) {
    for (const char* delimiter : {",", "auto"}) {
      for (const bool has_headers : {true, false}) {
        SCOPED_TRACE(std::string(pipe ? "pipe " : "file ") + delimiter +
                     (has_headers ? " headers" : " no headers"));
        std::optional<ScratchFile> file;
        std::optional<testing::ScratchFifo> fifo;
        // Only one of the two optionals is engaged, and the path reference points into it. It
        // stays valid until the end of the iteration.
        const std::string& path = pipe ? fifo.emplace("").path() : file.emplace("").path();
        ResolverCsvSettings settings = settings_for(has_headers ? "name" : "column_1");
        settings.delimiter = delimiter;
        settings.has_headers = has_headers;
        auto rows = read_resolver_csv(path, "in.csv", settings);
        ASSERT_FALSE(rows);
        // With headers the input lacks a header row; without headers it lacks the data row that
        // column names are inferred from.
        EXPECT_EQ(
            rows.error(),
            CatalogError::invalid_argument(
                has_headers ? "CSV 'in.csv' holds no header row: the input is empty"
                            : "headerless CSV 'in.csv' requires at least one data row to infer "
                              "columns"));
      }
    }
  }
}

TEST(ResolverCsvTest, AutoDelimiterReadsAPipeOnce) {
  // A fifo can be read only once. Getting both rows and the alias back shows that the bytes read
  // while sniffing ';' are not lost to the parse.
  const testing::ScratchFifo pipe("name;alt\nParis;Paname\nLyon;\n");
  ResolverCsvSettings settings = settings_for("name");
  settings.columns.aliases = "alt";
  settings.delimiter = "auto";
  auto rows = read_resolver_csv(pipe.path(), "pipe.csv", settings);
  ASSERT_TRUE(rows) << rows.error().message();
  EXPECT_EQ(values_of(*rows), (std::vector<std::string>{"Paris", "Lyon"}));
  EXPECT_EQ(rows->entries[0].aliases, (std::vector<std::string>{"Paname"}));
}

// However the file is opened (a delimiter given or sniffed, with headers or without), a stop
// reaches the wait on a pipe whose writer never comes or stalls, and comes back as the stop, not
// as a failure to read the file.
TEST(ResolverCsvTest, AStopEndsTheReadOfAStalledPipe) {
  struct Case {
    const char* delimiter;
    bool has_headers;
    const char* value_column;
  };
  // Three ways of opening, each tried against a pipe with no writer and against one whose writer
  // stalls after writing a little text.
  for (const Case& c :
       {Case{",", true, "name"}, Case{"auto", true, "name"}, Case{",", false, "column_1"}}) {
    for (const std::optional<std::string>& written :
         {std::optional<std::string>(), std::optional<std::string>("name\nParis\n")}) {
      SCOPED_TRACE(std::string(c.delimiter) + (c.has_headers ? " headers" : " no headers") +
                   (written ? ", writer stalls" : ", no writer"));
      const testing::StalledFifo pipe(written);
      ResolverCsvSettings settings = settings_for(c.value_column);
      settings.delimiter = c.delimiter;
      settings.has_headers = c.has_headers;
      std::stop_source stop;
      // The stop is requested before the call. The read therefore has to notice it while it waits
      // on the pipe and return exactly stopped(), not an I/O error.
      stop.request_stop();
      auto rows = read_resolver_csv(pipe.path(), "pipe.csv", settings, stop.get_token());
      ASSERT_FALSE(rows.has_value());
      EXPECT_EQ(rows.error(), CatalogError::stopped());
    }
  }
}

TEST(ResolverCsvTest, BuildFromCsvReportsTheFileBeforeTheSettings) {
  const ScratchFile file("name\nParis\nLyon\n");
  core::PipelineSettingsInput bad;
  bad.max_candidates = 0;
  // Both the column and the settings are wrong (max_candidates is 0), and the missing column is
  // reported.
  auto missing_column = build_resolver_from_csv(file.path(), "f.csv", settings_for("city"), bad);
  ASSERT_FALSE(missing_column);
  EXPECT_EQ(missing_column.error().message(),
            "value_column 'city' was not found in CSV 'f.csv'; available columns: name");
  // Once the column is found, the settings are checked and refused.
  auto refused = build_resolver_from_csv(file.path(), "f.csv", settings_for("name"), bad);
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error(),
            CatalogError::invalid_argument("max_candidates must be greater than 0"));

  // Default settings build. With no prior or frequency column the resolver has no priors.
  auto built = build_resolver_from_csv(file.path(), "f.csv", settings_for("name"), {});
  ASSERT_TRUE(built) << built.error().message();
  EXPECT_EQ(built->pipeline.value_count(), 2u);
  EXPECT_FALSE(built->priors);
}

}  // namespace
}  // namespace korrimel::catalog
