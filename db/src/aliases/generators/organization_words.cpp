/*
 * Answers whether one folded word is in the header's legal-suffix, organization-keyword or
 * connector list. Each test goes through a WordSet built from that list at compile time.
 */
#include "aliases/generators/organization_words.h"

#include "text/word_set.h"

namespace korrimel::catalog {
namespace {

constexpr WordSet LEGAL_SUFFIX_SET{LEGAL_SUFFIXES};
constexpr WordSet ORGANIZATION_KEYWORD_SET{ORGANIZATION_KEYWORDS};
constexpr WordSet ORGANIZATION_CONNECTOR_SET{ORGANIZATION_CONNECTORS};

}  // namespace

// The caller folds the word first; a spaced form such as "s a" matches only when passed as one
// view.
bool is_legal_suffix(std::string_view folded_word) {
  return LEGAL_SUFFIX_SET.contains(folded_word);
}

bool is_organization_keyword(std::string_view folded_word) {
  return ORGANIZATION_KEYWORD_SET.contains(folded_word);
}

bool is_organization_connector(std::string_view folded_word) {
  return ORGANIZATION_CONNECTOR_SET.contains(folded_word);
}

}  // namespace korrimel::catalog
