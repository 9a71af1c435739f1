// The demonym of each of the 22 countries that have other names, with the folded texts that
// select it. The keys are wider than the other-name keys: they include folded codes and native
// forms ("us", "u s a", "misr", "nihon", "frg", "u k").
#pragma once

#include <array>
#include <string_view>

#include "aliases/vocabulary/vocabulary_table.h"

namespace korrimel::catalog {

// One country: its demonym and the folded texts that select it.
struct CountryDemonymKeys {
  std::string_view demonym;
  std::array<VocabularySlot, 8> keys;
};

inline constexpr std::array<CountryDemonymKeys, 22> COUNTRY_DEMONYM_KEYS = {{
    {"iranian", {"iran", "islamic republic of iran"}},
    {"vietnamese", {"vietnam", "viet nam"}},
    {"emirati", {"uae", "u a e", "united arab emirates"}},
    {"mexican", {"mexico", "united mexican states", "estados unidos mexicanos"}},
    {"indian", {"india", "bharat", "republic of india"}},
    {"egyptian", {"misr", "egypt", "arab republic of egypt"}},
    {"greek", {"greece", "hellas", "hellenic republic"}},
    {"turkish", {"turkey", "turkiye", "republic of turkiye"}},
    {"czech", {"cesko", "czechia", "czech republic"}},
    {"dutch", {"holland", "nederland", "netherlands", "the netherlands"}},
    {"brazilian", {"brazil", "brasil"}},
    {"russian", {"russia", "rossiya", "russian federation"}},
    {"north korean", {"dprk", "north korea", "democratic people s republic of korea"}},
    {"south korean", {"rok", "south korea", "republic of korea"}},
    {"chinese", {"prc", "china", "mainland china", "people s republic of china"}},
    {"japanese", {"japan", "nihon", "nippon"}},
    {"italian", {"italy", "italia", "italian republic"}},
    {"spanish", {"spain", "espana", "espagne", "kingdom of spain"}},
    {"french", {"france", "francia", "frankreich", "french republic", "republique francaise"}},
    {"british",
     {"uk", "u k", "britain", "great britain", "united kingdom",
      "united kingdom of great britain and northern ireland"}},
    {"american",
     {"us", "usa", "u s", "u s a", "america", "united states", "estados unidos",
      "united states of america"}},
    {"german", {"frg", "germany", "deutschland", "federal republic of germany"}},
}};

inline constexpr std::array<std::string_view, 22> COUNTRY_DEMONYMS = [] {
  std::array<std::string_view, 22> demonyms{};
  for (std::size_t i = 0; i < demonyms.size(); ++i) demonyms[i] = COUNTRY_DEMONYM_KEYS[i].demonym;
  return demonyms;
}();

}  // namespace korrimel::catalog
