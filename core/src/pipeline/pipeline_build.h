// The pipeline build on a given worker pool: the public builders run it on the process's pool.
// Whatever the pool's size, the pipeline comes out the same, byte for byte.
#pragma once

#include <stop_token>
#include <vector>

#include "korrimel/core/parallel/worker_pool.h"
#include "pipeline/pipeline_state.h"

namespace korrimel::core {

CoreResult<PipelineState> build_mapping_pipeline_on(WorkerPool& pool,
                                                    std::vector<PipelineEntry> entries,
                                                    const PipelineSettings& settings,
                                                    std::stop_token stop);

}  // namespace korrimel::core
