// Finer questions about finished field profiles than the semantic type answers: is a category
// field a status, does a field hold entity names, does an identifier field hold web addresses,
// does a code field hold country or state codes, and is a code field the code of a name field of
// the same table. Every test reads its records only.
#pragma once

#include <array>
#include <set>
#include <string>
#include <string_view>

#include "korrimel/catalog/models/records.h"

namespace korrimel::catalog {

// Compact-name endings of a status field, and its one whole compact name.
inline constexpr std::array<std::string_view, 6> STATUS_FIELD_COMPACT_ENDINGS = {
    "status", "state", "stage", "phase", "resolution", "disposition",
};
inline constexpr std::array<std::string_view, 1> STATUS_FIELD_COMPACT_NAMES = {"workflow"};
inline constexpr std::array<std::string_view, 8> STATUS_FIELD_WORDS = {
    "state", "stage", "phase", "status", "workflow", "lifecycle", "resolution", "disposition",
};

// Substrings of an entity-name field's lowered name; shorter than ENTITY_FIELD_NAME_PARTS.
inline constexpr std::array<std::string_view, 17> ENTITY_NAME_FIELD_PARTS = {
    "name",    "title",   "label",    "company", "vendor",  "customer",
    "account", "product", "offering", "item",    "service", "procedure",
    "module",  "package", "plan",     "brand",   "team",
};

// Compact names and words of a field of web identities.
inline constexpr std::array<std::string_view, 12> WEB_IDENTITY_COMPACT_NAMES = {
    "url",     "uri",     "site",     "email",     "domain",     "weburl",
    "website", "webpage", "homepage", "webdomain", "profileurl", "emailaddress",
};
inline constexpr std::array<std::string_view, 8> WEB_IDENTITY_WORDS = {
    "url", "uri", "site", "email", "domain", "website", "webpage", "homepage",
};

// Words that make a code field's name about countries, or about states and provinces.
inline constexpr std::array<std::string_view, 3> COUNTRY_CODE_FIELD_WORDS = {
    "nation",
    "country",
    "nationality",
};
inline constexpr std::array<std::string_view, 3> STATE_CODE_FIELD_WORDS = {
    "state",
    "province",
    "territory",
};

// Marker words that say a name is a code's, skipped on the code side of role tokens.
inline constexpr std::array<std::string_view, 25> CODE_SIDE_MARKER_WORDS = {
    "id",    "no",    "num",    "key",    "ref",    "iso",       "sic",        "upc",  "ean",
    "npi",   "ein",   "code",   "abbr",   "iata",   "icao",      "fips",       "gtin", "asin",
    "value", "naics", "number", "abbrev", "serial", "reference", "identifier",
};

// Marker words that say a name is a name's or a text's, skipped on the partner side.
inline constexpr std::array<std::string_view, 11> PARTNER_SIDE_MARKER_WORDS = {
    "name",  "text",   "title",   "label",     "short",       "legal",
    "value", "common", "display", "preferred", "description",
};

// Words of a code field's name that pair it with any qualifying location field.
inline constexpr std::array<std::string_view, 15> LOCATION_CODE_PAIR_WORDS = {
    "zip",    "iso",    "city",   "iata",    "icao",     "fips",     "state",    "region",
    "locale", "county", "postal", "country", "province", "location", "postcode",
};

// Words of a field's name that say which level of place it holds. A code named for one level is
// no code of a place named for another (a state code beside a city), even where a small sample
// pairs their values one to one: many places of the lower level share one of the higher.
inline constexpr std::array<std::string_view, 7> PLACE_LEVEL_WORDS = {
    "city", "town", "state", "county", "region", "country", "province",
};

// A code field's words and an entity-name field's words that pair the two.
inline constexpr std::array<std::string_view, 6> ENTITY_CODE_PAIR_WORDS = {
    "sku", "code", "abbr", "ticker", "symbol", "abbrev",
};
inline constexpr std::array<std::string_view, 7> ENTITY_NAME_PAIR_WORDS = {
    "org", "name", "title", "label", "company", "organization", "organisation",
};

enum class LocationCodeMode { None, CountryCodes, StateOrProvinceCodes };

// Which side of a code-name pair a name stands on; each side skips its own marker words.
enum class RoleSide { Code, Partner };

// A resolvable Category field whose name speaks of a status, state, stage or phase.
bool is_status_field(const FieldProfile& field);

// A field holding names of entities, by its name or by its share of entity-, person- or
// named-thing-like values; never a column of alternative names.
bool is_entity_name_field(const FieldProfile& field, const CatalogBuildConfig& config);

// An Identifier field named for web addresses or e-mail, or with a sampled value that has a
// web domain.
bool is_web_identity_field(const FieldProfile& field);

// For a resolvable Code field, whether its name marks country codes or state and province codes.
LocationCodeMode location_code_mode(const FieldProfile& field);

// What a field name is about once its marker words are gone (country in country_code and in
// country_name), with a plural's trailing 's' also removed and its singular by English endings
// added ('houses', 'house', 'hous'; 'cities', 'citie', 'city'); ordered bytewise.
std::set<std::string> field_name_role_tokens(std::string_view name, RoleSide side);

// The role tokens of a code field's name (field_name_role_tokens, RoleSide::Code) name a level of
// place (PLACE_LEVEL_WORDS) and a location field's (RoleSide::Partner) name another level only
// (state_code beside city); a location field named for no level (location, place) may hold any.
bool names_other_place_level(const std::set<std::string>& code_roles,
                             const std::set<std::string>& other_roles);

// The code field is the code of the other field: both about the same role, or a code name that
// pairs with any location of a level its name does not contradict, or any entity name, of a
// qualifying field. It holds exactly when
// is_pair_code_side holds for the code field, is_pair_name_side for the other field, and either
// their role tokens meet or code_pair_words pairs the code name with the other field.
bool is_code_name_field_pair(const FieldProfile& code_field, const FieldProfile& other_field,
                             const CatalogBuildConfig& config);

// The code side of a code-name pair alone: a Code field with a code name, not an alias column.
bool is_pair_code_side(const FieldProfile& code_field);

// The name side alone: not an alias column, and a Category field with a category name, a Location
// field by name or by its share of location-like values, or an entity-name EntityName field.
bool is_pair_name_side(const FieldProfile& other_field, const CatalogBuildConfig& config);

// Which name sides a code name pairs with whatever their role tokens: any Location field (a
// location pair word), and any EntityName field whose name has an entity-name pair word (an
// entity code pair word).
struct CodePairWords {
  bool any_location = false;
  bool any_entity = false;
};
CodePairWords code_pair_words(std::string_view code_name);
bool has_entity_name_pair_word(std::string_view name);

}  // namespace korrimel::catalog
