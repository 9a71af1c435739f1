/*
 * Tests the three value-likeness gates, which decide whether a resolvable entity-name field's
 * values read as person names, entity names or named things. The first test builds lists of
 * matching, non-matching and blank entries and checks each gate's share threshold over non-blank
 * values. The second shows that a profiling reason naming the gate passes it whatever the values,
 * while a non-EntityName or unresolvable field fails even with matching values.
 */
#include "aliases/mining/value_likeness_gates.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korrimel::catalog {
namespace {

// Builds the resolvable EntityName profile every gate needs before it looks at values; `reasons`
// carries profiling verdicts that the gates also read.
FieldProfile entity_field(std::vector<std::string> reasons = {}) {
  FieldProfile field;
  field.name = "name";
  field.semantic_type = SemanticType::EntityName;
  field.eligibility.resolvable = true;
  field.eligibility.reasons = std::move(reasons);
  return field;
}

// `matching` values that pass the gate's test, `other` that do not, `blank` blank ones.
std::vector<ValueCount> values_of(std::size_t matching, const char* match, std::size_t other,
                                  std::size_t blank = 0) {
  std::vector<ValueCount> out;
  for (std::size_t i = 0; i < matching; ++i) out.push_back({match, 1});
  // Each "Sales" carries count 7, yet the expected shares (3 of 5 is exactly 0.6) hold only if
  // every entry counts once, so counts do not weight the share.
  for (std::size_t i = 0; i < other; ++i) out.push_back({"Sales", 7});
  // Blanks alternate between empty and whitespace-only text, so both kinds must count as blank.
  for (std::size_t i = 0; i < blank; ++i) out.push_back({i % 2 ? "" : "  \t", 1});
  return out;
}

TEST(ValueLikenessGatesTest, SharesOfNonBlankValuesDecide) {
  struct Case {
    bool (*gate)(const FieldProfile&, std::span<const ValueCount>);
    const char* match;
    std::size_t matching, other, blank;
    bool expected;
  };
  // Person passes at 8 of 10 and fails at 7 of 10; entity passes at 3 of 5 and fails at 5 of 9
  // (about 0.56); named thing passes at 3 of 4 and fails at 2 of 3.
  const std::vector<Case> cases = {
      {is_person_value_field, "John Smith", 9, 1, 0, true},
      {is_person_value_field, "John Smith", 8, 2, 5, true},  // blanks count neither way
      {is_person_value_field, "John Smith", 7, 3, 0, false},
      {is_person_value_field, "John Smith", 0, 0, 4, false},        // only blanks
      {is_entity_value_field, "Acme Holdings Inc", 3, 2, 0, true},  // exactly 0.6
      {is_entity_value_field, "Acme Holdings Inc", 5, 4, 0, false},
      {is_named_thing_value_field, "Widget Pro 3000", 3, 1, 0, true},  // exactly 0.75
      {is_named_thing_value_field, "Widget Pro 3000", 2, 1, 0, false},
  };
  for (const Case& c : cases) {
    const auto values = values_of(c.matching, c.match, c.other, c.blank);
    EXPECT_EQ(c.gate(entity_field(), values), c.expected)
        << c.match << " " << c.matching << "/" << c.other << "/" << c.blank;
  }
}

TEST(ValueLikenessGatesTest, ProfilingReasonPassesAndOnlyResolvableEntityNamesQualify) {
  // None of the three "Sales" values matches, so only a reason can pass these; the reason must
  // match exactly, as "person_value_like_" fails.
  const auto sales = values_of(0, "", 3);
  EXPECT_TRUE(is_person_value_field(entity_field({"x", "person_value_like"}), sales));
  EXPECT_TRUE(is_entity_value_field(entity_field({"entity_value_like"}), sales));
  EXPECT_TRUE(is_named_thing_value_field(entity_field({"named_thing_value_like"}), sales));
  EXPECT_FALSE(is_person_value_field(entity_field({"person_value_like_"}), sales));

  // Four matching names would pass on values alone, so each failure below comes from the semantic
  // type or the resolvable flag.
  const auto people = values_of(4, "John Smith", 0);
  FieldProfile location = entity_field({"person_value_like"});
  location.semantic_type = SemanticType::Location;
  EXPECT_FALSE(is_person_value_field(location, people));
  FieldProfile unresolvable = entity_field({"person_value_like"});
  unresolvable.eligibility.resolvable = false;
  EXPECT_FALSE(is_person_value_field(unresolvable, people));
}

}  // namespace
}  // namespace korrimel::catalog
