// Columns of made-up names with cells far longer than the rest, for the tests of when a column is
// long text and which of its cells a resolver leaves out.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "korrimel/catalog/models/records.h"

namespace korrimel::catalog::testing {

// A made-up two-word name ("Fernab Mallow", 13 characters), distinct for i below 676.
inline std::string made_up_name(int i) {
  return std::string("Fern") + static_cast<char>('a' + i % 26) + static_cast<char>('a' + i / 26) +
         " Mallow";
}

// `n` made-up names, one value each.
inline std::vector<ValueCount> made_up_names(int n) {
  std::vector<ValueCount> values;
  for (int i = 0; i < n; ++i) values.push_back({made_up_name(i), 1});
  return values;
}

// `n` cells each listing `per_cell` made-up names at "; ".
inline std::vector<ValueCount> list_cells(int n, int per_cell) {
  std::vector<ValueCount> values;
  for (int i = 0; i < n; ++i) {
    std::string cell;
    for (int k = 0; k < per_cell; ++k) cell += (k ? "; " : "") + made_up_name(i * per_cell + k);
    values.push_back({cell, 1});
  }
  return values;
}

inline std::vector<ValueCount> plus(std::vector<ValueCount> values,
                                    const std::vector<ValueCount>& more) {
  values.insert(values.end(), more.begin(), more.end());
  return values;
}

// `n` made-up titles of twelve words, each past the long-text limits on its own, one row each.
inline std::vector<ValueCount> long_titles(int n) {
  std::vector<ValueCount> values;
  for (int i = 0; i < n; ++i)
    values.push_back(
        {"Notes on the " + made_up_name(i) + " grown under glass at the far north", 1});
  return values;
}

// Three made-up statuses, each written on `rows` rows.
inline std::vector<ValueCount> statuses(std::uint64_t rows) {
  return {{"Sown", rows}, {"Tilled", rows}, {"Fallow", rows}};
}

inline const std::string ONE_MEGABYTE(std::size_t{1} << 20, 'q');

// A cell listing a thousand names.
inline ValueCount thousand_names() { return list_cells(1, 1000).front(); }

// A cell listing two names around a hundred thousand separators.
inline ValueCount separator_run() { return {"Quenby" + std::string(100000, ';') + "Tarrow", 1}; }

}  // namespace korrimel::catalog::testing
