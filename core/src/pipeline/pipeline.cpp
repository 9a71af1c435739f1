#include "korrimel/core/pipeline/pipeline.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <string_view>
#include <utility>

#include "korrimel/core/normalize/fold.h"
#include "korrimel/core/parallel/worker_pool.h"
#include "pipeline/compact.h"
#include "pipeline/free_heap.h"
#include "pipeline/pipeline_build.h"
#include "pipeline/pipeline_state.h"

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

// Texts back to back in one string, a few large blocks instead of one per text.
struct PackedTexts {
  std::string bytes;
  std::vector<std::uint32_t> ends;

  void push_back(std::string_view text) {
    bytes += text;
    ends.push_back(static_cast<std::uint32_t>(bytes.size()));
  }
  std::string_view operator[](std::size_t at) const {
    const std::uint32_t begin = at == 0 ? 0 : ends[at - 1];
    return std::string_view(bytes).substr(begin, ends[at] - begin);
  }
};

// The values the build handles as one piece on the pool: as many as it walks between two looks at
// the stop token.
constexpr std::size_t CHUNK_VALUES = STOP_CHECK_VALUES;

std::size_t chunk_count(std::size_t values) { return (values + CHUNK_VALUES - 1) / CHUNK_VALUES; }

struct KeptEntry {
  std::string folded;     // moved into the BK-tree while the rest is derived from `text`
  std::string_view text;  // the same fold, in the fold stage's lists
  std::vector<std::string> aliases;
};

// The parts of a build that run beside the BK-tree once the values are folded, each filling its
// own structures in value order.
enum class BuildTask : std::uint8_t { Values, Traits, Trigram, Phonetic, Initialism, Aliases };

}  // namespace

std::size_t PipelineState::value_count() const { return index.bk_tree.nodes.size(); }

const CanonicalsById& PipelineState::canonicals_of_ids() const {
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

PipelineState build_pipeline_state(std::vector<PipelineEntry> entries,
                                   const PipelineSettings& settings) {
  // An empty token never asks to stop, so the build always completes.
  return *build_pipeline_state(std::move(entries), settings, std::stop_token());
}

CoreResult<PipelineState> build_pipeline_state(std::vector<PipelineEntry> entries,
                                               const PipelineSettings& settings,
                                               std::stop_token stop) {
  return build_mapping_pipeline_on(WorkerPool::process(), std::move(entries), settings,
                                   std::move(stop));
}

MappingPipeline build_mapping_pipeline(std::vector<PipelineEntry> entries,
                                       const PipelineSettings& settings) {
  return MappingPipeline(build_pipeline_state(std::move(entries), settings));
}

CoreResult<MappingPipeline> build_mapping_pipeline(std::vector<PipelineEntry> entries,
                                                   const PipelineSettings& settings,
                                                   std::stop_token stop) {
  auto state = build_pipeline_state(std::move(entries), settings, std::move(stop));
  if (!state) return std::unexpected(std::move(state.error()));
  return MappingPipeline(std::move(*state));
}

MappingPipeline::MappingPipeline() : state_(std::make_unique<PipelineState>()) {}
MappingPipeline::MappingPipeline(PipelineState state)
    : state_(std::make_unique<PipelineState>(std::move(state))) {}
MappingPipeline::~MappingPipeline() = default;
MappingPipeline::MappingPipeline(MappingPipeline&&) noexcept = default;
MappingPipeline& MappingPipeline::operator=(MappingPipeline&&) noexcept = default;

std::size_t MappingPipeline::value_count() const { return state_->value_count(); }
std::size_t MappingPipeline::folded_value_count() const { return state_->values.size(); }
bool MappingPipeline::lists_folded(std::string_view folded) const {
  return state_->values.contains(folded);
}
std::size_t MappingPipeline::alias_count() const { return state_->index.aliases.value_ids.size(); }
PipelineSettings MappingPipeline::settings() const {
  return {state_->query, state_->min_raw_score, state_->abstention};
}

CoreResult<PipelineState> build_mapping_pipeline_on(WorkerPool& pool,
                                                    std::vector<PipelineEntry> entries,
                                                    const PipelineSettings& settings,
                                                    std::stop_token stop) {
  PipelineState pipeline;
  pipeline.query = settings.query;
  pipeline.min_raw_score = settings.min_raw_score;
  pipeline.abstention = settings.abstention;
  const bool release = entries.size() >= RELEASE_AFTER_VALUES;
  // Set by the first chunk or task that sees the token asking to stop; the others then end too.
  std::atomic<bool> stopped = false;
  auto stop_now = [&] {
    if (stopped.load(std::memory_order_relaxed)) return true;
    if (!stop.stop_requested()) return false;
    stopped.store(true, std::memory_order_relaxed);
    return true;
  };

  // Folds on the pool into packed lists, from which the calling thread copies the texts it keeps:
  // a few blocks per chunk on the workers rather than one per text. The calling thread sizes them
  // (a fold is seldom longer than its value): a block a worker allocates and the build later frees
  // stays in that worker's heap arena, which release_free_heap cannot shrink.
  std::vector<PackedTexts> folds(chunk_count(entries.size()));
  std::size_t value_bytes = 0;
  for (std::size_t chunk = 0; chunk < folds.size(); ++chunk) {
    const std::size_t first = chunk * CHUNK_VALUES;
    const std::size_t last = std::min(first + CHUNK_VALUES, entries.size());
    std::size_t bytes = 0;
    for (std::size_t position = first; position < last; ++position) {
      bytes += entries[position].value.size();
    }
    folds[chunk].bytes.reserve(bytes);
    folds[chunk].ends.reserve(last - first);
    value_bytes += bytes;
  }
  pool.for_each_range(folds.size(), 1, [&](std::size_t begin, std::size_t end) {
    for (std::size_t chunk = begin; chunk < end && !stop_now(); ++chunk) {
      const std::size_t first = chunk * CHUNK_VALUES;
      const std::size_t last = std::min(first + CHUNK_VALUES, entries.size());
      for (std::size_t position = first; position < last; ++position) {
        folds[chunk].push_back(fold(entries[position].value));
      }
    }
  });
  if (stopped) return std::unexpected(CoreError::stopped());

  // Kept values in input order: a value id is a position here.
  std::vector<KeptEntry> kept;
  kept.reserve(entries.size());
  for (std::size_t position = 0; position < entries.size(); ++position) {
    if (stop_due(position, stop)) return std::unexpected(CoreError::stopped());
    const std::string_view text = folds[position / CHUNK_VALUES][position % CHUNK_VALUES];
    if (text.empty()) continue;
    kept.push_back(KeptEntry{std::string(text), text, std::move(entries[position].aliases)});
  }

  CompositeIndex& index = pipeline.index;
  index.trigram = new_trigram_index();
  index.phonetic = new_phonetic_index();
  index.initialism = new_initialism_index();
  index.aliases = new_alias_index();
  index.mode = CandidateSourceMode::Union;
  bk_tree_reserve(index.bk_tree, kept.size());
  index.trigram.counts.reserve(kept.size());
  // Sized once for the whole input: growing by doubling would leave up to twice the room behind.
  pipeline.values.reserve(entries.size(), value_bytes);

  // Each structure is filled by one thread in value order, so it gets the same lists in the same
  // order as one thread filling them all. The BK-tree, whose inserts walk the tree built so far,
  // sets the pace; the other structures are filled meanwhile. What a worker only reads, such as
  // the list of kept texts the value traits are derived from, is made here: a list a worker made
  // and the build then freed would stay in the worker's heap arena.
  std::vector<std::string_view> texts;
  texts.reserve(kept.size());
  for (const KeptEntry& entry : kept) texts.push_back(entry.text);
  ValueTraits traits;
  auto run = [&](BuildTask task) {
    if (task == BuildTask::Values) {
      for (std::size_t position = 0; position < entries.size(); ++position) {
        if (position % STOP_CHECK_VALUES == 0 && stop_now()) return;
        const std::string_view folded = folds[position / CHUNK_VALUES][position % CHUNK_VALUES];
        if (folded.empty()) continue;
        pipeline.values.add(folded, entries[position].value);
      }
      return;
    }
    if (task == BuildTask::Traits) {
      traits = ValueTraits(texts);
      return;
    }
    for (std::size_t position = 0; position < kept.size(); ++position) {
      if (position % STOP_CHECK_VALUES == 0 && stop_now()) return;
      const auto value_id = static_cast<std::uint32_t>(position);
      const KeptEntry& entry = kept[position];
      switch (task) {
        case BuildTask::Trigram:
          file_trigram_term(index.trigram, entry.text);
          break;
        case BuildTask::Phonetic:
          file_phonetic_term(index.phonetic, value_id, entry.text);
          break;
        case BuildTask::Initialism:
          file_initialism_term(index.initialism, value_id, entry.text);
          break;
        case BuildTask::Aliases:
          for (const std::string& alias : entry.aliases) {
            insert_alias(index.aliases, value_id, alias);
          }
          break;
        case BuildTask::Values:
        case BuildTask::Traits:
          break;
      }
    }
  };
  // The BK-tree is one item; the other structures come in three groups of about equal time, each
  // shorter than the tree. Few groups, because a thread filling a structure leaves it in its own
  // heap arena, and release_free_heap cannot hand back the freed top of a worker's arena: six
  // groups held about a tenth more memory after a 100k build than three.
  static constexpr std::array<std::array<BuildTask, 2>, 3> GROUPS = {{
      {BuildTask::Trigram, BuildTask::Initialism},
      {BuildTask::Phonetic, BuildTask::Values},
      {BuildTask::Aliases, BuildTask::Traits},
  }};
  pool.for_each_range(1 + GROUPS.size(), 1, [&](std::size_t begin, std::size_t end) {
    for (std::size_t item = begin; item < end; ++item) {
      if (item == 0) {
        for (std::size_t value_id = 0; value_id < kept.size(); ++value_id) {
          if (value_id % STOP_CHECK_VALUES == 0 && stop_now()) break;
          bk_tree_insert(index.bk_tree, std::move(kept[value_id].folded));
        }
        continue;
      }
      for (BuildTask task : GROUPS[item - 1]) run(task);
    }
  });
  if (stopped) return std::unexpected(CoreError::stopped());
  entries = std::vector<PipelineEntry>();  // `= {}` would keep the room
  kept = std::vector<KeptEntry>();
  texts = std::vector<std::string_view>();
  folds = std::vector<PackedTexts>();
  // The trigram, phonetic and initialism indexes number the same texts: they take the tree's
  // list when it is complete, rather than copies of their own.
  index.trigram.terms = index.bk_tree.terms;
  index.phonetic.terms = index.bk_tree.terms;
  index.initialism.terms = index.bk_tree.terms;
  // Each remaining stage walks every value at once; the token is asked between them.
  if (stop.stop_requested()) return std::unexpected(CoreError::stopped());
  trigram_rebuild_derived(index.trigram);
  if (stop.stop_requested()) return std::unexpected(CoreError::stopped());
  trigram_rebuild_derived(index.aliases.trigram);
  if (stop.stop_requested()) return std::unexpected(CoreError::stopped());
  compact_pipeline(pipeline);
  pipeline.value_traits = std::move(traits);
  if (release) release_free_heap();
  return pipeline;
}

}  // namespace korrimel::core
