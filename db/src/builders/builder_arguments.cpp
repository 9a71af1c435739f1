/*
 * Validates caller arguments for the catalog builders and gathers record rows into a RecordsTable.
 * builder_config refuses zero sample limits and copies the rest into a build config.
 * RecordsTableBuilder is driven one record at a time: begin_record opens a row, add_column checks
 * and names each key, set_cell fills it, and finish refuses an empty result. The column list grows
 * in first-seen order across all records. The error helpers word the argument refusals with a
 * "record {i}" prefix.
 */
#include "korrimel/catalog/builders/builder_arguments.h"

#include "korrimel/catalog/builders/catalog_builders.h"
#include "korrimel/core/unicode.h"
#include "source/csv_ingestion.h"

namespace korrimel::catalog {
namespace {

std::string record_prefix(std::size_t index) { return "record " + std::to_string(index); }

}  // namespace

CatalogResult<CatalogBuildConfig> builder_config(const BuilderLimits& limits,
                                                 std::vector<CatalogAliasEntry> alias_entries) {
  if (limits.sample_limit == 0) return refuse_argument("sample_limit must be greater than 0");
  // resolver_sample_limit is optional: when absent the config keeps its own default, and when
  // present it must be non-zero.
  if (limits.resolver_sample_limit == 0u)
    return refuse_argument("resolver_sample_limit must be greater than 0");
  CatalogBuildConfig config;
  config.sample_limit = limits.sample_limit;
  if (limits.resolver_sample_limit) config.resolver_sample_limit = *limits.resolver_sample_limit;
  config.alias_entries = std::move(alias_entries);
  return config;
}

std::string records_table_name(std::string_view table_name, NameForm form) {
  // A name that is blank after trimming, or after normalizing, falls back to
  // DEFAULT_RECORDS_TABLE_NAME.
  std::string name(core::trim_white_space(table_name));
  if (form == NameForm::Normalized && !name.empty()) name = identifier_key(name);
  return name.empty() ? std::string(DEFAULT_RECORDS_TABLE_NAME) : name;
}

void RecordsTableBuilder::begin_record() { table_.records.emplace_back(); }

// Must follow begin_record, since it writes into the last record.
CatalogResult<std::string> RecordsTableBuilder::add_column(std::string_view key) {
  const std::size_t index = record_index();
  std::string_view trimmed = core::trim_white_space(key);
  if (trimmed.empty()) return refuse_argument(record_prefix(index) + " has an empty column name");
  std::string name(trimmed);
  if (form_ == NameForm::Normalized) {
    name = identifier_key(trimmed);
    if (name.empty())
      return refuse_argument(record_prefix(index) + " column '" + std::string(trimmed) +
                             "' normalizes to an empty name");
  }
  // Duplicates are checked after trimming and normalizing, so keys " A" and "A" collide within one
  // record.
  if (table_.records.back().contains(name))
    return refuse_argument(record_prefix(index) + " has duplicate column '" + name +
                           "' after normalization");
  // known_columns_ gives the column list each name only once, in the order first met across all
  // records.
  if (known_columns_.insert(name).second) table_.columns.push_back(name);
  // The cell starts absent until set_cell gives it a value.
  table_.records.back().emplace(name, std::nullopt);
  return name;
}

void RecordsTableBuilder::set_cell(std::string name, std::optional<std::string> cell) {
  table_.records.back().insert_or_assign(std::move(name), std::move(cell));
}

CatalogResult<RecordsTable> RecordsTableBuilder::finish() && {
  if (table_.records.empty())
    return refuse_argument("records must contain at least one dict record");
  if (table_.columns.empty()) return refuse_argument("records must contain at least one column");
  return std::move(table_);
}

CatalogError records_missing_error() {
  return CatalogError::invalid_argument("records must not be None");
}

CatalogError record_not_dict_error(std::size_t index) {
  return CatalogError::invalid_argument(record_prefix(index) + " must be a dict");
}

CatalogError record_key_error(std::size_t index, std::string_view failure) {
  return CatalogError::invalid_argument(record_prefix(index) +
                                        " has invalid column key: " + std::string(failure));
}

CatalogError record_cell_error(std::size_t index, std::string_view column,
                               std::string_view failure) {
  return CatalogError::invalid_argument(
      record_prefix(index) + " column '" + std::string(column) +
      "' could not be converted to string: " + std::string(failure));
}

}  // namespace korrimel::catalog
