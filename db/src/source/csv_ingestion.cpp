/*
 * Derives a CSV table's name, unique column names and column types. csv_table_name prefers a
 * non-blank given name over the path's file stem and falls back to "csv". read_csv_headers trims
 * header fields, normalizes them in the normalized form, numbers the blank ones and makes them
 * distinct through make_unique_column_names. infer_csv_column_types opens its own reader on the
 * file and feeds up to max_rows records into one ColumnTypeTally per header name, so the calls
 * share no read position.
 */
#include "source/csv_ingestion.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "csv/column_names.h"
#include "csv/reader.h"
#include "korrimel/core/normalize/identifier.h"
#include "korrimel/core/unicode.h"
#include "source/column_types.h"

namespace korrimel::catalog {

namespace {

constexpr std::string_view DEFAULT_TABLE_NAME = "csv";

// The final component of a '/'-separated path, skipping trailing separators and '.' components;
// none for a root, an empty path or a path ending in '..'.
std::optional<std::string_view> final_component(std::string_view path) {
  std::size_t end = path.size();
  while (end > 0) {
    // The search stays inside the current range; for 'a/b/' the first round finds an empty part
    // after the last slash and moves end back to that slash, then returns 'b'.
    const std::size_t slash = path.rfind('/', end - 1);
    const std::size_t start = slash == std::string_view::npos ? 0 : slash + 1;
    const std::string_view part = path.substr(start, end - start);
    if (!part.empty() && part != ".") {
      // A '..' names a parent whose text the path does not hold, so no stem is taken.
      if (part == "..") return std::nullopt;
      return part;
    }
    if (slash == std::string_view::npos) break;
    end = slash;
  }
  return std::nullopt;
}

// The name without its last extension; a name whose only '.' leads keeps it.
std::string_view file_stem(std::string_view name) {
  const std::size_t dot = name.rfind('.');
  // dot == 0 keeps a name that starts with its only dot whole, so '.csv' is not emptied to
  // nothing.
  if (dot == std::string_view::npos || dot == 0) return name;
  return name.substr(0, dot);
}

}  // namespace

std::string identifier_key(std::string_view name) {
  std::string out = core::normalize_identifier(name);
  std::replace(out.begin(), out.end(), ' ', '_');
  return out;
}

std::string csv_table_name(std::optional<std::string_view> table_name, std::string_view path,
                           NameForm form) {
  std::string name;
  // A blank given name falls through to the path, the same as an absent one.
  if (table_name && !core::trim_white_space(*table_name).empty()) {
    name = core::trim_white_space(*table_name);
  } else if (const auto component = final_component(path)) {
    // Path bytes need not be UTF-8; the name is text, so stray bytes become U+FFFD.
    name = core::trim_white_space(core::to_utf8_lossy(file_stem(*component)));
  }
  if (name.empty()) return std::string(DEFAULT_TABLE_NAME);
  if (form == NameForm::Normalized) {
    name = identifier_key(name);
    // Normalizing can remove every character, so the default is checked again.
    if (name.empty()) return std::string(DEFAULT_TABLE_NAME);
  }
  return name;
}

std::vector<std::string> make_unique_column_names(std::vector<std::string> candidates) {
  std::unordered_map<std::string, std::size_t> occurrences;
  std::unordered_set<std::string> taken;
  std::vector<std::string> names;
  names.reserve(candidates.size());
  for (std::string& candidate : candidates) {
    // k counts repeats of the candidate text itself, so the second 'a' tries 'a_2' first. The loop
    // then raises k past names already taken, including ones that were written as candidates.
    std::size_t& k = occurrences[candidate];
    ++k;
    std::string name = k == 1 ? candidate : candidate + "_" + std::to_string(k);
    while (taken.contains(name)) {
      ++k;
      name = candidate + "_" + std::to_string(k);
    }
    taken.insert(name);
    names.push_back(std::move(name));
  }
  return names;
}

CatalogResult<std::vector<std::string>> read_csv_headers(const std::shared_ptr<const CsvFile>& file,
                                                         CsvLayout layout, NameForm form) {
  CsvReader reader = open_csv_reader(file, layout);
  if (!layout.has_headers) {
    CsvRecord first;
    // With no header row, the names come from the first record's field count; `first` is a scratch
    // record discarded on return.
    return read_headerless_column_names(reader, first, file->display_path());
  }
  auto header = reader.headers();
  if (!header) return std::unexpected(std::move(header.error()));
  const CsvRecord& row = **header;
  std::vector<std::string> candidates;
  candidates.reserve(row.size());
  for (std::size_t i = 0; i < row.size(); ++i) {
    const std::string_view trimmed = core::trim_white_space(row[i]);
    std::string candidate =
        form == NameForm::Normalized ? identifier_key(trimmed) : std::string(trimmed);
    // Numbering is by 1-based position, so an empty third field becomes column_3 even when other
    // fields have names; a clash with a real header of that name is then resolved by the
    // unique-name pass.
    if (candidate.empty()) candidate = numbered_column_name(i + 1);
    candidates.push_back(std::move(candidate));
  }
  return make_unique_column_names(std::move(candidates));
}

CatalogResult<std::vector<ColumnInfo>> infer_csv_column_types(
    const std::shared_ptr<const CsvFile>& file, CsvLayout layout,
    const std::vector<std::string>& header_names, std::size_t max_rows) {
  CsvReader reader = open_csv_reader(file, layout);
  std::vector<ColumnTypeTally> tallies(header_names.size());
  CsvRecord record;
  // Reading stops at max_rows or at the end of the file; a read error drops every tally and
  // returns the error.
  for (std::size_t row = 0; row < max_rows; ++row) {
    auto got = reader.read_record(record);
    if (!got) return std::unexpected(std::move(got.error()));
    if (!*got) break;
    // Only header positions are tallied: extra fields are ignored, and a short record gives empty
    // text, which add_cell skips.
    for (std::size_t j = 0; j < tallies.size(); ++j) tallies[j].add_cell(record.field_or_empty(j));
  }
  std::vector<ColumnInfo> columns;
  columns.reserve(tallies.size());
  for (std::size_t j = 0; j < tallies.size(); ++j) {
    // A CSV column has no declared default or key, and any cell may be empty.
    columns.push_back(ColumnInfo{header_names[j], std::string(column_type_from_tally(tallies[j])),
                                 std::nullopt, true, false});
  }
  return columns;
}

}  // namespace korrimel::catalog
