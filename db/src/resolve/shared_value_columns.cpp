/*
 * Gives each sampled column of a catalog a number and keeps its folded values as sorted, distinct
 * ids, then measures how far two columns overlap. The constructor hands out ids through one map
 * shared by all columns, so equal folded values in different columns get the same id. column()
 * turns a table and field name into a position in values_. shared_share merges the two sorted id
 * lists to count the ids they have in common.
 */
#include "resolve/shared_value_columns.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <unordered_map>
#include <utility>

#include "korrimel/core/normalize/fold.h"

namespace korrimel::catalog {

SharedValueColumns::SharedValueColumns(const CatalogProfile& catalog) {
  // Ids follow first-seen order. try_emplace keeps the existing id for a repeated folded value,
  // and a new value takes the map's size before insertion, so ids run 0, 1, 2 without gaps.
  std::unordered_map<std::string, std::uint32_t> numbers;  // per folded value
  for (const TableProfile& table : catalog.tables)
    for (const FieldProfile& field : table.fields) {
      // A column's number is its position in values_, taken before its list is pushed. A repeated
      // table and field name keeps its first number, since emplace does not overwrite.
      columns_[table.name].emplace(field.name, static_cast<std::uint32_t>(values_.size()));
      std::vector<std::uint32_t> values;
      values.reserve(field.value_counts.size());
      for (const ValueCount& value : field.value_counts)
        values.push_back(
            numbers.try_emplace(core::fold(value.value), static_cast<std::uint32_t>(numbers.size()))
                .first->second);
      // Two values of one column may fold alike: the column holds that folded value once.
      std::ranges::sort(values);
      // Sorting first is needed because unique drops only adjacent repeats: ids {3,1,3} become
      // {1,3}.
      const auto [repeats, end] = std::ranges::unique(values);
      values.erase(repeats, end);
      values_.push_back(std::move(values));
    }
}

std::optional<std::uint32_t> SharedValueColumns::column(std::string_view table,
                                                        std::string_view field) const {
  const auto in_table = columns_.find(table);
  if (in_table == columns_.end()) return std::nullopt;
  const auto found = in_table->second.find(field);
  if (found == in_table->second.end()) return std::nullopt;
  return found->second;
}

double SharedValueColumns::shared_share(std::string_view table_a, std::string_view field_a,
                                        std::string_view table_b, std::string_view field_b) const {
  const std::optional<std::uint32_t> a = column(table_a, field_a);
  const std::optional<std::uint32_t> b = column(table_b, field_b);
  if (!a || !b) return 0.0;
  // A column compared with itself scores 1 even when it sampled nothing.
  if (*a == *b) return 1.0;
  const std::vector<std::uint32_t>& values_a = values_[*a];
  const std::vector<std::uint32_t>& values_b = values_[*b];
  // Dividing by the shorter list lets a column whose values all appear in a larger one score 1.
  const std::size_t fewer = std::min(values_a.size(), values_b.size());
  if (fewer == 0) return 0.0;
  std::size_t shared = 0;
  // A linear merge over two ascending lists: the smaller id advances, and equal ids count once and
  // advance both.
  for (auto in_a = values_a.begin(), in_b = values_b.begin();
       in_a != values_a.end() && in_b != values_b.end();) {
    if (*in_a < *in_b) {
      ++in_a;
    } else if (*in_b < *in_a) {
      ++in_b;
    } else {
      ++shared;
      ++in_a;
      ++in_b;
    }
  }
  // For {1,3,5} and {3,5,7,9}, two of the shorter list's three ids are shared, giving about 0.667.
  return static_cast<double>(shared) / static_cast<double>(fewer);
}

}  // namespace korrimel::catalog
