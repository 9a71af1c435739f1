// Deep copy of a pipeline: every setting, every index part and the values map are copied anew, and
// a built variant index is copied too, so the copy answers its first query without building one.
// A copy of a pipeline whose variant index is not built builds its own on first need. Nothing is
// shared afterwards; the source is only read.
#pragma once

#include "korrimel/core/pipeline/pipeline.h"

namespace korrimel::core {

MappingPipeline clone_mapping_pipeline(const MappingPipeline& source);

}  // namespace korrimel::core
