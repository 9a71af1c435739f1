/*
 * Files every field's lookup keys into one table, each key tagged with its stage. It then answers
 * a span by hashing the span's keys the same way and gathering the fields filed under any of them.
 * The constructor calls begin_field before each field's keys and finish once after the last field;
 * lookups only read the table.
 */
#include "resolve/lookup_field_reach.h"

#include "korrimel/core/hash.h"
#include "korrimel/core/pipeline/lookup_keys.h"

namespace korrimel::catalog {
namespace {

// One key per (stage, key text): a stage's keys stand for nothing in another stage.
std::uint64_t stage_key(std::size_t stage, std::string_view key) {
  // The stage number plus one is multiplied and xored into the text hash, so stage 0 still changes
  // it. The shifts and multiply then spread the result, so equal texts in different stages land on
  // separate keys.
  std::uint64_t mixed = core::hash_bytes(key) ^ (0x9e3779b97f4a7c15ULL * (stage + 1));
  mixed ^= mixed >> 31;
  mixed *= 0xbf58476d1ce4e5b9ULL;
  return mixed ^ (mixed >> 29);
}

}  // namespace

LookupFieldReach::LookupFieldReach(const std::vector<ResolverField>& fields)
    : table_(fields.size()) {
  for (std::size_t i = 0; i < fields.size(); ++i) {
    table_.begin_field();
    // Keys are filed under index i, the field's position in `fields`, which is the value the
    // returned Fields refer to.
    core::visit_filed_lookup_keys(
        *fields[i].pipeline,
        [&](std::size_t stage, std::string_view key) { table_.file(stage_key(stage, key), i); });
  }
  table_.finish();
}

LookupFieldReach::Fields LookupFieldReach::fields_of(std::string_view folded,
                                                     const core::VariantKeys& keys) const {
  Fields fields = table_.no_fields();
  // This uses the same stage_key as construction, so a query key can only meet keys filed for its
  // own stage.
  core::visit_query_lookup_keys(folded, keys, [&](std::size_t stage, std::string_view key) {
    table_.add(stage_key(stage, key), fields);
  });
  return fields;
}

}  // namespace korrimel::catalog
