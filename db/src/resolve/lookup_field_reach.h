// LookupFieldReach: which resolver fields of a catalog can find a span in the lookup stages of a
// full resolution: the exact stage, the variant maps, the code key and the code-like tokens
// (korrimel/core/pipeline/lookup_keys.h). Each stage's keys of every field are filed once under
// the fields holding them; a span's keys, made once, are then looked up once for the whole
// catalog. A field the span reaches neither here nor in its fuzzy stage (fuzzy_field_reach.h)
// finds nothing for it, so its resolution need not run.
//
// Made once per catalog (CatalogResolveIndex), at the first span search that selects every
// resolver field: a search of fewer fields resolves all of its own rather than build the variant
// indexes of fields it does not read. Made from the fields' pipelines, whose variant indexes it
// builds where no query has yet; immutable afterwards, so any number of threads may read it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "korrimel/core/pipeline/variant_keys.h"
#include "resolve/field_set_table.h"
#include "runtime/resolver_field.h"

namespace korrimel::catalog {

class LookupFieldReach {
 public:
  using Fields = FieldSetTable::Fields;

  explicit LookupFieldReach(const std::vector<ResolverField>& fields);
  LookupFieldReach(const LookupFieldReach&) = delete;
  LookupFieldReach& operator=(const LookupFieldReach&) = delete;

  // The fields whose lookup stages may find the span (folded, as the pipelines fold it, with its
  // variant keys) in a full resolution.
  Fields fields_of(std::string_view folded, const core::VariantKeys& keys) const;

  // What it holds, for the figures of its cost.
  std::uint64_t key_count() const { return table_.key_count(); }
  std::uint64_t heap_bytes() const { return table_.heap_bytes(); }

 private:
  FieldSetTable table_;
};

}  // namespace korrimel::catalog
