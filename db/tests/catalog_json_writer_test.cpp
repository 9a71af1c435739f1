/*
 * Tests for the catalog JSON writer. It checks the exact text for a default catalog, the number
 * and string writers in json_text, which keys a field without samples writes or leaves out, and
 * that a non-finite value fails the write or becomes null depending on whether the field is
 * optional. Most checks write a whole catalog through the written helper and then search the text
 * for one fragment.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "catalog_fixtures.h"
#include "json/catalog_json.h"
#include "json/json_text.h"

namespace korrimel::catalog {
namespace {

using testing::DEFAULT_CONFIG_JSON;

// Writes the catalog and returns its JSON text. A failed write is recorded as a test failure with
// the writer's message, and an empty text is returned so the find checks that follow still run and
// fail plainly.
std::string written(const CatalogProfile& catalog) {
  auto json = write_catalog_json(catalog);
  EXPECT_TRUE(json.has_value()) << json.error().message();
  return json.value_or("");
}

// With no tables the whole output is the empty tables array followed by the default config text,
// with no spaces between tokens.
TEST(CatalogJsonWriterTest, DefaultSettingsWriteTheExactText) {
  EXPECT_EQ(written(CatalogProfile{}),
            R"({"tables":[],"config":)" + std::string(DEFAULT_CONFIG_JSON) + "}");
}

// Each double is written with the fewest digits that read back to it. The cases set the layout:
// whole values up to 1234567890123456.0 keep a trailing ".0", while 1e16 and 1e-6 switch to
// exponent form. A positive exponent carries "+" and a negative one carries only "-". Negative
// zero keeps its sign, and NaN and infinity become null.
TEST(CatalogJsonWriterTest, NumbersUseShortestDigitsLaidOutByExponent) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {0.6, "0.6"},
      {80.0, "80.0"},
      {0.75, "0.75"},
      {12.5, "12.5"},
      {100.0, "100.0"},
      {0.1, "0.1"},
      {1.0 / 3.0, "0.3333333333333333"},
      {0.00001, "0.00001"},
      {0.000012345, "0.000012345"},
      {1000000000000000.0, "1000000000000000.0"},
      {1234567890123456.0, "1234567890123456.0"},
      {1e16, "1e+16"},
      {1.5e16, "1.5e+16"},
      {1e-6, "1e-6"},
      {1.5e-7, "1.5e-7"},
      {5e-324, "5e-324"},
      {1.7976931348623157e308, "1.7976931348623157e+308"},
      {0.0, "0.0"},
      {-0.0, "-0.0"},
      {-2.5, "-2.5"},
      {-1e100, "-1e+100"},
      {123456.789, "123456.789"},
      {std::numeric_limits<double>::quiet_NaN(), "null"},
      {std::numeric_limits<double>::infinity(), "null"},
  };
  for (const auto& c : cases) {
    std::string out;
    json_text::append_number(out, c.value);
    EXPECT_EQ(out, c.text) << c.value;
  }
}

TEST(CatalogJsonWriterTest, StringsEscapeQuotesBackslashesAndControlBytesOnly) {
  // One text through both quotings: the catalog's JSON and the names in the reader's messages.
  using enum json_text::StringQuoting;
  // The NUL is appended on its own because the string constructor that takes a C string stops at
  // the first NUL.
  const std::string text = std::string("a\"b\\c\td\x01\x1f\b\f\n\r/\x7f é") + '\0';
  const struct {
    json_text::StringQuoting quoting;
    std::string_view quoted;
  } cases[] = {
      {Json, R"("a\"b\\c\td\u0001\u001f\b\f\n\r/)"
             "\x7f"
             R"( é\u0000")"},
      {Message, R"("a\"b\\c\td\u{1}\u{1f}\u{8}\u{c}\n\r/\u{7f} é\0")"},
  };
  for (const auto& c : cases) {
    std::string out;
    json_text::append_string(out, text, c.quoting);
    EXPECT_EQ(out, c.quoted) << static_cast<int>(c.quoting);
  }
}

// An unsampled field is written with explicit nulls for its null-valued keys. Its count and rate
// stats are written as zeros, or 0.0 for rates, and its coverage shows the 1000 sample limit.
// Every key in the list below is left out entirely rather than written as null.
TEST(CatalogJsonWriterTest, UnsampledFieldOmitsAbsentKeysAndWritesNulls) {
  CatalogProfile catalog;
  catalog.tables.push_back({"t", {testing::unsampled_field("t", "id")}});
  const std::string json = written(catalog);
  EXPECT_NE(json.find(R"("foreign_key_ref":null,"semantic_type":"Identifier")"), std::string::npos);
  EXPECT_NE(json.find(R"("stats":{"sampled_distinct_values":0,"total_distinct_values":0,)"
                      R"("sampled_value_row_count":0,"row_count":4,"null_count":0,)"
                      R"("empty_row_count":0,"non_empty_row_count":4,"null_rate":0.0,)"
                      R"("empty_rate":0.0,"truncated":false,)"),
            std::string::npos)
      << json;
  EXPECT_NE(json.find(R"("coverage":{"sample_limit":1000,"sampled_distinct_values":0,)"
                      R"("total_distinct_values":0,"truncated":false},"value_counts":[]}]}])"),
            std::string::npos)
      << json;
  // Each key is searched with its quotes around it, so a key that merely ends in one of these
  // words does not count as a match.
  for (const char* key : {"max_value_count", "max_value_frequency", "singleton_value_ratio",
                          "uniqueness_ratio", "value_aliases", "sample_error", "alias_entries"}) {
    EXPECT_EQ(json.find("\"" + std::string(key) + "\""), std::string::npos) << key;
  }
}

TEST(CatalogJsonWriterTest, AbsentCountsAreNullAndAbsentYearsAreLeftOut) {
  CatalogProfile catalog;
  FieldProfile field = testing::unsampled_field("t", "code");
  field.stats.total_distinct_values.reset();
  field.coverage.total_distinct_values.reset();
  field.sample_error = "x";
  // Alias A has neither year and B has only a valid_from_year of -5. The checks below show that a
  // year is written only when present, and that a negative year is kept as it is.
  field.value_aliases = {{"v",
                          {{"A", "metadata", 1, std::nullopt, std::nullopt},
                           {"B", "generated_initialism", 2, -5, std::nullopt}}}};
  catalog.tables.push_back({"t", {field}});
  const std::string json = written(catalog);
  EXPECT_NE(json.find(R"({"sampled_distinct_values":0,"total_distinct_values":null,)"),
            std::string::npos);
  EXPECT_NE(json.find(R"("total_distinct_values":null,"truncated":false})"), std::string::npos);
  EXPECT_NE(json.find(R"("value_counts":[],"value_aliases":[{"value":"v","aliases":[)"
                      R"({"alias":"A","source_field":"metadata","count":1},)"
                      R"({"alias":"B","source_field":"generated_initialism","count":2,)"
                      R"("valid_from_year":-5}]}],"sample_error":"x"})"),
            std::string::npos)
      << json;
}

// Entries added to config.alias_entries change nothing in the output: the text is identical to
// that of an empty catalog.
TEST(CatalogJsonWriterTest, CallerAliasEntriesAreNeverWritten) {
  CatalogProfile catalog;
  catalog.config.alias_entries.push_back({"t", "c", "Value", {"V"}, 2000, std::nullopt});
  EXPECT_EQ(written(catalog), written(CatalogProfile{}));
}

// A plain double written as null could never be read back: writing fails instead.
TEST(CatalogJsonWriterTest, NonFinitePlainDoubleFailsInsteadOfWritingNull) {
  // avg_chars is not optional, so there is no null to fall back on. The error is of Json kind and
  // its message names both the struct and the field.
  CatalogProfile catalog;
  catalog.tables.push_back({"t", {testing::unsampled_field("t", "id")}});
  catalog.tables[0].fields[0].stats.avg_chars = std::numeric_limits<double>::quiet_NaN();
  auto json = write_catalog_json(catalog);
  ASSERT_FALSE(json.has_value());
  EXPECT_EQ(json.error().kind(), CatalogError::Kind::Json);
  EXPECT_EQ(json.error().message(),
            "json error: cannot write a non-finite number in struct FieldStats field `avg_chars`");

  // A config double fails in the same way when it is negative infinity.
  CatalogProfile config_catalog;
  config_catalog.config.max_avg_chars = -std::numeric_limits<double>::infinity();
  ASSERT_FALSE(write_catalog_json(config_catalog).has_value());
}

// null_rate has a null form, so a non-finite value there is written as null and the write still
// succeeds.
TEST(CatalogJsonWriterTest, NonFiniteOptionalDoubleIsWrittenAsNull) {
  CatalogProfile catalog;
  catalog.tables.push_back({"t", {testing::unsampled_field("t", "id")}});
  catalog.tables[0].fields[0].stats.null_rate = std::numeric_limits<double>::infinity();
  EXPECT_NE(written(catalog).find(R"("null_rate":null)"), std::string::npos);
}

}  // namespace
}  // namespace korrimel::catalog
