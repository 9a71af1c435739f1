// Run-together and spelled-out forms of names that the fold would split at punctuation:
// "Baker's" -> 'bakers', 'Saint-Denis' -> 'saintdenis', 'R&D' -> 'r and d', and the collapse of
// spelled-out leading initials 'j k l corp' -> 'jkl corp'.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace korrimel::core {

// Characters that joined_apostrophe_variant removes between two alphanumerics.
inline constexpr std::array<char32_t, 5> JOINED_APOSTROPHE_CHARS{U'\u0027', U'\u0060', U'\u02BC',
                                                                 U'\u2018', U'\u2019'};

// Characters that joined_punctuation_variant removes between two alphanumerics.
inline constexpr std::array<char32_t, 15> JOINED_PUNCTUATION_CHARS{
    U'\u0027', U'\u0060', U'\u02BC', U'\u2018', U'\u2019', U'\u0026', U'\u002D', U'\u002E',
    U'\u002F', U'\u2010', U'\u2011', U'\u2012', U'\u2013', U'\u2014', U'\u2212'};

// The fold of the text with every apostrophe that stands between two alphanumeric characters
// removed; none when no apostrophe was removed or the fold is empty.
std::optional<std::string> joined_apostrophe_variant(std::string_view text);

// The same for JOINED_PUNCTUATION_CHARS; also none when the text's fold has a code key, since
// code-like texts are matched through their keys instead.
std::optional<std::string> joined_punctuation_variant(std::string_view text);

// joined_punctuation_variant for a caller that holds `folded`, the fold of `text`, already.
std::optional<std::string> joined_punctuation_variant_given_fold(std::string_view text,
                                                                 std::string_view folded);

// The fold of the text with every '&' written as ' and '; none without an '&'.
std::optional<std::string> ampersand_variant(std::string_view text);

// Two to four leading one-letter ASCII words joined into one, the other words kept
// ('j k l corp' -> 'jkl corp'); none for fewer than three words, fewer than two such letters, or
// a text made of such letters only. Case and characters are kept; callers pass folded text.
std::optional<std::string> collapse_leading_letters(std::string_view text);

}  // namespace korrimel::core
