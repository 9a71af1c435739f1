#include "korrimel/catalog/profile/value_word_lists.h"

#include "korrimel/catalog/profile/word_set.h"
#include "korrimel/core/unicode.h"

namespace korrimel::catalog {
namespace {

constexpr WordSet kHonorifics{HONORIFICS};
constexpr WordSet kRomanNumeralTokens{ROMAN_NUMERAL_TOKENS};
constexpr WordSet kConjunctionWords{CONJUNCTION_WORDS};
constexpr WordSet kOrganizationTokens{ORGANIZATION_TOKENS};
constexpr WordSet kBusinessWords{BUSINESS_WORDS};
constexpr WordSet kProductNouns{PRODUCT_NOUNS};
constexpr WordSet kCommonFirstNames{COMMON_FIRST_NAMES};

}  // namespace

bool is_honorific(std::string_view word) { return kHonorifics.contains(word); }

bool is_numeric_or_roman_token(std::string_view word) {
  for (char c : word)
    if (core::is_ascii_digit(c)) return true;
  return kRomanNumeralTokens.contains(word);
}

bool is_organization_token(std::string_view word) { return kOrganizationTokens.contains(word); }
bool is_business_word(std::string_view word) { return kBusinessWords.contains(word); }
bool is_conjunction(std::string_view word) { return kConjunctionWords.contains(word); }
bool is_product_noun(std::string_view word) { return kProductNouns.contains(word); }
bool is_common_first_name(std::string_view word) { return kCommonFirstNames.contains(word); }

}  // namespace korrimel::catalog
