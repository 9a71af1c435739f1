/*
 * Wraps a CatalogSource so that every operation first checks a stop token: once a stop has been
 * requested, each call returns a Stopped error without reaching the wrapped source, and otherwise
 * it forwards its arguments unchanged and returns the source's own result. The check is made only
 * on entry, so an operation already running is not cut short by this wrapper.
 */
#include "catalog_build/stop_checked_source.h"

namespace korrimel::catalog {
namespace {

// The source's answer, or Stopped without asking it once a stop is requested.
template <typename Ask>
auto unless_stopped(const std::stop_token& stop, Ask&& ask) -> decltype(ask()) {
  // The return type is ask()'s own CatalogResult, so std::unexpected converts into whatever value
  // type that operation returns.
  if (stop.stop_requested()) return std::unexpected(CatalogError::stopped());
  return ask();
}

}  // namespace

CatalogResult<std::vector<std::string>> StopCheckedSource::list_tables() const {
  // The lambdas capture by reference; each runs at once inside the call, while the borrowed
  // arguments are still alive.
  return unless_stopped(stop_, [&] { return source_.list_tables(); });
}

CatalogResult<TableColumns> StopCheckedSource::table_columns(std::string_view table) const {
  return unless_stopped(stop_, [&] { return source_.table_columns(table); });
}

CatalogResult<bool> StopCheckedSource::has_column(std::string_view table,
                                                  std::string_view column) const {
  return unless_stopped(stop_, [&] { return source_.has_column(table, column); });
}

CatalogResult<std::vector<std::string>> StopCheckedSource::primary_key_columns(
    std::string_view table) const {
  return unless_stopped(stop_, [&] { return source_.primary_key_columns(table); });
}

CatalogResult<std::vector<ForeignKeyInfo>> StopCheckedSource::foreign_keys(
    std::string_view table) const {
  return unless_stopped(stop_, [&] { return source_.foreign_keys(table); });
}

CatalogResult<std::vector<std::string>> StopCheckedSource::sample_values(std::string_view table,
                                                                         std::string_view column,
                                                                         std::size_t limit) const {
  return unless_stopped(stop_, [&] { return source_.sample_values(table, column, limit); });
}

CatalogResult<std::vector<ValueCount>> StopCheckedSource::value_counts(std::string_view table,
                                                                       std::string_view column,
                                                                       std::size_t limit) const {
  return unless_stopped(stop_, [&] { return source_.value_counts(table, column, limit); });
}

CatalogResult<std::optional<std::uint64_t>> StopCheckedSource::distinct_count(
    std::string_view table, std::string_view column) const {
  return unless_stopped(stop_, [&] { return source_.distinct_count(table, column); });
}

CatalogResult<std::optional<FieldCounts>> StopCheckedSource::field_counts(
    std::string_view table, std::string_view column) const {
  return unless_stopped(stop_, [&] { return source_.field_counts(table, column); });
}

CatalogResult<std::vector<AliasPairCount>> StopCheckedSource::alias_pairs(
    std::string_view table, std::string_view value_column, std::string_view alias_column,
    std::size_t limit) const {
  // The same check for the four-argument query; the limit passes through untouched.
  return unless_stopped(
      stop_, [&] { return source_.alias_pairs(table, value_column, alias_column, limit); });
}

}  // namespace korrimel::catalog
