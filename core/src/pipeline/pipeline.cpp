#include "korrimel/core/pipeline/pipeline.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <string_view>
#include <utility>

#include "index/values_map_builder.h"
#include "korrimel/core/normalize/fold.h"
#include "korrimel/core/parallel/worker_pool.h"
#include "pipeline/compact.h"
#include "pipeline/pipeline_build.h"
#include "pipeline/pipeline_state.h"
#include "storage/free_heap.h"
#include "storage/text_arena.h"

namespace korrimel::core {
namespace {

// Values between two looks at the stop token: a large build ends within milliseconds of a stop,
// and the looks cost nothing measurable.
constexpr std::size_t STOP_CHECK_VALUES = 4096;

// The values the build handles as one piece on the pool: as many as it walks between two looks at
// the stop token.
constexpr std::size_t CHUNK_VALUES = STOP_CHECK_VALUES;

std::size_t chunk_count(std::size_t values) { return (values + CHUNK_VALUES - 1) / CHUNK_VALUES; }

struct KeptEntry {
  std::string_view text;  // the fold, in the fold stage's lists
  std::vector<std::string> aliases;
};

// The parts of a build that run beside the BK-tree once the values are folded, each filling its
// own structures in value order.
enum class BuildTask : std::uint8_t { Values, Traits, Trigram, Phonetic, Initialism, Aliases };

// One build, stage by stage: fold the values, keep the non-empty folds, fill every structure,
// then derive what the complete structures give. A stage that sees the token asking to stop
// returns false, and the build ends there.
class PipelineBuild {
 public:
  PipelineBuild(WorkerPool& pool, std::vector<PipelineEntry> entries,
                const PipelineSettings& settings, std::stop_token stop)
      : pool_(pool), entries_(std::move(entries)), stop_(std::move(stop)) {
    pipeline_.query = settings.query;
    pipeline_.min_raw_score = settings.min_raw_score;
    pipeline_.abstention = settings.abstention;
  }

  CoreResult<PipelineState> run() && {
    const bool release = entries_.size() >= RELEASE_AFTER_VALUES;
    if (!fold_values() || !keep_values()) return std::unexpected(CoreError::stopped());
    prepare_structures();
    if (!fill_structures()) return std::unexpected(CoreError::stopped());
    drop_inputs();
    if (!derive_from_structures()) return std::unexpected(CoreError::stopped());
    if (release) release_free_heap();
    return std::move(pipeline_);
  }

 private:
  // Whether the token asks to stop; once it has, every later look says so too, on any thread.
  bool stop_now() {
    if (stopped_.load(std::memory_order_relaxed)) return true;
    if (!stop_.stop_requested()) return false;
    stopped_.store(true, std::memory_order_relaxed);
    return true;
  }
  // Calls visit(position) for each position below `count` in order, looking at the token once per
  // STOP_CHECK_VALUES positions; false when it asked to stop.
  template <typename Visit>
  bool walk(std::size_t count, Visit visit) {
    for (std::size_t position = 0; position < count; ++position) {
      if (position % STOP_CHECK_VALUES == 0 && stop_now()) return false;
      visit(position);
    }
    return true;
  }

  std::string_view fold_at(std::size_t position) const {
    return folds_[position / CHUNK_VALUES][position % CHUNK_VALUES];
  }

  // Folds on the pool into packed lists, from which the calling thread copies the texts it keeps:
  // a few blocks per chunk on the workers rather than one per text. The calling thread sizes them
  // (a fold is seldom longer than its value): a block a worker allocates and the build later frees
  // stays in that worker's heap arena, which release_free_heap cannot shrink.
  bool fold_values() {
    folds_.resize(chunk_count(entries_.size()));
    for (std::size_t chunk = 0; chunk < folds_.size(); ++chunk) {
      const std::size_t first = chunk * CHUNK_VALUES;
      const std::size_t last = std::min(first + CHUNK_VALUES, entries_.size());
      std::size_t bytes = 0;
      for (std::size_t position = first; position < last; ++position) {
        bytes += entries_[position].value.size();
      }
      folds_[chunk].reserve(last - first, bytes);
      value_bytes_ += bytes;
    }
    pool_.for_each_range(folds_.size(), 1, [&](std::size_t begin, std::size_t end) {
      for (std::size_t chunk = begin; chunk < end && !stop_now(); ++chunk) {
        const std::size_t first = chunk * CHUNK_VALUES;
        const std::size_t last = std::min(first + CHUNK_VALUES, entries_.size());
        for (std::size_t position = first; position < last; ++position) {
          folds_[chunk].add(fold(entries_[position].value));
        }
      }
    });
    return !stopped_;
  }

  // Kept values in input order: a value id is a position here.
  bool keep_values() {
    kept_.reserve(entries_.size());
    return walk(entries_.size(), [&](std::size_t position) {
      const std::string_view text = fold_at(position);
      if (text.empty()) return;
      kept_.push_back(KeptEntry{text, std::move(entries_[position].aliases)});
    });
  }

  // The empty structures, sized for the kept values. What a worker only reads, such as the list of
  // kept texts the value traits are derived from, is made here: a list a worker made and the build
  // then freed would stay in the worker's heap arena.
  void prepare_structures() {
    CompositeIndex& index = pipeline_.index;
    index.trigram = new_trigram_index();
    index.phonetic = new_phonetic_index();
    index.initialism = new_initialism_index();
    index.aliases = new_alias_index();
    index.mode = CandidateSourceMode::Union;
    index.trigram.counts.reserve(kept_.size());
    // Sized once for the whole input: growing by doubling would leave up to twice the room behind.
    values_.reserve(entries_.size(), value_bytes_);
    texts_.reserve(kept_.size());
    std::size_t kept_bytes = 0;
    for (const KeptEntry& entry : kept_) {
      texts_.push_back(entry.text);
      kept_bytes += entry.text.size();
    }
    bk_tree_reserve(index.bk_tree, kept_.size(), kept_bytes);
  }

  // Each structure is filled by one thread in value order, so it gets the same lists in the same
  // order as one thread filling them all. The BK-tree, whose inserts walk the tree built so far,
  // sets the pace; the other structures are filled meanwhile.
  bool fill_structures() {
    // The BK-tree is one item; the other structures come in three groups of about equal time,
    // each shorter than the tree. Few groups, because a thread filling a structure leaves it in its
    // own heap arena, and release_free_heap cannot hand back the freed top of a worker's arena:
    // six groups held about a tenth more memory after a 100k build than three.
    static constexpr std::array<std::array<BuildTask, 2>, 3> GROUPS = {{
        {BuildTask::Trigram, BuildTask::Initialism},
        {BuildTask::Phonetic, BuildTask::Values},
        {BuildTask::Aliases, BuildTask::Traits},
    }};
    pool_.for_each_range(1 + GROUPS.size(), 1, [&](std::size_t begin, std::size_t end) {
      for (std::size_t item = begin; item < end; ++item) {
        if (item == 0) {
          fill_bk_tree();
          continue;
        }
        for (BuildTask task : GROUPS[item - 1]) run_task(task);
      }
    });
    return !stopped_;
  }

  void run_task(BuildTask task) {
    CompositeIndex& index = pipeline_.index;
    switch (task) {
      case BuildTask::Values:
        return add_values();
      case BuildTask::Traits:
        traits_.reserve(texts_.size());
        if (walk(texts_.size(), [&](std::size_t position) { traits_.add(texts_[position]); }))
          traits_.finish();
        return;
      case BuildTask::Trigram:
        return for_each_kept([&](std::uint32_t, const KeptEntry& entry) {
          file_trigram_term(index.trigram, entry.text);
        });
      case BuildTask::Phonetic:
        return for_each_kept([&](std::uint32_t value_id, const KeptEntry& entry) {
          file_phonetic_term(index.phonetic, value_id, entry.text);
        });
      case BuildTask::Initialism:
        return for_each_kept([&](std::uint32_t value_id, const KeptEntry& entry) {
          file_initialism_term(index.initialism, value_id, entry.text);
        });
      case BuildTask::Aliases:
        return for_each_kept([&](std::uint32_t value_id, const KeptEntry& entry) {
          for (const std::string& alias : entry.aliases) {
            insert_alias(index.aliases, value_id, alias, entry.text);
          }
        });
    }
  }

  // Calls file(value id, kept entry) for each kept value in order, until the token asks to stop.
  template <typename File>
  void for_each_kept(File file) {
    walk(kept_.size(), [&](std::size_t position) {
      file(static_cast<std::uint32_t>(position), kept_[position]);
    });
  }

  void fill_bk_tree() {
    for_each_kept([&](std::uint32_t, const KeptEntry& entry) {
      bk_tree_insert(pipeline_.index.bk_tree, entry.text);
    });
  }

  void add_values() {
    walk(entries_.size(), [&](std::size_t position) {
      const std::string_view folded = fold_at(position);
      if (!folded.empty()) values_.add(folded, entries_[position].value);
    });
  }

  // The inputs and the lists made from them, freed before the derived structures are made.
  void drop_inputs() {
    entries_ = std::vector<PipelineEntry>();  // `= {}` would keep the room
    kept_ = std::vector<KeptEntry>();
    texts_ = std::vector<std::string_view>();
    folds_ = std::vector<TextArena>();
  }

  // The trigram, phonetic and initialism indexes number the same texts: they take the tree's list
  // when it is complete, rather than copies of their own. Each later stage walks every value at
  // once; the token is asked before each.
  bool derive_from_structures() {
    CompositeIndex& index = pipeline_.index;
    index.trigram.terms = index.bk_tree.terms;
    index.phonetic.terms = index.bk_tree.terms;
    index.initialism.terms = index.bk_tree.terms;
    if (stop_now()) return false;
    trigram_rebuild_derived(index.trigram);
    if (stop_now()) return false;
    trigram_rebuild_derived(index.aliases.trigram);
    if (stop_now()) return false;
    pipeline_.values = std::move(values_).pack();
    compact_pipeline(pipeline_);
    pipeline_.value_traits = std::move(traits_);
    return true;
  }

  WorkerPool& pool_;
  std::vector<PipelineEntry> entries_;
  std::stop_token stop_;
  // Set by the first stage, chunk or task that sees the token asking to stop; the others then end
  // too.
  std::atomic<bool> stopped_ = false;
  PipelineState pipeline_;
  std::vector<TextArena> folds_;  // per chunk of values, their folds
  std::size_t value_bytes_ = 0;
  std::vector<KeptEntry> kept_;
  std::vector<std::string_view> texts_;
  ValuesMapBuilder values_;
  ValueTraits traits_;
};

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
bool MappingPipeline::lists_folded(std::string_view folded, std::uint64_t hash) const {
  return state_->values.contains(folded, hash);
}
std::size_t MappingPipeline::alias_count() const { return state_->index.aliases.value_ids.size(); }
PipelineSettings MappingPipeline::settings() const {
  return {state_->query, state_->min_raw_score, state_->abstention};
}
void MappingPipeline::visit_reported_texts(
    const std::function<void(std::string_view)>& visit) const {
  for (const std::string_view term : state_->index.bk_tree.terms) visit(term);
  for (const std::string_view alias : state_->index.aliases.terms) visit(alias);
}

CoreResult<PipelineState> build_mapping_pipeline_on(WorkerPool& pool,
                                                    std::vector<PipelineEntry> entries,
                                                    const PipelineSettings& settings,
                                                    std::stop_token stop) {
  return PipelineBuild(pool, std::move(entries), settings, std::move(stop)).run();
}

}  // namespace korrimel::core
