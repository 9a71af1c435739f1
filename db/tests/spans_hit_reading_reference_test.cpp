#include "spans/hit_reading.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "korrimel/core/normalize/fold.h"
#include "korrimel/core/unicode.h"
#include "resolve/agreement.h"
#include "span_hits_fixture.h"

namespace korrimel::catalog {
namespace {

using namespace testing;

// The word-for-word check step by step: both texts split into lists of words, then compared
// pair by pair. The library walks both texts in step without lists and must agree.
bool word_for_word_by_lists(const CatalogCandidate& hit) {
  const std::vector<std::string_view> matched = article_free_tokens(hit.matched_text);
  const std::string named = matched_name(hit);
  const std::string value = core::fold(hit.value());
  const std::size_t first_end = value.find(' ');
  // An alias opening with the initial of the value's longer first word keeps that letter, even
  // where it reads like an article.
  const bool initial = hit.scored.matched_alias && named.size() >= 3 && named[1] == ' ' &&
                       first_end != std::string::npos && first_end > 1 &&
                       value.front() == named.front();
  const std::vector<std::string_view> words =
      initial ? core::split_white_space(named) : article_free_tokens(named);
  return !matched.empty() && std::ranges::equal(matched, words, same_word_typos_aside);
}

// Hits whose texts hold the edges of word splitting: nothing, only articles, runs of spaces, spaces
// at the ends, white space beyond ASCII, letters beyond ASCII, initials and long texts.
std::vector<CatalogCandidate> edge_hits() {
  const std::string nbsp = "\u00a0";        // a no-break space
  const std::string wide_space = "\u3000";  // an ideographic space
  return {
      hit("Tarn Vale", ""),
      hit("", "tarn vale"),
      hit("", ""),
      hit("The", "the"),
      hit("The Vale", "the"),
      hit("Tarn Vale", "the a an"),
      hit("The A", "the an"),
      hit("Tarn Vale", "tarn  vale"),
      hit("Tarn  Vale", "tarn vale"),
      hit("Tarn Vale", " tarn vale "),
      hit("Tarn Vale", "\ttarn\tvale\n"),
      hit("Tarn Vale", "tarn" + nbsp + "vale"),
      hit("Tarn Vale", "tarn" + wide_space + "vale"),
      hit("Tarn Vale", "tarn"),
      hit("Tarn", "tarn vale"),
      hit("Tarn Vale", "tarm vale"),
      hit("Tarn Vale", "vale tarn"),
      hit("Tarn Vale 12", "tarn vale 13"),
      hit("Zürich Öst", "zürich öst"),
      hit("Zürich Öst", "zurich ost"),
      hit("São Brel", "sao  brel "),
      hit("Ånnika Holm", "å holm", "Å Holm"),
      hit("Ann Holm", "a holm", "A Holm"),
      hit("Ann Holm", "holm", "A Holm"),
      hit("Ann Holm", "a holm", "A  Holm"),
      hit("A Holm", "a holm", "A Holm"),
      hit("Ann Holm", "the holm", "The Holm"),
      hit("Ann Holm", "a", "A"),
      hit("Ann Holm", "a ", "A "),
      hit("Ann Holm", "an holm", "An Holm"),
      hit("Big Blue Works", "big blue", "Big Blue"),
      hit("Big Blue Works", "the big the blue", "Big Blue"),
      hit("Orvel Kest Marn Dovi Pell Ruke Sant Tolm Ulve Vark Wend Yarr Zest Bran Crow Dale Elk",
          "orvel kest marn dovi pell ruke sant tolm ulve vark wend yarr zest bran crow dale elk"),
      hit("Orvel Kest Marn Dovi Pell Ruke Sant Tolm Ulve Vark Wend Yarr Zest Bran Crow Dale Elk",
          "orvel kest marn dovi pell ruke sant tolm ulve vark wend yarr zest bran crow dale"),
  };
}

TEST(HitReading, WordForWordInStepAgreesWithReadingWordLists) {
  for (const CatalogCandidate& h : edge_hits()) {
    const std::string shown = h.value() + " @" + h.matched_text;
    EXPECT_EQ(matches_word_for_word(h), word_for_word_by_lists(h)) << shown;
    EXPECT_EQ(matches_word_for_word(h, FoldedNames(h)), word_for_word_by_lists(h)) << shown;
    EXPECT_EQ(names_word_for_word(h), names_exactly(h) || word_for_word_by_lists(h)) << shown;
  }
}

// A reading folds the value and alias once: every figure it keeps is the one the hit alone gives.
TEST(HitReading, AReadingHoldsWhatEachRuleReadsOfTheHitAlone) {
  const std::vector<CatalogCandidate> hits = edge_hits();
  const std::vector<std::string_view> tokens = {"tarn", "vale", "holm"};
  const std::vector<HitReading> readings = read_hits(hits, tokens);
  ASSERT_EQ(readings.size(), hits.size());
  for (std::size_t i = 0; i < hits.size(); ++i) {
    const CatalogCandidate& h = hits[i];
    const HitReading& r = readings[i];
    const std::string shown = h.value() + " @" + h.matched_text;
    EXPECT_EQ(r.value, core::fold(h.value())) << shown;
    EXPECT_EQ(r.name, matched_name(h)) << shown;
    EXPECT_EQ(r.value_words, article_free_tokens(r.value)) << shown;
    EXPECT_EQ(r.name_words, article_free_tokens(r.name)) << shown;
    EXPECT_EQ(r.exact, names_exactly(h)) << shown;
    EXPECT_EQ(r.plural, names_in_the_plural(h)) << shown;
    EXPECT_EQ(r.word_for_word, names_word_for_word(h)) << shown;
  }
}

}  // namespace
}  // namespace korrimel::catalog
