// What the catalog builder derives from a CSV file before profiling it, in this order: the
// table's name, the column names and one type word per column. Each operation reads the opened
// file from its start; none holds more than one record at a time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "csv/csv_file.h"
#include "csv/csv_layout.h"
#include "korrimel/catalog/error.h"
#include "korrimel/catalog/models/name_form.h"
#include "source/catalog_source.h"

namespace korrimel::catalog {

// The number of data rows the catalog builder lets type inference read.
inline constexpr std::size_t CSV_TYPE_INFERENCE_ROWS = 1000;

// normalize_identifier with each space written as '_', so a name stays one word. The shape of
// normalized CSV table names and headers and of normalized record column names.
std::string identifier_key(std::string_view name);

// The trimmed `table_name` when it is given and not blank; else the trimmed stem of the path's
// final component ('x.tar.gz' gives 'x.tar', '.csv' stays '.csv'), "csv" when there is none.
// Normalized, "csv" stands for a name that normalizes to nothing. Never fails.
std::string csv_table_name(std::optional<std::string_view> table_name, std::string_view path,
                           NameForm form);

// The column names. With a header row: each field trimmed (and normalized in that form),
// "column_{i+1}" when empty, then made unique by suffixes "_2", "_3", ...; a file without records
// has no columns. Without one: "column_1" to "column_N" for the first record's N fields; an empty
// file fails as Schema.
CatalogResult<std::vector<std::string>> read_csv_headers(const std::shared_ptr<const CsvFile>& file,
                                                         CsvLayout layout, NameForm form);

// Makes candidate names distinct in order: a repeat gets "_k" with k its occurrence number, and the
// suffix grows further while the name is already taken, so no two results are equal ('a', 'a',
// 'a_2' give 'a', 'a_2', 'a_2_2').
std::vector<std::string> make_unique_column_names(std::vector<std::string> candidates);

// One column per header name, in order, typed from at most `max_rows` data records: cells past the
// last header name are ignored and a missing cell counts as empty. Every column is nullable, with
// no default and no key. Read errors end it with a Csv error.
CatalogResult<std::vector<ColumnInfo>> infer_csv_column_types(
    const std::shared_ptr<const CsvFile>& file, CsvLayout layout,
    const std::vector<std::string>& header_names, std::size_t max_rows);

}  // namespace korrimel::catalog
