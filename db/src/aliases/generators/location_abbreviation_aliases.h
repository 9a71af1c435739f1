// The other form of a place name's leading 'Saint', 'Mount' or 'Fort': 'St. Louis' -> 'saint
// louis', 'Mount Vernon' -> 'mt vernon'. Built from the folded value, so aliases are lower case
// without punctuation. Pure; any thread.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "aliases/generated_alias.h"
#include "aliases/sampled_folds.h"
#include "korrimel/catalog/models/records.h"

namespace korrimel::catalog {

// A leading place-name word and its short form ("saint" and "st").
struct LocationNameAbbreviation {
  std::string_view short_form;
  std::string_view long_form;
};

// Whole folded first words swapped in both directions.
inline constexpr std::array<LocationNameAbbreviation, 3> LOCATION_NAME_ABBREVIATIONS = {{
    {"st", "saint"},
    {"mt", "mount"},
    {"ft", "fort"},
}};

// The fold of a two- to six-word value without digits, its first word swapped for its partner;
// nothing when the first word has none or the result is no usable alias (two words or more, four
// letters or digits with a letter, not boolean-, number- or date-like, not only generic,
// qualifier or number words).
std::optional<std::string> swapped_location_name_abbreviation(std::string_view value_fold);

// The prefix-and-word variant of the ambiguity rule over the swapped forms; count 1.
std::vector<GeneratedAlias> generate_location_name_abbreviation_aliases(const SampledFolds& field);
std::vector<GeneratedAlias> generate_location_name_abbreviation_aliases(
    std::span<const ValueCount> values);

}  // namespace korrimel::catalog
