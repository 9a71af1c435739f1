// The keys the variant-map, code-key and code-token stages look a folded query up by. They depend
// on the fold alone, so a text that many pipelines answer (the fields of one catalog) has them
// made once, with its prepared query, instead of once per pipeline; a catalog search that reads
// them first to tell which fields can find the text hands them on to that query. Immutable once
// made.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korrimel::core {

struct VariantKeys {
  explicit VariantKeys(std::string_view folded);

  std::optional<std::string> qualifier;     // canonicalize_qualifier_numbers
  std::optional<std::string> tokens;        // value_tokens
  std::optional<std::string> alphanumeric;  // alphanumeric_code_key
  std::optional<std::string> code;          // code_key
  std::vector<std::string> code_tokens;     // code_like_tokens
};

}  // namespace korrimel::core
