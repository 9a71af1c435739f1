// Jaro-Winkler similarity with window floor(max/2) - 1, prefix scale 0.1, prefix up to 4, boost
// above 0.7. Counted in Unicode scalar values; callers pass folded texts.
#pragma once

#include <string_view>

namespace korrimel::core {

double jaro_winkler_similarity(std::string_view a, std::string_view b);
double jaro_winkler_similarity(std::u32string_view a, std::u32string_view b);

}  // namespace korrimel::core
