// SemanticType: the semantic class the profiler gives a field. Snapshots store the variant name
// ("LongText"); Python dicts show the snake-case label ("long_text").
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "korrimel/catalog/error.h"

namespace korrimel::catalog {

// The ordinal is part of the interface: both name tables are indexed by it.
enum class SemanticType : std::uint8_t {
  EntityName = 0,
  Location = 1,
  Category = 2,
  Code = 3,
  Identifier = 4,
  Numeric = 5,
  Temporal = 6,
  Boolean = 7,
  LongText = 8,
  Unknown = 9,
};

inline constexpr std::size_t SEMANTIC_TYPE_COUNT = 10;

// The persisted names, by ordinal.
inline constexpr std::array<std::string_view, SEMANTIC_TYPE_COUNT> SEMANTIC_TYPE_NAMES = {
    "EntityName", "Location", "Category", "Code",     "Identifier",
    "Numeric",    "Temporal", "Boolean",  "LongText", "Unknown",
};

// The labels Python sees, by ordinal. Never persisted.
inline constexpr std::array<std::string_view, SEMANTIC_TYPE_COUNT> SEMANTIC_TYPE_LABELS = {
    "entity_name", "location", "category", "code",      "identifier",
    "numeric",     "temporal", "boolean",  "long_text", "unknown",
};

constexpr std::string_view semantic_type_name(SemanticType type) {
  return SEMANTIC_TYPE_NAMES[static_cast<std::size_t>(type)];
}

// The type whose persisted name equals `name` byte for byte. Labels and other letter case are
// refused with a Json error, "unknown variant `{name}`, expected one of `EntityName`, ...,
// `Unknown`", which a JSON reader places at the name.
CatalogResult<SemanticType> parse_semantic_type_name(std::string_view name);

}  // namespace korrimel::catalog
