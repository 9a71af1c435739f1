/*
 * Checks FieldAliasEvidence against a plain reference map. literal_map folds each value and alias,
 * drops pairs where either fold is empty, and keeps one list per folded pair, sorted by count
 * (highest first), then source field, then alias. A seeded random test compares the two on key
 * count, lookups and alias-collision totals. A second test builds from grouped value aliases and
 * checks that empty folds are skipped there too.
 */
#include "runtime/field_alias_evidence.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <type_traits>

#include "korrimel/core/normalize/fold.h"

namespace korrimel::catalog {
namespace {

// An entry borrows its texts: one made from a temporary text would dangle, so none compiles.
using Year = AliasEvidenceEntry::Year;
static_assert(std::is_constructible_v<AliasEvidenceEntry, const std::string&, const std::string&,
                                      std::uint64_t, Year, Year>);
static_assert(!std::is_constructible_v<AliasEvidenceEntry, std::string, const std::string&,
                                       std::uint64_t, Year, Year>);
static_assert(!std::is_constructible_v<AliasEvidenceEntry, const std::string&, std::string,
                                       std::uint64_t, Year, Year>);
// Raw C strings are rejected as well, since each would first have to become a temporary
// std::string.
static_assert(
    !std::is_constructible_v<AliasEvidenceEntry, const char*, const char*, int, Year, Year>);

using Key = std::pair<std::string, std::string>;
using Literal = std::map<Key, std::vector<AliasEvidenceEntry>>;

// The map built the plain way: one list per key, appended in input order, then sorted stably.
Literal literal_map(const std::vector<core::AliasEvidence>& evidence) {
  Literal map;
  for (const core::AliasEvidence& e : evidence) {
    std::string fv = core::fold(e.value), fa = core::fold(e.alias);
    if (fv.empty() || fa.empty()) continue;
    // Each entry refers to the alias and source field inside `evidence`, so the returned map is
    // usable only while that vector lives, which is the whole round in the test below.
    map[{fv, fa}].push_back({e.alias, e.source_field, e.count, e.valid_from_year, e.valid_to_year});
  }
  for (auto& [key, list] : map)
    std::ranges::stable_sort(list, [](const AliasEvidenceEntry& a, const AliasEvidenceEntry& b) {
      // Example: counts 5 and 1 put the 5 first. At equal counts, source field "a" sorts before
      // "b". Full ties, which differ only in years, keep input order because the sort is stable.
      if (a.count() != b.count()) return a.count() > b.count();
      if (a.source_field() != b.source_field()) return a.source_field() < b.source_field();
      return a.alias() < b.alias();
    });
  return map;
}

TEST(FieldAliasEvidence, AgreesWithTheLiteralMapOnRandomEvidence) {
  const std::vector<std::string> values = {"Acme", "ACME", "Apex", "--", "Éclair", "eclair", "Zed"};
  const std::vector<std::string> aliases = {"AC", "ac", "A.C.", "", "!!", "Ecl", "ZD", "zd "};
  const std::vector<std::string> kinds = {"initialism", "metadata", "city"};
  // The fixed seed makes every round reproducible.
  std::mt19937 rng(11);
  for (int round = 0; round < 50; ++round) {
    std::vector<core::AliasEvidence> evidence;
    // n ranges from 0 to 29, so some rounds have no evidence at all.
    const int n = int(rng() % 30);
    // The small pools force repeated pairs and empty folds. Counts of 0 to 2 include zero, and
    // only the start year ever varies.
    for (int i = 0; i < n; ++i)
      evidence.push_back({values[rng() % values.size()], aliases[rng() % aliases.size()],
                          kinds[rng() % kinds.size()], rng() % 3,
                          rng() % 2 ? std::optional<std::int32_t>(1990) : std::nullopt,
                          std::nullopt});
    const Literal expected = literal_map(evidence);
    const FieldAliasEvidence compact = FieldAliasEvidence::from_evidence(evidence);
    // As many keys, each found with the literal map's entries: the same map.
    ASSERT_EQ(compact.key_count(), expected.size());
    for (const auto& [key, list] : expected)
      EXPECT_TRUE(std::ranges::equal(compact.find(key.first, key.second), list));
    EXPECT_TRUE(compact.find("acme", "zz").empty());

    // Builds the set of folded values for each folded alias. An alias reached from two or more
    // values is one collision. For example, "acme"/"ac" and "apex"/"ac" alone give count 1,
    // value_count 2 and max_size 2.
    std::map<std::string, std::set<std::string>> values_per_alias;
    for (const auto& [key, list] : expected) values_per_alias[key.second].insert(key.first);
    FieldAliasEvidence::Collisions literal;
    for (const auto& [alias, set] : values_per_alias) {
      if (set.size() < 2) continue;
      ++literal.count;
      literal.value_count += set.size();
      literal.max_size = std::max<std::uint64_t>(literal.max_size, set.size());
    }
    const auto got = compact.alias_collisions();
    EXPECT_EQ(std::tie(got.count, got.value_count, got.max_size),
              std::tie(literal.count, literal.value_count, literal.max_size));
  }
}

TEST(FieldAliasEvidence, ValueAliasesSkipEmptyFolds) {
  std::vector<FieldValueAliases> groups = {
      {"--", {{"Dash", "metadata", 1, std::nullopt, std::nullopt}}},
      {"Paris",
       {{"!!", "metadata", 1, std::nullopt, std::nullopt}, {"Lutece", "metadata", 2, 100, 400}}},
  };
  const FieldAliasEvidence evidence = FieldAliasEvidence::from_value_aliases(groups);
  ASSERT_EQ(evidence.key_count(), 1u);
  // Lookup takes the folded texts, while the entry keeps the alias as written ("Lutece") with its
  // years 100 to 400.
  auto found = evidence.find("paris", "lutece");
  ASSERT_EQ(found.size(), 1u);
  // These are named strings because an entry cannot be built from temporaries.
  const std::string alias = "Lutece", kind = "metadata";
  EXPECT_EQ(found[0], AliasEvidenceEntry(alias, kind, 2, 100, 400));
}

}  // namespace
}  // namespace korrimel::catalog
