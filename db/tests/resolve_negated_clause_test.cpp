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
      // Punctuation inside a word breaks nothing, nor does a title's period.
      {"acme.com is fake", {}},
      {"fake Dr. Orvin", {}},
      // A parenthesis closes what it holds.
      {"Orvin (fake) and Tansy", {2, 3}},
      {"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(inner_breaks(c.text), c.breaks) << c.text;
}

TEST(ClauseBreaks, WordsTheTextDoesNotFoldBackToBreakOnlyAtConjunctions) {
  const std::vector<std::string_view> words = {"acme", "and", "beta", "fake"};
  const std::vector<bool> breaks = clause_breaks("Zeta, omega", words);
  EXPECT_EQ(breaks, (std::vector<bool>{true, true, true, false, true}));
}

TEST(Denials, ReadMarkersAndDenialsWrittenWithOrWithoutAnApostrophe) {
  struct Case {
    std::string_view text;
    bool denial;
  };
  const Case cases[] = {
      {"acme doesn't exist", true},
      {"acme doesnt exist", true},
      {"acme isn't real", true},
      {"acme isnt a genuine firm", true},
      {"acme wasn't a real firm", true},
      {"acme didnt exist", true},
      {"acme is not genuine", true},
      {"acme never existed", true},
      {"there is no acme", true},
      {"there's no acme", true},
      {"acme is not real", true},
      // A verb denied of something else, or no denial at all.
      {"acme isn't open", false},
      {"acme doesnt ship", false},
      {"acme isnt a vendor", false},
      {"orders with no acme items", false},
      {"customers without acme", false},
      {"is there a real acme", false},
  };
  for (const Case& c : cases) EXPECT_EQ(has_denial(core::fold(c.text)), c.denial) << c.text;
}

// Whether the words [first, end) of the text are negated within their clause.
bool negated(std::string_view text, std::size_t first, std::size_t end) {
  const std::string folded = core::fold(text);
  const std::vector<std::string_view> words = core::split_white_space(folded);
  return negated_in_clause(words, clause_breaks(text, words), first, end);
}

TEST(NegatedInClause, AMarkerNegatesTheValueBeforeOrAfterItWithinItsClause) {
  struct Case {
    std::string_view text;
    std::size_t first, end;
    bool negated;
  };
  const Case cases[] = {
      {"fake Orvin Mill", 1, 3, true},
      {"Orvin Mill is not a real mill", 0, 2, true},
      {"Orvin Mill is not genuine", 0, 2, true},
      {"Orvin Mill isnt a genuine mill", 0, 2, true},
      {"Orvin Mill doesnt exist", 0, 2, true},
      {"Orvin Mill never existed", 0, 2, true},
      // A denying word after the value that closes its clause, bare or in parentheses.
      {"Orvin Mill fake", 0, 2, true},
      {"Orvin Mill (fake) was listed twice", 0, 2, true},
      {"Dr. Orvin (bogus)", 0, 2, true},
      {"there is no Orvin Mill", 3, 5, true},
      {"there's no Orvin Mill.", 3, 5, true},
      // A word of a record's state after the name reads as a filter; so does a denying word
      // before a noun of its own.
      {"invoices of Orvin Mill unmatched", 2, 4, false},
      {"Orvin Mill fake invoices", 0, 2, false},
      // 'there is no' of something the value only qualifies, or a bare 'no': a filter.
      {"there is no Orvin Mill invoice", 3, 5, false},
      {"orders with no Orvin Mill items", 3, 5, false},
      {"customers without Orvin Mill", 2, 4, false},
      // A marker of another clause.
      {"Orvin Mill, Tansy Row is fake", 0, 2, false},
      {"Orvin Mill (Leeds) is fake", 0, 2, false},
      {"fake. Orvin Mill", 1, 3, false},
  };
  for (const Case& c : cases) EXPECT_EQ(negated(c.text, c.first, c.end), c.negated) << c.text;
}

}  // namespace
}  // namespace korrimel::catalog
