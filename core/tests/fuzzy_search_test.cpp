#include "korrimel/core/pipeline/fuzzy_search.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "korrimel/core/pipeline/pipeline.h"

namespace korrimel::core {
namespace {

MappingPipeline build(std::vector<PipelineEntry> entries) {
  return build_mapping_pipeline(std::move(entries), *check_pipeline_settings({}));
}

std::vector<FuzzyCandidate> search(const MappingPipeline& pipeline, std::string_view query,
                                   std::uint64_t max_candidates = 100) {
  QueryParams params = pipeline.query;
  params.max_candidates = max_candidates;
  return search_candidates(pipeline.index, query, params);
}

std::vector<std::uint32_t> ids_of(const std::vector<FuzzyCandidate>& candidates) {
  std::vector<std::uint32_t> ids;
  for (const FuzzyCandidate& c : candidates) ids.push_back(c.value_id);
  return ids;
}

TEST(SearchCandidates, NothingFoundGivesNothing) {
  EXPECT_TRUE(search(build({{"Paris", {}}}), "7777").empty());
}

TEST(SearchCandidates, ValueAndAliasHitsMergeIntoOneCandidate) {
  const auto found = search(build({{"Paris", {"Paree"}}}), "parus");
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].term, "paris");
  EXPECT_EQ(found[0].alias, "paree");
  EXPECT_TRUE(found[0].bk_tree_hit);
  EXPECT_TRUE(found[0].alias_hit);
}

TEST(SearchCandidates, BestAliasPrefersTheInitialismThenSimilarityThenFirstText) {
  // 'gvx' is more similar to 'gvf', but only 'green valley farms' spells it.
  const auto spelled =
      search(build({{"Green Valley Farms Inc", {"gvx", "Green Valley Farms"}}}), "gvf");
  ASSERT_FALSE(spelled.empty());
  EXPECT_EQ(spelled[0].alias, "green valley farms");
  // Equal relation and similarity: the alias that sorts first stays, whatever the input order.
  const auto tied = search(build({{"Paris", {"pariy", "parix"}}}), "pariz");
  ASSERT_EQ(tied.size(), 1u);
  EXPECT_EQ(tied[0].alias, "parix");
  // Higher similarity wins at equal relation.
  const auto closer = search(build({{"Paris", {"parxyz", "parix"}}}), "pariz");
  ASSERT_EQ(closer.size(), 1u);
  EXPECT_EQ(closer[0].alias, "parix");
}

TEST(SearchCandidates, ExactTermBeforeExactAliasBeforeOtherHits) {
  const MappingPipeline pipeline =
      build({{"Alphas", {}}, {"Beta", {"alpha"}}, {"Alpha", {}}});
  const auto found = search(pipeline, "alpha");
  ASSERT_GE(found.size(), 3u);
  EXPECT_EQ(ids_of(found), (std::vector<std::uint32_t>{2, 1, 0}));
  EXPECT_EQ(ids_of(search(pipeline, "alpha", 1)), (std::vector<std::uint32_t>{2}));
}

TEST(SearchCandidates, IndistinguishableCandidatesComeByValueId) {
  const auto found = search(build({{"Paris", {}}, {"PARIS", {}}, {"paris", {}}}), "pariz");
  EXPECT_EQ(ids_of(found), (std::vector<std::uint32_t>{0, 1, 2}));
}

TEST(SearchCandidates, SourceModesKeepAliasHits) {
  MappingPipeline pipeline = build({{"Paris 7777", {}}, {"Other", {"7777"}}});
  EXPECT_EQ(ids_of(search(pipeline, "7777")), (std::vector<std::uint32_t>{1, 0}));
  pipeline.index.mode = CandidateSourceMode::Intersection;
  EXPECT_EQ(ids_of(search(pipeline, "7777")), (std::vector<std::uint32_t>{1}));
  pipeline.index.mode = CandidateSourceMode::EditDistanceGate;
  EXPECT_EQ(ids_of(search(pipeline, "7777")), (std::vector<std::uint32_t>{1}));
}

TEST(SearchCandidates, AliasOfAnUnknownValueIdYieldsNothing) {
  MappingPipeline pipeline = build({{"Other", {"7777"}}});
  pipeline.index.aliases.value_ids[0] = 5;
  EXPECT_TRUE(search(pipeline, "7777").empty());
}

TEST(SearchCandidates, CutEqualsThePrefixOfTheFullOrder) {
  std::vector<PipelineEntry> entries;
  for (int i = 0; i < 300; ++i) {
    entries.push_back({"harbor " + std::to_string(i % 37) + " trading " + std::to_string(i), {}});
  }
  const MappingPipeline pipeline = build(std::move(entries));
  const auto all = search(pipeline, "harbor trading", 1000);
  ASSERT_GT(all.size(), 40u);
  const auto first = search(pipeline, "harbor trading", 40);
  EXPECT_EQ(first, std::vector<FuzzyCandidate>(all.begin(), all.begin() + 40));
}

// The search reads the trees' derived shapes to skip work; a pipeline whose trees lack them (a
// snapshot read before they were rebuilt) must give the very same candidates, in the same order.
TEST(SearchCandidates, SameCandidatesWithoutDerivedShapes) {
  std::vector<PipelineEntry> entries;
  const char* words[] = {"harbor", "trading", "inc", "gmbh", "nordic", "café", "co", "global"};
  for (int i = 0; i < 400; ++i) {
    std::string value = std::string(words[i % 8]) + " " + words[(i * 5 + 1) % 8];
    if (i % 3 == 0) value += " " + std::to_string(i % 11);
    std::vector<std::string> aliases;
    if (i % 7 == 0) aliases.push_back(std::string(words[(i + 3) % 8]) + " " + words[i % 5]);
    entries.push_back({value, aliases});
  }
  const MappingPipeline shaped = build(entries);
  ASSERT_EQ(shaped.index.bk_tree.shapes.size(), shaped.index.bk_tree.nodes.size());
  MappingPipeline bare = build(entries);
  bare.index.bk_tree.shapes.clear();
  bare.index.aliases.bk_tree.shapes.clear();
  for (const char* query : {"harbor inc", "harbour trading", "cafe nordic", "global co 3",
                            "nordic café", "gmbh", "inc", "x", "trading trading 7"}) {
    EXPECT_EQ(search(shaped, query, 1000), search(bare, query, 1000)) << query;
  }
}

TEST(CandidateOrder, KeysDecideInTurn) {
  FuzzyOrderKey base;
  base.value_id = 1;
  FuzzyOrderKey later = base;
  later.value_id = 2;
  EXPECT_TRUE(candidate_order(base, later));
  auto better = [&](auto change) {
    FuzzyOrderKey b = later;
    change(b);
    return candidate_order(b, base) && !candidate_order(base, b);
  };
  EXPECT_TRUE(better([](FuzzyOrderKey& k) { k.term_is_query = true; }));
  EXPECT_TRUE(better([](FuzzyOrderKey& k) { k.alias_is_query = true; }));
  EXPECT_TRUE(better([](FuzzyOrderKey& k) { k.alias_hit = true; }));
  EXPECT_TRUE(better([](FuzzyOrderKey& k) { k.alias_similarity = 0.5; }));
  EXPECT_TRUE(better([](FuzzyOrderKey& k) { k.trigram_similarity = 0.5; }));
  EXPECT_TRUE(better([](FuzzyOrderKey& k) { k.edit_distance = 3; }));
  EXPECT_TRUE(better([](FuzzyOrderKey& k) { k.hit_count = 2; }));
  // A NaN similarity decides nothing: the id does.
  FuzzyOrderKey nan_key = later;
  nan_key.alias_similarity = std::numeric_limits<double>::quiet_NaN();
  EXPECT_TRUE(candidate_order(base, nan_key));
}

}  // namespace
}  // namespace korrimel::core
