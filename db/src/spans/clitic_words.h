// The ending a contraction or a possessive writes after an apostrophe ("kumar's", "haven't",
// "they're"): folding makes it a word of its own ('s', 't', 're'), which names no value and is no
// initial of a name ('kumar s' is not 'Sofia Kumar' through 'Kumar S') nor a letter of one ('m a'
// of "I'm a" is not the degree 'M.A.'). A value that writes the ending after an apostrophe
// ("Macy's") is still named by it. Pure.
#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "korrimel/catalog/resolve/candidate.h"
#include "spans/written_words.h"

namespace korrimel::catalog {

// The endings, folded: the possessive and the contracted forms of English.
inline constexpr std::array<std::string_view, 7> CLITIC_ENDINGS = {"d", "ll", "m", "re",
                                                                   "s", "t",  "ve"};

// One flag per token (the words of the folded text): the token is the ending of a written word
// that joins it to the word before with an apostrophe. A text whose tokens cannot be traced to
// its written words has none.
std::vector<bool> clitic_tokens(std::span<const std::string_view> tokens,
                                const WrittenWords& words);

// Removes the hits whose matched text holds a clitic at every place it stands in the tokens, and
// whose value as stored does not write that ending after an apostrophe.
void drop_hits_on_clitics(std::vector<CatalogCandidate>& hits,
                          std::span<const std::string_view> tokens,
                          const std::vector<bool>& clitics);

}  // namespace korrimel::catalog
