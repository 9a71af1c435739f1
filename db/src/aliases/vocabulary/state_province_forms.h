// The written forms of the 50 US states, the District of Columbia and the 13 Canadian provinces
// and territories: names, two-letter postal codes (USPS, Canada Post) and a few customary
// abbreviations. A code looks up the place's names; a name looks up its code and extra forms.
//
// Indiana, Maine, Oregon and Ontario have no code row, as their codes are the ordinary words
// "in", "me", "or" and "on": no lookup yields those codes and their names are no keys, while the
// codes still look up the names.
//
// Lookups fold the given text (fold_text, all options) and compare the whole fold with the keys;
// they are pure, may be called from any thread and return views of the static table.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "aliases/vocabulary/vocabulary_table.h"

namespace korrimel::catalog {

// One place: the rows its folded codes select, then the rows its folded names select.
struct StateProvincePlace {
  std::array<VocabularySlot, 2> names;
  std::array<VocabularySlot, 4> forms;  // the code row first, then the extra forms
  std::array<VocabularySlot, 3> code_keys;
  std::array<VocabularySlot, 3> name_keys;
};

inline constexpr std::array<StateProvincePlace, 64> STATE_PROVINCE_PLACES = {{
    {{"Alabama"}, {"AL"}, {"al"}, {"alabama"}},
    {{"Alaska"}, {"AK"}, {"ak"}, {"alaska"}},
    {{"Arizona"}, {"AZ"}, {"az"}, {"arizona"}},
    {{"Arkansas"}, {"AR"}, {"ar"}, {"arkansas"}},
    {{"California"}, {"CA", "Calif.", "Calif"}, {"ca"}, {"california"}},
    {{"Colorado"}, {"CO"}, {"co"}, {"colorado"}},
    {{"Connecticut"}, {"CT"}, {"ct"}, {"connecticut"}},
    {{"Delaware"}, {"DE"}, {"de"}, {"delaware"}},
    {{"Florida"}, {"FL"}, {"fl"}, {"florida"}},
    {{"Georgia"}, {"GA"}, {"ga"}, {"georgia"}},
    {{"Hawaii"}, {"HI"}, {"hi"}, {"hawaii"}},
    {{"Idaho"}, {"ID"}, {"id"}, {"idaho"}},
    {{"Illinois"}, {"IL"}, {"il"}, {"illinois"}},
    {{"Indiana"}, {}, {"in"}, {}},
    {{"Iowa"}, {"IA"}, {"ia"}, {"iowa"}},
    {{"Kansas"}, {"KS"}, {"ks"}, {"kansas"}},
    {{"Kentucky"}, {"KY"}, {"ky"}, {"kentucky"}},
    {{"Louisiana"}, {"LA"}, {"la"}, {"louisiana"}},
    {{"Maine"}, {}, {"me"}, {}},
    {{"Maryland"}, {"MD"}, {"md"}, {"maryland"}},
    {{"Massachusetts"}, {"MA", "Mass."}, {"ma"}, {"massachusetts"}},
    {{"Michigan"}, {"MI"}, {"mi"}, {"michigan"}},
    {{"Minnesota"}, {"MN"}, {"mn"}, {"minnesota"}},
    {{"Mississippi"}, {"MS"}, {"ms"}, {"mississippi"}},
    {{"Missouri"}, {"MO"}, {"mo"}, {"missouri"}},
    {{"Montana"}, {"MT"}, {"mt"}, {"montana"}},
    {{"Nebraska"}, {"NE"}, {"ne"}, {"nebraska"}},
    {{"Nevada"}, {"NV"}, {"nv"}, {"nevada"}},
    {{"New Hampshire"}, {"NH"}, {"nh"}, {"new hampshire"}},
    {{"New Jersey"}, {"NJ"}, {"nj"}, {"new jersey"}},
    {{"New Mexico"}, {"NM"}, {"nm"}, {"new mexico"}},
    {{"New York"}, {"NY", "N.Y."}, {"ny"}, {"new york"}},
    {{"North Carolina"}, {"NC"}, {"nc"}, {"north carolina"}},
    {{"North Dakota"}, {"ND"}, {"nd"}, {"north dakota"}},
    {{"Ohio"}, {"OH"}, {"oh"}, {"ohio"}},
    {{"Oklahoma"}, {"OK", "Okla."}, {"ok"}, {"oklahoma"}},
    {{"Oregon"}, {}, {"or"}, {}},
    {{"Pennsylvania"}, {"PA", "Penn."}, {"pa"}, {"pennsylvania"}},
    {{"Rhode Island"}, {"RI"}, {"ri"}, {"rhode island"}},
    {{"South Carolina"}, {"SC"}, {"sc"}, {"south carolina"}},
    {{"South Dakota"}, {"SD"}, {"sd"}, {"south dakota"}},
    {{"Tennessee"}, {"TN"}, {"tn"}, {"tennessee"}},
    {{"Texas"}, {"TX", "Tex."}, {"tx"}, {"texas"}},
    {{"Utah"}, {"UT"}, {"ut"}, {"utah"}},
    {{"Vermont"}, {"VT"}, {"vt"}, {"vermont"}},
    {{"Virginia"}, {"VA"}, {"va"}, {"virginia"}},
    {{"Washington"}, {"WA"}, {"wa"}, {"washington"}},
    {{"West Virginia"}, {"WV"}, {"wv"}, {"west virginia"}},
    {{"Wisconsin"}, {"WI"}, {"wi"}, {"wisconsin"}},
    {{"Wyoming"}, {"WY"}, {"wy"}, {"wyoming"}},
    {{"District of Columbia", "Washington DC"},
     {"DC", "D.C.", "Washington DC", "Washington, D.C."},
     {"dc", "d c"},
     {"district of columbia", "washington dc", "washington d c"}},
    {{"Alberta"}, {"AB"}, {"ab"}, {"alberta"}},
    {{"British Columbia"}, {"BC"}, {"bc"}, {"british columbia"}},
    {{"Manitoba"}, {"MB"}, {"mb"}, {"manitoba"}},
    {{"New Brunswick"}, {"NB"}, {"nb"}, {"new brunswick"}},
    {{"Newfoundland and Labrador"}, {"NL"}, {"nl"}, {"newfoundland and labrador"}},
    {{"Northwest Territories"}, {"NT"}, {"nt"}, {"northwest territories"}},
    {{"Nova Scotia"}, {"NS"}, {"ns"}, {"nova scotia"}},
    {{"Nunavut"}, {"NU"}, {"nu"}, {"nunavut"}},
    {{"Ontario"}, {}, {"on"}, {}},
    {{"Prince Edward Island"},
     {"PE", "P.E.I.", "PEI"},
     {"pe", "pei", "p e i"},
     {"prince edward island"}},
    {{"Quebec"}, {"QC", "Que.", "Quebec Province"}, {"qc"}, {"quebec"}},
    {{"Saskatchewan"}, {"SK"}, {"sk"}, {"saskatchewan"}},
    {{"Yukon"}, {"YT"}, {"yt"}, {"yukon"}},
}};

// Every place's names, then its forms, place after place: the table lookups hand out views of.
inline constexpr std::array<std::string_view, 139> STATE_PROVINCE_FORMS = [] {
  std::array<std::string_view, 139> rows{};
  std::size_t size = 0;
  for (const auto& place : STATE_PROVINCE_PLACES) {
    append_rows(rows, size, place.names);
    append_rows(rows, size, place.forms);
  }
  require_filled(size, rows.size());
  return rows;
}();

// The rows the text's fold selects; empty when the fold is no key.
std::span<const std::string_view> state_province_forms(std::string_view text);
// The same for a text that is already folded.
std::span<const std::string_view> state_province_forms_of_folded(std::string_view folded);

// Advances `rows` past code-shaped rows and returns a copy of the next row that is a name, or
// nothing once the rows are exhausted. A row is code-shaped when its ASCII letters (every other
// character ignored) are two or three and all upper case: "DC", "P.E.I." and "N.Y." are;
// "Que." and "Washington DC" are not.
std::optional<std::string> next_state_province_name(std::span<const std::string_view>& rows);

}  // namespace korrimel::catalog
