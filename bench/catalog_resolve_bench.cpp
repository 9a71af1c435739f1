// Catalog resolution latency: catalog_resolve over the records catalog of catalog_python_bench.py
// (one table of 10 name fields with 5,000 distinct multi-word names each, catalog_names.h; one
// alias on every fifth value) for exact hits, one-letter typos, aliases and misses; the engine
// alone under it; with stored priors; the same fields as 10 tables chained by foreign keys, with a
// preferred table and context values; a dense foreign-key graph with no path between the asked
// tables; and, for scaling, exact hits and typos over 1, 10 and 50 fields of 100, 5,000 and
// 25,000 synthetic values of one to six words. Each benchmark runs its query set once and reports
// p50 and p99 in microseconds.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "catalog_names.h"
#include "korrimel/catalog/resolve/catalog.h"
#include "korrimel/catalog/resolve/catalog_resolve.h"
#include "korrimel/core/config/settings.h"
#include "korrimel/core/pipeline/pipeline.h"
#include "korrimel/core/pipeline/resolve.h"
#include "resolve/call_text.h"
#include "resolve/catalog_access.h"
#include "resolve/catalog_resolve_text.h"
#include "runtime/runtime_catalog.h"

namespace {

using namespace korrimel;
using namespace korrimel::catalog;
using Clock = std::chrono::steady_clock;

constexpr const char* SYLLABLES[] = {"ka",  "lo",  "mer", "vin", "sa",  "tor", "de",  "bri",
                                     "ul",  "fen", "ga",  "ro",  "nis", "pa",  "qua", "zel",
                                     "ben", "cor", "dal", "mi",  "str", "on",  "wes", "ix"};
constexpr SemanticType TYPES[] = {SemanticType::EntityName, SemanticType::Location,
                                  SemanticType::Category, SemanticType::EntityName};

struct Field {
  std::string name;
  SemanticType type = SemanticType::EntityName;
  std::vector<core::PipelineEntry> entries;  // one alias on every fifth value
  std::uint64_t rows_per_value = 1;          // 0: a random count of 1 to 9
};

std::string make_word(std::mt19937& random) {
  std::string w;
  const int syllables = 2 + int(random() % 3);
  for (int s = 0; s < syllables; ++s) w += SYLLABLES[random() % std::size(SYLLABLES)];
  w[0] = char(w[0] - 32);
  return w;
}

void add_entry(Field& field, std::string value, std::mt19937& random) {
  std::vector<std::string> aliases;
  if (field.entries.size() % 5 == 0) aliases.push_back(make_word(random) + make_word(random));
  field.entries.push_back({std::move(value), std::move(aliases)});
}

// The records catalog's columns, typed as index_records profiles them; every name on 4 rows.
std::vector<Field> records_fields() {
  std::vector<Field> fields;
  for (bench::NameColumn& column : bench::catalog_columns()) {
    std::mt19937 random(static_cast<unsigned>(fields.size()));
    Field field{column.name,
                column.name == "city" ? SemanticType::Location : SemanticType::EntityName,
                {},
                4};
    for (std::string& value : column.values) add_entry(field, std::move(value), random);
    fields.push_back(std::move(field));
  }
  return fields;
}

// Synthetic values of one to six words, distinct within a field; a field's words rarely meet
// another's.
std::vector<Field> synthetic_fields(std::size_t fields, std::size_t count) {
  std::vector<Field> out;
  for (std::size_t f = 0; f < fields; ++f) {
    std::mt19937 random(static_cast<unsigned>(1000 * f + count));
    Field field{"name_" + std::to_string(f), TYPES[f % std::size(TYPES)], {}, 0};
    std::set<std::string> seen;
    while (field.entries.size() < count) {
      std::string value;
      const int words = 1 + int(random() % 6);
      for (int w = 0; w < words; ++w) value += (w ? " " : "") + make_word(random);
      if (seen.insert(value).second) add_entry(field, std::move(value), random);
    }
    out.push_back(std::move(field));
  }
  return out;
}

struct Workload {
  std::optional<Catalog> catalog;
  std::vector<std::string> exact, fuzzy, alias, miss;
};

// OneTable: all fields in one table 'records', as index_records makes it. Chained: tables
// t0..tN-1 of one field each, t_i.ref -> t_{i-1}. Dense: chained, every table also referencing
// every other, and a table 'island' apart.
enum class Layout { OneTable, Chained, Dense };

Workload make_workload(std::vector<Field> fields, Layout layout, bool priors) {
  IndexedCatalog catalog;
  const core::PipelineSettings settings = *core::check_pipeline_settings({});
  std::mt19937 random(7);
  Workload w;
  if (layout == Layout::OneTable) catalog.catalog.tables.push_back({"records", {}});
  for (std::size_t f = 0; f < fields.size(); ++f) {
    Field& source = fields[f];
    if (layout != Layout::OneTable) catalog.catalog.tables.push_back({"t" + std::to_string(f), {}});
    TableProfile& table = catalog.catalog.tables.back();
    FieldProfile field;
    field.table = table.name;
    field.name = source.name;
    field.semantic_type = source.type;
    field.eligibility.resolvable = true;
    std::uint64_t rows = 0;
    for (const auto& e : source.entries) {
      field.value_counts.push_back(
          {e.value, source.rows_per_value ? source.rows_per_value : 1 + random() % 9});
      rows += field.value_counts.back().count;
    }
    field.stats.sampled_value_row_count = rows;
    table.fields.push_back(field);
    auto link = [&](std::size_t to) {
      FieldProfile key;
      key.table = table.name;
      key.name = "ref_" + std::to_string(to);
      key.is_foreign_key = true;
      key.foreign_key_ref = FieldForeignKeyRef{"t" + std::to_string(to), "id"};
      table.fields.push_back(key);
    };
    if (layout != Layout::OneTable && f > 0) link(f - 1);
    if (layout == Layout::Dense)
      for (std::size_t to = 0; to < fields.size(); ++to)
        if (to != f && to + 1 != f) link(to);

    FieldResolverRecord record;
    record.table = table.name;
    record.field = source.name;
    const std::vector<core::PipelineEntry>& entries = source.entries;
    if (priors)
      for (std::size_t i = 0; i < entries.size(); i += 7)
        record.priors.push_back({entries[i].value, 0.5, std::nullopt, std::nullopt});
    for (std::size_t q = 0; q < 40 && f < 10; ++q) {
      const core::PipelineEntry& e = entries[random() % entries.size()];
      w.exact.push_back(e.value);
      w.fuzzy.push_back(bench::typo(e.value, random));
      const core::PipelineEntry& a =
          entries[5 * (random() % (entries.size() / 5 + 1)) % entries.size()];
      if (!a.aliases.empty()) w.alias.push_back(a.aliases.front());
      w.miss.push_back(std::string("Hjkqw Xyzzy").substr(0, 5 + q % 7));
    }
    record.pipeline = core::build_mapping_pipeline(std::move(source.entries), settings);
    record.value_count = record.pipeline.value_count();
    catalog.field_resolvers.push_back(std::move(record));
  }
  if (layout == Layout::Dense) catalog.catalog.tables.push_back({"island", {}});
  w.catalog.emplace(std::move(*Catalog::assemble(std::move(catalog), std::nullopt)));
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

// The workload of a benchmark: the records catalog, or synthetic fields sized by its arguments.
Workload workload_of(benchmark::State& state, Layout layout, bool priors) {
  if (state.range(0) == 0) return make_workload(records_fields(), layout, priors);
  return make_workload(synthetic_fields(static_cast<std::size_t>(state.range(0)),
                                        static_cast<std::size_t>(state.range(1))),
                       layout, priors);
}

// The engine alone: the same queries through every field's full cascade, without the catalog's
// checks, evidence, scoring and ranking; the floor under catalog_resolve.
void engine_only(benchmark::State& state, Kind kind) {
  Workload w = workload_of(state, Layout::OneTable, false);
  const std::vector<std::string>& queries = queries_of(w, kind);
  for (const std::string& q : queries)
    for (const ResolverField& f : CatalogAccess::runtime(*w.catalog).resolver_fields())
      benchmark::DoNotOptimize(core::resolve_query(*f.pipeline, q, {.top_n = 5}));
  std::vector<double> micros;
  std::size_t answered = 0;
  for (auto _ : state) {
    micros.clear();
    answered = 0;
    for (const std::string& q : queries) {
      const auto start = Clock::now();
      bool any = false;
      for (const ResolverField& f : CatalogAccess::runtime(*w.catalog).resolver_fields()) {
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

void run(benchmark::State& state, Kind kind, bool priors, Context context_kind, Layout layout) {
  Workload w = workload_of(state, layout, priors);
  const std::vector<std::string>& queries = queries_of(w, kind);
  ResolveContext context;
  if (context_kind == Joined) {
    context.preferred_table_key =
        "t" + std::to_string(CatalogAccess::runtime(*w.catalog).resolver_fields().size() / 2);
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
    benchmark::DoNotOptimize(catalog_resolve(*w.catalog, CallText(q, q), options, context));
  for (auto _ : state) {
    micros.clear();
    answered = 0;
    for (const std::string& q : queries) {
      const auto start = Clock::now();
      auto result = catalog_resolve(*w.catalog, CallText(q, q), options, context);
      micros.push_back(seconds_since(start) * 1e6);
      answered += result && !result->empty();
      benchmark::DoNotOptimize(result);
    }
  }
  report(state, micros, answered);
}

// {0, 0} is the records catalog; other arguments are synthetic fields and values per field.
void Records(benchmark::internal::Benchmark* b) { b->Args({0, 0}); }
void Sizes(benchmark::internal::Benchmark* b) {
  for (int fields : {1, 10, 50})
    for (int values : {100, 5000, 25000}) b->Args({fields, values});
}

constexpr Layout ONE = Layout::OneTable;
void BM_EngineExact(benchmark::State& s) { engine_only(s, Exact); }
void BM_EngineFuzzy(benchmark::State& s) { engine_only(s, Fuzzy); }
void BM_Exact(benchmark::State& s) { run(s, Exact, false, Plain, ONE); }
void BM_Fuzzy(benchmark::State& s) { run(s, Fuzzy, false, Plain, ONE); }
void BM_Alias(benchmark::State& s) { run(s, Alias, false, Plain, ONE); }
void BM_Miss(benchmark::State& s) { run(s, Miss, false, Plain, ONE); }
void BM_ExactPriors(benchmark::State& s) { run(s, Exact, true, Plain, ONE); }
void BM_FuzzyPriors(benchmark::State& s) { run(s, Fuzzy, true, Plain, ONE); }
void BM_ExactJoined(benchmark::State& s) { run(s, Exact, false, Joined, Layout::Chained); }
void BM_FuzzyJoined(benchmark::State& s) { run(s, Fuzzy, false, Joined, Layout::Chained); }
void BM_ExactSizes(benchmark::State& s) { run(s, Exact, false, Plain, Layout::Chained); }
void BM_FuzzySizes(benchmark::State& s) { run(s, Fuzzy, false, Plain, Layout::Chained); }
void BM_ExactDenseNoPath(benchmark::State& s) { run(s, Exact, false, NoPath, Layout::Dense); }

#define KORRIMEL_ONCE(bm) BENCHMARK(bm)->Iterations(1)->Unit(benchmark::kMillisecond)
KORRIMEL_ONCE(BM_Exact)->Apply(Records);
KORRIMEL_ONCE(BM_Fuzzy)->Apply(Records);
KORRIMEL_ONCE(BM_Alias)->Apply(Records);
KORRIMEL_ONCE(BM_Miss)->Apply(Records);
KORRIMEL_ONCE(BM_EngineExact)->Apply(Records);
KORRIMEL_ONCE(BM_EngineFuzzy)->Apply(Records);
KORRIMEL_ONCE(BM_ExactPriors)->Apply(Records);
KORRIMEL_ONCE(BM_FuzzyPriors)->Apply(Records);
KORRIMEL_ONCE(BM_ExactJoined)->Apply(Records);
KORRIMEL_ONCE(BM_FuzzyJoined)->Apply(Records);
KORRIMEL_ONCE(BM_ExactSizes)->Apply(Sizes);
KORRIMEL_ONCE(BM_FuzzySizes)->Apply(Sizes);
KORRIMEL_ONCE(BM_ExactDenseNoPath)->Args({50, 100});

}  // namespace
