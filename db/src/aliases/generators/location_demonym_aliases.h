// The demonym of each country value ("United States" -> "american", "Deutschland" -> "german"),
// offered as an alias where it names one value alone. Pure; any thread.
#pragma once

#include <span>
#include <vector>

#include "aliases/generated_alias.h"
#include "aliases/sampled_folds.h"
#include "korrimel/catalog/models/records.h"

namespace korrimel::catalog {

// The prefix variant of the ambiguity rule (no word test, so 'East German' does not block
// "german"); count 1; no further test of the demonym.
std::vector<GeneratedAlias> generate_location_demonym_aliases(const SampledFolds& field);
std::vector<GeneratedAlias> generate_location_demonym_aliases(std::span<const ValueCount> values);

}  // namespace korrimel::catalog
