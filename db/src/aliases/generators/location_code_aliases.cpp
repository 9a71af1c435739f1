/*
 * Turns code values into the names they stand for and offers each name as a weighted alias. In
 * country mode, country_code_candidates gathers the English name, the names looked up from its
 * fold and the demonym, each passing add_location_code_alias's filter. In any other mode, the
 * names come from state_province_forms_of_folded. Each offer carries its value's row count into an
 * AliasCandidates with the plain conflict variant, which then keeps the unambiguous aliases.
 */
#include "aliases/generators/location_code_aliases.h"

#include "aliases/alias_candidate_map.h"
#include "aliases/vocabulary/country_vocabulary.h"
#include "aliases/vocabulary/state_province_forms.h"
#include "korrimel/core/normalize/fold.h"
#include "korrimel/core/unicode.h"
#include "profile/value_kinds.h"

namespace korrimel::catalog {
namespace {

// The English name, other names and demonym of a country code, in byte order.
std::set<std::string> country_code_candidates(std::string_view value_fold) {
  std::set<std::string> candidates;
  auto name = country_code_name(value_fold);
  // A value that is no known country code yields an empty set and offers nothing.
  if (!name) return candidates;
  add_location_code_alias(candidates, *name);
  // The other names and the demonym are looked up by the fold of the English name, not by the code
  // itself.
  const std::string name_fold = core::fold(*name);
  for (std::string_view other : country_exonyms_of_folded(name_fold))
    add_location_code_alias(candidates, other);
  if (auto demonym = country_demonym_of_folded(name_fold))
    add_location_code_alias(candidates, *demonym);
  return candidates;
}

}  // namespace

void add_location_code_alias(std::set<std::string>& candidates, std::string_view text) {
  std::string_view trimmed = core::trim_white_space(text);
  const std::string folded = core::fold(trimmed);
  // Two characters or more after folding, counted on the fold at hand.
  if (core::scalar_count(folded) < 2) return;
  if (is_boolean_like(trimmed) || is_numeric_like(trimmed) || is_temporal_like(trimmed)) return;
  // The set drops a text already offered, so a name found both as an exonym and elsewhere is
  // offered once.
  candidates.emplace(trimmed);
}

std::vector<GeneratedAlias> generate_location_code_aliases(const SampledFolds& field,
                                                           LocationCodeMode mode) {
  AliasCandidates candidates(field, ConflictVariant::Plain);
  for (std::size_t i = 0; i < field.size(); ++i) {
    const std::string& value_fold = field.fold(i);
    if (value_fold.empty()) continue;
    const std::uint64_t rows = field.value(i).count;
    if (mode == LocationCodeMode::CountryCodes) {
      for (const std::string& alias : country_code_candidates(value_fold))
        candidates.offer(i, alias, rows);
      // Country mode never falls through to the state and province lookup.
      continue;
    }
    auto forms = state_province_forms_of_folded(value_fold);
    while (auto name = next_state_province_name(forms)) candidates.offer(i, std::move(*name), rows);
  }
  return std::move(candidates).keep_unambiguous_weighted();
}

std::vector<GeneratedAlias> generate_location_code_aliases(std::span<const ValueCount> values,
                                                           LocationCodeMode mode) {
  return generate_location_code_aliases(SampledFolds(values), mode);
}

}  // namespace korrimel::catalog
