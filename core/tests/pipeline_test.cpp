/*
 * Tests build_pipeline_state and build_mapping_pipeline_on: which settings a built pipeline takes,
 * how a stop token ends a build, and that the built bytes do not depend on the pool's thread
 * count. Entries are folded; those folding to nothing are dropped along with their aliases, and
 * those folding alike share one values key while each still counts as a value. Every sub-index
 * files a value under the same id, in entry order, and the alias index maps each kept alias to its
 * value's id. Bare snapshot bytes serve as the equality check between builds.
 */
#include "korrimel/core/pipeline/pipeline.h"

#include <gtest/gtest.h>

#include <stop_token>
#include <string>
#include <vector>

#include "korrimel/core/parallel/worker_pool.h"
#include "korrimel/core/snapshot/pipeline_snapshot.h"
#include "pipeline/cascade.h"
#include "pipeline/pipeline_build.h"
#include "pipeline/pipeline_state.h"
#include "snapshot/pipeline_body.h"

namespace korrimel::core {
namespace {

using Texts = std::vector<std::string>;

// Dereferencing assumes the empty input passes the checks, which the settings tests show.
PipelineState build(std::vector<PipelineEntry> entries) {
  return build_pipeline_state(std::move(entries), *check_pipeline_settings({}));
}

TEST(MappingPipeline, BuildersDefaults) {
  PipelineSettingsInput input;
  input.max_edit_distance = 0;
  input.min_raw_score = 0.25;
  input.reject_numeric_mismatch = false;
  const PipelineSettings settings = *check_pipeline_settings(input);
  const PipelineState pipeline = build_pipeline_state({{"Paris", {}}}, settings);
  // The state copies query, min_raw_score and abstention from the settings; mode, logistic use,
  // explanations, variant index, weights and calibration start at defaults, with a Union candidate
  // source.
  EXPECT_EQ(pipeline.query, settings.query);
  EXPECT_EQ(pipeline.min_raw_score, 0.25);
  EXPECT_EQ(pipeline.abstention, settings.abstention);
  EXPECT_EQ(pipeline.mode, 0u);
  EXPECT_EQ(pipeline.index.mode, CandidateSourceMode::Union);
  EXPECT_FALSE(pipeline.use_logistic);
  EXPECT_FALSE(pipeline.include_explanations);
  EXPECT_EQ(pipeline.variant_index.get(), nullptr);
  EXPECT_EQ(pipeline.weights, MappingWeights{});
  EXPECT_EQ(pipeline.calibration, LogisticCalibration{});
}

// More values than the build walks between two looks at its stop token, with aliases.
std::vector<PipelineEntry> many_entries() {
  std::vector<PipelineEntry> entries;
  for (int i = 0; i < 10000; ++i)
    entries.push_back({"Company " + std::to_string(i) + " Holdings", {"CH" + std::to_string(i)}});
  return entries;
}

TEST(MappingPipeline, AStoppedTokenEndsTheBuildAndALiveOneChangesNothing) {
  const PipelineSettings settings = *check_pipeline_settings({});
  std::stop_source stopped;
  stopped.request_stop();
  // A token stopped before the call still ends the build with CoreError::stopped instead of
  // returning a partial state.
  auto ended = build_pipeline_state(many_entries(), settings, stopped.get_token());
  ASSERT_FALSE(ended);
  EXPECT_EQ(ended.error(), CoreError::stopped());

  std::stop_source live;
  auto built = build_pipeline_state(many_entries(), settings, live.get_token());
  ASSERT_TRUE(built) << built.error().message();
  const PipelineState plain = build_pipeline_state(many_entries(), settings);
  EXPECT_EQ(*encode_bare_snapshot(*built), *encode_bare_snapshot(plain));
}

// The build splits its work over the pool's threads; what it builds may not depend on how many.
TEST(MappingPipeline, EveryPoolSizeBuildsTheSameBytes) {
  std::vector<PipelineEntry> entries = many_entries();
  // Repeats, values folding to nothing, and aliases folding alike or to nothing.
  entries.push_back({"Company 17 Holdings", {"CH17", "ch17", "!!"}});
  entries.push_back({"", {"ghost"}});
  entries.push_back({"Ünïcödé Straße", {"Strasse"}});
  const PipelineSettings settings = *check_pipeline_settings({});
  WorkerPool alone(1);
  // A one-thread pool gives the reference bytes that every larger pool must match.
  const auto expected = build_mapping_pipeline_on(alone, entries, settings, {});
  ASSERT_TRUE(expected) << expected.error().message();
  const auto expected_bytes = *encode_bare_snapshot(*expected);
  for (std::size_t threads : {2, 3, 8}) {
    WorkerPool pool(threads);
    const auto built = build_mapping_pipeline_on(pool, entries, settings, {});
    ASSERT_TRUE(built) << built.error().message();
    EXPECT_EQ(*encode_bare_snapshot(*built), expected_bytes) << threads << " threads";
  }
}

TEST(MappingPipeline, ValuesFoldingAlikeShareOneKeyAndGetTheirOwnIds) {
  const PipelineState pipeline =
      build({{"Paris", {}}, {"", {"ghost"}}, {"!!!", {"x"}}, {"paris", {}}, {"Paris", {}}});
  ASSERT_EQ(pipeline.values.size(), 1u);
  // The key keeps every original spelling, duplicates included, in entry order.
  EXPECT_EQ(*pipeline.values.find("paris"), (Texts{"Paris", "paris", "Paris"}));
  // value_count counts kept entries (3), not keys (1).
  EXPECT_EQ(pipeline.value_count(), 3u);
  // The aliases of the dropped entries went with them.
  EXPECT_TRUE(pipeline.index.aliases.terms.empty());
}

TEST(MappingPipeline, EveryIndexHoldsAValueUnderItsId) {
  const PipelineState pipeline = build({{"Green Valley Farms", {"GVF Co", "  "}},
                                        {"Rupert", {}},
                                        {"New York", {"NYC", "new york", "Big Apple"}}});
  const CompositeIndex& index = pipeline.index;
  const Texts folded = {"green valley farms", "rupert", "new york"};
  // Ids follow entry order, so position id in each sub-index's terms holds the id-th folded value.
  ASSERT_EQ(index.bk_tree.nodes.size(), folded.size());
  for (std::size_t id = 0; id < folded.size(); ++id) {
    EXPECT_EQ(index.bk_tree.terms[id], folded[id]);
    EXPECT_EQ(index.bk_tree.nodes[id].value_id, id);
    EXPECT_EQ(index.trigram.terms[id], folded[id]);
    EXPECT_EQ(index.phonetic.terms[id], folded[id]);
    EXPECT_EQ(index.initialism.terms[id], folded[id]);
  }
  // The alias index folds its aliases, drops the empty fold and keeps an alias equal to its value.
  EXPECT_EQ(index.aliases.terms, (Texts{"gvf co", "nyc", "new york", "big apple"}));
  // value_ids maps each alias to its value's id: "gvf co" to 0 and the three New York aliases to
  // 2; the blank alias left no entry.
  EXPECT_EQ(index.aliases.value_ids, (std::vector<std::uint32_t>{0, 2, 2, 2}));
  EXPECT_EQ(search_initialism_index(index.initialism, "gvf"), (std::vector<std::uint32_t>{0}));
  // A phonetic search for "robert" returns Rupert's id, 1.
  EXPECT_EQ(search_phonetic_index(index.phonetic, "robert"), (std::vector<std::uint32_t>{1}));
}

TEST(MappingPipeline, NoKeptValueGivesAnEmptyPipeline) {
  // Both values fold to nothing, so the first one's alias goes with it and every index stays
  // empty.
  const PipelineState pipeline = build({{"  ", {"alias"}}, {"?!", {}}});
  EXPECT_EQ(pipeline.value_count(), 0u);
  EXPECT_TRUE(pipeline.values.empty());
  EXPECT_TRUE(pipeline.index.trigram.terms.empty());
  EXPECT_TRUE(pipeline.index.aliases.terms.empty());
}

TEST(MappingPipeline, MovesKeepEverything) {
  PipelineState source = build({{"Rupert", {"Bert"}}});
  PipelineState moved(std::move(source));
  EXPECT_EQ(moved.value_count(), 1u);
  EXPECT_EQ(moved.index.aliases.terms, (Texts{"bert"}));
}

}  // namespace
}  // namespace korrimel::core
