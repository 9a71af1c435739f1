// Catalog resolution latency: catalog_resolve over catalogs of 1, 10 and 50 resolver fields with
// 100, 5,000 and 25,000 values each, for queries of one to six words (exact hits, one-edit typos,
// aliases, misses); with and without stored priors, with and without a preferred table and
// context values on a foreign-key schema; and a dense foreign-key graph with no path between the
// asked tables. Each benchmark runs its query set once and reports p50 and p99 in microseconds.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "korrimel/catalog/resolve/catalog_resolve.h"
#include "korrimel/catalog/runtime/runtime_catalog.h"
#include "korrimel/core/pipeline/pipeline.h"
#include "korrimel/core/pipeline/resolve.h"
#include "korrimel/core/pipeline/settings.h"

namespace {

using namespace korrimel;
using namespace korrimel::catalog;
using Clock = std::chrono::steady_clock;

constexpr const char* kSyllables[] = {"ka",  "lo",  "mer", "vin", "sa",  "tor", "de",  "bri",
                                      "ul",  "fen", "ga",  "ro",  "nis", "pa",  "qua", "zel",
                                      "ben", "cor", "dal", "mi",  "str", "on",  "wes", "ix"};
constexpr SemanticType kTypes[] = {SemanticType::EntityName, SemanticType::Location,
                                   SemanticType::Category, SemanticType::EntityName};

struct FieldValues {
  std::vector<core::PipelineEntry> entries;  // one alias on every fifth value
};

std::string make_word(std::mt19937& random) {
  std::string w;
  const int syllables = 2 + int(random() % 3);
  for (int s = 0; s < syllables; ++s) w += kSyllables[random() % std::size(kSyllables)];
  w[0] = char(w[0] - 32);
  return w;
}

// Values of one to six words, distinct within the field; a field's words rarely meet another's.
FieldValues make_values(std::size_t field, std::size_t count) {
  std::mt19937 random(static_cast<unsigned>(1000 * field + count));
  FieldValues out;
  std::set<std::string> seen;
  while (out.entries.size() < count) {
    std::string value;
    const int words = 1 + int(random() % 6);
    for (int w = 0; w < words; ++w) value += (w ? " " : "") + make_word(random);
    if (!seen.insert(value).second) continue;
    std::vector<std::string> aliases;
    if (out.entries.size() % 5 == 0) aliases.push_back(make_word(random) + make_word(random));
    out.entries.push_back({std::move(value), std::move(aliases)});
  }
  return out;
}

std::string typo(std::string text, std::mt19937& random) {
  for (int tries = 0; tries < 8 && text.size() > 4; ++tries) {
    const std::size_t at = 1 + random() % (text.size() - 2);
    if (!std::isalpha(static_cast<unsigned char>(text[at])) ||
        !std::isalpha(static_cast<unsigned char>(text[at + 1])))
      continue;
    std::swap(text[at], text[at + 1]);
    break;
  }
  return text;
}

struct Workload {
  std::unique_ptr<RuntimeCatalog> runtime;
  std::unique_ptr<CatalogResolveIndex> index;
  std::vector<std::string> exact, fuzzy, alias, miss;
};

// Tables t0..tN-1, one resolver field each, chained by foreign keys t_i.parent_id -> t_{i-1};
// with `dense`, every table also references every other, and one table 'island' stands apart.
Workload make_workload(std::size_t fields, std::size_t values, bool priors, bool dense) {
  IndexedCatalog catalog;
  const core::PipelineSettings settings = *core::check_pipeline_settings({});
  std::mt19937 random(7);
  Workload w;
  for (std::size_t f = 0; f < fields; ++f) {
    FieldValues v = make_values(f, values);
    TableProfile table;
    table.name = "t" + std::to_string(f);
    FieldProfile field;
    field.table = table.name;
    field.name = "name_" + std::to_string(f);
    field.semantic_type = kTypes[f % std::size(kTypes)];
    field.eligibility.resolvable = true;
    for (const auto& e : v.entries) field.value_counts.push_back({e.value, 1 + random() % 9});
    field.stats.sampled_value_row_count = values * 5;
    table.fields.push_back(field);
    auto link = [&](std::size_t to) {
      FieldProfile key;
      key.table = table.name;
      key.name = "ref_" + std::to_string(to);
      key.is_foreign_key = true;
      key.foreign_key_ref = FieldForeignKeyRef{"t" + std::to_string(to), "id"};
      table.fields.push_back(key);
    };
    if (f > 0) link(f - 1);
    if (dense)
      for (std::size_t to = 0; to < fields; ++to)
        if (to != f && to + 1 != f) link(to);
    catalog.catalog.tables.push_back(std::move(table));

    FieldResolverRecord record;
    record.table = "t" + std::to_string(f);
    record.field = "name_" + std::to_string(f);
    if (priors)
      for (std::size_t i = 0; i < v.entries.size(); i += 7)
        record.priors.push_back({v.entries[i].value, 0.5, std::nullopt, std::nullopt});
    for (std::size_t q = 0; q < 40 && f < 10; ++q) {
      const core::PipelineEntry& e = v.entries[random() % v.entries.size()];
      w.exact.push_back(e.value);
      w.fuzzy.push_back(typo(e.value, random));
      const core::PipelineEntry& a =
          v.entries[5 * (random() % (v.entries.size() / 5 + 1)) % v.entries.size()];
      if (!a.aliases.empty()) w.alias.push_back(a.aliases.front());
      w.miss.push_back(std::string("Hjkqw Xyzzy").substr(0, 5 + q % 7));
    }
    record.pipeline = core::build_mapping_pipeline(std::move(v.entries), settings);
    record.value_count = record.pipeline.value_count();
    catalog.field_resolvers.push_back(std::move(record));
  }
  TableProfile island;
  island.name = "island";
  catalog.catalog.tables.push_back(island);
  w.runtime = std::move(*RuntimeCatalog::assemble(std::move(catalog), std::nullopt));
  w.index = std::make_unique<CatalogResolveIndex>(*w.runtime);
  return w;
}

double seconds_since(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

enum Kind { Exact, Fuzzy, Alias, Miss };
enum Context { Plain, Joined, NoPath };

const std::vector<std::string>& queries_of(const Workload& w, Kind kind) {
  return kind == Exact ? w.exact : kind == Fuzzy ? w.fuzzy : kind == Alias ? w.alias : w.miss;
}

void report(benchmark::State& state, std::vector<double>& micros, std::size_t answered) {
  std::sort(micros.begin(), micros.end());
  state.counters["p50_us"] = micros[micros.size() / 2];
  state.counters["p99_us"] = micros[micros.size() * 99 / 100];
  state.counters["answered"] = double(answered) / double(micros.size());
}

// The engine alone: the same queries through every field's full cascade, without the catalog's
// checks, evidence, scoring and ranking; the floor under catalog_resolve.
void engine_only(benchmark::State& state, Kind kind) {
  const auto fields = static_cast<std::size_t>(state.range(0));
  const auto values = static_cast<std::size_t>(state.range(1));
  Workload w = make_workload(fields, values, false, false);
  const std::vector<std::string>& queries = queries_of(w, kind);
  for (const std::string& q : queries)
    for (const ResolverField& f : w.runtime->resolver_fields())
      benchmark::DoNotOptimize(core::resolve_query(*f.pipeline, q, {.top_n = 5}));
  std::vector<double> micros;
  std::size_t answered = 0;
  for (auto _ : state) {
    micros.clear();
    answered = 0;
    for (const std::string& q : queries) {
      const auto start = Clock::now();
      bool any = false;
      for (const ResolverField& f : w.runtime->resolver_fields()) {
        core::ResolveResponse r = core::resolve_query(*f.pipeline, q, {.top_n = 5});
        any = any || !r.candidates.empty();
        benchmark::DoNotOptimize(r);
      }
      micros.push_back(seconds_since(start) * 1e6);
      answered += any;
    }
  }
  report(state, micros, answered);
}

void run(benchmark::State& state, Kind kind, bool priors, Context context_kind, bool dense) {
  const auto fields = static_cast<std::size_t>(state.range(0));
  const auto values = static_cast<std::size_t>(state.range(1));
  Workload w = make_workload(fields, values, priors, dense);
  const std::vector<std::string>& queries = queries_of(w, kind);
  ResolveContext context;
  if (context_kind == Joined) {
    context.preferred_table_key = "t" + std::to_string(fields / 2);
    context.context_values.push_back({"t0", {}, {}, {}});
  } else if (context_kind == NoPath) {
    context.preferred_table_key = "island";
    context.context_values.push_back({"island", {}, {}, {}});
  }
  CatalogResolveOptions options;
  std::vector<double> micros;
  std::size_t answered = 0;
  // Warm the lazily built variant indexes so that the first queries are not charged for them.
  for (const std::string& q : queries)
    benchmark::DoNotOptimize(catalog_resolve(*w.index, q, q, q, options, context));
  for (auto _ : state) {
    micros.clear();
    answered = 0;
    for (const std::string& q : queries) {
      const auto start = Clock::now();
      auto result = catalog_resolve(*w.index, q, q, q, options, context);
      micros.push_back(seconds_since(start) * 1e6);
      answered += result && !result->empty();
      benchmark::DoNotOptimize(result);
    }
  }
  report(state, micros, answered);
}

void Sizes(benchmark::internal::Benchmark* b) {
  for (int fields : {1, 10, 50})
    for (int values : {100, 5000, 25000}) b->Args({fields, values});
}

void BM_EngineExact(benchmark::State& s) { engine_only(s, Exact); }
void BM_EngineFuzzy(benchmark::State& s) { engine_only(s, Fuzzy); }
void BM_Exact(benchmark::State& s) { run(s, Exact, false, Plain, false); }
void BM_Fuzzy(benchmark::State& s) { run(s, Fuzzy, false, Plain, false); }
void BM_Alias(benchmark::State& s) { run(s, Alias, false, Plain, false); }
void BM_Miss(benchmark::State& s) { run(s, Miss, false, Plain, false); }
void BM_ExactPriors(benchmark::State& s) { run(s, Exact, true, Plain, false); }
void BM_FuzzyPriors(benchmark::State& s) { run(s, Fuzzy, true, Plain, false); }
void BM_ExactJoined(benchmark::State& s) { run(s, Exact, false, Joined, false); }
void BM_FuzzyJoined(benchmark::State& s) { run(s, Fuzzy, false, Joined, false); }
void BM_ExactDenseNoPath(benchmark::State& s) { run(s, Exact, false, NoPath, true); }

BENCHMARK(BM_Exact)->Apply(Sizes)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Fuzzy)->Apply(Sizes)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Alias)->Apply(Sizes)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Miss)->Apply(Sizes)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EngineExact)->Args({10, 5000})->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EngineFuzzy)->Args({10, 5000})->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExactPriors)->Args({10, 5000})->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FuzzyPriors)->Args({10, 5000})->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExactJoined)->Args({10, 5000})->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FuzzyJoined)->Args({10, 5000})->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExactDenseNoPath)->Args({50, 100})->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
