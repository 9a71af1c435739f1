// Small tables for the catalog build tests, each as an SQLite database, a CSV file and Python-style
// records, plus a source wrapper whose alias_pairs fails for chosen partner columns.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "csv_test_files.h"
#include "records_fixture.h"
#include "source/csv_ingestion.h"
#include "source/csv_source.h"
#include "source/records_source.h"
#include "source/sqlite_pool.h"
#include "source/sqlite_source.h"
#include "sqlite_fixture.h"

namespace korrimel::catalog::testing {

// A table as column names and rows of texts (every cell present).
struct TableRows {
  // Used as the SQLite table name and the CSV file stem, and inserted as written.
  std::string name;
  std::vector<std::string> columns;
  // Each row lists its cells in the same order as columns and must not be longer than it.
  std::vector<std::vector<std::string>> rows;
};

// Doubles each single quote inside a SQL string literal: O'Neil becomes 'O''Neil'.
inline std::string sql_quoted(std::string_view text) {
  std::string out = "'";
  for (char c : text) {
    out += c;
    if (c == '\'') out += '\'';
  }
  return out + "'";
}

// Wraps the text in double quotes and doubles each quote inside it: a"b becomes "a""b".
inline std::string csv_quoted(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    out += c;
    if (c == '"') out += '"';
  }
  return out + "\"";
}

// The same table held by each kind of source; the SQLite and CSV files live as long as it does.
class TableSources {
 public:
  // Writes the CSV file first, then builds the SQLite database from a script. Both files sit in
  // dir_, so they are removed when the object is destroyed.
  explicit TableSources(const TableRows& table) : csv_file_(csv_text(table), table.name + ".csv") {
    build_database(db_path_, sqlite_script(table));
    sqlite_ = open_sqlite_source(db_path_);

    // The CSV source reads the file through the opened handle, using headers as written and types
    // inferred from it.
    const std::shared_ptr<const CsvFile> opened = testing::opened(csv_file_.path());
    auto headers = ok(read_csv_headers(opened, {}, NameForm::AsWritten));
    auto columns = ok(infer_csv_column_types(opened, {}, headers, 1000));
    csv_.emplace(
        opened, CsvLayout{},
        CsvTable{
            .name = table.name, .header_names = std::move(headers), .columns = std::move(columns)},
        std::optional<std::uint64_t>(1000000));

    std::vector<RecordCells> records;
    for (const auto& row : table.rows) {
      RecordCells cells;
      // Each cell is keyed by the column name at the same index.
      for (std::size_t i = 0; i < row.size(); ++i) cells.emplace(table.columns[i], row[i]);
      records.push_back(std::move(cells));
    }
    records_.emplace(records_source(table.columns, std::move(records), 1000000, table.name));
  }

  // The three sources, SQLite first, with a label for messages.
  std::vector<std::pair<std::string, const CatalogSource*>> all() const {
    // The pointers refer into this object's optionals and stay valid only while it lives.
    return {{"sqlite", &*sqlite_}, {"csv", &*csv_}, {"records", &*records_}};
  }
  // Returns the records source alone, for tests that need only one source.
  const CatalogSource& records() const { return *records_; }

 private:
  // Builds one CREATE TABLE with every column typed TEXT, followed by one INSERT per row.
  static std::string sqlite_script(const TableRows& table) {
    std::string script = "CREATE TABLE " + table.name + " (";
    for (std::size_t i = 0; i < table.columns.size(); ++i) {
      script += (i ? ", " : "") + table.columns[i] + " TEXT";
    }
    script += ");";
    for (const auto& row : table.rows) {
      script += "INSERT INTO " + table.name + " VALUES (";
      for (std::size_t i = 0; i < row.size(); ++i) script += (i ? ", " : "") + sql_quoted(row[i]);
      script += ");";
    }
    return script;
  }

  // The header row is written unquoted; every data cell is quoted so commas and quotes inside it
  // survive.
  static std::string csv_text(const TableRows& table) {
    std::string text;
    for (std::size_t i = 0; i < table.columns.size(); ++i) {
      text += (i ? "," : "") + table.columns[i];
    }
    text += "\n";
    for (const auto& row : table.rows) {
      for (std::size_t i = 0; i < row.size(); ++i) text += (i ? "," : "") + csv_quoted(row[i]);
      text += "\n";
    }
    return text;
  }

  ScratchDir dir_;
  // dir_ is declared first, so it already exists when this path is built from it.
  std::filesystem::path db_path_ = dir_ / "build.db";
  ScratchFile csv_file_;
  // Kept in optionals so they can be built in the constructor body, after the files exist.
  std::optional<SqliteCatalogSource> sqlite_;
  std::optional<CsvCatalogSource> csv_;
  std::optional<RecordsCatalogSource> records_;
};

// "value: alias [source] count" for every stored alias of the field, in stored order.
inline std::vector<std::string> stored_aliases(const FieldProfile& field) {
  std::vector<std::string> out;
  for (const FieldValueAliases& entry : field.value_aliases) {
    for (const FieldAlias& alias : entry.aliases) {
      // For example "Acme: Acme Inc [alias_name] 3".
      out.push_back(entry.value + ": " + alias.alias + " [" + alias.source_field + "] " +
                    std::to_string(alias.count));
    }
  }
  return out;
}

// Forwards to another source, except that alias_pairs fails with a query error for the partner
// columns named in `failing_partners`, and field_counts for the columns in `failing_census`.
class FailingPairsSource final : public CatalogSource {
 public:
  // inner must outlive this wrapper, which keeps only a reference to it.
  FailingPairsSource(const CatalogSource& inner, std::set<std::string> failing_partners,
                     std::set<std::string> failing_census = {})
      : inner_(inner),
        failing_(std::move(failing_partners)),
        failing_census_(std::move(failing_census)) {}

  CatalogResult<std::vector<std::string>> list_tables() const override {
    return inner_.list_tables();
  }
  CatalogResult<TableColumns> table_columns(std::string_view t) const override {
    return inner_.table_columns(t);
  }
  CatalogResult<bool> has_column(std::string_view t, std::string_view c) const override {
    return inner_.has_column(t, c);
  }
  CatalogResult<std::vector<std::string>> primary_key_columns(std::string_view t) const override {
    return inner_.primary_key_columns(t);
  }
  CatalogResult<std::vector<ForeignKeyInfo>> foreign_keys(std::string_view t) const override {
    return inner_.foreign_keys(t);
  }
  CatalogResult<std::vector<std::string>> sample_values(std::string_view t, std::string_view c,
                                                        std::size_t n) const override {
    return inner_.sample_values(t, c, n);
  }
  CatalogResult<std::vector<ValueCount>> value_counts(std::string_view t, std::string_view c,
                                                      std::size_t n) const override {
    return inner_.value_counts(t, c, n);
  }
  CatalogResult<std::optional<std::uint64_t>> distinct_count(std::string_view t,
                                                             std::string_view c) const override {
    return inner_.distinct_count(t, c);
  }
  CatalogResult<std::optional<FieldCounts>> field_counts(std::string_view t,
                                                         std::string_view c) const override {
    // Matches on the column name alone; the table is ignored.
    if (failing_census_.contains(std::string(c))) {
      return std::unexpected(CatalogError::query("census failed: " + std::string(c)));
    }
    return inner_.field_counts(t, c);
  }
  CatalogResult<std::vector<AliasPairCount>> alias_pairs(std::string_view t, std::string_view v,
                                                         std::string_view a,
                                                         std::size_t n) const override {
    // Only the alias column is checked; a listed name used as the value column still forwards.
    if (failing_.contains(std::string(a))) {
      return std::unexpected(CatalogError::query("no such column: " + std::string(a)));
    }
    return inner_.alias_pairs(t, v, a, n);
  }

 private:
  const CatalogSource& inner_;
  std::set<std::string> failing_;
  std::set<std::string> failing_census_;
};

}  // namespace korrimel::catalog::testing
