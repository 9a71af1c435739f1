// List columns: a column whose cells list several names of one thing or several tags
// ('paracetamol; acetaminophen; APAP', 'Big Apple, Gotham'), told apart from a column of compound
// identifiers whose pieces mean little alone ('library/nginx', 'docs/api/index.md', 'Hale v.
// Corrin'). The column decides, not the cell: in a list column most cells split at one list
// separator into several name-like elements; a compound identifier's joiners (an unspaced '/', a
// '.', a ' v. ') are no list separators. Pure.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "korrimel/catalog/models/records.h"

namespace korrimel::catalog {

// The list separators, in the order a tie between them is decided: a slash separates only with
// white space on both sides ('Harlow Mill / Grey Yard'); 'owner/name' and paths join.
inline constexpr std::array<std::string_view, 4> LIST_SEPARATORS = {";", "|", ",", " / "};

// The elements a list cell holds at most.
inline constexpr std::size_t MAX_LIST_ELEMENTS = 8;

// The number of elements `cell` lists at `separator`: 2 to MAX_LIST_ELEMENTS elements that each
// read as a name (below), blank pieces between doubled separators aside; 0 when it lists none.
std::size_t list_cell_elements(std::string_view cell, std::string_view separator);

// The separator at which more than half of the distinct non-blank values (and at least two) split
// into 2 to MAX_LIST_ELEMENTS elements that each read as a name: one to four words, the first
// beginning with a letter, at least three letters or digits, and not a number, a date or a
// boolean. None when no separator does.
std::optional<std::string_view> list_separator(std::span<const ValueCount> values);

}  // namespace korrimel::catalog
