// The vocabulary of a resolver read from one CSV file: one sequential pass over the file (after
// the optional delimiter sniff), one entry per row with a non-empty value.
#pragma once

#include <expected>
#include <string>
#include <string_view>

#include "korrimel/catalog/input/resolver_rows.h"

namespace korrimel::catalog {

struct ResolverCsvSettings {
  ResolverFieldNames columns;  // checked with check_resolver_field_names("value_column")
  std::string alias_separator = "|";
  std::string delimiter = ",";  // as choose_csv_delimiter takes it ("auto" sniffs)
  bool has_headers = true;
};

// Columns are found by exact header text, or by the header trimmed; without headers they are
// "column_1" to "column_N" after the first record. Cells are trimmed; a prior or frequency cell
// is a number text (blank for none). Errors are the complete ValueError texts, naming the file by
// `display_path`; a file without any non-empty value is one.
std::expected<ResolverRows, std::string> read_resolver_csv(std::string_view path,
                                                           std::string_view display_path,
                                                           const ResolverCsvSettings& settings);

}  // namespace korrimel::catalog
