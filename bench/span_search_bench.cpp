// Span search latency: catalog_resolve_anywhere over the records catalog of catalog_python_bench.py
// (one table of 10 name fields with 5,000 distinct multi-word names each, catalog_names.h), for
// texts of 5, 20, 100 and 500 words and longest spans of 1, 3 and 6 words. Named texts name one
// value of the catalog among ordinary words (half of them with a one-letter typo in the value);
// request texts name one among request words that no value has to account for (the search can stop
// early); the other texts are ordinary words that name nothing. Each benchmark runs its texts once
// and reports p50 and p99 in milliseconds, the share of texts whose value is among the candidates
// (found) or that got any candidate (answered), and per text the spans resolved, the span
// resolutions run (one mode over all fields) and the exact resolutions skipped.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "catalog_names.h"
#include "korrimel/catalog/resolve/catalog.h"
#include "korrimel/catalog/spans/span_search.h"
#include "korrimel/core/config/settings.h"
#include "korrimel/core/pipeline/pipeline.h"
#include "spans/span_search_figures.h"

namespace {

using namespace korrimel;
using namespace korrimel::catalog;
using Clock = std::chrono::steady_clock;

struct BenchCatalog {
  std::optional<korrimel::catalog::Catalog> catalog;
  std::vector<std::string> values;  // of every field
  std::vector<std::string> fillers;
};

// One table 'records', typed as index_records profiles it; every name on 4 rows.
BenchCatalog make_catalog() {
  IndexedCatalog catalog;
  const core::PipelineSettings settings = *core::check_pipeline_settings({});
  BenchCatalog out;
  catalog.catalog.tables.push_back({"records", {}});
  for (bench::NameColumn& column : bench::catalog_columns()) {
    FieldProfile field;
    field.table = "records";
    field.name = column.name;
    field.semantic_type = column.name == "city" ? SemanticType::Location : SemanticType::EntityName;
    field.eligibility.resolvable = true;
    field.stats.sampled_value_row_count = 4 * column.values.size();
    std::vector<core::PipelineEntry> entries;
    for (const std::string& value : column.values) {
      field.value_counts.push_back({value, 4});
      entries.push_back({value, {}});
      out.values.push_back(value);
    }
    catalog.catalog.tables.back().fields.push_back(std::move(field));
    FieldResolverRecord record;
    record.table = "records";
    record.field = column.name;
    record.pipeline = core::build_mapping_pipeline(std::move(entries), settings);
    record.value_count = record.pipeline.value_count();
    catalog.field_resolvers.push_back(std::move(record));
  }
  out.catalog.emplace(
      std::move(*korrimel::catalog::Catalog::assemble(std::move(catalog), std::nullopt)));
  out.fillers = bench::filler_words();
  return out;
}

const BenchCatalog& shared_catalog() {
  static const BenchCatalog catalog = make_catalog();
  return catalog;
}

// Words that no value has to account for (stop words, short words).
constexpr const char* REQUEST_WORDS[] = {"the",  "for", "show", "with", "from", "find",
                                         "list", "of",  "to",   "in",   "on",   "at"};

enum class Text { Named, Request, Nothing };

struct Sample {
  std::string text;
  std::string value;  // named in the text; empty for Nothing
};

// `words` words: ordinary (or request) words, with a value of the catalog at a random place
// unless Nothing; the value counts for its words, and a text shorter than it is the value alone.
Sample make_text(std::size_t words, Text kind, bool misspelled, std::mt19937& random) {
  const BenchCatalog& catalog = shared_catalog();
  Sample sample;
  std::vector<std::string> parts;
  std::size_t value_words = 0;
  if (kind != Text::Nothing) {
    sample.value = catalog.values[random() % catalog.values.size()];
    value_words = std::size_t(std::ranges::count(sample.value, ' ')) + 1;
  }
  for (std::size_t i = value_words; i < words; ++i)
    parts.push_back(kind == Text::Request ? REQUEST_WORDS[random() % std::size(REQUEST_WORDS)]
                                          : catalog.fillers[random() % catalog.fillers.size()]);
  if (kind != Text::Nothing) {
    const std::string named = misspelled ? bench::typo(sample.value, random) : sample.value;
    parts.insert(parts.begin() + std::ptrdiff_t(random() % (parts.size() + 1)), named);
  }
  for (const std::string& part : parts) sample.text += (sample.text.empty() ? "" : " ") + part;
  return sample;
}

void BM_SpanSearch(benchmark::State& state, Text kind) {
  const auto words = static_cast<std::size_t>(state.range(0));
  const auto longest = static_cast<std::uint64_t>(state.range(1));
  const BenchCatalog& catalog = shared_catalog();
  std::mt19937 random(static_cast<unsigned>(words * 10 + longest));
  const std::size_t count = words <= 20 ? 20 : words <= 100 ? 4 : 1;
  std::vector<Sample> samples;
  for (std::size_t i = 0; i < count; ++i)
    samples.push_back(make_text(words, kind, kind == Text::Named && i % 2 == 1, random));
  SpanSearchOptions options;
  options.resolve.top_n = 10;
  options.max_span_tokens = longest;
  // Warm the lazily built indexes of the engine.
  benchmark::DoNotOptimize(
      catalog_resolve_anywhere(*catalog.catalog, samples[0].text, options, {}));
  std::vector<double> millis;
  SpanSearchFigures figures;
  std::size_t answered = 0, found = 0;
  for (auto _ : state) {
    millis.clear();
    figures = {};
    answered = found = 0;
    for (const Sample& sample : samples) {
      const auto start = Clock::now();
      auto result = catalog_resolve_anywhere(*catalog.catalog, sample.text, options, {}, &figures);
      millis.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
      answered += result && !result->empty();
      found += result && std::ranges::any_of(*result, [&](const CatalogCandidate& c) {
                 return !sample.value.empty() && c.value() == sample.value;
               });
      benchmark::DoNotOptimize(result);
    }
  }
  std::ranges::sort(millis);
  const double n = double(samples.size());
  state.counters["p50_ms"] = millis[millis.size() / 2];
  state.counters["p99_ms"] = millis[millis.size() * 99 / 100];
  state.counters["spans"] = double(figures.spans) / n;
  state.counters["resolutions"] = double(figures.resolutions) / n;
  state.counters["exact_skipped"] = double(figures.exact_skipped) / n;
  state.counters["answered"] = double(answered) / n;
  if (kind != Text::Nothing) state.counters["found"] = double(found) / n;
}

// The other lengths of text and of span; 20 words and spans of 6 run first, as the main shape.
void Shapes(benchmark::internal::Benchmark* b) {
  for (int words : {5, 20, 100, 500})
    for (int longest : {1, 3, 6})
      if (words != 20 || longest != 6) b->Args({words, longest});
}

void BM_Named(benchmark::State& s) { BM_SpanSearch(s, Text::Named); }
void BM_Request(benchmark::State& s) { BM_SpanSearch(s, Text::Request); }
void BM_Nothing(benchmark::State& s) { BM_SpanSearch(s, Text::Nothing); }

BENCHMARK(BM_Named)->Args({20, 6})->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Request)->Args({20, 6})->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Nothing)->Args({20, 6})->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Named)->Apply(Shapes)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Nothing)->Apply(Shapes)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
