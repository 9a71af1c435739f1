// The names behind country codes ("DE" -> "Germany", "Deutschland", "german", ...) and US state
// and Canadian province codes ("TX" -> "Texas"), offered as aliases of a code field's values.
// Weighted: an alias counts the rows of the values that offer it. Pure; any thread.
#pragma once

#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "aliases/generated_alias.h"
#include "aliases/sampled_folds.h"
#include "korrimel/catalog/models/records.h"
#include "profile/field_roles.h"

namespace korrimel::catalog {

// Inserts the text trimmed of white space when its fold has two characters or more and it does
// not read as a boolean, a number or a date.
void add_location_code_alias(std::set<std::string>& candidates, std::string_view text);

// CountryCodes: each value that is a known country code gets the country's English name, other
// names and demonym. Any other mode: each value that looks up state or province forms gets the
// names among them (code-shaped rows left out). The plain variant of the ambiguity rule; each
// offer adds its value's row count.
std::vector<GeneratedAlias> generate_location_code_aliases(const SampledFolds& field,
                                                           LocationCodeMode mode);
std::vector<GeneratedAlias> generate_location_code_aliases(std::span<const ValueCount> values,
                                                           LocationCodeMode mode);

}  // namespace korrimel::catalog
