/*
 * Offers each value's country demonym as an alias under the prefix conflict variant. Each value
 * makes one offer with no row weight, and only the demonyms that stay unambiguous are kept.
 */
#include "aliases/generators/location_demonym_aliases.h"

#include "aliases/alias_candidate_map.h"
#include "aliases/vocabulary/country_vocabulary.h"

namespace korrimel::catalog {

std::vector<GeneratedAlias> generate_location_demonym_aliases(const SampledFolds& field) {
  AliasCandidates candidates(field, ConflictVariant::Prefix);
  for (std::size_t i = 0; i < field.size(); ++i) {
    // Values that fold to nothing are skipped before the demonym lookup.
    if (field.fold(i).empty()) continue;
    if (auto demonym = country_demonym_of_folded(field.fold(i)))
      candidates.offer(i, std::string(*demonym));
  }
  return std::move(candidates).keep_unambiguous();
}

std::vector<GeneratedAlias> generate_location_demonym_aliases(std::span<const ValueCount> values) {
  return generate_location_demonym_aliases(SampledFolds(values));
}

}  // namespace korrimel::catalog
