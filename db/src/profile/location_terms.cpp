/*
 * Answers is_location_like_term by exact membership of a folded term in a compile-time WordSet.
 */
#include "profile/location_terms.h"

#include "text/word_set.h"

namespace korrimel::catalog {
namespace {

constexpr WordSet LOCATION_LIKE_TERM_SET{LOCATION_LIKE_TERMS};

}  // namespace

bool is_location_like_term(std::string_view folded) {
  return LOCATION_LIKE_TERM_SET.contains(folded);
}

}  // namespace korrimel::catalog
