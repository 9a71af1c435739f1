// ResolverValueCounts: how many values each field's stored resolver holds. A field's count is that
// of the record bearing its table and field names byte for byte, else that of a record whose
// names have the same normalize_identifier forms (a look-alike's, for a field stored without a
// resolver). Built from a catalog's stored resolver records in their order; records lacking a
// table or field name are skipped, and of two records with the same names or keys the later one
// counts. Built per call by the views that need it, borrowed by nothing; read-only after
// construction.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "korrimel/catalog/models/field_resolver.h"
#include "korrimel/catalog/models/records.h"

namespace korrimel::catalog {

class ResolverValueCounts {
 public:
  explicit ResolverValueCounts(const std::vector<FieldResolverRecord>& records);

  // R of the field: the count under its names, else under its keys, else 0.
  std::uint64_t count_of(const FieldProfile& field) const;

 private:
  // Table, a NUL byte, field: as stored, and in normalize_identifier forms.
  std::unordered_map<std::string, std::uint64_t> by_name_;
  std::unordered_map<std::string, std::uint64_t> by_key_;
};

}  // namespace korrimel::catalog
