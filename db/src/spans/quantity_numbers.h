// Numbers written as quantities name no value: a number after a word that counts or bounds
// ("over 70", "top 10", "more than 5"), a year after a word that makes it a date filter ("since
// 2019", "in 2020": not a value of a column of years or dates), before a unit ("10 points", "5
// years", "9 pm", the unit with it: 'GB' in "100 GB" is no country code), before a noun of things
// counted ("3 credit class", the noun still a word of its own), or written with its unit or
// currency ("10%", "100k", "$5"). A code that is such a number
// ('70', '10') is still found where the text names it otherwise ('physician 70'), and a value whose
// text holds the words around it ('Over 70') is still named exactly. A text of one word is taken as
// it stands. Pure.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "spans/written_words.h"

namespace korrimel::catalog {

// A token of four digits that reads as a year a date filter names.
bool is_filter_year(std::string_view token);

// One flag per token (the words of the folded text): the token is part of a number written as a
// quantity. The number's own form ('10%', '$5', '2.5') is read from the text as written; when
// the tokens cannot be traced to their written words, no token is flagged.
std::vector<bool> quantity_numbers(std::span<const std::string_view> tokens,
                                   const WrittenWords& words);

}  // namespace korrimel::catalog
