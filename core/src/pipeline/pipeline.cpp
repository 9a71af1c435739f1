#include "korrimel/core/pipeline/pipeline.h"

#include <utility>

#include "korrimel/core/normalize/fold.h"
#include "korrimel/core/parallel/worker_pool.h"
#include "pipeline/compact.h"
#include "pipeline/free_heap.h"

namespace korrimel::core {
namespace {

// Values between two looks at the stop token: a large build ends within milliseconds of a stop,
// and the looks cost nothing measurable.
constexpr std::size_t STOP_CHECK_VALUES = 4096;

// Whether the value at `position` of a walk is one where the build looks at the token, and the
// token asks it to stop.
bool stop_due(std::size_t position, const std::stop_token& stop) {
  return position % STOP_CHECK_VALUES == 0 && stop.stop_requested();
}

}  // namespace

std::size_t MappingPipeline::value_count() const { return index.bk_tree.nodes.size(); }

const CanonicalsById& MappingPipeline::canonicals_of_ids() const {
  return canonicals_by_id.get_or_init([&] {
    // A lookup per value, which the first fuzzy query waits for: they run on the pool.
    const TermTexts& terms = index.bk_tree.terms;
    auto table = std::make_unique<CanonicalsById>(terms.size(), NOT_LISTED);
    WorkerPool::process().for_each_range(terms.size(), 4096,
                                         [&](std::size_t begin, std::size_t end) {
                                           for (std::size_t id = begin; id < end; ++id) {
                                             const std::size_t number = values.number_of(terms[id]);
                                             if (number != values.size())
                                               (*table)[id] = static_cast<std::uint32_t>(number);
                                           }
                                         });
    return table;
  });
}

MappingPipeline build_mapping_pipeline(std::vector<PipelineEntry> entries,
                                       const PipelineSettings& settings) {
  // An empty token never asks to stop, so the build always completes.
  return *build_mapping_pipeline(std::move(entries), settings, std::stop_token());
}

CoreResult<MappingPipeline> build_mapping_pipeline(std::vector<PipelineEntry> entries,
                                                   const PipelineSettings& settings,
                                                   std::stop_token stop) {
  MappingPipeline pipeline;
  pipeline.query = settings.query;
  pipeline.min_raw_score = settings.min_raw_score;
  pipeline.abstention = settings.abstention;

  struct KeptEntry {
    std::string folded;
    std::vector<std::string> aliases;
  };
  std::vector<KeptEntry> kept;
  kept.reserve(entries.size());
  const bool release = entries.size() >= RELEASE_AFTER_VALUES;
  // Sized once for the whole input: growing by doubling would leave up to twice the room behind.
  std::size_t value_bytes = 0;
  for (const PipelineEntry& entry : entries) value_bytes += entry.value.size();
  pipeline.values.reserve(entries.size(), value_bytes);
  for (std::size_t position = 0; position < entries.size(); ++position) {
    if (stop_due(position, stop)) return std::unexpected(CoreError::stopped());
    PipelineEntry& entry = entries[position];
    std::string folded = fold(entry.value);
    if (folded.empty()) continue;
    pipeline.values.add(folded, entry.value);
    kept.push_back(KeptEntry{std::move(folded), std::move(entry.aliases)});
  }
  entries = std::vector<PipelineEntry>();  // `= {}` would keep the room

  CompositeIndex& index = pipeline.index;
  index.trigram = new_trigram_index();
  index.phonetic = new_phonetic_index();
  index.initialism = new_initialism_index();
  index.aliases = new_alias_index();
  index.mode = CandidateSourceMode::Union;
  index.bk_tree.nodes.reserve(kept.size());
  index.bk_tree.terms.reserve(kept.size());
  index.trigram.counts.reserve(kept.size());
  for (std::size_t position = 0; position < kept.size(); ++position) {
    if (stop_due(position, stop)) return std::unexpected(CoreError::stopped());
    KeptEntry& entry = kept[position];
    const std::uint32_t value_id = bk_tree_insert(index.bk_tree, std::move(entry.folded));
    // The trigram, phonetic and initialism indexes number the same texts: they take the tree's
    // list when it is complete, rather than copies of their own.
    const std::string& folded = index.bk_tree.terms[value_id];
    file_trigram_term(index.trigram, folded);
    file_phonetic_term(index.phonetic, value_id, folded);
    file_initialism_term(index.initialism, value_id, folded);
    for (const std::string& alias : entry.aliases) insert_alias(index.aliases, value_id, alias);
  }
  index.trigram.terms = index.bk_tree.terms;
  index.phonetic.terms = index.bk_tree.terms;
  index.initialism.terms = index.bk_tree.terms;
  kept = std::vector<KeptEntry>();
  // Each remaining stage walks every value at once; the token is asked between them.
  if (stop.stop_requested()) return std::unexpected(CoreError::stopped());
  trigram_rebuild_derived(index.trigram);
  if (stop.stop_requested()) return std::unexpected(CoreError::stopped());
  trigram_rebuild_derived(index.aliases.trigram);
  if (stop.stop_requested()) return std::unexpected(CoreError::stopped());
  compact_pipeline(pipeline);
  if (stop.stop_requested()) return std::unexpected(CoreError::stopped());
  pipeline.value_traits = ValueTraits(index.bk_tree);
  if (release) release_free_heap();
  return pipeline;
}

}  // namespace korrimel::core
