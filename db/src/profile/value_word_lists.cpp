/*
 * Builds a compile-time WordSet from each list in the header and answers every word test with one
 * byte-exact lookup. MODEL_WORDS and PRODUCT_PHRASE_PAIRS get no set here, because the value tests
 * search them directly.
 */
#include "profile/value_word_lists.h"

#include "korrimel/core/unicode.h"
#include "text/word_set.h"

namespace korrimel::catalog {
namespace {

constexpr WordSet HONORIFIC_SET{HONORIFICS};
constexpr WordSet ROMAN_NUMERAL_TOKEN_SET{ROMAN_NUMERAL_TOKENS};
constexpr WordSet CONJUNCTION_WORD_SET{CONJUNCTION_WORDS};
constexpr WordSet ORGANIZATION_TOKEN_SET{ORGANIZATION_TOKENS};
constexpr WordSet BUSINESS_WORD_SET{BUSINESS_WORDS};
constexpr WordSet PRODUCT_NOUN_SET{PRODUCT_NOUNS};
constexpr WordSet COMMON_FIRST_NAME_SET{COMMON_FIRST_NAMES};

}  // namespace

bool is_honorific(std::string_view word) { return HONORIFIC_SET.contains(word); }

// A digit anywhere makes the word numeric before the set is consulted, so "b2" counts; without a
// digit only the ten numerals i to x match, so "xi" does not.
bool is_numeric_or_roman_token(std::string_view word) {
  for (char c : word)
    if (core::is_ascii_digit(c)) return true;
  return ROMAN_NUMERAL_TOKEN_SET.contains(word);
}

bool is_organization_token(std::string_view word) { return ORGANIZATION_TOKEN_SET.contains(word); }
bool is_business_word(std::string_view word) { return BUSINESS_WORD_SET.contains(word); }
bool is_conjunction(std::string_view word) { return CONJUNCTION_WORD_SET.contains(word); }
bool is_product_noun(std::string_view word) { return PRODUCT_NOUN_SET.contains(word); }
bool is_common_first_name(std::string_view word) { return COMMON_FIRST_NAME_SET.contains(word); }

}  // namespace korrimel::catalog
