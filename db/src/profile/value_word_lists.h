// Word lists by which the value tests and the name-shape tests recognise honorifics, roman
// numerals, organization words, business words, conjunctions, product nouns and phrases, model
// words and common given names. Each test compares one word byte for byte with its list: callers
// pass words of folded text, so an upper-case or punctuated word is never a member.
#pragma once

#include <array>
#include <string_view>

namespace korrimel::catalog {

// Two adjacent words, first then second.
struct WordPair {
  std::string_view first;
  std::string_view second;
};

inline constexpr std::array<std::string_view, 8> HONORIFICS = {
    "dr", "mr", "ms", "mrs", "miss", "prof", "doctor", "professor",
};

inline constexpr std::array<std::string_view, 10> ROMAN_NUMERAL_TOKENS = {
    "i", "ii", "iii", "iv", "v", "vi", "vii", "viii", "ix", "x",
};

inline constexpr std::array<std::string_view, 8> CONJUNCTION_WORDS = {
    "or", "and", "but", "into", "onto", "during", "because", "through",
};

inline constexpr std::array<std::string_view, 3> MODEL_WORDS = {"type", "series", "model"};

// Legal forms and organization keywords.
inline constexpr std::array<std::string_view, 40> ORGANIZATION_TOKENS = {
    "ag",          "bv",          "co",           "kk",           "lp",         "nv",
    "sa",          "se",          "inc",          "llc",          "llp",        "ltd",
    "plc",         "pte",         "pty",          "bank",         "corp",       "fund",
    "gmbh",        "sarl",        "group",        "trust",        "clinic",     "capital",
    "company",     "limited",     "systems",      "traders",      "holdings",   "hospital",
    "partners",    "institute",   "logistics",    "foundation",   "industries", "university",
    "association", "corporation", "incorporated", "technologies",
};

// Department and business-segment words; one of them rules out a person name.
inline constexpr std::array<std::string_view, 23> BUSINESS_WORDS = {
    "human",      "sales",      "growth",     "market",     "public",      "sector",
    "finance",    "product",    "service",    "support",    "unknown",     "platform",
    "services",   "analytics",  "marketing",  "midmarket",  "resources",   "commercial",
    "department", "enterprise", "operations", "technology", "engineering",
};

// Nouns that mark the name of a product, service, plan or clinical offering.
inline constexpr std::array<std::string_view, 58> PRODUCT_NOUNS = {
    "ai",         "ct",         "add",         "app",          "crm",       "erp",
    "kit",        "mri",        "care",        "plan",         "scan",      "test",
    "xray",       "addon",      "assay",       "cloud",        "panel",     "suite",
    "backup",     "bundle",     "course",      "device",       "module",    "report",
    "server",     "system",     "widget",      "charger",      "console",   "edition",
    "license",    "package",    "program",     "service",      "storage",   "support",
    "therapy",    "vaccine",    "database",    "diabetes",     "melanoma",  "platform",
    "security",   "services",   "software",    "template",     "workbook",  "analytics",
    "dashboard",  "procedure",  "screening",   "treatment",    "warehouse", "compliance",
    "membership", "ultrasound", "application", "subscription",
};

inline constexpr std::array<WordPair, 5> PRODUCT_PHRASE_PAIRS = {{
    {"ct", "scan"},
    {"add", "on"},
    {"mri", "screening"},
    {"support", "plan"},
    {"diabetes", "panel"},
}};

// The ten most common male and ten most common female given names of the United States over the
// last century that are 3 to 8 letters long (Christopher and Elizabeth are too long).
inline constexpr std::array<std::string_view, 20> COMMON_FIRST_NAMES = {
    "james",   "robert", "john",    "michael", "david",    "william",  "richard",
    "joseph",  "thomas", "charles", "mary",    "patricia", "jennifer", "linda",
    "barbara", "susan",  "jessica", "sarah",   "karen",    "lisa",
};

bool is_honorific(std::string_view word);
// The word holds an ASCII digit anywhere ("b2", "3rd", "2024"), or is a roman numeral i to x.
bool is_numeric_or_roman_token(std::string_view word);
bool is_organization_token(std::string_view word);
bool is_business_word(std::string_view word);
bool is_conjunction(std::string_view word);
bool is_product_noun(std::string_view word);
bool is_common_first_name(std::string_view word);

}  // namespace korrimel::catalog
