// Time per sampled value of the location, person, nickname and web-domain alias generators over
// fields of 1,000 to 50,000 distinct synthetic values. Each run includes folding the field's
// values, as a generator call on a fresh field does; the per-value time should stay flat as the
// field grows.
#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <vector>

#include "aliases/generators/location_abbreviation_aliases.h"
#include "aliases/generators/location_code_aliases.h"
#include "aliases/generators/location_demonym_aliases.h"
#include "aliases/generators/location_prefix_aliases.h"
#include "aliases/generators/nickname_aliases.h"
#include "aliases/generators/person_aliases.h"
#include "aliases/generators/web_domain_aliases.h"

namespace {

using korrimel::catalog::AliasPairCount;
using korrimel::catalog::FieldProfile;
using korrimel::catalog::LocationCodeMode;
using korrimel::catalog::SemanticType;
using korrimel::catalog::ValueCount;

// Twenty syllables act as base-20 digits. synthetic_word always uses exactly four of them, least
// significant first, so indices from 20^4 = 160,000 on repeat earlier words. For example, index 21
// gives "lo", "lo", "ka", "ka", which is "Lolokaka".
constexpr std::array<std::string_view, 20> SYLLABLES = {
    "ka", "lo",  "mi",  "ren", "sa",  "tu",  "vel", "zor", "bri",  "dan",
    "fe", "gal", "hor", "ist", "jun", "mar", "nol", "pra", "quin", "wes",
};

// A distinct capitalised word for every index below 20^4.
std::string synthetic_word(std::size_t index) {
  std::string word;
  for (int i = 0; i < 4; ++i, index /= SYLLABLES.size())
    word.append(SYLLABLES[index % SYLLABLES.size()]);
  // All syllables begin with a lowercase ASCII letter, so this offset capitalises the word.
  word[0] = static_cast<char>(word[0] - 'a' + 'A');
  return word;
}

// Each value gets a count from 1 to 7 by index, so frequencies vary across the field.
template <typename Make>
std::vector<ValueCount> make_values(std::size_t n, Make make) {
  std::vector<ValueCount> values;
  values.reserve(n);
  for (std::size_t i = 0; i < n; ++i) values.push_back({make(i), 1 + i % 7});
  return values;
}

constexpr std::array<std::string_view, 8> GIVEN_NAMES = {
    "William", "Ada", "Kate", "Robert", "Maria", "Steve", "Jonas", "Michael",
};
// The empty entries in these tables leave some values with no lead-in, saint form or country.
constexpr std::array<std::string_view, 6> LEAD_INS = {
    "City of ", "The Town of ", "County of ", "Province of ", "", "District of ",
};
constexpr std::array<std::string_view, 6> SAINT_FORMS = {"St. ",  "Saint ", "Mt. ",
                                                         "Fort ", "",       "Ft "};
constexpr std::array<std::string_view, 8> COUNTRIES = {
    "Germany", "USA", "France", "Holland", "", "Japan", "U.K.", "Brasil",
};

// Codes of two to four letters: the real ones among them are looked up, the rest pass through.
std::string code_value(std::size_t i) {
  std::string code;
  // Starting from i + 26 forces at least two letters, written least significant first. i = 0 gives
  // n = 26, then 'A' (26 % 26), then n = 1, then 'B': "AB". Up to i = 649 the codes have two
  // letters, up to 17,549 three, and above that four.
  for (std::size_t n = i + 26; n > 0; n /= 26) code.push_back(static_cast<char>('A' + n % 26));
  return code;
}

std::string person_value(std::size_t i) {
  const std::string given(GIVEN_NAMES[i % GIVEN_NAMES.size()]);
  const std::string surname = synthetic_word(i);
  // Every third value is written "Surname, Given" and the rest "Given Surname". For example, i = 0
  // gives "Kakakaka, William".
  return i % 3 == 0 ? surname + ", " + given : given + " " + surname;
}

void report(benchmark::State& state, std::size_t values) {
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(values));
  // With both flags, the counter is values times iterations divided by elapsed time, then
  // inverted. The result is elapsed time divided by (values times iterations).
  state.counters["ns_per_value"] = benchmark::Counter(
      static_cast<double>(values),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_LocationCountryCodes(benchmark::State& state) {
  // Both code benchmarks use the same values and differ only in the LocationCodeMode passed.
  const auto values = make_values(state.range(0), code_value);
  for (auto _ : state)
    benchmark::DoNotOptimize(
        korrimel::catalog::generate_location_code_aliases(values, LocationCodeMode::CountryCodes));
  report(state, values.size());
}

void BM_LocationStateCodes(benchmark::State& state) {
  const auto values = make_values(state.range(0), code_value);
  for (auto _ : state)
    benchmark::DoNotOptimize(korrimel::catalog::generate_location_code_aliases(
        values, LocationCodeMode::StateOrProvinceCodes));
  report(state, values.size());
}

void BM_LocationPrefix(benchmark::State& state) {
  const auto values = make_values(state.range(0), [](std::size_t i) {
    return std::string(LEAD_INS[i % LEAD_INS.size()]) + synthetic_word(i);
  });
  for (auto _ : state)
    benchmark::DoNotOptimize(korrimel::catalog::generate_location_prefix_aliases(values));
  report(state, values.size());
}

void BM_LocationNameAbbreviation(benchmark::State& state) {
  const auto values = make_values(state.range(0), [](std::size_t i) {
    return std::string(SAINT_FORMS[i % SAINT_FORMS.size()]) + synthetic_word(i);
  });
  for (auto _ : state)
    benchmark::DoNotOptimize(
        korrimel::catalog::generate_location_name_abbreviation_aliases(values));
  report(state, values.size());
}

void BM_LocationDemonym(benchmark::State& state) {
  const auto values = make_values(state.range(0), [](std::size_t i) {
    std::string_view country = COUNTRIES[i % COUNTRIES.size()];
    // Real country names appear only at the first eight indices, and not at the empty fifth entry.
    // Every later index falls back to a synthetic word, so larger fields are mostly unknown names.
    return i < COUNTRIES.size() && !country.empty() ? std::string(country) : synthetic_word(i);
  });
  for (auto _ : state)
    benchmark::DoNotOptimize(korrimel::catalog::generate_location_demonym_aliases(values));
  report(state, values.size());
}

void BM_Person(benchmark::State& state) {
  const auto values = make_values(state.range(0), person_value);
  for (auto _ : state) benchmark::DoNotOptimize(korrimel::catalog::generate_person_aliases(values));
  report(state, values.size());
}

void BM_PersonNickname(benchmark::State& state) {
  const auto values = make_values(state.range(0), person_value);
  for (auto _ : state)
    benchmark::DoNotOptimize(korrimel::catalog::generate_person_nickname_aliases(values));
  report(state, values.size());
}

// Builds a name field and a website field, and pairs each name with a web-like value. Only the
// pairs carry website text, since website's value_counts are left empty.
void BM_WebDomain(benchmark::State& state) {
  FieldProfile names;
  names.name = "name";
  names.semantic_type = SemanticType::EntityName;
  names.value_counts =
      make_values(state.range(0), [](std::size_t i) { return synthetic_word(i) + " Group"; });
  FieldProfile website;
  website.name = "website";
  website.semantic_type = SemanticType::Identifier;
  std::vector<AliasPairCount> pairs;
  for (std::size_t i = 0; i < names.value_counts.size(); ++i) {
    std::string label = synthetic_word(i);
    // Lowercases the first letter that synthetic_word capitalised, so the label appears in
    // lowercase inside URLs and addresses.
    label[0] = static_cast<char>(label[0] - 'A' + 'a');
    // Odd indices pair a full URL with a path, and even ones an email address under a two-part
    // suffix. The pair's count is copied from the name's count.
    pairs.push_back(
        {names.value_counts[i].value,
         i % 2 ? "https://www." + label + "-labs.com/about" : "info@" + label + ".co.uk",
         names.value_counts[i].count});
  }
  for (auto _ : state)
    benchmark::DoNotOptimize(korrimel::catalog::generate_web_domain_aliases(names, website, pairs));
  // There is one pair per name, so pairs.size() equals range(0).
  report(state, pairs.size());
}

// FIELD_SIZES appends the same four sizes and millisecond unit to each registration below.
#define FIELD_SIZES ->Arg(1000)->Arg(5000)->Arg(25000)->Arg(50000)->Unit(benchmark::kMillisecond)
BENCHMARK(BM_LocationCountryCodes) FIELD_SIZES;
BENCHMARK(BM_LocationStateCodes) FIELD_SIZES;
BENCHMARK(BM_LocationPrefix) FIELD_SIZES;
BENCHMARK(BM_LocationNameAbbreviation) FIELD_SIZES;
BENCHMARK(BM_LocationDemonym) FIELD_SIZES;
BENCHMARK(BM_Person) FIELD_SIZES;
BENCHMARK(BM_PersonNickname) FIELD_SIZES;
BENCHMARK(BM_WebDomain) FIELD_SIZES;

}  // namespace
