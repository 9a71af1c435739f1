// Resolver latency over synthetic vocabularies of 10k, 100k and 1M values: pipeline build, variant
// index build, and p50/p99 of single queries by kind (exact hits, variant hits, fuzzy hits of one
// or two edits, queries with a common word, abstaining queries). Each benchmark runs its whole
// query set once per iteration and reports the percentiles as counters (microseconds).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "resolve_vocabulary.h"

namespace {

using namespace korrimel::core;
using namespace korrimel::core::bench;

void BM_Build(benchmark::State& state) {
  const std::size_t count = std::size_t(state.range(0));
  const Vocabulary& v = vocabulary(count);
  const PipelineSettings settings = *check_pipeline_settings({});
  for (auto _ : state) {
    // Each phase has its own clock start, so build_s holds only the pipeline build and
    // variant_index_s holds only the variant index.
    auto start = Clock::now();
    MappingPipeline p = build_mapping_pipeline(v.entries, settings);
    state.counters["build_s"] = seconds_since(start);
    start = Clock::now();
    const VariantIndex& index = ensure_variant_index(PipelineStateAccess::state(p));
    state.counters["variant_index_s"] = seconds_since(start);
    benchmark::DoNotOptimize(&index);
  }
}
// Only 10k and 100k are built here, while the exact and fuzzy query benchmarks also run at 1M.
BENCHMARK(BM_Build)->Arg(10000)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);

enum QueryKind { Exact, Variant, Fuzzy, CommonWord, Abstaining };

void run_queries(benchmark::State& state, QueryKind kind) {
  const std::size_t count = std::size_t(state.range(0));
  const Vocabulary& v = vocabulary(count);
  const MappingPipeline& p = pipeline(count);
  // Abstaining is the fallback: any kind not tested earlier in this chain picks
  // abstaining_queries.
  const std::vector<std::string>& queries = kind == Exact        ? v.exact_queries
                                            : kind == Variant    ? v.variant_queries
                                            : kind == Fuzzy      ? v.fuzzy_queries
                                            : kind == CommonWord ? v.common_word_queries
                                                                 : v.abstaining_queries;
  std::vector<double> micros;
  std::size_t answered = 0;
  for (auto _ : state) {
    // Both are reset every iteration, so the percentiles and the answered share come from the last
    // iteration only.
    micros.clear();
    answered = 0;
    for (const std::string& query : queries) {
      const auto start = Clock::now();
      ResolveResponse r = resolve_query(p, query, {.top_n = 5});
      micros.push_back(seconds_since(start) * 1e6);
      answered += !r.candidates.empty();
      benchmark::DoNotOptimize(r);
    }
  }
  // Sorting lets the percentiles be read by index: with 2,000 queries, p50 is micros[1000] and p99
  // is micros[1980]; the query set must not be empty.
  std::sort(micros.begin(), micros.end());
  state.counters["p50_us"] = micros[micros.size() / 2];
  state.counters["p99_us"] = micros[micros.size() * 99 / 100];
  // This is the fraction of queries that returned at least one candidate, from 0 to 1.
  state.counters["answered"] = double(answered) / double(queries.size());
}

void BM_ExactHit(benchmark::State& s) { run_queries(s, Exact); }
void BM_VariantHit(benchmark::State& s) { run_queries(s, Variant); }
void BM_FuzzyHit(benchmark::State& s) { run_queries(s, Fuzzy); }
void BM_CommonWord(benchmark::State& s) { run_queries(s, CommonWord); }
void BM_Abstaining(benchmark::State& s) { run_queries(s, Abstaining); }
// Exact hits run three iterations at each size, including 1M, while fuzzy hits below run one
// iteration at each size.
BENCHMARK(BM_ExactHit)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VariantHit)->Arg(10000)->Arg(100000)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FuzzyHit)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CommonWord)->Arg(10000)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Abstaining)->Arg(10000)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
