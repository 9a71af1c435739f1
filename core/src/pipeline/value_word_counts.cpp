/*
 * Returns the distinct white-space word counts of the pipeline's folded values, in ascending
 * order.
 */
#include "korrimel/core/pipeline/value_word_counts.h"

#include <algorithm>
#include <string_view>

#include "korrimel/core/unicode.h"
#include "pipeline/pipeline_state.h"

namespace korrimel::core {

std::vector<std::size_t> folded_value_word_counts(const MappingPipeline& pipeline) {
  std::vector<std::size_t> counts;
  for (const ValuesMap::Entry& entry : PipelineStateAccess::state(pipeline).values) {
    std::size_t words = 0;
    for_each_white_space_word(entry.folded, [&](std::string_view) { ++words; });
    // Insertion at lower_bound keeps counts sorted, and a count already present is skipped. Values
    // of 2, 3 and 2 words give {2, 3}.
    const auto at = std::ranges::lower_bound(counts, words);
    if (at == counts.end() || *at != words) counts.insert(at, words);
  }
  return counts;
}

}  // namespace korrimel::core
