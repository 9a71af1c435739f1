/*
 * Exercises the catalog JSON reader and writer end to end: each test builds JSON text, often by
 * editing fixture strings with replaced, catalog_with_config or catalog_with_field, passes it to
 * read_catalog_json, and compares the resulting CatalogProfile or the error's detail text.
 * Round-trip tests feed write_catalog_json output back into the reader, so both sides are held to
 * one shared format. The expected texts pin down three rules. Records may be JSON objects or
 * positional arrays. Unknown keys are skipped. Every failure is a Json-kind error whose detail
 * ends with a line and column.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>

#include "catalog_fixtures.h"
#include "json/catalog_json.h"

namespace korrimel::catalog {
namespace {

using testing::catalog_with_config;
using testing::catalog_with_field;
using testing::DEFAULT_CONFIG_JSON;
using testing::replaced;
using testing::STATS_JSON;

// Reads text that is expected to parse. On failure the test is marked failed but carries on with
// an empty profile, so later comparisons report the mismatch instead of the test stopping here.
CatalogProfile read_ok(std::string_view text) {
  auto catalog = read_catalog_json(text);
  // gtest evaluates the streamed message only when the expectation fails, so error() is reached
  // only when there is no value.
  EXPECT_TRUE(catalog.has_value()) << catalog.error().message();
  return catalog.value_or(CatalogProfile{});
}

// Same pattern for writing: a failed write records a test failure and yields an empty string,
// which the reader then rejects.
std::string write_ok(const CatalogProfile& catalog) {
  auto json = write_catalog_json(catalog);
  EXPECT_TRUE(json.has_value());
  return json.value_or("");
}

// A catalog with no tables and DEFAULT_CONFIG_JSON as its config must equal a default-constructed
// profile, so that fixture text has to track the structs' default member values.
TEST(CatalogJsonReaderTest, DefaultSettingsReadBackEqual) {
  const std::string text = R"({"tables":[],"config":)" + std::string(DEFAULT_CONFIG_JSON) + "}";
  EXPECT_EQ(read_ok(text), CatalogProfile{});
}

TEST(CatalogJsonReaderTest, EveryRecordSurvivesARoundTrip) {
  const CatalogProfile catalog = testing::rich_catalog();
  const std::string json = write_ok(catalog);
  const CatalogProfile back = read_ok(json);
  EXPECT_EQ(back, catalog);
  // Writing the read-back record must give byte-for-byte the same text, so the writer's output is
  // deterministic and reading loses nothing the writer prints.
  EXPECT_EQ(write_ok(back), json);
  // -0.0 compares equal to 0.0; its sign must survive as well.
  EXPECT_TRUE(std::signbit(back.tables[0].fields[0].stats.temporal_like_ratio));
}

TEST(CatalogJsonReaderTest, AliasEntriesDoNotComeBack) {
  CatalogProfile catalog;
  catalog.config.alias_entries.push_back({"t", "c", "Value", {"V", "W"}, std::nullopt, 2001});
  // The list comes back empty even though one entry went in, so alias entries on the config do not
  // survive a write followed by a read.
  EXPECT_TRUE(read_ok(write_ok(catalog)).config.alias_entries.empty());
}

// Only the six keys removed below may be left out. Dropping sample_limit instead is an error, as a
// case in FailuresGiveTheMessageAndPosition shows.
TEST(CatalogJsonReaderTest, MissingDefaultedKeysTakeTheirDefaults) {
  std::string config(DEFAULT_CONFIG_JSON);
  for (const char* key :
       {R"("resolver_sample_limit":25000,)", R"("identifier_like_ratio_threshold":0.8,)",
        R"("location_like_ratio_threshold":0.8,)", R"("entity_like_ratio_threshold":0.6,)",
        R"("person_like_ratio_threshold":0.8,)", R"("named_thing_like_ratio_threshold":0.75,)"}) {
    // Each key is removed together with its trailing comma, so the remaining object is still valid
    // JSON.
    config = replaced(config, key, "");
  }
  // sample_limit is changed to 5 so the comparison also proves that the config is read from the
  // text and does not come wholly from defaults.
  config = replaced(config, R"("sample_limit":1000)", R"("sample_limit":5)");
  const CatalogBuildConfig read = read_ok(catalog_with_config(config)).config;
  CatalogBuildConfig expected;
  expected.sample_limit = 5;
  EXPECT_EQ(read, expected);
  // The defaults for the dropped keys equal the values that were removed, such as 25000 and 0.75.
  // That is why the whole struct still equals a default one except for sample_limit.
  EXPECT_EQ(read.resolver_sample_limit, 25000u);
  EXPECT_EQ(read.named_thing_like_ratio_threshold, 0.75);
}

// Covers four ways a value can be missing: a key deleted from the stats object, a key set to null,
// a key left out of the field entirely (std::nullopt), and sample_error given as the literal null.
TEST(CatalogJsonReaderTest, MissingOptionalKeysAndNullsAreAbsent) {
  const CatalogProfile catalog = read_ok(catalog_with_field(
      {{"stats", replaced(replaced(STATS_JSON, R"("total_distinct_values":2,)", ""),
                          R"("max_value_frequency":0.6)", R"("max_value_frequency":null)")},
       {"foreign_key_ref", std::nullopt},
       {"sample_error", "null"}}));
  // at() throws rather than indexing past the end if read_ok fell back to an empty profile, and
  // gtest reports the exception as a failure.
  const FieldProfile& field = catalog.tables.at(0).fields.at(0);
  EXPECT_FALSE(field.stats.total_distinct_values.has_value());
  EXPECT_FALSE(field.stats.max_value_frequency.has_value());
  // max_value_count still holds the fixture's value of 3, which shows the edits touched only the
  // two keys named.
  EXPECT_EQ(field.stats.max_value_count, 3u);
  EXPECT_EQ(field.stats.boolean_like_ratio, 0.0);
  EXPECT_EQ(field.stats.alias_collision_count, 0u);
  EXPECT_FALSE(field.foreign_key_ref.has_value());
  EXPECT_FALSE(field.sample_error.has_value());
  EXPECT_TRUE(field.value_aliases.empty());
}

// Every record type may also be written as a JSON array of its members in declaration order, and
// both spellings must read to equal records.
TEST(CatalogJsonReaderTest, ArrayFormReadsLikeObjectForm) {
  const std::string object_form = catalog_with_field(
      {{"foreign_key_ref", R"({"referenced_table":"p","referenced_column":"id"})"},
       {"value_aliases",
        R"([{"value":"x","aliases":[{"alias":"X","source_field":"m","count":2}]}])"}});
  // These are 38 positional stats values, the count FieldStats demands in the length errors below:
  // 19 on the first line, then nine 0.0 and ten 0.
  const std::string stats_array =
      "[2,2,5,3,0.6,null,5,null,null,null,null,null,null,false,false,4.5,3,6,1.0,"
      "0.0,0.0,0.0,0.0,0.0,0.0,0.0,0.0,0.0,0,0,0,0,0,0,0,0,0,0]";
  // The nesting is [[table,...],config]. A table is [name,[field,...]], and a field lists its
  // table, name, type, three flags, foreign key, semantic type, eligibility, stats, coverage,
  // value counts and aliases. The alias ["X","m",2] gives only three of FieldAlias's five
  // elements. The 15-element config follows DEFAULT_CONFIG_JSON's order. Because object_form takes
  // its remaining members from the fixture, this literal must carry the same values for the two
  // forms to compare equal.
  const std::string array_form =
      R"([[["t",[["t","n","TEXT",true,false,false,["p","id"],"Code",[true,0.5,["a"]],)" +
      stats_array + R"(,[1000,2,2,false],[["x",3],["yy",2]],[["x",[["X","m",2]]]]]]]],)" +
      "[1000,25000,1,64,10000,8.0,80.0,0.6,0.8,0.8,0.6,0.8,0.75,256,true]]";
  EXPECT_EQ(read_ok(array_form), read_ok(object_form));

  // The trailing defaulted and optional elements may be left off.
  const CatalogProfile short_form =
      read_ok(R"({"tables":[{"name":"t","fields":[["t","n","TEXT",true,false,false,null,"Code",)"
              R"([true,0.5,["a"]],)" +
              stats_array +
              R"(,[1000,2,2,false],[["x",3],["yy",2]]]]}],)"
              R"("config":)" +
              std::string(DEFAULT_CONFIG_JSON) + "}");
  // Both forms may be mixed in one document. Here the catalog and table are objects, while the
  // field is an array that stops after value counts and has a null foreign key, so the omitted
  // aliases and sample_error come back empty.
  EXPECT_TRUE(short_form.tables[0].fields[0].value_aliases.empty());
  EXPECT_FALSE(short_form.tables[0].fields[0].sample_error.has_value());
}

TEST(CatalogJsonReaderTest, SemanticTypeAcceptsTheUnitVariantObject) {
  const CatalogProfile catalog =
      read_ok(catalog_with_field({{"semantic_type", R"( { "LongText" : null } )"}}));
  // A unit variant may also be spelled as a one-key object whose value is null, with whitespace
  // around its tokens. A non-null value or an extra key in that object is rejected, as the failure
  // cases show.
  EXPECT_EQ(catalog.tables[0].fields[0].semantic_type, SemanticType::LongText);
}

// Unknown keys, including a repeated one, are skipped whatever they hold: nested containers,
// escapes, -0 and even 1e999. That number would be out of range for a known double field but is
// never converted here. Leading and trailing whitespace, including CR, LF and tab, is accepted.
TEST(CatalogJsonReaderTest, UnknownKeysAreSkippedWhateverTheirValue) {
  const std::string text =
      " {\"comment\":{\"a\":[1,-2.5e-3,-0,\"s\\\"\\u00e9\",true,false,null,{}]},\"tables\":[],"
      "\"comment\":1e999,\n\"config\":" +
      std::string(DEFAULT_CONFIG_JSON) + ",\"x\":[[[]]]}\r\n\t";
  EXPECT_EQ(read_ok(text), CatalogProfile{});
}

TEST(CatalogJsonReaderTest, EscapedKeysAreComparedUnescaped) {
  const std::string text =
      R"({"tab\u006ces":[],"config":)" + std::string(DEFAULT_CONFIG_JSON) + "}";
  EXPECT_EQ(read_ok(text), CatalogProfile{});
}

TEST(CatalogJsonReaderTest, StringEscapesAndSurrogatePairsDecode) {
  const CatalogProfile catalog =
      read_ok(catalog_with_field({{"name", R"("\"\\\/\b\f\n\r\t\u0041\u00e9\ud83d\ude00")"}}));
  EXPECT_EQ(catalog.tables[0].fields[0].name, "\"\\/\b\f\n\r\tA\xc3\xa9\xf0\x9f\x98\x80");
}

TEST(CatalogJsonReaderTest, NumbersReadToTheNearestDouble) {
  const struct {
    const char* text;
    double value;
  } cases[] = {
      {"0.1", 0.1},
      {"0.3333333333333333", 1.0 / 3.0},
      {"1e+16", 1e16},
      {"1e16", 1e16},
      {"1E-6", 1e-6},
      {"5e-324", 5e-324},
      {"1.7976931348623157e+308", 1.7976931348623157e308},
      {"12345678901234567890123", 12345678901234567890123.0},
      {"0.30000000000000004", 0.30000000000000004},
      {"9007199254740993", 9007199254740992.0},
      {"-7", -7.0},
      {"1e-400", 0.0},
  };
  // Each case writes its number text in place of max_avg_chars and expects the correctly rounded
  // double. For example, 9007199254740993 is 2^53+1, exactly halfway between 2^53 and 2^53+2, and
  // the tie goes to the even 2^53. 1e-400 quietly underflows to zero, whereas 1e400 in a known
  // field fails with number out of range.
  for (const auto& c : cases) {
    const std::string config = replaced(DEFAULT_CONFIG_JSON, R"("max_avg_chars":80.0)",
                                        std::string(R"("max_avg_chars":)") + c.text);
    EXPECT_EQ(read_ok(catalog_with_config(config)).config.max_avg_chars, c.value) << c.text;
  }
}

// Any finite double, whatever its bit pattern, is written with digits that read back to
// exactly the same bits.
TEST(CatalogJsonReaderTest, EveryFiniteDoubleSurvivesAWriteAndRead) {
  // A fixed seed makes any failing bit pattern recur on every run.
  std::mt19937_64 rng(7);
  for (int i = 0; i < 20'000; ++i) {
    const std::uint64_t bits = rng();
    double value = 0.0;
    // memcpy reinterprets 64 random bits as a double, which reaches subnormals, negative zero and
    // extreme exponents.
    std::memcpy(&value, &bits, sizeof value);
    // NaN and infinities are skipped, since only finite values are required to round-trip exactly.
    if (!std::isfinite(value)) continue;
    CatalogProfile catalog;
    catalog.config.max_avg_chars = value;
    const double back = read_ok(write_ok(catalog)).config.max_avg_chars;
    // Comparing bits with memcmp instead of == makes -0.0 against 0.0 a failure. ASSERT stops at
    // the first bad value and prints the text that was written.
    ASSERT_EQ(std::memcmp(&back, &value, sizeof value), 0) << write_ok(catalog);
  }
}

// Damaged text either fails with a placed message or reads to a record that writes and reads
// back to itself; it never crashes the reader.
TEST(CatalogJsonReaderTest, DamagedTextFailsCleanlyOrReadsConsistently) {
  // Starting from the rich fixture's text, each pass applies a few random edits and then checks
  // that the reader ends in one of its two allowed outcomes.
  const std::string whole = write_ok(testing::rich_catalog());
  // Damage bytes come from JSON punctuation, digits and keyword letters, so the edits often leave
  // near-valid text that reaches deep into the parser.
  const std::string_view bytes = "{}[]:,\"\\ \n0123456789-+.eEnulltruefalsexu";
  std::mt19937_64 rng(11);
  for (int i = 0; i < 5'000; ++i) {
    std::string text = whole;
    for (int edit = 0; edit < 1 + static_cast<int>(rng() % 3); ++edit) {
      // at may equal the size, meaning the end of the text. Erase and overwrite need a real byte
      // and do nothing there, while insert and truncate accept it.
      const std::size_t at = rng() % (text.size() + 1);
      const char byte = bytes[rng() % bytes.size()];
      switch (rng() % 4) {
        case 0:
          // std::string::erase clamps a count that runs past the end, so between one and four
          // bytes are removed.
          if (at < text.size()) text.erase(at, 1 + rng() % 4);
          break;
        case 1:
          text.insert(at, 1, byte);
          break;
        case 2:
          if (at < text.size()) text[at] = byte;
          break;
        default:
          // Truncating at a random point covers an end of input inside every kind of value.
          text.resize(at);
      }
    }
    auto catalog = read_catalog_json(text);
    if (!catalog) {
      // Even for heavily damaged text, the failure detail must carry a position.
      EXPECT_NE(catalog.error().detail().find(" at line "), std::string::npos) << text;
      continue;
    }
    // Text that did read must be stable: writing the record and reading it again must give an
    // equal record, even when the damaged text differs from what the writer prints.
    auto again = read_catalog_json(write_ok(*catalog));
    ASSERT_TRUE(again.has_value()) << text;
    EXPECT_EQ(*again, *catalog) << text;
  }
}

// Unknown values are skipped with a stack of our own: hostile depth costs no call stack.
TEST(CatalogJsonReaderTest, DeeplyNestedUnknownValueFailsOrPassesCleanly) {
  const std::size_t depth = 1'000'000;
  const std::string open = R"({"tables":[],"x":)" + std::string(depth, '[');
  auto unterminated = read_catalog_json(open);
  ASSERT_FALSE(unterminated.has_value());
  // The column equals the full length of the one-line text, because EOF is met only after every
  // character has been consumed.
  EXPECT_EQ(unterminated.error().detail(),
            "EOF while parsing a list at line 1 column " + std::to_string(open.size()));

  // Closing all the brackets completes the unknown value, so the reader goes on to config and
  // yields the default profile.
  const std::string closed =
      open + std::string(depth, ']') + R"(,"config":)" + std::string(DEFAULT_CONFIG_JSON) + "}";
  EXPECT_EQ(read_ok(closed), CatalogProfile{});
}

TEST(CatalogJsonReaderTest, FailuresGiveTheMessageAndPosition) {
  // Worked columns: in {"tables" []} the [ is the 11th character, where `:` was expected. In
  // {"tables":[],"tables":[]} the duplicate is reported at column 21, the closing quote of the
  // second key, and at column 24 once spaces push that key right.
  const struct {
    std::string text;
    // Type errors mostly point at the last character of the bad value, so null ends at column 4.
    // Missing fields point at the closing brace of their object (column 13 in {"tables":[]}), and
    // trailing characters at the first non-space byte after the top value.
    const char* error;
  } cases[] = {
      {"", "EOF while parsing a value at line 1 column 0"},
      {"   ", "EOF while parsing a value at line 1 column 3"},
      {" \n  ", "EOF while parsing a value at line 2 column 2"},
      {"{", "EOF while parsing an object at line 1 column 1"},
      {"{\"tables\"", "EOF while parsing an object at line 1 column 9"},
      {"{\"tables\":", "EOF while parsing a value at line 1 column 10"},
      {"{\"tables\":[", "EOF while parsing a list at line 1 column 11"},
      {"{\"tables\":[],}", "trailing comma at line 1 column 14"},
      {"{\"tables\":[]", "EOF while parsing an object at line 1 column 12"},
      {"{\"tables\" []}", "expected `:` at line 1 column 11"},
      {"{\"tables\":[] \"config\":1}", "expected `,` or `}` at line 1 column 14"},
      {"{1:2}", "key must be a string at line 1 column 2"},
      {"{\"tables\":[],\"config\":{\"sample_limit\":1000,\"resolver_sample_limit\":25000,\"min_"
       "distinct_values\":1,\"category_distinct_threshold\":64,\"high_cardinality_threshold\":"
       "10000,\"max_avg_tokens\":8.0,\"max_avg_chars\":80.0,\"code_like_ratio_threshold\":0.6,"
       "\"identifier_like_ratio_threshold\":0.8,\"location_like_ratio_threshold\":0.8,\"entity_"
       "like_ratio_threshold\":0.6,\"person_like_ratio_threshold\":0.8,\"named_thing_like_ratio_"
       "threshold\":0.75,\"alias_mining_distinct_threshold\":256,\"continue_on_sample_error\":true}"
       "} x",
       "trailing characters at line 1 column 494"},
      {"{\"tables\":[],\"config\":{\"sample_limit\":1000,\"resolver_sample_limit\":25000,\"min_"
       "distinct_values\":1,\"category_distinct_threshold\":64,\"high_cardinality_threshold\":"
       "10000,\"max_avg_tokens\":8.0,\"max_avg_chars\":80.0,\"code_like_ratio_threshold\":0.6,"
       "\"identifier_like_ratio_threshold\":0.8,\"location_like_ratio_threshold\":0.8,\"entity_"
       "like_ratio_threshold\":0.6,\"person_like_ratio_threshold\":0.8,\"named_thing_like_ratio_"
       "threshold\":0.75,\"alias_mining_distinct_threshold\":256,\"continue_on_sample_error\":true}"
       "},",
       "trailing characters at line 1 column 493"},
      {"{\"tables\":[],\"x\":[1,]}", "expected value at line 1 column 21"},
      {"{\"tables\":[],\"x\":[1 2]}", "expected `,` or `]` at line 1 column 21"},
      {"{\"tables\":[],\"x\":{\"a\" 1}}", "expected `:` at line 1 column 23"},
      {"{\"tables\":[],\"x\":{\"a\":1,}}", "key must be a string at line 1 column 25"},
      {"{\"tables\":[],\"x\":tru}", "expected ident at line 1 column 21"},
      {"{\"tables\":[],\"x\":-}", "invalid number at line 1 column 19"},
      {"{\"tables\":[],\"x\":1.}", "invalid number at line 1 column 20"},
      {"{\"tables\":[],\"x\":01}", "invalid number at line 1 column 19"},
      {"{\"tables\":[],\"x\":1e}", "invalid number at line 1 column 20"},
      {"{\"tables\":[],\"x\":\"\\q\"}", "invalid escape at line 1 column 20"},
      {"{\"tables\":[],\"x\":\"abc", "EOF while parsing a string at line 1 column 21"},
      {"{\"tables\":[],\"x\":[[[[", "EOF while parsing a list at line 1 column 21"},
      {"{\"tables\":[],\"x\":@}", "expected value at line 1 column 18"},
      {"{\"tables\":[],\"x\":\"a\001b\"}",
       "control character (\\u0000-\\u001F) found while parsing a string at line 1 column 19"},
      {"{\n\"tables\": [\n],\n  \"config\": 7}",
       "invalid type: integer `7`, expected struct CatalogBuildConfig at line 4 column 13"},
      {"5", "invalid type: integer `5`, expected struct DatasetCatalog at line 1 column 1"},
      {"\"x\"", "invalid type: string \"x\", expected struct DatasetCatalog at line 1 column 3"},
      {"null", "invalid type: null, expected struct DatasetCatalog at line 1 column 4"},
      {"true", "invalid type: boolean `true`, expected struct DatasetCatalog at line 1 column 4"},
      {"{\"tables\":5}", "invalid type: integer `5`, expected a sequence at line 1 column 11"},
      {"{\"tables\":{}}", "invalid type: map, expected a sequence at line 1 column 10"},
      {"{\"tables\":[5]}",
       "invalid type: integer `5`, expected struct TableProfile at line 1 column 12"},
      {"{\"tables\":[],\"tables\":[]}", "duplicate field `tables` at line 1 column 21"},
      {"{\"tables\" :[] , \"tables\":[]}", "duplicate field `tables` at line 1 column 24"},
      {"{\"config\":{\"sample_limit\":1000,\"resolver_sample_limit\":25000,\"min_distinct_values\":"
       "1,\"category_distinct_threshold\":64,\"high_cardinality_threshold\":10000,\"max_avg_"
       "tokens\":8.0,\"max_avg_chars\":80.0,\"code_like_ratio_threshold\":0.6,\"identifier_like_"
       "ratio_threshold\":0.8,\"location_like_ratio_threshold\":0.8,\"entity_like_ratio_"
       "threshold\":0.6,\"person_like_ratio_threshold\":0.8,\"named_thing_like_ratio_threshold\":0."
       "75,\"alias_mining_distinct_threshold\":256,\"continue_on_sample_error\":true}}",
       "missing field `tables` at line 1 column 480"},
      {"{\"tables\":[]}", "missing field `config` at line 1 column 13"},
      {"[]", "invalid length 0, expected struct DatasetCatalog with 2 elements at line 1 column 2"},
      {"[[]]",
       "invalid length 1, expected struct DatasetCatalog with 2 elements at line 1 column 4"},
      {"[[],{\"sample_limit\":1000,\"resolver_sample_limit\":25000,\"min_distinct_values\":1,"
       "\"category_distinct_threshold\":64,\"high_cardinality_threshold\":10000,\"max_avg_tokens\":"
       "8.0,\"max_avg_chars\":80.0,\"code_like_ratio_threshold\":0.6,\"identifier_like_ratio_"
       "threshold\":0.8,\"location_like_ratio_threshold\":0.8,\"entity_like_ratio_threshold\":0.6,"
       "\"person_like_ratio_threshold\":0.8,\"named_thing_like_ratio_threshold\":0.75,\"alias_"
       "mining_distinct_threshold\":256,\"continue_on_sample_error\":true},1]",
       "trailing characters at line 1 column 475"},
      {"[[],{\"sample_limit\":1000,\"resolver_sample_limit\":25000,\"min_distinct_values\":1,"
       "\"category_distinct_threshold\":64,\"high_cardinality_threshold\":10000,\"max_avg_tokens\":"
       "8.0,\"max_avg_chars\":80.0,\"code_like_ratio_threshold\":0.6,\"identifier_like_ratio_"
       "threshold\":0.8,\"location_like_ratio_threshold\":0.8,\"entity_like_ratio_threshold\":0.6,"
       "\"person_like_ratio_threshold\":0.8,\"named_thing_like_ratio_threshold\":0.75,\"alias_"
       "mining_distinct_threshold\":256,\"continue_on_sample_error\":true},]",
       "trailing comma at line 1 column 475"},
      {catalog_with_config(replaced(DEFAULT_CONFIG_JSON, "\"sample_limit\":1000,", "")),
       "missing field `sample_limit` at line 1 column 471"},
      {catalog_with_config(replaced(DEFAULT_CONFIG_JSON, "\"sample_limit\":1000",
                                    "\"sample_limit\":1,\"sample_limit\":2")),
       "duplicate field `sample_limit` at line 1 column 54"},
      {catalog_with_config(replaced(DEFAULT_CONFIG_JSON, "\"high_cardinality_threshold\":10000",
                                    "\"high_cardinality_threshold\":-1")),
       "invalid value: integer `-1`, expected u64 at line 1 column 161"},
      {catalog_with_config(
           replaced(DEFAULT_CONFIG_JSON, "\"sample_limit\":1000", "\"sample_limit\":1e3")),
       "invalid type: floating point `1000.0`, expected usize at line 1 column 41"},
      {catalog_with_config(
           replaced(DEFAULT_CONFIG_JSON, "\"max_avg_tokens\":8.0", "\"max_avg_tokens\":1e400")),
       "number out of range at line 1 column 187"},
      {catalog_with_config(
           replaced(DEFAULT_CONFIG_JSON, "\"max_avg_tokens\":8.0", "\"max_avg_tokens\":null")),
       "invalid type: null, expected f64 at line 1 column 186"},
      {"{\"tables\":[],\"config\":[1000,25000,1,64,10000,8.0,80.0,0.6,0.8,0.8,0.6,0.8,0.75,256]}",
       "invalid length 14, expected struct CatalogBuildConfig with 15 elements at line 1 column "
       "83"},
      {catalog_with_field({{"semantic_type", "\"code\""}}),
       "unknown variant `code`, expected one of `EntityName`, `Location`, `Category`, `Code`, "
       "`Identifier`, `Numeric`, `Temporal`, `Boolean`, `LongText`, `Unknown` at line 1 column "
       "186"},
      {catalog_with_field({{"semantic_type", "\"entity_name\""}}),
       "unknown variant `entity_name`, expected one of `EntityName`, `Location`, `Category`, "
       "`Code`, `Identifier`, `Numeric`, `Temporal`, `Boolean`, `LongText`, `Unknown` at line 1 "
       "column 193"},
      {catalog_with_field({{"semantic_type", "{\"Code\":1}"}}),
       "invalid type: integer `1`, expected unit at line 1 column 189"},
      {catalog_with_field({{"semantic_type", "{\"Code\":null,\"x\":1}"}}),
       "expected value at line 1 column 192"},
      {catalog_with_field({{"semantic_type", "{\"Nope\":null}"}}),
       "unknown variant `Nope`, expected one of `EntityName`, `Location`, `Category`, `Code`, "
       "`Identifier`, `Numeric`, `Temporal`, `Boolean`, `LongText`, `Unknown` at line 1 column "
       "187"},
      {catalog_with_field({{"semantic_type", "5"}}), "expected value at line 1 column 181"},
      {catalog_with_field({{"semantic_type", "null"}}), "expected value at line 1 column 181"},
      {catalog_with_field({{"table", std::nullopt}}), "missing field `table` at line 1 column 708"},
      {catalog_with_field({{"value_counts", std::nullopt}}),
       "missing field `value_counts` at line 1 column 654"},
      {catalog_with_field({{"foreign_key_ref", "[\"p\"]"}}),
       "invalid length 1, expected struct FieldForeignKeyRef with 2 elements at line 1 column 164"},
      {catalog_with_field({{"eligibility", "[true,0.5]"}}),
       "invalid length 2, expected struct FieldEligibility with 3 elements at line 1 column 211"},
      {catalog_with_field({{"eligibility", "[true,0.5,[\"a\"],1]"}}),
       "trailing characters at line 1 column 218"},
      {catalog_with_field(
           {{"eligibility",
             "{\"resolvable\":true,\"score\":0.5,\"reasons\":[\"a\"],\"resolvable\":false}"}}),
       "duplicate field `resolvable` at line 1 column 260"},
      {catalog_with_field(
           {{"eligibility", "{\"resolvable\":true,\"score\":0.5,\"reasons\":[\"a\\ud83d\"]}"}}),
       "unexpected end of hex escape at line 1 column 252"},
      {catalog_with_field(
           {{"eligibility", "{\"resolvable\":true,\"score\":0.5,\"reasons\":[\"a\\ude00\"]}"}}),
       "lone leading surrogate in hex escape at line 1 column 251"},
      {catalog_with_field({{"value_counts", "[[\"a\"]]"}}),
       "invalid length 1, expected struct ValueCount with 2 elements at line 1 column 675"},
      {catalog_with_field({{"value_counts", "[{\"value\":5,\"count\":1}]"}}),
       "invalid type: integer `5`, expected a string at line 1 column 680"},
      {catalog_with_field({{"value_counts", "{}"}}),
       "invalid type: map, expected a sequence at line 1 column 669"},
      {catalog_with_field({{"coverage", "[1000,2,null]"}}),
       "invalid length 3, expected struct ValueSampleCoverage with 4 elements at line 1 column "
       "573"},
      {catalog_with_field({{"value_aliases", "[{\"value\":\"x\",\"aliases\":[[\"Y\",\"m\"]]}]"}}),
       "invalid length 2, expected struct FieldAlias with 5 elements at line 1 column 770"},
      {catalog_with_field({{"value_aliases",
                            "[{\"value\":\"x\",\"aliases\":[{\"alias\":\"X\",\"source_field\":"
                            "\"m\",\"count\":1,\"valid_from_year\":3000000000}]}]"}}),
       "invalid value: integer `3000000000`, expected i32 at line 1 column 831"},
      {catalog_with_field({{"value_aliases",
                            "[{\"value\":\"x\",\"aliases\":[{\"alias\":\"X\",\"source_field\":"
                            "\"m\",\"count\":1,\"valid_from_year\":-3000000000}]}]"}}),
       "invalid value: integer `-3000000000`, expected i32 at line 1 column 832"},
      {catalog_with_field(
           {{"stats", replaced(STATS_JSON, "\"avg_chars\":4.5", "\"avg_chars\":null")}}),
       "invalid type: null, expected f64 at line 1 column 459"},
      {catalog_with_field({{"stats", replaced(STATS_JSON, "\"total_distinct_values\":2",
                                              "\"total_distinct_values\":-1")}}),
       "invalid value: integer `-1`, expected u64 at line 1 column 312"},
      {catalog_with_field({{"stats", replaced(STATS_JSON, "\"total_distinct_values\":2",
                                              "\"total_distinct_values\":1.5")}}),
       "invalid type: floating point `1.5`, expected u64 at line 1 column 313"},
      {catalog_with_field({{"stats", replaced(STATS_JSON, "\"total_distinct_values\":2",
                                              "\"total_distinct_values\":18446744073709551616")}}),
       "invalid type: floating point `1.8446744073709552e+19`, expected u64 at line 1 column 330"},
      {catalog_with_field({{"stats", replaced(STATS_JSON, "\"min_chars\":3", "\"min_chars\":-3")}}),
       "invalid value: integer `-3`, expected usize at line 1 column 473"},
      {catalog_with_field({{"stats", replaced(STATS_JSON, "\"min_chars\":3",
                                              "\"min_chars\":\"a\\\"b\\\\c\\u0001\\t\"")}}),
       "invalid type: string \"a\\\"b\\\\c\\u{1}\\t\", expected usize at line 1 column 488"},
      {catalog_with_field(
           {{"stats", replaced(STATS_JSON, "\"min_chars\":3", "\"min_chars\":true")}}),
       "invalid type: boolean `true`, expected usize at line 1 column 475"},
      {catalog_with_field(
           {{"stats", replaced(STATS_JSON, "\"min_chars\":3", "\"min_chars\":[1]")}}),
       "invalid type: sequence, expected usize at line 1 column 471"},
      {catalog_with_field({{"stats", replaced(STATS_JSON, "\"min_chars\":3", "\"min_chars\":{}")}}),
       "invalid type: map, expected usize at line 1 column 471"},
      {catalog_with_field(
           {{"stats", replaced(STATS_JSON, "\"truncated\":false", "\"truncated\":0")}}),
       "invalid type: integer `0`, expected a boolean at line 1 column 413"},
      {catalog_with_field(
           {{"stats", replaced(STATS_JSON, "\"truncated\":false", "\"truncated\":nul")}}),
       "expected ident at line 1 column 416"},
      {catalog_with_field({{"stats",
                            "[0,null,0,0,0,0,0,0,0,0,0,0,0,false,false,1.0,1,1,1.0,0.0,0.0,0.0,0.0,"
                            "0.0,0.0,0.0,0.0,0.0,0,0,0,0,0,0,0,0,0]"}}),
       "invalid length 37, expected struct FieldStats with 38 elements at line 1 column 365"},
      {catalog_with_field({{"stats",
                            "[0,null,0,0,0,0,0,0,0,0,0,0,0,false,false,1.0,1,1,1.0,0.0,0.0,0.0,0.0,"
                            "0.0,0.0,0.0,0.0,0.0,0,0,0,0,0,0,0,0,0,0,0]"}}),
       "trailing characters at line 1 column 368"},
  };
  // Number rules pinned by these cases: a leading zero, a bare minus, or a dot or exponent without
  // digits is invalid. An exponent makes a number floating point even when it is integral, so 1e3
  // is refused for usize. 18446744073709551616 is 2^64, one past the u64 range, so it is read as a
  // float and refused. Negatives are refused for unsigned fields, and ±3000000000 for i32.
  for (const auto& c : cases) {
    auto catalog = read_catalog_json(c.text);
    ASSERT_FALSE(catalog.has_value()) << c.text;
    // Every failure here is classified as a JSON error, whichever stage of reading found it.
    EXPECT_EQ(catalog.error().kind(), CatalogError::Kind::Json);
    // Positional records name the required element count when too short (37 given of FieldStats's
    // 38) and report trailing characters at the first extra element when too long. Variant names
    // are case-sensitive, so code and entity_name are unknown. A high surrogate needs a following
    // low one, and a raw control byte inside a string is rejected.
    EXPECT_EQ(catalog.error().detail(), c.error) << c.text;
  }
}

}  // namespace
}  // namespace korrimel::catalog
