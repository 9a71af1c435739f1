// PipelineState: what a MappingPipeline holds. The canonical values of one vocabulary with their
// aliases in a set of candidate indexes, the settings that steer a query, and a lazily built
// VariantIndex. The engine's sources and tests work on it; everyone else sees the pipeline's face
// (korrimel/core/pipeline/pipeline.h).
//
// Complete when its builder (or the snapshot reader) returns and immutable afterwards, except for
// the one-time builds of `variant_index` and `canonicals_by_id`, which are safe under concurrent
// first use; any number of threads may read one state through a const reference. It is move-only:
// `clone_mapping_pipeline` makes deep copies.
#pragma once

#include <cstdint>
#include <optional>
#include <stop_token>
#include <vector>

#include "index/composite_index.h"
#include "index/values_map.h"
#include "korrimel/core/config/settings.h"
#include "korrimel/core/config/weights.h"
#include "korrimel/core/error.h"
#include "korrimel/core/hash.h"
#include "korrimel/core/once_cell.h"
#include "korrimel/core/pipeline/pipeline.h"
#include "pipeline/value_traits.h"

namespace korrimel::core {

// Thirteen maps from derived keys to lookup candidates, built on first need; defined with its
// builder.
struct VariantIndex;

// Value id -> the entry number of its folded value in `values` (NOT_LISTED where the value's text
// is not listed there): what the fuzzy stage reads for each candidate, by id instead of by text.
using CanonicalsById = std::vector<std::uint32_t>;

// Fields in the order the snapshot body stores them.
struct PipelineState {
  CompositeIndex index;
  ValuesMap values;
  QueryParams query;
  // A snapshot's pipeline mode (0 to 2) that no query reads; both builders leave it 0. Kept as
  // read so that a snapshot written back has the bytes it was read from.
  std::uint32_t mode = 0;
  MappingWeights weights;
  bool use_logistic = false;
  LogisticCalibration calibration;  // read only when use_logistic is true
  bool include_explanations = false;
  std::optional<double> min_raw_score;  // absent = no minimum
  AbstentionParams abstention;
  OnceCell<VariantIndex> variant_index;  // never stored in a snapshot
  ValueTraits value_traits;              // never stored; derived from the terms when built or read
  OnceCell<CanonicalsById> canonicals_by_id;  // never stored nor copied; built on first need

  PipelineState() = default;
  PipelineState(PipelineState&&) noexcept = default;
  PipelineState& operator=(PipelineState&&) noexcept = default;
  PipelineState(const PipelineState&) = delete;
  PipelineState& operator=(const PipelineState&) = delete;

  // The number of indexed values (kept entries, repeats included): the BK-tree node count.
  std::size_t value_count() const;
  static constexpr std::uint32_t NOT_LISTED = UINT32_MAX;
  // `canonicals_by_id`, built first when its cell is empty.
  const CanonicalsById& canonicals_of_ids() const;
  // The canonical values of value `id` as `table` (canonicals_of_ids()) finds them.
  std::optional<CanonicalTexts> canonicals_of_id(const CanonicalsById& table,
                                                 std::uint32_t id) const {
    if (table[id] == NOT_LISTED) return std::nullopt;
    return values.entry(table[id]).canonicals;
  }
};

// The state a pipeline holds, which its face does not show: the engine's sources, its tests and
// the benchmarks that measure its parts read it here.
struct PipelineStateAccess {
  static const PipelineState& state(const MappingPipeline& pipeline) { return *pipeline.state_; }
  static PipelineState& state(MappingPipeline& pipeline) { return *pipeline.state_; }
};

// The builds of build_mapping_pipeline, handing back the state itself.
PipelineState build_pipeline_state(std::vector<PipelineEntry> entries,
                                   const PipelineSettings& settings);
CoreResult<PipelineState> build_pipeline_state(std::vector<PipelineEntry> entries,
                                               const PipelineSettings& settings,
                                               std::stop_token stop);

}  // namespace korrimel::core
