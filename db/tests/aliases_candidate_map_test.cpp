/*
 * Tests the alias candidate map, which keeps only aliases that point at a single sampled value:
 * fixed cases for each ConflictVariant, weighted counts that add and saturate, and a randomized
 * check against a brute-force restatement. literal_conflict and literal_rule redo the rule over
 * plain folded strings, and the random test compares them with the indexed code on many small
 * inputs.
 */
#include "aliases/alias_candidate_map.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "aliases/alias_kinds.h"
#include "aliases/sampled_folds.h"
#include "aliases_test_support.h"
#include "korrimel/core/normalize/fold.h"

namespace korrimel::catalog {
namespace {

using Aliases = std::vector<GeneratedAlias>;

// One value of a field and the alias texts it offers, in order.
struct Offer {
  std::string value;
  std::vector<std::string> aliases;
};

std::vector<ValueCount> values_of(const std::vector<Offer>& offers) {
  std::vector<ValueCount> values;
  for (const Offer& offer : offers) values.push_back({offer.value, 1});
  return values;
}

// Offers go in value order and, within a value, in alias order, since the value and text kept for
// a fold depend on that order; the candidates are moved into keep_unambiguous, so each is used
// once.
Aliases run(const std::vector<Offer>& offers, ConflictVariant variant) {
  std::vector<ValueCount> values = values_of(offers);
  SampledFolds field(values);
  AliasCandidates candidates(field, variant);
  for (std::size_t i = 0; i < offers.size(); ++i)
    for (const std::string& alias : offers[i].aliases) candidates.offer(i, alias);
  return std::move(candidates).keep_unambiguous();
}

// The set counts distinct names, so a repeated kind string would leave it below 18 while ALL still
// holds 18 entries.
TEST(AliasKindsTest, EighteenDistinctKinds) {
  std::set<std::string_view> kinds(alias_kind::ALL.begin(), alias_kind::ALL.end());
  EXPECT_EQ(alias_kind::ALL.size(), 18u);
  EXPECT_EQ(kinds.size(), 18u);
  EXPECT_EQ(alias_kind::INITIALISM, "generated_initialism");
  EXPECT_EQ(alias_kind::LOCATION_NAME_ABBREVIATION, "generated_location_name_abbreviation_alias");
}

// Each case lists offers, the variant and the expected value, alias and count; each offer has a
// weight of 1.
TEST(AliasCandidatesTest, AmbiguityRuleByVariant) {
  using enum ConflictVariant;
  struct Case {
    const char* name;
    std::vector<Offer> offers;
    ConflictVariant variant;
    Aliases expected;
  } cases[] = {
      {"empty input", {}, PrefixAndWord, {}},
      {"value folding to nothing offers nothing and blocks nothing",
       {{"--", {"Harlow"}}, {"Harlow Mill", {"Harlow"}}},
       PrefixAndWord,
       {{"Harlow Mill", "Harlow", 1}}},
      {"empty fold is no sampled fold",
       {{"?!", {}}, {"Harlow Mill", {"Mill Works"}}},
       Plain,
       {{"Harlow Mill", "Mill Works", 1}}},
      {"alias folding to its own value is skipped without blocking",
       {{"Harlow Mill", {"HARLOW-MILL", "Mill"}}},
       Plain,
       {{"Harlow Mill", "Mill", 1}}},
      {"alias equal to another sampled value blocks every offer of it",
       {{"Harlow Mill", {"Brinkley"}}, {"Brinkley", {}}, {"Grey Brinkley", {"brinkley!"}}},
       Plain,
       {}},
      {"pair-only keeps an alias equal to another sampled value",
       {{"Harlow Mill", {"Brinkley"}}, {"Brinkley", {}}},
       PairOnly,
       {{"Harlow Mill", "Brinkley", 1}}},
      {"two values of different folds lose a shared alias",
       {{"Harlow Mill", {"HM"}}, {"Hollow Moor", {"hm"}}},
       PairOnly,
       {}},
      {"values of one fold share an alias: first value and first text stay",
       {{"Harlow Mill", {"H.M."}}, {"harlow mill", {"h. m."}}, {"HARLOW MILL", {"H M"}}},
       Plain,
       {{"Harlow Mill", "H.M.", 1}}},
      {"output in byte order of the folded alias, one per folded alias",
       {{"Zeta Works", {"zeta", "Alpha Zeta", "ALPHA ZETA", "Beta"}}},
       Plain,
       {{"Zeta Works", "Alpha Zeta", 1}, {"Zeta Works", "Beta", 1}, {"Zeta Works", "zeta", 1}}},
      {"prefix: blocked by another fold continuing it after a space",
       {{"Harlow Widget Co", {"Harlow Widget"}}, {"Harlow Widget Works", {}}},
       Prefix,
       {}},
      {"prefix: not blocked by a fold continuing its last word or holding it later",
       {{"Harlow Widget Co", {"Harlow Widget"}}, {"Harlow Widgets", {}}, {"Big Harlow Widget", {}}},
       Prefix,
       {{"Harlow Widget Co", "Harlow Widget", 1}}},
      {"prefix: the value's own fold never blocks",
       {{"Harlow Widget", {"Harlow"}}, {"harlow widget", {}}},
       Prefix,
       {{"Harlow Widget", "Harlow", 1}}},
      {"prefix: a one-word alias inside another fold passes",
       {{"Widget Co", {"Widget"}}, {"Big Widget Works", {}}},
       Prefix,
       {{"Widget Co", "Widget", 1}}},
      {"word: a one-word alias inside another fold is blocked",
       {{"Widget Co", {"Widget"}}, {"Big Widget Works", {}}},
       PrefixAndWord,
       {}},
      {"word: a word of the value's own fold only does not block",
       {{"Widget Widget Co", {"Widget"}}, {"widget widget co", {}}},
       PrefixAndWord,
       {{"Widget Widget Co", "Widget", 1}}},
      {"word: two-word aliases are never blocked by the word test",
       {{"Harlow Widget Co", {"Harlow Widget"}}, {"Big Harlow Widget", {}}},
       PrefixAndWord,
       {{"Harlow Widget Co", "Harlow Widget", 1}}},
      {"plain ignores prefixes and words",
       {{"Widget Co", {"Widget"}}, {"Widget Works", {}}},
       Plain,
       {{"Widget Co", "Widget", 1}}},
  };
  for (const Case& c : cases) EXPECT_EQ(run(c.offers, c.variant), c.expected) << c.name;
}

// All three values start at a count of 0, so only the offered weights count; the first two share a
// fold, so their offers merge under one fold of alias.
TEST(AliasCandidatesTest, WeightedCountsAddAndSaturate) {
  std::vector<ValueCount> values = {{"Harlow Mill", 0}, {"harlow mill", 0}, {"Brinkley", 0}};
  SampledFolds field(values);
  AliasCandidates candidates(field, ConflictVariant::Plain);
  candidates.offer(0, "H M", 3);
  candidates.offer(1, "h.m.", 4);  // same fold of value: counts add
  candidates.offer(0, "Mill", UINT64_MAX - 1);
  candidates.offer(1, "mill", 5);  // saturates
  candidates.offer(2, "Zero", 0);  // a zero count comes out as 1
  EXPECT_EQ(std::move(candidates).keep_unambiguous_weighted(),
            (Aliases{{"Harlow Mill", "H M", 7},
                     {"Harlow Mill", "Mill", UINT64_MAX},
                     {"Brinkley", "Zero", 1}}));
}

// The first "harlow" record is the only one passing true, and "harlow" stays ambiguous despite the
// later clean record; the two "mill" records add 2 + 3 = 5 under the first text given.
TEST(AliasCandidateMapTest, ConflictOnFirstOfferStillBlocksLaterOffers) {
  AliasCandidateMap map;
  map.record("harlow", "harlow com", "harlow.com", "harlow", true, 2);
  map.record("harlow", "harlow com", "harlow.com", "Harlow", false, 2);
  map.record("mill", "harlow com", "harlow.com", "mill", false, 2);
  map.record("mill", "harlow com", "harlow.com", "Mill", false, 3);
  ASSERT_NE(map.find("harlow"), nullptr);
  EXPECT_TRUE(map.find("harlow")->ambiguous);
  EXPECT_EQ(keep_unambiguous_weighted_alias(std::move(map)), (Aliases{{"harlow.com", "mill", 5}}));
  EXPECT_EQ(saturating_add(UINT64_MAX, UINT64_MAX), UINT64_MAX);
}

// The conflict tests written as the plain scan of every sampled fold.
bool literal_conflict(ConflictVariant variant, const std::set<std::string>& folds,
                      const std::string& alias_fold, const std::string& value_fold) {
  // PairOnly never conflicts with other folds; in literal_rule, only two value folds sharing an
  // alias make it ambiguous.
  if (variant == ConflictVariant::PairOnly) return false;
  for (const std::string& other : folds) {
    // Skipping the value's own fold means an alias is never blocked by its own value or by values
    // that fold alike.
    if (other == value_fold) continue;
    if (other == alias_fold) return true;
    if (variant == ConflictVariant::Plain) continue;
    // Prefix test: "harlow widget" is blocked by "harlow widget works" but not by "harlow
    // widgets".
    if (other.starts_with(alias_fold + " ")) return true;
    // The word test runs only for PrefixAndWord and only for one-word aliases.
    if (variant == ConflictVariant::Prefix || alias_fold.find(' ') != std::string::npos) continue;
    // Padding both sides makes a whole-word match: " widget " is found in " big widget works " but
    // not in " widgets ".
    std::string padded = " " + other + " ";
    if (padded.find(" " + alias_fold + " ") != std::string::npos) return true;
  }
  return false;
}

// The whole rule written step by step over the literal scan.
Aliases literal_rule(const std::vector<Offer>& offers, ConflictVariant variant) {
  // Only non-empty folds enter the set, so a value that folds to nothing neither offers nor
  // blocks.
  std::set<std::string> folds;
  for (const Offer& offer : offers)
    if (std::string f = core::fold(offer.value); !f.empty()) folds.insert(f);
  struct Entry {
    std::string value_fold, value, alias;
    bool ambiguous;
  };
  std::map<std::string, Entry> map;
  for (const Offer& offer : offers) {
    std::string fv = core::fold(offer.value);
    if (fv.empty()) continue;
    for (const std::string& alias : offer.aliases) {
      std::string fa = core::fold(alias);
      // Empty aliases and aliases that fold to their own value are skipped before the conflict
      // check, so they mark nothing ambiguous.
      if (fa.empty() || fa == fv) continue;
      bool conflict = literal_conflict(variant, folds, fa, fv);
      // The first offer of a fold of alias fixes the value and text kept; a later offer from
      // another value fold, or any conflicting offer, marks it ambiguous for good.
      auto it = map.find(fa);
      if (it == map.end())
        map.emplace(fa, Entry{fv, offer.value, alias, conflict});
      else if (it->second.value_fold != fv || conflict)
        it->second.ambiguous = true;
    }
  }
  // std::map walks in byte order of the fold of alias, which gives the expected output order.
  Aliases kept;
  for (const auto& [fa, entry] : map)
    if (!entry.ambiguous) kept.push_back({entry.value, entry.alias, 1});
  return kept;
}

TEST(AliasCandidatesTest, IndexedConflictTestsMatchTheLiteralScan) {
  // Few words over a few letters, so that prefixes, shared words and equal folds abound.
  const std::vector<std::string> words = {"a", "b", "ab", "ba", "A", "b.", "aa"};
  // A fixed seed makes every round reproducible, so a reported round number can be rerun.
  std::mt19937 random(20261214);
  auto text = [&](int max_words) {
    std::string t;
    int n = 1 + static_cast<int>(random() % max_words);
    for (int i = 0; i < n; ++i) t += (i ? " " : "") + words[random() % words.size()];
    return t;
  };
  for (int round = 0; round < 400; ++round) {
    std::vector<Offer> offers(1 + random() % 8);
    for (Offer& offer : offers) {
      // About one value in ten is "-" instead of words, a punctuation-only value like the "--"
      // case above.
      offer.value = random() % 10 == 0 ? "-" : text(3);
      for (std::size_t k = random() % 4; k > 0; --k) offer.aliases.push_back(text(2));
    }
    std::vector<ValueCount> values = values_of(offers);
    SampledFolds field(values);
    // The literal scan needs the field's sampled folds as a set.
    std::set<std::string> folds(field.distinct_folds().begin(), field.distinct_folds().end());
    for (ConflictVariant variant : {ConflictVariant::PairOnly, ConflictVariant::Plain,
                                    ConflictVariant::Prefix, ConflictVariant::PrefixAndWord}) {
      ASSERT_EQ(run(offers, variant), literal_rule(offers, variant))
          << "round " << round << " variant " << static_cast<int>(variant);
      // Also against folds that are not sampled at all, as a partner column's values may be.
      for (int probe = 0; probe < 4; ++probe) {
        // Random folds not drawn from the offers, so the indexed lookup is also checked on keys
        // that are not among its sampled folds.
        std::string fa = core::fold(text(2)), fv = core::fold(text(3));
        ASSERT_EQ(field.conflicts(variant, fa, fv), literal_conflict(variant, folds, fa, fv))
            << fa << " / " << fv;
      }
    }
  }
}

}  // namespace
}  // namespace korrimel::catalog
