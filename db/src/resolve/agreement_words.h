// The word tables of the agreement checks: words that never make a text disagree with a value.
// All entries are folded words, compared byte for byte with folded words.
#pragma once

#include <array>
#include <string_view>

#include "korrimel/catalog/models/semantic_type.h"
#include "text/word_set.h"

namespace korrimel::catalog {

// Words too common in requests to count as significant ("show acme customers").
inline constexpr std::array<std::string_view, 39> AGREEMENT_STOPWORDS = {
    "and",          "buy",          "for",           "get",       "mit",       "non",
    "not",          "row",          "find",          "from",      "into",      "list",
    "rows",         "show",         "with",          "order",     "client",    "orders",
    "record",       "search",       "vendor",        "against",   "anonima",   "capital",
    "clients",      "company",      "haftung",       "records",   "vendors",   "bursatil",
    "customer",     "sociedad",     "variable",      "companies", "customers", "technology",
    "gesellschaft", "technologies", "beschraenkter",
};

// The only words shorter than three characters that count as significant.
inline constexpr std::array<std::string_view, 7> SHORT_SIGNIFICANT_TOKENS = {
    "b", "c", "fc", "ii", "iv", "ix", "vi",
};

// Words that may stand beside a value of the type without being matched by it.
inline constexpr std::array<std::string_view, 19> ENTITY_NAME_FIELD_WORDS = {
    "name",     "team",     "fund",     "item",     "plan",      "venue",   "vendor",
    "player",   "module",   "company",  "account",  "product",   "service", "package",
    "customer", "facility", "offering", "opponent", "procedure",
};
inline constexpr std::array<std::string_view, 14> LOCATION_FIELD_WORDS = {
    "city",   "town",    "state",   "nation",   "region",   "county",   "market",
    "locale", "country", "address", "location", "province", "district", "territory",
};
inline constexpr std::array<std::string_view, 7> CATEGORY_TYPE_FIELD_WORDS = {
    "type", "tier", "class", "status", "sector", "category", "industry",
};
inline constexpr std::array<std::string_view, 6> CODE_FIELD_WORDS = {
    "code", "abbr", "ticker", "symbol", "abbrev", "identifier",
};

// Words of a field name that mark a Category field as holding qualifiers (tier, type ...).
inline constexpr std::array<std::string_view, 10> CATEGORY_FIELD_WORDS = {
    "type",   "tier",    "class",    "group",    "family",
    "sector", "segment", "category", "industry", "division",
};

inline constexpr WordSet AGREEMENT_STOPWORD_SET{AGREEMENT_STOPWORDS};
static_assert(is_checked_word_table(SHORT_SIGNIFICANT_TOKENS));
static_assert(is_checked_word_table(ENTITY_NAME_FIELD_WORDS));
static_assert(is_checked_word_table(LOCATION_FIELD_WORDS));
static_assert(is_checked_word_table(CATEGORY_TYPE_FIELD_WORDS));
static_assert(is_checked_word_table(CODE_FIELD_WORDS));
static_assert(is_checked_word_table(CATEGORY_FIELD_WORDS));

// The field words of a semantic type; the other types have none.
constexpr bool is_type_field_word(SemanticType type, std::string_view word) {
  switch (type) {
    case SemanticType::EntityName:
      return is_one_of(word, ENTITY_NAME_FIELD_WORDS);
    case SemanticType::Location:
      return is_one_of(word, LOCATION_FIELD_WORDS);
    case SemanticType::Category:
      return is_one_of(word, CATEGORY_TYPE_FIELD_WORDS);
    case SemanticType::Code:
      return is_one_of(word, CODE_FIELD_WORDS);
    default:
      return false;
  }
}

}  // namespace korrimel::catalog
