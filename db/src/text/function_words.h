// The function words of English: the closed word classes that carry grammar rather than content.
// The classes are those of the standard descriptive grammar (Quirk, Greenbaum, Leech and
// Svartvik, "A Comprehensive Grammar of the English Language", 1985): articles and determiners,
// pronouns, prepositions, conjunctions (with the interrogative adverbs that also join clauses),
// the auxiliary and modal verbs, and the negative particle. The list is written for
// this library from those classes. "may" and "will" are left out: as words of a question they
// are as often a month or a given name. Folded words, compared byte for byte.
#pragma once

#include <array>
#include <string_view>

#include "text/word_set.h"

namespace korrimel::catalog {

inline constexpr std::array<std::string_view, 171> FUNCTION_WORDS = {
    // articles and determiners
    "a", "an", "the", "this", "that", "these", "those", "all", "any", "both", "each", "either",
    "neither", "every", "no", "some", "such", "what", "which", "whose", "whatever", "whichever",
    "much", "many", "more", "most", "few", "less", "least", "several", "another", "other",
    // personal, possessive, reflexive, relative and indefinite pronouns
    "i", "me", "my", "mine", "myself", "we", "us", "our", "ours", "ourselves", "you", "your",
    "yours", "yourself", "yourselves", "he", "him", "his", "himself", "she", "her", "hers",
    "herself", "it", "its", "itself", "they", "them", "their", "theirs", "themselves", "who",
    "whom", "whoever", "anyone", "anybody", "anything", "everyone", "everybody", "everything",
    "someone", "somebody", "something", "none", "nobody", "nothing",
    // prepositions
    "about", "above", "across", "after", "against", "along", "among", "around", "at", "before",
    "behind", "below", "beneath", "beside", "between", "beyond", "by", "down", "during", "except",
    "for", "from", "in", "inside", "into", "like", "near", "of", "off", "on", "onto", "out",
    "outside", "over", "per", "since", "through", "throughout", "till", "to", "toward", "towards",
    "under", "until", "up", "upon", "versus", "vs", "via", "with", "within", "without",
    // conjunctions
    "and", "but", "or", "nor", "so", "yet", "if", "because", "although", "though", "unless",
    "whereas", "whether", "while", "than", "how", "when", "where", "why",
    // auxiliary and modal verbs
    "be", "am", "is", "are", "was", "were", "been", "being", "do", "does", "did", "have", "has",
    "had", "can", "could", "shall", "should", "would", "might", "must",
    // the negative particle
    "not"};

inline constexpr WordSet<FUNCTION_WORDS.size()> FUNCTION_WORD_SET{FUNCTION_WORDS};

inline bool is_function_word(std::string_view folded_word) {
  return FUNCTION_WORD_SET.contains(folded_word);
}

}  // namespace korrimel::catalog
