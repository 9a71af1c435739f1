// Splitting and cleaning of alias texts given by callers (record fields, CSV cells, alias entries).
// Nothing here folds or sorts: order is input order and comparison is exact.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace korrimel::catalog {

// Without a separator (empty): the trimmed text as one alias, or none when it trims to empty.
// With one: the text cut at every whole, non-overlapping occurrence, pieces trimmed, empties
// dropped.
std::vector<std::string> split_alias_text(std::string_view text, std::string_view separator);

// Trims each alias, drops empties and exact repeats (after trimming), keeps first-seen order.
std::vector<std::string> clean_alias_list(const std::vector<std::string>& aliases);

}  // namespace korrimel::catalog
