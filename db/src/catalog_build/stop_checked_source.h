// StopCheckedSource: a CatalogSource that answers every operation of the source it wraps with a
// Stopped error once a stop is requested, so that a build which absorbs failed samples still
// reaches its end within one operation of the request. It borrows the source and the token for
// its lifetime and keeps no state of its own.
#pragma once

#include <stop_token>

#include "source/catalog_source.h"

namespace korrimel::catalog {

class StopCheckedSource final : public CatalogSource {
 public:
  StopCheckedSource(const CatalogSource& source, const std::stop_token& stop)
      : source_(source), stop_(stop) {}

  CatalogResult<std::vector<std::string>> list_tables() const override;
  CatalogResult<TableColumns> table_columns(std::string_view table) const override;
  CatalogResult<bool> has_column(std::string_view table, std::string_view column) const override;
  CatalogResult<std::vector<std::string>> primary_key_columns(
      std::string_view table) const override;
  CatalogResult<std::vector<ForeignKeyInfo>> foreign_keys(std::string_view table) const override;
  CatalogResult<std::vector<std::string>> sample_values(std::string_view table,
                                                        std::string_view column,
                                                        std::size_t limit) const override;
  CatalogResult<std::vector<ValueCount>> value_counts(std::string_view table,
                                                      std::string_view column,
                                                      std::size_t limit) const override;
  CatalogResult<std::optional<std::uint64_t>> distinct_count(
      std::string_view table, std::string_view column) const override;
  CatalogResult<std::optional<FieldCounts>> field_counts(std::string_view table,
                                                         std::string_view column) const override;
  CatalogResult<std::vector<AliasPairCount>> alias_pairs(std::string_view table,
                                                         std::string_view value_column,
                                                         std::string_view alias_column,
                                                         std::size_t limit) const override;

 private:
  const CatalogSource& source_;
  const std::stop_token& stop_;
};

}  // namespace korrimel::catalog
