#include "resolve/shared_value_columns.h"

#include <algorithm>
#include <unordered_map>

#include "korrimel/core/normalize/fold.h"

namespace korrimel::catalog {

SharedValueColumns::SharedValueColumns(const CatalogProfile& catalog) {
  std::unordered_map<std::string, std::vector<std::uint32_t>> holders;
  for (const TableProfile& table : catalog.tables)
    for (const FieldProfile& field : table.fields) {
      const auto column = static_cast<std::uint32_t>(distinct_.size());
      columns_[table.name].emplace(field.name, column);
      std::uint32_t distinct = 0;
      for (const ValueCount& value : field.value_counts) {
        std::vector<std::uint32_t>& held_by = holders[core::fold(value.value)];
        // Two values of one column may fold alike: the column holds that folded value once.
        if (!held_by.empty() && held_by.back() == column) continue;
        held_by.push_back(column);
        ++distinct;
      }
      distinct_.push_back(distinct);
    }
  for (const auto& [value, held_by] : holders)
    for (std::size_t a = 0; a < held_by.size(); ++a)
      for (std::size_t b = a + 1; b < held_by.size(); ++b)
        ++shared_[std::minmax(held_by[a], held_by[b])];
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
  if (*a == *b) return 1.0;
  const auto shared = shared_.find(std::minmax(*a, *b));
  const std::uint32_t fewer = std::min(distinct_[*a], distinct_[*b]);
  if (shared == shared_.end() || fewer == 0) return 0.0;
  return static_cast<double>(shared->second) / fewer;
}

}  // namespace korrimel::catalog
