// Per-value tests that decide what one text value looks like, and the small word-sequence and
// character tests they share with the alias generators.
//
// The five simple kinds (boolean, numeric, temporal, identifier, location) exclude nothing: one
// value may be both numeric-like and identifier-like. The entity, person and named-thing kinds
// first rule out the simpler kinds in a fixed order, so at most one of them holds for a value and
// never together with a simple kind.
//
// "Trim" removes Unicode White_Space from both ends; "fold" is fold_text with all options on;
// a "letter" is an ASCII letter or a character from U+00AA on with the Alphabetic property.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "profile/value_word_lists.h"

namespace korrimel::catalog {

// Folded values that read as a boolean.
inline constexpr std::array<std::string_view, 10> BOOLEAN_LIKE_VALUES = {
    "0", "1", "f", "n", "t", "y", "no", "yes", "true", "false",
};

// Currency signs a numeric value may begin with, tried in this order.
inline constexpr std::array<std::string_view, 4> CURRENCY_SIGNS = {"$", "\u20AC", "\u00A3",
                                                                   "\u00A5"};

// Beginnings of a web address, in ASCII lower case.
inline constexpr std::array<std::string_view, 4> WEB_ADDRESS_PREFIXES = {
    "http://",
    "https://",
    "www.",
    "ftp://",
};

// Legal forms that the fold splits into one-letter words (B.V. becomes "b v").
inline constexpr std::array<WordPair, 4> SPLIT_LEGAL_FORMS = {{
    {"b", "v"},
    {"n", "v"},
    {"l", "p"},
    {"s", "a"},
}};

struct WordTriple {
  std::string_view first;
  std::string_view second;
  std::string_view third;
};

inline constexpr std::array<WordTriple, 3> SPLIT_LEGAL_FORM_TRIPLES = {{
    {"p", "l", "c"},
    {"l", "t", "d"},
    {"l", "l", "c"},
}};

// The fold is one of BOOLEAN_LIKE_VALUES (so "Y." and "TRUE" count, "n/a" does not).
bool is_boolean_like(std::string_view value);
// A finite decimal number, allowing one pair of enclosing parentheses, a trailing '%', a leading
// currency sign and ',' digit grouping ("$1,234.50", "(12%)").
bool is_numeric_like(std::string_view value);
// A year-month-day date with '-' or '/', or month/day/year, before a 'T' or the first blank.
bool is_temporal_like(std::string_view value);
// An e-mail or web address, a phone-like number, a dotted quad, colon-separated hex groups, a
// UUID or a long token of letters and digits.
bool is_identifier_like(std::string_view value);
// The fold is one of LOCATION_LIKE_TERMS.
bool is_location_like(std::string_view value);
// Two or more folded words with an organization token or a split legal form.
bool is_entity_like(std::string_view value);
// Two to four name words once an honorific and suffixes are set aside.
bool is_person_like(std::string_view value);
// The name of a product, service or other named thing.
bool is_named_thing_like(std::string_view value);

// Letter as these tests define it.
bool is_value_letter(char32_t c);

// Every word has 1 to 3 characters, none of them ASCII; true for no words.
bool all_short_non_ascii_tokens(std::span<const std::string_view> words);
// Every word is a generic category word or a numeric-or-roman token; true for no words.
bool all_generic_or_numeric_tokens(std::span<const std::string_view> words);
// Every word is a generic-or-qualifier word or a numeric-or-roman token; true for no words.
bool all_generic_qualifier_or_numeric_tokens(std::span<const std::string_view> words);
// Some word of at least two bytes is an organization token.
bool any_organization_token(std::span<const std::string_view> words);
bool any_model_word(std::span<const std::string_view> words);
// Two adjacent words form one of PRODUCT_PHRASE_PAIRS, first word first.
bool has_product_phrase_pair(std::span<const std::string_view> words);
// Some character is not an ASCII letter.
bool has_non_ascii_letter(std::string_view text);
bool has_ascii_digit(std::string_view text);
// Some character is a letter.
bool has_alphabetic_char(std::string_view text);
// Words of at least two characters that are no conjunction, generic category word or
// numeric-or-roman token.
std::size_t count_content_tokens(std::span<const std::string_view> words);
std::size_t count_product_nouns(std::span<const std::string_view> words);
std::size_t count_letters(std::string_view text);

}  // namespace korrimel::catalog
