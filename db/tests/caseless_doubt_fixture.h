// Made-up hits of a table of staff, and the doubt of ordinary words whose case says nothing run
// over a text as written, for the tests of that doubt.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "korrimel/catalog/models/semantic_type.h"
#include "korrimel/catalog/resolve/candidate.h"
#include "korrimel/core/normalize/fold.h"
#include "korrimel/core/unicode.h"
#include "span_hits_fixture.h"
#include "spans/span_doubts.h"
#include "text_rules.h"

namespace korrimel::catalog::testing {

// The hit, of a column of values of the type.
inline CatalogCandidate of_type(SemanticType type, CatalogCandidate c) {
  c.semantic_type = type;
  return c;
}

// The hit, of a field of the staff table.
inline CatalogCandidate of_staff(std::string_view field, SemanticType type, CatalogCandidate c) {
  c.table = "staff";
  c.field = field;
  c.semantic_type = type;
  return c;
}

// The rank 'Warden', named as itself.
inline CatalogCandidate warden_rank() {
  return of_staff("rank", SemanticType::Category, hit("Warden", "warden"));
}

// A column of people's whole names, named through one part.
inline CatalogCandidate staff_person(std::string value, std::string matched) {
  CatalogCandidate c =
      of_staff("display_name", SemanticType::EntityName, hit(std::move(value), matched, matched));
  c.field_reasons = {"entity_name_like", "person_value_like"};
  return c;
}

// Each hit's sureness once doubted as an ordinary word whose case says nothing, in `text` as
// written.
inline std::vector<std::string> after_caseless_doubt(std::string_view text,
                                                     std::vector<CatalogCandidate> hits) {
  const std::string folded = core::fold(text);
  const std::vector<std::string_view> tokens = core::split_white_space(folded);
  doubt_caseless_ordinary_words(hits, read_hits(hits, tokens), tokens, caseless_words(text, tokens),
                                joined_capitals(text, tokens));
  return sureness(hits);
}

}  // namespace korrimel::catalog::testing
