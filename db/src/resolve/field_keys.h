// FieldKeys: the names of one resolver-backed field in the forms catalog resolution compares
// them in, normalized once instead of at every candidate, with their look-alikes. Owns its texts;
// read-only after construction; any thread may read it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "korrimel/catalog/models/semantic_type.h"
#include "korrimel/catalog/resolve/caller_name.h"

namespace korrimel::catalog {

struct FieldKeys {
  FieldKeys(std::string_view table_name, std::string_view field_name, SemanticType type);

  std::string table;                     // as stored
  std::string field;                     // as stored
  std::string table_key;                 // normalize_identifier of table
  std::string field_key;                 // normalize_identifier of field
  std::vector<std::string> table_words;  // words of table_key
  std::vector<std::string> field_words;  // words of field_key
  SemanticType semantic_type;
  // The other catalog tables sharing table_key, and the other fields of the table sharing
  // field_key (see CallerName); mostly empty.
  std::vector<std::string> table_look_alikes{};
  std::vector<std::string> field_look_alikes{};

  bool picked_by(std::optional<CallerName> table, std::optional<CallerName> field) const;
};

}  // namespace korrimel::catalog
