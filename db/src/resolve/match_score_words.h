// The word tables of query-value match scoring. Entries are folded words compared byte for byte
// with whole words.
#pragma once

#include <array>
#include <string_view>

#include "text/word_set.h"

namespace korrimel::catalog {

// Legal-form and filler words left out when an alias is compared word by word with a text.
inline constexpr std::array<std::string_view, 12> COMPANY_STOP_WORDS = {
    "an",  "co",   "and",     "the",     "inc",         "ltd",
    "llc", "corp", "company", "limited", "corporation", "incorporated",
};

// Words with which a text says it is asking for a code.
inline constexpr std::array<std::string_view, 7> CODE_MENTION_WORDS = {
    "sku", "iso", "ticker", "symbol", "abbrev", "code", "abbr",
};

// Words that mark a name as another name of something.
inline constexpr std::array<std::string_view, 20> ALIAS_WORDS = {
    "aka",     "fka",      "dba",      "old",       "alt",       "alias",       "prior",
    "short",   "legal",    "trade",    "former",    "legacy",    "common",      "aliases",
    "display", "previous", "nickname", "alternate", "preferred", "alternative",
};

// Field names, spaces removed, of fields that hold other names of things.
inline constexpr std::array<std::string_view, 19> ALIAS_FIELD_NAMES = {
    "aka",         "fka",          "dba",           "alias",           "aliases",
    "oldname",     "nickname",     "tradename",     "legalname",       "shortname",
    "priorname",   "commonname",   "formername",    "legacyname",      "alsoknownas",
    "displayname", "previousname", "preferredname", "doingbusinessas",
};

inline constexpr WordSet COMPANY_STOP_WORD_SET{COMPANY_STOP_WORDS};
inline constexpr WordSet CODE_MENTION_WORD_SET{CODE_MENTION_WORDS};
inline constexpr WordSet ALIAS_WORD_SET{ALIAS_WORDS};
inline constexpr WordSet ALIAS_FIELD_NAME_SET{ALIAS_FIELD_NAMES};

}  // namespace korrimel::catalog
