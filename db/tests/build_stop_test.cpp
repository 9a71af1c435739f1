/*
 * Tests that a stop request ends catalog builds and source row walks with CatalogError::stopped().
 * A pre-stopped token is given to every builder; StopAtCallSource stops a build after each source
 * operation in turn and counts what is asked afterwards. CSV and records sources set with
 * stop_walks_on are also checked directly. people_records and people_csv produce the same rows, so
 * both kinds of source see identical data.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <stop_token>
#include <string>
#include <utility>
#include <vector>

#include "catalog_build/catalog_build.h"
#include "csv_test_files.h"
#include "korrimel/catalog/builders/catalog_builders.h"
#include "source/csv_source.h"
#include "source/records_source.h"
#include "sqlite_fixture.h"

namespace korrimel::catalog {
namespace {

// People with a code column beside the name, so that a build runs every stage: profiles, partner
// pairs and field resolvers.
RecordsTable people_records(int count) {
  // The same three columns are named for every record, and each cell is set under its column.
  RecordsTableBuilder table(NameForm::AsWritten);
  for (int i = 0; i < count; ++i) {
    table.begin_record();
    // i % 40 repeats names and codes every 40 rows and cities every 7, so columns have few
    // distinct values and many repeats.
    table.set_cell(*table.add_column("name"), "Person " + std::to_string(i % 40) + " Smith");
    table.set_cell(*table.add_column("code"), "P" + std::to_string(i % 40));
    table.set_cell(*table.add_column("city"), "City " + std::to_string(i % 7));
  }
  // finish() is expected to succeed; value() throws if it does not.
  return std::move(table).finish().value();
}

std::string people_csv(int count) {
  std::string text = "name,code,city\n";
  for (int i = 0; i < count; ++i) {
    text += "Person " + std::to_string(i % 40) + " Smith,P" + std::to_string(i % 40) + ",City " +
            std::to_string(i % 7) + "\n";
  }
  return text;
}

// The returned token stays stopped after the local stop_source is destroyed, because the token
// shares the stop state.
std::stop_token stopped_token() {
  std::stop_source stop;
  stop.request_stop();
  return stop.get_token();
}

template <typename Built>
void expect_stopped(const CatalogResult<Built>& built) {
  ASSERT_FALSE(built.has_value());
  EXPECT_EQ(built.error(), CatalogError::stopped());
}

// The missing SQLite file shows that the stop is reported before any attempt to open it.
TEST(BuildStop, EveryBuilderGivenAStoppedTokenMakesNothing) {
  const testing::ScratchFile csv(people_csv(50));
  const testing::ScratchDir dir;
  expect_stopped(build_catalog_from_csv(csv.path(), "", CsvBuildOptions{}, CatalogBuildConfig{},
                                        stopped_token()));
  expect_stopped(build_catalog_from_records(people_records(50), "people", 0, {}, stopped_token()));
  expect_stopped(build_catalog_from_sqlite((dir / "none.db").string(), "", {}, stopped_token()));
}

// Forwards to a source and requests the stop as its `stop_at`th operation returns, so a test can
// stop a build at every step and see what it asks afterwards.
class StopAtCallSource final : public CatalogSource {
 public:
  // A stop_at of 0 never stops, since the first call already counts 1, which lets a test count
  // every operation of a full build.
  StopAtCallSource(const CatalogSource& inner, std::size_t stop_at)
      : inner_(inner), stop_at_(stop_at) {}
  std::stop_token token() const { return stop_.get_token(); }
  std::size_t calls() const { return calls_; }

  CatalogResult<std::vector<std::string>> list_tables() const override {
    return count(inner_.list_tables());
  }
  CatalogResult<TableColumns> table_columns(std::string_view t) const override {
    return count(inner_.table_columns(t));
  }
  CatalogResult<bool> has_column(std::string_view t, std::string_view c) const override {
    return count(inner_.has_column(t, c));
  }
  CatalogResult<std::vector<std::string>> primary_key_columns(std::string_view t) const override {
    return count(inner_.primary_key_columns(t));
  }
  CatalogResult<std::vector<ForeignKeyInfo>> foreign_keys(std::string_view t) const override {
    return count(inner_.foreign_keys(t));
  }
  CatalogResult<std::vector<std::string>> sample_values(std::string_view t, std::string_view c,
                                                        std::size_t limit) const override {
    return count(inner_.sample_values(t, c, limit));
  }
  CatalogResult<std::vector<ValueCount>> value_counts(std::string_view t, std::string_view c,
                                                      std::size_t limit) const override {
    return count(inner_.value_counts(t, c, limit));
  }
  CatalogResult<std::optional<std::uint64_t>> distinct_count(std::string_view t,
                                                             std::string_view c) const override {
    return count(inner_.distinct_count(t, c));
  }
  CatalogResult<std::optional<FieldCounts>> field_counts(std::string_view t,
                                                         std::string_view c) const override {
    return count(inner_.field_counts(t, c));
  }
  CatalogResult<std::vector<AliasPairCount>> alias_pairs(std::string_view t, std::string_view v,
                                                         std::string_view a,
                                                         std::size_t limit) const override {
    return count(inner_.alias_pairs(t, v, a, limit));
  }

 private:
  template <typename Result>
  Result count(Result result) const {
    // The operation that triggers the stop still returns its real result, so the build must notice
    // the stop on its own.
    if (++calls_ == stop_at_) stop_.request_stop();
    return result;
  }

  const CatalogSource& inner_;
  std::size_t stop_at_;
  // Mutable because every overridden operation is const.
  mutable std::size_t calls_ = 0;
  mutable std::stop_source stop_;
};

// The build absorbs failed samples (continue_on_sample_error is on by default): a stop at any
// step must still end it with Stopped, and no operation may be asked after the stop.
TEST(BuildStop, AStopAtAnyStepEndsTheBuildWithNothingAskedAfter) {
  RecordsTable records = people_records(60);
  const RecordsCatalogSource source(std::nullopt, "people",
                                    infer_record_columns(records.columns, records.records),
                                    std::move(records.records));
  // A full run without a token gives the total number of operations. Each later run stops at one
  // of them.
  StopAtCallSource whole(source, 0);
  ASSERT_TRUE(build_catalog(whole, CatalogBuildConfig{}).has_value());
  ASSERT_GT(whole.calls(), 5u);
  // Expected outcome: each run must end with Stopped, and calls() equal to stop_at proves no
  // operation followed the stop.
  for (std::size_t stop_at = 1; stop_at <= whole.calls(); ++stop_at) {
    SCOPED_TRACE(stop_at);
    StopAtCallSource stopping(source, stop_at);
    expect_stopped(build_catalog(stopping, CatalogBuildConfig{}, stopping.token()));
    EXPECT_EQ(stopping.calls(), stop_at);
  }
}

// A walk over the rows notices the stop itself: one CSV pass or records walk may be long.
TEST(BuildStop, EveryRowWalkOfBothSingleTableSourcesEndsWithStopped) {
  // 5000 rows make each walk long enough that noticing the stop during it matters.
  const testing::ScratchFile file(people_csv(5000));
  const std::vector<std::string> names{"name", "code", "city"};
  const std::vector<std::string_view> types{"text", "text", "text"};
  CsvCatalogSource csv(
      testing::opened(file.path()), {},
      {.name = "people", .header_names = names, .columns = csv_column_infos(names, types)},
      std::nullopt);
  RecordsTable records = people_records(5000);
  RecordsCatalogSource from_records(std::nullopt, "people",
                                    infer_record_columns(records.columns, records.records),
                                    std::move(records.records));
  // Both sources get an already stopped token, so any operation that walks the rows must return
  // Stopped.
  csv.stop_walks_on(stopped_token());
  from_records.stop_walks_on(stopped_token());
  for (const CatalogSource* source : {static_cast<const CatalogSource*>(&csv),
                                      static_cast<const CatalogSource*>(&from_records)}) {
    EXPECT_EQ(source->field_counts("people", "city").error(), CatalogError::stopped());
    EXPECT_EQ(source->value_counts("people", "city", 10).error(), CatalogError::stopped());
    EXPECT_EQ(source->distinct_count("people", "city").error(), CatalogError::stopped());
    EXPECT_EQ(source->alias_pairs("people", "name", "code", 10).error(), CatalogError::stopped());
    // Reading no rows needs no stop.
    EXPECT_TRUE(source->table_columns("people").has_value());
  }
}

}  // namespace
}  // namespace korrimel::catalog
