/*
 * Collects pointers to every resolvable field, in table order and then field order. The pointers
 * point into the catalog, so they hold only while its tables and fields are not changed or moved.
 */
#include "korrimel/catalog/models/records.h"

namespace korrimel::catalog {

std::vector<const FieldProfile*> eligible_field_refs(const CatalogProfile& catalog) {
  std::vector<const FieldProfile*> refs;
  for (const TableProfile& table : catalog.tables) {
    for (const FieldProfile& field : table.fields) {
      if (field.eligibility.resolvable) refs.push_back(&field);
    }
  }
  return refs;
}

}  // namespace korrimel::catalog
