/*
 * Tests sample_value_counts, which asks a source for one more value count than the limit and
 * judges from how many come back whether the column was cut short. A scripted source serves the
 * first entries of a fixed column and records every limit asked and every distinct-count call. The
 * tests can therefore check the queries made as well as the sample returned. One last test runs
 * the same function against a real SQLite table.
 */
#include "source/catalog_source.h"

#include <gtest/gtest.h>

#include <limits>

#include "source/sqlite_source.h"
#include "sqlite_fixture.h"
#include "stub_source.h"

namespace korrimel::catalog {
namespace {

// The largest limit, where adding one for the probe row would wrap round to zero.
constexpr std::size_t MAX_SIZE = std::numeric_limits<std::size_t>::max();

// A source of one column whose counts are given; it records what sampling asks of it.
class ScriptedSource final : public testing::StubSource {
 public:
  // Served in order: a call with limit n gets the first min(n, size) entries.
  std::vector<ValueCount> column;
  CatalogResult<std::optional<std::uint64_t>> distinct = std::optional<std::uint64_t>();
  std::optional<CatalogError> value_counts_error;
  // Mutable because the overridden methods are const; each value_counts call appends the limit it
  // was given.
  mutable std::vector<std::size_t> asked_limits;
  mutable int distinct_asked = 0;

  CatalogResult<std::vector<ValueCount>> value_counts(std::string_view, std::string_view,
                                                      std::size_t limit) const override {
    asked_limits.push_back(limit);
    // The limit is recorded before a set error fails the call, so a failing call still shows what
    // was asked.
    if (value_counts_error) return std::unexpected(*value_counts_error);
    const std::size_t n = std::min(limit, column.size());
    return std::vector<ValueCount>(column.begin(), column.begin() + static_cast<std::ptrdiff_t>(n));
  }
  CatalogResult<std::optional<std::uint64_t>> distinct_count(std::string_view,
                                                             std::string_view) const override {
    ++distinct_asked;
    return distinct;
  }
};

std::vector<ValueCount> values_a_to(char last) {
  std::vector<ValueCount> values;
  for (char c = 'a'; c <= last; ++c) values.push_back({std::string(1, c), 1});
  return values;
}

// Each expected sample lists the values kept, the distinct count, the limit, the number kept and
// whether the column was cut. With limit 3, a column ending at 'c' returns 3 of the 4 asked, so
// the sample is exact. A column ending at 'd' returns 4, so distinct_count is asked, and 4 > 3
// marks it cut. An unknown count also marks it cut.
TEST(SampleValueCountsTest, AsksOneMoreThanTheLimitAndDistinctCountOnlyWhenNeeded) {
  const struct {
    const char* name;
    char last_value;
    std::size_t limit;
    std::optional<std::uint64_t> distinct;
    ValueSample expected;
    int distinct_asked;
  } cases[] = {
      {"fewer than the limit", 'b', 3, 99, {values_a_to('b'), 2, 3, 2, false}, 0},
      {"exactly the limit", 'c', 3, 99, {values_a_to('c'), 3, 3, 3, false}, 0},
      {"one past the limit", 'd', 3, 4, {values_a_to('c'), 4, 3, 3, true}, 1},
      {"far past the limit", 'z', 3, 26, {values_a_to('c'), 26, 3, 3, true}, 1},
      {"distinct count unknown",
       'z',
       3,
       std::nullopt,
       {values_a_to('c'), std::nullopt, 3, 3, true},
       1},
      // A source whose distinct count disagrees keeps its answer; nothing is truncated then.
      {"distinct count not above the limit", 'd', 3, 3, {values_a_to('c'), 3, 3, 3, false}, 1},
      {"limit of zero", 'b', 0, 2, {{}, 2, 0, 0, true}, 1},
      {"limit of zero, empty column", 'a' - 1, 0, 0, {{}, 0, 0, 0, false}, 0},
  };
  for (const auto& c : cases) {
    ScriptedSource source;
    source.column = values_a_to(c.last_value);
    source.distinct = c.distinct;
    auto sample = sample_value_counts(source, "t", "v", c.limit);
    ASSERT_TRUE(sample) << c.name;
    EXPECT_EQ(*sample, c.expected) << c.name;
    // There is exactly one value_counts call, always with limit + 1, whatever the outcome.
    EXPECT_EQ(source.asked_limits, std::vector<std::size_t>{c.limit + 1}) << c.name;
    EXPECT_EQ(source.distinct_asked, c.distinct_asked) << c.name;
  }
}

TEST(SampleValueCountsTest, LargestLimitDoesNotWrap) {
  ScriptedSource source;
  source.column = values_a_to('e');
  auto sample = sample_value_counts(source, "t", "v", MAX_SIZE);
  ASSERT_TRUE(sample);
  // At the largest limit the request stays at MAX_SIZE instead of wrapping; five values come back,
  // fewer than asked, so nothing is cut.
  EXPECT_EQ(source.asked_limits, std::vector<std::size_t>{MAX_SIZE});
  EXPECT_EQ(sample->values.size(), 5u);
  EXPECT_FALSE(sample->truncated);
}

TEST(SampleValueCountsTest, PassesTheFirstFailureOnAndKeepsNothing) {
  ScriptedSource failing_counts;
  failing_counts.column = values_a_to('e');
  failing_counts.value_counts_error = CatalogError::query("no such table: t");
  auto sample = sample_value_counts(failing_counts, "t", "v", 2);
  ASSERT_FALSE(sample);
  EXPECT_EQ(sample.error(), CatalogError::query("no such table: t"));
  // A failing value_counts ends the sample before any distinct count is asked.
  EXPECT_EQ(failing_counts.distinct_asked, 0);

  ScriptedSource failing_distinct;
  failing_distinct.column = values_a_to('e');
  // Three values come back for limit 2, so the distinct count is needed, and its error becomes the
  // result.
  failing_distinct.distinct =
      std::unexpected(CatalogError::connection("timed out waiting for connection"));
  sample = sample_value_counts(failing_distinct, "t", "v", 2);
  ASSERT_FALSE(sample);
  EXPECT_EQ(sample.error().kind(), CatalogError::Kind::Connection);
}

TEST(SampleValueCountsTest, TruncatesAnSqliteColumnToItsMostFrequentValues) {
  testing::ScratchDir dir;
  const auto path = dir / "data.db";
  // Counts are a 3, b 3, d 2 and c 1; the NULL and the single space show up neither among the
  // values nor in the distinct count of 4.
  testing::build_database(path, R"(
    CREATE TABLE t (v TEXT);
    INSERT INTO t VALUES ('b'), ('b'), ('b'), ('a'), ('a'), ('a'), ('c'), ('d'), ('d'), (NULL), (' ');
  )");
  const auto opened = testing::open_sqlite_source(path);
  ASSERT_TRUE(opened);
  const SqliteCatalogSource& source = *opened;
  // Limit 2 asks for 3 and gets a, b and d, so the distinct count 4 is fetched and marks the
  // sample cut; ties keep a before b.
  const ValueSample two = testing::ok(sample_value_counts(source, "t", "v", 2));
  EXPECT_EQ(two, (ValueSample{{{"a", 3}, {"b", 3}}, 4, 2, 2, true}));
  // Limit 4 asks for 5, but only 4 values exist, so the sample is exact and ordered by count, then
  // by value.
  const ValueSample four = testing::ok(sample_value_counts(source, "t", "v", 4));
  EXPECT_EQ(four, (ValueSample{{{"a", 3}, {"b", 3}, {"d", 2}, {"c", 1}}, 4, 4, 4, false}));
}

}  // namespace
}  // namespace korrimel::catalog
