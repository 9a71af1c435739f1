// Words that never count as meaningful evidence of a match: articles and prepositions, legal
// forms, generic business, venue and placeholder words. Grouped by byte length, ascending.
#pragma once

#include <array>
#include <string_view>

namespace korrimel::core {

// Entries are matched as whole tokens, which is why plurals such as "team" and "teams" are listed
// apart, and they are lowercase, so they only match folded text. The count must equal the entries:
// with fewer, std::array fills the rest with empty views, which match an empty token. Some words
// here ("fake", "missing", "unknown", "unmatched") are also negation markers.
inline constexpr std::array<std::string_view, 84> WEAK_EVIDENCE_WORDS = {
    "a",          "s",          "an",          "as",           "by",           "in",
    "no",         "of",         "on",          "or",           "to",           "ag",
    "co",         "fc",         "and",         "for",          "not",          "the",
    "etf",        "inc",        "llc",         "ltd",          "plc",          "from",
    "into",       "real",       "with",        "acct",         "corp",         "fake",
    "fund",       "club",       "game",        "gmbh",         "name",         "team",
    "tech",       "funds",      "arena",       "games",        "group",        "index",
    "large",      "teams",      "venue",       "global",       "random",       "system",
    "venues",     "vendor",     "missing",     "unknown",      "account",      "capital",
    "company",    "holding",    "limited",     "partner",      "product",      "service",
    "stadium",    "systems",    "vendors",     "accounts",     "customer",     "facility",
    "holdings",   "industry",   "partners",    "platform",     "products",     "services",
    "solution",   "unmatched",  "customers",   "solutions",    "facilities",   "industrial",
    "industries", "technology", "corporation", "incorporated", "technologies", "international",
};

}  // namespace korrimel::core
