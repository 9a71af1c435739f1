// What the span search's field reaches cost: the fuzzy reach (resolve/fuzzy_field_reach.h), the
// catalog-wide table of which fields a span's words can meet, and the lookup reach
// (resolve/lookup_field_reach.h), the table of which fields' lookup stages hold a span's keys; each
// made once per catalog, at its first resolve_anywhere call. The catalogs hold 1,000, 100,000 and
// 1,000,000 made-up names, half people ("Marta Quillvance"), half companies ("Velora Harbor
// Logistics"), of words drawn from syllables with a seeded generator, one field each. Reported per
// size: the CPU time of making the table, its distinct keys, its heap bytes, and the most resident
// memory the making took above what the process held before it (Linux; 0 elsewhere), which counts
// what the making holds only while it runs; the fields' pipelines, and for the lookup reach their
// variant indexes (which the first query past the exact stage makes anyway), are built before the
// timing starts. The sizes take about 40 s.
#include <benchmark/benchmark.h>

#include <ctime>
#include <fstream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "korrimel/catalog/resolve/catalog.h"
#include "korrimel/core/config/settings.h"
#include "korrimel/core/pipeline/pipeline.h"
#include "korrimel/core/pipeline/resolve.h"
#include "resolve/catalog_access.h"
#include "resolve/catalog_resolve_index.h"

namespace {

using namespace korrimel;
using namespace korrimel::catalog;

constexpr const char* SYLLABLES[] = {
    "ka", "ve", "lo",  "ra",  "mi",   "to",   "sen", "dor", "bri", "qu", "il",  "an", "thr", "el",
    "os", "un", "gar", "fen", "wick", "ston", "mar", "tel", "ny",  "vo", "ash", "by", "der", "lin"};
constexpr const char* KINDS[] = {"Logistics", "Holdings", "Partners", "Foods", "Labs",
                                 "Systems",   "Traders",  "Works",    "Group", "Supply"};

std::string made_up_word(std::mt19937& random) {
  std::string word;
  for (std::size_t n = 2 + random() % 2; n > 0; --n)
    word += SYLLABLES[random() % std::size(SYLLABLES)];
  word[0] = static_cast<char>(word[0] - 'a' + 'A');
  return word;
}

Catalog names_catalog(std::size_t count) {
  std::mt19937 random(static_cast<std::uint32_t>(count));
  std::set<std::string> people, companies;
  while (people.size() < count / 2)
    people.insert(made_up_word(random) + " " + made_up_word(random));
  while (companies.size() < count - count / 2)
    companies.insert(made_up_word(random) + " " + made_up_word(random) + " " +
                     KINDS[random() % std::size(KINDS)]);
  IndexedCatalog catalog;
  catalog.catalog.tables.push_back({"names", {}});
  const core::PipelineSettings settings = *core::check_pipeline_settings({});
  for (const auto& [name, values] : {std::pair{"person", &people}, {"company", &companies}}) {
    FieldProfile field;
    field.table = "names";
    field.name = name;
    field.semantic_type = SemanticType::EntityName;
    field.eligibility.resolvable = true;
    catalog.catalog.tables.back().fields.push_back(field);
    std::vector<core::PipelineEntry> entries;
    for (const std::string& value : *values) entries.push_back({value, {}});
    FieldResolverRecord record;
    record.table = "names";
    record.field = name;
    record.pipeline = core::build_mapping_pipeline(std::move(entries), settings);
    record.value_count = record.pipeline.value_count();
    catalog.field_resolvers.push_back(std::move(record));
  }
  return std::move(*Catalog::assemble(std::move(catalog), std::nullopt));
}

// A line of /proc/self/status in kB ("VmRSS", "VmHWM"), or 0 where there is none.
double status_kilobytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.starts_with(field + ":")) return std::stod(line.substr(field.size() + 1));
  return 0.0;
}

// Makes the peak resident memory the present one, where the kernel lets it.
void reset_peak_memory() { std::ofstream("/proc/self/clear_refs") << "5"; }

void BM_FuzzyFieldReach(benchmark::State& state) {
  const Catalog catalog = names_catalog(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    reset_peak_memory();
    const double before = status_kilobytes("VmRSS");
    const std::clock_t start = std::clock();
    const FuzzyFieldReach reach(CatalogAccess::runtime(catalog).resolver_fields());
    state.counters["cpu_ms"] = 1000.0 * double(std::clock() - start) / CLOCKS_PER_SEC;
    state.counters["peak_MiB"] = (status_kilobytes("VmHWM") - before) / 1024.0;
    state.counters["keys"] = double(reach.key_count());
    state.counters["MiB"] = double(reach.heap_bytes()) / (1024.0 * 1024.0);
  }
}

void BM_LookupFieldReach(benchmark::State& state) {
  const Catalog catalog = names_catalog(static_cast<std::size_t>(state.range(0)));
  const std::vector<ResolverField>& fields = CatalogAccess::runtime(catalog).resolver_fields();
  // A query no value is makes each field's variant index.
  for (const ResolverField& field : fields) core::resolve_query(*field.pipeline, "zz qq", {});
  for (auto _ : state) {
    reset_peak_memory();
    const double before = status_kilobytes("VmRSS");
    const std::clock_t start = std::clock();
    const LookupFieldReach reach(fields);
    state.counters["cpu_ms"] = 1000.0 * double(std::clock() - start) / CLOCKS_PER_SEC;
    state.counters["peak_MiB"] = (status_kilobytes("VmHWM") - before) / 1024.0;
    state.counters["keys"] = double(reach.key_count());
    state.counters["MiB"] = double(reach.heap_bytes()) / (1024.0 * 1024.0);
  }
}

}  // namespace

BENCHMARK(BM_LookupFieldReach)
    ->Arg(1000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

BENCHMARK(BM_FuzzyFieldReach)
    ->Arg(1000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
