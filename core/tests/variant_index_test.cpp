/*
 * Tests build_variant_index by rebuilding its thirteen maps step by step from the same key and
 * variant functions and comparing them, and by checking rules each map keeps: no empty list,
 * candidates sorted without repeats, and every stored key found again by find. Small pipelines pin
 * edge cases: a value with nothing to key on, values folding alike, aliases equal to their value,
 * repeated tokens, digit keys, an alias whose value id points past the nodes, and one key shared
 * by hundreds of values. Builds split into chunks and hash runs must equal the one-chunk build.
 * Concurrent first callers of ensure_variant_index must all get one shared index.
 */
#include "pipeline/variant_index.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "korrimel/core/normalize/code_key.h"
#include "korrimel/core/normalize/embedded_alias.h"
#include "korrimel/core/normalize/qualifier.h"
#include "korrimel/core/scoring/code_tokens.h"
#include "normalize/legal_form.h"
#include "normalize/punctuation_variants.h"
#include "normalize/transliteration.h"

namespace korrimel::core {
namespace {

using Candidates = std::vector<Candidate>;

// Settings come from check_pipeline_settings on an empty input and are dereferenced, so every test
// relies on the checked defaults being accepted.
PipelineState build(std::vector<PipelineEntry> entries) {
  return build_pipeline_state(std::move(entries), *check_pipeline_settings({}));
}

// value_of is the candidate for a value's own folded text, with no alias; filed pairs a folded
// value with a text filed under it, either an alias or a variant of one of its canonical texts.
Candidate value_of(std::string value) { return Candidate{std::move(value), std::nullopt}; }
Candidate filed(std::string value, std::string alias) {
  return Candidate{std::move(value), std::move(alias)};
}

Candidates sorted(const VariantMap& map, std::string_view key) {
  return sorted_variant_candidates(map, key);
}

// The order here is the order of the enum in reference_index and the index behind the "map N"
// trace in expect_equals_reference; a new map must go into both at the same place and into
// MAP_COUNT.
std::vector<const VariantMap*> all_maps(const VariantIndex& index) {
  return {&index.code_token_map,      &index.token_key_map,         &index.apostrophe_map,
          &index.punctuation_map,     &index.ampersand_map,         &index.legal_form_map,
          &index.parenthetical_map,   &index.alias_marker_map,      &index.transliteration_map,
          &index.qualifier_map,       &index.alphanumeric_code_map, &index.code_key_map,
          &index.canonical_digits_map};
}

// For each stored position, sorting and deduplicating a copy must leave the list unchanged, so
// lists are already in candidate order with each candidate once; find on the stored key must
// return that same list, so lookup by key reaches the stored position.
void expect_invariants(const VariantIndex& index) {
  for (const VariantMap* map : all_maps(index)) {
    for (std::size_t i = 0; i < map->size(); ++i) {
      const std::string_view key = map->key_at(i);
      const Candidates list = map->list_at(i).candidates();
      EXPECT_FALSE(list.empty()) << key;
      Candidates copy = list;
      sort_unique_candidates(copy);
      EXPECT_EQ(copy, list) << "repeated or unordered candidates under " << key;
      EXPECT_EQ(map->find(key).candidates(), list) << key;
    }
  }
}

bool has(const VariantMap& map, std::string_view key, const Candidate& candidate) {
  const Candidates list = map.find(key).candidates();
  return std::find(list.begin(), list.end(), candidate) != list.end();
}

// The index built step by step from the key and variant functions, one ordered set per key.
using ReferenceMap = std::map<std::string, std::set<Candidate>>;

// Values give keys of their own text as value_of candidates, and variants of each canonical text
// as candidates filed under the folded value; aliases give keys of their own text as candidates
// filed under their value. std::set drops repeats and keeps Candidate order, which is the order
// the index lists must match.
std::vector<ReferenceMap> reference_index(const PipelineState& pipeline) {
  std::vector<ReferenceMap> maps(VariantIndex::MAP_COUNT);
  // Map positions in declared order.
  enum {
    CODE,
    TOKENS,
    APOSTROPHE,
    PUNCTUATION,
    AMPERSAND,
    LEGAL,
    PARENS,
    MARKER,
    TRANSLIT,
    QUALIFIER,
    ALNUM,
    CODE_KEY,
    DIGITS
  };
  // Keys taken from a text itself, used for both values and aliases; the digits key is derived per
  // code-like token, not from the whole text, so a text with two numbers can give two digit keys.
  auto own_keys = [&](std::string_view text, const Candidate& c) {
    if (auto k = value_tokens(text)) maps[TOKENS][*k].insert(c);
    for (const std::string& token : code_like_tokens(text)) {
      maps[CODE][token].insert(c);
      if (auto d = canonical_digits(token)) maps[DIGITS][*d].insert(c);
    }
    if (auto k = alphanumeric_code_key(text)) maps[ALNUM][*k].insert(c);
    if (auto k = canonicalize_qualifier_numbers(text)) maps[QUALIFIER][*k].insert(c);
    if (auto k = code_key(text)) maps[CODE_KEY][*k].insert(c);
  };
  // Each folded value is keyed once even when several canonical texts fold to it; only the variant
  // maps read the canonical texts.
  for (const auto& [folded_view, canonicals] : pipeline.values) {
    const std::string folded(folded_view);
    own_keys(folded, value_of(folded));
    for (const std::string_view canonical : canonicals) {
      // file captures this value's folded text, so every variant of every canonical text is filed
      // under the one folded value.
      auto file = [&](int map, const std::string& v) { maps[map][v].insert(filed(folded, v)); };
      if (auto v = joined_apostrophe_variant(canonical)) file(APOSTROPHE, *v);
      if (auto v = joined_punctuation_variant(canonical)) file(PUNCTUATION, *v);
      if (auto v = ampersand_variant(canonical)) file(AMPERSAND, *v);
      for (const std::string& v : legal_form_variants(canonical)) file(LEGAL, v);
      for (const std::string& v : parenthetical_variants(canonical)) file(PARENS, v);
      for (const std::string& v : alias_marker_variants(canonical)) file(MARKER, v);
      for (const std::string& v : transliteration_variants(canonical)) file(TRANSLIT, v);
    }
  }
  // An alias reaches its value through value_ids, an index into the BK-tree's terms, and is keyed
  // by its own text rather than the value's.
  const AliasIndex& aliases = pipeline.index.aliases;
  for (std::size_t i = 0; i < aliases.terms.size(); ++i) {
    const std::string value(pipeline.index.bk_tree.terms[aliases.value_ids[i]]);
    own_keys(aliases.terms[i], filed(value, std::string(aliases.terms[i])));
  }
  return maps;
}

// Comparing sizes and then every reference key's list shows the index has no extra keys and no
// missing or extra candidates under any key.
void expect_equals_reference(const PipelineState& pipeline, const VariantIndex& index) {
  const std::vector<ReferenceMap> reference = reference_index(pipeline);
  const std::vector<const VariantMap*> maps = all_maps(index);
  for (std::size_t m = 0; m < maps.size(); ++m) {
    SCOPED_TRACE("map " + std::to_string(m));
    EXPECT_EQ(maps[m]->size(), reference[m].size());
    for (const auto& [key, candidates] : reference[m]) {
      EXPECT_EQ(maps[m]->find(key).candidates(), Candidates(candidates.begin(), candidates.end()))
          << key;
    }
  }
}

// Keys shared across chunks and hash runs (a year shared by hundreds of values, legal forms,
// aliases equal to their value), repeated texts, values folding alike, and a text for each kind
// of name variant.
std::vector<PipelineEntry> varied_entries() {
  // i % 50 and i % 9 make the same names repeat, each firm entry lists its own name as an alias,
  // and every firm name carries the year 1999, so the 1999 key collects many values across chunks.
  std::vector<PipelineEntry> entries;
  for (int i = 0; i < 120; ++i) {
    const std::string name = "firm " + std::to_string(i % 50) + "x 1999 Ltd";
    entries.push_back({name, {name, "Firm " + std::to_string(i % 7) + " Holdings AB-12"}});
    entries.push_back({"Ünion Tradïng " + std::to_string(i % 9) + " GmbH", {}});
  }
  for (const char* name : {"O'Brien & Sons (Dublin) Ltd", "Smith-Jones a.k.a. SJ Co", "Müller & Co",
                           "Muller & Co", "Unit No. 0042 Inc", "Alpha/Beta Plc"}) {
    entries.push_back({name, {}});
  }
  return entries;
}

// The value "!!!" leaves nothing to key on, and its alias, though it holds a year, adds no key
// either: all thirteen maps stay empty.
TEST(VariantIndex, EmptyValuesGiveThirteenEmptyMaps) {
  const PipelineState pipeline = build({{"!!!", {"alias 2024"}}});
  const VariantIndex index = build_variant_index(pipeline.index, pipeline.values);
  for (const VariantMap* map : all_maps(index)) EXPECT_TRUE(map->empty());
}

// Both names fold to "muller co", so the one ampersand variant "muller and co" is filed once under
// the shared folded value, not once per canonical text.
TEST(VariantIndex, ValuesFoldingAlikeFileASharedVariantOnce) {
  const PipelineState pipeline = build({{"Müller & Co", {}}, {"Muller & Co", {}}});
  const VariantIndex index = build_variant_index(pipeline.index, pipeline.values);
  EXPECT_EQ(sorted(index.ampersand_map, "muller and co"),
            (Candidates{filed("muller co", "muller and co")}));
  expect_invariants(index);
}

// The token key lists the alias's words in sorted order, so "Widget Shop" is found under "shop
// widget".
TEST(VariantIndex, ValueAndAliasKeysStayApart) {
  // The alias folds to its value's text: both candidates stay under each key of the text.
  const PipelineState pipeline =
      build({{"Acme Widgets 2024", {"acme widgets 2024", "ACME WIDGETS 2024", "Widget Shop"}}});
  const VariantIndex index = build_variant_index(pipeline.index, pipeline.values);
  const Candidates both = {value_of("acme widgets 2024"),
                           filed("acme widgets 2024", "acme widgets 2024")};
  EXPECT_EQ(sorted(index.code_token_map, "2024"), both);
  EXPECT_EQ(sorted(index.canonical_digits_map, "2024"), both);
  EXPECT_EQ(sorted(index.token_key_map, "shop widget"),
            (Candidates{filed("acme widgets 2024", "widget shop")}));
  // Aliases reach only the maps of their own keys.
  EXPECT_TRUE(index.apostrophe_map.empty());
  expect_invariants(index);
}

// A token repeated in a value files it once; "00420" gives the digits key "420" with leading zeros
// dropped, and neither "a12b" nor "ab12" gives a digits key "12".
TEST(VariantIndex, RepeatedTokensAndDigits) {
  const PipelineState pipeline = build({{"a12b a12b", {}}, {"Part 00420", {}}, {"ab12", {}}});
  const VariantIndex index = build_variant_index(pipeline.index, pipeline.values);
  EXPECT_EQ(index.code_token_map.find("a12b").size(), 1u);
  EXPECT_EQ(sorted(index.canonical_digits_map, "420"), (Candidates{value_of("part 00420")}));
  EXPECT_FALSE(index.canonical_digits_map.contains("12"));
  EXPECT_EQ(sorted(index.code_key_map, "part420"), (Candidates{value_of("part 00420")}));
}

// Value id 7 names no node in a one-value pipeline, so the build skips that alias and its year
// never reaches the code token map.
TEST(VariantIndex, AliasWithoutItsValueAddsNothing) {
  PipelineState pipeline = build({{"Alpha", {"zz 9999"}}});
  pipeline.index.aliases.value_ids[0] = 7;  // no such node
  const VariantIndex index = build_variant_index(pipeline.index, pipeline.values);
  EXPECT_FALSE(index.code_token_map.contains("9999"));
}

// 300 values times three candidates gives the 900 checked below; the alias "name " folds to the
// value's own text and so adds just one aliased candidate beside the value itself.
TEST(VariantIndex, KeySharedByManyValuesKeepsEveryValueOnce) {
  // Far past the scan limit, with every value filed twice under the shared key.
  std::vector<PipelineEntry> entries;
  for (int i = 0; i < 300; ++i) {
    const std::string name = "firm " + std::to_string(i) + "x 1999";
    entries.push_back({name, {name + " ", name + " inc"}});
  }
  const PipelineState pipeline = build(std::move(entries));
  const VariantIndex index = build_variant_index(pipeline.index, pipeline.values);
  // Per value: the value itself, the alias equal to it (filed once), and the 'inc' alias.
  EXPECT_EQ(index.code_token_map.find("1999").size(), 900u);
  expect_invariants(index);
  EXPECT_TRUE(has(index.code_token_map, "1999", filed("firm 5x 1999", "firm 5x 1999 inc")));
  EXPECT_TRUE(has(index.code_token_map, "1999", value_of("firm 5x 1999")));
}

// The "no such key" and trailing-space probes show lookup matches whole keys exactly, not
// prefixes.
TEST(VariantIndex, EqualsAStepByStepBuild) {
  const PipelineState pipeline = build(varied_entries());
  const VariantIndex index = build_variant_index(pipeline.index, pipeline.values);
  expect_equals_reference(pipeline, index);
  expect_invariants(index);
  for (const VariantMap* map : all_maps(index)) {
    EXPECT_FALSE(map->contains("no such key"));
    if (!map->empty()) {
      EXPECT_FALSE(map->contains(std::string(map->key_at(0)) + " "));
    }
  }
}

// One chunk of 100000 sources with one hash run is the reference; the assertion that 1999 lists
// more than 16 candidates makes sure a shared key spans several chunks in the split shapes, which
// include one source per chunk and a hash run count of 3 that is not a power of two.
TEST(VariantIndex, SplitBuildEqualsTheOneChunkBuild) {
  const PipelineState pipeline = build(varied_entries());
  const VariantIndex whole = build_variant_index(pipeline.index, pipeline.values,
                                                 {.sources_per_chunk = 100000, .hash_runs = 1});
  ASSERT_GT(whole.code_token_map.find("1999").size(), 16u);
  for (const VariantBuildShape shape :
       {VariantBuildShape{.sources_per_chunk = 1}, VariantBuildShape{3, 2},
        VariantBuildShape{7, 256}, VariantBuildShape{5, 3}}) {
    EXPECT_TRUE(build_variant_index(pipeline.index, pipeline.values, shape) == whole)
        << shape.sources_per_chunk << " per chunk, " << shape.hash_runs << " hash runs";
  }
}

// The pipeline starts with no variant index; eight threads race to build it, and all must get the
// same address, as must a later call, so the index is built once and kept on the pipeline.
TEST(VariantIndex, EnsureBuildsOnceUnderConcurrentFirstUse) {
  const PipelineState pipeline = build({{"Acme 2024", {}}, {"Beta 2024", {}}});
  EXPECT_EQ(pipeline.variant_index.get(), nullptr);
  std::vector<const VariantIndex*> seen(8, nullptr);
  std::vector<std::thread> threads;
  for (std::size_t t = 0; t < seen.size(); ++t) {
    threads.emplace_back([&, t] { seen[t] = &ensure_variant_index(pipeline); });
  }
  for (std::thread& thread : threads) thread.join();
  for (const VariantIndex* index : seen) EXPECT_EQ(index, seen[0]);
  EXPECT_EQ(&ensure_variant_index(pipeline), seen[0]);
  EXPECT_EQ(seen[0]->code_token_map.find("2024").size(), 2u);
}

}  // namespace
}  // namespace korrimel::core
