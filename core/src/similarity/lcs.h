// Longest common subsequence (not necessarily contiguous), counted in Unicode scalar values.
// Callers pass folded texts.
#pragma once

#include <cstddef>
#include <string_view>

namespace korrimel::core {

std::size_t lcs_length(std::string_view a, std::string_view b);
std::size_t lcs_length(std::u32string_view a, std::u32string_view b);

}  // namespace korrimel::core
