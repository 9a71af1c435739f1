// SharedValueColumns: how much two columns of a catalog hold the same values. A column whose values
// are mostly another's (an office city of staff and the city of offices, an artist's name and the
// attribution of works) names the same things as that column; two columns that share a value only
// now and then (a film titled as a band is named, a state stored as a code and as a route) name
// different things, and a text writing that value means one of them.
//
// Made once per catalog from the distinct values its profile sampled for each field, folded: each
// column keeps its folded values as sorted numbers, so the making costs the values once however
// many columns share a common value, and the share of a pair is counted only when asked. Then
// only read, by any thread.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "korrimel/catalog/models/records.h"

namespace korrimel::catalog {

class SharedValueColumns {
 public:
  explicit SharedValueColumns(const CatalogProfile& catalog);

  // The share of the sampled distinct values of the column with fewer that the other column holds
  // too, folded: 1 where one column's values are all the other's, 0 where they share none or
  // either column is not known or sampled nothing.
  double shared_share(std::string_view table_a, std::string_view field_a, std::string_view table_b,
                      std::string_view field_b) const;

 private:
  // The column's number, if the catalog lists it.
  std::optional<std::uint32_t> column(std::string_view table, std::string_view field) const;

  // Per table, per field: the column's number.
  std::map<std::string, std::map<std::string, std::uint32_t, std::less<>>, std::less<>> columns_;
  // Per column: its distinct folded values, each as the number the catalog gives that folded
  // value, ascending.
  std::vector<std::vector<std::uint32_t>> values_;
};

}  // namespace korrimel::catalog
