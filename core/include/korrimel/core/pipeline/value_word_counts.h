// The numbers of words a pipeline's values are written in: what a search of a longer text needs
// to look a value up written whole where no span it tries is that long.
#pragma once

#include <cstddef>
#include <vector>

#include "korrimel/core/pipeline/pipeline.h"

namespace korrimel::core {

// The numbers of words of the pipeline's folded values, each once, ascending. Reads every folded
// value: a caller that asks more than once keeps the answer.
std::vector<std::size_t> folded_value_word_counts(const MappingPipeline& pipeline);

}  // namespace korrimel::core
