// ns per sampled value for the eight value-likeness tests as profiling runs them, over a mix of
// the kinds of values a column holds.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "profile/value_kinds.h"

namespace {

const std::vector<std::string>& sample_values() {
  // Built once; the mix spans names, places, dates, money, email, booleans, phone numbers, a UUID,
  // non-ASCII text and free text, so each test sees values it accepts and values it rejects.
  static const std::vector<std::string> values = {
      "Acme Holdings Ltd",
      "Xyla Quorn",
      "Widget Pro 2",
      "New York",
      "2020-01-15",
      "$1,234.50",
      "jo@example.com",
      "yes",
      "555-123-4567",
      "cloud backup suite",
      "Dr. Xyla Quorn Jr.",
      "Soci\xC3\xA9t\xC3\xA9 G\xC3\xA9n\xC3\xA9rale",
      "123e4567-e89b-12d3-a456-426614174000",
      "A free-text note about something that happened",
  };
  return values;
}

void BM_AllEightTestsPerValue(benchmark::State& state) {
  const auto& values = sample_values();
  // All eight tests run on each value in turn, as profiling runs them.
  for (auto _ : state) {
    for (const std::string& value : values) {
      using namespace korrimel::catalog;
      benchmark::DoNotOptimize(is_boolean_like(value));
      benchmark::DoNotOptimize(is_numeric_like(value));
      benchmark::DoNotOptimize(is_temporal_like(value));
      benchmark::DoNotOptimize(is_identifier_like(value));
      benchmark::DoNotOptimize(is_location_like(value));
      benchmark::DoNotOptimize(is_entity_like(value));
      benchmark::DoNotOptimize(is_person_like(value));
      benchmark::DoNotOptimize(is_named_thing_like(value));
    }
  }
  // Items are values, 14 per iteration, so the rate reported is per value for all eight tests
  // together, not per test.
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(values.size()));
}
BENCHMARK(BM_AllEightTestsPerValue);

// The named-thing test alone over the same values, to set beside the eight-test cost.
void BM_NamedThingLikePerValue(benchmark::State& state) {
  const auto& values = sample_values();
  for (auto _ : state)
    for (const std::string& value : values)
      benchmark::DoNotOptimize(korrimel::catalog::is_named_thing_like(value));
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(values.size()));
}
BENCHMARK(BM_NamedThingLikePerValue);

}  // namespace
