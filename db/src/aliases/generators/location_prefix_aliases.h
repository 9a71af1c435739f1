// Place names without their lead-in of location type words: 'City of Chicago' -> 'Chicago',
// 'The City of New York' -> 'New York', 'City and County of San Francisco' -> 'San Francisco'.
// A lead-in of other words ('Republic of Korea', 'University of Texas') yields nothing.
// Pure; any thread.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "aliases/generated_alias.h"
#include "aliases/generators/location_type_words.h"
#include "aliases/sampled_folds.h"
#include "korrimel/catalog/models/records.h"

namespace korrimel::catalog {

// The word is exactly one of LOCATION_TYPE_WORDS (callers pass folded words).
bool is_location_type_word(std::string_view word);

// The name after a lead-in of one to four words, each a location type word, "metropolitan" or
// "and" with at least one type word, ended by the first "of" (after a leading "the"), trimmed of
// delimiters and kept as written; nothing when the value has no such lead-in or the name is not
// a usable alias text of its own.
std::optional<std::string> location_name_after_prefix(std::string_view value,
                                                      std::string_view value_fold);

// The prefix-and-word variant of the ambiguity rule over location_name_after_prefix; count 1.
std::vector<GeneratedAlias> generate_location_prefix_aliases(const SampledFolds& field);
std::vector<GeneratedAlias> generate_location_prefix_aliases(std::span<const ValueCount> values);

}  // namespace korrimel::catalog
