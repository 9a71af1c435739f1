#include "resolve/negated_clause.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "korrimel/core/normalize/fold.h"
#include "korrimel/core/unicode.h"

namespace korrimel::catalog {
namespace {

// The places of the breaks between the folded words, the edges aside.
std::vector<std::size_t> inner_breaks(std::string_view text) {
  const std::string folded = core::fold(text);
  const std::vector<std::string_view> words = core::split_white_space(folded);
  const std::vector<bool> breaks = clause_breaks(text, words);
  EXPECT_EQ(breaks.size(), words.size() + 1) << text;
  std::vector<std::size_t> places;
  for (std::size_t p = 1; p + 1 < breaks.size(); ++p)
    if (breaks[p]) places.push_back(p);
  return places;
}

TEST(ClauseBreaks, PunctuationClosingAWordAndConjunctionsBreakClauses) {
  struct Case {
    std::string_view text;
    std::vector<std::size_t> breaks;
  };
  const Case cases[] = {
      {"acme corp is fake", {}},
      {"Acme Corp, Beta Ltd is fake", {2}},
      {"fake; Acme. Beta: Gamma? Delta! Eps", {1, 2, 3, 4, 5}},
      // A conjunction belongs to neither clause.
      {"Acme and Beta is fake", {1, 2}},
      {"Acme but not Beta", {1, 2}},
      // A word that folds to two keeps its break after the last.
      {"Acme's vendor, isn't real", {3}},
      // Punctuation inside a word breaks nothing.
      {"acme.com is fake", {}},
      {"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(inner_breaks(c.text), c.breaks) << c.text;
}

TEST(ClauseBreaks, WordsTheTextDoesNotFoldBackToBreakOnlyAtConjunctions) {
  const std::vector<std::string_view> words = {"acme", "and", "beta", "fake"};
  const std::vector<bool> breaks = clause_breaks("Zeta, omega", words);
  EXPECT_EQ(breaks, (std::vector<bool>{true, true, true, false, true}));
}

TEST(ContractedDenial, ReadsDenialsWrittenWithAnApostrophe) {
  struct Case {
    std::string_view text;
    bool denial;
  };
  const Case cases[] = {
      {"acme doesn't exist", true},      {"acme isn't real", true},
      {"acme wasn't a real firm", true}, {"acme didn't exist", true},
      {"acme isn't open", false},        {"acme doesn't ship", false},
      {"acme isn't a vendor", false},    {"acme is not real", false},
  };
  for (const Case& c : cases) {
    const std::string folded = core::fold(c.text);
    EXPECT_EQ(has_contracted_denial(core::split_white_space(folded)), c.denial) << c.text;
  }
}

}  // namespace
}  // namespace korrimel::catalog
