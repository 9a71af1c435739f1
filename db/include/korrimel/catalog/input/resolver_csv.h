// The vocabulary of a resolver read from one CSV file: one sequential pass over the file (after
// the optional delimiter sniff), one entry per row with a non-empty value.
#pragma once

#include <stop_token>
#include <string>
#include <string_view>

#include "korrimel/catalog/input/resolver_rows.h"

namespace korrimel::catalog {

// The settings' defaults by name, for callers that show them (see ResolverRecordsSettings). The
// delimiter is as choose_csv_delimiter takes it ("auto" sniffs).
inline constexpr const char* DEFAULT_RESOLVER_CSV_ALIAS_SEPARATOR = "|";
inline constexpr const char* DEFAULT_RESOLVER_CSV_DELIMITER = ",";
inline constexpr bool DEFAULT_RESOLVER_CSV_HAS_HEADERS = true;

struct ResolverCsvSettings {
  // The value, aliases, prior and frequency columns; checked with
  // check_resolver_field_names("value_column").
  ResolverFieldNames columns;
  // Default "|": what separates the aliases in one cell.
  std::string alias_separator = DEFAULT_RESOLVER_CSV_ALIAS_SEPARATOR;
  // Default ",": the field delimiter.
  std::string delimiter = DEFAULT_RESOLVER_CSV_DELIMITER;
  // Default true: the first record names the columns; false: "column_1" to "column_N".
  bool has_headers = DEFAULT_RESOLVER_CSV_HAS_HEADERS;
};

// Columns are found by exact header text, or by the header trimmed; without headers they are
// "column_1" to "column_N" after the first record. Cells are trimmed; a prior or frequency cell
// is a number text (blank for none). Errors are InvalidArgument errors naming the file by
// `display_path` (a file without any non-empty value is one), or the Io error of a delimiter
// sniff that could not read the file. `stop` ends the read with a Stopped error, between records
// and while a named pipe is waited on for its writer or its next bytes.
CatalogResult<ResolverRows> read_resolver_csv(std::string_view path, std::string_view display_path,
                                              const ResolverCsvSettings& settings,
                                              std::stop_token stop = {});

// The resolver of EntityResolver.from_csv: the file read, then build_resolver; `stop` may end
// either with a Stopped error. Runs no caller code, so callers may run it on any thread.
CatalogResult<core::ResolverSnapshot> build_resolver_from_csv(
    std::string_view path, std::string_view display_path, const ResolverCsvSettings& settings,
    const core::PipelineSettingsInput& pipeline_settings, std::stop_token stop = {});

}  // namespace korrimel::catalog
