// Inflection aliases: the name of a product or other named thing with its last word turned from
// plural to singular or back ('Premium Support Plan' <-> 'Premium Support Plans').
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

// Last words that are never inflected, compared with the word in ASCII lower case.
inline constexpr std::array<std::string_view, 7> INFLECTION_EXCEPTIONS = {
    "news", "xray", "series", "status", "species", "diabetes", "analytics",
};

// The word turned to singular or plural by its English ending, suffixes in lower case ('Boxes'
// -> 'Box', 'City' -> 'Cities', 'WIDGET' -> 'WIDGETs'); none for an exception or a word ending
// in "ss", "us" or "is". Trailing characters that are neither letters nor digits
// ('Widget.') stay behind the inflected word ('Widgets.').
std::optional<std::string> inflect_last_word(std::string_view word);

// The value with its last word inflected, when the value looks like a named thing of 2 to 6
// words whose last word is a plain word of at least three ASCII letters; none otherwise.
std::optional<std::string> inflected_name(std::string_view value);

// Each value's inflected name under the plain variant of the ambiguity rule, count 1.
std::vector<GeneratedAlias> generate_inflection_aliases(const SampledFolds& field);
std::vector<GeneratedAlias> generate_inflection_aliases(std::span<const ValueCount> values);

}  // namespace korrimel::catalog
