// The abbreviations of time zones written beside a time of the clock ("09:00 GMT", "est 1800").
// Those that are also ordinary English words ('wet', 'west') are left out. Folded words, compared
// byte for byte.
#pragma once

#include <array>
#include <string_view>

#include "text/word_set.h"

namespace korrimel::catalog {

inline constexpr std::array<std::string_view, 31> TIME_ZONE_ABBREVIATIONS = {
    "utc",  "gmt", "est", "edt", "cst", "cdt", "mst",  "mdt",  "pst", "pdt",  "akst",
    "akdt", "hst", "ast", "adt", "nst", "ndt", "bst",  "ist",  "cet", "cest", "eet",
    "eest", "msk", "jst", "kst", "hkt", "sgt", "aest", "aedt", "nzst"};

inline constexpr WordSet TIME_ZONE_ABBREVIATION_SET{TIME_ZONE_ABBREVIATIONS};

}  // namespace korrimel::catalog
