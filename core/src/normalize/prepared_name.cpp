/*
 * Folds the name once and computes its joined-apostrophe, joined-punctuation and ampersand
 * rewrites into one PreparedName.
 */
#include "normalize/prepared_name.h"

#include "korrimel/core/normalize/fold.h"
#include "normalize/punctuation_variants.h"

namespace korrimel::core {

PreparedName prepare_name(std::string_view name) {
  PreparedName prepared{.name = name,
                        .folded = fold(name),
                        .joined_apostrophe = joined_apostrophe_variant(name),
                        .joined_punctuation = std::nullopt,
                        .ampersand = ampersand_variant(name)};
  // Set after construction because it reads prepared.folded, so the fold already made is reused
  // instead of folding the name a second time.
  prepared.joined_punctuation = joined_punctuation_variant_given_fold(name, prepared.folded);
  return prepared;
}

}  // namespace korrimel::core
