// The singular of an English plural word, by suffix rules alone ('cities' -> 'city', 'boxes' ->
// 'box', 'codes' -> 'code'), used to let a context word meet a table or field name in either
// number. Pure; never fails.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace korrimel::catalog {

// None for an empty word, a word holding white space, a one-byte word, and any word the rules do
// not shorten ('bus', 'class', 'gas', 'ids').
std::optional<std::string> singular_form(std::string_view word);

}  // namespace korrimel::catalog
