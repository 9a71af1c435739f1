// Initialism aliases: the upper-case initialism of a name ('Northern Harbor Mills' -> 'NHM'),
// kept unless two different values share it.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "aliases/generated_alias.h"
#include "aliases/sampled_folds.h"
#include "korrimel/catalog/models/records.h"

namespace korrimel::catalog {

// The whole initialism of the value, 3 to 12 characters, with its ASCII letters in upper case
// (other characters as they are: 'Élan Harlow Widget' -> 'éHW'); none otherwise.
std::optional<std::string> upper_case_initialism(std::string_view value);

// Each value's initialism under the pair-only variant: it is not compared with the sampled
// values, only with the other values' initialisms. Count 1.
std::vector<GeneratedAlias> generate_initialism_aliases(const SampledFolds& field);
std::vector<GeneratedAlias> generate_initialism_aliases(std::span<const ValueCount> values);

}  // namespace korrimel::catalog
