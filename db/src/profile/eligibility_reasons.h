// The reason codes of FieldEligibility.reasons. They are public data: stored in the catalog,
// shown to Python, and looked up by name by the later stages of the build.
#pragma once

#include <string_view>

namespace korrimel::catalog {

// Verdicts that make a field ineligible before its type is considered.
inline constexpr std::string_view REASON_SAMPLE_ERROR_PREFIX = "sample_error:";
inline constexpr std::string_view REASON_PRIMARY_KEY = "primary_key";
inline constexpr std::string_view REASON_CONSTANT_VALUE = "constant_value";
inline constexpr std::string_view REASON_TOO_FEW_DISTINCT_VALUES = "too_few_distinct_values";

// The first reason of each semantic type.
inline constexpr std::string_view REASON_ENTITY_NAME_LIKE = "entity_name_like";
inline constexpr std::string_view REASON_LOCATION_LIKE = "location_like";
inline constexpr std::string_view REASON_CATEGORICAL_VALUE_LIKE = "categorical_value_like";
inline constexpr std::string_view REASON_CODE_LIKE = "code_like";
inline constexpr std::string_view REASON_IDENTIFIER_LIKE = "identifier_like";
inline constexpr std::string_view REASON_NUMERIC_TYPE = "numeric_type";
inline constexpr std::string_view REASON_TEMPORAL_TYPE = "temporal_type";
inline constexpr std::string_view REASON_BOOLEAN_TYPE = "boolean_type";
inline constexpr std::string_view REASON_LONG_TEXT_LIKE = "long_text_like";
inline constexpr std::string_view REASON_UNKNOWN_OR_UNPROFILED = "unknown_or_unprofiled";

// What the sampled values of a resolvable field look like.
inline constexpr std::string_view REASON_ENTITY_VALUE_LIKE = "entity_value_like";
inline constexpr std::string_view REASON_PERSON_VALUE_LIKE = "person_value_like";
inline constexpr std::string_view REASON_NAMED_THING_VALUE_LIKE = "named_thing_value_like";
inline constexpr std::string_view REASON_LOCATION_VALUE_LIKE = "location_value_like";
inline constexpr std::string_view REASON_HIGH_CARDINALITY = "high_cardinality";

// Data-quality reasons of a resolvable field.
inline constexpr std::string_view REASON_NORMALIZED_VALUE_COLLISIONS =
    "normalized_value_collisions";
inline constexpr std::string_view REASON_TOKEN_SIGNATURE_COLLISIONS = "token_signature_collisions";
inline constexpr std::string_view REASON_DOMINANT_VALUE = "dominant_value";
inline constexpr std::string_view REASON_SPARSE_VALUES = "sparse_values";

}  // namespace korrimel::catalog
