// Value traits against recomputation: a pipeline derives them for every value when it is built,
// read from a snapshot or copied; each value's are what CandidateCodes::of and
// meaningful_token_places give for its term; and a pipeline answers exactly as it does without
// them, when scoring derives everything per candidate.
#include "pipeline/value_traits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "korrimel/core/pipeline/memory_estimate.h"
#include "korrimel/core/pipeline/resolve.h"
#include "korrimel/core/snapshot/resolver_snapshot.h"
#include "pipeline/cascade.h"
#include "pipeline/clone.h"
#include "pipeline/index_memory.h"
#include "pipeline_answers.h"
#include "snapshot/pipeline_body.h"

namespace korrimel::core {
namespace {

bool same_tokens(std::span<const MeaningfulToken> a, const std::vector<MeaningfulToken>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](const MeaningfulToken& x, const MeaningfulToken& y) {
                      return x.begin == y.begin && x.bytes == y.bytes && x.scalars == y.scalars;
                    });
}

void expect_traits_of_terms(const PipelineState& pipeline) {
  const std::vector<BkTreeNode>& nodes = pipeline.index.bk_tree.nodes;
  ASSERT_EQ(pipeline.value_traits.size(), nodes.size());
  for (std::uint32_t id = 0; id < nodes.size(); ++id) {
    SCOPED_TRACE(pipeline.index.bk_tree.terms[id]);
    const CandidateTraits traits = pipeline.value_traits.of(id);
    ASSERT_NE(traits.codes, nullptr);
    EXPECT_EQ(*traits.codes, CandidateCodes::of(pipeline.index.bk_tree.terms[id]));
    const auto places =
        meaningful_token_places(pipeline.index.bk_tree.terms[id], ValueTraits::MAX_TOKENS);
    ASSERT_EQ(traits.tokens.has_value(), places.has_value());
    if (places) {
      EXPECT_TRUE(same_tokens(*traits.tokens, *places));
    }
  }
  const CandidateTraits past = pipeline.value_traits.of(std::uint32_t(nodes.size()));
  EXPECT_EQ(past.codes, nullptr);
  EXPECT_FALSE(past.tokens);
}

PipelineState without_traits(const PipelineState& pipeline) {
  PipelineState copy = clone_mapping_pipeline(pipeline);
  copy.value_traits = ValueTraits{};
  return copy;
}

TEST(ValueTraits, BuiltReadAndCopiedPipelinesHoldTheTraitsOfTheirTerms) {
  const PipelineState built = testing::sample_pipeline();
  expect_traits_of_terms(built);
  expect_traits_of_terms(clone_mapping_pipeline(built));
  auto bytes = encode_resolver_snapshot(built, nullptr);
  ASSERT_TRUE(bytes);
  auto read = decode_resolver_snapshot(*bytes);
  ASSERT_TRUE(read);
  expect_traits_of_terms(PipelineStateAccess::state(read->pipeline));
  // Derived data only: the snapshot of the read pipeline is the same bytes.
  EXPECT_EQ(encode_resolver_snapshot(read->pipeline, nullptr).value(), *bytes);
}

// The estimate counts the traits, at most 80 bytes per value; a value with more meaningful tokens
// than are kept has codes but no tokens, and is still answered alike.
TEST(ValueTraits, CountInTheEstimateAndLeaveLongValuesToScoring) {
  const std::string long_value = "alpha beta gamma delta epsilon zeta eta theta iota";
  PipelineState pipeline = build_pipeline_state(
      {{long_value, {}}, {"Alpha Centauri", {"AC"}}, {"Beta Gamma", {}}}, PipelineSettings{});
  expect_traits_of_terms(pipeline);
  EXPECT_FALSE(pipeline.value_traits.of(0).tokens);
  EXPECT_TRUE(pipeline.value_traits.of(1).tokens);
  const std::uint64_t bytes = pipeline.value_traits.memory_bytes();
  EXPECT_GT(bytes, 0u);
  EXPECT_LE(bytes, 80u * pipeline.value_count());
  const PipelineState stripped = without_traits(pipeline);
  EXPECT_EQ(estimate_pipeline_memory(pipeline), estimate_pipeline_memory(stripped) + bytes);
  testing::expect_same_answers(pipeline, stripped,
                               {"alpha beta gama delta", "alpha", "tehta iota", "abgde", "bta"});
}

// Random vocabularies (articles, suffix and weak words, numbers, fillers, non-ASCII and long
// names) and queries (typos of values, their words, acronyms) under several gate settings: every
// answer with the traits is the answer without them.
TEST(ValueTraits, RandomPipelinesAnswerAsWithoutTraits) {
  const std::vector<std::string> words = {
      "the",   "and",    "inc",    "ltd",      "company",  "holdings",    "north",   "nord",
      "green", "greene", "valley", "vally",    "farms",    "m\u00fcrren", "murren",  "\u00e9cole",
      "2024",  "xxxx",   "route",  "66a",      "alpha",    "alpah",       "kalomer", "kalomre",
      "a",     "b",      "c",      "zelpavin", "zeplavin", "co",          "tor",     "torvin"};
  std::mt19937_64 rng(29);
  auto name = [&](int most) {
    std::string t;
    for (int w = 1 + int(rng() % most); w > 0; --w) {
      t += (t.empty() ? "" : " ") + words[rng() % words.size()];
    }
    return t;
  };
  auto typo = [&](std::string t) {
    if (t.size() > 3) {
      const std::size_t at = rng() % (t.size() - 1);
      if (rng() % 2) {
        std::swap(t[at], t[at + 1]);
      } else {
        t.erase(at, 1);
      }
    }
    return t;
  };
  for (int round = 0; round < 12; ++round) {
    std::vector<PipelineEntry> entries;
    for (int v = 0; v < 60; ++v) {
      PipelineEntry entry{name(round % 3 == 0 ? 11 : 4), {}};
      if (rng() % 4 == 0) entry.aliases.push_back(name(2));
      entries.push_back(std::move(entry));
    }
    std::vector<std::string> queries;
    for (int q = 0; q < 25; ++q) {
      const std::string& value = entries[rng() % entries.size()].value;
      switch (rng() % 4) {
        case 0:
          queries.push_back(typo(value));
          break;
        case 1:
          queries.push_back(value.substr(0, value.find(' ')));
          break;
        case 2: {
          std::string letters;
          for (std::size_t i = 0; i < value.size(); ++i) {
            if (i == 0 || value[i - 1] == ' ') letters += value[i];
          }
          queries.push_back(letters);
          break;
        }
        default:
          queries.push_back(typo(name(3)));
      }
    }
    PipelineSettings settings;
    settings.min_raw_score = round % 2 ? 0.0 : 0.3;
    settings.abstention.min_fuzzy_token_similarity = round % 4 < 2 ? 0.8 : 0.5;
    settings.abstention.reject_numeric_mismatch = round % 3 != 1;
    const PipelineState pipeline = build_pipeline_state(std::move(entries), settings);
    const PipelineState stripped = without_traits(pipeline);
    for (const std::string& q : queries) {
      SCOPED_TRACE("query '" + q + "'");
      ASSERT_EQ(resolve_query(pipeline, q, {.top_n = 5, .include_explanations = true}),
                resolve_query(stripped, q, {.top_n = 5, .include_explanations = true}));
    }
  }
}

}  // namespace
}  // namespace korrimel::core
