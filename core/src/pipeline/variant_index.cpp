#include "pipeline/variant_index.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <vector>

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
#include "storage/free_heap.h"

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
// The shared text list numbers value source i's folded text i, and alias source i's alias text i
// (the aliases follow the values); a candidate names its folded value by the value's number.
struct Source {
  std::string_view folded;
  CanonicalTexts canonicals;              // a value's canonical texts; none for an alias
  std::optional<std::string_view> alias;  // none for a value
  StoredCandidate own;                    // the candidate filed under the source's own keys
};

// Every value of the folded-value map (source i is entry i), then every alias; an alias whose
// value is not listed there files nothing. Nothing at all when no value is listed.
class Sources {
 public:
  Sources(const CompositeIndex& composite, const ValuesMap& values)
      : values_(values),
        aliases_(composite.aliases),
        terms_(composite.bk_tree.terms),
        alias_count_(values.empty() ? 0
                                    : std::min(aliases_.terms.size(), aliases_.value_ids.size())) {}

  std::size_t size() const { return values_.size() + alias_count_; }
  std::size_t value_count() const { return values_.size(); }
  // The text source `at` has in the shared list: a value's folded text, an alias's own text.
  std::string_view text(std::size_t at) const {
    return at < values_.size() ? values_.entry(at).folded : aliases_.terms[at - values_.size()];
  }

  // Source `at`; none for an alias whose value is not listed. An alias's value is found by a
  // lookup, on the thread that files the alias.
  std::optional<Source> operator[](std::size_t at) const {
    if (at < values_.size()) {
      const ValuesMap::Entry entry = values_.entry(at);
      return Source{entry.folded, entry.canonicals, std::nullopt,
                    StoredCandidate{std::uint32_t(at), StoredCandidate::NO_ALIAS}};
    }
    const std::size_t alias = at - values_.size();
    const std::uint32_t value_id = aliases_.value_ids[alias];
    if (value_id >= terms_.size()) return std::nullopt;
    const std::size_t number = values_.number_of(terms_[value_id]);
    if (number == values_.size()) return std::nullopt;
    return Source{values_.entry(number).folded,
                  {},
                  aliases_.terms[alias],
                  StoredCandidate{std::uint32_t(number), std::uint32_t(at)}};
  }

 private:
  const ValuesMap& values_;
  const AliasIndex& aliases_;
  const TermTexts& terms_;
  std::size_t alias_count_;
};

// The bytes of a chunk's derived keys, copied into large blocks: one allocation per block rather
// than per key, and a stored key never moves.
class KeyArena {
 public:
  std::string_view store(std::string_view key) {
    if (key.size() > room_) add_block(key.size());
    if (!key.empty()) std::memcpy(next_, key.data(), key.size());
    const std::string_view stored(next_, key.size());
    next_ += key.size();
    room_ -= key.size();
    return stored;
  }

  // The first block, taken before any key comes.
  void reserve() {
    if (blocks_.empty()) add_block(0);
  }

 private:
  static constexpr std::size_t BLOCK_BYTES = std::size_t(64) << 10;

  void add_block(std::size_t at_least) {
    const std::size_t size = std::max(BLOCK_BYTES, at_least);
    blocks_.push_back(std::make_unique_for_overwrite<char[]>(size));
    next_ = blocks_.back().get();
    room_ = size;
  }

  std::vector<std::unique_ptr<char[]>> blocks_;
  char* next_ = nullptr;
  std::size_t room_ = 0;
};

// The filings of a chunk of sources in the order they were derived, each with its map; their
// keys live in `keys`. `counts` has the filings per bucket (map * run count + run). The texts of
// the chunk's sources, back to back, wait in `texts` for their place in the shared list.
struct ChunkFilings {
  KeyArena keys;
  std::vector<KeyedCandidate> filings;
  std::vector<std::uint8_t> maps;
  std::vector<std::uint32_t> counts;
  std::string texts;
  std::vector<std::uint32_t> text_ends;  // per source, where its text ends in `texts`

  // Room for about what `sources` sources of company names file, taken on the calling thread
  // before the chunk is filled on the pool: its heap is the one the release after a large build
  // hands back whole, where a worker's heap would keep the room it grew by.
  void reserve(std::size_t sources, std::size_t buckets) {
    keys.reserve();
    filings.reserve(3 * sources);
    maps.reserve(3 * sources);
    counts.assign(buckets, 0);
    texts.reserve(32 * sources);
    text_ends.reserve(sources);
  }
};

// A filing's bucket: its map, and the run of its hash range (the hash's top bits).
class Buckets {
 public:
  explicit Buckets(std::size_t run_count)
      : run_count_(run_count), run_shift_(64 - std::countr_zero(run_count)) {}
  std::size_t run_count() const { return run_count_; }
  std::size_t count() const { return VariantIndex::MAP_COUNT * run_count_; }
  std::size_t of(std::size_t map, std::uint64_t hash) const {
    // One run holds the whole hash range: a shift by 64 is not defined.
    return map * run_count_ + (run_count_ == 1 ? 0 : std::size_t(hash >> run_shift_));
  }

 private:
  std::size_t run_count_;
  int run_shift_;
};

class FilingCollector {
 public:
  // `out` has room for its sources' filings and a count per bucket.
  FilingCollector(ChunkFilings& out, Buckets buckets) : out_(out), buckets_(buckets) {}

  void collect(const Source& source) {
    if (!source.alias) {
      add_text_keys(source.folded, source.own);
      for (const std::string_view canonical : source.canonicals) {
        add_value_variants(source.own.value, canonical);
      }
    } else {
      add_text_keys(*source.alias, source.own);
    }
  }

 private:
  void add(MapSlot map, std::string_view key, StoredCandidate candidate) {
    const std::string_view kept = out_.keys.store(key);
    const std::uint64_t hash = hash_bytes(kept);
    out_.filings.push_back(KeyedCandidate{hash, kept, candidate});
    out_.maps.push_back(map);
    ++out_.counts[buckets_.of(map, hash)];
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
  Buckets buckets_;
};

// Every chunk's filings placed by bucket in one array, each bucket's filings together and in
// chunk order. Filled in parallel, a chunk per task, straight into place: the storage is left
// unwritten until then.
class BucketedFilings {
 public:
  BucketedFilings(const std::vector<ChunkFilings>& chunks, const Buckets& buckets)
      : buckets_(buckets),
        starts_(buckets.count() + 1, 0),
        chunk_starts_(chunks.size(), std::vector<std::size_t>(buckets.count())) {
    std::size_t at = 0;
    for (std::size_t b = 0; b < buckets.count(); ++b) {
      starts_[b] = at;
      for (std::size_t c = 0; c < chunks.size(); ++c) {
        chunk_starts_[c][b] = at;
        at += chunks[c].counts[b];
      }
    }
    starts_.back() = at;
    filings_ = std::allocator<KeyedCandidate>().allocate(size());
  }
  ~BucketedFilings() { std::allocator<KeyedCandidate>().deallocate(filings_, size()); }
  BucketedFilings(const BucketedFilings&) = delete;
  BucketedFilings& operator=(const BucketedFilings&) = delete;

  std::size_t size() const { return starts_.back(); }

  // Places chunk `c`'s filings; each chunk writes its own slots.
  void place(std::size_t c, const ChunkFilings& chunk) {
    std::vector<std::size_t>& next = chunk_starts_[c];
    for (std::size_t i = 0; i < chunk.filings.size(); ++i) {
      const KeyedCandidate& filing = chunk.filings[i];
      std::construct_at(filings_ + next[buckets_.of(chunk.maps[i], filing.hash)]++, filing);
    }
    std::vector<std::size_t>().swap(next);
  }

  std::span<KeyedCandidate> bucket(std::size_t b) {
    return std::span(filings_ + starts_[b], starts_[b + 1] - starts_[b]);
  }

 private:
  Buckets buckets_;
  std::vector<std::size_t> starts_;                     // per bucket, and the end
  std::vector<std::vector<std::size_t>> chunk_starts_;  // per chunk, its next slot per bucket
  KeyedCandidate* filings_;
};

// Where chunk `c` of the sources ends, the chunks being `chunk` sources long.
std::size_t chunk_end(std::size_t c, std::size_t chunk, std::size_t sources) {
  return std::min(sources, c * chunk + chunk);
}

// Derives every source's keys, a chunk of sources per task. Each chunk also copies its sources'
// texts, which it reads anyway (a loaded values map lists them in text order, so they lie
// scattered), and counts its filings by bucket.
std::vector<ChunkFilings> derive_filings(WorkerPool& pool, const Sources& sources,
                                         std::size_t chunk, const Buckets& buckets) {
  std::vector<ChunkFilings> chunks((sources.size() + chunk - 1) / chunk);
  for (std::size_t c = 0; c < chunks.size(); ++c) {
    chunks[c].reserve(chunk_end(c, chunk, sources.size()) - c * chunk, buckets.count());
  }
  pool.for_each_range(chunks.size(), 1, [&](std::size_t begin, std::size_t end) {
    for (std::size_t c = begin; c < end; ++c) {
      ChunkFilings& out = chunks[c];
      FilingCollector collector(out, buckets);
      const std::size_t last = chunk_end(c, chunk, sources.size());
      for (std::size_t at = c * chunk; at < last; ++at) {
        out.texts += sources.text(at);
        out.text_ends.push_back(std::uint32_t(out.texts.size()));
        if (const std::optional<Source> source = sources[at]) collector.collect(*source);
      }
    }
  });
  return chunks;
}

// Sizes the shared text list for every chunk's texts, and returns where each chunk's texts start
// in it, then where they end.
std::vector<std::size_t> size_texts(const std::vector<ChunkFilings>& chunks, std::size_t sources,
                                    SourceTexts& texts) {
  std::vector<std::size_t> text_starts(chunks.size() + 1, 0);
  for (std::size_t c = 0; c < chunks.size(); ++c) {
    text_starts[c + 1] = text_starts[c] + chunks[c].texts.size();
  }
  texts.resize(sources, text_starts.back());
  return text_starts;
}

// Every chunk's texts into the shared list and its filings into their buckets, a chunk per task,
// each chunk's copies freed as soon as they are placed.
void place_chunks(WorkerPool& pool, std::vector<ChunkFilings>& chunks, std::size_t chunk,
                  const std::vector<std::size_t>& text_starts, SourceTexts& texts,
                  BucketedFilings& filings) {
  pool.for_each_range(chunks.size(), 1, [&](std::size_t begin, std::size_t end) {
    for (std::size_t c = begin; c < end; ++c) {
      texts.place(c * chunk, text_starts[c], chunks[c].texts, chunks[c].text_ends);
      filings.place(c, chunks[c]);
      std::string().swap(chunks[c].texts);
      std::vector<std::uint32_t>().swap(chunks[c].text_ends);
      std::vector<KeyedCandidate>().swap(chunks[c].filings);
      std::vector<std::uint8_t>().swap(chunks[c].maps);
    }
  });
}

// Sorts each bucket, a task per bucket, and returns the room each one takes in its map.
std::vector<RunShape> sort_buckets(WorkerPool& pool, BucketedFilings& filings,
                                   const SourceTexts& texts, const Buckets& buckets) {
  std::vector<RunShape> shapes(buckets.count());
  pool.for_each_range(buckets.count(), 1, [&](std::size_t begin, std::size_t end) {
    for (std::size_t b = begin; b < end; ++b) {
      VariantMap::sort_filings(filings.bucket(b), texts);
      shapes[b] = VariantMap::measure_run(filings.bucket(b), texts);
    }
  });
  return shapes;
}

// Gives each map room for its buckets, then writes them side by side in range order, a task per
// bucket, and fills each map's directory.
void write_maps(WorkerPool& pool, VariantIndex& index, BucketedFilings& filings,
                const std::vector<RunShape>& shapes, const Buckets& buckets) {
  const std::size_t run_count = buckets.run_count();
  const std::array<VariantMap*, VariantIndex::MAP_COUNT> maps = variant_maps(index);
  std::vector<RunShape> starts(buckets.count());
  for (std::size_t m = 0; m < maps.size(); ++m) {
    RunShape at;
    for (std::size_t r = 0; r < run_count; ++r) {
      starts[m * run_count + r] = at;
      at += shapes[m * run_count + r];
    }
    *maps[m] = VariantMap::with_room(at, index.texts, hash_bytes);
  }
  pool.for_each_range(buckets.count(), 1, [&](std::size_t begin, std::size_t end) {
    for (std::size_t b = begin; b < end; ++b)
      maps[b / run_count]->write_run(filings.bucket(b), starts[b]);
  });
  pool.for_each_range(buckets.count(), 1, [&](std::size_t begin, std::size_t end) {
    for (std::size_t b = begin; b < end; ++b) {
      VariantMap& map = *maps[b / run_count];
      const std::size_t parts = std::min(run_count, map.directory_cells());
      if (b % run_count < parts) map.fill_directory(b % run_count, parts);
    }
  });
}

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
  WorkerPool& pool = WorkerPool::process();
  const Sources sources(composite, values);
  const std::size_t chunk = std::max<std::size_t>(1, shape.sources_per_chunk);
  const Buckets buckets(std::bit_ceil(std::clamp<std::size_t>(shape.hash_runs, 1, 256)));
  // Deriving the keys is most of the work and independent per source: chunks of sources run on
  // the pool. Then every text and every filing goes straight to its place, and each bucket (a
  // map and a hash range) is sorted and written into its map as a task of its own.
  std::vector<ChunkFilings> chunks = derive_filings(pool, sources, chunk, buckets);
  auto texts = std::make_shared<SourceTexts>();
  const std::vector<std::size_t> text_starts = size_texts(chunks, sources.size(), *texts);
  BucketedFilings filings(chunks, buckets);
  place_chunks(pool, chunks, chunk, text_starts, *texts, filings);
  const std::vector<RunShape> shapes = sort_buckets(pool, filings, *texts, buckets);
  VariantIndex index;
  index.texts = texts;
  write_maps(pool, index, filings, shapes, buckets);
  // The maps hold copies of their keys: the derived keys go, freed on the pool too.
  pool.for_each_range(chunks.size(), 1, [&](std::size_t begin, std::size_t end) {
    for (std::size_t c = begin; c < end; ++c) chunks[c] = {};
  });
  return index;
}

const VariantIndex& ensure_variant_index(const PipelineState& pipeline) {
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
