// Text checks shared by the alias paths: splitting an alias cell that lists several names, and
// deciding whether a derived text is worth offering as an alias at all.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace korrimel::catalog {

// The distinct names of one alias cell, in cell order, each trimmed of white space. Names are
// separated by line feed, carriage return, ';' and '|' (not by ',', '/' or tab); a name whose
// fold repeats an earlier one is dropped. A cell of separators only is one name: itself, trimmed.
std::vector<std::string> split_multi_value(std::string_view cell);

// The text folds to at least four alphanumeric characters with a letter among them, does not
// read as a boolean, a number or a date, and has a word that is neither generic, a qualifier nor
// a number.
bool is_usable_alias_text(std::string_view text);

// A part cut from a value (or a variant of it) that says something by itself: given the text and
// its fold, the fold has at least two characters, at least min_alphanumerics alphanumeric ones
// and a letter; the text does not read as a boolean, a number or a date; and some word of the
// fold is neither a generic word nor a number.
bool is_telling_alias_part(std::string_view text, std::string_view folded,
                           std::size_t min_alphanumerics);

// The number of alphanumeric characters (letters of any script, digits, other numerics) in the
// text, counting no further than `limit`.
std::size_t count_alphanumeric_chars(std::string_view text, std::size_t limit);

}  // namespace korrimel::catalog
