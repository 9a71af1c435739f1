// The memory estimate of a pipeline's state and of each index on its own, as
// estimate_pipeline_memory counts them: for the engine's tests and the benchmarks that weigh one
// index at a time.
#pragma once

#include <cstdint>

#include "index/alias_index.h"
#include "index/bk_tree.h"
#include "index/composite_index.h"
#include "index/initialism_index.h"
#include "index/phonetic_index.h"
#include "index/trigram.h"
#include "pipeline/pipeline_state.h"
#include "pipeline/variant_index.h"

namespace korrimel::core {

std::uint64_t estimate_pipeline_memory(const PipelineState& pipeline);

std::uint64_t composite_index_memory_bytes(const CompositeIndex& index);
std::uint64_t term_map_memory_bytes(const PhoneticIndex& index);
std::uint64_t alias_index_memory_bytes(const AliasIndex& index);

std::uint64_t bk_tree_memory_bytes(const BkTree& tree);
std::uint64_t trigram_memory_bytes(const TrigramIndex& index);
std::uint64_t initialism_memory_bytes(const InitialismIndex& index);
std::uint64_t values_memory_bytes(const ValuesMap& values);
std::uint64_t variant_index_memory_bytes(const VariantIndex& index);

}  // namespace korrimel::core
