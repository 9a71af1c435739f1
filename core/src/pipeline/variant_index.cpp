#include "pipeline/variant_index.h"

#include <algorithm>
#include <memory>
#include <unordered_map>

#include "korrimel/core/normalize/code_key.h"
#include "korrimel/core/normalize/embedded_alias.h"
#include "korrimel/core/normalize/qualifier.h"
#include "korrimel/core/parallel/worker_pool.h"
#include "korrimel/core/scoring/code_tokens.h"
#include "normalize/legal_form.h"
#include "normalize/punctuation_variants.h"
#include "normalize/transliteration.h"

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

// Lists up to this length are searched for duplicates by a scan; longer ones (a key shared by
// many values: a year, a common word pair) get a membership set, so the build stays linear.
constexpr std::size_t SCAN_LIMIT = 16;

std::uint64_t candidate_hash(std::string_view value, const std::string* alias) {
  std::uint64_t h = hash_bytes(value);
  if (alias != nullptr) h = hash_u64(h ^ (hash_bytes(*alias) + 0x9e3779b97f4a7c15ULL));
  return h;
}

std::uint64_t candidate_hash(const Candidate& c) {
  return candidate_hash(c.value, c.alias ? &*c.alias : nullptr);
}

// One key a source text files a candidate under, found by the first pass of the build. The
// candidate is (value, alias) for the text's own keys, and (value, text) for a name variant, whose
// key is the variant itself.
struct Filing {
  enum class Kind : std::uint8_t { OwnKey, AliasKey, Variant };
  std::string text;          // the key
  const std::string* value;  // the folded value, a key of the pipeline's `values`
  const std::string* alias;  // AliasKey: the alias text
  std::uint64_t hash;        // candidate_hash of the candidate
  Kind kind;

  Candidate candidate() const {
    switch (kind) {
      case Kind::OwnKey:
        return Candidate{*value, std::nullopt};
      case Kind::AliasKey:
        return Candidate{*value, *alias};
      case Kind::Variant:
        break;
    }
    return Candidate{*value, text};
  }
};

// The filings of a run of sources, one list per map, each in source order.
using Filings = std::array<std::vector<Filing>, VariantIndex::MAP_COUNT>;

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
struct Source {
  const std::string* folded;
  const std::vector<std::string>* canonicals;  // a value's canonical texts; null for an alias
  const std::string* alias;                    // null for a value
};

class FilingCollector {
 public:
  explicit FilingCollector(Filings& out) : out_(out) {}

  void collect(const Source& source) {
    if (source.alias == nullptr) {
      add_text_keys(*source.folded, source, candidate_hash(*source.folded, nullptr));
      for (const std::string& canonical : *source.canonicals) {
        add_value_variants(*source.folded, canonical);
      }
    } else {
      add_text_keys(*source.alias, source, candidate_hash(*source.folded, source.alias));
    }
  }

 private:
  // A key the map takes is kept for good: it gets exact room here, on the pool, like a variant.
  void add_key(MapSlot map, std::string key, const Source& source, std::uint64_t hash) {
    if (key.capacity() > key.size()) key.shrink_to_fit();
    const Filing::Kind kind =
        source.alias == nullptr ? Filing::Kind::OwnKey : Filing::Kind::AliasKey;
    out_[map].push_back(Filing{std::move(key), source.folded, source.alias, hash, kind});
  }

  void add_text_keys(std::string_view text, const Source& source, std::uint64_t hash) {
    if (auto key = value_tokens(text)) add_key(TOKEN_KEY, std::move(*key), source, hash);
    for (const std::string& token : code_like_tokens(text)) {
      add_key(CODE_TOKEN, token, source, hash);
      if (auto digits = canonical_digits(token)) {
        add_key(CANONICAL_DIGITS, std::move(*digits), source, hash);
      }
    }
    if (auto key = alphanumeric_code_key(text)) {
      add_key(ALPHANUMERIC_CODE, std::move(*key), source, hash);
    }
    if (auto key = canonicalize_qualifier_numbers(text)) {
      add_key(QUALIFIER, std::move(*key), source, hash);
    }
    if (auto key = code_key(text)) add_key(CODE_KEY, std::move(*key), source, hash);
  }

  // The variant gets its own exact-size copy: a generator's text may carry spare room, and the
  // index keeps it for good.
  void add_variant(MapSlot map, const std::string& folded, const std::string& variant) {
    out_[map].push_back(Filing{std::string(variant), &folded, nullptr,
                               candidate_hash(folded, &variant), Filing::Kind::Variant});
  }

  void add_value_variants(const std::string& folded, std::string_view canonical) {
    if (auto v = joined_apostrophe_variant(canonical)) add_variant(APOSTROPHE, folded, *v);
    if (auto v = joined_punctuation_variant(canonical)) add_variant(PUNCTUATION, folded, *v);
    if (auto v = ampersand_variant(canonical)) add_variant(AMPERSAND, folded, *v);
    for (const std::string& v : legal_form_variants(canonical)) add_variant(LEGAL_FORM, folded, v);
    for (const std::string& v : parenthetical_variants(canonical)) {
      add_variant(PARENTHETICAL, folded, v);
    }
    for (const std::string& v : alias_marker_variants(canonical)) {
      add_variant(ALIAS_MARKER, folded, v);
    }
    for (const std::string& v : transliteration_variants(canonical)) {
      add_variant(TRANSLITERATION, folded, v);
    }
  }

  Filings& out_;
};

// Adds candidates under the keys of one map without repeating one in a list.
class VariantMapBuilder {
 public:
  explicit VariantMapBuilder(VariantMap& map) : map_(map) {}

  // Takes the filing's key text for the map when the key is new.
  void add(Filing& filing) {
    Candidate candidate = filing.candidate();
    auto [found, created] = map_.try_emplace(std::move(filing.text));
    if (created) {
      found->second.push_back(std::move(candidate));
      return;
    }
    std::vector<Candidate>& list = found->second;
    if (list.size() < SCAN_LIMIT) {
      if (!contains_candidate(candidate, list)) append(list, std::move(candidate));
      return;
    }
    auto& members = membership(list);
    auto [slot, inserted] = members.try_emplace(filing.hash, std::uint32_t(list.size()));
    // A hash already taken by another candidate (a collision) falls back to the scan.
    if (!inserted && (list[slot->second] == candidate || contains_candidate(candidate, list))) {
      return;
    }
    append(list, std::move(candidate));
  }

  // The map is complete: cut the lists that outgrew their room and give the map the fewest
  // buckets that hold it. Tracking the grown lists spares a walk over every list.
  void finish() {
    for (std::vector<Candidate>* list : grown_) list->shrink_to_fit();
    map_.rehash(0);
  }

 private:
  using Members = std::unordered_map<std::uint64_t, std::uint32_t>;

  // Lists grow by doubling: one of 1 or 2 candidates is full, from 3 on it may have spare room.
  void append(std::vector<Candidate>& list, Candidate candidate) {
    list.push_back(std::move(candidate));
    if (list.size() == 3) grown_.push_back(&list);
  }

  // The set of a long list, filled from the list on first need.
  Members& membership(const std::vector<Candidate>& list) {
    auto [found, created] = members_.try_emplace(&list);
    if (created) {
      for (std::size_t i = 0; i < list.size(); ++i) {
        found->second.try_emplace(candidate_hash(list[i]), std::uint32_t(i));
      }
    }
    return found->second;
  }

  VariantMap& map_;
  // Keyed by list address: lists live in map nodes, which never move.
  std::unordered_map<const std::vector<Candidate>*, Members> members_;
  std::vector<std::vector<Candidate>*> grown_;
};

// Every value of the folded-value map, then every alias whose value is listed there.
std::vector<Source> variant_sources(const CompositeIndex& composite, const ValuesMap& values) {
  std::vector<Source> sources;
  sources.reserve(values.size() + composite.aliases.terms.size());
  for (const auto& [folded, canonicals] : values) {
    sources.push_back(Source{&folded, &canonicals, nullptr});
  }
  if (values.empty()) return sources;
  const AliasIndex& aliases = composite.aliases;
  const TermTexts& terms = composite.bk_tree.terms;
  for (std::size_t i = 0; i < aliases.terms.size(); ++i) {
    if (i >= aliases.value_ids.size()) break;
    const std::uint32_t value_id = aliases.value_ids[i];
    if (value_id >= terms.size()) continue;
    auto listed = values.find(terms[value_id]);
    if (listed == values.end()) continue;
    sources.push_back(Source{&listed->first, nullptr, &aliases.terms[i]});
  }
  return sources;
}

}  // namespace

std::array<const VariantMap*, VariantIndex::MAP_COUNT> variant_maps(const VariantIndex& index) {
  return maps_of(index);
}

std::array<VariantMap*, VariantIndex::MAP_COUNT> variant_maps(VariantIndex& index) {
  return maps_of(index);
}

bool contains_candidate(const Candidate& candidate, const std::vector<Candidate>& list) {
  return std::find(list.begin(), list.end(), candidate) != list.end();
}

VariantIndex build_variant_index(const CompositeIndex& composite, const ValuesMap& values,
                                 VariantBuildShape shape) {
  VariantIndex index;
  // Most names have a sorted-token key and many a legal form: size those maps once.
  index.token_key_map.reserve(values.size());
  index.legal_form_map.reserve(values.size());
  const std::array<VariantMap*, VariantIndex::MAP_COUNT> maps = variant_maps(index);
  std::vector<VariantMapBuilder> builders;
  builders.reserve(maps.size());
  for (VariantMap* map : maps) builders.emplace_back(*map);

  // Deriving the keys is most of the work and independent per source, so it runs on the worker
  // pool over chunks of sources; filing them runs one map per task, each map taking its keys in
  // source order, so every list comes out as a one-thread build would make it. Sources go a block
  // at a time, which bounds the filings held in between: while the maps take one block's keys,
  // the next block's are derived, as tasks of the same round.
  const std::vector<Source> sources = variant_sources(composite, values);
  const std::size_t chunk = std::max<std::size_t>(1, shape.sources_per_chunk);
  const std::size_t block = chunk * std::max<std::size_t>(1, shape.chunks_per_block);
  const std::size_t block_count = (sources.size() + block - 1) / block;
  std::array<std::vector<Filings>, 2> buffers;
  for (std::size_t round = 0; round <= block_count; ++round) {
    std::vector<Filings>& fresh = buffers[round % 2];          // block `round`, derived now
    std::vector<Filings>& derived = buffers[(round + 1) % 2];  // block `round - 1`, filed now
    const std::size_t first = round * block;
    const std::size_t last = std::min(sources.size(), first + block);
    fresh.assign(round < block_count ? (last - first + chunk - 1) / chunk : 0, Filings{});
    // The map tasks come first: they are the longest of a round.
    const std::size_t map_tasks = round > 0 ? builders.size() : 0;
    WorkerPool::process().for_each_range(
        map_tasks + fresh.size(), 1, [&](std::size_t begin, std::size_t end) {
          for (std::size_t task = begin; task < end; ++task) {
            if (task < map_tasks) {
              for (Filings& filings : derived) {
                for (Filing& filing : filings[task]) builders[task].add(filing);
              }
              continue;
            }
            const std::size_t c = task - map_tasks;
            FilingCollector collector(fresh[c]);
            const std::size_t from = first + c * chunk;
            for (std::size_t at = from; at < std::min(last, from + chunk); ++at) {
              collector.collect(sources[at]);
            }
          }
        });
  }
  for (VariantMapBuilder& builder : builders) builder.finish();
  return index;
}

const VariantIndex& ensure_variant_index(const MappingPipeline& pipeline) {
  return pipeline.variant_index.get_or_init([&pipeline] {
    return std::make_unique<VariantIndex>(build_variant_index(pipeline.index, pipeline.values));
  });
}

const std::vector<Candidate>* find_variant_candidates(const VariantMap& map, std::string_view key) {
  auto found = map.find(key);
  return found == map.end() ? nullptr : &found->second;
}

void sort_unique_candidates(std::vector<Candidate>& candidates) {
  std::stable_sort(candidates.begin(), candidates.end());
  candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
}

std::vector<Candidate> sorted_variant_candidates(const VariantMap& map, std::string_view key) {
  const std::vector<Candidate>* stored = find_variant_candidates(map, key);
  if (stored == nullptr) return {};
  std::vector<Candidate> copy = clone_candidates(*stored);
  sort_unique_candidates(copy);
  return copy;
}

}  // namespace korrimel::core
