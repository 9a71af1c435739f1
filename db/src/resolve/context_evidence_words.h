// The word tables of context evidence: role cues, semantic-type words and the query words the
// span search passes over. Entries are folded words compared byte for byte.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "korrimel/catalog/models/semantic_type.h"
#include "text/word_set.h"

namespace korrimel::catalog {

// A word of the text (a cue word) that names a role, and the words of a field or table name
// (role words) that hold that role.
struct QueryRoleCue {
  std::span<const std::string_view> cue_words;
  std::span<const std::string_view> role_words;
  double value;
};

inline constexpr std::array<std::string_view, 5> OPPONENT_CUE_WORDS = {"opponent", "opponents",
                                                                       "against", "versus", "vs"};
inline constexpr std::array<std::string_view, 2> OPPONENT_ROLE_WORDS = {"opponent", "opp"};
inline constexpr std::array<std::string_view, 3> HOME_CUE_WORDS = {"home", "host", "hosting"};
inline constexpr std::array<std::string_view, 2> HOME_ROLE_WORDS = {"home", "host"};
inline constexpr std::array<std::string_view, 4> AWAY_CUE_WORDS = {"away", "road", "visitor",
                                                                   "visiting"};
inline constexpr std::array<std::string_view, 3> AWAY_ROLE_WORDS = {"away", "road", "visitor"};
inline constexpr std::array<std::string_view, 5> VENUE_WORDS = {"venue", "arena", "stadium",
                                                                "facility", "site"};
inline constexpr std::array<std::string_view, 4> VENDOR_WORDS = {"vendor", "supplier", "seller",
                                                                 "merchant"};
inline constexpr std::array<std::string_view, 4> CUSTOMER_WORDS = {"customer", "client", "buyer",
                                                                   "account"};
inline constexpr std::array<std::string_view, 5> ISSUER_WORDS = {"issuer", "security", "securities",
                                                                 "holding", "holdings"};
inline constexpr std::array<std::string_view, 4> OWNER_WORDS = {"assignee", "owner", "rep",
                                                                "representative"};

// Tried in this order; the first group sets the boost, later ones may only raise it.
inline constexpr std::array<QueryRoleCue, 8> QUERY_ROLE_CUES = {{
    {OPPONENT_CUE_WORDS, OPPONENT_ROLE_WORDS, 1.25},
    {HOME_CUE_WORDS, HOME_ROLE_WORDS, 1.15},
    {AWAY_CUE_WORDS, AWAY_ROLE_WORDS, 1.15},
    {VENUE_WORDS, VENUE_WORDS, 1.1},
    {VENDOR_WORDS, VENDOR_WORDS, 1.05},
    {CUSTOMER_WORDS, CUSTOMER_WORDS, 1.05},
    {ISSUER_WORDS, ISSUER_WORDS, 1.05},
    {OWNER_WORDS, OWNER_WORDS, 1.05},
}};

// Words of the text that point at a type, in checking order, and the boost they give.
inline constexpr std::array<std::string_view, 18> ENTITY_NAME_TYPE_WORDS = {
    "name", "company", "vendor",    "customer", "account", "product",
    "team", "player",  "fund",      "facility", "venue",   "offering",
    "item", "service", "procedure", "module",   "package", "plan"};
inline constexpr std::array<std::string_view, 16> LOCATION_TYPE_WORDS = {
    "location", "loc",    "geo",       "country", "nation",   "city",   "town",   "state",
    "province", "region", "territory", "county",  "district", "market", "locale", "address"};
inline constexpr std::array<std::string_view, 5> CATEGORY_TYPE_WORDS = {
    "category", "type", "status", "sector", "industry"};
inline constexpr std::array<std::string_view, 7> CODE_TYPE_WORDS = {
    "code", "ticker", "symbol", "sku", "abbr", "abbrev", "iso"};

// Function words and negation words the span search never starts or ends a span with.
inline constexpr std::array<std::string_view, 20> IGNORED_QUERY_WORDS = {
    "a",   "an",  "as",  "at",  "by",   "in",   "of",   "on",   "or",      "to",
    "and", "for", "not", "the", "from", "into", "real", "with", "missing", "unknown",
};

inline constexpr WordSet IGNORED_QUERY_WORD_SET{IGNORED_QUERY_WORDS};
static_assert(is_checked_word_table(ENTITY_NAME_TYPE_WORDS));
static_assert(is_checked_word_table(LOCATION_TYPE_WORDS));

}  // namespace korrimel::catalog
