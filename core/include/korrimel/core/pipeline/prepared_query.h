// The query side of fuzzy scoring made once for a text that several pipelines answer (the fields
// of one catalog resolution): its fold, its feature scorer and its abstention gate under one set of
// abstention settings, the keys its fuzzy candidate search looks up and the keys of its variant
// stages (each made at the first call that needs them, by whichever thread gets there first). A
// call uses it when its own fold is the same text, and its gate when its pipeline's abstention
// settings are the same; otherwise it prepares its own. Immutable once made, so any number of
// threads may read it; it cannot be copied or moved.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "korrimel/core/config/settings.h"
#include "korrimel/core/once_cell.h"
#include "korrimel/core/pipeline/variant_keys.h"
#include "korrimel/core/scoring/abstention.h"
#include "korrimel/core/similarity/feature_scorer.h"

namespace korrimel::core {

struct QueryKeys;

class PreparedQuery {
 public:
  PreparedQuery(std::string_view query, const AbstentionParams& abstention);
  // With the variant keys of the query's fold already made (null: made on first call).
  PreparedQuery(std::string_view query, const AbstentionParams& abstention,
                std::unique_ptr<VariantKeys> variant_keys);
  PreparedQuery(const PreparedQuery&) = delete;
  PreparedQuery& operator=(const PreparedQuery&) = delete;

  // The text it was made for, as given, and its fold.
  const std::string& query() const { return query_; }
  const std::string& folded() const { return folded_; }
  // hash_bytes of the fold, for the lookups every pipeline makes of it.
  std::uint64_t folded_hash() const { return folded_hash_; }
  const FeatureScorer& features() const { return features_; }
  // The gate, when `abstention` is bit for bit the settings it was made with; else null.
  const AbstentionGate* gate_for(const AbstentionParams& abstention) const;
  // The lookup keys of the fold, made on first call.
  const QueryKeys& fuzzy_keys() const;
  // The keys of the variant, code-key and code-token stages, made on first call.
  const VariantKeys& variant_keys() const;

 private:
  std::string query_;
  std::string folded_;
  std::uint64_t folded_hash_;
  FeatureScorer features_;
  AbstentionParams abstention_;
  AbstentionGate gate_;
  OnceCell<QueryKeys> keys_;
  OnceCell<VariantKeys> variant_keys_;
};

}  // namespace korrimel::core
