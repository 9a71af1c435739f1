// One-word spans that name no value: a function word of English ('in', 'can', 'are') is grammar,
// not a code, unless the way it is written says otherwise: in capitals inside a text that is not
// all capitals ('employees in IT', 'flights from LAX to SEA'). A text of that one word alone is
// taken as it stands. Pure.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "spans/written_words.h"

namespace korrimel::catalog {

// One flag per token (the words of the folded text): the token's written word is in capitals,
// two or more and no small letter ('IT', 'CAT', not 'I' or 'A'), in a text that writes some small
// letter: the writer set it apart from the words around it. A token that cannot be traced to its
// written word counts as written in small letters.
std::vector<bool> tokens_in_capitals(std::string_view text, std::size_t token_count,
                                     const WrittenWords& words);

// One flag per token: the token is a function word that names no value here, being written in
// capitals (tokens_in_capitals) nowhere but where it stands. A text of one word has none.
std::vector<bool> silent_function_words(std::span<const std::string_view> tokens,
                                        const std::vector<bool>& capitals);

}  // namespace korrimel::catalog
