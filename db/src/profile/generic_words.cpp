#include "korrimel/catalog/profile/generic_words.h"

#include "korrimel/catalog/profile/word_set.h"

namespace korrimel::catalog {
namespace {

constexpr WordSet kStopwords{STOPWORDS};
constexpr WordSet kGenericCategoryWords{GENERIC_CATEGORY_WORDS};
constexpr WordSet kGenericOrganizationWords{GENERIC_ORGANIZATION_WORDS};
constexpr WordSet kGenericPlaceholderWords{GENERIC_PLACEHOLDER_WORDS};
constexpr WordSet kStatusQualifierWords{STATUS_QUALIFIER_WORDS};

}  // namespace

bool is_stopword(std::string_view word) { return kStopwords.contains(word); }

bool is_generic_category_word(std::string_view word) {
  return kGenericCategoryWords.contains(word);
}

bool is_generic_organization_word(std::string_view word) {
  return kGenericOrganizationWords.contains(word);
}

bool is_generic_word(std::string_view word) {
  return is_stopword(word) || is_generic_category_word(word) ||
         is_generic_organization_word(word) || kGenericPlaceholderWords.contains(word);
}

bool is_generic_or_qualifier_word(std::string_view word) {
  return is_generic_word(word) || kStatusQualifierWords.contains(word);
}

}  // namespace korrimel::catalog
