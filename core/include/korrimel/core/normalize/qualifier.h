// Qualifier words followed by a number ('Type II', 'stage three', 'phase-2', 'tier1'), made
// comparable by writing the number in digits. All functions take folded text: tokens are
// separated by white space and qualifier words match in lower case only.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korrimel::core {

struct QualifierWord {
  std::string_view word;       // matched byte for byte
  std::string_view canonical;  // the singular form
};

inline constexpr std::array<QualifierWord, 17> QUALIFIER_WORDS{{
    {"tier", "tier"},
    {"tiers", "tier"},
    {"type", "type"},
    {"types", "type"},
    {"stage", "stage"},
    {"stages", "stage"},
    {"class", "class"},
    {"classes", "class"},
    {"phase", "phase"},
    {"phases", "phase"},
    {"grade", "grade"},
    {"grades", "grade"},
    {"level", "level"},
    {"levels", "level"},
    {"series", "series"},
    {"version", "version"},
    {"versions", "version"},
}};

// The Roman numerals read as numbers; entry i has the value i + 1. No other form is read.
inline constexpr std::array<std::string_view, 20> ROMAN_NUMERALS{
    "i",  "ii",  "iii",  "iv",  "v",  "vi",  "vii",  "viii",  "ix",  "x",
    "xi", "xii", "xiii", "xiv", "xv", "xvi", "xvii", "xviii", "xix", "xx"};

// The number words read as numbers; entry i has the value i. Compounds are not read.
inline constexpr std::array<std::string_view, 21> NUMBER_WORDS{
    "zero",     "one",     "two",     "three",     "four",     "five",     "six",
    "seven",    "eight",   "nine",    "ten",       "eleven",   "twelve",   "thirteen",
    "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen", "twenty"};

struct QualifierNumberPair {
  std::string qualifier;  // canonical form of the qualifier word
  std::string number;     // decimal digits without leading zeros

  friend bool operator==(const QualifierNumberPair&, const QualifierNumberPair&) = default;
};

// The canonical form when the word is one of QUALIFIER_WORDS ('classes' -> 'class'), else none.
std::optional<std::string_view> canonical_qualifier(std::string_view word);

// The decimal digits that one token spells as ASCII digits, a Roman numeral from i to xx or a
// number word from zero to twenty (ASCII case ignored), else none.
std::optional<std::string> number_token_value(std::string_view token);

// Whether two folded texts have the same words but for numbers that one writes another way
// ('apollo 13' and 'apollo xiii', 'part two' and 'part 2'), at least one of them.
bool differ_only_in_number_forms(std::string_view a, std::string_view b);

// A qualifier word glued to a number ('typeii' -> (type, 2)); the shortest qualifier prefix wins.
std::optional<QualifierNumberPair> split_glued_qualifier_number(std::string_view token);

// The text with every number next to a qualifier written in digits and glued forms split
// ('type ii diabetes' -> 'type 2 diabetes'); none when no token was rewritten.
std::optional<std::string> canonicalize_qualifier_numbers(std::string_view text);

// The (qualifier, number) pairs of the text in token order, duplicates kept.
std::vector<QualifierNumberPair> qualifier_number_pairs(std::string_view text);

}  // namespace korrimel::core
