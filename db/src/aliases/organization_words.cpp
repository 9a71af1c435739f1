/*
 * Tells whether one folded word is a legal suffix, an organization keyword or an organization
 * connector. Each answer is exact membership in one of three constexpr word sets, built at compile
 * time and never changed.
 */
#include "korrimel/catalog/aliases/organization_words.h"

#include "korrimel/catalog/profile/word_set.h"

namespace korrimel::catalog {
namespace {

constexpr WordSet kLegalSuffixes{LEGAL_SUFFIXES};
constexpr WordSet kOrganizationKeywords{ORGANIZATION_KEYWORDS};
constexpr WordSet kOrganizationConnectors{ORGANIZATION_CONNECTORS};

}  // namespace

bool is_legal_suffix(std::string_view folded_word) { return kLegalSuffixes.contains(folded_word); }

bool is_organization_keyword(std::string_view folded_word) {
  return kOrganizationKeywords.contains(folded_word);
}

bool is_organization_connector(std::string_view folded_word) {
  return kOrganizationConnectors.contains(folded_word);
}

}  // namespace korrimel::catalog
