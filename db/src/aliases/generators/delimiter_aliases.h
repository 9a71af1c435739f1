// Delimiter aliases: a value that joins several names of one thing with '/', ';' or '|'
// ('Harlow Mill / Grey Yard') offers each name as an alias of the whole value.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "aliases/generated_alias.h"
#include "aliases/sampled_folds.h"
#include "korrimel/catalog/models/records.h"

namespace korrimel::catalog {

// The next part of `value` from `position` on (advanced past it), or none at the end. Parts are
// cut at '/', ';' and '|', stripped of " ' ( ) , . / : ; [ ] | at both ends and then of white
// space; parts left empty are skipped. A view into `value`.
std::optional<std::string_view> next_delimited_part(std::string_view value, std::size_t& position);

// Values of 2 to 8 parts of which at least 2 say something by themselves offer those parts; the
// prefix-and-word variant of the ambiguity rule, count 1.
std::vector<GeneratedAlias> generate_delimiter_aliases(const SampledFolds& field);
std::vector<GeneratedAlias> generate_delimiter_aliases(std::span<const ValueCount> values);

}  // namespace korrimel::catalog
