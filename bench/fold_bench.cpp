// ns per fold_text call for short ASCII and non-ASCII texts.
#include <benchmark/benchmark.h>

#include <string>

#include "korrimel/core/normalize/fold.h"

namespace {

// The text is built once outside the timed loop, so each iteration measures only fold;
// DoNotOptimize keeps its result from being thrown away.
void BM_FoldAsciiShort(benchmark::State& state) {
  std::string text = "Acme Holdings Ltd.";
  for (auto _ : state) benchmark::DoNotOptimize(korrimel::core::fold(text));
}
BENCHMARK(BM_FoldAsciiShort);

void BM_FoldAsciiLong(benchmark::State& state) {
  std::string text = "The  Quick Brown-Fox Jumps Over The Lazy Dog, Incorporated (Holdings) 2024";
  for (auto _ : state) benchmark::DoNotOptimize(korrimel::core::fold(text));
}
BENCHMARK(BM_FoldAsciiLong);

void BM_FoldNonAsciiShort(benchmark::State& state) {
  // The literal is split in two because a hex escape keeps reading hex digits, so an "e" written
  // right after the last escape would become part of it.
  std::string text =
      "\xC5\x81\xC3\xB3\x64\xC5\xBA Stra\xC3\x9F"
      "e";
  for (auto _ : state) benchmark::DoNotOptimize(korrimel::core::fold(text));
}
BENCHMARK(BM_FoldNonAsciiShort);

void BM_FoldNonAsciiLong(benchmark::State& state) {
  std::string text =
      "Soci\xC3\xA9t\xC3\xA9 G\xC3\xA9n\xC3\xA9rale de Banque \xC3\xA0 M\xC3\xBCnchen ("
      "\xCE\xA3\xCE\x91\xCE\xA3) \xC3\x86sir";
  for (auto _ : state) benchmark::DoNotOptimize(korrimel::core::fold(text));
}
BENCHMARK(BM_FoldNonAsciiLong);

}  // namespace
