// A person value with its given name swapped for the other names of its nickname groups
// ("William Hale" -> "bill hale", "will hale", ...), offered where the form names one value
// alone and is no person form of another value. Forms are built from folded parts and so come
// out lower case. Pure; any thread.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "aliases/generated_alias.h"
#include "aliases/generators/nickname_groups.h"
#include "aliases/generators/person_aliases.h"
#include "aliases/sampled_folds.h"
#include "korrimel/catalog/models/records.h"

namespace korrimel::catalog {

// The other members of every group that holds the folded given name, each once, in group order
// and then entry order.
std::vector<std::string_view> nicknames_of(std::string_view given_name_fold);

// Appends, for each nickname of the first part (a given name of three or more ASCII letters, no
// business word): with three or four parts the nickname, the folded middle parts and the folded
// last part; then the nickname and the folded last part.
void nickname_forms(AliasFormList& list, std::string_view value_fold,
                    std::span<const std::string> parts);

// The nickname forms of every person value under the plain variant of the ambiguity rule, plus
// one conflict: a form that is a person form of a value with another fold is never output.
// Count 1.
std::vector<GeneratedAlias> generate_person_nickname_aliases(const SampledFolds& field);
std::vector<GeneratedAlias> generate_person_nickname_aliases(std::span<const ValueCount> values);

}  // namespace korrimel::catalog
