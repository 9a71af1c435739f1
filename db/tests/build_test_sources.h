// Sources for the catalog build tests: a decorator over any CatalogSource that counts the calls
// it forwards and fails the ones a test names, so a test can script a source failure at one step
// of a build and check which queries a build made.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "source/catalog_source.h"

namespace korrimel::catalog::testing {

class ScriptedFailureSource : public CatalogSource {
 public:
  explicit ScriptedFailureSource(const CatalogSource& inner) : inner_(inner) {}

  // value_counts asked for more than this many values fails.
  std::optional<std::size_t> fail_value_counts_above;
  // alias_pairs with one of these as its alias column fails.
  std::set<std::string, std::less<>> fail_alias_pairs_for;
  // table_columns of one of these tables fails.
  std::set<std::string, std::less<>> fail_table_columns_for;
  // field_counts of one of these columns fails.
  std::set<std::string, std::less<>> fail_field_counts_for;
  // Failures say that the source itself cannot be read, as a damaged file's do.
  bool fail_as_unreadable_source = false;

  // Calls forwarded or failed, by operation name.
  mutable std::map<std::string, std::size_t, std::less<>> calls;
  // The limit of every value_counts call, in call order.
  mutable std::vector<std::size_t> value_count_limits;

  static CatalogError failure(std::string_view what) {
    return CatalogError::query("scripted failure of " + std::string(what));
  }
  // The failure this source gives for `what`.
  CatalogError scripted(std::string_view what) const {
    return fail_as_unreadable_source ? failure(what).as_unreadable_source() : failure(what);
  }

  CatalogResult<std::vector<std::string>> list_tables() const override {
    ++calls["list_tables"];
    return inner_.list_tables();
  }
  CatalogResult<TableColumns> table_columns(std::string_view table) const override {
    ++calls["table_columns"];
    if (fail_table_columns_for.contains(table)) return std::unexpected(scripted("table_columns"));
    return inner_.table_columns(table);
  }
  CatalogResult<bool> has_column(std::string_view table, std::string_view column) const override {
    ++calls["has_column"];
    return inner_.has_column(table, column);
  }
  CatalogResult<std::vector<std::string>> primary_key_columns(
      std::string_view table) const override {
    ++calls["primary_key_columns"];
    return inner_.primary_key_columns(table);
  }
  CatalogResult<std::vector<ForeignKeyInfo>> foreign_keys(std::string_view table) const override {
    ++calls["foreign_keys"];
    return inner_.foreign_keys(table);
  }
  CatalogResult<std::vector<std::string>> sample_values(std::string_view table,
                                                        std::string_view column,
                                                        std::size_t limit) const override {
    return value_texts(value_counts(table, column, limit));
  }
  CatalogResult<std::vector<ValueCount>> value_counts(std::string_view table,
                                                      std::string_view column,
                                                      std::size_t limit) const override {
    ++calls["value_counts"];
    value_count_limits.push_back(limit);
    if (fail_value_counts_above && limit > *fail_value_counts_above) {
      return std::unexpected(scripted("value_counts"));
    }
    return inner_.value_counts(table, column, limit);
  }
  CatalogResult<std::optional<std::uint64_t>> distinct_count(
      std::string_view table, std::string_view column) const override {
    ++calls["distinct_count"];
    return inner_.distinct_count(table, column);
  }
  CatalogResult<std::optional<FieldCounts>> field_counts(std::string_view table,
                                                         std::string_view column) const override {
    ++calls["field_counts"];
    if (fail_field_counts_for.contains(column)) return std::unexpected(scripted("field_counts"));
    return inner_.field_counts(table, column);
  }
  CatalogResult<std::vector<AliasPairCount>> alias_pairs(std::string_view table,
                                                         std::string_view value_column,
                                                         std::string_view alias_column,
                                                         std::size_t limit) const override {
    ++calls["alias_pairs"];
    if (fail_alias_pairs_for.contains(alias_column))
      return std::unexpected(scripted("alias_pairs"));
    return inner_.alias_pairs(table, value_column, alias_column, limit);
  }

 private:
  const CatalogSource& inner_;
};

}  // namespace korrimel::catalog::testing
