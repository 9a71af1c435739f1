// Word lists that tell the legal form and the organization keywords at the end of a company name
// ('Inc', "S.A.", 'Group', 'Holdings') and the connectors inside one ('Bank of Harlow'). Entries
// are folded texts; a test compares one folded word (or spaced form, "s a") byte for byte.
#pragma once

#include <array>
#include <string_view>

namespace korrimel::catalog {

inline constexpr std::array<std::string_view, 39> LEGAL_SUFFIXES = {
    "ab",     "ag",      "as",      "bv",      "co",        "hf",          "kk",           "lp",
    "nv",     "oy",      "sa",      "se",      "a s",       "b v",         "inc",          "k k",
    "llc",    "llp",     "ltd",     "n v",     "oyj",       "plc",         "pte",          "pty",
    "s a",    "sas",     "spa",     "corp",    "gmbh",      "sarl",        "s a s",        "s p a",
    "public", "company", "limited", "s a r l", "liability", "corporation", "incorporated",
};

inline constexpr std::array<std::string_view, 18> ORGANIZATION_KEYWORDS = {
    "bank",      "fund",       "group",      "trust",      "clinic",      "capital",
    "systems",   "traders",    "holdings",   "hospital",   "partners",    "institute",
    "logistics", "foundation", "industries", "university", "association", "technologies",
};

// Connecting words inside a name; a name holding one has no safe last-word form.
inline constexpr std::array<std::string_view, 15> ORGANIZATION_CONNECTORS = {
    "of", "de", "da", "do", "la", "le", "du", "di", "for", "and", "del", "dos", "das", "van", "von",
};

bool is_legal_suffix(std::string_view folded_word);
bool is_organization_keyword(std::string_view folded_word);
bool is_organization_connector(std::string_view folded_word);

}  // namespace korrimel::catalog
