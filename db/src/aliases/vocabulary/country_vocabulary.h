// Lookups in the built-in country tables. Each folds the given text (fold_text, all options) and
// compares the whole fold with the table's keys: no prefix, substring or fuzzy matching, and a
// text that folds to no key yields nothing. Views point into the static tables and stay valid for
// the life of the program. All functions are pure and may be called from any thread.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace korrimel::catalog {

// The other names of the country the text names, in table order; empty when it names none.
std::span<const std::string_view> country_exonyms(std::string_view text);
// A one-element list with the country's demonym, or an empty list.
std::vector<std::string> country_demonyms(std::string_view text);

// The same lookups for a text that is already folded, so that callers holding the fold do not
// fold it again.
std::span<const std::string_view> country_exonyms_of_folded(std::string_view folded);
std::optional<std::string_view> country_demonym_of_folded(std::string_view folded);

// The English country name of a folded code; only folds of two or three characters are codes.
std::optional<std::string_view> country_code_name(std::string_view folded);

}  // namespace korrimel::catalog
