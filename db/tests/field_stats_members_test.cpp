/*
 * Checks that FIELD_STATS_MEMBERS, a table of names paired with pointers to FieldStats members
 * held in a variant, names each member once and exactly. It also checks that CANDIDATE_STATS, a
 * list of indexes into that table, comes in the expected order. The first test gives each row its
 * own value, reads every row back through its own pointer, and then sends the filled record
 * through the catalog JSON writer and reader. The second test turns each index into its row's name
 * and compares the whole list. The COVERAGE_TRUNCATED marker is the one entry that is not used as
 * an index into the table.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "json/catalog_json.h"
#include "korrimel/catalog/models/field_stats_members.h"

namespace korrimel::catalog {
namespace {

// Every member set through the table to a value of its own: a row naming the wrong member, or
// two rows naming one, leaves some member at its default or overwrites another.
TEST(FieldStatsMembersTest, EachRowNamesItsOwnMember) {
  // The record starts from its defaults, so a member that no row names keeps its default value
  // through both passes.
  FieldStats stats;
  // The row at position k gets the value k+1, so two numeric rows never get the same value.
  std::uint64_t next = 1;
  for (const FieldStatsMember& row : FIELD_STATS_MEMBERS) {
    std::visit(
        [&]<typename T>(T FieldStats::* member) {
          // A bool has only one value other than its default, so every bool row sets true instead
          // of a counter.
          if constexpr (std::is_same_v<T, bool>) {
            stats.*member = true;
          } else {
            // T(next) turns the counter into the member's own type; for example, the third row
            // gets 3 whether the member is an integer or a double.
            stats.*member = T(next);
          }
        },
        row.member);
    // The counter also moves on after bool rows, so row position and value stay in step between
    // the two passes.
    ++next;
  }
  std::set<std::string> seen;
  // Reset so that the second pass expects the same value each row was given in the first pass.
  next = 1;
  for (const FieldStatsMember& row : FIELD_STATS_MEMBERS) {
    // insert returns false in .second when the name was already seen, which flags a repeated row
    // name.
    EXPECT_TRUE(seen.insert(std::string(row.name)).second) << row.name;
    std::visit(
        [&]<typename T>(T FieldStats::* member) {
          if constexpr (std::is_same_v<T, bool>) {
            EXPECT_TRUE(stats.*member) << row.name;
          } else {
            // If rows 2 and 5 pointed at one member, it would hold 5, and the check for row 2
            // would fail.
            EXPECT_EQ(stats.*member, T(next)) << row.name;
          }
        },
        row.member);
    ++next;
  }
  // Written and read back through the JSON form, the record is unchanged.
  FieldProfile field;
  // One table "t" with one field "f" is the smallest catalog that carries the record.
  field.table = "t";
  field.name = "f";
  field.stats = stats;
  CatalogProfile catalog;
  catalog.tables.push_back(TableProfile{"t", {field}});
  auto json = write_catalog_json(catalog);
  // ASSERT stops the test here, so *json is never read after a failed write.
  ASSERT_TRUE(json.has_value()) << json.error().message();
  auto back = read_catalog_json(*json);
  ASSERT_TRUE(back.has_value()) << back.error().message();
  // The whole record is compared, so a member dropped or renamed in the JSON form shows up here.
  EXPECT_EQ(back->tables.at(0).fields.at(0).stats, stats);
}

TEST(FieldStatsMembersTest, CandidateOrderMovesTheFlagsAfterTheRatios) {
  std::vector<std::string> names;
  // Each entry is either the truncation marker or an index into FIELD_STATS_MEMBERS.
  for (const CandidateStat place : CANDIDATE_STATS) {
    names.push_back(place.member == CandidateStat::COVERAGE_TRUNCATED
                        ? "coverage truncated"
                        : std::string(FIELD_STATS_MEMBERS[place.member].name));
  }
  const std::vector<std::string> expected = {"sampled_value_row_count",
                                             "max_value_count",
                                             "max_value_frequency",
                                             "singleton_value_ratio",
                                             "row_count",
                                             "null_count",
                                             "empty_row_count",
                                             "non_empty_row_count",
                                             "null_rate",
                                             "empty_rate",
                                             "uniqueness_ratio",
                                             "avg_chars",
                                             "min_chars",
                                             "max_chars",
                                             "avg_tokens",
                                             "boolean_like_ratio",
                                             "numeric_like_ratio",
                                             "temporal_like_ratio",
                                             "code_like_ratio",
                                             "identifier_like_ratio",
                                             "location_like_ratio",
                                             "entity_like_ratio",
                                             "person_like_ratio",
                                             "named_thing_like_ratio",
                                             "coverage truncated",
                                             "high_cardinality",
                                             "normalized_collision_count",
                                             "normalized_collision_value_count",
                                             "max_normalized_collision_size",
                                             "token_signature_collision_count",
                                             "token_signature_collision_value_count",
                                             "max_token_signature_collision_size",
                                             "alias_collision_count",
                                             "alias_collision_value_count",
                                             "max_alias_collision_size",
                                             "empty_value_count"};
  EXPECT_EQ(names, expected);
}

}  // namespace
}  // namespace korrimel::catalog
