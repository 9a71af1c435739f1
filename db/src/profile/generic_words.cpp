/*
 * Answers each word test declared in the header by membership in a WordSet built at compile time
 * from the matching array. is_generic_word and is_generic_or_qualifier_word combine the sets, each
 * widening the one before it.
 */
#include "profile/generic_words.h"

#include "text/word_set.h"

namespace korrimel::catalog {
namespace {

constexpr WordSet STOPWORD_SET{STOPWORDS};
constexpr WordSet GENERIC_CATEGORY_WORD_SET{GENERIC_CATEGORY_WORDS};
constexpr WordSet GENERIC_ORGANIZATION_WORD_SET{GENERIC_ORGANIZATION_WORDS};
constexpr WordSet GENERIC_PLACEHOLDER_WORD_SET{GENERIC_PLACEHOLDER_WORDS};
constexpr WordSet STATUS_QUALIFIER_WORD_SET{STATUS_QUALIFIER_WORDS};
constexpr WordSet GENERIC_SCHEMA_NOUN_SET{GENERIC_SCHEMA_NOUNS};

}  // namespace

bool is_stopword(std::string_view word) { return STOPWORD_SET.contains(word); }

bool is_generic_category_word(std::string_view word) {
  return GENERIC_CATEGORY_WORD_SET.contains(word);
}

bool is_generic_organization_word(std::string_view word) {
  return GENERIC_ORGANIZATION_WORD_SET.contains(word);
}

// True when any of the four sets holds the word. 'the' and 'first' sit in two sets at once, which
// changes nothing here.
bool is_generic_word(std::string_view word) {
  return is_stopword(word) || is_generic_category_word(word) ||
         is_generic_organization_word(word) || GENERIC_PLACEHOLDER_WORD_SET.contains(word);
}

// Status qualifiers such as 'draft' or 'retired' count only in this wider test, not in
// is_generic_word.
bool is_generic_or_qualifier_word(std::string_view word) {
  return is_generic_word(word) || STATUS_QUALIFIER_WORD_SET.contains(word);
}

// Kept apart from the generic tests: 'city' is a schema noun but no generic word.
bool is_generic_schema_noun(std::string_view word) {
  return GENERIC_SCHEMA_NOUN_SET.contains(word);
}

}  // namespace korrimel::catalog
