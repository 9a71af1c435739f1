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

// One flag per token (the words of the folded text): the token is a function word that names no
// value here. The letter case is read from the text as written; a token that cannot be traced
// to its written word counts as written in lower case.
std::vector<bool> silent_function_words(std::string_view text,
                                        std::span<const std::string_view> tokens,
                                        const WrittenWords& words);

}  // namespace korrimel::catalog
