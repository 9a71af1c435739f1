// The word tables of candidate ranking: which field names mark a field of named things, which mark
// an attribute, and which text words name the kind of thing a field holds. Entries are folded
// words compared byte for byte with the words of normalized names and folded texts.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "text/word_set.h"

namespace korrimel::catalog {

// Words of a field name that mark it as naming things (customer_name, team, fund ...).
inline constexpr std::array<std::string_view, 22> ENTITY_FIELD_WORDS = {
    "name",    "fund",    "team",     "item",     "plan",     "title",     "label",   "venue",
    "player",  "vendor",  "module",   "entity",   "company",  "account",   "product", "service",
    "package", "advisor", "customer", "offering", "facility", "procedure",
};

// Words of a field name that mark it as an attribute of a thing rather than the thing.
inline constexpr std::array<std::string_view, 19> ATTRIBUTE_FIELD_WORDS = {
    "home",     "away",     "city",     "type",     "tier",       "state",   "issuer",
    "region",   "league",   "sector",   "family",   "status",     "country", "opponent",
    "province", "division", "industry", "category", "conference",
};

// A field whose normalized name contains one of `triggers` holds the kind of thing that a text
// names with one of `words`.
struct EntityKindGroup {
  std::span<const std::string_view> triggers;
  std::span<const std::string_view> words;
};

inline constexpr std::array<std::string_view, 1> VENUE_TRIGGERS = {"venue"};
inline constexpr std::array<std::string_view, 5> VENUE_KIND_WORDS = {"arena", "stadium", "venue",
                                                                     "park", "garden"};
inline constexpr std::array<std::string_view, 1> FUND_TRIGGERS = {"fund"};
inline constexpr std::array<std::string_view, 3> FUND_KIND_WORDS = {"fund", "etf", "trust"};
inline constexpr std::array<std::string_view, 1> TEAM_TRIGGERS = {"team"};
inline constexpr std::array<std::string_view, 3> TEAM_KIND_WORDS = {"team", "club", "fc"};
inline constexpr std::array<std::string_view, 1> PLAYER_TRIGGERS = {"player"};
inline constexpr std::array<std::string_view, 2> PLAYER_KIND_WORDS = {"player", "athlete"};
inline constexpr std::array<std::string_view, 5> OFFERING_TRIGGERS = {"product", "offering", "item",
                                                                      "service", "procedure"};
inline constexpr std::array<std::string_view, 8> OFFERING_KIND_WORDS = {
    "product", "offering", "item", "service", "procedure", "package", "plan", "module"};

// Tried in this order.
inline constexpr std::array<EntityKindGroup, 5> ENTITY_KIND_GROUPS = {{
    {VENUE_TRIGGERS, VENUE_KIND_WORDS},
    {FUND_TRIGGERS, FUND_KIND_WORDS},
    {TEAM_TRIGGERS, TEAM_KIND_WORDS},
    {PLAYER_TRIGGERS, PLAYER_KIND_WORDS},
    {OFFERING_TRIGGERS, OFFERING_KIND_WORDS},
}};

inline constexpr WordSet ENTITY_FIELD_WORD_SET{ENTITY_FIELD_WORDS};
inline constexpr WordSet ATTRIBUTE_FIELD_WORD_SET{ATTRIBUTE_FIELD_WORDS};

}  // namespace korrimel::catalog
