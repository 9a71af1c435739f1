// Which column of a table may lend its texts as aliases to another column's values: an entity
// name takes a column of its other names and its web or e-mail column (a column of people's names
// takes none: the domain names the firm they are with), and a code column when
// it is the name column the table's rows are about; a code takes the name column it is the code
// of. Both alias assembly sides ask this, each adding its own limits (the catalog side wants small
// complete samples, the resolver side skips the field by name). Pure.
#pragma once

#include <cstddef>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "korrimel/catalog/models/records.h"
#include "korrimel/core/hash.h"
#include "source/catalog_source.h"

namespace korrimel::catalog {

// The entity-name column (resolvable, taking entity partners) of the table `fields` that a code
// column's texts name: the first whose role words meet the code column's (product_name for
// product_sku), else the first whose role words meet the table name's (airport_name in
// airports), else the first. A table's rows are about one entity; its other name columns (a
// contact person, a chief executive) only stand beside it, and a code of the rows names none of
// them. Null when the table has no such column.
const FieldProfile* code_subject_column(std::span<const FieldProfile> fields,
                                        const FieldProfile& code, const CatalogBuildConfig& config);

// Whether `partner` (resolvable, or a web or e-mail column) lends aliases to `value_field`, both
// of the table `fields` (`value_field` may be a copy of one of them: it is known by its name).
bool is_alias_partner(std::span<const FieldProfile> fields, const FieldProfile& value_field,
                      const FieldProfile& partner, const CatalogBuildConfig& config);

// The least share of the sampled pairs of two columns whose one side stands beside no other of
// the other side, for the pair to be one-to-one.
inline constexpr double IDENTIFYING_PAIR_SHARE = 0.9;

// The pair rows of a value field and its partner that may lend aliases: only a partner one-to-one
// with the value field's names lends them or borrows theirs. Where one of the two is a code column
// and the other is not, over the distinct (folded) pairs of code and name (both cut into the parts
// of their cells), nearly every one (IDENTIFYING_PAIR_SHARE) has a code that stands beside that
// one name and a name that stands beside that one code. Between two name columns (a column of
// other names), nearly every distinct other name stands beside one name, and nearly every pair of
// a name and a cell of other names has a name beside that one cell. Otherwise no row stays: a
// column many rows share (the currency of customers, an alliance, a trade lane, a region) names
// none of them, even where one of its values stands beside one name. When a code column identifies
// the names, a row still stays only when each of its codes stands beside that one name: a code
// shared by several names is an alias of none of them, and none of them of it. A column of other
// names keeps every row, the few other names several rows share included (a hit through such an
// alias is never sure: span_doubts.h). A web or e-mail partner keeps every row.
std::vector<AliasPairCount> identifying_pair_rows(const FieldProfile& value_field,
                                                  const FieldProfile& partner,
                                                  std::vector<AliasPairCount> rows);

// The alias partners of a table's fields without testing every pair of columns: each field is
// classified once, and a value field then meets only the fields its kind and role words can pair
// with. Borrows the fields, which must outlive it and stay unchanged.
class AliasPartnerIndex {
 public:
  AliasPartnerIndex(std::span<const FieldProfile> fields, const CatalogBuildConfig& config);

  // The positions p, ascending, for which is_alias_partner(fields, value_field, fields[p]) holds.
  // `value_field` need not be one of the fields (a working copy of one is fine).
  std::vector<std::size_t> partners_of(const FieldProfile& value_field) const;

 private:
  const CatalogBuildConfig& config_;
  // Partners of any entity-name value field but codes and web or e-mail columns.
  std::vector<std::size_t> entity_partners_;
  std::vector<std::size_t> web_partners_;  // web or e-mail columns but codes: not for people
  // The code columns, each with its code_subject_column (null when none): the one value field
  // it is an entity partner of.
  std::vector<std::pair<std::size_t, const FieldProfile*>> code_partners_;
  // Location name sides, with the role tokens of their names.
  std::vector<std::pair<std::size_t, std::set<std::string>>> location_names_;
  std::vector<std::size_t> entity_pair_names_;  // EntityName name sides named with a pair word
  core::HashMap<std::string, std::vector<std::size_t>> names_by_role_;  // name sides per role token
};

}  // namespace korrimel::catalog
