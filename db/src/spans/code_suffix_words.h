// The word tables of code-suffix spans: words that say a bare number in a text is a code, and
// the words that never count as context around it. Entries are folded words, compared byte for
// byte with folded words.
#pragma once

#include <array>
#include <string_view>

#include "text/word_set.h"

namespace korrimel::catalog {

// Words that name a kind of stock or account code ("sku 12345").
inline constexpr std::array<std::string_view, 5> TICKER_WORDS = {
    "sku", "skus", "acct", "ticker", "tickers",
};

// Words that say the next or previous number is an identifier ("order number 12345").
inline constexpr std::array<std::string_view, 10> CODE_WORDS = {
    "id", "ids", "no", "num", "code", "codes", "number", "numbers", "identifier", "identifiers",
};

// Request words that say nothing about which field a number belongs to.
inline constexpr std::array<std::string_view, 19> CODE_CONTEXT_STOPWORDS = {
    "a",   "an",  "by",   "in",   "me",   "of",   "on",   "to",   "all",   "for",
    "get", "the", "find", "from", "give", "list", "show", "with", "where",
};

inline constexpr WordSet TICKER_WORD_SET{TICKER_WORDS};
inline constexpr WordSet CODE_WORD_SET{CODE_WORDS};
inline constexpr WordSet CODE_CONTEXT_STOPWORD_SET{CODE_CONTEXT_STOPWORDS};

inline bool is_ticker_word(std::string_view word) { return TICKER_WORD_SET.contains(word); }
inline bool is_code_word(std::string_view word) { return CODE_WORD_SET.contains(word); }

}  // namespace korrimel::catalog
