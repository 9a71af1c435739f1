#include "korrimel/core/pipeline/memory_estimate.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "pipeline/index_memory.h"
#include "pipeline/variant_index.h"

namespace korrimel::core {
namespace {

// The estimate follows the heap as the allocator lays it out, so that it tracks what a process
// holds: every block costs its request plus an 8-byte header, rounded up to 16 bytes, at least 32
// (the glibc allocator on 64-bit systems). Empty containers count 0 whatever they reserved.

std::uint64_t block(std::uint64_t bytes) {
  if (bytes == 0) return 0;
  return std::max<std::uint64_t>(32, (bytes + 8 + 15) / 16 * 16);
}

template <typename T>
std::uint64_t list_bytes(const std::vector<T>& list) {
  return list.empty() ? 0 : block(sizeof(T) * list.capacity());
}

// A node-based hash map: its bucket array (in the map object while it has one bucket) and one
// block per entry holding the link, the entry and its cached hash.
template <typename Map>
std::uint64_t map_bytes(const Map& map) {
  if (map.empty()) return 0;
  constexpr std::uint64_t NODE =
      sizeof(void*) + sizeof(typename Map::value_type) + sizeof(std::size_t);
  const std::uint64_t buckets =
      map.bucket_count() > 1 ? block(sizeof(void*) * map.bucket_count()) : 0;
  return buckets + map.size() * block(NODE);
}

std::uint64_t texts_bytes(const TermTexts& texts) { return texts.heap_bytes(block); }

// What `texts` takes when it holds the list of one of `others`, which counts it already.
std::uint64_t counted_twice(const TermTexts& texts,
                            std::initializer_list<const TermTexts*> others) {
  for (const TermTexts* other : others) {
    if (texts.shares_with(*other)) return texts_bytes(texts);
  }
  return 0;
}

std::uint64_t term_id_map_bytes(const TermIdMap& map) { return map.heap_bytes(block); }

std::uint64_t bk_tree_bytes(const BkTree& tree) {
  return list_bytes(tree.nodes) + list_bytes(tree.children) + list_bytes(tree.shapes) +
         tree.chain_tails.heap_bytes(block) + texts_bytes(tree.terms);
}

std::uint64_t trigram_bytes(const TrigramIndex& index) {
  std::uint64_t sum =
      texts_bytes(index.terms) + list_bytes(index.counts) + map_bytes(index.postings);
  for (const auto& [key, ids] : index.postings) sum += list_bytes(ids);
  sum += map_bytes(index.bitmaps.lists);
  for (const auto& [key, words] : index.bitmaps.lists) sum += list_bytes(words);
  return sum + list_bytes(index.bitmaps.small_counts) + block(index.lookup.block_bytes());
}

std::uint64_t initialism_bytes(const InitialismIndex& index) {
  return texts_bytes(index.terms) + term_id_map_bytes(index.variants);
}

// The list naming the folded values is one the indexes hold; a list of its own counts again.
std::uint64_t values_bytes(const ValuesMap& values, const CompositeIndex& index) {
  const TermTexts& keys = values.key_texts();
  for (const TermTexts* held : {&index.bk_tree.terms, &index.trigram.terms, &index.phonetic.terms,
                                &index.initialism.terms}) {
    if (keys.shares_with(*held)) return values.heap_bytes(block);
  }
  return values.heap_bytes(block) + texts_bytes(keys);
}

// The shared text list counts once, in one block with its control block (make_shared).
std::uint64_t variant_index_bytes(const VariantIndex& index) {
  std::uint64_t sum = sizeof(VariantIndex);
  if (index.texts) sum += block(16 + sizeof(SourceTexts)) + source_texts_bytes(*index.texts);
  for (const VariantMap* map : variant_maps(index)) sum += map->memory_bytes();
  return sum;
}

}  // namespace

std::uint64_t bk_tree_memory_bytes(const BkTree& tree) { return bk_tree_bytes(tree); }
std::uint64_t trigram_memory_bytes(const TrigramIndex& index) { return trigram_bytes(index); }
std::uint64_t initialism_memory_bytes(const InitialismIndex& index) {
  return initialism_bytes(index);
}
std::uint64_t values_memory_bytes(const ValuesMap& values) { return values.heap_bytes(block); }
std::uint64_t variant_index_memory_bytes(const VariantIndex& index) {
  return variant_index_bytes(index);
}

std::uint64_t term_map_memory_bytes(const PhoneticIndex& index) {
  return 408 + texts_bytes(index.terms) + term_id_map_bytes(index.metaphone_primary) +
         term_id_map_bytes(index.metaphone_alternate) + term_id_map_bytes(index.soundex);
}

// A list of texts shared by several parts (compact_pipeline shares equal ones) counts once.
std::uint64_t alias_index_memory_bytes(const AliasIndex& index) {
  return 624 + bk_tree_bytes(index.bk_tree) + trigram_bytes(index.trigram) +
         initialism_bytes(index.initialism) + list_bytes(index.value_ids) +
         texts_bytes(index.terms) + term_id_map_bytes(index.exact) -
         counted_twice(index.bk_tree.terms, {&index.terms}) -
         counted_twice(index.trigram.terms, {&index.terms, &index.bk_tree.terms}) -
         counted_twice(index.initialism.terms,
                       {&index.terms, &index.bk_tree.terms, &index.trigram.terms});
}

std::uint64_t composite_index_memory_bytes(const CompositeIndex& index) {
  return 225 + bk_tree_bytes(index.bk_tree) + trigram_bytes(index.trigram) +
         term_map_memory_bytes(index.phonetic) + initialism_bytes(index.initialism) +
         alias_index_memory_bytes(index.aliases) -
         counted_twice(index.trigram.terms, {&index.bk_tree.terms}) -
         counted_twice(index.phonetic.terms, {&index.bk_tree.terms, &index.trigram.terms}) -
         counted_twice(index.initialism.terms,
                       {&index.bk_tree.terms, &index.trigram.terms, &index.phonetic.terms});
}

std::uint64_t estimate_pipeline_memory(const PipelineState& pipeline) {
  std::uint64_t sum = composite_index_memory_bytes(pipeline.index) +
                      values_bytes(pipeline.values, pipeline.index) + 272 +
                      pipeline.value_traits.memory_bytes();
  // get() never waits: a table or index still being built counts as not built.
  if (const CanonicalsById* table = pipeline.canonicals_by_id.get()) sum += list_bytes(*table);
  if (const VariantIndex* built = pipeline.variant_index.get()) sum += variant_index_bytes(*built);
  return sum;
}

std::uint64_t estimate_pipeline_memory(const MappingPipeline& pipeline) {
  return estimate_pipeline_memory(PipelineStateAccess::state(pipeline));
}

}  // namespace korrimel::core
