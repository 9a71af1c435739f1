// An estimate of the heap memory a pipeline holds, in bytes, meant to track what a process holds
// for it: every heap block of its lists, texts and maps (reserved room, not content) as the
// allocator lays it out (request plus header, rounded up), plus fixed amounts per structure. Two
// pipelines with equal content can estimate differently. The value traits count what they hold
// (ValueTraits::memory_bytes). The estimate reads the pipeline only: it never builds, waits for or
// forces the build of the variant index or the canonicals table, which count only once built.
#pragma once

#include <cstdint>

#include "korrimel/core/pipeline/pipeline.h"

namespace korrimel::core {

std::uint64_t estimate_pipeline_memory(const MappingPipeline& pipeline);

}  // namespace korrimel::core
