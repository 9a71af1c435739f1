// EntityResolver.from_csv: one sequential pass over the file (after the optional delimiter sniff),
// one entry per row with a non-empty value, then the constructor's build.
#include <array>
#include <string>
#include <tuple>
#include <vector>

#include "entity_resolver.h"
#include "errors.h"
#include "korrimel/catalog/csv/delimiter.h"
#include "korrimel/catalog/csv/reader.h"
#include "korrimel/catalog/input/alias_text.h"
#include "korrimel/catalog/input/priors.h"
#include "korrimel/core/pipeline/prior_context.h"
#include "korrimel/core/unicode.h"

namespace korrimel::python {
namespace {

// Eight named parameters followed by the shared build settings, which take positions 8 onward;
// `convert_build_settings` reads them from `given + 8`.
constexpr std::array<Param, 16> from_csv_params{{
    {"path", true},
    {"value_column", true},
    {"aliases_column"},
    {"alias_separator"},
    {"delimiter"},
    {"prior_column"},
    {"frequency_column"},
    {"has_headers", false, true},
    KORRIMEL_BUILD_SETTING_PARAMS,
}};
constexpr Signature from_csv_sig{"EntityResolver.from_csv()", from_csv_params};

// Builds a message such as "failed to open CSV 'data.csv': " followed by the catalog error detail.
PyObject* csv_file_error(std::string_view verb, const PathArg& path,
                         const catalog::CatalogError& e) {
  return raise_value_error("failed to " + std::string(verb) + " CSV '" + path.display +
                           "': " + e.detail());
}

// A column name argument with default None; blank after trimming counts as absent.
bool optional_column(PyObject* o, const char* name, std::optional<std::string>& out) {
  if (is_absent(o)) return true;
  auto text = to_text(o, name);
  if (!text) return false;
  std::string_view trimmed = core::trim_white_space(*text);
  // A name that trims to nothing leaves `out` unset, so that column is never looked up.
  if (!trimmed.empty()) out = std::string(trimmed);
  return true;
}

// Returns the index of the first header equal to `column` either as written or after trimming; for
// example, headers ["id", " name "] and column "name" give 1. When nothing matches, it raises a
// ValueError listing every header and returns `nullopt`.
std::optional<std::size_t> find_csv_column(const std::vector<std::string>& headers,
                                           const std::string& column, const char* label,
                                           const PathArg& path) {
  for (std::size_t i = 0; i < headers.size(); ++i)
    if (headers[i] == column || core::trim_white_space(headers[i]) == column) return i;
  std::string available;
  for (std::size_t i = 0; i < headers.size(); ++i) {
    if (i != 0) available += ", ";
    available += headers[i];
  }
  // The return value is dropped; the caller sees `nullopt` and returns null with this exception
  // set.
  raise_value_error(std::string(label) + " '" + column + "' was not found in CSV '" + path.display +
                    "'; available columns: " + available);
  return std::nullopt;
}

// Field positions in each record; an optional position stays empty when its column argument was
// not given.
struct Columns {
  std::size_t value;
  std::optional<std::size_t> aliases, prior, frequency;
};

// Rows gathered in file order: one entry per kept row, plus prior scores or frequencies keyed by
// that row's value text.
struct Collected {
  std::vector<core::PipelineEntry> entries;
  std::vector<core::ValuePrior> priors;
  std::vector<std::pair<std::string, double>> frequencies;
};

// Returns false only with an exception set. A row whose value cell trims to empty is skipped
// whole, prior and frequency cells included. A missing field reads as empty through
// `field_or_empty`.
bool csv_row_to_resolver_entry(const catalog::CsvRecord& record, const Columns& columns,
                               std::string_view separator, Collected& out) {
  std::string_view value = core::trim_white_space(record.field_or_empty(columns.value));
  if (value.empty()) return true;
  std::vector<std::string> aliases;
  if (columns.aliases)
    aliases = catalog::split_alias_text(record.field_or_empty(*columns.aliases), separator);
  if (columns.prior) {
    auto score = catalog::parse_numeric_text(record.field_or_empty(*columns.prior));
    if (!score) {
      raise_value_error(score.error());
      return false;
    }
    // An inner empty result means the cell gave no number, so no prior is recorded for this row.
    if (*score) {
      // Only the upper bound is checked here; for example, a score of 1.5 is rejected.
      if (**score > 1.0) {
        raise_value_error(core::unit_interval_message("prior score"));
        return false;
      }
      out.priors.push_back({std::string(value), **score, std::nullopt, std::nullopt});
    }
  }
  if (columns.frequency) {
    auto frequency = catalog::parse_numeric_text(record.field_or_empty(*columns.frequency));
    if (!frequency) {
      raise_value_error(frequency.error());
      return false;
    }
    if (*frequency) out.frequencies.emplace_back(std::string(value), **frequency);
  }
  // The entry is added last; any earlier failure aborts the whole call, so partial rows are never
  // built.
  out.entries.push_back({std::string(value), catalog::clean_alias_list(aliases)});
  return true;
}

}  // namespace

PyObject* resolver_from_csv(PyObject*, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames) {
  return guarded_call([&]() -> PyObject* {
    PyObject* given[from_csv_params.size()];
    if (!extract_fastcall(from_csv_sig, args, nargs, kwnames, given)) return nullptr;
    auto path = to_path(given[0], "path");
    if (!path) return nullptr;
    auto value_column_raw = to_text(given[1], "value_column");
    if (!value_column_raw) return nullptr;
    std::optional<std::string> aliases_column;
    if (!optional_column(given[2], "aliases_column", aliases_column)) return nullptr;
    // Defaults apply only when an argument was not passed at all (a null slot). The delimiter text
    // then goes to `choose_csv_delimiter`, which turns it into the delimiter actually used.
    std::string separator = "|";
    if (given[3] != nullptr) {
      auto t = to_text(given[3], "alias_separator");
      if (!t) return nullptr;
      separator = std::string(*t);
    }
    std::string delimiter_text = ",";
    if (given[4] != nullptr) {
      auto t = to_text(given[4], "delimiter");
      if (!t) return nullptr;
      delimiter_text = std::string(*t);
    }
    std::optional<std::string> prior_column, frequency_column;
    if (!optional_column(given[5], "prior_column", prior_column)) return nullptr;
    if (!optional_column(given[6], "frequency_column", frequency_column)) return nullptr;
    bool has_headers = true;
    if (given[7] != nullptr) {
      auto flag = to_flag(given[7], "has_headers");
      if (!flag) return nullptr;
      has_headers = *flag;
    }
    core::PipelineSettingsInput options;
    if (!convert_build_settings(given + 8, options)) return nullptr;

    // The value column is trimmed and checked only after every argument has converted, so type
    // errors are reported before this ValueError.
    std::string value_column(core::trim_white_space(*value_column_raw));
    if (value_column.empty()) return raise_value_error("value_column must not be empty");
    // Prior scores and frequencies are exclusive, so at most one of the two kinds is ever
    // collected.
    if (prior_column && frequency_column)
      return raise_value_error(
          "provide either a prior score key/column or a frequency key/column, not both");
    auto delimiter = catalog::choose_csv_delimiter(path->bytes, delimiter_text);
    if (!delimiter) return raise_value_error(delimiter.error());

    auto reader = catalog::open_csv_reader(path->bytes, *delimiter, has_headers);
    if (!reader) return csv_file_error("open", *path, reader.error());

    catalog::CsvRecord record;
    // In a headerless file, the first row is read early only to count its columns. It is still
    // data, so it is kept in `record` and processed once the columns are resolved.
    bool pending_first = false;
    std::vector<std::string> headers;
    if (has_headers) {
      auto header = reader->headers();
      if (!header) return csv_file_error("read headers from", *path, header.error());
      headers = (*header)->to_strings();
    } else {
      auto got = reader->read_record(record);
      if (!got) return csv_file_error("read first row from", *path, got.error());
      if (!*got)
        return raise_value_error("headerless CSV '" + path->display +
                                 "' requires at least one data row to infer columns");
      if (record.empty())
        return raise_value_error("headerless CSV '" + path->display +
                                 "' requires at least one data column");
      // Synthetic names start at 1: a 3-field row gives column_1, column_2 and column_3, so a
      // value_column of "column_2" selects index 1.
      for (std::size_t i = 1; i <= record.size(); ++i)
        headers.push_back("column_" + std::to_string(i));
      pending_first = true;
    }

    Columns columns{};
    auto value_pos = find_csv_column(headers, value_column, "value_column", *path);
    if (!value_pos) return nullptr;
    columns.value = *value_pos;
    // Each optional column is looked up only when its name was given; `slot` points into
    // `columns`, so the position is stored in place.
    for (auto [name, label, slot] :
         {std::tuple{&aliases_column, "aliases_column", &columns.aliases},
          std::tuple{&prior_column, "prior_column", &columns.prior},
          std::tuple{&frequency_column, "frequency_column", &columns.frequency}}) {
      if (!*name) continue;
      auto pos = find_csv_column(headers, **name, label, *path);
      if (!pos) return nullptr;
      *slot = *pos;
    }

    Collected collected;
    // The row held back during header inference is handled first, keeping file order.
    if (pending_first && !csv_row_to_resolver_entry(record, columns, separator, collected))
      return nullptr;
    while (true) {
      auto got = reader->read_record(record);
      if (!got) return csv_file_error("read row from", *path, got.error());
      if (!*got) break;
      if (!csv_row_to_resolver_entry(record, columns, separator, collected)) return nullptr;
    }
    // A file whose value cells are all blank gets this error, not an empty resolver.
    if (collected.entries.empty())
      return raise_value_error("CSV '" + path->display +
                               "' did not contain any non-empty values in column '" + value_column +
                               "'");
    // Explicit prior scores are used when any row gave one; otherwise the priors are derived from
    // the frequencies, which is an empty list when neither column was named.
    std::vector<core::ValuePrior> priors =
        collected.priors.empty() ? catalog::priors_from_frequencies(collected.frequencies)
                                 : std::move(collected.priors);
    auto payload = build_entity_resolver(
        std::move(collected.entries), core::prior_context_from_priors(std::move(priors)), options);
    // An empty payload means the build failed, and null is returned.
    if (!payload) return nullptr;
    return wrap_entity_resolver(std::move(payload));
  });
}

}  // namespace korrimel::python
