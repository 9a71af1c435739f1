// Each index of a resolver on its own, over the 100k synthetic names of resolve_bench: the time of
// one lookup (cycling through 2,000 queries of the kind the index serves) and the index's bytes
// as the memory estimate counts them ("bytes", and "bytes_per_value" over the values). A list of
// texts that several indexes share counts with each of them here, once in the pipeline's total.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "korrimel/core/normalize/fold.h"
#include "korrimel/core/pipeline/memory_estimate.h"
#include "pipeline/index_memory.h"
#include "resolve_vocabulary.h"

namespace {

using namespace korrimel::core;
using namespace korrimel::core::bench;

constexpr std::size_t VALUES = 100000;

std::vector<std::string> folded(const std::vector<std::string>& queries) {
  std::vector<std::string> out;
  out.reserve(queries.size());
  for (const std::string& query : queries) out.push_back(fold(query));
  return out;
}

// Typos of the names, as the fuzzy stage searches them.
const std::vector<std::string>& typo_queries() {
  static const std::vector<std::string> queries = folded(vocabulary(VALUES).fuzzy_queries);
  return queries;
}

// The names as written, as the exact and variant stages look them up.
const std::vector<std::string>& exact_queries() {
  static const std::vector<std::string> queries = folded(vocabulary(VALUES).exact_queries);
  return queries;
}

// The initials of the names ("gth" for "Global Trading Holdings").
const std::vector<std::string>& initial_queries() {
  static const std::vector<std::string> queries = [] {
    std::vector<std::string> out;
    for (const std::string& query : exact_queries()) {
      std::string initials;
      for (std::size_t i = 0; i < query.size(); ++i) {
        if (query[i] != ' ' && (i == 0 || query[i - 1] == ' ')) initials += query[i];
      }
      out.push_back(initials);
    }
    return out;
  }();
  return queries;
}

// Typos of the aliases.
const std::vector<std::string>& alias_queries() {
  static const std::vector<std::string> queries = [] {
    std::mt19937 random(20261215);
    std::vector<std::string> out;
    const std::vector<PipelineEntry>& entries = vocabulary(VALUES).entries;
    for (std::size_t i = 0; out.size() < 2000 && i < entries.size(); ++i) {
      if (!entries[i].aliases.empty()) out.push_back(fold(typo(entries[i].aliases[0], random)));
    }
    return out;
  }();
  return queries;
}

// Runs `lookup` once per iteration on the next query, and reports the index's bytes.
template <typename Lookup>
void run_lookups(benchmark::State& state, const std::vector<std::string>& queries,
                 std::uint64_t bytes, Lookup lookup) {
  std::size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(lookup(queries[next]));
    next = next + 1 == queries.size() ? 0 : next + 1;
  }
  state.counters["bytes"] = double(bytes);
  state.counters["bytes_per_value"] = double(bytes) / double(VALUES);
}

void BM_Trigram(benchmark::State& state) {
  const CompositeIndex& index = PipelineStateAccess::state(pipeline(VALUES)).index;
  run_lookups(state, typo_queries(), trigram_memory_bytes(index.trigram),
              [&](const std::string& query) { return trigram_search(index.trigram, query, 0.3); });
}

void BM_BkTree(benchmark::State& state) {
  const CompositeIndex& index = PipelineStateAccess::state(pipeline(VALUES)).index;
  run_lookups(state, typo_queries(), bk_tree_memory_bytes(index.bk_tree),
              [&](const std::string& query) { return bk_tree_find(index.bk_tree, query, 2); });
}

void BM_Phonetic(benchmark::State& state) {
  const CompositeIndex& index = PipelineStateAccess::state(pipeline(VALUES)).index;
  run_lookups(
      state, typo_queries(), term_map_memory_bytes(index.phonetic),
      [&](const std::string& query) { return search_phonetic_index(index.phonetic, query); });
}

void BM_Initialism(benchmark::State& state) {
  const CompositeIndex& index = PipelineStateAccess::state(pipeline(VALUES)).index;
  run_lookups(
      state, initial_queries(), initialism_memory_bytes(index.initialism),
      [&](const std::string& query) { return search_initialism_index(index.initialism, query); });
}

void BM_Alias(benchmark::State& state) {
  const CompositeIndex& index = PipelineStateAccess::state(pipeline(VALUES)).index;
  run_lookups(
      state, alias_queries(), alias_index_memory_bytes(index.aliases),
      [&](const std::string& query) { return search_alias_index(index.aliases, query, 2, 0.3); });
}

// One lookup is the query looked up in every map of the variant index.
void BM_VariantIndex(benchmark::State& state) {
  const VariantIndex& index = ensure_variant_index(PipelineStateAccess::state(pipeline(VALUES)));
  run_lookups(state, exact_queries(), variant_index_memory_bytes(index),
              [&](const std::string& query) {
                std::size_t found = 0;
                for (const VariantMap* map : variant_maps(index)) {
                  found += map->contains(query);
                }
                return found;
              });
}

void BM_ValuesMap(benchmark::State& state) {
  const ValuesMap& values = PipelineStateAccess::state(pipeline(VALUES)).values;
  run_lookups(state, exact_queries(), values_memory_bytes(values),
              [&](const std::string& query) { return values.contains(query); });
}

BENCHMARK(BM_Trigram);
BENCHMARK(BM_BkTree);
BENCHMARK(BM_Phonetic);
BENCHMARK(BM_Initialism);
BENCHMARK(BM_Alias);
BENCHMARK(BM_VariantIndex);
BENCHMARK(BM_ValuesMap);

}  // namespace
