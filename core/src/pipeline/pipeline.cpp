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
  std::string folded;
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
    const std::vector<ByteTrigram> trigrams = byte_trigrams(entry.folded);
    keys.trigrams.insert(keys.trigrams.end(), trigrams.begin(), trigrams.end());
    keys.trigram_ends.push_back(static_cast<std::uint32_t>(keys.trigrams.size()));
    for_each_phonetic_code(entry.folded, [&](PhoneticMap map, std::string_view code) {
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
    for (const std::string& variant : initialism_variants(entry.folded)) {
      keys.initialisms.add(variant);
    }
    keys.initialisms.end_value();
    for (const std::string& alias : entry.aliases) keys.folded_aliases.add(fold(alias));
    keys.folded_aliases.end_value();
  }
  return keys;
}

// The structures filed from the chunk keys, each by one thread in value order, side by side.
enum class FilingTask : std::uint8_t {
  BkTree,
  Trigram,
  MetaphonePrimary,
  MetaphoneAlternate,
  Soundex,
  Initialism,
  Aliases,
};
constexpr std::size_t FILING_TASKS = 7;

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

  std::vector<KeptEntry> kept;
  kept.reserve(entries.size());
  // Sized once for the whole input: growing by doubling would leave up to twice the room behind.
  pipeline.values.reserve(entries.size());
  for (std::size_t position = 0; position < entries.size(); ++position) {
    if (stop_due(position, stop)) return std::unexpected(CoreError::stopped());
    PipelineEntry& entry = entries[position];
    std::string folded;
    folds[position / CHUNK_VALUES].for_each(position % CHUNK_VALUES,
                                            [&](std::string_view text) { folded = text; });
    if (folded.empty()) continue;
    auto listed = pipeline.values.find(folded);
    if (listed == pipeline.values.end()) {
      listed = pipeline.values.emplace(folded, std::vector<std::string>{}).first;
    }
    listed->second.push_back(std::move(entry.value));
    kept.push_back(KeptEntry{std::move(folded), std::move(entry.aliases)});
  }
  entries = std::vector<PipelineEntry>();  // `= {}` would keep the room
  folds = std::vector<TextLists>();

  // Each value's keys, computed on the pool a chunk at a time.
  std::vector<ChunkKeys> keys(chunk_count(kept.size()));
  pool.for_each_range(keys.size(), 1, [&](std::size_t begin, std::size_t end) {
    for (std::size_t chunk = begin; chunk < end && !stop_now(); ++chunk) {
      const std::size_t first = chunk * CHUNK_VALUES;
      const std::size_t last = std::min(first + CHUNK_VALUES, kept.size());
      keys[chunk] = keys_of(std::span<const KeptEntry>(kept).subspan(first, last - first));
    }
  });
  if (stopped) return std::unexpected(CoreError::stopped());

  // Each structure is filed by one thread in value order, so it gets the same lists in the same
  // order as one thread filing them all; the BK-tree, whose inserts walk the tree built so far,
  // sets the pace.
  CompositeIndex& index = pipeline.index;
  index.trigram = new_trigram_index();
  index.phonetic = new_phonetic_index();
  index.initialism = new_initialism_index();
  index.aliases = new_alias_index();
  index.mode = CandidateSourceMode::Union;
  index.bk_tree.nodes.reserve(kept.size());
  index.bk_tree.terms.reserve(kept.size());
  index.trigram.counts.reserve(kept.size());
  auto file = [&](FilingTask task) {
    for (std::size_t chunk = 0; chunk < keys.size() && !stop_now(); ++chunk) {
      const ChunkKeys& chunk_keys = keys[chunk];
      const std::size_t first = chunk * CHUNK_VALUES;
      const std::size_t count = chunk_keys.trigram_ends.size();
      for (std::size_t at = 0; at < count; ++at) {
        const auto value_id = static_cast<std::uint32_t>(first + at);
        auto into = [&](TermIdMap& map, const TextLists& codes) {
          codes.for_each(at, [&](std::string_view code) { append_term_id(map, code, value_id); });
        };
        switch (task) {
          case FilingTask::BkTree:
            bk_tree_insert(index.bk_tree, std::move(kept[value_id].folded));
            break;
          case FilingTask::Trigram: {
            const std::uint32_t begin = at == 0 ? 0 : chunk_keys.trigram_ends[at - 1];
            file_trigram_keys(index.trigram,
                              std::span<const ByteTrigram>(chunk_keys.trigrams)
                                  .subspan(begin, chunk_keys.trigram_ends[at] - begin));
            break;
          }
          case FilingTask::MetaphonePrimary:
            into(index.phonetic.metaphone_primary, chunk_keys.metaphone_primary);
            break;
          case FilingTask::MetaphoneAlternate:
            into(index.phonetic.metaphone_alternate, chunk_keys.metaphone_alternate);
            break;
          case FilingTask::Soundex:
            into(index.phonetic.soundex, chunk_keys.soundex);
            break;
          case FilingTask::Initialism:
            into(index.initialism.variants, chunk_keys.initialisms);
            break;
          case FilingTask::Aliases:
            chunk_keys.folded_aliases.for_each(at, [&](std::string_view alias) {
              insert_folded_alias(index.aliases, value_id, std::string(alias));
            });
            break;
        }
      }
    }
  };
  pool.for_each_range(FILING_TASKS, 1, [&](std::size_t begin, std::size_t end) {
    for (std::size_t task = begin; task < end; ++task) file(static_cast<FilingTask>(task));
  });
  if (stopped) return std::unexpected(CoreError::stopped());
  // The trigram, phonetic and initialism indexes number the same texts: they take the tree's
  // list when it is complete, rather than copies of their own.
  index.trigram.terms = index.bk_tree.terms;
  index.phonetic.terms = index.bk_tree.terms;
  index.initialism.terms = index.bk_tree.terms;
  keys = std::vector<ChunkKeys>();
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
