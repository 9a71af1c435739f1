// Alias generators over one field of distinct synthetic values: each generator alone over 25,000
// values with the field's folds built once, the folds themselves, and every generator together
// (folds included) from 1,000 to 50,000 values. items_per_second is values per second, so the
// time per value of the "all" runs should stay flat as the field grows.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "aliases/generators/article_aliases.h"
#include "aliases/generators/delimiter_aliases.h"
#include "aliases/generators/inflection_aliases.h"
#include "aliases/generators/initialism_aliases.h"
#include "aliases/generators/organization_aliases.h"
#include "aliases/generators/qualifier_aliases.h"
#include "aliases/generators/spelling_variants.h"
#include "aliases/generators/status_synonyms.h"
#include "aliases/sampled_folds.h"

namespace {

using korrimel::catalog::SampledFolds;
using korrimel::catalog::SemanticType;
using korrimel::catalog::ValueCount;

// The sixteen syllables act as base-16 digits: made_up_word spells n one syllable per digit, least
// significant digit first.
constexpr std::array<std::string_view, 16> SYLLABLES = {
    "har", "low", "brin", "kley", "gra", "nit", "mor", "ven",
    "tal", "sor", "quin", "dal",  "fen", "rik", "os",  "wy",
};

// A capitalised made-up word, distinct for every n.
std::string made_up_word(std::uint64_t n) {
  // The do-while runs at least once, so n = 0 still yields one syllable ("Har") and word[0] below
  // always exists. For example, n = 17 gives 17 % 16 = 1 ("low"), then 1 % 16 = 1 ("low") and
  // stops: "Lowlow".
  std::string word;
  do {
    word.append(SYLLABLES[n % SYLLABLES.size()]);
    n /= SYLLABLES.size();
  } while (n > 0);
  // Every syllable starts with a lowercase ASCII letter, so shifting by 'A' - 'a' capitalises the
  // first character.
  word[0] = static_cast<char>(word[0] - 'a' + 'A');
  return word;
}

// Distinct values in the shapes the generators look for, interleaved with plain names.
std::vector<ValueCount> synthetic_values(std::size_t count) {
  // Each "{}" is replaced by a made-up word, and values cycle through the twelve shapes by index.
  // The last shape is a plain two-word name.
  constexpr std::array<std::string_view, 12> SHAPES = {
      "{} Widget Company, Inc.", "{} Mill / {} Yard",    "The {} Grand Hotel",
      "{} Support Plan",         "{} Color Center",      "{} Tracker v2",
      "{} Harbor Mills",         "{} Gadget [beta]",     "{} Storage - prod",
      "{} Brinkley Group Ltd",   "{} Support Batteries", "{} {}",
  };
  std::vector<ValueCount> values;
  values.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    std::string_view shape = SHAPES[i % SHAPES.size()];
    std::string value;
    // The seed is spread by a prime so neighbouring values start far apart. Each placeholder then
    // advances n, so the two "{}" in one shape get different words. For i = 0, n = 13 is "rik",
    // giving "Rik Widget Company, Inc.".
    std::uint64_t n = i * 7919 + 13;
    for (std::size_t at = 0; at < shape.size(); ++at) {
      // Near the end of the shape, substr returns fewer than two characters, which never equals
      // "{}". The ++at below skips the closing brace.
      if (shape.substr(at, 2) == "{}") {
        value.append(made_up_word(n));
        n = n * 31 + 7;
        ++at;
      } else {
        value.push_back(shape[at]);
      }
    }
    // Counts cycle 1 to 5, so the field is not uniform in frequency.
    values.push_back({std::move(value), 1 + i % 5});
  }
  return values;
}

// Values and folds are built before the timing loop, so only the generator call is timed. The
// aliases counter keeps the size from the last iteration. Items are iterations times range(0), so
// items_per_second is values per second.
template <typename Generate>
void run_generator(benchmark::State& state, Generate generate) {
  std::vector<ValueCount> values = synthetic_values(static_cast<std::size_t>(state.range(0)));
  SampledFolds field(values);
  std::size_t aliases = 0;
  for (auto _ : state) {
    auto generated = generate(field);
    aliases = generated.size();
    // Passing the result's data keeps the compiler from discarding the generator call.
    benchmark::DoNotOptimize(generated.data());
  }
  state.counters["aliases"] = static_cast<double>(aliases);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Times only the construction of a field's folds. The alias generators are not called here.
void BM_SampledFolds(benchmark::State& state) {
  std::vector<ValueCount> values = synthetic_values(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    SampledFolds field(values);
    benchmark::DoNotOptimize(field.distinct_folds().data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// One field whose first value is a single cell of range(0) distinct words: the folds of a field
// must cost about the length of its text, so time per word should stay flat.
void BM_SampledFoldsLongCell(benchmark::State& state) {
  // Each of the range(0) words is followed by a space, so the cell ends with one. Items count
  // words, not values.
  std::string cell;
  for (std::int64_t i = 0; i < state.range(0); ++i)
    cell.append(made_up_word(static_cast<std::uint64_t>(i))).push_back(' ');
  std::vector<ValueCount> values = synthetic_values(100);
  // The long cell replaces the first of 100 ordinary values, so the other 99 add a small fixed
  // cost to each run.
  values.front().value = std::move(cell);
  for (auto _ : state) {
    SampledFolds field(values);
    benchmark::DoNotOptimize(field.distinct_folds().data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Each benchmark below wraps one generator in a lambda so run_generator can time it over the same
// field.
void BM_Delimiter(benchmark::State& s) {
  run_generator(s, [](const SampledFolds& f) { return generate_delimiter_aliases(f); });
}
void BM_SpellingVariant(benchmark::State& s) {
  run_generator(s, [](const SampledFolds& f) { return generate_spelling_variant_aliases(f); });
}
void BM_Status(benchmark::State& s) {
  run_generator(s, [](const SampledFolds& f) { return generate_status_aliases(f); });
}
void BM_Qualifier(benchmark::State& s) {
  run_generator(s, [](const SampledFolds& f) {
    // The qualifier generator takes the field's semantic type, fixed here to Location.
    return generate_qualifier_aliases(f, SemanticType::Location);
  });
}
void BM_Organization(benchmark::State& s) {
  run_generator(s, [](const SampledFolds& f) { return generate_organization_aliases(f); });
}
void BM_Article(benchmark::State& s) {
  run_generator(s, [](const SampledFolds& f) { return generate_article_aliases(f); });
}
void BM_Inflection(benchmark::State& s) {
  run_generator(s, [](const SampledFolds& f) { return generate_inflection_aliases(f); });
}
void BM_Initialism(benchmark::State& s) {
  run_generator(s, [](const SampledFolds& f) { return generate_initialism_aliases(f); });
}

// Every generator over one field, the folds built once as the catalog build does.
void BM_AllGenerators(benchmark::State& state) {
  using namespace korrimel::catalog;
  // Unlike run_generator, the field is built inside the loop, so these runs include folding.
  std::vector<ValueCount> values = synthetic_values(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    SampledFolds field(values);
    // Summing the sizes and passing the total to DoNotOptimize keeps every generator call live.
    std::size_t aliases =
        generate_delimiter_aliases(field).size() + generate_spelling_variant_aliases(field).size() +
        generate_status_aliases(field).size() +
        generate_qualifier_aliases(field, SemanticType::Location).size() +
        generate_organization_aliases(field).size() + generate_article_aliases(field).size() +
        generate_inflection_aliases(field).size() + generate_initialism_aliases(field).size();
    benchmark::DoNotOptimize(aliases);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Unit only sets the reporting unit. Each Arg becomes state.range(0), the number of synthetic
// values.
BENCHMARK(BM_SampledFolds)->Arg(1000)->Arg(25000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SampledFoldsLongCell)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Delimiter)->Arg(1000)->Arg(25000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpellingVariant)->Arg(1000)->Arg(25000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Status)->Arg(1000)->Arg(25000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Qualifier)->Arg(1000)->Arg(25000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Organization)->Arg(1000)->Arg(25000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Article)->Arg(1000)->Arg(25000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Inflection)->Arg(1000)->Arg(25000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Initialism)->Arg(1000)->Arg(25000)->Unit(benchmark::kMillisecond);
// Four field sizes, so the per-value time of the combined run can be compared across a fifty-fold
// growth.
BENCHMARK(BM_AllGenerators)
    ->Arg(1000)
    ->Arg(5000)
    ->Arg(25000)
    ->Arg(50000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
