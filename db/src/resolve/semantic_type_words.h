// The words a caller may use to name a semantic type, in their normalized form
// (normalize_identifier with spaces written as "_").
#pragma once

#include <array>
#include <string_view>

#include "korrimel/catalog/models/semantic_type.h"

namespace korrimel::catalog {

// One spelling a caller may write, paired with the semantic type it names; several words can name
// one type, as name, entity and entity_name all name EntityName.
struct SemanticTypeWord {
  std::string_view word;
  SemanticType type;
};

// Each word appears once and only in its normalized form, so the multiword spellings entity_name
// and long_text carry underscores. The declared size must be kept equal to the number of entries
// listed.
inline constexpr std::array<SemanticTypeWord, 22> SEMANTIC_TYPE_WORDS = {{
    {"name", SemanticType::EntityName},        {"entity", SemanticType::EntityName},
    {"entity_name", SemanticType::EntityName}, {"loc", SemanticType::Location},
    {"geo", SemanticType::Location},           {"place", SemanticType::Location},
    {"location", SemanticType::Location},      {"geography", SemanticType::Location},
    {"category", SemanticType::Category},      {"code", SemanticType::Code},
    {"id", SemanticType::Identifier},          {"identifier", SemanticType::Identifier},
    {"number", SemanticType::Numeric},         {"numeric", SemanticType::Numeric},
    {"date", SemanticType::Temporal},          {"time", SemanticType::Temporal},
    {"temporal", SemanticType::Temporal},      {"bool", SemanticType::Boolean},
    {"boolean", SemanticType::Boolean},        {"text", SemanticType::LongText},
    {"long_text", SemanticType::LongText},     {"unknown", SemanticType::Unknown},
}};

}  // namespace korrimel::catalog
