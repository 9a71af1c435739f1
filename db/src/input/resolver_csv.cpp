/*
 * Reads a resolver CSV into ResolverRows: it opens the reader, finds the named columns in the
 * header row or in generated names, then adds each record's value, aliases, prior and frequency.
 * File and parse failures become InvalidArgument errors naming display_path, while Stopped passes
 * through unchanged. build_resolver_from_csv then hands the rows to build_resolver.
 */
#include "korrimel/catalog/input/resolver_csv.h"

#include <cstddef>
#include <optional>
#include <stop_token>
#include <tuple>
#include <vector>

#include "csv/column_names.h"
#include "csv/csv_file.h"
#include "csv/delimiter.h"
#include "csv/reader.h"
#include "korrimel/catalog/input/alias_text.h"
#include "korrimel/catalog/input/priors.h"
#include "korrimel/core/unicode.h"

namespace korrimel::catalog {
namespace {

// Field positions in each record. An optional column the settings do not name stays empty.
struct Columns {
  std::size_t value = 0;
  std::optional<std::size_t> aliases, prior, frequency;
};

CatalogError file_error(std::string_view verb, std::string_view display_path,
                        const CatalogError& e) {
  // A stop keeps its kind so callers can tell it apart from bad input.
  if (e.kind() == CatalogError::Kind::Stopped) return e;
  return CatalogError::invalid_argument(csv_file_failure_text(verb, display_path, e.detail()));
}

CatalogResult<std::size_t> find_column(const std::vector<std::string>& headers,
                                       const std::string& column, std::string_view label,
                                       std::string_view display_path) {
  for (std::size_t i = 0; i < headers.size(); ++i)
    if (headers[i] == column || core::trim_white_space(headers[i]) == column) return i;
  // The error lists every header as it stands, untrimmed.
  std::string available;
  for (std::size_t i = 0; i < headers.size(); ++i) {
    if (i != 0) available += ", ";
    available += headers[i];
  }
  return refuse_argument(std::string(label) + " '" + column + "' was not found in CSV '" +
                         std::string(display_path) + "'; available columns: " + available);
}

CatalogResult<void> add_row(const CsvRecord& record, const Columns& columns,
                            std::string_view separator, ResolverRowsBuilder& rows) {
  // Fields missing from a short record read as empty. A row with a blank value is skipped before
  // its other fields are parsed, so bad numbers on such a row go unreported.
  const std::string_view value = core::trim_white_space(record.field_or_empty(columns.value));
  if (value.empty()) return {};
  std::vector<std::string> aliases;
  if (columns.aliases)
    aliases = split_alias_text(record.field_or_empty(*columns.aliases), separator);
  if (columns.prior) {
    auto score = parse_numeric_text(record.field_or_empty(*columns.prior));
    if (!score) return std::unexpected(std::move(score.error()));
    // A blank prior field adds nothing; a field that does not parse stops the whole read.
    if (*score) {
      if (auto added = rows.add_prior_score(value, **score); !added) return added;
    }
  }
  if (columns.frequency) {
    auto frequency = parse_numeric_text(record.field_or_empty(*columns.frequency));
    if (!frequency) return std::unexpected(std::move(frequency.error()));
    if (*frequency) rows.add_frequency(value, **frequency);
  }
  // The entry is added after its prior and frequency.
  rows.add_entry(std::string(value), aliases);
  return {};
}

// "auto" sniffs and reads on one descriptor, so a pipe is opened once; failing to open it then is
// the sniff's Io error, as when the delimiter is chosen on its own.
CatalogResult<CsvReader> open_reader(std::string_view path, std::string_view display_path,
                                     const ResolverCsvSettings& settings, std::stop_token stop) {
  if (csv_delimiter_is_auto(settings.delimiter))
    return open_csv_reader_sniffing_delimiter(path, display_path, settings.has_headers,
                                              std::move(stop));
  auto delimiter = csv_delimiter_argument(settings.delimiter);
  // A delimiter setting that is not accepted is returned as it stands, before the file is opened.
  if (!delimiter) return std::unexpected(std::move(delimiter.error()));
  auto opened = open_csv_reader(
      path, {.delimiter = **delimiter, .has_headers = settings.has_headers}, std::move(stop));
  // Open errors, Csv or Stopped, go through file_error.
  if (!opened) return std::unexpected(file_error("open", display_path, opened.error()));
  return std::move(*opened);
}

}  // namespace

CatalogResult<ResolverRows> read_resolver_csv(std::string_view path, std::string_view display_path,
                                              const ResolverCsvSettings& settings,
                                              std::stop_token stop) {
  // Column names are checked before the file is opened, so bad settings never touch the file.
  auto names = check_resolver_field_names(settings.columns, "value_column");
  if (!names) return std::unexpected(std::move(names.error()));
  auto reader = open_reader(path, display_path, settings, stop);
  if (!reader) return std::unexpected(std::move(reader.error()));

  CsvRecord record;
  // Set when the first row has already been read into record to name the columns: it is data and
  // is added before the loop.
  bool pending_first = false;
  std::vector<std::string> headers;
  if (settings.has_headers) {
    auto header = reader->headers();
    if (!header)
      return std::unexpected(file_error("read headers from", display_path, header.error()));
    // No record at all, as from an empty file or a pipe whose writer closed without writing:
    // there are no columns to look for.
    if ((*header)->empty())
      return refuse_argument("CSV '" + std::string(display_path) +
                             "' holds no header row: the input is empty");
    headers = (*header)->to_strings();
  } else {
    auto numbered = read_headerless_column_names(*reader, record, display_path);
    if (!numbered) {
      // Reader and stop failures are wrapped as file errors; any other failure keeps its detail as
      // an InvalidArgument error.
      if (numbered.error().kind() == CatalogError::Kind::Csv ||
          numbered.error().kind() == CatalogError::Kind::Stopped)
        return std::unexpected(file_error("read first row from", display_path, numbered.error()));
      return refuse_argument(numbered.error().detail());
    }
    headers = std::move(*numbered);
    pending_first = true;
  }

  Columns columns;
  auto value_position = find_column(headers, names->value, "value_column", display_path);
  if (!value_position) return std::unexpected(std::move(value_position.error()));
  columns.value = *value_position;
  // Each optional column that is named must be found, or the read fails.
  for (auto [name, label, slot] :
       {std::tuple{&names->aliases, "aliases_column", &columns.aliases},
        std::tuple{&names->prior, "prior_column", &columns.prior},
        std::tuple{&names->frequency, "frequency_column", &columns.frequency}}) {
    if (!*name) continue;
    auto position = find_column(headers, **name, label, display_path);
    if (!position) return std::unexpected(std::move(position.error()));
    *slot = *position;
  }

  ResolverRowsBuilder rows;
  if (pending_first) {
    // The row read for column naming goes in first, so rows keep file order.
    if (auto added = add_row(record, columns, settings.alias_separator, rows); !added)
      return std::unexpected(std::move(added.error()));
  }
  while (true) {
    // A writer that never stops writing keeps every read short of a wait.
    if (stop.stop_requested()) return std::unexpected(CatalogError::stopped());
    auto got = reader->read_record(record);
    if (!got) return std::unexpected(file_error("read row from", display_path, got.error()));
    if (!*got) break;
    if (auto added = add_row(record, columns, settings.alias_separator, rows); !added)
      return std::unexpected(std::move(added.error()));
  }
  // A file whose rows all had blank values is refused here, not left to the build.
  if (rows.empty())
    return refuse_argument("CSV '" + std::string(display_path) +
                           "' did not contain any non-empty values in column '" + names->value +
                           "'");
  // The stop token goes on to finish, so a stop during finishing also ends the read.
  return std::move(rows).finish(stop);
}

CatalogResult<core::ResolverSnapshot> build_resolver_from_csv(
    std::string_view path, std::string_view display_path, const ResolverCsvSettings& settings,
    const core::PipelineSettingsInput& pipeline_settings, std::stop_token stop) {
  auto rows = read_resolver_csv(path, display_path, settings, stop);
  if (!rows) return std::unexpected(std::move(rows.error()));
  // The stop token also reaches the build step, after the rows are read.
  return build_resolver(std::move(*rows), pipeline_settings, std::move(stop));
}

}  // namespace korrimel::catalog
