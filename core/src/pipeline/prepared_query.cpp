/*
 * Holds one query text together with its fold, the fold's hash, its features and an abstention
 * gate, all computed at construction. The fuzzy keys and variant keys are built only on first
 * request and then reused. The gate is handed out only to callers whose abstention parameters
 * match the ones it was built with, so any other setting needs a gate of its own.
 */
#include "korrimel/core/pipeline/prepared_query.h"

#include <bit>
#include <cstdint>
#include <memory>

#include "index/query_keys.h"
#include "korrimel/core/hash.h"
#include "korrimel/core/normalize/fold.h"
#include "korrimel/core/pipeline/variant_keys.h"

namespace korrimel::core {

// Each initializer reads the member initialized before it (fold of the stored copy, hash of the
// fold). This holds only if the header declares the members in this same order.
PreparedQuery::PreparedQuery(std::string_view query, const AbstentionParams& abstention)
    : query_(query),
      folded_(fold(query_)),
      folded_hash_(hash_bytes(folded_)),
      features_(folded_),
      abstention_(abstention),
      gate_(folded_, abstention) {}

PreparedQuery::PreparedQuery(std::string_view query, const AbstentionParams& abstention,
                             std::unique_ptr<VariantKeys> variant_keys)
    : PreparedQuery(query, abstention) {
  // A null pointer leaves the slot empty, so variant_keys() later builds the keys from the fold.
  if (variant_keys) variant_keys_.set(std::move(variant_keys));
}

const AbstentionGate* PreparedQuery::gate_for(const AbstentionParams& abstention) const {
  // The similarity threshold is compared bit for bit, so 0.0 and -0.0 count as different, while
  // identical NaN bits count as equal.
  const bool same = abstention.enabled == abstention_.enabled &&
                    abstention.require_meaningful_token_evidence ==
                        abstention_.require_meaningful_token_evidence &&
                    abstention.reject_numeric_mismatch == abstention_.reject_numeric_mismatch &&
                    std::bit_cast<std::uint64_t>(abstention.min_fuzzy_token_similarity) ==
                        std::bit_cast<std::uint64_t>(abstention_.min_fuzzy_token_similarity);
  // nullptr means the caller's parameters differ from the stored ones, so this gate cannot be
  // reused.
  return same ? &gate_ : nullptr;
}

const QueryKeys& PreparedQuery::fuzzy_keys() const {
  return keys_.get_or_init(
      [&] { return std::make_unique<QueryKeys>(folded_, features_.acronym_keys()); });
}

const VariantKeys& PreparedQuery::variant_keys() const {
  return variant_keys_.get_or_init([&] { return std::make_unique<VariantKeys>(folded_); });
}

}  // namespace korrimel::core
