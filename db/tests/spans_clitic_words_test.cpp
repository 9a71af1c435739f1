#include "spans/clitic_words.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "korrimel/core/normalize/fold.h"
#include "korrimel/core/unicode.h"
#include "text/english_words.h"
#include "text_rules.h"

namespace korrimel::catalog {
namespace {

std::vector<bool> clitics_of(std::string_view text) {
  const std::string folded = core::fold(text);
  return clitic_tokens(text, core::split_white_space(folded));
}

TEST(CliticWords, TheEndingAfterAnApostropheIsAClitic) {
  struct Case {
    std::string_view text;
    std::vector<bool> clitics;
  };
  const Case cases[] = {
      {"which lender financed amy kumar's car?", {false, false, false, false, false, true, false}},
      {"Justin Torres\xE2\x80\x99s car", {false, false, true, false}},
      // A negative contraction leaves its stem as well ('haven', 'won' of "won't").
      {"customers that haven't ordered", {false, false, true, true, false}},
      {"we won\xE2\x80\x99t go", {false, true, true, false}},
      {"THEY AREN'T HERE.", {false, true, true, false}},
      // A 't after no 'n' leaves no stem; typed without its apostrophe, a contraction is a word
      // of the text that may still open a value that writes it, so it is no clitic here.
      {"it's what't says", {false, true, false, true, false}},
      {"we havent paid", {false, false, false}},
      {"they're in O'Brien's office.", {false, true, false, false, false, true, false}},
      {"a list of KUMAR'S orders", {false, false, false, false, true, false}},
      // An apostrophe inside a name, or an ending of its own, is none.
      {"o'bryant enrollment", {false, false, false}},
      {"grade s and t", {false, false, false, false}},
      {"rock 'n' roll", {false, false, false}},
  };
  for (const Case& c : cases) EXPECT_EQ(clitics_of(c.text), c.clitics) << c.text;
}

CatalogCandidate hit(std::string value, std::string matched) {
  CatalogCandidate c;
  c.scored.name = std::move(value);
  c.matched_text = std::move(matched);
  return c;
}

TEST(CliticWords, ACliticNamesOnlyAValueThatHoldsIt) {
  const std::string text = "amy kumar's and macy's stores and kumar s";
  const std::string folded = core::fold(text);
  const std::vector<std::string_view> tokens = core::split_white_space(folded);
  const std::vector<bool> clitics = clitic_tokens(text, tokens);
  std::vector<CatalogCandidate> hits{hit("Sofia Kumar", "kumar s"), hit("Macy's", "macy s"),
                                     hit("Amy Kumar", "amy kumar"), hit("Saks", "s stores")};
  drop_hits_on_clitics(hits, tokens, clitics);
  std::vector<std::string> kept;
  for (const CatalogCandidate& c : hits) kept.push_back(c.value());
  // 'kumar s' also stands written as two words, where it may be a name with an initial.
  EXPECT_EQ(kept, (std::vector<std::string>{"Sofia Kumar", "Macy's", "Amy Kumar"}));
  std::vector<CatalogCandidate> only_possessive{hit("Sofia Kumar", "amy kumar s"),
                                                hit("Sofia Kumar", "kumar s")};
  const std::string possessive = "amy kumar's car";
  const std::string possessive_folded = core::fold(possessive);
  const std::vector<std::string_view> possessive_tokens =
      core::split_white_space(possessive_folded);
  drop_hits_on_clitics(only_possessive, possessive_tokens,
                       clitic_tokens(possessive, possessive_tokens));
  EXPECT_TRUE(only_possessive.empty());
}

// A case of one hit in a text: whether the clitics of the text leave it.
struct KeptCase {
  std::string_view text;
  CatalogCandidate hit;
  bool kept;
};

void expect_kept_as_cases_say(std::span<const KeptCase> cases) {
  for (const KeptCase& c : cases) {
    const std::string folded = core::fold(c.text);
    const std::vector<std::string_view> tokens = core::split_white_space(folded);
    std::vector<CatalogCandidate> hits{c.hit};
    drop_hits_on_clitics(hits, tokens, clitic_tokens(c.text, tokens));
    EXPECT_EQ(hits.size(), c.kept ? 1u : 0u) << c.text << " / " << c.hit.value();
  }
}

TEST(CliticWords, TheLetterAContractionLeavesIsNoWordOfAValue) {
  const KeptCase cases[] = {
      // The letter alone as a word of the value, an initial or a degree, is not what was written.
      {"I'm a little confused", hit("M.A.", "m a"), false},
      {"I\xE2\x80\x99m a little confused", hit("M.A.", "m a"), false},
      {"we'd rather wait", hit("Block D", "d"), false},
      {"you'll love it", hit("LL Bean", "ll"), false},
      {"they've gone home", hit("VE Day", "ve"), false},
      {"they're back", hit("RE Systems", "re"), false},
      // The value writes the ending after an apostrophe, with either apostrophe, in any case.
      {"coupons at macy's", hit("Macy's", "macy s"), true},
      {"coupons at MACY'S", hit("Macy\xE2\x80\x99s", "macy s"), true},
      {"dinner at O'Malley's Pub", hit("O'Malley's Pub", "o malley s pub"), true},
      // Written as a word of its own, the letter is a word.
      {"staff with an M A degree", hit("M.A.", "m a"), true},
  };
  expect_kept_as_cases_say(cases);
}

// "they aren't here" names no first name 'Aren', nor "we haven't paid" the town 'Haven': the stem
// of a negative contraction is a piece of a verb, not a word of a name, with an apostrophe or typed
// without one. A value that writes the contraction itself is still named by it.
TEST(CliticWords, TheStemOfANegativeContractionIsNoWordOfAValue) {
  const KeptCase cases[] = {
      {"they aren't here", hit("Aren", "aren"), false},
      {"we shan\xE2\x80\x99t go", hit("Shan", "shan"), false},
      {"it ain't so", hit("Ain", "ain"), false},
      {"We haven't paid the Pellby invoice", hit("Haven", "haven"), false},
      {"I won't call", hit("Won", "won"), false},
      {"the ain't clause", hit("Ain T", "ain t"), false},
      // Typed without its apostrophe, by no value that writes it.
      {"we havent paid", hit("Haven", "havent"), false},
      {"they arent here", hit("Aren", "arent"), false},
      // The same word elsewhere in the text, as a name, still names it.
      {"Haven hasn't paid", hit("Haven", "haven"), true},
      {"we haven't been to Haven", hit("Haven", "haven"), true},
      // The value writes the contraction, with either apostrophe or none.
      {"play ain't quite tuesday", hit("Ain't Quite Tuesday", "ain t quite tuesday"), true},
      {"play ain't quite tuesday", hit("Ain\xE2\x80\x99t Quite Tuesday", "ain t quite tuesday"),
       true},
      {"dont wait up", hit("Don't Wait Up", "dont wait up"), true},
      {"dont wait up", hit("Dont Wait Up", "dont wait up"), true},
      // Another contraction, or the stem as a word of its own, is not the one the text writes.
      {"it ain't so", hit("Isn't She Grand", "ain"), false},
      {"it ain't so", hit("Ain Valley", "ain"), false},
      // A text of the typed word alone is taken as it stands.
      {"havent", hit("Haven", "havent"), true},
  };
  expect_kept_as_cases_say(cases);
}

// The contractions typed without an apostrophe that the rule reads are no English words of their
// own: "cant" and "wont" are, and are left to be read as words.
TEST(CliticWords, TheUnmarkedContractionsAreNoEnglishWords) {
  for (const std::string_view word : UNMARKED_NEGATIVE_CONTRACTIONS)
    EXPECT_FALSE(is_english_word(word)) << word;
  EXPECT_TRUE(is_english_word("cant"));
  EXPECT_TRUE(is_english_word("wont"));
}

}  // namespace
}  // namespace korrimel::catalog
