// Pure tests over column names and declared data types, and three small value checks that the
// value tests and the alias generators share.
//
// A test reads its name in one of four ways:
// - substring: the raw text contains a listed part anywhere, case-sensitively (profiling passes
//   names and types lowered A-Z to a-z, so the parts are lower case);
// - words: the words of normalize_identifier(name), so '_', '-' and '.' separate words, the
//   identifier abbreviations are expanded (a lone "cd" is "code") and camel case is not split;
// - compact: normalize_identifier(name) with its spaces removed;
// - exact: the whole text equals a listed word.
#pragma once

#include <array>
#include <string_view>

namespace korrimel::catalog {

// Substrings of a code field's name.
inline constexpr std::array<std::string_view, 20> CODE_FIELD_NAME_PARTS = {
    "code", "sku",   "ticker", "symbol", "abbr", "iso", "iata", "icao", "postal", "zip",
    "fips", "naics", "sic",    "upc",    "gtin", "ean", "asin", "npi",  "ein",    "serial",
};

// Substrings of an entity field's name.
inline constexpr std::array<std::string_view, 23> ENTITY_FIELD_NAME_PARTS = {
    "name",    "title",    "label",  "vendor",   "customer",  "company", "org",        "account",
    "product", "offering", "item",   "service",  "procedure", "module",  "package",    "plan",
    "brand",   "team",     "player", "employee", "person",    "contact", "department",
};

// Words that make a name about an entity.
inline constexpr std::array<std::string_view, 42> ENTITY_NOUNS = {
    "org",                                                                 //
    "drug",         "fund",         "site",         "team",                //
    "asset",        "brand",        "buyer",        "owner",     "venue",  //
    "client",       "clinic",       "entity",       "issuer",    "office",
    "player",       "seller",
    "vendor",  //
    "account",      "advisor",      "adviser",      "carrier",   "company",
    "patient",      "therapy",  //
    "assignee",     "customer",     "employee",     "facility",  "hospital",
    "merchant",     "offering",     "provider",     "supplier",   //
    "condition",    "diagnosis",    "portfolio",    "warehouse",  //
    "medication",                                                 //
    "manufacturer", "organization", "organisation",
};

// Words of a location field's name.
inline constexpr std::array<std::string_view, 17> LOCATION_FIELD_NAME_WORDS = {
    "loc",      "geo",      "city",      "town",      "state",        "nation",
    "region",   "county",   "market",    "locale",    "country",      "location",
    "province", "district", "geography", "territory", "municipality",
};

// Substrings of a category field's name.
inline constexpr std::array<std::string_view, 6> CATEGORY_FIELD_NAME_PARTS = {
    "category", "type", "status", "segment", "class", "tier",
};

// Substrings of a long-text field's name.
inline constexpr std::array<std::string_view, 8> LONG_TEXT_FIELD_NAME_PARTS = {
    "description", "note", "comment", "body", "content", "message", "summary", "bio",
};

// Words that make a name an identifier's: contact details, network addresses and secrets.
inline constexpr std::array<std::string_view, 20> IDENTIFIER_NAME_WORDS = {
    "ip",      "fax",     "url",      "uri",      "ssn",       "ipv4",        "ipv6",
    "hash",    "email",   "phone",    "token",    "mobile",    "secret",      "cookie",
    "website", "webpage", "password", "checksum", "telephone", "fingerprint",
};

// Words that are identifiers on their own (also whole names that are identifiers).
inline constexpr std::array<std::string_view, 4> IDENTIFIER_TOKENS = {"id", "pk", "uuid", "guid"};

// Endings of a raw name that make it an identifier's.
inline constexpr std::array<std::string_view, 3> IDENTIFIER_NAME_SUFFIXES = {"_id", "_uuid",
                                                                             "_guid"};

// Words that mark a name as a code's.
inline constexpr std::array<std::string_view, 6> CODE_TOKENS = {
    "iso", "code", "abbr", "fips", "abbrev", "abbreviation",
};

// Compact names of a column of alternative names.
inline constexpr std::array<std::string_view, 19> ALIAS_COLUMN_COMPACT_NAMES = {
    "aka",         "fka",          "dba",           "alias",           "aliases",
    "oldname",     "nickname",     "tradename",     "legalname",       "shortname",
    "priorname",   "commonname",   "formername",    "legacyname",      "alsoknownas",
    "displayname", "previousname", "preferredname", "doingbusinessas",
};

// Words of the name of a column of alternative names.
inline constexpr std::array<std::string_view, 20> ALIAS_COLUMN_WORDS = {
    "aka",     "fka",      "dba",      "old",       "alt",       "alias",       "prior",
    "short",   "legal",    "trade",    "former",    "legacy",    "common",      "aliases",
    "display", "previous", "nickname", "alternate", "preferred", "alternative",
};

// Whole column names of a boolean flag, and the prefixes of one.
inline constexpr std::array<std::string_view, 4> BOOLEAN_COLUMN_NAMES = {
    "active",
    "enabled",
    "deleted",
    "disabled",
};
inline constexpr std::array<std::string_view, 2> BOOLEAN_COLUMN_NAME_PREFIXES = {"is_", "has_"};

// Parts of a date or time type, endings and whole names of a date or time column.
inline constexpr std::array<std::string_view, 2> TEMPORAL_DATA_TYPE_PARTS = {"date", "time"};
inline constexpr std::array<std::string_view, 3> TEMPORAL_COLUMN_NAME_SUFFIXES = {
    "_at",
    "_date",
    "_time",
};
inline constexpr std::array<std::string_view, 4> TEMPORAL_COLUMN_NAMES = {
    "date",
    "year",
    "month",
    "quarter",
};

// Parts of a numeric data type ("int" also matches inside point and interval).
inline constexpr std::array<std::string_view, 8> NUMERIC_DATA_TYPE_PARTS = {
    "int", "real", "float", "double", "decimal", "numeric", "number", "money",
};

inline constexpr std::array<std::string_view, 8> PERSON_NAME_SUFFIXES = {
    "jr", "sr", "ii", "iv", "md", "iii", "phd", "esq",
};

// Substring of a code part, or a last word "number" (order_number).
bool is_code_field_name(std::string_view name);
// Substring of an entity part, or has_entity_noun.
bool is_entity_field_name(std::string_view name);
// Some word is one of ENTITY_NOUNS.
bool has_entity_noun(std::string_view name);
// Some word is one of LOCATION_FIELD_NAME_WORDS.
bool is_location_field_name(std::string_view name);
bool is_category_field_name(std::string_view name);
// The name's last word (after '_', '-', ' ' or '.') holds one of LONG_TEXT_FIELD_NAME_PARTS.
bool is_long_text_field_name(std::string_view name);
// Identifier words first (e_mail and social_security count), then code names are ruled out, then
// the raw name's form (id, customer_id), then the last word.
bool is_identifier_field_name(std::string_view name);
bool is_identifier_token(std::string_view word);
bool is_code_token(std::string_view word);
// A compact alias-column name (doing_business_as), or some alias word (alt_name).
bool is_alias_column_name(std::string_view name);
bool is_boolean_column(std::string_view data_type, std::string_view name);
bool is_temporal_column(std::string_view data_type, std::string_view name);
bool is_numeric_data_type(std::string_view data_type);

// Year, month and day cut at every separator: exactly three parts, a year of exactly four bytes
// from 1800 to 2199, a month from 1 to 12 and a day from 1 to 31 (31 passes in every month).
// Each part is an optional '+' and ASCII digits, and must fit 16 bits (year) or 8 bits.
bool is_ymd_date(std::string_view text, char separator);
bool is_person_name_suffix(std::string_view word);
// The fold of the text has at least two characters.
bool has_min_normalized_chars(std::string_view text);

}  // namespace korrimel::catalog
