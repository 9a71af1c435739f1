/*
 * Table tests for the scoring guards that decide whether two names differ in a number, a
 * qualifier, an alphanumeric code or a negation, and for the token helpers they are stated
 * alongside. Each guard table pairs a text a with a text b and the flag the guard must return for
 * them. Every loop streams both texts on failure, so a broken row names itself. The helper tests
 * pin how tokens are split into digit runs, letter words and (prefix, number, suffix) triples
 * before the guards are checked on whole names.
 */
#include "korrimel/core/scoring/mismatch_guards.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace korrimel::core {
namespace {

// Two texts and whether the guard under test must report a mismatch for them, in that order of
// arguments.
struct PairCase {
  const char* a;
  const char* b;
  bool expected;
};

// Runs are returned as written, leading zeros included, and one token can yield several runs
// ("a1b2" gives two).
TEST(DigitRuns, FindsRunsInsideTokens) {
  EXPECT_EQ(digit_runs("ab12cd3"), (std::vector<std::string>{"12", "3"}));
  EXPECT_EQ(digit_runs("a1b2"), (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(digit_runs("route 007"), (std::vector<std::string>{"007"}));
  EXPECT_TRUE(digit_runs("no digits").empty());
}

// Rows show that leading zeros make no difference ("66" against "066", "000" against "0"), that
// different numbers under the same word are flagged, and that no flag is raised when either side
// has no number at all.
TEST(NumericMismatchGuard, Table) {
  const PairCase cases[] = {
      {"route 66", "route 066", false}, {"model 3", "model 5", true}, {"acme", "route 5", false},
      {"model 3", "acme", false},       {"a 1 2", "b 3 2", false},    {"unit 000", "unit 0", false},
  };
  for (const PairCase& c : cases) {
    EXPECT_EQ(numeric_mismatch_guard(c.a, c.b), c.expected) << c.a << " / " << c.b;
  }
}

// Unlike the numeric guard, a qualified number on a missing from b is flagged ("phase 3" against
// "acme"), while a roman numeral matching its digit and an extra "rev 7" on b are not.
TEST(QualifierMismatchGuard, Table) {
  const PairCase cases[] = {
      {"phase 3", "phase 2", true},
      {"phase 3", "acme", true},
      {"acme 3", "acme 4", true},
      {"phase 3", "phase 3 rev 7", false},
      {"type ii diabetes", "type 2 diabetes", false},
      {"acme", "phase 2", false},
  };
  for (const PairCase& c : cases) {
    EXPECT_EQ(qualifier_mismatch_guard(c.a, c.b), c.expected) << c.a << " / " << c.b;
  }
}

// A conflict needs the same qualifier word on both sides with different numbers; in "phase 3 tier
// 1" against "tier 2" it is "tier" that conflicts.
TEST(QualifierNumberConflict, Table) {
  const PairCase cases[] = {
      {"phase 3", "phase 2", true},    {"phase 3", "tier 2", false},
      {"phase 3", "acme", false},      {"phase 3 tier 1", "tier 2", true},
      {"stage iii", "stage 3", false},
  };
  for (const PairCase& c : cases) {
    EXPECT_EQ(qualifier_number_conflict(c.a, c.b), c.expected) << c.a << " / " << c.b;
  }
}

// b is a qualifier word without its number: "grade" and its plural pin a's "grade 5", while "grade
// 5", an empty text or a word a lacks do not.
TEST(PinsQualifierNumber, Table) {
  const PairCase cases[] = {
      {"grade 5 steel", "grade", true},  {"grade 5 steel", "grade 5", false},
      {"grade 5 steel", "grades", true}, {"grade 5 steel", "", false},
      {"grade 5 steel", "tier", false},  {"steel", "grade", false},
  };
  for (const PairCase& c : cases) {
    EXPECT_EQ(pins_qualifier_number(c.a, c.b), c.expected) << c.a << " / " << c.b;
  }
}

// A triple needs trailing ASCII letters after one digit run; the run loses its leading zeros
// ("007" gives "7", "000" gives "0"), and the leading letters may be empty.
TEST(TokenAlphanumericTriple, Table) {
  struct Case {
    const char* token;
    std::optional<AlphanumericTriple> triple;
  };
  const Case cases[] = {
      {"66a", AlphanumericTriple{"", "66", "a"}},
      {"a1b", AlphanumericTriple{"a", "1", "b"}},
      {"ab007cd", AlphanumericTriple{"ab", "7", "cd"}},
      {"ABC12x", AlphanumericTriple{"ABC", "12", "x"}},
      {"000kg", AlphanumericTriple{"", "0", "kg"}},
      {"x100", std::nullopt},
      {"100", std::nullopt},
      {"abc", std::nullopt},
      {"a-1b", std::nullopt},
      {"a1b2", std::nullopt},
      {"1b\xC3\xA9", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(token_alphanumeric_triple(c.token), c.triple) << c.token;
}

// Codes spread over words: the words before the number are joined into the prefix, and a
// number-only token before a unit word yields one triple.
TEST(AlphanumericTriples, SpacedCodes) {
  using Triples = std::vector<AlphanumericTriple>;
  EXPECT_EQ(alphanumeric_triples("size 10 mm"), (Triples{{"size", "10", "mm"}}));
  EXPECT_TRUE(alphanumeric_triples("the 10 mm").empty());
  EXPECT_TRUE(alphanumeric_triples("of 5 kg").empty());
  EXPECT_EQ(alphanumeric_triples("big red box 5 kg"), (Triples{{"bigredbox", "5", "kg"}}));
  EXPECT_EQ(alphanumeric_triples("route 66 a"), (Triples{{"route", "66", "a"}}));
  EXPECT_TRUE(alphanumeric_triples("a1 5 kg").empty());
  // At most three words are collected; the single-token triples come first.
  EXPECT_EQ(alphanumeric_triples("very big red box 05 kg 7x"),
            (Triples{{"", "7", "x"}, {"bigredbox", "5", "kg"}}));
  // A unit word longer than four letters does not make a spaced code.
  EXPECT_TRUE(alphanumeric_triples("size 10 grams").empty());
}

// Tokens with digits ("10mm") or non-ASCII letters are dropped; case is kept.
TEST(LetterTokens, KeepsOnlyAsciiLetterWords) {
  EXPECT_EQ(letter_tokens("size 10mm Big caf\xC3\xA9 x"),
            (std::vector<std::string>{"size", "Big", "x"}));
}

// The guard flags a different suffix, number or unit, or a code on a with none on b, but treats
// "66 a" like "66a" and ignores leading zeros; a token with no trailing letters ("x100") gives no
// code to compare.
TEST(AlphanumericMismatchGuard, Table) {
  const PairCase cases[] = {
      {"route 66a", "route 66b", true},
      {"route 66a", "route 67a", true},
      {"route 66a", "route 66 a", false},
      {"size 10 mm", "size 10 cm", true},
      {"size 10 mm", "sizes 10 mm", false},
      {"size 10 mm", "size 10mm", true},
      {"x100", "y100", false},
      {"100x", "100y", true},
      {"route 66a", "route", true},
      {"acme", "route 66a", false},
      {"route 066a", "route 66a", false},
  };
  for (const PairCase& c : cases) {
    EXPECT_EQ(alphanumeric_mismatch_guard(c.a, c.b), c.expected) << c.a << " / " << c.b;
  }
}

// Markers count only as whole tokens or full phrases, so "ghosts", a bare "does not" or "not a" do
// not match, and this check does no case folding.
TEST(HasNegationMarker, WholeTokensAndPhrases) {
  EXPECT_TRUE(has_negation_marker("fake acme"));
  EXPECT_TRUE(has_negation_marker("acme nonexistent"));
  EXPECT_TRUE(has_negation_marker("non existent co"));
  EXPECT_TRUE(has_negation_marker("a not a real company"));
  EXPECT_TRUE(has_negation_marker("it does not exist"));
  EXPECT_TRUE(has_negation_marker("no such"));
  EXPECT_FALSE(has_negation_marker("ghosts"));
  EXPECT_FALSE(has_negation_marker("does not"));
  EXPECT_FALSE(has_negation_marker("not a"));
  EXPECT_FALSE(has_negation_marker("FAKE acme"));  // no fold here
  EXPECT_FALSE(has_negation_marker(""));
}

// The guard folds before looking, and flags only when a carries a marker that b does not also
// carry.
TEST(NegationGuard, Table) {
  const PairCase cases[] = {
      {"Fake ACME", "ACME", true},      {"fake acme", "fake acme inc", false},
      {"acme", "fake acme", false},     {"not a real company", "company", true},
      {"no such thing", "thing", true}, {"ghosts", "x", false},
      {"Does-Not-Exist", "x", true},  // the fold turns the hyphens into spaces
  };
  for (const PairCase& c : cases) {
    EXPECT_EQ(negation_guard(c.a, c.b), c.expected) << c.a << " / " << c.b;
  }
}

}  // namespace
}  // namespace korrimel::core
