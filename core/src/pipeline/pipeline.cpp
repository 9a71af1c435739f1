#include "korrimel/core/pipeline/pipeline.h"

#include <atomic>
#include <span>
#include <string_view>
#include <utility>

#include "korrimel/core/normalize/fold.h"
#include "korrimel/core/normalize/initialism.h"
#include "korrimel/core/parallel/worker_pool.h"
#include "pipeline/compact.h"
#include "pipeline/free_heap.h"
#include "pipeline/pipeline_build.h"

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

// Texts of consecutive values back to back: value i of a list owns the texts from
// value_ends[i - 1] (0 for the first) to value_ends[i].
struct TextLists {
  std::string bytes;
  std::vector<std::uint32_t> text_ends;
  std::vector<std::uint32_t> value_ends;

  void add(std::string_view text) {
    bytes += text;
    text_ends.push_back(static_cast<std::uint32_t>(bytes.size()));
  }
  void end_value() { value_ends.push_back(static_cast<std::uint32_t>(text_ends.size())); }

  // The only text of value `value`, in a list that holds one per value.
  std::string_view text(std::size_t value) const {
    const std::uint32_t begin = value == 0 ? 0 : text_ends[value - 1];
    return std::string_view(bytes).substr(begin, text_ends[value] - begin);
  }

  // Calls visit(text) for each text of value `value` of the list, in order.
  template <typename Visit>
  void for_each(std::size_t value, Visit&& visit) const {
    std::uint32_t text = value == 0 ? 0 : value_ends[value - 1];
    for (; text < value_ends[value]; ++text) {
      const std::uint32_t begin = text == 0 ? 0 : text_ends[text - 1];
      visit(std::string_view(bytes).substr(begin, text_ends[text] - begin));
    }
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

// Everything the indexes file one chunk of kept values under, computed off the indexes' threads.
struct ChunkKeys {
  std::vector<ByteTrigram> trigrams;
  std::vector<std::uint32_t> trigram_ends;  // per value, as TextLists::value_ends
  TextLists metaphone_primary;
  TextLists metaphone_alternate;
  TextLists soundex;
  TextLists initialisms;
  TextLists folded_aliases;  // empty folds included: the alias index drops them itself
};

ChunkKeys keys_of(std::span<const KeptEntry> entries) {
  ChunkKeys keys;
  for (const KeptEntry& entry : entries) {
    const std::vector<ByteTrigram> trigrams = byte_trigrams(entry.text);
    keys.trigrams.insert(keys.trigrams.end(), trigrams.begin(), trigrams.end());
    keys.trigram_ends.push_back(static_cast<std::uint32_t>(keys.trigrams.size()));
    for_each_phonetic_code(entry.text, [&](PhoneticMap map, std::string_view code) {
      switch (map) {
        case PhoneticMap::MetaphonePrimary:
          keys.metaphone_primary.add(code);
          break;
        case PhoneticMap::MetaphoneAlternate:
          keys.metaphone_alternate.add(code);
          break;
        case PhoneticMap::Soundex:
          keys.soundex.add(code);
          break;
      }
    });
    keys.metaphone_primary.end_value();
    keys.metaphone_alternate.end_value();
    keys.soundex.end_value();
    for (const std::string& variant : initialism_variants(entry.text)) {
      keys.initialisms.add(variant);
    }
    keys.initialisms.end_value();
    for (const std::string& alias : entry.aliases) keys.folded_aliases.add(fold(alias));
    keys.folded_aliases.end_value();
  }
  return keys;
}

// The structures filed from the chunk keys, each by one thread in value order.
enum class KeyFiling : std::uint8_t {
  Trigram,
  MetaphonePrimary,
  MetaphoneAlternate,
  Soundex,
  Initialism,
  Aliases,
};
constexpr std::size_t KEY_FILINGS = 6;

// The chunk keys of the kept values, each computed once by whichever thread wants it first (a
// filing that reaches it, or a helper working ahead) and dropped once every filing has read it.
// A thread only ever waits for a chunk another thread is computing, which waits for nothing: no
// wait depends on how the pool schedules the work.
class ChunkKeysFeed {
 public:
  explicit ChunkKeysFeed(std::span<const KeptEntry> kept)
      : kept_(kept),
        keys_(chunk_count(kept.size())),
        states_(keys_.size()),
        readers_left_(keys_.size()) {
    for (auto& left : readers_left_) left.store(KEY_FILINGS, std::memory_order_relaxed);
  }

  std::size_t size() const { return keys_.size(); }

  // Computes chunk `chunk` unless another thread has claimed it.
  void compute_if_unclaimed(std::size_t chunk) {
    std::uint8_t state = UNCLAIMED;
    if (states_[chunk].compare_exchange_strong(state, COMPUTING, std::memory_order_acquire)) {
      compute(chunk);
    }
  }

  // The keys of `chunk`, computed here when no thread has claimed them yet; null when computing
  // them failed (the pool hands the failure to the caller).
  const ChunkKeys* read(std::size_t chunk) {
    compute_if_unclaimed(chunk);
    std::uint8_t state;
    while ((state = states_[chunk].load(std::memory_order_acquire)) == COMPUTING) {
      states_[chunk].wait(state, std::memory_order_acquire);
    }
    return state == READY ? &keys_[chunk] : nullptr;
  }

  // One filing is done with `chunk`; the last one frees it.
  void done_with(std::size_t chunk) {
    if (readers_left_[chunk].fetch_sub(1, std::memory_order_acq_rel) == 1) keys_[chunk] = {};
  }

 private:
  static constexpr std::uint8_t UNCLAIMED = 0;
  static constexpr std::uint8_t COMPUTING = 1;
  static constexpr std::uint8_t READY = 2;
  static constexpr std::uint8_t FAILED = 3;

  void compute(std::size_t chunk) {
    std::uint8_t outcome = FAILED;
    try {
      const std::size_t first = chunk * CHUNK_VALUES;
      keys_[chunk] = keys_of(kept_.subspan(first, std::min(CHUNK_VALUES, kept_.size() - first)));
      outcome = READY;
    } catch (...) {
      states_[chunk].store(outcome, std::memory_order_release);
      states_[chunk].notify_all();
      throw;
    }
    states_[chunk].store(outcome, std::memory_order_release);
    states_[chunk].notify_all();
  }

  std::span<const KeptEntry> kept_;
  std::vector<ChunkKeys> keys_;
  std::vector<std::atomic<std::uint8_t>> states_;
  std::vector<std::atomic<std::uint32_t>> readers_left_;
};

// The parts of a build that run side by side once the values are folded, one pool item each:
// these three (the BK-tree first, as it takes longest), then the key filings, then helpers that
// compute chunk keys ahead of the filings.
enum class BuildTask : std::uint8_t { BkTree, Values, Traits };
constexpr std::size_t FIRST_FILING_TASK = 3;
constexpr std::size_t FIRST_HELPER_TASK = FIRST_FILING_TASK + KEY_FILINGS;

}  // namespace

std::size_t MappingPipeline::value_count() const { return index.bk_tree.nodes.size(); }

const CanonicalsById& MappingPipeline::canonicals_of_ids() const {
  return canonicals_by_id.get_or_init([&] {
    // A lookup per value, which the first fuzzy query waits for: they run on the pool.
    const TermTexts& terms = index.bk_tree.terms;
    auto table = std::make_unique<CanonicalsById>(terms.size(), nullptr);
    WorkerPool::process().for_each_range(terms.size(), 4096,
                                         [&](std::size_t begin, std::size_t end) {
                                           for (std::size_t id = begin; id < end; ++id) {
                                             auto found = values.find(terms[id]);
                                             if (found != values.end())
                                               (*table)[id] = &found->second;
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
  return build_mapping_pipeline_on(WorkerPool::process(), std::move(entries), settings,
                                   std::move(stop));
}

CoreResult<MappingPipeline> build_mapping_pipeline_on(WorkerPool& pool,
                                                      std::vector<PipelineEntry> entries,
                                                      const PipelineSettings& settings,
                                                      std::stop_token stop) {
  MappingPipeline pipeline;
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

  // Folds on the pool, into text lists the calling thread copies from: the folded texts the
  // pipeline keeps are then allocated where the rest of it is.
  std::vector<TextLists> folds(chunk_count(entries.size()));
  pool.for_each_range(folds.size(), 1, [&](std::size_t begin, std::size_t end) {
    for (std::size_t chunk = begin; chunk < end && !stop_now(); ++chunk) {
      const std::size_t first = chunk * CHUNK_VALUES;
      const std::size_t last = std::min(first + CHUNK_VALUES, entries.size());
      for (std::size_t position = first; position < last; ++position) {
        folds[chunk].add(fold(entries[position].value));
        folds[chunk].end_value();
      }
    }
  });
  if (stopped) return std::unexpected(CoreError::stopped());

  // Kept values in input order: a value id is a position here.
  std::vector<KeptEntry> kept;
  kept.reserve(entries.size());
  for (std::size_t position = 0; position < entries.size(); ++position) {
    if (stop_due(position, stop)) return std::unexpected(CoreError::stopped());
    const std::string_view text = folds[position / CHUNK_VALUES].text(position % CHUNK_VALUES);
    if (text.empty()) continue;
    kept.push_back(KeptEntry{std::string(text), text, std::move(entries[position].aliases)});
  }

  CompositeIndex& index = pipeline.index;
  index.trigram = new_trigram_index();
  index.phonetic = new_phonetic_index();
  index.initialism = new_initialism_index();
  index.aliases = new_alias_index();
  index.mode = CandidateSourceMode::Union;
  index.bk_tree.nodes.reserve(kept.size());
  index.bk_tree.terms.reserve(kept.size());
  index.trigram.counts.reserve(kept.size());
  // Sized once for the whole input: growing by doubling would leave up to twice the room behind.
  pipeline.values.reserve(entries.size());

  // Each structure is filled by one thread in value order, so it gets the same lists in the same
  // order as one thread filling them all; the BK-tree, whose inserts walk the tree built so far,
  // sets the pace, and the keys the other indexes file values under are computed meanwhile.
  ChunkKeysFeed feed(kept);
  auto fill_values = [&] {
    for (std::size_t position = 0; position < entries.size(); ++position) {
      if (position % STOP_CHECK_VALUES == 0 && stop_now()) return;
      const std::string_view folded = folds[position / CHUNK_VALUES].text(position % CHUNK_VALUES);
      if (folded.empty()) continue;
      auto listed = pipeline.values.find(folded);
      if (listed == pipeline.values.end()) {
        listed = pipeline.values.emplace(std::string(folded), std::vector<std::string>{}).first;
      }
      listed->second.push_back(std::move(entries[position].value));
    }
  };
  auto insert_bk_tree = [&] {
    for (std::size_t value_id = 0; value_id < kept.size(); ++value_id) {
      if (value_id % STOP_CHECK_VALUES == 0 && stop_now()) return;
      bk_tree_insert(index.bk_tree, std::move(kept[value_id].folded));
    }
  };
  auto file_keys = [&](KeyFiling filing) {
    for (std::size_t chunk = 0; chunk < feed.size() && !stop_now(); ++chunk) {
      const ChunkKeys* keys = feed.read(chunk);
      if (keys == nullptr) return;
      const std::size_t first = chunk * CHUNK_VALUES;
      for (std::size_t at = 0; at < keys->trigram_ends.size(); ++at) {
        const auto value_id = static_cast<std::uint32_t>(first + at);
        auto into = [&](TermIdMap& map, const TextLists& codes) {
          codes.for_each(at, [&](std::string_view code) { append_term_id(map, code, value_id); });
        };
        switch (filing) {
          case KeyFiling::Trigram: {
            const std::uint32_t begin = at == 0 ? 0 : keys->trigram_ends[at - 1];
            file_trigram_keys(index.trigram, std::span<const ByteTrigram>(keys->trigrams)
                                                 .subspan(begin, keys->trigram_ends[at] - begin));
            break;
          }
          case KeyFiling::MetaphonePrimary:
            into(index.phonetic.metaphone_primary, keys->metaphone_primary);
            break;
          case KeyFiling::MetaphoneAlternate:
            into(index.phonetic.metaphone_alternate, keys->metaphone_alternate);
            break;
          case KeyFiling::Soundex:
            into(index.phonetic.soundex, keys->soundex);
            break;
          case KeyFiling::Initialism:
            into(index.initialism.variants, keys->initialisms);
            break;
          case KeyFiling::Aliases:
            keys->folded_aliases.for_each(at, [&](std::string_view alias) {
              insert_folded_alias(index.aliases, value_id, std::string(alias));
            });
            break;
        }
      }
      feed.done_with(chunk);
    }
  };
  ValueTraits traits;
  auto derive_traits = [&] {
    std::vector<std::string_view> texts;
    texts.reserve(kept.size());
    for (const KeptEntry& entry : kept) texts.push_back(entry.text);
    traits = ValueTraits(texts);
  };
  auto run = [&](std::size_t task) {
    if (task >= FIRST_HELPER_TASK) {
      for (std::size_t chunk = 0; chunk < feed.size() && !stop_now(); ++chunk) {
        feed.compute_if_unclaimed(chunk);
      }
    } else if (task >= FIRST_FILING_TASK) {
      file_keys(static_cast<KeyFiling>(task - FIRST_FILING_TASK));
    } else {
      switch (static_cast<BuildTask>(task)) {
        case BuildTask::BkTree:
          insert_bk_tree();
          break;
        case BuildTask::Values:
          fill_values();
          break;
        case BuildTask::Traits:
          derive_traits();
          break;
      }
    }
  };
  pool.for_each_range(FIRST_HELPER_TASK + pool.size(), 1, [&](std::size_t begin, std::size_t end) {
    for (std::size_t task = begin; task < end; ++task) run(task);
  });
  if (stopped) return std::unexpected(CoreError::stopped());
  entries = std::vector<PipelineEntry>();  // `= {}` would keep the room
  kept = std::vector<KeptEntry>();
  folds = std::vector<TextLists>();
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
