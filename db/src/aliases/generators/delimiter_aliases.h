// Delimiter aliases: a value that joins several names of one thing with '/', ';' or '|'
// ('Harlow Mill / Grey Yard') offers each name as an alias of the whole value. In a list column
// (profile/list_columns.h) the cells are cut at the column's one list separator instead, and each
// element is an alias of its cell as good as the cell's own name ('acetaminophen' of
// 'paracetamol; acetaminophen; APAP'); elsewhere a part is only a piece of a compound value.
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

// The next element of a list cell `value` cut at `separator`, stripped as a part is; none at the
// end. A view into `value`.
std::optional<std::string_view> next_list_element(std::string_view value,
                                                  std::string_view separator,
                                                  std::size_t& position);

// Values of 2 to 8 parts of which at least 2 say something by themselves offer those parts; the
// prefix-and-word variant of the ambiguity rule, count 1.
std::vector<GeneratedAlias> generate_delimiter_aliases(const SampledFolds& field);
std::vector<GeneratedAlias> generate_delimiter_aliases(std::span<const ValueCount> values);

// The same rule over the elements of the cells of a list column cut at its `separator`.
std::vector<GeneratedAlias> generate_list_element_aliases(const SampledFolds& field,
                                                          std::string_view separator);

}  // namespace korrimel::catalog
