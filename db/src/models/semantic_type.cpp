/*
 * Maps a semantic type's name to the enumerator at the same position in SEMANTIC_TYPE_NAMES. An
 * unknown name gets a JSON error that lists every accepted name in backticks.
 */
#include "korrimel/catalog/models/semantic_type.h"

namespace korrimel::catalog {

CatalogResult<SemanticType> parse_semantic_type_name(std::string_view name) {
  for (std::size_t i = 0; i < SEMANTIC_TYPE_NAMES.size(); ++i) {
    // The match is exact and case-sensitive, and the position becomes the enum value.
    if (SEMANTIC_TYPE_NAMES[i] == name) return static_cast<SemanticType>(i);
  }
  std::string message = "unknown variant `" + std::string(name) + "`, expected one of ";
  for (std::size_t i = 0; i < SEMANTIC_TYPE_NAMES.size(); ++i) {
    if (i > 0) message += ", ";
    message += '`';
    message += SEMANTIC_TYPE_NAMES[i];
    message += '`';
  }
  return std::unexpected(CatalogError::json(std::move(message)));
}

}  // namespace korrimel::catalog
