// Pipeline construction per value at 100k values, and per-call cost of the phonetic, initialism
// and alias searches, the abstention gate and the mismatch guards.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "korrimel/core/pipeline/pipeline.h"
#include "korrimel/core/scoring/abstention.h"
#include "korrimel/core/scoring/mismatch_guards.h"
#include "pipeline/pipeline_state.h"

namespace {

using namespace korrimel::core;

// Pronounceable two- or three-word names with an alias each, from a fixed seed.
std::vector<PipelineEntry> synthetic_entries(std::size_t count) {
  // There are sixteen syllables, which matches the % 16 below; if one is added without changing
  // that constant, it is never chosen.
  static const char* const SYLLABLES[] = {"ka", "lo",  "mer", "vin", "sa",  "tor", "de",  "bri",
                                          "ul", "fen", "ga",  "ro",  "nis", "pa",  "qua", "zel"};
  // With a fixed seed, every call returns the same entries, so shared_pipeline and the build
  // benchmark index the same names.
  std::mt19937 random(12345);
  auto word = [&] {
    std::string w;
    // Each word gets 2 + (0 to 2) syllables, so it has two, three or four.
    const int syllables = 2 + int(random() % 3);
    for (int s = 0; s < syllables; ++s) w += SYLLABLES[random() % 16];
    return w;
  };
  std::vector<PipelineEntry> entries;
  entries.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    std::string value = word() + " " + word();
    // Roughly one value in three gets a third word.
    if (random() % 3 == 0) value += " " + word();
    std::string alias = word();
    entries.push_back({std::move(value), {std::move(alias)}});
  }
  return entries;
}

const MappingPipeline& shared_pipeline() {
  static const MappingPipeline pipeline =
      build_mapping_pipeline(synthetic_entries(100000), *check_pipeline_settings({}));
  return pipeline;
}

void BM_BuildPipeline100k(benchmark::State& state) {
  const std::vector<PipelineEntry> entries = synthetic_entries(100000);
  const PipelineSettings settings = *check_pipeline_settings({});
  for (auto _ : state) {
    // Every iteration rebuilds from the same entries, and the items-processed count below turns
    // the time into a rate per value.
    MappingPipeline pipeline = build_mapping_pipeline(entries, settings);
    benchmark::DoNotOptimize(pipeline.value_count());
  }
  // With 3 iterations of 100,000 entries, this reports 300,000 items.
  state.SetItemsProcessed(state.iterations() * std::int64_t(entries.size()));
}
BENCHMARK(BM_BuildPipeline100k)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PhoneticSearch100k(benchmark::State& state) {
  const PipelineState& pipeline = PipelineStateAccess::state(shared_pipeline());
  for (auto _ : state) {
    benchmark::DoNotOptimize(search_phonetic_index(pipeline.index.phonetic, "kalomer vinsa"));
  }
}
BENCHMARK(BM_PhoneticSearch100k);

void BM_InitialismSearch100k(benchmark::State& state) {
  const PipelineState& pipeline = PipelineStateAccess::state(shared_pipeline());
  for (auto _ : state) {
    benchmark::DoNotOptimize(search_initialism_index(pipeline.index.initialism, "kvb"));
  }
}
BENCHMARK(BM_InitialismSearch100k);

void BM_AliasSearch100k(benchmark::State& state) {
  const PipelineState& pipeline = PipelineStateAccess::state(shared_pipeline());
  for (auto _ : state) {
    benchmark::DoNotOptimize(search_alias_index(pipeline.index.aliases, "kalomervin", 2, 0.3));
  }
}
BENCHMARK(BM_AliasSearch100k);

void BM_AbstentionGateTokenEvidence(benchmark::State& state) {
  // The params and the feature vector are built outside the loop, so only the gate call is timed.
  const AbstentionParams params;
  const FeatureVector features;
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        passes_abstention("acme holdings 2020", "acmes holding company", features, false, params));
  }
}
BENCHMARK(BM_AbstentionGateTokenEvidence);

void BM_MismatchGuards(benchmark::State& state) {
  for (auto _ : state) {
    // Both guards run in each iteration, so the reported time is the sum of the two.
    benchmark::DoNotOptimize(qualifier_mismatch_guard("type ii route 66a", "type 2 route 66b"));
    benchmark::DoNotOptimize(alphanumeric_mismatch_guard("size 10 mm", "size 10 cm"));
  }
}
BENCHMARK(BM_MismatchGuards);

}  // namespace
