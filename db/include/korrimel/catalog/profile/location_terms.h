// The place vocabulary behind is_location_like: a value looks like a place exactly when its fold
// is one of these terms. Entries are stored folded (a dotted abbreviation such as U.S. as the
// one-letter words "u s") and match only whole: "new york" is a term, "new york city" is not.
#pragma once

#include <array>
#include <string_view>

namespace korrimel::catalog {

inline constexpr std::array<std::string_view, 213> LOCATION_LIKE_TERMS = {
    // States of the United States.
    "alabama", "alaska", "arizona", "arkansas", "california", "colorado", "connecticut", "delaware",
    "florida", "georgia", "hawaii", "idaho", "illinois", "indiana", "iowa", "kansas", "kentucky",
    "louisiana", "maine", "maryland", "massachusetts", "michigan", "minnesota", "mississippi",
    "missouri", "montana", "nebraska", "nevada", "new hampshire", "new jersey", "new mexico",
    "new york", "north carolina", "north dakota", "ohio", "oklahoma", "oregon", "pennsylvania",
    "rhode island", "south carolina", "south dakota", "tennessee", "texas", "utah", "vermont",
    "virginia", "washington", "west virginia", "wisconsin", "wyoming",
    // The District of Columbia.
    "district of columbia", "washington dc", "washington d c", "dc", "d c",
    // State postal codes.
    "al", "ak", "az", "ar", "ca", "co", "ct", "de", "fl", "ga", "hi", "id", "il", "in", "ia", "ks",
    "ky", "la", "me", "md", "ma", "mi", "mn", "ms", "mo", "mt", "ne", "nv", "nh", "nj", "nm", "ny",
    "nc", "nd", "oh", "ok", "or", "pa", "ri", "sc", "sd", "tn", "tx", "ut", "vt", "va", "wa", "wv",
    "wi", "wy",
    // Provinces and territories of Canada, then their codes.
    "alberta", "british columbia", "manitoba", "new brunswick", "newfoundland and labrador",
    "northwest territories", "nova scotia", "nunavut", "ontario", "prince edward island", "quebec",
    "saskatchewan", "yukon",
    "ab", "bc", "mb", "nb", "nl", "ns", "nt", "nu", "on", "pe", "qc", "sk", "yt",
    "pei", "p e i",
    // Countries under their common, native and official names and abbreviations.
    "us", "u s", "usa", "u s a", "america", "united states", "united states of america",
    "estados unidos",
    "uk", "u k", "britain", "great britain", "united kingdom",
    "united kingdom of great britain and northern ireland",
    "uae", "u a e", "united arab emirates",
    "rok", "south korea", "republic of korea",
    "dprk", "north korea", "democratic people s republic of korea",
    "prc", "china", "mainland china", "people s republic of china",
    "frg", "germany", "deutschland", "allemagne", "alemania", "germania",
    "federal republic of germany",
    "iran", "islamic republic of iran",
    "egypt", "misr", "arab republic of egypt",
    "india", "bharat", "republic of india",
    "japan", "nihon", "nippon",
    "italy", "italia", "italian republic",
    "spain", "espana", "espagne", "kingdom of spain",
    "czechia", "cesko", "czech republic",
    "mexico", "estados unidos mexicanos", "united mexican states",
    "brazil", "brasil",
    "france", "francia", "frankreich", "french republic", "republique francaise",
    "greece", "hellas", "hellenic republic",
    "netherlands", "the netherlands", "holland", "nederland",
    "russia", "rossiya", "russian federation",
    "turkey", "turkiye", "republic of turkiye",
    "vietnam", "viet nam",
};

// True when the folded text is one of LOCATION_LIKE_TERMS.
bool is_location_like_term(std::string_view folded);

}  // namespace korrimel::catalog
