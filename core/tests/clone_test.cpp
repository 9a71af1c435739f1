#include "pipeline/clone.h"

#include <gtest/gtest.h>

#include <bit>
#include <limits>

#include "korrimel/core/pipeline/resolve.h"
#include "pipeline/cascade.h"
#include "pipeline/variant_index.h"
#include "pipeline_answers.h"

namespace korrimel::core {
namespace {

using testing::expect_same_answers;
using testing::expect_same_pipeline;
using testing::sample_pipeline;
using testing::sample_queries;

TEST(ClonePipeline, CopyEqualsItsSourceInEveryField) {
  PipelineState source = sample_pipeline();
  source.weights.soundex = std::bit_cast<double>(std::uint64_t{0x7FF800000000BEEF});
  source.calibration.center = -0.0;
  source.use_logistic = true;
  source.include_explanations = true;
  source.mode = 1;
  source.index.mode = CandidateSourceMode::Intersection;
  source.query.max_edit_distance = 1;
  source.abstention.enabled = false;
  const PipelineState copy = clone_mapping_pipeline(source);
  expect_same_pipeline(source, copy);
}

TEST(ClonePipeline, CopyAnswersLikeItsSourceAndBuildsItsOwnVariantIndex) {
  const PipelineState source = sample_pipeline();
  const PipelineState copy = clone_mapping_pipeline(source);
  EXPECT_EQ(copy.variant_index.get(), nullptr);
  expect_same_answers(source, copy, sample_queries());
  // Both built their own index on the way, from the same content.
  ASSERT_NE(source.variant_index.get(), nullptr);
  ASSERT_NE(copy.variant_index.get(), nullptr);
  EXPECT_NE(source.variant_index.get(), copy.variant_index.get());
  EXPECT_EQ(*source.variant_index.get(), *copy.variant_index.get());
}

TEST(ClonePipeline, CopyCarriesABuiltVariantIndex) {
  const PipelineState source = sample_pipeline();
  const VariantIndex& built = ensure_variant_index(source);
  const PipelineState copy = clone_mapping_pipeline(source);
  ASSERT_NE(copy.variant_index.get(), nullptr);
  EXPECT_NE(copy.variant_index.get(), &built);
  EXPECT_EQ(*copy.variant_index.get(), built);
  // The copy answers through the index it carries: its cell keeps the same object.
  const VariantIndex* carried = copy.variant_index.get();
  resolve_query(copy, "model x100", {.top_n = 5});
  EXPECT_EQ(copy.variant_index.get(), carried);
  expect_same_answers(source, copy, sample_queries());
}

// The copy's trigram lookups point into its own posting lists, not its source's.
TEST(ClonePipeline, CopyBuildsItsOwnTrigramLookups) {
  const PipelineState source = sample_pipeline();
  const PipelineState copy = clone_mapping_pipeline(source);
  for (const auto* trigram : {&copy.index.trigram, &copy.index.aliases.trigram}) {
    ASSERT_TRUE(trigram->lookup.built_for(trigram->terms.size()));
    for (const auto& [key, ids] : trigram->postings) {
      ASSERT_EQ(trigram->lookup.find(key).ids, &ids);
    }
  }
  EXPECT_FALSE(copy.index.trigram.postings.empty());
  expect_same_answers(source, copy, sample_queries());
}

TEST(ClonePipeline, CopiesEvolveApart) {
  PipelineState source = sample_pipeline();
  PipelineState copy = clone_mapping_pipeline(source);
  ensure_variant_index(source);
  EXPECT_EQ(copy.variant_index.get(), nullptr);
  const std::size_t terms = source.index.bk_tree.terms.size();
  copy.index.bk_tree.terms.push_back("changed");
  EXPECT_EQ(source.index.bk_tree.terms.size(), terms);
  // The copy's map, which names its keys in the copied list, still shares nothing it changed.
  copy.values.share_keys(copy.index.bk_tree.terms);
  EXPECT_FALSE(source.values.key_texts().shares_with(copy.values.key_texts()));
  // The source still answers as before.
  const PipelineState fresh = sample_pipeline();
  expect_same_answers(fresh, source, sample_queries());
}

}  // namespace
}  // namespace korrimel::core
