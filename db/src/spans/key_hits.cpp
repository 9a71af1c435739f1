#include "spans/key_hits.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "korrimel/core/normalize/fold.h"
#include "korrimel/core/unicode.h"
#include "spans/span_evidence.h"

namespace korrimel::catalog {
namespace {

bool same_name(std::string_view a, std::string_view b) {
  return std::ranges::equal(
      a, b, [](char x, char y) { return core::ascii_lower(x) == core::ascii_lower(y); });
}

const FieldProfile* field_named(const CatalogProfile& catalog, std::string_view table,
                                std::string_view field) {
  for (const TableProfile& t : catalog.tables) {
    if (!same_name(t.name, table)) continue;
    for (const FieldProfile& f : t.fields)
      if (same_name(f.name, field)) return &f;
  }
  return nullptr;
}

// One row a value: a primary key, or a column whose distinct values are as many as the rows that
// hold one.
bool identifies_rows(const FieldProfile& field) {
  if (field.is_primary_key) return true;
  const FieldStats& stats = field.stats;
  return stats.total_distinct_values && stats.non_empty_row_count &&
         *stats.non_empty_row_count > 0 &&
         *stats.total_distinct_values == *stats.non_empty_row_count;
}

// Digits with letters or separators ('SO-2024-0117', 'PS5'): an id of its own. A bare integer is a
// row number as often as an id, and a code of letters alone ('TX', 'EUR') a category many rows
// share, which names a row no more than its copies do.
bool is_textual_id(std::string_view value) {
  value = core::trim_white_space(value);
  return std::ranges::any_of(value, core::is_ascii_digit) &&
         !std::ranges::all_of(value, core::is_ascii_digit);
}

// The key's own hit, made from a hit of its copy.
CatalogCandidate key_hit(const FieldProfile& key, const CatalogCandidate& copy) {
  CatalogCandidate hit;
  hit.coverage = key.coverage;
  hit.stats = key.stats;
  hit.field_reasons = key.eligibility.reasons;
  hit.scored = copy.scored;
  hit.scored.matched_alias.reset();
  hit.span_read = copy.span_read;
  hit.table = key.table;
  hit.field = key.name;
  hit.matched_text = copy.matched_text;
  hit.ranking_score = copy.ranking_score;
  hit.semantic_type = key.semantic_type;
  // Another column and no alias: the key's hit is read as its own, and is no surer than its own
  // reading allows.
  read_evidence(hit);
  return hit;
}

}  // namespace

const FieldProfile* key_copied_by(const CatalogProfile& catalog, const CatalogCandidate& hit) {
  const FieldProfile* column = field_named(catalog, hit.table, hit.field);
  if (column == nullptr || !column->foreign_key_ref) return nullptr;
  if (!is_textual_id(hit.value())) return nullptr;
  const bool written_whole =
      hit.semantic_type == SemanticType::Identifier ||
      (!hit.matched_by_alias() && core::fold(hit.value()) == hit.matched_text);
  if (!written_whole) return nullptr;
  const FieldProfile* key = field_named(catalog, column->foreign_key_ref->referenced_table,
                                        column->foreign_key_ref->referenced_column);
  if (key == nullptr || key == column || !identifies_rows(*key)) return nullptr;
  return key;
}

void put_keys_before_copies(const CatalogProfile& catalog, std::vector<CatalogCandidate>& hits) {
  for (std::size_t i = 0; i < hits.size(); ++i) {
    const FieldProfile* key = key_copied_by(catalog, hits[i]);
    if (key == nullptr) continue;
    const auto is_key = [&](const CatalogCandidate& c) {
      return c.table == key->table && c.field == key->name && c.value() == hits[i].value();
    };
    const auto first = hits.begin() + static_cast<std::ptrdiff_t>(i);
    // Already before this copy: nothing to do; later in the list: moved here.
    if (std::any_of(hits.begin(), first, is_key)) continue;
    const auto found = std::find_if(first, hits.end(), is_key);
    if (found == hits.end()) {
      hits.insert(first, key_hit(*key, hits[i]));
    } else {
      CatalogCandidate moved = std::move(*found);
      // The key is as sure as its surest copy, as far as its own reading allows, and doubted as
      // that copy is; it keeps its own reading.
      if (first->scored.confidence > moved.scored.confidence) {
        moved.scored.confidence = std::min(first->scored.confidence,
                                           span_evidence_rule(evidence_of(moved)).confidence_cap);
        moved.span_read.doubts = first->span_read.doubts;
      }
      hits.erase(found);
      hits.insert(hits.begin() + static_cast<std::ptrdiff_t>(i), std::move(moved));
    }
    ++i;  // past the copy, now one place further
  }
}

}  // namespace korrimel::catalog
