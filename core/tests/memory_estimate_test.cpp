#include "korrimel/core/pipeline/memory_estimate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "korrimel/core/pipeline/resolve.h"
#include "pipeline/variant_index.h"
#include "pipeline_answers.h"

namespace korrimel::core {
namespace {

MappingPipeline empty_pipeline() { return build_mapping_pipeline({}, PipelineSettings{}); }

// Entries a non-empty map holds before it grows, as the estimate reads it.
template <typename Map>
std::uint64_t room(const Map& map) {
  return std::max<std::uint64_t>(
      map.size(),
      static_cast<std::uint64_t>(std::floor(map.bucket_count() * map.max_load_factor())));
}

TEST(MemoryEstimate, EmptyPipelineFigures) {
  MappingPipeline pipeline = empty_pipeline();
  EXPECT_EQ(estimate_pipeline_memory(pipeline), 1529u);
  EXPECT_EQ(estimate_pipeline_memory(MappingPipeline{}), 1529u);
  EXPECT_EQ(composite_index_memory_bytes(pipeline.index), 225u + 408u + 624u);
  EXPECT_EQ(term_map_memory_bytes(pipeline.index.phonetic), 408u);
  EXPECT_EQ(alias_index_memory_bytes(pipeline.index.aliases), 624u);
  ensure_variant_index(pipeline);
  EXPECT_EQ(estimate_pipeline_memory(pipeline), 2361u);
}

// Each case adds containers of known room to an empty pipeline and names the bytes they add.
struct PartCase {
  const char* name;
  void (*add)(MappingPipeline&);
  std::uint64_t (*expected)(const MappingPipeline&);
};

std::string heap_text(std::size_t n) { return std::string(n, 'x'); }  // capacity n past 15

TEST(MemoryEstimate, WeightsOfEachPart) {
  const PartCase cases[] = {
      {"bk-tree nodes and terms",
       [](MappingPipeline& p) {
         p.index.bk_tree.nodes.reserve(2);
         p.index.bk_tree.nodes.push_back({heap_text(40), 0, {}});
         p.index.bk_tree.nodes.push_back({"abc", 1, {}});
         p.index.bk_tree.nodes[0].children.reserve(3);
         p.index.bk_tree.nodes[0].children.push_back({2, 1});
       },
       [](const MappingPipeline&) -> std::uint64_t { return 96 * 2 + 40 + 3 + 12 * 3; }},
      {"trigram terms, counts and postings",
       [](MappingPipeline& p) {
         p.index.trigram.terms.reserve(3);
         p.index.trigram.terms.push_back("ab");
         p.index.trigram.counts.reserve(5);
         p.index.trigram.counts.push_back(4);
         p.index.trigram.postings[7].reserve(6);
         p.index.trigram.postings[7].push_back(0);
       },
       [](const MappingPipeline& p) -> std::uint64_t {
         return 24 * 3 + 2 + 8 * 5 + 27 * room(p.index.trigram.postings) + 4 * 6;
       }},
      {"trigram bitmaps",
       [](MappingPipeline& p) {
         p.index.aliases.trigram.bitmaps.lists[7].reserve(3);
         p.index.aliases.trigram.bitmaps.lists[7].push_back(1);
         p.index.aliases.trigram.bitmaps.small_counts.reserve(5);
         p.index.aliases.trigram.bitmaps.small_counts.push_back(4);
       },
       [](const MappingPipeline& p) -> std::uint64_t {
         return 27 * room(p.index.aliases.trigram.bitmaps.lists) + 8 * 3 + 5;
       }},
      {"phonetic code maps",
       [](MappingPipeline& p) {
         p.index.phonetic.soundex[heap_text(20)] = {0, 1};
         p.index.phonetic.metaphone_alternate["K"] = {0};
       },
       [](const MappingPipeline& p) -> std::uint64_t {
         return 48 * room(p.index.phonetic.soundex) + 20 + 4 * 2 +
                48 * room(p.index.phonetic.metaphone_alternate) + 1 + 4;
       }},
      {"initialism terms",
       [](MappingPipeline& p) {
         p.index.initialism.terms.reserve(4);
         p.index.initialism.terms.push_back(heap_text(16));
       },
       [](const MappingPipeline&) -> std::uint64_t { return 24 * 4 + 16; }},
      {"alias lists",
       [](MappingPipeline& p) {
         p.index.aliases.value_ids.reserve(10);
         p.index.aliases.value_ids.push_back(0);
         p.index.aliases.terms.reserve(1);
         p.index.aliases.terms.push_back("nyc");
         p.index.aliases.exact["nyc"] = {0};
         p.index.aliases.bk_tree.nodes.reserve(1);
         p.index.aliases.bk_tree.nodes.push_back({"nyc", 0, {}});
       },
       [](const MappingPipeline& p) -> std::uint64_t {
         return 4 * 10 + 24 + 3 + 48 * room(p.index.aliases.exact) + 3 + 4 + 96 + 3;
       }},
      {"empty containers, whatever they reserved",
       [](MappingPipeline& p) {
         p.index.bk_tree.nodes.reserve(8);
         p.index.trigram.counts.reserve(8);
         p.index.trigram.postings.reserve(64);
         p.values.reserve(100);
         std::string emptied = heap_text(40);
         emptied.clear();
         p.index.phonetic.terms.push_back(std::move(emptied));
       },
       [](const MappingPipeline& p) -> std::uint64_t {
         return 24 * p.index.phonetic.terms.capacity();
       }},
      {"values map",
       [](MappingPipeline& p) {
         std::vector<std::string> texts;
         texts.reserve(2);
         texts.push_back(heap_text(30));
         p.values.emplace("k", std::move(texts));
       },
       [](const MappingPipeline& p) -> std::uint64_t {
         return 48 * room(p.values) + 1 + 24 * 2 + 30;
       }},
  };
  for (const PartCase& c : cases) {
    SCOPED_TRACE(c.name);
    MappingPipeline pipeline = empty_pipeline();
    c.add(pipeline);
    EXPECT_EQ(estimate_pipeline_memory(pipeline), 1529 + c.expected(pipeline));
  }
}

// A map's room is the number of entries it takes before an insert makes it grow, read off the
// map both while it grows by inserts and after it was cut to its fewest buckets.
TEST(MemoryEstimate, MapRoomIsTheEntriesHeldBeforeGrowing) {
  MappingPipeline pipeline = empty_pipeline();
  TermIdMap& map = pipeline.index.phonetic.soundex;
  auto entries_before_growth = [](TermIdMap copy) {
    const std::size_t buckets = copy.bucket_count();
    for (int extra = 0;; ++extra) {
      copy.emplace("extra " + std::to_string(extra), std::vector<std::uint32_t>{});
      if (copy.bucket_count() != buckets) return std::uint64_t(copy.size() - 1);
    }
  };
  for (int i = 0; i < 300; ++i) {
    map.emplace(std::to_string(i), std::vector<std::uint32_t>{});  // keys of 1 to 3 bytes
    std::uint64_t keys = 0;
    for (const auto& [key, ids] : map) keys += key.size();
    const std::uint64_t fixed = 1529 + keys;
    SCOPED_TRACE(i);
    ASSERT_EQ(estimate_pipeline_memory(pipeline), fixed + 48 * entries_before_growth(map));
    TermIdMap fitted = map;
    fitted.rehash(0);
    std::swap(map, fitted);
    ASSERT_EQ(estimate_pipeline_memory(pipeline), fixed + 48 * entries_before_growth(map));
    std::swap(map, fitted);
  }
}

TEST(MemoryEstimate, VariantIndexCountsOnceBuilt) {
  MappingPipeline pipeline = testing::sample_pipeline();
  const std::uint64_t before = estimate_pipeline_memory(pipeline);
  EXPECT_EQ(estimate_pipeline_memory(pipeline), before);
  EXPECT_EQ(pipeline.variant_index.get(), nullptr);
  // A query answered by the exact stage does not build the index either.
  resolve_query(pipeline, "new york", {.top_n = 5});
  EXPECT_EQ(estimate_pipeline_memory(pipeline), before);
  ensure_variant_index(pipeline);
  EXPECT_GE(estimate_pipeline_memory(pipeline), before + 832);
  EXPECT_EQ(estimate_pipeline_memory(pipeline), estimate_pipeline_memory(pipeline));
}

}  // namespace
}  // namespace korrimel::core
