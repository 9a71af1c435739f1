// Milliseconds to derive the variant index's keys of the 100k synthetic company names, one key
// function at a time over every value (its folded text or its canonical texts) and alias, on one
// thread; and the whole variant index build, of the pipeline as built and as read back from its
// snapshot (which lists its values in text order). Run with KORRIMEL_NUM_THREADS=1 for the
// one-thread build figures.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "korrimel/core/normalize/code_key.h"
#include "korrimel/core/normalize/embedded_alias.h"
#include "korrimel/core/normalize/fold.h"
#include "korrimel/core/normalize/qualifier.h"
#include "korrimel/core/scoring/code_tokens.h"
#include "korrimel/core/snapshot/resolver_snapshot.h"
#include "normalize/legal_form.h"
#include "normalize/prepared_name.h"
#include "normalize/punctuation_variants.h"
#include "normalize/transliteration.h"
#include "pipeline/pipeline_state.h"
#include "resolve_vocabulary.h"
#include "storage/free_heap.h"

namespace {

using namespace korrimel::core;
using namespace korrimel::core::bench;

constexpr std::size_t VALUES = 100000;

// The texts each kind of key is derived from: folded values and aliases, canonical values.
struct KeyTexts {
  std::vector<std::string> own;        // folded values, then aliases
  std::vector<std::string> canonical;  // every canonical text of every value
};

const MappingPipeline& unindexed_pipeline() {
  static const MappingPipeline pipeline =
      build_mapping_pipeline(vocabulary(VALUES).entries, *check_pipeline_settings({}));
  return pipeline;
}

const MappingPipeline& loaded_pipeline() {
  static const MappingPipeline pipeline = [] {
    const std::string bytes = *encode_resolver_snapshot(unindexed_pipeline(), nullptr);
    return std::move(decode_resolver_snapshot(bytes)->pipeline);
  }();
  return pipeline;
}

const KeyTexts& key_texts() {
  static const KeyTexts texts = [] {
    const PipelineState& pipeline = PipelineStateAccess::state(unindexed_pipeline());
    KeyTexts t;
    for (const auto& [folded, canonicals] : pipeline.values) {
      t.own.emplace_back(folded);
      for (std::string_view canonical : canonicals) t.canonical.emplace_back(canonical);
    }
    for (std::string_view alias : pipeline.index.aliases.terms) t.own.emplace_back(alias);
    return t;
  }();
  return texts;
}

// One pass of `derive` over the texts per iteration; the sum of its output sizes keeps it alive.
template <typename Derive>
void run_pass(benchmark::State& state, const std::vector<std::string>& texts, Derive derive) {
  std::size_t produced = 0;
  for (auto _ : state) {
    for (const std::string& text : texts) produced += derive(text);
  }
  benchmark::DoNotOptimize(produced);
  state.counters["texts"] = double(texts.size());
}

std::size_t count(const std::optional<std::string>& key) { return key ? 1 : 0; }
std::size_t count(const std::vector<std::string>& keys) { return keys.size(); }

#define KEY_PASS(NAME, TEXTS, CALL)                                                          \
  void BM_##NAME(benchmark::State& state) {                                                  \
    run_pass(state, key_texts().TEXTS, [](const std::string& text) { return count(CALL); }); \
  }                                                                                          \
  BENCHMARK(BM_##NAME)->Unit(benchmark::kMillisecond)

KEY_PASS(Fold, canonical, std::optional<std::string>(fold(text)));
KEY_PASS(ValueTokens, own, value_tokens(text));
KEY_PASS(CodeLikeTokens, own, code_like_tokens(text));
KEY_PASS(AlphanumericCodeKey, own, alphanumeric_code_key(text));
KEY_PASS(CanonicalizeQualifierNumbers, own, canonicalize_qualifier_numbers(text));
KEY_PASS(CodeKey, own, code_key(text));
KEY_PASS(JoinedApostrophe, canonical, joined_apostrophe_variant(text));
KEY_PASS(JoinedPunctuation, canonical, joined_punctuation_variant(text));
KEY_PASS(Ampersand, canonical, ampersand_variant(text));
KEY_PASS(LegalForms, canonical, legal_form_variants(text));
KEY_PASS(PrepareName, canonical, std::optional<std::string>(prepare_name(text).folded));
KEY_PASS(LegalFormsPrepared, canonical, legal_form_variants(prepare_name(text)));
KEY_PASS(AliasMarkersPrepared, canonical, alias_marker_variants(prepare_name(text)));
KEY_PASS(Parenthetical, canonical, parenthetical_variants(text));
KEY_PASS(AliasMarkers, canonical, alias_marker_variants(text));
KEY_PASS(Transliteration, canonical, transliteration_variants(text));

// The whole build, of the pipeline as built or as read back.
void BM_BuildVariantIndex(benchmark::State& state, const MappingPipeline& (*made)()) {
  const PipelineState& pipeline = PipelineStateAccess::state(made());
  for (auto _ : state) {
    VariantIndex index = build_variant_index(pipeline.index, pipeline.values);
    benchmark::DoNotOptimize(index);
  }
}
BENCHMARK_CAPTURE(BM_BuildVariantIndex, built, &unindexed_pipeline)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BuildVariantIndex, loaded, &loaded_pipeline)->Unit(benchmark::kMillisecond);

// As a pipeline's first query does it: the build, then the heap its derived keys took handed back
// while the index is kept. The counters split the time between the two; each build after the
// first starts on memory handed back, as a fresh process does.
void BM_BuildVariantIndexAndReleaseHeap(benchmark::State& state) {
  const PipelineState& pipeline = PipelineStateAccess::state(unindexed_pipeline());
  double build_ms = 0;
  double release_ms = 0;
  for (auto _ : state) {
    auto start = Clock::now();
    VariantIndex index = build_variant_index(pipeline.index, pipeline.values);
    build_ms += seconds_since(start) * 1e3;
    start = Clock::now();
    release_free_heap();
    release_ms += seconds_since(start) * 1e3;
    benchmark::DoNotOptimize(index);
  }
  state.counters["build_ms"] = build_ms / double(state.iterations());
  state.counters["release_ms"] = release_ms / double(state.iterations());
}
BENCHMARK(BM_BuildVariantIndexAndReleaseHeap)->Unit(benchmark::kMillisecond);

}  // namespace
