// Words that name a kind of place, as in the lead-in of "City of Chicago" or "Province of Buenos
// Aires". Only the singular forms count; callers compare whole folded words.
#pragma once

#include <array>
#include <string_view>

namespace korrimel::catalog {

inline constexpr std::array<std::string_view, 18> LOCATION_TYPE_WORDS = {
    "city",     "town",     "state",     "canton",     "county",      "parish",
    "region",   "borough",  "commune",   "emirate",    "village",     "district",
    "province", "township", "territory", "prefecture", "governorate", "municipality",
};

}  // namespace korrimel::catalog
