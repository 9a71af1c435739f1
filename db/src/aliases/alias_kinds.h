// The kind strings of derived aliases. A kind names the rule that derived an alias and is stored
// as the alias's source field, in the catalog's alias lists and in a resolver's alias evidence.
#pragma once

#include <array>
#include <string_view>

namespace korrimel::catalog::alias_kind {

// Per-value lookups: recorded value by value, without the shared ambiguity rule.
inline constexpr std::string_view EMBEDDED = "embedded_alias";
inline constexpr std::string_view LOCATION_EXONYM = "location_exonym";
inline constexpr std::string_view LOCATION_ABBREVIATION = "location_abbreviation";

// Generated over a whole field under the shared ambiguity rule.
inline constexpr std::string_view DELIMITER = "generated_delimiter_alias";
// An element of a cell of a list column: a name of the cell's value as good as the value itself.
inline constexpr std::string_view LIST_ELEMENT = "generated_list_element_alias";
inline constexpr std::string_view SPELLING_VARIANT = "generated_spelling_variant_alias";
inline constexpr std::string_view STATUS = "generated_status_alias";
inline constexpr std::string_view QUALIFIER = "generated_qualifier_alias";
inline constexpr std::string_view LOCATION_PREFIX = "generated_location_prefix_alias";
inline constexpr std::string_view LOCATION_NAME_ABBREVIATION =
    "generated_location_name_abbreviation_alias";
inline constexpr std::string_view LOCATION_DEMONYM = "generated_location_demonym_alias";
inline constexpr std::string_view LOCATION_CODE = "generated_location_code_alias";
inline constexpr std::string_view ORGANIZATION = "generated_organization_alias";
inline constexpr std::string_view ARTICLE = "generated_article_alias";
inline constexpr std::string_view INFLECTION = "generated_inflection_alias";
inline constexpr std::string_view INITIALISM = "generated_initialism";
inline constexpr std::string_view PERSON = "generated_person_alias";
inline constexpr std::string_view PERSON_NICKNAME = "generated_person_nickname_alias";

inline constexpr std::array<std::string_view, 18> ALL = {
    EMBEDDED,         DELIMITER,
    LIST_ELEMENT,     SPELLING_VARIANT,
    STATUS,           QUALIFIER,
    LOCATION_PREFIX,  LOCATION_NAME_ABBREVIATION,
    LOCATION_DEMONYM, LOCATION_CODE,
    ORGANIZATION,     ARTICLE,
    INFLECTION,       INITIALISM,
    PERSON,           PERSON_NICKNAME,
    LOCATION_EXONYM,  LOCATION_ABBREVIATION,
};

// Not a kind: the source field of the caller's own alias entries, which no rule derived.
inline constexpr std::string_view CALLER_ENTRY = "metadata";

}  // namespace korrimel::catalog::alias_kind
