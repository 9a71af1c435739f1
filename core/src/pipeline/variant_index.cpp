#include "pipeline/variant_index.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>

#include "korrimel/core/hash.h"
#include "korrimel/core/normalize/code_key.h"
#include "korrimel/core/normalize/embedded_alias.h"
#include "korrimel/core/normalize/qualifier.h"
#include "korrimel/core/parallel/worker_pool.h"
#include "korrimel/core/scoring/code_tokens.h"
#include "korrimel/core/unicode.h"
#include "normalize/legal_form.h"
#include "normalize/prepared_name.h"
#include "normalize/punctuation_variants.h"
#include "normalize/transliteration.h"
#include "pipeline/free_heap.h"

namespace korrimel::core {

namespace {

template <typename Index>
auto maps_of(Index& index) {
  return std::array{
      &index.code_token_map,      &index.token_key_map,         &index.apostrophe_map,
      &index.punctuation_map,     &index.ampersand_map,         &index.legal_form_map,
      &index.parenthetical_map,   &index.alias_marker_map,      &index.transliteration_map,
      &index.qualifier_map,       &index.alphanumeric_code_map, &index.code_key_map,
      &index.canonical_digits_map};
}

enum MapSlot : std::uint8_t {
  CODE_TOKEN,
  TOKEN_KEY,
  APOSTROPHE,
  PUNCTUATION,
  AMPERSAND,
  LEGAL_FORM,
  PARENTHETICAL,
  ALIAS_MARKER,
  TRANSLITERATION,
  QUALIFIER,
  ALPHANUMERIC_CODE,
  CODE_KEY,
  CANONICAL_DIGITS,
};

// A value or an alias to file: the folded value it answers with, and the alias when it is one.
// Its texts get fixed numbers in the shared text list (see `text_ids`).
struct Source {
  std::string_view folded;
  CanonicalTexts canonicals;  // a value's canonical texts; none for an alias
  const std::string* alias;   // null for a value
};

// Every value of the folded-value map, then every alias whose value is listed there.
std::vector<Source> variant_sources(const CompositeIndex& composite, const ValuesMap& values) {
  std::vector<Source> sources;
  sources.reserve(values.size() + composite.aliases.terms.size());
  if (values.empty()) return sources;
  for (const ValuesMap::Entry entry : values) {
    sources.push_back(Source{entry.folded, entry.canonicals, nullptr});
  }
  // Each alias's value is found on the pool (a lookup each), then listed in alias order.
  const AliasIndex& aliases = composite.aliases;
  const TermTexts& terms = composite.bk_tree.terms;
  const std::size_t alias_count = std::min(aliases.terms.size(), aliases.value_ids.size());
  std::vector<std::optional<std::string_view>> found(alias_count);
  WorkerPool::process().for_each_range(alias_count, 4096, [&](std::size_t begin, std::size_t end) {
    for (std::size_t i = begin; i < end; ++i) {
      const std::uint32_t value_id = aliases.value_ids[i];
      if (value_id >= terms.size()) continue;
      const std::size_t number = values.number_of(terms[value_id]);
      if (number != values.size()) found[i] = values.entry(number).folded;
    }
  });
  for (std::size_t i = 0; i < alias_count; ++i) {
    if (found[i]) sources.push_back(Source{*found[i], {}, &aliases.terms[i]});
  }
  return sources;
}

// The text list numbers value source i's folded text i; an alias source (the k-th after the
// `value_count` values) has its alias text and a copy of its folded value next to each other.
struct TextIds {
  std::uint32_t value;
  std::uint32_t alias;  // NO_ALIAS for a value source
};

TextIds text_ids(std::size_t source, std::size_t value_count) {
  if (source < value_count) return {std::uint32_t(source), StoredCandidate::NO_ALIAS};
  const std::size_t first = value_count + 2 * (source - value_count);
  return {std::uint32_t(first + 1), std::uint32_t(first)};
}

SourceTexts source_texts(const std::vector<Source>& sources, std::size_t value_count) {
  SourceTexts texts;
  std::size_t bytes = 0;
  for (const Source& source : sources) {
    bytes += source.folded.size() + (source.alias != nullptr ? source.alias->size() : 0);
  }
  texts.reserve(value_count + 2 * (sources.size() - value_count), bytes);
  for (const Source& source : sources) {
    if (source.alias != nullptr) texts.add(*source.alias);
    texts.add(source.folded);
  }
  return texts;
}

// The bytes of a chunk's derived keys, copied into large blocks: one allocation per block rather
// than per key, and a stored key never moves.
class KeyArena {
 public:
  std::string_view store(std::string_view key) {
    if (key.size() > room_) {
      const std::size_t size = std::max(BLOCK_BYTES, key.size());
      blocks_.push_back(std::make_unique_for_overwrite<char[]>(size));
      next_ = blocks_.back().get();
      room_ = size;
    }
    if (!key.empty()) std::memcpy(next_, key.data(), key.size());
    const std::string_view stored(next_, key.size());
    next_ += key.size();
    room_ -= key.size();
    return stored;
  }

 private:
  static constexpr std::size_t BLOCK_BYTES = std::size_t(64) << 10;
  std::vector<std::unique_ptr<char[]>> blocks_;
  char* next_ = nullptr;
  std::size_t room_ = 0;
};

// The filings of a chunk of sources, per map and hash run; their keys live in `keys`.
struct ChunkFilings {
  KeyArena keys;
  std::vector<std::vector<KeyedCandidate>> runs;  // [map * run count + run]
};

class FilingCollector {
 public:
  FilingCollector(ChunkFilings& out, std::size_t run_count)
      : out_(out), run_count_(run_count), run_shift_(64 - std::countr_zero(run_count)) {
    out_.runs.assign(VariantIndex::MAP_COUNT * run_count, {});
  }

  void collect(const Source& source, TextIds ids) {
    if (source.alias == nullptr) {
      add_text_keys(source.folded, StoredCandidate{ids.value, StoredCandidate::NO_ALIAS});
      for (const std::string_view canonical : source.canonicals) {
        add_value_variants(ids.value, canonical);
      }
    } else {
      add_text_keys(*source.alias, StoredCandidate{ids.value, ids.alias});
    }
  }

 private:
  void add(MapSlot map, std::string_view key, StoredCandidate candidate) {
    const std::string_view kept = out_.keys.store(key);
    const std::uint64_t hash = hash_bytes(kept);
    // One run holds the whole hash range: a shift by 64 is not defined.
    const std::size_t run = run_count_ == 1 ? 0 : std::size_t(hash >> run_shift_);
    out_.runs[map * run_count_ + run].push_back(KeyedCandidate{hash, kept, candidate});
  }

  // The text's ASCII digits settle most keys at once: a sorted-token key has none, a code-like
  // token has two or more, an alphanumeric code key three or more, a code key a run of four.
  void add_text_keys(std::string_view text, StoredCandidate candidate) {
    const auto digits = std::size_t(std::count_if(text.begin(), text.end(), is_ascii_digit));
    if (digits == 0) {
      if (auto key = value_tokens(text)) add(TOKEN_KEY, *key, candidate);
    }
    if (digits >= 2) {
      for (const std::string& token : code_like_tokens(text)) {
        add(CODE_TOKEN, token, candidate);
        if (auto canonical = canonical_digits(token)) add(CANONICAL_DIGITS, *canonical, candidate);
      }
    }
    if (digits >= 3) {
      if (auto key = alphanumeric_code_key(text)) add(ALPHANUMERIC_CODE, *key, candidate);
    }
    if (auto key = canonicalize_qualifier_numbers(text)) add(QUALIFIER, *key, candidate);
    if (digits >= 4) {
      if (auto key = code_key(text)) add(CODE_KEY, *key, candidate);
    }
  }

  // A name variant's candidate is filed under the variant itself. The name's fold and rewrites
  // are made once for all the generators that start from them.
  void add_value_variants(std::uint32_t value, std::string_view canonical) {
    const StoredCandidate candidate{value, StoredCandidate::KEY_ALIAS};
    const PreparedName name = prepare_name(canonical);
    if (name.joined_apostrophe) add(APOSTROPHE, *name.joined_apostrophe, candidate);
    if (name.joined_punctuation) add(PUNCTUATION, *name.joined_punctuation, candidate);
    if (name.ampersand) add(AMPERSAND, *name.ampersand, candidate);
    for (const std::string& v : legal_form_variants(name)) add(LEGAL_FORM, v, candidate);
    for (const std::string& v : parenthetical_variants(canonical)) {
      add(PARENTHETICAL, v, candidate);
    }
    for (const std::string& v : alias_marker_variants(name)) add(ALIAS_MARKER, v, candidate);
    for (const std::string& v : transliteration_variants(canonical)) {
      add(TRANSLITERATION, v, candidate);
    }
  }

  ChunkFilings& out_;
  std::size_t run_count_;
  int run_shift_;
};

}  // namespace

std::array<const VariantMap*, VariantIndex::MAP_COUNT> variant_maps(const VariantIndex& index) {
  return maps_of(index);
}

std::array<VariantMap*, VariantIndex::MAP_COUNT> variant_maps(VariantIndex& index) {
  return maps_of(index);
}

bool operator==(const VariantIndex& a, const VariantIndex& b) {
  const auto maps_a = variant_maps(a);
  const auto maps_b = variant_maps(b);
  for (std::size_t i = 0; i < maps_a.size(); ++i) {
    if (!(*maps_a[i] == *maps_b[i])) return false;
  }
  return true;
}

VariantIndex build_variant_index(const CompositeIndex& composite, const ValuesMap& values,
                                 VariantBuildShape shape) {
  const std::vector<Source> sources = variant_sources(composite, values);
  const std::size_t value_count = values.size();
  const std::size_t chunk = std::max<std::size_t>(1, shape.sources_per_chunk);
  const std::size_t chunk_count = (sources.size() + chunk - 1) / chunk;
  const std::size_t run_count = std::bit_ceil(std::clamp<std::size_t>(shape.hash_runs, 1, 256));
  constexpr std::size_t MAPS = VariantIndex::MAP_COUNT;

  // Deriving the keys is most of the work and independent per source: chunks of sources run on
  // the pool, next to the one task that lays out the text list. Each chunk files its keys by map
  // and by hash range, so that each (map, range) run is then sorted as a task of its own; a map
  // is its runs laid out in range order.
  auto texts = std::make_shared<SourceTexts>();
  std::vector<ChunkFilings> chunks(chunk_count);
  WorkerPool::process().for_each_range(chunk_count + 1, 1, [&](std::size_t begin, std::size_t end) {
    for (std::size_t task = begin; task < end; ++task) {
      if (task == chunk_count) {
        *texts = source_texts(sources, value_count);
        continue;
      }
      FilingCollector collector(chunks[task], run_count);
      const std::size_t last = std::min(sources.size(), (task + 1) * chunk);
      for (std::size_t at = task * chunk; at < last; ++at) {
        collector.collect(sources[at], text_ids(at, value_count));
      }
    }
  });

  std::vector<std::vector<KeyedCandidate>> runs(MAPS * run_count);
  WorkerPool::process().for_each_range(runs.size(), 1, [&](std::size_t begin, std::size_t end) {
    for (std::size_t r = begin; r < end; ++r) {
      std::size_t size = 0;
      for (const ChunkFilings& c : chunks) size += c.runs[r].size();
      runs[r].reserve(size);
      for (ChunkFilings& c : chunks) {
        runs[r].insert(runs[r].end(), c.runs[r].begin(), c.runs[r].end());
        std::vector<KeyedCandidate>().swap(c.runs[r]);
      }
      VariantMap::sort_filings(runs[r], *texts);
    }
  });

  VariantIndex index;
  index.texts = texts;
  const std::array<VariantMap*, MAPS> maps = variant_maps(index);
  WorkerPool::process().for_each_range(MAPS, 1, [&](std::size_t begin, std::size_t end) {
    for (std::size_t m = begin; m < end; ++m) {
      std::vector<std::span<const KeyedCandidate>> parts(runs.begin() + m * run_count,
                                                         runs.begin() + (m + 1) * run_count);
      *maps[m] = VariantMap::from_sorted_runs(parts, texts, hash_bytes);
    }
  });
  // The maps hold copies of their keys: the derived keys go, freed on the pool too.
  WorkerPool::process().for_each_range(chunks.size() + runs.size(), 1,
                                       [&](std::size_t begin, std::size_t end) {
                                         for (std::size_t task = begin; task < end; ++task) {
                                           if (task < chunks.size()) {
                                             chunks[task] = {};
                                           } else {
                                             runs[task - chunks.size()] = {};
                                           }
                                         }
                                       });
  return index;
}

const VariantIndex& ensure_variant_index(const MappingPipeline& pipeline) {
  return pipeline.variant_index.get_or_init([&pipeline] {
    auto index =
        std::make_unique<VariantIndex>(build_variant_index(pipeline.index, pipeline.values));
    // The derived keys and runs were several times the index, freed on the pool's threads: a
    // large build hands that room back, or the process keeps holding it.
    if (index->texts->size() >= RELEASE_AFTER_VALUES) release_free_heap();
    return index;
  });
}

void sort_unique_candidates(std::vector<Candidate>& candidates) {
  std::stable_sort(candidates.begin(), candidates.end());
  candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
}

std::vector<Candidate> sorted_variant_candidates(const VariantMap& map, std::string_view key) {
  return map.find(key).candidates();
}

}  // namespace korrimel::core
