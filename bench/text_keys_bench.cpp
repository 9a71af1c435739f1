// ns per call of the per-value and per-query text functions: phonetic codes, qualifier and code
// keys, name variants and initialisms, over a typical value and a value they do not apply to.
#include <benchmark/benchmark.h>

#include <string>

#include "korrimel/core/normalize/code_key.h"
#include "korrimel/core/normalize/embedded_alias.h"
#include "korrimel/core/normalize/initialism.h"
#include "korrimel/core/normalize/qualifier.h"
#include "korrimel/core/phonetic/soundex.h"
#include "normalize/legal_form.h"
#include "normalize/punctuation_variants.h"
#include "normalize/transliteration.h"
#include "phonetic/double_metaphone.h"

namespace {

using namespace korrimel::core;

// Lowercase, with no legal form, punctuation, parentheses or non-ASCII, so most variant functions
// find nothing to apply; its first three words give the initials "GVF" used below.
const std::string PLAIN = "green valley farms of northern california";
// Carries an apostrophe, an ampersand, a legal form and a parenthetical "formerly" alias, so the
// variant functions have work to do.
const std::string COMPANY = "Baker's Bread & Cakes Holdings Ltd (formerly Foo Corp)";

void BM_DoubleMetaphoneWord(benchmark::State& state) {
  // One long word with clustered consonants; DoNotOptimize keeps each call's result from being
  // discarded.
  for (auto _ : state) benchmark::DoNotOptimize(encode_double_metaphone("schwarzenegger"));
}
BENCHMARK(BM_DoubleMetaphoneWord);

void BM_SoundexWord(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(soundex_code("schwarzenegger"));
}
BENCHMARK(BM_SoundexWord);

void BM_QualifierPairsPlain(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(qualifier_number_pairs(PLAIN));
}
BENCHMARK(BM_QualifierPairsPlain);

void BM_CanonicalizeQualifiersHit(benchmark::State& state) {
  // Holds a roman numeral and a spelled-out number for the qualifier canonicalisation to rewrite.
  const std::string text = "type ii diabetes mellitus stage three";
  for (auto _ : state) benchmark::DoNotOptimize(canonicalize_qualifier_numbers(text));
}
BENCHMARK(BM_CanonicalizeQualifiersHit);

void BM_CodeKeyPlain(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(code_key(PLAIN));
}
BENCHMARK(BM_CodeKeyPlain);

void BM_LegalFormVariantsPlain(benchmark::State& state) {
  // Compared with the company value below, this measures the cost of finding no legal form.
  for (auto _ : state) benchmark::DoNotOptimize(legal_form_variants(PLAIN));
}
BENCHMARK(BM_LegalFormVariantsPlain);

void BM_LegalFormVariantsCompany(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(legal_form_variants(COMPANY));
}
BENCHMARK(BM_LegalFormVariantsCompany);

void BM_EmbeddedAliasVariantsPlain(benchmark::State& state) {
  // No parenthetical or alias marker here, so this times the scan that finds none.
  for (auto _ : state) benchmark::DoNotOptimize(embedded_alias_variants(PLAIN));
}
BENCHMARK(BM_EmbeddedAliasVariantsPlain);

void BM_EmbeddedAliasVariantsCompany(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(embedded_alias_variants(COMPANY));
}
BENCHMARK(BM_EmbeddedAliasVariantsCompany);

void BM_JoinedPunctuationPlain(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(joined_punctuation_variant(PLAIN));
}
BENCHMARK(BM_JoinedPunctuationPlain);

void BM_TransliterationPlain(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(transliteration_variants(PLAIN));
}
BENCHMARK(BM_TransliterationPlain);

void BM_TransliterationCyrillic(benchmark::State& state) {
  // UTF-8 bytes outside ASCII, as the benchmark's name calls them Cyrillic, followed by an ASCII
  // parenthetical.
  const std::string text = "\xD0\x9C\xD0\xBE\xD1\x81\xD0\xBA\xD0\xB2\xD0\xB0 (Moscow)";
  for (auto _ : state) benchmark::DoNotOptimize(transliteration_variants(text));
}
BENCHMARK(BM_TransliterationCyrillic);

void BM_InitialismRelation(benchmark::State& state) {
  // "GVF" matches the initials of PLAIN's first three words, so the relation has a real match to
  // find.
  for (auto _ : state) benchmark::DoNotOptimize(initialism_relation("GVF", PLAIN));
}
BENCHMARK(BM_InitialismRelation);

void BM_InitialismSimilarity(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(initialism_similarity("GVF", PLAIN));
}
BENCHMARK(BM_InitialismSimilarity);

void BM_InitialismVariants(benchmark::State& state) {
  // Derives initialisms from the value itself instead of testing a given one.
  for (auto _ : state) benchmark::DoNotOptimize(initialism_variants(PLAIN));
}
BENCHMARK(BM_InitialismVariants);

}  // namespace
