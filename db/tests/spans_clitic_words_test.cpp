#include "spans/clitic_words.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "korrimel/core/normalize/fold.h"
#include "korrimel/core/unicode.h"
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
      {"customers that haven't ordered", {false, false, false, true, false}},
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

TEST(CliticWords, TheLetterAContractionLeavesIsNoWordOfAValue) {
  struct Case {
    std::string_view text;
    CatalogCandidate hit;
    bool kept;
  };
  const Case cases[] = {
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
  for (const Case& c : cases) {
    const std::string folded = core::fold(c.text);
    const std::vector<std::string_view> tokens = core::split_white_space(folded);
    std::vector<CatalogCandidate> hits{c.hit};
    drop_hits_on_clitics(hits, tokens, clitic_tokens(c.text, tokens));
    EXPECT_EQ(hits.size(), c.kept ? 1u : 0u) << c.text;
  }
}

}  // namespace
}  // namespace korrimel::catalog
