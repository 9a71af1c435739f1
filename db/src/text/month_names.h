// The months of the year as English writes them: whole and in their usual short forms ("mar",
// "sept"). Folded words, compared byte for byte.
#pragma once

#include <array>
#include <string_view>

#include "text/word_set.h"

namespace korrimel::catalog {

inline constexpr std::array<std::string_view, 24> MONTH_NAMES = {
    "january",   "february", "march",    "april",    "may",  "june", "july", "august",
    "september", "october",  "november", "december", "jan",  "feb",  "mar",  "apr",
    "jun",       "jul",      "aug",      "sep",      "sept", "oct",  "nov",  "dec",
};

inline constexpr WordSet MONTH_NAME_SET{MONTH_NAMES};

}  // namespace korrimel::catalog
