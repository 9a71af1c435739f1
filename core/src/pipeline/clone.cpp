#include "pipeline/clone.h"

#include <memory>

#include "index/trigram.h"
#include "pipeline/variant_index.h"

namespace korrimel::core {

PipelineState clone_mapping_pipeline(const PipelineState& source) {
  PipelineState copy;
  copy.min_raw_score = source.min_raw_score;
  copy.abstention = source.abstention;
  copy.query = source.query;
  copy.weights = source.weights;
  copy.use_logistic = source.use_logistic;
  copy.calibration = source.calibration;
  copy.include_explanations = source.include_explanations;
  copy.mode = source.mode;
  copy.index = source.index;
  // A trigram lookup points into its own index's lists: the copy's are built anew.
  for (TrigramIndex* trigram : {&copy.index.trigram, &copy.index.aliases.trigram}) {
    trigram->lookup.build(trigram->postings, trigram->bitmaps);
  }
  copy.values = source.values;
  copy.value_traits = source.value_traits;
  // get() never waits: a build still running in the source leaves the copy to build its own.
  if (const VariantIndex* built = source.variant_index.get()) {
    copy.variant_index.set(std::make_unique<VariantIndex>(*built));
  }
  return copy;
}

}  // namespace korrimel::core
