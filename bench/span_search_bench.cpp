// Span search latency: catalog_resolve_anywhere over 10 resolver fields of 5,000 values each, for
// texts of 5, 20, 100 and 500 words and longest spans of 1, 3 and 6 words; texts that name a
// two-word value of the catalog among request words (the search can stop early) and texts of
// words that name nothing. Each
// benchmark runs its texts once and reports p50 and p99 in milliseconds, with the spans resolved,
// the span resolutions run (one mode over all fields) and the exact resolutions skipped per text.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "korrimel/catalog/runtime/runtime_catalog.h"
#include "korrimel/catalog/spans/span_search.h"
#include "korrimel/core/pipeline/pipeline.h"
#include "korrimel/core/pipeline/settings.h"

namespace {

using namespace korrimel;
using namespace korrimel::catalog;
using Clock = std::chrono::steady_clock;

constexpr std::size_t kFields = 10;
constexpr std::size_t kValues = 5000;

// Catalog words and the words of texts that name nothing are built from disjoint syllables.
constexpr const char* kValueSyllables[] = {"ka", "lo",  "mer", "vin", "sa",  "tor", "de",  "bri",
                                           "ul", "fen", "ga",  "ro",  "nis", "pa",  "qua", "zel"};
constexpr const char* kFillerSyllables[] = {"hub", "jix", "yom", "wep", "oyt", "ebb", "iff", "uzz"};

template <std::size_t N>
std::string word_of(const char* const (&syllables)[N], std::mt19937& random) {
  std::string w;
  for (int s = 0, n = 2 + int(random() % 2); s < n; ++s) w += syllables[random() % N];
  return w;
}

struct Catalog {
  std::unique_ptr<RuntimeCatalog> runtime;
  std::unique_ptr<CatalogResolveIndex> index;
  std::vector<std::string> two_word_values;
};

Catalog make_catalog() {
  IndexedCatalog catalog;
  const core::PipelineSettings settings = *core::check_pipeline_settings({});
  Catalog out;
  for (std::size_t f = 0; f < kFields; ++f) {
    std::mt19937 random(static_cast<unsigned>(31 + f));
    std::vector<core::PipelineEntry> entries;
    FieldProfile field;
    field.table = "t" + std::to_string(f);
    field.name = "name_" + std::to_string(f);
    field.semantic_type = SemanticType::EntityName;
    field.eligibility.resolvable = true;
    for (std::size_t i = 0; i < kValues; ++i) {
      std::string value = word_of(kValueSyllables, random);
      for (int w = 1, n = 1 + int(random() % 3); w < n; ++w)
        value += " " + word_of(kValueSyllables, random);
      if (i % 100 == 0 && value.find(' ') != std::string::npos)
        out.two_word_values.push_back(value);
      field.value_counts.push_back({value, 1});
      entries.push_back({std::move(value), {}});
    }
    catalog.catalog.tables.push_back({field.table, {field}});
    FieldResolverRecord record;
    record.table = field.table;
    record.field = field.name;
    record.pipeline = core::build_mapping_pipeline(std::move(entries), settings);
    record.value_count = record.pipeline.value_count();
    catalog.field_resolvers.push_back(std::move(record));
  }
  out.runtime = std::move(*RuntimeCatalog::assemble(std::move(catalog), std::nullopt));
  out.index = std::make_unique<CatalogResolveIndex>(*out.runtime);
  return out;
}

const Catalog& shared_catalog() {
  static const Catalog catalog = make_catalog();
  return catalog;
}

// Request words that no value has to account for (stop words, short words), around a two-word
// value of the catalog.
constexpr const char* kRequestWords[] = {"the",  "for", "show", "with", "from", "find",
                                         "list", "of",  "to",   "in",   "on",   "at"};

// Words that name nothing; or request words with a catalog value in the middle when `named`.
std::string make_text(std::size_t words, bool named, std::mt19937& random) {
  const Catalog& catalog = shared_catalog();
  std::vector<std::string> parts;
  for (std::size_t i = 0; i < words; ++i)
    parts.push_back(named ? kRequestWords[random() % std::size(kRequestWords)]
                          : word_of(kFillerSyllables, random));
  if (named && words >= 2) {
    const std::string& value = catalog.two_word_values[random() % catalog.two_word_values.size()];
    const std::size_t space = value.find(' ');
    parts[words / 2 - 1] = value.substr(0, space);
    parts[words / 2] = value.substr(space + 1);  // values of three words keep two of them here
  }
  std::string text;
  for (const std::string& part : parts) text += (text.empty() ? "" : " ") + part;
  return text;
}

void BM_SpanSearch(benchmark::State& state, bool named) {
  const auto words = static_cast<std::size_t>(state.range(0));
  const auto longest = static_cast<std::uint64_t>(state.range(1));
  const Catalog& catalog = shared_catalog();
  std::mt19937 random(static_cast<unsigned>(words * 10 + longest));
  const std::size_t count = words <= 20 ? 20 : words <= 100 ? 4 : 1;
  std::vector<std::string> texts;
  for (std::size_t i = 0; i < count; ++i) texts.push_back(make_text(words, named, random));
  SpanSearchOptions options;
  options.resolve.top_n = 10;
  options.max_span_tokens = longest;
  // Warm the lazily built indexes of the engine.
  benchmark::DoNotOptimize(catalog_resolve_anywhere(*catalog.index, texts[0], options, {}));
  std::vector<double> millis;
  SpanSearchFigures figures;
  std::size_t answered = 0;
  for (auto _ : state) {
    millis.clear();
    figures = {};
    answered = 0;
    for (const std::string& text : texts) {
      const auto start = Clock::now();
      auto result = catalog_resolve_anywhere(*catalog.index, text, options, {}, &figures);
      millis.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
      answered += result && !result->empty();
      benchmark::DoNotOptimize(result);
    }
  }
  std::ranges::sort(millis);
  const double n = double(texts.size());
  state.counters["p50_ms"] = millis[millis.size() / 2];
  state.counters["p99_ms"] = millis[millis.size() * 99 / 100];
  state.counters["spans"] = double(figures.spans) / n;
  state.counters["resolutions"] = double(figures.resolutions) / n;
  state.counters["exact_skipped"] = double(figures.exact_skipped) / n;
  state.counters["answered"] = double(answered) / n;
}

void Shapes(benchmark::internal::Benchmark* b) {
  for (int words : {5, 20, 100, 500})
    for (int longest : {1, 3, 6}) b->Args({words, longest});
}

void BM_Named(benchmark::State& s) { BM_SpanSearch(s, true); }
void BM_Nothing(benchmark::State& s) { BM_SpanSearch(s, false); }

BENCHMARK(BM_Named)->Apply(Shapes)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Nothing)->Apply(Shapes)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
