// ns per feature vector (prepared query side and one-off pairs, short and long texts), and per
// BK-tree and trigram search over 100k terms.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

#include "index/bk_tree.h"
#include "index/trigram.h"
#include "korrimel/core/scoring/score.h"
#include "korrimel/core/similarity/damerau_levenshtein.h"
#include "korrimel/core/similarity/feature_scorer.h"
#include "korrimel/core/similarity/levenshtein.h"
#include "similarity/details/kernels.h"
#include "similarity/jaro_winkler.h"

namespace {

using namespace korrimel::core;

// The function-local static is built on the first call and then shared by every benchmark, so
// building it is never part of a timed loop.
const std::vector<std::string>& short_candidates() {
  static const std::vector<std::string> c = {"john smith",    "jon smyth",   "smith john",
                                             "j smith",       "joan smithe", "johnny smith jr",
                                             "new york city", "jonsmith"};
  return c;
}

// LONG_B is a variant of LONG_A with dropped letters, abbreviations and extra words, so the long
// benchmarks score a near match and not two unrelated texts.
const std::string LONG_A =
    "international business machines corporation research laboratory zurich switzerland "
    "department of cognitive computing and industry solutions";
const std::string LONG_B =
    "internatonal busines machine corp research labratory zuerich switzerland "
    "dept of cognitive computing & industrial solutions group";

void BM_FeatureVectorShortPrepared(benchmark::State& state) {
  // The scorer is built once before the loop, so only the candidate side is timed; the one-off
  // benchmark below passes both texts on every call.
  const FeatureScorer scorer("jon smith");
  const auto& candidates = short_candidates();
  std::size_t i = 0;
  for (auto _ : state) {
    // The index wraps around the eight candidates: when i is 10 it picks index 2, "smith john".
    benchmark::DoNotOptimize(scorer.features(candidates[i++ % candidates.size()]));
  }
}
BENCHMARK(BM_FeatureVectorShortPrepared);

void BM_FeatureVectorShortOneOff(benchmark::State& state) {
  const auto& candidates = short_candidates();
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(similarity_features("jon smith", candidates[i++ % candidates.size()]));
  }
}
BENCHMARK(BM_FeatureVectorShortOneOff);

void BM_FeatureVectorLongPrepared(benchmark::State& state) {
  const FeatureScorer scorer(LONG_A);
  for (auto _ : state) benchmark::DoNotOptimize(scorer.features(LONG_B));
}
BENCHMARK(BM_FeatureVectorLongPrepared);

void BM_FeatureVectorLongOneOff(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(similarity_features(LONG_A, LONG_B));
}
BENCHMARK(BM_FeatureVectorLongOneOff);

void BM_LinearScoreShort(benchmark::State& state) {
  const FeatureScorer scorer("jon smith");
  // The timed call builds the feature vector as well as the weighted sum, so the result is not the
  // cost of linear_score alone.
  const MappingWeights weights;
  for (auto _ : state)
    benchmark::DoNotOptimize(linear_score(scorer.features("john smith"), weights));
}
BENCHMARK(BM_LinearScoreShort);

// 100k word-like folded terms: one to three words of 3 to 9 letters.
std::vector<std::string> make_terms(std::size_t n) {
  // The fixed seed makes the terms the same on every run, and with them the tree, the trigram
  // index and the queries built from them.
  std::mt19937_64 rng(42);
  std::uniform_int_distribution<int> letter('a', 'z');
  std::uniform_int_distribution<int> word_length(3, 9);
  std::uniform_int_distribution<int> words(1, 3);
  std::vector<std::string> terms;
  terms.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    std::string term;
    // A space goes before every word except the first, so a term never starts or ends with a
    // space.
    for (int w = words(rng); w > 0; --w) {
      if (!term.empty()) term += ' ';
      for (int k = word_length(rng); k > 0; --k) term += char(letter(rng));
    }
    terms.push_back(std::move(term));
  }
  return terms;
}

const std::vector<std::string>& terms_100k() {
  static const std::vector<std::string> terms = make_terms(100000);
  return terms;
}

const BkTree& tree_100k() {
  static const BkTree tree = [] {
    BkTree t;
    // Terms go in the order terms_100k gives them, and a BK-tree's shape depends on insertion
    // order, so the seed also fixes the shape.
    for (const std::string& term : terms_100k()) bk_tree_insert(t, term);
    return t;
  }();
  return tree;
}

const TrigramIndex& trigram_100k() {
  static const TrigramIndex index = [] {
    TrigramIndex t;
    for (const std::string& term : terms_100k()) trigram_insert(t, term);
    return t;
  }();
  return index;
}

// Queries: stored terms with one typo, so every search has hits.
std::vector<std::string> make_queries() {
  std::vector<std::string> queries;
  for (std::size_t i = 0; i < 64; ++i) {
    // The query takes every 1499th term, so the last of the 64 queries comes from index 63 × 1499
    // = 94437, which is inside the 100k terms.
    std::string q = terms_100k()[i * 1499];
    // The middle character becomes 'x', or 'y' if it was already 'x', which is always exactly one
    // substitution: for "abcde", index 5/2 = 2 is replaced and the query is "abxde".
    q[q.size() / 2] = q[q.size() / 2] == 'x' ? 'y' : 'x';
    queries.push_back(q);
  }
  return queries;
}

void BM_BkTreeFind100k(benchmark::State& state) {
  const BkTree& tree = tree_100k();
  const std::vector<std::string> queries = make_queries();
  // The benchmark argument, 1 or 2 as registered below, is passed to bk_tree_find as its limit.
  const auto limit = static_cast<std::uint32_t>(state.range(0));
  std::size_t i = 0;
  for (auto _ : state)
    benchmark::DoNotOptimize(bk_tree_find(tree, queries[i++ % queries.size()], limit));
}
BENCHMARK(BM_BkTreeFind100k)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void BM_BkTreeBuild100k(benchmark::State& state) {
  for (auto _ : state) {
    BkTree t;
    for (const std::string& term : terms_100k()) bk_tree_insert(t, term);
    // Passing the node buffer to DoNotOptimize keeps the build from being optimized away; every
    // iteration starts again from an empty tree.
    benchmark::DoNotOptimize(t.nodes.data());
  }
}
// The benchmark runs one iteration because each one builds the full 100k-term tree.
BENCHMARK(BM_BkTreeBuild100k)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_TrigramSearch100k(benchmark::State& state) {
  const TrigramIndex& index = trigram_100k();
  const std::vector<std::string> queries = make_queries();
  std::size_t i = 0;
  // The threshold stays at 0.3, so the only thing that changes between iterations is the query.
  for (auto _ : state)
    benchmark::DoNotOptimize(trigram_search(index, queries[i++ % queries.size()], 0.3));
}
BENCHMARK(BM_TrigramSearch100k)->Unit(benchmark::kMicrosecond);

// The long pair's kernels one by one.
void BM_DamerauLevenshteinLong(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(damerau_levenshtein_distance(LONG_A, LONG_B));
}
BENCHMARK(BM_DamerauLevenshteinLong);

// Pairs as the feature scorer meets them: mostly a span against a value it is not, then typos
// with neighbours swapped, a letter carried a few places, and a short text against a long value.
const std::vector<std::pair<std::u32string, std::u32string>>& damerau_pairs() {
  static const std::vector<std::pair<std::u32string, std::u32string>> pairs = {
      {U"harbor vale", U"quillon street"},
      {U"copper row", U"west mardale"},
      {U"fenwick", U"lantern hill depot"},
      {U"orla brisk", U"tobin marsh"},
      {U"brambel", U"bramble"},
      {U"tarnwick fels", U"tranwick fesl"},
      {U"solvane", U"lovsane"},
      {U"mirefield", U"mierfeild"},
      {U"gorlan", U"international business machines corporation research laboratory"},
      {U"dunmore quay", U"dunmroe qauy"},
  };
  return pairs;
}

// The scorer's path: decoded texts and their Levenshtein distance at hand.
void BM_DamerauLevenshteinShortPairs(benchmark::State& state) {
  const auto& pairs = damerau_pairs();
  // The Levenshtein distances are computed once before the loop, so the timed call measures only
  // the Damerau step that takes them as input.
  std::vector<std::size_t> levenshtein;
  for (const auto& [a, b] : pairs) levenshtein.push_back(levenshtein_distance(a, b));
  std::size_t i = 0;
  for (auto _ : state) {
    // The same index picks the pair and its precomputed distance, so the two always belong
    // together as it cycles through the ten pairs.
    const std::size_t at = i++ % pairs.size();
    benchmark::DoNotOptimize(
        detail::damerau_with_levenshtein(pairs[at].first, pairs[at].second, levenshtein[at]));
  }
}
BENCHMARK(BM_DamerauLevenshteinShortPairs);

// This uses the same long pair as the Damerau and Levenshtein benchmarks, so the kernels' times
// can be compared directly.
void BM_JaroWinklerLong(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(jaro_winkler_similarity(LONG_A, LONG_B));
}
BENCHMARK(BM_JaroWinklerLong);

void BM_LevenshteinLong(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(levenshtein_distance(LONG_A, LONG_B));
}
BENCHMARK(BM_LevenshteinLong);

}  // namespace
