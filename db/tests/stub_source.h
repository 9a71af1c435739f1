// A CatalogSource that answers every operation with an empty result, for tests that script only
// the operations they look at.
#pragma once

#include "source/catalog_source.h"

namespace korrimel::catalog::testing {

// Every override ignores its arguments. A test subclasses StubSource and overrides only the calls
// it scripts; every other call keeps the answer written here.
class StubSource : public CatalogSource {
 public:
  CatalogResult<std::vector<std::string>> list_tables() const override { return {}; }
  CatalogResult<TableColumns> table_columns(std::string_view) const override { return {}; }
  // This is the one override that names its answer. An unscripted column check returns false, so
  // it reads as a column that is absent.
  CatalogResult<bool> has_column(std::string_view, std::string_view) const override {
    return false;
  }
  CatalogResult<std::vector<std::string>> primary_key_columns(std::string_view) const override {
    return {};
  }
  CatalogResult<std::vector<ForeignKeyInfo>> foreign_keys(std::string_view) const override {
    return {};
  }
  // The trailing size_t limit is ignored as well, so an unscripted sampling call gives back
  // nothing whatever limit the caller passes.
  CatalogResult<std::vector<std::string>> sample_values(std::string_view, std::string_view,
                                                        std::size_t) const override {
    return {};
  }
  CatalogResult<std::vector<ValueCount>> value_counts(std::string_view, std::string_view,
                                                      std::size_t) const override {
    return {};
  }
  CatalogResult<std::optional<std::uint64_t>> distinct_count(std::string_view,
                                                             std::string_view) const override {
    return {};
  }
  CatalogResult<std::optional<FieldCounts>> field_counts(std::string_view,
                                                         std::string_view) const override {
    return {};
  }
  CatalogResult<std::vector<AliasPairCount>> alias_pairs(std::string_view, std::string_view,
                                                         std::string_view,
                                                         std::size_t) const override {
    return {};
  }
};

}  // namespace korrimel::catalog::testing
