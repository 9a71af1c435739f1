// Release and version labels at the end of a name ('v2.1', '(v3)', 'Release 4', '2nd Edition',
// 'Version III') and the trims that clean the name left once such a label is cut off. All of
// them read the characters as written; none folds its input.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace korrimel::catalog {

// The roman numerals one to ten that a version number may be.
inline constexpr std::array<std::string_view, 10> VERSION_ROMAN_NUMERALS = {
    "i", "ii", "iii", "iv", "v", "vi", "vii", "viii", "ix", "x",
};

// Ordinal endings of a version number ('1st', '22nd'); not matched against the number.
inline constexpr std::array<std::string_view, 4> ORDINAL_SUFFIXES = {"st", "nd", "rd", "th"};

// One of ( ) , . : ; [ ] { }
bool is_bracket_punctuation_char(char32_t c);
// One of space ( , - / : ; [ { |   (opening brackets only; the space is the only white space)
bool is_alias_delimiter_char(char32_t c);

// The text without bracket punctuation at either end, as a view into `text`. Each side stops at
// the first other character, white space included: '( v2 )' gives ' v2 '.
std::string_view trim_bracket_punctuation(std::string_view text);

// The text without alias delimiters at either end and then without white space at either end;
// none when nothing is left. A delimiter behind other white space stays ("\t-" gives "-").
std::optional<std::string> trim_delimiters(std::string_view text);

// A "v" label: 'v2', 'V10', 'v1.2.3', '(v2)'; a 'v' or 'V', an ASCII digit, then ASCII digits
// and '.', '-', '_' only, once bracket punctuation is trimmed.
bool is_version_token(std::string_view text);

// A version token, up to four groups of up to four ASCII digits separated by '.', '-' or '_'
// ('2024', '1.2.3.4', '2020-21'), an ordinal ('2nd', '3RD') or a roman numeral one to ten.
bool is_version_number(std::string_view text);

}  // namespace korrimel::catalog
