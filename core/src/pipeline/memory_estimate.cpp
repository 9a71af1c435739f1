#include "korrimel/core/pipeline/memory_estimate.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "pipeline/variant_index.h"

namespace korrimel::core {
namespace {

// Reserved room, read so that an empty container counts 0 whatever it has reserved (a
// libstdc++ string reports 15 for its in-object buffer; a map may hold a bucket array for nothing).

// A text counts its heap capacity, or its size while it lives in the string object itself.
std::uint64_t cap(const std::string& text) {
  if (text.empty()) return 0;
  const char* data = text.data();
  const char* object = reinterpret_cast<const char*>(&text);
  const bool in_object = std::greater_equal<const char*>()(data, object) &&
                         std::less<const char*>()(data, object + sizeof(std::string));
  return in_object ? text.size() : text.capacity();
}

template <typename T>
std::uint64_t cap(const std::vector<T>& list) {
  return list.empty() ? 0 : list.capacity();
}

// Entries a hash map holds before it must grow: its buckets times the load factor, or its size
// when larger.
template <typename Map>
std::uint64_t mcap(const Map& map) {
  if (map.empty()) return 0;
  const double room = std::floor(static_cast<double>(map.bucket_count()) * map.max_load_factor());
  return std::max<std::uint64_t>(map.size(), static_cast<std::uint64_t>(room));
}

std::uint64_t texts_bytes(const std::vector<std::string>& texts) {
  std::uint64_t sum = 0;
  for (const std::string& text : texts) sum += cap(text);
  return sum;
}

// A term list: 24 per reserved slot plus the room of each term.
std::uint64_t terms_bytes(const std::vector<std::string>& terms) {
  return 24 * cap(terms) + texts_bytes(terms);
}

std::uint64_t term_id_map_bytes(const TermIdMap& map) {
  std::uint64_t sum = 48 * mcap(map);
  for (const auto& [key, ids] : map) sum += cap(key) + 4 * cap(ids);
  return sum;
}

std::uint64_t bk_tree_bytes(const BkTree& tree) {
  std::uint64_t sum = 96 * cap(tree.nodes);
  for (const BkTreeNode& node : tree.nodes) sum += cap(node.term) + 12 * cap(node.children);
  return sum;
}

std::uint64_t trigram_bytes(const TrigramIndex& index) {
  std::uint64_t sum = terms_bytes(index.terms) + 8 * cap(index.counts) + 27 * mcap(index.postings);
  for (const auto& [key, ids] : index.postings) sum += 4 * cap(ids);
  // The bitmaps of the long lists, weighed like the lists they mirror.
  sum += 27 * mcap(index.bitmaps.lists);
  for (const auto& [key, words] : index.bitmaps.lists) sum += 8 * cap(words);
  return sum + cap(index.bitmaps.small_counts);
}

std::uint64_t initialism_bytes(const InitialismIndex& index) {
  return terms_bytes(index.terms) + term_id_map_bytes(index.variants);
}

std::uint64_t values_bytes(const ValuesMap& values) {
  std::uint64_t sum = 48 * mcap(values);
  for (const auto& [key, texts] : values) sum += cap(key) + 24 * cap(texts) + texts_bytes(texts);
  return sum;
}

std::uint64_t variant_map_bytes(const VariantMap& map) {
  std::uint64_t sum = 48 * mcap(map);
  for (const auto& [key, candidates] : map) {
    sum += cap(key) + 48 * cap(candidates);
    for (const Candidate& candidate : candidates) {
      sum += cap(candidate.value);
      if (candidate.alias) sum += cap(*candidate.alias);
    }
  }
  return sum;
}

std::uint64_t variant_index_bytes(const VariantIndex& index) {
  std::uint64_t sum = 832;
  for (const VariantMap* map : variant_maps(index)) sum += variant_map_bytes(*map);
  return sum;
}

}  // namespace

std::uint64_t term_map_memory_bytes(const PhoneticIndex& index) {
  return 408 + terms_bytes(index.terms) + term_id_map_bytes(index.metaphone_primary) +
         term_id_map_bytes(index.metaphone_alternate) + term_id_map_bytes(index.soundex);
}

std::uint64_t alias_index_memory_bytes(const AliasIndex& index) {
  return 624 + bk_tree_bytes(index.bk_tree) + trigram_bytes(index.trigram) +
         initialism_bytes(index.initialism) + 4 * cap(index.value_ids) + terms_bytes(index.terms) +
         term_id_map_bytes(index.exact);
}

std::uint64_t composite_index_memory_bytes(const CompositeIndex& index) {
  return 225 + bk_tree_bytes(index.bk_tree) + trigram_bytes(index.trigram) +
         term_map_memory_bytes(index.phonetic) + initialism_bytes(index.initialism) +
         alias_index_memory_bytes(index.aliases);
}

std::uint64_t estimate_pipeline_memory(const MappingPipeline& pipeline) {
  std::uint64_t sum = composite_index_memory_bytes(pipeline.index) + values_bytes(pipeline.values) +
                      272 + pipeline.value_traits.memory_bytes();
  // get() never waits: an index still being built counts as not built.
  if (const VariantIndex* built = pipeline.variant_index.get()) sum += variant_index_bytes(*built);
  return sum;
}

}  // namespace korrimel::core
