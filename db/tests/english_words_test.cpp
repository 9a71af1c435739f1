#include "text/english_words.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace korrimel::catalog {
namespace {

TEST(EnglishWords, TheTableIsSortedAsItsLookupNeeds) {
  std::size_t count = 0;
  for (std::size_t n = 0; n < ENGLISH_WORDS_BY_LENGTH.size(); ++n) {
    const std::string_view words = ENGLISH_WORDS_BY_LENGTH[n];
    if (n == 0) {
      EXPECT_TRUE(words.empty());
      continue;
    }
    ASSERT_EQ(words.size() % n, 0u) << n;
    EXPECT_TRUE(std::ranges::all_of(words, [](char c) { return c >= 'a' && c <= 'z'; })) << n;
    for (std::size_t at = n; at < words.size(); at += n)
      ASSERT_LT(words.substr(at - n, n), words.substr(at, n)) << n;
    // Every word is found where the lookup searches.
    for (std::size_t at = 0; at < words.size(); at += n)
      ASSERT_TRUE(is_english_word(words.substr(at, n))) << words.substr(at, n);
    count += words.size() / n;
  }
  EXPECT_EQ(count, ENGLISH_WORD_COUNT);
}

TEST(EnglishWords, OrdinaryWordsNotNames) {
  for (std::string_view word : {"data", "sales", "number", "belong", "count", "show", "live",
                                "delta", "list", "top", "airports", "comedies", "the", "of"})
    EXPECT_TRUE(is_english_word(word)) << word;
  // Names, which the source writes with a capital, misspellings, folded text only.
  for (std::string_view word : {"datia", "salem", "sumber", "helong", "london", "heathrow", "paris",
                                "june", "boston", "a", "", "Data", "data science", "xyzzy"})
    EXPECT_FALSE(is_english_word(word)) << word;
}

TEST(EnglishWords, ClippedFormsAreOrdinaryWords) {
  // Words cut short and abbreviations written in running text, which the published list lacks.
  for (std::string_view word : {"rehab", "ops", "admin", "app", "apps", "tech", "specs", "demo",
                                "stats", "reps", "docs", "promo", "asap", "fyi"})
    EXPECT_TRUE(is_english_word(word)) << word;
  // Not a name that shortens to one ('max'), a unit, or a code a catalog names in small letters.
  for (std::string_view word : {"max", "hrs", "hr", "ceo", "pdf", "intl", "Admin"})
    EXPECT_FALSE(is_english_word(word)) << word;
}

TEST(EnglishWords, TheClippedTableHoldsOnlyWhatTheListLacks) {
  for (std::string_view word : CLIPPED_WORDS) {
    EXPECT_TRUE(word.size() >= 2 &&
                std::ranges::all_of(word, [](char c) { return c >= 'a' && c <= 'z'; }))
        << word;
    EXPECT_FALSE(is_listed_english_word(word)) << word;
  }
}

}  // namespace
}  // namespace korrimel::catalog
