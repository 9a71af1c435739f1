// Numbers in names written the other way: 'Saturn V' and 'Saturn 5', 'Moonfall Part II' and
// 'Moonfall Part 2' are one name. Read only inside a name, after a word with a letter that is no
// qualifier word (the resolver already reads 'Type II' as 'Type 2'), so the pronoun 'I' and the
// letters 'V' and 'X' of ordinary words never become numbers. Pure.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace korrimel::catalog {

// The other form of the number that the folded word at `position` of a value's folded `words`
// writes, else none. A Roman numeral from ii to xx (and i, v, x as the value's last word alone)
// that `value` writes in capitals gives its digits; digits from 2 to 20 without a leading zero
// give the Roman numeral (v and x as the last word alone; 1 is never written 'I'). A numeral is
// read only where the value writes it as a word of its own, digits also joined to a word with
// small letters ('Corvel-3'), not to capitals alone ('QUA-14' is a code). The first word
// of a value, and a word after a qualifier word or after a word without a letter, is no number in
// a name.
std::optional<std::string> other_numeral_form(std::string_view value,
                                              std::span<const std::string_view> words,
                                              std::size_t position);

}  // namespace korrimel::catalog
