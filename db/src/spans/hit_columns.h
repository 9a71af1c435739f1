// HitColumns: what decides between equal hits of one span search, the same value named by the
// same words with the same confidence in several columns ('Active' of a status of accounts and of
// a status of towers). First a word of the text, outside the hit's own words, that names the hit's
// table or field in either number ("active accounts", "zimo phones"); where no word does, the
// order the catalog lists its fields in: tables as the catalog lists them, then each table's
// fields in column order. order_over_same_words (span_evidence.h) reads both.
//
// Made once per search from the text's words, the catalog's schema words and its profile; the
// words and the profile must outlive it. Then only read, by any thread.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "korrimel/catalog/models/records.h"
#include "korrimel/catalog/resolve/candidate.h"
#include "resolve/span_schema_words.h"

namespace korrimel::catalog {

class HitColumns {
 public:
  // The text's folded words and, per word, whether it names nothing where it stands.
  HitColumns(std::span<const std::string_view> tokens, const std::vector<bool>& silent,
             const SpanSchemaWords& schema, const CatalogProfile& catalog);

  // How many of the hit's table and field the text names (0, 1 or 2): a word of the text that is
  // not one of the hit's matched words and names nothing else where it stands (no function word)
  // is, in either number, a word of the table's or the field's name.
  int named_parts(const CatalogCandidate& hit) const;

  // The hit's field in the catalog's order: (table, field) places, tables as the catalog lists
  // them, fields in column order; a field the catalog does not list comes after every other.
  std::pair<std::size_t, std::size_t> catalog_place(const CatalogCandidate& hit) const;

 private:
  std::vector<std::string_view> schema_words_;  // the text's words that are schema words
  const CatalogProfile& catalog_;
};

}  // namespace korrimel::catalog
