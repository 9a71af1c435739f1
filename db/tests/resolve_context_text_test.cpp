// What a context text is summed up into once per call answers as reading the text word by word
// would: the places of a run, the fuzzy word similarity of a value, the words in capitals.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "korrimel/core/normalize/fold.h"
#include "korrimel/core/similarity/damerau_levenshtein.h"
#include "korrimel/core/unicode.h"
#include "resolve/agreement.h"
#include "resolve/context_text.h"
#include "resolve/query_words.h"
#include "resolve/ranking_weights.h"
#include "resolve/word_tally.h"

namespace korrimel::catalog {
namespace {

// Texts of `n` words drawn from a small vocabulary, so that runs and near words repeat.
std::string random_text(std::mt19937& random, std::size_t n,
                        const std::vector<std::string_view>& vocabulary) {
  std::string text;
  for (std::size_t i = 0; i < n; ++i) {
    if (i > 0) text += ' ';
    text += vocabulary[random() % vocabulary.size()];
  }
  return text;
}

const std::vector<std::string_view> VOCABULARY = {
    "the", "a",    "of",    "river",  "parkk", "park",     "Park",    "rivers",
    "QRE", "acme", "acmee", "corp",   "2020",  "b12",      "Zürich",  "zurich",
    "in",  "on",   "MIT",   "Q.R.E.", "x",     "hardware", "hardwre", "not"};

TEST(ContextText, PlacesOfARunAreThoseOfAWordByWordScan) {
  struct Case {
    std::string_view text;
    std::vector<std::string_view> run;
    std::vector<std::size_t> places;
  };
  const std::vector<Case> cases = {
      {"a a a", {"a", "a"}, {0, 1}},  // overlapping places
      {"the river park by the river", {"the", "river"}, {0, 4}},
      {"the river park by the river", {"river", "park"}, {1}},
      {"river park", {"river", "park", "now"}, {}},  // longer than the text
      {"river park", {}, {}},
      {"rare the the the rare", {"the", "rare"}, {3}},  // the rarer word anchors the run
      {"", {"a"}, {}},
  };
  for (const Case& c : cases) {
    const ContextText text(c.text);
    EXPECT_EQ(text.places(c.run), c.places) << c.text;
    EXPECT_EQ(places_of(text.words, c.run), c.places) << c.text;
  }
  std::mt19937 random(50);
  for (int round = 0; round < 40; ++round) {
    const std::string raw = random_text(random, 5 + random() % 200, VOCABULARY);
    const ContextText text(raw);
    for (std::size_t length = 1; length <= 4; ++length)
      for (std::size_t start = 0; start + length <= text.words.size(); start += 3) {
        const std::span<const std::string_view> run(text.words.data() + start, length);
        ASSERT_EQ(text.places(run), places_of(text.words, run)) << raw;
      }
    const std::vector<std::string_view> absent = {"river", "nowhere"};
    EXPECT_EQ(text.places(absent), places_of(text.words, absent));
  }
}

TEST(WordTally, CountsWordsAndLengths) {
  const std::vector<std::string_view> words = {
      "park", "a", "park", "zürich",
      std::string_view("xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx")};
  const WordTally tally(words);
  EXPECT_EQ(tally.size(), 5U);
  EXPECT_EQ(tally.count("park"), 2U);
  EXPECT_EQ(tally.count("zürich"), 1U);  // six characters, seven bytes
  EXPECT_EQ(tally.count("river"), 0U);
  const std::span<const std::size_t> lengths = tally.by_length();
  ASSERT_EQ(lengths.size(), WordTally::LONG_WORD + 1);
  EXPECT_EQ(lengths[1], 1U);
  EXPECT_EQ(lengths[4], 2U);
  EXPECT_EQ(lengths[6], 1U);
  EXPECT_EQ(lengths[WordTally::LONG_WORD], 1U);  // 72 characters
}

// The tally only rules values out; every value it does not rule out is compared word by word,
// so the answer is the same, zero or not, on short texts and long ones.
TEST(WordTally, FuzzyWordSimilarityAnswersAsTheWordByWordComparison) {
  const std::vector<std::string_view> values = {
      "River Park",
      "Acme Corp",
      "Acme Hardware",
      "Zürich Park",
      "The River",
      "QRE MIT",
      "a b",
      "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx park"};
  const auto same = [&](std::string_view raw) {
    const std::string folded = core::fold(raw);
    const std::vector<std::string_view> words = article_free_tokens(folded);
    const WordTally tally(words);
    for (std::string_view value : values)
      ASSERT_EQ(fuzzy_word_similarity(words, tally, value), fuzzy_word_similarity(words, value))
          << raw << " / " << value;
  };
  // Texts whose average reaches the least one: a value's words written again and again, with a
  // near word among them.
  std::string repeated;
  for (int i = 0; i < 300; ++i) repeated += i % 7 == 0 ? "river parkk " : "river park ";
  // Just over the least average (3.8 of 5 words), a fifth of the words near no value word.
  std::string edge;
  for (int i = 0; i < 100; ++i) edge += "river river river parkk qqqqq ";
  for (std::string_view raw : {std::string_view("river parkk"), std::string_view("acme hardwre"),
                               std::string_view("zurich parkk"), std::string_view(repeated),
                               std::string_view(edge), std::string_view("a b a b")})
    same(raw);
  EXPECT_GT(fuzzy_word_similarity(std::string_view(repeated), "River Park"), 0.0);
  EXPECT_GT(fuzzy_word_similarity(std::string_view(edge), "River Park"), 0.0);
  std::mt19937 random(51);
  for (int round = 0; round < 60; ++round)
    same(random_text(random, 2 + random() % 400, VOCABULARY));
  // Words of three letters or more alone, near the values' words in length: the lengths bound
  // nothing and the near words decide.
  const std::vector<std::string_view> long_words = {
      "river", "rivers", "parkk", "park", "acme", "acmee", "corp", "hardware", "hardwre", "zurich"};
  for (int round = 0; round < 60; ++round)
    same(random_text(random, 2 + random() % 400, long_words));
  // A value of many words, and texts written mostly in its words, mistyped or not: no bound rules
  // it out, and each distinct word is compared with it once.
  const std::string_view long_value =
      "Springfield Regional Academy for Science Technology Engineering and Mathematics and the "
      "Allied Arts of Design Music and Performance under the Charter of the State Board";
  const std::vector<std::string_view> its_words = {
      "springfield", "regional", "academy", "science", "technology", "technolgy", "engineering",
      "and",         "the",      "arts",    "design",  "musik",      "board",     "of"};
  int similar = 0;
  for (int round = 0; round < 40; ++round) {
    const std::string raw = random_text(random, 2 + random() % 600, its_words);
    const std::string folded = core::fold(raw);
    const std::vector<std::string_view> words = article_free_tokens(folded);
    const WordTally tally(words);
    const double similarity = fuzzy_word_similarity(words, tally, long_value);
    ASSERT_EQ(similarity, fuzzy_word_similarity(words, long_value)) << raw;
    similar += similarity > 0.0;
  }
  EXPECT_GT(similar, 20);
}

// A search asks one tally about the same values span after span; a long value's answer, ruled
// out by the bounds or compared word by word, is remembered, and must read back as the word-by-word
// comparison gives it at every asking, short values beside it. The long values share their first
// words and differ in their last ones, and the texts lean on those last words more or less, so
// that each answer differs with the value and with the text.
TEST(WordTally, AskedAgainTheSameValuesAnswerAsTheWordByWordComparison) {
  const std::string shared = "harbor mill of the old north quay harbor mill of the old north quay";
  const std::vector<std::string_view> ends = {"lantern", "lanterns", "copper", "vessel", "quay"};
  std::vector<std::string> values = {"Harbor Mill", "Old Mill", "the mill"};
  for (std::string_view end : ends) values.push_back(shared + " " + std::string(end));
  for (std::string_view end : ends) values.push_back(std::string(end) + " " + shared);
  // A long value of words no text writes: the bounds rule it out.
  std::mt19937 random(77);
  values.push_back(random_text(random, 30, {"quarry", "bellows", "anvil", "ferry"}));
  const std::vector<std::string_view> shared_words = {"harbor", "mill", "milll", "old",
                                                      "north",  "quay", "of",    "the"};
  std::vector<double> long_answers;
  for (int round = 0; round < 40; ++round) {
    std::vector<std::string_view> words_of_text = shared_words;
    const std::size_t leaning = random() % 4;
    for (std::size_t i = 0; i < leaning; ++i)
      words_of_text.insert(words_of_text.end(), {"lantern", "copper", "vessel"});
    const std::string raw = random_text(random, 2 + random() % 300, words_of_text);
    const std::string folded = core::fold(raw);
    const std::vector<std::string_view> words = article_free_tokens(folded);
    const WordTally tally(words);
    for (int asked = 0; asked < 60; ++asked) {
      const std::string& value = values[random() % values.size()];
      const double similarity = fuzzy_word_similarity(words, tally, value);
      ASSERT_EQ(similarity, fuzzy_word_similarity(words, value)) << raw << " / " << value;
      if (value.size() > shared.size()) long_answers.push_back(similarity);
    }
  }
  // The texts reach the long values unevenly: a remembered answer read for the wrong value or text
  // would show.
  std::ranges::sort(long_answers);
  EXPECT_GT(std::unique(long_answers.begin(), long_answers.end()) - long_answers.begin(), 10);
}

// The similarity as its definition reads: every word of the text measured against every word of
// the value, the best of each averaged. Whatever pairs the comparison leaves unmeasured must not
// change it.
double similarity_measuring_every_pair(std::span<const std::string_view> words,
                                       std::string_view value) {
  const std::string value_folded = core::fold(value);
  const std::vector<std::string_view> value_words = article_free_tokens(value_folded);
  if (words.size() < 2 || value_words.size() < 2) return 0.0;
  const MatchScoreWeights& w = MATCH_SCORE_WEIGHTS;
  double sum = 0.0;
  bool exact = false, near = false;
  for (const std::string_view word : words) {
    double best = 0.0;
    for (const std::string_view other : value_words) {
      const std::size_t a = core::scalar_count(word), b = core::scalar_count(other);
      const double similarity =
          word == other ? 1.0
          : a < 3 || b < 3
              ? 0.0
              : 1.0 - static_cast<double>(core::damerau_levenshtein_distance(word, other)) /
                          static_cast<double>(std::max(a, b));
      best = std::max(best, similarity);
    }
    exact = exact || best >= w.fuzzy_exact_word;
    near = near || (best < w.fuzzy_exact_word && best >= w.fuzzy_near_word);
    sum += best;
  }
  const double average = sum / static_cast<double>(words.size());
  return exact && near && average >= w.fuzzy_least_average ? w.fuzzy_scale * average : 0.0;
}

// Words of every length against values of many words, some repeated, of lengths near and far
// from theirs, short words among them: both comparisons answer as measuring every pair would.
TEST(WordTally, FuzzyWordSimilarityAnswersAsMeasuringEveryPair) {
  const std::vector<std::string_view> vocabulary = {
      "ox",      "oxen",   "harbor",  "harbour",  "harbors", "lantern", "lanterns",
      "lantren", "quay",   "quays",   "wharf",    "wharves", "mill",    "millstone",
      "stone",   "stones", "norwich", "norwhich", "zürich",  "zurich",  "of",
      "and",     "a",      "east",    "eastern",  "west",    "westerly"};
  std::mt19937 random(52);
  int similar = 0;
  for (int round = 0; round < 300; ++round) {
    const std::string value = random_text(random, 2 + random() % 30, vocabulary);
    const std::string raw = random_text(random, 2 + random() % 8, vocabulary);
    const std::string folded = core::fold(raw);
    const std::vector<std::string_view> words = article_free_tokens(folded);
    const WordTally tally(words);
    const double expected = similarity_measuring_every_pair(words, value);
    ASSERT_EQ(fuzzy_word_similarity(words, value), expected) << raw << " / " << value;
    ASSERT_EQ(fuzzy_word_similarity(words, tally, value), expected) << raw << " / " << value;
    similar += expected > 0.0;
  }
  EXPECT_GT(similar, 10);
}

TEST(WordTally, ATextIsComparedWithAValueOnce) {
  std::string raw;
  for (int i = 0; i < 200; ++i) raw += i % 7 == 0 ? "river parkk " : "river park ";
  const std::string folded = core::fold(raw);
  const std::vector<std::string_view> words = article_free_tokens(folded);
  const WordTally tally(words);
  EXPECT_FALSE(tally.remembered_similarity("River Park"));
  const double similarity = fuzzy_word_similarity(words, tally, "River Park");
  ASSERT_GT(similarity, 0.0);
  EXPECT_EQ(tally.remembered_similarity("River Park"), similarity);
  // What is remembered is answered: the words are not read again for the value.
  const WordTally primed(words);
  primed.remember_similarity("River Park", 0.25);
  EXPECT_EQ(fuzzy_word_similarity(words, primed, "River Park"), 0.25);
  // A value the bounds rule out is answered from them, and nothing is kept for it.
  EXPECT_EQ(fuzzy_word_similarity(words, tally, "Acme Hardware"), 0.0);
  EXPECT_FALSE(tally.remembered_similarity("Acme Hardware"));
}

TEST(WordTally, CountNearCountsEachKeyOnceWithTheFirstTest) {
  const std::vector<std::string_view> words = {"park", "parks", "park", "river", "a"};
  const WordTally tally(words);
  const auto starts_alike = [](std::string_view word, std::string_view key) {
    return word.substr(0, 3) == key.substr(0, 3);
  };
  EXPECT_EQ(tally.count_near("parkk", starts_alike), 3U);
  EXPECT_EQ(tally.count_near("riv", starts_alike), 1U);
  EXPECT_EQ(tally.count_near("zzz", starts_alike), 0U);
  // The count of a key is kept: a later test is not run for it.
  EXPECT_EQ(tally.count_near("parkk", [](std::string_view, std::string_view) { return false; }),
            3U);
}

TEST(QueryWords, UpperCaseTokensAreTheKeysHasUpperCaseTokenFinds) {
  const std::vector<std::string_view> keys = {"qre", "q r e", "mit", "park", "abcdefghi", "b12"};
  std::mt19937 random(52);
  std::vector<std::string> texts = {"buy QRE now", "Q.R.E.", "qre", "ABCDEFGHI", "B12 MIT"};
  for (int round = 0; round < 30; ++round)
    texts.push_back(random_text(random, 1 + random() % 30, VOCABULARY));
  for (const std::string& text : texts) {
    const std::vector<std::string> found = upper_case_tokens(text);
    for (std::string_view key : keys)
      EXPECT_EQ(std::ranges::binary_search(found, key), has_upper_case_token(text, key))
          << text << " / " << key;
  }
}

}  // namespace
}  // namespace korrimel::catalog
