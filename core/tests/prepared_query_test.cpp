// A query side prepared once for several pipelines answers every query exactly as each pipeline's
// own preparation does: used where its fold and abstention settings are the call's, passed over
// where they are not.
#include "korrimel/core/pipeline/prepared_query.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <thread>
#include <vector>

#include "index/query_keys.h"
#include "korrimel/core/pipeline/resolve.h"
#include "pipeline/cascade.h"
#include "pipeline_answers.h"

namespace korrimel::core {
namespace {

TEST(PreparedQuery, GateOnlyForItsOwnSettings) {
  AbstentionParams params;
  const PreparedQuery prepared("  Green VALLEY ", params);
  EXPECT_EQ(prepared.folded(), "green valley");
  EXPECT_EQ(prepared.features().query(), "green valley");
  EXPECT_NE(prepared.gate_for(params), nullptr);
  AbstentionParams other = params;
  other.min_fuzzy_token_similarity = 0.5;
  EXPECT_EQ(prepared.gate_for(other), nullptr);
  other = params;
  other.reject_numeric_mismatch = false;
  EXPECT_EQ(prepared.gate_for(other), nullptr);
}

// The lookup keys and the feature scorer are those of the fold, whatever the text's case, accents
// or spacing: each made alone from the fold holds what the prepared one holds.
TEST(PreparedQuery, KeysAndScorerAreThoseOfTheFold) {
  for (const char* text : {"  Green VALLEY Farms", "Z\u00fcrich \u00c9cole Bank", "O'Neil & Sons",
                           "\u00c5ngstr\u00f6m  Labs\tInc", "x100", ""}) {
    SCOPED_TRACE(text);
    const PreparedQuery prepared(text, AbstentionParams{});
    const QueryKeys alone(prepared.folded());
    const QueryKeys& keys = prepared.fuzzy_keys();
    EXPECT_EQ(keys.acronyms, alone.acronyms);
    EXPECT_EQ(keys.acronym_hashes, alone.acronym_hashes);
    EXPECT_EQ(keys.text, alone.text);
    EXPECT_EQ(prepared.features().acronym_keys(), alone.acronyms);
  }
}

// Pipelines with different gate settings answer queries (typos, words, acronyms, numbers, codes)
// with a query side prepared for the same text under each setting, for a text written otherwise
// that folds alike (its fold and keys serve, its text does not), or for another text: every answer
// is the one without it.
TEST(PreparedQuery, AnswersAsEachPipelineAlone) {
  const std::vector<std::string> pieces = {
      "green", "grene", "valley", "farms", "new", "york",  "yrok", "gvf", "acme",
      "42",    "sao",   "paulo",  "x100",  "pro", "smith", "sons", "ltd", "z\u00fcrich"};
  std::mt19937_64 rng(31);
  std::vector<std::string> queries = testing::sample_queries();
  for (int q = 0; q < 60; ++q) {
    std::string text;
    for (int w = 1 + int(rng() % 3); w > 0; --w) text += pieces[rng() % pieces.size()] + " ";
    queries.push_back(text);
  }
  std::vector<AbstentionParams> settings(3);
  settings[1].min_fuzzy_token_similarity = 0.5;
  settings[2].enabled = false;
  for (const AbstentionParams& pipeline_params : settings) {
    PipelineState pipeline = testing::sample_pipeline();
    pipeline.abstention = pipeline_params;
    for (const std::string& q : queries) {
      SCOPED_TRACE("query '" + q + "'");
      const ResolveResponse alone =
          resolve_query(pipeline, q, {.top_n = 5, .include_explanations = true});
      for (const AbstentionParams& prepared_params : settings) {
        for (const std::string& text : {q, " " + q + " ", std::string("acme")}) {
          const PreparedQuery prepared(text, prepared_params);
          EXPECT_EQ(resolve_query(
                        pipeline, q,
                        {.top_n = 5, .include_explanations = true, .prepared_query = &prepared}),
                    alone);
        }
      }
    }
  }
}

// One prepared query read by pipelines of different search settings (edit limits, trigram
// minimums, source modes) from several threads at once, as the fields of one catalog call read
// it: its lookup keys, made by the first search, serve every pipeline as its own would.
TEST(PreparedQuery, KeysSharedAcrossPipelinesAndThreads) {
  std::vector<PipelineState> pipelines;
  for (std::uint32_t edits : {0u, 1u, 2u, 3u}) {
    PipelineState pipeline = testing::sample_pipeline();
    pipeline.query.max_edit_distance = edits;
    pipeline.query.min_trigram_similarity = 0.1 * edits;
    if (edits == 3) pipeline.index.mode = CandidateSourceMode::EditDistanceGate;
    pipelines.push_back(std::move(pipeline));
  }
  std::vector<std::string> queries = testing::sample_queries();
  queries.insert(queries.end(), {"grene valey", "gvf", "z\u00fcrrich", "ACME  ltd", "x 100"});
  for (const std::string& q : queries) {
    SCOPED_TRACE("query '" + q + "'");
    std::vector<ResolveResponse> alone;
    for (const PipelineState& pipeline : pipelines) {
      alone.push_back(resolve_query(pipeline, q, {.top_n = 5}));
    }
    const PreparedQuery prepared(q, testing::sample_pipeline().abstention);
    std::vector<ResolveResponse> shared(pipelines.size());
    {
      std::vector<std::jthread> threads;
      for (std::size_t i = 0; i < pipelines.size(); ++i) {
        threads.emplace_back([&, i] {
          shared[i] = resolve_query(pipelines[i], q, {.top_n = 5, .prepared_query = &prepared});
        });
      }
    }
    for (std::size_t i = 0; i < pipelines.size(); ++i) EXPECT_EQ(shared[i], alone[i]) << i;
  }
}

}  // namespace
}  // namespace korrimel::core
