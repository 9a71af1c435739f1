// CatalogResolveIndex: what catalog resolution derives once per Catalog (catalog.h), which owns
// it, instead of once per call: the normalized names of every resolver field (in resolver order),
// the normalized keys of every table and field of the catalog record, the words of its schema, the
// graph of its foreign keys with its remembered join paths, the prior tables of every resolver
// field's stored priors, the numbers of words each resolver field's values are written in, and
// which fields a span can get fuzzy candidates or lookup candidates from, and how much its columns
// share their values.
//
// Borrows the runtime catalog, which must outlive it and never changes. Read-only after
// construction apart from the join-path memo, the prior tables, the word counts, the fuzzy and
// lookup reaches and the shared values, which take their own locks: any number of threads may
// share one index.
#pragma once

#include <cstddef>
#include <deque>
#include <span>
#include <vector>

#include "korrimel/catalog/resolve/resolve_context.h"
#include "korrimel/core/once_cell.h"
#include "resolve/field_keys.h"
#include "resolve/fuzzy_field_reach.h"
#include "resolve/join_paths.h"
#include "resolve/lookup_field_reach.h"
#include "resolve/shared_value_columns.h"
#include "resolve/span_schema_words.h"
#include "resolve/stored_prior_tables.h"
#include "runtime/runtime_catalog.h"

namespace korrimel::catalog {

class CatalogResolveIndex {
 public:
  explicit CatalogResolveIndex(const RuntimeCatalog& catalog);
  CatalogResolveIndex(const CatalogResolveIndex&) = delete;
  CatalogResolveIndex& operator=(const CatalogResolveIndex&) = delete;

  const RuntimeCatalog& catalog() const { return catalog_; }
  // One per resolver field, in the same order.
  const std::vector<FieldKeys>& field_keys() const { return field_keys_; }
  const CatalogNames& names() const { return names_; }
  const CatalogJoinPaths& joins() const { return joins_; }
  // Of the resolver field at that position.
  const StoredPriorTables& stored_priors(std::size_t field) const { return stored_priors_[field]; }
  // The words of the resolver fields' table and field names, for the span search.
  const SpanSchemaWords& span_schema_words() const { return span_schema_words_; }
  // Of the resolver field at that position: the numbers of words its folded values are written
  // in, ascending. Read from the field's values at the first call that asks, since only the span
  // search does.
  std::span<const std::size_t> value_word_counts(std::size_t field) const;
  // Which resolver fields a span can get fuzzy candidates from, made at the first call that asks,
  // since only the span search does.
  const FuzzyFieldReach& fuzzy_field_reach() const;
  // The reaches a span search over the resolver fields at the positions `selected` (ascending)
  // reads: the catalog's when it selects every field or the catalog's is made; else each selected
  // field's own, made at the first search that selects the field, so that a search over a few
  // fields keys their values alone.
  std::vector<const FuzzyFieldReach*> fuzzy_field_reaches(
      std::span<const std::size_t> selected) const;
  // Which resolver fields a span can get lookup candidates from, made at the first call that
  // asks, since only the span search does.
  const LookupFieldReach& lookup_field_reach() const;
  // How much the catalog's columns hold the same values, made at the first call that asks, since
  // only the span search does.
  const SharedValueColumns& shared_value_columns() const;

 private:
  const RuntimeCatalog& catalog_;
  std::vector<FieldKeys> field_keys_;
  CatalogNames names_;
  CatalogJoinPaths joins_;
  std::deque<StoredPriorTables> stored_priors_;
  SpanSchemaWords span_schema_words_;  // not movable: a deque grows in place
  std::deque<core::OnceCell<std::vector<std::size_t>>> value_word_counts_;  // per resolver field
  core::OnceCell<FuzzyFieldReach> fuzzy_field_reach_;
  std::deque<core::OnceCell<FuzzyFieldReach>> field_fuzzy_reach_;  // per resolver field
  core::OnceCell<LookupFieldReach> lookup_field_reach_;
  core::OnceCell<SharedValueColumns> shared_value_columns_;
};

}  // namespace korrimel::catalog
