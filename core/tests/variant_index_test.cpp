#include "pipeline/variant_index.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace korrimel::core {
namespace {

using Candidates = std::vector<Candidate>;

MappingPipeline build(std::vector<PipelineEntry> entries) {
  return build_mapping_pipeline(std::move(entries), *check_pipeline_settings({}));
}

Candidate value_of(std::string value) { return Candidate{std::move(value), std::nullopt}; }
Candidate filed(std::string value, std::string alias) {
  return Candidate{std::move(value), std::move(alias)};
}

Candidates sorted(const VariantMap& map, std::string_view key) {
  return sorted_variant_candidates(map, key);
}

std::vector<const VariantMap*> all_maps(const VariantIndex& index) {
  return {&index.code_token_map,      &index.token_key_map,         &index.apostrophe_map,
          &index.punctuation_map,     &index.ampersand_map,         &index.legal_form_map,
          &index.parenthetical_map,   &index.alias_marker_map,      &index.transliteration_map,
          &index.qualifier_map,       &index.alphanumeric_code_map, &index.code_key_map,
          &index.canonical_digits_map};
}

void expect_invariants(const VariantIndex& index) {
  for (const VariantMap* map : all_maps(index)) {
    for (const auto& [key, list] : *map) {
      EXPECT_FALSE(list.empty()) << key;
      Candidates copy = list;
      sort_unique_candidates(copy);
      EXPECT_EQ(copy.size(), list.size()) << "repeated candidate under " << key;
    }
  }
}

TEST(VariantIndex, EmptyValuesGiveThirteenEmptyMaps) {
  const MappingPipeline pipeline = build({{"!!!", {"alias 2024"}}});
  const VariantIndex index = build_variant_index(pipeline.index, pipeline.values);
  for (const VariantMap* map : all_maps(index)) EXPECT_TRUE(map->empty());
}

TEST(VariantIndex, ValuesFoldingAlikeFileASharedVariantOnce) {
  const MappingPipeline pipeline = build({{"Müller & Co", {}}, {"Muller & Co", {}}});
  const VariantIndex index = build_variant_index(pipeline.index, pipeline.values);
  EXPECT_EQ(sorted(index.ampersand_map, "muller and co"),
            (Candidates{filed("muller co", "muller and co")}));
  expect_invariants(index);
}

TEST(VariantIndex, ValueAndAliasKeysStayApart) {
  // The alias folds to its value's text: both candidates stay under each key of the text.
  const MappingPipeline pipeline =
      build({{"Acme Widgets 2024", {"acme widgets 2024", "ACME WIDGETS 2024", "Widget Shop"}}});
  const VariantIndex index = build_variant_index(pipeline.index, pipeline.values);
  const Candidates both = {value_of("acme widgets 2024"),
                           filed("acme widgets 2024", "acme widgets 2024")};
  EXPECT_EQ(sorted(index.code_token_map, "2024"), both);
  EXPECT_EQ(sorted(index.canonical_digits_map, "2024"), both);
  EXPECT_EQ(sorted(index.token_key_map, "shop widget"),
            (Candidates{filed("acme widgets 2024", "widget shop")}));
  // Aliases reach only the maps of their own keys.
  EXPECT_TRUE(index.apostrophe_map.empty());
  expect_invariants(index);
}

TEST(VariantIndex, RepeatedTokensAndDigits) {
  const MappingPipeline pipeline = build({{"a12b a12b", {}}, {"Part 00420", {}}, {"ab12", {}}});
  const VariantIndex index = build_variant_index(pipeline.index, pipeline.values);
  EXPECT_EQ(index.code_token_map.at("a12b").size(), 1u);
  EXPECT_EQ(sorted(index.canonical_digits_map, "420"), (Candidates{value_of("part 00420")}));
  EXPECT_FALSE(index.canonical_digits_map.contains("12"));
  EXPECT_EQ(sorted(index.code_key_map, "part420"), (Candidates{value_of("part 00420")}));
}

TEST(VariantIndex, AliasWithoutItsValueAddsNothing) {
  MappingPipeline pipeline = build({{"Alpha", {"zz 9999"}}});
  pipeline.index.aliases.value_ids[0] = 7;  // no such node
  const VariantIndex index = build_variant_index(pipeline.index, pipeline.values);
  EXPECT_FALSE(index.code_token_map.contains("9999"));
}

TEST(VariantIndex, KeySharedByManyValuesKeepsEveryValueOnce) {
  // Far past the scan limit, with every value filed twice under the shared key.
  std::vector<PipelineEntry> entries;
  for (int i = 0; i < 300; ++i) {
    const std::string name = "firm " + std::to_string(i) + "x 1999";
    entries.push_back({name, {name + " ", name + " inc"}});
  }
  const MappingPipeline pipeline = build(std::move(entries));
  const VariantIndex index = build_variant_index(pipeline.index, pipeline.values);
  // Per value: the value itself, the alias equal to it (filed once), and the 'inc' alias.
  EXPECT_EQ(index.code_token_map.at("1999").size(), 900u);
  expect_invariants(index);
  Candidate probe = filed("firm 5x 1999", "firm 5x 1999 inc");
  EXPECT_TRUE(contains_candidate(probe, index.code_token_map.at("1999")));
  probe.alias = std::nullopt;
  EXPECT_TRUE(contains_candidate(probe, index.code_token_map.at("1999")));
}

TEST(VariantIndex, SplitBuildFilesEveryListAsOneChunkDoes) {
  // Keys shared across chunks and blocks (a year past the scan limit, legal forms, aliases equal
  // to their value), repeated texts, and values folding alike: each list must come out with the
  // same candidates in the same order however the sources are split.
  std::vector<PipelineEntry> entries;
  for (int i = 0; i < 120; ++i) {
    const std::string name = "firm " + std::to_string(i % 50) + "x 1999 Ltd";
    entries.push_back({name, {name, "Firm " + std::to_string(i % 7) + " Holdings AB-12"}});
    entries.push_back({"Ünion Tradïng " + std::to_string(i % 9) + " GmbH", {}});
  }
  const MappingPipeline pipeline = build(std::move(entries));
  const VariantIndex whole =
      build_variant_index(pipeline.index, pipeline.values, {.sources_per_chunk = 100000});
  ASSERT_GT(whole.code_token_map.at("1999").size(), 16u);
  for (const VariantBuildShape shape : {VariantBuildShape{.sources_per_chunk = 1},
                                        VariantBuildShape{3, 2}, VariantBuildShape{7, 1}}) {
    EXPECT_TRUE(build_variant_index(pipeline.index, pipeline.values, shape) == whole)
        << shape.sources_per_chunk << " per chunk, " << shape.chunks_per_block << " per block";
  }
  expect_invariants(whole);
}

TEST(VariantIndex, EnsureBuildsOnceUnderConcurrentFirstUse) {
  const MappingPipeline pipeline = build({{"Acme 2024", {}}, {"Beta 2024", {}}});
  EXPECT_EQ(pipeline.variant_index.get(), nullptr);
  std::vector<const VariantIndex*> seen(8, nullptr);
  std::vector<std::thread> threads;
  for (std::size_t t = 0; t < seen.size(); ++t) {
    threads.emplace_back([&, t] { seen[t] = &ensure_variant_index(pipeline); });
  }
  for (std::thread& thread : threads) thread.join();
  for (const VariantIndex* index : seen) EXPECT_EQ(index, seen[0]);
  EXPECT_EQ(&ensure_variant_index(pipeline), seen[0]);
  EXPECT_EQ(seen[0]->code_token_map.at("2024").size(), 2u);
}

}  // namespace
}  // namespace korrimel::core
