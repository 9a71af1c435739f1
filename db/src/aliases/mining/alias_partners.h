// Which column of a table may lend its texts as aliases to another column's values: an entity
// name takes its code column, a column of its other names and its web or e-mail column; a code
// takes the name column it is the code of. Both alias assembly sides ask this, each adding its
// own limits (the catalog side wants small complete samples, the resolver side skips the field by
// name). Pure.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "korrimel/catalog/models/records.h"
#include "korrimel/catalog/source/catalog_source.h"
#include "korrimel/core/hash.h"

namespace korrimel::catalog {

// Whether `partner` (resolvable, or a web or e-mail column) lends aliases to `value_field`.
bool is_alias_partner(const FieldProfile& value_field, const FieldProfile& partner,
                      const CatalogBuildConfig& config);

// The pair rows of a value field and its partner that may lend aliases. Where one of the two is a
// code column and the other is not, a row stays only when its code identifies its name: among
// the rows, the code stands beside that one name (folded). A code shared by several names (the
// currency or state of many customers) is an alias of none of them, and none of them of it.
// Other pairs keep every row.
std::vector<AliasPairCount> identifying_pair_rows(const FieldProfile& value_field,
                                                  const FieldProfile& partner,
                                                  std::vector<AliasPairCount> rows);

// The alias partners of a table's fields without testing every pair of columns: each field is
// classified once, and a value field then meets only the fields its kind and role words can pair
// with. Borrows the fields, which must outlive it and stay unchanged.
class AliasPartnerIndex {
 public:
  AliasPartnerIndex(std::span<const FieldProfile> fields, const CatalogBuildConfig& config);

  // The positions p, ascending, for which is_alias_partner(value_field, fields[p]) holds.
  // `value_field` need not be one of the fields (a working copy of one is fine).
  std::vector<std::size_t> partners_of(const FieldProfile& value_field) const;

 private:
  const CatalogBuildConfig& config_;
  std::vector<std::size_t> entity_partners_;    // partners of any entity-name value field
  std::vector<std::size_t> location_names_;     // Location name sides
  std::vector<std::size_t> entity_pair_names_;  // EntityName name sides named with a pair word
  core::HashMap<std::string, std::vector<std::size_t>> names_by_role_;  // name sides per role token
};

}  // namespace korrimel::catalog
