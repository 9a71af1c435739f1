// The vocabulary of a resolver read from one CSV file: one sequential pass over the file (after
// the optional delimiter sniff), one entry per row with a non-empty value.
#pragma once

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
// is a number text (blank for none). Errors are InvalidArgument errors naming the file by
// `display_path` (a file without any non-empty value is one), or the Io error of a delimiter
// sniff that could not read the file.
CatalogResult<ResolverRows> read_resolver_csv(std::string_view path, std::string_view display_path,
                                              const ResolverCsvSettings& settings);

// The resolver of EntityResolver.from_csv: the file read, then build_resolver. Runs no caller
// code, so callers may run it on any thread.
CatalogResult<core::ResolverSnapshot> build_resolver_from_csv(
    std::string_view path, std::string_view display_path, const ResolverCsvSettings& settings,
    const core::PipelineSettingsInput& pipeline_settings);

}  // namespace korrimel::catalog
