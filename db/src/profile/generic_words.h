// Tests that tell whether one word is too common or too generic to identify a value by itself.
// Callers pass words cut from folded text; membership is exact, byte for byte, so a word with an
// upper-case letter, an accent or punctuation attached is never a member.
#pragma once

#include <array>
#include <string_view>

namespace korrimel::catalog {

inline constexpr std::array<std::string_view, 17> STOPWORDS = {
    "a",                                       //
    "an",    "of",    "or",    "to",           //
    "and",   "any",   "one",   "the",  "who",  //
    "best",  "last",  "same",  "what",         //
    "first", "other", "where",
};

inline constexpr std::array<std::string_view, 18> GENERIC_CATEGORY_WORDS = {
    "open",       "tier",       "type",                        //
    "class",      "sales",      "stage",                       //
    "active",     "closed",     "public", "sector", "status",  //
    "segment",    "unknown",                                   //
    "category",   "inactive",                                  //
    "midmarket",                                               //
    "enterprise", "operations",
};

inline constexpr std::array<std::string_view, 31> GENERIC_ORGANIZATION_WORDS = {
    "new",           "the",                                                                  //
    "bank",          "east",     "fund",     "west",                                         //
    "first",         "group",    "north",    "south",    "state",    "trust",                //
    "global",        "public",   "united",                                                   //
    "capital",       "central",  "company",  "general",  "holding",  "premium",  "systems",  //
    "advanced",      "american", "holdings", "national", "services", "standard",             //
    "enterprise",                                                                            //
    "technologies",                                                                          //
    "international",
};

inline constexpr std::array<std::string_view, 17> GENERIC_PLACEHOLDER_WORDS = {
    "all",                                                                 //
    "item",          "misc",     "none",    "null",    "plan",    "test",  //
    "class",                                                               //
    "module",                                                              //
    "default",       "package",  "product", "service", "unknown",          //
    "category",      "services",                                           //
    "miscellaneous",
};

inline constexpr std::array<std::string_view, 13> STATUS_QUALIFIER_WORDS = {
    "new",        "old",                   //
    "test",                                //
    "draft",                               //
    "legacy",     "public",                //
    "current",    "private",  "retired",   //
    "archived",   "external", "internal",  //
    "deprecated",
};

// Words that name a kind of thing rather than a thing; never plurals.
inline constexpr std::array<std::string_view, 52> GENERIC_SCHEMA_NOUNS = {
    "org",       "sku",       "away",         "city",     "code",     "fund",     "home",
    "host",      "item",      "plan",         "site",     "team",     "type",     "buyer",
    "class",     "owner",     "state",        "venue",    "client",   "clinic",   "issuer",
    "market",    "module",    "region",       "sector",   "seller",   "status",   "symbol",
    "ticker",    "vendor",    "account",      "company",  "country",  "package",  "patient",
    "product",   "service",   "visitor",      "assignee", "business", "category", "customer",
    "facility",  "industry",  "location",     "merchant", "opponent", "province", "supplier",
    "portfolio", "procedure", "organization",
};

bool is_stopword(std::string_view word);
bool is_generic_category_word(std::string_view word);
bool is_generic_organization_word(std::string_view word);
// A stopword, a generic category or organization word, or a placeholder word.
bool is_generic_word(std::string_view word);
// A generic word, or a status qualifier.
bool is_generic_or_qualifier_word(std::string_view word);
// One of GENERIC_SCHEMA_NOUNS (team, vendor, category ...); plurals are not.
bool is_generic_schema_noun(std::string_view word);

}  // namespace korrimel::catalog
