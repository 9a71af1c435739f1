// The memory estimate of each index on its own, as estimate_pipeline_memory counts it: for the
// benchmarks that weigh one index at a time.
#pragma once

#include <cstdint>

#include "korrimel/core/index/bk_tree.h"
#include "korrimel/core/index/initialism_index.h"
#include "korrimel/core/index/trigram.h"
#include "korrimel/core/pipeline/pipeline.h"
#include "pipeline/variant_index.h"

namespace korrimel::core {

std::uint64_t bk_tree_memory_bytes(const BkTree& tree);
std::uint64_t trigram_memory_bytes(const TrigramIndex& index);
std::uint64_t initialism_memory_bytes(const InitialismIndex& index);
std::uint64_t values_memory_bytes(const ValuesMap& values);
std::uint64_t variant_index_memory_bytes(const VariantIndex& index);

}  // namespace korrimel::core
