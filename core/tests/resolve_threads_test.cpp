// Queries from several threads on one pipeline, whose lazily built parts (the variant index, the
// canonical values by id) are first needed by all of them at once: every answer equals the one a
// single thread gets on a twin pipeline.
#include <gtest/gtest.h>

#include <barrier>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "korrimel/core/pipeline/resolve.h"
#include "pipeline/cascade.h"
#include "pipeline/pipeline_state.h"

namespace korrimel::core {
namespace {

TEST(ResolveThreads, ConcurrentQueriesGiveSingleThreadAnswers) {
  std::mt19937 rng(25);
  const std::vector<std::string> syllables = {"ka", "lo", "mer", "vin", "sa", "tor", "dé", "bri"};
  auto word = [&] {
    std::string w;
    for (int i = 0, n = 2 + int(rng() % 2); i < n; ++i) w += syllables[rng() % syllables.size()];
    return w;
  };
  std::vector<PipelineEntry> entries;
  for (int i = 0; i < 1500; ++i) {
    std::vector<std::string> aliases;
    if (rng() % 5 == 0) aliases.push_back(word() + " " + word());
    entries.push_back({word() + " " + word() + (i % 3 ? " inc" : " gmbh"), aliases});
  }
  std::vector<std::string> queries;
  for (int q = 0; q < 150; ++q) {
    std::string text = entries[rng() % entries.size()].value;
    text[1 + rng() % (text.size() - 2)] = 'q';
    queries.push_back(text);
    queries.push_back(word() + " inc");
  }
  const PipelineSettings settings = *check_pipeline_settings({});
  const PipelineState alone = build_pipeline_state(entries, settings);
  std::vector<ResolveResponse> expected;
  for (const std::string& q : queries) expected.push_back(resolve_query(alone, q));

  const PipelineState shared = build_pipeline_state(entries, settings);
  constexpr int THREADS = 4;
  std::barrier start(THREADS);
  std::vector<std::vector<ResolveResponse>> seen(THREADS);
  std::vector<std::thread> threads;
  for (int t = 0; t < THREADS; ++t) {
    threads.emplace_back([&, t] {
      start.arrive_and_wait();
      // Each thread starts at another query: some reach the fuzzy stage first, some a variant.
      for (std::size_t i = 0; i < queries.size(); ++i) {
        const std::size_t at = (i + std::size_t(t) * 37) % queries.size();
        seen[t].push_back(resolve_query(shared, queries[at]));
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (int t = 0; t < THREADS; ++t) {
    for (std::size_t i = 0; i < queries.size(); ++i) {
      const std::size_t at = (i + std::size_t(t) * 37) % queries.size();
      ASSERT_EQ(seen[t][i], expected[at]) << queries[at];
    }
  }
}

}  // namespace
}  // namespace korrimel::core
