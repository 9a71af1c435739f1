/*
 * Names the columns of a headerless CSV from its first record, which stays in the caller's
 * `first`, and builds the Schema errors for a file with no record or an empty one.
 */
#include "csv/column_names.h"

namespace korrimel::catalog {
namespace {

CatalogError headerless_error(std::string_view display_path, std::string_view requirement) {
  return CatalogError::schema("headerless CSV '" + std::string(display_path) +
                              "' requires at least one " + std::string(requirement));
}

}  // namespace

std::string numbered_column_name(std::size_t number) { return "column_" + std::to_string(number); }

CatalogResult<std::vector<std::string>> read_headerless_column_names(
    CsvReader& reader, CsvRecord& first, std::string_view display_path) {
  auto got = reader.read_record(first);
  if (!got) return std::unexpected(std::move(got.error()));
  // A false result means the reader found no record before the end of the file.
  if (!*got) return std::unexpected(headerless_error(display_path, "data row to infer columns"));
  if (first.empty()) return std::unexpected(headerless_error(display_path, "data column"));
  std::vector<std::string> names;
  names.reserve(first.size());
  // Names are numbered from 1, so a record of three fields gives column_1, column_2 and column_3.
  for (std::size_t i = 1; i <= first.size(); ++i) names.push_back(numbered_column_name(i));
  return names;
}

}  // namespace korrimel::catalog
