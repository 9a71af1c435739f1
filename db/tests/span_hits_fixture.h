// Made-up hits of a span search, and the schema words and texts they stand in, for the tests of
// the rules that drop or doubt a search's hits.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "korrimel/catalog/models/records.h"
#include "korrimel/catalog/resolve/candidate.h"
#include "korrimel/core/unicode.h"
#include "profile/identifier_words.h"
#include "resolve/span_schema_words.h"
#include "spans/hit_reading.h"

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

// Each hit as "value @matched confidence".
inline std::vector<std::string> sureness(const std::vector<CatalogCandidate>& hits) {
  std::vector<std::string> out;
  for (const CatalogCandidate& c : hits)
    out.push_back(c.value() + " @" + c.matched_text + " " +
                  (c.scored.confidence == 1.0 ? "1" : std::to_string(c.scored.confidence)));
  return out;
}

// The hit, of a value of the field.
inline CatalogCandidate of_field(std::string field, CatalogCandidate hit) {
  hit.field = std::move(field);
  return hit;
}

// Hits in a folded text, and each hit's sureness after a doubt.
struct DoubtCase {
  std::string_view text;
  std::vector<CatalogCandidate> hits;
  std::vector<std::string> after;
};

// Reads each case's hits in its text as a search does, doubts them, and checks their sureness.
template <class Doubt>
void expect_doubted(std::span<const DoubtCase> cases, Doubt doubt) {
  for (const DoubtCase& c : cases) {
    const std::vector<std::string_view> tokens = core::split_white_space(c.text);
    std::vector<CatalogCandidate> hits = c.hits;
    doubt(hits, read_hits(hits, tokens), tokens);
    EXPECT_EQ(sureness(hits), c.after) << c.text;
  }
}

// `words` written `times` over, then `tail`: a text whose hits stand at many places.
inline std::string repeated(std::string_view words, int times, std::string_view tail = {}) {
  std::string text;
  for (int i = 0; i < times; ++i) text.append(words).append(" ");
  return text.append(tail.empty() ? "the end" : tail);
}

}  // namespace korrimel::catalog::testing
