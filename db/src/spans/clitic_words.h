// The ending a contraction or a possessive writes after an apostrophe ("kumar's", "haven't",
// "they're"): folding makes it a word of its own ('s', 't', 're'), which names no value and is no
// initial of a name ('kumar s' is not 'Sofia Kumar' through 'Kumar S') nor a letter of one ('m a'
// of "I'm a" is not the degree 'M.A.'). A negative contraction leaves a stem as well ('haven',
// 'aren', 'ain', 'won' of "won't"), a piece of a verb that is no word of a name either, and so
// is such a contraction written without its apostrophe ("havent"), where that is no English word
// of its own. A value that writes the ending after an apostrophe ("Macy's"), or the contraction
// itself ("Ain't Quite Tuesday"), is still named by it. Pure.
#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "korrimel/catalog/resolve/candidate.h"
#include "spans/written_words.h"
#include "text/word_set.h"

namespace korrimel::catalog {

// The endings, folded: the possessive and the contracted forms of English.
inline constexpr std::array<std::string_view, 7> CLITIC_ENDINGS = {"d", "ll", "m", "re",
                                                                   "s", "t",  "ve"};

// The negative contractions as people type them without the apostrophe, folded. "cant" and "wont"
// are English words of their own, so they are not here.
inline constexpr std::array<std::string_view, 19> UNMARKED_NEGATIVE_CONTRACTIONS = {
    "aint",   "arent",  "isnt",    "wasnt", "werent",  "havent",   "hasnt",
    "hadnt",  "dont",   "doesnt",  "didnt", "couldnt", "shouldnt", "wouldnt",
    "mustnt", "neednt", "mightnt", "shant", "oughtnt",
};

inline constexpr WordSet UNMARKED_NEGATIVE_CONTRACTION_SET{UNMARKED_NEGATIVE_CONTRACTIONS};

// One flag per token (the words of the folded text): the token is the ending of a written word
// that joins it to the word before with an apostrophe, or the stem before the 't' of a negative
// contraction ("haven't"). A text whose tokens cannot be traced to its written words has none.
std::vector<bool> clitic_tokens(std::span<const std::string_view> tokens,
                                const WrittenWords& words);

// Removes the hits whose matched text holds a clitic, or a negative contraction written without
// its apostrophe, at every place it stands in the tokens, and whose value as stored does not
// write it: that ending after an apostrophe, the negative contraction of that stem, or the
// contraction with or without its apostrophe.
void drop_hits_on_clitics(std::vector<CatalogCandidate>& hits,
                          std::span<const std::string_view> tokens,
                          const std::vector<bool>& clitics);

}  // namespace korrimel::catalog
