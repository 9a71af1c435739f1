// ResolverValueCounts: how many values each field's stored resolver holds, keyed by the
// normalize_identifier forms of the field's table and name. Built from a catalog's stored resolver
// records in their order; records lacking a table or field name are skipped, and of two records
// with the same key the later one counts. Built per call by the views that need it, borrowed by
// nothing; read-only after construction.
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

  // R of the field: the count under its key, 0 when there is none.
  std::uint64_t count_of(const FieldProfile& field) const;

 private:
  // normalize_identifier(table), a NUL byte (no normalized name holds one), normalize_identifier
  // (field).
  std::unordered_map<std::string, std::uint64_t> counts_;
};

}  // namespace korrimel::catalog
