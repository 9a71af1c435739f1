// Made-up hits of a span search, and the schema words and texts they stand in, for the tests of
// the rules that drop or doubt a search's hits.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "korrimel/catalog/models/records.h"
#include "korrimel/catalog/resolve/candidate.h"
#include "profile/identifier_words.h"
#include "resolve/span_schema_words.h"

namespace korrimel::catalog::testing {

// Schema words made of the words given.
inline SpanSchemaWords schema_of(std::initializer_list<std::string_view> words) {
  SpanSchemaWords schema;
  for (const std::string_view word : words) schema.add(word);
  return schema;
}

// The words of the catalog's table and field names, as a search over it reads them.
inline SpanSchemaWords schema_of(const CatalogProfile& catalog) {
  SpanSchemaWords schema;
  const auto add = [&](std::string_view word) {
    schema.add(word);
    return false;
  };
  for (const TableProfile& table : catalog.tables) {
    IdentifierWords(table.name).any(add);
    for (const FieldProfile& field : table.fields) IdentifierWords(field.name).any(add);
  }
  return schema;
}

// A hit on `matched`, through `alias` when given.
inline CatalogCandidate hit(std::string value, std::string matched,
                            std::optional<std::string> alias = {}, double confidence = 1.0) {
  CatalogCandidate c;
  c.scored.name = std::move(value);
  c.scored.matched_alias = std::move(alias);
  c.scored.confidence = confidence;
  c.matched_text = std::move(matched);
  return c;
}

// The hit, of a column of codes.
inline CatalogCandidate as_code(CatalogCandidate hit) {
  hit.semantic_type = SemanticType::Code;
  return hit;
}

// `words` written `times` over, then `tail`: a text whose hits stand at many places.
inline std::string repeated(std::string_view words, int times, std::string_view tail = {}) {
  std::string text;
  for (int i = 0; i < times; ++i) text.append(words).append(" ");
  return text.append(tail.empty() ? "the end" : tail);
}

}  // namespace korrimel::catalog::testing
