#include "pipeline/variant_index.h"

#include <algorithm>
#include <memory>
#include <unordered_map>

#include "korrimel/core/normalize/code_key.h"
#include "korrimel/core/normalize/embedded_alias.h"
#include "korrimel/core/normalize/qualifier.h"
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

// Adds candidates under keys without repeating one in a list.
class VariantIndexBuilder {
 public:
  explicit VariantIndexBuilder(VariantIndex& index) : index_(index) {}

  VariantIndex& index() { return index_; }

  // `candidate` is copied into the list, or moved when it is an rvalue.
  template <typename C>
  void add(VariantMap& map, std::string_view key, C&& candidate, std::uint64_t hash) {
    auto found = map.find(key);
    if (found == map.end()) {
      std::vector<Candidate> list;
      list.push_back(std::forward<C>(candidate));
      map.emplace(std::string(key), std::move(list));
      return;
    }
    std::vector<Candidate>& list = found->second;
    if (list.size() < SCAN_LIMIT) {
      if (!contains_candidate(candidate, list)) append(list, std::forward<C>(candidate));
      return;
    }
    auto& members = membership(list);
    auto [slot, inserted] = members.try_emplace(hash, std::uint32_t(list.size()));
    // A hash already taken by another candidate (a collision) falls back to the scan.
    if (!inserted && (list[slot->second] == candidate || contains_candidate(candidate, list))) {
      return;
    }
    append(list, std::forward<C>(candidate));
  }

  void add_text_keys(std::string_view text, const Candidate& candidate) {
    const std::uint64_t hash = candidate_hash(candidate);
    if (auto key = value_tokens(text)) add(index_.token_key_map, *key, candidate, hash);
    for (const std::string& token : code_like_tokens(text)) {
      add(index_.code_token_map, token, candidate, hash);
      if (auto digits = canonical_digits(token)) {
        add(index_.canonical_digits_map, *digits, candidate, hash);
      }
    }
    if (auto key = alphanumeric_code_key(text)) {
      add(index_.alphanumeric_code_map, *key, candidate, hash);
    }
    if (auto key = canonicalize_qualifier_numbers(text)) {
      add(index_.qualifier_map, *key, candidate, hash);
    }
    if (auto key = code_key(text)) add(index_.code_key_map, *key, candidate, hash);
  }

  // Files (value, variant) under the variant itself. The candidate gets its own copy of the
  // variant: a generator's text may carry spare room, and the index keeps it for good.
  void add_variant(VariantMap& map, std::string_view value, const std::string& variant) {
    add(map, variant, Candidate{std::string(value), variant}, candidate_hash(value, &variant));
  }

  // The index is complete: cut the lists that outgrew their room and give each map the fewest
  // buckets that hold it. Tracking the grown lists spares a walk over every list.
  void finish() {
    for (std::vector<Candidate>* list : grown_) list->shrink_to_fit();
    for (VariantMap* map : variant_maps(index_)) map->rehash(0);
  }

 private:
  using Members = std::unordered_map<std::uint64_t, std::uint32_t>;

  // Lists grow by doubling: one of 1 or 2 candidates is full, from 3 on it may have spare room.
  template <typename C>
  void append(std::vector<Candidate>& list, C&& candidate) {
    list.push_back(std::forward<C>(candidate));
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

  VariantIndex& index_;
  // Keyed by list address: lists live in map nodes, which never move.
  std::unordered_map<const std::vector<Candidate>*, Members> members_;
  std::vector<std::vector<Candidate>*> grown_;
};

void add_value_variants(VariantIndexBuilder& builder, const std::string& folded,
                        std::string_view canonical) {
  VariantIndex& index = builder.index();
  if (auto v = joined_apostrophe_variant(canonical)) {
    builder.add_variant(index.apostrophe_map, folded, *v);
  }
  if (auto v = joined_punctuation_variant(canonical)) {
    builder.add_variant(index.punctuation_map, folded, *v);
  }
  if (auto v = ampersand_variant(canonical)) {
    builder.add_variant(index.ampersand_map, folded, *v);
  }
  for (const std::string& v : legal_form_variants(canonical)) {
    builder.add_variant(index.legal_form_map, folded, v);
  }
  for (const std::string& v : parenthetical_variants(canonical)) {
    builder.add_variant(index.parenthetical_map, folded, v);
  }
  for (const std::string& v : alias_marker_variants(canonical)) {
    builder.add_variant(index.alias_marker_map, folded, v);
  }
  for (const std::string& v : transliteration_variants(canonical)) {
    builder.add_variant(index.transliteration_map, folded, v);
  }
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

VariantIndex build_variant_index(const CompositeIndex& composite, const ValuesMap& values) {
  VariantIndex index;
  // Most names have a sorted-token key and many a legal form: size those maps once.
  index.token_key_map.reserve(values.size());
  index.legal_form_map.reserve(values.size());
  VariantIndexBuilder builder(index);
  for (const auto& [folded, canonicals] : values) {
    builder.add_text_keys(folded, Candidate{folded, std::nullopt});
    for (const std::string& canonical : canonicals) add_value_variants(builder, folded, canonical);
  }
  if (!values.empty()) {
    const AliasIndex& aliases = composite.aliases;
    const auto& nodes = composite.bk_tree.nodes;
    for (std::size_t i = 0; i < aliases.terms.size(); ++i) {
      if (i >= aliases.value_ids.size()) break;
      const std::uint32_t value_id = aliases.value_ids[i];
      if (value_id >= nodes.size()) continue;
      const std::string& folded = nodes[value_id].term;
      if (!values.contains(folded)) continue;
      const std::string& alias = aliases.terms[i];
      builder.add_text_keys(alias, Candidate{folded, alias});
    }
  }
  builder.finish();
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
