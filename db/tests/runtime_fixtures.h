// Hand-made catalog records with real field pipelines, for the runtime catalog tests.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "korrimel/catalog/models/indexed_catalog.h"
#include "korrimel/catalog/resolve/catalog.h"
#include "korrimel/core/config/settings.h"
#include "korrimel/core/pipeline/pipeline.h"

namespace korrimel::catalog::testing {

// A field with the given sampled values (count 1 each), resolvable or not.
inline FieldProfile field_profile(std::string table, std::string name,
                                  std::vector<std::string> values, bool resolvable = true) {
  FieldProfile field;
  field.table = std::move(table);
  field.name = std::move(name);
  field.data_type = "TEXT";
  field.eligibility.resolvable = resolvable;
  for (auto& v : values) field.value_counts.push_back({std::move(v), 1});
  field.coverage = {1000, field.value_counts.size(), field.value_counts.size(), false};
  return field;
}

inline TableProfile table_profile(std::string name, std::vector<FieldProfile> fields) {
  return {std::move(name), std::move(fields)};
}

// A stored resolver over `values`, naming the given table and field when present.
inline FieldResolverRecord resolver_record(std::optional<std::string> table,
                                           std::optional<std::string> field,
                                           std::vector<std::string> values) {
  std::vector<core::PipelineEntry> entries;
  for (auto& v : values) entries.push_back({std::move(v), {}});
  FieldResolverRecord record;
  record.table = std::move(table);
  record.field = std::move(field);
  record.pipeline = core::build_mapping_pipeline(std::move(entries), core::PipelineSettings{});
  record.value_count = record.pipeline.value_count();
  return record;
}

inline IndexedCatalog indexed_catalog(std::vector<TableProfile> tables,
                                      std::vector<FieldResolverRecord> resolvers = {}) {
  IndexedCatalog catalog;
  catalog.catalog.tables = std::move(tables);
  catalog.field_resolvers = std::move(resolvers);
  return catalog;
}

// The catalog of `stored`, assembled and indexed. A failed assembly fails the test and gives the
// catalog without tables.
inline Catalog assembled_catalog(IndexedCatalog stored) {
  auto assembled = Catalog::assemble(std::move(stored), std::nullopt);
  if (assembled) return std::move(*assembled);
  ADD_FAILURE() << assembled.error().message();
  return std::move(*Catalog::assemble(IndexedCatalog{}, std::nullopt));
}

}  // namespace korrimel::catalog::testing
