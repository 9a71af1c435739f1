/*
 * Checks the per-column profiling: the helpers is_code_like_value and token_signature on their
 * own, then profile_field run against FixedSource, a stub that returns set answers and counts the
 * calls made to it. The cases cover which columns are sampled, how many queries a truncated sample
 * costs, when rates and uniqueness exist, foreign-key lookup, how failing queries are tolerated,
 * collision counts, and when a column counts as long text. profile_of passes the result through
 * the fixture's ok.
 */
#include "profile/profiling.h"

#include <gtest/gtest.h>

#include <cmath>

#include "long_cells_fixture.h"
#include "sqlite_fixture.h"
#include "stub_source.h"

namespace korrimel::catalog {
namespace {

using testing::list_cells;
using testing::long_titles;
using testing::made_up_names;
using testing::ok;
using testing::ONE_MEGABYTE;
using testing::plus;
using testing::separator_run;
using testing::statuses;
using testing::thousand_names;

// Text is trimmed and must not be blank, and 32 characters pass while 33 fail. Short runs of
// capitals pass, as "NEW YORK" does, but longer ones fail, as "CALIFORNIA" and the five Greek
// capitals do; an added digit lets them through. Digits alone, punctuation alone, lowercase
// letters alone and mixed case like "Ab1" fail.
TEST(IsCodeLikeValueTest, ShapeOfAShortCode) {
  const struct {
    std::string_view value;
    bool code_like;
  } cases[] = {
      {"ABC", true},
      {"US-CA", true},
      {"NEW YORK", true},
      {" NY ", true},
      {"CALIFORNIA", false},
      {"CALIFORNIA1", true},
      {"a-12", true},
      {"abc", false},
      {"a-b", false},
      {"12/31", true},
      {"1234", false},
      {"---", false},
      {"#12", true},
      {"A_1", true},
      {"x.5", true},
      {"Ab1", false},
      {"", false},
      {"   ", false},
      {"ÉTÉ", true},
      {"ΑΒΓΔΕ", false},
      {"ΑΒΓΔΕ1", true},
      {"東京", true},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZ123456", true},  // 32 characters
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZ1234567", false},
  };
  for (const auto& c : cases) EXPECT_EQ(is_code_like_value(c.value), c.code_like) << c.value;
}

// Only the exact word "the" is dropped; "theater" and "them" stay. Duplicates are kept, and the
// sort is byte order, so "a" comes before "ab". A signature exists only when two to eight words
// remain: nine words, or "the band", give none.
TEST(TokenSignatureTest, SortedWordsWithoutTheFromTwoToEight) {
  const struct {
    std::string_view folded;
    std::optional<std::string> signature;
  } cases[] = {
      {"bank of america", "america bank of"},
      {"america bank of", "america bank of"},
      {"the beatles band", "band beatles"},
      {"beatles band", "band beatles"},
      {"band", std::nullopt},
      {"the band", std::nullopt},
      {"", std::nullopt},
      {"b a b", "a b b"},
      {"ab a abc", "a ab abc"},
      {"theater the them", "theater them"},
      {"h g f e d c b a", "a b c d e f g h"},
      {"the h g f e d c b a the", "a b c d e f g h"},
      {"i h g f e d c b a", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(token_signature(c.folded), c.signature) << c.folded;
}

// A one-column source with fixed answers; it counts what profiling asks of it.
class FixedSource final : public testing::StubSource {
 public:
  // The default is a successful call with no census. Set it to std::unexpected to make the census
  // fail.
  CatalogResult<std::optional<FieldCounts>> counts = std::optional<FieldCounts>();
  std::vector<ValueCount> values;
  // When set, this error is returned in place of values.
  std::optional<CatalogError> values_error;
  CatalogResult<std::optional<std::uint64_t>> distinct = std::optional<std::uint64_t>();
  // These are mutable so the const overrides can count the calls.
  mutable int counts_asked = 0;
  mutable int values_asked = 0;
  mutable int distinct_asked = 0;

  // The table and column names are ignored; every call returns the stored answer.
  CatalogResult<std::optional<FieldCounts>> field_counts(std::string_view,
                                                         std::string_view) const override {
    ++counts_asked;
    return counts;
  }
  // Returns at most limit entries from the front of values, so a sample_limit below values.size()
  // yields a truncated sample.
  CatalogResult<std::vector<ValueCount>> value_counts(std::string_view, std::string_view,
                                                      std::size_t limit) const override {
    ++values_asked;
    if (values_error) return std::unexpected(*values_error);
    const std::size_t n = std::min(limit, values.size());
    return std::vector<ValueCount>(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(n));
  }
  CatalogResult<std::optional<std::uint64_t>> distinct_count(std::string_view,
                                                             std::string_view) const override {
    ++distinct_asked;
    return distinct;
  }
};

// The type defaults to TEXT; an empty string leaves the column without a declared type.
ColumnInfo text_column(std::string name, std::string type = "TEXT") {
  return ColumnInfo{std::move(name), std::move(type), std::nullopt, true, false};
}

// Profiles the column as if it belonged to table "t", with the given keys and an empty fifth
// argument.
FieldProfile profile_of(const CatalogSource& source, ColumnInfo column,
                        const CatalogBuildConfig& config = {},
                        std::span<const ForeignKeyInfo> keys = {}) {
  return ok(profile_field(source, "t", std::move(column), keys, {}, config));
}

// Every double of the statistics is finite, and every ratio lies in [0, 1].
void expect_finite(const FieldStats& s, std::string_view what) {
  for (double ratio : {s.boolean_like_ratio, s.numeric_like_ratio, s.temporal_like_ratio,
                       s.code_like_ratio, s.identifier_like_ratio, s.location_like_ratio,
                       s.entity_like_ratio, s.person_like_ratio, s.named_thing_like_ratio}) {
    EXPECT_TRUE(ratio >= 0.0 && ratio <= 1.0) << what;
  }
  for (const auto& ratio : {s.max_value_frequency, s.singleton_value_ratio, s.null_rate,
                            s.empty_rate, s.uniqueness_ratio}) {
    if (ratio) {
      EXPECT_TRUE(*ratio >= 0.0 && *ratio <= 1.0) << what;
    }
  }
  EXPECT_TRUE(std::isfinite(s.avg_chars) && std::isfinite(s.avg_tokens)) << what;
}

// An all-zero census keeps the row figures at 0, and the rates stay absent because their
// denominator is zero. The two blank values are still distinct values in the sample and count as
// empty values. The value counts come back as given.
TEST(ProfileFieldTest, BlankValuesAloneLeaveEveryFigureZeroOrAbsent) {
  FixedSource source;
  source.counts = std::optional<FieldCounts>(FieldCounts{0, 0, 0, 0});
  source.values = {{"", 4}, {"  ", 2}};
  const FieldProfile p = profile_of(source, text_column("remark", ""));
  FieldStats expected;
  expected.sampled_distinct_values = 2;
  expected.total_distinct_values = 2;
  expected.row_count = 0;
  expected.null_count = 0;
  expected.empty_row_count = 0;
  expected.non_empty_row_count = 0;
  expected.empty_value_count = 2;
  EXPECT_EQ(p.stats, expected);
  expect_finite(p.stats, "blank");
  EXPECT_EQ(p.value_counts, source.values);
  EXPECT_EQ(p.semantic_type, SemanticType::Category);
}

TEST(ProfileFieldTest, CollisionFiguresCountDistinctTrimmedValuesAndFolds) {
  FixedSource source;
  source.values = {{"Café", 2},
                   {"cafe", 1},
                   {" CAFE ", 1},
                   {"CAFE", 1},
                   {"Bank of America", 1},
                   {"America Bank of", 1},
                   {"The Beatles Band", 1},
                   {"Beatles Band", 1},
                   {"Beatles band", 1},
                   {"Band", 1},
                   {"---", 1}};
  const FieldProfile p = profile_of(source, text_column("holder", ""));
  // Café, cafe and CAFE fold alike (" CAFE " trims to CAFE and joins once).
  EXPECT_EQ(p.stats.normalized_collision_count, 2u);  // cafe (3) and beatles band (2)
  EXPECT_EQ(p.stats.normalized_collision_value_count, 5u);
  EXPECT_EQ(p.stats.max_normalized_collision_size, 3u);
  // Signatures group distinct folds: "america bank of" (2) and "band beatles" (2).
  EXPECT_EQ(p.stats.token_signature_collision_count, 2u);
  EXPECT_EQ(p.stats.token_signature_collision_value_count, 4u);
  EXPECT_EQ(p.stats.max_token_signature_collision_size, 2u);
  // The three hyphens count as a value of 3 characters and one word; they join no map.
  EXPECT_EQ(p.stats.sampled_distinct_values, 11u);
  EXPECT_EQ(p.stats.max_chars, 16u);
  EXPECT_EQ(p.stats.min_chars, 3u);
  EXPECT_EQ(p.stats.empty_value_count, 0u);
  // The rows sum every count: 2 for Café plus 1 for each of the ten others. Café is also the only
  // value seen more than once, hence 10 of 11 singletons.
  EXPECT_EQ(p.stats.sampled_value_row_count, 12u);
  EXPECT_EQ(p.stats.max_value_count, 2u);
  EXPECT_DOUBLE_EQ(*p.stats.singleton_value_ratio, 10.0 / 11.0);
  // Both kinds of collision appear among the eligibility reasons under these exact names.
  const std::vector<std::string> reasons = p.eligibility.reasons;
  EXPECT_NE(std::find(reasons.begin(), reasons.end(), "normalized_value_collisions"),
            reasons.end());
  EXPECT_NE(std::find(reasons.begin(), reasons.end(), "token_signature_collisions"), reasons.end());
}

// A type or name that marks an id, a flag, a time or a number stops sampling. A text-like or empty
// type starts it, and so do names like zip, city or customer even on an INTEGER column. BLOB is
// never sampled. The census is asked once either way.
TEST(ProfileFieldTest, OnlyTextLikeOrWellNamedColumnsAreSampled) {
  const struct {
    ColumnInfo column;
    bool sampled;
  } cases[] = {
      {{"id", "INTEGER", std::nullopt, false, true}, false},
      {text_column("is_active"), false},
      {text_column("shipped", "BOOLEAN"), false},
      {text_column("placed_at"), false},
      {text_column("amount", "INTEGER"), false},
      {text_column("zip", "INTEGER"), true},
      {text_column("city", "INTEGER"), true},
      {text_column("customer", "INTEGER"), true},
      {text_column("amount", ""), true},
      {text_column("amount", "VARCHAR(64)"), true},
      {text_column("amount", "NVARCHAR"), true},
      {text_column("amount", "Character Varying"), true},
      {text_column("amount", "mediumtext"), true},
      {text_column("amount", "CLOB"), true},
      {text_column("amount", "String"), true},
      {text_column("amount", "ENUM('a')"), true},
      {text_column("amount", "UUID"), true},
      {text_column("payload", "BLOB"), false},
  };
  for (const auto& c : cases) {
    FixedSource source;
    source.counts = std::optional<FieldCounts>(FieldCounts{5, 1, 1, 3});
    source.values = {{"a", 3}};
    const FieldProfile p = profile_of(source, c.column);
    EXPECT_EQ(source.values_asked, c.sampled ? 1 : 0) << c.column.name << " " << c.column.data_type;
    EXPECT_EQ(source.counts_asked, 1);
    // Unsampled columns still carry their row counts, and a total of 0.
    EXPECT_EQ(p.stats.row_count, 5u);
    if (!c.sampled) {
      EXPECT_TRUE(p.value_counts.empty());
      EXPECT_EQ(p.stats.total_distinct_values, 0u);
      // Coverage reads limit, sampled, total and truncated, as the truncated test shows with a
      // limit of 2. Here 1000 is the default limit, and nothing is sampled.
      EXPECT_EQ(p.coverage, (ValueSampleCoverage{1000, 0, 0, false}));
    }
  }
}

// Worked case: a limit of 2 over five values truncates the sample, so the distinct total is asked,
// making 3 calls in all. Uniqueness is total distinct over non-empty rows, 5/9, and a total of 5
// meets the threshold of 5.
TEST(ProfileFieldTest, TruncatedSamplesAskThreeTimesAtMost) {
  FixedSource source;
  source.counts = std::optional<FieldCounts>(FieldCounts{9, 0, 0, 9});
  source.values = {{"a", 3}, {"b", 2}, {"c", 2}, {"d", 1}, {"e", 1}};
  source.distinct = std::optional<std::uint64_t>(5);
  CatalogBuildConfig config;
  config.sample_limit = 2;
  config.high_cardinality_threshold = 5;
  FieldProfile p = profile_of(source, text_column("holder"), config);
  EXPECT_EQ(source.counts_asked + source.values_asked + source.distinct_asked, 3);
  EXPECT_EQ(p.value_counts, (std::vector<ValueCount>{{"a", 3}, {"b", 2}}));
  EXPECT_EQ(p.coverage, (ValueSampleCoverage{2, 2, 5, true}));
  EXPECT_TRUE(p.stats.truncated);
  EXPECT_TRUE(p.stats.high_cardinality);  // by the total, at the threshold
  EXPECT_DOUBLE_EQ(*p.stats.uniqueness_ratio, 5.0 / 9.0);

  // An unknown total: the sampled count stands in for high cardinality, uniqueness is absent.
  source.distinct = std::optional<std::uint64_t>();
  p = profile_of(source, text_column("holder"), config);
  EXPECT_EQ(p.coverage, (ValueSampleCoverage{2, 2, std::nullopt, true}));
  EXPECT_FALSE(p.stats.high_cardinality);
  EXPECT_EQ(p.stats.uniqueness_ratio, std::nullopt);
  config.high_cardinality_threshold = 2;
  EXPECT_TRUE(profile_of(source, text_column("holder"), config).stats.high_cardinality);
}

TEST(ProfileFieldTest, HighCardinalityStartsAtTheThreshold) {
  // A limit of 1 forces truncation, so the total is consulted. The expectations place the default
  // threshold at 10000.
  for (const std::uint64_t total : {9999u, 10000u}) {
    FixedSource source;
    source.values = {{"a", 1}, {"b", 1}};
    source.distinct = std::optional<std::uint64_t>(total);
    CatalogBuildConfig config;
    config.sample_limit = 1;
    const FieldProfile p = profile_of(source, text_column("holder"), config);
    EXPECT_EQ(p.stats.high_cardinality, total == 10000u) << total;
  }
}

// The expectations fit FieldCounts read as rows, nulls, empties and non-empty rows. That gives 1/4
// for each rate, and 3 distinct over 2 non-empty rows capped at 1.0.
TEST(ProfileFieldTest, RatesNeedACensusAndUniquenessIsCapped) {
  FixedSource source;
  source.values = {{"a", 1}, {"b", 1}, {"c", 1}};
  source.counts = std::optional<FieldCounts>(FieldCounts{4, 1, 1, 2});
  FieldProfile p = profile_of(source, text_column("holder"));
  EXPECT_EQ(p.stats.null_rate, 0.25);
  EXPECT_EQ(p.stats.empty_rate, 0.25);
  EXPECT_EQ(p.stats.uniqueness_ratio, 1.0);  // 3 distinct over 2 non-empty rows

  source.counts = std::optional<FieldCounts>(FieldCounts{0, 0, 0, 0});
  p = profile_of(source, text_column("holder"));
  EXPECT_EQ(p.stats.row_count, 0u);
  EXPECT_EQ(p.stats.null_rate, std::nullopt);
  EXPECT_EQ(p.stats.empty_rate, std::nullopt);
  EXPECT_EQ(p.stats.uniqueness_ratio, std::nullopt);
  expect_finite(p.stats, "no rows");

  // A source without a census (SQLite over an empty table) leaves every row figure absent.
  source.counts = std::optional<FieldCounts>();
  p = profile_of(source, text_column("holder"));
  EXPECT_EQ(p.stats.row_count, std::nullopt);
  EXPECT_EQ(p.stats.non_empty_row_count, std::nullopt);
  EXPECT_EQ(p.stats.uniqueness_ratio, std::nullopt);
}

// Keys are scanned in order and the first one on this column wins, so users.id beats people.pid.
// The column match is case-sensitive, so "Owner_id" finds no key.
TEST(ProfileFieldTest, TheFirstForeignKeyOfTheColumnIsKept) {
  FixedSource source;
  const std::vector<ForeignKeyInfo> keys = {{"t", "other", "a", "x"},
                                            {"t", "owner_id", "users", "id"},
                                            {"t", "owner_id", "people", "pid"}};
  const FieldProfile p = profile_of(source, text_column("owner_id"), {}, keys);
  EXPECT_TRUE(p.is_foreign_key);
  EXPECT_EQ(p.foreign_key_ref, (FieldForeignKeyRef{"users", "id"}));
  const FieldProfile plain = profile_of(source, text_column("Owner_id"), {}, keys);
  EXPECT_FALSE(plain.is_foreign_key);
  EXPECT_EQ(plain.foreign_key_ref, std::nullopt);
}

// A default config tolerates a failed sample. The message is kept with a "query error: " prefix,
// the column is made unresolvable with a reason built from that message, and the semantic type
// comes from the column name alone.
TEST(ProfileFieldTest, FailuresAreToleratedOnlyUnderContinueOnSampleError) {
  FixedSource source;
  source.counts = std::optional<FieldCounts>(FieldCounts{3, 0, 0, 3});
  source.values_error = CatalogError::query("no such column: customer_name");
  CatalogBuildConfig config;

  const FieldProfile p = profile_of(source, text_column("customer_name"), config);
  EXPECT_EQ(p.sample_error, "query error: no such column: customer_name");
  EXPECT_EQ(
      p.eligibility,
      (FieldEligibility{false, 0.0, {"sample_error:query error: no such column: customer_name"}}));
  EXPECT_EQ(p.semantic_type, SemanticType::EntityName);  // from the name alone
  EXPECT_TRUE(p.value_counts.empty());
  EXPECT_EQ(p.coverage, (ValueSampleCoverage{1000, 0, 0, false}));
  EXPECT_EQ(p.stats.row_count, 3u);
  expect_finite(p.stats, "sample error");

  config.continue_on_sample_error = false;
  const auto failed = profile_field(source, "t", text_column("customer_name"), {}, {}, config);
  ASSERT_FALSE(failed.has_value());
  EXPECT_EQ(failed.error(), CatalogError::query("no such column: customer_name"));

  // A failed census: absent row figures when tolerated, the error otherwise.
  FixedSource no_census;
  no_census.counts = std::unexpected(CatalogError::query("disk I/O error"));
  no_census.values = {{"a", 2}};
  config.continue_on_sample_error = true;
  const FieldProfile q = profile_of(no_census, text_column("holder"), config);
  EXPECT_EQ(q.stats.row_count, std::nullopt);
  EXPECT_EQ(q.stats.null_rate, std::nullopt);
  EXPECT_EQ(q.sample_error, std::nullopt);
  EXPECT_EQ(q.stats.sampled_distinct_values, 1u);
  config.continue_on_sample_error = false;
  EXPECT_EQ(profile_field(no_census, "t", text_column("holder"), {}, {}, config).error(),
            CatalogError::query("disk I/O error"));
  // The single call counted comes from the tolerated run above.
  EXPECT_EQ(no_census.values_asked, 1);  // the failed census ends the call before sampling
}

// Cells of up to eight names still count as lists measured per name, while nine make each cell
// measured whole. Huge cells that cover most rows, or tie with the short ones, make the column
// long. In every case here, the column is resolvable exactly when it is not long text.
TEST(ProfileFieldTest, AColumnIsLongTextByItsValuesOnlyWhenTheValueOfItsMiddleRowIsLong) {
  const std::vector<ValueCount> sentences = {
      {"the pump failed twice in the cold and nobody came to look at it", 1},
      {"fine but the second unit arrived late and scratched on the side", 1},
      {"left at the gate on a wet morning with the box torn open at one end", 1}};
  struct Case {
    const char* what;
    std::vector<ValueCount> values;
    bool long_text;
  };
  const Case cases[] = {
      {"short names", made_up_names(30), false},
      {"short names and a one-megabyte cell", plus(made_up_names(30), {{ONE_MEGABYTE, 1}}), false},
      {"short names and a cell of a thousand names", plus(made_up_names(30), {thousand_names()}),
       false},
      {"list cells and a cell of a thousand names", plus(list_cells(30, 3), {thousand_names()}),
       false},
      {"list cells and a run of separators", plus(list_cells(30, 3), {separator_run()}), false},
      {"five two-word names a cell", list_cells(30, 5), false},
      {"eight two-word names a cell", list_cells(30, 8), false},
      {"nine two-word names a cell are no list", list_cells(30, 9), true},
      {"sentences", sentences, true},
      {"three statuses on most rows beside one-row titles", plus(statuses(200), long_titles(400)),
       false},
      {"the titles alone", long_titles(400), true},
      {"two huge cells on most rows beside short names",
       plus(made_up_names(30), {{ONE_MEGABYTE, 100}, {ONE_MEGABYTE + "r", 100}}), true},
      {"long cells as many as short ones",
       plus(made_up_names(2), {{ONE_MEGABYTE, 1}, {ONE_MEGABYTE + "r", 1}}), true},
  };
  for (const Case& c : cases) {
    FixedSource source;
    source.values = c.values;
    const FieldProfile p = profile_of(source, text_column("remark"));
    EXPECT_EQ(p.semantic_type == SemanticType::LongText, c.long_text) << c.what;
    EXPECT_EQ(p.eligibility.resolvable, !c.long_text) << c.what;
  }
}

// avg_chars is the plain mean over these 31 one-row values, (30·13 + 2^20) / 31, so the
// one-megabyte fixture holds 2^20 characters. The middle length, not this mean, keeps the type
// from being LongText.
TEST(ProfileFieldTest, TheReportedLengthIsTheMeanWhateverDecidesTheType) {
  FixedSource source;
  source.values = plus(made_up_names(30), {{ONE_MEGABYTE, 1}});
  const FieldProfile p = profile_of(source, text_column("remark"));
  EXPECT_NE(p.semantic_type, SemanticType::LongText);
  EXPECT_DOUBLE_EQ(p.stats.avg_chars, (30.0 * 13 + (1 << 20)) / 31);
  EXPECT_EQ(p.stats.max_chars, 1u << 20);
}

}  // namespace
}  // namespace korrimel::catalog
