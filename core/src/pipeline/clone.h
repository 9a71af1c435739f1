// Deep copy of a pipeline: every setting, every index part and the values map are copied anew, and
// a built variant index is copied too, so the copy answers its first query without building one.
// A copy of a pipeline whose variant index is not built builds its own on first need. Nothing is
// shared afterwards; the source is only read.
#pragma once

#include "pipeline/pipeline_state.h"

namespace korrimel::core {

PipelineState clone_mapping_pipeline(const PipelineState& source);

}  // namespace korrimel::core
