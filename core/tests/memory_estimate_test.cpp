#include "korrimel/core/pipeline/memory_estimate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "index/values_map_builder.h"
#include "korrimel/core/pipeline/resolve.h"
#include "pipeline/cascade.h"
#include "pipeline/index_memory.h"
#include "pipeline/variant_index.h"
#include "pipeline_answers.h"

namespace korrimel::core {
namespace {

PipelineState empty_pipeline() { return build_pipeline_state({}, PipelineSettings{}); }

// A heap block as the allocator lays it out: request plus an 8-byte header, rounded up to 16, at
// least 32.
std::uint64_t block(std::uint64_t bytes) {
  return std::max<std::uint64_t>(32, (bytes + 23) / 16 * 16);
}

// The bucket array of a map with more than one bucket.
template <typename Map>
std::uint64_t buckets(const Map& map) {
  return map.bucket_count() > 1 ? block(8 * map.bucket_count()) : 0;
}

TEST(MemoryEstimate, EmptyPipelineFigures) {
  PipelineState pipeline = empty_pipeline();
  EXPECT_EQ(estimate_pipeline_memory(pipeline), 1529u);
  EXPECT_EQ(estimate_pipeline_memory(PipelineState{}), 1529u);
  EXPECT_EQ(composite_index_memory_bytes(pipeline.index), 225u + 408u + 624u);
  EXPECT_EQ(term_map_memory_bytes(pipeline.index.phonetic), 408u);
  EXPECT_EQ(alias_index_memory_bytes(pipeline.index.aliases), 624u);
  ensure_variant_index(pipeline);
  // The index object and the one block of its shared, empty text list.
  EXPECT_EQ(estimate_pipeline_memory(pipeline), 1529u + sizeof(VariantIndex) + 80u);
}

// Each case adds containers of known room to an empty pipeline and names the bytes they add.
struct PartCase {
  const char* name;
  void (*add)(PipelineState&);
  std::uint64_t (*expected)(const PipelineState&);
};

std::string heap_text(std::size_t n) { return std::string(n, 'x'); }  // capacity n past 15

TEST(MemoryEstimate, WeightsOfEachPart) {
  // Node blocks: link, entry and cached hash. A map of text to ids (8 + 32 + 24 + 8 = 72 bytes)
  // takes 80, one of a trigram to a list (8 + 32 + 8 = 48) takes 64.
  const PartCase cases[] = {
      {"bk-tree nodes, terms, children and shapes",
       [](PipelineState& p) {
         p.index.bk_tree.nodes.reserve(2);
         p.index.bk_tree.nodes.push_back({.value_id = 0, .first_child = 0, .child_count = 1});
         p.index.bk_tree.nodes.push_back({.value_id = 1});
         p.index.bk_tree.terms.reserve(2, 43);
         p.index.bk_tree.terms.push_back(heap_text(40));
         p.index.bk_tree.terms.push_back("abc");
         p.index.bk_tree.children.reserve(3);
         p.index.bk_tree.children.push_back({2, 1});
         p.index.bk_tree.shapes.resize(2);
       },
       [](const PipelineState&) -> std::uint64_t {
         // One array of children for all nodes, counted with its room. The texts: their bytes
         // back to back and an end each.
         return block(12 * 2) + block(44) + block(4 * 2) + block(8 * 3) + block(16 * 2);
       }},
      {"trigram terms, counts and postings",
       [](PipelineState& p) {
         p.index.trigram.terms.reserve(3, 0);
         p.index.trigram.terms.push_back("ab");
         p.index.trigram.counts.reserve(5);
         p.index.trigram.counts.push_back(4);
         p.index.trigram.postings[7].reserve(6);
         p.index.trigram.postings[7].push_back(0);
       },
       [](const PipelineState& p) -> std::uint64_t {
         // Bytes that fit in the arena's string object take no block of their own.
         return block(4 * 3) + block(8 * 5) + buckets(p.index.trigram.postings) + 64 + block(4 * 6);
       }},
      {"trigram bitmaps",
       [](PipelineState& p) {
         p.index.aliases.trigram.bitmaps.lists[7].reserve(3);
         p.index.aliases.trigram.bitmaps.lists[7].push_back(1);
         p.index.aliases.trigram.bitmaps.small_counts.reserve(5);
         p.index.aliases.trigram.bitmaps.small_counts.push_back(4);
       },
       [](const PipelineState& p) -> std::uint64_t {
         return buckets(p.index.aliases.trigram.bitmaps.lists) + 64 + block(8 * 3) + block(5);
       }},
      {"phonetic code maps",
       [](PipelineState& p) {
         p.index.phonetic.soundex = TermIdMap{{heap_text(20), {0, 1}}};
         p.index.phonetic.metaphone_alternate = TermIdMap{{"K", {0}}};
         p.index.phonetic.soundex.pack();
         p.index.phonetic.metaphone_alternate.pack();
       },
       [](const PipelineState&) -> std::uint64_t {
         // Packed: the key bytes (a short one in the string object), the key ends, a table of
         // eight slots, the id ends and the ids.
         return block(21) + block(4) + block(4 * 8) + block(4) + block(4 * 2) +  //
                block(4) + block(4 * 8) + block(4) + block(4);
       }},
      {"a map of texts to ids while it is filled",
       [](PipelineState& p) {
         p.index.phonetic.soundex.append("K", 3);
         p.index.phonetic.soundex.append("K", 4);
       },
       [](const PipelineState&) -> std::uint64_t {
         // Until the map is packed each key has a stretch (three words) of one array, here of
         // three ids: the first list moved once.
         return block(4) + block(4 * 8) + block(12) + block(4 * 3);
       }},
      {"initialism terms",
       [](PipelineState& p) {
         p.index.initialism.terms.reserve(4, 32);
         p.index.initialism.terms.push_back(heap_text(32));
       },
       [](const PipelineState&) -> std::uint64_t { return block(4 * 4) + block(33); }},
      {"alias lists",
       [](PipelineState& p) {
         p.index.aliases.value_ids.reserve(10);
         p.index.aliases.value_ids.push_back(0);
         p.index.aliases.terms.reserve(1, 40);
         p.index.aliases.terms.push_back(heap_text(40));
         p.index.aliases.exact.assign(heap_text(18), std::vector<std::uint32_t>{0});
         p.index.aliases.exact.pack();
         p.index.aliases.bk_tree.nodes.reserve(1);
         p.index.aliases.bk_tree.nodes.push_back({.value_id = 0});
         p.index.aliases.bk_tree.terms.push_back("nyc");
       },
       [](const PipelineState&) -> std::uint64_t {
         return block(4 * 10) + block(4) + block(41) + block(19) + block(4) + block(4 * 8) +
                block(4) + block(4) + block(12) + block(4);
       }},
      {"empty containers, whatever they reserved",
       [](PipelineState& p) {
         p.index.bk_tree.nodes.reserve(8);
         p.index.trigram.counts.reserve(8);
         p.index.trigram.postings.reserve(64);
         p.index.phonetic.terms.reserve(3, 0);
         p.index.phonetic.terms.push_back("");
       },
       // The one (empty) text's end, with the room reserved.
       [](const PipelineState&) -> std::uint64_t { return block(4 * 3); }},
      {"values map",
       [](PipelineState& p) {
         ValuesMapBuilder values;
         values.add("k", heap_text(30));
         p.values = std::move(values).pack();
       },
       [](const PipelineState&) -> std::uint64_t {
         // Its key's end, table, list end and list; the text and the text's end.
         return block(4) + block(4 * 8) + block(4) + block(4) + block(31) + block(4);
       }},
      {"build-time chain shortcut of a tree not yet compacted",
       [](PipelineState& p) { p.index.bk_tree.chain_tails.set(5, 0); },
       // Its index's 8 slots and the one (hash, node) pair.
       [](const PipelineState&) -> std::uint64_t { return block(4 * 8) + block(16); }},
  };
  for (const PartCase& c : cases) {
    SCOPED_TRACE(c.name);
    PipelineState pipeline = empty_pipeline();
    c.add(pipeline);
    EXPECT_EQ(estimate_pipeline_memory(pipeline), 1529 + c.expected(pipeline));
  }
}

// A map counts its bucket array and one node block per entry, read off the map both while it grows
// by inserts and after it was cut to its fewest buckets.
TEST(MemoryEstimate, MapCountsItsBucketsAndNodes) {
  PipelineState pipeline = empty_pipeline();
  auto& map = pipeline.index.trigram.postings;
  for (std::uint32_t i = 0; i < 300; ++i) {
    map.emplace(i, std::vector<std::uint32_t>{});
    SCOPED_TRACE(i);
    ASSERT_EQ(estimate_pipeline_memory(pipeline), 1529 + buckets(map) + 64 * map.size());
    auto fitted = map;
    fitted.rehash(0);
    std::swap(map, fitted);
    ASSERT_EQ(estimate_pipeline_memory(pipeline), 1529 + buckets(map) + 64 * map.size());
    std::swap(map, fitted);
  }
}

// The value and alias lists that several indexes share count once; a copy of its own counts again.
TEST(MemoryEstimate, SharedTextListCountsOnce) {
  // The ends, and the bytes unless they fit in the string object.
  const auto list_bytes = [](const TermTexts& texts) {
    const TextArena& arena = texts.arena();
    const std::size_t room = arena.bytes().capacity();
    return block(4 * arena.ends().capacity()) + (room > 15 ? block(room + 1) : 0);
  };
  const PipelineState shared = testing::sample_pipeline();
  ASSERT_TRUE(shared.index.initialism.terms.shares_with(shared.index.trigram.terms));
  ASSERT_TRUE(shared.index.aliases.initialism.terms.shares_with(shared.index.aliases.terms));
  ASSERT_TRUE(shared.index.bk_tree.terms.shares_with(shared.index.trigram.terms));
  ASSERT_TRUE(shared.index.aliases.bk_tree.terms.shares_with(shared.index.aliases.terms));
  struct Case {
    const char* name;
    TermTexts& (*texts)(PipelineState&);
  };
  const Case cases[] = {
      {"value texts, initialism",
       [](PipelineState& p) -> TermTexts& { return p.index.initialism.terms; }},
      {"value texts, bk-tree",
       [](PipelineState& p) -> TermTexts& { return p.index.bk_tree.terms; }},
      {"alias texts, initialism",
       [](PipelineState& p) -> TermTexts& { return p.index.aliases.initialism.terms; }},
      {"alias texts, bk-tree",
       [](PipelineState& p) -> TermTexts& { return p.index.aliases.bk_tree.terms; }},
  };
  for (const Case& c : cases) {
    PipelineState own = testing::sample_pipeline();
    TermTexts& texts = c.texts(own);
    TermTexts copy;  // a copy of its own
    for (const std::string_view text : texts) copy.push_back(text);
    texts = copy;
    SCOPED_TRACE(c.name);
    EXPECT_EQ(estimate_pipeline_memory(own), estimate_pipeline_memory(shared) + list_bytes(texts));
  }
}

TEST(MemoryEstimate, VariantIndexCountsOnceBuilt) {
  PipelineState pipeline = testing::sample_pipeline();
  const std::uint64_t before = estimate_pipeline_memory(pipeline);
  EXPECT_EQ(estimate_pipeline_memory(pipeline), before);
  EXPECT_EQ(pipeline.variant_index.get(), nullptr);
  // A query answered by the exact stage does not build the index either.
  resolve_query(pipeline, "new york", {.top_n = 5});
  EXPECT_EQ(estimate_pipeline_memory(pipeline), before);
  ensure_variant_index(pipeline);
  EXPECT_GE(estimate_pipeline_memory(pipeline), before + sizeof(VariantIndex));
  EXPECT_EQ(estimate_pipeline_memory(pipeline), estimate_pipeline_memory(pipeline));
}

}  // namespace
}  // namespace korrimel::core
