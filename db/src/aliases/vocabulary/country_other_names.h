// Other names of 22 countries: official long forms, native and foreign-language names and
// abbreviations, offered as aliases of location values. Rows keep their capitals, apostrophes and
// full stops; the keys are the folded texts that select a country's rows. A group may hold a row
// that folds to one of its own keys ("Turkey"); callers drop an alias equal to its value.
#pragma once

#include <array>
#include <string_view>

#include "aliases/vocabulary/vocabulary_table.h"

namespace korrimel::catalog {

// One country: its other names and the folded texts that select them.
struct CountryOtherNamesGroup {
  std::array<VocabularySlot, 7> rows;  // in table order
  std::array<VocabularySlot, 3> keys;
};

inline constexpr std::array<CountryOtherNamesGroup, 22> COUNTRY_OTHER_NAME_GROUPS = {{
    {{"Islamic Republic of Iran"}, {"iran", "islamic republic of iran"}},
    {{"Viet Nam", "Vietnam"}, {"viet nam", "vietnam"}},
    {{"UAE", "U.A.E."}, {"uae", "united arab emirates"}},
    {{"Estados Unidos Mexicanos"}, {"mexico", "united mexican states"}},
    {{"Bharat", "Republic of India"}, {"india", "republic of india"}},
    {{"Misr", "Arab Republic of Egypt"}, {"egypt", "arab republic of egypt"}},
    {{"Hellas", "Hellenic Republic"}, {"greece", "hellenic republic"}},
    {{"Turkiye", "Turkey"}, {"turkey", "turkiye", "republic of turkiye"}},
    {{"Czechia", "Cesko"}, {"czechia", "czech republic"}},
    {{"Holland", "Nederland"}, {"netherlands", "the netherlands"}},
    {{"Brasil"}, {"brazil"}},
    {{"Russian Federation", "Rossiya"}, {"russia", "russian federation"}},
    {{"Democratic People's Republic of Korea", "DPRK"},
     {"north korea", "dprk", "democratic people s republic of korea"}},
    {{"Republic of Korea", "ROK"}, {"south korea", "rok", "republic of korea"}},
    {{"People's Republic of China", "PRC", "Mainland China"},
     {"china", "prc", "people s republic of china"}},
    {{"Nippon", "Nihon"}, {"japan"}},
    {{"Italia", "Italian Republic"}, {"italy", "italian republic"}},
    {{"Espana", "Espagne", "Kingdom of Spain"}, {"spain", "kingdom of spain"}},
    {{"French Republic", "Republique Francaise", "Francia", "Frankreich"},
     {"france", "french republic"}},
    {{"United Kingdom of Great Britain and Northern Ireland", "UK", "U.K.", "Great Britain",
      "Britain"},
     {"united kingdom", "great britain", "united kingdom of great britain and northern ireland"}},
    {{"United States of America", "USA", "US", "U.S.", "U.S.A.", "America", "Estados Unidos"},
     {"usa", "united states", "united states of america"}},
    {{"Deutschland", "Federal Republic of Germany", "FRG", "Allemagne", "Alemania", "Germania"},
     {"germany", "federal republic of germany"}},
}};

// The rows of every group, group after group: the table that lookups hand out views of.
inline constexpr std::array<std::string_view, 57> COUNTRY_OTHER_NAMES = [] {
  std::array<std::string_view, 57> rows{};
  std::size_t size = 0;
  for (const auto& group : COUNTRY_OTHER_NAME_GROUPS) append_rows(rows, size, group.rows);
  require_filled(size, rows.size());
  return rows;
}();

}  // namespace korrimel::catalog
