// Shape tests that read the letter case of a value as written, before any fold: is it written
// like a personal name, or like the title of a product or service.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "korrimel/core/unicode.h"

namespace korrimel::catalog {

// Folded small words that a title-case phrase may hold in any letter case.
inline constexpr std::array<std::string_view, 7> TITLE_CASE_CONNECTORS = {
    "of", "on", "and", "for", "the", "with", "without",
};

// Two to four capitalised name words once a leading honorific and trailing suffixes are set
// aside ("Dr. Xyla Quorn Jr.", "Quorn, Xyla"); short words of caseless scripts pass as well.
// A capital inside a name word fails it ("McVarn", "O'Varn", "Tal-Ven").
bool has_person_name_shape(std::string_view text);

// Two to six words that each pass is_title_case_word ("Widget Pro 2", "Report of the Year").
bool is_title_case_phrase(std::string_view text);

// Capitalised, all capitals, a number or a connector; hyphen and slash pieces are judged one by
// one ("Rock-and-Roll").
bool is_title_case_word(std::string_view word);

// The next whitespace word stripped of ',' and '.' at both ends; words that strip to nothing are
// skipped.
std::optional<std::string_view> next_name_word(core::WhiteSpaceWords& words);

// The next whitespace word stripped of ',', '.', ':' and ';' at both ends; words that strip to
// nothing are skipped.
std::optional<std::string_view> next_stripped_word(core::WhiteSpaceWords& words);

// The number of characters with the Unicode Uppercase property.
std::size_t count_uppercase_chars(std::string_view text);

}  // namespace korrimel::catalog
