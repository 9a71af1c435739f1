// Column names of CSV files read without a header row: "column_1" to "column_N".
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "csv/reader.h"
#include "korrimel/catalog/error.h"

namespace korrimel::catalog {

// "column_{number}", numbered from 1.
std::string numbered_column_name(std::size_t number);

// Reads the first record of a file opened without headers into `first` and names one column per
// field. Fails with the reader's own Csv error, or with a Schema error "headerless CSV
// '{display_path}' requires at least one data row to infer columns" when there is no record and
// "... requires at least one data column" when the record has no field.
CatalogResult<std::vector<std::string>> read_headerless_column_names(CsvReader& reader,
                                                                     CsvRecord& first,
                                                                     std::string_view display_path);

}  // namespace korrimel::catalog
