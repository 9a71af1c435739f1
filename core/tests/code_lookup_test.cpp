/*
 * Tests the code lookups over a variant index built from small pipelines. candidate_budget sizes
 * how many candidates a lookup may return. lookup_code_tokens reports one of four outcomes
 * (NoCodeTokens, Found, NoMatch, OverBudget), and lookup_code_key gives a candidate list or
 * nothing.
 */
#include "pipeline/code_lookup.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace korrimel::core {
namespace {

using Outcome = CodeTokenLookup::Outcome;
using Candidates = std::vector<Candidate>;

// Builds with the checked default settings, dereferenced directly.
PipelineState build(std::vector<PipelineEntry> entries) {
  return build_pipeline_state(std::move(entries), *check_pipeline_settings({}));
}

// A candidate reached through its own value, with no alias.
Candidate value_of(std::string value) { return Candidate{std::move(value), std::nullopt}; }

TEST(CandidateBudget, FourTimesTheLargestLimitAtLeast32) {
  constexpr std::uint64_t MAX_VALUE = std::numeric_limits<std::uint64_t>::max();
  EXPECT_EQ(candidate_budget(5, 100), 400u);
  EXPECT_EQ(candidate_budget(1, 1), 32u);
  EXPECT_EQ(candidate_budget(0, 0), 32u);
  EXPECT_EQ(candidate_budget(9, 0), 36u);
  // (2^62 − 1) × 4 is 2^64 − 4, which still fits. With 2^62 the product would wrap, so the result
  // saturates at the maximum instead.
  EXPECT_EQ(candidate_budget((std::uint64_t(1) << 62) - 1, 0), MAX_VALUE - 3);
  EXPECT_EQ(candidate_budget(0, std::uint64_t(1) << 62), MAX_VALUE);
  EXPECT_EQ(candidate_budget(MAX_VALUE, MAX_VALUE), MAX_VALUE);
}

class CodeLookup : public ::testing::Test {
 protected:
  // Candidates come back as stored, folded values; "Part AB-1234", for example, is found as "part
  // ab 1234".
  PipelineState pipeline = build(
      {{"X a12b 2024", {}}, {"Y a12b", {}}, {"Z 0420", {"z alias 2024"}}, {"Part AB-1234", {}}});
  // Declared after pipeline, so the member initialization order builds pipeline before index
  // refers to it.
  const VariantIndex& index = ensure_variant_index(pipeline);
};

// Every code token of the query must occur in a single candidate: "a12b 2024" narrows the two a12b
// values to x's, while "a12b 9999" finds none.
TEST_F(CodeLookup, TokenOutcomes) {
  EXPECT_EQ(lookup_code_tokens(index, "main street", 32, false).outcome, Outcome::NoCodeTokens);
  CodeTokenLookup single = lookup_code_tokens(index, "sku a12b", 32, false);
  EXPECT_EQ(single.outcome, Outcome::Found);
  EXPECT_EQ(single.candidates, (Candidates{value_of("x a12b 2024"), value_of("y a12b")}));
  CodeTokenLookup both = lookup_code_tokens(index, "a12b 2024", 32, false);
  EXPECT_EQ(both.outcome, Outcome::Found);
  EXPECT_EQ(both.candidates, (Candidates{value_of("x a12b 2024")}));
  EXPECT_EQ(lookup_code_tokens(index, "a12b 9999", 32, false).outcome, Outcome::NoMatch);
  EXPECT_EQ(lookup_code_tokens(index, "0420 a12b", 32, false).outcome, Outcome::NoMatch);
  // 'z 0420' has 2024 only through its alias: a different candidate from its own value's.
  EXPECT_EQ(lookup_code_tokens(index, "0420 2024", 32, false).outcome, Outcome::NoMatch);
}

// With the flag off, 00420 misses the stored 0420; with it on, the lookup reaches "z 0420".
TEST_F(CodeLookup, CanonicalDigitsOnlyOnRequest) {
  EXPECT_EQ(lookup_code_tokens(index, "00420", 32, false).outcome, Outcome::NoMatch);
  CodeTokenLookup found = lookup_code_tokens(index, "00420", 32, true);
  EXPECT_EQ(found.outcome, Outcome::Found);
  EXPECT_EQ(found.candidates, (Candidates{value_of("z 0420")}));
}

// The query and the value differ in spacing and leading zeros yet reach the same key. A budget of
// 0 refuses even a single candidate.
TEST_F(CodeLookup, CodeKeyLookups) {
  EXPECT_EQ(lookup_code_key(index, "partab 01234", 32), (Candidates{value_of("part ab 1234")}));
  EXPECT_FALSE(lookup_code_key(index, "plain words", 32));
  EXPECT_FALSE(lookup_code_key(index, "other 5555", 32));
  EXPECT_FALSE(lookup_code_key(index, "partab 01234", 0));
}

// Thirty-two values share "2024" and fit the budget of 32 exactly. A thirty-third turns the
// outcome into OverBudget with no candidates, rather than the first 32.
TEST(CodeLookupBudget, SharedCandidatesPastTheBudgetAreRefusedWhole) {
  for (int count : {32, 33}) {
    std::vector<PipelineEntry> entries;
    for (int i = 0; i < count; ++i) entries.push_back({"firm " + std::to_string(i) + " 2024", {}});
    const PipelineState pipeline = build(std::move(entries));
    const VariantIndex& index = ensure_variant_index(pipeline);
    const CodeTokenLookup lookup = lookup_code_tokens(index, "2024", 32, false);
    EXPECT_EQ(lookup.outcome, count == 32 ? Outcome::Found : Outcome::OverBudget);
    EXPECT_EQ(lookup.candidates.size(), count == 32 ? 32u : 0u);
  }
}

}  // namespace
}  // namespace korrimel::core
