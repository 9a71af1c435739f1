// Compaction: hands back the room a build leaves behind once nothing more is inserted. Lists and
// texts grow by doubling while they are filled and hash maps keep the bucket arrays of their
// largest growth step; a finished pipeline is read-only, so each of them is cut to its content
// (a map to the fewest buckets its entries fit in). Contents, and so every query answer, are
// unchanged; only map iteration order may differ, which nothing depends on.
#pragma once

#include "pipeline/pipeline_state.h"

namespace korrimel::core {

// Every part of the composite index; drops the BK-trees' build-time shortcuts. The values map,
// packed when it is made, names its folded values by the BK-tree's term ids. The variant index
// compacts itself when it is built.
void compact_pipeline(PipelineState& pipeline);

}  // namespace korrimel::core
