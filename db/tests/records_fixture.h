// Records for the records-source and profiling tests, written as rows of optional texts.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "source/records_source.h"

namespace korrimel::catalog::testing {

// One cell of a record row: a key with a text, or a key holding no text.
using Cell = std::pair<std::string, std::optional<std::string>>;

inline RecordCells record(std::initializer_list<Cell> cells) {
  RecordCells out;
  for (const auto& [key, value] : cells) out.emplace(key, value);
  return out;
}

// Records holding `column` only, one per text; nullopt stands for a key holding no text.
inline std::vector<RecordCells> column_records(
    const std::string& column, std::initializer_list<std::optional<std::string>> cells) {
  std::vector<RecordCells> out;
  for (const auto& value : cells) out.push_back(record({{column, value}}));
  return out;
}

// A records source over `records` whose columns are inferred from `names`.
inline RecordsCatalogSource records_source(std::vector<std::string> names,
                                           std::vector<RecordCells> records,
                                           std::optional<std::uint64_t> exact_distinct_limit = {},
                                           std::string table = "t") {
  auto columns = infer_record_columns(names, records);
  return RecordsCatalogSource(exact_distinct_limit, std::move(table), std::move(columns),
                              std::move(records));
}

}  // namespace korrimel::catalog::testing
